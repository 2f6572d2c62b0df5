// Translator base: primitives from the export device become records filed
// under the current view, layer and colour.
#include <cmath>

#include "ConsoleOutput.h"
#include "TRANS_BASE2.h"

namespace
{
// Degrees to radians as the writers have always converted them.
constexpr double kDegToRad = 0.017453;

bool finite(double a, double b)
{
  return std::isfinite(a) && std::isfinite(b);
}
bool finite(double a, double b, double c)
{
  return finite(a, b) && std::isfinite(c);
}
bool finite(double a, double b, double c, double d)
{
  return finite(a, b) && finite(c, d);
}
}  // namespace

bool TRANS_BASE2::IsLinkLayer() const
{
  return CurrentLayer && !LinkRegionLayer.isEmpty() &&
         CurrentLayer->Name.iCompare(LinkRegionLayer) == 0;
}

void TRANS_BASE2::AddExtentsPoint(bool includeInPage, double x, double y)
{
  // A point that is not finite would make the extents useless for every
  // writer that scales the page by them.
  if (!finite(x, y)) return;
  const WrPoint2d pt(x, y);
  if (includeInPage)
  {
    if (PageFirstPoint)
    {
      PageExtents.set(pt, pt);
      PageFirstPoint = false;
    }
    else
      PageExtents.addPoint(pt);
  }
  if (DrawFirstPoint)
  {
    DrawExtents.set(pt, pt);
    DrawFirstPoint = false;
  }
  else
    DrawExtents.addPoint(pt);
}

int TRANS_BASE2::AddLine(LINE_RECORD& record)
{
  try
  {
    if (!CurrentColorSet)
    {
      printLine("NULL Path in AddLine");
      return 1;
    }
    record.LineType = LineType;
    record.LineWidth = LineWidth;
    CurrentColorSet->Lines.push_back(record);
  }
  catch (...)
  {
    printLine("Problem in AddLine");
  }
  return 0;
}

int TRANS_BASE2::AddArc(ARC_RECORD& record)
{
  try
  {
    if (!CurrentColorSet)
    {
      printLine("NULL Path in AddArc");
      return 1;
    }
    record.LineType = LineType;
    record.LineWidth = LineWidth;
    CurrentColorSet->Arcs.push_back(record);
  }
  catch (...)
  {
    printLine("Problem in AddArc");
  }
  return 0;
}

// DrawLine and DrawArc build their records in place instead of copying a
// finished record in as AddLine and AddArc do: a drawing holds millions.
void TRANS_BASE2::FileLine(double x1, double y1, double x2, double y2)
{
  try
  {
    if (!CurrentColorSet)
    {
      printLine("NULL Path in AddLine");
      return;
    }
    LINE_RECORD& record = CurrentColorSet->Lines.emplace_back();
    record.LineType = LineType;
    record.LineWidth = LineWidth;
    record.X1 = x1;
    record.Y1 = y1;
    record.X2 = x2;
    record.Y2 = y2;
  }
  catch (...)
  {
    printLine("Problem in AddLine");
  }
}

void TRANS_BASE2::FileArc(double cx, double cy, double radius, double startAngle, double endAngle)
{
  try
  {
    if (!CurrentColorSet)
    {
      printLine("NULL Path in AddArc");
      return;
    }
    ARC_RECORD& record = CurrentColorSet->Arcs.emplace_back();
    record.LineType = LineType;
    record.LineWidth = LineWidth;
    record.CenterX = cx;
    record.CenterY = cy;
    record.Radius = radius;
    record.StartAngle = startAngle;
    record.EndAngle = endAngle;
  }
  catch (...)
  {
    printLine("Problem in AddArc");
  }
}

int TRANS_BASE2::AddEntity(const PATH_RECORD& record, std::vector<PATH_RECORD>* target)
{
  try
  {
    if (!target)
    {
      printLine("NULL Path in AddEntity");
      return 1;
    }
    target->push_back(record);
  }
  catch (...)
  {
    printLine("Problem in AddEntity");
  }
  return 0;
}

int TRANS_BASE2::DrawLine(double x1, double y1, double x2, double y2)
{
  try
  {
    if (!finite(x1, y1, x2, y2))
    {
      printLine("Problem in DrawLine");
      return 0;
    }
    const bool xDiffers = std::fabs(x2 - x1) >= MinDistance;
    const bool yDiffers = std::fabs(y2 - y1) >= MinDistance;
    if (!xDiffers && !yDiffers) return 0;
    if (!(std::fabs(x2 - x1) * Scale >= MinDistance) &&
        !(std::fabs(y2 - y1) * Scale >= MinDistance))
      return 0;
    auto same = [this](double a, double b) { return !(std::fabs(a - b) >= MinDistance); };
    for (int i = 0; i < RecentLineCount; ++i)
    {
      const LINE_RECORD& r = RecentLines[i];
      if (same(r.X1, x1) && same(r.Y1, y1) && same(r.X2, x2) && same(r.Y2, y2)) return 0;
    }
    // Only the coordinates of the recent lines are ever compared, so only
    // they are kept: copying whole records would copy their handle texts.
    if (RecentLineCount == 5)
    {
      for (int i = 0; i < 4; ++i)
      {
        RecentLines[i].X1 = RecentLines[i + 1].X1;
        RecentLines[i].Y1 = RecentLines[i + 1].Y1;
        RecentLines[i].X2 = RecentLines[i + 1].X2;
        RecentLines[i].Y2 = RecentLines[i + 1].Y2;
      }
      --RecentLineCount;
    }
    LINE_RECORD& recent = RecentLines[RecentLineCount++];
    recent.X1 = x1;
    recent.Y1 = y1;
    recent.X2 = x2;
    recent.Y2 = y2;

    const double sx1 = x1 * Scale, sy1 = y1 * Scale, sx2 = x2 * Scale, sy2 = y2 * Scale;
    AddExtentsPoint(true, sx1, sy1);
    AddExtentsPoint(true, sx2, sy2);
    SetPathAttributes(0);
    FileLine(sx1, sy1, sx2, sy2);
  }
  catch (...)
  {
    printLine("Problem in DrawLine");
  }
  return 0;
}

