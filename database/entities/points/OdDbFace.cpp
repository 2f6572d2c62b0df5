// The 3D face entity: its corners and edge flags, filing, drawing and geometry.
#include "OdDbFaceImpl.h"

#include <cmath>

#include "DbBuiltInClassMembers.h"
#include "DbEntityFieldSupport.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePlane.h"
#include "Gi/OdGiEdgeData.h"
#include "Gi/OdGiSubEntityTraits.h"
#include "Gi/OdGiWorldDraw.h"
#include "Gi/OdGiWorldGeometry.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "DbDwgCompactValues.h"
#include "OdError.h"
#include "OdObjectWithImpl.h"

using namespace entity_fields;

ODDB_BUILTIN_DEFINE_MEMBERS(OdDbFace, OdDbEntity, 28)

namespace
{
const wchar_t kFaceMarker[] = L"AcDbFace";
const int kFirstCompactVersion = 22;

void checkIndex(OdUInt16 index)
{
  if (index > 3) throw OdError_InvalidIndex();
}

bool isBag(const OdDbFiler* pFiler)
{
  return pFiler->filerType() == OdDbFiler::kBagFiler;
}

// The bit-stream forms of a file filer of version 22 or later, else null:
// only those use the compact corner form.
const OdDbDwgCompactValues* compactStream(OdDbDwgFiler* pFiler)
{
  if (pFiler->dwgVersion() < kFirstCompactVersion || pFiler->filerType() != OdDbFiler::kFileFiler) return nullptr;
  return oddbDwgCompactValuesFor(pFiler);
}

double* coordinate(OdGePoint3d& point, int axis)
{
  return axis == 0 ? &point.x : axis == 1 ? &point.y : &point.z;
}
}  // namespace

// ---------------------------------------------------------------------------
// Implementation

OdResult OdDbFaceImpl::getPlane(OdGePlane& plane, int& planarity) const
{
  const OdGePoint3d* c = m_corners;
  const OdGePoint3d origin((c[0].x + c[1].x + c[2].x + c[3].x) / 4, (c[0].y + c[1].y + c[2].y + c[3].y) / 4,
                           (c[0].z + c[1].z + c[2].z + c[3].z) / 4);
  int i = 0;
  OdGeVector3d a = c[1] - c[0];
  if (a.isZeroLength())
  {
    i = 1;
    a = c[2] - c[1];
  }
  int j = i + 1;
  OdGeVector3d b;
  for (; j <= 2; ++j)
  {
    b = c[j + 1] - c[j];
    if (!b.isZeroLength()) break;
  }
  if (j > 2 || a.isZeroLength())
  {
    planarity = 2;
    return eOk;
  }
  OdGeVector3d n = a.crossProduct(b);
  if (n.isZeroLength())
  {
    // Parallel edges span no plane.
    planarity = 2;
    return eOk;
  }
  n.normalize();
  OdGeVector3d u, v;
  if (n.isParallelTo(OdGeVector3d::kZAxis))
  {
    u = OdGeVector3d::kXAxis;
    v = OdGeVector3d::kYAxis;
  }
  else
  {
    u = n.perpVector();
    v = n.crossProduct(u);
  }
  plane.set(origin, u, v);
  planarity = 1;
  if (j == 1 && std::fabs(plane.signedDistanceTo(c[3])) > OdGeContext::defaultTol.equalPoint()) planarity = 0;
  return eOk;
}

OdResult OdDbFaceImpl::transformBy(const OdGeMatrix3d& xform)
{
  for (OdGePoint3d& corner : m_corners) corner.transformBy(xform);
  return eOk;
}

OdResult OdDbFaceImpl::checkSubentMarker(int subentType, OdGsMarker marker)
{
  if (marker < 1 || marker > 4 || (subentType != 2 && subentType != 3)) return eInvalidInput;
  return eOk;
}

// ---------------------------------------------------------------------------
// The public part

OdRxObjectPtr OdDbFace::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbFace, OdDbFaceImpl>, kOdRxObjAttach);
}

OdDbFace::OdDbFace() : OdDbEntity(new OdDbFaceImpl) {}
OdDbFace::OdDbFace(OdDbEntityImpl* pImpl) : OdDbEntity(pImpl) {}
OdDbFace::~OdDbFace() = default;

void OdDbFace::getVertexAt(OdUInt16 index, OdGePoint3d& point) const
{
  assertOpenForRead();
  checkIndex(index);
  point = OdDbFaceImpl::getImpl(this)->m_corners[index];
}

