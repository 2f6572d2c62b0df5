// Small database service operations: line weight rounding, preview bytes,
// security parameters.
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "DbLineWeights.h"
#include "OdDbDatabase.h"
#include "OdDbSecurityParams.h"
#include "RxObjectImpl.h"

namespace
{
TEST(DbLineWeightsTest, NearestStandardWeight)
{
  const std::pair<OdInt32, OdInt32> cases[] = {{0, 0},     {1, 0},     {2, 0},     {3, 5},
                                               {5, 5},     {6, 5},     {7, 9},     {14, 15},
                                               {16, 15},   {17, 18},   {104, 106}, {210, 211},
                                               {211, 211}, {500, 211}, {-7, 0}};
  for (const auto& c : cases) EXPECT_EQ(oddbNearestLineWeight(c.first), c.second) << c.first;
}

TEST(DbLineWeightsTest, ValidWeightsAndTableIndexes)
{
  for (OdInt32 w : {-3, -2, -1, 0, 53, 211}) EXPECT_TRUE(oddbIsValidLineWeight(w)) << w;
  for (OdInt32 w : {-4, 1, 212}) EXPECT_FALSE(oddbIsValidLineWeight(w)) << w;

  EXPECT_EQ(oddbLineWeightIndex(0), 0);
  EXPECT_EQ(oddbLineWeightIndex(5), 1);
  EXPECT_EQ(oddbLineWeightIndex(211), 23);
  EXPECT_EQ(oddbLineWeightIndex(-1), 29);
  EXPECT_EQ(oddbLineWeightIndex(-3), 31);
  EXPECT_EQ(oddbLineWeightIndex(7), -1);
}

TEST(DbServiceOperationsTest, ThumbnailBitmapRoundTrip)
{
  OdRxObjectImpl<OdDbDatabase> db;
  OdUInt32 size = 99;
  EXPECT_EQ(db.thumbnailBitmap(size), nullptr);
  EXPECT_EQ(size, 0u);

  const std::vector<OdUInt8> bytes = {1, 2, 3, 4, 5};
  db.setThumbnailBitmap(bytes.data(), OdUInt32(bytes.size()));
  const void* pData = db.thumbnailBitmap(size);
  ASSERT_EQ(size, bytes.size());
  EXPECT_EQ(std::memcmp(pData, bytes.data(), size), 0);

  db.setKeepStoredThumbnail(true);
  EXPECT_TRUE(db.keepsStoredThumbnail());
}

TEST(DbServiceOperationsTest, SecurityParamsNeedFlagsAndPassword)
{
  OdRxObjectImpl<OdDbDatabase> db;
  OdDbSecurityParams params, out;
  params.password = L"secret";
  db.setSecurityParams(params);
  EXPECT_FALSE(db.securityParams(out)) << "password with flags 0";
  EXPECT_STREQ(out.password.c_str(), L"secret");

  params.nFlags = 1;
  params.password.empty();
  db.setSecurityParams(params);
  EXPECT_FALSE(db.securityParams(out)) << "flags with an empty password";

  params.password = L"secret";
  params.provName = L"provider";
  db.setSecurityParams(params);
  EXPECT_TRUE(db.securityParams(out));
  EXPECT_STREQ(out.provName.c_str(), L"provider");

  EXPECT_FALSE(db.hostCreationFlag());
  EXPECT_TRUE(db.xrefBlockId().isNull());
}
}  // namespace
