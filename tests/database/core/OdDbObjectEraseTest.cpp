// Erasing objects, identity exchange, appending clones to owner dictionaries,
// extension dictionaries and the owner-id update filer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OdDbDatabaseImpl.h"
#include "OdDbObjectImpl.h"
#include "OdDbObjectIteratorImpl.h"
#include "OdDbXDataStore.h"
#include "../../runtime/RuntimeTestSupport.h"
#include "DbClassesTestSupport.h"
#include "Gi/OdGiDrawable.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseReactor.h"
#include "OdDbDictionary.h"
#include "OdDbIdMapping.h"
#include "OdDbObject.h"
#include "OdDbObjectIterator.h"
#include "OdDbObjectOverrule.h"
#include "OdDbObjectReactor.h"
#include "OdDbStub.h"
#include "OdDbXrecord.h"
#include "OdDbXrecordIterator.h"
#include "OdError_WithId.h"
#include "OdResBuf.h"
#include "OdRxDictionary.h"
#include "OdRxOverrule.h"
#include "OwnerIdUpdateFiler.h"
#include "RxDefineMembers.h"
#include "RxSystemRegistry.h"

namespace erase_test
{
std::vector<std::string> g_log;

void note(const std::string& event)
{
  g_log.push_back(event);
}

bool logged(const std::string& event)
{
  for (const std::string& e : g_log)
    if (e == event) return true;
  return false;
}

// An implementation record whose objects an erase keeps resident (as entity
// classes may ask).
class KeptImpl : public OdDbObjectImpl
{
 public:
  bool canEraseWithoutUndo() override { return false; }
};

// A database object that counts and can refuse its erase hook, and counts its
// destruction.
class Item : public OdDbObject
{
 public:
  ODRX_DECLARE_MEMBERS(Item);

  Item() = default;
  explicit Item(OdDbObjectImpl* pImpl) : OdDbObject(pImpl) {}
  ~Item() override
  {
    if (pDestroyed) ++*pDestroyed;
  }

  OdResult subErase(bool erasing) override
  {
    ++subEraseCalls;
    note(std::string("subErase(") + (erasing ? "1" : "0") + ")");
    return eraseResult;
  }
  void subSwapIdWith(const OdDbObjectId&, bool swapXData, bool swapExtDict) override
  {
    note(std::string("subSwapIdWith(") + (swapXData ? "1" : "0") + (swapExtDict ? "1" : "0") + ")");
  }

  // Writes its object part and, as the owner of `owned`, ownership references.
  void writeDwgFields(OdDbDwgFiler* pFiler) const override
  {
    OdDbObject::writeDwgFields(pFiler);
    for (unsigned i = 0; i < owned.size(); ++i) pFiler->writeHardOwnershipId(owned[i]);
    pFiler->writeHardPointerId(pointed);
  }

  OdResult eraseResult = eOk;
  int subEraseCalls = 0;
  int* pDestroyed = nullptr;
  OdDbObjectIdArray owned;
  OdDbObjectId pointed;
};

typedef OdSmartPtr<Item> ItemPtr;

OdRxObjectPtr Item::pseudoConstructor()
{
  return OdRxObjectPtr(new Item, kOdRxObjAttach);
}

ODRX_USER_CONS_DEFINE_MEMBERS(Item, OdDbObject)

class LogReactor : public OdDbObjectReactor
{
 public:
  void erased(const OdDbObject*, bool erasing) override { note(std::string("r.erased(") + (erasing ? "1" : "0") + ")"); }
  void openedForModify(const OdDbObject*) override { note("r.openedForModify"); }
  void closed(const OdDbObjectId&) override { note("r.closed"); }
  void objectDeleted(const OdDbObject*) override { note("r.objectDeleted"); }
};

class LogDbReactor : public OdDbDatabaseReactor
{
 public:
  void objectEraseChanged(const OdDbDatabase*, const OdDbObject*, bool erased) override
  {
    note(std::string("db.objectEraseChanged(") + (erased ? "1" : "0") + ")");
  }
};

// Refuses erasing with its code, or passes on.
class EraseRule : public OdDbObjectOverrule
{
 public:
  OdResult result = eOk;
  bool isApplicable(const OdRxObject*) const override { return true; }
  OdResult erase(OdDbObject* pSubject, bool erasing) override
  {
    note("rule.erase");
    return result == eOk ? OdDbObjectOverrule::erase(pSubject, erasing) : result;
  }
};

// An id mapping kept in a std::vector, enough to drive appendToOwner.
class TestIdMapping : public OdDbIdMapping
{
 public:
  void addRef() override {}
  void release() override {}

