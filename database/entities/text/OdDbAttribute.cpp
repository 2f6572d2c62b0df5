// Attributes and attribute definitions: accessors, the definition's display mode, drawing and placement from a block.
#include "OdDbAttributeImpl.h"

#include "DbBuiltInClassMembers.h"
#include "DbEntityFieldSupport.h"
#include "Ge/OdGeMatrix3d.h"
#include "Gi/OdGiCommonDraw.h"
#include "Gi/OdGiContext.h"
#include "Gi/OdGiViewportDraw.h"
#include "Gi/OdGiViewportGeometry.h"
#include "Gi/OdGiWorldDraw.h"
#include "Gi/OdGiWorldGeometry.h"
#include "OdDbDatabase.h"
#include "OdObjectWithImpl.h"
#include "OdResBuf.h"

ODDB_BUILTIN_DEFINE_MEMBERS(OdDbAttribute, OdDbText, 2)
ODDB_BUILTIN_DEFINE_MEMBERS(OdDbAttributeDefinition, OdDbText, 3)

namespace
{
// The flag of the drawable traits that hides an entity.
const OdUInt32 kDrawableInvisible = 0x10;
// The regeneration type of extents computations.
const int kExtentsRegen = 7;

// The drawing of a draw context; null when it has none.
OdDbDatabase* contextDatabase(const OdGiCommonDraw* pDraw)
{
  OdGiContext* pContext = pDraw ? pDraw->context() : nullptr;
  return entity_fields::kindOf<OdDbDatabase>(pContext ? pContext->database() : nullptr);
}

// Whether the id is the model space or paper space block of the drawing.
bool isLayoutBlock(OdDbDatabase* pDb, const OdDbObjectId& id)
{
  return pDb && !id.isNull() && (id == pDb->getModelSpaceId() || id == pDb->getPaperSpaceId());
}
}  // namespace

// ---------------------------------------------------------------------------
// Implementation

OdString OdDbAttributeDefinitionImpl::displayString() const
{
  if (m_id.isNull() || isLayoutBlock(m_pDatabase, ownerId())) return m_tag;
  return m_textString;
}

void oddbAttDefDisplayMode(const OdDbAttributeDefinition* pDefinition, OdDbDatabase* pDb,
                           const OdGiCommonDraw* pDraw, bool& drawTag, bool& showValue)
{
  const OdDbAttributeDefinitionImpl* pImpl = OdDbAttributeDefinitionImpl::getImpl(pDefinition);
  if (!pDb) pDb = pImpl->m_pDatabase;
  showValue = false;
  drawTag = false;
  const OdDbObjectId owner = pDefinition->ownerId();
  if (owner.isNull())
  {
    drawTag = true;
    return;
  }
  if (isLayoutBlock(pDb, owner))
  {
    // A definition standing in a layout shows the value of a field whose
    // text is the value; fields are not evaluated yet, so it shows its tag.
    drawTag = true;
    (void)pDraw;
    (void)kExtentsRegen;
    return;
  }
  if (!pImpl->hasFlag(OdDbAttributeImpl::kConstant)) return;
  const int mode = pDb ? pDb->getATTMODE() : 1;
  if (mode == 1)
    showValue = !pImpl->hasFlag(OdDbAttributeImpl::kInvisible);
  else if (mode == 2)
    showValue = true;
}

// ---------------------------------------------------------------------------
// The attribute

OdRxObjectPtr OdDbAttribute::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbAttribute, OdDbAttributeImpl>, kOdRxObjAttach);
}

OdDbAttribute::OdDbAttribute() : OdDbText(new OdDbAttributeImpl) {}
OdDbAttribute::OdDbAttribute(OdDbEntityImpl* pImpl) : OdDbText(pImpl) {}
OdDbAttribute::~OdDbAttribute() = default;

OdString OdDbAttribute::tag() const
{
  assertOpenForRead();
  return OdDbAttributeImpl::getImpl(this)->m_tag;
}

