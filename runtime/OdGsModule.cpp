// OdGsModule: the run-time class and the default bitmap-device factory.
#include "Gs/OdGsModule.h"

#include "Gs/OdGsDevice.h"
#include "OdString.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdGsModule, OdRxModule)

OdGsDevicePtr OdGsModule::createBitmapDevice()
{
  return OdGsDevicePtr();
}
