// SVG writer: class state, output files per view, the document prolog with its
// style sheet and metadata, layer groups and layer name cleaning.
#include "DRAWSVG.h"

#include <cmath>
#include <cstdio>
#include <cwctype>
#include <sstream>
#include <string>
#include <unordered_map>
#include <utility>

#include "CommonRoutines.h"
#include "ConsoleOutput.h"
#include "WriterServices.h"

namespace
{
// Where elements go while no file is open: writes are dropped.
std::ostream& nullStream()
{
  static std::ostream s(nullptr);
  return s;
}

std::string escU(const OdString& s) { return escapeNonAscii(s, OdString(L"\\u"), OdString()); }

// An ASCII text made safe for an attribute value or element content.
std::string xmlAscii(const std::string& s) { return xmlEscape(OdString(s.c_str())); }

// Page and file names inside the JSON-like metadata: JSON string escapes,
// non-ASCII as \uXXXX, then XML escaping for the surrounding element.
std::string metaText(const OdString& s)
{
  std::string e = escU(s);
  std::string j;
  for (char c : e)
  {
    if (c == '"') j += "\\\"";
    else if (static_cast<unsigned char>(c) >= 0x20) j += c;
  }
  return xmlAscii(j);
}

std::string twoDigits(int n)
{
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}
}  // namespace

DRAWSVG::DRAWSVG()
{
  Out = &nullStream();
  SetDeviceFlag(1);
  PageHeight = 2500;
  PageWidth = 2500;
  Scale = 1.0;
  MinLineWidth = 0.1;
  ResetFile();
  PageSizeSet = 0;
  CurrentGroup = nullptr;
  StrokeFonts.clear();
  StrokeFonts = {"SIVAN", "SIVAN_M", "HEBREW", "HEBTXT", "HEBTXTN",
                 "MIRYM", "MIRY",    "MICHAL_M", "MICHAL", "HTXT"};
}

DRAWSVG::~DRAWSVG() = default;

int DRAWSVG::ResetFile()
{
  try
  {
    printVerbose("In ResetFile SVG");
    MinDistance = 0.1;
    SetLayerName(OdString(L"0"));
    SetLineWidth(0.1);
    SetColorIndex(7);
    SetFileOption(1);
    NewColorIndex = -1;
    ColorIndex = -1;
    Hyperlinks.clear();
    CurrentHyperlink = nullptr;
    CurrentFont = nullptr;
    CurrentLayer = nullptr;
    CurrentColorSet = nullptr;
    DrawFirstPoint = true;
    OutputFailed = false;
  }
  catch (...)
  {
    printLine("Error in SVG ResetFile");
  }
  return 0;
}

int DRAWSVG::FixOutputName(OdString& name)
{
  SetOutputBaseName(name);
  name += L".svg";
  return 0;
}

int DRAWSVG::SetHyperlink(const OdString& url, const OdString& description)
{
  try
  {
    TRANS_BASE2::SetHyperlink(url, description);
    if (SelectHyperlinkRecord(url, description, 2)) return 1;
  }
  catch (...)
  {
    printLine("Error in SetHyperlink");
  }
  return 0;
}

int DRAWSVG::ClearHyperlink()
{
  CurrentHyperlink = nullptr;
  TRANS_BASE2::ClearHyperlink();
  return 0;
}

void DRAWSVG::SetColorText(const std::string& text)
{
  ColorText = text;
  ColorClass = text.find("rgb(") == std::string::npos ? 1 : 0;
}

bool DRAWSVG::IsScriptUrl(const OdString& url)
{
  // Browsers ignore leading blanks and control characters and any tab or line
  // break inside the scheme, so they are ignored here as well.
  std::string scheme;
  for (int i = 0; i < url.getLength(); ++i)
  {
    const unsigned c = static_cast<unsigned>(url.getAt(i));
    if (c <= 0x20) continue;
    if (c == ':') break;
    if (c >= 0x80) return false;
    scheme += static_cast<char>(c);
    if (scheme.size() > 16) return false;
  }
  return toLowerCopy(scheme) == "javascript" && url.find(L':') >= 0;
}

