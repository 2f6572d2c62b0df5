// OdDbBaseUnitsFormatter: the units formatter that needs no database settings.
#ifndef OD_ODDBBASEUNITSFORMATTER_H
#define OD_ODDBBASEUNITSFORMATTER_H

#include "OdUnitsFormatter.h"

// Fixed conventions: distances in decimal units with 4 decimals, angles in
// whole decimal degrees, no separators, no zero suppression. The formatters of
// the databases derive from it and use the drawing's settings instead.
// Registered as "OdDbBaseUnitsFormatter" (parent OdUnitsFormatter); its class
// creates counted instances.
class OdDbBaseUnitsFormatter : public OdUnitsFormatter
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbBaseUnitsFormatter);

  // Both throw OdError(eNotImplementedYet).
  OdString colorToText(const OdCmColor& color) override;
  OdCmColor textToColor(const OdString& text) override;
  // formatLinear(kDecimal, 4, 0, 0, null, value, null).
  OdString distanceToText(double value) override;
  // unformatLinear.
  double textToDistance(const OdString& text) override;
  // formatAngle(kDegrees, 0, 0, 0, null, angle); radians.
  OdString angleToText(double angle) override;
  // unformatAngle: radians in [0, 2pi).
  double textToAngle(const OdString& text) override;
};

typedef OdSmartPtr<OdDbBaseUnitsFormatter> OdDbBaseUnitsFormatterPtr;

#endif  // OD_ODDBBASEUNITSFORMATTER_H
