// OdRxEventReactor: observer of database-wide events.
#ifndef OD_ODRXEVENTREACTOR_H
#define OD_ODRXEVENTREACTOR_H

#include "OdDbObjectId.h"
#include "OdSmartPtr.h"
#include "RxObject.h"

class OdDbDatabase;
class OdDbIdMapping;
class OdGeMatrix3d;
class OdGePoint3d;
class OdString;

// Registered with the process-wide event service (OdRxEvent); every
// notification has an empty body, a reactor overrides what it needs. The
// slots are in the order below; each comment names the moment it is told.
class OdRxEventReactor : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdRxEventReactor);

  // The DWG loader has read the file's header into the database; the name
  // is the database's file name.
  virtual void dwgFileOpened(OdDbDatabase* pDb, const OdString& fileName);
  // The read of a drawing file has finished all its loading.
  virtual void fileReadComplete(OdDbDatabase* pDb);
  // The host services made and initialised a new database.
  virtual void databaseConstructed(OdDbDatabase* pDb);
  // The database's last reference goes: before its database reactors are
  // told goodbye and it is deleted.
  virtual void databaseToBeDestroyed(OdDbDatabase* pDb);

  // A save (DWG or DXF) under the file name begins, succeeded (the database
  // has taken the name as its own), or failed.
  virtual void beginSave(OdDbDatabase* pDb, const OdString& fileName);
  virtual void saveComplete(OdDbDatabase* pDb, const OdString& fileName);
  virtual void abortSave(OdDbDatabase* pDb);

  // A DXF file is read into the database: before reading, when the read
  // fails, after it succeeded.
  virtual void beginDxfIn(OdDbDatabase* pDb);
  virtual void abortDxfIn(OdDbDatabase* pDb);
  virtual void dxfInComplete(OdDbDatabase* pDb);
  // The database is written as a DXF file: before, on failure, after success.
  virtual void beginDxfOut(OdDbDatabase* pDb);
  virtual void abortDxfOut(OdDbDatabase* pDb);
  virtual void dxfOutComplete(OdDbDatabase* pDb);

  // Insert of a source database as a named block, or with a transform into
  // the target's model space.
  virtual void beginInsert(OdDbDatabase* pTo, const OdString& blockName, OdDbDatabase* pFrom);
  virtual void beginInsert(OdDbDatabase* pTo, const OdGeMatrix3d& xform, OdDbDatabase* pFrom);
  // The insert, after its objects are cloned and before translation.
  virtual void otherInsert(OdDbDatabase* pTo, OdDbIdMapping& idMap, OdDbDatabase* pFrom);
  virtual void abortInsert(OdDbDatabase* pTo);
  virtual void endInsert(OdDbDatabase* pTo);

  // A wblock into a new database, right after that database was created.
  virtual void wblockTargetCreated(OdDbDatabase* pTo);
  // Wblock of a set of objects with a base point, of one block, of the whole
  // database.
  virtual void beginWblock(OdDbDatabase* pTo, OdDbDatabase* pFrom, const OdGePoint3d& basePoint);
  virtual void beginWblock(OdDbDatabase* pTo, OdDbDatabase* pFrom, OdDbObjectId blockId);
  virtual void beginWblock(OdDbDatabase* pTo, OdDbDatabase* pFrom);
  // The wblock, after cloning and before translation.
  virtual void otherWblock(OdDbDatabase* pTo, OdDbIdMapping& idMap, OdDbDatabase* pFrom);
  // After abortDeepClone, resp. endDeepClone.
  virtual void abortWblock(OdDbDatabase* pTo);
  virtual void endWblock(OdDbDatabase* pTo);
  // The wblock-clone of a list of objects, after beginDeepClone.
  virtual void beginWblockObjects(OdDbDatabase* pFrom, OdDbIdMapping& idMap);

  // Every deep-clone operation: before cloning, before translation, on
  // failure, after success.
  virtual void beginDeepClone(OdDbDatabase* pTo, OdDbIdMapping& idMap);
  virtual void beginDeepCloneTranslation(OdDbIdMapping& idMap);
  virtual void abortDeepClone(OdDbIdMapping& idMap);
  virtual void endDeepClone(OdDbIdMapping& idMap);

  // Reading a drawing with partial loading accepted by the loader.
  virtual void partialLoadStarted(OdDbDatabase* pDb);
};

typedef OdSmartPtr<OdRxEventReactor> OdRxEventReactorPtr;

#endif  // OD_ODRXEVENTREACTOR_H
