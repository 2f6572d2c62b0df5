// Overrules: adding and removing per class family, dispatch order, the switch and clearing.
#include <gtest/gtest.h>

#include <string>

#include "Gi/OdGiDrawableOverrule.h"
#include "OdRxClass.h"
#include "OdRxDictionary.h"
#include "OdRxOverrule.h"
#include "OdStaticRxObject.h"
#include "OdString.h"
#include "RxDefineMembers.h"
#include "RxObjectImpl.h"
#include "RxSystemRegistry.h"

namespace overrule_test
{
// Subjects: OvtShape <- OvtCircle, and OvtArc (derived from OvtShape but
// registered only after overrules were added).
class OvtShape : public OdRxObject
{
  ODRX_DECLARE_MEMBERS(OvtShape)

  // An overrulable operation of the drawable family.
  std::string draw() const;
  // The subject's own implementation.
  virtual std::string subDraw() const { return "own"; }
};

class OvtCircle : public OvtShape
{
  ODRX_DECLARE_MEMBERS(OvtCircle)
};

class OvtArc : public OvtShape
{
  ODRX_DECLARE_MEMBERS(OvtArc)
};

// A drawable overrule that names itself and passes on to the next one (or to
// the subject) unless told to stop.
class OvtDrawRule : public OdGiDrawableOverrule
{
  ODRX_DECLARE_MEMBERS(OvtDrawRule)

  bool isApplicable(const OdRxObject*) const override { return m_bApplicable; }

  std::string draw(const OvtShape* pSubject) const
  {
    std::string text = m_name + ",";
    if (OdRxOverrule* pNext = nextApplicable(pSubject))
      return text + static_cast<OvtDrawRule*>(pNext)->draw(pSubject);
    return text + pSubject->subDraw();
  }

  std::string m_name;
  bool m_bApplicable = true;
};

// The family ancestor of the object overrules, under the family's name.
class OvtObjectOverrule : public OdRxOverrule
{
  ODRX_DECLARE_MEMBERS(OvtObjectOverrule)
};

class OvtObjectRule : public OvtObjectOverrule
{
  ODRX_DECLARE_MEMBERS(OvtObjectRule)

  bool isApplicable(const OdRxObject*) const override { return true; }
};

// An overrule whose ancestor below OdRxOverrule names no family.
class OvtStrayRule : public OdRxOverrule
{
  ODRX_DECLARE_MEMBERS(OvtStrayRule)

  bool isApplicable(const OdRxObject*) const override { return true; }
};

std::string OvtShape::draw() const
{
  if (OdRxOverrule::isOverruling())
  {
    if (OdRxOverrule* pRule = OdRxOverrule::firstApplicable(this, OdRxOverrule::kDrawableFamily))
      return static_cast<OvtDrawRule*>(pRule)->draw(this);
  }
  return subDraw();
}

ODRX_NO_CONS_DEFINE_MEMBERS(OvtShape, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OvtCircle, OvtShape)
ODRX_NO_CONS_DEFINE_MEMBERS(OvtArc, OvtShape)
ODRX_NO_CONS_DEFINE_MEMBERS(OvtDrawRule, OdGiDrawableOverrule)
ODRX_NO_CONS_DEFINE_MEMBERS_ALTNAME(OvtObjectOverrule, OdRxOverrule, L"OdDbObjectOverrule")
ODRX_NO_CONS_DEFINE_MEMBERS(OvtObjectRule, OvtObjectOverrule)
ODRX_NO_CONS_DEFINE_MEMBERS(OvtStrayRule, OdRxOverrule)
}  // namespace overrule_test

namespace
{
using namespace overrule_test;

typedef OdStaticRxObject<OvtDrawRule> DrawRule;

// A class dictionary of its own, the overrule classes and the test classes
// (OvtArc excepted) for each test; the switch is on.
class OdRxOverruleTest : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    m_bRegisteredBase = !OdRxOverrule::classDesc();
    if (m_bRegisteredBase) OdRxOverrule::registerClass();
    m_bRegisteredDrawable = !OdGiDrawableOverrule::classDesc();
    if (m_bRegisteredDrawable) OdGiDrawableOverrule::registerClass();

