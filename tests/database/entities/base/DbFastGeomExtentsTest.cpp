// Extents without a full drawing: exact boxes of elliptic arcs, lightweight polylines measured from their data,
// and a block's extents through contexts shared by its entities.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "../../StreamClassesTestSupport.h"
#include "../../../../database/entities/base/DbFastGeomExtents.h"
#include "Ge/OdGeExtents3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Gi/OdGiDrawableOverrule.h"
#include "Gi/OdGiGeometry.h"
#include "Gi/OdGiWorldDraw.h"
#include "Gi/OdGiWorldGeometry.h"
#include "OdDbArc.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbBlockTableRecordImpl.h"
#include "OdDbCircle.h"
#include "OdDbDatabase.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbLine.h"
#include "OdDbObjectIterator.h"
#include "OdDbPolyline.h"
#include "OdDbSymbolTable.h"
#include "OdStaticRxObject.h"
#include "RxDefineMembers.h"

namespace fast_extents_test
{
const double kPi = 3.14159265358979323846;
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

void expectSameBox(const OdGeExtents3d& expected, const OdGeExtents3d& actual, double tol = 0.0)
{
  const OdGePoint3d corners[2][2] = {{expected.minPoint(), actual.minPoint()},
                                     {expected.maxPoint(), actual.maxPoint()}};
  for (const auto& pair : corners)
  {
    EXPECT_NEAR(pair[0].x, pair[1].x, tol);
    EXPECT_NEAR(pair[0].y, pair[1].y, tol);
    EXPECT_NEAR(pair[0].z, pair[1].z, tol);
  }
}

// Draws a segment after pushing a model transform it never pops: whatever is
// drawn after it into the same calculator would be moved.
class UnbalancedDraw : public OdDbEntity
{
 public:
  ODRX_DECLARE_MEMBERS(UnbalancedDraw);

 protected:
  bool worldDrawImpl(OdGiWorldDraw* pWd) const override
  {
    pWd->geometry().pushModelTransform(OdGeMatrix3d::translation(OdGeVector3d(100, 0, 0)));
    const OdGePoint3d points[2] = {OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 0)};
    pWd->geometry().polyline(2, points);
    return true;
  }
};
OdRxObjectPtr UnbalancedDraw::pseudoConstructor()
{
  return OdRxObjectPtr(new UnbalancedDraw, kOdRxObjAttach);
}
ODRX_DEFINE_MEMBERS_EX(UnbalancedDraw, OdDbEntity, L"TestFastExtentsUnbalanced", &UnbalancedDraw::pseudoConstructor,
                       0, 0, 0, L"", L"", 0)

// Draws a point, asks another entity of the drawing for its extents in the
// middle of its own drawing, then draws a second point.
class NestedAsk : public OdDbEntity
{
 public:
  ODRX_DECLARE_MEMBERS(NestedAsk);
  OdDbObjectId m_otherId;
  mutable OdGeExtents3d m_otherBox;

 protected:
  bool worldDrawImpl(OdGiWorldDraw* pWd) const override
  {
    const OdGePoint3d first[2] = {OdGePoint3d(-7, -7, 0), OdGePoint3d(-7, -7, 0)};
    pWd->geometry().polyline(2, first);
    OdDbEntityPtr pOther = m_otherId.openObject(kOpenForRead);
    if (!pOther.isNull()) pOther->geomExtents(m_otherBox);
    const OdGePoint3d second[2] = {OdGePoint3d(-6, -5, 0), OdGePoint3d(-6, -5, 0)};
    pWd->geometry().polyline(2, second);
    return true;
  }
};
OdRxObjectPtr NestedAsk::pseudoConstructor()
{
  return OdRxObjectPtr(new NestedAsk, kOdRxObjAttach);
}
ODRX_DEFINE_MEMBERS_EX(NestedAsk, OdDbEntity, L"TestFastExtentsNestedAsk", &NestedAsk::pseudoConstructor, 0, 0, 0,
                       L"", L"", 0)

// Draws every polyline it applies to as the segment (20, 20) - (21, 22).
class SegmentDrawing : public OdStaticRxObject<OdGiDrawableOverrule>
{
 public:
  bool isApplicable(const OdRxObject*) const override { return true; }
  bool worldDraw(const OdGiDrawable*, OdGiWorldDraw* pWd) override
  {
    const OdGePoint3d points[2] = {OdGePoint3d(20, 20, 0), OdGePoint3d(21, 22, 0)};
    pWd->geometry().polyline(2, points);
    return true;
  }
};

