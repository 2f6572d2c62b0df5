// Spatial filters: boundary, transforms, clip queries and their DWG and DXF filing.
#include "OdDbSpatialFilter.h"

#include <cmath>

#include "Ge/OdGeExtents3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGeTol.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbSpatialFilterImpl.h"
#include "OdDbSpatialIndex.h"
#include "OdError.h"
#include "OdObjectWithImpl.h"
#include "RxDefineMembers.h"
#include "ThreadsCounter.h"

ODRX_DEFINE_MEMBERS_EX(OdDbSpatialFilter, OdDbFilter, L"AcDbSpatialFilter",
                       &OdDbSpatialFilter::pseudoConstructor, 20, 0, 0, L"SPATIAL_FILTER",
                       L"ObjectDBX Classes", 384)

namespace
{
const double kNoDistance = 1e300;
const double kUnlimitedWorld = 1e10;
const OdUInt32 kMaxFiledPoints = 0xFFFF;

// Stored transforms that are singular stand for the identity.
OdGeMatrix3d usable(const OdGeMatrix3d& m)
{
  return m.isSingular(OdGeTol(1e-300)) ? OdGeMatrix3d() : m;
}

// The block transform of a block reference: block references do not exist in
// this library yet, so no object answers one.
bool blockReferenceTransformPlaceholder(const OdDbObject* /*pObject*/, OdGeMatrix3d& /*xform*/)
{
  return false;
}

// The vertices of a polyline entity, transformed, as 2d points: polylines do
// not exist in this library yet, so no entity converts.
OdResult polylinePointsPlaceholder(const OdDbObjectId& /*polylineId*/,
                                   const OdGeMatrix3d& /*xform*/, OdGePoint2dArray& /*points*/)
{
  return eNotImplementedYet;
}

// Writes at most 65535 points after their count: the count is 16 bits wide.
OdUInt32 filedPointCount(const OdGePoint2dArray& points)
{
  return points.length() > kMaxFiledPoints ? kMaxFiledPoints : points.length();
}

void writeMatrixRows(OdDbDwgFiler* pFiler, const OdGeMatrix3d& m)
{
  for (unsigned row = 0; row < 3; ++row)
    for (unsigned column = 0; column < 4; ++column) pFiler->writeDouble(m[row][column]);
}

void readMatrixRows(OdDbDwgFiler* pFiler, OdGeMatrix3d& m)
{
  for (unsigned row = 0; row < 3; ++row)
    for (unsigned column = 0; column < 4; ++column) m[row][column] = pFiler->readDouble();
}

// The 16-bit count read unsigned: the writer cuts longer arrays to 65535.
OdUInt32 readPointCount(OdDbDwgFiler* pFiler)
{
  return OdUInt16(pFiler->readInt16());
}

void readPoints(OdDbDwgFiler* pFiler, OdUInt32 count, OdGePoint2dArray& points)
{
  points.clear();
  for (OdUInt32 n = 0; n < count; ++n) points.append(pFiler->readPoint2d());
}

void writePoints(OdDbDwgFiler* pFiler, const OdGePoint2dArray& points)
{
  const OdUInt32 count = filedPointCount(points);
  pFiler->writeInt16(OdInt16(count));
  for (OdUInt32 n = 0; n < count; ++n) pFiler->writePoint2d(points[n]);
}

// Holds the filter's mutex of the database's per-object table (keyed by the
// implementation record) while more than one thread runs in mode 1.
class FilterReadLock
{
 public:
  explicit FilterReadLock(const OdDbSpatialFilter* pFilter)
  {
    OdDbDatabase* pDb = OdDbObjectImpl::getImpl(pFilter)->m_pDatabase;
    if (!pDb || int(odRunningThreadCount()) <= 1) return;
    OdDbDatabaseImpl* pDbImpl = OdDbDatabaseImpl::getImpl(pDb);
    if (pDbImpl->m_multiThreadedMode != 1) return;
    m_pTable = &pDbImpl->m_mutexTable;
    m_pKey = reinterpret_cast<OdDbStub*>(OdDbObjectImpl::getImpl(pFilter));
    m_pTable->lock(m_pKey);
  }
  ~FilterReadLock()
  {
    if (m_pTable) m_pTable->unlock(m_pKey);
  }
  FilterReadLock(const FilterReadLock&) = delete;
  FilterReadLock& operator=(const FilterReadLock&) = delete;

