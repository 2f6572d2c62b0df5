// Wide strings: shared blocks, copy on write, lazy wide and narrow forms, static constants.
#include "OdString.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <new>

#include "OdAlloc.h"
#include "OdAnsiString.h"
#include "OdArray.h"
#include "OdAssert.h"
#include "OdCharConverter.h"
#include "OdCharRoutines.h"
#include "OdError.h"

namespace
{
// The text of the empty block and of static blocks without text: the terminator only.
OdChar g_emptyWideText[1] = {0};

// Code page of narrow text that comes without one.
const int kDefaultNarrowCodePage = 46;
}  // namespace

// Constant-initialised so that strings built by other units' initialisers already
// see the locked count of the shared empty block.
OdStringData OdString::kEmptyData = {-1, 0, 0, g_emptyWideText, nullptr};
const OdString OdString::kEmptyString;

namespace
{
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

int checkedSum(int a, int b)
{
  if (b > INT_MAX - a)
    throwOutOfMemory();
  return a + b;
}

int textLength(const OdChar* text)
{
  if (!text)
    return 0;
  const size_t n = std::wcslen(text);
  if (n > static_cast<size_t>(INT_MAX))
    throwOutOfMemory();
  return static_cast<int>(n);
}

// The narrow form lives in the block's ansiString field as an OdAnsiString.
OdAnsiString& narrowOf(OdStringData* pData)
{
  return *reinterpret_cast<OdAnsiString*>(&pData->ansiString);
}

void dropNarrowOf(OdStringData* pData)
{
  if (pData->ansiString)
  {
    narrowOf(pData).~OdAnsiString();
    pData->ansiString = nullptr;
  }
}

// A new block: count 1, length and capacity n, no narrow form; for n above 0 a
// wide buffer of n + 1 units ending in 0, for n = 0 none.
OdStringData* newData(int n)
{
  OdStringData* pData = new OdStringData;
  pData->nRefCount = 1;
  pData->nDataLength = n;
  pData->nCapacity = n;
  pData->unicodeBuffer = nullptr;
  pData->ansiString = nullptr;
  if (n > 0)
  {
    pData->unicodeBuffer =
        static_cast<OdChar*>(odrxAlloc((static_cast<OdUInt64>(n) + 1) * sizeof(OdChar)));
    if (!pData->unicodeBuffer)
    {
      delete pData;
      throwOutOfMemory();
    }
    pData->unicodeBuffer[n] = 0;
  }
  return pData;
}

bool isStaticBlock(const OdStringData* pData)
{
  return atomicRead(pData->nRefCount) == -2;
}

// Drops one reference to a block; frees it at 0 or below. The empty block and
// static blocks are never counted.
void releaseData(OdStringData* pData)
{
  if (pData == &OdString::kEmptyData || isStaticBlock(pData))
    return;
  // A count of 1 is the caller's own reference: no other string holds the block,
  // so none can share or drop it meanwhile, and the decrement (a locked
  // instruction) can be skipped.
  if (atomicRead(pData->nRefCount) == 1 || atomicDecrement(pData->nRefCount) <= 0)
  {
    dropNarrowOf(pData);
    odrxFree(pData->unicodeBuffer);
    delete pData;
  }
}

bool inText(const OdChar* p, const OdStringData* pData)
{
  return pData->unicodeBuffer && p >= pData->unicodeBuffer &&
         p <= pData->unicodeBuffer + pData->nDataLength;
}
}  // namespace

// ---- Blocks ----

bool OdString::isStatic() const
{
  return isStaticBlock(m_pData);
}

void OdString::allocBuffer(int n, bool forceBlock)
{
  if (n <= 0 && !forceBlock)
    m_pData = &kEmptyData;
  else
    m_pData = newData(n < 0 ? 0 : n);
}

void OdString::release()
{
  if (isEmptyBlock() || isStatic())
    return;
  releaseData(m_pData);
  m_pData = &kEmptyData;
}

OdString::~OdString()
{
  if (m_pData)
    releaseData(m_pData);
}

void OdString::dropNarrow()
{
  dropNarrowOf(m_pData);
}