std::string DRAWSVG::GetLineTypeClass(int index)
{
  static const char* const names[] = {"",
                                      "sLt_Dash ",
                                      "sLt_DashX2 ",
                                      "sLt_Dot ",
                                      "sLt_DashDot ",
                                      "sLt_Hidden ",
                                      "sLt_Divide ",
                                      "sLt_Center ",
                                      "sLt_Phantom ",
                                      "sLt_DgnDot ",
                                      "sLt_DgnDash ",
                                      "sLt_DgnDash2 ",
                                      "sLt_DgnDashDot ",
                                      "sLt_Dgn5 ",
                                      "sLt_Dgn6 ",
                                      "sLt_Dgn7 "};
  if (index < 1 || index > 15) return std::string();
  return names[index];
}

int DRAWSVG::BeginFile()
{
  Out = &GetStream();
  return 0;
}

// ---- Files and views ----

int DRAWSVG::OutputDrawing()
{
  printVerbose("Standardize Layer Names");
  StandardizeLayerNames();
  printVerbose("Process RoomLayer/TextLayer");
  WriteLinkFile();
  printVerbose("Set Base Drawing Name");
  if (OriginalBasePath.isEmpty())
  {
    OriginalBasePath = writer_services::withoutExtension(OutputFileName);
  }
  for (const VIEW_RECORD& v : Views) printValue("View", v.Name);

  bool firstFile = true;
  int result = 0;
  const int failedBefore = FailedFiles;
  for (VIEW_RECORD& v : Views)
  {
    DrawExtents = v.DrawExtents;
    PageExtents = v.PageExtents;
    const double w = v.DrawExtents.maxPoint().x - v.DrawExtents.minPoint().x;
    const double h = v.DrawExtents.maxPoint().y - v.DrawExtents.minPoint().y;
    // NaN extents (nothing usable drawn) count as empty as well.
    if (!(w > 0.0) || !(h > 0.0))
    {
      OdString label;
      switch (v.ViewType)
      {
        case kViewLastSaved: label = L"LastSavedView."; break;
        case kViewModelSpace: label = L"ModelSpace"; break;
        case kViewPaperSpace: label = L"PaperSpace"; break;
        default: label = v.Name; break;
      }
      printValue("Empty View", label);
      continue;
    }
    OdString name = OriginalBasePath;
    if (!firstFile || v.ViewType == kViewLayout || v.ViewType == kViewNamed)
    {
      switch (v.ViewType)
      {
        case kViewLastSaved: name += L"__LastSavedView"; break;
        case kViewModelSpace: name += L"__ModelSpace"; break;
        case kViewPaperSpace: name += L"__PaperSpace"; break;
        case kViewLayout:
          name += L"__Layout";
          name += OdString(twoDigits(++LayoutCounter).c_str());
          break;
        case kViewNamed:
          name += L"__View";
          name += OdString(twoDigits(++ViewCounter).c_str());
          break;
        default: break;
      }
    }
    const bool perLayer = FilePerLayer == 1;
    if (!perLayer)
    {
      printVerboseValue("Open Output File", name);
      OutputFileName = name;
      OdString fileName = name;
      fileName += L".svg";
      if (OpenW(fileName, false, true) != 0)
      {
        printLine("Output File Open Error");
        printLine("File May Be In Use By Another Program");
        return 1;
      }
      BeginFile();
      OutputFailed = false;
      WriteHeader(v);
    }
    firstFile = false;
    OutputView(v, name);
    if (!perLayer)
    {
      const bool failed = OutputFailed;
      OutputTrailer();
      Close();
      Out = &nullStream();
      if (failed)
      {
        // A file with a hole in it is worse than none: remove it and report.
        OdString fileName = name;
        fileName += L".svg";
        std::remove(toFileSystemName(fileName).c_str());
        printValue("SVG Output Failed", fileName);
        result = 1;
      }
    }
    ResetFile();
  }
  if (FailedFiles != failedBefore) result = 1;
  return result;
}

