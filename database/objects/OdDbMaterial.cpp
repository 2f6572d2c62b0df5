// Materials: the properties with their defaults, the name kept in the owner dictionary, drawing
// flags and the guard against erasing the current material.
#include "OdDbMaterial.h"

#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbMaterialImpl.h"
#include "OdObjectWithImpl.h"
#include "RxDefineMembers.h"

ODRX_DEFINE_MEMBERS_EX(OdDbMaterial, OdDbObject, L"AcDbMaterial", &OdDbMaterial::pseudoConstructor,
                       23, 14, 0x481, L"MATERIAL", L"ObjectDBX Classes", 0x180)

namespace
{
OdDbMaterialImpl* materialImpl(const OdDbMaterial* pMaterial)
{
  return OdDbMaterialImpl::getImpl(pMaterial);
}

const OdUInt32 kByBlockMaterialFlag = 0x8000;
const OdUInt32 kByLayerMaterialFlag = 0x10000;
}  // namespace

const wchar_t* oddbMaterialChannelName(int channel)
{
  static const wchar_t* const kNames[] = {L"DIFFUSE", L"SPECULAR", L"REFLECTION",
                                          L"OPACITY", L"BUMP",     L"REFRACTION"};
  return channel >= 0 && channel < 6 ? kNames[channel] : nullptr;
}

// The implementation ------------------------------------------------------------------

OdDbMaterialImpl::OdDbMaterialImpl()
{
  m_storedMaps[kRefraction].m_source = OdGiMaterialMapData::kNoSource;
  m_givenMaps[kRefraction].m_source = OdGiMaterialMapData::kNoSource;
}

OdResult OdDbMaterialImpl::upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                                            OdAuditInfo* pAuditInfo)
{
  const OdResult res = OdDbObjectImpl::upgradeAfterLoad(pObject, saveType, version, pAuditInfo);
  syncGivenMaps();
  return res;
}

void OdDbMaterialImpl::syncGivenMaps()
{
  for (int i = 0; i < kChannelCount; ++i) m_givenMaps[i] = m_storedMaps[i];
}

void OdDbMaterialImpl::syncStoredMaps()
{
  for (int i = 0; i < kChannelCount; ++i) m_storedMaps[i] = m_givenMaps[i];
}

// The public object ----------------------------------------------------------------------

OdRxObjectPtr OdDbMaterial::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbMaterial, OdDbMaterialImpl>, kOdRxObjAttach);
}

OdDbMaterial::OdDbMaterial() : OdDbObject(new OdDbMaterialImpl) {}

OdDbMaterial::OdDbMaterial(OdDbObjectImpl* pImpl) : OdDbObject(pImpl) {}

OdDbMaterial::~OdDbMaterial() = default;

OdUInt32 OdDbMaterial::setAttributesImpl(OdGiDrawableTraits*) const
{
  assertReadEnabled();
  OdUInt32 flags = 0;
  if (OdDbDatabase* pDb = database())
  {
    const OdDbObjectId id = objectId();
    if (id == pDb->byBlockMaterialId()) flags |= kByBlockMaterialFlag;
    if (id == pDb->byLayerMaterialId()) flags |= kByLayerMaterialFlag;
  }
  // The properties go to the material traits of the graphics interface once
  // it has them.
  return flags;
}

OdResult OdDbMaterial::subErase(bool erasing)
{
  OdDbDatabase* pDb = database();
  if (erasing && pDb && pDb->getCMATERIAL() == objectId()) return eObjectCantBeErased;
  return OdDbObject::subErase(erasing);
}

OdResult OdDbMaterial::setName(const OdString& name)
{
  assertWriteEnabled();
  materialImpl(this)->m_name = name;
  OdDbObjectPtr pOwner = ownerId().openObject(kOpenForWrite);
  OdDbDictionary* pDict = dynamic_cast<OdDbDictionary*>(pOwner.get());
  if (!pDict) return eOk;
  return pDict->setName(pDict->nameAt(objectId()), name) ? eOk : eInvalidKey;
}

