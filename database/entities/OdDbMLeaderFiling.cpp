// Multileaders in DWG and DXF: the entity record, its context record and the version marker.
#include <algorithm>

#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbMLeader.h"
#include "OdDbMLeaderImpl.h"
#include "OdDbMLeaderStyle.h"
#include "OdError.h"
#include "OdError_DwgObjectImproperlyRead.h"
#include "OdResBuf.h"

namespace
{
const OdInt16 kRecordVersion = 2;
const wchar_t kVersionApp[] = L"ACAD_MLEADERVER";

// A count from the stream: a negative one is an improper record. The caller
// grows its array as the entries are read, so a huge count ends with the
// stream instead of sizing an allocation.
OdInt32 readCount(OdDbDwgFiler* pFiler)
{
  const OdInt32 count = pFiler->readInt32();
  if (count < 0) throw OdError_DwgObjectImproperlyRead();
  return count;
}

void readPointPairs(OdDbDwgFiler* pFiler, OdArray<OdGePoint3d>& starts, OdArray<OdGePoint3d>& ends)
{
  starts.clear();
  ends.clear();
  const OdInt32 count = readCount(pFiler);
  for (OdInt32 i = 0; i < count; ++i)
  {
    starts.push_back(pFiler->readPoint3d());
    ends.push_back(pFiler->readPoint3d());
  }
}

void writePointPairs(OdDbDwgFiler* pFiler, const OdArray<OdGePoint3d>& starts,
                     const OdArray<OdGePoint3d>& ends)
{
  // Pairs only: a start without its end is not filed.
  const unsigned count = std::min(starts.size(), ends.size());
  pFiler->writeInt32(OdInt32(count));
  for (unsigned i = 0; i < count; ++i)
  {
    pFiler->writePoint3d(starts[i]);
    pFiler->writePoint3d(ends[i]);
  }
}

void readTextContent(OdDbDwgFiler* pFiler, MLContent_Text& text)
{
  text.m_contents = pFiler->readString();
  text.m_normal = pFiler->readVector3d();
  text.m_textStyleId = pFiler->readHardPointerId();
  text.m_location = pFiler->readPoint3d();
  text.m_direction = pFiler->readVector3d();
  text.m_rotation = pFiler->readDouble();
  text.m_width = pFiler->readDouble();
  text.m_height = pFiler->readDouble();
  text.m_lineSpacingFactor = pFiler->readDouble();
  text.m_lineSpacingStyle = pFiler->readInt16();
  text.m_color.dwgIn(pFiler);
  text.m_attachment = pFiler->readInt16();
  text.m_flowDirection = pFiler->readInt16();
  text.m_backgroundColor.dwgIn(pFiler);
  text.m_backgroundScaleFactor = pFiler->readDouble();
  text.m_backgroundTransparency = OdUInt32(pFiler->readInt32());
  text.m_backgroundColorOn = pFiler->readBool();
  text.m_backgroundFillOn = pFiler->readBool();
  text.m_columnType = pFiler->readInt16();
  text.m_autoHeight = pFiler->readBool();
  text.m_columnWidth = pFiler->readDouble();
  text.m_columnGutter = pFiler->readDouble();
  text.m_columnFlowReversed = pFiler->readBool();
  text.m_columnSizes.clear();
  const OdInt32 count = readCount(pFiler);
  for (OdInt32 i = 0; i < count; ++i) text.m_columnSizes.push_back(pFiler->readDouble());
  text.m_wordBreak = pFiler->readBool();
  text.m_extraFlag = pFiler->readBool();
}

void writeTextContent(OdDbDwgFiler* pFiler, const MLContent_Text& text)
{
  pFiler->writeString(text.m_contents);
  pFiler->writeVector3d(text.m_normal);
  pFiler->writeHardPointerId(text.m_textStyleId);
  pFiler->writePoint3d(text.m_location);
  pFiler->writeVector3d(text.m_direction);
  pFiler->writeDouble(text.m_rotation);
  pFiler->writeDouble(text.m_width);
  pFiler->writeDouble(text.m_height);
  pFiler->writeDouble(text.m_lineSpacingFactor);
  pFiler->writeInt16(text.m_lineSpacingStyle);
  text.m_color.dwgOut(pFiler);
  pFiler->writeInt16(text.m_attachment);
  pFiler->writeInt16(text.m_flowDirection);
  text.m_backgroundColor.dwgOut(pFiler);
  pFiler->writeDouble(text.m_backgroundScaleFactor);
  pFiler->writeInt32(OdInt32(text.m_backgroundTransparency));
  pFiler->writeBool(text.m_backgroundColorOn);
  pFiler->writeBool(text.m_backgroundFillOn);
  pFiler->writeInt16(text.m_columnType);
  pFiler->writeBool(text.m_autoHeight);
  pFiler->writeDouble(text.m_columnWidth);
  pFiler->writeDouble(text.m_columnGutter);
  pFiler->writeBool(text.m_columnFlowReversed);
  pFiler->writeInt32(OdInt32(text.m_columnSizes.size()));
  for (double size : text.m_columnSizes) pFiler->writeDouble(size);
  pFiler->writeBool(text.m_wordBreak);
  pFiler->writeBool(text.m_extraFlag);
}

void readBlockContent(OdDbDwgFiler* pFiler, MLContent_Block& block)
{
  block.m_blockRecordId = pFiler->readSoftPointerId();
  block.m_normal = pFiler->readVector3d();
  block.m_location = pFiler->readPoint3d();
  block.m_scale.sx = pFiler->readDouble();
  block.m_scale.sy = pFiler->readDouble();
  block.m_scale.sz = pFiler->readDouble();
  block.m_rotation = pFiler->readDouble();
  block.m_color.dwgIn(pFiler);
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) block.m_transform[row][column] = pFiler->readDouble();
}

