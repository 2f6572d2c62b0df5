// OdDbObjectReactor: an in-memory observer of one or more database objects.
#ifndef OD_ODDBOBJECTREACTOR_H
#define OD_ODDBOBJECTREACTOR_H

#include "OdSmartPtr.h"
#include "RxObject.h"

class OdDbObject;
class OdDbObjectId;

// Attached to an object with OdDbObject::addReactor. Every notification takes
// the notifying object first; the defaults do nothing. Registered as
// "OdDbObjectReactor"; abstract (createObject answers null).
class OdDbObjectReactor : public OdRxObject
{
public:
  ODRX_DECLARE_MEMBERS(OdDbObjectReactor);

  // Never sent by the object base.
  virtual void reservedNotificationA(const OdDbObject* pObject);
  virtual void copied(const OdDbObject* pObject, const OdDbObject* pNewObject);
  virtual void erased(const OdDbObject* pObject, bool erasing = true);
  // The object is about to be destroyed in memory.
  virtual void objectDeleted(const OdDbObject* pObject);
  virtual void openedForModify(const OdDbObject* pObject);
  virtual void modificationEnded(const OdDbObject* pObject);
  virtual void modified(const OdDbObject* pObject);
  // Never sent by the object base.
  virtual void reservedNotificationB(const OdDbObject* pObject);
  virtual void modifiedByUndo(const OdDbObject* pObject);
  virtual void modifiedXData(const OdDbObject* pObject);
  virtual void erasedByUndo(const OdDbObject* pObject);
  virtual void unerasedByUndo(const OdDbObject* pObject);
  // The last notification of a close; the object is given by its id.
  virtual void closed(const OdDbObjectId& objectId);
};

typedef OdSmartPtr<OdDbObjectReactor> OdDbObjectReactorPtr;

#endif  // OD_ODDBOBJECTREACTOR_H
