// The multiline entity: its public operations, DWG and DXF filing, style fix-up after DXF loading, audit, database defaults and save to old versions.
#include "OdDbMlineImpl.h"

#include <cmath>
#include <cstdarg>

#include "DbAudit.h"
#include "DbBuiltInClassMembers.h"
#include "DbCurveKindsSupport.h"
#include "DbEntityAudit.h"
#include "DbEntityConvertByExplode.h"
#include "DbEntityDxfLoadResolvers.h"
#include "DbEntityFieldSupport.h"
#include "Ge/OdGePlane.h"
#include "MlStyleDxfLoadResolver.h"
#include "OdDbAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbHostAppServices.h"
#include "OdDbMlineStyle.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdObjectWithImpl.h"
#include "OdResultMessages.h"

ODDB_BUILTIN_DEFINE_MEMBERS(OdDbMline, OdDbEntity, 47)

namespace
{
const wchar_t kMlineMarker[] = L"AcDbMline";

double finiteOr(double value, double fallback)
{
  return std::isfinite(value) ? value : fallback;
}

OdGePoint3d finitePoint(const OdGePoint3d& p)
{
  return OdGePoint3d(finiteOr(p.x, 0.0), finiteOr(p.y, 0.0), finiteOr(p.z, 0.0));
}

// A direction or miter from a file: the zero vector when not finite (the
// next geometry update recomputes it).
OdGeVector3d finiteVector(const OdGeVector3d& v)
{
  if (std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) return v;
  return OdGeVector3d(0.0, 0.0, 0.0);
}

// A message of the host's table, filled in; the built-in table without
// host services.
OdString message(OdDbDatabase* pDb, unsigned code, ...)
{
  va_list args;
  va_start(args, code);
  OdDbHostAppServices* pServices = pDb ? pDb->appServices() : nullptr;
  OdString text = pServices ? pServices->formatMessage(code, &args) : odFormatResultMessage(code, &args);
  va_end(args);
  return text;
}

bool isLoading(OdDbDatabase* pDb)
{
  return pDb && OdDbDatabaseImpl::getImpl(pDb)->isLoading();
}

// Exactly count records, as the readers expect them: missing ones empty,
// others left out.
const OdMLSegment& filedSegment(const OdMLVertex& vertex, unsigned j)
{
  static const OdMLSegment s_empty;
  return j < vertex.m_segments.size() ? vertex.m_segments[j] : s_empty;
}
}  // namespace

// ---------------------------------------------------------------------------
// Construction and public operations

OdRxObjectPtr OdDbMline::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbMline, OdDbMlineImpl>, kOdRxObjAttach);
}

OdDbMline::OdDbMline() : OdDbEntity(new OdDbMlineImpl) {}
OdDbMline::OdDbMline(OdDbEntityImpl* pImpl) : OdDbEntity(pImpl) {}
OdDbMline::~OdDbMline() = default;

void OdDbMline::setStyle(const OdDbObjectId& styleId)
{
  assertWriteEnabled();
  OdDbMlineImpl* pImpl = OdDbMlineImpl::getImpl(this);
  pImpl->m_styleId = styleId;
  pImpl->setElementCountFromStyle(pImpl->openStyleOrThrow());
  pImpl->invalidateJustificationOffset();
}

OdDbObjectId OdDbMline::style() const
{
  assertReadEnabled();
  return OdDbMlineImpl::getImpl(this)->m_styleId;
}

void OdDbMline::setJustification(OdUInt8 justification)
{
  assertWriteEnabled();
  OdDbMlineImpl* pImpl = OdDbMlineImpl::getImpl(this);
  pImpl->m_justification = justification;
  pImpl->invalidateJustificationOffset();
  pImpl->resetAllElementParameters();
}

OdUInt8 OdDbMline::justification() const
{
  assertReadEnabled();
  return OdDbMlineImpl::getImpl(this)->m_justification;
}

