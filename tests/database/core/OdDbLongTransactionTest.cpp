// Long transactions: the work set and its checks, the iterator, dependents, erasing at
// check-in and abort, undo filing, and the id mapping held by the transaction.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "../../runtime/RuntimeTestSupport.h"
#include "DbClassesTestSupport.h"
#include "OdCopyFilerBase.h"
#include "OdDbDatabase.h"
#include "OdDbDwgCopyFiler.h"
#include "OdDbEntity.h"
#include "OdDbIdMappingImpl.h"
#include "OdDbLongTransaction.h"
#include "OdDbStub.h"
#include "OdDbXrecord.h"
#include "OdError.h"
#include "OdMemoryStreamImpl.h"
#include "OdResBuf.h"
#include "OdStaticRxObject.h"
#include "RxObjectImpl.h"

namespace longtrans_test
{
OdResult codeOf(const std::function<void()>& fn)
{
  try
  {
    fn();
  }
  catch (const OdError& e)
  {
    return e.code();
  }
  return eOk;
}

class Entity : public OdDbEntity
{
};

typedef OdDbDwgCopyFiler<OdCopyFilerBase<OdDbDwgFiler, OdMemoryStreamImpl<OdMemoryStreamDummyBase> > > CopyFilerBase;
class UndoKindFiler : public CopyFilerBase
{
 public:
  FilerType filerType() const override { return kUndoFiler; }
};

class LongTransTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addDictionaryClasses(*s_classes)
        .add<OdDbEntity>()
        .add<OdResBuf>()
        .add<OdDbXrecord>()
        .add<OdDbLongTransWorkSetIterator>()
        .add<OdDbLongTransaction>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  void SetUp() override
  {
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    // Two stand-ins for the blocks: any resident objects serve as owners.
    m_origin = m_pDb->addObject(OdDbXrecord::createObject());
    m_destination = m_pDb->addObject(OdDbXrecord::createObject());
    m_pTrans = OdDbLongTransaction::createObject();
    m_pDb->addObject(m_pTrans);
    m_pTrans->setCheckOutState(0, m_origin, m_destination, nullptr);
  }
  void TearDown() override
  {
    // A mapping of the transaction's own database holds that database: the
    // transaction lets it go as check-in or abort would.
    if (!m_pTrans->isErased()) m_pTrans->setCheckOutState(0, m_origin, m_destination, nullptr);
    m_pTrans.release();
    m_pDb.release();
  }

  // A closed entity owned by the owner.
  OdDbObjectId entity(const OdDbObjectId& owner, OdDbDatabase* pDb = nullptr)
  {
    OdDbEntityPtr pEntity(new Entity, kOdRxObjAttach);
    const OdDbObjectId id = (pDb ? pDb : m_pDb.get())->addObject(pEntity, owner);
    return id;
  }
  // Activates the work set with an entry that is not a member.
  void activate() { m_pTrans->setWorkSetFlags(m_pDb->addObject(OdDbXrecord::createObject()), 0); }
  OdUInt8 flagsOf(const OdDbObjectId& id)
  {
    OdUInt8 flags = 0xFF;
    EXPECT_TRUE(m_pTrans->workSetFlags(id, flags));
    return flags;
  }
  std::vector<OdDbObjectId> walk(bool incRemoved, bool incSecondary)
  {
    std::vector<OdDbObjectId> ids;
    for (OdDbLongTransWorkSetIteratorPtr pIter = m_pTrans->newWorkSetIterator(incRemoved, incSecondary);
         !pIter->done(); pIter->step())
      ids.push_back(pIter->objectId());
    return ids;
  }

  static ScopedClasses* s_classes;
  OdDbDatabasePtr m_pDb;
  OdDbObjectId m_origin, m_destination;
  OdDbLongTransactionPtr m_pTrans;
};
ScopedClasses* LongTransTest::s_classes = nullptr;

