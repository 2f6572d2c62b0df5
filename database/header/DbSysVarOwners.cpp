// The tables and standard dictionaries the system variable callbacks look names up in.
#include "DbSysVarOwners.h"

#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdError.h"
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
  typedef OdDbObjectId (OdDbDatabase::*Getter)(bool);
  struct Row
  {
    OdSysVarOwnerDictionary dictionary;
    Getter getter;
  };
  static const Row kRows[] = {
      {kSysVarMaterialDictionary, &OdDbDatabase::getMaterialDictionaryId},
      {kSysVarVisualStyleDictionary, &OdDbDatabase::getVisualStyleDictionaryId},
      {kSysVarSectionViewStyleDictionary, &OdDbDatabase::getSectionViewStyleDictionaryId},
      {kSysVarDetailViewStyleDictionary, &OdDbDatabase::getDetailViewStyleDictionaryId},
      {kSysVarMLeaderStyleDictionary, &OdDbDatabase::getMLeaderStyleDictionaryId},
      {kSysVarTableStyleDictionary, &OdDbDatabase::getTableStyleDictionaryId},
      {kSysVarMlineStyleDictionary, &OdDbDatabase::getMLStyleDictionaryId},
      {kSysVarLayoutDictionary, &OdDbDatabase::getLayoutDictionaryId},
      {kSysVarPlotStyleNameDictionary, &OdDbDatabase::getPlotStyleNameDictionaryId},
  };
  Getter getter = nullptr;
  for (const Row& row : kRows)
    if (row.dictionary == dictionary) getter = row.getter;
  if (!getter) return OdDbObjectId();
  // The getters look a missing cache up in the named objects dictionary and
  // raise an error without one; here that is simply no dictionary.
  OdDbDatabase* pDatabase = const_cast<OdDbDatabase*>(pDb);
  try
  {
    return (pDatabase->*getter)(false);
  }
  catch (const OdError&)
  {
    return OdDbObjectId();
  }
}
