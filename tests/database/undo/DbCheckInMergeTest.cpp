// Check-in of edited objects: identities follow the sources, references are
// translated, old contents go; and databases holding open long transactions
// can be released.
#include <gtest/gtest.h>

#include "../../runtime/RuntimeTestSupport.h"
#include "DbClassesTestSupport.h"
#include "LongTransactionTestSupport.h"
#include "OdApLongTransactionManager.h"
#include "OdDbBlockTable.h"
#include "OdDbBlockTableIterator.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDatabaseReactor.h"
#include "OdDbDeepCloneFiler.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryIterator.h"
#include "OdDbEntity.h"
#include "OdDbIdMapping.h"
#include "OdDbIdMappingImpl.h"
#include "OdDbIdMappingIter.h"
#include "OdDbLongTransaction.h"
#include "OdDbObjectIterator.h"
#include "OdDbRegAppTableRecord.h"
#include "OdDbSymbolTableIterator.h"
#include "OdDbProxyObject.h"
#include "OdDbXrecord.h"
#include "OdResBuf.h"
#include "OdRxDictionary.h"
#include "OdStaticRxObject.h"
#include "RxDefineMembers.h"
#include "RxObjectImpl.h"
#include "RxSystemRegistry.h"

namespace checkin_merge_test
{
// An entity with a value and one reference to another object.
class Shape : public OdDbEntity
{
 public:
  ODRX_DECLARE_MEMBERS(Shape);
  OdInt32 value = 0;
  OdDbObjectId link;

  OdResult readDwgFields(OdDbDwgFiler* pFiler) override
  {
    const OdResult result = OdDbEntity::readDwgFields(pFiler);
    if (result != eOk) return result;
    value = pFiler->readInt32();
    link = pFiler->readSoftPointerId();
    return eOk;
  }
  void writeDwgFields(OdDbDwgFiler* pFiler) const override
  {
    OdDbEntity::writeDwgFields(pFiler);
    pFiler->writeInt32(value);
    pFiler->writeSoftPointerId(link);
  }
  // What entities do once they exist: a clone joins its block's list.
  void appendToOwner(OdDbIdPair&, OdDbObject* pOwner, OdDbIdMapping&) override
  {
    OdDbBlockTableRecord* pBlock = dynamic_cast<OdDbBlockTableRecord*>(pOwner);
    if (!pBlock) throw OdError(eInvalidOwnerObject);
    pBlock->appendEntity(this);
  }
};
typedef OdSmartPtr<Shape> ShapePtr;
OdRxObjectPtr Shape::pseudoConstructor()
{
  return OdRxObjectPtr(new Shape, kOdRxObjAttach);
}
ODRX_USER_CONS_DEFINE_MEMBERS(Shape, OdDbEntity)

class DeletionWatch : public OdDbDatabaseReactor
{
 public:
  void databaseDeleting(const OdDbDatabase*) override { ++m_deleted; }
  int m_deleted = 0;
};

class CheckInMergeTest : public long_transaction_test::LongTransactionSuite
{
 protected:
  static void SetUpTestSuite()
  {
    setUpLongTransactionSuite([](ScopedClasses& classes) {
      classes
          .add<OdDbSymbolTable>()
          .add<OdDbSymbolTableIterator>()
          .add<OdDbSymbolTableRecord>()
          .add<OdDbBlockTable>()
          .add<OdDbBlockTableIterator>()
          .add<OdDbBlockTableRecord>()
          .add<OdDbRegAppTableRecord>()
          .add<Shape>();
    });
  }

  void SetUp() override
  {
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    OdDbBlockTablePtr pTable = OdDbBlockTable::createObject();
    OdDbDatabaseImpl::getImpl(m_pDb)->m_blockTableId = m_pDb->addObject(pTable);
    m_origin = block(pTable, L"ORIGIN");
    m_destination = block(pTable, L"EDIT");
    m_elsewhere = block(pTable, L"OTHER");
    m_pManager = getLongTransactionManager();
    ASSERT_NE(nullptr, m_pManager);
  }

  static OdDbObjectId block(OdDbBlockTable* pTable, const wchar_t* name)
  {
    OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
    pBlock->setName(OdString(name));
    return pTable->add(pBlock);
  }
  OdDbObjectId shape(const OdDbObjectId& owner, const wchar_t*, OdInt32 value,
                     const OdDbObjectId& link = OdDbObjectId())
  {
    OdDbBlockTableRecordPtr pOwner = owner.openObject(kOpenForWrite);
    ShapePtr pShape = Shape::createObject();
    pShape->value = value;
    pShape->link = link;
    return pOwner->appendEntity(pShape);
  }
  static ShapePtr open(const OdDbObjectId& id, int mode = kOpenForRead)
  {
    return ShapePtr(id.openObject(mode));
  }
  OdDbObjectId cloneOf(const OdDbObjectId& transId, const OdDbObjectId& source)
  {
    OdDbLongTransactionPtr pTrans = transId.openObject();
    OdDbIdMapPair pair(source);
    EXPECT_TRUE(pTrans->activeIdMap()->lookup(pair));
    return pair.value();
  }
  // The live shapes the origin holds, by value.
  std::map<OdInt32, OdDbObjectId> liveShapes()
  {
    std::map<OdInt32, OdDbObjectId> shapes;
    OdDbBlockTableRecordPtr pOrigin = m_origin.openObject();
    for (OdDbObjectIteratorPtr pIter = pOrigin->newEntityIterator(); !pIter->done(); pIter->step())
    {
      const OdDbObjectId id = pIter->objectId();
      if (id.isErased()) continue;
      ShapePtr pShape = open(id);
      if (pShape.get()) shapes[pShape->value] = id;
    }
    return shapes;
  }