void writeBlockContent(OdDbDwgFiler* pFiler, const MLContent_Block& block)
{
  pFiler->writeSoftPointerId(block.m_blockRecordId);
  pFiler->writeVector3d(block.m_normal);
  pFiler->writePoint3d(block.m_location);
  pFiler->writeDouble(block.m_scale.sx);
  pFiler->writeDouble(block.m_scale.sy);
  pFiler->writeDouble(block.m_scale.sz);
  pFiler->writeDouble(block.m_rotation);
  block.m_color.dwgOut(pFiler);
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) pFiler->writeDouble(block.m_transform[row][column]);
}

// Attribute definitions do not exist yet: until they do, no block can be
// searched for them and the attribute entries are kept as read.
bool attributeDefinitionIdsOfBlock(const OdDbObjectId& blockId, OdDbObjectIdArray& ids)
{
  (void)blockId;
  (void)ids;
  return false;
}

// The bag filer's context data for the current annotation scale is not
// reachable yet (entity context data lookup is missing): the own context is
// filed.
OdDbMLeaderAnnotContextImpl* contextDataForFiler(const OdDbMLeader* pLeader, OdDbFiler* pFiler)
{
  (void)pLeader;
  (void)pFiler;
  return nullptr;
}

OdResBufPtr versionItem(int code)
{
  return OdResBuf::newResBuf(code);
}
}  // namespace

