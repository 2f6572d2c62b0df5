// Tests of the section geometry manager's box test and of the section geometry cache.
#include <gtest/gtest.h>

#include "Ge/OdGeExtents3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Gi/OdGiPathNode.h"
#include "Gi/OdGiSectionGeometry.h"
#include "OdDbEntity.h"
#include "OdError.h"
#include "OdGiSectionGeometryManagerImpl.h"
#include "OdStaticRxObject.h"

namespace
{
// A drawable that is only a key: persistent with a stub, or transient.
class KeyDrawable : public OdGiDrawable
{
 public:
  explicit KeyDrawable(OdDbStub* pId = nullptr) : m_pId(pId) {}
  bool isPersistent() const override { return m_pId != nullptr; }
  OdDbStub* id() const override { return m_pId; }
  void setGsNode(OdGsCache*) override {}
  OdGsCache* gsNode() const override { return nullptr; }

 protected:
  OdUInt32 setAttributesImpl(OdGiDrawableTraits*) const override { return 0; }
  bool worldDrawImpl(OdGiWorldDraw*) const override { return true; }
  void viewportDrawImpl(OdGiViewportDraw*) const override {}

 private:
  OdDbStub* m_pId;
};

struct Node : OdGiPathNode
{
  Node(OdDbStub* pId, const OdGiPathNode* pParent = nullptr) : m_pId(pId), m_pParent(pParent) {}
  const OdGiPathNode* parent() const override { return m_pParent; }
  OdDbStub* persistentDrawableId() const override { return m_pId; }
  const OdGiDrawable* transientDrawable() const override { return nullptr; }
  OdDbStub* m_pId;
  const OdGiPathNode* m_pParent;
};

OdDbStub* fakeStub(std::uintptr_t n) { return reinterpret_cast<OdDbStub*>(n * 16); }

// Counts computations; succeeds unless told to fail, and marks the record.
class CountingManager : public OdGiSectionGeometryManagerImpl
{
 public:
  bool computeSectionGeometry(const OdGiDrawable*, const OdGiDrawable*, const OdGeMatrix3d&,
                              OdGiSectionGeometry& geometry, bool*) override
  {
    ++m_calls;
    geometry.m_transparencyA = m_calls;
    return !m_fail;
  }
  int m_calls = 0;
  bool m_fail = false;
};

struct BoxCase
{
  const char* name;
  OdGeExtents3d box;
  OdInt32 expected;
};
}  // namespace

// A section along the x axis from (0,0,0) to (10,0,0), vertical direction +z:
// the segment plane's normal is z × x = +y.
TEST(OdGiSectionGeometryTest, BoxesAgainstPlaneSectionSegments)
{
  const OdGePoint3d vertices[] = {{0, 0, 0}, {10, 0, 0}};
  const OdGeVector3d up(0, 0, 1), normal(0, 1, 0), view(0, 1, 0);
  const BoxCase cases[] = {
      {"positive side", OdGeExtents3d({1, 1, 0}, {2, 2, 1}), -1},
      {"negative side", OdGeExtents3d({1, -2, 0}, {2, -1, 1}), 1},
      {"crossing", OdGeExtents3d({1, -1, 0}, {2, 1, 1}), 0},
      {"touching the plane", OdGeExtents3d({1, 0, 0}, {2, 1, 1}), 0},
      {"flat on the plane", OdGeExtents3d({1, 0, 0}, {2, 0, 1}), 0},
  };
  for (const BoxCase& c : cases)
    EXPECT_EQ(c.expected, oddbClassifyExtentsBySegments(vertices, 2, up, normal, view, c.box))
        << c.name;
  // A normal opposite to the viewing direction turns the sides round.
  EXPECT_EQ(1, oddbClassifyExtentsBySegments(vertices, 2, up, -normal, view, cases[0].box));
  // One vertex: nothing to test against.
  EXPECT_EQ(0, oddbClassifyExtentsBySegments(vertices, 1, up, normal, view, cases[0].box));
}

TEST(OdGiSectionGeometryTest, EveryCornerAndEverySegmentCounts)
{
  // A jogged section: x axis, then a zero-length step, then along +y at x = 10
  // (plane normal z × y = -x), so the positive side there is x < 10.
  const OdGePoint3d jog[] = {{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 10, 0}};
  const OdGeVector3d up(0, 0, 1), view(0, 1, 0);
  // On the positive side of both planes.
  EXPECT_EQ(-1, oddbClassifyExtentsBySegments(jog, 4, up, view, view,
                                              OdGeExtents3d({1, 1, 0}, {2, 2, 1})));
  // Positive against the first plane, negative against the second.
  EXPECT_EQ(0, oddbClassifyExtentsBySegments(jog, 4, up, view, view,
                                             OdGeExtents3d({11, 1, 0}, {12, 2, 1})));
  // A vertical direction along the segment gives no plane: that pair is skipped.
  const OdGePoint3d upright[] = {{0, 0, 0}, {0, 0, 5}, {10, 0, 5}};
  EXPECT_EQ(-1, oddbClassifyExtentsBySegments(upright, 3, up, view, view,
                                              OdGeExtents3d({1, 1, 0}, {2, 2, 1})));
  // A tilted plane (vertical direction (0, 1, 1)): the side is the sign of
  // y - z, so only the corners with minimum y and maximum z decide the box.
  const OdGePoint3d flat[] = {{0, 0, 0}, {10, 0, 0}};
  const OdGeVector3d tilted = OdGeVector3d(0, 1, 1).normal();
  EXPECT_EQ(-1, oddbClassifyExtentsBySegments(flat, 2, tilted, view, view,
                                              OdGeExtents3d({1, 0.5, 0}, {2, 2, 0.4})));
  EXPECT_EQ(0, oddbClassifyExtentsBySegments(flat, 2, tilted, view, view,
                                             OdGeExtents3d({1, 0.5, 0}, {2, 2, 0.6})));
}