  void setPair(const OdDbIdPair& idPair) override
  {
    for (OdDbIdPair& p : pairs)
      if (p.key() == idPair.key())
      {
        p = idPair;
        return;
      }
    pairs.push_back(idPair);
  }
  bool lookup(OdDbIdPair& idPair) const override
  {
    for (const OdDbIdPair& p : pairs)
      if (p.key() == idPair.key())
      {
        idPair = p;
        return true;
      }
    return false;
  }
  bool remove(const OdDbObjectId&) override { return false; }
  OdDbIdMappingIterPtr newIterator() override { return OdDbIdMappingIterPtr(); }
  OdDbDatabase* destinationDatabase() const override { return pDest ? pDest : pSource; }
  void setDestinationDatabase(OdDbDatabase* pDb) override { pDest = pDb; }
  OdDbDatabase* sourceDatabase() const override { return pSource; }
  OdDbObjectId boundBlockId() const override { return OdDbObjectId::kNull; }
  OdInt32 cloneContext() const override { return 8; }
  OdInt32 duplicateRecordMode() const override { return drc; }

  std::vector<OdDbIdPair> pairs;
  OdDbDatabase* pSource = nullptr;
  OdDbDatabase* pDest = nullptr;
  OdInt32 drc = 1;
};

class Erase : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_pPrevious = odrxClassDictionaryPtr();
    s_pDictionary = new OdRxDictionaryPtr(odrxCreateSyncDictionary());
    odrxSetClassDictionaryPtr(s_pDictionary->get());
    s_classes = new ScopedClasses;
    addObjectCoreClasses(*s_classes)
        .add<OdResBuf>()
        .add<OdDbObjectReactor>()
        .add<OdDbDatabaseReactor>()
        .add<OdRxOverrule>()
        .add<OdDbObjectOverrule>()
        .add<OdRxIterator>()
        .add<OdDbDictionary>()
        .add<OdDbDictionaryIterator>()
        .add<OdDbXrecord>()
        .add<OdDbXrecordIterator>()
        .add<OdDbObjectIterator>()
        .add<OdDbIdMapping>()
        .add<Item>();
  }
  static void TearDownTestSuite()
  {
    delete s_classes;
    odrxSetClassDictionaryPtr(s_pPrevious);
    delete s_pDictionary;
  }

  void SetUp() override
  {
    g_log.clear();
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
  }
  void TearDown() override
  {
    OdRxOverrule::setIsOverruling(false);
    m_pDb.release();
  }

  // A resident, closed item; `kept` items stay resident when erased.
  OdDbObjectId addItem(bool kept = false, OdDbObjectId ownerId = OdDbObjectId::kNull)
  {
    ItemPtr pItem(kept ? new Item(new KeptImpl) : new Item, kOdRxObjAttach);
    return m_pDb->addObject(pItem, ownerId);
  }
  ItemPtr openItem(const OdDbObjectId& id, int mode = kOpenForWrite, bool openErased = false)
  {
    return ItemPtr(id.openObject(mode, openErased));
  }
  // A closed dictionary of the database.
  OdDbObjectId addDictionary()
  {
    OdDbDictionaryPtr pDict = OdDbDictionary::createObject();
    return m_pDb->addObject(pDict);
  }

  OdDbDatabasePtr m_pDb;

 private:
  static OdRxDictionary* s_pPrevious;
  static OdRxDictionaryPtr* s_pDictionary;
  static ScopedClasses* s_classes;
};

OdRxDictionary* Erase::s_pPrevious = nullptr;
OdRxDictionaryPtr* Erase::s_pDictionary = nullptr;
ScopedClasses* Erase::s_classes = nullptr;

