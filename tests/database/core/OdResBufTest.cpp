// Result buffers: group code kinds, typed access and its failures, the value
// cell across code changes, copy, comparison and chains.
#include <gtest/gtest.h>

#include <cstring>

#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "OdCmColor.h"
#include "OdDbDatabase.h"
#include "OdDbStub.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdResBuf.h"
#include "RxObjectImpl.h"
#include "../../runtime/RuntimeTestSupport.h"

namespace
{
// The class is registered by the database module at its start; the tests stand in.
class OdResBufTest : public testing::Test
{
protected:
  static void SetUpTestSuite() { OdResBuf::registerClass(); }
  static void TearDownTestSuite() { OdResBuf::unregisterClass(); }
};

}  // namespace

TEST_F(OdResBufTest, CodeKinds)
{
  const struct
  {
    int code;
    OdDxfCodeType kind;
  } cases[] = {
    {-6, OdDxfCode::kUnknown},         {-4, OdDxfCode::kString},       {-2, OdDxfCode::kHardPointerId},
    {0, OdDxfCode::kString},           {5, OdDxfCode::kHandle},        {8, OdDxfCode::kName},
    {10, OdDxfCode::kPoint},           {40, OdDxfCode::kDouble},       {50, OdDxfCode::kAngle},
    {70, OdDxfCode::kInteger16},       {80, OdDxfCode::kUnknown},      {90, OdDxfCode::kInteger32},
    {160, OdDxfCode::kInteger64},      {220, OdDxfCode::kDouble},      {280, OdDxfCode::kInteger8},
    {290, OdDxfCode::kBool},           {310, OdDxfCode::kBinaryChunk}, {330, OdDxfCode::kSoftPointerId},
    {360, OdDxfCode::kHardOwnershipId}, {479, OdDxfCode::kString},     {480, OdDxfCode::kUnknown},
    {1003, OdDxfCode::kLayerName},     {1071, OdDxfCode::kInteger32},  {1072, OdDxfCode::kUnknown},
    {5006, OdDxfCode::kHardPointerId}, {5020, OdDxfCode::kString},     {5021, OdDxfCode::kUnknown},
    {-100000, OdDxfCode::kUnknown},    {100000, OdDxfCode::kUnknown},
  };
  for (const auto& c : cases)
    EXPECT_EQ(oddbDxfCodeType(c.code), c.kind) << c.code;
}

TEST_F(OdResBufTest, TypedAccessAndTheCellAcrossCodeChanges)
{
  OdResBufPtr pBuf = OdResBuf::newResBuf(70);
  pBuf->setInt16(3);
  EXPECT_EQ(pBuf->getInt32(), 3);
  EXPECT_EQ(pBuf->getInt64(), 3);
  EXPECT_TRUE(pBuf->getBool());
  EXPECT_EQ(errorCode([&] { pBuf->getDouble(); }), eInvalidResBuf);
  EXPECT_EQ(errorCode([&] { pBuf->setInt32(1); }), eInvalidResBuf);
  EXPECT_EQ(pBuf->getInt16(), 3);  // the failed set changed nothing

  // Same form of value: the bits stay and read as a double.
  pBuf->setRestype(40);
  double three;
  const OdUInt64 bits = 3;
  std::memcpy(&three, &bits, sizeof three);
  EXPECT_EQ(std::memcmp(&three, &bits, 8), 0);
  const double read = pBuf->getDouble();
  EXPECT_EQ(std::memcmp(&read, &bits, 8), 0);

  OdResBufPtr pText = OdResBuf::newResBuf(1);
  pText->setString(L"abc");
  pText->setRestype(10);
  EXPECT_EQ(pText->getPoint3d(), OdGePoint3d(0, 0, 0));

  OdResBufPtr pByte = OdResBuf::newResBuf(280);
  pByte->setInt8(-5);
  EXPECT_EQ(pByte->getInt16(), -5);
  EXPECT_EQ(OdInt8(pByte->getInt8() & 0xFF), -5);
  EXPECT_EQ(pByte->getInt32(), -5);

  OdResBufPtr pPoint = OdResBuf::newResBuf(10);
  pPoint->setPoint3d(OdGePoint3d(1, 2, 3));
  pPoint->setPoint2d(OdGePoint2d(4, 5));
  EXPECT_EQ(pPoint->getPoint3d(), OdGePoint3d(4, 5, 3));
  EXPECT_EQ(errorCode([&] { pByte->getPoint3d(); }), eInvalidGroupCode);
  EXPECT_EQ(errorCode([&] { pByte->getBinaryChunk(); }), eInvalidGroupCode);
  EXPECT_EQ(errorCode([&] { pByte->setPoint3d(OdGePoint3d()); }), eInvalidResBuf);

  OdResBufPtr pLong = OdResBuf::newResBuf(160);
  pLong->setInt64(-(OdInt64(1) << 40));
  EXPECT_EQ(pLong->getInt64(), -(OdInt64(1) << 40));
}

