// Image definitions: loading through the host, the image's size and resolution, the image
// dictionary and the entities told of changes.
#include "OdDbRasterImageDef.h"

#include <cmath>

#include "Gi/OdGiRasterWrappers.h"
#include "OdAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbEntity.h"
#include "OdDbHostAppServices.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbRasterImageDefImpl.h"
#include "OdDbRasterImageDefReactor.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdObjectWithImpl.h"
#include "OdResultMessages.h"
#include "OdRxDynamicLinker.h"
#include "OdRxRasterServices.h"
#include "OdRxSystemServices.h"
#include "RxDefineMembers.h"
#include "ThreadsCounter.h"

ODRX_DEFINE_MEMBERS_EX(OdDbRasterImageDef, OdDbObject, L"AcDbRasterImageDef",
                       &OdDbRasterImageDef::pseudoConstructor, 21, 0, 0x8000, L"IMAGEDEF", L"ISM",
                       0x180)

namespace
{
const wchar_t kImageDictionary[] = L"ACAD_IMAGE_DICT";
const wchar_t kRasterServices[] = L"RxRasterServices";
const wchar_t kImageFeature[] = L"Acad:Image";

bool isReactor(const OdDbObject* pObject)
{
  OdRxClass* pClass = pObject ? pObject->getRxClass() : nullptr;
  return pClass && OdDbRasterImageDefReactor::classDesc() &&
         pClass->isDerivedFrom(OdDbRasterImageDefReactor::classDesc());
}

OdDbRasterImageDefImpl* defImpl(const OdDbRasterImageDef* pDef)
{
  return OdDbRasterImageDefImpl::getImpl(pDef);
}

// Held while the loaded state is read or changed and several threads run.
class LoadLock
{
 public:
  explicit LoadLock(OdDbRasterImageDefImpl* pImpl) : m_pImpl(pImpl->needsLock() ? pImpl : nullptr)
  {
    if (m_pImpl) m_pImpl->m_loadMutex.lock();
  }
  ~LoadLock()
  {
    if (m_pImpl) m_pImpl->m_loadMutex.unlock();
  }
  LoadLock(const LoadLock&) = delete;
  LoadLock& operator=(const LoadLock&) = delete;

 private:
  OdDbRasterImageDefImpl* m_pImpl;
};

// The name without drive and folders: a name read from a drawing is looked
// for only by its file name, so a drawing cannot make the host open a path of
// its choosing.
OdString plainFileName(const OdString& name)
{
  int start = 0;
  for (int i = 0; i < name.getLength(); ++i)
  {
    const OdChar ch = name.getAt(i);
    if (ch == L'/' || ch == L'\\' || ch == L':') start = i + 1;
  }
  return name.mid(start);
}

OdString findImageFile(OdDbDatabase* pDb, const OdString& name)
{
  OdDbHostAppServices* pServices = pDb ? pDb->appServices() : nullptr;
  if (!pServices || name.isEmpty()) return OdString();
  return pServices->findFile(name, pDb, OdDbBaseHostAppServices::kEmbeddedImageFile);
}

// The layer of a raster image entity. Entities do not carry their layer yet:
// null until they do, so no entity counts as locked.
OdDbObjectId rasterEntityLayerId(const OdDbEntity*)
{
  return OdDbObjectId();
}
}  // namespace

double oddbRasterUnitsToMillimetres(unsigned units)
{
  static const double kFoot = 12 * 25.4;
  static const double kMillimetres[] = {0.0,
                                        1.0,
                                        10.0,
                                        1000.0,
                                        1000000.0,
                                        25.4,
                                        kFoot,
                                        3 * kFoot,
                                        5280 * kFoot,
                                        25.4 / 1000000,
                                        0.0254,
                                        1e-10 * 1000,
                                        1e-6,
                                        0.001,
                                        100.0,
                                        10000.0,
                                        100000.0,
                                        1e12,
                                        1.495978707e14,
                                        9.4607304725808e18,
                                        3.08567758146719e19};
  if (units == 0) throw OdError(eInvalidInput);
  return units < sizeof(kMillimetres) / sizeof(kMillimetres[0]) ? kMillimetres[units] : 1.0;
}

// The implementation ------------------------------------------------------------------

OdDbRasterImageDefImpl::OdDbRasterImageDefImpl()
    : m_size(1.0, 1.0), m_pixelSize(1.0, 1.0), m_fileDependency(OdString(kImageFeature))
{
}