void OdString::detachStatic()
{
  OdStringData* pStatic = m_pData;
  m_pData = &kEmptyData;  // a static block is not counted, so nothing to release
  const int length = pStatic->nDataLength;
  if (length)
  {
    allocBuffer(length);
    std::memcpy(m_pData->unicodeBuffer, pStatic->unicodeBuffer,
                (static_cast<size_t>(length) + 1) * sizeof(OdChar));
  }
}

void OdString::syncUnicode() const
{
  OdStringData* pData = m_pData;
  if (pData->unicodeBuffer || !pData->ansiString)
    return;
  const OdAnsiString& narrow = narrowOf(pData);
  OdArray<OdChar> wide;
  odMultiByteToWide(narrow.getCodePage(), narrow.c_str(), narrow.getLength(), wide);
  OdUInt32 n = wide.length();
  if (n && wide.getPtr()[n - 1] == 0)
    --n;  // the conversion's terminator
  if (n > static_cast<OdUInt32>(INT_MAX))
    throwOutOfMemory();
  OdChar* buffer =
      static_cast<OdChar*>(odrxAlloc((static_cast<OdUInt64>(n) + 1) * sizeof(OdChar)));
  if (!buffer)
    throwOutOfMemory();
  if (n)
    std::memcpy(buffer, wide.getPtr(), n * sizeof(OdChar));
  buffer[n] = 0;
  pData->nDataLength = static_cast<int>(n);
  pData->nCapacity = static_cast<int>(n);
  pData->unicodeBuffer = buffer;
}

void OdString::copyBeforeWrite()
{
  if (isStatic())
  {
    detachStatic();
    return;
  }
  syncUnicode();
  OdStringData* pOld = m_pData;
  const int count = atomicRead(pOld->nRefCount);
  if (count > 1)
  {
    const int length = pOld->nDataLength;
    allocBuffer(length);
    if (length)
      std::memcpy(m_pData->unicodeBuffer, pOld->unicodeBuffer,
                  (static_cast<size_t>(length) + 1) * sizeof(OdChar));
    releaseData(pOld);
  }
  else if (count == 1)
  {
    // The text is about to change; its narrow form would go stale.
    dropNarrow();
  }
}

void OdString::assignStatic(const OdChar* source)
{
  dropNarrow();
  if (!source)
  {
    if (m_pData->unicodeBuffer != g_emptyWideText)
    {
      m_pData->unicodeBuffer = g_emptyWideText;
      m_pData->nDataLength = 0;
    }
    return;
  }
  m_pData->unicodeBuffer = const_cast<OdChar*>(source);
  m_pData->nDataLength = textLength(source);
}

void OdString::assignCopy(int n, const OdChar* source)
{
  if (isStatic())
    m_pData = &kEmptyData;
  if (n <= 0)
  {
    const bool locked = atomicRead(m_pData->nRefCount) == -1 && !isEmptyBlock();
    if (locked && m_pData->unicodeBuffer)
    {
      // Whoever locked the buffer still writes through it: keep it, emptied.
      m_pData->nDataLength = 0;
      m_pData->unicodeBuffer[0] = 0;
      dropNarrow();
    }
    else
    {
      release();
    }
    return;
  }
  // The source may be this string's own text: new blocks are allocated before
  // the old one is released, and the copy may overlap.
  OdStringData* pOld = m_pData;
  const bool realloc =
      atomicRead(pOld->nRefCount) > 1 || n > pOld->nCapacity || !pOld->unicodeBuffer;
  if (realloc)
    allocBuffer(n);
  std::memmove(m_pData->unicodeBuffer, source, static_cast<size_t>(n) * sizeof(OdChar));
  m_pData->nDataLength = n;
  m_pData->unicodeBuffer[n] = 0;
  dropNarrow();
  if (realloc)
    releaseData(pOld);
}

void OdString::constructStatic(StaticRecord& record, const OdChar* text)
{
  record.data.nRefCount = -2;
  record.data.nDataLength = 0;
  record.data.nCapacity = 0;
  record.data.unicodeBuffer = g_emptyWideText;
  record.data.ansiString = nullptr;
  record.string.m_pData = &record.data;
  record.string = text;
}

