// Registration of formatted table data, table content and table templates with the database module.
#include "DbFormattedTableDataClasses.h"

#include "OdDbFormattedTableData.h"
#include "OdDbTableContent.h"

void oddbRegisterFormattedTableDataClasses()
{
  OdDbFormattedTableData::registerClass();
  OdDbTableContent::registerClass();
}

void oddbUnregisterFormattedTableDataClasses()
{
  OdDbTableContent::unregisterClass();
  OdDbFormattedTableData::unregisterClass();
}
