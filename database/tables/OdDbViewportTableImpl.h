// OdDbViewportTableImpl: the viewport table's answers to the table base (repeated names, record kind, round trip).
#ifndef OD_ODDBVIEWPORTTABLEIMPL_H
#define OD_ODDBVIEWPORTTABLEIMPL_H

#include "OdDbSymbolTablesImpl.h"
#include "OdDbViewportTable.h"

class OdDbViewportTableImpl : public OdDbAbstractViewTableImpl
{
 public:
  static OdDbViewportTableImpl* getImpl(const OdDbViewportTable* pTable)
  {
    return static_cast<OdDbViewportTableImpl*>(pTable->impl());
  }

  // Names repeat in this table: no record takes part in name checks.
  bool checksRecordName(const OdDbSymbolTableRecord* pRecord) const override;
  bool isValidRecordClass(const OdRxClass* pClass) const override;
  OdString recordDxfName() const override { return OdString(L"VPORT"); }
  // Keeps for older files, per distinct corner key, what their records
  // cannot hold, and takes it back after loading.
  OdResult downgradeForSave(OdDbObject* pObject, int saveType, int version) override;
  OdResult upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                            OdAuditInfo* pAuditInfo = nullptr) override;
};

#endif  // OD_ODDBVIEWPORTTABLEIMPL_H
