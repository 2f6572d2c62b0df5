// Narrow strings: shared storage, copy on write, code page tag and conversion from wide text.
#include "OdAnsiString.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "OdAlloc.h"
#include "OdArray.h"
#include "OdCharConverter.h"
#include "OdCharRoutines.h"
#include "OdError.h"
#include "OdString.h"

// Constant-initialised so that strings built by other units' initialisers already
// see the locked count of the shared empty storage.
OdAnsiString::EmptyStorage OdAnsiString::kEmptyData = {{-1, 0, 0, 0}, {0, 0, 0, 0}};

namespace
{
// Code page of narrow forms built from wide text: one past the last id, which
// every conversion handles as "undefined".
const int kDefaultNarrowCodePage = 46;

int atomicRead(const int& count)
{
  return __atomic_load_n(&count, __ATOMIC_ACQUIRE);
}
void atomicIncrement(int& count)
{
  __atomic_fetch_add(&count, 1, __ATOMIC_RELAXED);
}
int atomicDecrement(int& count)
{
  return __atomic_sub_fetch(&count, 1, __ATOMIC_ACQ_REL);
}
void atomicSet(int& count, int value)
{
  __atomic_exchange_n(&count, value, __ATOMIC_ACQ_REL);
}

[[noreturn]] void throwOutOfMemory()
{
  throw OdError(eOutOfMemory);
}

char* charsOf(OdAnsiStringData* pData)
{
  return reinterpret_cast<char*>(pData + 1);
}

// Storage for capacity bytes, always a block of its own (also for 0): count 1,
// length = capacity, code page 0, terminator at the end.
OdAnsiStringData* newData(int capacity)
{
  const OdUInt64 nBytes = sizeof(OdAnsiStringData) + static_cast<OdUInt64>(capacity) + 1;
  OdAnsiStringData* pData = static_cast<OdAnsiStringData*>(odrxAlloc(nBytes));
  if (!pData)
    throwOutOfMemory();
  pData->nRefCount = 1;
  pData->nDataLength = capacity;
  pData->nCapacity = capacity;
  pData->codePage = 0;
  charsOf(pData)[capacity] = 0;
  return pData;
}

// Sum of two lengths; texts longer than an int can count do not fit.
int checkedSum(int a, int b)
{
  if (b > INT_MAX - a)
    throwOutOfMemory();
  return a + b;
}

bool inRange(const char* p, const char* begin, const char* end)
{
  return p >= begin && p <= end;
}
}  // namespace

// ---- Storage ----

void OdAnsiString::allocBuffer(int n)
{
  if (n <= 0)
    initEmpty();
  else
    m_pchData = charsOf(newData(n));
}

void OdAnsiString::freeData(OdAnsiStringData* pData)
{
  odrxFree(pData);
}

void OdAnsiString::release()
{
  if (!isEmptyStorage())
  {
    if (atomicDecrement(getData()->nRefCount) <= 0)
      freeData(getData());
    initEmpty();
  }
}

OdAnsiString::~OdAnsiString()
{
  if (!isEmptyStorage() && atomicDecrement(getData()->nRefCount) <= 0)
    freeData(getData());
}

void OdAnsiString::copyBeforeWrite()
{
  OdAnsiStringData* pOld = getData();
  if (atomicRead(pOld->nRefCount) <= 1)
    return;
  // A block even for length 0, so that the code page survives.
  OdAnsiStringData* pNew = newData(pOld->nDataLength);
  std::memcpy(charsOf(pNew), m_pchData, static_cast<size_t>(pOld->nDataLength) + 1);
  pNew->codePage = pOld->codePage;
  m_pchData = charsOf(pNew);
  if (atomicDecrement(pOld->nRefCount) <= 0)
    freeData(pOld);
}

void OdAnsiString::assignCopy(int n, const char* source)
{
  // The source may lie in this string's own storage: new storage is allocated
  // before the old is released, and the copy may overlap.
  OdAnsiStringData* pOld = getData();
  const bool realloc = atomicRead(pOld->nRefCount) > 1 || n > pOld->nCapacity;
  OdAnsiString keep;
  if (realloc)
  {
    allocBuffer(n);
    keep.m_pchData = charsOf(pOld);
  }
  if (isEmptyStorage())
    return;
  if (n)
    std::memmove(m_pchData, source, static_cast<size_t>(n));
  getData()->nDataLength = n;
  m_pchData[n] = 0;
}

// ---- Construction ----

