// Stand-ins for what table data needs of fields before the field classes can give it.
#include "DbTableDataPending.h"

OdString oddbTableFieldCode(const OdDbField*, OdUInt32)
{
  return OdString();
}

OdDbObjectId oddbCloneTableFieldForOlderFile(const OdDbField*, OdDbDatabase*)
{
  return OdDbObjectId();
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
