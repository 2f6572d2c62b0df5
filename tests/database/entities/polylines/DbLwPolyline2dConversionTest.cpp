// Conversions between lightweight and 2d polylines: value by value in both directions, identity
// transfer, refusals, the 2d polyline's drawing through a lightweight one and the conversion after loading.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "../../StreamClassesTestSupport.h"
#include "../../proxies/RecordingWorldDraw.h"
#include "OdDb2dPolyline.h"
#include "OdDb2dPolylineImpl.h"
#include "OdDb2dVertex.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabase.h"
#include "OdDbPolyline.h"
#include "OdDbPolylineImpl.h"
#include "OdResBuf.h"
#include "OdStaticRxObject.h"

namespace lw_2d_conversion_test
{
// One lightweight vertex as the tests give it.
struct LwV
{
  double x, y;
  double bulge;
  double startWidth, endWidth;
  OdInt32 identifier;
};

class LwPolyline2dConversionTest : public dbservices::DwgModuleFixture
{
 protected:
  void SetUp() override
  {
    DwgModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    m_pDb = m_host.createDatabase(true, 0);
  }
  void TearDown() override
  {
    m_pDb.release();
    DwgModuleFixture::TearDown();
  }

  template <class T>
  OdSmartPtr<T> added()
  {
    OdSmartPtr<T> p = T::createObject();
    OdDbBlockTableRecordPtr pSpace = m_pDb->getModelSpaceId().openObjectOrThrow(kOpenForWrite);
    pSpace->appendEntity(p);
    return p;
  }
  static OdDb2dVertexPtr vertex(double x, double y, double startWidth = 0.0, double endWidth = 0.0,
                                OdDb::Vertex2dType type = OdDb::kSimpleVertex)
  {
    OdDb2dVertexPtr pVertex = OdDb2dVertex::createObject();
    pVertex->setPosition(OdGePoint3d(x, y, 0.0));
    pVertex->setStartWidth(startWidth);
    pVertex->setEndWidth(endWidth);
    if (type != OdDb::kSimpleVertex) pVertex->setVertexType(type);
    return pVertex;
  }
  static std::vector<LwV> lwVertices(const OdDbPolyline* p)
  {
    std::vector<LwV> out;
    for (unsigned int i = 0; i < p->vertexCount(); ++i)
    {
      LwV v{p->pointAt(i).x, p->pointAt(i).y, p->bulgeAt(i), 0.0, 0.0, p->vertexIdentifierAt(i)};
      p->widthsAt(i, v.startWidth, v.endWidth);
      out.push_back(v);
    }
    return out;
  }
  static std::vector<std::string> drawn(const OdDbEntity* pEntity)
  {
    recording_draw::RecordingDraw draw;
    EXPECT_TRUE(pEntity->worldDraw(&draw));
    return draw.calls;
  }

