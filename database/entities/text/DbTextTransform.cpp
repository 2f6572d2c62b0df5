// Single-line text: moving, rotating, scaling and mirroring, with MIRRTEXT keeping mirrored text readable.
#include <cmath>

#include "Ge/OdGeMatrix3d.h"
#include "OdDbDatabase.h"
#include "OdDbTextImpl.h"

namespace
{
const double kPi = 3.141592653589793;
const double kTwoPi = 6.283185307179586;

bool isZero(double value)
{
  return std::fabs(value) <= 1e-10;
}
bool isPositive(double value)
{
  return value > 1e-10;
}
bool isNegative(double value)
{
  return value < -1e-10;
}

// The angle from the X axis to v about Z, 0 .. 2 pi (0 for a vector without
// a direction in the plane).
double angleFromXAxis(const OdGeVector3d& v)
{
  OdGeVector3d planar(v.x, v.y, 0.0);
  if (planar.isZeroLength()) return 0.0;
  return OdGeVector3d::kXAxis.angleTo(planar, OdGeVector3d::kZAxis);
}

double reducedAngle(double angle)
{
  return angle - std::floor(angle / kTwoPi) * kTwoPi;
}
}  // namespace

OdResult OdDbTextImpl::transformBy(const OdGeMatrix3d& xform, bool bMirrorText, bool bCopy, bool bKeep)
{
  const OdGeVector3d oldNormal = m_normal;
  OdDb2dEntityImpl::transformBy(xform);
  const OdGeMatrix3d t = OdGeMatrix3d::worldToPlane(m_normal) * xform * OdGeMatrix3d::planeToWorld(oldNormal);
  const double det = t.det();

  OdGePoint3d position(m_position.x, m_position.y, m_elevation);
  OdGePoint3d alignment(m_alignmentPoint.x, m_alignmentPoint.y, m_elevation);
  position.transformBy(t);
  alignment.transformBy(t);
  setPositionRaw(position);
  setAlignmentPointRaw(alignment);

  if (std::fabs(m_rotation) > 1e16) m_rotation = 0.0;
  OdGeVector3d x = OdGeVector3d::kXAxis;
  OdGeVector3d y = OdGeVector3d::kYAxis * m_height;
  x.rotateBy(m_rotation, OdGeVector3d::kZAxis);
  y.rotateBy(m_rotation, OdGeVector3d::kZAxis);
  if (m_height > 0.0) x *= isZero(m_widthFactor) ? m_height : m_height * m_widthFactor;
  if (!isZero(m_oblique))
  {
    y.rotateBy(-m_oblique, OdGeVector3d::kZAxis);
    const double c = std::cos(m_oblique);
    if (!isZero(c)) y /= c;
  }
  const OdGeVector3d x0 = x;
  x.transformBy(t);
  y.transformBy(t);
  m_rotation = angleFromXAxis(x);
  const OdGePoint3d newPosition(m_position.x, m_position.y, 0.0);
  const OdGePoint3d newAlignment(m_alignmentPoint.x, m_alignmentPoint.y, 0.0);
  if ((m_horizontalMode == 3 || m_horizontalMode == 5) && isZero(newPosition.distanceTo(newAlignment)))
    m_rotation = 0.0;

  if (det < 0.0)
  {
    if (bMirrorText && bCopy)
      m_generationFlags ^= kMirroredInY;
    else if (bMirrorText)
    {
      m_generationFlags ^= kMirroredInX;
      m_rotation = angleFromXAxis(-x);
    }
    else
    {
      OdGePoint3d minPoint, maxPoint;
      double boxHeight = 0.0, boxWidth = 0.0, descent = 0.0;
      textBox(minPoint, maxPoint, boxHeight, boxWidth, descent, xform.scale());
      const double minY = minPoint.y;
      const double maxY = maxPoint.y;
      const double x0x = x0.x, x0y = x0.y, x1x = x.x, x1y = x.y;
      const bool turnedHorizontally =
          (isPositive(x0x) && isNegative(x1x)) || (isPositive(x0x) && isZero(x1x) && isNegative(x1y) && !bKeep) ||
          (isNegative(x0x) && isPositive(x1x)) || (isNegative(x0x) && isZero(x1x) && isPositive(x1y) && !bKeep) ||
          (isZero(x0x) && isPositive(x0y) && isNegative(x1x) && !bKeep) ||
          (isZero(x0x) && isNegative(x0y) && isPositive(x1x) && !bKeep) ||
          (isZero(x1x) && isZero(x0x) && isZero(x0y + x1y));
      OdGePoint3d p(m_position.x, m_position.y, m_elevation);
      OdGePoint3d a(m_alignmentPoint.x, m_alignmentPoint.y, m_elevation);
      if (turnedHorizontally)
      {
        m_rotation = reducedAngle(m_rotation + kPi);
        OdGeVector3d u = OdGeVector3d::kXAxis;
        u.rotateBy(m_rotation, OdGeVector3d::kZAxis);
        u *= boxWidth;
        p -= u;
        if (m_horizontalMode == 0)
          a -= u;
        else if (m_horizontalMode == 2 || m_horizontalMode == 3 || m_horizontalMode == 5)
          a += u;
      }
      else
      {
        OdGeVector3d v = OdGeVector3d::kYAxis;
        v.rotateBy(m_rotation, OdGeVector3d::kZAxis);
        const int mode = m_horizontalMode == 4 ? 2 : m_verticalMode;
        OdGeVector3d o(0.0, 0.0, 0.0);
        switch (mode)
        {
          case 1:
            o = -v * (maxY - minY);
            if (!isZero(std::fabs(minY) - descent)) o -= v * (2.0 * descent);
            break;
          case 0:
            o = v * (minY + maxY);
            break;
          case 2:
            if (m_horizontalMode != 4 && isZero(std::fabs(minY) - descent)) o = v * descent;
            break;
          case 3:
            o = v * (maxY - minY);
            break;
          default:
            break;
        }
        if (isMirroredInY()) o = -o;
        p -= o;
        if (mode != 0)
          a += o;
        else if (m_horizontalMode == 2 && !x0.isCodirectionalTo(x))
          a += o;
        else
          a -= o;
      }
      setPositionRaw(p);
      setAlignmentPointRaw(a);
    }
  }

  if (m_height > 0.0)
  {
    OdGeVector3d perpendicular = y;
    const double xx = x.lengthSqrd();
    if (xx > 0.0) perpendicular = y - x * (y.dotProduct(x) / xx);
    m_height = perpendicular.length();
    if (isZero(y.dotProduct(x)))
      m_oblique = 0.0;
    else if (det < 0.0)
      m_oblique = y.angleTo(perpendicular);
    else
      m_oblique = y.angleTo(perpendicular, OdGeVector3d::kZAxis);
    if (!isZero(m_height)) m_widthFactor = x.length() / m_height;
  }
  return eOk;
}

OdResult OdDbText::applyTransformImpl(const OdGeMatrix3d& xform)
{
  if (!xform.isUniScaledOrtho()) return eCannotTransformByNonUniformScalingMatrix;
  assertWriteEnabled();
  OdDbDatabase* pDb = database();
  const bool mirrorText = pDb ? pDb->getMIRRTEXT() : false;
  const OdResult res = OdDbTextImpl::getImpl(this)->transformBy(xform, mirrorText, false, false);
  if (res == eOk) transformXData(xform);
  return res;
}

OdResult OdDbText::transformedCopyImpl(const OdGeMatrix3d& xform, OdDbEntityPtr& pCopy) const
{
  OdRxObjectPtr pObject = clone();
  OdDbTextPtr pClone = dynamic_cast<OdDbText*>(pObject.get());
  if (pClone.isNull()) return eNotApplicable;
  OdDbTextImpl::getImpl(pClone)->transformBy(xform, true, true, false);
  pClone->transformXData(xform);
  pCopy = pClone;
  return eOk;
}
