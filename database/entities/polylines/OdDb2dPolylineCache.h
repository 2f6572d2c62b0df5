// OdDb2dPolylineCache: the compact copy of a 2d polyline's plain vertices, and the resolver that recreates an unloaded vertex.
#ifndef OD_ODDB2DPOLYLINECACHE_H
#define OD_ODDB2DPOLYLINECACHE_H

#include <vector>

#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "OdDbObjectId.h"
#include "OdDbObjectReactor.h"

class OdDb2dPolyline;

// Entry i of every array belongs to the i-th vertex of the polyline's chain (erased ones skipped).
// The positions hold one entry per vertex; every other array is empty (all vertices have the
// default: flag byte 0, height 0, widths equal to the constant width, bulge, tangent and
// identifier 0) or full length. A transient reactor of its polyline: the polyline's first open
// for modify dissolves it.
class OdDb2dPolylineCache : public OdDbObjectReactor
{
 public:
  // One vertex's data as the cache keeps it.
  struct Vertex
  {
    OdUInt8 flags = 0;
    OdGePoint3d position;
    double startWidth = 0.0;
    double endWidth = 0.0;
    double bulge = 0.0;
    double tangent = 0.0;
    OdInt32 identifier = 0;
  };

  // Starts a build for n vertices.
  void begin(unsigned n, double constantWidth);
  // Appends vertex i (entries before it are in the arrays already).
  void append(const Vertex& vertex);
  // Overwrites entry i, starting arrays that a value other than the default needs.
  void update(unsigned i, const Vertex& vertex);
  // Entry i (i below count()).
  Vertex vertexAt(unsigned i) const;
  unsigned count() const { return unsigned(m_positions.size()); }

  // The polyline is opened for modify: the cache is dissolved.
  void openedForModify(const OdDbObject* pObject) override;

  std::vector<OdUInt8> m_flags;
  std::vector<OdGePoint2d> m_positions;
  std::vector<double> m_heights;
  std::vector<OdGePoint2d> m_widths;
  double m_constantWidth = 0.0;
  std::vector<double> m_bulges;
  std::vector<double> m_tangents;
  std::vector<OdInt32> m_identifiers;

 private:
  // Brings an array in use (or needed for a value other than the default) to n entries.
  template <class T>
  static void put(std::vector<T>& array, unsigned n, unsigned i, const T& value, const T& defaultValue);
};

typedef OdSmartPtr<OdDb2dPolylineCache> OdDb2dPolylineCachePtr;

class Db2dPolylineSegments;
// The curve vertices of a cache (spline control vertices left out) with their bulges.
Db2dPolylineSegments oddb2dPolylineCacheSegments(const OdDb2dPolylineCache& cache, bool closed);

// Stands in an unloaded vertex's id: opening the id asks it for the object, and it recreates the
// vertex from its polyline's cache.
class OdPlineCacheResolver : public OdRxObject
{
 public:
  OdPlineCacheResolver(const OdDbObjectId& vertexId, OdInt32 index) : m_vertexId(vertexId), m_index(index) {}
  OdRxObject* queryInterface(const OdRxClass* pClass) const override;

  OdDbObjectId m_vertexId;
  OdInt32 m_index;
};

#endif  // OD_ODDB2DPOLYLINECACHE_H
