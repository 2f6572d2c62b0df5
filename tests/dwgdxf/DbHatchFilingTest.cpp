// Hatches in DWG and DXF: loops, edges, pattern lines, gradients and seed points through every version and filer, and hostile records.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include "Ge/OdGeCircArc2d.h"
#include "Ge/OdGeEllipArc2d.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeKnotVector.h"
#include "Ge/OdGeLineSeg2d.h"
#include "Ge/OdGeNurbCurve2d.h"
#include "Ge/OdGeSegmentChain2d.h"
#include "ObjectFilingTestSupport.h"
#include "OdDbAuditInfo.h"
#include "OdDbBinaryDxfFilerImpl.h"
#include "OdFlatMemStream.h"
#include "OdMemoryStream.h"
#include "RxObjectImpl.h"
#include "OdDbHatch.h"
#include "OdDbHatchImpl.h"
#include "OdDbDictionary.h"
#include "OdDbRegAppTable.h"
#include "OdDbRegAppTableRecord.h"
#include "OdDbXrecord.h"
#include "OdError.h"
#include "DbSymbolTableXData.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbXDataSymbolTables.h"

namespace hatch_filing_test
{
using object_filing_test::ObjectFilingTest;

const double kPi = 3.141592653589793;

OdResult errorCode(const std::function<void()>& call)
{
  try
  {
    call();
  }
  catch (const OdError& e)
  {
    return e.code();
  }
  return eOk;
}

class HatchFilingTest : public ObjectFilingTest
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    objects_test::addLinetypeClasses(*s_classes)
        .add<OdDbRegAppTable>()
        .add<OdDbRegAppTableRecord>()
        .add<OdDbXrecord>()
        .add<OdDbEntity>()
        .add<OdDbHatch>();
  }
  static void TearDownTestSuite()
  {
    delete s_classes;
    s_classes = nullptr;
  }
  static ScopedClasses* s_classes;

  // The drawing gets the table of registered applications extended data needs.
  void SetUp() override
  {
    OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(db());
    if (pImpl->m_regAppTableId.isNull()) pImpl->m_regAppTableId = db()->addObject(OdDbRegAppTable::createObject());
    m_pOldTables = odXDataSymbolTables();
    odSetXDataSymbolTables(oddbSymbolTableXDataHook());
  }
  void TearDown() override { odSetXDataSymbolTables(m_pOldTables); }
  OdDbXDataSymbolTables* m_pOldTables = nullptr;

  // A pattern hatch with a polyline loop (bulged, undefined type bits) and an
  // edge loop of a line, an arc, an elliptical arc and a rational spline;
  // closed, as a file writer needs it.
  OdDbObjectId patternHatch()
  {
    OdDbHatchPtr pHatch = added<OdDbHatch>();
    OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(pHatch);
    pImpl->m_dElevation = 2.5;
    pImpl->m_vNormal = OdGeVector3d(0, 0, -1);
    pImpl->m_sPatternName = L"MINE";
    pImpl->m_nPatternType = OdDbHatch::kCustomDefined;
    pImpl->m_nHatchStyle = OdDbHatch::kOuter;
    pImpl->m_dPatternAngle = 0.25;
    pImpl->m_dPatternScale = 3.0;
    pImpl->m_bPatternDouble = true;
    pImpl->m_bAssociative = false;
    pImpl->m_dPixelSize = 0.125;
    OdHatchPatternLine line;
    line.m_dLineAngle = kPi / 4;
    line.m_basePoint.set(1, 2);
    line.m_patternOffset.set(-0.5, 0.5);
    line.m_dashes.append(0.5);
    line.m_dashes.append(-0.25);
    line.m_dashes.append(0.0);
    pImpl->m_patternLines.append(line);
    pImpl->m_patternLines.append(OdHatchPatternLine());

    OdDbHatchImpl::Loop chain;
    chain.m_nType = OdDbHatch::kPolyline | OdDbHatch::kExternal | OdDbHatch::kDerived | 0x40 | 0x8000;
    chain.m_pPolyline = new OdGeSegmentChain2d;
    for (const OdGePoint2d& p : {OdGePoint2d(0, 0), OdGePoint2d(10, 0), OdGePoint2d(10, 10), OdGePoint2d(0, 10)})
      chain.m_pPolyline->vertices().append(p);
    for (double b : {0.0, 0.5, 0.0, -0.25}) chain.m_pPolyline->bulges().append(b);
    chain.m_pPolyline->setClosed(true);
    pImpl->m_loops.append(chain);

    OdDbHatchImpl::Loop edges;
    edges.m_nType = OdDbHatch::kOutermost;
    edges.m_pEdges = new OdDbHatchImpl::EdgeArray;
    edges.m_pEdges->append(new OdGeLineSeg2d(OdGePoint2d(1, 1), OdGePoint2d(5, 1)));
    edges.m_pEdges->append(new OdGeCircArc2d(OdGePoint2d(5, 3), 2.0, -kPi / 2, kPi / 2, OdGeVector2d::kXAxis, false));
    edges.m_pEdges->append(new OdGeEllipArc2d(OdGePoint2d(3, 5), OdGeVector2d(-1, 0), OdGeVector2d(0, -1), 2.0,
                                              1.0, 0.0, kPi));
    OdGePoint2dArray controlPoints;
    for (const OdGePoint2d& p : {OdGePoint2d(1, 5), OdGePoint2d(0, 4), OdGePoint2d(0, 2), OdGePoint2d(1, 1)})
      controlPoints.append(p);
    OdGeDoubleArray knotValues;
    for (double k : {0.0, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 1.0}) knotValues.append(k);
    OdGeDoubleArray weights;
    for (double w : {1.0, 0.5, 2.0, 1.0}) weights.append(w);
    edges.m_pEdges->append(new OdGeNurbCurve2d(3, OdGeKnotVector(knotValues, 1e-9), controlPoints, weights, false));
    pImpl->m_loops.append(edges);

    pImpl->m_seedPoints.append(OdGePoint2d(4, 4));
    pImpl->m_seedPoints.append(OdGePoint2d(-1, 7));
    return pHatch->objectId();
  }

  // A two-colour gradient, closed.
  OdDbObjectId gradientHatch()
  {
    OdDbHatchPtr pHatch = added<OdDbHatch>();
    pHatch->setHatchObjectType(OdDbHatch::kGradientObject);
    OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(pHatch);
    pImpl->m_dPatternAngle = 0.5;
    pImpl->m_dGradientShift = 0.25;
    pImpl->m_dGradientTint = 0.75;
    pImpl->m_bOneColorGradient = false;
    pImpl->m_sGradientName = L"INVCYLINDER";
    OdCmColor red, blue;
    red.setRGB(255, 0, 0);
    blue.setColorIndex(5);
    pImpl->m_gradientColors.append(red);
    pImpl->m_gradientColors.append(blue);
    pImpl->m_gradientValues.append(0.0);
    pImpl->m_gradientValues.append(1.0);
    pImpl->m_seedPoints.append(OdGePoint2d(0.25, 0.25));
    OdDbHatchImpl::Loop chain;
    chain.m_nType = OdDbHatch::kPolyline;
    chain.m_pPolyline = new OdGeSegmentChain2d;
    for (const OdGePoint2d& p : {OdGePoint2d(0, 0), OdGePoint2d(1, 0), OdGePoint2d(0, 1)})
      chain.m_pPolyline->vertices().append(p);
    chain.m_pPolyline->setClosed(true);
    pImpl->m_loops.append(chain);
    return pHatch->objectId();
  }

  static OdDbHatchPtr openForWrite(const OdDbObjectId& id) { return id.openObject(kOpenForWrite); }

  // The hatch part's own DWG fields after the entity part of a new hatch,
  // read back by a copy filer of the version.
  OdResult readRecord(OdDbHatch* pBack, int version, const std::function<void(OdDbDwgFiler*)>& fields)
  {
    OdDbHatchPtr pModel = OdDbHatch::createObject();
    OdBinaryData data;
    {
      OdStaticRxObject<dwg_round_trip::KindStream> out;
      out.version = version;
      out.pDb = db();
      out.openWrite(&data);
      pModel->OdDbEntity::writeDwgFields(&out);
      fields(&out);
      out.truncateToUsed();
    }
    OdStaticRxObject<dwg_round_trip::KindStream> in;
    in.version = version;
    in.pDb = db();
    in.openRead(&data);
    return pBack->readDwgFields(&in);
  }
};
ScopedClasses* HatchFilingTest::s_classes = nullptr;

