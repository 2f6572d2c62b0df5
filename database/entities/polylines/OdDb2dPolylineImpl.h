// OdDb2dPolylineImpl: the implementation of 2d polylines, a polyline base with a planar part and default widths.
#ifndef OD_ODDB2DPOLYLINEIMPL_H
#define OD_ODDB2DPOLYLINEIMPL_H

#include <functional>
#include <vector>

#include "Db2dPolylineGeometry.h"
#include "Ge/OdGeMatrix3d.h"
#include "OdDb2dEntityImpl.h"
#include "OdDb2dPolyline.h"
#include "OdPolylineBaseImpl.h"
#include "OdSmartPtr.h"

class OdDb2dPolylineCache;
class OdDb2dVertex;

// A new polyline has no vertices, no sequence end, flags and curve type 0,
// normal (0,0,1), thickness, default widths and elevation 0, and no cache.
class OdDb2dPolylineImpl : public OdPolylineBaseImpl, public OdDb2dEntityImpl
{
 public:
  OdDb2dPolylineImpl();
  ~OdDb2dPolylineImpl() override;

  static OdDb2dPolylineImpl* getImpl(const OdDb2dPolyline* pPolyline)
  {
    return static_cast<OdDb2dPolylineImpl*>(static_cast<OdDbEntityImpl*>(OdDbEntityImpl::getImpl(pPolyline)));
  }

  // Exactly the 2d vertex family.
  bool isAllowedVertexClass(const OdRxClass* pClass) const override;
  double thickness() const override { return m_thickness; }
  void setThickness(double thickness) override { m_thickness = thickness; }

  // Unset (negative) vertex widths become the default widths.
  void applyDefaultWidths() override;
  // Saves nonzero vertex identifiers into round-trip records for versions 17 to 27 while
  // SAVEROUNDTRIP is on.
  OdResult downgradeForSave(OdDbObject* pObject, int saveType, int version) override;
  // The base's step, the two-vertex rule, identifiers from round-trip records (DXF of version 27
  // or older), the conversion to a lightweight polyline (version 21 or older with PLINETYPE 2) and
  // the vertex cache (PLINECACHE).
  OdResult upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                            OdAuditInfo* pAuditInfo = nullptr) override;
  // The base's audit (entity, sequence, vertices against the polyline, curve type), then the
  // two-vertex rule.
  void audit(OdAuditInfo* pAuditInfo) override;
  // A polyline with fewer than two vertices is reported and, without audit information or when
  // fixing, given the missing ones (at its single vertex, or at the origin).
  void ensureTwoVertices(OdAuditInfo* pAuditInfo);
  // Refreshes the cache entry of the vertex first.
  void subObjectModified(OdDbObject* pOwner, const OdDbObject* pVertex) override;

  // The vertex cache: copies the vertices into a new cache and unloads those without extended data
  // and extension dictionary (their ids then hold resolvers); when more than half of them stay
  // loaded the cache is dropped at once. A polyline outside a database gets none.
  void buildVertexCache(OdDb2dPolyline* pPolyline);
  // Recreates every unloaded vertex and lets the cache go.
  void dropVertexCache(OdDb2dPolyline* pPolyline);
  // Copies the vertex's data into its cache entry; a vertex not in the chain changes nothing.
  void updateVertexCache(OdDb2dPolyline* pPolyline, const OdDb2dVertex* pVertex);

  // Prepares every vertex (2d vertex, else OdError eInvalidInput before any is inserted; unset
  // widths take the defaults; the polyline's common properties), then inserts them in order after
  // the index vertex (first for a null one). OdError eInvalidInput for an empty array.
  void insertVerticesAfter(OdDb2dPolyline* pPolyline, const OdDbObjectId& indexId, OdDb2dVertex* pIndexVertex,
                           const std::vector<OdSmartPtr<OdDb2dVertex> >& vertices);
  // One vertex: the preparation above, then the insertion.
  OdDbObjectId insertVertex(OdDb2dPolyline* pPolyline, OdDb2dVertex* pIndexVertex, OdDb2dVertex* pVertex);

  // Visits the vertices in chain order, erased ones skipped, each opened in the mode, until the
  // visitor answers false. The walk stops at the first vertex met twice and after as many steps as
  // the database has objects (or the list has elements, outside a database).
  void forEachVertex(OdDbOpenMode mode, const std::function<bool(OdDb2dVertex*)>& visit) const;
  // The curve vertices (spline control vertices left out) in plane coordinates.
  Db2dPolylineSegments curveSegments(const OdDb2dPolyline* pPolyline) const;
  // Plane coordinates (x, y) at the elevation to world coordinates.
  OdGePoint3d toWorld(const OdGePoint2d& point) const;
  OdGeVector3d toWorld(const OdGeVector2d& vector) const;
  bool isClosed() const { return (m_polyFlags & kClosed) != 0; }

  double m_defaultStartWidth = 0.0;
  double m_defaultEndWidth = 0.0;
  double m_elevation = 0.0;
  OdSmartPtr<OdDb2dPolylineCache> m_pCache;
};

// Removes the vertices curve or spline fitting generated (the staying vertex before each removed
// run takes the end width of its last removed vertex); every other vertex becomes simple, with
// its bulge reset in mode 1 and kept in mode 0. The polyline becomes simple.
void oddb2dPolylineRemoveFitVertices(OdDb2dPolyline* pPolyline, int mode);
// The vertex identifier kept in the vertex's round-trip xrecord for files that cannot hold it:
// saved as (102 "VERTEXIDENTIFIER", 90 identifier); restored from it, the record erased either way
// and an extension dictionary left empty released.
void oddb2dVertexSaveIdentifierRoundTrip(OdDb2dVertex* pVertex);
void oddb2dVertexRestoreIdentifierRoundTrip(OdDb2dVertex* pVertex);
// Curve fitting over every vertex after straightening (mode 0) or over the spline-fit vertices
// (mode 1). Always eOk.
OdResult oddb2dPolylineCurveFit(OdDb2dPolyline* pPolyline, int mode);

#endif  // OD_ODDB2DPOLYLINEIMPL_H
