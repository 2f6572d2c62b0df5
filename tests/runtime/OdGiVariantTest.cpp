// Visual style values: type checks, tables of named values, deep copies and equality.
#include "OdGiVariant.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "OdCmEntityColor.h"
#include "OdError.h"
#include "OdRxClass.h"
#include "OdRxVariant.h"
#include "OdStaticRxObject.h"
#include "OdString.h"
#include "RuntimeTestSupport.h"

namespace
{
const int kInvalidVariantType = 68;

OdCmEntityColor indexColor()
{
  OdCmEntityColor color;
  color.setColorMethod(OdCmEntityColor::kForeground);  // 0xC3000007
  return color;
}

// Registers "OdGiVariant" for the test when the run time has not done so.
class OdGiVariantTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    if (!OdGiVariant::classDesc())
    {
      OdGiVariant::registerClass();
      m_registered = true;
    }
  }
  void TearDown() override
  {
    if (m_registered)
      OdGiVariant::unregisterClass();
  }

  // A table {"a": 1, "b": "two", "c": {"x": true}}.
  static OdGiVariantPtr sampleTable()
  {
    OdGiVariantPtr pTable = OdGiVariant::createObject();
    pTable->putElem(OdString(L"a"), *OdGiVariant::createObject(OdInt32(1)));
    pTable->putElem(OdString(L"b"), *OdGiVariant::createObject(L"two"));
    OdGiVariantPtr pInner = OdGiVariant::createObject();
    pInner->putElem(OdString(L"x"), *OdGiVariant::createObject(true));
    pTable->putElem(OdString(L"c"), *pInner);
    return pTable;
  }

private:
  bool m_registered = false;
};
}  // namespace

TEST_F(OdGiVariantTest, NewVariantIsUndefinedAndGettersThrow)
{
  OdGiVariantPtr pValue = OdGiVariant::createObject();
  ASSERT_FALSE(pValue.isNull());
  EXPECT_EQ(OdGiVariant::kUndefined, pValue->type());
  OdString key;
  const std::function<void()> getters[] = {
      [&] { pValue->asBool(); },      [&] { pValue->asInt(); },
      [&] { pValue->asDouble(); },    [&] { pValue->asFloat(); },
      [&] { pValue->asColor(); },     [&] { pValue->asString(); },
      [&] { pValue->findElem(key); }, [&] { pValue->elemCount(); },
      [&] { pValue->elemAt(0, key); }, [&] { pValue->removeElem(key); },
  };
  for (const auto& getter : getters)
    EXPECT_EQ(kInvalidVariantType, errorCode(getter));
  // putElem turns it into a table.
  pValue->putElem(OdString(L"k"), *OdGiVariant::createObject(2.0));
  EXPECT_EQ(OdGiVariant::kTable, pValue->type());
  EXPECT_EQ(1u, pValue->elemCount());
}

TEST_F(OdGiVariantTest, ScalarsAndTheirTypes)
{
  OdStaticRxObject<OdGiVariant> value;
  value.setBool(true);
  EXPECT_EQ(OdGiVariant::kBoolean, value.type());
  EXPECT_TRUE(value.asBool());
  EXPECT_EQ(kInvalidVariantType, errorCode([&] { value.asInt(); }));
  value.setInt(-12);
  EXPECT_EQ(-12, value.asInt());
  value.setDouble(0.1);
  EXPECT_EQ(0.1f, value.asFloat());
  EXPECT_EQ(0.1, value.asDouble());
  value.setColor(indexColor());
  EXPECT_EQ(0xC3000007u, value.asColor().color());
  value.setString(L"text");
  EXPECT_EQ(OdString(L"text"), value.asString());
  EXPECT_EQ(kInvalidVariantType, errorCode([&] { value.asColor(); }));

  EXPECT_EQ(OdGiVariant::kInt, OdGiVariant::createObject(OdInt32(3))->type());
  EXPECT_EQ(OdGiVariant::kDouble, OdGiVariant::createObject(3.0)->type());
  EXPECT_EQ(OdGiVariant::kColor, OdGiVariant::createObject(indexColor())->type());
  EXPECT_EQ(OdGiVariant::kString, OdGiVariant::createObject(OdString(L"s"))->type());
  EXPECT_EQ(OdGiVariant::kBoolean, OdGiVariant::createObject(false)->type());
}

