// The object base's replay of its partial undo records.
#include "OdDbObject.h"
#include "OdDbDatabase.h"
#include "OdDbUndoFiler.h"
#include "OdDbObjectImpl.h"
#include "OdDbUndoFilerImpl.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"

void OdDbObject::applyUndoRecord(OdDbDwgFiler* pFiler, OdRxClass* pClass)
{
  if (pClass != OdDbObject::classDesc()) throw OdError(eObjectImproperlyRead);
  const OdInt16 code = pFiler->readInt16();
  switch (code)
  {
    case kUndoUnerase:
    case kUndoErase:
    case kUndoEraseNotified:
    case kUndoUneraseNotified:
      if (code == kUndoEraseNotified || code == kUndoUneraseNotified)
        m_pImpl->setFlag(OdDbObjectImpl::kPresenceChangedByUndo);
      // The erase records its own inverse for redo.
      erase(code == kUndoErase || code == kUndoEraseNotified);
      break;
    case kUndoSwapIdentity:
    case kUndoSwapIdentity + 1:
    case kUndoSwapIdentity + 2:
    case kUndoSwapIdentity + 3:
    {
      const OdDbObjectId otherId = pFiler->readSoftPointerId();
      const int kind = code - kUndoSwapIdentity;
      swapIdentityWith(otherId, (kind & 1) != 0, (kind & 2) != 0);
      break;
    }
    case kUndoTransactionJoin:
    {
      const OdInt32 joined = pFiler->readInt32();
      const OdInt32 recorded = pFiler->readInt32();
      m_pImpl->m_undoStampB = joined;
      m_pImpl->m_undoStampA = recorded;
      break;
    }
    case kUndoXData:
    {
      // The extended data now present go to the redo record first.
      assertWriteEnabled(false, true);
      if (OdDbDatabase* pDb = m_pImpl->m_pDatabase)
        m_pImpl->recordXDataUndo(pDb->partialUndoFiler());
      m_pImpl->dwgInXData(pFiler);
      m_pImpl->setFlag(OdDbObjectImpl::kXDataModified);
      break;
    }
    default:
      throw OdError(eObjectImproperlyRead);
  }
}
