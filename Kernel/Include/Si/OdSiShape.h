// OdSiShape: the region a spatial index query asks about.
#ifndef OD_SI_ODSISHAPE_H
#define OD_SI_ODSISHAPE_H

class OdGeExtents3d;
class OdGeMatrix3d;
class OdGeTol;

// A shape answers two questions about axis-aligned boxes. With planar set the z
// range of the box carries no meaning and should be ignored.
class OdSiShape
{
public:
  // True when the box lies wholly within the shape.
  virtual bool contains(const OdGeExtents3d& box, bool planar, const OdGeTol& tol) const = 0;
  // True when the box and the shape meet.
  virtual bool intersects(const OdGeExtents3d& box, bool planar, const OdGeTol& tol) const = 0;
  virtual ~OdSiShape() = default;
  // A new copy of the shape owned by the caller; the default answers null.
  virtual OdSiShape* clone() const { return nullptr; }
  // Moves the shape; the default does nothing.
  virtual void transformBy(const OdGeMatrix3d&) {}
};

#endif  // OD_SI_ODSISHAPE_H
