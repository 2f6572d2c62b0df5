// SVG writer: the elements of one colour set (fills, polylines, lines, points,
// arcs, circles, texts, images) and the hyperlink areas.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "CommonRoutines.h"
#include "ConsoleOutput.h"
#include "DRAWSVG.h"
#include "TextSink.h"

#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace
{
// A new empty file "cx2019-XXXXXX.png" in TMPDIR (or /tmp) that only this
// process can reach; "" when none can be made.
std::string makePrivateTempPng()
{
  const char* dir = std::getenv("TMPDIR");
  if (!dir || !*dir) dir = "/tmp";
  std::string pattern(dir);
  pattern += "/cx2019-XXXXXX.png";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = mkstemps(name.data(), 4);
  if (fd < 0) return std::string();
  close(fd);
  return std::string(name.data());
}
}  // namespace

namespace
{
// Node numbers of the viewer's room and handle nodes; never reset in a run.
std::int32_t g_nodeCounter = 0;

std::string xmlAscii(const std::string& s) { return xmlEscape(OdString(s.c_str())); }

// A character that XML 1.0 allows, as a code point.
bool isXmlChar(unsigned long c)
{
  if (c == 0x9 || c == 0xA || c == 0xD) return true;
  if (c < 0x20) return false;
  if (c >= 0xD800 && c <= 0xDFFF) return false;
  if (c == 0xFFFE || c == 0xFFFF) return false;
  return c <= 0x10FFFF;
}

void appendHexRef(std::string& out, unsigned long c)
{
  char buf[16];
  std::snprintf(buf, sizeof buf, "&#x%04lX;", c);
  out += buf;
}
}  // namespace

double DRAWSVG::strokeWidth(double lineWidth) const
{
  return (lineWidth < 0.1 ? 0.1 : lineWidth) * GetBaseLineWidth();
}

void DRAWSVG::writeId(TextSink& o, const char* element)
{
  ++ElementCounter;
  o << "<" << element << " id=\"vl_" << IdPostfix << ElementCounter << "\" ";
}

void DRAWSVG::writePoint(TextSink& o, double x, double y)
{
  o << TextX(x - DrawExtents.minPoint().x) << "," << TextY(DrawExtents.maxPoint().y - y);
}

void DRAWSVG::writeMove(TextSink& o, double dx, double dy, double qx, double qy)
{
  const double t = MinDistance;
  if (std::fabs(dy) < t)
  {
    if (std::fabs(dx) < 100)
      o << "h" << TextX(dx);
    else
      o << "H" << TextX(qx - DrawExtents.minPoint().x);
  }
  else if (std::fabs(dx) < t)
  {
    if (std::fabs(dy) < 100)
      o << "v" << TextY(-dy);
    else
      o << "V" << TextY(DrawExtents.maxPoint().y - qy);
  }
  else if (std::fabs(dx) < 100 && std::fabs(dy) < 100)
  {
    o << "l" << TextX(dx) << ",";
    o << TextY(-dy);
  }
  else
  {
    o << "L";
    writePoint(o, qx, qy);
  }
}

void DRAWSVG::writeSubpath(TextSink& o, const std::vector<WrPoint2d>& points)
{
  if (points.empty()) return;
  o << "M";
  writePoint(o, points[0].x, points[0].y);
  const double t = MinDistance;
  for (std::size_t i = 1; i < points.size(); ++i)
  {
    const WrPoint2d& p = points[i - 1];
    const WrPoint2d& q = points[i];
    const double dx = q.x - p.x, dy = q.y - p.y;
    if (!(std::fabs(dx) > t) && !(std::fabs(dy) > t)) continue;
    writeMove(o, dx, dy, q.x, q.y);
  }
}

// ---- Fills and paths ----

