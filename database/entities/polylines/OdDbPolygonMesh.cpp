// Polygon meshes: counts and flags, appends, DWG and DXF filing, the vertex net, drawing as a mesh, explode into faces, transformation, straightening, surface fitting and sub-entities.
#include "OdDbPolygonMesh.h"

#include "DbBuiltInClassMembers.h"
#include "DbEntityFieldSupport.h"
#include "DbMeshVertexWalk.h"
#include "Gi/OdGiEdgeData.h"
#include "Gi/OdGiFaceData.h"
#include "Gi/OdGiSubEntityTraits.h"
#include "Gi/OdGiWorldDraw.h"
#include "Gi/OdGiWorldGeometry.h"
#include "OdDb3dPolylineVertexImpl.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbFace.h"
#include "OdDbFullSubentPath.h"
#include "OdDbPolygonMeshImpl.h"
#include "OdDbPolygonMeshVertex.h"
#include "OdDbSequenceEnd.h"
#include "OdError.h"
#include "OdObjectWithImpl.h"

ODDB_BUILTIN_DEFINE_MEMBERS(OdDbPolygonMesh, OdDbEntity, 30)

namespace
{
const wchar_t kPolygonMeshMarker[] = L"AcDbPolygonMesh";
const OdGeVector3d kZAxis(0.0, 0.0, 1.0);
// The largest net a surface fit makes: the sample counts come from 16-bit
// header values, their product stays far below this.
const OdInt64 kMaxFitVertices = OdInt64(1) << 24;

OdDbPolygonMeshImpl* implOf(const OdDbPolygonMesh* pMesh)
{
  return OdDbPolygonMeshImpl::getImpl(pMesh);
}

OdDbPolygonMeshVertex* meshVertex(const OdDbEntityPtr& pEntity)
{
  return oddbMeshObjectAs<OdDbPolygonMeshVertex>(pEntity.get());
}

// Clamped uniform knots on [0, 1] for count control points of a degree, or
// the uniform knots of a periodic direction.
OdArray<double> directionKnots(int degree, int count, bool periodic)
{
  OdArray<double> knots;
  if (periodic)
  {
    // count already includes the repeated rows.
    const int k = degree + count + 1;
    const double span = double(k - 2 * degree - 1);
    for (int i = -degree; i < k - degree; ++i) knots.append(double(i) / span);
    return knots;
  }
  for (int i = 0; i <= degree; ++i) knots.append(0.0);
  const int inner = count - degree - 1;
  for (int i = 1; i <= inner; ++i) knots.append(double(i) / double(inner + 1));
  for (int i = 0; i <= degree; ++i) knots.append(1.0);
  return knots;
}
}  // namespace

// Implementation ------------------------------------------------------------------------

bool OdDbPolygonMeshImpl::isAllowedVertexClass(const OdRxClass* pClass) const
{
  return pClass && OdDbPolygonMeshVertex::classDesc() && pClass->isDerivedFrom(OdDbPolygonMeshVertex::classDesc());
}

OdResult OdDbPolygonMeshImpl::meshPointsOfKind(int rows, int columns, int kind, OdPolygonMeshNet& net)
{
  OdGePoint3dArray positions;
  OdArray<OdUInt8> kinds;
  if (rows >= 2 && columns >= 2)
  {
    for (OdMeshVertexWalk walk(newIterator(true, true), m_pDatabase); !walk.done(); walk.step())
    {
      OdDbEntityPtr pEntity = walk.entity();
      OdDbPolygonMeshVertex* pVertex = meshVertex(pEntity);
      if (!pVertex) continue;
      const OdDb3dPolylineVertexImpl* pVertexImpl = OdDb3dPolylineVertexImpl::getImpl(pVertex);
      positions.append(pVertexImpl->m_position);
      kinds.append(OdUInt8(pVertexImpl->vertexType()));
    }
  }
  return oddbPolygonMeshNetOfKind(positions, kinds, rows, columns, kind, closedInM(), closedInN(), net);
}