void OdDbAttribute::setTag(const OdString& tag)
{
  assertWriteEnabled();
  OdDbAttributeImpl::getImpl(this)->m_tag = tag;
}

bool OdDbAttribute::isInvisible() const
{
  assertOpenForRead();
  return OdDbAttributeImpl::getImpl(this)->hasFlag(OdDbAttributeImpl::kInvisible);
}

void OdDbAttribute::setInvisible(bool invisible)
{
  assertWriteEnabled();
  OdDbAttributeImpl::getImpl(this)->setFlag(OdDbAttributeImpl::kInvisible, invisible);
}

bool OdDbAttribute::isConstant() const
{
  assertOpenForRead();
  return OdDbAttributeImpl::getImpl(this)->hasFlag(OdDbAttributeImpl::kConstant);
}

bool OdDbAttribute::isVerifiable() const
{
  assertOpenForRead();
  return OdDbAttributeImpl::getImpl(this)->hasFlag(OdDbAttributeImpl::kVerifiable);
}

bool OdDbAttribute::isPreset() const
{
  assertOpenForRead();
  return OdDbAttributeImpl::getImpl(this)->hasFlag(OdDbAttributeImpl::kPreset);
}

int OdDbAttribute::fieldLength() const
{
  assertOpenForRead();
  return OdDbAttributeImpl::getImpl(this)->m_fieldLength;
}

void OdDbAttribute::setFieldLength(int fieldLength)
{
  assertWriteEnabled();
  OdDbAttributeImpl::getImpl(this)->m_fieldLength = OdInt16(fieldLength);
}

bool OdDbAttribute::lockPositionInBlock() const
{
  assertOpenForRead();
  return OdDbAttributeImpl::getImpl(this)->hasFlag(OdDbAttributeImpl::kLockPosition);
}

void OdDbAttribute::setLockPositionInBlock(bool lock)
{
  assertWriteEnabled();
  OdDbAttributeImpl::getImpl(this)->setFlag(OdDbAttributeImpl::kLockPosition, lock);
}

bool OdDbAttribute::isMTextAttribute() const
{
  assertOpenForRead();
  return OdDbAttributeImpl::getImpl(this)->isMTextAttribute();
}

void OdDbAttribute::setAttributeFromBlock(const OdDbAttributeDefinition* pDefinition,
                                          const OdGeMatrix3d& blockTransform)
{
  assertWriteEnabled();
  pDefinition->assertOpenForRead();
  copyPropertiesFrom(pDefinition, true);
  OdResBufPtr pXData = pDefinition->xData(OdString());
  if (!pXData.isNull()) setXData(pXData);
  setNormal(pDefinition->normal());
  setPosition(pDefinition->position());
  setAlignmentPoint(pDefinition->alignmentPoint());
  setThickness(pDefinition->thickness());
  setOblique(pDefinition->oblique());
  setRotation(pDefinition->rotation());
  if (pDefinition->height() > 0.0) setHeight(pDefinition->height());
  setWidthFactor(pDefinition->widthFactor());
  mirrorInX(pDefinition->isMirroredInX());
  mirrorInY(pDefinition->isMirroredInY());
  setTextString(pDefinition->textString());
  setTextStyle(pDefinition->textStyle());
  setHorizontalMode(pDefinition->horizontalMode());
  setVerticalMode(pDefinition->verticalMode());
  OdDbAttributeImpl* pImpl = OdDbAttributeImpl::getImpl(this);
  const OdDbAttributeDefinitionImpl* pSource = OdDbAttributeDefinitionImpl::getImpl(pDefinition);
  pImpl->m_fieldLength = pSource->m_fieldLength;
  pImpl->m_tag = pSource->m_tag;
  const OdUInt8 copied = OdDbAttributeImpl::kFiledFlags | OdDbAttributeImpl::kLockPosition;
  pImpl->m_attributeFlags = OdUInt8((pImpl->m_attributeFlags & ~copied) | (pSource->m_attributeFlags & copied));
  setAttributeFromBlock(blockTransform);
}