struct Vertex
{
  double x, y, bulge;
};

OdDbPolylinePtr polyline(const std::vector<Vertex>& vertices, bool closed)
{
  OdDbPolylinePtr p = OdDbPolyline::createObject();
  for (const Vertex& v : vertices) p->insertVertexAt(p->vertexCount(), OdGePoint2d(v.x, v.y), v.bulge);
  p->setClosed(closed);
  return p;
}

class FastExtentsTest : public dbservices::DwgModuleFixture
{
 protected:
  void SetUp() override
  {
    DwgModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    m_classes.add<UnbalancedDraw>().add<NestedAsk>();
    m_pDb = m_host.createDatabase(true, 0);
  }
  void TearDown() override
  {
    m_pDb.release();
    DwgModuleFixture::TearDown();
  }

  OdDbObjectId add(OdDbEntity* pEntity)
  {
    OdDbBlockTableRecordPtr pSpace = m_pDb->getModelSpaceId().openObjectOrThrow(kOpenForWrite);
    return pSpace->appendEntity(pEntity);
  }
  OdDbObjectId layer(const wchar_t* name, bool frozen, bool off)
  {
    OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::createObject();
    pLayer->setName(name);
    pLayer->setFrozen(frozen);
    pLayer->setOff(off);
    OdDbSymbolTablePtr pTable = m_pDb->getLayerTableId().openObjectOrThrow(kOpenForWrite);
    return pTable->add(pLayer);
  }
  // The union of the boxes the entities of model space give one by one,
  // leaving out those on the layers named.
  OdGeExtents3d unionOfEntities(const std::vector<OdDbObjectId>& leftOut = {})
  {
    OdGeExtents3d all;
    OdDbBlockTableRecordPtr pSpace = m_pDb->getModelSpaceId().openObjectOrThrow(kOpenForRead);
    for (OdDbObjectIteratorPtr pIter = pSpace->newEntityIterator(); !pIter->done(); pIter->step())
    {
      OdDbEntityPtr pEntity = pIter->objectId().openObjectOrThrow(kOpenForRead);
      bool skip = false;
      for (const OdDbObjectId& id : leftOut) skip = skip || pEntity->layerId() == id;
      OdGeExtents3d box;
      if (skip || pEntity->geomExtents(box) != eOk) continue;
      all.addExtents(box);
    }
    return all;
  }

  ScopedClasses m_classes;
  OdStaticRxObject<dbservices::DrawingHostServices> m_host;
  OdDbDatabasePtr m_pDb;
};

// The box of each arc against a dense sampling of it: nothing sampled lies
// outside, and the box is no larger than the samples (up to the sampling
// step). Sweeps near nothing and near a whole turn must not take in the
// extremes on the far side, nor lose those on the near side.
TEST(FastEllipticArcExtents, BoxesHoldTheCurveAndNoMore)
{
  struct Case
  {
    const char* what;
    OdGePoint3d center;
    OdGeVector3d u, v;
    double start, sweep;
  };
  const OdGeVector3d x(2, 0, 0), y(0, 2, 0);
  const Case cases[] = {
      {"quarter from 0", OdGePoint3d(1, 2, 3), x, y, 0.0, 0.5 * kPi},
      {"45 degrees from 280", OdGePoint3d(), x, y, 280.0 * kPi / 180.0, 0.25 * kPi},
      {"half from 90", OdGePoint3d(), x, y, 0.5 * kPi, kPi},
      {"half from 0", OdGePoint3d(), x, y, 0.0, kPi},
      {"just over half", OdGePoint3d(), x, y, 0.3, kPi + 1e-9},
      {"three quarters from 200 degrees", OdGePoint3d(), x, y, 200.0 * kPi / 180.0, 1.5 * kPi},
      {"no sweep", OdGePoint3d(5, 5, 0), x, y, 0.0, 0.0},
      {"tiny sweep", OdGePoint3d(5, 5, 0), x, y, 0.0, 1e-12},
      {"tiny sweep at 180 degrees", OdGePoint3d(), x, y, kPi, 1e-12},
      {"nearly whole", OdGePoint3d(), x, y, 0.0, 2.0 * kPi - 1e-9},
      {"nearly whole from 90 degrees", OdGePoint3d(), x, y, 0.5 * kPi, 2.0 * kPi - 1e-9},
      {"whole", OdGePoint3d(), x, y, 1.0, 2.0 * kPi},
      {"more than whole", OdGePoint3d(), x, y, 1.0, 5.0 * kPi},
      {"backwards", OdGePoint3d(), x, y, 0.5 * kPi, -0.75 * kPi},
      {"clockwise plane", OdGePoint3d(), x, -y, 0.2, 1.0},
      {"start beyond a turn", OdGePoint3d(), x, y, 100.0, 2.0},
      {"tilted ellipse", OdGePoint3d(0, 1, -1), OdGeVector3d(3, 1, 2), OdGeVector3d(-0.5, 1, 0.25), 0.7, 4.0},
  };
  const int kSamples = 200000;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdGeExtents3d box;
    oddbAddEllipticArcExtents(box, c.center, c.u, c.v, c.start, c.sweep);
    ASSERT_TRUE(box.isValidExtents());
    OdGeExtents3d samples;
    const double sweep = std::fabs(c.sweep) > 2.0 * kPi ? 2.0 * kPi : c.sweep;
    for (int i = 0; i <= kSamples; ++i)
    {
      const double t = c.start + sweep * i / kSamples;
      samples.addPoint(c.center + c.u * std::cos(t) + c.v * std::sin(t));
    }
    const double tol = 1e-9;
    expectSameBox(samples, box, tol);
    EXPECT_TRUE(box.contains(samples, OdGeTol(1e-12)));
  }
}

