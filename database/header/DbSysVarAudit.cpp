// The check record of one variable in an audit, its rules and its reports.
#include "DbSysVarAudit.h"

#include <type_traits>

#include "DbAudit.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbObject.h"
#include "DbPendingSubsystems.h"
#include "OdDbDictionary.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTablesImpl.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdRxClass.h"
#include "OdResultMessages.h"

OdString oddbAuditText(OdUInt32 code, ...)
{
  va_list args;
  va_start(args, code);
  OdString text = odFormatResultMessage(code, &args);
  va_end(args);
  return text;
}

template <class T>
SysVarAuditItem<T>::SysVarAuditItem(OdDbDatabase* pDb, const wchar_t* name, T* pStorage, const T& defaultValue,
                                    OdAuditInfo* pAuditInfo, const OdDbObject* pOwner)
    : m_name(name), m_pDb(pDb), m_value(*pStorage), m_pAuditInfo(pAuditInfo), m_pStorage(pStorage),
      m_default(defaultValue)
{
  if (pOwner)
  {
    m_objectText = oddbObjectToString(pOwner);
    m_valueText = oddbAuditText(eMsgText2, name);
  }
  else
  {
    m_objectText = oddbAuditText(eMsgDatabaseHeader);
    m_valueText = oddbAuditText(eMsgSystemVariable, name);
  }
}

template <class T>
OdString SysVarAuditItem<T>::defaultText() const
{
  if constexpr (std::is_floating_point<T>::value)
    return oddbAuditText(eMsgSetToReal, double(m_default));
  else
    return oddbAuditText(eMsgSetToInt, int(m_default));
}

template <class T>
void SysVarAuditItem<T>::checkRange(T lo, T hi)
{
  if (!(m_value < lo) && !(hi < m_value))
    return;
  if constexpr (std::is_floating_point<T>::value)
    reportAndFix(oddbAuditText(eMsgNotRealRange, double(lo), double(hi)), defaultText());
  else
    reportAndFix(oddbAuditText(eMsgNotIntRange, int(lo), int(hi)), defaultText());
}

template SysVarAuditItem<double>::SysVarAuditItem(OdDbDatabase*, const wchar_t*, double*, const double&,
                                                  OdAuditInfo*, const OdDbObject*);
template SysVarAuditItem<OdInt8>::SysVarAuditItem(OdDbDatabase*, const wchar_t*, OdInt8*, const OdInt8&,
                                                  OdAuditInfo*, const OdDbObject*);
template SysVarAuditItem<OdInt16>::SysVarAuditItem(OdDbDatabase*, const wchar_t*, OdInt16*, const OdInt16&,
                                                   OdAuditInfo*, const OdDbObject*);
template SysVarAuditItem<OdUInt16>::SysVarAuditItem(OdDbDatabase*, const wchar_t*, OdUInt16*, const OdUInt16&,
                                                    OdAuditInfo*, const OdDbObject*);
template SysVarAuditItem<OdInt32>::SysVarAuditItem(OdDbDatabase*, const wchar_t*, OdInt32*, const OdInt32&,
                                                   OdAuditInfo*, const OdDbObject*);
template SysVarAuditItem<OdDbObjectId>::SysVarAuditItem(OdDbDatabase*, const wchar_t*, OdDbObjectId*,
                                                        const OdDbObjectId&, OdAuditInfo*, const OdDbObject*);
template OdString SysVarAuditItem<double>::defaultText() const;
template OdString SysVarAuditItem<OdInt8>::defaultText() const;
template OdString SysVarAuditItem<OdInt16>::defaultText() const;
template OdString SysVarAuditItem<OdUInt16>::defaultText() const;
template OdString SysVarAuditItem<OdInt32>::defaultText() const;
template void SysVarAuditItem<double>::checkRange(double, double);
template void SysVarAuditItem<OdInt8>::checkRange(OdInt8, OdInt8);
template void SysVarAuditItem<OdInt16>::checkRange(OdInt16, OdInt16);
template void SysVarAuditItem<OdUInt16>::checkRange(OdUInt16, OdUInt16);
template void SysVarAuditItem<OdInt32>::checkRange(OdInt32, OdInt32);

