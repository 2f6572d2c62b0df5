// The tables and dictionaries the id checks of the header variable setters
// look into.
#include "OdDbDatabase.h"
#include "OdError.h"
#include "OdSysVarValidator.h"

// The tables are the database's table ids; a dictionary comes from the
// database's accessor of it, which with create adds it (with the default
// entries it gets on creation) when missing.
namespace
{
OdDbObjectId storeId(OdDbDatabase* pDb, OdDbHeaderCheckStore store, bool create)
{
  switch (store)
  {
    case kLayerTable:
      return pDb->getLayerTableId();
    case kLinetypeTable:
      return pDb->getLinetypeTableId();
    case kTextStyleTable:
      return pDb->getTextStyleTableId();
    case kDimStyleTable:
      return pDb->getDimStyleTableId();
    case kUcsTable:
      return pDb->getUCSTableId();
    case kMLineStyleDictionary:
      return pDb->getMLStyleDictionaryId(create);
    case kPlotStyleNameDictionary:
      return pDb->getPlotStyleNameDictionaryId(create);
    case kTableStyleDictionary:
      return pDb->getTableStyleDictionaryId(create);
    case kMLeaderStyleDictionary:
      return pDb->getMLeaderStyleDictionaryId(create);
    case kMaterialDictionary:
      return pDb->getMaterialDictionaryId(create);
    case kDetailViewStyleDictionary:
      return pDb->getDetailViewStyleDictionaryId(create);
    case kSectionViewStyleDictionary:
      return pDb->getSectionViewStyleDictionaryId(create);
    case kVisualStyleDictionary:
    default:
      return pDb->getVisualStyleDictionaryId(create);
  }
}
}  // namespace

OdDbObjectId oddbHeaderCheckStoreId(OdDbDatabase* pDb, OdDbHeaderCheckStore store, bool create)
{
  // A drawing without its named objects dictionary cannot find or make a
  // dictionary the cache does not hold: the check then refuses every id as
  // not found, instead of failing on the missing root.
  try
  {
    return storeId(pDb, store, create);
  }
  catch (const OdError& error)
  {
    if (error.code() != eNullObjectId || !pDb->getNamedObjectsDictionaryId().isNull()) throw;
    return OdDbObjectId();
  }
}
