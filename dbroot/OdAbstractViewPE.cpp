// OdAbstractViewPE: the default answers of the view extension and the
// operations that work on any pair of implementations.
#include "OdAbstractViewPE.h"

#include <algorithm>
#include <cmath>

#include "Ge/OdGeBoundBlock3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "OdError.h"
#include "OdString.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdAbstractViewPE, OdRxObject)

namespace
{
const double kTiny = 1e-10;

bool differs(const OdGeVector3d& a, const OdGeVector3d& b)
{
  return std::fabs(a.x - b.x) > kTiny || std::fabs(a.y - b.y) > kTiny ||
         std::fabs(a.z - b.z) > kTiny;
}

// The point of the plane through origin with normal n (unit) closest to p.
OdGePoint3d closestOnPlane(const OdGePoint3d& origin, const OdGeVector3d& n, const OdGePoint3d& p)
{
  return p - n * (p - origin).dotProduct(n);
}

// Intersection of two 2d lines given by point and direction; false when parallel.
bool intersect2d(double px, double pz, double dx, double dz, double qx, double qz, double ex,
                 double ez, double& x, double& z)
{
  const double denom = dx * ez - dz * ex;
  if (denom == 0.0 || !std::isfinite(denom)) return false;
  const double t = ((qx - px) * ez - (qz - pz) * ex) / denom;
  x = px + t * dx;
  z = pz + t * dz;
  return std::isfinite(x) && std::isfinite(z);
}
}  // namespace

OdGePoint2d OdAbstractViewPE::lowerLeftCorner(const OdRxObject*) const
{
  return OdGePoint2d(0.0, 0.0);
}

OdGePoint2d OdAbstractViewPE::upperRightCorner(const OdRxObject*) const
{
  return OdGePoint2d(1.0, 1.0);
}

void OdAbstractViewPE::setViewport(OdRxObject*, const OdGePoint2d&, const OdGePoint2d&) const {}

bool OdAbstractViewPE::hasViewport(const OdRxObject*) const
{
  return false;
}

OdGePoint2d OdAbstractViewPE::viewOffset(const OdRxObject*) const
{
  return OdGePoint2d(0.0, 0.0);
}

bool OdAbstractViewPE::usesViewOffset(const OdRxObject*) const
{
  return false;
}

bool OdAbstractViewPE::isDefaultLightingOn(const OdRxObject*) const
{
  return true;
}

void OdAbstractViewPE::setDefaultLightingOn(OdRxObject*, bool) const {}

int OdAbstractViewPE::defaultLightingType(const OdRxObject*) const
{
  return 1;
}

void OdAbstractViewPE::setDefaultLightingType(OdRxObject*, int) const {}

void OdAbstractViewPE::frozenLayers(const OdRxObject*, OdArray<OdDbStub*>&) const {}

void OdAbstractViewPE::setFrozenLayers(OdRxObject*, const OdArray<OdDbStub*>&) const {}

