// OdGiEdgeData: per-edge data passed with shells and meshes.
#ifndef OD_ODGIEDGEDATA_H
#define OD_ODGIEDGEDATA_H

#include "Gs/OdGsMarker.h"
#include "OdaCommon.h"

class OdCmEntityColor;
class OdDbStub;

// Each member is an array with one entry per edge, or null when absent. The
// record owns nothing; the arrays must outlive the primitive call.
class OdGiEdgeData
{
public:
  void setColors(const OdUInt16* pColors) { m_pColors = pColors; }
  void setTrueColors(const OdCmEntityColor* pColors) { m_pTrueColors = pColors; }
  void setLayers(OdDbStub** pLayerIds) { m_pLayerIds = pLayerIds; }
  void setLinetypes(OdDbStub** pLinetypeIds) { m_pLinetypeIds = pLinetypeIds; }
  void setSelectionMarkers(const OdGsMarker* pMarkers) { m_pSelectionMarkers = pMarkers; }
  // Entries are OdGiVisibility values.
  void setVisibility(const OdUInt8* pVisibilities) { m_pVisibilities = pVisibilities; }

  const OdUInt16* colors() const { return m_pColors; }
  const OdCmEntityColor* trueColors() const { return m_pTrueColors; }
  OdDbStub** layerIds() const { return m_pLayerIds; }
  OdDbStub** linetypeIds() const { return m_pLinetypeIds; }
  const OdGsMarker* selectionMarkers() const { return m_pSelectionMarkers; }
  const OdUInt8* visibility() const { return m_pVisibilities; }

private:
  const OdUInt16* m_pColors = nullptr;
  const OdCmEntityColor* m_pTrueColors = nullptr;
  OdDbStub** m_pLayerIds = nullptr;
  OdDbStub** m_pLinetypeIds = nullptr;
  const OdGsMarker* m_pSelectionMarkers = nullptr;
  const OdUInt8* m_pVisibilities = nullptr;
};

#endif  // OD_ODGIEDGEDATA_H
