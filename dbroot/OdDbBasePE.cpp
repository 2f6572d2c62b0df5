// The shared protocol extensions of both databases and their default bodies.
#include <cwchar>

#include "OdDbBaseAnnotationScalePE.h"
#include "OdDbBaseBlockPE.h"
#include "OdDbBaseBlockRefPE.h"
#include "OdDbBaseDatabasePE.h"
#include "OdDbBaseHatchPE.h"
#include "OdDbBaseLayerPE.h"
#include "OdDbBaseLayoutPE.h"
#include "OdDbBaseLongTransactionPE.h"
#include "OdDbBaseMaterialPE.h"
#include "OdDbBaseSortEntsPE.h"
#include "OdDbBaseVisualStylePE.h"
#include "OdDbStub.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbBaseDatabasePE, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdBaseDatabasePEImpl, OdDbBaseDatabasePE)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbBaseVisualStylePE, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdBaseVisualStylePEImpl, OdDbBaseVisualStylePE)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbBaseLayerPE, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdBaseLayerPEImpl, OdDbBaseLayerPE)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbBaseMaterialPE, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdBaseMaterialPEImpl, OdDbBaseMaterialPE)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbBaseLayoutPE, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdBaseLayoutPEImpl, OdDbBaseLayoutPE)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbBaseAnnotationScalePE, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbBaseBlockPE, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbBaseBlockRefPE, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbBaseSortEntsPE, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbBaseLongTransactionPE, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbBaseHatchPE, OdRxObject)

namespace
{
[[noreturn]] void notImplemented()
{
  throw OdError(eNotImplementedYet);
}
}  // namespace

// ---- OdDbBaseDatabasePE ----

OdRxObjectPtr OdDbBaseDatabasePE::openObject(OdDbBaseDatabase* pDb, const OdDbHandle& handle) const
{
  return getObject(getObjectId(pDb, handle));
}

OdDbHandle OdDbBaseDatabasePE::handleOfId(const OdDbStub* pId) const
{
  return pId ? pId->handle : OdDbHandle();
}

OdDbBaseDatabase* OdDbBaseDatabasePE::databaseOfId(const OdDbStub* pId) const
{
  return pId ? pId->database : nullptr;
}

OdDbStub* OdDbBaseDatabasePE::ownerOfId(const OdDbStub* pId) const
{
  return pId ? pId->owner : nullptr;
}

// ---- OdBaseDatabasePEImpl ----

OdRxIteratorPtr OdBaseDatabasePEImpl::layers(OdDbBaseDatabase*) const
{
  return OdRxIteratorPtr();
}

OdRxIteratorPtr OdBaseDatabasePEImpl::visualStyles(OdDbBaseDatabase*) const
{
  return OdRxIteratorPtr();
}

OdRxIteratorPtr OdBaseDatabasePEImpl::layouts(OdDbBaseDatabase*) const
{
  return OdRxIteratorPtr();
}

OdDbStub* OdBaseDatabasePEImpl::findVisualStyle(OdDbBaseDatabase* pDb, const OdChar* name) const
{
  OdRxIteratorPtr pIt = visualStyles(pDb);
  if (pIt.isNull() || !name) return nullptr;
  for (; !pIt->done(); pIt->next())
  {
    OdRxObjectPtr pObject = pIt->object();
    if (pObject.isNull()) continue;
    const OdRxClass* pPEClass = OdDbBaseVisualStylePE::classDesc();
    OdRxObject* pX = pPEClass ? pObject->queryInterface(pPEClass) : nullptr;
    if (!pX) throw OdError_NotThatKindOfClass(pObject->getRxClass(), pPEClass);
    OdDbBaseVisualStylePEPtr pPE(static_cast<OdDbBaseVisualStylePE*>(pX), kOdRxObjAttach);
    if (std::wcscmp(pPE->name(pObject.get()).c_str(), name) == 0) return getId(pObject.get());
  }
  return nullptr;
}

OdDbStub* OdBaseDatabasePEImpl::getId(const OdRxObject*) const
{
  notImplemented();
}

OdDbStub* OdBaseDatabasePEImpl::getObjectId(OdDbBaseDatabase*, const OdDbHandle&) const
{
  notImplemented();
}

OdDbStub* OdBaseDatabasePEImpl::modelBlockId(OdDbBaseDatabase*) const
{
  notImplemented();
}

OdDbStub* OdBaseDatabasePEImpl::paperBlockId(OdDbBaseDatabase*) const
{
  notImplemented();
}

OdDbStub* OdBaseDatabasePEImpl::currentLayoutId(OdDbBaseDatabase*) const
{
  notImplemented();
}

OdDbStub* OdBaseDatabasePEImpl::xrefBlockId(OdDbBaseDatabase*) const
{
  notImplemented();
}

OdRxObjectPtr OdBaseDatabasePEImpl::getObject(OdDbStub*) const
{
  notImplemented();
}

// ---- OdBaseVisualStylePEImpl ----

OdString OdBaseVisualStylePEImpl::name(const OdRxObject*) const
{
  notImplemented();
}

OdUInt32 OdBaseVisualStylePEImpl::type(const OdRxObject*) const
{
  notImplemented();
}

// ---- OdBaseLayerPEImpl ----

OdString OdBaseLayerPEImpl::name(const OdRxObject*) const
{
  notImplemented();
}

bool OdBaseLayerPEImpl::isOff(const OdRxObject*) const
{
  return false;
}

bool OdBaseLayerPEImpl::isFrozen(const OdRxObject*) const
{
  return false;
}

void OdBaseLayerPEImpl::setIsOff(OdRxObject*, bool) const
{
  notImplemented();
}

void OdBaseLayerPEImpl::setIsFrozen(OdRxObject*, bool) const {}

bool OdBaseLayerPEImpl::isLocked(const OdRxObject*) const
{
  notImplemented();
}

// ---- OdBaseMaterialPEImpl ----

OdString OdBaseMaterialPEImpl::name(const OdRxObject*) const
{
  notImplemented();
}

OdDbStub* OdBaseMaterialPEImpl::objectMaterial(const OdRxObject*) const
{
  notImplemented();
}

// ---- OdBaseLayoutPEImpl ----

OdString OdBaseLayoutPEImpl::name(const OdRxObject*) const
{
  notImplemented();
}

bool OdBaseLayoutPEImpl::isModelLayout(const OdRxObject*) const
{
  notImplemented();
}

bool OdBaseLayoutPEImpl::layoutFlag(const OdRxObject*) const
{
  notImplemented();
}
