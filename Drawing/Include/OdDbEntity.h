// OdDbEntity: the base class of every graphical object of a drawing database.
#ifndef OD_ODDBENTITY_H
#define OD_ODDBENTITY_H

#include "Ge/OdGePoint3dArray.h"
#include "Gs/OdGsMarker.h"
#include "OdArray.h"
#include "OdCmColor.h"
#include "OdCmTransparency.h"
#include "OdDbLineWeight.h"
#include "OdDbObject.h"
#include "OdDbPlotStyleNameType.h"
#include "OdSharedPtr.h"

class OdDbEntityImpl;
class OdDbBlockTableRecord;
class OdDbFullSubentPath;
class OdDbGripData;
class OdGeExtents3d;
class OdGeMatrix3d;
class OdGePlane;
class OdGeVector3d;
class OdGiMapper;
class OdDbEntity;

typedef OdSmartPtr<OdDbEntity> OdDbEntityPtr;
typedef OdArray<OdDbFullSubentPath> OdDbFullSubentPathArray;
typedef OdArray<OdSharedPtr<OdDbGripData> > OdDbGripDataPtrArray;
typedef OdArray<OdRxObjectPtr> OdRxObjectPtrArray;
typedef OdArray<OdGsMarker> OdGsMarkerArray;
typedef OdArray<void*> OdDbVoidPtrArray;
typedef OdArray<int> OdIntArray;

namespace OdDb
{
enum Visibility
{
  kVisible = 0,
  kInvisible = 1
};
enum Planarity
{
  kNonPlanar = 0,
  kPlanar = 1,
  kLinear = 2
};
// Which intersections of two entities count: both as given, this one
// extended, the other one extended, both extended.
enum Intersect
{
  kOnBothOperands = 0,
  kExtendThis = 1,
  kExtendArg = 2,
  kExtendBoth = 3
};
}  // namespace OdDb

// Paired with OdDbEntityImpl (or an implementation class derived from it),
// which holds the data all entities share: layer, linetype and its scale,
// colour, transparency, lineweight, plot style, material, visual styles,
// visibility and shadows. Registered as "AcDbEntity"; its pseudo-constructor
// makes nothing: only concrete entity classes are created.
//
// Getters assert read access first, setters pass the write check with undo
// (OdDbObject::checkWriteAndRecordUndo). Setters taking doSubents hand the
// same value to the sub-entities of entities that own some (vertices,
// attributes). Operations that an overrule may take over are public
// non-virtual members: while overruling is on they ask the first applicable
// overrule of their kind and otherwise call the entity's own virtual, whose
// name ends in Impl.
class OdDbEntity : public OdDbObject
{
public:
  ODRX_DECLARE_MEMBERS(OdDbEntity);

  ~OdDbEntity() override;

  // Common properties -----------------------------------------------------------

  // The first owner, walking up past owners that are entities, that is not an
  // entity (erased owners are opened too); null when the chain ends.
  OdDbObjectId blockId() const;

  // The colour-book colour named by colorId when it opens as one, else the
  // stored colour.
  OdCmColor color() const;
  OdUInt16 colorIndex() const;
  OdDbObjectId colorId() const;
  OdCmTransparency transparency() const;
  // The names of the resolved layer and linetype records; empty when the id
  // is not a symbol table record.
  OdString layer() const;
  OdDbObjectId layerId() const;
  OdString linetype() const;
  OdDbObjectId linetypeId() const;
  // The name of the resolved material, empty when it cannot be opened.
  OdString material() const;
  OdDbObjectId materialId() const;
  // Kind 0 the full visual style, 1 the face style, 2 the edge style; a
  // larger kind throws OdError eInvalidIndex.
  OdDbObjectId visualStyleId(int kind = 0) const;
  double linetypeScale() const;
  OdDb::LineWeight lineWeight() const;
  // Empty without database; "ByLayer" / "ByBlock" in named mode for those
  // types; otherwise the name oddbPlotStyleNameFor gives.
  OdString plotStyleName() const;
  // The plot style type; id is the resolved plot style name id for type 3,
  // else null.
  OdDb::PlotStyleNameType getPlotStyleNameId(OdDbObjectId& id) const;