TEST_F(Erase, EraseAndUneraseRoundTripTellsReactorsAtClose)
{
  const OdDbObjectId id = addItem(true);
  OdStaticRxObject<LogReactor> reactor;
  OdStaticRxObject<LogDbReactor> dbReactor;
  m_pDb->addReactor(&dbReactor);
  {
    ItemPtr pItem = openItem(id);
    pItem->addReactor(&reactor);
    ASSERT_EQ(pItem->erase(), eOk);
    EXPECT_TRUE(pItem->isErased());
    EXPECT_TRUE(id.isErased());
    EXPECT_TRUE(pItem->isDatabaseResident());
    // Only the opening is told at once.
    EXPECT_EQ(g_log, (std::vector<std::string>{"subErase(1)", "r.openedForModify"}));
    g_log.clear();
  }
  EXPECT_TRUE(logged("r.erased(1)"));
  EXPECT_TRUE(logged("db.objectEraseChanged(1)"));
  EXPECT_TRUE(openItem(id).isNull());

  g_log.clear();
  {
    ItemPtr pItem = openItem(id, kOpenForWrite, true);
    ASSERT_FALSE(pItem.isNull());
    ASSERT_EQ(pItem->erase(false), eOk);
    EXPECT_FALSE(id.isErased());
    EXPECT_FALSE(logged("r.erased(0)"));
  }
  EXPECT_TRUE(logged("r.erased(0)"));
  EXPECT_TRUE(logged("db.objectEraseChanged(0)"));
  EXPECT_FALSE(openItem(id).isNull());
  m_pDb->removeReactor(&dbReactor);
  // The object still holds the reactor: the database goes first.
  m_pDb.release();
}

TEST_F(Erase, RefusalsAndNoChanges)
{
  // Erasing what is already erased calls no hook and changes nothing.
  const OdDbObjectId id = addItem(true);
  {
    ItemPtr pItem = openItem(id);
    ASSERT_EQ(pItem->erase(false), eOk);
    EXPECT_EQ(pItem->subEraseCalls, 0);
    ASSERT_EQ(pItem->erase(true), eOk);
    ASSERT_EQ(pItem->erase(true), eOk);
    EXPECT_EQ(pItem->subEraseCalls, 1);
  }

  // The hook and the overrule refuse with their code; nothing changes.
  struct Case
  {
    bool useRule;
    OdResult code;
  };
  const Case cases[] = {{false, eNotApplicable}, {true, eInvalidInput}};
  for (const Case& c : cases)
  {
    const OdDbObjectId other = addItem(true);
    OdStaticRxObject<EraseRule> rule;
    rule.result = c.code;
    if (c.useRule)
    {
      ASSERT_EQ(OdRxOverrule::addOverrule(Item::classDesc(), &rule, true), eOk);
      OdRxOverrule::setIsOverruling(true);
    }
    {
      ItemPtr pItem = openItem(other);
      pItem->eraseResult = c.useRule ? eOk : c.code;
      g_log.clear();
      EXPECT_EQ(pItem->erase(), c.code);
      EXPECT_FALSE(other.isErased());
      EXPECT_FALSE(pItem->isModified() && logged("r.openedForModify"));
      EXPECT_EQ(logged("rule.erase"), c.useRule);
      EXPECT_EQ(pItem->subEraseCalls, c.useRule ? 0 : 1);
    }
    if (c.useRule)
    {
      OdRxOverrule::setIsOverruling(false);
      OdRxOverrule::removeOverrule(Item::classDesc(), &rule);
    }
  }

  // Without id there is no database; read-open objects fail the write check.
  ItemPtr pLoose(new Item, kOdRxObjAttach);
  EXPECT_EQ(pLoose->erase(), eNoDatabase);
  ItemPtr pRead = openItem(addItem(true), kOpenForRead);
  EXPECT_EQ(errorCode([&] { pRead->erase(); }), eNotOpenForWrite);
}

TEST_F(Erase, WithoutUndoTheObjectLeavesTheDatabase)
{
  int destroyed = 0;
  OdDbDictionaryPtr pOwner = OdDbDictionary::createObject();
  const OdDbObjectId ownerId = m_pDb->addObject(pOwner);
  ItemPtr pNew(new Item, kOdRxObjAttach);
  pNew->pDestroyed = &destroyed;
  pOwner->setAt(L"Entry", pNew);
  const OdDbObjectId id = pNew->objectId();
  const OdDbHandle handle = pNew->getDbHandle();
  pNew.release();
  pOwner.release();

  OdStaticRxObject<LogReactor> reactor;
  ItemPtr pItem = openItem(id);
  pItem->addReactor(&reactor);
  g_log.clear();
  ASSERT_EQ(pItem->erase(), eOk);
  // Closed and told at once; the owner heard of it and dropped its entry.
  EXPECT_TRUE(logged("r.erased(1)"));
  EXPECT_TRUE(logged("r.closed"));
  EXPECT_FALSE(OdDbDictionaryPtr(ownerId.openObject())->has(L"Entry"));

  // The caller keeps a new, non-resident object; the id stays as an erased id.
  EXPECT_FALSE(pItem->isDatabaseResident());
  EXPECT_TRUE(pItem->isNewObject());
  EXPECT_TRUE(pItem->isWriteEnabled());
  EXPECT_TRUE(pItem->extensionDictionary().isNull());
  EXPECT_TRUE(id.isErased());
  EXPECT_EQ(m_pDb->idFromHandle(handle), id);
  OdDbObjectPtr pGone;
  EXPECT_EQ(id.openObjectCore(pGone, kOpenForRead, true), eObjectWasPermanentlyErased);
  EXPECT_TRUE(pGone.isNull());
  EXPECT_FALSE(static_cast<OdDbStub*>(id)->hasFlags(OdDbStub::kFileRecordCurrent));
  EXPECT_EQ(destroyed, 0);

  // It may join a database again, under a new id.
  const OdDbObjectId again = m_pDb->addObject(pItem);
  EXPECT_FALSE(again.isNull());
  EXPECT_NE(again, id);
  EXPECT_TRUE(id.isErased());
  EXPECT_EQ(pItem->erase(), eOk);

  // It goes with the caller's last reference, once.
  g_log.clear();
  pItem.release();
  EXPECT_EQ(destroyed, 1);
  EXPECT_TRUE(logged("r.objectDeleted"));
  m_pDb.release();
  EXPECT_EQ(destroyed, 1);
}

