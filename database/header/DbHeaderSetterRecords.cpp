// Placeholders for the text style records and multileader styles that the
// header variable setters reach: neither class exists yet, so no id names one.
#include "DbHeaderSetterRecords.h"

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

// Placeholder until multileader styles exist: no id opens as one, so
// MLEADERSCALE keeps to its sign rule and CMLEADERSTYLE leaves it alone.
bool oddbMLeaderStyleScale(const OdDbObjectId&, bool&, double&)
{
  return false;
}