int DRAWSVG::OutputView(VIEW_RECORD& view, const OdString& fileName)
{
  OutputLayers(view, view.Layers, fileName);
  return 0;
}

int DRAWSVG::OutputTrailer()
{
  out() << "</svg>";
  printVerbose("  Close File");
  out().flush();
  Close();
  Out = &nullStream();
  printVerbose("Done With SVG Trailer");
  return 0;
}

// ---- Header ----

void DRAWSVG::WriteHeader(VIEW_RECORD& view)
{
  if (view.Layers.empty())
  {
    // The placeholder needs a current view to be drawn into.
    VIEW_RECORD* saved = CurrentView;
    CurrentView = &view;
    DrawEmptyView();
    CurrentView = saved;
    ClearCurrentSelection();
    // The placeholder grows the extents; use them when the view had none.
  }
  printVerboseValue("Line Width Scale", GetBaseLineWidth());
  IdPostfix.clear();
  const bool unique = SvgStyleFlag != 0;
  if (unique)
    for (int i = 0; i < 3; ++i) IdPostfix += randomIdChar();

  const double W = std::abs(DrawExtents.maxPoint().x - DrawExtents.minPoint().x);
  const double H = std::abs(DrawExtents.maxPoint().y - DrawExtents.minPoint().y);
  const double VW = std::abs(PageExtents.maxPoint().x - PageExtents.minPoint().x);
  const double VH = std::abs(PageExtents.maxPoint().y - PageExtents.minPoint().y);
  const double S = SvgScale;

  std::ostream& o = out();
  o << "<?xml version=\"1.0\" encoding=\"utf-8\" ?>" << std::endl;
  o << "<!-- Generated by Corvexa " << g_versionText << " from Quorvel -->" << std::endl;
  o << "<!-- https://www.corvexa.example/ -->" << std::endl;
  o << "<!DOCTYPE svg PUBLIC '-//W3C//DTD SVG 1.0//EN' " << std::endl;
  o << "'http://www.w3.org/TR/2001/REC-SVG-20010904/DTD/svg10.dtd'>" << std::endl;
  o << "<svg contentScriptType=\"text/ecmascript\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
       "zoomAndPan=\"magnify\" "
    << std::endl;
  o << "contentStyleType=\"text/css\" preserveAspectRatio=\"xMidYMid meet\" " << std::endl;
  o << "width=\"" << W << "\" height=\"" << H << "\" viewBox=\"0 0 " << VW << " " << VH << "\" "
    << std::endl;
  o << "version=\"1.1\" xmlns=\"http://www.w3.org/2000/svg\" "
       "xmlns:vljs=\"https://www.corvexa.example/vljs\" stroke-linecap=\"round\" "
       "stroke-linejoin=\"round\" fill-rule=\"evenodd\" >"
    << std::endl;
  o << "<defs>" << std::endl;
  o << "\t<style type = \"text/css\">" << std::endl;
  o << "\t    <![CDATA[" << std::endl;

  auto rule = [&o](const std::string& selector, const std::vector<std::string>& decls) {
    o << "\t\t" << selector << " {" << std::endl;
    for (const std::string& d : decls) o << "\t\t    " << d << std::endl;
    o << "\t\t}" << std::endl;
  };
  const std::vector<std::string> overlay = {"position: relative;", "z-index: 10;", "fill: red;",
                                            "opacity: 0.01;", "stroke: none;"};
  rule(".ns-morvant", overlay);
  o << std::endl;
  rule(".ns-morvant path", overlay);
  o << std::endl;
  rule(".ns-area", {"position: relative;", "z-index: 5;", "opacity: .01;"});
  {
    std::ostringstream d;
    d << "stroke-width: " << GetBaseLineWidth() * 0.25 << ";";
    rule(".qvsPoints", {d.str()});
  }
  struct Named
  {
    const char* name;
    const char* rgb;
    const char* grey;
  };
  static const Named colours[] = {{"black", "0,0,0", nullptr},
                                  {"red", "255,0,0", "77,77,77"},
                                  {"green", "0,255,0", "150,150,150"},
                                  {"blue", "0,0,255", "28,28,28"},
                                  {"yellow", "255,255,0", "227,227,227"},
                                  {"cyan", "0,255,255", "179,179,179"},
                                  {"magenta", "255,0,255", "105,105,105"}};
  for (const Named& c : colours)
  {
    rule(std::string(".sClr_") + c.name,
         {std::string("stroke: rgb(") + c.rgb + ");", "fill: none;"});
    if (c.grey)
      rule(std::string(".greyscale.sClr_") + c.name,
           {std::string("stroke: rgb(") + c.grey + ");", "fill: none;"});
  }
  for (const Named& c : colours)
    rule(std::string(".fClr_") + c.name,
         {std::string("fill: rgb(") + c.rgb + ");", "stroke-width: 0;"});
  {
    std::vector<std::string> decls;
    for (int k = 1; k <= 7; ++k)
    {
      std::ostringstream d;
      d << "--qvsLt_Scale";
      if (k > 1) d << k;
      d << ": " << S * k << ";";
      decls.push_back(d.str());
    }
    if (unique)
    {
      decls.push_back("--qvsbPostFix: 1;");
      decls.push_back("--qvsPostFix: \"" + IdPostfix + "\";");
    }
    else
      decls.push_back("--qvsbPostFix: 0;");
    rule(":root", decls);
    if (unique) IdPostfix += "_";
  }
  struct Dash
  {
    const char* selector;
    std::vector<int> plain;
    const char* vars;
  };
  static const Dash dashes[] = {
      {".sLt_Dash", {2, 2}, "stroke-dasharray: var(--qvsLt_Scale2), var(--qvsLt_Scale2)"},
      {".sLt_DashX2", {4, 2}, "stroke-dasharray: var(--qvsLt_Scale4), var(--qvsLt_Scale2);"},
      {".sLt_DashDot",
       {5, 2, 1, 2},
       "stroke-dasharray: var(--qvsLt_Scale5) , var(--qvsLt_Scale2) , var(--qvsLt_Scale) , "
       "var(--qvsLt_Scale2);"},
      {".sLt_Dot", {1}, "stroke-dasharray: var(--qvsLt_Scale);"},
      {".sLt_Hidden", {5, 2}, "stroke-dasharray: var(--qvsLt_Scale5) , var(--qvsLt_Scale2);"},
      {".sLt_Divide", {5, 5}, "stroke-dasharray: var(--qvsLt_Scale5) , var(--qvsLt_Scale5);"},
      {".sLt_Center",
       {5, 2, 2, 2},
       "stroke-dasharray: var(--qvsLt_Scale5) , var(--qvsLt_Scale2) , var(--qvsLt_Scale2) , "
       "var(--qvsLt_Scale2);"},
      {".sLt_Phantom",
       {7, 2, 2, 2, 2, 2},
       "stroke-dasharray: var(--qvsLt_Scale7) , var(--qvsLt_Scale2) , var(--qvsLt_Scale2) , "
       "var(--qvsLt_Scale2) , var(--qvsLt_Scale2) , var(--qvsLt_Scale2);"},
      {".sLt_DgnDot", {1, 3}, "stroke-dasharray: var(--qvsLt_Scale) , var(--qvsLt_Scale3);"},
      {".sLt_DgnDash", {3, 1}, "stroke-dasharray: var(--qvsLt_Scale3), var(--qvsLt_Scale)"},
      {".sLt_DgnDash2", {6, 2}, "stroke-dasharray: var(--qvsLt_Scale6), var(--qvsLt_Scale2);"},
      {".sLt_DgnDashDot",
       {3, 1, 1, 1},
       "stroke-dasharray: var(--qvsLt_Scale3) , var(--qvsLt_Scale) , var(--qvsLt_Scale) , "
       "var(--qvsLt_Scale);"},
      {".sLt_Dgn5", {3, 3}, "stroke-dasharray: var(--qvsLt_Scale3) , var(--qvsLt_Scale3);"},
      {".sLt_Dgn6",
       {3, 1, 1, 1, 1, 1},
       "stroke-dasharray: var(--qvsLt_Scale3) , var(--qvsLt_Scale) , var(--qvsLt_Scale) , "
       "var(--qvsLt_Scale) , var(--qvsLt_Scale) , var(--qvsLt_Scale);"},
      {".sLt_Dgn7",
       {4, 1, 2, 1},
       "stroke-dasharray: var(--qvsLt_Scale4) , var(--qvsLt_Scale) , var(--qvsLt_Scale2) , "
       "var(--qvsLt_Scale);"}};
  for (const Dash& d : dashes)
  {
    std::ostringstream p;
    p << "stroke-dasharray: ";
    for (std::size_t i = 0; i < d.plain.size(); ++i)
    {
      if (i) p << " , ";
      p << S * d.plain[i];
    }
    p << ";";
    rule(d.selector, {p.str(), d.vars});
  }
  o << "\t]]></style>" << std::endl;
  o << "\t</defs>" << std::endl;
  o << "<metadata>" << std::endl;
  writeMetadata(view);
}