TEST_F(LongTransTest, NewTransactionIsEmpty)
{
  OdDbLongTransactionPtr pTrans = OdDbLongTransaction::createObject();
  EXPECT_EQ(0, pTrans->type());
  EXPECT_TRUE(pTrans->originBlock().isNull());
  EXPECT_TRUE(pTrans->destinationBlock().isNull());
  EXPECT_EQ(nullptr, pTrans->activeIdMap());
  EXPECT_TRUE(pTrans->newWorkSetIterator(true, true)->done());
  EXPECT_TRUE(pTrans->originBlockName().isEmpty());
  EXPECT_EQ(OdString(L"LONG_TRANSACTION"), OdDbLongTransaction::classDesc()->dxfName());
}

TEST_F(LongTransTest, AddToWorkSetChecksInOrder)
{
  const OdDbObjectId member = entity(m_destination);
  // An empty work set is no active transaction, for every id but null.
  EXPECT_EQ(eNullObjectId, m_pTrans->addToWorkSet(OdDbObjectId()));
  EXPECT_EQ(eNoActiveTransactions, m_pTrans->addToWorkSet(member));
  activate();

  OdDbDatabasePtr pOther(new OdDbDatabase, kOdRxObjAttach);
  EXPECT_EQ(eWrongDatabase, m_pTrans->addToWorkSet(entity(OdDbObjectId(), pOther)));
  const OdDbObjectId erased = entity(m_destination);
  erased.openObject(kOpenForWrite)->erase(true);
  // Erased comes first, also for an object that left the database.
  EXPECT_EQ(eObjectWasErased, m_pTrans->addToWorkSet(erased));
  EXPECT_EQ(eObjectToMoveNotAnEntity, m_pTrans->addToWorkSet(m_pDb->addObject(OdDbXrecord::createObject())));
  EXPECT_EQ(eInvalidOwnerObject, m_pTrans->addToWorkSet(entity(m_pTrans->objectId())));
  const OdDbObjectId reference = entity(m_destination);
  m_pTrans->prepareEditedReference(reference);
  EXPECT_EQ(eEntityReferencesItself, m_pTrans->addToWorkSet(reference));
  EXPECT_FALSE(m_pTrans->workSetHas(reference, true));

  EXPECT_EQ(eOk, m_pTrans->addToWorkSet(member));
  EXPECT_EQ(0x09, flagsOf(member));
  const OdDbObjectId inPlace = entity(m_origin);
  EXPECT_EQ(eOk, m_pTrans->addToWorkSet(inPlace));
  EXPECT_EQ(0x0D, flagsOf(inPlace));
  // A new object (open, never closed) is marked.
  OdDbEntityPtr pNew(new Entity, kOdRxObjAttach);
  const OdDbObjectId newId = m_pDb->addObject(pNew, m_destination);
  EXPECT_EQ(eOk, m_pTrans->addToWorkSet(newId));
  EXPECT_EQ(0x49, flagsOf(newId));
}

TEST_F(LongTransTest, RemoveAndAddAgainKeepOneEntry)
{
  activate();
  const OdDbObjectId id = entity(m_destination);
  EXPECT_EQ(eKeyNotFound, m_pTrans->removeFromWorkSet(id));
  ASSERT_EQ(eOk, m_pTrans->addToWorkSet(id));
  EXPECT_TRUE(m_pTrans->workSetHas(id));
  EXPECT_EQ(eOk, m_pTrans->removeFromWorkSet(id));
  EXPECT_FALSE(m_pTrans->workSetHas(id, false));
  EXPECT_TRUE(m_pTrans->workSetHas(id, true));
  EXPECT_EQ(0x0B, flagsOf(id));
  EXPECT_EQ(eOk, m_pTrans->addToWorkSet(id));
  EXPECT_EQ(0x09, flagsOf(id));
  EXPECT_EQ(2u, walk(true, true).size());
}