int DRAWSVG::OutputFill(const std::vector<PATH_RECORD>& fills, double opacity)
{
  try
  {
    if (fills.empty()) return 0;
    TextSink o(out());
    double previous = 0.0;
    for (std::size_t i = 0; i < fills.size(); ++i)
    {
      const PATH_RECORD& r = fills[i];
      if (i == 0 || r.LineWidth != previous)
      {
        if (i != 0) o << " Z \"/>" << '\n';
        writeId(o, "path");
        if (ColorClass)
          o << "class=\"fClr_" << ColorText << "\" opacity=\"" << opacity << "\" d=\"";
        else
          o << "fill=\"" << ColorText << "\" opacity=\"" << opacity << "\" stroke-width=\"0\" d=\"";
      }
      if (r.Count > 1) writeSubpath(o, r.Points);
      previous = r.LineWidth;
    }
    o << " Z \"/>" << '\n';
  }
  catch (...)
  {
    printLine("Error in OutputFill");
  }
  return 0;
}

int DRAWSVG::OutputPath(const std::vector<PATH_RECORD>& paths, bool nodeMode)
{
  try
  {
    if (paths.empty()) return 0;
    TextSink o(out());
    std::string lastKey;
    double lastWidth = -1.0;
    int lastType = 0;
    bool roomPending = false, open = false;
    for (const PATH_RECORD& r : paths)
    {
      if (r.Count > 1 && r.LineWidth >= 0.0 && r.Points.size() > 1)
      {
        const bool same = open && (!nodeMode || equalsNoCase(r.Handle, lastKey)) &&
                          r.LineWidth == lastWidth && r.LineType == lastType &&
                          r.LinkText.empty() && !roomPending;
        if (!same)
        {
          roomPending = false;
          lastKey = r.Handle;
          if (open) o << "\" />" << '\n';
          writeId(o, "path");
          if (!ColorClass) o << "stroke=\"" << ColorText << "\" fill=\"none\" ";
          if (r.LinkText.empty())
          {
            if (ColorClass || nodeMode || (r.LineType != lastType && r.LineType != 0))
            {
              o << "class=\"";
              if (ColorClass) o << "sClr_" << ColorText;
              if (r.LineType != 0) o << " " << GetLineTypeClass(r.LineType);
              if (nodeMode)
                o << " vljs_handles\" vljs:node='NODE_" << IdPostfix << ++g_nodeCounter
                  << "' vljs:handle='" << xmlAscii(r.Handle) << "' ";
              else
                o << "\" ";
            }
          }
          else
          {
            o << "class=\"";
            if (ColorClass) o << "sClr_" << ColorText << " ";
            if (r.LineType != lastType) o << GetLineTypeClass(r.LineType);
            o << "vljs_nodes\" vljs:node='NODE_" << IdPostfix << ++g_nodeCounter
              << "' vljs:roomId='" << xmlAscii(r.LinkText) << "' fill=\"transparent\" ";
            roomPending = true;
          }
          lastType = r.LineType;
          o << "stroke-width=\"" << strokeWidth(r.LineWidth) << "\" d=\"";
          open = true;
        }
        writeSubpath(o, r.Points);
      }
      lastWidth = r.LineWidth;
    }
    if (open) o << "\" />" << '\n';
  }
  catch (...)
  {
    printLine("Error in OutputPath");
  }
  return 0;
}

// ---- Lines and points ----

int DRAWSVG::OutputLines(const std::vector<LINE_RECORD>& lines)
{
  if (lines.empty()) return 0;
  TextSink o(out());
  double lastWidth = -1.0;
  int lastType = 0;
  bool open = false;
  const double t = MinDistance;
  for (const LINE_RECORD& r : lines)
  {
    const double x1 = r.X1 * Scale, y1 = r.Y1 * Scale, x2 = r.X2 * Scale, y2 = r.Y2 * Scale;
    const double dx = x2 - x1, dy = y2 - y1;
    if (std::fabs(dx) > t || std::fabs(dy) > t)
    {
      if (!open || r.LineWidth != lastWidth || r.LineType != lastType)
      {
        if (open) o << "\" />";
        writeId(o, "path");
        if (ColorClass)
        {
          o << "class=\"sClr_" << ColorText;
          if (r.LineType != 0) o << " " << GetLineTypeClass(r.LineType);
          o << "\" ";
        }
        else
        {
          if (r.LineType != 0) o << "class=\"" << GetLineTypeClass(r.LineType) << "\" ";
          o << "stroke=\"" << ColorText << "\" fill=\"none\" ";
        }
        o << "stroke-width=\"" << strokeWidth(r.LineWidth) << "\" d=\"";
        lastType = r.LineType;
        open = true;
      }
      o << "M";
      writePoint(o, x1, y1);
      writeMove(o, dx, dy, x2, y2);
    }
    lastWidth = r.LineWidth;
  }
  if (open) o << "\" />" << '\n';
  return 0;
}

