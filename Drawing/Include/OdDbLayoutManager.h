// OdDbLayoutManager: creates, switches and removes the layouts of drawings.
#ifndef OD_ODDBLAYOUTMANAGER_H
#define OD_ODDBLAYOUTMANAGER_H

#include "OdSmartPtr.h"
#include "RxObject.h"

// The host services hand out one shared layout manager. Its operations come
// with the layouts.
class OdDbLayoutManager : public OdRxObject
{
};

typedef OdSmartPtr<OdDbLayoutManager> OdDbLayoutManagerPtr;

#endif  // OD_ODDBLAYOUTMANAGER_H
