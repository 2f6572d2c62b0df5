// Dictionaries: names without letter case, stable positions, anonymous names,
// both iterators, erased entries, undo records, audit, and their errors.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "OdDbDictionaryImpl.h"
#include "OdDbObjectImpl.h"
#include "../../runtime/RuntimeTestSupport.h"
#include "DbAudit.h"
#include "DbClassesTestSupport.h"
#include "OdAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbDwgFiler.h"
#include "OdDbObjectReactor.h"
#include "OdDbStub.h"
#include "OdStaticRxObject.h"
#include "RxDefineMembers.h"
#include "RxObjectImpl.h"

namespace dict_test
{
// A plain database object to put into dictionaries.
class Entry : public OdDbObject
{
 public:
  ODRX_DECLARE_MEMBERS(Entry);
};
typedef OdSmartPtr<Entry> EntryPtr;

OdRxObjectPtr Entry::pseudoConstructor()
{
  return OdRxObjectPtr(new Entry, kOdRxObjAttach);
}

ODRX_USER_CONS_DEFINE_MEMBERS(Entry, OdDbObject)

// Keeps what an undo filer is given, in order, and hands it back in the same
// order: enough for records written and replayed through the same operations.
class RecordingFiler : public OdDbDwgFiler
{
 public:
  struct Value
  {
    OdInt64 number = 0;
    OdString text;
    OdDbObjectId id;
    OdUInt8 bytes[8] = {};
  };
  std::deque<Value> values;

  FilerType filerType() const override { return kUndoFiler; }
  void seek(OdInt64, SeekType) override {}
  OdUInt64 tell() const override { return 0; }

  bool readBool() override { return take().number != 0; }
  OdString readString() override { return take().text; }
  void readBytes(void* pDest, OdUInt32 count) override
  {
    const Value value = take();
    for (OdUInt32 i = 0; i < count && i < 8; ++i) static_cast<OdUInt8*>(pDest)[i] = value.bytes[i];
  }
  OdInt8 readInt8() override { return OdInt8(take().number); }
  OdUInt8 readUInt8() override { return OdUInt8(take().number); }
  OdInt16 readInt16() override { return OdInt16(take().number); }
  OdInt32 readInt32() override { return OdInt32(take().number); }
  OdInt64 readInt64() override { return take().number; }
  double readDouble() override { return double(take().number); }
  OdDbHandle readDbHandle() override { return OdDbHandle(OdUInt64(take().number)); }
  OdDbObjectId readSoftOwnershipId() override { return take().id; }
  OdDbObjectId readHardOwnershipId() override { return take().id; }
  OdDbObjectId readHardPointerId() override { return take().id; }
  OdDbObjectId readSoftPointerId() override { return take().id; }
  OdGePoint2d readPoint2d() override { return OdGePoint2d(); }
  OdGePoint3d readPoint3d() override { return OdGePoint3d(); }
  OdGeVector2d readVector2d() override { return OdGeVector2d(); }
  OdGeVector3d readVector3d() override { return OdGeVector3d(); }
  OdGeScale3d readScale3d() override { return OdGeScale3d(); }

  void writeBool(bool value) override { putNumber(value); }
  void writeString(const OdString& value) override
  {
    Value v;
    v.text = value;
    values.push_back(v);
  }
  void writeBytes(const void* pSource, OdUInt32 count) override
  {
    Value v;
    for (OdUInt32 i = 0; i < count && i < 8; ++i) v.bytes[i] = static_cast<const OdUInt8*>(pSource)[i];
    values.push_back(v);
  }
  void writeInt8(OdInt8 value) override { putNumber(value); }
  void writeUInt8(OdUInt8 value) override { putNumber(value); }
  void writeInt16(OdInt16 value) override { putNumber(value); }
  void writeInt32(OdInt32 value) override { putNumber(value); }
  void writeInt64(OdInt64 value) override { putNumber(value); }
  void writeDouble(double value) override { putNumber(OdInt64(value)); }
  void writeDbHandle(const OdDbHandle& value) override { putNumber(OdInt64(OdUInt64(value))); }
  void writeSoftOwnershipId(const OdDbObjectId& id) override { putId(id); }
  void writeHardOwnershipId(const OdDbObjectId& id) override { putId(id); }
  void writeSoftPointerId(const OdDbObjectId& id) override { putId(id); }
  void writeHardPointerId(const OdDbObjectId& id) override { putId(id); }
  void writePoint2d(const OdGePoint2d&) override {}
  void writePoint3d(const OdGePoint3d&) override {}
  void writeVector2d(const OdGeVector2d&) override {}
  void writeVector3d(const OdGeVector3d&) override {}
  void writeScale3d(const OdGeScale3d&) override {}

  // What the undo dispatcher does before handing a record over: reads the
  // class the record belongs to.
  OdRxClass* readRecordClass() { return reinterpret_cast<OdRxClass*>(readRaw64()); }

