// The getter callbacks of the host application's variables and their rows in
// the system variable registry.
#include "DbHostSysVarRegistry.h"

#include "DbSysVarConverters.h"
#include "DbSysVarRegistryImpl.h"
#include "OdDbDatabase.h"
#include "OdDbHostAppServices.h"
#include "OdResBuf.h"
#include "OdString.h"

namespace
{
// The stored forms: each takes the host services' value and fills the buffer.
void asFlag(bool value, OdResBuf* pRb)
{
  oddbSetResBufBool(OdUInt8(value ? 1 : 0), pRb);
}
void asInt8(OdInt8 value, OdResBuf* pRb)
{
  oddbSetResBufInt8(value, pRb);
}
// A 16-bit value; a wider member gives its low 16 bits.
void asInt16(OdInt32 value, OdResBuf* pRb)
{
  oddbSetResBufInt16(OdInt16(value), pRb);
}
// A flag shown as the 16-bit 0 or 1.
void asFlagInt16(bool value, OdResBuf* pRb)
{
  oddbSetResBufInt16(OdInt16(value ? 1 : 0), pRb);
}
void asInt32(OdInt32 value, OdResBuf* pRb)
{
  oddbSetResBufInt32(value, pRb);
}
void asReal(double value, OdResBuf* pRb)
{
  oddbSetResBufDouble(value, pRb);
}
void asText(const OdString& value, OdResBuf* pRb)
{
  oddbSetResBufString(value, pRb);
}
}  // namespace

// NAME, the form, the host services' value (of h).
#define CX_HOST_GET(NAME, FORM, VALUE)                              \
  OdSmartPtr<OdResBuf> oddbSysVarGet##NAME(const OdDbDatabase* pDb) \
  {                                                                 \
    const OdDbHostAppServices* pHost = pDb ? pDb->appServices() : nullptr; \
    if (!pHost) return OdResBufPtr();                               \
    const OdDbHostAppServices& h = *pHost;                          \
    OdResBufPtr pRb = OdResBuf::newResBuf(OdResBuf::kRtNone);       \
    FORM(VALUE, pRb.get());                                         \
    return pRb;                                                     \
  }

