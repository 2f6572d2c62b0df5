// The shell of a polyface mesh's drawing and the face corner rules of its explode and sub-entity queries.
#include "DbMeshPolyFaceShell.h"

#include <cstdlib>

#include "Gi/OdGiEdgeData.h"
#include "Gi/OdGiFaceData.h"
#include "Gi/OdGiGeometry.h"
#include "Gi/OdGiTypes.h"

namespace
{
// Whether a face number names one of the first vertexCount vertices.
bool namesVertex(OdInt16 number, OdUInt32 vertexCount)
{
  const OdInt32 magnitude = std::abs(OdInt32(number));
  return magnitude >= 1 && OdUInt32(magnitude) <= vertexCount;
}

// The numbers a face uses: up to the first 0, and a fourth equal to the third
// counts as absent.
int usedNumbers(const OdInt16 numbers[4])
{
  if (numbers[0] == 0) return 0;
  if (numbers[1] == 0) return 1;
  if (numbers[2] == 0) return 2;
  if (numbers[3] == 0 || numbers[3] == numbers[2]) return 3;
  return 4;
}

OdGsMarker saturatedMarker(OdInt64 counter, int type)
{
  const OdInt64 kMax = (OdInt64(1) << 60);
  if (counter >= kMax) counter = kMax;
  return OdGsMarker(4 * counter + 4 + type);
}
}  // namespace

bool oddbPolyFaceExplodeCorners(const OdInt16 numbers[4], OdUInt32 vertexCount, OdPolyFaceCorners& corners)
{
  corners = OdPolyFaceCorners();
  for (int i = 0; i < 4 && numbers[i] != 0; ++i)
  {
    if (!namesVertex(numbers[i], vertexCount)) return false;
    corners.vertex[i] = std::abs(OdInt32(numbers[i])) - 1;
    corners.edgeVisible[i] = numbers[i] > 0;
    corners.count = i + 1;
  }
  if (corners.count == 0) return false;
  for (int i = corners.count; i < 4; ++i)
  {
    corners.vertex[i] = corners.vertex[corners.count - 1];
    corners.edgeVisible[i] = corners.edgeVisible[corners.count - 1];
  }
  return true;
}

OdPolyFaceShellData::OdPolyFaceShellData(OdUInt32 numVertices, OdUInt32 numFaces, bool showAllEdges, bool markers)
    : m_showAllEdges(showAllEdges), m_markers(markers)
{
  m_vertices.reserve(numVertices);
  m_faceList.reserve(5 * numFaces);
}

void OdPolyFaceShellData::addVertex(const OdGePoint3d& position)
{
  m_vertices.append(position);
}

void OdPolyFaceShellData::startFace()
{
  m_openFace = OdInt32(m_faceList.size());
  m_faceList.append(1);
}

void OdPolyFaceShellData::addIndex(OdInt16 number)
{
  const OdInt32 value = m_showAllEdges ? std::abs(OdInt32(number)) : OdInt32(number);
  m_edgeVisibility.append(value > 0 ? OdUInt8(kOdGiVisible) : OdUInt8(kOdGiInvisible));
  m_faceList.append(std::abs(OdInt32(number)) - 1);
  if (m_markers)
  {
    m_edgeMarkers.append(saturatedMarker(m_edgeCounter, 2));
    ++m_edgeCounter;
  }
}

void OdPolyFaceShellData::endFace()
{
  m_faceList[m_openFace] *= OdInt32(m_faceList.size()) - m_openFace - 1;
  m_openFace = -1;
}

bool OdPolyFaceShellData::addFace(const OdInt16 numbers[4], OdUInt16 colorIndex, OdDbStub* layerId, bool visible)
{
  const int used = usedNumbers(numbers);
  if (used == 0) return false;
  for (int i = 0; i < used; ++i)
    if (!namesVertex(numbers[i], m_vertices.size())) return false;
  startFace();
  for (int i = 0; i < used; ++i) addIndex(numbers[i]);
  endFace();
  if (m_markers)
  {
    m_faceMarkers.append(saturatedMarker(m_faceCounter, 1));
    ++m_faceCounter;
  }
  m_faceColors.append(colorIndex);
  m_faceLayers.append(layerId);
  m_faceVisibility.append(visible ? OdUInt8(kOdGiVisible) : OdUInt8(kOdGiInvisible));
  return true;
}

bool OdPolyFaceShellData::isDrawable() const
{
  return m_vertices.size() > 2 && !m_faceList.isEmpty();
}

void OdPolyFaceShellData::draw(OdGiGeometry& geometry) const
{
  OdGiEdgeData edges;
  OdGiFaceData faces;
  if (!m_edgeMarkers.isEmpty()) edges.setSelectionMarkers(m_edgeMarkers.getPtr());
  if (!m_edgeVisibility.isEmpty()) edges.setVisibility(m_edgeVisibility.getPtr());
  if (!m_faceColors.isEmpty()) faces.setColors(m_faceColors.getPtr());
  if (!m_faceLayers.isEmpty()) faces.setLayers(const_cast<OdDbStub**>(m_faceLayers.getPtr()));
  if (!m_faceMarkers.isEmpty()) faces.setSelectionMarkers(m_faceMarkers.getPtr());
  if (!m_faceVisibility.isEmpty()) faces.setVisibility(m_faceVisibility.getPtr());
  geometry.shell(OdInt32(m_vertices.size()), m_vertices.getPtr(), OdInt32(m_faceList.size()), m_faceList.getPtr(),
                 &edges, &faces, nullptr);
}

bool oddbPolyFaceSubentIndexExists(OdUInt16 numFaces, const OdArray<OdInt16>& faceNumbers, OdUInt32 sequenceLength,
                                   int type, OdGsMarker index)
{
  if (sequenceLength == 0) return false;
  if (type == 1) return index <= OdGsMarker(numFaces) && index >= 0;
  if (index < 0) return false;
  OdInt64 corners = 0;
  for (unsigned i = 0; i + 3 < faceNumbers.size(); i += 4)
  {
    corners += faceNumbers[i + 3] != 0 ? 4 : (faceNumbers[i + 2] != 0 ? 3 : 2);
    if (corners >= index) return true;
  }
  return corners >= index;
}
