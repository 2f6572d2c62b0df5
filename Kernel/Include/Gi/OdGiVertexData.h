// OdGiVertexData: per-vertex data passed with shells and meshes.
#ifndef OD_ODGIVERTEXDATA_H
#define OD_ODGIVERTEXDATA_H

#include "Gi/OdGiTypes.h"

class OdCmEntityColor;
class OdGePoint3d;
class OdGeVector3d;

// Each array member has one entry per vertex, or is null when absent; the
// orientation is one value for the whole shell. The record owns nothing.
class OdGiVertexData
{
public:
  void setNormals(const OdGeVector3d* pNormals) { m_pNormals = pNormals; }
  void setOrientationFlag(OdGiOrientationType orientation) { m_orientation = orientation; }
  void setTrueColors(const OdCmEntityColor* pColors) { m_pTrueColors = pColors; }
  void setMappingCoords(const OdGePoint3d* pCoords) { m_pMappingCoords = pCoords; }

  const OdGeVector3d* normals() const { return m_pNormals; }
  OdGiOrientationType orientationFlag() const { return m_orientation; }
  const OdCmEntityColor* trueColors() const { return m_pTrueColors; }
  const OdGePoint3d* mappingCoords() const { return m_pMappingCoords; }

private:
  const OdGeVector3d* m_pNormals = nullptr;
  OdGiOrientationType m_orientation = kOdGiNoOrientation;
  const OdCmEntityColor* m_pTrueColors = nullptr;
  const OdGePoint3d* m_pMappingCoords = nullptr;
};

#endif  // OD_ODGIVERTEXDATA_H
