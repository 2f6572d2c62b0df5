// The transforming proxy graphics writers, and the framing of recorded streams for saves and
// transforms.
#include "OdGrDataTransformer.h"

#include <vector>

#include "DbProxyGraphicsSave.h"
#include "Ge/OdGeCircArc3d.h"
#include "Ge/OdGeExtents3d.h"
#include "OdDbDatabase.h"
#include "OdDbEntity.h"
#include "OdGrDataSaverR14.h"
#include "OdMemoryStream.h"
#include "OdStreamBuf.h"

namespace
{
OdGePoint3d xformed(const OdGePoint3d& p, const OdGeMatrix3d& m)
{
  return OdGePoint3d(p).transformBy(m);
}

OdGeVector3d xformed(const OdGeVector3d& v, const OdGeMatrix3d& m)
{
  return OdGeVector3d(v).transformBy(m);
}

std::vector<OdGePoint3d> xformedPoints(OdInt32 n, const OdGePoint3d* pts, const OdGeMatrix3d& m)
{
  std::vector<OdGePoint3d> out;
  if (n <= 0 || !pts) return out;
  out.reserve(size_t(n));
  for (OdInt32 i = 0; i < n; ++i) out.push_back(xformed(pts[i], m));
  return out;
}
}  // namespace

// The transformer ---------------------------------------------------------------

OdGrDataTransformer::OdGrDataTransformer() = default;

OdGrDataTransformer::OdGrDataTransformer(const OdGeMatrix3d& xform) : m_xform(xform) {}

void OdGrDataTransformer::circle(const OdGePoint3d& center, double radius,
                                 const OdGeVector3d& normal)
{
  if (normal.isZeroLength())
  {
    OdGrDataSaver::circle(xformed(center, m_xform), radius * m_xform.scale(),
                          xformed(normal, m_xform));
    return;
  }
  OdGeCircArc3d arc(center, normal, radius);
  arc.transformBy(m_xform);
  OdGrDataSaver::circle(arc.center(), arc.radius(), arc.normal());
}

void OdGrDataTransformer::circle(const OdGePoint3d& p1, const OdGePoint3d& p2,
                                 const OdGePoint3d& p3)
{
  OdGrDataSaver::circle(xformed(p1, m_xform), xformed(p2, m_xform), xformed(p3, m_xform));
}

void OdGrDataTransformer::circularArc(const OdGePoint3d& center, double radius,
                                      const OdGeVector3d& normal, const OdGeVector3d& startVector,
                                      double sweepAngle, OdGiArcType arcType)
{
  if (normal.isZeroLength() || startVector.isZeroLength())
  {
    OdGrDataSaver::circularArc(xformed(center, m_xform), radius * m_xform.scale(),
                               xformed(normal, m_xform), xformed(startVector, m_xform), sweepAngle,
                               arcType);
    return;
  }
  OdGeCircArc3d arc(center, normal, startVector, radius, 0.0, sweepAngle);
  arc.transformBy(m_xform);
  OdGrDataSaver::circularArc(arc.center(), arc.radius(), arc.normal(), arc.refVec(), arc.endAng(),
                             arcType);
}

void OdGrDataTransformer::circularArc(const OdGePoint3d& p1, const OdGePoint3d& p2,
                                      const OdGePoint3d& p3, OdGiArcType arcType)
{
  OdGrDataSaver::circularArc(xformed(p1, m_xform), xformed(p2, m_xform), xformed(p3, m_xform),
                             arcType);
}

void OdGrDataTransformer::polyline(OdInt32 n, const OdGePoint3d* pts, const OdGeVector3d* pNormal,
                                   OdGsMarker baseMarker)
{
  const std::vector<OdGePoint3d> out = xformedPoints(n, pts, m_xform);
  OdGeVector3d normal;
  if (pNormal) normal = xformed(*pNormal, m_xform);
  OdGrDataSaver::polyline(OdInt32(out.size()), out.data(), pNormal ? &normal : nullptr, baseMarker);
}

void OdGrDataTransformer::polygon(OdInt32 n, const OdGePoint3d* pts)
{
  const std::vector<OdGePoint3d> out = xformedPoints(n, pts, m_xform);
  OdGrDataSaver::polygon(OdInt32(out.size()), out.data());
}

void OdGrDataTransformer::mesh(OdInt32 rows, OdInt32 cols, const OdGePoint3d* pts,
                               const OdGiEdgeData* pEdge, const OdGiFaceData* pFace,
                               const OdGiVertexData* pVertex)
{
  const OdInt32 n = rows > 0 && cols > 0 ? rows * cols : 0;
  const std::vector<OdGePoint3d> out = xformedPoints(n, pts, m_xform);
  OdGrDataSaver::mesh(rows, cols, out.data(), pEdge, pFace, pVertex);
}

void OdGrDataTransformer::shell(OdInt32 nVertices, const OdGePoint3d* pts, OdInt32 faceListSize,
                                const OdInt32* faceList, const OdGiEdgeData* pEdge,
                                const OdGiFaceData* pFace, const OdGiVertexData* pVertex)
{
  const std::vector<OdGePoint3d> out = xformedPoints(nVertices, pts, m_xform);
  OdGrDataSaver::shell(nVertices, out.data(), faceListSize, faceList, pEdge, pFace, pVertex);
}

