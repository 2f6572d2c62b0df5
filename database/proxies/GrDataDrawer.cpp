// The proxy graphics player: the reading operations, the record loop and one handler per opcode.
#include "GrDataDrawer.h"

#include <cstring>
#include <limits>

#include "DbProxyGraphicsPending.h"
#include "Ge/OdGeEllipArc3d.h"
#include "Gi/OdGiClipBoundary.h"
#include "Gi/OdGiContext.h"
#include "Gi/OdGiEdgeData.h"
#include "Gi/OdGiFaceData.h"
#include "Gi/OdGiMapper.h"
#include "Gi/OdGiSubEntityTraits.h"
#include "Gi/OdGiTextStyle.h"
#include "Gi/OdGiVertexData.h"
#include "Gi/OdGiWorldDraw.h"
#include "Gi/OdGiWorldGeometry.h"
#include "GrDataOpcode.h"
#include "OdAlloc.h"
#include "OdAnsiString.h"
#include "OdCmEntityColor.h"
#include "OdCmTransparency.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryIterator.h"
#include "OdDbDictionaryWithDefault.h"
#include "OdDbEntityImpl.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableImpl.h"
#include "OdError.h"

namespace
{
const OdUInt32 kHeaderBytes = 8;

// The object as a T, or null when it is none (no exception).
template <class T>
OdSmartPtr<T> asKindOf(OdRxObject* pObject)
{
  if (!pObject || !T::classDesc()) return OdSmartPtr<T>();
  return OdSmartPtr<T>(static_cast<T*>(pObject->queryInterface(T::classDesc())), kOdRxObjAttach);
}

// Doubles whose exponent field is all zeros or all ones are read as 0.0.
double sanitized(double value)
{
  OdUInt64 bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  const OdUInt64 exponent = (bits >> 52) & 0x7FF;
  return exponent == 0 || exponent == 0x7FF ? 0.0 : value;
}

OdUInt32 littleEndian32(const OdUInt8* p)
{
  return OdUInt32(p[0]) | (OdUInt32(p[1]) << 8) | (OdUInt32(p[2]) << 16) | (OdUInt32(p[3]) << 24);
}

OdDbDatabase* databaseOfDraw(OdGiWorldDraw* pWd)
{
  OdGiContext* pContext = pWd->context();
  if (!pContext) return nullptr;
  OdDbBaseDatabase* pBase = pContext->database();
  return pBase ? dynamic_cast<OdDbDatabase*>(pBase) : nullptr;
}

const OdUInt8* bytesOf(const OdDbEntityImpl* pImpl, OdUInt32& n)
{
  n = 0;
  const OdUInt8* p = pImpl ? pImpl->valueArray(&n) : nullptr;
  if (!p) n = 0;
  return p;
}

// The code pages whose text a stored length may count in characters.
bool isDoubleByteCodePage(OdUInt32 codePage)
{
  switch (codePage)
  {
    case 22:
    case 24:
    case 25:
    case 26:
    case 31:
    case 38:
    case 39:
    case 40:
    case 41:
    case 42:
      return true;
    default:
      return false;
  }
}

OdUInt32 drawingCodePage(OdDbDatabase* pDb)
{
  return pDb ? OdUInt32(pDb->getDWGCODEPAGE()) : 46;
}

// Handlers ------------------------------------------------------------------------

void hNothing(GrDataDrawer*, OdGiWorldDraw*) {}

void hExtents(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  OdGePoint3d ext[2];
  ext[0] = p->readPoint();
  ext[1] = p->readPoint();
  pWd->geometry().setExtents(ext);
}

void hCircle(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  const OdGePoint3d center = p->readPoint();
  const double radius = p->readDouble();
  const OdGeVector3d normal = p->readVector();
  if (normal.isZeroLength()) return;
  pWd->geometry().circle(center, radius, normal);
}

void hCircle3Pt(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  const OdGePoint3d* pts = p->readPoints(3);
  pWd->geometry().circle(pts[0], pts[1], pts[2]);
}

OdGiArcType arcTypeOf(OdUInt32 value)
{
  return value <= OdUInt32(kOdGiArcChord) ? OdGiArcType(value) : kOdGiArcSimple;
}

void hCircularArc(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  const OdGePoint3d center = p->readPoint();
  const double radius = p->readDouble();
  const OdGeVector3d normal = p->readVector();
  const OdGeVector3d start = p->readVector();
  const double sweep = p->readDouble();
  const OdGiArcType type = arcTypeOf(p->readUInt32());
  pWd->geometry().circularArc(center, radius, normal, start, sweep, type);
}

void hCircularArc3Pt(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  const OdGePoint3d* pts = p->readPoints(3);
  const OdGiArcType type = arcTypeOf(p->readUInt32());
  pWd->geometry().circularArc(pts[0], pts[1], pts[2], type);
}

void hPolyline(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  const OdUInt32 n = p->readUInt32();
  const OdGePoint3d* pts = p->readPoints(n);
  pWd->geometry().polyline(OdInt32(n), pts, nullptr, kNullSubentIndex);
}

void hPolylineWithNormal(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  const OdUInt32 n = p->readUInt32();
  const OdGePoint3d* pts = p->readPoints(n);
  const OdGeVector3d normal = p->readVector();
  pWd->geometry().polyline(OdInt32(n), pts, &normal, kNullSubentIndex);
}

void hPolygon(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  const OdUInt32 n = p->readUInt32();
  const OdGePoint3d* pts = p->readPoints(n);
  pWd->geometry().polygon(OdInt32(n), pts);
}

// The three attribute blocks of a mesh or shell; null blocks when their flags
// word is 0.
struct Attributes
{
  OdGiEdgeData edge;
  OdGiFaceData face;
  OdGiVertexData vertex;
  bool hasEdge = false, hasFace = false, hasVertex = false;
};

OdDbStub** readLayerIds(GrDataDrawer* p, OdUInt32 n, bool bMesh)
{
  const OdUInt16* idx = p->readShorts(n);
  OdDbStub** ids = static_cast<OdDbStub**>(p->scratch(OdUInt64(n) * sizeof(OdDbStub*)));
  for (OdUInt32 i = 0; i < n; ++i) ids[i] = p->layerAt(OdInt16(idx[i]), bMesh);
  return ids;
}

OdDbStub** readLinetypeIds(GrDataDrawer* p, OdUInt32 n, bool bMesh)
{
  const OdUInt16* idx = p->readShorts(n);
  OdDbStub** ids = static_cast<OdDbStub**>(p->scratch(OdUInt64(n) * sizeof(OdDbStub*)));
  for (OdUInt32 i = 0; i < n; ++i) ids[i] = p->linetypeAt(OdInt16(idx[i]), bMesh);
  return ids;
}

OdGsMarker* readMarkers32(GrDataDrawer* p, OdUInt32 n)
{
  const OdInt32* v = p->readInts(n);
  OdGsMarker* markers = static_cast<OdGsMarker*>(p->scratch(OdUInt64(n) * sizeof(OdGsMarker)));
  for (OdUInt32 i = 0; i < n; ++i) markers[i] = OdGsMarker(v[i]);
  return markers;
}

OdUInt8* readVisibility(GrDataDrawer* p, OdUInt32 n)
{
  const OdInt32* v = p->readInts(n);
  OdUInt8* vis = static_cast<OdUInt8*>(p->scratch(n));
  for (OdUInt32 i = 0; i < n; ++i) vis[i] = OdUInt8(v[i] & 0xFF);
  return vis;
}

void readAttributes(GrDataDrawer* p, Attributes& a, OdUInt32 nEdges, OdUInt32 nFaces,
                    OdUInt32 nVertices, bool bMesh)
{
  OdUInt32 flags = OdUInt32(p->readOptionalInt32());
  if (flags)
  {
    a.hasEdge = true;
    if (flags & kGrAttrColors) a.edge.setColors(p->readShorts(nEdges));
    if (flags & kGrAttrLayers) a.edge.setLayers(readLayerIds(p, nEdges, bMesh));
    if (flags & kGrAttrLinetypes) a.edge.setLinetypes(readLinetypeIds(p, nEdges, bMesh));
    if (flags & kGrAttrMarkers) a.edge.setSelectionMarkers(readMarkers32(p, nEdges));
    if (flags & kGrAttrVisibility) a.edge.setVisibility(readVisibility(p, nEdges));
  }
  flags = OdUInt32(p->readOptionalInt32());
  if (flags)
  {
    a.hasFace = true;
    if (flags & kGrAttrColors) a.face.setColors(p->readShorts(nFaces));
    if (flags & kGrAttrLayers) a.face.setLayers(readLayerIds(p, nFaces, bMesh));
    if (flags & kGrAttrMarkers) a.face.setSelectionMarkers(readMarkers32(p, nFaces));
    if (flags & kGrAttrNormals) a.face.setNormals(p->readVectors(nFaces));
    if (flags & kGrAttrVisibility) a.face.setVisibility(readVisibility(p, nFaces));
  }
  flags = OdUInt32(p->readOptionalInt32());
  if (flags)
  {
    a.hasVertex = true;
    if (flags & kGrAttrNormals) a.vertex.setNormals(p->readVectors(nVertices));
    if (flags & kGrAttrOrientation)
    {
      const OdInt32 orientation = p->readInt32();
      a.vertex.setOrientationFlag(orientation == kOdGiClockwise          ? kOdGiClockwise
                                  : orientation == kOdGiCounterClockwise ? kOdGiCounterClockwise
                                                                         : kOdGiNoOrientation);
    }
  }
}

void hMesh(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  const OdInt32 rows = p->readInt32();
  const OdInt32 cols = p->readInt32();
  if (rows < 0 || cols < 0) throw OdError(eInvalidInput);
  const OdUInt64 nVertices = OdUInt64(rows) * OdUInt64(cols);
  // The vertices must fit the record before anything is sized by the counts.
  if (nVertices * 24 > p->recordRemaining()) throw OdError(eInvalidInput);
  const OdGePoint3d* pts = p->readPoints(OdUInt32(nVertices));
  const OdUInt64 nEdges =
      (rows ? OdUInt64(rows - 1) * cols : 0) + (cols ? OdUInt64(cols - 1) * rows : 0);
  const OdUInt64 nFaces = rows && cols ? OdUInt64(rows - 1) * OdUInt64(cols - 1) : 0;
  Attributes a;
  // Counts above the stream's size cannot be backed by data; readers fail on them.
  const OdUInt64 cap = std::numeric_limits<OdUInt32>::max();
  readAttributes(p, a, OdUInt32(nEdges > cap ? cap : nEdges), OdUInt32(nFaces > cap ? cap : nFaces),
                 OdUInt32(nVertices), true);
  pWd->geometry().mesh(rows, cols, pts, a.hasEdge ? &a.edge : nullptr,
                       a.hasFace ? &a.face : nullptr, a.hasVertex ? &a.vertex : nullptr);
}

void hShell(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  const OdUInt32 nVertices = p->readUInt32();
  const OdGePoint3d* pts = p->readPoints(nVertices);
  const OdUInt32 listSize = p->readUInt32();
  const OdInt32* list = p->readInts(listSize);
  // Every loop must lie inside the list and name existing vertices; the
  // consumers of the shell index the vertices by these entries.
  OdUInt64 nEdges = 0;
  OdUInt32 nFaces = 0;
  for (OdUInt32 i = 0; i < listSize;)
  {
    const OdInt64 k = list[i];
    const OdUInt64 n = OdUInt64(k < 0 ? -k : k);
    if (n > OdUInt64(listSize - i - 1)) throw OdError(eInvalidInput);
    for (OdUInt64 j = 1; j <= n; ++j)
      if (list[i + j] < 0 || OdUInt32(list[i + j]) >= nVertices) throw OdError(eInvalidInput);
    if (k > 0) ++nFaces;
    nEdges += n;
    i += OdUInt32(n) + 1;
  }
  Attributes a;
  readAttributes(p, a, OdUInt32(nEdges), nFaces, nVertices, false);
  pWd->geometry().shell(OdInt32(nVertices), pts, OdInt32(listSize), list,
                        a.hasEdge ? &a.edge : nullptr, a.hasFace ? &a.face : nullptr,
                        a.hasVertex ? &a.vertex : nullptr);
}

void normalizeOrKeep(OdGeVector3d& v)
{
  if (!v.isZeroLength()) v.normalize();
}

void textOfHeight(GrDataDrawer* p, OdGiWorldDraw* pWd, bool bWide)
{
  const OdGePoint3d position = p->readPoint();
  OdGeVector3d normal = p->readVector();
  OdGeVector3d direction = p->readVector();
  const double height = p->readDouble();
  const double width = p->readDouble();
  const double oblique = p->readDouble();
  OdString text;
  if (bWide)
    text = p->readWideString();
  else
  {
    const OdAnsiString narrow = p->readAnsiString();
    text = OdString(narrow.c_str(), narrow.getLength(), int(drawingCodePage(p->database())));
  }
  normalizeOrKeep(normal);
  normalizeOrKeep(direction);
  pWd->geometry().text(position, normal, direction, height, width, oblique, text);
}

void hText(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  textOfHeight(p, pWd, false);
}
void hUnicodeText(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  textOfHeight(p, pWd, true);
}

void readStyleBlock(GrDataDrawer* p, OdGiTextStyle& style)
{
  style.setTextSize(p->readDouble());
  style.setXScale(p->readDouble());
  style.setObliquingAngle(p->readDouble());
  style.setTrackingPercent(p->readDouble());
  style.setBackward(p->readBool());
  style.setUpsideDown(p->readBool());
  style.setVertical(p->readBool());
  style.setUnderlined(p->readBool());
  style.setOverlined(p->readBool());
}

// Fonts that cannot be loaded leave the style as it is; the text is drawn
// with whatever font the draw falls back to.
void loadFonts(OdGiTextStyle& style, OdDbDatabase* pDb)
{
  if (!pDb) return;
  try
  {
    style.loadFontFiles(pDb);
  }
  catch (const OdError&)
  {
  }
}

void hTextWithStyle(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  const OdGePoint3d position = p->readPoint();
  OdGeVector3d normal = p->readVector();
  OdGeVector3d direction = p->readVector();
  const OdAnsiString narrow = p->readAnsiString();
  OdInt32 length = p->readInt32();
  const bool raw = p->readBool();
  OdGiTextStyle style;
  readStyleBlock(p, style);
  const OdAnsiString font = p->readAnsiString();
  const OdAnsiString bigFont = p->readAnsiString();
  const OdUInt32 codePage = drawingCodePage(p->database());
  style.setCodePage(codePage);
  if (!font.isEmpty() || !bigFont.isEmpty())
  {
    style.setFileName(OdString(font.c_str(), font.getLength(), 46));
    style.setBigFontFileName(OdString(bigFont.c_str(), bigFont.getLength(), 46));
  }
  loadFonts(style, p->database());
  normalizeOrKeep(normal);
  normalizeOrKeep(direction);
  const OdInt32 byteLength = narrow.getLength();
  if (length == -1 || length < 0 || byteLength < length)
    length = byteLength;
  else if (isDoubleByteCodePage(style.codePage()))
  {
    // A stored length that counted characters: converted, the first `length`
    // bytes give fewer characters, and the whole text is twice as long.
    const OdString part(narrow.c_str(), length, int(style.codePage()));
    const bool bBreakAtEnd = length + 1 < byteLength && narrow.c_str()[length] == '\\' &&
                             narrow.c_str()[length + 1] == 'P';
    if (part.getLength() != length && 2 * length == byteLength && !bBreakAtEnd) length = byteLength;
  }
  const OdString text(narrow.c_str(), length, int(style.codePage()));
  pWd->geometry().text(position, normal, direction, text.c_str(), text.getLength(), raw, &style);
}

void hUnicodeTextWithStyle(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  const OdGePoint3d position = p->readPoint();
  OdGeVector3d normal = p->readVector();
  OdGeVector3d direction = p->readVector();
  const OdString text = p->readWideString();
  p->readInt32();  // the stored length: the whole text is drawn
  const bool raw = p->readBool();
  OdGiTextStyle style;
  readStyleBlock(p, style);
  const bool bold = p->readBool();
  const bool italic = p->readBool();
  const int charset = int(p->readUInt32() & 0xFF);
  const int pitch = int(p->readUInt32() & 0xFF);
  const OdString typeface = p->readWideString();
  const OdString fontFile = p->readWideString();
  const OdString bigFontFile = p->readWideString();
  style.setCodePage(drawingCodePage(p->database()));
  // The style keeps either a typeface or a font file; the typeface wins.
  if (!typeface.isEmpty())
    style.setFont(typeface, bold, italic, charset, pitch);
  else if (!fontFile.isEmpty())
    style.setFileName(fontFile);
  if (!bigFontFile.isEmpty()) style.setBigFontFileName(bigFontFile);
  loadFonts(style, p->database());
  normalizeOrKeep(normal);
  normalizeOrKeep(direction);
  pWd->geometry().text(position, normal, direction, text.c_str(), text.getLength(), raw, &style);
}

void hXline(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  const OdGePoint3d* pts = p->readPoints(2);
  pWd->geometry().xline(pts[0], pts[1]);
}

void hRay(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  const OdGePoint3d* pts = p->readPoints(2);
  pWd->geometry().ray(pts[0], pts[1]);
}

void hColorIndex(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  pWd->subEntityTraits().setColor(OdUInt16(p->readUInt32() & 0xFFFF));
}

void hLayerIndex(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  const OdDbObjectId id = p->layerAt(OdInt16(p->readUInt32() & 0xFFFF), false);
  if (!id.isNull()) pWd->subEntityTraits().setLayer(id);
}

void hLinetypeIndex(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  const OdDbObjectId id = p->linetypeAt(OdInt16(p->readUInt32() & 0x7FFF), false);
  pWd->subEntityTraits().setLineType(id);
}

void hSelectionMarker(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  pWd->subEntityTraits().setSelectionMarker(OdGsMarker(p->readInt32()));
}

void hFillType(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  const OdUInt32 value = p->readUInt32();
  pWd->subEntityTraits().setFillType(value == kOdGiFillAlways ? kOdGiFillAlways : kOdGiFillNever);
}

void hTrueColor(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  const OdUInt8* b = p->takeBytes(4);
  const OdUInt32 value = littleEndian32(b);
  const OdUInt8 method = b[3];
  OdCmEntityColor color;
  switch (method)
  {
    case OdCmEntityColor::kByLayer:
    case OdCmEntityColor::kByBlock:
    case OdCmEntityColor::kForeground:
      color.setColorMethod(method);
      pWd->subEntityTraits().setTrueColor(color);
      break;
    case OdCmEntityColor::kByColor:
      color.setColor(value);
      pWd->subEntityTraits().setTrueColor(color);
      break;
    case OdCmEntityColor::kByACI:
      pWd->subEntityTraits().setColor(OdUInt16(value & 0xFFFF));
      break;
    default:
      break;
  }
}

// Values of the file become enumerations only when they name one.
bool isLineWeight(OdInt32 value)
{
  static const OdInt32 kValues[] = {0,  5,  9,  13,  15,  18,  20,  25,  30,  35,  40, 50, 53, 60,
                                    70, 80, 90, 100, 106, 120, 140, 158, 200, 211, -1, -2, -3};
  for (OdInt32 v : kValues)
    if (v == value) return true;
  return false;
}

OdGiMapper::Projection projectionOf(OdUInt32 value)
{
  return value <= OdGiMapper::kSphere ||
                 (value >= OdGiMapper::kDgnParametric && value <= OdGiMapper::kDgnSphere)
             ? OdGiMapper::Projection(value)
             : OdGiMapper::kPlanar;
}

OdGiMapper::Tiling tilingOf(OdUInt32 value)
{
  return value <= OdGiMapper::kMirror ? OdGiMapper::Tiling(value) : OdGiMapper::kTile;
}

OdGiMapper::AutoTransform autoTransformOf(OdUInt32 value)
{
  // A combination of the flag bits.
  return value <= 7 ? OdGiMapper::AutoTransform(value) : OdGiMapper::kNone;
}

void hLineWeight(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  const OdInt32 value = p->readInt32();
  if (!isLineWeight(value)) return;
  pWd->subEntityTraits().setLineWeight(OdDb::LineWeight(value));
}

void hLinetypeScale(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  pWd->subEntityTraits().setLineTypeScale(p->readDouble());
}

void hThickness(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  pWd->subEntityTraits().setThickness(p->readDouble());
}

void hPlotStyleName(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  const OdUInt32 type = p->readUInt32();
  const OdUInt32 index = p->readUInt32();
  const OdDb::PlotStyleNameType nameType = type <= OdUInt32(OdDb::kPlotStyleNameById)
                                               ? OdDb::PlotStyleNameType(type)
                                               : OdDb::kPlotStyleNameByLayer;
  pWd->subEntityTraits().setPlotStyleName(nameType, p->plotStyleAt(index));
}

void hPushClipBoundary(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  OdGiClipBoundary boundary;
  boundary.m_vNormal = p->readVector();
  boundary.m_ptPoint = p->readPoint();
  const OdUInt32 m = p->readUInt32();
  const OdGePoint2d* pts = p->readPoint2ds(m);
  for (OdUInt32 i = 0; i < m; ++i) boundary.m_Points.append(pts[i]);
  boundary.m_xToClipSpace = p->readMatrix();
  boundary.m_xInverseBlockRefXForm = p->readMatrix();
  boundary.m_bClippingFront = p->readBool();
  boundary.m_bClippingBack = p->readBool();
  boundary.m_dFrontClipZ = p->readDouble();
  boundary.m_dBackClipZ = p->readDouble();
  boundary.m_bDrawBoundary = p->readBool();
  pWd->geometry().pushClipBoundary(&boundary);
}

void hPopClipBoundary(GrDataDrawer*, OdGiWorldDraw* pWd)
{
  pWd->geometry().popClipBoundary();
}

void pushMatrix(GrDataDrawer* p, OdGiWorldDraw* pWd, const OdGeMatrix3d& m)
{
  pWd->geometry().pushModelTransform(m);
  p->notePush();
}

void hPushMatrix(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  pushMatrix(p, pWd, p->readMatrix());
}

void hPushNormal(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  const OdGeVector3d normal = p->readVector();
  pWd->geometry().pushModelTransform(normal);
  p->notePush();
}

void hPopTransform(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  p->notePop();
  pWd->geometry().popModelTransform();
}

void hLwPolyline(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  const OdUInt32 n = p->readUInt32();
  const OdUInt8* bytes = p->takeBytes(n);
  p->skip(3);
  drawLwPolylineData(pWd, bytes, n);
}

void hMaterial(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  pWd->subEntityTraits().setMaterial(p->readHandleId());
}

void hMapper(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  p->readUInt32();
  p->readUInt32();
  const OdUInt32 projection = p->readUInt32();
  const OdUInt32 tiling = p->readUInt32();
  const OdUInt32 autoTransform = p->readUInt32();
  p->readUInt32();
  const OdGeMatrix3d transform = p->readMatrix();
  OdGiMapper mapper;
  mapper.setProjection(projectionOf(projection));
  mapper.setUTiling(tilingOf(tiling));
  mapper.setVTiling(tilingOf(tiling));
  mapper.setAutoTransform(autoTransformOf(autoTransform));
  mapper.setTransform(transform);
  pWd->subEntityTraits().setMapper(&mapper);
}

void hPushTranslation2d(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  p->readUInt32();
  const OdGePoint2d v = p->readPoint2d();
  pushMatrix(p, pWd, OdGeMatrix3d::translation(OdGeVector3d(v.x, v.y, 0.0)));
}

OdGeMatrix3d scaling(double x, double y, double z)
{
  OdGeMatrix3d m;
  m.entry[0][0] = x;
  m.entry[1][1] = y;
  m.entry[2][2] = z;
  return m;
}

void hPushScale2d(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  p->readUInt32();
  const OdGePoint2d v = p->readPoint2d();
  pushMatrix(p, pWd, scaling(v.x, v.y, 1.0));
}

void hPushIdentity(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  p->readUInt32();
  pushMatrix(p, pWd, OdGeMatrix3d());
}

void hPushTranslation3d(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  p->readUInt32();
  const OdGePoint3d v = p->readPoint();
  pushMatrix(p, pWd, OdGeMatrix3d::translation(v.asVector()));
}

void hPushScale3d(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  p->readUInt32();
  const OdGePoint3d v = p->readPoint();
  pushMatrix(p, pWd, scaling(v.x, v.y, v.z));
}

void hImageBgra32(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  const OdUInt32 width = p->readUInt32();
  const OdUInt32 height = p->readUInt32();
  const OdUInt64 nPixels = OdUInt64(width) * height;
  if (nPixels * 4 > p->recordRemaining()) throw OdError(eInvalidInput);
  const OdUInt8* pixels = p->takeBytes(nPixels * 4);
  const OdGePoint3d origin = p->readPoint();
  OdGeVector3d u = p->readVector();
  OdGeVector3d v = p->readVector();
  const OdUInt32 transparencyMode = p->readUInt32();
  if (width == 0 || height == 0) return;
  u /= double(width);
  v /= double(height);
  drawBgra32Image(pWd, pixels, width, height, origin, u, v, transparencyMode);
}

// The dots of one row record: its 60 bytes carry no data per dot, so a count
// beyond any drawn row is damage, not a drawing of billions of primitives.
const OdUInt32 kMaxDotsInRow = 1u << 20;

void hRowOfDots(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  const OdUInt32 count = p->readUInt32();
  if (count > kMaxDotsInRow) throw OdError(eInvalidInput);
  OdGePoint3d dot[2];
  dot[0] = p->readPoint();
  const OdGeVector3d step = p->readVector();
  for (OdUInt32 i = 0; i < count && !pWd->regenAbort(); ++i)
  {
    dot[1] = dot[0];
    pWd->geometry().polyline(2, dot, nullptr, kNullSubentIndex);
    dot[0] += step;
  }
}

void hEllipticArc(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  const OdGePoint3d center = p->readPoint();
  OdGeVector3d normal = p->readVector();
  const double majorRadius = p->readDouble();
  const double minorRadius = p->readDouble();
  const double startAngle = p->readDouble();
  const double endAngle = p->readDouble();
  const double rotation = p->readDouble();
  p->readUInt32();
  // An arc without a plane has no axes to draw on.
  if (normal.isZeroLength()) return;
  normal.normalize();
  OdGeVector3d major = normal.perpVector();
  major.rotateBy(rotation, normal);
  const OdGeVector3d minor = normal.crossProduct(major);
  const OdGeEllipArc3d arc(center, major, minor, majorRadius, minorRadius, startAngle, endAngle);
  pWd->geometry().ellipArc(arc, nullptr, kOdGiArcSimple);
}

void hPolygonsWithColors(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  const OdUInt32 n = p->readUInt32();
  p->readInts(n);
  p->readPoints(n);
  const OdInt32* counts = p->readInts(n);
  OdUInt64 total = 0;
  for (OdUInt32 i = 0; i < n; ++i)
  {
    if (counts[i] < 0) throw OdError(eInvalidInput);
    total += OdUInt64(counts[i]);
  }
  if (total * 24 > p->recordRemaining()) throw OdError(eInvalidInput);
  const OdGePoint3d* pts = p->readPoints(OdUInt32(total));
  const OdInt32* arrays[4] = {nullptr, nullptr, nullptr, nullptr};
  // Each optional array is behind its flag word; a record that ends before a
  // flag word carries no more arrays.
  for (int a = 0; a < 4 && p->recordRemaining() > 0; ++a)
  {
    const OdUInt32 flag = p->readUInt32();
    if (!(flag & 1)) arrays[a] = p->readInts(n);
  }
  const bool bFillNever = pWd->subEntityTraits().fillType() == kOdGiFillNever;
  const OdInt32* colors = bFillNever ? arrays[0] : arrays[2];
  const OdInt32* transparencies = bFillNever ? nullptr : arrays[3];
  for (OdUInt32 i = 0; i < n; ++i)
  {
    if (colors)
    {
      OdCmEntityColor color;
      color.setColor(OdUInt32(colors[i]));
      pWd->subEntityTraits().setTrueColor(color);
    }
    if (transparencies)
      pWd->subEntityTraits().setTransparency(OdCmTransparency(OdUInt32(transparencies[i])));
    pWd->geometry().polygon(counts[i], pts);
    pts += counts[i];
  }
}

void polylineElement(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  const OdUInt32 n = p->readUInt32();
  const OdGePoint3d* pts = p->readPoints(n);
  const bool bNoNormal = p->readByte() != 0;
  p->skip(3);
  OdGeVector3d normal;
  if (!bNoNormal) normal = p->readVector();
  const OdGsMarker marker = p->readMarker();
  pWd->geometry().polyline(OdInt32(n), pts, bNoNormal ? nullptr : &normal, marker);
}

void hPolylineWithMarker(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  polylineElement(p, pWd);
}

void hPolylineList(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  do polylineElement(p, pWd);
  while (p->recordRemaining() > 0);
}

void hTransparency(GrDataDrawer* p, OdGiWorldDraw* pWd)
{
  pWd->subEntityTraits().setTransparency(OdCmTransparency(p->readUInt32()));
}
}  // namespace

