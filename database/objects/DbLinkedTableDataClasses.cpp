// Registration of linked table data with the database module.
#include "DbLinkedTableDataClasses.h"

#include "OdDbDataLink.h"
#include "OdDbLinkedTableData.h"

void oddbRegisterLinkedTableDataClasses()
{
  OdDbLinkedTableData::registerClass();
  OdDbDataLink::registerClass();
}

void oddbUnregisterLinkedTableDataClasses()
{
  OdDbLinkedTableData::unregisterClass();
  OdDbDataLink::unregisterClass();
}
