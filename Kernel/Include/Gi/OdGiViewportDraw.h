// OdGiViewportDraw: view-dependent drawing.
#ifndef OD_ODGIVIEWPORTDRAW_H
#define OD_ODGIVIEWPORTDRAW_H

#include "Gi/OdGiCommonDraw.h"

class OdDbStub;
class OdGiViewport;
class OdGiViewportGeometry;

class OdGiViewportDraw : public OdGiCommonDraw
{
 public:
  ODRX_DECLARE_MEMBERS(OdGiViewportDraw);

  // The view being drawn.
  virtual OdGiViewport& viewport() const = 0;
  virtual OdGiViewportGeometry& geometry() const = 0;
  // Every implementation in the system answers 0.
  virtual OdUInt32 sequenceNumber() const = 0;
  // True when the id names a live viewport of the device.
  virtual bool isValidId(const OdUInt32 viewportId) const = 0;
  // The viewport's database object, null when none.
  virtual OdDbStub* viewportObjectId() const = 0;
};

typedef OdSmartPtr<OdGiViewportDraw> OdGiViewportDrawPtr;

#endif  // OD_ODGIVIEWPORTDRAW_H
