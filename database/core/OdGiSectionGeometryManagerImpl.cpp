// The drawing database's section geometry manager: live sections, transient
// sections, the geometry of one entity cut by a section, and boxes against
// plane sections.
#include "OdGiSectionGeometryManagerImpl.h"

#include <cmath>

#include "DbSectionStandIn.h"
#include "Ge/OdGeExtents3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Gi/OdGiSectionGeometry.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbEntity.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdGiSectionGeometryMapImpl.h"
#include "OdStaticRxObject.h"
#include "RxObjectImpl.h"

namespace
{
const double kSegmentTol = 1e-10;

int sideOf(const OdGePoint3d& point, const OdGePoint3d& origin, const OdGeVector3d& normal)
{
  const double distance = normal.dotProduct(point - origin);
  if (distance < -kSegmentTol) return -1;
  if (distance > kSegmentTol) return 1;
  return 0;
}
}  // namespace

OdInt32 oddbClassifyExtentsBySegments(const OdGePoint3d* pVertices, unsigned int count,
                                      const OdGeVector3d& verticalDirection,
                                      const OdGeVector3d& normal,
                                      const OdGeVector3d& viewingDirection,
                                      const OdGeExtents3d& extents)
{
  if (count < 2) return 0;
  const OdGePoint3d& lo = extents.minPoint();
  const OdGePoint3d& hi = extents.maxPoint();
  const OdGePoint3d corners[8] = {
      {lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z},
      {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z}};
  const bool flip = normal.dotProduct(viewingDirection) < 0.0;

  int running = 0;
  bool first = true;
  for (unsigned int i = 1; i < count; ++i)
  {
    const OdGeVector3d d = pVertices[i] - pVertices[i - 1];
    if (d.length() <= kSegmentTol) continue;
    OdGeVector3d n = verticalDirection.crossProduct(d);
    const double length = n.length();
    if (length <= kSegmentTol) continue;
    n /= length;
    if (flip) n = -n;

    const int side = sideOf(corners[0], pVertices[i - 1], n);
    for (int c = 1; c < 8; ++c)
      if (sideOf(corners[c], pVertices[i - 1], n) != side) return 0;
    if (!first && side != running) return 0;
    if (side == 0) return 0;
    running = side;
    first = false;
  }
  return -running;
}

OdDbStub* OdGiSectionGeometryManagerImpl::getLiveSection(OdDbStub* spaceId, OdDbStub*& settingsId)
{
  if (!spaceId) return nullptr;
  const OdDbObjectId space(spaceId);
  OdDbDatabase* pDb = space.database();
  if (!pDb) return nullptr;
  OdDbObjectPtr pNamed = pDb->getNamedObjectsDictionaryId().openObject();
  OdDbDictionary* pDict = dynamic_cast<OdDbDictionary*>(pNamed.get());
  if (!pDict) return nullptr;
  OdDbObjectPtr pManager = pDict->getAt(L"ACAD_SECTION_MANAGER").openObject();
  if (pManager.isNull()) return nullptr;

  OdDbObjectId sectionSettings;
  const OdDbObjectId liveId = OdDbSectionStandIn::liveSectionOfManager(pManager, sectionSettings);
  if (liveId.isNull()) return nullptr;
  OdDbObjectPtr pSection = liveId.openObject();
  if (pSection.isNull() || pSection->ownerId() != space) return nullptr;

  OdDbSectionStandIn::PlaneData data;
  if (!OdDbSectionStandIn::planeData(pSection, data)) return nullptr;
  if (data.vertices.size() < 2 || data.verticalDirection.isZeroLength()) return nullptr;
  settingsId = sectionSettings;
  return liveId;
}

OdGiDrawablePtr OdGiSectionGeometryManagerImpl::createSection(
    OdDbBaseDatabase* pBaseDb, bool, const OdGePoint3dArray& points,
    const OdGeVector3d& verticalDirection, const double* pTopHeight, const double* pBottomHeight)
{
  OdDbDatabase* pDb = dynamic_cast<OdDbDatabase*>(pBaseDb);
  if (pBaseDb && !pDb)
    throw OdError_NotThatKindOfClass(pBaseDb->getRxClass(), OdDbDatabase::classDesc());
  // The closed-boundary test looks at the first and last points.
  if (!pTopHeight && !pBottomHeight && points.isEmpty()) throw OdError_InvalidIndex();
  return OdDbSectionStandIn::createTransientSection(pDb, points, verticalDirection, pTopHeight,
                                                    pBottomHeight);
}

bool OdGiSectionGeometryManagerImpl::isLiveSection(const OdGiDrawable* pDrawable) const
{
  return pDrawable && OdDbSectionStandIn::isLiveSection(pDrawable);
}

bool OdGiSectionGeometryManagerImpl::computeSectionGeometry(const OdGiDrawable* pSection,
                                                            const OdGiDrawable* pEntity,
                                                            const OdGeMatrix3d& xform,
                                                            OdGiSectionGeometry& geometry, bool*)
{
  OdDbSectionStandIn::PlaneData data;
  if (!pSection || !OdDbSectionStandIn::planeData(pSection, data)) return false;
  const OdDbEntity* pDbEntity = dynamic_cast<const OdDbEntity*>(pEntity);
  if (!pDbEntity) return false;
  // Work on a record of our own so that a failure leaves the caller's lists
  // as they were.
  OdGiSectionGeometry result = geometry;
  if (!OdDbSectionStandIn::sectionEntity(pSection, pDbEntity, xform, result)) return false;
  geometry = result;
  return true;
}

OdGiSectionGeometryMapPtr OdGiSectionGeometryManagerImpl::createSectionGeometryMap()
{
  return OdGiSectionGeometryMapPtr(
      new OdRxObjectImpl<OdGiSectionGeometryMapImpl, OdGiSectionGeometryMap>(this), kOdRxObjAttach);
}

OdInt32 OdGiSectionGeometryManagerImpl::classifyExtents(const OdGiDrawable* pSection,
                                                        const OdGeExtents3d& extents) const
{
  OdDbSectionStandIn::PlaneData data;
  if (!pSection || !OdDbSectionStandIn::planeData(pSection, data) || data.state != 1) return -2;
  return oddbClassifyExtentsBySegments(data.vertices.getPtr(), data.vertices.size(),
                                       data.verticalDirection, data.normal,
                                       data.viewingDirection, extents);
}

OdGiSectionGeometryManager* oddbSectionGeometryManager()
{
  static OdStaticRxObject<OdGiSectionGeometryManagerImpl> s_manager;
  return &s_manager;
}