    m_pDictionary = odrxCreateSyncDictionary();
    m_pPrevious = odrxClassDictionaryPtr();
    odrxSetClassDictionaryPtr(m_pDictionary);

    OvtShape::registerClass();
    OvtCircle::registerClass();
    OvtDrawRule::registerClass();
    OvtObjectOverrule::registerClass();
    OvtObjectRule::registerClass();
    OvtStrayRule::registerClass();
    OdRxOverrule::setIsOverruling(true);
  }

  void TearDown() override
  {
    OdRxOverrule::setIsOverruling(false);
    odrxRemoveAllOverrules();
    if (OvtArc::classDesc()) OvtArc::unregisterClass();
    OvtStrayRule::unregisterClass();
    OvtObjectRule::unregisterClass();
    OvtObjectOverrule::unregisterClass();
    OvtDrawRule::unregisterClass();
    OvtCircle::unregisterClass();
    OvtShape::unregisterClass();
    odrxSetClassDictionaryPtr(m_pPrevious);
    if (m_bRegisteredDrawable) OdGiDrawableOverrule::unregisterClass();
    if (m_bRegisteredBase) OdRxOverrule::unregisterClass();
  }

  static void nameRule(DrawRule& rule, const char* szName, bool bApplicable = true)
  {
    rule.m_name = szName;
    rule.m_bApplicable = bApplicable;
  }

  OdRxDictionaryPtr m_pDictionary;
  OdRxDictionary* m_pPrevious = nullptr;
  bool m_bRegisteredBase = false;
  bool m_bRegisteredDrawable = false;
  OdStaticRxObject<OvtShape> m_shape;
  OdStaticRxObject<OvtCircle> m_circle;
};

TEST_F(OdRxOverruleTest, SwitchOffMeansOwnImplementation)
{
  DrawRule rule;
  nameRule(rule, "A");
  ASSERT_EQ(eOk, OdRxOverrule::addOverrule(OvtShape::classDesc(), &rule));
  EXPECT_EQ("A,own", m_shape.draw());

  OdRxOverrule::setIsOverruling(false);
  EXPECT_FALSE(OdRxOverrule::isOverruling());
  EXPECT_EQ("own", m_shape.draw());
}

TEST_F(OdRxOverruleTest, AddingReachesDescendantsRegisteredBefore)
{
  DrawRule rule;
  nameRule(rule, "A");
  ASSERT_EQ(eOk, OdRxOverrule::addOverrule(OvtShape::classDesc(), &rule));
  EXPECT_EQ("A,own", m_circle.draw());

  // A class registered after the addition does not receive it.
  OvtArc::registerClass();
  OdStaticRxObject<OvtArc> arc;
  EXPECT_EQ("own", arc.draw());

  // Adding to the derived class does not reach its parent.
  DrawRule circleRule;
  nameRule(circleRule, "C");
  ASSERT_EQ(eOk, OdRxOverrule::addOverrule(OvtCircle::classDesc(), &circleRule));
  EXPECT_EQ("C,A,own", m_circle.draw());
  EXPECT_EQ("A,own", m_shape.draw());
}

