// OdDbMaterial: how a surface looks when rendered: colours, six texture channels and rendering
// properties.
#ifndef OD_ODDBMATERIAL_H
#define OD_ODDBMATERIAL_H

#include "OdDbObject.h"

class OdGiMaterialColorData;
class OdGiMaterialMapData;

// Kept in the "ACAD_MATERIAL" dictionary under its name; a drawing always
// has "ByLayer", "ByBlock" and "Global" there. The setters store values
// unchecked; the map setters store the map as given and as filed. Getters
// assert read, setters pass the write check with undo. Registered as
// "AcDbMaterial", DXF "MATERIAL".
class OdDbMaterial : public OdDbObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbMaterial);

  OdDbMaterial();
  ~OdDbMaterial() override;

  // Bit 0x8000 for the drawing's "ByBlock" material, 0x10000 for its
  // "ByLayer" material.
  OdUInt32 setAttributesImpl(OdGiDrawableTraits* pTraits) const override;
  // The current material (CMATERIAL) cannot be erased: eObjectCantBeErased.
  OdResult subErase(bool erasing) override;
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;

  // Stores the name and renames the material's entry of its owner
  // dictionary: eInvalidKey when the dictionary refuses (the name is stored
  // all the same).
  virtual OdResult setName(const OdString& name);
  // The owner dictionary's key of the material; the stored name without one.
  virtual OdString name() const;
  virtual void setDescription(const OdString& description);
  virtual OdString description() const;
  virtual void setAmbient(const OdGiMaterialColorData& color);
  virtual void ambient(OdGiMaterialColorData& color) const;
  virtual void setDiffuse(const OdGiMaterialColorData& color, const OdGiMaterialMapData& map);
  virtual void diffuse(OdGiMaterialColorData& color, OdGiMaterialMapData& map) const;
  virtual void setSpecular(const OdGiMaterialColorData& color, const OdGiMaterialMapData& map,
                           double glossFactor);
  virtual void specular(OdGiMaterialColorData& color, OdGiMaterialMapData& map,
                        double& glossFactor) const;
  virtual void setReflection(const OdGiMaterialMapData& map);
  virtual void reflection(OdGiMaterialMapData& map) const;
  virtual void setOpacity(double percentage, const OdGiMaterialMapData& map);
  virtual void opacity(double& percentage, OdGiMaterialMapData& map) const;
  virtual void setBump(const OdGiMaterialMapData& map);
  virtual void bump(OdGiMaterialMapData& map) const;
  virtual void setRefraction(double index, const OdGiMaterialMapData& map);
  virtual void refraction(double& index, OdGiMaterialMapData& map) const;
  virtual double translucence() const;
  virtual void setTranslucence(double value);
  virtual double selfIllumination() const;
  virtual void setSelfIllumination(double value);
  virtual double reflectivity() const;
  virtual void setReflectivity(double value);
  virtual OdInt32 mode() const;
  virtual void setMode(OdInt32 value);
  virtual OdInt32 channelFlags() const;
  virtual void setChannelFlags(OdInt32 value);
  virtual OdInt32 illuminationModel() const;
  virtual void setIlluminationModel(OdInt32 value);
  // The advanced properties: each setter also marks that the material has
  // some.
  virtual double colorBleedScale() const;
  virtual void setColorBleedScale(double value);
  virtual double indirectBumpScale() const;
  virtual void setIndirectBumpScale(double value);
  virtual double reflectanceScale() const;
  virtual void setReflectanceScale(double value);
  virtual double transmittanceScale() const;
  virtual void setTransmittanceScale(double value);
  virtual bool twoSided() const;
  virtual void setTwoSided(bool value);
  virtual OdInt32 luminanceMode() const;
  virtual void setLuminanceMode(OdInt32 value);
  virtual double luminance() const;
  virtual void setLuminance(double value);
  // The specular gloss factor alone; no advanced property.
  virtual double glossFactor() const;
  virtual void setGlossFactor(double value);
  virtual void normalMap(OdGiMaterialMapData& map, OdInt32& method, double& strength) const;
  // Passes the write check and stores nothing: the normal map is neither
  // filed nor kept.
  virtual void setNormalMap(const OdGiMaterialMapData& map, OdInt32 method, double strength);
  virtual bool isAnonymous() const;
  virtual void setAnonymous(bool value);
  virtual OdInt32 globalIllumination() const;
  virtual void setGlobalIllumination(OdInt32 value);
  virtual OdInt32 finalGather() const;
  virtual void setFinalGather(OdInt32 value);

 protected:
  explicit OdDbMaterial(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbMaterial> OdDbMaterialPtr;

// Channel names, used as xrecord names: 0 "DIFFUSE" ... 5 "REFRACTION"; null
// for other indexes.
const wchar_t* oddbMaterialChannelName(int channel);

#endif  // OD_ODDBMATERIAL_H
