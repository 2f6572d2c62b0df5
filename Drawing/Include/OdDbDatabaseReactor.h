// OdDbDatabaseReactor: an observer of the objects of a whole drawing database.
#ifndef OD_ODDBDATABASEREACTOR_H
#define OD_ODDBDATABASEREACTOR_H

#include "OdSmartPtr.h"
#include "RxObject.h"

class OdDbDatabase;
class OdDbObject;

// Attached with OdDbDatabase::addReactor. Every notification takes the database
// and the object concerned; the defaults do nothing. Registered as
// "OdDbDatabaseReactor"; abstract.
class OdDbDatabaseReactor : public OdRxObject
{
public:
  ODRX_DECLARE_MEMBERS(OdDbDatabaseReactor);

  // A new object was closed for the first time.
  virtual void objectAdded(const OdDbDatabase* pDb, const OdDbObject* pObject);
  // Undo took the object out of the drawing, or brought it back.
  virtual void objectRemovedByUndo(const OdDbDatabase* pDb, const OdDbObject* pObject);
  virtual void objectRestoredByUndo(const OdDbDatabase* pDb, const OdDbObject* pObject);
  virtual void objectOpenedForModify(const OdDbDatabase* pDb, const OdDbObject* pObject);
  virtual void objectModified(const OdDbDatabase* pDb, const OdDbObject* pObject);
  // The object became erased (erased true) or unerased.
  virtual void objectEraseChanged(const OdDbDatabase* pDb, const OdDbObject* pObject, bool erased);
};

typedef OdSmartPtr<OdDbDatabaseReactor> OdDbDatabaseReactorPtr;

#endif  // OD_ODDBDATABASEREACTOR_H
