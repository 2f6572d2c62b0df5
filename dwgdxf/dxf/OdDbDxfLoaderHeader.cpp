// Reading the HEADER section of a DXF file: the scan for the version and the
// handle seed, the variables, and the variables that name table records.
#include <cmath>
#include <cstdarg>
#include <string>
#include <unordered_map>

#include "DbDimStyleServices.h"
#include "OdInputLimits.h"
#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "OdAnsiString.h"
#include "OdAuditInfo.h"
#include "OdCmColor.h"
#include "OdCodePageNames.h"
#include "OdDbCommonDxfFilerImpl.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDatabaseSummaryInfo.h"
#include "OdDbDictionary.h"
#include "OdDbDimStyleTable.h"
#include "OdDbDxfLoader.h"
#include "OdDbHostAppServices.h"
#include "OdDbLayerTable.h"
#include "OdDbLibraryInfo.h"
#include "OdDbLinetypeTable.h"
#include "OdDbSymbolTableIterator.h"
#include "OdDbTextStyleTable.h"
#include "OdDbUCSTable.h"
#include "OdDbViewportTable.h"
#include "OdDbViewportTableRecord.h"
#include "OdDxfCode.h"
#include "OdError.h"
#include "OdError_InvalidSysvarValue.h"
#include "OdError_UnknownSysvar.h"
#include "OdInvalidSysvarValueErrCtx.h"
#include "OdJulianDateTime.h"
#include "OdResBuf.h"
#include "OdResultMessages.h"

namespace
{
// A message of the host's message table (the built-in table without a host).
OdString headerText(OdDbDatabase* pDb, unsigned code, ...)
{
  va_list args;
  va_start(args, code);
  OdDbHostAppServices* pHost = pDb ? pDb->appServices() : nullptr;
  OdString text = pHost ? pHost->formatMessage(code, &args) : odFormatResultMessage(code, &args);
  va_end(args);
  return text;
}

// Reports a header fault: to the audit info when the load has one (counted
// as found and fixed), else as one warning to the host services.
void reportHeaderFault(OdDbFilerController& loader, const OdString& valueText,
                       const OdString& validationText, const OdString& warningText)
{
  OdDbDatabase* pDb = loader.database();
  const OdString place = headerText(pDb, eMsgDatabaseHeader);
  if (OdAuditInfo* pAudit = loader.auditInfo())
  {
    pAudit->errorsFound(1);
    pAudit->errorsFixed(1);
    pAudit->reportError(place, valueText, validationText, headerText(pDb, eMsgIgnored));
    return;
  }
  if (OdDbHostAppServices* pHost = pDb ? pDb->appServices() : nullptr)
    pHost->warning(place + L": " + warningText);
}

// The longest name a report repeats; a file may give names of any length.
const int kMaxReportedNameLength = 255;

void reportUnknownVariable(OdDbFilerController& loader, const OdString& name)
{
  const OdString shown =
      name.getLength() > kMaxReportedNameLength ? name.left(kMaxReportedNameLength) : name;
  const OdString text = headerText(loader.database(), eMsgUnknownSystemVariable, shown.c_str());
  reportHeaderFault(loader, text, headerText(loader.database(), eMsgInvalid), text);
}

// A refused value of the variable `name`; the limits give the validation text.
void reportRefusedValue(OdDbFilerController& loader, const OdString& name, const OdResBuf* pLower,
                        const OdResBuf* pUpper)
{
  OdDbDatabase* pDb = loader.database();
  OdString validation;
  if (pLower && pUpper)
  {
    switch (oddbDxfCodeType(pLower->restype()))
    {
      case OdDxfCode::kInteger8:
      case OdDxfCode::kInteger16:
      case OdDxfCode::kInteger32:
      case OdDxfCode::kInteger64:
        validation =
            headerText(pDb, eMsgNotIntRange, int(pLower->getInt64()), int(pUpper->getInt64()));
        break;
      case OdDxfCode::kDouble:
      case OdDxfCode::kAngle:
        validation = headerText(pDb, eMsgNotRealRange, pLower->getDouble(), pUpper->getDouble());
        break;
      default:
        break;
    }
  }
  const OdString invalid = headerText(pDb, eMsgInvalid);
  if (validation.isEmpty()) validation = invalid;
  const OdString text = headerText(pDb, eMsgSystemVariable, name.c_str());
  reportHeaderFault(loader, text, validation, text + L" - " + invalid);
}

// Runs one step that hands a value to the database. A value the database
// refuses is reported and dropped; other errors pass on.
template <class Step>
void applyOrReport(OdDbFilerController& loader, const OdString& name, Step step)
{
  try
  {
    step();
  }
  catch (const OdError_InvalidSysvarValue& error)
  {
    const OdInvalidSysvarValueErrCtx* pContext = error.sysvarContext();
    if (pContext)
      reportRefusedValue(loader, pContext->name(), pContext->lowerLimit().get(),
                         pContext->upperLimit().get());
    else
      reportRefusedValue(loader, name, nullptr, nullptr);
  }
  catch (const OdError& error)
  {
    // A colour index or a date the value kind cannot hold is refused the same way.
    if (error.code() != eInvalidInput && error.code() != eOutOfRange) throw;
    reportRefusedValue(loader, name, nullptr, nullptr);
  }
}

// What the handlers of the variables share.
struct HeaderReader
{
  OdDbDxfLoader& loader;
  OdDbCommonDxfFilerImpl* f;
  OdDbDatabase* db;
  OdDbDatabaseImpl* impl;
  OdDbDxfHeaderState& state;
  // The drawing properties, fetched on first need and stored at the end.
  OdDbDatabaseSummaryInfoPtr summary;
  OdString customKey;

