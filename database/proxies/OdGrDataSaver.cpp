// The proxy graphics writer: trait, geometry, text, mesh and shell records, and the bounding-box
// form.
#include "OdGrDataSaver.h"

#include <cstring>

#include "DbProxyGraphicsPending.h"
#include "Ge/OdGeEllipArc3d.h"
#include "Ge/OdGeExtents3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGeNurbCurve3d.h"
#include "Ge/OdGePoint3dArray.h"
#include "Gi/OdGiClipBoundary.h"
#include "Gi/OdGiContext.h"
#include "Gi/OdGiEdgeData.h"
#include "Gi/OdGiFaceData.h"
#include "Gi/OdGiMapper.h"
#include "Gi/OdGiSubEntityTraits.h"
#include "Gi/OdGiTextStyle.h"
#include "Gi/OdGiVertexData.h"
#include "Gi/OdGiWorldGeometry.h"
#include "GrDataOpcode.h"
#include "OdCharConverter.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryIterator.h"
#include "OdDbEntity.h"
#include "OdDbProxyEntity.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableImpl.h"
#include "OdError.h"
#include "OdStaticRxObject.h"
#include "OdStreamBuf.h"

namespace
{
template <class T>
OdSmartPtr<T> asKindOf(OdRxObject* pObject)
{
  if (!pObject || !T::classDesc()) return OdSmartPtr<T>();
  return OdSmartPtr<T>(static_cast<T*>(pObject->queryInterface(T::classDesc())), kOdRxObjAttach);
}

// Sample points of curves the stream has no record for.
const int kCurveSamples = 65;

OdCmEntityColor foreground()
{
  OdCmEntityColor color;
  color.setColorMethod(OdCmEntityColor::kForeground);
  return color;
}

// The position of a record in its table; -1 when it is not there.
OdInt16 tableIndex(OdDbDatabase* pDb, const OdDbObjectId& id, bool bLayer)
{
  if (!pDb) return -1;
  OdDbObjectPtr pObject =
      (bLayer ? pDb->getLayerTableId() : pDb->getLinetypeTableId()).openObject();
  OdSmartPtr<OdDbSymbolTable> pTable = asKindOf<OdDbSymbolTable>(pObject.get());
  if (pTable.isNull()) return -1;
  return OdDbSymbolTableImpl::getImpl(pTable.get())->indexOfId(id);
}

bool mappersEqual(const OdGiMapper* a, const OdGiMapper* b)
{
  if (!a || !b) return a == b;
  return *a == *b;
}

// Loops of a shell face list: faces (k > 0) and edges (sum of |k|).
void shellCounts(OdInt32 listSize, const OdInt32* list, OdUInt32& nFaces, OdUInt32& nEdges)
{
  nFaces = nEdges = 0;
  for (OdInt32 i = 0; i < listSize;)
  {
    const OdInt64 k = list[i];
    const OdInt64 n = k < 0 ? -k : k;
    if (k > 0) ++nFaces;
    nEdges += OdUInt32(n);
    i += OdInt32(n) + 1;
  }
}

OdUInt32 shortArrayBytes(OdUInt32 n)
{
  return (2 * n + 3) & ~3u;
}
}  // namespace

// The traits record ------------------------------------------------------------------

OdGrDataSaver::TraitsData::TraitsData() : trueColor(foreground()) {}

OdGrDataSaver::TraitsData::TraitsData(const TraitsData& other)
{
  *this = other;
}

OdGrDataSaver::TraitsData& OdGrDataSaver::TraitsData::operator=(const TraitsData& other)
{
  if (this == &other) return *this;
  colorIndex = other.colorIndex;
  trueColor = other.trueColor;
  layer = other.layer;
  linetype = other.linetype;
  fillType = other.fillType;
  lineWeight = other.lineWeight;
  linetypeScale = other.linetypeScale;
  thickness = other.thickness;
  plotStyleNameType = other.plotStyleNameType;
  plotStyleNameId = other.plotStyleNameId;
  material = other.material;
  mapper.reset(other.mapper ? new OdGiMapper(*other.mapper) : nullptr);
  transparency = other.transparency;
  return *this;
}

OdGrDataSaver::TraitsData::~TraitsData() = default;

// The draw's geometry, traits and context ------------------------------------------

