// Class descriptors: the OdRxClass base, the implementation chain and the root descriptor.
#include "RxClassImpl.h"

#include "OdError.h"
#include "OdSmartPtr.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdRxClass, OdRxObject)

// ---- OdRxClass ----

OdRxObjectPtr OdRxClass::addProtocolExtension(const OdRxClass*, const OdRxObject*)
{
  throw OdError(eNotApplicable);
}

OdRxObjectPtr OdRxClass::getProtocolExtension(const OdRxClass*) const
{
  throw OdError(eNotApplicable);
}

OdRxObjectPtr OdRxClass::removeProtocolExtension(const OdRxClass*)
{
  throw OdError(eNotApplicable);
}

bool OdRxClass::isDerivedFrom(const OdRxClass* pClass) const
{
  for (const OdRxClass* pLevel = this; pLevel; pLevel = pLevel->parent())
  {
    if (pLevel == pClass)
      return true;
  }
  return false;
}

OdPseudoConstructorType OdRxClass::constructor()
{
  return nullptr;
}

// ---- OdRxClassProtocolExtImpl ----

OdRxClassProtocolExtImpl::~OdRxClassProtocolExtImpl()
{
  OdRxProtocolExtNode* pNode = m_pFirstExtension;
  m_pFirstExtension = nullptr;
  while (pNode)
  {
    OdRxProtocolExtNode* pNext = pNode->m_pNext;
    pNode->m_pExtension->release();
    if (pNode->m_pProtocolClass)
      pNode->m_pProtocolClass->release();
    delete pNode;
    pNode = pNext;
  }
}

OdRxObjectPtr OdRxClassProtocolExtImpl::addProtocolExtension(const OdRxClass* pProtocolClass,
                                                             const OdRxObject* pExtension)
{
  if (!pExtension)
    return removeProtocolExtension(pProtocolClass);

  OdRxObject* pNewExtension = const_cast<OdRxObject*>(pExtension);
  for (OdRxProtocolExtNode* pNode = m_pFirstExtension; pNode; pNode = pNode->m_pNext)
  {
    if (pNode->m_pProtocolClass == pProtocolClass)
    {
      // The node's reference on the old extension passes to the caller.
      pNewExtension->addRef();
      OdRxObject* pOld = pNode->m_pExtension;
      pNode->m_pExtension = pNewExtension;
      return OdRxObjectPtr(pOld, kOdRxObjAttach);
    }
  }

  OdRxClass* pProtocol = const_cast<OdRxClass*>(pProtocolClass);
  OdRxProtocolExtNode* pNode = new OdRxProtocolExtNode{pProtocol, pNewExtension, m_pFirstExtension};
  if (pProtocol)
    pProtocol->addRef();
  pNewExtension->addRef();
  m_pFirstExtension = pNode;
  return OdRxObjectPtr();
}

OdRxObjectPtr OdRxClassProtocolExtImpl::getProtocolExtension(const OdRxClass* pProtocolClass) const
{
  for (const OdRxProtocolExtNode* pNode = m_pFirstExtension; pNode; pNode = pNode->m_pNext)
  {
    if (pNode->m_pProtocolClass == pProtocolClass)
      return OdRxObjectPtr(pNode->m_pExtension);
  }
  return OdRxObjectPtr();
}

OdRxObjectPtr OdRxClassProtocolExtImpl::removeProtocolExtension(const OdRxClass* pProtocolClass)
{
  for (OdRxProtocolExtNode** ppLink = &m_pFirstExtension; *ppLink; ppLink = &(*ppLink)->m_pNext)
  {
    OdRxProtocolExtNode* pNode = *ppLink;
    if (pNode->m_pProtocolClass == pProtocolClass)
    {
      *ppLink = pNode->m_pNext;
      // The node's reference on the extension passes to the caller.
      OdRxObjectPtr pExtension(pNode->m_pExtension, kOdRxObjAttach);
      if (pNode->m_pProtocolClass)
        pNode->m_pProtocolClass->release();
      delete pNode;
      return pExtension;
    }
  }
  return OdRxObjectPtr();
}

OdRxObjectPtr OdRxClassProtocolExtImpl::create() const
{
  return OdRxObjectPtr();
}

OdString OdRxClassProtocolExtImpl::appName() const
{
  return OdString();
}

AppNameChangeFuncPtr OdRxClassProtocolExtImpl::appNameChangeCallback() const
{
  return nullptr;
}