const GrDataDrawer::Handler GrDataDrawer::handlers[52] = {hNothing,
                                                          hExtents,
                                                          hCircle,
                                                          hCircle3Pt,
                                                          hCircularArc,
                                                          hCircularArc3Pt,
                                                          hPolyline,
                                                          hPolygon,
                                                          hMesh,
                                                          hShell,
                                                          hText,
                                                          hTextWithStyle,
                                                          hXline,
                                                          hRay,
                                                          hColorIndex,
                                                          hNothing,
                                                          hLayerIndex,
                                                          hNothing,
                                                          hLinetypeIndex,
                                                          hSelectionMarker,
                                                          hFillType,
                                                          hNothing,
                                                          hTrueColor,
                                                          hLineWeight,
                                                          hLinetypeScale,
                                                          hThickness,
                                                          hPlotStyleName,
                                                          hPushClipBoundary,
                                                          hPopClipBoundary,
                                                          hPushMatrix,
                                                          hPushNormal,
                                                          hPopTransform,
                                                          hPolylineWithNormal,
                                                          hLwPolyline,
                                                          hMaterial,
                                                          hMapper,
                                                          hUnicodeText,
                                                          hNothing,
                                                          hUnicodeTextWithStyle,
                                                          hPushTranslation2d,
                                                          hPushScale2d,
                                                          hPushIdentity,
                                                          hImageBgra32,
                                                          hRowOfDots,
                                                          hEllipticArc,
                                                          hNothing,
                                                          hPushTranslation3d,
                                                          hPushScale3d,
                                                          hPolygonsWithColors,
                                                          hPolylineWithMarker,
                                                          hPolylineList,
                                                          hTransparency};

