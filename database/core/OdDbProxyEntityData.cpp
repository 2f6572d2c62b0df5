// The pending transform of a former proxy entity: its record, its filing and applying it.
#include "OdDbProxyEntityData.h"

#include "Ge/OdGeMatrix3d.h"
#include "OdDbDictionary.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbEntity.h"
#include "OdDbObjectImpl.h"
#include "OdError.h"
#include "OdObjectWithImpl.h"
#include "OdRxClass.h"
#include "OdRxDictionary.h"
#include "RxDefineMembers.h"

ODRX_DEFINE_MEMBERS_EX(OdDbProxyEntityData, OdDbObject, L"AcDbProxyEntityData",
                       &OdDbProxyEntityData::pseudoConstructor, 23, 0, 0, L"ACDB_PROXY_ENTITY_DATA",
                       L"AutoCAD 2000", 384)

// The implementation record: the matrix, identity at creation.
class OdDbProxyEntityDataImpl : public OdDbObjectImpl
{
 public:
  static OdDbProxyEntityDataImpl* getImpl(const OdDbProxyEntityData* pObject)
  {
    return static_cast<OdDbProxyEntityDataImpl*>(pObject->impl());
  }
  OdGeMatrix3d m_transform;
};

namespace
{
const wchar_t kMarker[] = L"AcDbProxyEntityData";
const wchar_t kEntryName[] = L"ACAD_PROXY_DATA";
const int kFirstCode = 41;
const int kFirstAngleCode = 50;
const int kLastCode = 56;

// Whether the object is a proxy entity; found by class name while the proxy
// entity class lives with the save-as-older helpers.
bool isProxyEntity(const OdDbObject* pObject)
{
  OdRxDictionary* pDict = odrxClassDictionaryPtr();
  if (!pDict) return false;
  OdRxObjectPtr pEntry = pDict->getAt(OdString(L"AcDbProxyEntity"));
  OdRxClass* pRxClass = OdRxClass::classDesc();
  if (pEntry.isNull() || !pRxClass || !pEntry->getRxClass() || !pEntry->getRxClass()->isDerivedFrom(pRxClass))
    return false;
  return pObject->getRxClass() && pObject->getRxClass()->isDerivedFrom(static_cast<OdRxClass*>(pEntry.get()));
}

// The entity's own transformation waits for the entity classes; until then
// the entity base moves what it has, its extended data.
void oddbEntityApplyTransform(OdDbEntity* pEntity, const OdGeMatrix3d& xform)
{
  pEntity->transformXData(xform);
}
}  // namespace

OdRxObjectPtr OdDbProxyEntityData::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbProxyEntityData, OdDbProxyEntityDataImpl>, kOdRxObjAttach);
}

OdDbProxyEntityData::OdDbProxyEntityData() : OdDbObject(new OdDbProxyEntityDataImpl) {}

OdDbProxyEntityData::OdDbProxyEntityData(OdDbObjectImpl* pImpl) : OdDbObject(pImpl) {}

OdDbProxyEntityData::~OdDbProxyEntityData() = default;

OdGeMatrix3d OdDbProxyEntityData::transform() const
{
  assertReadEnabled();
  return OdDbProxyEntityDataImpl::getImpl(this)->m_transform;
}

void OdDbProxyEntityData::setTransform(const OdGeMatrix3d& xform)
{
  assertWriteEnabled();
  OdDbProxyEntityDataImpl::getImpl(this)->m_transform = xform;
}

void OdDbProxyEntityData::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbObject::writeDwgFields(pFiler);
  const OdGeMatrix3d& m = OdDbProxyEntityDataImpl::getImpl(this)->m_transform;
  for (unsigned r = 0; r < 4; ++r)
    for (unsigned c = 0; c < 4; ++c) pFiler->writeDouble(m(r, c));
}

OdResult OdDbProxyEntityData::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  OdDbObject::readDwgFields(pFiler);
  OdGeMatrix3d& m = OdDbProxyEntityDataImpl::getImpl(this)->m_transform;
  for (unsigned r = 0; r < 4; ++r)
    for (unsigned c = 0; c < 4; ++c) m(r, c) = pFiler->readDouble();
  return eOk;
}

void OdDbProxyEntityData::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbObject::writeDxfFields(pFiler);
  pFiler->writeString(100, OdString(kMarker));
  const OdGeMatrix3d& m = OdDbProxyEntityDataImpl::getImpl(this)->m_transform;
  for (int code = kFirstCode; code <= kLastCode; ++code)
  {
    const double value = m(unsigned(code - kFirstCode) / 4, unsigned(code - kFirstCode) % 4);
    if (code < kFirstAngleCode)
      pFiler->writeDouble(code, value);
    else
      pFiler->writeAngle(code, value);
  }
}

OdResult OdDbProxyEntityData::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult result = OdDbObject::readDxfFields(pFiler);
  if (result != eOk) return result;
  if (!pFiler->atSubclassMarker(OdString(kMarker))) return eOk;
  OdGeMatrix3d& m = OdDbProxyEntityDataImpl::getImpl(this)->m_transform;
  while (!pFiler->atEndOfSubclass())
  {
    const int code = pFiler->nextGroupCode();
    if (code < kFirstCode || code > kLastCode) continue;
    const double value = code < kFirstAngleCode ? pFiler->readDouble() : pFiler->readAngle();
    m(unsigned(code - kFirstCode) / 4, unsigned(code - kFirstCode) % 4) = value;
  }
  return eOk;
}

void oddbApplyProxyEntityData(OdDbObject* pObject)
{
  if (!pObject || isProxyEntity(pObject)) return;
  const OdDbObjectId dictId = pObject->extensionDictionary();
  OdDbObjectPtr pDictObject = dictId.isNull() ? OdDbObjectPtr() : dictId.openObject();
  if (pDictObject.isNull() || !pDictObject->getRxClass() || !OdDbDictionary::classDesc() ||
      !pDictObject->getRxClass()->isDerivedFrom(OdDbDictionary::classDesc()))
    return;
  OdDbDictionaryPtr pDict = pDictObject;
  OdDbObjectPtr pEntry = pDict->openAt(OdString(kEntryName), kOpenForWrite);
  pDict.release();
  pDictObject.release();
  if (!pEntry.isNull())
  {
    OdDbProxyEntityDataPtr pData = pEntry;  // OdError_NotThatKindOfClass for another class
    OdDbEntity* pEntity = OdDbEntity::classDesc() && pObject->getRxClass() &&
                                  pObject->getRxClass()->isDerivedFrom(OdDbEntity::classDesc())
                              ? static_cast<OdDbEntity*>(pObject)
                              : nullptr;
    if (pEntity) oddbEntityApplyTransform(pEntity, pData->transform());
    pData->erase(true);
  }
  pObject->releaseExtensionDictionary();
}
