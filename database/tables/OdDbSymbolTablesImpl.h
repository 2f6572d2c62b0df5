// Implementations of the symbol tables that add little to the table base:
// text style, registered application, UCS, view and dimension style tables.
#ifndef OD_ODDBSYMBOLTABLESIMPL_H
#define OD_ODDBSYMBOLTABLESIMPL_H

#include "OdDbSymbolTableImpl.h"

class OdAuditInfo;

// A table whose records are of one class, known by its registered name: a
// record kind not registered yet is simply refused.
class OdDbRecordKindTableImpl : public OdDbSymbolTableImpl
{
 public:
  OdDbRecordKindTableImpl(const wchar_t* recordClassName, const wchar_t* recordDxfName)
      : m_recordClassName(recordClassName), m_recordDxfName(recordDxfName)
  {
  }
  bool isValidRecordClass(const OdRxClass* pClass) const override;
  OdString recordDxfName() const override { return OdString(m_recordDxfName); }
  // The registered record class; null while it is not registered.
  OdRxClass* recordClass() const;

 private:
  const wchar_t* m_recordClassName;
  const wchar_t* m_recordDxfName;
};

class OdDbTextStyleTableImpl : public OdDbRecordKindTableImpl
{
 public:
  OdDbTextStyleTableImpl() : OdDbRecordKindTableImpl(L"AcDbTextStyleTableRecord", L"STYLE") {}
  // True for the table (null); for a record, whether it is no shape-file
  // style. OdError_NotThatKindOfClass for a record that is no text style.
  bool checksRecordName(const OdDbSymbolTableRecord* pRecord) const override;
  static bool isShapeFile(const OdDbSymbolTableRecord* pRecord);
};

class OdDbRegAppTableImpl : public OdDbRecordKindTableImpl
{
 public:
  OdDbRegAppTableImpl() : OdDbRecordKindTableImpl(L"AcDbRegAppTableRecord", L"APPID") {}
  // Makes sure the table has "ACAD" as its first item: reported through the
  // audit info when one is given, repaired when it fixes errors or when there
  // is none. OdError eNotInitializedYet when the record must be made and its
  // class is not registered.
  void ensureAcadFirst(OdAuditInfo* pAuditInfo);
};

class OdDbUCSTableImpl : public OdDbRecordKindTableImpl
{
 public:
  OdDbUCSTableImpl() : OdDbRecordKindTableImpl(L"AcDbUCSTableRecord", L"UCS") {}
};

class OdDbAbstractViewTableImpl : public OdDbSymbolTableImpl
{
};

class OdDbViewTableImpl : public OdDbRecordKindTableImpl
{
 public:
  OdDbViewTableImpl() : OdDbRecordKindTableImpl(L"AcDbViewTableRecord", L"VIEW") {}
};

class OdDbDimStyleTableImpl : public OdDbRecordKindTableImpl
{
 public:
  OdDbDimStyleTableImpl() : OdDbRecordKindTableImpl(L"AcDbDimStyleTableRecord", L"DIMSTYLE") {}
  // The dimension styles the table lists of its own.
  OdDbObjectIdArray styleIds;
};

#endif  // OD_ODDBSYMBOLTABLESIMPL_H
