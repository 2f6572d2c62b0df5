// Id mappings kept in the keys' stubs, their iterator, and the translate filer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OdDbIdMappingImpl.h"
#include "OdDbObjectImpl.h"
#include "OdDbXlateFilerImpl.h"
#include "DbClassesTestSupport.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbIdMapping.h"
#include "OdDbIdMappingIter.h"
#include "OdDbObject.h"
#include "OdDbObjectReactor.h"
#include "OdDbStub.h"
#include "OdError.h"
#include "OdStaticRxObject.h"
#include "OdString.h"
#include "RxDefineMembers.h"
#include "RxObjectImpl.h"
#include "XDataTestSupport.h"

namespace idmap_test
{
constexpr OdUInt32 kMappingBits = 0x0F000000 | 0x1000;

// Free-standing stubs: the mapping needs nothing but the records.
class StubSet
{
 public:
  explicit StubSet(int count)
  {
    for (int i = 0; i < count; ++i)
      m_stubs.push_back(oddbNewStub(nullptr, OdDbHandle(OdUInt64(i + 1))));
  }
  ~StubSet()
  {
    for (OdDbStub*& pStub : m_stubs) oddbDeleteStub(&pStub);
  }
  StubSet(const StubSet&) = delete;
  StubSet& operator=(const StubSet&) = delete;

  OdDbObjectId operator[](int i) const { return OdDbObjectId(m_stubs[i]); }
  OdDbStub* stub(int i) const { return m_stubs[i]; }