void OdDbMline::setScale(double scale)
{
  assertWriteEnabled();
  OdDbMlineImpl* pImpl = OdDbMlineImpl::getImpl(this);
  pImpl->m_scale = scale;
  pImpl->invalidateJustificationOffset();
  pImpl->resetAllElementParameters();
}

double OdDbMline::scale() const
{
  assertReadEnabled();
  return OdDbMlineImpl::getImpl(this)->m_scale;
}

void OdDbMline::setNormal(const OdGeVector3d& normal)
{
  assertWriteEnabled();
  OdDbMlineImpl::getImpl(this)->m_normal = normal;
}

OdGeVector3d OdDbMline::normal() const
{
  assertReadEnabled();
  return OdDbMlineImpl::getImpl(this)->m_normal;
}

void OdDbMline::appendVertex(const OdGePoint3d& point)
{
  assertWriteEnabled();
  OdDbMlineImpl* pImpl = OdDbMlineImpl::getImpl(this);
  if (pImpl->m_vertices.empty()) pImpl->m_basePoint = point;
  OdMLVertex vertex;
  vertex.m_position = point;
  vertex.m_direction = vertex.m_miter = OdGeVector3d(0.0, 0.0, 0.0);
  pImpl->m_vertices.push_back(vertex);
  pImpl->updateAroundVertex(pImpl->vertexCount() - 1);
}

OdGePoint3d OdDbMline::removeLastVertex()
{
  assertWriteEnabled();
  OdDbMlineImpl* pImpl = OdDbMlineImpl::getImpl(this);
  if (pImpl->m_vertices.empty()) throw OdError(eNotApplicable);
  const OdGePoint3d position = pImpl->m_vertices.back().m_position;
  pImpl->m_vertices.pop_back();
  if (!pImpl->m_vertices.empty()) pImpl->updateAroundVertex(pImpl->vertexCount() - 1);
  return position;
}

void OdDbMline::moveVertex(int index, const OdGePoint3d& point)
{
  assertWriteEnabled();
  OdDbMlineImpl* pImpl = OdDbMlineImpl::getImpl(this);
  if (index >= 0 && index < pImpl->vertexCount())
  {
    OdMLVertex& vertex = pImpl->vertexAt(index);
    pImpl->takeSnapshot(vertex, false);
    vertex.m_position = point;
  }
  pImpl->updateAroundVertex(index);
}

void OdDbMline::setClosed(bool closed)
{
  assertWriteEnabled();
  OdDbMlineImpl* pImpl = OdDbMlineImpl::getImpl(this);
  if (closed)
    pImpl->m_flags |= OdDbMlineImpl::kClosed;
  else
    pImpl->m_flags &= OdUInt16(~OdDbMlineImpl::kClosed);
  if (!pImpl->m_vertices.empty()) pImpl->updateAroundVertex(0);
}

bool OdDbMline::isClosed() const
{
  assertReadEnabled();
  return OdDbMlineImpl::getImpl(this)->isClosed();
}

void OdDbMline::setSuppressStartCaps(bool suppress)
{
  assertWriteEnabled();
  OdDbMlineImpl* pImpl = OdDbMlineImpl::getImpl(this);
  if (suppress)
    pImpl->m_flags |= OdDbMlineImpl::kSuppressStartCaps;
  else
    pImpl->m_flags &= OdUInt16(~OdDbMlineImpl::kSuppressStartCaps);
}

bool OdDbMline::suppressStartCaps() const
{
  assertReadEnabled();
  return (OdDbMlineImpl::getImpl(this)->m_flags & OdDbMlineImpl::kSuppressStartCaps) != 0;
}

void OdDbMline::setSuppressEndCaps(bool suppress)
{
  assertWriteEnabled();
  OdDbMlineImpl* pImpl = OdDbMlineImpl::getImpl(this);
  if (suppress)
    pImpl->m_flags |= OdDbMlineImpl::kSuppressEndCaps;
  else
    pImpl->m_flags &= OdUInt16(~OdDbMlineImpl::kSuppressEndCaps);
}