namespace
{
// Whether the object's class or one of its parents has the name.
bool isOfClassName(const OdRxObject* pObject, const wchar_t* name)
{
  for (const OdRxClass* pClass = pObject ? pObject->getRxClass() : nullptr; pClass; pClass = pClass->parent())
    if (pClass->name() == name) return true;
  return false;
}

// The table and record class of the kinds that name symbol table records.
bool tableOfKind(OdDbAuditReferenceKind kind, const OdDbDatabaseImpl* pImpl, OdDbObjectId& tableId,
                 const wchar_t*& recordClass)
{
  switch (kind)
  {
    case kAuditRefLinetype:
      tableId = pImpl->m_linetypeTableId;
      recordClass = L"AcDbLinetypeTableRecord";
      return true;
    case kAuditRefLayer:
      tableId = pImpl->m_layerTableId;
      recordClass = L"AcDbLayerTableRecord";
      return true;
    case kAuditRefDimStyle:
      tableId = pImpl->m_dimStyleTableId;
      recordClass = L"AcDbDimStyleTableRecord";
      return true;
    case kAuditRefUcs:
      tableId = pImpl->m_ucsTableId;
      recordClass = L"AcDbUCSTableRecord";
      return true;
    default:
      return false;
  }
}

// The dictionary and entry class of the kinds that name dictionary entries.
bool dictionaryOfKind(OdDbAuditReferenceKind kind, OdDbDatabase* pDb, OdDbObjectId& dictionaryId,
                      const wchar_t*& entryClass)
{
  switch (kind)
  {
    case kAuditRefTableStyle:
      dictionaryId = pDb->getTableStyleDictionaryId(false);
      entryClass = L"AcDbTableStyle";
      return true;
    case kAuditRefMLeaderStyle:
      dictionaryId = pDb->getMLeaderStyleDictionaryId(false);
      entryClass = L"AcDbMLeaderStyle";
      return true;
    case kAuditRefVisualStyle:
      dictionaryId = pDb->getVisualStyleDictionaryId(false);
      entryClass = L"AcDbVisualStyle";
      return true;
    case kAuditRefMaterial:
      dictionaryId = pDb->getMaterialDictionaryId(false);
      entryClass = L"AcDbMaterial";
      return true;
    case kAuditRefDetailViewStyle:
      dictionaryId = pDb->getDetailViewStyleDictionaryId(false);
      entryClass = L"AcDbDetailViewStyle";
      return true;
    case kAuditRefSectionViewStyle:
      dictionaryId = pDb->getSectionViewStyleDictionaryId(false);
      entryClass = L"AcDbSectionViewStyle";
      return true;
    case kAuditRefMlineStyle:
      dictionaryId = pDb->getMLStyleDictionaryId(true);
      entryClass = L"AcDbMlineStyle";
      return true;
    default:
      return false;
  }
}

// Whether the database has the table or dictionary references of the kind
// name records of (looked up without making it).
bool hasContainerOfKind(OdDbAuditReferenceKind kind, OdDbDatabase* pDb)
{
  OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(pDb);
  OdDbObjectId containerId;
  const wchar_t* className = nullptr;
  if (kind == kAuditRefTextStyle) return !pImpl->m_textStyleTableId.isNull();
  if (tableOfKind(kind, pImpl, containerId, className)) return !containerId.isNull();
  if (kind == kAuditRefMlineStyle) return !pDb->getMLStyleDictionaryId(false).isNull();
  return !dictionaryOfKind(kind, pDb, containerId, className) || !containerId.isNull();
}

// The record of that name in the table; null when there is none.
OdDbObjectId recordNamed(const OdDbObjectId& tableId, const OdString& name)
{
  OdDbSymbolTablePtr pTable = OdDbSymbolTablePtr(tableId.openObject(kOpenForRead));
  return pTable.isNull() ? OdDbObjectId() : pTable->getRecordId(name, false);
}
}  // namespace

bool oddbAuditReferenceIsValid(OdDbAuditReferenceKind kind, OdDbDatabase* pDb, const OdDbObjectId& id,
                               OdString& validationText)
{
  // Every error of the lookups fails the rule.
  try
  {
    OdDbDatabase* pOwnerDb = pDb ? pDb : id.database();
    // A database without the kind's table or dictionary (none of them is
    // made by a new database yet) has nothing to check the reference
    // against; the standard tables check reports the missing table.
    if (pOwnerDb && !hasContainerOfKind(kind, pOwnerDb)) return true;
    if (kind == kAuditRefTextStyle)
    {
      OdDbObjectPtr pStyle = id.openObjectOrThrow(kOpenForRead);
      if (!isOfClassName(pStyle, L"AcDbTextStyleTableRecord"))
        throw OdError_NotThatKindOfClass(pStyle->getRxClass(), OdDbSymbolTableRecord::classDesc());
      if (OdDbTextStyleTableImpl::isShapeFile(static_cast<OdDbSymbolTableRecord*>(pStyle.get())))
        validationText = oddbAuditText(eMsgIsShapeFile);
      if (!pOwnerDb) throw OdError(eNoDatabase);
      OdDbSymbolTablePtr pTable = OdDbDatabaseImpl::getImpl(pOwnerDb)->m_textStyleTableId.openObjectOrThrow(kOpenForRead);
      if (!pTable->hasId(id)) validationText = oddbAuditText(eMsgIsNotInTable);
      return validationText.isEmpty();
    }
    if (!pOwnerDb) return false;
    OdDbObjectId containerId;
    const wchar_t* className = nullptr;
    if (tableOfKind(kind, OdDbDatabaseImpl::getImpl(pOwnerDb), containerId, className))
    {
      OdDbSymbolTablePtr pTable = containerId.openObjectOrThrow(kOpenForRead);
      if (!pTable->hasId(id)) return false;
    }
    else if (dictionaryOfKind(kind, pOwnerDb, containerId, className))
    {
      OdDbDictionaryPtr pDict = containerId.openObjectOrThrow(kOpenForRead);
      if (!pDict->hasId(id)) return false;
    }
    else
    {
      return true;
    }
    return isOfClassName(id.openObjectOrThrow(kOpenForRead), className);
  }
  catch (const OdError& error)
  {
    if (kind == kAuditRefTextStyle) validationText = error.description();
    return false;
  }
}

