// OdGiClipBoundary: the clip boundary record a clipped block reference draws with.
#ifndef OD_ODGICLIPBOUNDARY_H
#define OD_ODGICLIPBOUNDARY_H

#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePoint2dArray.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"

// A closed 2d boundary in a clip plane with optional front and back limits.
// Two points stand for the axis-aligned rectangle they span. Distances of
// 1e300 mean "none".
class OdGiClipBoundary
{
 public:
  // Normal and origin of the clip plane in world coordinates.
  OdGeVector3d m_vNormal;
  OdGePoint3d m_ptPoint;
  // The boundary in clip-plane coordinates.
  OdGePoint2dArray m_Points;
  // World coordinates (as they were when the clip was made) to clip space, z
  // measured from the clip plane.
  OdGeMatrix3d m_xToClipSpace;
  // The inverse of the block reference's block transform when the clip was made.
  OdGeMatrix3d m_xInverseBlockRefXForm;
  // Upper and lower z limits of the clip volume in clip space.
  double m_dFrontClipZ = 1e300;
  double m_dBackClipZ = 1e300;
  bool m_bClippingFront = false;
  bool m_bDrawBoundary = false;
  bool m_bClippingBack = false;
};

#endif  // OD_ODGICLIPBOUNDARY_H