bool OdDbMline::suppressEndCaps() const
{
  assertReadEnabled();
  return (OdDbMlineImpl::getImpl(this)->m_flags & OdDbMlineImpl::kSuppressEndCaps) != 0;
}

int OdDbMline::vertexCount() const
{
  assertReadEnabled();
  return OdDbMlineImpl::getImpl(this)->vertexCount();
}

OdGePoint3d OdDbMline::vertexPosition(int index) const
{
  assertReadEnabled();
  const OdDbMlineImpl* pImpl = OdDbMlineImpl::getImpl(this);
  if (index < 0 || index >= pImpl->vertexCount()) return OdGePoint3d::kOrigin;
  return pImpl->m_vertices[std::size_t(index)].m_position;
}

OdGeVector3d OdDbMline::vertexDirection(int index) const
{
  assertReadEnabled();
  const OdDbMlineImpl* pImpl = OdDbMlineImpl::getImpl(this);
  if (index < 0 || index >= pImpl->vertexCount()) return OdGeVector3d(0.0, 0.0, 0.0);
  return pImpl->m_vertices[std::size_t(index)].m_direction;
}

OdGeVector3d OdDbMline::vertexMiter(int index) const
{
  assertReadEnabled();
  const OdDbMlineImpl* pImpl = OdDbMlineImpl::getImpl(this);
  if (index < 0 || index >= pImpl->vertexCount()) return OdGeVector3d(0.0, 0.0, 0.0);
  return pImpl->m_vertices[std::size_t(index)].m_miter;
}

bool OdDbMline::elementParameters(int index, OdMLSegmentArray& params) const
{
  assertReadEnabled();
  params.clear();
  const OdDbMlineImpl* pImpl = OdDbMlineImpl::getImpl(this);
  if (index < 0 || index >= pImpl->vertexCount()) return false;
  params = pImpl->m_vertices[std::size_t(index)].m_segments;
  return true;
}

void OdDbMline::setElementParameters(int index, const OdMLSegmentArray& params)
{
  assertWriteEnabled();
  OdDbMlineImpl* pImpl = OdDbMlineImpl::getImpl(this);
  if (index < 0 || index >= pImpl->vertexCount()) return;
  pImpl->m_vertices[std::size_t(index)].m_segments = params;
}

void OdDbMline::plane(OdGePlane& plane) const
{
  assertReadEnabled();
  const OdDbMlineImpl* pImpl = OdDbMlineImpl::getImpl(this);
  plane.set(pImpl->m_basePoint, pImpl->m_normal);
}

void OdDbMline::subClose()
{
  OdDbEntity::subClose();
  OdDbDatabase* pDb = database();
  if (!isModified() || isErased() || isCloneInProgress() || isUndoing() || isLoading(pDb)) return;
  OdDbMlineImpl* pImpl = OdDbMlineImpl::getImpl(this);
  try
  {
    pImpl->recompute();
  }
  catch (const OdError&)
  {
    // A multiline without a style that opens keeps its stored geometry; the
    // drawing and the audit deal with it.
  }
}

// ---------------------------------------------------------------------------
// DWG

