// Wide text of the whole system, reference-counted and shared by copies (copy on write).
#ifndef OD_ODSTRING_H
#define OD_ODSTRING_H

#include <cstdarg>

#include "OdaCommon.h"

class OdAnsiString;

// The block a string points at.
struct OdStringData
{
  // 1 or more: strings sharing the block; -1: locked (a buffer handed out for
  // writing, and the shared empty block); -2: static (a global constant's block,
  // never freed). Changed only atomically.
  int nRefCount;
  int nDataLength;  // wide characters, terminator not counted
  int nCapacity;    // characters the wide buffer holds, terminator not counted
  // nCapacity + 1 units ending in 0; null while the text exists only in narrow form.
  OdChar* unicodeBuffer;
  // The narrow form, held in place as an OdAnsiString (its character pointer);
  // null when there is none.
  char* ansiString;
};

// A string is one pointer to its OdStringData block. Text that arrives narrow is
// kept narrow until wide characters are asked for; a narrow form asked for is kept
// until the wide text changes. Indexes and lengths are signed and counted in wide
// characters; a null C-string argument counts as empty. Every reallocation is to
// the exact size needed. A wide buffer that cannot be had throws
// OdError(eOutOfMemory).
class OdString
{
public:
  // The block of every empty string (count -1, never freed).
  static OdStringData kEmptyData;
  // An empty string for results returned by reference.
  static const OdString kEmptyString;

  // Storage of a global constant: the string followed by its own block, which
  // refers to the constant's text without copying it and is never freed.
  struct StaticRecord;
  // Makes record.string a constant over text; text must live as long as it.
  static void constructStatic(StaticRecord& record, const OdChar* text);

  constexpr OdString() : m_pData(&kEmptyData) {}
  // A locked, static or empty source is copied; any other source is shared.
  OdString(const OdString& source);
  OdString(const OdChar* source);
  OdString(const OdChar* source, int length);
  // ch repeated count times; a count of 0 or less gives the empty string.
  OdString(OdChar ch, int count);
  // Narrow text of a code page, kept narrow until wide characters are needed.
  // Null gives the empty string.
  OdString(const char* source, int codePage = 46);
  OdString(const char* source, int length, int codePage);
  // Shares the narrow string as its narrow form; an empty one gives the empty string.
  OdString(const OdAnsiString& source);
  ~OdString();

  OdString& operator=(const OdString& source);
  OdString& operator=(const OdChar* source);
  OdString& operator=(OdChar ch);
  // Keeps the narrow text (code page 46) until wide characters are needed.
  OdString& operator=(const char* source);
  OdString& operator=(const OdAnsiString& source);

  OdStringData* getData() const { return m_pData; }

  // ---- Reading (each builds the wide form first when only the narrow exists) ----

  const OdChar* c_str() const
  {
    if (!m_pData->unicodeBuffer)
      syncUnicode();
    return m_pData->unicodeBuffer;
  }
  const OdChar* wideChars() const { return c_str(); }
  operator const OdChar*() const { return c_str(); }
  int getLength() const
  {
    if (!m_pData->unicodeBuffer)
      syncUnicode();
    return m_pData->nDataLength;
  }
  // Does not build the wide form.
  bool isEmpty() const;
  // The character at index. An index outside the text is reported through the
  // assertion hooks and answers 0.
  OdChar getAt(int index) const;
  OdChar operator[](int index) const { return getAt(index); }

  // wcscmp of the wide texts.
  int compare(const OdChar* text) const;
  int compare(const OdString& other) const;
  // Case-insensitive comparison of the C library (wcscasecmp).
  int compareNoCase(const OdChar* text) const;
  int iCompare(const OdString& other) const;
  bool operator==(const OdString& other) const { return compare(other) == 0; }
  bool operator!=(const OdString& other) const { return compare(other) != 0; }
  bool operator==(const OdChar* text) const { return compare(text) == 0; }
  bool operator!=(const OdChar* text) const { return compare(text) != 0; }
  bool operator<(const OdString& other) const { return compare(other) < 0; }
  bool operator>(const OdString& other) const { return compare(other) > 0; }

  // The wide form itself, built from the narrow one when only that exists.
  void syncUnicode() const;

  // ---- Narrow side ----

  // The narrow form as it is, whatever its code page; built in code page 46 and
  // kept when there is none.
  const char* toAnsiCStr() const;
  int ansiLength() const;
  int compareAnsi(const char* text) const;

  // ---- Searching (indexes, -1 when nothing is found) ----