// The player ------------------------------------------------------------------------

GrDataDrawer::GrDataDrawer(const OdBinaryData& bytes, OdDbDatabase* pDb)
    : GrDataDrawer(bytes.isEmpty() ? nullptr : bytes.asArrayPtr(), bytes.length(), pDb)
{
}

GrDataDrawer::GrDataDrawer(const OdUInt8* pBytes, OdUInt32 nBytes, OdDbDatabase* pDb)
    : OdStaticRxObject<OdFlatMemStream>(const_cast<OdUInt8*>(pBytes), pBytes ? nBytes : 0, 0),
      m_pDb(pDb)
{
}

GrDataDrawer::GrDataDrawer(const OdDbEntityImpl* pEntityImpl) : GrDataDrawer(nullptr, 0, nullptr)
{
  OdUInt32 n = 0;
  const OdUInt8* p = bytesOf(pEntityImpl, n);
  m_pMemory = const_cast<OdUInt8*>(p);
  m_end = p ? n : 0;
  m_position = 0;
  m_pDb = pEntityImpl ? pEntityImpl->m_pDatabase : nullptr;
}

GrDataDrawer::~GrDataDrawer()
{
  freeScratch();
}

void GrDataDrawer::freeScratch()
{
  while (m_pScratch)
  {
    ScratchBlock* pNext = m_pScratch->pNext;
    odrxFree(m_pScratch);
    m_pScratch = pNext;
  }
}