TEST_F(Erase, ARemovedObjectOutlivesItsDatabase)
{
  const OdDbObjectId id = addItem();
  ItemPtr pItem = openItem(id);
  ASSERT_EQ(pItem->erase(), eOk);
  m_pDb.release();
  // No way back to the freed database: writes notify nobody.
  EXPECT_EQ(pItem->impl()->m_pDatabase, nullptr);
  pItem->addPersistentReactor(OdDbObjectId::kNull);
  EXPECT_TRUE(pItem->isWriteEnabled());
}

// Erased ids, kept or removed, are passed over by walks that skip erased
// objects, and their entries leave a dictionary.
TEST_F(Erase, WalksPassOverErasedIds)
{
  const OdDbObjectId dictId = addDictionary();
  std::vector<OdDbObjectId> ids;
  {
    OdDbDictionaryPtr pDict = dictId.openObject(kOpenForWrite);
    for (int i = 0; i < 5; ++i)
    {
      ItemPtr pItem(i == 3 ? new Item(new KeptImpl) : new Item, kOdRxObjAttach);
      OdString name;
      name.format(L"E%d", i);
      ids.push_back(pDict->setAt(name, pItem));
    }
  }
  for (int i : {1, 3})
  {
    ItemPtr pItem = openItem(ids[i]);
    ASSERT_EQ(pItem->erase(), eOk);
  }
  ASSERT_FALSE(static_cast<OdDbStub*>(ids[3])->hasFlags(OdDbStub::kErasedPermanently));
  ASSERT_TRUE(static_cast<OdDbStub*>(ids[1])->hasFlags(OdDbStub::kErasedPermanently));

  OdDbObjectIdLinkedArray list(4);
  for (const OdDbObjectId& id : ids) list.append(id);
  OdDbObjectIteratorPtr pIter = OdDbObjectIteratorImpl::createObject(&list);
  std::vector<OdDbObjectId> seen;
  for (pIter->start(true, true); !pIter->done() && seen.size() < 10; pIter->step(true, true))
    seen.push_back(pIter->objectId());
  EXPECT_EQ(seen, (std::vector<OdDbObjectId>{ids[0], ids[2], ids[4]}));

  OdDbDictionaryPtr pDict = dictId.openObject();
  EXPECT_EQ(pDict->numEntries(), 3u);
  EXPECT_FALSE(pDict->has(L"E1"));
  EXPECT_FALSE(pDict->has(L"E3"));
  EXPECT_TRUE(pDict->has(L"E4"));
}

TEST_F(Erase, UneraseClearsTheCachedLastEntity)
{
  const OdDbObjectId id = addItem(true);
  ItemPtr pItem = openItem(id);
  ASSERT_EQ(pItem->erase(), eOk);
  OdDbDatabaseImpl* pDbImpl = OdDbDatabaseImpl::getImpl(m_pDb);
  pDbImpl->m_lastEntityId = id;
  ASSERT_EQ(pItem->erase(false), eOk);
  EXPECT_TRUE(pDbImpl->m_lastEntityId.isNull());
}

