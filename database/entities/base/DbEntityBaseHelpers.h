// Helpers shared by the files of the entity base: sub-entity propagation and colour-book colours.
#ifndef OD_DBENTITYBASEHELPERS_H
#define OD_DBENTITYBASEHELPERS_H

#include "OdCmColor.h"
#include "OdDbEntity.h"
#include "OdDbEntityImpl.h"
#include "OdRxClass.h"
#include "PlotStyleRef.h"

class OdDbDatabase;


// The object as a T, or null when it is none (or null).
template <class T>
T* oddbObjectAs(const OdDbObjectPtr& pObject)
{
  if (pObject.isNull() || !pObject->getRxClass()->isDerivedFrom(T::classDesc())) return nullptr;
  return static_cast<T*>(pObject.get());
}

// Applies fn to each sub-entity of the record, opened for write; sub-entities
// that do not open as entities are skipped.
template <class F>
void oddbForEachSubEntity(OdDbEntityImpl* pImpl, F fn)
{
  const OdDbObjectIdArray ids = pImpl->subEntityIds();
  for (unsigned i = 0; i < ids.size(); ++i)
  {
    OdDbObjectPtr pObject = ids[i].openObject(kOpenForWrite);
    OdDbEntity* pEntity = oddbObjectAs<OdDbEntity>(pObject);
    if (pEntity) fn(pEntity);
  }
}

// Colour-book colour objects are not part of the database yet: no id opens
// as one, so these answer false and null. Once they exist: the colour of
// the object the id names, and the id of the database's colour of a names
// key whose entity colour equals the given one.
bool oddbColorBookColorOf(const OdDbObjectId& colorId, OdCmColor* pColor);
OdDbObjectId oddbColorBookIdFor(OdDbDatabase* pDb, const OdString& namesKey, const OdCmEntityColor& color);

// The database's standard ids, null (instead of an error) for a database
// that lacks the table or dictionary they live in.
OdDbObjectId oddbLayerZeroIdOf(OdDbDatabase* pDb);
OdDbObjectId oddbLinetypeByBlockIdOf(OdDbDatabase* pDb);
OdDbObjectId oddbLinetypeContinuousIdOf(OdDbDatabase* pDb);
OdDbObjectId oddbModelSpaceIdOf(OdDbDatabase* pDb);
OdDbObjectId oddbPaperSpaceIdOf(OdDbDatabase* pDb);
// The material of a material mode: 0 ByLayer, 1 ByBlock, 2 Global.
OdDbObjectId oddbMaterialOfModeIdOf(OdDbDatabase* pDb, int mode);

// Whether the id opens as a layer record whose name starts with "*".
bool oddbIsHiddenLayer(const OdDbObjectId& layerId);

// Writes a soft pointer relative to a base object's handle, as the entity
// links of old files hold them; answers false when the filer has no relative
// form (then the caller writes a plain soft pointer). The file library, which
// owns the split DWG streams, installs the writer with its classes (null
// uninstalls); answers the writer installed before.
typedef bool (*OdDbRelativePointerWriter)(OdDbDwgFiler* pFiler, const OdDbObjectId& baseId,
                                         const OdDbObjectId& targetId);
OdDbRelativePointerWriter oddbSetRelativePointerWriter(OdDbRelativePointerWriter pWriter);

// The extrusion groups of an R12 DXF reader: 210 (the whole vector from a bag
// filer, else its x), 220 and 230 go into `normal`; false for other codes.
bool oddbReadDxfNormalGroup(OdDbDxfFiler* pFiler, int code, bool bag, OdGeVector3d& normal);

#endif  // OD_DBENTITYBASEHELPERS_H