bool OdDbRasterImageDefImpl::needsLock() const
{
  return odRunningThreadCount().isMultiThreaded() && m_pDatabase &&
         m_pDatabase->multiThreadedMode() == 1;
}

void OdDbRasterImageDefImpl::takeImage(OdGiRasterImage* pImage)
{
  if (pImage != m_pImage.get())
  {
    m_pImage = pImage;
    if (!pImage) return;
  }
  else if (!pImage)
    return;
  m_loaded = true;
  const double width = double(pImage->pixelWidth());
  m_size.set(width, double(pImage->pixelHeight()));
  double xPerUnit = 0.0, yPerUnit = 0.0;
  const unsigned units = unsigned(pImage->defaultResolution(xPerUnit, yPerUnit));
  m_pixelSize.set(xPerUnit, yPerUnit);
  m_resolutionUnits = OdUInt8(units);
  if (units != 0 && xPerUnit > 0.0 && yPerUnit > 0.0)
  {
    const double millimetres = oddbRasterUnitsToMillimetres(units);
    m_pixelSize.set(millimetres / xPerUnit, millimetres / yPerUnit);
  }
  else
  {
    const double perPixel = std::fabs(width) > 1e-10 ? 1.0 / width : 0.0;
    m_pixelSize.set(perPixel, perPixel);
  }
}

void OdDbRasterImageDefImpl::audit(OdAuditInfo* pAuditInfo)
{
  OdDbObjectImpl::audit(pAuditInfo);
  OdDbObjectPtr pDef = m_id.openObject(kOpenForRead);
  if (m_classVersion <= 127) return;
  pAuditInfo->errorsFound(1);
  pAuditInfo->printError(pDef.get(), odResultMessage(eMsgClassVersion, int(m_classVersion)),
                         odResultMessage(eMsgInvalid), odResultMessage(eMsgSetToInt, 0));
  if (!pAuditInfo->fixErrors()) return;
  m_classVersion = 0;
  pAuditInfo->errorsFixed(1);
}

// The public object ----------------------------------------------------------------------

OdRxObjectPtr OdDbRasterImageDef::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbRasterImageDef, OdDbRasterImageDefImpl>,
                       kOdRxObjAttach);
}

OdDbRasterImageDef::OdDbRasterImageDef() : OdDbObject(new OdDbRasterImageDefImpl) {}

OdDbRasterImageDef::OdDbRasterImageDef(OdDbObjectImpl* pImpl) : OdDbObject(pImpl) {}

OdDbRasterImageDef::~OdDbRasterImageDef() = default;

void OdDbRasterImageDef::subClose()
{
  defImpl(this)->m_fileDependency.onClose(database());
  OdDbObject::subClose();
}

OdResult OdDbRasterImageDef::subErase(bool erasing)
{
  defImpl(this)->m_fileDependency.onErase(erasing, database());
  return OdDbObject::subErase(erasing);
}

void OdDbRasterImageDef::subHandOverTo(OdDbObject* pOther)
{
  defImpl(this)->m_fileDependency.onErase(true, database());
  OdDbObject::subHandOverTo(pOther);
}

OdResult OdDbRasterImageDef::load(bool modify)
{
  if (modify)
    assertWriteEnabled();
  else
    assertReadEnabled();
  OdDbRasterImageDefImpl* pImpl = defImpl(this);
  if (!pImpl->m_pImage.isNull()) return eOk;
  pImpl->m_loaded = true;
  OdString name = pImpl->m_activeFileName.isEmpty() ? pImpl->m_fileDependency.fileName()
                                                    : pImpl->m_activeFileName;
  if (!pImpl->m_activeNameFromHost) name = plainFileName(name);
  pImpl->m_activeFileName = findImageFile(database(), name);
  pImpl->m_activeNameFromHost = true;
  try
  {
    if (!pImpl->m_activeFileName.isEmpty())
    {
      OdRxDynamicLinker* pLinker = odrxGetDynamicLinker();
      OdRxModulePtr pModule =
          pLinker ? pLinker->loadApp(OdString(kRasterServices), true) : OdRxModulePtr();
      if (!pModule.isNull())
      {
        OdRxClass* pClass = pModule->getRxClass();
        if (!pClass || !pClass->isDerivedFrom(OdRxRasterServices::classDesc()))
          throw OdError_NotThatKindOfClass(pClass, OdRxRasterServices::classDesc());
        OdGiRasterImagePtr pLoaded = static_cast<OdRxRasterServices*>(pModule.get())
                                         ->loadRasterImage(pImpl->m_activeFileName);
        if (!pLoaded.isNull())
        {
          if (pLoaded->imageSource() != OdGiRasterImage::kFromFile ||
              !pLoaded->imageFileName().isEmpty())
            pLoaded =
                OdGiRasterImageSourceWrapper::createObject(pLoaded, OdGiRasterImage::kFromFile);
          pImpl->takeImage(pLoaded);
        }
      }
    }
  }
  catch (const OdError& error)
  {
    pImpl->m_loadFailed = true;
    return error.code();
  }
  pImpl->m_loadFailed = pImpl->m_pImage.isNull();
  return pImpl->m_loadFailed ? eInvalidInput : eOk;
}

