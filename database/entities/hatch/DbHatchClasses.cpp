// Registration of the hatch protocol extension and pattern manager classes, and the extension's run-time members.
#include "DbHatchClasses.h"

#include "OdDbHatchPE.h"
#include "OdHatchPatternManager.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbHatchPE, OdRxObject)

void oddbRegisterHatchClasses()
{
  OdDbHatchPE::registerClass();
  OdHatchPatternManager::registerClass();
}

void oddbUnregisterHatchClasses()
{
  OdHatchPatternManager::unregisterClass();
  OdDbHatchPE::unregisterClass();
}
