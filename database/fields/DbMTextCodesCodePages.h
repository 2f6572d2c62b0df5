// Conversion of MText contents between a file's narrow text and wide text, following font codes into their code pages.
#ifndef CX_DBMTEXTCODESCODEPAGES_H
#define CX_DBMTEXTCODESCODEPAGES_H

#include "OdAnsiString.h"
#include "OdString.h"

class OdDbDatabase;
class OdDbObjectId;

// Narrow contents (the narrow form of `contents`, in the drawing's code page)
// to wide text: parts after a font code are read in the code page of that
// font's character set or big font. The style id names the text style in
// force; when it cannot be opened the drawing's first text style is used.
void oddbMTextFromAnsi(OdString& result, const OdString& contents, OdDbDatabase* pDb,
                       const OdDbObjectId& textStyleId);

// Wide contents to narrow text in the drawing's code page; the text of a
// fragment in another character set or big font is written in that code page,
// every code in the drawing's.
void oddbMTextToAnsi(OdAnsiString& result, const OdString& contents, OdDbDatabase* pDb,
                     const OdDbObjectId& textStyleId);

#endif  // CX_DBMTEXTCODESCODEPAGES_H
