// Where the system variable callbacks find the tables and dictionaries that own the records they
// name.
#ifndef OD_DBSYSVAROWNERS_H
#define OD_DBSYSVAROWNERS_H

#include "OdDbObjectId.h"

class OdDbDatabase;

enum OdSysVarOwnerTable
{
  kSysVarBlockTable,
  kSysVarLayerTable,
  kSysVarLinetypeTable,
  kSysVarTextStyleTable,
  kSysVarDimStyleTable,
  kSysVarUcsTable,
  kSysVarViewportTable
};

enum OdSysVarOwnerDictionary
{
  kSysVarMaterialDictionary,
  kSysVarVisualStyleDictionary,
  kSysVarSectionViewStyleDictionary,
  kSysVarDetailViewStyleDictionary,
  kSysVarMLeaderStyleDictionary,
  kSysVarTableStyleDictionary,
  kSysVarMlineStyleDictionary,
  kSysVarLayoutDictionary,
  kSysVarPlotStyleNameDictionary
};

// The id of one of the database's symbol tables; null before the tables exist.
OdDbObjectId oddbSysVarTableId(const OdDbDatabase* pDb, OdSysVarOwnerTable table);

// The id of one of the standard dictionaries through the database's getter
// (its cache, else the named objects dictionary's entry of the standard
// name); null when neither exists or the named objects dictionary does not
// open. Nothing is created.
OdDbObjectId oddbSysVarDictionaryId(const OdDbDatabase* pDb, OdSysVarOwnerDictionary dictionary);

#endif  // OD_DBSYSVAROWNERS_H
