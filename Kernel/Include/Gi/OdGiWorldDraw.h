// OdGiWorldDraw: view-independent drawing.
#ifndef OD_ODGIWORLDDRAW_H
#define OD_ODGIWORLDDRAW_H

#include "Gi/OdGiCommonDraw.h"

class OdGiWorldGeometry;

class OdGiWorldDraw : public OdGiCommonDraw
{
 public:
  ODRX_DECLARE_MEMBERS(OdGiWorldDraw);

  virtual OdGiWorldGeometry& geometry() const = 0;
};

typedef OdSmartPtr<OdGiWorldDraw> OdGiWorldDrawPtr;

#endif  // OD_ODGIWORLDDRAW_H
