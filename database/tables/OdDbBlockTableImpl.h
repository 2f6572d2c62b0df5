// OdDbBlockTableImpl: the block table's item array, name index and space slots.
#ifndef OD_ODDBBLOCKTABLEIMPL_H
#define OD_ODDBBLOCKTABLEIMPL_H

#include "OdDbBlockTable.h"
#include "OdDbSymbolTableImpl.h"

class OdDbBlockTableImpl : public OdDbSymbolTableImpl
{
 public:
  static OdDbBlockTableImpl* getImpl(const OdDbBlockTable* pTable)
  {
    return static_cast<OdDbBlockTableImpl*>(pTable->impl());
  }

  OdResult downgradeForSave(OdDbObject* pObject, int saveType, int version) override;
  void audit(OdAuditInfo* pAuditInfo) override;
  bool isValidRecordClass(const OdRxClass* pClass) const override;
  OdString recordDxfName() const override { return OdString(L"BLOCK_RECORD"); }

  // Renumbers every anonymous block by its position; with eraseUnreferenced
  // erases anonymous blocks whose id carries no referenced mark.
  void renumberAnonymousBlocks(bool eraseUnreferenced);

  OdDbObjectId modelSpaceId;
  OdDbObjectId paperSpaceId;
};

// The walking state of a block table iterator: 0 at model space, 1 at paper
// space, 2 inside the item array, 3 before the beginning.
class OdDbBlockTableIteratorImpl : public OdDbSymbolTableIteratorImpl
{
 public:
  explicit OdDbBlockTableIteratorImpl(OdDbBlockTableImpl* pTable = nullptr);

  void start(bool atBeginning, bool skipErased) override;
  bool done() const override;
  OdDbObjectId getRecordId() const override;
  OdDbSymbolTableRecordPtr getRecord(int openMode, bool openErased) const override;
  void step(bool forward, bool skipErased) override;
  void seek(const OdDbSymbolTableRecord* pRecord) override;
  void seek(const OdDbObjectId& id) override;

 private:
  OdInt32 m_state = 0;
  OdDbBlockTableImpl* m_pTable;
};

#endif  // OD_ODDBBLOCKTABLEIMPL_H
