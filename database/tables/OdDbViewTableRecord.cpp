// View records: their own fields, closing, id swapping, the audit and the
// view-information and thumbnail xrecords of the extension dictionary.
#include "OdDbViewTableRecord.h"

#include <algorithm>
#include <utility>

#include "DbAudit.h"
#include "DbBuiltInClassMembers.h"
#include "OdAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbSymbolTableImpl.h"
#include "OdDbViewTableRecordImpl.h"
#include "OdDbXrecord.h"
#include "OdError.h"
#include "OdObjectWithImpl.h"
#include "OdResBuf.h"
#include "OdResultMessages.h"

ODDB_BUILTIN_DEFINE_MEMBERS(OdDbViewTableRecord, OdDbAbstractViewTableRecord, 61)

namespace
{
const double kPaperLensLength = 50.0;
const wchar_t kViewInfoName[] = L"ADSK_XREC_VTRVIEWINFO";
const wchar_t kThumbnailName[] = L"ADSK_XREC_VTRTHUMBNAIL";
const OdUInt32 kThumbnailChunk = 127;

OdDbViewTableRecordImpl* viewImpl(const OdDbViewTableRecord* pRecord)
{
  return OdDbViewTableRecordImpl::getImpl(pRecord);
}

// The named xrecord of the view's extension dictionary. Without bCreate it
// is opened as asked and null when missing (nothing is created); with it the
// dictionary and the xrecord (merge style 1) are made as needed and it is
// opened for write. Another kind of entry counts as missing.
OdDbXrecordPtr openNamedXrecord(const OdDbViewTableRecord* pView, const wchar_t* name, bool bCreate,
                                int mode)
{
  if (bCreate) return const_cast<OdDbViewTableRecord*>(pView)->getOrCreateXrecord(OdString(name), 1);
  OdDbObjectPtr pDictObject = pView->extensionDictionary().openObject(kOpenForRead);
  if (!oddbIsKindOf(pDictObject, OdDbDictionary::classDesc())) return OdDbXrecordPtr();
  OdDbObjectPtr pEntry = static_cast<OdDbDictionary*>(pDictObject.get())->openAt(OdString(name), mode);
  if (!oddbIsKindOf(pEntry, OdDbXrecord::classDesc())) return OdDbXrecordPtr();
  return OdDbXrecordPtr(static_cast<OdDbXrecord*>(pEntry.get()));
}

OdResBufPtr newBool(int code, bool value)
{
  OdResBufPtr pItem = OdResBuf::newResBuf(code);
  pItem->setBool(value);
  return pItem;
}

// The view-information record; a new one gets its four placeholders.
OdDbXrecordPtr openViewInfoXrecord(const OdDbViewTableRecord* pView, bool bCreate)
{
  OdDbXrecordPtr pXrec = openNamedXrecord(pView, kViewInfoName, bCreate, kOpenForRead);
  if (bCreate && !pXrec.isNull() && pXrec->resBufChain().isNull())
  {
    OdResBufPtr pHead = newBool(290, false);
    OdResBufPtr pItem = pHead;
    for (int code : {292, 293, 294})
    {
      OdResBufPtr pNext = newBool(code, false);
      pItem->setNext(pNext.get());
      pItem = pNext;
    }
    pXrec->setResBufChain(pHead.get());
  }
  return pXrec;
}

// The first item of the chain with either code; null when none.
OdResBuf* findSlot(const OdResBufPtr& pHead, int valueCode, int placeholderCode)
{
  for (OdResBufPtr pItem = pHead; !pItem.isNull(); pItem = pItem->next())
    if (pItem->restype() == valueCode || pItem->restype() == placeholderCode) return pItem.get();
  return nullptr;
}

// The value item of a slot (null when the slot is a placeholder or missing).
OdResBufPtr readSlot(const OdDbViewTableRecord* pView, int valueCode, int placeholderCode)
{
  pView->assertReadEnabled();
  OdDbXrecordPtr pXrec = openViewInfoXrecord(pView, false);
  if (pXrec.isNull()) return OdResBufPtr();
  OdResBufPtr pHead = pXrec->resBufChain();
  OdResBuf* pSlot = findSlot(pHead, valueCode, placeholderCode);
  if (!pSlot || pSlot->restype() != valueCode) return OdResBufPtr();
  return OdResBufPtr(pSlot);
}

// Finds the slot in a new or existing record and lets `change` edit it; the
// chain is stored back when `change` answers true.
template <class Change>
void writeSlot(OdDbViewTableRecord* pView, int valueCode, int placeholderCode, Change change)
{
  pView->assertWriteEnabled();
  OdDbXrecordPtr pXrec = openViewInfoXrecord(pView, true);
  if (pXrec.isNull()) return;
  OdResBufPtr pHead = pXrec->resBufChain();
  OdResBuf* pSlot = findSlot(pHead, valueCode, placeholderCode);
  if (pSlot && change(pSlot)) pXrec->setResBufChain(pHead.get());
}

// Turns a slot back into its placeholder.
void clearSlot(OdResBuf* pSlot, int placeholderCode)
{
  pSlot->setRestype(placeholderCode);
  pSlot->setBool(false);
}
}  // namespace

