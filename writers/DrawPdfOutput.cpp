// PDF writer: colours, filled areas, paths, lines, arcs, circles and texts of one
// view written onto the current page.
#include <hpdf.h>

#include <cmath>
#include <cstring>
#include <string>

#include "CommonRoutines.h"
#include "ConsoleOutput.h"
#include "DRAWPDF.h"

namespace
{
// Degrees to radians, as the rest of the writers convert them.
const double kDegToRad = 0.017453;
// The largest number libharu writes unchanged into a content stream.
const double kMaxReal = HPDF_LIMIT_MAX_REAL;
// libharu's limits of a line width and a font size, in points.
const double kMaxLineWidth = HPDF_MAX_LINEWIDTH;
const double kMaxFontSize = HPDF_MAX_FONTSIZE;

bool isControlChar(unsigned char c)
{
  return c < 0x20 || c == 0x7F;
}
}  // namespace

bool DRAWPDF::ToPage(double x, double y, float& px, float& py) const
{
  const double dx = x - PageMinX;
  const double dy = y - PageMinY;
  if (!std::isfinite(dx) || !std::isfinite(dy) || std::fabs(dx) > kMaxReal ||
      std::fabs(dy) > kMaxReal)
    return false;
  px = static_cast<float>(dx);
  py = static_cast<float>(dy);
  return true;
}

float DRAWPDF::PageLineWidth(double width) const
{
  const double w = 1.44 * width;
  if (!(w >= 0.0)) return 0.0f;  // negative and NaN widths draw the thinnest line
  if (w > kMaxLineWidth)
  {
    printValue("PDF line width above 100, set to 100", w);
    return static_cast<float>(kMaxLineWidth);
  }
  return static_cast<float>(w);
}

int DRAWPDF::OutputLayers(std::deque<LAYER_REC>& layers, bool fills)
{
  for (LAYER_REC& layer : layers)
  {
    if (layer.Sets.empty()) continue;
    printVerboseValue("Output Layer", layer.StandardName);
    for (COLOR_SET& set : layer.Sets)
    {
      SetColor(set.ColorIndex);
      if (fills)
      {
        if (!set.Images.empty()) printVerbose("Output embeddedImages");
        if (!set.FilledPaths.empty())
        {
          printVerbose("Output Fills");
          OutputFills(set.FilledPaths);
        }
        continue;
      }
      if (!set.Fonts.empty())
      {
        printVerbose("Output Fonts");
        OutputFonts(set.Fonts);
      }
      if (!set.Paths.empty())
      {
        printVerbose("Output Paths");
        OutputPaths(set.Paths);
      }
      if (!set.Lines.empty())
      {
        printVerbose("Output Lines");
        OutputLines(set.Lines);
      }
      if (!set.Arcs.empty())
      {
        printVerbose("Output Arcs");
        OutputArcs(set.Arcs);
      }
      if (!set.Circles.empty())
      {
        printVerbose("Output Ellipses");
        OutputEllipses(set.Circles);
      }
    }
    printVerbose("Done with Layer");
  }
  return 0;
}

int DRAWPDF::SetColor(int index)
{
  if (!PdfPage) return 0;
  if (index == 0) index = 7;
  double r = 0.0, g = 0.0, b = 0.0;
  if (index > 0 && index < static_cast<int>(Colors.size()))
  {
    const RGB_COLOR& c = Colors[static_cast<size_t>(index)];
    r = c.Red / 255.0;
    g = c.Green / 255.0;
    b = c.Blue / 255.0;
  }
  // Components outside 0-255 would make libharu refuse the colour.
  auto clamp01 = [](double v) { return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v); };
  r = clamp01(r);
  g = clamp01(g);
  b = clamp01(b);
  if (IsGrayscale())
  {
    const float grey = static_cast<float>(clamp01(0.3 * r + 0.59 * g + 0.11 * b));
    HPDF_Page_SetGrayStroke(PdfPage, grey);
    HPDF_Page_SetGrayFill(PdfPage, grey);
  }
  else if (IsMonochrome())
  {
    const float grey = (r > 0.9 && g > 0.9 && b > 0.9) ? 1.0f : 0.0f;
    HPDF_Page_SetGrayStroke(PdfPage, grey);
    HPDF_Page_SetGrayFill(PdfPage, grey);
  }
  else
  {
    HPDF_Page_SetRGBStroke(PdfPage, static_cast<float>(r), static_cast<float>(g),
                           static_cast<float>(b));
    HPDF_Page_SetRGBFill(PdfPage, static_cast<float>(r), static_cast<float>(g),
                         static_cast<float>(b));
  }
  ClearPdfError();
  return 0;
}

