// OdGsDevice: the run-time class and the bodies the device interface supplies.
#include "Gs/OdGsDevice.h"

#include "Gs/OdGsModel.h"
#include "Gs/OdGsView.h"
#include "OdGsDCRounding.h"
#include "OdRxDictionary.h"
#include "OdString.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdGsDevice, OdRxObject)

void OdGsDevice::onSizeDouble(const OdGsDCRectDouble& outputRect)
{
  onSize(odgsRoundDeviceRect(outputRect));
}

void OdGsDevice::getSizeDouble(OdGsDCRectDouble& outputRect) const
{
  OdGsDCRect size;
  getSize(size);
  outputRect = odgsDeviceRectToDouble(size);
}

bool OdGsDevice::isModelCompatible(OdGsModel*) const
{
  return false;
}

bool OdGsDevice::saveDeviceState(OdGsFiler*) const
{
  return false;
}

bool OdGsDevice::loadDeviceState(OdGsFiler*)
{
  return false;
}

OdGsUpdateManagerPtr OdGsDevice::updateManager(bool)
{
  return OdGsUpdateManagerPtr();
}

void OdGsDevice::setUpdateManager(OdGsUpdateManagerPtr) {}