// The record --------------------------------------------------------------------------

OdRxObjectPtr OdDbViewTableRecord::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbViewTableRecord, OdDbViewTableRecordImpl>,
                       kOdRxObjAttach);
}

OdDbViewTableRecord::OdDbViewTableRecord() : OdDbAbstractViewTableRecord(new OdDbViewTableRecordImpl) {}
OdDbViewTableRecord::OdDbViewTableRecord(OdDbObjectImpl* pImpl) : OdDbAbstractViewTableRecord(pImpl) {}
OdDbViewTableRecord::~OdDbViewTableRecord() = default;

bool OdDbViewTableRecord::isPaperspaceView() const
{
  assertReadEnabled();
  return viewImpl(this)->isPaperspace();
}
void OdDbViewTableRecord::setIsPaperspaceView(bool paperspace)
{
  assertWriteEnabled();
  OdDbViewTableRecordImpl* pImpl = viewImpl(this);
  const OdUInt8 flags = pImpl->getFlags();
  pImpl->setFlags(OdUInt8(paperspace ? (flags | OdDbViewTableRecordImpl::kPaperspaceFlag)
                                     : (flags & ~OdDbViewTableRecordImpl::kPaperspaceFlag)));
}
bool OdDbViewTableRecord::isUcsAssociatedToView() const
{
  assertReadEnabled();
  return viewImpl(this)->m_ucsSaved;
}
void OdDbViewTableRecord::disassociateUcsFromView()
{
  assertWriteEnabled();
  viewImpl(this)->m_ucsSaved = false;
}
bool OdDbViewTableRecord::isCameraPlottable() const
{
  assertReadEnabled();
  return viewImpl(this)->m_isCameraPlottable;
}
void OdDbViewTableRecord::setIsCameraPlottable(bool plottable)
{
  assertWriteEnabled();
  viewImpl(this)->m_isCameraPlottable = plottable;
}
OdDbObjectId OdDbViewTableRecord::cameraId() const
{
  assertReadEnabled();
  return viewImpl(this)->m_cameraId;
}
void OdDbViewTableRecord::setCameraId(const OdDbObjectId& cameraId)
{
  assertWriteEnabled();
  viewImpl(this)->m_cameraId = cameraId;
}
OdDbObjectId OdDbViewTableRecord::liveSection() const
{
  assertReadEnabled();
  return viewImpl(this)->m_liveSectionId;
}
void OdDbViewTableRecord::setLiveSection(const OdDbObjectId& sectionId)
{
  assertWriteEnabled();
  viewImpl(this)->m_liveSectionId = sectionId;
}

void oddbSyncViewCamera(OdDbViewTableRecord*)
{
}

void OdDbViewTableRecord::subClose()
{
  OdDbAbstractViewTableRecord::subClose();
  if (!isModified()) return;
  OdDbDatabase* pDb = database();
  if (pDb && (pDb->isLoading() || pDb->isConverting())) return;
  const OdDbObjectId cameraId = viewImpl(this)->m_cameraId;
  const bool bLiveCamera = !cameraId.isNull() && !cameraId.isErased();
  if (isErased() && !isUndoing())
  {
    if (!bLiveCamera) return;
    OdDbObjectPtr pCamera = cameraId.openObject(kOpenForWrite);
    if (!pCamera.isNull()) pCamera->erase(true);
    return;
  }
  if (bLiveCamera) oddbSyncViewCamera(this);
}

void OdDbViewTableRecord::subSwapIdWith(const OdDbObjectId& otherId, bool swapXData, bool swapExtDict)
{
  OdDbAbstractViewTableRecord::subSwapIdWith(otherId, swapXData, swapExtDict);
  OdDbObjectPtr pOther = otherId.openObject(kOpenForRead, true);
  if (!oddbIsKindOf(pOther, OdDbViewTableRecord::classDesc())) return;
  OdDbViewTableRecordImpl* pOtherImpl = viewImpl(static_cast<OdDbViewTableRecord*>(pOther.get()));
  std::swap(viewImpl(this)->m_cameraId, pOtherImpl->m_cameraId);
}

