// OdDbEntityImpl: the implementation record behind every entity.
#ifndef OD_ODDBENTITYIMPL_H
#define OD_ODDBENTITYIMPL_H

#include <memory>

#include "OdBinaryData.h"
#include "OdCmEntityColor.h"
#include "OdCmTransparency.h"
#include "OdDbEntity.h"
#include "OdDbObjectImpl.h"
#include "OdSharedPtr.h"
#include "PlotStyleRef.h"

class OdGiMapper;
struct OdDbEntityRareData;
class OdDbObjectContextData;
typedef OdSmartPtr<OdDbObjectContextData> OdDbObjectContextDataPtr;

// The ids of the entities before and after an entity in the entity chain of
// an R13-R15 block.
struct OdDbEntityLinks
{
  OdDbObjectId m_prevId;
  OdDbObjectId m_nextId;
};

// Entity implementation classes derive from this record. None of its
// setters checks access or records undo: they are what readers, cloning and
// defaults use; the public OdDbEntity setters call them after their checks.
class OdDbEntityImpl : public PlotStyleRef<OdDbObjectImpl>
{
public:
  // Bits of the entity flags byte.
  enum EntityFlags : OdUInt8
  {
    kShadowBits = 0x03,
    kInvisible = 0x04,
    kMaterialModeBits = 0x18,
    kMaterialMapperCached = 0x20,
    kDgnModifiersAsked = 0x40,
    kHasDgnModifiers = 0x80,
    // What copying properties takes over.
    kCopiedFlags = 0x1F
  };
  // Bits of the explicitly-set flags byte.
  enum ExplicitFlags : OdUInt8
  {
    kHidden = 0x01,
    kLinetypeScaleSet = 0x02,
    kColorSet = 0x04,
    kTransparencySet = 0x08,
    kLineWeightSet = 0x10,
    kPlotStyleSet = 0x20,
    kThicknessSet = 0x40,
    // Everything a file read counts as set.
    kReadFromFile = 0x7E
  };
  // Material modes (entity flags bits 3-4).
  enum MaterialMode
  {
    kMaterialByLayer = 0,
    kMaterialByBlock = 1,
    kMaterialGlobal = 2,
    kMaterialExplicit = 3
  };

  // A new entity record is marked modified.
  OdDbEntityImpl();
  ~OdDbEntityImpl() override;

  static OdDbEntityImpl* getImpl(const OdDbEntity* pEntity)
  {
    return static_cast<OdDbEntityImpl*>(pEntity->impl());
  }

  // Object-record hooks -----------------------------------------------------------