TEST(OdGiSectionGeometryTest, ManagerWithoutSectionsAnswersNothing)
{
  OdGiSectionGeometryManager* pManager = oddbSectionGeometryManager();
  ASSERT_TRUE(pManager);
  EXPECT_EQ(pManager, oddbSectionGeometryManager());
  OdStaticRxObject<KeyDrawable> notASection;
  EXPECT_EQ(-2, pManager->classifyExtents(&notASection, OdGeExtents3d({0, 0, 0}, {1, 1, 1})));
  EXPECT_EQ(-2, pManager->classifyExtents(nullptr, OdGeExtents3d({0, 0, 0}, {1, 1, 1})));
  EXPECT_FALSE(pManager->isLiveSection(nullptr));
  EXPECT_FALSE(pManager->isLiveSection(&notASection));
  OdDbStub* settings = fakeStub(7);
  EXPECT_EQ(nullptr, pManager->getLiveSection(nullptr, settings));
  EXPECT_EQ(fakeStub(7), settings);
  OdGiSectionGeometry record;
  record.m_transparencyA = 12;
  EXPECT_FALSE(pManager->computeSectionGeometry(&notASection, &notASection,
                                                OdGeMatrix3d::kIdentity, record));
  EXPECT_EQ(12, record.m_transparencyA);
  EXPECT_THROW(pManager->createSection(nullptr, false, OdGePoint3dArray(),
                                       OdGeVector3d(0, 0, 1), nullptr, nullptr),
               OdError_InvalidIndex);
}

TEST(OdGiSectionGeometryTest, MapComputesEachSectionAndPathOnce)
{
  OdStaticRxObject<CountingManager> manager;
  OdGiSectionGeometryMapPtr pMap = manager.createSectionGeometryMap();
  OdStaticRxObject<KeyDrawable> persistentSection(fakeStub(100));
  OdStaticRxObject<KeyDrawable> transientSection;
  const OdGeMatrix3d& xf = OdGeMatrix3d::kIdentity;

  const Node single(fakeStub(1));
  const Node root(fakeStub(1));
  const Node nested(fakeStub(2), &root);
  const Node holder(nullptr);
  const Node cutOff(fakeStub(1), &holder);  // walk stops at the id-less parent

  const OdGiSectionGeometry* pFirst = pMap->getSectionGeometry(&persistentSection, &single, nullptr, xf);
  ASSERT_TRUE(pFirst);
  EXPECT_EQ(1, pFirst->m_transparencyA);
  EXPECT_EQ(pFirst, pMap->getSectionGeometry(&persistentSection, &single, nullptr, xf));
  // A nested path whose walk yields the same single id shares the entry.
  EXPECT_EQ(pFirst, pMap->getSectionGeometry(&persistentSection, &cutOff, nullptr, xf));
  EXPECT_EQ(1, manager.m_calls);

  // A longer path is an entry of its own; so is every other section.
  const OdGiSectionGeometry* pNested = pMap->getSectionGeometry(&persistentSection, &nested, nullptr, xf);
  EXPECT_NE(pFirst, pNested);
  EXPECT_EQ(pNested, pMap->getSectionGeometry(&persistentSection, &nested, nullptr, xf));
  EXPECT_NE(pFirst, pMap->getSectionGeometry(&transientSection, &single, nullptr, xf));
  EXPECT_EQ(3, manager.m_calls);

  // A path without ids gives nothing and computes nothing.
  EXPECT_EQ(nullptr, pMap->getSectionGeometry(&persistentSection, &holder, nullptr, xf));
  EXPECT_EQ(3, manager.m_calls);
}

TEST(OdGiSectionGeometryTest, MapRemembersFailuresUntilCleared)
{
  OdStaticRxObject<CountingManager> manager;
  manager.m_fail = true;
  OdGiSectionGeometryMapPtr pMap = manager.createSectionGeometryMap();
  OdStaticRxObject<KeyDrawable> section(fakeStub(100));
  const Node path(fakeStub(3));
  EXPECT_EQ(nullptr, pMap->getSectionGeometry(&section, &path, nullptr, OdGeMatrix3d::kIdentity));
  EXPECT_EQ(nullptr, pMap->getSectionGeometry(&section, &path, nullptr, OdGeMatrix3d::kIdentity));
  EXPECT_EQ(1, manager.m_calls);
  manager.m_fail = false;
  pMap->clear();
  EXPECT_NE(nullptr, pMap->getSectionGeometry(&section, &path, nullptr, OdGeMatrix3d::kIdentity));
  EXPECT_EQ(2, manager.m_calls);
}
