// Entities: drawing traits, visibility with its undo records, transform, transformed copy and explode.
#include "DbEntityMaterialMapper.h"
#include "DbEntityBaseClasses.h"
#include "DbEntityPendingServices.h"
#include "Ge/OdGeMatrix3d.h"
#include "Gi/OdGiSubEntityTraits.h"
#include "Gs/OdGsCache.h"
#include "Gs/OdGsModel.h"
#include "OdRxClass.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabase.h"
#include "OdDbDgnLSModifiersPE.h"
#include "OdDbEntity.h"
#include "OdDbEntityImpl.h"
#include "OdDbUndoFiler.h"
#include "OdResBuf.h"

namespace
{
OdDbEntityImpl* entityImpl(const OdDbEntity* pEntity)
{
  return OdDbEntityImpl::getImpl(pEntity);
}

// Opcodes of the partial undo records of entities.
enum EntityUndoOpcode : OdInt16
{
  kUndoVisibility = 2,
  kUndoHidden = 3
};

// The record head of a partial undo record of OdDbEntity; null when the
// database records none.
OdDbUndoFiler* entityUndoFiler(OdDbEntity* pEntity, OdInt16 opcode)
{
  OdDbDatabase* pDb = pEntity->database();
  OdDbUndoFiler* pFiler = pDb ? pDb->partialUndoFiler() : nullptr;
  if (!pFiler) return nullptr;
  pFiler->wrClass(OdDbEntity::classDesc());
  pFiler->writeInt16(opcode);
  return pFiler;
}

// The DGN line-style modifiers step of the traits: asked once until the
// entity changes, again while the entity had modifiers.
void applyDgnModifiers(const OdDbEntity* pEntity, OdDbEntityImpl* pImpl, OdGiSubEntityTraits* pTraits)
{
  const bool bAsked = (pImpl->m_entityFlags & OdDbEntityImpl::kDgnModifiersAsked) != 0;
  const bool bHas = (pImpl->m_entityFlags & OdDbEntityImpl::kHasDgnModifiers) != 0;
  if (bAsked && !bHas) return;
  OdRxObjectPtr pExt;
  if (pImpl->m_pXData) pExt = oddbEntityExtension(pEntity, OdDbDgnLSModifiersPE::classDesc());
  OdDbDgnLSModifiersPE* pModifiers = static_cast<OdDbDgnLSModifiersPE*>(pExt.get());
  if (!bAsked)
  {
    pImpl->m_entityFlags &= OdUInt8(~OdDbEntityImpl::kHasDgnModifiers);
    if (pModifiers && pModifiers->applyModifiers(pEntity, pTraits))
      pImpl->m_entityFlags |= OdDbEntityImpl::kHasDgnModifiers;
    pImpl->m_entityFlags |= OdDbEntityImpl::kDgnModifiersAsked;
    return;
  }
  if (!pModifiers || !pModifiers->applyModifiers(pEntity, pTraits))
    pImpl->m_entityFlags &= OdUInt8(~OdDbEntityImpl::kHasDgnModifiers);
}
}  // namespace

// Traits and drawing --------------------------------------------------------------------------

OdUInt32 OdDbEntity::setAttributesImpl(OdGiDrawableTraits* pTraits) const
{
  OdUInt32 flags = OdDbObject::setAttributesImpl(pTraits) | 1;
  if (OdGiSubEntityTraits* pSubTraits = dynamic_cast<OdGiSubEntityTraits*>(pTraits))
  {
    assertReadEnabled();
    OdDbEntityImpl* pImpl = entityImpl(this);
    const OdUInt32 caps = pSubTraits->capabilityFlags();
    pSubTraits->setLayer(pImpl->layerId());
    pSubTraits->setTrueColor(pImpl->m_color);
    pSubTraits->setLineType(pImpl->linetypeId());
    pSubTraits->setLineTypeScale(pImpl->m_linetypeScale);
    applyDgnModifiers(this, pImpl, pSubTraits);
    if (caps & 2)
    {
      pSubTraits->setMaterial(pImpl->materialId());
      pSubTraits->setMapper(oddbEntityMaterialMapper(this));
      const int shadows = pImpl->shadowFlags();
      pSubTraits->setShadowFlags(OdGiSubEntityTraits::ShadowFlags(((shadows & 1) << 1) | ((shadows & 2) >> 1)));
    }
    pSubTraits->setLineWeight(oddbEntityLineWeight(pImpl->m_lineWeightIndex));
    pSubTraits->setThickness(pImpl->thickness());
    pSubTraits->setTransparency(pImpl->m_transparency);
    if (caps & 1)
    {
      const OdDb::PlotStyleNameType type = pImpl->plotStyleType();
      pSubTraits->setPlotStyleName(type, type == OdDb::kPlotStyleNameById ? (OdDbStub*)pImpl->plotStyleNameId()
                                                                           : nullptr);
    }
    if (!pImpl->visualStyleIdAt(0).isNull()) pSubTraits->setVisualStyle(pImpl->visualStyleIdAt(0));
  }
  if (visibility() != OdDb::kVisible) flags |= 0x10;
  return flags;
}

void OdDbEntity::viewportDrawImpl(OdGiViewportDraw*) const {}

bool OdDbEntity::drawWorld(OdGiWorldDraw* pWd) const
{
  return worldDraw(pWd);
}

// Visibility ---------------------------------------------------------------------------------

OdDb::Visibility OdDbEntity::isVisibleImpl() const
{
  assertReadEnabled();
  OdDbEntityImpl* pImpl = entityImpl(this);
  return pImpl->isInvisible() || (pImpl->m_explicitFlags & OdDbEntityImpl::kHidden) ? OdDb::kInvisible
                                                                                   : OdDb::kVisible;
}

