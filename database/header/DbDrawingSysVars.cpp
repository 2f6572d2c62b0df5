// System variables of the drawing as a whole: current layout and plot style,
// file name, code page, user, clock, annotation scaling, DIMUNIT and the
// current text style and height.
#include <cmath>

#include "DbContextSysVars.h"
#include "DbPendingSubsystems.h"
#include "DbSysVarConverters.h"
#include "DbSysVarOwners.h"
#include "DbSysVarRegistryImpl.h"
#include "DbSysVarSetters.h"
#include "DbSystemServices.h"
#include "OdDbAnnotationScale.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryWithDefault.h"
#include "OdDbPlaceHolder.h"
#include "OdDbSymbolTable.h"
#include "OdError.h"
#include "OdError_InvalidSysvarValue.h"
#include "OdJulianDateTime.h"
#include "OdResBuf.h"
#include "OdRxSystemServices.h"
#include "OdString.h"

namespace
{
CX_DECLARE_HAS_SETTER(CEPSNTYPE)
CX_DECLARE_HAS_SETTER(CEPSNID)
CX_DECLARE_HAS_SETTER(ANNOALLVISIBLE)
CX_DECLARE_HAS_SETTER(TEXTSTYLE)
CX_DECLARE_HAS_SETTER(TEXTSIZE)

// Placeholder until blocks and layouts exist: the layout of the active
// space's block, and making a layout current.
OdDbObjectId activeLayoutId(const OdDbDatabase*)
{
  throw OdError(eNotImplementedYet);
}
void setCurrentLayoutById(OdDbDatabase*, const OdDbObjectId&)
{
  throw OdError(eNotImplementedYet);
}

// The factor of the current annotation scale, false when there is none. The
// scale's own result is not looked at: a failed ratio leaves the value.
bool currentAnnotationScaleFactor(const OdDbDatabase* pDb, double& factor)
{
  OdDbAnnotationScalePtr pScale = pDb->getCANNOSCALE();
  if (pScale.isNull()) return false;
  pScale->getScale(factor);
  return true;
}

// Whether the dimension style DIMSTYLE names is annotative.
bool isCurrentDimStyleAnnotative(const OdDbDatabase* pDb)
{
  if (!pDb) return false;
  OdDbObjectPtr pStyle = pDb->getDIMSTYLE().openObject(kOpenForRead);
  return oddbIsAnnotativeDimStyle(pStyle.get());
}

OdResBufPtr newBuffer()
{
  return OdResBuf::newResBuf(OdResBuf::kRtNone);
}

// ---- CTAB

OdResBufPtr getCTAB(const OdDbDatabase* pDb)
{
  if (!pDb) return OdResBufPtr();
  OdResBufPtr pRb = newBuffer();
  oddbSetResBufObjectId(activeLayoutId(pDb), pRb.get());
  return pRb;
}

void setCTAB(OdDbDatabase* pDb, const OdResBuf* pValue)
{
  if (!pDb) return;
  const OdDbObjectId id = pValue->getObjectId(pDb);
  if (id == getCTAB(pDb)->getObjectId(pDb)) return;
  const OdString name(L"CTAB");
  OdDbDictionaryPtr pLayouts =
      oddbSysVarDictionaryId(pDb, kSysVarLayoutDictionary).openObjectOrThrow(kOpenForRead);
  if (!pLayouts->hasId(id)) throw odMakeInvalidSysvarValueError(name);
  oddbSysVarWillChange(pDb, name);
  setCurrentLayoutById(pDb, id);
  oddbSysVarChanged(pDb, name);
}

void convertCTAB(OdDbDatabase* pDb, OdResBuf* pValue, OdInt32 direction)
{
  oddbSysVarConvertEntryId(oddbSysVarDictionaryId(pDb, kSysVarLayoutDictionary), pValue, direction,
                           nullptr);
}

// ---- CPLOTSTYLE

OdDbDictionaryWithDefaultPtr openPlotStyleNames(OdDbDatabase* pDb, int mode)
{
  return oddbSysVarDictionaryId(pDb, kSysVarPlotStyleNameDictionary).openObjectOrThrow(mode);
}

// The plot style type, then the id. CEPSNID takes only entries of the plot
// style name dictionary, and the types 0 to 2 use no id: the null id of those
// types leaves the stored id as it is instead of being refused.
void storePlotStyle(OdDbDatabase* pDb, OdInt32 type, const OdDbObjectId& id)
{
  CX_CALL_SETTER(CEPSNTYPE, pDb, type);
  if (!id.isNull()) CX_CALL_SETTER(CEPSNID, pDb, id);
}

OdResBufPtr getCPLOTSTYLE(const OdDbDatabase* pDb)
{
  if (!pDb) return OdResBufPtr();
  OdResBufPtr pRb = newBuffer();
  if (pDb->getPSTYLEMODE())
  {
    oddbSetResBufString(OdString(L"ByColor"), pRb.get());
    pRb->setNext(OdResBuf::newResBuf(OdResBuf::kRtNone).get());
    return pRb;
  }
  OdString text;
  switch (pDb->getCEPSNTYPE())
  {
    case 0:
      text = L"ByLayer";
      break;
    case 1:
      text = L"ByBlock";
      break;
    case 2:
    case 3:
    {
      OdDbDictionaryWithDefaultPtr pNames =
          openPlotStyleNames(const_cast<OdDbDatabase*>(pDb), kOpenForRead);
      text = pNames->nameAt(pDb->getCEPSNTYPE() == 2 ? pNames->defaultId() : pDb->getCEPSNID());
      break;
    }
    default:
      throw OdError(eNotApplicable);
  }
  oddbSetResBufString(text, pRb.get());
  return pRb;
}

void setCPLOTSTYLE(OdDbDatabase* pDb, const OdResBuf* pValue)
{
  if (!pDb) return;
  OdString text = pValue->getString();
  if (text == getCPLOTSTYLE(pDb)->getString()) return;
  const OdString name(L"CPLOTSTYLE");
  oddbSysVarWillChange(pDb, name);
  text.makeUpper();
  if (pDb->getPSTYLEMODE())
  {
    // Colour-dependent plot styles: only BYCOLOR, which changes nothing.
    if (text != OdString(L"BYCOLOR")) throw OdError(eNotApplicable);
  }
  else if (text == OdString(L"BYCOLOR"))
  {
    throw OdError(eNotApplicable);
  }
  else if (text == OdString(L"BYLAYER") || text == OdString(L"BYBLOCK"))
  {
    storePlotStyle(pDb, text == OdString(L"BYLAYER") ? 0 : 1, OdDbObjectId());
  }
  else
  {
    OdDbObjectId id;
    bool isDefault = false;
    {
      OdDbDictionaryWithDefaultPtr pNames = openPlotStyleNames(pDb, kOpenForWrite);
      id = pNames->getAt(text);
      isDefault = !id.isNull() && id == pNames->defaultId();
      if (id.isNull()) id = pNames->setAt(text, OdDbPlaceHolder::createObject().get());
    }
    if (isDefault)
      storePlotStyle(pDb, 2, OdDbObjectId());
    else
      storePlotStyle(pDb, 3, id);
  }
  oddbSysVarChanged(pDb, name);
}

// ---- DWGNAME, DWGPREFIX, DWGTITLED

// The position of the last '/', or failing that of the last '\'; -1 when
// there is neither.
int separatorOf(const OdString& fileName)
{
  const int slash = fileName.reverseFind(L'/');
  return slash >= 0 ? slash : fileName.reverseFind(L'\\');
}

OdResBufPtr getDWGNAME(const OdDbDatabase* pDb)
{
  if (!pDb) return OdResBufPtr();
  const OdString fileName = pDb->getFilename();
  const int separator = separatorOf(fileName);
  OdResBufPtr pRb = newBuffer();
  oddbSetResBufString(separator < 0 ? fileName : fileName.mid(separator + 1), pRb.get());
  return pRb;
}

OdResBufPtr getDWGPREFIX(const OdDbDatabase* pDb)
{
  if (!pDb) return OdResBufPtr();
  const OdString fileName = pDb->getFilename();
  const int separator = separatorOf(fileName);
  OdResBufPtr pRb = newBuffer();
  oddbSetResBufString(separator < 0 ? fileName : fileName.left(separator + 1), pRb.get());
  return pRb;
}

OdResBufPtr getDWGTITLED(const OdDbDatabase* pDb)
{
  if (!pDb) return OdResBufPtr();
  OdResBufPtr pRb = newBuffer();
  oddbSetResBufInt16(pDb->getFilename().isEmpty() ? 0 : 1, pRb.get());
  return pRb;
}

// ---- SYSCODEPAGE, LOGINNAME, DATE, CDATE

OdResBufPtr getSYSCODEPAGE(const OdDbDatabase* pDb)
{
  if (!pDb) return OdResBufPtr();
  OdRxSystemServices* pServices = oddbSystemServices();
  if (!pServices) throw OdError(eNotInitializedYet);
  OdResBufPtr pRb = newBuffer();
  oddbSetResBufInt16(OdInt16(pServices->systemCodePage()), pRb.get());
  return pRb;
}

OdResBufPtr getLOGINNAME(const OdDbDatabase* pDb)
{
  if (!pDb) return OdResBufPtr();
  OdResBufPtr pRb = newBuffer();
  oddbSetResBufString(OdString(), pRb.get());
  return pRb;
}

OdResBufPtr getDATE(const OdDbDatabase* pDb)
{
  if (!pDb) return OdResBufPtr();
  OdJulianDateTime now;
  now.getLocalTime();
  OdResBufPtr pRb = newBuffer();
  oddbSetResBufDouble(now.julianDate(), pRb.get());
  return pRb;
}

OdResBufPtr getCDATE(const OdDbDatabase* pDb)
{
  if (!pDb) return OdResBufPtr();
  OdJulianDateTime now;
  now.getLocalTime();
  OdInt16 month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
  now.getDate(month, day, year);
  now.getTime(hour, minute, second, millisecond);
  // YYYYMMDD.HHMMSSmmm, the parts added in this order.
  double value = double(year * 10000 + month * 100 + day);
  value += hour * 1e-2;
  value += minute * 1e-4;
  value += second * 1e-6;
  value += millisecond * 1e-8;
  OdResBufPtr pRb = newBuffer();
  oddbSetResBufDouble(value, pRb.get());
  return pRb;
}

// ---- CANNOSCALEVALUE, ANNOALLVISIBLE, DIMANNO

OdResBufPtr getCANNOSCALEVALUE(const OdDbDatabase* pDb)
{
  if (!pDb) return OdResBufPtr();
  double factor = 1.0;
  currentAnnotationScaleFactor(pDb, factor);
  OdResBufPtr pRb = newBuffer();
  oddbSetResBufDouble(factor, pRb.get());
  return pRb;
}

// In paper space the flag belongs to the active layout.
OdResBufPtr getANNOALLVISIBLE(const OdDbDatabase* pDb)
{
  if (!pDb) return OdResBufPtr();
  if (!pDb->getTILEMODE()) activeLayoutId(pDb);
  OdResBufPtr pRb = newBuffer();
  oddbSetResBufInt16(pDb->getANNOALLVISIBLE() ? 1 : 0, pRb.get());
  return pRb;
}

void setANNOALLVISIBLE(OdDbDatabase* pDb, const OdResBuf* pValue)
{
  if (!pDb) return;
  // One read of the new flag: a boolean buffer that passed the comparison is
  // not refused later by a 16-bit read.
  const bool flag = pValue->getBool();
  if (flag == getANNOALLVISIBLE(pDb)->getBool()) return;
  const OdString name(L"ANNOALLVISIBLE");
  oddbSysVarWillChange(pDb, name);
  if (!pDb->getTILEMODE()) activeLayoutId(pDb);
  CX_CALL_SETTER(ANNOALLVISIBLE, pDb, flag);
  oddbSysVarChanged(pDb, name);
}

OdResBufPtr getDIMANNO(const OdDbDatabase* pDb)
{
  if (!pDb) return OdResBufPtr();
  OdResBufPtr pRb = newBuffer();
  oddbSetResBufInt16(isCurrentDimStyleAnnotative(pDb) ? 1 : 0, pRb.get());
  return pRb;
}

// ---- DIMUNIT over DIMLUNIT and DIMFRAC

OdInt16 dimUnitOf(OdInt16 lunit, OdInt16 frac)
{
  static const OdInt16 kUnits[3][6] = {{1, 2, 3, 4, 5, 8}, {1, 2, 3, 4, 5, 8}, {1, 2, 3, 6, 7, 8}};
  if (lunit < 1 || lunit > 6 || frac < 0 || frac > 2) return 2;
  return kUnits[frac][lunit - 1];
}

OdResBufPtr getDIMUNIT(const OdDbDatabase* pDb)
{
  if (!pDb) return OdResBufPtr();
  OdResBufPtr pRb = newBuffer();
  oddbSetResBufInt16(dimUnitOf(pDb->getDIMLUNIT(), pDb->getDIMFRAC()), pRb.get());
  return pRb;
}

void setDIMUNIT(OdDbDatabase* pDb, const OdResBuf* pValue)
{
  if (!pDb) return;
  const OdInt16 value = pValue->getInt16();
  if (value == getDIMUNIT(pDb)->getInt16()) return;
  const OdString name(L"DIMUNIT");
  oddbSysVarWillChange(pDb, name);
  if (OdUInt16(value) > 8) throw odMakeInvalidSysvarValueError(name, 0, 8);
  // Index 0 to 8 of the value; both fields are written as they are.
  static const OdInt16 kLunit[9] = {2, 1, 2, 3, 4, 5, 4, 5, 6};
  static const OdInt16 kFrac[9] = {2, 0, 0, 0, 0, 0, 2, 2, 0};
  OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(pDb);
  pImpl->setDimlunit(kLunit[value]);
  pImpl->setDimfrac(kFrac[value]);
  oddbSysVarChanged(pDb, name);
}

// ---- TEXTSTYLE, TEXTSIZE

OdResBufPtr getTEXTSTYLE(const OdDbDatabase* pDb)
{
  if (!pDb) return OdResBufPtr();
  OdResBufPtr pRb = newBuffer();
  oddbSetResBufObjectId(pDb->getTEXTSTYLE(), pRb.get());
  return pRb;
}

void setTEXTSTYLE(OdDbDatabase* pDb, const OdResBuf* pValue)
{
  if (!pDb) return;
  const OdDbObjectId id = pValue->getObjectId(pDb);
  if (id == pDb->getTEXTSTYLE()) return;
  const OdString name(L"TEXTSTYLE");
  OdDbSymbolTablePtr pStyles =
      oddbSysVarTableId(pDb, kSysVarTextStyleTable).openObjectOrThrow(kOpenForRead);
  if (!pStyles->hasId(id)) throw odMakeInvalidSysvarValueError(name);
  oddbSysVarWillChange(pDb, name);
  CX_CALL_SETTER(TEXTSTYLE, pDb, id);
  oddbSysVarChanged(pDb, name);
}

OdResBufPtr getTEXTSIZE(const OdDbDatabase* pDb)
{
  if (!pDb) return OdResBufPtr();
  OdResBufPtr pRb = newBuffer();
  oddbSetResBufDouble(pDb->getTEXTSIZE(), pRb.get());
  return pRb;
}

void setTEXTSIZE(OdDbDatabase* pDb, const OdResBuf* pValue)
{
  if (!pDb) return;
  const double value = pValue->getDouble();
  if (value == pDb->getTEXTSIZE()) return;
  const OdString name(L"TEXTSIZE");
  oddbSysVarWillChange(pDb, name);
  CX_CALL_SETTER(TEXTSIZE, pDb, value);
  oddbSysVarChanged(pDb, name);
}

const OdContextSysVarRow kRows[] = {
    {L"CTAB", &getCTAB, &setCTAB, &convertCTAB},
    {L"CPLOTSTYLE", &getCPLOTSTYLE, &setCPLOTSTYLE, nullptr},
    {L"DWGNAME", &getDWGNAME, nullptr, nullptr},
    {L"DWGPREFIX", &getDWGPREFIX, nullptr, nullptr},
    {L"DWGTITLED", &getDWGTITLED, nullptr, nullptr},
    {L"SYSCODEPAGE", &getSYSCODEPAGE, nullptr, &oddbSysVarConvertDWGCODEPAGE},
    {L"LOGINNAME", &getLOGINNAME, nullptr, nullptr},
    {L"DATE", &getDATE, nullptr, nullptr},
    {L"CDATE", &getCDATE, nullptr, nullptr},
    {L"CANNOSCALEVALUE", &getCANNOSCALEVALUE, nullptr, nullptr},
    {L"ANNOALLVISIBLE", &getANNOALLVISIBLE, &setANNOALLVISIBLE, nullptr},
    {L"DIMANNO", &getDIMANNO, nullptr, nullptr},
    {L"DIMUNIT", &getDIMUNIT, &setDIMUNIT, nullptr},
    {L"TEXTSTYLE", &getTEXTSTYLE, &setTEXTSTYLE, &oddbSysVarConvertTextStyle},
    {L"TEXTSIZE", &getTEXTSIZE, &setTEXTSIZE, nullptr},
};
}  // namespace

void oddbRegisterDrawingSysVars()
{
  oddbRegisterContextRows(kRows, int(sizeof(kRows) / sizeof(kRows[0])));
}
