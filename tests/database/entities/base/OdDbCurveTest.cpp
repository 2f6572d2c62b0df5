// Curves: the base's composed queries, its answers with and without a curve protocol extension, and creation from geometry curves.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "../../../dbroot/DbServicesTestSupport.h"
#include "../../DbClassesTestSupport.h"
#include "Ge/OdGeCircArc3d.h"
#include "Ge/OdGeCompositeCurve3d.h"
#include "Ge/OdGeEllipArc3d.h"
#include "Ge/OdGeLine3d.h"
#include "Ge/OdGeKnotVector.h"
#include "Ge/OdGeLineSeg3d.h"
#include "Ge/OdGeNurbCurve3d.h"
#include "Ge/OdGeOffsetCurve3d.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGePolyline3d.h"
#include "Ge/OdGeRay3d.h"
#include "OdDbCurve.h"
#include "OdDbCurvePE.h"
#include "OdDbEntity.h"
#include "OdError_NotThatKindOfClass.h"
#include "RxObjectImpl.h"

namespace
{
// A straight curve from m_start to m_end with parameters 0 to 1; only the
// primitive queries are its own. A point off the segment has no parameter.
class TestSegment : public OdDbCurve
{
 public:
  OdGePoint3d m_start;
  OdGePoint3d m_end{2, 0, 0};
  std::wstring m_className;  // what the creation test made it as
  OdGeVector3d m_normalSeen;
  bool m_normalGiven = false;

