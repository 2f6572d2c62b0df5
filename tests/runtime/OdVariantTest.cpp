// Tagged values: type checks of the getters, integer widths, sharing of strings, arrays
// and objects, references, copying and the kinds of derived classes.
#include "OdVariant.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "OdAnsiString.h"
#include "OdArray.h"
#include "OdError.h"
#include "OdError_InvalidVariantType.h"
#include "OdRxObjectPtr.h"
#include "OdString.h"
#include "RxObjectImpl.h"
#include "RuntimeTestSupport.h"

namespace
{
const int kInvalidVariantType = 68;

template <class Array>
int bufferRefs(const Array& array)
{
  return (reinterpret_cast<const OdArrayBuffer*>(array.getPtr()) - 1)->refCount();
}

class Plain : public OdRxObject
{
};

OdRxObjectPtr newObject()
{
  return OdRxObjectPtr(new OdRxObjectImpl<Plain>, kOdRxObjAttach);
}

// Every getter, named so that failures say which one answered.
struct Getter
{
  const char* name;
  std::function<void(const OdVariant&)> call;
};

const std::vector<Getter>& allGetters()
{
  static const std::vector<Getter> getters = {
      {"getString", [](const OdVariant& v) { v.getString(); }},
      {"getAnsiString", [](const OdVariant& v) { v.getAnsiString(); }},
      {"getRxObjectPtr", [](const OdVariant& v) { v.getRxObjectPtr(); }},
      {"getBool", [](const OdVariant& v) { v.getBool(); }},
      {"getInt8", [](const OdVariant& v) { v.getInt8(); }},
      {"getUInt8", [](const OdVariant& v) { v.getUInt8(); }},
      {"getInt16", [](const OdVariant& v) { v.getInt16(); }},
      {"getUInt16", [](const OdVariant& v) { v.getUInt16(); }},
      {"getInt32", [](const OdVariant& v) { v.getInt32(); }},
      {"getUInt32", [](const OdVariant& v) { v.getUInt32(); }},
      {"getInt64", [](const OdVariant& v) { v.getInt64(); }},
      {"getUInt64", [](const OdVariant& v) { v.getUInt64(); }},
      {"getPointerValue", [](const OdVariant& v) { v.getPointerValue(); }},
      {"getDouble", [](const OdVariant& v) { v.getDouble(); }},
      {"getStringArray", [](const OdVariant& v) { v.getStringArray(); }},
      {"getInt32Array", [](const OdVariant& v) { v.getInt32Array(); }},
      {"getUInt32Array", [](const OdVariant& v) { v.getUInt32Array(); }},
      {"getDoubleArray", [](const OdVariant& v) { v.getDoubleArray(); }},
      {"getRxObjectPtrArray", [](const OdVariant& v) { v.getRxObjectPtrArray(); }},
      {"getStringRef", [](const OdVariant& v) { v.getStringRef(); }},
      {"getInt32Ref", [](const OdVariant& v) { v.getInt32Ref(); }},
      {"getDoubleRef", [](const OdVariant& v) { v.getDoubleRef(); }},
      {"getInt32ArrayRef", [](const OdVariant& v) { v.getInt32ArrayRef(); }},
      {"getStringArrayRef", [](const OdVariant& v) { v.getStringArrayRef(); }},
  };
  return getters;
}

// Which getters answer for a variant: the names of those that do not throw.
std::vector<std::string> acceptingGetters(const OdVariant& value)
{
  std::vector<std::string> names;
  for (const Getter& getter : allGetters())
  {
    const int code = errorCode([&] { getter.call(value); });
    if (code == 0)
      names.push_back(getter.name);
    else
      EXPECT_EQ(kInvalidVariantType, code) << getter.name;
  }
  return names;
}

typedef std::vector<std::string> Names;
}  // namespace

TEST(OdVariant, DefaultIsVoidAndEveryGetterThrows)
{
  const OdVariant value;
  EXPECT_EQ(OdVariant::kVoid, value.varType());
  EXPECT_EQ(Names(), acceptingGetters(value));
}

TEST(OdVariant, MismatchThrowsInvalidVariantType)
{
  OdVariant value(1.5);
  try
  {
    value.getInt64();
    FAIL() << "no exception";
  }
  catch (const OdError_InvalidVariantType& error)
  {
    EXPECT_EQ(kInvalidVariantType, error.code());
    EXPECT_EQ(OdString(L"Invalid ResBuf"), error.description());
  }
  EXPECT_EQ(1.5, value.getDouble());
}

