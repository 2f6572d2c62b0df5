// JavaScript writer: file naming and the fixed layout of each script.
#include <cmath>
#include <ostream>

#include "CommonRoutines.h"
#include "ConsoleOutput.h"
#include "DRAWSNAP.h"
#include "WriterServices.h"

namespace
{
const char* unitsWord(int code)
{
  switch (code)
  {
    case 1:
      return "inches";
    case 2:
      return "feet";
    case 3:
      return "yards";
    case 4:
      return "miles";
    case 5:
      return "mm";
    case 6:
      return "cm";
    case 7:
      return "m";
    default:
      return "none";
  }
}
}  // namespace

int DRAWSNAP::OutputDrawing()
{
  printVerbose("Output Drawing");
  try
  {
    StandardizeLayerNames();
    if (ScriptBaseName.isEmpty())
    {
      ScriptBaseName = writer_services::withoutExtension(OutputFileName);
    }
    bool firstView = true;
    for (VIEW_RECORD& view : Views)
    {
      CurrentView = &view;
      OdString fileName = ScriptBaseName;
      const bool layoutFile = view.ViewType == kViewLayout && ColorTableMode != 1000;
      if (firstView && !layoutFile && view.ViewType != kViewNamed)
        fileName += L".js";
      else
      {
        switch (view.ViewType)
        {
          case kViewLastSaved:
            fileName += L"__LastSavedView.js";
            break;
          case kViewModelSpace:
            fileName += L"__ModelSpace.js";
            break;
          case kViewPaperSpace:
            fileName += L"__PaperSpace.js";
            break;
          case kViewLayout:
            ++LayoutCount;
            fileName += L"__Layout";
            fileName += OdString(formatPaddedInt(LayoutCount, 2, '0').c_str());
            fileName += L".js";
            break;
          case kViewNamed:
            ++ViewCount;
            fileName += L"__View";
            fileName += OdString(formatPaddedInt(ViewCount, 2, '0').c_str());
            fileName += L".js";
            break;
          default:
            fileName += L".js";
            break;
        }
      }
      OutputFileName = fileName;
      const std::string narrow = escapeNonAscii(fileName, OdString(L"\\u"), OdString(L""));
      if (Open(narrow.c_str(), false, true) != 0)
      {
        printLine("Output File Open Error");
        printLine("File May Be In Use By Another Program");
        return 1;
      }
      firstView = false;
      OutputHeader();
      OutputTrailer();
      Close();
      ScriptStream = nullptr;
      ResetFile();
    }
    GarbageCollection();
  }
  catch (...)
  {
    printLine("Error in OutputDrawing");
    if (IsOpened()) Close();
    ScriptStream = nullptr;
  }
  return 0;
}

int DRAWSNAP::OutputHeader()
{
  printVerbose("Header");
  ScriptStream = &GetStream();
  std::ostream& out = Out();
  LineWidths.clear();
  LineWidths.push_back(MinLineWidth);
  LineWidths.push_back(MinLineWidth / 10.0);

  const int n = GetPageCount();
  int current = 0;
  if (CurrentView)
  {
    for (int i = 0; i < n && current == 0; ++i)
      if (GetPageName(i) == CurrentView->Name) current = i + 1;
  }
  if (current == 0)
  {
    OdString title = OutputFileName;
    const int slash = title.reverseFind(L'/');
    if (slash >= 0) title = title.right(title.getLength() - slash - 1);
    const int dot = title.reverseFind(L'.');
    if (dot >= 0) title = title.left(dot);
    for (int i = 0; i < n && current == 0; ++i)
      if (GetPageFile(i) == title) current = i + 1;
  }
  if (current == 0) current = 1;

  out << "var multiPages = { multiPages: " << n << "," << std::endl;
  out << "                   currentPage:" << current << "," << std::endl;
  out << "                   pages : [" << std::endl;
  for (int i = 0; i < n; ++i)
  {
    out << "                        { fileName:\"" << JsText(GetPageFile(i)) << "\", pageName:\""
        << JsText(GetPageName(i)) << "\"}";
    if (i + 1 < n) out << ",";
    out << std::endl;
  }
  out << "                   ]" << std::endl;
  out << "};" << std::endl;
  ColorIndex = 7;
  NewColorIndex = 7;
  return 0;
}

