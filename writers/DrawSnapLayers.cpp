// JavaScript writer: one group per layer, per colour a fill and a stroke group, and texts.
#include <algorithm>
#include <cmath>
#include <ostream>

#include "ConsoleOutput.h"
#include "DRAWSNAP.h"
#include "TextSink.h"

namespace
{
// Larger coordinates have no short coordinate text; such records are skipped
// rather than written at a wrong place.
constexpr double kMaxCoordinate = 1e15;

bool usable(double v)
{
  return std::isfinite(v) && std::fabs(v) < kMaxCoordinate;
}

bool usablePath(const PATH_RECORD& r)
{
  if (r.Count <= 0 || r.Points.empty()) return false;
  for (const WrPoint2d& p : r.Points)
    if (!usable(p.x) || !usable(p.y)) return false;
  return true;
}

// A path the script can take as it is: usable points and a count within them.
bool writablePath(const PATH_RECORD& r)
{
  return usablePath(r) && static_cast<std::size_t>(r.Count) <= r.Points.size();
}

bool writableLine(const LINE_RECORD& r)
{
  return usable(r.X1) && usable(r.Y1) && usable(r.X2) && usable(r.Y2) && std::isfinite(r.LineWidth);
}

bool writableArc(const ARC_RECORD& r)
{
  return usable(r.CenterX) && usable(r.CenterY) && usable(r.Radius) && r.Radius > 0.0 &&
         std::isfinite(r.StartAngle) && std::isfinite(r.EndAngle) && std::isfinite(r.LineWidth);
}

// The records of `all` that pass `keep`: `all` itself when every one does,
// else those copied into `kept`.
template <class Record, class Keep>
const std::vector<Record>& keptRecords(const std::vector<Record>& all, std::vector<Record>& kept,
                                       Keep keep)
{
  if (std::all_of(all.begin(), all.end(), keep)) return all;
  for (const Record& r : all)
    if (keep(r)) kept.push_back(r);
  return kept;
}

// Paths with usable points, counts cut to the points they have.
const std::vector<PATH_RECORD>& keptPaths(const std::vector<PATH_RECORD>& all,
                                          std::vector<PATH_RECORD>& kept)
{
  if (std::all_of(all.begin(), all.end(), writablePath)) return all;
  for (const PATH_RECORD& r : all)
    if (usablePath(r))
    {
      kept.push_back(r);
      if (static_cast<std::size_t>(kept.back().Count) > r.Points.size())
        kept.back().Count = static_cast<std::int32_t>(r.Points.size());
    }
  return kept;
}

// The records of a colour set that can be written: records with unusable
// numbers, circles too small to draw and fonts without a writable text are
// left out up front, so every call written has a body and every separator
// stands between two written items. The set's own records are used where none
// is left out; circles are always copied, as writing them marks them.
class WritableSet
{
 public:
  explicit WritableSet(const COLOR_SET& s)
      : Paths(keptPaths(s.Paths, KeptPaths)),
        FilledPaths(keptPaths(s.FilledPaths, KeptFilledPaths)),
        Lines(keptRecords(s.Lines, KeptLines, writableLine)),
        Arcs(keptRecords(s.Arcs, KeptArcs, writableArc))
  {
    for (const CIRCLE_RECORD& r : s.Circles)
    {
      if (!usable(r.CenterX) || !usable(r.CenterY) || !std::isfinite(r.LineWidth)) continue;
      const bool circle = r.Type == kPrimCircle && usable(r.Radius) && r.Radius > 0.25;
      const bool ellipse = r.Type == kPrimEllipse && usable(r.RadiusX) && r.RadiusX > 0.25 &&
                           usable(r.RadiusY) && std::isfinite(r.Rotation);
      if (circle || ellipse)
      {
        Circles.push_back(r);
        Circles.back().Filled = 0;
      }
    }
    for (const FONT_RECORD& f : s.Fonts)
    {
      if (!std::isfinite(f.Size)) continue;
      FONT_RECORD font;
      font.FontName = f.FontName;
      font.Size = f.Size;
      for (const TEXT_RECORD& t : f.Texts)
        if (usable(t.X) && usable(t.Y) && std::isfinite(t.Rotation) && std::isfinite(t.Extra))
          font.Texts.push_back(t);
      if (!font.Texts.empty()) Fonts.push_back(font);
    }
  }
  WritableSet(const WritableSet&) = delete;
  WritableSet& operator=(const WritableSet&) = delete;

