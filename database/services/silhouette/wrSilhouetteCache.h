// wrSilhouetteCache: the silhouettes of one solid, region or body, one per viewport, kept across draws and saves.
#ifndef OD_WRSILHOUETTECACHE_H
#define OD_WRSILHOUETTECACHE_H

#include "OdArray.h"
#include "OdObjectsAllocator.h"
#include "wrSilhouette.h"

class OdCmEntityColor;
class OdDbDatabase;
class OdGeMatrix3d;

// The silhouettes in the order they were added. While the drawing is open
// they are keyed by viewport id; in files by viewport index, the position of
// the viewport in a fixed walk of the current space: the viewport table's
// records (erased ones skipped) in model space, the layout's viewports that
// are on in paper space, counted from 0.
class wrSilhouetteCache : public OdArray<wrSilhouette, OdObjectsAllocator<wrSilhouette> >
{
 public:
  wrSilhouetteCache() = default;
  virtual ~wrSilhouetteCache();

  // The first silhouette of the viewport, or null; a null id gives null.
  wrSilhouette* findByViewportId(const OdDbObjectId& id);
  // The first silhouette of the index, or null.
  wrSilhouette* findByIndex(OdInt64 index);
  // Once, when the database has a current space: gives each silhouette the id
  // of the viewport at its index in the walk.
  void resolveViewportIds(OdDbDatabase* pDb);
  // Before the silhouettes are written. A cache not drawn into since it was
  // built or cleared keeps its indices; otherwise the ids are resolved, every
  // silhouette is renumbered by the walk, and those whose viewport the walk
  // did not visit are dropped.
  void prepareForSave(OdDbDatabase* pDb);
  // Every index to -1.
  void invalidateIndices();
  // Drops the silhouettes with index -1, keeping the order of the others.
  void removeUnindexed();
  // How many silhouettes are to be saved.
  unsigned countToSave() const;
  // Pre-multiplies every silhouette's transform; the caller has refused
  // singular matrices and non-uniform scaling.
  void transformBy(const OdGeMatrix3d& xform);
  // Gives every wire the colour and marks the colours current.
  void setWireColor(const OdCmEntityColor& color);
  // Drops every silhouette and its wires; unchanged and unresolved again.
  void clear();
  // A silhouette was recorded.
  void setChanged() { unchanged = false; }

  // No silhouette was recorded since the cache was built or cleared.
  bool unchanged = true;
  // The viewport ids have not been worked out from the indices yet.
  bool idsUnresolved = true;
};

#endif  // OD_WRSILHOUETTECACHE_H
