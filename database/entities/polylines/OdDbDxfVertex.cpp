// The DXF vertex placeholder: the kind of a VERTEX record and the real vertex or face record.
#include "OdDbDxfVertex.h"

#include "DbSystemServices.h"
#include "OdDbDxfFiler.h"
#include "OdError.h"
#include "RxDefineMembers.h"

OdRxObjectPtr OdDbDxfVertex::pseudoConstructor()
{
  return OdRxObjectPtr(new OdDbDxfVertex, kOdRxObjAttach);
}
ODRX_DEFINE_MEMBERS_EX(OdDbDxfVertex, OdDbDxfBase, L"OdDbDxfVertex", &OdDbDxfVertex::pseudoConstructor, 0, 0, 0,
                       L"", L"", 0)

namespace
{
enum VertexBits : OdUInt16
{
  k3dPolylineVertex = 32,
  kPolygonMeshVertex = 64,
  kPolyFaceMeshRecord = 128
};

const struct
{
  const wchar_t* marker;
  OdUInt16 flags;
} kMarkers[] = {{L"AcDbPolygonMeshVertex", kPolygonMeshVertex},
                {L"AcDbPolyFaceMeshVertex", kPolyFaceMeshRecord | kPolygonMeshVertex},
                {L"AcDb3dPolylineVertex", k3dPolylineVertex},
                {L"AcDbFaceRecord", kPolyFaceMeshRecord},
                {L"AcDb2dVertex", 0}};

// The marker of a subclass no kind is known by opens the subclass whose
// group 70 is read.
void skipUnknownMarker(OdDbDxfFiler* pFiler)
{
  if (pFiler->atEndOfObject()) return;
  if (pFiler->nextGroupCode() != 100) pFiler->pushBackItem();
}
}  // namespace

OdDbDxfVertex::OdDbDxfVertex() = default;
OdDbDxfVertex::~OdDbDxfVertex() = default;

const wchar_t* OdDbDxfVertex::replacementClassName(OdUInt16 flags)
{
  if ((flags & kPolyFaceMeshRecord) && (flags & kPolygonMeshVertex)) return L"AcDbPolyFaceMeshVertex";
  if (flags & kPolyFaceMeshRecord) return L"AcDbFaceRecord";
  if (flags & kPolygonMeshVertex) return L"AcDbPolygonMeshVertex";
  if (flags & k3dPolylineVertex) return L"AcDb3dPolylineVertex";
  return L"AcDb2dVertex";
}

OdResult OdDbDxfVertex::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult result = OdDbDxfBase::readDxfFields(pFiler);
  if (result != eOk) return result;
  if (pFiler->atSubclassMarker(OdString(L"AcDbVertex")))
  {
    while (!pFiler->atEndOfSubclass()) pFiler->nextGroupCode();
  }
  for (const auto& entry : kMarkers)
  {
    if (!pFiler->atSubclassMarker(OdString(entry.marker))) continue;
    m_flags = entry.flags;
    return eOk;
  }
  skipUnknownMarker(pFiler);
  while (!pFiler->atEndOfSubclass())
  {
    if (pFiler->nextGroupCode() == 70) m_flags = OdUInt16(pFiler->readInt16());
  }
  return eOk;
}

OdResult OdDbDxfVertex::readDxfFieldsR12(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  while (!pFiler->atEndOfObject() && !pFiler->atExtendedData())
  {
    if (pFiler->nextGroupCode() != 70) continue;
    m_flags = OdUInt16(pFiler->readInt16());
    break;
  }
  return eOk;
}

bool OdDbDxfVertex::createReplacement(OdDbEntityPtr& pReplacement)
{
  const wchar_t* className = replacementClassName(m_flags);
  OdRxClass* pClass = oddbRegisteredClass(className);
  if (!pClass) throw OdError(eNotInitializedYet);
  OdRxObjectPtr pCreated = pClass->create();
  OdDbEntity* pEntity = dynamic_cast<OdDbEntity*>(pCreated.get());
  if (!pEntity) return false;
  pReplacement = pEntity;
  return true;
}
