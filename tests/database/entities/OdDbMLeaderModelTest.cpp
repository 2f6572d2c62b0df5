// The multileader's records: defaults, content switching, copies, planes, per-line overrides, registration.
#include <gtest/gtest.h>

#include <functional>

#include "DbClassesTestSupport.h"
#include "OdDbMLeader.h"
#include "OdDbMLeaderImpl.h"
#include "OdDbMLeaderRecomputePE.h"
#include "OdError.h"

namespace mleader_model_test
{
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

// The content state a context must keep: flags, kind and object agree.
void expectContent(const OdDbMLeaderAnnotContextImpl& c, OdInt16 kind)
{
  EXPECT_EQ(kind, c.m_contentKind);
  EXPECT_EQ(kind == 2, c.m_hasMText);
  EXPECT_EQ(kind == 1, c.m_hasBlock);
  if (kind == 0)
    EXPECT_EQ(nullptr, c.m_pContent);
  else
  {
    ASSERT_NE(nullptr, c.m_pContent);
    EXPECT_EQ(kind, c.m_pContent->m_contentType);
  }
}

TEST(MLeaderModelTest, NewEntityDefaults)
{
  OdDbMLeaderImpl p;
  EXPECT_EQ(0, p.m_contentType);
  EXPECT_EQ(1, p.m_leaderLineType);
  EXPECT_EQ(-2, p.m_leaderLineWeight);
  EXPECT_TRUE(p.m_enableLanding);
  EXPECT_TRUE(p.m_enableDogleg);
  EXPECT_EQ(4.0, p.m_arrowSize);
  EXPECT_EQ(4.0, p.m_context.m_arrowSize);
  EXPECT_EQ(1.0, p.m_scale);
  EXPECT_EQ(1, p.m_textAttachmentPoint);
  EXPECT_EQ(9, p.m_context.m_textTopAttachmentType);
  EXPECT_EQ(9, p.m_context.m_textBottomAttachmentType);
  EXPECT_TRUE(p.m_leaderLineColor.isByBlock());
  EXPECT_EQ(0u, p.m_overrideFlags);
  expectContent(p.m_context, 0);
  ASSERT_NE(nullptr, p.contextDataManager());
  EXPECT_EQ(nullptr, p.contextDataManager()->getSubManager(OdString(L"ACDB_ANNOTATIONSCALES")));
  EXPECT_TRUE(p.m_context.m_plane.normal().isEqualTo(OdGeVector3d::kZAxis));
  EXPECT_TRUE(p.m_context.m_planeXAxis == OdGeVector3d::kXAxis);
  // A context of its own (as the scale contexts get) has zero axes.
  OdDbMLeaderAnnotContextImpl bare;
  EXPECT_EQ(0.0, bare.m_arrowSize);
  EXPECT_TRUE(bare.m_planeXAxis.isZeroLength());
}

TEST(MLeaderModelTest, ContentSwitching)
{
  OdDbMLeaderAnnotContextImpl c;
  // Unknown kinds leave no content.
  EXPECT_EQ(nullptr, c.createContent(3));
  expectContent(c, 0);
  MLContent_Text* pText = static_cast<MLContent_Text*>(c.createContent(2));
  expectContent(c, 2);
  pText->m_contents = L"kept";
  // The same kind keeps the object and its values.
  EXPECT_EQ(pText, c.createContent(2));
  EXPECT_TRUE(static_cast<MLContent_Text*>(c.content(2))->m_contents == L"kept");
  EXPECT_EQ(nullptr, c.content(1));
  // Another kind replaces it with a default one.
  MLContent_Block* pBlock = static_cast<MLContent_Block*>(c.createContent(1));
  expectContent(c, 1);
  EXPECT_TRUE(pBlock->m_transform == OdGeMatrix3d::kIdentity);
  EXPECT_EQ(1.0, pBlock->m_scale.sy);
  EXPECT_EQ(nullptr, c.content(2));
  EXPECT_EQ(nullptr, c.createContent(0));
  expectContent(c, 0);
  c.createContent(2);
  c.clearContent();
  expectContent(c, 0);
}

TEST(MLeaderModelTest, CopiesOwnTheirContent)
{
  for (OdInt16 kind : {OdInt16(0), OdInt16(1), OdInt16(2)})
  {
    SCOPED_TRACE(kind);
    OdDbMLeaderAnnotContextImpl source;
    source.m_contentScale = 3.0;
    source.m_textTopAttachmentType = 4;
    source.m_leaderRoots.push_back(MLLeaderRoot());
    source.m_leaderRoots[0].m_leaderLines.push_back(MLLeaderLine());
    source.m_leaderRoots[0].m_leaderLines[0].m_lineIndex = 7;
    if (kind == 2)
    {
      MLContent_Text* t = static_cast<MLContent_Text*>(source.createContent(2));
      t->m_contents = L"source";
      t->m_columnSizes.push_back(2.5);
      t->m_rotation = 0.5;
    }
    else if (kind == 1)
    {
      MLContent_Block* b = static_cast<MLContent_Block*>(source.createContent(1));
      b->m_transform[0][3] = 9.0;
      b->m_location = OdGePoint3d(1, 2, 3);
    }
    // A copy into a context holding the other content kind.
    OdDbMLeaderAnnotContextImpl copy;
    copy.createContent(kind == 2 ? 1 : 2);
    copy = source;
    expectContent(copy, kind);
    EXPECT_EQ(3.0, copy.m_contentScale);
    EXPECT_EQ(4, copy.m_textTopAttachmentType);
    EXPECT_EQ(7, copy.m_leaderRoots[0].m_leaderLines[0].m_lineIndex);
    if (kind != 0) { EXPECT_NE(source.m_pContent, copy.m_pContent); }
    if (kind == 2)
    {
      MLContent_Text* t = static_cast<MLContent_Text*>(copy.content(2));
      EXPECT_EQ(0.5, t->m_rotation);
      EXPECT_EQ(1u, t->m_columnSizes.size());
      t->m_contents = L"changed";
      EXPECT_TRUE(static_cast<MLContent_Text*>(source.content(2))->m_contents == L"source");
    }
    if (kind == 1)
    {
      const MLContent_Block* b = static_cast<const MLContent_Block*>(copy.content(1));
      EXPECT_EQ(9.0, b->m_transform[0][3]);
      EXPECT_EQ(OdGePoint3d(1, 2, 3), b->m_location);
    }
    // Self-assignment keeps everything; a copy-constructed one copies too.
    copy = copy;
    expectContent(copy, kind);
    OdDbMLeaderAnnotContextImpl constructed(source);
    expectContent(constructed, kind);
  }
}

TEST(MLeaderModelTest, PlaneRebuild)
{
  const struct
  {
    OdGeVector3d x, y, expectedNormal;
  } cases[] = {
      {OdGeVector3d(), OdGeVector3d(), OdGeVector3d::kZAxis},
      {OdGeVector3d(2, 0, 0), OdGeVector3d(0, 3, 0), OdGeVector3d::kZAxis},
      {OdGeVector3d(0, 1, 0), OdGeVector3d(0, 0, 1), OdGeVector3d::kXAxis},
      // Parallel axes span no plane: the XY plane stands in.
      {OdGeVector3d(1, 0, 0), OdGeVector3d(2, 0, 0), OdGeVector3d::kZAxis},
  };
  for (const auto& c : cases)
  {
    OdDbMLeaderAnnotContextImpl ctx;
    ctx.m_planeOrigin = OdGePoint3d(1, 2, 3);
    ctx.m_planeXAxis = c.x;
    ctx.m_planeYAxis = c.y;
    ctx.updatePlane();
    EXPECT_TRUE(ctx.m_plane.normal().isParallelTo(c.expectedNormal));
    EXPECT_TRUE(ctx.m_plane.isOn(OdGePoint3d(1, 2, 3)));
    // The stored members stay as they were.
    EXPECT_TRUE(ctx.m_planeXAxis == c.x);
  }
  // Only X zero: X becomes a perpendicular of Y, so the plane holds Y.
  OdDbMLeaderAnnotContextImpl ctx;
  ctx.m_planeYAxis = OdGeVector3d(0, 0, 1);
  ctx.updatePlane();
  EXPECT_TRUE(ctx.m_plane.normal().isPerpendicularTo(OdGeVector3d::kZAxis));
}

TEST(MLeaderModelTest, PerLineOverrideBits)
{
  OdDbObjectId someId(reinterpret_cast<OdDbStub*>(0x1000));
  const struct
  {
    const char* name;
    int bit;
    std::function<void(MLLeaderLine&)> setOther, setDefault;
  } cases[] = {
      {"type", 0, [](MLLeaderLine& l) { l.setLineType(2); }, [](MLLeaderLine& l) { l.setLineType(1); }},
      {"colour", 1, [](MLLeaderLine& l) { l.setLineColor(OdCmColor(OdCmEntityColor::kByLayer)); },
       [](MLLeaderLine& l) { l.setLineColor(OdCmColor(OdCmEntityColor::kByBlock)); }},
      {"linetype", 2, [&](MLLeaderLine& l) { l.setLineTypeId(someId); },
       [](MLLeaderLine& l) { l.setLineTypeId(OdDbObjectId()); }},
      {"weight", 3, [](MLLeaderLine& l) { l.setLineWeight(0); }, [](MLLeaderLine& l) { l.setLineWeight(-2); }},
      {"arrow size", 4, [](MLLeaderLine& l) { l.setArrowSize(1e-300); },
       [](MLLeaderLine& l) { l.setArrowSize(0.0); }},
      {"arrow symbol", 5, [&](MLLeaderLine& l) { l.setArrowSymbolId(someId); },
       [](MLLeaderLine& l) { l.setArrowSymbolId(OdDbObjectId()); }},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    MLLeaderLine line;
    line.m_overrideFlags = 0x80;  // bits of others stay
    c.setOther(line);
    EXPECT_TRUE(line.isOverridden(c.bit));
    EXPECT_EQ(0x80u | (1u << c.bit), line.m_overrideFlags);
    c.setDefault(line);
    EXPECT_EQ(0x80u, line.m_overrideFlags);
  }
  OdDbMLeaderImpl p;
  p.setOverride(31, true);
  p.setOverride(4, true);
  EXPECT_TRUE(p.isOverridden(31));
  EXPECT_EQ(0x80000010u, p.m_overrideFlags);
  p.setOverride(31, false);
  EXPECT_EQ(0x10u, p.m_overrideFlags);
  // Out-of-range bits are neither set nor reported.
  p.setOverride(32, true);
  EXPECT_FALSE(p.isOverridden(32));
  EXPECT_EQ(0x10u, p.m_overrideFlags);
}

TEST(MLeaderModelTest, ContextIterationWithoutScaleContexts)
{
  for (bool annotative : {false, true})
  {
    OdDbMLeaderImpl p;
    p.m_annotative = annotative;
    int visits = 0;
    for (MLContextIterator it(&p); !it.done(); it.next())
    {
      EXPECT_EQ(&p.m_context, it.context());
      ++visits;
    }
    EXPECT_EQ(1, visits);
  }
}

// The block position correction after old DWG files: it runs only when every
// condition holds; each row breaks one.
TEST(MLeaderModelTest, BlockPositionAfterOldLoads)
{
  ScopedClasses classes;
  addObjectCoreClasses(classes).add<OdDbEntity>().add<OdDbMLeader>();
  const struct
  {
    const char* name;
    std::function<void(OdDbMLeaderImpl&, int&, int&)> change;
    double expectedX;
  } cases[] = {
      {"all hold, direction +x", [](OdDbMLeaderImpl&, int&, int&) {}, 10.0 + 4.0},
      {"direction -x",
       [](OdDbMLeaderImpl& p, int&, int&) { p.m_context.m_leaderRoots[0].m_direction.x = -1; }, 10.0 - 4.0},
      {"direction zero",
       [](OdDbMLeaderImpl& p, int&, int&) { p.m_context.m_leaderRoots[0].m_direction.x = 0; }, 10.0},
      {"newer file", [](OdDbMLeaderImpl&, int& version, int&) { version = 25; }, 10.0},
      {"DXF", [](OdDbMLeaderImpl&, int&, int& format) { format = 1; }, 10.0},
      {"dogleg on", [](OdDbMLeaderImpl& p, int&, int&) { p.m_enableDogleg = true; }, 10.0},
      {"vertical text keeps the dogleg off",
       [](OdDbMLeaderImpl& p, int&, int&) {
         p.m_enableDogleg = true;
         p.m_textAttachmentDirection = 1;
       },
       10.0 + 4.0},
      {"not extended", [](OdDbMLeaderImpl& p, int&, int&) { p.m_extendLeaderToText = false; }, 10.0},
      {"spline line",
       [](OdDbMLeaderImpl& p, int&, int&) { p.m_context.m_leaderRoots[0].m_leaderLines[0].m_lineType = 2; },
       10.0},
      {"two lines",
       [](OdDbMLeaderImpl& p, int&, int&) {
         p.m_context.m_leaderRoots[0].m_leaderLines.push_back(MLLeaderLine());
       },
       10.0},
      {"two roots", [](OdDbMLeaderImpl& p, int&, int&) { p.m_context.m_leaderRoots.push_back(MLLeaderRoot()); },
       10.0},
      {"base point at the block", [](OdDbMLeaderImpl& p, int&, int&) { p.m_context.m_contentBasePoint.x = 10.0; },
       10.0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdDbMLeaderPtr pLeader = OdDbMLeader::createObject();
    OdDbMLeaderImpl& p = *OdDbMLeaderImpl::getImpl(pLeader);
    p.m_enableDogleg = false;
    p.m_extendLeaderToText = true;
    p.m_context.m_contentBasePoint = OdGePoint3d(14, 0, 0);
    MLLeaderRoot root;
    root.m_direction = OdGeVector3d::kXAxis;
    root.m_leaderLines.push_back(MLLeaderLine());
    p.m_context.m_leaderRoots.push_back(root);
    static_cast<MLContent_Block*>(p.m_context.createContent(1))->m_location = OdGePoint3d(10, 5, 0);
    int version = 23, format = 0;
    c.change(p, version, format);
    EXPECT_EQ(eOk, p.m_context.upgradeAfterLoad(pLeader, format, version));
    const MLContent_Block* pBlock = static_cast<const MLContent_Block*>(p.m_context.content(1));
    EXPECT_EQ(c.expectedX, pBlock->m_location.x);
    EXPECT_EQ(5.0, pBlock->m_location.y);
  }
  // Another owner, or MText content, is left alone.
  OdDbMLeaderAnnotContextImpl alone;
  alone.createContent(2);
  EXPECT_EQ(eOk, alone.upgradeAfterLoad(nullptr, 0, 23));
}

TEST(MLeaderModelTest, ClassRegistration)
{
  ScopedClasses classes;
  addObjectCoreClasses(classes).add<OdDbEntity>().add<OdDbMLeader>().add<OdDbMLeaderRecomputePE>();
  OdRxClass* pClass = OdDbMLeader::classDesc();
  ASSERT_NE(nullptr, pClass);
  EXPECT_TRUE(pClass->name() == L"AcDbMLeader");
  EXPECT_TRUE(pClass->dxfName() == L"MULTILEADER");
  EXPECT_TRUE(pClass->appName() == L"ACDB_MLEADER_CLASS");
  EXPECT_EQ(1025u, pClass->proxyFlags());
  EXPECT_EQ(387u, pClass->customFlags());
  EXPECT_EQ(OdDbEntity::classDesc(), pClass->parent());
  OdDbMLeaderPtr pLeader = OdDbMLeader::createObject();
  ASSERT_FALSE(pLeader.isNull());
  EXPECT_EQ(1, OdDbMLeaderImpl::getImpl(pLeader)->m_leaderLineType);
  EXPECT_TRUE(OdDbMLeaderRecomputePE::classDesc()->name() == L"OdDbMLeaderRecomputePE");
  EXPECT_EQ(eExtendedError, errorCode([] { OdDbMLeader::registerClass(); }));
  EXPECT_EQ(eExtendedError, errorCode([] { OdDbMLeaderRecomputePE::registerClass(); }));
}
}  // namespace mleader_model_test
