// OdDbVisualStyleImpl: the display settings of a visual style object.
#ifndef OD_ODDBVISUALSTYLEIMPL_H
#define OD_ODDBVISUALSTYLEIMPL_H

#include "Gi/OdGiVisualStyleData.h"
#include "OdDbObjectImpl.h"
#include "OdDbVisualStyle.h"
#include "OdStaticRxObject.h"

class OdDbVisualStyleImpl : public OdDbObjectImpl
{
 public:
  // Every property at its default, type 10.
  OdDbVisualStyleImpl();

  static OdDbVisualStyleImpl* getImpl(const OdDbVisualStyle* pStyle)
  {
    return static_cast<OdDbVisualStyleImpl*>(pStyle->impl());
  }

  // Visual styles have nothing to audit.
  void audit(OdAuditInfo*) override {}

  OdStaticRxObject<OdGiVisualStyleData> m_data;
  OdString m_description;
  bool m_internalUseOnly = false;
  // Carried only by the AC1021 DWG layout and the older DXF layout.
  double m_legacyReal = 0.0;
};

#endif  // OD_ODDBVISUALSTYLEIMPL_H