OdResult OdDbMline::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  OdDbEntity::readDwgFields(pFiler);
  OdDbMlineImpl* pImpl = OdDbMlineImpl::getImpl(this);
  pImpl->m_scale = finiteOr(pFiler->readDouble(), 1.0);
  pImpl->m_justification = pFiler->readUInt8();
  pImpl->m_basePoint = finitePoint(pFiler->readPoint3d());
  OdGeVector3d normal = pFiler->readVector3d();
  if (!std::isfinite(normal.x) || !std::isfinite(normal.y) || !std::isfinite(normal.z))
    normal = OdGeVector3d::kZAxis;
  else if (normal.x == 0.0 && normal.y == 0.0)
    normal.z = normal.z < 0.0 ? -1.0 : 1.0;
  pImpl->m_normal = normal;
  pImpl->m_flags = OdUInt16(pFiler->readInt16());
  pImpl->m_elementCount = pFiler->readUInt8();
  const OdInt32 vertexCount = pFiler->readInt32();
  pImpl->m_vertices.clear();
  // A negative count is a read error, like a record cut short. Nothing is
  // sized from the counts: every vertex, record and value is appended as it
  // is read, so a count larger than the data ends in the stream's own read
  // error.
  if (vertexCount < 0) throw OdError(eObjectImproperlyRead);
  for (OdInt32 i = 0; i < vertexCount; ++i)
  {
    OdMLVertex vertex;
    vertex.m_position = finitePoint(pFiler->readPoint3d());
    vertex.m_direction = finiteVector(pFiler->readVector3d());
    vertex.m_miter = finiteVector(pFiler->readVector3d());
    for (unsigned j = 0; j < pImpl->m_elementCount; ++j)
    {
      OdMLSegment segment;
      const OdInt16 segCount = pFiler->readInt16();
      if (segCount < 0) throw OdError(eObjectImproperlyRead);
      for (OdInt16 k = 0; k < segCount; ++k) segment.m_SegParams.append(finiteOr(pFiler->readDouble(), 0.0));
      const OdInt16 fillCount = pFiler->readInt16();
      if (fillCount < 0) throw OdError(eObjectImproperlyRead);
      for (OdInt16 k = 0; k < fillCount; ++k) segment.m_AreaFillParams.append(finiteOr(pFiler->readDouble(), 0.0));
      vertex.m_segments.append(segment);
    }
    pImpl->m_vertices.push_back(vertex);
  }
  pImpl->m_styleId = pFiler->readHardPointerId();
  if (pImpl->m_styleId.isNull())
  {
    OdDbDatabase* pDb = database();
    if (pFiler->filerType() == OdDbFiler::kFileFiler && pFiler->auditInfo())
    {
      OdAuditInfo* pAudit = pFiler->auditInfo();
      pAudit->printError(OdString(kMlineMarker) + oddbIdToString(objectId()),
                         message(pDb, eMsgMLineStyleId, oddbIdToString(OdDbObjectId()).c_str()),
                         message(pDb, eMsgInvalid), OdString(L"Standard"));
      pAudit->errorsFound(1);
      pAudit->errorsFixed(1);
    }
    try
    {
      pImpl->setDefaultStyle();
    }
    catch (const OdError&)
    {
      // A drawing without multiline styles leaves the style null.
    }
  }
  pImpl->invalidateJustificationOffset();
  return eOk;
}

void OdDbMline::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbEntity::writeDwgFields(pFiler);
  const OdDbMlineImpl* pImpl = OdDbMlineImpl::getImpl(this);
  pFiler->writeDouble(pImpl->m_scale);
  pFiler->writeUInt8(pImpl->m_justification);
  pFiler->writePoint3d(pImpl->m_basePoint);
  const OdGeVector3d& normal = pImpl->m_normal;
  if (normal.x == 0.0 && normal.y == 0.0)
    pFiler->writeVector3d(OdGeVector3d(0.0, 0.0, normal.z < 0.0 ? -1.0 : 1.0));
  else
    pFiler->writeVector3d(normal);
  pFiler->writeInt16(OdInt16(pImpl->filedFlags()));
  pFiler->writeUInt8(pImpl->m_elementCount);
  pFiler->writeInt32(OdInt32(pImpl->m_vertices.size()));
  for (const OdMLVertex& vertex : pImpl->m_vertices)
  {
    pFiler->writePoint3d(vertex.m_position);
    pFiler->writeVector3d(vertex.m_direction);
    pFiler->writeVector3d(vertex.m_miter);
    for (unsigned j = 0; j < pImpl->m_elementCount; ++j)
    {
      const OdMLSegment& segment = filedSegment(vertex, j);
      const unsigned segCount = std::min(segment.m_SegParams.size(), 32767u);
      pFiler->writeInt16(OdInt16(segCount));
      for (unsigned k = 0; k < segCount; ++k) pFiler->writeDouble(segment.m_SegParams[k]);
      const unsigned fillCount = std::min(segment.m_AreaFillParams.size(), 32767u);
      pFiler->writeInt16(OdInt16(fillCount));
      for (unsigned k = 0; k < fillCount; ++k) pFiler->writeDouble(segment.m_AreaFillParams[k]);
    }
  }
  pFiler->writeHardPointerId(pImpl->m_styleId);
}

