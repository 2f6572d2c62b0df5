// The process-wide cache of measured text extents.
#include "Gi/OdGiTextExtentsCache.h"

#include <cstring>
#include <map>
#include <tuple>

#include "Gi/OdGiTextStyle.h"
#include "OdMutex.h"

namespace
{
const size_t kMaxEntries = 65536;

// Doubles compare by their bits: a NaN in a style must not break the ordering.
OdUInt64 bitsOf(double value)
{
  OdUInt64 bits;
  std::memcpy(&bits, &value, sizeof(bits));
  return bits;
}

// Text up to length characters, stopping early at a NUL (the drawer stops there too).
OdString keyText(const OdChar* text, int length)
{
  if (!text) return OdString();
  if (length < 0) return OdString(text);
  int n = 0;
  while (n < length && text[n] != 0) ++n;
  return OdString(text, n);
}
}  // namespace

OdGiTextExtentsCache::Key::Key(const OdGiTextStyle& style, const OdChar* pText, int length,
                               OdUInt32 flags)
    : text(keyText(pText, length)),
      callFlags(flags),
      fontFlags(style.fontFlags()),
      fileName(style.fileName()),
      typeface(style.typeface()),
      bigFontFileName(style.bigFontFileName()),
      styleName(style.styleName()),
      textSize(style.textSize()),
      xScale(style.xScale()),
      obliquingAngle(style.obliquingAngle()),
      trackingPercent(style.trackingPercent()),
      characterSpacing((style.flags() & OdGiTextStyle::kUseCharacterSpacing) ? style.characterSpacing()
                                                                              : 0.0),
      // Bit 0x200 marks fragments of multi-line text and does not change the glyphs.
      styleFlags(OdUInt16(style.flags() & 0x0DFF)),
      pFont(style.getFont()),
      pBigFont(style.getBigFont())
{
}

bool OdGiTextExtentsCache::Key::operator<(const Key& other) const
{
  auto numbers = [](const Key& k) {
    return std::make_tuple(k.callFlags, k.fontFlags, bitsOf(k.textSize), bitsOf(k.xScale),
                           bitsOf(k.obliquingAngle), bitsOf(k.trackingPercent),
                           bitsOf(k.characterSpacing), k.styleFlags, k.pFont, k.pBigFont);
  };
  const auto a = numbers(*this), b = numbers(other);
  if (a != b) return a < b;
  if (int c = text.compare(other.text)) return c < 0;
  if (int c = fileName.compare(other.fileName)) return c < 0;
  if (int c = typeface.compare(other.typeface)) return c < 0;
  if (int c = bigFontFileName.compare(other.bigFontFileName)) return c < 0;
  return styleName.compare(other.styleName) < 0;
}

struct OdGiTextExtentsCache::Impl
{
  mutable OdMutex mutex;
  std::map<Key, Value> entries;
};

OdGiTextExtentsCache::OdGiTextExtentsCache() : m_pImpl(new Impl) {}

OdGiTextExtentsCache::~OdGiTextExtentsCache()
{
  delete m_pImpl;
}

OdGiTextExtentsCache& OdGiTextExtentsCache::instance()
{
  static OdGiTextExtentsCache s_cache;
  return s_cache;
}

bool OdGiTextExtentsCache::lookup(const Key& key, Value& value) const
{
  OdMutexAutoLock<OdMutex> lock(m_pImpl->mutex);
  auto it = m_pImpl->entries.find(key);
  if (it == m_pImpl->entries.end()) return false;
  value = it->second;
  return true;
}

void OdGiTextExtentsCache::insert(const Key& key, const Value& value)
{
  OdMutexAutoLock<OdMutex> lock(m_pImpl->mutex);
  // Bounded: a program that measures endless distinct texts must not grow
  // without limit; starting over only costs remeasuring.
  if (m_pImpl->entries.size() >= kMaxEntries && m_pImpl->entries.find(key) == m_pImpl->entries.end())
    m_pImpl->entries.clear();
  m_pImpl->entries[key] = value;
}

void OdGiTextExtentsCache::clear()
{
  OdMutexAutoLock<OdMutex> lock(m_pImpl->mutex);
  m_pImpl->entries.clear();
}

size_t OdGiTextExtentsCache::size() const
{
  OdMutexAutoLock<OdMutex> lock(m_pImpl->mutex);
  return m_pImpl->entries.size();
}
