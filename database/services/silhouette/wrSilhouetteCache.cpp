// The silhouette cache: lookups by viewport, the id and index upkeep around saves, transform and colour of the wires.
#include "wrSilhouetteCache.h"

#include <cmath>

#include "DbSilhouetteViewportWalk.h"
#include "OdCmEntityColor.h"

namespace
{
constexpr double kViewTolerance = 1e-7;

bool sameWithin(const OdGeVector3d& a, const OdGeVector3d& b)
{
  return std::fabs(a.x - b.x) <= kViewTolerance && std::fabs(a.y - b.y) <= kViewTolerance &&
         std::fabs(a.z - b.z) <= kViewTolerance;
}

// The vector scaled to unit length; false for a zero (or unusable) one.
bool unit(const OdGeVector3d& v, OdGeVector3d& result)
{
  const double length = v.length();
  if (!(length > 0.0) || !std::isfinite(length)) return false;
  result = v / length;
  return true;
}
}  // namespace

bool wrSilhouette::isSameView(const OdGeVector3d& viewDir, const OdGeVector3d& up, bool bPerspective) const
{
  if (perspective != bPerspective) return false;
  OdGeVector3d direction;
  if (!unit(directionTo - directionFrom, direction)) return false;
  if (!sameWithin(direction, viewDir)) return false;
  OdGeVector3d unitUp;
  // A zero up vector normalises to itself.
  if (!unit(upVector, unitUp)) unitUp = upVector;
  return sameWithin(unitUp, up);
}

wrSilhouetteCache::~wrSilhouetteCache() = default;

wrSilhouette* wrSilhouetteCache::findByViewportId(const OdDbObjectId& id)
{
  if (id.isNull()) return nullptr;
  for (unsigned i = 0; i < length(); ++i)
    if ((*this)[i].vpId == id) return &(*this)[i];
  return nullptr;
}

wrSilhouette* wrSilhouetteCache::findByIndex(OdInt64 index)
{
  for (unsigned i = 0; i < length(); ++i)
    if ((*this)[i].vpIndex == index) return &(*this)[i];
  return nullptr;
}

void wrSilhouetteCache::resolveViewportIds(OdDbDatabase* pDb)
{
  if (!idsUnresolved) return;
  if (!pDb || OdDbSilhouetteViewportsStandIn::currentSpaceId(pDb).isNull()) return;
  idsUnresolved = false;
  oddbWalkSilhouetteViewports(pDb, [this](OdInt64 position, const OdDbObjectId& id) {
    if (wrSilhouette* pSilhouette = findByIndex(position)) pSilhouette->vpId = id;
  });
}

void wrSilhouetteCache::prepareForSave(OdDbDatabase* pDb)
{
  // Silhouettes read from a file and never redrawn go back with their indices.
  if (unchanged) return;
  resolveViewportIds(pDb);
  invalidateIndices();
  oddbWalkSilhouetteViewports(pDb, [this](OdInt64 position, const OdDbObjectId& id) {
    if (wrSilhouette* pSilhouette = findByViewportId(id)) pSilhouette->vpIndex = position;
  });
  removeUnindexed();
}

void wrSilhouetteCache::invalidateIndices()
{
  for (unsigned i = 0; i < length(); ++i) (*this)[i].vpIndex = -1;
}

void wrSilhouetteCache::removeUnindexed()
{
  unsigned kept = 0;
  for (unsigned i = 0; i < length(); ++i)
  {
    if ((*this)[i].vpIndex == -1) continue;
    if (kept != i) (*this)[kept] = (*this)[i];
    ++kept;
  }
  resize(kept);
}

unsigned wrSilhouetteCache::countToSave() const
{
  unsigned count = 0;
  for (unsigned i = 0; i < length(); ++i)
    if ((*this)[i].toSave) ++count;
  return count;
}

void wrSilhouetteCache::transformBy(const OdGeMatrix3d& xform)
{
  for (unsigned i = 0; i < length(); ++i) (*this)[i].xform.preMultBy(xform);
}

void wrSilhouetteCache::setWireColor(const OdCmEntityColor& color)
{
  for (unsigned i = 0; i < length(); ++i)
  {
    wrSilhouette& silhouette = (*this)[i];
    for (unsigned w = 0; w < silhouette.wires.length(); ++w) silhouette.wires[w].color = color;
    silhouette.colorsCurrent = true;
  }
}

void wrSilhouetteCache::clear()
{
  unchanged = true;
  idsUnresolved = true;
  OdArray<wrSilhouette, OdObjectsAllocator<wrSilhouette> >::clear();
}
