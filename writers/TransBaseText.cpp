// Translator base: texts filed per font and size, and the empty-view placeholder.
#include <cctype>
#include <cmath>

#include "ConsoleOutput.h"
#include "OdAnsiString.h"
#include "TRANS_BASE2.h"

namespace
{
std::string lowerAscii(std::string s)
{
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Escapes of the drawing's text made fit for the writers' string literals:
// "\U+XXXX" becomes "\uXXXX", escaped quotes and parentheses lose their
// backslash, every other backslash is doubled.
OdString cleanEscapes(OdString t)
{
  static const wchar_t* const kSteps[][2] = {{L"\\'", L"'"},
                                             {L"\\\"", L"\""},
                                             {L"''", L"\""},
                                             {L"\\(", L"("},
                                             {L"\\)", L")"},
                                             {L"\\U+", L"**u"},
                                             {L"\\", L"\\\\"},
                                             {L"**u", L"\\u"},
                                             {L"**'", L"\\'"},
                                             {L"**\"", L"\\\""},
                                             {L"\\\\M+19900", L"\\u2122"}};
  for (const auto& step : kSteps) t.replace(step[0], step[1]);
  return t;
}

// Control characters cannot be written into the SVG or JavaScript files.
OdString withoutControls(const OdString& text)
{
  OdString out;
  const int n = text.getLength();
  const OdChar* p = text.c_str();
  for (int i = 0; i < n; ++i)
    if (p[i] >= 0x20 && p[i] != 0x7F) out += p[i];
  return out;
}
}  // namespace

bool TRANS_BASE2::IsStrokeFont(const std::string& fontName) const
{
  for (const std::string& f : StrokeFonts)
    if (f == fontName) return true;
  return false;
}

FONT_RECORD* TRANS_BASE2::SetFont(const std::string& requested, double size)
{
  try
  {
    const std::string name = lowerAscii(requested) == "txt" ? std::string("arial") : requested;
    if (CurrentFont && CurrentFont->FontName == name && CurrentFont->Size == size)
      return CurrentFont;
    if (!CurrentColorSet)
    {
      printLine("Error in SetFont");
      return nullptr;
    }
    for (FONT_RECORD& font : CurrentColorSet->Fonts)
      if (font.FontName == name && font.Size == size) return &font;
    CurrentColorSet->Fonts.emplace_back();
    FONT_RECORD& font = CurrentColorSet->Fonts.back();
    font.FontName = name;
    font.Size = size;
    font.Written = 0;
    return &font;
  }
  catch (...)
  {
    printLine("Error in SetFont");
  }
  return nullptr;
}

int TRANS_BASE2::DrawText(const TEXT_DATA& item)
{
  if (InNode) return 0;
  try
  {
    if (!std::isfinite(item.X) || !std::isfinite(item.Y) || !std::isfinite(item.Height) ||
        !std::isfinite(item.Rotation))
      return 0;
    const std::string narrow = lowerAscii(OdAnsiString(item.Text).c_str());
    if (narrow.find("xref") != std::string::npos && narrow.find(".dwg") != 0) return 0;
    const OdString visible = withoutControls(item.Text);
    if (visible.isEmpty()) return 0;
    ApplyColor();
    CheckAttributes();
    const std::string fontName = item.FontName.empty() ? std::string("Arial") : item.FontName;
    const double size = Scale * item.Height;
    const OdString text = cleanEscapes(visible);
    const double x = Scale * item.X;
    const double y = Scale * item.Y;
    AddExtentsPoint(true, x, y);
    CurrentFont = SetFont(fontName, size);
    if (!CurrentFont) return 0;
    TEXT_RECORD record;
    record.X = x;
    record.Y = y;
    record.Text = text;
    record.Tag = AttributeTag;
    record.Invisible = AttributeInvisible;
    record.Rotation = size < 0.01 ? 0.0 : item.Rotation;
    record.Extra = item.Extra;
    CurrentFont->Texts.push_back(record);
  }
  catch (...)
  {
  }
  return 0;
}

void TRANS_BASE2::DrawEmptyView()
{
  try
  {
    const double w = static_cast<double>(PageWidth);
    const double h = static_cast<double>(PageHeight);
    UnitsCode = 0;
    const WrExtents2d box(WrPoint2d(0.0, 0.0), WrPoint2d(h, w));
    DrawExtents = box;
    PageExtents = box;
    SetLayerName(OdString(L"0"));
    SetColorIndex(14);
    SetLineWidth(0.03);
    CheckAttributes();
    CurvePoints.clear();
    CurvePoints.emplace_back(10.0, 510.0);
    CurvePoints.emplace_back(2990.0, 510.0);
    CurvePoints.emplace_back(2990.0, w - 2490.0);
    CurvePoints.emplace_back(10.0, w - 2490.0);
    CurvePoints.emplace_back(10.0, 510.0);
    DrawCurvePoints();
    CurrentFont = SetFont("Arial", std::fabs(w) / 2.0 / 7.0);
    if (CurrentFont)
    {
      TEXT_RECORD record;
      record.X = 0.2 * std::fabs(h) / 2.0;
      record.Y = w - 0.9 * std::fabs(w) / 2.0;
      record.Text = L"Empty View";
      record.Rotation = 20.0;
      record.Extra = 1.0;
      CurrentFont->Texts.push_back(record);
    }
    AddExtentsPoint(true, 0.0, 500.0);
    AddExtentsPoint(true, 3000.0, 2500.0);
  }
  catch (...)
  {
    printLine("Error in DrawEmptyView");
  }
}
