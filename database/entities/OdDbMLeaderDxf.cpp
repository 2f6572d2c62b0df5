// Multileaders in DXF: the "AcDbMLeader" groups and the nested context sections.
#include <algorithm>

#include "OdDbDxfFiler.h"
#include "OdDbMLeaderImpl.h"
#include "OdDbMLeaderStyle.h"
#include "OdError.h"

namespace
{
const OdInt16 kRecordVersion = 2;
// The largest single-precision value: a background factor above it is not one.
const double kFloatMax = 3.4028234663852886e38;

enum SectionState
{
  kContextLevel = 1,
  kInLeader = 2,
  kInLeaderLine = 3,
  kAfterLeaderLine = 4,
  kAfterLeader = 5
};

void readColor(OdDbDxfFiler* pFiler, OdCmColor& color)
{
  oddbSetColorFromDxfInt32(OdUInt32(pFiler->readInt32()), color);
}

OdGePoint3d readPoint(OdDbDxfFiler* pFiler)
{
  OdGePoint3d point;
  pFiler->readPoint3d(point);
  return point;
}

bool omitted(const OdDbDxfFiler* pFiler, bool isDefault)
{
  return isDefault && !pFiler->includesDefaultValues();
}

void readTextList(OdDbDxfFiler* pFiler, MLContent_Text& text)
{
  while (!pFiler->atEndOfSubclass())
  {
    const int code = pFiler->nextGroupCode();
    switch (code)
    {
      case 296: pFiler->pushBackItem(); return;
      case 11: pFiler->readVector3d(text.m_normal); break;
      case 12: pFiler->readPoint3d(text.m_location); break;
      case 13: pFiler->readVector3d(text.m_direction); break;
      case 42: text.m_rotation = pFiler->readDouble(); break;
      case 43: text.m_width = pFiler->readDouble(); break;
      case 44: text.m_height = pFiler->readDouble(); break;
      case 45: text.m_lineSpacingFactor = pFiler->readDouble(); break;
      case 90: readColor(pFiler, text.m_color); break;
      case 91: readColor(pFiler, text.m_backgroundColor); break;
      case 92: text.m_backgroundTransparency = pFiler->readUInt32(); break;
      case 141:
      {
        const double factor = pFiler->readDouble();
        text.m_backgroundScaleFactor = factor > kFloatMax ? 0.0 : factor;
        break;
      }
      case 142: text.m_columnWidth = pFiler->readDouble(); break;
      case 143: text.m_columnGutter = pFiler->readDouble(); break;
      case 144: text.m_columnSizes.push_back(pFiler->readDouble()); break;
      case 170: text.m_lineSpacingStyle = OdInt16(pFiler->readUInt16()); break;
      case 171: text.m_attachment = OdInt16(pFiler->readUInt16()); break;
      case 172: text.m_flowDirection = OdInt16(pFiler->readUInt16()); break;
      case 173: text.m_columnType = OdInt16(pFiler->readUInt16()); break;
      case 291: text.m_backgroundColorOn = pFiler->readBool(); break;
      case 292: text.m_backgroundFillOn = pFiler->readBool(); break;
      case 293: text.m_autoHeight = pFiler->readBool(); break;
      case 294: text.m_columnFlowReversed = pFiler->readBool(); break;
      case 295: text.m_wordBreak = pFiler->readBool(); break;
      case 304: text.m_contents = pFiler->readString(); break;
      case 340: text.m_textStyleId = pFiler->readObjectId(); break;
      default: break;
    }
  }
}

void readBlockList(OdDbDxfFiler* pFiler, MLContent_Block& block)
{
  int groups = 0, matrixValues = 0;
  while (groups < 22 && !pFiler->atEndOfSubclass())
  {
    switch (pFiler->nextGroupCode())
    {
      case 341: block.m_blockRecordId = pFiler->readObjectId(); break;
      case 14: pFiler->readVector3d(block.m_normal); break;
      case 15: pFiler->readPoint3d(block.m_location); break;
      case 16: pFiler->readScale3d(block.m_scale); break;
      case 46: block.m_rotation = pFiler->readDouble(); break;
      case 93: readColor(pFiler, block.m_color); break;
      case 47:
      {
        const double value = pFiler->readDouble();
        if (matrixValues < 16) block.m_transform[matrixValues / 4][matrixValues % 4] = value;
        ++matrixValues;
        break;
      }
      default: continue;  // not counted
    }
    ++groups;
  }
}

void writeTextList(OdDbDxfFiler* pFiler, const MLContent_Text& text)
{
  pFiler->writeString(304, text.m_contents);
  pFiler->writeVector3d(11, text.m_normal);
  pFiler->writeObjectId(340, text.m_textStyleId);
  pFiler->writePoint3d(12, text.m_location);
  pFiler->writeVector3d(13, text.m_direction);
  pFiler->writeDouble(42, text.m_rotation);
  pFiler->writeDouble(43, text.m_width);
  pFiler->writeDouble(44, text.m_height);
  pFiler->writeDouble(45, text.m_lineSpacingFactor);
  pFiler->writeInt16(170, text.m_lineSpacingStyle);
  pFiler->writeInt32(90, OdInt32(text.m_color.color()));
  pFiler->writeInt16(171, text.m_attachment);
  pFiler->writeInt16(172, text.m_flowDirection);
  pFiler->writeInt32(91, OdInt32(text.m_backgroundColor.color()));
  pFiler->writeDouble(141, text.m_backgroundScaleFactor);
  pFiler->writeInt32(92, OdInt32(text.m_backgroundTransparency));
  pFiler->writeBool(291, text.m_backgroundColorOn);
  pFiler->writeBool(292, text.m_backgroundFillOn);
  pFiler->writeInt16(173, text.m_columnType);
  pFiler->writeBool(293, text.m_autoHeight);
  pFiler->writeDouble(142, text.m_columnWidth);
  pFiler->writeDouble(143, text.m_columnGutter);
  pFiler->writeBool(294, text.m_columnFlowReversed);
  for (double size : text.m_columnSizes) pFiler->writeDouble(144, size);
  pFiler->writeBool(295, text.m_wordBreak);
}

void writeBlockList(OdDbDxfFiler* pFiler, const MLContent_Block& block)
{
  pFiler->writeObjectId(341, block.m_blockRecordId);
  pFiler->writeVector3d(14, block.m_normal);
  pFiler->writePoint3d(15, block.m_location);
  pFiler->writeScale3d(16, block.m_scale);
  pFiler->writeDouble(46, block.m_rotation);
  pFiler->writeInt32(93, OdInt32(block.m_color.color()));
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column)
      pFiler->writeDouble(47, block.m_transform[row][column]);
}
}  // namespace

