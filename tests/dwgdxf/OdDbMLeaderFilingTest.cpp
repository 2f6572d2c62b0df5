// Multileaders in DWG and DXF of each version they exist in, with damaged records.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "ObjectFilingTestSupport.h"
#include "DbSymbolTableXData.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbMLeader.h"
#include "OdDbMLeaderImpl.h"
#include "OdDbRegAppTable.h"
#include "OdDbRegAppTableRecord.h"
#include "OdDbXDataSymbolTables.h"
#include "OdError.h"
#include "OdResBuf.h"

namespace mleader_filing_test
{
using object_filing_test::ObjectFilingTest;

OdResult errorCode(const std::function<void()>& call)
{
  try
  {
    call();
  }
  catch (const OdError& e)
  {
    return e.code();
  }
  return eOk;
}

// Replaces the value of the n-th 32-bit integer written (counting from 0).
class PatchingStream : public dwg_round_trip::KindStream
{
 public:
  int target = -1;
  OdInt32 value = 0;
  int seen = 0;
  void writeInt32(OdInt32 v) override
  {
    dwg_round_trip::KindStream::writeInt32(seen++ == target ? value : v);
  }
};

template <class T>
OdArray<T> arrayOf(std::initializer_list<T> items)
{
  OdArray<T> out;
  for (const T& item : items) out.push_back(item);
  return out;
}

OdCmColor rgb(int r, int g, int b)
{
  OdCmColor color;
  color.setRGB(OdUInt8(r), OdUInt8(g), OdUInt8(b));
  return color;
}

class MLeaderFilingTest : public ObjectFilingTest
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    objects_test::addLinetypeClasses(*s_classes)
        .add<OdDbRegAppTable>()
        .add<OdDbRegAppTableRecord>()
        .add<OdDbEntity>()
        .add<OdDbMLeader>();
  }
  static void TearDownTestSuite()
  {
    delete s_classes;
    s_classes = nullptr;
  }
  static ScopedClasses* s_classes;

  // Content kind 0 none, 1 block, 2 MText; every other value off its default.
  OdDbObjectId addLeader(int contentKind)
  {
    OdDbMLeaderPtr pLeader = OdDbMLeader::createObject();
    const OdDbObjectId id = db()->addObject(pLeader);
    OdDbMLeaderImpl* p = OdDbMLeaderImpl::getImpl(pLeader);
    const OdDbObjectId a = m_drawing.m_dashed, b = m_drawing.m_continuous;
    OdDbMLeaderAnnotContextImpl& c = p->m_context;
    c.m_contentScale = 2.0;
    c.m_contentBasePoint = OdGePoint3d(1, 2, 3);
    c.m_textHeight = 0.25;
    c.m_arrowSize = 0.5;
    c.m_landingGap = 0.75;
    c.m_textLeftAttachmentType = 3;
    c.m_textRightAttachmentType = 4;
    c.m_textAlignmentType = 2;
    c.m_blockConnectionType = 1;
    c.m_planeOrigin = OdGePoint3d(5, 6, 7);
    c.m_planeXAxis = OdGeVector3d(0, 1, 0);
    c.m_planeYAxis = OdGeVector3d(0, 0, 1);
    c.m_planeNormalReversed = true;
    c.m_textTopAttachmentType = 2;
    c.m_textBottomAttachmentType = 7;
    if (contentKind == 2)
    {
      MLContent_Text* t = static_cast<MLContent_Text*>(c.createContent(2));
      t->m_location = OdGePoint3d(8, 9, 10);
      t->m_normal = OdGeVector3d(0, 0, -1);
      t->m_rotation = 0.5;
      t->m_contents = L"\\PTwo{\\Llines}";
      t->m_textStyleId = a;
      t->m_direction = OdGeVector3d(0, 1, 0);
      t->m_width = 11;
      t->m_height = 12;
      t->m_lineSpacingFactor = 1.5;
      t->m_lineSpacingStyle = 2;
      t->m_color = rgb(1, 2, 3);
      t->m_attachment = 3;
      t->m_flowDirection = 3;
      t->m_backgroundColor = rgb(4, 5, 6);
      t->m_backgroundScaleFactor = 1.25;
      t->m_backgroundTransparency = 0x0200007F;
      t->m_backgroundColorOn = true;
      t->m_backgroundFillOn = true;
      t->m_columnType = 1;
      t->m_autoHeight = true;
      t->m_columnWidth = 13;
      t->m_columnGutter = 14;
      t->m_columnFlowReversed = true;
      t->m_columnSizes = arrayOf({15.0, 16.0});
      t->m_wordBreak = true;
    }
    else if (contentKind == 1)
    {
      MLContent_Block* k = static_cast<MLContent_Block*>(c.createContent(1));
      k->m_location = OdGePoint3d(8, 9, 10);
      k->m_normal = OdGeVector3d(1, 0, 0);
      k->m_rotation = 0.25;
      k->m_blockRecordId = b;
      k->m_scale = OdGeScale3d(2, 3, 4);
      k->m_color = rgb(7, 8, 9);
      for (int i = 0; i < 16; ++i) k->m_transform[i / 4][i % 4] = i + 0.5;
    }
    // A root with two lines (breaks, per-line values) and one without lines.
    MLLeaderRoot root;
    root.m_connectionPointSet = true;
    root.m_directionSet = true;
    root.m_connectionPoint = OdGePoint3d(20, 21, 22);
    root.m_direction = OdGeVector3d(-1, 0, 0);
    root.m_breakStartPoints = arrayOf({OdGePoint3d(1, 1, 0), OdGePoint3d(2, 2, 0)});
    root.m_breakEndPoints = arrayOf({OdGePoint3d(3, 3, 0), OdGePoint3d(4, 4, 0)});
    root.m_leaderIndex = 5;
    root.m_landingDistance = 2.5;
    root.m_attachmentDirection = 1;
    MLLeaderLine line;
    line.m_vertices = arrayOf({OdGePoint3d(30, 31, 0), OdGePoint3d(32, 33, 0)});
    MLLeaderLineBreak lineBreak;
    lineBreak.m_index = 1;
    lineBreak.m_startPoints = arrayOf({OdGePoint3d(40, 41, 0)});
    lineBreak.m_endPoints = arrayOf({OdGePoint3d(42, 43, 0)});
    line.m_breaks.push_back(lineBreak);
    line.m_lineIndex = 6;
    line.setLineType(2);
    line.setLineColor(OdCmColor(OdCmEntityColor::kByLayer));
    line.setLineTypeId(a);
    line.setLineWeight(50);
    line.setArrowSize(1.75);
    line.setArrowSymbolId(b);
    root.m_leaderLines.push_back(line);
    MLLeaderLine plainLine;
    plainLine.m_vertices = arrayOf({OdGePoint3d(50, 51, 52)});
    plainLine.m_lineIndex = 7;
    root.m_leaderLines.push_back(plainLine);
    c.m_leaderRoots.push_back(root);
    MLLeaderRoot bare;
    bare.m_leaderIndex = 8;
    bare.m_landingDistance = 1.0;
    c.m_leaderRoots.push_back(bare);

    p->m_blockAttributes.push_back(MLBlockAttribute{a, L"first", 1, 2.5});
    p->m_blockAttributes.push_back(MLBlockAttribute{b, L"second", 2, 0.0});
    p->m_arrowheads.push_back(MLArrowheadEntry{1, a});
    p->m_arrowheads.push_back(MLArrowheadEntry{0, b});
    p->m_contentType = OdInt16(contentKind);
    p->m_overrideFlags = 0x40001235;
    p->m_mleaderStyleId = a;
    p->m_leaderLineType = 2;
    p->m_leaderLineColor = rgb(10, 11, 12);
    p->m_leaderLineTypeId = b;
    p->m_leaderLineWeight = 35;
    p->m_enableDogleg = false;
    p->m_enableLanding = false;
    p->m_doglegLength = 3.5;
    p->m_arrowSymbolId = a;
    p->m_arrowSize = 0.125;
    p->m_textStyleId = b;
    p->m_textAngleType = 2;
    p->m_textAlignmentType = 1;
    p->m_textColor = rgb(13, 14, 15);
    p->m_enableFrameText = true;
    p->m_blockContentId = a;
    p->m_blockColor = rgb(16, 17, 18);
    p->m_blockScale = OdGeScale3d(5, 6, 7);
    p->m_textDirectionNegative = true;
    p->m_blockRotation = 0.375;
    p->m_blockConnectionType = 1;
    p->m_textAlignInEditor = 2;
    p->m_annotative = true;
    p->m_textAttachmentPoint = 3;
    p->m_scale = 4.5;
    p->m_textAttachmentDirection = 1;
    p->m_extendLeaderToText = true;
    return id;
  }

  // What the version keeps of source: arrowhead entries up to AC1021, root
  // attachment directions, per-line values and top/bottom types from AC1024,
  // extendLeaderToText from AC1027.
  static void expectSame(const OdDbMLeaderImpl& s, const OdDbMLeaderImpl& b, int version, bool dxf)
  {
    const bool v24 = version > 27, v27 = version > 29;
    const OdDbMLeaderAnnotContextImpl& sc = s.m_context;
    const OdDbMLeaderAnnotContextImpl& bc = b.m_context;
    ASSERT_EQ(sc.m_leaderRoots.size(), bc.m_leaderRoots.size());
    for (unsigned r = 0; r < sc.m_leaderRoots.size(); ++r)
    {
      SCOPED_TRACE(r);
      const MLLeaderRoot& sr = sc.m_leaderRoots[r];
      const MLLeaderRoot& br = bc.m_leaderRoots[r];
      EXPECT_EQ(sr.m_connectionPointSet, br.m_connectionPointSet);
      EXPECT_EQ(sr.m_directionSet, br.m_directionSet);
      EXPECT_EQ(sr.m_connectionPoint, br.m_connectionPoint);
      EXPECT_EQ(sr.m_direction, br.m_direction);
      EXPECT_EQ(sr.m_breakStartPoints, br.m_breakStartPoints);
      EXPECT_EQ(sr.m_breakEndPoints, br.m_breakEndPoints);
      EXPECT_EQ(sr.m_leaderIndex, br.m_leaderIndex);
      EXPECT_EQ(sr.m_landingDistance, br.m_landingDistance);
      EXPECT_EQ(v24 ? sr.m_attachmentDirection : 0, br.m_attachmentDirection);
      ASSERT_EQ(sr.m_leaderLines.size(), br.m_leaderLines.size());
      for (unsigned l = 0; l < sr.m_leaderLines.size(); ++l)
      {
        SCOPED_TRACE(l);
        const MLLeaderLine& sl = sr.m_leaderLines[l];
        const MLLeaderLine& bl = br.m_leaderLines[l];
        const MLLeaderLine defaults;
        const MLLeaderLine& expected = v24 ? sl : defaults;
        EXPECT_EQ(sl.m_vertices, bl.m_vertices);
        ASSERT_EQ(sl.m_breaks.size(), bl.m_breaks.size());
        for (unsigned k = 0; k < sl.m_breaks.size(); ++k)
        {
          EXPECT_EQ(sl.m_breaks[k].m_index, bl.m_breaks[k].m_index);
          EXPECT_EQ(sl.m_breaks[k].m_startPoints, bl.m_breaks[k].m_startPoints);
          EXPECT_EQ(sl.m_breaks[k].m_endPoints, bl.m_breaks[k].m_endPoints);
        }
        EXPECT_EQ(sl.m_lineIndex, bl.m_lineIndex);
        EXPECT_EQ(sr.m_leaderIndex, bl.m_leaderIndex);
        EXPECT_EQ(expected.m_lineType, bl.m_lineType);
        EXPECT_EQ(expected.m_lineColor.color(), bl.m_lineColor.color());
        EXPECT_EQ(expected.m_lineTypeId, bl.m_lineTypeId);
        EXPECT_EQ(expected.m_lineWeight, bl.m_lineWeight);
        EXPECT_EQ(expected.m_arrowSize, bl.m_arrowSize);
        EXPECT_EQ(expected.m_arrowSymbolId, bl.m_arrowSymbolId);
        EXPECT_EQ(expected.m_overrideFlags, bl.m_overrideFlags);
      }
    }
    EXPECT_EQ(sc.m_contentScale, bc.m_contentScale);
    EXPECT_EQ(sc.m_contentBasePoint, bc.m_contentBasePoint);
    EXPECT_EQ(sc.m_textHeight, bc.m_textHeight);
    EXPECT_EQ(sc.m_arrowSize, bc.m_arrowSize);
    EXPECT_EQ(sc.m_landingGap, bc.m_landingGap);
    EXPECT_EQ(sc.m_textLeftAttachmentType, bc.m_textLeftAttachmentType);
    EXPECT_EQ(sc.m_textRightAttachmentType, bc.m_textRightAttachmentType);
    EXPECT_EQ(sc.m_textAlignmentType, bc.m_textAlignmentType);
    EXPECT_EQ(sc.m_blockConnectionType, bc.m_blockConnectionType);
    EXPECT_EQ(sc.m_hasMText, bc.m_hasMText);
    EXPECT_EQ(sc.m_hasBlock, bc.m_hasBlock);
    EXPECT_EQ(sc.m_contentKind, bc.m_contentKind);
    EXPECT_EQ(sc.m_planeOrigin, bc.m_planeOrigin);
    EXPECT_EQ(sc.m_planeXAxis, bc.m_planeXAxis);
    EXPECT_EQ(sc.m_planeYAxis, bc.m_planeYAxis);
    EXPECT_EQ(sc.m_planeNormalReversed, bc.m_planeNormalReversed);
    EXPECT_EQ(v24 ? sc.m_textTopAttachmentType : 9, bc.m_textTopAttachmentType);
    EXPECT_EQ(v24 ? sc.m_textBottomAttachmentType : 9, bc.m_textBottomAttachmentType);
    // The rebuilt plane lies in the stored one.
    EXPECT_TRUE(bc.m_plane.normal().isParallelTo(OdGeVector3d(1, 0, 0)));
    if (const CMLContent* pS = sc.content(2))
    {
      const MLContent_Text& st = *static_cast<const MLContent_Text*>(pS);
      const CMLContent* pB = bc.content(2);
      ASSERT_NE(pB, nullptr);
      const MLContent_Text& bt = *static_cast<const MLContent_Text*>(pB);
      EXPECT_EQ(st.m_location, bt.m_location);
      EXPECT_EQ(st.m_normal, bt.m_normal);
      EXPECT_EQ(st.m_rotation, bt.m_rotation);
      EXPECT_EQ(st.m_contents, bt.m_contents);
      EXPECT_EQ(st.m_textStyleId, bt.m_textStyleId);
      EXPECT_EQ(st.m_direction, bt.m_direction);
      EXPECT_EQ(st.m_width, bt.m_width);
      EXPECT_EQ(st.m_height, bt.m_height);
      EXPECT_EQ(st.m_lineSpacingFactor, bt.m_lineSpacingFactor);
      EXPECT_EQ(st.m_lineSpacingStyle, bt.m_lineSpacingStyle);
      EXPECT_EQ(st.m_color.color(), bt.m_color.color());
      EXPECT_EQ(st.m_attachment, bt.m_attachment);
      EXPECT_EQ(st.m_flowDirection, bt.m_flowDirection);
      EXPECT_EQ(st.m_backgroundColor.color(), bt.m_backgroundColor.color());
      EXPECT_EQ(st.m_backgroundScaleFactor, bt.m_backgroundScaleFactor);
      EXPECT_EQ(st.m_backgroundTransparency, bt.m_backgroundTransparency);
      EXPECT_EQ(st.m_backgroundColorOn, bt.m_backgroundColorOn);
      EXPECT_EQ(st.m_backgroundFillOn, bt.m_backgroundFillOn);
      EXPECT_EQ(st.m_columnType, bt.m_columnType);
      EXPECT_EQ(st.m_autoHeight, bt.m_autoHeight);
      EXPECT_EQ(st.m_columnWidth, bt.m_columnWidth);
      EXPECT_EQ(st.m_columnGutter, bt.m_columnGutter);
      EXPECT_EQ(st.m_columnFlowReversed, bt.m_columnFlowReversed);
      EXPECT_EQ(st.m_columnSizes, bt.m_columnSizes);
      EXPECT_EQ(st.m_wordBreak, bt.m_wordBreak);
    }
    if (const CMLContent* pS = sc.content(1))
    {
      const MLContent_Block& sk = *static_cast<const MLContent_Block*>(pS);
      const CMLContent* pB = bc.content(1);
      ASSERT_NE(pB, nullptr);
      const MLContent_Block& bk = *static_cast<const MLContent_Block*>(pB);
      EXPECT_EQ(sk.m_location, bk.m_location);
      EXPECT_EQ(sk.m_normal, bk.m_normal);
      EXPECT_EQ(sk.m_rotation, bk.m_rotation);
      EXPECT_EQ(sk.m_blockRecordId, bk.m_blockRecordId);
      EXPECT_EQ(sk.m_scale.sx, bk.m_scale.sx);
      EXPECT_EQ(sk.m_scale.sz, bk.m_scale.sz);
      EXPECT_EQ(sk.m_color.color(), bk.m_color.color());
      EXPECT_TRUE(sk.m_transform == bk.m_transform);
    }
    if (version <= 27)
    {
      ASSERT_EQ(s.m_arrowheads.size(), b.m_arrowheads.size());
      for (unsigned i = 0; i < s.m_arrowheads.size(); ++i)
      {
        EXPECT_EQ(s.m_arrowheads[i].m_arrowIndex, b.m_arrowheads[i].m_arrowIndex);
        EXPECT_EQ(s.m_arrowheads[i].m_arrowSymbolId, b.m_arrowheads[i].m_arrowSymbolId);
      }
    }
    else
      EXPECT_TRUE(b.m_arrowheads.isEmpty());
    ASSERT_EQ(s.m_blockAttributes.size(), b.m_blockAttributes.size());
    for (unsigned i = 0; i < s.m_blockAttributes.size(); ++i)
    {
      EXPECT_EQ(s.m_blockAttributes[i].m_attDefId, b.m_blockAttributes[i].m_attDefId);
      EXPECT_EQ(s.m_blockAttributes[i].m_text, b.m_blockAttributes[i].m_text);
      EXPECT_EQ(s.m_blockAttributes[i].m_index, b.m_blockAttributes[i].m_index);
      EXPECT_EQ(s.m_blockAttributes[i].m_width, b.m_blockAttributes[i].m_width);
    }
    EXPECT_EQ(s.m_contentType, b.m_contentType);
    EXPECT_EQ(s.m_overrideFlags, b.m_overrideFlags);
    EXPECT_EQ(s.m_mleaderStyleId, b.m_mleaderStyleId);
    EXPECT_EQ(s.m_leaderLineType, b.m_leaderLineType);
    EXPECT_EQ(s.m_leaderLineColor.color(), b.m_leaderLineColor.color());
    EXPECT_EQ(s.m_leaderLineTypeId, b.m_leaderLineTypeId);
    EXPECT_EQ(s.m_leaderLineWeight, b.m_leaderLineWeight);
    EXPECT_EQ(s.m_enableDogleg, b.m_enableDogleg);
    EXPECT_EQ(s.m_enableLanding, b.m_enableLanding);
    EXPECT_EQ(s.m_doglegLength, b.m_doglegLength);
    EXPECT_EQ(s.m_arrowSymbolId, b.m_arrowSymbolId);
    EXPECT_EQ(s.m_arrowSize, b.m_arrowSize);
    EXPECT_EQ(s.m_textStyleId, b.m_textStyleId);
    EXPECT_EQ(s.m_textAngleType, b.m_textAngleType);
    EXPECT_EQ(s.m_textAlignmentType, b.m_textAlignmentType);
    EXPECT_EQ(s.m_textColor.color(), b.m_textColor.color());
    EXPECT_EQ(s.m_enableFrameText, b.m_enableFrameText);
    EXPECT_EQ(s.m_blockContentId, b.m_blockContentId);
    EXPECT_EQ(s.m_blockColor.color(), b.m_blockColor.color());
    EXPECT_EQ(s.m_blockScale.sx, b.m_blockScale.sx);
    EXPECT_EQ(s.m_blockScale.sy, b.m_blockScale.sy);
    EXPECT_EQ(s.m_blockScale.sz, b.m_blockScale.sz);
    EXPECT_EQ(s.m_textDirectionNegative, b.m_textDirectionNegative);
    EXPECT_EQ(s.m_blockRotation, b.m_blockRotation);
    EXPECT_EQ(s.m_blockConnectionType, b.m_blockConnectionType);
    EXPECT_EQ(s.m_textAlignInEditor, b.m_textAlignInEditor);
    EXPECT_EQ(s.m_annotative, b.m_annotative);
    EXPECT_EQ(s.m_textAttachmentPoint, b.m_textAttachmentPoint);
    EXPECT_EQ(s.m_scale, b.m_scale);
    EXPECT_EQ(v24 ? s.m_textAttachmentDirection : 0, b.m_textAttachmentDirection);
    EXPECT_EQ(v27 && s.m_extendLeaderToText, b.m_extendLeaderToText);
    (void)dxf;
  }

  OdDbMLeaderPtr newLeader()
  {
    OdDbMLeaderPtr p = OdDbMLeader::createObject();
    db()->addObject(p);
    return p;
  }

  // The multileader's own record through a memory stream; the damaged-record
  // tests read it into a free implementation record, which nothing opens.
  OdBinaryData writeStream(const OdDbMLeader* pObject, int version, int target = -1,
                           OdInt32 value = 0)
  {
    OdBinaryData data;
    OdStaticRxObject<PatchingStream> out;
    out.kind = OdDbFiler::kCopyFiler;
    out.version = version;
    out.pDb = db();
    out.target = target;
    out.value = value;
    out.openWrite(&data);
    OdDbMLeaderImpl::getImpl(pObject)->writeDwgData(&out);
    out.truncateToUsed();
    return data;
  }
  OdResult readStream(OdDbMLeaderImpl& impl, OdBinaryData& data, int version)
  {
    OdStaticRxObject<dwg_round_trip::KindStream> in;
    in.kind = OdDbFiler::kCopyFiler;
    in.version = version;
    in.pDb = db();
    in.openRead(&data);
    OdResult res = eOk;
    const OdResult thrown = errorCode([&] { res = impl.readDwgData(&in); });
    return thrown != eOk ? thrown : res;
  }
  OdResult readObject(OdDbObject* pObject, OdBinaryData& data, int version)
  {
    OdStaticRxObject<dwg_round_trip::KindStream> in;
    in.kind = OdDbFiler::kCopyFiler;
    in.version = version;
    in.pDb = db();
    in.openRead(&data);
    OdResult res = eOk;
    const OdResult thrown = errorCode([&] { res = pObject->readDwgFields(&in); });
    return thrown != eOk ? thrown : res;
  }
};

