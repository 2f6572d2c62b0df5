// Drawables: base answers, the overrule chain of the entry points, and the base drawing context.
#include <gtest/gtest.h>

#include <string>

#include "Ge/OdGeExtents3d.h"
#include "Gi/OdGiContext.h"
#include "Gi/OdGiDrawable.h"
#include "Gi/OdGiDrawableOverrule.h"
#include "OdRxDictionary.h"
#include "OdRxOverrule.h"
#include "OdStaticRxObject.h"
#include "OdString.h"
#include "RxDefineMembers.h"
#include "RxSystemRegistry.h"
#include "RuntimeTestSupport.h"

namespace drawable_test
{
// A drawable that logs which of its own operations ran.
class DtShape : public OdGiDrawable
{
  ODRX_DECLARE_MEMBERS(DtShape)

  bool isPersistent() const override { return false; }
  OdDbStub* id() const override { return nullptr; }
  void setGsNode(OdGsCache*) override {}
  OdGsCache* gsNode() const override { return nullptr; }

  OdUInt32 setAttributesImpl(OdGiDrawableTraits*) const override
  {
    m_log += "attr,";
    return 7;
  }
  bool worldDrawImpl(OdGiWorldDraw*) const override
  {
    m_log += "world,";
    return true;
  }
  void viewportDrawImpl(OdGiViewportDraw*) const override { m_log += "vp,"; }

  mutable std::string m_log;
};

// An overrule that logs itself and then passes on through the base bodies.
class DtRule : public OdGiDrawableOverrule
{
  ODRX_DECLARE_MEMBERS(DtRule)

  bool isApplicable(const OdRxObject*) const override { return m_bApplicable; }

  OdUInt32 setAttributes(const OdGiDrawable* pSubject, OdGiDrawableTraits* pTraits) override
  {
    log(pSubject);
    return OdGiDrawableOverrule::setAttributes(pSubject, pTraits) + 100;
  }
  bool worldDraw(const OdGiDrawable* pSubject, OdGiWorldDraw* pWd) override
  {
    log(pSubject);
    return m_bAnswerAlone ? false : OdGiDrawableOverrule::worldDraw(pSubject, pWd);
  }
  void viewportDraw(const OdGiDrawable* pSubject, OdGiViewportDraw* pVd) override
  {
    log(pSubject);
    OdGiDrawableOverrule::viewportDraw(pSubject, pVd);
  }

  void log(const OdGiDrawable* pSubject) const
  {
    static_cast<const DtShape*>(pSubject)->m_log += m_name + ",";
  }

  std::string m_name;
  bool m_bApplicable = true;
  bool m_bAnswerAlone = false;
};

ODRX_NO_CONS_DEFINE_MEMBERS_ALTNAME(DtShape, OdGiDrawable, L"DtShape")
ODRX_NO_CONS_DEFINE_MEMBERS(DtRule, OdGiDrawableOverrule)
}  // namespace drawable_test

namespace
{
using namespace drawable_test;

class OdGiDrawableTest : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    m_pDictionary = odrxCreateSyncDictionary();
    m_pPrevious = odrxClassDictionaryPtr();
    odrxSetClassDictionaryPtr(m_pDictionary);
    DtShape::registerClassWithAppCallback(nullptr);
    DtRule::registerClass();
  }
  void TearDown() override
  {
    OdRxOverrule::setIsOverruling(false);
    odrxRemoveAllOverrules();
    DtRule::unregisterClass();
    DtShape::unregisterClass();
    odrxSetClassDictionaryPtr(m_pPrevious);
  }

  ScopedClass m_overrule{&OdRxOverrule::classDesc, &OdRxOverrule::registerClass,
                         &OdRxOverrule::unregisterClass};
  ScopedClass m_drawableOverrule{&OdGiDrawableOverrule::classDesc,
                                 &OdGiDrawableOverrule::registerClass,
                                 &OdGiDrawableOverrule::unregisterClass};
  ScopedClass m_drawable{&OdGiDrawable::classDesc, &OdGiDrawable::registerClass,
                         &OdGiDrawable::unregisterClass};
  OdRxDictionaryPtr m_pDictionary;
  OdRxDictionary* m_pPrevious = nullptr;
  OdStaticRxObject<DtShape> m_shape;
};

TEST_F(OdGiDrawableTest, BaseAnswers)
{
  EXPECT_EQ(L"AcGiDrawable", text(OdGiDrawable::classDesc()->name()));
  EXPECT_EQ(0u, m_shape.drawableKind());
  EXPECT_EQ(0u, m_shape.viewportFlagsWithOverrule(nullptr));
  EXPECT_EQ(0u, m_shape.drawableFlagsWithOverrule());
  OdGeExtents3d extents(OdGePoint3d(1, 2, 3), OdGePoint3d(4, 5, 6));
  EXPECT_EQ(eInvalidExtents, m_shape.geomExtents(extents));
  EXPECT_EQ(OdGePoint3d(1, 2, 3), extents.minPoint());
  EXPECT_EQ(OdGePoint3d(4, 5, 6), extents.maxPoint());
}

TEST_F(OdGiDrawableTest, SwitchOffCallsOwnOperationsDespiteOverrules)
{
  OdStaticRxObject<DtRule> rule;
  rule.m_name = "A";
  ASSERT_EQ(eOk, OdRxOverrule::addOverrule(DtShape::classDesc(), &rule));
  ASSERT_FALSE(OdRxOverrule::isOverruling());
  EXPECT_TRUE(m_shape.worldDraw(nullptr));
  EXPECT_EQ(7u, m_shape.setAttributes(nullptr));
  m_shape.viewportDraw(nullptr);
  EXPECT_EQ("world,attr,vp,", m_shape.m_log);
}

