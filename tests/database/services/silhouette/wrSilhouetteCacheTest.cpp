// The silhouette cache on its own: lookups, index upkeep, view comparison, transform, wire colours and clearing.
#include <gtest/gtest.h>

#include "Ge/OdGeMatrix3d.h"
#include "OdCmEntityColor.h"
#include "OdDbObjectId.h"
#include "wrSilhouetteCache.h"

namespace
{
wrSilhouette silhouetteAt(OdInt64 index, bool toSave = true, unsigned wires = 0)
{
  wrSilhouette silhouette;
  silhouette.vpIndex = index;
  silhouette.toSave = toSave;
  for (unsigned i = 0; i < wires; ++i) silhouette.wires.push_back(wrWire());
  return silhouette;
}
}  // namespace

TEST(SilhouetteCache, NewSilhouettesAndCachesStartAsDocumented)
{
  const wrSilhouette silhouette;
  EXPECT_TRUE(silhouette.xform.isEqualTo(OdGeMatrix3d::kIdentity));
  EXPECT_EQ(0, silhouette.vpIndex);
  EXPECT_TRUE(silhouette.vpId.isNull());
  EXPECT_FALSE(silhouette.perspective);
  EXPECT_TRUE(silhouette.wires.isEmpty());
  EXPECT_FALSE(silhouette.colorsCurrent);
  EXPECT_TRUE(silhouette.toSave);
  const wrSilhouetteCache cache;
  EXPECT_TRUE(cache.unchanged);
  EXPECT_TRUE(cache.idsUnresolved);
}

TEST(SilhouetteCache, IndexLookupsFindTheFirstMatchAndANullIdFindsNothing)
{
  wrSilhouetteCache cache;
  cache.push_back(silhouetteAt(3));  // null id
  cache.push_back(silhouetteAt(1));
  cache.push_back(silhouetteAt(3));
  EXPECT_EQ(nullptr, cache.findByViewportId(OdDbObjectId()));
  EXPECT_EQ(&cache[0], cache.findByIndex(3));
  EXPECT_EQ(&cache[1], cache.findByIndex(1));
  EXPECT_EQ(nullptr, cache.findByIndex(-1));
  EXPECT_EQ(nullptr, cache.findByIndex(OdInt64(1) << 40));
}

TEST(SilhouetteCache, RemovingUnindexedKeepsTheOrderOfTheRest)
{
  wrSilhouetteCache cache;
  for (OdInt64 index : {4, -1, 2, -1, -1, 7}) cache.push_back(silhouetteAt(index, index != 2, 2));
  EXPECT_EQ(5u, cache.countToSave());
  cache.removeUnindexed();
  ASSERT_EQ(3u, cache.length());
  EXPECT_EQ(4, cache[0].vpIndex);
  EXPECT_EQ(2, cache[1].vpIndex);
  EXPECT_EQ(7, cache[2].vpIndex);
  EXPECT_EQ(2u, cache[2].wires.length());
  EXPECT_EQ(2u, cache.countToSave());

  cache.invalidateIndices();
  for (const wrSilhouette& silhouette : cache) EXPECT_EQ(-1, silhouette.vpIndex);
  cache.removeUnindexed();
  EXPECT_TRUE(cache.isEmpty());
}

TEST(SilhouetteCache, SameViewComparesDirectionUpAndProjection)
{
  struct Case
  {
    const char* name;
    OdGeVector3d to, from, up;
    bool perspective;
    bool expected;
  };
  const OdGeVector3d z(0, 0, 1), y(0, 1, 0);
  const Case cases[] = {
      {"same direction scaled", OdGeVector3d(0, 0, 5), OdGeVector3d(0, 0, 1), OdGeVector3d(0, 3, 0), false, true},
      {"direction points coincide", OdGeVector3d(1, 2, 3), OdGeVector3d(1, 2, 3), y, false, false},
      {"both direction points zero", OdGeVector3d(), OdGeVector3d(), y, false, false},
      {"perspective differs", z, OdGeVector3d(), y, true, false},
      {"direction off by more than 1e-7", OdGeVector3d(1e-6, 0, 1), OdGeVector3d(), y, false, false},
      {"direction off by less than 1e-7", OdGeVector3d(1e-8, 0, 1), OdGeVector3d(), y, false, true},
      {"opposite direction", -z, OdGeVector3d(), y, false, false},
      {"up vector differs", z, OdGeVector3d(), OdGeVector3d(1, 0, 0), false, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    wrSilhouette silhouette;
    silhouette.directionTo = c.to;
    silhouette.directionFrom = c.from;
    silhouette.upVector = c.up;
    silhouette.perspective = c.perspective;
    EXPECT_EQ(c.expected, silhouette.isSameView(z, y, false));
  }
}

TEST(SilhouetteCache, TransformPreMultipliesEverySilhouette)
{
  wrSilhouetteCache cache;
  cache.push_back(silhouetteAt(0));
  cache.push_back(silhouetteAt(1));
  const OdGeMatrix3d first = OdGeMatrix3d::translation(OdGeVector3d(1, 0, 0));
  cache[1].xform = first;
  const OdGeMatrix3d rotation =
      OdGeMatrix3d::rotation(1.5707963267948966, OdGeVector3d(0, 0, 1), OdGePoint3d(0, 0, 0));
  cache.transformBy(rotation);
  EXPECT_TRUE(cache[0].xform.isEqualTo(rotation));
  // Rotation after the earlier translation: (0,0,0) goes to (1,0,0), then (0,1,0).
  EXPECT_TRUE(cache[1].xform.isEqualTo(rotation * first));
  EXPECT_TRUE(OdGePoint3d(0, 0, 0).transformBy(cache[1].xform).isEqualTo(OdGePoint3d(0, 1, 0)));
}

TEST(SilhouetteCache, WireColourReachesEveryWireAndMarksColoursCurrent)
{
  OdCmEntityColor red;
  red.setColor(0xC2FF0000);
  wrSilhouetteCache empty;
  empty.setWireColor(red);
  EXPECT_TRUE(empty.isEmpty());

  wrSilhouetteCache cache;
  cache.push_back(silhouetteAt(0, true, 3));
  cache.push_back(silhouetteAt(1, true, 0));
  cache.setWireColor(red);
  for (const wrSilhouette& silhouette : cache)
  {
    EXPECT_TRUE(silhouette.colorsCurrent);
    for (const wrWire& wire : silhouette.wires) EXPECT_EQ(red, wire.color);
  }
}

TEST(SilhouetteCache, ClearDropsEverythingAndStartsOver)
{
  wrSilhouetteCache cache;
  wrSilhouette silhouette = silhouetteAt(0, true, 2);
  silhouette.wires[0].pTransform = new OdGeMatrix3d;
  silhouette.wires[0].points.append(OdGePoint3d(1, 2, 3));
  cache.push_back(silhouette);
  // Copies share the points and own their transform records.
  EXPECT_NE(silhouette.wires[0].pTransform, cache[0].wires[0].pTransform);
  EXPECT_EQ(silhouette.wires[0].points.asArrayPtr(), cache[0].wires[0].points.asArrayPtr());
  cache.setChanged();
  cache.idsUnresolved = false;
  EXPECT_FALSE(cache.unchanged);
  cache.clear();
  EXPECT_TRUE(cache.isEmpty());
  EXPECT_TRUE(cache.unchanged);
  EXPECT_TRUE(cache.idsUnresolved);
}
