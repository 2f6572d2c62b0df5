// The code page table and the lookups between code page ids, names, Windows
// code page numbers, font character sets and big fonts.
#include "OdCodePage.h"

#include <cwchar>

#include "OdCharRoutines.h"
#include "OdCodePageData.h"
#include "OdCodePageTable.h"

namespace
{
struct CodePageRow
{
  const OdChar* name;
  OdInt32 windowsNumber;
};

// Indexed by id.
const CodePageRow kCodePages[kOdCodePageCount] = {
    {L"undefined", 0},     {L"ascii", 20127},     {L"iso8859_1", 28591}, {L"iso8859_2", 28592},
    {L"iso8859_3", 28593}, {L"iso8859_4", 28594}, {L"iso8859_5", 28595}, {L"iso8859_6", 28596},
    {L"iso8859_7", 28597}, {L"iso8859_8", 28598}, {L"iso8859_9", 28599}, {L"dos437", 437},
    {L"dos850", 850},      {L"dos852", 852},      {L"dos855", 855},      {L"dos857", 857},
    {L"dos860", 860},      {L"dos861", 861},      {L"dos863", 863},      {L"dos864", 864},
    {L"dos865", 865},      {L"dos869", 869},      {L"dos932", 932},      {L"mac_roman", 10000},
    {L"big5", 10002},      {L"ksc5601", 949},     {L"johab", 1361},      {L"dos866", 866},
    {L"ansi_1250", 1250},  {L"ansi_1251", 1251},  {L"ansi_1252", 1252},  {L"gb2312", 20936},
    {L"ansi_1253", 1253},  {L"ansi_1254", 1254},  {L"ansi_1255", 1255},  {L"ansi_1256", 1256},
    {L"ansi_1257", 1257},  {L"ansi_874", 874},    {L"ansi_932", 932},    {L"ansi_936", 936},
    {L"ansi_949", 949},    {L"ansi_950", 950},    {L"ansi_1361", 1361},  {L"undefined", 0},
    {L"ansi_1258", 1258},  {L"utf_8", 65001},
};

const OdBuiltInBigFont kBuiltInBigFonts[] = {
    {L"@extfont2.shx", 1}, {L"bigfont.shx", 1}, {L"chineset.shx", 2}, {L"extfont.shx", 1},
    {L"extfont2.shx", 1},  {L"gbcbig.shx", 5},  {L"whgdtxt.shx", 3},  {L"whgtxt.shx", 3},
    {L"whtgtxt.shx", 3},   {L"whtmtxt.shx", 3}, {nullptr, 0},
};

inline bool isValidId(int id)
{
  return id >= 0 && id < kOdCodePageCount;
}
}  // namespace

OdCodePageFileLoader g_odCodePageFileLoader = nullptr;

int odRemapCodePage(int id)
{
  switch (id)
  {
    case 22:
      return 38;
    case 24:
      return 41;
    case 25:
      return 40;
    case 26:
      return 42;
    case 31:
      return 39;
    default:
      return id;
  }
}

int odBigFontCodeOfPage(int id)
{
  switch (odRemapCodePage(id))
  {
    case 38:
      return 1;
    case 41:
      return 2;
    case 40:
      return 3;
    case 42:
      return 4;
    case 39:
      return 5;
    default:
      return 0;
  }
}

int odPageOfBigFontCode(int code)
{
  switch (code)
  {
    case 1:
      return 38;
    case 2:
      return 41;
    case 3:
      return 40;
    case 4:
      return 42;
    case 5:
      return 39;
    default:
      return 0;
  }
}

// ---- OdCodePageRecord ----

OdCodePageRecord::OdCodePageRecord(int id, const OdChar* name, int windowsNumber)
    : m_fileOffset(0),
      m_highHalf(odCodePageHighHalf(id))
      // Row 43 is a second "undefined" row that calls itself 0.
      ,
      m_id(id == 43 ? 0 : id),
      m_name(name),
      m_windowsNumber(windowsNumber),
      m_loaded(!(id >= 38 && id <= 41) && id != kOdCodePageUtf8)
{
  if (id == 38)
  {
    m_leadBytes.append(OdLeadByteRange{0x81, 0x9F});
    m_leadBytes.append(OdLeadByteRange{0xE0, 0xFC});
  }
  else if (id >= 39 && id <= 41)
  {
    m_leadBytes.append(OdLeadByteRange{0x81, 0xFE});
  }
}

