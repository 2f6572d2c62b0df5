// OdDbLinetypeTable: the table of linetypes.
#ifndef OD_ODDBLINETYPETABLE_H
#define OD_ODDBLINETYPETABLE_H

#include "OdDbSymbolTable.h"

// Holds linetype records ("LTYPE"). The records "ByBlock" and "ByLayer" are
// kept apart from the ordinary records: they are in no name index and no
// item list, their names always answer (hasName), and iterators visit them
// first, ByBlock then ByLayer. Names compare without regard to letter case.
class OdDbLinetypeTable : public OdDbSymbolTable
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbLinetypeTable);

  OdDbLinetypeTable();
  ~OdDbLinetypeTable() override;

  OdDbObjectId byBlockId() const;
  OdDbObjectId byLayerId() const;

  OdDbSymbolTableRecordPtr getRecord(const OdString& name, int openMode = kOpenForRead,
                                     bool openErased = false) const override;
  OdDbObjectId getRecordId(const OdString& name, bool getErased = false) const override;
  bool hasName(const OdString& name) const override;
  bool hasId(const OdDbObjectId& id) const override;
  OdDbSymbolTableIteratorPtr newIterator(bool atBeginning = true,
                                         bool skipErased = true) const override;
  // A record named "ByBlock" or "ByLayer" becomes that special record when
  // there is none or it is erased (OdError_DuplicateRecordName otherwise);
  // other records go to the table base. OdError_NotThatKindOfClass for a
  // record that is no linetype.
  OdDbObjectId add(OdDbSymbolTableRecord* pRecord) override;

  // The table base, then the ByBlock and ByLayer ids.
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  // "TABLE", the table's groups, then for a file ByBlock, ByLayer (not in
  // R12 files) and the ordinary records, and "ENDTAB".
  void dxfOut(OdDbDxfFiler* pFiler) const override;

 protected:
  explicit OdDbLinetypeTable(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbLinetypeTable> OdDbLinetypeTablePtr;

#endif  // OD_ODDBLINETYPETABLE_H
