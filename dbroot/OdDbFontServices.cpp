// The font services: where the fonts of a text style come from, the index of
// installed TrueType faces and the substitution warnings.
#include "OdDbFontServices.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstdlib>
#include <set>
#include <string>

#include "Gi/OdGiTextStyle.h"
#include "OdCharConverter.h"
#include "OdDbBaseDatabasePE.h"
#include "OdDbBaseHostAppServices.h"
#include "OdError.h"
#include "OdFlatMemStream.h"
#include "OdFontTable.h"
#include "OdRxSystemServices.h"
#include "OdShxFont.h"
#include "OdStreamBuf.h"
#include "OdTrueTypeFont.h"
#include "OdWcMatch.h"
#include "RxDefineMembers.h"
#include "RxObjectImpl.h"

ODRX_CONS_DEFINE_MEMBERS(OdDbFontServices, OdFontServices, OdDbFontServices)

namespace
{
// Style flag of a text style that holds shapes (a linetype's shape file).
const OdUInt16 kShapeFileStyle = 0x01;
const OdUInt32 kBoldItalic = OdTrueTypeFontDescriptor::kBold | OdTrueTypeFontDescriptor::kItalic;
const wchar_t* const kSystemFontFolder = L"/usr/share/fonts/truetype";

// The shapes of the built-in linetypes: 7 records {16-bit code, 32-bit
// offset}, then 83 bytes of definitions.
const OdUInt8 kLinetypeShapes[] = {
    0x20, 0x00, 0x00, 0x00, 0x00, 0x00, 0x82, 0x00, 0x0a, 0x00, 0x00, 0x00, 0x83, 0x00,
    0x17, 0x00, 0x00, 0x00, 0x84, 0x00, 0x1e, 0x00, 0x00, 0x00, 0x85, 0x00, 0x28, 0x00,
    0x00, 0x00, 0x86, 0x00, 0x32, 0x00, 0x00, 0x00, 0x87, 0x00, 0x3c, 0x00, 0x00, 0x00,
    // space
    0x00, 0x02, 0x08, 0x00, 0xde, 0x0e, 0x08, 0x1e, 0x22, 0x00,
    // TRACK1
    0x54, 0x52, 0x41, 0x43, 0x4b, 0x31, 0x00, 0x14, 0x02, 0x1c, 0x01, 0x1c, 0x00,
    // ZIG
    0x5a, 0x49, 0x47, 0x00, 0x12, 0x1e, 0x00,
    // BOX
    0x42, 0x4f, 0x58, 0x00, 0x14, 0x20, 0x2c, 0x28, 0x14, 0x00,
    // CIRC1
    0x43, 0x49, 0x52, 0x43, 0x31, 0x00, 0x0a, 0x01, 0xc0, 0x00,
    // BAT
    0x42, 0x41, 0x54, 0x00, 0x25, 0x0a, 0x02, 0xc4, 0x2b, 0x00,
    // AMZIGZAG
    0x41, 0x4d, 0x5a, 0x49, 0x47, 0x5a, 0x41, 0x47, 0x00, 0x09, 0x6c, 0x00, 0x0f, 0x38, 0x1e,
    0x90, 0x0f, 0x38, 0x6b, 0x00, 0x00, 0x00, 0x00};
static_assert(sizeof(kLinetypeShapes) == 125, "7 records and 83 data bytes");

// ---- Substitution log ----

std::set<OdString>*& substitutionLog()
{
  static std::set<OdString>* s_pLog = nullptr;
  return s_pLog;
}

OdMutexAux& substitutionLogMutex()
{
  static OdMutexAux s_mutex;
  return s_mutex;
}

// True when the name was not logged before (it is now).
bool logSubstitution(const OdString& fontName)
{
  OdMutexAutoLock<OdMutexAux> lock(substitutionLogMutex());
  std::set<OdString>*& pLog = substitutionLog();
  if (!pLog) pLog = new std::set<OdString>();
  return pLog->insert(fontName).second;
}

OdString formatArgs(OdDbBaseHostAppServices* pServices, unsigned int code, ...)
{
  va_list args;
  va_start(args, code);
  OdString text = pServices->formatMessage(code, &args);
  va_end(args);
  return text;
}

void sendWarning(OdDbBaseHostAppServices* pServices, unsigned int code, const OdString& a,
                 const OdString* pB = nullptr)
{
  OdString text = pB ? formatArgs(pServices, code, a.c_str(), pB->c_str())
                     : formatArgs(pServices, code, a.c_str());
  pServices->warning("FNTSUBST", text);
}

// ---- Texts ----

OdString upper(const OdString& text)
{
  OdString result = text;
  result.makeUpper();
  return result;
}

OdString lower(const OdString& text)
{
  OdString result = text;
  result.makeLower();
  return result;
}

bool endsWithNoCase(const OdString& text, const wchar_t* suffix)
{
  const int n = int(wcslen(suffix));
  return text.getLength() >= n && upper(text.right(n)) == suffix;
}

OdString trimmedLeft(const OdString& text)
{
  OdString result = text;
  result.trimLeft();
  return result;
}

// A font name as a drawing gives it, made a name to look up in the search
// folders: a drawing names its fonts, it does not choose files, so any
// folder part (either slash, a drive letter) is dropped. The text style
// keeps the name as read.
OdString fontLookupName(const OdString& nameFromDrawing)
{
  return odFontFileNameOnly(trimmedLeft(nameFromDrawing));
}

bool isGdtName(const OdString& name)
{
  return name.iCompare(OdString(L"gdt")) == 0 || name.iCompare(OdString(L"gdt.shx")) == 0;
}

OdString fromUtf8(const char* bytes)
{
  OdArray<wchar_t> wide;
  odUtf8ToWide(bytes, 0, wide);
  int n = int(wide.size());
  while (n > 0 && wide[n - 1] == 0) --n;
  return n ? OdString(wide.getPtr(), n) : OdString();
}

std::string toUtf8(const OdString& text)
{
  OdArray<char> narrow;
  if (!text.isEmpty()) odWideToUtf8(text.c_str(), text.getLength(), narrow);
  return narrow.isEmpty() ? std::string() : std::string(narrow.getPtr());
}

// ---- Styles ----

OdTrueTypeFontDescriptor styleRequest(const OdGiTextStyle& style)
{
  return OdTrueTypeFontDescriptor(style.fontFlags(), style.fileName(), style.typeface());
}

bool isShapeFileStyle(const OdGiTextStyle& style)
{
  return (style.flags() & kShapeFileStyle) != 0;
}

OdDbBaseHostAppServices* servicesOf(OdDbBaseDatabase* pDb)
{
  OdDbBaseDatabasePEPtr pPE(pDb);  // a database without it throws
  return pPE->appServices(pDb);
}

OdSmartPtr<OdShxFont> asShx(OdFont* pFont)
{
  if (!pFont || !OdShxFont::classDesc()) return OdSmartPtr<OdShxFont>();
  return OdSmartPtr<OdShxFont>(
      static_cast<OdShxFont*>(pFont->queryInterface(OdShxFont::classDesc())), kOdRxObjAttach);
}

void setFontFileName(OdFont* pFont, const OdString& name)
{
  if (OdSmartPtr<OdShxFont> pShx = asShx(pFont))
  {
    pShx->setFileName(name);
    return;
  }
  if (pFont && OdTrueTypeFont::classDesc())
  {
    OdSmartPtr<OdTrueTypeFont> pTtf(
        static_cast<OdTrueTypeFont*>(pFont->queryInterface(OdTrueTypeFont::classDesc())),
        kOdRxObjAttach);
    if (!pTtf.isNull()) pTtf->setFileName(name);
  }
}

OdFontTable& requireFontTable()
{
  OdFontTable* pTable = odGetFontTable();
  if (!pTable) throw OdError(eNotInitializedYet);
  return *pTable;
}

// ---- Font files ----

// Reads from a stream with every read checked against its length.
class BoundedReader
{
 public:
  explicit BoundedReader(OdStreamBuf* pStream) : m_pStream(pStream), m_length(pStream->length()) {}
  OdUInt64 length() const { return m_length; }
  bool seek(OdUInt64 position)
  {
    if (position > m_length) return false;
    return m_pStream->seek(OdInt64(position), OdStreamBuf::kSeekFromStart) == position;
  }
  OdUInt64 tell() { return m_pStream->tell(); }
  bool read(void* pDest, OdUInt64 n)
  {
    const OdUInt64 position = m_pStream->tell();
    if (position > m_length || n > m_length - position) return false;
    if (n) m_pStream->getBytes(pDest, OdUInt32(n));
    return true;
  }
  bool read16(OdUInt16& value)
  {
    OdUInt8 b[2];
    if (!read(b, 2)) return false;
    value = OdUInt16((b[0] << 8) | b[1]);
    return true;
  }
  bool read32(OdUInt32& value)
  {
    OdUInt8 b[4];
    if (!read(b, 4)) return false;
    value = (OdUInt32(b[0]) << 24) | (OdUInt32(b[1]) << 16) | (OdUInt32(b[2]) << 8) | b[3];
    return true;
  }

