// OdDbBaseLayerPE: what code shared by both databases asks of a layer.
#ifndef OD_ODDBBASELAYERPE_H
#define OD_ODDBBASELAYERPE_H

#include "OdSmartPtr.h"
#include "OdString.h"
#include "RxObject.h"

class OdGiLinetype;

class OdDbBaseLayerPE : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbBaseLayerPE);

  virtual OdString name(const OdRxObject* pLayer) const = 0;
  // The off and frozen states and their setters (which make the layer
  // writable when needed and restore its access mode afterwards).
  virtual bool isLayerOff(const OdRxObject* pLayer) const = 0;
  virtual bool isLayerFrozen(const OdRxObject* pLayer) const = 0;
  virtual void setLayerOff(OdRxObject* pLayer, bool off) const = 0;
  virtual void setLayerFrozen(OdRxObject* pLayer, bool frozen) const = 0;
  // Fills the pattern of the layer's linetype into the description; false
  // when the linetype cannot be read.
  virtual bool layerLinetype(const OdRxObject* pLayer, OdGiLinetype& linetype) const = 0;
};

typedef OdSmartPtr<OdDbBaseLayerPE> OdDbBaseLayerPEPtr;

// Defaults: the two states answer false without looking at the layer, setting
// the frozen state does nothing; name, setLayerOff and layerLinetype throw
// OdError(eNotImplementedYet).
class OdBaseLayerPEImpl : public OdDbBaseLayerPE
{
 public:
  ODRX_DECLARE_MEMBERS(OdBaseLayerPEImpl);

  OdString name(const OdRxObject* pLayer) const override;
  bool isLayerOff(const OdRxObject* pLayer) const override;
  bool isLayerFrozen(const OdRxObject* pLayer) const override;
  void setLayerOff(OdRxObject* pLayer, bool off) const override;
  void setLayerFrozen(OdRxObject* pLayer, bool frozen) const override;
  bool layerLinetype(const OdRxObject* pLayer, OdGiLinetype& linetype) const override;
};

#endif  // OD_ODDBBASELAYERPE_H
