// The silhouette cache against a drawing's viewports: ids from indices, renumbering and dropping on save.
#include <gtest/gtest.h>

#include "../../StreamClassesTestSupport.h"
#include "OdDbDatabase.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableIterator.h"
#include "OdDbViewportTableRecord.h"
#include "OdStaticRxObject.h"
#include "wrSilhouetteCache.h"

namespace
{
using dbservices::DwgModuleFixture;
typedef dbservices::DrawingHostServices Services;

class SilhouetteCacheModuleTest : public DwgModuleFixture
{
 protected:
  OdStaticRxObject<Services> m_host;
  OdDbDatabasePtr m_pDb;
  // The viewport records in table order: the drawing's own, then three more.
  OdDbObjectIdArray m_viewports;

  void SetUp() override
  {
    DwgModuleFixture::SetUp();
    m_pDb = m_host.createDatabase(true, 0);
    OdDbSymbolTablePtr pTable = m_pDb->getViewportTableId().openObject(kOpenForWrite);
    for (const wchar_t* name : {L"A", L"B", L"C"})
    {
      OdDbViewportTableRecordPtr pRecord = OdDbViewportTableRecord::createObject();
      pRecord->setName(name);
      pTable->add(pRecord);
    }
    for (OdDbSymbolTableIteratorPtr pIter = pTable->newIterator(); !pIter->done(); pIter->step())
      m_viewports.append(pIter->getRecordId());
  }
  void TearDown() override
  {
    m_pDb.release();
    DwgModuleFixture::TearDown();
  }

  static wrSilhouette at(OdInt64 index)
  {
    wrSilhouette silhouette;
    silhouette.vpIndex = index;
    return silhouette;
  }
  void erase(const OdDbObjectId& id) { id.openObject(kOpenForWrite)->erase(); }
};
}  // namespace

TEST_F(SilhouetteCacheModuleTest, IdsComeFromTheViewportTableOnce)
{
  ASSERT_GE(m_viewports.length(), 4u);
  wrSilhouetteCache cache;
  cache.push_back(at(2));
  cache.push_back(at(0));
  cache.push_back(at(40));
  cache.resolveViewportIds(m_pDb.get());
  EXPECT_FALSE(cache.idsUnresolved);
  EXPECT_EQ(m_viewports[2], cache[0].vpId);
  EXPECT_EQ(m_viewports[0], cache[1].vpId);
  EXPECT_TRUE(cache[2].vpId.isNull());

  // Lookups by id find the first silhouette of the viewport, never one without.
  EXPECT_EQ(&cache[0], cache.findByViewportId(m_viewports[2]));
  EXPECT_EQ(nullptr, cache.findByViewportId(m_viewports[1]));
  EXPECT_EQ(nullptr, cache.findByViewportId(OdDbObjectId()));

  // Resolved once: later index changes do not move the ids.
  cache[0].vpIndex = 1;
  cache.resolveViewportIds(m_pDb.get());
  EXPECT_EQ(m_viewports[2], cache[0].vpId);

  wrSilhouetteCache noDatabase;
  noDatabase.push_back(at(0));
  noDatabase.resolveViewportIds(nullptr);
  EXPECT_TRUE(noDatabase.idsUnresolved);
  EXPECT_TRUE(noDatabase[0].vpId.isNull());
}

TEST_F(SilhouetteCacheModuleTest, ACacheNeverDrawnIntoSavesItsIndicesAsRead)
{
  wrSilhouetteCache cache;
  cache.push_back(at(1));
  cache.push_back(at(17));
  erase(m_viewports[1]);
  cache.prepareForSave(m_pDb.get());
  ASSERT_EQ(2u, cache.length());
  EXPECT_EQ(1, cache[0].vpIndex);
  EXPECT_EQ(17, cache[1].vpIndex);
  EXPECT_TRUE(cache.idsUnresolved);
}

TEST_F(SilhouetteCacheModuleTest, AfterADrawSavingRenumbersAndDropsGoneViewports)
{
  const unsigned count = m_viewports.length();
  wrSilhouetteCache cache;
  cache.push_back(at(count - 1));  // the last record
  cache.push_back(at(1));          // erased below
  cache.push_back(at(count + 5));  // no such viewport
  cache.push_back(at(0));
  cache.resolveViewportIds(m_pDb.get());
  cache.setChanged();
  erase(m_viewports[1]);

  cache.prepareForSave(m_pDb.get());
  ASSERT_EQ(2u, cache.length());
  // The erased record takes no position: the records after it move up one.
  EXPECT_EQ(m_viewports[count - 1], cache[0].vpId);
  EXPECT_EQ(OdInt64(count - 2), cache[0].vpIndex);
  EXPECT_EQ(m_viewports[0], cache[1].vpId);
  EXPECT_EQ(0, cache[1].vpIndex);
}
