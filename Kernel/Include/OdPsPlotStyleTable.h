// OdPsPlotStyleTable: the interface of a table of named plot styles.
#ifndef OD_ODPSPLOTSTYLETABLE_H
#define OD_ODPSPLOTSTYLETABLE_H

#include "OdSmartPtr.h"
#include "RxObject.h"

// Its operations are declared by the plot style module that implements it.
class OdPsPlotStyleTable : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdPsPlotStyleTable);
};

typedef OdSmartPtr<OdPsPlotStyleTable> OdPsPlotStyleTablePtr;

#endif  // OD_ODPSPLOTSTYLETABLE_H
