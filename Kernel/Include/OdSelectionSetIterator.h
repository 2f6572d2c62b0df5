// OdSelectionSetIterator: walks the members of a selection set.
#ifndef OD_ODSELECTIONSETITERATOR_H
#define OD_ODSELECTIONSETITERATOR_H

#include "OdDbSelectionMethod.h"

class OdDbStub;
struct OdBaseSubentPath;

// Implemented by the database layers.
//   for (; !pIter->atEnd(); pIter->next()) use(pIter->memberId());
class OdSelectionSetIterator : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdSelectionSetIterator);

  // The selection method of the current member.
  virtual OdDbSelectionMethodPtr selectionMethod() const = 0;
  // True when no member is current.
  virtual bool atEnd() const = 0;
  // Moves to the following member; true when one is current afterwards, false
  // (without moving) when the iterator stood at the end.
  virtual bool next() = 0;
  // Number of subentities recorded for the current member; 0 at the end.
  virtual OdUInt32 subentityCount() const = 0;
  // Fills path with subentity nIndex of the current member; false at the end.
  virtual bool subentityAt(OdUInt32 nIndex, OdBaseSubentPath& path) const = 0;
  // The object-id record of the current member.
  virtual OdDbStub* memberId() const = 0;
};

typedef OdSmartPtr<OdSelectionSetIterator> OdSelectionSetIteratorPtr;

#endif  // OD_ODSELECTIONSETITERATOR_H