  int find(OdChar ch, int start = 0) const;
  int find(const OdChar* text, int start = 0) const;
  int reverseFind(OdChar ch) const;
  // The last occurrence at or before start; a start beyond the text searches the
  // whole text.
  int reverseFind(OdChar ch, int start) const;
  int findOneOf(const OdChar* charSet) const;

  // ---- Extracting (new strings) ----

  OdString mid(int first, int count) const;
  OdString mid(int first) const;
  OdString left(int count) const;
  OdString right(int count) const;
  OdString spanIncluding(const OdChar* charSet) const;
  OdString spanExcluding(const OdChar* charSet) const;

  // ---- Changing in place ----

  // Stores ch at index; throws OdError_InvalidIndex for an index outside the text.
  void setAt(int index, OdChar ch);
  // The index is clamped to 0..length; answers the new length.
  int insert(int index, OdChar ch);
  int insert(int index, const OdChar* text);
  int deleteChars(int index, int count = 1);
  int remove(OdChar ch);
  int replace(OdChar oldChar, OdChar newChar);
  int replace(const OdChar* oldText, const OdChar* newText);
  // Blanks are the characters for which iswspace holds.
  OdString& trimLeft();
  OdString& trimRight();
  OdString& trimLeft(OdChar ch);
  OdString& trimRight(OdChar ch);
  OdString& trimLeft(const OdChar* charSet);
  OdString& trimRight(const OdChar* charSet);
  // The built-in Unicode case table.
  OdString& makeUpper();
  OdString& makeLower();
  OdString& makeReverse();
  // Makes the string empty.
  void empty();

  // ---- Concatenation ----

  // Appends n characters; in place when the block is private and has room.
  OdString& append(const OdChar* text, int n);
  OdString& operator+=(const OdChar* text);
  // The character 0 appends nothing.
  OdString& operator+=(OdChar ch)
  {
    // Room in a private block that holds only wide text: store in place.
    OdStringData* pData = m_pData;
    const int length = pData->nDataLength;
    if (ch && length < pData->nCapacity && pData->unicodeBuffer && !pData->ansiString &&
        __atomic_load_n(&pData->nRefCount, __ATOMIC_ACQUIRE) <= 1)
    {
      pData->unicodeBuffer[length] = ch;
      pData->unicodeBuffer[length + 1] = 0;
      pData->nDataLength = length + 1;
      return *this;
    }
    return ch ? append(&ch, 1) : *this;
  }
  OdString& operator+=(const OdString& text);
  OdString& operator+=(const char* text);
  OdString operator+(OdChar ch) const;

  friend OdString operator+(const OdString& a, const OdString& b);
  friend OdString operator+(const OdString& a, const OdChar* b);
  friend OdString operator+(const OdChar* a, const OdString& b);
  friend OdString operator+(OdChar a, const OdString& b);

  // ---- Buffer access ----

  // A private writable buffer of at least n characters (plus terminator), text kept.
  OdChar* getBuffer(int n);
  // getBuffer(n), then length n and a terminator at n.
  OdChar* getBufferSetLength(int n);
  // Sets the length after direct writes; -1 takes the C-string length.
  void releaseBuffer(int n = -1);
  // getBuffer(0), then copies copy the characters instead of sharing until
  // unlockBuffer.
  OdChar* lockBuffer();
  void unlockBuffer();
  // Reallocates to exactly the length.
  void freeExtra();

  // printf-style formatting (wide texts with "%ls"); the bodies live with the
  // character routines.
  OdString& format(const OdChar* format, ...);
  OdString& formatV(const OdChar* format, va_list args);

  // The text as a locale-independent number (end ignored); the body lives with
  // the number text routines.
  double toDouble() const;

protected:
  bool isStatic() const;
  bool isEmptyBlock() const { return m_pData == &kEmptyData; }

  void initEmpty() { m_pData = &kEmptyData; }
  void allocBuffer(int n, bool forceBlock = false);
  void copyBeforeWrite();
  void assignCopy(int n, const OdChar* source);
  void assignStatic(const OdChar* source);
  int insertChars(int index, const OdChar* text, int n);
  void release();
  void concatCopy(int len1, const OdChar* src1, int len2, const OdChar* src2);
  void extractCopy(OdString& dest, int first, int count) const;
  void detachStatic();
  void dropNarrow();

  OdStringData* m_pData;
};

struct OdString::StaticRecord
{
  OdString string;
  OdStringData data;
};

#endif  // OD_ODSTRING_H
