// The typed value: a new value, typed setters and getters, copies of every data type, the
// heap form, the run-time classes, the field value and the variant kinds beneath them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../../runtime/RuntimeTestSupport.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"
#include "OdDbObjectId.h"
#include "OdError.h"
#include "OdFieldValue.h"
#include "OdFieldVariant.h"
#include "OdValue.h"
#include "OdValueImpl.h"

namespace value_test
{
// Ids here are made up: compare their stub addresses, never what they point at.
OdDbStub* stubOf(const OdDbObjectId& id)
{
  return id;
}

OdUInt32 flagsOf(const OdValue& value)
{
  return OdValueImpl::getImpl(value)->m_flags;
}

TEST(OdValueTest, NewValueHoldsNothing)
{
  OdValue value;
  EXPECT_EQ(OdValue::kTypeNone, value.dataType());
  EXPECT_FALSE(value.isValid());
  EXPECT_TRUE(value.getFormat().isEmpty());
  EXPECT_EQ(3u, flagsOf(value));
  EXPECT_EQ(OdValue::kUnitNone, value.unitType());

  OdString text(L"keep");
  OdInt32 integer = 9;
  double real = 9.5, x = 1, y = 2, z = 3;
  OdInt64 date = 99;
  OdDbObjectId id(reinterpret_cast<OdDbStub*>(0x10));
  EXPECT_FALSE(value.get(text));
  EXPECT_FALSE(value.get(integer));
  EXPECT_FALSE(value.get(real));
  EXPECT_FALSE(value.get(date));
  EXPECT_FALSE(value.get(x, y));
  EXPECT_FALSE(value.get(x, y, z));
  EXPECT_FALSE(value.get(id));
  EXPECT_EQ(L"keep", std::wstring(text.c_str()));
  EXPECT_EQ(9, integer);
  EXPECT_EQ(9.5, real);
  EXPECT_EQ(99, date);
  EXPECT_EQ(0, value.toInteger());
  EXPECT_TRUE(value.toText().isEmpty());
  EXPECT_TRUE(value.toObjectId().isNull());

  // A format alone leaves the value unset.
  value.setFormat(L"%d");
  EXPECT_EQ(7u, flagsOf(value));
}

TEST(OdValueTest, GetterOfAnotherTypeAnswersFalse)
{
  OdValue value(OdString(L"abc"));
  OdInt32 integer = 42;
  EXPECT_FALSE(value.get(integer));
  EXPECT_EQ(42, integer);
  EXPECT_EQ(0.0, value.toReal());
  EXPECT_EQ(L"abc", std::wstring(value.toText().c_str()));
  OdString text;
  EXPECT_TRUE(value.getString(text));
  EXPECT_TRUE(value.setString(L"def"));
  EXPECT_EQ(L"def", std::wstring(value.toText().c_str()));
  EXPECT_EQ(0u, flagsOf(value) & OdValue::kValueUnset);
}

// Each data type: how to make it and how to tell its payload.
struct TypeCase
{
  const char* name;
  OdValue::DataType type;
  std::function<void(OdValue&)> set;
  std::function<void(const OdValue&)> check;
};

std::vector<TypeCase> typeCases()
{
  const OdDbObjectId id(reinterpret_cast<OdDbStub*>(0x40));
  return {
      {"integer", OdValue::kTypeInteger, [](OdValue& v) { v = OdInt32(-7); },
       [](const OdValue& v) { EXPECT_EQ(-7, v.toInteger()); }},
      {"real", OdValue::kTypeReal, [](OdValue& v) { v = 2.5; }, [](const OdValue& v) { EXPECT_EQ(2.5, v.toReal()); }},
      {"text", OdValue::kTypeText, [](OdValue& v) { v = OdString(L"w\x00e9rt"); },
       [](const OdValue& v) { EXPECT_EQ(L"w\x00e9rt", std::wstring(v.toText().c_str())); }},
      {"date", OdValue::kTypeDate, [](OdValue& v) { v = OdInt64(1600000000); },
       [](const OdValue& v) { EXPECT_EQ(1600000000, v.toDate()); }},
      {"point2d", OdValue::kTypePoint2d, [](OdValue& v) { v.set(1.5, -2.5); },
       [](const OdValue& v) {
         double x = 0, y = 0;
         ASSERT_TRUE(v.get(x, y));
         EXPECT_EQ(1.5, x);
         EXPECT_EQ(-2.5, y);
       }},
      {"point3d", OdValue::kTypePoint3d, [](OdValue& v) { v.set(1.0, 2.0, 3.0); },
       [](const OdValue& v) {
         double x = 0, y = 0, z = 0;
         ASSERT_TRUE(v.get(x, y, z));
         EXPECT_EQ(3.0, z);
       }},
      {"object id", OdValue::kTypeObjectId, [id](OdValue& v) { v = id; },
       [id](const OdValue& v) { EXPECT_EQ(stubOf(id), stubOf(v.toObjectId())); }},
  };
}

TEST(OdValueTest, EveryTypeCopiesWithUnitFormatAndFlags)
{
  for (const TypeCase& c : typeCases())
  {
    SCOPED_TRACE(c.name);
    OdValue source;
    c.set(source);
    source.setUnitType(OdValue::UnitType(7));
    source.setFormat(L"%tf[x]");
    OdValueImpl::getImpl(source)->m_formattedText = L"shown";
    EXPECT_EQ(c.type, source.dataType());
    EXPECT_TRUE(source.isValid());
    EXPECT_EQ(6u, flagsOf(source));

    OdValue copy(source);
    OdValue assigned(OdInt32(5));
    assigned = source;
    for (const OdValue* pValue : {&copy, &assigned})
    {
      EXPECT_EQ(c.type, pValue->dataType());
      EXPECT_EQ(OdValue::UnitType(7), pValue->unitType());
      EXPECT_EQ(L"%tf[x]", std::wstring(pValue->getFormat().c_str()));
      EXPECT_EQ(L"shown", std::wstring(OdValueImpl::getImpl(*pValue)->m_formattedText.c_str()));
      EXPECT_EQ(6u, flagsOf(*pValue));
      c.check(*pValue);
    }
    // Copies are independent.
    source.set(OdInt32(1));
    c.check(copy);
  }
}

TEST(OdValueTest, CopiesShareAByteBuffer)
{
  OdValue value;
  OdBinaryData bytes;
  bytes.append(OdUInt8(1));
  bytes.append(OdUInt8(2));
  OdValueImpl::getImpl(value)->setBuffer(bytes);
  OdValueImpl::getImpl(value)->m_dataType = OdValue::kTypeBuffer;
  OdValue copy(value);
  EXPECT_EQ(OdValue::kTypeBuffer, copy.dataType());
  EXPECT_EQ(OdValueImpl::getImpl(value)->getBuffer().asArrayPtr(),
            OdValueImpl::getImpl(copy)->getBuffer().asArrayPtr());
}

TEST(OdValueTest, ResetKeepsPayloadButNotType)
{
  OdValue value(3.5);
  EXPECT_TRUE(value.reset());
  EXPECT_EQ(OdValue::kTypeNone, value.dataType());
  EXPECT_FALSE(value.isValid());
  double real = 0;
  EXPECT_FALSE(value.get(real));
  EXPECT_EQ(3.5, OdValueImpl::getImpl(value)->getDouble());
  // Set, then reset: the value cannot be formatted.
  OdString text(L"old");
  EXPECT_FALSE(value.format(OdString(), text, nullptr));
  EXPECT_TRUE(text.isEmpty());
  // Never set: formats as nothing, successfully.
  EXPECT_TRUE(OdValue().format(OdString(), text, nullptr));
  EXPECT_TRUE(text.isEmpty());
}

class ValueClassesTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    s_classes->add<OdValue>().add<OdFieldValue>();
  }
  static void TearDownTestSuite()
  {
    delete s_classes;
    s_classes = nullptr;
  }
  static inline ScopedClasses* s_classes = nullptr;
};