// ---------------------------------------------------------------------------
// DXF

OdResult OdDbMline::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbEntity::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(kMlineMarker))) return eOk;
  OdDbMlineImpl* pImpl = OdDbMlineImpl::getImpl(this);
  OdDbAuditInfo* pAudit = dynamic_cast<OdDbAuditInfo*>(pFiler->auditInfo());
  pImpl->m_vertices.clear();
  OdMLVertex* pVertex = nullptr;
  OdMLSegment* pSegment = nullptr;
  // A damaged record is read to its end and then refused.
  bool damaged = false;
  // Reads the next count groups as doubles into the array; false when the
  // count is negative or runs past the record's groups.
  auto readValues = [&](OdGeDoubleArray& values) {
    const OdInt16 count = pFiler->readInt16();
    if (count < 0) return false;
    for (OdInt16 k = 0; k < count; ++k)
    {
      if (pFiler->atEndOfSubclass()) return false;
      pFiler->nextGroupCode();
      values.append(finiteOr(pFiler->readDouble(), 0.0));
    }
    return true;
  };
  while (!pFiler->atEndOfSubclass())
  {
    const int code = pFiler->nextGroupCode();
    switch (code)
    {
      case 10:
      {
        OdGePoint3d point;
        pFiler->readPoint3d(point);
        pImpl->m_basePoint = finitePoint(point);
        break;
      }
      case 11:
      {
        pImpl->m_vertices.emplace_back();
        pVertex = &pImpl->m_vertices.back();
        pSegment = nullptr;
        pVertex->m_direction = pVertex->m_miter = OdGeVector3d(0.0, 0.0, 0.0);
        OdGePoint3d point;
        pFiler->readPoint3d(point);
        pVertex->m_position = finitePoint(point);
        pVertex->m_segments.reserve(pImpl->m_elementCount);
        break;
      }
      case 12:
      case 13:
      {
        OdGeVector3d vector;
        pFiler->readVector3d(vector);
        if (pVertex) (code == 12 ? pVertex->m_direction : pVertex->m_miter) = finiteVector(vector);
        break;
      }
      case 40:
        pImpl->m_scale = finiteOr(pFiler->readDouble(), 1.0);
        break;
      case 70:
        pImpl->m_justification = OdUInt8(pFiler->readInt16());
        break;
      case 71:
        pImpl->m_flags = OdUInt16(pFiler->readInt16());
        break;
      case 72:
        // Only a hint for the reader; the vertices are counted as read.
        if (pFiler->readInt16() < 0) damaged = true;
        break;
      case 73:
      {
        const OdInt16 count = pFiler->readInt16();
        if (count < 0 || count > 255)
          damaged = true;
        else
          pImpl->m_elementCount = OdUInt8(count);
        break;
      }
      case 74:
        if (!pVertex)
        {
          pFiler->readInt16();
          break;
        }
        // No vertex may hold more records than the element count.
        if (pVertex->m_segments.size() >= pImpl->m_elementCount) damaged = true;
        pVertex->m_segments.append(OdMLSegment());
        pSegment = &pVertex->m_segments.last();
        if (!readValues(pSegment->m_SegParams)) damaged = true;
        break;
      case 75:
        if (!pSegment)
        {
          pFiler->readInt16();
          break;
        }
        if (!readValues(pSegment->m_AreaFillParams)) damaged = true;
        break;
      case 210:
      {
        OdGeVector3d normal;
        pFiler->readVector3d(normal);
        if (!std::isfinite(normal.x) || !std::isfinite(normal.y) || !std::isfinite(normal.z))
          normal = OdGeVector3d::kZAxis;
        oddbValidateNormal(pImpl->m_normal, normal, pAudit, objectId());
        break;
      }
      case 340:
        pImpl->m_styleId = pFiler->readObjectId();
        break;
      default:
        entity_fields::readCommonDxfGroup(this, pFiler, code);
        break;
    }
  }
  for (const OdMLVertex& vertex : pImpl->m_vertices)
    if (vertex.m_segments.size() != pImpl->m_elementCount) damaged = true;
  if (damaged)
  {
    pImpl->m_vertices.clear();
    return oddbRefuseCurveRecord(this);
  }
  if (pImpl->m_styleId.isNull())
  {
    DxfLoadResolverPtr pResolver(new MlStyleDxfLoadResolver(objectId()), kOdRxObjAttach);
    oddbQueueDxfLoadResolver(pResolver.get(), pFiler);
    if (pAudit)
    {
      OdDbDatabase* pDb = database();
      // Without a DXF loader the resolver has run already: the id read was null.
      pAudit->printError(this, message(pDb, eMsgMLineStyleId, oddbIdToString(OdDbObjectId()).c_str()),
                         message(pDb, eMsgInvalid), OdString(L"Standard"));
      pAudit->errorsFound(1);
      pAudit->errorsFixed(1);
    }
  }
  pImpl->invalidateJustificationOffset();
  return eOk;
}