OdResult OdDbMLeaderAnnotContextImpl::readDxfData(OdDbDxfFiler* pFiler, bool withoutBraces)
{
  m_hasMText = false;
  m_hasBlock = false;
  m_leaderRoots.clear();
  if (!withoutBraces)
  {
    if (pFiler->atEndOfSubclass()) return eOk;
    const int code = pFiler->nextGroupCode();
    if (code == 40)
      pFiler->pushBackItem();
    else if (code != 300)
      return eInvalidInput;
  }
  int state = kContextLevel;
  MLLeaderRoot* pRoot = nullptr;
  MLLeaderLine* pLine = nullptr;
  while (!pFiler->atEndOfSubclass())
  {
    const int code = pFiler->nextGroupCode();
    bool opened = false;
    if (code >= 301 && code <= 305)
    {
      const OdString text = pFiler->readString();
      if (code == 302 && text == L"LEADER{")
      {
        state = kInLeader;
        opened = true;
      }
      else if (code == 304 && text == L"LEADER_LINE{" && state >= kInLeader)
      {
        state = kInLeaderLine;
        opened = true;
      }
      else if (code == 305 && text == L"}" && state == kInLeaderLine)
        state = kAfterLeaderLine;
      else if (code == 303 && text == L"}" && (state == kAfterLeaderLine || state == kInLeader))
        state = kAfterLeader;
      else if (code == 301 && text == L"}" && (state == kContextLevel || state == kAfterLeader))
        break;
    }
    switch (state)
    {
      case kContextLevel:
        switch (code)
        {
          case 10: pFiler->readPoint3d(m_contentBasePoint); break;
          case 40: m_contentScale = pFiler->readDouble(); break;
          case 41: m_textHeight = pFiler->readDouble(); break;
          case 140: m_arrowSize = pFiler->readDouble(); break;
          case 145: m_landingGap = pFiler->readDouble(); break;
          case 110: pFiler->readPoint3d(m_planeOrigin); break;
          case 111: pFiler->readVector3d(m_planeXAxis); break;
          case 112: pFiler->readVector3d(m_planeYAxis); break;
          case 174: m_textLeftAttachmentType = OdInt16(pFiler->readUInt16()); break;
          case 175: m_textRightAttachmentType = OdInt16(pFiler->readUInt16()); break;
          case 176: m_textAlignmentType = OdInt16(pFiler->readUInt16()); break;
          case 177: m_blockConnectionType = OdInt16(pFiler->readUInt16()); break;
          case 272: m_textBottomAttachmentType = pFiler->readInt16(); break;
          case 273: m_textTopAttachmentType = pFiler->readInt16(); break;
          case 297: m_planeNormalReversed = pFiler->readBool(); break;
          case 290:
            m_hasMText = pFiler->readBool();
            if (m_hasMText)
            {
              // A fresh content: values of an earlier one (column sizes
              // append) must not mix with the record's.
              clearContent();
              readTextList(pFiler, *static_cast<MLContent_Text*>(createContent(2)));
            }
            break;
          case 296:
            m_hasBlock = pFiler->readBool();
            if (m_hasBlock)
            {
              clearContent();
              readBlockList(pFiler, *static_cast<MLContent_Block*>(createContent(1)));
            }
            break;
          default: break;
        }
        break;
      case kInLeader:
        switch (code)
        {
          case 302:
            if (opened)
            {
              m_leaderRoots.push_back(MLLeaderRoot());
              pRoot = &m_leaderRoots.last();
              pLine = nullptr;
            }
            break;
          case 10: pFiler->readPoint3d(pRoot->m_connectionPoint); break;
          case 11: pFiler->readVector3d(pRoot->m_direction); break;
          case 12: pRoot->m_breakStartPoints.push_back(readPoint(pFiler)); break;
          case 13: pRoot->m_breakEndPoints.push_back(readPoint(pFiler)); break;
          case 40: pRoot->m_landingDistance = pFiler->readDouble(); break;
          case 90: pRoot->m_leaderIndex = OdInt32(pFiler->readUInt32()); break;
          case 290: pRoot->m_connectionPointSet = pFiler->readBool(); break;
          case 291: pRoot->m_directionSet = pFiler->readBool(); break;
          case 271: pRoot->m_attachmentDirection = pFiler->readInt16(); break;
          default: break;
        }
        break;
      case kInLeaderLine:
        switch (code)
        {
          case 304:
            if (opened)
            {
              pRoot->m_leaderLines.push_back(MLLeaderLine());
              pLine = &pRoot->m_leaderLines.last();
              pLine->m_leaderIndex = pRoot->m_leaderIndex;
            }
            break;
          case 10: pLine->m_vertices.push_back(readPoint(pFiler)); break;
          case 90:
            pLine->m_breaks.push_back(MLLeaderLineBreak());
            pLine->m_breaks.last().m_index = pFiler->readInt32();
            break;
          case 11:
          case 12:
          {
            if (pLine->m_breaks.isEmpty()) throw OdError(eInvalidIndex);
            MLLeaderLineBreak& lineBreak = pLine->m_breaks.last();
            (code == 11 ? lineBreak.m_startPoints : lineBreak.m_endPoints).push_back(readPoint(pFiler));
            break;
          }
          case 91: pLine->m_lineIndex = OdInt32(pFiler->readUInt32()); break;
          case 170: pLine->m_lineType = pFiler->readInt16(); break;
          case 171: pLine->m_lineWeight = pFiler->readInt16(); break;
          case 92: readColor(pFiler, pLine->m_lineColor); break;
          case 340: pLine->m_lineTypeId = pFiler->readObjectId(); break;
          case 341: pLine->m_arrowSymbolId = pFiler->readObjectId(); break;
          case 40: pLine->m_arrowSize = pFiler->readDouble(); break;
          case 93: pLine->m_overrideFlags = OdUInt32(pFiler->readInt32()); break;
          default: break;
        }
        break;
      case kAfterLeaderLine:
        if (code == 271) pRoot->m_attachmentDirection = pFiler->readInt16();
        break;
      case kAfterLeader:
        if (code == 272)
          m_textBottomAttachmentType = pFiler->readInt16();
        else if (code == 273)
          m_textTopAttachmentType = pFiler->readInt16();
        break;
    }
  }
  if (!m_hasMText && !m_hasBlock) clearContent();
  updatePlane();
  return eOk;
}

