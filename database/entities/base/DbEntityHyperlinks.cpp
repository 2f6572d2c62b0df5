// Hyperlinks of database objects: the collection, the "PE_URL" reader and writer, and the extension's attachment.
#include "DbEntityHyperlinks.h"

#include "OdDbBlockTableRecord.h"
#include "OdDbDatabase.h"
#include "OdDbEntity.h"
#include "OdDbField.h"
#include "OdDbObjectId.h"
#include "OdError.h"
#include "OdError_InvalidResBuf.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdResBuf.h"
#include "OdRxClass.h"
#include "OdStaticRxObject.h"
#include "RxObjectImpl.h"

namespace
{
const wchar_t kHyperlinkApp[] = L"PE_URL";
const int kNameCode = 1000;
const int kControlCode = 1002;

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

// One hyperlink read from the cursor on. Answers whether one was read; the
// cursor ends on the item after it, or null when reading has to stop. Every
// step checks for the end of the chain: a chain that ends inside a hyperlink's
// group keeps the fields read so far and ends the list.
bool readOneHyperlink(OdResBufPtr& pCursor, OdString& name, OdString& description, OdString& location,
                      OdInt32& flags)
{
  if (pCursor.isNull()) return false;
  if (pCursor->restype() != kNameCode)
  {
    pCursor.release();
    return false;
  }
  name = pCursor->getString();
  pCursor = pCursor->next();
  if (pCursor.isNull() || pCursor->restype() != kControlCode) return true;  // a name alone
  pCursor = pCursor->next();  // the opening group item, whatever its text
  if (pCursor.isNull()) return true;
  if (pCursor->restype() == kNameCode)
  {
    description = pCursor->getString();
    pCursor = pCursor->next();
    if (pCursor.isNull()) return true;
  }
  if (pCursor->restype() == kNameCode)
  {
    location = pCursor->getString();
    pCursor = pCursor->next();
    if (pCursor.isNull()) return true;
  }
  if (pCursor->restype() == kControlCode && pCursor->getString() == L"{")
  {
    pCursor = pCursor->next();
    if (pCursor.isNull()) return true;
    try
    {
      flags = pCursor->getInt32();
    }
    catch (const OdError_InvalidResBuf&)
    {
      // Flags that are no integer: the hyperlink keeps flags 0 and the list
      // ends here.
      pCursor.release();
      return true;
    }
    pCursor = pCursor->next();
    if (pCursor.isNull()) return true;
  }
  pCursor = pCursor->next();
  return true;
}

// The item after the 1001 item of the object's "PE_URL" data; null without.
OdResBufPtr firstHyperlinkItem(const OdDbObject* pObject)
{
  OdResBufPtr pChain = pObject->xData(kHyperlinkApp);
  if (pChain.isNull()) return pChain;
  return pChain->next();
}

void readObjectHyperlinks(const OdDbObject* pObject, OdDbHyperlinkCollection* pCollection, bool oneOnly)
{
  OdResBufPtr pChain = pObject->xData(kHyperlinkApp);
  oddbReadHyperlinkChain(pChain.get(), pCollection, oneOnly);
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

// Reading and writing the chain -------------------------------------------------------------

void oddbReadHyperlinkChain(const OdResBuf* pChain, OdDbHyperlinkCollection* pCollection, bool oneOnly)
{
  if (!pChain || !pCollection) return;
  OdResBufPtr pCursor = pChain->next();  // over the 1001 item
  while (!pCursor.isNull())
  {
    OdString name, description, location;
    OdInt32 flags = 0;
    if (readOneHyperlink(pCursor, name, description, location, flags))
    {
      pCollection->addTail(name, description, location);
      pCollection->item(pCollection->count() - 1)->setFlags(flags);
    }
    if (oneOnly) break;
  }
}

OdDbHyperlinkCollectionPtr OdDbEntityHyperlinkPEImpl::getHyperlinkCollection(const OdRxObject* pObject,
                                                                             bool oneOnly, bool)
{
  const OdDbObject* pDbObject = asDbObject(pObject);
  pDbObject->assertOpenForRead();
  OdDbHyperlinkCollectionPtr pCollection = OdDbHyperlinkCollectionImpl::createObject();
  readObjectHyperlinks(pDbObject, pCollection.get(), oneOnly);
  return pCollection;
}

OdDbHyperlinkCollectionPtr OdDbEntityHyperlinkPEImpl::getHyperlinkCollectionOfPath(
    const OdArray<OdDbStub*>& idPath, bool oneOnly, bool)
{
  OdDbHyperlinkCollectionPtr pCollection = OdDbHyperlinkCollectionImpl::createObject();
  for (OdDbStub* pId : idPath)
  {
    OdDbObjectPtr pObject = openForRead(pId);
    readObjectHyperlinks(pObject.get(), pCollection.get(), oneOnly);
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
  auto append = [&pTail](int code, const OdString& text)
  {
    OdResBufPtr pItem = OdResBuf::newResBuf(code);
    pItem->setString(text);
    pTail = pTail->setNext(pItem.get());
  };
  const int n = pCollection ? pCollection->count() : 0;
  for (int i = 0; i < n; ++i)
  {
    const OdDbHyperlink* pLink = pCollection->item(i);
    append(kNameCode, pLink->name());
    const OdString description = pLink->description();
    if (description.isEmpty()) continue;
    append(kControlCode, L"{");
    append(kNameCode, description);
    const OdString location = pLink->subLocation();
    if (!location.isEmpty()) append(kNameCode, location);
    append(kControlCode, L"}");
  }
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
  OdInt32 flags = 0;
  return readOneHyperlink(pCursor, name, description, location, flags);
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
