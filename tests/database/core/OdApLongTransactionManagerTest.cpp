// The long-transaction manager: excluded classes, reactors, the checks of a check-out,
// vetoes, a check-out within one database, appended entities and abort.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../runtime/RuntimeTestSupport.h"
#include "DbClassesTestSupport.h"
#include "LongTransactionTestSupport.h"
#include "OdApLongTransactionManager.h"
#include "OdApLongTransactionReactor.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDatabaseReactor.h"
#include "OdDbDeepCloneFiler.h"
#include "OdDbDictionary.h"
#include "OdDbEntity.h"
#include "OdDbIdMapping.h"
#include "OdDbIdMappingImpl.h"
#include "OdDbIdMappingIter.h"
#include "OdDbLongTransaction.h"
#include "OdDbProxyObject.h"
#include "OdDbXrecord.h"
#include "OdError.h"
#include "OdResBuf.h"
#include "OdRxDictionary.h"
#include "OdStaticRxObject.h"
#include "RxDefineMembers.h"
#include "RxObjectImpl.h"
#include "RxSystemRegistry.h"

namespace ltmanager_test
{
class Part : public OdDbEntity
{
 public:
  ODRX_DECLARE_MEMBERS(Part);
};
OdRxObjectPtr Part::pseudoConstructor()
{
  return OdRxObjectPtr(new Part, kOdRxObjAttach);
}
ODRX_USER_CONS_DEFINE_MEMBERS(Part, OdDbEntity)

// A class the tests exclude, and a class derived from it.
class Blocked : public OdDbEntity
{
 public:
  ODRX_DECLARE_MEMBERS(Blocked);
};
OdRxObjectPtr Blocked::pseudoConstructor()
{
  return OdRxObjectPtr(new Blocked, kOdRxObjAttach);
}
ODRX_USER_CONS_DEFINE_MEMBERS(Blocked, OdDbEntity)

class BlockedSub : public Blocked
{
 public:
  ODRX_DECLARE_MEMBERS(BlockedSub);
};
OdRxObjectPtr BlockedSub::pseudoConstructor()
{
  return OdRxObjectPtr(new BlockedSub, kOdRxObjAttach);
}
ODRX_USER_CONS_DEFINE_MEMBERS(BlockedSub, Blocked)

std::vector<std::string> g_log;

class Reactor : public OdApLongTransactionReactor
{
 public:
  std::string name;
  bool bVeto = false;
  void checkOutStarting(OdDbLongTransaction&, OdArray<OdDbObjectId>&) override
  {
    g_log.push_back(name + ".starting");
    if (bVeto) veto();
  }
  void checkOutFinished(OdDbLongTransaction&) override { g_log.push_back(name + ".finished"); }
  void checkOutAborted(OdDbLongTransaction&) override { g_log.push_back(name + ".aborted"); }
  void checkInStarting(OdDbLongTransaction&) override { g_log.push_back(name + ".checkInStarting"); }
  void checkInFinished(OdDbLongTransaction&) override { g_log.push_back(name + ".checkInFinished"); }
};

class LtManagerTest : public long_transaction_test::LongTransactionSuite
{
 protected:
  static void SetUpTestSuite()
  {
    setUpLongTransactionSuite([](ScopedClasses& classes) {
      classes.add<Part>().add<Blocked>().add<BlockedSub>();
    });
  }

  void SetUp() override
  {
    g_log.clear();
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    // Dictionaries stand in for the blocks: the clones go into the
    // destination under the names the sources have in the origin.
    m_origin = m_pDb->addObject(OdDbDictionary::createObject());
    m_destination = m_pDb->addObject(OdDbDictionary::createObject());
    m_pManager = getLongTransactionManager();
    ASSERT_NE(nullptr, m_pManager);
  }

  OdDbObjectId part(const OdDbObjectId& owner, const wchar_t* name, bool bSpecial = false)
  {
    OdDbDictionaryPtr pOwner = owner.openObject(kOpenForWrite);
    OdDbObjectPtr pPart = bSpecial ? OdDbObjectPtr(BlockedSub::createObject()) : OdDbObjectPtr(Part::createObject());
    return pOwner->setAt(OdString(name), pPart);
  }

