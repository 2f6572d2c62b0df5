// The frame display system variables: FRAME, the switches it sets (image,
// PDF, clip, DWF, DGN, wipeout and point cloud frames) and OLEFRAME.
#include "DbContextSysVars.h"
#include "DbSysVarRegistryImpl.h"
#include "DbSysVarSetters.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryVar.h"
#include "OdError.h"
#include "OdError_InvalidSysvarValue.h"
#include "OdResBuf.h"
#include "OdString.h"

namespace
{
CX_DECLARE_HAS_SETTER(FRAME)
CX_DECLARE_HAS_SETTER(PDFFRAME)
CX_DECLARE_HAS_SETTER(XCLIPFRAME)
CX_DECLARE_HAS_SETTER(DWFFRAME)
CX_DECLARE_HAS_SETTER(DGNFRAME)
CX_DECLARE_HAS_SETTER(WIPEOUTFRAME)
CX_DECLARE_HAS_SETTER(POINTCLOUDCLIPFRAME)

const wchar_t kVariableDictionaryName[] = L"AcDbVariableDictionary";
const wchar_t kOleFrameName[] = L"OLEFRAME";

// Placeholder until the raster variables object exists: its frame setting.
// Without an "ACAD_IMAGE_VARS" entry there is no setting (false); an entry,
// and every write, cannot be served yet (OdError eNotImplementedYet).
bool rasterFrameSetting(const OdDbDatabase* pDb, OdInt16& /*setting*/)
{
  OdDbDictionaryPtr pNamedObjects =
      OdDbDatabaseImpl::getImpl(pDb)->m_namedObjectsDictionaryId.openObject(kOpenForRead);
  if (pNamedObjects.isNull() || pNamedObjects->getAt(OdString(L"ACAD_IMAGE_VARS")).isNull())
    return false;
  throw OdError(eNotImplementedYet);
}
void setRasterFrameSetting(OdDbDatabase*, OdInt16)
{
  throw OdError(eNotImplementedYet);
}

// Placeholder until the wipeout variables object exists: the copy of
// WIPEOUTFRAME it keeps as its frame flag. The header value is the one every
// reader uses, so nothing is lost meanwhile.
void setWipeoutFrameShown(OdDbDatabase*, bool) {}

// The refusal of a value outside 0 to 2, taken unsigned at the variable's width.
void checkFrameValue(const OdString& name, unsigned value)
{
  if (value > 2) throw odMakeInvalidSysvarValueError(name, 0, 2);
}

OdResBufPtr int16Buffer(OdInt16 value)
{
  OdResBufPtr pRb = OdResBuf::newResBuf(OdResBuf::kRtNone);
  oddbSetResBufInt16(value, pRb.get());
  return pRb;
}

OdResBufPtr int8Buffer(OdInt8 value)
{
  OdResBufPtr pRb = OdResBuf::newResBuf(OdResBuf::kRtNone);
  oddbSetResBufInt8(value, pRb.get());
  return pRb;
}

// IMAGEFRAME from the raster frame setting: none 1; -1 and 0 give 0; 3 gives
// 2; every other setting 1.
OdResBufPtr getIMAGEFRAME(const OdDbDatabase* pDb)
{
  if (!pDb) return OdResBufPtr();
  OdInt16 setting = 1;
  OdInt16 value = 1;
  if (rasterFrameSetting(pDb, setting))
    value = (setting == -1 || setting == 0) ? 0 : (setting == 3 ? 2 : 1);
  return int16Buffer(value);
}

// 0 stores 0; 1 stores 1 unless the setting is 2; 2 stores 3. FRAME becomes 3.
void applyImageFrame(OdDbDatabase* pDb, OdInt16 value)
{
  OdInt16 current = 1;
  const bool exists = rasterFrameSetting(pDb, current);
  OdInt16 setting = 0;
  switch (value)
  {
    case 0:
      setting = 0;
      break;
    case 1:
      setting = (exists && current == 2) ? 2 : 1;
      break;
    case 2:
      setting = 3;
      break;
    default:
      throw odMakeInvalidSysvarValueError(OdString(L"IMAGEFRAME"), 0, 2);
  }
  setRasterFrameSetting(pDb, setting);
  CX_CALL_SETTER(FRAME, pDb, OdInt16(3));
}

// The database setter checks WIPEOUTFRAME; the wipeout flag is 1 above 0.
void applyWipeoutFrame(OdDbDatabase* pDb, OdInt16 value)
{
  CX_CALL_SETTER(WIPEOUTFRAME, pDb, value);
  CX_CALL_SETTER(FRAME, pDb, OdInt16(3));
  setWipeoutFrameShown(pDb, value > 0);
}

// ---- the header-kept switches

OdResBufPtr getFRAME(const OdDbDatabase* pDb)
{
  return pDb ? int16Buffer(OdInt16(pDb->getFRAME())) : OdResBufPtr();
}

void setFRAME(OdDbDatabase* pDb, const OdResBuf* pValue)
{
  if (!pDb) return;
  const OdInt16 value = pValue->getInt16();
  if (value == getFRAME(pDb)->getInt16()) return;
  const OdString name(L"FRAME");
  oddbSysVarWillChange(pDb, name);
  // The check comes before any write: a refused value changes none of them.
  checkFrameValue(name, OdUInt16(value));
  applyImageFrame(pDb, value);
  CX_CALL_SETTER(DWFFRAME, pDb, OdInt8(value));
  CX_CALL_SETTER(DGNFRAME, pDb, OdInt8(value));
  CX_CALL_SETTER(PDFFRAME, pDb, value);
  CX_CALL_SETTER(XCLIPFRAME, pDb, value);
  applyWipeoutFrame(pDb, value);
  CX_CALL_SETTER(POINTCLOUDCLIPFRAME, pDb, value);
  CX_CALL_SETTER(FRAME, pDb, value);
  oddbSysVarChanged(pDb, name);
}

// One of the switches FRAME sets: its own setter, then FRAME 3.
template <class Setter>
void setSwitch16(OdDbDatabase* pDb, const OdResBuf* pValue, const wchar_t* varName,
                 OdSysVarGetFn getFn, Setter store)
{
  if (!pDb) return;
  const OdInt16 value = pValue->getInt16();
  if (value == getFn(pDb)->getInt16()) return;
  const OdString name(varName);
  oddbSysVarWillChange(pDb, name);
  checkFrameValue(name, OdUInt16(value));
  store(pDb, value);
  CX_CALL_SETTER(FRAME, pDb, OdInt16(3));
  oddbSysVarChanged(pDb, name);
}

template <class Setter>
void setSwitch8(OdDbDatabase* pDb, const OdResBuf* pValue, const wchar_t* varName,
                OdSysVarGetFn getFn, Setter store)
{
  if (!pDb) return;
  const OdInt8 value = OdInt8(OdUInt8(pValue->getInt8() & 0xFF));
  if (value == OdInt8(OdUInt8(getFn(pDb)->getInt8() & 0xFF))) return;
  const OdString name(varName);
  oddbSysVarWillChange(pDb, name);
  checkFrameValue(name, OdUInt8(value));
  store(pDb, value);
  CX_CALL_SETTER(FRAME, pDb, OdInt16(3));
  oddbSysVarChanged(pDb, name);
}

OdResBufPtr getPDFFRAME(const OdDbDatabase* pDb)
{
  return pDb ? int16Buffer(OdInt16(pDb->getPDFFRAME())) : OdResBufPtr();
}
void setPDFFRAME(OdDbDatabase* pDb, const OdResBuf* pValue)
{
  setSwitch16(pDb, pValue, L"PDFFRAME", &getPDFFRAME,
              [](OdDbDatabase* pTarget, auto value) { CX_CALL_SETTER(PDFFRAME, pTarget, value); });
}

OdResBufPtr getXCLIPFRAME(const OdDbDatabase* pDb)
{
  return pDb ? int16Buffer(OdInt16(pDb->getXCLIPFRAME())) : OdResBufPtr();
}
void setXCLIPFRAME(OdDbDatabase* pDb, const OdResBuf* pValue)
{
  setSwitch16(pDb, pValue, L"XCLIPFRAME", &getXCLIPFRAME,
              [](OdDbDatabase* pTarget, auto value)
              { CX_CALL_SETTER(XCLIPFRAME, pTarget, value); });
}

OdResBufPtr getPOINTCLOUDCLIPFRAME(const OdDbDatabase* pDb)
{
  return pDb ? int16Buffer(OdInt16(pDb->getPOINTCLOUDCLIPFRAME())) : OdResBufPtr();
}
void setPOINTCLOUDCLIPFRAME(OdDbDatabase* pDb, const OdResBuf* pValue)
{
  setSwitch16(pDb, pValue, L"POINTCLOUDCLIPFRAME", &getPOINTCLOUDCLIPFRAME,
              [](OdDbDatabase* pTarget, auto value)
              { CX_CALL_SETTER(POINTCLOUDCLIPFRAME, pTarget, value); });
}

OdResBufPtr getDWFFRAME(const OdDbDatabase* pDb)
{
  return pDb ? int8Buffer(OdInt8(pDb->getDWFFRAME())) : OdResBufPtr();
}
void setDWFFRAME(OdDbDatabase* pDb, const OdResBuf* pValue)
{
  setSwitch8(pDb, pValue, L"DWFFRAME", &getDWFFRAME,
             [](OdDbDatabase* pTarget, auto value) { CX_CALL_SETTER(DWFFRAME, pTarget, value); });
}

OdResBufPtr getDGNFRAME(const OdDbDatabase* pDb)
{
  return pDb ? int8Buffer(OdInt8(pDb->getDGNFRAME())) : OdResBufPtr();
}
void setDGNFRAME(OdDbDatabase* pDb, const OdResBuf* pValue)
{
  setSwitch8(pDb, pValue, L"DGNFRAME", &getDGNFRAME,
             [](OdDbDatabase* pTarget, auto value) { CX_CALL_SETTER(DGNFRAME, pTarget, value); });
}

void setIMAGEFRAME(OdDbDatabase* pDb, const OdResBuf* pValue)
{
  if (!pDb) return;
  const OdInt16 value = pValue->getInt16();
  if (value == getIMAGEFRAME(pDb)->getInt16()) return;
  const OdString name(L"IMAGEFRAME");
  oddbSysVarWillChange(pDb, name);
  checkFrameValue(name, OdUInt16(value));
  applyImageFrame(pDb, value);
  oddbSysVarChanged(pDb, name);
}

OdResBufPtr getWIPEOUTFRAME(const OdDbDatabase* pDb)
{
  return pDb ? int16Buffer(OdInt16(pDb->getWIPEOUTFRAME())) : OdResBufPtr();
}

// The database setter is the one that checks WIPEOUTFRAME.
void setWIPEOUTFRAME(OdDbDatabase* pDb, const OdResBuf* pValue)
{
  if (!pDb) return;
  const OdInt16 value = pValue->getInt16();
  if (value == getWIPEOUTFRAME(pDb)->getInt16()) return;
  const OdString name(L"WIPEOUTFRAME");
  oddbSysVarWillChange(pDb, name);
  applyWipeoutFrame(pDb, value);
  oddbSysVarChanged(pDb, name);
}

// ---- OLEFRAME, an entry of the variable dictionary; 2 is its absence.

// The variable dictionary, open in the mode; null when it is missing and
// not to be made.
OdDbDictionaryPtr openVariableDictionary(OdDbDatabase* pDb, int mode, bool create)
{
  const OdDbObjectId namedObjectsId = OdDbDatabaseImpl::getImpl(pDb)->m_namedObjectsDictionaryId;
  if (!create && namedObjectsId.openObject(kOpenForRead).isNull()) return OdDbDictionaryPtr();
  OdDbDictionaryPtr pNamedObjects = namedObjectsId.openObjectOrThrow(kOpenForRead);
  OdDbObjectId id = pNamedObjects->getAt(OdString(kVariableDictionaryName));
  if (id.isNull())
  {
    if (!create) return OdDbDictionaryPtr();
    pNamedObjects->upgradeOpen();
    id = pNamedObjects->setAt(OdString(kVariableDictionaryName),
                              OdDbDictionary::createObject().get());
  }
  return id.openObjectOrThrow(mode);
}

OdInt16 storedOleFrame(const OdDbDatabase* pDb)
{
  int value = 2;
  OdDbDictionaryPtr pVars =
      openVariableDictionary(const_cast<OdDbDatabase*>(pDb), kOpenForRead, false);
  if (pVars.isNull()) return OdInt16(value);
  OdDbObjectPtr pEntry = pVars->getAt(OdString(kOleFrameName)).openObject(kOpenForRead);
  if (pEntry.isNull()) return OdInt16(value);
  OdDbDictionaryVarPtr pVar = pEntry;
  int read = 0;
  if (pVar->readIntValue(read)) value = read;
  return OdInt16(value);
}

OdResBufPtr getOLEFRAME(const OdDbDatabase* pDb)
{
  return pDb ? int8Buffer(OdInt8(storedOleFrame(pDb))) : OdResBufPtr();
}

void setOLEFRAME(OdDbDatabase* pDb, const OdResBuf* pValue)
{
  if (!pDb) return;
  const OdInt8 value = OdInt8(OdUInt8(pValue->getInt8() & 0xFF));
  if (value == OdInt8(OdUInt8(getOLEFRAME(pDb)->getInt8() & 0xFF))) return;
  const OdString name(kOleFrameName);
  oddbSysVarWillChange(pDb, name);
  checkFrameValue(name, OdUInt8(value));
  if (value != storedOleFrame(pDb))
  {
    if (value == 2)
    {
      OdDbDictionaryPtr pVars = openVariableDictionary(pDb, kOpenForWrite, false);
      if (!pVars.isNull()) pVars->remove(name);
    }
    else
    {
      OdDbDictionaryPtr pVars = openVariableDictionary(pDb, kOpenForWrite, true);
      OdDbObjectPtr pEntry = pVars->getAt(name).openObject(kOpenForWrite);
      if (pEntry.isNull())
      {
        OdDbDictionaryVarPtr pNew = OdDbDictionaryVar::createObject();
        pVars->setAt(name, pNew.get());
        pEntry = pNew;
      }
      OdDbDictionaryVarPtr pVar = pEntry;
      pVar->setValueInt(value);
    }
  }
  oddbSysVarChanged(pDb, name);
}

const OdContextSysVarRow kRows[] = {
    {L"IMAGEFRAME", &getIMAGEFRAME, &setIMAGEFRAME, nullptr},
    {L"FRAME", &getFRAME, &setFRAME, nullptr},
    {L"PDFFRAME", &getPDFFRAME, &setPDFFRAME, nullptr},
    {L"XCLIPFRAME", &getXCLIPFRAME, &setXCLIPFRAME, nullptr},
    {L"DWFFRAME", &getDWFFRAME, &setDWFFRAME, nullptr},
    {L"DGNFRAME", &getDGNFRAME, &setDGNFRAME, nullptr},
    {L"OLEFRAME", &getOLEFRAME, &setOLEFRAME, nullptr},
    {L"WIPEOUTFRAME", &getWIPEOUTFRAME, &setWIPEOUTFRAME, nullptr},
    {L"POINTCLOUDCLIPFRAME", &getPOINTCLOUDCLIPFRAME, &setPOINTCLOUDCLIPFRAME, nullptr},
};
}  // namespace

void oddbRegisterFrameSysVars()
{
  oddbRegisterContextRows(kRows, int(sizeof(kRows) / sizeof(kRows[0])));
}
