// What the database asks of multiline styles: the standard style, the kind check and the name.
#include "DbAudit.h"
#include "DbPendingSubsystems.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbMlineStyleImpl.h"
#include "OdError_NotThatKindOfClass.h"

void oddbAddStandardMlineStyle(OdDbDatabase* pDb, const OdDbObjectId& dictionaryId)
{
  if (!pDb || !OdDbMlineStyle::classDesc()) return;
  OdDbDictionaryPtr pDict = dictionaryId.openObjectOrThrow(kOpenForWrite);
  OdDbMlineStylePtr pStyle = oddbCreateStandardMlineStyle(pDb);
  const OdDbObjectId styleId = pDict->setAt(oddbStandardName(kStdStandard), pStyle);
  OdDbDatabaseImpl* pImpl = pDb->impl();
  if (!oddbIsMlineStyle(pImpl->m_CMLSTYLE.openObject(kOpenForRead))) pImpl->m_CMLSTYLE = styleId;
}

bool oddbIsMlineStyle(const OdDbObject* pObject)
{
  OdRxClass* pStyleClass = OdDbMlineStyle::classDesc();
  OdRxClass* pClass = pObject ? pObject->getRxClass() : nullptr;
  return pStyleClass && pClass && pClass->isDerivedFrom(pStyleClass);
}

OdString oddbMlineStyleName(const OdDbObject* pStyle)
{
  if (!oddbIsMlineStyle(pStyle))
    throw OdError_NotThatKindOfClass(pStyle ? pStyle->getRxClass() : nullptr,
                                     OdDbMlineStyle::classDesc());
  return static_cast<const OdDbMlineStyle*>(pStyle)->name();
}