OdResult OdDbEntity::setVisibilityImpl(OdDb::Visibility visibility, bool doSubents)
{
  assertReadEnabled();
  OdDbEntityImpl* pImpl = entityImpl(this);
  if (isDatabaseResident())
  {
    const bool bWasInvisible = pImpl->isInvisible();
    OdDbObject::checkWriteAndRecordUndo(this, false, true);
    if (OdDbUndoFiler* pFiler = entityUndoFiler(this, kUndoVisibility))
    {
      pFiler->writeBool(bWasInvisible);
      pFiler->writeBool(doSubents);
    }
  }
  else
    assertWriteEnabled();
  pImpl->setVisibilityRaw(visibility, doSubents);
  return eOk;
}

void OdDbEntity::setExtraInvisible(bool bInvisible)
{
  assertReadEnabled();
  OdDbEntityImpl* pImpl = entityImpl(this);
  if (isDatabaseResident())
  {
    const bool bWasHidden = (pImpl->m_explicitFlags & OdDbEntityImpl::kHidden) != 0;
    OdDbObject::checkWriteAndRecordUndo(this, false, true);
    if (OdDbUndoFiler* pFiler = entityUndoFiler(this, kUndoHidden)) pFiler->writeBool(bWasHidden);
  }
  else
    assertWriteEnabled();
  if (bInvisible)
    pImpl->m_explicitFlags |= OdDbEntityImpl::kHidden;
  else
    pImpl->m_explicitFlags &= OdUInt8(~OdDbEntityImpl::kHidden);
}

bool OdDbEntity::extraInvisible() const
{
  assertReadEnabled();
  return (entityImpl(this)->m_explicitFlags & OdDbEntityImpl::kHidden) != 0;
}

void OdDbEntity::applyUndoRecord(OdDbDwgFiler* pFiler, OdRxClass* pClass)
{
  if (pClass != OdDbEntity::classDesc())
  {
    OdDbObject::applyUndoRecord(pFiler, pClass);
    return;
  }
  switch (pFiler->readInt16())
  {
    case kUndoVisibility:
    {
      const bool bWasInvisible = pFiler->readBool();
      const bool doSubents = pFiler->readBool();
      setVisibility(bWasInvisible ? OdDb::kInvisible : OdDb::kVisible, doSubents);
      break;
    }
    case kUndoHidden:
      setExtraInvisible(pFiler->readBool());
      break;
    default:
      break;
  }
}

// Geometry the base knows nothing of ------------------------------------------------------------

bool OdDbEntity::isPlanar() const
{
  return false;
}

OdResult OdDbEntity::getPlane(OdGePlane&, OdDb::Planarity&) const
{
  return eNotApplicable;
}

void OdDbEntity::entityCoordinateSystem(OdGeMatrix3d& xform) const
{
  xform.setToIdentity();
}

// Transform and explode --------------------------------------------------------------------------

OdResult OdDbEntity::applyTransformImpl(const OdGeMatrix3d& xform)
{
  return xform.isUniScaledOrtho() ? eNotApplicable : eCannotTransformByNonUniformScalingMatrix;
}

OdResult OdDbEntity::transformedCopyImpl(const OdGeMatrix3d& xform, OdDbEntityPtr& pCopy) const
{
  OdRxObjectPtr pClone = clone();
  pCopy = OdDbEntityPtr(pClone);
  const OdResult result = pCopy.isNull() ? eNotApplicable : pCopy->applyTransform(xform);
  if (result != eOk) pCopy.release();
  return result;
}

OdResult OdDbEntity::explodeImpl(OdRxObjectPtrArray&) const
{
  return eNotApplicable;
}

OdResult OdDbEntity::explodeGeometry(OdRxObjectPtrArray& entitySet) const
{
  assertReadEnabled();
  return oddbExplodeByDrawing(this, entitySet);
}

namespace
{
OdResult appendPieces(OdRxObjectPtrArray& pieces, const OdResBufPtr& pXData, OdDbBlockTableRecord* pBlock,
                      OdDbObjectIdArray* pIds)
{
  for (unsigned i = 0; i < pieces.size(); ++i)
  {
    OdDbEntityPtr pPiece = OdDbEntityPtr(pieces[i]);
    if (!pXData.isNull()) pPiece->setXData(pXData.get());
    const OdDbObjectId id = pBlock->appendEntity(pPiece);
    pieces[i].release();
    if (pIds) pIds->push_back(id);
  }
  return eOk;
}
}  // namespace

OdResult OdDbEntity::explodeToBlock(OdDbBlockTableRecord* pBlock, OdDbObjectIdArray* pIds)
{
  OdRxObjectPtrArray pieces;
  const OdResult result = explode(pieces);
  if (result != eOk) return result;
  return appendPieces(pieces, xData(), pBlock, pIds);
}

OdResult OdDbEntity::explodeGeometryToBlock(OdDbBlockTableRecord* pBlock, OdDbObjectIdArray* pIds)
{
  OdRxObjectPtrArray pieces;
  const OdResult result = explodeGeometry(pieces);
  if (result != eOk) return result;
  return appendPieces(pieces, OdResBufPtr(), pBlock, pIds);
}

OdResult oddbNotifyGsModelOfEntity(const OdDbObjectId& entityId)
{
  OdDbObjectPtr pObject = entityId.openObject();
  if (pObject.isNull() || !pObject->getRxClass()->isDerivedFrom(OdDbEntity::classDesc()))
    return eObjectToMoveNotAnEntity;
  OdGsCache* pNode = pObject->gsNode();
  OdGsModel* pModel = pNode ? pNode->model() : nullptr;
  if (pModel) pModel->onModifiedById(pObject.get(), pObject->ownerId());
  return eOk;
}
