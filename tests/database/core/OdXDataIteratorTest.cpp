// Items of extended data: their bytes in both string forms, replacement in place and damaged data.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "OdDbXDataStore.h"
#include "../../runtime/RuntimeTestSupport.h"
#include "OdResBuf.h"
#include "OdXDataIterator.h"
#include "XDataTestSupport.h"

using namespace xdata_test;

namespace
{
class XDataIterator : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    s_classes->add<OdResBuf>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  // The bytes of one item appended from a result buffer.
  static std::vector<OdUInt8> itemBytes(const Group& group, bool bR15)
  {
    OdBinaryData data;
    OdXDataIteratorPtr pIter = OdDbXDataStore::newIterator(&data, 0, 0, bR15, true);
    OdResBufPtr pRb = chain({group});
    pIter->setCurResBuf(pRb);
    return std::vector<OdUInt8>(data.getPtr(), data.getPtr() + data.length());
  }

  static ScopedClasses* s_classes;
};
ScopedClasses* XDataIterator::s_classes = nullptr;
}  // namespace

TEST_F(XDataIterator, ItemBytesInBothForms)
{
  struct Case
  {
    Group group;
    bool bR15;
    std::vector<OdUInt8> bytes;
  };
  const Case cases[] = {
      {str(1000, L"ab"), false, {0, 2, 0, 'a', 0, 'b', 0}},
      {str(1002, L"{"), true, {2, 0}},
      {str(1002, L"}"), false, {2, 1}},
      {str(1005, L"1A2B"), true, {5, 0, 0, 0, 0, 0, 0, 0x1A, 0x2B}},
      {str(1003, L"FF"), false, {3, 0, 0, 0, 0, 0, 0, 0, 0xFF}},
      {integer(1070, -2), true, {70, 0xFE, 0xFF}},
      {integer(1071, 0x01020304), false, {71, 4, 3, 2, 1}},
      {bytes(1004, {9, 8}), true, {4, 2, 9, 8}},
      {real(1040, 1.0), false, {40, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.group.code);
    EXPECT_EQ(c.bytes, itemBytes(c.group, c.bR15));
  }
  // The narrow form: length, code page byte, the bytes.
  const std::vector<OdUInt8> narrow = itemBytes(str(1000, L"ab"), true);
  ASSERT_EQ(6u, narrow.size());
  EXPECT_EQ((std::vector<OdUInt8>{0, 2, 0}),
            std::vector<OdUInt8>(narrow.begin(), narrow.begin() + 3));
  EXPECT_EQ((std::vector<OdUInt8>{'a', 'b'}),
            std::vector<OdUInt8>(narrow.begin() + 4, narrow.end()));
}

// A longer or shorter item in the middle moves what follows.
TEST_F(XDataIterator, ReplacingAnItemInPlace)
{
  for (bool bR15 : {true, false})
  {
    SCOPED_TRACE(bR15);
    OdBinaryData data;
    OdXDataIteratorPtr pBuild = OdDbXDataStore::newIterator(&data, 0, 0, bR15, true);
    for (const Group& g : {integer(1070, 1), str(1000, L"x"), integer(1070, 3)})
    {
      OdResBufPtr pRb = chain({g});
      pBuild->setCurResBuf(pRb);
    }
    for (const wchar_t* text : {L"a much longer text", L""})
    {
      OdXDataIteratorPtr pIter = OdDbXDataStore::newIterator(&data, 0, data.length(), bR15, true);
      pIter->next();
      pIter->setString(1000, text);
      pIter->next();
      EXPECT_EQ(3, pIter->getInt16());
      pIter->setPosition(0);
      pIter->next();
      EXPECT_EQ(std::wstring(text), ::text(pIter->getString()));
    }
  }
}

TEST_F(XDataIterator, DamagedAndEmptyData)
{
  OdBinaryData empty;
  OdXDataIteratorPtr pIter = OdDbXDataStore::newIterator(&empty, 0, 0, false, true);
  EXPECT_TRUE(pIter->done());
  EXPECT_EQ(eInvalidIndex, errorCode([&] { pIter->getDouble(); }));
  EXPECT_EQ(eInvalidIndex, errorCode([&] { pIter->curRestype(); }));

  // A code without a value kind, and a point cut short.
  OdBinaryData data;
  data.append(99);
  data.append(10);
  data.append(0);
  OdXDataIteratorPtr pBad = OdDbXDataStore::newIterator(&data, 0, data.length(), false, true);
  EXPECT_EQ(eInvalidGroupCode, errorCode([&] { pBad->next(); }));
  OdResBufPtr pRb = pBad->curResBuf();
  EXPECT_EQ(1099, pRb->restype());
  EXPECT_TRUE(pBad->done());
  pBad->setPosition(1);
  EXPECT_EQ(eInvalidIndex, errorCode([&] { pBad->getPoint3d(); }));

  // Zeros, subnormals, infinities and NaNs read as +0.0.
  for (double value :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::denorm_min(), -0.0})
  {
    OdBinaryData real;
    OdXDataIteratorPtr pReal = OdDbXDataStore::newIterator(&real, 0, 0, true, true);
    pReal->setDouble(1040, value);
    const double read = pReal->getDouble();
    EXPECT_EQ(0.0, read);
    EXPECT_FALSE(std::signbit(read));
  }
}
