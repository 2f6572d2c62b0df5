// OdDbBlockTable: the table of block definitions with its two fixed space slots.
#ifndef OD_ODDBBLOCKTABLE_H
#define OD_ODDBBLOCKTABLE_H

#include "OdDbSymbolTable.h"

// Holds every block table record. Model space ("*Model_Space") and the
// current paper space ("*Paper_Space") stand in two fixed slots outside the
// item array and name index; lookups, iteration and filing meet them first.
// An anonymous block is kept under its base name followed by its position
// in the item array.
class OdDbBlockTable : public OdDbSymbolTable
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbBlockTable);

  OdDbBlockTable();
  ~OdDbBlockTable() override;

  // The symbol table part, then the two space ids.
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  // Reads the records up to "ENDTAB": the spaces go to their slots, a
  // duplicate name is reported and dropped, an empty one replaced.
  OdResult dxfIn(OdDbDxfFiler* pFiler) override;

  OdDbSymbolTableRecordPtr getRecord(const OdString& name, int openMode = kOpenForRead,
                                     bool openErased = false) const override;
  // Without the open check.
  OdDbObjectId getRecordId(const OdString& name, bool getErased = false) const override;
  bool hasName(const OdString& name) const override;
  bool hasId(const OdDbObjectId& id) const override;
  // Model space, paper space, then the item array.
  OdDbSymbolTableIteratorPtr newIterator(bool atBeginning = true,
                                         bool skipErased = true) const override;
  // OdError eInvalidInput for a null record, OdError_NotThatKindOfClass for a
  // record that is no block, OdError_DuplicateRecordName.
  OdDbObjectId add(OdDbSymbolTableRecord* pRecord) override;

  const OdDbObjectId& getModelSpaceId() const;
  const OdDbObjectId& getPaperSpaceId() const;
  // Makes a paper space record of the item array the current one; the old
  // one takes its place there. OdError eInvalidDrawing when the id is not in
  // the item array.
  void setActivePaperSpace(const OdDbObjectId& id);

  // Whether the name is the model (paper) space name of the file version:
  // "$MODEL_SPACE" ("$PAPER_SPACE") at version 16 and below.
  static bool isModelSpaceName(const OdString& name, int version);
  static bool isPaperSpaceName(const OdString& name, int version);

 protected:
  explicit OdDbBlockTable(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbBlockTable> OdDbBlockTablePtr;

#endif  // OD_ODDBBLOCKTABLE_H