  OdDbObjectId m_origin, m_destination, m_elsewhere;
};

TEST_F(CheckInMergeTest, EditedContentTakesTheSourceIdentity)
{
  const OdDbObjectId b = shape(m_origin, L"b", 2);
  const OdDbObjectId a = shape(m_origin, L"a", 1, b);
  // Outside the edit, a reference to the source.
  const OdDbObjectId watcher = shape(m_elsewhere, L"watcher", 100, a);

  OdDbObjectId transId;
  OdArray<OdDbObjectId> ids;
  ids.push_back(a);
  ids.push_back(b);
  ASSERT_EQ(eOk, m_pManager->checkOut(transId, ids, m_destination, m_errors));
  const OdDbObjectId cloneA = cloneOf(transId, a), cloneB = cloneOf(transId, b);
  ASSERT_EQ(cloneB, open(cloneA)->link);

  // Edit one clone, and add an entity that refers to it.
  open(cloneA, kOpenForWrite)->value = 10;
  shape(m_destination, L"added", 5, cloneA);

  ASSERT_EQ(eOk, m_pManager->checkIn(transId, m_errors, false));

  // The source id holds the edited content and refers to the source of b.
  EXPECT_FALSE(a.isErased());
  EXPECT_EQ(10, open(a)->value);
  EXPECT_EQ(b, open(a)->link);
  EXPECT_EQ(2, open(b)->value);
  // References from outside still reach the source id, now edited.
  EXPECT_EQ(a, open(watcher)->link);

  // The old content is gone; the added entity came over and refers to the
  // source, not to a copy.
  const std::map<OdInt32, OdDbObjectId> shapes = liveShapes();
  EXPECT_EQ(0u, shapes.count(1));
  ASSERT_EQ(3u, shapes.size());
  EXPECT_EQ(a, shapes.at(10));
  EXPECT_EQ(b, shapes.at(2));
  EXPECT_EQ(a, open(shapes.at(5))->link);

  // The edit's clones are gone and the transaction is closed.
  EXPECT_TRUE(cloneA.isErased());
  EXPECT_TRUE(transId.isErased());
  EXPECT_TRUE(m_pManager->currentLongTransaction(m_pDb).isNull());
}

TEST_F(CheckInMergeTest, CloneRemovedFromTheWorkSetErasesItsSourceAndKeepsTheOthers)
{
  const OdDbObjectId a = shape(m_origin, L"a", 1);
  const OdDbObjectId b = shape(m_origin, L"b", 2);
  OdDbObjectId transId;
  OdArray<OdDbObjectId> ids;
  ids.push_back(a);
  ids.push_back(b);
  ASSERT_EQ(eOk, m_pManager->checkOut(transId, ids, m_destination, m_errors));
  const OdDbObjectId cloneA = cloneOf(transId, a), cloneB = cloneOf(transId, b);
  open(cloneB, kOpenForWrite)->value = 20;
  open(cloneA, kOpenForWrite)->erase(true);

  ASSERT_EQ(eOk, m_pManager->checkIn(transId, m_errors, false));
  EXPECT_TRUE(a.isErased());
  EXPECT_FALSE(b.isErased());
  EXPECT_EQ(20, open(b)->value);
  const std::map<OdInt32, OdDbObjectId> shapes = liveShapes();
  ASSERT_EQ(1u, shapes.size());
  EXPECT_EQ(b, shapes.at(20));
}

TEST_F(CheckInMergeTest, DatabaseWithAnOpenLongTransactionCanBeReleased)
{
  // A transaction whose mapping names its own database as source (as the
  // undo of a check-out makes it) must not keep that database alive.
  const OdDbObjectId a = shape(m_origin, L"a", 1);
  const OdDbObjectId clone = shape(m_destination, L"a", 1);
  OdDbLongTransactionPtr pTrans = OdDbLongTransaction::createObject();
  m_pDb->addObject(pTrans);
  OdSmartPtr<OdDbIdMappingImpl> pMap(new OdRxObjectImpl<OdDbIdMappingImpl>(), kOdRxObjAttach);
  pMap->setDestinationDatabase(m_pDb);
  pMap->setSourceDatabase(m_pDb);
  pMap->setPair(OdDbIdMapPair(a, clone, true));
  pTrans->setCheckOutState(0, m_origin, m_destination, pMap);
  pTrans.release();

  OdStaticRxObject<DeletionWatch> watch;
  m_pDb->addReactor(&watch);
  // Released while the mapping is still held elsewhere: it must forget the
  // database's stubs before they are freed (the sanitizer checks that).
  m_pDb.release();
  EXPECT_EQ(1, watch.m_deleted);
  EXPECT_EQ(nullptr, pMap->sourceDatabase());
  EXPECT_TRUE(pMap->newIterator()->done());
  pMap.release();
}

TEST_F(CheckInMergeTest, MappingOfAnotherDatabaseStillHoldsIt)
{
  OdDbDatabasePtr pOther(new OdDbDatabase, kOdRxObjAttach);
  OdStaticRxObject<DeletionWatch> watch;
  pOther->addReactor(&watch);
  {
    OdStaticRxObject<OdDbIdMappingImpl> mapping;
    mapping.setSourceDatabase(pOther);
    mapping.setDestinationDatabase(m_pDb);
    pOther.release();
    EXPECT_EQ(0, watch.m_deleted);
    // Once source and destination agree the hold is dropped.
    mapping.setDestinationDatabase(mapping.sourceDatabase());
    EXPECT_EQ(1, watch.m_deleted);
    EXPECT_EQ(nullptr, mapping.sourceDatabase());
  }
}
}  // namespace checkin_merge_test