// ---- Construction ----

OdString::OdString(const OdString& source)
{
  OdStringData* pSource = source.m_pData;
  if (atomicRead(pSource->nRefCount) >= 0)
  {
    atomicIncrement(pSource->nRefCount);
    m_pData = pSource;
    return;
  }
  initEmpty();
  source.syncUnicode();
  const int n = textLength(pSource->unicodeBuffer);
  if (n)
  {
    allocBuffer(n);
    std::memcpy(m_pData->unicodeBuffer, pSource->unicodeBuffer, n * sizeof(OdChar));
  }
}

OdString::OdString(const OdChar* source)
{
  initEmpty();
  const int n = textLength(source);
  if (n)
  {
    allocBuffer(n);
    std::memcpy(m_pData->unicodeBuffer, source, n * sizeof(OdChar));
  }
}

OdString::OdString(const OdChar* source, int length)
{
  initEmpty();
  if (source && length > 0)
  {
    allocBuffer(length);
    std::memcpy(m_pData->unicodeBuffer, source, length * sizeof(OdChar));
  }
}

OdString::OdString(OdChar ch, int count)
{
  initEmpty();
  if (count > 0)
  {
    allocBuffer(count);
    std::fill(m_pData->unicodeBuffer, m_pData->unicodeBuffer + count, ch);
  }
}

OdString::OdString(const char* source, int codePage)
{
  initEmpty();
  if (source)
  {
    const OdAnsiString narrow(source, codePage);
    allocBuffer(0, true);
    new (&m_pData->ansiString) OdAnsiString(narrow);
  }
}

OdString::OdString(const char* source, int length, int codePage)
{
  initEmpty();
  if (source)
  {
    const OdAnsiString narrow(source, length, codePage);
    allocBuffer(0, true);
    new (&m_pData->ansiString) OdAnsiString(narrow);
  }
}

OdString::OdString(const OdAnsiString& source)
{
  initEmpty();
  if (!source.isEmpty())
  {
    allocBuffer(0, true);
    new (&m_pData->ansiString) OdAnsiString(source);
  }
}

// ---- Assignment ----

OdString& OdString::operator=(const OdString& source)
{
  if (m_pData == source.m_pData)
    return *this;
  if (source.isStatic())
  {
    source.syncUnicode();
    return *this = source.m_pData->unicodeBuffer;
  }
  if (isStatic())
    m_pData = &kEmptyData;
  const bool targetLocked = atomicRead(m_pData->nRefCount) < 0 && !isEmptyBlock();
  if (targetLocked || atomicRead(source.m_pData->nRefCount) < 0)
  {
    source.syncUnicode();
    assignCopy(source.m_pData->nDataLength, source.m_pData->unicodeBuffer);
  }
  else
  {
    atomicIncrement(source.m_pData->nRefCount);
    release();
    m_pData = source.m_pData;
  }
  return *this;
}

OdString& OdString::operator=(const OdChar* source)
{
  if (isStatic())
    assignStatic(source);
  else
    assignCopy(textLength(source), source);
  return *this;
}

OdString& OdString::operator=(OdChar ch)
{
  assignCopy(1, &ch);
  return *this;
}

OdString& OdString::operator=(const char* source)
{
  return *this = OdString(source, kDefaultNarrowCodePage);
}

OdString& OdString::operator=(const OdAnsiString& source)
{
  return *this = OdString(source);
}

// ---- Reading ----

bool OdString::isEmpty() const
{
  return m_pData->nDataLength == 0 &&
         (!m_pData->ansiString || narrowOf(m_pData).isEmpty());
}

OdChar OdString::getAt(int index) const
{
  syncUnicode();
  if (index < 0)
  {
    odReportAssert("charIndex >= 0", "Kernel/Include/OdString", 162);
    return 0;
  }
  if (index >= m_pData->nDataLength)
  {
    odReportAssert("charIndex < getData()->nDataLength", "Kernel/Include/OdString", 163);
    return 0;
  }
  return m_pData->unicodeBuffer[index];
}