int TRANS_BASE2::DrawArc(double cx, double cy, double radius, double startAngle, double endAngle)
{
  try
  {
    if (!finite(cx, cy, radius) || !finite(startAngle, endAngle))
    {
      printLine("Problem in DrawArc");
      return 0;
    }
    if (!(std::fabs(radius) >= MinDistance)) return 0;
    SetPathAttributes(0);
    if (startAngle < 0.0) startAngle += 360.0;
    if (endAngle < 0.0) endAngle += 360.0;
    if (startAngle > endAngle) startAngle -= 360.0;
    const double x = cx * Scale, y = cy * Scale, r = radius * Scale;
    AddExtentsPoint(true, x + r * std::cos(startAngle * kDegToRad),
                    y + r * std::sin(startAngle * kDegToRad));
    AddExtentsPoint(true, x + r * std::cos(endAngle * kDegToRad),
                    y + r * std::sin(endAngle * kDegToRad));
    FileArc(x, y, r, startAngle, endAngle);
  }
  catch (...)
  {
    printLine("Problem in DrawArc");
  }
  return 0;
}

int TRANS_BASE2::DrawCircle(double cx, double cy, double radius)
{
  try
  {
    if (!finite(cx, cy, radius))
    {
      printLine("Problem in DrawCircle");
      return 0;
    }
    if (!(std::fabs(radius) >= MinDistance)) return 0;
    SetPathAttributes(0);
    CIRCLE_RECORD record;
    record.CenterX = cx * Scale;
    record.CenterY = cy * Scale;
    record.Radius = radius * Scale;
    record.RadiusX = record.RadiusY = record.Radius;
    AddExtentsPoint(true, record.CenterX + record.Radius, record.CenterY + record.Radius);
    AddExtentsPoint(true, record.CenterX - record.Radius, record.CenterY - record.Radius);
    if (radius > MinDistance)
    {
      if (!CurrentColorSet)
      {
        printLine("NULL Path in AddEntity");
        return 0;
      }
      record.LineType = LineType;
      record.LineWidth = LineWidth;
      record.Filled = 0;
      CurrentColorSet->Circles.push_back(record);
      if (CurrentHyperlink) CurrentHyperlink->Circles.push_back(record);
    }
  }
  catch (...)
  {
    printLine("Problem in DrawCircle");
  }
  return 0;
}

int TRANS_BASE2::DrawEllipse(double cx, double cy, double rx, double ry, double, double)
{
  try
  {
    if (!finite(cx, cy) || !finite(rx, ry))
    {
      printLine("Problem in DrawEllipse");
      return 0;
    }
    if (!(std::fabs(rx) >= MinDistance) || !(std::fabs(ry) >= MinDistance)) return 0;
    SetPathAttributes(0);
    CIRCLE_RECORD record;
    record.Type = kPrimEllipse;
    record.CenterX = cx * Scale;
    record.CenterY = cy * Scale;
    record.RadiusX = rx * Scale;
    record.RadiusY = ry * Scale;
    record.Radius = record.RadiusX;
    record.Rotation = 0.0;
    AddExtentsPoint(true, record.CenterX + record.RadiusX, record.CenterY + record.RadiusY);
    AddExtentsPoint(true, record.CenterX - record.RadiusX, record.CenterY - record.RadiusY);
    if (rx > MinDistance && ry > MinDistance)
    {
      if (!CurrentColorSet)
      {
        printLine("NULL Path in AddEntity");
        return 0;
      }
      record.LineType = LineType;
      record.LineWidth = LineWidth;
      CurrentColorSet->Circles.push_back(record);
      if (CurrentHyperlink) CurrentHyperlink->Circles.push_back(record);
    }
  }
  catch (...)
  {
    printLine("Problem in DrawEllipse");
  }
  return 0;
}

