// JavaScript writer: construction, per-file state, output names, groups and hyperlinks.
#include "DRAWSNAP.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "CommonRoutines.h"
#include "ConsoleOutput.h"
#include "WriterNumberText.h"

DRAWSNAP::DRAWSNAP()
{
  printVerbose("Set Defaults");
  OutputBaseName.empty();
  SetPageWidth(2500);
  SetPageHeight(2500);
  Scale = 1.0;
  MinLineWidth = 0.1;
  ResetFile();
  StandardLayerNames.clear();
  OriginalLayerNames.clear();
  StandardNameIndex.clear();
  PageSizeSet = 0;
  UnitsCode = 0;
  printVerbose("Set Stroke Font Array");
  StrokeFonts = {"SIVAN", "SIVAN_M", "HEBREW",   "HEBTXT", "HEBTXTN",
                 "MIRYM", "MIRY",    "MICHAL_M", "MICHAL", "HTXT"};
  printVerbose("Done with Defaults");
  DeviceFlag = 1;
}

DRAWSNAP::~DRAWSNAP() = default;

int DRAWSNAP::FixOutputName(OdString& name)
{
  printVerbose("Fix Output Name");
  SetOutputBaseName(name);
  name += L".js";
  return 0;
}

int DRAWSNAP::NewPage()
{
  printVerbose("New Picture");
  ResetFile();
  return 0;
}

int DRAWSNAP::ResetFile()
{
  printVerbose("In ResetFile SNAP");
  try
  {
    MinDistance = 1.0 / std::pow(10.0, CoordinatePrecision);
    SetLayerName(OdString(L"0"));
    SetLineWidth(0.1);
    SetColorIndex(7);
    ColorIndex = -1;
    NewColorIndex = -1;
    GroupName.empty();
    InGroup = 0;
    InNodeGroup = 0;
    Hyperlinks.clear();
    HyperlinkUrls.clear();
    HyperlinkDescriptions.clear();
    HyperlinkUrl.empty();
    HyperlinkDescription.empty();
    CurrentHyperlink = nullptr;
    ThumbGroupPending = 1;
    ThumbPathPending = 0;
    ClearCurrentSelection();
    // With the selection gone the next primitive must select its colour set
    // again, even on the layer and colour it had before.
    LastLayerName.empty();
    LastColorIndex = -1;
    DrawFirstPoint = true;
  }
  catch (...)
  {
    printLine("Error in JS ResetFile");
  }
  return 0;
}

int DRAWSNAP::SetHyperlink(const OdString& url, const OdString& description)
{
  printVerbose("Set Hyperlink");
  try
  {
    if (InNodeGroup) return 0;
    HyperlinkUrl = url;
    HyperlinkDescription = description;
    if (SelectHyperlinkRecord(url, description, 0)) return 1;
  }
  catch (...)
  {
    printLine("Error in SetHyperlink");
  }
  return 0;
}

int DRAWSNAP::ClearHyperlink()
{
  printVerbose("Clear Hyperlink");
  CurrentHyperlink = nullptr;
  HyperlinkUrl.empty();
  HyperlinkDescription.empty();
  return 0;
}

int DRAWSNAP::BeginGroup(const OdString& name)
{
  printVerbose("Begin Group");
  printVerboseValue("Group", name);
  try
  {
    if (name.find(L"TEXTNODE") < 0)
    {
      GroupName = name;
      InGroup = 1;
      if (name.find(L"NODE_") == 0) InNodeGroup = 1;
    }
  }
  catch (...)
  {
    printValue("Error in BeginGroup", name);
  }
  return 0;
}

int DRAWSNAP::EndGroup(const OdString& name)
{
  printVerbose("End Group");
  try
  {
    if (name.find(L"NODE_") == 0) InNodeGroup = 0;
    if (InGroup)
    {
      GroupName.empty();
      InGroup = 0;
    }
  }
  catch (...)
  {
    printValue("Error in EndGroup", name);
  }
  return 0;
}

std::ostream& DRAWSNAP::Out()
{
  // Every statement goes to the open file; before a header was written the
  // stream of the closed file swallows the text instead of crashing.
  return ScriptStream ? *ScriptStream : static_cast<std::ostream&>(GetStream());
}

std::string DRAWSNAP::Plain(double value)
{
  if (!std::isfinite(value)) return "0";
  // The "%g" form, without printf: this runs for every arc, and the text
  // must keep its "." whatever locale the program runs in.
  char text[40];
  const std::to_chars_result r = writer_text::toCharsGeneral(text, text + sizeof(text), value);
  if (r.ec != std::errc()) return "0";
  return std::string(text, r.ptr);
}

std::string DRAWSNAP::JsText(const OdString& text)
{
  return jsStringEscape(text);
}

namespace
{
// Letters of the alphabets a drawing's layer names are commonly written in;
// all of them are identifier characters in JavaScript.
bool isIdentifierLetter(unsigned c)
{
  if (c >= 0xC0 && c <= 0x24F) return c != 0xD7 && c != 0xF7;
  if (c >= 0x391 && c <= 0x3C9) return c != 0x3A2;  // Greek
  if (c >= 0x400 && c <= 0x481) return true;        // Cyrillic
  if (c >= 0x48A && c <= 0x52F) return true;
  if (c >= 0x5D0 && c <= 0x5EA) return true;    // Hebrew
  if (c >= 0x620 && c <= 0x64A) return true;    // Arabic
  if (c >= 0x3041 && c <= 0x3096) return true;  // Hiragana
  if (c >= 0x30A1 && c <= 0x30FA) return true;  // Katakana
  if (c >= 0x4E00 && c <= 0x9FFF) return true;  // CJK
  if (c >= 0xAC00 && c <= 0xD7A3) return true;  // Hangul
  return false;
}
}  // namespace

std::string DRAWSNAP::JsIdentifier(const OdString& name)
{
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  const int length = name.getLength();
  const OdChar* text = name.c_str();
  for (int i = 0; i < length; ++i)
  {
    const unsigned c = static_cast<unsigned>(text[i]);
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
        c == '$')
      out += static_cast<char>(c);
    else if (isIdentifierLetter(c))
    {
      out += "\\u";
      out += kHex[(c >> 12) & 0xF];
      out += kHex[(c >> 8) & 0xF];
      out += kHex[(c >> 4) & 0xF];
      out += kHex[c & 0xF];
    }
    else
      out += '_';
  }
  return out;
}

bool DRAWSNAP::IsScriptUrl(const OdString& url)
{
  // Browsers drop blanks and control characters before they read a scheme,
  // so "java\tscript:" runs as well as "javascript:".
  std::string scheme;
  bool colon = false;
  const int length = url.getLength();
  const OdChar* text = url.c_str();
  for (int i = 0; i < length && scheme.size() < 16; ++i)
  {
    const unsigned c = static_cast<unsigned>(text[i]);
    if (c <= 0x20 || c == 0x7F) continue;
    if (c == ':')
    {
      colon = true;
      break;
    }
    scheme += (c < 0x80) ? static_cast<char>(std::tolower(static_cast<int>(c))) : '?';
  }
  return colon && (scheme == "javascript" || scheme == "vbscript" || scheme == "data");
}

int DRAWSNAP::WidthIndex(double width) const
{
  const double w = width * Scale;
  for (std::size_t i = 0; i < LineWidths.size(); ++i)
    if (std::fabs(LineWidths[i] - w) < 0.01) return static_cast<int>(i);
  return 0;
}