int OdString::compare(const OdChar* text) const
{
  return std::wcscmp(c_str(), text ? text : L"");
}

int OdString::compare(const OdString& other) const
{
  return std::wcscmp(c_str(), other.c_str());
}

int OdString::compareNoCase(const OdChar* text) const
{
  return wcscasecmp(c_str(), text ? text : L"");
}

int OdString::iCompare(const OdString& other) const
{
  return wcscasecmp(c_str(), other.c_str());
}

// ---- Narrow side ----

const char* OdString::toAnsiCStr() const
{
  if (isEmptyBlock())
    return "";
  OdStringData* pData = m_pData;
  if (pData->ansiString)
    return narrowOf(pData).c_str();
  if (pData->nDataLength == 0)
    return "";
  OdAnsiString narrow(*this, kDefaultNarrowCodePage);
  // Hand the converted storage over to the block.
  pData->ansiString = narrow.m_pchData;
  narrow.initEmpty();
  return pData->ansiString;
}

int OdString::ansiLength() const
{
  toAnsiCStr();
  return m_pData->ansiString ? narrowOf(m_pData).getLength() : 0;
}

int OdString::compareAnsi(const char* text) const
{
  return std::strcmp(toAnsiCStr(), text ? text : "");
}

// ---- Searching ----

int OdString::find(OdChar ch, int start) const
{
  const int length = getLength();
  if (start < 0)
    start = 0;
  if (start >= length)
    return -1;
  const OdChar* buffer = m_pData->unicodeBuffer;
  const OdChar* p = std::wcschr(buffer + start, ch);
  return p ? static_cast<int>(p - buffer) : -1;
}

int OdString::find(const OdChar* text, int start) const
{
  const int length = getLength();
  if (start < 0)
    start = 0;
  if (start > length)
    return -1;
  const OdChar* buffer = m_pData->unicodeBuffer;
  const OdChar* p = std::wcsstr(buffer + start, text ? text : L"");
  return p ? static_cast<int>(p - buffer) : -1;
}

int OdString::reverseFind(OdChar ch) const
{
  const OdChar* buffer = c_str();
  const OdChar* p = std::wcsrchr(buffer, ch);
  return p ? static_cast<int>(p - buffer) : -1;
}

int OdString::reverseFind(OdChar ch, int start) const
{
  const int length = getLength();
  if (start < 0)
    return -1;
  if (start >= length)
    start = length - 1;
  const OdChar* buffer = m_pData->unicodeBuffer;
  for (int i = start; i >= 0; --i)
  {
    if (buffer[i] == ch)
      return i;
  }
  return -1;
}

int OdString::findOneOf(const OdChar* charSet) const
{
  const OdChar* buffer = c_str();
  const OdChar* p = std::wcspbrk(buffer, charSet ? charSet : L"");
  return p ? static_cast<int>(p - buffer) : -1;
}

// ---- Extracting ----

void OdString::extractCopy(OdString& dest, int first, int count) const
{
  if (count <= 0)
    return;
  dest.allocBuffer(count);
  std::memcpy(dest.m_pData->unicodeBuffer, m_pData->unicodeBuffer + first,
              static_cast<size_t>(count) * sizeof(OdChar));
}

OdString OdString::mid(int first, int count) const
{
  const int length = getLength();
  if (first < 0)
    first = 0;
  if (count < 0)
    count = 0;
  if (first > length)
    return kEmptyString;
  if (count > length - first)
    count = length - first;
  if (first == 0 && count == length)
    return *this;
  OdString dest;
  extractCopy(dest, first, count);
  return dest;
}

OdString OdString::mid(int first) const
{
  const int length = getLength();
  return first <= 0 ? mid(0, length) : mid(first, length - first);
}

OdString OdString::left(int count) const
{
  const int length = getLength();
  if (count < 0)
    count = 0;
  if (count >= length)
    return *this;
  OdString dest;
  extractCopy(dest, 0, count);
  return dest;
}

OdString OdString::right(int count) const
{
  const int length = getLength();
  if (count < 0)
    count = 0;
  if (count >= length)
    return *this;
  OdString dest;
  extractCopy(dest, length - count, count);
  return dest;
}

