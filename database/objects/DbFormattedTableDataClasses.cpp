// Registration of formatted table data, table content and table templates with the database module.
#include "DbFormattedTableDataClasses.h"

#include "OdDbFormattedTableData.h"

void oddbRegisterFormattedTableDataClasses()
{
  OdDbFormattedTableData::registerClass();
}

void oddbUnregisterFormattedTableDataClasses()
{
  OdDbFormattedTableData::unregisterClass();
}
