// The HEADER section of DXF files: written and read back through every file
// version, the variables each version gets, and damaged or hostile headers.
#include <dirent.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../database/StreamClassesTestSupport.h"
#include "DxfRoundTripSupport.h"
#include "OdAuditInfo.h"
#include "OdCmColor.h"
#include "OdDbAsciiDxfFilerImpl.h"
#include "OdDbBinaryDxfFilerImpl.h"
#include "OdDbBlockTable.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDatabaseSummaryInfo.h"
#include "OdDbDictionary.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfLoader.h"
#include "OdDbDxfWriter.h"
#include "OdDbLayerTable.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbSymbolTableImpl.h"
#include "OdDbTextStyleTable.h"
#include "OdDbTextStyleTableRecord.h"
#include "OdDbUCSTable.h"
#include "OdDbUCSTableRecord.h"
#include "OdDbViewportTable.h"
#include "OdDbViewportTableRecord.h"
#include "OdDwgR21FileSplitStream.h"
#include "OdError.h"
#include "OdFlatMemStream.h"
#include "OdJulianDateTime.h"
#include "OdMemoryStream.h"
#include "OdResultMessages.h"
#include "OdStaticRxObject.h"

namespace
{
using dxf_round_trip::groupsOf;
typedef std::vector<std::pair<int, std::string>> Groups;

// A host that keeps its warnings and formats messages from the built-in table.
class HeaderHost : public dbservices::DrawingHostServices
{
 public:
  void warning(const OdString& message) override { warnings.push_back(message); }
  OdString formatMessage(unsigned int code, va_list* pArgs) override
  {
    return odFormatResultMessage(code, pArgs);
  }
  std::vector<OdString> warnings;
};

// An audit info that keeps each report's four texts.
class KeptReports : public OdAuditInfo
{
 public:
  void reportError(const OdString& objectText, const OdString& valueText,
                   const OdString& validationText, const OdString& defaultText) override
  {
    reports.push_back({objectText, valueText, validationText, defaultText});
  }
  std::vector<std::vector<OdString>> reports;
};

std::string utf(const OdString& value)
{
  std::string out;
  for (int i = 0; i < value.getLength(); ++i) out.push_back(char(value[i]));
  return out;
}

// The database module registers the stream classes itself: the ones this
// binary's environment keeps registered step aside while the module runs.
void registerEnvironmentClasses(bool on)
{
  if (on)
  {
    OdDbFiler::registerClass();
    OdDbDwgFiler::registerClass();
    OdDwgStream::registerClass();
    OdDwgFileStream::registerClass();
    OdDwgFileSplitStream::registerClass();
    OdDwgR21FileSplitStream::registerClass();
    return;
  }
  OdDwgR21FileSplitStream::unregisterClass();
  OdDwgFileSplitStream::unregisterClass();
  OdDwgFileStream::unregisterClass();
  OdDwgStream::unregisterClass();
  OdDbDwgFiler::unregisterClass();
  OdDbFiler::unregisterClass();
}

class DxfHeaderTest : public dbservices::DwgModuleFixture
{
 public:
  void SetUp() override
  {
    registerEnvironmentClasses(false);
    DwgModuleFixture::SetUp();
  }
  void TearDown() override
  {
    m_host.warnings.clear();
    DwgModuleFixture::TearDown();
    registerEnvironmentClasses(true);
  }
  OdDbDatabasePtr newDatabase(int measurement = 0)
  {
    return m_host.createDatabase(true, measurement);
  }

  // The HEADER section of the database as the file version has it.
  std::string writeHeader(OdDbDatabase* pDb, int version, bool binary = false, int maintenance = 0)
  {
    OdStreamBufPtr pOut = OdMemoryStream::createNew();
    OdSmartPtr<OdDbDxfFiler> pFiler;
    if (binary)
      pFiler = OdRxObjectImpl<OdDbBinaryDxfFilerImpl>::createObject();
    else
      pFiler = OdRxObjectImpl<OdDbAsciiDxfFilerImpl>::createObject();
    OdDbDxfWriterPtr pWriter(new OdDbDxfWriter(pFiler), kOdRxObjAttach);
    pFiler->setController(pWriter);
    pWriter->setStream(pOut);
    pWriter->attachDatabase(version, pDb);
    pWriter->setMaintReleaseVer(maintenance);
    pWriter->writeHeaderSection();
    pFiler->writeString(0, OdString(L"EOF"));
    const OdUInt64 size = pOut->tell();
    std::string bytes(std::size_t(size), '\0');
    pOut->seek(0, OdStreamBuf::kSeekFromStart);
    pOut->getBytes(&bytes[0], OdUInt32(size));
    return bytes;
  }

  // A loader reading `bytes` into the database as the file version.
  OdDbDxfLoaderPtr loaderFor(OdDbDatabase* pDb, const std::string& bytes, int version,
                             bool binary = false)
  {
    m_input = bytes;
    m_pIn = OdFlatMemStream::createNew(m_input.empty() ? nullptr : &m_input[0], m_input.size());
    OdSmartPtr<OdDbDxfFiler> pFiler;
    if (binary)
    {
      OdSmartPtr<OdDbBinaryDxfFilerImpl> pBinary =
          OdRxObjectImpl<OdDbBinaryDxfFilerImpl>::createObject();
      // Files of versions up to 18, older than R13, carry one-byte group codes.
      if (version <= 18) pBinary->setCodeWidth(1);
      pFiler = pBinary;
    }
    else
      pFiler = OdRxObjectImpl<OdDbAsciiDxfFilerImpl>::createObject();
    OdDbDxfLoaderPtr pLoader(new OdDbDxfLoader(pFiler), kOdRxObjAttach);
    pLoader->setStream(m_pIn);
    pLoader->attachDatabase(version, pDb);
    return pLoader;
  }

  // Reads the variables of a section that starts the bytes, then the names
  // that wait for the tables.
  void readHeader(OdDbDxfLoader* pLoader, bool finish = true)
  {
    OdDbDxfFiler* pFiler = pLoader->filer();
    EXPECT_EQ(0, pFiler->nextGroupCode());
    EXPECT_EQ(2, pFiler->nextGroupCode());
    pLoader->readHeader();
    if (finish) pLoader->finishHeader();
  }

  // An ASCII HEADER section of the groups given as code and value lines.
  static std::string asciiHeader(const std::vector<std::pair<int, std::string>>& groups)
  {
    std::string out = "  0\nSECTION\n  2\nHEADER\n";
    for (const auto& group : groups)
      out += std::to_string(group.first) + "\n" + group.second + "\n";
    return out + "  0\nENDSEC\n  0\nEOF\n";
  }

  OdDbObjectId addLayer(OdDbDatabase* pDb, const wchar_t* name)
  {
    OdDbLayerTablePtr pTable = pDb->getLayerTableId().openObjectOrThrow(kOpenForWrite);
    OdDbLayerTableRecordPtr pRecord = OdDbLayerTableRecord::createObject();
    pRecord->setName(OdString(name));
    return pTable->add(pRecord);
  }
  OdDbObjectId addTextStyle(OdDbDatabase* pDb, const wchar_t* name)
  {
    OdDbTextStyleTablePtr pTable = pDb->getTextStyleTableId().openObjectOrThrow(kOpenForWrite);
    OdDbTextStyleTableRecordPtr pRecord = OdDbTextStyleTableRecord::createObject();
    pRecord->setName(OdString(name));
    return pTable->add(pRecord);
  }
  OdDbObjectId addUcs(OdDbDatabase* pDb, const wchar_t* name)
  {
    OdDbUCSTablePtr pTable = pDb->getUCSTableId().openObjectOrThrow(kOpenForWrite);
    OdDbUCSTableRecordPtr pRecord = OdDbUCSTableRecord::createObject();
    pRecord->setName(OdString(name));
    return pTable->add(pRecord);
  }
  OdDbObjectId addBlock(OdDbDatabase* pDb, const wchar_t* name)
  {
    OdDbBlockTablePtr pTable = pDb->getBlockTableId().openObjectOrThrow(kOpenForWrite);
    OdDbBlockTableRecordPtr pRecord = OdDbBlockTableRecord::createObject();
    pRecord->setName(OdString(name));
    return pTable->add(pRecord);
  }
  // The records both drawings of a round trip have, in the same order.
  struct Records
  {
    OdDbObjectId walls, notes, plan, front, arrow;
  };
  Records addRecords(OdDbDatabase* pDb)
  {
    Records records;
    records.walls = addLayer(pDb, L"Walls");
    records.notes = addTextStyle(pDb, L"Notes");
    records.plan = addUcs(pDb, L"Plan");
    records.front = addUcs(pDb, L"Front");
    records.arrow = addBlock(pDb, L"_ClosedBlank");
    return records;
  }