 private:
  Value take()
  {
    if (values.empty())
      throw OdError(eEndOfFile);
    Value value = values.front();
    values.pop_front();
    return value;
  }
  void putNumber(OdInt64 number)
  {
    Value v;
    v.number = number;
    values.push_back(v);
  }
  void putId(const OdDbObjectId& id)
  {
    Value v;
    v.id = id;
    values.push_back(v);
  }
};

// Keeps the four texts of every finding.
class RecordingAuditInfo : public OdAuditInfo
{
 public:
  std::vector<std::vector<std::wstring> > findings;
  using OdAuditInfo::printError;
  void printError(const OdString& name, const OdString& value, const OdString& validation,
                  const OdString& defaultValue) override
  {
    findings.push_back({text(name), text(value), text(validation), text(defaultValue)});
  }
};

class DictTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addDictionaryClasses(*s_classes).add<Entry>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  void SetUp() override { m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach); }
  void TearDown() override { m_pDb.release(); }

  // A closed dictionary in the database.
  OdDbObjectId addDictionary()
  {
    OdDbDictionaryPtr pDict = OdDbDictionary::createObject();
    return m_pDb->addObject(pDict);
  }
  OdDbDictionaryPtr open(const OdDbObjectId& id, int mode = kOpenForWrite)
  {
    return OdDbDictionaryPtr(id.openObject(mode));
  }
  // A new entry put under the name; both are closed afterwards.
  OdDbObjectId put(const OdDbObjectId& dictId, const OdString& name)
  {
    EntryPtr pEntry = Entry::createObject();
    return open(dictId)->setAt(name, pEntry);
  }
  // Marks the object erased the way an erase would be seen by its reactors:
  // the stub's state changes while the object is open and modified.
  void markErased(const OdDbObjectId& id, bool fromUndo = false)
  {
    OdDbObjectPtr pObject = id.openObject(kOpenForWrite);
    OdDbObjectImpl* pImpl = pObject->impl();
    pImpl->setFlag(OdDbObjectImpl::kModified);
    if (fromUndo)
      pImpl->setFlag(OdDbObjectImpl::kUndoing);
    stub(id)->setFlags(OdDbStub::kErased);
  }
  void markUnerased(const OdDbObjectId& id)
  {
    OdDbObjectPtr pObject = id.openObject(kOpenForWrite, true);
    pObject->impl()->setFlag(OdDbObjectImpl::kModified);
    stub(id)->clearFlags(OdDbStub::kErased);
  }
  // A resident object that is in no dictionary.
  OdDbObjectId addLoose()
  {
    EntryPtr pEntry = Entry::createObject();
    return m_pDb->addObject(pEntry);
  }
  static OdDbStub* stub(const OdDbObjectId& id) { return id; }
  static OdDbDictionaryImpl* impl(const OdDbDictionary* pDict) { return OdDbDictionaryImpl::getImpl(pDict); }

  static std::vector<std::wstring> names(OdDbDictionaryIteratorPtr pIter)
  {
    std::vector<std::wstring> result;
    for (; !pIter->done(); pIter->next()) result.push_back(text(pIter->name()));
    return result;
  }

  OdDbDatabasePtr m_pDb;
  static ScopedClasses* s_classes;
};

ScopedClasses* DictTest::s_classes = nullptr;

TEST_F(DictTest, RegisteredAsTheBuiltInClass)
{
  const OdRxClass* pClass = OdDbDictionary::classDesc();
  EXPECT_EQ(text(pClass->name()), L"AcDbDictionary");
  EXPECT_EQ(text(pClass->dxfName()), L"DICTIONARY");
  EXPECT_EQ(text(pClass->appName()), L"ObjectDBX Classes");
  EXPECT_EQ(pClass->parent(), OdDbObject::classDesc());
  OdInt32 maint = -1;
  EXPECT_EQ(pClass->getClassVersion(&maint), 19);
  EXPECT_EQ(maint, 0);
  EXPECT_EQ(pClass->proxyFlags(), 0u);
  EXPECT_EQ(pClass->customFlags(), 387u);
  EXPECT_EQ(text(OdDbDictionaryIterator::classDesc()->name()), L"OdDbDictionaryIterator");
  EXPECT_EQ(OdDbDictionaryIterator::classDesc()->parent(), OdRxIterator::classDesc());

  // The object made through the descriptor is a new, empty, soft-owning
  // dictionary with merge style 1, open for write.
  OdDbDictionaryPtr pDict = OdDbDictionary::createObject();
  EXPECT_EQ(pDict->getRxClass(), pClass);
  EXPECT_TRUE(pDict->isWriteEnabled());
  EXPECT_EQ(pDict->numEntries(), 0u);
  EXPECT_FALSE(pDict->isHardOwner());
  EXPECT_EQ(pDict->mergeStyle(), 1);
  // Also the separately allocated form.
  OdDbDictionaryPtr pOwn(new OdDbDictionary, kOdRxObjAttach);
  EXPECT_EQ(pOwn->numEntries(), 0u);
}