int DRAWSVG::OutputPoints(const std::vector<WrPoint2d>& points)
{
  if (points.empty()) return 0;
  TextSink o(out());
  auto header = [this, &o]()
  {
    writeId(o, "path");
    if (ColorClass)
      o << "class=\"qvsPoints sClr_" << ColorText << "\" ";
    else
      o << "class=\"qvsPoints\" stroke=\"" << ColorText << "\" fill = \"none\" ";
    o << "stroke-width=\"" << GetBaseLineWidth() * 0.1 << "\" d=\"";
  };
  header();
  int count = 0;
  double rx = 0.0, ry = 0.0;
  for (const WrPoint2d& p : points)
  {
    if (count++ >= 250)
    {
      o << "\" />" << '\n';
      header();
      count = 0;
    }
    const double x = p.x * Scale, y = p.y * Scale;
    if (x == rx && y == ry) continue;
    rx = x;
    ry = y;
    o << "M";
    writePoint(o, x, y);
    o << "h.1";
  }
  o << "\" />" << '\n';
  return 0;
}

// ---- Arcs, circles and ellipses ----

int DRAWSVG::OutputArcs(const std::vector<ARC_RECORD>& arcs)
{
  if (arcs.empty()) return 0;
  TextSink o(out());
  double lastWidth = -1.0;
  for (std::size_t i = 0; i < arcs.size(); ++i)
  {
    const ARC_RECORD& r = arcs[i];
    if (i == 0 || r.LineWidth != lastWidth)
    {
      if (i != 0) o << "\" />";
      writeId(o, "path");
      if (ColorClass)
        o << "class=\"sClr_" << ColorText << "\" ";
      else
        o << "stroke=\"" << ColorText << "\" fill=\"none\" ";
      o << "stroke-width=\"" << strokeWidth(r.LineWidth) << "\" d=\"";
    }
    const double a0 = r.StartAngle * 0.017453, a1 = r.EndAngle * 0.017453;
    const double sx = r.CenterX + r.Radius * std::cos(a0), sy = r.CenterY + r.Radius * std::sin(a0);
    const double ex = r.CenterX + r.Radius * std::cos(a1), ey = r.CenterY + r.Radius * std::sin(a1);
    const int large = r.EndAngle - r.StartAngle > 180 ? 1 : 0;
    o << "M";
    writePoint(o, sx, sy);
    // The stream's default form (six significant digits), made once for both radii.
    char text[40];
    const char* end = writer_text::toCharsGeneral(text, text + sizeof(text), r.Radius).ptr;
    const std::string_view radius(text, static_cast<std::size_t>(end - text));
    o << "A " << radius << " " << radius << " 0 " << large << " 0 ";
    o << TextX(ex - DrawExtents.minPoint().x) << " " << TextY(DrawExtents.maxPoint().y - ey);
    lastWidth = r.LineWidth;
  }
  o << "\" />" << '\n';
  return 0;
}

int DRAWSVG::OutputCircles(std::vector<CIRCLE_RECORD>& circles, double opacity)
{
  if (!(opacity >= 0.0)) opacity = 0.0;
  if (opacity > 1.0) opacity = 1.0;
  if (circles.empty()) return 0;
  std::vector<double> widths;
  for (const CIRCLE_RECORD& r : circles)
  {
    if (opacity == 0.0 && r.Filled) continue;
    bool known = false;
    for (double w : widths) known = known || w == r.LineWidth;
    if (!known) widths.push_back(r.LineWidth);
  }
  int result = 0;
  for (double w : widths)
    if (OutputCirclesOfWidth(circles, w, opacity)) result = 1;
  return result;
}

