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

OdInt32 OdBaseVisualStylePEImpl::visualStyleType(const OdRxObject*) const
{
  notImplemented();
}

// ---- OdBaseLayerPEImpl ----

OdString OdBaseLayerPEImpl::name(const OdRxObject*) const
{
  notImplemented();
}

bool OdBaseLayerPEImpl::isLayerOff(const OdRxObject*) const
{
  return false;
}

bool OdBaseLayerPEImpl::isLayerFrozen(const OdRxObject*) const
{
  return false;
}

void OdBaseLayerPEImpl::setLayerOff(OdRxObject*, bool) const
{
  notImplemented();
}

void OdBaseLayerPEImpl::setLayerFrozen(OdRxObject*, bool) const {}

bool OdBaseLayerPEImpl::layerLinetype(const OdRxObject*, OdGiLinetype&) const
{
  notImplemented();
}

// ---- OdBaseMaterialPEImpl ----

OdString OdBaseMaterialPEImpl::name(const OdRxObject*) const
{
  notImplemented();
}

bool OdBaseMaterialPEImpl::isStandardMaterial(const OdRxObject*) const
{
  notImplemented();
}

// ---- OdBaseLayoutPEImpl ----

OdString OdBaseLayoutPEImpl::layoutName(const OdRxObject*) const
{
  notImplemented();
}

bool OdBaseLayoutPEImpl::isModelLayout(const OdRxObject*) const
{
  notImplemented();
}

bool OdBaseLayoutPEImpl::printsLineweights(const OdRxObject*) const
{
  notImplemented();
}

bool OdBaseLayoutPEImpl::showsPlotStyles(const OdRxObject*) const
{
  notImplemented();
}

OdString OdBaseLayoutPEImpl::canonicalMediaName(const OdRxObject*) const
{
  notImplemented();
}

void OdBaseLayoutPEImpl::paperSize(const OdRxObject*, double&, double&) const
{
  notImplemented();
}

int OdBaseLayoutPEImpl::plotRotation(const OdRxObject*) const
{
  notImplemented();
}

double OdBaseLayoutPEImpl::topMargin(const OdRxObject*) const
{
  notImplemented();
}

double OdBaseLayoutPEImpl::rightMargin(const OdRxObject*) const
{
  notImplemented();
}

double OdBaseLayoutPEImpl::bottomMargin(const OdRxObject*) const
{
  notImplemented();
}

double OdBaseLayoutPEImpl::leftMargin(const OdRxObject*) const
{
  notImplemented();
}

bool OdBaseLayoutPEImpl::lacksOverallViewport(const OdRxObject*) const
{
  notImplemented();
}

OdResult OdBaseLayoutPEImpl::blockGeomExtents(const OdRxObject*, OdGeExtents3d&) const
{
  notImplemented();
}

bool OdBaseLayoutPEImpl::usesStandardScale(const OdRxObject*) const
{
  notImplemented();
}

void OdBaseLayoutPEImpl::standardScale(const OdRxObject*, double&) const
{
  notImplemented();
}

void OdBaseLayoutPEImpl::customPrintScale(const OdRxObject*, double&, double&) const
{
  notImplemented();
}

int OdBaseLayoutPEImpl::plotType(const OdRxObject*) const
{
  notImplemented();
}

OdString OdBaseLayoutPEImpl::plotViewName(const OdRxObject*) const
{
  notImplemented();
}

void OdBaseLayoutPEImpl::plotWindow(const OdRxObject*, double&, double&, double&, double&) const
{
  notImplemented();
}

void OdBaseLayoutPEImpl::plotOrigin(const OdRxObject*, double&, double&) const
{
  notImplemented();
}

void OdBaseLayoutPEImpl::plotPaperSize(const OdRxObject*, double&, double&) const
{
  notImplemented();
}

int OdBaseLayoutPEImpl::plotPaperUnits(const OdRxObject*) const
{
  notImplemented();
}

bool OdBaseLayoutPEImpl::scalesPaperLinetypes(const OdRxObject*) const
{
  notImplemented();
}

bool OdBaseLayoutPEImpl::layoutExtents(const OdRxObject*, OdGePoint3d&, OdGePoint3d&) const
{
  notImplemented();
}
