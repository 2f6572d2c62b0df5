// JavaScript writer: path strings for polylines, fills, lines and arcs, and circle calls.
#include <algorithm>
#include <cmath>
#include <ostream>

#include "ConsoleOutput.h"
#include "DRAWSNAP.h"
#include "TextSink.h"

namespace
{
constexpr double kDegToRad = 0.017453;
}  // namespace

void DRAWSNAP::MoveTo(TextSink& out, double x, double y)
{
  out << "M" << TextX(x) << ",";
  out << TextY(H() - y);
}

void DRAWSNAP::Segment(TextSink& out, const WrPoint2d& p, const WrPoint2d& q)
{
  // Short steps are written relative, long ones absolute, whichever is shorter
  // as text; horizontal and vertical steps drop the coordinate that stays.
  const double dx = q.x - p.x;
  const double dy = q.y - p.y;
  const double t = MinDistance;
  if (std::fabs(dy) < t)
  {
    if (std::fabs(dx) < 100.0)
      out << "h" << TextX(dx);
    else
      out << "H" << TextX(q.x);
  }
  else if (std::fabs(dx) < t)
  {
    if (std::fabs(dy) < 100.0)
      out << "v" << TextY(-dy);
    else
      out << "V" << TextY(H() - q.y);
  }
  else if (std::fabs(dx) < 100.0 && std::fabs(dy) < 100.0)
  {
    out << "l" << TextX(dx) << ",";
    out << TextY(-dy);
  }
  else
  {
    out << "L" << TextX(q.x) << ",";
    out << TextY(H() - q.y);
  }
}

int DRAWSNAP::OutputPathList(const std::vector<PATH_RECORD>& paths, int close)
{
  TextSink out(Out());
  bool open = false;
  double lastWidth = -1.0;
  int index = 0;
  bool nothingWritten = true;
  int k = 0;
  int result = 0;
  try
  {
    for (const PATH_RECORD& r : paths)
    {
      const std::size_t count =
          std::min(static_cast<std::size_t>(r.Count > 0 ? r.Count : 0), r.Points.size());
      if (count == 0) continue;
      if (!open)
      {
        out << "paper.path(\"";
        open = true;
      }
      if (r.LineWidth != lastWidth)
      {
        if (!nothingWritten)
        {
          WriteLineWeight(out, close, 1, index);
          out << "," << '\n' << "paper.path(\"";
        }
        lastWidth = r.LineWidth;
        index = WidthIndex(r.LineWidth);
      }
      MoveTo(out, r.Points[0].x, r.Points[0].y);
      nothingWritten = false;
      for (std::size_t i = 1; i < count; ++i)
      {
        Segment(out, r.Points[i - 1], r.Points[i]);
        result = 1;
        if (++k > 10)
        {
          out << " ";
          k = 0;
        }
      }
    }
    if (open) WriteLineWeight(out, close, 1, index);
  }
  catch (...)
  {
    printLine(close ? "Error in OutputFill" : "Error in OutputPath");
  }
  return result;
}

int DRAWSNAP::OutputFill(const std::vector<PATH_RECORD>& paths)
{
  printVerbose("Output Fill");
  return OutputPathList(paths, 1);
}

int DRAWSNAP::OutputPath(const std::vector<PATH_RECORD>& paths)
{
  printVerbose("Output Path");
  if (paths.empty()) return 0;
  return OutputPathList(paths, 0);
}

int DRAWSNAP::OutputLines(const std::vector<LINE_RECORD>& lines)
{
  printVerbose("Output Lines");
  if (lines.empty()) return 0;
  TextSink out(Out());
  out << "paper.path(\"";
  double lastWidth = -1.0;
  int index = 0;
  bool first = true;
  for (const LINE_RECORD& r : lines)
  {
    if (r.LineWidth != lastWidth)
    {
      if (!first)
      {
        WriteLineWeight(out, 0, 1, index);
        out << "," << '\n' << "paper.path(\"";
      }
      lastWidth = r.LineWidth;
      index = WidthIndex(r.LineWidth);
    }
    first = false;
    const WrPoint2d p(r.X1 * Scale, r.Y1 * Scale);
    const WrPoint2d q(r.X2 * Scale, r.Y2 * Scale);
    MoveTo(out, p.x, p.y);
    Segment(out, p, q);
  }
  WriteLineWeight(out, 0, 1, index);
  return 1;
}

