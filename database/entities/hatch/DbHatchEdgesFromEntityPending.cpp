// Stand-ins for the entity kinds the hatch edge converters read before those kinds exist.
#include "DbHatchEdgesFromEntityPending.h"

bool OdDbHatchEdgeSourcesStandIn::textBox(const OdRxObject*, OdGeVector3d&, double&, OdGePoint3d&, double&,
                                          OdGePoint3d[4])
{
  return false;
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