 private:
  std::vector<OdDbStub*> m_stubs;
};

// The keys the iterator visits, in order.
std::vector<OdDbStub*> visitedKeys(OdDbIdMapping& mapping)
{
  std::vector<OdDbStub*> keys;
  for (OdDbIdMappingIterPtr pIter = mapping.newIterator(); !pIter->done(); pIter->next())
  {
    OdDbIdMapPair pair;
    pIter->getPair(pair);
    keys.push_back(pair.key());
  }
  return keys;
}

TEST(IdMapping, SetAndLookupReplaceValueAndFlags)
{
  StubSet ids(3);
  OdStaticRxObject<OdDbIdMappingImpl> mapping;

  OdDbIdMapPair probe(ids[0]);
  probe.setValue(ids[2]);
  EXPECT_FALSE(mapping.lookup(probe));
  EXPECT_EQ(probe.value(), ids[2]);  // untouched when not found

  mapping.setPair(OdDbIdMapPair(ids[0], ids[1], true, true, false));
  OdDbIdMapPair found(ids[0]);
  ASSERT_TRUE(mapping.lookup(found));
  EXPECT_EQ(found.value(), ids[1]);
  EXPECT_TRUE(found.isCloned());
  EXPECT_TRUE(found.isPrimary());
  EXPECT_FALSE(found.isOwnerXlated());

  // A second set replaces everything: flags are not merged.
  mapping.setPair(OdDbIdMapPair(ids[0], ids[2], false, false, true));
  ASSERT_TRUE(mapping.lookup(found));
  EXPECT_EQ(found.value(), ids[2]);
  EXPECT_FALSE(found.isCloned());
  EXPECT_FALSE(found.isPrimary());
  EXPECT_TRUE(found.isOwnerXlated());
  EXPECT_EQ(visitedKeys(mapping), std::vector<OdDbStub*>({ids.stub(0)}));
  EXPECT_EQ(mapping.keyList().length(), 8u);

  // A null value is an entry too.
  mapping.setPair(OdDbIdMapPair(ids[1], OdDbObjectId::kNull, false, false, false));
  OdDbIdMapPair nullValued(ids[1]);
  nullValued.setValue(ids[2]);
  ASSERT_TRUE(mapping.lookup(nullValued));
  EXPECT_TRUE(nullValued.value().isNull());
  EXPECT_EQ(visitedKeys(mapping), std::vector<OdDbStub*>({ids.stub(0), ids.stub(1)}));
}

TEST(IdMapping, NullKeys)
{
  OdStaticRxObject<OdDbIdMappingImpl> mapping;
  try
  {
    mapping.setPair(OdDbIdMapPair());
    FAIL() << "a null key was taken";
  }
  catch (const OdError& e)
  {
    EXPECT_EQ(e.code(), eNullObjectId);
  }
  OdDbIdMapPair pair;
  EXPECT_FALSE(mapping.lookup(pair));
  EXPECT_FALSE(mapping.remove(OdDbObjectId::kNull));
  EXPECT_EQ(mapping.keyList().length(), 0u);
}

TEST(IdMapping, RemovedEntriesAreSkippedAndComeBackAtTheirFirstPlace)
{
  StubSet ids(4);
  OdStaticRxObject<OdDbIdMappingImpl> mapping;
  for (int i = 0; i < 3; ++i) mapping.setPair(OdDbIdMapPair(ids[i], ids[3], true));

  EXPECT_TRUE(mapping.remove(ids[1]));
  EXPECT_FALSE(mapping.remove(ids[1]));
  EXPECT_FALSE(mapping.remove(ids[3]));
  OdDbIdMapPair pair(ids[1]);
  EXPECT_FALSE(mapping.lookup(pair));
  EXPECT_FALSE(ids.stub(1)->hasFlags(OdDbStub::kHasMappedId));
  EXPECT_TRUE(ids.stub(1)->hasFlags(OdDbStub::kIdMapRegistered));
  EXPECT_EQ(visitedKeys(mapping), std::vector<OdDbStub*>({ids.stub(0), ids.stub(2)}));

  mapping.setPair(OdDbIdMapPair(ids[1], ids[3], false));
  EXPECT_EQ(visitedKeys(mapping), std::vector<OdDbStub*>({ids.stub(0), ids.stub(1), ids.stub(2)}));
  EXPECT_EQ(mapping.keyList().length(), 24u);

  // Removing the first and last entries leaves the middle one alone.
  mapping.remove(ids[0]);
  mapping.remove(ids[2]);
  EXPECT_EQ(visitedKeys(mapping), std::vector<OdDbStub*>({ids.stub(1)}));
  mapping.remove(ids[1]);
  EXPECT_TRUE(mapping.newIterator()->done());
}

TEST(IdMapping, IteratorSteps)
{
  StubSet ids(2);
  OdStaticRxObject<OdDbIdMappingImpl> mapping;

  OdDbIdMappingIterPtr pEmpty = mapping.newIterator();
  EXPECT_TRUE(pEmpty->done());
  try
  {
    pEmpty->next();
    FAIL() << "stepped past the end";
  }
  catch (const OdError& e)
  {
    EXPECT_EQ(e.code(), eOutOfRange);
  }

  mapping.setPair(OdDbIdMapPair(ids[0], ids[1], true, true, true));
  OdDbIdMappingIterPtr pIter = mapping.newIterator();
  ASSERT_FALSE(pIter->done());
  OdDbIdMapPair pair;
  pIter->getPair(pair);
  EXPECT_EQ(pair.key(), ids[0]);
  EXPECT_EQ(pair.value(), ids[1]);
  EXPECT_TRUE(pair.isCloned() && pair.isPrimary() && pair.isOwnerXlated());
  pIter->next();
  EXPECT_TRUE(pIter->done());
  EXPECT_THROW(pIter->next(), OdError);

  pIter->start();
  EXPECT_FALSE(pIter->done());
}

TEST(IdMapping, KeySetDuringAWalkIsVisitedAndNoKeyIsLost)
{
  StubSet ids(3);
  {
    OdStaticRxObject<OdDbIdMappingImpl> mapping;
    mapping.setPair(OdDbIdMapPair(ids[0], OdDbObjectId::kNull, false));
    mapping.setPair(OdDbIdMapPair(ids[1], OdDbObjectId::kNull, false));
    OdDbIdMappingIterPtr pIter = mapping.newIterator();  // on ids[0]
    mapping.setPair(OdDbIdMapPair(ids[2], OdDbObjectId::kNull, false));
    std::vector<OdDbStub*> keys;
    for (; !pIter->done(); pIter->next())
    {
      OdDbIdMapPair pair;
      pIter->getPair(pair);
      keys.push_back(pair.key());
    }
    EXPECT_EQ(keys, std::vector<OdDbStub*>({ids.stub(0), ids.stub(1), ids.stub(2)}));
  }
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ids.stub(i)->flags & kMappingBits, 0u) << i;
}

