// Recording proxy graphics: records written per primitive and trait, and playing them back
// unchanged.
#include <gtest/gtest.h>

#include <functional>

#include "Ge/OdGeMatrix3d.h"
#include "GrDataDrawer.h"
#include "GrDataOpcode.h"
#include "OdGrDataSaver.h"
#include "OdGrDataSaverR14.h"
#include "OdGrDataTransformer.h"
#include "OdMemoryStream.h"
#include "RecordingWorldDraw.h"

namespace
{
using recording_draw::RecordingDraw;
typedef std::vector<std::string> Calls;
typedef std::function<void(OdGiWorldDraw*)> Drawing;

// The drawing recorded through the writer and framed as the callers frame it.
OdBinaryData recordWith(OdGrDataSaver& saver, const Drawing& drawing, int version)
{
  OdMemoryStreamPtr pStream = OdMemoryStream::createNew(2048);
  saver.init(pStream.get(), nullptr, version);
  saver.filer().writeInt32(0);
  saver.filer().writeInt32(0);
  drawing(&saver);
  const OdUInt64 length = pStream->tell();
  pStream->seek(0, OdStreamBuf::kSeekFromStart);
  saver.filer().writeInt32(OdInt32(length));
  saver.filer().writeInt32(saver.recordCount());
  OdBinaryData bytes;
  bytes.resize(OdUInt32(length));
  pStream->seek(0, OdStreamBuf::kSeekFromStart);
  pStream->getBytes(bytes.begin(), OdUInt32(length));
  return bytes;
}

OdBinaryData record(const Drawing& drawing, int version = 33)
{
  OdStaticRxObject<OdGrDataSaver> saver;
  return recordWith(saver, drawing, version);
}

Calls play(const OdBinaryData& bytes)
{
  RecordingDraw draw;
  GrDataDrawer drawer(bytes, nullptr);
  drawer.play(&draw);
  EXPECT_FALSE(drawer.hadError());
  return draw.calls;
}

Calls direct(const Drawing& drawing)
{
  RecordingDraw draw;
  drawing(&draw);
  return draw.calls;
}

// The records of a stream as (size, opcode) pairs.
std::vector<std::pair<OdUInt32, OdUInt32>> records(const OdBinaryData& bytes)
{
  std::vector<std::pair<OdUInt32, OdUInt32>> out;
  auto word = [&bytes](OdUInt32 at)
  {
    return OdUInt32(bytes[at]) | OdUInt32(bytes[at + 1]) << 8 | OdUInt32(bytes[at + 2]) << 16 |
           OdUInt32(bytes[at + 3]) << 24;
  };
  EXPECT_EQ(bytes.length(), word(0));
  for (OdUInt32 at = 8; at + 8 <= bytes.length();)
  {
    out.emplace_back(word(at), word(at + 4));
    if (word(at) < 8) break;
    at += word(at);
  }
  EXPECT_EQ(out.size(), word(4));
  return out;
}

const OdGePoint3d kTri[3] = {OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0), OdGePoint3d(0, 1, 0)};

struct Primitive
{
  const char* name;
  Drawing drawing;
};