OdAnsiString::OdAnsiString(const OdAnsiString& source)
{
  if (atomicRead(source.getData()->nRefCount) >= 0)
  {
    m_pchData = source.m_pchData;
    atomicIncrement(getData()->nRefCount);
  }
  else
  {
    initEmpty();
    *this = source.m_pchData;
  }
}

OdAnsiString::OdAnsiString(const char* source)
{
  initEmpty();
  if (source && *source)
  {
    const size_t n = std::strlen(source);
    if (n > static_cast<size_t>(INT_MAX))
      throwOutOfMemory();
    allocBuffer(static_cast<int>(n));
    std::memcpy(m_pchData, source, n);
  }
}

OdAnsiString::OdAnsiString(const char* source, int codePage)
{
  initEmpty();
  if (source && *source)
  {
    const size_t n = std::strlen(source);
    if (n > static_cast<size_t>(INT_MAX))
      throwOutOfMemory();
    allocBuffer(static_cast<int>(n));
    std::memcpy(m_pchData, source, n);
    getData()->codePage = codePage;
  }
}

OdAnsiString::OdAnsiString(const char* source, int length, int codePage)
{
  initEmpty();
  if (source && length > 0)
  {
    allocBuffer(length);
    std::memcpy(m_pchData, source, static_cast<size_t>(length));
    getData()->codePage = codePage;
  }
}

OdAnsiString::OdAnsiString(char ch, int count)
{
  initEmpty();
  if (count > 0)
  {
    allocBuffer(count);
    std::memset(m_pchData, ch, static_cast<size_t>(count));
  }
}

OdAnsiString::OdAnsiString(const OdString& source)
{
  initEmpty();
  *this = source;
}

OdAnsiString::OdAnsiString(const OdString& source, int codePage)
{
  initEmpty();
  convertFrom(source, codePage);
}

void OdAnsiString::convertFrom(const OdString& source, int codePage)
{
  OdStringData* pData = source.getData();
  if (pData->ansiString && reinterpret_cast<const void*>(&pData->ansiString) != this)
  {
    const OdAnsiString& narrow = *reinterpret_cast<const OdAnsiString*>(&pData->ansiString);
    const int narrowPage = narrow.getCodePage();
    if (narrowPage == codePage || narrowPage == 0 || codePage == 0)
    {
      *this = narrow;
      return;
    }
  }
  source.syncUnicode();
  const int wideLength = pData->nDataLength;
  const OdUInt64 reserve = 2 * static_cast<OdUInt64>(wideLength) + 2;
  OdArray<char> bytes(static_cast<OdUInt32>(std::min<OdUInt64>(reserve, INT_MAX)), 8);
  odWideToMultiByte(codePage, pData->unicodeBuffer, wideLength, bytes);
  OdUInt32 n = bytes.length();
  if (n && bytes.getPtr()[n - 1] == 0)
    --n;  // the conversion's terminator
  if (n > static_cast<OdUInt32>(INT_MAX))
    throwOutOfMemory();
  assignCopy(static_cast<int>(n), bytes.getPtr());
  setCodePage(codePage);
}

// ---- Assignment ----

OdAnsiString& OdAnsiString::operator=(const OdAnsiString& source)
{
  if (m_pchData == source.m_pchData)
    return *this;
  const bool targetLocked = atomicRead(getData()->nRefCount) < 0 && !isEmptyStorage();
  if (targetLocked || atomicRead(source.getData()->nRefCount) < 0)
  {
    assignCopy(source.getLength(), source.m_pchData);
  }
  else
  {
    atomicIncrement(source.getData()->nRefCount);
    release();
    m_pchData = source.m_pchData;
  }
  return *this;
}

OdAnsiString& OdAnsiString::operator=(const char* source)
{
  const size_t n = source ? std::strlen(source) : 0;
  if (n > static_cast<size_t>(INT_MAX))
    throwOutOfMemory();
  assignCopy(static_cast<int>(n), source);
  return *this;
}

OdAnsiString& OdAnsiString::operator=(char ch)
{
  assignCopy(1, &ch);
  return *this;
}

OdAnsiString& OdAnsiString::operator=(const OdString& source)
{
  OdStringData* pData = source.getData();
  if (pData->ansiString)
  {
    *this = *reinterpret_cast<const OdAnsiString*>(&pData->ansiString);
    return *this;
  }
  OdAnsiString converted(source, kDefaultNarrowCodePage);
  // The conversion tags its result; this assignment leaves the tag alone.
  assignCopy(converted.getLength(), converted.m_pchData);
  return *this;
}

