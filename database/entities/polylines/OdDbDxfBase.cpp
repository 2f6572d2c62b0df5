// The DXF placeholders: the common read that learns a record's kind and hands its id to the real entity.
#include "OdDbDxfBase.h"

#include "OdDbCommonDxfFilerImpl.h"
#include "OdDbDatabase.h"
#include "OdDbDxfFiler.h"
#include "OdDbFilerController.h"
#include "OdDbObjectImpl.h"
#include "OdError.h"
#include "RxDefineMembers.h"

ODRX_DEFINE_MEMBERS_EX(OdDbDxfBase, OdDbEntity, L"OdDbDxfBase", nullptr, 0, 0, 0, L"", L"", 0)

namespace
{
OdDbDxfBase::DxfClassSetter g_pDxfClassSetter = nullptr;
OdDbDxfBase::RecordRewinder g_pRecordRewinder = nullptr;
}  // namespace

// Abstract: creating one by name gives no object.
OdRxObjectPtr OdDbDxfBase::pseudoConstructor()
{
  return OdRxObjectPtr();
}

OdDbDxfBase::OdDbDxfBase() = default;
OdDbDxfBase::~OdDbDxfBase() = default;

void OdDbDxfBase::setLoaderHooks(DxfClassSetter pSetter, RecordRewinder pRewinder)
{
  g_pDxfClassSetter = pSetter;
  g_pRecordRewinder = pRewinder;
}

void OdDbDxfBase::setClassForDxfName(OdDbFiler* pFiler, const OdString& dxfName, OdRxClass* pClass)
{
  OdDbFilerController* pController = pFiler ? pFiler->controller() : nullptr;
  if (pController && pClass && g_pDxfClassSetter) g_pDxfClassSetter(pController, dxfName, pClass);
}

OdResult OdDbDxfBase::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  OdDbObjectId ownerId;
  bool paperSpace = false;
  while (!pFiler->atEndOfSubclass())
  {
    const int code = pFiler->nextGroupCode();
    if (code == 330)
      ownerId = pFiler->readObjectId();
    else if (code == 67)
      paperSpace = pFiler->readInt16() != 0;
  }
  OdDbDatabase* pDb = pFiler->database();
  if (ownerId.isNull() && takesDefaultOwner() && pDb && !objectId().isNull())
    setOwnerId(paperSpace ? pDb->getPaperSpaceId() : pDb->getModelSpaceId());
  if (pFiler->atSubclassMarker(OdString(L"AcDbEntity")))
  {
    while (!pFiler->atEndOfSubclass()) pFiler->nextGroupCode();
  }
  return eOk;
}

OdResult OdDbDxfBase::noReplacement(OdDbDxfFiler*)
{
  return eBadDxfSequence;
}

OdResult OdDbDxfBase::dxfIn(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  // Where the record's groups start, and the line count of a text file.
  const OdUInt64 start = pFiler->tell();
  OdDbCommonDxfFilerImpl* pFileFiler = dynamic_cast<OdDbCommonDxfFilerImpl*>(pFiler);
  const OdInt64 line = pFileFiler ? pFileFiler->lineNumber() : 0;
  const OdResult result = pFiler->dwgVersion() <= 16 ? readDxfFieldsR12(pFiler) : readDxfFields(pFiler);
  if (result != eOk) return result;
  if (!createReplacement(m_pReplacement) || m_pReplacement.isNull())
  {
    m_pReplacement.release();
    return noReplacement(pFiler);
  }
  // The replacement takes the id, the handle and the owner; nothing else.
  OdDbObjectImpl::handOverTo(this, m_pReplacement, false, false, false);
  // The loader knows where the record's groups start, even when the first of
  // them was read and pushed back before this read began.
  OdDbFilerController* pController = pFiler->controller();
  if (!(pController && g_pRecordRewinder && g_pRecordRewinder(pController)))
  {
    pFiler->seek(OdInt64(start), 0);
    if (pFileFiler) pFileFiler->setLineNumber(line);
  }
  return m_pReplacement->dxfIn(pFiler);
}
