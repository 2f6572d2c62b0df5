// Tests of the 3d implementation root, the surface base and the point on a curve.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "../../geometry/OdGeCurve3dImpl.h"
#include "../../geometry/OdGeSurfaceImpl.h"
#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGePointOnCurve3d.h"
#include "Ge/OdGeSurface.h"
#include "GeCoreTestSupport.h"
#include "OdError.h"
#include "OdString.h"

namespace
{
// Records the matrix that the transformations hand over.
class RecordingImpl : public OdGeEntity3dImpl
{
 public:
  OdGeEntity3dImpl& transformBy(const OdGeMatrix3d& xfm) override
  {
    m_last = xfm;
    ++m_calls;
    return *this;
  }
  OdGeMatrix3d m_last;
  int m_calls = 0;
};

// A plain surface base with (u, v) -> (u, v, u * v) where it is asked for.
class SaddleImpl : public OdGeSurfaceImpl
{
 public:
  OdGeEntity3dImpl* copy() const override { return new SaddleImpl(*this); }
  OdGePoint2d paramOf(const OdGePoint3d& point, const OdGeTol&) const override
  {
    return OdGePoint2d(point.x, point.y);
  }
  OdGePoint3d evalPoint(const OdGePoint2d& uv) const override
  {
    return OdGePoint3d(uv.x, uv.y, uv.x * uv.y);
  }
  using OdGeSurfaceImpl::evalPoint;
};

class Saddle : public OdGeSurface
{
 public:
  Saddle() { connectTo(new SaddleImpl()); }
};

// A line along x with parameter = x.
class AxisCurveImpl : public OdGeCurve3dImpl
{
 public:
  OdGeEntity3dImpl* copy() const override { return new AxisCurveImpl(*this); }
  bool isEqualTo(const OdGeEntity3dImpl* pOther, const OdGeTol&) const override
  {
    return pOther && pOther->type() == type();
  }
  OdGePoint3d evalPoint(double param, int, OdGeVector3dArray&) const override
  {
    return OdGePoint3d(param, 0.0, 0.0);
  }
  using OdGeCurve3dImpl::evalPoint;
};

class AxisCurve : public OdGeCurve3d
{
 public:
  AxisCurve() { connectTo(new AxisCurveImpl()); }
};

OdString errorText(const std::function<void()>& call, int* pCode = nullptr)
{
  try
  {
    call();
  }
  catch (const OdError& error)
  {
    if (pCode) *pCode = error.code();
    return error.description();
  }
  return OdString(L"(nothing)");
}
}  // namespace

TEST(GeEntity3dImplRoot, KindsAndNotImplementedNames)
{
  OdGeEntity3dImpl root;
  EXPECT_TRUE(root.isKindOf(OdGe::kEntity3d));
  EXPECT_FALSE(root.isKindOf(OdGe::kEntity2d));
  EXPECT_EQ(OdGe::kEntity3d, root.type());
  OdGeCurve3dImpl curve;
  EXPECT_TRUE(curve.isKindOf(OdGe::kCurve3d));
  EXPECT_TRUE(curve.isKindOf(OdGe::kEntity3d));
  EXPECT_FALSE(curve.isKindOf(OdGe::kSurface));
  OdGeSurfaceImpl surface;
  EXPECT_TRUE(surface.isKindOf(OdGe::kSurface));
  EXPECT_TRUE(surface.isKindOf(OdGe::kEntity3d));
  EXPECT_FALSE(surface.isKindOf(OdGe::kEntity2d));

  // The transformations fail in transformBy, with the object's own kind.
  EXPECT_EQ(OdString(L"Not implemented yet method transformBy for Ge type kCurve3d"),
            errorText([&] { curve.translateBy(OdGeVector3d(1, 0, 0)); }));
  EXPECT_EQ(OdString(L"Not implemented yet method transformBy for Ge type kSurface"),
            errorText([&] { surface.scaleBy(2.0, OdGePoint3d()); }));
  EXPECT_EQ(OdString(L"Not implemented yet method isEqualTo for Ge type kEntity3d"),
            errorText([&] { (void)(root == root); }));
  EXPECT_EQ(OdString(L"Not implemented yet method copy for Ge type kSurface"),
            errorText([&] { surface.copy(); }));
  EXPECT_EQ(OdString(L"Not implemented yet method isOn for Ge type kEntity3d"),
            errorText([&] { root.isOn(OdGePoint3d(), OdGeContext::defaultTol); }));
}

