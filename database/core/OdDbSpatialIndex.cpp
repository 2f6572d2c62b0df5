// Spatial indexes: stored data carried unchanged, dropped when read from a file.
#include "OdDbSpatialIndex.h"

#include "DbFiledCounts.h"
#include "OdBinaryData.h"
#include "OdDbDictionary.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbFilterImpl.h"
#include "OdDwgBitData.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdObjectWithImpl.h"
#include "OdResBuf.h"
#include "OdRxDictionary.h"
#include "RxDefineMembers.h"

ODRX_DEFINE_MEMBERS_EX(OdDbSpatialIndex, OdDbIndex, L"AcDbSpatialIndex",
                       &OdDbSpatialIndex::pseudoConstructor, 20, 0, 0, L"SPATIAL_INDEX",
                       L"AutoCAD 2000", 0)

class OdDbSpatialIndexImpl : public OdDbIndexImpl
{
 public:
  OdBinaryData m_indexData;
  OdDbObjectIdArray m_entities;
  OdDwgBitData m_trailingBits;
  double m_reals[6] = {0, 0, 0, 0, 0, 0};
};

namespace
{
const OdChar kEndText[] = L"END ACDBSPATIALINDEX BINARY DATA";

OdDbSpatialIndexImpl* indexImpl(const OdDbSpatialIndex* pIndex)
{
  return static_cast<OdDbSpatialIndexImpl*>(pIndex->impl());
}

// The index leaves its owner dictionary and erases itself.
void dropSelf(OdDbSpatialIndex* pIndex)
{
  const OdDbObjectId ownerId = pIndex->ownerId();
  OdDbObjectPtr pOwner = ownerId.openObject(kOpenForWrite);
  if (!pOwner.isNull())
  {
    OdRxClass* pClass = pOwner->getRxClass();
    if (pClass && pClass->isDerivedFrom(OdDbDictionary::classDesc()))
      static_cast<OdDbDictionary*>(pOwner.get())->removeById(pIndex->objectId());
  }
  pOwner.release();
  pIndex->erase(true);
}
}  // namespace

OdRxObjectPtr OdDbSpatialIndex::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbSpatialIndex, OdDbSpatialIndexImpl>,
                       kOdRxObjAttach);
}

OdDbSpatialIndex::OdDbSpatialIndex() : OdDbIndex(new OdDbSpatialIndexImpl) {}

OdDbSpatialIndex::OdDbSpatialIndex(OdDbObjectImpl* pImpl) : OdDbIndex(pImpl) {}

OdDbSpatialIndex::~OdDbSpatialIndex() = default;

OdDbFilteredBlockIteratorPtr OdDbSpatialIndex::newIterator(const OdDbFilter*) const
{
  return OdDbFilteredBlockIteratorPtr();
}

void OdDbSpatialIndex::rebuildAll(OdDbIndexUpdateRecord*) {}

void OdDbSpatialIndex::rebuildChanged(OdDbBlockChangeIterator*) {}

void OdDbSpatialIndex::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbIndex::writeDwgFields(pFiler);
  const OdDbSpatialIndexImpl* pImpl = indexImpl(this);
  for (double value : pImpl->m_reals) pFiler->writeDouble(value);
  pFiler->writeInt32(OdInt32(pImpl->m_indexData.length()));
  if (!pImpl->m_indexData.isEmpty())
    pFiler->writeBytes(pImpl->m_indexData.getPtr(), pImpl->m_indexData.length());
  if (pFiler->filerType() != OdDbFiler::kFileFiler)
  {
    pFiler->writeInt32(OdInt32(pImpl->m_entities.length()));
    for (const OdDbObjectId& id : pImpl->m_entities) pFiler->writeSoftPointerId(id);
    return;
  }
  OdInt32 written = 0;
  for (const OdDbObjectId& id : pImpl->m_entities)
  {
    if (id.isErased()) continue;
    pFiler->writeSoftPointerId(id);
    ++written;
  }
  pFiler->writeInt32(written);
  pFiler->writeBits(pImpl->m_trailingBits);
}

OdResult OdDbSpatialIndex::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  OdDbIndex::readDwgFields(pFiler);
  OdDbSpatialIndexImpl* pImpl = indexImpl(this);
  for (double& value : pImpl->m_reals) value = pFiler->readDouble();
  oddbReadDwgBytes(pFiler, oddbReadDwgCount(pFiler), pImpl->m_indexData);
  const OdUInt32 count = oddbReadDwgCount(pFiler);
  OdDbObjectIdArray& entities = pImpl->m_entities;
  entities.clear();
  const bool bFile = pFiler->filerType() == OdDbFiler::kFileFiler;
  for (OdUInt32 n = 0; n < count; ++n)
  {
    const OdDbObjectId id = pFiler->readHardPointerId();
    if (bFile && id.isNull()) continue;
    if (entities.length() == entities.physicalLength())
      entities.reserve(oddbNextFiledCapacity(entities.length(), count));
    entities.append(id);
  }
  if (!bFile) return eOk;
  pImpl->m_trailingBits = OdDwgBitData();
  pFiler->copyBitsTo(&pImpl->m_trailingBits);
  dropSelf(this);
  return eObjectWasErased;
}

void OdDbSpatialIndex::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbIndex::writeDxfFields(pFiler);
  const OdDbSpatialIndexImpl* pImpl = indexImpl(this);
  pFiler->writeSubclassMarker(OdString(L"AcDbSpatialIndex"));
  for (double value : pImpl->m_reals) pFiler->writeDouble(40, value);
  pFiler->writeInt32(90, OdInt32(pImpl->m_entities.length()));
  for (const OdDbObjectId& id : pImpl->m_entities) pFiler->writeObjectId(330, id);
  pFiler->writeInt32(90, OdInt32(pImpl->m_indexData.length()));
  pFiler->writeBinaryChunk(310, pImpl->m_indexData.getPtr(), pImpl->m_indexData.length());
  pFiler->writeString(1, OdString(kEndText));
}

OdResult OdDbSpatialIndex::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbIndex::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(L"AcDbSpatialIndex"))) return eOk;
  OdDbSpatialIndexImpl* pImpl = indexImpl(this);
  pImpl->m_indexData.clear();
  if (!pFiler->atEndOfSubclass())
  {
    for (double& value : pImpl->m_reals) value = pFiler->readResBuf()->getDouble();
    const OdInt32 count = pFiler->readResBuf()->getInt32();
    pImpl->m_entities.clear();
    // Each entry is one group of the data: a count beyond them ends with the
    // subclass, never with a large allocation.
    for (OdInt32 n = 0; n < count && !pFiler->atEndOfSubclass(); ++n)
      pImpl->m_entities.append(pFiler->readResBuf()->getObjectId(pFiler->database()));
    if (!pFiler->atEndOfSubclass())
    {
      // The stored byte count only hints; the chunks decide what is kept.
      pFiler->readResBuf()->getInt32();
      while (!pFiler->atEndOfSubclass())
      {
        OdResBufPtr pRb = pFiler->readResBuf();
        if (pRb->restype() == 310)
        {
          const OdBinaryData chunk = pRb->getBinaryChunk();
          pImpl->m_indexData.append(chunk);
          continue;
        }
        if (pRb->restype() == 1 && pRb->getString() == OdString(kEndText)) break;
        return eBadDxfSequence;
      }
    }
  }
  dropSelf(this);
  return eOk;
}
