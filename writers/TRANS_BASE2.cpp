// Translator base: construction, virtual slot defaults, set-up, page list.
#include "TRANS_BASE2.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "ConsoleOutput.h"
#include "OdAnsiString.h"
#include "OdCharRoutines.h"
#include "CommonRoutines.h"
#include "WriterServices.h"

namespace
{
const RGB_COLOR kBaseColors[16] = {{0, 0, 0},       {255, 255, 255}, {255, 0, 0},   {0, 255, 0},
                                   {255, 255, 0},   {0, 0, 255},     {255, 0, 255}, {0, 255, 255},
                                   {192, 192, 192}, {128, 128, 128}, {128, 0, 128}, {0, 128, 0},
                                   {128, 0, 0},     {128, 128, 0},   {0, 0, 128},   {0, 128, 128}};

RGB_COLOR rgb(int r, int g, int b)
{
  RGB_COLOR c;
  c.Red = static_cast<std::int16_t>(r);
  c.Green = static_cast<std::int16_t>(g);
  c.Blue = static_cast<std::int16_t>(b);
  return c;
}

}  // namespace

TRANS_BASE2::TRANS_BASE2()
{
  printVerbose("Define Generic Defaults");
  PageFirstPoint = true;
  DrawFirstPoint = true;
  MinDistance = 15.1;
  Scale = 1.0;
  LineWidthScale = 1.0;
  SvgWidthFactor = 0.02;
  SvgFontFactor = 16.0;
  LineType = 0;
  ColorCount = 0;

  printVerbose("Define Color Table");
  Colors.assign(kBaseColors, kBaseColors + 16);
  ColorCount = 16;

  MinLineWidth = 0.01;
  CoordinatePrecision = 2;
  ResetLineType();
  SetColorIndex(7);
  LayerName.empty();
  ColorTableMode = 0;
  ForceMinLineWidth = 0;
  LastLayerName.empty();
  LastColorIndex = -1;
  InNode = 0;
  TextAsGeometry = 0;
  GroupOpen = 0;
  LastLineTypeName = L"CONTINUOUS";
  RecentLineCount = 0;
  PageText.clear();
}

TRANS_BASE2::~TRANS_BASE2() = default;

// ---- Virtual slot defaults ----
int TRANS_BASE2::CreateDrawing()
{
  return 1;
}
int TRANS_BASE2::SaveDrawing()
{
  return 1;
}
int TRANS_BASE2::OutputDrawing()
{
  return 1;
}
int TRANS_BASE2::IsVectorOutput()
{
  return 0;
}
int TRANS_BASE2::FixOutputName(OdString&)
{
  return 1;
}
void TRANS_BASE2::WriteOutput() {}
int TRANS_BASE2::NewPage()
{
  return 0;
}
int TRANS_BASE2::IsPagedOutput()
{
  return 0;
}
int TRANS_BASE2::IsRasterOutput()
{
  return 0;
}
int TRANS_BASE2::SupportsTrueColor()
{
  return 0;
}
int TRANS_BASE2::GetFormatCode()
{
  return 0;
}
int TRANS_BASE2::IsSingleDocument()
{
  return 1;
}

int TRANS_BASE2::SetHyperlink(const OdString& url, const OdString& description)
{
  try
  {
    HyperlinkUrl = url;
    HyperlinkDescription = description;
    HyperlinkUrls.push_back(url);
    HyperlinkDescriptions.push_back(description);
  }
  catch (...)
  {
    printLine("Error in SetHyperlink");
  }
  return 0;
}

int TRANS_BASE2::SelectHyperlinkRecord(const OdString& url, const OdString& description,
                                       std::int32_t kind)
{
  for (HYPERLINK_RECORD& record : Hyperlinks)
  {
    if (record.Url == url)
    {
      CurrentHyperlink = &record;
      return 1;
    }
  }
  HYPERLINK_RECORD record;
  record.Url = url;
  record.Description = description;
  record.Kind = kind;
  Hyperlinks.push_back(record);
  CurrentHyperlink = &Hyperlinks.back();
  return 0;
}

