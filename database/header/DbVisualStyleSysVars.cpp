// System variables of the visual style in effect in the active viewport (VS*).
#include "DbContextSysVars.h"
#include "OdDbObject.h"
#include "OdError.h"
#include "OdResBuf.h"

namespace
{
// Placeholder until visual style objects exist: the visual style in effect
// (the active viewport's, else the "2dWireframe" entry) cannot be opened.
void openCurrentVisualStyle(const OdDbDatabase* pDb)
{
  oddbOpenActiveViewport(pDb);
  throw OdError(eNotImplementedYet);
}

// Every getter reads the style in effect; every setter reads the current
// value through its getter first, so both fail with the placeholder's error
// before any notification.
OdResBufPtr getFromVisualStyle(const OdDbDatabase* pDb)
{
  if (!pDb) return OdResBufPtr();
  openCurrentVisualStyle(pDb);
  return OdResBufPtr();
}

void setInVisualStyle(OdDbDatabase* pDb, const OdResBuf*)
{
  if (!pDb) return;
  getFromVisualStyle(pDb);
}

#define CX_VS_ROW(NAME) {L## #NAME, &getFromVisualStyle, &setInVisualStyle, nullptr},
const OdContextSysVarRow kRows[] = {
    CX_VS_ROW(VSBACKGROUNDS) CX_VS_ROW(VSEDGECOLOR) CX_VS_ROW(VSEDGEJITTER) CX_VS_ROW(VSEDGELEX)
        CX_VS_ROW(VSEDGEOVERHANG) CX_VS_ROW(VSEDGES) CX_VS_ROW(VSEDGESMOOTH)
            CX_VS_ROW(VSFACECOLORMODE) CX_VS_ROW(VSFACEHIGHLIGHT) CX_VS_ROW(VSFACEOPACITY)
                CX_VS_ROW(VSFACESTYLE) CX_VS_ROW(VSHALOGAP) CX_VS_ROW(VSINTERSECTIONCOLOR)
                    CX_VS_ROW(VSINTERSECTIONEDGES) CX_VS_ROW(VSINTERSECTIONLTYPE)
                        CX_VS_ROW(VSISOONTOP) CX_VS_ROW(VSLIGHTINGQUALITY) CX_VS_ROW(VSMATERIALMODE)
                            CX_VS_ROW(VSMONOCOLOR) CX_VS_ROW(VSOBSCUREDCOLOR)
                                CX_VS_ROW(VSOBSCUREDEDGES) CX_VS_ROW(VSOBSCUREDLTYPE)
                                    CX_VS_ROW(VSOCCLUDEDCOLOR) CX_VS_ROW(VSOCCLUDEDEDGES)
                                        CX_VS_ROW(VSOCCLUDEDLTYPE) CX_VS_ROW(VSSHADOWS)
                                            CX_VS_ROW(VSSILHEDGES) CX_VS_ROW(VSSILHWIDTH)};
#undef CX_VS_ROW
}  // namespace

void oddbRegisterVisualStyleSysVars()
{
  oddbRegisterContextRows(kRows, int(sizeof(kRows) / sizeof(kRows[0])));
}
