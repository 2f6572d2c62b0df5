// Placeholders for the text style records that the header variable setters
// reach, and the multileader style values they read.
#include "DbHeaderSetterRecords.h"

#include "OdDbMLeaderStyle.h"
#include "OdDbObjectId.h"

// Placeholder until text style table records exist: no id is one, so TEXTSTYLE
// leaves TEXTSIZE as it is.
bool oddbTextStyleLastHeight(const OdDbObjectId&, double&)
{
  return false;
}

// Placeholder until text style table records exist: there is no record to
// give the height to.
void oddbSetTextStyleLastHeight(const OdDbObjectId&, double) {}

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