void OdAnsiString::setCodePage(int codePage)
{
  if (isEmptyStorage())
  {
    OdAnsiStringData* pData = newData(1);
    pData->nDataLength = 0;
    charsOf(pData)[0] = 0;
    m_pchData = charsOf(pData);
  }
  getData()->codePage = codePage;
}

// ---- Reading and searching ----

char OdAnsiString::getAt(int index) const
{
  if (index < 0 || index >= getLength())
    return 0;
  return m_pchData[index];
}

int OdAnsiString::compare(const char* text) const
{
  return std::strcmp(m_pchData, text ? text : "");
}

int OdAnsiString::find(char ch, int start) const
{
  if (start < 0)
    start = 0;
  if (start >= getLength())
    return -1;
  const char* p = std::strchr(m_pchData + start, ch);
  return p ? static_cast<int>(p - m_pchData) : -1;
}

int OdAnsiString::find(const char* text, int start) const
{
  if (start < 0)
    start = 0;
  if (start > getLength())
    return -1;
  const char* p = std::strstr(m_pchData + start, text ? text : "");
  return p ? static_cast<int>(p - m_pchData) : -1;
}

int OdAnsiString::reverseFind(char ch) const
{
  const char* p = std::strrchr(m_pchData, ch);
  return p ? static_cast<int>(p - m_pchData) : -1;
}

int OdAnsiString::findOneOf(const char* charSet) const
{
  const char* p = std::strpbrk(m_pchData, charSet ? charSet : "");
  return p ? static_cast<int>(p - m_pchData) : -1;
}

// ---- Extracting ----

void OdAnsiString::extractCopy(OdAnsiString& dest, int first, int count) const
{
  if (count <= 0)
    return;
  dest.allocBuffer(count);
  std::memcpy(dest.m_pchData, m_pchData + first, static_cast<size_t>(count));
  dest.getData()->codePage = getData()->codePage;
}

OdAnsiString OdAnsiString::mid(int first, int count) const
{
  const int length = getLength();
  if (first < 0)
    first = 0;
  if (count < 0)
    count = 0;
  if (first > length)
    count = 0;
  else if (count > length - first)
    count = length - first;
  if (first == 0 && count == length)
    return *this;
  OdAnsiString dest;
  extractCopy(dest, first, count);
  return dest;
}

OdAnsiString OdAnsiString::mid(int first) const
{
  return first <= 0 ? mid(0, getLength()) : mid(first, getLength() - first);
}

OdAnsiString OdAnsiString::left(int count) const
{
  const int length = getLength();
  if (count < 0)
    count = 0;
  if (count >= length)
    return *this;
  OdAnsiString dest;
  extractCopy(dest, 0, count);
  return dest;
}

OdAnsiString OdAnsiString::right(int count) const
{
  const int length = getLength();
  if (count < 0)
    count = 0;
  if (count >= length)
    return *this;
  OdAnsiString dest;
  extractCopy(dest, length - count, count);
  return dest;
}

OdAnsiString OdAnsiString::spanIncluding(const char* charSet) const
{
  return left(static_cast<int>(std::strspn(m_pchData, charSet ? charSet : "")));
}

OdAnsiString OdAnsiString::spanExcluding(const char* charSet) const
{
  return left(static_cast<int>(std::strcspn(m_pchData, charSet ? charSet : "")));
}

// ---- Changing in place ----

void OdAnsiString::setAt(int index, char ch)
{
  if (index < 0 || index >= getLength())
    throw OdError_InvalidIndex();
  copyBeforeWrite();
  m_pchData[index] = ch;
}

int OdAnsiString::insert(int index, char ch)
{
  return insert(index, OdAnsiString(&ch, 1, 0).c_str());
}

int OdAnsiString::insert(int index, const char* text)
{
  if (!text || !*text)
    return getLength();
  const size_t textLength = std::strlen(text);
  if (textLength > static_cast<size_t>(INT_MAX))
    throwOutOfMemory();
  const int n = static_cast<int>(textLength);
  if (inRange(text, m_pchData, m_pchData + getLength()))
  {
    // The text is part of this string and would move under the copy.
    const OdAnsiString copy(text, n, 0);
    return insert(index, copy.c_str());
  }
  copyBeforeWrite();
  const int length = getLength();
  if (index < 0)
    index = 0;
  if (index > length)
    index = length;
  const int newLength = checkedSum(length, n);
  if (newLength > getData()->nCapacity)
  {
    OdAnsiStringData* pOld = getData();
    OdAnsiStringData* pNew = newData(newLength);
    std::memcpy(charsOf(pNew), m_pchData, static_cast<size_t>(length) + 1);
    pNew->codePage = pOld->codePage;
    m_pchData = charsOf(pNew);
    OdAnsiString old;
    old.m_pchData = charsOf(pOld);
  }
  std::memmove(m_pchData + index + n, m_pchData + index, static_cast<size_t>(length - index) + 1);
  std::memcpy(m_pchData + index, text, static_cast<size_t>(n));
  getData()->nDataLength = newLength;
  return newLength;
}

