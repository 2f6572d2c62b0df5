// Entities: the class and the shared part of their implementation record.
#include "OdDbEntity.h"

#include "OdDbEntityImpl.h"
#include "OdDbEntityWithGrDataPE.h"
#include "OdRxClass.h"
#include "RxDefineMembers.h"

ODRX_DEFINE_MEMBERS_EX(OdDbEntity, OdDbObject, L"AcDbEntity", &OdDbEntity::pseudoConstructor, 19, 0, 0, L"", L"", 0)

// Abstract: creating one through the descriptor gives no object, and no error.
OdRxObjectPtr OdDbEntity::pseudoConstructor()
{
  return OdRxObjectPtr();
}

OdDbEntity::OdDbEntity() : OdDbObject(new OdDbEntityImpl) {}

OdDbEntity::OdDbEntity(OdDbEntityImpl* pImpl) : OdDbObject(pImpl) {}

OdDbEntity::~OdDbEntity() = default;

bool OdDbEntity::worldDrawImpl(OdGiWorldDraw* pWd) const
{
  OdRxClass* pPEClass = OdDbEntityWithGrDataPE::classDesc();
  if (!pPEClass) return true;
  for (OdRxClass* pClass = getRxClass(); pClass; pClass = pClass->parent())
  {
    OdRxObjectPtr pExt = pClass->getProtocolExtension(pPEClass);
    if (!pExt.isNull()) return static_cast<OdDbEntityWithGrDataPE*>(pExt.get())->drawGraphics(this, pWd);
  }
  return true;
}

// The implementation record ----------------------------------------------------

OdDbEntityImpl::OdDbEntityImpl()
{
  setFlag(kModified);
}

OdDbEntityImpl::~OdDbEntityImpl() = default;

OdUInt8* OdDbEntityImpl::resizeValueArray(OdUInt32 n)
{
  m_graphicsData.resize(n);
  // begin() makes a shared buffer private first.
  return n ? m_graphicsData.begin() : nullptr;
}

const OdUInt8* OdDbEntityImpl::valueArray(OdUInt32* pLength) const
{
  if (pLength) *pLength = m_graphicsData.length();
  return m_graphicsData.asArrayPtr();
}

void OdDbEntityImpl::setEntityLinks(const OdDbObjectId& prevId, const OdDbObjectId& nextId)
{
  if (prevId.isNull() && nextId.isNull())
  {
    m_entityLinks = OdSharedPtr<OdDbEntityLinks>();
    return;
  }
  // A record someone else took a copy of keeps its values.
  if (m_entityLinks.isNull() || m_entityLinks.refCount() > 1)
    m_entityLinks = OdSharedPtr<OdDbEntityLinks>(new OdDbEntityLinks);
  m_entityLinks->m_prevId = prevId;
  m_entityLinks->m_nextId = nextId;
}

OdSharedPtr<OdDbEntityLinks> OdDbEntityImpl::takeEntityLinks()
{
  OdSharedPtr<OdDbEntityLinks> links = m_entityLinks;
  m_entityLinks = OdSharedPtr<OdDbEntityLinks>();
  return links;
}

OdDbObjectId OdDbEntityImpl::prevEntityId() const
{
  return m_entityLinks.isNull() ? OdDbObjectId() : m_entityLinks->m_prevId;
}

OdDbObjectId OdDbEntityImpl::nextEntityId() const
{
  return m_entityLinks.isNull() ? OdDbObjectId() : m_entityLinks->m_nextId;
}