void OdDbViewTableRecordImpl::audit(OdAuditInfo* pAuditInfo)
{
  OdDbAbstractViewTableRecordImpl::audit(pAuditInfo);
  OdDbObjectPtr pRecord = m_id.openObjectOrThrow(kOpenForRead);
  const bool bFix = pAuditInfo->fixErrors();
  // Written so that NaN is reported too.
  if (!isPaperspace() || m_lensLength == kPaperLensLength) return;
  pAuditInfo->printError(pRecord, odResultMessage(eMsgLensLength, m_lensLength),
                         odResultMessage(eMsgNotReal, kPaperLensLength),
                         odResultMessage(eMsgSetToReal, kPaperLensLength));
  pAuditInfo->errorsFound(1);
  if (bFix)
  {
    pRecord->upgradeOpen();
    m_lensLength = kPaperLensLength;
    pAuditInfo->errorsFixed(1);
  }
}

// View information ----------------------------------------------------------------------

OdString OdDbViewTableRecord::viewInfoText1() const
{
  OdResBufPtr pSlot = readSlot(this, 300, 290);
  return pSlot.isNull() ? OdString() : pSlot->getString();
}
void OdDbViewTableRecord::setViewInfoText1(const OdString& text)
{
  writeSlot(this, 300, 290,
            [&](OdResBuf* pSlot)
            {
              pSlot->setRestype(300);
              pSlot->setString(text);
              return true;
            });
}
OdString OdDbViewTableRecord::viewInfoText2() const
{
  OdResBufPtr pSlot = readSlot(this, 302, 292);
  return pSlot.isNull() ? OdString() : pSlot->getString();
}
void OdDbViewTableRecord::setViewInfoText2(const OdString& text)
{
  writeSlot(this, 302, 292,
            [&](OdResBuf* pSlot)
            {
              if (text.isEmpty())
              {
                if (pSlot->restype() != 302) return false;
                clearSlot(pSlot, 292);
                return true;
              }
              pSlot->setRestype(302);
              pSlot->setString(text);
              return true;
            });
}
OdDbObjectId OdDbViewTableRecord::layoutId() const
{
  OdResBufPtr pSlot = readSlot(this, 330, 293);
  OdDbDatabase* pDb = database();
  return pSlot.isNull() || !pDb ? OdDbObjectId() : pSlot->getObjectId(pDb);
}
void OdDbViewTableRecord::setLayoutId(const OdDbObjectId& layoutId)
{
  writeSlot(this, 330, 293,
            [&](OdResBuf* pSlot)
            {
              if (layoutId.isNull())
              {
                if (pSlot->restype() != 330) return false;
                clearSlot(pSlot, 293);
                return true;
              }
              pSlot->setRestype(330);
              pSlot->setObjectId(layoutId);
              return true;
            });
}
bool OdDbViewTableRecord::viewInfoFlag() const
{
  OdResBufPtr pSlot = readSlot(this, 294, 294);
  return !pSlot.isNull() && pSlot->getBool();
}
void OdDbViewTableRecord::setViewInfoFlag(bool flag)
{
  writeSlot(this, 294, 294,
            [&](OdResBuf* pSlot)
            {
              pSlot->setBool(flag);
              return true;
            });
}

// Thumbnail ---------------------------------------------------------------------------

void OdDbViewTableRecord::thumbnail(OdBinaryData& bytes) const
{
  assertReadEnabled();
  bytes.clear();
  OdDbXrecordPtr pXrec = openNamedXrecord(this, kThumbnailName, false, kOpenForRead);
  if (pXrec.isNull()) return;
  for (OdResBufPtr pItem = pXrec->resBufChain(); !pItem.isNull(); pItem = pItem->next())
  {
    if (pItem->restype() != 310) continue;
    const OdBinaryData chunk = pItem->getBinaryChunk();
    bytes.append(chunk);
  }
}

void OdDbViewTableRecord::setThumbnail(const OdBinaryData& bytes)
{
  assertWriteEnabled();
  const bool bEmpty = bytes.isEmpty();
  OdDbXrecordPtr pXrec = openNamedXrecord(this, kThumbnailName, !bEmpty, kOpenForWrite);
  if (pXrec.isNull()) return;
  if (bEmpty)
  {
    pXrec->setResBufChain(nullptr);
    return;
  }
  OdResBufPtr pHead, pLast;
  for (OdUInt32 start = 0; start < bytes.length(); start += kThumbnailChunk)
  {
    const OdUInt32 size = std::min(kThumbnailChunk, bytes.length() - start);
    OdBinaryData chunk;
    chunk.resize(size);
    for (OdUInt32 i = 0; i < size; ++i) chunk[i] = bytes[start + i];
    OdResBufPtr pItem = OdResBuf::newResBuf(310);
    pItem->setBinaryChunk(chunk);
    if (pHead.isNull())
      pHead = pItem;
    else
      pLast->setNext(pItem.get());
    pLast = pItem;
  }
  pXrec->setResBufChain(pHead.get());
}
