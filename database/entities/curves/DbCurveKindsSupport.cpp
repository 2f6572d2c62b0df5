// The checks and stand-ins the basic curve entities share.
#include "DbCurveKindsSupport.h"

#include "DbDwgCompactValues.h"

#include <cmath>

#include "Ge/OdGePoint3d.h"
#include "OdDbAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbFiler.h"
#include "OdDbHostAppServices.h"
#include "OdDbObject.h"

bool oddbIsUsableLinearParam(double param)
{
  return std::isfinite(param);
}

bool oddbIsUsableAngleParam(double param)
{
  return std::isfinite(param) && std::fabs(param) <= kOdDbMaxAngleParam;
}

double oddbFiniteOrZero(double value)
{
  return std::isfinite(value) ? value : 0.0;
}

OdDbAuditInfo* oddbCurveAuditInfo(const OdDbFiler* pFiler)
{
  // A plain audit information (a host's own) is not taken for the drawing's.
  return dynamic_cast<OdDbAuditInfo*>(pFiler->auditInfo());
}

OdResult oddbRefuseCurveRecord(OdDbObject* pObject)
{
  OdDbDatabase* pDb = pObject->database();
  if (pDb && !pObject->objectId().isNull())
  {
    if (OdDbHostAppServices* pServices = pDb->appServices())
      pServices->warning(eObjectImproperlyRead, pObject->objectId());
    pObject->erase();
  }
  return eObjectImproperlyRead;
}

namespace
{
// The bit-stream forms for file filers of version 22 and later, else null.
const OdDbDwgCompactValues* compactPairForms(OdDbDwgFiler* pFiler)
{
  if (pFiler->filerType() != OdDbFiler::kFileFiler || pFiler->dwgVersion() < 22) return nullptr;
  return oddbDwgCompactValuesFor(pFiler);
}
}  // namespace

void oddbReadDwgPointPair(OdDbDwgFiler* pFiler, OdGePoint3d& start, OdGePoint3d& end)
{
  if (const OdDbDwgCompactValues* pForms = compactPairForms(pFiler))
    return pForms->readPointPair(pFiler, start, end);
  start = pFiler->readPoint3d();
  end = pFiler->readPoint3d();
}

void oddbWriteDwgPointPair(OdDbDwgFiler* pFiler, const OdGePoint3d& start, const OdGePoint3d& end)
{
  if (const OdDbDwgCompactValues* pForms = compactPairForms(pFiler))
    return pForms->writePointPair(pFiler, start, end);
  pFiler->writePoint3d(start);
  pFiler->writePoint3d(end);
}
