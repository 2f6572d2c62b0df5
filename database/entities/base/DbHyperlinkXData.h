// The hyperlink records of "PE_URL" extended data: reading one, writing one, and loading an object's list.
#ifndef OD_DBHYPERLINKXDATA_H
#define OD_DBHYPERLINKXDATA_H

#include "OdResBuf.h"
#include "OdString.h"

class OdDbHyperlink;
class OdDbHyperlinkCollection;
class OdDbObject;

// One record, as written: 1000 name; then, when the description is not empty,
// 1002 "{", 1000 description, 1000 sub-location (when not empty), 1002 "}".
// Read also: a nested 1002 "{" <integer> 1002 "}" flags group after the
// description and sub-location.

// Reads one record from the cursor on and leaves the cursor behind it. False
// when no record starts at the cursor (a null cursor, or an item that is no
// 1000 string: the cursor then becomes null). A record that the chain cuts
// short keeps the fields read so far (true) and leaves a null cursor; so does
// a flags item that is no integer. The outputs not found in the record are
// left as they were.
bool oddbReadHyperlinkXData(OdResBufPtr& pCursor, OdString& name, OdString& description, OdString& subLocation,
                            int& flags);

// A new buffer of the group code holding the text, spliced in after the cursor
// (what followed the cursor follows the new buffer); answers the new buffer,
// which the caller makes its cursor. OdError eNullObjectPointer for a null
// cursor.
OdResBuf* oddbAppendStringResBuf(OdResBuf* pCursor, int groupCode, const OdString& text);

// Appends one record of the hyperlink after the cursor; the cursor ends on the
// last buffer written.
void oddbWriteHyperlinkXData(OdResBuf*& pCursor, const OdDbHyperlink* pLink);

// Appends the object's hyperlinks, read from its "PE_URL" extended data, to
// the collection. firstOnly stops after the first attempt to read a record,
// whether or not it succeeded.
void oddbLoadHyperlinks(const OdDbObject* pObject, OdDbHyperlinkCollection* pCollection, bool firstOnly);

#endif  // OD_DBHYPERLINKXDATA_H
