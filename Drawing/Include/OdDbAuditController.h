// OdDbAuditController: the filer controller that runs the audit of a whole drawing database.
#ifndef OD_ODDBAUDITCONTROLLER_H
#define OD_ODDBAUDITCONTROLLER_H

#include "OdDbFilerController.h"
#include "RxObjectImpl.h"

class OdAuditInfo;
class OdDbAuditFiler;
class OdDbDictionary;
class OdRxClass;

// Lives for one audit. It checks the database itself, walks every object that
// the symbol tables and the named objects dictionary own (directly or through
// owned objects) breadth-first, auditing each once through one audit filer,
// checks the classes of the well-known named dictionaries and ends with the
// block reference cycle check. Reports and repairs go through the audit info.
class OdDbAuditController : public OdRxObjectImpl<OdDbFilerController, OdDbFilerController>
{
 public:
  // File version 33, maintenance release 4.
  OdDbAuditController();

  // The whole run. Exceptions of a step leave it (the audit filer is gone
  // then; the progress meter is not stopped).
  void auditDatabase(OdDbDatabase* pDb, OdAuditInfo* pAuditInfo);

  // Keeps the database, hands the audit info on and starts the progress meter
  // with "Auditing...".
  void startAudit(OdDbDatabase* pDb, OdAuditInfo* pAuditInfo);
  // Stops the progress meter.
  void endAudit();

  // Audits the root (opened for write when fixing, else for read) and then
  // everything queued while doing so, in queue order. Ids that do not open
  // are skipped silently.
  void auditTree(const OdDbObjectId& rootId, OdAuditInfo* pAuditInfo, OdDbAuditFiler* pFiler);
  // Class checks of the well-known entries and sub-dictionaries, with the
  // default multileader style and scale list repairs among them, then
  // auditTree of the dictionary. OdError_NotThatKindOfClass when it opens as
  // something else than a dictionary.
  void auditNamedObjectsDictionary(const OdDbObjectId& nodId, OdAuditInfo* pAuditInfo,
                                   OdDbAuditFiler* pFiler);
};

// Runs the audit of the database through a temporary controller, then prints
// "%d objects audited" and "Total errors found during audit %d, fixed %d".
// OdError eNullObjectPointer for a null audit info or database.
void oddbAuditDatabase(OdDbDatabase* pDb, OdAuditInfo* pAuditInfo);

// Whether the entry of the key exists, opens (for write when fixing) and is of
// the class. An entry of another class is reported ("%ls (%ls)" of its class
// and the key, the class name, "Removed") and, when fixing, erased while its
// dictionary entry stays. A class that is not registered (null) cannot be
// told: the entry passes then.
bool oddbAuditDictionaryEntryClass(const OdString& key, OdRxClass* pClass, OdDbDictionary* pDict,
                                   OdAuditInfo* pAuditInfo);
// The sub-dictionary of the key must be a dictionary (with a default when
// bWithDefault) and every entry of it an object of the entry class; an entry
// of another class is reported and, when fixing, removed from the
// sub-dictionary by name (the object stays). Entries that do not open are
// skipped; a null entry class checks no entry.
void oddbAuditSubDictionary(const OdString& key, OdRxClass* pEntryClass, OdDbDictionary* pDict,
                            OdAuditInfo* pAuditInfo, bool bWithDefault);

#endif  // OD_ODDBAUDITCONTROLLER_H
