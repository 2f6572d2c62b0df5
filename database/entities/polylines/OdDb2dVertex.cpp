// The 2d polyline vertex: widths, bulge, tangent, identifier and flags, with their DWG and DXF forms.
#include "OdDb2dVertexImpl.h"

#include <cmath>

#include "DbBuiltInClassMembers.h"
#include "DbEntityFieldSupport.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdError.h"
#include "OdObjectWithImpl.h"

using entity_fields::finiteOrZero;
using entity_fields::finitePoint;

ODDB_BUILTIN_DEFINE_MEMBERS(OdDb2dVertex, OdDbVertex, 10)

namespace
{
// The newest version whose files carry no vertex identifier.
const int kLastVersionWithoutIdentifier = 27;
// The width of a vertex whose file gives none: the polyline's default applies.
const double kUnsetWidth = -1.0;

bool isBag(const OdDbFiler* pFiler)
{
  return pFiler->filerType() == OdDbFiler::kBagFiler;
}
}  // namespace

// ---------------------------------------------------------------------------
// Implementation

OdResult OdDb2dVertexImpl::readDxfVertexData(OdDbDxfFiler* pFiler)
{
  m_startWidth = kUnsetWidth;
  m_endWidth = kUnsetWidth;
  while (!pFiler->atEndOfSubclass())
  {
    switch (pFiler->nextGroupCode())
    {
      case 10:
      {
        OdGePoint3d position;
        pFiler->readPoint3d(position);
        m_position = finitePoint(position);
        break;
      }
      case 40:
        m_startWidth = finiteOrZero(pFiler->readDouble());
        break;
      case 41:
        m_endWidth = finiteOrZero(pFiler->readDouble());
        break;
      case 42:
        m_bulge = finiteOrZero(pFiler->readDouble());
        break;
      case 50:
        m_tangent = finiteOrZero(pFiler->readAngle());
        break;
      case 70:
        m_flags = OdUInt8(pFiler->readInt16() & 0xFF);
        break;
      case 91:
        m_vertexId = pFiler->readInt32();
        break;
      default:
        break;
    }
  }
  return eOk;
}

void OdDb2dVertexImpl::writeDxfVertexData(OdDbDxfFiler* pFiler) const
{
  pFiler->writePoint3d(10, m_position);
  if (isBag(pFiler))
  {
    pFiler->writeDouble(40, m_startWidth);
    pFiler->writeDouble(41, m_endWidth);
    pFiler->writeDouble(42, m_bulge);
    pFiler->writeInt16(70, OdInt16(m_flags));
    pFiler->writeAngle(50, m_tangent);
    pFiler->writeInt32(91, m_vertexId);
    return;
  }
  if (m_startWidth >= 0.0) pFiler->writeDouble(40, m_startWidth);
  if (m_endWidth >= 0.0) pFiler->writeDouble(41, m_endWidth);
  pFiler->writeDoubleIfNotDefault(42, m_bulge, 0.0);
  pFiler->writeInt16IfNotDefault(70, OdInt16(m_flags), 0);
  pFiler->writeAngleIfNotDefault(50, m_tangent, 0.0);
  if (pFiler->dwgVersion() > kLastVersionWithoutIdentifier) pFiler->writeInt32IfNotDefault(91, m_vertexId, 0);
}

void OdDb2dVertexImpl::readDwgData(OdDbDwgFiler* pFiler)
{
  m_flags = pFiler->readUInt8();
  m_position = finitePoint(pFiler->readPoint3d());
  m_startWidth = finiteOrZero(pFiler->readDouble());
  m_endWidth = finiteOrZero(pFiler->readDouble());
  m_bulge = finiteOrZero(pFiler->readDouble());
  if (pFiler->dwgVersion() > kLastVersionWithoutIdentifier) m_vertexId = pFiler->readInt32();
  m_tangent = finiteOrZero(pFiler->readDouble());
}

void OdDb2dVertexImpl::writeDwgData(OdDbDwgFiler* pFiler) const
{
  pFiler->writeUInt8(m_flags);
  pFiler->writePoint3d(m_position);
  pFiler->writeDouble(m_startWidth);
  pFiler->writeDouble(m_endWidth);
  pFiler->writeDouble(m_bulge);
  if (pFiler->dwgVersion() > kLastVersionWithoutIdentifier) pFiler->writeInt32(m_vertexId);
  pFiler->writeDouble(m_tangent);
}

