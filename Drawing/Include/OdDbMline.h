// OdDbMline: the multiline, parallel element lines drawn along a path of vertices after a multiline style.
#ifndef OD_ODDBMLINE_H
#define OD_ODDBMLINE_H

#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"
#include "OdDbEntity.h"
#include "OdMLSegment.h"

class OdGePlane;

// The elements (offsets, colours, linetypes), the fill and the caps come
// from the multiline style the entity references (OdDbMlineStyle); the
// entity keeps the path, a scale applied to every offset, a justification
// and per vertex a direction, a miter and one OdMLSegment per style element.
// Registered as "AcDbMline", DXF "MLINE". Getters assert read, setters pass
// the write check with undo. Closing the entity after a change recomputes
// directions, miters and element parameters.
class OdDbMline : public OdDbEntity
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbMline);

  // Where the path lies among the style's element offsets.
  enum MlineJustification
  {
    kTop = 0,
    kZero = 1,
    kBottom = 2
  };

  OdDbMline();
  ~OdDbMline() override;

  // Stores the id and takes the element count from the style, which must
  // open for read (its open error is thrown otherwise).
  void setStyle(const OdDbObjectId& styleId);
  OdDbObjectId style() const;
  // Both reset every vertex's element parameters; the next close rebuilds them.
  void setJustification(OdUInt8 justification);
  OdUInt8 justification() const;
  void setScale(double scale);
  double scale() const;
  // Stored as given: neither normalised nor followed by a recompute.
  void setNormal(const OdGeVector3d& normal);
  OdGeVector3d normal() const;

  void appendVertex(const OdGePoint3d& point);
  // The last position; OdError eNotApplicable without vertices.
  OdGePoint3d removeLastVertex();
  // OdError_InvalidIndex outside 0..vertexCount()-1.
  void moveVertex(int index, const OdGePoint3d& point);
  void setClosed(bool closed);
  bool isClosed() const;
  void setSuppressStartCaps(bool suppress);
  bool suppressStartCaps() const;
  void setSuppressEndCaps(bool suppress);
  bool suppressEndCaps() const;

  int vertexCount() const;
  // A zero point or vector for an index out of range.
  OdGePoint3d vertexPosition(int index) const;
  OdGeVector3d vertexDirection(int index) const;
  OdGeVector3d vertexMiter(int index) const;
  // Clears params; false for an index out of range.
  bool elementParameters(int index, OdMLSegmentArray& params) const;
  // Replaces the vertex's records for a valid index; nothing is recomputed.
  void setElementParameters(int index, const OdMLSegmentArray& params);

  // The element whose line the point lies on (0 is the first style element),
  // -1 when none.
  int elementAtPoint(const OdGePoint3d& point) const;
  // The plane through the first vertex with the normal.
  void plane(OdGePlane& plane) const;
  // The point of the drawn geometry nearest to the given point; with extend,
  // every straight span counts as its infinite line and every arc as its
  // circle; excludeCaps leaves miters and caps out. eDegenerateGeometry when
  // nothing is drawn.
  OdResult closestPointTo(const OdGePoint3d& givenPoint, OdGePoint3d& pointOnCurve, bool extend,
                          bool excludeCaps = false) const;
  // The given point projected along the direction onto plane() first;
  // eInvalidInput when the direction is parallel to the plane.
  OdResult closestPointToProjected(const OdGePoint3d& givenPoint, const OdGeVector3d& direction,
                                   OdGePoint3d& pointOnCurve, bool extend, bool excludeCaps = false) const;

  void subClose() override;
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  // Writes nothing for DXF of version 16 or older. OdError
  // eMLineStyleIsInvalid when the style does not open as a multiline style.
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;
  // The exploded entities with the band filled and every element run kept whole.
  OdResult explodeGeometry(OdRxObjectPtrArray& entitySet) const override;

 protected:
  explicit OdDbMline(OdDbEntityImpl* pImpl);

  // Nothing without vertices or when the style does not open; always true.
  bool worldDrawImpl(OdGiWorldDraw* pWd) const override;
  // A null style becomes CMLSTYLE, a justification still kZero CMLJUST and
  // a scale still exactly 1.0 CMLSCALE.
  void applyDatabaseDefaultsImpl(OdDbDatabase* pDb, bool doSubents) override;
  // eCannotTransformByNonUniformScalingMatrix for a matrix that is not
  // uniformly scaled and orthogonal; a mirror makes the scale negative.
  OdResult applyTransformImpl(const OdGeMatrix3d& xform) override;
  // eExplodeBeforeTransform for such a matrix.
  OdResult transformedCopyImpl(const OdGeMatrix3d& xform, OdDbEntityPtr& pCopy) const override;
  // Lines and arcs, one line per straight span.
  OdResult explodeImpl(OdRxObjectPtrArray& entitySet) const override;
  // Kind 1 is the band (index 1), kind 2 a line or arc (index = marker + 48).
  OdResult subentPathsAtGsMarkerImpl(int type, OdGsMarker gsMark, const OdGePoint3d& pickPoint,
                                     const OdGeMatrix3d& viewXform, OdDbFullSubentPathArray& paths,
                                     const OdDbObjectIdArray* pEntAndInsertStack) const override;
  OdResult gsMarkersAtSubentPathImpl(const OdDbFullSubentPath& path, OdGsMarkerArray& gsMarkers) const override;
};

typedef OdSmartPtr<OdDbMline> OdDbMlinePtr;

#endif  // OD_ODDBMLINE_H
