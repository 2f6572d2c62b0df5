// OdCmColor in DWG data: the colour index of R13-R15 and the full colour record
// after; the repair of bad colour indices read from files.
#include <cstdarg>
#include <cstring>
#include <type_traits>

#include "DbAudit.h"
#include "DbColorFiling.h"
#include "OdAuditInfo.h"
#include "OdCmColor.h"
#include "OdDbDwgFiler.h"
#include "OdResultMessages.h"
#include "OdRxSystemServices.h"

namespace
{
// The last version that stores a colour as its index alone.
constexpr int kLastIndexOnlyVersion = 23;
// Flag bits of the full record: a colour name, a book name follows.
constexpr OdUInt8 kHasColorName = 1;
constexpr OdUInt8 kHasBookName = 2;

// The text of a message, formatted with the arguments that follow the code.
// The database hands no host services to its filers, so the texts come from
// the system services, as the base host services take them.
OdString messageText(unsigned int code, ...)
{
  va_list args;
  va_start(args, code);
  OdString text;
  try
  {
    OdRxSystemServices* pSystem = odrxGetSystemServices();
    text = pSystem ? pSystem->formatMessage(code, &args) : odFormatResultMessage(code, &args);
  }
  catch (...)
  {
    va_end(args);
    throw;
  }
  va_end(args);
  return text;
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

void oddbFixColorIndex(OdInt16& colorIndex, OdDbFiler* pFiler, const OdDbObject* pObject)
{
  if (OdUInt16(colorIndex) < 258) return;
  OdAuditInfo* pAuditInfo = pFiler ? pFiler->auditInfo() : nullptr;
  const OdString objectText = pObject ? oddbObjectToString(pObject) : OdString();
  const OdString indexText = messageText(eMsgColorIndex, int(colorIndex));
  if (pAuditInfo)
  {
    pAuditInfo->printError(objectText, indexText, messageText(eMsgNot1255ByBlockOrByLayer),
                           messageText(eMsgSetToByLayer));
    pAuditInfo->errorsFound(1);
    pAuditInfo->errorsFixed(1);
  }
  else
  {
    OdString line = objectText;
    if (pObject) line += L": ";
    line += indexText;
    if (OdRxSystemServices* pSystem = odrxGetSystemServices()) pSystem->warning(line);
  }
  colorIndex = 256;
}

void oddbReadEntityColor(OdDbDwgFiler* pFiler, OdCmEntityColor& color)
{
  // The word is kept exactly as filed, so it goes in as raw bits rather than
  // through the validating setters.
  static_assert(sizeof(OdCmEntityColor) == sizeof(OdUInt32) &&
                    std::is_trivially_copyable<OdCmEntityColor>::value,
                "the entity colour is one 32-bit word");
  const OdUInt32 word = OdUInt32(pFiler->readInt32());
  std::memcpy(static_cast<void*>(&color), &word, sizeof word);
}

void oddbWriteEntityColor(OdDbDwgFiler* pFiler, const OdCmEntityColor& color)
{
  pFiler->writeInt32(OdInt32(color.color()));
}

void OdCmColor::dwgIn(OdDbDwgFiler* pFiler)
{
  if (pFiler->dwgVersion() > kLastIndexOnlyVersion)
  {
    dwgInFullRecord(pFiler);
    return;
  }
  OdInt16 index = pFiler->readInt16();
  if (pFiler->filerType() == OdDbFiler::kFileFiler) oddbFixColorIndex(index, pFiler);
  setColorIndex(index);
}

void OdCmColor::dwgOut(OdDbDwgFiler* pFiler) const
{
  if (pFiler->dwgVersion() > kLastIndexOnlyVersion)
  {
    dwgOutFullRecord(pFiler);
    return;
  }
  pFiler->writeInt16(colorIndex());
}

void OdCmColor::dwgInFullRecord(OdDbDwgFiler* pFiler)
{
  pFiler->readInt16();  // always 0
  const OdUInt32 word = OdUInt32(pFiler->readInt32());
  const OdUInt8 flags = pFiler->readUInt8();
  // The record replaces the whole colour: a name it does not announce is
  // empty, so a copy or undo filer never leaves an older name on a new value.
  OdString colorName, bookName;
  if (flags & kHasColorName) colorName = pFiler->readString();
  if (flags & kHasBookName) bookName = pFiler->readString();
  setEntityColor(colorOfWord(word));
  m_colorName = colorName;
  m_bookName = bookName;
  if (pFiler->filerType() == OdDbFiler::kFileFiler && pFiler->auditInfo() == nullptr &&
      colorMethod() == OdCmEntityColor::kByACI)
  {
    OdInt16 index = colorIndex();
    oddbFixColorIndex(index, pFiler);
    setColorIndex(index);
  }
}

void OdCmColor::dwgOutFullRecord(OdDbDwgFiler* pFiler) const
{
  pFiler->writeInt16(0);
  pFiler->writeInt32(OdInt32(color()));
  OdUInt8 flags = 0;
  if (isByColor())
  {
    if (!m_colorName.isEmpty()) flags |= kHasColorName;
    if (!m_bookName.isEmpty()) flags |= kHasBookName;
  }
  pFiler->writeUInt8(flags);
  if (flags & kHasColorName) pFiler->writeString(m_colorName);
  if (flags & kHasBookName) pFiler->writeString(m_bookName);
}
