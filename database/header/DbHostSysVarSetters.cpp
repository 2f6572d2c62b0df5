// The setter callbacks of the host application's variables, of USERS1 to
// USERS5 and BINDTYPE, and the local-time getters of TDCREATE and TDUPDATE.
#include "DbHostSysVarSetters.h"

#include <cmath>
#include <type_traits>

#include "DbRoundTripServices.h"
#include "DbSysVarRegistryImpl.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbHostAppServices.h"
#include "OdDbUndoFiler.h"
#include "OdError.h"
#include "OdError_InvalidSysvarValue.h"
#include "OdJulianDateTime.h"
#include "OdResBuf.h"
#include "OdRxEventImpl.h"

namespace
{
// Tells the editor reactors of the registered event object that a variable
// will change (before) or has changed; the object is looked up each time.
void notifyEditors(OdDbDatabase* pDb, const wchar_t* name, bool before)
{
  OdRxEventImplPtr pEvent = OdRxEventImpl::lookup();
  if (pEvent.isNull()) return;
  if (before)
    pEvent->fireSysVarWillChange(pDb, OdString(name));
  else
    pEvent->fireSysVarChanged(pDb, OdString(name));
}

// The refusal of a value: the invalid-value error naming the variable, with
// the limits where it has them.
[[noreturn]] void refuse(const wchar_t* name)
{
  throw odMakeInvalidSysvarValueError(name);
}

// Accessors of the kinds, as the table names them.
bool readFlag(const OdResBuf* p)
{
  return p->getBool();
}
OdInt16 readInt16(const OdResBuf* p)
{
  return p->getInt16();
}
OdUInt8 readInt8(const OdResBuf* p)
{
  return OdUInt8(p->getInt8() & 0xFF);
}
OdInt32 readInt32(const OdResBuf* p)
{
  return p->getInt32();
}
double readReal(const OdResBuf* p)
{
  return p->getDouble();
}
OdString readText(const OdResBuf* p)
{
  return p->getString();
}

template <class T>
void checkRange(const wchar_t* name, const T& value, double lo, double hi)
{
  // NaN fails both comparisons and is refused like any value out of range.
  if constexpr (std::is_floating_point<T>::value)
  {
    if (!(double(value) >= lo && double(value) <= hi))
      throw odMakeInvalidSysvarValueError(OdString(name), lo, hi);
  }
  else if constexpr (std::is_arithmetic<T>::value)
  {
    if (!(double(value) >= lo && double(value) <= hi))
      throw odMakeInvalidSysvarValueError(OdString(name), OdInt32(lo), OdInt32(hi));
  }
}

bool isStandardLineWeight(OdInt32 weight)
{
  static const OdInt32 kWeights[] = {0,  5,  9,  13, 15, 18, 20,  25,  30,  35,  40,  50,
                                     53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
  for (OdInt32 w : kWeights)
    if (w == weight) return true;
  return false;
}

// One setter: read, check, tell, store, tell.
template <class Value, class Store>
void setHostVariable(OdDbDatabase* pDb, const wchar_t* name, const Value& value, Store store)
{
  notifyEditors(pDb, name, true);
  if (OdDbHostAppServices* pHost = roundTripHostServices(pDb)) store(*pHost, value);
  notifyEditors(pDb, name, false);
}

const double kAny = 0;  // marks "no range" in the rows below
}  // namespace

// NAME, reader, low, high (both 0: any value), host setter call.
#define CX_HOST_SET(NAME, READ, LO, HI, STORE)                                                   \
  void oddbSysVarSet##NAME(OdDbDatabase* pDb, const OdResBuf* pValue)                            \
  {                                                                                              \
    if (!pDb) return;                                                                            \
    const auto value = READ(pValue);                                                             \
    if (!(LO == kAny && HI == kAny)) checkRange(L## #NAME, value, LO, HI);                       \
    setHostVariable(pDb, L## #NAME, value, [](OdDbHostAppServices& h, const auto& v) { STORE; }); \
  }

CX_HOST_SET(PLOTTRANSPARENCYOVERRIDE, readInt16, 0, 2, h.setPLOTTRANSPARENCYOVERRIDE(v))
CX_HOST_SET(ATTREQ, readFlag, kAny, kAny, h.setATTREQ(v))
CX_HOST_SET(ATTDIA, readFlag, kAny, kAny, h.setATTDIA(v))
CX_HOST_SET(BLIPMODE, readFlag, kAny, kAny, h.setBLIPMODE(v))
CX_HOST_SET(DELOBJ, readFlag, kAny, kAny, h.setDELOBJ(v))
CX_HOST_SET(FILEDIA, readFlag, kAny, kAny, h.setFILEDIA(v))
CX_HOST_SET(COORDS, readInt16, 0, 3, h.setCOORDS(v))
CX_HOST_SET(DRAGMODE, readInt16, 0, 2, h.setDRAGMODE(v))
CX_HOST_SET(OSMODE, readInt16, 0, 32767, h.setOSMODE(v))
CX_HOST_SET(PICKFIRST, readFlag, kAny, kAny, h.setPICKFIRST(v))
CX_HOST_SET(PICKBOX, readInt16, 0, 50, h.setPICKBOX(v))
CX_HOST_SET(APERTURE, readInt16, 1, 50, h.setAPERTURE(v))
CX_HOST_SET(PICKADD, readInt16, 0, 2, h.setPICKADD(v))
CX_HOST_SET(PICKSTYLE, readInt16, 0, 3, h.setPICKSTYLE(v))
CX_HOST_SET(LWDISPSCALE, readReal, 0.1, 1.0, h.setLWDISPSCALE(v))
CX_HOST_SET(FONTALT, readText, kAny, kAny, h.setFONTALT(v))
CX_HOST_SET(PLINETYPE, readInt16, 0, 2, h.setPLINETYPE(v))
CX_HOST_SET(PROXYSHOW, readInt16, 0, 2, h.setPROXYSHOW(OdInt32(v)))
CX_HOST_SET(TEXTFILL, readFlag, kAny, kAny, h.setTEXTFILL(v))
CX_HOST_SET(GRIPHOVER, readInt16, 1, 255, h.setGRIPHOVER(v))
CX_HOST_SET(GRIPOBJLIMIT, readInt16, 0, 32767, h.setGRIPOBJLIMIT(v))
CX_HOST_SET(GRIPTIPS, readInt16, 0, 1, h.setGRIPTIPS(v))
CX_HOST_SET(HPASSOC, readInt16, 0, 1, h.setHPASSOC(v))
CX_HOST_SET(LOCALROOTPREFIX, readText, kAny, kAny, h.setLOCALROOTPREFIX(v))
CX_HOST_SET(LOGFILEMODE, readInt16, 0, 1, h.setLOGFILEMODE(v))
CX_HOST_SET(MAXHATCHDENSITY, readInt32, kAny, kAny, h.setMAXHATCHDENSITY(v))
CX_HOST_SET(FIELDDISPLAY, readInt16, 0, 1, h.setFIELDDISPLAY(v))
CX_HOST_SET(UCSVIEW, readInt16, 0, 1, h.setUCSVIEW(v))
CX_HOST_SET(GRIPBLOCK, readInt16, 0, 1, h.setGRIPBLOCK(v))
CX_HOST_SET(GRIPCOLOR, readInt16, 1, 255, h.setGRIPCOLOR(v))
CX_HOST_SET(GRIPDYNCOLOR, readInt16, 1, 255, h.setGRIPDYNCOLOR(v))
CX_HOST_SET(GRIPHOT, readInt16, 1, 255, h.setGRIPHOT(v))
CX_HOST_SET(GRIPS, readInt16, 0, 1, h.setGRIPS(v))
CX_HOST_SET(GRIPSIZE, readInt16, 1, 255, h.setGRIPSIZE(v))
CX_HOST_SET(SAVEFIDELITY, readInt16, 0, 1, h.setSAVEFIDELITY(v))
CX_HOST_SET(DWFOSNAP, readFlag, kAny, kAny, h.setDWFOSNAP(v))
CX_HOST_SET(DGNOSNAP, readFlag, kAny, kAny, h.setDGNOSNAP(v))
CX_HOST_SET(OLEQUALITY, readInt8, 0, 3, h.setOLEQUALITY(OdInt8(v)))
CX_HOST_SET(OLEHIDE, readInt8, 0, 3, h.setOLEHIDE(OdInt8(v)))
CX_HOST_SET(ISAVEPERCENT, readInt16, 0, 100, h.setISAVEPERCENT(v))
CX_HOST_SET(DEMANDLOAD, readInt16, 0, 3, h.setDEMANDLOAD(v))
CX_HOST_SET(LAYLOCKFADECTL, readInt16, -90, 90, h.setLAYLOCKFADECTL(v))
CX_HOST_SET(THUMBSIZE, readInt16, 0, 8, h.setTHUMBSIZE(v))
CX_HOST_SET(PUBLISHHATCH, readInt16, 0, 1, h.setPUBLISHHATCH(v))
CX_HOST_SET(OPENPARTIAL, readInt16, 0, 1, h.setOPENPARTIAL(v))
CX_HOST_SET(DGNIMPORTMAX, readReal, kAny, kAny, h.setDGNIMPORTMAX(v))
CX_HOST_SET(PLINECONVERTMODE, readInt16, 0, 1, h.setPLINECONVERTMODE(v))
CX_HOST_SET(PDFOSNAP, readFlag, kAny, kAny, h.setPDFOSNAP(v))
CX_HOST_SET(XFADECTL, readInt16, 0, 90, h.setXFADECTL(v))
CX_HOST_SET(XDWGFADECTL, readInt16, -90, 90, h.setXDWGFADECTL(v))
CX_HOST_SET(PARAMETERCOPYMODE, readInt16, 0, 4, h.setPARAMETERCOPYMODE(v))
CX_HOST_SET(OBJECTISOLATIONMODE, readInt16, 0, 1, h.setOBJECTISOLATIONMODE(v))
CX_HOST_SET(ARRAYTYPE, readInt16, 0, 2, h.setARRAYTYPE(v))
CX_HOST_SET(POINTCLOUDAUTOUPDATE, readInt16, 0, 1, h.setPOINTCLOUDAUTOUPDATE(v))
CX_HOST_SET(POINTCLOUDDENSITY, readInt16, 1, 100, h.setPOINTCLOUDDENSITY(v))
CX_HOST_SET(POINTCLOUDLOCK, readInt16, 0, 1, h.setPOINTCLOUDLOCK(v))
CX_HOST_SET(POINTCLOUDRTDENSITY, readInt16, 1, 100, h.setPOINTCLOUDRTDENSITY(v))
CX_HOST_SET(ARRAYASSOCIATIVITY, readInt16, 0, 1, h.setARRAYASSOCIATIVITY(v))
CX_HOST_SET(POINTCLOUDBOUNDARY, readInt16, 0, 1, h.setPOINTCLOUDBOUNDARY(v))
CX_HOST_SET(POINTCLOUDPOINTMAX, readInt32, kAny, kAny, h.setPOINTCLOUDPOINTMAX(v))
CX_HOST_SET(TEXTALIGNMODEMODE, readInt16, 0, 11, h.setTEXTALIGNMODEMODE(v))
CX_HOST_SET(LINESMOOTHING, readInt16, 0, 1, h.setLINESMOOTHING(v))
CX_HOST_SET(HPLINETYPE, readInt16, 0, 1, h.setHPLINETYPE(v))
CX_HOST_SET(POINTCLOUDPOINTMAXLEGACY, readInt32, 1500000, 10000000, h.setPOINTCLOUDPOINTMAXLEGACY(v))
CX_HOST_SET(POINTCLOUDLOD, readInt16, 1, 10, h.setPOINTCLOUDLOD(v))
CX_HOST_SET(REVCLOUDCREATEMODE, readInt16, 0, 2, h.setREVCLOUDCREATEMODE(v))
CX_HOST_SET(REVCLOUDGRIPS, readInt16, 0, 1, h.setREVCLOUDGRIPS(v))
CX_HOST_SET(LTGAPSELECTION, readFlag, kAny, kAny, h.setLTGAPSELECTION(v))
CX_HOST_SET(SAVEROUNDTRIP, readFlag, kAny, kAny, h.setSAVEROUNDTRIP(v))
CX_HOST_SET(R12SAVEDEVIATION, readReal, kAny, kAny, h.setR12SaveDeviation(v))
CX_HOST_SET(R12SAVEACCURACY, readInt16, kAny, kAny, h.setR12SaveAccuracy(v))
CX_HOST_SET(PLINECACHE, readFlag, kAny, kAny, h.setPLINECACHE(v))
CX_HOST_SET(DXFTEXTADJUSTALIGNMENT, readFlag, kAny, kAny, h.setDxfTextAdjustAlignment(v))
CX_HOST_SET(RECOMPUTEDIMBLOCKSREQUIRED, readFlag, kAny, kAny, h.setRecomputeDimBlocksRequired(v))
CX_HOST_SET(ALLOWSAVINGEMPTYACISOBJECTS, readFlag, kAny, kAny, h.setAllowSavingEmptyAcisObjects(v))
CX_HOST_SET(RESTOREHATCHFROMBLKREF, readFlag, kAny, kAny, h.setRestoreHatchFromBlkRef(v))
CX_HOST_SET(MTMODE, readInt16, kAny, kAny, h.setMtMode(v))
CX_HOST_SET(VERTICALAPPLICATIONSMODE, readInt32, kAny, kAny, h.setVERTICALAPPLICATIONSMODE(v))
CX_HOST_SET(PERSISTENTUNDOMODE, readFlag, kAny, kAny, h.setPERSISTENTUNDOMODE(v ? 1 : 0))

#undef CX_HOST_SET

// The two whose refusals name them in mixed case.
void oddbSysVarSetACISPROXYMODE(OdDbDatabase* pDb, const OdResBuf* pValue)
{
  if (!pDb) return;
  const OdUInt8 value = readInt8(pValue);
  if (value > 1) throw odMakeInvalidSysvarValueError(OdString(L"AcisProxyMode"), OdInt32(0), OdInt32(1));
  setHostVariable(pDb, L"ACISPROXYMODE", value,
                  [](OdDbHostAppServices& h, OdUInt8 v) { h.setAcisProxyMode(v != 0); });
}

void oddbSysVarSetACISSAVEASMODE(OdDbDatabase* pDb, const OdResBuf* pValue)
{
  if (!pDb) return;
  const OdInt16 value = readInt16(pValue);
  if (value < 0 || value > 1)
    throw odMakeInvalidSysvarValueError(OdString(L"AcisSaveAsMode"), OdInt32(0), OdInt32(1));
  setHostVariable(pDb, L"ACISSAVEASMODE", value, [](OdDbHostAppServices& h, OdInt16 v) { h.setAcisSaveAsMode(v); });
}

void oddbSysVarSetLWDEFAULT(OdDbDatabase* pDb, const OdResBuf* pValue)
{
  if (!pDb) return;
  const OdInt16 value = readInt16(pValue);
  if (!isStandardLineWeight(value)) refuse(L"LWDEFAULT");
  setHostVariable(pDb, L"LWDEFAULT", value, [](OdDbHostAppServices& h, OdInt16 v) { h.setLWDEFAULT(OdInt32(v)); });
}

namespace
{
// Writes the undo record of a variable kept in the database record.
template <class Write>
void recordDatabaseVarUndo(OdDbDatabase* pDb, OdInt16 code, Write write)
{
  OdDbObject::checkWriteAndRecordUndo(pDb, false, true);
  OdDbUndoFiler* pFiler = pDb->partialUndoFiler();
  if (!pFiler) return;
  pFiler->wrClass(OdDbDatabase::classDesc());
  pFiler->writeInt16(code);
  write(pFiler);
}

void setUsers(OdDbDatabase* pDb, const OdResBuf* pValue, int index)
{
  if (!pDb) return;
  static const wchar_t* const kNames[] = {L"*USERS1", L"*USERS2", L"*USERS3", L"*USERS4", L"*USERS5"};
  OdDbHeaderVars& vars = *OdDbDatabaseImpl::getImpl(pDb);
  OdString* const fields[] = {&vars.m_USERS1, &vars.m_USERS2, &vars.m_USERS3, &vars.m_USERS4, &vars.m_USERS5};
  OdString& field = *fields[index];
  recordDatabaseVarUndo(pDb, OdInt16(327 + index), [&](OdDbUndoFiler* pFiler) { pFiler->writeString(field); });
  notifyEditors(pDb, kNames[index], true);
  field = pValue->getString();
  notifyEditors(pDb, kNames[index], false);
}

OdSmartPtr<OdResBuf> localDate(const OdDbDatabase* pDb, bool created)
{
  if (!pDb) return OdSmartPtr<OdResBuf>();
  OdJulianDateTime date = created ? pDb->getTDUCREATE() : pDb->getTDUUPDATE();
  try
  {
    date.universalToLocal();
  }
  catch (const OdError& error)
  {
    if (error.code() != eOutOfRange) throw;
  }
  OdResBufPtr pRb = OdResBuf::newResBuf(5001);
  oddbSetResBufDate(date, pRb);
  return pRb;
}
}  // namespace

void oddbSysVarSetUSERS1(OdDbDatabase* pDb, const OdResBuf* pValue)
{
  setUsers(pDb, pValue, 0);
}
void oddbSysVarSetUSERS2(OdDbDatabase* pDb, const OdResBuf* pValue)
{
  setUsers(pDb, pValue, 1);
}
void oddbSysVarSetUSERS3(OdDbDatabase* pDb, const OdResBuf* pValue)
{
  setUsers(pDb, pValue, 2);
}
void oddbSysVarSetUSERS4(OdDbDatabase* pDb, const OdResBuf* pValue)
{
  setUsers(pDb, pValue, 3);
}
void oddbSysVarSetUSERS5(OdDbDatabase* pDb, const OdResBuf* pValue)
{
  setUsers(pDb, pValue, 4);
}

void oddbSysVarSetBINDTYPE(OdDbDatabase* pDb, const OdResBuf* pValue)
{
  if (!pDb) return;
  const OdInt16 value = pValue->getInt16();
  if (value < 0 || value > 1) throw odMakeInvalidSysvarValueError(OdString(L"BINDTYPE"), OdInt32(0), OdInt32(1));
  OdInt16& field = OdDbDatabaseImpl::getImpl(pDb)->m_BINDTYPE;
  recordDatabaseVarUndo(pDb, 332, [&](OdDbUndoFiler* pFiler) { pFiler->writeInt16(field); });
  notifyEditors(pDb, L"BINDTYPE", true);
  field = value;
  notifyEditors(pDb, L"BINDTYPE", false);
}

OdSmartPtr<OdResBuf> oddbSysVarGetTDCREATE(const OdDbDatabase* pDb)
{
  return localDate(pDb, true);
}

OdSmartPtr<OdResBuf> oddbSysVarGetTDUPDATE(const OdDbDatabase* pDb)
{
  return localDate(pDb, false);
}
