// The overrule registry: the per-class overrule lists, the global switch and dispatch.
#include "OdRxOverrule.h"

#include "OdRxDictionary.h"
#include "OdString.h"
#include "RxClassImpl.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdRxOverrule, OdRxObject)

bool OdRxOverrule::s_bIsOverruling = false;

namespace
{
// Registered names of the ancestors that fix a family, by family index.
struct FamilyName
{
  const OdChar* m_szName;
  OdRxOverrule::Family m_family;
};

const FamilyName kFamilyNames[] = {
    {L"OdGiDrawableOverrule", OdRxOverrule::kDrawableFamily},
    {L"OdDbObjectOverrule", OdRxOverrule::kObjectFamily},
    {L"OdDgElementOverrule", OdRxOverrule::kObjectFamily},
    {L"OdDbPropertiesOverrule", OdRxOverrule::kPropertiesFamily},
    {L"OdDgPropertiesOverrule", OdRxOverrule::kPropertiesFamily},
    {L"OdDbGeometryOverrule", OdRxOverrule::kGeometryFamily},
    {L"OdDgGeometryOverrule", OdRxOverrule::kGeometryFamily},
    {L"OdDbHighlightOverrule", OdRxOverrule::kHighlightFamily},
    {L"OdDgHighlightOverrule", OdRxOverrule::kHighlightFamily},
    {L"OdDbSubentityOverrule", OdRxOverrule::kSubentityFamily},
    {L"OdDgSubentityOverrule", OdRxOverrule::kSubentityFamily},
    {L"OdDbGripOverrule", OdRxOverrule::kGripFamily},
    {L"OdDgGripOverrule", OdRxOverrule::kGripFamily},
    {L"OdDbTransformOverrule", OdRxOverrule::kTransformFamily},
    {L"OdDgTransformOverrule", OdRxOverrule::kTransformFamily},
    {L"OdDbOsnapOverrule", OdRxOverrule::kOsnapFamily},
    {L"OdDgOsnapOverrule", OdRxOverrule::kOsnapFamily},
    {L"OdDbVisibilityOverrule", OdRxOverrule::kVisibilityFamily},
    {L"OdDgVisibilityOverrule", OdRxOverrule::kVisibilityFamily},
};

// The overrule lists of a descriptor; null for descriptors that have none (the
// descriptor of OdRxObject, or any other implementation of OdRxClass).
OdRxBaseClassImpl* overruleHolder(const OdRxObject* pClass)
{
  return dynamic_cast<OdRxBaseClassImpl*>(const_cast<OdRxObject*>(pClass));
}

// Calls visit(descriptor) for every descriptor with overrule lists in the class
// dictionary, in id order. The dictionary stays locked by the iterator meanwhile.
template <class Visit>
void forEachRegisteredClass(Visit visit)
{
  OdRxDictionary* pClasses = odrxClassDictionaryPtr();
  if (!pClasses) return;
  OdRxDictionaryIteratorPtr pIter = pClasses->newIterator(OdRx::kDictCollated);
  if (pIter.isNull()) return;
  for (; !pIter->done(); pIter->next())
  {
    OdRxObjectPtr pEntry = pIter->object();
    if (OdRxBaseClassImpl* pClass = overruleHolder(pEntry.get())) visit(pClass);
  }
}
}  // namespace

OdRxOverrule::OdRxOverrule() : m_pNextNode(nullptr) {}

OdRxOverrule::Family OdRxOverrule::familyOf(const OdRxClass* pOverruleClass)
{
  const OdRxClass* pOverruleBase = OdRxOverrule::classDesc();
  if (!pOverruleBase) return kNoFamily;
  // The ancestor right below OdRxOverrule names the family.
  const OdRxClass* pLevel = pOverruleClass;
  while (pLevel && pLevel->parent() != pOverruleBase) pLevel = pLevel->parent();
  if (!pLevel) return kNoFamily;
  const OdString sName = pLevel->name();
  for (const FamilyName& entry : kFamilyNames)
  {
    if (sName == entry.m_szName) return entry.m_family;
  }
  return kNoFamily;
}