TEST(OdVariant, GettersAcceptOnlyTheirKindAndNarrowerIntegers)
{
  OdVariant value;
  value.setBool(true);
  EXPECT_EQ(Names({"getBool", "getInt8", "getUInt8", "getInt16", "getUInt16", "getInt32",
                   "getUInt32", "getInt64", "getUInt64", "getPointerValue"}),
            acceptingGetters(value));
  value.setInt8(1);
  EXPECT_EQ(Names({"getInt8", "getUInt8", "getInt16", "getUInt16", "getInt32", "getUInt32",
                   "getInt64", "getUInt64", "getPointerValue"}),
            acceptingGetters(value));
  value.setInt16(1);
  EXPECT_EQ(Names({"getInt16", "getUInt16", "getInt32", "getUInt32", "getInt64", "getUInt64",
                   "getPointerValue"}),
            acceptingGetters(value));
  value.setUInt32(1);
  EXPECT_EQ(Names({"getInt32", "getUInt32", "getInt64", "getUInt64", "getPointerValue"}),
            acceptingGetters(value));
  value.setPointerValue(1);
  EXPECT_EQ(Names({"getInt64", "getUInt64", "getPointerValue"}), acceptingGetters(value));
  value.setDouble(1.5);
  EXPECT_EQ(Names({"getDouble"}), acceptingGetters(value));
  value.setString(OdString(L"s"));
  EXPECT_EQ(Names({"getString"}), acceptingGetters(value));
  value.setAnsiString(OdAnsiString("s"));
  EXPECT_EQ(Names({"getAnsiString"}), acceptingGetters(value));
  value.setRxObjectPtr(OdRxObjectPtr());
  EXPECT_EQ(Names({"getRxObjectPtr"}), acceptingGetters(value));
  value.editInt32Array();
  EXPECT_EQ(Names({"getInt32Array", "getUInt32Array"}), acceptingGetters(value));
  OdInt32 target = 0;
  value.setInt32Ref(&target);
  EXPECT_EQ(Names({"getInt32Ref"}), acceptingGetters(value));
  OdVariant::Int32Array array;
  value.setInt32ArrayRef(&array);
  EXPECT_EQ(Names({"getInt32ArrayRef"}), acceptingGetters(value));
}

TEST(OdVariant, IntegersReadZeroExtended)
{
  OdVariant value(true);
  EXPECT_EQ(1, value.getInt32());
  EXPECT_EQ(1u, value.getUInt64());
  value.setInt32(OdInt32(0x80000000u));
  EXPECT_EQ(OdInt64(2147483648LL), value.getInt64());
  value.setInt8(-1);
  EXPECT_EQ(255, value.getInt16());
  EXPECT_EQ(-1, value.getInt8());
  value.setUInt8(200);
  EXPECT_EQ(-56, value.getInt8());
  EXPECT_EQ(200, value.getUInt8());
  value.setUInt16(0xFFFF);
  EXPECT_EQ(-1, value.getInt16());
  EXPECT_EQ(65535, value.getInt32());
  EXPECT_EQ(OdVariant::kInt16, value.varType());
}

TEST(OdVariant, ChangingKindClearsTheUpperBytes)
{
  OdVariant value;
  value.setInt64(-1);
  value.setInt8(0x12);
  EXPECT_EQ(0x12, value.getInt64());
  value.setDouble(-2.0);
  value.setBool(true);
  EXPECT_EQ(1u, value.getUInt64());
  // The same kind keeps its storage: only the written width changes.
  value.setInt16(-1);
  value.setUInt16(7);
  EXPECT_EQ(7, value.getInt64());
  // The 64-bit integer and the references share one factory; the pointer fills the word.
  value.setInt64(-1);
  OdInt8 small = 5;
  value.setInt8Ref(&small);
  EXPECT_EQ(&small, value.getInt8Ref());
}

TEST(OdVariant, ConstructorsPickTheKind)
{
  struct Case
  {
    OdVariant value;
    int type;
  };
  const Case cases[] = {
      {OdVariant(OdString(L"w")), OdVariant::kString},
      {OdVariant(OdAnsiString("n")), OdVariant::kAnsiString},
      {OdVariant(OdRxObjectPtr()), OdVariant::kRxObjectPtr},
      {OdVariant(false), OdVariant::kBool},
      {OdVariant(OdInt8(-3)), OdVariant::kInt8},
      {OdVariant(OdUInt8(3)), OdVariant::kInt8},
      {OdVariant(OdInt16(-3)), OdVariant::kInt16},
      {OdVariant(OdUInt16(3)), OdVariant::kInt16},
      {OdVariant(OdInt32(-3)), OdVariant::kInt32},
      {OdVariant(OdUInt32(3)), OdVariant::kInt32},
      {OdVariant(OdInt64(-3)), OdVariant::kInt64},
      {OdVariant(OdUInt64(3)), OdVariant::kInt64},
      {OdVariant(0.25), OdVariant::kDouble},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.type, c.value.varType());
  EXPECT_EQ(-3, cases[4].value.getInt8());
  EXPECT_EQ(OdUInt64(-3), cases[10].value.getUInt64());
  EXPECT_EQ(0.25, cases[12].value.getDouble());
  EXPECT_EQ(OdString(L"w"), cases[0].value.getString());
}

