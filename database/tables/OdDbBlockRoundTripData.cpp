// Block scaling, explodability and insertion units kept for files of version 25 and older.
#include "OdDbBlockTableRecord.h"
#include "OdDbBlockTableRecordImpl.h"
#include "OdDbDictionary.h"
#include "OdDbSymbolTableImpl.h"
#include "OdDbXrecord.h"
#include "OdDxfCode.h"
#include "OdError.h"
#include "OdError_InvalidResBuf.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdResBuf.h"

namespace
{
const wchar_t kBlockDataDictionary[] = L"AcDbBlockTableRecordData";
const wchar_t kBlockDataXrecord[] = L"Edit";
const wchar_t kDesignCenter[] = L"DesignCenter Data";
const wchar_t kAcad[] = L"ACAD";

// The entry opened for write as the class; null when missing.
OdDbObjectPtr openEntry(OdDbDictionary* pDictionary, const wchar_t* name, OdRxClass* pClass)
{
  const OdDbObjectId id = pDictionary->getAt(OdString(name));
  if (id.isNull()) return OdDbObjectPtr();
  OdDbObjectPtr pObject = id.openObject(kOpenForWrite);
  if (pObject.isNull()) return OdDbObjectPtr();
  if (!oddbIsKindOf(pObject, pClass)) throw OdError_NotThatKindOfClass(pObject->getRxClass(), pClass);
  return pObject;
}

OdDbObjectPtr createOfClass(OdRxClass* pClass)
{
  if (!pClass) throw OdError(eNotInitializedYet);
  OdRxObjectPtr pMade = pClass->create();
  if (pMade.isNull() || !oddbIsKindOf(pMade, pClass)) throw OdError(eNotInitializedYet);
  return OdDbObjectPtr(static_cast<OdDbObject*>(pMade.get()));
}

// The 16-bit value of an integer item; OdError_InvalidResBuf for another kind.
OdInt16 integerOf(const OdResBuf* pItem)
{
  switch (oddbDxfCodeType(pItem->restype()))
  {
    case OdDxfCode::kInteger8:
    case OdDxfCode::kInteger16:
      return pItem->getInt16();
    case OdDxfCode::kInteger32:
      return OdInt16(pItem->getInt32());
    default:
      throw OdError_InvalidResBuf();
  }
}

OdResBufPtr item(int code)
{
  return OdResBuf::newResBuf(code);
}

// The five items of the units section.
OdResBufPtr unitsSection(OdInt16 units)
{
  OdResBufPtr pFirst = item(1000);
  pFirst->setString(OdString(kDesignCenter));
  OdResBuf* pLast = pFirst.get();
  OdResBufPtr pOpen = item(1002);
  pOpen->setString(OdString(L"{"));
  pLast = pLast->setNext(pOpen);
  OdResBufPtr pVersion = item(1070);
  pVersion->setInt16(1);
  pLast = pLast->setNext(pVersion);
  OdResBufPtr pUnits = item(1070);
  pUnits->setInt16(units);
  pLast = pLast->setNext(pUnits);
  OdResBufPtr pClose = item(1002);
  pClose->setString(OdString(L"}"));
  pLast->setNext(pClose);
  return pFirst;
}

// The 1000 item "DesignCenter Data" of a chain; null when there is none.
OdResBufPtr findSection(const OdResBufPtr& pChain)
{
  for (OdResBufPtr p = pChain; !p.isNull(); p = p->next())
  {
    if (p->restype() == 1000 && p->getString() == OdString(kDesignCenter)) return p;
  }
  return OdResBufPtr();
}
}  // namespace