OdResult OdDbMLeaderAnnotContextImpl::readDwgData(OdDbDwgFiler* pFiler)
{
  const int version = pFiler->dwgVersion();
  m_leaderRoots.clear();
  m_hasMText = false;
  m_hasBlock = false;
  const OdInt32 rootCount = readCount(pFiler);
  for (OdInt32 r = 0; r < rootCount; ++r)
  {
    m_leaderRoots.push_back(MLLeaderRoot());
    MLLeaderRoot& root = m_leaderRoots.last();
    root.m_connectionPointSet = pFiler->readBool();
    root.m_directionSet = pFiler->readBool();
    root.m_connectionPoint = pFiler->readPoint3d();
    root.m_direction = pFiler->readVector3d();
    readPointPairs(pFiler, root.m_breakStartPoints, root.m_breakEndPoints);
    root.m_leaderIndex = pFiler->readInt32();
    root.m_landingDistance = pFiler->readDouble();
    const OdInt32 lineCount = readCount(pFiler);
    for (OdInt32 l = 0; l < lineCount; ++l)
    {
      root.m_leaderLines.push_back(MLLeaderLine());
      MLLeaderLine& line = root.m_leaderLines.last();
      const OdInt32 vertexCount = readCount(pFiler);
      for (OdInt32 v = 0; v < vertexCount; ++v) line.m_vertices.push_back(pFiler->readPoint3d());
      const OdInt32 breakCount = readCount(pFiler);
      for (OdInt32 b = 0; b < breakCount; ++b)
      {
        line.m_breaks.push_back(MLLeaderLineBreak());
        MLLeaderLineBreak& lineBreak = line.m_breaks.last();
        lineBreak.m_index = pFiler->readInt32();
        readPointPairs(pFiler, lineBreak.m_startPoints, lineBreak.m_endPoints);
      }
      line.m_lineIndex = pFiler->readInt32();
      line.m_leaderIndex = root.m_leaderIndex;
      if (version > 27)
      {
        line.m_lineType = pFiler->readInt16();
        line.m_lineColor.dwgIn(pFiler);
        line.m_lineTypeId = pFiler->readHardPointerId();
        line.m_lineWeight = pFiler->readInt32();
        line.m_arrowSize = pFiler->readDouble();
        line.m_arrowSymbolId = pFiler->readHardPointerId();
        line.m_overrideFlags = OdUInt32(pFiler->readInt32());
      }
    }
    if (version > 27) root.m_attachmentDirection = pFiler->readInt16();
  }
  m_contentScale = pFiler->readDouble();
  m_contentBasePoint = pFiler->readPoint3d();
  m_textHeight = pFiler->readDouble();
  m_arrowSize = pFiler->readDouble();
  m_landingGap = pFiler->readDouble();
  m_textLeftAttachmentType = pFiler->readInt16();
  m_textRightAttachmentType = pFiler->readInt16();
  m_textAlignmentType = pFiler->readInt16();
  m_blockConnectionType = pFiler->readInt16();
  if (pFiler->readBool())
  {
    clearContent();
    readTextContent(pFiler, *static_cast<MLContent_Text*>(createContent(2)));
  }
  else if (pFiler->readBool())
  {
    clearContent();
    readBlockContent(pFiler, *static_cast<MLContent_Block*>(createContent(1)));
  }
  else
    clearContent();
  m_planeOrigin = pFiler->readPoint3d();
  m_planeXAxis = pFiler->readVector3d();
  m_planeYAxis = pFiler->readVector3d();
  updatePlane();
  m_planeNormalReversed = pFiler->readBool();
  if (version > 27)
  {
    m_textTopAttachmentType = pFiler->readInt16();
    m_textBottomAttachmentType = pFiler->readInt16();
  }
  return eOk;
}

