// Boundary edges of hatch loops from entities: the dispatch by kind, the converters of each kind and the explode fallback.
#include "DbHatchEdgesFromEntity.h"

#include <cmath>

#include "DbHatchEdgesFromEntityPending.h"
#include "DbPendingEntityClasses.h"
#include "Ge/OdGeCircArc2d.h"
#include "Ge/OdGeCircArc3d.h"
#include "Ge/OdGeEllipArc3d.h"
#include "Ge/OdGeKnotVector.h"
#include "Ge/OdGeLineSeg3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGeNurbCurve3d.h"
#include "Ge/OdGePoint2d.h"
#include "OdDb2dPolyline.h"
#include "OdDb2dVertex.h"
#include "OdDbArc.h"
#include "OdDbCircle.h"
#include "OdDbEllipse.h"
#include "OdDbFace.h"
#include "OdDbLine.h"
#include "OdDbPolyline.h"
#include "OdDbSpline.h"
#include "OdError.h"
#include "OdInputLimits.h"
#include "OdRxClass.h"

namespace
{
const double kPi = 3.14159265358979323846;
const double kBulgeZero = 1e-10;
const double kPointTolerance = 1e-10;
const double kRotationZero = 1e-10;
const double kKnotTolerance = 1e-9;

template <class T>
OdSmartPtr<T> interfaceOf(const OdRxObject* pObject)
{
  if (!pObject || !T::classDesc()) return OdSmartPtr<T>();
  OdRxObject* pAsked = pObject->queryInterface(T::classDesc());
  if (!pAsked) return OdSmartPtr<T>();
  return OdSmartPtr<T>(static_cast<T*>(pAsked), kOdRxObjAttach);
}

void append(oddbHatchEdgeList& edges, OdGeCurve3d* pCurve)
{
  edges.append(OdSharedPtr<OdGeCurve3d>(pCurve));
}

void appendLine(oddbHatchEdgeList& edges, const OdGePoint3d& from, const OdGePoint3d& to)
{
  append(edges, new OdGeLineSeg3d(from, to));
}

// X axis of the object coordinate system of the normal.
OdGeVector3d referenceVector(const OdGeVector3d& normal)
{
  OdGeVector3d axis = OdGeVector3d::kXAxis;
  return axis.transformBy(OdGeMatrix3d::planeToWorld(normal));
}

bool isFinite(const OdGePoint2d& point)
{
  return std::isfinite(point.x) && std::isfinite(point.y);
}

// One polyline segment from p to q with bulge b in the plane mapped by
// toWorld. A bulge that is not finite, or ends that are not, give a line: no
// arc can be built from them.
void appendSegment(oddbHatchEdgeList& edges, const OdGeMatrix3d& toWorld, const OdGeVector3d& normal,
                   const OdGePoint2d& p, const OdGePoint2d& q, double bulge, bool testChord)
{
  const bool straight = std::fabs(bulge) <= kBulgeZero || !std::isfinite(bulge) || !isFinite(p) ||
                        !isFinite(q) || (testChord && ((q - p) / 2.0).length() <= kPointTolerance);
  if (!straight)
  {
    try
    {
      const OdGeCircArc2d arc(p, q, bulge);
      const OdGePoint2d c = arc.center();
      const OdGeVector2d r = arc.refVec();
      append(edges, new OdGeCircArc3d(OdGePoint3d(c.x, c.y, 0.0).transformBy(toWorld),
                                      arc.isClockWise() ? -normal : normal,
                                      OdGeVector3d(r.x, r.y, 0.0).transformBy(toWorld), arc.radius(),
                                      arc.startAng(), arc.endAng()));
      return;
    }
    catch (const OdError&)
    {
      // Ends the arc cannot join (coincident within its own test): a line.
    }
  }
  appendLine(edges, OdGePoint3d(p.x, p.y, 0.0).transformBy(toWorld), OdGePoint3d(q.x, q.y, 0.0).transformBy(toWorld));
}

OdGeMatrix3d polylineToWorld(const OdGeVector3d& normal, double elevation)
{
  return OdGeMatrix3d::planeToWorld(normal) * OdGeMatrix3d::translation(OdGeVector3d(0.0, 0.0, elevation));
}

bool edgesFromEntity(oddbHatchEdgeList& edges, const OdDbEntity* pEntity, int depth);

// The pieces of the entity's explode, converted one by one; true when there
// was at least one piece. The explode's result code is not looked at.
bool edgesFromPieces(oddbHatchEdgeList& edges, const OdDbEntity* pEntity, int depth, bool skipAttributeDefinitions)
{
  OdRxObjectPtrArray pieces;
  try
  {
    pEntity->explode(pieces);
  }
  catch (const OdError&)
  {
    return false;
  }
  for (unsigned int i = 0; i < pieces.length(); ++i)
  {
    OdDbEntityPtr pPiece = interfaceOf<OdDbEntity>(pieces[i].get());
    if (pPiece.isNull()) continue;
    if (skipAttributeDefinitions && oddbIsKindOfClassNamed(pPiece.get(), L"AcDbAttributeDefinition")) continue;
    edgesFromEntity(edges, pPiece.get(), depth + 1);
  }
  return !pieces.isEmpty();
}

bool edgesFromBlockReference(oddbHatchEdgeList& edges, const OdDbEntity* pEntity, int depth)
{
  if (!oddbIsKindOfClassNamed(pEntity, L"AcDbBlockReference")) return false;
  edgesFromPieces(edges, pEntity, depth, true);
  OdDbObjectIteratorPtr pAttributes = OdDbHatchEdgeSourcesStandIn::attributeIterator(pEntity);
  if (pAttributes.isNull()) return true;
  for (pAttributes->start(); !pAttributes->done(); pAttributes->step())
  {
    OdDbEntityPtr pAttribute = pAttributes->entity();
    if (pAttribute.get()) oddbHatchEdgesFromText(edges, pAttribute.get());
  }
  return true;
}

typedef bool (*Converter)(oddbHatchEdgeList&, const OdDbEntity*);

// Tried in this order: an attribute is a text, a wipeout a raster image.
const Converter kConverters[] = {
    oddbHatchEdgesFromLine,       oddbHatchEdgesFromArc,         oddbHatchEdgesFromCircle,
    oddbHatchEdgesFromEllipse,    oddbHatchEdgesFromSpline,      oddbHatchEdgesFromText,
    oddbHatchEdgesFromMText,      oddbHatchEdgesFromPolyline,    oddbHatchEdgesFrom2dPolyline,
    oddbHatchEdgesFromViewport,   oddbHatchEdgesFromRasterImage, oddbHatchEdgesFromFcf,
    oddbHatchEdgesFromFace,       oddbHatchEdgesFromOle2Frame,   oddbHatchEdgesFromDimension};

// Nesting deeper than any drawing holds can only come from a block that
// contains itself: such a piece adds nothing.
bool edgesFromEntity(oddbHatchEdgeList& edges, const OdDbEntity* pEntity, int depth)
{
  if (!pEntity || depth > OdInputLimits::kMaxBlockNesting) return false;
  for (Converter convert : kConverters)
  {
    if (convert(edges, pEntity)) return true;
  }
  if (edgesFromBlockReference(edges, pEntity, depth)) return true;
  return edgesFromPieces(edges, pEntity, depth, false);
}
}  // namespace

