// Hatch operations that are not written yet: each throws OdError eNotImplementedYet or answers as the entity base does.
#include "DbHatchFillCache.h"
#include "Ge/OdGeLineSeg2d.h"
#include "Ge/OdGeMatrix3d.h"
#include "OdDbHatch.h"
#include "OdDbHatchImpl.h"
#include "OdError.h"

// ============================================================================
// Filing and properties
// ============================================================================

// Loops built from boundary objects wait for the conversion of entities into
// loop edges.
void OdDbHatch::appendLoop(OdInt32, const OdDbObjectIdArray&)
{
  throw OdError(eNotImplementedYet);
}

void OdDbHatch::insertLoopAt(int, OdInt32, const OdDbObjectIdArray&)
{
  throw OdError(eNotImplementedYet);
}

// Associativity (following changed boundary objects) is not built: closing,
// cloning and modification take the entity's steps.
void OdDbHatch::subClose()
{
  OdDbEntity::subClose();
}

void OdDbHatch::appendToOwner(OdDbIdPair& idPair, OdDbObject* pOwnerObject, OdDbIdMapping& ownerIdMap)
{
  OdDbEntity::appendToOwner(idPair, pOwnerObject, ownerIdMap);
}

void OdDbHatch::modified(const OdDbObject* pObject)
{
  OdDbEntity::modified(pObject);
}

// ============================================================================
// Evaluation, drawing, transform, area, explode
// ============================================================================