  OdResult startParam(double& p) const override { p = 0.0; return eOk; }
  OdResult endParam(double& p) const override { p = 1.0; return eOk; }
  OdResult startPoint(OdGePoint3d& p) const override { p = m_start; return eOk; }
  OdResult endPoint(OdGePoint3d& p) const override { p = m_end; return eOk; }
  OdResult pointAtParam(double t, OdGePoint3d& p) const override
  {
    if (t < 0.0 || t > 1.0) return eInvalidInput;
    p = m_start + (m_end - m_start) * t;
    return eOk;
  }
  OdResult paramAtPoint(const OdGePoint3d& p, double& t) const override
  {
    const OdGeVector3d along = m_end - m_start;
    const double s = (p - m_start).dotProduct(along) / along.lengthSqrd();
    if (!(m_start + along * s).isEqualTo(p) || s < 0.0 || s > 1.0) return ePointNotOnEntity;
    t = s;
    return eOk;
  }
  OdResult distAtParam(double t, double& d) const override
  {
    d = t * m_start.distanceTo(m_end);
    return eOk;
  }
  OdResult paramAtDist(double d, double& t) const override
  {
    const double length = m_start.distanceTo(m_end);
    if (d < 0.0 || d > length) return eInvalidInput;
    t = d / length;
    return eOk;
  }
  OdResult firstDerivAtParam(double, OdGeVector3d& v) const override
  {
    v = m_end - m_start;
    return eOk;
  }
  OdResult setFromGeCurve(const OdGeCurve3d&, OdGeVector3d* pNormal, const OdGeTol&) override;
};

// The second derivative of a straight curve, for the composed point form.
class TestSegmentWithSecondDeriv : public TestSegment
{
 public:
  OdResult secondDerivAtParam(double, OdGeVector3d& v) const override
  {
    v = OdGeVector3d(1, 1, 1);
    return eOk;
  }
};

// The classes that answer a geometry curve's setFromGeCurve with an error.
std::set<std::wstring> g_refusingClasses;

OdResult TestSegment::setFromGeCurve(const OdGeCurve3d&, OdGeVector3d* pNormal, const OdGeTol&)
{
  m_normalGiven = pNormal != nullptr;
  if (pNormal) m_normalSeen = *pNormal;
  return g_refusingClasses.count(m_className) ? eInvalidInput : eOk;
}

OdSmartPtr<TestSegment> newSegment()
{
  return OdRxObjectImpl<TestSegment>::createObject();
}

// The curve entity class names creation may ask for; each stands in as a
// registered class making a TestSegment that knows its name.
const wchar_t* const kCurveClassNames[] = {L"AcDbCircle",     L"AcDbArc",    L"AcDbEllipse",
                                           L"AcDbXline",      L"AcDbLine",   L"AcDbRay",
                                           L"AcDb3dPolyline", L"AcDbSpline", L"AcDbPolyline",
                                           L"AcDb2dPolyline"};
template <int N>
OdRxObjectPtr makeNamedSegment()
{
  OdSmartPtr<TestSegment> p = newSegment();
  p->m_className = kCurveClassNames[N];
  return OdRxObjectPtr(p.get());
}
template <int... N>
std::vector<OdPseudoConstructorType> constructors(std::integer_sequence<int, N...>)
{
  return {&makeNamedSegment<N>...};
}

// Answers every operation with eDegenerateGeometry and notes which ran.
class RecordingCurvePE : public OdRxObjectImpl<OdDbCurvePE>
{
 public:
  mutable std::vector<std::string> calls;
  mutable const OdDbCurve* pLastCurve = nullptr;
  OdResult note(const char* name, const OdDbCurve* pCurve) const
  {
    calls.push_back(name);
    pLastCurve = pCurve;
    return eDegenerateGeometry;
  }
  OdResult orthoProjectedCurve(const OdDbCurve* c, const OdGePlane&, OdDbCurvePtr&) const override
  {
    return note("orthoProjectedCurve", c);
  }
  OdResult projectedCurve(const OdDbCurve* c, const OdGePlane&, const OdGeVector3d&,
                          OdDbCurvePtr&) const override
  {
    return note("projectedCurve", c);
  }
  OdResult offsetCurves(const OdDbCurve* c, double, OdRxObjectPtrArray&) const override
  {
    return note("offsetCurves", c);
  }
  OdResult offsetCurvesInPlane(const OdDbCurve* c, const OdGeVector3d&, double,
                               OdRxObjectPtrArray&) const override
  {
    return note("offsetCurvesInPlane", c);
  }
  OdResult splitAtParams(const OdDbCurve* c, const OdGeDoubleArray&, OdRxObjectPtrArray&) const override
  {
    return note("splitAtParams", c);
  }
  OdResult splitAtPoints(const OdDbCurve* c, const OdGePoint3dArray&, OdRxObjectPtrArray&) const override
  {
    return note("splitAtPoints", c);
  }
  OdResult extendToParam(OdDbCurve* c, double) const override { return note("extendToParam", c); }
  OdResult extendToPoint(OdDbCurve* c, bool, const OdGePoint3d&) const override
  {
    return note("extendToPoint", c);
  }
  OdResult toSpline(const OdDbCurve* c, OdDbSplinePtr&) const override { return note("toSpline", c); }
  OdResult nearestPoint(const OdDbCurve* c, const OdGePoint3d&, OdGePoint3d&, bool) const override
  {
    return note("nearestPoint", c);
  }
  OdResult nearestPointAlong(const OdDbCurve* c, const OdGePoint3d&, const OdGeVector3d&, OdGePoint3d&,
                             bool) const override
  {
    return note("nearestPointAlong", c);
  }
};

// A running run time (creation finds classes in its class dictionary) with
// the curve classes registered.
class CurveTest : public dbservices::RuntimeFixture
{
 protected:
  void SetUp() override
  {
    RuntimeFixture::SetUp();
    m_pClasses = std::make_unique<ScopedClasses>();
    addObjectCoreClasses(*m_pClasses).add<OdDbEntity>().add<OdDbCurve>().add<OdDbCurvePE>();
  }
  void TearDown() override
  {
    m_pClasses.reset();
    RuntimeFixture::TearDown();
  }
  std::unique_ptr<ScopedClasses> m_pClasses;
};

// Each delegated operation, called on a curve.
struct DelegatedOp
{
  const char* name;
  OdResult (*call)(OdDbCurve& curve);
};
const DelegatedOp kDelegatedOps[] = {
    {"orthoProjectedCurve",
     [](OdDbCurve& c) { OdDbCurvePtr p; return c.orthoProjectedCurve(OdGePlane(), p); }},
    {"projectedCurve",
     [](OdDbCurve& c) { OdDbCurvePtr p; return c.projectedCurve(OdGePlane(), OdGeVector3d::kZAxis, p); }},
    {"offsetCurves", [](OdDbCurve& c) { OdRxObjectPtrArray a; return c.offsetCurves(1.0, a); }},
    {"offsetCurvesInPlane",
     [](OdDbCurve& c) { OdRxObjectPtrArray a; return c.offsetCurvesInPlane(OdGeVector3d::kZAxis, 1.0, a); }},
    {"splitAtParams",
     [](OdDbCurve& c) { OdRxObjectPtrArray a; return c.splitAtParams(OdGeDoubleArray(), a); }},
    {"splitAtPoints",
     [](OdDbCurve& c) { OdRxObjectPtrArray a; return c.splitAtPoints(OdGePoint3dArray(), a); }},
    {"extendToParam", [](OdDbCurve& c) { return c.extendToParam(2.0); }},
    {"extendToPoint", [](OdDbCurve& c) { return c.extendToPoint(true, OdGePoint3d(-1, 0, 0)); }},
    // The spline class is not complete here: its pointer is never destroyed.
    {"toSpline", [](OdDbCurve& c) { static OdDbSplinePtr* p = new OdDbSplinePtr; return c.toSpline(*p); }},
    {"nearestPoint", [](OdDbCurve& c) { OdGePoint3d p; return c.nearestPoint(OdGePoint3d(1, 1, 0), p); }},
    {"nearestPointAlong",
     [](OdDbCurve& c) { OdGePoint3d p; return c.nearestPointAlong(OdGePoint3d(1, 1, 0), OdGeVector3d::kYAxis, p); }},
};
}  // namespace

