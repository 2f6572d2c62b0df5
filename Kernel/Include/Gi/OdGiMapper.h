// OdGiMapper: how a material is mapped onto the primitives that follow.
#ifndef OD_ODGIMAPPER_H
#define OD_ODGIMAPPER_H

#include "Ge/OdGeMatrix3d.h"

// Projection, tiling in u and v, automatic transform and a transform matrix.
class OdGiMapper
{
public:
  enum Projection
  {
    kInheritProjection = 0,
    kPlanar = 1,
    kBox = 2,
    kCylinder = 3,
    kSphere = 4,
    kDgnParametric = 50,
    kDgnPlanar = 51,
    kDgnCylinder = 52,
    kDgnCylinderCapped = 53,
    kDgnSphere = 54
  };

  enum Tiling
  {
    kInheritTiling = 0,
    kTile = 1,
    kCrop = 2,
    kClamp = 3,
    kMirror = 4
  };

  enum AutoTransform
  {
    kInheritAutoTransform = 0,
    kNone = 1,
    kObject = 2,
    kModel = 4
  };

  OdGiMapper() = default;

  Projection projection() const { return m_projection; }
  void setProjection(Projection projection) { m_projection = projection; }
  Tiling uTiling() const { return m_uTiling; }
  void setUTiling(Tiling tiling) { m_uTiling = tiling; }
  Tiling vTiling() const { return m_vTiling; }
  void setVTiling(Tiling tiling) { m_vTiling = tiling; }
  AutoTransform autoTransform() const { return m_autoTransform; }
  void setAutoTransform(AutoTransform autoTransform) { m_autoTransform = autoTransform; }
  const OdGeMatrix3d& transform() const { return m_transform; }
  void setTransform(const OdGeMatrix3d& transform) { m_transform = transform; }

  // Equal when the four enumerations and the matrices are equal.
  bool operator==(const OdGiMapper& other) const
  {
    return m_projection == other.m_projection && m_uTiling == other.m_uTiling &&
           m_vTiling == other.m_vTiling && m_autoTransform == other.m_autoTransform &&
           m_transform == other.m_transform;
  }
  bool operator!=(const OdGiMapper& other) const { return !(*this == other); }

private:
  Projection m_projection = kPlanar;
  Tiling m_uTiling = kTile;
  Tiling m_vTiling = kTile;
  AutoTransform m_autoTransform = kNone;
  OdGeMatrix3d m_transform;
};

#endif  // OD_ODGIMAPPER_H
