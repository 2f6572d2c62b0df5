// Stand-ins of the single-line text for services of subsystems not built yet.
#include "DbTextPending.h"

bool oddbTextFieldEvaluatedText(const OdRxObject*, bool, OdString&)
{
  return false;
}

bool oddbTextFieldDisplayText(const OdDbText*, const OdGiCommonDraw*, OdString&, OdString&)
{
  return false;
}

OdInt32 oddbTextStyleChangeCounter(const OdDbTextStyleTableRecord*)
{
  return 0;
}
