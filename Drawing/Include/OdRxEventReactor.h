// OdRxEventReactor: observer of database-wide events.
#ifndef OD_ODRXEVENTREACTOR_H
#define OD_ODRXEVENTREACTOR_H

#include "OdDbObjectId.h"
#include "OdSmartPtr.h"
#include "RxObject.h"

class OdDbDatabase;
class OdDbIdMapping;
class OdGePoint3d;
class OdString;

// Registered with the process-wide event service (OdRxEvent); every
// notification has an empty body, a reactor overrides what it needs. These
// are the notifications of insert, wblock and deep-clone operations, in the
// order of their slots.
class OdRxEventReactor : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdRxEventReactor);

  // Insert of a source database as a named block.
  virtual void beginInsert(OdDbDatabase* pTo, const OdString& blockName, OdDbDatabase* pFrom);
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

  // Every deep-clone operation: before cloning, before translation, on
  // failure, after success.
  virtual void beginDeepClone(OdDbDatabase* pTo, OdDbIdMapping& idMap);
  virtual void beginDeepCloneTranslation(OdDbIdMapping& idMap);
  virtual void abortDeepClone(OdDbIdMapping& idMap);
  virtual void endDeepClone(OdDbIdMapping& idMap);

  // The host services made a new database.
  virtual void databaseCreated(OdDbDatabase* pDb);
  // A database is about to be deleted (its last outside reference went).
  virtual void databaseDeleting(OdDbDatabase* pDb);

  // A DXF file is read into the database: before reading, when the read
  // fails, after it succeeded.
  virtual void dxfInStarting(OdDbDatabase* pDb);
  virtual void dxfInAborted(OdDbDatabase* pDb);
  virtual void dxfInFinished(OdDbDatabase* pDb);
  // Reading a drawing: the read has filled the database.
  virtual void drawingRead(OdDbDatabase* pDb);
  // Reading a drawing: a partial read begins.
  virtual void partialOpenStarting(OdDbDatabase* pDb);
  // A save of the database to the file name begins, ended, or failed.
  virtual void saveStarting(OdDbDatabase* pDb, const OdString& fileName);
  virtual void saveFinished(OdDbDatabase* pDb, const OdString& fileName);
  virtual void saveAborted(OdDbDatabase* pDb);
  // Writing the database as a DXF file begins, failed, or ended.
  virtual void dxfOutStarting(OdDbDatabase* pDb);
  virtual void dxfOutAborted(OdDbDatabase* pDb);
  virtual void dxfOutFinished(OdDbDatabase* pDb);
};

typedef OdSmartPtr<OdRxEventReactor> OdRxEventReactorPtr;

#endif  // OD_ODRXEVENTREACTOR_H