TEST(IdMapping, DestructionRestoresEveryTouchedStub)
{
  StubSet ids(4);
  // Another kind of extension value must survive the mapping.
  oddbSetStubExtValue(ids.stub(0), OdDbStub::kHasIndexData, 77);
  ids.stub(3)->setFlags(OdDbStub::kErased);
  {
    OdStaticRxObject<OdDbIdMappingImpl> mapping;
    mapping.setPair(OdDbIdMapPair(ids[0], ids[3], true, true, true));
    mapping.setPair(OdDbIdMapPair(ids[1], OdDbObjectId::kNull, false, false, false));
    mapping.setPair(OdDbIdMapPair(ids[2], ids[3], true, false, true));
    mapping.remove(ids[2]);
    OdDbIdMapPair pair(ids[0]);
    ASSERT_TRUE(mapping.lookup(pair));
    EXPECT_EQ(oddbStubExtValue(ids.stub(0), OdDbStub::kHasIndexData), 77u);
  }
  for (int i = 0; i < 3; ++i)
  {
    EXPECT_EQ(ids.stub(i)->flags & kMappingBits, 0u) << i;
    EXPECT_FALSE(ids.stub(i)->hasFlags(OdDbStub::kHasMappedId)) << i;
  }
  EXPECT_EQ(oddbStubExtValue(ids.stub(0), OdDbStub::kHasIndexData), 77u);
  EXPECT_TRUE(ids.stub(3)->hasFlags(OdDbStub::kErased));
}

TEST(IdMapping, Databases)
{
  ScopedClasses classes;
  addObjectCoreClasses(classes);
  OdDbDatabasePtr pSource(new OdDbDatabase, kOdRxObjAttach);
  OdDbDatabasePtr pDest(new OdDbDatabase, kOdRxObjAttach);
  const int sourceCount = pSource->refCount();
  {
    OdStaticRxObject<OdDbIdMappingImpl> mapping;
    EXPECT_EQ(mapping.cloneContext(), 8);
    EXPECT_EQ(mapping.duplicateRecordMode(), 1);
    EXPECT_TRUE(mapping.boundBlockId().isNull());
    mapping.setSourceDatabase(pSource.get());
    EXPECT_EQ(mapping.destinationDatabase(), pSource.get());
    mapping.setDestinationDatabase(pDest.get());
    EXPECT_EQ(mapping.destinationDatabase(), pDest.get());
    EXPECT_EQ(mapping.sourceDatabase(), pSource.get());
    // The mapping keeps its source alive: its destructor still walks the
    // source's stubs.
    EXPECT_EQ(pSource->refCount(), sourceCount + 1);
  }
  EXPECT_EQ(pSource->refCount(), sourceCount);
}

TEST(IdMapping, SourceReleasedBeforeTheMapping)
{
  ScopedClasses classes;
  addObjectCoreClasses(classes);
  OdDbDatabasePtr pSource(new OdDbDatabase, kOdRxObjAttach);
  // A stub of the source: the database's own.
  const OdDbObjectId id = pSource->objectId();
  OdSmartPtr<OdDbIdMappingImpl> pMapping(new OdRxObjectImpl<OdDbIdMappingImpl>(), kOdRxObjAttach);
  pMapping->setSourceDatabase(pSource.get());
  pMapping->setPair(OdDbIdMapPair(id, id, true, false, false));
  pSource.release();
  // Under the address sanitizer a freed stub would be reported here.
  pMapping.release();
}

