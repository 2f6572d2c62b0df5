// Stand-in of attributes for the embedded multi-line text.
#include "DbAttributeMTextPending.h"

#include "OdDbDxfFiler.h"

OdResult AttributeMTextStandIn::readDwg(OdDbDwgFiler*, OdDbAttributeImpl*)
{
  return eObjectImproperlyRead;
}

void AttributeMTextStandIn::skipDxf(OdDbDxfFiler* pFiler)
{
  while (!pFiler->atEndOfObject() && !pFiler->atExtendedData())
  {
    pFiler->nextGroupCode();
  }
}