void expectSameCurve(const OdGeCurve2d* a, const OdGeCurve2d* b)
{
  ASSERT_EQ(a->type(), b->type());
  // Same geometry: the same points along the whole curve.
  OdGeInterval ia, ib;
  a->getInterval(ia);
  b->getInterval(ib);
  for (int i = 0; i <= 8; ++i)
  {
    const double u = ia.lowerBound() + (ia.upperBound() - ia.lowerBound()) * i / 8.0;
    const double v = ib.lowerBound() + (ib.upperBound() - ib.lowerBound()) * i / 8.0;
    EXPECT_TRUE(a->evalPoint(u).isEqualTo(b->evalPoint(v), OdGeTol(1e-9))) << i;
  }
}

void expectSameHatch(const OdDbHatch* a, const OdDbHatch* b, bool gradients, bool fitData)
{
  const OdDbHatchImpl* x = OdDbHatchImpl::getImpl(a);
  const OdDbHatchImpl* y = OdDbHatchImpl::getImpl(b);
  EXPECT_EQ(x->m_dElevation, y->m_dElevation);
  EXPECT_EQ(x->m_vNormal, y->m_vNormal);
  EXPECT_EQ(x->m_sPatternName, y->m_sPatternName);
  EXPECT_EQ(x->m_bSolidFill, y->m_bSolidFill);
  EXPECT_EQ(x->m_bAssociative, y->m_bAssociative);
  EXPECT_EQ(x->m_nHatchStyle, y->m_nHatchStyle);
  EXPECT_EQ(x->m_nPatternType, y->m_nPatternType);
  // A solid fill keeps its angle only as a gradient angle.
  if (!x->m_bSolidFill || gradients)
  {
    EXPECT_NEAR(x->m_dPatternAngle, y->m_dPatternAngle, 1e-12);
  }
  if (!x->m_bSolidFill)
  {
    EXPECT_EQ(x->m_dPatternScale, y->m_dPatternScale);
    EXPECT_EQ(x->m_bPatternDouble, y->m_bPatternDouble);
    ASSERT_EQ(x->m_patternLines.length(), y->m_patternLines.length());
    for (unsigned i = 0; i < x->m_patternLines.length(); ++i)
    {
      EXPECT_NEAR(x->m_patternLines[i].m_dLineAngle, y->m_patternLines[i].m_dLineAngle, 1e-12);
      EXPECT_EQ(x->m_patternLines[i].m_basePoint, y->m_patternLines[i].m_basePoint);
      EXPECT_EQ(x->m_patternLines[i].m_patternOffset, y->m_patternLines[i].m_patternOffset);
      EXPECT_EQ(x->m_patternLines[i].m_dashes, y->m_patternLines[i].m_dashes);
    }
  }
  EXPECT_EQ(x->m_dPixelSize, y->m_dPixelSize);
  EXPECT_EQ(x->m_seedPoints, y->m_seedPoints);
  ASSERT_EQ(x->m_loops.length(), y->m_loops.length());
  for (unsigned i = 0; i < x->m_loops.length(); ++i)
  {
    SCOPED_TRACE(i);
    const OdDbHatchImpl::Loop& p = x->m_loops[i];
    const OdDbHatchImpl::Loop& q = y->m_loops[i];
    EXPECT_EQ(p.m_nType, q.m_nType);
    if (p.isPolyline())
    {
      ASSERT_NE(nullptr, q.m_pPolyline);
      EXPECT_EQ(p.m_pPolyline->vertices(), q.m_pPolyline->vertices());
      EXPECT_EQ(p.m_pPolyline->bulges(), q.m_pPolyline->bulges());
      EXPECT_EQ(p.m_pPolyline->isClosed(), q.m_pPolyline->isClosed());
      continue;
    }
    ASSERT_NE(nullptr, q.m_pEdges);
    ASSERT_EQ(p.m_pEdges->length(), q.m_pEdges->length());
    for (unsigned j = 0; j < p.m_pEdges->length(); ++j)
    {
      SCOPED_TRACE(j);
      expectSameCurve((*p.m_pEdges)[j], (*q.m_pEdges)[j]);
      if ((*p.m_pEdges)[j]->type() == OdGe::kNurbCurve2d)
      {
        const auto* s = static_cast<const OdGeNurbCurve2d*>((*p.m_pEdges)[j]);
        const auto* t = static_cast<const OdGeNurbCurve2d*>((*q.m_pEdges)[j]);
        EXPECT_EQ(s->isRational(), t->isRational());
        EXPECT_EQ(fitData ? s->numFitPoints() : 0, t->numFitPoints());
      }
    }
  }
  if (gradients)
  {
    EXPECT_EQ(x->m_bGradient, y->m_bGradient);
    EXPECT_EQ(x->m_dGradientShift, y->m_dGradientShift);
    EXPECT_EQ(x->m_dGradientTint, y->m_dGradientTint);
    EXPECT_EQ(x->m_bOneColorGradient, y->m_bOneColorGradient);
    EXPECT_EQ(x->m_sGradientName, y->m_sGradientName);
    ASSERT_EQ(x->m_gradientColors.length(), y->m_gradientColors.length());
    for (unsigned i = 0; i < x->m_gradientColors.length(); ++i)
      EXPECT_EQ(x->m_gradientColors[i].color(), y->m_gradientColors[i].color());
    EXPECT_EQ(x->m_gradientValues, y->m_gradientValues);
  }
  else
  {
    EXPECT_FALSE(y->m_bGradient);
    EXPECT_TRUE(y->m_gradientColors.isEmpty());
    EXPECT_TRUE(y->m_sGradientName.isEmpty());
  }
}

