// OdDbBaseMaterialPE: what code shared by both databases asks of a material.
#ifndef OD_ODDBBASEMATERIALPE_H
#define OD_ODDBBASEMATERIALPE_H

#include "OdSmartPtr.h"
#include "OdString.h"
#include "RxObject.h"

struct OdDbStub;

class OdDbBaseMaterialPE : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbBaseMaterialPE);

  virtual OdString name(const OdRxObject* pMaterial) const = 0;
  // The material that applies to an object: its own, else the one of its
  // layer or block, else the global one.
  virtual OdDbStub* objectMaterial(const OdRxObject* pObject) const = 0;
};

typedef OdSmartPtr<OdDbBaseMaterialPE> OdDbBaseMaterialPEPtr;

// Defaults: both operations throw OdError(eNotImplementedYet).
class OdBaseMaterialPEImpl : public OdDbBaseMaterialPE
{
 public:
  ODRX_DECLARE_MEMBERS(OdBaseMaterialPEImpl);

  OdString name(const OdRxObject* pMaterial) const override;
  OdDbStub* objectMaterial(const OdRxObject* pObject) const override;
};

#endif  // OD_ODDBBASEMATERIALPE_H
