// OdTrueTypeEngineFT: the TrueType font factory built on FreeType.
#ifndef OD_ODTRUETYPEENGINEFT_H
#define OD_ODTRUETYPEENGINEFT_H

#include "OdTrueTypeEngine.h"

class OdTrueTypeEngineFT : public OdTrueTypeEngine
{
 public:
  ODRX_DECLARE_MEMBERS(OdTrueTypeEngineFT);

  OdTrueTypeFontPtr createFont(const OdString& path,
                               const OdTrueTypeFontDescriptor& request) override;
};

#endif  // OD_ODTRUETYPEENGINEFT_H
