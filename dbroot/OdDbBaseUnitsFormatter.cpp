// OdDbBaseUnitsFormatter: lengths and angles as text with fixed conventions.
#include "OdDbBaseUnitsFormatter.h"

#include "OdCmColor.h"
#include "OdError.h"
#include "RxDefineMembers.h"

ODRX_CONS_DEFINE_MEMBERS(OdDbBaseUnitsFormatter, OdUnitsFormatter, OdDbBaseUnitsFormatter)

OdString OdDbBaseUnitsFormatter::colorToText(const OdCmColor&)
{
  throw OdError(eNotImplementedYet);
}

OdCmColor OdDbBaseUnitsFormatter::textToColor(const OdString&)
{
  throw OdError(eNotImplementedYet);
}

OdString OdDbBaseUnitsFormatter::distanceToText(double value)
{
  return formatLinear(kDecimal, 4, 0, 0, nullptr, value, nullptr);
}

double OdDbBaseUnitsFormatter::textToDistance(const OdString& text)
{
  return unformatLinear(text);
}

OdString OdDbBaseUnitsFormatter::angleToText(double angle)
{
  return formatAngle(kDegrees, 0, 0, 0, nullptr, angle);
}

double OdDbBaseUnitsFormatter::textToAngle(const OdString& text)
{
  return unformatAngle(text);
}