 private:
  OdStreamBuf* m_pStream;
  OdUInt64 m_length;
};

OdString tagText(const OdUInt8 tag[4])
{
  char text[5] = {char(tag[0]), char(tag[1]), char(tag[2]), char(tag[3]), 0};
  return lower(OdString(text));
}

OdString utf16BigEndian(const OdUInt8* bytes, OdUInt32 length)
{
  OdString text;
  const OdUInt32 units = length / 2;
  for (OdUInt32 i = 0; i < units; ++i)
  {
    OdUInt32 unit = (OdUInt32(bytes[2 * i]) << 8) | bytes[2 * i + 1];
    if (unit == 0) break;
    if (unit >= 0xD800 && unit <= 0xDFFF && i + 1 < units)
    {
      const OdUInt32 second = (OdUInt32(bytes[2 * i + 2]) << 8) | bytes[2 * i + 3];
      unit = (unit - 0xD800) * 0x400 + (second - 0xDC00) + 0x10000;
      ++i;
    }
    // Wide characters are 32 bits here: a whole code point fits one unit.
    text += OdChar(unit);
  }
  return text;
}

// Appends name to the collected names unless it already occurs in them.
void addFamilyName(OdString& names, const OdString& name)
{
  if (name.isEmpty()) return;
  if (names.isEmpty())
  {
    names = name;
    return;
  }
  if (names.find(name.c_str()) >= 0) return;
  names += L" & ";
  names += name;
}

void collectFontFiles(OdDbBaseHostAppServices* pServices, OdFontServices& self,
                      const OdString& folder, OdArray<OdString>& files)
{
  static const wchar_t* const kMasks[] = {L"*.ttc", L"*.otf", L"*.ttf"};
  for (const wchar_t* mask : kMasks)
  {
    if (pServices) pServices->collectFilePathsInDirectory(files, folder, mask);
    else self.collectFilePathsInDirectory(files, folder, mask);
  }
}
}  // namespace

