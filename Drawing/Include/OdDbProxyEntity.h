// OdDbProxyEntity: an entity of a class that no loaded module implements.
#ifndef OD_ODDBPROXYENTITY_H
#define OD_ODDBPROXYENTITY_H

#include "OdArray.h"
#include "OdDbEntity.h"
#include "OdObjectsAllocator.h"
#include "OdRxObjectPtr.h"

class OdGeMatrix3d;

// Keeps the original entity's data untouched together with the graphics its
// application recorded, so that a drawing draws it, saves it back unchanged
// and lets the user change only what the original class allows (its proxy
// flags). It draws through OdDbEntityWithGrDataPE.
class OdDbProxyEntity : public OdDbEntity
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbProxyEntity);

  // What the original class allows.
  enum ProxyFlags
  {
    kNoOperation = 0,
    kProxyCanErase = 0x1,
    kProxyCanTransform = 0x2,
    kProxyCanSetColor = 0x4,
    kProxyCanSetLayer = 0x8,
    kProxyCanSetLinetype = 0x10,
    kProxyCanSetLinetypeScale = 0x20,
    kProxyCanSetVisibility = 0x40,
    kProxyCanClone = 0x80,
    kProxyCanSetLineWeight = 0x100,
    kProxyCanSetPlotStyleName = 0x200,
    kProxyCanSetMaterial = 0x800
  };
  // What the stored graphics are.
  enum GraphicsMetafileType
  {
    kNoMetafile = 0,
    kBoundingBox = 1,
    kFullGraphics = 2
  };
  // One object reference of the original data and how it is filed (0 soft
  // pointer, 1 hard pointer, 2 soft ownership, 3 hard ownership).
  struct Reference
  {
    OdDbObjectId id;
    OdInt32 kind = 0;
  };

  OdDbProxyEntity();
  ~OdDbProxyEntity() override;

  // eOk with kProxyCanErase, else eNotAllowedForThisProxy; the base is not asked.
  OdResult subErase(bool erasing) override;
  // The base read, then, for a file filer, the return to the original class
  // when it is registered by now.
  OdResult dxfIn(OdDbDxfFiler* pFiler) override;
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  // eNoClassId when no original class could be found.
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  // Nothing at all for DXF versions up to AC1009.
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;
  // With kProxyCanClone a clone like any entity's, else null (no error).
  OdDbObjectPtr deepClone(OdDbIdMapping& idMap, OdDbObject* pOwner,
                          bool bPrimary = true) const override;
  // A clone with kProxyCanClone or in clone contexts 3, 4, 6, 9 and 10, else
  // OdError_WithId eNotAllowedForThisProxy naming the original class.
  OdDbObjectPtr wblockClone(OdDbIdMapping& idMap, OdDbObject* pOwner,
                            bool bPrimary = true) const override;
  // The original class while the source form is written.
  OdRxClass* saveAsClass(OdRxClass* pClass) const override;

  // Transforms the stored graphics (needs kProxyCanTransform, a uniformly
  // scaled orthogonal matrix and a database: else eNotAllowedForThisProxy,
  // eCannotTransformByNonUniformScalingMatrix or eObjectNotInDatabase) and accumulates the matrix
  // in the "ACAD_PROXY_DATA" entry of the extension dictionary.
  virtual OdResult applyTransformImpl(const OdGeMatrix3d& xform);
  // Appends the entities the stored graphics explode into; always eOk.
  virtual OdResult explodeImpl(
      OdArray<OdRxObjectPtr, OdObjectsAllocator<OdRxObjectPtr> >& entities) const;

  // The queries; all but graphicsKind need read access (OdError
  // eNotOpenForRead) and the original class (OdError eNoClassId).
  virtual GraphicsMetafileType graphicsKind() const;
  virtual OdInt32 proxyFlags() const;
  virtual OdString originalClassName() const;
  virtual OdString originalDxfName() const;
  virtual OdString originalAppName() const;
  virtual OdArray<Reference> references() const;

 protected:
  explicit OdDbProxyEntity(OdDbEntityImpl* pImpl);
};

typedef OdSmartPtr<OdDbProxyEntity> OdDbProxyEntityPtr;

#endif  // OD_ODDBPROXYENTITY_H