TEST_F(CurveTest, ComposedQueriesGoThroughThePrimitives)
{
  OdSmartPtr<TestSegment> pCurve = newSegment();
  double dist = -1.0;
  EXPECT_EQ(eOk, pCurve->distAtPoint(OdGePoint3d(0.5, 0, 0), dist));
  EXPECT_DOUBLE_EQ(0.5, dist);
  OdGePoint3d point;
  EXPECT_EQ(eOk, pCurve->pointAtDist(1.5, point));
  EXPECT_EQ(OdGePoint3d(1.5, 0, 0), point);
  OdGeVector3d deriv;
  EXPECT_EQ(eOk, pCurve->firstDerivAtPoint(OdGePoint3d(1, 0, 0), deriv));
  EXPECT_EQ(OdGeVector3d(2, 0, 0), deriv);

  // The first failure is the answer and the output stays as it was.
  dist = -1.0;
  EXPECT_EQ(ePointNotOnEntity, pCurve->distAtPoint(OdGePoint3d(0.5, 1, 0), dist));
  EXPECT_EQ(-1.0, dist);
  EXPECT_EQ(eInvalidInput, pCurve->pointAtDist(3.0, point));
  EXPECT_EQ(ePointNotOnEntity, pCurve->firstDerivAtPoint(OdGePoint3d(5, 0, 0), deriv));

  // Without a second derivative of its own the point form answers 3, also for
  // a point on the curve; with one it goes through it.
  EXPECT_EQ(eNotImplementedYet, pCurve->secondDerivAtParam(0.5, deriv));
  EXPECT_EQ(eNotImplementedYet, pCurve->secondDerivAtPoint(OdGePoint3d(1, 0, 0), deriv));
  OdSmartPtr<TestSegment> pWithSecond = OdRxObjectImpl<TestSegmentWithSecondDeriv>::createObject();
  EXPECT_EQ(eOk, pWithSecond->secondDerivAtPoint(OdGePoint3d(1, 0, 0), deriv));
  EXPECT_EQ(OdGeVector3d(1, 1, 1), deriv);
  EXPECT_EQ(ePointNotOnEntity, pWithSecond->secondDerivAtPoint(OdGePoint3d(1, 1, 0), deriv));
}

TEST_F(CurveTest, BaseAnswers)
{
  OdSmartPtr<TestSegment> pCurve = newSegment();
  EXPECT_FALSE(pCurve->isClosed());
  EXPECT_FALSE(pCurve->isPeriodic());
  // Ends within the default tolerance count as one point.
  pCurve->m_end.set(1e-11, 0, 0);
  EXPECT_TRUE(pCurve->isClosed());
  pCurve->m_end.set(1e-9, 0, 0);
  EXPECT_FALSE(pCurve->isClosed());

  double area = -1.0;
  EXPECT_EQ(eNotImplementedYet, pCurve->area(area));
  EXPECT_EQ(-1.0, area);
  EXPECT_EQ(eNotImplementedYet, pCurve->reverseCurve());
  OdGeCurve3d* pGe = nullptr;
  EXPECT_EQ(eNotImplementedYet, pCurve->toGeCurve(pGe));
  EXPECT_EQ(nullptr, pGe);
  OdSmartPtr<TestSegmentWithSecondDeriv> pPlain = OdRxObjectImpl<TestSegmentWithSecondDeriv>::createObject();
  EXPECT_EQ(eNotImplementedYet, pPlain->OdDbCurve::setFromGeCurve(OdGeLineSeg3d()));
  EXPECT_EQ(0, pCurve->vertexIndexOf(nullptr));
}

