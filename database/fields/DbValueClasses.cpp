// Registration of the typed value classes with the database module.
#include "DbValueClasses.h"

#include "OdFieldValue.h"
#include "OdValue.h"

void oddbRegisterValueClasses()
{
  OdValue::registerClass();
  OdFieldValue::registerClass();
}

void oddbUnregisterValueClasses()
{
  OdFieldValue::unregisterClass();
  OdValue::unregisterClass();
}