 private:
  OdDbStubMutexTable* m_pTable = nullptr;
  OdDbStub* m_pKey = nullptr;
};

// A plane through a point with a unit normal, for the side tests of the view
// volume.
struct SidePlane
{
  OdGeVector3d normal;
  double d = 0;
  bool set(const OdGePoint3d& first, const OdGePoint3d& second, const OdGePoint3d& third)
  {
    OdGeVector3d u = second - first;
    OdGeVector3d v = third - first;
    if (u.length() <= 1e-100 || v.length() <= 1e-100) return false;
    u.normalize();
    v.normalize();
    normal = u.crossProduct(v);
    if (normal.length() <= 1e-100) return false;
    normal.normalize();
    d = -(normal.x * first.x + normal.y * first.y + normal.z * first.z);
    return true;
  }
};
}  // namespace

OdDbSpatialFilterImpl* OdDbSpatialFilterImpl::getImpl(const OdDbSpatialFilter* pFilter)
{
  return static_cast<OdDbSpatialFilterImpl*>(pFilter->impl());
}

void OdDbSpatialFilterImpl::boundaryExtents(OdGePoint3d& minPoint, OdGePoint3d& maxPoint)
{
  if (!m_extentsValid)
  {
    if (m_Points.length() < 2) throw OdError(eNotInitializedYet);
    OdGeExtents3d box;
    for (const OdGePoint2d& p : m_Points) box.addPoint(OdGePoint3d(p.x, p.y, 0.0));
    m_extMin = box.minPoint();
    m_extMax = box.maxPoint();
    m_extMin.z = m_bClippingBack ? m_dBackClipZ : -kNoDistance;
    m_extMax.z = m_bClippingFront ? m_dFrontClipZ : kNoDistance;
    m_extentsValid = true;
  }
  minPoint = m_extMin;
  maxPoint = m_extMax;
}

OdRxObjectPtr OdDbSpatialFilter::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbSpatialFilter, OdDbSpatialFilterImpl>,
                       kOdRxObjAttach);
}

OdDbSpatialFilter::OdDbSpatialFilter() : OdDbFilter(new OdDbSpatialFilterImpl) {}

OdDbSpatialFilter::OdDbSpatialFilter(OdDbObjectImpl* pImpl) : OdDbFilter(pImpl) {}

OdDbSpatialFilter::~OdDbSpatialFilter() = default;

OdRxClass* OdDbSpatialFilter::indexClass() const
{
  return OdDbSpatialIndex::classDesc();
}

void OdDbSpatialFilter::getBoundary(OdGePoint2dArray& points, OdGeVector3d& normal,
                                    double& elevation, double& frontClip, double& backClip,
                                    bool& enabled) const
{
  assertReadEnabled();
  FilterReadLock lock(this);
  const OdDbSpatialFilterImpl* pImpl = OdDbSpatialFilterImpl::getImpl(this);
  points = pImpl->m_Points;
  normal = pImpl->m_vNormal;
  elevation = -pImpl->m_xToClipSpace[2][3];
  frontClip = pImpl->m_dFrontClipZ;
  backClip = pImpl->m_dBackClipZ;
  enabled = pImpl->m_enabled;
}

OdGePoint2dArray OdDbSpatialFilter::boundaryPoints() const
{
  assertReadEnabled();
  FilterReadLock lock(this);
  return OdDbSpatialFilterImpl::getImpl(this)->m_Points;
}

OdGeVector3d OdDbSpatialFilter::normal() const
{
  assertReadEnabled();
  return OdDbSpatialFilterImpl::getImpl(this)->m_vNormal;
}

OdGePoint3d OdDbSpatialFilter::origin() const
{
  assertReadEnabled();
  return OdDbSpatialFilterImpl::getImpl(this)->m_ptPoint;
}

bool OdDbSpatialFilter::isFrontClipped() const
{
  assertReadEnabled();
  return OdDbSpatialFilterImpl::getImpl(this)->m_bClippingFront;
}

double OdDbSpatialFilter::frontClipDistance() const
{
  assertReadEnabled();
  return OdDbSpatialFilterImpl::getImpl(this)->m_dFrontClipZ;
}