TEST_F(OdRxOverruleTest, DispatchOrderFollowsHowOverrulesWereAdded)
{
  DrawRule first, second, skipped;
  nameRule(first, "first");
  nameRule(second, "second");
  nameRule(skipped, "skipped", false);

  // At the front: the newest is tried first; a rule that does not apply is skipped,
  // also when a rule passes on to the next one.
  ASSERT_EQ(eOk, OdRxOverrule::addOverrule(OvtShape::classDesc(), &first));
  ASSERT_EQ(eOk, OdRxOverrule::addOverrule(OvtShape::classDesc(), &skipped));
  ASSERT_EQ(eOk, OdRxOverrule::addOverrule(OvtShape::classDesc(), &second));
  EXPECT_EQ("second,first,own", m_shape.draw());

  odrxRemoveAllOverrules();
  // At the end: the oldest is tried first.
  ASSERT_EQ(eOk, OdRxOverrule::addOverrule(OvtShape::classDesc(), &first, true));
  ASSERT_EQ(eOk, OdRxOverrule::addOverrule(OvtShape::classDesc(), &skipped, true));
  ASSERT_EQ(eOk, OdRxOverrule::addOverrule(OvtShape::classDesc(), &second, true));
  EXPECT_EQ("first,second,own", m_shape.draw());

  // Nothing applicable: the subject's own implementation.
  odrxRemoveAllOverrules();
  ASSERT_EQ(eOk, OdRxOverrule::addOverrule(OvtShape::classDesc(), &skipped));
  EXPECT_EQ(nullptr, OdRxOverrule::firstApplicable(&m_shape, OdRxOverrule::kDrawableFamily));
  EXPECT_EQ("own", m_shape.draw());
}

TEST_F(OdRxOverruleTest, AddAndRemoveResults)
{
  DrawRule rule;
  nameRule(rule, "A");
  OdStaticRxObject<OvtStrayRule> stray;

  EXPECT_EQ(eInvalidInput, OdRxOverrule::addOverrule(nullptr, &rule));
  EXPECT_EQ(eInvalidInput, OdRxOverrule::addOverrule(OvtShape::classDesc(), nullptr));
  EXPECT_EQ(eInvalidInput, OdRxOverrule::removeOverrule(nullptr, &rule));
  EXPECT_EQ(eInvalidInput, OdRxOverrule::removeOverrule(OvtShape::classDesc(), nullptr));
  // An overrule without a family is refused.
  EXPECT_EQ(eInvalidInput, OdRxOverrule::addOverrule(OvtShape::classDesc(), &stray));
  EXPECT_EQ(eInvalidInput, OdRxOverrule::removeOverrule(OvtShape::classDesc(), &stray));

  EXPECT_EQ(eKeyNotFound, OdRxOverrule::removeOverrule(OvtShape::classDesc(), &rule));
  ASSERT_EQ(eOk, OdRxOverrule::addOverrule(OvtShape::classDesc(), &rule));
  // Removing below the target class takes it only from that branch.
  EXPECT_EQ(eOk, OdRxOverrule::removeOverrule(OvtCircle::classDesc(), &rule));
  EXPECT_EQ("own", m_circle.draw());
  EXPECT_EQ("A,own", m_shape.draw());
  EXPECT_EQ(eOk, OdRxOverrule::removeOverrule(OvtShape::classDesc(), &rule));
  EXPECT_EQ("own", m_shape.draw());
  EXPECT_EQ(eKeyNotFound, OdRxOverrule::removeOverrule(OvtShape::classDesc(), &rule));
}

TEST_F(OdRxOverruleTest, RemovingTakesOneNodePerClass)
{
  DrawRule rule;
  nameRule(rule, "A");
  ASSERT_EQ(eOk, OdRxOverrule::addOverrule(OvtShape::classDesc(), &rule));
  ASSERT_EQ(eOk, OdRxOverrule::addOverrule(OvtShape::classDesc(), &rule));
  EXPECT_EQ("A,A,own", m_shape.draw());
  EXPECT_EQ(eOk, OdRxOverrule::removeOverrule(OvtShape::classDesc(), &rule));
  EXPECT_EQ("A,own", m_shape.draw());
  EXPECT_EQ("A,own", m_circle.draw());
}