TEST_F(Erase, ExtensionDictionaryLifecycle)
{
  const OdDbObjectId id = addItem();
  ItemPtr pItem = openItem(id);
  EXPECT_TRUE(pItem->extensionDictionary().isNull());
  pItem->createExtensionDictionary();
  const OdDbObjectId dictId = pItem->extensionDictionary();
  ASSERT_FALSE(dictId.isNull());
  pItem->createExtensionDictionary();
  EXPECT_EQ(pItem->extensionDictionary(), dictId);
  {
    OdDbDictionaryPtr pDict = dictId.openObject();
    EXPECT_TRUE(pDict->isHardOwner());
    EXPECT_EQ(pDict->ownerId(), id);
  }

  // An entry keeps it.
  OdDbObjectId entryId;
  {
    OdDbDictionaryPtr pDict = dictId.openObject(kOpenForWrite);
    ItemPtr pEntry(new Item, kOdRxObjAttach);
    entryId = pDict->setAt(L"E", pEntry);
  }
  EXPECT_FALSE(pItem->releaseExtensionDictionary());
  EXPECT_EQ(pItem->extensionDictionary(), dictId);
  EXPECT_FALSE(dictId.isErased());

  // Empty, it goes; a new one replaces it on demand.
  {
    OdDbDictionaryPtr pDict = dictId.openObject(kOpenForWrite);
    pDict->remove(L"E");
  }
  EXPECT_TRUE(pItem->releaseExtensionDictionary());
  EXPECT_TRUE(dictId.isErased());
  EXPECT_TRUE(pItem->extensionDictionary().isNull());
  EXPECT_TRUE(pItem->releaseExtensionDictionary());
  pItem->createExtensionDictionary();
  EXPECT_FALSE(pItem->extensionDictionary().isNull());
  EXPECT_NE(pItem->extensionDictionary(), dictId);
}

TEST_F(Erase, AnErasedExtensionDictionaryIsRevived)
{
  ItemPtr pItem = openItem(addItem());
  pItem->createExtensionDictionary();
  const OdDbObjectId dictId = pItem->extensionDictionary();
  {
    OdDbDictionaryPtr pDict = dictId.openObject(kOpenForWrite);
    // On the list of changed objects of an undo mark: the erase keeps it.
    pDict->impl()->setFlag(OdDbObjectImpl::kChangedUnderUndoMark);
    ASSERT_EQ(pDict->erase(), eOk);
    pDict->impl()->setFlag(OdDbObjectImpl::kChangedUnderUndoMark, false);
  }
  ASSERT_TRUE(dictId.isErased());
  ASSERT_FALSE(static_cast<OdDbStub*>(dictId)->hasFlags(OdDbStub::kErasedPermanently));
  EXPECT_TRUE(pItem->extensionDictionary().isNull());
  pItem->createExtensionDictionary();
  EXPECT_EQ(pItem->extensionDictionary(), dictId);
  EXPECT_FALSE(dictId.isErased());
}

TEST_F(Erase, ExtensionDictionaryCreationFailures)
{
  // Not resident: the plain result code, not an OdError.
  ItemPtr pLoose(new Item, kOdRxObjAttach);
  bool threwCode = false;
  try
  {
    pLoose->createExtensionDictionary();
  }
  catch (OdResult code)
  {
    threwCode = code == eNoDatabase;
  }
  EXPECT_TRUE(threwCode);
  EXPECT_TRUE(pLoose->releaseExtensionDictionary());

  // Read-open: nothing can be stored, and no dictionary is left behind.
  const OdDbObjectId id = addItem();
  const OdDbHandle nextBefore = OdDbDatabaseImpl::getImpl(m_pDb)->nextHandle();
  ItemPtr pRead = openItem(id, kOpenForRead);
  EXPECT_EQ(errorCode([&] { pRead->createExtensionDictionary(); }), eNotOpenForWrite);
  EXPECT_TRUE(pRead->extensionDictionary().isNull());
  EXPECT_EQ(OdDbDatabaseImpl::getImpl(m_pDb)->nextHandle(), nextBefore);
  pRead.release();

  // An extension dictionary id that holds something else.
  {
    ItemPtr pItem = openItem(id);
    pItem->impl()->m_extDictId = addItem();
    EXPECT_EQ(errorCode([&] { pItem->releaseExtensionDictionary(); }), eNotThatKindOfClass);
    EXPECT_EQ(errorCode([&] { pItem->getOrCreateXrecord(L"X"); }), eNotThatKindOfClass);
  }
}