bool OdDbSpatialFilter::isBackClipped() const
{
  assertReadEnabled();
  return OdDbSpatialFilterImpl::getImpl(this)->m_bClippingBack;
}

double OdDbSpatialFilter::backClipDistance() const
{
  assertReadEnabled();
  return OdDbSpatialFilterImpl::getImpl(this)->m_dBackClipZ;
}

bool OdDbSpatialFilter::isEnabled() const
{
  assertReadEnabled();
  return OdDbSpatialFilterImpl::getImpl(this)->m_enabled;
}

bool OdDbSpatialFilter::isInverted() const
{
  assertReadEnabled();
  return OdDbSpatialFilterImpl::getImpl(this)->m_inverted;
}

bool OdDbSpatialFilter::hasCameraPoint() const
{
  assertReadEnabled();
  return OdDbSpatialFilterImpl::getImpl(this)->m_hasCameraPoint;
}

void OdDbSpatialFilter::getTransforms(OdGeMatrix3d& inverseBlockXform,
                                      OdGeMatrix3d& clipSpaceXform) const
{
  assertReadEnabled();
  const OdDbSpatialFilterImpl* pImpl = OdDbSpatialFilterImpl::getImpl(this);
  inverseBlockXform = pImpl->m_xInverseBlockRefXForm;
  clipSpaceXform = pImpl->m_xToClipSpace;
}

OdGeMatrix3d OdDbSpatialFilter::inverseBlockTransform() const
{
  assertReadEnabled();
  return OdDbSpatialFilterImpl::getImpl(this)->m_xInverseBlockRefXForm;
}

OdGeMatrix3d OdDbSpatialFilter::clipSpaceToWorld() const
{
  assertReadEnabled();
  return OdDbSpatialFilterImpl::getImpl(this)->m_xToClipSpace.inverse();
}

void OdDbSpatialFilter::setBoundary(const OdGePoint2dArray& points, const OdGeVector3d& normal,
                                    double elevation, double frontClip, double backClip,
                                    bool enabled)
{
  assertWriteEnabled();
  const OdGeMatrix3d clipSpace = OdGeMatrix3d::translation(OdGeVector3d(0.0, 0.0, -elevation)) *
                                 OdGeMatrix3d::worldToPlane(normal);
  setBoundaryInClipSpace(points, clipSpace, enabled, frontClip, backClip);
}

void OdDbSpatialFilter::setBoundaryInClipSpace(const OdGePoint2dArray& points,
                                               const OdGeMatrix3d& clipSpaceXform, bool enabled,
                                               double frontClip, double backClip)
{
  assertWriteEnabled();
  OdDbSpatialFilterImpl* pImpl = OdDbSpatialFilterImpl::getImpl(this);
  pImpl->m_xToClipSpace = clipSpaceXform;
  pImpl->m_Points = points;
  OdGeVector3d xAxis, yAxis;
  clipSpaceXform.inverse().getCoordSystem(pImpl->m_ptPoint, xAxis, yAxis, pImpl->m_vNormal);
  pImpl->m_dFrontClipZ = frontClip;
  pImpl->m_dBackClipZ = backClip;
  pImpl->m_bClippingFront = frontClip != kNoDistance;
  pImpl->m_bClippingBack = backClip != kNoDistance;
  pImpl->m_enabled = enabled;
  pImpl->invalidateCaches();
}

void OdDbSpatialFilter::setFromClipBoundary(const OdGiClipBoundary& boundary, bool enabled)
{
  assertWriteEnabled();
  OdDbSpatialFilterImpl* pImpl = OdDbSpatialFilterImpl::getImpl(this);
  pImpl->m_vNormal = boundary.m_vNormal;
  pImpl->m_ptPoint = boundary.m_ptPoint;
  pImpl->m_Points = boundary.m_Points;
  pImpl->m_xToClipSpace = boundary.m_xToClipSpace;
  pImpl->m_xInverseBlockRefXForm = boundary.m_xInverseBlockRefXForm;
  pImpl->m_dFrontClipZ = boundary.m_dFrontClipZ;
  pImpl->m_dBackClipZ = boundary.m_dBackClipZ;
  pImpl->m_bClippingFront = boundary.m_bClippingFront;
  pImpl->m_bClippingBack = boundary.m_bClippingBack;
  pImpl->m_enabled = enabled;
  pImpl->m_inverted = false;
  pImpl->invalidateCaches();
}

