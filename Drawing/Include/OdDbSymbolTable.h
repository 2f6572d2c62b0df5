// OdDbSymbolTable: the common base of the symbol tables of a drawing.
#ifndef OD_ODDBSYMBOLTABLE_H
#define OD_ODDBSYMBOLTABLE_H

#include "OdDbObject.h"
#include "OdDbSymbolTableIterator.h"
#include "OdDbSymbolTableRecord.h"
#include "OdString.h"

// A database object that owns named records (OdDbSymbolTableRecord) and finds
// them by name without regard to letter case. Records keep the place they were
// added at; a removed record leaves a hole. Names are read from the records,
// never stored in the table. Every operation needs the table open for read
// (OdError eNotOpenForRead); add needs it open for write.
class OdDbSymbolTable : public OdDbObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbSymbolTable);

  ~OdDbSymbolTable() override;

  // The record of that name opened in the mode; a live record is preferred to
  // erased ones, which are found only with openErased. Null when there is none
  // or the open fails.
  virtual OdDbSymbolTableRecordPtr getRecord(const OdString& name, int openMode = kOpenForRead,
                                             bool openErased = false) const;
  // The id of that name under the same rule; null when none.
  virtual OdDbObjectId getRecordId(const OdString& name, bool getErased = false) const;
  // Whether a live record has the name.
  virtual bool hasName(const OdString& name) const;
  // Whether a record in the name index (erased or not) has the id.
  virtual bool hasId(const OdDbObjectId& id) const;
  virtual OdDbSymbolTableIteratorPtr newIterator(bool atBeginning = true,
                                                 bool skipErased = true) const;
  // Adds a named record: makes it resident in the table's database when it is
  // not, with the table as owner. OdError eNoDatabase, eNotThatKindOfClass,
  // eEmptyRecordName, eNotOpenForWrite or OdError_DuplicateRecordName (with
  // the live record of that name), in that order; nothing changes then.
  virtual OdDbObjectId add(OdDbSymbolTableRecord* pRecord);

  // Record indexes: the position of a record in the order records were
  // added. The id at an index (the default id, or OdError_InvalidIndex in the
  // form without one, when the index is out of range); the index of an id or
  // of a live record's name (OdError eInvalidKey when there is none); the
  // name at an index (OdError_InvalidIndex out of range).
  OdDbObjectId getRecordIdAtIndex(OdInt16 index, const OdDbObjectId& defaultId) const;
  OdDbObjectId getRecordIdAtIndex(OdInt16 index) const;
  OdInt16 getIndexOfRecordId(const OdDbObjectId& id) const;
  OdInt16 getIndexOfRecordName(const OdString& name) const;
  OdString getRecordNameAtIndex(OdInt16 index) const;

  // The object part, then the entry count and the entries. Records that a
  // file keeps out (xref-dependent, of another database) go as null ids.
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  // "TABLE", the table's groups, every record written to the file, "ENDTAB".
  void dxfOut(OdDbDxfFiler* pFiler) const override;
  // The table's groups, then every record up to "ENDTAB", each added to the
  // table. OdError eBadDxfSequence when a record does not start with group 0.
  OdResult dxfIn(OdDbDxfFiler* pFiler) override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;
  OdResult readDxfFieldsR12(OdDbDxfFiler* pFiler) override;
  void writeDxfFieldsR12(OdDbDxfFiler* pFiler) const override;

 protected:
  explicit OdDbSymbolTable(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbSymbolTable> OdDbSymbolTablePtr;

#endif  // OD_ODDBSYMBOLTABLE_H
