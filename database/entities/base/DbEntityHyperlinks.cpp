// Hyperlinks of database objects: the collection, the extension over the "PE_URL" records, and its attachment.
#include "DbEntityHyperlinks.h"

#include "DbHyperlinkXData.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabase.h"
#include "OdDbEntity.h"
#include "OdDbField.h"
#include "OdDbObjectId.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdResBuf.h"
#include "OdRxClass.h"
#include "OdStaticRxObject.h"
#include "RxObjectImpl.h"

namespace
{
const wchar_t kHyperlinkApp[] = L"PE_URL";

// The collection ---------------------------------------------------------------------------

OdDbHyperlinkImpl makeLink(const OdString& name, const OdString& description, const OdString& subLocation)
{
  return OdDbHyperlinkImpl(name, description, subLocation);
}

// The object behind an OdRxObject pointer; OdError_NotThatKindOfClass when it
// is no database object.
const OdDbObject* asDbObject(const OdRxObject* pObject)
{
  if (!pObject) throw OdError_NotThatKindOfClass(nullptr, OdDbObject::classDesc());
  // requireInterface throws OdError_NotThatKindOfClass for other objects; the
  // reference it adds is given back at once (the caller holds the object).
  OdRxObject* pFound = pObject->requireInterface(OdDbObject::classDesc());
  pFound->release();
  return static_cast<const OdDbObject*>(pFound);
}

// The item after the 1001 item of the object's "PE_URL" data; null without.
OdResBufPtr firstHyperlinkItem(const OdDbObject* pObject)
{
  OdResBufPtr pChain = pObject->xData(kHyperlinkApp);
  if (pChain.isNull()) return pChain;
  return pChain->next();
}

OdDbObjectPtr openForRead(OdDbStub* pId)
{
  return OdDbObjectId(pId).openObjectOrThrow(kOpenForRead, false);
}

OdStaticRxObject<OdDbEntityHyperlinkPEImpl>& hyperlinkExtension()
{
  static OdStaticRxObject<OdDbEntityHyperlinkPEImpl> s_extension;
  return s_extension;
}

// The classes the extension is attached to.
OdRxClass* const* hostClasses(int& n)
{
  static OdRxClass* s_hosts[3];
  s_hosts[0] = OdDbEntity::classDesc();
  s_hosts[1] = OdDbField::classDesc();
  s_hosts[2] = OdDbBlockTableRecord::classDesc();
  n = 3;
  return s_hosts;
}
}  // namespace

OdDbHyperlinkCollectionPtr OdDbHyperlinkCollectionImpl::createObject()
{
  return OdRxObjectImpl<OdDbHyperlinkCollectionImpl, OdDbHyperlinkCollection>::createObject();
}

void OdDbHyperlinkCollectionImpl::checkIndex(int index) const
{
  if (index < 0 || unsigned(index) >= m_items.size()) throw OdError(eInvalidIndex);
}

void OdDbHyperlinkCollectionImpl::addHead(const OdString& name, const OdString& description,
                                          const OdString& subLocation)
{
  m_items.insertAt(0, makeLink(name, description, subLocation));
}

void OdDbHyperlinkCollectionImpl::addTail(const OdString& name, const OdString& description,
                                          const OdString& subLocation)
{
  m_items.append(makeLink(name, description, subLocation));
}

void OdDbHyperlinkCollectionImpl::addAt(int index, const OdString& name, const OdString& description,
                                        const OdString& subLocation)
{
  if (index < 0) throw OdError(eInvalidIndex);
  if (unsigned(index) > m_items.size()) return;
  m_items.insertAt(unsigned(index), makeLink(name, description, subLocation));
}

void OdDbHyperlinkCollectionImpl::removeHead()
{
  checkIndex(0);
  m_items.removeAt(0);
}

void OdDbHyperlinkCollectionImpl::removeTail()
{
  checkIndex(int(m_items.size()) - 1);
  m_items.removeAt(m_items.size() - 1);
}

void OdDbHyperlinkCollectionImpl::removeAt(int index)
{
  checkIndex(index);
  m_items.removeAt(unsigned(index));
}

int OdDbHyperlinkCollectionImpl::count() const
{
  return int(m_items.size());
}

OdDbHyperlink* OdDbHyperlinkCollectionImpl::item(int index) const
{
  checkIndex(index);
  // The collection is never shared, so the element is its own.
  return &const_cast<OdArray<OdDbHyperlinkImpl>&>(m_items)[unsigned(index)];
}

