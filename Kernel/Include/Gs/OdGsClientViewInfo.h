// OdGsClientViewInfo: what the creator of a view hands to it and reads back.
#ifndef OD_ODGSCLIENTVIEWINFO_H
#define OD_ODGSCLIENTVIEWINFO_H

#include "OdRxObjectPtr.h"

class OdDbStub;

class OdGsClientViewInfo
{
 public:
  // Defaults: viewport id -1, the rest empty.
  OdInt64 viewportId = -1;               // the creator's viewport id (flag 0x8)
  OdInt64 windowId = 0;                  // the creator's window id, kept and handed back
  OdDbStub* viewportObjectId = nullptr;  // the database object the view shows
  OdRxObjectPtr contextualColors;        // kept and handed back
  OdUInt32 viewportFlags = 0;  // 0x8: viewportId is given; the rest belong to the graphics system
};

#endif  // OD_ODGSCLIENTVIEWINFO_H
