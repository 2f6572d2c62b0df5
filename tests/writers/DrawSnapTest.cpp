// The JavaScript writer: files it names and writes, checked by running each
// script under node against a recording stand-in of the drawing API.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "DRAWSNAP.h"

namespace
{
std::string readFile(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool haveNode()
{
  return std::system("node --version > /dev/null 2>&1") == 0;
}

// Loads the script, calls its three drawing functions with a stand-in "paper"
// that records every call as one JSON line, then prints the layer table, the
// link data and whether any drawing text managed to run code.
const char kPrelude[] = R"JS(
const fs = require('fs'); const vm = require('vm');
const out = [];
function El(kind) { this.kind = kind; }
El.prototype.toJSON = function () { return '#' + this.kind; };
function chain(kind, args) {
  out.push(JSON.stringify([kind].concat(Array.prototype.slice.call(args))));
  const e = new El(kind);
  e.attr = function () { out.push(JSON.stringify(['attr'].concat(Array.prototype.slice.call(arguments)))); return e; };
  e.data = function () { out.push(JSON.stringify(['data'].concat(Array.prototype.slice.call(arguments)))); return e; };
  e.add = function () { return e; };
  return e;
}
const paper = {};
for (const k of ['path', 'text', 'group', 'circle', 'ellipse', 'g']) paper[k] = function () { return chain(k, arguments); };
globalThis.$ = function () { return { ready: function (f) { f(); } }; };
globalThis.document = {}; globalThis.hide = {}; globalThis.SetUpMx = function () {};
vm.runInThisContext(fs.readFileSync(process.argv[2], 'utf8'), { filename: process.argv[2] });
drawDrawing(paper); drawPaths(paper); drawThumb(paper);
for (const l of out) console.log(l);
console.log(JSON.stringify(['layerTable', layerTable.layers.map(function (l) { return l.layerName; })]));
const rooms = buildings.BUILDING_NAME_GOES_HERE.floors.FLOOR_NAME_GOES_HERE.rooms;
console.log(JSON.stringify(['rooms', rooms]));
console.log(JSON.stringify(['pwned', typeof pwned !== 'undefined']));
)JS";

class DrawSnapTest : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    char tmpl[] = "/tmp/drawsnapXXXXXX";
    ASSERT_NE(nullptr, mkdtemp(tmpl));
    dir = tmpl;
  }
  void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }

  // Names the run's output "<dir>/out.js" as the converter does.
  void nameOutput(DRAWSNAP& w)
  {
    OdString name((dir + "/out.svg").c_str());
    w.FixOutputName(name);
    w.SetOutputFileName(name);
  }

  // Output lines of the recording run; empty (and the test skipped) without node.
  std::vector<std::string> runUnderNode(const std::string& script)
  {
    std::vector<std::string> lines;
    const std::string prelude = dir + "/prelude.js";
    std::ofstream(prelude) << kPrelude;
    const std::string calls = dir + "/calls.txt";
    const std::string cmd =
        "node '" + prelude + "' '" + script + "' > '" + calls + "' 2> '" + dir + "/err.txt'";
    EXPECT_EQ(0, std::system(cmd.c_str())) << readFile(dir + "/err.txt");
    std::istringstream in(readFile(calls));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  static bool contains(const std::vector<std::string>& lines, const std::string& text)
  {
    for (const std::string& l : lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }

  std::string dir;
};
}  // namespace

TEST_F(DrawSnapTest, SlotsAndOutputName)
{
  DRAWSNAP w;
  EXPECT_EQ(1020, w.GetFormatCode());
  EXPECT_EQ(0, w.IsSingleDocument());
  EXPECT_EQ(1, w.SupportsTrueColor());
  EXPECT_EQ(1, w.IsVectorOutput());
  EXPECT_EQ(2500, w.GetPageWidth());
  EXPECT_EQ(2500, w.GetPageHeight());
  EXPECT_EQ(1, w.GetDeviceFlag());
  EXPECT_DOUBLE_EQ(0.01, w.GetMinDistance());
  OdString name(L"dir.v/out.svg");
  EXPECT_EQ(0, w.FixOutputName(name));
  EXPECT_TRUE(name == OdString(L"dir.v/out.js"));
  EXPECT_TRUE(w.GetOutputBaseName() == OdString(L"dir.v/out"));
}