TEST_F(CurveTest, DelegatedOperationsAnswerThroughTheExtensionOnly)
{
  OdSmartPtr<TestSegment> pCurve = newSegment();
  for (const DelegatedOp& op : kDelegatedOps)
  {
    SCOPED_TRACE(op.name);
    EXPECT_EQ(eNotImplementedYet, op.call(*pCurve));
  }

  // Attached to the curve base, the extension answers for its derived classes.
  OdSmartPtr<RecordingCurvePE> pX = OdRxObjectImpl<RecordingCurvePE>::createObject();
  OdDbCurve::classDesc()->addProtocolExtension(OdDbCurvePE::classDesc(), pX);
  for (const DelegatedOp& op : kDelegatedOps)
  {
    SCOPED_TRACE(op.name);
    pX->calls.clear();
    EXPECT_EQ(eDegenerateGeometry, op.call(*pCurve));
    ASSERT_EQ(1u, pX->calls.size());
    EXPECT_EQ(op.name, pX->calls[0]) << "the operation of the same name";
    EXPECT_EQ(pCurve.get(), pX->pLastCurve);
  }
  // The operations of the base itself do not ask it.
  pX->calls.clear();
  double area;
  EXPECT_EQ(eNotImplementedYet, pCurve->area(area));
  EXPECT_EQ(eNotImplementedYet, pCurve->reverseCurve());
  EXPECT_TRUE(pX->calls.empty());
  OdDbCurve::classDesc()->removeProtocolExtension(OdDbCurvePE::classDesc());
  EXPECT_EQ(eNotImplementedYet, kDelegatedOps[0].call(*pCurve));
}

TEST_F(CurveTest, ExtensionClassRegistration)
{
  OdRxClass* pDesc = OdDbCurvePE::classDesc();
  ASSERT_NE(nullptr, pDesc);
  EXPECT_EQ(L"OdDbCurvePE", text(pDesc->name()));
  EXPECT_EQ(OdRxObject::classDesc(), pDesc->parent());
  EXPECT_EQ(nullptr, pDesc->constructor()) << "no creation function";
  EXPECT_EQ(eExtendedError, errorCode([] { OdDbCurvePE::registerClass(); }));
}

// Creation from geometry curves, with every curve entity class stood in for
// by a registered test class.
class CurveCreationTest : public CurveTest
{
 protected:
  void SetUp() override
  {
    CurveTest::SetUp();
    const auto makers = constructors(std::make_integer_sequence<int, 10>());
    for (size_t i = 0; i < makers.size(); ++i)
      m_standIns.push_back(odrxCreateClass(kCurveClassNames[i], OdDbCurve::classDesc(), makers[i], 0, 0, 0,
                                           L"", L"", nullptr, 0));
    g_refusingClasses.clear();
  }
  void TearDown() override
  {
    for (OdRxClass* pClass : m_standIns) odrxDeleteClass(pClass);
    g_refusingClasses.clear();
    CurveTest::TearDown();
  }
  static std::wstring madeAs(const OdDbCurvePtr& p)
  {
    return p.isNull() ? L"none" : static_cast<TestSegment*>(p.get())->m_className;
  }
  std::vector<OdRxClass*> m_standIns;
};

TEST_F(CurveCreationTest, EachGeometryKindMakesItsEntityClass)
{
  OdGeLineSeg3d seg1(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0));
  OdGeLineSeg3d seg2(OdGePoint3d(1, 0, 0), OdGePoint3d(1, 1, 0));
  OdGeCurve3d* segs[] = {&seg1, &seg2};
  const OdGePoint3d polyPoints[] = {OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0), OdGePoint3d(1, 1, 0)};
  OdGeKnotVector knots;
  OdGePoint3dArray controls;
  for (double k : {0.0, 0.0, 1.0, 1.0}) knots.append(k);
  controls.append(OdGePoint3d(0, 0, 0));
  controls.append(OdGePoint3d(1, 1, 0));
  struct Case
  {
    const char* what;
    const OdGeCurve3d* pCurve;
    const wchar_t* expected;
  };
  const OdGeCircArc3d fullCircle(OdGePoint3d(0, 0, 0), OdGeVector3d::kZAxis, 2.0);
  const OdGeCircArc3d halfArc(OdGePoint3d(0, 0, 0), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 2.0, 0.0,
                              3.14159);
  const OdGeEllipArc3d ellipse(OdGePoint3d(0, 0, 0), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, 2.0, 1.0);
  const OdGeLine3d line(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0));
  const OdGeRay3d ray(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0));
  const OdGePolyline3d polyline(3, polyPoints);
  const OdGeNurbCurve3d nurbs(1, knots, controls);
  const OdGeCompositeCurve3d composite(segs, 2);
  const Case cases[] = {
      {"closed circular arc", &fullCircle, L"AcDbCircle"},
      {"open circular arc", &halfArc, L"AcDbArc"},
      {"elliptical arc", &ellipse, L"AcDbEllipse"},
      {"unbounded line", &line, L"AcDbXline"},
      {"line segment", &seg1, L"AcDbLine"},
      {"ray", &ray, L"AcDbRay"},
      {"polyline", &polyline, L"AcDb3dPolyline"},
      {"NURBS curve", &nurbs, L"AcDbSpline"},
      {"composite curve", &composite, L"AcDb3dPolyline"},
  };
  OdGeVector3d normal(0, 0, -1);
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDbCurvePtr pMade;
    EXPECT_EQ(eOk, OdDbCurve::createFromGeCurve(*c.pCurve, pMade, &normal));
    EXPECT_EQ(c.expected, madeAs(pMade));
  }
}