void* GrDataDrawer::scratch(OdUInt64 nBytes)
{
  // A block is never larger than the stream: every array it holds was
  // checked against the record first.
  if (nBytes > 8 * OdUInt64(m_end) + 64) throw OdError(eInvalidInput);
  const OdUInt64 header = sizeof(ScratchBlock) < 16 ? 16 : sizeof(ScratchBlock);
  ScratchBlock* pBlock = static_cast<ScratchBlock*>(odrxAlloc(header + (nBytes ? nBytes : 1)));
  if (!pBlock) throw OdError(eOutOfMemory);
  pBlock->pNext = m_pScratch;
  m_pScratch = pBlock;
  return reinterpret_cast<OdUInt8*>(pBlock) + header;
}

OdUInt64 GrDataDrawer::recordRemaining() const
{
  const OdUInt64 end = m_recordEnd < m_end ? m_recordEnd : m_end;
  return m_position < end ? end - m_position : 0;
}

const OdUInt8* GrDataDrawer::checkedBytes(OdUInt64 n)
{
  if (n > remaining()) OdStreamPos::throwEndOfFile();
  if (m_position + n > m_recordEnd)
  {
    m_bOverRead = true;
    throw OdError(eInvalidInput);
  }
  const OdUInt8* p = m_pMemory + m_position;
  m_position += n;
  return p;
}

