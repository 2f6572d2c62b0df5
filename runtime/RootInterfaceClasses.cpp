// Run-time class members of the font, plot style, thread pool, Tf storage and
// self-drawing interfaces.
#include "Gi/OdGiSelfGdiDrawable.h"
#include "Gi/OdGiSelfGiDrawablePE.h"
#include "OdFont.h"
#include "OdFontServices.h"
#include "OdPsPlotStyle.h"
#include "OdPsPlotStyleServices.h"
#include "OdPsPlotStyleTable.h"
#include "OdRxThreadPoolService.h"
#include "OdString.h"
#include "OdTfIOFactory.h"
#include "OdTfReader.h"
#include "OdTfStorage.h"
#include "OdTfWriter.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdFont, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdFontServices, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdPsPlotStyleServices, OdRxModule)
ODRX_NO_CONS_DEFINE_MEMBERS(OdPsPlotStyleTable, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdPsPlotStyle, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdRxThreadPoolService, OdRxModule)
ODRX_NO_CONS_DEFINE_MEMBERS(OdTfWriter, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdTfReader, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdTfIOFactory, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdTfStorage, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdGiSelfGdiDrawable, OdRxObject)
// Registered by the database root module, not at run-time start.
ODRX_NO_CONS_DEFINE_MEMBERS(OdGiSelfGiDrawablePE, OdRxObject)
