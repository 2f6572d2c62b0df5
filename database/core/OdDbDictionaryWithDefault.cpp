// Dictionaries with a default entry, and their DWG form.
#include "OdDbDictionaryWithDefault.h"

#include "OdDbDictionaryWithDefaultImpl.h"
#include "OdDbDwgFiler.h"
#include "OdObjectWithImpl.h"
#include "RxDefineMembers.h"

ODRX_DEFINE_MEMBERS_EX(OdDbDictionaryWithDefault, OdDbDictionary, L"AcDbDictionaryWithDefault",
                       &OdDbDictionaryWithDefault::pseudoConstructor, 22, 42, 0x8000, L"ACDBDICTIONARYWDFLT",
                       L"ObjectDBX Classes", 384)

OdDbDictionaryWithDefaultImpl* OdDbDictionaryWithDefaultImpl::getImpl(const OdDbDictionaryWithDefault* pDict)
{
  return static_cast<OdDbDictionaryWithDefaultImpl*>(pDict->impl());
}

OdRxObjectPtr OdDbDictionaryWithDefault::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbDictionaryWithDefault, OdDbDictionaryWithDefaultImpl>,
                       kOdRxObjAttach);
}

OdDbDictionaryWithDefault::OdDbDictionaryWithDefault() : OdDbDictionary(new OdDbDictionaryWithDefaultImpl) {}

OdDbDictionaryWithDefault::OdDbDictionaryWithDefault(OdDbObjectImpl* pImpl) : OdDbDictionary(pImpl) {}

OdDbDictionaryWithDefault::~OdDbDictionaryWithDefault() = default;

OdDbObjectId OdDbDictionaryWithDefault::defaultId() const
{
  return OdDbDictionaryWithDefaultImpl::getImpl(this)->m_defaultId;
}

void OdDbDictionaryWithDefault::setDefaultId(const OdDbObjectId& id)
{
  OdDbDictionaryWithDefaultImpl::getImpl(this)->m_defaultId = id;
}

OdResult OdDbDictionaryWithDefault::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled(true, true);
  const OdResult res = OdDbDictionary::readDwgFields(pFiler);
  if (res != eOk)
    return res;
  OdDbDictionaryWithDefaultImpl::getImpl(this)->m_defaultId = pFiler->readSoftPointerId();
  return eOk;
}

void OdDbDictionaryWithDefault::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbDictionary::writeDwgFields(pFiler);
  pFiler->writeHardPointerId(OdDbDictionaryWithDefaultImpl::getImpl(this)->m_defaultId);
}
