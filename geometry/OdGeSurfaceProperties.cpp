// Closure, rationality and pole flags of a surface.
#include "Ge/OdGeSurfaceProperties.h"

#include <cmath>

#include "Ge/OdGeInterval.h"
#include "Ge/OdGeNurbSurface.h"

namespace
{
const int kSamples = 6;

// lower + k * (length / 5) for k = 0..4, the upper bound itself for k = 5.
void testParams(const OdGeInterval& range, double params[kSamples])
{
  const double lower = range.lowerBound();
  const double step = range.length() / (kSamples - 1);
  for (int k = 0; k < kSamples - 1; ++k) params[k] = lower + k * step;
  params[kSamples - 1] = range.upperBound();
}

// Bit 8 of each direction: whether the weights vary along it.
void rationalBits(const OdGeSurface& surface, int& bitU, int& bitV)
{
  bitU = 0;
  bitV = 0;
  if (!surface.isKindOf(OdGe::kNurbSurface)) return;
  const OdGeNurbSurface& nurb = static_cast<const OdGeNurbSurface&>(surface);
  OdGeDoubleArray weights;
  nurb.getWeights(weights);
  const int nu = nurb.numControlPointsInU();
  const int nv = nurb.numControlPointsInV();
  // A surface that reports no (or too few) weights is not rational.
  if (nu <= 0 || nv <= 0 ||
      weights.length() < static_cast<OdUInt32>(nu) * static_cast<OdUInt32>(nv))
    return;
  auto w = [&](int i, int j)
  { return weights[static_cast<OdUInt32>(nurb.controlPointIndex(i, j))]; };
  for (int i = 0; i < nu && !bitV; ++i)
    for (int j = 1; j < nv && !bitV; ++j)
      if (std::fabs(w(i, 0) - w(i, j)) > 1e-10) bitV = kOdGeSurfaceRational;
  for (int j = 0; j < nv && !bitU; ++j)
    for (int i = 1; i < nu && !bitU; ++i)
      if (std::fabs(w(0, j) - w(i, j)) > 1e-10) bitU = kOdGeSurfaceRational;
}

// Whether the two boundary curves across one direction coincide, and with
// agreeing first derivatives. `acrossV` compares S(u[k], v[0]) with S(u[k], v[5]),
// otherwise S(u[0], v[k]) with S(u[5], v[k]).
int closureBits(const OdGeSurface& surface, const double u[kSamples], const double v[kSamples],
                bool acrossV, const OdGeTol& tol)
{
  bool smooth = true;
  OdGeVector3dArray derivsP;
  OdGeVector3dArray derivsQ;
  for (int k = 0; k < kSamples; ++k)
  {
    const OdGePoint2d first = acrossV ? OdGePoint2d(u[k], v[0]) : OdGePoint2d(u[0], v[k]);
    const OdGePoint2d last =
        acrossV ? OdGePoint2d(u[k], v[kSamples - 1]) : OdGePoint2d(u[kSamples - 1], v[k]);
    const OdGePoint3d p = surface.evalPoint(first, 1, derivsP);
    const OdGePoint3d q = surface.evalPoint(last, 1, derivsQ);
    if (!p.isEqualTo(q, tol)) return kOdGeSurfaceOpen;
    if (smooth && derivsP.length() > 0 && derivsQ.length() > 0 && !derivsP[0].isZeroLength(tol) &&
        !derivsQ[0].isZeroLength(tol))
    {
      OdGeVector3d dp = derivsP[0];
      OdGeVector3d dq = derivsQ[0];
      dp.normalizeGetLength(0.0);
      dq.normalizeGetLength(0.0);
      smooth = dp.isEqualTo(dq, tol);
    }
  }
  return kOdGeSurfaceClosed | (smooth ? kOdGeSurfaceSmoothlyClosed : 0);
}

// Which boundary edges of one direction collapse to the corner points.
int poleBits(const OdGeSurface& surface, const double u[kSamples], const double v[kSamples],
             bool vEdges)
{
  const OdGeTol poleTol(1e-10, 1e-10);
  const OdGePoint3d a = surface.evalPoint(OdGePoint2d(u[0], v[0]));
  const OdGePoint3d b = surface.evalPoint(OdGePoint2d(u[kSamples - 1], v[kSamples - 1]));
  bool low = true;
  bool high = true;
  for (int k = 0; k < kSamples && (low || high); ++k)
  {
    const OdGePoint2d lowParam = vEdges ? OdGePoint2d(u[k], v[0]) : OdGePoint2d(u[0], v[k]);
    const OdGePoint2d highParam =
        vEdges ? OdGePoint2d(u[k], v[kSamples - 1]) : OdGePoint2d(u[kSamples - 1], v[k]);
    if (low) low = surface.evalPoint(lowParam).isEqualTo(a, poleTol);
    if (high) high = surface.evalPoint(highParam).isEqualTo(b, poleTol);
  }
  if (low && high) return kOdGeSurfacePolesAtBothEnds;
  if (high) return kOdGeSurfacePoleAtEnd;
  if (low) return kOdGeSurfacePoleAtStart;
  return kOdGeSurfaceNoPoles;
}
}  // namespace

bool odgeSurfaceProperties(const OdGeSurface& surface, int& propsInU, int& propsInV,
                           const OdGeTol& tol)
{
  int rationalU = 0;
  int rationalV = 0;
  rationalBits(surface, rationalU, rationalV);

  OdGeInterval rangeU(1e-12);
  OdGeInterval rangeV(1e-12);
  surface.getEnvelope(rangeU, rangeV);
  if (!rangeU.isBounded() || !rangeV.isBounded()) return false;
  double u[kSamples];
  double v[kSamples];
  testParams(rangeU, u);
  testParams(rangeV, v);

  const int closureV = closureBits(surface, u, v, true, tol);
  const int closureU = closureBits(surface, u, v, false, tol);
  const int polesV = poleBits(surface, u, v, true);
  const int polesU = poleBits(surface, u, v, false);
  propsInU = rationalU | closureU | polesU;
  propsInV = rationalV | closureV | polesV;
  return true;
}
