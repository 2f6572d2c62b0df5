// DbHatchExplodeDraw: the drawing context that turns what a hatch draws into lines and 2d solids.
#ifndef OD_DBHATCHEXPLODE_H
#define OD_DBHATCHEXPLODE_H

#include <vector>

#include "DbFastExtentsStandIn.h"
#include "Ge/OdGeMatrix3d.h"
#include "Gi/OdGiDummyGeometry.h"
#include "OdDbEntity.h"

class OdDbDatabase;
class OdDbHatch;

// The unit normal of a point list from the sum of its fan cross products
// (p(i+1) - p0) x (p(i) - p0); points running counter-clockwise seen from +Z
// give -Z. Collinear points give the zero vector.
OdGeVector3d odgeFanNormal(OdInt32 count, const OdGePoint3d* points);

// Stands in for the explode drawing context of the layout helpers with the
// hatch's own treatment of shells (OdGiDrawObjectForExplodeHatch, not built
// yet): each face of a shell of three or four vertices becomes one 2d solid,
// each span of a polyline a line. Model transforms pushed by the drawing
// apply to what is made. The fragments take the hatch's properties and the
// colour the drawing set.
class DbHatchExplodeDraw : public OdGiDummyGeometry<OdGiWorldDrawImplStandIn>
{
 public:
  DbHatchExplodeDraw(const OdDbEntity* pSource, OdGiRegenType regenType, OdRxObjectPtrArray& results)
      : m_pSource(pSource), m_regenType(regenType), m_results(results)
  {
  }

  using OdGiDummyGeometry<OdGiWorldDrawImplStandIn>::polygon;

  OdGiRegenType regenType() const override { return m_regenType; }
  // Draws the source; eOk when fragments were made, else eCanNotExplodeEntity.
  OdResult explode();

  OdGeMatrix3d getModelToWorldTransform() const override;
  OdGeMatrix3d getWorldToModelTransform() const override;
  void pushModelTransform(const OdGeVector3d& normal) override;
  void pushModelTransform(const OdGeMatrix3d& xfm) override;
  void popModelTransform() override;
  void polyline(OdInt32 numVertices, const OdGePoint3d* vertexList, const OdGeVector3d* pNormal,
                OdGsMarker baseSubEntMarker) override;
  void shell(OdInt32 numVertices, const OdGePoint3d* vertexList, OdInt32 faceListSize, const OdInt32* faceList,
             const OdGiEdgeData* pEdgeData, const OdGiFaceData* pFaceData, const OdGiVertexData* pVertexData) override;

  // One face of a shell: a solid from three or four points, nothing otherwise.
  void shellFaceOut(OdInt32 count, const OdGePoint3d* points, const OdGeVector3d* pNormal);

 private:
  void addResult(OdDbEntity* pResult);

  const OdDbEntity* m_pSource;
  OdGiRegenType m_regenType;
  OdRxObjectPtrArray& m_results;
  std::vector<OdGeMatrix3d> m_transforms;
};

#endif  // OD_DBHATCHEXPLODE_H
