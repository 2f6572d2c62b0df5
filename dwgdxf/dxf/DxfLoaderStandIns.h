// What the DXF loader asks of parts of the database that do not exist yet:
// one named stand-in each, so that each gets its real body in one place.
#ifndef OD_DXFLOADERSTANDINS_H
#define OD_DXFLOADERSTANDINS_H

#include "OdDbHandle.h"
#include "OdString.h"

class OdAuditInfo;
class OdDbCommonDxfFilerImpl;
class OdDbDatabase;
class OdDbFilerController;
class OdDbObjectId;
class OdRxClass;

// The missing symbol tables, the spaces and the standard records of a
// drawing read from a file (the database's ensureStandardObjects). With an
// audit info that does not fix errors nothing is created.
void oddbDxfEnsureStandardObjects(OdDbDatabase* pDb, OdAuditInfo* pAuditInfo);
// The named objects dictionary and the standard dictionaries in it (the
// database's ensureRootDictionaries).
void oddbDxfEnsureRootDictionaries(OdDbDatabase* pDb, OdAuditInfo* pAuditInfo);
// The layouts of the two spaces (the database's repairLayouts): nothing until
// layouts exist.
void oddbDxfRepairLayouts(OdDbDatabase* pDb);
// A class of the file's class section joins the database's class list (the
// controller's addClass with index -1): the registered class of that name
// when there is one, else the file's description.
void oddbDxfAddFileClass(OdDbFilerController* pController, OdRxClass* pClass);

// What a BLOCK record gives until the block begin entity exists: read from
// the filer after the record's name and handle, up to the next record. The
// block's name (2), flags (70), base point (10), external reference path (1)
// and description (4) go to the block table record of that name, created
// and added to the block table when missing. Answers the record's id; a
// BLOCK without name is OdError eBadDxfSequence.

OdDbObjectId oddbDxfReadBlockBegin(OdDbCommonDxfFilerImpl* pFiler, OdDbDatabase* pDb);

// The ACDSDATA section until data storage exists: skipped up to its ENDSEC.
void oddbDxfSkipDataStorageSection(OdDbCommonDxfFilerImpl* pFiler);

#endif  // OD_DXFLOADERSTANDINS_H