OdResult OdDbSpatialFilter::setBoundaryFromPolyline(const OdDbObjectId& polylineId)
{
  assertWriteEnabled();
  OdDbSpatialFilterImpl* pImpl = OdDbSpatialFilterImpl::getImpl(this);
  OdGeMatrix3d blockXform;
  ownerBlockTransform(blockXform);
  const OdGeMatrix3d toClipSpace = usable(pImpl->m_xToClipSpace) *
                                   (blockXform * usable(pImpl->m_xInverseBlockRefXForm)).inverse();
  OdGePoint2dArray newPoints;
  const OdResult res = polylinePointsPlaceholder(polylineId, toClipSpace, newPoints);
  if (res != eOk) return res;
  OdGePoint2dArray oldPoints;
  OdGeVector3d normal;
  double elevation = 0, frontClip = 0, backClip = 0;
  bool enabled = true;
  getBoundary(oldPoints, normal, elevation, frontClip, backClip, enabled);
  setBoundary(newPoints, normal, elevation, frontClip, backClip, enabled);
  return eOk;
}

void OdDbSpatialFilter::setTransforms(const OdGeMatrix3d& inverseBlockXform,
                                      const OdGeMatrix3d& clipSpaceXform)
{
  assertWriteEnabled();
  OdDbSpatialFilterImpl* pImpl = OdDbSpatialFilterImpl::getImpl(this);
  pImpl->m_xInverseBlockRefXForm = inverseBlockXform;
  pImpl->m_xToClipSpace = clipSpaceXform;
}

void OdDbSpatialFilter::setInverted(bool inverted)
{
  assertWriteEnabled();
  OdDbSpatialFilterImpl* pImpl = OdDbSpatialFilterImpl::getImpl(this);
  pImpl->m_inverted = inverted;
  pImpl->m_keyhole.clear();
}

void OdDbSpatialFilter::setCameraPoint(const OdGePoint3d& point)
{
  assertReadEnabled();
  OdDbSpatialFilterImpl* pImpl = OdDbSpatialFilterImpl::getImpl(this);
  pImpl->m_hasCameraPoint = true;
  pImpl->m_cameraPoint = point;
}

bool OdDbSpatialFilter::ownerBlockTransform(OdGeMatrix3d& xform, OdDbObjectPtr* pBlockRef) const
{
  assertReadEnabled();
  OdDbObjectPtr pFilterDict = ownerId().openObject(kOpenForRead);
  if (pFilterDict.isNull()) return false;
  OdDbObjectPtr pExtDict = pFilterDict->ownerId().openObject(kOpenForRead);
  if (pExtDict.isNull()) return false;
  OdDbObjectPtr pReference = pExtDict->ownerId().openObject(kOpenForRead);
  if (pReference.isNull()) return false;
  OdGeMatrix3d blockXform;
  if (!blockReferenceTransformPlaceholder(pReference, blockXform)) return false;
  xform = blockXform;
  if (pBlockRef) *pBlockRef = pReference;
  return true;
}

void OdDbSpatialFilter::worldExtents(OdGeExtents3d& extents) const
{
  assertReadEnabled();
  OdDbSpatialFilterImpl* pImpl = OdDbSpatialFilterImpl::getImpl(this);
  OdGeMatrix3d blockXform;
  ownerBlockTransform(blockXform);
  OdGePoint3d minPoint, maxPoint;
  pImpl->boundaryExtents(minPoint, maxPoint);
  maxPoint.z = pImpl->m_bClippingFront ? pImpl->m_dFrontClipZ : kUnlimitedWorld;
  minPoint.z = pImpl->m_bClippingBack ? pImpl->m_dBackClipZ : -kUnlimitedWorld;
  extents.set(minPoint, maxPoint);
  extents.transformBy(usable(pImpl->m_xToClipSpace).inverse());
  extents.transformBy(blockXform * usable(pImpl->m_xInverseBlockRefXForm));
}

