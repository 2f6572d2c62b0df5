// OdSiSpatialIndex: a space-partition tree of entity boxes answering "what meets this shape".
#ifndef OD_SI_ODSISPATIALINDEX_H
#define OD_SI_ODSISPATIALINDEX_H

#include "OdSmartPtr.h"
#include "RxObject.h"

class OdGeExtents3d;
class OdGeTol;
class OdSiEntity;
class OdSiShape;
class OdSiVisitor;

// Insertions are collected until the index is first asked something (query,
// extents, tolerance, setTolerance), which builds the tree in one pass; after that
// entities go straight into the tree. Entities without usable extents are kept
// aside and reported to every query. The index never owns its entities.
class OdSiSpatialIndex : public OdRxObject
{
public:
  ODRX_DECLARE_MEMBERS(OdSiSpatialIndex);

  virtual void insert(OdSiEntity* entity) = 0;
  // Takes the first occurrence of the entity out; false when it was not held.
  virtual bool remove(OdSiEntity* entity) = 0;
  // Reports every entity that meets the shape (and every entity without usable
  // extents) to the visitor.
  virtual void query(const OdSiShape& shape, OdSiVisitor& visitor) const = 0;
  // Forgets every entity and returns to collecting insertions.
  virtual void clear() = 0;
  // Depth below which a full leaf may split; applies to later insertions.
  virtual void setMaxTreeDepth(unsigned char depth) = 0;
  // Entities a leaf holds before it may split; applies to later insertions.
  virtual void setMaxNodeSize(unsigned char size) = 0;
  // The box of the index; false when it is empty.
  virtual bool extents(OdGeExtents3d& ext) const = 0;
  virtual int maxTreeDepth() const = 0;
  virtual int maxNodeSize() const = 0;
  // The tolerance pair: the vector value as given, the point value the working
  // tolerance of splitting and containment tests.
  virtual const OdGeTol& tolerance() const = 0;
  virtual void setTolerance(const OdGeTol& tol) = 0;
};

typedef OdSmartPtr<OdSiSpatialIndex> OdSiSpatialIndexPtr;

// Creation flags of odSiCreateSpatialIndex.
enum OdSiCreateFlags
{
  kSiPlanar = 1,         // the tree splits along x and y only
  kSiLockModify = 2,     // lock insert, remove and clear while threads run
  kSiLockBuild = 4       // lock the deferred build while threads run
};

// A new empty index (reference count 1 held by the answer). reserve, when above
// 0, is the room kept for insertions before the first build; tolerance is both
// values of the tolerance pair.
OdSiSpatialIndexPtr odSiCreateSpatialIndex(int flags, unsigned reserve, int maxTreeDepth,
                                           int maxNodeSize, double tolerance);

namespace OdSi
{
// Extents an index can place: every minimum coordinate above -1e10 and every
// maximum coordinate below 1e10 (whether minimum lies below maximum is not asked).
bool isBoundedExtents(const OdGeExtents3d& ext);
}  // namespace OdSi

#endif  // OD_SI_ODSISPATIALINDEX_H
