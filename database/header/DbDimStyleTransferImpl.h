// The value work of moving dimension variables between the header and
// dimension styles, and the access to dimension style records it needs.
#ifndef OD_DBDIMSTYLETRANSFERIMPL_H
#define OD_DBDIMSTYLETRANSFERIMPL_H

#include "OdDbObjectId.h"
#include "OdDimensionInfo.h"

class OdDbDatabase;
class OdDbDimStyleTableRecord;
class OdDbObject;
class OdRxClass;

// Calls the database's setter of each of the 78 dimension variables, in their
// fixed order, with the value of `values`; the first setter that throws stops
// the copy.
void oddbSetDimVarsFromValues(OdDbDatabase* pDb, const OdDimensionInfo& values);

// For each variable: the child's value where the header still has the
// parent's value, the header's value (an override) where it differs. Doubles
// compare exactly, a NaN on either side counting as different.
void oddbMergeDimVarsForChild(const OdDimensionInfo& header, const OdDimensionInfo& parent,
                              const OdDimensionInfo& child, OdDimensionInfo& result);

// The access to dimension style records the transfer uses; see
// DbDimStyleRecordAccess.cpp.
class OdDbDimStyleRecordAccess
{
 public:
  // The object as a dimension style record; null for any other object.
  static const OdDbDimStyleTableRecord* recordOf(const OdDbObject* pObject);
  // The 78 values a record holds.
  static OdDimensionInfo values(const OdDbDimStyleTableRecord* pRecord);
  // Stores the 78 values into a record open for write.
  static void setValues(OdDbDimStyleTableRecord* pRecord, const OdDimensionInfo& values);
  // The child style of the current style for a dimension class; null when none.
  static OdDbObjectId childStyleId(OdDbDatabase* pDb, const OdRxClass* pDimClass,
                                   const OdDbObjectId& parentId);
  // Copies the header's dimension variables into a record open for write,
  // recording its undo.
  static void copyHeaderVars(OdDbDatabase* pDb, OdDbDimStyleTableRecord* pRecord);
};

#endif  // OD_DBDIMSTYLETRANSFERIMPL_H