ScopedClasses* MLeaderFilingTest::s_classes = nullptr;

const int kMLeaderVersions[] = {27, 29, 31, 33};

TEST_F(MLeaderFilingTest, DwgRoundTripsEveryVersionAndFilerKind)
{
  for (int kind : {0, 1, 2})
  {
    SCOPED_TRACE(kind);
    const OdDbObjectId id = addLeader(kind);
    for (int version : kMLeaderVersions)
    {
      SCOPED_TRACE(version);
      OdDbMLeaderPtr pSource = id.openObject();
      OdBinaryData data = writeFile(pSource, version);
      OdDbMLeaderPtr pBack = newLeader();
      readFile(pBack, data, version);
      expectSame(*OdDbMLeaderImpl::getImpl(pSource), *OdDbMLeaderImpl::getImpl(pBack), version, false);
    }
    for (OdDbFiler::FilerType filerKind : object_filing_test::kOtherKinds)
    {
      SCOPED_TRACE(int(filerKind));
      OdDbMLeaderPtr pSource = id.openObject();
      OdBinaryData data = dwg_round_trip::writeStream(db(), pSource, filerKind, 33);
      OdDbMLeaderPtr pBack = newLeader();
      dwg_round_trip::readStream(db(), pBack, data, filerKind, 33);
      expectSame(*OdDbMLeaderImpl::getImpl(pSource), *OdDbMLeaderImpl::getImpl(pBack), 33, false);
    }
  }
}

