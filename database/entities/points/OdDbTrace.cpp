// Traces and 2d solids: their shared corners, filing, drawing and geometry, and the two public classes.
#include "OdDbTraceImpl.h"

#include <algorithm>
#include <cmath>

#include "DbBuiltInClassMembers.h"
#include "DbEntityFieldSupport.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePlane.h"
#include "Gi/OdGiEdgeData.h"
#include "Gi/OdGiPathNode.h"
#include "Gi/OdGiSubEntityTraits.h"
#include "Gi/OdGiViewport.h"
#include "Gi/OdGiViewportDraw.h"
#include "Gi/OdGiViewportGeometry.h"
#include "Gi/OdGiWorldDraw.h"
#include "Gi/OdGiWorldGeometry.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbSolid.h"
#include "OdDbTrace.h"
#include "OdError.h"
#include "OdObjectWithImpl.h"

using namespace entity_fields;

ODDB_BUILTIN_DEFINE_MEMBERS(OdDbSolid, OdDbEntity, 31)
ODDB_BUILTIN_DEFINE_MEMBERS(OdDbTrace, OdDbEntity, 32)

namespace
{
// Both classes write and expect the trace's class name as subclass marker.
const wchar_t kTraceMarker[] = L"AcDbTrace";

void checkIndex(int index)
{
  if (unsigned(index) > 3u) throw OdError_InvalidIndex();
}

bool isBag(const OdDbFiler* pFiler)
{
  return pFiler->filerType() == OdDbFiler::kBagFiler;
}

bool isZAxis(const OdGeVector3d& normal)
{
  return normal.x == 0.0 && normal.y == 0.0 && normal.z == 1.0;
}

// Where segments a0-a1 and b0-b1 cross, as the parameter on a0-a1 (0 at a0,
// 1 at a1); false when they are parallel or do not meet within both.
bool crossing(const OdGePoint2d& a0, const OdGePoint2d& a1, const OdGePoint2d& b0, const OdGePoint2d& b1,
              double& t)
{
  const OdGeVector2d da = a1 - a0, db = b1 - b0, ab = b0 - a0;
  const double denominator = da.x * db.y - da.y * db.x;
  const double tol = OdGeContext::defaultTol.equalPoint();
  if (std::fabs(denominator) <= tol * tol) return false;
  const double s = (ab.x * db.y - ab.y * db.x) / denominator;
  const double u = (ab.x * da.y - ab.y * da.x) / denominator;
  const double tolA = tol / std::max(da.length(), tol), tolB = tol / std::max(db.length(), tol);
  if (s < -tolA || s > 1.0 + tolA || u < -tolB || u > 1.0 + tolB) return false;
  t = s;
  return true;
}

// The normal of the four points' plane (Newell's sum), or the Z axis for
// points on one line.
OdGeVector3d planeNormal(const OdGePoint3d* p)
{
  OdGeVector3d n(0.0, 0.0, 0.0);
  for (int i = 0; i < 4; ++i)
  {
    const OdGePoint3d& a = p[i];
    const OdGePoint3d& b = p[(i + 1) % 4];
    n.x += (a.y - b.y) * (a.z + b.z);
    n.y += (a.z - b.z) * (a.x + b.x);
    n.z += (a.x - b.x) * (a.y + b.y);
  }
  if (n.isZeroLength()) return OdGeVector3d::kZAxis;
  return n.normalize();
}

// The 4-point outline's self-crossing: 0 none (a simple quadrilateral), 1
// edges P0-P3 and P1-P2 cross (X on P0-P3), 2 edges P0-P1 and P3-P2 cross
// (X on P0-P1).
int crossingKind(const OdGePoint3d* p, OdGePoint3d& x)
{
  const OdGeVector3d n = planeNormal(p);
  const OdGeVector3d xAxis = n.perpVector().normalize();
  const OdGeVector3d yAxis = n.crossProduct(xAxis).normalize();
  OdGePoint2d q[4];
  for (int i = 0; i < 4; ++i) q[i].set(xAxis.dotProduct(p[i].asVector()), yAxis.dotProduct(p[i].asVector()));
  double t = 0.0;
  if (crossing(q[0], q[2], q[1], q[3], t)) return 0;
  if (crossing(q[0], q[3], q[1], q[2], t))
  {
    x = p[0] + (p[3] - p[0]) * t;
    return 1;
  }
  if (crossing(q[0], q[1], q[3], q[2], t))
  {
    x = p[0] + (p[1] - p[0]) * t;
    return 2;
  }
  return 0;
}

// The block the entity is drawn in: the parent node's drawable of the
// current path, else (no drawable there, or no path) the entity's owner.
bool inDimensionBlock(const OdDbEntity* pEntity, OdGiViewportDraw* pVd)
{
  OdString name;
  const OdGiPathNode* pPath = pVd->currentGiPath();
  const OdGiPathNode* pParent = pPath ? pPath->parent() : nullptr;
  if (pPath && !pParent) return false;
  if (pParent && pParent->transientDrawable())
  {
    const OdDbBlockTableRecord* pBlock = kindOf<OdDbBlockTableRecord>(pParent->transientDrawable());
    if (!pBlock) return false;
    name = pBlock->name();
  }
  else
  {
    OdDbObjectPtr pOwner = pEntity->ownerId().openObject();
    const OdDbBlockTableRecord* pBlock = kindOf<OdDbBlockTableRecord>(pOwner.get());
    if (!pBlock) return false;
    name = pBlock->name();
  }
  return name.getLength() >= 2 && (name[0] == L'*') && (name[1] == L'D' || name[1] == L'd');
}

// The prism face lists, edge markers and visibilities, per case.
const OdInt32 kPrismTriangleFaces[] = {3, 0, 1, 2, 4, 0, 1, 5, 4, 4, 0, 2, 6, 4, 3, 4, 5, 6};
const OdUInt8 kPrismTriangleVisibility[] = {1, 0, 1, 0, 1, 1, 1, 0, 1, 1, 0, 0, 0, 0};
const OdInt32 kPrismQuadFaces[] = {4, 0, 1, 2, 3, 4, 0, 1, 5, 4, 4, 4, 5, 6, 7,
                                   4, 2, 3, 7, 6, 4, 0, 3, 7, 4, 4, 1, 2, 6, 5};
const OdUInt8 kPrismQuadVisibility[] = {1, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
const OdInt32 kPrismCross03Faces[] = {3, 0, 1, 8, 3, 8, 2, 3, 4, 0, 8, 9, 4, 4, 0, 1, 5, 4, 4, 1, 8, 9,
                                      5, 4, 8, 2, 6, 9, 4, 2, 3, 7, 6, 4, 3, 8, 9, 7, 3, 4, 5, 9, 3, 6, 7, 9};
const OdUInt8 kPrismCross03Visibility[] = {1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0,
                                           1, 1, 1, 0, 1, 1, 1, 0, 1, 0, 1, 0, 1, 1, 1, 0, 0, 0};
const OdInt32 kPrismCross01Faces[] = {3, 0, 8, 3, 3, 8, 1, 2, 4, 0, 8, 9, 4, 4, 8, 3, 7, 9, 4, 3, 0,
                                      4, 7, 3, 4, 9, 7, 3, 9, 5, 6, 4, 8, 1, 5, 9, 4, 1, 2, 6, 5, 4, 2, 8, 9, 6};
const OdUInt8 kPrismCross01Visibility[] = {1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0,
                                           1, 1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};

// Markers 1 to 4 on the first edges, none on the others.
void prismMarkers(OdGsMarker* markers, int count)
{
  for (int i = 0; i < count; ++i) markers[i] = i < 4 ? i + 1 : -1;
}
}  // namespace

// ---------------------------------------------------------------------------
// Implementation

OdGePoint3d OdDbTraceImpl::ocsCorner(int index) const
{
  checkIndex(index);
  if (isZAxis(m_normal)) return m_corners[index];
  return OdGeMatrix3d::worldToPlane(m_normal) * m_corners[index];
}

void OdDbTraceImpl::cornersToWcs()
{
  if (isZAxis(m_normal)) return;
  const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(m_normal);
  for (OdGePoint3d& corner : m_corners) corner.transformBy(toWorld);
}

void OdDbTraceImpl::readDwgCorners(OdDbDwgFiler* pFiler, const OdDbObjectId& id)
{
  setThickness(finiteOrZero(readBitThickness(pFiler)));
  const double elevation = finiteOrZero(pFiler->readDouble());
  for (OdGePoint3d& corner : m_corners)
  {
    const OdGePoint2d xy = pFiler->readPoint2d();
    corner = finitePoint(OdGePoint3d(xy.x, xy.y, elevation));
  }
  setNormalChecked(readBitExtrusion(pFiler), fileAuditInfo(pFiler), id);
  cornersToWcs();
}

void OdDbTraceImpl::writeDwgCorners(OdDbDwgFiler* pFiler) const
{
  writeBitThickness(pFiler, thickness());
  pFiler->writeDouble(ocsCorner(0).z);
  for (int i = 0; i < 4; ++i)
  {
    const OdGePoint3d corner = ocsCorner(i);
    pFiler->writePoint2d(OdGePoint2d(corner.x, corner.y));
  }
  writeBitExtrusion(pFiler, m_normal);
}

void OdDbTraceImpl::readDxfCorners(OdDbEntity* pEntity, OdDbDxfFiler* pFiler)
{
  while (!pFiler->atEndOfSubclass())
  {
    const int code = pFiler->nextGroupCode();
    if (code >= 10 && code <= 13)
    {
      OdGePoint3d corner;
      pFiler->readPoint3d(corner);
      m_corners[code - 10] = finitePoint(corner);
      // One elevation: corner 0's.
      if (code != 10) m_corners[code - 10].z = m_corners[0].z;
    }
    else if (code == 39)
      setThickness(finiteOrZero(pFiler->readDouble()));
    else if (code == 210)
    {
      OdGeVector3d normal;
      pFiler->readVector3d(normal);
      setNormalChecked(normal, fileAuditInfo(pFiler), pEntity->objectId());
    }
    else
      entity_fields::readCommonDxfGroup(pEntity, pFiler, code);
  }
  cornersToWcs();
}

void OdDbTraceImpl::writeDxfCorners(OdDbDxfFiler* pFiler) const
{
  for (int i = 0; i < 4; ++i) pFiler->writePoint3d(10 + i, ocsCorner(i));
  if (isBag(pFiler))
  {
    pFiler->writeDouble(39, thickness());
    pFiler->writeVector3d(210, m_normal, 16);
  }
  else
  {
    pFiler->writeDoubleIfNotDefault(39, thickness(), 0.0);
    pFiler->writeVector3dIfNotDefault(210, m_normal, OdGeVector3d::kZAxis, 16);
  }
}

void OdDbTraceImpl::readDxfR12(OdDbEntity* pEntity, OdDbDxfFiler* pFiler)
{
  const bool bag = isBag(pFiler);
  OdGeVector3d normal(0.0, 0.0, 0.0);
  double elevation = 0.0;
  while (!pFiler->atEndOfObject() && !pFiler->atExtendedData())
  {
    const int code = pFiler->nextGroupCode();
    if (code >= 10 && code <= 33 && code % 10 <= 3)
    {
      OdGePoint3d& corner = m_corners[code % 10];
      if (bag && code < 20)
      {
        OdGePoint3d whole;
        pFiler->readPoint3d(whole);
        corner = finitePoint(whole);
      }
      else
      {
        const double value = finiteOrZero(pFiler->readDouble());
        (code < 20 ? corner.x : code < 30 ? corner.y : corner.z) = value;
      }
    }
    else if (code == 38)
      elevation = finiteOrZero(pFiler->readDouble());
    else if (code == 39)
      setThickness(finiteOrZero(pFiler->readDouble()));
    else if (code == 210)
    {
      if (bag)
        pFiler->readVector3d(normal);
      else
        normal.x = pFiler->readDouble();
    }
    else if (code == 220)
      normal.y = pFiler->readDouble();
    else if (code == 230)
      normal.z = pFiler->readDouble();
    else
      entity_fields::readCommonDxfGroup(pEntity, pFiler, code);
  }
  if (!(normal.x == 0.0 && normal.y == 0.0 && normal.z == 0.0))
    setNormalChecked(normal, fileAuditInfo(pFiler), pEntity->objectId());
  if (std::fabs(elevation) > 1e-10)
    for (OdGePoint3d& corner : m_corners) corner.z = elevation;
  cornersToWcs();
}

void OdDbTraceImpl::writeDxfR12(OdDbDxfFiler* pFiler) const
{
  pFiler->writeDoubleIfNotDefault(39, thickness(), 0.0);
  if (pFiler->dwgVersion() > 11)
  {
    for (int i = 0; i < 4; ++i) pFiler->writePoint3d(10 + i, ocsCorner(i));
    pFiler->writeVector3dIfNotDefault(210, m_normal, OdGeVector3d::kZAxis, 16);
    return;
  }
  pFiler->writeDoubleIfNotDefault(38, m_corners[0].z, 0.0);
  for (int i = 0; i < 4; ++i) pFiler->writePoint2d(10 + i, OdGePoint2d(m_corners[i].x, m_corners[i].y));
}

bool OdDbTraceImpl::drawForExtents(OdGiWorldDraw* pWd) const
{
  if (pWd->regenType() != kOdGiForExtents) return false;
  OdGePoint3d box[2] = {m_corners[0], m_corners[0]};
  const bool thick = std::fabs(thickness()) > 1e-10;
  const OdGeVector3d lift = m_normal * thickness();
  for (int i = 0; i < (thick ? 8 : 4); ++i)
  {
    const OdGePoint3d p = i < 4 ? m_corners[i] : m_corners[i - 4] + lift;
    box[0].set(std::min(box[0].x, p.x), std::min(box[0].y, p.y), std::min(box[0].z, p.z));
    box[1].set(std::max(box[1].x, p.x), std::max(box[1].y, p.y), std::max(box[1].z, p.z));
  }
  pWd->geometry().setExtents(box);
  return true;
}

void OdDbTraceImpl::drawShell(OdGiViewportDraw* pVd, const OdGiEdgeData& edges, const OdInt32* faces,
                              const OdGePoint3d* vertices, OdInt32 nVertices, OdInt32 faceListSize,
                              OdInt32 capEntries, bool filled) const
{
  if (filled)
  {
    pVd->geometry().shell(nVertices, vertices, capEntries, faces, &edges, nullptr, nullptr);
    pVd->subEntityTraits().setFillType(kOdGiFillNever);
  }
  pVd->geometry().shell(nVertices, vertices, faceListSize, faces, &edges, nullptr, nullptr);
}

void OdDbTraceImpl::drawCorners(const OdDbEntity* pEntity, OdGiViewportDraw* pVd) const
{
  const OdGeTol& tol = OdGeContext::defaultTol;
  OdGePoint3d p[10];
  int n = 0;
  p[n++] = m_corners[0];
  p[n++] = m_corners[1];
  if (!m_corners[3].isEqualTo(m_corners[0], tol)) p[n++] = m_corners[3];
  p[n++] = m_corners[2];

  OdDbDatabase* pDb = drawingDatabase(pEntity, pVd);
  OdGiSubEntityTraits& traits = pVd->subEntityTraits();
  if (pDb) traits.setLineType(pDb->getLinetypeContinuousId());
  bool filled = false;
  bool flagsChanged = false;
  OdUInt32 savedFlags = 0;
  if (pDb && !pDb->getFILLMODE())
    traits.setFillType(kOdGiFillNever);
  else
  {
    const bool dimensionBlock = inDimensionBlock(pEntity, pVd);
    filled = dimensionBlock || m_normal.isParallelTo(pVd->viewport().viewDir(), OdGeTol(1e-8));
    traits.setFillType(filled ? kOdGiFillAlways : kOdGiFillNever);
    if (filled)
    {
      savedFlags = traits.drawFlags();
      traits.setDrawFlags(savedFlags | (dimensionBlock ? 0x100010u : 0x10u));
      flagsChanged = true;
    }
  }

  OdGiEdgeData edges;
  if (std::fabs(thickness()) <= 1e-10)
  {
    OdGsMarker markers[6] = {1, 2, 3, 4, -1, -1};
    edges.setSelectionMarkers(markers);
    if (n == 3)
    {
      static const OdInt32 kFaces[] = {3, 1, 0, 2};
      static const OdUInt8 kVisibility[] = {1, 1, 0};
      edges.setVisibility(kVisibility);
      pVd->geometry().shell(3, p, 4, kFaces, &edges, nullptr, nullptr);
    }
    else
    {
      OdGePoint3d x;
      const bool degenerate = p[0].isEqualTo(p[3], tol) || p[1].isEqualTo(p[2], tol) || p[0].isEqualTo(p[1], tol) ||
                              p[3].isEqualTo(p[2], tol);
      const int kind = degenerate ? 0 : crossingKind(p, x);
      if (kind == 0)
      {
        static const OdInt32 kFaces[] = {4, 0, 1, 2, 3};
        pVd->geometry().shell(4, p, 5, kFaces, &edges, nullptr, nullptr);
      }
      else
      {
        p[4] = x;
        static const OdInt32 kFaces03[] = {3, 0, 1, 4, 3, 4, 2, 3};
        static const OdInt32 kFaces01[] = {3, 0, 4, 3, 3, 4, 1, 2};
        static const OdGsMarker kMarkers03[] = {1, 2, 3, 2, 4, 3};
        static const OdGsMarker kMarkers01[] = {1, 2, 3, 1, 4, 2};
        edges.setSelectionMarkers(kind == 1 ? kMarkers03 : kMarkers01);
        pVd->geometry().shell(5, p, 8, kind == 1 ? kFaces03 : kFaces01, &edges, nullptr, nullptr);
      }
    }
  }
  else
  {
    const OdGeVector3d lift = m_normal * thickness();
    if (n == 3) p[3] = OdGePoint3d();
    for (int i = 0; i < 4; ++i) p[4 + i] = i < n ? p[i] + lift : OdGePoint3d();
    OdGsMarker markers[36];
    if (n == 3)
    {
      prismMarkers(markers, 14);
      edges.setSelectionMarkers(markers);
      edges.setVisibility(kPrismTriangleVisibility);
      drawShell(pVd, edges, kPrismTriangleFaces, p, 8, 18, 4, filled);
    }
    else
    {
      OdGePoint3d x;
      const int kind = crossingKind(p, x);
      if (kind == 0)
      {
        prismMarkers(markers, 24);
        edges.setSelectionMarkers(markers);
        edges.setVisibility(kPrismQuadVisibility);
        drawShell(pVd, edges, kPrismQuadFaces, p, 8, 30, 5, filled);
      }
      else
      {
        p[8] = x;
        p[9] = x + lift;
        for (OdGsMarker& m : markers) m = -1;
        if (kind == 1)
        {
          markers[0] = 1, markers[1] = 2, markers[2] = 3, markers[18] = 2, markers[22] = 4, markers[26] = 3;
          edges.setVisibility(kPrismCross03Visibility);
        }
        else
        {
          const OdGsMarker first[6] = {2, 3, 1, 2, 4, 3};
          std::copy(first, first + 6, markers);
          markers[26] = 3;
          edges.setVisibility(kPrismCross01Visibility);
        }
        edges.setSelectionMarkers(markers);
        drawShell(pVd, edges, kind == 1 ? kPrismCross03Faces : kPrismCross01Faces, p, 10, 46, 8, filled);
      }
    }
  }
  if (flagsChanged) traits.setDrawFlags(savedFlags);
}

OdResult OdDbTraceImpl::transformBy(const OdGeMatrix3d& xform)
{
  OdDb2dEntityImpl::transformBy(xform);
  for (OdGePoint3d& corner : m_corners) corner.transformBy(xform);
  return eOk;
}

OdResult OdDbTraceImpl::getPlane(OdGePlane& plane, int& planarity) const
{
  plane.set(m_corners[0], m_normal);
  planarity = 1;
  return eOk;
}

OdGeMatrix3d OdDbTraceImpl::entityCoordinateSystem() const
{
  return OdGeMatrix3d::planeToWorld(m_normal);
}

OdResult OdDbTraceImpl::checkSubentMarker(int subentType, OdGsMarker marker)
{
  if (marker < 1 || marker > 4 || subentType != 2) return eInvalidInput;
  return eOk;
}

// ---------------------------------------------------------------------------
// The public classes: one body for both.

#define CX_TRACE_LIKE_MEMBERS(ClassName, ImplName)                                               \
  OdRxObjectPtr ClassName::pseudoConstructor()                                                   \
  {                                                                                              \
    return OdRxObjectPtr(new OdObjectWithImpl<ClassName, ImplName>, kOdRxObjAttach);             \
  }                                                                                              \
  ClassName::ClassName() : OdDbEntity(new ImplName) {}                                           \
  ClassName::ClassName(OdDbEntityImpl* pImpl) : OdDbEntity(pImpl) {}                             \
  ClassName::~ClassName() = default;                                                             \
  OdGePoint3d ClassName::pointAt(int index) const                                                \
  {                                                                                              \
    assertOpenForRead();                                                                         \
    checkIndex(index);                                                                           \
    return OdDbTraceImpl::getImpl(this)->m_corners[index];                                       \
  }                                                                                              \
  void ClassName::setPointAt(int index, const OdGePoint3d& point)                                \
  {                                                                                              \
    checkIndex(index);                                                                           \
    assertWriteEnabled();                                                                        \
    OdDbTraceImpl::getImpl(this)->m_corners[index] = point;                                      \
  }                                                                                              \
  double ClassName::thickness() const                                                            \
  {                                                                                              \
    assertOpenForRead();                                                                         \
    return OdDbTraceImpl::getImpl(this)->thickness();                                            \
  }                                                                                              \
  void ClassName::setThickness(double thickness)                                                 \
  {                                                                                              \
    assertWriteEnabled();                                                                        \
    OdDbTraceImpl::getImpl(this)->setThickness(thickness);                                       \
  }                                                                                              \
  OdGeVector3d ClassName::normal() const                                                         \
  {                                                                                              \
    assertOpenForRead();                                                                         \
    return OdDbTraceImpl::getImpl(this)->m_normal;                                               \
  }                                                                                              \
  void ClassName::setNormal(const OdGeVector3d& normal)                                          \
  {                                                                                              \
    assertWriteEnabled();                                                                        \
    OdDbTraceImpl::getImpl(this)->OdDb2dEntityImpl::setNormal(normal);                           \
  }                                                                                              \
  bool ClassName::worldDrawImpl(OdGiWorldDraw* pWd) const                                        \
  {                                                                                              \
    return OdDbTraceImpl::getImpl(this)->drawForExtents(pWd);                                    \
  }                                                                                              \
  void ClassName::viewportDrawImpl(OdGiViewportDraw* pVd) const                                  \
  {                                                                                              \
    OdDbTraceImpl::getImpl(this)->drawCorners(this, pVd);                                        \
  }                                                                                              \
  OdResult ClassName::readDwgFields(OdDbDwgFiler* pFiler)                                        \
  {                                                                                              \
    assertWriteEnabled();                                                                        \
    const OdResult res = OdDbEntity::readDwgFields(pFiler);                                      \
    if (res != eOk) return res;                                                                  \
    OdDbTraceImpl::getImpl(this)->readDwgCorners(pFiler, objectId());                            \
    return eOk;                                                                                  \
  }                                                                                              \
  void ClassName::writeDwgFields(OdDbDwgFiler* pFiler) const                                     \
  {                                                                                              \
    assertOpenForRead();                                                                         \
    OdDbEntity::writeDwgFields(pFiler);                                                          \
    OdDbTraceImpl::getImpl(this)->writeDwgCorners(pFiler);                                       \
  }                                                                                              \
  OdResult ClassName::readDxfFields(OdDbDxfFiler* pFiler)                                        \
  {                                                                                              \
    assertWriteEnabled();                                                                        \
    const OdResult res = OdDbEntity::readDxfFields(pFiler);                                      \
    if (res != eOk) return res;                                                                  \
    if (!pFiler->atSubclassMarker(OdString(kTraceMarker))) return eOk;                           \
    OdDbTraceImpl::getImpl(this)->readDxfCorners(this, pFiler);                                  \
    return eOk;                                                                                  \
  }                                                                                              \
  void ClassName::writeDxfFields(OdDbDxfFiler* pFiler) const                                     \
  {                                                                                              \
    assertOpenForRead();                                                                         \
    OdDbEntity::writeDxfFields(pFiler);                                                          \
    pFiler->writeSubclassMarker(OdString(kTraceMarker));                                         \
    OdDbTraceImpl::getImpl(this)->writeDxfCorners(pFiler);                                       \
  }                                                                                              \
  OdResult ClassName::readDxfFieldsR12(OdDbDxfFiler* pFiler)                                     \
  {                                                                                              \
    assertWriteEnabled();                                                                        \
    OdDbTraceImpl::getImpl(this)->readDxfR12(this, pFiler);                                      \
    return eOk;                                                                                  \
  }                                                                                              \
  void ClassName::writeDxfFieldsR12(OdDbDxfFiler* pFiler) const                                  \
  {                                                                                              \
    OdDbEntity::writeDxfFieldsR12(pFiler);                                                       \
    OdDbTraceImpl::getImpl(this)->writeDxfR12(pFiler);                                           \
  }

CX_TRACE_LIKE_MEMBERS(OdDbTrace, OdDbTraceImpl)
CX_TRACE_LIKE_MEMBERS(OdDbSolid, OdDbSolidImpl)

#undef CX_TRACE_LIKE_MEMBERS
