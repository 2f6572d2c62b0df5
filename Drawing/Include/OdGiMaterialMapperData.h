// OdGiMaterialMapperData: how a material map is placed: projection, tiling, automatic transform and
// matrix.
#ifndef OD_ODGIMATERIALMAPPERDATA_H
#define OD_ODGIMATERIALMAPPERDATA_H

#include "Ge/OdGeMatrix3d.h"
#include "OdaCommon.h"

class OdGiMaterialMapperData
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
  // Bits.
  enum AutoTransform
  {
    kInheritAutoTransform = 0,
    kNone = 1,
    kObject = 2,
    kModel = 4
  };

  OdInt32 m_projection = kPlanar;
  OdInt32 m_uTiling = kTile;
  OdInt32 m_vTiling = kTile;
  OdInt32 m_autoTransform = kNone;
  OdGeMatrix3d m_transform;

  bool operator==(const OdGiMaterialMapperData& other) const
  {
    return m_projection == other.m_projection && m_uTiling == other.m_uTiling &&
           m_vTiling == other.m_vTiling && m_autoTransform == other.m_autoTransform &&
           m_transform == other.m_transform;
  }
  bool operator!=(const OdGiMaterialMapperData& other) const { return !operator==(other); }
};

#endif  // OD_ODGIMATERIALMAPPERDATA_H
