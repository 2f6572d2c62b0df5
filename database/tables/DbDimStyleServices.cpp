// Arrow block names and lookups, and the stand-ins for what dimension style
// records need of subsystems that do not exist yet.
#include "DbDimStyleServices.h"

#include "OdDbDatabase.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableImpl.h"

OdDbObjectId oddbGetOrCreateArrowBlock(const OdString& arrowName, OdDbDatabase* pDb)
{
  if (arrowName.isEmpty() || !pDb) return OdDbObjectId();
  OdDbObjectPtr pObject = pDb->getBlockTableId().openObject(kOpenForRead);
  if (pObject.isNull() || !oddbIsKindOf(pObject, OdDbSymbolTable::classDesc()))
    return OdDbObjectId();
  const OdDbSymbolTable* pBlocks = static_cast<const OdDbSymbolTable*>(pObject.get());
  OdDbObjectId id = pBlocks->getRecordId(arrowName);
  if (id.isNull()) id = pBlocks->getRecordId(OdString(L"_") + arrowName);
  return id;
}

OdString oddbArrowBlockName(const OdDbObjectId& blockId)
{
  OdString name = oddbGetSymbolRecordName(blockId);
  if (!name.isEmpty() && name.getAt(0) == L'_') name = name.mid(1);
  return name;
}

OdString oddbTextToStyleCodepage(const OdString& text, OdDbDatabase*, const OdDbObjectId&)
{
  return text;
}

OdString oddbTextFromStyleCodepage(const OdString& text, OdDbDatabase*, const OdDbObjectId&)
{
  return text;
}

bool oddbHasAnnotativeXData(const OdDbObject*)
{
  return false;
}


