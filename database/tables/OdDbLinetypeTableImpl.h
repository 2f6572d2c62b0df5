// OdDbLinetypeTableImpl: the linetype table's records with its two special ones, and its iterator.
#ifndef OD_ODDBLINETYPETABLEIMPL_H
#define OD_ODDBLINETYPETABLEIMPL_H

#include "OdDbLinetypeTable.h"
#include "OdDbSymbolTableImpl.h"

class OdDbLinetypeTableImpl : public OdDbSymbolTableImpl
{
 public:
  // Item positions of the special records.
  static const OdInt16 kByBlockIndex = 32766;
  static const OdInt16 kByLayerIndex = 32767;

  static OdDbLinetypeTableImpl* getImpl(const OdDbLinetypeTable* pTable)
  {
    return static_cast<OdDbLinetypeTableImpl*>(pTable->impl());
  }

  OdDbObjectId idAt(OdInt16 position) const override;
  OdInt16 indexOfId(const OdDbObjectId& id) const override;
  OdString nameAt(OdInt16 position) const override;
  OdInt16 indexOfName(const OdString& name) override;
  void audit(OdAuditInfo* pAuditInfo) override;
  bool isValidRecordClass(const OdRxClass* pClass) const override;
  OdString recordDxfName() const override { return OdString(L"LTYPE"); }
  DwgItemRule dwgItemRule() const override { return kOwnDatabaseWhenVisRetain; }

  OdDbObjectId m_byBlockId;
  OdDbObjectId m_byLayerId;
};

// Walks ByBlock, ByLayer, then the ordinary records. The skip-erased flag
// applies to the ordinary records only.
class OdDbLinetypeTableIteratorImpl : public OdDbSymbolTableIteratorImpl
{
 public:
  enum State
  {
    kAtByBlock = 0,
    kAtByLayer = 1,
    kInRecords = 2,
    kBeforeStart = 3
  };

  explicit OdDbLinetypeTableIteratorImpl(OdDbLinetypeTableImpl* pTable)
      : OdDbSymbolTableIteratorImpl(pTable->itemsToWalk()), m_pTable(pTable)
  {
  }

  void start(bool atBeginning, bool skipErased) override;
  bool done() const override;
  OdDbObjectId getRecordId() const override;
  OdDbSymbolTableRecordPtr getRecord(int openMode, bool openErased) const override;
  void step(bool forward, bool skipErased) override;
  void seek(const OdDbObjectId& id) override;
  using OdDbSymbolTableIteratorImpl::seek;

  int m_state = kAtByBlock;
  OdDbLinetypeTableImpl* m_pTable;
};

#endif  // OD_ODDBLINETYPETABLEIMPL_H