OdString OdString::spanIncluding(const OdChar* charSet) const
{
  return left(static_cast<int>(std::wcsspn(c_str(), charSet ? charSet : L"")));
}

OdString OdString::spanExcluding(const OdChar* charSet) const
{
  return left(static_cast<int>(std::wcscspn(c_str(), charSet ? charSet : L"")));
}

// ---- Changing in place ----

void OdString::setAt(int index, OdChar ch)
{
  if (index < 0 || index >= getLength())
    throw OdError_InvalidIndex();
  copyBeforeWrite();
  m_pData->unicodeBuffer[index] = ch;
}

int OdString::insert(int index, OdChar ch)
{
  return insertChars(index, &ch, 1);
}

int OdString::insert(int index, const OdChar* text)
{
  const int n = textLength(text);
  if (n == 0)
    return getLength();
  return insertChars(index, text, n);
}

int OdString::insertChars(int index, const OdChar* text, int n)
{
  syncUnicode();
  if (inText(text, m_pData))
  {
    // The text is part of this string and would move under the copy.
    const OdString copy(text, n);
    return insertChars(index, copy.m_pData->unicodeBuffer, n);
  }
  copyBeforeWrite();
  const int length = m_pData->nDataLength;
  index = std::min(std::max(index, 0), length);
  const int newLength = checkedSum(length, n);
  if (newLength > m_pData->nCapacity || !m_pData->unicodeBuffer)
  {
    OdStringData* pOld = m_pData;
    m_pData = newData(newLength);
    std::memcpy(m_pData->unicodeBuffer, pOld->unicodeBuffer,
                (static_cast<size_t>(length) + 1) * sizeof(OdChar));
    releaseData(pOld);
  }
  OdChar* buffer = m_pData->unicodeBuffer;
  std::memmove(buffer + index + n, buffer + index,
               (static_cast<size_t>(length - index) + 1) * sizeof(OdChar));
  std::memcpy(buffer + index, text, static_cast<size_t>(n) * sizeof(OdChar));
  m_pData->nDataLength = newLength;
  return newLength;
}

int OdString::deleteChars(int index, int count)
{
  const int length = getLength();
  if (index < 0)
    index = 0;
  if (index >= length || count <= 0)
    return length;
  if (count > length - index)
    count = length - index;
  copyBeforeWrite();
  OdChar* buffer = m_pData->unicodeBuffer;
  std::memmove(buffer + index, buffer + index + count,
               (static_cast<size_t>(length - index - count) + 1) * sizeof(OdChar));
  m_pData->nDataLength = length - count;
  return length - count;
}

int OdString::remove(OdChar ch)
{
  copyBeforeWrite();
  const int length = m_pData->nDataLength;
  OdChar* buffer = m_pData->unicodeBuffer;
  OdChar* dest = buffer;
  for (int i = 0; i < length; ++i)
  {
    if (buffer[i] != ch)
      *dest++ = buffer[i];
  }
  const int removed = static_cast<int>(buffer + length - dest);
  if (removed)
  {
    *dest = 0;
    m_pData->nDataLength = length - removed;
  }
  return removed;
}

int OdString::replace(OdChar oldChar, OdChar newChar)
{
  if (oldChar == newChar || isEmpty())
    return 0;
  copyBeforeWrite();
  int count = 0;
  const int length = m_pData->nDataLength;
  OdChar* buffer = m_pData->unicodeBuffer;
  for (int i = 0; i < length; ++i)
  {
    if (buffer[i] == oldChar)
    {
      buffer[i] = newChar;
      ++count;
    }
  }
  return count;
}