void OdDbMLeaderAnnotContextImpl::writeDwgData(OdDbDwgFiler* pFiler) const
{
  const int version = pFiler->dwgVersion();
  pFiler->writeInt32(OdInt32(m_leaderRoots.size()));
  for (const MLLeaderRoot& root : m_leaderRoots)
  {
    pFiler->writeBool(root.m_connectionPointSet);
    pFiler->writeBool(root.m_directionSet);
    pFiler->writePoint3d(root.m_connectionPoint);
    pFiler->writeVector3d(root.m_direction);
    writePointPairs(pFiler, root.m_breakStartPoints, root.m_breakEndPoints);
    pFiler->writeInt32(root.m_leaderIndex);
    pFiler->writeDouble(root.m_landingDistance);
    pFiler->writeInt32(OdInt32(root.m_leaderLines.size()));
    for (const MLLeaderLine& line : root.m_leaderLines)
    {
      pFiler->writeInt32(OdInt32(line.m_vertices.size()));
      for (const OdGePoint3d& vertex : line.m_vertices) pFiler->writePoint3d(vertex);
      pFiler->writeInt32(OdInt32(line.m_breaks.size()));
      for (const MLLeaderLineBreak& lineBreak : line.m_breaks)
      {
        pFiler->writeInt32(lineBreak.m_index);
        writePointPairs(pFiler, lineBreak.m_startPoints, lineBreak.m_endPoints);
      }
      pFiler->writeInt32(line.m_lineIndex);
      if (version > 27)
      {
        pFiler->writeInt16(line.m_lineType);
        line.m_lineColor.dwgOut(pFiler);
        pFiler->writeHardPointerId(line.m_lineTypeId);
        pFiler->writeInt32(line.m_lineWeight);
        pFiler->writeDouble(line.m_arrowSize);
        pFiler->writeHardPointerId(line.m_arrowSymbolId);
        pFiler->writeInt32(OdInt32(line.m_overrideFlags));
      }
    }
    if (version > 27) pFiler->writeInt16(root.m_attachmentDirection);
  }
  pFiler->writeDouble(m_contentScale);
  pFiler->writePoint3d(m_contentBasePoint);
  pFiler->writeDouble(m_textHeight);
  pFiler->writeDouble(m_arrowSize);
  pFiler->writeDouble(m_landingGap);
  pFiler->writeInt16(m_textLeftAttachmentType);
  pFiler->writeInt16(m_textRightAttachmentType);
  pFiler->writeInt16(m_textAlignmentType);
  pFiler->writeInt16(m_blockConnectionType);
  pFiler->writeBool(m_hasMText);
  if (m_hasMText)
  {
    const CMLContent* pText = content(2);
    if (!pText) throw OdError(eIllegalEntityType);
    writeTextContent(pFiler, *static_cast<const MLContent_Text*>(pText));
  }
  else
  {
    pFiler->writeBool(m_hasBlock);
    if (m_hasBlock)
    {
      // A block flag without its object files the default block content.
      const CMLContent* pBlock = content(1);
      writeBlockContent(pFiler, pBlock ? *static_cast<const MLContent_Block*>(pBlock) : MLContent_Block());
    }
  }
  pFiler->writePoint3d(m_planeOrigin);
  pFiler->writeVector3d(m_planeXAxis);
  pFiler->writeVector3d(m_planeYAxis);
  pFiler->writeBool(m_planeNormalReversed);
  if (version > 27)
  {
    pFiler->writeInt16(m_textTopAttachmentType);
    pFiler->writeInt16(m_textBottomAttachmentType);
  }
}