TEST_F(DrawSnapTest, HyperlinksAndGroups)
{
  DRAWSNAP w;
  EXPECT_EQ(0, w.SetHyperlink(OdString(L"http://a"), OdString(L"A")));
  EXPECT_EQ(0, w.SetHyperlink(OdString(L"http://b"), OdString(L"B")));
  EXPECT_EQ(1, w.SetHyperlink(OdString(L"http://a"), OdString(L"again")));
  EXPECT_EQ(2u, w.GetHyperlinkRecords().size());

  w.BeginGroup(OdString(L"TEXTNODE_1"));
  EXPECT_FALSE(w.IsInGroup());
  w.BeginGroup(OdString(L"NODE_12"));
  EXPECT_TRUE(w.IsInGroup());
  EXPECT_TRUE(w.IsInNodeGroup());
  EXPECT_EQ(0, w.SetHyperlink(OdString(L"http://c"), OdString(L"C")));
  EXPECT_EQ(2u, w.GetHyperlinkRecords().size());
  w.EndGroup(OdString(L"NODE_12"));
  EXPECT_FALSE(w.IsInGroup());
  EXPECT_FALSE(w.IsInNodeGroup());
  EXPECT_TRUE(w.GetGroupName().isEmpty());
}

TEST_F(DrawSnapTest, TextHelpers)
{
  EXPECT_EQ("1234.57", DRAWSNAP::Plain(1234.5678));
  EXPECT_EQ("1e+06", DRAWSNAP::Plain(1e6));
  EXPECT_EQ("0", DRAWSNAP::Plain(std::numeric_limits<double>::quiet_NaN()));
  // The six-digit "%g" form at its switches to and from exponents.
  const struct
  {
    double value;
    const char* text;
  } plain[] = {{0.0, "0"},
               {-2.5, "-2.5"},
               {0.0001, "0.0001"},
               {0.00001, "1e-05"},
               {999999.0, "999999"},
               {999999.5, "1e+06"},
               {123456.7, "123457"},
               {1e300, "1e+300"},
               {-std::numeric_limits<double>::infinity(), "0"}};
  for (const auto& c : plain) EXPECT_EQ(c.text, DRAWSNAP::Plain(c.value)) << c.value;
  EXPECT_EQ("W\\u00E4nde", DRAWSNAP::JsIdentifier(OdString(L"W\u00E4nde")));
  EXPECT_EQ("a_b__c_", DRAWSNAP::JsIdentifier(OdString(L"a;b=\"c'")));
  EXPECT_EQ("x_u00D7", DRAWSNAP::JsIdentifier(OdString(L"x\\u00D7")));
  const struct
  {
    const wchar_t* url;
    bool script;
  } cases[] = {{L"javascript:alert(1)", true}, {L" JavaScript:x", true},
               {L"java\tscript:x", true},      {L"vbscript:x", true},
               {L"data:text/html,x", true},    {L"http://x/javascript:", false},
               {L"javascript", false},         {L"mailto:a@b", false}};
  for (const auto& c : cases) EXPECT_EQ(c.script, DRAWSNAP::IsScriptUrl(OdString(c.url))) << c.url;
}