  // Also drops the material mapper and line-style caches when setting.
  void setModifiedNotified(bool bSet) override;
  // The checks of the common references (object part first).
  void audit(OdAuditInfo* pAuditInfo) override;
  OdDbContextDataManager* contextDataManager() override;
  // Groups of the object part the object reader does not know.
  void readDxfGroup(OdDbDxfFiler* pFiler, int groupCode) override;
  // Saving to an older version: the object part, the annotative
  // decomposition, then (DWG above R12, SAVEROUNDTRIP on) the round-trip
  // records of what the version cannot hold, in the "ACAD" extended data.
  // Entity classes that override these call them first.
  OdResult downgradeForSave(OdDbObject* pObject, int saveType, int version) override;
  // After loading an older version: the round-trip records are read back
  // into the properties and removed; "ASC_BOUNDS" becomes reactors.
  OdResult upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                            OdAuditInfo* pAuditInfo = nullptr) override;
  // True when the entity was replaced for the save (the caller stops then).
  bool decomposeAnnotativeForSave(OdDbObject* pObject, int saveType, int version);
  // After a load: an entity on a per-scale layer takes that layer's scale
  // and annotative mark back and returns to the layer it was made from; then
  // the default context data is applied.
  virtual void recomposeAnnotative(OdDbObject* pObject);
  // Keeps exactly one default context data among those of the default's
  // scale (the first of them), applied when asked or when several matched.
  void fixDefaultContextData(OdDbObject* pObject, bool apply);
  // The context data to draw or edit with: of the current annotation scale,
  // else the default one; null without annotation-scale data.
  OdDbObjectContextDataPtr currentContextData(OdDbObject* pObject);
  // Replaces the context-data manager by a new empty one.
  void resetContextDataManager();

  // True while the entity holds no chain links.
  bool hasNoEntityLinks() const;
  // True: this record belongs to an entity.
  virtual bool isEntity() const { return true; }
  // The entity has annotation-scale context data with at least one scale and
  // its "AcadAnnotative" extended data marks it annotative.
  virtual bool isAnnotative(const OdDbObject* pObject);

  // Resolving getters: a null stored id resolves to the database's default
  // (layer "0", the ByLayer linetype, the material of the material mode, the
  // default plot style), written back when it belongs to this database.
  virtual OdDbObjectId layerId();
  OdDbObjectId linetypeId() override;
  OdDbObjectId materialId() override;
  virtual OdDbObjectId plotStyleNameId();
  // The stored type, a negative value read as 0.
  OdDb::PlotStyleNameType plotStyleType() const
  {
    return m_plotStyleType < 0 ? OdDb::kPlotStyleNameByLayer : OdDb::PlotStyleNameType(m_plotStyleType);
  }
  // Stores the type and marks the plot style set.
  void setPlotStyleType(int type);

  // Raw setters; doSubents hands the value to the sub-entity container.
  virtual void setColorIndexRaw(OdUInt16 colorIndex, bool doSubents);
  virtual void setColorRaw(const OdCmColor& color, bool doSubents);
  virtual void setColorIdRaw(const OdDbObjectId& colorId, bool doSubents);
  // The graphics data block a DWG file stores with the entity. Sizes the
  // buffer to n bytes (bytes added are not initialised, the first ones are
  // kept) and answers its first byte, private to this entity so that the
  // caller may write; null for 0. OdError eOutOfMemory leaves it unchanged.
  virtual OdUInt8* resizeValueArray(OdUInt32 n);
  // The buffer's first byte, its length stored through pLength.
  virtual const OdUInt8* valueArray(OdUInt32* pLength) const;
  // Proxy graphics of the entity for a DXF file of the version; the base
  // keeps the stored graphics data.
  virtual void saveProxyGraphics(const OdDbEntity* pEntity, OdBinaryData& buffer, int version);
  virtual void setLayerIdRaw(const OdDbObjectId& layerId, bool doSubents);
  // Entities without a thickness of their own answer 0.0 and ignore setting
  // one.
  virtual double thickness() const { return 0.0; }
  virtual void setThickness(double) {}
  // The common properties of another entity record (see
  // OdDbEntity::copyPropertiesFrom).
  virtual void copyPropertiesFrom(OdDbEntityImpl* pSource);
  virtual void setPlotStyleNameRaw(OdDb::PlotStyleNameType type, const OdDbObjectId& id, bool doSubents);
  virtual void setLinetypeScaleRaw(bool doSubents, double scale);
  virtual void setVisibilityRaw(OdDb::Visibility visibility, bool doSubents);
  virtual void setLineWeightRaw(OdDb::LineWeight lineWeight, bool doSubents);
  virtual void setMaterialIdRaw(const OdDbObjectId& materialId, bool doSubents);
  virtual void setMaterialMapperRaw(const OdGiMapper* pMapper, bool doSubents);
  // Always eOk.
  virtual OdResult setVisualStyleIdRaw(const OdDbObjectId& id, int kind, bool doSubents);

  // The entity owner of sub-entities (vertices, attributes); the base has none.
  // The container applies the public setter, without doSubents, to each.
  virtual OdDbObjectIdArray subEntityIds() { return OdDbObjectIdArray(); }

  // DXF: one group of the common data; the graphics buffer may be null. The
  // entity (which may be null) names the entity in reports.
  void readDxfField(OdDbEntity* pEntity, OdDbDxfFiler* pFiler, int groupCode, OdBinaryData* pGraphics);
  // The common-group reader of entity classes: a group of the common data
  // (6, 8, 48, 62, 370, 420, 430 ...) met among a class's own groups or in
  // an R12 group loop; other groups are skipped.
  void readCommonDxfGroup(OdDbDxfFiler* pFiler, int groupCode, OdBinaryData* pGraphics = nullptr)
  {
    readDxfField(nullptr, pFiler, groupCode, pGraphics);
  }

  // Stores the chain neighbours; when both are null an existing link record is
  // dropped instead. A link to the entity itself is dropped.
  void setEntityLinks(const OdDbObjectId& prevId, const OdDbObjectId& nextId);
  // Hands the link record out; the entity holds none afterwards.
  OdSharedPtr<OdDbEntityLinks> takeEntityLinks();
  // The chain neighbours; null ids without a link record.
  OdDbObjectId prevEntityId() const;
  OdDbObjectId nextEntityId() const;

  // Material mode and shadow bits.
  int materialMode() const { return (m_entityFlags & kMaterialModeBits) >> 3; }
  void setMaterialMode(int mode) { m_entityFlags = OdUInt8((m_entityFlags & ~kMaterialModeBits) | ((mode & 3) << 3)); }
  int shadowFlags() const { return m_entityFlags & kShadowBits; }
  void setShadowFlags(int flags) { m_entityFlags = OdUInt8((m_entityFlags & ~kShadowBits) | (flags & 3)); }
  bool isInvisible() const { return (m_entityFlags & kInvisible) != 0; }

  double m_linetypeScale = 1.0;
  OdCmEntityColor m_color;
  OdDbObjectId m_colorId;
  OdCmTransparency m_transparency;
  OdInt8 m_lineWeightIndex = 29;
  OdInt8 m_plotStyleType = 0;
  OdUInt8 m_entityFlags = 0;
  OdUInt8 m_explicitFlags = 0;
  OdDbObjectId m_layerId;

  // The three visual styles (full, face, edge); null when none is set.
  OdDbObjectId visualStyleIdAt(int kind) const;
  // Stores one without undo or checks; kind is 0, 1 or 2.
  void setVisualStyleIdAt(int kind, const OdDbObjectId& id);
  // Takes the context-data manager (null: none), deleting the one before.
  void setContextDataManager(OdDbContextDataManager* pManager);
  // The material mapper kept from the extended data (null: none); and
  // keeping one (a null pointer keeps none).
  const OdGiMapper* cachedMaterialMapper() const;
  void setCachedMaterialMapper(const OdGiMapper* pMapper);

private:
  // What few entities carry, made on first use: the visual styles, the
  // R13-R15 chain links, the context-data manager and the material mapper.
  // Keeping them apart keeps every line, arc and circle small.
  OdDbEntityRareData& rareData();

  OdBinaryData m_graphicsData;
  std::unique_ptr<OdDbEntityRareData> m_pRare;
};

// The lineweight a stored index stands for, and the stored index of a
// lineweight (0xFF for one that is not in the table).
OdDb::LineWeight oddbEntityLineWeight(OdInt8 index);
OdInt8 oddbEntityLineWeightIndex(OdInt32 lineWeight);

#endif  // OD_ODDBENTITYIMPL_H
