// The controller link of the DXF filers and the owner bookkeeping of the
// ownership references they read and write.
#include "OdDbCommonDxfFilerImpl.h"

#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbFilerController.h"
#include "OdDbObject.h"
#include "OdDbStub.h"
#include "OdError.h"
#include "OdInputLimits.h"
#include "OdStreamBuf.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbCommonDxfFilerImpl, OdDbDxfFiler)

namespace
{
// True when pTarget is pStart or one of its owners, or when the chain is too
// long to tell: making pStart the owner of pTarget would then close a cycle.
bool ownerChainReaches(OdDbStub* pStart, const OdDbStub* pTarget)
{
  OdDbStub* pStub = pStart;
  for (int steps = 0; pStub; ++steps)
  {
    if (pStub == pTarget || steps == OdInputLimits::kMaxOwnerChain) return true;
    pStub = pStub->owner;
  }
  return false;
}
}  // namespace

OdDbFiler::FilerType OdDbCommonDxfFilerImpl::filerType() const
{
  return kFileFiler;
}

void OdDbCommonDxfFilerImpl::setController(OdDbFilerController* pController)
{
  m_pController = pController;
}

OdDbFilerController* OdDbCommonDxfFilerImpl::controller() const
{
  return m_pController;
}

OdStreamBuf* OdDbCommonDxfFilerImpl::stream() const
{
  OdStreamBuf* pStream = m_pController ? m_pController->stream() : nullptr;
  if (!pStream) throw OdError(eNotApplicable);
  return pStream;
}

OdUInt64 OdDbCommonDxfFilerImpl::tell() const
{
  return stream()->tell();
}

OdInt64 OdDbCommonDxfFilerImpl::lineNumber() const
{
  return 0;
}

void OdDbCommonDxfFilerImpl::setLineNumber(OdInt64) {}

OdDbObjectId OdDbCommonDxfFilerImpl::resolveOwnedId(OdDxfCodeType type, const OdDbObjectId& id)
{
  if (!m_pController || id.isNull()) return id;
  if (type != OdDxfCode::kSoftOwnershipId && type != OdDxfCode::kHardOwnershipId) return id;
  const OdDbObjectId ownerId = m_pController->currentObjectId();
  OdDbStub* pStub = id;
  if (!ownerId.isNull() && !pStub->owner && !ownerChainReaches(ownerId, pStub)) pStub->owner = ownerId;
  // Loading the owned object now lets it see its owner while it is read.
  id.openObject();
  return id;
}

void OdDbCommonDxfFilerImpl::queueOwnedObject(OdDxfCodeType type, const OdDbObjectId& id)
{
  if (type != OdDxfCode::kSoftOwnershipId && type != OdDxfCode::kHardOwnershipId) return;
  if (!m_pController || id.isNull() || id.isErased()) return;
  if (id.database() != m_pController->database()) return;
  OdDbStub* pStub = id;
  // An object already written needs no second place in the queue.
  if (pStub->hasFlags(OdDbStub::kSaved)) return;
  if (!m_pController->referencesSuspended())
    m_pController->references().push_back(OdDbTypedId(id, type == OdDxfCode::kHardOwnershipId ? 3 : 2));
}

// Text in DXF files of older versions is in the drawing's code page.
OdInt32 OdDbDatabase::getDWGCODEPAGE() const
{
  return OdDbDatabaseImpl::getImpl(this)->m_DWGCODEPAGE;
}