OdDb::Vertex2dType OdDb2dVertexImpl::vertexType() const
{
  if (m_flags & kSplineControlPoint) return OdDb::kSplineControlVertex;
  if (m_flags & kSplineFitVertex) return OdDb::kSplineFitVertex;
  if (m_flags & kCurveFitVertex) return OdDb::kCurveFitVertex;
  return OdDb::kSimpleVertex;
}

// ---------------------------------------------------------------------------
// The public part

OdRxObjectPtr OdDb2dVertex::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDb2dVertex, OdDb2dVertexImpl>, kOdRxObjAttach);
}

OdDb2dVertex::OdDb2dVertex() : OdDbVertex(new OdDb2dVertexImpl) {}
OdDb2dVertex::OdDb2dVertex(OdDbEntityImpl* pImpl) : OdDbVertex(pImpl) {}
OdDb2dVertex::~OdDb2dVertex() = default;

OdGePoint3d OdDb2dVertex::position() const
{
  assertReadEnabled();
  return OdDb2dVertexImpl::getImpl(this)->m_position;
}

void OdDb2dVertex::setPosition(const OdGePoint3d& position)
{
  assertWriteEnabled();
  OdDb2dVertexImpl::getImpl(this)->m_position = position;
}

OdDb::Vertex2dType OdDb2dVertex::vertexType() const
{
  assertReadEnabled();
  return OdDb2dVertexImpl::getImpl(this)->vertexType();
}

void OdDb2dVertex::setVertexType(OdDb::Vertex2dType type)
{
  static const OdUInt8 kTypeBits[] = {0, OdDb2dVertexImpl::kSplineControlPoint, OdDb2dVertexImpl::kSplineFitVertex,
                                      OdDb2dVertexImpl::kCurveFitVertex};
  if (int(type) < 0 || int(type) > 3) throw OdError(eInvalidInput);
  assertWriteEnabled();
  OdDb2dVertexImpl* pImpl = OdDb2dVertexImpl::getImpl(this);
  pImpl->m_flags = OdUInt8((pImpl->m_flags & 0xE6) | kTypeBits[int(type)]);
}

double OdDb2dVertex::startWidth() const
{
  assertReadEnabled();
  return OdDb2dVertexImpl::getImpl(this)->m_startWidth;
}

void OdDb2dVertex::setStartWidth(double width)
{
  assertWriteEnabled();
  OdDb2dVertexImpl::getImpl(this)->m_startWidth = width;
}

double OdDb2dVertex::endWidth() const
{
  assertReadEnabled();
  return OdDb2dVertexImpl::getImpl(this)->m_endWidth;
}

void OdDb2dVertex::setEndWidth(double width)
{
  assertWriteEnabled();
  OdDb2dVertexImpl::getImpl(this)->m_endWidth = width;
}

double OdDb2dVertex::bulge() const
{
  assertReadEnabled();
  return OdDb2dVertexImpl::getImpl(this)->m_bulge;
}

void OdDb2dVertex::setBulge(double bulge)
{
  assertWriteEnabled();
  OdDb2dVertexImpl::getImpl(this)->m_bulge = bulge;
}

bool OdDb2dVertex::isTangentUsed() const
{
  assertReadEnabled();
  return (OdDb2dVertexImpl::getImpl(this)->m_flags & OdDb2dVertexImpl::kTangentUsed) != 0;
}

void OdDb2dVertex::useTangent()
{
  assertWriteEnabled();
  OdDb2dVertexImpl::getImpl(this)->m_flags |= OdDb2dVertexImpl::kTangentUsed;
}

void OdDb2dVertex::ignoreTangent()
{
  assertWriteEnabled();
  OdDb2dVertexImpl* pImpl = OdDb2dVertexImpl::getImpl(this);
  pImpl->m_flags = OdUInt8(pImpl->m_flags & ~OdDb2dVertexImpl::kTangentUsed);
}