  void eraseActiveViewport(OdDbDatabase* pDb)
  {
    OdDbViewportTablePtr pTable = pDb->getViewportTableId().openObjectOrThrow();
    OdDbObjectPtr pActive = pTable->activeViewportId().openObjectOrThrow(kOpenForWrite);
    pActive->erase(true);
  }
  OdDbViewportTableRecordPtr activeViewport(OdDbDatabase* pDb)
  {
    OdDbViewportTablePtr pTable = pDb->getViewportTableId().openObjectOrThrow();
    return pTable->activeViewportId().openObjectOrThrow();
  }

  OdStaticRxObject<HeaderHost> m_host;
  std::string m_input;
  OdStreamBufPtr m_pIn;
};

// ---------------------------------------------------------------------------
// Values as comparable text.
std::string show(double value)
{
  char buffer[64];
  std::snprintf(buffer, sizeof(buffer), "%.12g", value);
  return buffer;
}
std::string show(bool value)
{
  return value ? "true" : "false";
}
std::string show(OdInt8 value)
{
  return std::to_string(int(value));
}
std::string show(OdUInt8 value)
{
  return std::to_string(int(value));
}
std::string show(OdInt16 value)
{
  return std::to_string(int(value));
}
std::string show(OdUInt16 value)
{
  return std::to_string(int(value));
}
std::string show(OdInt32 value)
{
  return std::to_string(value);
}
std::string show(OdInt64 value)
{
  return std::to_string(value);
}
std::string show(const OdString& value)
{
  return utf(value);
}
std::string show(const OdGePoint2d& p)
{
  return show(p.x) + "," + show(p.y);
}
std::string show(const OdGePoint3d& p)
{
  return show(p.x) + "," + show(p.y) + "," + show(p.z);
}
std::string show(const OdGeVector3d& v)
{
  return show(v.x) + "," + show(v.y) + "," + show(v.z);
}
std::string show(const OdCmColor& color)
{
  return std::to_string(color.colorIndex());
}
// Whole seconds: dates travel as Julian dates of nine decimals.
std::string show(const OdJulianDateTime& date)
{
  return std::to_string(date.julianDay()) + "+" +
         std::to_string((date.msecsPastMidnight() + 500) / 1000);
}
// A record by its name, another object by its handle.
std::string show(const OdDbObjectId& id)
{
  if (id.isNull()) return "null";
  const OdString name = oddbGetSymbolRecordName(id);
  if (!name.isEmpty()) return utf(name);
  return std::to_string(OdUInt64(id.getHandle()));
}

typedef std::function<std::string(OdDbDatabase*)> Shown;
#define SHOWN(N) {"$" #N, [](OdDbDatabase* d) { return show(d->get##N()); }},
#define SHOWN_AS(FILE, N) {"$" #FILE, [](OdDbDatabase* d) { return show(d->get##N()); }},

// What each written variable is compared by after the round trip.
const std::map<std::string, Shown>& shownVariables()
{
  static const std::map<std::string, Shown> s_shown = {
      SHOWN(DWGCODEPAGE) SHOWN(REQUIREDVERSIONS) SHOWN(INSBASE) SHOWN(EXTMIN) SHOWN(EXTMAX) SHOWN(LIMMIN)
      SHOWN(LIMMAX) SHOWN(ORTHOMODE) SHOWN(REGENMODE) SHOWN(FILLMODE) SHOWN(QTEXTMODE) SHOWN(MIRRTEXT)
      SHOWN(LTSCALE) SHOWN(ATTMODE) SHOWN(TEXTSIZE) SHOWN(TRACEWID) SHOWN(TEXTSTYLE) SHOWN(CLAYER)
      SHOWN(CELTYPE) SHOWN(CECOLOR) SHOWN(CELTSCALE) SHOWN(DISPSILH) SHOWN(DIMSCALE) SHOWN(DIMASZ)
      SHOWN(DIMEXO) SHOWN(DIMDLI) SHOWN(DIMRND) SHOWN(DIMDLE) SHOWN(DIMEXE) SHOWN(DIMTP) SHOWN(DIMTM)
      SHOWN(DIMTXT) SHOWN(DIMCEN) SHOWN(DIMTSZ) SHOWN(DIMTOL) SHOWN(DIMLIM) SHOWN(DIMTIH) SHOWN(DIMTOH)
      SHOWN(DIMSE1) SHOWN(DIMSE2) SHOWN(DIMTAD) SHOWN(DIMZIN) SHOWN(DIMBLK) SHOWN(DIMASO) SHOWN(DIMSHO)
      SHOWN(DIMPOST) SHOWN(DIMAPOST) SHOWN(DIMALT) SHOWN(DIMALTD) SHOWN(DIMALTF) SHOWN(DIMLFAC)
      SHOWN(DIMTOFL) SHOWN(DIMTVP) SHOWN(DIMTIX) SHOWN(DIMSOXD) SHOWN(DIMSAH) SHOWN(DIMBLK1) SHOWN(DIMBLK2)
      SHOWN(DIMSTYLE) SHOWN(DIMCLRD) SHOWN(DIMCLRE) SHOWN(DIMCLRT) SHOWN(DIMTFAC) SHOWN(DIMGAP)
      SHOWN(DIMJUST) SHOWN(DIMSD1) SHOWN(DIMSD2) SHOWN(DIMTOLJ) SHOWN(DIMTZIN) SHOWN(DIMALTZ)
      SHOWN(DIMALTTZ) SHOWN(DIMFIT) SHOWN(DIMUPT) SHOWN(DIMUNIT) SHOWN(DIMDEC) SHOWN(DIMTDEC) SHOWN(DIMALTU)
      SHOWN(DIMALTTD) SHOWN(DIMTXSTY) SHOWN(DIMAUNIT) SHOWN(DIMADEC) SHOWN(DIMALTRND) SHOWN(DIMAZIN)
      SHOWN(DIMDSEP) SHOWN(DIMATFIT) SHOWN(DIMFRAC) SHOWN(DIMLDRBLK) SHOWN(DIMLUNIT) SHOWN(DIMLWD)
      SHOWN(DIMLWE) SHOWN(DIMTMOVE) SHOWN(DIMFXL) SHOWN(DIMFXLON) SHOWN(DIMJOGANG) SHOWN(DIMTFILL)
      SHOWN(DIMTFILLCLR) SHOWN(DIMARCSYM) SHOWN(DIMLTYPE) SHOWN(DIMLTEX1) SHOWN(DIMLTEX2)
      SHOWN(DIMTXTDIRECTION) SHOWN(LUNITS) SHOWN(LUPREC) SHOWN(SKETCHINC) SHOWN(FILLETRAD) SHOWN(AUNITS)
      SHOWN(AUPREC) SHOWN_AS(MENU, MENUNAME) SHOWN(ELEVATION) SHOWN(PELEVATION) SHOWN(THICKNESS)
      SHOWN(LIMCHECK) SHOWN(CHAMFERA) SHOWN(CHAMFERB) SHOWN(CHAMFERC) SHOWN(CHAMFERD) SHOWN(SKPOLY)
      SHOWN_AS(TDCREATE, TDUCREATE) SHOWN(TDUCREATE) SHOWN_AS(TDUPDATE, TDUUPDATE) SHOWN(TDUUPDATE)
      SHOWN(TDINDWG) SHOWN(TDUSRTIMER) SHOWN(USRTIMER) SHOWN(ANGBASE) SHOWN(ANGDIR) SHOWN(PDMODE)
      SHOWN(PDSIZE) SHOWN(PLINEWID) SHOWN(SPLFRAME) SHOWN(SPLINETYPE) SHOWN(SPLINESEGS) SHOWN(SURFTAB1)
      SHOWN(SURFTAB2) SHOWN(SURFTYPE) SHOWN(SURFU) SHOWN(SURFV) SHOWN(UCSBASE) SHOWN(UCSNAME) SHOWN(UCSORG)
      SHOWN(UCSXDIR) SHOWN(UCSYDIR) SHOWN(UCSORTHOVIEW) SHOWN(UCSORGTOP) SHOWN(UCSORGBOTTOM)
      SHOWN(UCSORGLEFT) SHOWN(UCSORGRIGHT) SHOWN(UCSORGFRONT) SHOWN(UCSORGBACK) SHOWN(PUCSBASE)
      SHOWN(PUCSNAME) SHOWN(PUCSORG) SHOWN(PUCSXDIR) SHOWN(PUCSYDIR) SHOWN(PUCSORTHOVIEW) SHOWN(PUCSORGTOP)
      SHOWN(PUCSORGBOTTOM) SHOWN(PUCSORGLEFT) SHOWN(PUCSORGRIGHT) SHOWN(PUCSORGFRONT) SHOWN(PUCSORGBACK)
      SHOWN(USERI1) SHOWN(USERI2) SHOWN(USERI3) SHOWN(USERI4) SHOWN(USERI5) SHOWN(USERR1) SHOWN(USERR2)
      SHOWN(USERR3) SHOWN(USERR4) SHOWN(USERR5) SHOWN(WORLDVIEW) SHOWN(SHADEDGE) SHOWN(SHADEDIF)
      SHOWN(TILEMODE) SHOWN(MAXACTVP) SHOWN(PINSBASE) SHOWN(PLIMCHECK) SHOWN(PEXTMIN) SHOWN(PEXTMAX)
      SHOWN(PLIMMIN) SHOWN(PLIMMAX) SHOWN(UNITMODE) SHOWN(VISRETAIN) SHOWN(PLINEGEN) SHOWN(PSLTSCALE)
      SHOWN(TREEDEPTH) SHOWN(CMLSTYLE) SHOWN(CMLJUST) SHOWN(CMLSCALE) SHOWN(PROXYGRAPHICS)
      SHOWN(MEASUREMENT) SHOWN(CELWEIGHT) SHOWN(ENDCAPS) SHOWN(JOINSTYLE) SHOWN(LWDISPLAY) SHOWN(INSUNITS)
      SHOWN(HYPERLINKBASE) SHOWN(STYLESHEET) SHOWN(XEDIT) SHOWN(CEPSNTYPE) SHOWN(CEPSNID) SHOWN(PSTYLEMODE)
      SHOWN(FINGERPRINTGUID) SHOWN(VERSIONGUID) SHOWN(EXTNAMES) SHOWN(PSVPSCALE) SHOWN(OLESTARTUP)
      SHOWN(SORTENTS) SHOWN(INDEXCTL) SHOWN(HIDETEXT) SHOWN(XCLIPFRAME) SHOWN(HALOGAP)
      SHOWN_AS(OBSCOLOR, OBSCUREDCOLOR) SHOWN_AS(OBSLTYPE, OBSCUREDLTYPE) SHOWN(INTERSECTIONDISPLAY)
      SHOWN(INTERSECTIONCOLOR) SHOWN(DIMASSOC) SHOWN(PROJECTNAME) SHOWN(CAMERADISPLAY) SHOWN(LENSLENGTH)
      SHOWN(CAMERAHEIGHT) SHOWN(STEPSPERSEC) SHOWN(STEPSIZE) SHOWN(3DDWFPREC) SHOWN(PSOLWIDTH)
      SHOWN(PSOLHEIGHT) SHOWN(LOFTANG1) SHOWN(LOFTANG2) SHOWN(LOFTMAG1) SHOWN(LOFTMAG2) SHOWN(LOFTPARAM)
      SHOWN(LOFTNORMALS) SHOWN(LATITUDE) SHOWN(LONGITUDE) SHOWN(NORTHDIRECTION) SHOWN(TIMEZONE)
      SHOWN(LIGHTGLYPHDISPLAY) SHOWN(TILEMODELIGHTSYNCH) SHOWN(CMATERIAL) SHOWN(SOLIDHIST) SHOWN(SHOWHIST)
      SHOWN(DWFFRAME) SHOWN(DGNFRAME) SHOWN(REALWORLDSCALE) SHOWN(INTERFERECOLOR) SHOWN(INTERFEREOBJVS)
      SHOWN(INTERFEREVPVS) SHOWN(DRAGVS) SHOWN(CSHADOW) SHOWN(SHADOWPLANELOCATION)
      {"$UCSORTHOREF", [](OdDbDatabase* d) { return show(d->impl()->m_UCSORTHOREF); }},
      {"$PUCSORTHOREF", [](OdDbDatabase* d) { return show(d->impl()->m_PUCSORTHOREF); }},
      {"$TITLE", [](OdDbDatabase* d) { return show(oddbGetSummaryInfo(d)->getTitle()); }},
      {"$SUBJECT", [](OdDbDatabase* d) { return show(oddbGetSummaryInfo(d)->getSubject()); }},
      {"$AUTHOR", [](OdDbDatabase* d) { return show(oddbGetSummaryInfo(d)->getAuthor()); }},
      {"$KEYWORDS", [](OdDbDatabase* d) { return show(oddbGetSummaryInfo(d)->getKeywords()); }},
      {"$COMMENTS", [](OdDbDatabase* d) { return show(oddbGetSummaryInfo(d)->getComments()); }},
      {"$LASTSAVEDBY", [](OdDbDatabase* d) { return show(oddbGetSummaryInfo(d)->getLastSavedBy()); }},
      {"$REVISIONNUMBER", [](OdDbDatabase* d) { return show(oddbGetSummaryInfo(d)->getRevisionNumber()); }},
      {"$CUSTOMPROPERTYTAG",
       [](OdDbDatabase* d) {
         OdDbDatabaseSummaryInfoPtr pInfo = oddbGetSummaryInfo(d);
         std::string all;
         for (int i = 0; i < pInfo->numCustomInfo(); ++i)
         {
           OdString key, value;
           pInfo->getCustomSummaryInfo(i, key, value);
           all += utf(key) + "=" + utf(value) + ";";
         }
         return all;
       }},
  };
  return s_shown;
}

// Written for the reader's sake or taken from the host's settings, and not
// applied on reading.
const std::set<std::string> kNotApplied = {
    "$ACADVER", "$ACADMAINTVER", "$HANDSEED",   "$HANDLING",      "$DRAGMODE",
    "$OSMODE",  "$DELOBJ",       "$BLIPMODE",   "$COORDS",        "$ATTDIA",
    "$ATTREQ",  "$PICKSTYLE",    "$SAVEIMAGES", "$CUSTOMPROPERTY"};

std::vector<std::string> writtenVariables(const Groups& groups)
{
  std::vector<std::string> names;
  for (const auto& group : groups)
    if (group.first == 9) names.push_back(group.second);
  return names;
}

// Values unlike those of a new drawing, each one the database accepts.
void giveValues(OdDbDatabase* pDb, const DxfHeaderTest::Records& records)
{
  pDb->setINSBASE(OdGePoint3d(1.5, 2.5, 3.5));
  pDb->setEXTMIN(OdGePoint3d(-10, -20, -1));
  pDb->setEXTMAX(OdGePoint3d(110, 220, 5));
  pDb->setLIMMIN(OdGePoint2d(-1, -2));
  pDb->setLIMMAX(OdGePoint2d(420, 297));
  pDb->setORTHOMODE(true);
  pDb->setQTEXTMODE(true);
  pDb->setMIRRTEXT(true);
  pDb->setLTSCALE(2.5);
  pDb->setATTMODE(2);
  pDb->setTEXTSTYLE(records.notes);
  pDb->setTEXTSIZE(0.75);
  pDb->setTRACEWID(0.125);
  pDb->setCLAYER(records.walls);
  pDb->setCELTYPE(pDb->getLinetypeContinuousId());
  OdCmColor color;
  color.setColorIndex(5);
  pDb->setCECOLOR(color);
  pDb->setCELTSCALE(1.25);
  pDb->setDISPSILH(true);
  pDb->setDIMSCALE(2.0);
  pDb->setDIMASZ(0.3);
  pDb->setDIMTOL(true);
  pDb->setDIMTAD(1);
  pDb->setDIMZIN(8);
  pDb->setDIMBLK(records.arrow);
  pDb->setDIMBLK2(records.arrow);
  pDb->setDIMPOST(OdString(L"<> mm"));
  pDb->setDIMALT(true);
  pDb->setDIMALTF(10.0);
  color.setColorIndex(1);
  pDb->setDIMCLRD(color);
  color.setColorIndex(256);
  pDb->setDIMCLRT(color);
  pDb->setDIMGAP(0.05);
  pDb->setDIMJUST(2);
  pDb->setDIMSD1(true);
  pDb->setDIMTZIN(4);
  pDb->setDIMDEC(3);
  pDb->setDIMTXSTY(records.notes);
  pDb->setDIMADEC(2);
  pDb->setDIMATFIT(1);
  pDb->setDIMTMOVE(1);
  pDb->setDIMFRAC(2);
  pDb->setDIMLUNIT(4);
  pDb->setDIMLDRBLK(records.arrow);
  pDb->setDIMFXL(2.5);
  pDb->setDIMFXLON(true);
  color.setColorIndex(4);
  pDb->setDIMTFILLCLR(color);
  pDb->setDIMTFILL(2);
  pDb->setDIMLTYPE(pDb->getLinetypeContinuousId());
  pDb->setDIMTXTDIRECTION(true);
  pDb->setLUNITS(4);
  pDb->setLUPREC(6);
  pDb->setAUNITS(1);
  pDb->setMENUNAME(OdString(L"acad"));
  pDb->setELEVATION(12.5);
  pDb->setPELEVATION(-3.0);
  pDb->setCHAMFERC(4.0);
  OdJulianDateTime date;
  date.setJulianDate(2459000.25);
  pDb->setTDUCREATERaw(date);
  date.setJulianDate(2460000.5);
  pDb->setTDUUPDATERaw(date);
  date.setJulianDate(3.125);
  pDb->setTDINDWGRaw(date);
  pDb->setANGBASE(0.5);
  pDb->setANGDIR(true);
  pDb->setPDMODE(3);
  pDb->setSPLINETYPE(5);
  pDb->setSURFU(12);
  pDb->setUCSNAME(records.plan);
  pDb->setUCSBASE(records.front);
  pDb->setUCSORGRaw(OdGePoint3d(1, 2, 3));
  pDb->setUCSXDIRRaw(OdGeVector3d(0, 1, 0));
  pDb->setUCSYDIRRaw(OdGeVector3d(-1, 0, 0));
  pDb->impl()->m_UCSORTHOREF = records.front;
  pDb->impl()->m_PUCSORTHOREF = records.plan;
  pDb->setUCSORTHOVIEW(2);
  pDb->setUCSORGTOP(OdGePoint3d(0, 0, 7));
  pDb->setPUCSBASE(records.plan);
  pDb->setPUCSNAME(records.front);
  pDb->setPUCSORGBACK(OdGePoint3d(0, 9, 0));
  pDb->setPUCSORTHOVIEW(4);
  pDb->setUSERI3(-7);
  pDb->setUSERR5(1e-5);
  pDb->impl()->m_TILEMODE = false;
  pDb->setMAXACTVP(16);
  pDb->setPINSBASE(OdGePoint3d(4, 5, 6));
  pDb->setPLIMMAX(OdGePoint2d(297, 210));
  pDb->setUNITMODE(1);
  pDb->setTREEDEPTH(3020);
  pDb->setCMLJUST(2);
  pDb->setPROXYGRAPHICS(0);
  pDb->setMEASUREMENT(1);
  pDb->setCELWEIGHT(50);
  pDb->setENDCAPS(2);
  pDb->setLWDISPLAY(true);
  pDb->setINSUNITS(4);
  pDb->setHYPERLINKBASE(OdString(L"http://example.com/"));
  pDb->setSTYLESHEET(OdString(L"mono.ctb"));
  pDb->setEXTNAMES(false);
  pDb->setPSTYLEMODERaw(0);
  pDb->impl()->m_SORTENTS = 96;
  pDb->impl()->m_XCLIPFRAME = 1;
  pDb->setHALOGAP(5);
  pDb->setOBSCUREDCOLOR(42);
  pDb->setINTERSECTIONCOLOR(200);
  pDb->setDIMASSOC(1);
  pDb->setPROJECTNAME(OdString(L"Tower"));
  pDb->setCAMERADISPLAY(true);
  pDb->setLENSLENGTH(35.0);
  pDb->setSTEPSPERSEC(4.0);
  pDb->setLOFTNORMALS(3);
  pDb->setLATITUDE(51.5);
  pDb->setTIMEZONE(-5000);
  pDb->impl()->m_SHOWHIST = 0;
  pDb->setDWFFRAME(1);
  color.setColorIndex(3);
  pDb->setINTERFERECOLOR(color);
  pDb->setCMATERIAL(pDb->byBlockMaterialId());
  pDb->setCEPSNTYPE(3);
  OdDbDictionaryPtr pPlotStyles = pDb->getPlotStyleNameDictionaryId(true).openObjectOrThrow();
  pDb->setCEPSNID(pPlotStyles->getAt(OdString(L"Normal")));
  // Any object stands in for a visual style: the header carries only its handle.
  pDb->impl()->m_DRAGVS = pDb->getPlotStyleNameDictionaryId(true);
  pDb->setCSHADOW(2);
  pDb->impl()->m_REQUIREDVERSIONS = 12345;
  OdDbDatabaseSummaryInfoPtr pInfo = oddbGetSummaryInfo(pDb);
  pInfo->setTitle(OdString(L"Tower plan"));
  pInfo->setAuthor(OdString(L"A. Builder"));
  pInfo->addCustomSummaryInfo(OdString(L"Phase"), OdString(L"2"));
  pInfo->addCustomSummaryInfo(OdString(L"Checked"), OdString());
  oddbPutSummaryInfo(pInfo);
}

struct Form
{
  int version;
  bool binary;
};

class DxfHeaderRoundTripTest : public DxfHeaderTest, public ::testing::WithParamInterface<Form>
{
};

// Every variable written is read back with the value it had; every written
// name is one the reader applies or one it knows to pass over.
TEST_P(DxfHeaderRoundTripTest, EveryWrittenVariableComesBack)
{
  const Form form = GetParam();
  OdDbDatabasePtr pSource = newDatabase();
  giveValues(pSource, addRecords(pSource));
  const std::string written = writeHeader(pSource, form.version, form.binary, 7);

  OdDbDatabasePtr pTarget = newDatabase();
  addRecords(pTarget);
  OdDbDxfLoaderPtr pLoader = loaderFor(pTarget, written, form.version, form.binary);
  readHeader(pLoader);
  EXPECT_TRUE(m_host.warnings.empty()) << (m_host.warnings.empty() ? "" : utf(m_host.warnings[0]));

  // The names, from an ASCII copy of the same section.
  const std::vector<std::string> names =
      writtenVariables(groupsOf(form.binary ? writeHeader(pSource, form.version) : written));
  ASSERT_FALSE(names.empty());
  const auto& shown = shownVariables();
  for (const std::string& name : names)
  {
    if (kNotApplied.count(name)) continue;
    const auto found = shown.find(name);
    if (found == shown.end())
    {
      ADD_FAILURE() << name << " is written but not compared";
      continue;
    }
    EXPECT_EQ(found->second(pSource), found->second(pTarget))
        << name << " of version " << form.version;
  }
  if (form.version > 19)
  {
    int maintenance = 0;
    pLoader->dwgVersion(&maintenance);
    EXPECT_EQ(7, maintenance);
  }
}

std::vector<Form> allForms()
{
  std::vector<Form> forms;
  for (int version : {16, 19, 21, 23, 25, 27, 29, 31, 33})
    for (bool binary : {false, true}) forms.push_back({version, binary});
  return forms;
}

INSTANTIATE_TEST_SUITE_P(Versions, DxfHeaderRoundTripTest, ::testing::ValuesIn(allForms()),
                         [](const ::testing::TestParamInfo<Form>& info) {
                           return std::to_string(info.param.version) +
                                  (info.param.binary ? "Binary" : "Ascii");
                         });

// ---------------------------------------------------------------------------
// The variables of each version.

// The value group that follows the variable's name; code -1 when absent.
std::pair<int, std::string> valueOf(const Groups& groups, const std::string& name)
{
  for (std::size_t i = 0; i + 1 < groups.size(); ++i)
    if (groups[i].first == 9 && groups[i].second == name) return groups[i + 1];
  return {-1, ""};
}

TEST_F(DxfHeaderTest, EachVersionGetsItsVariables)
{
  struct Case
  {
    int version;
    std::vector<std::string> present;
    std::vector<std::string> absent;
  };
  const std::vector<Case> cases = {
      {16,
       {"$ACADVER", "$DWGCODEPAGE", "$HANDLING", "$HANDSEED", "$DRAGMODE", "$OSMODE", "$COORDS",
        "$ATTDIA", "$DIMSTYLE", "$PELEVATION", "$PUCSNAME", "$SHADEDGE", "$PLIMCHECK",
        "$WORLDVIEW"},
       {"$ACADMAINTVER", "$CELTSCALE", "$DELOBJ", "$DIMJUST", "$DIMFIT", "$PINSBASE", "$CMLSTYLE",
        "$UCSBASE", "$SAVEIMAGES", "$PROXYGRAPHICS", "$TITLE"}},
      {19,
       {"$DIMFIT", "$DIMUNIT", "$DELOBJ", "$PICKSTYLE", "$SAVEIMAGES", "$CMLSTYLE"},
       {"$ACADMAINTVER"}},
      {21,
       {"$ACADMAINTVER", "$PROXYGRAPHICS", "$MEASUREMENT", "$DIMUNIT"},
       {"$SAVEIMAGES", "$CELWEIGHT"}},
      {23,
       {"$TDUCREATE", "$UCSORTHOREF", "$CELWEIGHT", "$DIMLDRBLK"},
       {"$DRAGMODE", "$OSMODE", "$DIMFIT", "$DIMUNIT", "$BLIPMODE", "$COORDS", "$ATTDIA", "$ATTREQ",
        "$HANDLING", "$PICKSTYLE", "$TITLE", "$SORTENTS"}},
      {25,
       {"$TITLE", "$CUSTOMPROPERTYTAG", "$SORTENTS", "$PROJECTNAME"},
       {"$DIMFXL", "$CAMERADISPLAY"}},
      {27,
       {"$DIMFXL", "$CAMERADISPLAY", "$CMATERIAL", "$SHADOWPLANELOCATION"},
       {"$DIMTXTDIRECTION"}},
      {31, {"$DIMTXTDIRECTION", "$REQUIREDVERSIONS"}, {}},
  };
  OdDbDatabasePtr pDb = newDatabase();
  giveValues(pDb, addRecords(pDb));
  for (const Case& c : cases)
  {
    const Groups groups = groupsOf(writeHeader(pDb, c.version));
    const std::vector<std::string> names = writtenVariables(groups);
    const std::set<std::string> nameSet(names.begin(), names.end());
    // Only the custom properties come once for each property.
    EXPECT_EQ(names.size() - 2 * (c.version > 23 ? 1 : 0), nameSet.size()) << c.version;
    for (const std::string& name : c.present)
      EXPECT_EQ(1u, nameSet.count(name)) << name << " in " << c.version;
    for (const std::string& name : c.absent)
      EXPECT_EQ(0u, nameSet.count(name)) << name << " in " << c.version;
    EXPECT_EQ("SECTION", groups.front().second);
    EXPECT_EQ(std::make_pair(0, std::string("ENDSEC")), groups[groups.size() - 2]);
  }
  // Versions 17 to 19 write SAVEIMAGES right after CMLSCALE.
  const std::vector<std::string> names19 = writtenVariables(groupsOf(writeHeader(pDb, 19)));
  for (std::size_t i = 0; i + 1 < names19.size(); ++i)
  {
    if (names19[i] == "$CMLSCALE")
    {
      EXPECT_EQ("$SAVEIMAGES", names19[i + 1]);
    }
  }
}

TEST_F(DxfHeaderTest, ValuesTakeTheFormOfTheirVersion)
{
  OdDbDatabasePtr pDb = newDatabase();
  pDb->setDIMLUNIT(4);
  pDb->setDIMFRAC(2);
  pDb->impl()->m_XCLIPFRAME = 2;
  pDb->setEXTMIN(OdGePoint3d(1, 2, 3));
  pDb->setCELTYPE(pDb->getLinetypeByLayerId());
  struct Case
  {
    int version;
    std::string name;
    std::pair<int, std::string> value;
  };
  const std::vector<Case> cases = {
      {31, "$ACADMAINTVER", {70, "3"}},
      {33, "$ACADMAINTVER", {90, "3"}},
      {21, "$DIMUNIT", {70, "6"}},
      {29, "$XCLIPFRAME", {280, "2"}},
      {25, "$XCLIPFRAME", {290, "0"}},
      {16, "$ACADVER", {1, "AC1009"}},
      {33, "$ACADVER", {1, "AC1032"}},
      {16, "$HANDLING", {70, "1"}},
      {21, "$CELTYPE", {6, "BYLAYER"}},
      {23, "$CELTYPE", {6, "ByLayer"}},
      // A null current text style and, in a metric drawing, dimension style.
      {23, "$TEXTSTYLE", {7, "Standard"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.value, valueOf(groupsOf(writeHeader(pDb, c.version, false, 3)), c.name))
        << c.name << " in " << c.version;
  pDb->setDIMLUNIT(6);
  EXPECT_EQ(std::make_pair(70, std::string("8")),
            valueOf(groupsOf(writeHeader(pDb, 21)), "$DIMUNIT"));

  // BLIPMODE comes from the host, and only when it is on; HANDSEED is the
  // database's seed for new handles.
  EXPECT_EQ(-1, valueOf(groupsOf(writeHeader(pDb, 21)), "$BLIPMODE").first);
  m_host.setBLIPMODE(true);
  EXPECT_EQ(std::make_pair(70, std::string("1")),
            valueOf(groupsOf(writeHeader(pDb, 21)), "$BLIPMODE"));
  EXPECT_EQ(-1, valueOf(groupsOf(writeHeader(pDb, 23)), "$BLIPMODE").first);
  m_host.setBLIPMODE(false);
  char seed[32];
  std::snprintf(seed, sizeof(seed), "%llX",
                static_cast<unsigned long long>(OdUInt64(pDb->handseed())));
  EXPECT_EQ(std::make_pair(5, std::string(seed)),
            valueOf(groupsOf(writeHeader(pDb, 16)), "$HANDSEED"));

  // EXTMIN is a 2d point up to version 13.
  const Groups old = groupsOf(writeHeader(pDb, 13));
  for (std::size_t i = 0; i + 3 < old.size(); ++i)
  {
    if (old[i].second == "$EXTMIN")
    {
      EXPECT_NE(30, old[i + 3].first);
    }
  }

  pDb->impl()->m_TEXTSTYLE = OdDbObjectId();
  pDb->impl()->m_DIMSTYLE = OdDbObjectId();
  pDb->impl()->m_MEASUREMENT = 1;
  const Groups groups = groupsOf(writeHeader(pDb, 23));
  EXPECT_EQ(std::make_pair(7, std::string("Standard")), valueOf(groups, "$TEXTSTYLE"));
  EXPECT_EQ(std::make_pair(2, std::string("ISO-25")), valueOf(groups, "$DIMSTYLE"));
}

TEST_F(DxfHeaderTest, ArrowNamesAndSummaryTexts)
{
  OdDbDatabasePtr pDb = newDatabase();
  const Records records = addRecords(pDb);
  pDb->setDIMBLK(records.arrow);
  OdDbDatabaseSummaryInfoPtr pInfo = oddbGetSummaryInfo(pDb);
  pInfo->setSubject(OdString(L"Floors"));
  pInfo->addCustomSummaryInfo(OdString(), OdString(L"orphan"));
  pInfo->addCustomSummaryInfo(OdString(L"Empty"), OdString());
  oddbPutSummaryInfo(pInfo);
  const Groups groups = groupsOf(writeHeader(pDb, 33));
  EXPECT_EQ(std::make_pair(1, std::string("ClosedBlank")), valueOf(groups, "$DIMBLK"));
  EXPECT_EQ(-1, valueOf(groups, "$TITLE").first);
  EXPECT_EQ(std::make_pair(1, std::string("Floors")), valueOf(groups, "$SUBJECT"));
  int tags = 0;
  for (const auto& group : groups) tags += group.second == "$CUSTOMPROPERTYTAG" ? 1 : 0;
  EXPECT_EQ(1, tags);
  EXPECT_EQ(std::make_pair(1, std::string("Empty")), valueOf(groups, "$CUSTOMPROPERTYTAG"));
  EXPECT_EQ(std::make_pair(1, std::string("")), valueOf(groups, "$CUSTOMPROPERTY"));
}

// ---------------------------------------------------------------------------
// Reading headers as files give them.

TEST_F(DxfHeaderTest, NamesAreRecognisedWithoutRegardToCaseOrTrailingBlanks)
{
  OdDbDatabasePtr pDb = newDatabase();
  const std::string file = asciiHeader({{9, "$ltscale  "},
                                        {40, "3.5"},
                                        {9, "$AcadVer"},
                                        {1, "AC1018"},
                                        {9, "$handseed "},
                                        {5, "2AF"}});
  int version = 0;
  OdDbHandle seed(1);
  OdUInt64 position = 0;
  OdInt64 line = 0;
  OdDbDxfLoaderPtr pScan = loaderFor(pDb, file, 25);
  pScan->scanHeader(version, seed, position, line);
  EXPECT_EQ(25, version);
  EXPECT_EQ(0x2AFu, OdUInt64(seed));
  EXPECT_EQ(4, line);
  EXPECT_EQ(std::string("  0\nSECTION\n  2\nHEADER\n").size(), position);

  readHeader(loaderFor(pDb, file, 25));
  EXPECT_EQ(3.5, pDb->getLTSCALE());
  EXPECT_TRUE(m_host.warnings.empty());
}

TEST_F(DxfHeaderTest, TheScanStopsAtTheFirstOtherSectionAndKeepsWhatTheFileLacks)
{
  OdDbDatabasePtr pDb = newDatabase();
  const std::string file =
      "  0\nSECTION\n  2\nCLASSES\n  9\n$ACADVER\n  1\nAC1015\n  0\nENDSEC\n  0\nEOF\n";
  int version = 12;
  OdDbHandle seed(0x40);
  OdUInt64 position = 99;
  OdInt64 line = 7;
  loaderFor(pDb, file, 25)->scanHeader(version, seed, position, line);
  EXPECT_EQ(12, version);
  EXPECT_EQ(0x40u, OdUInt64(seed));
  EXPECT_EQ(99u, position);
  EXPECT_EQ(7, line);
}

// A handle seed the handle generator could not count on from is refused and
// reported; the caller's seed stays.
TEST_F(DxfHeaderTest, AHandleSeedNearTheEndOfTheRangeIsRefused)
{
  OdDbDatabasePtr pDb = newDatabase();
  for (const char* value : {"FFFFFFFFFFFFFFFF", "8000000000000000"})
  {
    int version = 0;
    OdDbHandle seed(0x100);
    OdUInt64 position = 0;
    OdInt64 line = 0;
    loaderFor(pDb, asciiHeader({{9, "$HANDSEED"}, {5, value}}), 25)
        ->scanHeader(version, seed, position, line);
    EXPECT_EQ(0x100u, OdUInt64(seed)) << value;
  }
  EXPECT_EQ(2u, m_host.warnings.size());
  int version = 0;
  OdDbHandle seed(0x100);
  OdUInt64 position = 0;
  OdInt64 line = 0;
  loaderFor(pDb, asciiHeader({{9, "$HANDSEED"}, {5, "7FFFFFFFFFFFFFFF"}}), 25)
      ->scanHeader(version, seed, position, line);
  EXPECT_EQ(0x7FFFFFFFFFFFFFFFu, OdUInt64(seed));
}

// One bad variable is reported and passed over; the variables after it are read.
TEST_F(DxfHeaderTest, AFaultyVariableIsReportedAndTheReadGoesOn)
{
  struct Case
  {
    const char* what;
    std::vector<std::pair<int, std::string>> groups;
    std::vector<std::string> report;  // value text, validation text
    std::function<bool(OdDbDatabase*)> unchanged;
  };
  const std::vector<Case> cases = {
      {"an unknown name with a point value",
       {{9, "$nosuchvar"}, {10, "1.0"}, {20, "2.0"}, {30, "3.0"}},
       {"Unknown System Variable $NOSUCHVAR", "Invalid"},
       [](OdDbDatabase*) { return true; }},
      {"a name too short",
       {{9, "$"}, {70, "1"}},
       {"Unknown System Variable $", "Invalid"},
       [](OdDbDatabase*) { return true; }},
      {"a name of 100000 characters, repeated in part",
       {{9, "$" + std::string(100000, 'q')}, {1, "value"}},
       {"Unknown System Variable $" + std::string(254, 'Q'), "Invalid"},
       [](OdDbDatabase*) { return true; }},
      {"an integer out of the setter's range",
       {{9, "$LUNITS"}, {70, "9"}},
       {"System Variable \"LUNITS\"", "Not 1..5"},
       [](OdDbDatabase* d) { return d->getLUNITS() == 2; }},
      {"a real out of the setter's range",
       {{9, "$LATITUDE"}, {40, "120.0"}},
       {"System Variable \"LATITUDE\"", "Not -90..90"},
       [](OdDbDatabase* d) { return d->getLATITUDE() != 120.0; }},
      {"a dimension line colour index above 257",
       {{9, "$DIMCLRD"}, {70, "300"}},
       {"System Variable \"DIMCLRD\"", "Invalid"},
       [](OdDbDatabase* d) { return d->getDIMCLRD().colorIndex() == 0; }},
      {"a text fill colour index above 257",
       {{9, "$DIMTFILLCLR"}, {70, "1000"}},
       {"System Variable \"DIMTFILLCLR\"", "Invalid"},
       [](OdDbDatabase* d) { return d->getDIMTFILLCLR().colorIndex() == 0; }},
      {"a negative view size",
       {{9, "$VIEWSIZE"}, {40, "-5.0"}},
       {"System Variable \"VIEWSIZE\"", "Invalid"},
       [](OdDbDatabase*) { return true; }},
      {"a creation date no date can hold",
       {{9, "$TDCREATE"}, {40, "1e300"}},
       {"System Variable \"TDCREATE\"", "Invalid"},
       [](OdDbDatabase* d) { return d->getTDUCREATE().julianDay() < 4000000; }},
      {"a layer name that is a path",
       {{9, "$CLAYER"}, {8, "..\\..\\etc\\passwd"}},
       {"System Variable \"CLAYER\"", "Invalid"},
       [](OdDbDatabase* d) { return show(d->getCLAYER()) == "0"; }},
      {"an arrow name with a drive",
       {{9, "$DIMBLK"}, {1, "C:arrow"}},
       {"System Variable \"DIMBLK\"", "Invalid"},
       [](OdDbDatabase* d) { return d->getDIMBLK().isNull(); }},
  };
  for (bool withAudit : {true, false})
  {
    for (const Case& c : cases)
    {
      m_host.warnings.clear();
      OdDbDatabasePtr pDb = newDatabase();
      std::vector<std::pair<int, std::string>> groups = c.groups;
      groups.push_back({9, "$LTSCALE"});
      groups.push_back({40, "4.0"});
      OdDbDxfLoaderPtr pLoader = loaderFor(pDb, asciiHeader(groups), 33);
      KeptReports audit;
      if (withAudit) pLoader->setAuditInfo(&audit);
      readHeader(pLoader);
      EXPECT_EQ(4.0, pDb->getLTSCALE()) << c.what;
      EXPECT_TRUE(c.unchanged(pDb)) << c.what;
      EXPECT_EQ(0, pLoader->filer()->nextGroupCode()) << c.what;
      if (withAudit)
      {
        ASSERT_EQ(1u, audit.reports.size()) << c.what;
        EXPECT_EQ(1, audit.numErrors());
        EXPECT_EQ(1, audit.numFixes());
        const std::vector<OdString>& report = audit.reports[0];
        EXPECT_EQ("Database header", utf(report[0])) << c.what;
        EXPECT_EQ(c.report[0], utf(report[1])) << c.what;
        EXPECT_EQ(c.report[1], utf(report[2])) << c.what;
        EXPECT_EQ("Ignored", utf(report[3])) << c.what;
        EXPECT_TRUE(m_host.warnings.empty());
      }
      else
      {
        ASSERT_EQ(1u, m_host.warnings.size()) << c.what;
        const std::string expected = c.report[0].rfind("Unknown", 0) == 0
                                         ? "Database header: " + c.report[0]
                                         : "Database header: " + c.report[0] + " - Invalid";
        EXPECT_EQ(expected, utf(m_host.warnings[0])) << c.what;
      }
    }
  }
}

TEST_F(DxfHeaderTest, ValuesWithRulesOfTheirOwn)
{
  struct Case
  {
    const char* what;
    std::vector<std::pair<int, std::string>> groups;
    std::function<bool(OdDbDatabase*)> holds;
  };
  OdJulianDateTime universal;
  universal.setJulianDate(2459000.5);
  OdJulianDateTime converted;
  converted.setJulianDate(2458000.25);
  converted.localToUniversal();
  const std::vector<Case> cases = {
      {"CECOLOR 300 is passed over",
       {{9, "$CECOLOR"}, {62, "300"}},
       [](OdDbDatabase* d) { return d->getCECOLOR().isByLayer(); }},
      {"CECOLOR 256 is by layer",
       {{9, "$CECOLOR"}, {62, "1"}, {9, "$CECOLOR"}, {62, "256"}},
       [](OdDbDatabase* d) { return d->getCECOLOR().isByLayer(); }},
      {"MEASUREMENT 2 changes nothing",
       {{9, "$MEASUREMENT"}, {70, "2"}},
       [](OdDbDatabase* d) { return d->getMEASUREMENT() == 0; }},
      {"the universal creation date wins when it comes last",
       {{9, "$TDCREATE"}, {40, "2458000.25"}, {9, "$TDUCREATE"}, {40, "2459000.5"}},
       [universal](OdDbDatabase* d) { return d->getTDUCREATE() == universal; }},
      {"the local creation date wins when it comes last",
       {{9, "$TDUCREATE"}, {40, "2459000.5"}, {9, "$TDCREATE"}, {40, "2458000.25"}},
       [converted](OdDbDatabase* d) { return d->getTDUCREATE() == converted; }},
      {"a custom property without its tag has an empty key",
       {{9, "$CUSTOMPROPERTY"}, {1, "loose"}},
       [](OdDbDatabase* d)
       {
         OdDbDatabaseSummaryInfoPtr pInfo = oddbGetSummaryInfo(d);
         if (pInfo->numCustomInfo() != 1) return false;
         OdString key, value;
         pInfo->getCustomSummaryInfo(0, key, value);
         return key.isEmpty() && value == L"loose";
       }},
      {"a missing layer makes the table's first layer current",
       {{9, "$CLAYER"}, {8, "Nowhere"}},
       [](OdDbDatabase* d) { return d->getCLAYER() == d->getLayerZeroId(); }},
      {"DIMBLK \".\" leaves DIMBLK alone",
       {{9, "$DIMBLK"}, {1, "."}},
       [](OdDbDatabase* d) { return d->getDIMBLK().isNull(); }},
      {"a missing dimension style changes nothing",
       {{9, "$DIMSTYLE"}, {2, "Nowhere"}},
       [](OdDbDatabase* d) { return show(d->getDIMSTYLE()) == "Standard"; }},
      {"TEXTSIZE keeps the file's value when TEXTSTYLE follows",
       {{9, "$TEXTSIZE"}, {40, "0.375"}, {9, "$TEXTSTYLE"}, {7, "Standard"}},
       [](OdDbDatabase* d) { return d->getTEXTSIZE() == 0.375; }},
      {"the maintenance release of an old file is a 16-bit value",
       {{9, "$ACADMAINTVER"}, {70, "105"}},
       [](OdDbDatabase* d)
       {
         int maintenance = 0;
         d->originalFileVersion(&maintenance);
         return maintenance == 105;
       }},
  };
  for (const Case& c : cases)
  {
    OdDbDatabasePtr pDb = newDatabase();
    readHeader(loaderFor(pDb, asciiHeader(c.groups), 25));
    EXPECT_TRUE(c.holds(pDb)) << c.what;
  }
  EXPECT_TRUE(m_host.warnings.empty());
}

TEST_F(DxfHeaderTest, AGroupOtherThanANameEndsTheRead)
{
  OdDbDatabasePtr pDb = newDatabase();
  OdDbDxfLoaderPtr pLoader =
      loaderFor(pDb, asciiHeader({{9, "$LTSCALE"}, {40, "2.0"}, {1, "stray"}}), 25);
  try
  {
    readHeader(pLoader, false);
    ADD_FAILURE() << "no error";
  }
  catch (const OdError& error)
  {
    EXPECT_EQ(eInvalidGroupCode, error.code());
  }
  EXPECT_EQ(2.0, pDb->getLTSCALE());
}

// Headers cut short or with values of the wrong kind end in an error, never
// in a read past the data.
TEST_F(DxfHeaderTest, TruncatedHeadersEndInAnError)
{
  OdDbDatabasePtr pSource = newDatabase();
  for (bool binary : {false, true})
  {
    const std::string whole = writeHeader(pSource, 33, binary);
    for (std::size_t cut : {std::size_t(30), whole.size() / 3, whole.size() / 2, whole.size() - 20})
    {
      OdDbDatabasePtr pDb = newDatabase();
      OdDbDxfLoaderPtr pLoader = loaderFor(pDb, whole.substr(0, cut), 33, binary);
      EXPECT_THROW(readHeader(pLoader, false), OdError) << cut << (binary ? " binary" : " ascii");
      int version = 0;
      OdDbHandle seed;
      OdUInt64 position = 0;
      OdInt64 line = 0;
      EXPECT_THROW(loaderFor(pDb, whole.substr(0, cut), 33, binary)
                       ->scanHeader(version, seed, position, line),
                   OdError);
    }
  }
}

// ---------------------------------------------------------------------------
// The "*Active" viewport of files that have none.

TEST_F(DxfHeaderTest, TheActiveViewportIsBuiltFromTheViewSettings)
{
  OdDbDatabasePtr pDb = newDatabase();
  eraseActiveViewport(pDb);
  readHeader(loaderFor(
      pDb, asciiHeader({{9, "$VIEWCTR"},   {10, "5.0"},      {20, "6.0"},         {9, "$VIEWSIZE"},
                        {40, "40.0"},      {9, "$VIEWDIR"},  {10, "0.0"},         {20, "0.0"},
                        {30, "2.0"},       {9, "$SNAPMODE"}, {70, "1"},           {9, "$SNAPUNIT"},
                        {10, "0.5"},       {20, "0.25"},     {9, "$SNAPANG"},     {50, "90.0"},
                        {9, "$SNAPSTYLE"}, {70, "1"},        {9, "$SNAPISOPAIR"}, {70, "2"},
                        {9, "$GRIDMODE"},  {70, "1"},        {9, "$GRIDUNIT"},    {10, "2.0"},
                        {20, "3.0"},       {9, "$FASTZOOM"}, {70, "1"},           {9, "$SNAPBASE"},
                        {10, "1.0"},       {20, "1.5"}}),
      16));
  OdDbViewportTableRecordPtr pActive = activeViewport(pDb);
  EXPECT_EQ(OdGePoint2d(5, 6), pActive->centerPoint());
  EXPECT_EQ(40.0, pActive->height());
  EXPECT_EQ(OdGeVector3d(0, 0, 2), pActive->viewDirection());
  EXPECT_TRUE(pActive->isSnapOn());
  EXPECT_EQ(OdGePoint2d(0.5, 0.25), pActive->snapIncrement());
  EXPECT_NEAR(1.5707963267948966, pActive->snapAngle(), 1e-12);
  EXPECT_TRUE(pActive->isIsometricSnap());
  EXPECT_EQ(2, pActive->snapIsoPair());
  EXPECT_TRUE(pActive->isGridOn());
  EXPECT_EQ(OdGePoint2d(2, 3), pActive->gridIncrement());
  EXPECT_TRUE(pActive->isFastZoomOn());
  EXPECT_EQ(OdGePoint2d(1, 1.5), pActive->snapBase());
}

// A view the header lacks or gives unusable keeps the new record's view.
TEST_F(DxfHeaderTest, AnUnusableViewKeepsTheNewRecordsView)
{
  OdDbViewportTableRecordPtr pNew = OdDbViewportTableRecord::createObject();
  const double defaultHeight = pNew->height();
  const OdGeVector3d defaultDirection = pNew->viewDirection();
  const std::vector<std::vector<std::pair<int, std::string>>> headers = {
      {},
      {{9, "$VIEWSIZE"}, {40, "10.0"}},
      {{9, "$VIEWSIZE"}, {40, "10.0"}, {9, "$VIEWDIR"}, {10, "0.0"}, {20, "0.0"}, {30, "0.0"}},
      {{9, "$VIEWSIZE"}, {40, "-10.0"}, {9, "$VIEWDIR"}, {10, "0.0"}, {20, "0.0"}, {30, "1.0"}},
      {{9, "$VIEWSIZE"}, {40, "nan"}, {9, "$VIEWDIR"}, {10, "0.0"}, {20, "0.0"}, {30, "1.0"}},
  };
  for (std::size_t i = 0; i < headers.size(); ++i)
  {
    OdDbDatabasePtr pDb = newDatabase();
    eraseActiveViewport(pDb);
    readHeader(loaderFor(pDb, asciiHeader(headers[i]), 16));
    OdDbViewportTableRecordPtr pActive = activeViewport(pDb);
    EXPECT_EQ(defaultHeight, pActive->height()) << i;
    EXPECT_EQ(defaultDirection, pActive->viewDirection()) << i;
  }
}

TEST_F(DxfHeaderTest, AnActiveViewportOfTheFileIsKept)
{
  OdDbDatabasePtr pDb = newDatabase();
  const OdDbObjectId before = activeViewport(pDb)->objectId();
  const double height = activeViewport(pDb)->height();
  readHeader(loaderFor(
      pDb,
      asciiHeader(
          {{9, "$VIEWSIZE"}, {40, "77.0"}, {9, "$VIEWDIR"}, {10, "1.0"}, {20, "0.0"}, {30, "0.0"}}),
      16));
  EXPECT_EQ(before, activeViewport(pDb)->objectId());
  EXPECT_EQ(height, activeViewport(pDb)->height());
}
// ---------------------------------------------------------------------------
// Drawings other programs wrote.

const char kCorpusDxfDir[] = "/work/shared/corpus/dxf";
const std::string kBinarySentinel("AutoCAD Binary DXF\r\n\x1a\0", 22);

// The HEADER section of every drawing of the corpus is scanned and read to
// its end; a variable the reader does not know is reported, never fatal.
TEST_F(DxfHeaderTest, HeadersOfRealDrawingsAreRead)
{
  DIR* pDir = opendir(kCorpusDxfDir);
  if (!pDir) GTEST_SKIP() << "no drawings in " << kCorpusDxfDir;
  std::vector<std::string> files;
  while (dirent* pEntry = readdir(pDir))
  {
    const std::string name = pEntry->d_name;
    if (name.size() > 4 && name.substr(name.size() - 4) == ".dxf") files.push_back(name);
  }
  closedir(pDir);
  ASSERT_FALSE(files.empty());
  int headersRead = 0;
  for (const std::string& name : files)
  {
    std::ifstream in(std::string(kCorpusDxfDir) + "/" + name, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const bool binary = bytes.compare(0, kBinarySentinel.size(), kBinarySentinel) == 0;
    int codeWidth = 2;
    if (binary)
    {
      bytes.erase(0, kBinarySentinel.size());
      codeWidth = bytes.size() > 1 && bytes[1] == 'S' ? 1 : 2;
    }
    // The scan's version decides how the values are read.
    int version = 0;
    OdDbHandle seed;
    OdUInt64 position = 0;
    OdInt64 line = 0;
    OdDbDatabasePtr pDb = newDatabase();
    OdDbDxfLoaderPtr pScan = loaderFor(pDb, bytes, codeWidth == 1 ? 16 : 33, binary);
    try
    {
      pScan->scanHeader(version, seed, position, line);
    }
    catch (const OdError& error)
    {
      ADD_FAILURE() << name << ": the scan failed: " << utf(error.description());
      continue;
    }
    if (position == 0) continue;  // no HEADER section
    OdDbDxfLoaderPtr pLoader = loaderFor(pDb, bytes, version, binary);
    if (binary) static_cast<OdDbBinaryDxfFilerImpl*>(pLoader->filer())->setCodeWidth(codeWidth);
    pLoader->filer()->seek(OdInt64(position), 0);
    KeptReports audit;
    pLoader->setAuditInfo(&audit);
    try
    {
      pLoader->readHeader();
      pLoader->finishHeader();
      ++headersRead;
    }
    catch (const OdError& error)
    {
      ADD_FAILURE() << name << ": " << utf(error.description());
      continue;
    }
    EXPECT_EQ(0, pLoader->filer()->nextGroupCode()) << name;
    EXPECT_EQ("ENDSEC", utf(pLoader->filer()->readString())) << name;
  }
  EXPECT_LT(0, headersRead);
}
}  // namespace
