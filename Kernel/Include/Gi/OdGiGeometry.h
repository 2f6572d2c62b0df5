// OdGiGeometry: the geometry primitives common to world and viewport drawing.
#ifndef OD_ODGIGEOMETRY_H
#define OD_ODGIGEOMETRY_H

#include "Gi/OdGiRasterImage.h"
#include "Gi/OdGiTypes.h"
#include "Gs/OdGsMarker.h"
#include "OdArray.h"
#include "OdSmartPtr.h"
#include "RxObject.h"

class OdCmEntityColor;
class OdCmTransparency;
class OdGeCurve2d;
class OdGeEllipArc3d;
class OdGeMatrix3d;
class OdGeNurbCurve3d;
class OdGePoint3d;
class OdGeVector3d;
class OdGiAbstractClipBoundary;
class OdGiClipBoundary;
class OdGiDrawable;
class OdGiEdgeData;
class OdGiFaceData;
class OdGiImageBGRA32;
class OdGiPathNode;
class OdGiPolyline;
class OdGiTextStyle;
class OdGiVertexData;
class OdString;

// Primitives are given in model coordinates: world coordinates transformed by
// the model transforms pushed so far. Angles are in radians, counter-clockwise
// about the normal. Counts are 32-bit signed. Pushes of model transforms and
// clip boundaries are matched by pops before the drawable's drawing returns.
// Implementations ignore primitives they cannot or need not draw.
class OdGiGeometry : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdGiGeometry);

  // Product of the model transforms pushed so far, and its inverse.
  virtual OdGeMatrix3d getModelToWorldTransform() const = 0;
  virtual OdGeMatrix3d getWorldToModelTransform() const = 0;

  // Pushes the plane-to-world matrix of a normal (arbitrary-axis rule).
  virtual void pushModelTransform(const OdGeVector3d& normal) = 0;
  // Pushes a matrix; the following primitives are in the new model space.
  virtual void pushModelTransform(const OdGeMatrix3d& xfm) = 0;
  virtual void popModelTransform() = 0;

  // Full circle by centre, radius and normal, or through three points.
  virtual void circle(const OdGePoint3d& center, double radius, const OdGeVector3d& normal) = 0;
  virtual void circle(const OdGePoint3d& firstPoint, const OdGePoint3d& secondPoint,
                      const OdGePoint3d& thirdPoint) = 0;

  // Arc starting in the direction of startVector, sweeping by sweepAngle about
  // the normal; or through three points.
  virtual void circularArc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                           const OdGeVector3d& startVector, double sweepAngle,
                           OdGiArcType arcType = kOdGiArcSimple) = 0;
  virtual void circularArc(const OdGePoint3d& firstPoint, const OdGePoint3d& secondPoint,
                           const OdGePoint3d& thirdPoint, OdGiArcType arcType = kOdGiArcSimple) = 0;

  // Open polyline. When baseSubEntMarker is above 0 an implementation may give
  // segment i the marker baseSubEntMarker + i.
  virtual void polyline(OdInt32 numVertices, const OdGePoint3d* vertexList,
                        const OdGeVector3d* pNormal = nullptr,
                        OdGsMarker baseSubEntMarker = kNullSubentIndex) = 0;

  // Closed, fillable polygon.
  virtual void polygon(OdInt32 numVertices, const OdGePoint3d* vertexList) = 0;
  // The same with a normal; base: calls the form without normal.
  virtual void polygon(OdInt32 numVertices, const OdGePoint3d* vertexList,
                       const OdGeVector3d* pNormal);

  // Lightweight polyline from segment fromIndex for numSegs segments.
  virtual void pline(const OdGiPolyline& polyline, OdUInt32 fromIndex = 0, OdUInt32 numSegs = 0) = 0;

  // numRows x numColumns grid of vertices, row by row.
  virtual void mesh(OdInt32 numRows, OdInt32 numColumns, const OdGePoint3d* vertexList,
                    const OdGiEdgeData* pEdgeData = nullptr,
                    const OdGiFaceData* pFaceData = nullptr,
                    const OdGiVertexData* pVertexData = nullptr) = 0;

  // Faces from a face list: each face is its vertex count followed by the
  // vertex indices; a negative count marks a hole loop of |count| indices.
  virtual void shell(OdInt32 numVertices, const OdGePoint3d* vertexList, OdInt32 faceListSize,
                     const OdInt32* faceList, const OdGiEdgeData* pEdgeData = nullptr,
                     const OdGiFaceData* pFaceData = nullptr,
                     const OdGiVertexData* pVertexData = nullptr) = 0;

  // Text in the context's default style with the given size, width factor and
  // obliquing.
  virtual void text(const OdGePoint3d& position, const OdGeVector3d& normal,
                    const OdGeVector3d& direction, double height, double width, double oblique,
                    const OdString& msg) = 0;
  // Text in the given style; the raw flag is handed on unchanged.
  virtual void text(const OdGePoint3d& position, const OdGeVector3d& normal,
                    const OdGeVector3d& direction, const OdChar* msg, OdInt32 length, bool raw,
                    const OdGiTextStyle* pTextStyle) = 0;

  // Infinite line through two points; half-infinite line from basePoint.
  virtual void xline(const OdGePoint3d& firstPoint, const OdGePoint3d& secondPoint) = 0;
  virtual void ray(const OdGePoint3d& basePoint, const OdGePoint3d& throughPoint) = 0;

  virtual void nurbs(const OdGeNurbCurve3d& nurbsCurve) = 0;

  // Elliptical arc; endPointOverrides (two points) replace the computed ends.
  virtual void ellipArc(const OdGeEllipArc3d& ellipArc,
                        const OdGePoint3d* endPointOverrides = nullptr,
                        OdGiArcType arcType = kOdGiArcSimple) = 0;

  // Nested drawable with the current traits and transforms.
  virtual void draw(const OdGiDrawable* pDrawable) = 0;

  virtual void pushClipBoundary(OdGiClipBoundary* pBoundary) = 0;
  virtual void popClipBoundary() = 0;

  // Line of two points in world coordinates, whatever the model transform.
  virtual void worldLine(const OdGePoint3d points[2]) = 0;

  // BGRA pixel image on the parallelogram origin, origin + uVec, origin + vVec.
  virtual void image(const OdGiImageBGRA32& img, const OdGePoint3d& origin,
                     const OdGeVector3d& uVec, const OdGeVector3d& vVec,
                     OdGiRasterImage::TransparencyMode trpMode = OdGiRasterImage::kTransparency8Bit) = 0;

  // Boundary of 2d curves (hatch loops).
  virtual void edge(const OdArray<OdGeCurve2d*>& edges) = 0;

  // The nested-drawable path; base null.
  virtual const OdGiPathNode* currentGiPath() const;

  // Clip with extended boundary data; base: the one-argument form, the
  // extended data dropped.
  virtual void pushClipBoundary(OdGiClipBoundary* pBoundary, OdGiAbstractClipBoundary* pClipInfo);

  // Separate points with optional per-point data. Base: each point becomes a
  // two-point polyline of coinciding points, with normal pNormals[i] and base
  // marker pSubEntMarkers[i] when given (else none and kNullSubentIndex);
  // colours, transparencies and the point size are not used.
  virtual void polypoint(OdInt32 numPoints, const OdGePoint3d* vertexList,
                         const OdCmEntityColor* pColors, const OdCmTransparency* pTransparency,
                         const OdGeVector3d* pNormals = nullptr,
                         const OdGsMarker* pSubEntMarkers = nullptr, OdInt32 nPointSize = 0);

  // numPoints dots start + i * dirToNextPoint. Base: each dot becomes a
  // two-point polyline of coinciding points, no normal, kNullSubentIndex.
  virtual void rowOfDots(OdInt32 numPoints, const OdGePoint3d& startPoint,
                         const OdGeVector3d& dirToNextPoint);
};

typedef OdSmartPtr<OdGiGeometry> OdGiGeometryPtr;

#endif  // OD_ODGIGEOMETRY_H