bool oddbHatchEdgesFromEntity(oddbHatchEdgeList& edges, const OdDbEntity* pEntity)
{
  return edgesFromEntity(edges, pEntity, 0);
}

// ---- Curves

bool oddbHatchEdgesFromLine(oddbHatchEdgeList& edges, const OdDbEntity* pEntity)
{
  OdSmartPtr<OdDbLine> pLine = interfaceOf<OdDbLine>(pEntity);
  if (pLine.isNull()) return false;
  appendLine(edges, pLine->startPoint(), pLine->endPoint());
  return true;
}

bool oddbHatchEdgesFromArc(oddbHatchEdgeList& edges, const OdDbEntity* pEntity)
{
  OdSmartPtr<OdDbArc> pArc = interfaceOf<OdDbArc>(pEntity);
  if (pArc.isNull()) return false;
  const OdGeVector3d normal = pArc->normal();
  append(edges, new OdGeCircArc3d(pArc->center(), normal, referenceVector(normal), pArc->radius(),
                                  pArc->startAngle(), pArc->endAngle()));
  return true;
}

bool oddbHatchEdgesFromCircle(oddbHatchEdgeList& edges, const OdDbEntity* pEntity)
{
  OdSmartPtr<OdDbCircle> pCircle = interfaceOf<OdDbCircle>(pEntity);
  if (pCircle.isNull()) return false;
  const OdGeVector3d normal = pCircle->normal();
  append(edges,
         new OdGeCircArc3d(pCircle->center(), normal, referenceVector(normal), pCircle->radius(), 0.0, 2.0 * kPi));
  return true;
}