TEST_F(MLeaderFilingTest, DxfRoundTripsEveryVersion)
{
  for (int kind : {0, 1, 2})
  {
    SCOPED_TRACE(kind);
    const OdDbObjectId id = addLeader(kind);
    for (int version : kMLeaderVersions)
    {
      SCOPED_TRACE(version);
      const std::string dxf = writeDxf(id, version);
      OdDbMLeaderPtr pBack = newLeader();
      ASSERT_EQ(eOk, readDxf(pBack, dxf, version)) << dxf;
      OdDbMLeaderPtr pSource = id.openObject();
      expectSame(*OdDbMLeaderImpl::getImpl(pSource), *OdDbMLeaderImpl::getImpl(pBack), version, true);
      // No group of the record is left over for the next reader.
      EXPECT_EQ(std::string::npos, dxf.find("CONTEXT_DATA{", dxf.find("CONTEXT_DATA{") + 1));
    }
  }
}

// A record version other than 2 asks for a proxy, and nothing after it is read.
TEST_F(MLeaderFilingTest, UnknownRecordVersionAsksForProxy)
{
  OdDbMLeaderPtr pSource = addLeader(2).openObject();
  OdBinaryData data;
  OdStaticRxObject<dwg_round_trip::KindStream> out;
  out.version = 31;
  out.pDb = db();
  out.openWrite(&data);
  pSource->OdDbEntity::writeDwgFields(&out);
  out.writeInt16(3);
  out.truncateToUsed();
  OdDbMLeaderPtr pBack = newLeader();
  EXPECT_EQ(eMakeMeProxy, readObject(pBack, data, 31));
  EXPECT_EQ(4.0, OdDbMLeaderImpl::getImpl(pBack)->m_context.m_arrowSize);
}