int DRAWPDF::OutputFills(std::vector<PATH_RECORD> paths)
{
  if (!PdfPage) return 0;
  int drawnAny = 0;
  try
  {
    for (const PATH_RECORD& path : paths)
    {
      if (path.Points.size() <= 2) continue;
      // A fill with a point the page cannot hold is left out whole: a partial
      // outline would fill a wrong area.
      std::vector<float> xs, ys;
      bool valid = true;
      for (const WrPoint2d& p : path.Points)
      {
        float px = 0, py = 0;
        if (!ToPage(p.x, p.y, px, py))
        {
          valid = false;
          break;
        }
        xs.push_back(px);
        ys.push_back(py);
      }
      if (!valid)
      {
        printLine("Filled area with invalid coordinates skipped");
        continue;
      }
      WrPoint2d last = path.Points[0];
      bool drawn = false;
      for (size_t i = 1; i < path.Points.size(); ++i)
      {
        const WrPoint2d& p = path.Points[i];
        if (std::fabs(p.x - last.x) < Tolerance && std::fabs(p.y - last.y) < Tolerance) continue;
        // Until the first step is drawn, `last` is still the first point.
        if (!drawn) HPDF_Page_MoveTo(PdfPage, xs[0], ys[0]);
        HPDF_Page_LineTo(PdfPage, xs[i], ys[i]);
        last = p;
        drawn = true;
      }
      if (drawn)
      {
        HPDF_Page_Fill(PdfPage);
        drawnAny = 1;
      }
      ClearPdfError();
    }
  }
  catch (...)
  {
    printLine("Error in OutputPath");
  }
  return drawnAny;
}

int DRAWPDF::OutputPaths(std::vector<PATH_RECORD> paths)
{
  if (!PdfPage) return 0;
  int drawnAny = 0;
  try
  {
    double width = -1.0;
    bool widthPending = false;
    bool open = false;  // drawn since the last stroke
    for (const PATH_RECORD& path : paths)
    {
      if (path.LineWidth != width)
      {
        if (open) HPDF_Page_Stroke(PdfPage);
        open = false;
        width = path.LineWidth;
        widthPending = true;
      }
      if (path.Points.size() <= 1) continue;
      bool valid = true;
      float px = 0, py = 0;
      for (const WrPoint2d& p : path.Points)
        if (!ToPage(p.x, p.y, px, py)) valid = false;
      if (!valid)
      {
        printLine("Path with invalid coordinates skipped");
        continue;
      }
      WrPoint2d last = path.Points[0];
      bool started = false;
      for (size_t i = 1; i < path.Points.size(); ++i)
      {
        const WrPoint2d& p = path.Points[i];
        if (std::fabs(p.x - last.x) < Tolerance && std::fabs(p.y - last.y) < Tolerance) continue;
        if (!started)
        {
          if (widthPending) HPDF_Page_SetLineWidth(PdfPage, PageLineWidth(width));
          widthPending = false;
          ToPage(last.x, last.y, px, py);
          HPDF_Page_MoveTo(PdfPage, px, py);
          started = true;
        }
        ToPage(p.x, p.y, px, py);
        HPDF_Page_LineTo(PdfPage, px, py);
        last = p;
        open = true;
        drawnAny = 1;
      }
    }
    if (open) HPDF_Page_Stroke(PdfPage);
    ClearPdfError();
  }
  catch (...)
  {
    printLine("Error in OutputPath");
  }
  return drawnAny;
}

