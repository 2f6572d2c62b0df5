// UCS records: origin, axes and orthographic origins, with their DWG, DXF and
// R12 DXF forms.
#include "OdDbUCSTableRecord.h"

#include "DbBuiltInClassMembers.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbUCSTableRecordImpl.h"
#include "OdError.h"
#include "OdError_DwgObjectImproperlyRead.h"
#include "OdObjectWithImpl.h"

ODDB_BUILTIN_DEFINE_MEMBERS(OdDbUCSTableRecord, OdDbSymbolTableRecord, 63)

namespace
{
// Versions up to this one (AC1014) file only origin and axes in DWG.
const int kLastVersionWithoutUcsData = 21;
// DXF of these versions leaves out a zero orthographic type and elevation.
const int kFirstSparseDxfVersion = 20;
const int kLastSparseDxfVersion = 21;

OdDbUCSTableRecordImpl* ucsImpl(const OdDbUCSTableRecord* pRecord)
{
  return OdDbUCSTableRecordImpl::getImpl(pRecord);
}

bool isZero(const OdGePoint3d& point)
{
  return point.x == 0.0 && point.y == 0.0 && point.z == 0.0;
}

void readWhole(OdDbDxfFiler* pFiler, OdGePoint3d& point)
{
  pFiler->readPoint3d(point);
}
void readWhole(OdDbDxfFiler* pFiler, OdGeVector3d& vector)
{
  pFiler->readVector3d(vector);
}

// One group of a point or vector that the R12 form writes as three: x in
// group `base`, y in base + 10, z in base + 20 (the bag filer carries the
// whole value in group `base`). False for any other group.
template <class T>
bool readR12Coordinate(OdDbDxfFiler* pFiler, int code, int base, bool bBag, T& value)
{
  if (code == base)
  {
    if (bBag)
      readWhole(pFiler, value);
    else
      value.x = pFiler->readDouble();
  }
  else if (code == base + 10)
    value.y = pFiler->readDouble();
  else if (code == base + 20)
    value.z = pFiler->readDouble();
  else
    return false;
  return true;
}
}  // namespace

OdRxObjectPtr OdDbUCSTableRecord::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbUCSTableRecord, OdDbUCSTableRecordImpl>,
                       kOdRxObjAttach);
}

OdDbUCSTableRecord::OdDbUCSTableRecord() : OdDbSymbolTableRecord(new OdDbUCSTableRecordImpl) {}
OdDbUCSTableRecord::OdDbUCSTableRecord(OdDbObjectImpl* pImpl) : OdDbSymbolTableRecord(pImpl) {}
OdDbUCSTableRecord::~OdDbUCSTableRecord() = default;

OdGePoint3d OdDbUCSTableRecord::origin() const
{
  assertReadEnabled();
  return ucsImpl(this)->m_origin;
}
void OdDbUCSTableRecord::setOrigin(const OdGePoint3d& origin)
{
  assertWriteEnabled();
  ucsImpl(this)->m_origin = origin;
}
OdGeVector3d OdDbUCSTableRecord::xAxis() const
{
  assertReadEnabled();
  return ucsImpl(this)->m_xAxis;
}
void OdDbUCSTableRecord::setXAxis(const OdGeVector3d& xAxis)
{
  assertWriteEnabled();
  ucsImpl(this)->m_xAxis = xAxis;
}
OdGeVector3d OdDbUCSTableRecord::yAxis() const
{
  assertReadEnabled();
  return ucsImpl(this)->m_yAxis;
}
void OdDbUCSTableRecord::setYAxis(const OdGeVector3d& yAxis)
{
  assertWriteEnabled();
  ucsImpl(this)->m_yAxis = yAxis;
}

int OdDbUCSTableRecordImpl::findOrigin(int viewKind) const
{
  for (OdUInt32 i = 0; i < m_orthoOrigins.length(); ++i)
    if (int(m_orthoOrigins[i].viewKind) == viewKind) return int(i);
  return -1;
}

OdGePoint3d OdDbUCSTableRecord::ucsBaseOrigin(int viewKind) const
{
  assertReadEnabled();
  const OdDbUCSTableRecordImpl* pImpl = ucsImpl(this);
  const int place = pImpl->findOrigin(viewKind);
  return place < 0 ? pImpl->m_origin : pImpl->m_orthoOrigins[place].origin;
}