TEST_F(OdResBufTest, HandlesAndIds)
{
  OdResBufPtr pHandle = OdResBuf::newResBuf(5);
  pHandle->setHandle(0x1A2B);
  EXPECT_STREQ(pHandle->getString().c_str(), L"1A2B");
  EXPECT_EQ(OdUInt64(pHandle->getHandle()), 0x1A2Bu);

  OdResBufPtr pText = OdResBuf::newResBuf(1);
  EXPECT_EQ(errorCode([&] { pText->setHandle(1); }), eInvalidResBuf);
  pText->setString(L"ff");
  EXPECT_EQ(OdUInt64(pText->getHandle()), 255u);

  OdRxObjectImpl<OdDbDatabase> db;
  OdDbObjectId id = db.idFromHandle(0x42, true);
  OdResBufPtr pPointer = OdResBuf::newResBuf(330);
  pPointer->setObjectId(id);
  EXPECT_EQ(OdUInt64(pPointer->getHandle()), 0x42u);
  EXPECT_EQ(errorCode([&] { pPointer->getObjectId(nullptr); }), eNoDatabase);
  EXPECT_EQ(pPointer->getObjectId(&db), id);
  pPointer->setHandle(0x43);  // unknown to the database: no stub is made
  EXPECT_TRUE(pPointer->getObjectId(&db).isNull());
  EXPECT_TRUE(db.idFromHandle(0x43).isNull());

  OdResBufPtr pName = OdResBuf::newResBuf(-1);
  pName->setObjectId(id);
  EXPECT_EQ(pName->getObjectId(nullptr), id);
}

TEST_F(OdResBufTest, Comparison)
{
  auto doubleBuf = [](double v) {
    OdResBufPtr p = OdResBuf::newResBuf(40);
    p->setDouble(v);
    return p;
  };
  // A difference of exactly the tolerance is equal (1.0 + 1e-10 is not exactly
  // 1e-10 away from 1.0 in binary, so the boundary is checked at 0).
  EXPECT_TRUE(doubleBuf(0.0)->isEqual(doubleBuf(1e-10).get()));
  EXPECT_TRUE(doubleBuf(1e-10)->isEqual(doubleBuf(0.0).get()));
  EXPECT_TRUE(doubleBuf(1.0)->isEqual(doubleBuf(1.0 + 0.5e-10).get()));
  EXPECT_FALSE(doubleBuf(1.0)->isEqual(doubleBuf(1.0 + 2e-10).get()));

  OdResBufPtr pUpper = OdResBuf::newResBuf(1);
  pUpper->setString(L"Abc");
  OdResBufPtr pLower = OdResBuf::newResBuf(1);
  pLower->setString(L"abc");
  EXPECT_FALSE(pUpper->isEqual(pLower.get()));
  EXPECT_FALSE(pUpper->isEqual(nullptr));
  EXPECT_TRUE(pUpper->isEqual(pUpper.get()));

  OdResBufPtr pA = OdResBuf::newResBuf(80);
  OdResBufPtr pB = OdResBuf::newResBuf(80);
  EXPECT_EQ(errorCode([&] { pA->isEqual(pB.get()); }), eInvalidGroupCode);
  EXPECT_EQ(errorCode([&] { pA->copyFrom(pB.get()); }), eInvalidGroupCode);

  OdResBufPtr pX = OdResBuf::newResBuf(-3);
  OdResBufPtr pY = OdResBuf::newResBuf(-3);
  EXPECT_TRUE(pX->isEqual(pY.get()));
  OdResBufPtr pTarget = OdResBuf::newResBuf(70);
  EXPECT_EQ(errorCode([&] { pTarget->copyFrom(pX.get()); }), eInvalidGroupCode);
  EXPECT_EQ(pTarget->restype(), 70);  // the refused copy changed nothing

  OdResBufPtr pBin1 = OdResBuf::newResBuf(310);
  OdResBufPtr pBin2 = OdResBuf::newResBuf(310);
  EXPECT_TRUE(pBin1->isEqual(pBin2.get()));
  OdBinaryData bytes;
  bytes.push_back(1);
  bytes.push_back(2);
  pBin1->setBinaryChunk(bytes);
  EXPECT_FALSE(pBin1->isEqual(pBin2.get()));
  pBin2->copyFrom(pBin1.get());
  EXPECT_TRUE(pBin1->isEqual(pBin2.get()));
}