// ---- Family names ----

bool odReadSfntFamilyNames(OdStreamBuf* pStream, OdUInt64 fontOffset, OdString& names, bool& bold,
                           bool& italic)
{
  if (!pStream) return false;
  try
  {
    BoundedReader reader(pStream);
    OdUInt8 version[4];
    OdUInt16 numTables = 0, search = 0;
    if (!reader.seek(fontOffset) || !reader.read(version, 4) || !reader.read16(numTables) ||
        !reader.read16(search) || !reader.read16(search) || !reader.read16(search))
      return false;
    const OdString tag = tagText(version);
    const bool bVersion1 = version[0] == 0 && version[1] == 1 && version[2] == 0 && version[3] == 0;
    if (tag != L"otto" && tag != L"true" && !bVersion1) return false;

    OdUInt32 nameOffset = 0;
    bool bFound = false;
    for (OdUInt16 i = 0; i < numTables && !bFound; ++i)
    {
      OdUInt8 recordTag[4];
      OdUInt32 checkSum = 0, offset = 0, length = 0;
      if (!reader.read(recordTag, 4) || !reader.read32(checkSum) || !reader.read32(offset) ||
          !reader.read32(length))
        return false;
      const OdString recordName = tagText(recordTag);
      if (recordName.isEmpty()) return false;
      if (recordName == L"name")
      {
        nameOffset = offset;
        bFound = true;
      }
    }
    if (!bFound || !reader.seek(nameOffset)) return false;
    OdUInt16 format = 0, count = 0, stringOffset = 0;
    if (!reader.read16(format) || !reader.read16(count) || !reader.read16(stringOffset) || !count)
      return false;

    OdString collected;
    bool bTaken = false;
    OdArray<OdUInt8> buffer;
    for (OdUInt16 i = 0; i < count; ++i)
    {
      OdUInt16 platform = 0, encoding = 0, language = 0, nameId = 0, length = 0, offset = 0;
      if (!reader.read16(platform) || !reader.read16(encoding) || !reader.read16(language) ||
          !reader.read16(nameId) || !reader.read16(length) || !reader.read16(offset))
        break;
      if (nameId != 1 && nameId != 2) continue;
      if (encoding == 10) continue;
      const OdUInt64 back = reader.tell();
      // The string is read with exactly its record's length; one that does not
      // fit the file ends the reading with what was found so far.
      buffer.resize(OdUInt32(length) + 1);
      buffer[length] = 0;
      if (!reader.seek(OdUInt64(nameOffset) + stringOffset + offset) ||
          !reader.read(buffer.asArrayPtr() ? &buffer[0] : nullptr, length))
        break;
      if (!reader.seek(back)) break;
      OdString text = encoding == 1
                          ? utf16BigEndian(buffer.getPtr(), length)
                          : OdString(reinterpret_cast<const char*>(buffer.getPtr()));
      if (nameId == 1)
      {
        if (!text.isEmpty())
        {
          addFamilyName(collected, text);
          bTaken = true;
        }
      }
      else
      {
        text.makeLower();
        if (text.find(L"bold") >= 0) bold = true;
        // Oblique faces are slanted like italic ones; were they taken as
        // upright, a request for the regular face could get an oblique one.
        if (text.find(L"italic") >= 0 || text.find(L"bold i") >= 0 || text.find(L"oblique") >= 0)
          italic = true;
      }
    }
    if (!bTaken) return false;
    names = collected;
    return true;
  }
  catch (const OdError&)
  {
    return false;
  }
}