TEST(FastEllipticArcExtents, ValuesThatAreNotFiniteAddNothing)
{
  const OdGeVector3d x(1, 0, 0), y(0, 1, 0);
  struct Case
  {
    const char* what;
    OdGePoint3d center;
    OdGeVector3d u;
    double start, sweep;
  };
  const Case cases[] = {
      {"NaN center", OdGePoint3d(kNaN, 0, 0), x, 0.0, 1.0},
      {"infinite axis", OdGePoint3d(), OdGeVector3d(kInf, 0, 0), 0.0, 1.0},
      {"NaN start", OdGePoint3d(), x, kNaN, 1.0},
      {"infinite sweep", OdGePoint3d(), x, 0.0, kInf},
      {"axes whose ends overflow", OdGePoint3d(1e308, 0, 0), OdGeVector3d(1e308, 0, 0), 0.0, 1.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdGeExtents3d box(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 1));
    oddbAddEllipticArcExtents(box, c.center, c.u, y, c.start, c.sweep);
    expectSameBox(OdGeExtents3d(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 1)), box);
  }
  // Axes whose squares leave the range of doubles still give their extremes.
  OdGeExtents3d big;
  oddbAddEllipticArcExtents(big, OdGePoint3d(), OdGeVector3d(1e200, 0, 0), OdGeVector3d(0, 1e200, 0), 0.0,
                            2.0 * kPi);
  expectSameBox(OdGeExtents3d(OdGePoint3d(-1e200, -1e200, 0), OdGePoint3d(1e200, 1e200, 0)), big);
}