class OdGrDataSaver::Geometry : public OdStaticRxObject<OdGiWorldGeometry>
{
 public:
  explicit Geometry(OdGrDataSaver* pSaver) : m_pSaver(pSaver) {}
  OdGeMatrix3d getModelToWorldTransform() const override { return OdGeMatrix3d(); }
  OdGeMatrix3d getWorldToModelTransform() const override { return OdGeMatrix3d(); }
  void pushModelTransform(const OdGeVector3d& normal) override
  {
    m_pSaver->pushModelTransform(normal);
  }
  void pushModelTransform(const OdGeMatrix3d& xfm) override { m_pSaver->pushModelTransform(xfm); }
  void popModelTransform() override { m_pSaver->popModelTransform(); }
  void circle(const OdGePoint3d& c, double r, const OdGeVector3d& n) override
  {
    m_pSaver->circle(c, r, n);
  }
  void circle(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c) override
  {
    m_pSaver->circle(a, b, c);
  }
  void circularArc(const OdGePoint3d& c, double r, const OdGeVector3d& n, const OdGeVector3d& s,
                   double sweep, OdGiArcType t) override
  {
    m_pSaver->circularArc(c, r, n, s, sweep, t);
  }
  void circularArc(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c,
                   OdGiArcType t) override
  {
    m_pSaver->circularArc(a, b, c, t);
  }
  void polyline(OdInt32 n, const OdGePoint3d* p, const OdGeVector3d* pN, OdGsMarker m) override
  {
    m_pSaver->polyline(n, p, pN, m);
  }
  void polygon(OdInt32 n, const OdGePoint3d* p) override { m_pSaver->polygon(n, p); }
  // Through the simplifier's output, which records polygons without normal.
  void polygon(OdInt32 n, const OdGePoint3d* p, const OdGeVector3d* pN) override
  {
    m_pSaver->onTraitsModified();
    m_pSaver->polygonOut(n, p, pN);
  }
  void pline(const OdGiPolyline& pl, OdUInt32 from, OdUInt32 num) override
  {
    m_pSaver->pline(pl, from, num);
  }
  void mesh(OdInt32 r, OdInt32 c, const OdGePoint3d* p, const OdGiEdgeData* e,
            const OdGiFaceData* f, const OdGiVertexData* v) override
  {
    m_pSaver->mesh(r, c, p, e, f, v);
  }
  void shell(OdInt32 nv, const OdGePoint3d* p, OdInt32 nf, const OdInt32* fl, const OdGiEdgeData* e,
             const OdGiFaceData* f, const OdGiVertexData* v) override
  {
    m_pSaver->shell(nv, p, nf, fl, e, f, v);
  }
  void text(const OdGePoint3d& pos, const OdGeVector3d& n, const OdGeVector3d& d, double h,
            double w, double o, const OdString& msg) override
  {
    m_pSaver->text(pos, n, d, h, w, o, msg);
  }
  void text(const OdGePoint3d& pos, const OdGeVector3d& n, const OdGeVector3d& d, const OdChar* msg,
            OdInt32 len, bool raw, const OdGiTextStyle* pStyle) override
  {
    m_pSaver->text(pos, n, d, msg, len, raw, pStyle);
  }
  void xline(const OdGePoint3d& a, const OdGePoint3d& b) override { m_pSaver->xline(a, b); }
  void ray(const OdGePoint3d& a, const OdGePoint3d& b) override { m_pSaver->ray(a, b); }
  void nurbs(const OdGeNurbCurve3d& curve) override
  {
    m_pSaver->onTraitsModified();
    m_pSaver->curveOut(curve);
  }
  void ellipArc(const OdGeEllipArc3d& arc, const OdGePoint3d* pEnds, OdGiArcType) override
  {
    m_pSaver->onTraitsModified();
    if (!pEnds)
    {
      m_pSaver->curveOut(arc);
      return;
    }
    OdGePoint3dArray pts;
    arc.getSamplePoints(kCurveSamples, pts);
    if (pts.length() >= 2)
    {
      pts[0] = pEnds[0];
      pts[pts.length() - 1] = pEnds[1];
    }
    m_pSaver->polylineOut(OdInt32(pts.length()), pts.asArrayPtr());
  }
  void draw(const OdGiDrawable* pDrawable) override
  {
    // View-dependent parts have no place in the stream.
    if (pDrawable) pDrawable->worldDraw(m_pSaver);
  }
  void pushClipBoundary(OdGiClipBoundary* pBoundary) override
  {
    m_pSaver->pushClipBoundary(pBoundary);
  }
  void popClipBoundary() override { m_pSaver->popClipBoundary(); }
  void worldLine(const OdGePoint3d points[2]) override
  {
    m_pSaver->onTraitsModified();
    m_pSaver->polylineOut(2, points);
  }
  // Images and boundaries of 2d curves wait for the geometry simplifier.
  void image(const OdGiImageBGRA32&, const OdGePoint3d&, const OdGeVector3d&, const OdGeVector3d&,
             OdGiRasterImage::TransparencyMode) override
  {
  }
  void edge(const OdArray<OdGeCurve2d*>&) override {}
  void setExtents(const OdGePoint3d* pExt) override { m_pSaver->setExtents(pExt); }

 private:
  OdGrDataSaver* m_pSaver;
};

