// Multileaders: the entity class, its contexts, contents and per-line overrides.
#include "OdDbMLeader.h"

#include <cmath>

#include "DbMLeaderClasses.h"
#include "OdDbMLeaderImpl.h"
#include "OdDbMLeaderRecomputePE.h"
#include "OdObjectWithImpl.h"
#include "RxDefineMembers.h"

ODRX_DEFINE_MEMBERS_EX(OdDbMLeader, OdDbEntity, L"AcDbMLeader", &OdDbMLeader::pseudoConstructor,
                       27, 25, 1025, L"MULTILEADER", L"ACDB_MLEADER_CLASS", 387)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbMLeaderRecomputePE, OdRxObject)

OdRxObjectPtr OdDbMLeader::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbMLeader, OdDbMLeaderImpl>, kOdRxObjAttach);
}

OdDbMLeader::OdDbMLeader() : OdDbEntity(new OdDbMLeaderImpl) {}
OdDbMLeader::OdDbMLeader(OdDbEntityImpl* pImpl) : OdDbEntity(pImpl) {}
OdDbMLeader::~OdDbMLeader() = default;

void oddbRegisterMLeaderClasses()
{
  OdDbMLeader::registerClass();
  OdDbMLeaderRecomputePE::registerClass();
}

void oddbUnregisterMLeaderClasses()
{
  OdDbMLeaderRecomputePE::unregisterClass();
  OdDbMLeader::unregisterClass();
}

namespace
{
// The multileader context data objects of the annotation scales are not
// built yet: no annotative multileader has per-scale contexts to visit.
void scaleContextsOf(OdDbMLeaderImpl* pLeader, OdArray<OdDbMLeaderAnnotContextImpl*>& contexts)
{
  (void)pLeader;
  (void)contexts;
}
}  // namespace

MLContextIterator::MLContextIterator(OdDbMLeaderImpl* pLeader)
{
  if (pLeader->m_annotative) scaleContextsOf(pLeader, m_contexts);
  if (m_contexts.isEmpty()) m_contexts.push_back(&pLeader->m_context);
}

CMLContent& CMLContent::operator=(const CMLContent& other)
{
  m_contentType = other.m_contentType;
  m_location = other.m_location;
  m_normal = other.m_normal;
  m_rotation = other.m_rotation;
  return *this;
}

void MLContent_Block::copyFrom(const MLContent_Block& other)
{
  CMLContent::operator=(other);
  m_blockRecordId = other.m_blockRecordId;
  m_scale = other.m_scale;
  m_color = other.m_color;
  m_transform = other.m_transform;
}

void MLContent_Text::copyFrom(const MLContent_Text& other)
{
  CMLContent::operator=(other);
  m_contents = other.m_contents;
  m_textStyleId = other.m_textStyleId;
  m_direction = other.m_direction;
  m_width = other.m_width;
  m_height = other.m_height;
  m_lineSpacingFactor = other.m_lineSpacingFactor;
  m_lineSpacingStyle = other.m_lineSpacingStyle;
  m_color = other.m_color;
  m_attachment = other.m_attachment;
  m_flowDirection = other.m_flowDirection;
  m_backgroundColor = other.m_backgroundColor;
  m_backgroundScaleFactor = other.m_backgroundScaleFactor;
  m_backgroundTransparency = other.m_backgroundTransparency;
  m_backgroundColorOn = other.m_backgroundColorOn;
  m_backgroundFillOn = other.m_backgroundFillOn;
  m_columnType = other.m_columnType;
  m_autoHeight = other.m_autoHeight;
  m_columnWidth = other.m_columnWidth;
  m_columnGutter = other.m_columnGutter;
  m_columnFlowReversed = other.m_columnFlowReversed;
  m_columnSizes = other.m_columnSizes;
  m_wordBreak = other.m_wordBreak;
  m_extraFlag = other.m_extraFlag;
}

void MLLeaderLine::setOverride(int bit, bool on)
{
  if (on)
    m_overrideFlags |= (1u << bit);
  else
    m_overrideFlags &= ~(1u << bit);
}

