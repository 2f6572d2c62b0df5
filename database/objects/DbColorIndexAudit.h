// The colour index check that object audits share until the entity base provides it.
#ifndef OD_DBCOLORINDEXAUDIT_H
#define OD_DBCOLORINDEXAUDIT_H

#include "OdaCommon.h"

class OdAuditInfo;
class OdCmColor;
class OdDbObject;

// A colour of method index colour (195) with an index outside 0..256 counts
// one error and is reported as "<class> (<handle>): <label>" with the value
// "Color index %d"; when the audit fixes errors it becomes ByLayer and one
// fix is counted. Other colours pass. The label is message messageId
// formatted with labelIndex. True when the colour was found bad.
bool oddbAuditColorIndex(OdCmColor& color, OdAuditInfo* pAuditInfo, const OdDbObject* pObject,
                         OdUInt32 messageId, int labelIndex);

#endif  // OD_DBCOLORINDEXAUDIT_H
