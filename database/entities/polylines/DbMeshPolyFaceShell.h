// The shell a polyface mesh draws, built from its vertices and face records, with the face corner rules its drawing, explode and sub-entity queries share.
#ifndef OD_DBMESHPOLYFACESHELL_H
#define OD_DBMESHPOLYFACESHELL_H

#include "Ge/OdGePoint3dArray.h"
#include "Gs/OdGsMarker.h"
#include "OdArray.h"
#include "OdaCommon.h"

class OdDbStub;
class OdGiGeometry;

// The corners of one face record: its numbers up to the first 0, each naming
// a vertex by its one-based number (negative: the edge starting there is
// invisible).
struct OdPolyFaceCorners
{
  int count = 0;
  int vertex[4] = {0, 0, 0, 0};  // zero-based
  bool edgeVisible[4] = {false, false, false, false};
};

// The corners of a face record for its explode: corners up to the first 0.
// False (nothing to make) when the first number is 0 or any corner names no
// vertex among the first vertexCount (magnitudes taken in 32 bits).
bool oddbPolyFaceExplodeCorners(const OdInt16 numbers[4], OdUInt32 vertexCount, OdPolyFaceCorners& corners);

// The working record of one drawing of a polyface mesh: vertices, the face
// list in shell form (count, then zero-based indices) and the per-edge and
// per-face arrays handed to the shell primitive.
class OdPolyFaceShellData
{
 public:
  // Reserves room from the stored counts; showAllEdges draws every edge
  // visible, markers adds the selection markers.
  OdPolyFaceShellData(OdUInt32 numVertices, OdUInt32 numFaces, bool showAllEdges, bool markers);

  void addVertex(const OdGePoint3d& position);
  // Adds a face record; a record whose first number is 0 adds nothing, and so
  // does a record naming a vertex outside 1 .. the vertices added so far
  // (false then). The face takes its colour, layer and visibility.
  bool addFace(const OdInt16 numbers[4], OdUInt16 colorIndex, OdDbStub* layerId, bool visible);
  // More than 2 vertices and at least one face.
  bool isDrawable() const;
  // One shell primitive of everything added.
  void draw(OdGiGeometry& geometry) const;

  const OdGePoint3dArray& vertices() const { return m_vertices; }
  const OdArray<OdInt32>& faceList() const { return m_faceList; }
  const OdArray<OdUInt8>& edgeVisibility() const { return m_edgeVisibility; }
  const OdArray<OdGsMarker>& edgeMarkers() const { return m_edgeMarkers; }
  const OdArray<OdGsMarker>& faceMarkers() const { return m_faceMarkers; }

 private:
  void startFace();
  void addIndex(OdInt16 number);
  void endFace();

  bool m_showAllEdges;
  bool m_markers;
  OdInt32 m_openFace = -1;
  OdInt64 m_edgeCounter = 0;
  OdInt64 m_faceCounter = 0;
  OdGePoint3dArray m_vertices;
  OdArray<OdInt32> m_faceList;
  OdArray<OdGsMarker> m_edgeMarkers;
  OdArray<OdUInt8> m_edgeVisibility;
  OdArray<OdUInt16> m_faceColors;
  OdArray<OdDbStub*> m_faceLayers;
  OdArray<OdGsMarker> m_faceMarkers;
  OdArray<OdUInt8> m_faceVisibility;
};

// Whether a sub-entity index exists in a polyface mesh: faces (type 1) while
// the sequence is not empty and numFaces >= index; edges and vertices while
// the corners of the face records (4, 3 or 2 by their last non-zero number)
// reach the index. faceNumbers holds four numbers per face record, in
// sequence order; sequenceLength counts all entities (vertices included).
bool oddbPolyFaceSubentIndexExists(OdUInt16 numFaces, const OdArray<OdInt16>& faceNumbers, OdUInt32 sequenceLength,
                                   int type, OdGsMarker index);

#endif  // OD_DBMESHPOLYFACESHELL_H
