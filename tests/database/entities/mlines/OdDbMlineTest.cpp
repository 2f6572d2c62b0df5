// Multilines: directions, miters and element parameters, edits, transforms, drawing, explode, nearest point, sub-entities, audit and defaults.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "../../objects/ObjectsTestSupport.h"
#include "../../proxies/RecordingWorldDraw.h"
#include "Ge/OdGeExtents3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGeScale3d.h"
#include "MLineClosestPtCalculator.h"
#include "OdDbArc.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbFullSubentPath.h"
#include "OdDbLine.h"
#include "OdDbMline.h"
#include "OdDbMlineImpl.h"
#include "OdDbMlineStyle.h"
#include "OdDbSolid.h"
#include "OdDbTrace.h"
#include "OdError.h"

namespace mline_test
{
using recording_draw::RecordingDraw;

const double kPi = 3.14159265358979323846;
const double kRoot2 = std::sqrt(2.0);

OdResult errorCode(const std::function<void()>& call)
{
  try
  {
    call();
  }
  catch (const OdError& e)
  {
    return e.code();
  }
  return eOk;
}

std::string joined(const std::vector<std::string>& calls)
{
  std::string s;
  for (const std::string& call : calls) s += (s.empty() ? "" : "; ") + call;
  return s;
}

// The calls that match the prefix, in order.
std::vector<std::string> callsStarting(const std::vector<std::string>& calls, const std::string& prefix)
{
  std::vector<std::string> result;
  for (const std::string& call : calls)
    if (call.compare(0, prefix.size(), prefix) == 0) result.push_back(call);
  return result;
}

OdCmColor indexColor(OdUInt16 index)
{
  OdCmColor color;
  color.setColorIndex(index);
  return color;
}

std::string trueColor(OdUInt16 index)
{
  return "trueColor " + std::to_string(indexColor(index).entityColor().color());
}

struct StyleElement
{
  double offset;
  OdUInt16 color;
};

class MlineTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    objects_test::addLinetypeClasses(*s_classes)
        .add<OdDbEntity>()
        .add<OdDbCurve>()
        .add<OdDbLine>()
        .add<OdDbArc>()
        .add<OdDbTrace>()
        .add<OdDbSolid>()
        .add<OdDbMlineStyle>()
        .add<OdDbMline>();
  }
  static void TearDownTestSuite()
  {
    delete s_classes;
    s_classes = nullptr;
  }
  static ScopedClasses* s_classes;

  OdDbDatabase* db() const { return m_drawing.m_pDb.get(); }

  // A style under the key of the multiline style dictionary; flags set
  // through the style's own setters by configure.
  OdDbObjectId addStyle(const wchar_t* key, const std::vector<StyleElement>& elements,
                        const std::function<void(OdDbMlineStyle*)>& configure = nullptr)
  {
    OdDbMlineStylePtr pStyle = OdDbMlineStyle::createObject();
    pStyle->setName(key);
    for (const StyleElement& e : elements) pStyle->addElement(e.offset, indexColor(e.color), m_drawing.m_continuous);
    pStyle->setFillColor(indexColor(7));
    if (configure) configure(pStyle);
    m_drawing.namedDictionary(L"ACAD_MLINESTYLE")->setAt(key, pStyle);
    return pStyle->objectId();
  }
  OdDbObjectId twoElementStyle(const std::function<void(OdDbMlineStyle*)>& configure = nullptr)
  {
    return addStyle(L"Standard", {{0.5, 1}, {-0.5, 5}}, configure);
  }
  OdDbMlinePtr mline(const OdDbObjectId& styleId, const std::vector<OdGePoint3d>& points, bool closed = false)
  {
    OdDbMlinePtr p = OdDbMline::createObject();
    db()->addObject(p);
    p->setStyle(styleId);
    for (const OdGePoint3d& point : points) p->appendVertex(point);
    if (closed) p->setClosed(true);
    return p;
  }
  static double param0(const OdDbMline* p, int vertex, int element)
  {
    OdMLSegmentArray records;
    p->elementParameters(vertex, records);
    return records[unsigned(element)].m_SegParams[0];
  }
  static std::vector<double> params(const OdDbMline* p, int vertex, int element)
  {
    OdMLSegmentArray records;
    p->elementParameters(vertex, records);
    const OdGeDoubleArray& values = records[unsigned(element)].m_SegParams;
    return std::vector<double>(values.begin(), values.end());
  }
  // The calls of one drawing; coordinates below 1e-15 (the rounding of
  // turned vectors) read as 0.
  static std::vector<std::string> drawn(const OdDbMline* p, OdGiRegenType regen = kOdGiStandardDisplay)
  {
    RecordingDraw draw;
    draw.regen = regen;
    EXPECT_TRUE(p->worldDraw(&draw));
    std::vector<std::string> calls;
    const std::regex tiny("-?[0-9](\\.[0-9]+)?e-(1[5-9]|[2-9][0-9]|[0-9]{3})");
    for (const std::string& call : draw.calls) calls.push_back(std::regex_replace(call, tiny, "0"));
    return calls;
  }

  objects_test::ObjectsDrawing m_drawing;
};
ScopedClasses* MlineTest::s_classes = nullptr;

