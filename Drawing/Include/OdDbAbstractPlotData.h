// OdDbAbstractPlotData: the plot data interface of viewports and plot settings.
#ifndef OD_ODDBABSTRACTPLOTDATA_H
#define OD_ODDBABSTRACTPLOTDATA_H

#include "OdSmartPtr.h"
#include "RxObject.h"

// Implemented by the protocol extensions that give viewports and plot
// settings a common plot view. Asked for its own class, queryInterface
// answers the object itself (with a reference added), else the protocol
// extension of the asked class, else what OdRxObject answers.
class OdDbAbstractPlotData : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbAbstractPlotData);

  ~OdDbAbstractPlotData() override;
};

typedef OdSmartPtr<OdDbAbstractPlotData> OdDbAbstractPlotDataPtr;

#endif  // OD_ODDBABSTRACTPLOTDATA_H