OdResult OdRxOverrule::addOverrule(OdRxClass* pClass, OdRxOverrule* pOverrule, bool bAddAtLast)
{
  if (!pClass || !pOverrule) return eInvalidInput;
  const Family family = familyOf(pOverrule->getRxClass());
  if (family == kNoFamily) return eInvalidInput;

  forEachRegisteredClass(
      [&](OdRxBaseClassImpl* pHolder)
      {
        if (!pHolder->isDerivedFrom(pClass)) return;
        OdRxOverruleNode*& pHead = pHolder->overruleList(family);
        if (bAddAtLast)
        {
          OdRxOverruleNode** ppLink = &pHead;
          while (*ppLink) ppLink = &(*ppLink)->m_pNext;
          *ppLink = new OdRxOverruleNode{pOverrule, nullptr};
        }
        else
        {
          pHead = new OdRxOverruleNode{pOverrule, pHead};
        }
      });
  return eOk;
}

OdResult OdRxOverrule::removeOverrule(OdRxClass* pClass, OdRxOverrule* pOverrule)
{
  if (!pClass || !pOverrule) return eInvalidInput;
  const Family family = familyOf(pOverrule->getRxClass());
  if (family == kNoFamily) return eInvalidInput;

  bool bRemoved = false;
  forEachRegisteredClass(
      [&](OdRxBaseClassImpl* pHolder)
      {
        if (!pHolder->isDerivedFrom(pClass)) return;
        for (OdRxOverruleNode** ppLink = &pHolder->overruleList(family); *ppLink;
             ppLink = &(*ppLink)->m_pNext)
        {
          OdRxOverruleNode* pNode = *ppLink;
          if (pNode->m_pOverrule == pOverrule)
          {
            *ppLink = pNode->m_pNext;
            delete pNode;
            bRemoved = true;
            break;
          }
        }
      });
  return bRemoved ? eOk : eKeyNotFound;
}

bool OdRxOverrule::hasOverrule(const OdRxObject* pSubject, const OdRxClass* pOverruleClass)
{
  if (!pSubject) return false;
  const Family family = familyOf(pOverruleClass);
  if (family == kNoFamily) return false;
  OdRxBaseClassImpl* pHolder = overruleHolder(pSubject->getRxClass());
  return pHolder && pHolder->overruleList(family) != nullptr;
}

void OdRxOverrule::setIsOverruling(bool bIsOverruling)
{
  s_bIsOverruling = bIsOverruling;
}

OdRxOverrule* OdRxOverrule::findApplicable(OdRxOverruleNode* pNode, const OdRxObject* pSubject)
{
  for (; pNode; pNode = pNode->m_pNext)
  {
    OdRxOverrule* pOverrule = pNode->m_pOverrule;
    if (pOverrule->isApplicable(pSubject))
    {
      pOverrule->m_pNextNode = pNode->m_pNext;
      return pOverrule;
    }
  }
  return nullptr;
}

OdRxOverrule* OdRxOverrule::firstApplicable(const OdRxObject* pSubject, int nFamily)
{
  if (!pSubject || nFamily < 0 || nFamily >= kFamilyCount) return nullptr;
  OdRxBaseClassImpl* pHolder = overruleHolder(pSubject->getRxClass());
  if (!pHolder) return nullptr;
  return findApplicable(pHolder->overruleList(nFamily), pSubject);
}

OdRxOverrule* OdRxOverrule::nextApplicable(const OdRxObject* pSubject) const
{
  return findApplicable(m_pNextNode, pSubject);
}

void odrxRemoveAllOverrules()
{
  forEachRegisteredClass([](OdRxBaseClassImpl* pHolder) { pHolder->clearOverrules(); });
}