// Fit points of a spline edge from the fit data of a curve through them.
void addFitData(const OdDbObjectId& id)
{
  OdDbHatchPtr pHatch = id.openObject(kOpenForWrite);
  OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(pHatch);
  auto* pSpline = static_cast<OdGeNurbCurve2d*>((*pImpl->m_loops[1].m_pEdges)[3]);
  OdGePoint2dArray fit;
  fit.append(OdGePoint2d(1, 5));
  fit.append(OdGePoint2d(0, 3));
  fit.append(OdGePoint2d(1, 1));
  int degree = 0;
  bool rational = false, periodic = false;
  OdGeKnotVector knots;
  OdGePoint2dArray controlPoints;
  OdGeDoubleArray weights;
  pSpline->getDefinitionData(degree, rational, periodic, knots, controlPoints, weights);
  pSpline->set(degree, knots, controlPoints, weights, periodic, fit, OdGeVector2d(-1, 0), OdGeVector2d(1, 0));
}

TEST_F(HatchFilingTest, DwgRoundTripsEveryVersionAndFiler)
{
  const OdDbObjectId pattern = patternHatch();
  addFitData(pattern);
  for (const OdDbObjectId& id : {pattern, gradientHatch()})
  {
    for (int version : object_filing_test::kFileVersions)
    {
      SCOPED_TRACE(version);
      OdDbHatchPtr pSource = id.openObject();
      OdBinaryData data = writeFile(pSource, version);
      OdDbHatchPtr pBack = added<OdDbHatch>();
      readFile(pBack, data, version);
      expectSameHatch(pSource, pBack, version > 23, version >= 28);
      // Never filed: the multi-polygon's offset.
      EXPECT_TRUE(OdDbHatchImpl::getImpl(pBack)->m_offsetVector.isZeroLength());
    }
    // Filers that only gather ids carry the boundary ids alone (see below).
    for (OdDbFiler::FilerType kind : {OdDbFiler::kCopyFiler, OdDbFiler::kUndoFiler, OdDbFiler::kPageFiler,
                                      OdDbFiler::kDeepCloneFiler, OdDbFiler::kWblockCloneFiler})
    {
      SCOPED_TRACE(int(kind));
      OdDbHatchPtr pSource = id.openObject();
      OdBinaryData data = dwg_round_trip::writeStream(db(), pSource, kind, 33);
      OdDbHatchPtr pBack = added<OdDbHatch>();
      dwg_round_trip::readStream(db(), pBack, data, kind, 33);
      expectSameHatch(pSource, pBack, true, true);
    }
  }
}

TEST_F(HatchFilingTest, ReferenceOnlyFilersCarryTheBoundaryIdsAlone)
{
  const OdDbObjectId source = gradientHatch();
  OdDbObjectId boundary = added<OdDbHatch>()->objectId();
  OdDbHatchImpl::getImpl(openForWrite(source))->m_loops[0].m_sourceIds.append(boundary);
  OdDbHatchPtr pSource = source.openObject();
  OdDbHatchPtr pBack = openForWrite(gradientHatch());
  for (OdDbFiler::FilerType kind : {OdDbFiler::kIdFiler, OdDbFiler::kIdXlateFiler, OdDbFiler::kPurgeFiler})
  {
    SCOPED_TRACE(int(kind));
    OdBinaryData data = dwg_round_trip::writeStream(db(), pSource, kind, 33);
    dwg_round_trip::readStream(db(), pBack, data, kind, 33);
    const OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(pBack);
    // The gradient's own loop keeps its geometry and takes the ids.
    ASSERT_EQ(1u, pImpl->m_loops.length());
    ASSERT_NE(nullptr, pImpl->m_loops[0].m_pPolyline);
    ASSERT_EQ(1u, pImpl->m_loops[0].m_sourceIds.length());
    EXPECT_EQ(boundary, pImpl->m_loops[0].m_sourceIds[0]);
    EXPECT_TRUE(pImpl->m_bGradient);
  }
}

