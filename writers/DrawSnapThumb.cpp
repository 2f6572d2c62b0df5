// JavaScript writer: the grey overview copy of the view ("drawThumb").
#include <cmath>
#include <ostream>

#include "ConsoleOutput.h"
#include "DRAWSNAP.h"
#include "TextSink.h"

namespace
{
const char kThumbClose[] =
    "\").attr({stroke: \"rgb(153,153,153,255)\" , \"stroke-width\" : vljs_MinWidth})";
}  // namespace

void DRAWSNAP::ThumbSegmentStart(TextSink& out)
{
  if (ThumbGroupPending)
  {
    out << "layer_thumb = paper.group(" << '\n' << "paper.path(\"";
    ThumbGroupPending = 0;
  }
  else if (ThumbPathPending)
  {
    out << "," << '\n' << "paper.path(\"";
    ThumbPathPending = 0;
  }
}

void DRAWSNAP::ThumbPoint(TextSink& out, double x, double y)
{
  out << Plain(x) << "," << Plain(H() - y);
}

int DRAWSNAP::OutputThumbEntities()
{
  printVerbose("Output Thumb Entities");
  std::ostream& out = Out();
  out << "var layer_thumb;" << std::endl;
  out << "function drawThumb (paper){" << std::endl;
  ThumbGroupPending = 1;
  ThumbMinLength = static_cast<double>(GetPageExtent()) * GetSvgWidthFactor();
  std::int32_t c = 1;
  if (CurrentView)
  {
    for (const LAYER_REC& layer : CurrentView->Layers)
    {
      for (const COLOR_SET& s : layer.Sets)
      {
        if (!s.FilledPaths.empty()) OutputThumbPaths(s.FilledPaths, c);
        if (!s.Paths.empty())
        {
          OutputThumbPaths(s.Paths, c);
          OutputThumbLines(s.Lines, c);
        }
        if (c > 500)
        {
          out << kThumbClose;
          c = 0;
          ThumbPathPending = 1;
        }
      }
    }
  }
  if (!ThumbGroupPending)
  {
    // A call is still open only when segments followed the last close.
    if (c > 0 && !ThumbPathPending) out << kThumbClose;
    out << std::endl << ");" << std::endl << "layer_thumb.attr(hide);" << std::endl;
  }
  out << "}" << std::endl << std::endl;
  out << "thumbs_loaded = true;" << std::endl;
  return 0;
}

namespace
{
bool finitePoint(const WrPoint2d& p)
{
  return std::isfinite(p.x) && std::isfinite(p.y);
}
}  // namespace

void DRAWSNAP::OutputThumbPaths(const std::vector<PATH_RECORD>& paths, std::int32_t& counter)
{
  printVerbose("Output Thumb Paths");
  TextSink out(Out());
  const double t = ThumbMinLength;
  try
  {
    for (const PATH_RECORD& r : paths)
    {
      if (r.Points.empty()) continue;
      WrPoint2d p = r.Points[0];
      for (std::size_t i = 1; i < r.Points.size(); ++i)
      {
        const WrPoint2d& q = r.Points[i];
        if (finitePoint(p) && finitePoint(q) &&
            (std::fabs(q.x - p.x) > t || std::fabs(q.y - p.y) > t))
        {
          ThumbSegmentStart(out);
          out << "M";
          ThumbPoint(out, p.x, p.y);
          out << "L";
          ThumbPoint(out, q.x, q.y);
          if (++counter % 10 == 0) out << " ";
        }
        p = q;
      }
    }
  }
  catch (...)
  {
    printLine("Error in OutputThumb");
  }
}

void DRAWSNAP::OutputThumbLines(const std::vector<LINE_RECORD>& lines, std::int32_t& counter)
{
  printVerbose("Output Thumb Lines");
  TextSink out(Out());
  const double t = ThumbMinLength;
  try
  {
    for (const LINE_RECORD& r : lines)
    {
      if (!finitePoint(WrPoint2d(r.X1, r.Y1)) || !finitePoint(WrPoint2d(r.X2, r.Y2))) continue;
      if (std::fabs(r.X1 - r.X2) > t || std::fabs(r.Y1 - r.Y2) > t)
      {
        ThumbSegmentStart(out);
        out << "M";
        ThumbPoint(out, r.X1, r.Y1);
        out << "L";
        ThumbPoint(out, r.X2, r.Y2);
        if (++counter % 10 == 0) out << " ";
      }
    }
  }
  catch (...)
  {
    printLine("Error in OutputThumb");
  }
}