void OdDbRasterImageDef::unload(bool modify)
{
  assertReadEnabled();
  OdDbRasterImageDefImpl* pImpl = defImpl(this);
  if (!pImpl->m_loaded && pImpl->m_pImage.isNull()) return;
  if (modify) assertWriteEnabled();
  pImpl->m_loaded = false;
  pImpl->m_loadFailed = false;
  pImpl->m_pImage.release();
}

bool OdDbRasterImageDef::isLoaded() const
{
  assertReadEnabled();
  OdDbRasterImageDefImpl* pImpl = defImpl(this);
  LoadLock lock(pImpl);
  return pImpl->m_loaded;
}

OdGeVector2d OdDbRasterImageDef::size() const
{
  assertReadEnabled();
  return defImpl(this)->m_size;
}

OdGeVector2d OdDbRasterImageDef::pixelSize() const
{
  assertReadEnabled();
  return defImpl(this)->m_pixelSize;
}

OdResult OdDbRasterImageDef::setPixelSize(const OdGeVector2d& pixelSize)
{
  assertWriteEnabled();
  defImpl(this)->m_pixelSize = pixelSize;
  return eOk;
}

OdUInt8 OdDbRasterImageDef::resolutionUnits() const
{
  assertReadEnabled();
  return defImpl(this)->m_resolutionUnits;
}

void OdDbRasterImageDef::setResolutionUnits(OdUInt8 units)
{
  assertWriteEnabled();
  defImpl(this)->m_resolutionUnits = units;
}

OdGiRasterImagePtr OdDbRasterImageDef::image(bool load)
{
  assertReadEnabled();
  OdDbRasterImageDefImpl* pImpl = defImpl(this);
  LoadLock lock(pImpl);
  if (load && pImpl->m_loaded && !pImpl->m_loadFailed && pImpl->m_pImage.isNull())
    this->load(false);
  return pImpl->m_pImage;
}

void OdDbRasterImageDef::setImage(OdGiRasterImage* pImage, bool modify)
{
  if (modify)
    assertWriteEnabled();
  else
    assertReadEnabled();
  defImpl(this)->takeImage(pImage);
}

OdString OdDbRasterImageDef::sourceFileName() const
{
  assertReadEnabled();
  return defImpl(this)->m_fileDependency.fileName();
}

OdString OdDbRasterImageDef::activeFileName() const
{
  assertReadEnabled();
  return defImpl(this)->m_activeFileName;
}

OdResult OdDbRasterImageDef::setActiveFileName(const OdString& path)
{
  OdRxSystemServices* pSystem = odrxGetSystemServices();
  if (!pSystem || !pSystem->accessFile(path, 0)) return eInvalidInput;
  if (isDatabaseResident()) assertWriteEnabled();
  OdDbRasterImageDefImpl* pImpl = defImpl(this);
  pImpl->m_activeFileName = path;
  pImpl->m_activeNameFromHost = true;
  return eOk;
}

OdResult OdDbRasterImageDef::setSourceFileName(const OdString& path)
{
  assertWriteEnabled();
  OdDbRasterImageDefImpl* pImpl = defImpl(this);
  OdDbDatabase* pDb = database();
  OdResult kept = eOk;
  if (pDb)
  {
    const OdString found = findImageFile(pDb, path);
    if (!found.isEmpty())
      kept = setActiveFileName(found);
    else
    {
      pImpl->m_activeFileName.empty();
      kept = eFileAccessError;
    }
  }
  else
    kept = setActiveFileName(path);
  if (path != pImpl->m_fileDependency.fileName())
  {
    pImpl->m_fileDependency.setFileName(path, pDb, true);
    pImpl->m_loadFailed = false;
  }
  // The caller's path may be looked for as it is.
  pImpl->m_activeNameFromHost = true;
  return kept != eOk ? eFileAccessError : eOk;
}

