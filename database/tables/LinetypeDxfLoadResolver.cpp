// LinetypeDxfLoadResolver: sets a DXF layer's linetype once the whole file is read.
#include "LinetypeDxfLoadResolver.h"

#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableImpl.h"
#include "OdError_NotThatKindOfClass.h"

void LinetypeDxfLoadResolver::resolve()
{
  if (m_layerId.isNull() || m_layerId.isErased()) return;
  OdDbObjectPtr pObject = m_layerId.openObjectOrThrow(kOpenForWrite);
  if (!oddbIsKindOf(pObject, OdDbLayerTableRecord::classDesc()))
    throw OdError_NotThatKindOfClass(pObject->getRxClass(), OdDbLayerTableRecord::classDesc());
  OdDbObjectId linetypeId;
  if (OdDbDatabase* pDb = m_layerId.database())
  {
    OdDbObjectPtr pTable =
        OdDbDatabaseImpl::getImpl(pDb)->m_linetypeTableId.openObjectOrThrow(kOpenForRead);
    if (!oddbIsKindOf(pTable, OdDbSymbolTable::classDesc()))
      throw OdError_NotThatKindOfClass(pTable->getRxClass(), OdDbSymbolTable::classDesc());
    linetypeId = static_cast<OdDbSymbolTable*>(pTable.get())->getRecordId(m_linetypeName, false);
  }
  static_cast<OdDbLayerTableRecord*>(pObject.get())->setLinetypeObjectId(linetypeId);
}