int DRAWSNAP::OutputTrailer()
{
  printVerbose("Output Trailer");
  std::ostream& out = Out();
  const double h = H();

  if (CurrentView && CurrentView->Layers.empty())
  {
    UnitsCode = 0;
    PageValues[0] = 0.0;
    PageValues[1] = 500.0;
    PageValues[4] = 1.0;
    DrawEmptyView();
  }

  if (PageSizeSet)
  {
    out << "var worldUnits = { globalOrigin: { x: " << Plain(PageValues[0])
        << ", y: " << Plain(PageValues[1]) << "}," << std::endl;
    out << "\t\t\t\t\t\tunits: \"" << unitsWord(UnitsCode) << "\"," << std::endl;
    out << "\t\t\t\t\t\tsvgToWorldUnits: " << Plain(PageValues[4]) << std::endl;
    out << "};" << std::endl;
  }
  else
    printVerbose("Page Size Not Set, Units Matrix not output");

  static const char* const kBuilding[] = {"var buildings = {",
                                          "\tBUILDING_NAME_GOES_HERE: {",
                                          "\t\tname: \"\",",
                                          "\t\tcompany: \"\",",
                                          "\t\taddress: \"\",",
                                          "\t\tcity: \"\",",
                                          "\t\tstate: \"\",",
                                          "\t\tzipcode: \"\",",
                                          "\t\tcountry: \"\",",
                                          "\t\tFacMgr: \"\",",
                                          "\t\tFacMgr_title: \"\",",
                                          "\t\tFacMgr_email: \"\",",
                                          "\t\tFacMgr_phone: \"\",",
                                          "\t\tfloors: {",
                                          "\t\t\tFLOOR_NAME_GOES_HERE: {",
                                          "\t\t\t\tname: \"name_of_file_to_appear\",",
                                          "\t\t\t\tfile: \"file_name\",",
                                          "\t\t\t\trooms: {"};
  for (const char* line : kBuilding) out << line << std::endl;

  const int rooms = OutputNodes(0);
  // The link entries are counted first so the separator goes only between two lists.
  if (rooms > 0 && !Hyperlinks.empty()) out << "," << std::endl;
  OutputURLs(0);

  for (const char* line : {"\t\t\t\t}", "\t\t\t}", "\t\t}", "\t}", "}", ""})
    out << line << std::endl;
  for (const char* line :
       {"var mxBuilding = \"BUILDING_NAME_GOES_HERE\";", "var mxFloor = \"FLOOR_NAME_GOES_HERE\";",
        "var mxRooms = new Array();", "var mxTBorder  = new Array();", "var mxText  = new Array();",
        "var mxURLs  = new Array();"})
    out << line << std::endl;
  for (const char* line : {"function drawPaths (paper){", "mxRooms.length = 0;",
                           "mxTBorder.length = 0;", "mxText.length = 0;", "mxURLs.length = 0;"})
    out << line << std::endl;
  OutputNodes(1);
  OutputURLs(1);
  out << "}" << std::endl << std::endl;

  OutputThumbEntities();

  out << "var layers_all;" << std::endl;

  double minX, minY, maxX, maxY;
  GetExtents(minX, minY, maxX, maxY);
  const double w = std::fmax(std::fabs(maxX - minX), std::fabs(maxY - minY));
  const double pageExtent = static_cast<double>(GetPageExtent());
  double minWidth = pageExtent > 0.0 ? w / pageExtent * MinLineWidth : 0.0;
  if (!std::isfinite(minWidth) || minWidth < 0.6) minWidth = 0.6;
  out << "var vljs_MinWidth = " << Plain(minWidth) << ";" << std::endl;
  out << "var vljs_HatchLW = vljs_MinWidth/10.0;" << std::endl;
  for (std::size_t i = 2; i < LineWidths.size(); ++i)
    out << "var vljs_LW" << i << " = vljs_MinWidth * " << Plain(LineWidths[i] / MinLineWidth) << ";"
        << std::endl;
  out << "var vljs_NumberOfLineWidths = " << LineWidths.size() << ";" << std::endl;

  out << "function drawDrawing (paper){" << std::endl;
  out << "var bb, tx;" << std::endl;
  out << "layers_all = paper.g();" << std::endl;

  StandardLayerNames.clear();
  OriginalLayerNames.clear();
  StandardNameIndex.clear();
  StandardizeLayerNames();
  OutputEntities();
  OutputLayerTable();

  out << "var actualLLX = " << Plain(minX) << ";" << std::endl;
  out << "var actualLLY = " << Plain(h - maxY) << ";" << std::endl;
  out << "var actualURX = " << Plain(maxX) << ";" << std::endl;
  out << "var actualURY = " << Plain(h - minY) << ";" << std::endl;

  for (const char* line :
       {"$(document).ready(function() {", "\tSetUpMx(1,15);", "\t    nodes_loaded = true;",
        "     floor_loaded = true;", "\t\tthumbs_loaded = true;", "});", "SetUpMx(1,15);",
        "nodes_loaded = true;", "floor_loaded = true;", "thumbs_loaded = true;"})
    out << line << std::endl;
  return 0;
}

int DRAWSNAP::OutputLayerTable()
{
  printVerbose("Output Layer Table");
  std::ostream& out = Out();
  const std::size_t n = StandardLayerNames.size();
  out << std::endl;
  out << "layerTable = { numberOfLayers: " << n << "," << std::endl;
  out << "\t\t\tlayers: [" << std::endl;
  for (std::size_t i = 0; i < n; ++i)
  {
    const std::string s = JsIdentifier(StandardLayerNames[i]);
    const OdString original = i < OriginalLayerNames.size() ? OriginalLayerNames[i] : OdString();
    out << "\t\t\t\t\t\t{ layer: layer_" << s << ", layerClass: \"layer_" << s
        << "\", layerName: \"" << JsText(original) << "\", status : \"ON\"}";
    if (i + 1 < n) out << ",";
    out << std::endl;
  }
  out << "\t\t\t\t\t ]" << std::endl;
  out << "};" << std::endl << std::endl;
  out << "}" << std::endl << std::endl;
  for (std::size_t i = 0; i < n; ++i)
    out << "var layer_" << JsIdentifier(StandardLayerNames[i]) << ";" << std::endl;
  out << std::endl;
  out << "var layerTable;" << std::endl;
  return 0;
}
