// The folded record names of a symbol table: folding, comparing, keeping them in step.
#include "OdDbSymbolNameKeys.h"

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <cwctype>

#include "OdDbStub.h"
#include "OdDbSymbolTableImpl.h"
#include "OdDbSymbolTableRecordImpl.h"

namespace
{
OdChar foldChar(OdChar c)
{
  if (c < 0x80) return (c >= L'A' && c <= L'Z') ? OdChar(c - L'A' + L'a') : c;
  return OdChar(::towlower(wint_t(c)));
}

// Stubs whose slot does not hold the loaded object itself.
const OdUInt32 kNotInPlace = OdDbStub::kRedirect | OdDbStub::kResolverMask | OdDbStub::kLoading |
                             OdDbStub::kDatabaseOwnStub | OdDbStub::kErasedPermanently;
}  // namespace

OdChar* OdDbSymbolNameKeys::Folded::reserve(OdUInt32 length)
{
  m_length = length;
  if (length <= kInline) return m_inline;
  m_long.resize(length);
  return &m_long[0];
}

size_t OdDbSymbolNameKeys::StubPositions::slotOf(const OdDbStub* pStub) const
{
  // Fibonacci hashing of the address; stubs are at least 8-byte aligned.
  const OdUInt64 hash = (OdUInt64(reinterpret_cast<uintptr_t>(pStub)) >> 3) * 0x9E3779B97F4A7C15ull;
  return size_t(hash >> 32) & (m_slots.size() - 1);
}

void OdDbSymbolNameKeys::StubPositions::grow(size_t capacity)
{
  std::vector<Slot> old;
  old.swap(m_slots);
  m_slots.assign(capacity, Slot{nullptr, 0});
  for (const Slot& slot : old)
  {
    if (!slot.pStub) continue;
    size_t i = slotOf(slot.pStub);
    while (m_slots[i].pStub) i = (i + 1) & (m_slots.size() - 1);
    m_slots[i] = slot;
  }
}

void OdDbSymbolNameKeys::StubPositions::reserve(OdUInt32 count)
{
  size_t capacity = 16;
  while (capacity < 2 * size_t(count)) capacity *= 2;
  if (capacity > m_slots.size()) grow(capacity);
}

bool OdDbSymbolNameKeys::StubPositions::insert(const OdDbStub* pStub, OdUInt32 position)
{
  // At most half full.
  if (2 * (size_t(m_count) + 1) > m_slots.size()) grow(m_slots.empty() ? 16 : 2 * m_slots.size());
  size_t i = slotOf(pStub);
  for (; m_slots[i].pStub; i = (i + 1) & (m_slots.size() - 1))
  {
    if (m_slots[i].pStub == pStub) return false;
  }
  m_slots[i] = Slot{pStub, position};
  ++m_count;
  return true;
}

const OdUInt32* OdDbSymbolNameKeys::StubPositions::find(const OdDbStub* pStub) const
{
  if (m_slots.empty() || !pStub) return nullptr;
  for (size_t i = slotOf(pStub); m_slots[i].pStub; i = (i + 1) & (m_slots.size() - 1))
  {
    if (m_slots[i].pStub == pStub) return &m_slots[i].position;
  }
  return nullptr;
}

OdUInt32* OdDbSymbolNameKeys::StubPositions::find(const OdDbStub* pStub)
{
  return const_cast<OdUInt32*>(static_cast<const StubPositions*>(this)->find(pStub));
}

void OdDbSymbolNameKeys::StubPositions::erase(const OdDbStub* pStub)
{
  if (m_slots.empty() || !pStub) return;
  const size_t mask = m_slots.size() - 1;
  size_t hole = slotOf(pStub);
  while (m_slots[hole].pStub && m_slots[hole].pStub != pStub) hole = (hole + 1) & mask;
  if (!m_slots[hole].pStub) return;
  m_slots[hole] = Slot{nullptr, 0};
  --m_count;
  // Moves back the later slots of the cluster that may no longer be reached.
  for (size_t i = (hole + 1) & mask; m_slots[i].pStub; i = (i + 1) & mask)
  {
    const size_t home = slotOf(m_slots[i].pStub);
    // The slot stays when its home lies cyclically in (hole, i].
    const bool stays = hole <= i ? (hole < home && home <= i) : (hole < home || home <= i);
    if (stays) continue;
    m_slots[hole] = m_slots[i];
    m_slots[i] = Slot{nullptr, 0};
    hole = i;
  }
}