void OdDbAttribute::setAttributeFromBlock(const OdGeMatrix3d& blockTransform)
{
  assertWriteEnabled();
  OdDbDatabase* pDb = database();
  const bool mirrorText = pDb ? pDb->getMIRRTEXT() : false;
  OdDbAttributeImpl* pImpl = OdDbAttributeImpl::getImpl(this);
  const OdString text = pImpl->m_textString;
  pImpl->m_textString.empty();
  pImpl->transformBy(blockTransform, mirrorText, false, false);
  setTextString(text);
}

bool OdDbAttribute::worldDrawImpl(OdGiWorldDraw* pWd) const
{
  assertOpenForRead();
  OdDbAttributeImpl* pImpl = OdDbAttributeImpl::getImpl(this);
  OdDbDatabase* pDb = contextDatabase(pWd);
  const int mode = pDb ? pDb->getATTMODE() : 1;
  if (mode == 0 || (mode == 1 && pImpl->hasFlag(OdDbAttributeImpl::kInvisible))) return true;
  if ((pImpl->m_drawPerViewport || pImpl->annotativeForDrawing(this)) && int(pWd->regenType()) <= 4) return false;
  pImpl->drawText(pWd->geometry(), pWd, false, this);
  return true;
}

void OdDbAttribute::viewportDrawImpl(OdGiViewportDraw* pVd) const
{
  OdDbText::viewportDrawImpl(pVd);
}

// ---------------------------------------------------------------------------
// The definition

OdRxObjectPtr OdDbAttributeDefinition::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbAttributeDefinition, OdDbAttributeDefinitionImpl>,
                       kOdRxObjAttach);
}

OdDbAttributeDefinition::OdDbAttributeDefinition() : OdDbText(new OdDbAttributeDefinitionImpl) {}
OdDbAttributeDefinition::OdDbAttributeDefinition(OdDbEntityImpl* pImpl) : OdDbText(pImpl) {}
OdDbAttributeDefinition::~OdDbAttributeDefinition() = default;

OdString OdDbAttributeDefinition::tag() const
{
  assertOpenForRead();
  return OdDbAttributeDefinitionImpl::getImpl(this)->m_tag;
}

void OdDbAttributeDefinition::setTag(const OdString& tag)
{
  assertWriteEnabled();
  OdDbAttributeDefinitionImpl::getImpl(this)->m_tag = tag;
}

OdString OdDbAttributeDefinition::prompt() const
{
  assertOpenForRead();
  return OdDbAttributeDefinitionImpl::getImpl(this)->m_prompt;
}

void OdDbAttributeDefinition::setPrompt(const OdString& prompt)
{
  assertWriteEnabled();
  OdDbAttributeDefinitionImpl::getImpl(this)->m_prompt = prompt;
}

bool OdDbAttributeDefinition::isInvisible() const
{
  assertOpenForRead();
  return OdDbAttributeDefinitionImpl::getImpl(this)->hasFlag(OdDbAttributeImpl::kInvisible);
}

void OdDbAttributeDefinition::setInvisible(bool invisible)
{
  assertWriteEnabled();
  OdDbAttributeDefinitionImpl::getImpl(this)->setFlag(OdDbAttributeImpl::kInvisible, invisible);
}

bool OdDbAttributeDefinition::isConstant() const
{
  assertOpenForRead();
  return OdDbAttributeDefinitionImpl::getImpl(this)->hasFlag(OdDbAttributeImpl::kConstant);
}

void OdDbAttributeDefinition::setConstant(bool constant)
{
  assertWriteEnabled();
  OdDbAttributeDefinitionImpl::getImpl(this)->setFlag(OdDbAttributeImpl::kConstant, constant);
}

bool OdDbAttributeDefinition::isVerifiable() const
{
  assertOpenForRead();
  return OdDbAttributeDefinitionImpl::getImpl(this)->hasFlag(OdDbAttributeImpl::kVerifiable);
}

void OdDbAttributeDefinition::setVerifiable(bool verifiable)
{
  assertWriteEnabled();
  OdDbAttributeDefinitionImpl::getImpl(this)->setFlag(OdDbAttributeImpl::kVerifiable, verifiable);
}

