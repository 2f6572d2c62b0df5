// Proxy objects: queries, erase and clone permissions, and their DWG and DXF filing.
#include "OdDbProxyObject.h"

#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbIdMapping.h"
#include "OdDbProxyObjectImpl.h"
#include "OdError.h"
#include "OdError_WithId.h"
#include "OdObjectWithImpl.h"
#include "RxDefineMembers.h"

ODRX_DEFINE_MEMBERS_EX(OdDbProxyObject, OdDbObject, L"AcDbProxyObject", &OdDbProxyObject::pseudoConstructor, 0, 0, 0,
                       L"ACAD_PROXY_OBJECT", L"ObjectDBX Classes", 384)

namespace
{
// The record class number of proxy objects.
const OdInt32 kProxyObjectClass = 499;

enum ProxyFlags : OdUInt32
{
  kEraseAllowed = 0x1,
  kCloningAllowed = 0x80,
  kMergeStyleA = 0x100,
  kMergeStyleB = 0x200
};

bool isFileFiler(const OdDbFiler* pFiler)
{
  return pFiler->filerType() == OdDbFiler::kFileFiler;
}

// Whether the mapping lets a wblock of context 7 clone a proxy that does not
// allow cloning. The mapping interface keeps no such setting yet; until it
// does no mapping allows it.
bool idMappingAllowsProxyWblock(const OdDbIdMapping&)
{
  return false;
}

const OdProxyStuff& stuffOf(const OdDbProxyObject* pObject)
{
  return *OdDbProxyObjectImpl::getImpl(pObject);
}

OdRxClass* proxiedClass(const OdDbProxyObject* pObject)
{
  pObject->assertReadEnabled();
  OdRxClass* pClass = stuffOf(pObject).m_pClass.get();
  if (!pClass) throw OdError(eNoClassId);
  return pClass;
}

[[noreturn]] void throwRefusal(const OdDbProxyObject* pObject)
{
  const OdRxClass* pClass = stuffOf(pObject).m_pClass.get();
  OdString text;
  if (pClass) text = pClass->appName() + OdString(L" - \"") + pClass->name() + OdString(L"\"");
  throw OdError_WithId(eNotAllowedForThisProxy, pObject->objectId(), text);
}
}  // namespace

// The implementation record -----------------------------------------------------

OdDbProxyObjectImpl::OdDbProxyObjectImpl()
{
  setFlag(kProxyRestorable);
}

OdDbProxyObjectImpl::~OdDbProxyObjectImpl() = default;

OdDbProxyObjectImpl* OdDbProxyObjectImpl::getImpl(const OdDbProxyObject* pObject)
{
  return static_cast<OdDbProxyObjectImpl*>(pObject->impl());
}

OdProxyStuff* OdDbProxyObjectImpl::proxyStuff()
{
  return this;
}

OdResult OdDbProxyObjectImpl::downgradeForSave(OdDbObject* pObject, int saveType, int version)
{
  const OdResult result = OdDbObjectImpl::downgradeForSave(pObject, saveType, version);
  if (result != eOk) return result;
  return OdProxyStuff::downgradeForSave(pObject, saveType, version);
}

OdResult OdDbProxyObjectImpl::upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                                               OdAuditInfo* pAuditInfo)
{
  const OdResult result = OdDbObjectImpl::upgradeAfterLoad(pObject, saveType, version, pAuditInfo);
  if (result != eOk) return result;
  return OdProxyStuff::upgradeAfterLoad(pObject, saveType, version);
}

void OdDbProxyObjectImpl::beforeDxfOut(OdDbDxfFiler* pFiler)
{
  prepareWrite(pFiler, true);
}

OdRxClass* OdDbProxyObjectImpl::saveAsClass(OdRxClass* pClass) const
{
  return filingClass(pClass);
}

OdDbObjectPtr OdDbProxyObjectImpl::owningObject() const
{
  return m_id.isNull() ? OdDbObjectPtr() : m_id.openObject();
}

// The public object ----------------------------------------------------------------

OdRxObjectPtr OdDbProxyObject::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbProxyObject, OdDbProxyObjectImpl>, kOdRxObjAttach);
}

OdDbProxyObject::OdDbProxyObject() : OdDbObject(new OdDbProxyObjectImpl) {}

OdDbProxyObject::OdDbProxyObject(OdDbObjectImpl* pImpl) : OdDbObject(pImpl) {}

OdDbProxyObject::~OdDbProxyObject() = default;

OdString OdDbProxyObject::proxiedClassName() const
{
  return proxiedClass(this)->name();
}