// A lightweight polyline measured from its data gives the box its drawing
// gives, bulges, closing segment, plane and elevation included.
TEST_F(FastExtentsTest, LightweightPolylinesGiveTheBoxOfTheirDrawing)
{
  struct Case
  {
    const char* what;
    std::vector<Vertex> vertices;
    bool closed;
    OdGeVector3d normal;
    double elevation;
  };
  const OdGeVector3d z = OdGeVector3d::kZAxis;
  const Case cases[] = {
      {"straight", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0.5, 3, 0}}, false, z, 0.0},
      {"half circles both ways", {{0, 0, 1}, {2, 0, -1}, {4, 0, 0}}, false, z, 0.0},
      {"closing segment bulged", {{0, 0, 0}, {2, 0, 0}, {2, 2, 0.4142135623730951}}, true, z, 1.5},
      {"open ignores the last bulge", {{0, 0, 0}, {2, 0, 0}, {2, 2, 5}}, false, z, 0.0},
      {"tilted plane with elevation", {{0, 0, 0.5}, {3, 1, -2}, {1, 4, 0}}, true, OdGeVector3d(1, 1, 1), 2.0},
      {"upside down", {{0, 0, 1}, {2, 0, 0}}, false, OdGeVector3d(0, 0, -1), -3.0},
      {"coincident vertices with a bulge", {{1, 1, 1}, {1, 1, 1}, {2, 1, 0}}, false, z, 0.0},
      {"one vertex", {{4, 5, 1}}, true, z, 0.0},
      {"a vertex that is not a number", {{0, 0, 0}, {kNaN, 1, 0}, {3, 3, 0}}, false, z, 0.0},
      // Its arc is not bounded: the vertices are.
      {"an infinite bulge", {{0, 0, kInf}, {1, 0, 0}, {1, 2, 0}}, false, z, 0.0},
      {"huge coordinates", {{-1e300, 0, 1}, {1e300, 0, 0}}, false, z, 0.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDbPolylinePtr p = polyline(c.vertices, c.closed);
    p->setNormal(c.normal);
    p->setElevation(c.elevation);
    for (bool resident : {false, true})
    {
      if (resident) add(p);
      OdGeExtents3d direct, drawn;
      const OdResult result = p->geomExtents(direct);
      const bool drew = oddbFastGeomExtents(p, drawn);
      EXPECT_EQ(drew ? eOk : eNullExtents, result);
      if (drew) expectSameBox(drawn, direct, 1e-12 * (1.0 + drawn.maxPoint().distanceTo(drawn.minPoint())));
    }
  }
  // An infinite bulge bounds no arc (its drawing used to stop on a geometry
  // error): the box is that of the vertices.
  OdGeExtents3d vertexBox;
  ASSERT_EQ(eOk, polyline({{0, 0, kInf}, {1, 0, 0}, {1, 2, 0}}, false)->geomExtents(vertexBox));
  expectSameBox(OdGeExtents3d(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 2, 0)), vertexBox);
  OdDbPolylinePtr empty = OdDbPolyline::createObject();
  OdGeExtents3d box;
  EXPECT_EQ(eNullExtents, empty->geomExtents(box));
  EXPECT_FALSE(box.isValidExtents());
}

TEST_F(FastExtentsTest, ADrawableOverruleDecidesThePolylinesBox)
{
  OdDbPolylinePtr p = polyline({{0, 0, 1}, {2, 0, 0}}, false);
  SegmentDrawing rule;
  ASSERT_EQ(eOk, OdRxOverrule::addOverrule(OdDbPolyline::classDesc(), &rule));
  OdGeExtents3d box;
  for (bool overruling : {true, false})
  {
    SCOPED_TRACE(overruling);
    OdRxOverrule::setIsOverruling(overruling);
    ASSERT_EQ(eOk, p->geomExtents(box));
    expectSameBox(overruling ? OdGeExtents3d(OdGePoint3d(20, 20, 0), OdGePoint3d(21, 22, 0))
                             : OdGeExtents3d(OdGePoint3d(0, -1, 0), OdGePoint3d(2, 0, 0)),
                  box, 1e-12);
  }
  OdRxOverrule::setIsOverruling(false);
  EXPECT_EQ(eOk, OdRxOverrule::removeOverrule(OdDbPolyline::classDesc(), &rule));
}