int OdAnsiString::deleteChars(int index, int count)
{
  const int length = getLength();
  if (index < 0)
    index = 0;
  if (index >= length || count <= 0)
    return length;
  if (count > length - index)
    count = length - index;
  copyBeforeWrite();
  std::memmove(m_pchData + index, m_pchData + index + count,
               static_cast<size_t>(length - index - count) + 1);
  getData()->nDataLength = length - count;
  return length - count;
}

int OdAnsiString::remove(char ch)
{
  copyBeforeWrite();
  const int length = getLength();
  char* dest = m_pchData;
  for (int i = 0; i < length; ++i)
  {
    if (m_pchData[i] != ch)
      *dest++ = m_pchData[i];
  }
  const int removed = static_cast<int>(m_pchData + length - dest);
  if (removed)
  {
    *dest = 0;
    getData()->nDataLength = length - removed;
  }
  return removed;
}

int OdAnsiString::replace(char oldChar, char newChar)
{
  if (oldChar == newChar)
    return 0;
  copyBeforeWrite();
  int count = 0;
  const int length = getLength();
  for (int i = 0; i < length; ++i)
  {
    if (m_pchData[i] == oldChar)
    {
      m_pchData[i] = newChar;
      ++count;
    }
  }
  return count;
}

int OdAnsiString::replace(const char* oldText, const char* newText)
{
  if (!oldText || !*oldText)
    return 0;
  if (!newText)
    newText = "";
  const int oldLength = static_cast<int>(std::strlen(oldText));
  const int newTextLength = static_cast<int>(std::strlen(newText));

  // Count the non-overlapping occurrences over the whole length, also behind
  // 0 bytes inside the text.
  int count = 0;
  {
    const char* start = m_pchData;
    const char* end = m_pchData + getLength();
    while (start < end)
    {
      const char* found;
      while ((found = std::strstr(start, oldText)) != nullptr)
      {
        ++count;
        start = found + oldLength;
      }
      start += std::strlen(start) + 1;
    }
  }
  if (count == 0)
    return 0;

  // Texts taken from this string's own storage would change under the edit.
  const char* const ownEnd = m_pchData + getLength();
  const OdAnsiString oldCopy(inRange(oldText, m_pchData, ownEnd) ? oldText : nullptr);
  const OdAnsiString newCopy(inRange(newText, m_pchData, ownEnd) ? newText : nullptr);
  if (!oldCopy.isEmpty())
    oldText = oldCopy.c_str();
  if (!newCopy.isEmpty())
    newText = newCopy.c_str();

  copyBeforeWrite();
  int length = getLength();
  const OdInt64 finalLength =
      length + static_cast<OdInt64>(count) * (newTextLength - oldLength);
  if (finalLength > INT_MAX)
    throwOutOfMemory();
  if (finalLength > getData()->nCapacity || atomicRead(getData()->nRefCount) > 1)
  {
    OdAnsiStringData* pOld = getData();
    OdAnsiStringData* pNew = newData(static_cast<int>(finalLength));
    std::memcpy(charsOf(pNew), m_pchData, static_cast<size_t>(length) + 1);
    pNew->codePage = pOld->codePage;
    m_pchData = charsOf(pNew);
    OdAnsiString old;
    old.m_pchData = charsOf(pOld);
  }
  char* start = m_pchData;
  char* end = m_pchData + length;
  while (start < end)
  {
    char* found;
    while ((found = std::strstr(start, oldText)) != nullptr)
    {
      const int balance = length - static_cast<int>(found - m_pchData) - oldLength;
      std::memmove(found + newTextLength, found + oldLength, static_cast<size_t>(balance) + 1);
      std::memcpy(found, newText, static_cast<size_t>(newTextLength));
      start = found + newTextLength;
      length += newTextLength - oldLength;
    }
    start += std::strlen(start) + 1;
    end = m_pchData + length;
  }
  getData()->nDataLength = length;
  return count;
}

