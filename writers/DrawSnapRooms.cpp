// JavaScript writer: rooms from node layers and hotspots from hyperlinks.
#include <cmath>
#include <ostream>

#include "ConsoleOutput.h"
#include "DRAWSNAP.h"
#include "TextSink.h"

namespace
{
constexpr double kMaxCoordinate = 1e15;

bool usablePoints(const PATH_RECORD& r)
{
  for (const WrPoint2d& p : r.Points)
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::fabs(p.x) >= kMaxCoordinate ||
        std::fabs(p.y) >= kMaxCoordinate)
      return false;
  return true;
}
}  // namespace

int DRAWSNAP::OutputNodes(int mode)
{
  printVerbose("Output Nodes");
  std::ostream& out = Out();
  int n = 1;
  int written = 0;
  try
  {
    for (const NODE_ENTRY& e : Nodes)
    {
      if (e.Paths.size() <= 2) continue;
      const std::string name = JsText(e.Name);
      if (mode == 1)
      {
        out << "var uItem" << n << "=paper.path(\"";
        OutputNodePath(e.Paths);
        out << "\").data(\"node\",\"NODE_" << n << "\");" << std::endl;
        out << "mxRooms.push(uItem" << n << ");" << std::endl;
      }
      else
      {
        if (written > 0) out << "," << std::endl;
        out << "\t\t\t\t\tNODE_" << n << ": {" << std::endl;
        out << "\t\t\t\t\t\tname: \"" << name << "\"," << std::endl;
        out << "\t\t\t\t\t\tid: \"" << name << "\"," << std::endl;
        out << "\t\t\t\t\t\ttype: \"Space\"," << std::endl;
        out << "\t\t\t\t\t\tattributeStatus: \"unpopulated\"," << std::endl;
        out << "\t\t\t\t\t\tattributes: [{ name: \"Room Id\", value: \"\"}," << std::endl;
        static const char* const kNames[] = {"FirstName", "LastName",   "Phone",    "Building",
                                             "Floor",     "Department", "Division", "Dept Name",
                                             "Category",  "Type",       "Standard"};
        for (std::size_t i = 0; i < sizeof(kNames) / sizeof(kNames[0]); ++i)
          out << "\t\t\t\t\t\t\t\t{ name: \"" << kNames[i]
              << (i + 1 < sizeof(kNames) / sizeof(kNames[0]) ? "\", value: \"\"},"
                                                             : "\", value: \"\"}],")
              << std::endl;
        out << "\t\t\t\t\t\toccupancy: \"\"," << std::endl;
        out << "\t\t\t\t\t\ttags: { 1: \"\"}," << std::endl;
        out << "\t\t\t\t\t\tlinked: true" << std::endl;
        out << "\t\t\t\t\t\t}";
      }
      ++written;
      ++n;
    }
  }
  catch (...)
  {
    printLine("Error in OutputNodes");
  }
  return written;
}

void DRAWSNAP::OutputNodePath(const std::vector<PATH_RECORD>& paths)
{
  printVerbose("Output Node Path");
  TextSink out(Out());
  int k = 0;
  WrPoint2d current;
  for (const PATH_RECORD& r : paths)
  {
    if (!usablePoints(r)) continue;
    bool first = true;
    for (const WrPoint2d& q : r.Points)
    {
      if (first)
      {
        MoveTo(out, q.x, q.y);
        ++k;
        first = false;
      }
      else if (!(std::fabs(q.x - current.x) < MinDistance &&
                 std::fabs(q.y - current.y) < MinDistance))
      {
        Segment(out, current, q);
        ++k;
      }
      current = q;
      if (k > 10)
      {
        out << " ";
        k = 0;
      }
    }
  }
}

int DRAWSNAP::OutputURLs(int mode)
{
  printVerbose("Output URLs");
  std::ostream& out = Out();
  int m = static_cast<int>(Nodes.size()) + 1;
  int written = 0;
  try
  {
    for (const HYPERLINK_RECORD& link : Hyperlinks)
    {
      const std::string u = JsText(link.Url);
      // A script URL stays readable as the link's name but is never written
      // where the viewer would follow it.
      const std::string target = IsScriptUrl(link.Url) ? std::string() : u;
      const std::string d = JsText(link.Description);
      if (mode == 1)
      {
        out << "var uItem" << m << " = paper.path(\"";
        OutputURLShape(link);
        out << "\").data(\"node\",\"URL_" << m << "\", \"name\",\"" << u << "\");" << std::endl;
        out << "mxURLs.push(uItem" << m << ");" << std::endl;
      }
      else
      {
        if (written > 0) out << "," << std::endl;
        out << "\t\t\t\t\tURL_" << m << ": {" << std::endl;
        out << "\t\t\t\t\t\tname: \"" << u << "\"," << std::endl;
        out << "\t\t\t\t\t\tid: \"URL_" << m << "\"," << std::endl;
        out << "\t\t\t\t\t\tcomment: \"" << d << "\"," << std::endl;
        out << "\t\t\t\t\t\turl: \"" << target << "\"," << std::endl;
        out << "\t\t\t\t\t\tlayer: \"\"," << std::endl;
        out << "\t\t\t\t\t\tgroup: \"\"," << std::endl;
        out << "\t\t\t\t\t\tlinked: true" << std::endl;
        out << "\t\t\t\t\t\t}";
      }
      ++written;
      ++m;
    }
  }
  catch (...)
  {
    printLine("Error in OutputURLs");
  }
  return written;
}

void DRAWSNAP::OutputURLShape(const HYPERLINK_RECORD& link)
{
  printVerbose("Output URL Path");
  for (const PATH_RECORD& r : link.Paths)
  {
    if (r.Points.size() < 2 || !usablePoints(r)) continue;
    WrExtents2d e;
    for (const WrPoint2d& p : r.Points) e.addPoint(p);
    OutputURLExtents(e);
  }
}

void DRAWSNAP::OutputURLExtents(const WrExtents2d& extents)
{
  printVerbose("Output URL Extents");
  std::ostream& out = Out();
  double minX = extents.minPoint().x, maxX = extents.maxPoint().x;
  double minY = extents.minPoint().y, maxY = extents.maxPoint().y;
  const double w = maxX - minX;
  const double h = maxY - minY;
  // Thin outlines are widened so the hotspot can still be hit.
  if (h > w && w < h / 4.0)
  {
    const double c = (minX + maxX) / 2.0;
    minX = c - h / 8.0;
    maxX = c + h / 8.0;
  }
  else if (h <= w && h < w / 4.0)
  {
    const double c = (minY + maxY) / 2.0;
    minY = c - w / 8.0;
    maxY = c + w / 8.0;
  }
  const double x0 = minX * Scale, x1 = maxX * Scale;
  const double y0 = (H() - minY) * Scale, y1 = (H() - maxY) * Scale;
  out << "M" << p2x(x0) << ",";
  out << p2y(y0) << "H";
  out << p2x(x1) << "V";
  out << p2y(y1) << "H";
  out << p2x(x0) << "V";
  out << p2y(y0) << "Z";
}