// ---- Substitution warnings ----

void odReportFontSubstitution(OdDbBaseHostAppServices* pServices, const OdString& fontName,
                              const OdString& substitute, const OdString& path)
{
  if (fontName.isEmpty() || !pServices) return;
  if (!logSubstitution(fontName)) return;
  sendWarning(pServices, eMsgSubstitutingFontByFont, fontName, &substitute);
  sendWarning(pServices, eMsgFontPath, path);
}

void odReleaseFontSubstitutionLog()
{
  OdMutexAutoLock<OdMutexAux> lock(substitutionLogMutex());
  delete substitutionLog();
  substitutionLog() = nullptr;
}

// ---- The services ----

OdDbFontServices::OdDbFontServices() : m_bFoldersScanned(false) {}

OdArray<OdTrueTypeFontDescriptor> OdDbFontServices::faceIndex() const
{
  OdMutexAutoLock lock(m_indexMutex);
  return m_faceIndex;
}

OdFontPtr OdDbFontServices::defaultFont() const
{
  OdFontTable* pTable = odGetFontTable();
  if (!pTable) return OdFontPtr();
  OdMutexAutoLock lock(*pTable);
  return pTable->defaultFont();
}

void OdDbFontServices::loadStyleRec(OdGiTextStyle& style, OdDbBaseDatabase* pDb) const
{
  OdFontTable& table = requireFontTable();
  OdMutexAutoLock lock(table);
  const OdTrueTypeFontDescriptor request = styleRequest(style);
  const OdString key = OdFontTable::makeKey(request);
  OdString cachedPath;
  OdFontPtr pCached = table.lookup(key, cachedPath);
  const bool bShapeFile = isShapeFileStyle(style);
  const OdUInt16 kLoaded = OdGiTextStyle::kFontsLoaded;
  const OdUInt16 kResolved = OdGiTextStyle::kServicesFlag;

  // A database whose extension names no services is loaded like no database.
  OdDbBaseHostAppServices* pServices = pDb ? servicesOf(pDb) : nullptr;
  if (!pServices)
  {
    if (!pCached.isNull())
    {
      style.setFont(pCached.get());
      if (bShapeFile) style.setFlags(OdUInt16(style.flags() | kResolved));
    }
    else if (!bShapeFile)
    {
      style.setFont(isGdtName(style.fileName()) ? table.gdtFont().get() : table.defaultFont().get());
    }
    else
    {
      style.setFont(table.shapeFallbackFont().get());
      style.setFlags(OdUInt16(style.flags() | kResolved));
    }
    style.setFlags(OdUInt16(style.flags() | kLoaded));
    return;
  }

  if (!pCached.isNull())
  {
    style.setFont(pCached.get());
    if (bShapeFile)
    {
      style.setFlags(OdUInt16(style.flags() | kResolved));
      return;
    }
  }
  else if (bShapeFile)
  {
    if (style.flags() & kResolved) return;
    const OdString path = getFontFilePath(style, pDb);
    OdFontPtr pFont;
    if (!path.isEmpty()) pFont = OdFontTable::createFont(path);
    if (!pFont.isNull())
    {
      style.setFont(pFont.get());
      style.setFlags(OdUInt16(style.flags() | kResolved));
    }
    else if (style.fileName().find(L"ltypeshp") >= 0)
    {
      if (!OdShxFont::classDesc()) throw OdError(eNotInitializedYet);
      OdShxFontPtr pShapes = OdShxFont::createObject();
      OdFlatMemStreamPtr pStream =
          OdFlatMemStream::createNew(const_cast<OdUInt8*>(kLinetypeShapes), sizeof(kLinetypeShapes));
      pShapes->initializeRaw(pStream.get(), 7, 83, 1, 0, 2, 0x100);
      style.setFont(pShapes.get());
      style.setFlags(OdUInt16(style.flags() | kResolved));
    }
    else
    {
      style.setFont(table.shapeFallbackFont().get());
    }
    style.setFlags(OdUInt16(style.flags() | kLoaded));
    table.add(key, style.getFont(), style.fileName());
    if (OdSmartPtr<OdShxFont> pShx = asShx(style.getFont())) pShx->setFileName(path);
    return;
  }

  if (pCached.isNull())
  {
    OdString name = fontLookupName(style.fileName());
    name.replace(L".shp", L".shx");
    const OdString typeface = style.typeface();
    OdFontPtr pFont;
    OdString fontName;

    // 1. The host's preferred font.
    OdString sub;
    if (!name.isEmpty())
      sub = pServices->getPreferableFont(name, OdDbBaseHostAppServices::kFontFileName);
    else if (!typeface.isEmpty())
      sub = pServices->getPreferableFont(typeface, OdDbBaseHostAppServices::kFontTypeface);
    if (!sub.isEmpty())
    {
      const OdString path = pServices->findFile(sub, pDb, OdDbBaseHostAppServices::kFontFile);
      if (!path.isEmpty()) pFont = OdFontTable::createFont(path);
      if (!pFont.isNull())
      {
        odReportFontSubstitution(pServices, name, sub, path);
        fontName = sub;
      }
    }
    // 2. The named file.
    if (pFont.isNull() && !name.isEmpty())
    {
      const OdString path = pServices->findFile(name, pDb, OdDbBaseHostAppServices::kFontFile);
      if (!path.isEmpty())
      {
        if (typeface.isEmpty())
        {
          OdFontPtr pNamed = OdFontTable::createFont(path);
          if (!pNamed.isNull() && (pNamed->getFlags() & OdFont::kBigFont))
          {
            // A big font named as the font: it serves as the big font over the
            // default text font.
            style.setBigFont(pNamed.get());
            if (OdSmartPtr<OdShxFont> pShx = asShx(pNamed.get())) pShx->setFileName(name);
            style.setFont(table.defaultFont().get());
            table.add(key, table.defaultFont().get(), getFontFilePath(style, pDb));
            return;
          }
          pFont = pNamed;
        }
        else
        {
          pFont = OdFontTable::createTrueTypeFont(path, request);
          if (pFont.isNull())
          {
            OdTrueTypeFontDescriptor withoutTypeface = request;
            withoutTypeface.setTypeface(OdString());
            pFont = OdFontTable::createTrueTypeFont(path, withoutTypeface);
          }
        }
        if (!pFont.isNull()) fontName = name;
      }
    }
    // 3. The typeface among the indexed TrueType faces.
    if (pFont.isNull() && !typeface.isEmpty())
    {
      OdString ttf;
      pServices->ttfFileNameByDescriptor(request, ttf);
      if (ttf.isEmpty())
      {
        OdString dbFile;
        try
        {
          dbFile = OdDbBaseDatabasePEPtr(pDb)->getFilename(pDb);
        }
        catch (const OdError&)
        {
        }
        if (!dbFile.isEmpty())
        {
          dbFile.replace(L'\\', L'/');
          OdString folder = dbFile.left(dbFile.reverseFind(L'/') + 1) + OdString(L"*.*");
          pServices->ttfFileNameByDescriptor(request, folder);
          pServices->ttfFileNameByDescriptor(request, ttf);
        }
      }
      OdString path;
      if (!ttf.isEmpty())
        path = pServices->findFile(ttf, pDb, OdDbBaseHostAppServices::kTrueTypeFontFile);
      pFont = OdFontTable::createTrueTypeFont(path, request);
      if (!pFont.isNull()) fontName = ttf;
    }
    // 4. A file name that is a typeface.
    if (pFont.isNull() && !style.fileName().isEmpty() && typeface.isEmpty() &&
        !endsWithNoCase(style.fileName(), L".SHX"))
    {
      OdTrueTypeFontDescriptor byTypeface = request;
      byTypeface.setTypeface(style.fileName());
      byTypeface.setFileName(OdString());
      OdString ttf;
      pServices->ttfFileNameByDescriptor(byTypeface, ttf);
      pFont = OdFontTable::createTrueTypeFont(ttf, byTypeface);
      if (!pFont.isNull()) fontName = style.fileName();
    }
    // 5. The host's substitute.
    if (pFont.isNull())
    {
      OdString alt;
      OdDbBaseHostAppServices::FontType kind = OdDbBaseHostAppServices::kFontNone;
      if (!typeface.isEmpty())
      {
        alt = typeface;
        kind = OdDbBaseHostAppServices::kFontTypeface;
      }
      else if (!style.fileName().isEmpty())
      {
        alt = style.fileName();
        if (endsWithNoCase(alt, L".TTF") || endsWithNoCase(alt, L".TTC") ||
            endsWithNoCase(alt, L".OTF"))
        {
          kind = OdDbBaseHostAppServices::kFontTypeface;
        }
        else
        {
          kind = OdDbBaseHostAppServices::kFontFileName;
          if (!endsWithNoCase(alt, L".SHX")) alt += L".shx";
        }
      }
      const OdString substitute = pServices->getSubstituteFont(alt, kind);
      const OdString path =
          pServices->findFile(substitute, pDb, OdDbBaseHostAppServices::kFontFile);
      if (!path.isEmpty())
      {
        odReportFontSubstitution(pServices, alt, substitute, path);
        pFont = OdFontTable::createFont(path);
        if (!pFont.isNull()) fontName = alt;
      }
    }
    if (!pFont.isNull())
    {
      style.setFont(pFont.get());
      table.add(key, pFont.get(), getFontFilePath(style, pDb));
      setFontFileName(pFont.get(), fontName);
    }
    else
    {
      // 6. The built-in fonts.
      const bool bGdt = isGdtName(style.fileName());
      style.setFont(bGdt ? table.gdtFont().get() : table.defaultFont().get());
      const OdString reported = style.fileName().isEmpty() ? typeface : style.fileName();
      if (!reported.isEmpty() && logSubstitution(reported))
        sendWarning(pServices,
                    bGdt ? eMsgSubstitutingFontByDefaultGdtFont : eMsgSubstitutingFontByDefaultFont,
                    reported);
      table.add(key, style.getFont(), getFontFilePath(style, pDb));
    }
  }

  // The big font.
  style.setBigFont(nullptr);
  if (style.getFont() && style.getFont()->isShxFont() && !style.bigFontFileName().isEmpty())
  {
    OdString bigName = fontLookupName(style.bigFontFileName());
    if (bigName.find(L'.') < 0) bigName += L".shx";
    const OdString bigKey =
        OdFontTable::makeKey(OdTrueTypeFontDescriptor(0, bigName, OdString()));
    const OdString bigPath = getBigFontFilePath(style, pDb);
    OdFontPtr pBig;
    if (!bigPath.isEmpty()) pBig = OdFontTable::createFont(bigPath);
    if (!pBig.isNull())
    {
      if (!(pBig->getFlags() & OdFont::kBigFont))
      {
        style.setFont(pBig.get());
      }
      else
      {
        style.setBigFont(pBig.get());
        table.add(bigKey, pBig.get(), bigPath);
        if (OdSmartPtr<OdShxFont> pShxBig = asShx(pBig.get()))
        {
          pShxBig->setFileName(bigName);
          if (style.getFont()->isShxFont()) pShxBig->setCompanionFont(style.getFont());
        }
      }
    }
  }
}