OdResult OdDbMLeaderImpl::readDwgData(OdDbDwgFiler* pFiler)
{
  const int version = pFiler->dwgVersion();
  if (version > 27 && pFiler->readInt16() != kRecordVersion) return eMakeMeProxy;
  const OdResult res = m_context.readDwgData(pFiler);
  if (res != eOk) return res;
  m_arrowheads.clear();
  m_blockAttributes.clear();
  m_mleaderStyleId = pFiler->readHardPointerId();
  m_overrideFlags = OdUInt32(pFiler->readInt32());
  m_leaderLineType = pFiler->readInt16();
  m_leaderLineColor.dwgIn(pFiler);
  m_leaderLineTypeId = pFiler->readHardPointerId();
  m_leaderLineWeight = pFiler->readInt32();
  m_enableLanding = pFiler->readBool();
  m_enableDogleg = pFiler->readBool();
  m_doglegLength = pFiler->readDouble();
  m_arrowSymbolId = pFiler->readHardPointerId();
  m_arrowSize = pFiler->readDouble();
  m_contentType = pFiler->readInt16();
  m_textStyleId = pFiler->readHardPointerId();
  m_context.m_textLeftAttachmentType = pFiler->readInt16();
  m_context.m_textRightAttachmentType = pFiler->readInt16();
  m_textAngleType = pFiler->readInt16();
  m_textAlignmentType = pFiler->readInt16();
  m_textColor.dwgIn(pFiler);
  m_enableFrameText = pFiler->readBool();
  m_blockContentId = pFiler->readHardPointerId();
  m_blockColor.dwgIn(pFiler);
  m_blockScale = pFiler->readScale3d();
  m_blockRotation = pFiler->readDouble();
  m_blockConnectionType = pFiler->readInt16();
  m_annotative = pFiler->readBool();
  if (version <= 27)
  {
    const OdInt32 count = readCount(pFiler);
    for (OdInt32 i = 0; i < count; ++i)
    {
      MLArrowheadEntry entry;
      entry.m_arrowIndex = pFiler->readBool() ? 1 : 0;
      entry.m_arrowSymbolId = pFiler->readHardPointerId();
      m_arrowheads.push_back(entry);
    }
  }
  const OdInt32 count = readCount(pFiler);
  for (OdInt32 i = 0; i < count; ++i)
  {
    MLBlockAttribute attribute;
    attribute.m_attDefId = pFiler->readSoftPointerId();
    attribute.m_text = pFiler->readString();
    attribute.m_index = pFiler->readInt16();
    attribute.m_width = pFiler->readDouble();
    m_blockAttributes.push_back(attribute);
  }
  if (m_context.m_hasBlock && !m_blockAttributes.isEmpty() &&
      pFiler->filerType() == OdDbFiler::kIdXlateFiler)
    relinkBlockAttributes();
  m_textDirectionNegative = pFiler->readBool();
  m_textAlignInEditor = pFiler->readInt16();
  m_textAttachmentPoint = pFiler->readInt16();
  m_scale = pFiler->readDouble();
  if (version > 27)
  {
    m_textAttachmentDirection = pFiler->readInt16();
    m_context.m_textTopAttachmentType = pFiler->readInt16();
    m_context.m_textBottomAttachmentType = pFiler->readInt16();
  }
  if (version > 29) m_extendLeaderToText = pFiler->readBool();
  return eOk;
}

void OdDbMLeaderImpl::writeDwgData(OdDbDwgFiler* pFiler) const
{
  const int version = pFiler->dwgVersion();
  if (version > 27) pFiler->writeInt16(kRecordVersion);
  m_context.writeDwgData(pFiler);
  pFiler->writeHardPointerId(m_mleaderStyleId);
  pFiler->writeInt32(OdInt32(m_overrideFlags));
  pFiler->writeInt16(m_leaderLineType);
  m_leaderLineColor.dwgOut(pFiler);
  pFiler->writeHardPointerId(m_leaderLineTypeId);
  pFiler->writeInt32(m_leaderLineWeight);
  pFiler->writeBool(m_enableLanding);
  pFiler->writeBool(m_enableDogleg);
  pFiler->writeDouble(m_doglegLength);
  pFiler->writeHardPointerId(m_arrowSymbolId);
  pFiler->writeDouble(m_arrowSize);
  pFiler->writeInt16(m_contentType);
  pFiler->writeHardPointerId(m_textStyleId);
  pFiler->writeInt16(m_context.m_textLeftAttachmentType);
  pFiler->writeInt16(m_context.m_textRightAttachmentType);
  pFiler->writeInt16(m_textAngleType);
  pFiler->writeInt16(m_textAlignmentType);
  m_textColor.dwgOut(pFiler);
  pFiler->writeBool(m_enableFrameText);
  pFiler->writeHardPointerId(m_blockContentId);
  m_blockColor.dwgOut(pFiler);
  pFiler->writeScale3d(m_blockScale);
  pFiler->writeDouble(m_blockRotation);
  pFiler->writeInt16(m_blockConnectionType);
  pFiler->writeBool(m_annotative);
  if (version <= 27)
  {
    pFiler->writeInt32(OdInt32(m_arrowheads.size()));
    for (const MLArrowheadEntry& entry : m_arrowheads)
    {
      pFiler->writeBool(entry.m_arrowIndex != 0);
      pFiler->writeHardPointerId(entry.m_arrowSymbolId);
    }
  }
  pFiler->writeInt32(OdInt32(m_blockAttributes.size()));
  for (const MLBlockAttribute& attribute : m_blockAttributes)
  {
    pFiler->writeSoftPointerId(attribute.m_attDefId);
    pFiler->writeString(attribute.m_text);
    pFiler->writeInt16(attribute.m_index);
    pFiler->writeDouble(attribute.m_width);
  }
  pFiler->writeBool(m_textDirectionNegative);
  pFiler->writeInt16(m_textAlignInEditor);
  pFiler->writeInt16(m_textAttachmentPoint);
  pFiler->writeDouble(m_scale);
  if (version > 27)
  {
    pFiler->writeInt16(m_textAttachmentDirection);
    pFiler->writeInt16(m_context.m_textTopAttachmentType);
    pFiler->writeInt16(m_context.m_textBottomAttachmentType);
  }
  if (version > 29) pFiler->writeBool(m_extendLeaderToText);
}