// Shared bodies of the trims: scan up to the first 0 byte.
#define OD_ANSI_TRIM_LEFT(inSet)                                                     \
  copyBeforeWrite();                                                                 \
  {                                                                                  \
    const char* p = m_pchData;                                                       \
    while (*p && (inSet))                                                            \
      ++p;                                                                           \
    if (p != m_pchData)                                                              \
    {                                                                                \
      const int newLength = getLength() - static_cast<int>(p - m_pchData);           \
      std::memmove(m_pchData, p, static_cast<size_t>(newLength) + 1);                \
      getData()->nDataLength = newLength;                                            \
    }                                                                                \
  }                                                                                  \
  return *this

#define OD_ANSI_TRIM_RIGHT(inSet)                                                    \
  copyBeforeWrite();                                                                 \
  {                                                                                  \
    char* p = m_pchData;                                                             \
    char* last = nullptr;                                                            \
    for (; *p; ++p)                                                                  \
    {                                                                                \
      if (inSet)                                                                     \
      {                                                                              \
        if (!last)                                                                   \
          last = p;                                                                  \
      }                                                                              \
      else                                                                           \
        last = nullptr;                                                              \
    }                                                                                \
    if (last)                                                                        \
    {                                                                                \
      *last = 0;                                                                     \
      getData()->nDataLength = static_cast<int>(last - m_pchData);                   \
    }                                                                                \
  }                                                                                  \
  return *this

OdAnsiString& OdAnsiString::trimLeft()
{
  OD_ANSI_TRIM_LEFT(*p == ' ');
}

OdAnsiString& OdAnsiString::trimRight()
{
  OD_ANSI_TRIM_RIGHT(*p == ' ');
}

OdAnsiString& OdAnsiString::trimLeft(char ch)
{
  OD_ANSI_TRIM_LEFT(*p == ch);
}

OdAnsiString& OdAnsiString::trimRight(char ch)
{
  OD_ANSI_TRIM_RIGHT(*p == ch);
}

OdAnsiString& OdAnsiString::trimLeft(const char* charSet)
{
  if (!charSet || !*charSet)
    return *this;
  OD_ANSI_TRIM_LEFT(std::strchr(charSet, *p) != nullptr);
}

OdAnsiString& OdAnsiString::trimRight(const char* charSet)
{
  if (!charSet || !*charSet)
    return *this;
  OD_ANSI_TRIM_RIGHT(std::strchr(charSet, *p) != nullptr);
}

#undef OD_ANSI_TRIM_LEFT
#undef OD_ANSI_TRIM_RIGHT

OdAnsiString& OdAnsiString::makeUpper()
{
  copyBeforeWrite();
  odStrUpr(m_pchData);
  return *this;
}

OdAnsiString& OdAnsiString::makeLower()
{
  copyBeforeWrite();
  odStrLwr(m_pchData);
  return *this;
}

OdAnsiString& OdAnsiString::makeReverse()
{
  copyBeforeWrite();
  odStrRev(m_pchData);
  return *this;
}

void OdAnsiString::empty()
{
  if (getLength() == 0)
    return;
  if (atomicRead(getData()->nRefCount) < 0)
    assignCopy(0, "");
  else
    release();
}

// ---- Concatenation ----

void OdAnsiString::concatCopy(int len1, const char* src1, int len2, const char* src2)
{
  const int total = checkedSum(len1, len2);
  if (total == 0)
    return;
  allocBuffer(total);
  if (len1)
    std::memcpy(m_pchData, src1, static_cast<size_t>(len1));
  if (len2)
    std::memcpy(m_pchData + len1, src2, static_cast<size_t>(len2));
}

OdAnsiString& OdAnsiString::append(const char* text, int n)
{
  if (n <= 0 || !text)
    return *this;
  OdAnsiStringData* pData = getData();
  const int length = pData->nDataLength;
  const int newLength = checkedSum(length, n);
  if (atomicRead(pData->nRefCount) <= 1 && newLength <= pData->nCapacity)
  {
    std::memmove(m_pchData + length, text, static_cast<size_t>(n));
    pData->nDataLength = newLength;
    m_pchData[newLength] = 0;
  }
  else
  {
    // The text may be this string's own: the old storage goes last, and stays
    // when the new one cannot be had.
    char* pOld = m_pchData;
    concatCopy(length, pOld, n, text);
    OdAnsiString old;
    old.m_pchData = pOld;
  }
  return *this;
}