const OdUInt8* GrDataDrawer::takeBytes(OdUInt64 n)
{
  return checkedBytes(n);
}

OdInt32 GrDataDrawer::readInt32()
{
  return OdInt32(littleEndian32(checkedBytes(4)));
}

OdUInt8 GrDataDrawer::readByte()
{
  return *checkedBytes(1);
}

double GrDataDrawer::readDouble()
{
  const OdUInt8* p = checkedBytes(8);
  OdUInt64 bits = 0;
  for (int i = 7; i >= 0; --i) bits = (bits << 8) | p[i];
  double value = 0.0;
  std::memcpy(&value, &bits, sizeof value);
  return sanitized(value);
}

OdGePoint3d GrDataDrawer::readPoint()
{
  const double x = readDouble();
  const double y = readDouble();
  return OdGePoint3d(x, y, readDouble());
}

OdGeVector3d GrDataDrawer::readVector()
{
  return readPoint().asVector();
}

OdGePoint2d GrDataDrawer::readPoint2d()
{
  const double x = readDouble();
  return OdGePoint2d(x, readDouble());
}

OdGeMatrix3d GrDataDrawer::readMatrix()
{
  OdGeMatrix3d m;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) m.entry[r][c] = readDouble();
  return m;
}

OdGePoint3d* GrDataDrawer::readPoints(OdUInt32 n)
{
  if (OdUInt64(n) * 24 > recordRemaining()) checkedBytes(OdUInt64(n) * 24);
  OdGePoint3d* pts = static_cast<OdGePoint3d*>(scratch(OdUInt64(n) * sizeof(OdGePoint3d)));
  for (OdUInt32 i = 0; i < n; ++i) new (pts + i) OdGePoint3d(readPoint());
  return pts;
}