void DRAWSVG::writeMetadata(VIEW_RECORD& view)
{
  std::ostream& o = out();
  const std::string Q =
      SvgStyleFlag && !IdPostfix.empty() ? "_" + IdPostfix.substr(0, IdPostfix.size() - 1) : "";
  if (PageSizeSet)
  {
    o << "<text id=\"vellaro_worldUnits" << Q << "\">" << std::endl;
    o << "{ \"globalOrigin\": { \"x\": " << PageValues[0] << ", \"y\" : " << PageValues[1]
      << "}, " << std::endl;
    o << "\t\t\t\t\t\t\"units\": \"none\"," << std::endl;
    o << "\t\t\t\t\t\t\"svgToWorldUnits\": " << PageValues[4] << std::endl;
    o << "}" << std::endl;
    o << "</text>" << std::endl;
  }
  else
    printVerbose("Page Size Not Set, Units Matrix not output");

  double wx0, wy0, wx1, wy1;
  if (GetCurrentViewWindow(wx0, wy0, wx1, wy1))
  {
    o << "<text id=\"vellaro_drawingCoordinates" << Q << "\">" << std::endl;
    o << "{ \"DWG\": " << std::endl;
    o << "    { \"lowerLeft\": { \"x\": " << wx0 << ", \"y\" : " << wy0 << "}, " << std::endl;
    o << "      \"upperRight\": { \"x\": " << wx1 << ", \"y\" : " << wy1 << "} " << std::endl;
    o << "    }," << std::endl;
    o << " \"SVG\": " << std::endl;
    o << "    { \"lowerLeft\": { \"x\": " << PageExtents.minPoint().x
      << ", \"y\" : " << PageExtents.maxPoint().y << "}, " << std::endl;
    o << "      \"upperRight\": { \"x\": " << PageExtents.maxPoint().x
      << ", \"y\" : " << PageExtents.minPoint().y << "} " << std::endl;
    o << "    }," << std::endl;
    o << " \"Drawing Height\": " << PageHeight << std::endl;
    o << "}" << std::endl;
    o << "</text>" << std::endl;
  }
  o << "<text id=\"vellaro_mxBuilding" << Q << "\"></text>" << std::endl;
  o << "<text id=\"vellaro_mxFloor" << Q << "\"></text>" << std::endl;

  const int p = OutputFileName.reverseFind(L'.');
  const OdString B = p >= 0 ? OutputFileName.left(p) : OutputFileName;
  const int n = GetPageCount();
  const std::string N = toLowerCopy(escU(view.Name));
  int c = 0;
  for (int i = 0; i < n && !c; ++i)
    if (toLowerCopy(escU(GetPageName(i))) == N) c = i + 1;
  for (int i = 0; i < n && !c; ++i)
    if (GetPageFile(i).iCompare(B) == 0) c = i + 1;
  if (!c) c = 1;

  o << "<text id=\"vellaro_multiPages" << Q << "\">" << std::endl;
  o << "{ \"multiPages\": " << n << ", " << std::endl;
  o << "                   \"currentPage\":" << c << "," << std::endl;
  o << "                   \"pages\" : [" << std::endl;
  for (int i = 0; i < n; ++i)
  {
    o << "                        { \"fileName\":\"" << metaText(GetPageFile(i))
      << "\", \"pageName\":\"" << metaText(GetPageName(i)) << "\"}";
    if (i + 1 < n) o << ",";
    o << std::endl;
  }
  o << "                   ]" << std::endl;
  o << "}" << std::endl;
  o << "</text>" << std::endl;
  o << "</metadata>" << std::endl;
}