TEST_F(ValueClassesTest, HeapFormsAreCountedAndKnowTheirClasses)
{
  OdValuePtr pValue = OdValue::createObject();
  ASSERT_FALSE(pValue.isNull());
  EXPECT_EQ(1, pValue->refCount());
  pValue->set(OdString(L"embedded"));
  pValue->setFormat(L"%tc1");
  EXPECT_EQ(L"EMBEDDED", std::wstring(pValue->format(nullptr).c_str()));
  EXPECT_EQ(OdValue::classDesc(), pValue->getRxClass());
  // The answer carries a reference of its own.
  EXPECT_EQ(pValue.get(), OdRxObjectPtr(pValue->queryInterface(OdValue::classDesc()), kOdRxObjAttach).get());

  OdFieldValuePtr pField = OdFieldValue::createObject();
  EXPECT_EQ(1, pField->refCount());
  EXPECT_EQ(OdFieldValue::classDesc(), pField->getRxClass());
  EXPECT_TRUE(OdFieldValue::classDesc()->isDerivedFrom(OdValue::classDesc()));
  EXPECT_EQ(static_cast<OdRxObject*>(pField.get()),
            OdRxObjectPtr(pField->queryInterface(OdValue::classDesc()), kOdRxObjAttach).get());

  // A value on the stack ignores references.
  OdValue local;
  local.addRef();
  local.release();
  EXPECT_EQ(1, local.refCount());
}

