// Context data tied to an annotation scale: the scale id, its filing and resolving the context.
#include "OdDbAnnotScaleObjectContextData.h"

#include "DbObjectKinds.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbObjectContextCollection.h"
#include "OdDbObjectContextDataImpl.h"
#include "OdDbObjectContextManager.h"
#include "OdDbScale.h"
#include "OdObjectWithImpl.h"
#include "RxDefineMembers.h"

ODRX_DEFINE_MEMBERS_EX(OdDbAnnotScaleObjectContextData, OdDbObjectContextData,
                       L"AcDbAnnotScaleObjectContextData",
                       &OdDbAnnotScaleObjectContextData::pseudoConstructor, 27, 0, 0x481,
                       L"ACDB_ANNOTSCALEOBJECTCONTEXTDATA_CLASS", L"ObjectDBX Classes", 0x180)

namespace
{
const wchar_t kScaleMarker[] = L"AcDbAnnotScaleObjectContextData";

OdDbAnnotScaleObjectContextDataImpl* implOf(const OdDbAnnotScaleObjectContextData* pData)
{
  return static_cast<OdDbAnnotScaleObjectContextDataImpl*>(pData->impl());
}
}  // namespace

OdRxObjectPtr OdDbAnnotScaleObjectContextData::pseudoConstructor()
{
  return OdRxObjectPtr(
      new OdObjectWithImpl<OdDbAnnotScaleObjectContextData, OdDbAnnotScaleObjectContextDataImpl>,
      kOdRxObjAttach);
}

OdDbAnnotScaleObjectContextData::OdDbAnnotScaleObjectContextData()
    : OdDbObjectContextData(new OdDbAnnotScaleObjectContextDataImpl)
{
}

OdDbAnnotScaleObjectContextData::OdDbAnnotScaleObjectContextData(OdDbObjectImpl* pImpl)
    : OdDbObjectContextData(pImpl)
{
}

OdDbAnnotScaleObjectContextData::~OdDbAnnotScaleObjectContextData() = default;

OdResult OdDbAnnotScaleObjectContextData::readDxfFields(OdDbDxfFiler* pFiler)
{
  const OdResult result = OdDbObjectContextData::readDxfFields(pFiler);
  if (result != eOk) return result;
  if (!pFiler->atSubclassMarker(OdString(kScaleMarker))) return eOk;
  if (pFiler->nextGroupCode() != 340) return eBadDxfSequence;
  implOf(this)->m_scaleId = pFiler->readObjectId();
  return eOk;
}

void OdDbAnnotScaleObjectContextData::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  OdDbObjectContextData::writeDxfFields(pFiler);
  pFiler->writeSubclassMarker(OdString(kScaleMarker));
  pFiler->writeObjectId(340, implOf(this)->m_scaleId);
}

OdDbObjectContext* OdDbAnnotScaleObjectContextData::context() const
{
  assertReadEnabled();
  OdDbAnnotScaleObjectContextDataImpl* pImpl = implOf(this);
  if (pImpl->m_pContext.isNull() && !pImpl->m_scaleId.isNull()) pImpl->resolveContext();
  return pImpl->m_pContext.get();
}

void OdDbAnnotScaleObjectContextData::setContext(const OdDbObjectContext* pContext)
{
  OdDbObjectContextData::setContext(pContext);
  // A null context leaves the data without one and keeps the scale id.
  if (pContext)
    implOf(this)->m_scaleId =
        OdDbObjectId(reinterpret_cast<OdDbStub*>(std::uintptr_t(pContext->uniqueIdentifier())));
}

OdResult OdDbAnnotScaleObjectContextData::getScale(double& scale) const
{
  assertReadEnabled();
  OdDbObjectPtr pObject = implOf(this)->m_scaleId.openObject(kOpenForRead);
  if (pObject.isNull()) return eNullObjectPointer;
  scale = oddbCastOrThrow<OdDbScale>(pObject.get())->scaleRatio();
  return eOk;
}

OdDbObjectId OdDbAnnotScaleObjectContextData::scaleId() const
{
  assertReadEnabled();
  return implOf(this)->m_scaleId;
}

OdResult OdDbAnnotScaleObjectContextDataImpl::readDwgFields(OdDbDwgFiler* pFiler)
{
  const OdResult result = OdDbObjectContextDataImpl::readDwgFields(pFiler);
  if (result != eOk) return result;
  m_scaleId = pFiler->readHardPointerId();
  return eOk;
}

void OdDbAnnotScaleObjectContextDataImpl::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  OdDbObjectContextDataImpl::writeDwgFields(pFiler);
  pFiler->writeHardPointerId(m_scaleId);
}

OdResult OdDbAnnotScaleObjectContextDataImpl::upgradeAfterLoad(OdDbObject* pObject, int saveType,
                                                               int version, OdAuditInfo* pAuditInfo)
{
  const OdResult result =
      OdDbObjectContextDataImpl::upgradeAfterLoad(pObject, saveType, version, pAuditInfo);
  if (!m_scaleId.isNull()) resolveContext();
  return result;
}

void OdDbAnnotScaleObjectContextDataImpl::resolveContext()
{
  OdDbObjectPtr pObject = m_scaleId.openObject(kOpenForRead);
  if (!oddbObjectIsKindOf(pObject.get(), OdDbScale::classDesc())) return;
  OdDbDatabase* pDb = m_scaleId.database();
  if (!pDb) return;
  OdDbObjectContextManagerPtr pManager = pDb->objectContextManager();
  OdDbObjectContextCollection* pScales =
      pManager->contextCollection(OdString(L"ACDB_ANNOTATIONSCALES"));
  if (!pScales) return;
  m_pContext = pScales->getContext(static_cast<OdDbScale*>(pObject.get())->scaleName());
}
