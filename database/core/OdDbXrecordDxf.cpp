// Xrecords in DXF form: the merge style and the items as groups.
#include "OdDbDatabase.h"
#include "OdDbDxfFiler.h"
#include "OdDbXrecord.h"
#include "OdDbXrecordImpl.h"
#include "OdResBuf.h"

namespace
{
const int kFirstVersionWithMergeStyle = 22;
// Longer strings are split for file filers into pieces of kPieceLength.
const int kMaxFileString = 2047;
const int kPieceLength = 255;
const int kItemsPerBatch = 1024;
const OdUInt64 kMaxGrowth = 0x40000000;

const wchar_t kXrecordMarker[] = L"AcDbXrecord";
}  // namespace

void OdDbXrecord::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  OdDbObject::writeDxfFields(pFiler);
  const OdDbXrecordImpl* pImpl = OdDbXrecordImpl::getImpl(this);
  pFiler->writeSubclassMarker(OdString(kXrecordMarker));
  const OdUInt8 style = pImpl->m_xrecordFlags & OdDbXrecordImpl::kMergeStyleMask;
  if (pFiler->dwgVersion() >= kFirstVersionWithMergeStyle && style != 0) pFiler->writeInt8(280, OdInt8(style));
  OdDbDatabase* pDb = pFiler->database();
  const bool bFile = pFiler->filerType() == OdDbFiler::kFileFiler;
  for (OdResBufPtr pRb = pImpl->decodeAll(); !pRb.isNull(); pRb = pRb->next())
  {
    const int code = pRb->restype();
    const OdDxfCodeType type = oddbDxfCodeType(code);
    if (type == OdDxfCode::kSoftOwnershipId || type == OdDxfCode::kHardOwnershipId)
    {
      // An owned object that is not in the database is not written.
      if (!pDb || pDb->idFromHandle(pRb->getHandle()).isNull()) continue;
    }
    if (bFile && type == OdDxfCode::kString)
    {
      const OdString text = pRb->getString();
      if (text.getLength() > kMaxFileString)
      {
        // The host would be warned ("String too long"); the text goes out in
        // pieces that readers of the file can take.
        for (int start = 0; start < text.getLength(); start += kPieceLength)
        {
          const int length = text.getLength() - start < kPieceLength ? text.getLength() - start : kPieceLength;
          pFiler->writeString(code, OdString(text.c_str() + start, length));
        }
        continue;
      }
    }
    pFiler->writeResBuf(*pRb);
  }
}

OdResult OdDbXrecord::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled(true, true);
  const OdResult res = OdDbObject::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(kXrecordMarker))) return eOk;
  OdDbXrecordImpl* pImpl = OdDbXrecordImpl::getImpl(this);
  if (pFiler->dwgVersion() >= kFirstVersionWithMergeStyle)
  {
    if (pFiler->nextGroupCode() == 280)
      pImpl->m_xrecordFlags = pFiler->readUInt8();
    else
    {
      pImpl->m_xrecordFlags = 1;
      pFiler->pushBackItem();
    }
  }
  pImpl->m_isOldLayout = false;
  pImpl->m_data.clear();
  // Items are stored a batch at a time: one reservation per batch instead of
  // one per item, and never more buffers alive than a batch holds.
  OdResBufPtr pHead, pTail;
  int pending = 0;
  auto store = [&]()
  {
    if (pHead.isNull()) return;
    pImpl->appendChain(pHead.get());
    pHead.release();
    pTail.release();
    pending = 0;
  };
  while (!pFiler->atEndOfSubclass())
  {
    OdResBufPtr pRb = pFiler->readResBuf();
    if (pRb.isNull()) continue;
    if (pHead.isNull())
      pHead = pRb;
    else
      pTail->setNext(pRb);
    for (pTail = pRb; !pTail->next().isNull(); pTail = pTail->next()) ++pending;
    if (++pending < kItemsPerBatch) continue;
    // A long record grows its storage geometrically.
    const OdUInt64 doubled = 2 * OdUInt64(pImpl->m_data.length());
    if (doubled > pImpl->m_data.physicalLength() && doubled < kMaxGrowth)
      pImpl->m_data.reserve(OdUInt32(doubled));
    store();
  }
  store();
  return eOk;
}