OdString OdDbMaterial::name() const
{
  assertReadEnabled();
  OdDbObjectPtr pOwner = ownerId().openObject(kOpenForRead);
  const OdDbDictionary* pDict = dynamic_cast<const OdDbDictionary*>(pOwner.get());
  return pDict ? pDict->nameAt(objectId()) : materialImpl(this)->m_name;
}

void OdDbMaterial::setDescription(const OdString& description)
{
  assertWriteEnabled();
  materialImpl(this)->m_description = description;
}

OdString OdDbMaterial::description() const
{
  assertReadEnabled();
  return materialImpl(this)->m_description;
}

void OdDbMaterial::setAmbient(const OdGiMaterialColorData& color)
{
  assertWriteEnabled();
  materialImpl(this)->m_ambient = color;
}

void OdDbMaterial::ambient(OdGiMaterialColorData& color) const
{
  assertReadEnabled();
  color = materialImpl(this)->m_ambient;
}

namespace
{
void setMap(OdDbMaterialImpl* pImpl, int channel, const OdGiMaterialMapData& map)
{
  pImpl->m_givenMaps[channel] = map;
  pImpl->m_storedMaps[channel] = map;
}
}  // namespace

void OdDbMaterial::setDiffuse(const OdGiMaterialColorData& color, const OdGiMaterialMapData& map)
{
  assertWriteEnabled();
  OdDbMaterialImpl* pImpl = materialImpl(this);
  pImpl->m_diffuseColor = color;
  setMap(pImpl, OdDbMaterialImpl::kDiffuse, map);
}

void OdDbMaterial::diffuse(OdGiMaterialColorData& color, OdGiMaterialMapData& map) const
{
  assertReadEnabled();
  color = materialImpl(this)->m_diffuseColor;
  map = materialImpl(this)->m_givenMaps[OdDbMaterialImpl::kDiffuse];
}

void OdDbMaterial::setSpecular(const OdGiMaterialColorData& color, const OdGiMaterialMapData& map,
                               double glossFactor)
{
  assertWriteEnabled();
  OdDbMaterialImpl* pImpl = materialImpl(this);
  pImpl->m_specularColor = color;
  setMap(pImpl, OdDbMaterialImpl::kSpecular, map);
  pImpl->m_glossFactor = glossFactor;
}

void OdDbMaterial::specular(OdGiMaterialColorData& color, OdGiMaterialMapData& map,
                            double& glossFactor) const
{
  assertReadEnabled();
  color = materialImpl(this)->m_specularColor;
  map = materialImpl(this)->m_givenMaps[OdDbMaterialImpl::kSpecular];
  glossFactor = materialImpl(this)->m_glossFactor;
}

void OdDbMaterial::setReflection(const OdGiMaterialMapData& map)
{
  assertWriteEnabled();
  setMap(materialImpl(this), OdDbMaterialImpl::kReflection, map);
}

void OdDbMaterial::reflection(OdGiMaterialMapData& map) const
{
  assertReadEnabled();
  map = materialImpl(this)->m_givenMaps[OdDbMaterialImpl::kReflection];
}

void OdDbMaterial::setOpacity(double percentage, const OdGiMaterialMapData& map)
{
  assertWriteEnabled();
  materialImpl(this)->m_opacityPercentage = percentage;
  setMap(materialImpl(this), OdDbMaterialImpl::kOpacity, map);
}

void OdDbMaterial::opacity(double& percentage, OdGiMaterialMapData& map) const
{
  assertReadEnabled();
  percentage = materialImpl(this)->m_opacityPercentage;
  map = materialImpl(this)->m_givenMaps[OdDbMaterialImpl::kOpacity];
}

