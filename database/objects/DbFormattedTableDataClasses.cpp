// Registration of formatted table data, table content and table templates with the database module.
#include "DbFormattedTableDataClasses.h"

#include "OdDbFormattedTableData.h"
#include "OdDbTableContent.h"
#include "OdDbTableTemplate.h"

void oddbRegisterFormattedTableDataClasses()
{
  OdDbFormattedTableData::registerClass();
  OdDbTableContent::registerClass();
  OdDbTableTemplate::registerClass();
}

void oddbUnregisterFormattedTableDataClasses()
{
  OdDbTableTemplate::unregisterClass();
  OdDbTableContent::unregisterClass();
  OdDbFormattedTableData::unregisterClass();
}