TEST_F(DictTest, NamesIgnoreLetterCase)
{
  const OdDbObjectId dictId = addDictionary();
  const OdDbObjectId fooId = put(dictId, L"Foo");
  OdDbDictionaryPtr pDict = open(dictId, kOpenForRead);
  for (const wchar_t* name : {L"Foo", L"FOO", L"foo"})
  {
    OdResult status = eNotApplicable;
    EXPECT_EQ(pDict->getAt(name, &status), fooId) << name;
    EXPECT_EQ(status, eOk);
    EXPECT_TRUE(pDict->has(name));
  }
  EXPECT_EQ(pDict->numEntries(), 1u);
  EXPECT_EQ(text(pDict->nameAt(fooId)), L"Foo");

  OdResult status = eOk;
  EXPECT_TRUE(pDict->getAt(L"Fo", &status).isNull());
  EXPECT_EQ(status, eKeyNotFound);
  EXPECT_TRUE(pDict->openAt(L"Fo").isNull());
  EXPECT_TRUE(pDict->nameAt(addLoose()).isEmpty());

  OdDbObjectPtr pFoo = pDict->openAt(L"fOO", kOpenForRead);
  ASSERT_FALSE(pFoo.isNull());
  EXPECT_EQ(pFoo->objectId(), fooId);
}

TEST_F(DictTest, SetAtMakesTheDictionaryOwnerAndReactor)
{
  const OdDbObjectId dictId = addDictionary();
  const OdDbObjectId id = put(dictId, L"x");
  OdDbObjectPtr pEntry = id.openObject();
  EXPECT_EQ(pEntry->ownerId(), dictId);
  EXPECT_TRUE(pEntry->hasPersistentReactor(dictId));
  EXPECT_EQ(pEntry->database(), m_pDb.get());
  pEntry.release();

  // An object that already has an id moves under the dictionary.
  EntryPtr pResident = Entry::createObject();
  const OdDbObjectId residentId = m_pDb->addObject(pResident);
  open(dictId)->setAt(L"y", pResident);
  EXPECT_EQ(pResident->ownerId(), dictId);
  EXPECT_EQ(pResident->getPersistentReactors().size(), 1u);
  // Putting it again under the same name changes nothing.
  OdDbDictionaryPtr pDict = open(dictId);
  EXPECT_EQ(pDict->setAt(L"Y", pResident), residentId);
  EXPECT_EQ(pDict->numEntries(), 2u);
  EXPECT_EQ(impl(pDict)->items().size(), 2u);
  EXPECT_EQ(text(pDict->nameAt(residentId)), L"y");
  EXPECT_EQ(pResident->getPersistentReactors().size(), 1u);
}

TEST_F(DictTest, SetAtOfAnExistingNameReplacesTheIdInPlace)
{
  const OdDbObjectId dictId = addDictionary();
  put(dictId, L"first");
  const OdDbObjectId aId = put(dictId, L"name");
  put(dictId, L"last");

  EntryPtr pB = Entry::createObject();
  OdDbDictionaryPtr pDict = open(dictId);
  const OdDbObjectId bId = pDict->setAt(L"NAME", pB);
  EXPECT_NE(bId, aId);
  EXPECT_EQ(pDict->getAt(L"name"), bId);
  EXPECT_EQ(pDict->numEntries(), 3u);
  // Same item: the insertion order and the stored spelling are kept.
  OdDbDictionaryIteratorPtr pIter = pDict->newIterator(1);
  EXPECT_EQ(names(pIter), (std::vector<std::wstring>{L"first", L"name", L"last"}));
  EXPECT_EQ(impl(pDict)->items().size(), 3u);
  EXPECT_EQ(impl(pDict)->items()[1].getVal(), bId);
  EXPECT_EQ(pB->ownerId(), dictId);
  EXPECT_TRUE(pB->hasPersistentReactor(dictId));
  EXPECT_FALSE(pDict->hasId(aId));
  // The replaced object is erased; its erasure does not take the entry along.
  EXPECT_TRUE(aId.isErased());
  pB.release();
  pDict.release();
  EXPECT_EQ(open(dictId, kOpenForRead)->getAt(L"name"), bId);
}

TEST_F(DictTest, ARealEraseRemovesTheEntry)
{
  const OdDbObjectId dictId = addDictionary();
  const OdDbObjectId aId = put(dictId, L"a");
  put(dictId, L"b");
  ASSERT_EQ(aId.openObject(kOpenForWrite)->erase(true), eOk);
  OdDbDictionaryPtr pDict = open(dictId, kOpenForRead);
  EXPECT_FALSE(pDict->has(L"a"));
  EXPECT_EQ(names(pDict->newIterator(1)), (std::vector<std::wstring>{L"b"}));
}