 private:
  // Declared first: the references below may name them.
  std::vector<PATH_RECORD> KeptPaths;
  std::vector<PATH_RECORD> KeptFilledPaths;
  std::vector<LINE_RECORD> KeptLines;
  std::vector<ARC_RECORD> KeptArcs;

 public:
  const std::vector<PATH_RECORD>& Paths;
  const std::vector<PATH_RECORD>& FilledPaths;
  const std::vector<LINE_RECORD>& Lines;
  const std::vector<ARC_RECORD>& Arcs;
  std::vector<CIRCLE_RECORD> Circles;
  std::deque<FONT_RECORD> Fonts;
};

bool hasCountedPath(const std::vector<PATH_RECORD>& paths)
{
  for (const PATH_RECORD& r : paths)
    if (r.Count > 0) return true;
  return false;
}

int hexValue(OdChar c)
{
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  return -1;
}

// A text record keeps backslashes doubled and special characters as "\uXXXX"
// escapes; this gives back the characters the drawing shows, so the string
// escaping of the script sees each of them once.
OdString recordTextToPlain(const OdString& text)
{
  OdString out;
  const int n = text.getLength();
  const OdChar* p = text.c_str();
  for (int i = 0; i < n; ++i)
  {
    if (p[i] != L'\\' || i + 1 >= n)
    {
      out += p[i];
      continue;
    }
    const OdChar next = p[i + 1];
    if (next == L'\\' || next == L'(' || next == L')' || next == L'"' || next == L'\'')
    {
      out += next;
      ++i;
      continue;
    }
    if (next == L'u' && i + 5 < n && hexValue(p[i + 2]) >= 0 && hexValue(p[i + 3]) >= 0 &&
        hexValue(p[i + 4]) >= 0 && hexValue(p[i + 5]) >= 0)
    {
      const int code = (hexValue(p[i + 2]) << 12) | (hexValue(p[i + 3]) << 8) |
                       (hexValue(p[i + 4]) << 4) | hexValue(p[i + 5]);
      if (code != 0) out += static_cast<OdChar>(code);
      i += 5;
      continue;
    }
    out += p[i];
  }
  return out;
}

// The integer part of 360 - r, truncated towards zero.
long long rotationText(double r)
{
  return static_cast<long long>(std::trunc(360.0 - r));
}
}  // namespace

int DRAWSNAP::OutputEntities()
{
  printVerbose("Output Entities");
  if (!CurrentView) return 0;
  OutputLayers(CurrentView->Layers);
  for (GROUP_ENTRY& group : CurrentView->Groups)
  {
    BeginGroup(group.Name);
    OutputLayers(group.Layers);
    EndGroup(group.Name);
  }
  return 0;
}

int DRAWSNAP::OutputLayers(const std::deque<LAYER_REC>& layers)
{
  printVerbose("Output Layers");
  // The lines between the calls end without a flush of their own: the calls
  // flush the stream as they finish, and so does the end of the list, so the
  // file gets the same text in a few large writes instead of one per line.
  std::ostream& out = Out();
  for (const LAYER_REC& layer : layers)
  {
    if (layer.Sets.empty()) continue;
    try
    {
      const std::string n = JsIdentifier(layer.StandardName);
      out << "layer_" << n << " = paper.group(" << '\n';
      bool comma = false;
      bool firstSet = true;
      for (const COLOR_SET& source : layer.Sets)
      {
        WritableSet s(source);
        if (s.FilledPaths.empty() && s.Fonts.empty() && s.Paths.empty() && s.Lines.empty() &&
            s.Arcs.empty() && s.Circles.empty())
          continue;
        if (!firstSet) out << "," << '\n';
        firstSet = false;
        comma = false;
        const std::string colour = GetColorName(source.ColorIndex);

        const bool fills = hasCountedPath(s.FilledPaths);
        if (fills || !s.Fonts.empty())
        {
          out << "paper.group(" << '\n';
          if (fills)
          {
            OutputFill(s.FilledPaths);
            comma = true;
          }
          if (!s.Fonts.empty())
          {
            if (comma)
            {
              out << "," << '\n';
              comma = false;
            }
            if (OutputFonts(s.Fonts) == 1) comma = true;
          }
          out << '\n'
              << ").attr({fill:\"" << colour << "\", \"stroke-width\" : vljs_MinWidth, stroke:\""
              << colour << "\", \"fill-opacity\":\"1\", class: \"layer_" << n << "\"})";
          // The group itself is an item of the layer, whatever its calls answered.
          comma = true;
        }

        const bool paths = hasCountedPath(s.Paths);
        if (paths || !s.Lines.empty() || !s.Arcs.empty() || !s.Circles.empty())
        {
          if (comma)
          {
            out << "," << '\n';
            comma = false;
          }
          out << "paper.group(" << '\n';
          auto separate = [&]()
          {
            if (comma)
            {
              out << "," << '\n';
              comma = false;
            }
          };
          if (paths)
          {
            separate();
            OutputPath(s.Paths);
            comma = true;  // a call was written even when it holds a lone point
          }
          if (!s.Lines.empty())
          {
            separate();
            OutputLines(s.Lines);
            comma = true;  // a call was written even when it holds a lone point
          }
          if (!s.Arcs.empty())
          {
            separate();
            OutputArcs(s.Arcs);
            comma = true;  // a call was written even when it holds a lone point
          }
          if (!s.Circles.empty())
          {
            if (comma) out << "," << '\n';
            OutputEllipses(s.Circles);
          }
          out << '\n'
              << ").attr({fill:\"none\", \"fill-opacity\":\"0\", stroke:\"" << colour
              << "\", \"stroke-width\" : vljs_MinWidth, class: \"layer_" << n << "\"})";
        }
      }
      out << '\n' << ");" << '\n';
      out << "layers_all.add(layer_" << n << ");" << '\n';
    }
    catch (...)
    {
      printLine("Error in OutputLayers");
    }
  }
  out.flush();
  return 0;
}

