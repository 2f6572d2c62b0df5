// The data of a SCALE object.
#ifndef OD_ODDBSCALEIMPL_H
#define OD_ODDBSCALEIMPL_H

#include "OdDbObjectImpl.h"
#include "OdDbScale.h"

class OdDbScaleImpl : public OdDbObjectImpl
{
 public:
  static OdDbScaleImpl* getImpl(const OdDbScale* pScale)
  {
    return static_cast<OdDbScaleImpl*>(pScale->impl());
  }

  // Version 16 and lower erase the object; 17 to 21 erase it or, for DXF with
  // round-trip saving on, hand it over to a proxy.
  OdResult downgradeForSave(OdDbObject* pObject, int saveType, int version) override;

  OdString m_name;
  double m_paperUnits = 1.0;
  double m_drawingUnits = 1.0;
  bool m_bUnitScale = false;
  bool m_bTemporary = false;
};

#endif  // OD_ODDBSCALEIMPL_H
