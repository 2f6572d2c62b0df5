// Extended data of database objects: reading, merging and transforming it by application.
#include <cmath>
#include <cstdint>

#include "Ge/OdGeMatrix3d.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbEntity.h"
#include "OdDbObject.h"
#include "OdDbObjectImpl.h"
#include "OdDbStub.h"
#include "OdDbUndoFiler.h"
#include "OdDbXDataStore.h"
#include "OdDbXDataSymbolTables.h"
#include "OdDxfCode.h"
#include "OdError.h"
#include "OdError_InvalidResBuf.h"
#include "OdResBuf.h"
#include "OdXDataIteratorImpl.h"

namespace
{
// The undo record kind of extended data.
const OdInt16 kXDataUndoRecord = 12;

// The walk of one block's items ends at an item without a value kind, and at
// an item that does not fit in the block (damaged data).
bool itemUsable(OdXDataIterator* pIter, OdUInt32 blockEnd)
{
  OdXDataIteratorImpl* pImpl = pIter->impl();
  try
  {
    if (oddbDxfCodeType(pImpl->restype()) == OdDxfCode::kUnknown) return false;
    return OdUInt64(pImpl->m_pos) + pImpl->codeSize() + pImpl->dataSize() <= blockEnd;
  }
  catch (const OdError&)
  {
    return false;
  }
}

// The offset of the block of an application given by id or by name.
OdUInt32 findBlock(OdDbXDataStore& store, const OdDbObjectId& appId, const OdString& name)
{
  if (appId.isNull() || !store.m_bById) return store.findApplication(name);
  OdUInt32 offset = 0;
  OdDbXDataBlock block;
  for (;;)
  {
    const OdUInt32 at = offset;
    if (!store.nextBlock(offset, block)) return store.m_data.length();
    if (static_cast<OdDbStub*>(block.appId) == static_cast<OdDbStub*>(appId)) return at;
  }
}

// The host is told through the database's host services, which the database
// does not reach yet; until it does, the warning goes nowhere.
void warnXDataSizeExceeded(OdDbDatabase* /*pDb*/, const OdDbObjectId& /*id*/) {}

// The database's undo filer while the write check left a partial record due;
// null without a database or while the object's transaction nesting is not 0.
OdDbDwgFiler* undoFilerOf(const OdDbObjectImpl* pImpl)
{
  if (!pImpl->m_pDatabase || pImpl->m_nTransactionNesting.load() != 0) return nullptr;
  return pImpl->m_pDatabase->partialUndoFiler();
}
}  // namespace

OdResBufPtr OdDbObject::xData(const OdString& regappName) const
{
  assertReadEnabled();
  return m_pImpl->xData(regappName, false);
}

void OdDbObject::setXData(const OdResBuf* pRb)
{
  assertWriteEnabled(false, true);
  m_pImpl->recordXDataUndo(undoFilerOf(m_pImpl));
  m_pImpl->setXData(pRb, false, 16384, false);
}

OdResBufPtr OdDbObjectImpl::xData(const OdString& regappName, bool bKeepRaw) const
{
  if (!m_pXData) return OdResBufPtr();
  OdResBufPtr pHead;
  OdResBuf* pTail = nullptr;
  auto append = [&](const OdResBufPtr& pRb)
  {
    if (pTail)
      pTail->setNext(pRb.get());
    else
      pHead = pRb;
    pTail = pRb.get();
  };
  OdUInt32 offset = 0;
  OdDbXDataBlock block;
  while (m_pXData->nextBlock(offset, block))
  {
    const OdString appName = block.applicationName();
    if (!regappName.isEmpty() && appName.iCompare(regappName) != 0) continue;
    OdResBufPtr pApp = OdResBuf::newResBuf(OdResBuf::kDxfRegAppName);
    pApp->setString(appName);
    append(pApp);
    OdXDataIteratorPtr pIter = block.newIterator(bKeepRaw);
    const OdUInt32 blockEnd = block.itemsOffset + block.size;
    while (!pIter->done() && itemUsable(pIter.get(), blockEnd))
      append(pIter->curResBuf(m_pDatabase));
    if (!regappName.isEmpty()) break;
  }
  return pHead;
}

