// Playing proxy graphics streams: each record's drawing call, and damaged or hostile streams.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "GrDataDrawer.h"
#include "GrDataOpcode.h"
#include "RecordingWorldDraw.h"

namespace
{
using recording_draw::RecordingDraw;
using recording_draw::StreamBuilder;
typedef std::vector<std::string> Calls;

Calls play(const OdBinaryData& bytes, bool* pError = nullptr, int* pDepth = nullptr)
{
  RecordingDraw draw;
  GrDataDrawer drawer(bytes, nullptr);
  EXPECT_TRUE(drawer.play(&draw));
  if (pError) *pError = drawer.hadError();
  if (pDepth) *pDepth = draw.depth;
  return draw.calls;
}

// A circle record at (x, 0, 0) of radius 1.
void circleAt(StreamBuilder& b, double x)
{
  b.record(kGrCircle, [x](StreamBuilder& s) { s.point(x, 0, 0).dbl(1).point(0, 0, 1); });
}

struct RecordCase
{
  const char* name;
  std::function<void(StreamBuilder&)> build;
  Calls expected;
};

TEST(GrDataDrawerTest, EachRecordBecomesItsDrawingCall)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const RecordCase cases[] = {
      {"extents",
       [](StreamBuilder& b)
       { b.record(kGrExtents, [](StreamBuilder& s) { s.point(0, 0, 0).point(1, 2, 3); }); },
       {"extents (0,0,0)(1,2,3)"}},
      {"circle", [](StreamBuilder& b) { circleAt(b, 5); }, {"circle (5,0,0) 1 (0,0,1)"}},
      {"circle with a zero normal draws nothing",
       [](StreamBuilder& b)
       { b.record(kGrCircle, [](StreamBuilder& s) { s.point(0, 0, 0).dbl(1).point(0, 0, 0); }); },
       {}},
      {"three-point circle",
       [](StreamBuilder& b)
       {
         b.record(kGrCircle3Pt,
                  [](StreamBuilder& s) { s.point(1, 0, 0).point(0, 1, 0).point(-1, 0, 0); });
       },
       {"circle3 (1,0,0)(0,1,0)(-1,0,0)"}},
      {"arc",
       [](StreamBuilder& b)
       {
         b.record(kGrCircularArc, [](StreamBuilder& s)
                  { s.point(0, 0, 0).dbl(2).point(0, 0, 1).point(1, 0, 0).dbl(1.5).u32(1); });
       },
       {"arc (0,0,0) 2 (0,0,1) (1,0,0) 1.5 1"}},
      {"three-point arc",
       [](StreamBuilder& b)
       {
         b.record(kGrCircularArc3Pt,
                  [](StreamBuilder& s) { s.point(1, 0, 0).point(0, 1, 0).point(-1, 0, 0).u32(2); });
       },
       {"arc3 (1,0,0)(0,1,0)(-1,0,0) 2"}},
      {"polyline",
       [](StreamBuilder& b)
       { b.record(kGrPolyline, [](StreamBuilder& s) { s.u32(2).point(0, 0, 0).point(1, 1, 0); }); },
       {"polyline 2[(0,0,0)(1,1,0)] m-1"}},
      {"polyline with normal",
       [](StreamBuilder& b)
       {
         b.record(kGrPolylineWithNormal,
                  [](StreamBuilder& s) { s.u32(2).point(0, 0, 0).point(1, 1, 0).point(0, 0, 1); });
       },
       {"polyline 2[(0,0,0)(1,1,0)] n(0,0,1) m-1"}},
      {"polygon",
       [](StreamBuilder& b)
       {
         b.record(kGrPolygon,
                  [](StreamBuilder& s) { s.u32(3).point(0, 0, 0).point(1, 0, 0).point(0, 1, 0); });
       },
       {"polygon 3[(0,0,0)(1,0,0)(0,1,0)]"}},
      {"narrow text of three bytes takes four",
       [](StreamBuilder& b)
       {
         b.record(
             kGrText,
             [](StreamBuilder& s) {
               s.point(1, 2, 0).point(0, 0, 2).point(3, 0, 0).dbl(2.5).dbl(1).dbl(0).ansi("abc");
             });
         circleAt(b, 1);
       },
       {"text (1,2,0)(0,0,1)(1,0,0) 2.5 1 0 'abc'", "circle (1,0,0) 1 (0,0,1)"}},
      {"wide text keeps characters above U+7FFF",
       [](StreamBuilder& b)
       {
         b.record(kGrUnicodeText,
                  [](StreamBuilder& s) {
                    s.point(0, 0, 0).point(0, 0, 1).point(1, 0, 0).dbl(1).dbl(1).dbl(0).wideText(
                        u"a\u8A00c");
                  });
         circleAt(b, 2);
       },
       {"text (0,0,0)(0,0,1)(1,0,0) 1 1 0 'a<U+35328>c'", "circle (2,0,0) 1 (0,0,1)"}},
      {"styled narrow text of length -1 draws the whole text",
       [](StreamBuilder& b)
       {
         b.record(
             kGrTextWithStyle,
             [](StreamBuilder& s)
             {
               s.point(0, 0, 0).point(0, 0, 1).point(1, 0, 0).ansi("hello").u32(0xFFFFFFFF).u32(1);
               s.dbl(2).dbl(0.5).dbl(0).dbl(1).u32(1).u32(0).u32(0).u32(1).u32(0).ansi("").ansi("");
             });
       },
       {"styletext (0,0,0)(0,0,1)(1,0,0) 'hello' raw1 size2 x0.5 ob0 tr1 flags136 font'' tf''"}},
      {"styled narrow text cut to its stored length",
       [](StreamBuilder& b)
       {
         b.record(kGrTextWithStyle,
                  [](StreamBuilder& s)
                  {
                    s.point(0, 0, 0).point(0, 0, 1).point(1, 0, 0).ansi("hello").u32(3).u32(0);
                    s.dbl(1)
                        .dbl(1)
                        .dbl(0)
                        .dbl(1)
                        .u32(0)
                        .u32(0)
                        .u32(0)
                        .u32(0)
                        .u32(0)
                        .ansi("txt.shx")
                        .ansi("");
                  });
       },
       {"styletext (0,0,0)(0,0,1)(1,0,0) 'hel' raw0 size1 x1 ob0 tr1 flags0 font'txt.shx' tf''"}},
      {"xline and ray",
       [](StreamBuilder& b)
       {
         b.record(kGrXline, [](StreamBuilder& s) { s.point(0, 0, 0).point(1, 0, 0); });
         b.record(kGrRay, [](StreamBuilder& s) { s.point(0, 0, 0).point(0, 1, 0); });
       },
       {"xline (0,0,0)(1,0,0)", "ray (0,0,0)(0,1,0)"}},
      {"traits",
       [](StreamBuilder& b)
       {
         b.record(kGrColorIndex, [](StreamBuilder& s) { s.u32(0x10005); });
         b.record(kGrSelectionMarker, [](StreamBuilder& s) { s.u32(0xFFFFFFFE); });
         b.record(kGrFillType, [](StreamBuilder& s) { s.u32(1); });
         b.record(kGrLineWeight, [](StreamBuilder& s) { s.u32(35); });
         b.record(kGrLinetypeScale, [](StreamBuilder& s) { s.dbl(2.5); });
         b.record(kGrThickness, [](StreamBuilder& s) { s.dbl(4); });
         b.record(kGrTransparency, [](StreamBuilder& s) { s.u32(0x020000FF); });
       },
       {"color 5", "marker -2", "fill 1", "lineweight 35", "ltscale 2.5", "thickness 4",
        "transparency 33554687"}},
      {"true colours by method",
       [](StreamBuilder& b)
       {
         b.record(kGrTrueColor, [](StreamBuilder& s) { s.u8(5).u8(0).u8(0).u8(0xC3); });
         b.record(kGrTrueColor, [](StreamBuilder& s) { s.u8(3).u8(2).u8(1).u8(0xC2); });
         b.record(kGrTrueColor, [](StreamBuilder& s) { s.u8(9).u8(9).u8(9).u8(0xC0); });
         b.record(kGrTrueColor, [](StreamBuilder& s) { s.u8(9).u8(9).u8(9).u8(0x77); });
       },
       {"color 5", "trueColor " + std::to_string(0xC2010203u),
        "trueColor " + std::to_string(0xC0000000u)}},
      {"indexes without a drawing: no layer, a null linetype",
       [](StreamBuilder& b)
       {
         b.record(kGrLayerIndex, [](StreamBuilder& s) { s.u32(3); });
         b.record(kGrLinetypeIndex, [](StreamBuilder& s) { s.u32(32767); });
         b.record(kGrMaterial, [](StreamBuilder& s) { s.u64(0x2A); });
         b.record(kGrPlotStyleName, [](StreamBuilder& s) { s.u32(3).u32(0); });
       },
       {"linetype null", "material null", "plotstyle 3 null"}},
      // Found by fuzzing: values that name no enumerator.
      {"unknown mapper values and line weights",
       [](StreamBuilder& b)
       {
         b.record(kGrMapper, [](StreamBuilder& s)
                  { s.u32(0).u32(0).u32(0x4000000).u32(9).u32(99).u32(0).matrix(OdGeMatrix3d()); });
         b.record(kGrLineWeight, [](StreamBuilder& s) { s.u32(0x7000000); });
         b.record(kGrLineWeight, [](StreamBuilder& s) { s.u32(OdUInt32(-2)); });
       },
       {"mapper 1 1 1 1", "lineweight -2"}},
      {"a mapper's one tiling serves both directions",
       [](StreamBuilder& b)
       {
         b.record(kGrMapper, [](StreamBuilder& s)
                  { s.u32(0).u32(0).u32(2).u32(4).u32(2).u32(0).matrix(OdGeMatrix3d()); });
       },
       {"mapper 2 4 4 2"}},
      {"transforms",
       [](StreamBuilder& b)
       {
         b.record(kGrPushTranslation2d, [](StreamBuilder& s) { s.u32(0).dbl(1).dbl(2); });
         b.record(kGrPushScale3d, [](StreamBuilder& s) { s.u32(0).point(2, 3, 4); });
         b.record(kGrPopTransform, [](StreamBuilder&) {});
         b.record(kGrPopTransform, [](StreamBuilder&) {});
       },
       {"pushMatrix 1 0 0 1 0 1 0 2 0 0 1 0 0 0 0 1", "pushMatrix 2 0 0 0 0 3 0 0 0 0 4 0 0 0 0 1",
        "pop", "pop"}},
      {"clip boundary in stream order",
       [](StreamBuilder& b)
       {
         b.record(kGrPushClipBoundary,
                  [](StreamBuilder& s)
                  {
                    s.point(0, 0, 1).point(1, 1, 1).u32(2).dbl(0).dbl(0).dbl(5).dbl(5);
                    s.matrix(OdGeMatrix3d())
                        .matrix(OdGeMatrix3d())
                        .u32(1)
                        .u32(0)
                        .dbl(10)
                        .dbl(-10)
                        .u32(1);
                  });
         b.record(kGrPopClipBoundary, [](StreamBuilder&) {});
       },
       {"pushClip (0,0,1)(1,1,1) 2 f1 b0 d1 10 -10", "popClip"}},
      {"row of dots",
       [](StreamBuilder& b) {
         b.record(kGrRowOfDots, [](StreamBuilder& s) { s.u32(2).point(0, 0, 0).point(1, 0, 0); });
       },
       {"polyline 2[(0,0,0)(0,0,0)] m-1", "polyline 2[(1,0,0)(1,0,0)] m-1"}},
      {"elliptic arc",
       [](StreamBuilder& b)
       {
         b.record(kGrEllipticArc, [](StreamBuilder& s)
                  { s.point(1, 1, 0).point(0, 0, 1).dbl(4).dbl(2).dbl(0).dbl(1).dbl(0).u32(0); });
       },
       {"ellipArc (1,1,0) 4 2 (1,0,0) 0 1"}},
      {"polyline list with and without normals",
       [](StreamBuilder& b)
       {
         b.record(
             kGrPolylineList,
             [](StreamBuilder& s)
             {
               s.u32(2).point(0, 0, 0).point(1, 0, 0).u8(1).u8(0).u8(0).u8(0).u64(7);
               s.u32(2).point(0, 1, 0).point(1, 1, 0).u8(0).u8(0).u8(0).u8(0).point(0, 0, 1).u64(8);
             });
       },
       {"polyline 2[(0,0,0)(1,0,0)] m7", "polyline 2[(0,1,0)(1,1,0)] n(0,0,1) m8"}},
      {"polygons with colours take the first array when fill is off",
       [](StreamBuilder& b)
       {
         b.record(kGrPolygonsWithColors,
                  [](StreamBuilder& s)
                  {
                    s.u32(1).u32(0).point(0, 0, 0).u32(3).point(0, 0, 0).point(1, 0, 0).point(0, 1,
                                                                                              0);
                    s.u32(0).u32(0xC2000001).u32(1).u32(0).u32(0xC2000002).u32(0).u32(0x02000010);
                  });
       },
       {"trueColor " + std::to_string(0xC2000001u), "polygon 3[(0,0,0)(1,0,0)(0,1,0)]"}},
      {"mesh with edge and face attributes",
       [](StreamBuilder& b)
       {
         b.record(kGrMesh,
                  [](StreamBuilder& s)
                  {
                    s.u32(2).u32(2).point(0, 0, 0).point(1, 0, 0).point(0, 1, 0).point(1, 1, 0);
                    s.u32(kGrAttrColors).u16(3).u16(3).u16(3).u16(3);  // 4 edges
                    s.u32(kGrAttrNormals).point(0, 0, 1);              // 1 face
                    s.u32(0);
                  });
       },
       {"mesh 2x2 4[(0,0,0)(1,0,0)(0,1,0)(1,1,0)] edge c3 face n(0,0,1)"}},
      // Found by fuzzing: attribute blocks of a primitive without edges or faces.
      {"mesh of one vertex with edge and face colour blocks",
       [](StreamBuilder& b)
       {
         b.record(kGrMesh,
                  [](StreamBuilder& s)
                  {
                    s.u32(1)
                        .u32(1)
                        .point(0, 0, 0)
                        .u32(kGrAttrColors | kGrAttrVisibility)
                        .u32(kGrAttrColors)
                        .u32(0);
                  });
       },
       {"mesh 1x1 1[(0,0,0)] edge face"}},
      {"shell with a hole; flags words missing at the stream's end count as 0",
       [](StreamBuilder& b)
       {
         b.record(kGrShell,
                  [](StreamBuilder& s)
                  {
                    s.u32(3).point(0, 0, 0).point(1, 0, 0).point(0, 1, 0).u32(8);
                    s.u32(3).u32(0).u32(1).u32(2).u32(OdUInt32(-3)).u32(0).u32(1).u32(2);
                  });
       },
       {"shell 3[(0,0,0)(1,0,0)(0,1,0)] faces 3 0 1 2 -3 0 1 2"}},
      {"reserved and unknown opcodes are skipped whole",
       [](StreamBuilder& b)
       {
         for (OdUInt32 op : {0u, 15u, 17u, 21u, 37u, 45u, 52u, 1000u})
           b.record(op, [](StreamBuilder& s) { s.u32(0xDEADBEEF).dbl(1); });
         circleAt(b, 3);
       },
       {"circle (3,0,0) 1 (0,0,1)"}},
      {"not-a-number and subnormal doubles read as 0",
       [nan](StreamBuilder& b)
       {
         b.record(kGrCircle,
                  [nan](StreamBuilder& s) { s.point(nan, 4.9e-324, 1).dbl(2).point(0, 0, 1); });
       },
       {"circle (0,0,1) 2 (0,0,1)"}},
  };
  for (const RecordCase& c : cases)
  {
    StreamBuilder b;
    c.build(b);
    bool bError = true;
    EXPECT_EQ(c.expected, play(b.finish(), &bError)) << c.name;
    EXPECT_FALSE(bError) << c.name;
  }
}

