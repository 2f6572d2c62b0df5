// OdDbVXTableImpl and OdDbVXTableRecordImpl: the VX table's conversions and audit, and its records' name rules.
#ifndef OD_ODDBVXTABLEIMPL_H
#define OD_ODDBVXTABLEIMPL_H

#include "OdDbSymbolTableImpl.h"
#include "OdDbSymbolTableRecordImpl.h"
#include "OdDbVXTable.h"

class OdDbAuditInfo;

class OdDbVXTableImpl : public OdDbSymbolTableImpl
{
 public:
  static OdDbVXTableImpl* getImpl(const OdDbVXTable* pTable)
  {
    return static_cast<OdDbVXTableImpl*>(pTable->impl());
  }

  bool checksRecordName(const OdDbSymbolTableRecord* pRecord) const override;
  // A DWG save of version 24 or above erases the records and the table.
  OdResult downgradeForSave(OdDbObject* pObject, int saveType, int version) override;

  // Checks each record's viewport and the reserved record; true when nothing
  // was found.
  bool auditRecords(OdAuditInfo* pAuditInfo);
};

class OdDbVXTableRecordImpl : public OdDbSymbolTableRecordImpl
{
 public:
  // A new record is on (flag 0x01).
  OdDbVXTableRecordImpl() { m_flags = 0x01; }

  // Erases the record (its table goes with it).
  OdResult downgradeForSave(OdDbObject* pObject, int saveType, int version) override;
  // After a DWG load the viewport entity is switched on or off.
  OdResult upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                            OdAuditInfo* pAuditInfo = nullptr) override;
  // A VX record's name is never reported.
  void auditName(OdAuditInfo* pAuditInfo) override;
  int validateName(const OdString& name, bool bAllowAnonymous) const override;
};

#endif  // OD_ODDBVXTABLEIMPL_H