OdDbObjectId OdDbRasterImageDef::createImageDictionary(OdDbDatabase* pDb)
{
  if (!pDb) throw OdError(eNoDatabase);
  OdDbObjectPtr pRoot = pDb->getNamedObjectsDictionaryId().openObjectOrThrow(kOpenForWrite);
  OdDbDictionary* pNod = dynamic_cast<OdDbDictionary*>(pRoot.get());
  if (!pNod) throw OdError_NotThatKindOfClass(pRoot->getRxClass(), OdDbDictionary::classDesc());
  const OdDbObjectId existing = pNod->getAt(OdString(kImageDictionary));
  if (!existing.isNull()) return existing;
  OdDbDictionaryPtr pDict = OdDbDictionary::createObject();
  return pNod->setAt(OdString(kImageDictionary), pDict);
}

OdDbObjectId OdDbRasterImageDef::imageDictionary(OdDbDatabase* pDb)
{
  if (!pDb) throw OdError(eNoDatabase);
  OdDbObjectPtr pRoot = pDb->getNamedObjectsDictionaryId().openObjectOrThrow(kOpenForRead);
  OdDbDictionary* pNod = dynamic_cast<OdDbDictionary*>(pRoot.get());
  return pNod ? pNod->getAt(OdString(kImageDictionary)) : OdDbObjectId();
}

OdString OdDbRasterImageDef::suggestName(const OdDbDictionary* pDict, const OdString& filePath,
                                         int maxLength)
{
  OdString base = plainFileName(filePath);
  const int dot = base.reverseFind(L'.');
  if (dot > 0) base = base.left(dot);
  if (base.isEmpty()) base = L"Image";
  if (maxLength > 0 && base.getLength() > maxLength) base = base.left(maxLength);
  if (!pDict || !pDict->has(base)) return base;
  for (int n = 1;; ++n)
  {
    OdString counter;
    counter.format(L"%d", n);
    OdString candidate = base;
    if (maxLength > 0 && candidate.getLength() + counter.getLength() > maxLength)
      candidate =
          candidate.left(maxLength > counter.getLength() ? maxLength - counter.getLength() : 0);
    candidate += counter;
    if (!pDict->has(candidate)) return candidate;
  }
}

OdUInt32 OdDbRasterImageDef::entityCount(bool* pLocked) const
{
  if (pLocked) *pLocked = false;
  OdUInt32 count = 0;
  for (const OdDbObjectId& id : getPersistentReactors())
  {
    if (id.isEffectivelyErased()) continue;
    OdDbObjectPtr pObject = id.openObject(kOpenForRead);
    if (!isReactor(pObject)) continue;
    ++count;
    if (!pLocked) continue;
    OdDbObjectPtr pOwner = pObject->ownerId().openObject(kOpenForRead);
    if (pOwner.isNull()) continue;
    OdDbEntity* pEntity = dynamic_cast<OdDbEntity*>(pOwner.get());
    if (!pEntity) throw OdError_NotThatKindOfClass(pOwner->getRxClass(), OdDbEntity::classDesc());
    const OdDbObjectId layerId = rasterEntityLayerId(pEntity);
    if (layerId.isNull()) continue;
    OdDbObjectPtr pLayer = layerId.openObjectOrThrow(kOpenForRead);
    OdDbLayerTableRecord* pRecord = dynamic_cast<OdDbLayerTableRecord*>(pLayer.get());
    if (!pRecord)
      throw OdError_NotThatKindOfClass(pLayer->getRxClass(), OdDbLayerTableRecord::classDesc());
    *pLocked = *pLocked || pRecord->isLocked();
  }
  return count;
}

void OdDbRasterImageDef::updateEntities() const
{
  for (const OdDbObjectId& id : getPersistentReactors())
  {
    OdDbObjectPtr pObject = id.openObject(kOpenForRead);
    if (!isReactor(pObject)) continue;
    pObject->openedForModify(this);
  }
}