void MLLeaderLine::setLineType(OdInt16 type)
{
  m_lineType = type;
  setOverride(kLineType, type != 1);
}

void MLLeaderLine::setLineColor(const OdCmColor& color)
{
  m_lineColor = color;
  setOverride(kLineColor, !color.isByBlock());
}

void MLLeaderLine::setLineTypeId(const OdDbObjectId& id)
{
  m_lineTypeId = id;
  setOverride(kLineTypeId, !id.isNull());
}

void MLLeaderLine::setLineWeight(OdInt32 weight)
{
  m_lineWeight = weight;
  setOverride(kLineWeight, weight != -2);
}

void MLLeaderLine::setArrowSize(double size)
{
  m_arrowSize = size;
  setOverride(kArrowSize, size != 0.0);
}

void MLLeaderLine::setArrowSymbolId(const OdDbObjectId& id)
{
  m_arrowSymbolId = id;
  setOverride(kArrowSymbolId, !id.isNull());
}

OdDbMLeaderAnnotContextImpl::OdDbMLeaderAnnotContextImpl(const OdDbMLeaderAnnotContextImpl& other)
    : OdDbAnnotScaleObjectContextDataImpl()
{
  *this = other;
}

OdDbMLeaderAnnotContextImpl::~OdDbMLeaderAnnotContextImpl() { delete m_pContent; }

OdDbMLeaderAnnotContextImpl& OdDbMLeaderAnnotContextImpl::operator=(
    const OdDbMLeaderAnnotContextImpl& other)
{
  if (this == &other) return *this;
  m_version = other.m_version;
  m_bTransient = other.m_bTransient;
  m_bAux = other.m_bAux;
  m_bDefault = other.m_bDefault;
  m_leaderRoots = other.m_leaderRoots;
  m_contentScale = other.m_contentScale;
  m_contentBasePoint = other.m_contentBasePoint;
  m_textHeight = other.m_textHeight;
  m_arrowSize = other.m_arrowSize;
  m_landingGap = other.m_landingGap;
  m_textLeftAttachmentType = other.m_textLeftAttachmentType;
  m_textRightAttachmentType = other.m_textRightAttachmentType;
  m_textAlignmentType = other.m_textAlignmentType;
  m_blockConnectionType = other.m_blockConnectionType;
  m_plane = other.m_plane;
  m_planeOrigin = other.m_planeOrigin;
  m_planeXAxis = other.m_planeXAxis;
  m_planeYAxis = other.m_planeYAxis;
  m_planeNormalReversed = other.m_planeNormalReversed;
  m_textTopAttachmentType = other.m_textTopAttachmentType;
  m_textBottomAttachmentType = other.m_textBottomAttachmentType;
  clearContent();
  if (other.m_pContent) setContentCopy(other.m_pContent);
  return *this;
}

OdResult OdDbMLeaderAnnotContextImpl::upgradeAfterLoad(OdDbObject* pObject, int saveType,
                                                       int version, OdAuditInfo* pAuditInfo)
{
  (void)pAuditInfo;
  if (version > 23 || saveType != 0 || m_hasMText || m_leaderRoots.size() != 1) return eOk;
  MLContent_Block* pBlock = static_cast<MLContent_Block*>(content(1));
  if (!pBlock || !pObject || !OdDbMLeader::classDesc() || !pObject->getRxClass() ||
      !pObject->getRxClass()->isDerivedFrom(OdDbMLeader::classDesc())) return eOk;
  const OdDbMLeaderImpl* pLeader = OdDbMLeaderImpl::getImpl(static_cast<OdDbMLeader*>(pObject));
  const bool doglegOn = pLeader->m_textAttachmentDirection == 0 && pLeader->m_enableDogleg;
  const MLLeaderRoot& root = m_leaderRoots[0];
  if (doglegOn || !pLeader->m_extendLeaderToText || root.m_leaderLines.size() != 1) return eOk;
  const MLLeaderLine& line = root.m_leaderLines[0];
  if (line.m_lineType != 1 || !(std::fabs(line.m_landingDistance) <= 1e-10)) return eOk;
  const double d = m_contentBasePoint.x - pBlock->m_location.x;
  if (!(std::fabs(d) > 1e-10)) return eOk;
  if (root.m_direction.x > 0.0)
    pBlock->m_location.x += d;
  else if (root.m_direction.x < 0.0)
    pBlock->m_location.x -= d;
  return eOk;
}