OdGeVector3d* GrDataDrawer::readVectors(OdUInt32 n)
{
  if (OdUInt64(n) * 24 > recordRemaining()) checkedBytes(OdUInt64(n) * 24);
  OdGeVector3d* v = static_cast<OdGeVector3d*>(scratch(OdUInt64(n) * sizeof(OdGeVector3d)));
  for (OdUInt32 i = 0; i < n; ++i) new (v + i) OdGeVector3d(readVector());
  return v;
}

OdGePoint2d* GrDataDrawer::readPoint2ds(OdUInt32 n)
{
  if (OdUInt64(n) * 16 > recordRemaining()) checkedBytes(OdUInt64(n) * 16);
  OdGePoint2d* pts = static_cast<OdGePoint2d*>(scratch(OdUInt64(n) * sizeof(OdGePoint2d)));
  for (OdUInt32 i = 0; i < n; ++i) new (pts + i) OdGePoint2d(readPoint2d());
  return pts;
}

OdUInt16* GrDataDrawer::readShorts(OdUInt32 n)
{
  const OdUInt64 nBytes = (OdUInt64(n) * 2 + 3) & ~OdUInt64(3);
  const OdUInt8* p = checkedBytes(nBytes);
  OdUInt16* v = static_cast<OdUInt16*>(scratch(OdUInt64(n) * 2));
  for (OdUInt32 i = 0; i < n; ++i) v[i] = OdUInt16(p[2 * i] | (p[2 * i + 1] << 8));
  return v;
}