TEST(OdVariant, StringsAndObjectsAreSharedAndReleased)
{
  OdRxObjectPtr object = newObject();
  {
    OdVariant value;
    value.setRxObjectPtr(object);
    EXPECT_EQ(2, object->refCount());
    value.setRxObjectPtr(object);  // the same object again: no change of count
    EXPECT_EQ(2, object->refCount());
    OdVariant copy(value);
    EXPECT_EQ(3, object->refCount());
    EXPECT_EQ(object.get(), copy.getRxObjectPtr().get());
    copy.setInt32(1);  // switching kind releases the object
    EXPECT_EQ(2, object->refCount());
  }
  EXPECT_EQ(1, object->refCount());

  OdVariant text(OdString(L"shared text"));
  OdVariant copy;
  copy = text;
  EXPECT_EQ(text.getString().c_str(), copy.getString().c_str());
}

TEST(OdVariant, ArraysAreSharedCopyOnWrite)
{
  OdVariant::Int32Array numbers;
  numbers.append(1);
  numbers.append(2);
  OdVariant value;
  value.setInt32Array(numbers);
  EXPECT_EQ(2, bufferRefs(numbers));

  OdVariant copy(value);
  EXPECT_EQ(3, bufferRefs(numbers));
  EXPECT_EQ(numbers.getPtr(), copy.getInt32Array().getPtr());

  copy.editInt32Array()[0] = 10;  // the copy gets its own buffer first
  EXPECT_EQ(2, bufferRefs(numbers));
  EXPECT_EQ(10, copy.getInt32Array()[0]);
  EXPECT_EQ(1, value.getInt32Array()[0]);
  EXPECT_EQ(1, numbers.getAt(0));  // read-only access does not unshare

  // Storing a variant's own array into it again is harmless.
  value.setInt32Array(value.getInt32Array());
  EXPECT_EQ(2, bufferRefs(numbers));
  value.setDouble(0.0);
  EXPECT_EQ(1, bufferRefs(numbers));

  // Unsigned arrays share the codes of the signed ones.
  OdVariant::UInt32Array unsignedNumbers;
  unsignedNumbers.append(0xFFFFFFFFu);
  value.setUInt32Array(unsignedNumbers);
  EXPECT_EQ(OdVariant::kArray | OdVariant::kInt32, value.varType());
  EXPECT_EQ(-1, value.getInt32Array()[0]);
  EXPECT_EQ(0xFFFFFFFFu, value.getUInt32Array()[0]);
}

TEST(OdVariant, ArraysOfObjectsReleaseTheirElements)
{
  OdRxObjectPtr object = newObject();
  {
    OdVariant value;
    value.editRxObjectPtrArray().append(object);
    value.editRxObjectPtrArray().append(object);
    EXPECT_EQ(3, object->refCount());
    // A value taken from the held array survives the switch that destroys the array.
    value.setRxObjectPtr(value.getRxObjectPtrArray()[1]);
    EXPECT_EQ(2, object->refCount());
    EXPECT_EQ(object.get(), value.getRxObjectPtr().get());
  }
  EXPECT_EQ(1, object->refCount());

  OdVariant strings;
  strings.setString(OdString(L"abc"));
  strings.setStringArray(OdVariant::StringArray());
  strings.editStringArray().append(OdString(L"first"));
  strings.setString(strings.getStringArray()[0]);
  EXPECT_EQ(OdString(L"first"), strings.getString());
}

TEST(OdVariant, EditKeepsTheSameArrayAndResetsOtherKinds)
{
  OdVariant value;
  value.editStringArray().append(OdString(L"one"));
  value.editStringArray().append(OdString(L"two"));
  EXPECT_EQ(2u, value.getStringArray().length());
  value.setString(OdString(L"text"));
  EXPECT_EQ(0u, value.editStringArray().length());
  EXPECT_EQ(OdVariant::kArray | OdVariant::kString, value.varType());
}