TEST(GrDataDrawerTest, EmptyAndHeaderOnlyStreamsDrawNothing)
{
  EXPECT_TRUE(play(OdBinaryData()).empty());
  EXPECT_TRUE(play(StreamBuilder().finish()).empty());
}

TEST(GrDataDrawerTest, RecordsNeedNotStartOnFourByteBoundaries)
{
  // A lightweight polyline record of 15 + 2 bytes puts the circle at an odd offset.
  StreamBuilder b;
  b.record(kGrLwPolyline, [](StreamBuilder& s) { s.u32(2).u8(0xAB).u8(0xCD).u8(0).u8(0).u8(0); });
  circleAt(b, 7);
  bool bError = true;
  EXPECT_EQ(Calls({"circle (7,0,0) 1 (0,0,1)"}), play(b.finish(), &bError));
  EXPECT_FALSE(bError);
}

// Damaged streams draw what came before the damage and stop or skip cleanly;
// transforms the stream pushed are popped after an error.
struct DamageCase
{
  const char* name;
  std::function<void(StreamBuilder&)> build;
  Calls expected;
  int depth;
};

TEST(GrDataDrawerTest, DamagedStreamsDrawWhatCameBeforeAndBalanceTransforms)
{
  const DamageCase cases[] = {
      {"last record cut short",
       [](StreamBuilder& b)
       {
         circleAt(b, 1);
         circleAt(b, 2);
         b.bytes.resize(b.bytes.size() - 10);
       },
       {"circle (1,0,0) 1 (0,0,1)"},
       0},
      {"size larger than the payload: the rest is skipped",
       [](StreamBuilder& b)
       {
         b.record(kGrCircle,
                  [](StreamBuilder& s) { s.point(1, 0, 0).dbl(1).point(0, 0, 1).u32(99).u32(99); });
         circleAt(b, 2);
       },
       {"circle (1,0,0) 1 (0,0,1)", "circle (2,0,0) 1 (0,0,1)"},
       0},
      {"size smaller than the opcode needs ends playback; the pushed matrix is popped",
       [](StreamBuilder& b)
       {
         b.record(kGrPushMatrix, [](StreamBuilder& s) { s.matrix(OdGeMatrix3d()); });
         circleAt(b, 1);
         b.record(
             kGrCircle, [](StreamBuilder& s) { s.point(2, 0, 0).dbl(1).point(0, 0, 1); }, 40);
         circleAt(b, 3);
       },
       {"pushMatrix 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1", "circle (1,0,0) 1 (0,0,1)", "pop"},
       0},
      {"a size below the header stops without looping",
       [](StreamBuilder& b)
       {
         circleAt(b, 1);
         b.record(
             kGrCircle, [](StreamBuilder& s) { s.point(2, 0, 0).dbl(1).point(0, 0, 1); },
             0x7FFFFFFF);
         b.bytes[b.bytes.size() - 64] = 0;  // size field of the second record: 0
         b.bytes[b.bytes.size() - 63] = 0;
         b.bytes[b.bytes.size() - 62] = 0;
         b.bytes[b.bytes.size() - 61] = 0;
       },
       {"circle (1,0,0) 1 (0,0,1)"},
       0},
      {"huge polyline count",
       [](StreamBuilder& b)
       {
         b.record(kGrPushNormal, [](StreamBuilder& s) { s.point(0, 0, 1); });
         b.record(kGrPolyline, [](StreamBuilder& s) { s.u32(0x7FFFFFFF).point(0, 0, 0); });
       },
       {"pushNormal (0,0,1)", "pop"},
       0},
      {"huge mesh and negative rows",
       [](StreamBuilder& b)
       {
         b.record(kGrMesh, [](StreamBuilder& s) { s.u32(0x10000).u32(0x10000).point(0, 0, 0); });
         b.record(kGrMesh, [](StreamBuilder& s) { s.u32(OdUInt32(-2)).u32(3).point(0, 0, 0); });
         circleAt(b, 4);
       },
       {"circle (4,0,0) 1 (0,0,1)"},
       0},
      {"huge shell face list and an index beyond the vertices",
       [](StreamBuilder& b)
       {
         b.record(kGrShell,
                  [](StreamBuilder& s) { s.u32(1).point(0, 0, 0).u32(0x40000000).u32(1); });
         b.record(kGrShell, [](StreamBuilder& s)
                  { s.u32(1).point(0, 0, 0).u32(2).u32(1).u32(9).u32(0).u32(0).u32(0); });
         b.record(kGrShell, [](StreamBuilder& s)
                  { s.u32(1).point(0, 0, 0).u32(2).u32(0x80000000).u32(0).u32(0).u32(0).u32(0); });
         circleAt(b, 5);
       },
       {"circle (5,0,0) 1 (0,0,1)"},
       0},
      {"huge image and huge polygon counts",
       [](StreamBuilder& b)
       {
         b.record(kGrImageBgra32,
                  [](StreamBuilder& s) { s.u32(0xFFFFFFFF).u32(0xFFFFFFFF).u32(0); });
         b.record(kGrPolygonsWithColors, [](StreamBuilder& s)
                  { s.u32(1).u32(0).point(0, 0, 0).u32(0x7FFFFFFF).point(0, 0, 0); });
         b.record(kGrPolygonsWithColors, [](StreamBuilder& s)
                  { s.u32(1).u32(0).point(0, 0, 0).u32(0x80000000).point(0, 0, 0); });
         circleAt(b, 6);
       },
       {"circle (6,0,0) 1 (0,0,1)"},
       0},
      // Found by fuzzing: a count that drives a loop with no data behind it.
      {"row of four billion dots",
       [](StreamBuilder& b)
       {
         b.record(kGrRowOfDots,
                  [](StreamBuilder& s) { s.u32(0xFFFFFFF0).point(0, 0, 0).point(1, 0, 0); });
         circleAt(b, 8);
       },
       {"circle (8,0,0) 1 (0,0,1)"},
       0},
      {"texts without their terminating zero",
       [](StreamBuilder& b)
       {
         b.record(
             kGrText,
             [](StreamBuilder& s) {
               s.point(0, 0, 0).point(0, 0, 1).point(1, 0, 0).dbl(1).dbl(1).dbl(0).u8('a').u8('b');
             });
         b.record(
             kGrUnicodeText,
             [](StreamBuilder& s) {
               s.point(0, 0, 0).point(0, 0, 1).point(1, 0, 0).dbl(1).dbl(1).dbl(0).u16('a').u16(
                   'b');
             });
       },
       {},
       0},
      {"a stream that pops more than it pushed after damage",
       [](StreamBuilder& b)
       {
         b.record(kGrPopTransform, [](StreamBuilder&) {});
         b.record(
             kGrCircle, [](StreamBuilder& s) { s.point(2, 0, 0); }, 12);
       },
       {"pop"},
       -1},
  };
  for (const DamageCase& c : cases)
  {
    StreamBuilder b;
    c.build(b);
    bool bError = false;
    int depth = 0;
    EXPECT_EQ(c.expected, play(b.finish(), &bError, &depth)) << c.name;
    EXPECT_TRUE(bError) << c.name;
    EXPECT_EQ(c.depth, depth) << c.name;
  }
}

