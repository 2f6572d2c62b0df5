// Building the vertex net of polygon meshes from the vertices present, and the B-spline surface of their surface fit.
#include "DbMeshPolygonNet.h"

#include <vector>

OdResult oddbPolygonMeshNetOfKind(const OdGePoint3dArray& positions, const OdArray<OdUInt8>& kinds, int rows,
                                  int columns, int kind, bool closedInM, bool closedInN, OdPolygonMeshNet& net)
{
  net = OdPolygonMeshNet();
  if (rows < 2 || columns < 2) return eDegenerateGeometry;
  const OdInt64 wanted = OdInt64(rows) * OdInt64(columns);
  // Only the vertices present are gathered, whatever the counts say.
  OdGePoint3dArray found;
  for (unsigned i = 0; i < positions.size() && i < kinds.size() && OdInt64(found.size()) < wanted; ++i)
    if (kinds[i] == kind) found.append(positions[i]);
  const OdInt64 count = found.size();
  const OdInt64 usedRows = (count + columns - 1) / columns;
  if (usedRows < 2) return eDegenerateGeometry;
  const OdInt32 fill = OdInt32(usedRows * columns - count);
  const OdInt32 netColumns = columns + (closedInN ? 1 : 0);
  net.points.reserve(unsigned((usedRows + (closedInM ? 1 : 0)) * netColumns));
  for (OdInt64 r = 0; r < usedRows; ++r)
  {
    for (OdInt64 c = 0; c < columns; ++c)
    {
      const OdInt64 at = r * columns + c;
      net.points.append(at < count ? found[unsigned(at)] : OdGePoint3d(0.0, 0.0, 0.0));
    }
    if (closedInN) net.points.append(found[unsigned(r * columns)]);
  }
  OdInt32 netRows = OdInt32(usedRows);
  if (closedInM)
  {
    for (OdInt32 c = 0; c < netColumns; ++c) net.points.append(net.points[unsigned(c)]);
    ++netRows;
  }
  net.rows = netRows;
  net.columns = netColumns;
  net.fillCount = fill;
  net.closedInM = closedInM;
  return eOk;
}

bool OdPolygonMeshNet::touchesFill(OdInt32 i, OdInt32 j) const
{
  if (fillCount == 0) return false;
  const OdInt32 lastFaceRow = rows - 1;
  const bool inLastRows = closedInM ? (i >= lastFaceRow - 1) : (i == lastFaceRow);
  return inLastRows && j > columns - 1 - fillCount;
}

void OdPolygonMeshNet::faceVisibility(OdArray<OdUInt8>& visibility) const
{
  visibility.clear();
  if (rows < 2 || columns < 2) return;
  visibility.reserve(unsigned((rows - 1) * (columns - 1)));
  for (OdInt32 i = 1; i < rows; ++i)
    for (OdInt32 j = 1; j < columns; ++j) visibility.append(touchesFill(i, j) ? 0 : 1);
}

OdInt64 oddbPolygonMeshSubentCount(OdInt64 rows, OdInt64 columns, int type)
{
  if (rows < 0 || columns < 0) return 0;
  switch (type)
  {
    case 1: return rows > 0 && columns > 0 ? (rows - 1) * (columns - 1) : 0;
    case 2: return (rows > 0 ? (rows - 1) * columns : 0) + (columns > 0 ? (columns - 1) * rows : 0);
    case 3: return rows * columns;
    default: return 0;
  }
}

namespace
{
// de Boor's evaluation of a curve of the degree over count control points
// (points[first + i * stride]).
OdGePoint3d deBoor(int degree, const OdArray<double>& knots, const OdGePoint3d* points, int count, int stride,
                   double t)
{
  const double lower = knots[unsigned(degree)];
  const double upper = knots[unsigned(count)];
  if (!(t >= lower)) t = lower;
  if (!(t <= upper)) t = upper;
  int span = degree;
  while (span < count - 1 && !(t < knots[unsigned(span + 1)])) ++span;
  std::vector<OdGePoint3d> d(static_cast<size_t>(degree + 1));
  for (int j = 0; j <= degree; ++j) d[unsigned(j)] = points[(span - degree + j) * stride];
  for (int r = 1; r <= degree; ++r)
  {
    for (int j = degree; j >= r; --j)
    {
      const int i = span - degree + j;
      const double denominator = knots[unsigned(i + degree - r + 1)] - knots[unsigned(i)];
      const double alpha = denominator > 0.0 ? (t - knots[unsigned(i)]) / denominator : 0.0;
      const OdGePoint3d& a = d[unsigned(j - 1)];
      const OdGePoint3d& b = d[unsigned(j)];
      d[unsigned(j)] = a + (b - a) * alpha;
    }
  }
  return d[unsigned(degree)];
}
}  // namespace

OdGePoint3d oddbBSplineSurfacePoint(int du, int dv, int rows, int columns, const OdGePoint3dArray& net,
                                    const OdArray<double>& uKnots, const OdArray<double>& vKnots, double s,
                                    double t)
{
  if (du < 1 || dv < 1 || rows <= du || columns <= dv || OdInt64(net.size()) < OdInt64(rows) * columns ||
      int(uKnots.size()) < rows + du + 1 || int(vKnots.size()) < columns + dv + 1)
    return OdGePoint3d::kOrigin;
  std::vector<OdGePoint3d> column(static_cast<size_t>(rows));
  for (int r = 0; r < rows; ++r)
    column[unsigned(r)] = deBoor(dv, vKnots, net.getPtr() + r * columns, columns, 1, t);
  return deBoor(du, uKnots, column.data(), rows, 1, s);
}
