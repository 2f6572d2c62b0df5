// OdGeNurbSurfaceImpl: the implementation behind OdGeNurbSurface.
#ifndef OD_GE_ODGENURBSURFACEIMPL_H
#define OD_GE_ODGENURBSURFACEIMPL_H

#include "Ge/OdGe.h"
#include "Ge/OdGeDoubleArray.h"
#include "Ge/OdGePoint3dArray.h"
#include "Ge/OdGeVector3dArray.h"
#include "OdGeSurfaceImpl.h"

class OdGeKnotVector;
class OdGeNurbCurve3d;
class OdGeNurbSurface;

// The pooled implementation object. Its algorithms (definition, fitting,
// evaluation) are not provided yet: every operation but the ones with a body
// here answers through the not-implemented protocol.
class OdGeNurbSurfaceImpl : public OdGeSurfaceImpl
{
  ODGE_DECLARE_POOLED(OdGeNurbSurfaceImpl)
 public:
  OdGeNurbSurfaceImpl() {}
  OdGeNurbSurfaceImpl(int degreeInU, int degreeInV, int propsInU, int propsInV,
                      int numControlPointsInU, int numControlPointsInV,
                      const OdGePoint3dArray& controlPoints, const OdGeDoubleArray& weights,
                      const OdGeKnotVector& uKnots, const OdGeKnotVector& vKnots,
                      const OdGeTol& tol);
  OdGeNurbSurfaceImpl(const OdGeNurbSurfaceImpl& source) = default;
  OdGeNurbSurfaceImpl& operator=(const OdGeNurbSurfaceImpl& source) = default;

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  OdGeEntity3dImpl* copy() const override;

  virtual bool isRationalInU() const;
  virtual bool isPeriodicInU(double& period) const;
  virtual bool isRationalInV() const;
  virtual bool isPeriodicInV(double& period) const;
  virtual int propertiesInU() const;
  virtual int propertiesInV() const;
  virtual int degreeInU() const;
  virtual int numControlPointsInU() const;
  virtual int degreeInV() const;
  virtual int numControlPointsInV() const;
  virtual void getControlPoints(OdGePoint3dArray& points) const;
  virtual bool getWeights(OdGeDoubleArray& weights) const;
  virtual int numKnotsInU() const;
  virtual void getUKnots(OdGeKnotVector& uKnots) const;
  virtual int numKnotsInV() const;
  virtual void getVKnots(OdGeKnotVector& vKnots) const;
  virtual void getDefinition(int& degreeInU, int& degreeInV, int& propsInU, int& propsInV,
                             int& numControlPointsInU, int& numControlPointsInV,
                             OdGePoint3dArray& controlPoints, OdGeDoubleArray& weights,
                             OdGeKnotVector& uKnots, OdGeKnotVector& vKnots) const;
  virtual OdGeNurbSurfaceImpl& set(int degreeInU, int degreeInV, int propsInU, int propsInV,
                                   int numControlPointsInU, int numControlPointsInV,
                                   const OdGePoint3dArray& controlPoints,
                                   const OdGeDoubleArray& weights, const OdGeKnotVector& uKnots,
                                   const OdGeKnotVector& vKnots, const OdGeTol& tol);
  virtual OdGeNurbSurfaceImpl& set(const OdGePoint3dArray& points,
                                   const OdGeVector3dArray& uDerivatives,
                                   const OdGeVector3dArray& vDerivatives,
                                   const OdGeVector3dArray& mixedDerivatives,
                                   const OdGeKnotVector& uKnots, const OdGeKnotVector& vKnots,
                                   const OdGeTol& tol);
  virtual OdGePoint2d paramOfPoint(const OdGePoint3d& point, const OdGeTol& tol) const;
  virtual int controlPointIndex(int i, int j) const;
  virtual void getUIsoCurve(double param, OdGeNurbCurve3d& curve) const;
  virtual void getVIsoCurve(double param, OdGeNurbCurve3d& curve) const;
  virtual bool updateProperties();
  virtual bool parameterInDirection(const OdGePoint3d& point, int direction, double& param,
                                    const OdGeTol& tol) const;
};

#endif  // OD_GE_ODGENURBSURFACEIMPL_H
