// OdSysVarInfo: one entry of the system variable registry.
#ifndef OD_ODSYSVARINFO_H
#define OD_ODSYSVARINFO_H

#include "OdSmartPtr.h"
#include "RxObject.h"

class OdDbDatabase;
class OdResBuf;

// Reads the variable of a database into a new result buffer in the variable's
// stored form; null for a null database.
typedef OdSmartPtr<OdResBuf> (*OdSysVarGetFn)(const OdDbDatabase* pDb);
// Writes the variable from a result buffer; nothing for a null database. A
// buffer of a kind the variable does not read raises an error and leaves the
// variable as it was.
typedef void (*OdSysVarSetFn)(OdDbDatabase* pDb, const OdResBuf* pValue);
// Rewrites the buffer in place: direction 1 turns the user form into the
// stored form (checked), any other direction the stored form into the user
// form.
typedef void (*OdSysVarConvertFn)(OdDbDatabase* pDb, OdResBuf* pValue, OdInt32 direction);

// The callbacks of one variable. The entries know no database: every callback
// receives the database it works on, so one registry serves every database of
// the process. The fields stay writable while the entry is registered. Created
// as OdRxObjectImpl<OdSysVarInfo, OdSysVarInfo>, all fields null; no run-time
// class of its own.
class OdSysVarInfo : public OdRxObject
{
 public:
  // Never null in a registered entry.
  OdSysVarGetFn getFn = nullptr;
  // Null for a read-only variable.
  OdSysVarSetFn setFn = nullptr;
  // Null when the variable needs no conversion.
  OdSysVarConvertFn convertFn = nullptr;
};

#endif  // OD_ODSYSVARINFO_H