void OdDbSpatialFilter::getViewVolume(OdGePoint3d& cameraPoint, OdGePoint3d& target,
                                      OdGeVector3d& upVector, double& fieldWidth,
                                      double& fieldHeight) const
{
  assertReadEnabled();
  OdDbSpatialFilterImpl* pImpl = OdDbSpatialFilterImpl::getImpl(this);
  OdGePoint3d minPoint, maxPoint;
  pImpl->boundaryExtents(minPoint, maxPoint);
  OdGeExtents3d box(minPoint, maxPoint);
  box.transformBy(usable(pImpl->m_xToClipSpace).inverse());
  const OdGePoint3d centre((box.minPoint().x + box.maxPoint().x) * 0.5,
                           (box.minPoint().y + box.maxPoint().y) * 0.5, 0.0);
  const OdGeMatrix3d& inverseBlock = pImpl->m_xInverseBlockRefXForm;
  OdGePoint3d csOrigin;
  OdGeVector3d xAxis, yAxis, zAxis;
  inverseBlock.getCoordSystem(csOrigin, xAxis, yAxis, zAxis);
  target = inverseBlock * centre;
  cameraPoint = pImpl->m_hasCameraPoint ? pImpl->m_cameraPoint : target - zAxis;
  upVector = yAxis;
  fieldWidth = xAxis.length() * (box.maxPoint().x - box.minPoint().x);
  fieldHeight = yAxis.length() * (box.maxPoint().y - box.minPoint().y);
}

bool OdDbSpatialFilter::intersectsExtents(const OdGeExtents3d& extents) const
{
  assertReadEnabled();
  OdDbSpatialFilterImpl* pImpl = OdDbSpatialFilterImpl::getImpl(this);
  const OdGeMatrix3d clipSpace = usable(pImpl->m_xToClipSpace);
  const OdGeMatrix3d blockToWorld = usable(pImpl->m_xInverseBlockRefXForm).inverse();
  OdGeExtents3d box = extents;
  box.transformBy(blockToWorld * clipSpace);
  const OdGePoint3d& bMin = box.minPoint();
  const OdGePoint3d& bMax = box.maxPoint();
  const double tol = OdGeContext::defaultTol.equalPoint();
  if (!pImpl->m_hasCameraPoint)
  {
    OdGePoint3d cMin, cMax;
    pImpl->boundaryExtents(cMin, cMax);
    if (bMin.x - tol > cMax.x || bMin.y - tol > cMax.y || bMin.z - tol > kNoDistance) return false;
    if (cMin.x > bMax.x + tol || cMin.y > bMax.y + tol || -kNoDistance > bMax.z + tol) return false;
    return true;
  }
  OdGePoint3d camera, target;
  OdGeVector3d up;
  double width = 0, height = 0;
  getViewVolume(camera, target, up, width, height);
  const OdGeMatrix3d m = clipSpace * blockToWorld;
  camera = m * camera;
  target = m * target;
  OdGeMatrix3d linear = m;
  linear.setTranslation(OdGeVector3d());
  up = linear * up;
  if (up.length() > 1e-100) up.normalize();
  width *= m.getCsXAxis().length();
  height *= m.getCsYAxis().length();
  OdGeVector3d w = camera - target;
  const double distance = w.length();
  if (distance <= 1e-100) return true;
  w.normalize();
  OdGeVector3d x = up.crossProduct(w);
  if (x.length() > 1e-100) x.normalize();
  const double a = width / (2.0 * distance);
  const double b = height / (2.0 * distance);
  const OdGePoint3d corners[4] = {camera + w - x * a - up * b, camera + w + x * a - up * b,
                                  camera + w + x * a + up * b, camera + w - x * a + up * b};
  const double vectorTol = OdGeContext::defaultTol.equalVector();
  for (int i = 0; i < 4; ++i)
  {
    SidePlane plane;
    if (!plane.set(corners[i], camera, corners[(i + 1) % 4])) continue;
    const OdGePoint3d far(plane.normal.x > 0 ? bMax.x : bMin.x,
                          plane.normal.y > 0 ? bMax.y : bMin.y,
                          plane.normal.z > 0 ? bMax.z : bMin.z);
    const double signedDistance =
        plane.normal.x * far.x + plane.normal.y * far.y + plane.normal.z * far.z + plane.d;
    if (signedDistance < -vectorTol) return false;
  }
  return true;
}

