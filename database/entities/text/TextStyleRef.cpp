// The database look-ups behind the text style reference of text implementations.
#include "TextStyleRef.h"

#include "OdAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDxfFiler.h"
#include "OdDbObject.h"
#include "OdDbSymbolTable.h"
#include "OdDbTextStyleTableRecord.h"

OdDbObjectId oddbFirstTextStyleIdOf(OdDbDatabase* pDb)
{
  return pDb ? pDb->firstTextStyleId() : OdDbObjectId();
}

OdDbObjectId oddbTextStyleIdByName(OdDbDatabase* pDb, const OdString& name, bool bNoShapeFile)
{
  if (!pDb) return OdDbObjectId();
  OdDbObjectPtr pObject = pDb->getTextStyleTableId().openObject();
  const OdDbSymbolTable* pTable = dynamic_cast<const OdDbSymbolTable*>(pObject.get());
  if (!pTable) return OdDbObjectId();
  const OdDbObjectId id = pTable->getRecordId(name);
  if (id.isNull() || !bNoShapeFile) return id;
  OdDbObjectPtr pRecord = id.openObject();
  const OdDbTextStyleTableRecord* pStyle = dynamic_cast<const OdDbTextStyleTableRecord*>(pRecord.get());
  if (!pStyle || pStyle->isShapeFile()) return OdDbObjectId();
  return id;
}

OdString oddbTextStyleNameOf(const OdDbObjectId& id)
{
  OdDbObjectPtr pObject = id.openObject();
  const OdDbSymbolTableRecord* pRecord = dynamic_cast<const OdDbSymbolTableRecord*>(pObject.get());
  return pRecord ? pRecord->name() : OdString();
}

void oddbReportUnknownTextStyle(OdDbDxfFiler* pFiler, const OdDbObject* pEntity, const OdString& name,
                                const OdString& usedName)
{
  OdAuditInfo* pAudit = pFiler ? pFiler->auditInfo() : nullptr;
  if (!pAudit) return;
  pAudit->errorsFound(1);
  pAudit->errorsFixed(1);
  OdString value;
  value.format(L"TextStyle (%ls)", name.c_str());
  pAudit->printError(pEntity, value, OdString(L"Invalid"), usedName);
}

OdDbDatabase* oddbTextStyleFilerDatabase(OdDbDxfFiler* pFiler)
{
  return pFiler ? pFiler->database() : nullptr;
}
