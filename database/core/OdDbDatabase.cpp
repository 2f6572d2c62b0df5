// The drawing database: object ids by handle.
#include "OdDbDatabase.h"

#include <cstring>
#include <new>

#include "OdDbDatabaseImpl.h"
#include "../entities/blocks/OdEntityContainer.h"
#include "OdDbSecurityParams.h"
#include "OdDbDatabaseReactor.h"
#include "OdDbObjectImpl.h"
#include "OdDbStub.h"
#include "OdDbStubExtFactory.h"
#include "OdDbUndoFilerImpl.h"
#include "OdError.h"
#include "OdFileDependencyManagerImpl.h"
#include "RxDefineMembers.h"

ODRX_USER_CONS_DEFINE_MEMBERS(OdDbDatabase, OdDbObject)

OdDbDatabaseImpl::OdDbDatabaseImpl() : m_stubs(odDbStubFactoryCreator()())
{
  // The database is never closed: no depth counts as recorded for it, so each
  // of its partial undo records is written.
  m_undoStampA = -1;
  m_undoStampB = -1;
}

OdDbDatabaseImpl::~OdDbDatabaseImpl() = default;

void OdDbDatabaseImpl::setDefaults(bool metric)
{
  OdDimensionInfo::setDefaults(metric);
  setHeaderDefaults(metric);
}

OdDbDatabaseImpl* OdDbDatabaseImpl::getImpl(const OdDbDatabase* pDb)
{
  return pDb->impl();
}

OdDbDatabase::OdDbDatabase() : OdDbObject(new OdDbDatabaseImpl)
{
  impl()->attachOwnStub(this);
  impl()->m_pFileDependencyManager = OdFileDependencyManagerImpl::createObject(this);
  impl()->m_formatter.setDatabase(this);
}

OdDbDatabase::~OdDbDatabase()
{
  // The objects go while the database is whole: their last release reads the
  // database's locking mode. Objects still held elsewhere are detached and live
  // on without database.
  OdDbDatabaseImpl* pImpl = impl();
  pImpl->m_multiThreadedMode = 0;
  pImpl->m_bPartialLoad = false;
  OdStubBTree::Iterator it;
  for (it.start(pImpl->m_stubs); !it.done(); it.next())
  {
    OdDbStub* pStub = it.stub();
    if (pStub->hasFlags(OdDbStub::kHeldOpenForRead))
    {
      pStub->clearFlags(OdDbStub::kHeldOpenForRead);
      if (pStub->object)
        pStub->object->release();
    }
  }
  for (it.start(pImpl->m_stubs); !it.done(); it.next())
  {
    OdDbStub* pStub = it.stub();
    pStub->detachObject();
    if (OdRxObject* pObject = pStub->object)
    {
      pStub->object = nullptr;
      pObject->release();
    }
  }
  pImpl->m_reactors.clear();
  pImpl->detachOwnStub();
}

OdDbDatabaseImpl* OdDbDatabase::impl() const
{
  return static_cast<OdDbDatabaseImpl*>(m_pImpl);
}

OdDbObjectId OdDbDatabase::addObject(OdDbObject* pObject, OdDbObjectId ownerId)
{
  OdDbHandle handle;
  return addObject(pObject, ownerId, handle);
}

OdDbObjectId OdDbDatabase::addObject(OdDbObject* pObject, OdDbObjectId ownerId, OdDbHandle& handle)
{
  if (!pObject)
    return OdDbObjectId::kNull;
  OdDbObjectImpl* pObjImpl = pObject->impl();
  if (pObjImpl->m_pDatabase && pObjImpl->m_pDatabase != this)
    throw OdError(eWrongDatabase);
  if (!pObjImpl->m_id.isNull())
    return OdDbObjectId::kNull;
  // The object takes this database only with its stub (bindObject): a refused
  // handle leaves it free for any database.
  OdDbDatabaseImpl* pImpl = impl();
  // A new handle lies above every handle in use and above the HANDSEED read
  // from a file, whose handles below it may still be loaded.
  if (handle.isNull())
    handle = pImpl->handleSeedForSave();
  OdDbStub* pStub = pImpl->m_stubs.createStub(this, handle);
  pStub->bindObject(pObject);
  pObjImpl->setOwnerId(ownerId);
  addObjectClass(pObject);
  // Objects added while an R12-family file is loaded still need their
  // conversion after the load (space block names, anonymous names, ...).
  if (!(pImpl->isLoading() && pImpl->m_originalFileVersion <= 16)) pStub->setFlags(OdDbStub::kConverted);
  // The entity container of owners and pending fields join here once those
  // objects exist.
  pObjImpl->setFlag(OdDbObjectImpl::kForceUndoRecord);
  OdDbObject::checkWriteAndRecordUndo(pObject, false, true);
  // Undoing the addition erases the object again.
  if (OdDbUndoFiler* pUndo = partialUndoFiler())
  {
    pUndo->wrClass(OdDbObject::classDesc());
    pUndo->writeInt16(kUndoErase);
  }
  pObjImpl->m_undoStampA = pImpl->m_transactionDepth;
  pObject->setOwnerId(ownerId);
  pObjImpl->moveFieldsIntoDatabase(pObject);
  // Entities an owner gathered before it had an id join the database with it.
  if (void* pContainer = pObjImpl->entityContainer())
    static_cast<OdEntityContainer*>(pContainer)->makeDbResident(this);
  return OdDbObjectId(pStub);
}

