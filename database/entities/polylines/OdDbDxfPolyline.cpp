// The DXF polyline placeholder: the kind of a POLYLINE record, the class of its VERTEX records and the real polyline.
#include "OdDbDxfPolyline.h"

#include "DbSystemServices.h"
#include "OdDbDatabase.h"
#include "OdDbDxfFiler.h"
#include "OdDbHostAppServices.h"
#include "OdError.h"
#include "RxDefineMembers.h"

OdRxObjectPtr OdDbDxfPolyline::pseudoConstructor()
{
  return OdRxObjectPtr(new OdDbDxfPolyline, kOdRxObjAttach);
}
ODRX_DEFINE_MEMBERS_EX(OdDbDxfPolyline, OdDbDxfBase, L"OdDbDxfPolyline", &OdDbDxfPolyline::pseudoConstructor, 0, 0,
                       0, L"", L"", 0)

namespace
{
enum KindBits : OdUInt16
{
  k3dPolyline = 8,
  kPolygonMesh = 16,
  kPolyFaceMesh = 64
};

// The later files' subclass markers and the kind each stands for.
const struct
{
  const wchar_t* marker;
  OdUInt16 flags;
} kMarkers[] = {{L"AcDb2dPolyline", 0},
                {L"AcDb3dPolyline", k3dPolyline},
                {L"AcDbPolyFaceMesh", kPolyFaceMesh},
                {L"AcDbPolygonMesh", kPolygonMesh}};

// Passes over the groups up to the next record, which is left to be read.
void skipToNextRecord(OdDbDxfFiler* pFiler)
{
  while (pFiler->nextGroupCode() != 0)
  {
  }
  pFiler->pushBackItem();
}

// The marker of a subclass no kind is known by opens the subclass whose
// group 70 is read.
void skipUnknownMarker(OdDbDxfFiler* pFiler)
{
  if (pFiler->atEndOfObject()) return;
  if (pFiler->nextGroupCode() != 100) pFiler->pushBackItem();
}
}  // namespace

OdDbDxfPolyline::OdDbDxfPolyline() = default;
OdDbDxfPolyline::~OdDbDxfPolyline() = default;

const wchar_t* OdDbDxfPolyline::replacementClassName(OdUInt16 flags)
{
  if (flags & kPolyFaceMesh) return L"AcDbPolyFaceMesh";
  if (flags & kPolygonMesh) return L"AcDbPolygonMesh";
  if (flags & k3dPolyline) return L"AcDb3dPolyline";
  return L"AcDb2dPolyline";
}

void OdDbDxfPolyline::tellVertexClass(OdDbDxfFiler* pFiler) const
{
  const wchar_t* className = L"AcDb2dVertex";
  if (m_flags & kPolyFaceMesh)
    className = L"OdDbDxfVertex";
  else if (m_flags & kPolygonMesh)
    className = L"AcDbPolygonMeshVertex";
  else if (m_flags & k3dPolyline)
    className = L"AcDb3dPolylineVertex";
  setClassForDxfName(pFiler, OdString(L"VERTEX"), oddbRegisteredClass(className));
}

OdResult OdDbDxfPolyline::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult result = OdDbDxfBase::readDxfFields(pFiler);
  if (result != eOk) return result;
  bool marked = false;
  for (const auto& entry : kMarkers)
  {
    if (!pFiler->atSubclassMarker(OdString(entry.marker))) continue;
    m_flags = entry.flags;
    marked = true;
    break;
  }
  if (!marked)
  {
    skipUnknownMarker(pFiler);
    while (!pFiler->atEndOfSubclass())
    {
      if (pFiler->nextGroupCode() == 70) m_flags = OdUInt16(pFiler->readInt16());
    }
  }
  tellVertexClass(pFiler);
  return eOk;
}

OdResult OdDbDxfPolyline::readDxfFieldsR12(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  while (!pFiler->atEndOfObject() && !pFiler->atExtendedData())
  {
    if (pFiler->nextGroupCode() == 70) m_flags = OdUInt16(pFiler->readInt16());
  }
  tellVertexClass(pFiler);
  return eOk;
}

bool OdDbDxfPolyline::createReplacement(OdDbEntityPtr& pReplacement)
{
  OdRxClass* pClass = oddbRegisteredClass(replacementClassName(m_flags));
  if (!pClass) return false;
  OdRxObjectPtr pCreated = pClass->create();
  OdDbEntity* pEntity = dynamic_cast<OdDbEntity*>(pCreated.get());
  if (!pEntity) return false;
  pReplacement = pEntity;
  return true;
}

OdResult OdDbDxfPolyline::noReplacement(OdDbDxfFiler* pFiler)
{
  OdDbDatabase* pDb = pFiler->database();
  if (OdDbHostAppServices* pServices = pDb ? pDb->appServices() : nullptr)
  {
    pServices->warning(OdString(L"POLYLINE skipped: the class ") + replacementClassName(m_flags) +
                       L" is not registered");
  }
  // The rest of the record, then its VERTEX records up to and including the
  // SEQEND; a record of any other kind is left to be read. The end of the
  // stream ends the skipping.
  try
  {
    skipToNextRecord(pFiler);
    for (;;)
    {
      if (pFiler->nextGroupCode() != 0) break;
      const OdString name = pFiler->readString();
      const bool seqEnd = name.iCompare(L"SEQEND") == 0;
      if (!seqEnd && name.iCompare(L"VERTEX") != 0)
      {
        pFiler->pushBackItem();
        break;
      }
      skipToNextRecord(pFiler);
      if (seqEnd) break;
    }
  }
  catch (const OdError&)
  {
  }
  return eNotInitializedYet;
}
