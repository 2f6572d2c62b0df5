// The root module: start and stop of everything the two databases share.
#include "OdDbRootModuleObject.h"

#include <vector>

#include "Ge/OdGePooledMemory.h"
#include "Gi/OdGiSelfGiDrawablePE.h"
#include "Gs/OdGsView.h"
#include "OdAbstractViewPE.h"
#include "OdAbstractViewPeForGsView.h"
#include "OdDbBaseAnnotationScalePE.h"
#include "OdDbBaseBlockPE.h"
#include "OdDbBaseBlockRefPE.h"
#include "OdDbBaseDatabasePE.h"
#include "OdDbBaseHatchPE.h"
#include "OdDbBaseHostAppServices.h"
#include "OdDbBaseLayerPE.h"
#include "OdDbBaseLayoutPE.h"
#include "OdDbBaseLongTransactionPE.h"
#include "OdDbBaseMaterialPE.h"
#include "OdDbBaseSortEntsPE.h"
#include "OdDbBaseUnitsFormatter.h"
#include "OdDbBaseVisualStylePE.h"
#include "OdDbEntityHyperlinkPE.h"
#include "OdDbFontServices.h"
#include "OdDbUnderlayItem.h"
#include "OdDbUndoController.h"
#include "OdDbUndoControllerRecord.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdFontMapper.h"
#include "OdFontTable.h"
#include "Gi/OdGiDefaultContext.h"
#include "OdOleItemHandler.h"
#include "OdOleItemHandlerBase.h"
#include "OdOleItemInitStream.h"
#include "OdRxClass.h"
#include "OdRxDynamicLinker.h"
#include "OdRxStaticModule.h"
#include "OdShxBigFont.h"
#include "OdShxFont.h"
#include "OdStaticRxObject.h"
#include "OdTrueTypeEngineFT.h"
#include "OdTrueTypeFontFT.h"
#include "RxSystemRegistry.h"

