// The code page table: one record per code page id, and the big-font rows.
#ifndef OD_ODCODEPAGETABLE_H
#define OD_ODCODEPAGETABLE_H

#include "OdArray.h"
#include "OdMemoryAllocator.h"
#include "OdMutex.h"
#include "OdResult.h"
#include "OdString.h"
#include "OdaCommon.h"

class OdStreamBuf;

// Number of code page ids; ids outside 0..kOdCodePageCount-1 select record 0.
const int kOdCodePageCount = 46;
const int kOdCodePageUtf8 = 45;

// Applies the double-byte remap (22 -> 38, 24 -> 41, 25 -> 40, 26 -> 42,
// 31 -> 39); every other id is returned as it is.
int odRemapCodePage(int id);

// Big-font code 1..5 ("\M+" page digit) of a double-byte page, 0 for others.
int odBigFontCodeOfPage(int id);

// Code page id of big-font code 1..5, 0 for other codes.
int odPageOfBigFontCode(int code);

// Inclusive range of lead bytes.
struct OdLeadByteRange
{
  OdUInt8 first;
  OdUInt8 last;
};

// One double-byte code and its Unicode value.
struct OdCodePagePair
{
  OdUInt16 unicode;
  OdUInt16 code;
};

// One code page id. Created on the heap by the table, never copied.
class OdCodePageRecord
{
 public:
  OdCodePageRecord(int id, const OdChar* name, int windowsNumber);
  OdCodePageRecord(const OdCodePageRecord&) = delete;
  OdCodePageRecord& operator=(const OdCodePageRecord&) = delete;

  // Reads this page's pair table from the code page file `pStream` (may be
  // null) under the record's lock. eOk when loaded (now or before);
  // eCodepageNotFound when the file holds no table for the page.
  OdResult loadPairs(OdStreamBuf* pStream);

  // True when the page has a 128-entry table of its own.
  bool hasOwnTable() const;

  // True when `byte` lies in one of the lead-byte ranges.
  bool isLeadByte(OdUInt8 byte) const;

  // Unicode value of a double-byte code by binary search; 0 when absent.
  bool pairToUnicode(OdUInt32 code, OdUInt16& unicode) const;

  OdMutex m_lock;
  OdInt32 m_fileOffset;        // pair table position in the file, less 256; 0 = none
  const OdUInt16* m_highHalf;  // Unicode of bytes 0x80-0xFF, 0 = no character
  OdArray<OdLeadByteRange, OdMemoryAllocator<OdLeadByteRange> > m_leadBytes;
  OdArray<OdCodePagePair, OdMemoryAllocator<OdCodePagePair> > m_pairs;  // ascending by code
  OdInt32 m_id;
  OdString m_name;
  OdInt32 m_windowsNumber;
  bool m_loaded;  // no further data needed
};

// A big font registered at run time (names are normalised: no folder, ".shx").
struct OdBigFontEntry
{
  OdString name;
  OdInt32 code;
};

// A built-in big-font row.
struct OdBuiltInBigFont
{
  const OdChar* name;
  OdInt32 code;
};

// The process-wide table (odCodePageTable()).
class OdCodePageTable
{
 public:
  OdCodePageTable();
  ~OdCodePageTable();
  OdCodePageTable(const OdCodePageTable&) = delete;
  OdCodePageTable& operator=(const OdCodePageTable&) = delete;

  // Clears the record pointers and builds the table.
  void initialize();
  // Creates the 46 records and the big-font rows unless record 0 exists.
  void build();
  // Destroys the records and the registered big fonts.
  void clear();

  // Record of `id` (no remap); ids outside 0..45 give record 0.
  OdCodePageRecord* recordById(int id);
  // Record whose Windows number is `number`, searched from id 45 down; record 0
  // when none matches.
  OdCodePageRecord* recordByWindowsCodePage(int number);
  // Record named `name` (case ignored), searched from id 45 down; record 0 when
  // none matches.
  OdCodePageRecord* recordByName(const OdString& name);

  // Reads the 38 file offsets of the code page file into the records.
  void readFileOffsets(OdStreamBuf& stream);

  // Code of a normalised big-font name: registered rows first, then built-in
  // ones; -1 when unknown.
  int bigFontCode(const OdString& name);
  // eNotApplicable when the name is known already, else appends it; eOk.
  OdResult registerBigFont(const OdString& name, int code);

  OdMutex& lock() { return m_lock; }

 private:
  OdCodePageRecord* builtRecord(int id);

  const OdBuiltInBigFont* m_pBuiltInBigFonts;
  OdArray<OdBigFontEntry>* m_pRegisteredBigFonts;
  OdCodePageRecord* m_records[kOdCodePageCount];
  OdMutex m_lock;
};

OdCodePageTable& odCodePageTable();

// Path of the code page file; empty unless odSetCodePageFile gave one.
OdString& odCodePageFilePath();

// When `record` is not loaded and a code page file is set: opens the file and
// loads the record's pairs. Set by odSetCodePageFile; null before, so that the
// file code is linked only into programs that use a code page file.
typedef void (*OdCodePageFileLoader)(OdCodePageRecord& record);
extern OdCodePageFileLoader g_odCodePageFileLoader;

// Loads the pairs of `record` from the code page file when it is not loaded and
// a file is set.
inline void odLoadPairsIfPossible(OdCodePageRecord& record)
{
  if (!record.m_loaded && g_odCodePageFileLoader) g_odCodePageFileLoader(record);
}

// Drops any folder up to the last '\' or '/' and appends ".shx" when the rest
// holds no '.'.
OdString odNormalizeBigFontName(const OdString& fileName);

#endif  // OD_ODCODEPAGETABLE_H
