// Helpers the MText accessors, filing and conversions share, and stand-ins for the parts of MText not built yet.
#ifndef OD_DBMTEXTPROPERTIES_H
#define OD_DBMTEXTPROPERTIES_H

#include "OdString.h"

class OdDbDatabase;
class OdDbField;
class OdDbMTextImpl;
class OdDbObject;
class OdDbObjectContextData;

// The text with every "\U+XXXX" escape replaced by the character it names,
// a surrogate pair of two escapes by its character. Escapes of NUL, the
// backslash and the braces (which would end the text or become format
// codes) and of unpaired surrogates stay as they are.
OdString oddbDecodeMTextUnicodeEscapes(const OdString& text);

// The clamps of column counts that come from files or records: static
// columns 1 to 100; dynamic (and other) columns 0 (no limit) to 100.
int oddbClampMTextColumnCount(int columnType, int count);

// Stand-ins, each waiting for a subsystem not built yet:
// - the MText context data of the current annotation scale (annotation
//   scaling of MText); null until it exists, so every MText uses its own
//   values;
OdDbObjectContextData* oddbMTextCurrentContextData(OdDbObject* pMText);
// - the text of a composite text field (field codes and evaluation); false
//   for every field until they exist;
bool oddbMTextCompositeFieldText(OdDbField* pField, OdString& text);
// - the rich-text converter: false when the text does not convert;
bool oddbMTextConvertRtf(const OdString& rtf, OdString& contents);
// - the narrow contents for files of version 26 and older, converted with
//   the text style's fonts in the drawing's code page (the code-page writer
//   of MText); the contents unchanged until it exists, which the filer then
//   narrows in the drawing's code page;
OdString oddbMTextContentsForOldFile(const OdDbMTextImpl* pImpl, OdDbDatabase* pDb);
// - the contents of an old file decoded into Unicode with the fonts named
//   in its font codes (the code-page reader of MText); the contents with
//   their escapes decoded until it exists;
OdString oddbMTextDecodeOldContents(const OdString& contents, OdDbDatabase* pDb);
// - the contents rebuilt from the layout in the R2004 (form 0) or R2000
//   (form 1) paragraph form (the layout's line writer); the contents
//   unchanged until it exists;
OdString oddbMTextRebuildContents(const OdDbMTextImpl* pImpl, OdDbDatabase* pDb, int form);
// - the split of the contents into one string per column (the column
//   layout); no strings until it exists, so columns stay in one entity.
void oddbMTextSplitColumns(OdDbMTextImpl* pImpl, const OdDbObject* pMText);

// The MText layout: lays the contents out into the fragment cache when it is
// empty, filling the actual sizes and the column count of the renderer data.
bool oddbMTextEnsureLayout(OdDbMTextImpl* pImpl, const OdDbObject* pMText);

#endif  // OD_DBMTEXTPROPERTIES_H
