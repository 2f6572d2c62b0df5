// The drawable path for highlighting, built from drawables and from the ids of sub-entity paths, and the join protocol extension interface.
#include <gtest/gtest.h>

#include <vector>

#include "../../objects/ObjectsTestSupport.h"
#include "OdDbJoinEntityPE.h"
#include "OdDbPoint.h"
#include "OdError.h"
#include "RxObjectImpl.h"
#include "base/OdDbGsPath.h"

namespace
{
struct NodeView
{
  OdDbStub* id;
  const OdGiDrawable* transient;
  OdGsMarker marker;
};

// The nodes from the head outward.
std::vector<NodeView> nodesOf(const OdDbGsPath& path)
{
  std::vector<NodeView> nodes;
  for (const OdGiPathNode* p = path.head(); p; p = p->parent())
    nodes.push_back({p->persistentDrawableId(), p->transientDrawable(), p->selectionMarker()});
  return nodes;
}

class DrawablePathTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    objects_test::addLinetypeClasses(*s_classes).add<OdDbEntity>().add<OdDbPoint>().add<OdDbJoinEntityPE>();
  }
  static void TearDownTestSuite()
  {
    delete s_classes;
    s_classes = nullptr;
  }
  static ScopedClasses* s_classes;

  // A point owned by the object `owner`.
  OdDbObjectId addPoint(const OdDbObjectId& owner)
  {
    OdDbPointPtr p = OdDbPoint::createObject();
    const OdDbObjectId id = m_drawing.m_pDb->addObject(p, owner);
    return id;
  }
  objects_test::ObjectsDrawing m_drawing;
};
ScopedClasses* DrawablePathTest::s_classes = nullptr;

TEST_F(DrawablePathTest, PathsFromSubentityIds)
{
  const OdDbObjectId block = m_drawing.m_continuous;  // any resident object stands in for the block
  const OdDbObjectId outer = addPoint(block), nested = addPoint(outer), inner = addPoint(nested);
  struct Case
  {
    std::vector<OdDbObjectId> ids;
    std::vector<OdDbObjectId> expected;  // head first
  } cases[] = {
      {{outer}, {outer, block}},
      {{outer, nested, inner}, {inner, nested, outer, block}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.ids.size());
    OdDbGsPathIds ids;
    for (const OdDbObjectId& id : c.ids) ids.append(id);
    OdDbGsPath path;
    path.set(ids, 7);
    const std::vector<NodeView> nodes = nodesOf(path);
    ASSERT_EQ(c.expected.size(), nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i)
    {
      EXPECT_EQ(static_cast<OdDbStub*>(c.expected[i]), nodes[i].id) << i;
      EXPECT_EQ(nullptr, nodes[i].transient);
      EXPECT_EQ(i == 0 ? 7 : 0, nodes[i].marker) << "only the head carries the marker";
    }
    // The constructor builds it with marker 0.
    OdDbGsPath built(ids);
    EXPECT_EQ(0, built.head()->selectionMarker());
    EXPECT_EQ(nodes.size(), nodesOf(built).size());
  }
}

TEST_F(DrawablePathTest, FailuresLeaveThePathEmpty)
{
  OdDbGsPath path;
  path.addNode(m_drawing.m_continuous, 3);
  try
  {
    path.set(OdDbGsPathIds(), 1);
    ADD_FAILURE() << "no ids accepted";
  }
  catch (const OdError& e)
  {
    EXPECT_EQ(eInvalidInput, e.code());
  }
  EXPECT_EQ(nullptr, path.head());
  OdDbGsPathIds unopenable;
  unopenable.append(OdDbObjectId());
  EXPECT_THROW(path.set(unopenable, 1), OdError);
  EXPECT_EQ(nullptr, path.head());
}

TEST_F(DrawablePathTest, DrawablesKeepAReferenceOnlyWhenTransient)
{
  OdDbPointPtr pResident = OdDbPoint::createObject();
  m_drawing.m_pDb->addObject(pResident);
  OdDbPointPtr pLoose = OdDbPoint::createObject();
  const int before = pLoose->numRefs();
  {
    OdDbGsPath path;
    path.addNode(pResident.get(), 0);
    path.addNode(pLoose.get(), 2);
    const std::vector<NodeView> nodes = nodesOf(path);
    ASSERT_EQ(2u, nodes.size());
    EXPECT_EQ(pLoose.get(), nodes[0].transient);
    EXPECT_EQ(nullptr, nodes[0].id);
    EXPECT_EQ(2, nodes[0].marker);
    EXPECT_EQ(nullptr, nodes[1].transient);
    EXPECT_EQ(static_cast<OdDbStub*>(pResident->objectId()), nodes[1].id);
    EXPECT_EQ(before + 1, int(pLoose->numRefs()));
    path.clear();
    EXPECT_EQ(before, int(pLoose->numRefs()));
    EXPECT_EQ(nullptr, path.head());
  }
}

// Joins by handing its arguments back: what joinEntity passes on.
class RecordingJoin : public OdDbJoinEntityPE
{
 public:
  mutable OdDbEntity* primary = nullptr;
  mutable OdDbEntityPtrArray others;
  mutable size_t indicesGiven = 99;
  OdResult joinEntities(OdDbEntityPtr pPrimary, OdDbEntityPtrArray otherEntities,
                        OdGeIntArray& indices) const override
  {
    primary = pPrimary.get();
    others = otherEntities;
    indicesGiven = indices.size();
    indices.append(1);
    return eInvalidContextOfExecution;
  }
};

TEST_F(DrawablePathTest, JoinEntityJoinsOne)
{
  EXPECT_EQ(OdString(L"OdDbJoinEntityPE"), OdDbJoinEntityPE::classDesc()->name());
  OdDbPointPtr a = OdDbPoint::createObject(), b = OdDbPoint::createObject();
  EXPECT_EQ(nullptr, a->queryInterface(OdDbJoinEntityPE::classDesc())) << "no entity class has the extension";
  OdRxObjectImpl<RecordingJoin> join;
  EXPECT_EQ(eInvalidContextOfExecution, join.joinEntity(OdDbEntityPtr(a), OdDbEntityPtr(b)));
  EXPECT_EQ(a.get(), join.primary);
  ASSERT_EQ(1u, join.others.size());
  EXPECT_EQ(b.get(), join.others[0].get());
  EXPECT_EQ(0u, join.indicesGiven);
}
}  // namespace
