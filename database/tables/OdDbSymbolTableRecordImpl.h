// OdDbSymbolTableRecordImpl: name, flags and xref block behind a symbol table record.
#ifndef OD_ODDBSYMBOLTABLERECORDIMPL_H
#define OD_ODDBSYMBOLTABLERECORDIMPL_H

#include "OdDbObjectImpl.h"
#include "OdDbSymbolTableRecord.h"
#include "OdString.h"

class OdDbIdMapPair;
class OdDbIdMapping;
class OdDbSymbolTable;

class OdDbSymbolTableRecordImpl : public OdDbObjectImpl
{
 public:
  // Bits of the flags byte that every record kind shares; the low bits belong
  // to the kinds.
  enum Flags : OdUInt8
  {
    kDependent = 0x10,
    kResolved = 0x20,
    kReferenced = 0x40
  };

  OdDbSymbolTableRecordImpl() = default;
  ~OdDbSymbolTableRecordImpl() override = default;

  static OdDbSymbolTableRecordImpl* getImpl(const OdDbSymbolTableRecord* pRecord)
  {
    return static_cast<OdDbSymbolTableRecordImpl*>(pRecord->impl());
  }

  // Lets the owner table re-sort when a record erased without undo leaves the
  // database for good.
  bool canEraseWithoutUndo() override;

  // The record-base steps of a table audit: the xref dependence, then the name.
  virtual void auditXrefDependence(OdAuditInfo* pAuditInfo);
  virtual void auditName(OdAuditInfo* pAuditInfo);

  // Binds a dependent record read from DXF to its xref block by the part of
  // its name before the first '|'.
  virtual void bindXrefBlockFromName(OdDbSymbolTable* pBlockTable);
  virtual OdUInt8 getFlags() const { return m_flags; }
  virtual void setFlags(OdUInt8 flags) { m_flags = flags; }
  // Write check on pRecord, then stores the id; flag 0x10 follows it.
  virtual void setXrefBlockId(const OdDbObjectId& id, OdDbSymbolTableRecord* pRecord);
  // Adds pClone (this record's object, a clone) to the destination table
  // under the duplicate rules (oddbAddCloneToTable); then the record the pair
  // maps to, when it depends on an xref, is marked resolved.
  virtual void addCloneToTable(OdDbIdPair& idPair, OdDbSymbolTable* pTable, OdDbIdMapping& idMap,
                               OdDbSymbolTableRecord* pClone);
  // Writes the name a clone takes (no check, no table update) and answers
  // true: record cloning 3 in context 4 gives prefix|source; record cloning
  // 5 strips a leading $...$ part and a leading part up to '|' from the
  // current name; anything else gives prefix$count$source.
  virtual bool adjustNameForClone(int context, int recordCloning, const OdString& sourceName,
                                  int count, const OdString& prefix);