OdInt32* GrDataDrawer::readInts(OdUInt32 n)
{
  const OdUInt8* p = checkedBytes(OdUInt64(n) * 4);
  OdInt32* v = static_cast<OdInt32*>(scratch(OdUInt64(n) * 4));
  for (OdUInt32 i = 0; i < n; ++i) v[i] = OdInt32(littleEndian32(p + 4 * i));
  return v;
}

OdInt64 GrDataDrawer::readMarker()
{
  const OdUInt8* p = checkedBytes(8);
  OdUInt64 v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
  return OdInt64(v);
}

OdAnsiString GrDataDrawer::readAnsiString()
{
  // The text ends at its zero byte, which must lie in the record.
  const OdUInt64 avail = recordRemaining();
  const OdUInt8* p = m_pMemory + m_position;
  OdUInt64 len = 0;
  while (len < avail && p[len] != 0) ++len;
  if (len == avail) checkedBytes(avail + 1);
  const OdUInt64 total = (len + 4) & ~OdUInt64(3);
  checkedBytes(total);
  return OdAnsiString(reinterpret_cast<const char*>(p), int(len));
}

OdString GrDataDrawer::readWideString()
{
  const OdUInt64 avail = recordRemaining() / 2;
  const OdUInt8* p = m_pMemory + m_position;
  OdUInt64 len = 0;
  while (len < avail && (p[2 * len] | p[2 * len + 1]) != 0) ++len;
  if (len == avail) checkedBytes(recordRemaining() + 1);
  const OdUInt64 total = (2 * (len + 1) + 3) & ~OdUInt64(3);
  checkedBytes(total);
  OdChar* chars = static_cast<OdChar*>(scratch((len + 1) * sizeof(OdChar)));
  for (OdUInt64 i = 0; i < len; ++i) chars[i] = OdChar(OdUInt16(p[2 * i] | (p[2 * i + 1] << 8)));
  chars[len] = 0;
  return OdString(chars, int(len));
}

