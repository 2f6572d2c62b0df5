// OdGiFaceData: per-face data passed with shells and meshes.
#ifndef OD_ODGIFACEDATA_H
#define OD_ODGIFACEDATA_H

#include "Gs/OdGsMarker.h"
#include "OdaCommon.h"

class OdCmEntityColor;
class OdCmTransparency;
class OdDbStub;
class OdGeVector3d;
class OdGiMapper;

// Each member is an array with one entry per face, or null when absent. The
// record owns nothing; the arrays must outlive the primitive call.
class OdGiFaceData
{
public:
  void setColors(const OdUInt16* pColors) { m_pColors = pColors; }
  void setTrueColors(const OdCmEntityColor* pColors) { m_pTrueColors = pColors; }
  void setLayers(OdDbStub** pLayerIds) { m_pLayerIds = pLayerIds; }
  void setSelectionMarkers(const OdGsMarker* pMarkers) { m_pSelectionMarkers = pMarkers; }
  // Entries are OdGiVisibility values.
  void setVisibility(const OdUInt8* pVisibilities) { m_pVisibilities = pVisibilities; }
  void setNormals(const OdGeVector3d* pNormals) { m_pNormals = pNormals; }
  void setMaterials(OdDbStub** pMaterialIds) { m_pMaterialIds = pMaterialIds; }
  void setMappers(const OdGiMapper* pMappers) { m_pMappers = pMappers; }
  void setTransparency(const OdCmTransparency* pTransparencies) { m_pTransparencies = pTransparencies; }

  const OdUInt16* colors() const { return m_pColors; }
  const OdCmEntityColor* trueColors() const { return m_pTrueColors; }
  OdDbStub** layerIds() const { return m_pLayerIds; }
  const OdGsMarker* selectionMarkers() const { return m_pSelectionMarkers; }
  const OdUInt8* visibility() const { return m_pVisibilities; }
  const OdGeVector3d* normals() const { return m_pNormals; }
  OdDbStub** materials() const { return m_pMaterialIds; }
  const OdGiMapper* mappers() const { return m_pMappers; }
  const OdCmTransparency* transparency() const { return m_pTransparencies; }

private:
  const OdUInt16* m_pColors = nullptr;
  const OdCmEntityColor* m_pTrueColors = nullptr;
  OdDbStub** m_pLayerIds = nullptr;
  const OdGsMarker* m_pSelectionMarkers = nullptr;
  const OdUInt8* m_pVisibilities = nullptr;
  const OdGeVector3d* m_pNormals = nullptr;
  OdDbStub** m_pMaterialIds = nullptr;
  const OdGiMapper* m_pMappers = nullptr;
  const OdCmTransparency* m_pTransparencies = nullptr;
};

#endif  // OD_ODGIFACEDATA_H
