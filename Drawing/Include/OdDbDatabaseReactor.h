// OdDbDatabaseReactor: an observer of the objects of a whole drawing database.
#ifndef OD_ODDBDATABASEREACTOR_H
#define OD_ODDBDATABASEREACTOR_H

#include "OdDbHeaderVarList.h"
#include "OdSmartPtr.h"
#include "RxObject.h"

class OdDbDatabase;
class OdDbObject;
class OdString;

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

  // Header variables: before and after a setter stores a new value, the
  // variable's name (upper case) with the generic pair, then the variable's own
  // notification. Called while the old (will-change) or new (changed) value is
  // stored. The per-variable operations come from the lists of
  // OdDbHeaderVarList.h: a will-change notification for every header variable
  // that can be set and every dimension variable, a changed notification for
  // every header variable (read-only ones included) and every dimension
  // variable, each in list order.
  virtual void headerSysVarWillChange(const OdDbDatabase* pDb, const OdString& name);
#define ODDB_REACTOR_WILL_CHANGE(NAME) virtual void headerSysVar##NAME##WillChange(const OdDbDatabase* pDb);
#define ODDB_REACTOR_NO_WILL_CHANGE(NAME)
  ODDB_HEADER_VARS(ODDB_REACTOR_WILL_CHANGE, ODDB_REACTOR_NO_WILL_CHANGE)
  ODDB_DIM_VARS(ODDB_REACTOR_WILL_CHANGE)
#undef ODDB_REACTOR_NO_WILL_CHANGE
#undef ODDB_REACTOR_WILL_CHANGE
  virtual void headerSysVarChanged(const OdDbDatabase* pDb, const OdString& name);
#define ODDB_REACTOR_CHANGED(NAME) virtual void headerSysVar##NAME##Changed(const OdDbDatabase* pDb);
  ODDB_HEADER_VARS(ODDB_REACTOR_CHANGED, ODDB_REACTOR_CHANGED)
  ODDB_DIM_VARS(ODDB_REACTOR_CHANGED)
#undef ODDB_REACTOR_CHANGED

  // The database is about to be deleted: its last outside reference went.
  virtual void databaseDeleting(const OdDbDatabase* pDb);
};

typedef OdSmartPtr<OdDbDatabaseReactor> OdDbDatabaseReactorPtr;

#endif  // OD_ODDBDATABASEREACTOR_H
