// System variables kept by the active viewport: grid, snap, UCS icon and
// following, the view, perspective, navigation cube and default lighting.
#include "DbContextSysVars.h"
#include "OdDbObject.h"
#include "OdResBuf.h"

namespace
{
// Every one of these variables is read from and written to the active
// viewport (its viewport-data protocol extension or the view linked to it),
// which cannot be opened yet: each callback opens it first and so fails
// with the placeholder's error. A setter reads the current value through the
// getter before anything else, so it fails before any notification.
OdResBufPtr getFromActiveViewport(const OdDbDatabase* pDb)
{
  if (!pDb) return OdResBufPtr();
  oddbOpenActiveViewport(pDb);
  return OdResBufPtr();
}

void setInActiveViewport(OdDbDatabase* pDb, const OdResBuf*)
{
  if (!pDb) return;
  getFromActiveViewport(pDb);
}

const OdContextSysVarRow kRows[] = {
    {L"BACKZ", &getFromActiveViewport, nullptr, nullptr},
    {L"FRONTZ", &getFromActiveViewport, nullptr, nullptr},
    {L"GRIDMODE", &getFromActiveViewport, &setInActiveViewport, nullptr},
    {L"GRIDUNIT", &getFromActiveViewport, &setInActiveViewport, nullptr},
    {L"LENSLENGTH", &getFromActiveViewport, nullptr, nullptr},
    {L"SNAPANG", &getFromActiveViewport, &setInActiveViewport, nullptr},
    {L"SNAPBASE", &getFromActiveViewport, &setInActiveViewport, nullptr},
    {L"SNAPISOPAIR", &getFromActiveViewport, &setInActiveViewport, nullptr},
    {L"SNAPMODE", &getFromActiveViewport, &setInActiveViewport, nullptr},
    {L"SNAPSTYL", &getFromActiveViewport, &setInActiveViewport, nullptr},
    {L"SNAPUNIT", &getFromActiveViewport, &setInActiveViewport, nullptr},
    {L"TARGET", &getFromActiveViewport, nullptr, nullptr},
    {L"UCSFOLLOW", &getFromActiveViewport, &setInActiveViewport, nullptr},
    {L"UCSICON", &getFromActiveViewport, &setInActiveViewport, nullptr},
    {L"UCSVP", &getFromActiveViewport, &setInActiveViewport, nullptr},
    {L"VIEWCTR", &getFromActiveViewport, nullptr, nullptr},
    {L"VIEWDIR", &getFromActiveViewport, nullptr, nullptr},
    {L"VIEWMODE", &getFromActiveViewport, nullptr, nullptr},
    {L"VIEWSIZE", &getFromActiveViewport, nullptr, nullptr},
    {L"VIEWTWIST", &getFromActiveViewport, nullptr, nullptr},
    {L"PERSPECTIVE", &getFromActiveViewport, &setInActiveViewport, nullptr},
    {L"GRIDDISPLAY", &getFromActiveViewport, &setInActiveViewport, nullptr},
    {L"GRIDMAJOR", &getFromActiveViewport, &setInActiveViewport, nullptr},
    {L"NAVVCUBEDISPLAY", &getFromActiveViewport, &setInActiveViewport, nullptr},
    {L"DEFAULTLIGHTING", &getFromActiveViewport, &setInActiveViewport, nullptr},
    {L"DEFAULTLIGHTINGTYPE", &getFromActiveViewport, &setInActiveViewport, nullptr},
};
}  // namespace

void oddbRegisterViewportSysVars()
{
  oddbRegisterContextRows(kRows, int(sizeof(kRows) / sizeof(kRows[0])));
}