TEST(OdVariant, ReferencesCopyOnlyThePointer)
{
  OdString owned(L"owned elsewhere");
  OdVariant::DoubleArray doubles;
  doubles.append(2.5);
  {
    OdVariant ref;
    ref.setStringRef(&owned);
    OdVariant copy(ref);
    EXPECT_EQ(&owned, copy.getStringRef());
    OdVariant arrayRef;
    arrayRef.setDoubleArrayRef(&doubles);
    OdVariant arrayCopy;
    arrayCopy = arrayRef;
    EXPECT_EQ(&doubles, arrayCopy.getDoubleArrayRef());
    EXPECT_EQ(1, bufferRefs(doubles));
  }
  EXPECT_EQ(OdString(L"owned elsewhere"), owned);
  EXPECT_EQ(2.5, doubles[0]);
}

TEST(OdVariant, AssignCopiesEveryKindOfItsOwn)
{
  OdInt64 number = 0;
  OdVariant::AnsiStringArray narrow;
  std::vector<OdVariant> sources(8);
  sources[1].setAnsiString(OdAnsiString("narrow"));
  sources[2].setUInt16(0xBEEF);
  sources[3].setInt64Ref(&number);
  sources[4].setAnsiStringArrayRef(&narrow);
  sources[5].editBoolArray().append(true);
  sources[6].setDouble(-0.5);
  sources[7].setInt8(-7);
  for (const OdVariant& source : sources)
  {
    OdVariant target(OdString(L"previous"));
    target.assign(source);
    EXPECT_EQ(source.varType(), target.varType());
  }
  OdVariant target;
  target = sources[2];
  EXPECT_EQ(0xBEEF, target.getUInt16());
  target = sources[3];
  EXPECT_EQ(&number, target.getInt64Ref());
  target = sources[5];
  EXPECT_TRUE(target.getBoolArray()[0]);
  target = sources[7];
  EXPECT_EQ(-7, target.getInt8());
  const OdVariant& self = target;
  target = self;  // self-assignment keeps the value
  EXPECT_EQ(-7, target.getInt8());
}

namespace
{
// A variant with one kind of its own (a code from kNextType on), kept in the word as
// plain bits, as derived classes of the library add theirs.
class ExtendedVariant : public OdVariant
{
public:
  static const int kTicks = kNextType;

  ~ExtendedVariant() override { setVarType(kVoid); }

  void setTicks(OdInt32 value)
  {
    setVarType(kTicks);
    *static_cast<OdInt32*>(data()) = value;
  }

protected:
  void changeType(int newType, OdUInt32& type, void* pData) override
  {
    static const _mem_factory<OdInt32> s_ticks;
    const TypeFactory* pNew = newType == kTicks ? &s_ticks : factoryFor(newType);
    const TypeFactory* pOld = int(type) == kTicks ? &s_ticks : factoryFor(int(type));
    if (pNew != pOld)
    {
      pOld->destroy(pData);
      pNew->construct(pData);
    }
    type = OdUInt32(newType);
  }
};
}  // namespace

TEST(OdVariant, KindsOfDerivedClassesAreNotCopied)
{
  ExtendedVariant derived;
  derived.setTicks(42);
  OdVariant target(OdString(L"keep"));
  EXPECT_EQ(kInvalidVariantType, errorCode([&] { target.assign(derived); }));
  EXPECT_EQ(OdString(L"keep"), target.getString());
  EXPECT_EQ(kInvalidVariantType, errorCode([&] { OdVariant copy(derived); }));
  // The derived class's own kinds and the base kinds mix in one variant.
  derived.setString(OdString(L"base kind"));
  derived.setTicks(1);
  target.assign(derived.setDouble(3.0));
  EXPECT_EQ(3.0, target.getDouble());
}

TEST(OdVariant, FactoriesByCode)
{
  EXPECT_NE(nullptr, OdVariant::factoryFor(OdVariant::kVoid));
  // The 64-bit integer and all references share one factory.
  const OdVariant::TypeFactory* pInt64 = OdVariant::factoryFor(OdVariant::kInt64);
  for (int code = 0x41; code <= 0x49; ++code)
    EXPECT_EQ(pInt64, OdVariant::factoryFor(code)) << code;
  for (int code = 0xC1; code <= 0xC9; ++code)
    EXPECT_EQ(pInt64, OdVariant::factoryFor(code)) << code;
  for (int code = 0x81; code <= 0x89; ++code)
    EXPECT_NE(nullptr, OdVariant::factoryFor(code)) << code;
  for (int code : {0x0A, 0x40, 0x4A, 0x80, 0x8A, 0xC0, 0xCA, 0xFF, -1})
    EXPECT_EQ(nullptr, OdVariant::factoryFor(code)) << code;
}
