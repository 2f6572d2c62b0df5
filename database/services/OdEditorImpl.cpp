// The event service object, its editor lookup and its place in the system registry.
#include "OdEditorImpl.h"

#include "OdError.h"
#include "OdString.h"
#include "RxDefineMembers.h"
#include "OdRxDictionary.h"
#include "RxObjectImpl.h"
#include "RxSystemRegistry.h"

// Created by no descriptor: the pseudo-constructor gives null.
ODRX_USER_CONS_DEFINE_MEMBERS(OdEditor, OdRxEvent)

OdRxObjectPtr OdEditor::pseudoConstructor()
{
  return OdRxObjectPtr();
}

ODRX_CONS_DEFINE_MEMBERS(OdEditorImpl, OdRxEventImpl, OdEditorImpl)

namespace
{
const wchar_t kEditorEntry[] = L"OdEditor";
const wchar_t kEventEntry[] = L"OdRxEvent";
}  // namespace

OdEditorPtr odrxLookupEditor()
{
  OdRxDictionary* pRegistry = odrxGetSystemRegistry();
  const OdRxClass* pEditorClass = OdEditor::classDesc();
  if (!pRegistry || !pEditorClass)
    return OdEditorPtr();
  OdRxObjectPtr pService = pRegistry->getAt(OdString(kEditorEntry));
  if (pService.isNull())
    return OdEditorPtr();
  OdRxObject* pEditor = pService->queryInterface(pEditorClass);
  return OdEditorPtr(static_cast<OdEditor*>(pEditor), kOdRxObjAttach);
}

OdEditorImplPtr OdEditorImpl::lookup()
{
  OdEditorPtr pEditor = odrxLookupEditor();
  if (pEditor.isNull())
    return OdEditorImplPtr();
  return OdEditorImplPtr(pEditor);  // another class throws
}

void oddbStartEventService()
{
  OdRxEvent::registerClass();
  try
  {
    OdEditor::registerClass();
    OdRxEventImpl::registerClass();
    OdEditorImpl::registerClass();
    OdRxDictionary* pRegistry = odrxGetSystemRegistry();
    OdRxClass* pClass = OdEditorImpl::classDesc();
    if (!pClass)
      throw OdError(eNotInitializedYet);
    OdEditorImplPtr pService = OdEditorImplPtr(pClass->create());
    pRegistry->putAt(OdString(kEditorEntry), pService);
    pRegistry->putAt(OdString(kEventEntry), pService);
  }
  catch (...)
  {
    try
    {
      oddbStopEventService();
    }
    catch (const OdError&)
    {
    }
    throw;
  }
}

void oddbStopEventService()
{
  OdRxDictionary* pRegistry = odrxGetSystemRegistry();
  if (pRegistry)
  {
    pRegistry->remove(OdString(kEditorEntry));
    pRegistry->remove(OdString(kEventEntry));
  }
  // The reverse of the start; a class the start did not reach is skipped.
  if (OdEditorImpl::classDesc()) OdEditorImpl::unregisterClass();
  if (OdRxEventImpl::classDesc()) OdRxEventImpl::unregisterClass();
  if (OdEditor::classDesc()) OdEditor::unregisterClass();
  if (OdRxEvent::classDesc()) OdRxEvent::unregisterClass();
}
