// OdGiPolyline: the read interface of a polyline with bulges and widths, as the geometry's pline
// primitive takes it.
#ifndef OD_ODGIPOLYLINE_H
#define OD_ODGIPOLYLINE_H

#include "Ge/OdGeVector3d.h"
#include "OdSmartPtr.h"
#include "RxObject.h"

class OdGeCircArc2d;
class OdGeCircArc3d;
class OdGeLineSeg2d;
class OdGeLineSeg3d;
class OdGePoint2d;

// A read-only view of a planar polyline read segment by segment. Points of
// the 2d forms are in the polyline's plane (the entity coordinate system of
// its normal); the 3d forms are in world coordinates. Segment i starts at
// vertex i; a closed polyline's last segment runs back to vertex 0.
class OdGiPolyline : public OdRxObject
{
 public:
  // Segment kinds, as segType answers them.
  enum SegType
  {
    kLine = 0,
    kArc = 1,
    // The next vertex lies on this one.
    kCoincident = 2,
    // No next vertex: the last vertex of an open polyline.
    kPoint = 3,
    // The index is not a vertex.
    kEmpty = 4
  };

  virtual unsigned int numVerts() const = 0;
  virtual bool isClosed() const = 0;
  virtual OdGeVector3d normal() const = 0;
  virtual double thickness() const = 0;
  // The width of every segment without widths of its own.
  virtual double getConstantWidth() const = 0;
  // Per-vertex widths are present.
  virtual bool hasWidth() const = 0;
  // The linetype runs on over the vertices instead of restarting at each.
  virtual bool hasPlinegen() const = 0;
  // The height of the plane along the normal.
  virtual double elevation() const = 0;
  virtual SegType segType(unsigned int index) const = 0;
  virtual void getLineSegAt(unsigned int index, OdGeLineSeg2d& line) const = 0;
  virtual void getLineSegAt(unsigned int index, OdGeLineSeg3d& line) const = 0;
  virtual void getArcSegAt(unsigned int index, OdGeCircArc2d& arc) const = 0;
  virtual void getArcSegAt(unsigned int index, OdGeCircArc3d& arc) const = 0;
  virtual void getPointAt(unsigned int index, OdGePoint2d& point) const = 0;
  // Bulge of the segment that starts at the vertex: tan(included angle / 4),
  // counter-clockwise about the normal when positive.
  virtual double getBulgeAt(unsigned int index) const = 0;
  virtual void getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const = 0;
  // The object the view reads; null when there is none.
  virtual OdRxObjectPtr sourceObject() const = 0;
};

#endif  // OD_ODGIPOLYLINE_H