// Every 32-bit integer of the record replaced by a negative or a huge count,
// and the record cut at every length: the reader ends in an error or reads
// values, never allocates from the count, crashes or hangs.
TEST_F(MLeaderFilingTest, DamagedDwgCountsAndCutRecords)
{
  OdDbMLeaderPtr pSource = addLeader(2).openObject();
  for (int version : {27, 33})
  {
    SCOPED_TRACE(version);
    OdStaticRxObject<PatchingStream> counter;
    OdBinaryData scratch;
    counter.version = version;
    counter.pDb = db();
    counter.openWrite(&scratch);
    OdDbMLeaderImpl::getImpl(pSource)->writeDwgData(&counter);
    ASSERT_GT(counter.seen, 10);
    for (int target = 0; target < counter.seen; ++target)
      for (OdInt32 value : {OdInt32(-1), OdInt32(0x7FFFFFFF)})
      {
        OdBinaryData data = writeStream(pSource, version, target, value);
        OdDbMLeaderImpl back;
        const OdResult res = readStream(back, data, version);
        EXPECT_TRUE(res == eOk || res == eObjectImproperlyRead || res == eEndOfFile ||
                    res == eMakeMeProxy)
            << target << " " << value << " " << int(res);
      }
    OdBinaryData full = writeStream(pSource, version);
    for (OdUInt32 cut = 0; cut + 1 < full.size(); cut += 3)
    {
      OdBinaryData part = full;
      part.resize(cut);
      OdDbMLeaderImpl back;
      EXPECT_NE(eOk, readStream(back, part, version)) << cut;
    }
  }
  // The first integer written is the root count: negative is an improper
  // record, huge ends with the stream.
  OdBinaryData negative = writeStream(pSource, 33, 0, -1);
  OdDbMLeaderImpl back;
  EXPECT_EQ(eObjectImproperlyRead, readStream(back, negative, 33));
  EXPECT_TRUE(back.m_context.m_leaderRoots.isEmpty());
  OdBinaryData huge = writeStream(pSource, 33, 0, 0x7FFFFFFF);
  EXPECT_NE(eOk, readStream(back, huge, 33));
}

