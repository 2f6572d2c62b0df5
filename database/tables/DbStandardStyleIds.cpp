// The standard text style, dimension style and multiline style of a database.
#include "DbAudit.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbDimStyleTable.h"
#include "OdDbTextStyleTable.h"
#include "OdError.h"

const OdDbObjectId& OdDbDatabase::standardTextStyleId()
{
  OdDbDatabaseImpl* pImpl = impl();
  if (pImpl->m_standardTextStyleId.isNull())
  {
    OdDbTextStyleTablePtr pTable = pImpl->m_textStyleTableId.openObjectOrThrow(kOpenForRead);
    pImpl->m_standardTextStyleId = pTable->getRecordId(oddbStandardName(kStdStandard), false);
  }
  return pImpl->m_standardTextStyleId;
}

const OdDbObjectId& OdDbDatabase::standardDimStyleId()
{
  OdDbDatabaseImpl* pImpl = impl();
  if (pImpl->m_standardDimStyleId.isNull())
  {
    OdDbDimStyleTablePtr pTable = pImpl->m_dimStyleTableId.openObjectOrThrow(kOpenForRead);
    const int nameIndex = pImpl->m_MEASUREMENT != 0 ? kStdIso25 : kStdStandard;
    pImpl->m_standardDimStyleId = pTable->getRecordId(oddbStandardName(nameIndex), false);
  }
  return pImpl->m_standardDimStyleId;
}

OdDbObjectId OdDbDatabase::standardMlineStyleId()
{
  OdDbDictionaryPtr pStyles = getMLStyleDictionaryId(true).openObjectOrThrow(kOpenForRead);
  // Every drawing keeps at least its standard multiline style.
  if (pStyles->numEntries() == 0) throw OdError(eInvalidDrawing);
  return pStyles->getAt(oddbStandardName(kStdStandard));
}
