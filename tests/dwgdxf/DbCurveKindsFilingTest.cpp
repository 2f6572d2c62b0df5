// The basic curve entities in DWG and DXF: round trips of every kind through each version and filer it exists in, and hostile records.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "../../dwgdxf/dwg/DwgStreamCompactValues.h"
#include "DbDwgCompactValues.h"
#include "DbCurveKindsSupport.h"
#include "ObjectFilingTestSupport.h"
#include "OdDbArc.h"
#include "OdDbArcImpl.h"
#include "OdDbAuditInfo.h"
#include "OdDbBinaryDxfFilerImpl.h"
#include "OdDbCircle.h"
#include "OdDbCircleImpl.h"
#include "OdDbEllipse.h"
#include "OdDbEllipseImpl.h"
#include "OdDbLine.h"
#include "OdDbLineImpl.h"
#include "OdDbRay.h"
#include "OdDbRayImpl.h"
#include "OdDbRegAppTable.h"
#include "OdDbRegAppTableRecord.h"
#include "OdDbXline.h"
#include "OdError.h"
#include "RxObjectImpl.h"

namespace curve_kinds_filing_test
{
using object_filing_test::ObjectFilingTest;

const double kPi = 3.14159265358979323846;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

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

void expectNear(const OdGePoint3d& a, const OdGePoint3d& b)
{
  EXPECT_NEAR(a.x, b.x, 1e-9);
  EXPECT_NEAR(a.y, b.y, 1e-9);
  EXPECT_NEAR(a.z, b.z, 1e-9);
}
void expectNear(const OdGeVector3d& a, const OdGeVector3d& b)
{
  EXPECT_NEAR(a.x, b.x, 1e-9);
  EXPECT_NEAR(a.y, b.y, 1e-9);
  EXPECT_NEAR(a.z, b.z, 1e-9);
}

// One kind of curve: how to make one with every value off its default, and
// what must come back.
struct Kind
{
  const char* name;
  std::function<OdDbEntityPtr()> make;
  std::function<void(const OdDbEntity*, const OdDbEntity*)> same;
  bool hasR12Form;
  // The radii, angles, ratios, parameters, thickness, normal and direction
  // are all finite.
  std::function<bool(const OdDbEntity*)> valuesFinite;
};

// Erased, or (new in the drawing) taken out of it by the erase.
bool isGone(const OdDbObject* pObject)
{
  return pObject->objectId().isNull() || pObject->isErased();
}

bool finite(const OdGeVector3d& v)
{
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

std::vector<Kind> kinds()
{
  const OdGeVector3d tilted = OdGeVector3d(1, 2, 3).normal();
  std::vector<Kind> all;
  all.push_back({"line",
                 [=] {
                   OdDbLinePtr p = OdDbLine::createObject();
                   p->setStartPoint(OdGePoint3d(1, 2, 0));
                   p->setEndPoint(OdGePoint3d(4, 6, 1e-300));
                   p->setThickness(2.5);
                   p->setNormal(tilted);
                   return OdDbEntityPtr(p);
                 },
                 [](const OdDbEntity* a, const OdDbEntity* b) {
                   const OdDbLineImpl* x = OdDbLineImpl::getImpl(static_cast<const OdDbLine*>(a));
                   const OdDbLineImpl* y = OdDbLineImpl::getImpl(static_cast<const OdDbLine*>(b));
                   expectNear(x->m_startPoint, y->m_startPoint);
                   expectNear(x->m_endPoint, y->m_endPoint);
                   EXPECT_EQ(x->m_thickness, y->m_thickness);
                   expectNear(x->m_normal, y->m_normal);
                 },
                 true,
                 [](const OdDbEntity* e) {
                   const OdDbLineImpl* x = OdDbLineImpl::getImpl(static_cast<const OdDbLine*>(e));
                   return std::isfinite(x->m_thickness) && finite(x->m_normal);
                 }});
  all.push_back({"circle",
                 [=] {
                   OdDbCirclePtr p = OdDbCircle::createObject();
                   p->setCenter(OdGePoint3d(1, 2, 3));
                   p->setRadius(4.5);
                   p->setThickness(-1);
                   p->setNormal(OdGeVector3d(0, 0, -1));
                   return OdDbEntityPtr(p);
                 },
                 [](const OdDbEntity* a, const OdDbEntity* b) {
                   const OdDbCircleImpl* x = OdDbCircleImpl::getImpl(a);
                   const OdDbCircleImpl* y = OdDbCircleImpl::getImpl(b);
                   expectNear(x->m_center, y->m_center);
                   EXPECT_EQ(x->m_radius, y->m_radius);
                   EXPECT_EQ(x->m_thickness, y->m_thickness);
                   expectNear(x->m_normal, y->m_normal);
                 },
                 true,
                 [](const OdDbEntity* e) {
                   const OdDbCircleImpl* x = OdDbCircleImpl::getImpl(e);
                   return std::isfinite(x->m_radius) && x->m_radius >= 0 && std::isfinite(x->m_thickness) &&
                          finite(x->m_normal);
                 }});
  all.push_back({"arc",
                 [=] {
                   OdDbArcPtr p = OdDbArc::createObject();
                   p->setCenter(OdGePoint3d(-1, 2, 7));
                   p->setRadius(3);
                   p->setNormal(tilted);
                   p->setStartAngle(0.25);
                   p->setEndAngle(5.5);
                   p->setThickness(0.5);
                   return OdDbEntityPtr(p);
                 },
                 [](const OdDbEntity* a, const OdDbEntity* b) {
                   const OdDbArcImpl* x = static_cast<const OdDbArcImpl*>(OdDbCircleImpl::getImpl(a));
                   const OdDbArcImpl* y = static_cast<const OdDbArcImpl*>(OdDbCircleImpl::getImpl(b));
                   expectNear(x->m_center, y->m_center);
                   EXPECT_EQ(x->m_radius, y->m_radius);
                   EXPECT_EQ(x->m_thickness, y->m_thickness);
                   expectNear(x->m_normal, y->m_normal);
                   EXPECT_NEAR(x->m_startAngle, y->m_startAngle, 1e-12);
                   EXPECT_NEAR(x->m_endAngle, y->m_endAngle, 1e-12);
                 },
                 true,
                 [](const OdDbEntity* e) {
                   const OdDbArcImpl* x = static_cast<const OdDbArcImpl*>(OdDbCircleImpl::getImpl(e));
                   return std::isfinite(x->m_radius) && x->m_radius >= 0 && std::isfinite(x->m_thickness) &&
                          finite(x->m_normal) && std::isfinite(x->m_startAngle) && std::isfinite(x->m_endAngle);
                 }});
  all.push_back({"ellipse",
                 [=] {
                   OdDbEllipsePtr p = OdDbEllipse::createObject();
                   p->set(OdGePoint3d(1, 2, 3), tilted, tilted.perpVector() * 4, 0.25, 0.5, 4);
                   return OdDbEntityPtr(p);
                 },
                 [](const OdDbEntity* a, const OdDbEntity* b) {
                   const OdDbEllipse* x = static_cast<const OdDbEllipse*>(a);
                   const OdDbEllipse* y = static_cast<const OdDbEllipse*>(b);
                   expectNear(x->center(), y->center());
                   expectNear(x->majorAxis(), y->majorAxis());
                   expectNear(x->normal(), y->normal());
                   EXPECT_NEAR(x->radiusRatio(), y->radiusRatio(), 1e-12);
                   EXPECT_NEAR(x->startAngle(), y->startAngle(), 1e-9);
                   EXPECT_NEAR(x->endAngle(), y->endAngle(), 1e-9);
                 },
                 false,
                 [](const OdDbEntity* e) {
                   const OdDbEllipse* x = static_cast<const OdDbEllipse*>(e);
                   double s = 0, t = 0;
                   x->startParam(s);
                   x->endParam(t);
                   return finite(x->majorAxis()) && finite(x->minorAxis()) && std::isfinite(x->radiusRatio()) &&
                          std::isfinite(s) && std::isfinite(t);
                 }});
  all.push_back({"ray",
                 [=] {
                   OdDbRayPtr p = OdDbRay::createObject();
                   p->setBasePoint(OdGePoint3d(1, -2, 3));
                   p->setUnitDir(tilted);
                   return OdDbEntityPtr(p);
                 },
                 [](const OdDbEntity* a, const OdDbEntity* b) {
                   EXPECT_EQ(OdDbRayImpl::getImpl(a)->m_basePoint, OdDbRayImpl::getImpl(b)->m_basePoint);
                   expectNear(OdDbRayImpl::getImpl(a)->m_unitDir, OdDbRayImpl::getImpl(b)->m_unitDir);
                 },
                 false,
                 [](const OdDbEntity* e) { return finite(OdDbRayImpl::getImpl(e)->m_unitDir); }});
  all.push_back({"xline",
                 [=] {
                   OdDbXlinePtr p = OdDbXline::createObject();
                   p->setBasePoint(OdGePoint3d(5, 6, 7));
                   p->setUnitDir(OdGeVector3d(0, -1, 0));
                   return OdDbEntityPtr(p);
                 },
                 [](const OdDbEntity* a, const OdDbEntity* b) {
                   EXPECT_EQ(OdDbRayImpl::getImpl(a)->m_basePoint, OdDbRayImpl::getImpl(b)->m_basePoint);
                   EXPECT_EQ(OdDbRayImpl::getImpl(a)->m_unitDir, OdDbRayImpl::getImpl(b)->m_unitDir);
                 },
                 false,
                 [](const OdDbEntity* e) { return finite(OdDbRayImpl::getImpl(e)->m_unitDir); }});
  return all;
}

class CurveKindsFilingTest : public ObjectFilingTest
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    objects_test::addLinetypeClasses(*s_classes)
        .add<OdDbRegAppTable>()
        .add<OdDbRegAppTableRecord>()
        .add<OdDbEntity>()
        .add<OdDbCurve>()
        .add<OdDbLine>()
        .add<OdDbCircle>()
        .add<OdDbArc>()
        .add<OdDbEllipse>()
        .add<OdDbRay>()
        .add<OdDbXline>();
    // What the module's start does for the lines of files.
    s_pOldCompactValues = oddbSetDwgCompactValues(oddbDwgStreamCompactValues());
  }
  static void TearDownTestSuite()
  {
    oddbSetDwgCompactValues(s_pOldCompactValues);
    delete s_classes;
    s_classes = nullptr;
  }
  static ScopedClasses* s_classes;
  static const OdDbDwgCompactValues* s_pOldCompactValues;

