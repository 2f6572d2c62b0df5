// OdGe_NurbCurve3dImpl: the implementation behind OdGeNurbCurve3d.
#ifndef OD_GE_ODGE_NURBCURVE3DIMPL_H
#define OD_GE_ODGE_NURBCURVE3DIMPL_H

#include "Ge/OdGe.h"
#include "Ge/OdGeDoubleArray.h"
#include "Ge/OdGeIntervalArray.h"
#include "Ge/OdGePoint3dArray.h"
#include "Ge/OdGeVector3dArray.h"
#include "OdGeSplineEnt3dImpl.h"

class OdGeCurve3d;
class OdGeEllipArc3d;
class OdGeKnotVector;
class OdGeLineSeg3d;
class OdGeNurbCurve3d;
class OdGePolyline3d;

// The pooled implementation object. Its algorithms (definition, fitting,
// evaluation) are not provided yet: every operation but the ones with a body
// here answers through the not-implemented protocol.
class OdGe_NurbCurve3dImpl : public OdGeSplineEnt3dImpl
{
  ODGE_DECLARE_POOLED(OdGe_NurbCurve3dImpl)
 public:
  OdGe_NurbCurve3dImpl() : m_storedFlag(0) {}
  OdGe_NurbCurve3dImpl(int degree, const OdGeKnotVector& knots,
                       const OdGePoint3dArray& controlPoints, bool isPeriodic);
  OdGe_NurbCurve3dImpl(int degree, const OdGeKnotVector& knots,
                       const OdGePoint3dArray& controlPoints, const OdGeDoubleArray& weights,
                       bool isPeriodic);
  OdGe_NurbCurve3dImpl(int degree, const OdGeKnotVector& knots, const OdGePoint3d* controlPoints,
                       OdUInt32 numControlPoints, const double* weights, OdUInt32 numWeights,
                       bool isPeriodic);
  OdGe_NurbCurve3dImpl(int degree, const OdGePolyline3d& fitPolyline, bool isPeriodic);
  OdGe_NurbCurve3dImpl(const OdGePoint3dArray& fitPoints, const OdGeVector3d& startTangent,
                       const OdGeVector3d& endTangent, bool startTangentDefined,
                       bool endTangentDefined, const OdGeTol& fitTolerance);
  OdGe_NurbCurve3dImpl(const OdGePoint3dArray& fitPoints, const OdGeVector3dArray& fitTangents,
                       const OdGeTol& fitTolerance, bool isPeriodic);
  OdGe_NurbCurve3dImpl(const OdGePoint3dArray& fitPoints, const OdGeTol& fitTolerance);
  OdGe_NurbCurve3dImpl(const OdGeEllipArc3d& ellipse, int numSpans);
  explicit OdGe_NurbCurve3dImpl(const OdGeLineSeg3d& lineSeg);
  OdGe_NurbCurve3dImpl(const OdGePoint3dArray& fitPoints, const OdGeVector3d& startTangent,
                       const OdGeVector3d& endTangent, bool startTangentDefined,
                       bool endTangentDefined, OdGe::OdGeKnotParameterization knotParam,
                       const OdGeTol& fitTolerance);
  OdGe_NurbCurve3dImpl(const OdGe_NurbCurve3dImpl& source) = default;
  OdGe_NurbCurve3dImpl& operator=(const OdGe_NurbCurve3dImpl& source) = default;

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  OdGeEntity3dImpl* copy() const override;

