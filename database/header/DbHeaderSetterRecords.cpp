// The text style records and multileader styles that the header variable
// setters reach.
#include "DbHeaderSetterRecords.h"

#include "OdDbMLeaderStyle.h"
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

// The annotative flag and scale of the multileader style the id names; false
// when it names none, so that MLEADERSCALE keeps to its sign rule.
bool oddbMLeaderStyleScale(const OdDbObjectId& styleId, bool& annotative, double& scale)
{
  OdDbObjectPtr pObject = styleId.openObject();
  const OdDbMLeaderStyle* pStyle = dynamic_cast<const OdDbMLeaderStyle*>(pObject.get());
  if (!pStyle) return false;
  annotative = pStyle->annotative();
  scale = pStyle->scale();
  return true;
}