class OdGrDataSaver::Traits : public OdStaticRxObject<OdGiSubEntityTraits>
{
 public:
  explicit Traits(OdGrDataSaver* pSaver) : m_pSaver(pSaver) {}
  OdGrDataSaver::TraitsData& t() const { return m_pSaver->m_current; }
  void setColor(OdUInt16 color) override { t().colorIndex = OdInt16(color); }
  void setTrueColor(const OdCmEntityColor& color) override { t().trueColor = color; }
  void setLayer(OdDbStub* id) override { t().layer = id; }
  void setLineType(OdDbStub* id) override { t().linetype = id; }
  void setSelectionMarker(OdGsMarker marker) override { m_pSaver->setSelectionMarker(marker); }
  void setFillType(OdGiFillType fillType) override { t().fillType = fillType; }
  void setLineWeight(OdDb::LineWeight lw) override { t().lineWeight = lw; }
  void setLineTypeScale(double scale) override { t().linetypeScale = scale; }
  void setThickness(double thickness) override { t().thickness = thickness; }
  void setPlotStyleName(OdDb::PlotStyleNameType type, OdDbStub* id) override
  {
    t().plotStyleNameType = type;
    t().plotStyleNameId = id;
  }
  void setMaterial(OdDbStub* id) override { t().material = id; }
  void setMapper(const OdGiMapper* pMapper) override
  {
    t().mapper.reset(pMapper ? new OdGiMapper(*pMapper) : nullptr);
  }
  void setTransparency(const OdCmTransparency& transparency) override
  {
    t().transparency = transparency;
  }
  OdUInt16 color() const override { return OdUInt16(t().colorIndex); }
  OdCmEntityColor trueColor() const override { return t().trueColor; }
  OdDbStub* layer() const override { return t().layer; }
  OdDbStub* lineType() const override { return t().linetype; }
  OdGiFillType fillType() const override { return t().fillType; }
  OdDb::LineWeight lineWeight() const override { return t().lineWeight; }
  double lineTypeScale() const override { return t().linetypeScale; }
  double thickness() const override { return t().thickness; }
  OdDb::PlotStyleNameType plotStyleNameType() const override { return t().plotStyleNameType; }
  OdDbStub* plotStyleNameId() const override { return t().plotStyleNameId; }
  OdDbStub* material() const override { return t().material; }
  const OdGiMapper* mapper() const override { return t().mapper.get(); }
  OdCmTransparency transparency() const override { return t().transparency; }

 private:
  OdGrDataSaver* m_pSaver;
};

class OdGrDataSaver::Context : public OdStaticRxObject<OdGiContext>
{
 public:
  explicit Context(OdGrDataSaver* pSaver) : m_pSaver(pSaver) {}
  OdDbBaseDatabase* database() const override { return m_pSaver->m_pDb; }
  OdGiDrawablePtr openDrawable(OdDbStub* pId) override
  {
    OdDbObjectPtr pObject = OdDbObjectId(pId).openObject();
    return OdGiDrawablePtr(pObject.get());
  }

 private:
  OdGrDataSaver* m_pSaver;
};

// The writer -------------------------------------------------------------------------

OdGrDataSaver::OdGrDataSaver()
    : m_pGeometry(new Geometry(this)), m_pTraits(new Traits(this)), m_pContext(new Context(this))
{
}

OdGrDataSaver::~OdGrDataSaver() = default;

void OdGrDataSaver::init(OdStreamBuf* pStream, OdDbDatabase* pDb, int version)
{
  m_pDb = pDb;
  m_filer.attachStream(pStream);
  m_version = version;
  m_lastWritten = m_current;
}

OdGiRegenType OdGrDataSaver::regenType() const
{
  return kOdGiForProxySave;
}

bool OdGrDataSaver::regenAbort() const
{
  return false;
}

OdGiSubEntityTraits& OdGrDataSaver::subEntityTraits() const
{
  return *m_pTraits;
}

OdGiGeometry& OdGrDataSaver::rawGeometry() const
{
  return *m_pGeometry;
}

bool OdGrDataSaver::isDragging() const
{
  return false;
}

// Drawables that tessellate by the deviation need a positive one: a zero
// deviation asks for endless subdivision.
double OdGrDataSaver::deviation(const OdGiDeviationType, const OdGePoint3d&) const
{
  return 1e-3;
}

OdUInt32 OdGrDataSaver::numberOfIsolines() const
{
  return 4;
}

OdGiContext* OdGrDataSaver::context() const
{
  return m_pContext.get();
}

OdGiWorldGeometry& OdGrDataSaver::geometry() const
{
  return *m_pGeometry;
}

void OdGrDataSaver::saveEntity(OdDbEntity* pEntity)
{
  if (!m_pDb || m_pDb->getPROXYGRAPHICS() != 0)
    saveEntityGraphics(pEntity);
  else
    oddbDrawBoundingBox(pEntity, this, m_pDb);
}

void OdGrDataSaver::saveEntityGraphics(OdDbEntity* pEntity)
{
  m_current = TraitsData();
  pEntity->setAttributes(m_pTraits.get());
  m_lastWritten = m_current;
  pEntity->worldDraw(this);
}

void OdGrDataSaver::beginRecord(OdUInt32 size, OdUInt32 opcode)
{
  m_filer.writeInt32(OdInt32(size));
  m_filer.writeInt32(OdInt32(opcode));
  ++m_recordCount;
}

void OdGrDataSaver::writePoints(OdInt32 n, const OdGePoint3d* pts)
{
  for (OdInt32 i = 0; i < n; ++i) m_filer.writePoint3d(pts[i]);
}