TEST(OdGrDataSaverTest, RecordedPrimitivesPlayBackAsTheyWereDrawn)
{
  static const OdUInt16 edgeColors[4] = {3, 3, 3, 3};
  static const OdGeVector3d faceNormals[1] = {OdGeVector3d(0, 0, 1)};
  static const OdGeVector3d vertexNormals[4] = {OdGeVector3d::kZAxis, OdGeVector3d::kZAxis,
                                                OdGeVector3d::kZAxis, OdGeVector3d::kZAxis};
  static const OdGePoint3d quad[4] = {OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0),
                                      OdGePoint3d(0, 1, 0), OdGePoint3d(1, 1, 0)};
  const Primitive cases[] = {
      {"circles and arcs",
       [](OdGiWorldDraw* d)
       {
         d->geometry().circle(OdGePoint3d(1, 2, 3), 4, OdGeVector3d::kZAxis);
         d->geometry().circle(kTri[0], kTri[1], kTri[2]);
         d->geometry().circularArc(OdGePoint3d(0, 0, 0), 2, OdGeVector3d::kZAxis,
                                   OdGeVector3d::kXAxis, 1.5, kOdGiArcSector);
         d->geometry().circularArc(kTri[0], kTri[1], kTri[2], kOdGiArcChord);
       }},
      {"polylines and polygons",
       [](OdGiWorldDraw* d)
       {
         d->geometry().polyline(3, kTri, nullptr, kNullSubentIndex);
         const OdGeVector3d normal(0, 0, 1);
         d->geometry().polyline(2, kTri, &normal, kNullSubentIndex);
         d->geometry().polygon(3, kTri);
       }},
      {"mesh with attributes",
       [](OdGiWorldDraw* d)
       {
         OdGiEdgeData edges;
         edges.setColors(edgeColors);
         OdGiFaceData faces;
         faces.setNormals(faceNormals);
         OdGiVertexData vertices;
         vertices.setNormals(vertexNormals);
         vertices.setOrientationFlag(kOdGiClockwise);
         d->geometry().mesh(2, 2, quad, &edges, &faces, &vertices);
       }},
      {"shell with a hole",
       [](OdGiWorldDraw* d)
       {
         const OdInt32 faceList[8] = {3, 0, 1, 2, -3, 0, 1, 2};
         static const OdUInt16 faceColors[1] = {7};
         OdGiFaceData faces;
         faces.setColors(faceColors);
         d->geometry().shell(3, kTri, 8, faceList, nullptr, &faces, nullptr);
       }},
      {"texts",
       [](OdGiWorldDraw* d)
       {
         d->geometry().text(OdGePoint3d(1, 1, 0), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 2.5,
                            1, 0, OdString(L"abc"));
         OdGiTextStyle style;
         style.setTextSize(3);
         style.setXScale(0.75);
         style.setUnderlined(true);
         style.setFileName(OdString(L"txt.shx"));
         d->geometry().text(OdGePoint3d(0, 5, 0), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis,
                            L"styled", -1, true, &style);
       }},
      {"lines, extents, transforms and clips",
       [](OdGiWorldDraw* d)
       {
         d->geometry().xline(kTri[0], kTri[1]);
         d->geometry().ray(kTri[0], kTri[2]);
         const OdGePoint3d ext[2] = {OdGePoint3d(-1, -1, 0), OdGePoint3d(1, 1, 1)};
         d->geometry().setExtents(ext);
         d->geometry().pushModelTransform(OdGeMatrix3d::translation(OdGeVector3d(1, 2, 3)));
         d->geometry().pushModelTransform(OdGeVector3d(0, 1, 0));
         d->geometry().popModelTransform();
         d->geometry().popModelTransform();
         OdGiClipBoundary clip;
         clip.m_vNormal = OdGeVector3d::kZAxis;
         clip.m_Points.append(OdGePoint2d(0, 0));
         clip.m_Points.append(OdGePoint2d(4, 4));
         clip.m_bClippingFront = true;
         clip.m_dFrontClipZ = 2;
         clip.m_bDrawBoundary = true;
         d->geometry().pushClipBoundary(&clip);
         d->geometry().popClipBoundary();
       }},
      {"traits that change before a primitive",
       [](OdGiWorldDraw* d)
       {
         d->subEntityTraits().setColor(5);
         OdCmEntityColor color;
         color.setColor(0xC2102030);
         d->subEntityTraits().setTrueColor(color);
         d->subEntityTraits().setFillType(kOdGiFillAlways);
         d->subEntityTraits().setLineWeight(OdDb::LineWeight(50));
         d->subEntityTraits().setLineTypeScale(2);
         d->subEntityTraits().setThickness(3);
         OdGiMapper mapper;
         mapper.setProjection(OdGiMapper::kBox);
         mapper.setUTiling(OdGiMapper::kMirror);
         mapper.setVTiling(OdGiMapper::kMirror);
         d->subEntityTraits().setMapper(&mapper);
         d->geometry().circle(OdGePoint3d(0, 0, 0), 1, OdGeVector3d::kZAxis);
         d->subEntityTraits().setSelectionMarker(12);
         d->geometry().polygon(3, kTri);
       }},
  };
  for (const Primitive& c : cases)
    for (int version : {33, 25})
      EXPECT_EQ(direct(c.drawing), play(record(c.drawing, version))) << c.name << " at " << version;
}

TEST(OdGrDataSaverTest, TypefacesGoInTheFontFileNamesPlaceOfNarrowStyledText)
{
  const Drawing drawing = [](OdGiWorldDraw* d)
  {
    OdGiTextStyle style;
    style.setFont(OdString(L"Arial"), true, false, 0, 34);
    d->geometry().text(OdGePoint3d(), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, L"t", 1, false,
                       &style);
  };
  const Calls wide = play(record(drawing, 33));
  const Calls narrow = play(record(drawing, 25));
  ASSERT_EQ(1u, wide.size());
  ASSERT_EQ(1u, narrow.size());
  EXPECT_NE(std::string::npos, wide[0].find("font'' tf'Arial'")) << wide[0];
  EXPECT_NE(std::string::npos, narrow[0].find("font'Arial' tf''")) << narrow[0];
}