  virtual OdResult setColor(const OdCmColor& color, bool doSubents = true);
  virtual OdCmEntityColor entityColor() const;
  virtual OdResult setColorIndex(OdUInt16 colorIndex, bool doSubents = true);
  virtual OdResult setColorId(const OdDbObjectId& colorId, bool doSubents = true);
  virtual OdResult setTransparency(const OdCmTransparency& transparency, bool doSubents = true);
  // OdError eNoDatabase without database; ePlotStyleIsInColorDependentMode
  // when the drawing uses colour-dependent plot styles. ByLayer and ByBlock
  // (any case) set those types; an unknown name gets a placeholder entry in
  // the plot-style-name dictionary.
  virtual OdResult setPlotStyleName(const OdString& name, bool doSubents = true);
  virtual OdResult setPlotStyleNameByType(OdDb::PlotStyleNameType type,
                                          const OdDbObjectId& id = OdDbObjectId(), bool doSubents = true);
  // eNoDatabase without database, eKeyNotFound for an unknown name.
  virtual OdResult setLayer(const OdString& name, bool doSubents = true, bool allowHidden = false);
  // eHiddenLayerNotAllowed when the current or the new layer is a hidden one
  // (its name starts with "*"), unless allowHidden.
  virtual OdResult setLayerId(const OdDbObjectId& layerId, bool doSubents = true, bool allowHidden = false);
  // OdError eNoDatabase without database, eInvalidSymbolTableName for an
  // unknown name.
  virtual OdResult setLinetype(const OdString& name, bool doSubents = true);
  virtual OdResult setLinetypeId(const OdDbObjectId& linetypeId, bool doSubents = true);
  // OdError eNoDatabase without database, eInvalidSymbolTableName for a name
  // missing from the material dictionary.
  virtual OdResult setMaterial(const OdString& name, bool doSubents = true);
  virtual OdResult setMaterialId(const OdDbObjectId& materialId, bool doSubents = true);
  // eInvalidIndex for a kind above 2.
  virtual OdResult setVisualStyleId(const OdDbObjectId& visualStyleId, int kind = 0, bool doSubents = true);
  // The material mapper; null when the entity has none.
  virtual const OdGiMapper* materialMapper() const;
  virtual OdResult setMaterialMapper(const OdGiMapper* pMapper, bool doSubents = true);
  virtual OdResult setLinetypeScale(double linetypeScale, bool doSubents = true);
  // A value that is not a stored lineweight is kept as "none" and reads back
  // as ByLayer.
  virtual OdResult setLineWeight(OdDb::LineWeight lineWeight, bool doSubents = true);
  // Shadow flags: A is true while bit 1 of the stored pair is clear, B while
  // bit 0 is.
  virtual bool shadowFlagA() const;
  virtual void setShadowFlagA(bool value);
  virtual bool shadowFlagB() const;
  virtual void setShadowFlagB(bool value);

  // Geometry queries the base answers: false, eNotApplicable.
  virtual bool isPlanar() const;
  virtual OdResult getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const;

  // Explodes into the block: the pieces get the entity's extended data and
  // are appended to it; their ids go to pIds when given.
  virtual OdResult explodeToBlock(OdDbBlockTableRecord* pBlock, OdDbObjectIdArray* pIds = nullptr);
  // The pieces of a drawing-based explode.
  virtual OdResult explodeGeometry(OdRxObjectPtrArray& entitySet) const;
  virtual OdResult explodeGeometryToBlock(OdDbBlockTableRecord* pBlock, OdDbObjectIdArray* pIds = nullptr);

  // Sets the layer, linetype, material, colour, linetype scale, lineweight,
  // plot style, visibility, shadows, thickness and transparency from the
  // header variables of pDb (null: the entity's own database); properties
  // set explicitly keep their values. OdError eWrongDatabase for a resident
  // entity and another database, eNoDatabase when there is none.
  void applyDatabaseDefaults(OdDbDatabase* pDb = nullptr, bool doSubents = false);
  // Copies the common properties of another entity.
  void copyPropertiesFrom(const OdDbEntity* pSource, bool doSubents = true);

  // The public operations behind overrules ---------------------------------------

  OdDb::Visibility visibility() const;
  OdResult setVisibility(OdDb::Visibility visibility, bool doSubents = true);
  // A second invisibility bit beside the visibility (undo record 3).
  void setExtraInvisible(bool bInvisible);
  bool extraInvisible() const;

  OdResult applyTransform(const OdGeMatrix3d& xform);
  OdResult transformedCopy(const OdGeMatrix3d& xform, OdDbEntityPtr& pCopy) const;
  OdResult explode(OdRxObjectPtrArray& entitySet) const;

