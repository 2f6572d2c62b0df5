// The annotative extension's interface and its common part: the "AcadAnnotative" extended data.
#include "OdDbAnnotativeObjectPEImpl.h"

#include "DbBlockReferenceStandIns.h"
#include "OdDbAnnotationScale.h"
#include "OdDbContextDataManager.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbObject.h"
#include "OdDbObjectImpl.h"
#include "OdResBuf.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbAnnotativeObjectPE, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbAnnotativeObjectPEImpl, OdDbAnnotativeObjectPE)

namespace
{
const wchar_t kAnnotativeApp[] = L"AcadAnnotative";
const wchar_t kDecompositionApp[] = L"AcadAnnotativeDecomposition";
const wchar_t kScalesCollection[] = L"ACDB_ANNOTATIONSCALES";
const int kInt16Code = 1070;
const int kStringCode = 1000;
const int kControlCode = 1002;

OdResBufPtr newItem(int code)
{
  return OdResBuf::newResBuf(code);
}

bool isString(const OdResBuf* pItem, int code, const wchar_t* text)
{
  return pItem && pItem->restype() == code && pItem->getString() == OdString(text);
}

bool isInt16(const OdResBuf* pItem)
{
  return pItem && pItem->restype() == kInt16Code;
}

// Makes the item the cursor's next one (what followed is dropped) and
// answers it.
OdResBuf* replaceNext(OdResBuf* pCursor, const OdResBufPtr& pItem)
{
  pCursor->setNext(pItem.get());
  return pItem.get();
}

OdResBuf* stepToString(OdResBuf* pCursor, int code, const wchar_t* text)
{
  OdResBufPtr pNext = pCursor->next();
  if (isString(pNext.get(), code, text)) return pNext.get();
  OdResBufPtr pItem = newItem(code);
  pItem->setString(OdString(text));
  return replaceNext(pCursor, pItem);
}

OdResBuf* stepToInt16(OdResBuf* pCursor, OdInt16 value)
{
  OdResBufPtr pItem = newItem(kInt16Code);
  pItem->setInt16(value);
  return replaceNext(pCursor, pItem);
}

// The item the given number of steps after the application name; null when
// the chain is shorter.
OdResBufPtr itemAfterName(const OdResBufPtr& pChain, int steps)
{
  OdResBufPtr pItem = pChain;
  for (int i = 0; i < steps && !pItem.isNull(); ++i) pItem = pItem->next();
  return pItem;
}
}  // namespace

bool OdDbAnnotativeObjectPE::extraFlag(const OdDbObject*) const
{
  return false;
}

OdResult OdDbAnnotativeObjectPE::setExtraFlag(OdDbObject*, bool)
{
  return eNotImplementedYet;
}

OdResult OdDbAnnotativeObjectPE::resetContextData(OdDbObject*)
{
  return eNotImplementedYet;
}

void oddbSetAnnotativeXData(OdDbObject* pObject, bool annotative)
{
  OdResBufPtr pHead = pObject->xData(OdString(kAnnotativeApp));
  if (pHead.isNull())
  {
    pHead = newItem(OdResBuf::kDxfRegAppName);
    pHead->setString(OdString(kAnnotativeApp));
  }
  OdResBuf* pCursor = pHead.get();
  pCursor = stepToString(pCursor, kStringCode, L"AnnotativeData");
  pCursor = stepToString(pCursor, kControlCode, L"{");
  {
    OdResBufPtr pVersion = pCursor->next();
    pCursor = (isInt16(pVersion.get()) && pVersion->getInt16() == 1) ? pVersion.get()
                                                                      : stepToInt16(pCursor, 1);
  }
  {
    OdResBufPtr pFlag = pCursor->next();
    if (isInt16(pFlag.get()))
    {
      pFlag->setInt16(annotative ? 1 : 0);
      pCursor = pFlag.get();
    }
    else
    {
      pCursor = stepToInt16(pCursor, annotative ? 1 : 0);
    }
  }
  {
    // The extra flag stays when it is there.
    OdResBufPtr pExtra = pCursor->next();
    if (isInt16(pExtra.get())) pCursor = pExtra.get();
  }
  stepToString(pCursor, kControlCode, L"}");
  if (OdDbDatabase* pDb = pObject->database()) pDb->registerAppName(OdString(kAnnotativeApp));
  pObject->setXData(pHead.get());
}

bool oddbIsAnnotativeByXData(const OdDbObject* pObject)
{
  if (!pObject) return false;
  OdResBufPtr pChain = pObject->xData(OdString(kAnnotativeApp));
  if (pChain.isNull()) pChain = pObject->xData(OdString(kDecompositionApp));
  OdResBufPtr pFlag = itemAfterName(pChain, 4);
  return isInt16(pFlag.get()) && pFlag->getInt16() == 1;
}

bool OdDbAnnotativeObjectPEImpl::isAnnotative(const OdDbObject* pObject) const
{
  return oddbIsAnnotativeByXData(pObject);
}

OdResult OdDbAnnotativeObjectPEImpl::setAnnotative(OdDbObject* pObject, bool annotative)
{
  if (!pObject) return eNullObjectPointer;
  pObject->assertWriteEnabled();
  if (oddbIsBlockReference(pObject)) return eNotApplicable;
  OdDbDatabase* pDb = pObject->database();
  if (!pDb) return eNoDatabase;
  OdDbContextDataManager* pManager = OdDbObjectImpl::getImpl(pObject)->contextDataManager();
  if (!pManager) return eNotImplementedYet;
  OdDbContextDataSubManager* pScales = pManager->getSubManager(OdString(kScalesCollection));
  if (!pScales)
  {
    pManager->addSubManager(new OdDbContextDataSubManager(OdString(kScalesCollection)));
    pScales = pManager->getSubManager(OdString(kScalesCollection));
  }
  oddbSetAnnotativeXData(pObject, annotative);
  OdDbDatabaseImpl* pDbImpl = OdDbDatabaseImpl::getImpl(pDb);
  OdDbAnnotationScalePtr pScale = pDb->getCANNOSCALE();
  if (annotative)
  {
    if (pScales->contextDataCount() == 0) oddbObjectContextAddScale(pObject, pScale.get());
    pDbImpl->addAnnotativeObject();
    return eOk;
  }
  OdDbObjectContextDataPtr pData;
  if (!pScale.isNull()) pData = pScales->getContextData(*pScale);
  if (!pData.isNull())
    oddbObjectContextTakeBack(pObject, pData.get(), pScales->getDefaultContextData().get());
  pScales->removeAllContextData(true);
  pDbImpl->removeAnnotativeObject();
  return eOk;
}

OdResult OdDbAnnotativeObjectPEImpl::queryState(const OdDbObject*, bool& state) const
{
  state = false;
  return eNotImplementedYet;
}
