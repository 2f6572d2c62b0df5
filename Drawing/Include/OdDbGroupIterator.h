// OdDbGroupIterator: walks the valid members of a group.
#ifndef OD_ODDBGROUPITERATOR_H
#define OD_ODDBGROUPITERATOR_H

#include "OdDbObject.h"

// Addresses the group's member array directly: valid while the group stays
// open and its members unchanged. Null and erased entries are skipped.
class OdDbGroupIterator : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbGroupIterator);

  // The current entry opened in the mode, erased objects not opened.
  virtual OdDbObjectPtr openObject(int openMode = kOpenForRead) const = 0;
  virtual OdDbObjectId objectId() const = 0;
  virtual bool done() const = 0;
  // False when already at the end; else whether an entry is left.
  virtual bool next() = 0;

 protected:
  OdDbGroupIterator() = default;
};

typedef OdSmartPtr<OdDbGroupIterator> OdDbGroupIteratorPtr;

#endif  // OD_ODDBGROUPITERATOR_H
