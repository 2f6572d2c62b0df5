// Hatch loop records: construction, deep copy and release of their geometry; the hatch's drawing cache reset.
#include "OdDbHatchImpl.h"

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
  m_flags = source.m_flags;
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
  m_extra = source.m_extra;
  return *this;
}

OdDbHatchImpl::OdDbHatchImpl() = default;

OdDbHatchImpl::~OdDbHatchImpl() = default;

void OdDbHatchImpl::clearCache()
{
  m_cachedLoopPoints.clear();
  m_cachedFillPoints.clear();
  m_pCachedData.release();
  m_cacheFlags = 0;
}
