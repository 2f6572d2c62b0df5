// The block end entity: the subclass marker of its DXF form and its extents answer.
#include "DbBuiltInClassMembers.h"
#include "OdDbBlockBeginImpl.h"
#include "OdDbBlockEnd.h"
#include "OdDbDxfFiler.h"
#include "OdObjectWithImpl.h"

ODDB_BUILTIN_DEFINE_MEMBERS(OdDbBlockEnd, OdDbEntity, 5)

namespace
{
const wchar_t kBlockEndMarker[] = L"AcDbBlockEnd";
}

OdRxObjectPtr OdDbBlockEnd::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbBlockEnd, OdDbBlockEndImpl>, kOdRxObjAttach);
}

OdDbBlockEnd::OdDbBlockEnd() : OdDbEntity(new OdDbBlockEndImpl) {}
OdDbBlockEnd::OdDbBlockEnd(OdDbEntityImpl* pImpl) : OdDbEntity(pImpl) {}
OdDbBlockEnd::~OdDbBlockEnd() = default;

OdResult OdDbBlockEnd::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbEntity::readDxfFields(pFiler);
  if (res != eOk) return res;
  pFiler->atSubclassMarker(OdString(kBlockEndMarker));
  return eOk;
}

void OdDbBlockEnd::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  OdDbEntity::writeDxfFields(pFiler);
  pFiler->writeString(100, OdString(kBlockEndMarker));
}

OdResult OdDbBlockEnd::geomExtentsImpl(OdGeExtents3d&) const
{
  assertReadEnabled();
  return eInvalidExtents;
}
