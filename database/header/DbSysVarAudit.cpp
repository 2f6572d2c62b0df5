// The check record of one variable in an audit, its rules and its reports.
#include "DbSysVarAudit.h"

#include <type_traits>

#include "DbAudit.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbObject.h"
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

bool oddbAuditReferenceIsValid(OdDbAuditReferenceKind /*kind*/, OdDbDatabase* /*pDb*/, const OdDbObjectId& /*id*/,
                               OdString& /*validationText*/)
{
  // The linetype, layer, text style, dimension style and UCS tables, the
  // multiline, table, multileader, visual, detail view and section view
  // styles and materials are not part of the database yet: nothing can be
  // told about what an id names.
  return true;
}

OdDbObjectId oddbAuditReferenceReplacement(OdDbAuditReferenceKind kind, OdDbDatabase* pDb)
{
  const OdDbDatabaseImpl* pImpl = pDb ? OdDbDatabaseImpl::getImpl(pDb) : nullptr;
  if (!pImpl)
    return OdDbObjectId();
  switch (kind)
  {
    case kAuditRefLinetype:
      return pImpl->m_linetypeByLayerId;
    case kAuditRefLayer:
      return pImpl->m_layerZeroId;
    case kAuditRefTextStyle:
      return pImpl->m_standardTextStyleId;
    case kAuditRefDimStyle:
      return pImpl->m_standardDimStyleId;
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
  if (item.m_pAuditInfo->fixErrors())
    item.m_default = oddbAuditReferenceReplacement(kind, item.m_pDb);
  item.reportAndFix(validation, defaultText);
}
