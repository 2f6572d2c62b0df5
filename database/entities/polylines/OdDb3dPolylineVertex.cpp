// The 3d polyline, polygon mesh and polyface mesh vertices: position, flag byte, vertex type and their filing.
#include "OdDb3dPolylineVertexImpl.h"

#include <cmath>

#include "DbBuiltInClassMembers.h"
#include "DbEntityFieldSupport.h"
#include "OdDb3dPolylineVertex.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbPolyFaceMeshVertex.h"
#include "OdDbPolygonMeshVertex.h"
#include "OdError.h"
#include "OdObjectWithImpl.h"
#include "OdPolylineBaseImpl.h"

using entity_fields::finiteOrZero;
using entity_fields::finitePoint;

ODDB_BUILTIN_DEFINE_MEMBERS(OdDb3dPolylineVertex, OdDbVertex, 11)
ODDB_BUILTIN_DEFINE_MEMBERS(OdDbPolygonMeshVertex, OdDbVertex, 12)
ODDB_BUILTIN_DEFINE_MEMBERS(OdDbPolyFaceMeshVertex, OdDbVertex, 13)

namespace
{
bool isBag(const OdDbFiler* pFiler)
{
  return pFiler->filerType() == OdDbFiler::kBagFiler;
}
}  // namespace

// ---------------------------------------------------------------------------
// The shared data

OdResult OdDb3dPolylineVertexImpl::readDxfVertexData(OdDbDxfFiler* pFiler)
{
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
      case 70:
        setVertexFlags(OdUInt8(pFiler->readInt16() & 0xFF));
        break;
      default:
        break;
    }
  }
  return eOk;
}

void OdDb3dPolylineVertexImpl::writeDxfVertexData(OdDbDxfFiler* pFiler) const
{
  const bool bag = isBag(pFiler);
  pFiler->writePoint3d(10, m_position);
  if (bag)
  {
    pFiler->writeDouble(40, 0.0);
    pFiler->writeDouble(41, 0.0);
    pFiler->writeDouble(42, 0.0);
  }
  pFiler->writeInt16IfNotDefault(70, OdInt16(vertexFlags()), 0);
  if (bag)
  {
    pFiler->writeDouble(50, 0.0);
    for (int code = 71; code <= 74; ++code) pFiler->writeInt16(code, 0);
  }
}

void OdDb3dPolylineVertexImpl::readDwgData(OdDbDwgFiler* pFiler)
{
  setVertexFlags(pFiler->readUInt8());
  m_position = finitePoint(pFiler->readPoint3d());
}

void OdDb3dPolylineVertexImpl::writeDwgData(OdDbDwgFiler* pFiler) const
{
  pFiler->writeUInt8(vertexFlags());
  pFiler->writePoint3d(m_position);
}

void OdDb3dPolylineVertexImpl::readDxfR12(OdDbDxfFiler* pFiler)
{
  const bool bag = isBag(pFiler);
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
          m_position = finitePoint(position);
        }
        else
          m_position.x = finiteOrZero(pFiler->readDouble());
        break;
      case 20:
        m_position.y = finiteOrZero(pFiler->readDouble());
        break;
      case 30:
        m_position.z = finiteOrZero(pFiler->readDouble());
        zRead = true;
        break;
      case 38:
        elevation = finiteOrZero(pFiler->readDouble());
        break;
      case 67:
        pFiler->readInt16();
        break;
      case 70:
        setVertexFlags(OdUInt8(pFiler->readInt16() & 0xFF));
        break;
      default:
        readCommonDxfGroup(pFiler, code);
        break;
    }
  }
  if (!zRead && std::fabs(elevation) > 1e-10) m_position.z = elevation;
}

void OdDb3dPolylineVertexImpl::writeDxfR12(OdDbDxfFiler* pFiler, bool b2dBelow12) const
{
  if (b2dBelow12 && pFiler->dwgVersion() < 12)
    pFiler->writePoint2d(10, OdGePoint2d(m_position.x, m_position.y));
  else
    pFiler->writePoint3d(10, m_position);
  pFiler->writeInt16IfNotDefault(70, OdInt16(vertexFlags()), 0);
}

int OdDb3dPolylineVertexImpl::vertexType() const
{
  if (m_vertexFlags & kControlPoint) return 1;
  if (m_vertexFlags & kSplineFit) return 2;
  return 0;
}

void OdDb3dPolylineVertexImpl::setVertexType(int type)
{
  if (type < 0 || type > 2) throw OdError(eInvalidInput);
  OdUInt8 flags = OdUInt8(m_vertexFlags & ~(kControlPoint | kSplineFit));
  if (type == 1) flags |= kControlPoint;
  if (type == 2) flags |= kSplineFit;
  m_vertexFlags = flags;
}

namespace
{
template <class T>
OdDb3dPolylineVertexImpl* dataOf(const T* pVertex)
{
  return OdDb3dPolylineVertexImpl::getImpl(pVertex);
}
}  // namespace

// ---------------------------------------------------------------------------
// 3d polyline vertex

OdRxObjectPtr OdDb3dPolylineVertex::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDb3dPolylineVertex, OdDb3dPolylineVertexImpl>, kOdRxObjAttach);
}

OdDb3dPolylineVertex::OdDb3dPolylineVertex() : OdDbVertex(new OdDb3dPolylineVertexImpl) {}
OdDb3dPolylineVertex::OdDb3dPolylineVertex(OdDbEntityImpl* pImpl) : OdDbVertex(pImpl) {}
OdDb3dPolylineVertex::~OdDb3dPolylineVertex() = default;

OdGePoint3d OdDb3dPolylineVertex::position() const
{
  assertReadEnabled();
  return dataOf(this)->m_position;
}