bool OdDbAttributeDefinition::isPreset() const
{
  assertOpenForRead();
  return OdDbAttributeDefinitionImpl::getImpl(this)->hasFlag(OdDbAttributeImpl::kPreset);
}

void OdDbAttributeDefinition::setPreset(bool preset)
{
  assertWriteEnabled();
  OdDbAttributeDefinitionImpl::getImpl(this)->setFlag(OdDbAttributeImpl::kPreset, preset);
}

int OdDbAttributeDefinition::fieldLength() const
{
  assertOpenForRead();
  return OdDbAttributeDefinitionImpl::getImpl(this)->m_fieldLength;
}

void OdDbAttributeDefinition::setFieldLength(int fieldLength)
{
  assertWriteEnabled();
  OdDbAttributeDefinitionImpl::getImpl(this)->m_fieldLength = OdInt16(fieldLength);
}

bool OdDbAttributeDefinition::lockPositionInBlock() const
{
  assertOpenForRead();
  return OdDbAttributeDefinitionImpl::getImpl(this)->hasFlag(OdDbAttributeImpl::kLockPosition);
}

void OdDbAttributeDefinition::setLockPositionInBlock(bool lock)
{
  assertWriteEnabled();
  OdDbAttributeDefinitionImpl::getImpl(this)->setFlag(OdDbAttributeImpl::kLockPosition, lock);
}

bool OdDbAttributeDefinition::isMTextAttributeDefinition() const
{
  assertOpenForRead();
  return OdDbAttributeDefinitionImpl::getImpl(this)->isMTextAttribute();
}

OdUInt32 OdDbAttributeDefinition::setAttributesImpl(OdGiDrawableTraits* pTraits) const
{
  OdUInt32 flags = OdDbText::setAttributesImpl(pTraits);
  if (flags & kDrawableInvisible) return flags;
  OdDbDatabase* pDb = database();
  // A drawing loaded as an external reference takes the setting of the
  // drawing that references it.
  for (int depth = 0; pDb && depth < 64; ++depth)
  {
    const OdDbObjectId hostBlock = pDb->xrefBlockId();
    OdDbDatabase* pHost = hostBlock.isNull() ? nullptr : hostBlock.database();
    if (!pHost || pHost == pDb) break;
    pDb = pHost;
  }
  bool drawTag = false, showValue = false;
  oddbAttDefDisplayMode(this, pDb, nullptr, drawTag, showValue);
  if (!drawTag && !showValue) flags |= kDrawableInvisible;
  return flags;
}

bool OdDbAttributeDefinition::worldDrawImpl(OdGiWorldDraw* pWd) const
{
  assertOpenForRead();
  OdDbAttributeDefinitionImpl* pImpl = OdDbAttributeDefinitionImpl::getImpl(this);
  bool drawTag = false, showValue = false;
  oddbAttDefDisplayMode(this, contextDatabase(pWd), pWd, drawTag, showValue);
  if (drawTag)
  {
    if (pImpl->isAnnotative(this) && int(pWd->regenType()) <= 4) return false;
    pImpl->drawTextString(pWd->geometry(), pWd, pImpl->m_tag, OdString(), false, this);
    return true;
  }
  if (!showValue) return true;
  return OdDbText::worldDrawImpl(pWd);
}

void OdDbAttributeDefinition::viewportDrawImpl(OdGiViewportDraw* pVd) const
{
  assertOpenForRead();
  OdDbAttributeDefinitionImpl* pImpl = OdDbAttributeDefinitionImpl::getImpl(this);
  bool drawTag = false, showValue = false;
  oddbAttDefDisplayMode(this, contextDatabase(pVd), pVd, drawTag, showValue);
  if (drawTag)
    pImpl->drawTextString(pVd->geometry(), pVd, pImpl->m_tag, OdString(), true, this);
  else if (showValue)
    OdDbText::viewportDrawImpl(pVd);
}