// The extension -----------------------------------------------------------------------------

OdDbHyperlinkCollectionPtr OdDbEntityHyperlinkPEImpl::getHyperlinkCollection(const OdRxObject* pObject,
                                                                             bool oneOnly, bool)
{
  const OdDbObject* pDbObject = asDbObject(pObject);
  pDbObject->assertOpenForRead();
  OdDbHyperlinkCollectionPtr pCollection = OdDbHyperlinkCollectionImpl::createObject();
  oddbLoadHyperlinks(pDbObject, pCollection.get(), oneOnly);
  return pCollection;
}

OdDbHyperlinkCollectionPtr OdDbEntityHyperlinkPEImpl::getHyperlinkCollectionOfPath(
    const OdArray<OdDbStub*>& idPath, bool oneOnly, bool)
{
  OdDbHyperlinkCollectionPtr pCollection = OdDbHyperlinkCollectionImpl::createObject();
  for (OdDbStub* pId : idPath)
  {
    OdDbObjectPtr pObject = openForRead(pId);
    oddbLoadHyperlinks(pObject.get(), pCollection.get(), oneOnly);
    if (oneOnly && pCollection->count() > 0) break;
  }
  return pCollection;
}

void OdDbEntityHyperlinkPEImpl::setHyperlinkCollection(const OdRxObject* pObject,
                                                       OdDbHyperlinkCollection* pCollection)
{
  OdDbObject* pDbObject = const_cast<OdDbObject*>(asDbObject(pObject));
  OdDbObject::checkWriteAndRecordUndo(pDbObject, true, true);
  if (OdDbDatabase* pDb = pDbObject->database()) pDb->registerAppName(kHyperlinkApp);

  OdResBufPtr pHead = OdResBuf::newResBuf(OdResBuf::kDxfRegAppName);
  pHead->setString(kHyperlinkApp);
  OdResBuf* pTail = pHead.get();
  const int n = pCollection ? pCollection->count() : 0;
  for (int i = 0; i < n; ++i) oddbWriteHyperlinkXData(pTail, pCollection->item(i));
  pDbObject->setXData(pHead.get());
}

unsigned int OdDbEntityHyperlinkPEImpl::getHyperlinkCount(const OdRxObject* pObject, bool option)
{
  return unsigned(getHyperlinkCollection(pObject, false, option)->count());
}

unsigned int OdDbEntityHyperlinkPEImpl::getHyperlinkCountOfPath(const OdArray<OdDbStub*>& idPath, bool option)
{
  unsigned int total = 0;
  for (OdDbStub* pId : idPath)
  {
    OdDbObjectPtr pObject = openForRead(pId);
    total += getHyperlinkCount(pObject.get(), option);
  }
  return total;
}

bool OdDbEntityHyperlinkPEImpl::hasHyperlink(const OdRxObject* pObject, bool)
{
  const OdDbObject* pDbObject = asDbObject(pObject);
  pDbObject->assertOpenForRead();
  OdResBufPtr pCursor = firstHyperlinkItem(pDbObject);
  OdString name, description, location;
  int flags = 0;
  return oddbReadHyperlinkXData(pCursor, name, description, location, flags);
}

bool OdDbEntityHyperlinkPEImpl::hasHyperlinkOfPath(const OdArray<OdDbStub*>& idPath, bool option)
{
  for (OdDbStub* pId : idPath)
  {
    OdDbObjectPtr pObject = openForRead(pId);
    if (hasHyperlink(pObject.get(), option)) return true;
  }
  return false;
}

// Registration -----------------------------------------------------------------------------

void oddbRegisterEntityRemainderClasses()
{
  int n = 0;
  OdRxClass* const* pHosts = hostClasses(n);
  for (int i = 0; i < n; ++i)
    if (pHosts[i]) pHosts[i]->addProtocolExtension(OdDbEntityHyperlinkPE::classDesc(), &hyperlinkExtension());
}

void oddbUnregisterEntityRemainderClasses()
{
  if (!OdDbEntityHyperlinkPE::classDesc()) return;
  int n = 0;
  OdRxClass* const* pHosts = hostClasses(n);
  for (int i = 0; i < n; ++i)
    if (pHosts[i]) pHosts[i]->removeProtocolExtension(OdDbEntityHyperlinkPE::classDesc());
}
