// Hatch associativity: links to the boundary objects at close and in clones, reactor notifications, loops rebuilt from their objects.
#ifndef OD_DBHATCHASSOCIATIVITY_H
#define OD_DBHATCHASSOCIATIVITY_H

#include "DbHatchAssociativityClasses.h"
#include "OdDbHatchImpl.h"
#include "OdDbIdMapping.h"
#include "RxObject.h"

class OdDbDatabase;
class OdDbHatch;
class OdDbObject;

// The associative work of the hatch's close, run after the object's own
// close step: an associative hatch of a database that is neither loading nor
// pausing associative updates, and that is not a fresh clone, becomes a
// persistent reactor of every boundary object when its graphics changed in
// this open (a new hatch, rebuilt loops). A boundary object that cannot be
// opened ends associativity: the flag is cleared and every loop forgets its
// boundary objects.
void oddbHatchAssocOnClose(OdDbHatch* pHatch);

// The associative work of appending a clone (pClone, the value of the pair)
// to its owner, after the entity's own: the cloned boundary objects get the
// clone as persistent reactor; when one of them was not cloned the clone
// loses associativity and its loops' boundary object ids.
void oddbHatchAssocAppendToOwner(OdDbHatch* pClone, const OdDbIdPair& idPair, OdDbIdMapping& idMapping);

// The reactor notification for a changed boundary object: OdError
// eInvalidOpenState unless the hatch is open for notify; otherwise the
// hatch's watcher is told, unless the database is loading or pauses
// associative updates, or the notifier is being changed by undo.
void oddbHatchAssocModified(const OdDbHatch* pHatch, const OdDbObject* pNotifier);

// Rebuilds the loops of a hatch from their boundary objects on request. The
// system attaches none itself; a host that wants loops to follow their
// objects attaches one (a counted instance of a class derived from it, or
// OdStaticRxObject<OdDbHatchWatcherPE>) to the hatch class and calls
// recomputeLoops.
class OdDbHatchWatcherPE : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbHatchWatcherPE);

  // Notification that a boundary object changed: does nothing.
  virtual void modified(OdDbObject* pHatch, const OdDbObject* pNotifier);
  // Notification that the hatch itself changed: does nothing.
  virtual void hatchModified(OdDbHatch* pHatch);
  // Rebuilds, in place, every loop that lists one of the ids (the first
  // found decides); a loop whose rebuild throws stays as it was. The hatch
  // must be open for write.
  virtual void recomputeLoops(OdDbHatch* pHatch, const OdDbObjectIdArray& changedIds);
  // A loop built from the objects in the hatch plane with the hatch's
  // associativity and solid fill: its type into loopType, its curves into
  // edges (which then own them).
  virtual void rebuildLoopGeometry(OdDbHatch* pHatch, OdInt32& loopType, const OdDbObjectIdArray& sourceIds,
                                   OdDbHatchImpl::EdgeArray& edges);
};

typedef OdSmartPtr<OdDbHatchWatcherPE> OdDbHatchWatcherPEPtr;

// The watcher attached to the hatch's class, or null.
OdDbHatchWatcherPEPtr oddbHatchWatcherOf(const OdDbHatch* pHatch);

// Removes block references from the ids, examined from the last to the
// second (the first stays); an id that cannot be opened throws.
void oddbRemoveBlockReferenceIds(OdDbObjectIdArray& ids);

// The loops of every per-scale record rebuilt from the boundary objects of
// the hatch's annotative loops.
void oddbHatchUpdateScaleLoops(OdDbHatchImpl* pImpl, OdDbHatch* pHatch);

#endif  // OD_DBHATCHASSOCIATIVITY_H
