// GUID values: construction, the five text forms, parsing and order.
#include <gtest/gtest.h>

#include <cstring>

#include "OdGUID.h"
#include "OdRxSystemServices.h"
#include "OdStaticRxObject.h"
#include "RuntimeTestSupport.h"

namespace
{
// System services whose only used operation is the GUID source.
class GuidServices : public OdRxSystemServices
{
 public:
  OdInt64 reserved1(const OdString&) override { return -1; }
  OdInt64 reserved2(const OdString&) override { return -1; }
  OdInt64 fileSize(const OdString&) override { return -1; }
  OdString formatMessage(unsigned int, va_list*) override { return OdString(); }
  int systemCodePage() const override { return 0; }
};

const OdGUID kSample(0x01020304u, 0x0506u, 0x0708u, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F,
                     0x10);
}  // namespace

TEST(RtGuid, FieldsAreStoredLeastSignificantByteFirst)
{
  const OdUInt8 expected[16] = {0x04, 0x03, 0x02, 0x01, 0x06, 0x05, 0x08, 0x07,
                                0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10};
  EXPECT_EQ(OdGUID(expected), kSample);
  EXPECT_EQ(0, std::memcmp(expected, kSample.data(), 16));
  EXPECT_EQ(kSample, OdGUID(0x01020304u, 0x0506u, 0x0708u, expected + 8));
  // Only the low bits of each number count.
  EXPECT_EQ(kSample, OdGUID(0x01020304u, 0xFFFF0506u, 0x10708u, 0x109, 0x20A, 0x0B, 0x0C, 0x0D,
                            0x0E, 0x0F, 0xF10));
  EXPECT_EQ(std::wstring(L"01020304-0506-0708-090a-0b0c0d0e0f10"), text(kSample.toString(1)));
  OdGUID copy;
  copy = kSample;
  EXPECT_EQ(kSample, copy);
}

TEST(RtGuid, NullIdentifier)
{
  EXPECT_EQ(OdGUID::kNull, OdGUID());
  for (int i = 0; i < 16; ++i) EXPECT_EQ(0, OdGUID::kNull.data()[i]);
  EXPECT_EQ(std::wstring(L"00000000-0000-0000-0000-000000000000"), text(OdGUID().toString(1)));
  EXPECT_EQ(OdGUID::kNull, OdGUID(OdString(L"00000000-0000-0000-0000-000000000000")));
}

TEST(RtGuid, TextFormsAndBadForms)
{
  const wchar_t* const expected[] = {
      L"0102030405060708090a0b0c0d0e0f10",
      L"01020304-0506-0708-090a-0b0c0d0e0f10",
      L"{01020304-0506-0708-090a-0b0c0d0e0f10}",
      L"(01020304-0506-0708-090a-0b0c0d0e0f10)",
      L"{01020304,0506,0708,{09,0a,0b,0c,0d,0e,0f,10}}",
  };
  for (int form = 0; form < 5; ++form)
  {
    EXPECT_EQ(std::wstring(expected[form]), text(kSample.toString(form))) << form;
    EXPECT_EQ(std::wstring(expected[form]), text(odGuidToString(kSample, form))) << form;
  }
  for (int badForm : {-1, 5, 1000})
    EXPECT_EQ(eNotHandled, errorCode([&] { kSample.toString(badForm); })) << badForm;
}

// Random identifiers from the system services read back from every form, in
// either case.
TEST(RtGuid, CreatedIdentifiersRoundTripThroughEveryForm)
{
  OdStaticRxObject<GuidServices> services;
  OdGUID previous;
  for (int i = 0; i < 50; ++i)
  {
    const OdGUID guid = services.createGuid();
    EXPECT_NE(previous, guid);
    for (int form = 0; form < 5; ++form)
    {
      const OdString lower = guid.toString(form);
      EXPECT_EQ(guid, OdGUID(lower)) << text(lower);
      OdString upper = lower;
      upper.makeUpper();
      EXPECT_EQ(guid, OdGUID(upper)) << text(upper);
    }
    previous = guid;
  }
  const OdString braced = services.createGuidString();
  EXPECT_EQ(braced, OdGUID(braced).toString(2));
}

TEST(RtGuid, ShortOrBrokenTextsLeaveTheFieldsNotReadZero)
{
  struct Case
  {
    const wchar_t* text;
    const wchar_t* form1;
  };
  const Case cases[] = {
      {L"", L"00000000-0000-0000-0000-000000000000"},
      {L"12", L"00000012-0000-0000-0000-000000000000"},
      {L"0102030405", L"01020304-0005-0000-0000-000000000000"},
      {L"01020304-05x6-0708-090a-0b0c0d0e0f10", L"01020304-0005-0000-0000-000000000000"},
      {L"{01020304-0506-0708-090a-0b0c0d0e}", L"01020304-0506-0708-090a-0b0c0d0e0000"},
      {L" 01020304", L"00000000-0000-0000-0000-000000000000"},
      {L"0x01020304", L"00000000-0000-0000-0000-000000000000"},
      {L"0102030405060708090a0b0c0d0e0f10ff", L"01020304-0506-0708-090a-0b0c0d0e0f10"},
      {L"\u00e901020304", L"00000000-0000-0000-0000-000000000000"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(std::wstring(c.form1), text(OdGUID(OdString(c.text)).toString(1))) << c.text;
}

TEST(RtGuid, OrderFollowsTheStoredBytes)
{
  // Byte 3 (the top byte of the first field) decides only after bytes 0 to 2.
  const OdGUID a(0x01000002u, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  const OdGUID b(0x02000001u, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_TRUE(b < a);
  EXPECT_TRUE(a > b);
  EXPECT_TRUE(b <= a);
  EXPECT_TRUE(a >= b);
  EXPECT_FALSE(a < b);
  EXPECT_TRUE(a != b);
  const OdGUID c(0x02000002u, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_TRUE(a < c);  // bytes 0-2 equal, byte 3 decides
  // The last byte counts as an unsigned byte.
  const OdGUID d(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80);
  const OdGUID e(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x7F);
  EXPECT_TRUE(e < d);
  EXPECT_TRUE(a <= a);
  EXPECT_TRUE(a >= a);
  EXPECT_FALSE(a < a);
  EXPECT_TRUE(a == OdGUID(a));
}
