// Tests of conveyor node plumbing, the transform node and the extrusion node.
#include <gtest/gtest.h>

#include <vector>

#include "../../dbroot/AddExtrusion.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeScale3d.h"
#include "Ge/OdGeVector3d.h"
#include "Gi/OdGiConveyorEntryPoint.h"
#include "Gi/OdGiXformImpl.h"
#include "OdStaticRxObject.h"
#include "ShxTestSupport.h"

namespace
{
using shxtest::RecordingGeometry;

// An output end that remembers every geometry it was pointed at.
class TracingOutput : public OdGiConveyorOutput
{
 public:
  void setDestGeometry(OdGiConveyorGeometry& g) override
  {
    m_pDest = &g;
    m_history.push_back(&g);
  }
  OdGiConveyorGeometry& destGeometry() const override { return *m_pDest; }

  OdGiConveyorGeometry* m_pDest = &OdGiEmptyGeometry::kVoid();
  std::vector<OdGiConveyorGeometry*> m_history;
};

const OdGePoint3d kLine[2] = {OdGePoint3d(0, 0, 0), OdGePoint3d(1, 2, 0)};
const OdInt32 kFaces[4] = {3, 0, 1, 2};
const OdGePoint3d kTriangle[3] = {OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0),
                                  OdGePoint3d(0, 1, 0)};

TEST(OdGiConveyorNode, ExtrusionNodeWithoutVectorIsPassThrough)
{
  RecordingGeometry out;
  AddExtrusion node;
  OdGiConveyorEntryPoint entry;
  node.output().setDestGeometry(out);
  node.input().addSourceNode(entry);
  EXPECT_EQ(&out, &entry.geometry());
  entry.geometry().shellProc(3, kTriangle, 4, kFaces, nullptr, nullptr, nullptr);
  EXPECT_EQ("S", out.text());
}

TEST(OdGiConveyorNode, ExtrusionNodeGivesCurvesItsVectorAndDropsTheRest)
{
  RecordingGeometry out;
  const OdGeVector3d extrusion(0, 0, 5);
  AddExtrusion node(&extrusion);
  OdGiConveyorEntryPoint entry;
  node.output().setDestGeometry(out);
  node.input().addSourceNode(entry);
  EXPECT_NE(&out, &entry.geometry());

  // A recorder of the extrusion vector each primitive carried.
  struct ExtrusionRecorder : RecordingGeometry
  {
    void polylineProc(OdInt32 n, const OdGePoint3d* p, const OdGeVector3d* pN,
                      const OdGeVector3d* pE, OdGsMarker m) override
    {
      seen.push_back(pE ? *pE : OdGeVector3d());
      RecordingGeometry::polylineProc(n, p, pN, pE, m);
    }
    void circleProc(const OdGePoint3d& c, double r, const OdGeVector3d& n,
                    const OdGeVector3d* pE) override
    {
      seen.push_back(pE ? *pE : OdGeVector3d());
      RecordingGeometry::circleProc(c, r, n, pE);
    }
    std::vector<OdGeVector3d> seen;
  } rec;
  node.setDestGeometry(rec);
  const OdGeVector3d other(1, 0, 0);
  entry.geometry().polylineProc(2, kLine, nullptr, &other, kNullSubentIndex);
  entry.geometry().circleProc(OdGePoint3d(1, 1, 0), 2.0, OdGeVector3d::kZAxis, nullptr);
  entry.geometry().shellProc(3, kTriangle, 4, kFaces, nullptr, nullptr, nullptr);
  EXPECT_EQ("L 0,0 1,2; C 1,1 r2", rec.text());
  ASSERT_EQ(2u, rec.seen.size());
  EXPECT_EQ(extrusion, rec.seen[0]);
  EXPECT_EQ(extrusion, rec.seen[1]);

  // Taking the vector away takes the node out of the chain.
  node.setExtrusion(nullptr);
  EXPECT_EQ(&rec, &entry.geometry());
}

TEST(OdGiConveyorNode, NewDestinationReachesSourcesInOrderAndRemovalTakesTheFirstEntry)
{
  AddExtrusion node;
  TracingOutput a, b;
  RecordingGeometry g1, g2;
  node.input().addSourceNode(a);
  node.input().addSourceNode(b);
  node.input().addSourceNode(a);
  ASSERT_EQ(3u, node.sources().size());
  node.output().setDestGeometry(g1);
  EXPECT_EQ(&g1, a.m_pDest);
  EXPECT_EQ(&g1, b.m_pDest);
  node.setDestGeometry(g2);
  EXPECT_EQ(&g2, a.m_pDest);

  node.input().removeSourceNode(a);
  ASSERT_EQ(2u, node.sources().size());
  EXPECT_EQ(&b, node.sources()[0]);
  EXPECT_EQ(&a, node.sources()[1]);
  EXPECT_EQ(&OdGiEmptyGeometry::kVoid(), a.m_pDest);

  // A source that was never added: nothing changes.
  TracingOutput stranger;
  node.input().removeSourceNode(stranger);
  EXPECT_EQ(2u, node.sources().size());
  EXPECT_TRUE(stranger.m_history.empty());
}

TEST(OdGiConveyorNode, TransformNodeMapsPrimitivesAndStepsAsideForTheIdentity)
{
  RecordingGeometry out;
  OdStaticRxObject<OdGiXformImpl> xform;
  OdGiConveyorEntryPoint entry;
  xform.output().setDestGeometry(out);
  xform.input().addSourceNode(entry);
  EXPECT_EQ(&out, &entry.geometry());
  EXPECT_EQ(OdGiXformImpl::kIdentity, xform.kind());

  xform.setTransform(OdGeMatrix3d::translation(OdGeVector3d(10, 0, 0)) *
                     OdGeMatrix3d::scaling(2.0, OdGePoint3d::kOrigin));
  EXPECT_EQ(OdGiXformImpl::kUniform, xform.kind());
  entry.geometry().polylineProc(2, kLine, nullptr, nullptr, kNullSubentIndex);
  entry.geometry().circleProc(OdGePoint3d(1, 0, 0), 1.0, OdGeVector3d::kZAxis, nullptr);
  EXPECT_EQ("L 10,0 12,4; C 12,0 r2", out.text());

  // A non-uniform scale turns circles into polylines (ellipses).
  out.clear();
  xform.setTransform(OdGeMatrix3d::scaling(OdGeScale3d(2, 1, 1), OdGePoint3d::kOrigin));
  EXPECT_EQ(OdGiXformImpl::kGeneral, xform.kind());
  entry.geometry().circleProc(OdGePoint3d(0, 0, 0), 1.0, OdGeVector3d::kZAxis, nullptr);
  ASSERT_EQ(1u, out.m_primitives.size());
  EXPECT_EQ('L', out.m_primitives[0].kind);
  for (const OdGePoint3d& p : out.m_primitives[0].points)
    EXPECT_NEAR(1.0, p.x * p.x / 4 + p.y * p.y, 1e-9);

  xform.setOption(7);
  EXPECT_EQ(7, xform.option());
  xform.setTransform(OdGeMatrix3d());
  EXPECT_EQ(&out, &entry.geometry());
}
}  // namespace