TEST(GeEntity3dImplRoot, TransformationsBuildTheirMatrix)
{
  RecordingImpl impl;
  EXPECT_EQ(&impl, &impl.translateBy(OdGeVector3d(1, 2, 3)));
  EXPECT_TRUE(impl.m_last.isEqualTo(OdGeMatrix3d::translation(OdGeVector3d(1, 2, 3))));

  impl.scaleBy(2.0, OdGePoint3d(1, 1, 1));
  EXPECT_EQ(2.0, impl.m_last(0, 0));
  EXPECT_EQ(2.0, impl.m_last(2, 2));
  EXPECT_EQ(1.0, impl.m_last(3, 3));
  expectNear(impl.m_last.translation(), OdGeVector3d(-1, -1, -1));

  impl.rotateBy(1e-11, OdGeVector3d::kZAxis, OdGePoint3d(5, 5, 5));
  EXPECT_EQ(3, impl.m_calls);
  EXPECT_TRUE(impl.m_last.isEqualTo(OdGeMatrix3d()));

  impl.rotateBy(3.14159265358979323846 / 2, OdGeVector3d::kZAxis, OdGePoint3d(1, 0, 0));
  expectNear(impl.m_last * OdGePoint3d(2, 0, 0), OdGePoint3d(1, 1, 0));

  impl.mirror(OdGePlane(OdGePoint3d(0, 0, 1), OdGeVector3d::kZAxis));
  expectNear(impl.m_last * OdGePoint3d(3, 4, 5), OdGePoint3d(3, 4, -3));

  // A huge angle is invalid input; a returning hook hands over the identity.
  int code = 0;
  errorText([&] { impl.rotateBy(1e11, OdGeVector3d::kZAxis, OdGePoint3d()); }, &code);
  EXPECT_EQ(eInvalidInput, code);
  GeErrorRecorder recorder;
  impl.rotateBy(1e11, OdGeVector3d::kZAxis, OdGePoint3d());
  EXPECT_TRUE(impl.m_last.isEqualTo(OdGeMatrix3d()));
  EXPECT_EQ(std::vector<int>({eInvalidInput}), GeErrorRecorder::codes());
}

TEST(GeSurfaceImplBase, FlagProjectionAndReparameterisation)
{
  SaddleImpl saddle;
  EXPECT_FALSE(saddle.isNormalReversed());
  saddle.reverseNormal();
  EXPECT_TRUE(saddle.isNormalReversed());
  SaddleImpl copy(saddle);
  EXPECT_TRUE(copy.isNormalReversed());
  copy.reverseNormal();
  EXPECT_FALSE(copy.isNormalReversed());
  copy = saddle;
  EXPECT_TRUE(copy.isNormalReversed());
  copy = copy;
  EXPECT_TRUE(copy.isNormalReversed());

  OdGePoint3d projected;
  EXPECT_TRUE(saddle.project(OdGePoint3d(2, 3, 100), projected, OdGeContext::defaultTol));
  expectNear(projected, OdGePoint3d(2, 3, 6));

  bool swap = true;
  double us = 0, vs = 0, uo = 5, vo = 5;
  EXPECT_EQ(eOk, saddle.getReparameterization(swap, us, vs, uo, vo));
  EXPECT_FALSE(swap);
  EXPECT_EQ(1.0, us);
  EXPECT_EQ(1.0, vs);
  EXPECT_EQ(0.0, uo);
  EXPECT_EQ(0.0, vo);

  OdGeSurfaceImpl plain;
  OdGePoint3d out;
  EXPECT_EQ(OdString(L"Not implemented yet method paramOf for Ge type kSurface"),
            errorText([&] { plain.project(OdGePoint3d(), out, OdGeContext::defaultTol); }));
  OdGeSurfaceImpl* pReplacement = nullptr;
  EXPECT_EQ(OdString(L"Not implemented yet method setReparameterization for Ge type kSurface"),
            errorText([&] { plain.setReparameterization(true, 1, 1, 0, 0, pReplacement); }));
  OdGeInterval u, v;
  EXPECT_EQ(OdString(L"Not implemented yet method getEnvelope for Ge type kSurface"),
            errorText([&] { plain.getEnvelopeForward(u, v); }));
  GeErrorRecorder recorder;
  EXPECT_EQ(eNotImplementedYet, plain.setReparameterization(true, 1, 1, 0, 0, pReplacement));
  EXPECT_EQ(nullptr, pReplacement);
  EXPECT_FALSE(plain.setEnvelope(u, v));
  OdGeVector3dArray derivs;
  OdGeVector3d normal;
  EXPECT_EQ(OdGePoint3d(), plain.evalPoint(OdGePoint2d(1, 1), 1, derivs, normal));
  EXPECT_EQ(std::vector<int>({3, 3, 3}), GeErrorRecorder::codes());
}

