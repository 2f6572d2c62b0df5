// Spatial filters: boundary and transforms, clip queries, keyhole polygons, the round trip of
// inverted clips and filing.
#include "FiltersTestSupport.h"
#include "Ge/OdGeExtents3d.h"
#include "Gi/OdGiClipBoundary.h"
#include "OdDbSpatialFilter.h"
#include "OdDbSpatialFilterImpl.h"
#include "OdDbSpatialIndex.h"
#include "ScriptDwgFiler.h"

namespace
{
class SpatialFilterTest : public FiltersTest
{
 protected:
  static void SetUpTestSuite()
  {
    registerClasses<OdDbIndex, OdDbFilter, OdDbSpatialIndex, OdDbSpatialFilter>();
  }

  static OdGePoint2dArray points(std::initializer_list<OdGePoint2d> list)
  {
    OdGePoint2dArray result;
    for (const OdGePoint2d& p : list) result.append(p);
    return result;
  }
  static OdDbSpatialFilterImpl* impl(const OdDbSpatialFilter* pFilter)
  {
    return OdDbSpatialFilterImpl::getImpl(pFilter);
  }
  static bool same(const OdGePoint2dArray& a, const OdGePoint2dArray& b)
  {
    if (a.length() != b.length()) return false;
    for (unsigned i = 0; i < a.length(); ++i)
      if (!a[i].isEqualTo(b[i])) return false;
    return true;
  }
  // The xrecord of the round trip as its items; empty when there is none.
  static std::vector<int> roundTripCodes(const OdDbObject* pObject)
  {
    std::vector<int> codes;
    OdDbDictionaryPtr pExt = pObject->extensionDictionary().openObject();
    if (pExt.isNull()) return codes;
    OdDbXrecordPtr pXrecord = pExt->getAt(L"ACAD_XREC_ROUNDTRIP").openObject();
    if (pXrecord.isNull()) return codes;
    for (OdResBufPtr pRb = pXrecord->resBufChain(); !pRb.isNull(); pRb = pRb->next())
      codes.push_back(pRb->restype());
    return codes;
  }