TEST(IdMapping, CreationThroughTheClasses)
{
  EXPECT_THROW(oddbCreateIdMapping(4), OdError);  // nothing registered yet
  ScopedClasses classes;
  classes.add<OdDbIdMapping>()
      .add<OdDbIdMappingIter>()
      .add<OdDbIdMappingImpl>()
      .add<OdDbIdMappingIterImpl>();

  OdDbIdMappingPtr pMapping = oddbCreateIdMapping(4);
  EXPECT_EQ(pMapping->cloneContext(), 4);
  EXPECT_EQ(pMapping->duplicateRecordMode(), 1);

  OdDbIdMappingPtr pDefault = OdDbIdMapping::createObject();
  EXPECT_EQ(pDefault->getRxClass(), OdDbIdMappingImpl::classDesc());
  EXPECT_EQ(pDefault->cloneContext(), 8);

  StubSet ids(2);
  pDefault->setPair(OdDbIdMapPair(ids[0], ids[1], true));
  OdDbIdMappingIterPtr pIter = pDefault->newIterator();
  EXPECT_EQ(pIter->getRxClass(), OdDbIdMappingIterImpl::classDesc());
  pIter.release();
  pDefault.release();
  EXPECT_EQ(ids.stub(0)->flags & kMappingBits, 0u);
}

// Translation ------------------------------------------------------------------

std::vector<std::string> g_log;

// An object with one reference of each kind and a name for the log.
class LinkObject : public OdDbObject
{
 public:
  ODRX_DECLARE_MEMBERS(LinkObject);

  std::string name = "obj";
  OdDbObjectId softOwned, hardOwned, softPointer, hardPointer;

  OdResult readDwgFields(OdDbDwgFiler* pFiler) override
  {
    const OdResult result = OdDbObject::readDwgFields(pFiler);
    if (result != eOk) return result;
    softOwned = pFiler->readSoftOwnershipId();
    hardOwned = pFiler->readHardOwnershipId();
    softPointer = pFiler->readSoftPointerId();
    hardPointer = pFiler->readHardPointerId();
    return eOk;
  }
  void writeDwgFields(OdDbDwgFiler* pFiler) const override
  {
    OdDbObject::writeDwgFields(pFiler);
    pFiler->writeSoftOwnershipId(softOwned);
    pFiler->writeHardOwnershipId(hardOwned);
    pFiler->writeSoftPointerId(softPointer);
    pFiler->writeHardPointerId(hardPointer);
  }
  // As a persistent reactor.
  void copied(const OdDbObject* pObject, const OdDbObject* pNewObject) override
  {
    g_log.push_back(name + " hears " + nameOf(pObject) + " copied to " + nameOf(pNewObject));
  }

  static std::string nameOf(const OdDbObject* pObject)
  {
    const LinkObject* pLink = dynamic_cast<const LinkObject*>(pObject);
    return pLink ? pLink->name : "?";
  }
};
typedef OdSmartPtr<LinkObject> LinkObjectPtr;

OdRxObjectPtr LinkObject::pseudoConstructor()
{
  return OdRxObjectPtr(new LinkObject, kOdRxObjAttach);
}

ODRX_USER_CONS_DEFINE_MEMBERS(LinkObject, OdDbObject)

class LogReactor : public OdDbObjectReactor
{
 public:
  std::string name;
  OdDbObject* pDetachFrom = nullptr;
  OdDbObjectReactor* pDetach = nullptr;

  void copied(const OdDbObject* pObject, const OdDbObject* pNewObject) override
  {
    g_log.push_back(name + " hears " + LinkObject::nameOf(pObject) + " copied to " +
                    LinkObject::nameOf(pNewObject));
    if (pDetachFrom) pDetachFrom->removeReactor(pDetach);
  }
};