CX_HOST_GET(PLOTTRANSPARENCYOVERRIDE, asInt16, h.getPLOTTRANSPARENCYOVERRIDE())
CX_HOST_GET(ATTREQ, asFlagInt16, h.getATTREQ())
CX_HOST_GET(ATTDIA, asFlagInt16, h.getATTDIA())
CX_HOST_GET(BLIPMODE, asFlagInt16, h.getBLIPMODE())
CX_HOST_GET(DELOBJ, asFlagInt16, h.getDELOBJ())
CX_HOST_GET(FILEDIA, asFlagInt16, h.getFILEDIA())
CX_HOST_GET(COORDS, asInt16, h.getCOORDS())
CX_HOST_GET(DRAGMODE, asInt16, h.getDRAGMODE())
CX_HOST_GET(OSMODE, asInt16, h.getOSMODE())
CX_HOST_GET(PICKFIRST, asFlagInt16, h.getPICKFIRST())
CX_HOST_GET(PICKBOX, asInt16, h.getPICKBOX())
CX_HOST_GET(APERTURE, asInt16, h.getAPERTURE())
CX_HOST_GET(PICKADD, asInt16, h.getPICKADD())
CX_HOST_GET(PICKSTYLE, asInt16, h.getPICKSTYLE())
CX_HOST_GET(LWDISPSCALE, asReal, h.getLWDISPSCALE())
CX_HOST_GET(LWDEFAULT, asInt16, h.getLWDEFAULT())
CX_HOST_GET(FONTALT, asText, h.getFONTALT())
CX_HOST_GET(PLINETYPE, asInt16, h.getPLINETYPE())
CX_HOST_GET(PROXYSHOW, asInt16, h.getPROXYSHOW())
CX_HOST_GET(TEXTFILL, asFlagInt16, h.getTEXTFILL())
CX_HOST_GET(GRIPHOVER, asInt16, h.getGRIPHOVER())
CX_HOST_GET(GRIPOBJLIMIT, asInt16, h.getGRIPOBJLIMIT())
CX_HOST_GET(GRIPTIPS, asInt16, h.getGRIPTIPS())
CX_HOST_GET(HPASSOC, asInt16, h.getHPASSOC())
CX_HOST_GET(LOCALROOTPREFIX, asText, h.getLOCALROOTPREFIX())
CX_HOST_GET(LOGFILEMODE, asInt16, h.getLOGFILEMODE())
CX_HOST_GET(MAXHATCHDENSITY, asInt32, h.getMAXHATCHDENSITY())
CX_HOST_GET(FIELDDISPLAY, asInt16, h.getFIELDDISPLAY())
CX_HOST_GET(ACISPROXYMODE, asInt8, OdInt8(h.getAcisProxyMode() ? 1 : 0))
CX_HOST_GET(UCSVIEW, asInt16, h.getUCSVIEW())
CX_HOST_GET(GRIPBLOCK, asInt16, h.getGRIPBLOCK())
CX_HOST_GET(GRIPCOLOR, asInt16, h.getGRIPCOLOR())
CX_HOST_GET(GRIPDYNCOLOR, asInt16, h.getGRIPDYNCOLOR())
CX_HOST_GET(GRIPHOT, asInt16, h.getGRIPHOT())
CX_HOST_GET(GRIPS, asInt16, h.getGRIPS())
CX_HOST_GET(GRIPSIZE, asInt16, h.getGRIPSIZE())
CX_HOST_GET(SAVEFIDELITY, asInt16, h.getSAVEFIDELITY())
CX_HOST_GET(DWFOSNAP, asFlagInt16, h.getDWFOSNAP())
CX_HOST_GET(DGNOSNAP, asFlagInt16, h.getDGNOSNAP())
CX_HOST_GET(OLEQUALITY, asInt8, h.getOLEQUALITY())
CX_HOST_GET(OLEHIDE, asInt8, h.getOLEHIDE())
CX_HOST_GET(ISAVEPERCENT, asInt16, h.getISAVEPERCENT())
CX_HOST_GET(DEMANDLOAD, asInt16, h.getDEMANDLOAD())
CX_HOST_GET(LAYLOCKFADECTL, asInt16, h.getLAYLOCKFADECTL())
CX_HOST_GET(THUMBSIZE, asInt16, h.getTHUMBSIZE())
CX_HOST_GET(PUBLISHHATCH, asInt16, h.getPUBLISHHATCH())
CX_HOST_GET(OPENPARTIAL, asInt16, h.getOPENPARTIAL())
CX_HOST_GET(DGNIMPORTMAX, asReal, h.getDGNIMPORTMAX())
CX_HOST_GET(PLINECONVERTMODE, asInt16, h.getPLINECONVERTMODE())
CX_HOST_GET(PDFOSNAP, asFlagInt16, h.getPDFOSNAP())
CX_HOST_GET(XFADECTL, asInt16, h.getXFADECTL())
CX_HOST_GET(XDWGFADECTL, asInt16, h.getXDWGFADECTL())
CX_HOST_GET(PARAMETERCOPYMODE, asInt16, h.getPARAMETERCOPYMODE())
CX_HOST_GET(OBJECTISOLATIONMODE, asInt16, h.getOBJECTISOLATIONMODE())
CX_HOST_GET(ARRAYTYPE, asInt16, h.getARRAYTYPE())
CX_HOST_GET(POINTCLOUDAUTOUPDATE, asInt16, h.getPOINTCLOUDAUTOUPDATE())
CX_HOST_GET(POINTCLOUDDENSITY, asInt16, h.getPOINTCLOUDDENSITY())
CX_HOST_GET(POINTCLOUDLOCK, asInt16, h.getPOINTCLOUDLOCK())
CX_HOST_GET(POINTCLOUDRTDENSITY, asInt16, h.getPOINTCLOUDRTDENSITY())
CX_HOST_GET(ARRAYASSOCIATIVITY, asInt16, h.getARRAYASSOCIATIVITY())
CX_HOST_GET(POINTCLOUDBOUNDARY, asInt16, h.getPOINTCLOUDBOUNDARY())
CX_HOST_GET(POINTCLOUDPOINTMAX, asInt32, h.getPOINTCLOUDPOINTMAX())
CX_HOST_GET(TEXTALIGNMODEMODE, asInt16, h.getTEXTALIGNMODEMODE())
CX_HOST_GET(LINESMOOTHING, asInt16, h.getLINESMOOTHING())
CX_HOST_GET(HPLINETYPE, asInt16, h.getHPLINETYPE())
CX_HOST_GET(POINTCLOUDPOINTMAXLEGACY, asInt32, h.getPOINTCLOUDPOINTMAXLEGACY())
CX_HOST_GET(POINTCLOUDLOD, asInt16, h.getPOINTCLOUDLOD())
CX_HOST_GET(REVCLOUDCREATEMODE, asInt16, h.getREVCLOUDCREATEMODE())
CX_HOST_GET(REVCLOUDGRIPS, asInt16, h.getREVCLOUDGRIPS())
CX_HOST_GET(LTGAPSELECTION, asFlagInt16, h.getLTGAPSELECTION())
CX_HOST_GET(SAVEROUNDTRIP, asFlag, h.getSAVEROUNDTRIP())
CX_HOST_GET(R12SAVEDEVIATION, asReal, h.getR12SaveDeviation())
CX_HOST_GET(R12SAVEACCURACY, asInt16, h.getR12SaveAccuracy())
CX_HOST_GET(ACISSAVEASMODE, asInt16, h.getAcisSaveAsMode())
CX_HOST_GET(PLINECACHE, asFlagInt16, h.getPLINECACHE())
CX_HOST_GET(DXFTEXTADJUSTALIGNMENT, asFlag, h.getDxfTextAdjustAlignment())
CX_HOST_GET(RECOMPUTEDIMBLOCKSREQUIRED, asFlag, h.getRecomputeDimBlocksRequired())
CX_HOST_GET(ALLOWSAVINGEMPTYACISOBJECTS, asFlag, h.getAllowSavingEmptyAcisObjects())
CX_HOST_GET(RESTOREHATCHFROMBLKREF, asFlag, h.getRestoreHatchFromBlkRef())
CX_HOST_GET(MTMODE, asInt16, OdInt32(h.getMtMode()))
CX_HOST_GET(VERTICALAPPLICATIONSMODE, asInt32, h.getVERTICALAPPLICATIONSMODE())
CX_HOST_GET(PERSISTENTUNDOMODE, asFlag, h.getPERSISTENTUNDOMODE() != 0)