void OdDbMline::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  if (pFiler->dwgVersion() <= 16) return;
  OdDbEntity::writeDxfFields(pFiler);
  const OdDbMlineImpl* pImpl = OdDbMlineImpl::getImpl(this);
  pFiler->writeSubclassMarker(OdString(kMlineMarker));
  OdDbMlineStylePtr pStyle = pImpl->openStyle();
  if (pStyle.isNull()) throw OdError(eMLineStyleIsInvalid);
  pFiler->writeString(2, pStyle->name());
  pFiler->writeObjectId(340, pImpl->m_styleId);
  pFiler->writeDouble(40, pImpl->m_scale);
  pFiler->writeInt16(70, OdInt16(pImpl->m_justification));
  pFiler->writeInt16(71, OdInt16(pImpl->filedFlags()));
  pFiler->writeInt16(72, OdInt16(std::min<std::size_t>(pImpl->m_vertices.size(), 32767)));
  pFiler->writeInt16(73, OdInt16(pImpl->m_elementCount));
  pFiler->writePoint3d(10, pImpl->m_basePoint);
  const OdGeVector3d& normal = pImpl->m_normal;
  if (normal.x != 0.0 || normal.y != 0.0 || normal.z != 0.0) pFiler->writeVector3d(210, normal);
  for (const OdMLVertex& vertex : pImpl->m_vertices)
  {
    pFiler->writePoint3d(11, vertex.m_position);
    pFiler->writeVector3d(12, vertex.m_direction);
    pFiler->writeVector3d(13, vertex.m_miter);
    for (unsigned j = 0; j < pImpl->m_elementCount; ++j)
    {
      const OdMLSegment& segment = filedSegment(vertex, j);
      const unsigned segCount = std::min(segment.m_SegParams.size(), 32767u);
      pFiler->writeInt16(74, OdInt16(segCount));
      for (unsigned k = 0; k < segCount; ++k) pFiler->writeDouble(41, segment.m_SegParams[k]);
      const unsigned fillCount = std::min(segment.m_AreaFillParams.size(), 32767u);
      pFiler->writeInt16(75, OdInt16(fillCount));
      for (unsigned k = 0; k < fillCount; ++k) pFiler->writeDouble(42, segment.m_AreaFillParams[k]);
    }
  }
}