  virtual int numFitPoints() const;
  virtual bool getFitPointAt(int index, OdGePoint3d& point) const;
  virtual bool getFitTolerance(OdGeTol& fitTolerance) const;
  virtual bool getFitTangents(OdGeVector3d& startTangent, OdGeVector3d& endTangent) const;
  virtual bool getFitTangents(OdGeVector3d& startTangent, OdGeVector3d& endTangent,
                              bool& startTangentDefined, bool& endTangentDefined) const;
  virtual bool getFitKnotParameterization(OdGe::OdGeKnotParameterization& knotParam) const;
  virtual bool getFitData(OdGePoint3dArray& fitPoints, OdGeTol& fitTolerance, bool& tangentsExist,
                          OdGeVector3d& startTangent, OdGeVector3d& endTangent) const;
  virtual bool getFitData(OdGePoint3dArray& fitPoints, OdGeTol& fitTolerance, bool& tangentsExist,
                          OdGeVector3d& startTangent, OdGeVector3d& endTangent,
                          OdGe::OdGeKnotParameterization& knotParam) const;
  virtual bool setFitPointAt(int index, const OdGePoint3d& point);
  virtual bool addFitPointAt(int index, const OdGePoint3d& point);
  virtual bool deleteFitPointAt(int index);
  virtual bool setFitTolerance(const OdGeTol& fitTol);
  virtual bool setFitKnotParameterization(OdGe::OdGeKnotParameterization knotParam);
  virtual bool setFitTangents(const OdGeVector3d& startTangent, const OdGeVector3d& endTangent);
  virtual bool setFitTangents(const OdGeVector3d& startTangent, const OdGeVector3d& endTangent,
                              bool startTangentDefined, bool endTangentDefined);
  virtual OdGe_NurbCurve3dImpl& setFitData(const OdGeKnotVector& fitKnots,
                                           const OdGePoint3dArray& fitPoints,
                                           const OdGeVector3d& startTangent,
                                           const OdGeVector3d& endTangent, const OdGeTol& fitTol,
                                           bool isPeriodic);
  virtual OdGe_NurbCurve3dImpl& setFitData(const OdGePoint3dArray& fitPoints,
                                           const OdGeTol& fitTol);
  virtual OdGe_NurbCurve3dImpl& setFitData(const OdGePoint3dArray& fitPoints,
                                           const OdGeVector3d& startTangent,
                                           const OdGeVector3d& endTangent,
                                           OdGe::OdGeKnotParameterization knotParam,
                                           const OdGeTol& fitTol);
  virtual OdGe_NurbCurve3dImpl& setFitData(const OdGePoint3dArray& fitPoints,
                                           const OdGeVector3d& startTangent,
                                           const OdGeVector3d& endTangent, const OdGeTol& fitTol);
  virtual bool purgeFitData();
  virtual void getDefinitionData(int& degree, bool& rational, bool& periodic, OdGeKnotVector& knots,
                                 OdGePoint3dArray& controlPoints, OdGeDoubleArray& weights) const;
  virtual int numWeights() const;
  virtual double weightAt(int index) const;
  virtual OdGe_NurbCurve3dImpl& setWeightAt(int index, double weight);
  virtual OdGe_NurbCurve3dImpl& makeRational(double weight);
  virtual OdGe_NurbCurve3dImpl& set(int degree, const OdGeKnotVector& knots,
                                    const OdGePoint3dArray& controlPoints,
                                    const OdGeDoubleArray& weights, bool isPeriodic);
  virtual OdGe_NurbCurve3dImpl& set(
      int degree, const OdGeKnotVector& knots, const OdGePoint3dArray& controlPoints,
      const OdGeDoubleArray& weights, bool isPeriodic, const OdGePoint3dArray& fitPoints,
      const OdGeVector3d& startTangent, const OdGeVector3d& endTangent, bool startTangentDefined,
      bool endTangentDefined, OdGe::OdGeKnotParameterization knotParam, const OdGeTol& fitTol);
  virtual OdGe_NurbCurve3dImpl& addKnot(double newKnot);
  virtual OdGe_NurbCurve3dImpl& insertKnot(double newKnot);
  virtual bool addControlPointAt(double newKnot, const OdGePoint3d& point, double weight);
  virtual bool deleteControlPointAt(int index);
  virtual OdGe_NurbCurve3dImpl& elevateDegree(int plusDegree);
  virtual OdGe_NurbCurve3dImpl& joinWith(const OdGeNurbCurve3d& curve);
  virtual OdGe_NurbCurve3dImpl& hardTrimByParams(double newStartParam, double newEndParam);
  virtual OdGe_NurbCurve3dImpl& makeClosed();
  virtual OdGe_NurbCurve3dImpl& makePeriodic();
  virtual OdGe_NurbCurve3dImpl& makeNonPeriodic();
  virtual OdGe_NurbCurve3dImpl& makeOpen();
  virtual bool getParamsOfC1Discontinuity(OdGeDoubleArray& params, const OdGeTol& tol) const;
  virtual bool getParamsOfG1Discontinuity(OdGeDoubleArray& params, const OdGeTol& tol) const;
  virtual OdGePoint3d evalPoint(double param, int& hint) const;
  virtual bool convertToCubicFit();
  virtual bool convertToPeriodic();
  virtual bool modifyPositionAndTangent(double param, const OdGePoint3d& point,
                                        const OdGeVector3d* pDeriv);
  virtual int storedFlag() const;
  virtual OdGe_NurbCurve3dImpl& setStoredFlag(int value);
  // Intersection with another curve: points, and parameter ranges on this curve
  // where the curves overlap. The algorithm is not provided here (not-implemented
  // error "intersectWith", then false).
  virtual bool intersectWith(const OdGeCurve3d& curve, OdGePoint3dArray& points,
                             OdGeIntervalArray& intervals, const OdGeTol& tol) const;

 private:
  int m_storedFlag;
};

#endif  // OD_GE_ODGE_NURBCURVE3DIMPL_H