OdResult OdDbPolygonMeshImpl::meshPoints(const OdDbDatabase* pDb, OdPolygonMeshNet& net)
{
  int rows = m_mCount, columns = m_nCount, kind = OdDb::k3dSimpleVertex;
  if (m_smoothType != 0)
  {
    if (pDb && pDb->getSPLFRAME())
      kind = OdDb::k3dControlVertex;
    else
    {
      rows = m_mDensity;
      columns = m_nDensity;
      kind = OdDb::k3dFitVertex;
    }
  }
  const OdResult res = meshPointsOfKind(rows, columns, kind, net);
  if (res == eOk || kind == OdDb::k3dSimpleVertex) return res;
  return meshPointsOfKind(m_mCount, m_nCount, OdDb::k3dSimpleVertex, net);
}

OdResult OdDbPolygonMeshImpl::checkSubentIndex(const OdDbDatabase* pDb, int type, OdGsMarker index) const
{
  OdInt64 rows = m_mCount, columns = m_nCount;
  if (m_smoothType != 0)
  {
    if (!pDb) return eNotApplicable;
    if (!pDb->getSPLFRAME())
    {
      rows = m_mDensity;
      columns = m_nDensity;
    }
  }
  if (closedInM()) ++rows;
  if (closedInN()) ++columns;
  if (index < 0 || index > oddbPolygonMeshSubentCount(rows, columns, type)) return eInvalidInput;
  return eOk;
}

// Public object -------------------------------------------------------------------------

OdRxObjectPtr OdDbPolygonMesh::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbPolygonMesh, OdDbPolygonMeshImpl>, kOdRxObjAttach);
}

OdDbPolygonMesh::OdDbPolygonMesh() : OdDbEntity(new OdDbPolygonMeshImpl) {}
OdDbPolygonMesh::OdDbPolygonMesh(OdDbEntityImpl* pImpl) : OdDbEntity(pImpl) {}
OdDbPolygonMesh::~OdDbPolygonMesh() = default;

OdDb::PolyMeshType OdDbPolygonMesh::meshType() const
{
  assertReadEnabled();
  return OdDb::PolyMeshType(implOf(this)->m_smoothType);
}

void OdDbPolygonMesh::setMeshType(OdDb::PolyMeshType type)
{
  assertWriteEnabled();
  implOf(this)->m_smoothType = OdInt16(type);
}

void OdDbPolygonMesh::convertToMeshType(OdDb::PolyMeshType)
{
  assertWriteEnabled();
  throw OdError(eNotImplementedYet);
}

OdInt16 OdDbPolygonMesh::mVertexCount() const
{
  assertReadEnabled();
  return implOf(this)->m_mCount;
}

void OdDbPolygonMesh::setMVertexCount(OdInt16 count)
{
  assertWriteEnabled();
  implOf(this)->m_mCount = count;
}

OdInt16 OdDbPolygonMesh::nVertexCount() const
{
  assertReadEnabled();
  return implOf(this)->m_nCount;
}

void OdDbPolygonMesh::setNVertexCount(OdInt16 count)
{
  assertWriteEnabled();
  implOf(this)->m_nCount = count;
}

bool OdDbPolygonMesh::isClosedInM() const
{
  assertReadEnabled();
  return implOf(this)->closedInM();
}

void OdDbPolygonMesh::closeInM()
{
  assertWriteEnabled();
  implOf(this)->m_polyFlags |= OdPolylineBaseImpl::kClosed;
}

void OdDbPolygonMesh::openInM()
{
  assertWriteEnabled();
  OdDbPolygonMeshImpl* pImpl = implOf(this);
  pImpl->m_polyFlags = OdUInt16(pImpl->m_polyFlags & ~OdPolylineBaseImpl::kClosed);
}

bool OdDbPolygonMesh::isClosedInN() const
{
  assertReadEnabled();
  return implOf(this)->closedInN();
}

void OdDbPolygonMesh::closeInN()
{
  assertWriteEnabled();
  implOf(this)->m_polyFlags |= OdDbPolygonMeshImpl::kClosedInN;
}

