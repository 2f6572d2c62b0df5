// OdDbLayerTableRecordImpl: the colour, states, line weight and references behind a layer record.
#ifndef OD_ODDBLAYERTABLERECORDIMPL_H
#define OD_ODDBLAYERTABLERECORDIMPL_H

#include "OdCmColor.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbSymbolTableRecordImpl.h"
#include "PlotStyleRef.h"

class OdDbFiler;

class OdDbLayerTableRecordImpl : public PlotStyleRef<OdDbSymbolTableRecordImpl>
{
 public:
  // Layer bits of the flags byte.
  enum LayerFlags : OdUInt8
  {
    kFrozen = 0x01,
    kFrozenInNewViewports = 0x02,
    kLocked = 0x04
  };
  static const OdInt8 kDefaultLineWeightIndex = 31;

  OdDbLayerTableRecordImpl();

  static OdDbLayerTableRecordImpl* getImpl(const OdDbLayerTableRecord* pRecord)
  {
    return static_cast<OdDbLayerTableRecordImpl*>(pRecord->impl());
  }

  void audit(OdAuditInfo* pAuditInfo) override;
  OdResult downgradeForSave(OdDbObject* pObject, int saveType, int version) override;
  OdResult upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                            OdAuditInfo* pAuditInfo = nullptr) override;
  bool allowsLeadingStar() const override { return true; }
  // The record base's step under the duplicate-record rule the destination's
  // VISRETAIN calls for: on, the destination's layer of the same name stays
  // (1); off, the clone replaces it (2). The mapping's own rule comes back
  // afterwards. The mapping must be the database's own kind
  // (OdError_NotThatKindOfClass).
  void addCloneToTable(OdDbIdPair& idPair, OdDbSymbolTable* pTable, OdDbIdMapping& idMap,
                       OdDbSymbolTableRecord* pClone) override;
  // Layer "0" keeps its name: eInvalidInput for any other.
  void setName(const OdString& name, OdDbSymbolTableRecord* pRecord) override;
  // The stored linetype; a null one becomes the database's "Continuous".
  OdDbObjectId linetypeId() override;
  // The stored material; a null one becomes the database's "Global".
  OdDbObjectId materialId() override;

  // The stored plot style, else the default entry of the plot style name
  // dictionary (kept when it belongs to this database), else null.
  OdDbObjectId plotStyleNameId();
  // The colour index, negative for a layer that is off when bSign is set.
  OdInt16 signedColorIndex(bool bSign) const;
  bool isLayerZero() const;
  bool isDefpoints() const;
  bool plottableForFile() const { return m_plottable && !isDefpoints(); }
  // Whether any per-viewport override exists, from overrideCache when it is
  // valid (bit 0x01), else computed and cached in bit 0x02.
  bool cachedHasOverrides(const OdDbLayerTableRecord* pRecord);
  // The colour check of setColor: OdError eInvalidInput for by layer, by
  // block, by pen, method 199 and index colours outside 1..255.
  static void checkColor(const OdCmColor& color);
  bool hasFlag(OdUInt8 flag) const { return (m_flags & flag) != 0; }
  void setFlag(OdUInt8 flag, bool on)
  {
    m_flags = OdUInt8(on ? (m_flags | flag) : (m_flags & ~flag));
  }

  OdCmColor m_color;
  // The transparency as last read or set; refreshed only through the record.
  bool m_bTransparencyCached = false;
  OdUInt32 m_transparency = 0;
  OdDbObjectId m_extraId;  // carried through files only
  OdInt8 m_lineWeightIndex = kDefaultLineWeightIndex;
  OdUInt8 m_overrideCache = 0;
  bool m_plottable = true;
  bool m_off = false;
  bool m_inUse = true;
};

// The database's layer "0": its cached id, refreshed from the layer table
// when null or erased; null without a table.
OdDbObjectId oddbLayerZeroId(OdDbDatabase* pDb);

// The readers' check of a colour index: 1..255 pass; others are reported
// (filer's audit info) or warned about and become 7.
void oddbCheckLayerColorIndex(OdInt16& index, OdDbFiler* pFiler, const OdDbObject* pRecord);

#endif  // OD_ODDBLAYERTABLERECORDIMPL_H
