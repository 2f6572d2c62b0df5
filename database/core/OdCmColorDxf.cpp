// Colours in DXF form: index, true colour and names.
#include "DbColorFiling.h"
#include "OdCmColor.h"
#include "OdDbDxfFiler.h"

namespace
{
// Files up to this version know colour indices only.
const int kLastIndexOnlyVersion = 23;
}  // namespace

void OdCmColor::dxfIn(OdDbDxfFiler* pFiler, int groupCodeOffset)
{
  if (pFiler->nextGroupCode() == 62 + groupCodeOffset)
  {
    OdInt16 index = pFiler->readInt16();
    oddbFixColorIndex(index, pFiler);
    setColorIndex(index);
  }
  else
    pFiler->pushBackItem();
  if (pFiler->atEndOfSubclass()) return;
  if (pFiler->nextGroupCode() == 420 + groupCodeOffset)
  {
    // The RGB bits are taken as they are.
    const OdUInt32 word = OdUInt32(pFiler->readInt32());
    OdCmEntityColor color;
    color.setRGB(OdUInt8(word >> 16), OdUInt8(word >> 8), OdUInt8(word));
    setEntityColor(color);
  }
  else
    pFiler->pushBackItem();
  if (pFiler->atEndOfSubclass()) return;
  if (pFiler->nextGroupCode() == 430 + groupCodeOffset)
    setNamesFromKey(pFiler->readString());
  else
  {
    setNames(OdString(), OdString());
    pFiler->pushBackItem();
  }
}

void OdCmColor::dxfOut(OdDbDxfFiler* pFiler, int groupCodeOffset) const
{
  pFiler->writeInt16(62 + groupCodeOffset, colorIndex());
  if (pFiler->dwgVersion() <= kLastIndexOnlyVersion || !isByColor()) return;
  pFiler->writeInt32(420 + groupCodeOffset, OdInt32(color() & 0x00FFFFFF));
  if (!colorName().isEmpty()) pFiler->writeString(430 + groupCodeOffset, namesToKey());
}
