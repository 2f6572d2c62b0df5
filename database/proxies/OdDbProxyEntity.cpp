// Proxy entities: queries, guarded edits, transform, explode, cloning and filing.
#include "OdDbProxyEntity.h"

#include <cstring>

#include "DbProxyGraphicsPending.h"
#include "DbProxyGraphicsSave.h"
#include "Ge/OdGeMatrix3d.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbEntityWithGrDataPE.h"
#include "OdDbIdMapping.h"
#include "OdDbProxyEntityData.h"
#include "OdDbProxyEntityImpl.h"
#include "OdError.h"
#include "OdError_DwgObjectImproperlyRead.h"
#include "OdError_WithId.h"
#include "OdMemoryStream.h"
#include "OdObjectWithImpl.h"
#include "OdStaticRxObject.h"
#include "RxDefineMembers.h"

ODRX_DEFINE_MEMBERS_EX(OdDbProxyEntity, OdDbEntity, L"AcDbProxyEntity",
                       &OdDbProxyEntity::pseudoConstructor, 0, 0, 0, L"ACAD_PROXY_ENTITY",
                       L"ObjectDBX Classes", 0x183)

namespace
{
// The record class number of proxy entities.
const OdInt32 kProxyEntityClass = 498;
// Version numbers the filing depends on.
const int kVersionAC1009Last = 16;
// Bytes of a stream header: a stream that holds no more holds no graphics.
const OdUInt32 kStreamHeaderBytes = 8;

bool isFileFiler(const OdDbFiler* pFiler)
{
  return pFiler->filerType() == OdDbFiler::kFileFiler;
}

OdDbProxyEntityImpl& stuffOf(const OdDbProxyEntity* pEntity)
{
  return *OdDbProxyEntityImpl::getImpl(pEntity);
}

OdRxClass* originalClass(const OdDbProxyEntity* pEntity)
{
  pEntity->assertReadEnabled();
  OdRxClass* pClass = stuffOf(pEntity).m_pClass.get();
  if (!pClass) throw OdError(eNoClassId);
  return pClass;
}

OdUInt32 flagsOf(const OdDbProxyEntity* pEntity)
{
  const OdRxClass* pClass = stuffOf(pEntity).m_pClass.get();
  return pClass ? pClass->proxyFlags() : 0;
}

[[noreturn]] void throwRefusal(const OdDbProxyEntity* pEntity)
{
  const OdRxClass* pClass = stuffOf(pEntity).m_pClass.get();
  OdString text;
  if (pClass) text = pClass->appName() + OdString(L" - \"") + pClass->name() + OdString(L"\"");
  throw OdError_WithId(eNotAllowedForThisProxy, pEntity->objectId(), text);
}

// Stand-in for the graphics part of the entity base's common data, which
// is not filed by the entity base yet: a 32-bit byte count and the bytes.
// A file write records the graphics anew for the target version; other
// filers carry the bytes unchanged.
void dwgOutGraphicsWithCommonData(OdDbDwgFiler* pFiler, const OdDbProxyEntity* pEntity)
{
  OdBinaryData bytes;
  if (isFileFiler(pFiler))
    oddbSaveProxyGraphics(pEntity, bytes, pFiler->dwgVersion());
  else
  {
    OdUInt32 n = 0;
    const OdUInt8* p = OdDbEntityImpl::getImpl(pEntity)->valueArray(&n);
    if (n)
    {
      bytes.resize(n);
      std::memcpy(bytes.begin(), p, n);
    }
  }
  pFiler->writeInt32(OdInt32(bytes.length()));
  if (!bytes.isEmpty()) pFiler->writeBytes(bytes.asArrayPtr(), bytes.length());
}

void dwgInGraphicsWithCommonData(OdDbDwgFiler* pFiler, OdDbProxyEntity* pEntity)
{
  const OdInt32 n = pFiler->readInt32();
  if (n < 0) throw OdError_DwgObjectImproperlyRead();
  // Read a chunk at a time: a damaged count fails at the end of the data
  // instead of allocating what it claims.
  OdBinaryData bytes;
  const OdUInt32 kChunk = 0x10000;
  while (bytes.length() < OdUInt32(n))
  {
    const OdUInt32 start = bytes.length();
    const OdUInt32 count = OdUInt32(n) - start < kChunk ? OdUInt32(n) - start : kChunk;
    bytes.resize(start + count);
    pFiler->readBytes(bytes.begin() + start, count);
  }
  OdDbEntityImpl* pImpl = OdDbEntityImpl::getImpl(pEntity);
  OdUInt8* pDest = pImpl->resizeValueArray(bytes.length());
  if (pDest) std::memcpy(pDest, bytes.asArrayPtr(), bytes.length());
}
}  // namespace

// The implementation record -----------------------------------------------------

OdDbProxyEntityImpl::OdDbProxyEntityImpl()
{
  setFlag(kProxyRestorable);
}

OdDbProxyEntityImpl::~OdDbProxyEntityImpl() = default;

OdDbProxyEntityImpl* OdDbProxyEntityImpl::getImpl(const OdDbProxyEntity* pEntity)
{
  return static_cast<OdDbProxyEntityImpl*>(pEntity->impl());
}

