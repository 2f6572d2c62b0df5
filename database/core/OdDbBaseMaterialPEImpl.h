// OdDbBaseMaterialPEImpl: the drawing database's answer to the generic material interface.
#ifndef OD_ODDBBASEMATERIALPEIMPL_H
#define OD_ODDBBASEMATERIALPEIMPL_H

#include "OdDbBaseMaterialPE.h"

// Attached to OdDbMaterial. A null material answers an empty name and false;
// another object throws OdError_NotThatKindOfClass.
class OdDbBaseMaterialPEImpl : public OdBaseMaterialPEImpl
{
 public:
  OdString name(const OdRxObject* pMaterial) const override;
  // True for the database's "ByBlock", "ByLayer" or "Global" material (asked
  // in that order; the database makes those it lacks); false for a material
  // outside a database.
  bool isStandardMaterial(const OdRxObject* pMaterial) const override;
};

#endif  // OD_ODDBBASEMATERIALPEIMPL_H