int TRANS_BASE2::ClearHyperlink()
{
  if (!HyperlinkUrls.empty()) HyperlinkUrls.clear();
  if (!HyperlinkDescriptions.empty()) HyperlinkDescriptions.clear();
  return 0;
}

// ---- Set-up ----
void TRANS_BASE2::SetFontPath(const OdString& path)
{
  try
  {
    FontPath = path;
  }
  catch (...)
  {
    printLine("Error setting Font Path");
  }
}

bool TRANS_BASE2::GetFontPath(OdString& path) const
{
  path = FontPath;
  return !FontPath.isEmpty();
}

void TRANS_BASE2::SetInputFileName(const OdString& name)
{
  try
  {
    InputFileName = name;
  }
  catch (...)
  {
    printLine("Error setting Input File Name");
  }
}

void TRANS_BASE2::SetOutputFileName(const OdString& name)
{
  try
  {
    OdString file = name;
    OdString base = OutputBaseName;
    if (base.isEmpty())
    {
      base = writer_services::withoutExtension(name);
    }
    OutputFileName = file;
    OutputBaseName = base;
  }
  catch (...)
  {
    printLine("Error setting Output File Name");
  }
}

void TRANS_BASE2::SetOutputBaseName(OdString& name)
{
  try
  {
    name = writer_services::withoutExtension(name);
    OutputBaseName = name;
  }
  catch (...)
  {
    printLine("Error setting Output Base Name");
  }
}

void TRANS_BASE2::SetColorTableMode(int mode)
{
  ColorTableMode = mode;
  if (mode != 1000) return;
  try
  {
    std::vector<RGB_COLOR> table;
    table.reserve(256);
    const int first[10][3] = {{0, 0, 0},       {128, 0, 0},    {0, 128, 0},   {128, 128, 0},
                              {0, 0, 128},     {128, 0, 128},  {0, 128, 128}, {192, 192, 192},
                              {192, 220, 192}, {166, 202, 240}};
    for (const auto& c : first) table.push_back(rgb(c[0], c[1], c[2]));
    for (int r = 0; r < 6; ++r)
      for (int g = 0; g < 6; ++g)
        for (int b = 0; b < 6; ++b) table.push_back(rgb(r * 51, g * 51, b * 51));
    for (int i = 0; i < 20; ++i)
    {
      const int v = i * 255 / 19;
      table.push_back(rgb(v, v, v));
    }
    const int last[10][3] = {{255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},
                             {0, 255, 0},     {255, 255, 0},   {0, 0, 255},     {255, 0, 255},
                             {0, 255, 255},   {255, 255, 255}};
    for (const auto& c : last) table.push_back(rgb(c[0], c[1], c[2]));
    Colors.swap(table);
    ColorCount = static_cast<std::int32_t>(Colors.size());
  }
  catch (...)
  {
    printLine("Error in SetColorTableMode");
  }
}

void TRANS_BASE2::SetColorMode(int mode)
{
  if (mode == 1)
  {
    Monochrome = 1;
    Grayscale = 0;
  }
  else
  {
    Monochrome = 0;
    Grayscale = mode == 2 ? 1 : 0;
  }
}

void TRANS_BASE2::SetLineWidthScale(double scale)
{
  printVerboseValue("Line Width Scale set to", scale);
  // A NaN scale would pass the bound test and poison every width.
  if (!(scale >= 0.01))
  {
    std::ostringstream line;
    line << "LineWidthScale out of bounds. Limitted to 0.01. Was: " << scale;
    printLine(line.str());
    scale = 0.01;
  }
  LineWidthScale = scale;
}

void TRANS_BASE2::SetPageSize(double, double, double factor, double minX, double minY, double maxX,
                              double maxY)
{
  printVerbose("Write Page Size");
  PageValues[0] = minX;
  PageValues[1] = minY;
  PageValues[2] = maxX;
  PageValues[3] = maxY;
  PageValues[4] = factor;
  PageSizeSet = 1;
}

void TRANS_BASE2::SetTextOption(const OdString& text)
{
  try
  {
    TextOption = OdAnsiString(text).c_str();
  }
  catch (...)
  {
    printLine("Error in SetTextOption");
  }
}