void OdDbSymbolNameKeys::StubPositions::clear()
{
  m_slots.clear();
  m_count = 0;
}

void OdDbSymbolNameKeys::Folded::assign(const OdString& name)
{
  const OdChar* pName = name.c_str();
  OdUInt32 length = 0;
  while (pName[length]) ++length;
  OdChar* pOut = reserve(length);
  for (OdUInt32 i = 0; i < length; ++i) pOut[i] = foldChar(pName[i]);
}

void OdDbSymbolNameKeys::Folded::assignFolded(const OdChar* pChars, OdUInt32 length)
{
  OdChar* pOut = reserve(length);
  std::copy(pChars, pChars + length, pOut);
}

int OdDbSymbolNameKeys::compare(const OdChar* pA, OdUInt32 nA, const OdChar* pB, OdUInt32 nB)
{
  // wmemcmp orders wide characters as wchar_t values, as a plain loop
  // would, with the library's vector compare.
  const OdUInt32 n = nA < nB ? nA : nB;
  if (n)
  {
    const int c = std::wmemcmp(pA, pB, n);
    if (c) return c < 0 ? -1 : 1;
  }
  return nA == nB ? 0 : (nA < nB ? -1 : 1);
}

bool OdDbSymbolNameKeys::readName(const OdDbStub* pStub, const OdDbStub* pTable, OdString& name)
{
  if (!pStub)
  {
    name.empty();
    return true;
  }
  // Opens (and so loads) the record when it is not in memory yet.
  name = oddbGetSymbolRecordName(OdDbObjectId(const_cast<OdDbStub*>(pStub)));
  if (!pTable || pStub->owner != pTable || !pStub->object || pStub->hasFlags(kNotInPlace))
    return false;
  return oddbIsKindOf(pStub->object, OdDbSymbolTableRecord::classDesc());
}

bool OdDbSymbolNameKeys::store(Entry& entry, const OdString& name)
{
  const Folded folded(name);
  if (entry.length == folded.length() &&
      compare(m_pool.data() + entry.offset, entry.length, folded.data(), folded.length()) == 0)
    return false;
  m_liveChars -= entry.length;
  entry.offset = OdUInt32(m_pool.size());
  entry.length = folded.length();
  m_pool.insert(m_pool.end(), folded.data(), folded.data() + folded.length());
  m_liveChars += entry.length;
  if (m_pool.size() > 2 * size_t(m_liveChars) + 4096) compactPool();
  return true;
}

void OdDbSymbolNameKeys::compactPool()
{
  std::vector<OdChar> pool;
  pool.reserve(m_liveChars);
  for (Entry& entry : m_entries)
  {
    const OdUInt32 offset = OdUInt32(pool.size());
    pool.insert(pool.end(), m_pool.begin() + entry.offset,
                m_pool.begin() + entry.offset + entry.length);
    entry.offset = offset;
  }
  m_pool.swap(pool);
}

void OdDbSymbolNameKeys::noteStub(const OdDbStub* pStub, OdUInt32 position)
{
  if (!pStub) return;
  if (!m_pTable || pStub->database != m_pTable->database) ++m_nForeign;
  if (!m_positions.insert(pStub, position)) ++m_nDuplicates;
}

void OdDbSymbolNameKeys::forgetStub(const OdDbStub* pStub, OdUInt32 position)
{
  if (!pStub) return;
  if (!m_pTable || pStub->database != m_pTable->database) --m_nForeign;
  const OdUInt32* pFound = m_positions.find(pStub);
  if (pFound && *pFound == position) m_positions.erase(pStub);
}

void OdDbSymbolNameKeys::rebuild(const OdDbStub* const* pStubs, OdUInt32 nItems,
                                 const OdDbStub* pTable)
{
  // Built aside: reading a name may load a record, and whatever the load does
  // meets these keys as not valid.
  OdDbSymbolNameKeys keys;
  keys.m_pTable = pTable;
  keys.m_entries.reserve(nItems);
  keys.m_positions.reserve(nItems);
  OdString name;
  for (OdUInt32 i = 0; i < nItems; ++i)
  {
    const bool bTrusted = readName(pStubs[i], pTable, name);
    keys.m_entries.push_back(Entry{pStubs[i], 0, 0, bTrusted ? 1u : 0u});
    keys.m_placeHints.push_back(0);
    keys.store(keys.m_entries.back(), name);
    keys.noteStub(pStubs[i], i);
  }
  keys.m_bValid = true;
  *this = std::move(keys);
}

