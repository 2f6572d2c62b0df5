// Stand-ins for what table data needs of fields before the field classes can give it.
#include "DbTableDataPending.h"

#include "OdDbField.h"

OdString oddbTableFieldCode(const OdDbField*, OdUInt32)
{
  return OdString();
}

OdDbObjectId oddbCopyTableField(const OdDbField* pField, OdDbDatabase* pDb)
{
  if (!pField || !pDb) return OdDbObjectId();
  OdDbFieldPtr pCopy = OdDbFieldPtr(pField->clone());
  if (pCopy.isNull()) return OdDbObjectId();
  pCopy->addToDatabase(pDb);
  return pCopy->objectId();
}

bool oddbTableFieldValue(const OdDbField*, OdValue&)
{
  return false;
}

void oddbTableEvaluateField(OdDbDatabase*, const OdDbObjectId&) {}

OdString oddbTablePlainText(const OdString& contents, OdDbDatabase*)
{
  return contents;
}

void oddbTableBlockAttributeDefinitions(const OdDbObjectId&, bool, OdArray<OdString>& texts,
                                        OdArray<OdDbObjectId>& ids)
{
  texts.clear();
  ids.clear();
}

void oddbTableSetFieldCode(OdDbField*, const OdString&, OdUInt32, OdInt32) {}