bool OdCodePageRecord::hasOwnTable() const
{
  return m_highHalf != nullptr && m_highHalf != odCodePageNoTable();
}

bool OdCodePageRecord::isLeadByte(OdUInt8 byte) const
{
  const OdUInt32 n = m_leadBytes.length();
  const OdLeadByteRange* ranges = m_leadBytes.getPtr();
  for (OdUInt32 i = 0; i < n; ++i)
  {
    if (byte >= ranges[i].first && byte <= ranges[i].last) return true;
  }
  return false;
}

bool OdCodePageRecord::pairToUnicode(OdUInt32 code, OdUInt16& unicode) const
{
  const OdCodePagePair* pairs = m_pairs.getPtr();
  OdUInt32 lo = 0;
  OdUInt32 hi = m_pairs.length();
  while (lo < hi)
  {
    const OdUInt32 mid = lo + (hi - lo) / 2;
    if (pairs[mid].code < code)
      lo = mid + 1;
    else if (pairs[mid].code > code)
      hi = mid;
    else
    {
      unicode = pairs[mid].unicode;
      return true;
    }
  }
  return false;
}

// ---- OdCodePageTable ----

OdCodePageTable::OdCodePageTable()
    : m_pBuiltInBigFonts(nullptr), m_pRegisteredBigFonts(nullptr), m_records()
{
  initialize();
}

OdCodePageTable::~OdCodePageTable()
{
  OdMutexAutoLock<> guard(m_lock);
  clear();
}

void OdCodePageTable::initialize()
{
  OdMutexAutoLock<> guard(m_lock);
  for (OdCodePageRecord*& record : m_records) record = nullptr;
  m_pRegisteredBigFonts = nullptr;
  build();
}

void OdCodePageTable::build()
{
  OdMutexAutoLock<> guard(m_lock);
  if (m_records[0]) return;
  try
  {
    for (int id = 0; id < kOdCodePageCount; ++id)
      m_records[id] = new OdCodePageRecord(id, kCodePages[id].name, kCodePages[id].windowsNumber);
    m_pBuiltInBigFonts = kBuiltInBigFonts;
    if (!m_pRegisteredBigFonts) m_pRegisteredBigFonts = new OdArray<OdBigFontEntry>();
  }
  catch (...)
  {
    // A half-built table would hand out null records; leave none instead, so
    // that the next lookup tries again.
    clear();
    throw;
  }
}

void OdCodePageTable::clear()
{
  OdMutexAutoLock<> guard(m_lock);
  delete m_pRegisteredBigFonts;
  m_pRegisteredBigFonts = nullptr;
  for (OdCodePageRecord*& record : m_records)
  {
    delete record;
    record = nullptr;
  }
}

OdCodePageRecord* OdCodePageTable::builtRecord(int id)
{
  // A lookup after odReleaseCodePages rebuilds the table rather than hand out
  // a null record.
  if (!m_records[0]) build();
  return m_records[isValidId(id) ? id : 0];
}

OdCodePageRecord* OdCodePageTable::recordById(int id)
{
  OdMutexAutoLock<> guard(m_lock);
  return builtRecord(id);
}

OdCodePageRecord* OdCodePageTable::recordByWindowsCodePage(int number)
{
  OdMutexAutoLock<> guard(m_lock);
  for (int id = kOdCodePageCount - 1; id > 0; --id)
  {
    OdCodePageRecord* record = builtRecord(id);
    if (record->m_windowsNumber == number) return record;
  }
  return builtRecord(0);
}

OdCodePageRecord* OdCodePageTable::recordByName(const OdString& name)
{
  OdMutexAutoLock<> guard(m_lock);
  const OdChar* text = name.c_str();
  for (int id = kOdCodePageCount - 1; id > 0; --id)
  {
    OdCodePageRecord* record = builtRecord(id);
    if (wcscasecmp(record->m_name.c_str(), text) == 0) return record;
  }
  return builtRecord(0);
}

int OdCodePageTable::bigFontCode(const OdString& name)
{
  const OdChar* text = name.c_str();
  if (m_pRegisteredBigFonts)
  {
    const OdUInt32 n = m_pRegisteredBigFonts->length();
    for (OdUInt32 i = 0; i < n; ++i)
    {
      const OdBigFontEntry& entry = m_pRegisteredBigFonts->getPtr()[i];
      if (odStrICmpW(entry.name.c_str(), text) == 0) return entry.code;
    }
  }
  const OdBuiltInBigFont* row = m_pBuiltInBigFonts ? m_pBuiltInBigFonts : kBuiltInBigFonts;
  for (; row->name; ++row)
  {
    if (odStrICmpW(row->name, text) == 0) return row->code;
  }
  return -1;
}