void OdGrDataSaver::onTraitsModified()
{
  TraitsData& cur = m_current;
  TraitsData& last = m_lastWritten;
  if (cur.colorIndex != last.colorIndex)
  {
    last.colorIndex = cur.colorIndex;
    beginRecord(12, kGrColorIndex);
    m_filer.writeInt32(OdInt32(OdUInt16(cur.colorIndex)));
  }
  if (cur.trueColor.color() != last.trueColor.color())
  {
    last.trueColor = cur.trueColor;
    beginRecord(12, kGrTrueColor);
    const OdUInt32 value = cur.trueColor.color();
    for (int i = 0; i < 4; ++i) m_filer.writeUInt8(OdUInt8(value >> (8 * i)));
  }
  if (cur.layer != last.layer)
  {
    last.layer = cur.layer;
    const OdInt16 index = cur.layer.isNull() ? -1 : tableIndex(m_pDb, cur.layer, true);
    if (index >= 0)
    {
      beginRecord(12, kGrLayerIndex);
      m_filer.writeInt32(index);
    }
  }
  if (cur.linetype != last.linetype)
  {
    last.linetype = cur.linetype;
    const OdInt16 index = tableIndex(m_pDb, cur.linetype, false);
    if (index >= 0)
    {
      beginRecord(12, kGrLinetypeIndex);
      m_filer.writeInt32(index);
    }
  }
  if (cur.fillType != last.fillType)
  {
    last.fillType = cur.fillType;
    beginRecord(12, kGrFillType);
    m_filer.writeInt32(cur.fillType);
  }
  if (cur.lineWeight != last.lineWeight)
  {
    last.lineWeight = cur.lineWeight;
    beginRecord(12, kGrLineWeight);
    m_filer.writeInt32(cur.lineWeight);
  }
  if (cur.linetypeScale != last.linetypeScale)
  {
    last.linetypeScale = cur.linetypeScale;
    beginRecord(16, kGrLinetypeScale);
    m_filer.writeDouble(cur.linetypeScale);
  }
  if (cur.thickness != last.thickness)
  {
    last.thickness = cur.thickness;
    beginRecord(16, kGrThickness);
    m_filer.writeDouble(cur.thickness);
  }
  if (cur.plotStyleNameType != last.plotStyleNameType ||
      cur.plotStyleNameId != last.plotStyleNameId)
  {
    last.plotStyleNameType = cur.plotStyleNameType;
    last.plotStyleNameId = cur.plotStyleNameId;
    OdInt32 index = 0;
    if (m_pDb && !cur.plotStyleNameId.isNull())
    {
      OdDbObjectPtr pObject = m_pDb->getPlotStyleNameDictionaryId(false).openObject();
      OdSmartPtr<OdDbDictionary> pDict = asKindOf<OdDbDictionary>(pObject.get());
      if (!pDict.isNull())
      {
        OdInt32 i = 0;
        for (OdDbDictionaryIteratorPtr pIter = pDict->newIterator(); !pIter->done();
             pIter->next(), ++i)
          if (pIter->objectId() == cur.plotStyleNameId)
          {
            index = i;
            break;
          }
      }
    }
    beginRecord(16, kGrPlotStyleName);
    m_filer.writeInt32(cur.plotStyleNameType);
    m_filer.writeInt32(index);
  }
  if (cur.material != last.material)
  {
    last.material = cur.material;
    beginRecord(16, kGrMaterial);
    m_filer.writeInt64(
        OdInt64(cur.material.isNull() ? OdUInt64(0) : OdUInt64(cur.material.getHandle())));
  }
  if (!mappersEqual(cur.mapper.get(), last.mapper.get()))
  {
    last.mapper.reset(cur.mapper ? new OdGiMapper(*cur.mapper) : nullptr);
    const OdGiMapper mapper = cur.mapper ? *cur.mapper : OdGiMapper();
    beginRecord(160, kGrMapper);
    m_filer.writeInt32(0);
    m_filer.writeInt32(0);
    m_filer.writeInt32(mapper.projection());
    m_filer.writeInt32(mapper.uTiling());
    m_filer.writeInt32(mapper.autoTransform());
    m_filer.writeInt32(0);
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) m_filer.writeDouble(mapper.transform().entry[r][c]);
  }
}

void OdGrDataSaver::setSelectionMarker(OdGsMarker marker)
{
  beginRecord(12, kGrSelectionMarker);
  m_filer.writeInt32(OdInt32(OdUInt32(OdUInt64(marker) & 0xFFFFFFFFu)));
}

void OdGrDataSaver::pushModelTransform(const OdGeVector3d& normal)
{
  beginRecord(32, kGrPushNormal);
  m_filer.writeVector3d(normal);
}

void OdGrDataSaver::pushModelTransform(const OdGeMatrix3d& xfm)
{
  beginRecord(136, kGrPushMatrix);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) m_filer.writeDouble(xfm.entry[r][c]);
}

void OdGrDataSaver::popModelTransform()
{
  beginRecord(8, kGrPopTransform);
}

void OdGrDataSaver::circle(const OdGePoint3d& center, double radius, const OdGeVector3d& normal)
{
  onTraitsModified();
  beginRecord(64, kGrCircle);
  m_filer.writePoint3d(center);
  m_filer.writeDouble(radius);
  m_filer.writeVector3d(normal);
}

