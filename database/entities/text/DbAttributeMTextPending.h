// Stand-in of attributes for the embedded multi-line text, which waits for the MText entity.
#ifndef OD_DBATTRIBUTEMTEXTPENDING_H
#define OD_DBATTRIBUTEMTEXTPENDING_H

#include "OdResult.h"

class OdDbAttributeImpl;
class OdDbDwgFiler;
class OdDbDxfFiler;

// The multi-line form of attributes and definitions. Waits for the MText
// entity: until then no embedded text can be read, so a DWG record of the
// multi-line form is refused (eObjectImproperlyRead) and the embedded object
// of a DXF record is passed over, leaving the single-line form.
class AttributeMTextStandIn
{
 public:
  static OdResult readDwg(OdDbDwgFiler* pFiler, OdDbAttributeImpl* pImpl);
  static void skipDxf(OdDbDxfFiler* pFiler);
};

#endif  // OD_DBATTRIBUTEMTEXTPENDING_H
