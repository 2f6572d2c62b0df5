// Block change iterators and index update records: per-id flags and data kept in the stubs.
#include "OdDbBlockChangeIteratorImpl.h"
#include "OdDbStub.h"
#include "OdError.h"
#include "RxDefineMembers.h"

ODRX_DEFINE_MEMBERS_EX(OdDbBlockChangeIteratorImpl, OdRxObject, L"OdDbBlockChangeIteratorImpl",
                       nullptr, 0, 0, 0, L"", L"", 0)

OdRxObjectPtr OdDbBlockChangeIteratorImpl::pseudoConstructor()
{
  return OdRxObjectPtr();
}

namespace
{
const OdUInt32 kFlagsByte = 0xFF;

OdDbStub* stubOf(const OdDbObjectId& id)
{
  return static_cast<OdDbStub*>(id);
}

bool isTracked(const OdDbObjectId& id)
{
  const OdDbStub* pStub = stubOf(id);
  return pStub && pStub->hasFlags(OdDbStub::kIndexTracked);
}

void setFlagsByte(OdDbStub* pStub, OdUInt8 flags)
{
  pStub->flags = (pStub->flags & ~kFlagsByte) | flags;
}
}  // namespace

OdUInt32 oddbStubIndexData(const OdDbStub* pStub)
{
  return OdUInt32(oddbStubExtValue(pStub, OdDbStub::kHasIndexData));
}

void oddbSetStubIndexData(OdDbStub* pStub, OdUInt32 data)
{
  // The index data is the lowest kind of the extension word, so it goes first
  // in a chain, ahead of a redirection target the word may already hold.
  oddbSetStubExtValue(pStub, OdDbStub::kHasIndexData, data);
}

OdDbBlockChangeIteratorImpl::OdDbBlockChangeIteratorImpl() : OdDbBlockChangeIterator(this) {}

OdDbBlockChangeIteratorImpl::~OdDbBlockChangeIteratorImpl() = default;

void OdDbBlockChangeIterator::start()
{
  m_pImpl->m_position = m_pImpl->m_changes.isEmpty() ? -1 : 0;
}

bool OdDbBlockChangeIterator::done()
{
  const int length = int(m_pImpl->m_changes.length());
  return m_pImpl->m_position < 0 || m_pImpl->m_position >= length;
}

OdDbObjectId OdDbBlockChangeIterator::id() const
{
  const int position = m_pImpl->m_position;
  if (position < 0 || position >= int(m_pImpl->m_changes.length())) throw OdError(eInvalidIndex);
  return m_pImpl->m_changes[unsigned(position)];
}

void OdDbBlockChangeIterator::next()
{
  if (m_pImpl->m_position >= 0) ++m_pImpl->m_position;
}

void OdDbBlockChangeIterator::getIdInfo(OdDbObjectId& idOut, OdUInt8& flags, OdUInt32& data) const
{
  idOut = id();
  const OdDbStub* pStub = stubOf(idOut);
  flags = pStub ? OdUInt8(pStub->flags & kFlagsByte) : 0;
  if (flags & OdDbStub::kErased) flags = OdUInt8(flags & ~OdDbStub::kModifiedId);
  data = oddbStubIndexData(pStub);
}

void OdDbBlockChangeIterator::setIdInfo(OdUInt8 flags, OdUInt32 data)
{
  OdDbStub* pStub = stubOf(id());
  if (!pStub) return;
  setFlagsByte(pStub, flags);
  oddbSetStubIndexData(pStub, data);
}

void OdDbBlockChangeIterator::clearFlags(OdUInt32 bits)
{
  for (const OdDbObjectId& listed : m_pImpl->m_changes)
  {
    if (OdDbStub* pStub = stubOf(listed)) pStub->clearFlags(bits);
  }
}

void OdDbBlockChangeIterator::clearFlag4()
{
  clearFlags(OdDbStub::kMarked);
}

void OdDbBlockChangeIterator::addId(const OdDbObjectId& newId)
{
  const OdDbStub* pStub = stubOf(newId);
  if (pStub && pStub->hasFlags(OdDbStub::kInChangeList)) return;
  m_pImpl->m_changes.append(newId);
}

void OdDbBlockChangeIterator::clearList()
{
  m_pImpl->m_changes.clear();
  m_pImpl->m_position = -1;
}

OdDbIndexUpdateRecord& OdDbBlockChangeIterator::updateRecord()
{
  if (m_pImpl->m_secondList.isEmpty()) m_pImpl->m_secondList = m_pImpl->m_changes;
  return m_pImpl->m_updateRecord;
}

bool OdDbIndexUpdateRecord::setIdFlags(const OdDbObjectId& id, OdUInt8 flags)
{
  if (!isTracked(id)) return false;
  setFlagsByte(stubOf(id), flags);
  return true;
}

bool OdDbIndexUpdateRecord::setIdData(const OdDbObjectId& id, OdUInt32 data)
{
  if (!isTracked(id)) return false;
  oddbSetStubIndexData(stubOf(id), data);
  return true;
}

bool OdDbIndexUpdateRecord::getIdData(const OdDbObjectId& id, OdUInt32& data) const
{
  if (!isTracked(id)) return false;
  data = oddbStubIndexData(stubOf(id));
  return true;
}

bool OdDbIndexUpdateRecord::getIdFlags(const OdDbObjectId& id, OdUInt8& flags) const
{
  if (!isTracked(id)) return false;
  flags = OdUInt8(stubOf(id)->flags & kFlagsByte);
  return true;
}

bool OdDbIndexUpdateRecord::getIdInfo(const OdDbObjectId& id, OdUInt8& flags, OdUInt32& data) const
{
  return getIdFlags(id, flags) && getIdData(id, data);
}

bool OdDbIndexUpdateRecord::addId(const OdDbObjectId& id)
{
  if (isTracked(id)) return false;
  m_ids.append(id);
  return true;
}