// ---- Layer groups ----

void DRAWSVG::writeColorSet(COLOR_SET& set, const std::string& handle, bool nodeMode, bool images,
                            bool points)
{
  SetColorText(GetColorName(set.ColorIndex));
  if (images && !set.Images.empty()) OutputImages(set.Images);
  if (!set.FilledPaths.empty()) OutputFill(set.FilledPaths, 0.7);
  if (!set.Fonts.empty()) OutputFonts(set.Fonts, handle);
  if (!set.Paths.empty()) OutputPath(set.Paths, nodeMode);
  if (!set.Lines.empty()) OutputLines(set.Lines);
  if (points && !set.Points.empty()) OutputPoints(set.Points);
  if (!set.Arcs.empty()) OutputArcs(set.Arcs);
  if (!set.Circles.empty()) OutputCircles(set.Circles, 0);
}

void DRAWSVG::writeBlockGroup(GROUP_ENTRY& group, LAYER_REC& entry, bool nodeMode, bool images)
{
  const std::string h = group.Name == FlaggedLayerName ? group.GetHandle() : std::string();
  BeginGroup(group.Name, group.Url, group.Description, h);
  for (COLOR_SET& set : entry.Sets) writeColorSet(set, h, nodeMode, images, false);
  EndGroup(group.Name, !group.Url.isEmpty());
}