namespace
{
// Holds the reactor list's lock while the database is multi-threaded.
class ReactorListLock
{
public:
  explicit ReactorListLock(const OdDbDatabaseImpl* pImpl)
    : m_pMutex(pImpl->m_multiThreadedMode != 0 ? &pImpl->m_reactorsMutex : nullptr)
  {
    if (m_pMutex)
      m_pMutex->lock();
  }
  ~ReactorListLock()
  {
    if (m_pMutex)
      m_pMutex->unlock();
  }
  ReactorListLock(const ReactorListLock&) = delete;
  ReactorListLock& operator=(const ReactorListLock&) = delete;

private:
  OdMutex* m_pMutex;
};
}  // namespace

void OdDbDatabase::addReactor(OdDbDatabaseReactor* pReactor)
{
  if (!pReactor)
    return;
  ReactorListLock lock(impl());
  impl()->m_reactors.append(OdDbDatabaseReactorPtr(pReactor));
}

void OdDbDatabase::removeReactor(OdDbDatabaseReactor* pReactor)
{
  ReactorListLock lock(impl());
  OdArray<OdDbDatabaseReactorPtr>& reactors = impl()->m_reactors;
  for (unsigned i = 0; i < reactors.size(); ++i)
  {
    if (reactors[i].get() == pReactor)
    {
      reactors.removeAt(i);
      return;
    }
  }
}

int OdDbDatabase::multiThreadedMode() const
{
  return impl()->m_multiThreadedMode;
}

void OdDbDatabase::setMultiThreadedMode(int mode)
{
  OdDbDatabaseImpl* pImpl = impl();
  const int oldMode = pImpl->m_multiThreadedMode;
  if (mode == oldMode)
    return;
  pImpl->m_multiThreadedMode = mode;
  if (mode == 0 && oldMode == 1)
  {
    pImpl->m_mutexTable.clearEntries();
    OdStubBTree::Iterator it;
    for (it.start(pImpl->m_stubs); !it.done(); it.next())
    {
      OdDbStub* pStub = it.stub();
      if (!pStub->hasFlags(OdDbStub::kHeldOpenForRead))
        continue;
      pStub->clearFlags(OdDbStub::kHeldOpenForRead | OdDbStub::kNoObjectMutex);
      if (pStub->object)
        pStub->object->release();
    }
  }
  else if (mode == 1)
  {
    // Objects still on file would be loaded here first once the file
    // controller can load them.
    try
    {
      pImpl->m_mutexTable.resize(OdDbStubMutexTable::kBucketCount);
    }
    catch (const std::bad_alloc&)
    {
      // The new mode stays stored; the caller learns the table is short.
      throw OdError(eOutOfMemory);
    }
  }
  else if (mode != 0)
  {
    // Pre-opened reading (and any other mode) only ends a partial load; the
    // databases of external references keep their own mode.
    pImpl->m_bPartialLoad = false;
    return;
  }
  // Modes 0 and 1 end a partial load. Resolved external references would pass
  // the mode on to their databases here once block records exist.
  pImpl->m_bPartialLoad = false;
}

OdString OdDbDatabase::getFilename() const
{
  return impl()->m_fileName;
}

OdDbObjectId OdDbDatabase::idFromHandle(const OdDbHandle& handle, bool create)
{
  OdDbStub* pStub = impl()->m_stubs.findStub(handle);
  if (pStub || !create)
    return OdDbObjectId(pStub);
  if (handle.isNull())
    throw OdError(eInvalidInput);
  return OdDbObjectId(impl()->m_stubs.createStub(this, handle));
}

bool OdDbDatabase::keepsStoredThumbnail() const
{
  return impl()->m_keepStoredPreview;
}

void OdDbDatabase::setKeepStoredThumbnail(bool keep)
{
  impl()->m_keepStoredPreview = keep;
}

const void* OdDbDatabase::thumbnailBitmap(OdUInt32& dataLength) const
{
  OdDbPreviewImage& preview = impl()->m_preview;
  if (!preview.png.isEmpty()) preview.pngToBmp();
  dataLength = preview.bmp.size();
  return preview.bmp.isEmpty() ? nullptr : preview.bmp.getPtr();
}

void OdDbDatabase::setThumbnailBitmap(const void* pBmp, OdUInt32 dataLength)
{
  OdDbPreviewImage& preview = impl()->m_preview;
  const OdUInt8* pBytes = static_cast<const OdUInt8*>(pBmp);
  if (!pBytes) dataLength = 0;
  OdUInt8Array bitmap;
  bitmap.resize(dataLength);
  if (dataLength) std::memcpy(bitmap.begin(), pBytes, dataLength);
  preview.bmp = bitmap;
  preview.header.resize(0);
  preview.header.resize(80, 0);
}

void OdDbDatabase::setSecurityParams(const OdDbSecurityParams& params)
{
  impl()->m_securityParams = params;
}

bool OdDbDatabase::securityParams(OdDbSecurityParams& params) const
{
  params = impl()->m_securityParams;
  return params.nFlags != 0 && !params.password.isEmpty();
}

bool OdDbDatabase::hostCreationFlag() const
{
  return impl()->m_hostCreationFlag != 0;
}

OdDbObjectId OdDbDatabase::xrefBlockId() const
{
  return impl()->m_xrefBlockId;
}