int OdString::replace(const OdChar* oldText, const OdChar* newText)
{
  if (!oldText || !*oldText)
    return 0;
  if (!newText)
    newText = L"";
  syncUnicode();
  const int oldLength = textLength(oldText);
  const int newTextLength = textLength(newText);

  // Count the non-overlapping occurrences over the whole length, also behind
  // 0 units inside the text.
  int count = 0;
  {
    const OdChar* start = m_pData->unicodeBuffer;
    const OdChar* end = start + m_pData->nDataLength;
    while (start < end)
    {
      const OdChar* found;
      while ((found = std::wcsstr(start, oldText)) != nullptr)
      {
        ++count;
        start = found + oldLength;
      }
      start += std::wcslen(start) + 1;
    }
  }
  if (count == 0)
    return 0;

  // Texts taken from this string's own buffer would change under the edit.
  const OdString oldCopy(inText(oldText, m_pData) ? oldText : nullptr);
  const OdString newCopy(inText(newText, m_pData) ? newText : nullptr);
  if (!oldCopy.isEmpty())
    oldText = oldCopy.c_str();
  if (!newCopy.isEmpty())
    newText = newCopy.c_str();

  copyBeforeWrite();
  int length = m_pData->nDataLength;
  const OdInt64 finalLength =
      length + static_cast<OdInt64>(count) * (newTextLength - oldLength);
  if (finalLength > INT_MAX)
    throwOutOfMemory();
  if (finalLength > m_pData->nCapacity || atomicRead(m_pData->nRefCount) > 1)
  {
    OdStringData* pOld = m_pData;
    m_pData = newData(static_cast<int>(finalLength));
    std::memcpy(m_pData->unicodeBuffer, pOld->unicodeBuffer,
                (static_cast<size_t>(length) + 1) * sizeof(OdChar));
    releaseData(pOld);
  }
  OdChar* buffer = m_pData->unicodeBuffer;
  OdChar* start = buffer;
  OdChar* end = buffer + length;
  while (start < end)
  {
    OdChar* found;
    while ((found = std::wcsstr(start, oldText)) != nullptr)
    {
      const int balance = length - static_cast<int>(found - buffer) - oldLength;
      std::memmove(found + newTextLength, found + oldLength,
                   (static_cast<size_t>(balance) + 1) * sizeof(OdChar));
      std::memcpy(found, newText, static_cast<size_t>(newTextLength) * sizeof(OdChar));
      start = found + newTextLength;
      length += newTextLength - oldLength;
    }
    start += std::wcslen(start) + 1;
    end = buffer + length;
  }
  m_pData->nDataLength = length;
  return count;
}

namespace
{
// Trims scan up to the first 0 unit. Answer the new length, or -1 for no change.
template <class InSet>
int trimLeading(OdChar* buffer, int length, InSet inSet)
{
  const OdChar* p = buffer;
  while (*p && inSet(*p))
    ++p;
  if (p == buffer)
    return -1;
  const int newLength = length - static_cast<int>(p - buffer);
  std::memmove(buffer, p, (static_cast<size_t>(newLength) + 1) * sizeof(OdChar));
  return newLength;
}

template <class InSet>
int trimTrailing(OdChar* buffer, InSet inSet)
{
  OdChar* last = nullptr;
  for (OdChar* p = buffer; *p; ++p)
  {
    if (inSet(*p))
    {
      if (!last)
        last = p;
    }
    else
    {
      last = nullptr;
    }
  }
  if (!last)
    return -1;
  *last = 0;
  return static_cast<int>(last - buffer);
}
}  // namespace

#define OD_TRIM(call)                                                 \
  copyBeforeWrite();                                                  \
  OdChar* buffer = m_pData->unicodeBuffer;                            \
  if (buffer && *buffer)                                              \
  {                                                                   \
    const int newLength = call;                                       \
    if (newLength >= 0)                                               \
      m_pData->nDataLength = newLength;                               \
  }                                                                   \
  return *this

OdString& OdString::trimLeft()
{
  OD_TRIM(trimLeading(buffer, m_pData->nDataLength, [](OdChar c) { return iswspace(c) != 0; }));
}

OdString& OdString::trimRight()
{
  OD_TRIM(trimTrailing(buffer, [](OdChar c) { return iswspace(c) != 0; }));
}

OdString& OdString::trimLeft(OdChar ch)
{
  OD_TRIM(trimLeading(buffer, m_pData->nDataLength, [ch](OdChar c) { return c == ch; }));
}

