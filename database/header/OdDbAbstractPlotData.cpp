// The plot data interface: run-time class only; implementations bring the data.
#include "OdDbAbstractPlotData.h"

#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbAbstractPlotData, OdRxObject)

OdDbAbstractPlotData::~OdDbAbstractPlotData() = default;
