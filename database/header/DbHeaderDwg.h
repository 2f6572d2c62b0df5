// The header variables section of DWG data (AC1012 and later): its reader,
// its writer and the values that close it in a file.
#ifndef OD_DBHEADERDWG_H
#define OD_DBHEADERDWG_H

#include "OdDbHandle.h"
#include "OdResult.h"

class OdDbDwgFiler;
class OdDbHostAppServices;
class OdDimensionInfo;
class OdString;
struct OdDbHeaderVars;

// Reads the section's values, from the filer's position, into the header
// record and the dimension variables: the order and the set of values follow
// the filer's version (dwgVersion) and kind (filerType), exactly as the writer
// produces them. texts (three texts, or null to drop them) receives the R13-R14
// block names of DIMBLK, DIMBLK1 and DIMBLK2; later versions leave it alone
// and keep the arrows as ids. Values a version does not carry keep
// what the records held. Answers eOk; a filer that runs out of data throws
// OdError_DwgObjectImproperlyRead, with the values read so far stored.
OdResult oddbReadHeaderDwg(OdDbDwgFiler* pFiler, OdDbHeaderVars& vars, OdDimensionInfo& dims,
                           OdString texts[3]);

// Writes the section for the filer's version and kind. File filers (kind 0)
// get the handle seed: the larger of nextHandle (the handle the database would
// give out next) and the record's HANDSEED; other kinds get none. Id filers
// (kinds 7 and 8) get only the object references and, from R21 on, the block
// of values at the end. The R13-R14 variables that later versions leave to
// the application come from pHostApp, or from its defaults when it is null.
// A file filer also makes the written paper space block the record's
// filePaperSpaceId. Purge filers (kind 8) and wblock-clone filers (kind 9)
// are then told, through addReference, of the objects a header keeps alive.
void oddbWriteHeaderDwg(OdDbDwgFiler* pFiler, OdDbHeaderVars& vars, const OdDimensionInfo& dims,
                        const OdDbHandle& nextHandle, const OdDbHostAppServices* pHostApp);

// The values after the header variables of a file: nothing up to AC1012;
// from AC1013 four 16-bit -1; from AC1018 also two 32-bit 0 and a false. The
// reader drops them and stops quietly when the data end early.
void oddbReadHeaderTrailer(OdDbDwgFiler* pFiler);
void oddbWriteHeaderTrailer(OdDbDwgFiler* pFiler);

#endif  // OD_DBHEADERDWG_H