TEST_F(DrawSnapTest, FileNamesPerViewType)
{
  DRAWSNAP w;
  nameOutput(w);
  for (int i = 0; i < 3; ++i)
  {
    w.DefineView(OdString(L"Layout"), kViewLayout);
    w.SetLayerName(OdString(L"L"));
    w.DrawLine(0, 0, 10, 10);
    EXPECT_EQ(0, w.OutputDrawing());
  }
  for (const char* name : {"out__Layout01.js", "out__Layout02.js", "out__Layout03.js"})
  {
    const std::string text = readFile(dir + "/" + name);
    EXPECT_NE(std::string::npos, text.find("thumbs_loaded = true;\n")) << name;
    EXPECT_NE(std::string::npos, text.find("paper.path(\"M0,2500l10,-10\")")) << name;
  }

  // A new page forgets the selection; the same layer and colour still file
  // their primitives.
  DRAWSNAP p;
  OdString pageName((dir + "/page.svg").c_str());
  p.FixOutputName(pageName);
  p.SetOutputFileName(pageName);
  p.DefineView(OdString(L"Model"), kViewModelSpace);
  p.SetLayerName(OdString(L"L"));
  p.SetColorIndex(2);
  p.DrawLine(0, 0, 10, 10);
  p.NewPage();
  p.SetLayerName(OdString(L"L"));
  p.SetColorIndex(2);
  p.DrawLine(0, 0, 20, 0);
  EXPECT_EQ(0, p.OutputDrawing());
  EXPECT_NE(std::string::npos, readFile(dir + "/page.js").find("M0,2500h20"));

  DRAWSNAP m;
  nameOutput(m);
  m.DefineView(OdString(L"Model"), kViewModelSpace);
  EXPECT_EQ(0, m.OutputDrawing());
  EXPECT_FALSE(readFile(dir + "/out.js").empty());

  DRAWSNAP bad;
  OdString name((dir + "/missing/out.svg").c_str());
  bad.FixOutputName(name);
  bad.SetOutputFileName(name);
  bad.DefineView(OdString(L"Model"), kViewModelSpace);
  EXPECT_EQ(1, bad.OutputDrawing());
}

TEST_F(DrawSnapTest, ViewDrawsThroughThePaperApi)
{
  DRAWSNAP w;
  nameOutput(w);
  w.SetPageSize(0, 0, 1.0, 0, 0, 100, 100);
  w.DefineView(OdString(L"Model"), kViewModelSpace);
  w.SetLayerName(OdString(L"Walls"));
  w.SetColorIndex(2);
  w.DrawPolyline({WrPoint2d(0, 0), WrPoint2d(5, 0), WrPoint2d(5, 200), WrPoint2d(300, 200)}, 0);
  w.DrawLine(0, 0, 3, 4);
  w.DrawArc(50, 50, 10, 0, 270);
  w.DrawCircle(20, 20, 5);
  TEXT_DATA t;
  t.X = 10;
  t.Y = 20;
  t.Text = L"He said \"hi\" a\\(b\\)";
  t.Height = 2.5;
  t.Rotation = 30;
  t.Extra = 1;
  w.DrawText(t);
  ASSERT_EQ(0, w.OutputDrawing());
  const std::string script = dir + "/out.js";
  const std::string text = readFile(script);
  EXPECT_NE(std::string::npos, text.find("M0,2500h5V2300H300"));
  EXPECT_NE(std::string::npos, text.find("var worldUnits = { globalOrigin: { x: 0, y: 0},\n"));
  if (!haveNode()) GTEST_SKIP() << "node is not installed";
  const std::vector<std::string> calls = runUnderNode(script);
  EXPECT_TRUE(contains(calls, R"js(["path","M0,2500h5V2300H300"])js"));
  EXPECT_TRUE(contains(calls, R"js(["path","M0,2500l3,-4"])js"));
  EXPECT_TRUE(contains(calls, R"js(["path","M60,2450A 10 10 0 1 0 50 2460"])js"))
      << "large arc from 0 to 270 degrees";
  EXPECT_TRUE(contains(calls, R"js(["circle",20,2480,5])js"));
  EXPECT_TRUE(contains(calls, R"js(["text",10,2480,"He said \"hi\" a(b)"])js"));
  EXPECT_TRUE(contains(calls, R"js(["attr",{"stroke-width":0.6,"transform":"r330,10,2480"}])js"));
  EXPECT_TRUE(contains(calls, R"js("stroke":"red")js"));
  EXPECT_TRUE(contains(calls, R"js(["layerTable",["Walls"]])js"));
  // The polyline is long enough for the overview.
  EXPECT_TRUE(contains(calls, R"js(["path","M5,2500L5,2300M5,2300L300,2300"])js"));
  EXPECT_TRUE(
      contains(calls, R"js(["attr",{"stroke":"rgb(153,153,153,255)","stroke-width":0.6}])js"));
}

