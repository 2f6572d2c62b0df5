// Narrow text in one code page, reference-counted and shared by copies (copy on write).
#ifndef OD_ODANSISTRING_H
#define OD_ODANSISTRING_H

#include <cstdarg>

#include "OdaCommon.h"

class OdString;

// Header in front of the characters of every narrow string.
struct OdAnsiStringData
{
  int nRefCount;    // sharers; -1 locked (and the empty storage); changed atomically
  int nDataLength;  // bytes of text, terminator not counted
  int nCapacity;    // bytes the storage holds, terminator not counted
  int codePage;     // code page id of the bytes; 0 when none was given
};

// One pointer to the first character; the OdAnsiStringData header lies in front of
// it, so the string passes as a C string for free. Header and characters are one
// block from odrxAlloc of 16 + capacity + 1 bytes. Lengths, indexes and counts are
// in bytes. Storage that cannot be had throws OdError(eOutOfMemory).
class OdAnsiString
{
public:
  // The header and terminator shared by every empty string (count -1, never freed).
  struct EmptyStorage
  {
    OdAnsiStringData header;
    char text[4];
  };
  static EmptyStorage kEmptyData;

  OdAnsiString() { initEmpty(); }
  // A locked source (count below 0) is copied up to its first 0 byte, without its
  // code page; any other source is shared.
  OdAnsiString(const OdAnsiString& source);
  // Null or empty gives the empty string; code page 0.
  OdAnsiString(const char* source);
  // Null or empty gives the empty string (no code page recorded).
  OdAnsiString(const char* source, int codePage);
  // length bytes of source with a code page (0 for none); length 0 gives the empty
  // string.
  OdAnsiString(const char* source, int length, int codePage);
  // ch repeated count times; a count of 0 or less gives the empty string.
  OdAnsiString(char ch, int count);
  // The string's narrow form, whatever its code page, when it has one; else its
  // wide text converted in code page 46 (the code page field stays 0).
  OdAnsiString(const OdString& source);
  // The string's narrow form when that is in codePage or either page is 0;
  // else its wide text converted into codePage.
  OdAnsiString(const OdString& source, int codePage);
  ~OdAnsiString();

  OdAnsiString& operator=(const OdAnsiString& source);
  OdAnsiString& operator=(const char* source);
  OdAnsiString& operator=(char ch);
  OdAnsiString& operator=(const OdString& source);

  // ---- Reading ----

  int getLength() const { return getData()->nDataLength; }
  bool isEmpty() const { return getData()->nDataLength == 0; }
  const char* c_str() const { return m_pchData; }
  operator const char*() const { return m_pchData; }
  // The byte at index; 0 for an index outside the text.
  char getAt(int index) const;
  char operator[](int index) const { return getAt(index); }
  int getCodePage() const { return getData()->codePage; }

  // strcmp of the texts.
  int compare(const char* text) const;
  bool operator==(const char* text) const { return compare(text) == 0; }
  bool operator!=(const char* text) const { return compare(text) != 0; }
  bool operator==(const OdAnsiString& other) const { return compare(other.m_pchData) == 0; }
  bool operator!=(const OdAnsiString& other) const { return compare(other.m_pchData) != 0; }
  bool operator<(const OdAnsiString& other) const { return compare(other.m_pchData) < 0; }

  // ---- Searching (indexes, -1 when nothing is found) ----

  int find(char ch, int start = 0) const;
  int find(const char* text, int start = 0) const;
  int reverseFind(char ch) const;
  int findOneOf(const char* charSet) const;

  // ---- Extracting (new strings) ----

  OdAnsiString mid(int first, int count) const;
  OdAnsiString mid(int first) const;
  OdAnsiString left(int count) const;
  OdAnsiString right(int count) const;
  OdAnsiString spanIncluding(const char* charSet) const;
  OdAnsiString spanExcluding(const char* charSet) const;

  // ---- Changing in place ----

  // Stores ch at index; throws OdError_InvalidIndex for an index outside the text.
  void setAt(int index, char ch);
  // Writes the code page into the storage, which every sharer sees; the empty
  // string first gets storage of its own.
  void setCodePage(int codePage);
  int insert(int index, char ch);
  int insert(int index, const char* text);
  int deleteChars(int index, int count = 1);
  int remove(char ch);
  int replace(char oldChar, char newChar);
  int replace(const char* oldText, const char* newText);
  // Only ' ' counts as a blank.
  OdAnsiString& trimLeft();
  OdAnsiString& trimRight();
  OdAnsiString& trimLeft(char ch);
  OdAnsiString& trimRight(char ch);
  OdAnsiString& trimLeft(const char* charSet);
  OdAnsiString& trimRight(const char* charSet);
  // ASCII letters only.
  OdAnsiString& makeUpper();
  OdAnsiString& makeLower();
  OdAnsiString& makeReverse();
  // Makes the string empty.
  void empty();

  // ---- Concatenation (new storage gets code page 0) ----

  OdAnsiString& operator+=(const char* text);
  OdAnsiString& operator+=(const OdAnsiString& text);
  OdAnsiString& operator+=(char ch);
  // Appends n bytes; in place when the storage is private and has room.
  OdAnsiString& append(const char* text, int n);

  friend OdAnsiString operator+(const OdAnsiString& a, const OdAnsiString& b);
  friend OdAnsiString operator+(const OdAnsiString& a, const char* b);
  friend OdAnsiString operator+(const char* a, const OdAnsiString& b);
  friend OdAnsiString operator+(const OdAnsiString& a, char b);
  friend OdAnsiString operator+(char a, const OdAnsiString& b);

  // ---- Buffer access ----

  // A private writable buffer of at least n bytes (plus terminator), text kept.
  char* getBuffer(int n);
  // getBuffer(n), then length n, code page 0 and a terminator at n.
  char* getBufferSetLength(int n);
  // Sets the length after direct writes; -1 takes the C-string length.
  void releaseBuffer(int n = -1);
  // getBuffer(0), then copies copy the bytes instead of sharing until unlockBuffer.
  char* lockBuffer();
  void unlockBuffer();
  // Reallocates to exactly the length.
  void freeExtra();

  // printf-style formatting; the bodies live with the character routines.
  OdAnsiString& format(const char* format, ...);
  OdAnsiString& formatV(const char* format, va_list args);

  // The text as a locale-independent number (end ignored); the body lives with
  // the number text routines.
  double toDouble() const;

protected:
  OdAnsiStringData* getData() const
  {
    return reinterpret_cast<OdAnsiStringData*>(m_pchData) - 1;
  }
  void initEmpty() { m_pchData = kEmptyData.text; }
  bool isEmptyStorage() const { return m_pchData == kEmptyData.text; }

  void allocBuffer(int n);
  void copyBeforeWrite();
  void assignCopy(int n, const char* source);
  void release();
  static void freeData(OdAnsiStringData* pData);
  void extractCopy(OdAnsiString& dest, int first, int count) const;
  void concatCopy(int len1, const char* src1, int len2, const char* src2);
  void convertFrom(const OdString& source, int codePage);

  char* m_pchData;

  friend class OdString;
};

#endif  // OD_ODANSISTRING_H
