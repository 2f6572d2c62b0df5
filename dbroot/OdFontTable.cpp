// The process-wide font cache and the three fonts built into the program.
#include "OdFontTable.h"

#include <sys/stat.h>

#include <cwchar>
#include <vector>

#include "OdCharConverter.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdFlatMemStream.h"
#include "OdRxSystemServices.h"
#include "OdShxFont.h"
#include "OdTrueTypeEngine.h"
#include "OdTrueTypeFontDescriptor.h"
#include "RxObjectImpl.h"
#include "RxSystemRegistry.h"

namespace
{
typedef std::vector<OdUInt8> Bytes;

// Font metrics shared by the built-in text fonts: 21 units above the base
// line, 6 below.
const int kAbove = 21;
const int kBelow = 6;
const int kModes = 2;
const int kAdvance = 18;

// A raw shape table: index records {16-bit code, 32-bit offset}, then the
// definitions, each starting with its NUL-terminated name.
struct RawTable
{
  std::vector<std::pair<OdUInt16, Bytes>> shapes;

  Bytes bytes(int& count, int& dataSize) const
  {
    Bytes index, data;
    for (const auto& shape : shapes)
    {
      const OdUInt32 offset = OdUInt32(data.size());
      index.push_back(OdUInt8(shape.first & 0xFF));
      index.push_back(OdUInt8(shape.first >> 8));
      for (int i = 0; i < 4; ++i) index.push_back(OdUInt8(offset >> (8 * i)));
      data.insert(data.end(), shape.second.begin(), shape.second.end());
    }
    count = int(shapes.size());
    dataSize = int(data.size());
    index.insert(index.end(), data.begin(), data.end());
    return index;
  }
};

OdUInt8 signedByte(int value)
{
  return OdUInt8(value & 0xFF);
}

// Pen up, move by the advance.
Bytes spaceProgram()
{
  return Bytes{0, 2, 8, signedByte(kAdvance), 0, 0};
}

// The glyph every printable code of the built-in fonts draws: the outline of
// the character cell, then the advance. The metrics (advance, height, lines)
// are those of a real text font, which is what measuring relies on.
Bytes boxProgram(int inset)
{
  const int width = kAdvance - 4 - 2 * inset;
  const int height = kAbove - 2 * inset;
  return Bytes{0,
               2, 8, signedByte(2 + inset), signedByte(inset),
               1, 8, 0, signedByte(height),
               8, signedByte(width), 0,
               8, 0, signedByte(-height),
               8, signedByte(-width), 0,
               2, 8, signedByte(kAdvance - 2 - inset), signedByte(-inset),
               0};
}

RawTable textTable(bool symbols)
{
  RawTable table;
  const char info[] = "CX built-in";
  Bytes infoBytes(info, info + sizeof(info));
  infoBytes.insert(infoBytes.end(), {OdUInt8(kAbove), OdUInt8(kBelow), OdUInt8(kModes), 0});
  table.shapes.push_back({0, infoBytes});
  table.shapes.push_back({10, Bytes{0, 2, 8, 0, signedByte(-(kAbove + kBelow + 7)), 0}});
  for (int code = 32; code <= 126; ++code)
    table.shapes.push_back({OdUInt16(code), code == 32 ? spaceProgram() : boxProgram(0)});
  const std::vector<int> extra = symbols ? std::vector<int>{130, 131, 132, 256, 257, 258}
                                         : std::vector<int>{176, 177, 216, 248, 256, 257, 258, 8709};
  for (int code : extra) table.shapes.push_back({OdUInt16(code), boxProgram(3)});
  return table;
}

OdFontPtr makeBuiltInFont(const RawTable& table, int flags)
{
  int count = 0, dataSize = 0;
  Bytes bytes = table.bytes(count, dataSize);
  OdShxFontPtr pFont = OdShxFont::createObject();
  OdFlatMemStreamPtr pStream = OdFlatMemStream::createNew(bytes.data(), bytes.size());
  pFont->initializeRaw(pStream.get(), count, dataSize, kAbove, kBelow, kModes, flags);
  return OdFontPtr(pFont.get());
}

OdFontTablePtr& tableInstance()
{
  static OdFontTablePtr s_pTable;
  return s_pTable;
}

bool endsWithNoCase(const OdString& text, const wchar_t* suffix)
{
  const int n = int(wcslen(suffix));
  if (text.getLength() < n) return false;
  OdString tail = text.right(n);
  tail.makeUpper();
  return tail == suffix;
}
}  // namespace

OdFontTable::OdFontTable()
{
  if (!OdShxFont::classDesc()) throw OdError(eNotInitializedYet);
  m_pDefaultFont = makeBuiltInFont(textTable(false), 0x2);
  m_pGdtFont = makeBuiltInFont(textTable(true), 0x42);
  RawTable shapeTable;
  shapeTable.shapes.push_back({32, Bytes{0x00, 0x02, 0x08, 0x00, 0xde, 0x0e, 0x08, 0x1e, 0x22, 0x00}});
  m_pShapeFont = makeBuiltInFont(shapeTable, 0x100);
}

