// OdGePlanarEntImpl: the data and algorithms of flat surfaces.
#ifndef OD_GE_PLANARENTIMPL_H
#define OD_GE_PLANARENTIMPL_H

#include "Ge/OdGeInterval.h"
#include "OdGeSurfaceImpl.h"

class OdGeLinearEnt3d;
class OdGeLinearEnt3dImpl;
class OdGePlanarEnt;

// An origin, two axes spanning the plane (any length) and a normal: (u, v) gives
// origin + u * axis1 + v * axis2. The normal is a unit vector except after the
// origin-and-axes set with axes that are not perpendicular; its sign carries the
// orientation. The two parameter ranges are stored and returned but never limit
// evaluation, projection or intersection. Vector tests read the tolerance's
// vector value, point distances its point value.
class OdGePlanarEntImpl : public OdGeSurfaceImpl
{
  ODGE_DECLARE_POOLED(OdGePlanarEntImpl)
 public:
  // Origin, axes and normal zero; both ranges unbounded (tolerance 1e-12).
  OdGePlanarEntImpl() : m_intervalU(1e-12), m_intervalV(1e-12) {}
  OdGePlanarEntImpl(const OdGePlanarEntImpl& source)
      : OdGeSurfaceImpl(source), m_intervalU(1e-12), m_intervalV(1e-12)
  {
    *this = source;
  }
  OdGePlanarEntImpl& operator=(const OdGePlanarEntImpl& source);

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  // Same kind, origins equal under the point tolerance, axes and normals equal
  // component by component within the vector tolerance.
  bool isEqualTo(const OdGeEntity3dImpl* pOther, const OdGeTol& tol) const override;
  // Origin and axes transformed; the normal recomputed from the axes, keeping
  // a reversed orientation reversed.
  OdGeEntity3dImpl& transformBy(const OdGeMatrix3d& xfm) override;
  // |signed distance| at most the point tolerance.
  bool isOn(const OdGePoint3d& point, const OdGeTol& tol) const override;
  using OdGeSurfaceImpl::isOn;
  // ((p - origin) . axis / |axis|^2) for each axis; no on-plane test.
  OdGePoint2d paramOf(const OdGePoint3d& point, const OdGeTol& tol) const override;
  // The normal differs from the unit axis1 x axis2.
  bool isNormalReversed() const override;
  // Negates the normal; axes unchanged.
  OdGeSurfaceImpl& reverseNormal() override;
  void getEnvelope(OdGeInterval& intrvlU, OdGeInterval& intrvlV) const override;
  bool isClosedInU(const OdGeTol& tol) const override;
  bool isClosedInV(const OdGeTol& tol) const override;
  OdGePoint3d evalPoint(const OdGePoint2d& param) const override;
  // The point; `normal` gets the stored normal; the derivative array is emptied.
  OdGePoint3d evalPoint(const OdGePoint2d& param, int derivOrd, OdGeVector3dArray& derivatives,
                        OdGeVector3d& normal) const override;
  using OdGeSurfaceImpl::evalPoint;
  // The orthogonal projection along the normal; true.
  bool project(const OdGePoint3d& point, OdGePoint3d& projPoint, const OdGeTol& tol) const override;
  // Stores both ranges; true.
  bool setEnvelope(const OdGeInterval& intrvlU, const OdGeInterval& intrvlV) override;

  // The crossing point with a linear entity. False for a line parallel to the
  // plane (|normal . unit direction| not above the point tolerance; `intPnt`
  // untouched) and for a crossing outside the entity's bounds (`intPnt` then
  // holds the carrier line's crossing).
  virtual bool intersectWith(const OdGeLinearEnt3dImpl& line, OdGePoint3d& intPnt,
                             const OdGeTol& tol) const;
  // The point of the plane nearest to the linear entity; `pntOnLine` gets the
  // entity's point of that pair.
  virtual OdGePoint3d closestPointToLinearEnt(const OdGeLinearEnt3dImpl& line,
                                              OdGePoint3d& pntOnLine, const OdGeTol& tol) const;
  // A point of this plane and, in `pntOnOtherPlane`, the nearest point of the other.
  virtual OdGePoint3d closestPointToPlanarEnt(const OdGePlanarEntImpl& otherPlane,
                                              OdGePoint3d& pntOnOtherPlane,
                                              const OdGeTol& tol) const;
  virtual bool isParallelTo(const OdGeLinearEnt3dImpl& line, const OdGeTol& tol) const;
  virtual bool isParallelTo(const OdGePlanarEntImpl& otherPlane, const OdGeTol& tol) const;
  virtual bool isPerpendicularTo(const OdGeLinearEnt3d& line, const OdGeTol& tol) const;
  virtual bool isPerpendicularTo(const OdGePlanarEnt& otherPlane, const OdGeTol& tol) const;
  // Normals parallel and the other's origin within the point tolerance of this plane.
  virtual bool isCoplanarTo(const OdGePlanarEnt& otherPlane, const OdGeTol& tol) const;
  virtual void getCoordSystem(OdGePoint3d& origin, OdGeVector3d& axis1,
                              OdGeVector3d& axis2) const;
  // origin + axis1, origin, origin + axis2.
  virtual void get(OdGePoint3d& pntU, OdGePoint3d& origin, OdGePoint3d& pntV) const;
  virtual OdGePoint3d pointOnPlane() const;
  virtual OdGeVector3d normal() const;
  // a x + b y + c z + d = 0 with (a, b, c) the normal.
  virtual void getCoefficients(double& a, double& b, double& c, double& d) const;
  // The origin and both axes normalised (code 5 for a zero axis).
  virtual void get(OdGePoint3d& origin, OdGeVector3d& unitAxis1, OdGeVector3d& unitAxis2) const;
  // (point - origin) . normal.
  virtual double signedDistanceTo(const OdGePoint3d& point) const;
  // `point` moved along `projDir` onto the plane; false (result untouched) when
  // |normal . projDir| is below the vector tolerance.
  virtual bool project(const OdGePoint3d& point, const OdGeVector3d& projDir,
                       OdGePoint3d& projPoint, const OdGeTol& tol) const;

 protected:
  OdGePoint3d m_origin;
  OdGeVector3d m_axis1;
  OdGeVector3d m_axis2;
  OdGeVector3d m_normal;
  OdGeInterval m_intervalU;
  OdGeInterval m_intervalV;
};

#endif  // OD_GE_PLANARENTIMPL_H