void TRANS_BASE2::DrawPolyline(const std::vector<WrPoint2d>& points, int filled)
{
  try
  {
    SetPathAttributes(filled);
    if (points.size() < 2) return;
    for (const WrPoint2d& p : points)
    {
      if (!finite(p.x, p.y))
      {
        printLine("Problem in DrawPolyline");
        return;
      }
    }
    // A scale of 0 (or NaN) would make every point count as distinct.
    const double tolerance =
        Scale != 0.0 && std::isfinite(Scale) ? MinDistance / Scale : MinDistance;
    const bool keepAll = IsLinkLayer();
    PATH_RECORD record;
    record.Points.reserve(points.size());
    record.Points.emplace_back(points[0].x * Scale, points[0].y * Scale);
    // The first point bounds the drawing as much as the others do.
    AddExtentsPoint(true, points[0].x * Scale, points[0].y * Scale);
    WrPoint2d lastKept = points[0];
    bool lastWasKept = true;
    for (std::size_t i = 1; i < points.size(); ++i)
    {
      const WrPoint2d& p = points[i];
      AddExtentsPoint(true, p.x * Scale, p.y * Scale);
      lastWasKept = keepAll || std::fabs(p.x - lastKept.x) >= tolerance ||
                    std::fabs(p.y - lastKept.y) >= tolerance;
      if (lastWasKept)
      {
        record.Points.emplace_back(p.x * Scale, p.y * Scale);
        lastKept = p;
      }
    }
    if (!lastWasKept) record.Points.emplace_back(points.back().x * Scale, points.back().y * Scale);
    record.Count = static_cast<std::int32_t>(record.Points.size());
    record.LineWidth = LineWidth;
    record.LineType = LineType;
    record.Handle = EntityHandle;
    record.Filled = filled ? 1 : 0;
    if (CurrentHyperlink) CurrentHyperlink->Paths.push_back(record);
    if (InNode && CurrentNode) CurrentNode->Paths.push_back(record);
    AddEntity(record, CurrentColorSet
                          ? (filled ? &CurrentColorSet->FilledPaths : &CurrentColorSet->Paths)
                          : nullptr);
  }
  catch (...)
  {
    printLine("Problem in DrawPolyline");
  }
}

void TRANS_BASE2::DrawCurvePoints(int filled)
{
  DrawPolyline(CurvePoints, filled);
}

void TRANS_BASE2::DrawCurvePoints()
{
  DrawPolyline(CurvePoints, 0);
}

int TRANS_BASE2::DrawBezier(double x0, double y0, double x1, double y1, double x2, double y2,
                            double x3, double y3)
{
  try
  {
    CurvePoints.clear();
    CurvePoints.emplace_back(x0, y0);
    double t = 0.1;
    for (int i = 0; i < 9; ++i, t += 0.1)
    {
      const double u = 1.0 - t;
      const double a = u * u * u, b = 3.0 * u * u * t, c = 3.0 * u * t * t, d = t * t * t;
      CurvePoints.emplace_back(a * x0 + b * x1 + c * x2 + d * x3,
                               a * y0 + b * y1 + c * y2 + d * y3);
    }
    CurvePoints.emplace_back(x3, y3);
    DrawCurvePoints();
  }
  catch (...)
  {
    printLine("Problem in DrawBezier");
  }
  return 0;
}

int TRANS_BASE2::AddPoint(double x, double y)
{
  try
  {
    if (!finite(x, y))
    {
      printLine("Problem in AddPoint");
      return 1;
    }
    SetPathAttributes(0);
    if (!CurrentColorSet)
    {
      printLine("NULL Path in AddEntity");
      return 1;
    }
    CurrentColorSet->Points.emplace_back(x * Scale, y * Scale);
  }
  catch (...)
  {
    printLine("Problem in AddPoint");
  }
  return 1;
}

int TRANS_BASE2::DrawRaster(const std::string& fileName, std::int64_t pixelWidth,
                            std::int64_t pixelHeight, const std::vector<WrPoint2d>& boundary,
                            double x1, double y1, double x2, double y2)
{
  try
  {
    if (!finite(x1, y1, x2, y2))
    {
      printLine("Problem in DrawRaster");
      return 0;
    }
    IMAGE_RECORD record;
    record.FileName = fileName;
    record.ImageType = IMAGE_RECORD::TypeFromFileName(fileName);
    record.Width = pixelWidth;
    record.Height = pixelHeight;
    record.X1 = x1 * Scale;
    record.Y1 = y1 * Scale;
    record.X2 = x2 * Scale;
    record.Y2 = y2 * Scale;
    record.Boundary = boundary;
    AddExtentsPoint(false, record.X1, record.Y1);
    AddExtentsPoint(false, record.X2, record.Y2);
    // An image without pixels has no pixel size; keep the default 1.
    if (pixelWidth > 0 && pixelHeight > 0)
    {
      const double sx = (x2 - x1) / static_cast<double>(pixelWidth);
      const double sy = (y2 - y1) / static_cast<double>(pixelHeight);
      record.PixelSize = sx > sy ? sx : sy;
    }
    SetPathAttributes(0);
    if (!CurrentColorSet)
    {
      printLine("NULL Path in AddEntity");
      return 0;
    }
    CurrentColorSet->Images.push_back(record);
  }
  catch (...)
  {
    printLine("Problem in DrawRaster");
  }
  return 0;
}