TEST_F(HatchFilingTest, DxfRoundTrips)
{
  const OdDbObjectId pattern = patternHatch();
  addFitData(pattern);
  for (const OdDbObjectId& id : {pattern, gradientHatch()})
    for (int version : {19, 23, 27, 33})
    {
      SCOPED_TRACE(version);
      const std::string dxf = writeDxf(id, version);
      OdDbHatchPtr pSource = id.openObject();
      OdDbHatchPtr pBack = added<OdDbHatch>();
      ASSERT_EQ(eOk, readDxf(pBack, dxf, version)) << dxf;
      expectSameHatch(pSource, pBack, version > 23, version >= 28);
    }
}

TEST_F(HatchFilingTest, BinaryDxfRoundTrips)
{
  const OdDbObjectId pattern = patternHatch();
  addFitData(pattern);
  for (const OdDbObjectId& id : {pattern, gradientHatch()})
    for (int version : {23, 33})
    {
      SCOPED_TRACE(version);
      OdDbHatchPtr pSource = id.openObject();
      OdStaticRxObject<OdDbFilerController> writer;
      writer.attachDatabase(version, db());
      OdStreamBufPtr pOut = OdMemoryStream::createNew();
      writer.setStream(pOut);
      OdSmartPtr<OdDbBinaryDxfFilerImpl> pFiler = OdRxObjectImpl<OdDbBinaryDxfFilerImpl>::createObject();
      pFiler->setController(&writer);
      static_cast<OdDbStub*>(id)->clearFlags(OdDbStub::kSaved);
      pSource->dxfOut(pFiler);
      pFiler->writeString(0, OdString(L"EOF"));
      std::string bytes(std::size_t(pOut->tell()), '\0');
      pOut->seek(0, OdStreamBuf::kSeekFromStart);
      pOut->getBytes(&bytes[0], OdUInt32(bytes.size()));
      OdStaticRxObject<OdDbFilerController> reader;
      reader.attachDatabase(version, db());
      OdStreamBufPtr pIn = OdFlatMemStream::createNew(&bytes[0], bytes.size());
      reader.setStream(pIn);
      OdSmartPtr<OdDbBinaryDxfFilerImpl> pInFiler = OdRxObjectImpl<OdDbBinaryDxfFilerImpl>::createObject();
      pInFiler->setController(&reader);
      EXPECT_EQ(0, pInFiler->nextGroupCode());
      pInFiler->readString();
      OdDbHatchPtr pBack = added<OdDbHatch>();
      ASSERT_EQ(eOk, pBack->dxfIn(pInFiler));
      expectSameHatch(pSource, pBack, version > 23, version >= 28);
    }
}

TEST_F(HatchFilingTest, DxfGroupsOfSolidsAndPatterns)
{
  const OdDbObjectId solidId = gradientHatch();
  OdDbHatchImpl::getImpl(openForWrite(solidId))->m_sPatternName = L"_solid";
  const std::string solid = dxfOf(solidId);
  EXPECT_NE(std::string::npos, solid.find("AcDbHatch\n10\n0.0\n20\n0.0\n30\n0.0\n")) << solid;
  EXPECT_NE(std::string::npos, solid.find("\n2\nSOLID\n70\n1\n71\n1\n91\n1\n92\n2\n")) << solid;
  for (const char* absent : {"\n52\n", "\n41\n", "\n77\n", "\n78\n"}) EXPECT_EQ(std::string::npos, solid.find(absent));
  EXPECT_NE(std::string::npos, solid.find("\n470\nINVCYLINDER\n")) << solid;
  EXPECT_EQ(std::string::npos, dxfOf(solidId, 23).find("\n450\n"));

  const std::string pattern = dxfOf(patternHatch());
  // Angles in degrees; dashes keep their signs.
  EXPECT_NE(std::string::npos, pattern.find("\n52\n14.32394487827058")) << pattern;
  EXPECT_NE(std::string::npos, pattern.find("\n78\n2\n53\n45.0\n43\n1.0\n44\n2.0\n45\n-0.5\n46\n0.5\n79\n3\n49\n0.5\n49\n-0.25\n49\n0.0\n"))
      << pattern;
  EXPECT_NE(std::string::npos, pattern.find("\n47\n0.125\n98\n2\n")) << pattern;
}

