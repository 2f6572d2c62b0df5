// The conversions between lightweight polylines and old-style 2d polylines.
#include "DbLwPolyline2dConversion.h"

#include <cmath>

#include "Ge/OdGePoint3d.h"
#include "OdDb2dPolyline.h"
#include "OdDb2dPolylineCache.h"
#include "OdDb2dPolylineImpl.h"
#include "OdDb2dVertex.h"
#include "OdDbPolyline.h"
#include "OdDbPolylineImpl.h"
#include "OdResBuf.h"

namespace
{
// The vertex flag of a spline control vertex.
const OdUInt8 kSplineControlFlag = 16;

// Gathers the vertex data of a 2d polyline in the lightweight polyline's storage form.
class VertexCollector
{
 public:
  VertexCollector(double defaultStartWidth, double defaultEndWidth)
      : m_defaultStart(defaultStartWidth), m_defaultEnd(defaultEndWidth)
  {
    m_points.setGrowLength(64);
    m_bulges.setGrowLength(64);
    m_widths.setGrowLength(64);
    m_identifiers.setGrowLength(64);
  }

  void add(const OdGePoint3d& position, double bulge, double startWidth, double endWidth,
           OdInt32 identifier)
  {
    // A vertex width that is not given (negative) is the polyline's default.
    if (startWidth < 0.0) startWidth = m_defaultStart;
    if (endWidth < 0.0) endWidth = m_defaultEnd;
    m_points.append(OdGePoint2d(position.x, position.y));
    m_bulges.append(bulge);
    if (std::fabs(bulge) > 1e-10) m_hasBulges = true;
    if (m_constantWidths)
    {
      if (std::fabs(startWidth - endWidth) > 1e-10)
        m_constantWidths = false;
      else
      {
        if (m_candidate < 0.0) m_candidate = startWidth;
        if (std::fabs(m_candidate - startWidth) > 1e-10) m_constantWidths = false;
      }
    }
    m_widths.append(OdGePoint2d(startWidth, endWidth));
    m_identifiers.append(identifier);
    if (identifier != 0) m_hasIdentifiers = true;
  }

  void storeIn(OdDbPolyline* pPolyline)
  {
    OdDbPolylineImpl* pImpl = OdDbPolylineImpl::getImpl(pPolyline);
    pImpl->m_vertices = m_points;
    pImpl->m_bulges = m_hasBulges ? m_bulges : OdGeDoubleArray();
    if (m_constantWidths && m_candidate >= 0.0)
      pPolyline->setConstantWidth(m_candidate);
    else if (m_constantWidths)
      {
      OdGePoint2dArray widths;
      widths.resize(m_points.length(), OdGePoint2d(m_defaultStart, m_defaultEnd));
      pImpl->m_widths = widths;
    }
    else
      pImpl->m_widths = m_widths;
    pImpl->m_identifiers = m_hasIdentifiers ? m_identifiers : OdArray<OdInt32>();
  }

 private:
  double m_defaultStart;
  double m_defaultEnd;
  OdGePoint2dArray m_points;
  OdGeDoubleArray m_bulges;
  OdGePoint2dArray m_widths;
  OdArray<OdInt32> m_identifiers;
  bool m_constantWidths = true;
  bool m_hasBulges = false;
  bool m_hasIdentifiers = false;
  double m_candidate = -1.0;
};

// The header values every fill takes over from the 2d polyline.
void takeHeader(OdDbPolyline* pPolyline, const OdDb2dPolyline* pSource)
{
  pPolyline->copyPropertiesFrom(pSource);
  pPolyline->setClosed(pSource->isClosed());
  pPolyline->setLinetypeGeneration(pSource->isLinetypeGenerationOn());
  pPolyline->setElevation(pSource->elevation());
  pPolyline->setThickness(pSource->thickness());
  pPolyline->setNormal(pSource->normal());
}
}  // namespace

OdResult OdDbLwPolyline2dConversion::convertFrom(OdDbPolyline* pPolyline, OdDbEntity* pSource,
                                                 bool transferId)
{
  OdDb2dPolyline* p2d = dynamic_cast<OdDb2dPolyline*>(pSource);
  if (!p2d) return eIllegalEntityType;
  const OdDb::Poly2dType type = p2d->polyType();
  if (type != OdDb::kSimplePoly && type != OdDb::kFitCurvePoly) return eNotApplicable;
  const OdResult res = fillFrom2dPolyline(pPolyline, p2d, false);
  if (res == eOk && transferId) pSource->transferIdentityTo(pPolyline, true, true);
  return res;
}