class Xlate : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addObjectCoreClasses(*s_classes)
        .add<OdDbObjectReactor>()
        .add<OdDbFiler>()
        .add<OdDbDwgFiler>()
        .add<OdDbXlateFilerImpl>()
        .add<OdResBuf>()
        .add<LinkObject>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  void SetUp() override
  {
    g_log.clear();
    m_pSource = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    m_pDest = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
  }
  void TearDown() override
  {
    m_pSource.release();
    m_pDest.release();
  }

  static OdDbObjectId add(OdDbDatabase* pDb, const std::string& name)
  {
    LinkObjectPtr pObject(new LinkObject, kOdRxObjAttach);
    pObject->name = name;
    return pDb->addObject(pObject);
  }
  static LinkObjectPtr open(const OdDbObjectId& id, int mode = kOpenForRead)
  {
    return LinkObjectPtr(id.openObject(mode));
  }
  // A copy of the source's references, flagged for translation as a clone is.
  static OdDbObjectId cloneOf(const OdDbObjectId& sourceId, OdDbDatabase* pDb,
                              const std::string& name)
  {
    const OdDbObjectId copyId = add(pDb, name);
    LinkObjectPtr pSource = open(sourceId);
    LinkObjectPtr pCopy = open(copyId, kOpenForWrite);
    pCopy->softOwned = pSource->softOwned;
    pCopy->hardOwned = pSource->hardOwned;
    pCopy->softPointer = pSource->softPointer;
    pCopy->hardPointer = pSource->hardPointer;
    OdDbObjectImpl::getImpl(pCopy.get())->setFlag(OdDbObjectImpl::kCloneInProgress);
    return copyId;
  }
  static void link(const OdDbObjectId& id, const OdDbObjectId& softOwned,
                   const OdDbObjectId& hardOwned, const OdDbObjectId& softPointer,
                   const OdDbObjectId& hardPointer)
  {
    LinkObjectPtr pObject = open(id, kOpenForWrite);
    pObject->softOwned = softOwned;
    pObject->hardOwned = hardOwned;
    pObject->softPointer = softPointer;
    pObject->hardPointer = hardPointer;
  }

  OdDbDatabasePtr m_pSource, m_pDest;
  static ScopedClasses* s_classes;
};
ScopedClasses* Xlate::s_classes = nullptr;

// Same database: cloned targets become their copies, targets without entry
// stay, and an entry with a null value makes the reference null.
TEST_F(Xlate, InsideOneDatabase)
{
  const OdDbObjectId source = add(m_pSource, "S"), owned = add(m_pSource, "O"),
                     layer = add(m_pSource, "L"), dropped = add(m_pSource, "D");
  link(source, owned, dropped, layer, source);
  link(owned, OdDbObjectId::kNull, OdDbObjectId::kNull, source, layer);
  const OdDbObjectId copy = cloneOf(source, m_pSource, "S'");
  const OdDbObjectId ownedCopy = cloneOf(owned, m_pSource, "O'");

  OdStaticRxObject<OdDbIdMappingImpl> mapping;
  mapping.setSourceDatabase(m_pSource);
  mapping.setPair(OdDbIdMapPair(source, copy, true, true, false));
  mapping.setPair(OdDbIdMapPair(owned, ownedCopy, true, false, true));
  mapping.setPair(OdDbIdMapPair(dropped, OdDbObjectId::kNull, false, false, true));

  OdStaticRxObject<OdDbXlateFilerImpl> filer;
  EXPECT_EQ(filer.filerType(), OdDbFiler::kIdXlateFiler);
  EXPECT_FALSE(filer.usesReferences());
  filer.translateClones(&mapping);

  LinkObjectPtr pCopy = open(copy);
  EXPECT_EQ(pCopy->softOwned, ownedCopy);
  EXPECT_TRUE(pCopy->hardOwned.isNull());
  EXPECT_EQ(pCopy->softPointer, layer);
  EXPECT_EQ(pCopy->hardPointer, copy);
  LinkObjectPtr pOwnedCopy = open(ownedCopy);
  EXPECT_EQ(pOwnedCopy->softPointer, copy);
  EXPECT_EQ(pOwnedCopy->hardPointer, layer);
  EXPECT_FALSE(OdDbObjectImpl::getImpl(pCopy.get())->hasFlag(OdDbObjectImpl::kCloneInProgress));
  // The sources keep their references.
  EXPECT_EQ(open(source)->softOwned, owned);
}

