// Stand-ins for the proxies, layouts and viewports that annotation scaling asks of.
#include "DbAnnotationScaleStandIns.h"

#include "OdDbDatabase.h"
#include "OdError_InvalidSysvarValue.h"

void oddbHandOverToProxyForSave(OdDbObject*, int, int) {}

bool oddbExchangeScaleIds(OdDbObject*, const OdDbObjectId&, OdDbObject*)
{
  return false;
}

OdDbAnnotationScale* oddbActiveViewportAnnotationScale(OdDbDatabase*)
{
  return nullptr;
}

bool oddbSetActiveViewportAnnotationScale(OdDbDatabase*, OdDbAnnotationScale*)
{
  // Without layouts the active layout's overall and active viewport ids are
  // both null, which counts as paper space itself being active.
  throw odMakeInvalidSysvarValueError(OdString(L"CANNOSCALE"));
}