  const OdGePoint2dArray m_triangle = points({{1, 1}, {4, 1}, {2, 3}});
};

TEST_F(SpatialFilterTest, NewFilterAndBoundary)
{
  OdDbSpatialFilterPtr pFilter = add<OdDbSpatialFilter>();
  EXPECT_TRUE(pFilter->isEnabled());
  EXPECT_FALSE(pFilter->isInverted());
  EXPECT_FALSE(pFilter->isFrontClipped());
  EXPECT_FALSE(pFilter->isBackClipped());
  EXPECT_EQ(1e300, pFilter->frontClipDistance());
  EXPECT_EQ(1e300, pFilter->backClipDistance());
  EXPECT_TRUE(pFilter->inverseBlockTransform() == OdGeMatrix3d());
  OdGeExtents3d box;
  EXPECT_EQ(eNotInitializedYet, errorCode([&] { pFilter->worldExtents(box); }));

  pFilter->setBoundary(m_triangle, OdGeVector3d(0, 0, 1), 5.0, 1e300, -2.0, false);
  EXPECT_FALSE(pFilter->isFrontClipped());
  EXPECT_TRUE(pFilter->isBackClipped());
  EXPECT_FALSE(pFilter->isEnabled());
  EXPECT_TRUE(pFilter->origin().isEqualTo(OdGePoint3d(0, 0, 5)));
  EXPECT_TRUE(pFilter->normal().isEqualTo(OdGeVector3d(0, 0, 1)));
  OdGePoint2dArray got;
  OdGeVector3d normal;
  double elevation = 0, front = 0, back = 0;
  bool enabled = true;
  pFilter->getBoundary(got, normal, elevation, front, back, enabled);
  EXPECT_DOUBLE_EQ(5.0, elevation);
  EXPECT_EQ(-2.0, back);
  EXPECT_TRUE(same(m_triangle, got));

  // World extents: the boundary box raised by the elevation, unlimited front
  // as 1e10.
  pFilter->worldExtents(box);
  EXPECT_NEAR(1.0, box.minPoint().x, 1e-9);
  EXPECT_NEAR(3.0, box.maxPoint().y, 1e-9);
  EXPECT_NEAR(3.0, box.minPoint().z, 1e-9);
  EXPECT_GT(box.maxPoint().z, 1e9);

  EXPECT_TRUE(
      pFilter->intersectsExtents(OdGeExtents3d(OdGePoint3d(2, 1.5, 0), OdGePoint3d(3, 2, 1))));
  EXPECT_FALSE(
      pFilter->intersectsExtents(OdGeExtents3d(OdGePoint3d(20, 20, 0), OdGePoint3d(30, 30, 1))));
}

TEST_F(SpatialFilterTest, ClipBoundaryRecord)
{
  OdDbSpatialFilterPtr pFilter = add<OdDbSpatialFilter>();
  OdGeMatrix3d singular;
  singular[0][0] = singular[1][1] = singular[2][2] = 0.0;
  pFilter->setBoundary(m_triangle, OdGeVector3d(0, 0, 1), 0.0, 3.0, 1e300, true);
  pFilter->setTransforms(singular, pFilter->clipSpaceToWorld().inverse());
  OdGiClipBoundary record;
  bool enabled = false;
  pFilter->getClipBoundary(record, enabled, false);
  EXPECT_TRUE(enabled);
  EXPECT_TRUE(record.m_xInverseBlockRefXForm == OdGeMatrix3d());
  EXPECT_TRUE(record.m_bClippingFront);
  EXPECT_EQ(3.0, record.m_dFrontClipZ);
  EXPECT_TRUE(same(m_triangle, record.m_Points));
  EXPECT_EQ(m_pDb->getXCLIPFRAME() != 0, record.m_bDrawBoundary);
  pFilter->getClipBoundary(record, enabled, true);
  EXPECT_EQ(m_pDb->getXCLIPFRAME() == 1, record.m_bDrawBoundary);

  // Taking a record back clears the inverted flag and keeps the frame flag out.
  pFilter->setInverted(true);
  record.m_bDrawBoundary = true;
  pFilter->setFromClipBoundary(record, false);
  EXPECT_FALSE(pFilter->isInverted());
  EXPECT_FALSE(pFilter->isEnabled());
}

TEST_F(SpatialFilterTest, KeyholePolygon)
{
  const double box[4] = {0, 0, 10, 10};
  // The vertex nearest to the box is (2, 5), nearest to the left edge; the
  // bridge leaves it along y = 5 and comes back just above.
  const OdGePoint2dArray diamond = points({{2, 5}, {4, 8}, {6, 5}, {4, 2}});
  OdGePoint2dArray keyhole;
  ASSERT_TRUE(oddbBuildKeyholePolygon(diamond, box, keyhole));
  ASSERT_EQ(diamond.length() + 7, keyhole.length());
  EXPECT_TRUE(keyhole[0].isEqualTo(OdGePoint2d(2, 5)));
  EXPECT_TRUE(keyhole[1].isEqualTo(OdGePoint2d(0, 5)));
  EXPECT_TRUE(keyhole[2].isEqualTo(OdGePoint2d(0, 0)));
  EXPECT_TRUE(keyhole[5].isEqualTo(OdGePoint2d(0, 10)));
  EXPECT_NEAR(5.00004, keyhole[6].y, 1e-12);
  EXPECT_TRUE(keyhole[8].isEqualTo(OdGePoint2d(4, 8)));

  // Two points span a rectangle. Its bridge crosses the segment that closes
  // the ring into the first corner; every corner stays in the keyhole.
  OdGePoint2dArray rectangle;
  ASSERT_TRUE(oddbBuildKeyholePolygon(points({{1, 1}, {3, 2}}), box, rectangle));
  EXPECT_EQ(11u, rectangle.length());
  for (const OdGePoint2d& corner :
       {OdGePoint2d(1, 2), OdGePoint2d(3, 2), OdGePoint2d(3, 1), OdGePoint2d(1, 1)})
  {
    bool bFound = false;
    for (const OdGePoint2d& p : rectangle) bFound = bFound || p.isEqualTo(corner);
    EXPECT_TRUE(bFound) << corner.x << " " << corner.y;
  }

  // Nothing to build, or a box that touches the boundary: no polygon.
  OdGePoint2dArray none;
  EXPECT_FALSE(oddbBuildKeyholePolygon(OdGePoint2dArray(), box, none));
  const double tight[4] = {2, 2, 6, 8};
  EXPECT_FALSE(oddbBuildKeyholePolygon(diamond, tight, none));
  EXPECT_TRUE(none.isEmpty());
}

TEST_F(SpatialFilterTest, RoundTripXrecord)
{
  OdDbSpatialFilterPtr pFilter = add<OdDbSpatialFilter>();
  const OdGePoint2dArray square = points({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  EXPECT_FALSE(oddbWriteInvertedClipRoundTrip(pFilter, 0, 31, points({{0, 0}}), square));
  EXPECT_FALSE(
      oddbWriteInvertedClipRoundTrip(pFilter, 0, 31, m_triangle, points({{0, 0}, {1, 1}})));
  EXPECT_TRUE(pFilter->extensionDictionary().isNull());

  ASSERT_TRUE(oddbWriteInvertedClipRoundTrip(pFilter, 0, 31, m_triangle, square));
  EXPECT_EQ((std::vector<int>{102, 10, 10, 10, 102, 10, 10, 10, 10}), roundTripCodes(pFilter));
  OdGePoint2dArray restored;
  EXPECT_TRUE(oddbReadInvertedClipRoundTrip(pFilter, 0, 31, square, 1, restored));
  EXPECT_TRUE(same(m_triangle, restored));
  // The xrecord is used up, and the extension dictionary left empty goes.
  EXPECT_TRUE(roundTripCodes(pFilter).empty());
  EXPECT_TRUE(pFilter->extensionDictionary().isNull() || pFilter->extensionDictionary().isErased());

  // Mode 0 restores the second list; a compare list that differs fails and
  // the xrecord is erased all the same.
  ASSERT_TRUE(oddbWriteInvertedClipRoundTrip(pFilter, 0, 31, m_triangle, square));
  restored.clear();
  EXPECT_TRUE(oddbReadInvertedClipRoundTrip(pFilter, 0, 31, m_triangle, 0, restored));
  EXPECT_TRUE(same(square, restored));
  ASSERT_TRUE(oddbWriteInvertedClipRoundTrip(pFilter, 0, 31, m_triangle, square));
  restored.clear();
  EXPECT_FALSE(oddbReadInvertedClipRoundTrip(pFilter, 0, 31, m_triangle, 1, restored));
  EXPECT_TRUE(roundTripCodes(pFilter).empty());
  EXPECT_FALSE(oddbReadInvertedClipRoundTrip(pFilter, 0, 31, m_triangle, 1, restored));
}

TEST_F(SpatialFilterTest, InvertedClipThroughSaveAndLoad)
{
  OdDbSpatialFilterPtr pFilter = add<OdDbSpatialFilter>();
  pFilter->setBoundary(m_triangle, OdGeVector3d(0, 0, 1), 0.0, 1e300, 1e300, true);
  pFilter->setInverted(true);
  // Without a block reference around the filter the box is the boundary's
  // own, so no keyhole can be built and the boundary stands for it.
  OdDbSpatialFilterImpl* pImpl = impl(pFilter);
  EXPECT_EQ(eOk, pImpl->downgradeForSave(pFilter, 0, 31));
  EXPECT_EQ((std::vector<int>{102, 10, 10, 10, 102, 10, 10, 10}), roundTripCodes(pFilter));

  // Loading: the real boundary comes back, inverted; equal lists leave no keyhole.
  pImpl->m_inverted = false;
  pImpl->m_keyhole.clear();
  EXPECT_EQ(eOk, pImpl->upgradeAfterLoad(pFilter, 0, 31));
  EXPECT_TRUE(pFilter->isInverted());
  EXPECT_TRUE(same(m_triangle, pFilter->boundaryPoints()));
  EXPECT_TRUE(pImpl->m_keyhole.isEmpty());

  // A saved keyhole (the boundary as loaded) stays as the keyhole cache.
  const OdGePoint2dArray keyhole = points({{-1, -1}, {9, -1}, {9, 9}, {-1, 9}});
  pImpl->m_Points = keyhole;
  pImpl->m_inverted = false;
  ASSERT_TRUE(oddbWriteInvertedClipRoundTrip(pFilter, 0, 31, m_triangle, keyhole));
  pImpl->upgradeAfterLoad(pFilter, 0, 31);
  EXPECT_TRUE(same(m_triangle, pFilter->boundaryPoints()));
  EXPECT_TRUE(same(keyhole, pImpl->m_keyhole));

  // Files before AC1012 and filters that are not inverted get no xrecord.
  pFilter->setInverted(false);
  pImpl->downgradeForSave(pFilter, 0, 31);
  pFilter->setInverted(true);
  pImpl->downgradeForSave(pFilter, 0, 16);
  EXPECT_TRUE(roundTripCodes(pFilter).empty());
}

TEST_F(SpatialFilterTest, DwgFilingKeepsInversionInMemoryOnly)
{
  OdDbSpatialFilterPtr pFilter = add<OdDbSpatialFilter>();
  pFilter->setBoundary(points({{0, 0}, {5, 4}}), OdGeVector3d(0, 1, 0), 2.0, 7.0, 1e300, true);
  pFilter->setInverted(true);
  for (bool bFile : {true, false})
  {
    SCOPED_TRACE(bFile);
    OdBinaryData data = bFile ? writeFile(pFilter) : writeStream(pFilter, OdDbFiler::kUndoFiler);
    OdDbSpatialFilterPtr pCopy = add<OdDbSpatialFilter>();
    if (bFile)
      readFile(pCopy, data);
    else
      readStream(pCopy, data, OdDbFiler::kUndoFiler);
    EXPECT_EQ(!bFile, pCopy->isInverted());
    EXPECT_TRUE(same(pFilter->boundaryPoints(), pCopy->boundaryPoints()));
    EXPECT_TRUE(pCopy->isFrontClipped());
    EXPECT_EQ(7.0, pCopy->frontClipDistance());
    EXPECT_FALSE(pCopy->isBackClipped());
    EXPECT_EQ(1e300, pCopy->backClipDistance());
    OdGeMatrix3d inverseBlock, clipSpace, expected;
    pCopy->getTransforms(inverseBlock, clipSpace);
    pFilter->getTransforms(inverseBlock, expected);
    EXPECT_TRUE(clipSpace == expected);
    EXPECT_TRUE(pCopy->normal().isEqualTo(OdGeVector3d(0, 1, 0)));
  }
}

TEST_F(SpatialFilterTest, DxfFiling)
{
  OdDbSpatialFilterPtr pFilter = add<OdDbSpatialFilter>();
  pFilter->setBoundary(m_triangle, OdGeVector3d(0, 0, 1), 0.0, 1e300, -1.5, true);
  const std::string dxf = writeDxf(pFilter);
  EXPECT_TRUE(
      contains(dxf, "100\r\nAcDbFilter\r\n100\r\nAcDbSpatialFilter\r\n 70\r\n     3\r\n 10\r\n"))
      << dxf;
  EXPECT_TRUE(contains(dxf, " 72\r\n     0\r\n 73\r\n     1\r\n 41\r\n-1.5\r\n 40\r\n1.0\r\n"))
      << dxf;
  EXPECT_FALSE(contains(dxf, "290\r\n"));

  OdDbSpatialFilterPtr pCopy = add<OdDbSpatialFilter>();
  EXPECT_EQ(eOk, readDxf(pCopy, dxf));
  EXPECT_TRUE(same(m_triangle, pCopy->boundaryPoints()));
  EXPECT_TRUE(pCopy->isBackClipped());
  EXPECT_EQ(-1.5, pCopy->backClipDistance());

  // Without a front distance the first 40 after 73 starts the matrices.
  OdDbSpatialFilterPtr pRead = add<OdDbSpatialFilter>();
  std::string text =
      "  0\nSPATIAL_FILTER\n100\nAcDbFilter\n100\nAcDbSpatialFilter\n 70\n2\n 10\n0\n 20\n0\n "
      "10\n1\n"
      " 20\n1\n 72\n0\n 73\n0\n";
  for (int i = 0; i < 24; ++i) text += " 40\n" + std::to_string(i + 1) + "\n";
  text += "290\n1\n170\n1\n 12\n5\n 22\n6\n  0\nEOF\n";
  EXPECT_EQ(eOk, readDxf(pRead, text));
  OdGeMatrix3d inverseBlock, clipSpace;
  pRead->getTransforms(inverseBlock, clipSpace);
  EXPECT_EQ(1.0, inverseBlock[0][0]);
  EXPECT_EQ(12.0, inverseBlock[2][3]);
  EXPECT_EQ(13.0, clipSpace[0][0]);
  EXPECT_EQ(24.0, clipSpace[2][3]);
  EXPECT_TRUE(pRead->isInverted());
  EXPECT_TRUE(impl(pRead)->m_keyhole[0].isEqualTo(OdGePoint2d(5, 6)));

  // More points than the count are refused; matrices cut short stop early.
  OdDbSpatialFilterPtr pBad = add<OdDbSpatialFilter>();
  EXPECT_THROW(
      readDxf(
          pBad,
          "  0\nSPATIAL_FILTER\n100\nAcDbFilter\n100\nAcDbSpatialFilter\n 70\n1\n 10\n0\n 20\n0\n"
          " 10\n1\n 20\n1\n  0\nEOF\n"),
      OdError_InvalidIndex);
  OdDbSpatialFilterPtr pShort = add<OdDbSpatialFilter>();
  EXPECT_EQ(
      eOk,
      readDxf(
          pShort,
          "  0\nSPATIAL_FILTER\n100\nAcDbFilter\n100\nAcDbSpatialFilter\n 73\n0\n 40\n9\n 40\n8\n"
          " 71\n0\n  0\nEOF\n"));
  EXPECT_FALSE(pShort->isEnabled());
  EXPECT_EQ(8.0, pShort->inverseBlockTransform()[0][1]);
}
TEST_F(SpatialFilterTest, DamagedPointCounts)
{
  // Object part (no reactors), then the 16-bit count, read unsigned: a
  // negative value asks for 65535 points, which the data do not hold.
  for (double count : {-1.0, 3.0})
  {
    OdDbSpatialFilterPtr pFilter = add<OdDbSpatialFilter>();
    ScriptDwgFiler filer;
    filer.values = {0, 0, count, 1, 2};
    EXPECT_EQ(eObjectImproperlyRead, errorCode([&] { pFilter->readDwgFields(&filer); }));
  }
}
}  // namespace