void OdDbSpatialFilter::getClipBoundary(OdGiClipBoundary& boundary, bool& enabled,
                                        bool bForPlot) const
{
  assertReadEnabled();
  FilterReadLock lock(this);
  OdDbSpatialFilterImpl* pImpl = OdDbSpatialFilterImpl::getImpl(this);
  boundary.m_vNormal = pImpl->m_vNormal;
  boundary.m_ptPoint = pImpl->m_ptPoint;
  boundary.m_Points = pImpl->m_inverted ? pImpl->effectiveBoundary(this) : pImpl->m_Points;
  boundary.m_xToClipSpace = usable(pImpl->m_xToClipSpace);
  boundary.m_xInverseBlockRefXForm = usable(pImpl->m_xInverseBlockRefXForm);
  boundary.m_dFrontClipZ = pImpl->m_dFrontClipZ;
  boundary.m_dBackClipZ = pImpl->m_dBackClipZ;
  boundary.m_bClippingFront = pImpl->m_bClippingFront;
  boundary.m_bClippingBack = pImpl->m_bClippingBack;
  boundary.m_bDrawBoundary = false;
  enabled = pImpl->m_enabled;
  if (const OdDbDatabase* pDb = database())
  {
    const OdInt16 frame = pDb->getXCLIPFRAME();
    boundary.m_bDrawBoundary = bForPlot ? frame == 1 : frame != 0;
  }
}

OdResult OdDbSpatialFilter::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbFilter::readDwgFields(pFiler);
  if (res != eOk) return res;
  OdDbSpatialFilterImpl* pImpl = OdDbSpatialFilterImpl::getImpl(this);
  readPoints(pFiler, readPointCount(pFiler), pImpl->m_Points);
  pImpl->m_vNormal = pFiler->readVector3d();
  pImpl->m_ptPoint = pFiler->readPoint3d();
  pImpl->m_enabled = pFiler->readInt16() != 0;
  pImpl->m_bClippingFront = pFiler->readInt16() != 0;
  pImpl->m_dFrontClipZ = pImpl->m_bClippingFront ? pFiler->readDouble() : kNoDistance;
  pImpl->m_bClippingBack = pFiler->readInt16() != 0;
  pImpl->m_dBackClipZ = pImpl->m_bClippingBack ? pFiler->readDouble() : kNoDistance;
  readMatrixRows(pFiler, pImpl->m_xInverseBlockRefXForm);
  readMatrixRows(pFiler, pImpl->m_xToClipSpace);
  if (pFiler->filerType() != OdDbFiler::kFileFiler)
  {
    pImpl->m_inverted = pFiler->readBool();
    pImpl->m_keyhole.clear();
    if (pImpl->m_inverted) readPoints(pFiler, readPointCount(pFiler), pImpl->m_keyhole);
  }
  return eOk;
}

void OdDbSpatialFilter::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbFilter::writeDwgFields(pFiler);
  OdDbSpatialFilterImpl* pImpl = OdDbSpatialFilterImpl::getImpl(this);
  writePoints(pFiler, pImpl->m_Points);
  pFiler->writeVector3d(pImpl->m_vNormal);
  pFiler->writePoint3d(pImpl->m_ptPoint);
  pFiler->writeInt16(pImpl->m_enabled ? 1 : 0);
  pFiler->writeInt16(pImpl->m_bClippingFront ? 1 : 0);
  if (pImpl->m_bClippingFront) pFiler->writeDouble(pImpl->m_dFrontClipZ);
  pFiler->writeInt16(pImpl->m_bClippingBack ? 1 : 0);
  if (pImpl->m_bClippingBack) pFiler->writeDouble(pImpl->m_dBackClipZ);
  writeMatrixRows(pFiler, pImpl->m_xInverseBlockRefXForm);
  writeMatrixRows(pFiler, pImpl->m_xToClipSpace);
  if (pFiler->filerType() != OdDbFiler::kFileFiler)
  {
    pFiler->writeBool(pImpl->m_inverted);
    if (pImpl->m_inverted) writePoints(pFiler, pImpl->effectiveBoundary(this));
  }
}

