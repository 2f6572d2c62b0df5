// The polyline base: construction, the vertex audit, the after-load sequence end and the notice of changed vertices.
#include "OdPolylineBaseImpl.h"

#include "DbAudit.h"
#include "DbEntityBaseHelpers.h"
#include "OdAuditInfo.h"
#include "OdDbAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbEntity.h"
#include "OdDbFaceRecord.h"
#include "OdDbSymbolTableRecord.h"
#include "OdError.h"
#include "OdResultMessages.h"

namespace
{
// Polylines keep their vertex ids in pages of 8.
const OdUInt32 kVertexPageSize = 8;

OdString recordName(const OdDbObjectId& id)
{
  OdDbObjectPtr pObject = id.openObject(kOpenForRead, true);
  OdDbSymbolTableRecord* pRecord = oddbObjectAs<OdDbSymbolTableRecord>(pObject);
  return pRecord ? pRecord->name() : OdString();
}

// Reads an id through the getter; an OdError counts as no id (a mismatch).
template <class Getter>
bool readId(Getter getter, OdDbObjectId& id)
{
  try
  {
    id = getter();
    return true;
  }
  catch (const OdError&)
  {
    return false;
  }
}

bool isAcceptedSmoothType(OdInt16 type)
{
  return type == 0 || type == 5 || type == 6 || type == 8;
}
}  // namespace

OdPolylineBaseImpl::OdPolylineBaseImpl() : OdEntitySeqEndContainer(kVertexPageSize) {}

OdPolylineBaseImpl::~OdPolylineBaseImpl() = default;

void* OdPolylineBaseImpl::entityContainer()
{
  return static_cast<OdEntityContainer*>(this);
}

OdDbObjectIdArray OdPolylineBaseImpl::subEntityIds()
{
  OdDbObjectIdArray ids;
  convertChainIfNeeded(nullptr);
  if (isDbResident())
  {
    for (auto it = m_ids.begin(); it.isValid(); ++it)
    {
      if (!(*it).isNull()) ids.append(*it);
    }
  }
  if (!m_seqEndId.isNull()) ids.append(m_seqEndId);
  return ids;
}

bool OdPolylineBaseImpl::isAllowedVertexClass(const OdRxClass*) const
{
  return false;
}

void OdPolylineBaseImpl::audit(OdAuditInfo* pAuditInfo)
{
  OdDbEntityImpl::audit(pAuditInfo);
  OdEntitySeqEndContainer::audit(pAuditInfo);
  auditVertices(pAuditInfo);
}

void OdPolylineBaseImpl::auditVertices(OdAuditInfo* pAuditInfo)
{
  if (!pAuditInfo || m_id.isNull()) return;
  OdDbObjectPtr pThis = m_id.openObject(kOpenForRead, true);
  const bool bFix = pAuditInfo->fixErrors();
  int count = 0;

  OdDbObjectId ownLayer, ownLinetype;
  const bool ownLayerRead = readId([&] { return layerId(); }, ownLayer);
  const bool ownLinetypeRead = readId([&] { return linetypeId(); }, ownLinetype);
  for (OdDbObjectIteratorPtr pIter = newIterator(true, true); !pIter->done(); pIter->step(true, true))
  {
    OdDbEntityPtr pVertex = pIter->entity(kOpenForRead, false);
    // An entry that does not open was reported by the sequence audit.
    if (pVertex.isNull()) continue;
    if (OdDbFaceRecord::classDesc() && pVertex->getRxClass() == OdDbFaceRecord::classDesc()) continue;
    OdDbEntityImpl* pVertexImpl = OdDbEntityImpl::getImpl(pVertex);

    OdDbObjectId vertexLayer;
    const bool vertexLayerRead = readId([&] { return pVertexImpl->layerId(); }, vertexLayer);
    if (!ownLayerRead || !vertexLayerRead || vertexLayer != ownLayer)
    {
      ++count;
      pAuditInfo->printError(
          pVertex.get(), odResultMessage(eMsgLayerDoesntMatchToOwner, oddbIdToString(vertexLayer).c_str()),
          odResultMessage(eMsgShouldMatchToOwner),
          odResultMessage(eMsgSetToDefaultLayer, recordName(ownLayer).c_str()));
      if (bFix) pVertexImpl->setLayerIdRaw(ownLayer, true);
    }

    OdDbObjectId vertexLinetype;
    const bool vertexLinetypeRead = readId([&] { return pVertexImpl->linetypeId(); }, vertexLinetype);
    if (!ownLinetypeRead || !vertexLinetypeRead || vertexLinetype != ownLinetype)
    {
      ++count;
      pAuditInfo->printError(
          pVertex.get(), odResultMessage(eMsgLineTypeDoesntMatchToOwner, oddbIdToString(vertexLinetype).c_str()),
          odResultMessage(eMsgShouldMatchToOwner),
          odResultMessage(eMsgSetToDefaultLineType, recordName(ownLinetype).c_str()));
      if (bFix) pVertexImpl->setLinetypeIdRaw(ownLinetype);
    }

    if (pVertexImpl->m_color.color() != m_color.color())
    {
      ++count;
      pAuditInfo->printError(pVertex.get(),
                             odResultMessage(eMsgColorDoesntMatchToOwner, int(pVertexImpl->m_color.colorIndex())),
                             odResultMessage(eMsgShouldMatchToOwner),
                             odResultMessage(eMsgSetToInt2, int(m_color.colorIndex())));
      if (bFix) pVertexImpl->m_color = m_color;
    }
  }

  if (!isAcceptedSmoothType(m_smoothType))
  {
    ++count;
    pAuditInfo->printError(pThis.get(), odResultMessage(eMsgCurvesAndSmoothSurfaceType, int(m_smoothType)),
                           odResultMessage(eMsgNotOneOfFour, 0, 5, 6, 8), odResultMessage(eMsgSetToInt, 0));
    if (bFix) m_smoothType = 0;
  }
  if (count)
  {
    pAuditInfo->errorsFound(count);
    if (bFix) pAuditInfo->errorsFixed(count);
  }
}

OdResult OdPolylineBaseImpl::downgradeForSave(OdDbObject* pObject, int saveType, int version)
{
  return OdDbEntityImpl::downgradeForSave(pObject, saveType, version);
}

OdResult OdPolylineBaseImpl::upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                                              OdAuditInfo* pAuditInfo)
{
  const OdResult result = OdDbEntityImpl::upgradeAfterLoad(pObject, saveType, version, pAuditInfo);
  ensureSequenceEnd();
  return result;
}

void OdPolylineBaseImpl::ownedObjectModified(OdDbObject* pThis, const OdDbObject* pObject)
{
  subObjectModified(pThis, pObject);
}

void OdPolylineBaseImpl::subObjectModified(OdDbObject* pOwner, const OdDbObject* pVertex)
{
  oddbNotifySubObjectModified(pOwner, pVertex);
}