  OdDbEntityPtr newOfClass(const OdDbEntity* pSource)
  {
    OdDbEntityPtr p = pSource->getRxClass()->create();
    db()->addObject(p);
    return p;
  }

  // The entity's groups through a binary DXF filer of the version, read back
  // into a new entity of its class.
  OdResult binaryRoundTrip(const OdDbEntity* pSource, OdDbEntity* pBack, int version)
  {
    OdStaticRxObject<OdDbFilerController> writer;
    writer.attachDatabase(version, db());
    OdStreamBufPtr pOut = OdMemoryStream::createNew();
    writer.setStream(pOut);
    OdSmartPtr<OdDbBinaryDxfFilerImpl> pFiler = OdRxObjectImpl<OdDbBinaryDxfFilerImpl>::createObject();
    if (version <= 18) pFiler->setCodeWidth(1);
    pFiler->setController(&writer);
    pSource->dxfOut(pFiler);
    pFiler->writeString(0, OdString(L"EOF"));
    std::string bytes(std::size_t(pOut->tell()), '\0');
    pOut->seek(0, OdStreamBuf::kSeekFromStart);
    pOut->getBytes(&bytes[0], OdUInt32(bytes.size()));

    OdStaticRxObject<OdDbFilerController> reader;
    reader.attachDatabase(version, db());
    OdStreamBufPtr pIn = OdFlatMemStream::createNew(&bytes[0], bytes.size());
    reader.setStream(pIn);
    OdSmartPtr<OdDbBinaryDxfFilerImpl> pIn2 = OdRxObjectImpl<OdDbBinaryDxfFilerImpl>::createObject();
    if (version <= 18) pIn2->setCodeWidth(1);
    pIn2->setController(&reader);
    // The record's name, read by the loader before the record.
    EXPECT_EQ(0, pIn2->nextGroupCode());
    pIn2->readString();
    return pBack->dxfIn(pIn2);
  }
};
ScopedClasses* CurveKindsFilingTest::s_classes = nullptr;
const OdDbDwgCompactValues* CurveKindsFilingTest::s_pOldCompactValues = nullptr;