TEST_F(LongTransTest, IteratorFollowsItsSwitches)
{
  const OdDbObjectId member = entity(m_destination), removed = entity(m_destination),
                     dependent = entity(m_destination);
  m_pTrans->setWorkSetFlags(member, 0x01);
  m_pTrans->setWorkSetFlags(removed, 0x03);
  m_pTrans->setWorkSetFlags(dependent, 0x00);
  // Entries come in id order.
  auto sorted = [](std::vector<OdDbObjectId> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
  };
  EXPECT_EQ(std::vector<OdDbObjectId>({member}), walk(false, false));
  EXPECT_EQ(sorted({member, removed}), walk(true, false));
  EXPECT_EQ(sorted({member, dependent}), walk(false, true));
  EXPECT_EQ(sorted({member, removed, dependent}), walk(true, true));
  int members = 0, removals = 0, steps = 0;
  OdDbLongTransWorkSetIteratorPtr pIter = m_pTrans->newWorkSetIterator(true, true);
  for (; !pIter->done(); pIter->step(), ++steps)
  {
    members += pIter->isCurrentMember() ? 1 : 0;
    removals += pIter->isCurrentRemoved() ? 1 : 0;
    EXPECT_FALSE(pIter->isCurrentErased());
  }
  EXPECT_EQ(3, steps);
  EXPECT_EQ(2, members);
  EXPECT_EQ(1, removals);
  EXPECT_TRUE(pIter->objectId().isNull());
  pIter->step();
  EXPECT_TRUE(pIter->done());
}

TEST_F(LongTransTest, RefreshRemovesUnreferencedDependents)
{
  const OdDbObjectId member = entity(m_destination), dependent = entity(m_destination),
                     inPlace = entity(m_origin);
  m_pTrans->setWorkSetFlags(member, 0x01);
  const OdDbObjectId marked = entity(m_destination);
  m_pTrans->setWorkSetFlags(dependent, 0x00);
  m_pTrans->setWorkSetFlags(marked, 0x10);
  m_pTrans->setWorkSetFlags(inPlace, 0x05);
  EXPECT_EQ(eOk, m_pTrans->refreshDependents());
  EXPECT_EQ(0x01, flagsOf(member));
  EXPECT_EQ(0x02, flagsOf(dependent));
  // A mark of this pass keeps the entry; the mark itself goes.
  EXPECT_EQ(0x00, flagsOf(marked));
  EXPECT_EQ(0x05, flagsOf(inPlace));
}

TEST_F(LongTransTest, EraseWorkSetObjectsAtCheckInAndAbort)
{
  const struct
  {
    OdUInt8 flags;
    bool bErasedAtCheckIn;
    bool bErasedAtAbort;
  } cases[] = {
      {0x01, true, true}, {0x03, false, true}, {0x09, true, false}, {0x49, true, true},
      {0x0B, false, false}, {0x4B, false, false}, {0x05, true, true},
  };
  for (bool bAbort : {false, true})
  {
    OdDbLongTransactionPtr pTrans = OdDbLongTransaction::createObject();
    m_pDb->addObject(pTrans);
    std::vector<OdDbObjectId> ids;
    for (const auto& c : cases)
    {
      ids.push_back(entity(m_destination));
      pTrans->setWorkSetFlags(ids.back(), c.flags);
    }
    pTrans->eraseWorkSetObjects(bAbort);
    for (std::size_t i = 0; i < ids.size(); ++i)
      EXPECT_EQ(bAbort ? cases[i].bErasedAtAbort : cases[i].bErasedAtCheckIn, ids[i].isErased())
          << int(cases[i].flags) << (bAbort ? " abort" : " check-in");
  }
}

TEST_F(LongTransTest, RefEditLayerNamesTakeTheFirstFreeNumber)
{
  std::set<std::wstring> layers = {L"A", L"A-RefEdit0", L"A-RefEdit1"};
  auto exists = [](const OdString& name, void* pContext) {
    return static_cast<std::set<std::wstring>*>(pContext)->count(name.c_str()) != 0;
  };
  EXPECT_EQ(OdString(L"A-RefEdit2"), oddbRefEditLayerName(OdString(L"A"), exists, &layers));
  EXPECT_EQ(OdString(L"0-RefEdit0"), oddbRefEditLayerName(OdString(L"0"), exists, &layers));
}

