// The hyperlink records of "PE_URL" extended data: reading one, writing one, and loading an object's list.
#include "DbHyperlinkXData.h"

#include "DbEntityHyperlinks.h"
#include "OdDbHyperlink.h"
#include "OdDbHyperlinkCollection.h"
#include "OdDbObject.h"
#include "OdError.h"
#include "OdError_InvalidResBuf.h"

namespace
{
const wchar_t kHyperlinkApp[] = L"PE_URL";
const int kStringCode = 1000;
const int kControlCode = 1002;

bool isControl(const OdResBufPtr& pItem, const wchar_t* text)
{
  return pItem->restype() == kControlCode && pItem->getString() == text;
}
}  // namespace

bool oddbReadHyperlinkXData(OdResBufPtr& pCursor, OdString& name, OdString& description, OdString& subLocation,
                            int& flags)
{
  if (pCursor.isNull()) return false;
  if (pCursor->restype() != kStringCode)
  {
    pCursor.release();
    return false;
  }
  name = pCursor->getString();
  pCursor = pCursor->next();
  if (pCursor.isNull() || pCursor->restype() != kControlCode) return true;  // a name alone

  // Over the opening item, whatever its text. From here on a chain that ends
  // keeps what was read: the record is the file's, only its end is missing.
  pCursor = pCursor->next();
  if (pCursor.isNull()) return true;
  if (pCursor->restype() == kStringCode)
  {
    description = pCursor->getString();
    pCursor = pCursor->next();
    if (pCursor.isNull()) return true;
    if (pCursor->restype() == kStringCode)
    {
      subLocation = pCursor->getString();
      pCursor = pCursor->next();
      if (pCursor.isNull()) return true;
    }
  }
  if (isControl(pCursor, L"{"))
  {
    pCursor = pCursor->next();
    if (pCursor.isNull()) return true;
    try
    {
      flags = pCursor->getInt32();
    }
    catch (const OdError_InvalidResBuf&)
    {
      // Flags that are no integer: the list ends with this record.
      pCursor.release();
      return true;
    }
    pCursor = pCursor->next();
    if (pCursor.isNull()) return true;
    pCursor = pCursor->next();  // over the flags group's closing item
    // The record's own closing item as well, so that the records after one
    // with flags are read too.
    if (!pCursor.isNull() && isControl(pCursor, L"}")) pCursor = pCursor->next();
    return true;
  }
  pCursor = pCursor->next();  // over the closing item
  return true;
}

OdResBuf* oddbAppendStringResBuf(OdResBuf* pCursor, int groupCode, const OdString& text)
{
  if (!pCursor) throw OdError(eNullObjectPointer);
  OdResBufPtr pItem = OdResBuf::newResBuf(groupCode);
  pItem->setString(text);
  return pCursor->insert(pItem.get());
}

void oddbWriteHyperlinkXData(OdResBuf*& pCursor, const OdDbHyperlink* pLink)
{
  pCursor = oddbAppendStringResBuf(pCursor, kStringCode, pLink->name());
  const OdString description = pLink->description();
  if (description.isEmpty()) return;
  pCursor = oddbAppendStringResBuf(pCursor, kControlCode, L"{");
  pCursor = oddbAppendStringResBuf(pCursor, kStringCode, description);
  const OdString subLocation = pLink->subLocation();
  if (!subLocation.isEmpty()) pCursor = oddbAppendStringResBuf(pCursor, kStringCode, subLocation);
  pCursor = oddbAppendStringResBuf(pCursor, kControlCode, L"}");
}

void oddbReadHyperlinkChain(const OdResBuf* pChain, OdDbHyperlinkCollection* pCollection, bool oneOnly)
{
  if (!pChain || !pCollection) return;
  OdResBufPtr pCursor = pChain->next();  // over the application name
  while (!pCursor.isNull())
  {
    OdString name, description, subLocation;
    int flags = 0;
    if (oddbReadHyperlinkXData(pCursor, name, description, subLocation, flags))
    {
      pCollection->addTail(name, description, subLocation);
      pCollection->item(pCollection->count() - 1)->setFlags(flags);
    }
    if (oneOnly) break;
  }
}

void oddbLoadHyperlinks(const OdDbObject* pObject, OdDbHyperlinkCollection* pCollection, bool firstOnly)
{
  if (!pObject) return;
  OdResBufPtr pChain = pObject->xData(kHyperlinkApp);
  oddbReadHyperlinkChain(pChain.get(), pCollection, firstOnly);
}
