// The undo filer: records of object states and partial changes, replayed backwards.
#include "OdDbUndoFilerImpl.h"

#include <cstdint>
#include <cstring>

#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbHostAppProgressMeter.h"
#include "OdDbObject.h"
#include "OdDbObjectImpl.h"
#include "OdDbUndoControllerRecord.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdMemoryStreamImpl.h"
#include "OdRxClass.h"
#include "OdRxIterator.h"
#include "OdResultMessages.h"
#include "RxObjectImpl.h"

namespace
{
// A record of the stream that does not fit the stream's chain of records.
[[noreturn]] void throwDamagedRecord()
{
  throw OdError(eObjectImproperlyRead);
}

// Whether the class is the object's own class or one of its bases: the only
// classes whose partial records the object can replay.
bool isClassOfObject(const OdDbObject* pObject, const OdRxClass* pClass)
{
  for (const OdRxClass* pOwn = pObject->getRxClass(); pOwn; pOwn = pOwn->parent())
    if (pOwn == pClass) return true;
  return false;
}
}  // namespace

OdDbUndoFilerImpl::OdDbUndoFilerImpl() = default;

OdDbUndoFilerImpl::~OdDbUndoFilerImpl()
{
  // The redo filer and the controller go before the stream.
  m_pRedoFiler.release();
  m_pController.release();
}

OdDbUndoFilerImplPtr OdDbUndoFilerImpl::createObject(OdDbDatabase* pDb)
{
  OdDbUndoFilerImplPtr pFiler(new OdRxObjectImpl<OdDbUndoFilerImpl>, kOdRxObjAttach);
  pFiler->init(pDb);
  return pFiler;
}

OdDbFiler::FilerType OdDbUndoFilerImpl::filerType() const
{
  return OdDbFiler::kUndoFiler;
}

OdUInt64 OdDbUndoFilerImpl::tell() const
{
  if (m_pOwnStream) return m_pOwnStream->OwnStream::tell();
  return stream().tell();
}

void OdDbUndoFilerImpl::wrObjectAddress(const void* pAddress)
{
  putValue(OdUInt64(reinterpret_cast<std::uintptr_t>(pAddress)));
}

void* OdDbUndoFilerImpl::rdObjectAddress()
{
  return reinterpret_cast<void*>(static_cast<std::uintptr_t>(rdAddress()));
}

void OdDbUndoFilerImpl::wrClass(OdRxClass* pClass)
{
  putValue(OdUInt64(reinterpret_cast<std::uintptr_t>(pClass)));
}

void OdDbUndoFilerImpl::writeClassAndCode(OdRxClass* pClass, OdInt16 code)
{
  const OdUInt64 address = OdUInt64(reinterpret_cast<std::uintptr_t>(pClass));
  OdUInt8 bytes[sizeof(OdUInt64) + sizeof(OdInt16)];
  std::memcpy(bytes, &address, sizeof(OdUInt64));
  std::memcpy(bytes + sizeof(OdUInt64), &code, sizeof(OdInt16));
  putBytes(bytes, sizeof(bytes));
}

OdRxClass* OdDbUndoFilerImpl::rdClass()
{
  return reinterpret_cast<OdRxClass*>(static_cast<std::uintptr_t>(rdAddress()));
}

void OdDbUndoFilerImpl::init(OdDbDatabase* pDb, OdStreamBuf* pStream, OdDbUndoController* pController)
{
  OdStreamBufPtr pUsed(pStream);
  OwnStream* pOwn = nullptr;
  if (pUsed.isNull())
  {
    pOwn = new OdRxObjectImpl<OwnStream>;
    OdStreamBufPtr pMemory(pOwn, kOdRxObjAttach);
    pUsed = pMemory;
  }
  setStream(pUsed.get());
  m_pOwnStream = pOwn;
  setDatabase(pDb);
  m_pController = pController;
  // Measures how many bytes a 32-bit value takes; the first record overwrites
  // them.
  writeInt32(-1);
  m_int32Size = OdInt32(tell());
  stream().rewind();
}