  OdDbDatabaseSummaryInfo* summaryInfo()
  {
    if (summary.isNull()) summary = oddbGetSummaryInfo(db);
    return summary.get();
  }
  OdGePoint2d point2d()
  {
    OdGePoint2d point;
    f->readPoint2d(point);
    return point;
  }
  OdGePoint3d point3d()
  {
    OdGePoint3d point;
    f->readPoint3d(point);
    return point;
  }
  OdGeVector3d vector3d() { return point3d().asVector(); }
  OdCmColor colorOf(OdInt16 index)
  {
    OdCmColor color;
    color.setColorIndex(index);
    return color;
  }
  // A Julian date or duration; one the date cannot hold is refused.
  OdJulianDateTime julian(const wchar_t* name)
  {
    const double value = f->readDouble();
    if (!std::isfinite(value) || value < 0.0 || value >= 4294967296.0)
      throw odMakeInvalidSysvarValueError(OdString(name));
    OdJulianDateTime date;
    date.setJulianDate(value);
    return date;
  }
  // The id of a handle from the file; the null handle gives the null id.
  OdDbObjectId idOf()
  {
    const OdDbHandle handle = f->readHandle();
    if (handle.isNull()) return OdDbObjectId();
    return db->idFromHandle(handle, true);
  }
  // A name of a table record. Such names never lead outside the drawing: a
  // text with a path separator, a drive colon or a control character is no
  // record name and is refused.
  OdString recordName(const wchar_t* name)
  {
    OdString value = f->readString();
    for (int i = 0; i < value.getLength(); ++i)
    {
      const wchar_t c = value[i];
      if (c == L'/' || c == L'\\' || c == L':' || c < 0x20)
        throw odMakeInvalidSysvarValueError(OdString(name));
    }
    return value;
  }
};

typedef void (*HeaderHandler)(HeaderReader&);
typedef std::unordered_map<std::string, HeaderHandler> HeaderHandlerMap;

// Variables handed to the setter of the same name, by the value kind read.
#define HDR_INT16(N) {"$" #N, [](HeaderReader& r) { r.db->set##N(r.f->readInt16()); }},
#define HDR_FLAG16(N) {"$" #N, [](HeaderReader& r) { r.db->set##N(r.f->readInt16() != 0); }},
#define HDR_LOWFLAG(N) \
  {"$" #N, [](HeaderReader& r) { r.db->set##N((r.f->readInt16() & 0xFF) != 0); }},
#define HDR_LOWBYTE(N) \
  {"$" #N, [](HeaderReader& r) { r.db->set##N(OdUInt8(r.f->readInt16() & 0xFF)); }},
#define HDR_INT8(N) {"$" #N, [](HeaderReader& r) { r.db->set##N(r.f->readInt8()); }},
#define HDR_FLAG8(N) {"$" #N, [](HeaderReader& r) { r.db->set##N(r.f->readInt8() != 0); }},
#define HDR_BOOL(N) {"$" #N, [](HeaderReader& r) { r.db->set##N(r.f->readBool()); }},
#define HDR_REAL(N) {"$" #N, [](HeaderReader& r) { r.db->set##N(r.f->readDouble()); }},
#define HDR_POINT3D(N) {"$" #N, [](HeaderReader& r) { r.db->set##N(r.point3d()); }},
#define HDR_POINT2D(N) {"$" #N, [](HeaderReader& r) { r.db->set##N(r.point2d()); }},
#define HDR_TEXT(N) {"$" #N, [](HeaderReader& r) { r.db->set##N(r.f->readString()); }},
// Variables under another name in the file.
#define HDR_INT16_AS(FILE, N) {"$" #FILE, [](HeaderReader& r) { r.db->set##N(r.f->readInt16()); }},
#define HDR_INT8_AS(FILE, N) {"$" #FILE, [](HeaderReader& r) { r.db->set##N(r.f->readInt8()); }},
#define HDR_TEXT_AS(FILE, N) {"$" #FILE, [](HeaderReader& r) { r.db->set##N(r.f->readString()); }},
// Values stored as they are: no check, undo record or notification.
#define HDR_RAW(N, VALUE) {"$" #N, [](HeaderReader& r) { r.impl->m_##N = VALUE; }},
// Names applied once the tables exist.
#define HDR_DEFERRED(N, FIELD) \
  {"$" #N, [](HeaderReader& r) { r.state.FIELD = r.recordName(L"" #N); }},
// Summary information texts.
#define HDR_SUMMARY(N, SETTER) \
  {"$" #N, [](HeaderReader& r) { r.summaryInfo()->SETTER(r.f->readString()); }},
// Values read and not applied.
#define HDR_SKIP16(N) {"$" #N, [](HeaderReader& r) { r.f->readInt16(); }},
#define HDR_NOTHING(N) {"$" #N, [](HeaderReader&) {}},

const HeaderHandlerMap& headerHandlers()
{
  static const HeaderHandlerMap s_handlers = {
      HDR_INT16(ATTMODE) HDR_INT16(AUNITS) HDR_INT16(AUPREC) HDR_INT16(CELWEIGHT) HDR_INT16(CMLJUST)
      HDR_INT16(DIMDEC) HDR_INT16(DIMTDEC) HDR_INT16(DIMALTU) HDR_INT16(DIMALTTD) HDR_INT16(DIMAUNIT)
      HDR_INT16(DIMADEC) HDR_INT16(DIMAZIN) HDR_INT16(DIMDSEP) HDR_INT16(DIMATFIT) HDR_INT16(DIMFRAC)
      HDR_INT16(DIMLUNIT) HDR_INT16(DIMLWD) HDR_INT16(DIMLWE) HDR_INT16(DIMTMOVE) HDR_INT16(DBCSTATE)
      HDR_INT16(DIMTFILL) HDR_INT16(DIMARCSYM) HDR_INT16(INSUNITS) HDR_INT16(LUNITS) HDR_INT16(LOFTPARAM)
      HDR_INT16(MAXACTVP) HDR_INT16_AS(OBSCOLOR, OBSCUREDCOLOR) HDR_INT16(PDMODE) HDR_INT16(PUCSORTHOVIEW)
      HDR_INT16(SPLINETYPE) HDR_INT16(SURFTAB1) HDR_INT16(SURFTYPE) HDR_INT16(SURFU) HDR_INT16(SURFV)
      HDR_INT16(SHADEDGE) HDR_INT16(SHADEDIF) HDR_INT16(TREEDEPTH) HDR_INT16(TIMEZONE) HDR_INT16(UNITMODE)
      HDR_INT16(USERI1) HDR_INT16(USERI2) HDR_INT16(USERI3) HDR_INT16(USERI4) HDR_INT16(USERI5)
      HDR_INT16(LUPREC) HDR_INT16(SPLINESEGS) HDR_INT16(SURFTAB2) HDR_INT16(ISOLINES)
      HDR_INT16(INTERSECTIONCOLOR)
      {"$CEPSNTYPE", [](HeaderReader& r) { r.db->setCEPSNTYPE(OdInt32(OdUInt16(r.f->readInt16()))); }},
      HDR_FLAG16(ANGDIR) HDR_FLAG16(DIMASO) HDR_FLAG16(DIMSHO) HDR_FLAG16(DIMFXLON)
      HDR_FLAG16(DIMTXTDIRECTION) HDR_FLAG16(DISPSILH) HDR_FLAG16(FILLMODE) HDR_FLAG16(LIMCHECK)
      HDR_FLAG16(MIRRTEXT) HDR_FLAG16(ORTHOMODE) HDR_FLAG16(PLIMCHECK) HDR_FLAG16(PLINEGEN)
      HDR_FLAG16(PSLTSCALE) HDR_FLAG16(QTEXTMODE) HDR_FLAG16(REGENMODE) HDR_FLAG16(SKPOLY)
      HDR_FLAG16(SPLFRAME) HDR_FLAG16(USRTIMER) HDR_FLAG16(VISRETAIN) HDR_FLAG16(WORLDVIEW)
      HDR_LOWFLAG(DIMTOL) HDR_LOWFLAG(DIMLIM) HDR_LOWFLAG(DIMTIH) HDR_LOWFLAG(DIMTOH) HDR_LOWFLAG(DIMSE1)
      HDR_LOWFLAG(DIMSE2) HDR_LOWFLAG(DIMALT) HDR_LOWFLAG(DIMTOFL) HDR_LOWFLAG(DIMTIX) HDR_LOWFLAG(DIMSOXD)
      HDR_LOWFLAG(DIMSAH) HDR_LOWFLAG(DIMSD1) HDR_LOWFLAG(DIMSD2) HDR_LOWFLAG(DIMUPT)
      HDR_LOWBYTE(DIMTAD) HDR_LOWBYTE(DIMZIN) HDR_LOWBYTE(DIMALTD) HDR_LOWBYTE(DIMJUST) HDR_LOWBYTE(DIMTOLJ)
      HDR_LOWBYTE(DIMTZIN) HDR_LOWBYTE(DIMALTZ) HDR_LOWBYTE(DIMALTTZ) HDR_LOWBYTE(PROXYGRAPHICS)
      HDR_INT8(CSHADOW) HDR_INT8(DIMASSOC) HDR_INT8(DRAWORDERCTL) HDR_INT8(DWFFRAME) HDR_INT8(DGNFRAME)
      HDR_INT8(ENDCAPS) HDR_INT8(HALOGAP) HDR_INT8(INDEXCTL) HDR_INT8(JOINSTYLE) HDR_INT8(LOFTNORMALS)
      HDR_INT8(LIGHTGLYPHDISPLAY) HDR_INT8_AS(OBSLTYPE, OBSCUREDLTYPE)
      HDR_FLAG8(HIDETEXT) HDR_FLAG8(HPINHERIT) HDR_FLAG8(INTERSECTIONDISPLAY)
      HDR_BOOL(CAMERADISPLAY) HDR_BOOL(EXTNAMES) HDR_BOOL(LWDISPLAY) HDR_BOOL(REALWORLDSCALE)
      HDR_BOOL(XEDIT) HDR_BOOL(OLESTARTUP)
      HDR_REAL(3DDWFPREC) HDR_REAL(CELTSCALE) HDR_REAL(CHAMFERA) HDR_REAL(CHAMFERB) HDR_REAL(CHAMFERC)
      HDR_REAL(CHAMFERD) HDR_REAL(CMLSCALE) HDR_REAL(CAMERAHEIGHT) HDR_REAL(DIMSCALE) HDR_REAL(DIMASZ)
      HDR_REAL(DIMEXO) HDR_REAL(DIMDLI) HDR_REAL(DIMRND) HDR_REAL(DIMDLE) HDR_REAL(DIMEXE) HDR_REAL(DIMTP)
      HDR_REAL(DIMTM) HDR_REAL(DIMTXT) HDR_REAL(DIMCEN) HDR_REAL(DIMTSZ) HDR_REAL(DIMALTF) HDR_REAL(DIMLFAC)
      HDR_REAL(DIMTVP) HDR_REAL(DIMTFAC) HDR_REAL(DIMGAP) HDR_REAL(DIMALTRND) HDR_REAL(DIMFXL)
      HDR_REAL(DIMJOGANG) HDR_REAL(ELEVATION) HDR_REAL(FILLETRAD) HDR_REAL(LTSCALE) HDR_REAL(LOFTANG1)
      HDR_REAL(LOFTANG2) HDR_REAL(LOFTMAG1) HDR_REAL(LOFTMAG2) HDR_REAL(LATITUDE) HDR_REAL(LONGITUDE)
      HDR_REAL(LENSLENGTH) HDR_REAL(NORTHDIRECTION) HDR_REAL(PDSIZE) HDR_REAL(PELEVATION) HDR_REAL(PLINEWID)
      HDR_REAL(PSVPSCALE) HDR_REAL(PSOLWIDTH) HDR_REAL(PSOLHEIGHT) HDR_REAL(SKETCHINC)
      HDR_REAL(SHADOWPLANELOCATION) HDR_REAL(STEPSPERSEC) HDR_REAL(STEPSIZE) HDR_REAL(TRACEWID)
      HDR_REAL(THICKNESS) HDR_REAL(USERR1) HDR_REAL(USERR2) HDR_REAL(USERR3) HDR_REAL(USERR4)
      HDR_REAL(USERR5)
      {"$ANGBASE", [](HeaderReader& r) { r.db->setANGBASE(r.f->readAngle()); }},
      HDR_POINT3D(INSBASE) HDR_POINT3D(EXTMIN) HDR_POINT3D(EXTMAX) HDR_POINT3D(PINSBASE)
      HDR_POINT3D(PEXTMIN) HDR_POINT3D(PEXTMAX) HDR_POINT3D(UCSORGTOP) HDR_POINT3D(UCSORGBOTTOM)
      HDR_POINT3D(UCSORGLEFT) HDR_POINT3D(UCSORGRIGHT) HDR_POINT3D(UCSORGFRONT) HDR_POINT3D(UCSORGBACK)
      // The paper space origins go through their setters as the model space ones do.
      HDR_POINT3D(PUCSORGTOP) HDR_POINT3D(PUCSORGBOTTOM) HDR_POINT3D(PUCSORGLEFT)
      HDR_POINT3D(PUCSORGRIGHT) HDR_POINT3D(PUCSORGFRONT) HDR_POINT3D(PUCSORGBACK)
      HDR_POINT2D(PLIMMIN) HDR_POINT2D(PLIMMAX)
      HDR_TEXT(DIMPOST) HDR_TEXT(DIMAPOST) HDR_TEXT_AS(MENU, MENUNAME) HDR_TEXT(FINGERPRINTGUID)
      HDR_TEXT(VERSIONGUID) HDR_TEXT(STYLESHEET)

      HDR_NOTHING(ACADVER) HDR_NOTHING(HANDSEED) HDR_NOTHING(FLATLAND)
      {"$ACADMAINTVER",
       [](HeaderReader& r) {
         const OdInt32 release = r.loader.dwgVersion() < 32 ? OdInt32(r.f->readInt16()) : r.f->readInt32();
         r.impl->m_originalFileMaintenanceVersion = release;
         r.loader.setMaintReleaseVer(release);
       }},
      {"$DWGCODEPAGE", [](HeaderReader& r) { r.db->setDWGCODEPAGERaw(odCodePageId(r.f->readString())); }},
      {"$CECOLOR",
       [](HeaderReader& r) {
         const OdInt16 index = r.f->readInt16();
         if (OdUInt16(index) <= 256) r.db->setCECOLOR(r.colorOf(index));
       }},
      {"$INTERFERECOLOR",
       [](HeaderReader& r) {
         const OdInt16 index = r.f->readInt16();
         if (OdUInt16(index) <= 256) r.db->setINTERFERECOLOR(r.colorOf(index));
       }},
      {"$DIMCLRD", [](HeaderReader& r) { r.db->setDIMCLRD(r.colorOf(r.f->readInt16())); }},
      {"$DIMCLRE", [](HeaderReader& r) { r.db->setDIMCLRE(r.colorOf(r.f->readInt16())); }},
      {"$DIMCLRT", [](HeaderReader& r) { r.db->setDIMCLRT(r.colorOf(r.f->readInt16())); }},
      {"$DIMTFILLCLR", [](HeaderReader& r) { r.db->setDIMTFILLCLR(r.colorOf(r.f->readInt16())); }},
      {"$MEASUREMENT",
       [](HeaderReader& r) {
         const OdInt16 value = r.f->readInt16();
         if (value == 0 || value == 1) r.db->setMEASUREMENT(value);
       }},
      {"$DIMFIT", [](HeaderReader& r) { r.db->setDIMFIT(r.f->readInt16()); }},
      {"$DIMUNIT", [](HeaderReader& r) { r.db->setDIMUNIT(r.f->readInt16()); }},
      HDR_RAW(TEXTSIZE, r.f->readDouble())
      HDR_RAW(TILEMODE, r.f->readInt16() != 0)
      HDR_RAW(LIMMIN, r.point2d())
      HDR_RAW(LIMMAX, r.point2d())
      HDR_RAW(UCSORTHOVIEW, r.f->readInt16())
      {"$UCSORG", [](HeaderReader& r) { r.db->setUCSORGRaw(r.point3d()); }},
      {"$UCSXDIR", [](HeaderReader& r) { r.db->setUCSXDIRRaw(r.vector3d()); }},
      {"$UCSYDIR", [](HeaderReader& r) { r.db->setUCSYDIRRaw(r.vector3d()); }},
      {"$PUCSORG", [](HeaderReader& r) { r.db->setPUCSORGRaw(r.point3d()); }},
      {"$PUCSXDIR", [](HeaderReader& r) { r.db->setPUCSXDIRRaw(r.vector3d()); }},
      {"$PUCSYDIR", [](HeaderReader& r) { r.db->setPUCSYDIRRaw(r.vector3d()); }},
      {"$TDCREATE",
       [](HeaderReader& r) {
         OdJulianDateTime date = r.julian(L"TDCREATE");
         date.localToUniversal();
         r.db->setTDUCREATERaw(date);
       }},
      {"$TDUCREATE", [](HeaderReader& r) { r.db->setTDUCREATERaw(r.julian(L"TDUCREATE")); }},
      {"$TDUPDATE",
       [](HeaderReader& r) {
         OdJulianDateTime date = r.julian(L"TDUPDATE");
         date.localToUniversal();
         r.db->setTDUUPDATERaw(date);
       }},
      {"$TDUUPDATE", [](HeaderReader& r) { r.db->setTDUUPDATERaw(r.julian(L"TDUUPDATE")); }},
      {"$TDINDWG", [](HeaderReader& r) { r.db->setTDINDWGRaw(r.julian(L"TDINDWG")); }},
      {"$TDUSRTIMER", [](HeaderReader& r) { r.db->setTDUSRTIMERRaw(r.julian(L"TDUSRTIMER")); }},
      HDR_RAW(CEPSNID, r.idOf())
      HDR_RAW(CMATERIAL, r.idOf())
      HDR_RAW(DRAGVS, r.idOf())
      HDR_RAW(INTERFEREOBJVS, r.idOf())
      HDR_RAW(INTERFEREVPVS, r.idOf())
      {"$PSTYLEMODE", [](HeaderReader& r) { r.db->setPSTYLEMODERaw(r.f->readBool() ? 1 : 0); }},
      HDR_RAW(SORTENTS, r.f->readInt8())
      HDR_RAW(SOLIDHIST, r.f->readInt8())
      HDR_RAW(SHOWHIST, r.f->readInt8())
      HDR_RAW(TILEMODELIGHTSYNCH, r.f->readInt8())
      HDR_RAW(XCLIPFRAME, r.loader.dwgVersion() > 28 ? OdInt16(r.f->readInt8()) : OdInt16(r.f->readBool() ? 1 : 0))
      HDR_RAW(PROJECTNAME, r.f->readString())
      HDR_RAW(REQUIREDVERSIONS, r.f->readInt64())
      HDR_SUMMARY(TITLE, setTitle) HDR_SUMMARY(SUBJECT, setSubject) HDR_SUMMARY(AUTHOR, setAuthor)
      HDR_SUMMARY(KEYWORDS, setKeywords) HDR_SUMMARY(COMMENTS, setComments)
      HDR_SUMMARY(LASTSAVEDBY, setLastSavedBy) HDR_SUMMARY(REVISIONNUMBER, setRevisionNumber)
      // The writer takes the value from the header variable, so it goes there
      // too; the drawing properties keep their copy.
      {"$HYPERLINKBASE",
       [](HeaderReader& r) {
         const OdString value = r.f->readString();
         r.summaryInfo()->setHyperlinkBase(value);
         r.db->setHYPERLINKBASE(value);
       }},
      {"$CUSTOMPROPERTYTAG", [](HeaderReader& r) { r.customKey = r.f->readString(); }},
      {"$CUSTOMPROPERTY",
       [](HeaderReader& r) { r.summaryInfo()->addCustomSummaryInfo(r.customKey, r.f->readString()); }},
      HDR_DEFERRED(CLAYER, clayer) HDR_DEFERRED(CELTYPE, celtype) HDR_DEFERRED(CMLSTYLE, cmlstyle)
      HDR_DEFERRED(DIMBLK, dimblk) HDR_DEFERRED(DIMBLK1, dimblk1) HDR_DEFERRED(DIMBLK2, dimblk2)
      HDR_DEFERRED(DIMSTYLE, dimstyle) HDR_DEFERRED(DIMTXSTY, dimtxsty) HDR_DEFERRED(DIMLDRBLK, dimldrblk)
      HDR_DEFERRED(DIMLTYPE, dimltype) HDR_DEFERRED(DIMLTEX1, dimltex1) HDR_DEFERRED(DIMLTEX2, dimltex2)
      HDR_DEFERRED(TEXTSTYLE, textstyle) HDR_DEFERRED(UCSBASE, ucsbase) HDR_DEFERRED(UCSNAME, ucsname)
      HDR_DEFERRED(UCSORTHOREF, ucsorthoref) HDR_DEFERRED(PUCSBASE, pucsbase)
      HDR_DEFERRED(PUCSNAME, pucsname) HDR_DEFERRED(PUCSORTHOREF, pucsorthoref)
      {"$VIEWCTR", [](HeaderReader& r) { r.state.viewCenter = r.point2d(); }},
      {"$SNAPBASE", [](HeaderReader& r) { r.state.snapBase = r.point2d(); }},
      {"$SNAPUNIT", [](HeaderReader& r) { r.state.snapSpacing = r.point2d(); }},
      {"$GRIDUNIT", [](HeaderReader& r) { r.state.gridSpacing = r.point2d(); }},
      {"$VIEWDIR", [](HeaderReader& r) { r.state.viewDirection = r.vector3d(); }},
      {"$VIEWSIZE",
       [](HeaderReader& r) {
         const double size = r.f->readDouble();
         // A view cannot have a negative height.
         if (!(size >= 0.0)) throw odMakeInvalidSysvarValueError(OdString(L"VIEWSIZE"));
         r.state.viewSize = size;
       }},
      {"$SNAPANG", [](HeaderReader& r) { r.state.snapAngle = r.f->readAngle(); }},
      {"$SNAPMODE", [](HeaderReader& r) { r.state.snapMode = r.f->readInt16(); }},
      {"$GRIDMODE", [](HeaderReader& r) { r.state.gridMode = r.f->readInt16(); }},
      {"$FASTZOOM", [](HeaderReader& r) { r.state.fastZoom = r.f->readInt16(); }},
      {"$SNAPSTYLE", [](HeaderReader& r) { r.state.snapStyle = r.f->readInt16(); }},
      {"$SNAPISOPAIR", [](HeaderReader& r) { r.state.snapIsoPair = r.f->readInt16(); }},
      HDR_SKIP16(ATTDIA) HDR_SKIP16(ATTREQ) HDR_SKIP16(AXISMODE) HDR_SKIP16(BLIPMODE) HDR_SKIP16(COORDS)
      HDR_SKIP16(DELOBJ) HDR_SKIP16(DRAGMODE) HDR_SKIP16(HANDLING) HDR_SKIP16(OSMODE)
      HDR_SKIP16(PICKSTYLE) HDR_SKIP16(SAVEIMAGES)
      {"$AXISUNIT", [](HeaderReader& r) { r.point2d(); }},
  };
  return s_handlers;
}

// The handler of an upper-cased name; null for a name no row knows.
HeaderHandler findHeaderHandler(const OdString& name)
{
  // No variable has a longer name.
  const int kMaxNameLength = 32;
  if (name.getLength() > kMaxNameLength) return nullptr;
  std::string key;
  key.reserve(std::size_t(name.getLength()));
  for (int i = 0; i < name.getLength(); ++i)
  {
    const wchar_t c = name[i];
    if (c <= 0 || c > 0x7F) return nullptr;
    key.push_back(char(c));
  }
  const HeaderHandlerMap& handlers = headerHandlers();
  const auto found = handlers.find(key);
  return found == handlers.end() ? nullptr : found->second;
}

// The record of the name in the table; when there is none, the table's first
// record (null for an empty table).
OdDbObjectId recordOrFirst(const OdDbSymbolTable* pTable, const OdString& name)
{
  OdDbObjectId id;
  if (!name.isEmpty()) id = pTable->getRecordId(name);
  if (id.isNull())
  {
    OdDbSymbolTableIteratorPtr pIter = pTable->newIterator();
    if (!pIter->done()) id = pIter->getRecordId();
  }
  return id;
}

OdDbObjectId recordNamed(const OdDbSymbolTable* pTable, const OdString& name)
{
  return name.isEmpty() ? OdDbObjectId() : pTable->getRecordId(name);
}

// The arrowhead block of a name from the header: the block of that name, or
// the standard arrowhead block made for it.
OdDbObjectId arrowBlockForHeader(const OdString& name, OdDbDatabase* pDb)
{
  return oddbGetOrCreateArrowBlock(name, pDb);
}

bool isFinite(const OdGePoint2d& point)
{
  return std::isfinite(point.x) && std::isfinite(point.y);
}
}  // namespace

void OdDbDxfLoader::scanHeader(int& version, OdDbHandle& handSeed, OdUInt64& headerPos,
                               OdInt64& headerLine)
{
  OdDbCommonDxfFilerImpl* pFiler = filer();
  for (;;)
  {
    const int code = pFiler->nextGroupCode();
    if (code == 0)
    {
      if (pFiler->readString().iCompare(L"SECTION") != 0) return;
      if (pFiler->nextGroupCode() != 2) return;
      if (pFiler->readString().iCompare(L"HEADER") != 0) return;
      headerPos = pFiler->tell();
      headerLine = pFiler->lineNumber();
    }
    else if (code == 9)
    {
      OdString name = pFiler->readString();
      name.trimRight();
      pFiler->nextGroupCode();
      if (name.iCompare(L"$ACADVER") == 0)
      {
        version = oddbGetDwgVersionFromName(OdAnsiString(pFiler->readString()).c_str());
      }
      else if (name.iCompare(L"$HANDSEED") == 0)
      {
        const OdDbHandle seed = pFiler->readHandle();
        // A seed the handle generator cannot count on from is refused; the
        // caller's value stays.
        if (OdUInt64(seed) <= OdInputLimits::kMaxFileHandle)
          handSeed = seed;
        else
          reportRefusedValue(*this, OdString(L"$HANDSEED"), nullptr, nullptr);
      }
    }
  }
}

void OdDbDxfLoader::readHeader()
{
  OdDbDxfHeaderState& state = headerState();
  state.viewSize = 0.0;
  state.snapMode = 0;
  state.snapAngle = 0.0;
  state.snapStyle = 0;
  state.snapIsoPair = 0;
  state.gridMode = 0;
  state.fastZoom = 0;

  OdDbCommonDxfFilerImpl* pFiler = filer();
  OdDbDatabase* pDb = database();
  HeaderReader reader{
      *this,     pFiler, pDb, OdDbDatabaseImpl::getImpl(pDb), state, OdDbDatabaseSummaryInfoPtr(),
      OdString()};
  while (!pFiler->atEndOfSubclass())
  {
    if (pFiler->nextGroupCode() != 9) throw OdError(eInvalidGroupCode);
    const OdString rawName = pFiler->readString();
    const int valueCode = pFiler->nextGroupCode();
    OdString name = rawName;
    try
    {
      if (rawName.getLength() <= 1) throw OdError_UnknownSysvar(rawName);
      name.trimRight();
      name.makeUpper();
      const HeaderHandler handler = findHeaderHandler(name);
      if (!handler) throw OdError_UnknownSysvar(name);
      applyOrReport(*this, name.mid(1), [&]() { handler(reader); });
    }
    catch (const OdError_UnknownSysvar& unknown)
    {
      // A name that no variable has, or one too short to be a name.
      reportUnknownVariable(*this, unknown.name());
      // Drop the value's groups; the next variable or the section's end stays.
      int code = valueCode;
      while (code != 9 && code != 0) code = pFiler->nextGroupCode();
      pFiler->pushBackItem();
    }
  }
  if (!reader.summary.isNull()) oddbPutSummaryInfo(reader.summary);
}

void OdDbDxfLoader::finishHeader()
{
  OdDbDatabase* pDb = database();
  OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(pDb);
  const OdDbDxfHeaderState& state = headerState();

  OdDbLinetypeTablePtr pLinetypes = pDb->getLinetypeTableId().openObjectOrThrow();
  OdDbLayerTablePtr pLayers = pDb->getLayerTableId().openObjectOrThrow();

  applyOrReport(*this, OdString(L"CLAYER"),
                [&]()
                {
                  const OdDbObjectId id = recordOrFirst(pLayers, state.clayer);
                  if (!id.isNull()) pDb->setCLAYER(id);
                });
  applyOrReport(*this, OdString(L"CELTYPE"),
                [&]()
                {
                  const OdDbObjectId id = recordOrFirst(pLinetypes, state.celtype);
                  if (!id.isNull()) pDb->setCELTYPE(id);
                });
  if (!state.cmlstyle.isEmpty())
  {
    OdDbDictionaryPtr pStyles = pDb->getMLStyleDictionaryId(true).openObjectOrThrow();
    const OdDbObjectId id = pStyles->getAt(state.cmlstyle);
    if (!id.isNull()) applyOrReport(*this, OdString(L"CMLSTYLE"), [&]() { pDb->setCMLSTYLE(id); });
  }

  struct Arrow
  {
    const OdString& name;
    void (OdDbDatabase::*set)(OdDbObjectId);
    const wchar_t* variable;
  };
  const Arrow arrows[] = {{state.dimblk, &OdDbDatabase::setDIMBLK, L"DIMBLK"},
                          {state.dimblk1, &OdDbDatabase::setDIMBLK1, L"DIMBLK1"},
                          {state.dimblk2, &OdDbDatabase::setDIMBLK2, L"DIMBLK2"},
                          {state.dimldrblk, &OdDbDatabase::setDIMLDRBLK, L"DIMLDRBLK"}};
  for (const Arrow& arrow : arrows)
  {
    if (arrow.name.isEmpty() || arrow.name == L".") continue;
    applyOrReport(*this, OdString(arrow.variable),
                  [&]() { (pDb->*arrow.set)(arrowBlockForHeader(arrow.name, pDb)); });
  }

  if (!state.dimstyle.isEmpty())
  {
    OdDbDimStyleTablePtr pStyles = pDb->getDimStyleTableId().openObjectOrThrow();
    const OdDbObjectId id = pStyles->getRecordId(state.dimstyle);
    if (!id.isNull()) pImpl->m_DIMSTYLE = id;
  }

  if (!state.textstyle.isEmpty() || !state.dimtxsty.isEmpty())
  {
    OdDbTextStyleTablePtr pStyles = pDb->getTextStyleTableId().openObjectOrThrow();
    if (!state.textstyle.isEmpty())
    {
      applyOrReport(*this, OdString(L"TEXTSTYLE"),
                    [&]()
                    {
                      const OdDbObjectId id = recordOrFirst(pStyles, state.textstyle);
                      if (id.isNull()) return;
                      // The style's last height must not replace the TEXTSIZE the file gave.
                      const double textSize = pImpl->m_TEXTSIZE;
                      pDb->setTEXTSTYLE(id);
                      pImpl->m_TEXTSIZE = textSize;
                    });
    }
    if (!state.dimtxsty.isEmpty())
    {
      applyOrReport(*this, OdString(L"DIMTXSTY"),
                    [&]()
                    {
                      const OdDbObjectId id = recordOrFirst(pStyles, state.dimtxsty);
                      if (!id.isNull()) pDb->setDIMTXSTY(id);
                    });
    }
  }

  {
    OdDbUCSTablePtr pUcss = pDb->getUCSTableId().openObjectOrThrow();
    applyOrReport(*this, OdString(L"UCSNAME"),
                  [&]() { pDb->setUCSNAME(recordNamed(pUcss, state.ucsname)); });
    applyOrReport(*this, OdString(L"UCSBASE"),
                  [&]() { pDb->setUCSBASE(recordNamed(pUcss, state.ucsbase)); });
    applyOrReport(*this, OdString(L"PUCSBASE"),
                  [&]() { pDb->setPUCSBASE(recordNamed(pUcss, state.pucsbase)); });
    // The writer writes PUCSNAME as it writes UCSNAME; both come back.
    applyOrReport(*this, OdString(L"PUCSNAME"),
                  [&]() { pDb->setPUCSNAME(recordNamed(pUcss, state.pucsname)); });
    pImpl->m_UCSORTHOREF = recordNamed(pUcss, state.ucsorthoref);
    pImpl->m_PUCSORTHOREF = recordNamed(pUcss, state.pucsorthoref);
  }

  struct LinetypeVar
  {
    const OdString& name;
    void (OdDbDatabase::*set)(OdDbObjectId);
    const wchar_t* variable;
  };
  const LinetypeVar linetypes[] = {{state.dimltype, &OdDbDatabase::setDIMLTYPE, L"DIMLTYPE"},
                                   {state.dimltex1, &OdDbDatabase::setDIMLTEX1, L"DIMLTEX1"},
                                   {state.dimltex2, &OdDbDatabase::setDIMLTEX2, L"DIMLTEX2"}};
  for (const LinetypeVar& linetype : linetypes)
  {
    const OdDbObjectId id = recordNamed(pLinetypes, linetype.name);
    if (!id.isNull())
      applyOrReport(*this, OdString(linetype.variable), [&]() { (pDb->*linetype.set)(id); });
  }
  pLinetypes.release();
  pLayers.release();

  OdDbViewportTablePtr pViewports = pDb->getViewportTableId().openObjectOrThrow(kOpenForWrite);
  if (!pViewports->activeViewportId().isNull()) return;
  OdDbViewportTableRecordPtr pActive = OdDbViewportTableRecord::createObject();
  pActive->setName(OdString(L"*Active"));
  pViewports->add(pActive);
  // A view the header gives only in part, or not at all, keeps the new
  // record's view: a record must not get a height of 0 or a null direction.
  const OdGeVector3d& direction = state.viewDirection;
  const bool viewUsable = isFinite(state.viewCenter) && std::isfinite(state.viewSize) &&
                          state.viewSize > 0.0 && std::isfinite(direction.x) &&
                          std::isfinite(direction.y) && std::isfinite(direction.z) &&
                          !direction.isZeroLength();
  if (viewUsable)
  {
    pActive->setCenterPoint(state.viewCenter);
    pActive->setHeight(state.viewSize);
    pActive->setViewDirection(direction);
  }
  pActive->setSnapOn(state.snapMode != 0);
  if (isFinite(state.snapSpacing)) pActive->setSnapIncrement(state.snapSpacing);
  if (isFinite(state.snapBase)) pActive->setSnapBase(state.snapBase);
  if (std::isfinite(state.snapAngle)) pActive->setSnapAngle(state.snapAngle);
  pActive->setIsometricSnap(state.snapStyle != 0);
  pActive->setSnapIsoPair(state.snapIsoPair);
  pActive->setGridOn(state.gridMode != 0);
  if (isFinite(state.gridSpacing)) pActive->setGridIncrement(state.gridSpacing);
  pActive->setFastZoomOn(state.fastZoom != 0);
}