TEST_F(OdRxOverruleTest, HasOverruleAnswersByFamily)
{
  DrawRule inapplicable;
  nameRule(inapplicable, "X", false);
  EXPECT_FALSE(OdRxOverrule::hasOverrule(&m_shape, OvtDrawRule::classDesc()));
  ASSERT_EQ(eOk, OdRxOverrule::addOverrule(OvtShape::classDesc(), &inapplicable));

  // Any class of the family counts, and the overrule need not apply.
  EXPECT_TRUE(OdRxOverrule::hasOverrule(&m_shape, OvtDrawRule::classDesc()));
  EXPECT_TRUE(OdRxOverrule::hasOverrule(&m_circle, OdGiDrawableOverrule::classDesc()));
  // Another family, a class without family and null arguments do not.
  EXPECT_FALSE(OdRxOverrule::hasOverrule(&m_shape, OvtObjectRule::classDesc()));
  EXPECT_FALSE(OdRxOverrule::hasOverrule(&m_shape, OvtStrayRule::classDesc()));
  EXPECT_FALSE(OdRxOverrule::hasOverrule(&m_shape, OdRxOverrule::classDesc()));
  EXPECT_FALSE(OdRxOverrule::hasOverrule(&m_shape, nullptr));
  EXPECT_FALSE(OdRxOverrule::hasOverrule(nullptr, OvtDrawRule::classDesc()));

  // Families are kept apart.
  OdStaticRxObject<OvtObjectRule> objectRule;
  ASSERT_EQ(eOk, OdRxOverrule::addOverrule(OvtShape::classDesc(), &objectRule));
  EXPECT_TRUE(OdRxOverrule::hasOverrule(&m_shape, OvtObjectRule::classDesc()));
  EXPECT_EQ(&objectRule, OdRxOverrule::firstApplicable(&m_shape, OdRxOverrule::kObjectFamily));
  EXPECT_EQ(nullptr, OdRxOverrule::firstApplicable(&m_shape, OdRxOverrule::kGripFamily));
  EXPECT_EQ(nullptr, OdRxOverrule::firstApplicable(&m_shape, OdRxOverrule::kFamilyCount));
}

TEST_F(OdRxOverruleTest, DescriptorsWithoutListsAreSkipped)
{
  // The descriptor of OdRxObject has no overrule lists, even when it sits in the
  // class dictionary and an overrule is added to every class.
  m_pDictionary->putAt(L"OdRxObject", OdRxObject::classDesc());
  DrawRule rule;
  nameRule(rule, "A");
  ASSERT_EQ(eOk, OdRxOverrule::addOverrule(OdRxObject::classDesc(), &rule));
  EXPECT_EQ("A,own", m_circle.draw());

  OdStaticRxObject<OvtStrayRule> plainObject;  // any object of a class with lists
  EXPECT_TRUE(OdRxOverrule::hasOverrule(&plainObject, OvtDrawRule::classDesc()));
  OdStaticRxObject<OdRxObject> rootObject;  // its class is OdRxObject's own descriptor
  EXPECT_FALSE(OdRxOverrule::hasOverrule(&rootObject, OvtDrawRule::classDesc()));
  EXPECT_EQ(nullptr, OdRxOverrule::firstApplicable(&rootObject, OdRxOverrule::kDrawableFamily));

  odrxRemoveAllOverrules();
  m_pDictionary->remove(L"OdRxObject");
}

TEST_F(OdRxOverruleTest, RemoveAllEmptiesEveryClass)
{
  DrawRule rule;
  nameRule(rule, "A");
  OdStaticRxObject<OvtObjectRule> objectRule;
  ASSERT_EQ(eOk, OdRxOverrule::addOverrule(OvtShape::classDesc(), &rule));
  ASSERT_EQ(eOk, OdRxOverrule::addOverrule(OvtCircle::classDesc(), &objectRule));

  odrxRemoveAllOverrules();
  EXPECT_FALSE(OdRxOverrule::hasOverrule(&m_shape, OvtDrawRule::classDesc()));
  EXPECT_FALSE(OdRxOverrule::hasOverrule(&m_circle, OvtDrawRule::classDesc()));
  EXPECT_FALSE(OdRxOverrule::hasOverrule(&m_circle, OvtObjectRule::classDesc()));
  EXPECT_EQ("own", m_circle.draw());
  EXPECT_EQ(eKeyNotFound, OdRxOverrule::removeOverrule(OvtShape::classDesc(), &rule));
}

