// OdFontServices: the interface of the service that finds and loads fonts.
#ifndef OD_ODFONTSERVICES_H
#define OD_ODFONTSERVICES_H

#include "OdDbBaseDatabase.h"
#include "OdFont.h"
#include "OdSmartPtr.h"
#include "RxObject.h"

class OdGiTextStyle;
class OdString;

// Text styles look it up in the system registry under the font-services key
// (odrxFontServicesKey()).
class OdFontServices : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdFontServices);

  // Loads the fonts of the style for the database and stores them in the style
  // (its font and big font).
  virtual void loadStyleRec(OdGiTextStyle& textStyle, OdDbBaseDatabase* pDb) const = 0;
  // The full path of the style's font file; empty when it is not found.
  virtual OdString getFontFilePath(OdGiTextStyle& textStyle, OdDbBaseDatabase* pDb) const = 0;
  // The full path of the style's big font file; empty when it is not found.
  virtual OdString getBigFontFilePath(OdGiTextStyle& textStyle, OdDbBaseDatabase* pDb) const = 0;
  // The default font (a new reference).
  virtual OdFontPtr defaultFont() const = 0;
};

typedef OdSmartPtr<OdFontServices> OdFontServicesPtr;

#endif  // OD_ODFONTSERVICES_H