  OdStaticRxObject<dbservices::DrawingHostServices> m_host;
  OdDbDatabasePtr m_pDb;
};

void expectSameVertices(const std::vector<LwV>& expected, const std::vector<LwV>& actual)
{
  ASSERT_EQ(expected.size(), actual.size());
  for (size_t i = 0; i < expected.size(); ++i)
  {
    SCOPED_TRACE(i);
    EXPECT_EQ(expected[i].x, actual[i].x);
    EXPECT_EQ(expected[i].y, actual[i].y);
    EXPECT_EQ(expected[i].bulge, actual[i].bulge);
    EXPECT_EQ(expected[i].startWidth, actual[i].startWidth);
    EXPECT_EQ(expected[i].endWidth, actual[i].endWidth);
    EXPECT_EQ(expected[i].identifier, actual[i].identifier);
  }
}

// A lightweight polyline turned into a 2d polyline and back keeps every value.
TEST_F(LwPolyline2dConversionTest, RoundTripKeepsEveryValue)
{
  struct Case
  {
    const char* name;
    std::vector<LwV> vertices;
    double constantWidth;
    bool closed, plinegen;
    double elevation, thickness;
    OdGeVector3d normal;
    bool storedWidths;
  };
  const Case cases[] = {
      {"plain", {{0, 0, 0, 0, 0, 0}, {10, 0, 0, 0, 0, 0}, {10, 5, 0, 0, 0, 0}}, 0, false, false, 0, 0,
       OdGeVector3d::kZAxis, false},
      {"bulges and identifiers", {{0, 0, 0.5, 0, 0, 7}, {10, 0, -1, 0, 0, 0}, {10, 5, 0, 0, 0, -3}}, 0, true, true, 2.5,
       1.5, OdGeVector3d(0, 0, -1), false},
      {"constant width", {{1, 2, 0, 0.75, 0.75, 0}, {3, 4, 0, 0.75, 0.75, 0}}, 0.75, false, false, -4, 0,
       OdGeVector3d(0, 1, 0), false},
      {"tapered widths", {{1, 2, 0.25, 1, 2, 0}, {3, 4, 0, 2, 0, 0}, {5, 1, 0, 0, 0, 9}}, 0, true, false, 0, 3,
       OdGeVector3d(1, 1, 1).normal(), true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdDbPolylinePtr pLw = OdDbPolyline::createObject();
    for (const LwV& v : c.vertices)
      pLw->insertVertexAt(pLw->vertexCount(), OdGePoint2d(v.x, v.y), v.bulge, -1, -1, v.identifier);
    if (c.storedWidths)
      for (unsigned int i = 0; i < c.vertices.size(); ++i)
        pLw->setWidthsAt(i, c.vertices[i].startWidth, c.vertices[i].endWidth);
    else
      pLw->setConstantWidth(c.constantWidth);
    pLw->setClosed(c.closed);
    pLw->setLinetypeGeneration(c.plinegen);
    pLw->setElevation(c.elevation);
    pLw->setThickness(c.thickness);
    pLw->setNormal(c.normal);
    pLw->setColorIndex(3);

    OdDb2dPolylinePtr p2d = OdDb2dPolyline::createObject();
    ASSERT_EQ(eOk, pLw->convertTo(p2d, false));
    EXPECT_EQ(OdDb::kSimplePoly, p2d->polyType());
    EXPECT_EQ(c.closed, p2d->isClosed());
    EXPECT_EQ(c.plinegen, p2d->isLinetypeGenerationOn());
    EXPECT_EQ(c.elevation, p2d->elevation());
    EXPECT_EQ(c.thickness, p2d->thickness());
    EXPECT_TRUE(c.normal.isEqualTo(p2d->normal()));
    EXPECT_EQ(3, p2d->colorIndex());

    OdDbPolylinePtr pBack = OdDbPolyline::createObject();
    ASSERT_EQ(eOk, pBack->convertFrom(p2d, false));
    expectSameVertices(c.vertices, lwVertices(pBack));
    EXPECT_EQ(c.storedWidths, pBack->hasWidths());
    EXPECT_EQ(c.constantWidth, pBack->constantWidth());
    EXPECT_EQ(c.closed, pBack->isClosed());
    EXPECT_EQ(c.plinegen, pBack->isLinetypeGenerationOn());
    EXPECT_EQ(c.elevation, pBack->elevation());
    EXPECT_EQ(c.thickness, pBack->thickness());
    EXPECT_TRUE(c.normal.isEqualTo(pBack->normal()));
    EXPECT_EQ(3, pBack->colorIndex());
  }
}

// With identity transfer the 2d polyline takes the lightweight polyline's id (and the other way back).
TEST_F(LwPolyline2dConversionTest, IdentityTransferBothWays)
{
  OdDbPolylinePtr pLw = added<OdDbPolyline>();
  pLw->insertVertexAt(0, OdGePoint2d(0, 0));
  pLw->insertVertexAt(1, OdGePoint2d(4, 0), 0, -1, -1, 12);
  const OdDbObjectId id = pLw->objectId();
  OdDb2dPolylinePtr p2d = OdDb2dPolyline::createObject();
  EXPECT_EQ(eObjectToBeDeleted, pLw->convertTo(p2d, true));
  EXPECT_TRUE(pLw->objectId().isNull());
  EXPECT_EQ(id, p2d->objectId());
  int vertices = 0;
  for (OdDbObjectIteratorPtr it = p2d->vertexIterator(); !it->done(); it->step())
  {
    EXPECT_FALSE(it->objectId().isNull());
    ++vertices;
  }
  EXPECT_EQ(2, vertices);

  OdDbPolylinePtr pBack = OdDbPolyline::createObject();
  ASSERT_EQ(eOk, pBack->convertFrom(p2d, true));
  EXPECT_EQ(id, pBack->objectId());
  EXPECT_EQ(12, pBack->vertexIdentifierAt(1));
  // A polyline that already has an id takes no other.
  OdDbPolylinePtr pResident = added<OdDbPolyline>();
  EXPECT_EQ(eAlreadyInDatabase, pResident->convertFrom(p2d, true));
}

// Spline-fit polylines and vertices with extended data are refused; curve-fit vertices are taken as plain ones.
TEST_F(LwPolyline2dConversionTest, RefusalsAndCurveFitVertices)
{
  for (OdDb::Poly2dType type : {OdDb::kQuadSplinePoly, OdDb::kCubicSplinePoly})
  {
    OdDb2dPolylinePtr p2d = added<OdDb2dPolyline>();
    p2d->appendVertex(vertex(0, 0, 0, 0, OdDb::kSplineControlVertex));
    p2d->appendVertex(vertex(1, 1, 0, 0, OdDb::kSplineFitVertex));
    p2d->appendVertex(vertex(2, 0, 0, 0, OdDb::kSplineControlVertex));
    p2d->setPolyType(type);
    OdDbPolylinePtr pLw = OdDbPolyline::createObject();
    EXPECT_EQ(eNotApplicable, pLw->convertFrom(p2d, true));
    EXPECT_EQ(0u, pLw->vertexCount());
    EXPECT_FALSE(p2d->objectId().isNull());
  }

  OdDb2dPolylinePtr pFit = added<OdDb2dPolyline>();
  pFit->appendVertex(vertex(0, 0));
  pFit->appendVertex(vertex(5, 5));
  pFit->appendVertex(vertex(10, 0));
  ASSERT_EQ(eOk, pFit->curveFit());
  int chain = 0;
  for (OdDbObjectIteratorPtr it = pFit->vertexIterator(); !it->done(); it->step()) ++chain;
  OdDbPolylinePtr pLw = OdDbPolyline::createObject();
  ASSERT_EQ(eOk, pLw->convertFrom(pFit, false));
  EXPECT_EQ(unsigned(chain), pLw->vertexCount());
  EXPECT_GT(chain, 3);

  m_pDb->registerAppName(OdString(L"APP"));
  OdDb2dPolylinePtr pXData = added<OdDb2dPolyline>();
  pXData->appendVertex(vertex(0, 0));
  OdDb2dVertexPtr pTagged = vertex(3, 0);
  pXData->appendVertex(pTagged);
  OdResBufPtr pApp = OdResBuf::newResBuf(1001);
  pApp->setString(OdString(L"APP"));
  OdResBufPtr pValue = OdResBuf::newResBuf(1000);
  pValue->setString(OdString(L"tag"));
  pApp->setNext(pValue);
  pTagged->setXData(pApp);
  ASSERT_FALSE(pTagged->xData().isNull());
  pLw = OdDbPolyline::createObject();
  EXPECT_EQ(eNotApplicable, pLw->convertFrom(pXData, false));
  EXPECT_EQ(0u, pLw->vertexCount());
  // Drawing takes such vertices.
  EXPECT_EQ(eOk, pLw->fillFrom2dPolyline(pXData, true));
  EXPECT_EQ(2u, pLw->vertexCount());
}

// Equal vertex widths become the constant width; other widths are stored per vertex; widths a vertex
// does not give are the polyline's defaults.
TEST_F(LwPolyline2dConversionTest, WidthsOfTheVertices)
{
  struct Case
  {
    const char* name;
    double defaultStart, defaultEnd;
    std::vector<std::pair<double, double>> widths;
    double constantWidth;
    std::vector<std::pair<double, double>> expected;  // empty: none stored
  };
  const Case cases[] = {
      {"all equal", 0, 0, {{1, 1}, {1, 1}}, 1, {}},
      {"different", 0, 0, {{1, 1}, {2, 2}}, 0, {{1, 1}, {2, 2}}},
      {"tapered", 0, 0, {{1, 2}, {2, 1}}, 0, {{1, 2}, {2, 1}}},
      {"none given, equal defaults", 3, 3, {{-1, -1}, {-1, -1}}, 3, {}},
      {"none given, tapered defaults", 1, 2, {{-1, -1}, {-1, -1}}, 0, {{1, 2}, {1, 2}}},
      {"some given", 0.5, 0.5, {{-1, -1}, {2, 2}}, 0, {{0.5, 0.5}, {2, 2}}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdDb2dPolylinePtr p2d = added<OdDb2dPolyline>();
    p2d->setDefaultStartWidth(c.defaultStart);
    p2d->setDefaultEndWidth(c.defaultEnd);
    double x = 0;
    for (const auto& w : c.widths) p2d->appendVertex(vertex(x += 1, 0, w.first, w.second));
    OdDbPolylinePtr pLw = OdDbPolyline::createObject();
    ASSERT_EQ(eOk, pLw->convertFrom(p2d, false));
    EXPECT_EQ(c.constantWidth, pLw->constantWidth());
    const OdDbPolylineImpl* pImpl = OdDbPolylineImpl::getImpl(pLw);
    ASSERT_EQ(c.expected.size(), pImpl->m_widths.length());
    for (size_t i = 0; i < c.expected.size(); ++i)
    {
      EXPECT_EQ(c.expected[i].first, pImpl->m_widths[i].x);
      EXPECT_EQ(c.expected[i].second, pImpl->m_widths[i].y);
    }
  }
}

// A polyline converted from a file with fewer than two vertices gets two.
TEST_F(LwPolyline2dConversionTest, ConversionGivesTwoVertices)
{
  OdDb2dPolylinePtr p2d = added<OdDb2dPolyline>();
  p2d->appendVertex(vertex(3, 4));
  OdDbPolylinePtr pLw = OdDbPolyline::createObject();
  ASSERT_EQ(eOk, pLw->convertFrom(p2d, false));
  ASSERT_EQ(2u, pLw->vertexCount());
  EXPECT_EQ(OdGePoint2d(3, 4), pLw->pointAt(1));
  // Drawing mode adds none.
  ASSERT_EQ(eOk, pLw->fillFrom2dPolyline(p2d, true));
  EXPECT_EQ(1u, pLw->vertexCount());
}

// A 2d polyline draws as the lightweight polyline of the same geometry, widths included; spline
// control vertices are left out and nothing is drawn without vertices.
TEST_F(LwPolyline2dConversionTest, DrawsAsTheLightweightPolyline)
{
  OdDb2dPolylinePtr p2d = added<OdDb2dPolyline>();
  p2d->appendVertex(vertex(0, 0, 1, 2));
  OdDb2dVertexPtr pArc = vertex(4, 0, 2, 2);
  pArc->setBulge(0.5);
  p2d->appendVertex(pArc);
  p2d->appendVertex(vertex(9, 9, 0, 0, OdDb::kSplineControlVertex));
  p2d->appendVertex(vertex(8, 3, 0, 0));
  p2d->setThickness(2);
  p2d->setElevation(1);

  OdDbPolylinePtr pLw = added<OdDbPolyline>();
  pLw->insertVertexAt(0, OdGePoint2d(0, 0), 0, 1, 2);
  pLw->insertVertexAt(1, OdGePoint2d(4, 0), 0.5, 2, 2);
  pLw->insertVertexAt(2, OdGePoint2d(8, 3), 0, 0, 0);
  pLw->setThickness(2);
  pLw->setElevation(1);
  const std::vector<std::string> expected = drawn(pLw);
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(expected, drawn(p2d));

  // The vertex cache draws the same.
  OdDb2dPolylineImpl::getImpl(p2d)->buildVertexCache(p2d);
  ASSERT_FALSE(OdDb2dPolylineImpl::getImpl(p2d)->m_pCache.isNull());
  EXPECT_EQ(expected, drawn(p2d));

  OdDb2dPolylinePtr pEmpty = added<OdDb2dPolyline>();
  EXPECT_TRUE(drawn(pEmpty).empty());
  pEmpty->appendVertex(vertex(1, 1, 0, 0, OdDb::kSplineControlVertex));
  EXPECT_TRUE(drawn(pEmpty).empty());
}

// After loading a file up to R14 with PLINETYPE 2, a simple or curve-fit polyline becomes a
// lightweight polyline under the same id and its vertices are erased; spline-fit ones and newer
// files are left alone.
TEST_F(LwPolyline2dConversionTest, ConversionAfterLoading)
{
  struct Case
  {
    const char* name;
    int plinetype;
    int version;
    OdDb::Poly2dType type;
    bool converted;
  };
  const Case cases[] = {
      {"R14 simple", 2, 21, OdDb::kSimplePoly, true},
      {"R12 curve-fit", 2, 16, OdDb::kFitCurvePoly, true},
      {"R14 spline-fit", 2, 21, OdDb::kCubicSplinePoly, false},
      {"R2000", 2, 23, OdDb::kSimplePoly, false},
      {"PLINETYPE 1", 1, 21, OdDb::kSimplePoly, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    m_host.setPLINETYPE(OdInt16(c.plinetype));
    OdDb2dPolylinePtr p2d = added<OdDb2dPolyline>();
    std::vector<OdDbObjectId> vertexIds;
    vertexIds.push_back(p2d->appendVertex(vertex(0, 0, 0.5, 0.5)));
    vertexIds.push_back(p2d->appendVertex(vertex(3, 0, 0.5, 0.5)));
    vertexIds.push_back(p2d->appendVertex(vertex(3, 3, 0.5, 0.5)));
    p2d->setPolyType(c.type);
    p2d->setElevation(2);
    const OdDbObjectId id = p2d->objectId();
    ASSERT_EQ(eOk, OdDb2dPolylineImpl::getImpl(p2d)->upgradeAfterLoad(p2d, 1, c.version));
    p2d.release();
    OdDbObjectPtr pNow = id.openObject(kOpenForRead);
    ASSERT_FALSE(pNow.isNull());
    OdDbPolyline* pLw = dynamic_cast<OdDbPolyline*>(pNow.get());
    EXPECT_EQ(c.converted, pLw != nullptr);
    if (!c.converted) continue;
    ASSERT_EQ(3u, pLw->vertexCount());
    EXPECT_EQ(OdGePoint2d(3, 3), pLw->pointAt(2));
    EXPECT_EQ(0.5, pLw->constantWidth());
    EXPECT_EQ(2.0, pLw->elevation());
    for (const OdDbObjectId& vertexId : vertexIds) EXPECT_TRUE(vertexId.isErased());
  }
  m_host.setPLINETYPE(2);
}
// Values a file may hold (NaN or infinite widths and bulges, huge coordinates) pass through the
// conversions and the drawing without failing them.
TEST_F(LwPolyline2dConversionTest, HostileVertexValues)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case
  {
    const char* name;
    double x, bulge, startWidth, endWidth;
  };
  const Case cases[] = {
      {"NaN widths", 1, 0, nan, nan},
      {"infinite widths", 1, 0, inf, 1},
      {"NaN bulge", 1, nan, 0, 0},
      {"infinite bulge", 1, inf, 0, 0},
      {"huge coordinate", 1e300, 0.5, 0, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdDb2dPolylinePtr p2d = added<OdDb2dPolyline>();
    p2d->appendVertex(vertex(0, 0));
    OdDb2dVertexPtr pOdd = vertex(c.x, 0, c.startWidth, c.endWidth);
    pOdd->setBulge(c.bulge);
    p2d->appendVertex(pOdd);
    p2d->appendVertex(vertex(2, 2));
    OdDbPolylinePtr pLw = OdDbPolyline::createObject();
    ASSERT_EQ(eOk, pLw->convertFrom(p2d, false));
    EXPECT_EQ(3u, pLw->vertexCount());
    recording_draw::RecordingDraw draw;
    EXPECT_NO_THROW(p2d->worldDraw(&draw));
    OdDb2dPolylinePtr pBack = OdDb2dPolyline::createObject();
    EXPECT_EQ(eOk, pLw->convertTo(pBack, false));
  }
}
}  // namespace lw_2d_conversion_test