void OdDbUCSTableRecord::setUcsBaseOrigin(const OdGePoint3d& origin, int viewKind)
{
  assertReadEnabled();
  OdDbUCSTableRecordImpl* pImpl = ucsImpl(this);
  const int place = pImpl->findOrigin(viewKind);
  if (place >= 0)
  {
    assertWriteEnabled();
    if (isZero(origin))
      pImpl->m_orthoOrigins.removeAt(OdUInt32(place));
    else
      pImpl->m_orthoOrigins[place].origin = origin;
    return;
  }
  if (isZero(origin)) return;
  assertWriteEnabled();
  OdDbUCSTableRecordImpl::OrthoOrigin entry;
  entry.viewKind = OdInt16(viewKind);
  entry.origin = origin;
  pImpl->m_orthoOrigins.append(entry);
}

// DWG -------------------------------------------------------------------------------

OdResult OdDbUCSTableRecord::readDwgFields(OdDbDwgFiler* pFiler)
{
  // The record's own fields follow whatever the common part answered.
  (void)OdDbSymbolTableRecord::readDwgFields(pFiler);
  OdDbUCSTableRecordImpl* pImpl = ucsImpl(this);
  pImpl->m_origin = pFiler->readPoint3d();
  pImpl->m_xAxis = pFiler->readVector3d();
  pImpl->m_yAxis = pFiler->readVector3d();
  pImpl->m_orthoOrigins.clear();
  if (pFiler->dwgVersion() <= kLastVersionWithoutUcsData) return eOk;
  pImpl->m_elevation = pFiler->readDouble();
  pImpl->m_baseUcsId = pFiler->readSoftPointerId();
  pImpl->m_namedUcsId = pFiler->readSoftPointerId();
  pImpl->m_orthographicType = pFiler->readInt16();
  const OdInt16 count = pFiler->readInt16();
  if (count < 0) throw OdError_DwgObjectImproperlyRead();
  // The list grows as entries are read: a count beyond the data fails on the
  // read, not on an allocation.
  for (OdInt16 i = 0; i < count; ++i)
  {
    OdDbUCSTableRecordImpl::OrthoOrigin entry;
    entry.viewKind = pFiler->readInt16();
    entry.origin = pFiler->readPoint3d();
    pImpl->m_orthoOrigins.append(entry);
  }
  return eOk;
}

void OdDbUCSTableRecord::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbSymbolTableRecord::writeDwgFields(pFiler);
  const OdDbUCSTableRecordImpl* pImpl = ucsImpl(this);
  pFiler->writePoint3d(pImpl->m_origin);
  pFiler->writeVector3d(pImpl->m_xAxis);
  pFiler->writeVector3d(pImpl->m_yAxis);
  if (pFiler->dwgVersion() <= kLastVersionWithoutUcsData) return;
  pFiler->writeDouble(pImpl->m_elevation);
  pFiler->writeHardPointerId(pImpl->m_baseUcsId);
  pFiler->writeHardPointerId(pImpl->m_namedUcsId);
  pFiler->writeInt16(OdInt16(pImpl->m_orthographicType));
  // The setters keep one entry per 16-bit view kind; more than the count can
  // say is never written.
  const OdUInt32 count = pImpl->m_orthoOrigins.length() > 0x7FFF ? 0x7FFF : pImpl->m_orthoOrigins.length();
  pFiler->writeInt16(OdInt16(count));
  for (OdUInt32 i = 0; i < count; ++i)
  {
    pFiler->writeInt16(pImpl->m_orthoOrigins[i].viewKind);
    pFiler->writePoint3d(pImpl->m_orthoOrigins[i].origin);
  }
}

// DXF -------------------------------------------------------------------------------

