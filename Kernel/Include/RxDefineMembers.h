// Definitions of the static run-time members that ODRX_DECLARE_MEMBERS declares.
// Include in the .cpp of a run-time class and place one of the macros below there.
#ifndef OD_RXDEFINEMEMBERS_H
#define OD_RXDEFINEMEMBERS_H

#include "OdRxClass.h"
#include "OdSmartPtr.h"
#include "RxObjectImpl.h"

// Out-of-line bodies shared by every expansion.

// registerClass: throws OdError eExtendedError when pRegistered is set; else answers
// odrxCreateClass with the given values.
OdRxClass* odrxRegisterClassDesc(OdRxClass* pRegistered, const OdChar* szClassName,
                                 OdRxClass* pParentClass, OdPseudoConstructorType pConstructor,
                                 OdInt32 nDwgVersion, OdInt32 nMaintVersion, OdInt32 nProxyFlags,
                                 const OdChar* szDxfName, const OdChar* szAppName,
                                 AppNameChangeFuncPtr pAppNameCallback, OdInt32 nCustomFlags);

// unregisterClass: throws OdError eNotInitializedYet when rpDesc is null; else
// deletes the descriptor and sets rpDesc to null.
void odrxUnregisterClassDesc(OdRxClass*& rpDesc);

// createObject: throws OdError eNotInitializedYet when pDesc is null; else
// answers pDesc->create().
OdRxObjectPtr odrxCreateObjectOfClass(const OdRxClass* pDesc);

// One level of queryInterface: pObject itself (with a reference added) when
// pAsked is pOwnClass, else pOwnClass's own extension for pAsked, else null.
// A null pOwnClass (class not registered) answers null.
OdRxObject* odrxQueryInterfaceAtLevel(const OdRxObject* pObject, const OdRxClass* pOwnClass,
                                      const OdRxClass* pAsked);

#define ODRX_WIDEN_IMPL(text) L##text
#define ODRX_WIDEN(text) ODRX_WIDEN_IMPL(text)

// Members every class gets; its registration comes from the macros below.
#define ODRX_DEFINE_RTTI_MEMBERS(ClassName, ParentClass)                         \
  OdRxClass* ClassName::g_pDesc = nullptr;                                       \
  OdRxClass* ClassName::classDesc() { return g_pDesc; }                          \
  OdRxClass* ClassName::getRxClass() const { return g_pDesc; }                   \
  OdRxObject* ClassName::queryInterface(const OdRxClass* pClass) const           \
  {                                                                              \
    OdRxObject* pAnswer = odrxQueryInterfaceAtLevel(this, g_pDesc, pClass);      \
    return pAnswer ? pAnswer : ParentClass::queryInterface(pClass);              \
  }                                                                              \
  void ClassName::unregisterClass() { odrxUnregisterClassDesc(g_pDesc); }        \
  OdSmartPtr<ClassName> ClassName::createObject()                                \
  {                                                                              \
    return OdSmartPtr<ClassName>(odrxCreateObjectOfClass(g_pDesc));              \
  }

// Full form: registered name (wide literal), pseudo-constructor (or nullptr),
// DWG version, maintenance version, proxy flags, DXF name, application name
// (wide literals) and custom flags, as persistent classes need them.
#define ODRX_DEFINE_MEMBERS_EX(ClassName, ParentClass, szRegName, pConstructor, nDwgVersion,  \
                               nMaintVersion, nProxyFlags, szDxfName, szAppName, nCustomFlags) \
  ODRX_DEFINE_RTTI_MEMBERS(ClassName, ParentClass)                                        \
  void ClassName::registerClassWithAppCallback(AppNameChangeFuncPtr pAppNameCallback)     \
  {                                                                                       \
    g_pDesc = odrxRegisterClassDesc(g_pDesc, szRegName, ParentClass::classDesc(),         \
                                    pConstructor, nDwgVersion, nMaintVersion, nProxyFlags, \
                                    szDxfName, szAppName, pAppNameCallback, nCustomFlags); \
  }                                                                                       \
  void ClassName::registerClass() { registerClassWithAppCallback(nullptr); }

// A class that cannot be created through its descriptor (abstract interfaces),
// registered under its own name or under szRegName.
#define ODRX_NO_CONS_DEFINE_MEMBERS_ALTNAME(ClassName, ParentClass, szRegName) \
  ODRX_DEFINE_MEMBERS_EX(ClassName, ParentClass, szRegName, nullptr, 0, 0, 0, L"", L"", 0)
#define ODRX_NO_CONS_DEFINE_MEMBERS(ClassName, ParentClass) \
  ODRX_NO_CONS_DEFINE_MEMBERS_ALTNAME(ClassName, ParentClass, ODRX_WIDEN(#ClassName))

// A class whose pseudo-constructor makes a new counted ImplClass (ClassName or a
// class derived from it).
#define ODRX_CONS_DEFINE_MEMBERS(ClassName, ParentClass, ImplClass)                         \
  OdRxObjectPtr ClassName::pseudoConstructor()                                             \
  {                                                                                        \
    ClassName* pObject = new OdRxObjectImpl<ImplClass>;                                    \
    return OdRxObjectPtr(pObject, kOdRxObjAttach);                                         \
  }                                                                                        \
  ODRX_DEFINE_MEMBERS_EX(ClassName, ParentClass, ODRX_WIDEN(#ClassName),                   \
                         &ClassName::pseudoConstructor, 0, 0, 0, L"", L"", 0)

// A class that writes its own ClassName::pseudoConstructor.
#define ODRX_USER_CONS_DEFINE_MEMBERS(ClassName, ParentClass)                 \
  ODRX_DEFINE_MEMBERS_EX(ClassName, ParentClass, ODRX_WIDEN(#ClassName),      \
                         &ClassName::pseudoConstructor, 0, 0, 0, L"", L"", 0)

#endif  // OD_RXDEFINEMEMBERS_H
