// The colour-method rule of OdCmEntityColor.
#include "OdCmEntityColor.h"

#include "OdError.h"

void OdCmEntityColor::setColorMethod(OdUInt8 method)
{
  const OdUInt32 methodBits = OdUInt32(method) << 24;
  switch (method)
  {
    case kByLayer:
    case kByBlock:
    case kByColor:
    case kNone:
      m_RGBM = methodBits;
      break;
    case kByACI:
    case kByPen:
    case kByDgnIndex:
      m_RGBM = methodBits | (m_RGBM & 0xFFFFu);
      break;
    case kForeground:
      m_RGBM = (OdUInt32(kByACI) << 24) | 7u;
      break;
    default:
      throw OdError(eInvalidInput);
  }
}
