// Registration of the linked data base class and of data tables, columns and cells.
#include "DbLinkedDataClasses.h"

#include "OdDbDataCell.h"
#include "OdDbDataColumn.h"
#include "OdDbDataTable.h"
#include "OdDbLinkedData.h"

void oddbRegisterLinkedDataClasses()
{
  OdDbLinkedData::registerClass();
  OdDbDataTable::registerClass();
  OdDbDataColumn::registerClass();
  OdDbDataCell::registerClass();
}

void oddbUnregisterLinkedDataClasses()
{
  OdDbLinkedData::unregisterClass();
  OdDbDataTable::unregisterClass();
  OdDbDataColumn::unregisterClass();
  OdDbDataCell::unregisterClass();
}
