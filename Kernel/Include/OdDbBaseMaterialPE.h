// OdDbBaseMaterialPE: what code shared by both databases asks of a material.
#ifndef OD_ODDBBASEMATERIALPE_H
#define OD_ODDBBASEMATERIALPE_H

#include "OdSmartPtr.h"
#include "OdString.h"
#include "RxObject.h"

class OdDbBaseMaterialPE : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbBaseMaterialPE);

  virtual OdString name(const OdRxObject* pMaterial) const = 0;
  // True for one of the standard materials of the material's database.
  virtual bool isStandardMaterial(const OdRxObject* pMaterial) const = 0;
};

typedef OdSmartPtr<OdDbBaseMaterialPE> OdDbBaseMaterialPEPtr;

// Defaults: both operations throw OdError(eNotImplementedYet).
class OdBaseMaterialPEImpl : public OdDbBaseMaterialPE
{
 public:
  ODRX_DECLARE_MEMBERS(OdBaseMaterialPEImpl);

  OdString name(const OdRxObject* pMaterial) const override;
  bool isStandardMaterial(const OdRxObject* pMaterial) const override;
};

#endif  // OD_ODDBBASEMATERIALPE_H
