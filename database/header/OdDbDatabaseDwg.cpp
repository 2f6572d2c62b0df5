// The database as an object of DWG filers: its fields are the header variables section.
#include "DbHeaderDwg.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"

OdResult OdDbDatabase::readDwgFields(OdDbDwgFiler* pFiler)
{
  // The R13-R14 arrow block names are the file loader's concern; here they go.
  OdString arrowBlockNames[3];
  OdDbDatabaseImpl* pImpl = impl();
  return oddbReadHeaderDwg(pFiler, *pImpl, *pImpl, arrowBlockNames);
}

void OdDbDatabase::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  OdDbDatabaseImpl* pImpl = impl();
  // The database keeps no host services yet: the R13-R14 application rows
  // get the application defaults.
  oddbWriteHeaderDwg(pFiler, *pImpl, *pImpl, pImpl->nextHandle(), nullptr);
}