void OdDbMLeaderAnnotContextImpl::writeDxfData(OdDbDxfFiler* pFiler, bool withoutBraces) const
{
  const int version = pFiler->dwgVersion();
  if (!withoutBraces) pFiler->writeString(300, OdString(L"CONTEXT_DATA{"));
  pFiler->writeDouble(40, m_contentScale);
  pFiler->writePoint3d(10, m_contentBasePoint);
  pFiler->writeDouble(41, m_textHeight);
  pFiler->writeDouble(140, m_arrowSize);
  pFiler->writeDouble(145, m_landingGap);
  pFiler->writeInt16(174, m_textLeftAttachmentType);
  pFiler->writeInt16(175, m_textRightAttachmentType);
  pFiler->writeInt16(176, m_textAlignmentType);
  pFiler->writeInt16(177, m_blockConnectionType);
  pFiler->writeBool(290, m_hasMText);
  if (m_hasMText)
  {
    const CMLContent* pText = content(2);
    writeTextList(pFiler, pText ? *static_cast<const MLContent_Text*>(pText) : MLContent_Text());
  }
  pFiler->writeBool(296, m_hasBlock);
  if (m_hasBlock)
  {
    const CMLContent* pBlock = content(1);
    writeBlockList(pFiler, pBlock ? *static_cast<const MLContent_Block*>(pBlock) : MLContent_Block());
  }
  pFiler->writePoint3d(110, m_planeOrigin);
  pFiler->writeVector3d(111, m_planeXAxis);
  pFiler->writeVector3d(112, m_planeYAxis);
  pFiler->writeBool(297, m_planeNormalReversed);
  for (const MLLeaderRoot& root : m_leaderRoots)
  {
    pFiler->writeString(302, OdString(L"LEADER{"));
    pFiler->writeBool(290, root.m_connectionPointSet);
    pFiler->writeBool(291, root.m_directionSet);
    pFiler->writePoint3d(10, root.m_connectionPoint);
    pFiler->writeVector3d(11, root.m_direction);
    const unsigned breaks = std::min(root.m_breakStartPoints.size(), root.m_breakEndPoints.size());
    for (unsigned i = 0; i < breaks; ++i)
    {
      pFiler->writePoint3d(12, root.m_breakStartPoints[i]);
      pFiler->writePoint3d(13, root.m_breakEndPoints[i]);
    }
    pFiler->writeInt32(90, root.m_leaderIndex);
    pFiler->writeDouble(40, root.m_landingDistance);
    for (const MLLeaderLine& line : root.m_leaderLines)
    {
      pFiler->writeString(304, OdString(L"LEADER_LINE{"));
      for (const OdGePoint3d& vertex : line.m_vertices) pFiler->writePoint3d(10, vertex);
      for (const MLLeaderLineBreak& lineBreak : line.m_breaks)
      {
        pFiler->writeInt32(90, lineBreak.m_index);
        const unsigned pairs = std::min(lineBreak.m_startPoints.size(), lineBreak.m_endPoints.size());
        for (unsigned i = 0; i < pairs; ++i)
        {
          pFiler->writePoint3d(11, lineBreak.m_startPoints[i]);
          pFiler->writePoint3d(12, lineBreak.m_endPoints[i]);
        }
      }
      pFiler->writeInt32(91, line.m_lineIndex);
      if (version > 27)
      {
        if (!omitted(pFiler, line.m_lineType == 1)) pFiler->writeInt16(170, line.m_lineType);
        if (!omitted(pFiler, line.m_lineColor.isByBlock()))
          pFiler->writeInt32(92, OdInt32(line.m_lineColor.color()));
        if (!omitted(pFiler, line.m_lineTypeId.isNull())) pFiler->writeObjectId(340, line.m_lineTypeId);
        if (!omitted(pFiler, line.m_lineWeight == -2))
          pFiler->writeInt16(171, OdInt16(line.m_lineWeight));
        if (!omitted(pFiler, line.m_arrowSize == 0.0)) pFiler->writeDouble(40, line.m_arrowSize);
        if (!omitted(pFiler, line.m_arrowSymbolId.isNull()))
          pFiler->writeObjectId(341, line.m_arrowSymbolId);
        if (!omitted(pFiler, line.m_overrideFlags == 0))
          pFiler->writeInt32(93, OdInt32(line.m_overrideFlags));
      }
      pFiler->writeString(305, OdString(L"}"));
    }
    if (version > 27) pFiler->writeInt16(271, root.m_attachmentDirection);
    pFiler->writeString(303, OdString(L"}"));
  }
  if (version > 27)
  {
    pFiler->writeInt16(272, m_textBottomAttachmentType);
    pFiler->writeInt16(273, m_textTopAttachmentType);
  }
  if (!withoutBraces) pFiler->writeString(301, OdString(L"}"));
}

