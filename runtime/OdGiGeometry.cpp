// Geometry interfaces: run-time class members and the default bodies.
#include "Gi/OdGiGeometry.h"

#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"
#include "Gi/OdGiViewportGeometry.h"
#include "Gi/OdGiWorldGeometry.h"
#include "OdString.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdGiGeometry, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdGiWorldGeometry, OdGiGeometry)
ODRX_NO_CONS_DEFINE_MEMBERS(OdGiViewportGeometry, OdGiGeometry)

void OdGiGeometry::polygon(OdInt32 numVertices, const OdGePoint3d* vertexList, const OdGeVector3d*)
{
  polygon(numVertices, vertexList);
}

const OdGiPathNode* OdGiGeometry::currentGiPath() const
{
  return nullptr;
}

void OdGiGeometry::pushClipBoundary(OdGiClipBoundary* pBoundary, OdGiAbstractClipBoundary*)
{
  pushClipBoundary(pBoundary);
}

// A dot is a two-point polyline whose points coincide; devices that draw dots
// otherwise override these two operations.
void OdGiGeometry::polypoint(OdInt32 numPoints, const OdGePoint3d* vertexList,
                             const OdCmEntityColor*, const OdCmTransparency*,
                             const OdGeVector3d* pNormals, const OdGsMarker* pSubEntMarkers,
                             OdInt32)
{
  if (!vertexList) return;
  for (OdInt32 i = 0; i < numPoints; ++i)
  {
    const OdGePoint3d dot[2] = {vertexList[i], vertexList[i]};
    polyline(2, dot, pNormals ? pNormals + i : nullptr,
             pSubEntMarkers ? pSubEntMarkers[i] : kNullSubentIndex);
  }
}

void OdGiGeometry::rowOfDots(OdInt32 numPoints, const OdGePoint3d& startPoint,
                             const OdGeVector3d& dirToNextPoint)
{
  for (OdInt32 i = 0; i < numPoints; ++i)
  {
    const OdGePoint3d point = startPoint + dirToNextPoint * double(i);
    const OdGePoint3d dot[2] = {point, point};
    polyline(2, dot, nullptr, kNullSubentIndex);
  }
}

void OdGiWorldGeometry::beginAttributesSegment() {}

void OdGiViewportGeometry::reservedDcPrimitive() {}