TEST(OdGrDataSaverTest, RecordFormsFollowTheVersion)
{
  const auto opcodes = [](const OdBinaryData& bytes) { return records(bytes); };
  const Drawing normalPolyline = [](OdGiWorldDraw* d)
  {
    const OdGeVector3d normal(0, 0, 1);
    d->geometry().polyline(2, kTri, &normal, 7);
  };
  EXPECT_EQ(opcodes(record(normalPolyline, 22)),
            (std::vector<std::pair<OdUInt32, OdUInt32>>{{84, kGrPolylineWithNormal}}));
  EXPECT_EQ(opcodes(record(normalPolyline, 21)),
            (std::vector<std::pair<OdUInt32, OdUInt32>>{{60, kGrPolyline}}));

  struct TextCase
  {
    const wchar_t* text;
    int version;
    OdUInt32 size;
    OdUInt32 opcode;
  };
  const TextCase texts[] = {{L"abc", 25, 108, kGrText},
                            {L"abc", 26, 112, kGrUnicodeText},
                            {L"abcd", 25, 112, kGrText},
                            {L"abcd", 26, 116, kGrUnicodeText}};
  for (const TextCase& t : texts)
  {
    const OdBinaryData bytes = record(
        [&t](OdGiWorldDraw* d)
        {
          d->geometry().text(OdGePoint3d(), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 1, 1, 0,
                             OdString(t.text));
        },
        t.version);
    EXPECT_EQ(records(bytes), (std::vector<std::pair<OdUInt32, OdUInt32>>{{t.size, t.opcode}}))
        << t.text << " " << t.version;
  }
}

TEST(OdGrDataSaverTest, OnlyChangedTraitsAreWritten)
{
  // The entity's own traits are the starting point: a plain circle is one record.
  EXPECT_EQ(records(record([](OdGiWorldDraw* d)
                           { d->geometry().circle(OdGePoint3d(), 1, OdGeVector3d::kZAxis); })),
            (std::vector<std::pair<OdUInt32, OdUInt32>>{{64, kGrCircle}}));
  // Setting a trait to the value already stated writes nothing.
  const OdBinaryData scaleOnly = record(
      [](OdGiWorldDraw* d)
      {
        d->subEntityTraits().setLineTypeScale(2);
        d->geometry().circle(OdGePoint3d(), 1, OdGeVector3d::kZAxis);
        d->subEntityTraits().setLineTypeScale(2);
        d->subEntityTraits().setColor(0);
        d->geometry().circle(OdGePoint3d(), 2, OdGeVector3d::kZAxis);
      });
  EXPECT_EQ(records(scaleOnly), (std::vector<std::pair<OdUInt32, OdUInt32>>{
                                    {16, kGrLinetypeScale}, {64, kGrCircle}, {64, kGrCircle}}));
  // Dropping a mapper states the default mapper.
  const OdBinaryData mapperDropped = record(
      [](OdGiWorldDraw* d)
      {
        OdGiMapper mapper;
        mapper.setProjection(OdGiMapper::kSphere);
        d->subEntityTraits().setMapper(&mapper);
        d->geometry().polygon(3, kTri);
        d->subEntityTraits().setMapper(nullptr);
        d->geometry().polygon(3, kTri);
      });
  const Calls calls = play(mapperDropped);
  ASSERT_EQ(4u, calls.size());
  EXPECT_EQ("mapper 4 1 1 1", calls[0]);
  EXPECT_EQ("mapper 1 1 1 1", calls[2]);
}

TEST(OdGrDataSaverTest, SelectionMarkersKeepTheirLow32Bits)
{
  const Calls calls = play(
      record([](OdGiWorldDraw* d) { d->subEntityTraits().setSelectionMarker(0x500000007LL); }));
  EXPECT_EQ(Calls({"marker 7"}), calls);
}

TEST(OdGrDataSaverTest, MeshAndShellAttributeArraysAreSizedByTheirCounts)
{
  // A 2 x 3 mesh: 7 edges, 2 faces, 6 vertices; the 7 edge colours and 2 face
  // colours are padded to 4 bytes.
  static const OdUInt16 colors[7] = {1, 2, 3, 4, 5, 6, 7};
  static const OdGeVector3d normals[6];
  const OdGePoint3d grid[6];
  const OdBinaryData mesh = record(
      [&](OdGiWorldDraw* d)
      {
        OdGiEdgeData edges;
        edges.setColors(colors);
        OdGiFaceData faces;
        faces.setColors(colors);
        OdGiVertexData vertices;
        vertices.setNormals(normals);
        d->geometry().mesh(2, 3, grid, &edges, &faces, &vertices);
      });
  EXPECT_EQ(
      records(mesh),
      (std::vector<std::pair<OdUInt32, OdUInt32>>{{16 + 24 * 6 + 12 + 16 + 4 + 24 * 6, kGrMesh}}));
  // One face with one hole: one face colour, edges of both loops.
  const OdBinaryData shell = record(
      [&](OdGiWorldDraw* d)
      {
        const OdInt32 faceList[9] = {4, 0, 1, 2, 3, -3, 0, 1, 2};
        OdGiEdgeData edges;
        edges.setColors(colors);
        OdGiFaceData faces;
        faces.setColors(colors);
        d->geometry().shell(4, grid, 9, faceList, &edges, &faces, nullptr);
      });
  EXPECT_EQ(
      records(shell),
      (std::vector<std::pair<OdUInt32, OdUInt32>>{{16 + 24 * 4 + 4 * 9 + 12 + 16 + 4, kGrShell}}));
  ASSERT_EQ(1u, play(shell).size());
  EXPECT_NE(std::string::npos, play(shell)[0].find("edge c1 face c1"));
}

