// Helpers that the record readers and conversions of the symbol tables share.
#ifndef OD_DBTABLERECORDFILING_H
#define OD_DBTABLERECORDFILING_H

#include <vector>

#include "OdDbSymbolTableRecord.h"
#include "OdResBuf.h"
#include "OdString.h"

class OdDbDxfFiler;
class OdDbFiler;
class OdDbObject;
class OdDbSymbolTableRecordImpl;

// A problem met while reading: one error found and fixed with the filer's
// audit info when there is one, else a warning to the host naming the object.
void oddbReportReadProblem(OdDbFiler* pFiler, const OdDbObject* pObject, const OdString& value,
                           const OdString& validation, const OdString& defaultValue);

// The next record of a table's DXF groups, as the filer's controller loads
// it. At group 0 "ENDTAB": null, bEnd true. Where the controller makes
// nothing of an object: null, bEnd false, the object's groups passed over.
// `kind` gets the text of the object's group 0. eBadDxfSequence where no
// group 0 comes; OdError_NotThatKindOfClass for an object that is no record.
OdDbSymbolTableRecordPtr oddbLoadDxfTableRecord(OdDbDxfFiler* pFiler, OdString& kind, bool& bEnd);

// After a DXF file read: a dependent record whose name holds no '|' loses
// flags 0x10 and 0x20.
void oddbClearDependenceWithoutBar(OdDbSymbolTableRecordImpl* pImpl);

// A result-buffer chain as a list of its items (unlinked from each other
// only when the list is linked again), so that pairs can be taken out without
// walking past the chain's end.
typedef std::vector<OdResBufPtr> OdResBufList;
OdResBufList oddbResBufList(const OdResBuf* pHead);
// Links the items in list order; null for an empty list.
OdResBufPtr oddbResBufChain(const OdResBufList& items);
// The place of the first item of group 102 whose string equals the tag
// exactly; -1 when none.
int oddbFindRoundTripTag(const OdResBufList& items, const OdString& tag);

// New items of the round-trip lists, one per value kind.
OdResBufPtr oddbNewResBufText(int code, const OdString& text);
OdResBufPtr oddbNewResBufInt16(int code, OdInt16 value);
OdResBufPtr oddbNewResBufInt8(int code, OdInt8 value);
OdResBufPtr oddbNewResBufDouble(int code, double value);
OdResBufPtr oddbNewResBufPoint(int code, const OdGePoint3d& value);
OdResBufPtr oddbNewResBufId(int code, const OdDbObjectId& id);

// The round-trip xrecord of an object's extension dictionary opened for
// write, with the dictionary; null when either is missing.
OdDbXrecordPtr oddbOpenRoundTripXrecord(OdDbObject* pObject, OdDbDictionaryPtr& pDict);
// What remains goes back into the xrecord; an empty xrecord leaves the
// dictionary, and an empty dictionary the object.
void oddbStoreRoundTripRemainder(OdDbObject* pObject, OdDbDictionaryPtr& pDict, OdDbXrecordPtr& pXrec,
                                 const OdResBufList& items);

// The round-trip xrecord's name in extension dictionaries.
extern const wchar_t kRoundTripXrecordName[];

#endif  // OD_DBTABLERECORDFILING_H
