// Entity clone hooks: deep and wblock clones keep the common data and the source's modified state, copies, and the hand-over of the entity chain links.
#include <gtest/gtest.h>

#include "../../StreamClassesTestSupport.h"
#include "OdDbBlockTable.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabase.h"
#include "OdDbEntityImpl.h"
#include "OdDbIdMappingImpl.h"
#include "OdDbLine.h"
#include "OdDbObjectImpl.h"
#include "OdStaticRxObject.h"

namespace entity_clone_hooks_test
{
class EntityCloneHooks : public dbservices::DwgModuleFixture
{
 protected:
  void SetUp() override
  {
    DwgModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    m_pDb = m_host.createDatabase(true, 0);
    m_pOther = m_host.createDatabase(true, 0);
  }
  void TearDown() override
  {
    m_pOther.release();
    m_pDb.release();
    DwgModuleFixture::TearDown();
  }
  // A line in model space, open for write, with its common data off the
  // defaults.
  OdDbLinePtr richLine()
  {
    OdDbBlockTableRecordPtr pModel = m_pDb->getModelSpaceId().openObject(kOpenForWrite);
    OdDbLinePtr pLine = OdDbLine::createObject();
    pLine->setStartPoint(OdGePoint3d(1, 2, 3));
    pLine->setEndPoint(OdGePoint3d(4, 5, 6));
    pLine->setColorIndex(5);
    pLine->setLinetypeScale(2.5);
    pLine->setLineWeight(OdDb::kLnWt050);
    pModel->appendEntity(pLine);
    return pLine;
  }
  static void expectSameCommonData(const OdDbLine* pSource, const OdDbLine* pCopy)
  {
    EXPECT_EQ(pSource->startPoint(), pCopy->startPoint());
    EXPECT_EQ(pSource->endPoint(), pCopy->endPoint());
    EXPECT_EQ(5, pCopy->colorIndex());
    EXPECT_EQ(2.5, pCopy->linetypeScale());
    EXPECT_EQ(OdDb::kLnWt050, pCopy->lineWeight());
  }
  OdDbObjectId newBlock(OdDbDatabase* pDb, const wchar_t* name)
  {
    OdDbBlockTablePtr pTable = pDb->getBlockTableId().openObject(kOpenForWrite);
    OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
    pBlock->setName(name);
    return pTable->add(pBlock);
  }

  OdStaticRxObject<dbservices::DrawingHostServices> m_host;
  OdDbDatabasePtr m_pDb, m_pOther;
};

TEST_F(EntityCloneHooks, ClonesKeepCommonDataAndTheModifiedState)
{
  struct Case
  {
    bool wblock;
    bool sourceModified;
  } cases[] = {{false, true}, {false, false}, {true, true}, {true, false}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::to_string(c.wblock) + " " + std::to_string(c.sourceModified));
    OdDbLinePtr pSource = richLine();
    pSource->impl()->setFlag(OdDbObjectImpl::kModified, c.sourceModified);
    OdDbDatabase* pDest = c.wblock ? m_pOther.get() : m_pDb.get();
    const OdDbObjectId ownerId = newBlock(pDest, c.wblock ? L"W" : L"D");
    OdDbObjectPtr pOwner = ownerId.openObject(kOpenForWrite);
    OdStaticRxObject<OdDbIdMappingImpl> mapping(c.wblock ? 1 : 8, 1, false, m_pDb, pDest);
    OdDbObjectPtr pClone =
        c.wblock ? pSource->wblockClone(mapping, pOwner, true) : pSource->deepClone(mapping, pOwner, true);
    ASSERT_FALSE(pClone.isNull());
    OdDbLinePtr pCopy = pClone;
    EXPECT_EQ(pDest, pCopy->database());
    expectSameCommonData(pSource, pCopy);
    EXPECT_TRUE(pCopy->isWriteEnabled());
    EXPECT_EQ(c.sourceModified, pCopy->isModifiedFlag());
    pOwner->downgradeOpen();
    pOwner.release();
    pSource->downgradeOpen();
    pCopy.release();
    pClone.release();
    ownerId.openObject(kOpenForWrite)->erase();
  }
}

TEST_F(EntityCloneHooks, CopyAndHandOver)
{
  OdDbLinePtr pSource = richLine();
  OdDbLinePtr pCopy = OdDbLine::createObject();
  pCopy->copyFrom(pSource);
  expectSameCommonData(pSource, pCopy);

  // The chain links move with the identity.
  OdDbEntityImpl* pImpl = OdDbEntityImpl::getImpl(pSource);
  const OdDbObjectId prevId = m_pDb->getLayerZeroId(), nextId = m_pDb->getModelSpaceId();
  pImpl->setEntityLinks(prevId, nextId);
  OdDbLinePtr pNew = OdDbLine::createObject();
  const OdDbObjectId id = pSource->objectId();
  pSource->transferIdentityTo(pNew, false, false);
  EXPECT_EQ(id, pNew->objectId());
  EXPECT_TRUE(pImpl->hasNoEntityLinks());
  EXPECT_EQ(prevId, OdDbEntityImpl::getImpl(pNew)->prevEntityId());
  EXPECT_EQ(nextId, OdDbEntityImpl::getImpl(pNew)->nextEntityId());

  // Handed on again, they move on.
  OdDbLinePtr pThird = OdDbLine::createObject();
  pNew->transferIdentityTo(pThird, false, false);
  EXPECT_TRUE(OdDbEntityImpl::getImpl(pNew)->hasNoEntityLinks());
  EXPECT_EQ(nextId, OdDbEntityImpl::getImpl(pThird)->nextEntityId());
}
}  // namespace entity_clone_hooks_test
