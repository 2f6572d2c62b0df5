// Stand-in for what 2d polylines need of the lightweight polyline, which the library does not have yet.
#ifndef OD_DB2DPOLYLINELIGHTWEIGHTSTANDIN_H
#define OD_DB2DPOLYLINELIGHTWEIGHTSTANDIN_H

class OdDb2dPolyline;
class OdGiWorldDraw;

// A 2d polyline draws through a temporary lightweight polyline of the same geometry, and a polyline
// from an old file may become one after loading. Until the lightweight polyline exists:
class Db2dPolylineLightweightStandIn
{
 public:
  // Draws the segments that the lightweight polyline would, spline control vertices left out:
  // straight runs as polylines, bulged segments as arcs, in world coordinates; widths and
  // thickness are not drawn.
  static void draw(const OdDb2dPolyline* pPolyline, OdGiWorldDraw* pWd);
  // The conversion after loading (host setting PLINETYPE 2): refused, the polyline stays as it is.
  static bool convertAfterLoad(OdDb2dPolyline* pPolyline);
};

#endif  // OD_DB2DPOLYLINELIGHTWEIGHTSTANDIN_H