  // Before a save to AC1014 or older the name is shortened to what such files
  // hold (31 characters, xref prefixes cut to 4 or 26), converted to the old
  // character rules and made unique in the table; a renamed record saved to
  // DWG AC1010 or newer keeps its long name behind 102 "EXTNAMES" in its
  // round-trip xrecord while SAVEROUNDTRIP is on.
  OdResult downgradeForSave(OdDbObject* pObject, int saveType, int version) override;
  // Takes the long name back from the round-trip xrecord when the record
  // still has the saved name; the triple leaves the xrecord (a damaged one
  // with everything behind it), an emptied xrecord and dictionary go.
  OdResult upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                            OdAuditInfo* pAuditInfo) override;
  // Gives the record a long name kept for it: nothing when the name is empty,
  // refused by the record kind or held by another record of the table.
  virtual void restoreLongName(OdDbObject* pObject, const OdString& longName, int version);
  // Whether another live record of the owner table has the name, in tables
  // that keep names unique (pObject is the record itself).
  bool nameHeldByAnother(const OdDbObject* pObject, const OdString& name) const;
  // Marks the record's xref block (its stub's kLongXrefNames) and appends
  // it to xrefBlocks when the record depends on it and has a name longer
  // than 31 characters; a block marked already is not appended again.
  void collectLongXrefNames(OdDbObjectIdArray& xrefBlocks) const;
  // Names this record (the clone in idPair's destination) after the pair's
  // source record: with duplicate-record mode 3 as block$n$source for the
  // first free n; otherwise as the source, and when the table has that name
  // the pair maps to the existing record and this record is left to the
  // destination database. targetMapping gets the record's own pair.
  // OdError_NotThatKindOfClass when the source is not a record.
  virtual void setNameFromSource(OdDbIdPair& idPair, OdDbIdMapping& idMap,
                                 OdDbIdMapping& targetMapping);

  // -1 when the name is acceptable, else the position of the first character
  // refused. A leading '*' passes with bAllowAnonymous (never alone); a space
  // or '|' only inside the name. OdError eInvalidInput for a name longer than
  // 65534 characters.
  static int verifyName(const OdString& name, bool bAllowAnonymous);
  // Whether names of this record kind may begin with '*' (setName and the
  // name audit check with it).
  virtual bool allowsLeadingStar() const { return false; }
  // The check setName and the name audit make: verifyName unless the record
  // kind accepts names of its own.
  virtual int validateName(const OdString& name, bool bAllowAnonymous) const
  {
    return verifyName(name, bAllowAnonymous);
  }
  // The name the owner table indexes the record by.
  virtual OdString getName() const { return m_name; }
  // Renames through the owner table (see OdDbSymbolTableRecord::setName);
  // pRecord is the record itself.
  virtual void setName(const OdString& name, OdDbSymbolTableRecord* pRecord);
  // Assigns the name field, nothing else.
  virtual void setNameDirect(const OdString& name) { storeName(name); }
  void setNameRaw(const OdString& name) { storeName(name); }
  // Puts back a name taken before with getName answering `key`: records
  // whose indexed name differs from their stored one (blocks) take both.
  virtual void restoreName(const OdString& name, const OdString& /*key*/) { storeName(name); }
  // Assigns the name field and tells the owner table (nameKeyChanged). Every
  // write of m_name goes through here.
  void storeName(const OdString& name);
  // Tells the owner table, when it is in memory, the name getName answers
  // now, so that the key it searches by follows. Whoever writes a field that
  // getName answers calls it after the write.
  void nameKeyChanged() const;
  virtual OdString getNameForDxf() const { return getName(); }

  bool isDependent() const { return (m_flags & kDependent) != 0; }
  bool isResolved() const { return (m_flags & kResolved) != 0; }

  // Opens the owner for write; the table, or null when the owner is no table.
  OdSmartPtr<OdDbSymbolTable> openOwnerTable(int mode) const;
  // Marks the owner table's name index for re-sorting.
  void invalidateOwnerIndex() const;

  OdUInt8 m_flags = 0;
  OdDbObjectId m_xrefBlockId;
  OdString m_name;
};

// Adds the clone to the table; on a name the table holds already, by the
// mapping's duplicate-record mode: 2 the clone takes the existing record's
// id (the pair maps to it), 3 and 4 answer false for the caller to rename
// and retry, any other the pair maps to the existing record (not cloned)
// and the clone is left to the destination database. A record of a kind
// the table does not hold, or an empty name, is reported to the source
// database's host services: the first maps the pair to nothing; the second
// maps it to the table's record without a name, or renames the clone and
// adds it. True when the clone was added (or mapped to a nameless record).
bool oddbAddCloneToTable(OdDbIdPair& idPair, OdDbSymbolTable* pTable, OdDbIdMapping& idMap,
                         OdDbSymbolTableRecord* pClone);

#endif  // OD_ODDBSYMBOLTABLERECORDIMPL_H