void OdDbFace::setVertexAt(OdUInt16 index, const OdGePoint3d& point)
{
  checkIndex(index);
  assertWriteEnabled();
  OdDbFaceImpl::getImpl(this)->m_corners[index] = point;
}

bool OdDbFace::isEdgeVisibleAt(OdUInt16 index) const
{
  assertOpenForRead();
  checkIndex(index);
  return (OdDbFaceImpl::getImpl(this)->m_invisibleEdges & (1u << index)) == 0;
}

void OdDbFace::makeEdgeVisibleAt(OdUInt16 index)
{
  checkIndex(index);
  assertWriteEnabled();
  OdDbFaceImpl::getImpl(this)->m_invisibleEdges &= OdUInt8(~(1u << index));
}

void OdDbFace::makeEdgeInvisibleAt(OdUInt16 index)
{
  checkIndex(index);
  assertWriteEnabled();
  OdDbFaceImpl::getImpl(this)->m_invisibleEdges |= OdUInt8(1u << index);
}

bool OdDbFace::worldDrawImpl(OdGiWorldDraw* pWd) const
{
  const OdDbFaceImpl* pImpl = OdDbFaceImpl::getImpl(this);
  const OdGePoint3d* c = pImpl->m_corners;
  if (pWd->regenType() == kOdGiForExtents)
  {
    OdGePoint3d box[2] = {c[0], c[0]};
    for (int i = 1; i < 4; ++i)
    {
      box[0].set(std::min(box[0].x, c[i].x), std::min(box[0].y, c[i].y), std::min(box[0].z, c[i].z));
      box[1].set(std::max(box[1].x, c[i].x), std::max(box[1].y, c[i].y), std::max(box[1].z, c[i].z));
    }
    pWd->geometry().setExtents(box);
    return true;
  }
  bool honourInvisible = true;
  if (OdDbDatabase* pDb = drawingDatabase(this, pWd))
  {
    pWd->subEntityTraits().setLineType(pDb->getLinetypeContinuousId());
    honourInvisible = !pDb->getSPLFRAME();
  }
  static const OdGsMarker kMarkers[4] = {1, 2, 3, 4};
  // The mesh numbers its row edges first, then its column edges: with the
  // vertex order below those are face edges 0, 2, 3 and 1.
  const OdUInt8 flags = pImpl->m_invisibleEdges;
  const OdUInt8 visibility[4] = {OdUInt8((flags & 1) ? 0 : 1), OdUInt8((flags & 4) ? 0 : 1),
                                 OdUInt8((flags & 8) ? 0 : 1), OdUInt8((flags & 2) ? 0 : 1)};
  OdGiEdgeData edges;
  edges.setSelectionMarkers(kMarkers);
  if (honourInvisible) edges.setVisibility(visibility);
  const OdGePoint3d vertices[4] = {c[0], c[1], c[3], c[2]};
  pWd->geometry().mesh(2, 2, vertices, &edges, nullptr, nullptr);
  return true;
}

void OdDbFace::viewportDrawImpl(OdGiViewportDraw*) const {}

OdResult OdDbFace::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbEntity::readDwgFields(pFiler);
  if (res != eOk) return res;
  OdDbFaceImpl* pImpl = OdDbFaceImpl::getImpl(this);
  OdGePoint3d* c = pImpl->m_corners;
  if (const OdDbDwgCompactValues* pStream = compactStream(pFiler))
  {
    const bool noFlags = pFiler->readBool();
    const bool zeroZ = pFiler->readBool();
    const OdGePoint2d xy = pFiler->readPoint2d();
    OdGePoint3d read[4];
    read[0].set(xy.x, xy.y, zeroZ ? 0.0 : pStream->readRawDouble(pFiler));
    for (int i = 1; i < 4; ++i) read[i] = pStream->readPoint3dWithDefault(pFiler, read[i - 1]);
    for (int i = 0; i < 4; ++i) c[i] = finitePoint(read[i]);
    if (!noFlags) pImpl->m_invisibleEdges = OdUInt8(pFiler->readInt16() & 0xFF);
  }
  else
  {
    for (int i = 0; i < 4; ++i) c[i] = finitePoint(pFiler->readPoint3d());
    pImpl->m_invisibleEdges = OdUInt8(pFiler->readInt16() & 0xFF);
  }
  return eOk;
}

