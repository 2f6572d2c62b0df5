// OdGrDataSaver: records what an entity draws into a proxy graphics stream.
#ifndef OD_ODGRDATASAVER_H
#define OD_ODGRDATASAVER_H

#include <memory>

#include "Gi/OdGiTypes.h"
#include "Gi/OdGiWorldDraw.h"
#include "Gs/OdGsMarker.h"
#include "OdCmEntityColor.h"
#include "OdCmTransparency.h"
#include "OdDbLineWeight.h"
#include "OdDbObjectId.h"
#include "OdDbPlotStyleNameType.h"
#include "OdFlatFiler.h"
#include "OdStaticRxObject.h"

class OdDbDatabase;
class OdDbEntity;
class OdGeCurve3d;
class OdGeMatrix3d;
class OdGePoint3d;
class OdGeVector3d;
class OdGiClipBoundary;
class OdGiEdgeData;
class OdGiFaceData;
class OdGiMapper;
class OdGiPolyline;
class OdGiTextStyle;
class OdGiVertexData;
class OdStreamBuf;

// A world draw that, instead of drawing, writes one record per primitive,
// per changed trait, per model transform and per clip boundary into the
// stream given to init(). It is a stack object made for one save; the caller
// frames the stream (two 32-bit zeros first, then length and record count
// written over them).
//
// Record forms depend on the version: polylines keep their normal above 21,
// text is 16-bit above 25. Curves the stream has no record for (elliptical
// arcs, NURBS curves, world lines) are recorded as polylines through their
// sample points, polygons with a normal as polygons.
class OdGrDataSaver : public OdGiWorldDraw
{
 public:
  // The trait values the stream states, compared field by field.
  struct TraitsData
  {
    TraitsData();
    TraitsData(const TraitsData& other);
    TraitsData& operator=(const TraitsData& other);
    ~TraitsData();

    OdInt16 colorIndex = 0;
    OdCmEntityColor trueColor;  // Foreground by default
    OdDbObjectId layer;
    OdDbObjectId linetype;
    OdGiFillType fillType = kOdGiFillNever;
    OdDb::LineWeight lineWeight = OdDb::LineWeight(0);
    double linetypeScale = 1.0;
    double thickness = 0.0;
    OdDb::PlotStyleNameType plotStyleNameType = OdDb::kPlotStyleNameIsDictDefault;
    OdDbObjectId plotStyleNameId;
    OdDbObjectId material;
    // Owned; null for no mapper.
    std::unique_ptr<OdGiMapper> mapper;
    OdCmTransparency transparency;
  };

  OdGrDataSaver();
  ~OdGrDataSaver() override;
  OdGrDataSaver(const OdGrDataSaver&) = delete;
  OdGrDataSaver& operator=(const OdGrDataSaver&) = delete;

  // Binds the drawing, the stream and the version the records are written
  // for; the current traits become the last written ones.
  void init(OdStreamBuf* pStream, OdDbDatabase* pDb, int version);
  // The full graphics when the drawing's PROXYGRAPHICS is not 0 (or there is
  // no drawing), else the class name and the bounding box.
  void saveEntity(OdDbEntity* pEntity);
  // The entity's attributes, then its world drawing recorded; the stream
  // states only what the drawing changes relative to the entity's own traits.
  void saveEntityGraphics(OdDbEntity* pEntity);
  // Records written since construction, trait records included.
  OdInt32 recordCount() const { return m_recordCount; }
  int version() const { return m_version; }
  OdDbDatabase* database() const { return m_pDb; }
  // The byte writer of the stream; callers frame the stream through it.
  OdFlatFiler& filer() { return m_filer; }

  // OdGiCommonDraw and OdGiWorldDraw.
  OdGiRegenType regenType() const override;  // kOdGiForProxySave
  bool regenAbort() const override;
  OdGiSubEntityTraits& subEntityTraits() const override;
  OdGiGeometry& rawGeometry() const override;
  bool isDragging() const override;
  double deviation(const OdGiDeviationType deviationType,
                   const OdGePoint3d& pointOnCurve) const override;
  OdUInt32 numberOfIsolines() const override;
  OdGiContext* context() const override;
  OdGiWorldGeometry& geometry() const override;