// Files from version 22 on keep a line's points as a compact pair whose one
// bit stands for two z of exactly 0; other filers and older files keep two
// points.
TEST_F(CurveKindsFilingTest, LinePointsInFiles)
{
  OdDbLinePtr pFlat = added<OdDbLine>();
  pFlat->setStartPoint(OdGePoint3d(1.5, -2, 0));
  pFlat->setEndPoint(OdGePoint3d(1.5, 7, 0));
  OdDbLinePtr pRaised = added<OdDbLine>();
  pRaised->setStartPoint(OdGePoint3d(1.5, -2, 0));
  pRaised->setEndPoint(OdGePoint3d(1.5, 7, 1e-300));
  for (int version : {19, 21, 22, 27, 33})
  {
    SCOPED_TRACE(version);
    OdBinaryData flat = writeFile(pFlat, version);
    OdBinaryData raised = writeFile(pRaised, version);
    // The compact pair leaves out both z of the flat line.
    if (version >= 22)
    {
      EXPECT_LE(flat.size() + 16, raised.size());
    }
    for (OdDbLine* pSource : {pFlat.get(), pRaised.get()})
    {
      OdBinaryData data = writeFile(pSource, version);
      OdDbLinePtr pBack = added<OdDbLine>();
      readFile(pBack, data, version);
      EXPECT_EQ(pSource->startPoint(), pBack->startPoint());
      EXPECT_EQ(pSource->endPoint().z, pBack->endPoint().z);
      EXPECT_EQ(pSource->endPoint(), pBack->endPoint());
    }
  }
  // The same stream read as another filer kind takes two plain points.
  OdDbLinePtr pBack = added<OdDbLine>();
  OdBinaryData data = dwg_round_trip::writeStream(db(), pFlat, OdDbFiler::kCopyFiler, 33);
  dwg_round_trip::readStream(db(), pBack, data, OdDbFiler::kCopyFiler, 33);
  EXPECT_EQ(OdGePoint3d(1.5, 7, 0), pBack->endPoint());
}