TEST_F(LongTransTest, SourceIdOfWalksTheMapping)
{
  const OdDbObjectId a = entity(m_origin), b = entity(m_origin), cloneA = entity(m_destination),
                     cloneB = entity(m_destination);
  EXPECT_TRUE(m_pTrans->sourceIdOf(cloneA).isNull());
  OdSmartPtr<OdDbIdMappingImpl> pMap(new OdRxObjectImpl<OdDbIdMappingImpl>(), kOdRxObjAttach);
  pMap->setSourceDatabase(m_pDb);
  pMap->setPair(OdDbIdMapPair(a, cloneA, true));
  pMap->setPair(OdDbIdMapPair(b, cloneB, true));
  m_pTrans->setCheckOutState(0, m_origin, m_destination, pMap);
  EXPECT_EQ(b, m_pTrans->sourceIdOf(cloneB));
  EXPECT_EQ(a, m_pTrans->sourceIdOf(cloneA));
  EXPECT_TRUE(m_pTrans->sourceIdOf(a).isNull());
}

TEST_F(LongTransTest, MappingOfAReleasedSourceDatabaseIsDroppedSafely)
{
  OdDbDatabasePtr pSource(new OdDbDatabase, kOdRxObjAttach);
  const OdDbObjectId sourceBlock = pSource->addObject(OdDbXrecord::createObject());
  const OdDbObjectId source = entity(sourceBlock, pSource);
  OdSmartPtr<OdDbIdMappingImpl> pMap(new OdRxObjectImpl<OdDbIdMappingImpl>(), kOdRxObjAttach);
  pMap->setSourceDatabase(pSource);
  pMap->setDestinationDatabase(m_pDb);
  const OdDbObjectId clone = entity(m_destination);
  pMap->setPair(OdDbIdMapPair(source, clone, true));
  m_pTrans->setCheckOutState(2, sourceBlock, m_destination, pMap);
  pMap.release();
  // The caller lets go of the source first; the transaction's mapping keeps
  // it until the transaction is erased.
  pSource.release();
  EXPECT_EQ(source, m_pTrans->sourceIdOf(clone));
  EXPECT_EQ(eOk, m_pTrans->erase(true));
  EXPECT_EQ(nullptr, m_pTrans->activeIdMap());
}

TEST_F(LongTransTest, UndoFilerCarriesTheTransaction)
{
  const OdDbObjectId a = entity(m_destination), b = entity(m_origin);
  m_pTrans->setWorkSetFlags(a, 0x21);
  m_pTrans->setWorkSetFlags(b, 0x05);
  m_pTrans->setCheckOutState(1, m_origin, m_destination, nullptr);
  OdStaticRxObject<UndoKindFiler> filer;
  filer.setDatabase(m_pDb);
  m_pTrans->writeDwgFields(&filer);
  filer.seek(0, OdDbDwgFiler::kSeekFromStart);
  OdDbLongTransactionPtr pCopy = OdDbLongTransaction::createObject();
  EXPECT_EQ(eOk, pCopy->readDwgFields(&filer));
  EXPECT_EQ(1, pCopy->type());
  EXPECT_EQ(m_origin, pCopy->originBlock());
  EXPECT_EQ(m_destination, pCopy->destinationBlock());
  OdUInt8 flags = 0;
  EXPECT_TRUE(pCopy->workSetFlags(a, flags));
  EXPECT_EQ(0x21, flags);
  EXPECT_TRUE(pCopy->workSetFlags(b, flags));
  EXPECT_EQ(0x05, flags);

  // A negative entry count is a read error.
  OdStaticRxObject<UndoKindFiler> bad;
  bad.setDatabase(m_pDb);
  OdDbLongTransactionPtr pEmpty = OdDbLongTransaction::createObject();
  pEmpty->OdDbObject::writeDwgFields(&bad);
  bad.writeInt32(-4);
  bad.seek(0, OdDbDwgFiler::kSeekFromStart);
  EXPECT_NE(eOk, codeOf([&] { pEmpty->readDwgFields(&bad); }));
  // A huge count ends at the end of the data.
  OdStaticRxObject<UndoKindFiler> huge;
  huge.setDatabase(m_pDb);
  pEmpty->OdDbObject::writeDwgFields(&huge);
  huge.writeInt32(0x7FFFFFFF);
  huge.seek(0, OdDbDwgFiler::kSeekFromStart);
  EXPECT_NE(eOk, codeOf([&] { pEmpty->readDwgFields(&huge); }));
}
}  // namespace longtrans_test