// Writing MText content that is not MText is refused.
TEST_F(MLeaderFilingTest, MTextFlagWithoutMTextIsRefused)
{
  OdDbMLeaderPtr pLeader = addLeader(1).openObject(kOpenForWrite);
  OdDbMLeaderImpl::getImpl(pLeader)->m_context.m_hasMText = true;
  EXPECT_EQ(eIllegalEntityType, errorCode([&] { writeStream(pLeader, 33); }));
}

// The groups of a DXF record changed by hand: returns and values read.
class MLeaderDxfTest : public MLeaderFilingTest
{
 protected:
  struct Group
  {
    std::string code, value;
  };
  static std::string trim(const std::string& text)
  {
    const std::size_t first = text.find_first_not_of(" \r");
    const std::size_t last = text.find_last_not_of(" \r");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
  }
  static std::vector<Group> groups(const std::string& dxf)
  {
    std::vector<Group> out;
    std::size_t pos = 0;
    while (pos < dxf.size())
    {
      const std::size_t end = dxf.find('\n', pos);
      const std::size_t vend = dxf.find('\n', end + 1);
      out.push_back({trim(dxf.substr(pos, end - pos)), trim(dxf.substr(end + 1, vend - end - 1))});
      pos = vend + 1;
    }
    return out;
  }
  // The record with the first group of `code` (and `value`, when given)
  // replaced by the `with` lines; "=" in `with` stands for the group itself.
  static std::string edit(const std::string& dxf, const std::string& code, const std::string& value,
                          const std::string& with)
  {
    std::string out;
    bool done = false;
    for (const Group& g : groups(dxf))
    {
      const std::string self = g.code + "\n" + g.value + "\n";
      if (!done && g.code == code && (value.empty() || g.value == value))
      {
        done = true;
        std::string replaced = with;
        const std::size_t at = replaced.find('=');
        if (at != std::string::npos) replaced.replace(at, 1, self);
        out += replaced;
      }
      else
        out += self;
    }
    EXPECT_TRUE(done) << code;
    return out;
  }
  OdResult readText(OdDbMLeader* pLeader, const std::string& dxf, int version = 33)
  {
    OdResult res = eOk;
    const OdResult thrown = errorCode([&] { res = readDxf(pLeader, dxf, version); });
    return thrown != eOk ? thrown : res;
  }
  void SetUp() override { m_id = addLeader(2); }
  OdDbObjectId m_id;
};