TEST_F(CurveKindsFilingTest, DwgRoundTripsEveryVersionAndFilerKind)
{
  for (const Kind& kind : kinds())
  {
    SCOPED_TRACE(kind.name);
    OdDbEntityPtr pSource = kind.make();
    db()->addObject(pSource);
    std::vector<int> versions(std::begin(object_filing_test::kFileVersions),
                              std::end(object_filing_test::kFileVersions));
    if (kind.hasR12Form) versions.insert(versions.begin(), 16);
    for (int version : versions)
    {
      SCOPED_TRACE(version);
      OdBinaryData data = writeFile(pSource, version);
      OdDbEntityPtr pBack = newOfClass(pSource);
      readFile(pBack, data, version);
      kind.same(pSource, pBack);
    }
    for (OdDbFiler::FilerType filerKind : object_filing_test::kOtherKinds)
    {
      SCOPED_TRACE(int(filerKind));
      OdBinaryData data = dwg_round_trip::writeStream(db(), pSource, filerKind, 33);
      OdDbEntityPtr pBack = newOfClass(pSource);
      dwg_round_trip::readStream(db(), pBack, data, filerKind, 33);
      kind.same(pSource, pBack);
    }
  }
}

TEST_F(CurveKindsFilingTest, DxfRoundTripsAsciiAndBinary)
{
  for (const Kind& kind : kinds())
  {
    SCOPED_TRACE(kind.name);
    // Written closed, as a save writes it.
    const OdDbObjectId id = db()->addObject(kind.make());
    std::vector<int> versions = {19, 23, 27, 33};
    if (kind.hasR12Form) versions.insert(versions.begin(), 16);
    for (int version : versions)
    {
      SCOPED_TRACE(version);
      const std::string dxf = writeDxf(id, version);
      OdDbEntityPtr pSource = id.openObject();
      OdDbEntityPtr pBack = newOfClass(pSource);
      ASSERT_EQ(eOk, readDxf(pBack, dxf, version)) << dxf;
      kind.same(pSource, pBack);
      // Binary files of R12 are not written by this library.
      if (version <= 16) continue;
      OdDbEntityPtr pBinary = newOfClass(pSource);
      static_cast<OdDbStub*>(id)->clearFlags(OdDbStub::kSaved);
      ASSERT_EQ(eOk, binaryRoundTrip(pSource, pBinary, version));
      kind.same(pSource, pBinary);
    }
  }
}