int DRAWSVG::OutputCirclesOfWidth(std::vector<CIRCLE_RECORD>& circles, double width,
                                  double opacity)
{
  if (circles.empty()) return 0;
  if (!(opacity >= 0.0)) opacity = 0.0;
  if (opacity > 1.0) opacity = 1.0;
  const std::string lc = toLowerCopy(ColorText);
  const std::string c = lc == "black" || lc == "white" ? std::string("black") : ColorText;
  TextSink o(out());
  o << "<g ";
  if (ColorClass)
  {
    if (opacity != 0.0) o << "opacity=\"" << opacity << "\" class=\"fClr_" << c << " ";
    else o << "fill=\"none\" class=\"";
    o << "sClr_" << c << "\" >";
  }
  else
  {
    if (opacity != 0.0) o << "opacity=\"" << opacity << "\" fill=\"" << c << "\" ";
    else o << "fill=\"none\" ";
    o << "stroke=\"" << c << "\" >";
  }
  int result = 0;
  for (CIRCLE_RECORD& r : circles)
  {
    if (r.LineWidth != width || (r.Filled && opacity == 0.0)) continue;
    r.Filled = 1;
    if (r.Type == kPrimCircle && r.Radius > 0.25)
    {
      writeId(o, "circle");
      o << "stroke-width=\"" << strokeWidth(r.LineWidth) << "\" cx=\"";
      o << TextX(r.CenterX - DrawExtents.minPoint().x) << "\" cy=\"";
      o << TextY(DrawExtents.maxPoint().y - r.CenterY) << "\" r=\"" << r.Radius << "\" />" << '\n';
      result = 1;
    }
    else if (r.Type == kPrimEllipse && r.RadiusX > 0.25)
    {
      writeId(o, "ellipse");
      o << "stroke-width=\"" << strokeWidth(r.LineWidth) << "\" cx=\"";
      o << TextX(r.CenterX - DrawExtents.minPoint().x) << "\" cy=\"";
      o << TextY(DrawExtents.maxPoint().y - r.CenterY) << "\" rx=\"" << r.RadiusX << "\" ry=\""
        << r.RadiusY << "\"  />" << '\n';
      result = 1;
    }
  }
  o << "</g>" << '\n';
  return result;
}

// ---- Text ----

int DRAWSVG::OutputFonts(std::deque<FONT_RECORD>& fonts, const std::string& blockHandle)
{
  if (fonts.empty()) return 0;
  for (FONT_RECORD& f : fonts) f.Written = 0;
  std::string lastFont;
  bool familyOpen = false;
  int result = 0;
  static const std::string allowed =
      " abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ01234567890_";
  for (FONT_RECORD& f : fonts)
  {
    if (f.Texts.empty())
    {
      f.Written = 1;
      continue;
    }
    if (!familyOpen || f.FontName != lastFont)
    {
      if (familyOpen) out() << "</g>" << std::endl;
      std::string family = f.FontName;
      if (family.empty() || family.find_first_not_of(allowed) != std::string::npos)
        family = "Arial";
      const std::string lc = toLowerCopy(ColorText);
      out() << "<g style=\"font-family:'" << family << "'; stroke:none; ";
      if (lc != "black" && lc != "white") out() << "fill:" << ColorText << ";\" >";
      else out() << "fill:black ;\" >";
      out() << std::endl;
      familyOpen = true;
      lastFont = f.FontName;
    }
    out() << "<g font-size=\"" << f.Size * 0.9 << "\" >" << std::endl;
    OutputText(f.Texts, blockHandle);
    out() << "</g>" << std::endl;
    f.Written = 1;
    result = 1;
  }
  if (familyOpen) out() << "</g>" << std::endl;
  return result;
}