void OdAbstractViewPE::setViewFrom(OdRxObject* pDestination, const OdRxObject* pSource) const
{
  OdAbstractViewPEPtr pSrc(pSource);  // checked: a source without the extension throws
  if (pSrc.isNull()) throw OdError(eInvalidInput);

  if (!keepsOwnShading(pDestination, pSource))
  {
    setRenderMode(pDestination, pSrc->renderMode(pSource));
    setBackground(pDestination, idInViewDatabase(pDestination, pSrc->background(pSource)));
    setVisualStyle(pDestination, idInViewDatabase(pDestination, pSrc->visualStyle(pSource)));
    setDefaultLightingOn(pDestination, pSrc->isDefaultLightingOn(pSource));
    setDefaultLightingType(pDestination, pSrc->defaultLightingType(pSource));
  }

  OdGePoint2d offset = pSrc->viewOffset(pSource);
  const OdGePoint3d srcTarget = pSrc->target(pSource);
  const OdGeVector3d srcDirection = pSrc->direction(pSource);
  const OdGeVector3d srcUp = pSrc->upVector(pSource);
  const bool bPerspective = pSrc->isPerspective(pSource);

  // A source without offsets copied into a destination with offsets: keep the
  // destination's target and carry the difference of the targets in the offset.
  if (!pSrc->usesViewOffset(pSource) && usesViewOffset(pDestination) && !bPerspective &&
      !isPerspective(pDestination))
  {
    OdGeVector3d dir = srcDirection;
    if (dir.isZeroLength())
    {
      dir = pSrc->eyeToWorld(pSource).getCsZAxis();
      if (dir.isZeroLength()) dir = OdGeVector3d(0.0, 0.0, 1.0);
    }
    else
      dir.normalize();
    if (!differs(direction(pDestination), dir) && !differs(upVector(pDestination), srcUp))
    {
      const OdGeVector3d xAxis = srcUp.crossProduct(dir).normal();
      const OdGePoint2d own = viewOffset(pDestination);
      const OdGeVector3d d = (srcTarget - target(pDestination)) + xAxis * own.x + srcUp * own.y;
      OdGePoint2d moved(d.dotProduct(xAxis), d.dotProduct(srcUp));
      // An offset too small to change the target in doubles is dropped.
      const OdGeVector3d v = xAxis * moved.x + srcUp * moved.y;
      bool bZero = std::fabs(moved.x) <= kTiny && std::fabs(moved.y) <= kTiny;
      if (!bZero && std::fabs(moved.x) > kTiny && srcTarget.x - v.x == srcTarget.x) bZero = true;
      if (!bZero && std::fabs(moved.y) > kTiny && srcTarget.y - v.y == srcTarget.y) bZero = true;
      offset = bZero ? OdGePoint2d(0.0, 0.0) : moved;
    }
  }

  setView(pDestination, srcTarget, srcDirection, srcUp, pSrc->fieldWidth(pSource),
          pSrc->fieldHeight(pSource), bPerspective, offset);
  setLensLength(pDestination, pSrc->lensLength(pSource));
  if (pSrc->hasViewport(pSource))
    setViewport(pDestination, pSrc->lowerLeftCorner(pSource), pSrc->upperRightCorner(pSource));
  setFrontClipOn(pDestination, pSrc->isFrontClipOn(pSource));
  setBackClipOn(pDestination, pSrc->isBackClipOn(pSource));
  setFrontClipAtEye(pDestination, pSrc->isFrontClipAtEye(pSource));

  const double front = pSrc->frontClipDistance(pSource);
  double back = pSrc->backClipDistance(pSource);
  const double m = std::max(front, back);
  if (back - front <= m * kTiny && back - front >= -m * kTiny) back = 0.0;
  setFrontClipDistance(pDestination, front);
  setBackClipDistance(pDestination, back);
  setElevation(pDestination, pSrc->elevation(pSource));
}

bool OdAbstractViewPE::hasUcs(const OdRxObject*) const
{
  return false;
}

int OdAbstractViewPE::orthoUcsType(const OdRxObject*, OdDbStub**) const
{
  return 0;
}

bool OdAbstractViewPE::setOrthoUcs(OdRxObject*, int, OdDbStub*) const
{
  return false;
}

OdDbStub* OdAbstractViewPE::namedUcs(const OdRxObject*) const
{
  return nullptr;
}

bool OdAbstractViewPE::setNamedUcs(OdRxObject*, OdDbStub*) const
{
  return false;
}

void OdAbstractViewPE::ucs(const OdRxObject*, OdGePoint3d& origin, OdGeVector3d& xAxis,
                           OdGeVector3d& yAxis) const
{
  origin = OdGePoint3d(0.0, 0.0, 0.0);
  xAxis = OdGeVector3d(1.0, 0.0, 0.0);
  yAxis = OdGeVector3d(0.0, 1.0, 0.0);
}

void OdAbstractViewPE::setUcs(OdRxObject*, const OdGePoint3d&, const OdGeVector3d&,
                              const OdGeVector3d&) const
{
}

double OdAbstractViewPE::elevation(const OdRxObject*) const
{
  return 0.0;
}

void OdAbstractViewPE::setElevation(OdRxObject*, double) const {}

void OdAbstractViewPE::setUcsFrom(OdRxObject*, const OdRxObject*) const {}

bool OdAbstractViewPE::adjustedExtents(const OdRxObject* pView, OdGeBoundBlock3d& extents,
                                       bool bExtentsKnown, bool knownResult,
                                       const OdGeMatrix3d*) const
{
  if (bExtentsKnown) return knownResult;
  return viewExtents(pView, extents);
}

