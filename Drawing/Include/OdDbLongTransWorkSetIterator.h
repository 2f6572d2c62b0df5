// OdDbLongTransWorkSetIterator: a walk over the work set of a long transaction.
#ifndef OD_ODDBLONGTRANSWORKSETITERATOR_H
#define OD_ODDBLONGTRANSWORKSETITERATOR_H

#include "OdDbObjectId.h"
#include "RxObject.h"

// Visits the entries of a work set in id order that pass its two switches:
// members (or every entry with non-members included) that are not removed (or
// every entry with removed entries included). The transaction must outlive
// the iterator; adding or removing entries during a walk is not supported.
class OdDbLongTransWorkSetIterator : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbLongTransWorkSetIterator);

  // Stores the switches and moves to the first entry that passes.
  virtual void start(bool incRemovedObjs = false, bool incSecondaryObjs = false) = 0;
  virtual bool done() = 0;
  // To the next entry that passes, or to the end.
  virtual void step() = 0;
  // The current id; null at the end.
  virtual OdDbObjectId objectId() const = 0;
  virtual bool isCurrentErased() const = 0;
  virtual bool isCurrentRemoved() const = 0;
  virtual bool isCurrentMember() const = 0;
};

typedef OdSmartPtr<OdDbLongTransWorkSetIterator> OdDbLongTransWorkSetIteratorPtr;

#endif  // OD_ODDBLONGTRANSWORKSETITERATOR_H