TEST_F(HatchFilingTest, DxfEdgeForms)
{
  const OdDbObjectId id = patternHatch();
  // One edge loop: its type, edge count, then the edges.
  const auto edgeLoop = [](const std::string& edges, int count) {
    return "91\n1\n92\n0\n93\n" + std::to_string(count) + "\n" + edges + "97\n0\n75\n0\n76\n1\n";
  };
  struct Case
  {
    const char* what;
    std::string edges;
    int count;
    std::function<void(const OdDbHatchImpl::EdgeArray&)> check;
  };
  const Case cases[] = {
      {"ellipse angles 0 and 90", "72\n3\n10\n0\n20\n0\n11\n2\n21\n0\n40\n0.5\n50\n0\n51\n90\n73\n1\n", 1,
       [](const OdDbHatchImpl::EdgeArray& e) {
         ASSERT_EQ(1u, e.length());
         const auto* p = static_cast<const OdGeEllipArc2d*>(e[0]);
         EXPECT_NEAR(0.0, p->startAng(), 1e-12);
         EXPECT_NEAR(kPi / 2, p->endAng(), 1e-12);
       }},
      {"ellipse angles 45 and 135", "72\n3\n10\n0\n20\n0\n11\n2\n21\n0\n40\n0.5\n50\n45\n51\n135\n73\n1\n", 1,
       [](const OdDbHatchImpl::EdgeArray& e) {
         ASSERT_EQ(1u, e.length());
         const auto* p = static_cast<const OdGeEllipArc2d*>(e[0]);
         EXPECT_NEAR(1.10715, p->startAng(), 1e-5);
         EXPECT_NEAR(2.03444, p->endAng(), 1e-5);
       }},
      {"arc flag 2 is counter-clockwise", "72\n2\n10\n0\n20\n0\n40\n1\n50\n0\n51\n90\n73\n2\n", 1,
       [](const OdDbHatchImpl::EdgeArray& e) {
         ASSERT_EQ(1u, e.length());
         EXPECT_FALSE(static_cast<const OdGeCircArc2d*>(e[0])->isClockWise());
       }},
      {"arc flag 0 is clockwise", "72\n2\n10\n0\n20\n0\n40\n1\n50\n0\n51\n90\n73\n0\n", 1,
       [](const OdDbHatchImpl::EdgeArray& e) {
         ASSERT_EQ(1u, e.length());
         EXPECT_TRUE(static_cast<const OdGeCircArc2d*>(e[0])->isClockWise());
       }},
      {"kind 0 is dropped", "72\n0\n72\n1\n10\n0\n20\n0\n11\n1\n21\n0\n", 2,
       [](const OdDbHatchImpl::EdgeArray& e) { EXPECT_EQ(1u, e.length()); }},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDbHatchPtr p = added<OdDbHatch>();
    ASSERT_EQ(eOk, readDxf(p, dxfCutAfter(id, "AcDbHatch", edgeLoop(c.edges, c.count)), 33));
    const OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(p);
    ASSERT_EQ(1u, pImpl->m_loops.length());
    ASSERT_NE(nullptr, pImpl->m_loops[0].m_pEdges);
    c.check(*pImpl->m_loops[0].m_pEdges);
  }
  // An ellipse of angles 45 and 135 degrees is written back with them.
  OdDbObjectId backId;
  {
    OdDbHatchPtr p = added<OdDbHatch>();
    backId = p->objectId();
    ASSERT_EQ(eOk, readDxf(p, dxfCutAfter(id, "AcDbHatch",
                                          edgeLoop("72\n3\n10\n0\n20\n0\n11\n2\n21\n0\n40\n0.5\n50\n45\n51\n135\n73\n1\n", 1)),
                           33));
  }
  const auto groups = dxf_round_trip::groupsOf(dxfOf(backId));
  EXPECT_NEAR(45.0, std::stod(dxf_round_trip::groupValue(groups, 50)), 1e-9);
  EXPECT_NEAR(135.0, std::stod(dxf_round_trip::groupValue(groups, 51)), 1e-9);
}

TEST_F(HatchFilingTest, ReadRepairs)
{
  const OdDbObjectId id = patternHatch();
  struct Case
  {
    const char* what;
    std::string groups;
    std::function<void(const OdDbHatchImpl*)> check;
  };
  const Case cases[] = {
      {"associative without seeds gets one", "71\n1\n91\n0\n75\n0\n76\n1\n98\n0\n",
       [](const OdDbHatchImpl* p) {
         ASSERT_EQ(1u, p->m_seedPoints.length());
         EXPECT_EQ(OdGePoint2d(0, 0), p->m_seedPoints[0]);
       }},
      {"gradient without solid flag", "70\n0\n91\n0\n75\n0\n76\n0\n98\n0\n450\n1\n",
       [](const OdDbHatchImpl* p) {
         EXPECT_TRUE(p->m_bSolidFill);
         EXPECT_EQ(OdDbHatch::kPreDefined, p->m_nPatternType);
       }},
      {"closed chain repeating its first vertex",
       "91\n1\n92\n2\n72\n0\n73\n1\n93\n4\n10\n0\n20\n0\n10\n1\n20\n0\n10\n1\n20\n1\n10\n0\n20\n0\n97\n0\n",
       [](const OdDbHatchImpl* p) {
         ASSERT_EQ(1u, p->m_loops.length());
         EXPECT_EQ(3u, p->m_loops[0].m_pPolyline->vertices().length());
         EXPECT_TRUE(p->m_loops[0].m_pPolyline->isClosed());
       }},
      {"bulges all near zero are none",
       "91\n1\n92\n2\n72\n1\n73\n1\n93\n3\n10\n0\n20\n0\n42\n1e-12\n10\n1\n20\n0\n42\n0\n10\n1\n20\n1\n42\n0\n97\n0\n",
       [](const OdDbHatchImpl* p) { EXPECT_EQ(3u, p->m_loops[0].m_pPolyline->bulges().length()); }},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDbHatchPtr p = added<OdDbHatch>();
    ASSERT_EQ(eOk, readDxf(p, dxfCutAfter(id, "AcDbHatch", c.groups), 33));
    c.check(OdDbHatchImpl::getImpl(p));
  }
  // Bulges within 1e-10 of zero are written as a chain without bulges.
  OdDbObjectId flatId;
  {
    OdDbHatchPtr pFlat = added<OdDbHatch>();
    flatId = pFlat->objectId();
    ASSERT_EQ(eOk, readDxf(pFlat, dxfCutAfter(id, "AcDbHatch", cases[3].groups), 33));
  }
  OdDbHatchPtr pBack = added<OdDbHatch>();
  ASSERT_EQ(eOk, readDxf(pBack, writeDxf(flatId, 33), 33));
  EXPECT_TRUE(OdDbHatchImpl::getImpl(pBack)->m_loops[0].m_pPolyline->bulges().isEmpty());
}

