// Writing the HEADER section of a DXF file: which variables each file version
// gets, in which order, with which group codes, and where each value comes from.
#include "DbDimStyleServices.h"
#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "OdAnsiString.h"
#include "OdCmColor.h"
#include "OdCodePageNames.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDatabaseSummaryInfo.h"
#include "OdDbDictionary.h"
#include "OdDbDxfFiler.h"
#include "OdDbDxfWriter.h"
#include "OdDbHostAppServices.h"
#include "OdDbLibraryInfo.h"
#include "OdDbSymbolTableImpl.h"
#include "OdError.h"
#include "OdJulianDateTime.h"

namespace
{
// The filer's own precision.
const int kFilerPrecision = -1;
// Decimal places of dates and of durations.
const int kDatePrecision = 9;
const int kDurationPrecision = 10;
// Decimal places of the UCS points.
const int kPointPrecision = 16;

// The header value writers: group 9 with the variable's name, then the value.
class HeaderOut
{
 public:
  explicit HeaderOut(OdDbDxfFiler* pFiler) : f(pFiler) {}

  void name(const wchar_t* variable) { f->writeString(9, OdString(variable)); }
  void int16(const wchar_t* variable, int code, OdInt16 value)
  {
    name(variable);
    f->writeInt16(code, value);
  }
  void int8(const wchar_t* variable, int code, OdInt8 value)
  {
    name(variable);
    f->writeInt8(code, value);
  }
  // Written as a flag from the low byte of the value.
  void flag(const wchar_t* variable, int code, int value)
  {
    name(variable);
    f->writeBool(code, (value & 0xFF) != 0);
  }
  void real(const wchar_t* variable, double value) { realDigits(variable, value, kFilerPrecision); }
  void realDigits(const wchar_t* variable, double value, int precision)
  {
    name(variable);
    f->writeDouble(40, value, precision);
  }
  void point(const wchar_t* variable, int code, const OdGePoint3d& value)
  {
    name(variable);
    f->writePoint3d(code, value, kPointPrecision);
  }
  void pointDefault(const wchar_t* variable, int code, const OdGePoint3d& value)
  {
    name(variable);
    f->writePoint3d(code, value, kFilerPrecision);
  }
  void point2d(const wchar_t* variable, int code, const OdGePoint2d& value)
  {
    name(variable);
    f->writePoint2d(code, value, kFilerPrecision);
  }
  // A 3d value written as a 2d point.
  void point2dOf(const wchar_t* variable, int code, const OdGePoint3d& value)
  {
    point2d(variable, code, OdGePoint2d(value.x, value.y));
  }
  void angle(const wchar_t* variable, int code, double radians)
  {
    name(variable);
    f->writeAngle(code, radians, kFilerPrecision);
  }
  // Names of table records.
  void recordName(const wchar_t* variable, int code, const OdString& value)
  {
    name(variable);
    f->writeStringChars(code, value);
  }
  void text(const wchar_t* variable, int code, const OdString& value)
  {
    name(variable);
    f->writeString(code, value);
  }
  void objectId(const wchar_t* variable, int code, const OdDbObjectId& value)
  {
    name(variable);
    f->writeObjectId(code, value);
  }
  void handle(const wchar_t* variable, int code, const OdDbHandle& value)
  {
    name(variable);
    f->writeHandle(code, value);
  }
  void int32(const wchar_t* variable, int code, OdInt32 value)
  {
    name(variable);
    f->writeInt32(code, value);
  }
  void int64(const wchar_t* variable, int code, OdInt64 value)
  {
    name(variable);
    f->writeInt64(code, value);
  }

 private:
  OdDbDxfFiler* f;
};

OdInt16 flagValue(bool value)
{
  return value ? 1 : 0;
}

// The record's name; `fallback` for a null id.
OdString nameOrDefault(const OdDbObjectId& id, const wchar_t* fallback)
{
  return id.isNull() ? OdString(fallback) : oddbGetSymbolRecordName(id);
}

// The name of a code page id; empty for an id no code page has.
OdString codePageName(OdInt32 id)
{
  try
  {
    return odCodePageName(id);
  }
  catch (const OdError&)
  {
    return OdString();
  }
}

// The application settings the host services keep; a database without host
// services writes their defaults.
struct HostSettings
{
  OdInt16 dragMode = 2;
  OdInt16 osMode = 37;
  bool delObj = true;
  bool blipMode = false;
  OdInt16 coords = 1;
  bool attDia = false;
  bool attReq = true;
  OdInt16 pickStyle = 1;