  OdResult gripPoints(OdGePoint3dArray& gripPoints) const;
  OdResult gripPointsEx(OdDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                        const OdGeVector3d& curViewDir, int bitFlags) const;
  OdResult moveGripPoints(const OdIntArray& indices, const OdGeVector3d& offset);
  OdResult moveGripPointsEx(const OdDbVoidPtrArray& gripAppData, const OdGeVector3d& offset, int bitFlags);
  OdResult stretchPoints(OdGePoint3dArray& stretchPoints) const;
  OdResult moveStretchPoints(const OdIntArray& indices, const OdGeVector3d& offset);
  OdResult osnapPoints(int osnapMode, OdGsMarker gsSelectionMark, const OdGePoint3d& pickPoint,
                       const OdGePoint3d& lastPoint, const OdGeMatrix3d& xWorldToEye,
                       OdGePoint3dArray& snapPoints) const;
  OdResult osnapPointsEx(int osnapMode, OdGsMarker gsSelectionMark, const OdGePoint3d& pickPoint,
                         const OdGePoint3d& lastPoint, const OdGeMatrix3d& xWorldToEye, OdGePoint3dArray& snapPoints,
                         const OdGeMatrix3d& insertionMat) const;
  // The grip status change, the snap query and the two drag queries, through
  // the grip, object snap and transform overrules.
  void gripOpStatusWithOverrule(OdDbGripData* pGripData, int status);
  bool osnapQueryWithOverrule() const;
  bool dragQueryAWithOverrule() const;
  bool dragQueryBWithOverrule() const;
  OdResult highlight(bool bDoIt = true, const OdDbFullSubentPath* pSubId = nullptr, bool highlightAll = false) const;

  OdResult intersectWith(const OdDbEntity* pEntity, OdDb::Intersect intType, OdGePoint3dArray& points,
                         OdGsMarker thisGsMarker = 0, OdGsMarker otherGsMarker = 0) const;
  OdResult intersectWithProjected(const OdDbEntity* pEntity, OdDb::Intersect intType, const OdGePlane& projPlane,
                                  OdGePoint3dArray& points, OdGsMarker thisGsMarker = 0,
                                  OdGsMarker otherGsMarker = 0) const;
  // Through the first entity's OdDbEntityIntersectionPE; eNotImplementedYet
  // without one.
  static OdResult intersectWithBoth(const OdDbEntity* pEntity, const OdDbEntity* pOther, OdDb::Intersect intType,
                                    OdGePoint3dArray& points, OdGsMarker thisGsMarker = 0,
                                    OdGsMarker otherGsMarker = 0);
  static OdResult intersectWithBothProjected(const OdDbEntity* pEntity, const OdDbEntity* pOther,
                                             OdDb::Intersect intType, const OdGePlane& projPlane,
                                             OdGePoint3dArray& points, OdGsMarker thisGsMarker = 0,
                                             OdGsMarker otherGsMarker = 0);
  OdResult geomExtents(OdGeExtents3d& extents) const override;
  void propertiesOp();

  OdResult deleteSubentPaths(const OdDbFullSubentPathArray& paths);
  OdResult subentOpA(const OdDbFullSubentPathArray& paths);
  OdResult subentOpB(const OdDbFullSubentPathArray& paths, void* pArgument);
  OdResult gripPointsAtSubentPath(const OdDbFullSubentPath& path, OdDbGripDataPtrArray& grips,
                                  double curViewUnitSize, int gripSize, const OdGeVector3d& curViewDir,
                                  int bitFlags) const;
  OdResult moveGripPointsAtSubentPaths(const OdDbFullSubentPathArray& paths, const OdDbVoidPtrArray& gripAppData,
                                       const OdGeVector3d& offset, int bitFlags);
  OdResult getSubentPathsAtGsMarker(int type, OdGsMarker gsMark, const OdGePoint3d& pickPoint,
                                    const OdGeMatrix3d& viewXform, OdDbFullSubentPathArray& paths,
                                    const OdDbObjectIdArray* pEntAndInsertStack = nullptr) const;
  OdResult getGsMarkersAtSubentPath(const OdDbFullSubentPath& path, OdGsMarkerArray& gsMarkers) const;
  OdDbEntityPtr subentPtr(const OdDbFullSubentPath& path) const;
  OdResult contentsTransform(OdGeMatrix3d& xform) const;
  OdResult subentOpD(const OdDbFullSubentPath& path, void* pArgument);
  void subentOpE(int argument, void* pArgument);
  OdResult subentOpC(const OdDbFullSubentPath& path, void* pArgument);