TEST(GrDataDrawerTest, AnUndamagedStreamIsTrustedWithItsOwnPushes)
{
  StreamBuilder b;
  b.record(kGrPushIdentity, [](StreamBuilder& s) { s.u32(0); });
  circleAt(b, 1);
  int depth = 0;
  bool bError = true;
  play(b.finish(), &bError, &depth);
  EXPECT_FALSE(bError);
  EXPECT_EQ(1, depth);
}

TEST(GrDataDrawerTest, EveryTruncationOfAValidStreamEndsCleanly)
{
  StreamBuilder b;
  b.record(kGrPushTranslation3d, [](StreamBuilder& s) { s.u32(0).point(1, 2, 3); });
  b.record(
      kGrShell,
      [](StreamBuilder& s)
      {
        s.u32(3).point(0, 0, 0).point(1, 0, 0).point(0, 1, 0).u32(4).u32(3).u32(0).u32(1).u32(2);
        s.u32(kGrAttrVisibility | kGrAttrMarkers)
            .u32(1)
            .u32(2)
            .u32(3)
            .u32(1)
            .u32(1)
            .u32(1)
            .u32(0)
            .u32(0);
      });
  b.record(kGrUnicodeTextWithStyle,
           [](StreamBuilder& s)
           {
             s.point(0, 0, 0).point(0, 0, 1).point(1, 0, 0).wideText(u"xy").u32(2).u32(0);
             s.dbl(1).dbl(1).dbl(0).dbl(1).u32(0).u32(0).u32(0).u32(0).u32(0);
             s.u32(1).u32(0).u32(0).u32(34).wideText(u"Arial").wideText(u"").wideText(u"");
           });
  b.record(kGrPopTransform, [](StreamBuilder&) {});
  const OdBinaryData whole = b.finish();
  bool bError = true;
  int depth = 5;
  const Calls full = play(whole, &bError, &depth);
  ASSERT_EQ(4u, full.size());
  EXPECT_FALSE(bError);
  EXPECT_EQ(0, depth);
  for (OdUInt32 n = 1; n < whole.length(); ++n)
  {
    OdBinaryData part(whole);
    part.resize(n);
    const Calls calls = play(part, &bError, &depth);
    EXPECT_LE(calls.size(), full.size()) << n;
    EXPECT_EQ(0, depth) << n;
  }
}
}  // namespace