TEST_F(Erase, ErasingAnObjectThatOwnsAnExtensionDictionary)
{
  // Kept resident: the dictionary stays with it.
  {
    const OdDbObjectId id = addItem(true);
    ItemPtr pItem = openItem(id);
    pItem->createExtensionDictionary();
    const OdDbObjectId dictId = pItem->extensionDictionary();
    ASSERT_EQ(pItem->erase(), eOk);
    EXPECT_EQ(pItem->extensionDictionary(), dictId);
    EXPECT_FALSE(dictId.isErased());
  }
  // Taken out of the database: the object forgets it; the dictionary stays in
  // the database under the erased id.
  {
    const OdDbObjectId id = addItem();
    ItemPtr pItem = openItem(id);
    pItem->createExtensionDictionary();
    const OdDbObjectId dictId = pItem->extensionDictionary();
    ASSERT_EQ(pItem->erase(), eOk);
    EXPECT_TRUE(pItem->impl()->m_extDictId.isNull());
    EXPECT_FALSE(dictId.isErased());
    EXPECT_EQ(OdDbDictionaryPtr(dictId.openObject())->ownerId(), id);
  }
}

TEST_F(Erase, GetOrCreateXrecord)
{
  ItemPtr pItem = openItem(addItem());
  OdDbObjectId xrecId;
  {
    OdDbXrecordPtr pXrec = pItem->getOrCreateXrecord(L"Data", 3);
    ASSERT_FALSE(pXrec.isNull());
    EXPECT_TRUE(pXrec->isWriteEnabled());
    EXPECT_EQ(pXrec->mergeStyle(), 1);  // a new one keeps its default
    xrecId = pXrec->objectId();
  }
  const OdDbObjectId dictId = pItem->extensionDictionary();
  ASSERT_FALSE(dictId.isNull());
  {
    OdDbXrecordPtr pXrec = pItem->getOrCreateXrecord(L"DATA", 3);
    EXPECT_EQ(pXrec->objectId(), xrecId);
    EXPECT_EQ(pXrec->mergeStyle(), 3);
  }
  // A name held by another kind of object gets a new xrecord.
  OdDbObjectId otherId;
  {
    OdDbDictionaryPtr pDict = dictId.openObject(kOpenForWrite);
    ItemPtr pOther(new Item, kOdRxObjAttach);
    otherId = pDict->setAt(L"Other", pOther);
  }
  {
    OdDbXrecordPtr pXrec = pItem->getOrCreateXrecord(L"Other", 2);
    EXPECT_NE(pXrec->objectId(), otherId);
  }
  OdDbDictionaryPtr pDict = dictId.openObject();
  EXPECT_NE(pDict->getAt(L"Other"), otherId);
  EXPECT_FALSE(OdDbXrecordPtr(pDict->getAt(L"Other").openObject()).isNull());
  EXPECT_EQ(pDict->numEntries(), 2u);
}

// Exchanging identities, with and without extended data and extension
// dictionaries.
TEST_F(Erase, SwapIdentityWith)
{
  struct Case
  {
    bool xdata;
    bool extDict;
  };
  const Case cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::to_string(c.xdata) + std::to_string(c.extDict));
    const OdDbObjectId idA = addItem();
    const OdDbObjectId idB = addItem();
    const OdDbObjectId ownedId = addItem(false, idA);
    ItemPtr pA = openItem(idA);
    pA->owned.append(ownedId);
    pA->createExtensionDictionary();
    const OdDbObjectId dictId = pA->extensionDictionary();
    pA->impl()->m_pXData.reset(new OdDbXDataStore);
    OdDbXDataStore* pStoreA = pA->impl()->m_pXData.get();
    ItemPtr pB = openItem(idB);
    Item* pRawB = pB.get();
    pB.release();
    g_log.clear();

    pA->swapIdentityWith(idB, c.xdata, c.extDict);
    EXPECT_TRUE(logged(std::string("subSwapIdWith(") + (c.xdata ? "1" : "0") + (c.extDict ? "1" : "0") + ")"));
    // Ids changed hands, and the stubs hold the objects that carry them.
    EXPECT_EQ(pA->objectId(), idB);
    EXPECT_EQ(static_cast<OdDbStub*>(idB)->object, static_cast<OdRxObject*>(pA.get()));
    EXPECT_EQ(static_cast<OdDbStub*>(idA)->object, static_cast<OdRxObject*>(pRawB));
    ItemPtr pNowA = openItem(idA);
    EXPECT_EQ(pNowA.get(), pRawB);
    EXPECT_EQ(pRawB->objectId(), idA);
    // Extended data and extension dictionary move only when asked.
    EXPECT_EQ(pA->impl()->m_pXData.get() == pStoreA, !c.xdata);
    EXPECT_EQ(pRawB->impl()->m_pXData.get() == pStoreA, c.xdata);
    EXPECT_EQ(pA->extensionDictionary() == dictId, !c.extDict);
    EXPECT_EQ(pRawB->extensionDictionary() == dictId, c.extDict);
    // Owned objects follow their owner's new id.
    EXPECT_EQ(OdDbObjectId(static_cast<OdDbStub*>(ownedId)->owner), idB);
    EXPECT_EQ(OdDbObjectId(static_cast<OdDbStub*>(dictId)->owner), c.extDict ? idA : idB);
    EXPECT_NE(OdDbDatabaseImpl::getImpl(m_pDb)->m_databaseFlags & OdDbDatabaseImpl::kObjectsAdded, 0u);
  }
}