OdResult OdDbLwPolyline2dConversion::fillFrom2dPolyline(OdDbPolyline* pPolyline,
                                                        const OdDb2dPolyline* pSource, bool forDrawing)
{
  if (!pPolyline || !pSource) return eNullObjectPointer;
  takeHeader(pPolyline, pSource);
  VertexCollector collector(pSource->defaultStartWidth(), pSource->defaultEndWidth());
  bool refused = false;
  OdDb2dPolylineImpl::getImpl(pSource)->forEachVertex(kOpenForRead, [&](OdDb2dVertex* pVertex) {
    if (pVertex->vertexType() == OdDb::kSplineControlVertex) return true;
    // Extended data of a vertex have no place in a lightweight polyline.
    if (!forDrawing && !pVertex->xData().isNull())
    {
      refused = true;
      return false;
    }
    collector.add(pVertex->position(), pVertex->bulge(), pVertex->startWidth(), pVertex->endWidth(),
                  pVertex->vertexIdentifier());
    return true;
  });
  if (refused) return eNotApplicable;
  collector.storeIn(pPolyline);
  if (!forDrawing) OdDbPolylineImpl::getImpl(pPolyline)->ensureTwoVertices();
  return eOk;
}

void OdDbLwPolyline2dConversion::fillFromCache(OdDbPolyline* pPolyline, const OdDb2dPolyline* pSource)
{
  const OdDb2dPolylineCachePtr pCache = OdDb2dPolylineImpl::getImpl(pSource)->m_pCache;
  if (pCache.isNull()) return;
  takeHeader(pPolyline, pSource);
  VertexCollector collector(pSource->defaultStartWidth(), pSource->defaultEndWidth());
  for (unsigned i = 0; i < pCache->count(); ++i)
  {
    const OdDb2dPolylineCache::Vertex v = pCache->vertexAt(i);
    if (v.flags & kSplineControlFlag) continue;
    collector.add(v.position, v.bulge, v.startWidth, v.endWidth, v.identifier);
  }
  collector.storeIn(pPolyline);
}

OdResult OdDbLwPolyline2dConversion::convertTo(const OdDbPolyline* pPolyline, OdDb2dPolyline* pTarget,
                                               bool transferId)
{
  if (!pPolyline || !pTarget) return eNullObjectPointer;
  const OdDbPolylineImpl* pImpl = OdDbPolylineImpl::getImpl(pPolyline);
  pTarget->copyPropertiesFrom(pPolyline);
  pTarget->setPolyType(OdDb::kSimplePoly);
  if (pImpl->m_closed)
    pTarget->makeClosed();
  else
    pTarget->makeOpen();
  if (pImpl->m_plinegen)
    pTarget->setLinetypeGenerationOn();
  else
    pTarget->setLinetypeGenerationOff();
  if (!pImpl->hasWidths())
  {
    pTarget->setDefaultStartWidth(pImpl->m_constantWidth);
    pTarget->setDefaultEndWidth(pImpl->m_constantWidth);
  }
  pTarget->setThickness(pImpl->m_thickness);
  pTarget->setNormal(pImpl->m_normal);
  pTarget->setElevation(pImpl->m_elevation);
  OdDb2dPolylineImpl::getImpl(pTarget)->clearEntities();

  OdResult res = eOk;
  if (transferId)
  {
    const_cast<OdDbPolyline*>(pPolyline)->transferIdentityTo(pTarget, true, true);
    res = eObjectToBeDeleted;
  }
  const OdUInt16 color = pPolyline->colorIndex();
  const OdDbObjectId layer = pPolyline->layerId();
  const OdDbObjectId linetype = pPolyline->linetypeId();
  for (unsigned int i = 0; i < pImpl->vertexCount(); ++i)
  {
    OdDb2dVertexPtr pVertex = OdDb2dVertex::createObject();
    pVertex->setColorIndex(color, true);
    const OdGePoint2d& p = pImpl->m_vertices[i];
    pVertex->setPosition(OdGePoint3d(p.x, p.y, 0.0));
    const OdGePoint2d widths = pImpl->widthsAt(i);
    pVertex->setStartWidth(widths.x);
    pVertex->setEndWidth(widths.y);
    pVertex->setBulge(pImpl->bulgeAt(i));
    pVertex->ignoreTangent();
    if (!layer.isNull()) pVertex->setLayerId(layer);
    if (!linetype.isNull()) pVertex->setLinetypeId(linetype);
    pVertex->setVertexIdentifier(pImpl->identifierAt(i));
    pTarget->appendVertex(pVertex);
  }
  return res;
}

OdResult OdDbLwPolyline2dConversion::replaceForSave(OdDbObject* pObject, int, int)
{
  OdDbPolyline* pPolyline = dynamic_cast<OdDbPolyline*>(pObject);
  if (!pPolyline) return eIllegalEntityType;
  OdDb2dPolylinePtr pTarget = OdDb2dPolyline::createObject();
  const OdResult res = pPolyline->convertTo(pTarget, true);
  return res == eObjectToBeDeleted ? eOk : res;
}

OdResult oddbLwPolylineProxyForSavePending(OdDbObject*, int, int)
{
  return eNotImplementedYet;
}