OdAnsiString& OdAnsiString::operator+=(const char* text)
{
  if (text)
  {
    const size_t n = std::strlen(text);
    if (n > static_cast<size_t>(INT_MAX))
      throwOutOfMemory();
    append(text, static_cast<int>(n));
  }
  return *this;
}

OdAnsiString& OdAnsiString::operator+=(const OdAnsiString& text)
{
  return append(text.m_pchData, text.getLength());
}

OdAnsiString& OdAnsiString::operator+=(char ch)
{
  OdAnsiStringData* pData = getData();
  const int length = pData->nDataLength;
  if (atomicRead(pData->nRefCount) <= 1 && length < pData->nCapacity)
  {
    m_pchData[length] = ch;
    m_pchData[length + 1] = 0;
    pData->nDataLength = length + 1;
    return *this;
  }
  const int codePage = pData->codePage;
  append(&ch, 1);
  getData()->codePage = codePage;
  return *this;
}

OdAnsiString operator+(const OdAnsiString& a, const OdAnsiString& b)
{
  OdAnsiString result;
  result.concatCopy(a.getLength(), a.c_str(), b.getLength(), b.c_str());
  return result;
}

OdAnsiString operator+(const OdAnsiString& a, const char* b)
{
  OdAnsiString result;
  const int bLength = b ? static_cast<int>(std::strlen(b)) : 0;
  result.concatCopy(a.getLength(), a.c_str(), bLength, b);
  return result;
}

OdAnsiString operator+(const char* a, const OdAnsiString& b)
{
  OdAnsiString result;
  const int aLength = a ? static_cast<int>(std::strlen(a)) : 0;
  result.concatCopy(aLength, a, b.getLength(), b.c_str());
  return result;
}

OdAnsiString operator+(const OdAnsiString& a, char b)
{
  OdAnsiString result;
  result.concatCopy(a.getLength(), a.c_str(), 1, &b);
  return result;
}

OdAnsiString operator+(char a, const OdAnsiString& b)
{
  OdAnsiString result;
  result.concatCopy(1, &a, b.getLength(), b.c_str());
  return result;
}

// ---- Buffer access ----

char* OdAnsiString::getBuffer(int n)
{
  if (n < 0)
    n = 0;
  OdAnsiStringData* pOld = getData();
  if (atomicRead(pOld->nRefCount) > 1 || n > pOld->nCapacity)
  {
    const int length = pOld->nDataLength;
    OdAnsiStringData* pNew = newData(std::max(n, length));
    std::memcpy(charsOf(pNew), m_pchData, static_cast<size_t>(length) + 1);
    pNew->nDataLength = length;
    pNew->codePage = pOld->codePage;
    m_pchData = charsOf(pNew);
    OdAnsiString old;
    old.m_pchData = charsOf(pOld);
  }
  return m_pchData;
}

char* OdAnsiString::getBufferSetLength(int n)
{
  if (n < 0)
    n = 0;
  getBuffer(n);
  if (!isEmptyStorage())
  {
    getData()->nDataLength = n;
    getData()->codePage = 0;
    m_pchData[n] = 0;
  }
  return m_pchData;
}

void OdAnsiString::releaseBuffer(int n)
{
  copyBeforeWrite();
  if (isEmptyStorage())
    return;
  const int capacity = getData()->nCapacity;
  // Never past the storage, whatever the caller wrote or claims.
  if (n < 0)
    n = static_cast<int>(strnlen(m_pchData, static_cast<size_t>(capacity)));
  else if (n > capacity)
    n = capacity;
  getData()->nDataLength = n;
  m_pchData[n] = 0;
}

char* OdAnsiString::lockBuffer()
{
  char* p = getBuffer(0);
  if (!isEmptyStorage())
    atomicSet(getData()->nRefCount, -1);
  return p;
}

void OdAnsiString::unlockBuffer()
{
  // Only a locked block: a shared block set to 1 would be freed under its sharers.
  if (!isEmptyStorage() && atomicRead(getData()->nRefCount) == -1)
    atomicSet(getData()->nRefCount, 1);
}

void OdAnsiString::freeExtra()
{
  OdAnsiStringData* pOld = getData();
  if (pOld->nDataLength == pOld->nCapacity)
    return;
  const int length = pOld->nDataLength;
  OdAnsiStringData* pNew = newData(length);
  std::memcpy(charsOf(pNew), m_pchData, static_cast<size_t>(length) + 1);
  pNew->codePage = pOld->codePage;
  m_pchData = charsOf(pNew);
  OdAnsiString old;
  old.m_pchData = charsOf(pOld);
}