TEST_F(OdGiVariantTest, PutElemReplacesInPlace)
{
  OdGiVariantPtr pTable = sampleTable();
  const OdGiVariant* pB = pTable->findElem(OdString(L"b"));
  ASSERT_NE(nullptr, pB);
  pTable->putElem(OdString(L"b"), *OdGiVariant::createObject(OdInt32(22)));
  EXPECT_EQ(3u, pTable->elemCount());
  // The element keeps its place and its value object.
  EXPECT_EQ(pB, pTable->findElem(OdString(L"b")));
  EXPECT_EQ(22, pB->asInt());
  OdString key;
  EXPECT_EQ(pB, pTable->elemAt(1, key));
  EXPECT_EQ(OdString(L"b"), key);
  // The table stores copies, never the caller's object.
  OdGiVariantPtr pMine = OdGiVariant::createObject(OdInt32(5));
  pTable->putElem(OdString(L"d"), *pMine);
  EXPECT_NE(pMine.get(), pTable->findElem(OdString(L"d")));
  pMine->setInt(6);
  EXPECT_EQ(5, pTable->findElem(OdString(L"d"))->asInt());
}

TEST_F(OdGiVariantTest, KeysAreCaseSensitive)
{
  OdStaticRxObject<OdGiVariant> table;
  table.putElem(OdString(L"Key"), *OdGiVariant::createObject(OdInt32(1)));
  table.putElem(OdString(L"key"), *OdGiVariant::createObject(OdInt32(2)));
  EXPECT_EQ(2u, table.elemCount());
  EXPECT_EQ(1, table.findElem(OdString(L"Key"))->asInt());
  EXPECT_EQ(2, table.findElem(OdString(L"key"))->asInt());
  EXPECT_EQ(nullptr, table.findElem(OdString(L"KEY")));
}

TEST_F(OdGiVariantTest, ElemAtAndRemoveElem)
{
  OdGiVariantPtr pTable = sampleTable();
  OdString key(L"untouched");
  EXPECT_EQ(nullptr, pTable->elemAt(3, key));
  EXPECT_EQ(OdString(L"untouched"), key);
  EXPECT_EQ(28, errorCode([&] { pTable->elemAt(-1, key); }));

  pTable->removeElem(OdString(L"b"));
  pTable->removeElem(OdString(L"missing"));
  EXPECT_EQ(2u, pTable->elemCount());
  const OdGiVariant* pSecond = pTable->elemAt(1, key);
  EXPECT_EQ(OdString(L"c"), key);
  ASSERT_NE(nullptr, pSecond);
  EXPECT_EQ(OdGiVariant::kTable, pSecond->type());
}

TEST_F(OdGiVariantTest, CopyElemTo)
{
  OdGiVariantPtr pTable = sampleTable();
  OdStaticRxObject<OdGiVariant> target;
  target.setDouble(9.0);
  EXPECT_FALSE(pTable->copyElemTo(OdString(L"none"), target));
  EXPECT_EQ(9.0, target.asDouble());
  EXPECT_TRUE(pTable->copyElemTo(OdString(L"c"), target));
  EXPECT_TRUE(target.findElem(OdString(L"x"))->asBool());
  OdString key;
  EXPECT_FALSE(pTable->copyElemAtTo(5, key, target));
  EXPECT_TRUE(pTable->copyElemAtTo(1, key, target));
  EXPECT_EQ(OdString(L"b"), key);
  EXPECT_EQ(OdString(L"two"), target.asString());
}

TEST_F(OdGiVariantTest, EqualityIgnoresElementOrder)
{
  OdGiVariantPtr pFirst = sampleTable();
  OdGiVariantPtr pSecond = OdGiVariant::createObject();
  pSecond->putElem(OdString(L"c"), *pFirst->findElem(OdString(L"c")));
  pSecond->putElem(OdString(L"b"), *OdGiVariant::createObject(L"two"));
  pSecond->putElem(OdString(L"a"), *OdGiVariant::createObject(OdInt32(1)));
  EXPECT_TRUE(*pFirst == *pSecond);
  pSecond->putElem(OdString(L"extra"), *OdGiVariant::createObject(OdInt32(0)));
  EXPECT_FALSE(*pFirst == *pSecond);
  EXPECT_FALSE(*pSecond == *pFirst);
  pSecond->removeElem(OdString(L"extra"));
  pSecond->putElem(OdString(L"a"), *OdGiVariant::createObject(1.0));  // other type
  EXPECT_FALSE(*pFirst == *pSecond);
}

TEST_F(OdGiVariantTest, ScalarEquality)
{
  struct Case
  {
    std::function<void(OdGiVariant&)> setA, setB;
    bool equal;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {[](OdGiVariant&) {}, [](OdGiVariant&) {}, true},
      {[](OdGiVariant& v) { v.setBool(true); }, [](OdGiVariant& v) { v.setBool(true); }, true},
      {[](OdGiVariant& v) { v.setBool(true); }, [](OdGiVariant& v) { v.setInt(1); }, false},
      {[](OdGiVariant& v) { v.setInt(4); }, [](OdGiVariant& v) { v.setInt(5); }, false},
      {[&](OdGiVariant& v) { v.setDouble(nan); }, [&](OdGiVariant& v) { v.setDouble(nan); }, false},
      {[](OdGiVariant& v) { v.setString(L"a"); }, [](OdGiVariant& v) { v.setString(L"A"); }, false},
      // Each colour has its own container; the colour words are compared.
      {[](OdGiVariant& v) { v.setColor(indexColor()); },
       [](OdGiVariant& v) { v.setColor(indexColor()); }, true},
      {[](OdGiVariant& v) { v.setColor(indexColor()); },
       [](OdGiVariant& v) { v.setColor(OdCmEntityColor()); }, false},
  };
  for (const Case& c : cases)
  {
    OdStaticRxObject<OdGiVariant> a, b;
    c.setA(a);
    c.setB(b);
    EXPECT_EQ(c.equal, a == b);
  }
}