OdString OdDbFontServices::getFontFilePath(OdGiTextStyle& style, OdDbBaseDatabase* pDb) const
{
  if (!pDb) return OdString();
  OdDbBaseHostAppServices* pServices = servicesOf(pDb);
  if (!pServices) return OdString();
  typedef OdDbBaseHostAppServices S;
  const OdString name = fontLookupName(style.fileName());
  OdString result;
  if (isShapeFileStyle(style) && !(style.flags() & OdGiTextStyle::kServicesFlag))
  {
    const OdString sub = pServices->getPreferableFont(name, S::kShapeFile);
    if (!sub.isEmpty()) result = pServices->findFile(sub, pDb, S::kCompiledShapeFile);
    if (result.isEmpty()) result = pServices->findFile(name, pDb, S::kCompiledShapeFile);
    if (result.isEmpty())
      result = pServices->findFile(pServices->getSubstituteFont(name, S::kShapeFile), pDb,
                                   S::kCompiledShapeFile);
    return result;
  }
  const OdString typeface = style.typeface();
  OdString sub;
  if (!name.isEmpty()) sub = pServices->getPreferableFont(name, S::kFontFileName);
  else if (!typeface.isEmpty()) sub = pServices->getPreferableFont(typeface, S::kFontTypeface);
  if (!sub.isEmpty())
  {
    result = pServices->findFile(sub, pDb, S::kFontFile);
    if (!result.isEmpty()) return result;
  }
  if (!name.isEmpty())
  {
    result = pServices->findFile(name, pDb, S::kFontFile);
    if (!result.isEmpty()) return result;
  }
  if (!typeface.isEmpty())
  {
    OdString ttf;
    pServices->ttfFileNameByDescriptor(styleRequest(style), ttf);
    result = pServices->findFile(ttf, pDb, S::kTrueTypeFontFile);
    if (!result.isEmpty()) return result;
    return pServices->findFile(pServices->getSubstituteFont(typeface, S::kFontTypeface), pDb,
                               S::kFontFile);
  }
  return pServices->findFile(
      pServices->getSubstituteFont(name, name.isEmpty() ? S::kFontNone : S::kFontFileName), pDb,
      S::kFontFile);
}