OdResult OdDbMLeaderImpl::readDxfData(OdDbDxfFiler* pFiler, OdDbMLeaderAnnotContextImpl* pContext)
{
  if (pFiler->dwgVersion() > 27)
  {
    if (pFiler->atEndOfSubclass() || pFiler->nextGroupCode() != 270) return eInvalidInput;
    if (pFiler->readInt16() != kRecordVersion) return eMakeMeProxy;
  }
  const OdResult res = (pContext ? pContext : &m_context)->readDxfData(pFiler, false);
  if (res != eOk) return res;
  m_arrowheads.clear();
  m_blockAttributes.clear();
  while (!pFiler->atEndOfSubclass())
  {
    const int code = pFiler->nextGroupCode();
    switch (code)
    {
      case 10: pFiler->readScale3d(m_blockScale); break;
      case 41: m_doglegLength = pFiler->readDouble(); break;
      case 42: m_arrowSize = pFiler->readDouble(); break;
      case 43: m_blockRotation = pFiler->readDouble(); break;
      case 45: m_scale = pFiler->readDouble(); break;
      case 90: m_overrideFlags = pFiler->readUInt32(); break;
      case 91: readColor(pFiler, m_leaderLineColor); break;
      case 92: readColor(pFiler, m_textColor); break;
      case 93: readColor(pFiler, m_blockColor); break;
      case 95: m_context.m_textRightAttachmentType = OdInt16(pFiler->readInt32()); break;
      case 170: m_leaderLineType = OdInt16(pFiler->readUInt16()); break;
      case 172: m_contentType = OdInt16(pFiler->readUInt16()); break;
      case 173: m_context.m_textLeftAttachmentType = OdInt16(pFiler->readUInt16()); break;
      case 174: m_textAngleType = OdInt16(pFiler->readUInt16()); break;
      case 175: m_textAlignmentType = OdInt16(pFiler->readUInt16()); break;
      case 176: m_blockConnectionType = OdInt16(pFiler->readUInt16()); break;
      case 178: m_textAlignInEditor = OdInt16(pFiler->readUInt16()); break;
      case 179: m_textAttachmentPoint = OdInt16(pFiler->readUInt16()); break;
      case 171: m_leaderLineWeight = pFiler->readInt16(); break;
      case 271: m_textAttachmentDirection = pFiler->readInt16(); break;
      case 272: m_context.m_textBottomAttachmentType = pFiler->readInt16(); break;
      case 273: m_context.m_textTopAttachmentType = pFiler->readInt16(); break;
      case 290: m_enableLanding = pFiler->readBool(); break;
      case 291: m_enableDogleg = pFiler->readBool(); break;
      case 292: m_enableFrameText = pFiler->readBool(); break;
      case 293: m_annotative = pFiler->readBool(); break;
      case 294: m_textDirectionNegative = pFiler->readBool(); break;
      case 295: m_extendLeaderToText = pFiler->readBool(); break;
      case 340: m_mleaderStyleId = pFiler->readObjectId(); break;
      case 341: m_leaderLineTypeId = pFiler->readObjectId(); break;
      case 342: m_arrowSymbolId = pFiler->readObjectId(); break;
      case 343: m_textStyleId = pFiler->readObjectId(); break;
      case 344: m_blockContentId = pFiler->readObjectId(); break;
      case 94:
      {
        MLArrowheadEntry entry;
        entry.m_arrowIndex = pFiler->readInt32() != 0 ? 1 : 0;
        m_arrowheads.push_back(entry);
        break;
      }
      case 345:
        if (m_arrowheads.isEmpty()) throw OdError(eInvalidIndex);
        m_arrowheads.last().m_arrowSymbolId = pFiler->readObjectId();
        break;
      case 330:
      {
        MLBlockAttribute attribute;
        attribute.m_attDefId = pFiler->readObjectId();
        int found = 0;
        while (found < 3 && !pFiler->atEndOfSubclass())
        {
          switch (pFiler->nextGroupCode())
          {
            case 177: attribute.m_index = pFiler->readInt16(); ++found; break;
            case 302: attribute.m_text = pFiler->readString(); ++found; break;
            case 44: attribute.m_width = pFiler->readDouble(); ++found; break;
            default: break;
          }
        }
        m_blockAttributes.push_back(attribute);
        break;
      }
      default: break;
    }
  }
  return eOk;
}

