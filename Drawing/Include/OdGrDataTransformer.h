// OdGrDataTransformer: a proxy graphics writer that records every primitive through one matrix.
#ifndef OD_ODGRDATATRANSFORMER_H
#define OD_ODGRDATATRANSFORMER_H

#include "Ge/OdGeMatrix3d.h"
#include "OdGrDataSaver.h"
#include "OdStaticRxObject.h"

// Points go through the whole matrix, vectors through its 3 x 3 part (not
// normalised); heights and widths of height-form text scale by the matrix's
// scale. Traits, selection markers, model transforms and clip boundaries are
// recorded as the plain writer records them.
class OdGrDataTransformer : public OdStaticRxObject<OdGrDataSaver>
{
 public:
  OdGrDataTransformer();
  explicit OdGrDataTransformer(const OdGeMatrix3d& xform);

  void circle(const OdGePoint3d& center, double radius, const OdGeVector3d& normal) override;
  void circle(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3) override;
  void circularArc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                   const OdGeVector3d& startVector, double sweepAngle,
                   OdGiArcType arcType) override;
  void circularArc(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3,
                   OdGiArcType arcType) override;
  void polyline(OdInt32 n, const OdGePoint3d* pts, const OdGeVector3d* pNormal,
                OdGsMarker baseMarker) override;
  void polygon(OdInt32 n, const OdGePoint3d* pts) override;
  void mesh(OdInt32 rows, OdInt32 cols, const OdGePoint3d* pts, const OdGiEdgeData* pEdge,
            const OdGiFaceData* pFace, const OdGiVertexData* pVertex) override;
  void shell(OdInt32 nVertices, const OdGePoint3d* pts, OdInt32 faceListSize,
             const OdInt32* faceList, const OdGiEdgeData* pEdge, const OdGiFaceData* pFace,
             const OdGiVertexData* pVertex) override;
  void text(const OdGePoint3d& position, const OdGeVector3d& normal, const OdGeVector3d& direction,
            double height, double width, double oblique, const OdString& msg) override;
  void text(const OdGePoint3d& position, const OdGeVector3d& normal, const OdGeVector3d& direction,
            const OdChar* msg, OdInt32 length, bool raw, const OdGiTextStyle* pStyle) override;
  void xline(const OdGePoint3d& p1, const OdGePoint3d& p2) override;
  void ray(const OdGePoint3d& basePoint, const OdGePoint3d& throughPoint) override;
  void setExtents(const OdGePoint3d* newExtents) override;

  const OdGeMatrix3d& currentMatrix() const { return m_xform; }

 protected:
  OdGeMatrix3d m_xform;
};

#endif  // OD_ODGRDATATRANSFORMER_H