// Into another database: references to objects that were not cloned become null.
TEST_F(Xlate, IntoAnotherDatabase)
{
  const OdDbObjectId source = add(m_pSource, "S"), layer = add(m_pSource, "L"),
                     owned = add(m_pSource, "O");
  link(source, owned, OdDbObjectId::kNull, layer, OdDbObjectId::kNull);
  const OdDbObjectId copy = cloneOf(source, m_pDest, "S'");
  const OdDbObjectId ownedCopy = cloneOf(owned, m_pDest, "O'");
  const OdDbObjectId destLayer = add(m_pDest, "L2");
  link(ownedCopy, OdDbObjectId::kNull, OdDbObjectId::kNull, destLayer, OdDbObjectId::kNull);

  OdStaticRxObject<OdDbIdMappingImpl> mapping(7, 2, false, m_pSource, m_pDest);
  mapping.setPair(OdDbIdMapPair(source, copy, true, true, false));
  mapping.setPair(OdDbIdMapPair(owned, ownedCopy, true, false, true));

  OdStaticRxObject<OdDbXlateFilerImpl> filer;
  filer.translateClones(&mapping);
  LinkObjectPtr pCopy = open(copy);
  EXPECT_EQ(pCopy->softOwned, ownedCopy);
  EXPECT_TRUE(pCopy->softPointer.isNull());
  // An id that already lies in the destination stays.
  EXPECT_EQ(open(ownedCopy)->softPointer, destLayer);
  EXPECT_EQ(filer.database(), m_pDest.get());
}

TEST_F(Xlate, FlaggedOnlyAndModifiedFlag)
{
  const OdDbObjectId source = add(m_pSource, "S"), target = add(m_pSource, "T"),
                     targetCopy = add(m_pSource, "T'");
  link(source, OdDbObjectId::kNull, OdDbObjectId::kNull, target, OdDbObjectId::kNull);
  const OdDbObjectId copy = cloneOf(source, m_pSource, "S'");
  OdStaticRxObject<OdDbIdMappingImpl> mapping(8, 1, false, m_pSource);
  mapping.setPair(OdDbIdMapPair(target, targetCopy, true));
  OdStaticRxObject<OdDbXlateFilerImpl> filer(&mapping);

  struct Case
  {
    bool flagged, flaggedOnly, modifiedBefore;
    bool translated;
  };
  const Case cases[] = {{false, true, false, false},
                        {false, false, true, true},
                        {true, true, false, true},
                        {true, true, true, true}};
  for (const Case& c : cases)
  {
    LinkObjectPtr pCopy = open(copy, kOpenForWrite);
    pCopy->softPointer = target;
    OdDbObjectImpl* pImpl = OdDbObjectImpl::getImpl(pCopy.get());
    pImpl->setFlag(OdDbObjectImpl::kCloneInProgress, c.flagged);
    pImpl->setFlag(OdDbObjectImpl::kModified, c.modifiedBefore);
    filer.setFlaggedObjectsOnly(c.flaggedOnly);
    filer.translateObject(pCopy.get());
    EXPECT_EQ(pCopy->softPointer, c.translated ? targetCopy : target) << c.flagged << c.flaggedOnly;
    EXPECT_FALSE(pImpl->hasFlag(OdDbObjectImpl::kCloneInProgress));
    if (c.translated)
    {
      EXPECT_EQ(pImpl->hasFlag(OdDbObjectImpl::kModified), c.modifiedBefore);
    }
  }
}

TEST_F(Xlate, CopiedNotifications)
{
  const OdDbObjectId source = add(m_pSource, "S"), queued = add(m_pSource, "Q"),
                     persistent = add(m_pSource, "P");
  const OdDbObjectId copy = cloneOf(source, m_pSource, "S'");
  OdStaticRxObject<LogReactor> first, second;
  first.name = "first";
  second.name = "second";
  {
    LinkObjectPtr pSource = open(source, kOpenForWrite);
    pSource->addReactor(&first);
    pSource->addReactor(&second);
    pSource->addPersistentReactor(persistent);
    pSource->addPersistentReactor(source);  // never told about itself
    first.pDetachFrom = pSource.get();
    first.pDetach = &second;
  }
  OdStaticRxObject<OdDbIdMappingImpl> mapping(8, 1, false, m_pSource);
  mapping.setPair(OdDbIdMapPair(source, copy, true, true, false));
  // Entries that are not cloned get neither translation nor notification.
  mapping.setPair(OdDbIdMapPair(queued, OdDbObjectId::kNull, false, false, true));

  OdStaticRxObject<OdDbXlateFilerImpl> filer;
  filer.translateClones(&mapping);
  EXPECT_EQ(g_log,
            std::vector<std::string>({"first hears S copied to S'", "P hears S copied to S'"}));
  LinkObjectPtr pSource = open(source, kOpenForWrite);
  EXPECT_FALSE(OdDbObjectImpl::getImpl(pSource.get())->hasFlag(OdDbObjectImpl::kNotifying));
  pSource->removeReactor(&first);
}

