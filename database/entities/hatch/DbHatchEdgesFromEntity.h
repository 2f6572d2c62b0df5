// Boundary edges of hatch loops from entities: each entity kind as 3d curves in world coordinates.
#ifndef OD_DBHATCHEDGESFROMENTITY_H
#define OD_DBHATCHEDGESFROMENTITY_H

#include "Ge/OdGePoint3d.h"
#include "Ge/OdGePoint3dArray.h"
#include "Ge/OdGeVector3d.h"
#include "OdArray.h"
#include "OdSharedPtr.h"

class OdDbEntity;
class OdGeCurve3d;

// The edges found so far, in the order they were produced. Only line
// segments, circular arcs, elliptical arcs and NURBS curves are appended;
// nothing is ever removed or reordered.
typedef OdArray<OdSharedPtr<OdGeCurve3d> > oddbHatchEdgeList;

// Appends the boundary of the entity (open for read is enough). True when a
// converter took the entity, when it is a block reference, or when its
// explode gave at least one piece (each piece converted by the same rules);
// false appends nothing. A polyline without vertices throws
// OdError eDegenerateGeometry; edges appended before a failure stay.
bool oddbHatchEdgesFromEntity(oddbHatchEdgeList& edges, const OdDbEntity* pEntity);

// One converter per kind, in the order the dispatch tries them. Each answers
// false and appends nothing for an entity of another kind.
bool oddbHatchEdgesFromLine(oddbHatchEdgeList& edges, const OdDbEntity* pEntity);
bool oddbHatchEdgesFromArc(oddbHatchEdgeList& edges, const OdDbEntity* pEntity);
bool oddbHatchEdgesFromCircle(oddbHatchEdgeList& edges, const OdDbEntity* pEntity);
bool oddbHatchEdgesFromEllipse(oddbHatchEdgeList& edges, const OdDbEntity* pEntity);
bool oddbHatchEdgesFromSpline(oddbHatchEdgeList& edges, const OdDbEntity* pEntity);
// Texts, attributes and attribute definitions: the text box widened by a third
// of the height.
bool oddbHatchEdgesFromText(oddbHatchEdgeList& edges, const OdDbEntity* pEntity);
// The MText frame widened by a quarter of the text height.
bool oddbHatchEdgesFromMText(oddbHatchEdgeList& edges, const OdDbEntity* pEntity);
bool oddbHatchEdgesFromPolyline(oddbHatchEdgeList& edges, const OdDbEntity* pEntity);
bool oddbHatchEdgesFrom2dPolyline(oddbHatchEdgeList& edges, const OdDbEntity* pEntity);
bool oddbHatchEdgesFromViewport(oddbHatchEdgeList& edges, const OdDbEntity* pEntity);
// Raster images give their frame, wipeouts their boundary points.
bool oddbHatchEdgesFromRasterImage(oddbHatchEdgeList& edges, const OdDbEntity* pEntity);
// False also for a frame without bounding points.
bool oddbHatchEdgesFromFcf(oddbHatchEdgeList& edges, const OdDbEntity* pEntity);
bool oddbHatchEdgesFromFace(oddbHatchEdgeList& edges, const OdDbEntity* pEntity);
bool oddbHatchEdgesFromOle2Frame(oddbHatchEdgeList& edges, const OdDbEntity* pEntity);
// The frames of the dimension's texts only; true for every dimension.
bool oddbHatchEdgesFromDimension(oddbHatchEdgeList& edges, const OdDbEntity* pEntity);
// The pieces of the block (attribute definitions left out) and the boxes of
// the attributes; true for every block reference.
bool oddbHatchEdgesFromBlockReference(oddbHatchEdgeList& edges, const OdDbEntity* pEntity);

// The frames the converters build from values the entity reports ------------

// The text box from the text's plane, rotation, position, height and bounding
// points (top-left, top-right, bottom-left, bottom-right, world).
void oddbHatchTextBoxEdges(oddbHatchEdgeList& edges, const OdGeVector3d& normal, double rotation,
                           const OdGePoint3d& position, double height, const OdGePoint3d boundingPoints[4]);
// Corners top-left, top-right, bottom-left, bottom-right: 0-1, 1-3, 3-2, 2-0.
void oddbHatchFrameCornerEdges(oddbHatchEdgeList& edges, const OdGePoint3d corners[4]);
// Segments between consecutive points, and from the last back to the first
// when closeBack is set.
void oddbHatchPointChainEdges(oddbHatchEdgeList& edges, const OdGePoint3dArray& points, bool closeBack);

#endif  // OD_DBHATCHEDGESFROMENTITY_H
