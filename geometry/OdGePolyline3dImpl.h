// OdGePolyline3dImpl: the implementation of the 3d polyline.
#ifndef OD_GE_POLYLINE3DIMPL_H
#define OD_GE_POLYLINE3DIMPL_H

#include "Ge/OdGeDoubleArray.h"
#include "Ge/OdGePoint3dArray.h"
#include "OdGeSplineEnt3dImpl.h"

class OdGeKnotVector;

// The vertices and, per vertex, its distance along the polyline.
class OdGePolyline3dImpl : public OdGeSplineEnt3dImpl
{
  ODGE_DECLARE_POOLED(OdGePolyline3dImpl)
 public:
  OdGePolyline3dImpl() {}
  OdGePolyline3dImpl(OdInt32 numPoints, const OdGePoint3d* pPoints);
  OdGePolyline3dImpl(const OdGeCurve3d& curve, double approxEps);
  explicit OdGePolyline3dImpl(const OdGePoint3dArray& points);
  OdGePolyline3dImpl(const OdGeKnotVector& knots, const OdGePoint3dArray& points);
  OdGePolyline3dImpl(const OdGePolyline3dImpl& source) = default;
  OdGePolyline3dImpl& operator=(const OdGePolyline3dImpl& source) = default;

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  OdGeEntity3dImpl* copy() const override;

  virtual int numFitPoints() const;
  virtual OdGePoint3d fitPointAt(int index) const;
  virtual void setFitPointAt(int index, const OdGePoint3d& point);
  virtual OdGePoint3d evalPointSeg(double param, int& segIndex) const;

 private:
  void updateParams();

  OdGePoint3dArray m_points;
  OdGeDoubleArray m_params;
};

#endif  // OD_GE_POLYLINE3DIMPL_H