void OdDbMLeaderImpl::relinkBlockAttributes()
{
  const CMLContent* pBlock = m_context.content(1);
  OdDbObjectIdArray definitions;
  if (!pBlock ||
      !attributeDefinitionIdsOfBlock(static_cast<const MLContent_Block*>(pBlock)->m_blockRecordId,
                                     definitions))
    return;
  unsigned i = 0;
  while (i < m_blockAttributes.size())
  {
    const unsigned k = unsigned(OdUInt16(m_blockAttributes[i].m_index)) - 1u;
    if (k < definitions.size())
    {
      m_blockAttributes[i].m_attDefId = definitions[k];
      ++i;
    }
    else
      m_blockAttributes.removeAt(i);
  }
}

OdResult OdDbMLeader::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbEntity::readDwgFields(pFiler);
  if (res != eOk) return res;
  return OdDbMLeaderImpl::getImpl(this)->readDwgData(pFiler);
}

void OdDbMLeader::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbEntity::writeDwgFields(pFiler);
  OdDbMLeaderImpl::getImpl(this)->writeDwgData(pFiler);
}

OdResult OdDbMLeader::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbEntity::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(L"AcDbMLeader"))) return eOk;
  return OdDbMLeaderImpl::getImpl(this)->readDxfData(pFiler, contextDataForFiler(this, pFiler));
}

void OdDbMLeader::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbEntity::writeDxfFields(pFiler);
  pFiler->writeSubclassMarker(OdString(L"AcDbMLeader"));
  OdDbMLeaderImpl::getImpl(this)->writeDxfData(pFiler, contextDataForFiler(this, pFiler));
}

void markMLeaderVersion(OdDbObject* pObject)
{
  OdResBufPtr pXData = pObject->xData(kVersionApp);
  if (pXData.isNull())
  {
    OdResBufPtr pHead = versionItem(1001);
    pHead->setString(kVersionApp);
    OdResBufPtr pVersion = versionItem(1070);
    pVersion->setInt16(2);
    pHead->setNext(pVersion.get());
    if (OdDbDatabase* pDb = pObject->database()) pDb->registerAppName(kVersionApp);
    pObject->setXData(pHead);
    return;
  }
  OdResBufPtr pNext = pXData->next();
  if (!pNext.isNull() && pNext->restype() == 1070 && pNext->getInt16() == 1)
  {
    pNext->setInt16(2);
    pObject->setXData(pXData);
  }
}

void removeMLeaderVersion(OdDbObject* pObject)
{
  OdResBufPtr pHead = versionItem(1001);
  pHead->setString(kVersionApp);
  pObject->setXData(pHead);
}
