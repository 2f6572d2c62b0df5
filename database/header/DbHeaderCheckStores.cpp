// The tables and dictionaries the id checks of the header variable setters
// look into.
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdSysVarValidator.h"

namespace
{
struct DictionaryStore
{
  OdDbObjectId OdDbHeaderVars::*cachedId;
  const wchar_t* name;
};

DictionaryStore dictionaryStore(OdDbHeaderCheckStore store)
{
  switch (store)
  {
    case kMLineStyleDictionary:
      return {&OdDbHeaderVars::m_mlineStyleDictionaryId, L"ACAD_MLINESTYLE"};
    case kPlotStyleNameDictionary:
      return {&OdDbHeaderVars::m_plotStyleNameDictionaryId, L"ACAD_PLOTSTYLENAME"};
    case kTableStyleDictionary:
      return {&OdDbHeaderVars::m_tableStyleDictionaryId, L"ACAD_TABLESTYLE"};
    case kMLeaderStyleDictionary:
      return {&OdDbHeaderVars::m_mleaderStyleDictionaryId, L"ACAD_MLEADERSTYLE"};
    case kMaterialDictionary:
      return {&OdDbHeaderVars::m_materialDictionaryId, L"ACAD_MATERIAL"};
    case kDetailViewStyleDictionary:
      return {&OdDbHeaderVars::m_detailViewStyleDictionaryId, L"ACAD_DETAILVIEWSTYLE"};
    case kSectionViewStyleDictionary:
      return {&OdDbHeaderVars::m_sectionViewStyleDictionaryId, L"ACAD_SECTIONVIEWSTYLE"};
    case kVisualStyleDictionary:
    default:
      return {&OdDbHeaderVars::m_visualStyleDictionaryId, L"ACAD_VISUALSTYLE"};
  }
}
}  // namespace

// Placeholder until the database's own table and dictionary accessors
// (getLayerTableId, getMLineStyleDictionaryId(create) and the others) exist:
// the tables are the ids the database keeps; a dictionary is the id it keeps
// while that is valid and not erased, else the entry of that name of the
// named objects dictionary, which with create is added as an empty
// dictionary when missing. The default entries that some of those
// dictionaries get on creation (the default multiline style, the "Normal"
// plot style, the visual styles and materials) wait for their classes.
OdDbObjectId oddbHeaderCheckStoreId(OdDbDatabase* pDb, OdDbHeaderCheckStore store, bool create)
{
  OdDbDatabaseImpl* pImpl = pDb->impl();
  switch (store)
  {
    case kLayerTable:
      return pImpl->m_layerTableId;
    case kLinetypeTable:
      return pImpl->m_linetypeTableId;
    case kTextStyleTable:
      return pImpl->m_textStyleTableId;
    case kDimStyleTable:
      return pImpl->m_dimStyleTableId;
    case kUcsTable:
      return pImpl->m_ucsTableId;
    default:
      break;
  }
  const DictionaryStore dictionary = dictionaryStore(store);
  OdDbObjectId& cached = pImpl->*dictionary.cachedId;
  if (cached.isValid() && !cached.isErased()) return cached;
  const OdDbObjectId rootId = pImpl->m_namedObjectsDictionaryId;
  if (rootId.isNull()) return cached;
  OdSmartPtr<OdDbDictionary> pRoot = rootId.openObjectOrThrow(kOpenForRead);
  OdDbObjectId found = pRoot->getAt(OdString(dictionary.name));
  if (found.isNull() && create)
  {
    pRoot->upgradeOpen();
    OdSmartPtr<OdDbDictionary> pNew = OdDbDictionary::createObject();
    found = pRoot->setAt(OdString(dictionary.name), pNew.get());
  }
  if (!found.isNull()) cached = found;
  return found;
}
