// The installed DWG bit-stream forms of values.
#include "DbDwgCompactValues.h"

namespace
{
const OdDbDwgCompactValues* g_pValues = nullptr;
}  // namespace

const OdDbDwgCompactValues* oddbDwgCompactValues()
{
  return g_pValues;
}

const OdDbDwgCompactValues* oddbDwgCompactValuesFor(OdDbDwgFiler* pFiler)
{
  return g_pValues && pFiler && g_pValues->isBitStream(pFiler) ? g_pValues : nullptr;
}

const OdDbDwgCompactValues* oddbSetDwgCompactValues(const OdDbDwgCompactValues* pValues)
{
  const OdDbDwgCompactValues* pPrevious = g_pValues;
  g_pValues = pValues;
  return pPrevious;
}
