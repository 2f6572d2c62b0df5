// The tables and standard dictionaries the system variable callbacks look names up in.
#include "DbSysVarOwners.h"

#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdString.h"

OdDbObjectId oddbSysVarTableId(const OdDbDatabase* pDb, OdSysVarOwnerTable table)
{
  const OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(pDb);
  switch (table)
  {
    case kSysVarBlockTable:
      return pImpl->m_blockTableId;
    case kSysVarLayerTable:
      return pImpl->m_layerTableId;
    case kSysVarLinetypeTable:
      return pImpl->m_linetypeTableId;
    case kSysVarTextStyleTable:
      return pImpl->m_textStyleTableId;
    case kSysVarDimStyleTable:
      return pImpl->m_dimStyleTableId;
    case kSysVarUcsTable:
      return pImpl->m_ucsTableId;
    case kSysVarViewportTable:
      return pImpl->m_viewportTableId;
  }
  return OdDbObjectId();
}

OdDbObjectId oddbSysVarDictionaryId(const OdDbDatabase* pDb, OdSysVarOwnerDictionary dictionary)
{
  const OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(pDb);
  OdDbObjectId cached;
  const wchar_t* name = L"";
  switch (dictionary)
  {
    case kSysVarMaterialDictionary:
      cached = pImpl->m_materialDictionaryId;
      name = L"ACAD_MATERIAL";
      break;
    case kSysVarVisualStyleDictionary:
      cached = pImpl->m_visualStyleDictionaryId;
      name = L"ACAD_VISUALSTYLE";
      break;
    case kSysVarSectionViewStyleDictionary:
      cached = pImpl->m_sectionViewStyleDictionaryId;
      name = L"ACAD_SECTIONVIEWSTYLE";
      break;
    case kSysVarDetailViewStyleDictionary:
      cached = pImpl->m_detailViewStyleDictionaryId;
      name = L"ACAD_DETAILVIEWSTYLE";
      break;
    case kSysVarMLeaderStyleDictionary:
      cached = pImpl->m_mleaderStyleDictionaryId;
      name = L"ACAD_MLEADERSTYLE";
      break;
    case kSysVarTableStyleDictionary:
      cached = pImpl->m_tableStyleDictionaryId;
      name = L"ACAD_TABLESTYLE";
      break;
    case kSysVarMlineStyleDictionary:
      cached = pImpl->m_mlineStyleDictionaryId;
      name = L"ACAD_MLINESTYLE";
      break;
    case kSysVarLayoutDictionary:
      cached = pImpl->m_layoutDictionaryId;
      name = L"ACAD_LAYOUT";
      break;
    case kSysVarPlotStyleNameDictionary:
      cached = pImpl->m_plotStyleNameDictionaryId;
      name = L"ACAD_PLOTSTYLENAME";
      break;
  }
  if (!cached.isNull()) return cached;
  OdDbObjectPtr pObject = pImpl->m_namedObjectsDictionaryId.openObject(kOpenForRead);
  if (pObject.isNull()) return OdDbObjectId();
  OdDbDictionaryPtr pNamedObjects = pObject;
  return pNamedObjects->getAt(OdString(name));
}
