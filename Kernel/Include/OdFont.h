// OdFont: the interface of a font: the shapes of characters of one font file.
#ifndef OD_ODFONT_H
#define OD_ODFONT_H

#include "OdSmartPtr.h"
#include "RxObject.h"

// Its operations are declared by the font services that implement it.
class OdFont : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdFont);
};

typedef OdSmartPtr<OdFont> OdFontPtr;

#endif  // OD_ODFONT_H