OdString OdDbFontServices::getBigFontFilePath(OdGiTextStyle& style, OdDbBaseDatabase* pDb) const
{
  const OdString name = fontLookupName(style.bigFontFileName());
  if (name.isEmpty() || !pDb) return OdString();
  OdDbBaseHostAppServices* pServices = servicesOf(pDb);
  if (!pServices) return OdString();
  typedef OdDbBaseHostAppServices S;
  OdString result;
  const OdString sub = pServices->getPreferableFont(name, S::kBigFont);
  if (!sub.isEmpty()) result = pServices->findFile(sub, pDb, S::kFontFile);
  if (result.isEmpty()) result = pServices->findFile(name, pDb, S::kCompiledShapeFile);
  if (result.isEmpty())
    result = pServices->findFile(pServices->getSubstituteFont(name, S::kBigFont), pDb, S::kFontFile);
  return result;
}

bool OdDbFontServices::getTtfDescriptorFromFile(const OdString& filePath,
                                                OdTrueTypeFontDescriptor& descriptor)
{
  if (filePath.isEmpty()) return false;
  OdRxSystemServices* pSystem = odrxGetSystemServices();
  if (!pSystem) return false;
  try
  {
    OdStreamBufPtr pStream = pSystem->createFile(filePath, OdFile::kRead, OdFile::kShareDenyNone,
                                                 OdFile::kOpenExisting);
    if (pStream.isNull()) return false;
    BoundedReader reader(pStream.get());
    OdUInt8 tag[4];
    if (!reader.read(tag, 4) || !reader.seek(0)) return false;
    OdString names;
    bool bold = false, italic = false;
    bool bNames = false;
    if (tag[0] == 't' && tag[1] == 't' && tag[2] == 'c' && tag[3] == 'f')
    {
      OdUInt16 major = 0, minor = 0;
      OdUInt32 numFonts = 0;
      if (!reader.read(tag, 4) || !reader.read16(major) || !reader.read16(minor) ||
          !reader.read32(numFonts))
        return false;
      if ((major != 1 && major != 2) || minor != 0) return false;
      // The count comes from the file: never more offsets than the file holds.
      const OdUInt64 maxFonts = (reader.length() - 12) / 4;
      if (numFonts > maxFonts) numFonts = OdUInt32(maxFonts);
      OdArray<OdUInt32> offsets;
      for (OdUInt32 i = 0; i < numFonts; ++i)
      {
        OdUInt32 offset = 0;
        if (!reader.read32(offset)) break;
        offsets.append(offset);
      }
      for (OdUInt32 i = 0; i < offsets.size(); ++i)
      {
        OdString faceNames;
        if (odReadSfntFamilyNames(pStream.get(), offsets[i], faceNames, bold, italic))
        {
          if (!names.isEmpty()) names += L" & ";
          names += faceNames;
          bNames = true;
        }
      }
    }
    else
    {
      bNames = odReadSfntFamilyNames(pStream.get(), 0, names, bold, italic);
    }
    if (!bNames) return false;
    descriptor.setTypeface(names);
    OdUInt32 flags = descriptor.flags() & ~kBoldItalic;
    if (bold) flags |= OdTrueTypeFontDescriptor::kBold;
    if (italic) flags |= OdTrueTypeFontDescriptor::kItalic;
    descriptor.setFlags(flags);
    return true;
  }
  catch (const OdError&)
  {
    return false;
  }
}

