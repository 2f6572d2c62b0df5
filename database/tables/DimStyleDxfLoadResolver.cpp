// DimStyleDxfLoadResolver: fills a DXF dimension style's text style and arrows once the whole file
// is read.
#include "DimStyleDxfLoadResolver.h"

#include "DbDimStyleServices.h"
#include "OdDbDatabase.h"
#include "OdDbDimStyleTableRecordImpl.h"
#include "OdDbSymbolTableImpl.h"
#include "OdError_NotThatKindOfClass.h"

void DimStyleDxfLoadResolver::resolve()
{
  if (m_recordId.isNull() || m_recordId.isErased()) return;
  OdDbObjectPtr pObject = m_recordId.openObjectOrThrow(kOpenForWrite);
  if (!oddbIsKindOf(pObject, OdDbDimStyleTableRecord::classDesc()))
    throw OdError_NotThatKindOfClass(pObject->getRxClass(), OdDbDimStyleTableRecord::classDesc());
  OdDbDimStyleTableRecordImpl* pImpl =
      OdDbDimStyleTableRecordImpl::getImpl(static_cast<OdDbDimStyleTableRecord*>(pObject.get()));
  OdDbDatabase* pDb = pImpl->m_pDatabase;
  if (pDb && m_textStyleMode == kFirstTextStyle) pImpl->setDimtxsty(pDb->firstTextStyleId());
  if (pDb && m_textStyleMode == kCurrentTextStyle) pImpl->setDimtxsty(pDb->getTEXTSTYLE());
  if (!m_arrowNames[0].isEmpty()) pImpl->setDimblk(oddbGetOrCreateArrowBlock(m_arrowNames[0], pDb));
  if (!m_arrowNames[1].isEmpty())
    pImpl->setDimblk1(oddbGetOrCreateArrowBlock(m_arrowNames[1], pDb));
  if (!m_arrowNames[2].isEmpty())
    pImpl->setDimblk2(oddbGetOrCreateArrowBlock(m_arrowNames[2], pDb));
}