void OdGrDataSaver::circle(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3)
{
  onTraitsModified();
  beginRecord(80, kGrCircle3Pt);
  m_filer.writePoint3d(p1);
  m_filer.writePoint3d(p2);
  m_filer.writePoint3d(p3);
}

void OdGrDataSaver::circularArc(const OdGePoint3d& center, double radius,
                                const OdGeVector3d& normal, const OdGeVector3d& startVector,
                                double sweepAngle, OdGiArcType arcType)
{
  onTraitsModified();
  beginRecord(100, kGrCircularArc);
  m_filer.writePoint3d(center);
  m_filer.writeDouble(radius);
  m_filer.writeVector3d(normal);
  m_filer.writeVector3d(startVector);
  m_filer.writeDouble(sweepAngle);
  m_filer.writeInt32(arcType);
}

void OdGrDataSaver::circularArc(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3,
                                OdGiArcType arcType)
{
  onTraitsModified();
  beginRecord(84, kGrCircularArc3Pt);
  m_filer.writePoint3d(p1);
  m_filer.writePoint3d(p2);
  m_filer.writePoint3d(p3);
  m_filer.writeInt32(arcType);
}

void OdGrDataSaver::polyline(OdInt32 n, const OdGePoint3d* pts, const OdGeVector3d* pNormal,
                             OdGsMarker)
{
  onTraitsModified();
  if (n < 0) n = 0;
  if (pNormal && m_version > 21)
  {
    beginRecord(36 + 24 * OdUInt32(n), kGrPolylineWithNormal);
    m_filer.writeInt32(n);
    writePoints(n, pts);
    m_filer.writeVector3d(*pNormal);
    return;
  }
  beginRecord(12 + 24 * OdUInt32(n), kGrPolyline);
  m_filer.writeInt32(n);
  writePoints(n, pts);
}

void OdGrDataSaver::polygon(OdInt32 n, const OdGePoint3d* pts)
{
  onTraitsModified();
  if (n < 0) n = 0;
  beginRecord(12 + 24 * OdUInt32(n), kGrPolygon);
  m_filer.writeInt32(n);
  writePoints(n, pts);
}

void OdGrDataSaver::pline(const OdGiPolyline&, OdUInt32, OdUInt32)
{
  // The lightweight polyline is recorded whole or through the simplifier; both
  // wait for the lightweight polyline entity (see DbProxyGraphicsPending.h).
  onTraitsModified();
}

void OdGrDataSaver::polylineOut(OdInt32 n, const OdGePoint3d* pts)
{
  polyline(n, pts, nullptr, kNullSubentIndex);
}

void OdGrDataSaver::polygonOut(OdInt32 n, const OdGePoint3d* pts, const OdGeVector3d*)
{
  polygon(n, pts);
}

void OdGrDataSaver::curveOut(const OdGeCurve3d& curve)
{
  OdGePoint3dArray pts;
  curve.getSamplePoints(kCurveSamples, pts);
  if (pts.length() >= 2) polylineOut(OdInt32(pts.length()), pts.asArrayPtr());
}

OdUInt32 OdGrDataSaver::shellAttributeFlags(const OdGiEdgeData* pEdge, const OdGiFaceData* pFace,
                                            const OdGiVertexData* pVertex, OdUInt32 nEdges,
                                            OdUInt32 nFaces, OdUInt32 nVertices,
                                            OdUInt32 flags[3]) const
{
  OdUInt32 size = 12;
  flags[0] = flags[1] = flags[2] = 0;
  if (pEdge)
  {
    if (pEdge->colors()) flags[0] |= kGrAttrColors, size += shortArrayBytes(nEdges);
    if (pEdge->layerIds()) flags[0] |= kGrAttrLayers, size += shortArrayBytes(nEdges);
    if (pEdge->linetypeIds()) flags[0] |= kGrAttrLinetypes, size += shortArrayBytes(nEdges);
    if (pEdge->selectionMarkers()) flags[0] |= kGrAttrMarkers, size += 4 * nEdges;
    if (pEdge->visibility()) flags[0] |= kGrAttrVisibility, size += 4 * nEdges;
  }
  if (pFace)
  {
    if (pFace->colors()) flags[1] |= kGrAttrColors, size += shortArrayBytes(nFaces);
    if (pFace->layerIds()) flags[1] |= kGrAttrLayers, size += shortArrayBytes(nFaces);
    if (pFace->selectionMarkers()) flags[1] |= kGrAttrMarkers, size += 4 * nFaces;
    if (pFace->normals()) flags[1] |= kGrAttrNormals, size += 24 * nFaces;
    if (pFace->visibility()) flags[1] |= kGrAttrVisibility, size += 4 * nFaces;
  }
  if (pVertex)
  {
    if (pVertex->normals()) flags[2] |= kGrAttrNormals, size += 24 * nVertices;
    if (pVertex->orientationFlag() != kOdGiNoOrientation) flags[2] |= kGrAttrOrientation, size += 4;
  }
  return size;
}