TEST_F(OdRxOverruleTest, FamilyComesFromTheAncestorBelowTheOverruleClass)
{
  struct Row
  {
    const OdChar* szName;
    OdRxOverrule::Family family;
  };
  const Row rows[] = {
      {L"OdGiDrawableOverrule", OdRxOverrule::kDrawableFamily},
      {L"OdDbObjectOverrule", OdRxOverrule::kObjectFamily},
      {L"OdDgElementOverrule", OdRxOverrule::kObjectFamily},
      {L"OdDbPropertiesOverrule", OdRxOverrule::kPropertiesFamily},
      {L"OdDgPropertiesOverrule", OdRxOverrule::kPropertiesFamily},
      {L"OdDbGeometryOverrule", OdRxOverrule::kGeometryFamily},
      {L"OdDgGeometryOverrule", OdRxOverrule::kGeometryFamily},
      {L"OdDbHighlightOverrule", OdRxOverrule::kHighlightFamily},
      {L"OdDgHighlightOverrule", OdRxOverrule::kHighlightFamily},
      {L"OdDbSubentityOverrule", OdRxOverrule::kSubentityFamily},
      {L"OdDgSubentityOverrule", OdRxOverrule::kSubentityFamily},
      {L"OdDbGripOverrule", OdRxOverrule::kGripFamily},
      {L"OdDgGripOverrule", OdRxOverrule::kGripFamily},
      {L"OdDbTransformOverrule", OdRxOverrule::kTransformFamily},
      {L"OdDgTransformOverrule", OdRxOverrule::kTransformFamily},
      {L"OdDbOsnapOverrule", OdRxOverrule::kOsnapFamily},
      {L"OdDgOsnapOverrule", OdRxOverrule::kOsnapFamily},
      {L"OdDbVisibilityOverrule", OdRxOverrule::kVisibilityFamily},
      {L"OdDgVisibilityOverrule", OdRxOverrule::kVisibilityFamily},
      // The comparison is exact.
      {L"oddbgripoverrule", OdRxOverrule::kNoFamily},
      {L"OdDbGripOverrule2", OdRxOverrule::kNoFamily},
  };
  // The class dictionary compares names without case; keep these classes out of it.
  odrxSetClassDictionaryPtr(nullptr);
  for (const Row& row : rows)
  {
    OdRxClass* pFamily = odrxCreateClass(row.szName, OdRxOverrule::classDesc(), nullptr, 0, 0, 0,
                                         OdString(), OdString(), nullptr, 0);
    OdRxClass* pMember = odrxCreateClass(L"OvtMember", pFamily, nullptr, 0, 0, 0, OdString(),
                                         OdString(), nullptr, 0);
    EXPECT_EQ(row.family, OdRxOverrule::familyOf(pFamily)) << OdString(row.szName).c_str();
    EXPECT_EQ(row.family, OdRxOverrule::familyOf(pMember)) << OdString(row.szName).c_str();
    odrxDeleteClass(pMember);
    odrxDeleteClass(pFamily);
  }
  odrxSetClassDictionaryPtr(m_pDictionary);
  EXPECT_EQ(OdRxOverrule::kNoFamily, OdRxOverrule::familyOf(OdRxOverrule::classDesc()));
  EXPECT_EQ(OdRxOverrule::kNoFamily, OdRxOverrule::familyOf(OvtShape::classDesc()));
  EXPECT_EQ(OdRxOverrule::kNoFamily, OdRxOverrule::familyOf(nullptr));
}
}  // namespace
