// Stand-ins for the entity kinds the hatch edge converters read before those kinds exist.
#include "DbHatchEdgesFromEntityPending.h"

#include "Ge/OdGePoint3dArray.h"
#include "OdDbText.h"

bool OdDbHatchEdgeSourcesStandIn::textBox(const OdRxObject* pObject, OdGeVector3d& normal, double& rotation,
                                          OdGePoint3d& position, double& height, OdGePoint3d corners[4])
{
  const OdDbText* pText = dynamic_cast<const OdDbText*>(pObject);
  if (!pText) return false;
  normal = pText->normal();
  rotation = pText->rotation();
  position = pText->position();
  height = pText->height();
  OdGePoint3dArray points;
  pText->getBoundingPoints(points);
  if (points.length() < 4) return false;
  for (int i = 0; i < 4; ++i) corners[i] = points[i];
  return true;
}

bool OdDbHatchEdgeSourcesStandIn::mtextTextHeight(const OdRxObject*, double&)
{
  return false;
}

bool OdDbHatchEdgeSourcesStandIn::mtextFrameCorners(const OdRxObject*, double, double, OdGePoint3d[4])
{
  return false;
}

bool OdDbHatchEdgeSourcesStandIn::viewportFrame(const OdRxObject*, OdGePoint3d&, double&, double&)
{
  return false;
}

bool OdDbHatchEdgeSourcesStandIn::imageOrientation(const OdRxObject*, OdGePoint3d&, OdGeVector3d&, OdGeVector3d&)
{
  return false;
}

bool OdDbHatchEdgeSourcesStandIn::wipeoutVertices(const OdRxObject*, OdGePoint3dArray&)
{
  return false;
}

bool OdDbHatchEdgeSourcesStandIn::fcfBoundingPoints(const OdRxObject*, OdGePoint3dArray&)
{
  return false;
}

bool OdDbHatchEdgeSourcesStandIn::oleFrameCorners(const OdRxObject*, OdGePoint3d[4])
{
  return false;
}

OdDbObjectIteratorPtr OdDbHatchEdgeSourcesStandIn::attributeIterator(const OdRxObject*)
{
  return OdDbObjectIteratorPtr();
}