OdString OdRxClassProtocolExtImpl::dxfName() const
{
  return OdString();
}

OdInt32 OdRxClassProtocolExtImpl::getClassVersion(OdInt32* pMaintVersion) const
{
  if (pMaintVersion)
    *pMaintVersion = 0;
  return 0;
}

OdUInt32 OdRxClassProtocolExtImpl::proxyFlags() const
{
  return 0;
}

OdPseudoConstructorType OdRxClassProtocolExtImpl::constructor()
{
  return nullptr;
}

void OdRxClassProtocolExtImpl::setConstructor(OdPseudoConstructorType)
{
  throw OdError(eNotApplicable);
}

OdUInt32 OdRxClassProtocolExtImpl::customFlags() const
{
  return 0;
}

// ---- OdRxBaseClassImpl ----

OdRxBaseClassImpl::OdRxBaseClassImpl() : m_pModule(nullptr), m_pParent(nullptr), m_overrules{}
{
}

OdRxBaseClassImpl::~OdRxBaseClassImpl()
{
  clearOverrules();
}

void OdRxBaseClassImpl::clearOverrules()
{
  for (OdRxOverruleNode*& pHead : m_overrules)
  {
    OdRxOverruleNode* pNode = pHead;
    pHead = nullptr;
    while (pNode)
    {
      OdRxOverruleNode* pNext = pNode->m_pNext;
      delete pNode;
      pNode = pNext;
    }
  }
}

// ---- OdRxClassConsImpl ----

namespace
{
// What a class makes when its pseudo-constructor was reset: nothing.
OdRxObjectPtr makeNothing()
{
  return OdRxObjectPtr();
}
}  // namespace

OdRxClassConsImpl::OdRxClassConsImpl() : m_pConstructor(&makeNothing) {}

OdRxObjectPtr OdRxClassConsImpl::create() const
{
  if (!m_pConstructor)
    throw OdError(eNotApplicable);
  return m_pConstructor();
}

void OdRxClassConsImpl::setConstructor(OdPseudoConstructorType pConstructor)
{
  m_pConstructor = pConstructor ? pConstructor : &makeNothing;
}

// ---- OdDxfClassImpl ----

OdDxfClassImpl::OdDxfClassImpl()
  : m_pAppNameCallback(nullptr), m_nProxyFlags(0), m_nCustomFlags(0), m_nMaintVersion(0),
    m_nDwgVersion(0)
{
}

void OdDxfClassImpl::init(OdRxModule* pModule, OdRxClass* pParent,
                          OdPseudoConstructorType pConstructor, const OdString& sName,
                          const OdString& sDxfName, const OdString& sAppName,
                          AppNameChangeFuncPtr pAppNameCallback, OdInt32 nDwgVersion,
                          OdInt32 nMaintVersion, OdInt32 nProxyFlags, OdInt32 nCustomFlags)
{
  m_pModule = pModule;
  m_pParent = pParent;
  m_pConstructor = pConstructor;
  m_sName = sName;
  m_sDxfName = sDxfName;
  m_sAppName = sAppName;
  m_pAppNameCallback = pAppNameCallback;
  m_nDwgVersion = static_cast<OdUInt16>(nDwgVersion);
  m_nMaintVersion = static_cast<OdUInt16>(nMaintVersion);
  m_nProxyFlags = static_cast<OdUInt32>(nProxyFlags);
  m_nCustomFlags = static_cast<OdUInt32>(nCustomFlags);
}

void odrxInitClassDesc(OdDxfClassImpl* pDesc, OdRxModule* pModule, OdRxClass* pParent,
                       OdPseudoConstructorType pConstructor, const OdString& sName,
                       const OdString& sDxfName, const OdString& sAppName,
                       AppNameChangeFuncPtr pAppNameCallback, OdInt32 nDwgVersion,
                       OdInt32 nMaintVersion, OdInt32 nProxyFlags, OdInt32 nCustomFlags)
{
  pDesc->init(pModule, pParent, pConstructor, sName, sDxfName, sAppName, pAppNameCallback,
              nDwgVersion, nMaintVersion, nProxyFlags, nCustomFlags);
}

OdInt32 OdDxfClassImpl::getClassVersion(OdInt32* pMaintVersion) const
{
  if (pMaintVersion)
    *pMaintVersion = m_nMaintVersion;
  return m_nDwgVersion;
}

// ---- RxClass ----

OdString RxClass::name() const
{
  return OdString(L"OdRxObject");
}