// Model space's extents are the union of its entities' own, whatever kinds
// they are and whatever layers they are on; with a layer filter, those on
// frozen or switched-off layers stay out.
TEST_F(FastExtentsTest, BlockExtentsAreTheUnionOfTheEntitiesOwn)
{
  const OdDbObjectId frozen = layer(L"Frozen", true, false);
  const OdDbObjectId off = layer(L"Off", false, true);
  OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setStartPoint(OdGePoint3d(0, 0, 0));
  pLine->setEndPoint(OdGePoint3d(3, 1, 0.5));
  add(pLine);
  struct ArcShape
  {
    double x, y, radius, start, end;
  };
  const ArcShape arcs[] = {{10, 0, 2, 0.3, 1.2}, {-4, 2, 1.5, 5.9, 0.4}, {0, -8, 3, 1.0, 0.99}};
  for (const ArcShape& a : arcs)
  {
    OdDbArcPtr pArc = OdDbArc::createObject();
    pArc->setCenter(OdGePoint3d(a.x, a.y, 0));
    pArc->setRadius(a.radius);
    pArc->setStartAngle(a.start);
    pArc->setEndAngle(a.end);
    add(pArc);
  }
  OdDbArcPtr pTilted = OdDbArc::createObject();
  pTilted->setCenter(OdGePoint3d(5, 5, 5));
  pTilted->setNormal(OdGeVector3d(0, 1, 1).normal());
  pTilted->setRadius(2);
  pTilted->setStartAngle(0.2);
  pTilted->setEndAngle(2.5);
  add(pTilted);
  add(polyline({{0, 0, 1}, {2, 0, -0.5}, {4, 1, 0}}, false));
  OdDbPolylinePtr pClosed = polyline({{6, 6, 0}, {8, 6, 0}, {8, 8, -1}}, true);
  pClosed->setNormal(OdGeVector3d(0.2, 0, 1));
  pClosed->setElevation(1.0);
  add(pClosed);
  OdDbCirclePtr pFar = OdDbCircle::createObject();
  pFar->setCenter(OdGePoint3d(50, 50, 0));
  pFar->setRadius(1);
  pFar->setLayerId(frozen);
  add(pFar);
  OdDbPolylinePtr pLow = polyline({{-30, -30, 1}, {-28, -30, 0}}, false);
  pLow->setLayerId(off);
  add(pLow);

  OdDbBlockTableRecordPtr pSpace = m_pDb->getModelSpaceId().openObjectOrThrow(kOpenForRead);
  OdGeExtents3d extents;
  ASSERT_EQ(eOk, pSpace->getGeomExtents(extents));
  expectSameBox(unionOfEntities(), extents);
  EXPECT_EQ(51.0, extents.maxPoint().x);
  EXPECT_EQ(-30.0, extents.minPoint().x);
  // Frozen layers (filter bit 1), layers that are off (bit 2), or both.
  struct FilterCase
  {
    int filter;
    std::vector<OdDbObjectId> leftOut;
  };
  for (const FilterCase& f : {FilterCase{1, {frozen}}, FilterCase{2, {off}}, FilterCase{3, {frozen, off}}})
  {
    SCOPED_TRACE(f.filter);
    ASSERT_EQ(eOk, OdDbBlockTableRecordImpl::geomExtents(pSpace, extents, f.filter));
    expectSameBox(unionOfEntities(f.leftOut), extents);
  }
}

// Entities of one block share a calculator, yet each starts from a fresh one:
// a transform one of them leaves pushed does not move the next, and an
// entity that asks another for its extents while it draws keeps its own box.
TEST_F(FastExtentsTest, EntitiesOfABlockDoNotReachIntoEachOthersBox)
{
  OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setEndPoint(OdGePoint3d(1, 1, 0));
  OdDbArcPtr pArc = OdDbArc::createObject();
  pArc->setCenter(OdGePoint3d(3, 0, 0));
  pArc->setRadius(1);
  pArc->setStartAngle(0.0);
  pArc->setEndAngle(kPi);
  OdSmartPtr<NestedAsk> pAsk = NestedAsk::createObject();
  add(OdSmartPtr<UnbalancedDraw>(UnbalancedDraw::createObject()));
  add(pLine);
  pAsk->m_otherId = add(pArc);
  add(pAsk);
  add(OdDbPolylinePtr(polyline({{-2, 3, 0}, {-1, 4, 0}}, false)));
  OdDbArcPtr pLast = OdDbArc::createObject();
  pLast->setCenter(OdGePoint3d(0, -4, 0));
  pLast->setRadius(0.5);
  pLast->setStartAngle(1.0);
  pLast->setEndAngle(4.0);
  add(pLast);

  OdDbBlockTableRecordPtr pSpace = m_pDb->getModelSpaceId().openObjectOrThrow(kOpenForRead);
  OdGeExtents3d extents;
  ASSERT_EQ(eOk, pSpace->getGeomExtents(extents));
  expectSameBox(OdGeExtents3d(OdGePoint3d(-7, -7, 0), OdGePoint3d(101, 4, 0)), extents, 1e-12);
  expectSameBox(unionOfEntities(), extents);
  // The nested request got the arc's own box.
  expectSameBox(OdGeExtents3d(OdGePoint3d(2, 0, 0), OdGePoint3d(4, 1, 0)), pAsk->m_otherBox, 1e-12);
  // The box of the asking entity alone holds both its points.
  OdDbEntityPtr pAsking = pAsk->objectId().openObjectOrThrow(kOpenForRead);
  OdGeExtents3d own;
  ASSERT_EQ(eOk, pAsking->geomExtents(own));
  expectSameBox(OdGeExtents3d(OdGePoint3d(-7, -7, 0), OdGePoint3d(-6, -5, 0)), own);
}
}  // namespace fast_extents_test