OdString& OdString::trimRight(OdChar ch)
{
  OD_TRIM(trimTrailing(buffer, [ch](OdChar c) { return c == ch; }));
}

OdString& OdString::trimLeft(const OdChar* charSet)
{
  if (!charSet || !*charSet)
    return *this;
  OD_TRIM(trimLeading(buffer, m_pData->nDataLength,
                      [charSet](OdChar c) { return std::wcschr(charSet, c) != nullptr; }));
}

OdString& OdString::trimRight(const OdChar* charSet)
{
  if (!charSet || !*charSet)
    return *this;
  OD_TRIM(trimTrailing(buffer, [charSet](OdChar c) { return std::wcschr(charSet, c) != nullptr; }));
}

#undef OD_TRIM

OdString& OdString::makeUpper()
{
  copyBeforeWrite();
  odWcsUpr(m_pData->unicodeBuffer);
  return *this;
}

OdString& OdString::makeLower()
{
  copyBeforeWrite();
  odWcsLwr(m_pData->unicodeBuffer);
  return *this;
}

OdString& OdString::makeReverse()
{
  copyBeforeWrite();
  std::reverse(m_pData->unicodeBuffer, m_pData->unicodeBuffer + m_pData->nDataLength);
  return *this;
}

void OdString::empty()
{
  if (m_pData->nDataLength == 0 && !m_pData->ansiString)
    return;
  if (atomicRead(m_pData->nRefCount) < 0)
    *this = L"";
  else
    release();
}

// ---- Concatenation ----

void OdString::concatCopy(int len1, const OdChar* src1, int len2, const OdChar* src2)
{
  const int total = checkedSum(len1, len2);
  if (total == 0)
    return;
  allocBuffer(total);
  OdChar* buffer = m_pData->unicodeBuffer;
  if (len1)
    std::memcpy(buffer, src1, static_cast<size_t>(len1) * sizeof(OdChar));
  if (len2)
    std::memcpy(buffer + len1, src2, static_cast<size_t>(len2) * sizeof(OdChar));
}

OdString& OdString::append(const OdChar* text, int n)
{
  if (n <= 0 || !text)
    return *this;
  syncUnicode();
  OdStringData* pData = m_pData;
  const int length = pData->nDataLength;
  const int newLength = checkedSum(length, n);
  const int count = atomicRead(pData->nRefCount);
  OdChar* buffer = pData->unicodeBuffer;
  if (count <= 1 && newLength <= pData->nCapacity && buffer)
  {
    std::memmove(buffer + length, text, static_cast<size_t>(n) * sizeof(OdChar));
    buffer[newLength] = 0;
    pData->nDataLength = newLength;
    dropNarrow();
  }
  else if (count == 1 && buffer && (text < buffer || text > buffer + pData->nCapacity))
  {
    // A private block that is too small, appended from elsewhere: its buffer is
    // resized to exactly the new length where it lies, which the heap can often do
    // without moving the text. On failure the string is left as it was.
    buffer = static_cast<OdChar*>(
        odrxRealloc(buffer, (static_cast<OdUInt64>(newLength) + 1) * sizeof(OdChar),
                    (static_cast<OdUInt64>(pData->nCapacity) + 1) * sizeof(OdChar)));
    if (!buffer)
      throwOutOfMemory();
    pData->unicodeBuffer = buffer;
    pData->nCapacity = newLength;
    std::memcpy(buffer + length, text, static_cast<size_t>(n) * sizeof(OdChar));
    buffer[newLength] = 0;
    pData->nDataLength = newLength;
    dropNarrow();
  }
  else
  {
    // The text may be this string's own: the old block goes last.
    concatCopy(length, pData->unicodeBuffer, n, text);
    releaseData(pData);
  }
  return *this;
}

OdString& OdString::operator+=(const OdChar* text)
{
  return append(text, textLength(text));
}

OdString& OdString::operator+=(const OdString& text)
{
  text.syncUnicode();
  return append(text.m_pData->unicodeBuffer, text.m_pData->nDataLength);
}

OdString& OdString::operator+=(const char* text)
{
  return *this += OdString(text, kDefaultNarrowCodePage);
}

