// OdDbBaseLayerPE: what code shared by both databases asks of a layer.
#ifndef OD_ODDBBASELAYERPE_H
#define OD_ODDBBASELAYERPE_H

#include "OdSmartPtr.h"
#include "OdString.h"
#include "RxObject.h"

class OdDbBaseLayerPE : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbBaseLayerPE);

  virtual OdString name(const OdRxObject* pLayer) const = 0;
  // Two states of the layer and their setters (which make the layer writable
  // when needed and restore its access mode afterwards).
  virtual bool isOff(const OdRxObject* pLayer) const = 0;
  virtual bool isFrozen(const OdRxObject* pLayer) const = 0;
  virtual void setIsOff(OdRxObject* pLayer, bool off) const = 0;
  virtual void setIsFrozen(OdRxObject* pLayer, bool frozen) const = 0;
  virtual bool isLocked(const OdRxObject* pLayer) const = 0;
};

typedef OdSmartPtr<OdDbBaseLayerPE> OdDbBaseLayerPEPtr;

// Defaults: the two states answer false without looking at the layer, setting
// the second does nothing; name, the first setter and isLocked throw
// OdError(eNotImplementedYet).
class OdBaseLayerPEImpl : public OdDbBaseLayerPE
{
 public:
  ODRX_DECLARE_MEMBERS(OdBaseLayerPEImpl);

  OdString name(const OdRxObject* pLayer) const override;
  bool isOff(const OdRxObject* pLayer) const override;
  bool isFrozen(const OdRxObject* pLayer) const override;
  void setIsOff(OdRxObject* pLayer, bool off) const override;
  void setIsFrozen(OdRxObject* pLayer, bool frozen) const override;
  bool isLocked(const OdRxObject* pLayer) const override;
};

#endif  // OD_ODDBBASELAYERPE_H