TEST_F(CurveCreationTest, CompositeCurvesFallBackInTurn)
{
  OdGeLineSeg3d seg1(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0));
  OdGeCurve3d* segs[] = {&seg1};
  const OdGeCompositeCurve3d composite(segs, 1);
  OdGeVector3d normal(0, 1, 0);
  struct Case
  {
    std::set<std::wstring> refusing;
    OdResult expected;
    const wchar_t* madeAs;
    bool normalGiven;
  };
  const Case cases[] = {
      {{}, eOk, L"AcDb3dPolyline", false},
      {{L"AcDb3dPolyline"}, eOk, L"AcDbPolyline", false},
      // The last try gets the caller's normal, and its refusal is the answer
      // with the entity handed out all the same.
      {{L"AcDb3dPolyline", L"AcDbPolyline"}, eOk, L"AcDb2dPolyline", true},
      {{L"AcDb3dPolyline", L"AcDbPolyline", L"AcDb2dPolyline"}, eInvalidInput, L"AcDb2dPolyline", true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::PrintToString(c.refusing.size()));
    g_refusingClasses = c.refusing;
    OdDbCurvePtr pMade;
    EXPECT_EQ(c.expected, OdDbCurve::createFromGeCurve(composite, pMade, &normal));
    EXPECT_EQ(c.madeAs, madeAs(pMade));
    const TestSegment* pSeg = static_cast<const TestSegment*>(pMade.get());
    EXPECT_EQ(c.normalGiven, pSeg->m_normalGiven);
    if (c.normalGiven)
    {
      EXPECT_EQ(normal, pSeg->m_normalSeen);
    }
  }
  // A refused single-class conversion hands the entity out too.
  g_refusingClasses = {L"AcDbLine"};
  OdDbCurvePtr pMade;
  EXPECT_EQ(eInvalidInput, OdDbCurve::createFromGeCurve(seg1, pMade));
  EXPECT_EQ(L"AcDbLine", madeAs(pMade));
}

TEST_F(CurveCreationTest, UnknownKindsAndMissingClasses)
{
  OdDbCurvePtr pKept = newSegment();
  OdDbCurvePtr pResult = pKept;
  OdGeLineSeg3d seg(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0));

  // A kind without an entity class: 3, the result untouched.
  const OdGeOffsetCurve3d offset(seg, OdGeVector3d::kZAxis, 1.0);
  EXPECT_EQ(eNotImplementedYet, OdDbCurve::createFromGeCurve(offset, pResult));
  EXPECT_EQ(pKept, pResult);

  // An unregistered class throws eNotInitializedYet.
  odrxDeleteClass(m_standIns[4]);
  m_standIns.erase(m_standIns.begin() + 4);
  EXPECT_EQ(eNotInitializedYet, errorCode([&] { OdDbCurve::createFromGeCurve(seg, pResult); }));
  EXPECT_EQ(pKept, pResult);

  // A class that makes something other than a curve throws
  // OdError_NotThatKindOfClass.
  m_standIns.push_back(odrxCreateClass(
      L"AcDbLine", OdDbEntity::classDesc(),
      [] { return OdRxObjectPtr(OdRxObjectImpl<OdRxObject>::createObject()); }, 0, 0, 0, L"", L"", nullptr, 0));
  bool wrongKind = false;
  try
  {
    OdDbCurve::createFromGeCurve(seg, pResult);
  }
  catch (const OdError_NotThatKindOfClass&)
  {
    wrongKind = true;
  }
  EXPECT_TRUE(wrongKind);
  EXPECT_EQ(pKept, pResult);
}