void OdDbUndoFilerImpl::emptyStream()
{
  OdStreamBuf& buf = stream();
  buf.rewind();
  buf.truncate();
}

void OdDbUndoFilerImpl::startUndoRecord(OdInt32 depth)
{
  if (depth == 0)
  {
    if (m_stepOpen && !m_pController.isNull())
    {
      writeInt32(m_lastRecord);
      const OdUInt64 size = tell();
      stream().rewind();
      m_pController->pushData(this, OdUInt32(size), OdUInt32(m_stepKind));
    }
    // The step is gone from the stream whether or not a controller took it,
    // and with it its special record.
    m_stepKind = kNoSpecialRecord;
    emptyStream();
    m_lastRecord = -1;
    // A new user operation ends what could be redone.
    m_pRedoFiler.release();
  }
  writeObjectUndo(m_pDb, false);
  wrClass(OdDbDatabase::classDesc());
  writeInt16(0);
  m_stopDepth = depth;
  writeInt32(depth);
  m_stepOpen = true;
}

bool OdDbUndoFilerImpl::hasUndo() const
{
  return m_stepOpen || (!m_pController.isNull() && m_pController->hasData());
}

void OdDbUndoFilerImpl::writeObjectUndo(OdDbObject* pObject, bool autoUndo)
{
  if (!pObject) throw OdError(eNullObjectPointer);
  const OdInt32 previous = m_lastRecord;
  const OdUInt64 position = tell();
  if (position > 0x7FFFFFFF) throw OdError(eOutOfMemory);
  m_lastRecord = OdInt32(position);
  // The head in one write: the back link, the id and the kind, laid out as
  // writeInt32, writeSoftPointerId and writeBool lay them out.
  const OdDbStub* pStub = pObject->impl()->m_id;
  const OdUInt64 id = OdUInt64(reinterpret_cast<std::uintptr_t>(pStub));
  OdUInt8 head[sizeof(OdInt32) + sizeof(OdUInt64) + 1];
  std::memcpy(head, &previous, sizeof(OdInt32));
  std::memcpy(head + sizeof(OdInt32), &id, sizeof(OdUInt64));
  head[sizeof(head) - 1] = autoUndo ? 1 : 0;
  putBytes(head, sizeof(head));
  if (autoUndo) pObject->dwgOut(this);
}

OdDbObject* OdDbUndoFilerImpl::restoreObject(const OdDbHandle&)
{
  return nullptr;
}

bool OdDbUndoFilerImpl::loadPreviousStep()
{
  if (m_pController.isNull() || !m_pController->hasData()) return false;
  OdStreamBuf& buf = stream();
  buf.rewind();
  m_stepKind = OdInt32(m_pController->popData(this));
  buf.truncate();
  const OdUInt64 length = buf.length();
  if (length == 0) return false;
  if (length < OdUInt64(m_int32Size) + 1) throwDamagedRecord();
  seek(-m_int32Size, kSeekFromEnd);
  const OdInt32 newest = readInt32();
  // The newest record starts before the trailer.
  if (newest < 0 || OdUInt64(newest) >= length - OdUInt64(m_int32Size)) throwDamagedRecord();
  m_lastRecord = newest;
  seek(-m_int32Size, kSeekFromEnd);
  m_stepOpen = true;
  return true;
}

