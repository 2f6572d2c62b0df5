// Extended data finds and adds its registered applications, and finds its
// layers, through the database's symbol tables.
#include "DbSymbolTableXData.h"

#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbRegAppTable.h"
#include "OdDbRegAppTableRecord.h"
#include "OdDbSymbolTableImpl.h"
#include "OdDbSymbolTableRecordImpl.h"
#include "OdDbXDataSymbolTables.h"
#include "OdError.h"

namespace
{
OdDbSymbolTablePtr openTable(const OdDbObjectId& tableId, int mode)
{
  OdDbObjectPtr pObject = tableId.openObject(mode);
  if (!oddbIsKindOf(pObject.get(), OdDbSymbolTable::classDesc())) return OdDbSymbolTablePtr();
  return OdDbSymbolTablePtr(static_cast<OdDbSymbolTable*>(pObject.get()));
}

class SymbolTableXData : public OdDbXDataSymbolTables
{
 public:
  OdDbObjectId regAppId(OdDbDatabase* pDb, const OdString& name) override
  {
    OdDbSymbolTablePtr pTable =
        openTable(OdDbDatabaseImpl::getImpl(pDb)->m_regAppTableId, kOpenForRead);
    return pTable.isNull() ? OdDbObjectId() : pTable->getRecordId(name);
  }

  // A name the record rules refuse, or a table that cannot take the record,
  // adds nothing.
  OdDbObjectId addRegApp(OdDbDatabase* pDb, const OdString& name) override
  {
    OdDbSymbolTablePtr pTable =
        openTable(OdDbDatabaseImpl::getImpl(pDb)->m_regAppTableId, kOpenForWrite);
    if (pTable.isNull() || !OdDbRegAppTableRecord::classDesc()) return OdDbObjectId();
    const OdDbObjectId existing = pTable->getRecordId(name);
    if (!existing.isNull()) return existing;
    try
    {
      OdDbRegAppTableRecordPtr pRecord = OdDbRegAppTableRecord::createObject();
      pRecord->setName(name);
      return pTable->add(pRecord);
    }
    catch (const OdError&)
    {
      return OdDbObjectId();
    }
  }

  OdDbObjectId layerId(OdDbDatabase* pDb, const OdString& name) override
  {
    OdDbSymbolTablePtr pTable =
        openTable(OdDbDatabaseImpl::getImpl(pDb)->m_layerTableId, kOpenForRead);
    return pTable.isNull() ? OdDbObjectId() : pTable->getRecordId(name);
  }

  OdString recordName(const OdDbObjectId& id, bool bLayer) override
  {
    OdDbObjectPtr pObject = id.openObject(kOpenForRead, true);
    if (!oddbIsKindOf(pObject.get(), OdDbSymbolTableRecord::classDesc())) return OdString();
    if (bLayer)
    {
      OdRxClass* pLayerClass = nullptr;
      for (OdRxClass* pClass = pObject->getRxClass(); pClass && !pLayerClass;
           pClass = pClass->parent())
      {
        if (pClass->name() == OdString(L"AcDbLayerTableRecord")) pLayerClass = pClass;
      }
      if (!pLayerClass) return OdString();
    }
    return OdDbSymbolTableRecordImpl::getImpl(static_cast<OdDbSymbolTableRecord*>(pObject.get()))
        ->getName();
  }
};
}  // namespace

OdDbXDataSymbolTables* oddbSymbolTableXDataHook()
{
  static SymbolTableXData s_hook;
  return &s_hook;
}