const MLContent_Text& textOf(const OdDbMLeaderImpl& p)
{
  static const MLContent_Text none;
  const CMLContent* pText = p.content(2);
  EXPECT_NE(pText, nullptr);
  return pText ? *static_cast<const MLContent_Text*>(pText) : none;
}

TEST_F(MLeaderDxfTest, EditedGroups)
{
  struct Case
  {
    const char* name;
    const char* code;
    const char* value;
    const char* with;
    OdResult result;
    std::function<void(const OdDbMLeaderImpl&)> check;
  };
  const Case cases[] = {
      {"no version group", "270", "", "", eInvalidInput, nullptr},
      {"unknown version", "270", "", "270\n3\n", eMakeMeProxy, nullptr},
      {"context starts with an unknown group", "300", "CONTEXT_DATA{", "301\nx\n=", eInvalidInput,
       nullptr},
      {"context starts at group 40", "300", "CONTEXT_DATA{", "", eOk,
       [](const OdDbMLeaderImpl& p) {
         EXPECT_EQ(2u, p.m_context.m_leaderRoots.size());
         EXPECT_EQ(4.5, p.m_scale);
       }},
      {"odd colour reads ByLayer", "91", "", "91\n305419896\n", eOk,
       [](const OdDbMLeaderImpl& p) { EXPECT_TRUE(textOf(p).m_backgroundColor.isByLayer()); }},
      {"huge background factor", "141", "", "141\n1e39\n", eOk,
       [](const OdDbMLeaderImpl& p) { EXPECT_EQ(0.0, textOf(p).m_backgroundScaleFactor); }},
      {"arrowhead symbol before any entry", "178", "", "345\n0\n=", eInvalidIndex, nullptr},
      {"break point before any break", "304", "LEADER_LINE{", "=11\n0\n21\n0\n31\n0\n", eInvalidIndex,
       nullptr},
      {"unknown groups and texts are skipped", "297", "", "=1\nnote\n302\nnot a leader\n305\n}\n", eOk,
       [](const OdDbMLeaderImpl& p) {
         EXPECT_EQ(2u, p.m_context.m_leaderRoots.size());
         EXPECT_EQ(4.5, p.m_scale);
         EXPECT_TRUE(p.m_blockAttributes.last().m_text == L"second");
       }},
      {"no content", "290", "", "290\n0\n", eOk,
       [](const OdDbMLeaderImpl& p) {
         EXPECT_EQ(nullptr, p.m_context.m_pContent);
         EXPECT_EQ(0, p.m_context.m_contentKind);
         EXPECT_FALSE(p.m_context.m_hasMText);
         EXPECT_EQ(2u, p.m_context.m_leaderRoots.size());
       }},
  };
  const std::string dxf = writeDxf(m_id, 33);
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdDbMLeaderPtr pBack = newLeader();
    // Content held before the read must not survive a record without it.
    OdDbMLeaderImpl::getImpl(pBack)->m_context.createContent(1);
    EXPECT_EQ(c.result, readText(pBack, edit(dxf, c.code, c.value, c.with)));
    if (c.check) c.check(*OdDbMLeaderImpl::getImpl(pBack));
  }
}

