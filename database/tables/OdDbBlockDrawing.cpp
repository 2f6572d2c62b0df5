// Block table records in the drawing pipeline: drawing the entities of a block, guarded against
// blocks that insert themselves.
#include <cstdint>

#include "Gi/OdGiContext.h"
#include "Gi/OdGiWorldDraw.h"
#include "Gi/OdGiWorldGeometry.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbBlockTableRecordImpl.h"
#include "OdDbDatabase.h"
#include "OdDbEntity.h"
#include "OdDbObjectIterator.h"
#include "OdInputLimits.h"
#include "DbPendingEntityClasses.h"
#include "OdRxClass.h"
#include "OdRxSystemServices.h"

namespace
{
// How deep blocks are drawn inside blocks on this thread and how many nested
// blocks one top-level drawing visited; a limit is reported once per
// top-level drawing.
struct DrawWalk
{
  int depth = 0;
  std::int64_t visits = 0;
  bool reported = false;
};
thread_local DrawWalk t_drawWalk;

void reportLimit(const wchar_t* what)
{
  if (t_drawWalk.reported) return;
  t_drawWalk.reported = true;
  if (OdRxSystemServices* pSystem = odrxGetSystemServices())
    pSystem->warning(OdString(L"Block drawing: ") + what +
                     L" limit reached; deeper blocks left out");
}


// ---- Services of subsystems that do not exist yet.

// Loads an xref block that is neither loaded, failed nor unloaded before it
// is drawn. The xref manager is not built yet: the block draws what it has.
void loadXrefForDrawing(OdDbBlockTableRecord* /*pBlock*/) {}
}  // namespace

OdUInt32 OdDbBlockTableRecord::setAttributesImpl(OdGiDrawableTraits* pTraits) const
{
  return OdDbSymbolTableRecord::setAttributesImpl(pTraits) + 2;
}

bool OdDbBlockTableRecord::worldDrawImpl(OdGiWorldDraw* pWd) const
{
  assertReadEnabled();
  if (!pWd) return true;
  OdDbBlockTableRecordImpl* pImpl = OdDbBlockTableRecordImpl::getImpl(this);
  // A block drawn again from inside its own drawing ends at once.
  if (pImpl->m_blockFlags & OdDbBlockTableRecordImpl::kBeingDrawn) return true;
  DrawWalk& walk = t_drawWalk;
  if (walk.depth == 0)
  {
    walk.visits = 0;
    walk.reported = false;
  }
  if (walk.depth >= OdInputLimits::kMaxBlockNesting)
  {
    reportLimit(L"block nesting");
    return true;
  }
  if (++walk.visits > OdInputLimits::kMaxNestedBlockVisits)
  {
    reportLimit(L"nested block visit");
    return true;
  }
  struct Guard
  {
    OdDbBlockTableRecordImpl* pImpl;
    DrawWalk& walk;
    Guard(OdDbBlockTableRecordImpl* p, DrawWalk& w) : pImpl(p), walk(w)
    {
      pImpl->setBlockFlag(OdDbBlockTableRecordImpl::kBeingDrawn, true);
      ++walk.depth;
    }
    ~Guard()
    {
      pImpl->setBlockFlag(OdDbBlockTableRecordImpl::kBeingDrawn, false);
      --walk.depth;
    }
  } guard(pImpl, walk);

  OdDbDatabase* pDb = nullptr;
  if (OdGiContext* pContext = pWd->context())
  {
    OdRxObject* pContextDb = pContext->database();
    if (pContextDb && pContextDb->getRxClass() &&
        pContextDb->getRxClass()->isDerivedFrom(OdDbDatabase::classDesc()))
      pDb = static_cast<OdDbDatabase*>(pContextDb);
  }
  if (!pDb) pDb = database();
  const OdUInt16 loadStates = OdDbBlockTableRecordImpl::kXrefLoadFailed |
                              OdDbBlockTableRecordImpl::kXrefUnloaded |
                              OdDbBlockTableRecordImpl::kXrefFileNotFound;
  if (pImpl->isXref() && !(pImpl->m_blockFlags & loadStates) &&
      !(pImpl->m_flags & OdDbSymbolTableRecordImpl::kResolved))
    loadXrefForDrawing(const_cast<OdDbBlockTableRecord*>(this));

  const bool bSorted = pDb && pWd->regenType() != kOdGiForExplode;
  const bool bResident = isDatabaseResident();
  for (OdDbObjectIteratorPtr pIter = newEntityIterator(true, true, bSorted);
       !pIter->done() && !pWd->regenAbort(); pIter->step(true, true))
  {
    OdDbObjectPtr pEntity = pIter->objectId().openObject(kOpenForRead);
    if (pEntity.isNull()) continue;
    // Outside a database a block is a preview: its attribute definitions
    // are prompts, not geometry.
    if (!bResident && oddbIsKindOfClassNamed(pEntity, L"AcDbAttributeDefinition")) continue;
    pWd->geometry().draw(pEntity.get());
  }
  return true;
}
