// The shared checks of normal vectors and thickness that entity readers and audits use.
#ifndef OD_DBENTITYAUDIT_H
#define OD_DBENTITYAUDIT_H

#include "Ge/OdGeVector3d.h"
#include "OdDbObjectId.h"

class OdDbAuditInfo;
class OdDbObject;

// The normal unchanged when it is a unit vector, else the normal divided by
// its length (components up to any size, without overflow), or (0, 0, 1)
// for one shorter than 2e-8. A correction is reported through the audit
// info when given (counted found, and fixed in fix mode), else as a host
// warning; nothing is reported for a null id. Whether the result is stored
// is the caller's decision.
OdGeVector3d& oddbValidateNormal(OdGeVector3d& result, const OdGeVector3d& normal, OdDbAuditInfo* pAuditInfo,
                                 OdDbObjectId objectId);

// A normal followed by a thickness, as planar entities keep them.
struct OdDbNormalAndThickness
{
  OdGeVector3d m_normal;
  double m_thickness;
};

// Checks both values of the record and, in fix mode, repairs them: the
// normal through oddbValidateNormal, a negative thickness becomes 0.
void oddbAuditNormalAndThickness(OdDbNormalAndThickness& record, OdDbAuditInfo* pAuditInfo, OdDbObject* pObject);

#endif  // OD_DBENTITYAUDIT_H