namespace
{
const wchar_t kModuleName[] = L"VE_DoVori.dll";

// The running module; null while it is stopped.
OdRxModule* g_pRootModule = nullptr;

OdTrueTypeEngineFT& trueTypeEngine()
{
  static OdStaticRxObject<OdTrueTypeEngineFT> engine;
  return engine;
}

OdAbstractViewPeForGsView& gsViewExtension()
{
  static OdStaticRxObject<OdAbstractViewPeForGsView> extension;
  return extension;
}

struct ClassEntry
{
  void (*registerClass)();
  void (*unregisterClass)();
};
#define CX_ROOT_CLASS(ClassName) {&ClassName::registerClass, &ClassName::unregisterClass}

// Registered in this order, unregistered in the orders of uninitApp below.
const ClassEntry kFontClasses[] = {
    CX_ROOT_CLASS(OdShxFont),        CX_ROOT_CLASS(OdShxBigFont),   CX_ROOT_CLASS(OdTrueTypeFontBase),
    CX_ROOT_CLASS(OdTrueTypeFont),   CX_ROOT_CLASS(OdTrueTypeEngine), CX_ROOT_CLASS(OdTrueTypeEngineFT),
    CX_ROOT_CLASS(OdTrueTypeFontFT)};

const ClassEntry kServiceClasses[] = {
    CX_ROOT_CLASS(OdGiDefaultContext),        CX_ROOT_CLASS(OdDbUndoControllerRecord),
    CX_ROOT_CLASS(OdDbUndoController),        CX_ROOT_CLASS(OdDbBaseDatabasePE),
    CX_ROOT_CLASS(OdDbBaseHostAppServices),   CX_ROOT_CLASS(OdDbBaseLayerPE),
    CX_ROOT_CLASS(OdDbBaseVisualStylePE),     CX_ROOT_CLASS(OdDbBaseMaterialPE),
    CX_ROOT_CLASS(OdDbBaseAnnotationScalePE), CX_ROOT_CLASS(OdDbBaseLayoutPE),
    CX_ROOT_CLASS(OdBaseDatabasePEImpl),      CX_ROOT_CLASS(OdBaseLayerPEImpl),
    CX_ROOT_CLASS(OdBaseVisualStylePEImpl),   CX_ROOT_CLASS(OdBaseMaterialPEImpl),
    CX_ROOT_CLASS(OdBaseLayoutPEImpl),        CX_ROOT_CLASS(OdDbBaseBlockPE),
    CX_ROOT_CLASS(OdDbBaseBlockRefPE),        CX_ROOT_CLASS(OdDbBaseSortEntsPE),
    CX_ROOT_CLASS(OdDbBaseLongTransactionPE), CX_ROOT_CLASS(OdDbBaseHatchPE),
    CX_ROOT_CLASS(OdDbFontServices),          CX_ROOT_CLASS(OdOleItemHandler),
    CX_ROOT_CLASS(OdOleItemHandlerBase),      CX_ROOT_CLASS(OdOleItemInitStream),
    CX_ROOT_CLASS(OdGiSelfGiDrawablePE)};

void (*const kServiceUnregisterOrder[])() = {
    &OdGiSelfGiDrawablePE::unregisterClass,      &OdOleItemHandler::unregisterClass,
    &OdOleItemHandlerBase::unregisterClass,      &OdOleItemInitStream::unregisterClass,
    &OdDbFontServices::unregisterClass,          &OdDbBaseHostAppServices::unregisterClass,
    &OdBaseLayoutPEImpl::unregisterClass,        &OdBaseVisualStylePEImpl::unregisterClass,
    &OdBaseLayerPEImpl::unregisterClass,         &OdBaseDatabasePEImpl::unregisterClass,
    &OdDbBaseLayoutPE::unregisterClass,          &OdDbBaseAnnotationScalePE::unregisterClass,
    &OdBaseMaterialPEImpl::unregisterClass,      &OdDbBaseVisualStylePE::unregisterClass,
    &OdDbBaseMaterialPE::unregisterClass,        &OdDbBaseLayerPE::unregisterClass,
    &OdDbBaseDatabasePE::unregisterClass,        &OdDbBaseBlockPE::unregisterClass,
    &OdDbBaseBlockRefPE::unregisterClass,        &OdDbBaseSortEntsPE::unregisterClass,
    &OdDbBaseLongTransactionPE::unregisterClass, &OdDbBaseHatchPE::unregisterClass,
    &OdDbUndoController::unregisterClass,        &OdDbUndoControllerRecord::unregisterClass,
    &OdGiDefaultContext::unregisterClass};

void (*const kFontUnregisterOrder[])() = {
    &OdTrueTypeEngineFT::unregisterClass, &OdTrueTypeFontFT::unregisterClass,
    &OdTrueTypeEngine::unregisterClass,   &OdTrueTypeFont::unregisterClass,
    &OdTrueTypeFontBase::unregisterClass, &OdShxBigFont::unregisterClass,
    &OdShxFont::unregisterClass};

// Puts pObject under key, releasing what was there (the registry holds the
// reference).
void putRegistryEntry(const wchar_t* key, OdRxObject* pObject)
{
  odrxGetSystemRegistry()->putAt(OdString(key), pObject);
}

void removeRegistryEntry(const wchar_t* key)
{
  odrxGetSystemRegistry()->remove(OdString(key));
}

// An object of the font services class, made through its descriptor.
OdRxObjectPtr createFontServices()
{
  OdRxClass* pClass = OdDbFontServices::classDesc();
  if (!pClass) throw OdError(eNotInitializedYet);
  OdRxObjectPtr pObject = pClass->create();
  if (pObject.isNull() || !pObject->getRxClass()->isDerivedFrom(pClass))
    throw OdError_NotThatKindOfClass(pObject.isNull() ? nullptr : pObject->getRxClass(), pClass);
  return pObject;
}
}  // namespace