void DRAWSNAP::OutputLineWeight(int close, int quote, double index)
{
  TextSink out(Out());
  WriteLineWeight(out, close, quote, index);
}

void DRAWSNAP::WriteLineWeight(TextSink& out, int close, int quote, double index)
{
  printVerbose("Output LineWeight");
  if (close) out << "Z";
  if (quote) out << "\")";
  if (index == 1.0)
    out << ".attr({\"stroke-width\" : vljs_HatchLW })";
  else if (index == 0.0)
    out << ".attr({\"stroke-width\" : vljs_MinWidth})";
  else
    out << ".attr({\"stroke-width\" : vljs_LW" << Plain(index) << "})";
}

int DRAWSNAP::OutputFonts(const std::deque<FONT_RECORD>& fonts)
{
  printVerbose("Output Fonts");
  std::ostream& out = Out();
  int result = 0;
  bool first = true;
  for (const FONT_RECORD& font : fonts)
  {
    if (font.Texts.empty()) continue;  // nothing to carry the attribute
    if (!first) out << "," << std::endl;
    first = false;
    if (font.Texts.size() < 2)
      OutputText(font.Texts);
    else
    {
      out << "paper.group(" << std::endl;
      OutputText(font.Texts);
      out << ")" << std::endl;
    }
    out << ".attr({\"font-size\": \"" << Plain(font.Size) << "px\",\"font-family\": \""
        << JsText(OdString(font.FontName.c_str())) << "\"})";
    result = 1;
  }
  return result;
}

int DRAWSNAP::OutputText(const std::vector<TEXT_RECORD>& texts)
{
  std::ostream& out = Out();
  int result = 0;
  const double h = H();
  for (const TEXT_RECORD& t : texts)
  {
    if (!usable(t.X) || !usable(t.Y)) continue;
    if (result) out << "," << std::endl;
    const std::string x = p2x(t.X);
    const std::string y = p2y(h - t.Y);
    out << "paper.text(" << x << "," << y << ",\"" << JsText(recordTextToPlain(t.Text)) << "\")";
    const double r = std::isfinite(t.Rotation) ? t.Rotation : 0.0;
    const double e = std::isfinite(t.Extra) ? t.Extra : 1.0;
    if (r != 0.0 && e != 1.0)
      out << ".attr({\"stroke-width\" : vljs_MinWidth, transform: \"r" << rotationText(r) << ","
          << x << "," << y << "S" << Plain(e) << ",1," << x << "," << y << "\"})";
    else if (r != 0.0)
      out << ".attr({\"stroke-width\" : vljs_MinWidth, transform: \"r" << rotationText(r) << ","
          << x << "," << y << "\"})";
    else if (e != 1.0)
      out << ".attr({\"stroke-width\" : vljs_MinWidth, transform: \"S" << Plain(e) << ",1," << x
          << "," << y << "\"})";
    result = 1;
  }
  return result;
}
