// Variant objects: property values wrapped as counted run-time objects.
#include "OdRxVariant.h"

#include <gtest/gtest.h>

#include "OdArray.h"
#include "OdString.h"

namespace
{
template <class Array>
int bufferRefs(const Array& array)
{
  return (reinterpret_cast<const OdArrayBuffer*>(array.getPtr()) - 1)->refCount();
}
}  // namespace

TEST(OdRxVariant, ValuesKeepTheirKinds)
{
  OdRxVariantPtr pBool = odrxVariantValue(false);
  ASSERT_FALSE(pBool.isNull());
  EXPECT_EQ(OdVariant::kBool, pBool->varType());
  EXPECT_FALSE(pBool->getBool());
  EXPECT_EQ(1, pBool->refCount());

  EXPECT_EQ(OdVariant::kInt8, odrxVariantValue(OdInt8(2))->varType());
  EXPECT_EQ(2, odrxVariantValue(OdInt8(2))->getInt8());
  EXPECT_EQ(-1, odrxVariantValue(OdInt32(-1))->getInt32());
  EXPECT_EQ(OdVariant::kInt32, odrxVariantValue(OdInt32(-1))->varType());
  EXPECT_EQ(297.0, odrxVariantValue(297.0)->getDouble());
  EXPECT_EQ(OdString(L"c:/dwf"), odrxVariantValue(OdString(L"c:/dwf"))->getString());
}

TEST(OdRxVariant, StringArraySharesTheBuffer)
{
  OdVariant::StringArray names;
  names.append(OdString(L"one"));
  names.append(OdString(L"two"));
  EXPECT_EQ(1, bufferRefs(names));
  {
    OdRxVariantPtr pValue = odrxVariantValue(names);
    EXPECT_EQ(OdVariant::kArray | OdVariant::kString, pValue->varType());
    EXPECT_EQ(2, bufferRefs(names));
    EXPECT_EQ(names.getPtr(), pValue->getStringArray().getPtr());
    OdRxVariantPtr pSecond = pValue;
    EXPECT_EQ(2, pValue->refCount());
  }
  EXPECT_EQ(1, bufferRefs(names));
}

TEST(OdRxVariant, HeldObjectsAreReleasedWithTheVariant)
{
  OdRxVariantPtr pInner = odrxVariantValue(OdInt32(5));
  {
    OdRxVariantPtr pOuter = odrxVariantValue(true);
    pOuter->setRxObjectPtr(OdRxObjectPtr(pInner.get()));
    EXPECT_EQ(2, pInner->refCount());
  }
  EXPECT_EQ(1, pInner->refCount());
}
