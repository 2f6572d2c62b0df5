// Memory entry points: zero sizes, growth and shrinkage, refused requests.
#include "OdAlloc.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(OdAlloc, ZeroSizesGiveNull)
{
  EXPECT_EQ(nullptr, odrxAlloc(0));
  EXPECT_EQ(nullptr, odrxRealloc(nullptr, 0, 0));
  void* p = odrxAlloc(16);
  ASSERT_NE(nullptr, p);
  EXPECT_EQ(nullptr, odrxRealloc(p, 0, 16));  // frees the block
  odrxFree(nullptr);
  EXPECT_EQ(0, odrxAllocatorNoop());
}

TEST(OdAlloc, ReallocKeepsContents)
{
  char* p = static_cast<char*>(odrxRealloc(nullptr, 4, 0));
  ASSERT_NE(nullptr, p);
  std::memcpy(p, "abcd", 4);
  p = static_cast<char*>(odrxRealloc(p, 4096, 4));
  ASSERT_NE(nullptr, p);
  EXPECT_EQ(0, std::memcmp(p, "abcd", 4));
  p = static_cast<char*>(odrxRealloc(p, 2, 4096));
  ASSERT_NE(nullptr, p);
  EXPECT_EQ(0, std::memcmp(p, "ab", 2));
  odrxFree(p);
}

TEST(OdAlloc, RefusedRequestsAnswerNullWithoutThrowing)
{
  // A size no heap can supply: the entry points report null rather than throw.
  const OdUInt64 huge = ~OdUInt64(0) - 64;
  EXPECT_EQ(nullptr, odrxAlloc(huge));
  void* p = odrxAlloc(8);
  ASSERT_NE(nullptr, p);
  EXPECT_EQ(nullptr, odrxRealloc(p, huge, 8));
  odrxFree(p);  // the old block is still valid after the failed resize
}
