// The value checks of the header and dimension variable setters: lineweights
// and ids that must name a record of a symbol table or an entry of a dictionary.
#include "OdSysVarValidator.h"

#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbSymbolTable.h"

bool oddbIsValidLineWeight(OdInt32 value, bool standardOnly)
{
  static const OdInt32 kStandard[] = {0,  5,  9,  13, 15, 18,  20,  25,  30,  35,  40,  50,
                                      53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
  for (OdInt32 weight : kStandard)
    if (value == weight) return true;
  return !standardOnly && value >= -3 && value <= -1;
}

void oddbValidateTableRecord(const wchar_t* name, const OdDbObjectId& tableId, const OdDbObjectId& id)
{
  // No table, no record: the value cannot be one of its records.
  if (tableId.isNull()) throw odMakeInvalidSysvarValueError(OdString(name));
  OdSmartPtr<OdDbSymbolTable> pTable = tableId.openObjectOrThrow(kOpenForRead);
  if (!pTable->hasId(id)) throw odMakeInvalidSysvarValueError(OdString(name));
}

void oddbValidateDictionaryEntry(const wchar_t* name, const OdDbObjectId& dictionaryId,
                                 const OdDbObjectId& id)
{
  if (dictionaryId.isNull() || id.isNull()) throw odMakeInvalidSysvarValueError(OdString(name));
  OdSmartPtr<OdDbDictionary> pDictionary = dictionaryId.openObjectOrThrow(kOpenForRead);
  if (!pDictionary->hasId(id)) throw odMakeInvalidSysvarValueError(OdString(name));
}

void oddbValidateUcsRecord(const wchar_t* name, OdDbDatabase* pDb, const OdDbObjectId& id)
{
  if (id.isNull()) return;
  if (!pDb) pDb = id.database();
  if (!pDb) throw odMakeInvalidSysvarValueError(OdString(name));
  oddbValidateTableRecord(name, oddbHeaderCheckStoreId(pDb, kUcsTable, false), id);
}
