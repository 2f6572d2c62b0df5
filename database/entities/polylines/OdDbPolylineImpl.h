// OdDbPolylineImpl: the implementation of lightweight polylines, their per-vertex arrays and their
// filing.
#ifndef OD_ODDBPOLYLINEIMPL_H
#define OD_ODDBPOLYLINEIMPL_H

#include "Ge/OdGeDoubleArray.h"
#include "Ge/OdGePoint2dArray.h"
#include "OdArray.h"
#include "OdDb2dEntityImpl.h"
#include "OdDbCurveImpl.h"

class OdDbDwgFiler;
class OdDbDxfFiler;
class OdDbPolyline;
class OdGePoint3d;

// Only the vertex array has one entry per vertex. The bulge, identifier and
// width arrays may be shorter: a missing entry means bulge 0, identifier 0,
// and (constant width, constant width). Whatever stores beyond the end of one
// of them first grows it with those values. None of them may be longer than
// the vertex array (the audit cuts them back).
class OdDbPolylineImpl : public OdDbCurveImpl, public OdDb2dEntityImpl
{
 public:
  OdDbPolylineImpl() = default;

  static OdDbPolylineImpl* getImpl(const OdDbPolyline* pPolyline);

  // Object-record hooks.
  // The entity checks, then the vertex count (at least two) and the lengths
  // of the other arrays.
  void audit(OdAuditInfo* pAuditInfo) override;
  // Up to version 19 the polyline stands in the file as a 2d polyline; up to
  // version 27 its vertex identifiers go into the round-trip xrecord.
  OdResult downgradeForSave(OdDbObject* pObject, int saveType, int version) override;
  // Takes the vertex identifiers back from the round-trip xrecord and drops it.
  OdResult upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                            OdAuditInfo* pAuditInfo = nullptr) override;
  // None for a lightweight polyline itself; derived classes keep the base's.
  void saveProxyGraphics(const OdDbEntity* pEntity, OdBinaryData& buffer, int version) override;
  double thickness() const override { return m_thickness; }
  void setThickness(double thickness) override { m_thickness = thickness; }

  // The storage rule ----------------------------------------------------------

  unsigned int vertexCount() const { return m_vertices.length(); }
  double bulgeAt(unsigned int index) const
  {
    return index < m_bulges.length() ? m_bulges[index] : 0.0;
  }
  OdInt32 identifierAt(unsigned int index) const
  {
    return index < m_identifiers.length() ? m_identifiers[index] : 0;
  }
  // The stored pair, or (constant width, constant width).
  OdGePoint2d widthsAt(unsigned int index) const;
  // Grows the array with (constant width, constant width) up to the index,
  // then stores the pair. The index is not checked.
  void setWidthsAt(unsigned int index, double startWidth, double endWidth);
  void setBulgeAt(unsigned int index, double bulge);
  void setIdentifierAt(unsigned int index, OdInt32 identifier);
  // A stored value that is not 0 (a NaN width counts as not 0).
  bool hasBulges() const;
  bool hasWidths() const;
  bool hasIdentifiers() const;
  // Inserts a vertex before the index (the vertex count appends); throws
  // OdError_InvalidIndex beyond it. See OdDbPolyline::insertVertexAt.
  void insertVertexAt(unsigned int index, const OdGePoint2d& point, double bulge, double startWidth,
                      double endWidth, OdInt32 identifier);
  // Makes at least two vertices: (0, 0) when there is none, then a copy of
  // vertex 0.
  void ensureTwoVertices();

  // Geometry --------------------------------------------------------------------

  // A plane point raised to the elevation, in world coordinates.
  OdGePoint3d toWorld(const OdGePoint2d& point) const;
  // The index of the vertex a segment ends at; false when the index starts
  // no segment.
  bool segmentEnd(unsigned int index, unsigned int& endIndex) const;

  // Filing ------------------------------------------------------------------------

  // The DWG fields after the entity part. allowDelta lets DWG bit streams of
  // version 22 on keep the vertices after the first against the previous one.
  void readDwgPolylineFields(OdDbDwgFiler* pFiler, bool allowDelta);
  void writeDwgPolylineFields(OdDbDwgFiler* pFiler, bool allowDelta) const;
  // The DXF groups after the subclass marker. The object names the polyline
  // in reports.
  OdResult readDxfPolylineFields(OdDbDxfFiler* pFiler, OdDbObject* pObject);
  void writeDxfPolylineFields(OdDbDxfFiler* pFiler) const;

  OdGePoint2dArray m_vertices;
  OdGeDoubleArray m_bulges;
  OdArray<OdInt32> m_identifiers;
  // x start width, y end width.
  OdGePoint2dArray m_widths;
  double m_elevation = 0.0;
  double m_constantWidth = 0.0;
  bool m_closed = false;
  bool m_plinegen = false;
};

#endif  // OD_ODDBPOLYLINEIMPL_H