TEST_F(OdGiVariantTest, CopiesAreDeep)
{
  OdGiVariantPtr pSource = sampleTable();
  OdStaticRxObject<OdGiVariant> copy;
  static_cast<OdGiVariant&>(copy) = *pSource;
  EXPECT_TRUE(copy == *pSource);
  EXPECT_NE(pSource->findElem(OdString(L"c")), copy.findElem(OdString(L"c")));
  // Changing a nested value of the copy leaves the source alone.
  OdStaticRxObject<OdGiVariant> inner;
  copy.copyElemTo(OdString(L"c"), inner);
  inner.putElem(OdString(L"x"), *OdGiVariant::createObject(false));
  copy.putElem(OdString(L"c"), inner);
  EXPECT_TRUE(pSource->findElem(OdString(L"c"))->findElem(OdString(L"x"))->asBool());
  EXPECT_FALSE(copy == *pSource);

  // A colour copy has its own container.
  OdStaticRxObject<OdGiVariant> colour;
  colour.setColor(indexColor());
  OdStaticRxObject<OdGiVariant> colourCopy;
  colourCopy.set(colour);
  EXPECT_NE(&colour.asColor(), &colourCopy.asColor());
  EXPECT_TRUE(colour == colourCopy);

  // Copying an undefined variant makes the target undefined.
  OdStaticRxObject<OdGiVariant> undefined;
  colourCopy.set(undefined);
  EXPECT_EQ(OdGiVariant::kUndefined, colourCopy.type());
}

TEST_F(OdGiVariantTest, SelfAndNestedCopies)
{
  OdGiVariantPtr pTable = sampleTable();
  const OdGiVariant* pA = pTable->findElem(OdString(L"a"));
  pTable->set(*pTable);
  EXPECT_EQ(3u, pTable->elemCount());
  EXPECT_EQ(pA, pTable->findElem(OdString(L"a")));

  // A table copied from one of its own elements, and one put into itself.
  OdGiVariantPtr pOuter = sampleTable();
  pOuter->set(*pOuter->findElem(OdString(L"c")));
  EXPECT_EQ(1u, pOuter->elemCount());
  EXPECT_TRUE(pOuter->findElem(OdString(L"x"))->asBool());
  pOuter->putElem(OdString(L"self"), *pOuter);
  EXPECT_EQ(2u, pOuter->elemCount());
  EXPECT_EQ(1u, pOuter->findElem(OdString(L"self"))->elemCount());
  pOuter->putElem(OdString(L"self"), *pOuter);
  EXPECT_EQ(2u, pOuter->findElem(OdString(L"self"))->elemCount());

  // An empty table copies as an empty table, equal to its source.
  OdGiVariantPtr pEmpty = sampleTable();
  pEmpty->removeElem(OdString(L"a"));
  pEmpty->removeElem(OdString(L"b"));
  pEmpty->removeElem(OdString(L"c"));
  OdStaticRxObject<OdGiVariant> emptyCopy;
  emptyCopy.set(*pEmpty);
  EXPECT_EQ(OdGiVariant::kTable, emptyCopy.type());
  EXPECT_TRUE(emptyCopy == *pEmpty);
}

TEST_F(OdGiVariantTest, CopyFromChecksTheObject)
{
  OdGiVariantPtr pTarget = OdGiVariant::createObject(OdInt32(7));
  EXPECT_EQ(20, errorCode([&] { pTarget->copyFrom(nullptr); }));
  OdRxVariantPtr pOther = odrxVariantValue(OdInt32(8));
  EXPECT_EQ(39, errorCode([&] { pTarget->copyFrom(pOther.get()); }));
  EXPECT_EQ(7, pTarget->asInt());
  pTarget->copyFrom(sampleTable().get());
  EXPECT_EQ(3u, pTarget->elemCount());
}

TEST(OdGiVariantUnregistered, CreateObjectNeedsTheClass)
{
  if (OdGiVariant::classDesc())
    GTEST_SKIP() << "registered by the run time";
  EXPECT_EQ(255, errorCode([] { OdGiVariant::createObject(true); }));
}
