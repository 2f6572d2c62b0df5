// What 2d polylines take from the lightweight polyline: their drawing and the conversion after loading.
#ifndef OD_DB2DPOLYLINELIGHTWEIGHT_H
#define OD_DB2DPOLYLINELIGHTWEIGHT_H

class OdDb2dPolyline;
class OdGiWorldDraw;

// A 2d polyline draws through a temporary lightweight polyline of the same geometry, and a polyline
// from an old file may become one after loading.
class Db2dPolylineLightweight
{
 public:
  // Fills a temporary lightweight polyline from the vertex cache, or else from the vertices
  // (spline control vertices left out), and lets it draw; nothing is drawn without vertices.
  static void draw(const OdDb2dPolyline* pPolyline, OdGiWorldDraw* pWd);
  // The conversion after loading (host setting PLINETYPE 2): a simple or curve-fit polyline is
  // replaced by a lightweight polyline that takes its identity, and its vertices are erased.
  // False when the conversion refuses; the polyline then stays as it is.
  static bool convertAfterLoad(OdDb2dPolyline* pPolyline);
};

#endif  // OD_DB2DPOLYLINELIGHTWEIGHT_H