TEST_F(DrawSnapTest, DrawingTextCannotLeaveItsString)
{
  const wchar_t* hostile = L"q\" ' \\ </script> \"); pwned=1; (\" x";
  DRAWSNAP w;
  nameOutput(w);
  w.AddPage(OdString(hostile), OdString(hostile));
  w.DefineView(OdString(hostile), kViewModelSpace);
  w.SetLayerName(OdString(L"a\";pwned=1;//\nb'</script>\\"));
  w.DrawLine(0, 0, 10, 10);
  TEXT_DATA t;
  t.X = 1;
  t.Y = 1;
  t.Text = hostile;
  t.Height = 1;
  t.Extra = 1;
  t.FontName = "Ar\"ial";
  w.DrawText(t);
  w.SetHyperlink(OdString(L"javascript:pwned=1"), OdString(hostile));
  w.DrawPolyline({WrPoint2d(0, 0), WrPoint2d(100, 10)}, 0);
  w.ClearHyperlink();
  ASSERT_EQ(0, w.OutputDrawing());
  const std::string script = dir + "/out.js";
  const std::string text = readFile(script);
  EXPECT_EQ(std::string::npos, text.find("</script"));
  EXPECT_EQ(std::string::npos, text.find("url: \"javascript"));
  if (!haveNode()) GTEST_SKIP() << "node is not installed";
  const std::vector<std::string> calls = runUnderNode(script);
  EXPECT_TRUE(contains(calls, R"js(["pwned",false])js"));
  EXPECT_TRUE(contains(calls, R"js(["text",1,2499,"q\" ' \\ </script> \"); pwned=1; (\" x"])js"));
  EXPECT_TRUE(contains(calls, R"js(["layerTable",["a\";pwned=1;//\nb'</script>\\"]])js") ||
              contains(calls, R"js(["layerTable",["a\";pwned=1;//b'</script>\\"]])js"));
  EXPECT_TRUE(contains(calls, R"js("url":"")js"));
  EXPECT_TRUE(contains(calls, R"js("comment":"q\" ' \\ </script> \"); pwned=1; (\" x")js"));
  // The hotspot of the 100 by 10 outline is heightened to 25 about its centre.
  EXPECT_TRUE(contains(calls, R"js(["path","M0,2507.5H100V2482.5H0V2507.5Z"])js"));
  EXPECT_TRUE(contains(calls, R"js(["data","node","URL_1","name","javascript:pwned=1"])js"));
}