// Reading a record into a multileader that already holds the same content
// kind gives the record's values, not a mix (column sizes do not pile up).
TEST_F(MLeaderDxfTest, RereadReplacesContent)
{
  const std::string dxf = writeDxf(m_id, 33);
  OdDbMLeaderPtr pBack = newLeader();
  ASSERT_EQ(eOk, readText(pBack, dxf));
  MLContent_Text* pText =
      static_cast<MLContent_Text*>(OdDbMLeaderImpl::getImpl(pBack)->m_context.content(2));
  ASSERT_NE(nullptr, pText);
  pText->m_extraFlag = true;
  ASSERT_EQ(eOk, readText(pBack, dxf));
  const MLContent_Text& again = textOf(*OdDbMLeaderImpl::getImpl(pBack));
  EXPECT_EQ(2u, again.m_columnSizes.size());
  EXPECT_FALSE(again.m_extraFlag);
}

// A record cut after any group ends cleanly: the sections left open are
// closed by the end of the object, and what was read stays consistent.
TEST_F(MLeaderDxfTest, CutRecords)
{
  const std::vector<Group> all = groups(writeDxf(m_id, 33));
  for (std::size_t keep = 1; keep + 1 < all.size(); ++keep)
  {
    std::string text;
    for (std::size_t i = 0; i < keep; ++i) text += all[i].code + "\n" + all[i].value + "\n";
    text += "0\nEOF\n";
    OdDbMLeaderPtr pBack = newLeader();
    const OdResult res = readText(pBack, text);
    EXPECT_TRUE(res == eOk || res == eInvalidInput) << keep << " " << int(res);
    const OdDbMLeaderAnnotContextImpl& c = OdDbMLeaderImpl::getImpl(pBack)->m_context;
    EXPECT_EQ(c.m_hasMText, c.content(2) != nullptr) << keep;
    EXPECT_EQ(c.m_hasBlock, c.content(1) != nullptr) << keep;
  }
}

