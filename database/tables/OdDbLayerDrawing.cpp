// Layer records in the drawing pipeline: the layer traits, and the per-viewport overrides applied
// per viewport.
#include <cwchar>

#include "DbLineWeights.h"
#include "Gi/OdGiLayerTraits.h"
#include "Gi/OdGiSubEntityTraits.h"
#include "Gi/OdGiViewportDraw.h"
#include "OdCmEntityColor.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbLayerTableRecordImpl.h"

namespace
{
OdGiLayerTraitsPtr layerTraitsOf(OdGiDrawableTraits* pTraits)
{
  if (!pTraits || !OdGiLayerTraits::classDesc()) return OdGiLayerTraitsPtr();
  OdRxObject* pAsked = pTraits->queryInterface(OdGiLayerTraits::classDesc());
  if (!pAsked) return OdGiLayerTraitsPtr();
  return OdGiLayerTraitsPtr(static_cast<OdGiLayerTraits*>(pAsked), kOdRxObjAttach);
}

OdUInt32 withBit(OdUInt32 flags, OdUInt32 bit, bool on)
{
  return on ? (flags | bit) : (flags & ~bit);
}
}  // namespace

OdUInt32 OdDbLayerTableRecord::setAttributesImpl(OdGiDrawableTraits* pTraits) const
{
  OdUInt32 flags = OdDbSymbolTableRecord::setAttributesImpl(pTraits);
  OdGiLayerTraitsPtr pLayerTraits = layerTraitsOf(pTraits);
  if (pLayerTraits.isNull()) return flags;
  assertReadEnabled();
  OdDbLayerTableRecordImpl* pImpl = OdDbLayerTableRecordImpl::getImpl(this);
  flags =
      withBit(flags, OdGiLayerTraits::kLayerZero, ::wcscasecmp(pImpl->m_name.c_str(), L"0") == 0);
  flags =
      withBit(flags, OdGiLayerTraits::kFrozen, pImpl->hasFlag(OdDbLayerTableRecordImpl::kFrozen));
  flags = withBit(flags, OdGiLayerTraits::kOff, pImpl->m_off);
  flags = withBit(flags, OdGiLayerTraits::kPlottable, pImpl->plottableForFile());
  flags =
      withBit(flags, OdGiLayerTraits::kLocked, pImpl->hasFlag(OdDbLayerTableRecordImpl::kLocked));
  pLayerTraits->setColor(pImpl->m_color.entityColor());
  pLayerTraits->setPlotStyleName(OdDb::kPlotStyleNameById, pImpl->plotStyleNameId());
  pLayerTraits->setLineType(pImpl->linetypeId());
  pLayerTraits->setLineWeight(
      OdDb::LineWeight(oddbLineWeightFromIndex(OdUInt8(pImpl->m_lineWeightIndex))));
  pLayerTraits->setMaterial(pImpl->materialId());
  pLayerTraits->setTransparency(transparency());
  return flags;
}

bool OdDbLayerTableRecord::worldDrawImpl(OdGiWorldDraw* /*pWd*/) const
{
  return !OdDbLayerTableRecordImpl::getImpl(this)->cachedHasOverrides(this);
}

void OdDbLayerTableRecord::viewportDrawImpl(OdGiViewportDraw* pVd) const
{
  if (!pVd) return;
  OdGiSubEntityTraits& traits = pVd->subEntityTraits();
  const OdDbObjectId viewportId(pVd->viewportObjectId());
  OdCmEntityColor color;
  color.setColor(viewportColor(viewportId).color());
  traits.setTrueColor(color);
  traits.setPlotStyleName(OdDb::kPlotStyleNameById, viewportPlotStyleNameId(viewportId));
  traits.setLineType(viewportLinetypeObjectId(viewportId));
  traits.setLineWeight(viewportLineWeight(viewportId));
  traits.setTransparency(viewportTransparency(viewportId));
}
