// OdDbHelix: a spline built from the parameters of a helix about an axis.
#ifndef OD_ODDBHELIX_H
#define OD_ODDBHELIX_H

#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"
#include "OdDbSpline.h"

// Registered as "AcDbHelix" (DXF "HELIX"). The curve is the interpolating
// NURBS of 8 points a turn about the axis, rising by the turn height each
// turn, its radius growing linearly from the base radius (the start point's
// distance from the axis point) to the top radius. A new helix is inert: its
// setters store values without touching the curve until createHelix (or a
// load) builds it; from then on every setter but setConstrain rebuilds it.
class OdDbHelix : public OdDbSpline
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbHelix);

  // Which quantity setTurns, setTurnHeight and setHeight keep.
  enum ConstrainType
  {
    kTurnHeight = 0,
    kTurns = 1,
    kHeight = 2
  };

  OdDbHelix();
  ~OdDbHelix() override;

  void createHelix();
  OdGePoint3d axisPoint() const;
  // With moveStartPoint the start point moves by the same displacement.
  void setAxisPoint(const OdGePoint3d& axisPoint, bool moveStartPoint = true);
  OdGePoint3d helixStartPoint() const;
  // Projected along the axis onto the plane of the axis point.
  void setHelixStartPoint(const OdGePoint3d& startPoint);
  OdGeVector3d axisVector() const;
  // OdError eInvalidInput for a vector of zero length, before anything changes.
  void setAxisVector(const OdGeVector3d& axisVector);
  double baseRadius() const;
  void setBaseRadius(double radius);
  double topRadius() const;
  void setTopRadius(double radius);
  double turns() const;
  void setTurns(double turns);
  double turnHeight() const;
  void setTurnHeight(double height);
  double height() const;
  // A negative height turns the axis over; OdError eNotApplicable when the
  // kept quantity is zero.
  void setHeight(double height);
  // True: counter-clockwise seen from the tip of the axis vector.
  bool twist() const;
  void setTwist(bool counterClockwise);
  ConstrainType constrain() const;
  void setConstrain(ConstrainType constrain);
  // Radians: atan2(top radius - base radius, height).
  double turnSlope() const;
  double totalLength() const;

  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;

  // Parameters kept: the top radius becomes the base radius, the start the
  // end, the axis point moves to the top and the axis turns over.
  OdResult reverseCurve() override;

 protected:
  explicit OdDbHelix(OdDbCurveImpl* pImpl);
  // eCannotTransformByNonUniformScalingMatrix for a matrix that is not uniformly scaled and
  // orthogonal; a mirror flips the twist.
  OdResult applyTransformImpl(const OdGeMatrix3d& xform) override;
  // One spline of the helix's curve.
  OdResult explodeImpl(OdRxObjectPtrArray& entitySet) const override;
};

typedef OdSmartPtr<OdDbHelix> OdDbHelixPtr;

// A new spline (not in a database) with the helix's curve and common
// properties.
OdDbSplinePtr oddbHelixToSpline(const OdDbHelix* pHelix);

#endif  // OD_ODDBHELIX_H