int DRAWPDF::OutputLines(std::vector<LINE_RECORD> lines)
{
  if (!PdfPage) return 0;
  int drawnAny = 0;
  try
  {
    double width = -1.0;
    bool open = false;
    for (const LINE_RECORD& line : lines)
    {
      if (line.LineWidth != width)
      {
        if (open) HPDF_Page_Stroke(PdfPage);
        open = false;
        width = line.LineWidth;
        HPDF_Page_SetLineWidth(PdfPage, PageLineWidth(width));
      }
      if (std::fabs(line.X2 - line.X1) < Tolerance && std::fabs(line.Y2 - line.Y1) < Tolerance)
        continue;
      float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      if (!ToPage(line.X1, line.Y1, x1, y1) || !ToPage(line.X2, line.Y2, x2, y2))
      {
        printLine("Line with invalid coordinates skipped");
        continue;
      }
      HPDF_Page_MoveTo(PdfPage, x1, y1);
      HPDF_Page_LineTo(PdfPage, x2, y2);
      open = true;
      drawnAny = 1;
    }
    if (open) HPDF_Page_Stroke(PdfPage);
    ClearPdfError();
  }
  catch (...)
  {
    printLine("Error in OutputPath");
  }
  return drawnAny;
}

int DRAWPDF::OutputArcs(std::vector<ARC_RECORD> arcs)
{
  if (!PdfPage) return 0;
  int drawnAny = 0;
  try
  {
    double width = -1.0;
    for (const ARC_RECORD& arc : arcs)
    {
      if (arc.LineWidth != width)
      {
        width = arc.LineWidth;
        printVerboseValue("SetLineWidth", 1.44 * width);
        HPDF_Page_SetLineWidth(PdfPage, PageLineWidth(width));
      }
      double a1 = 90.0 - arc.EndAngle;
      double a2 = 90.0 - arc.StartAngle;
      float cx = 0, cy = 0, ex = 0, ey = 0, lo = 0, hi = 0;
      const double r = arc.Radius;
      const double endX = arc.CenterX + r * std::cos(arc.EndAngle * kDegToRad);
      const double endY = arc.CenterY + r * std::sin(arc.EndAngle * kDegToRad);
      if (!std::isfinite(a1) || !std::isfinite(a2) || !(r > 0.0) || !std::isfinite(r) ||
          !ToPage(arc.CenterX, arc.CenterY, cx, cy) || !ToPage(endX, endY, ex, ey) ||
          !ToPage(arc.CenterX - r, arc.CenterY - r, lo, lo) ||
          !ToPage(arc.CenterX + r, arc.CenterY + r, hi, hi))
      {
        printLine("Arc with invalid values skipped");
        continue;
      }
      if (a2 < a1)
      {
        a1 += 360.0;
        a2 += 360.0;
      }
      if (a1 < 0.0)
      {
        a1 += 360.0;
        a2 += 360.0;
      }
      // libharu turns negative angles up by whole turns one at a time: far-off
      // angles are brought near first so that it never loops for long.
      if (a1 < 0.0 || a1 >= 720.0)
      {
        const double shift = std::floor(a1 / 360.0) * 360.0;
        a1 -= shift;
        a2 -= shift;
      }
      printVerbose("Output Arc");
      HPDF_Page_MoveTo(PdfPage, ex, ey);
      if (a2 - a1 >= 360.0)
      {
        // libharu refuses a whole turn as an arc; it is the full circle.
        HPDF_Page_Circle(PdfPage, cx, cy, static_cast<float>(r));
      }
      else
      {
        HPDF_Page_Arc(PdfPage, cx, cy, static_cast<float>(r), static_cast<float>(a1),
                      static_cast<float>(a2));
      }
      HPDF_Page_Stroke(PdfPage);
      ClearPdfError();
      drawnAny = 1;
    }
    printVerbose("Done with Output Arcs");
  }
  catch (...)
  {
    printLine("Error in OutputArcs");
  }
  return drawnAny;
}

