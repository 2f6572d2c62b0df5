// The implementation record of materials: the fields with their defaults, given and filed maps.
#ifndef OD_ODDBMATERIALIMPL_H
#define OD_ODDBMATERIALIMPL_H

#include "OdDbMaterial.h"
#include "OdDbObjectImpl.h"
#include "OdGiMaterialColorData.h"
#include "OdGiMaterialMapData.h"

class OdDbMaterialImpl : public OdDbObjectImpl
{
 public:
  enum Channel
  {
    kDiffuse = 0,
    kSpecular,
    kReflection,
    kOpacity,
    kBump,
    kRefraction,
    kChannelCount
  };

  OdDbMaterialImpl();

  static OdDbMaterialImpl* getImpl(const OdDbMaterial* pMaterial)
  {
    return static_cast<OdDbMaterialImpl*>(pMaterial->impl());
  }

  // After a file is read the filed maps become the given ones.
  OdResult upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                            OdAuditInfo* pAuditInfo = nullptr) override;

  // The filed maps onto the given ones, and back.
  void syncGivenMaps();
  void syncStoredMaps();

  OdString m_name;
  OdString m_description;
  OdGiMaterialColorData m_ambient;
  OdGiMaterialColorData m_diffuseColor;
  OdGiMaterialColorData m_specularColor;
  double m_glossFactor = 0.5;
  double m_opacityPercentage = 1.0;
  double m_refractionIndex = 1.0;
  double m_translucence = 0.0;
  double m_selfIllumination = 0.0;
  double m_reflectivity = 0.0;
  OdInt32 m_mode = 0;
  OdInt32 m_channelFlags = 127;
  OdInt32 m_illuminationModel = 0;
  double m_colorBleedScale = 100.0;
  double m_indirectBumpScale = 100.0;
  double m_reflectanceScale = 100.0;
  double m_transmittanceScale = 100.0;
  bool m_twoSided = true;
  OdInt32 m_luminanceMode = 0;
  double m_luminance = 0.0;
  OdGiMaterialMapData m_normalMap;
  OdInt32 m_normalMapMethod = 0;
  double m_normalMapStrength = 1.0;
  bool m_anonymous = false;
  OdInt32 m_globalIllumination = 3;
  OdInt32 m_finalGather = 3;
  bool m_hasAdvancedProperties = false;
  // The maps as filed (read and written by the filers) and as given (by the
  // setters, answered by the getters); the refraction maps have no source.
  OdGiMaterialMapData m_storedMaps[kChannelCount];
  OdGiMaterialMapData m_givenMaps[kChannelCount];
};

// The "ByLayer", "ByBlock" and "Global" materials of a drawing, made with
// their grey colours in its material dictionary (made too when missing); the
// ids kept by the database and "ByLayer" made current.
void oddbCreateDefaultMaterials(OdDbDatabase* pDb);
// Ambient, diffuse and specular colours grey (128, 128, 128), maps and gloss
// kept.
void oddbSetDefaultMaterialColors(OdDbMaterial* pMaterial);
// Finds the three standard materials, making the dictionary and each one
// that is missing or erased (with the constructor's colours); keeps the ids.
void oddbFindDefaultMaterials(OdDbDatabase* pDb);

#endif  // OD_ODDBMATERIALIMPL_H
