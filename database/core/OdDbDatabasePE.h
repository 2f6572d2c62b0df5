// OdDbDatabasePE: the drawing database's answer to the generic database
// interface of the graphics, font and drawing-context services.
#ifndef OD_ODDBDATABASEPE_H
#define OD_ODDBDATABASEPE_H

#include "OdDbBaseDatabasePE.h"
#include "OdJulianDateTime.h"

class OdDbDatabase;
class OdDbDatabaseReactor;

// A stateless extension, one static instance attached to OdDbDatabase by the
// database module's start. Every operation takes the database as a run-time
// object and narrows it with the checked cast (OdError_NotThatKindOfClass
// for any other object).
class OdDbDatabasePE : public OdBaseDatabasePEImpl
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbDatabasePE);

  // The layers (the layer table's records from the start, erased ones
  // skipped), visual styles and layouts (their dictionaries in the order
  // entries were added; both dictionaries are created when missing).
  OdRxIteratorPtr layers(OdDbBaseDatabase* pDb) const override;
  OdRxIteratorPtr visualStyles(OdDbBaseDatabase* pDb) const override;
  OdRxIteratorPtr layouts(OdDbBaseDatabase* pDb) const override;
  // The entry of the name in the visual style dictionary, which is not
  // created here; null when there is none.
  OdDbStub* findVisualStyle(OdDbBaseDatabase* pDb, const OdChar* name) const override;
  // The id of a database object; null for a null pointer or another object.
  OdDbStub* getId(const OdRxObject* pObject) const override;
  // The id of a handle without making a stub; null for an unknown handle.
  OdDbStub* getObjectId(OdDbBaseDatabase* pDb, const OdDbHandle& handle) const override;
  OdDbStub* modelBlockId(OdDbBaseDatabase* pDb) const override;
  OdDbStub* paperBlockId(OdDbBaseDatabase* pDb) const override;
  // The layout of the active space; null until layouts exist.
  OdDbStub* currentLayoutId(OdDbBaseDatabase* pDb) const override;
  OdDbStub* xrefBlockId(OdDbBaseDatabase* pDb) const override;
  // The object of an id opened for read; null when it does not open.
  OdRxObjectPtr getObject(OdDbStub* pId) const override;
  OdDbBaseHostAppServices* appServices(OdDbBaseDatabase* pDb) const override;
  OdString getFilename(OdDbBaseDatabase* pDb) const override;

  // Operations of the drawing side that the shared interface does not list
  // yet; each reads the database or its header.
  // The file the database was read from or saved to.
  OdString fileNameOf(OdDbBaseDatabase* pDb) const;
  // A transaction of the database starts or ends.
  void beginTransaction(OdDbBaseDatabase* pDb) const;
  void finishTransaction(OdDbBaseDatabase* pDb) const;
  // TDUCREATE and TDUUPDATE as local times; a value out of the conversion's
  // range (OdError eOutOfRange) is answered as stored.
  OdJulianDateTime creationTime(OdDbBaseDatabase* pDb) const;
  OdJulianDateTime updateTime(OdDbBaseDatabase* pDb) const;
  OdString fingerprintGuid(OdDbBaseDatabase* pDb) const;
  OdString versionGuid(OdDbBaseDatabase* pDb) const;
  int insertionUnits(OdDbBaseDatabase* pDb) const;
  int measurement(OdDbBaseDatabase* pDb) const;
  int codePage(OdDbBaseDatabase* pDb) const;
  // Whether a database object can be restored from its proxy; false for
  // null and other objects.
  bool isProxyRestorable(const OdRxObject* pObject) const;
  // OdError eNotImplementedYet, always.
  [[noreturn]] void notImplemented() const;

  // Attaches a reactor to the database that tells pGsReactor of its end: the
  // one given, or a new OdDbGsXrefUnloadReactor when none is; answers it.
  OdSmartPtr<OdDbDatabaseReactor> addXrefUnloadReactor(OdDbBaseDatabase* pDb,
                                                       OdDbDatabaseReactor* pReactor,
                                                       DatabaseUnloadReactor* pGsReactor) const;
  void removeDatabaseReactor(OdDbBaseDatabase* pDb, OdDbDatabaseReactor* pReactor) const;
  // Switches the database's multi-threaded mode to 1 (true) or 0; nothing for
  // a null database.
  void setMultiThreadedMode(OdDbBaseDatabase* pDb, bool bOn) const;
};

// The database module's start and stop attach and remove the extension (and
// register and remove the block iterator interfaces).
void oddbAddDatabaseProtocolExtensions();
void oddbRemoveDatabaseProtocolExtensions();

#endif  // OD_ODDBDATABASEPE_H