void expectVector(const OdGeVector3d& expected, const OdGeVector3d& actual)
{
  EXPECT_TRUE(expected.isEqualTo(actual, OdGeTol(1e-9)))
      << "(" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

// ---------------------------------------------------------------------------
// Directions, miters and element parameters

TEST_F(MlineTest, NewMultilineDefaults)
{
  OdDbMlinePtr p = OdDbMline::createObject();
  EXPECT_EQ(0, p->vertexCount());
  EXPECT_EQ(1.0, p->scale());
  EXPECT_EQ(OdDbMline::kZero, p->justification());
  EXPECT_EQ(OdGeVector3d::kZAxis, p->normal());
  EXPECT_TRUE(p->style().isNull());
  EXPECT_FALSE(p->isClosed());
  EXPECT_EQ(eNotApplicable, errorCode([&] { p->removeLastVertex(); }));
  EXPECT_EQ(OdGePoint3d::kOrigin, p->vertexPosition(0));
  OdMLSegmentArray records;
  records.append(OdMLSegment());
  EXPECT_FALSE(p->elementParameters(-1, records));
  EXPECT_TRUE(records.isEmpty());
}

TEST_F(MlineTest, DirectionsAndMitersOfPaths)
{
  struct Case
  {
    const char* name;
    std::vector<OdGePoint3d> points;
    bool closed;
    std::vector<OdGeVector3d> directions;
    std::vector<OdGeVector3d> miters;
  } cases[] = {
      {"straight", {{0, 0, 0}, {10, 0, 0}}, false, {{1, 0, 0}, {1, 0, 0}}, {{0, 1, 0}, {0, 1, 0}}},
      {"right angle",
       {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}},
       false,
       {{1, 0, 0}, {0, 1, 0}, {0, 1, 0}},
       {{0, 1, 0}, {-1 / kRoot2, 1 / kRoot2, 0}, {-1, 0, 0}}},
      // Every miter of a closed path halves the turn, none comes from the
      // style's angles.
      {"closed square",
       {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}},
       true,
       {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}},
       {{1 / kRoot2, 1 / kRoot2, 0}, {-1 / kRoot2, 1 / kRoot2, 0}, {-1 / kRoot2, -1 / kRoot2, 0},
        {1 / kRoot2, -1 / kRoot2, 0}}},
      {"coincident vertices take a neighbour's direction",
       {{0, 0, 0}, {0, 0, 0}, {0, 10, 0}},
       false,
       {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}},
       {{-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}}},
      {"all coincident", {{1, 1, 0}, {1, 1, 0}, {1, 1, 0}}, false, {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}},
       {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}}},
      {"single vertex", {{3, 4, 0}}, false, {{0, 1, 0}}, {{0, -1, 0}}},
  };
  const OdDbObjectId style = twoElementStyle();
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdDbMlinePtr p = mline(style, c.points, c.closed);
    OdDbMlineImpl::getImpl(p)->recompute();
    ASSERT_EQ(int(c.points.size()), p->vertexCount());
    for (int i = 0; i < p->vertexCount(); ++i)
    {
      SCOPED_TRACE(i);
      expectVector(c.directions[std::size_t(i)], p->vertexDirection(i));
      expectVector(c.miters[std::size_t(i)], p->vertexMiter(i));
    }
  }
}

TEST_F(MlineTest, ElementParametersFollowOffsetScaleAndJustification)
{
  const OdDbObjectId style = addStyle(L"Standard", {{1.0, 1}, {0.5, 2}, {-0.5, 3}});
  struct Case
  {
    OdUInt8 justification;
    double scale;
    double justificationOffset;
  } cases[] = {{OdDbMline::kZero, 1.0, 0.0}, {OdDbMline::kTop, 1.0, 1.0}, {OdDbMline::kBottom, 2.0, -0.5}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(int(c.justification));
    OdDbMlinePtr p = OdDbMline::createObject();
    db()->addObject(p);
    p->setStyle(style);
    p->setJustification(c.justification);
    p->setScale(c.scale);
    for (const OdGePoint3d& point : {OdGePoint3d(0, 0, 0), OdGePoint3d(10, 0, 0), OdGePoint3d(10, 10, 0)})
      p->appendVertex(point);
    EXPECT_DOUBLE_EQ(c.justificationOffset, OdDbMlineImpl::getImpl(p)->justificationOffset());
    // Along a straight span the offset itself, at the right-angle turn the
    // offset over the sine of the miter's angle to the direction.
    const double offsets[] = {1.0, 0.5, -0.5};
    for (int j = 0; j < 3; ++j)
    {
      const double along = c.scale * (offsets[j] - c.justificationOffset);
      EXPECT_NEAR(along, param0(p, 0, j), 1e-12) << j;
      EXPECT_NEAR(along * kRoot2, param0(p, 1, j), 1e-12) << j;
      EXPECT_EQ((std::vector<double>{param0(p, 1, j), 0.0}), params(p, 1, j));
    }
  }
  // A single vertex has no angle between direction and miter: its distance
  // is divided by -0.001.
  OdDbMlinePtr single = mline(style, {{0, 0, 0}});
  EXPECT_NEAR(1.0 / -0.001, param0(single, 0, 0), 1e-9);
}

