// Group lists of database objects, through the bag filer.
#include "DbObjectGroups.h"

#include "OdBagFiler.h"
#include "OdDbObject.h"
#include "OdResBuf.h"
#include "OdRxClass.h"
#include "OdString.h"
#include "OdWcMatch.h"
#include "RxObject.h"

namespace
{
// Group lists follow the newest file version.
constexpr int kListVersion = 33;

bool isWildcardPattern(const OdString& name)
{
  static const wchar_t kWildcards[] = L"[]*,@#~-.?`";
  for (int i = 0; i < name.getLength(); ++i)
    for (const wchar_t* p = kWildcards; *p; ++p)
      if (name.c_str()[i] == OdChar(*p)) return true;
  return false;
}

// Copies every application section of the chain whose name matches the
// pattern, with one -3 group before the first.
void writeMatchingSections(OdBagFiler* pBag, const OdResBuf* pXData, const OdString& pattern)
{
  bool bStarted = false;
  bool bCopying = false;
  for (OdResBufPtr p(pXData); p.get(); p = p->next())
  {
    if (p->restype() == 1001)
    {
      bCopying = odWcMatchNoCase(p->getString(), pattern);
      if (bCopying && !bStarted)
      {
        pBag->writeXDataStart();
        bStarted = true;
      }
    }
    if (bCopying) pBag->writeResBuf(*p);
  }
}
}  // namespace

OdResBufPtr oddbGetObjectGroups(OdDbObject* pObj, const OdString& appName)
{
  if (!pObj) return OdResBufPtr();
  OdBagFilerPtr pBag = OdBagFiler::createObject();
  pBag->attachChain(pObj->database(), kListVersion, nullptr);
  pBag->writeObjectId(-1, pObj->objectId());
  OdRxClass* pClass = pObj->saveAsClass(pObj->getRxClass());
  pBag->writeString(0, pClass ? pClass->dxfName() : OdString());
  pObj->writeDxfFields(pBag.get());

  if (!appName.isEmpty())
  {
    if (!isWildcardPattern(appName))
    {
      OdResBufPtr pXData = pObj->xData(appName);
      if (pXData.get())
      {
        pBag->writeXDataStart();
        pBag->currentItem()->setNext(pXData.get());
      }
    }
    else
    {
      OdResBufPtr pXData = pObj->xData(OdString());
      writeMatchingSections(pBag.get(), pXData.get(), appName);
    }
  }
  return pBag->chain();
}

OdResult oddbSetObjectGroups(OdDbObject* pObj, OdResBuf* pList)
{
  if (!pObj) return eNullObjectPointer;
  OdResBufPtr pStart(pList);
  while (pStart.get() && (pStart->restype() == 0 || pStart->restype() == -1))
    pStart = pStart->next();

  OdBagFilerPtr pBag = OdBagFiler::createObject();
  pBag->attachChain(pObj->database(), kListVersion, pStart.get());
  if (pBag->atEndOfObject()) pBag->nextGroupCode();
  const OdResult result = pObj->readDxfFields(pBag.get());
  if (result != eOk) return result;

  for (;;)
  {
    if (pBag->atExtendedData())
    {
      // The extended data start with the first 1001 group after the cursor.
      OdResBufPtr pXData = pBag->currentItem().get() ? pBag->currentItem()->next() : OdResBufPtr();
      while (pXData.get() && pXData->restype() != 1001) pXData = pXData->next();
      if (pXData.get()) pObj->setXData(pXData.get());
      break;
    }
    if (pBag->nextGroupCode() == OdBagFiler::kNoGroup) break;
  }
  return eOk;
}