TEST_F(HatchFilingTest, HostileDxfLoops)
{
  const OdDbObjectId id = patternHatch();
  const std::string line = "72\n1\n10\n0\n20\n0\n11\n1\n21\n0\n";
  const std::string tail = "75\n0\n76\n1\n52\n0\n41\n1\n77\n0\n78\n0\n98\n1\n10\n3\n20\n4\n";
  struct Case
  {
    const char* what;
    std::string loops;
    OdResult result;
    unsigned loopsKept;
    unsigned edgesOfFirst;
  };
  const Case cases[] = {
      {"negative edge count drops the loop", "91\n2\n92\n0\n93\n-5\n" + line + "97\n0\n92\n0\n93\n1\n" + line + "97\n0\n",
       eOk, 1, 1},
      {"negative vertex count drops the loop", "91\n1\n92\n2\n72\n0\n73\n1\n93\n-1\n10\n0\n20\n0\n97\n0\n", eOk, 0, 0},
      {"negative edge kind drops the edge and its values", "91\n1\n92\n0\n93\n2\n72\n-1\n10\n0\n20\n0\n" + line + "97\n0\n",
       eOk, 0, 0},
      {"huge edge count reads the edges there are", "91\n2000000000\n92\n0\n93\n2000000000\n" + line + line, eOk, 0, 0},
      {"huge source id count", "91\n1\n92\n0\n93\n1\n" + line + "97\n2000000000\n", eOk, 1, 1},
      {"edge kind 7", "91\n1\n92\n0\n93\n1\n72\n7\n10\n0\n20\n0\n97\n0\n", eInvalidGroupCode, 0, 0},
      {"spline of degree 0 is dropped",
       "91\n1\n92\n0\n93\n2\n72\n4\n94\n0\n73\n0\n74\n0\n95\n2\n96\n2\n40\n0\n40\n1\n10\n0\n20\n0\n10\n1\n20\n1\n97\n0\n" +
           line + "97\n0\n",
       eOk, 1, 1},
      {"spline with a zero weight is dropped",
       "91\n1\n92\n0\n93\n2\n72\n4\n94\n1\n73\n1\n74\n0\n95\n4\n96\n2\n40\n0\n40\n0\n40\n1\n40\n1\n10\n0\n20\n0\n42\n0\n10\n1\n20\n"
       "1\n42\n1\n97\n0\n" +
           line + "97\n0\n",
       eOk, 1, 1},
      {"spline with an unordered knot is dropped",
       "91\n1\n92\n0\n93\n2\n72\n4\n94\n1\n73\n0\n74\n0\n95\n4\n96\n2\n40\n0\n40\n1\n40\n0\n40\n1\n10\n0\n20\n0\n10\n1\n20\n1\n97\n"
       "0\n" +
           line + "97\n0\n",
       eOk, 1, 1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDbHatchPtr p = added<OdDbHatch>();
    OdResult res = eOk;
    const OdResult thrown = errorCode([&] { res = readDxf(p, dxfCutAfter(id, "AcDbHatch", c.loops + tail), 33); });
    if (thrown != eOk) res = thrown;
    EXPECT_EQ(c.result, res);
    if (res != eOk) continue;
    const OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(p);
    // The hatch is kept with what could be read.
    if (std::string(c.what).find("huge edge count") == std::string::npos)
    {
      ASSERT_EQ(c.loopsKept, pImpl->m_loops.length());
      if (c.loopsKept)
      {
        EXPECT_EQ(c.edgesOfFirst, pImpl->m_loops[0].m_pEdges->length());
      }
      ASSERT_EQ(1u, pImpl->m_seedPoints.length());
      EXPECT_EQ(OdGePoint2d(3, 4), pImpl->m_seedPoints[0]);
      EXPECT_EQ(0.0, pImpl->m_dElevation);
    }
  }
}

TEST_F(HatchFilingTest, HostileDwgRecords)
{
  // The hatch part of a record up to its loop count, for version 23.
  const auto head = [](OdDbDwgFiler* f, OdInt32 loops) {
    f->writeDouble(0.0);
    f->writeVector3d(OdGeVector3d::kZAxis);
    f->writeString(OdString(L"X"));
    f->writeBool(true);
    f->writeBool(false);
    f->writeInt32(loops);
  };
  const auto tail = [](OdDbDwgFiler* f, OdInt32 seeds) {
    f->writeInt16(0);
    f->writeInt16(0);
    f->writeInt32(seeds);
  };
  const auto line = [](OdDbDwgFiler* f) {
    f->writeUInt8(1);
    f->writePoint2d(OdGePoint2d(0, 0));
    f->writePoint2d(OdGePoint2d(1, 0));
  };
  struct Case
  {
    const char* what;
    std::function<void(OdDbDwgFiler*)> fields;
    bool throws;
    unsigned loops;
    unsigned edges;
  };
  const Case cases[] = {
      {"negative loop count", [&](OdDbDwgFiler* f) { head(f, -1); }, true, 0, 0},
      {"huge loop count, data cut", [&](OdDbDwgFiler* f) { head(f, 0x7FFFFFFF); }, false, 0, 0},
      {"negative edge count drops the loop",
       [&](OdDbDwgFiler* f) {
         head(f, 2);
         f->writeInt32(0);
         f->writeInt32(1);
         line(f);
         f->writeInt32(0);
         f->writeInt32(-3);
       },
       false, 1, 1},
      {"unknown edge kind is dropped",
       [&](OdDbDwgFiler* f) {
         head(f, 1);
         f->writeInt32(0);
         f->writeInt32(2);
         f->writeUInt8(7);
         line(f);
         f->writeInt32(0);
         tail(f, 0);
       },
       false, 1, 1},
      {"spline of degree 0 ends the loops",
       [&](OdDbDwgFiler* f) {
         head(f, 2);
         f->writeInt32(0);
         f->writeInt32(1);
         line(f);
         f->writeInt32(0);
         f->writeInt32(1);
         f->writeUInt8(4);
         f->writeInt32(0);
         f->writeBool(false);
         f->writeBool(false);
         f->writeInt32(2);
         f->writeInt32(2);
       },
       false, 1, 1},
      {"huge seed count, data cut",
       [&](OdDbDwgFiler* f) {
         head(f, 0);
         tail(f, 0x7FFFFFFF);
       },
       true, 0, 0},
      {"negative seed count",
       [&](OdDbDwgFiler* f) {
         head(f, 0);
         tail(f, -2);
       },
       true, 0, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDbHatchPtr p = added<OdDbHatch>();
    const OdResult code = errorCode([&] { readRecord(p, 23, c.fields); });
    if (c.throws)
    {
      EXPECT_NE(eOk, code);
      continue;
    }
    EXPECT_EQ(eOk, code);
    const OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(p);
    ASSERT_EQ(c.loops, pImpl->m_loops.length());
    if (c.loops)
    {
      EXPECT_EQ(c.edges, pImpl->m_loops[0].m_pEdges->length());
    }
  }
}

TEST_F(HatchFilingTest, PolylineWithTooFewBulgesIsNotWritten)
{
  const OdDbObjectId id = gradientHatch();
  OdDbHatchImpl::getImpl(openForWrite(id))->m_loops[0].m_pPolyline->bulges().append(0.5);
  EXPECT_EQ(eInvalidIndex, errorCode([&] { writeDxf(id, 33); }));
  EXPECT_EQ(eInvalidIndex, errorCode([&] { writeFile(OdDbHatchPtr(id.openObject()), 33); }));
}

TEST_F(HatchFilingTest, Audit)
{
  // Errors the entity part reports for a sound hatch.
  int baseFound = 0, baseFixed = 0;
  for (bool fix : {false, true})
  {
    OdDbHatchPtr pSound = openForWrite(gradientHatch());
    OdDbHatchImpl::getImpl(pSound)->m_bAssociative = false;
    OdDbAuditInfo info;
    info.setFixErrors(fix);
    pSound->audit(&info);
    (fix ? baseFixed : baseFound) = fix ? info.numFixes() : info.numErrors();
  }
  const OdDbObjectId missing = added<OdDbHatch>()->objectId();
  OdDbHatchPtr(missing.openObject(kOpenForWrite))->erase();
  struct Case
  {
    const char* what;
    std::function<void(OdDbHatchImpl*)> damage;
    int errors;
    int fixes;
    bool erased;
    std::function<void(const OdDbHatchImpl*)> check;
  };
  const Case cases[] = {
      {"repeated vertex",
       [](OdDbHatchImpl* p) { p->m_loops[0].m_pPolyline->vertices().insertAt(1, OdGePoint2d(1, 0)); }, 1, 1, false,
       [](const OdDbHatchImpl* p) {
         const OdGePoint2dArray& v = p->m_loops[0].m_pPolyline->vertices();
         ASSERT_EQ(3u, v.length());
         EXPECT_EQ(OdGePoint2d(1, 0), v[1]);
         EXPECT_EQ(OdGePoint2d(0, 1), v[2]);
       }},
      {"no loops", [](OdDbHatchImpl* p) { p->m_loops.clear(); }, 1, 1, true, nullptr},
      {"pattern without lines",
       [](OdDbHatchImpl* p) {
         p->m_bGradient = false;
         p->m_bSolidFill = false;
       },
       1, 1, true, nullptr},
      {"associative with a missing and a hatch boundary",
       [missing](OdDbHatchImpl* p) {
         p->m_bAssociative = true;
         p->m_loops[0].m_sourceIds.append(missing);
       },
       // Without fixing the id stays, so the flag keeps a reason.
       1, 2, false,
       [](const OdDbHatchImpl* p) {
         EXPECT_TRUE(p->m_loops[0].m_sourceIds.isEmpty());
         EXPECT_FALSE(p->m_bAssociative);
       }},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    const OdDbObjectId id = gradientHatch();
    {
      OdDbHatchPtr p = openForWrite(id);
      OdDbHatchImpl::getImpl(p)->m_bAssociative = false;
      c.damage(OdDbHatchImpl::getImpl(p));
    }
    {
      OdDbHatchPtr p = openForWrite(id);
      OdDbAuditInfo check;
      p->audit(&check);
      EXPECT_EQ(c.errors + baseFound, check.numErrors());
      EXPECT_FALSE(p->isErased());
    }
    {
      OdDbHatchPtr p = openForWrite(id);
      OdDbAuditInfo fix;
      fix.setFixErrors(true);
      p->audit(&fix);
      EXPECT_EQ(c.fixes + baseFixed, fix.numFixes());
      if (c.check) c.check(OdDbHatchImpl::getImpl(p));
    }
    EXPECT_EQ(c.erased, id.isErased());
  }
}

TEST_F(HatchFilingTest, GradientRoundTripRecord)
{
  for (const wchar_t* name : {L"LINEAR", L"INVHEMISPHERICAL"})
  {
    SCOPED_TRACE(OdString(name).c_str());
    const OdDbObjectId id = gradientHatch();
    OdDbHatchPtr p = openForWrite(id);
    OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(p);
    pImpl->m_sGradientName = name;
    ASSERT_EQ(eOk, pImpl->downgradeForSave(p, 0, 23));
    // The entity colour becomes the first gradient colour, red, and for a
    // DWG file the nearest colour index.
    EXPECT_EQ(OdCmEntityColor::kByACI, pImpl->m_color.colorMethod());
    EXPECT_EQ(1, pImpl->m_color.colorIndex());
    OdDbDictionaryPtr pDictionary = p->extensionDictionary().openObject();
    ASSERT_FALSE(pDictionary.isNull());
    OdDbXrecordPtr pRecord = pDictionary->openAt(OdString(L"ACAD_XREC_ROUNDTRIP"));
    ASSERT_FALSE(pRecord.isNull());
    OdResBufPtr pChain = pRecord->resBufChain();
    ASSERT_FALSE(pChain.isNull());
    EXPECT_EQ(OdString(L"Gradient1"), pChain->getString());
    const OdBinaryData first = pChain->next()->getBinaryChunk();
    OdInt32 head[2];
    std::memcpy(head, first.asArrayPtr(), 8);
    if (OdString(name) == L"LINEAR")
    {
      EXPECT_EQ(123u, first.length());
      EXPECT_EQ(123, head[0]);
      EXPECT_TRUE(pChain->next()->next().isNull());
    }
    else
    {
      EXPECT_EQ(112u, first.length());
      EXPECT_EQ(88, head[0]);
      EXPECT_EQ(3, head[1]);
      EXPECT_EQ(OdString(L"Gradient4"), pChain->next()->next()->getString());
      EXPECT_EQ(29u, pChain->next()->next()->next()->getBinaryChunk().length());
    }
    pRecord.release();
    pDictionary.release();

    // The load takes the gradient back and removes the record.
    const OdDbHatchPtr pModel = gradientHatch().openObject();
    const OdDbHatchImpl* pExpected = OdDbHatchImpl::getImpl(pModel);
    pImpl->m_bGradient = false;
    pImpl->m_gradientColors.clear();
    pImpl->m_gradientValues.clear();
    pImpl->m_sGradientName.empty();
    pImpl->m_dPatternAngle = 0;
    ASSERT_EQ(eOk, pImpl->upgradeAfterLoad(p, 0, 23));
    EXPECT_TRUE(pImpl->m_bGradient);
    EXPECT_EQ(OdString(name), pImpl->m_sGradientName);
    EXPECT_EQ(pExpected->m_dPatternAngle, pImpl->m_dPatternAngle);
    EXPECT_EQ(pExpected->m_dGradientShift, pImpl->m_dGradientShift);
    EXPECT_EQ(pExpected->m_dGradientTint, pImpl->m_dGradientTint);
    EXPECT_EQ(pExpected->m_bOneColorGradient, pImpl->m_bOneColorGradient);
    ASSERT_EQ(2u, pImpl->m_gradientColors.length());
    EXPECT_EQ(pExpected->m_gradientColors[1].color(), pImpl->m_gradientColors[1].color());
    EXPECT_EQ(pExpected->m_gradientValues, pImpl->m_gradientValues);
    EXPECT_TRUE(p->extensionDictionary().isNull() || p->extensionDictionary().isErased());
  }
  // No record for a hatch that is not a gradient.
  OdDbHatchPtr pPlain = openForWrite(patternHatch());
  ASSERT_EQ(eOk, OdDbHatchImpl::getImpl(pPlain)->downgradeForSave(pPlain, 0, 23));
  EXPECT_TRUE(pPlain->extensionDictionary().isNull());
}

TEST_F(HatchFilingTest, BackgroundColourInExtendedData)
{
  OdDbHatchPtr p = openForWrite(patternHatch());
  EXPECT_EQ(OdCmEntityColor::kNone, p->backgroundColor().colorMethod());
  OdCmColor color;
  color.setRGB(10, 20, 30);
  ASSERT_TRUE(color.setNames(OdString(L"Sky"), OdString(L"Book")));
  p->setBackgroundColor(color);
  const OdCmColor back = p->backgroundColor();
  EXPECT_EQ(color.color(), back.color());
  EXPECT_EQ(OdString(L"Sky"), back.colorName());
  EXPECT_EQ(OdString(L"Book"), back.bookName());
}

TEST_F(HatchFilingTest, RepeatedSolidLoopsOfOldFilesAreMarked)
{
  const auto square = [](OdDbHatchImpl* pImpl) {
    OdDbHatchImpl::Loop chain;
    chain.m_nType = OdDbHatch::kPolyline;
    chain.m_pPolyline = new OdGeSegmentChain2d;
    for (const OdGePoint2d& p : {OdGePoint2d(0, 0), OdGePoint2d(1, 0), OdGePoint2d(1, 1), OdGePoint2d(0, 1)})
      chain.m_pPolyline->vertices().append(p);
    chain.m_pPolyline->setClosed(true);
    pImpl->m_loops.append(chain);
    // The same four segments backwards from another corner.
    OdDbHatchImpl::Loop edges;
    edges.m_pEdges = new OdDbHatchImpl::EdgeArray;
    edges.m_pEdges->append(new OdGeLineSeg2d(OdGePoint2d(1, 1), OdGePoint2d(1, 0)));
    edges.m_pEdges->append(new OdGeLineSeg2d(OdGePoint2d(1, 0), OdGePoint2d(0, 0)));
    edges.m_pEdges->append(new OdGeLineSeg2d(OdGePoint2d(0, 0), OdGePoint2d(0, 1)));
    edges.m_pEdges->append(new OdGeLineSeg2d(OdGePoint2d(0, 1), OdGePoint2d(1, 1)));
    pImpl->m_loops.append(edges);
    // The same points, split into more segments.
    OdDbHatchImpl::Loop finer;
    finer.m_pEdges = new OdDbHatchImpl::EdgeArray;
    finer.m_pEdges->append(new OdGeLineSeg2d(OdGePoint2d(0, 0), OdGePoint2d(0.5, 0)));
    finer.m_pEdges->append(new OdGeLineSeg2d(OdGePoint2d(0.5, 0), OdGePoint2d(1, 0)));
    finer.m_pEdges->append(new OdGeLineSeg2d(OdGePoint2d(1, 0), OdGePoint2d(1, 1)));
    finer.m_pEdges->append(new OdGeLineSeg2d(OdGePoint2d(1, 1), OdGePoint2d(0, 1)));
    finer.m_pEdges->append(new OdGeLineSeg2d(OdGePoint2d(0, 1), OdGePoint2d(0, 0)));
    pImpl->m_loops.append(finer);
  };
  for (int version : {23, 25})
  {
    SCOPED_TRACE(version);
    OdDbHatchPtr p = openForWrite(gradientHatch());
    OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(p);
    pImpl->m_loops.clear();
    pImpl->m_bGradient = false;
    square(pImpl);
    ASSERT_EQ(eOk, pImpl->upgradeAfterLoad(p, 0, version));
    EXPECT_EQ(OdDbHatch::kPolyline, pImpl->m_loops[0].m_nType);
    EXPECT_EQ(version == 23 ? OdDbHatch::kDuplicate : 0, pImpl->m_loops[1].m_nType);
    EXPECT_EQ(0, pImpl->m_loops[2].m_nType);
  }
}
}  // namespace hatch_filing_test
