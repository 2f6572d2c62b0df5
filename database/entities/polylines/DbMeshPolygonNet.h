// The vertex net of a polygon mesh as it is drawn and exploded: rows, columns, points, filled corners, face visibility and sub-entity counts.
#ifndef OD_DBMESHPOLYGONNET_H
#define OD_DBMESHPOLYGONNET_H

#include "Ge/OdGePoint3dArray.h"
#include "Gs/OdGsMarker.h"
#include "OdArray.h"
#include "OdResult.h"
#include "OdaCommon.h"

// A net of rows x columns points, row by row, with the closing column and row
// already repeated; fillCount points of the last stored row were missing and
// stand at the origin.
struct OdPolygonMeshNet
{
  OdInt32 rows = 0;
  OdInt32 columns = 0;
  OdInt32 fillCount = 0;
  bool closedInM = false;
  OdGePoint3dArray points;

  // Visibility of the faces, row by row: the faces that touch filled points
  // are hidden.
  void faceVisibility(OdArray<OdUInt8>& visibility) const;
  // Whether face (i, j) (both from 1) has corners at filled points.
  bool touchesFill(OdInt32 i, OdInt32 j) const;
};

// Builds the net of the vertices of one kind (0 simple, 1 control, 2 fit)
// among kinds/positions (sequence order), for rows x columns of them. The
// counts may come from a file: only the vertices present are used, so rows
// with no vertex of the kind are dropped and the last row is filled up.
// eDegenerateGeometry (with an empty net) for fewer than 2 rows or columns.
OdResult oddbPolygonMeshNetOfKind(const OdGePoint3dArray& positions, const OdArray<OdUInt8>& kinds, int rows,
                                  int columns, int kind, bool closedInM, bool closedInN, OdPolygonMeshNet& net);

// The number of sub-entities of a type (1 face, 2 edge, 3 vertex) of a net
// of rows x columns points (closing row and column counted).
OdInt64 oddbPolygonMeshSubentCount(OdInt64 rows, OdInt64 columns, int type);

// A point of the non-rational B-spline surface of degrees (du, dv) over a net
// of rows x columns control points (row by row) and the knot vectors of both
// directions (rows + du + 1 and columns + dv + 1 knots), at the parameters
// (s, t) (clamped into the surface's domain). The geometry library offers no
// NURBS surface evaluation, so the surface fit of polygon meshes evaluates
// here, a direction at a time.
OdGePoint3d oddbBSplineSurfacePoint(int du, int dv, int rows, int columns, const OdGePoint3dArray& net,
                                    const OdArray<double>& uKnots, const OdArray<double>& vKnots, double s,
                                    double t);

#endif  // OD_DBMESHPOLYGONNET_H