TEST_F(Xlate, CopyThatCannotBeOpenedStopsThePass)
{
  const OdDbObjectId source = add(m_pSource, "S");
  const OdDbObjectId copy = cloneOf(source, m_pSource, "S'");
  static_cast<OdDbStub*>(copy)->setFlags(OdDbStub::kErased);  // erased copies are not opened
  OdStaticRxObject<OdDbIdMappingImpl> mapping(8, 1, false, m_pSource);
  mapping.setPair(OdDbIdMapPair(source, copy, true));
  OdStaticRxObject<OdDbXlateFilerImpl> filer;
  EXPECT_THROW(filer.translateClones(&mapping), OdError);
  static_cast<OdDbStub*>(copy)->clearFlags(OdDbStub::kErased);
}
// Handles in extended data follow the mapping by clone context and databases;
// application records are replaced by their copies.
TEST_F(Xlate, ExtendedDataReferences)
{
  using namespace xdata_test;
  FakeSymbolTables tables;
  const OdDbObjectId app = tables.add(m_pSource, L"ALPHA", false);
  const OdDbObjectId appCopy = tables.add(m_pSource, L"ALPHA2", false);
  const OdDbObjectId target = add(m_pSource, "T"), targetCopy = add(m_pSource, "T'"),
                     loose = add(m_pSource, "U");
  const OdDbObjectId source = add(m_pSource, "S");
  auto handleText = [](const OdDbObjectId& id)
  { return std::wstring(id.getHandle().toString().c_str()); };

  struct Case
  {
    OdInt32 context;
    bool otherDestination;
    bool targetTranslated;
    bool looseKept;
  };
  const Case cases[] = {{8, false, false, true}, {1, false, true, true}, {8, true, true, false}};
  for (const Case& c : cases)
  {
    const OdDbObjectId copy = add(m_pSource, "S'");
    {
      LinkObjectPtr pCopy = open(copy, kOpenForWrite);
      OdResBufPtr pXData =
          chain({str(1001, L"ALPHA"), str(1005, handleText(target)), str(1005, handleText(loose))});
      pCopy->setXData(pXData);
      OdDbObjectImpl::getImpl(pCopy.get())->setFlag(OdDbObjectImpl::kCloneInProgress);
    }
    OdStaticRxObject<OdDbIdMappingImpl> mapping(c.context, 1, false, m_pSource,
                                                c.otherDestination ? m_pDest.get() : nullptr);
    mapping.setPair(OdDbIdMapPair(source, copy, true));
    mapping.setPair(OdDbIdMapPair(target, targetCopy, true));
    mapping.setPair(OdDbIdMapPair(app, appCopy, true));
    OdStaticRxObject<OdDbXlateFilerImpl> filer(&mapping);
    LinkObjectPtr pCopy = open(copy, kOpenForWrite);
    filer.translateObject(pCopy.get());

    EXPECT_TRUE(pCopy->xData(L"ALPHA").isNull()) << c.context;
    OdResBufPtr pXData = pCopy->xData(L"ALPHA2");
    ASSERT_FALSE(pXData.isNull()) << c.context;
    OdResBufPtr pFirst = pXData->next();
    OdResBufPtr pSecond = pFirst->next();
    EXPECT_EQ(pFirst->getHandle(), (c.targetTranslated ? targetCopy : target).getHandle())
        << c.context;
    EXPECT_EQ(pSecond->getHandle(), c.looseKept ? loose.getHandle() : OdDbHandle()) << c.context;
  }
}
}  // namespace idmap_test
