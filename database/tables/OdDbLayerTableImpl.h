// OdDbLayerTableImpl: the layer table's record rules and audit.
#ifndef OD_ODDBLAYERTABLEIMPL_H
#define OD_ODDBLAYERTABLEIMPL_H

#include "OdDbLayerTable.h"
#include "OdDbSymbolTableImpl.h"

class OdDbLayerTableImpl : public OdDbSymbolTableImpl
{
 public:
  bool isValidRecordClass(const OdRxClass* pClass) const override;
  OdString recordDxfName() const override { return OdString(L"LAYER"); }
  DwgItemRule dwgItemRule() const override { return kAllWhenVisRetain; }
  // The table audit, then layer "0": created when missing, moved first when
  // it is not.
  void audit(OdAuditInfo* pAuditInfo) override;
};

// Takes out of the list every id that something references, leaving the
// purgeable ones. The database's purge is not part of this library yet: every
// layer counts as referenced and the list is emptied.
void oddbKeepUnreferencedLayers(OdDbDatabase* pDb, OdDbObjectIdArray& ids);

#endif  // OD_ODDBLAYERTABLEIMPL_H
