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
  Getter getter = nullptr;
  switch (dictionary)
  {
    case kSysVarMaterialDictionary:
      getter = &OdDbDatabase::getMaterialDictionaryId;
      break;
    case kSysVarVisualStyleDictionary:
      getter = &OdDbDatabase::getVisualStyleDictionaryId;
      break;
    case kSysVarSectionViewStyleDictionary:
      getter = &OdDbDatabase::getSectionViewStyleDictionaryId;
      break;
    case kSysVarDetailViewStyleDictionary:
      getter = &OdDbDatabase::getDetailViewStyleDictionaryId;
      break;
    case kSysVarMLeaderStyleDictionary:
      getter = &OdDbDatabase::getMLeaderStyleDictionaryId;
      break;
    case kSysVarTableStyleDictionary:
      getter = &OdDbDatabase::getTableStyleDictionaryId;
      break;
    case kSysVarMlineStyleDictionary:
      getter = &OdDbDatabase::getMLStyleDictionaryId;
      break;
    case kSysVarLayoutDictionary:
      getter = &OdDbDatabase::getLayoutDictionaryId;
      break;
    case kSysVarPlotStyleNameDictionary:
      getter = &OdDbDatabase::getPlotStyleNameDictionaryId;
      break;
  }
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