void TRANS_BASE2::SetEntityHandle(std::uint64_t handle)
{
  char text[24];
  std::snprintf(text, sizeof(text), "%llX", static_cast<unsigned long long>(handle));
  EntityHandle = text;
}

void TRANS_BASE2::SetAttributeTag(const OdString& tag, bool invisible)
{
  AttributeTag = tag;
  AttributeInvisible = invisible ? 1 : 0;
}

void TRANS_BASE2::ClearAttributeTag()
{
  AttributeTag.empty();
  AttributeInvisible = 0;
}

void TRANS_BASE2::SetCoordinatePrecision(int decimals)
{
  // Beyond 20 decimals no double gains digits, and the text must fit its buffer.
  CoordinatePrecision = decimals < 0 ? 0 : (decimals > 20 ? 20 : decimals);
}

double TRANS_BASE2::GetExtentsWidth() const
{
  return PageExtents.isValidExtents() ? PageExtents.maxPoint().x - PageExtents.minPoint().x : 0.0;
}

double TRANS_BASE2::GetExtentsHeight() const
{
  return PageExtents.isValidExtents() ? PageExtents.maxPoint().y - PageExtents.minPoint().y : 0.0;
}

void TRANS_BASE2::GetExtents(double& minX, double& minY, double& maxX, double& maxY) const
{
  minX = PageExtents.minPoint().x;
  minY = PageExtents.minPoint().y;
  maxX = PageExtents.maxPoint().x;
  maxY = PageExtents.maxPoint().y;
}

void TRANS_BASE2::RestoreExtents(const VIEW_RECORD& view)
{
  DrawExtents = view.DrawExtents;
  PageExtents = view.PageExtents;
}

bool TRANS_BASE2::IsEmptyWindow() const
{
  // NaN sizes count as empty too.
  return !(WindowMaxX - WindowMinX > 0.0) || !(WindowMaxY - WindowMinY > 0.0);
}

// ---- Page list ----
int TRANS_BASE2::AddPage(const OdString& name, const OdString& path)
{
  try
  {
    OdString file = path;
    const int sep = lastPathSeparator(path);
    if (sep >= 0 && path.getLength() > 2) file = path.mid(sep + 1);
    Pages.emplace_back(name, file);
  }
  catch (...)
  {
    printLine("Error in AddPage");
  }
  return GetPageCount();
}

int TRANS_BASE2::AddPage(const char* name, const char* path)
{
  return AddPage(OdString(name ? name : ""), OdString(path ? path : ""));
}

OdString TRANS_BASE2::GetPageName(int i) const
{
  return i >= 0 && i < GetPageCount() ? Pages[static_cast<std::size_t>(i)].first : OdString();
}

OdString TRANS_BASE2::GetPageFile(int i) const
{
  return i >= 0 && i < GetPageCount() ? Pages[static_cast<std::size_t>(i)].second : OdString();
}

OdString TRANS_BASE2::FindPageFile(const OdString& name) const
{
  for (const auto& page : Pages)
    if (page.first == name) return page.second;
  return OdString();
}

OdString TRANS_BASE2::FindPageName(const OdString& file) const
{
  for (const auto& page : Pages)
    if (page.second == file) return page.first;
  return OdString();
}

int TRANS_BASE2::FindPageByName(const OdString& name) const
{
  try
  {
    const OdAnsiString wanted(name);
    for (std::size_t i = 0; i < Pages.size(); ++i)
    {
      const std::string escaped = escapeNonAscii(Pages[i].first, OdString(L"\\u"), OdString());
      if (odStrICmpA(wanted.c_str(), escaped.c_str()) == 0) return static_cast<int>(i);
    }
  }
  catch (...)
  {
  }
  return -1;
}

int TRANS_BASE2::FindPageByFile(const OdString& file) const
{
  try
  {
    for (std::size_t i = 0; i < Pages.size(); ++i)
      if (file.iCompare(Pages[i].second) == 0) return static_cast<int>(i);
  }
  catch (...)
  {
  }
  return -1;
}