void OdDbMaterial::setBump(const OdGiMaterialMapData& map)
{
  assertWriteEnabled();
  setMap(materialImpl(this), OdDbMaterialImpl::kBump, map);
}

void OdDbMaterial::bump(OdGiMaterialMapData& map) const
{
  assertReadEnabled();
  map = materialImpl(this)->m_givenMaps[OdDbMaterialImpl::kBump];
}

void OdDbMaterial::setRefraction(double index, const OdGiMaterialMapData& map)
{
  assertWriteEnabled();
  materialImpl(this)->m_refractionIndex = index;
  setMap(materialImpl(this), OdDbMaterialImpl::kRefraction, map);
}

void OdDbMaterial::refraction(double& index, OdGiMaterialMapData& map) const
{
  assertReadEnabled();
  index = materialImpl(this)->m_refractionIndex;
  map = materialImpl(this)->m_givenMaps[OdDbMaterialImpl::kRefraction];
}

// A getter and a plain setter; an advanced property's setter also marks the
// material as having advanced properties.
#define CX_MATERIAL_VALUE(Type, Getter, Setter, Field, Advanced)      \
  Type OdDbMaterial::Getter() const                                   \
  {                                                                   \
    assertReadEnabled();                                              \
    return materialImpl(this)->Field;                                 \
  }                                                                   \
  void OdDbMaterial::Setter(Type value)                               \
  {                                                                   \
    assertWriteEnabled();                                             \
    materialImpl(this)->Field = value;                                \
    if (Advanced) materialImpl(this)->m_hasAdvancedProperties = true; \
  }
CX_MATERIAL_VALUE(double, translucence, setTranslucence, m_translucence, false)
CX_MATERIAL_VALUE(double, selfIllumination, setSelfIllumination, m_selfIllumination, false)
CX_MATERIAL_VALUE(double, reflectivity, setReflectivity, m_reflectivity, false)
CX_MATERIAL_VALUE(OdInt32, mode, setMode, m_mode, false)
CX_MATERIAL_VALUE(OdInt32, channelFlags, setChannelFlags, m_channelFlags, false)
CX_MATERIAL_VALUE(OdInt32, illuminationModel, setIlluminationModel, m_illuminationModel, false)
CX_MATERIAL_VALUE(double, colorBleedScale, setColorBleedScale, m_colorBleedScale, true)
CX_MATERIAL_VALUE(double, indirectBumpScale, setIndirectBumpScale, m_indirectBumpScale, true)
CX_MATERIAL_VALUE(double, reflectanceScale, setReflectanceScale, m_reflectanceScale, true)
CX_MATERIAL_VALUE(double, transmittanceScale, setTransmittanceScale, m_transmittanceScale, true)
CX_MATERIAL_VALUE(bool, twoSided, setTwoSided, m_twoSided, true)
CX_MATERIAL_VALUE(OdInt32, luminanceMode, setLuminanceMode, m_luminanceMode, true)
CX_MATERIAL_VALUE(double, luminance, setLuminance, m_luminance, true)
CX_MATERIAL_VALUE(double, glossFactor, setGlossFactor, m_glossFactor, false)
CX_MATERIAL_VALUE(bool, isAnonymous, setAnonymous, m_anonymous, true)
CX_MATERIAL_VALUE(OdInt32, globalIllumination, setGlobalIllumination, m_globalIllumination, true)
CX_MATERIAL_VALUE(OdInt32, finalGather, setFinalGather, m_finalGather, true)
#undef CX_MATERIAL_VALUE

void OdDbMaterial::normalMap(OdGiMaterialMapData& map, OdInt32& method, double& strength) const
{
  assertReadEnabled();
  map = materialImpl(this)->m_normalMap;
  method = materialImpl(this)->m_normalMapMethod;
  strength = materialImpl(this)->m_normalMapStrength;
}

void OdDbMaterial::setNormalMap(const OdGiMaterialMapData&, OdInt32, double)
{
  assertWriteEnabled();
}
