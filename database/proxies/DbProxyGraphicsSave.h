// Recording an entity's proxy graphics for a file version, plain or through a transform.
#ifndef OD_DBPROXYGRAPHICSSAVE_H
#define OD_DBPROXYGRAPHICSSAVE_H

#include "OdBinaryData.h"

class OdDbEntity;
class OdGeMatrix3d;

// The entity's graphics as a framed stream (length, record count, records)
// for the file version: the plain writer above 21, the R14 writer at 21 and
// below. The drawing's PROXYGRAPHICS 0 records the bounding-box form. Errors
// of the writer propagate; bytes is then left as it was.
void oddbSaveProxyGraphics(const OdDbEntity* pEntity, OdBinaryData& bytes, int version);

// The entity's full graphics recorded through xform: a transforming writer
// above 21, the R14 writer holding xform at 21 and below.
void oddbTransformProxyGraphics(const OdDbEntity* pEntity, const OdGeMatrix3d& xform, int version,
                                OdBinaryData& bytes);

#endif  // OD_DBPROXYGRAPHICSSAVE_H