OdDbObjectId oddbAuditReferenceReplacement(OdDbAuditReferenceKind kind, OdDbDatabase* pDb)
{
  OdDbDatabaseImpl* pImpl = pDb ? OdDbDatabaseImpl::getImpl(pDb) : nullptr;
  if (!pImpl)
    return OdDbObjectId();
  switch (kind)
  {
    case kAuditRefLinetype:
      return pDb->getLinetypeByLayerId();
    case kAuditRefLayer:
      return pDb->getLayerZeroId();
    case kAuditRefTextStyle:
      return recordNamed(pImpl->m_textStyleTableId, oddbStandardName(kStdStandard));
    case kAuditRefDimStyle:
      return recordNamed(pImpl->m_dimStyleTableId,
                         oddbStandardName(pImpl->m_MEASUREMENT == 1 ? kStdIso25 : kStdStandard));
    case kAuditRefMlineStyle:
    {
      const OdDbObjectId dictId = pDb->getMLStyleDictionaryId(true);
      OdDbDictionaryPtr pDict = dictId.openObjectOrThrow(kOpenForRead);
      OdDbObjectId standardId = pDict->getAt(oddbStandardName(kStdStandard));
      if (standardId.isNull())
      {
        pDict.release();
        oddbAddStandardMlineStyle(pDb, dictId);
        pDict = dictId.openObjectOrThrow(kOpenForRead);
        standardId = pDict->getAt(oddbStandardName(kStdStandard));
      }
      return standardId;
    }
    default:
      return OdDbObjectId();
  }
}

void oddbAuditCheckReference(SysVarAuditItem<OdDbObjectId>& item, OdDbAuditReferenceKind kind, bool bAllowNull)
{
  switch (kind)
  {
    case kAuditRefDimStyle:
    case kAuditRefMlineStyle:
      bAllowNull = false;
      break;
    case kAuditRefUcs:
    case kAuditRefTableStyle:
    case kAuditRefMLeaderStyle:
    case kAuditRefVisualStyle:
    case kAuditRefMaterial:
    case kAuditRefDetailViewStyle:
    case kAuditRefSectionViewStyle:
      bAllowNull = true;
      break;
    default:
      break;
  }
  if (bAllowNull && item.m_value.isNull())
    return;
  OdString validation;
  if (oddbAuditReferenceIsValid(kind, item.m_pDb, item.m_value, validation))
    return;
  if (validation.isEmpty())
    validation = oddbAuditText(eMsgInvalid);

  OdString defaultText;
  switch (kind)
  {
    case kAuditRefLinetype:
      defaultText = OdString(L"ByLayer");
      break;
    case kAuditRefLayer:
      defaultText = OdString(L"0");
      break;
    case kAuditRefTextStyle:
    case kAuditRefMlineStyle:
      defaultText = OdString(L"Standard");
      break;
    case kAuditRefDimStyle:
    {
      const OdDbDatabaseImpl* pImpl = item.m_pDb ? OdDbDatabaseImpl::getImpl(item.m_pDb) : nullptr;
      defaultText = OdString(pImpl && pImpl->m_MEASUREMENT != 0 ? L"ISO-25" : L"Standard");
      break;
    }
    default:
      defaultText = oddbAuditText(eMsgSetToNull);
      break;
  }
  // The replacement is looked up before the report, and only when fixing.
  // The UCS and dictionary-entry rules keep the caller's default.
  const bool findsOwnReplacement = kind == kAuditRefLinetype || kind == kAuditRefLayer ||
                                   kind == kAuditRefTextStyle || kind == kAuditRefDimStyle ||
                                   kind == kAuditRefMlineStyle;
  if (item.m_pAuditInfo->fixErrors() && findsOwnReplacement)
    item.m_default = oddbAuditReferenceReplacement(kind, item.m_pDb);
  item.reportAndFix(validation, defaultText);
}