void OdDbPolygonMesh::openInN()
{
  assertWriteEnabled();
  OdDbPolygonMeshImpl* pImpl = implOf(this);
  pImpl->m_polyFlags = OdUInt16(pImpl->m_polyFlags & ~OdDbPolygonMeshImpl::kClosedInN);
}

OdInt16 OdDbPolygonMesh::mDensity() const
{
  assertReadEnabled();
  return implOf(this)->m_mDensity;
}

void OdDbPolygonMesh::setMDensity(OdInt16 density)
{
  assertWriteEnabled();
  implOf(this)->m_mDensity = density;
}

OdInt16 OdDbPolygonMesh::nDensity() const
{
  assertReadEnabled();
  return implOf(this)->m_nDensity;
}

void OdDbPolygonMesh::setNDensity(OdInt16 density)
{
  assertWriteEnabled();
  implOf(this)->m_nDensity = density;
}

OdDbObjectId OdDbPolygonMesh::appendVertex(OdDbPolygonMeshVertex* pVertex, OdDb::Vertex3dType kind)
{
  assertWriteEnabled();
  if (!pVertex) throw OdError(eNullObjectPointer);
  OdDbPolygonMeshImpl* pImpl = implOf(this);
  pVertex->setVertexType(kind);
  if (kind == OdDb::k3dFitVertex) pImpl->m_polyFlags |= OdPolylineBaseImpl::kSplineFit;
  return pImpl->appendEntity(pVertex);
}

OdDbPolygonMeshVertexPtr OdDbPolygonMesh::openVertex(const OdDbObjectId& vertexId, OdDbOpenMode mode,
                                                     bool openErasedOne)
{
  assertReadEnabled();
  OdDbObjectPtr pObject = vertexId.openObject(mode, openErasedOne);
  if (pObject.isNull()) return OdDbPolygonMeshVertexPtr();
  return OdDbPolygonMeshVertexPtr(pObject);
}

OdDbSequenceEndPtr OdDbPolygonMesh::openSequenceEnd(OdDbOpenMode mode)
{
  assertReadEnabled();
  return implOf(this)->openSequenceEnd(mode);
}

OdDbObjectIteratorPtr OdDbPolygonMesh::vertexIterator() const
{
  assertReadEnabled();
  return implOf(this)->newIterator(true, true);
}

bool OdDbPolygonMesh::isPlanar() const
{
  return false;
}

OdResult OdDbPolygonMesh::getPlane(OdGePlane&, OdDb::Planarity& planarity) const
{
  planarity = OdDb::kNonPlanar;
  return eNonCoplanarGeometry;
}

void OdDbPolygonMesh::subClose()
{
  OdDbEntity::subClose();
  OdDbDatabase* pDb = database();
  if (isModified() && pDb && !pDb->isLoading()) implOf(this)->ensureSequenceEnd();
}

// DWG -----------------------------------------------------------------------------------

OdResult OdDbPolygonMesh::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbEntity::readDwgFields(pFiler);
  if (res != eOk) return res;
  OdDbPolygonMeshImpl* pImpl = implOf(this);
  pImpl->m_polyFlags = OdUInt16(pFiler->readInt16());
  pImpl->m_smoothType = pFiler->readInt16();
  pImpl->m_mCount = pFiler->readInt16();
  pImpl->m_nCount = pFiler->readInt16();
  pImpl->m_mDensity = pFiler->readInt16();
  pImpl->m_nDensity = pFiler->readInt16();
  return pImpl->readDwgIds(pFiler);
}

void OdDbPolygonMesh::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbEntity::writeDwgFields(pFiler);
  OdDbPolygonMeshImpl* pImpl = implOf(this);
  pFiler->writeInt16(OdInt16(pImpl->m_polyFlags));
  pFiler->writeInt16(pImpl->m_smoothType);
  pFiler->writeInt16(pImpl->m_mCount);
  pFiler->writeInt16(pImpl->m_nCount);
  pFiler->writeInt16(pImpl->m_mDensity);
  pFiler->writeInt16(pImpl->m_nDensity);
  pImpl->writeDwgIds(pFiler);
}