TEST_F(DrawSnapTest, EmptyViewAndUnusableNumbersStillGiveAValidScript)
{
  DRAWSNAP empty;
  nameOutput(empty);
  empty.SetPageSize(0, 0, 3.0, 5, 6, 7, 8);
  empty.DefineView(OdString(L"Model"), kViewModelSpace);
  ASSERT_EQ(0, empty.OutputDrawing());
  const std::string emptyText = readFile(dir + "/out.js");
  EXPECT_NE(std::string::npos, emptyText.find("{ x: 0, y: 500},\n\t\t\t\t\t\tunits: \"none\",\n"
                                              "\t\t\t\t\t\tsvgToWorldUnits: 1\n"));
  if (haveNode())
  {
    const std::vector<std::string> calls = runUnderNode(dir + "/out.js");
    EXPECT_TRUE(contains(calls, R"js("Empty View")js"));
  }

  const double nan = std::numeric_limits<double>::quiet_NaN();
  DRAWSNAP w;
  OdString name((dir + "/bad.svg").c_str());
  w.FixOutputName(name);
  w.SetOutputFileName(name);
  w.DefineView(OdString(L"Model"), kViewModelSpace);
  w.SetLayerName(OdString(L"L"));
  w.DrawLine(0, 0, 1e300, 5);
  w.DrawLine(nan, 0, 1, 1);
  w.DrawCircle(5, 5, 0.2);  // too small to draw
  w.DrawCircle(1e300, 5, 3);
  w.DrawArc(0, 0, 1e300, 0, 90);
  w.DrawPolyline({WrPoint2d(0, 0), WrPoint2d(-1e300, 3)}, 1);
  TEXT_DATA t;
  t.X = 1e300;
  t.Y = 1;
  t.Text = L"far";
  t.Height = 1;
  w.DrawText(t);
  t.X = 1;
  t.Text = L"bell\x07 tab\t cr\r";
  w.DrawText(t);
  ASSERT_EQ(0, w.OutputDrawing());
  const std::string text = readFile(dir + "/bad.js");
  EXPECT_EQ(std::string::npos, text.find("nan"));
  EXPECT_EQ(std::string::npos, text.find("inf"));
  if (!haveNode()) GTEST_SKIP() << "node is not installed";
  const std::vector<std::string> calls = runUnderNode(dir + "/bad.js");
  EXPECT_TRUE(contains(calls, R"js(["pwned",false])js"));
  EXPECT_FALSE(contains(calls, R"js("far")js"));
}

namespace
{
PATH_RECORD pathOf(std::vector<WrPoint2d> points, double width = 0.1)
{
  PATH_RECORD r;
  r.Points = std::move(points);
  r.Count = static_cast<std::int32_t>(r.Points.size());
  r.LineWidth = width;
  return r;
}
}  // namespace

// Statements written by one operation into a file of their own.
TEST_F(DrawSnapTest, GeometryStatements)
{
  const std::string file = dir + "/part.js";
  auto capture = [&](const std::function<void(DRAWSNAP&)>& write)
  {
    DRAWSNAP w;
    EXPECT_EQ(0, w.Open(file.c_str(), false, true));
    write(w);
    w.Close();
    return readFile(file);
  };
  EXPECT_EQ("paper.path(\"M0,2500h5V2300H300\").attr({\"stroke-width\" : vljs_MinWidth})",
            capture(
                [](DRAWSNAP& w) {
                  w.OutputPath({pathOf({{0, 0}, {5, 0}, {5, 200}, {300, 200}})});
                }));
  EXPECT_EQ("paper.path(\"M0,2500l3,-4h0\").attr({\"stroke-width\" : vljs_MinWidth})",
            capture(
                [](DRAWSNAP& w) {
                  w.OutputPath({pathOf({{0, 0}, {3, 4}, {3, 4}})});
                }));
  EXPECT_EQ(
      "paper.path(\"M0,2500h1Z\").attr({\"stroke-width\" : vljs_MinWidth}),\n"
      "paper.path(\"M0,2490h1Z\").attr({\"stroke-width\" : vljs_MinWidth})",
      capture(
          [](DRAWSNAP& w) {
            w.OutputFill({pathOf({{0, 0}, {1, 0}}, 0.5), pathOf({{0, 10}, {1, 10}}, 1.0)});
          }));
  std::vector<WrPoint2d> zigzag;
  for (int i = 0; i <= 12; ++i) zigzag.emplace_back(i, 0);
  EXPECT_EQ(
      "paper.path(\"M0,2500h1h1h1h1h1h1h1h1h1h1h1 h1\").attr({\"stroke-width\" : "
      "vljs_MinWidth})",
      capture([&](DRAWSNAP& w) { w.OutputPath({pathOf(zigzag)}); }));
  const struct
  {
    double start, end;
    const char* flag;
  } arcs[] = {{0, 270, " 0 1 0 "}, {10, 190, " 0 0 0 "}, {0, 180, " 0 0 0 "}};
  for (const auto& a : arcs)
  {
    ARC_RECORD r;
    r.CenterX = 100;
    r.CenterY = 100;
    r.Radius = 10;
    r.StartAngle = a.start;
    r.EndAngle = a.end;
    const std::string text = capture([&](DRAWSNAP& w) { w.OutputArcs({r}); });
    EXPECT_NE(std::string::npos, text.find(std::string("A 10 10") + a.flag)) << text;
  }
  EXPECT_EQ(".attr({\"stroke-width\" : vljs_LW3})",
            capture([](DRAWSNAP& w) { w.OutputLineWeight(0, 0, 3); }));
  EXPECT_EQ("Z\").attr({\"stroke-width\" : vljs_HatchLW })",
            capture([](DRAWSNAP& w) { w.OutputLineWeight(1, 1, 1); }));
  CIRCLE_RECORD e;
  e.Type = kPrimEllipse;
  e.CenterX = 10;
  e.CenterY = 10;
  e.RadiusX = 4;
  e.RadiusY = 2;
  e.Rotation = 30;
  EXPECT_EQ(
      "paper.ellipse(10,2490,4,2).attr({transform: \"r330,10,2490\"})"
      ".attr({\"stroke-width\" : vljs_MinWidth})",
      capture(
          [&](DRAWSNAP& w)
          {
            std::vector<CIRCLE_RECORD> list{e};
            w.OutputEllipses(list);
          }));
}

