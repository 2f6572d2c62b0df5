// The face record of a polyface mesh: four vertex numbers, filed as a VERTEX record with flags 128.
#include "OdDbFaceRecordImpl.h"

#include "DbBuiltInClassMembers.h"
#include "Ge/OdGePoint3d.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdError.h"
#include "OdObjectWithImpl.h"

ODDB_BUILTIN_DEFINE_MEMBERS(OdDbFaceRecord, OdDbEntity, 14)

namespace
{
const wchar_t kFaceRecordMarker[] = L"AcDbFaceRecord";

void checkCorner(OdUInt16 corner)
{
  if (corner > 3) throw OdError(eInvalidIndex);
}

// Groups 71-74 into the corners; other groups go to the entity (R12) or are
// passed over.
bool readCorner(OdDbFaceRecordImpl* pImpl, OdDbDxfFiler* pFiler, int code)
{
  if (code < 71 || code > 74) return false;
  pImpl->m_vertices[code - 71] = pFiler->readInt16();
  return true;
}

void writeCorners(const OdDbFaceRecordImpl* pImpl, OdDbDxfFiler* pFiler)
{
  const bool bag = pFiler->filerType() == OdDbFiler::kBagFiler;
  for (int i = 0; i < 4; ++i)
  {
    if (bag)
      pFiler->writeInt16(71 + i, pImpl->m_vertices[i]);
    else
      pFiler->writeInt16IfNotDefault(71 + i, pImpl->m_vertices[i], 0);
  }
}
}  // namespace

OdRxObjectPtr OdDbFaceRecord::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbFaceRecord, OdDbFaceRecordImpl>, kOdRxObjAttach);
}

OdDbFaceRecord::OdDbFaceRecord() : OdDbEntity(new OdDbFaceRecordImpl) {}
OdDbFaceRecord::OdDbFaceRecord(OdDbEntityImpl* pImpl) : OdDbEntity(pImpl) {}
OdDbFaceRecord::~OdDbFaceRecord() = default;

OdInt16 OdDbFaceRecord::getVertexAt(OdUInt16 corner) const
{
  checkCorner(corner);
  assertReadEnabled();
  return OdDbFaceRecordImpl::getImpl(this)->m_vertices[corner];
}

void OdDbFaceRecord::setVertexAt(OdUInt16 corner, OdInt16 vertexIndex)
{
  checkCorner(corner);
  assertWriteEnabled();
  OdDbFaceRecordImpl::getImpl(this)->m_vertices[corner] = vertexIndex;
}

bool OdDbFaceRecord::isEdgeVisibleAt(OdUInt16 corner) const
{
  return getVertexAt(corner) >= 0;
}

void OdDbFaceRecord::makeEdgeVisibleAt(OdUInt16 corner)
{
  checkCorner(corner);
  assertWriteEnabled();
  OdInt16& number = OdDbFaceRecordImpl::getImpl(this)->m_vertices[corner];
  // -32768 has no positive counterpart: it names no vertex either way.
  if (number < 0 && number != -32768) number = OdInt16(-number);
}

void OdDbFaceRecord::makeEdgeInvisibleAt(OdUInt16 corner)
{
  checkCorner(corner);
  assertWriteEnabled();
  OdInt16& number = OdDbFaceRecordImpl::getImpl(this)->m_vertices[corner];
  if (number > 0) number = OdInt16(-number);
}

OdResult OdDbFaceRecord::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult result = OdDbEntity::readDwgFields(pFiler);
  if (result != eOk) return result;
  OdDbFaceRecordImpl* pImpl = OdDbFaceRecordImpl::getImpl(this);
  for (OdInt16& number : pImpl->m_vertices) number = pFiler->readInt16();
  return eOk;
}

void OdDbFaceRecord::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbEntity::writeDwgFields(pFiler);
  const OdDbFaceRecordImpl* pImpl = OdDbFaceRecordImpl::getImpl(this);
  for (OdInt16 number : pImpl->m_vertices) pFiler->writeInt16(number);
}

OdResult OdDbFaceRecord::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult result = OdDbEntity::readDxfFields(pFiler);
  if (result != eOk) return result;
  // The "AcDbVertex" frame some writers put around the face record's own
  // subclass is passed over.
  if (pFiler->atSubclassMarker(OdString(L"AcDbVertex")))
  {
    while (!pFiler->atEndOfSubclass()) pFiler->nextGroupCode();
  }
  if (!pFiler->atSubclassMarker(OdString(kFaceRecordMarker))) return eOk;
  OdDbFaceRecordImpl* pImpl = OdDbFaceRecordImpl::getImpl(this);
  while (!pFiler->atEndOfSubclass())
  {
    const int code = pFiler->nextGroupCode();
    readCorner(pImpl, pFiler, code);
  }
  return eOk;
}

void OdDbFaceRecord::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbEntity::writeDxfFields(pFiler);
  pFiler->writeSubclassMarker(OdString(kFaceRecordMarker));
  pFiler->writePoint3d(10, OdGePoint3d::kOrigin);
  pFiler->writeInt16(70, OdDbFaceRecordImpl::kFaceRecordFlags);
  writeCorners(OdDbFaceRecordImpl::getImpl(this), pFiler);
}

OdResult OdDbFaceRecord::readDxfFieldsR12(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  OdDbFaceRecordImpl* pImpl = OdDbFaceRecordImpl::getImpl(this);
  while (!pFiler->atEndOfObject() && !pFiler->atExtendedData())
  {
    const int code = pFiler->nextGroupCode();
    if (readCorner(pImpl, pFiler, code)) continue;
    switch (code)
    {
      // The position and flags of the VERTEX record say nothing of a face.
      case 10:
      case 20:
      case 30:
      case 70:
        break;
      default:
        pImpl->readCommonDxfGroup(pFiler, code);
        break;
    }
  }
  return eOk;
}

void OdDbFaceRecord::writeDxfFieldsR12(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbEntity::writeDxfFieldsR12(pFiler);
  if (pFiler->dwgVersion() < 12)
    pFiler->writePoint2d(10, OdGePoint2d(0.0, 0.0));
  else
    pFiler->writePoint3d(10, OdGePoint3d::kOrigin);
  pFiler->writeInt16(70, OdDbFaceRecordImpl::kFaceRecordFlags);
  writeCorners(OdDbFaceRecordImpl::getImpl(this), pFiler);
}
