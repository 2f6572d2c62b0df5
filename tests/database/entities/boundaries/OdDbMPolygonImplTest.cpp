// The multi-polygon implementation record: its hatch must exist to build one; the hatch plane's matrix.
#include <gtest/gtest.h>

#include <cmath>

#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"
#include "OdDbMPolygonImpl.h"
#include "OdError.h"

TEST(MPolygonImpl, NotBuiltWithoutARegisteredHatchClass)
{
  OdResult code = eOk;
  try
  {
    OdDbMPolygonImpl impl;
  }
  catch (const OdError& e)
  {
    code = e.code();
  }
  EXPECT_EQ(eNotInitializedYet, code);
}

TEST(MPolygonImpl, WorldToPlaneMatrixBringsTheHatchPlaneToZeroHeight)
{
  struct Case
  {
    const char* name;
    OdGeVector3d normal;
    double elevation;
  };
  const Case cases[] = {
      {"up, elevation 5", OdGeVector3d(0, 0, 1), 5.0},
      {"down, elevation -2", OdGeVector3d(0, 0, -1), -2.0},
      {"tilted, elevation 3", OdGeVector3d(1, 2, 2) / 3.0, 3.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const OdGeMatrix3d matrix = OdDbMPolygonImpl::worldToPlaneMatrix(c.normal, c.elevation);
    // Points of the plane through elevation * normal land at height 0; a point
    // one unit along the normal lands at height 1.
    OdGeVector3d inPlane = c.normal.perpVector();
    const OdGePoint3d onPlane = OdGePoint3d::kOrigin + c.normal * c.elevation;
    for (const OdGePoint3d& p : {onPlane, onPlane + inPlane * 4.0, onPlane - inPlane * 7.5})
      EXPECT_NEAR(0.0, OdGePoint3d(p).transformBy(matrix).z, 1e-12);
    EXPECT_NEAR(1.0, (onPlane + c.normal).transformBy(matrix).z, 1e-12);
  }
}
