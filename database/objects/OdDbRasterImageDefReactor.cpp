// Image definition reactors: the entity marked modified when its definition changes; the transient
// reactor class.
#include "OdDbRasterImageDefReactor.h"

#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbRasterImageDefImpl.h"
#include "OdDbRasterImageDefTransReactor.h"
#include "OdObjectWithImpl.h"
#include "RxDefineMembers.h"

ODRX_DEFINE_MEMBERS_EX(OdDbRasterImageDefReactor, OdDbObject, L"AcDbRasterImageDefReactor",
                       &OdDbRasterImageDefReactor::pseudoConstructor, 21, 0, 0x8001,
                       L"IMAGEDEF_REACTOR", L"ISM", 0x180)
ODRX_DEFINE_MEMBERS_EX(OdDbRasterImageDefTransReactor, OdDbObjectReactor,
                       L"OdDbRasterImageDefTransReactor", nullptr, 0, 0, 0, L"", L"", 0)

namespace
{
const wchar_t kSubclass[] = L"AcDbRasterImageDefReactor";

OdDbRasterImageDefReactorImpl* reactorImpl(const OdDbRasterImageDefReactor* pReactor)
{
  return static_cast<OdDbRasterImageDefReactorImpl*>(pReactor->impl());
}
}  // namespace

OdRxObjectPtr OdDbRasterImageDefTransReactor::pseudoConstructor()
{
  return OdRxObjectPtr();
}

OdRxObjectPtr OdDbRasterImageDefReactor::pseudoConstructor()
{
  return OdRxObjectPtr(
      new OdObjectWithImpl<OdDbRasterImageDefReactor, OdDbRasterImageDefReactorImpl>,
      kOdRxObjAttach);
}

OdDbRasterImageDefReactor::OdDbRasterImageDefReactor()
    : OdDbObject(new OdDbRasterImageDefReactorImpl)
{
}

OdDbRasterImageDefReactor::OdDbRasterImageDefReactor(OdDbObjectImpl* pImpl) : OdDbObject(pImpl) {}

OdDbRasterImageDefReactor::~OdDbRasterImageDefReactor() = default;

int OdDbRasterImageDefReactor::reserved()
{
  return 0;
}

void OdDbRasterImageDefReactor::erased(const OdDbObject*, bool) {}

void OdDbRasterImageDefReactor::openedForModify(const OdDbObject*)
{
  OdDbObjectPtr pOwner = ownerId().openObject(kOpenForWrite);
  if (pOwner.isNull()) return;
  // Closing the entity (dropping the pointer) then sends its own
  // modification notifications.
  pOwner->impl()->setFlag(OdDbObjectImpl::kModified);
}

OdResult OdDbRasterImageDefReactor::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbObject::readDwgFields(pFiler);
  if (res != eOk) return res;
  reactorImpl(this)->m_classVersion = pFiler->readInt32();
  return eOk;
}

void OdDbRasterImageDefReactor::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbObject::writeDwgFields(pFiler);
  pFiler->writeInt32(reactorImpl(this)->m_classVersion);
}

OdResult OdDbRasterImageDefReactor::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbObject::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(kSubclass))) return eOk;
  OdDbRasterImageDefReactorImpl* pImpl = reactorImpl(this);
  while (!pFiler->atEndOfSubclass())
  {
    switch (pFiler->nextGroupCode())
    {
      case 90:
        pImpl->m_classVersion = pFiler->readInt32();
        break;
      case 330:
      {
        const OdDbObjectId id = pFiler->readObjectId();
        if (isDatabaseResident() && pImpl->ownerId().isNull()) pImpl->setOwnerId(id);
        break;
      }
      default:
        break;
    }
  }
  return eOk;
}

void OdDbRasterImageDefReactor::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbObject::writeDxfFields(pFiler);
  pFiler->writeSubclassMarker(OdString(kSubclass));
  pFiler->writeInt32(90, reactorImpl(this)->m_classVersion);
  pFiler->writeObjectId(330, ownerId());
}
