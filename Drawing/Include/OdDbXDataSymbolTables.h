// OdDbXDataSymbolTables: how extended data reaches registered applications and layers.
#ifndef OD_ODDBXDATASYMBOLTABLES_H
#define OD_ODDBXDATASYMBOLTABLES_H

#include "OdDbObjectId.h"
#include "OdString.h"

class OdDbDatabase;

// Extended data names its applications by registered application records and
// keeps layers as layer handles. The symbol tables that hold those records
// install one implementation of this interface; until one is installed, names
// find no ids, ids have empty names and no application can be added.
class OdDbXDataSymbolTables
{
 public:
  virtual ~OdDbXDataSymbolTables() = default;
  // The registered application of that name (letter case ignored); null when
  // the database has none.
  virtual OdDbObjectId regAppId(OdDbDatabase* pDb, const OdString& name) = 0;
  // Adds a registered application record of that name; answers its id, or
  // null when none could be added.
  virtual OdDbObjectId addRegApp(OdDbDatabase* pDb, const OdString& name) = 0;
  // The layer of that name; null when the database has none.
  virtual OdDbObjectId layerId(OdDbDatabase* pDb, const OdString& name) = 0;
  // The name of the symbol table record behind the id; empty for a null id or
  // an object that is no such record. bLayer asks for a layer record only.
  virtual OdString recordName(const OdDbObjectId& id, bool bLayer) = 0;
};

// Installs the implementation (null removes it); the caller keeps it alive.
void odSetXDataSymbolTables(OdDbXDataSymbolTables* pTables);
OdDbXDataSymbolTables* odXDataSymbolTables();

// The operations above through the installed implementation, with the answers
// of "no tables" when there is none or the database is null.
OdDbObjectId odXDataRegAppId(OdDbDatabase* pDb, const OdString& name);
OdDbObjectId odXDataAddRegApp(OdDbDatabase* pDb, const OdString& name);
OdString odXDataRegAppName(const OdDbObjectId& id);
OdDbObjectId odXDataLayerId(OdDbDatabase* pDb, const OdString& name);
OdString odXDataLayerName(const OdDbObjectId& id);

#endif  // OD_ODDBXDATASYMBOLTABLES_H
