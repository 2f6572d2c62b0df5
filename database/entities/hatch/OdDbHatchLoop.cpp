// Hatch loop records: construction, deep copy and release of their geometry; the hatch's defaults and cache reset.
#include "OdDbHatchImpl.h"

#include "DbHatchFillCache.h"

#include "Ge/OdGeCurve2d.h"
#include "Ge/OdGeSegmentChain2d.h"

OdDbHatchImpl::Loop::Loop() = default;

OdDbHatchImpl::Loop::Loop(const Loop& source)
{
  *this = source;
}

OdDbHatchImpl::Loop::~Loop()
{
  releaseGeometry();
}

void OdDbHatchImpl::Loop::releaseGeometry()
{
  delete m_pPolyline;
  m_pPolyline = nullptr;
  if (m_pEdges)
  {
    for (OdGeCurve2d* pEdge : *m_pEdges) delete pEdge;
    delete m_pEdges;
    m_pEdges = nullptr;
  }
}

OdDbHatchImpl::Loop& OdDbHatchImpl::Loop::operator=(const Loop& source)
{
  if (this == &source) return *this;
  releaseGeometry();
  m_sourceIds = source.m_sourceIds;
  m_nType = source.m_nType;
  if (isPolyline())
  {
    if (source.m_pPolyline) m_pPolyline = new OdGeSegmentChain2d(*source.m_pPolyline);
  }
  else if (source.m_pEdges)
  {
    // Built aside so that a copy that fails part-way leaks nothing.
    EdgeArray edges;
    try
    {
      edges.reserve(source.m_pEdges->length());
      for (const OdGeCurve2d* pEdge : *source.m_pEdges)
        edges.push_back(pEdge ? static_cast<OdGeCurve2d*>(pEdge->copy()) : nullptr);
      m_pEdges = new EdgeArray(edges);
    }
    catch (...)
    {
      for (OdGeCurve2d* pEdge : edges) delete pEdge;
      throw;
    }
  }
  m_bMPolygonFlag = source.m_bMPolygonFlag;
  return *this;
}

OdDbHatchImpl::OdDbHatchImpl()
{
  // Per-scale and per-view records of the hatch are reached through it.
  resetContextDataManager();
}

OdDbHatchImpl::~OdDbHatchImpl() = default;

void OdDbHatchImpl::invalidateCache()
{
  m_lineStarts.clear();
  m_lineEnds.clear();
  m_pFillCache = OdSharedPtr<OdDbHatchFillCache>();
  m_bLinesValid = false;
}