TEST_F(Erase, SwapIdentityWithFailures)
{
  ItemPtr pA = openItem(addItem());
  // Another database.
  OdDbDatabasePtr pOtherDb(new OdDbDatabase, kOdRxObjAttach);
  ItemPtr pForeign(new Item, kOdRxObjAttach);
  const OdDbObjectId foreignId = pOtherDb->addObject(pForeign);
  pForeign.release();
  EXPECT_EQ(errorCode([&] { pA->swapIdentityWith(foreignId); }), eWrongDatabase);
  // Nothing to open, or this object not resident.
  EXPECT_EQ(errorCode([&] { pA->swapIdentityWith(OdDbObjectId::kNull); }), eNoDatabase);
  ItemPtr pLoose(new Item, kOdRxObjAttach);
  EXPECT_EQ(errorCode([&] { pLoose->swapIdentityWith(addItem()); }), eNoDatabase);
  // An id that cannot be opened for write.
  const OdDbObjectId goneId = addItem();
  {
    ItemPtr pGone = openItem(goneId);
    ASSERT_EQ(pGone->erase(), eOk);
  }
  EXPECT_EQ(errorCode([&] { pA->swapIdentityWith(goneId); }), eNoDatabase);
  EXPECT_EQ(static_cast<OdDbStub*>(pA->objectId())->object, static_cast<OdRxObject*>(pA.get()));
  // The database's own id holds the database: it is never exchanged with an
  // object's, in either direction, and never erased for good.
  const OdDbObjectId ownId = m_pDb->objectId();
  EXPECT_EQ(errorCode([&] { pA->swapIdentityWith(ownId); }), eIllegalReplacement);
  EXPECT_EQ(errorCode([&] { m_pDb->swapIdentityWith(pA->objectId()); }), eIllegalReplacement);
  EXPECT_EQ(errorCode([&] { ownId.erasePermanently(); }), eIllegalReplacement);
  EXPECT_EQ(static_cast<OdDbStub*>(ownId)->object, static_cast<OdRxObject*>(m_pDb.get()));
  EXPECT_EQ(static_cast<OdDbStub*>(pA->objectId())->object, static_cast<OdRxObject*>(pA.get()));
}

