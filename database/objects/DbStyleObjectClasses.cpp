// Registration of the multileader and visual style classes.
#include "DbStyleObjectClasses.h"

#include "OdDbMLeaderStyle.h"
#include "OdDbVisualStyle.h"

void oddbRegisterStyleObjectClasses()
{
  OdDbMLeaderStyle::registerClass();
  OdDbVisualStyle::registerClass();
}

void oddbUnregisterStyleObjectClasses()
{
  OdDbVisualStyle::unregisterClass();
  OdDbMLeaderStyle::unregisterClass();
}
