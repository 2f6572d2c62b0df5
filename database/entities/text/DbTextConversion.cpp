// Single-line text saved to older versions and restored after loading: the strike-through round trip.
#include <cmath>

#include "OdCharConverter.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbHostAppServices.h"
#include "OdDbTextImpl.h"
#include "OdDbXrecord.h"
#include "OdResBuf.h"

namespace
{
const wchar_t kRoundTripRecord[] = L"ACAD_XREC_ROUNDTRIP";
const wchar_t kStrikeThrough[] = L"ACAD_STRIKETHROUGH_RT";

// The text without its strike-through codes "%%K" and "%%k"; an escaped
// percent sign "%%%" stays.
OdString withoutStrikeThrough(const OdString& text)
{
  const OdString marker(L"\xFFFE\xEFFE\xEFFE");
  OdString t = text;
  const bool escaped = t.replace(L"%%%", marker.c_str()) > 0;
  t.replace(L"%%K", L"");
  t.replace(L"%%k", L"");
  if (escaped) t.replace(marker.c_str(), L"%%%");
  return t;
}

bool checksumsMatch(double a, double b)
{
  return std::fabs(a - b) <= 1e-10;
}
}  // namespace

OdResult OdDbTextImpl::downgradeForSave(OdDbObject* pObject, int saveType, int version)
{
  const OdResult res = OdDbEntityImpl::downgradeForSave(pObject, saveType, version);
  if (m_id.isNull() || !pObject) return res;
  if (version > 29 || m_textString.find(L"%%K") < 0) return res;
  const OdString stripped = withoutStrikeThrough(m_textString);
  if (stripped == m_textString) return res;
  pObject->assertWriteEnabled();
  OdDbXrecordPtr pRecord = pObject->getOrCreateXrecord(OdString(kRoundTripRecord));
  if (pRecord.isNull()) return res;
  OdResBufPtr pHead = OdResBuf::newResBuf(102);
  pHead->setString(OdString(kStrikeThrough));
  OdResBufPtr pSum = OdResBuf::newResBuf(40);
  pSum->setDouble(odTextChecksum(stripped));
  OdResBufPtr pText = OdResBuf::newResBuf(1);
  pText->setString(m_textString);
  pHead->setNext(pSum.get());
  pSum->setNext(pText.get());
  pRecord->setResBufChain(pHead);
  m_textString = stripped;
  return res;
}

bool OdDbTextImpl::readRoundTripXrecord(const OdResBuf* pChain, int version)
{
  bool result = true;
  OdString original;
  double checksum = 0.0;
  for (const OdResBuf* pItem = pChain; pItem; pItem = pItem->next())
  {
    switch (pItem->restype())
    {
      case 1:
        original += pItem->getString();
        break;
      case 40:
        checksum = pItem->getDouble();
        break;
      case 340:
      {
        OdDbObjectPtr pOther = pItem->getObjectId(m_pDatabase).openObject(kOpenForWrite);
        if (!pOther.isNull()) pOther->erase();
        break;
      }
      case 102:
        if (pItem->getString() == L"ACAD_MATT_HEIGHT") result = false;
        break;
      default:
        break;
    }
  }
  if (original.isEmpty()) return result;
  (void)version;
  if (checksumsMatch(checksum, odTextChecksum(m_textString))) m_textString = original;
  return result;
}

OdResult OdDbTextImpl::upgradeAfterLoad(OdDbObject* pObject, int saveType, int version, OdAuditInfo* pAuditInfo)
{
  const OdResult res = OdDbEntityImpl::upgradeAfterLoad(pObject, saveType, version, pAuditInfo);
  if (!pObject) return res;
  OdDbObjectPtr pExt = pObject->extensionDictionary().openObject(kOpenForWrite);
  OdDbDictionary* pDict = dynamic_cast<OdDbDictionary*>(pExt.get());
  if (pDict)
  {
    OdDbObjectPtr pEntry = pDict->getAt(OdString(kRoundTripRecord)).openObject(kOpenForWrite);
    OdDbXrecord* pRecord = dynamic_cast<OdDbXrecord*>(pEntry.get());
    if (pRecord)
    {
      OdResBufPtr pChain = pRecord->resBufChain();
      if (readRoundTripXrecord(pChain.get(), version) && pObject->getFieldDictionaryId().isNull())
      {
        pEntry.release();
        pExt.release();
        pObject->releaseExtensionDictionary();
      }
    }
  }
  if (saveType == 1 && (m_horizontalMode != 0 || m_verticalMode != 0) && !m_textStyleId.isNull() && m_pDatabase)
  {
    OdDbHostAppServices* pHost = m_pDatabase->appServices();
    OdDbText* pText = dynamic_cast<OdDbText*>(pObject);
    if (pHost && pText && pHost->getDxfTextAdjustAlignment())
    {
      try
      {
        pText->recomputeAlignment(m_pDatabase);
      }
      catch (const OdError&)
      {
        // A text that cannot be measured keeps its position.
      }
    }
  }
  return res;
}
