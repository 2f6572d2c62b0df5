// Linked data: its strings and its DWG and DXF forms.
#include "OdDbLinkedData.h"

#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbLinkedDataImpl.h"
#include "OdObjectWithImpl.h"
#include "RxDefineMembers.h"

ODRX_DEFINE_MEMBERS_EX(OdDbLinkedData, OdDbObject, L"AcDbLinkedData", &OdDbLinkedData::pseudoConstructor,
                       27, 25, 0x480, L"", L"", 0x180)

namespace
{
// The subclass marker of this level: the registered class name.
const wchar_t kSubclass[] = L"AcDbLinkedData";
}  // namespace

OdRxObjectPtr OdDbLinkedData::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbLinkedData, OdDbLinkedDataImpl>, kOdRxObjAttach);
}

OdDbLinkedData::OdDbLinkedData() : OdDbObject(new OdDbLinkedDataImpl) {}
OdDbLinkedData::OdDbLinkedData(OdDbLinkedDataImpl* pImpl) : OdDbObject(pImpl) {}
OdDbLinkedData::~OdDbLinkedData() = default;

OdResult OdDbLinkedDataImpl::readDwgData(OdDbDwgFiler* pFiler)
{
  m_name = pFiler->readString();
  m_description = pFiler->readString();
  return eOk;
}

void OdDbLinkedDataImpl::writeDwgData(OdDbDwgFiler* pFiler) const
{
  pFiler->writeString(m_name);
  pFiler->writeString(m_description);
}

OdString OdDbLinkedData::name() const
{
  assertOpenForRead();
  return OdDbLinkedDataImpl::getImpl(this)->m_name;
}

void OdDbLinkedData::setName(const OdString& name)
{
  assertWriteEnabled();
  OdDbLinkedDataImpl::getImpl(this)->m_name = name;
}

OdString OdDbLinkedData::description() const
{
  assertOpenForRead();
  return OdDbLinkedDataImpl::getImpl(this)->m_description;
}

void OdDbLinkedData::setDescription(const OdString& description)
{
  assertWriteEnabled();
  OdDbLinkedDataImpl::getImpl(this)->m_description = description;
}

OdResult OdDbLinkedData::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  OdDbObject::readDwgFields(pFiler);
  return OdDbLinkedDataImpl::getImpl(this)->readDwgData(pFiler);
}

void OdDbLinkedData::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertOpenForRead();
  OdDbObject::writeDwgFields(pFiler);
  OdDbLinkedDataImpl::getImpl(this)->writeDwgData(pFiler);
}

OdResult OdDbLinkedData::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbObject::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(kSubclass))) return eOk;
  OdDbLinkedDataImpl* pImpl = OdDbLinkedDataImpl::getImpl(this);
  while (!pFiler->atEndOfSubclass())
  {
    switch (pFiler->nextGroupCode())
    {
      case 1: pImpl->m_name = pFiler->readString(); break;
      case 300: pImpl->m_description = pFiler->readString(); break;
      default: break;
    }
  }
  return eOk;
}

void OdDbLinkedData::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertOpenForRead();
  OdDbObject::writeDxfFields(pFiler);
  pFiler->writeSubclassMarker(OdString(kSubclass));
  const OdDbLinkedDataImpl* pImpl = OdDbLinkedDataImpl::getImpl(this);
  pFiler->writeString(1, pImpl->m_name);
  pFiler->writeString(300, pImpl->m_description);
}