TEST(GePointOnCurve3d, StoresEvaluatesAndCompares)
{
  const AxisCurve axis;
  OdGePointOnCurve3d pnt;
  EXPECT_EQ(nullptr, pnt.curve());
  EXPECT_EQ(OdGe::kPointOnCurve3d, pnt.type());
  EXPECT_TRUE(pnt.isKindOf(OdGe::kPointEnt3d));
  int code = 0;
  errorText([&] { pnt.point(); }, &code);
  EXPECT_EQ(eNotInitializedYet, code);

  expectNear(pnt.point(axis, 2.5), OdGePoint3d(2.5, 0, 0));
  EXPECT_EQ(&axis, pnt.curve());
  EXPECT_EQ(2.5, pnt.parameter());
  expectNear(pnt.point3d(), OdGePoint3d(2.5, 0, 0));

  EXPECT_EQ(OdString(L"Not implemented yet method deriv for Ge type kPointOnCurve3d"),
            errorText([&] { pnt.deriv(1, 3.0); }));
  EXPECT_EQ(3.0, pnt.parameter());
  EXPECT_EQ(OdString(L"Not implemented yet method curvature for Ge type kPointOnCurve3d"),
            errorText([&] { pnt.curvature(4.0); }));
  EXPECT_EQ(4.0, pnt.parameter());
  EXPECT_EQ(OdString(L"Not implemented yet method isSingular for Ge type kPointOnCurve3d"),
            errorText([&] { pnt.isSingular(); }));

  // Parameters equal within the point tolerance make equal points.
  const OdGePointOnCurve3d a(axis, 1.0);
  const OdGePointOnCurve3d b(axis, 1.0 + 0.5e-10);
  const OdGePointOnCurve3d c(axis, 1.0 + 2e-10);
  EXPECT_TRUE(a.isEqualTo(b));
  EXPECT_FALSE(a.isEqualTo(c));
  const AxisCurve otherAxis;
  EXPECT_TRUE(a.isEqualTo(OdGePointOnCurve3d(otherAxis, 1.0)));
  EXPECT_FALSE(a.isEqualTo(OdGePointOnCurve3d()));

  // Assignment in place and copies share the curve.
  OdGePointOnCurve3d d;
  d = a;
  EXPECT_EQ(&axis, d.curve());
  const OdGePointOnCurve3d e(d);
  EXPECT_EQ(&axis, e.curve());
  EXPECT_EQ(1.0, e.parameter());
  d.setParameter(7.0).setCurve(otherAxis);
  EXPECT_EQ(&otherAxis, d.curve());
  EXPECT_EQ(7.0, d.parameter());
}

TEST(GeSurfaceImplBase, FrontReparameterisationAndAssignment)
{
  Saddle saddle;
  OdGePoint3d projected;
  EXPECT_TRUE(saddle.project(OdGePoint3d(1, 2, 0), projected));
  expectNear(projected, OdGePoint3d(1, 2, 2));
  EXPECT_EQ(OdString(L"Not implemented yet method setReparameterization for Ge type kSurface"),
            errorText([&] { saddle.setReparameterization(true); }));
  const void* pImpl = saddle.impl();
  {
    GeErrorRecorder recorder;
    EXPECT_EQ(eNotImplementedYet, saddle.setReparameterization(true, 2.0));
    EXPECT_EQ(pImpl, saddle.impl());
  }
  bool swap = true;
  double us = 0, vs = 0, uo = 1, vo = 1;
  EXPECT_EQ(eOk, saddle.getReparameterization(swap, us, vs, uo, vo));
  EXPECT_FALSE(swap);
  EXPECT_EQ(OdString(L"Not implemented yet method distanceTo for Ge type kSurface"),
            errorText([&] { saddle.distanceTo(OdGePoint3d()); }));

  // Two plain surfaces (kind 28) assign in place: only the flag is copied.
  Saddle other;
  other.reverseNormal();
  saddle = other;
  EXPECT_EQ(pImpl, saddle.impl());
  EXPECT_TRUE(saddle.isNormalReversed());
}
