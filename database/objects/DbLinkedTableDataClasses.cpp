// Registration of linked table data with the database module.
#include "DbLinkedTableDataClasses.h"

#include "OdDbLinkedTableData.h"

void oddbRegisterLinkedTableDataClasses()
{
  OdDbLinkedTableData::registerClass();
}

void oddbUnregisterLinkedTableDataClasses()
{
  OdDbLinkedTableData::unregisterClass();
}