void OdGrDataTransformer::text(const OdGePoint3d& position, const OdGeVector3d& normal,
                               const OdGeVector3d& direction, double height, double width,
                               double oblique, const OdString& msg)
{
  // The width is a factor of the height: scaling the height scales the text.
  OdGrDataSaver::text(xformed(position, m_xform), xformed(normal, m_xform),
                      xformed(direction, m_xform), height * m_xform.scale(), width, oblique, msg);
}

void OdGrDataTransformer::text(const OdGePoint3d& position, const OdGeVector3d& normal,
                               const OdGeVector3d& direction, const OdChar* msg, OdInt32 length,
                               bool raw, const OdGiTextStyle* pStyle)
{
  OdGrDataSaver::text(xformed(position, m_xform), xformed(normal, m_xform),
                      xformed(direction, m_xform), msg, length, raw, pStyle);
}

void OdGrDataTransformer::xline(const OdGePoint3d& p1, const OdGePoint3d& p2)
{
  OdGrDataSaver::xline(xformed(p1, m_xform), xformed(p2, m_xform));
}

void OdGrDataTransformer::ray(const OdGePoint3d& basePoint, const OdGePoint3d& throughPoint)
{
  OdGrDataSaver::ray(xformed(basePoint, m_xform), xformed(throughPoint, m_xform));
}

void OdGrDataTransformer::setExtents(const OdGePoint3d* newExtents)
{
  OdGeExtents3d ext(newExtents[0], newExtents[1]);
  ext.transformBy(m_xform);
  const OdGePoint3d box[2] = {ext.minPoint(), ext.maxPoint()};
  OdGrDataSaver::setExtents(box);
}

// The R14 writer -------------------------------------------------------------------

OdGrDataSaverR14::OdGrDataSaverR14() = default;

OdGrDataSaverR14::OdGrDataSaverR14(const OdGeMatrix3d& xform) : OdGrDataTransformer(xform) {}

OdGrDataSaverR14::~OdGrDataSaverR14()
{
  while (m_pStack)
  {
    Node* pNext = m_pStack->pNext;
    delete m_pStack;
    m_pStack = pNext;
  }
}

void OdGrDataSaverR14::pushModelTransform(const OdGeVector3d& normal)
{
  pushModelTransform(OdGeMatrix3d::planeToWorld(normal));
}

void OdGrDataSaverR14::pushModelTransform(const OdGeMatrix3d& xfm)
{
  m_pStack = new Node{m_xform, m_pStack};
  m_xform.setToProduct(OdGeMatrix3d(m_pStack->matrix), xfm);
}

void OdGrDataSaverR14::popModelTransform()
{
  if (!m_pStack) return;
  Node* pTop = m_pStack;
  m_xform = pTop->matrix;
  m_pStack = pTop->pNext;
  delete pTop;
}

// Framing -------------------------------------------------------------------------

namespace
{
void recordFramed(OdGrDataSaver& saver, const OdDbEntity* pEntity, int version, bool bFull,
                  OdBinaryData& bytes)
{
  OdMemoryStreamPtr pStream = OdMemoryStream::createNew(2048);
  saver.init(pStream.get(), pEntity->database(), version);
  saver.filer().writeInt32(0);
  saver.filer().writeInt32(0);
  OdDbEntity* pMutable = const_cast<OdDbEntity*>(pEntity);
  if (bFull)
    saver.saveEntityGraphics(pMutable);
  else
    saver.saveEntity(pMutable);
  const OdUInt64 length = pStream->tell();
  pStream->seek(0, OdStreamBuf::kSeekFromStart);
  saver.filer().writeInt32(OdInt32(length));
  saver.filer().writeInt32(saver.recordCount());
  OdBinaryData out;
  out.resize(OdUInt32(length));
  pStream->seek(0, OdStreamBuf::kSeekFromStart);
  if (length) pStream->getBytes(out.begin(), OdUInt32(length));
  bytes = out;
}
}  // namespace

void oddbSaveProxyGraphics(const OdDbEntity* pEntity, OdBinaryData& bytes, int version)
{
  if (version > 21)
  {
    OdStaticRxObject<OdGrDataSaver> saver;
    recordFramed(saver, pEntity, version, false, bytes);
  }
  else
  {
    OdGrDataSaverR14 saver;
    recordFramed(saver, pEntity, version, false, bytes);
  }
}

void oddbTransformProxyGraphics(const OdDbEntity* pEntity, const OdGeMatrix3d& xform, int version,
                                OdBinaryData& bytes)
{
  if (version > 21)
  {
    OdGrDataTransformer saver(xform);
    recordFramed(saver, pEntity, version, true, bytes);
  }
  else
  {
    OdGrDataSaverR14 saver(xform);
    recordFramed(saver, pEntity, version, true, bytes);
  }
}
