// Registration of the multileader and visual style classes.
#include "DbStyleObjectClasses.h"

#include "OdDbMLeaderStyle.h"

void oddbRegisterStyleObjectClasses()
{
  OdDbMLeaderStyle::registerClass();
}

void oddbUnregisterStyleObjectClasses()
{
  OdDbMLeaderStyle::unregisterClass();
}
