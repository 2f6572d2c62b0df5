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

void OdDbHatch::appendLoop(OdInt32, const EdgeArray&)
{
  throw OdError(eNotImplementedYet);
}

void OdDbHatch::appendLoopUnchecked(OdInt32, const EdgeArray&)
{
  throw OdError(eNotImplementedYet);
}

void OdDbHatch::appendLoop(OdInt32, const OdGePoint2dArray&, const OdGeDoubleArray&)
{
  throw OdError(eNotImplementedYet);
}

void OdDbHatch::appendLoop(OdInt32, const OdDbObjectIdArray&)
{
  throw OdError(eNotImplementedYet);
}

void OdDbHatch::insertLoopAt(int, OdInt32, const EdgeArray&)
{
  throw OdError(eNotImplementedYet);
}

void OdDbHatch::insertLoopAt(int, OdInt32, const OdGePoint2dArray&, const OdGeDoubleArray&)
{
  throw OdError(eNotImplementedYet);
}

void OdDbHatch::insertLoopAt(int, OdInt32, const OdDbObjectIdArray&)
{
  throw OdError(eNotImplementedYet);
}

void OdDbHatch::setPattern(OdDbHatchPatternType, const OdString&)
{
  throw OdError(eNotImplementedYet);
}

void OdDbHatch::setPatternAngle(double)
{
  throw OdError(eNotImplementedYet);
}

void OdDbHatch::setPatternScale(double)
{
  throw OdError(eNotImplementedYet);
}

void OdDbHatch::setPatternSpace(double)
{
  throw OdError(eNotImplementedYet);
}

void OdDbHatch::setPatternDouble(bool)
{
  throw OdError(eNotImplementedYet);
}

int OdDbHatch::numPatternDefinitions() const
{
  throw OdError(eNotImplementedYet);
}

void OdDbHatch::getPatternDefinitionAt(int, double&, double&, double&, double&, double&, OdGeDoubleArray&) const
{
  throw OdError(eNotImplementedYet);
}

void OdDbHatch::setPatternWithLines(int, const OdString&, double, double, const OdHatchPattern&)
{
  throw OdError(eNotImplementedYet);
}

void OdDbHatch::setPatternWithLinesAtOrigin(int, const OdString&, double, double, const OdHatchPattern&,
                                            const OdGePoint2d&)
{
  throw OdError(eNotImplementedYet);
}

OdHatchPattern OdDbHatch::basePatternLines() const
{
  throw OdError(eNotImplementedYet);
}

OdGePoint2d OdDbHatch::originPoint() const
{
  throw OdError(eNotImplementedYet);
}

void OdDbHatch::setOriginPoint(const OdGePoint2d&)
{
  throw OdError(eNotImplementedYet);
}

OdCmColor OdDbHatch::backgroundColor() const
{
  throw OdError(eNotImplementedYet);
}

void OdDbHatch::setBackgroundColor(const OdCmColor&)
{
  throw OdError(eNotImplementedYet);
}

OdResult OdDbHatch::readDwgFields(OdDbDwgFiler*)
{
  throw OdError(eNotImplementedYet);
}

void OdDbHatch::writeDwgFields(OdDbDwgFiler*) const
{
  throw OdError(eNotImplementedYet);
}

OdResult OdDbHatch::readDxfFields(OdDbDxfFiler*)
{
  throw OdError(eNotImplementedYet);
}

void OdDbHatch::writeDxfFields(OdDbDxfFiler*) const
{
  throw OdError(eNotImplementedYet);
}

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

void OdDbHatch::applyDatabaseDefaultsImpl(OdDbDatabase* pDb, bool doSubents)
{
  OdDbEntity::applyDatabaseDefaultsImpl(pDb, doSubents);
}

void OdDbHatchImpl::audit(OdAuditInfo* pAuditInfo)
{
  OdDbEntityImpl::audit(pAuditInfo);
}

OdResult OdDbHatchImpl::downgradeForSave(OdDbObject* pObject, int saveType, int version)
{
  return OdDbEntityImpl::downgradeForSave(pObject, saveType, version);
}

OdResult OdDbHatchImpl::upgradeAfterLoad(OdDbObject* pObject, int saveType, int version, OdAuditInfo* pAuditInfo)
{
  return OdDbEntityImpl::upgradeAfterLoad(pObject, saveType, version, pAuditInfo);
}

void OdDbHatchImpl::saveProxyGraphics(const OdDbEntity* pEntity, OdBinaryData& buffer, int version)
{
  OdDbEntityImpl::saveProxyGraphics(pEntity, buffer, version);
}

OdResult OdDbHatchImpl::dxfInFields(OdDbDxfFiler*, OdDbHatchScaleContextData*)
{
  throw OdError(eNotImplementedYet);
}

void OdDbHatchImpl::dwgInFields(OdDbDwgFiler*)
{
  throw OdError(eNotImplementedYet);
}

void OdDbHatchImpl::dwgOutFields(OdDbDwgFiler*) const
{
  throw OdError(eNotImplementedYet);
}

void OdDbHatchImpl::dxfOutFields(OdDbDxfFiler*, OdDbHatchScaleContextData*) const
{
  throw OdError(eNotImplementedYet);
}

void OdDbHatchImpl::dxfInLoop(OdDbDxfFiler*, LoopArray&)
{
  throw OdError(eNotImplementedYet);
}

void OdDbHatchImpl::dxfOutGradient(OdDbDxfFiler*, bool) const
{
  throw OdError(eNotImplementedYet);
}

void OdDbHatchImpl::checkGradientAfterRead(OdDbFiler*, const OdDbObject*)
{
  throw OdError(eNotImplementedYet);
}

OdString OdDbHatchImpl::parsePatternName(const OdString&, int&, bool&)
{
  throw OdError(eNotImplementedYet);
}

OdHatchPattern& OdDbHatchImpl::buildPatternLines()
{
  throw OdError(eNotImplementedYet);
}

void OdDbHatchImpl::updateContextPatternLines()
{
  throw OdError(eNotImplementedYet);
}

void OdDbHatchImpl::prepareLoopsForSolid()
{
  throw OdError(eNotImplementedYet);
}

OdCmColor OdDbHatchImpl::backgroundColor(const OdDbObject*) const
{
  throw OdError(eNotImplementedYet);
}

// ============================================================================
// Evaluation, drawing, transform, area, explode
// ============================================================================