void OdDbObjectImpl::setXData(const OdResBuf* pRb, bool bKeepRaw, OdUInt32 sizeLimit,
                              bool bAppsAsIds)
{
  if (!pRb) return;
  const int appCode = bAppsAsIds ? OdResBuf::kRtEntName : OdResBuf::kDxfRegAppName;
  if (pRb->restype() != appCode) throw OdError_InvalidResBuf();
  if (!m_pXData) m_pXData.reset(new OdDbXDataStore);
  OdDbXDataStore& store = *m_pXData;

  // The chain belongs to its first buffer, so plain pointers stay valid.
  const OdResBuf* pCur = pRb;
  bool bStop = false;
  while (pCur && !bStop)
  {
    OdDbXDataBlock block;
    if (bAppsAsIds)
    {
      block.appId = pCur->getObjectId(m_pDatabase);
      block.appName = odXDataRegAppName(block.appId);
    }
    else
      block.appName = pCur->getString();
    const OdUInt32 offset = findBlock(store, block.appId, block.appName);

    OdBinaryData items;
    OdXDataIteratorPtr pIter = OdDbXDataStore::newIterator(&items, 0, 0, store.m_bR15, bKeepRaw);
    for (pCur = pCur->next().get(); pCur && pCur->restype() != appCode; pCur = pCur->next().get())
    {
      pIter->setPosition(items.length());
      pIter->setCurResBuf(pCur, m_pDatabase);
      if (items.length() >= sizeLimit)
      {
        if (m_pDatabase) warnXDataSizeExceeded(m_pDatabase, m_id);
        items.clear();
        bStop = true;
        break;
      }
    }
    block.size = items.length();
    block.pBytes = items.getPtr();
    store.setBlock(offset, block, m_pDatabase);
  }
  setFlag(kXDataModified | kOpenedForModify);
}

void OdDbObjectImpl::recordXDataUndo(OdDbDwgFiler* pUndoFiler)
{
  if (!pUndoFiler) return;
  // The class the record belongs to goes first, as its descriptor's address.
  pUndoFiler->writeRaw64(OdUInt64(reinterpret_cast<std::uintptr_t>(OdDbObject::classDesc())));
  pUndoFiler->writeInt16(kXDataUndoRecord);
  dwgOutXData(pUndoFiler);
}

void OdDbEntity::transformXData(const OdGeMatrix3d& xform)
{
  assertReadEnabled();
  if (!m_pImpl->m_pXData)
    return;
  assertWriteEnabled(true, true);
  m_pImpl->transformXData(xform);
}

void OdDbObjectImpl::transformXData(const OdGeMatrix3d& xform)
{
  if (!m_pXData) return;
  OdGePoint3d origin;
  OdGeVector3d axes[3];
  xform.getCoordSystem(origin, axes[0], axes[1], axes[2]);
  const double tol = OdGeContext::defaultTol.equalVector();
  double product = 1.0;
  for (OdGeVector3d& axis : axes)
  {
    const double length = axis.length();
    product *= length;
    if (length > tol) axis /= length;
  }
  double scale = std::cbrt(product);
  if (xform.det() < -1e-10) scale = -scale;
  const bool bDirections =
      !(axes[0].isEqualTo(OdGeVector3d::kXAxis) && axes[1].isEqualTo(OdGeVector3d::kYAxis) &&
        axes[2].isEqualTo(OdGeVector3d::kZAxis));

  OdUInt32 offset = 0;
  OdDbXDataBlock block;
  while (m_pXData->nextBlock(offset, block))
  {
    OdXDataIteratorPtr pIter = block.newIterator(true);
    const OdUInt32 blockEnd = block.itemsOffset + block.size;
    while (!pIter->done() && itemUsable(pIter.get(), blockEnd))
    {
      const OdUInt32 pos = pIter->position();
      const int code = pIter->curRestype();
      switch (code)
      {
        case 1011:
        {
          const OdGePoint3d p = xform * pIter->getPoint3d();
          pIter->setPosition(pos);
          pIter->setPoint3d(code, p);
          break;
        }
        case 1012:
        case 1013:
        {
          const OdGePoint3d v = pIter->getPoint3d();
          if (code == 1012 || bDirections)
          {
            const OdGeVector3d moved = xform * OdGeVector3d(v.x, v.y, v.z);
            pIter->setPosition(pos);
            pIter->setPoint3d(code, OdGePoint3d(moved.x, moved.y, moved.z));
          }
          break;
        }
        case 1041:
        case 1042:
        {
          const double value = pIter->getDouble() * scale;
          pIter->setPosition(pos);
          pIter->setDouble(code, value);
          break;
        }
        default:
          break;
      }
      pIter->next();
    }
  }
}