bool oddbHatchEdgesFromEllipse(oddbHatchEdgeList& edges, const OdDbEntity* pEntity)
{
  OdSmartPtr<OdDbEllipse> pEllipse = interfaceOf<OdDbEllipse>(pEntity);
  if (pEllipse.isNull()) return false;
  const OdGeVector3d major = pEllipse->majorAxis();
  const OdGeVector3d minor = pEllipse->minorAxis();
  double startParam = 0.0, endParam = 2.0 * kPi;
  pEllipse->startParam(startParam);
  pEllipse->endParam(endParam);
  append(edges, new OdGeEllipArc3d(pEllipse->center(), major, minor, major.length(), minor.length(), startParam,
                                   endParam));
  return true;
}

// NURBS data the spline cannot give, or that makes no curve, is degenerate
// geometry.
bool oddbHatchEdgesFromSpline(oddbHatchEdgeList& edges, const OdDbEntity* pEntity)
{
  OdSmartPtr<OdDbSpline> pSpline = interfaceOf<OdDbSpline>(pEntity);
  if (pSpline.isNull()) return false;
  int degree = 0;
  bool rational = false, closed = false, periodic = false;
  OdGePoint3dArray controlPoints;
  OdGeKnotVector knots(kKnotTolerance);
  OdGeDoubleArray weights;
  double controlPointTolerance = 0.0;
  if (pSpline->getNurbsData(degree, rational, closed, periodic, controlPoints, knots, weights,
                            controlPointTolerance) != eOk)
    throw OdError(eDegenerateGeometry);
  OdGeNurbCurve3d* pCurve = nullptr;
  try
  {
    pCurve = new OdGeNurbCurve3d(degree, knots, controlPoints, weights, periodic);
  }
  catch (const OdError&)
  {
    throw OdError(eDegenerateGeometry);
  }
  append(edges, pCurve);
  return true;
}

// ---- Polylines

bool oddbHatchEdgesFromPolyline(oddbHatchEdgeList& edges, const OdDbEntity* pEntity)
{
  OdSmartPtr<OdDbPolyline> pPolyline = interfaceOf<OdDbPolyline>(pEntity);
  if (pPolyline.isNull()) return false;
  const unsigned int count = pPolyline->vertexCount();
  if (count == 0) throw OdError(eDegenerateGeometry);
  const OdGeVector3d normal = pPolyline->normal();
  const OdGeMatrix3d toWorld = polylineToWorld(normal, pPolyline->elevation());
  const bool closed = pPolyline->isClosed() || count == 1;
  for (unsigned int i = 0;;)
  {
    unsigned int j = i + 1;
    if (j == count)
    {
      if (!closed) break;
      j = 0;
    }
    appendSegment(edges, toWorld, normal, pPolyline->pointAt(i), pPolyline->pointAt(j), pPolyline->bulgeAt(i),
                  true);
    if (j == 0) break;
    i = j;
  }
  return true;
}

bool oddbHatchEdgesFrom2dPolyline(oddbHatchEdgeList& edges, const OdDbEntity* pEntity)
{
  OdSmartPtr<OdDb2dPolyline> pPolyline = interfaceOf<OdDb2dPolyline>(pEntity);
  if (pPolyline.isNull()) return false;
  // The usable vertices (spline control points left out): position and bulge.
  OdGePoint2dArray positions;
  OdGeDoubleArray bulges;
  for (OdDbObjectIteratorPtr pIt = pPolyline->vertexIterator(); !pIt->done(); pIt->step())
  {
    OdDbEntityPtr pObject = pIt->entity();
    OdSmartPtr<OdDb2dVertex> pVertex = interfaceOf<OdDb2dVertex>(pObject.get());
    if (pVertex.isNull() || pVertex->vertexType() == OdDb::kSplineControlVertex) continue;
    const OdGePoint3d position = pVertex->position();
    positions.append(OdGePoint2d(position.x, position.y));
    bulges.append(pVertex->bulge());
  }
  const unsigned int count = positions.length();
  if (count == 0) throw OdError(eDegenerateGeometry);
  const OdGeVector3d normal = pPolyline->normal();
  const OdGeMatrix3d toWorld = polylineToWorld(normal, pPolyline->elevation());
  // A closed polyline, or one with a single usable vertex, runs back to the first.
  const unsigned int segments = (pPolyline->isClosed() || count == 1) ? count : count - 1;
  for (unsigned int i = 0; i < segments; ++i)
  {
    const unsigned int j = (i + 1 == count) ? 0 : i + 1;
    if (positions[i].isEqualTo(positions[j])) continue;
    appendSegment(edges, toWorld, normal, positions[i], positions[j], bulges[i], false);
  }
  return true;
}