void OdDbMLeaderAnnotContextImpl::clearContent()
{
  delete m_pContent;
  m_pContent = nullptr;
  m_contentKind = 0;
  m_hasMText = false;
  m_hasBlock = false;
}

CMLContent* OdDbMLeaderAnnotContextImpl::createContent(OdInt16 kind)
{
  if (kind == m_contentKind) return m_pContent;
  clearContent();
  if (kind == 1)
  {
    m_pContent = new MLContent_Block;
    m_hasBlock = true;
    m_contentKind = 1;
  }
  else if (kind == 2)
  {
    m_pContent = new MLContent_Text;
    m_hasMText = true;
    m_contentKind = 2;
  }
  return m_pContent;
}

CMLContent* OdDbMLeaderAnnotContextImpl::content(OdInt16 kind) const
{
  if (kind != m_contentKind || !m_pContent || m_pContent->m_contentType != kind) return nullptr;
  return m_pContent;
}

void OdDbMLeaderAnnotContextImpl::setContentCopy(const CMLContent* pSource)
{
  clearContent();
  if (!pSource) return;
  if (pSource->m_contentType == 1)
  {
    MLContent_Block* pBlock = new MLContent_Block;
    pBlock->copyFrom(*static_cast<const MLContent_Block*>(pSource));
    m_pContent = pBlock;
    m_hasBlock = true;
  }
  else if (pSource->m_contentType == 2)
  {
    MLContent_Text* pText = new MLContent_Text;
    pText->copyFrom(*static_cast<const MLContent_Text*>(pSource));
    m_pContent = pText;
    m_hasMText = true;
  }
  // The kind follows the source; a source of an unknown kind leaves no
  // content, and the kind 0 keeps the invariant with it.
  m_contentKind = m_pContent ? pSource->m_contentType : 0;
}

void OdDbMLeaderAnnotContextImpl::updatePlane()
{
  OdGeVector3d xAxis = m_planeXAxis;
  OdGeVector3d yAxis = m_planeYAxis;
  int xStatus = 0, yStatus = 0;
  xAxis.normalize(OdGeContext::defaultTol, xStatus);
  yAxis.normalize(OdGeContext::defaultTol, yStatus);
  const bool xFailed = xStatus != 0, yFailed = yStatus != 0;
  if (xFailed && yFailed)
  {
    xAxis = OdGeVector3d::kXAxis;
    yAxis = OdGeVector3d::kYAxis;
  }
  else if (xFailed)
    xAxis = yAxis.perpVector();
  else if (yFailed)
    yAxis = xAxis.perpVector();
  // Parallel or unusable axes (a file may hold anything) span no plane: the
  // XY directions stand in for them.
  const double spanned = xAxis.crossProduct(yAxis).length();
  if (spanned > 1e-10)
    m_plane.set(m_planeOrigin, xAxis, yAxis);
  else
    m_plane.set(m_planeOrigin, OdGeVector3d::kXAxis, OdGeVector3d::kYAxis);
}

OdDbMLeaderImpl::OdDbMLeaderImpl()
{
  m_context.m_arrowSize = 4.0;
  m_context.m_planeOrigin = OdGePoint3d::kOrigin;
  m_context.m_planeXAxis = OdGeVector3d::kXAxis;
  m_context.m_planeYAxis = OdGeVector3d::kYAxis;
  m_context.m_plane.set(OdGePoint3d::kOrigin, OdGeVector3d::kXAxis, OdGeVector3d::kYAxis);
  m_context.m_hasMText = false;
  m_context.m_hasBlock = false;
}

OdDbMLeaderImpl::~OdDbMLeaderImpl() = default;

void OdDbMLeaderImpl::setOverride(int bit, bool on)
{
  if (bit < 0 || bit > 31) return;
  if (on)
    m_overrideFlags |= (1u << bit);
  else
    m_overrideFlags &= ~(1u << bit);
}