OdProxyStuff* OdDbProxyEntityImpl::proxyStuff()
{
  return this;
}

OdResult OdDbProxyEntityImpl::downgradeForSave(OdDbObject* pObject, int saveType, int version)
{
  const OdResult result = OdDbEntityImpl::downgradeForSave(pObject, saveType, version);
  if (result != eOk) return result;
  // Versions without proxy entities get the explode result instead; that
  // conversion waits for the entity base's explode conversion.
  if (version <= 18) return eOk;
  return OdProxyStuff::downgradeForSave(pObject, saveType, version);
}

OdResult OdDbProxyEntityImpl::upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                                               OdAuditInfo* pAuditInfo)
{
  const OdResult result = OdDbEntityImpl::upgradeAfterLoad(pObject, saveType, version, pAuditInfo);
  if (result != eOk) return result;
  return OdProxyStuff::upgradeAfterLoad(pObject, saveType, version);
}

void OdDbProxyEntityImpl::beforeDxfOut(OdDbDxfFiler* pFiler)
{
  prepareWrite(pFiler, true);
}

OdRxClass* OdDbProxyEntityImpl::saveAsClass(OdRxClass* pClass) const
{
  return filingClass(pClass);
}

// The public entity ----------------------------------------------------------------

OdRxObjectPtr OdDbProxyEntity::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbProxyEntity, OdDbProxyEntityImpl>, kOdRxObjAttach);
}

OdDbProxyEntity::OdDbProxyEntity() : OdDbEntity(new OdDbProxyEntityImpl) {}

OdDbProxyEntity::OdDbProxyEntity(OdDbEntityImpl* pImpl) : OdDbEntity(pImpl) {}

OdDbProxyEntity::~OdDbProxyEntity() = default;

OdDbProxyEntity::GraphicsMetafileType OdDbProxyEntity::graphicsKind() const
{
  return GraphicsMetafileType(stuffOf(this).m_graphicsKind);
}

OdInt32 OdDbProxyEntity::proxyFlags() const
{
  return OdInt32(originalClass(this)->proxyFlags());
}

OdString OdDbProxyEntity::originalClassName() const
{
  return originalClass(this)->name();
}

OdString OdDbProxyEntity::originalDxfName() const
{
  return originalClass(this)->dxfName();
}

OdString OdDbProxyEntity::originalAppName() const
{
  return originalClass(this)->appName();
}

OdArray<OdDbProxyEntity::Reference> OdDbProxyEntity::references() const
{
  assertReadEnabled();
  OdArray<Reference> refs;
  for (const OdProxyStuff::Reference& ref : stuffOf(this).m_references)
  {
    Reference r;
    r.id = ref.id;
    r.kind = ref.kind;
    refs.push_back(r);
  }
  return refs;
}

OdResult OdDbProxyEntity::subErase(bool)
{
  return flagsOf(this) & kProxyCanErase ? eOk : eNotAllowedForThisProxy;
}

OdDbObjectPtr OdDbProxyEntity::deepClone(OdDbIdMapping& idMap, OdDbObject* pOwner,
                                         bool bPrimary) const
{
  if (flagsOf(this) & kProxyCanClone) return OdDbEntity::deepClone(idMap, pOwner, bPrimary);
  return OdDbObjectPtr();
}

OdDbObjectPtr OdDbProxyEntity::wblockClone(OdDbIdMapping& idMap, OdDbObject* pOwner,
                                           bool bPrimary) const
{
  const OdInt32 context = idMap.cloneContext();
  // Context 7 also needs a setting of the mapping it does not keep yet.
  const bool bAllowed = (flagsOf(this) & kProxyCanClone) || context == 3 || context == 4 ||
                        context == 6 || context == 9 || context == 10;
  if (!bAllowed) throwRefusal(this);
  return OdDbEntity::wblockClone(idMap, pOwner, bPrimary);
}

OdRxClass* OdDbProxyEntity::saveAsClass(OdRxClass* pClass) const
{
  return stuffOf(this).filingClass(pClass);
}