  // Moves the world-space items of the extended data with the transformation:
  // 1011 positions are transformed, 1012 displacements as vectors, 1013
  // directions as vectors unless the matrix keeps the axes' directions, 1041
  // distances and 1042 scale factors scale by the cube root of the axes'
  // length product (negative for a mirror). Read check; an entity without
  // extended data is left alone, otherwise the write check with undo.
  void transformXData(const OdGeMatrix3d& xform);

  // Filing of the common data; entity classes call them first.
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;
  OdResult readDxfFieldsR12(OdDbDxfFiler* pFiler) override;
  void writeDxfFieldsR12(OdDbDxfFiler* pFiler) const override;
  // A file filer puts the entity into model space first.
  OdResult dxfIn(OdDbDxfFiler* pFiler) override;
  // Up to R12 only the classes with a fixed DWG object type are written.
  void dxfOut(OdDbDxfFiler* pFiler) const override;

  void applyUndoRecord(OdDbDwgFiler* pFiler, OdRxClass* pClass) override;
  OdResult subErase(bool erasing) override;

  // The object-level copy, then the sub-entities of entities that own some.
  void copyFrom(const OdRxObject* pSource) override;
  // Moves the entity chain links to the new object and takes this entity's
  // highlight off.
  void subHandOverTo(OdDbObject* pOther) override;
  // The object-level clones; a clone open for write takes the source's
  // modified flag.
  OdDbObjectPtr deepClone(OdDbIdMapping& idMap, OdDbObject* pOwner, bool bPrimary = true) const override;
  OdDbObjectPtr wblockClone(OdDbIdMapping& idMap, OdDbObject* pOwner, bool bPrimary = true) const override;

protected:
  OdDbEntity();
  // Derived classes pass their own implementation record; the entity owns it.
  explicit OdDbEntity(OdDbEntityImpl* pImpl);

  // The hook of applyDatabaseDefaults; the base does nothing.
  virtual void applyDatabaseDefaultsImpl(OdDbDatabase* pDb, bool doSubents);
  // The property operation of properties overrules; the base does nothing.
  virtual void propertiesOverruleOp();
  // The world draw as the graphics interface calls it.
  virtual bool drawWorld(OdGiWorldDraw* pWd) const;
  // The identity in the base; planar entities answer their plane's system.
  virtual void entityCoordinateSystem(OdGeMatrix3d& xform) const;
  // eNotApplicable for a uniformly scaled orthogonal matrix, else
  // eCannotTransformByNonUniformScalingMatrix; entity classes override it.
  virtual OdResult applyTransformImpl(const OdGeMatrix3d& xform);
  // A clone transformed by applyTransform; null on failure.
  virtual OdResult transformedCopyImpl(const OdGeMatrix3d& xform, OdDbEntityPtr& pCopy) const;
  virtual OdResult explodeImpl(OdRxObjectPtrArray& entitySet) const;
  // The drag queries answer true and false; a grip status change does nothing.
  virtual bool dragQueryA() const;
  virtual bool dragQueryB() const;
  virtual void gripOpStatus(OdDbGripData* pGripData, int status);
  virtual OdResult osnapPointsImpl(int osnapMode, OdGsMarker gsSelectionMark, const OdGePoint3d& pickPoint,
                                   const OdGePoint3d& lastPoint, const OdGeMatrix3d& xWorldToEye,
                                   OdGePoint3dArray& snapPoints) const;
  virtual OdResult osnapPointsExImpl(int osnapMode, OdGsMarker gsSelectionMark, const OdGePoint3d& pickPoint,
                                     const OdGePoint3d& lastPoint, const OdGeMatrix3d& xWorldToEye,
                                     OdGePoint3dArray& snapPoints, const OdGeMatrix3d& insertionMat) const;
  // True.
  virtual bool osnapQuery() const;
  virtual OdResult gripPointsImpl(OdGePoint3dArray& gripPoints) const;
  // eInvalidInput for no index; otherwise moves the whole entity.
  virtual OdResult moveGripPointsImpl(const OdIntArray& indices, const OdGeVector3d& offset);
  virtual OdResult gripPointsExImpl(OdDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                    const OdGeVector3d& curViewDir, int bitFlags) const;
  virtual OdResult moveGripPointsExImpl(const OdDbVoidPtrArray& gripAppData, const OdGeVector3d& offset,
                                        int bitFlags);
  virtual OdResult stretchPointsImpl(OdGePoint3dArray& stretchPoints) const;
  virtual OdResult moveStretchPointsImpl(const OdIntArray& indices, const OdGeVector3d& offset);
  virtual OdResult intersectWithImpl(const OdDbEntity* pEntity, OdDb::Intersect intType, OdGePoint3dArray& points,
                                     OdGsMarker thisGsMarker, OdGsMarker otherGsMarker) const;
  virtual OdResult intersectWithProjectedImpl(const OdDbEntity* pEntity, OdDb::Intersect intType,
                                              const OdGePlane& projPlane, OdGePoint3dArray& points,
                                              OdGsMarker thisGsMarker, OdGsMarker otherGsMarker) const;
  virtual OdResult highlightImpl(bool bDoIt, const OdDbFullSubentPath* pSubId, bool highlightAll) const;
  // 1 when invisible or hidden, else 0.
  virtual OdDb::Visibility isVisibleImpl() const;
  virtual OdResult setVisibilityImpl(OdDb::Visibility visibility, bool doSubents);
  virtual OdResult geomExtentsImpl(OdGeExtents3d& extents) const;
  virtual OdResult contentsTransformImpl(OdGeMatrix3d& xform) const;