TEST(OdGrDataSaverTest, StyledTextWithANegativeLengthRecordsTheWholeText)
{
  const OdBinaryData bytes = record(
      [](OdGiWorldDraw* d)
      {
        OdGiTextStyle style;
        d->geometry().text(OdGePoint3d(), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, L"whole", -1,
                           false, &style);
      },
      25);
  // After the header, three points and the 8-byte text: the narrow byte count.
  const OdUInt32 at = 8 + 8 + 72 + 8;
  EXPECT_EQ(5u, OdUInt32(bytes[at]) | OdUInt32(bytes[at + 1]) << 8);
  const Calls calls = play(bytes);
  ASSERT_EQ(1u, calls.size());
  EXPECT_NE(std::string::npos, calls[0].find("'whole'"));
}

// The transforming writers ---------------------------------------------------------

TEST(OdGrDataTransformerTest, PrimitivesAreRecordedThroughTheMatrix)
{
  const OdGeMatrix3d scale2 = OdGeMatrix3d::scaling(2.0, OdGePoint3d::kOrigin);
  OdGrDataTransformer transformer(scale2);
  static const OdGeVector3d faceNormal[1] = {OdGeVector3d(0, 0, 1)};
  const OdBinaryData bytes = recordWith(
      transformer,
      [](OdGiWorldDraw* d)
      {
        d->geometry().circle(OdGePoint3d(1, 0, 0), 1, OdGeVector3d::kZAxis);
        d->geometry().text(OdGePoint3d(1, 1, 0), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 1, 1,
                           0, OdString(L"t"));
        OdGiTextStyle style;
        style.setTextSize(1.5);
        d->geometry().text(OdGePoint3d(1, 1, 0), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, L"s",
                           1, false, &style);
        const OdInt32 faceList[4] = {3, 0, 1, 2};
        OdGiFaceData faces;
        faces.setNormals(faceNormal);
        d->geometry().shell(3, kTri, 4, faceList, nullptr, &faces, nullptr);
      },
      33);
  const Calls calls = play(bytes);
  ASSERT_EQ(4u, calls.size());
  EXPECT_EQ("circle (2,0,0) 2 (0,0,1)", calls[0]);
  EXPECT_EQ("text (2,2,0)(0,0,1)(1,0,0) 2 1 0 't'", calls[1]);
  EXPECT_NE(std::string::npos, calls[2].find("(2,2,0)")) << calls[2];
  EXPECT_NE(std::string::npos, calls[2].find("size1.5")) << calls[2];
  EXPECT_EQ("shell 3[(0,0,0)(2,0,0)(0,2,0)] faces 3 0 1 2 face n(0,0,1)", calls[3]);
}

TEST(OdGrDataTransformerTest, TheR14WriterFoldsModelTransformsIntoTheGeometry)
{
  const OdGeMatrix3d a = OdGeMatrix3d::translation(OdGeVector3d(10, 0, 0));
  const OdGeMatrix3d b = OdGeMatrix3d::scaling(3.0, OdGePoint3d::kOrigin);
  OdGrDataSaverR14 saver;
  const OdBinaryData bytes = recordWith(
      saver,
      [&](OdGiWorldDraw* d)
      {
        d->geometry().pushModelTransform(a);
        d->geometry().circle(OdGePoint3d(0, 0, 0), 1, OdGeVector3d::kZAxis);
        d->geometry().pushModelTransform(b);
        d->geometry().circle(OdGePoint3d(1, 0, 0), 1, OdGeVector3d::kZAxis);
        d->geometry().popModelTransform();
        d->geometry().popModelTransform();
        // An unmatched pop keeps the current matrix.
        d->geometry().popModelTransform();
        d->geometry().circle(OdGePoint3d(1, 0, 0), 1, OdGeVector3d::kZAxis);
      },
      21);
  EXPECT_EQ(
      Calls({"circle (10,0,0) 1 (0,0,1)", "circle (13,0,0) 3 (0,0,1)", "circle (1,0,0) 1 (0,0,1)"}),
      play(bytes));
  EXPECT_EQ(3u, records(bytes).size());
}
}  // namespace
