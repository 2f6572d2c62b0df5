// Hatch boundary curves through the DWG bit stream: read back as written; counts checked against the bits left.
#include <gtest/gtest.h>

#include <functional>

#include "DbBoundaryCurveFiling.h"
#include "Ge/OdGeKnotVector.h"
#include "Ge/OdGeNurbCurve2d.h"
#include "Ge/OdGeSegmentChain2d.h"
#include "OdDwgStream.h"
#include "OdError.h"
#include "OdStaticRxObject.h"

namespace
{
OdBinaryData written(const std::function<void(OdDbDwgFiler&)>& write)
{
  OdBinaryData data;
  OdStaticRxObject<OdDwgStream> stream;
  stream.openWrite(&data);
  write(stream);
  stream.seek(0, OdDbDwgFiler::kSeekFromEnd);
  stream.truncateToUsed();
  return data;
}

OdResult codeOf(const std::function<void()>& fn)
{
  try
  {
    fn();
  }
  catch (const OdError& e)
  {
    return e.code();
  }
  return eOk;
}
}  // namespace

TEST(BoundaryCurveBitStream, ChainsAndSplinesReadBackAsWritten)
{
  OdGeSegmentChain2d chain;
  for (const OdGePoint2d& p : {OdGePoint2d(0, 0), OdGePoint2d(3, 0), OdGePoint2d(3, 2)}) chain.vertices().append(p);
  for (double b : {0.0, 0.4, -1.0}) chain.bulges().append(b);
  chain.setClosed(true);
  OdGePoint2dArray points;
  for (const OdGePoint2d& p : {OdGePoint2d(0, 0), OdGePoint2d(1, 1), OdGePoint2d(2, 0)}) points.append(p);
  const double knotValues[6] = {0, 0, 0, 1, 1, 1};
  OdGeDoubleArray weights;
  for (double w : {1.0, 0.7071, 1.0}) weights.append(w);
  OdGeNurbCurve2d spline;
  spline.set(2, OdGeKnotVector(6, knotValues), points, weights, false);

  OdBinaryData data = written([&](OdDbDwgFiler& f) {
    oddbWriteSegmentChain2d(&f, chain);
    oddbWriteNurbCurve2d(&f, spline);
  });
  OdStaticRxObject<OdDwgStream> stream;
  stream.openRead(&data);
  OdGeSegmentChain2d chainBack;
  OdGeNurbCurve2d splineBack;
  oddbReadSegmentChain2d(&stream, chainBack);
  oddbReadNurbCurve2d(&stream, splineBack);
  EXPECT_TRUE(chainBack.isClosed());
  ASSERT_EQ(3u, chainBack.vertices().length());
  ASSERT_EQ(3u, chainBack.bulges().length());
  EXPECT_EQ(OdGePoint2d(3, 2), chainBack.vertices()[2]);
  EXPECT_EQ(0.4, chainBack.bulges()[1]);
  EXPECT_EQ(2, splineBack.degree());
  ASSERT_EQ(3, splineBack.numWeights());
  EXPECT_EQ(0.7071, splineBack.weightAt(1));
  EXPECT_TRUE(splineBack.evalPoint(0.5).isEqualTo(spline.evalPoint(0.5)));
}

TEST(BoundaryCurveBitStream, CountsBeyondTheBitsLeftAreReadErrors)
{
  struct Case
  {
    const char* name;
    std::function<void(OdDbDwgFiler&)> write;
    bool spline;
  };
  const Case cases[] = {
      {"vertices",
       [](OdDbDwgFiler& f) {
         f.writeBool(false);
         f.writeBool(false);
         f.writeInt32(0x10000000);
         for (int i = 0; i < 8; ++i) f.writePoint2d(OdGePoint2d(i, 0));
       },
       false},
      {"knots and control points",
       [](OdDbDwgFiler& f) {
         f.writeInt32(3);
         f.writeBool(false);
         f.writeBool(false);
         f.writeInt32(0x1000004);
         f.writeInt32(0x1000000);
         for (int i = 0; i < 8; ++i) f.writeDouble(0.0);
       },
       true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdBinaryData data = written(c.write);
    OdStaticRxObject<OdDwgStream> stream;
    stream.openRead(&data);
    OdGeSegmentChain2d chain;
    OdGeNurbCurve2d spline;
    EXPECT_EQ(eObjectImproperlyRead, codeOf([&] {
                if (c.spline)
                  oddbReadNurbCurve2d(&stream, spline);
                else
                  oddbReadSegmentChain2d(&stream, chain);
              }));
  }
}
