// OdApLongTransactionManager: the process-wide service that checks entities out of one block and back in.
#ifndef OD_ODAPLONGTRANSACTIONMANAGER_H
#define OD_ODAPLONGTRANSACTIONMANAGER_H

#include "OdArray.h"
#include "OdDbObjectId.h"
#include "RxObject.h"

class OdApLongTransactionReactor;
class OdDbDatabase;
class OdDbIdMapping;

// Check-out clones the chosen entities of one block into a destination block
// and hides the sources; the caller edits the clones; check-in writes the
// edits back over the sources, which keep their ids; abort throws the clones
// away and shows the sources again. One instance is kept in the system
// registry under "OdApLongTransactionManager".
class OdApLongTransactionManager : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdApLongTransactionManager);

  // Results: eOk, eInvalidInput (empty list, invalid destination block, any
  // failure that is no OdError), eWrongDatabase (destination in an external
  // reference), eObjectToMoveNotAnEntity, eInvalidOwnerObject,
  // eEntityIsExcludedFromLongTransaction (excluded ids in errorMap), eVetoed,
  // or the code of an OdError raised while cloning. A null entry splits the
  // list: later ids join the work set where they stand.
  virtual OdResult checkOut(OdDbObjectId& transId, OdArray<OdDbObjectId>& ids, const OdDbObjectId& destinationBlock,
                            OdDbIdMapping& errorMap, const OdDbObjectId& lockBlockRef = OdDbObjectId()) = 0;
  virtual OdResult checkIn(const OdDbObjectId& transId, OdDbIdMapping& errorMap, bool keepObjs = false) = 0;
  // Always eOk; errors are thrown.
  virtual OdResult abortCheckOut(const OdDbObjectId& transId, bool keepObjs = false) = 0;
  // The database's current long transaction; null when none.
  virtual OdDbObjectId currentLongTransaction(const OdDbDatabase* pDb) const = 0;
  virtual void addReactor(OdApLongTransactionReactor* pReactor) = 0;
  virtual void removeReactor(OdApLongTransactionReactor* pReactor) = 0;
  // eNullObjectPointer for null, eWrongObjectType for OdDbObject and
  // OdDbEntity themselves; a class is listed once.
  virtual OdResult excludeClass(const OdRxClass* pClass) = 0;
  // Exact match.
  virtual bool isClassExcluded(const OdRxClass* pClass) const = 0;
};

typedef OdSmartPtr<OdApLongTransactionManager> OdApLongTransactionManagerPtr;

// The registered service (not add-referenced); null while none is registered.
OdApLongTransactionManager* getLongTransactionManager();

// Starts and stops the service: the class, one manager in the system registry.
void oddbStartLongTransactionManager();
void oddbStopLongTransactionManager();

#endif  // OD_ODAPLONGTRANSACTIONMANAGER_H