int DRAWSVG::openLayerFile(const OdString& fileName, const OdString& layerName, VIEW_RECORD& view)
{
  OutputFileName = fileName;
  OdString name = OutputFileName;
  name += L"__";
  name += layerName;
  name += L".svg";
  printVerboseValue("Open Output File", name);
  if (OpenW(name, false, true) != 0)
  {
    printLine("Output File Open Error");
    printLine("File May Be In Use By Another Program");
    return 1;
  }
  BeginFile();
  OutputFailed = false;
  WriteHeader(view);
  return 0;
}

namespace
{
// The name with every character put through towlower, up to its first NUL:
// two names are equal so exactly when iCompare finds them equal.
std::wstring foldCase(const OdString& name)
{
  std::wstring folded;
  for (const OdChar* c = name.c_str(); *c; ++c)
    folded.push_back(static_cast<wchar_t>(std::towlower(static_cast<wint_t>(*c))));
  return folded;
}

// Display name of a layer for the viewer, safe inside an attribute.
std::string displayName(const OdString& name)
{
  std::string d = escU(name);
  replaceText(d, "\\U+", "\\u");
  d = xmlAscii(d);
  // A name that already held an escaped ampersand shows it once.
  replaceText(d, "&amp;amp;", "&amp;");
  return d;
}
}  // namespace