TEST_F(DictTest, AnonymousNames)
{
  const OdDbObjectId dictId = addDictionary();
  const struct
  {
    const wchar_t* given;
    const wchar_t* stored;
  } cases[] = {
      {L"", L"*A1"}, {L"", L"*A2"}, {L"*U7", L"*A3"}, {L"*", L"*A4"}, {L"A*", L"A*"}, {L"*A1x", L"*A5"},
  };
  for (const auto& c : cases)
  {
    const OdDbObjectId id = put(dictId, c.given);
    EXPECT_EQ(text(open(dictId, kOpenForRead)->nameAt(id)), c.stored) << c.given;
  }
  // Renaming to a name with an asterisk takes the next number as well.
  OdDbDictionaryPtr pDict = open(dictId);
  EXPECT_TRUE(pDict->setName(L"A*", L"*X"));
  EXPECT_TRUE(pDict->has(L"*A6"));
  EXPECT_FALSE(pDict->has(L"A*"));
}

TEST_F(DictTest, RemoveVacatesTheItemAndKeepsTheObject)
{
  const OdDbObjectId dictId = addDictionary();
  put(dictId, L"a");
  const OdDbObjectId bId = put(dictId, L"b");
  put(dictId, L"c");

  OdDbDictionaryPtr pDict = open(dictId);
  EXPECT_EQ(pDict->remove(L"B"), bId);
  EXPECT_EQ(pDict->numEntries(), 2u);
  EXPECT_FALSE(pDict->has(L"b"));
  EXPECT_TRUE(pDict->getAt(L"b").isNull());
  EXPECT_TRUE(pDict->remove(L"b").isNull());
  ASSERT_EQ(impl(pDict)->items().size(), 3u);
  EXPECT_TRUE(impl(pDict)->items()[1].isVacated());
  // A new entry is appended; the vacated slot is not reused.
  const OdDbObjectId dId = put(dictId, L"d");
  EXPECT_EQ(impl(pDict)->items().size(), 4u);
  EXPECT_EQ(impl(pDict)->items()[3].getVal(), dId);
  EXPECT_EQ(names(pDict->newIterator(1)), (std::vector<std::wstring>{L"a", L"c", L"d"}));
  pDict.release();

  OdDbObjectPtr pB = bId.openObject();
  ASSERT_FALSE(pB.isNull());
  EXPECT_FALSE(pB->isErased());
  EXPECT_EQ(pB->ownerId(), dictId);
  EXPECT_TRUE(pB->hasPersistentReactor(dictId));
}

TEST_F(DictTest, RemoveByIdTakesTheFirstEntryInKeyOrder)
{
  const OdDbObjectId dictId = addDictionary();
  EntryPtr pShared = Entry::createObject();
  OdDbDictionaryPtr pDict = open(dictId);
  const OdDbObjectId id = pDict->setAt(L"zeta", pShared);
  pDict->setAt(L"alpha", pShared);
  pDict->removeById(id);
  EXPECT_EQ(names(pDict->newIterator()), (std::vector<std::wstring>{L"zeta"}));
  pDict->removeById(addLoose());
  EXPECT_EQ(pDict->numEntries(), 1u);
}