double OdDb2dVertex::tangent() const
{
  assertReadEnabled();
  return OdDb2dVertexImpl::getImpl(this)->m_tangent;
}

void OdDb2dVertex::setTangent(double tangent)
{
  assertWriteEnabled();
  OdDb2dVertexImpl* pImpl = OdDb2dVertexImpl::getImpl(this);
  pImpl->m_tangent = tangent;
  pImpl->m_flags |= OdDb2dVertexImpl::kTangentUsed;
}

OdInt32 OdDb2dVertex::vertexIdentifier() const
{
  assertReadEnabled();
  return OdDb2dVertexImpl::getImpl(this)->m_vertexId;
}

void OdDb2dVertex::setVertexIdentifier(OdInt32 id)
{
  assertWriteEnabled();
  OdDb2dVertexImpl::getImpl(this)->m_vertexId = id;
}

OdResult OdDb2dVertex::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult result = OdDbEntity::readDwgFields(pFiler);
  if (result != eOk) return result;
  OdDb2dVertexImpl::getImpl(this)->readDwgData(pFiler);
  return eOk;
}

void OdDb2dVertex::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbEntity::writeDwgFields(pFiler);
  OdDb2dVertexImpl::getImpl(this)->writeDwgData(pFiler);
}

OdResult OdDb2dVertex::readDxfFieldsR12(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  OdDb2dVertexImpl* pImpl = OdDb2dVertexImpl::getImpl(this);
  const bool bag = isBag(pFiler);
  pImpl->m_startWidth = kUnsetWidth;
  pImpl->m_endWidth = kUnsetWidth;
  double elevation = 0.0;
  bool zRead = false;
  while (!pFiler->atEndOfObject() && !pFiler->atExtendedData())
  {
    const int code = pFiler->nextGroupCode();
    switch (code)
    {
      case 10:
        if (bag)
        {
          OdGePoint3d position;
          pFiler->readPoint3d(position);
          pImpl->m_position = finitePoint(position);
        }
        else
          pImpl->m_position.x = finiteOrZero(pFiler->readDouble());
        break;
      case 20:
        pImpl->m_position.y = finiteOrZero(pFiler->readDouble());
        break;
      case 30:
        pImpl->m_position.z = finiteOrZero(pFiler->readDouble());
        zRead = true;
        break;
      case 38:
        elevation = finiteOrZero(pFiler->readDouble());
        break;
      case 40:
        pImpl->m_startWidth = finiteOrZero(pFiler->readDouble());
        break;
      case 41:
        pImpl->m_endWidth = finiteOrZero(pFiler->readDouble());
        break;
      case 42:
        pImpl->m_bulge = finiteOrZero(pFiler->readDouble());
        break;
      case 50:
        pImpl->m_tangent = finiteOrZero(pFiler->readAngle());
        break;
      case 67:
        pFiler->readInt16();
        break;
      case 70:
        pImpl->m_flags = OdUInt8(pFiler->readInt16() & 0xFF);
        break;
      default:
        pImpl->readCommonDxfGroup(pFiler, code);
        break;
    }
  }
  if (!zRead && std::fabs(elevation) > 1e-10) pImpl->m_position.z = elevation;
  return eOk;
}

void OdDb2dVertex::writeDxfFieldsR12(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbEntity::writeDxfFieldsR12(pFiler);
  const OdDb2dVertexImpl* pImpl = OdDb2dVertexImpl::getImpl(this);
  if (pFiler->dwgVersion() < 12)
    pFiler->writePoint2d(10, OdGePoint2d(pImpl->m_position.x, pImpl->m_position.y));
  else
    pFiler->writePoint3d(10, pImpl->m_position);
  if (pImpl->m_startWidth >= 0.0) pFiler->writeDouble(40, pImpl->m_startWidth);
  if (pImpl->m_endWidth >= 0.0) pFiler->writeDouble(41, pImpl->m_endWidth);
  pFiler->writeDoubleIfNotDefault(42, pImpl->m_bulge, 0.0);
  pFiler->writeInt16IfNotDefault(70, OdInt16(pImpl->m_flags), 0);
  pFiler->writeAngleIfNotDefault(50, pImpl->m_tangent, 0.0);
}