  // Sub-entity operations; the base answers eNotApplicable (subentPtrImpl
  // null), the two grip operations go through OdDbGripPointsPE.
  virtual OdResult deleteSubentPathsImpl(const OdDbFullSubentPathArray& paths);
  virtual OdResult subentOpAImpl(const OdDbFullSubentPathArray& paths);
  virtual OdResult moveGripPointsAtSubentPathsImpl(const OdDbFullSubentPathArray& paths,
                                                   const OdDbVoidPtrArray& gripAppData, const OdGeVector3d& offset,
                                                   int bitFlags);
  virtual OdResult gripPointsAtSubentPathImpl(const OdDbFullSubentPath& path, OdDbGripDataPtrArray& grips,
                                              double curViewUnitSize, int gripSize, const OdGeVector3d& curViewDir,
                                              int bitFlags) const;
  virtual OdResult subentPathsAtGsMarkerImpl(int type, OdGsMarker gsMark, const OdGePoint3d& pickPoint,
                                             const OdGeMatrix3d& viewXform, OdDbFullSubentPathArray& paths,
                                             const OdDbObjectIdArray* pEntAndInsertStack) const;
  virtual OdResult gsMarkersAtSubentPathImpl(const OdDbFullSubentPath& path, OdGsMarkerArray& gsMarkers) const;
  virtual OdDbEntityPtr subentPtrImpl(const OdDbFullSubentPath& path) const;
  virtual OdResult subentOpBImpl(const OdDbFullSubentPathArray& paths, void* pArgument);
  virtual OdResult subentOpCImpl(const OdDbFullSubentPath& path, void* pArgument);
  virtual OdResult subentOpDImpl(const OdDbFullSubentPath& path, void* pArgument);
  virtual void subentOpEImpl(int argument, void* pArgument);

  // Hands the common properties to the traits (sub-entity traits only).
  OdUInt32 setAttributesImpl(OdGiDrawableTraits* pTraits) const override;
  // Draws through the entity's OdDbEntityWithGrDataPE when its class (or an
  // ancestor) has one; without it nothing is drawn and the answer is true.
  bool worldDrawImpl(OdGiWorldDraw* pWd) const override;
  // Draws nothing.
  void viewportDrawImpl(OdGiViewportDraw* pVd) const override;

  friend class OdDbGripOverrule;
  friend class OdDbOsnapOverrule;
  friend class OdDbTransformOverrule;
  friend class OdDbSubentityOverrule;
  friend class OdDbHighlightOverrule;
  friend class OdDbVisibilityOverrule;
  friend class OdDbGeometryOverrule;
  friend class OdDbPropertiesOverrule;
};

// Tells the graphics model of the entity's graphics node (when it has one)
// that the entity changed, naming its owner. eObjectToMoveNotAnEntity when
// the id does not open as an entity, else eOk.
OdResult oddbNotifyGsModelOfEntity(const OdDbObjectId& entityId);

#endif  // OD_ODDBENTITY_H