OdResult OdCodePageTable::registerBigFont(const OdString& name, int code)
{
  if (bigFontCode(name) != -1) return eNotApplicable;
  OdMutexAutoLock<> guard(m_lock);
  builtRecord(0);
  m_pRegisteredBigFonts->append(OdBigFontEntry{name, code});
  return eOk;
}

OdCodePageTable& odCodePageTable()
{
  // Built on first use, so that code running before main (static strings
  // converting narrow text) finds the table ready.
  static OdCodePageTable table;
  return table;
}

OdString& odCodePageFilePath()
{
  static OdString path;
  return path;
}

OdString odNormalizeBigFontName(const OdString& fileName)
{
  const OdChar* text = fileName.c_str();
  const OdChar* start = text;
  for (const OdChar* p = text; *p; ++p)
  {
    if (*p == L'\\' || *p == L'/') start = p + 1;
  }
  OdString name(start);
  if (!wcschr(start, L'.')) name += L".shx";
  return name;
}

// ---- Free functions ----

int odCodePageCount()
{
  return kOdCodePageCount;
}

OdResult odCodePageIdFromName(const OdString& name, int& id)
{
  id = odCodePageTable().recordByName(name)->m_id;
  return id == 0 ? eCodepageNotFound : eOk;
}

OdResult odCodePageName(int id, OdString& name)
{
  const OdCodePageRecord* record = odCodePageTable().recordById(id);
  name = record->m_name;
  return record->m_id == 0 ? eCodepageNotFound : eOk;
}

int odCodePageIdFromWindows(int number)
{
  return odCodePageTable().recordByWindowsCodePage(number)->m_id;
}

int odWindowsCodePage(int id)
{
  if (!isValidId(id)) return 0;
  return odCodePageTable().recordById(odRemapCodePage(id))->m_windowsNumber;
}

int odCodePageFromCharset(int charset)
{
  switch (static_cast<OdUInt16>(charset))
  {
    case 0:
    case 2:
      return 30;
    case 128:
      return 38;
    case 129:
      return 40;
    case 134:
      return 39;
    case 136:
      return 41;
    case 161:
      return 32;
    case 162:
      return 33;
    case 177:
      return 34;
    case 178:
      return 35;
    case 186:
      return 36;
    case 204:
      return 29;
    case 222:
      return 37;
    case 238:
      return 28;
    default:
      return 0;
  }
}

int odCharsetOfRightToLeft(int ch)
{
  if (ch >= 0x0590 && ch <= 0x05FF) return 177;
  if (ch >= 0x0600 && ch <= 0x06FF) return 178;
  return 0;
}

bool odIsLeadByte(OdUInt8 byte, int id)
{
  return odCodePageTable().recordById(odRemapCodePage(id))->isLeadByte(byte);
}

bool odEnsureCodePageTable(int id)
{
  OdCodePageRecord* record = odCodePageTable().recordById(odRemapCodePage(id));
  odLoadPairsIfPossible(*record);
  return record->m_loaded;
}

int odCodePageFromBigFont(const OdString& fileName)
{
  return odPageOfBigFontCode(odBigFontCode(fileName));
}

int odBigFontCode(const OdString& fileName)
{
  return odCodePageTable().bigFontCode(odNormalizeBigFontName(fileName));
}

OdResult odRegisterBigFont(const OdString& fileName, int code)
{
  if (code < 1 || code > 5) return eInvalidInput;
  return odCodePageTable().registerBigFont(odNormalizeBigFontName(fileName), code);
}

OdResult odRegisterBigFontCodePage(const OdString& fileName, int id)
{
  // Only the double-byte pages have a big-font code; 0 is refused as invalid.
  return odRegisterBigFont(fileName, odBigFontCodeOfPage(id));
}

void odInitCodePages()
{
  OdCodePageTable& table = odCodePageTable();
  OdMutexAutoLock<> guard(table.lock());
  table.build();
}

void odReleaseCodePages()
{
  OdCodePageTable& table = odCodePageTable();
  OdMutexAutoLock<> guard(table.lock());
  table.clear();
}
