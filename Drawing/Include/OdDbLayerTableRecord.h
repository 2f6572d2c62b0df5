// OdDbLayerTableRecord: a named layer of a drawing.
#ifndef OD_ODDBLAYERTABLERECORD_H
#define OD_ODDBLAYERTABLERECORD_H

#include "OdCmColor.h"
#include "OdCmTransparency.h"
#include "OdDbLineWeight.h"
#include "OdDbSymbolTableRecord.h"

// The properties that entities on the layer take when theirs follow the
// layer (colour, linetype, line weight, plot style, material, transparency)
// and the states of everything on it (off, frozen, frozen in new viewports,
// locked, plottable). Layer "0" can be neither renamed nor erased, nor can the
// current layer be erased. A name beginning with '*' (and longer than that)
// is a hidden layer. Getters need the record open for read
// (eNotOpenForRead), setters open for write (eNotOpenForWrite).
class OdDbLayerTableRecord : public OdDbSymbolTableRecord
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbLayerTableRecord);

  OdDbLayerTableRecord();
  ~OdDbLayerTableRecord() override;

  bool isFrozen() const;
  void setFrozen(bool frozen);
  bool isOff() const;
  void setOff(bool off);
  bool isFrozenInNewViewports() const;
  void setFrozenInNewViewports(bool frozen);
  bool isLocked() const;
  void setLocked(bool locked);
  // False for the layer "Defpoints" (any letter case), whatever is stored.
  bool isPlottable() const;
  void setPlottable(bool plottable);
  // Valid after OdDbLayerTable::computeUsage.
  bool isInUse() const;

  OdCmColor color() const;
  // eInvalidInput for colours by layer, by block, by pen, method 199 and
  // index colours outside 1..255; the colour is then unchanged.
  void setColor(const OdCmColor& color);
  OdInt16 colorIndex() const;
  // eInvalidInput outside 1..255.
  void setColorIndex(OdInt16 colorIndex);

  // A null linetype reads as the database's "Continuous" (and is kept so).
  OdDbObjectId linetypeObjectId() const;
  void setLinetypeObjectId(const OdDbObjectId& id);

  // Hundredths of a millimetre; -1 by layer, -2 by block, -3 default. A
  // weight that is not a standard one is stored as "unknown", read as -1.
  OdDb::LineWeight lineWeight() const;
  void setLineWeight(OdDb::LineWeight lineWeight);

  // The stored plot style name id; for a null one the default entry of the
  // plot style name dictionary (kept when it belongs to this database).
  OdDbObjectId plotStyleNameId() const;
  void setPlotStyleNameId(const OdDbObjectId& id);

  // The plot style name: in colour-dependent mode "ByBlock", "ByLayer" or
  // "Color_<index>" by the colour index, otherwise the name of the plot
  // style name id's entry; empty without a database.
  OdString plotStyleName() const;
  // eNoDatabase, ePlotStyleIsInColorDependentMode, or eInvalidDrawing when
  // the plot style name dictionary does not open; a name not in it is added
  // with a place holder.
  OdResult setPlotStyleName(const OdString& name);

  // A null material reads as the database's "Global" material.
  OdDbObjectId materialId() const;
  void setMaterialId(const OdDbObjectId& id);

  // From the "AcCmTransparency" extended data; 0 without it.
  OdCmTransparency transparency() const;
  // eNoDatabase (nothing changes) for a record outside a database.
  OdResult setTransparency(const OdCmTransparency& transparency);

  // The second 1000 group of the "AcAecLayerStandard" extended data.
  OdString description() const;
  // OdError eNoDatabase when the record has no database and no such data.
  void setDescription(const OdString& description);

  bool isHidden() const;
  // Hiding puts '*' before the name, unhiding takes it away (through setName).
  void setHidden(bool hidden);
  // The "ADSK_XREC_LAYER_RECONCILED" xrecord's flag; false without it.
  bool isReconciled() const;
  void setReconciled(bool reconciled = true);

  // The member of the layer behind the id (OdError_NotThatKindOfClass for an
  // object that is no layer).
  static bool isHidden(const OdDbObjectId& id);
  static bool isReconciled(const OdDbObjectId& id);

  // Per-viewport overrides of the colour, linetype, line weight, plot style
  // and transparency, kept in xrecords of the extension dictionary with one
  // entry per viewport. A getter answers the override of the viewport, else
  // the layer's own value; pIsOverride (may be null) tells which. A null or
  // erased viewport id has no overrides. Setters create the extension
  // dictionary and the xrecord when missing; an equal value changes nothing.
  OdCmColor viewportColor(const OdDbObjectId& viewportId, bool* pIsOverride = nullptr) const;
  // eInvalidInput for the colours setColor refuses, before anything is written.
  void setViewportColor(const OdCmColor& color, const OdDbObjectId& viewportId);
  void removeViewportColor(const OdDbObjectId& viewportId);
  OdDbObjectId viewportLinetypeObjectId(const OdDbObjectId& viewportId,
                                        bool* pIsOverride = nullptr) const;
  void setViewportLinetypeObjectId(const OdDbObjectId& linetypeId, const OdDbObjectId& viewportId);
  void removeViewportLinetype(const OdDbObjectId& viewportId);
  // Any 32-bit value is stored and answered as it is.
  OdDb::LineWeight viewportLineWeight(const OdDbObjectId& viewportId,
                                      bool* pIsOverride = nullptr) const;
  void setViewportLineWeight(OdDb::LineWeight lineWeight, const OdDbObjectId& viewportId);
  void removeViewportLineWeight(const OdDbObjectId& viewportId);
  OdDbObjectId viewportPlotStyleNameId(const OdDbObjectId& viewportId,
                                       bool* pIsOverride = nullptr) const;
  void setViewportPlotStyleNameId(const OdDbObjectId& plotStyleId, const OdDbObjectId& viewportId);
  // The name of the viewport's plot style id, by the rules of plotStyleName.
  OdString viewportPlotStyleName(const OdDbObjectId& viewportId, bool* pIsOverride = nullptr) const;
  // A null or erased viewport id sets the layer's own plot style name.
  // Otherwise OdError eNoDatabase, ePlotStyleIsInColorDependentMode or
  // eInvalidDrawing as setPlotStyleName answers them; nothing is written then.
  void setViewportPlotStyleName(const OdString& name, const OdDbObjectId& viewportId);
  void removeViewportPlotStyle(const OdDbObjectId& viewportId);
  OdCmTransparency viewportTransparency(const OdDbObjectId& viewportId,
                                        bool* pIsOverride = nullptr) const;
  void setViewportTransparency(const OdCmTransparency& transparency,
                               const OdDbObjectId& viewportId);
  void removeViewportTransparency(const OdDbObjectId& viewportId);
  // The five removers for one viewport (run when the viewport is erased).
  void removeViewportOverrides(const OdDbObjectId& viewportId);
  bool hasViewportOverrides(const OdDbObjectId& viewportId) const;
  // Whether any override xrecord is in the extension dictionary, not erased.
  bool hasAnyViewportOverrides() const;
  // Takes the five xrecords out of the extension dictionary (not erased).
  void removeAllViewportOverrides();

  // Erasing layer "0" or the current layer answers eObjectCantBeErased.
  OdResult subErase(bool erasing) override;

  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;
  OdResult readDxfFieldsR12(OdDbDxfFiler* pFiler) override;
  void writeDxfFieldsR12(OdDbDxfFiler* pFiler) const override;

 protected:
  explicit OdDbLayerTableRecord(OdDbObjectImpl* pImpl);

  // Drawing: an OdGiLayerTraits receives the colour, plot style, linetype,
  // line weight, material and transparency, and the answer carries the
  // OdGiLayerTraits::LayerFlags. worldDraw answers false when the layer has
  // per-viewport overrides, so that viewportDraw sets them per viewport.
  OdUInt32 setAttributesImpl(OdGiDrawableTraits* pTraits) const override;
  bool worldDrawImpl(OdGiWorldDraw* pWd) const override;
  void viewportDrawImpl(OdGiViewportDraw* pVd) const override;
};

typedef OdSmartPtr<OdDbLayerTableRecord> OdDbLayerTableRecordPtr;

#endif  // OD_ODDBLAYERTABLERECORD_H