int DRAWPDF::OutputEllipses(const std::vector<CIRCLE_RECORD>& circles)
{
  if (!PdfPage) return 0;
  int drawnAny = 0;
  try
  {
    std::vector<char> done(circles.size(), 0);
    for (size_t i = 0; i < circles.size(); ++i)
    {
      if (done[i]) continue;
      const double width = circles[i].LineWidth;
      HPDF_Page_SetLineWidth(PdfPage, PageLineWidth(width));
      for (size_t k = i; k < circles.size(); ++k)
      {
        // NaN widths never equal themselves: such a record makes its own group.
        if (done[k] || !(circles[k].LineWidth == width || k == i)) continue;
        done[k] = 1;
        const CIRCLE_RECORD& c = circles[k];
        if (c.Type != kPrimCircle || !(c.Radius > 0.25)) continue;
        float cx = 0, cy = 0, lo = 0, hi = 0, sx = 0, sy = 0;
        if (!std::isfinite(c.Radius) || !ToPage(c.CenterX, c.CenterY, cx, cy) ||
            !ToPage(c.CenterX - c.Radius, c.CenterY - c.Radius, lo, lo) ||
            !ToPage(c.CenterX + c.Radius, c.CenterY + c.Radius, hi, hi) ||
            !ToPage(c.CenterX + c.Radius, c.CenterY, sx, sy))
        {
          printLine("Circle with invalid values skipped");
          continue;
        }
        HPDF_Page_MoveTo(PdfPage, sx, sy);
        HPDF_Page_Circle(PdfPage, cx, cy, static_cast<float>(c.Radius));
        HPDF_Page_Stroke(PdfPage);
        drawnAny = 1;
      }
      ClearPdfError();
    }
  }
  catch (...)
  {
    printLine("Error in OutputEllipses");
  }
  return drawnAny;
}

int DRAWPDF::OutputFonts(std::deque<FONT_RECORD> fonts)
{
  if (fonts.empty()) return 0;
  printVerbose("Output Fonts");
  if (!PdfPage) return 1;
  try
  {
    for (const FONT_RECORD& font : fonts)
    {
      if (font.Texts.empty()) continue;
      if (GetTrueTypeFontName().empty())
      {
        printVerbose("No font loaded, texts not drawn");
        continue;
      }
      HPDF_Page_SetTextRenderingMode(PdfPage, HPDF_FILL);
      printVerboseValue("Font Name", GetTrueTypeFontName());
      PdfFont = HPDF_GetFont(PdfDoc, GetTrueTypeFontName().c_str(), "CP1252");
      printVerbose("Set Font And Size");
      double size = 0.8 * font.Size;
      if (size < 1.0) size = 1.0;
      if (!PdfFont || !(size <= kMaxFontSize))
      {
        printValue("Text size not allowed in PDF, texts skipped", size);
        ClearPdfError();
        continue;
      }
      if (HPDF_Page_SetFontAndSize(PdfPage, PdfFont, static_cast<float>(size)) != HPDF_OK)
      {
        ClearPdfError();
        continue;
      }
      OutputTexts(font.Texts);
    }
  }
  catch (...)
  {
    printLine("Error in OutputFonts");
  }
  return 1;
}

int DRAWPDF::OutputTexts(std::vector<TEXT_RECORD> texts)
{
  if (!PdfPage) return 0;
  int drawnAny = 0;
  try
  {
    for (const TEXT_RECORD& text : texts)
    {
      std::string label = text.Text.toAnsiCStr();
      if (!text.Tag.isEmpty() && equalsNoCase(label, "**EMPTY**")) continue;

      float x = 0, y = 0;
      const double a = kDegToRad * text.Rotation;
      if (!ToPage(text.X, text.Y, x, y) || !std::isfinite(a))
      {
        printLine("Text with invalid position skipped");
        continue;
      }
      bool control = false;
      for (char c : label) control = control || isControlChar(static_cast<unsigned char>(c));
      if (control || label.size() > HPDF_LIMIT_MAX_STRING_LEN)
      {
        printLine(control ? "Text with control characters skipped"
                          : "Text too long for PDF skipped");
        continue;
      }

      replaceAll(label, "\\\\", "\\");
      replaceAll(label, "\\(", "(");
      // Characters the narrow form cannot hold show as "?".
      for (size_t at = label.find("\\U+"); at != std::string::npos; at = label.find("\\U+", at))
      {
        if (label.size() - at < 7) break;
        label.replace(at, 7, "?");
        ++at;
      }

      HPDF_Page_BeginText(PdfPage);
      if (text.Rotation == 0.0)
        HPDF_Page_MoveTextPos(PdfPage, x, y);
      else
      {
        const float c = static_cast<float>(std::cos(a));
        const float s = static_cast<float>(std::sin(a));
        HPDF_Page_SetTextMatrix(PdfPage, c, s, -s, c, x, y);
      }
      HPDF_Page_ShowText(PdfPage, label.c_str());
      HPDF_Page_EndText(PdfPage);
      ClearPdfError();
      drawnAny = 1;
    }
  }
  catch (...)
  {
    printLine("Error in OutputTexts");
  }
  return drawnAny;
}