OdDbObjectId GrDataDrawer::readHandleId()
{
  const OdUInt64 handle = OdUInt64(readMarker());
  if (!m_pDb || handle == 0) return OdDbObjectId();
  return m_pDb->idFromHandle(OdDbHandle(handle), false);
}

OdInt32 GrDataDrawer::readOptionalInt32()
{
  if (m_position >= m_end || m_position >= m_recordEnd) return 0;
  return readInt32();
}

void GrDataDrawer::skip(OdUInt64 n)
{
  checkedBytes(n);
}

namespace
{
OdDbObjectId tableItem(const OdDbObjectId& tableId, OdInt16 index)
{
  OdDbObjectPtr pObject = tableId.openObject();
  OdSmartPtr<OdDbSymbolTable> pTable = asKindOf<OdDbSymbolTable>(pObject.get());
  if (pTable.isNull()) return OdDbObjectId();
  try
  {
    return OdDbSymbolTableImpl::getImpl(pTable.get())->idAt(index);
  }
  catch (const OdError&)
  {
    return OdDbObjectId();
  }
}
}  // namespace

OdDbObjectId GrDataDrawer::layerAt(OdInt16 index, bool bDefaultLayerZero)
{
  if (!m_pDb) return OdDbObjectId();
  const OdDbObjectId id = tableItem(m_pDb->getLayerTableId(), index);
  if (id.isNull() && bDefaultLayerZero) return m_pDb->getLayerZeroId();
  return id;
}

OdDbObjectId GrDataDrawer::linetypeAt(OdInt16 index, bool bDefaultByLayer)
{
  if (!m_pDb) return OdDbObjectId();
  const OdDbObjectId id = tableItem(m_pDb->getLinetypeTableId(), index);
  if (id.isNull() && bDefaultByLayer) return m_pDb->getLinetypeByLayerId();
  return id;
}

OdDbObjectId GrDataDrawer::plotStyleAt(OdUInt32 index)
{
  if (!m_pDb) return OdDbObjectId();
  const OdDbObjectId dictId = m_pDb->getPlotStyleNameDictionaryId(false);
  OdDbObjectPtr pObject = dictId.isNull() ? OdDbObjectPtr() : dictId.openObject();
  OdSmartPtr<OdDbDictionary> pDict = asKindOf<OdDbDictionary>(pObject.get());
  if (pDict.isNull()) return OdDbObjectId();
  OdUInt32 i = 0;
  for (OdDbDictionaryIteratorPtr pIter = pDict->newIterator(); !pIter->done(); pIter->next(), ++i)
    if (i == index) return pIter->objectId();
  OdSmartPtr<OdDbDictionaryWithDefault> pWithDefault =
      asKindOf<OdDbDictionaryWithDefault>(pDict.get());
  return pWithDefault.isNull() ? OdDbObjectId() : pWithDefault->defaultId();
}

bool GrDataDrawer::play(OdGiWorldDraw* pWd)
{
  if (m_end == 0) return true;
  m_bError = false;
  m_bOverRead = false;
  m_pushed = 0;
  m_position = 0;
  if (!m_pDb) m_pDb = databaseOfDraw(pWd);
  try
  {
    skip(0);
    m_recordEnd = kHeaderBytes;
    // A stream shorter than its header says was cut: what it pushed is
    // popped at the end even when the cut falls between records.
    if (readUInt32() > m_end) m_bError = true;
    readInt32();
    while (m_position < m_end)
    {
      m_recordStart = OdUInt32(m_position);
      // The record header may lie anywhere up to the stream's end.
      m_recordEnd = m_end;
      const OdUInt32 size = readUInt32();
      m_opcode = readUInt32();
      m_recordEnd = m_recordStart + size;  // 32-bit arithmetic, as the format's
      if (m_recordEnd < m_recordStart + kHeaderBytes ||
          OdUInt64(m_recordStart) + size > 0xFFFFFFFFull)
      {
        // A size that does not even cover the header: nothing to trust after it.
        m_bError = true;
        break;
      }
      bool bStop = false;
      if (m_opcode >= kGrOpcodeCount || handlers[m_opcode] == hNothing)
      {
        // Reserved and unknown records are skipped whole.
        if (m_recordEnd >= m_end) break;
        m_position = m_recordEnd;
        continue;
      }
      {
        try
        {
          handlers[m_opcode](this, pWd);
        }
        catch (const OdError&)
        {
          m_bError = true;
          // A read into the next record: what follows cannot be trusted.
          bStop = m_bOverRead;
        }
      }
      freeScratch();
      if (bStop) break;
      if (m_position != m_recordEnd)
      {
        m_bError = true;
        if (m_position > m_recordEnd) break;
        if (m_recordEnd >= m_end) break;
        m_position = m_recordEnd;
      }
    }
  }
  catch (const OdError&)
  {
    m_bError = true;
  }
  freeScratch();
  if (m_bError)
    for (; m_pushed > 0; --m_pushed) pWd->geometry().popModelTransform();
  return true;
}