TEST_F(MlineTest, MiterHelpers)
{
  const OdGeVector3d z = OdGeVector3d::kZAxis;
  expectVector(OdGeVector3d(0, 1, 0), odMlineMiter(OdGeVector3d::kXAxis, OdGeVector3d::kXAxis, z));
  expectVector(OdGeVector3d(-1 / kRoot2, 1 / kRoot2, 0), odMlineMiter(OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, z));
  // Against the normal the left side is the other one.
  expectVector(OdGeVector3d(0, -1, 0), odMlineMiter(OdGeVector3d::kXAxis, OdGeVector3d::kXAxis, -z));
  EXPECT_TRUE(odMlineMiterIsLeft(OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, z));
  EXPECT_FALSE(odMlineMiterIsLeft(OdGeVector3d::kXAxis, -OdGeVector3d::kYAxis, z));
  EXPECT_TRUE(odMlineMiterIsLeft(OdGeVector3d::kXAxis, -OdGeVector3d::kXAxis, z));
}

TEST_F(MlineTest, VertexEdits)
{
  OdDbMlinePtr p = mline(twoElementStyle(), {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
  EXPECT_EQ(OdGePoint3d(10, 10, 0), p->removeLastVertex());
  EXPECT_EQ(2, p->vertexCount());
  expectVector(OdGeVector3d(0, 1, 0), p->vertexMiter(1));
  EXPECT_EQ(OdError_InvalidIndex().code(), errorCode([&] { p->moveVertex(5, OdGePoint3d(1, 1, 1)); }));
  // A moved vertex is kept in the plane of the multiline.
  p->moveVertex(1, OdGePoint3d(20, 0, 3));
  EXPECT_EQ(OdGePoint3d(20, 0, 0), p->vertexPosition(1));
  EXPECT_EQ(OdGeVector3d(0, 0, 0), p->vertexDirection(7));
  EXPECT_EQ(OdGeVector3d(0, 0, 0), p->vertexMiter(-1));
  // Closing turns the end miters into the halves of the turns.
  p->appendVertex(OdGePoint3d(20, 10, 0));
  p->setClosed(true);
  EXPECT_TRUE(p->isClosed());
  expectVector(odMlineMiter(p->vertexDirection(2), p->vertexDirection(0), OdGeVector3d::kZAxis), p->vertexMiter(0));
  expectVector(OdGeVector3d(-20, -10, 0).normalize(), p->vertexDirection(2));
  p->setSuppressStartCaps(true);
  p->setSuppressEndCaps(true);
  EXPECT_TRUE(p->suppressStartCaps());
  EXPECT_TRUE(p->suppressEndCaps());
  OdMLSegmentArray records(2);
  records.resize(2);
  records[0].m_SegParams.append(7.0);
  p->setElementParameters(0, records);
  EXPECT_EQ(std::vector<double>{7.0}, params(p, 0, 0));
}

// A moved vertex carries the breaks of its neighbours over: the break of
// the first segment keeps its distance from the segment's end when that
// segment grows along its own direction.
TEST_F(MlineTest, BreaksAreCarriedOverWhenAVertexMoves)
{
  OdDbMlinePtr p = mline(addStyle(L"Standard", {{0.0, 1}}), {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
  OdMLSegmentArray records;
  p->elementParameters(0, records);
  records[0].m_SegParams.clear();
  for (double value : {0.0, 2.0, 5.0}) records[0].m_SegParams.append(value);
  p->setElementParameters(0, records);
  p->moveVertex(1, OdGePoint3d(15, 0, 0));
  EXPECT_EQ((std::vector<double>{0.0, 7.0, 10.0}), params(p, 0, 0));
  EXPECT_EQ((std::vector<double>{0.0, 0.0}), params(p, 1, 0));
}

// ---------------------------------------------------------------------------
// Transforms

TEST_F(MlineTest, TransformsMoveScaleAndMirror)
{
  const OdDbObjectId style = twoElementStyle();
  OdDbMlinePtr p = mline(style, {{0, 0, 0}, {10, 0, 0}});
  ASSERT_EQ(eOk, p->applyTransform(OdGeMatrix3d::rotation(kPi / 2, OdGeVector3d::kZAxis, OdGePoint3d::kOrigin) *
                                   OdGeMatrix3d::scaling(2.0, OdGePoint3d::kOrigin)));
  EXPECT_TRUE(p->vertexPosition(1).isEqualTo(OdGePoint3d(0, 20, 0)));
  expectVector(OdGeVector3d(0, 1, 0), p->vertexDirection(0));
  expectVector(OdGeVector3d(-1, 0, 0), p->vertexMiter(0));
  EXPECT_DOUBLE_EQ(2.0, p->scale());
  EXPECT_DOUBLE_EQ(1.0, param0(p, 0, 0));

  // A mirror makes the scale and every parameter negative.
  OdDbMlinePtr m = mline(style, {{0, 0, 0}, {10, 0, 0}});
  ASSERT_EQ(eOk, m->applyTransform(OdGeMatrix3d::mirroring(OdGePlane(OdGePoint3d::kOrigin, OdGeVector3d::kYAxis))));
  EXPECT_DOUBLE_EQ(-1.0, m->scale());
  EXPECT_DOUBLE_EQ(-0.5, param0(m, 0, 0));
  EXPECT_DOUBLE_EQ(0.5, param0(m, 0, 1));
  expectVector(OdGeVector3d(0, -1, 0), m->vertexMiter(0));

  // Non-uniform scaling changes nothing.
  OdGeMatrix3d squash;
  squash.setToScaling(OdGeScale3d(1, 2, 1), OdGePoint3d::kOrigin);
  EXPECT_EQ(eCannotTransformByNonUniformScalingMatrix, m->applyTransform(squash));
  EXPECT_DOUBLE_EQ(-1.0, m->scale());
  EXPECT_TRUE(m->vertexPosition(1).isEqualTo(OdGePoint3d(10, 0, 0)));
  OdDbEntityPtr pCopy;
  EXPECT_EQ(eExplodeBeforeTransform, m->transformedCopy(squash, pCopy));
  EXPECT_TRUE(pCopy.isNull());
  ASSERT_EQ(eOk, m->transformedCopy(OdGeMatrix3d::translation(OdGeVector3d(0, 0, 5)), pCopy));
  EXPECT_TRUE(OdDbMlinePtr(pCopy)->vertexPosition(1).isEqualTo(OdGePoint3d(10, 0, 5)));
}

// ---------------------------------------------------------------------------
// Drawing

TEST_F(MlineTest, StraightTwoElementMultilineWithFill)
{
  OdDbMlinePtr p = mline(twoElementStyle([](OdDbMlineStyle* s) { s->setFilled(true); }), {{0, 0, 0}, {10, 0, 0}});
  const std::vector<std::string> draw = drawn(p);
  const std::string continuous = recording_draw::stub(m_drawing.m_continuous);
  EXPECT_EQ("fill 1; " + trueColor(7) + "; marker -48; polygon 4[(0,0.5,0)(10,0.5,0)(10,-0.5,0)(0,-0.5,0)]; marker 1; " +
                trueColor(1) + "; linetype " + continuous +
                "; polyline 2[(0,0.5,0)(10,0.5,0)] n(0,0,1) m-1; marker 2; " + trueColor(5) + "; linetype " +
                continuous + "; polyline 2[(0,-0.5,0)(10,-0.5,0)] n(0,0,1) m-1",
            joined(draw));
}

TEST_F(MlineTest, WhatIsDrawnByStyleAndPath)
{
  struct Case
  {
    const char* name;
    std::vector<StyleElement> elements;
    std::function<void(OdDbMlineStyle*)> configure;
    bool closed;
    int polygons;
    int arcs;
    std::vector<std::string> markers;
  } cases[] = {
      {"one element draws no band even when filled", {{0.0, 1}}, [](OdDbMlineStyle* s) { s->setFilled(true); },
       false, 0, 0, {"marker 1"}},
      {"inner arcs need four elements", {{1, 1}, {0, 2}, {-1, 3}},
       [](OdDbMlineStyle* s) {
         s->setFilled(true);
         s->setStartInnerArcs(true);
         s->setEndInnerArcs(true);
       },
       false, 2, 0, {"marker -48", "marker 1", "marker 2", "marker 3"}},
      {"round caps", {{1, 1}, {-1, 1}},
       [](OdDbMlineStyle* s) {
         s->setStartRoundCap(true);
         s->setEndRoundCap(true);
       },
       false, 0, 2, {"marker -1", "marker -32", "marker 1", "marker 2"}},
      {"round caps with fill add the half discs", {{1, 1}, {-1, 1}},
       [](OdDbMlineStyle* s) {
         s->setFilled(true);
         s->setStartRoundCap(true);
       },
       false, 2, 2, {"marker -48", "marker -48", "marker -1", "marker 1", "marker 2"}},
      {"inner arcs of four elements", {{2, 1}, {1, 2}, {-1, 2}, {-2, 1}},
       [](OdDbMlineStyle* s) { s->setStartInnerArcs(true); }, false, 0, 1,
       {"marker -2", "marker 1", "marker 2", "marker 3", "marker 4"}},
      {"square caps", {{1, 1}, {-1, 1}},
       [](OdDbMlineStyle* s) {
         s->setStartSquareCap(true);
         s->setEndSquareCap(true);
       },
       false, 0, 0, {"marker 33", "marker 35", "marker 1", "marker 2"}},
      {"closed: miters at every vertex, no cap arcs", {{1, 1}, {-1, 1}},
       [](OdDbMlineStyle* s) {
         s->setShowMiters(true);
         s->setStartRoundCap(true);
       },
       true, 0, 0, {"marker 33", "marker 34", "marker 35", "marker 1", "marker 2"}},
      {"closed and filled: a band quad per segment, the closing one included", {{1, 1}, {-1, 1}},
       [](OdDbMlineStyle* s) { s->setFilled(true); }, true, 3, 0, {"marker -48", "marker 1", "marker 2"}},
  };
  int n = 0;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const std::wstring key = L"S" + std::to_wstring(n++);
    OdDbMlinePtr p = mline(addStyle(key.c_str(), c.elements, c.configure), {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}},
                           c.closed);
    const std::vector<std::string> draw = drawn(p);
    EXPECT_EQ(std::size_t(c.polygons), callsStarting(draw, "polygon").size()) << joined(draw);
    EXPECT_EQ(std::size_t(c.arcs), callsStarting(draw, "arc ").size()) << joined(draw);
    EXPECT_EQ(c.markers, callsStarting(draw, "marker")) << joined(draw);
  }
}

TEST_F(MlineTest, RoundCapArcsAndTheirColourOrder)
{
  // Two elements of different colours: each half of a cap in its
  // element's colour; a mirrored multiline turns the order round.
  OdDbMlinePtr p = mline(twoElementStyle([](OdDbMlineStyle* s) { s->setStartRoundCap(true); }),
                         {{0, 0, 0}, {10, 0, 0}});
  std::vector<std::string> draw = drawn(p);
  std::vector<std::string> expected = {trueColor(1), "arc (0,0,0) 0.5 (0,0,-1) (-1,0,0) 1.5708 0", trueColor(5),
                                       "arc (0,0,0) 0.5 (0,0,1) (-1,0,0) 1.5708 0"};
  std::vector<std::string> capCalls(draw.begin() + 2, draw.begin() + 6);
  EXPECT_EQ(expected, capCalls) << joined(draw);

  p->applyTransform(OdGeMatrix3d::mirroring(OdGePlane(OdGePoint3d::kOrigin, OdGeVector3d::kYAxis)));
  draw = drawn(p);
  expected = {trueColor(1), "arc (0,0,0) 0.5 (0,0,1) (-1,0,0) 1.5708 0", trueColor(5),
              "arc (0,0,0) 0.5 (0,0,-1) (-1,0,0) 1.5708 0"};
  capCalls.assign(draw.begin() + 2, draw.begin() + 6);
  EXPECT_EQ(expected, capCalls) << joined(draw);

  // Elements alike: one half circle.
  OdDbMlinePtr alike = mline(addStyle(L"Alike", {{1, 3}, {-1, 3}}, [](OdDbMlineStyle* s) { s->setEndRoundCap(true); }),
                             {{0, 0, 0}, {10, 0, 0}});
  draw = drawn(alike);
  EXPECT_EQ(std::vector<std::string>{"arc (10,0,0) 1 (0,0,1) (0,-1,0) 3.14159 0"}, callsStarting(draw, "arc"));
}

TEST_F(MlineTest, BreakParametersDrawSpans)
{
  OdDbMlinePtr p = mline(addStyle(L"Standard", {{0.0, 1}}), {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
  struct Case
  {
    const char* name;
    std::vector<double> first;
    std::vector<std::string> polylines;
  } cases[] = {
      {"whole", {0, 0}, {"polyline 3[(0,0,0)(10,0,0)(20,0,0)] n(0,0,1) m-1"}},
      {"a span from 2 to 5 and nothing up to the next vertex", {0, 2, 5},
       {"polyline 2[(2,0,0)(5,0,0)] n(0,0,1) m-1", "polyline 2[(10,0,0)(20,0,0)] n(0,0,1) m-1"}},
      {"a gap from 0 to 3", {0, 0, 3, 6},
       {"polyline 2[(0,0,0)(3,0,0)] n(0,0,1) m-1", "polyline 3[(6,0,0)(10,0,0)(20,0,0)] n(0,0,1) m-1"}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdMLSegmentArray records;
    p->elementParameters(0, records);
    records[0].m_SegParams.clear();
    for (double value : c.first) records[0].m_SegParams.append(value);
    p->setElementParameters(0, records);
    EXPECT_EQ(c.polylines, callsStarting(drawn(p), "polyline"));
  }
}

TEST_F(MlineTest, ClosedRunsReturnToTheFirstVertexAndExplodeModeSplitsThem)
{
  OdDbMlinePtr p = mline(addStyle(L"Standard", {{0.0, 1}}), {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, true);
  EXPECT_EQ(std::vector<std::string>{"polyline 4[(0,0,0)(10,0,0)(10,10,0)(0,0,0)] n(0,0,1) m-1"},
            callsStarting(drawn(p), "polyline"));
  EXPECT_EQ((std::vector<std::string>{"polyline 2[(0,0,0)(10,0,0)] n(0,0,1) m-1",
                                      "polyline 2[(10,0,0)(10,10,0)] n(0,0,1) m-1",
                                      "polyline 2[(10,10,0)(0,0,0)] n(0,0,1) m-1"}),
            callsStarting(drawn(p, kOdGiForExplode), "polyline"));
  // Explode never fills.
  OdDbMlinePtr filled = mline(twoElementStyle([](OdDbMlineStyle* s) { s->setFilled(true); }),
                              {{0, 0, 0}, {10, 0, 0}});
  EXPECT_TRUE(callsStarting(drawn(filled, kOdGiForExplode), "polygon").empty());
}

// Records that do not fit the style draw nothing; a style with more
// elements than the multiline has counted makes the records anew.
TEST_F(MlineTest, MissingStylesAndMismatchedRecordsDrawNothing)
{
  const OdDbObjectId style = twoElementStyle();
  OdDbMlinePtr p = mline(style, {{0, 0, 0}, {10, 0, 0}});
  OdMLSegmentArray records;
  p->elementParameters(0, records);
  records.removeLast();
  p->setElementParameters(0, records);
  EXPECT_TRUE(drawn(p).empty());
  records.clear();
  records.resize(2);
  p->setElementParameters(0, records);
  EXPECT_TRUE(drawn(p).empty()) << "records without distances";

  OdDbMlinePtr q = mline(style, {{0, 0, 0}, {10, 0, 0}});
  OdDbMlineImpl::getImpl(q)->m_styleId = OdDbObjectId();
  EXPECT_TRUE(drawn(q).empty());
  OdDbMlineImpl::getImpl(q)->m_styleId = m_drawing.m_continuous;
  EXPECT_TRUE(drawn(q).empty()) << "a style of another class";

  OdDbMlinePtr r = mline(style, {{0, 0, 0}, {10, 0, 0}});
  {
    OdDbMlineStylePtr pStyle = style.openObject(kOpenForWrite);
    pStyle->addElement(0.0, indexColor(2), m_drawing.m_continuous);
  }
  EXPECT_EQ(3u, callsStarting(drawn(r), "polyline").size());
  OdMLSegmentArray now;
  r->elementParameters(1, now);
  EXPECT_EQ(3u, now.size());
}

TEST_F(MlineTest, ExtentsOfTheDrawnGeometry)
{
  OdDbMlinePtr p = mline(twoElementStyle([](OdDbMlineStyle* s) { s->setStartRoundCap(true); }),
                         {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
  OdGeExtents3d extents;
  ASSERT_EQ(eOk, p->geomExtents(extents));
  EXPECT_TRUE(extents.minPoint().isEqualTo(OdGePoint3d(-0.5, -0.5, 0), OdGeTol(1e-6)));
  EXPECT_TRUE(extents.maxPoint().isEqualTo(OdGePoint3d(10.5, 10, 0), OdGeTol(1e-6)));
  OdDbMlinePtr empty = OdDbMline::createObject();
  EXPECT_NE(eOk, empty->geomExtents(extents));
}

// ---------------------------------------------------------------------------
// Explode, nearest point, elements and sub-entities

TEST_F(MlineTest, ExplodeIntoLinesAndArcs)
{
  OdDbMlinePtr p = mline(twoElementStyle([](OdDbMlineStyle* s) {
                           s->setStartRoundCap(true);
                           s->setShowMiters(true);
                         }),
                         {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
  OdRxObjectPtrArray results;
  ASSERT_EQ(eOk, p->explode(results));
  int lines = 0, arcs = 0;
  for (const OdRxObjectPtr& result : results)
  {
    if (OdDbLine* pLine = dynamic_cast<OdDbLine*>(result.get()))
    {
      ++lines;
      EXPECT_GT(pLine->startPoint().distanceTo(pLine->endPoint()), 0.1);
    }
    if (OdDbArc* pArc = dynamic_cast<OdDbArc*>(result.get()))
    {
      ++arcs;
      EXPECT_NEAR(0.5, pArc->radius(), 1e-12);
      EXPECT_TRUE(pArc->center().isEqualTo(OdGePoint3d::kOrigin));
    }
  }
  // Two cap halves; two miter halves at the turn and two segments for each
  // of the two elements.
  EXPECT_EQ(2, arcs);
  EXPECT_EQ(6, lines);
  EXPECT_EQ(8u, results.size());
  OdDbLinePtr first = results.last();
  EXPECT_EQ(5, first->colorIndex()) << "the second element's colour";

  // The geometry explode keeps the band as solids.
  OdDbMlinePtr filled = mline(addStyle(L"Filled", {{0.5, 1}, {-0.5, 5}}, [](OdDbMlineStyle* s) { s->setFilled(true); }),
                              {{0, 0, 0}, {10, 0, 0}});
  results.clear();
  ASSERT_EQ(eOk, filled->explodeGeometry(results));
  ASSERT_EQ(3u, results.size());
  OdDbSolidPtr band = results[0];
  EXPECT_TRUE(band->pointAt(2).isEqualTo(OdGePoint3d(0, -0.5, 0)));
}

TEST_F(MlineTest, ClosestPoints)
{
  OdDbMlinePtr p = mline(twoElementStyle([](OdDbMlineStyle* s) { s->setStartRoundCap(true); }),
                         {{0, 0, 0}, {10, 0, 0}});
  struct Case
  {
    const char* name;
    OdGePoint3d given;
    bool extend;
    bool noCaps;
    OdGePoint3d expected;
  } cases[] = {
      {"above the upper element", {4, 3, 0}, false, false, {4, 0.5, 0}},
      {"beyond the end", {13, 0.5, 0}, false, false, {10, 0.5, 0}},
      {"beyond the end, extended", {13, 0.7, 0}, true, false, {13, 0.5, 0}},
      {"behind the start cap", {-3, 0, 0}, false, false, {-0.5, 0, 0}},
      {"behind the start without caps", {-3, 0.2, 0}, false, true, {0, 0.5, 0}},
      // The cap arc counts as its whole circle.
      {"extended cap", {1, 0, 0}, true, false, {0.5, 0, 0}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdGePoint3d found(99, 99, 99);
    ASSERT_EQ(eOk, p->closestPointTo(c.given, found, c.extend, c.noCaps));
    EXPECT_TRUE(found.isEqualTo(c.expected, OdGeTol(1e-9))) << found.x << " " << found.y << " " << found.z;
  }
  EXPECT_EQ(0, OdDbMlineImpl::getImpl(p)->m_flags & OdDbMlineImpl::kNoCapsSearch);
  OdGePoint3d found;
  ASSERT_EQ(eOk, p->closestPointToProjected(OdGePoint3d(4, 3, 7), OdGeVector3d(0, 0, 1), found, false));
  EXPECT_TRUE(found.isEqualTo(OdGePoint3d(4, 0.5, 0)));
  EXPECT_EQ(eInvalidInput, p->closestPointToProjected(OdGePoint3d(4, 3, 7), OdGeVector3d(1, 0, 0), found, false));
  OdDbMlinePtr empty = OdDbMline::createObject();
  found.set(1, 2, 3);
  EXPECT_EQ(eDegenerateGeometry, empty->closestPointTo(OdGePoint3d(0, 0, 0), found, false));
  EXPECT_EQ(OdGePoint3d(1, 2, 3), found);
}

TEST_F(MlineTest, ElementAtPoint)
{
  OdDbMlinePtr p = mline(twoElementStyle(), {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
  struct Case
  {
    OdGePoint3d point;
    int element;
  } cases[] = {{{5, 0.5, 0}, 0}, {{5, -0.5, 0}, 1}, {{9.5, 5, 0}, 0}, {{5, 0, 0}, -1},
               // On the element lines extended past the ends.
               {{-4, 0.5, 0}, 0}, {{10.5, 14, 0}, 1}};
  for (const Case& c : cases) EXPECT_EQ(c.element, p->elementAtPoint(c.point)) << c.point.x << " " << c.point.y;
  p->setClosed(true);
  EXPECT_EQ(-1, p->elementAtPoint(OdGePoint3d(-4, 0.5, 0))) << "closed: no extension";
  OdDbMlinePtr single = mline(twoElementStyle(), {{0, 0, 0}});
  EXPECT_EQ(-1, single->elementAtPoint(OdGePoint3d(0, 0, 0)));
}

TEST_F(MlineTest, SubentityPathsAndMarkers)
{
  OdDbMlinePtr p = mline(twoElementStyle(), {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
  struct PathCase
  {
    int type;
    OdGsMarker marker;
    OdResult result;
    OdGsMarker index;
  } pathCases[] = {
      {1, -48, eOk, 1},           {1, 1, eInvalidInput, 0},  {3, 1, eWrongSubentityType, 0},
      {2, 1, eOk, 49},            {2, 2, eOk, 50},           {2, 3, eInvalidIndex, 0},
      {2, -1, eOk, 47},           {2, -2, eInvalidIndex, 0}, {2, -32, eOk, 16},
      {2, 33, eOk, 81},           {2, 36, eOk, 84},          {2, 37, eInvalidIndex, 0},
  };
  for (const PathCase& c : pathCases)
  {
    SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.marker));
    OdDbFullSubentPathArray paths;
    EXPECT_EQ(c.result, p->getSubentPathsAtGsMarker(c.type, c.marker, OdGePoint3d(), OdGeMatrix3d(), paths));
    ASSERT_EQ(c.result == eOk ? 1u : 0u, paths.size());
    if (c.result == eOk)
    {
      EXPECT_EQ(c.index, paths[0].subentId().index());
      EXPECT_EQ(p->objectId(), paths[0].objectIds()[0]);
    }
  }
  struct MarkerCase
  {
    int type;
    OdGsMarker index;
    OdResult result;
    OdGsMarker marker;
  } markerCases[] = {{2, 49, eOk, 1}, {1, 1, eOk, -48}, {1, 2, eInvalidInput, 0}, {2, 60, eInvalidInput, 0},
                     {0, 1, eWrongSubentityType, 0}};
  for (const MarkerCase& c : markerCases)
  {
    SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.index));
    OdDbObjectIdArray ids;
    ids.append(p->objectId());
    OdGsMarkerArray markers;
    EXPECT_EQ(c.result,
              p->getGsMarkersAtSubentPath(OdDbFullSubentPath(ids, OdDbSubentId(OdDb::SubentType(c.type), c.index)),
                                          markers));
    EXPECT_EQ(c.result == eOk ? std::vector<OdGsMarker>{c.marker} : std::vector<OdGsMarker>(),
              std::vector<OdGsMarker>(markers.begin(), markers.end()));
  }
}

// The collector of the nearest-point pass, primitive by primitive.
TEST(MLineClosestPtCalculatorTest, CandidatesByPrimitive)
{
  const OdGePoint3d given(0, 0, 0);
  const OdGePoint3d single[1] = {{3, 4, 0}};
  const OdGePoint3d segment[2] = {{5, -10, 0}, {5, -8, 0}};
  const OdGePoint3d tie[2] = {{-5, -1, 0}, {-5, 1, 0}};
  const OdGeVector3d z = OdGeVector3d::kZAxis;
  struct Case
  {
    const char* name;
    bool extend;
    std::function<void(MLineClosestPtCalculator&)> feed;
    bool found;
    OdGePoint3d expected;
  } cases[] = {
      {"nothing", false, [](MLineClosestPtCalculator&) {}, false, {}},
      {"a polyline of one point is that point", false,
       [&](MLineClosestPtCalculator& c) { c.polylineProc(1, single, nullptr, nullptr, -1); }, true, {3, 4, 0}},
      {"a segment gives its nearest end", false,
       [&](MLineClosestPtCalculator& c) { c.polylineProc(2, segment, nullptr, nullptr, -1); }, true, {5, -8, 0}},
      {"extended, the foot on its line", true,
       [&](MLineClosestPtCalculator& c) { c.polylineProc(2, segment, nullptr, nullptr, -1); }, true, {5, 0, 0}},
      {"of two at the same distance the first stays", true,
       [&](MLineClosestPtCalculator& c) {
         c.polylineProc(2, segment, nullptr, nullptr, -1);
         c.polylineProc(2, tie, nullptr, nullptr, -1);
       },
       true, {5, 0, 0}},
      {"a nearer candidate wins", false,
       [&](MLineClosestPtCalculator& c) {
         c.polylineProc(2, segment, nullptr, nullptr, -1);
         c.polylineProc(1, single, nullptr, nullptr, -1);
       },
       true, {3, 4, 0}},
      {"a quarter arc", false,
       [&](MLineClosestPtCalculator& c) {
         c.circArcProc(OdGePoint3d(10, 0, 0), 2, z, OdGeVector3d(0, -1, 0), kPi / 2, kOdGiArcSimple, nullptr);
       },
       true, {10, -2, 0}},
      {"the arc extended to its circle", true,
       [&](MLineClosestPtCalculator& c) {
         c.circArcProc(OdGePoint3d(10, 0, 0), 2, z, OdGeVector3d(0, -1, 0), kPi / 2, kOdGiArcSimple, nullptr);
       },
       true, {8, 0, 0}},
      {"a circle", false, [&](MLineClosestPtCalculator& c) { c.circleProc(OdGePoint3d(0, 6, 0), 1, z, nullptr); },
       true, {0, 5, 0}},
      {"shells are no candidates", false,
       [&](MLineClosestPtCalculator& c) {
         const OdInt32 faces[4] = {3, 0, 1, 2};
         const OdGePoint3d triangle[3] = {{1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
         c.shellProc(3, triangle, 4, faces, nullptr, nullptr, nullptr);
       },
       false, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    MLineClosestPtCalculator calculator(c.extend, given);
    c.feed(calculator);
    EXPECT_EQ(c.found, calculator.found());
    if (c.found)
    {
      const OdGePoint3d& p = calculator.closestPoint();
      EXPECT_TRUE(p.isEqualTo(c.expected, OdGeTol(1e-9))) << p.x << " " << p.y << " " << p.z;
    }
  }
}

// ---------------------------------------------------------------------------
// Audit and database defaults

TEST_F(MlineTest, AuditReportsAndRepairs)
{
  const OdDbObjectId style = twoElementStyle();
  OdDbMlinePtr p = mline(style, {{0, 0, 0}, {10, 0, 0}});
  OdDbMlineImpl* pImpl = OdDbMlineImpl::getImpl(p);
  pImpl->m_justification = 5;
  pImpl->m_elementCount = 4;
  // The drawing has no layers: the entity base reports the layer first.
  const auto ownFindings = [](const objects_test::Findings& findings) {
    std::vector<std::wstring> own;
    for (const std::wstring& value : findings.values)
      if (value.compare(0, 5, L"Layer") != 0) own.push_back(value);
    return own;
  };
  objects_test::Findings report;
  report.setFixErrors(false);
  p->audit(&report);
  EXPECT_EQ((std::vector<std::wstring>{L"Justification (5) / Not 0..2 / Set to 0",
                                       L"The number of elements in MLineStyle (4) / Invalid / Set to 2"}),
            ownFindings(report));
  EXPECT_EQ(3, report.numErrors());
  EXPECT_EQ(5, p->justification());

  objects_test::Findings fix;
  fix.setFixErrors(true);
  pImpl->m_styleId = m_drawing.m_continuous;
  p->audit(&fix);
  const std::vector<std::wstring> fixed = ownFindings(fix);
  ASSERT_EQ(3u, fixed.size());
  EXPECT_EQ(0u, fixed[1].find(L"AcDbLinetypeTableRecord("));
  EXPECT_EQ(L"Invalid / Standard", fixed[1].substr(fixed[1].find(L"/ ") + 2));
  EXPECT_EQ(4, fix.numFixes());
  EXPECT_EQ(0, p->justification());
  EXPECT_EQ(style, p->style());
  EXPECT_EQ(2, pImpl->m_elementCount);

  objects_test::Findings clean;
  clean.setFixErrors(true);
  p->audit(&clean);
  EXPECT_TRUE(ownFindings(clean).empty());
}

TEST_F(MlineTest, DatabaseDefaults)
{
  const OdDbObjectId style = twoElementStyle();
  OdDbDatabaseImpl* pDbImpl = m_drawing.impl();
  pDbImpl->m_CMLSTYLE = style;
  pDbImpl->m_CMLJUST = 2;
  pDbImpl->m_CMLSCALE = 3.5;
  OdDbMlinePtr p = OdDbMline::createObject();
  db()->addObject(p);
  p->setScale(1.0);
  p->applyDatabaseDefaults();
  EXPECT_EQ(style, p->style());
  EXPECT_EQ(OdDbMline::kBottom, p->justification());
  EXPECT_EQ(3.5, p->scale()) << "a scale set to 1.0 explicitly is replaced too";
  p->setScale(2.0);
  p->setJustification(OdDbMline::kTop);
  p->applyDatabaseDefaults();
  EXPECT_EQ(2.0, p->scale());
  EXPECT_EQ(OdDbMline::kTop, p->justification());
}
}  // namespace mline_test