std::string DRAWSVG::textContent(const OdString& text) const
{
  // Escapes for XML (and the viewer's own backslash and parenthesis escapes) on
  // the wide text; characters XML does not allow are left out.
  std::wstring w;
  for (int i = 0; i < text.getLength(); ++i)
  {
    const wchar_t ch = static_cast<wchar_t>(text.getAt(i));
    switch (ch)
    {
      case L'&': w += L"&amp;"; break;
      case L'<': w += L"&lt;"; break;
      case L'>': w += L"&gt;"; break;
      case L'\\': w += L"\\\\"; break;
      case L'(': w += L"\\("; break;
      default:
        if (static_cast<unsigned long>(ch) < 0x20 && ch != L'\t') break;  // control characters
        w += ch;
    }
  }
  std::string out;
  if (SvgTextFlag)
  {
    for (std::size_t i = 0; i < w.size(); ++i)
    {
      unsigned long c = static_cast<unsigned long>(w[i]) & 0xFFFFFFFFul;
      if (c < 128)
      {
        out += static_cast<char>(c);
        continue;
      }
      // A UTF-16 pair is one character.
      if (c >= 0xD800 && c <= 0xDBFF && i + 1 < w.size())
      {
        const unsigned long lo = static_cast<unsigned long>(w[i + 1]);
        if (lo >= 0xDC00 && lo <= 0xDFFF)
        {
          c = 0x10000 + ((c - 0xD800) << 10) + (lo - 0xDC00);
          ++i;
        }
      }
      appendHexRef(out, isXmlChar(c) ? c : 0xFFFD);
    }
    return out;
  }
  OdString ws(w.c_str());
  const OdString decoded = decodeUtf8(std::string(ws.toAnsiCStr()));
  const std::string bytes = decoded.toAnsiCStr();
  for (unsigned char b : bytes)
  {
    if (b < 128)
    {
      if (b >= 0x20 || b == '\t') out += static_cast<char>(b);
    }
    else if (b == 128)
      out += "&#8364;";
    else
      out += "&#" + std::to_string(static_cast<int>(b)) + ";";
  }
  std::size_t p;
  while ((p = out.find("\\U+")) != std::string::npos)
  {
    std::string hex = out.substr(p + 3, 4);
    unsigned long c = 0;
    bool ok = hex.size() == 4;
    for (char h : hex)
    {
      const int d = h >= '0' && h <= '9' ? h - '0'
                    : h >= 'A' && h <= 'F' ? h - 'A' + 10
                    : h >= 'a' && h <= 'f' ? h - 'a' + 10
                                           : -1;
      if (d < 0) ok = false;
      else c = c * 16 + static_cast<unsigned long>(d);
    }
    // A broken or forbidden escape must not become a broken reference.
    if (!ok || !isXmlChar(c)) hex = "FFFD";
    out.replace(p, 3 + (ok ? 4 : 0), "&#x" + hex + ";");
  }
  return out;
}

int DRAWSVG::OutputText(const std::vector<TEXT_RECORD>& texts, const std::string& blockHandle)
{
  int result = 0;
  TextSink o(out());
  for (const TEXT_RECORD& r : texts)
  {
    writeId(o, "text");
    const std::string X = p2x(r.X - DrawExtents.minPoint().x);
    const std::string Y = p2y(DrawExtents.maxPoint().y - r.Y);
    o << "x=\"" << X << "\" y=\"" << Y << "\" ";
    if (r.Rotation != 0.0 && std::isfinite(r.Rotation))
    {
      o << "transform=\"rotate(" << static_cast<long long>(std::trunc(360.0 - r.Rotation)) << " "
        << X << " " << Y << ") ";
      if (r.Extra != 0.9)
      {
        o << "translate(" << X << " " << p2y(-(DrawExtents.maxPoint().y - r.Y)) << ") ";
        o << "scale(" << 1 << " 1) ";
        o << "translate(" << p2x(-(r.X - DrawExtents.minPoint().x)) << " " << Y << ") ";
      }
      o << "\"";
    }
    if (!r.Tag.isEmpty())
    {
      std::string tag = escapeNonAscii(r.Tag, OdString(L"\\u"), OdString());
      std::string t;
      for (char ch : tag)
      {
        switch (ch)
        {
          case '&': t += "&amp;"; break;
          case '\'': t += "&apos;"; break;
          case '"': t += "&quot;"; break;
          case '<': t += "&lt;"; break;
          case '>': t += "&gt;"; break;
          default:
            if (static_cast<unsigned char>(ch) >= 0x20) t += ch;
        }
      }
      o << " class=\"vljs_attribute\" vljs:tag='" << t << "' ";
      if (!blockHandle.empty()) o << "vljs:blockhandle='" << xmlAscii(blockHandle) << "' ";
      if (r.Invisible) o << "style=\"visibility: hidden;\" ";
    }
    o << ">";
    std::string content = textContent(r.Text);
    if (HasTextOption() && equalsNoCase(content, GetTextOption())) content.clear();
    o << content << "</text>" << '\n';
    result = 1;
  }
  return result;
}

