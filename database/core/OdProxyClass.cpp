// The descriptor of classes a drawing names but the program has no class for.
#include "OdProxyClass.h"

#include "OdDbEntity.h"
#include "OdDbObject.h"
#include "OdDbObjectImpl.h"
#include "OdError.h"
#include "OdProxyStuff.h"
#include "RxDefineMembers.h"

OdRxObjectPtr OdProxyClass::pseudoConstructor()
{
  return OdRxObjectPtr(static_cast<OdProxyClass*>(new OdRxObjectImpl<OdProxyClass>), kOdRxObjAttach);
}

// Parent: OdRxClass's descriptor, which the members' queryInterface falls back to.
OdRxClass* OdProxyClass::g_pDesc = nullptr;
OdRxClass* OdProxyClass::classDesc() { return g_pDesc; }
OdRxClass* OdProxyClass::getRxClass() const { return g_pDesc; }
OdRxObject* OdProxyClass::queryInterface(const OdRxClass* pClass) const
{
  OdRxObject* pAnswer = odrxQueryInterfaceAtLevel(this, g_pDesc, pClass);
  return pAnswer ? pAnswer : OdRxClass::queryInterface(pClass);
}
void OdProxyClass::unregisterClass() { odrxUnregisterClassDesc(g_pDesc); }
OdSmartPtr<OdProxyClass> OdProxyClass::createObject()
{
  return OdSmartPtr<OdProxyClass>(pseudoConstructor());
}
void OdProxyClass::registerClassWithAppCallback(AppNameChangeFuncPtr pAppNameCallback)
{
  g_pDesc = odrxRegisterClassDesc(g_pDesc, L"OdProxyClass", OdRxClass::classDesc(), &OdProxyClass::pseudoConstructor,
                                  0, 0, 0, L"", L"", pAppNameCallback, 0);
}
void OdProxyClass::registerClass() { registerClassWithAppCallback(nullptr); }

OdProxyClass::OdProxyClass() = default;

OdProxyClass::~OdProxyClass() = default;

void OdProxyClass::copyFrom(const OdRxObject* pSource)
{
  OdRxObjectPtr pInterface;
  if (pSource && OdRxClass::classDesc())
    pInterface.attach(pSource->queryInterface(OdRxClass::classDesc()));
  const OdRxClass* pClass = static_cast<const OdRxClass*>(pInterface.get());
  if (!pClass) throw OdError(eObjectHasWrongType);
  m_className = pClass->name();
  m_dxfName = pClass->dxfName();
  m_appName = pClass->appName();
  m_proxyFlags = OdInt32(pClass->proxyFlags());
  m_isEntity = pClass->isDerivedFrom(OdDbEntity::classDesc());
  m_dwgVersion = pClass->getClassVersion(&m_maintVersion);
}

OdRxObjectPtr OdProxyClass::create() const
{
  OdRxObjectPtr pObject = odrxCreateObjectByClassName(m_className);
  if (!pObject.isNull()) return pObject;
  pObject = odrxCreateObjectByClassName(OdString(m_isEntity ? L"AcDbProxyEntity" : L"AcDbProxyObject"));
  OdDbObject* pDbObject = (!pObject.isNull() && pObject->getRxClass() &&
                               pObject->getRxClass()->isDerivedFrom(OdDbObject::classDesc()))
                              ? static_cast<OdDbObject*>(pObject.get())
                              : nullptr;
  OdProxyStuff* pStuff = pDbObject ? OdDbObjectImpl::getImpl(pDbObject)->proxyStuff() : nullptr;
  if (pStuff) pStuff->m_pClass = const_cast<OdProxyClass*>(this);
  return pObject;
}

OdString OdProxyClass::appName() const { return m_appName; }

AppNameChangeFuncPtr OdProxyClass::appNameChangeCallback() const { return nullptr; }

OdString OdProxyClass::dxfName() const { return m_dxfName; }

OdString OdProxyClass::name() const { return m_className; }

OdInt32 OdProxyClass::getClassVersion(OdInt32* pMaintVersion) const
{
  if (pMaintVersion) *pMaintVersion = m_maintVersion;
  return m_dwgVersion;
}

OdUInt32 OdProxyClass::proxyFlags() const { return OdUInt32(m_proxyFlags); }

bool OdProxyClass::isDerivedFrom(const OdRxClass* pClass) const
{
  const OdRxClass* pBase = m_isEntity ? OdDbEntity::classDesc() : OdDbObject::classDesc();
  return pBase ? pBase->isDerivedFrom(pClass) : false;
}

OdRxClass* OdProxyClass::parent() const { return OdRxObject::classDesc(); }

OdRxModule* OdProxyClass::module() const { return nullptr; }

void OdProxyClass::setConstructor(OdPseudoConstructorType) {}

OdUInt32 OdProxyClass::customFlags() const { return 0; }
