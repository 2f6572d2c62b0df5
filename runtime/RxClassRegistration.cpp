// Creation and deletion of class descriptors, their class-dictionary entries, and
// the out-of-line bodies behind the run-time member macros.
#include <utility>

#include "OdError.h"
#include "OdRxClass.h"
#include "OdRxDictionary.h"
#include "OdSmartPtr.h"
#include "OdString.h"
#include "RxClassImpl.h"
#include "RxClassModuleLink.h"
#include "RxDefineMembers.h"
#include "RxObjectImpl.h"

namespace
{
OdRxDictionary* g_pClassDictionary = nullptr;

// References a class created during a module start holds: one on its parent and,
// when the parent belongs to another module, one on that module.
void lockParent(const OdRxClass* pClass)
{
  OdRxModule* pModule = pClass->module();
  OdRxClass* pParent = pClass->parent();
  if (!pModule || !pParent)
    return;
  OdRxModule* pParentModule = pParent->module();
  if (pParentModule && pParentModule != pModule)
    odrxAddRefClassModule(pParentModule);
  pParent->addRef();
}

void unlockParent(const OdRxClass* pClass)
{
  OdRxModule* pModule = pClass->module();
  OdRxClass* pParent = pClass->parent();
  if (!pModule || !pParent)
    return;
  // Read before the parent may go with its last reference.
  OdRxModule* pParentModule = pParent->module();
  if (pParentModule && pParentModule != pModule)
    odrxReleaseClassModule(pParentModule);
  pParent->release();
}
}  // namespace

OdRxDictionary* odrxClassDictionaryPtr()
{
  return g_pClassDictionary;
}

void odrxSetClassDictionaryPtr(OdRxDictionary* pClassDictionary)
{
  g_pClassDictionary = pClassDictionary;
}

OdRxClass* odrxCreateClass(const OdString& sClassName, OdRxClass* pParentClass,
                           OdPseudoConstructorType pConstructor, OdInt32 nDwgVersion,
                           OdInt32 nMaintVersion, OdInt32 nProxyFlags, const OdString& sDxfName,
                           const OdString& sAppName, AppNameChangeFuncPtr pAppNameCallback,
                           OdInt32 nCustomFlags)
{
  OdRxModule* pModule = odrxClassCreationModule();

  OdRxObjectImpl<OdDxfClassImpl>* pNew = new OdRxObjectImpl<OdDxfClassImpl>;
  OdSmartPtr<OdRxClass> pClass(pNew, kOdRxObjAttach);
  pNew->init(pModule, pParentClass, pConstructor, sClassName, sDxfName, sAppName,
             pAppNameCallback, nDwgVersion, nMaintVersion, nProxyFlags, nCustomFlags);

  lockParent(pClass);
  if (g_pClassDictionary)
  {
    try
    {
      // An entry of the same name is replaced; the holder releases it.
      g_pClassDictionary->putAt(sClassName, pClass);
    }
    catch (...)
    {
      unlockParent(pClass);
      throw;
    }
  }
  return pClass.detach();
}

void odrxDeleteClass(OdRxClass* pClass)
{
  if (!pClass)
    return;
  if (g_pClassDictionary)
    g_pClassDictionary->remove(pClass->name());
  unlockParent(pClass);
  pClass->release();
}

OdRxObjectPtr odrxCreateObjectByClassName(const OdString& sClassName)
{
  if (!g_pClassDictionary)
    return OdRxObjectPtr();
  OdRxObjectPtr pEntry = g_pClassDictionary->getAt(sClassName);
  // Something other than a descriptor under a class name makes nothing.
  const OdRxClass* pClass = dynamic_cast<const OdRxClass*>(pEntry.get());
  if (!pClass)
    return OdRxObjectPtr();
  return pClass->create();
}

OdRxClass* odrxRegisterClassDesc(OdRxClass* pRegistered, const OdChar* szClassName,
                                 OdRxClass* pParentClass, OdPseudoConstructorType pConstructor,
                                 OdInt32 nDwgVersion, OdInt32 nMaintVersion, OdInt32 nProxyFlags,
                                 const OdChar* szDxfName, const OdChar* szAppName,
                                 AppNameChangeFuncPtr pAppNameCallback, OdInt32 nCustomFlags)
{
  if (pRegistered)
    throw OdError(eExtendedError);
  return odrxCreateClass(OdString(szClassName), pParentClass, pConstructor, nDwgVersion,
                         nMaintVersion, nProxyFlags, OdString(szDxfName), OdString(szAppName),
                         pAppNameCallback, nCustomFlags);
}

void odrxUnregisterClassDesc(OdRxClass*& rpDesc)
{
  if (!rpDesc)
    throw OdError(eNotInitializedYet);
  OdRxClass* pDesc = rpDesc;
  rpDesc = nullptr;
  odrxDeleteClass(pDesc);
}

OdRxObjectPtr odrxCreateObjectOfClass(const OdRxClass* pDesc)
{
  if (!pDesc)
    throw OdError(eNotInitializedYet);
  return pDesc->create();
}

OdRxObject* odrxQueryInterfaceAtLevel(const OdRxObject* pObject, const OdRxClass* pOwnClass,
                                      const OdRxClass* pAsked)
{
  if (!pOwnClass)
    return nullptr;
  if (pAsked == pOwnClass)
  {
    OdRxObject* pSelf = const_cast<OdRxObject*>(pObject);
    pSelf->addRef();
    return pSelf;
  }
  return pOwnClass->getProtocolExtension(pAsked).detach();
}
