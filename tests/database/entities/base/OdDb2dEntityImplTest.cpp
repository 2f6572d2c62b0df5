// The planar part of entities: the normal setters and the transformation of normal and thickness.
#include <gtest/gtest.h>

#include <limits>

#include "../../../runtime/RuntimeTestSupport.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePlane.h"
#include "OdDb2dEntityImpl.h"
#include "OdDbObjectId.h"

namespace
{
void expectNear(const OdGeVector3d& expected, const OdGeVector3d& actual)
{
  EXPECT_NEAR(expected.x, actual.x, 1e-12);
  EXPECT_NEAR(expected.y, actual.y, 1e-12);
  EXPECT_NEAR(expected.z, actual.z, 1e-12);
}
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
}  // namespace

TEST(OdDb2dEntityImpl, SetNormalNormalisesOrRefuses)
{
  struct Case
  {
    const char* what;
    OdGeVector3d given;
    OdResult error;
    OdGeVector3d stored;
  };
  const Case cases[] = {
      {"long", OdGeVector3d(0, 0, 2), eOk, OdGeVector3d(0, 0, 1)},
      {"oblique", OdGeVector3d(3, 0, -4), eOk, OdGeVector3d(0.6, 0, -0.8)},
      {"tiny but above the tolerance", OdGeVector3d(0, 1e-9, 0), eOk, OdGeVector3d(0, 1, 0)},
      {"huge", OdGeVector3d(1e300, 1e300, 0), eOk, OdGeVector3d(std::sqrt(0.5), std::sqrt(0.5), 0)},
      {"zero", OdGeVector3d(0, 0, 0), eInvalidInput, OdGeVector3d(1, 0, 0)},
      {"at the tolerance", OdGeVector3d(0, 0, 1e-10), eInvalidInput, OdGeVector3d(1, 0, 0)},
      {"below the tolerance", OdGeVector3d(0, 0, 1e-11), eInvalidInput, OdGeVector3d(1, 0, 0)},
      {"not a number", OdGeVector3d(kNaN, 0, 1), eInvalidInput, OdGeVector3d(1, 0, 0)},
      {"infinite", OdGeVector3d(kInf, 0, 0), eInvalidInput, OdGeVector3d(1, 0, 0)},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDb2dEntityImpl planar;
    EXPECT_EQ(OdGeVector3d(0, 0, 1), planar.m_normal);
    EXPECT_EQ(0.0, planar.m_thickness);
    // A refusal keeps what was there before, here (1, 0, 0).
    planar.m_normal = OdGeVector3d(1, 0, 0);
    EXPECT_EQ(c.error, errorCode([&] { planar.setNormal(c.given); }));
    expectNear(c.stored, planar.m_normal);
  }
}

TEST(OdDb2dEntityImpl, NormalsReadFromFilesAreRepaired)
{
  struct Case
  {
    const char* what;
    OdGeVector3d read;
    OdGeVector3d stored;
  };
  const Case cases[] = {
      {"unit", OdGeVector3d(0, 1, 0), OdGeVector3d(0, 1, 0)},
      {"long", OdGeVector3d(0, 0, -3), OdGeVector3d(0, 0, -1)},
      {"zero", OdGeVector3d(0, 0, 0), OdGeVector3d(0, 0, 1)},
      {"not a number", OdGeVector3d(kNaN, kNaN, kNaN), OdGeVector3d(0, 0, 1)},
      {"infinite", OdGeVector3d(0, kInf, 0), OdGeVector3d(0, 0, 1)},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDb2dEntityImpl planar;
    planar.setNormalChecked(c.read, nullptr, OdDbObjectId());
    expectNear(c.stored, planar.m_normal);
  }
}

TEST(OdDb2dEntityImpl, TransformationScalesTheThickness)
{
  OdGeMatrix3d collapse;
  collapse.entry[2][2] = 0.0;
  struct Case
  {
    const char* what;
    OdGeMatrix3d xform;
    double thickness;
    OdGeVector3d normal;
  };
  const Case cases[] = {
      {"uniform scale 2", OdGeMatrix3d::scaling(2.0, OdGePoint3d(5, 5, 5)), 3.0, OdGeVector3d(0, 0, 1)},
      {"mirror in the XY plane", OdGeMatrix3d::mirroring(OdGePlane()), 1.5, OdGeVector3d(0, 0, -1)},
      {"translation only", OdGeMatrix3d::translation(OdGeVector3d(1, 2, 3)), 1.5, OdGeVector3d(0, 0, 1)},
      {"normal collapsed", collapse, 0.0, OdGeVector3d(0, 0, 1)},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDb2dEntityImpl planar;
    planar.m_thickness = 1.5;
    EXPECT_EQ(eOk, planar.transformBy(c.xform));
    EXPECT_NEAR(c.thickness, planar.m_thickness, 1e-12);
    expectNear(c.normal, planar.m_normal);
  }
  // A negative thickness stays negative under a mirror: the normal turns.
  OdDb2dEntityImpl planar;
  planar.m_thickness = -2.0;
  planar.transformBy(OdGeMatrix3d::mirroring(OdGePlane()));
  EXPECT_EQ(-2.0, planar.m_thickness);
}