// What the writers put in the groups.
TEST_F(CurveKindsFilingTest, DxfGroups)
{
  // A flat line of no thickness writes neither 39 nor 210.
  OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setEndPoint(OdGePoint3d(1, 1, 0));
  const OdDbObjectId lineId = db()->addObject(pLine);
  pLine.release();
  std::string dxf = dxfOf(lineId);
  EXPECT_EQ(std::string::npos, dxf.find("\n39\n")) << dxf;
  EXPECT_EQ(std::string::npos, dxf.find("\n210\n")) << dxf;
  EXPECT_NE(std::string::npos, dxf.find("AcDbLine\n10\n")) << dxf;
  // A circle of normal (0, 0, -1) keeps its centre in entity coordinates.
  OdDbCirclePtr pCircle = OdDbCircle::createObject();
  pCircle->setCenter(OdGePoint3d(1, 2, 3));
  pCircle->setNormal(OdGeVector3d(0, 0, -1));
  const OdDbObjectId circleId = db()->addObject(pCircle);
  pCircle.release();
  dxf = dxfOf(circleId);
  EXPECT_NE(std::string::npos, dxf.find("10\n-1.0\n20\n2.0\n30\n-3.0\n")) << dxf;
  // Rays, construction lines and ellipses have no R12 form at all.
  for (OdRxClass* pClass : {OdDbRay::classDesc(), OdDbXline::classDesc()})
  {
    OdDbEntityPtr p = pClass->create();
    OdDbRayImpl::getImpl(p)->m_unitDir = OdGeVector3d(1, 0, 0);
    const OdDbObjectId id = db()->addObject(p);
    p.release();
    EXPECT_EQ(std::string::npos, writeDxf(id, 16).find("AcDbRay")) << writeDxf(id, 16);
    EXPECT_EQ(std::string::npos, writeDxf(id, 16).find("AcDbXline")) << writeDxf(id, 16);
  }
}