TEST_F(OdResBufTest, CopyAndSpecialCodes)
{
  OdResBufPtr pPoint = OdResBuf::newResBuf(10);
  pPoint->setPoint3d(OdGePoint3d(1, 2, 3));
  OdResBufPtr pCopy = OdResBuf::newResBuf(1);
  pCopy->copyFrom(pPoint.get());
  EXPECT_EQ(pCopy->restype(), 10);
  EXPECT_EQ(pCopy->getPoint3d(), OdGePoint3d(1, 2, 3));
  pPoint->setPoint3d(OdGePoint3d(7, 7, 7));  // the copy has its own point
  EXPECT_EQ(pCopy->getPoint3d(), OdGePoint3d(1, 2, 3));

  OdResBufPtr pColor = OdResBuf::newResBuf(OdResBuf::kRtColor);
  OdCmColor red;
  red.setRGB(255, 0, 0);
  pColor->setColor(red);
  OdResBufPtr pColorCopy = OdResBuf::newResBuf(5);
  pColorCopy->copyFrom(pColor.get());
  EXPECT_EQ(pColorCopy->getColor().color(), red.color());
  EXPECT_TRUE(pColor->isEqual(pColorCopy.get()));

  OdResBufPtr pNested = OdResBuf::newResBuf(OdResBuf::kRtResBuf);
  OdResBufPtr pInner = OdResBuf::newResBuf(1);
  pNested->setResBuf(pInner.get());
  EXPECT_EQ(pNested->getResBuf().get(), pInner.get());
  OdResBufPtr pNestedCopy = OdResBuf::newResBuf();
  pNestedCopy->copyFrom(pNested.get());
  EXPECT_EQ(pNestedCopy->getResBuf().get(), pInner.get());  // shared, not copied

  EXPECT_THROW(pCopy->copyFrom(OdRxObjectImpl<OdRxObject>::createObject().get()),
               OdError_NotThatKindOfClass);
  pCopy->copyFrom(nullptr);
  EXPECT_EQ(pCopy->restype(), 10);
}

