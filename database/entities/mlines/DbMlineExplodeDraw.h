// DbMlineExplodeDraw: the drawing context that turns what a multiline draws into lines, arcs and solids.
#ifndef OD_DBMLINEEXPLODEDRAW_H
#define OD_DBMLINEEXPLODEDRAW_H

#include "DbFastExtentsStandIn.h"
#include "Gi/OdGiDummyGeometry.h"
#include "OdDbEntity.h"

// Stands in for the explode drawing context of the layout helpers
// (OdGiDrawObjectForExplode, not built yet). Every straight span of a
// polyline becomes a line, a circular arc an arc, a filled four-point polygon
// a 2d solid; each of them takes the source entity's properties and the colour
// and linetype the drawing set. Polylines of more than two points come out as
// their lines until the polyline entities exist.
class DbMlineExplodeDraw : public OdGiDummyGeometry<OdGiWorldDrawImplStandIn>
{
 public:
  DbMlineExplodeDraw(const OdDbEntity* pSource, OdGiRegenType regenType, OdRxObjectPtrArray& results)
      : m_pSource(pSource), m_regenType(regenType), m_results(results)
  {
  }

  using OdGiDummyGeometry<OdGiWorldDrawImplStandIn>::circularArc;
  using OdGiDummyGeometry<OdGiWorldDrawImplStandIn>::polygon;

  OdGiRegenType regenType() const override { return m_regenType; }
  // Draws the source entity; eOk.
  OdResult explode();

  void circularArc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                   const OdGeVector3d& startVector, double sweepAngle, OdGiArcType arcType) override;
  void polyline(OdInt32 numVertices, const OdGePoint3d* vertexList, const OdGeVector3d* pNormal,
                OdGsMarker baseSubEntMarker) override;
  void polygon(OdInt32 numVertices, const OdGePoint3d* vertexList) override;

 private:
  // The source's properties, then the colour and linetype as last set.
  void addResult(OdDbEntity* pResult);

  const OdDbEntity* m_pSource;
  OdGiRegenType m_regenType;
  OdRxObjectPtrArray& m_results;
};

#endif  // OD_DBMLINEEXPLODEDRAW_H
