// The pieces of the linetype definition writer: what it reads of a linetype
// record and the lines it makes of it.
#ifndef OD_DBLINETYPETEXTIMPL_H
#define OD_DBLINETYPETEXTIMPL_H

#include <functional>
#include <vector>

#include "Ge/OdGeVector2d.h"
#include "OdDbObjectId.h"
#include "OdString.h"

class OdDbObject;
class OdStreamBuf;

// One dash of a linetype; a dash with a text style id embeds a text (when
// text is not empty) or a shape.
struct OdDbLinetypeDashText
{
  double length = 0.0;
  OdDbObjectId styleId;
  OdString text;
  OdUInt16 shapeNumber = 0;
  // Radians.
  double rotation = 0.0;
  bool rotationIsAbsolute = false;
  bool isUpright = false;
  OdGeVector2d offset;
  double scale = 0.0;
};

// What the writer reads of a linetype record.
struct OdDbLinetypeText
{
  OdString name;
  OdString description;
  bool scaledToFit = false;
  std::vector<OdDbLinetypeDashText> dashes;
};

// The text style part of a complex element: the shape name (used when the
// element has no text) and the style's name, or its font file name when the
// name is empty.
struct OdDbLinetypeElementStyle
{
  OdString shapeName;
  OdString stylePart;
};
typedef std::function<OdDbLinetypeElementStyle(const OdDbLinetypeDashText&)> OdDbLinetypeStyleResolver;

// The encoding (1 to 6 of the encoded-text writers) of an encoding code.
int oddbLinetypeTextEncoding(OdUInt32 encodingCode);

// The header line and the pattern line of one linetype. The resolver is asked
// once per complex element, when its text is written.
void oddbWriteLinetypeLines(OdStreamBuf* pStream, int encoding, const OdDbLinetypeText& linetype,
                            const OdDbLinetypeStyleResolver& resolveStyle);

// Placeholders until linetype and text style records exist (see the .cpp).
// The linetype of an opened record; throws OdError_NotThatKindOfClass for an
// object that is no linetype record.
OdDbLinetypeText linetypeTextOfRecord(const OdDbObject* pRecord);
// The text style part of a complex element.
OdDbLinetypeElementStyle linetypeElementStyle(const OdDbLinetypeDashText& dash);

#endif  // OD_DBLINETYPETEXTIMPL_H
