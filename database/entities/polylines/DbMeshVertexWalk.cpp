// The guarded walk over polyline and mesh vertex sequences.
#include "DbMeshVertexWalk.h"

#include <limits>

#include "OdDbDatabase.h"

OdMeshVertexWalk::OdMeshVertexWalk(OdDbObjectIteratorPtr pIter, const OdDbDatabase* pDb)
    : m_pIter(pIter),
      m_maxSteps(pDb ? (long long)pDb->objectIdCount() : std::numeric_limits<long long>::max()),
      m_resident(pDb != nullptr)
{
  check();
}

void OdMeshVertexWalk::check()
{
  if (m_pIter.isNull() || m_pIter->done())
  {
    m_done = true;
    return;
  }
  if (m_resident)
  {
    OdDbStub* id = m_pIter->objectId();
    if (id && !m_seen.insert(id).second) m_done = true;
  }
  if (m_steps > m_maxSteps) m_done = true;
}

void OdMeshVertexWalk::step(bool forward)
{
  if (m_done) return;
  m_pIter->step(forward, true);
  ++m_steps;
  check();
}