OdFontTable::~OdFontTable() {}

OdString OdFontTable::makeKey(const OdTrueTypeFontDescriptor& descriptor)
{
  const OdString name = descriptor.typeface().isEmpty()
                            ? descriptor.fileName() + OdString(L"_File")
                            : descriptor.typeface() + OdString(L"_Font");
  OdString key;
  key.format(L"%ls%ls%ls%03d%03d%02d", name.c_str(), descriptor.isBold() ? L"1" : L"0",
             descriptor.isItalic() ? L"1" : L"0", descriptor.charset(),
             descriptor.pitchAndFamily(), int(descriptor.kind()));
  return key;
}

OdFontPtr OdFontTable::lookup(const OdString& key, OdString& path)
{
  OdMutexAutoLock lock(*this);
  auto it = m_cache.find(key);
  if (it == m_cache.end()) return OdFontPtr();
  path = it->second.path;
  return it->second.font;
}

void OdFontTable::add(const OdString& key, OdFont* pFont, const OdString& path)
{
  OdMutexAutoLock lock(*this);
  if (m_cache.count(key)) return;
  Entry entry;
  entry.path = path;
  entry.font = pFont;
  m_cache.emplace(key, entry);
}

void OdFontTable::clear()
{
  OdMutexAutoLock lock(*this);
  m_cache.clear();
}

OdFontPtr OdFontTable::fontAt(unsigned int n)
{
  if (n >= m_cache.size()) return OdFontPtr();
  auto it = m_cache.begin();
  std::advance(it, n);
  return it->second.font;
}

void OdFontTable::removeAt(unsigned int n)
{
  if (n >= m_cache.size()) return;
  auto it = m_cache.begin();
  std::advance(it, n);
  m_cache.erase(it);
}

void OdFontTable::setDefaultFont(OdFont* pFont)
{
  OdMutexAutoLock lock(*this);
  m_pDefaultFont = pFont;
}

void OdFontTable::setGdtFont(OdFont* pFont)
{
  OdMutexAutoLock lock(*this);
  m_pGdtFont = pFont;
}

OdString odFontFileNameOnly(const OdString& name)
{
  OdString result = name;
  result.replace(L'\\', L'/');
  result = result.mid(result.reverseFind(L'/') + 1);
  if (result.getLength() >= 2 && result.getAt(1) == L':') result = result.mid(2);
  return result;
}

bool odIsSpecialFile(const OdString& path)
{
  if (path.isEmpty()) return false;
  OdArray<char> bytes;
  odWideToUtf8(path.c_str(), path.getLength(), bytes);
  bytes.append('\0');
  struct stat info;
  if (::stat(bytes.asArrayPtr(), &info) != 0) return false;
  return !S_ISREG(info.st_mode);
}

OdFontPtr OdFontTable::createFont(const OdString& path)
{
  if (endsWithNoCase(path, L".SHX")) return createShxFont(path);
  return createTrueTypeFont(path, OdTrueTypeFontDescriptor());
}

OdFontPtr OdFontTable::createTrueTypeFont(const OdString& path,
                                          const OdTrueTypeFontDescriptor& descriptor)
{
  if (odIsSpecialFile(path)) return OdFontPtr();
  OdRxDictionary* pRegistry = odrxGetSystemRegistry();
  if (!pRegistry) return OdFontPtr();
  OdRxObjectPtr pEntry = pRegistry->getAt(L"TT_FONT_ENGINE");
  if (pEntry.isNull()) return OdFontPtr();
  OdTrueTypeEnginePtr pEngine(pEntry);  // another class throws
  return OdFontPtr(pEngine->createFont(path, descriptor).get());
}

OdFontPtr OdFontTable::createShxFont(const OdString& path)
{
  OdFontTable* pTable = odGetFontTable();
  OdFontPtr pResult = pTable ? pTable->defaultFont() : OdFontPtr();
  OdRxSystemServices* pSystem = odrxGetSystemServices();
  if (!pSystem || path.isEmpty() || odIsSpecialFile(path)) return pResult;
  try
  {
    if (!pSystem->accessFile(path, OdFile::kRead)) return pResult;
    OdStreamBufPtr pStream =
        pSystem->createFile(path, OdFile::kRead, OdFile::kShareDenyNone, OdFile::kOpenExisting);
    if (pStream.isNull()) return pResult;
    pResult = OdFontPtr(odShxCreateFont(pStream.get()).get());
  }
  catch (const OdError&)
  {
    pResult = pTable ? pTable->defaultFont() : OdFontPtr();
  }
  return pResult;
}

void odCreateFontTable()
{
  OdFontTablePtr& pTable = tableInstance();
  if (pTable.isNull()) pTable = OdRxObjectImpl<OdFontTable>::createObject();
}

void odReleaseFontTable()
{
  tableInstance().release();
}

OdFontTable* odGetFontTable()
{
  return tableInstance().get();
}