// DXF -----------------------------------------------------------------------------------

OdResult OdDbPolygonMesh::dxfIn(OdDbDxfFiler* pFiler)
{
  const OdResult res = OdDbEntity::dxfIn(pFiler);
  if (res != eOk) return res;
  return oddbReadPolylineSequenceDxf(implOf(this), pFiler);
}

void OdDbPolygonMesh::dxfOut(OdDbDxfFiler* pFiler) const
{
  OdDbEntity::dxfOut(pFiler);
  implOf(this)->dxfOutEntities(pFiler);
}

namespace
{
// Groups 70 to 75 of both DXF forms; false for another group.
bool readMeshGroup(OdDbPolygonMeshImpl* pImpl, OdDbDxfFiler* pFiler, int code)
{
  switch (code)
  {
    case 70: pImpl->m_polyFlags = OdUInt16(pFiler->readInt16()); return true;
    case 71: pImpl->m_mCount = pFiler->readInt16(); return true;
    case 72: pImpl->m_nCount = pFiler->readInt16(); return true;
    case 73: pImpl->m_mDensity = pFiler->readInt16(); return true;
    case 74: pImpl->m_nDensity = pFiler->readInt16(); return true;
    case 75: pImpl->m_smoothType = pFiler->readInt16(); return true;
    case 40:
    case 41: pFiler->readDouble(); return true;
    case 210:
    {
      OdGeVector3d normal;
      pFiler->readVector3d(normal);
      return true;
    }
    default: return false;
  }
}
}  // namespace

OdResult OdDbPolygonMesh::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbEntity::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(kPolygonMeshMarker))) return eOk;
  OdDbPolygonMeshImpl* pImpl = implOf(this);
  while (!pFiler->atEndOfSubclass())
  {
    const int code = pFiler->nextGroupCode();
    if (code == 10)
    {
      OdGePoint3d point;
      pFiler->readPoint3d(point);
      continue;
    }
    readMeshGroup(pImpl, pFiler, code);
  }
  return eOk;
}

void OdDbPolygonMesh::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbEntity::writeDxfFields(pFiler);
  const OdDbPolygonMeshImpl* pImpl = implOf(this);
  pFiler->writeString(100, OdString(kPolygonMeshMarker));
  pFiler->writeInt16(66, 1);
  pFiler->writePoint3d(10, OdGePoint3d::kOrigin);
  pFiler->writeInt16IfNotDefault(70, OdInt16(pImpl->m_polyFlags | OdPolylineBaseImpl::kPolygonMesh), 0);
  const bool bag = pFiler->filerType() == OdDbFiler::kBagFiler;
  if (bag)
  {
    pFiler->writeDouble(40, 0.0);
    pFiler->writeDouble(41, 0.0);
    pFiler->writeVector3d(210, kZAxis, 16);
  }
  else
    pFiler->writeVector3dIfNotDefault(210, kZAxis, kZAxis, 16);
  const OdInt16 values[5] = {pImpl->m_mCount, pImpl->m_nCount, pImpl->m_mDensity, pImpl->m_nDensity,
                             pImpl->m_smoothType};
  for (int i = 0; i < 5; ++i)
  {
    if (bag)
      pFiler->writeInt16(71 + i, values[i]);
    else
      pFiler->writeInt16IfNotDefault(71 + i, values[i], 0);
  }
}

OdResult OdDbPolygonMesh::readDxfFieldsR12(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  OdDbPolygonMeshImpl* pImpl = implOf(this);
  while (!pFiler->atEndOfObject() && !pFiler->atExtendedData())
  {
    const int code = pFiler->nextGroupCode();
    if (!readMeshGroup(pImpl, pFiler, code)) pImpl->readCommonDxfGroup(pFiler, code);
  }
  return eOk;
}

