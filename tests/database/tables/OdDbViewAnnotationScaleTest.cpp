// The annotation scale of view records: storing one from the database's collection and the fallbacks.
#include <gtest/gtest.h>

#include "../objects/AnnotationScaleTestSupport.h"
#include "OdDbAbstractViewTable.h"
#include "OdDbAbstractViewTableRecord.h"
#include "OdDbAnnotationScale.h"
#include "OdDbObjectContextCollection.h"
#include "OdDbObjectContextManager.h"
#include "OdDbViewTable.h"
#include "OdDbViewTableRecord.h"
#include "OdDbXrecord.h"
#include "OdDbXrecordIterator.h"

namespace annotation_scale_test
{
class ViewAnnotationScaleTest : public ScaleDrawingTest
{
 protected:
  static void SetUpTestSuite()
  {
    ScaleDrawingTest::SetUpTestSuite();
    s_viewClasses = new ScopedClasses;
    s_viewClasses->add<OdDbXrecord>()
        .add<OdDbXrecordIterator>()
        .add<OdDbSymbolTable>()
        .add<OdDbSymbolTableIterator>()
        .add<OdDbSymbolTableRecord>()
        .add<OdDbAbstractViewTable>()
        .add<OdDbAbstractViewTableRecord>()
        .add<OdDbViewTable>()
        .add<OdDbViewTableRecord>();
  }
  static void TearDownTestSuite()
  {
    delete s_viewClasses;
    ScaleDrawingTest::TearDownTestSuite();
  }
  void SetUp() override
  {
    ScaleDrawingTest::SetUp();
    OdDbViewTablePtr pTable = OdDbViewTable::createObject();
    m_tableId = OdDbDatabaseImpl::getImpl(m_pDb)->m_viewTableId = m_pDb->addObject(pTable);
    OdDbViewTableRecordPtr pView = OdDbViewTableRecord::createObject();
    pView->setName(L"V");
    m_viewId = pTable->add(pView);
  }
  OdDbViewTableRecordPtr view(int mode = kOpenForWrite) const
  {
    return OdDbViewTableRecordPtr(m_viewId.openObject(mode));
  }
  OdDbObjectContextCollection* scales() const
  {
    return m_pDb->objectContextManager()->contextCollection(OdString(L"ACDB_ANNOTATIONSCALES"));
  }

  static inline ScopedClasses* s_viewClasses = nullptr;
  OdDbObjectId m_tableId, m_viewId;
};

TEST_F(ViewAnnotationScaleTest, StoredScaleAndTheUnitScaleFallback)
{
  // Nothing stored: the unit scale of the scale list.
  OdDbAnnotationScalePtr pScale = view(kOpenForRead)->annotationScale();
  ASSERT_FALSE(pScale.isNull());
  EXPECT_EQ(L"1:1", text(pScale->getName()));
  EXPECT_TRUE(view(kOpenForRead)->extensionDictionary().isNull());

  // Another scale of the collection is stored as the id of its list entry
  // (the list keys its entries by generated names, not by scale name).
  OdDbAnnotationScalePtr pOther;
  for (OdDbObjectContextCollectionIteratorPtr pIter = scales()->newIterator(); !pIter->done(); pIter->next())
    if (pIter->getContext()->getName() != L"1:1")
    {
      pOther = OdDbAnnotationScalePtr(static_cast<OdDbAnnotationScale*>(pIter->getContext().get()));
      break;
    }
  ASSERT_FALSE(pOther.isNull());
  EXPECT_EQ(eOk, view()->setAnnotationScale(pOther));
  EXPECT_EQ(text(pOther->getName()), text(view(kOpenForRead)->annotationScale()->getName()));
  OdDbDictionaryPtr pDict = view(kOpenForRead)->extensionDictionary().openObject();
  OdDbXrecordPtr pXrec = pDict->getAt(L"ADSK_XREC_VTR_ANNOSCALE_DATA").openObject();
  ASSERT_FALSE(pXrec.isNull());
  OdResBufPtr pData = pXrec->resBufChain();
  ASSERT_FALSE(pData.isNull());
  EXPECT_EQ(340, pData->restype());
  EXPECT_TRUE(pData->next().isNull());

  // A scale outside the collection (no identifier) is refused; nothing changes.
  OdDbAnnotationScalePtr pFresh = OdDbAnnotationScale::createObject();
  pFresh->setName(L"1:1");
  EXPECT_EQ(eInvalidInput, view()->setAnnotationScale(pFresh));
  EXPECT_EQ(text(pOther->getName()), text(view(kOpenForRead)->annotationScale()->getName()));
}

TEST_F(ViewAnnotationScaleTest, AViewOutsideADatabaseHasNoScale)
{
  OdDbViewTableRecordPtr pLoose = OdDbViewTableRecord::createObject();
  EXPECT_TRUE(pLoose->annotationScale().isNull());
}
}  // namespace annotation_scale_test
