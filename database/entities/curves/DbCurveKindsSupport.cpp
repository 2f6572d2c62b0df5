// The checks and stand-ins the basic curve entities share.
#include "DbCurveKindsSupport.h"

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
  return static_cast<OdDbAuditInfo*>(pFiler->auditInfo());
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

bool oddbUsesDwgPointPairPending(OdDbDwgFiler*)
{
  return false;
}

void oddbReadDwgPointPairPending(OdDbDwgFiler* pFiler, OdGePoint3d& start, OdGePoint3d& end)
{
  start = pFiler->readPoint3d();
  end = pFiler->readPoint3d();
}

void oddbWriteDwgPointPairPending(OdDbDwgFiler* pFiler, const OdGePoint3d& start, const OdGePoint3d& end)
{
  pFiler->writePoint3d(start);
  pFiler->writePoint3d(end);
}

OdResult oddbConvertByExplodePending(OdDbObject*, int)
{
  return eOk;
}
