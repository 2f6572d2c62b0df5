// OdDbEllipseImpl: the implementation of ellipses, one elliptical arc of the geometry library.
#ifndef OD_ODDBELLIPSEIMPL_H
#define OD_ODDBELLIPSEIMPL_H

#include "Ge/OdGeEllipArc3d.h"
#include "OdDbCurveImpl.h"

class OdDbEllipse;
class OdDbFiler;

class OdDbEllipseImpl : public OdDbCurveImpl
{
 public:
  OdDbEllipseImpl() = default;

  static OdDbEllipseImpl* getImpl(const OdDbEllipse* pEllipse);

  OdGeVector3d majorAxisVector() const;
  OdGeVector3d minorAxisVector() const;
  double radiusRatio() const;

  // x moved by whole turns to lie within pi of ref.
  static double nearTurn(double x, double ref);
  // The angle of the point at parameter t for the ratio, and back.
  static double paramToAngle(double param, double ratio);
  static double angleToParam(double angle, double ratio);
  // p moved by whole turns into [s, s + 2 pi] (tolerance tol).
  static double wrapParam(double param, double start, double tol);
  // Whether a ratio lies in [1e-6, 1.0000000001]; false for NaN.
  static bool isValidRatio(double ratio);

  // What both readers do with the values read (after the ratio check): a
  // negative ratio turns the normal over; a major axis not longer than the
  // point tolerance or values that are not finite throw OdError
  // eInvalidInput; the arc is set with perpendicular axes; a reported
  // perpendicularity repair goes to the filer's audit information.
  void setFromFile(const OdGePoint3d& center, const OdGeVector3d& majorAxis, OdGeVector3d normal,
                   double ratio, double startParam, double endParam, OdDbFiler* pFiler,
                   const OdDbEllipse* pEllipse);

  // The entity audit, then: a zero major radius or equal parameters erase
  // the ellipse, a ratio out of range is clamped.
  void audit(OdAuditInfo* pAuditInfo) override;
  // Saving to R12 or older replaces the ellipse by its explode result.
  OdResult downgradeForSave(OdDbObject* pObject, int saveType, int version) override;
  // Both axes through the linear part (OdError eInvalidInput when both
  // vanish), then the arc; the axes are made perpendicular again.
  OdResult transformBy(const OdGeMatrix3d& xform);

  OdGeEllipArc3d m_arc;
};

#endif  // OD_ODDBELLIPSEIMPL_H
