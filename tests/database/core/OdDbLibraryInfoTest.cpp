// Identity texts and DWG version names in both directions.
#include <gtest/gtest.h>

#include "OdAnsiString.h"
#include "OdDbLibraryInfo.h"
#include "OdString.h"

TEST(OdDbLibraryInfo, IdentityTexts)
{
  OdDbLibraryInfo* pInfo = oddbGetLibraryInfo();
  ASSERT_NE(pInfo, nullptr);
  EXPECT_EQ(pInfo, oddbGetLibraryInfo());
  EXPECT_STREQ(pInfo->buildVersion().c_str(), L"4.03");
  EXPECT_STREQ(pInfo->buildVersion().c_str(), L"4.03");
  EXPECT_STREQ(pInfo->productName().c_str(), L"Vantrel\u00AE");
  EXPECT_STREQ(pInfo->companyName().c_str(), L"Brenmoor Consortium");
  EXPECT_STREQ(pInfo->productNameAndVersion().c_str(), L"Vantrel\u00AE 4.3.2.0");
}

TEST(OdDbLibraryInfo, VersionNamesBothWays)
{
  const struct
  {
    int version;
    const char* name;
  } names[] = {{16, "AC1009"}, {23, "AC1015"}, {24, "AC1018"}, {25, "AC1018"}, {26, "AC701a"},
               {27, "AC1021"}, {29, "AC1024"}, {31, "AC1027"}, {33, "AC1032"}, {17, ""},
               {0, ""},        {4, ""},        {28, ""},       {34, ""},       {-1, ""}};
  for (const auto& n : names)
    EXPECT_STREQ(oddbGetDwgVersionName(n.version).c_str(), n.name) << n.version;

  const struct
  {
    const char* name;
    int version;
  } texts[] = {{"AC1018", 25}, {"AC402b", 25}, {"AC1010", 17}, {"AC1.40", 0}, {"AC2.22", 7},
               {"AC1032", 33}, {"ac1015", kDwgVersionUnknown}, {"", kDwgVersionUnknown},
               {"AC1015 ", kDwgVersionUnknown}};
  for (const auto& t : texts)
    EXPECT_EQ(oddbGetDwgVersionFromName(t.name), t.version) << t.name;
  EXPECT_EQ(oddbGetDwgVersionFromName(nullptr), kDwgVersionUnknown);
}