TEST_F(OdGiDrawableTest, ChainSkipsInapplicableAndEndsInOwnOperationOnce)
{
  OdStaticRxObject<DtRule> a, b;
  a.m_name = "A";
  a.m_bApplicable = false;
  b.m_name = "B";
  // List order A, B: A added last, B at the front would reverse it.
  ASSERT_EQ(eOk, OdRxOverrule::addOverrule(DtShape::classDesc(), &a, true));
  ASSERT_EQ(eOk, OdRxOverrule::addOverrule(DtShape::classDesc(), &b, true));
  OdRxOverrule::setIsOverruling(true);

  EXPECT_TRUE(m_shape.worldDraw(nullptr));
  EXPECT_EQ("B,world,", m_shape.m_log);

  m_shape.m_log.clear();
  EXPECT_EQ(107u, m_shape.setAttributes(nullptr));
  m_shape.viewportDraw(nullptr);
  EXPECT_EQ("B,attr,B,vp,", m_shape.m_log);

  // Overrules without their own flag operations pass on to the drawable.
  EXPECT_EQ(0u, m_shape.viewportFlagsWithOverrule(nullptr));
  EXPECT_EQ(0u, m_shape.drawableFlagsWithOverrule());
}

TEST_F(OdGiDrawableTest, TwoApplicableOverrulesRunInListOrder)
{
  OdStaticRxObject<DtRule> first, second;
  first.m_name = "first";
  second.m_name = "second";
  ASSERT_EQ(eOk, OdRxOverrule::addOverrule(DtShape::classDesc(), &second));
  ASSERT_EQ(eOk, OdRxOverrule::addOverrule(DtShape::classDesc(), &first));
  OdRxOverrule::setIsOverruling(true);
  EXPECT_TRUE(m_shape.worldDraw(nullptr));
  EXPECT_EQ("first,second,world,", m_shape.m_log);

  // An overrule that answers by itself stops the chain.
  m_shape.m_log.clear();
  first.m_bAnswerAlone = true;
  EXPECT_FALSE(m_shape.worldDraw(nullptr));
  EXPECT_EQ("first,", m_shape.m_log);
}

TEST_F(OdGiDrawableTest, ClassFlagsComeFromTheLowBitsOfCustomFlags)
{
  // A class registered with custom flags 0x35 answers its low four bits.
  class Flagged : public DtShape
  {
   public:
    OdRxClass* getRxClass() const override { return m_pClass; }
    OdRxClass* m_pClass = nullptr;
  };
  OdStaticRxObject<Flagged> flagged;
  flagged.m_pClass = odrxCreateClass(L"DtFlagged", DtShape::classDesc(), nullptr, 0, 0, 0, L"",
                                     L"", nullptr, 0x35);
  EXPECT_EQ(5u, flagged.drawableFlagsWithOverrule());
  odrxDeleteClass(flagged.m_pClass);
}

// A context that provides only what it must.
class MinimalContext : public OdGiContext
{
 public:
  OdDbBaseDatabase* database() const override { return nullptr; }
  OdGiDrawablePtr openDrawable(OdDbStub*) override { return OdGiDrawablePtr(); }
};

TEST(OdGiContextTest, BaseAnswers)
{
  OdStaticRxObject<MinimalContext> context;
  EXPECT_EQ(4u, context.numberOfIsolines());
  EXPECT_EQ(50u, context.textQuality());
  EXPECT_EQ(50u, context.fadePercentage(OdGiContext::kLockedLayerFade));
  EXPECT_EQ(50u, context.fadePercentage(OdGiContext::kXrefFade));
  EXPECT_EQ(70u, context.fadePercentage(OdGiContext::kRefEditFade));
  EXPECT_EQ(0u, context.displayPercentage(0));
  EXPECT_EQ(50u, context.displayPercentage(1));
  EXPECT_EQ(1u, context.lineWeightStyle(OdGiContext::kPointLineWeight));
  EXPECT_EQ(2u, context.lineWeightStyle(OdGiContext::kLineCapStyle));
  EXPECT_EQ(2u, context.lineWeightStyle(OdGiContext::kLineJoinStyle));
  EXPECT_EQ(100u, context.circleZoomPercent(nullptr));
  EXPECT_EQ(1.0, context.linetypeScale());
  EXPECT_EQ(0u, context.defaultLineWeight());
  EXPECT_TRUE(context.fillMode());
  EXPECT_TRUE(context.fillTrueTypeText());
  EXPECT_TRUE(context.highImageQuality());
  EXPECT_FALSE(context.quickTextMode());
  EXPECT_FALSE(context.isPlotting());
  EXPECT_EQ(0u, context.backgroundColor());
  EXPECT_EQ(OdUInt32(OdGiContext::kPsNone), context.plotStyleType());
  EXPECT_EQ(0u, context.drawContextFlags());
  EXPECT_TRUE(context.sectionGeometryManager().isNull());
  EXPECT_EQ(nullptr, context.materialStubByName(L"x"));
  EXPECT_FALSE(context.lineSmoothing());
  EXPECT_FALSE(context.xrefPropertiesOverride());
}
}  // namespace