bool OdAbstractViewPE::zoomExtents(OdRxObject* pView, const OdGeBoundBlock3d* pExtents,
                                   double factor) const
{
  const bool bPerspective = isPerspective(pView);
  OdGeBoundBlock3d computed;
  if (!pExtents)
  {
    if (!viewExtents(pView, computed)) return false;
    pExtents = &computed;
  }
  const OdGePoint3d target0 = target(pView);
  const OdGeVector3d dir = direction(pView);
  const OdGeMatrix3d eyeToWorldMatrix = eyeToWorld(pView);
  const OdGeVector3d normal = dir.normal();
  OdGePoint3d minPoint, maxPoint;
  pExtents->getMinMaxPoints(minPoint, maxPoint);

  OdGePoint3d newTarget;
  double width = 0.0, height = 0.0;
  if (!bPerspective)
  {
    const double kLimit = 1e101;
    minPoint.set(std::max(minPoint.x, -kLimit), std::max(minPoint.y, -kLimit),
                 std::max(minPoint.z, -kLimit));
    maxPoint.set(std::min(maxPoint.x, kLimit), std::min(maxPoint.y, kLimit),
                 std::min(maxPoint.z, kLimit));
    const OdGePoint3d centre = minPoint + (maxPoint - minPoint) * 0.5;
    newTarget = closestOnPlane(target0, normal, eyeToWorldMatrix * centre);
    width = maxPoint.x - minPoint.x;
    height = maxPoint.y - minPoint.y;
    if (std::fabs(factor - 1.0) > kTiny)
    {
      width *= factor;
      height *= factor;
    }
  }
  else
  {
    const double fw = fieldWidth(pView), fh = fieldHeight(pView);
    const double s = lensLength(pView) / 42.0 * std::sqrt(fw * fw + fh * fh);
    if (!(s > 0.0) || !std::isfinite(s)) return false;
    const double a = fw / s, b = fh / s;
    // The corners of the extents' block in the order base, +e1, +e2, +e1+e2,
    // then the same plus e3.
    const OdGeVector3d e1(maxPoint.x - minPoint.x, 0.0, 0.0), e2(0.0, maxPoint.y - minPoint.y, 0.0),
        e3(0.0, 0.0, maxPoint.z - minPoint.z);
    const OdGePoint3d corners[8] = {minPoint,           minPoint + e1,          minPoint + e2,
                                    minPoint + e1 + e2, minPoint + e3,          minPoint + e1 + e3,
                                    minPoint + e2 + e3, minPoint + e1 + e2 + e3};
    // The corners that bound the field on each side.
    auto pick = [&corners](double su, double sz, bool bY)
    {
      double best = 1e200;
      int found = 0;
      for (int i = 0; i < 8; ++i)
      {
        const double value = su * (bY ? corners[i].y : corners[i].x) + sz * corners[i].z;
        if (value < best)
        {
          best = value;
          found = i;
        }
      }
      return corners[found];
    };
    const OdGePoint3d x1 = pick(1.0, -a / 2, false), x2 = pick(-1.0, -a / 2, false);
    const OdGePoint3d y1 = pick(1.0, -b / 2, true), y2 = pick(-1.0, -b / 2, true);
    double ex, zx, ey, zy;
    if (!intersect2d(x1.x, x1.z, -a / 2, -1.0, x2.x, x2.z, a / 2, -1.0, ex, zx) ||
        !intersect2d(y1.y, y1.z, -b / 2, -1.0, y2.y, y2.z, b / 2, -1.0, ey, zy))
      return false;
    const OdGePoint3d eye = eyeToWorldMatrix * OdGePoint3d(ex, ey, std::max(zx, zy));
    newTarget = closestOnPlane(target0, normal, eye);
    const double r = (eye - newTarget).length();
    width = a * r;
    height = b * r;
  }

  const OdGeVector3d up = upVector(pView);
  const OdGeVector3d xAxis = up.crossProduct(dir).normal();
  const OdGeVector3d yAxis = up.normal();
  const OdGePoint2d offset(newTarget.asVector().dotProduct(xAxis),
                           newTarget.asVector().dotProduct(yAxis));
  setView(pView, newTarget, dir, up, width, height, bPerspective, offset);
  return true;
}

OdGeMatrix3d OdAbstractViewPE::worldToEye(const OdRxObject* pView) const
{
  return eyeToWorld(pView).inverse();
}

OdGeMatrix3d OdAbstractViewPE::eyeToWorld(const OdRxObject* pView) const
{
  const OdGeVector3d zAxis = direction(pView).normal();
  const OdGeVector3d yAxis = upVector(pView).normal();
  const OdGeVector3d xAxis = yAxis.crossProduct(zAxis);
  OdGeMatrix3d matrix;
  matrix.setCoordSystem(target(pView), xAxis, yAxis, zAxis);
  return matrix;
}

bool OdAbstractViewPE::contextFlag(const OdRxObject*) const
{
  return false;
}

OdRxObjectPtr OdAbstractViewPE::auxiliaryObject(const OdRxObject*) const
{
  return OdRxObjectPtr();
}

bool OdAbstractViewPE::keepsOwnShading(const OdRxObject*, const OdRxObject*) const
{
  return false;
}

OdInt32 OdAbstractViewPE::auxiliaryQuery(const OdRxObject*) const
{
  return 0;
}

OdDbStub* OdAbstractViewPE::idInViewDatabase(const OdRxObject*, OdDbStub*) const
{
  return nullptr;
}