// ---- Images ----

int DRAWSVG::OutputImages(const std::vector<IMAGE_RECORD>& images)
{
  TextSink o(out());
  for (const IMAGE_RECORD& r : images)
  {
    std::string clip = r.FileName;
    {
      const std::size_t sep = r.FileName.find_last_of("/\\");
      const std::string last = sep == std::string::npos ? r.FileName : r.FileName.substr(sep + 1);
      const std::size_t dot = last.rfind('.');
      if (dot != std::string::npos) clip = last.substr(0, dot);
    }
    // Only a file that decodes as an image is embedded.
    std::string target = r.FileName;
    {
      const std::string ext4 = toLowerCopy(getExtension(r.FileName));
      // The converted copy goes to a private temporary file: the image's own
      // folder may be read-only, and a file there must never be overwritten.
      if (ext4 != "png" && ext4 != ".png") target = makePrivateTempPng();
    }
    if (target.empty() || convertRasterForOutput(r.FileName, target) != 0)
    {
      if (!target.empty() && target != r.FileName) std::remove(target.c_str());
      printValue("Image skipped", r.FileName);
      continue;
    }
    std::ostringstream data;
    setBase64Stream(data);
    const int rc = base64EncodeFile(target);
    if (target != r.FileName) std::remove(target.c_str());
    if (rc == kBase64CannotOpen)
    {
      printValue("Image skipped", r.FileName);
      continue;
    }
    if (rc != kBase64Ok)
    {
      printValue("Error reading image", r.FileName);
      OutputFailed = true;
      continue;
    }
    const std::string clipId = xmlAscii(clip);
    const bool hasClip = r.Boundary.size() > 1;
    if (hasClip)
    {
      o << "<clipPath id = \"Clip_" << clipId << "\">" << '\n';
      o << "   <path d=\"M";
      writePoint(o, r.Boundary[0].x, r.Boundary[0].y);
      for (std::size_t i = 1; i < r.Boundary.size(); ++i)
      {
        o << "L";
        writePoint(o, r.Boundary[i].x, r.Boundary[i].y);
      }
      o << "\" clip-rule=\"evenodd\" />" << '\n';
      o << "</clipPath>" << '\n';
    }
    o << "<image x=\"" << TextX(r.X1 - DrawExtents.minPoint().x) << "\" y=\""
      << TextY(DrawExtents.maxPoint().y - r.Y2) << "\" width=\"";
    o << TextX(r.X2 - r.X1) << "\" height=\"" << TextY(r.Y2 - r.Y1) << "\" xlink:href=\"";
    o << "data:image/png;base64," << data.str();
    o << "\" ";
    if (hasClip) o << "clip-path=\"url(#Clip_" << clipId << ")\" ";
    o << "/>" << '\n';
  }
  return 0;
}

// ---- Hyperlinks ----

void DRAWSVG::OutputHyperlinks(int)
{
  if (Hyperlinks.empty()) return;
  out() << "<g id=\"layer_" << IdPostfix << "URLs\">" << std::endl;
  for (int pass = 0; pass < 2; ++pass)
  {
    for (HYPERLINK_RECORD& r : Hyperlinks)
    {
      const bool block = r.Url.find(L"var_eq_eq_id") >= 0 || r.Paths.size() > 1;
      if (block != (pass == 1)) continue;
      if (!r.Paths.empty()) OutputPath(r.Paths, false);
      if (!r.Circles.empty()) OutputCircles(r.Circles, 0);
      std::ostream& o = out();
      o << "<a";
      // A script link is not written as a live link.
      if (!IsScriptUrl(r.Url)) o << " xlink:href=\"" << xmlEscape(r.Url) << "\"";
      o << (block ? " class=\"hyperlink vl-block\"" : " class=\"hyperlink vl-area\"");
      const std::string id = xmlEscape(r.Description);
      if (!id.empty()) o << " id=\"" << id << "\"";
      o << " data-uri=\"..\" target=\"_blank\">" << std::endl;
      if (!r.Paths.empty()) OutputFill(r.Paths, 0.01);
      if (!r.Circles.empty()) OutputCircles(r.Circles, 0.01);
      out() << "</a>" << std::endl;
    }
  }
  out() << "</g>" << std::endl;
}
