// The run-time object in which an OdGiVariant keeps its colour.
#ifndef OD_ODGIVARIANTCOLORCONTAINER_H
#define OD_ODGIVARIANTCOLORCONTAINER_H

#include "OdCmEntityColor.h"
#include "RxObject.h"

// Holds one entity colour; a new one holds the true colour 0 (0xC2000000). Only the
// variant that holds the container refers to it.
class OdGiVariantColorContainer : public OdRxObject
{
  ODRX_DECLARE_MEMBERS(OdGiVariantColorContainer);

public:
  OdCmEntityColor m_color;
};

#endif  // OD_ODGIVARIANTCOLORCONTAINER_H