void OdGrDataSaver::writeIndexArray(OdUInt32 n, OdDbStub* const* ids, bool bLayer)
{
  for (OdUInt32 i = 0; i < n; ++i)
  {
    const OdInt16 index = tableIndex(m_pDb, OdDbObjectId(ids[i]), bLayer);
    m_filer.writeInt16(index < 0 ? 0 : index);
  }
  if (n % 2) m_filer.writeInt16(0);
}

void OdGrDataSaver::writeShellAttributes(const OdGiEdgeData* pEdge, const OdGiFaceData* pFace,
                                         const OdGiVertexData* pVertex, OdUInt32 nEdges,
                                         OdUInt32 nFaces, OdUInt32 nVertices,
                                         const OdUInt32 flags[3])
{
  auto shorts = [this](OdUInt32 n, const OdUInt16* v)
  {
    for (OdUInt32 i = 0; i < n; ++i) m_filer.writeInt16(OdInt16(v[i]));
    if (n % 2) m_filer.writeInt16(0);
  };
  auto markers = [this](OdUInt32 n, const OdGsMarker* v)
  {
    for (OdUInt32 i = 0; i < n; ++i)
      m_filer.writeInt32(OdInt32(OdUInt32(OdUInt64(v[i]) & 0xFFFFFFFFu)));
  };
  auto visibility = [this](OdUInt32 n, const OdUInt8* v)
  {
    for (OdUInt32 i = 0; i < n; ++i) m_filer.writeInt32(v[i]);
  };
  m_filer.writeInt32(OdInt32(flags[0]));
  if (flags[0] & kGrAttrColors) shorts(nEdges, pEdge->colors());
  if (flags[0] & kGrAttrLayers) writeIndexArray(nEdges, pEdge->layerIds(), true);
  if (flags[0] & kGrAttrLinetypes) writeIndexArray(nEdges, pEdge->linetypeIds(), false);
  if (flags[0] & kGrAttrMarkers) markers(nEdges, pEdge->selectionMarkers());
  if (flags[0] & kGrAttrVisibility) visibility(nEdges, pEdge->visibility());
  m_filer.writeInt32(OdInt32(flags[1]));
  if (flags[1] & kGrAttrColors) shorts(nFaces, pFace->colors());
  if (flags[1] & kGrAttrLayers) writeIndexArray(nFaces, pFace->layerIds(), true);
  if (flags[1] & kGrAttrMarkers) markers(nFaces, pFace->selectionMarkers());
  if (flags[1] & kGrAttrNormals)
    for (OdUInt32 i = 0; i < nFaces; ++i) m_filer.writeVector3d(pFace->normals()[i]);
  if (flags[1] & kGrAttrVisibility) visibility(nFaces, pFace->visibility());
  m_filer.writeInt32(OdInt32(flags[2]));
  if (flags[2] & kGrAttrNormals)
    for (OdUInt32 i = 0; i < nVertices; ++i) m_filer.writeVector3d(pVertex->normals()[i]);
  if (flags[2] & kGrAttrOrientation) m_filer.writeInt32(pVertex->orientationFlag());
}

void OdGrDataSaver::mesh(OdInt32 rows, OdInt32 cols, const OdGePoint3d* pts,
                         const OdGiEdgeData* pEdge, const OdGiFaceData* pFace,
                         const OdGiVertexData* pVertex)
{
  onTraitsModified();
  if (rows < 0 || cols < 0) return;
  const OdUInt32 nVertices = OdUInt32(rows) * OdUInt32(cols);
  const OdUInt32 nEdges =
      (rows ? OdUInt32(rows - 1) * cols : 0) + (cols ? OdUInt32(cols - 1) * rows : 0);
  const OdUInt32 nFaces = rows && cols ? OdUInt32(rows - 1) * OdUInt32(cols - 1) : 0;
  OdUInt32 flags[3];
  const OdUInt32 attrSize =
      shellAttributeFlags(pEdge, pFace, pVertex, nEdges, nFaces, nVertices, flags);
  beginRecord(16 + 24 * nVertices + attrSize, kGrMesh);
  m_filer.writeInt32(rows);
  m_filer.writeInt32(cols);
  writePoints(OdInt32(nVertices), pts);
  writeShellAttributes(pEdge, pFace, pVertex, nEdges, nFaces, nVertices, flags);
}

void OdGrDataSaver::shell(OdInt32 nVertices, const OdGePoint3d* pts, OdInt32 faceListSize,
                          const OdInt32* faceList, const OdGiEdgeData* pEdge,
                          const OdGiFaceData* pFace, const OdGiVertexData* pVertex)
{
  onTraitsModified();
  if (nVertices < 0 || faceListSize < 0) return;
  OdUInt32 nFaces = 0, nEdges = 0;
  shellCounts(faceListSize, faceList, nFaces, nEdges);
  OdUInt32 flags[3];
  const OdUInt32 attrSize =
      shellAttributeFlags(pEdge, pFace, pVertex, nEdges, nFaces, OdUInt32(nVertices), flags);
  beginRecord(16 + 24 * OdUInt32(nVertices) + 4 * OdUInt32(faceListSize) + attrSize, kGrShell);
  m_filer.writeInt32(nVertices);
  writePoints(nVertices, pts);
  m_filer.writeInt32(faceListSize);
  for (OdInt32 i = 0; i < faceListSize; ++i) m_filer.writeInt32(faceList[i]);
  writeShellAttributes(pEdge, pFace, pVertex, nEdges, nFaces, OdUInt32(nVertices), flags);
}