OdResult OdDbSpatialFilter::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbFilter::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(L"AcDbSpatialFilter"))) return eOk;
  OdDbSpatialFilterImpl* pImpl = OdDbSpatialFilterImpl::getImpl(this);
  unsigned counter = 0;
  bool bFortyOrBackSeen = false;
  while (!pFiler->atEndOfSubclass())
  {
    const int code = pFiler->nextGroupCode();
    switch (code)
    {
      case 70:
        // Read unsigned: the count is 16 bits wide and sizes the array.
        pImpl->m_Points.resize(OdUInt16(pFiler->readInt16()));
        counter = 0;
        break;
      case 170:
        pImpl->m_keyhole.resize(OdUInt16(pFiler->readInt16()));
        counter = 0;
        break;
      case 10:
      case 12:
      {
        OdGePoint2dArray& points = code == 10 ? pImpl->m_Points : pImpl->m_keyhole;
        if (counter >= points.length()) throw OdError_InvalidIndex();
        pFiler->readPoint2d(points[counter++]);
        break;
      }
      case 11:
        pFiler->readPoint3d(pImpl->m_ptPoint);
        break;
      case 210:
        pFiler->readVector3d(pImpl->m_vNormal);
        break;
      case 71:
        pImpl->m_enabled = pFiler->readInt16() != 0;
        break;
      case 72:
        pImpl->m_bClippingFront = pFiler->readInt16() != 0;
        break;
      case 73:
        pImpl->m_bClippingBack = pFiler->readInt16() != 0;
        bFortyOrBackSeen = true;
        break;
      case 41:
        pImpl->m_dBackClipZ = pFiler->readDouble();
        break;
      case 290:
        pImpl->m_inverted = pFiler->readBool();
        break;
      case 40:
        if (!bFortyOrBackSeen)
        {
          pImpl->m_dFrontClipZ = pFiler->readDouble();
          bFortyOrBackSeen = true;
          break;
        }
        {
          // The 24 matrix values come in a row; a group of another code
          // ends them early and is read again.
          OdGeMatrix3d* matrices[2] = {&pImpl->m_xInverseBlockRefXForm, &pImpl->m_xToClipSpace};
          bool bFirst = true;
          for (int value = 0; value < 24; ++value)
          {
            if (!bFirst && pFiler->nextGroupCode() != 40)
            {
              pFiler->pushBackItem();
              break;
            }
            bFirst = false;
            (*matrices[value / 12])[unsigned(value % 12) / 4][unsigned(value % 4)] =
                pFiler->readDouble();
          }
        }
        break;
      default:
        break;
    }
  }
  return eOk;
}

void OdDbSpatialFilter::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbFilter::writeDxfFields(pFiler);
  OdDbSpatialFilterImpl* pImpl = OdDbSpatialFilterImpl::getImpl(this);
  pFiler->writeSubclassMarker(OdString(L"AcDbSpatialFilter"));
  const OdUInt32 count = filedPointCount(pImpl->m_Points);
  pFiler->writeInt16(70, OdInt16(count));
  for (OdUInt32 n = 0; n < count; ++n) pFiler->writePoint2d(10, pImpl->m_Points[n]);
  pFiler->writeVector3d(210, pImpl->m_vNormal);
  pFiler->writePoint3d(11, pImpl->m_ptPoint);
  pFiler->writeInt16(71, pImpl->m_enabled ? 1 : 0);
  pFiler->writeInt16(72, pImpl->m_bClippingFront ? 1 : 0);
  if (pImpl->m_bClippingFront) pFiler->writeDouble(40, pImpl->m_dFrontClipZ);
  pFiler->writeInt16(73, pImpl->m_bClippingBack ? 1 : 0);
  if (pImpl->m_bClippingBack) pFiler->writeDouble(41, pImpl->m_dBackClipZ);
  for (const OdGeMatrix3d* pMatrix : {&pImpl->m_xInverseBlockRefXForm, &pImpl->m_xToClipSpace})
  {
    for (unsigned row = 0; row < 3; ++row)
      for (unsigned column = 0; column < 4; ++column)
        pFiler->writeDouble(40, (*pMatrix)[row][column]);
  }
  if (pFiler->filerType() != OdDbFiler::kFileFiler)
  {
    pFiler->writeBool(290, pImpl->m_inverted);
    if (pImpl->m_inverted)
    {
      const OdGePoint2dArray& keyhole = pImpl->effectiveBoundary(this);
      const OdUInt32 keyholeCount = filedPointCount(keyhole);
      pFiler->writeInt16(170, OdInt16(keyholeCount));
      for (OdUInt32 n = 0; n < keyholeCount; ++n) pFiler->writePoint2d(12, keyhole[n]);
    }
  }
}
