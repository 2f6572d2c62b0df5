// The converters of system variables between their stored form and the form a user reads and types.
#ifndef OD_DBSYSVARCONVERTERS_H
#define OD_DBSYSVARCONVERTERS_H

#include "OdSysVarInfo.h"
#include "OdaCommon.h"

class OdDbObjectId;
class OdResBuf;

// Every converter rewrites the buffer in place, group code and value.
// Direction 1 turns a name (5005) into the id of the record or entry of that
// name (330); any other direction turns the id back into the name.

// Over a symbol table. Towards the id: `special` (may be null), compared
// exactly, stands for the null id; otherwise the live record of the name
// (case ignored), or OdError eInvalidInput. Towards the name: the record's
// name (erased records too), an empty name for an id that is no record, and
// `special` or an empty name for the null id.
void oddbSysVarConvertRecordId(OdDbObjectId tableId, OdResBuf* pValue, OdInt32 direction,
                               const wchar_t* special);
// Over a dictionary. Towards the id: an empty name is the null id; then the
// entry of the name; failing that `special` (exact) is the null id, else
// OdError eInvalidInput. Towards the name: the entry's key, or `special` (or
// an empty name) when the dictionary does not hold the id.
void oddbSysVarConvertEntryId(OdDbObjectId dictionaryId, OdResBuf* pValue, OdInt32 direction,
                              const wchar_t* special);

// The variables' converters over their owners. The block converter shows a
// name of more than one character that starts with exactly one "_" without it.
void oddbSysVarConvertBlock(OdDbDatabase* pDb, OdResBuf* pValue, OdInt32 direction);
void oddbSysVarConvertTextStyle(OdDbDatabase* pDb, OdResBuf* pValue, OdInt32 direction);
void oddbSysVarConvertLayer(OdDbDatabase* pDb, OdResBuf* pValue, OdInt32 direction);
void oddbSysVarConvertDimLayer(OdDbDatabase* pDb, OdResBuf* pValue, OdInt32 direction);
void oddbSysVarConvertLinetype(OdDbDatabase* pDb, OdResBuf* pValue, OdInt32 direction);
void oddbSysVarConvertDimStyle(OdDbDatabase* pDb, OdResBuf* pValue, OdInt32 direction);
void oddbSysVarConvertUcs(OdDbDatabase* pDb, OdResBuf* pValue, OdInt32 direction);
void oddbSysVarConvertMaterial(OdDbDatabase* pDb, OdResBuf* pValue, OdInt32 direction);
void oddbSysVarConvertVisualStyle(OdDbDatabase* pDb, OdResBuf* pValue, OdInt32 direction);
// The null id reads "Metric50" while MEASUREMENT is 1, else "Imperial24".
void oddbSysVarConvertSectionViewStyle(OdDbDatabase* pDb, OdResBuf* pValue, OdInt32 direction);
void oddbSysVarConvertDetailViewStyle(OdDbDatabase* pDb, OdResBuf* pValue, OdInt32 direction);
// The null id reads "Standard".
void oddbSysVarConvertMLeaderStyle(OdDbDatabase* pDb, OdResBuf* pValue, OdInt32 direction);
void oddbSysVarConvertTableStyle(OdDbDatabase* pDb, OdResBuf* pValue, OdInt32 direction);
// CMLSTYLE's converter is oddbSysVarConvertMlineStyle (DbDatabaseAccessors.h).

// Flags: towards the stored form a 16-bit 0 or 1 becomes a boolean (290),
// other values throw OdError_InvalidSysvarValue with the limits 0 and 1;
// back, the boolean becomes a 16-bit 0 or 1 (5003).
void oddbSysVarConvertBool(OdDbDatabase* pDb, OdResBuf* pValue, OdInt32 direction);
// 8-bit values: towards the stored form the low 8 bits of a 16-bit value
// (280, signed); back, the 8 bits as 0 to 255 (5003).
void oddbSysVarConvertInt8(OdDbDatabase* pDb, OdResBuf* pValue, OdInt32 direction);
// Code pages: towards the stored form the number of a name (case ignored, 0
// when unknown); back, the name in capitals (OdError eInvalidInput outside
// 0 to 45).
void oddbSysVarConvertDWGCODEPAGE(OdDbDatabase* pDb, OdResBuf* pValue, OdInt32 direction);

// The converter a header or dimension variable's registry entry carries;
// null for a variable without one.
OdSysVarConvertFn oddbHeaderSysVarConverter(const wchar_t* name);

#endif  // OD_DBSYSVARCONVERTERS_H