TEST_F(DrawSnapTest, TextTransforms)
{
  const struct
  {
    double rotation, extra;
    const char* attr;
  } cases[] = {
      {30, 1, ".attr({\"stroke-width\" : vljs_MinWidth, transform: \"r330,1,2498\"})"},
      {30.7, 1, ".attr({\"stroke-width\" : vljs_MinWidth, transform: \"r329,1,2498\"})"},
      {-90, 1, ".attr({\"stroke-width\" : vljs_MinWidth, transform: \"r450,1,2498\"})"},
      {0, 0.9, ".attr({\"stroke-width\" : vljs_MinWidth, transform: \"S0.9,1,1,2498\"})"},
      {10, 0.5,
       ".attr({\"stroke-width\" : vljs_MinWidth, transform: \"r350,1,2498S0.5,1,1,2498\"})"},
      {0, 1, ""}};
  const std::string file = dir + "/text.js";
  for (const auto& c : cases)
  {
    DRAWSNAP w;
    ASSERT_EQ(0, w.Open(file.c_str(), false, true));
    TEXT_RECORD t;
    t.X = 1;
    t.Y = 2;
    t.Text = L"T";
    t.Rotation = c.rotation;
    t.Extra = c.extra;
    EXPECT_EQ(1, w.OutputText({t}));
    w.Close();
    EXPECT_EQ(std::string("paper.text(1,2498,\"T\")") + c.attr, readFile(file));
  }
}

