// OdDbUnderlayItem and OdUnderlayLayer: the default answers of underlay items and the layer value.
#include "OdDbUnderlayItem.h"

#include "Ge/OdGeMatrix3d.h"
#include "OdUnderlayLayer.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbUnderlayItem, OdRxObject)

bool OdDbUnderlayItem::reserved4() const
{
  return false;
}

OdGeMatrix3d OdDbUnderlayItem::modelTransform() const
{
  return OdGeMatrix3d();
}

OdResult OdDbUnderlayItem::getOsnapPoints(const OdGeMatrix3d&, int, OdGsMarker, const OdGePoint3d&,
                                          const OdGePoint3d&, const OdGeMatrix3d&,
                                          OdGePoint3dArray&) const
{
  return eOk;
}

OdRxObjectPtr OdDbUnderlayItem::reserved5() const
{
  return OdRxObjectPtr();
}

OdInt32 OdDbUnderlayItem::reserved6() const
{
  return 0;
}

int OdDbUnderlayItem::underlayLayerCount() const
{
  return 0;
}

OdResult OdDbUnderlayItem::getUnderlayLayer(int, OdUnderlayLayer&) const
{
  return eNotImplementedYet;
}

OdUnderlayLayer* OdUnderlayLayer::create()
{
  return new OdUnderlayLayer;
}

OdUnderlayLayer* OdUnderlayLayer::copy(const OdUnderlayLayer& source)
{
  OdUnderlayLayer* pLayer = new OdUnderlayLayer;
  pLayer->assign(source);
  return pLayer;
}

void OdUnderlayLayer::destroy(OdUnderlayLayer* pLayer)
{
  delete pLayer;
}

void OdUnderlayLayer::assign(const OdUnderlayLayer& source)
{
  m_state = source.m_state;
  m_name = source.m_name;
}