bool OdDbFontServices::indexFiles(const OdArray<OdString>& files,
                                  OdDbBaseHostAppServices* pServices)
{
  const OdTrueTypeFontDescriptor empty;
  for (OdUInt32 i = 0; i < files.size(); ++i)
  {
    OdString file = files[i];
    ttfFileNameByDescriptor(empty, file, pServices);
  }
  return true;
}

bool OdDbFontServices::ttfFileNameByDescriptor(const OdTrueTypeFontDescriptor& descriptor,
                                               OdString& fileName,
                                               OdDbBaseHostAppServices* pServices)
{
  // 1. Index one file.
  if (descriptor.typeface().isEmpty())
  {
    OdMutexAutoLock lock(m_indexMutex);
    const OdString path = pServices ? pServices->findFile(fileName, nullptr) : OdString();
    if (!path.isEmpty())
    {
      OdTrueTypeFontDescriptor entry = descriptor;
      if (getTtfDescriptorFromFile(path, entry))
      {
        entry.setFileName(path);
        m_faceIndex.insertAt(0, entry);
      }
      return false;
    }
  }
  // 2. Look the typeface up.
  bool bHadEntries;
  {
    OdMutexAutoLock lock(m_indexMutex);
    bHadEntries = !m_faceIndex.isEmpty();
    if (bHadEntries)
    {
      const OdString wanted = lower(OdString(L" & ") + descriptor.typeface() + OdString(L" & "));
      for (OdUInt32 i = 0; i < m_faceIndex.size(); ++i)
      {
        const OdTrueTypeFontDescriptor& entry = m_faceIndex[i];
        bool bMatch;
        if (entry.typeface().find(L" & ") < 0)
          bMatch = entry.typeface().iCompare(descriptor.typeface()) == 0 &&
                   (entry.flags() & kBoldItalic) == (descriptor.flags() & kBoldItalic);
        else
          bMatch = lower(OdString(L" & ") + entry.typeface() + OdString(L" & ")).find(wanted.c_str()) >= 0;
        if (bMatch)
        {
          fileName = entry.fileName();
          return true;
        }
      }
      if (descriptor.flags() & kBoldItalic)
      {
        for (OdUInt32 i = 0; i < m_faceIndex.size(); ++i)
        {
          if (m_faceIndex[i].typeface().iCompare(descriptor.typeface()) == 0)
          {
            fileName = m_faceIndex[i].fileName();
            break;
          }
        }
      }
    }
  }
  // 3. A folder to index.
  if (!fileName.isEmpty() && fileName.right(3) == L"*.*")
  {
    OdString folder = fileName;
    folder.replace(L'\\', L'/');
    const int slash = folder.reverseFind(L'/');
    folder = slash >= 0 ? folder.left(slash) : OdString();
    OdArray<OdString> files;
    collectFontFiles(pServices, *this, folder, files);
    return indexFiles(files, pServices);
  }
  // 4. First use: index the font folders once.
  if (!m_bFoldersScanned)
  {
    OdArray<OdString> folders;
    if (pServices) pServices->getSystemFontFolders(folders);
    else getSystemFontFolders(folders);
    OdArray<OdString> files;
    for (OdUInt32 i = 0; i < folders.size(); ++i) collectFontFiles(pServices, *this, folders[i], files);
    m_bFoldersScanned = true;
    if (!files.isEmpty())
    {
      indexFiles(files, pServices);
      return ttfFileNameByDescriptor(descriptor, fileName, pServices);
    }
  }
  return false;
}