#undef CX_HOST_GET

namespace
{
// The converters of the application variables: the flags kept as booleans
// and the 8-bit values; the others have none.
OdSysVarConvertFn hostConverter(const wchar_t* name)
{
  static const wchar_t* const kFlags[] = {L"SAVEROUNDTRIP", L"DXFTEXTADJUSTALIGNMENT",
                                          L"RECOMPUTEDIMBLOCKSREQUIRED", L"ALLOWSAVINGEMPTYACISOBJECTS",
                                          L"RESTOREHATCHFROMBLKREF", L"PERSISTENTUNDOMODE"};
  static const wchar_t* const kBytes[] = {L"ACISPROXYMODE", L"OLEQUALITY", L"OLEHIDE"};
  const OdString key(name);
  for (const wchar_t* flag : kFlags)
    if (key == flag) return &oddbSysVarConvertBool;
  for (const wchar_t* byte : kBytes)
    if (key == byte) return &oddbSysVarConvertInt8;
  return nullptr;
}

struct HostRow
{
  const wchar_t* name;
  OdSysVarGetFn getFn;
  OdSysVarSetFn setFn;
};

#define CX_HOST_ROW(NAME) {L## #NAME, &oddbSysVarGet##NAME, &oddbSysVarSet##NAME},
const HostRow kHostRows[] = {ODDB_HOST_SYSVAR_SETTERS(CX_HOST_ROW)};
#undef CX_HOST_ROW
}  // namespace

void oddbRegisterHostSysVars()
{
  for (const HostRow& row : kHostRows)
    oddbRegisterSysVar(OdString(row.name), row.getFn, row.setFn, hostConverter(row.name));
}
