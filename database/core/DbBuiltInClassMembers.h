// The run-time members of a built-in class, whose descriptor is its entry of the DWG class map.
#ifndef OD_DBBUILTINCLASSMEMBERS_H
#define OD_DBBUILTINCLASSMEMBERS_H

#include "RxDefineMembers.h"

// Registers the built-in class of DWG type nType, taking its names and
// numbers from the built-in class table: while the database module object
// exists, its map entry is filled and entered into the class dictionary;
// otherwise a descriptor of its own is created (odrxCreateClass). Answers the
// descriptor. OdError eExtendedError when pRegistered is set, eInvalidInput
// when the table has no row nType.
OdRxClass* oddbRegisterBuiltInClass(OdRxClass* pRegistered, unsigned nType, OdRxClass* pParent,
                                    OdPseudoConstructorType pConstructor,
                                    AppNameChangeFuncPtr pAppNameCallback);
// Takes a built-in class out of the class dictionary and clears rpDesc; a
// descriptor of its own is deleted. OdError eNotInitializedYet when rpDesc is
// null.
void oddbUnregisterBuiltInClass(OdRxClass*& rpDesc);

// The static members of a built-in class (ODRX_DECLARE_MEMBERS) for DWG type
// nType; the class writes its own ClassName::pseudoConstructor.
#define ODDB_BUILTIN_DEFINE_MEMBERS(ClassName, ParentClass, nType)                                  \
  OdRxClass* ClassName::g_pDesc = nullptr;                                                          \
  OdRxClass* ClassName::classDesc() { return g_pDesc; }                                             \
  OdRxClass* ClassName::getRxClass() const { return g_pDesc; }                                      \
  OdRxObject* ClassName::queryInterface(const OdRxClass* pClass) const                              \
  {                                                                                                 \
    OdRxObject* pAnswer = odrxQueryInterfaceAtLevel(this, g_pDesc, pClass);                         \
    return pAnswer ? pAnswer : ParentClass::queryInterface(pClass);                                 \
  }                                                                                                 \
  void ClassName::unregisterClass() { oddbUnregisterBuiltInClass(g_pDesc); }                        \
  OdSmartPtr<ClassName> ClassName::createObject()                                                   \
  {                                                                                                 \
    return OdSmartPtr<ClassName>(odrxCreateObjectOfClass(g_pDesc));                                 \
  }                                                                                                 \
  void ClassName::registerClassWithAppCallback(AppNameChangeFuncPtr pAppNameCallback)               \
  {                                                                                                 \
    g_pDesc = oddbRegisterBuiltInClass(g_pDesc, nType, ParentClass::classDesc(),                    \
                                       &ClassName::pseudoConstructor, pAppNameCallback);            \
  }                                                                                                 \
  void ClassName::registerClass() { registerClassWithAppCallback(nullptr); }

#endif  // OD_DBBUILTINCLASSMEMBERS_H
