// The drawable path of an entity or of the ids of a sub-entity path, for highlighting.
#include "OdDbGsPath.h"

#include "OdDbObject.h"
#include "OdError.h"

OdDbGsPath::OdDbGsPath(const OdDbGsPathIds& objectIds)
{
  set(objectIds, 0);
}

OdDbGsPath::~OdDbGsPath()
{
  clear();
}

void OdDbGsPath::push(Node* pNode)
{
  pNode->m_pParent = m_pHead;
  m_pHead = pNode;
}

void OdDbGsPath::addNode(const OdDbObjectId& id, OdGsMarker marker)
{
  Node* pNode = new Node;
  pNode->m_persistentId = id;
  pNode->m_marker = marker;
  push(pNode);
}

void OdDbGsPath::addNode(const OdGiDrawable* pDrawable, OdGsMarker marker)
{
  Node* pNode = new Node;
  pNode->m_persistentId = pDrawable->id();
  if (!pDrawable->isPersistent()) pNode->m_pTransient = const_cast<OdGiDrawable*>(pDrawable);
  pNode->m_marker = marker;
  push(pNode);
}

void OdDbGsPath::set(const OdDbGsPathIds& objectIds, OdGsMarker marker)
{
  clear();
  if (objectIds.isEmpty()) throw OdError(eInvalidInput);
  const OdDbObjectId ownerId = objectIds[0].openObjectOrThrow(kOpenForRead)->ownerId();
  addNode(ownerId, 0);
  const unsigned last = objectIds.size() - 1;
  for (unsigned i = 0; i < last; ++i) addNode(objectIds[i], 0);
  addNode(objectIds[last], marker);
}

void OdDbGsPath::clear()
{
  while (m_pHead)
  {
    const Node* pParent = m_pHead->m_pParent;
    delete m_pHead;
    m_pHead = const_cast<Node*>(pParent);
  }
}
