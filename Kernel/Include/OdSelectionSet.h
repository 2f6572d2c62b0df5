// OdSelectionSet: a set of selected database members with how each was selected.
#ifndef OD_ODSELECTIONSET_H
#define OD_ODSELECTIONSET_H

#include "OdSelectionSetIterator.h"

class OdRxObject;
typedef OdRxObject OdDbBaseDatabase;

// Members are passed as object-id records (OdDbStub), subentities as
// database-neutral paths. Implemented by the database layers, which add typed
// forms of the same operations.
class OdSelectionSet : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdSelectionSet);

  // The database the set belongs to.
  virtual OdDbBaseDatabase* ownerDatabase() const = 0;
  // A new iterator standing on the first member.
  virtual OdSelectionSetIteratorPtr createIterator() const = 0;
  // Number of members.
  virtual OdUInt32 memberCount() const = 0;

  virtual void append(OdDbStub* pMemberId, const OdDbSelectionMethod* pMethod) = 0;
  virtual void append(const OdBaseSubentPath& subentPath, const OdDbSelectionMethod* pMethod) = 0;
  // Adds every member of pOther with its selection method, and its subentities.
  virtual void append(const OdSelectionSet* pOther) = 0;

  virtual void remove(OdDbStub* pMemberId) = 0;
  virtual void remove(const OdBaseSubentPath& subentPath) = 0;
  // Removes the members and subentities of pOther.
  virtual void remove(const OdSelectionSet* pOther) = 0;

  virtual bool contains(OdDbStub* pMemberId) const = 0;
  virtual bool contains(const OdBaseSubentPath& subentPath) const = 0;

  // The method recorded for the member; null when it is no member.
  virtual OdDbSelectionMethodPtr selectionMethod(OdDbStub* pMemberId) const = 0;

  // Removes all members.
  virtual void clear() = 0;
};

typedef OdSmartPtr<OdSelectionSet> OdSelectionSetPtr;

#endif  // OD_ODSELECTIONSET_H