void OdDbSymbolNameKeys::refreshUntrusted()
{
  OdString name;
  for (Entry& entry : m_entries)
  {
    if (entry.trusted) continue;
    entry.trusted = readName(entry.pStub, m_pTable, name) ? 1 : 0;
    store(entry, name);
  }
}

int OdDbSymbolNameKeys::compareAt(OdUInt32 position, const Folded& name) const
{
  const Entry& entry = m_entries[position];
  if (entry.trusted)
    return compare(m_pool.data() + entry.offset, entry.length, name.data(), name.length());
  const Folded current = foldedAt(position);
  return compare(current.data(), current.length(), name.data(), name.length());
}

int OdDbSymbolNameKeys::compareStored(OdUInt32 left, OdUInt32 right) const
{
  const Entry& a = m_entries[left];
  const Entry& b = m_entries[right];
  return compare(m_pool.data() + a.offset, a.length, m_pool.data() + b.offset, b.length);
}

OdDbSymbolNameKeys::Folded OdDbSymbolNameKeys::foldedAt(OdUInt32 position) const
{
  const Entry& entry = m_entries[position];
  if (entry.trusted)
  {
    Folded folded;
    folded.assignFolded(m_pool.data() + entry.offset, entry.length);
    return folded;
  }
  OdString name;
  readName(entry.pStub, m_pTable, name);
  return Folded(name);
}

bool OdDbSymbolNameKeys::isStale(OdUInt32 position) const
{
  const Entry& entry = m_entries[position];
  // A record out of memory, or on its way in, cannot tell.
  if (!entry.trusted || !entry.pStub || !entry.pStub->object || entry.pStub->hasFlags(kNotInPlace))
    return false;
  const Folded current(oddbGetSymbolRecordName(OdDbObjectId(const_cast<OdDbStub*>(entry.pStub))));
  return compare(m_pool.data() + entry.offset, entry.length, current.data(), current.length()) != 0;
}

void OdDbSymbolNameKeys::append(const OdDbStub* pStub, const OdString& name, const OdDbStub* pTable)
{
  const bool bTrusted = pTable && pTable == m_pTable && pStub && pStub->owner == pTable &&
                        pStub->object && !pStub->hasFlags(kNotInPlace);
  m_entries.push_back(Entry{pStub, 0, 0, bTrusted ? 1u : 0u});
  m_placeHints.push_back(0);
  store(m_entries.back(), name);
  noteStub(pStub, OdUInt32(m_entries.size() - 1));
}

void OdDbSymbolNameKeys::setName(OdUInt32 position, const OdString& name)
{
  store(m_entries[position], name);
}

void OdDbSymbolNameKeys::clearAt(OdUInt32 position)
{
  Entry& entry = m_entries[position];
  forgetStub(entry.pStub, position);
  entry.pStub = nullptr;
  entry.trusted = 1;
  store(entry, OdString());
}

void OdDbSymbolNameKeys::swap(OdUInt32 a, OdUInt32 b)
{
  if (a == b) return;
  std::swap(m_entries[a], m_entries[b]);
  std::swap(m_placeHints[a], m_placeHints[b]);
  for (OdUInt32 position : {a, b})
  {
    const OdDbStub* pStub = m_entries[position].pStub;
    if (!pStub) continue;
    OdUInt32* pFound = m_positions.find(pStub);
    if (pFound && (*pFound == a || *pFound == b)) *pFound = position;
  }
}

void OdDbSymbolNameKeys::clear()
{
  m_entries.clear();
  m_placeHints.clear();
  m_pool.clear();
  m_positions.clear();
  m_liveChars = 0;
  m_nDuplicates = 0;
  m_nForeign = 0;
}

void OdDbSymbolNameKeys::distrust(const OdDbStub* pStub)
{
  OdUInt32 position = 0;
  if (m_nDuplicates)
    invalidate();
  else if (positionOf(pStub, position))
    m_entries[position].trusted = 0;
}

bool OdDbSymbolNameKeys::positionOf(const OdDbStub* pStub, OdUInt32& position) const
{
  const OdUInt32* pFound = m_positions.find(pStub);
  if (!pFound) return false;
  position = *pFound;
  return true;
}

bool OdDbSymbolNameKeys::nameChanged(const OdDbStub* pStub, const OdString& name)
{
  if (!m_bValid) return false;
  if (m_nDuplicates)
  {
    invalidate();
    return true;
  }
  OdUInt32 position = 0;
  if (!positionOf(pStub, position)) return false;
  Entry& entry = m_entries[position];
  if (!entry.trusted) return false;
  return store(entry, name);
}
