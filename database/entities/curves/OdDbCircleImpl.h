// OdDbCircleImpl: the implementation of circles, also the base of the arc's.
#ifndef OD_ODDBCIRCLEIMPL_H
#define OD_ODDBCIRCLEIMPL_H

#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "OdDb2dEntityImpl.h"
#include "OdDbCurveImpl.h"
#include "OdSmartPtr.h"

class OdDbDwgFiler;
class OdDbDxfFiler;
class OdDbEntity;
class OdDbObject;
class OdGeExtents3d;
class OdGePlane;
typedef OdSmartPtr<OdDbEntity> OdDbEntityPtr;

// Centre (world coordinates), radius, and the planar part. A new circle has
// normal (0, 0, 1), thickness 0, radius 0 and its centre at the origin.
class OdDbCircleImpl : public OdDbCurveImpl, public OdDb2dEntityImpl
{
 public:
  OdDbCircleImpl() = default;

  static OdDbCircleImpl* getImpl(const OdDbEntity* pEntity);

  double thickness() const override { return m_thickness; }
  void setThickness(double thickness) override { m_thickness = thickness; }

  // The centre in the normal's entity coordinate system, as files keep it.
  OdGePoint3d ocsCenter() const;
  // Takes a centre read in entity coordinates to world coordinates.
  void centerToWcs();
  // The plane-to-world matrix of the normal (arbitrary-axis rule) applied to
  // (r cos a, r sin a, 0) about the centre.
  OdGePoint3d pointAtAngle(double angle) const;
  // The x axis of the normal's entity coordinate system.
  OdGeVector3d ecsXAxis() const;

  // The DXF subclass of circles ("AcDbCircle"), after the entity part. The
  // arc adds its own subclass.
  virtual OdResult readDxfCircle(OdDbDxfFiler* pFiler, OdDbObject* pObject);
  virtual void writeDxfCircle(OdDbDxfFiler* pFiler) const;
  // The groups of the circle subclass after its marker, then centerToWcs.
  void readDxfCircleGroups(OdDbDxfFiler* pFiler, OdDbObject* pObject);
  // eCannotTransformByNonUniformScalingMatrix, with nothing changed, for a
  // matrix that scales the circle's plane non-uniformly or shears it;
  // otherwise transforms normal, thickness, centre and radius.
  OdResult transformBy(const OdGeMatrix3d& xform) override;

  // The common R12 groups of circles and arcs; the arc passes its angles.
  OdResult readDxfR12(OdDbDxfFiler* pFiler, OdDbObject* pObject, double* pStartAngle,
                      double* pEndAngle);
  void writeDxfR12(OdDbDxfFiler* pFiler) const;
  // Group 210 of the R12 forms: versions above 11, a normal other than (0, 0, 1).
  void writeDxfR12Normal(OdDbDxfFiler* pFiler) const;
  // The vector (r cos a, r sin a, 0) of the circle's plane in world coordinates.
  OdGeVector3d planeVector(double angle) const;
  // The common DWG fields of circles and arcs.
  void readDwgCircle(OdDbDwgFiler* pFiler, OdDbObject* pObject);
  void writeDwgCircle(OdDbDwgFiler* pFiler) const;

  // The plane through the centre with the normal; planarity 1.
  OdResult getPlane(OdGePlane& plane, int& planarity) const;
  // The plane-to-world matrix of the normal (arbitrary-axis rule).
  OdGeMatrix3d entityCoordinateSystem() const;
  // A copy transformed by the matrix: the circle itself when the matrix
  // keeps it a circle, else an ellipse (a line with both points at the
  // transformed centre for a radius of 0).
  static OdResult transformedCopy(const OdDbEntity* pCircle, const OdGeMatrix3d& xform,
                                  OdDbEntityPtr& pCopy);

  double m_radius = 0.0;
  OdGePoint3d m_center;
};

#endif  // OD_ODDBCIRCLEIMPL_H