void OdDbMLeaderImpl::writeDxfData(OdDbDxfFiler* pFiler,
                                   const OdDbMLeaderAnnotContextImpl* pContext) const
{
  const int version = pFiler->dwgVersion();
  if (version > 27) pFiler->writeInt16(270, kRecordVersion);
  (pContext ? pContext : &m_context)->writeDxfData(pFiler, false);
  pFiler->writeObjectId(340, m_mleaderStyleId);
  pFiler->writeInt32(90, OdInt32(m_overrideFlags));
  pFiler->writeInt16(170, m_leaderLineType);
  pFiler->writeInt32(91, OdInt32(m_leaderLineColor.color()));
  pFiler->writeObjectId(341, m_leaderLineTypeId);
  pFiler->writeInt16(171, OdInt16(m_leaderLineWeight));
  pFiler->writeBool(290, m_enableLanding);
  pFiler->writeBool(291, m_enableDogleg);
  pFiler->writeDouble(41, m_doglegLength);
  if (!omitted(pFiler, m_arrowSymbolId.isNull())) pFiler->writeObjectId(342, m_arrowSymbolId);
  if (!omitted(pFiler, m_arrowSize == 0.0)) pFiler->writeDouble(42, m_arrowSize);
  pFiler->writeUInt16(172, OdUInt16(m_contentType));
  pFiler->writeObjectId(343, m_textStyleId);
  pFiler->writeInt16(173, m_context.m_textLeftAttachmentType);
  pFiler->writeInt32(95, OdInt32(OdUInt16(m_context.m_textRightAttachmentType)));
  pFiler->writeInt16(174, m_textAngleType);
  pFiler->writeInt16(175, m_textAlignmentType);
  pFiler->writeInt32(92, OdInt32(m_textColor.color()));
  pFiler->writeBool(292, m_enableFrameText);
  if (!omitted(pFiler, m_blockContentId.isNull())) pFiler->writeObjectId(344, m_blockContentId);
  pFiler->writeInt32(93, OdInt32(m_blockColor.color()));
  pFiler->writeScale3d(10, m_blockScale);
  pFiler->writeDouble(43, m_blockRotation);
  pFiler->writeInt16(176, m_blockConnectionType);
  pFiler->writeBool(293, m_annotative);
  if (version <= 27)
  {
    for (const MLArrowheadEntry& entry : m_arrowheads)
    {
      pFiler->writeInt32(94, entry.m_arrowIndex);
      pFiler->writeObjectId(345, entry.m_arrowSymbolId);
    }
  }
  for (const MLBlockAttribute& attribute : m_blockAttributes)
  {
    pFiler->writeObjectId(330, attribute.m_attDefId);
    pFiler->writeInt16(177, attribute.m_index);
    pFiler->writeDouble(44, attribute.m_width);
    pFiler->writeString(302, attribute.m_text);
  }
  pFiler->writeBool(294, m_textDirectionNegative);
  pFiler->writeInt16(178, m_textAlignInEditor);
  pFiler->writeInt16(179, m_textAttachmentPoint);
  pFiler->writeDouble(45, m_scale);
  if (version > 27)
  {
    pFiler->writeInt16(271, m_textAttachmentDirection);
    pFiler->writeInt16(272, m_context.m_textBottomAttachmentType);
    pFiler->writeInt16(273, m_context.m_textTopAttachmentType);
  }
  if (version > 29) pFiler->writeBool(295, m_extendLeaderToText);
}
