// Id buffers: pages, the iterator and its removals, and filing in DWG and DXF.
#include <vector>

#include "FiltersTestSupport.h"
#include "OdDbIdBuffer.h"
#include "OdDbIdBufferIterator.h"
#include "ScriptDwgFiler.h"

namespace
{
class IdBufferTest : public FiltersTest
{
 protected:
  static void SetUpTestSuite() { registerClasses<OdDbIdBuffer, OdDbIdBufferIterator>(); }

  std::vector<OdDbObjectId> newIds(int count)
  {
    std::vector<OdDbObjectId> ids;
    for (int i = 0; i < count; ++i) ids.push_back(add<OdDbXrecord>()->objectId());
    return ids;
  }
  static std::vector<OdDbObjectId> walk(OdDbIdBuffer* pBuffer)
  {
    std::vector<OdDbObjectId> ids;
    for (OdDbIdBufferIteratorPtr pIter = pBuffer->newIterator(); !pIter->done(); pIter->next())
      ids.push_back(pIter->currentId());
    return ids;
  }
  OdDbIdBufferPtr filled(const std::vector<OdDbObjectId>& ids)
  {
    OdDbIdBufferPtr pBuffer = add<OdDbIdBuffer>();
    for (const OdDbObjectId& id : ids) pBuffer->appendId(id);
    return pBuffer;
  }
};

TEST_F(IdBufferTest, PagesKeepAppendOrder)
{
  const std::vector<OdDbObjectId> ids = newIds(129);
  OdDbIdBufferPtr pBuffer = filled(ids);
  EXPECT_EQ(129u, pBuffer->idCount());
  EXPECT_EQ(ids, walk(pBuffer));

  OdDbIdBufferIteratorPtr pIter = pBuffer->newIterator();
  EXPECT_FALSE(pIter->findId(ids[128]));
  EXPECT_EQ(ids[128], pIter->currentId());
  EXPECT_TRUE(pIter->findId(OdDbObjectId()));
  EXPECT_TRUE(pIter->done());
  EXPECT_THROW(pIter->currentId(), OdError_InvalidIndex);

  pBuffer->clear();
  EXPECT_EQ(0u, pBuffer->idCount());
  EXPECT_TRUE(walk(pBuffer).empty());
}

TEST_F(IdBufferTest, RemovingFreesEmptyPages)
{
  // Three pages: 128, 1 and 128 ids after removing all but one id of the middle page.
  const std::vector<OdDbObjectId> ids = newIds(300);
  OdDbIdBufferPtr pBuffer = filled(ids);
  OdDbIdBufferIteratorPtr pIter = pBuffer->newIterator();
  ASSERT_FALSE(pIter->findId(ids[129]));
  for (int i = 129; i < 256; ++i) pIter->removeCurrent();
  // The position names the id that followed, on the next page now.
  EXPECT_EQ(ids[256], pIter->currentId());
  std::vector<OdDbObjectId> expected(ids.begin(), ids.begin() + 129);
  expected.insert(expected.end(), ids.begin() + 256, ids.end());
  EXPECT_EQ(expected, walk(pBuffer));

  // The only id of the middle page: its page goes and iteration passes from
  // the previous page straight to the next.
  ASSERT_FALSE(pIter->findId(ids[128]));
  pIter->removeCurrent();
  EXPECT_EQ(ids[256], pIter->currentId());
  expected.erase(expected.begin() + 128);
  EXPECT_EQ(expected, walk(pBuffer));
  EXPECT_EQ(expected.size(), pBuffer->idCount());

  // The last id of the last page, until nothing is left.
  pIter = pBuffer->newIterator();
  pIter->findId(ids[299]);
  pIter->removeCurrent();
  EXPECT_TRUE(pIter->done());
  while (pBuffer->idCount())
  {
    pIter->start();
    pIter->removeCurrent();
  }
  EXPECT_TRUE(walk(pBuffer).empty());
  pIter->removeCurrent();
}

TEST_F(IdBufferTest, ErasedAndNullIdsInFiles)
{
  const std::vector<OdDbObjectId> ids = newIds(3);
  static_cast<OdDbStub*>(ids[1])->setFlags(OdDbStub::kErased);
  OdDbIdBufferPtr pBuffer = filled({ids[0], ids[1], OdDbObjectId(), ids[2]});

  OdBinaryData copy = writeStream(pBuffer, OdDbFiler::kCopyFiler);
  OdDbIdBufferPtr pCopy = add<OdDbIdBuffer>();
  readStream(pCopy, copy, OdDbFiler::kCopyFiler);
  EXPECT_EQ((std::vector<OdDbObjectId>{ids[0], ids[1], OdDbObjectId(), ids[2]}), walk(pCopy));

  OdBinaryData file = writeFile(pBuffer);
  OdDbIdBufferPtr pLoaded = filled({ids[2]});
  readFile(pLoaded, file);
  EXPECT_EQ((std::vector<OdDbObjectId>{ids[0], ids[2]}), walk(pLoaded));

  const std::string dxf = writeDxf(pBuffer);
  EXPECT_TRUE(contains(dxf, "100\r\nAcDbIdBuffer\r\n330\r\n" + handleOf(ids[0]) +
                                "\r\n330\r\n0\r\n330\r\n0\r\n330\r\n" + handleOf(ids[2]) + "\r\n"))
      << dxf;
  OdDbIdBufferPtr pRead = add<OdDbIdBuffer>();
  EXPECT_EQ(eOk, readDxf(pRead, dxf));
  EXPECT_EQ(4u, pRead->idCount());
  OdDbIdBufferPtr pBare = add<OdDbIdBuffer>();
  EXPECT_EQ(eOk, readDxf(pBare, "  0\nIDBUFFER\n330\n" + handleOf(ids[0]) + "\n  0\nEOF\n"));
  EXPECT_EQ(0u, pBare->idCount());
}

TEST_F(IdBufferTest, DamagedCounts)
{
  // Object part (no reactors), the kept byte, then the count.
  for (double count : {-1.0, 2147483647.0})
  {
    SCOPED_TRACE(count);
    OdDbIdBufferPtr pBuffer = add<OdDbIdBuffer>();
    ScriptDwgFiler filer;
    filer.values = {0, 0, 7, count};
    EXPECT_EQ(eObjectImproperlyRead, errorCode([&] { pBuffer->readDwgFields(&filer); }));
  }
  // Null references from a file are dropped; the count is not compared.
  OdDbIdBufferPtr pBuffer = add<OdDbIdBuffer>();
  ScriptDwgFiler filer;
  filer.kind = OdDbFiler::kFileFiler;
  filer.values = {0, 0, 0, 7, 5, 0, 0, 0, 0, 0};
  EXPECT_EQ(eOk, pBuffer->readDwgFields(&filer));
  EXPECT_EQ(0u, pBuffer->idCount());
}
}  // namespace
