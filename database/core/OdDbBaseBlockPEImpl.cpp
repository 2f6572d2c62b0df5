// The generic block interface of block records.
#include "OdDbBaseBlockPEImpl.h"

#include "DbBasePEArguments.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbBlockTableRecordImpl.h"
#include "OdDbDatabase.h"

bool OdDbBaseBlockPEImpl::hasRegisteredReferences(const OdRxObject* pObject) const
{
  OdSmartPtr<OdDbBlockTableRecord> pBlock = oddbPEArgument<OdDbBlockTableRecord>(pObject);
  if (pBlock.isNull()) return false;
  return (OdDbBlockTableRecordImpl::getImpl(pBlock.get())->m_blockFlags &
          OdDbBlockTableRecordImpl::kReferencesChanged) != 0;
}

bool OdDbBaseBlockPEImpl::isExternalReference(const OdRxObject* pObject) const
{
  return oddbPEArgumentNotNull<OdDbBlockTableRecord>(pObject)->isFromExternalReference();
}

OdDbBaseDatabase* OdDbBaseBlockPEImpl::xrefDatabase(const OdRxObject* pObject) const
{
  return oddbXrefDatabaseOfBlock(oddbPEArgumentNotNull<OdDbBlockTableRecord>(pObject).get());
}

OdDbStub* OdDbBaseBlockPEImpl::layoutId(const OdRxObject* pObject) const
{
  return oddbPEArgumentNotNull<OdDbBlockTableRecord>(pObject)->layoutId();
}

OdDbDatabase* oddbXrefDatabaseOfBlock(const OdDbBlockTableRecord*)
{
  return nullptr;
}