OdString OdDbProxyObject::proxiedDxfName() const
{
  return proxiedClass(this)->dxfName();
}

OdString OdDbProxyObject::proxiedAppName() const
{
  return proxiedClass(this)->appName();
}

OdUInt32 OdDbProxyObject::proxyFlags() const
{
  return proxiedClass(this)->proxyFlags();
}

OdDbObjectIdArray OdDbProxyObject::referencedIds() const
{
  assertReadEnabled();
  OdDbObjectIdArray ids;
  for (const OdProxyStuff::Reference& ref : stuffOf(this).m_references) ids.push_back(ref.id);
  return ids;
}

OdResult OdDbProxyObject::subErase(bool)
{
  const OdRxClass* pClass = stuffOf(this).m_pClass.get();
  return pClass && (pClass->proxyFlags() & kEraseAllowed) ? eOk : eNotAllowedForThisProxy;
}

OdInt32 OdDbProxyObject::mergeStyle() const
{
  const OdRxClass* pClass = stuffOf(this).m_pClass.get();
  const OdUInt32 flags = pClass ? pClass->proxyFlags() : 0;
  if (flags == 0) return 1;
  if (flags & kMergeStyleA) return 2;
  if (flags & kMergeStyleB) return 4;
  return 1;
}

OdDbObjectPtr OdDbProxyObject::deepClone(OdDbIdMapping& idMap, OdDbObject* pOwner, bool bPrimary) const
{
  const OdRxClass* pClass = stuffOf(this).m_pClass.get();
  if (pClass && (pClass->proxyFlags() & kCloningAllowed)) return OdDbObject::deepClone(idMap, pOwner, bPrimary);
  const OdInt32 context = idMap.cloneContext();
  if (context == 0 || context == 1 || context == 8) return OdDbObjectPtr();
  throwRefusal(this);
}

OdDbObjectPtr OdDbProxyObject::wblockClone(OdDbIdMapping& idMap, OdDbObject* pOwner, bool bPrimary) const
{
  const OdRxClass* pClass = stuffOf(this).m_pClass.get();
  const OdInt32 context = idMap.cloneContext();
  const bool bAllowed = (pClass && (pClass->proxyFlags() & kCloningAllowed)) || context == 9 || context == 3 ||
                        context == 6 || context == 10 || context == 4 ||
                        (context == 7 && idMappingAllowsProxyWblock(idMap));
  if (!bAllowed) throwRefusal(this);
  return OdDbObject::wblockClone(idMap, pOwner, bPrimary);
}

OdRxClass* OdDbProxyObject::saveAsClass(OdRxClass* pClass) const
{
  return OdDbProxyObjectImpl::getImpl(this)->filingClass(pClass);
}

void OdDbProxyObject::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbObject::writeDwgFields(pFiler);
  OdDbProxyObjectImpl::getImpl(this)->dwgOut(pFiler, kProxyObjectClass);
}

OdResult OdDbProxyObject::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  OdDbProxyObjectImpl* pImpl = OdDbProxyObjectImpl::getImpl(this);
  const bool bLoading = pImpl->m_pClass.isNull();
  OdResult result = OdDbObject::readDwgFields(pFiler);
  if (result != eOk) return result;
  result = pImpl->dwgIn(pFiler, kProxyObjectClass);
  if (result == eOk && isFileFiler(pFiler) && bLoading) result = pImpl->afterLoad(this, pFiler->controller());
  return result;
}

OdResult OdDbProxyObject::dxfIn(OdDbDxfFiler* pFiler)
{
  OdResult result = OdDbObject::dxfIn(pFiler);
  if (result == eOk && isFileFiler(pFiler))
    result = OdDbProxyObjectImpl::getImpl(this)->afterLoad(this, pFiler->controller());
  return result;
}

void OdDbProxyObject::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbObject::writeDxfFields(pFiler);
  OdDbProxyObjectImpl::getImpl(this)->dxfOut(pFiler, kProxyObjectClass, OdString(L"AcDbProxyObject"),
                                             OdString(L"AcDbZombieObject"));
}

OdResult OdDbProxyObject::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult result = OdDbObject::readDxfFields(pFiler);
  if (result != eOk) return result;
  OdDbProxyObjectImpl* pImpl = OdDbProxyObjectImpl::getImpl(this);
  if (pFiler->atSubclassMarker(OdString(L"AcDbProxyObject")) ||
      pFiler->atSubclassMarker(OdString(L"AcDbZombieObject")))
    return pImpl->dxfInProxyGroups(pFiler);
  return pImpl->dxfInSourceGroups(pFiler);
}