// Version gates of the per-line and per-root groups, and the defaults that
// are left out.
TEST_F(MLeaderDxfTest, GroupsByVersion)
{
  for (int version : kMLeaderVersions)
  {
    SCOPED_TRACE(version);
    const std::vector<Group> all = groups(writeDxf(m_id, version));
    auto count = [&](const std::string& code) {
      int n = 0;
      for (const Group& g : all) n += g.code == code;
      return n;
    };
    EXPECT_EQ(version > 27 ? 1 : 0, count("270"));
    EXPECT_EQ(version > 27 ? 1 : 0, count("93") - 1);  // one line has overrides, plus block colour
    EXPECT_EQ(version <= 27 ? 2 : 0, count("94"));
    EXPECT_EQ(version > 29 ? 1 : 0, count("295") - 1);  // the MText word break is the other
  }
}

// A context data object's form: without braces, read from its group 40.
TEST_F(MLeaderDxfTest, ContextSectionWithoutBraces)
{
  OdDbMLeaderPtr pSource = m_id.openObject();
  const OdDbMLeaderAnnotContextImpl& source = OdDbMLeaderImpl::getImpl(pSource)->m_context;
  const std::string dxf = writeDxf(m_id, 33);
  std::string section;
  bool inside = false;
  for (const Group& g : groups(dxf))
  {
    if (g.code == "300") inside = true;
    else if (g.code == "301") inside = false;
    else if (inside) section += g.code + "\n" + g.value + "\n";
  }
  OdStreamBufPtr pIn;
  OdSmartPtr<OdDbDxfFiler> pFiler =
      dxf_round_trip::openAscii(m_loader, db(), m_input, pIn, section + "0\nEOF\n", 33);
  OdDbMLeaderAnnotContextImpl back;
  ASSERT_EQ(eOk, back.readDxfData(pFiler, true));
  EXPECT_EQ(source.m_leaderRoots.size(), back.m_leaderRoots.size());
  EXPECT_EQ(source.m_contentScale, back.m_contentScale);
  EXPECT_EQ(7, back.m_textBottomAttachmentType);
  ASSERT_NE(nullptr, back.content(2));
  EXPECT_EQ(textOf(*OdDbMLeaderImpl::getImpl(pSource)).m_contents,
            static_cast<const MLContent_Text*>(back.content(2))->m_contents);
}
}  // namespace mleader_filing_test

namespace mleader_filing_test
{
OdResBufPtr versionChain(int value)
{
  OdResBufPtr pHead = OdResBuf::newResBuf(1001);
  pHead->setString(OdString(L"ACAD_MLEADERVER"));
  if (value != 0)
  {
    OdResBufPtr pValue = OdResBuf::newResBuf(1070);
    pValue->setInt16(OdInt16(value));
    pHead->setNext(pValue.get());
  }
  return pHead;
}

int markerValue(const OdDbObject* pObject)
{
  OdResBufPtr pXData = pObject->xData(OdString(L"ACAD_MLEADERVER"));
  if (pXData.isNull()) return 0;
  OdResBufPtr pNext = pXData->next();
  return pNext.isNull() ? -1 : pNext->getInt16();
}

// The version marker: added as 2, raised from 1, kept otherwise, removed.
TEST_F(MLeaderFilingTest, VersionMarker)
{
  odSetXDataSymbolTables(oddbSymbolTableXDataHook());
  OdDbDatabaseImpl::getImpl(db())->m_regAppTableId = db()->addObject(OdDbRegAppTable::createObject());
  for (int before : {0, 1, 2, 3})
  {
    SCOPED_TRACE(before);
    OdDbMLeaderPtr pLeader = newLeader();
    if (before != 0)
    {
      db()->registerAppName(OdString(L"ACAD_MLEADERVER"));
      pLeader->setXData(versionChain(before));
    }
    markMLeaderVersion(pLeader);
    EXPECT_EQ(before == 0 || before == 1 ? 2 : before, markerValue(pLeader));
    removeMLeaderVersion(pLeader);
    EXPECT_EQ(0, markerValue(pLeader));
  }
  odSetXDataSymbolTables(nullptr);
}
}  // namespace mleader_filing_test
