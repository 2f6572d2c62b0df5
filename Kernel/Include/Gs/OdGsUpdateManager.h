// OdGsUpdateManager: the interface of a device's update manager.
#ifndef OD_ODGSUPDATEMANAGER_H
#define OD_ODGSUPDATEMANAGER_H

#include "OdSmartPtr.h"
#include "RxObject.h"

// Schedules the updates of a device; the graphics system implements it. It has
// no class descriptor of its own.
class OdGsUpdateManager : public OdRxObject
{
};

typedef OdSmartPtr<OdGsUpdateManager> OdGsUpdateManagerPtr;

#endif  // OD_ODGSUPDATEMANAGER_H
