// OdTrueTypeEngine: the factory of TrueType fonts, registered as "TT_FONT_ENGINE".
#ifndef OD_ODTRUETYPEENGINE_H
#define OD_ODTRUETYPEENGINE_H

#include "OdTrueTypeFont.h"

class OdTrueTypeEngine : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdTrueTypeEngine);

  // A loaded font of the file at path, or null when the file cannot be read or
  // is no font FreeType can open. Errors thrown while opening the file pass on.
  virtual OdTrueTypeFontPtr createFont(const OdString& path,
                                       const OdTrueTypeFontDescriptor& request) = 0;
};

typedef OdSmartPtr<OdTrueTypeEngine> OdTrueTypeEnginePtr;

#endif  // OD_ODTRUETYPEENGINE_H