void OdDbUndoFilerImpl::undo(OdInt32 depth)
{
  m_stopDepth = -1;
  OdUInt64 end = tell();
  OdDbHostAppProgressMeter* pMeter = m_pProgressMeter;
  if (pMeter)
  {
    OdDbDatabase* pDb = m_pDb;
    pMeter->setLimit(pDb ? pDb->impl()->m_stubs.count() : 0);
    pMeter->start(odFormatResultMessage(eMsgUndoingConversion, nullptr));
  }
  OdInt64 replayedAt = -1;
  for (;;)
  {
    if (m_lastRecord < 0)
    {
      if (!loadPreviousStep())
      {
        m_stepOpen = false;
        break;
      }
      end = tell();
    }
    const OdInt32 current = m_lastRecord;
    if (OdUInt64(current) >= end) throwDamagedRecord();
    seek(current, kSeekFromStart);
    const OdInt32 back = readInt32();
    // Records are chained strictly backwards, which also bounds the loop.
    if (back < -1 || back >= current) throwDamagedRecord();
    m_lastRecord = back;
    const OdDbObjectId id = readSoftPointerId();
    replayedAt = current;

    // The database's records carry its own id (the null id in records made
    // before it had one); the database is not opened like an object.
    OdDbObjectPtr pHeld;
    OdDbObject* pObject = nullptr;
    if (id.isNull() || (m_pDb && id == m_pDb->objectId()))
      pObject = m_pDb;
    else
    {
      pHeld = id.openObject(kOpenForWrite, true);
      pObject = pHeld.get();
    }
    if (pObject)
    {
      OdDbObjectImpl* pImpl = pObject->impl();
      pImpl->setFlag(OdDbObjectImpl::kUndoing);
      try
      {
        const bool autoUndo = readBool();
        if (!autoUndo)
        {
          if (tell() < end)
          {
            OdRxClass* pClass = rdClass();
            if (!isClassOfObject(pObject, pClass)) throwDamagedRecord();
            pObject->applyUndoRecord(this, pClass);
          }
        }
        else
        {
          pObject->dwgIn(this);
        }
      }
      catch (...)
      {
        // The error passes on; the object must not stay marked as being
        // changed by undo.
        pImpl->setFlag(OdDbObjectImpl::kUndoing, false);
        throw;
      }
      if (pObject == m_pDb)
        pImpl->setFlag(OdDbObjectImpl::kUndoing, false);
      else
        pObject->downgradeOpen();
      pImpl->setFlag(OdDbObjectImpl::kUndoing, false);
    }
    if (pMeter) pMeter->meterProgress();
    end = OdUInt64(current);
    if (m_stopDepth == depth) break;
  }
  if (replayedAt <= 0)
    emptyStream();
  else
    seek(replayedAt, kSeekFromStart);
  if (pMeter) pMeter->stop();
}

OdDbUndoFilerImplPtr& OdDbUndoFilerImpl::redoFiler(bool create)
{
  if (create && m_pRedoFiler.isNull() && m_pDb && m_pDb->impl()->m_undoDisabled.load() == 0 && hasUndo())
    m_pRedoFiler = createObject(m_pDb);
  return m_pRedoFiler;
}

void OdDbUndoFilerImpl::setStartDepth(OdInt32 depth)
{
  m_stopDepth = depth;
  if (depth == 0)
  {
    m_stepOpen = false;
    m_stepKind = kNoSpecialRecord;
  }
}

OdInt32 OdDbUndoFilerImpl::countMarks() const
{
  OdInt32 count = m_stepKind == kMark ? 1 : 0;
  if (m_pController.isNull()) return count;
  OdRxIteratorPtr pIter = m_pController->newIterator();
  if (pIter.isNull()) return count;
  bool insideBlock = false;
  for (; !pIter->done(); pIter->next())
  {
    OdRxObjectPtr pObject = pIter->object();
    OdDbUndoControllerRecord* pRecord = dynamic_cast<OdDbUndoControllerRecord*>(pObject.get());
    if (!pRecord)
      throw OdError_NotThatKindOfClass(pObject.isNull() ? nullptr : pObject->getRxClass(),
                                       OdDbUndoControllerRecord::classDesc());
    switch (pRecord->recordKind())
    {
      case kBlockEnd:
        insideBlock = true;
        break;
      case kBlockBegin:
        insideBlock = false;
        break;
      case kMark:
        if (!insideBlock) ++count;
        break;
      default:
        break;
    }
  }
  return count;
}

bool OdDbUndoFilerImpl::hasUndoMark() const
{
  return m_stepKind == kMark || countMarks() > 0;
}

void OdDbUndoFilerImpl::clearUndo()
{
  if (!m_pController.isNull() && m_pController->hasData()) m_pController->clearData();
  m_stepOpen = false;
  m_stepKind = kNoSpecialRecord;
  emptyStream();
  m_lastRecord = -1;
  m_pRedoFiler.release();
}
