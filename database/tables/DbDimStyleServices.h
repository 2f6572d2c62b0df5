// What dimension style records need of arrow blocks, text code pages,
// annotation and the DXF loader, and the extended-data item codes they use.
#ifndef OD_DBDIMSTYLESERVICES_H
#define OD_DBDIMSTYLESERVICES_H

#include "OdDbObjectId.h"
#include "OdResBuf.h"
#include "OdString.h"

class OdDbDatabase;
class OdDbObject;

// Extended-data item codes.
enum OdDbDimStyleXDataCode
{
  kXdString = 1000,
  kXdAppName = 1001,
  kXdControl = 1002,
  kXdBinary = 1004,
  kXdHandle = 1005,
  kXdReal = 1040,
  kXdInt16 = 1070
};

// The value item that follows the first 1070 item holding the marker, the
// chain walked two items at a time from pFirst (the item after the
// application name); null when there is none or the marker has no value.
OdResBufPtr oddbFindXDataMarker(OdResBuf* pFirst, OdInt16 marker);

// The arrow block of a name in the database: the block record of that name,
// else of the name with a leading '_'. Arrow blocks are not built here yet:
// a name without a block gives the null id, as does an empty name or no
// database.
OdDbObjectId oddbGetOrCreateArrowBlock(const OdString& arrowName, OdDbDatabase* pDb);
// The arrow name of a block: its name without a leading '_'; empty for a null
// id or an object that is no symbol table record.
OdString oddbArrowBlockName(const OdDbObjectId& blockId);

// Texts of files up to R21 are narrow text in the code page of the text
// style's font. Fonts are not part of this library yet: both conversions
// leave the text as it is.
OdString oddbTextToStyleCodepage(const OdString& text, OdDbDatabase* pDb,
                                 const OdDbObjectId& textStyleId);
OdString oddbTextFromStyleCodepage(const OdString& text, OdDbDatabase* pDb,
                                   const OdDbObjectId& textStyleId);

// Whether the object carries the "AcadAnnotative" extended data that marks
// it annotative. Annotation scaling is not part of this library yet: false.
bool oddbHasAnnotativeXData(const OdDbObject* pObject);


#endif  // OD_DBDIMSTYLESERVICES_H
