// OdDbSymbolTableRecord: the base of every record that a symbol table holds.
#ifndef OD_ODDBSYMBOLTABLERECORD_H
#define OD_ODDBSYMBOLTABLERECORD_H

#include "OdDbObject.h"
#include "OdString.h"

class OdDbSymbolTableRecordImpl;

// A named record of a symbol table (layer, linetype, text style, registered
// application ...). Names follow the character rules of verifyName and are
// unique among the live records of a table without regard to letter case;
// renaming a record that sits in a table moves its entry in the table's name
// index. A record may depend on an external reference: it then carries the
// id of that reference's block.
class OdDbSymbolTableRecord : public OdDbObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbSymbolTableRecord);

  OdDbSymbolTableRecord();
  ~OdDbSymbolTableRecord() override;

  // The state of another record of this class, name and flags included
  // (see OdDbObject::copyFrom). The name is taken as it is: the caller keeps
  // the table's index right.
  void copyFrom(const OdRxObject* pSource) override;
  // Erasing always passes; unerasing fails with eDuplicateRecordName when a
  // live record of the owner table took the name meanwhile.
  OdResult subErase(bool erasing) override;
  // The owner table re-sorts its names at its next lookup.
  void subSwapIdWith(const OdDbObjectId& otherId, bool swapXData, bool swapExtDict) override;

  // The object part, then the name, the flags (in the form of the filer's
  // kind and version) and the xref block. A file read of an xref-dependent
  // record while VISRETAIN is 0 erases the record and answers eWasErased.
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  // The object part, the markers "AcDbSymbolTableRecord" and the record's own
  // class name, the name (2) and the flags without the referenced bit (70;
  // not for block records). The reader skips the base subclass: each record
  // kind reads its name and flags in its own section.
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;
  void writeDxfFieldsR12(OdDbDxfFiler* pFiler) const override;
  // The clone step that puts a cloned record into its new table (another
  // owner takes the object step). With an xref block in the mapping: context
  // 4 makes the record dependent on that block and names it block|name,
  // context 3 tries block$0$name, block$1$name ... until one is free,
  // context 9 adds it as it is, other contexts leave it. Without one, by the
  // duplicate-record mode: 4 tries $0$name, $1$name ..., 5 strips such
  // decorations first, the others add it as it is (oddbAddCloneToTable).
  void appendToOwner(OdDbIdPair& idPair, OdDbObject* pOwnerObject, OdDbIdMapping& idMap) override;

  virtual OdString name() const;
  // OdError eInvalidSymbolTableName for a name that verifyName refuses;
  // eEmptyRecordName for an empty name of a record in a table;
  // OdError_DuplicateRecordName when a live record of the table has it.
  virtual void setName(const OdString& name);

  // Replaces name by a variant no record of the owner table has: the name
  // itself when it is free, else the name with a base-36 counter ("0" ...
  // "Z", "00" ...) appended while the result stays within 25 characters, in
  // place of its last characters beyond that. Nothing without an owner table.
  // OdError eOutOfRange when a seven-digit counter runs out. The code page
  // is the one the name is measured in.
  void makeNameUnique(OdString& name, int codePage) const;

  // Flag 0x10 and 0x20 of the record.
  bool isDependent() const;
  bool isResolved() const;

 protected:
  explicit OdDbSymbolTableRecord(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbSymbolTableRecord> OdDbSymbolTableRecordPtr;

#endif  // OD_ODDBSYMBOLTABLERECORD_H
