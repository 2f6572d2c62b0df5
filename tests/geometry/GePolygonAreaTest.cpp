// Tests of the signed polygon area.
#include <gtest/gtest.h>

#include "Ge/OdGePointSetUtils.h"
#include "OdError.h"

namespace
{
OdGePoint3dArray ring(std::initializer_list<OdGePoint3d> points)
{
  OdGePoint3dArray result;
  for (const OdGePoint3d& p : points)
    result.append(p);
  return result;
}
}  // namespace

TEST(GePolygonSignedArea, TwiceTheSignedArea)
{
  const OdGePoint3d a(0, 0, 0), b(2, 0, 1), c(2, 3, 2), d(0, 3, 0);
  EXPECT_DOUBLE_EQ(odgePolygonSignedArea(ring({a, b, c, d})), 12.0);  // z is ignored
  EXPECT_DOUBLE_EQ(odgePolygonSignedArea(ring({a, d, c, b})), -12.0);
  // A ring given closed counts its closing edge once.
  EXPECT_NEAR(odgePolygonSignedArea(ring({a, b, c, d, OdGePoint3d(1e-11, 0, 0)})), 12.0, 1e-9);
  EXPECT_DOUBLE_EQ(odgePolygonSignedArea(ring({b, c, d, a, b})), 12.0);
  EXPECT_DOUBLE_EQ(odgePolygonSignedArea(ring({OdGePoint3d(5, 5, 5)})), 0.0);
  EXPECT_DOUBLE_EQ(odgePolygonSignedArea(ring({a, b})), 0.0);
}

TEST(GePolygonSignedArea, EmptyArrayThrowsInvalidIndex)
{
  try
  {
    odgePolygonSignedArea(OdGePoint3dArray());
    FAIL() << "no error";
  }
  catch (const OdError& e)
  {
    EXPECT_EQ(e.code(), eInvalidIndex);
  }
}