// ---- Texts and frames

void oddbHatchTextBoxEdges(oddbHatchEdgeList& edges, const OdGeVector3d& normal, double rotation,
                           const OdGePoint3d& position, double height, const OdGePoint3d boundingPoints[4])
{
  const bool placed = !normal.isEqualTo(OdGeVector3d::kZAxis) || std::fabs(rotation) > kRotationZero;
  OdGeMatrix3d toWorld;
  if (placed)
  {
    toWorld = OdGeMatrix3d::translation(position.asVector()) * OdGeMatrix3d::planeToWorld(normal) *
              OdGeMatrix3d::rotation(rotation, OdGeVector3d::kZAxis, OdGePoint3d::kOrigin);
  }
  const OdGeMatrix3d toText = placed ? toWorld.inverse() : OdGeMatrix3d();
  const double margin = height / 3.0;
  OdGePoint3d lower = boundingPoints[2];
  OdGePoint3d upper = boundingPoints[1];
  if (placed)
  {
    lower.transformBy(toText);
    upper.transformBy(toText);
  }
  lower.x -= margin;
  lower.y -= margin;
  upper.x += margin;
  upper.y += margin;
  const OdGePoint3d corners[5] = {lower, OdGePoint3d(lower.x, upper.y, upper.z), upper,
                                  OdGePoint3d(upper.x, lower.y, upper.z), lower};
  for (int i = 0; i < 4; ++i)
  {
    OdGeLineSeg3d* pSide = new OdGeLineSeg3d(corners[i], corners[i + 1]);
    if (placed) pSide->transformBy(toWorld);
    append(edges, pSide);
  }
}

void oddbHatchFrameCornerEdges(oddbHatchEdgeList& edges, const OdGePoint3d corners[4])
{
  appendLine(edges, corners[0], corners[1]);
  appendLine(edges, corners[1], corners[3]);
  appendLine(edges, corners[3], corners[2]);
  appendLine(edges, corners[2], corners[0]);
}

void oddbHatchPointChainEdges(oddbHatchEdgeList& edges, const OdGePoint3dArray& points, bool closeBack)
{
  const unsigned int count = points.length();
  for (unsigned int i = 0; i + 1 < count; ++i) appendLine(edges, points[i], points[i + 1]);
  if (closeBack && count > 0) appendLine(edges, points[count - 1], points[0]);
}

bool oddbHatchEdgesFromText(oddbHatchEdgeList& edges, const OdDbEntity* pEntity)
{
  if (!oddbIsKindOfClassNamed(pEntity, L"AcDbText")) return false;
  OdGeVector3d normal;
  double rotation = 0.0, height = 0.0;
  OdGePoint3d position;
  OdGePoint3d boundingPoints[4];
  if (!OdDbHatchEdgeSourcesStandIn::textBox(pEntity, normal, rotation, position, height, boundingPoints))
    return false;
  oddbHatchTextBoxEdges(edges, normal, rotation, position, height, boundingPoints);
  return true;
}

bool oddbHatchEdgesFromMText(oddbHatchEdgeList& edges, const OdDbEntity* pEntity)
{
  if (!oddbIsKindOfClassNamed(pEntity, L"AcDbMText")) return false;
  double height = 0.0;
  OdGePoint3d corners[4];
  if (!OdDbHatchEdgeSourcesStandIn::mtextTextHeight(pEntity, height)) return false;
  const double gap = height / 4.0;
  if (!OdDbHatchEdgeSourcesStandIn::mtextFrameCorners(pEntity, gap, gap, corners)) return false;
  oddbHatchFrameCornerEdges(edges, corners);
  return true;
}