int DRAWSVG::OutputLayers(VIEW_RECORD& view, std::deque<LAYER_REC>& layers,
                          const OdString& fileName)
{
  const bool perLayer = FilePerLayer != 0;
  std::vector<OdString> written;
  NameIndex writtenIndex;
  // The group layers of each standard name, in group and layer order, so that
  // each layer finds its block parts without comparing every group layer.
  std::unordered_map<std::wstring, std::vector<std::pair<GROUP_ENTRY*, LAYER_REC*>>> groupLayers;
  for (GROUP_ENTRY& G : view.Groups)
    for (LAYER_REC& E : G.Layers) groupLayers[foldCase(E.StandardName)].emplace_back(&G, &E);
  for (LAYER_REC& L : layers)
  {
    if (L.Sets.empty()) continue;
    if (perLayer && openLayerFile(fileName, L.Name, view) != 0) return 1;
    const std::string P2 = xmlAscii(IdPostfix);
    const std::string I = xmlEscape(L.StandardName);
    written.push_back(L.StandardName);
    const bool nodeMode =
        !LinkRegionLayer.isEmpty() && L.Name == LinkRegionLayer && LinkTextLayer.isEmpty();
    out() << "<g id=\"layer_" << P2 << I << "\" class=\"layer_" << P2 << I
          << "\"  vljs:layerName=\"" << displayName(L.Name) << "\" vljs:status=\"ON\">"
          << std::endl;
    for (COLOR_SET& set : L.Sets) writeColorSet(set, std::string(), nodeMode, true, true);
    const auto inGroups = groupLayers.find(foldCase(L.StandardName));
    if (inGroups != groupLayers.end())
      for (const auto& entry : inGroups->second)
        writeBlockGroup(*entry.first, *entry.second, nodeMode, true);
    OutputHyperlinks(0);
    out() << "</g>" << std::endl;
    if (perLayer)
    {
      const bool failed = OutputFailed;
      const OdString path = GetPath();
      OutputTrailer();
      if (failed)
      {
        std::remove(toFileSystemName(path).c_str());
        printValue("SVG Output Failed", path);
        ++FailedFiles;
      }
    }
  }

  std::vector<OdString> blockNames, originals;
  NameIndex blockIndex;
  for (std::size_t i = 0; i < SvgLayerNames.size(); ++i)
  {
    const OdString& S = SvgLayerNames[i];
    if (writtenIndex.contains(written, S) || blockIndex.contains(blockNames, S)) continue;
    blockNames.push_back(S);
    originals.push_back(i < OriginalLayerNames.size() ? OriginalLayerNames[i] : S);
  }
  for (std::size_t j = 0; j < blockNames.size(); ++j)
  {
    const OdString& S = blockNames[j];
    if (perLayer && openLayerFile(fileName, S, view) != 0) return 1;
    const std::string P2 = xmlAscii(IdPostfix);
    std::string I2 = escU(S);
    replaceText(I2, "\\U+", "_u");
    replaceText(I2, "\\u", "_u");
    I2 = xmlAscii(I2);
    out() << "<g id=\"layer_" << P2 << I2 << "_block\" class=\"layer_" << P2 << I2
          << "_block\"  vljs:layerName=\"" << displayName(originals[j])
          << "\" vljs:status=\"ON\">" << std::endl;
    const int len = S.getLength();
    for (GROUP_ENTRY& G : view.Groups)
      for (LAYER_REC& E : G.Layers)
        if (E.StandardName.getLength() >= len && E.StandardName.left(len) == S)
          writeBlockGroup(G, E, false, false);
    out() << "</g>" << std::endl;
    if (perLayer) OutputTrailer();
  }
  return 0;
}