void OdGrDataSaver::writeNarrowText(const OdString& text, OdUInt32& nBytes, bool bWrite)
{
  OdArray<char> bytes;
  const int codePage = m_pDb ? int(m_pDb->getDWGCODEPAGE()) : 46;
  if (!text.isEmpty()) odWideToMultiByte(codePage, text.c_str(), text.getLength(), bytes);
  // The conversion ends the bytes with a zero of its own; the record adds its own.
  while (!bytes.isEmpty() && bytes[bytes.length() - 1] == 0) bytes.removeLast();
  nBytes = bytes.length();
  if (!bWrite) return;
  if (nBytes) m_filer.writeBytes(bytes.asArrayPtr(), nBytes);
  const OdUInt32 pad = 4 - nBytes % 4;
  for (OdUInt32 i = 0; i < pad; ++i) m_filer.writeUInt8(0);
}

void OdGrDataSaver::writeWideText(const OdString& text, OdUInt32& nBytes, bool bWrite)
{
  const OdUInt32 n = OdUInt32(text.getLength());
  nBytes = 2 * n;
  if (!bWrite) return;
  for (OdUInt32 i = 0; i < n; ++i) m_filer.writeInt16(OdInt16(OdUInt16(text.c_str()[i] & 0xFFFF)));
  const OdUInt32 pad = n % 2 ? 2 : 4;
  for (OdUInt32 i = 0; i < pad; ++i) m_filer.writeUInt8(0);
}

void OdGrDataSaver::text(const OdGePoint3d& position, const OdGeVector3d& normal,
                         const OdGeVector3d& direction, double height, double width, double oblique,
                         const OdString& msg)
{
  onTraitsModified();
  const bool bWide = m_version > 25;
  OdUInt32 nBytes = 0;
  if (bWide)
    writeWideText(msg, nBytes, false);
  else
    writeNarrowText(msg, nBytes, false);
  beginRecord(108 + (nBytes & ~3u), bWide ? kGrUnicodeText : kGrText);
  m_filer.writePoint3d(position);
  m_filer.writeVector3d(normal);
  m_filer.writeVector3d(direction);
  m_filer.writeDouble(height);
  m_filer.writeDouble(width);
  m_filer.writeDouble(oblique);
  if (bWide)
    writeWideText(msg, nBytes, true);
  else
    writeNarrowText(msg, nBytes, true);
}

void OdGrDataSaver::text(const OdGePoint3d& position, const OdGeVector3d& normal,
                         const OdGeVector3d& direction, const OdChar* msg, OdInt32 length, bool raw,
                         const OdGiTextStyle* pStyle)
{
  onTraitsModified();
  if (length < 0)
  {
    length = 0;
    while (msg && msg[length]) ++length;
  }
  const OdString text = msg ? OdString(msg, length) : OdString();
  const OdGiTextStyle style = pStyle ? *pStyle : OdGiTextStyle();
  const bool bWide = m_version > 25;
  OdStreamBuf* pStream = m_filer.stream();
  const OdUInt64 start = pStream->tell();
  m_filer.writeInt32(0);
  m_filer.writeInt32(bWide ? kGrUnicodeTextWithStyle : kGrTextWithStyle);
  ++m_recordCount;
  m_filer.writePoint3d(position);
  m_filer.writeVector3d(normal);
  m_filer.writeVector3d(direction);
  OdUInt32 nBytes = 0;
  if (bWide)
  {
    writeWideText(text, nBytes, true);
    m_filer.writeInt32(text.getLength());
  }
  else
  {
    writeNarrowText(text, nBytes, true);
    m_filer.writeInt32(OdInt32(nBytes));
  }
  m_filer.writeInt32(raw ? 1 : 0);
  m_filer.writeDouble(style.textSize());
  m_filer.writeDouble(style.xScale());
  m_filer.writeDouble(style.obliquingAngle());
  m_filer.writeDouble(style.trackingPercent());
  m_filer.writeInt32(style.isBackward() ? 1 : 0);
  m_filer.writeInt32(style.isUpsideDown() ? 1 : 0);
  m_filer.writeInt32(style.isVertical() ? 1 : 0);
  m_filer.writeInt32(style.isUnderlined() ? 1 : 0);
  m_filer.writeInt32(style.isOverlined() ? 1 : 0);
  if (bWide)
  {
    OdString typeface;
    bool bold = false, italic = false;
    int charset = 0, pitch = 0;
    style.font(typeface, bold, italic, charset, pitch);
    m_filer.writeInt32(bold ? 1 : 0);
    m_filer.writeInt32(italic ? 1 : 0);
    m_filer.writeInt32(OdInt32((style.fontFlags() >> 8) & 0xFF));
    m_filer.writeInt32(OdInt32(style.fontFlags() & 0xFF));
    writeWideText(style.typeface(), nBytes, true);
    writeWideText(style.fileName(), nBytes, true);
    writeWideText(style.bigFontFileName(), nBytes, true);
  }
  else
  {
    const bool bTypeface =
        !(style.flags() & OdGiTextStyle::kShapeFont) && !style.typeface().isEmpty();
    writeNarrowText(bTypeface ? style.typeface() : style.fileName(), nBytes, true);
    writeNarrowText(style.bigFontFileName(), nBytes, true);
  }
  const OdUInt64 end = pStream->tell();
  pStream->seek(OdInt64(start), OdStreamBuf::kSeekFromStart);
  m_filer.writeInt32(OdInt32(end - start));
  pStream->seek(OdInt64(end), OdStreamBuf::kSeekFromStart);
}