void OdDbFace::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertOpenForRead();
  OdDbEntity::writeDwgFields(pFiler);
  const OdDbFaceImpl* pImpl = OdDbFaceImpl::getImpl(this);
  const OdGePoint3d* c = pImpl->m_corners;
  if (const OdDbDwgCompactValues* pStream = compactStream(pFiler))
  {
    const bool noFlags = pImpl->m_invisibleEdges == 0;
    const bool zeroZ = c[0].z == 0.0;
    pFiler->writeBool(noFlags);
    pFiler->writeBool(zeroZ);
    pFiler->writePoint2d(OdGePoint2d(c[0].x, c[0].y));
    if (!zeroZ) pStream->writeRawDouble(pFiler, c[0].z);
    for (int i = 1; i < 4; ++i) pStream->writePoint3dWithDefault(pFiler, c[i], c[i - 1]);
    if (!noFlags) pFiler->writeInt16(OdInt16(pImpl->m_invisibleEdges));
  }
  else
  {
    for (int i = 0; i < 4; ++i) pFiler->writePoint3d(c[i]);
    pFiler->writeInt16(OdInt16(pImpl->m_invisibleEdges));
  }
}

OdResult OdDbFace::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbEntity::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(kFaceMarker))) return eOk;
  OdDbFaceImpl* pImpl = OdDbFaceImpl::getImpl(this);
  while (!pFiler->atEndOfSubclass())
  {
    const int code = pFiler->nextGroupCode();
    if (code >= 10 && code <= 13)
    {
      OdGePoint3d corner;
      pFiler->readPoint3d(corner);
      pImpl->m_corners[code - 10] = finitePoint(corner);
    }
    else if (code == 70)
      pImpl->m_invisibleEdges = OdUInt8(pFiler->readInt16() & 0xFF);
    else
      entity_fields::readCommonDxfGroup(this, pFiler, code);
  }
  return eOk;
}

void OdDbFace::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertOpenForRead();
  OdDbEntity::writeDxfFields(pFiler);
  const OdDbFaceImpl* pImpl = OdDbFaceImpl::getImpl(this);
  pFiler->writeSubclassMarker(OdString(kFaceMarker));
  for (int i = 0; i < 4; ++i) pFiler->writePoint3d(10 + i, pImpl->m_corners[i]);
  if (isBag(pFiler) || pFiler->includesDefaultValues())
    pFiler->writeInt16(70, OdInt16(pImpl->m_invisibleEdges));
  else
    pFiler->writeInt16IfNotDefault(70, OdInt16(pImpl->m_invisibleEdges), 0);
}

OdResult OdDbFace::readDxfFieldsR12(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  OdDbFaceImpl* pImpl = OdDbFaceImpl::getImpl(this);
  const bool bag = isBag(pFiler);
  while (!pFiler->atEndOfObject() && !pFiler->atExtendedData())
  {
    const int code = pFiler->nextGroupCode();
    if (code >= 10 && code <= 33 && code % 10 <= 3)
    {
      OdGePoint3d& corner = pImpl->m_corners[code % 10];
      if (bag && code < 20)
      {
        OdGePoint3d whole;
        pFiler->readPoint3d(whole);
        corner = finitePoint(whole);
      }
      else
        *coordinate(corner, code / 10 - 1) = finiteOrZero(pFiler->readDouble());
    }
    else if (code == 70)
      pImpl->m_invisibleEdges = OdUInt8(pFiler->readInt16() & 0xFF);
    else
      entity_fields::readCommonDxfGroup(this, pFiler, code);
  }
  return eOk;
}

void OdDbFace::writeDxfFieldsR12(OdDbDxfFiler* pFiler) const
{
  OdDbEntity::writeDxfFieldsR12(pFiler);
  const OdDbFaceImpl* pImpl = OdDbFaceImpl::getImpl(this);
  if (pFiler->dwgVersion() < 12)
  {
    for (int i = 0; i < 4; ++i)
      pFiler->writePoint2d(10 + i, OdGePoint2d(pImpl->m_corners[i].x, pImpl->m_corners[i].y));
    return;
  }
  for (int i = 0; i < 4; ++i) pFiler->writePoint3d(10 + i, pImpl->m_corners[i]);
  if (pFiler->includesDefaultValues())
    pFiler->writeInt16(70, OdInt16(pImpl->m_invisibleEdges));
  else
    pFiler->writeInt16IfNotDefault(70, OdInt16(pImpl->m_invisibleEdges), 0);
}
