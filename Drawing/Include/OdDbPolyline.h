// OdDbPolyline: the lightweight polyline, a planar polyline that keeps its vertices, bulges and
// widths in itself.
#ifndef OD_ODDBPOLYLINE_H
#define OD_ODDBPOLYLINE_H

#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"
#include "OdDbCurve.h"

class OdDb2dPolyline;
class OdDbPolylineImpl;
class OdGeCircArc2d;
class OdGeCircArc3d;
class OdGeLineSeg2d;
class OdGeLineSeg3d;

// Registered as "AcDbPolyline" (DXF "LWPOLYLINE"). The vertices are points in
// the polyline's plane: the entity coordinate system of the normal (arbitrary
// axis rule), raised by the elevation along the normal. Segment i runs from
// vertex i to vertex i + 1; a closed polyline's last segment runs from the
// last vertex back to vertex 0. The bulge of a segment is tan(included
// angle / 4), counter-clockwise about the normal when positive; widths are a
// start and an end width per segment, the constant width where a vertex has
// none. The parameter of a point is its segment's index plus the fraction of
// that segment's own parameter range.
//
// Getters need the object open for read, setters open for write (with
// undo). An index that is not a vertex throws OdError_InvalidIndex and
// changes nothing.
class OdDbPolyline : public OdDbCurve
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbPolyline);

  // What the segment that starts at a vertex is.
  enum SegmentKind
  {
    kLine = 0,
    // Bulge not 0.
    kArc = 1,
    // The next vertex lies on this one.
    kCoincident = 2,
    // No next vertex: the last vertex of an open polyline, or the only one.
    kPoint = 3,
    // The index is not a vertex.
    kEmpty = 4
  };

  OdDbPolyline();
  ~OdDbPolyline() override;

  // Vertices ------------------------------------------------------------------

  unsigned int vertexCount() const;
  // The vertex in the plane.
  OdGePoint2d pointAt(unsigned int index) const;
  // The vertex in world coordinates.
  OdGePoint3d point3dAt(unsigned int index) const;
  void setPointAt(unsigned int index, const OdGePoint2d& point);
  // 0 for a vertex beyond the stored bulges.
  double bulgeAt(unsigned int index) const;
  // Stored as given.
  void setBulgeAt(unsigned int index, double bulge);
  // The constant width for a vertex beyond the stored widths.
  void widthsAt(unsigned int index, double& startWidth, double& endWidth) const;
  // Stored as given, negative values included.
  void setWidthsAt(unsigned int index, double startWidth, double endWidth);
  // 0 for a vertex beyond the stored identifiers.
  OdInt32 vertexIdentifierAt(unsigned int index) const;
  void setVertexIdentifierAt(unsigned int index, OdInt32 identifier);
  // Inserts before the index (vertexCount() appends). A negative width
  // stands for "no width given": the vertex then takes the constant width
  // unless widths are stored up to it, when a negative width is stored as 0.
  void insertVertexAt(unsigned int index, const OdGePoint2d& point, double bulge = 0.0,
                      double startWidth = -1.0, double endWidth = -1.0,
                      OdInt32 vertexIdentifier = 0);
  // OdError eDegenerateGeometry when it is the only vertex.
  void eraseVertexAt(unsigned int index);
  // Clears closed and linetype generation; keeps `count` vertices when
  // reuse is set (adding (0, 0) vertices as needed), else none.
  void resetVertices(bool reuse, unsigned int count);
  // Drops trailing zero bulges, widths and identifiers and spare room.
  void compactStorage();
  // Stores a bulge and a width pair for every vertex.
  void expandStorage();
  bool hasBulges() const;
  bool hasWidths() const;
  bool hasVertexIdentifiers() const;
  // Neither bulges nor widths.
  bool hasOnlyThinLines() const;

  // The whole polyline --------------------------------------------------------

  void setClosed(bool closed);
  bool isLinetypeGenerationOn() const;
  void setLinetypeGeneration(bool on);
  double elevation() const;
  void setElevation(double elevation);
  double thickness() const;
  void setThickness(double thickness);
  double constantWidth() const;
  // OdError eInvalidInput for a negative width; otherwise every vertex takes
  // it (stored widths are dropped).
  void setConstantWidth(double width);
  OdGeVector3d normal() const;
  // Normalised; OdError eInvalidInput for a vector not longer than the
  // global vector tolerance.
  void setNormal(const OdGeVector3d& normal);

  // Segments --------------------------------------------------------------------

  SegmentKind segmentKind(unsigned int index) const;
  // The chord of a segment, whatever its bulge, in the plane and in world
  // coordinates. An index that starts no segment throws OdError_InvalidIndex.
  void lineSegment2dAt(unsigned int index, OdGeLineSeg2d& line) const;
  void lineSegmentAt(unsigned int index, OdGeLineSeg3d& line) const;
  // The arc of a segment; OdError eInvalidInput for a straight one.
  void arcSegment2dAt(unsigned int index, OdGeCircArc2d& arc) const;
  void arcSegmentAt(unsigned int index, OdGeCircArc3d& arc) const;

  // Conversion to and from the old-style 2d polyline ------------------------------

  // Fills this polyline from a simple or curve-fit 2d polyline; with
  // transferId the source hands its identity over. eAlreadyInDatabase,
  // eIllegalEntityType, eNotApplicable as the source allows.
  OdResult convertFrom(OdDbEntity* pSource, bool transferId = true);
  // The conversion worker; the 2d polyline's drawing sets forDrawing.
  OdResult fillFrom2dPolyline(const OdDb2dPolyline* pSource, bool forDrawing);
  // Fills a new 2d polyline from this one; with transferId this polyline
  // hands its identity over (eObjectToBeDeleted), which needs it to be in a
  // database (eIllegalReplacement otherwise).
  OdResult convertTo(OdDb2dPolyline* pTarget, bool transferId = true);

  // Filing ------------------------------------------------------------------------

  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;
  // The polyline's own groups, without the entity part.
  OdResult readDxfFieldsR12(OdDbDxfFiler* pFiler) override;

  // Geometry and curve queries --------------------------------------------------------

  // eNotImplementedYet.
  OdResult subGetClassID(OdGUID* pClsid) const override;
  bool isPlanar() const override;
  // The plane through the start point with the normal; eDegenerateGeometry
  // without vertices.
  OdResult getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const override;
  // Explodes through drawing.
  OdResult explodeGeometry(OdRxObjectPtrArray& entitySet) const override;

  bool isClosed() const override;
  // The closed flag as well.
  bool isPeriodic() const override;
  OdResult startParam(double& startParam) const override;
  // n - 1 for an open, n for a closed polyline of n vertices;
  // eDegenerateGeometry for fewer than two.
  OdResult endParam(double& endParam) const override;
  OdResult startPoint(OdGePoint3d& startPoint) const override;
  OdResult endPoint(OdGePoint3d& endPoint) const override;
  // The parameter queries answer eInvalidInput for a parameter or distance
  // that is not a number or lies outside the polyline.
  OdResult pointAtParam(double param, OdGePoint3d& pointOnCurve) const override;
  OdResult paramAtPoint(const OdGePoint3d& pointOnCurve, double& param) const override;
  OdResult distAtParam(double param, double& dist) const override;
  OdResult paramAtDist(double dist, double& param) const override;
  // eNotApplicable on a segment of no length.
  OdResult firstDerivAtParam(double param, OdGeVector3d& firstDeriv) const override;
  OdResult secondDerivAtParam(double param, OdGeVector3d& secondDeriv) const override;
  // The area enclosed, the closing chord of an open polyline included.
  OdResult area(double& area) const override;
  // Reverses the vertex order; every segment keeps its shape.
  OdResult reverseCurve() override;
  // A composite of line segments and circular arcs.
  OdResult toGeCurve(OdGeCurve3d*& pGeCurve,
                     const OdGeTol& tol = OdGeContext::defaultTol) const override;
  // From a planar composite of line segments and circular arcs; the normal
  // argument is not used. eNonPlanarEntity, eWrongObjectType,
  // eIllegalEntityType, eNotImplementedYet (for 3d polylines).
  OdResult setFromGeCurve(const OdGeCurve3d& geCurve, OdGeVector3d* pNormal = nullptr,
                          const OdGeTol& tol = OdGeContext::defaultTol) override;

  // Whether the point lies on the segment; its polyline parameter through
  // param. False, param unchanged, for an index that starts no segment.
  virtual bool isPointOnSegment(unsigned int index, const OdGePoint2d& point, double& param) const;

 protected:
  explicit OdDbPolyline(OdDbPolylineImpl* pImpl);

  // The whole polyline through the geometry's polyline primitive. True.
  bool worldDrawImpl(OdGiWorldDraw* pWd) const override;
  // Draws nothing.
  void viewportDrawImpl(OdGiViewportDraw* pVd) const override;
  // The plane-to-world matrix of the normal; the elevation is not in it.
  void entityCoordinateSystem(OdGeMatrix3d& xform) const override;
  // eCannotTransformByNonUniformScalingMatrix for a matrix that is not
  // uniformly scaled and orthogonal.
  OdResult applyTransformImpl(const OdGeMatrix3d& xform) override;
  // eExplodeBeforeTransform for such a matrix.
  OdResult transformedCopyImpl(const OdGeMatrix3d& xform, OdDbEntityPtr& pCopy) const override;
  // Lines and arcs; eDegenerateGeometry without vertices.
  OdResult explodeImpl(OdRxObjectPtrArray& entitySet) const override;
  // Markers 1 to n name the edges (segment marker - 1) and the vertices.
  OdResult subentPathsAtGsMarkerImpl(int type, OdGsMarker gsMark, const OdGePoint3d& pickPoint,
                                     const OdGeMatrix3d& viewXform, OdDbFullSubentPathArray& paths,
                                     const OdDbObjectIdArray* pEntAndInsertStack) const override;
  OdResult gsMarkersAtSubentPathImpl(const OdDbFullSubentPath& path,
                                     OdGsMarkerArray& gsMarkers) const override;
  // An edge as a new line or arc; null for other paths.
  OdDbEntityPtr subentPtrImpl(const OdDbFullSubentPath& path) const override;
  // The box drawing gathers (the vertices and the exact boxes of the arcs of
  // bulged segments), worked out from the polyline's data without drawing; a
  // drawable overrule that applies draws it as before. eNullExtents without
  // finite vertices.
  OdResult geomExtentsImpl(OdGeExtents3d& extents) const override;
};

typedef OdSmartPtr<OdDbPolyline> OdDbPolylinePtr;

#endif  // OD_ODDBPOLYLINE_H