bool oddbHatchEdgesFromViewport(oddbHatchEdgeList& edges, const OdDbEntity* pEntity)
{
  if (!oddbIsKindOfClassNamed(pEntity, L"AcDbViewport")) return false;
  OdGePoint3d c;
  double w = 0.0, h = 0.0;
  if (!OdDbHatchEdgeSourcesStandIn::viewportFrame(pEntity, c, w, h)) return false;
  // The frame lies at z 0, whatever the centre's z.
  OdGePoint3dArray corners;
  corners.append(OdGePoint3d(c.x - w / 2.0, c.y - h / 2.0, 0.0));
  corners.append(OdGePoint3d(c.x - w / 2.0, c.y + h / 2.0, 0.0));
  corners.append(OdGePoint3d(c.x + w / 2.0, c.y + h / 2.0, 0.0));
  corners.append(OdGePoint3d(c.x + w / 2.0, c.y - h / 2.0, 0.0));
  oddbHatchPointChainEdges(edges, corners, true);
  return true;
}

// Images give their frame (the clip boundary is not used); a wipeout, told by
// its class name, gives its boundary points without a segment back.
bool oddbHatchEdgesFromRasterImage(oddbHatchEdgeList& edges, const OdDbEntity* pEntity)
{
  if (!oddbIsKindOfClassNamed(pEntity, L"AcDbRasterImage")) return false;
  const bool isWipeout = pEntity->getRxClass()->name() == L"AcDbWipeout";
  if (!isWipeout)
  {
    OdGePoint3d origin;
    OdGeVector3d u, v;
    if (!OdDbHatchEdgeSourcesStandIn::imageOrientation(pEntity, origin, u, v)) return false;
    OdGePoint3dArray corners;
    corners.append(origin);
    corners.append(origin + v);
    corners.append(origin + v + u);
    corners.append(origin + u);
    oddbHatchPointChainEdges(edges, corners, true);
    return true;
  }
  OdGePoint3dArray points;
  if (!OdDbHatchEdgeSourcesStandIn::wipeoutVertices(pEntity, points)) return false;
  oddbHatchPointChainEdges(edges, points, false);
  return true;
}

bool oddbHatchEdgesFromFcf(oddbHatchEdgeList& edges, const OdDbEntity* pEntity)
{
  if (!oddbIsKindOfClassNamed(pEntity, L"AcDbFcf")) return false;
  OdGePoint3dArray points;
  if (!OdDbHatchEdgeSourcesStandIn::fcfBoundingPoints(pEntity, points) || points.isEmpty()) return false;
  oddbHatchPointChainEdges(edges, points, true);
  return true;
}

bool oddbHatchEdgesFromFace(oddbHatchEdgeList& edges, const OdDbEntity* pEntity)
{
  OdSmartPtr<OdDbFace> pFace = interfaceOf<OdDbFace>(pEntity);
  if (pFace.isNull()) return false;
  OdGePoint3dArray corners;
  corners.resize(4);
  for (OdUInt16 i = 0; i < 4; ++i) pFace->getVertexAt(i, corners[i]);
  oddbHatchPointChainEdges(edges, corners, true);
  return true;
}

bool oddbHatchEdgesFromOle2Frame(oddbHatchEdgeList& edges, const OdDbEntity* pEntity)
{
  if (!oddbIsKindOfClassNamed(pEntity, L"AcDbOle2Frame")) return false;
  OdGePoint3d c[4];
  if (!OdDbHatchEdgeSourcesStandIn::oleFrameCorners(pEntity, c)) return false;
  appendLine(edges, c[2], c[0]);
  appendLine(edges, c[0], c[1]);
  appendLine(edges, c[1], c[3]);
  appendLine(edges, c[3], c[2]);
  return true;
}

bool oddbHatchEdgesFromDimension(oddbHatchEdgeList& edges, const OdDbEntity* pEntity)
{
  if (!oddbIsKindOfClassNamed(pEntity, L"AcDbDimension")) return false;
  OdRxObjectPtrArray pieces;
  try
  {
    pEntity->explode(pieces);
  }
  catch (const OdError&)
  {
    return true;
  }
  for (unsigned int i = 0; i < pieces.length(); ++i)
  {
    OdDbEntityPtr pPiece = interfaceOf<OdDbEntity>(pieces[i].get());
    if (pPiece.get()) oddbHatchEdgesFromMText(edges, pPiece.get());
  }
  return true;
}

bool oddbHatchEdgesFromBlockReference(oddbHatchEdgeList& edges, const OdDbEntity* pEntity)
{
  return edgesFromBlockReference(edges, pEntity, 0);
}