TEST_F(Erase, AppendToOwner)
{
  TestIdMapping mapping;
  mapping.pSource = m_pDb;

  // The owner must be a dictionary.
  ItemPtr pClone = openItem(addItem());
  ItemPtr pNotDict = openItem(addItem());
  OdDbIdPair pair(addItem());
  EXPECT_EQ(errorCode([&] { pClone->appendToOwner(pair, pNotDict, mapping); }), eInvalidOwnerObject);
  EXPECT_EQ(errorCode([&] { pClone->appendToOwner(pair, nullptr, mapping); }), eInvalidOwnerObject);

  // Source entries: named, anonymous, and one whose name is taken in the
  // destination (kept with mode 1, exchanged with mode 2).
  const OdDbObjectId sourceDictId = addDictionary();
  const OdDbObjectId destDictId = addDictionary();
  OdDbObjectId named, anonymous, taken, takenAgain, existing;
  {
    OdDbDictionaryPtr pSource = sourceDictId.openObject(kOpenForWrite);
    named = pSource->setAt(L"Named", ItemPtr(new Item, kOdRxObjAttach));
    anonymous = pSource->setAt(L"*A", ItemPtr(new Item, kOdRxObjAttach));
    taken = pSource->setAt(L"Taken", ItemPtr(new Item, kOdRxObjAttach));
    OdDbDictionaryPtr pDest = destDictId.openObject(kOpenForWrite);
    existing = pDest->setAt(L"Taken", ItemPtr(new Item, kOdRxObjAttach));
  }
  OdDbDictionaryPtr pDest = destDictId.openObject(kOpenForWrite);

  {
    ItemPtr pNamedClone = openItem(addItem());
    OdDbIdPair namedPair(named, pNamedClone->objectId(), true);
    pNamedClone->appendToOwner(namedPair, pDest, mapping);
    EXPECT_EQ(pDest->getAt(L"Named"), pNamedClone->objectId());
    EXPECT_EQ(pNamedClone->ownerId(), destDictId);
    EXPECT_TRUE(mapping.pairs.empty());
    // Appending again changes nothing.
    pNamedClone->appendToOwner(namedPair, pDest, mapping);
    EXPECT_EQ(pDest->numEntries(), 2u);
  }
  {
    ItemPtr pAnonClone = openItem(addItem());
    OdDbIdPair anonPair(anonymous, pAnonClone->objectId(), true);
    pAnonClone->appendToOwner(anonPair, pDest, mapping);
    const OdString name = pDest->nameAt(pAnonClone->objectId());
    EXPECT_TRUE(name.getLength() > 2 && name.c_str()[0] == L'*' && name.c_str()[1] == L'A');
  }
  {
    ItemPtr pTakenClone = openItem(addItem());
    OdDbIdPair takenPair(taken, pTakenClone->objectId(), true);
    pTakenClone->appendToOwner(takenPair, pDest, mapping);
    EXPECT_EQ(pDest->getAt(L"Taken"), existing);
    ASSERT_EQ(mapping.pairs.size(), 1u);
    EXPECT_EQ(mapping.pairs[0].key(), taken);
    EXPECT_EQ(mapping.pairs[0].value(), existing);
    EXPECT_FALSE(mapping.pairs[0].isCloned());
  }
  {
    mapping.drc = 2;
    mapping.pairs.clear();
    ItemPtr pReplacing = openItem(addItem());
    const OdDbObjectId replacingId = pReplacing->objectId();
    OdDbIdPair takenPair(taken, replacingId, true);
    pReplacing->appendToOwner(takenPair, pDest, mapping);
    // The clone now carries the existing entry's id.
    EXPECT_EQ(pReplacing->objectId(), existing);
    EXPECT_EQ(pDest->getAt(L"Taken"), existing);
    EXPECT_TRUE(pReplacing->hasPersistentReactor(destDictId));
    ASSERT_EQ(mapping.pairs.size(), 1u);
    EXPECT_EQ(mapping.pairs[0].value(), existing);
    EXPECT_TRUE(mapping.pairs[0].isCloned());
    // The object that held the entry before lives on under the clone's id.
    takenAgain = replacingId;
    ItemPtr pOld = openItem(takenAgain);
    ASSERT_FALSE(pOld.isNull());
    EXPECT_NE(pOld.get(), pReplacing.get());
  }
}

TEST_F(Erase, OwnerIdUpdateFiler)
{
  const OdDbObjectId ownerId = addItem();
  const OdDbObjectId hardOwned = addItem();
  const OdDbObjectId softOwned = addItem();
  const OdDbObjectId pointed = addItem(false, ownerId);
  const OdDbObjectId newOwner = addItem();

  OwnerIdUpdateFiler filer(m_pDb);
  EXPECT_EQ(filer.database(), m_pDb.get());
  EXPECT_TRUE(filer.ownerId().isNull());
  {
    ItemPtr pOwner = openItem(ownerId);
    pOwner->owned.append(hardOwned);
    pOwner->owned.append(OdDbObjectId::kNull);
    pOwner->pointed = pointed;
    filer.setOwnerId(newOwner);
    pOwner->writeDwgFields(&filer);
  }
  filer.writeSoftOwnershipId(softOwned);
  EXPECT_EQ(OdDbObjectId(static_cast<OdDbStub*>(hardOwned)->owner), newOwner);
  EXPECT_EQ(OdDbObjectId(static_cast<OdDbStub*>(softOwned)->owner), newOwner);
  EXPECT_EQ(OdDbObjectId(static_cast<OdDbStub*>(pointed)->owner), ownerId);

  struct Case
  {
    OdDbDwgFiler::ReferenceType kind;
    bool updates;
  };
  const Case cases[] = {{OdDbDwgFiler::kSoftPointerRef, false},
                        {OdDbDwgFiler::kHardPointerRef, false},
                        {OdDbDwgFiler::kSoftOwnershipRef, true},
                        {OdDbDwgFiler::kHardOwnershipRef, true}};
  for (const Case& c : cases)
  {
    const OdDbObjectId id = addItem(false, ownerId);
    filer.setOwnerId(OdDbObjectId::kNull);
    filer.addReference(id, c.kind);
    EXPECT_EQ(OdDbObjectId(static_cast<OdDbStub*>(id)->owner).isNull(), c.updates) << int(c.kind);
  }
}
}  // namespace erase_test