  explicit HostSettings(const OdDbHostAppServices* pHost)
  {
    if (!pHost) return;
    dragMode = pHost->getDRAGMODE();
    osMode = pHost->getOSMODE();
    delObj = pHost->getDELOBJ();
    blipMode = pHost->getBLIPMODE();
    coords = pHost->getCOORDS();
    attDia = pHost->getATTDIA();
    attReq = pHost->getATTREQ();
    pickStyle = pHost->getPICKSTYLE();
  }
};

double localJulianDate(OdJulianDateTime date)
{
  date.universalToLocal();
  return date.julianDate();
}

OdGePoint3d asPoint(const OdGeVector3d& vector)
{
  return OdGePoint3d::kOrigin + vector;
}
}  // namespace

void OdDbDxfWriter::writeHeaderSection()
{
  OdDbDxfFiler* pFiler = filer();
  OdDbDatabase* pDb = database();
  int maintenance = 0;
  const int v = dwgVersion(&maintenance);
  HeaderOut out(pFiler);
  const HostSettings host(pDb->appServices());

  pFiler->writeString(0, OdString(L"SECTION"));
  pFiler->writeStringChars(2, OdString(L"HEADER"));

  out.text(L"$ACADVER", 1, OdString(oddbGetDwgVersionName(v).c_str()));
  if (v > 19)
  {
    if (v <= 31)
      out.int16(L"$ACADMAINTVER", 70, OdInt16(maintenance));
    else
      out.int32(L"$ACADMAINTVER", 90, maintenance);
  }
  if (v > 11)
  {
    OdString codePage = codePageName(pDb->getDWGCODEPAGE());
    if (v > 19) codePage.makeUpper();
    out.text(L"$DWGCODEPAGE", 3, codePage);
  }
  if (v > 23)
  {
    OdDbDatabaseSummaryInfoPtr pInfo = oddbGetSummaryInfo(pDb);
    const struct
    {
      const wchar_t* variable;
      OdString value;
    } texts[] = {{L"$TITLE", pInfo->getTitle()},
                 {L"$SUBJECT", pInfo->getSubject()},
                 {L"$AUTHOR", pInfo->getAuthor()},
                 {L"$KEYWORDS", pInfo->getKeywords()},
                 {L"$COMMENTS", pInfo->getComments()},
                 {L"$LASTSAVEDBY", pInfo->getLastSavedBy()},
                 {L"$REVISIONNUMBER", pInfo->getRevisionNumber()}};
    for (const auto& entry : texts)
      if (!entry.value.isEmpty()) out.text(entry.variable, 1, entry.value);
    for (int i = 0; i < pInfo->numCustomInfo(); ++i)
    {
      OdString key, value;
      pInfo->getCustomSummaryInfo(i, key, value);
      if (key.isEmpty()) continue;
      out.text(L"$CUSTOMPROPERTYTAG", 1, key);
      out.text(L"$CUSTOMPROPERTY", 1, value);
    }
  }
  if (v > 29) out.int64(L"$REQUIREDVERSIONS", 160, pDb->getREQUIREDVERSIONS());

  if (v < 12)
    out.point2dOf(L"$INSBASE", 10, pDb->getINSBASE());
  else
    out.pointDefault(L"$INSBASE", 10, pDb->getINSBASE());
  if (v < 14)
  {
    out.point2dOf(L"$EXTMIN", 10, pDb->getEXTMIN());
    out.point2dOf(L"$EXTMAX", 10, pDb->getEXTMAX());
  }
  else
  {
    out.pointDefault(L"$EXTMIN", 10, pDb->getEXTMIN());
    out.pointDefault(L"$EXTMAX", 10, pDb->getEXTMAX());
  }
  out.point2d(L"$LIMMIN", 10, pDb->getLIMMIN());
  out.point2d(L"$LIMMAX", 10, pDb->getLIMMAX());
  out.int16(L"$ORTHOMODE", 70, flagValue(pDb->getORTHOMODE()));
  out.int16(L"$REGENMODE", 70, flagValue(pDb->getREGENMODE()));
  out.int16(L"$FILLMODE", 70, flagValue(pDb->getFILLMODE()));
  out.int16(L"$QTEXTMODE", 70, flagValue(pDb->getQTEXTMODE()));
  if (v > 11) out.int16(L"$MIRRTEXT", 70, flagValue(pDb->getMIRRTEXT()));
  if (v < 22) out.int16(L"$DRAGMODE", 70, host.dragMode);
  out.real(L"$LTSCALE", pDb->getLTSCALE());
  if (v < 22) out.int16(L"$OSMODE", 70, host.osMode);
  out.int16(L"$ATTMODE", 70, pDb->getATTMODE());
  out.real(L"$TEXTSIZE", pDb->getTEXTSIZE());
  out.real(L"$TRACEWID", pDb->getTRACEWID());
  out.recordName(L"$TEXTSTYLE", 7, nameOrDefault(pDb->getTEXTSTYLE(), L"Standard"));
  out.recordName(L"$CLAYER", 8, nameOrDefault(pDb->getCLAYER(), L"0"));
  {
    const OdDbObjectId celtype = pDb->getCELTYPE();
    OdString name =
        oddbGetSymbolRecordName(celtype.isNull() ? pDb->getLinetypeByLayerId() : celtype);
    if (v < 22 && name.iCompare(L"BYLAYER") == 0) name.makeUpper();
    out.recordName(L"$CELTYPE", 6, name);
  }
  out.int16(L"$CECOLOR", 62, pDb->getCECOLOR().colorIndex());
  if (v > 16) out.real(L"$CELTSCALE", pDb->getCELTSCALE());
  if (v > 16 && v < 22) out.int16(L"$DELOBJ", 70, flagValue(host.delObj));
  if (v > 16) out.int16(L"$DISPSILH", 70, flagValue(pDb->getDISPSILH()));

  out.real(L"$DIMSCALE", pDb->getDIMSCALE());
  out.real(L"$DIMASZ", pDb->getDIMASZ());
  out.real(L"$DIMEXO", pDb->getDIMEXO());
  out.real(L"$DIMDLI", pDb->getDIMDLI());
  out.real(L"$DIMRND", pDb->getDIMRND());
  out.real(L"$DIMDLE", pDb->getDIMDLE());
  out.real(L"$DIMEXE", pDb->getDIMEXE());
  out.real(L"$DIMTP", pDb->getDIMTP());
  out.real(L"$DIMTM", pDb->getDIMTM());
  out.real(L"$DIMTXT", pDb->getDIMTXT());
  out.real(L"$DIMCEN", pDb->getDIMCEN());
  out.real(L"$DIMTSZ", pDb->getDIMTSZ());
  out.int16(L"$DIMTOL", 70, flagValue(pDb->getDIMTOL()));
  out.int16(L"$DIMLIM", 70, flagValue(pDb->getDIMLIM()));
  out.int16(L"$DIMTIH", 70, flagValue(pDb->getDIMTIH()));
  out.int16(L"$DIMTOH", 70, flagValue(pDb->getDIMTOH()));
  out.int16(L"$DIMSE1", 70, flagValue(pDb->getDIMSE1()));
  out.int16(L"$DIMSE2", 70, flagValue(pDb->getDIMSE2()));
  out.int16(L"$DIMTAD", 70, pDb->getDIMTAD());
  out.int16(L"$DIMZIN", 70, pDb->getDIMZIN());
  out.text(L"$DIMBLK", 1, oddbArrowBlockName(pDb->getDIMBLK()));
  if (v > 9)
  {
    out.int16(L"$DIMASO", 70, flagValue(pDb->getDIMASO()));
    out.int16(L"$DIMSHO", 70, flagValue(pDb->getDIMSHO()));
    out.text(L"$DIMPOST", 1, pDb->getDIMPOST());
    out.text(L"$DIMAPOST", 1, pDb->getDIMAPOST());
    out.int16(L"$DIMALT", 70, flagValue(pDb->getDIMALT()));
    out.int16(L"$DIMALTD", 70, OdInt16(pDb->getDIMALTD()));
    out.real(L"$DIMALTF", pDb->getDIMALTF());
    out.real(L"$DIMLFAC", pDb->getDIMLFAC());
    out.int16(L"$DIMTOFL", 70, flagValue(pDb->getDIMTOFL()));
    out.real(L"$DIMTVP", pDb->getDIMTVP());
    out.int16(L"$DIMTIX", 70, flagValue(pDb->getDIMTIX()));
    out.int16(L"$DIMSOXD", 70, flagValue(pDb->getDIMSOXD()));
    out.int16(L"$DIMSAH", 70, flagValue(pDb->getDIMSAH()));
    out.text(L"$DIMBLK1", 1, oddbArrowBlockName(pDb->getDIMBLK1()));
    out.text(L"$DIMBLK2", 1, oddbArrowBlockName(pDb->getDIMBLK2()));
  }
  if (v > 13)
  {
    const OdDbObjectId dimStyle = pDb->getDIMSTYLE();
    out.recordName(L"$DIMSTYLE", 2,
                   nameOrDefault(dimStyle, pDb->getMEASUREMENT() == 0 ? L"Standard" : L"ISO-25"));
    out.int16(L"$DIMCLRD", 70, pDb->getDIMCLRD().colorIndex());
    out.int16(L"$DIMCLRE", 70, pDb->getDIMCLRE().colorIndex());
    out.int16(L"$DIMCLRT", 70, pDb->getDIMCLRT().colorIndex());
    out.real(L"$DIMTFAC", pDb->getDIMTFAC());
    out.real(L"$DIMGAP", pDb->getDIMGAP());
  }
  if (v > 16)
  {
    out.int16(L"$DIMJUST", 70, OdInt16(pDb->getDIMJUST()));
    out.int16(L"$DIMSD1", 70, flagValue(pDb->getDIMSD1()));
    out.int16(L"$DIMSD2", 70, flagValue(pDb->getDIMSD2()));
    out.int16(L"$DIMTOLJ", 70, pDb->getDIMTOLJ());
    out.int16(L"$DIMTZIN", 70, pDb->getDIMTZIN());
    out.int16(L"$DIMALTZ", 70, pDb->getDIMALTZ());
    out.int16(L"$DIMALTTZ", 70, pDb->getDIMALTTZ());
  }
  if (v > 16 && v < 22) out.int16(L"$DIMFIT", 70, pDb->getDIMFIT());
  if (v > 16) out.int16(L"$DIMUPT", 70, flagValue(pDb->getDIMUPT()));
  if (v > 16 && v < 22) out.int16(L"$DIMUNIT", 70, pDb->getDIMUNIT());
  if (v > 16)
  {
    out.int16(L"$DIMDEC", 70, pDb->getDIMDEC());
    out.int16(L"$DIMTDEC", 70, pDb->getDIMTDEC());
    out.int16(L"$DIMALTU", 70, pDb->getDIMALTU());
    out.int16(L"$DIMALTTD", 70, pDb->getDIMALTTD());
    out.recordName(L"$DIMTXSTY", 7, nameOrDefault(pDb->getDIMTXSTY(), L"Standard"));
    out.int16(L"$DIMAUNIT", 70, pDb->getDIMAUNIT());
  }
  if (v > 21)
  {
    out.int16(L"$DIMADEC", 70, pDb->getDIMADEC());
    out.real(L"$DIMALTRND", pDb->getDIMALTRND());
    out.int16(L"$DIMAZIN", 70, pDb->getDIMAZIN());
    out.int16(L"$DIMDSEP", 70, pDb->getDIMDSEP());
    out.int16(L"$DIMATFIT", 70, pDb->getDIMATFIT());
    out.int16(L"$DIMFRAC", 70, pDb->getDIMFRAC());
    out.text(L"$DIMLDRBLK", 1, oddbArrowBlockName(pDb->getDIMLDRBLK()));
    out.int16(L"$DIMLUNIT", 70, pDb->getDIMLUNIT());
    out.int16(L"$DIMLWD", 70, OdInt16(pDb->getDIMLWD()));
    out.int16(L"$DIMLWE", 70, OdInt16(pDb->getDIMLWE()));
    out.int16(L"$DIMTMOVE", 70, pDb->getDIMTMOVE());
  }
  if (v > 25)
  {
    out.real(L"$DIMFXL", pDb->getDIMFXL());
    out.int16(L"$DIMFXLON", 70, flagValue(pDb->getDIMFXLON()));
    out.real(L"$DIMJOGANG", pDb->getDIMJOGANG());
    out.int16(L"$DIMTFILL", 70, pDb->getDIMTFILL());
    out.int16(L"$DIMTFILLCLR", 70, pDb->getDIMTFILLCLR().colorIndex());
    out.int16(L"$DIMARCSYM", 70, pDb->getDIMARCSYM());
    out.recordName(L"$DIMLTYPE", 6, oddbGetSymbolRecordName(pDb->getDIMLTYPE()));
    out.recordName(L"$DIMLTEX1", 6, oddbGetSymbolRecordName(pDb->getDIMLTEX1()));
    out.recordName(L"$DIMLTEX2", 6, oddbGetSymbolRecordName(pDb->getDIMLTEX2()));
  }
  if (v > 27) out.int16(L"$DIMTXTDIRECTION", 70, flagValue(pDb->getDIMTXTDIRECTION()));

  out.int16(L"$LUNITS", 70, pDb->getLUNITS());
  out.int16(L"$LUPREC", 70, pDb->getLUPREC());
  out.real(L"$SKETCHINC", pDb->getSKETCHINC());
  out.real(L"$FILLETRAD", pDb->getFILLETRAD());
  out.int16(L"$AUNITS", 70, pDb->getAUNITS());
  out.int16(L"$AUPREC", 70, pDb->getAUPREC());
  out.text(L"$MENU", 1, pDb->getMENUNAME());
  out.real(L"$ELEVATION", pDb->getELEVATION());
  if (v > 13) out.real(L"$PELEVATION", pDb->getPELEVATION());
  out.real(L"$THICKNESS", pDb->getTHICKNESS());
  out.int16(L"$LIMCHECK", 70, flagValue(pDb->getLIMCHECK()));
  if (v < 22 && host.blipMode) out.int16(L"$BLIPMODE", 70, 1);
  out.real(L"$CHAMFERA", pDb->getCHAMFERA());
  out.real(L"$CHAMFERB", pDb->getCHAMFERB());
  if (v > 16)
  {
    out.real(L"$CHAMFERC", pDb->getCHAMFERC());
    out.real(L"$CHAMFERD", pDb->getCHAMFERD());
  }
  out.int16(L"$SKPOLY", 70, flagValue(pDb->getSKPOLY()));
  out.realDigits(L"$TDCREATE", localJulianDate(pDb->getTDUCREATE()), kDatePrecision);
  if (v > 21) out.realDigits(L"$TDUCREATE", pDb->getTDUCREATE().julianDate(), kDatePrecision);
  out.realDigits(L"$TDUPDATE", localJulianDate(pDb->getTDUUPDATE()), kDatePrecision);
  if (v > 21) out.realDigits(L"$TDUUPDATE", pDb->getTDUUPDATE().julianDate(), kDatePrecision);
  out.realDigits(L"$TDINDWG", pDb->getTDINDWG().julianDate(), kDurationPrecision);
  out.realDigits(L"$TDUSRTIMER", pDb->getTDUSRTIMER().julianDate(), kDurationPrecision);
  out.int16(L"$USRTIMER", 70, flagValue(pDb->getUSRTIMER()));
  out.angle(L"$ANGBASE", 50, pDb->getANGBASE());
  out.int16(L"$ANGDIR", 70, flagValue(pDb->getANGDIR()));
  out.int16(L"$PDMODE", 70, pDb->getPDMODE());
  out.real(L"$PDSIZE", pDb->getPDSIZE());
  out.real(L"$PLINEWID", pDb->getPLINEWID());
  if (v < 22) out.int16(L"$COORDS", 70, host.coords);
  if (v > 10)
  {
    out.int16(L"$SPLFRAME", 70, flagValue(pDb->getSPLFRAME()));
    out.int16(L"$SPLINETYPE", 70, pDb->getSPLINETYPE());
    out.int16(L"$SPLINESEGS", 70, pDb->getSPLINESEGS());
  }
  if (v > 10 && v < 22)
  {
    out.int16(L"$ATTDIA", 70, flagValue(host.attDia));
    out.int16(L"$ATTREQ", 70, flagValue(host.attReq));
  }
  if (v > 11 && v < 22) out.int16(L"$HANDLING", 70, 1);
  if (v > 11) out.handle(L"$HANDSEED", 5, pDb->handseed());
  out.int16(L"$SURFTAB1", 70, pDb->getSURFTAB1());
  out.int16(L"$SURFTAB2", 70, pDb->getSURFTAB2());
  out.int16(L"$SURFTYPE", 70, pDb->getSURFTYPE());
  out.int16(L"$SURFU", 70, pDb->getSURFU());
  out.int16(L"$SURFV", 70, pDb->getSURFV());
  if (v > 21) out.recordName(L"$UCSBASE", 2, oddbGetSymbolRecordName(pDb->getUCSBASE()));
  out.recordName(L"$UCSNAME", 2, oddbGetSymbolRecordName(pDb->getUCSNAME()));
  out.point(L"$UCSORG", 10, pDb->getUCSORG());
  out.point(L"$UCSXDIR", 10, asPoint(pDb->getUCSXDIR()));
  out.point(L"$UCSYDIR", 10, asPoint(pDb->getUCSYDIR()));
  OdDbDatabaseImpl* pImpl = pDb->impl();
  if (v > 21)
  {
    out.recordName(L"$UCSORTHOREF", 2, oddbGetSymbolRecordName(pImpl->m_UCSORTHOREF));
    out.int16(L"$UCSORTHOVIEW", 70, pDb->getUCSORTHOVIEW());
    out.point(L"$UCSORGTOP", 10, pDb->getUCSORGTOP());
    out.point(L"$UCSORGBOTTOM", 10, pDb->getUCSORGBOTTOM());
    out.point(L"$UCSORGLEFT", 10, pDb->getUCSORGLEFT());
    out.point(L"$UCSORGRIGHT", 10, pDb->getUCSORGRIGHT());
    out.point(L"$UCSORGFRONT", 10, pDb->getUCSORGFRONT());
    out.point(L"$UCSORGBACK", 10, pDb->getUCSORGBACK());
    out.recordName(L"$PUCSBASE", 2, oddbGetSymbolRecordName(pDb->getPUCSBASE()));
  }
  if (v > 13)
  {
    out.recordName(L"$PUCSNAME", 2, oddbGetSymbolRecordName(pDb->getPUCSNAME()));
    out.point(L"$PUCSORG", 10, pDb->getPUCSORG());
    out.point(L"$PUCSXDIR", 10, asPoint(pDb->getPUCSXDIR()));
    out.point(L"$PUCSYDIR", 10, asPoint(pDb->getPUCSYDIR()));
  }
  if (v > 21)
  {
    out.recordName(L"$PUCSORTHOREF", 2, oddbGetSymbolRecordName(pImpl->m_PUCSORTHOREF));
    out.int16(L"$PUCSORTHOVIEW", 70, pDb->getPUCSORTHOVIEW());
    out.point(L"$PUCSORGTOP", 10, pDb->getPUCSORGTOP());
    out.point(L"$PUCSORGBOTTOM", 10, pDb->getPUCSORGBOTTOM());
    out.point(L"$PUCSORGLEFT", 10, pDb->getPUCSORGLEFT());
    out.point(L"$PUCSORGRIGHT", 10, pDb->getPUCSORGRIGHT());
    out.point(L"$PUCSORGFRONT", 10, pDb->getPUCSORGFRONT());
    out.point(L"$PUCSORGBACK", 10, pDb->getPUCSORGBACK());
  }
  const OdInt16 userInts[] = {pDb->getUSERI1(), pDb->getUSERI2(), pDb->getUSERI3(),
                              pDb->getUSERI4(), pDb->getUSERI5()};
  for (int i = 0; i < 5; ++i)
  {
    OdString variable;
    variable.format(L"$USERI%d", i + 1);
    out.int16(variable.c_str(), 70, userInts[i]);
  }
  const double userReals[] = {pDb->getUSERR1(), pDb->getUSERR2(), pDb->getUSERR3(),
                              pDb->getUSERR4(), pDb->getUSERR5()};
  for (int i = 0; i < 5; ++i)
  {
    OdString variable;
    variable.format(L"$USERR%d", i + 1);
    out.real(variable.c_str(), userReals[i]);
  }
  if (v > 9) out.int16(L"$WORLDVIEW", 70, flagValue(pDb->getWORLDVIEW()));
  if (v > 13)
  {
    out.int16(L"$SHADEDGE", 70, pDb->getSHADEDGE());
    out.int16(L"$SHADEDIF", 70, pDb->getSHADEDIF());
    out.int16(L"$TILEMODE", 70, flagValue(pDb->getTILEMODE()));
    out.int16(L"$MAXACTVP", 70, pDb->getMAXACTVP());
  }
  if (v > 16) out.pointDefault(L"$PINSBASE", 10, pDb->getPINSBASE());
  if (v > 13)
  {
    out.int16(L"$PLIMCHECK", 70, flagValue(pDb->getPLIMCHECK()));
    out.pointDefault(L"$PEXTMIN", 10, pDb->getPEXTMIN());
    out.pointDefault(L"$PEXTMAX", 10, pDb->getPEXTMAX());
    out.point2d(L"$PLIMMIN", 10, pDb->getPLIMMIN());
    out.point2d(L"$PLIMMAX", 10, pDb->getPLIMMAX());
    out.int16(L"$UNITMODE", 70, pDb->getUNITMODE());
    out.int16(L"$VISRETAIN", 70, flagValue(pDb->getVISRETAIN()));
    out.int16(L"$PLINEGEN", 70, flagValue(pDb->getPLINEGEN()));
    out.int16(L"$PSLTSCALE", 70, flagValue(pDb->getPSLTSCALE()));
  }
  if (v > 16) out.int16(L"$TREEDEPTH", 70, pDb->getTREEDEPTH());
  if (v > 16 && v < 22) out.int16(L"$PICKSTYLE", 70, host.pickStyle);
  if (v > 16)
  {
    OdDbDictionaryPtr pStyles = pDb->getMLStyleDictionaryId(true).openObjectOrThrow();
    const OdDbObjectId current = pDb->getCMLSTYLE();
    out.recordName(L"$CMLSTYLE", 2, current.isNull() ? OdString() : pStyles->nameAt(current));
    out.int16(L"$CMLJUST", 70, pDb->getCMLJUST());
    out.real(L"$CMLSCALE", pDb->getCMLSCALE());
  }
  if (v > 19)
  {
    out.int16(L"$PROXYGRAPHICS", 70, pDb->getPROXYGRAPHICS());
    out.int16(L"$MEASUREMENT", 70, OdInt16(pDb->getMEASUREMENT()));
  }
  if (v > 21)
  {
    out.int16(L"$CELWEIGHT", 370, OdInt16(pDb->getCELWEIGHT()));
    out.int8(L"$ENDCAPS", 280, OdInt8(pDb->getENDCAPS()));
    out.int8(L"$JOINSTYLE", 280, OdInt8(pDb->getJOINSTYLE()));
    out.flag(L"$LWDISPLAY", 290, pDb->getLWDISPLAY());
    out.int16(L"$INSUNITS", 70, OdInt16(pDb->getINSUNITS()));
    out.text(L"$HYPERLINKBASE", 1, pDb->getHYPERLINKBASE());
    out.text(L"$STYLESHEET", 1, pDb->getSTYLESHEET());
    out.flag(L"$XEDIT", 290, pDb->getXEDIT());
    out.int16(L"$CEPSNTYPE", 380, OdInt16(pDb->getCEPSNTYPE()));
    if (pDb->getCEPSNTYPE() == 3 && !pDb->getCEPSNID().isNull())
      out.objectId(L"$CEPSNID", 390, pDb->getCEPSNID());
    out.flag(L"$PSTYLEMODE", 290, pDb->getPSTYLEMODE());
    out.text(L"$FINGERPRINTGUID", 2, pDb->getFINGERPRINTGUID());
    out.text(L"$VERSIONGUID", 2, pDb->getVERSIONGUID());
    out.flag(L"$EXTNAMES", 290, pDb->getEXTNAMES());
    out.real(L"$PSVPSCALE", pDb->getPSVPSCALE());
    out.flag(L"$OLESTARTUP", 290, pDb->getOLESTARTUP());
  }
  if (v > 23)
  {
    out.int8(L"$SORTENTS", 280, OdInt8(pDb->getSORTENTS()));
    out.int8(L"$INDEXCTL", 280, OdInt8(pDb->getINDEXCTL()));
    out.int8(L"$HIDETEXT", 280, OdInt8(pDb->getHIDETEXT()));
    if (v > 28)
      out.int8(L"$XCLIPFRAME", 280, OdInt8(pDb->getXCLIPFRAME()));
    else
      out.flag(L"$XCLIPFRAME", 290, pDb->getXCLIPFRAME() == 1);
    out.int8(L"$HALOGAP", 280, OdInt8(pDb->getHALOGAP()));
    out.int16(L"$OBSCOLOR", 70, pDb->getOBSCUREDCOLOR());
    out.int8(L"$OBSLTYPE", 280, OdInt8(pDb->getOBSCUREDLTYPE()));
    out.int8(L"$INTERSECTIONDISPLAY", 280, OdInt8(pDb->getINTERSECTIONDISPLAY()));
    out.int16(L"$INTERSECTIONCOLOR", 70, pDb->getINTERSECTIONCOLOR());
    out.int8(L"$DIMASSOC", 280, OdInt8(pDb->getDIMASSOC()));
    out.text(L"$PROJECTNAME", 1, pDb->getPROJECTNAME());
  }
  if (v > 16 && v < 20) out.int16(L"$SAVEIMAGES", 70, pDb->getPROXYGRAPHICS());
  if (v > 25)
  {
    out.flag(L"$CAMERADISPLAY", 290, pDb->getCAMERADISPLAY());
    out.real(L"$LENSLENGTH", pDb->getLENSLENGTH());
    out.real(L"$CAMERAHEIGHT", pDb->getCAMERAHEIGHT());
    out.real(L"$STEPSPERSEC", pDb->getSTEPSPERSEC());
    out.real(L"$STEPSIZE", pDb->getSTEPSIZE());
    out.real(L"$3DDWFPREC", pDb->get3DDWFPREC());
    out.real(L"$PSOLWIDTH", pDb->getPSOLWIDTH());
    out.real(L"$PSOLHEIGHT", pDb->getPSOLHEIGHT());
    out.real(L"$LOFTANG1", pDb->getLOFTANG1());
    out.real(L"$LOFTANG2", pDb->getLOFTANG2());
    out.real(L"$LOFTMAG1", pDb->getLOFTMAG1());
    out.real(L"$LOFTMAG2", pDb->getLOFTMAG2());
    out.int16(L"$LOFTPARAM", 70, OdInt16(pDb->getLOFTPARAM()));
    out.int8(L"$LOFTNORMALS", 280, OdInt8(pDb->getLOFTNORMALS()));
    out.real(L"$LATITUDE", pDb->getLATITUDE());
    out.real(L"$LONGITUDE", pDb->getLONGITUDE());
    out.real(L"$NORTHDIRECTION", pDb->getNORTHDIRECTION());
    out.int16(L"$TIMEZONE", 70, OdInt16(pDb->getTIMEZONE()));
    out.int8(L"$LIGHTGLYPHDISPLAY", 280, pDb->getLIGHTGLYPHDISPLAY());
    out.int8(L"$TILEMODELIGHTSYNCH", 280, pDb->getTILEMODELIGHTSYNCH());
    if (!pDb->getCMATERIAL().isNull()) out.objectId(L"$CMATERIAL", 347, pDb->getCMATERIAL());
    out.int8(L"$SOLIDHIST", 280, pDb->getSOLIDHIST());
    out.int8(L"$SHOWHIST", 280, pDb->getSHOWHIST());
    out.int8(L"$DWFFRAME", 280, OdInt8(pDb->getDWFFRAME()));
    out.int8(L"$DGNFRAME", 280, OdInt8(pDb->getDGNFRAME()));
    out.flag(L"$REALWORLDSCALE", 290, pDb->getREALWORLDSCALE());
    out.int16(L"$INTERFERECOLOR", 62, pDb->getINTERFERECOLOR().colorIndex());
    if (!pDb->getINTERFEREOBJVS().isNull())
      out.objectId(L"$INTERFEREOBJVS", 345, pDb->getINTERFEREOBJVS());
    if (!pDb->getINTERFEREVPVS().isNull())
      out.objectId(L"$INTERFEREVPVS", 346, pDb->getINTERFEREVPVS());
    if (!pDb->getDRAGVS().isNull()) out.objectId(L"$DRAGVS", 349, pDb->getDRAGVS());
    out.int8(L"$CSHADOW", 280, OdInt8(pDb->getCSHADOW()));
    out.real(L"$SHADOWPLANELOCATION", pDb->getSHADOWPLANELOCATION());
  }

  pFiler->writeString(0, OdString(L"ENDSEC"));
}