// R12 records: the elevation stands in for a missing z.
TEST_F(CurveKindsFilingTest, R12Elevation)
{
  struct Case
  {
    const char* what;
    std::string groups;
    double startZ, endZ;
  };
  const Case cases[] = {
      {"elevation only", "10\n1\n20\n2\n11\n3\n21\n4\n38\n5\n", 5, 5},
      {"elevation with a z", "10\n1\n20\n2\n30\n1\n11\n3\n21\n4\n38\n5\n", 1, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDbLinePtr p = added<OdDbLine>();
    ASSERT_EQ(eOk, readDxf(p, "0\nLINE\n" + c.groups + "0\nEOF\n", 16));
    EXPECT_EQ(c.startZ, p->startPoint().z);
    EXPECT_EQ(c.endZ, p->endPoint().z);
    OdDbCirclePtr pCircle = added<OdDbCircle>();
    ASSERT_EQ(eOk, readDxf(pCircle, "0\nCIRCLE\n" + c.groups + "40\n1\n0\nEOF\n", 16));
    EXPECT_EQ(c.startZ, pCircle->center().z);
  }
}

// Values of records that no entity may hold: neutralised where a neutral
// value exists, else the record is refused.
TEST_F(CurveKindsFilingTest, HostileDxfValues)
{
  // Each record is the kind's own written record cut after its subclass
  // marker, followed by the groups of the case.
  const OdDbObjectId arcId = db()->addObject(OdDbArc::createObject());
  const OdDbObjectId circleId = db()->addObject(OdDbCircle::createObject());
  // (Each added object is closed as its pointer goes.)
  OdDbEllipsePtr pModel = OdDbEllipse::createObject();
  pModel->set(OdGePoint3d(), OdGeVector3d::kZAxis, OdGeVector3d(1, 0, 0), 0.5);
  const OdDbObjectId ellipseId = db()->addObject(pModel);
  pModel.release();
  OdDbRayPtr pRayModel = OdDbRay::createObject();
  pRayModel->setUnitDir(OdGeVector3d(1, 0, 0));
  const OdDbObjectId rayId = db()->addObject(pRayModel);
  pRayModel.release();
  OdDbXlinePtr pXlineModel = OdDbXline::createObject();
  pXlineModel->setUnitDir(OdGeVector3d(1, 0, 0));
  const OdDbObjectId xlineId = db()->addObject(pXlineModel);
  pXlineModel.release();

  // Values the text filer cannot read become 0.
  OdDbArcPtr pArc = added<OdDbArc>();
  ASSERT_EQ(eOk, readDxf(pArc, dxfCutAfter(arcId, "AcDbCircle",
                                           "10\n1\n20\n1\n30\n0\n39\nnan\n40\nnan\n100\nAcDbArc\n50\ninf\n51\n-nan\n"),
                         33));
  EXPECT_EQ(0.0, pArc->radius());
  EXPECT_EQ(0.0, pArc->thickness());
  EXPECT_EQ(0.0, pArc->startAngle());
  EXPECT_EQ(0.0, pArc->endAngle());
  // A negative radius from DXF is kept.
  OdDbCirclePtr pCircle = added<OdDbCircle>();
  ASSERT_EQ(eOk, readDxf(pCircle, dxfCutAfter(circleId, "AcDbCircle", "40\n-2\n"), 33));
  EXPECT_EQ(-2.0, pCircle->radius());

  struct Case
  {
    const char* what;
    std::string groups;
    OdResult res;
  };
  const std::string centre = "10\n0\n20\n0\n30\n0\n11\n2\n21\n0\n31\n0\n";
  const Case ellipses[] = {
      {"ratio out of range", centre + "40\n1.0000000002\n", eInvalidInput},
      {"ratio left out", centre, eInvalidInput},
      {"zero major axis", "11\n0\n21\n0\n31\n0\n40\n0.5\n", eInvalidInput},
      {"ratio just above 1", centre + "40\n1.00000000005\n", eOk},
  };
  for (const Case& c : ellipses)
  {
    SCOPED_TRACE(c.what);
    OdDbEllipsePtr p = added<OdDbEllipse>();
    const std::string dxf = dxfCutAfter(ellipseId, "AcDbEllipse", c.groups);
    EXPECT_EQ(c.res, errorCode([&] { readDxf(p, dxf, 33); }));
  }
  // A negative ratio turns the normal over.
  OdDbEllipsePtr pEllipse = added<OdDbEllipse>();
  ASSERT_EQ(eOk, readDxf(pEllipse, dxfCutAfter(ellipseId, "AcDbEllipse", centre + "210\n0\n220\n0\n230\n1\n40\n-0.5\n"),
                         33));
  EXPECT_NEAR(0.5, pEllipse->radiusRatio(), 1e-12);
  expectNear(OdGeVector3d(0, 0, -1), pEllipse->normal());

  // A direction is made a unit vector; a zero or undefined one refuses the
  // record, which is erased.
  const Case directions[] = {
      {"long direction", "10\n1\n20\n2\n30\n3\n11\n0\n21\n4\n31\n0\n", eOk},
      {"zero direction", "10\n1\n20\n2\n30\n3\n11\n0\n21\n0\n31\n0\n", eObjectImproperlyRead},
      {"direction left out", "10\n1\n20\n2\n30\n3\n", eObjectImproperlyRead},
  };
  for (const Case& c : directions)
  {
    SCOPED_TRACE(c.what);
    OdDbRayPtr p = added<OdDbRay>();
    EXPECT_EQ(c.res, readDxf(p, dxfCutAfter(rayId, "AcDbRay", c.groups), 33));
    OdDbXlinePtr pXline = added<OdDbXline>();
    EXPECT_EQ(c.res, readDxf(pXline, dxfCutAfter(xlineId, "AcDbXline", c.groups), 33));
    if (c.res == eOk)
    {
      EXPECT_EQ(OdGeVector3d(0, 1, 0), p->unitDir());
      EXPECT_EQ(OdGeVector3d(0, 1, 0), pXline->unitDir());
    }
    else
    {
      EXPECT_TRUE(isGone(p));
      EXPECT_TRUE(isGone(pXline));
    }
  }
}

// An ellipse read with audit information keeps a bad ratio for the audit,
// which clamps it; the audit erases ellipses of no size or no sweep.
TEST_F(CurveKindsFilingTest, EllipseAudit)
{
  OdDbEllipsePtr pModel = OdDbEllipse::createObject();
  pModel->set(OdGePoint3d(), OdGeVector3d::kZAxis, OdGeVector3d(1, 0, 0), 0.5);
  const OdDbObjectId modelId = db()->addObject(pModel);
  pModel.release();
  const std::string tooRound =
      dxfCutAfter(modelId, "AcDbEllipse", "10\n0\n20\n0\n30\n0\n11\n2\n21\n0\n31\n0\n40\n1.0000000002\n");
  // What the entity base finds in this test's drawing comes on top of the
  // ellipse's own findings.
  int baseFound = 0, baseFixed = 0;
  for (bool bFix : {false, true})
  {
    OdDbEllipsePtr pGood = added<OdDbEllipse>();
    pGood->set(OdGePoint3d(), OdGeVector3d::kZAxis, OdGeVector3d(1, 0, 0), 0.5);
    OdDbAuditInfo healthy;
    healthy.setFixErrors(bFix);
    pGood->audit(&healthy);
    (bFix ? baseFixed : baseFound) = bFix ? healthy.numFixes() : healthy.numErrors();
  }
  OdDbEllipsePtr p = added<OdDbEllipse>();
  EXPECT_EQ(eInvalidInput, errorCode([&] { readDxf(p, tooRound, 33); }));
  OdDbAuditInfo audit;
  audit.setFixErrors(true);
  ASSERT_EQ(eOk, readDxf(p, tooRound, 33, &audit));
  EXPECT_NEAR(1.0000000002, p->radiusRatio(), 1e-15);
  p->audit(&audit);
  EXPECT_EQ(1 + baseFixed, audit.numErrors());
  EXPECT_EQ(1 + baseFixed, audit.numFixes());
  EXPECT_EQ(1.0, p->radiusRatio());
  EXPECT_FALSE(isGone(p));

  struct Case
  {
    const char* what;
    std::function<void(OdDbEllipseImpl*)> damage;
  };
  const Case cases[] = {
      {"zero major radius", [](OdDbEllipseImpl* pImpl) { pImpl->m_arc.setMajorRadius(0); }},
      {"no sweep", [](OdDbEllipseImpl* pImpl) { pImpl->m_arc.setAngles(1, 1); }},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDbEllipsePtr pBad = added<OdDbEllipse>();
    pBad->set(OdGePoint3d(), OdGeVector3d::kZAxis, OdGeVector3d(1, 0, 0), 0.5);
    c.damage(OdDbEllipseImpl::getImpl(pBad));
    OdDbAuditInfo check;
    pBad->audit(&check);
    EXPECT_EQ(1 + baseFound, check.numErrors());
    EXPECT_FALSE(isGone(pBad));
    OdDbAuditInfo fix;
    fix.setFixErrors(true);
    pBad->audit(&fix);
    EXPECT_EQ(1 + baseFixed, fix.numFixes());
    EXPECT_TRUE(isGone(pBad));
  }
}

// A stream whose n-th value read (a double, point or vector, counted
// together) is replaced by a value that is not finite.
class PoisonStream : public dwg_round_trip::KindStream
{
 public:
  int target = -1;
  double poison = kNaN;
  int seen = 0;
  double readDouble() override { return hit() ? poison : KindStream::readDouble(); }
  OdGePoint3d readPoint3d() override
  {
    const OdGePoint3d p = KindStream::readPoint3d();
    return hit() ? OdGePoint3d(p.x, poison, p.z) : p;
  }
  OdGeVector3d readVector3d() override
  {
    const OdGeVector3d v = KindStream::readVector3d();
    return hit() ? OdGeVector3d(poison, v.y, v.z) : v;
  }

 private:
  bool hit() { return seen++ == target; }
};

TEST_F(CurveKindsFilingTest, HostileDwgRecords)
{
  for (const Kind& kind : kinds())
  {
    SCOPED_TRACE(kind.name);
    OdDbEntityPtr pSource = kind.make();
    db()->addObject(pSource);
    OdBinaryData data = dwg_round_trip::writeStream(db(), pSource, OdDbFiler::kCopyFiler, 33);
    // A record cut at every length ends in an error, never in a crash.
    for (unsigned cut = 0; cut < data.size(); ++cut)
    {
      OdBinaryData part(data);
      part.resize(cut);
      OdDbEntityPtr pBack = newOfClass(pSource);
      errorCode([&] { dwg_round_trip::readStream(db(), pBack, part, OdDbFiler::kCopyFiler, 33); });
    }
    // Each value in turn undefined or infinite: the record reads with its
    // values neutralised, or it is refused and its entity erased.
    int reads = 0;
    {
      OdStaticRxObject<PoisonStream> in;
      in.pDb = db();
      in.openRead(&data);
      OdDbEntityPtr pBack = newOfClass(pSource);
      ASSERT_EQ(eOk, pBack->readDwgFields(&in));
      reads = in.seen;
    }
    for (double poison : {kNaN, std::numeric_limits<double>::infinity()})
      for (int target = 0; target < reads; ++target)
      {
        SCOPED_TRACE(target);
        OdStaticRxObject<PoisonStream> in;
        in.pDb = db();
        in.target = target;
        in.poison = poison;
        in.openRead(&data);
        OdDbEntityPtr pBack = newOfClass(pSource);
        OdResult res = eOk;
        try
        {
          res = pBack->readDwgFields(&in);
        }
        catch (const OdError& error)
        {
          // The common entity part refuses its own bad values by throwing;
          // the loader drops the record.
          EXPECT_EQ(eObjectImproperlyRead, error.code());
          continue;
        }
        if (res == eOk)
          EXPECT_TRUE(kind.valuesFinite(pBack));
        else
        {
          EXPECT_EQ(eObjectImproperlyRead, res);
          EXPECT_TRUE(isGone(pBack));
        }
      }
  }
  // A negative radius from DWG becomes 0.
  OdDbCirclePtr pCircle = added<OdDbCircle>();
  pCircle->setRadius(-4);
  OdBinaryData data = dwg_round_trip::writeStream(db(), pCircle, OdDbFiler::kCopyFiler, 33);
  OdDbCirclePtr pBack = added<OdDbCircle>();
  dwg_round_trip::readStream(db(), pBack, data, OdDbFiler::kCopyFiler, 33);
  EXPECT_EQ(0.0, pBack->radius());
  // A zero direction refuses a construction line.
  OdDbXlinePtr pXline = added<OdDbXline>();
  data = dwg_round_trip::writeStream(db(), pXline, OdDbFiler::kCopyFiler, 33);
  OdStaticRxObject<dwg_round_trip::KindStream> in;
  in.pDb = db();
  in.openRead(&data);
  OdDbXlinePtr pXlineBack = added<OdDbXline>();
  EXPECT_EQ(eObjectImproperlyRead, pXlineBack->readDwgFields(&in));
  EXPECT_TRUE(isGone(pXlineBack));
}
}  // namespace curve_kinds_filing_test