  // The drawing operations; the geometry and traits of the draw forward here.
  virtual void setSelectionMarker(OdGsMarker marker);
  virtual void pushModelTransform(const OdGeVector3d& normal);
  virtual void pushModelTransform(const OdGeMatrix3d& xfm);
  virtual void popModelTransform();
  virtual void circle(const OdGePoint3d& center, double radius, const OdGeVector3d& normal);
  virtual void circle(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3);
  virtual void circularArc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                           const OdGeVector3d& startVector, double sweepAngle, OdGiArcType arcType);
  virtual void circularArc(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3,
                           OdGiArcType arcType);
  virtual void polyline(OdInt32 n, const OdGePoint3d* pts, const OdGeVector3d* pNormal,
                        OdGsMarker baseMarker);
  virtual void polygon(OdInt32 n, const OdGePoint3d* pts);
  virtual void pline(const OdGiPolyline& polyline, OdUInt32 fromIndex, OdUInt32 numSegs);
  virtual void mesh(OdInt32 rows, OdInt32 cols, const OdGePoint3d* pts, const OdGiEdgeData* pEdge,
                    const OdGiFaceData* pFace, const OdGiVertexData* pVertex);
  virtual void shell(OdInt32 nVertices, const OdGePoint3d* pts, OdInt32 faceListSize,
                     const OdInt32* faceList, const OdGiEdgeData* pEdge, const OdGiFaceData* pFace,
                     const OdGiVertexData* pVertex);
  virtual void text(const OdGePoint3d& position, const OdGeVector3d& normal,
                    const OdGeVector3d& direction, double height, double width, double oblique,
                    const OdString& msg);
  virtual void text(const OdGePoint3d& position, const OdGeVector3d& normal,
                    const OdGeVector3d& direction, const OdChar* msg, OdInt32 length, bool raw,
                    const OdGiTextStyle* pStyle);
  virtual void xline(const OdGePoint3d& p1, const OdGePoint3d& p2);
  virtual void ray(const OdGePoint3d& basePoint, const OdGePoint3d& throughPoint);
  virtual void pushClipBoundary(OdGiClipBoundary* pBoundary);
  virtual void popClipBoundary();
  virtual void setExtents(const OdGePoint3d* newExtents);
  // Writes the trait records of the traits that changed since last written.
  virtual void onTraitsModified();
  // Where simplified curves arrive: polyline (record 6) and polygon (7).
  virtual void polylineOut(OdInt32 n, const OdGePoint3d* pts);
  virtual void polygonOut(OdInt32 n, const OdGePoint3d* pts, const OdGeVector3d* pNormal);

  // The traits in effect (what the drawing set last).
  const TraitsData& effectiveTraits() const { return m_current; }
  TraitsData& currentTraits() { return m_current; }

 protected:
  // Record header: size and opcode; counts the record.
  void beginRecord(OdUInt32 size, OdUInt32 opcode);
  void writePoints(OdInt32 n, const OdGePoint3d* pts);

 private:
  class Geometry;
  class Traits;
  class Context;
  void writeNarrowText(const OdString& text, OdUInt32& nBytes, bool bWrite);
  void writeWideText(const OdString& text, OdUInt32& nBytes, bool bWrite);
  OdUInt32 shellAttributeFlags(const OdGiEdgeData* pEdge, const OdGiFaceData* pFace,
                               const OdGiVertexData* pVertex, OdUInt32 nEdges, OdUInt32 nFaces,
                               OdUInt32 nVertices, OdUInt32 flags[3]) const;
  void writeShellAttributes(const OdGiEdgeData* pEdge, const OdGiFaceData* pFace,
                            const OdGiVertexData* pVertex, OdUInt32 nEdges, OdUInt32 nFaces,
                            OdUInt32 nVertices, const OdUInt32 flags[3]);
  void writeIndexArray(OdUInt32 n, OdDbStub* const* ids, bool bLayer);
  void curveOut(const OdGeCurve3d& curve);

  OdInt32 m_recordCount = 0;
  int m_version = 33;
  TraitsData m_lastWritten;
  TraitsData m_current;
  OdStaticRxObject<OdFlatFiler> m_filer;
  OdDbDatabase* m_pDb = nullptr;
  std::unique_ptr<Geometry> m_pGeometry;
  std::unique_ptr<Traits> m_pTraits;
  std::unique_ptr<Context> m_pContext;
};

// Draws an entity as its class name (a proxy's original class name) at the
// minimum corner of its geometric extents and a wire box of those extents:
// the bottom rectangle, and for extents with depth the top rectangle and four
// posts. Nothing when the extents cannot be computed. pDb (may be null)
// gives the text style: its first text style record.
void oddbDrawBoundingBox(OdDbEntity* pEntity, OdGiWorldDraw* pWd, OdDbDatabase* pDb);

#endif  // OD_ODGRDATASAVER_H