OdResult OdDbUCSTableRecord::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbSymbolTableRecord::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(classDesc()->name())) return eOk;
  OdDbUCSTableRecordImpl* pImpl = ucsImpl(this);
  pImpl->m_orthoOrigins.clear();
  while (!pFiler->atEndOfSubclass())
  {
    switch (pFiler->nextGroupCode())
    {
      case 2:
        pImpl->setNameRaw(pFiler->readString());
        break;
      case 70:
        pImpl->setFlags(OdUInt8(pFiler->readInt16() & 0xFF));
        break;
      case 10:
        pFiler->readPoint3d(pImpl->m_origin);
        break;
      case 11:
        pFiler->readVector3d(pImpl->m_xAxis);
        break;
      case 12:
        pFiler->readVector3d(pImpl->m_yAxis);
        break;
      case 79:
        pImpl->m_orthographicType = pFiler->readInt16();
        break;
      case 146:
        pImpl->m_elevation = pFiler->readDouble();
        break;
      case 346:
        pImpl->m_baseUcsId = pFiler->readObjectId();
        break;
      case 71:
      {
        OdDbUCSTableRecordImpl::OrthoOrigin entry;
        entry.viewKind = pFiler->readInt16();
        pImpl->m_orthoOrigins.append(entry);
        break;
      }
      case 13:
      {
        OdGePoint3d origin;
        pFiler->readPoint3d(origin);
        if (pImpl->m_orthoOrigins.isEmpty()) throw OdError_InvalidIndex();
        pImpl->m_orthoOrigins.last().origin = origin;
        break;
      }
      default:
        break;
    }
  }
  return eOk;
}

void OdDbUCSTableRecord::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbSymbolTableRecord::writeDxfFields(pFiler);
  const OdDbUCSTableRecordImpl* pImpl = ucsImpl(this);
  pFiler->writePoint3d(10, pImpl->m_origin, -1);
  pFiler->writeVector3d(11, pImpl->m_xAxis, 16);
  pFiler->writeVector3d(12, pImpl->m_yAxis, 16);
  const OdInt16 orthographicType = OdInt16(pImpl->m_orthographicType);
  const int version = pFiler->dwgVersion();
  if (version >= kFirstSparseDxfVersion && version <= kLastSparseDxfVersion)
  {
    pFiler->writeInt16IfNotDefault(79, orthographicType, 0);
    pFiler->writeDoubleIfNotDefault(146, pImpl->m_elevation, 0.0, -1);
  }
  else
  {
    pFiler->writeInt16(79, orthographicType);
    pFiler->writeDouble(146, pImpl->m_elevation, -1);
  }
  if (orthographicType != 0) pFiler->writeObjectId(346, pImpl->m_baseUcsId);
  for (OdUInt32 i = 0; i < pImpl->m_orthoOrigins.length(); ++i)
  {
    pFiler->writeInt16(71, pImpl->m_orthoOrigins[i].viewKind);
    pFiler->writePoint3d(13, pImpl->m_orthoOrigins[i].origin, -1);
  }
}

OdResult OdDbUCSTableRecord::readDxfFieldsR12(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  OdDbUCSTableRecordImpl* pImpl = ucsImpl(this);
  pImpl->m_orthoOrigins.clear();
  // The bag filer carries whole points in groups 10, 11 and 12.
  const bool bBag = pFiler->filerType() == OdDbFiler::kBagFiler;
  while (!pFiler->atEndOfObject() && !pFiler->atExtendedData())
  {
    const int code = pFiler->nextGroupCode();
    if (readR12Coordinate(pFiler, code, 10, bBag, pImpl->m_origin) ||
        readR12Coordinate(pFiler, code, 11, bBag, pImpl->m_xAxis) ||
        readR12Coordinate(pFiler, code, 12, bBag, pImpl->m_yAxis))
      continue;
    switch (code)
    {
      case 2:
        pImpl->setNameRaw(pFiler->readString());
        break;
      case 70:
        pImpl->setFlags(OdUInt8(pFiler->readInt16() & 0xFF));
        break;
      default:
        break;
    }
  }
  return eOk;
}

void OdDbUCSTableRecord::writeDxfFieldsR12(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbSymbolTableRecord::writeDxfFieldsR12(pFiler);
  const OdDbUCSTableRecordImpl* pImpl = ucsImpl(this);
  pFiler->writePoint3d(10, pImpl->m_origin, -1);
  pFiler->writeVector3d(11, pImpl->m_xAxis, -1);
  pFiler->writeVector3d(12, pImpl->m_yAxis, -1);
}
