// OdCmColor in DWG data: the colour index of R13-R15 and the full colour record after.
#include "OdCmColor.h"
#include "OdDbDwgFiler.h"

namespace
{
// The last version that stores a colour as its index alone.
constexpr int kLastIndexOnlyVersion = 23;
// Flag bits of the full record: a colour name, a book name follows.
constexpr OdUInt8 kHasColorName = 1;
constexpr OdUInt8 kHasBookName = 2;

// An index a file may hold that no colour has: by layer instead.
OdInt16 repairedIndex(OdInt16 index)
{
  return OdUInt16(index) < 258 ? index : OdInt16(256);
}

// The entity colour of a stored word, built through the validated setters so
// that no word outside the colour rules gets in: index and pen methods keep
// bits 0-15, a true colour its RGB value; a word whose method byte is not a
// colour method is read as by layer.
OdCmEntityColor colorOfWord(OdUInt32 word)
{
  OdCmEntityColor color;
  const OdUInt8 method = OdUInt8(word >> 24);
  switch (method)
  {
    case OdCmEntityColor::kByColor:
      color.setRGB(OdUInt8(word >> 16), OdUInt8(word >> 8), OdUInt8(word));
      break;
    case OdCmEntityColor::kByACI:
    case OdCmEntityColor::kByPen:
    case OdCmEntityColor::kByDgnIndex:
      color.setRGB(0, OdUInt8(word >> 8), OdUInt8(word));
      color.setColorMethod(method);
      break;
    case OdCmEntityColor::kByLayer:
    case OdCmEntityColor::kByBlock:
    case OdCmEntityColor::kForeground:
    case OdCmEntityColor::kNone:
      color.setColorMethod(method);
      break;
    default:
      color.setColorMethod(OdCmEntityColor::kByLayer);
      break;
  }
  return color;
}
}  // namespace

void OdCmColor::dwgIn(OdDbDwgFiler* pFiler)
{
  const bool fromFile = pFiler->filerType() == OdDbFiler::kFileFiler;
  if (pFiler->dwgVersion() <= kLastIndexOnlyVersion)
  {
    OdInt16 index = pFiler->readInt16();
    if (fromFile) index = repairedIndex(index);
    setColorIndex(OdUInt16(index));
    return;
  }
  pFiler->readInt16();  // always 0
  const OdUInt32 word = OdUInt32(pFiler->readInt32());
  const OdUInt8 flags = pFiler->readUInt8();
  if (flags & kHasColorName) pFiler->readString();
  if (flags & kHasBookName) pFiler->readString();
  setEntityColor(colorOfWord(word));
  if (fromFile && pFiler->auditInfo() == nullptr && colorMethod() == OdCmEntityColor::kByACI)
    setColorIndex(OdUInt16(repairedIndex(entityColor().colorIndex())));
}

void OdCmColor::dwgOut(OdDbDwgFiler* pFiler) const
{
  if (pFiler->dwgVersion() <= kLastIndexOnlyVersion)
  {
    pFiler->writeInt16(entityColor().colorIndex());
    return;
  }
  pFiler->writeInt16(0);
  pFiler->writeInt32(OdInt32(color()));
  // No names to announce: this colour keeps none.
  pFiler->writeUInt8(0);
}