void OdDbPolygonMesh::writeDxfFieldsR12(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbEntity::writeDxfFieldsR12(pFiler);
  const OdDbPolygonMeshImpl* pImpl = implOf(this);
  pFiler->writeInt16(66, 1);
  if (pFiler->dwgVersion() > 11) pFiler->writePoint3d(10, OdGePoint3d::kOrigin);
  pFiler->writeInt16IfNotDefault(70, OdInt16(pImpl->m_polyFlags | OdPolylineBaseImpl::kPolygonMesh), 0);
  pFiler->writeInt16IfNotDefault(71, pImpl->m_mCount, 0);
  pFiler->writeInt16IfNotDefault(72, pImpl->m_nCount, 0);
  pFiler->writeInt16IfNotDefault(73, pImpl->m_mDensity, 0);
  pFiler->writeInt16IfNotDefault(74, pImpl->m_nDensity, 0);
  pFiler->writeInt16IfNotDefault(75, pImpl->m_smoothType, 0);
}

// Drawing and explode -------------------------------------------------------------------

bool OdDbPolygonMesh::worldDrawImpl(OdGiWorldDraw* pWd) const
{
  assertReadEnabled();
  OdDbDatabase* pDb = entity_fields::drawingDatabase(this, pWd);
  OdPolygonMeshNet net;
  if (implOf(this)->meshPoints(pDb, net) != eOk) return true;
  if (pDb) pWd->subEntityTraits().setLineType(pDb->getLinetypeContinuousId());
  const OdInt64 rows = net.rows, columns = net.columns;
  const OdInt64 faces = (rows - 1) * (columns - 1);
  const OdInt64 edges = (rows - 1) * columns + (columns - 1) * rows;
  OdArray<OdGsMarker> faceMarkers, edgeMarkers;
  faceMarkers.reserve(unsigned(faces));
  edgeMarkers.reserve(unsigned(edges));
  for (OdInt64 i = 1; i <= faces; ++i) faceMarkers.append(4 * i + 1);
  for (OdInt64 j = 1; j <= edges; ++j) edgeMarkers.append(4 * j + 2);
  OdArray<OdUInt8> visibility;
  OdGiEdgeData edgeData;
  OdGiFaceData faceData;
  edgeData.setSelectionMarkers(edgeMarkers.getPtr());
  faceData.setSelectionMarkers(faceMarkers.getPtr());
  if (net.fillCount != 0)
  {
    net.faceVisibility(visibility);
    faceData.setVisibility(visibility.getPtr());
  }
  pWd->geometry().mesh(net.rows, net.columns, net.points.getPtr(), &edgeData, &faceData, nullptr);
  return true;
}

OdResult OdDbPolygonMesh::explodeImpl(OdRxObjectPtrArray& entitySet) const
{
  assertReadEnabled();
  OdPolygonMeshNet net;
  const OdResult res = implOf(this)->meshPoints(database(), net);
  if (res != eOk) return res;
  const OdInt32 c = net.columns;
  for (OdInt32 i = 1; i < net.rows; ++i)
  {
    for (OdInt32 j = 1; j < c; ++j)
    {
      if (net.touchesFill(i, j)) continue;
      const unsigned s = unsigned((i - 1) * c + j - 1);
      OdDbFacePtr pFace = OdDbFace::createObject();
      pFace->copyPropertiesFrom(this, true);
      pFace->setVertexAt(0, net.points[s]);
      pFace->setVertexAt(1, net.points[s + 1]);
      pFace->setVertexAt(2, net.points[s + c + 1]);
      pFace->setVertexAt(3, net.points[s + c]);
      entitySet.append(pFace);
    }
  }
  return eOk;
}

OdResult OdDbPolygonMesh::explodeGeometry(OdRxObjectPtrArray& entitySet) const
{
  return explodeImpl(entitySet);
}

OdResult OdDbPolygonMesh::applyTransformImpl(const OdGeMatrix3d& xform)
{
  assertWriteEnabled();
  adjustTransactionNesting(true);
  try
  {
    for (OdMeshVertexWalk walk(implOf(this)->newIterator(true, true), database()); !walk.done(); walk.step())
    {
      OdDbEntityPtr pVertex = walk.entity(kOpenForWrite);
      if (pVertex.isNull()) continue;
      pVertex->applyTransform(xform);
      pVertex->downgradeOpen();
    }
  }
  catch (...)
  {
    adjustTransactionNesting(false);
    throw;
  }
  adjustTransactionNesting(false);
  transformXData(xform);
  return eOk;
}