void OdGrDataSaver::xline(const OdGePoint3d& p1, const OdGePoint3d& p2)
{
  onTraitsModified();
  beginRecord(56, kGrXline);
  m_filer.writePoint3d(p1);
  m_filer.writePoint3d(p2);
}

void OdGrDataSaver::ray(const OdGePoint3d& basePoint, const OdGePoint3d& throughPoint)
{
  onTraitsModified();
  beginRecord(56, kGrRay);
  m_filer.writePoint3d(basePoint);
  m_filer.writePoint3d(throughPoint);
}

void OdGrDataSaver::pushClipBoundary(OdGiClipBoundary* pBoundary)
{
  const OdUInt32 m = pBoundary->m_Points.length();
  beginRecord(344 + 16 * m, kGrPushClipBoundary);
  m_filer.writeVector3d(pBoundary->m_vNormal);
  m_filer.writePoint3d(pBoundary->m_ptPoint);
  m_filer.writeInt32(OdInt32(m));
  for (OdUInt32 i = 0; i < m; ++i) m_filer.writePoint2d(pBoundary->m_Points[i]);
  for (const OdGeMatrix3d* pM : {&pBoundary->m_xToClipSpace, &pBoundary->m_xInverseBlockRefXForm})
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) m_filer.writeDouble(pM->entry[r][c]);
  m_filer.writeInt32(pBoundary->m_bClippingFront ? 1 : 0);
  m_filer.writeInt32(pBoundary->m_bClippingBack ? 1 : 0);
  m_filer.writeDouble(pBoundary->m_dFrontClipZ);
  m_filer.writeDouble(pBoundary->m_dBackClipZ);
  m_filer.writeInt32(pBoundary->m_bDrawBoundary ? 1 : 0);
}

void OdGrDataSaver::popClipBoundary()
{
  beginRecord(8, kGrPopClipBoundary);
}

void OdGrDataSaver::setExtents(const OdGePoint3d* newExtents)
{
  beginRecord(56, kGrExtents);
  m_filer.writePoint3d(newExtents[0]);
  m_filer.writePoint3d(newExtents[1]);
}

// The bounding-box form --------------------------------------------------------------

void oddbDrawBoundingBox(OdDbEntity* pEntity, OdGiWorldDraw* pWd, OdDbDatabase* pDb)
{
  OdGeExtents3d extents;
  if (entityGeomExtents(pEntity, extents) != eOk) return;
  OdString name;
  OdSmartPtr<OdDbProxyEntity> pProxy = asKindOf<OdDbProxyEntity>(pEntity);
  if (!pProxy.isNull())
    name = pProxy->originalClassName();
  else if (pEntity->getRxClass())
    name = pEntity->getRxClass()->name();
  OdGiTextStyle style;
  if (pDb) fillTextStyleFromFirstRecord(pDb, style);
  const OdGePoint3d lo = extents.minPoint();
  const OdGePoint3d hi = extents.maxPoint();
  pWd->geometry().text(lo, OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, name.c_str(), -1, false,
                       &style);
  OdGePoint3d box[5] = {OdGePoint3d(lo.x, lo.y, lo.z), OdGePoint3d(hi.x, lo.y, lo.z),
                        OdGePoint3d(hi.x, hi.y, lo.z), OdGePoint3d(lo.x, hi.y, lo.z),
                        OdGePoint3d(lo.x, lo.y, lo.z)};
  pWd->geometry().polyline(5, box, nullptr, kNullSubentIndex);
  if (lo.z == hi.z) return;
  OdGePoint3d top[5] = {OdGePoint3d(hi.x, hi.y, hi.z), OdGePoint3d(hi.x, lo.y, hi.z),
                        OdGePoint3d(lo.x, lo.y, hi.z), OdGePoint3d(lo.x, hi.y, hi.z),
                        OdGePoint3d(hi.x, hi.y, hi.z)};
  pWd->geometry().polyline(5, top, nullptr, kNullSubentIndex);
  const double corners[4][2] = {{hi.x, hi.y}, {hi.x, lo.y}, {lo.x, lo.y}, {lo.x, hi.y}};
  for (const auto& c : corners)
  {
    OdGePoint3d post[2] = {OdGePoint3d(c[0], c[1], hi.z), OdGePoint3d(c[0], c[1], lo.z)};
    pWd->geometry().polyline(2, post, nullptr, kNullSubentIndex);
  }
}