TEST_F(ValueClassesTest, RegistrationErrors)
{
  try
  {
    OdValue::registerClass();
    FAIL() << "registered twice";
  }
  catch (const OdError& e)
  {
    EXPECT_EQ(eExtendedError, e.code());
  }
  OdFieldValue::unregisterClass();
  try
  {
    OdFieldValue::unregisterClass();
    FAIL() << "unregistered twice";
  }
  catch (const OdError& e)
  {
    EXPECT_EQ(eNotInitializedYet, e.code());
  }
  OdFieldValue::registerClass();
}

TEST(OdFieldValueTest, ConstructorsAndPoints)
{
  EXPECT_FALSE(OdFieldValue().isValid());
  const OdFieldValue zero(0.0);
  EXPECT_TRUE(zero.isValid());
  EXPECT_EQ(OdValue::kTypeReal, zero.dataType());
  EXPECT_EQ(OdValue::kTypeText, OdFieldValue(L"t").dataType());
  EXPECT_EQ(OdValue::kTypeInteger, OdFieldValue(OdInt32(3)).dataType());
  EXPECT_EQ(OdValue::kTypeDate, OdFieldValue(OdInt64(3)).dataType());

  OdValue formatted(OdInt32(4));
  formatted.setFormat(L"%bl1");
  const OdFieldValue copy(formatted);
  EXPECT_EQ(L"%bl1", std::wstring(copy.getFormat().c_str()));

  OdGePoint3d point(7, 7, 7);
  EXPECT_FALSE(OdFieldValue(1.0, 2.0).get(point));
  EXPECT_EQ(7.0, point.x);
  OdFieldValue value(OdGePoint3d(1, 2, 3));
  EXPECT_EQ(OdValue::kTypePoint3d, value.dataType());
  EXPECT_TRUE(value.get(point));
  EXPECT_EQ(OdGePoint3d(1, 2, 3), point);
  value.set(OdGeVector3d(4, 5, 6));
  OdGeVector3d vector;
  EXPECT_TRUE(value.get(vector));
  EXPECT_EQ(6.0, vector.z);
}

TEST(OdFieldVariantTest, KindsSwitchAndRefuseOthers)
{
  OdFieldVariant variant;
  variant.setPoint2d(OdGePoint2d(1, 2));
  EXPECT_EQ(OdFieldVariant::kPoint2d, variant.varType());
  EXPECT_THROW(variant.getPoint3d(), OdError);
  EXPECT_THROW(variant.getInt32(), OdError);
  // From a point to a 3d point, to an own kind of the base and back.
  variant.setPoint3d(OdGePoint3d(1, 2, 3));
  EXPECT_EQ(OdGePoint3d(1, 2, 3), variant.getPoint3d());
  variant.setString(L"s");
  EXPECT_THROW(variant.getObjectId(), OdError);
  variant.setObjectId(OdDbObjectId(reinterpret_cast<OdDbStub*>(0x8)));
  EXPECT_EQ(reinterpret_cast<OdDbStub*>(0x8), stubOf(variant.getObjectId()));

  OdBinaryData bytes;
  bytes.append(OdUInt8(9));
  variant.setBuffer(bytes);
  OdFieldVariant copy(variant);
  EXPECT_EQ(variant.getBuffer().asArrayPtr(), copy.getBuffer().asArrayPtr());
  copy.setDouble(1.0);
  EXPECT_EQ(1u, variant.getBuffer().length());
  copy = variant;
  EXPECT_EQ(9, copy.getBuffer()[0]);
  copy.setInt32(4);
  copy.assign(copy);
  EXPECT_EQ(4, copy.getInt32());
}
}  // namespace value_test