TEST_F(DictTest, SetName)
{
  const OdDbObjectId dictId = addDictionary();
  const OdDbObjectId abcId = put(dictId, L"abc");
  const OdDbObjectId aId = put(dictId, L"a");
  put(dictId, L"B");
  OdDbDictionaryPtr pDict = open(dictId);
  const struct
  {
    const wchar_t* from;
    const wchar_t* to;
    bool renamed;
  } cases[] = {
      {L"abc", L"ABC", true}, {L"a", L"b", false}, {L"a", L"", false}, {L"missing", L"new", false},
      {L"a", L"Abc", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(pDict->setName(c.from, c.to), c.renamed) << c.from << " -> " << c.to;
  EXPECT_EQ(text(pDict->nameAt(abcId)), L"ABC");
  EXPECT_EQ(pDict->getAt(L"a"), aId);
  EXPECT_EQ(pDict->numEntries(), 3u);
  // Key order follows the new name.
  EXPECT_TRUE(pDict->setName(L"a", L"zz"));
  EXPECT_EQ(names(pDict->newIterator()), (std::vector<std::wstring>{L"ABC", L"B", L"zz"}));
  EXPECT_EQ(pDict->getAt(L"ZZ"), aId);
}

TEST_F(DictTest, IteratorsInKeyAndInsertionOrder)
{
  const OdDbObjectId dictId = addDictionary();
  for (const wchar_t* name : {L"b", L"a", L"C"}) put(dictId, name);
  OdDbDictionaryPtr pDict = open(dictId, kOpenForRead);
  EXPECT_EQ(names(pDict->newIterator(0)), (std::vector<std::wstring>{L"a", L"b", L"C"}));
  EXPECT_EQ(names(pDict->newIterator(1)), (std::vector<std::wstring>{L"b", L"a", L"C"}));
  EXPECT_EQ(names(pDict->newIterator(7)), (std::vector<std::wstring>{L"b", L"a", L"C"}));

  OdDbDictionaryIteratorPtr pIter = pDict->newIterator();
  const OdDbObjectId aId = pDict->getAt(L"a");
  EXPECT_EQ(pIter->objectId(), aId);
  OdRxObjectPtr pObject = pIter->object();
  EXPECT_EQ(OdDbObjectPtr(pObject)->objectId(), aId);
  pObject.release();
  EXPECT_EQ(pIter->getObject(kOpenForRead)->objectId(), aId);
  EXPECT_TRUE(pIter->next());
  EXPECT_TRUE(pIter->next());
  EXPECT_FALSE(pIter->next());
  EXPECT_TRUE(pIter->done());
  EXPECT_FALSE(pIter->next());
  for (auto call : {+[](OdDbDictionaryIterator* p) { p->name(); }, +[](OdDbDictionaryIterator* p) { p->objectId(); },
                    +[](OdDbDictionaryIterator* p) { p->getObject(kOpenForRead); }})
    EXPECT_EQ(errorCode([&] { call(pIter.get()); }), eInvalidIndex);

  // setPosition finds an entry from the start, also after the walk ended.
  EXPECT_TRUE(pIter->setPosition(aId));
  EXPECT_EQ(text(pIter->name()), L"a");
  EXPECT_FALSE(pIter->setPosition(addLoose()));
  EXPECT_EQ(text(pIter->name()), L"a");
}

TEST_F(DictTest, IteratorsSkipErasedEntries)
{
  const OdDbObjectId dictId = addDictionary();
  std::vector<OdDbObjectId> ids;
  for (const wchar_t* name : {L"a", L"b", L"c", L"d"}) ids.push_back(put(dictId, name));
  // Erased without notification, so that the entries stay.
  stub(ids[0])->setFlags(OdDbStub::kErased);
  stub(ids[1])->setFlags(OdDbStub::kErased);
  stub(ids[3])->setFlags(OdDbStub::kErased);
  OdDbDictionaryPtr pDict = open(dictId, kOpenForRead);
  EXPECT_EQ(pDict->numEntries(), 4u);
  for (int type : {0, 1})
  {
    OdDbDictionaryIteratorPtr pIter = pDict->newIterator(type);
    EXPECT_EQ(text(pIter->name()), L"c") << type;
    EXPECT_FALSE(pIter->next());
    EXPECT_TRUE(pIter->done());
  }
  // getAt still answers an erased entry's id; openAt refuses it.
  EXPECT_EQ(pDict->getAt(L"a"), ids[0]);
  EXPECT_TRUE(pDict->openAt(L"a").isNull());
  // nameAt does not skip erased entries.
  EXPECT_EQ(text(pDict->nameAt(ids[1])), L"b");

  stub(ids[2])->setFlags(OdDbStub::kErased);
  EXPECT_TRUE(pDict->newIterator(0)->done());
  EXPECT_TRUE(pDict->newIterator(1)->done());
  for (const OdDbObjectId& id : ids) stub(id)->clearFlags(OdDbStub::kErased);
}

TEST_F(DictTest, AWalkGoesOnWhenEntriesAreRemovedUnderIt)
{
  const OdDbObjectId dictId = addDictionary();
  for (const wchar_t* name : {L"a", L"b", L"c", L"d"}) put(dictId, name);
  OdDbDictionaryPtr pDict = open(dictId);
  OdDbDictionaryIteratorPtr pIter = pDict->newIterator();
  pIter->next();
  pIter->next();
  pIter->next();
  EXPECT_EQ(text(pIter->name()), L"d");
  pDict->remove(L"a");
  pDict->remove(L"b");
  // Past the end of the shrunk index: the walk restarts and steps once.
  EXPECT_TRUE(pIter->next());
  EXPECT_EQ(text(pIter->name()), L"d");
  EXPECT_FALSE(pIter->next());
}

TEST_F(DictTest, ErasingAnEntryObjectRemovesItsEntry)
{
  const OdDbObjectId dictId = addDictionary();
  const OdDbObjectId aId = put(dictId, L"a");
  const OdDbObjectId bId = put(dictId, L"b");
  const OdDbObjectId cId = put(dictId, L"c");

  markErased(aId);
  EXPECT_FALSE(open(dictId, kOpenForRead)->has(L"a"));
  EXPECT_TRUE(open(dictId, kOpenForRead)->has(L"b"));
  // Unerasing does not bring the entry back.
  markUnerased(aId);
  EXPECT_FALSE(open(dictId, kOpenForRead)->has(L"a"));
  // An erasure replayed by undo leaves the entry alone.
  markErased(bId, true);
  EXPECT_TRUE(open(dictId, kOpenForRead)->has(L"b"));

  // The notifications need the dictionary open for notify.
  OdDbObjectPtr pC = cId.openObject();
  OdDbDictionaryPtr pDict = open(dictId);
  EXPECT_EQ(errorCode([&] { pDict->erased(pC.get(), true); }), eInvalidOpenState);
  EXPECT_EQ(errorCode([&] { pDict->reservedNotificationA(pC.get()); }), eInvalidOpenState);
  pDict->erased(pC.get(), false);
  EXPECT_TRUE(pDict->has(L"c"));
  stub(bId)->clearFlags(OdDbStub::kErased);
}

TEST_F(DictTest, ClosingANewDictionaryDropsErasedEntriesAndTiesTheOthers)
{
  OdDbDictionaryPtr pDict = OdDbDictionary::createObject();
  const OdDbObjectId dictId = m_pDb->addObject(pDict);
  EntryPtr pKeep = Entry::createObject();
  EntryPtr pGone = Entry::createObject();
  const OdDbObjectId keepId = pDict->setAt(L"keep", pKeep);
  const OdDbObjectId goneId = pDict->setAt(L"gone", pGone);
  pGone.release();
  // The tie is lost, as after a copy that filed only the dictionary.
  pKeep->removePersistentReactor(dictId);
  pKeep.release();
  stub(goneId)->setFlags(OdDbStub::kErased);
  pDict.release();

  pDict = open(dictId, kOpenForRead);
  EXPECT_FALSE(pDict->has(L"gone"));
  EXPECT_TRUE(pDict->has(L"keep"));
  EXPECT_TRUE(keepId.openObject()->hasPersistentReactor(dictId));
  stub(goneId)->clearFlags(OdDbStub::kErased);
}

TEST_F(DictTest, OpenStateErrors)
{
  const OdDbObjectId dictId = addDictionary();
  const OdDbObjectId xId = put(dictId, L"x");
  EntryPtr pEntry = Entry::createObject();
  OdDbDictionaryPtr pRead = open(dictId, kOpenForRead);
  const std::vector<std::function<void()> > writes = {
      [&] { pRead->setAt(L"y", pEntry); },  [&] { pRead->remove(L"x"); },
      [&] { pRead->setName(L"x", L"z"); },   [&] { pRead->setHardOwner(true); },
      [&] { pRead->removeById(xId); },
  };
  for (const auto& call : writes) EXPECT_EQ(errorCode(call), eNotOpenForWrite);
  EXPECT_EQ(pRead->numEntries(), 1u);
  // The merge style is stored without write check.
  pRead->setMergeStyle(3);
  EXPECT_EQ(pRead->mergeStyle(), 3);
  pRead.release();

  // A dictionary that is not open at all: every reading operation refuses.
  OdDbDictionary* pClosed = static_cast<OdDbDictionary*>(stub(dictId)->object);
  ASSERT_FALSE(pClosed->isReadEnabled());
  const std::vector<std::function<void()> > reads = {
      [&] { pClosed->getAt(L"x"); },        [&] { pClosed->has(L"x"); },        [&] { pClosed->hasId(xId); },
      [&] { pClosed->nameAt(xId); },        [&] { pClosed->numEntries(); },     [&] { pClosed->newIterator(); },
      [&] { pClosed->isHardOwner(); },      [&] { pClosed->mergeStyle(); },
      [&] { pClosed->uniqueNameFromPath(L"a.png", 8); },
  };
  for (const auto& call : reads) EXPECT_EQ(errorCode(call), eNotOpenForRead);

  OdDbDictionaryPtr pDict = open(dictId);
  EXPECT_EQ(errorCode([&] { pDict->setAt(L"n", nullptr); }), eNullEntityPointer);
  // A dictionary outside any database cannot take an object without id.
  OdDbDictionaryPtr pLoose = OdDbDictionary::createObject();
  EXPECT_EQ(errorCode([&] { pLoose->setAt(L"n", pEntry); }), eObjectNotInDatabase);
  EXPECT_EQ(pLoose->numEntries(), 0u);
}

TEST_F(DictTest, HardOwnerFlag)
{
  const OdDbObjectId dictId = addDictionary();
  EXPECT_FALSE(open(dictId, kOpenForRead)->isHardOwner());
  open(dictId)->setHardOwner(true);
  EXPECT_TRUE(open(dictId, kOpenForRead)->isHardOwner());
  open(dictId)->setHardOwner(false);
  EXPECT_FALSE(open(dictId, kOpenForRead)->isHardOwner());
}

TEST_F(DictTest, UniqueNameFromPath)
{
  const OdDbObjectId dictId = addDictionary();
  const struct
  {
    const wchar_t* path;
    int maxLength;
    const wchar_t* taken;  // put before asking, or null
    const wchar_t* expected;
  } cases[] = {
      {L"C:\\plans\\site plan.png", 8, nullptr, L"site pla"},
      {L"C:\\plans\\site plan.png", 8, L"site pla", L"site p_1"},
      {L"/plans/site plan.png", 8, L"site p_1", L"site p_2"},
      {L"/plans/site plan.png", 1, nullptr, L"s"},
      {L"dir.v2/noext", 20, nullptr, L"noext"},
      {L"a.b.c", 20, nullptr, L"a.b"},
      {L"a.b.c", 20, L"a.b", L"a.b_1"},
      {L"img/x.png", 1, L"x", L""},
      {L"img/x.png", -3, nullptr, L""},
  };
  for (const auto& c : cases)
  {
    if (c.taken)
      put(dictId, c.taken);
    EXPECT_EQ(text(open(dictId, kOpenForRead)->uniqueNameFromPath(c.path, c.maxLength)), c.expected)
        << c.path << " " << c.maxLength;
  }
}

TEST_F(DictTest, UndoRecordsReplayTheChanges)
{
  const OdDbObjectId dictId = addDictionary();
  const OdDbObjectId aId = put(dictId, L"a");
  const OdDbObjectId bId = put(dictId, L"b");
  put(dictId, L"c");
  OdStaticRxObject<RecordingFiler> filer;
  OdDbDictionaryPtr pDict = open(dictId);
  OdDbDictionaryImpl* pImpl = impl(pDict);

  // Removal. Without recorded undo the change marks the dictionary, and the
  // replay then appends the position to the index and leaves it to be sorted.
  ASSERT_EQ(pDict->remove(L"b"), bId);
  EXPECT_NE(pImpl->m_flags & OdDbDictionaryImpl::kUnrecordedChange, 0);
  OdDbDictionaryImpl::writeRemovedRecord(&filer, L"b", bId, 1, 1, 3);
  pDict->applyUndoRecord(&filer, filer.readRecordClass());
  EXPECT_TRUE(filer.values.empty());
  EXPECT_FALSE(pImpl->isSorted());
  EXPECT_EQ(pDict->getAt(L"b"), bId);
  ASSERT_EQ(pImpl->items().size(), 3u);
  EXPECT_EQ(pImpl->items()[1].getVal(), bId);
  EXPECT_EQ(names(pDict->newIterator()), (std::vector<std::wstring>{L"a", L"b", L"c"}));

  // With every change recorded the position goes back to its index place.
  pImpl->m_flags = 0;
  pDict->remove(L"b");
  pImpl->m_flags = 0;
  OdDbDictionaryImpl::writeRemovedRecord(&filer, L"b", bId, 1, 1, 3);
  pDict->applyUndoRecord(&filer, filer.readRecordClass());
  EXPECT_TRUE(pImpl->isSorted());
  EXPECT_EQ(pImpl->sortedItems()[1], 1u);
  EXPECT_EQ(pDict->getAt(L"B"), bId);
  EXPECT_EQ(names(pDict->newIterator()), (std::vector<std::wstring>{L"a", L"b", L"c"}));
  EXPECT_EQ(pDict->numEntries(), 3u);

  // Addition: undone by removing the key.
  OdDbDictionaryImpl::writeAddedRecord(&filer, L"C");
  pDict->applyUndoRecord(&filer, filer.readRecordClass());
  EXPECT_FALSE(pDict->has(L"c"));

  // Rename: back to the old name.
  ASSERT_TRUE(pDict->setName(L"a", L"q"));
  OdDbDictionaryImpl::writeRenamedRecord(&filer, L"a", L"q");
  pDict->applyUndoRecord(&filer, filer.readRecordClass());
  EXPECT_EQ(pDict->getAt(L"a"), aId);
  EXPECT_FALSE(pDict->has(L"q"));

  // Replacement: the recorded object is put back under the key (and the one
  // there now is erased).
  const OdDbObjectId otherId = addLoose();
  OdDbDictionaryImpl::writeReplacedRecord(&filer, L"a", otherId);
  pDict->applyUndoRecord(&filer, filer.readRecordClass());
  EXPECT_EQ(pDict->getAt(L"a"), otherId);
  EXPECT_TRUE(aId.isErased());
  // A previous object that cannot be opened stops the replay with its code.
  OdDbDictionaryImpl::writeReplacedRecord(&filer, L"a", OdDbObjectId());
  EXPECT_EQ(errorCode([&] { pDict->applyUndoRecord(&filer, filer.readRecordClass()); }), eNullObjectId);
  EXPECT_EQ(pDict->getAt(L"a"), otherId);
  // A previous value that names no object (a handle of nothing, as a file
  // may give) comes back as it was: the undo of a save's conversion must not
  // stop there.
  const OdDbObjectId nothingId = m_pDb->idFromHandle(OdDbHandle(OdUInt64(0xABCDE)), true);
  ASSERT_FALSE(nothingId.isNull());
  OdDbDictionaryImpl::writeReplacedRecord(&filer, L"a", nothingId);
  EXPECT_EQ(errorCode([&] { pDict->applyUndoRecord(&filer, filer.readRecordClass()); }), eOk);
  EXPECT_EQ(pDict->getAt(L"a"), nothingId);
  EXPECT_EQ(pDict->numEntries(), 2u);
  OdDbDictionaryImpl::writeReplacedRecord(&filer, L"a", otherId);
  pDict->applyUndoRecord(&filer, filer.readRecordClass());
  ASSERT_EQ(pDict->getAt(L"a"), otherId);

  // Unknown kinds are passed over; records of other classes are refused.
  filer.writeInt16(15);
  pDict->applyUndoRecord(&filer, OdDbDictionary::classDesc());
  EXPECT_EQ(pDict->numEntries(), 2u);
  EXPECT_EQ(errorCode([&] { pDict->applyUndoRecord(&filer, OdDbDatabase::classDesc()); }), eNotThatKindOfClass);
}

TEST_F(DictTest, AStaleRemovalRecordEntersTheKeyWithoutOverwriting)
{
  const OdDbObjectId dictId = addDictionary();
  put(dictId, L"a");
  const OdDbObjectId bId = put(dictId, L"b");
  OdDbDictionaryPtr pDict = open(dictId);
  const OdDbObjectId aId = pDict->getAt(L"a");
  // Position 0 is live (a), and position 9 lies beyond every recorded count.
  const struct
  {
    OdUInt32 itemPosition, sortedPosition, itemCount;
  } cases[] = {{0, 0, 2}, {9, 0, 2}};
  for (const auto& c : cases)
  {
    pDict->remove(L"b");
    OdStaticRxObject<RecordingFiler> filer;
    OdDbDictionaryImpl::writeRemovedRecord(&filer, L"b", bId, c.itemPosition, c.sortedPosition, c.itemCount);
    pDict->applyUndoRecord(&filer, filer.readRecordClass());
    EXPECT_EQ(pDict->getAt(L"a"), aId);
    EXPECT_EQ(pDict->getAt(L"b"), bId);
    EXPECT_EQ(pDict->numEntries(), 2u);
  }
  EXPECT_EQ(names(pDict->newIterator()), (std::vector<std::wstring>{L"a", L"b"}));
}

TEST_F(DictTest, AuditReportsAndFixes)
{
  const OdDbObjectId dictId = addDictionary();
  const OdDbObjectId aId = put(dictId, L"a");
  const OdDbObjectId goneId = put(dictId, L"gone");
  {
    OdDbDictionaryPtr pDict = open(dictId);
    OdDbObjectPtr pA = aId.openObject(kOpenForWrite);
    pDict->setAt(L"again", pA);  // the same id under a later name
    pDict->setMergeStyle(7);
  }
  stub(goneId)->setFlags(OdDbStub::kErased);

  for (bool fix : {false, true})
  {
    RecordingAuditInfo audit;
    audit.setFixErrors(fix);
    OdDbDictionaryPtr pDict = open(dictId, fix ? kOpenForWrite : kOpenForRead);
    pDict->audit(&audit);
    ASSERT_EQ(audit.findings.size(), 3u) << fix;
    const std::wstring dictText = L"AcDbDictionary";
    EXPECT_EQ(audit.findings[0],
              (std::vector<std::wstring>{dictText, L"Duplicate record cloning (merge) flag (7)", L"Not 0..5",
                                         L"Set to 1"}));
    EXPECT_EQ(audit.findings[1], (std::vector<std::wstring>{dictText,
                                                            L"Multiple entries of reference " +
                                                                text(oddbIdToString(aId)),
                                                            L"Invalid", L"Removed"}));
    EXPECT_EQ(audit.findings[2][1], L"Entry object " + text(oddbObjectToString(goneId.openObject(kOpenForRead, true).get())));
    EXPECT_EQ(audit.findings[2][3], L"Removed");
    EXPECT_EQ(audit.numErrors(), 3);
    EXPECT_EQ(audit.numFixes(), fix ? 3 : 0);
    EXPECT_EQ(pDict->mergeStyle(), fix ? 1 : 7);
    EXPECT_EQ(pDict->numEntries(), fix ? 1u : 3u);
    EXPECT_EQ(pDict->has(L"again"), !fix);
    EXPECT_EQ(pDict->has(L"gone"), !fix);
    EXPECT_EQ(pDict->getAt(L"a"), aId);
  }
  // The marks of the duplicate check are gone; the erased object is untouched.
  EXPECT_FALSE(stub(aId)->hasFlags(OdDbStub::kMarked));
  EXPECT_TRUE(stub(goneId)->hasFlags(OdDbStub::kErased));
  stub(goneId)->clearFlags(OdDbStub::kErased);

  // Negative styles count as out of range too; a clean audit changes nothing.
  open(dictId)->setMergeStyle(-1);
  RecordingAuditInfo audit;
  audit.setFixErrors(true);
  open(dictId)->audit(&audit);
  EXPECT_EQ(audit.numErrors(), 1);
  OdDbDictionaryPtr pDict = open(dictId);
  EXPECT_EQ(pDict->mergeStyle(), 1);
  RecordingAuditInfo clean;
  clean.setFixErrors(true);
  pDict->audit(&clean);
  EXPECT_TRUE(clean.findings.empty());
  EXPECT_FALSE(pDict->isModified());
}

TEST_F(DictTest, AuditTexts)
{
  EXPECT_EQ(text(oddbIdToString(OdDbObjectId())), L"(0)");
  EXPECT_EQ(text(oddbObjectToString(nullptr)), L"Null");
  const OdDbObjectId dictId = addDictionary();
  EXPECT_EQ(text(oddbIdToString(dictId)), L"(" + text(dictId.getHandle().toString()) + L")");
  EXPECT_EQ(text(oddbObjectToString(open(dictId, kOpenForRead).get())), L"AcDbDictionary" + text(oddbIdToString(dictId)));
}

}  // namespace dict_test