bool OdDbFontServices::getSystemFontFolders(OdArray<OdString>& folders)
{
  folders.clear();
  const char* pAcad = std::getenv("ACAD");
  if (pAcad)
  {
    OdString value(pAcad);
    value.trimLeft();
    value.trimRight();
    int start = 0;
    while (start <= value.getLength())
    {
      int colon = value.find(L':', start);
      if (colon < 0) colon = value.getLength();
      OdString part = value.mid(start, colon - start);
      part.trimLeft();
      part.trimRight();
      if (!part.isEmpty()) folders.append(part);
      start = colon + 1;
    }
    if (!folders.isEmpty()) return true;
  }
  const OdString root(kSystemFontFolder);
  folders.append(root);
  const std::string rootUtf8 = toUtf8(root);
  if (DIR* pDir = opendir(rootUtf8.c_str()))
  {
    while (dirent* pEntry = readdir(pDir))
    {
      const std::string name = pEntry->d_name;
      if (name == "." || name == "..") continue;
      const std::string full = rootUtf8 + "/" + name;
      struct stat info;
      if (stat(full.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        folders.append(root + OdString(L"/") + fromUtf8(name.c_str()));
    }
    closedir(pDir);
  }
  return true;
}

void OdDbFontServices::collectFilePathsInDirectory(OdArray<OdString>& files, const OdString& folder,
                                                   const OdString& mask)
{
  OdString dir = folder;
  dir.replace(L'\\', L'/');
  while (!dir.isEmpty() && dir[dir.getLength() - 1] == L'/') dir = dir.left(dir.getLength() - 1);
  OdString pattern;
  for (int i = 0; i < mask.getLength(); ++i)
  {
    // Escaped, so that a dot matches only a dot.
    if (mask[i] == L'.') pattern += L'`';
    pattern += mask[i];
  }
  DIR* pDir = opendir(dir.isEmpty() ? "/" : toUtf8(dir).c_str());
  if (!pDir) return;
  while (dirent* pEntry = readdir(pDir))
  {
    const OdString name = fromUtf8(pEntry->d_name);
    if (pattern.isEmpty() || odWcMatchNoCase(name, pattern))
      files.append(dir + OdString(L"/") + name);
  }
  closedir(pDir);
}