int DRAWSVG::BeginGroup(const OdString& name, const OdString& url, const OdString&,
                        const std::string& handle)
{
  try
  {
    if (name.find(L"TEXTNODE") >= 0) return 0;
    if (!url.isEmpty())
    {
      if (IsScriptUrl(url))
      {
        // A script link is kept as an inert anchor: the matching close tag stays valid.
        out() << "<a>";
        return 0;
      }
      std::string u = xmlAscii(escU(url));
      out() << "<a xlink:href=\"" << u << "\" target=\"_blank\">";
      return 0;
    }
    std::string N = escU(name);
    N = replaceChar(replaceChar(N, '\'', '_'), '"', '_');
    N = xmlAscii(N);
    ++GroupCounter;
    if (handle.empty())
      out() << "<g class=\"" << N << "\" id=\"Block_" << IdPostfix << N << "_" << GroupCounter
            << "\">";
    else
      out() << "<g class=\"" << N << " vljs_block\" vljs:handle='" << xmlAscii(handle)
            << "' id=\"Block_" << IdPostfix << N << "_" << GroupCounter << "\">";
  }
  catch (...)
  {
    printValue("Error in BeginGroup", name);
  }
  return 0;
}

int DRAWSVG::EndGroup(const OdString& name, bool anchor)
{
  try
  {
    if (name.find(L"TEXTNODE") >= 0) return 0;
    out() << (anchor ? "</a>" : "</g>");
  }
  catch (...)
  {
    printValue("Error in EndGroup", name);
  }
  return 0;
}

// ---- Layer name cleaning ----

void DRAWSVG::CleanLayerName(OdString& name)
{
  static const wchar_t kTable[] =
      L"AAAAAA_CEEEEIIIIDNOOOOOxOUUUUYP_aaaaaa_ceeeeiiiionooooo_0uuuuypy";
  name.replace(L"\\U+", L"\\u");
  int k;
  while ((k = name.findOneOf(L" &#()-.$[]|?@!%^*{}")) >= 0) name.setAt(k, L'_');
  name.replace(L"\u00C6", L"AE");
  name.replace(L"\u00DF", L"SS");
  name.replace(L"\u00E6", L"ae");
  name.replace(L"\u00D8", L"OE");
  name.replace(L"\u00F8", L"oe");
  int s = name.find(L"\\u");
  int i = 0;
  while (i < name.getLength())
  {
    if (i == s)
    {
      name.setAt(i, L'_');
      s = name.find(L"\\u", i + 5);
      i += 6;
      continue;
    }
    const unsigned c = static_cast<unsigned>(name.getAt(i));
    if (c >= 160 && c <= 191) name.setAt(i, L'_');
    else if (c >= 192 && c <= 255) name.setAt(i, kTable[c - 192]);
    ++i;
  }
}

void DRAWSVG::cleanLayerEntry(LAYER_REC& entry)
{
  // Trimmed by the wide-character classification.
  OdString n = entry.Name;
  int b = 0, e = n.getLength();
  while (b < e && std::iswspace(static_cast<wint_t>(n.getAt(b)))) ++b;
  while (e > b && std::iswspace(static_cast<wint_t>(n.getAt(e - 1)))) --e;
  entry.Name = n.mid(b, e - b);
  OdString clean = entry.Name;
  CleanLayerName(clean);
  entry.StandardName = clean;
  if (SvgNameIndex.contains(SvgLayerNames, clean)) return;
  SvgLayerNames.push_back(clean);
  OriginalLayerNames.push_back(entry.Name);
}

int DRAWSVG::StandardizeLayerNames()
{
  LayerNamesChanged();
  for (VIEW_RECORD& v : Views)
  {
    for (LAYER_REC& L : v.Layers) cleanLayerEntry(L);
    for (GROUP_ENTRY& G : v.Groups)
    {
      OdString n = G.Name;
      n.replace(L"&", L"and");
      CleanLayerName(n);
      G.Name = n;
      for (LAYER_REC& L : G.Layers) cleanLayerEntry(L);
    }
  }
  return 0;
}