OdResult OdDbProxyEntity::applyTransformImpl(const OdGeMatrix3d& xform)
{
  if (!(flagsOf(this) & kProxyCanTransform)) return eNotAllowedForThisProxy;
  if (!xform.isUniScaledOrtho()) return eCannotTransformByNonUniformScalingMatrix;
  assertWriteEnabled();
  OdDbDatabase* pDb = database();
  if (!pDb) return eObjectNotInDatabase;

  OdBinaryData bytes;
  oddbTransformProxyGraphics(this, xform, pDb->originalFileVersion(), bytes);
  OdDbEntityImpl* pImpl = OdDbEntityImpl::getImpl(this);
  OdUInt8* pDest = pImpl->resizeValueArray(bytes.length());
  if (pDest) std::memcpy(pDest, bytes.asArrayPtr(), bytes.length());

  // The entry keeps the transform from the original entity to the one the
  // graphics now show: the stored transform, then this one.
  if (extensionDictionary().isNull()) createExtensionDictionary();
  OdDbObjectPtr pDictObject = extensionDictionary().openObject(kOpenForWrite);
  OdDbDictionary* pDict =
      static_cast<OdDbDictionary*>(pDictObject->queryInterface(OdDbDictionary::classDesc()));
  if (pDict)
  {
    pDict->release();
    const OdString kKey(L"ACAD_PROXY_DATA");
    const OdDbObjectId dataId = pDict->getAt(kKey);
    OdDbObjectPtr pDataObject =
        dataId.isNull() ? OdDbObjectPtr() : dataId.openObject(kOpenForWrite);
    OdDbProxyEntityData* pData =
        pDataObject.isNull() ? nullptr
                             : static_cast<OdDbProxyEntityData*>(
                                   pDataObject->queryInterface(OdDbProxyEntityData::classDesc()));
    if (pData)
    {
      pData->release();
      pData->setTransform(pData->transform() * xform);
    }
    else if (dataId.isNull())
    {
      OdDbProxyEntityDataPtr pNew = OdDbProxyEntityData::createObject();
      pDict->setAt(kKey, pNew);
      pNew->setTransform(xform);
    }
  }
  transformXData(xform);
  return eOk;
}

OdResult OdDbProxyEntity::explodeImpl(OdRxObjectPtrArray& entities) const
{
  assertReadEnabled();
  OdUInt32 n = 0;
  const OdUInt8* p = OdDbEntityImpl::getImpl(this)->valueArray(&n);
  explodeGraphicsIntoEntities(database(), p, p ? n : 0, entities);
  return eOk;
}

void OdDbProxyEntity::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbEntity::writeDwgFields(pFiler);
  dwgOutGraphicsWithCommonData(pFiler, this);
  OdDbProxyEntityImpl::getImpl(this)->dwgOut(pFiler, kProxyEntityClass);
}

OdResult OdDbProxyEntity::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  OdDbProxyEntityImpl* pImpl = OdDbProxyEntityImpl::getImpl(this);
  OdResult result = OdDbEntity::readDwgFields(pFiler);
  if (result != eOk) return result;
  dwgInGraphicsWithCommonData(pFiler, this);
  const bool bLoading = pImpl->m_pClass.isNull();
  result = pImpl->dwgIn(pFiler, kProxyEntityClass);
  if (!isFileFiler(pFiler)) return result;
  OdUInt32 n = 0;
  pImpl->valueArray(&n);
  OdDbDatabase* pDb = database() ? database() : pFiler->database();
  if (n > kStreamHeaderBytes)
    pImpl->m_graphicsKind = pDb && pDb->getPROXYGRAPHICS() == 0 ? kBoundingBox : kFullGraphics;
  else
    pImpl->m_graphicsKind = kNoMetafile;
  if (result == eOk && bLoading) result = pImpl->afterLoad(this, pFiler->controller());
  return result;
}

OdResult OdDbProxyEntity::dxfIn(OdDbDxfFiler* pFiler)
{
  OdResult result = OdDbEntity::dxfIn(pFiler);
  if (result == eOk && isFileFiler(pFiler))
    result = OdDbProxyEntityImpl::getImpl(this)->afterLoad(this, pFiler->controller());
  return result;
}

void OdDbProxyEntity::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  if (pFiler->dwgVersion() <= kVersionAC1009Last) return;
  OdDbEntity::writeDxfFields(pFiler);
  OdDbProxyEntityImpl* pImpl = OdDbProxyEntityImpl::getImpl(this);
  OdBinaryData graphics;
  OdUInt32 n = 0;
  const OdUInt8* p = pImpl->valueArray(&n);
  if (n)
  {
    graphics.resize(n);
    std::memcpy(graphics.begin(), p, n);
  }
  // Graphics of a newer file go to an older DXF recorded for its version.
  int sourceVersion = 0;
  if (isFileFiler(pFiler) && database()) sourceVersion = database()->originalFileVersion();
  if (isFileFiler(pFiler) && pFiler->dwgVersion() < sourceVersion && sourceVersion >= 24)
  {
    graphics.clear();
    oddbSaveProxyGraphics(this, graphics, pFiler->dwgVersion());
  }
  pImpl->dxfOut(pFiler, kProxyEntityClass, OdString(L"AcDbProxyEntity"),
                OdString(L"AcDbZombieEntity"), &graphics);
}

OdResult OdDbProxyEntity::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult result = OdDbEntity::readDxfFields(pFiler);
  if (result != eOk) return result;
  OdDbProxyEntityImpl* pImpl = OdDbProxyEntityImpl::getImpl(this);
  if (pFiler->atSubclassMarker(OdString(L"AcDbProxyEntity")) ||
      pFiler->atSubclassMarker(OdString(L"AcDbZombieEntity")))
  {
    OdBinaryData graphics;
    const OdResult groups = pImpl->dxfInProxyGroups(pFiler, &graphics);
    if (!graphics.isEmpty())
    {
      OdUInt8* pDest = pImpl->resizeValueArray(graphics.length());
      if (pDest) std::memcpy(pDest, graphics.asArrayPtr(), graphics.length());
    }
    return groups;
  }
  return pImpl->dxfInSourceGroups(pFiler);
}