TEST_F(DrawSnapTest, RoomsLinksPagesAndLayerTable)
{
  DRAWSNAP w;
  nameOutput(w);
  w.AddPage(OdString(L"Layout1"), OdString(L"/x/out__Layout01"));
  w.AddPage(OdString(L"Layout2"), OdString(L"/x/out__Layout02"));
  w.DefineView(OdString(L"Layout2"), kViewModelSpace);
  const struct
  {
    const wchar_t* layer;
    int outlines;
  } nodes[] = {{L"NODE_A1", 3}, {L"NODE_B2", 2}, {L"NODE_C\u00FC3", 3}};
  for (const auto& n : nodes)
  {
    w.SetLayerName(OdString(n.layer));
    for (int i = 0; i < n.outlines; ++i)
      w.DrawPolyline({WrPoint2d(0, i * 10), WrPoint2d(50, i * 10), WrPoint2d(50, i * 10)}, 0);
  }
  w.SetLayerName(OdString(L"W\u00E4nde"));
  w.SetColorIndex(2);
  w.SetHyperlink(OdString(L"http://x/\u00FC"), OdString(L"d"));
  w.DrawPolyline({WrPoint2d(0, 0), WrPoint2d(10, 100)}, 0);
  w.ClearHyperlink();
  ASSERT_EQ(0, w.OutputDrawing());
  const std::string script = dir + "/out.js";
  const std::string text = readFile(script);
  EXPECT_NE(std::string::npos, text.find("currentPage:2,"));
  EXPECT_NE(std::string::npos, text.find("layerName: \"W\\u00E4nde\""));
  EXPECT_NE(std::string::npos, text.find("layer: layer_W\\u00E4nde,"));
  EXPECT_NE(std::string::npos, text.find("url: \"http://x/\\u00FC\""));
  if (!haveNode()) GTEST_SKIP() << "node is not installed";
  const std::vector<std::string> calls = runUnderNode(script);
  // The second node has too few outlines and takes no number; links count on
  // from the number of all node entries.
  EXPECT_TRUE(contains(calls, R"js(["path","M0,2500h50M0,2490h50M0,2480h50"])js"));
  EXPECT_TRUE(contains(calls, R"js(["data","node","NODE_1"])js"));
  EXPECT_TRUE(contains(calls, R"js(["data","node","NODE_2"])js"));
  EXPECT_FALSE(contains(calls, R"js("NODE_3")js"));
  EXPECT_TRUE(contains(calls, R"js(["data","node","URL_4","name","http://x/ü"])js"));
  // A hotspot 10 wide and 100 high becomes 25 wide about its centre.
  EXPECT_TRUE(contains(calls, R"js(["path","M-7.5,2500H17.5V2400H-7.5V2500Z"])js"));
  EXPECT_TRUE(contains(calls, R"js("NODE_2":{"name":"Cü3")js"));
  EXPECT_TRUE(contains(calls, R"js(["layerTable",["Wände"]])js"));
}

TEST_F(DrawSnapTest, ThumbnailTakesLongSegmentsInCallsOfAtMostFiveHundred)
{
  DRAWSNAP w;
  nameOutput(w);
  w.DefineView(OdString(L"Model"), kViewModelSpace);
  w.SetLayerName(OdString(L"A"));
  std::vector<WrPoint2d> points;
  for (int i = 0; i <= 600; ++i) points.emplace_back(i % 2 ? 100.0 : 0.0, i * 0.5);
  w.DrawPolyline(points, 0);
  w.SetLayerName(OdString(L"B"));
  w.DrawLine(0, 0, 1000, 0);  // a set of lines alone is not part of the overview
  w.SetLayerName(OdString(L"C"));
  w.DrawPolyline({WrPoint2d(0, 10), WrPoint2d(20, 10)}, 0);  // too short
  w.DrawPolyline({WrPoint2d(0, 0), WrPoint2d(0, 60)}, 0);
  ASSERT_EQ(0, w.OutputDrawing());
  const std::string text = readFile(dir + "/out.js");
  const std::string::size_type from = text.find("function drawThumb (paper){");
  const std::string::size_type to = text.find("thumbs_loaded = true;", from);
  ASSERT_NE(std::string::npos, to);
  const std::string thumb = text.substr(from, to - from);
  std::size_t calls = 0;
  for (std::string::size_type at = thumb.find("paper.path("); at != std::string::npos;
       at = thumb.find("paper.path(", at + 1))
    ++calls;
  EXPECT_EQ(2u, calls) << thumb;
  EXPECT_NE(std::string::npos, thumb.find(",\npaper.path(\"M0,2500L0,2440\")"));
  EXPECT_EQ(std::string::npos, thumb.find("L1000"));
  if (!haveNode()) GTEST_SKIP() << "node is not installed";
  const std::vector<std::string> calls2 = runUnderNode(dir + "/out.js");
  EXPECT_TRUE(contains(calls2, R"js(["group","#path","#path"])js"));
}