void MlStyleDxfLoadResolver::resolve()
{
  if (m_mlineId.isNull() || m_mlineId.isErased()) return;
  OdDbObjectPtr pObject = m_mlineId.openObjectOrThrow(kOpenForWrite);
  OdDbMline* pMline = dynamic_cast<OdDbMline*>(pObject.get());
  if (!pMline) throw OdError_NotThatKindOfClass(pObject->getRxClass(), OdDbMline::classDesc());
  OdDbDatabase* pDb = m_mlineId.database();
  const OdDbObjectId styleId = pDb->standardMlineStyleId();
  if (styleId.isNull())
  {
    // No "Standard" among the styles: the multiline keeps a null style
    // rather than failing the whole load.
    pMline->assertWriteEnabled();
    OdDbMlineImpl::getImpl(pMline)->m_styleId = styleId;
    return;
  }
  pMline->setStyle(styleId);
}

// ---------------------------------------------------------------------------
// Audit, defaults and old versions

void OdDbMlineImpl::audit(OdAuditInfo* pAuditInfo)
{
  OdDbEntityImpl::audit(pAuditInfo);
  OdDbObjectPtr pObject = m_id.openObject(kOpenForRead, true);
  OdDbDatabase* pDb = m_pDatabase;
  const bool fix = pAuditInfo->fixErrors();
  int found = 0;
  if (m_justification > 2)
  {
    ++found;
    pAuditInfo->printError(pObject.get(), message(pDb, eMsgJustification, int(m_justification)),
                           message(pDb, eMsgNotIntRange, 0, 2), message(pDb, eMsgSetToInt, 0));
    if (fix) m_justification = 0;
  }
  OdDbMlineStylePtr pStyle = openStyle();
  if (pStyle.isNull())
  {
    ++found;
    OdDbObjectPtr pOther = m_styleId.isNull() ? OdDbObjectPtr() : m_styleId.openObject(kOpenForRead);
    const OdString value = pOther.isNull() ? message(pDb, eMsgMLineStyleId, oddbIdToString(m_styleId).c_str())
                                           : oddbObjectToString(pOther.get());
    pAuditInfo->printError(pObject.get(), value, message(pDb, eMsgInvalid), OdString(L"Standard"));
    if (fix)
    {
      try
      {
        setDefaultStyle();
      }
      catch (const OdError&)
      {
        m_styleId = OdDbObjectId();
      }
      pStyle = openStyle();
    }
  }
  if (!pStyle.isNull() && pStyle->numElements() != int(m_elementCount))
  {
    ++found;
    pAuditInfo->printError(pObject.get(),
                           message(pDb, eMsgTheNumberOfElementsInMLineStyle, int(m_elementCount)),
                           message(pDb, eMsgInvalid), message(pDb, eMsgSetToInt, pStyle->numElements()));
    if (fix)
    {
      setElementCountFromStyle(pStyle);
      try
      {
        recompute();
      }
      catch (const OdError&)
      {
      }
    }
  }
  if (found)
  {
    pAuditInfo->errorsFound(found);
    if (fix) pAuditInfo->errorsFixed(found);
  }
}

OdResult OdDbMlineImpl::downgradeForSave(OdDbObject* pObject, int saveType, int version)
{
  const OdResult res = OdDbEntityImpl::downgradeForSave(pObject, saveType, version);
  if (res != eOk || version > 16) return res;
  oddbConvertByExplode(OdDbEntityPtr(pObject), version, true);
  return eOk;
}

void OdDbMline::applyDatabaseDefaultsImpl(OdDbDatabase* pDb, bool doSubents)
{
  OdDbEntity::applyDatabaseDefaultsImpl(pDb, doSubents);
  if (!pDb) pDb = database();
  if (!pDb) return;
  OdDbMlineImpl* pImpl = OdDbMlineImpl::getImpl(this);
  if (pImpl->m_styleId.isNull())
  {
    pImpl->m_styleId = pDb->getCMLSTYLE();
    OdDbMlineStylePtr pStyle = pImpl->openStyle();
    if (!pStyle.isNull()) pImpl->setElementCountFromStyle(pStyle);
  }
  if (pImpl->m_justification == OdDbMline::kZero) pImpl->m_justification = OdUInt8(pDb->getCMLJUST());
  if (pImpl->m_scale == 1.0) pImpl->m_scale = pDb->getCMLSCALE();
  pImpl->invalidateJustificationOffset();
}
