// The folded record names of a symbol table: folding, comparing, and keeping them in step with the items.
#include "OdDbSymbolNameKeys.h"

#include <algorithm>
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
  const OdUInt32 n = nA < nB ? nA : nB;
  for (OdUInt32 i = 0; i < n; ++i)
  {
    if (pA[i] != pB[i]) return pA[i] < pB[i] ? -1 : 1;
  }
  return nA == nB ? 0 : (nA < nB ? -1 : 1);
}

int OdDbSymbolNameKeys::compareNames(const OdString& a, const OdString& b)
{
  const Folded foldedA(a), foldedB(b);
  return compare(foldedA.data(), foldedA.length(), foldedB.data(), foldedB.length());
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
  if (!m_positions.emplace(pStub, position).second) ++m_nDuplicates;
}

void OdDbSymbolNameKeys::forgetStub(const OdDbStub* pStub, OdUInt32 position)
{
  if (!pStub) return;
  if (!m_pTable || pStub->database != m_pTable->database) --m_nForeign;
  auto found = m_positions.find(pStub);
  if (found != m_positions.end() && found->second == position) m_positions.erase(found);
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
  if (!entry.trusted || !entry.pStub || !entry.pStub->object ||
      entry.pStub->hasFlags(kNotInPlace))
    return false;
  const Folded current(oddbGetSymbolRecordName(OdDbObjectId(const_cast<OdDbStub*>(entry.pStub))));
  return compare(m_pool.data() + entry.offset, entry.length, current.data(), current.length()) != 0;
}

void OdDbSymbolNameKeys::append(const OdDbStub* pStub, const OdString& name, const OdDbStub* pTable)
{
  const bool bTrusted = pTable && pTable == m_pTable && pStub && pStub->owner == pTable &&
                        pStub->object && !pStub->hasFlags(kNotInPlace);
  m_entries.push_back(Entry{pStub, 0, 0, bTrusted ? 1u : 0u});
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
  for (OdUInt32 position : {a, b})
  {
    const OdDbStub* pStub = m_entries[position].pStub;
    if (!pStub) continue;
    auto found = m_positions.find(pStub);
    if (found != m_positions.end() && (found->second == a || found->second == b))
      found->second = position;
  }
}

void OdDbSymbolNameKeys::clear()
{
  m_entries.clear();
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
  auto found = m_positions.find(pStub);
  if (found == m_positions.end()) return false;
  position = found->second;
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