  OdDbObjectId m_origin, m_destination;
};

TEST_F(LtManagerTest, ExcludedClassesAndReactorLists)
{
  EXPECT_TRUE(m_pManager->isClassExcluded(OdDbProxyObject::classDesc()));
  EXPECT_EQ(eNullObjectPointer, m_pManager->excludeClass(nullptr));
  EXPECT_EQ(eWrongObjectType, m_pManager->excludeClass(OdDbObject::classDesc()));
  EXPECT_EQ(eWrongObjectType, m_pManager->excludeClass(OdDbEntity::classDesc()));
  EXPECT_EQ(eOk, m_pManager->excludeClass(Blocked::classDesc()));
  EXPECT_EQ(eOk, m_pManager->excludeClass(Blocked::classDesc()));
  EXPECT_TRUE(m_pManager->isClassExcluded(Blocked::classDesc()));
  // Exact match: a subclass is not listed, though a check-out excludes it.
  EXPECT_FALSE(m_pManager->isClassExcluded(BlockedSub::classDesc()));
  EXPECT_TRUE(m_pManager->currentLongTransaction(m_pDb).isNull());
}

TEST_F(LtManagerTest, CheckOutRefusesBadInputBeforeChangingAnything)
{
  OdDbObjectId transId;
  OdArray<OdDbObjectId> ids;
  EXPECT_EQ(eInvalidInput, m_pManager->checkOut(transId, ids, m_destination, m_errors));
  ids.push_back(part(m_origin, L"a"));
  EXPECT_EQ(eInvalidInput, m_pManager->checkOut(transId, ids, OdDbObjectId(), m_errors));
  // A second entry of another owner, a first entry without owner.
  ids.push_back(part(m_destination, L"b"));
  EXPECT_EQ(eInvalidOwnerObject, m_pManager->checkOut(transId, ids, m_destination, m_errors));
  OdDbObjectPtr pLoose = Part::createObject();
  ids[0] = m_pDb->addObject(pLoose);
  pLoose.release();
  EXPECT_EQ(eInvalidOwnerObject, m_pManager->checkOut(transId, ids, m_destination, m_errors));
  // A destination in an external reference's database.
  OdDbDatabaseImpl::getImpl(m_pDb)->m_xrefBlockId = m_origin;
  EXPECT_EQ(eWrongDatabase, m_pManager->checkOut(transId, ids, m_destination, m_errors));
  OdDbDatabaseImpl::getImpl(m_pDb)->m_xrefBlockId = OdDbObjectId();
  EXPECT_TRUE(transId.isNull());
  EXPECT_TRUE(m_pManager->currentLongTransaction(m_pDb).isNull());
}

TEST_F(LtManagerTest, ExcludedEntitiesAreListedInTheErrorMapping)
{
  OdStaticRxObject<OdDbIdMappingImpl> errors;
  OdDbObjectId transId;
  const OdDbObjectId plain = part(m_origin, L"a"), special = part(m_origin, L"b", true);
  OdArray<OdDbObjectId> ids;
  ids.push_back(plain);
  ids.push_back(special);
  // Check-out finds entities of a subclass of an excluded class too.
  EXPECT_EQ(eOk, m_pManager->excludeClass(Blocked::classDesc()));
  EXPECT_EQ(eEntityIsExcludedFromLongTransaction, m_pManager->checkOut(transId, ids, m_destination, errors));
  OdDbIdMapPair pair(special);
  EXPECT_TRUE(errors.lookup(pair));
  EXPECT_TRUE(pair.value().isNull());
  EXPECT_TRUE(transId.isNull());
}
TEST_F(LtManagerTest, VetoLeavesNoTransaction)
{
  OdStaticRxObject<Reactor> first, second;
  first.name = "first";
  second.name = "second";
  second.bVeto = true;
  m_pManager->addReactor(&first);
  m_pManager->addReactor(&second);
  m_pManager->addReactor(&first);
  OdDbObjectId transId;
  OdArray<OdDbObjectId> ids;
  ids.push_back(part(m_origin, L"a"));
  EXPECT_EQ(eVetoed, m_pManager->checkOut(transId, ids, m_destination, m_errors));
  m_pManager->removeReactor(&first);
  m_pManager->removeReactor(&second);
  EXPECT_EQ(std::vector<std::string>({"first.starting", "second.starting", "first.aborted", "second.aborted"}), g_log);
  EXPECT_FALSE(second.isVetoed());
  EXPECT_TRUE(m_pManager->currentLongTransaction(m_pDb).isNull());
  EXPECT_TRUE(transId.isErased());
}

TEST_F(LtManagerTest, NothingToCloneFailsThroughTheErrorPath)
{
  OdStaticRxObject<Reactor> watcher;
  watcher.name = "w";
  m_pManager->addReactor(&watcher);
  OdDbObjectId transId;
  OdArray<OdDbObjectId> ids;
  ids.push_back(OdDbObjectId());
  ids.push_back(part(m_origin, L"a"));
  EXPECT_EQ(eInvalidIndex, m_pManager->checkOut(transId, ids, m_destination, m_errors));
  m_pManager->removeReactor(&watcher);
  EXPECT_EQ(std::vector<std::string>({"w.starting", "w.aborted"}), g_log);
  EXPECT_TRUE(m_pManager->currentLongTransaction(m_pDb).isNull());
}

TEST_F(LtManagerTest, CheckOutClonesAndAbortErasesTheClones)
{
  OdStaticRxObject<Reactor> watcher;
  watcher.name = "w";
  m_pManager->addReactor(&watcher);
  const OdDbObjectId a = part(m_origin, L"a"), b = part(m_origin, L"b");
  OdDbObjectId transId;
  OdArray<OdDbObjectId> ids;
  ids.push_back(a);
  ids.push_back(b);
  ASSERT_EQ(eOk, m_pManager->checkOut(transId, ids, m_destination, m_errors));
  EXPECT_EQ(transId, m_pManager->currentLongTransaction(m_pDb));
  OdDbLongTransactionPtr pTrans = transId.openObject();
  EXPECT_EQ(0, pTrans->type());
  EXPECT_EQ(m_origin, pTrans->originBlock());
  EXPECT_EQ(m_destination, pTrans->destinationBlock());
  ASSERT_NE(nullptr, pTrans->activeIdMap());
  OdDbIdMapPair pair(a);
  ASSERT_TRUE(pTrans->activeIdMap()->lookup(pair));
  const OdDbObjectId cloneA = pair.value();
  EXPECT_FALSE(cloneA.isNull());
  EXPECT_EQ(m_destination, cloneA.openObject()->ownerId());
  EXPECT_TRUE(pTrans->workSetHas(cloneA));
  EXPECT_EQ(a, pTrans->sourceIdOf(cloneA));
  pTrans.release();

  // An entity appended to the destination joins the work set; one appended
  // elsewhere does not.
  const OdDbObjectId added = part(m_destination, L"added");
  const OdDbObjectId elsewhere = part(m_origin, L"elsewhere");
  pTrans = transId.openObject();
  EXPECT_TRUE(pTrans->workSetHas(added));
  EXPECT_FALSE(pTrans->workSetHas(elsewhere, true));
  pTrans.release();

  EXPECT_EQ(eOk, m_pManager->abortCheckOut(transId, false));
  m_pManager->removeReactor(&watcher);
  EXPECT_TRUE(cloneA.isErased());
  EXPECT_TRUE(added.isErased());
  EXPECT_FALSE(a.isErased());
  EXPECT_TRUE(transId.isErased());
  EXPECT_TRUE(m_pManager->currentLongTransaction(m_pDb).isNull());
  EXPECT_EQ(std::vector<std::string>({"w.starting", "w.finished", "w.aborted"}), g_log);
}

TEST_F(LtManagerTest, CheckInAfterErasingEveryCloneErasesTheSources)
{
  const OdDbObjectId a = part(m_origin, L"a");
  OdDbObjectId transId;
  OdArray<OdDbObjectId> ids;
  ids.push_back(a);
  ASSERT_EQ(eOk, m_pManager->checkOut(transId, ids, m_destination, m_errors));
  OdDbLongTransactionPtr pTrans = transId.openObject();
  OdDbIdMapPair pair(a);
  ASSERT_TRUE(pTrans->activeIdMap()->lookup(pair));
  pTrans.release();
  pair.value().openObject(kOpenForWrite)->erase(true);
  EXPECT_EQ(eOk, m_pManager->checkIn(transId, m_errors));
  EXPECT_TRUE(a.isErased());
  EXPECT_TRUE(transId.isErased());
  EXPECT_TRUE(m_pManager->currentLongTransaction(m_pDb).isNull());
  EXPECT_EQ(eInvalidInput, m_pManager->checkIn(OdDbObjectId(), m_errors));
}
}  // namespace ltmanager_test
