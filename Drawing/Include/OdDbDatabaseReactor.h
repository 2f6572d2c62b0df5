// OdDbDatabaseReactor: an observer of the objects of a whole drawing database.
#ifndef OD_ODDBDATABASEREACTOR_H
#define OD_ODDBDATABASEREACTOR_H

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
  // stored.
  virtual void headerSysVarWillChange(const OdDbDatabase* pDb, const OdString& name);
  virtual void headerSysVarPUCSORGTOPWillChange(const OdDbDatabase* pDb);
  virtual void headerSysVarPUCSORGBOTTOMWillChange(const OdDbDatabase* pDb);
  virtual void headerSysVarPUCSORGLEFTWillChange(const OdDbDatabase* pDb);
  virtual void headerSysVarPUCSORGRIGHTWillChange(const OdDbDatabase* pDb);
  virtual void headerSysVarPUCSORGFRONTWillChange(const OdDbDatabase* pDb);
  virtual void headerSysVarPUCSORGBACKWillChange(const OdDbDatabase* pDb);
  virtual void headerSysVarUCSORGTOPWillChange(const OdDbDatabase* pDb);
  virtual void headerSysVarUCSORGBOTTOMWillChange(const OdDbDatabase* pDb);
  virtual void headerSysVarUCSORGLEFTWillChange(const OdDbDatabase* pDb);
  virtual void headerSysVarUCSORGRIGHTWillChange(const OdDbDatabase* pDb);
  virtual void headerSysVarUCSORGFRONTWillChange(const OdDbDatabase* pDb);
  virtual void headerSysVarUCSORGBACKWillChange(const OdDbDatabase* pDb);
  virtual void headerSysVarChanged(const OdDbDatabase* pDb, const OdString& name);
  virtual void headerSysVarPUCSORGTOPChanged(const OdDbDatabase* pDb);
  virtual void headerSysVarPUCSORGBOTTOMChanged(const OdDbDatabase* pDb);
  virtual void headerSysVarPUCSORGLEFTChanged(const OdDbDatabase* pDb);
  virtual void headerSysVarPUCSORGRIGHTChanged(const OdDbDatabase* pDb);
  virtual void headerSysVarPUCSORGFRONTChanged(const OdDbDatabase* pDb);
  virtual void headerSysVarPUCSORGBACKChanged(const OdDbDatabase* pDb);
  virtual void headerSysVarUCSORGTOPChanged(const OdDbDatabase* pDb);
  virtual void headerSysVarUCSORGBOTTOMChanged(const OdDbDatabase* pDb);
  virtual void headerSysVarUCSORGLEFTChanged(const OdDbDatabase* pDb);
  virtual void headerSysVarUCSORGRIGHTChanged(const OdDbDatabase* pDb);
  virtual void headerSysVarUCSORGFRONTChanged(const OdDbDatabase* pDb);
  virtual void headerSysVarUCSORGBACKChanged(const OdDbDatabase* pDb);

  // The database is about to be deleted: its last outside reference went.
  virtual void databaseDeleting(const OdDbDatabase* pDb);
};

typedef OdSmartPtr<OdDbDatabaseReactor> OdDbDatabaseReactorPtr;

#endif  // OD_ODDBDATABASEREACTOR_H
