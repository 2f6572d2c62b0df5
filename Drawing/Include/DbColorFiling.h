// Colour values in filed data: the repair of colour indices read from files
// and the bare entity colour word.
#ifndef OD_DBCOLORFILING_H
#define OD_DBCOLORFILING_H

#include "OdaCommon.h"

class OdCmEntityColor;
class OdDbDwgFiler;
class OdDbFiler;
class OdDbObject;

// An index of 258 or more (read as unsigned, so any negative one too) is
// reported and becomes 256, by layer; smaller ones are left alone. With the
// filer's audit info the report goes to OdAuditInfo::printError ("Color index
// %d", "Not 1..255, ByBlock, or ByLayer", "Set to ByLayer") and counts one
// error found and fixed; without it a warning "<object>: Color index %d" goes
// to the system services. pObject, when given, names the object in the report.
void oddbFixColorIndex(OdInt16& colorIndex, OdDbFiler* pFiler, const OdDbObject* pObject = nullptr);

// The whole 32-bit word, stored as read without any check.
void oddbReadEntityColor(OdDbDwgFiler* pFiler, OdCmEntityColor& color);
void oddbWriteEntityColor(OdDbDwgFiler* pFiler, const OdCmEntityColor& color);

#endif  // OD_DBCOLORFILING_H
