// The text style records and multileader styles that the header variable
// setters reach; multileader styles do not exist yet, so no id names one.
#include "DbHeaderSetterRecords.h"

#include "OdDbObjectId.h"
#include "OdDbTextStyleTableRecordImpl.h"

bool oddbTextStyleLastHeight(const OdDbObjectId& styleId, double& height)
{
  OdDbObjectPtr pObject = styleId.openObject(kOpenForRead);
  if (!oddbIsTextStyleRecord(pObject)) return false;
  height = static_cast<OdDbTextStyleTableRecord*>(pObject.get())->priorSize();
  return true;
}

void oddbSetTextStyleLastHeight(const OdDbObjectId& styleId, double height)
{
  OdDbObjectPtr pObject = styleId.openObject(kOpenForWrite);
  if (!oddbIsTextStyleRecord(pObject)) return;
  static_cast<OdDbTextStyleTableRecord*>(pObject.get())->setPriorSize(height);
}

// Placeholder until multileader styles exist: no id opens as one, so
// MLEADERSCALE keeps to its sign rule and CMLEADERSTYLE leaves it alone.
bool oddbMLeaderStyleScale(const OdDbObjectId&, bool&, double&)
{
  return false;
}