// Straightening and surface fitting -----------------------------------------------------

void OdDbPolygonMesh::straighten()
{
  assertWriteEnabled();
  OdDbPolygonMeshImpl* pImpl = implOf(this);
  if (pImpl->m_smoothType == 0) return;
  for (OdMeshVertexWalk walk(pImpl->newIterator(true, true), database()); !walk.done(); walk.step())
  {
    OdDbEntityPtr pEntity = walk.entity(kOpenForWrite);
    OdDbPolygonMeshVertex* pVertex = meshVertex(pEntity);
    if (!pVertex) continue;
    const OdDb::Vertex3dType kind = pVertex->vertexType();
    if (kind == OdDb::k3dFitVertex)
      pVertex->erase(true);
    else if (kind == OdDb::k3dControlVertex)
      OdDb3dPolylineVertexImpl::getImpl(pVertex)->setVertexFlags(0);
  }
  pImpl->m_smoothType = 0;
  pImpl->m_polyFlags = OdUInt16(pImpl->m_polyFlags & ~OdPolylineBaseImpl::kSplineFit);
  pImpl->m_mDensity = 0;
  pImpl->m_nDensity = 0;
}

void OdDbPolygonMesh::surfaceFit(OdDb::PolyMeshType type, OdInt16 u, OdInt16 v)
{
  assertWriteEnabled();
  if (type == OdDb::kSimpleMesh)
  {
    straighten();
    return;
  }
  if (u < 2 || v < 2) return;
  if (type != OdDb::kQuadSurfaceMesh && type != OdDb::kCubicSurfaceMesh && type != OdDb::kBezierSurfaceMesh)
    throw OdError(eInvalidInput);
  OdDbPolygonMeshImpl* pImpl = implOf(this);
  OdGePoint3dArray net;
  OdDbEntityPtr pLast;
  // Mesh vertices refuse to be erased: the old fit vertices that stay are
  // given the new fit's first positions, so that a refit never shows the
  // old surface.
  OdArray<OdDbPolygonMeshVertexPtr> oldFit;
  for (OdMeshVertexWalk walk(pImpl->newIterator(true, true), database()); !walk.done(); walk.step())
  {
    OdDbEntityPtr pEntity = walk.entity(kOpenForWrite);
    OdDbPolygonMeshVertex* pVertex = meshVertex(pEntity);
    if (!pVertex) continue;
    if (pVertex->vertexType() == OdDb::k3dFitVertex)
    {
      if (pVertex->erase(true) != eOk) oldFit.append(OdDbPolygonMeshVertexPtr(pVertex));
      continue;
    }
    OdDb3dPolylineVertexImpl* pVertexImpl = OdDb3dPolylineVertexImpl::getImpl(pVertex);
    pVertexImpl->setVertexFlags(OdDb3dPolylineVertexImpl::kControlPoint);
    net.append(pVertexImpl->m_position);
    pLast = pEntity;
  }
  const int m = pImpl->m_mCount, n = pImpl->m_nCount;
  int du, dv;
  if (type == OdDb::kQuadSurfaceMesh)
    du = dv = 2;
  else if (type == OdDb::kCubicSurfaceMesh)
    du = dv = 3;
  else
  {
    du = m - 1;
    dv = n - 1;
  }
  // Only the vertices present make the net: the counts may come from a file.
  if (du < 1 || dv < 1 || m < du + 1 || n < dv + 1 || OdInt64(net.size()) < OdInt64(m) * n) return;
  net.resize(unsigned(m * n));
  int uCount = u + 1, vCount = v + 1;
  const bool periodicU = pImpl->closedInM() && type != OdDb::kBezierSurfaceMesh;
  const bool periodicV = pImpl->closedInN() && type != OdDb::kBezierSurfaceMesh;
  int rows = m, columns = n;
  if (periodicU)
  {
    for (int r = 0; r < du; ++r)
      for (int c = 0; c < n; ++c) net.append(net[unsigned(r * n + c)]);
    rows += du;
    --uCount;
  }
  if (periodicV)
  {
    OdGePoint3dArray wide;
    for (int r = 0; r < rows; ++r)
    {
      for (int c = 0; c < n; ++c) wide.append(net[unsigned(r * n + c)]);
      for (int c = 0; c < dv; ++c) wide.append(net[unsigned(r * n + c)]);
    }
    net = wide;
    columns += dv;
    --vCount;
  }
  if (OdInt64(uCount) * vCount > kMaxFitVertices) return;
  const OdArray<double> uKnots = directionKnots(du, rows, periodicU);
  const OdArray<double> vKnots = directionKnots(dv, columns, periodicV);
  OdDbEntityPtr pAfter = pLast;
  unsigned reused = 0;
  for (int a = 0; a < uCount; ++a)
  {
    const double s = periodicU ? double(a) / uCount : double(a) / (uCount - 1);
    for (int b = 0; b < vCount; ++b)
    {
      const double t = periodicV ? double(b) / vCount : double(b) / (vCount - 1);
      const OdGePoint3d point = oddbBSplineSurfacePoint(du, dv, rows, columns, net, uKnots, vKnots, s, t);
      if (reused < oldFit.size())
      {
        oldFit[reused]->setPosition(point);
        pAfter = oldFit[reused++];
        continue;
      }
      OdDbPolygonMeshVertexPtr pVertex = OdDbPolygonMeshVertex::createObject();
      pVertex->setPosition(point);
      OdDb3dPolylineVertexImpl::getImpl(pVertex)->setVertexFlags(OdDb3dPolylineVertexImpl::kSplineFit);
      pImpl->insertEntityAfter(pAfter.get(), pVertex);
      pAfter = pVertex;
    }
  }
  pImpl->m_smoothType = OdInt16(type);
  pImpl->m_polyFlags |= OdPolylineBaseImpl::kSplineFit;
  pImpl->m_mDensity = OdInt16(uCount);
  pImpl->m_nDensity = OdInt16(vCount);
}

