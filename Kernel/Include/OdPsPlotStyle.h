// OdPsPlotStyle: the interface of one plot style of a plot style table.
#ifndef OD_ODPSPLOTSTYLE_H
#define OD_ODPSPLOTSTYLE_H

#include "OdSmartPtr.h"
#include "RxObject.h"

// Its operations are declared by the plot style module that implements it.
class OdPsPlotStyle : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdPsPlotStyle);
};

typedef OdSmartPtr<OdPsPlotStyle> OdPsPlotStylePtr;

#endif  // OD_ODPSPLOTSTYLE_H