void OdDbBlockTableRecordImpl::saveBlockData(OdDbBlockTableRecord* pRecord)
{
  if (m_explodable && m_blockScaling == 0) return;
  pRecord->assertWriteEnabled();
  pRecord->createExtensionDictionary();
  OdDbObjectPtr pObject = pRecord->extensionDictionary().openObject(kOpenForWrite);
  if (pObject.isNull()) throw OdError(eNullObjectPointer);
  if (!oddbIsKindOf(pObject, OdDbDictionary::classDesc()))
    throw OdError_NotThatKindOfClass(pObject->getRxClass(), OdDbDictionary::classDesc());
  OdDbDictionary* pExtDict = static_cast<OdDbDictionary*>(pObject.get());
  OdDbObjectPtr pData = openEntry(pExtDict, kBlockDataDictionary, OdDbDictionary::classDesc());
  if (pData.isNull())
  {
    pData = createOfClass(OdDbDictionary::classDesc());
    pExtDict->setAt(OdString(kBlockDataDictionary), pData);
  }
  OdDbDictionary* pDataDict = static_cast<OdDbDictionary*>(pData.get());
  OdDbObjectPtr pEdit = openEntry(pDataDict, kBlockDataXrecord, OdDbXrecord::classDesc());
  if (pEdit.isNull())
  {
    pEdit = createOfClass(OdDbXrecord::classDesc());
    pDataDict->setAt(OdString(kBlockDataXrecord), pEdit);
  }
  OdResBufPtr pChain = item(1070);
  pChain->setInt16(0);
  OdResBufPtr pScaling = item(1070);
  pScaling->setInt16(OdInt16(m_blockScaling));
  OdResBufPtr pExplodable = item(1070);
  pExplodable->setInt16(m_explodable ? 1 : 0);
  pChain->setNext(pScaling)->setNext(pExplodable);
  static_cast<OdDbXrecord*>(pEdit.get())->setResBufChain(pChain);
}

void OdDbBlockTableRecordImpl::loadBlockData(OdDbBlockTableRecord* pRecord)
{
  const OdDbObjectId extDictId = pRecord->extensionDictionary();
  if (extDictId.isNull() || extDictId.isErased()) return;
  OdDbObjectPtr pObject = extDictId.openObject(kOpenForRead);
  if (pObject.isNull()) throw OdError(eNullObjectPointer);
  if (!oddbIsKindOf(pObject, OdDbDictionary::classDesc())) return;
  OdDbObjectPtr pData = openEntry(static_cast<OdDbDictionary*>(pObject.get()), kBlockDataDictionary,
                                  OdDbDictionary::classDesc());
  if (pData.isNull()) return;
  OdDbDictionary* pDataDict = static_cast<OdDbDictionary*>(pData.get());
  OdDbObjectPtr pEdit = openEntry(pDataDict, kBlockDataXrecord, OdDbXrecord::classDesc());
  if (pEdit.isNull()) return;
  // A short chain from a damaged file leaves the fields it does not reach.
  OdResBufPtr pItem = static_cast<OdDbXrecord*>(pEdit.get())->resBufChain();
  if (!pItem.isNull()) pItem = pItem->next();
  if (!pItem.isNull())
  {
    pRecord->assertWriteEnabled();
    m_blockScaling = OdUInt8(integerOf(pItem));
    pItem = pItem->next();
  }
  if (!pItem.isNull()) m_explodable = integerOf(pItem) != 0;
  pEdit->erase(true);
  pDataDict->remove(OdString(kBlockDataXrecord));
}

OdInt16 OdDbBlockTableRecordImpl::loadInsertUnitsXData(const OdDbBlockTableRecord* pRecord) const
{
  const OdResBufPtr pSection = findSection(pRecord->xData(OdString(kAcad)));
  if (pSection.isNull()) return 0;
  const OdResBufPtr pOpen = pSection->next();
  if (pOpen.isNull() || pOpen->restype() != 1002) return 0;
  const OdResBufPtr pVersion = pOpen->next();
  if (pVersion.isNull() || pVersion->restype() != 1070) return 0;
  const OdResBufPtr pUnits = pVersion->next();
  if (pUnits.isNull() || pUnits->restype() != 1070) return 0;
  return pUnits->getInt16();
}

void OdDbBlockTableRecordImpl::saveInsertUnitsXData(OdDbBlockTableRecord* pRecord) const
{
  OdResBufPtr pChain = pRecord->xData(OdString(kAcad));
  if (pChain.isNull())
  {
    pChain = item(1001);
    pChain->setString(OdString(kAcad));
    pChain->setNext(unitsSection(m_blockInsertUnits));
  }
  else
  {
    const OdResBufPtr pSection = findSection(pChain);
    if (pSection.isNull())
    {
      OdResBuf::last(pChain.get())->setNext(unitsSection(m_blockInsertUnits));
    }
    else
    {
      // The third item after the name: the units after the version.
      OdResBufPtr pUnits = pSection;
      for (int i = 0; i < 3 && !pUnits.isNull(); ++i) pUnits = pUnits->next();
      if (pUnits.isNull()) return;
      pUnits->setInt16(m_blockInsertUnits);
    }
  }
  pRecord->setXData(pChain);
}