void OdDbPolygonMesh::surfaceFitFromHeader()
{
  OdDbDatabase* pDb = database();
  if (!pDb) return;
  const OdInt16 type = pDb->getSURFTYPE();
  if (type != 5 && type != 6 && type != 8) return;
  surfaceFit(OdDb::PolyMeshType(type), pDb->getSURFTAB1(), pDb->getSURFTAB2());
}

// Sub-entities --------------------------------------------------------------------------

OdResult OdDbPolygonMesh::subentPathsAtGsMarkerImpl(int type, OdGsMarker gsMark, const OdGePoint3d&,
                                                    const OdGeMatrix3d&, OdDbFullSubentPathArray& paths,
                                                    const OdDbObjectIdArray*) const
{
  assertReadEnabled();
  if (gsMark <= 4 || (gsMark & 3) == 0) return eInvalidInput;
  if (type < 1 || type > 3 || (gsMark - type) % 4 != 0) return eWrongSubentityType;
  const OdGsMarker index = (gsMark - type) / 4;
  const OdResult res = implOf(this)->checkSubentIndex(database(), type, index);
  if (res != eOk) return res;
  OdDbObjectIdArray ids;
  ids.append(objectId());
  paths.append(OdDbFullSubentPath(ids, OdDbSubentId(OdDb::SubentType(type), index)));
  return eOk;
}

OdResult OdDbPolygonMesh::gsMarkersAtSubentPathImpl(const OdDbFullSubentPath& path, OdGsMarkerArray& gsMarkers) const
{
  assertReadEnabled();
  const int type = path.subentId().type();
  const OdGsMarker index = path.subentId().index();
  if (type < 1 || type > 3) return eWrongSubentityType;
  const OdResult res = implOf(this)->checkSubentIndex(database(), type, index);
  if (res != eOk) return res;
  gsMarkers.append(4 * index + type);
  return eOk;
}