void OdDb3dPolylineVertex::setPosition(const OdGePoint3d& position)
{
  assertWriteEnabled();
  dataOf(this)->m_position = position;
}

OdDb::Vertex3dType OdDb3dPolylineVertex::vertexType() const
{
  assertReadEnabled();
  return OdDb::Vertex3dType(dataOf(this)->vertexType());
}

void OdDb3dPolylineVertex::setVertexType(OdDb::Vertex3dType type)
{
  assertWriteEnabled();
  dataOf(this)->setVertexType(int(type));
}

OdResult OdDb3dPolylineVertex::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult result = OdDbEntity::readDwgFields(pFiler);
  if (result != eOk) return result;
  dataOf(this)->readDwgData(pFiler);
  return eOk;
}

void OdDb3dPolylineVertex::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbEntity::writeDwgFields(pFiler);
  dataOf(this)->writeDwgData(pFiler);
}

OdResult OdDb3dPolylineVertex::readDxfFieldsR12(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  dataOf(this)->readDxfR12(pFiler);
  return eOk;
}

void OdDb3dPolylineVertex::writeDxfFieldsR12(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbEntity::writeDxfFieldsR12(pFiler);
  dataOf(this)->writeDxfR12(pFiler, false);
}

// ---------------------------------------------------------------------------
// Polygon mesh vertex

OdRxObjectPtr OdDbPolygonMeshVertex::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbPolygonMeshVertex, OdDbPolygonMeshVertexImpl>, kOdRxObjAttach);
}

OdDbPolygonMeshVertex::OdDbPolygonMeshVertex() : OdDbVertex(new OdDbPolygonMeshVertexImpl) {}
OdDbPolygonMeshVertex::OdDbPolygonMeshVertex(OdDbEntityImpl* pImpl) : OdDbVertex(pImpl) {}
OdDbPolygonMeshVertex::~OdDbPolygonMeshVertex() = default;

OdGePoint3d OdDbPolygonMeshVertex::position() const
{
  assertReadEnabled();
  return dataOf(this)->m_position;
}

void OdDbPolygonMeshVertex::setPosition(const OdGePoint3d& position)
{
  assertWriteEnabled();
  dataOf(this)->m_position = position;
}

OdDb::Vertex3dType OdDbPolygonMeshVertex::vertexType() const
{
  assertReadEnabled();
  return OdDb::Vertex3dType(dataOf(this)->vertexType());
}

void OdDbPolygonMeshVertex::setVertexType(OdDb::Vertex3dType type)
{
  assertWriteEnabled();
  dataOf(this)->setVertexType(int(type));
}

OdResult OdDbPolygonMeshVertex::subErase(bool)
{
  return eObjectCantBeErased;
}

OdResult OdDbPolygonMeshVertex::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult result = OdDbEntity::readDwgFields(pFiler);
  if (result != eOk) return result;
  dataOf(this)->readDwgData(pFiler);
  return eOk;
}

void OdDbPolygonMeshVertex::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbEntity::writeDwgFields(pFiler);
  dataOf(this)->writeDwgData(pFiler);
}

OdResult OdDbPolygonMeshVertex::readDxfFieldsR12(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  dataOf(this)->readDxfR12(pFiler);
  return eOk;
}

void OdDbPolygonMeshVertex::writeDxfFieldsR12(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbEntity::writeDxfFieldsR12(pFiler);
  dataOf(this)->writeDxfR12(pFiler, true);
}

// ---------------------------------------------------------------------------
// Polyface mesh vertex

OdRxObjectPtr OdDbPolyFaceMeshVertex::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbPolyFaceMeshVertex, OdDbPolyFaceMeshVertexImpl>, kOdRxObjAttach);
}

OdDbPolyFaceMeshVertex::OdDbPolyFaceMeshVertex() : OdDbVertex(new OdDbPolyFaceMeshVertexImpl) {}
OdDbPolyFaceMeshVertex::OdDbPolyFaceMeshVertex(OdDbEntityImpl* pImpl) : OdDbVertex(pImpl) {}
OdDbPolyFaceMeshVertex::~OdDbPolyFaceMeshVertex() = default;

OdGePoint3d OdDbPolyFaceMeshVertex::position() const
{
  assertReadEnabled();
  return dataOf(this)->m_position;
}

void OdDbPolyFaceMeshVertex::setPosition(const OdGePoint3d& position)
{
  assertWriteEnabled();
  dataOf(this)->m_position = position;
}

OdResult OdDbPolyFaceMeshVertex::subErase(bool erasing)
{
  // The owning mesh keeps count of its vertices and may refuse the erase.
  OdDbObjectPtr pOwner = ownerId().openObject(kOpenForWrite, true);
  if (OdPolylineBaseImpl* pMesh = pOwner.isNull() ? nullptr : OdPolylineBaseImpl::getImpl(pOwner))
  {
    const OdResult result = pMesh->vertexEraseChanging(pOwner, this, erasing);
    if (result != eOk) return result;
  }
  return OdDbVertex::subErase(erasing);
}

OdResult OdDbPolyFaceMeshVertex::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult result = OdDbEntity::readDwgFields(pFiler);
  if (result != eOk) return result;
  dataOf(this)->readDwgData(pFiler);
  return eOk;
}

void OdDbPolyFaceMeshVertex::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbEntity::writeDwgFields(pFiler);
  dataOf(this)->writeDwgData(pFiler);
}

OdResult OdDbPolyFaceMeshVertex::readDxfFieldsR12(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  dataOf(this)->readDxfR12(pFiler);
  return eOk;
}

void OdDbPolyFaceMeshVertex::writeDxfFieldsR12(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbEntity::writeDxfFieldsR12(pFiler);
  dataOf(this)->writeDxfR12(pFiler, true);
}