void OdDbRootModuleObject::initApp()
{
  g_pRootModule = this;
  // A start that fails part way undoes what it did: the dynamic linker
  // destroys a module whose start failed, and classes left registered would
  // name a destroyed module as their owner.
  std::vector<void (*)()> undo;
  try
  {
    for (const ClassEntry& entry : kFontClasses)
    {
      entry.registerClass();
      undo.push_back(entry.unregisterClass);
    }
    putRegistryEntry(L"TT_FONT_ENGINE", &trueTypeEngine());
    undo.push_back([] { removeRegistryEntry(L"TT_FONT_ENGINE"); });
    odCreateFontTable();
    undo.push_back(&odReleaseFontTable);

    for (const ClassEntry& entry : kServiceClasses)
    {
      entry.registerClass();
      undo.push_back(entry.unregisterClass);
    }
    OdRxObjectPtr pFontServices = createFontServices();
    putRegistryEntry(L"OdDbFontServices", pFontServices.get());
    undo.push_back([] { removeRegistryEntry(L"OdDbFontServices"); });

    OdAbstractViewPE::registerClass();
    undo.push_back(&OdAbstractViewPE::unregisterClass);
    OdAbstractViewPeForGsView::registerClass();
    undo.push_back(&OdAbstractViewPeForGsView::unregisterClass);
    OdGsView::classDesc()->addProtocolExtension(OdAbstractViewPE::classDesc(), &gsViewExtension());
    undo.push_back([] { OdGsView::classDesc()->removeProtocolExtension(OdAbstractViewPE::classDesc()); });

    OdDbEntityHyperlinkPE::registerClass();
    undo.push_back(&OdDbEntityHyperlinkPE::unregisterClass);
    OdDbBaseUnitsFormatter::registerClass();
    undo.push_back(&OdDbBaseUnitsFormatter::unregisterClass);
    OdDbUnderlayItem::registerClass();
  }
  catch (...)
  {
    for (auto step = undo.rbegin(); step != undo.rend(); ++step)
    {
      try
      {
        (*step)();
      }
      catch (const OdError&)
      {
      }
    }
    g_pRootModule = nullptr;
    throw;
  }
}

void OdDbRootModuleObject::uninitApp()
{
  OdDbUnderlayItem::unregisterClass();
  OdDbBaseUnitsFormatter::unregisterClass();
  OdDbEntityHyperlinkPE::unregisterClass();

  if (OdRxClass* pViewClass = OdGsView::classDesc())
    pViewClass->removeProtocolExtension(OdAbstractViewPE::classDesc());
  OdAbstractViewPeForGsView::unregisterClass();
  OdAbstractViewPE::unregisterClass();

  removeRegistryEntry(L"OdDbFontServices");
  for (auto unregisterClass : kServiceUnregisterOrder) unregisterClass();

  odReleaseFontTable();
  removeRegistryEntry(L"TT_FONT_ENGINE");
  for (auto unregisterClass : kFontUnregisterOrder) unregisterClass();

  odReleaseFontMapper();
  odReleaseFontSubstitutionLog();
  odgeFreePooledMemory();
  g_pRootModule = nullptr;
}

OdRxModule* odrxCreateDbRootModuleObject(const OdString& moduleName)
{
  return new OdRxStaticModule<OdDbRootModuleObject, OdDbRootModuleObject>(moduleName);
}

void oddbInitDbRoot()
{
  if (!g_pRootModule)
  {
    odrxLoadModule(OdString(kModuleName), &odrxCreateDbRootModuleObject);
    if (!g_pRootModule) throw OdError(eNotInitializedYet);
  }
  g_pRootModule->addRef();
}

void oddbUninitDbRoot()
{
  if (!g_pRootModule) throw OdError(eNotInitializedYet);
  g_pRootModule->release();
  if (g_pRootModule->refCount() == 0) odrxGetDynamicLinker()->unloadModule(OdString(kModuleName));
}
