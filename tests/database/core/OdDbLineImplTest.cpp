// Entity implementations: the line's thickness and transformation, the planar part, the stored graphics buffer and the linetype reference.
#include <gtest/gtest.h>

#include <cmath>

#include "../../runtime/RuntimeTestSupport.h"
#include "DbClassesTestSupport.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGeScale3d.h"
#include "OdDbEntityImpl.h"
#include "OdDbLineImpl.h"

namespace
{
const double kPi = 3.14159265358979323846;

void expectNear(const OdGeVector3d& expected, const OdGeVector3d& actual)
{
  EXPECT_NEAR(expected.x, actual.x, 1e-12);
  EXPECT_NEAR(expected.y, actual.y, 1e-12);
  EXPECT_NEAR(expected.z, actual.z, 1e-12);
}
}  // namespace

TEST(OdDbLineImpl, StartsAtTheOriginAlongZ)
{
  OdDbLineImpl line;
  EXPECT_EQ(OdGeVector3d(0, 0, 1), line.m_normal);
  EXPECT_EQ(0.0, line.thickness());
  EXPECT_EQ(OdGePoint3d(0, 0, 0), line.m_startPoint);
  EXPECT_EQ(OdGePoint3d(0, 0, 0), line.m_endPoint);
  line.setThickness(-1.0);
  EXPECT_EQ(-1.0, line.thickness()) << "stored unchanged";
  // Through the entity implementation's table too.
  OdDbEntityImpl& entity = line;
  entity.setThickness(2.0);
  EXPECT_EQ(2.0, entity.thickness());
}

TEST(OdDbLineImpl, Transformations)
{
  struct Case
  {
    const char* what;
    OdGeMatrix3d xform;
    OdGePoint3d end;
    double thickness;
    OdGeVector3d normal;
  };
  // A flattening projection along z: the normal collapses to length 0.
  OdGeMatrix3d flatten;
  flatten.entry[2][2] = 0.0;
  const Case cases[] = {
      {"uniform scale 3", OdGeMatrix3d::scaling(3.0, OdGePoint3d::kOrigin), OdGePoint3d(3, 6, 0), 6.0,
       OdGeVector3d(0, 0, 1)},
      {"rotation about x", OdGeMatrix3d::rotation(kPi / 2, OdGeVector3d(1, 0, 0), OdGePoint3d::kOrigin),
       OdGePoint3d(1, 0, 2), 2.0, OdGeVector3d(0, -1, 0)},
      {"flattening", flatten, OdGePoint3d(1, 2, 0), 0.0, OdGeVector3d(0, 0, 1)},
      {"translation", OdGeMatrix3d::translation(OdGeVector3d(1, 1, 1)), OdGePoint3d(2, 3, 1), 2.0,
       OdGeVector3d(0, 0, 1)},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDbLineImpl line;
    line.m_endPoint.set(1, 2, 0);
    line.setThickness(2.0);
    // Reached through the planar part as well.
    OdDb2dEntityImpl& planar = line;
    EXPECT_EQ(eOk, planar.transformBy(c.xform));
    EXPECT_NEAR(c.end.x, line.m_endPoint.x, 1e-12);
    EXPECT_NEAR(c.end.y, line.m_endPoint.y, 1e-12);
    EXPECT_NEAR(c.end.z, line.m_endPoint.z, 1e-12);
    EXPECT_NEAR(c.thickness, line.thickness(), 1e-12);
    expectNear(c.normal, line.m_normal);
    EXPECT_NEAR(1.0, line.m_normal.length(), 1e-12);
  }
}

TEST(OdDbEntityImpl, StoredGraphicsBuffer)
{
  OdDbEntityImpl entity;
  OdUInt32 length = 99;
  entity.valueArray(&length);
  EXPECT_EQ(0u, length);
  EXPECT_EQ(nullptr, entity.resizeValueArray(0));
  OdUInt8* p = entity.resizeValueArray(3);
  ASSERT_NE(nullptr, p);
  p[0] = 1;
  p[1] = 2;
  p[2] = 3;
  p = entity.resizeValueArray(10);
  EXPECT_EQ(1, p[0]);
  EXPECT_EQ(3, p[2]) << "growing keeps the first bytes";
  const OdUInt8* q = entity.valueArray(&length);
  EXPECT_EQ(10u, length);
  EXPECT_EQ(p, q);
  EXPECT_EQ(nullptr, entity.resizeValueArray(0));
  entity.valueArray(&length);
  EXPECT_EQ(0u, length);
  // Entities without a thickness of their own.
  entity.setThickness(5.0);
  EXPECT_EQ(0.0, entity.thickness());
}

namespace
{
class EntityStyleRefs : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addObjectCoreClasses(*s_classes);
  }
  static void TearDownTestSuite() { delete s_classes; }
  static ScopedClasses* s_classes;
};
ScopedClasses* EntityStyleRefs::s_classes = nullptr;
}  // namespace

TEST_F(EntityStyleRefs, LinetypeAndMaterialReferences)
{
  OdDbEntityImpl entity;
  // Outside a database a null linetype stays null.
  EXPECT_TRUE(entity.linetypeId().isNull());
  EXPECT_TRUE(entity.m_linetypeId.isNull());
  EXPECT_TRUE(entity.materialId().isNull());

  // Stored raw, the implementation takes the id's database.
  OdDbDatabasePtr pDb = OdDbDatabase::createObject();
  const OdDbObjectId id = pDb->idFromHandle(OdDbHandle(0x40), true);
  entity.setLinetypeIdRaw(id);
  EXPECT_EQ(id, entity.linetypeId());
  EXPECT_EQ(pDb.get(), entity.m_pDatabase);
  entity.m_pDatabase = nullptr;
}