OdString OdString::operator+(OdChar ch) const
{
  syncUnicode();
  OdString result;
  result.concatCopy(m_pData->nDataLength, m_pData->unicodeBuffer, 1, &ch);
  return result;
}

OdString operator+(const OdString& a, const OdString& b)
{
  a.syncUnicode();
  b.syncUnicode();
  OdString result;
  result.concatCopy(a.m_pData->nDataLength, a.m_pData->unicodeBuffer, b.m_pData->nDataLength,
                    b.m_pData->unicodeBuffer);
  return result;
}

OdString operator+(const OdString& a, const OdChar* b)
{
  a.syncUnicode();
  OdString result;
  result.concatCopy(a.m_pData->nDataLength, a.m_pData->unicodeBuffer, textLength(b), b);
  return result;
}

OdString operator+(const OdChar* a, const OdString& b)
{
  b.syncUnicode();
  OdString result;
  result.concatCopy(textLength(a), a, b.m_pData->nDataLength, b.m_pData->unicodeBuffer);
  return result;
}

OdString operator+(OdChar a, const OdString& b)
{
  b.syncUnicode();
  OdString result;
  result.concatCopy(1, &a, b.m_pData->nDataLength, b.m_pData->unicodeBuffer);
  return result;
}

// ---- Buffer access ----

OdChar* OdString::getBuffer(int n)
{
  if (n < 0)
    n = 0;
  if (isStatic())
    detachStatic();
  syncUnicode();
  OdStringData* pOld = m_pData;
  if (atomicRead(pOld->nRefCount) > 1 || n > pOld->nCapacity || !pOld->unicodeBuffer)
  {
    const int length = pOld->nDataLength;
    allocBuffer(std::max(n, length));
    if (length)
      std::memcpy(m_pData->unicodeBuffer, pOld->unicodeBuffer,
                  (static_cast<size_t>(length) + 1) * sizeof(OdChar));
    if (!isEmptyBlock())
    {
      m_pData->nDataLength = length;
      m_pData->unicodeBuffer[length] = 0;
    }
    releaseData(pOld);
  }
  else
  {
    dropNarrow();
  }
  return m_pData->unicodeBuffer;
}

OdChar* OdString::getBufferSetLength(int n)
{
  if (n < 0)
    n = 0;
  OdChar* buffer = getBuffer(n);
  if (!isEmptyBlock())
  {
    m_pData->nDataLength = n;
    buffer[n] = 0;
  }
  return buffer;
}

void OdString::releaseBuffer(int n)
{
  copyBeforeWrite();
  if (isEmptyBlock() || !m_pData->unicodeBuffer)
    return;
  const int capacity = m_pData->nCapacity;
  // Never past the buffer, whatever the caller wrote or claims.
  if (n < 0)
    n = static_cast<int>(wcsnlen(m_pData->unicodeBuffer, static_cast<size_t>(capacity)));
  else if (n > capacity)
    n = capacity;
  m_pData->nDataLength = n;
  m_pData->unicodeBuffer[n] = 0;
}

OdChar* OdString::lockBuffer()
{
  OdChar* buffer = getBuffer(0);
  if (!isEmptyBlock())
    atomicSet(m_pData->nRefCount, -1);
  return buffer;
}

void OdString::unlockBuffer()
{
  // Only a locked block: a shared or static block set to 1 would be freed
  // under its other holders.
  if (!isEmptyBlock() && atomicRead(m_pData->nRefCount) == -1)
    atomicSet(m_pData->nRefCount, 1);
}

void OdString::freeExtra()
{
  syncUnicode();
  if (isStatic() || isEmptyBlock())
    return;
  if (atomicRead(m_pData->nRefCount) <= 1)
    dropNarrow();
  if (m_pData->nDataLength == m_pData->nCapacity)
    return;
  OdStringData* pOld = m_pData;
  const int length = pOld->nDataLength;
  allocBuffer(length);
  if (length)
    std::memcpy(m_pData->unicodeBuffer, pOld->unicodeBuffer,
                (static_cast<size_t>(length) + 1) * sizeof(OdChar));
  releaseData(pOld);
}