int DRAWSNAP::OutputArcs(const std::vector<ARC_RECORD>& arcs)
{
  printVerbose("Output Arcs");
  if (arcs.empty()) return 0;
  TextSink out(Out());
  const double h = H();
  out << "paper.path(\"";
  double lastWidth = -1.0;
  int index = 0;
  bool first = true;
  for (const ARC_RECORD& a : arcs)
  {
    if (a.LineWidth != lastWidth)
    {
      if (!first)
      {
        WriteLineWeight(out, 0, 1, index);
        out << "," << '\n' << "paper.path(\"";
      }
      lastWidth = a.LineWidth;
      index = WidthIndex(a.LineWidth);
    }
    first = false;
    const double sa = a.StartAngle * kDegToRad;
    const double ea = a.EndAngle * kDegToRad;
    const double sx = a.CenterX + a.Radius * std::cos(sa);
    const double sy = a.CenterY + a.Radius * std::sin(sa);
    const double ex = a.CenterX + a.Radius * std::cos(ea);
    const double ey = a.CenterY + a.Radius * std::sin(ea);
    const char* large = (a.EndAngle - a.StartAngle > 180.0) ? "1" : "0";
    const std::string radius = Plain(a.Radius);
    out << "M" << TextX(sx) << ",";
    out << TextY(h - sy) << "A " << radius << " " << radius << " 0 " << large << " 0 " << TextX(ex)
        << " ";
    out << TextY(h - ey);
  }
  WriteLineWeight(out, 0, 1, index);
  return 1;
}

int DRAWSNAP::OutputEllipses(std::vector<CIRCLE_RECORD>& circles)
{
  printVerbose("Output Ellipses");
  if (circles.empty()) return 0;
  std::ostream& out = Out();
  int result = 0;
  bool first = true;
  for (std::size_t i = 0; i < circles.size(); ++i)
  {
    if (circles[i].Filled) continue;
    if (!first) out << "," << std::endl;
    first = false;
    OutputEllipsesAtSize(circles, circles[i].LineWidth);
    result = 1;
  }
  return result;
}

int DRAWSNAP::OutputEllipsesAtSize(std::vector<CIRCLE_RECORD>& circles, double width)
{
  printVerbose("Output Ellipses At Size");
  TextSink out(Out());
  const double h = H();
  const bool grouped = circles.size() > 1;
  if (grouped) out << "paper.group(" << '\n';
  int result = 0;
  for (CIRCLE_RECORD& c : circles)
  {
    if (c.Filled || c.LineWidth != width) continue;
    c.Filled = 1;
    const std::string x = p2x(c.CenterX);
    const std::string y = p2y(h - c.CenterY);
    if (c.Type == kPrimCircle && c.Radius > 0.25)
    {
      if (result) out << "," << '\n';
      out << "paper.circle(" << x << "," << y << "," << Plain(c.Radius) << ")";
      result = 1;
    }
    else if (c.Type == kPrimEllipse && c.RadiusX > 0.25)
    {
      if (result) out << "," << '\n';
      out << "paper.ellipse(" << x << "," << y << "," << Plain(c.RadiusX) << "," << Plain(c.RadiusY)
          << ")";
      if (c.Rotation != 0.0)
        out << ".attr({transform: \"r" << static_cast<long long>(std::trunc(360.0 - c.Rotation))
            << "," << x << "," << y << "\"})";
      result = 1;
    }
  }
  if (grouped) out << ")" << '\n';
  WriteLineWeight(out, 0, 0, WidthIndex(width));
  return result;
}