// A colour buffer compares its whole colour: the word and both names, case
// and all; setColor and copyFrom carry the names along.
TEST_F(OdResBufTest, ColourBuffersCompareWordAndNames)
{
  struct Case
  {
    OdUInt32 word;
    const OdChar* colorName;
    const OdChar* bookName;
    bool equal;  // to the RGB 1,2,3 named "Sky" in book "Book"
  };
  const Case cases[] = {
      {0xC2010203, L"Sky", L"Book", true},   {0xC2010203, L"sky", L"Book", false},
      {0xC2010203, L"Sky", L"", false},      {0xC2010203, L"", L"", false},
      {0xC2010204, L"Sky", L"Book", false},  {0xC3000005, L"Sky", L"Book", false},
  };
  OdCmColor named;
  named.setRGB(1, 2, 3);
  ASSERT_TRUE(named.setNames(L"Sky", L"Book"));
  OdResBufPtr pNamed = OdResBuf::newResBuf(OdResBuf::kRtColor);
  pNamed->setColor(named);
  EXPECT_EQ(pNamed->getColor().bookName(), OdString(L"Book"));

  for (const Case& c : cases)
  {
    OdCmColor color;
    color.setColor(c.word);
    color.setNames(c.colorName, c.bookName);
    OdResBufPtr pOther = OdResBuf::newResBuf(OdResBuf::kRtColor);
    pOther->setColor(color);
    EXPECT_EQ(c.equal, pNamed->isEqual(pOther.get())) << std::hex << c.word;
    EXPECT_EQ(c.equal, pOther->isEqual(pNamed.get())) << std::hex << c.word;
  }

  // Unnamed colours: only the word counts.
  OdResBufPtr pA = OdResBuf::newResBuf(OdResBuf::kRtColor);
  OdResBufPtr pB = OdResBuf::newResBuf(OdResBuf::kRtColor);
  EXPECT_TRUE(pA->isEqual(pB.get()));  // both by layer
  OdCmColor index5;
  index5.setColorIndex(5);
  pB->setColor(index5);
  EXPECT_FALSE(pA->isEqual(pB.get()));

  OdResBufPtr pCopy = OdResBuf::newResBuf(1);
  pCopy->copyFrom(pNamed.get());
  EXPECT_TRUE(pCopy->isEqual(pNamed.get()));
  EXPECT_EQ(pCopy->getColor().colorName(), OdString(L"Sky"));
}

TEST_F(OdResBufTest, Chains)
{
  OdResBufPtr pA = OdResBuf::newResBuf(1);
  OdResBufPtr pB = OdResBuf::newResBuf(2);
  pA->setNext(pB.get());
  OdResBufPtr pX = OdResBuf::newResBuf(3);
  OdResBufPtr pY = OdResBuf::newResBuf(4);
  OdResBufPtr pZ = OdResBuf::newResBuf(5);
  pX->setNext(pY.get())->setNext(pZ.get());
  EXPECT_EQ(pA->insert(pX.get()), pX.get());
  int codes[5];
  int n = 0;
  for (OdResBufPtr p = pA; !p.isNull() && n < 5; p = p->next())
    codes[n++] = p->restype();
  EXPECT_EQ(n, 5);
  EXPECT_EQ(codes[0], 1);
  EXPECT_EQ(codes[1], 3);
  EXPECT_EQ(codes[4], 2);
  EXPECT_EQ(OdResBuf::last(pA.get()), pB.get());
  EXPECT_EQ(errorCode([&] { OdResBuf::last(nullptr); }), eNullObjectPointer);
  EXPECT_EQ(errorCode([&] { pA->insert(nullptr); }), eNullObjectPointer);
}

TEST_F(OdResBufTest, LongChainsAreFreedWithoutRecursion)
{
  OdResBufPtr pHead = OdResBuf::newResBuf(1);
  OdResBuf* pTail = pHead.get();
  OdResBufPtr pMiddle;
  for (int i = 0; i < 1000000; ++i)
  {
    OdResBufPtr pNew = OdResBuf::newResBuf(70);
    pNew->setInt16(OdInt16(i));
    pTail->setNext(pNew.get());
    pTail = pNew.get();
    if (i == 500000)
      pMiddle = pNew;
  }
  pHead.release();
  // The buffer held elsewhere survives with its successors.
  ASSERT_FALSE(pMiddle.isNull());
  EXPECT_EQ(pMiddle->getInt16(), OdInt16(500000 & 0xFFFF));
  EXPECT_EQ(OdResBuf::last(pMiddle.get()), pTail);
}

TEST(OdResBufClass, NewResBufNeedsTheRegisteredClass)
{
  EXPECT_EQ(errorCode([] { OdResBuf::newResBuf(1); }), eNotInitializedYet);
}
