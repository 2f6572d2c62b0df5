// Header variables that older file versions keep in the variable dictionary,
// the header round-trip dictionary or the dimension-variable dictionary survive
// a save-side conversion, a write and read of the header section and the
// readers of a DWG load, for every version the header section supports.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DwgRoundTripSupport.h"
#include "OdCmTransparency.h"
#include "../database/RoundTripTestSupport.h"

using namespace round_trip_test;

namespace
{
const int kVersions[] = {19, 21, 23, 25, 27, 29, 31, 33};

class HeaderRoundTripVersionsTest : public RoundTripFixture
{
 protected:
  // What a DWG loader of R13 and later does after its header and objects.
  void readersOfADwgLoad(int version)
  {
    if (version <= 26) impl()->m_MSLTSCALE = 0;  // the loader's MSLTSCALE rule
    if (version <= 21) m_pDb->loadHeaderRoundTripR14();
    if (version <= 23)
      m_pDb->loadVariableDictionaryR15(0);
    else
      m_pDb->loadVariableDictionary();
    if (version <= 26) m_pDb->loadDimVarRoundTrip();
  }
};

struct Check
{
  const char* name;
  std::function<void(OdDbDatabaseImpl&)> set;
  std::function<bool(const OdDbDatabase&)> holds;
};

TEST_F(HeaderRoundTripVersionsTest, CarriedValuesSurviveEveryVersion)
{
  // The ids of the drawing of the version in progress.
  OdDbObjectId fancy, walls;
  const std::vector<Check> checks = {
      // The variable dictionary (all versions).
      {"LIGHTINGUNITS", [](OdDbDatabaseImpl& h) { h.m_LIGHTINGUNITS = 1; },
       [](const OdDbDatabase& db) { return db.getLIGHTINGUNITS() == 1; }},
      {"DRAWORDERCTL", [](OdDbDatabaseImpl& h) { h.m_DRAWORDERCTL = 1; },
       [](const OdDbDatabase& db) { return db.getDRAWORDERCTL() == 1; }},
      {"HPINHERIT", [](OdDbDatabaseImpl& h) { h.m_HPINHERIT = 1; },
       [](const OdDbDatabase& db) { return db.getHPINHERIT(); }},
      {"HPORIGIN", [](OdDbDatabaseImpl& h) { h.m_HPORIGIN = OdGePoint2d(1.5, -2); },
       [](const OdDbDatabase& db) { return db.getHPORIGIN() == OdGePoint2d(1.5, -2); }},
      {"MSOLESCALE", [](OdDbDatabaseImpl& h) { h.m_MSOLESCALE = 2.5; },
       [](const OdDbDatabase& db) { return db.getMSOLESCALE() == 2.5; }},
      {"HPLAYER", [](OdDbDatabaseImpl& h) { h.m_HPLAYER = L"Hatch"; },
       [](const OdDbDatabase& db) { return db.getHPLAYER() == L"Hatch"; }},
      {"HPTRANSPARENCY", [](OdDbDatabaseImpl& h) { h.m_HPTRANSPARENCY = 0x0200007F; },
       [](const OdDbDatabase& db) { return db.getHPTRANSPARENCY().serializeOut() == 0x0200007Fu; }},
      {"HPCOLOR", [](OdDbDatabaseImpl& h) { h.m_HPCOLOR.setColorIndex(5); },
       [](const OdDbDatabase& db) { return db.getHPCOLOR().colorIndex() == 5; }},
      {"CETRANSPARENCY", [](OdDbDatabaseImpl& h) { h.m_CETRANSPARENCY = 0x01000000; },
       [](const OdDbDatabase& db) { return db.getCETRANSPARENCY().serializeOut() == 0x01000000u; }},
      {"CMLEADERSTYLE", [&](OdDbDatabaseImpl& h) { h.m_CMLEADERSTYLE = fancy; },
       [&](const OdDbDatabase& db) { return db.getCMLEADERSTYLE() == fancy; }},
      {"DIMLAYER", [&](OdDbDatabaseImpl& h) { h.m_DIMLAYER = walls; },
       [&](const OdDbDatabase& db) { return db.getDIMLAYER() == walls; }},
      {"CENTERMARKEXE", [](OdDbDatabaseImpl& h) { h.m_CENTERMARKEXE = 0; },
       [](const OdDbDatabase& db) { return !db.getCENTERMARKEXE(); }},
      {"FRAME", [](OdDbDatabaseImpl& h) { h.m_FRAME = 1; }, [](const OdDbDatabase& db) { return db.getFRAME() == 1; }},
      {"MSLTSCALE", [](OdDbDatabaseImpl& h) { h.m_MSLTSCALE = 1; },
       [](const OdDbDatabase& db) { return db.getMSLTSCALE(); }},
      // The variable dictionary up to R15, the header section from R18.
      {"XCLIPFRAME", [](OdDbDatabaseImpl& h) { h.m_XCLIPFRAME = 1; },
       [](const OdDbDatabase& db) { return db.getXCLIPFRAME() == 1; }},
      {"SORTENTS", [](OdDbDatabaseImpl& h) { h.m_SORTENTS = 96; },
       [](const OdDbDatabase& db) { return db.getSORTENTS() == 96; }},
      {"INDEXCTL", [](OdDbDatabaseImpl& h) { h.m_INDEXCTL = 2; },
       [](const OdDbDatabase& db) { return db.getINDEXCTL() == 2; }},
      {"HIDETEXT", [](OdDbDatabaseImpl& h) { h.m_HIDETEXT = 0; },
       [](const OdDbDatabase& db) { return !db.getHIDETEXT(); }},
      {"DIMASSOC", [](OdDbDatabaseImpl& h) { h.m_DIMASSOC = 1; },
       [](const OdDbDatabase& db) { return db.getDIMASSOC() == 1; }},
      {"OBSCUREDCOLOR", [](OdDbDatabaseImpl& h) { h.m_OBSCUREDCOLOR = 5; },
       [](const OdDbDatabase& db) { return db.getOBSCUREDCOLOR() == 5; }},
      {"HALOGAP", [](OdDbDatabaseImpl& h) { h.m_HALOGAP = 4; },
       [](const OdDbDatabase& db) { return db.getHALOGAP() == 4; }},
      {"PROJECTNAME", [](OdDbDatabaseImpl& h) { h.m_PROJECTNAME = L"Tower"; },
       [](const OdDbDatabase& db) { return db.getPROJECTNAME() == L"Tower"; }},
      // The header round-trip dictionary up to R14, the header section from R15.
      {"TSTACKSIZE", [](OdDbDatabaseImpl& h) { h.m_TSTACKSIZE = 80; },
       [](const OdDbDatabase& db) { return db.getTSTACKSIZE() == 80; }},
      {"INSUNITS", [](OdDbDatabaseImpl& h) { h.m_INSUNITS = 4; },
       [](const OdDbDatabase& db) { return db.getINSUNITS() == 4; }},
      {"HYPERLINKBASE", [](OdDbDatabaseImpl& h) { h.m_HYPERLINKBASE = L"http://x/"; },
       [](const OdDbDatabase& db) { return db.getHYPERLINKBASE() == L"http://x/"; }},
      {"CELWEIGHT", [](OdDbDatabaseImpl& h) { h.m_CELWEIGHT = 35; },
       [](const OdDbDatabase& db) { return db.getCELWEIGHT() == 35; }},
      {"ENDCAPS", [](OdDbDatabaseImpl& h) { h.m_ENDCAPS = 1; },
       [](const OdDbDatabase& db) { return db.getENDCAPS() == 1; }},
      {"XEDIT", [](OdDbDatabaseImpl& h) { h.m_XEDIT = false; }, [](const OdDbDatabase& db) { return !db.getXEDIT(); }},
      {"PSVPSCALE", [](OdDbDatabaseImpl& h) { h.m_PSVPSCALE = 2.0; },
       [](const OdDbDatabase& db) { return db.getPSVPSCALE() == 2.0; }},
      {"UCSORTHOVIEW", [](OdDbDatabaseImpl& h) { h.m_UCSORTHOVIEW = 2; },
       [](const OdDbDatabase& db) { return db.getUCSORTHOVIEW() == 2; }},
      {"PUCSORGTOP", [](OdDbDatabaseImpl& h) { h.m_PUCSORGTOP = OdGePoint3d(1, 2, 3); },
       [](const OdDbDatabase& db) { return db.getPUCSORGTOP() == OdGePoint3d(1, 2, 3); }},
      // The dimension-variable data up to R14, the dimension-variable dictionary
      // in R15 and R18, the header section from R21.
      {"DIMFXL", [](OdDbDatabaseImpl& h) { h.setDimfxl(2.5); }, [](const OdDbDatabase& db) { return db.getDIMFXL() == 2.5; }},
      {"DIMFXLON", [](OdDbDatabaseImpl& h) { h.setDimfxlon(true); },
       [](const OdDbDatabase& db) { return db.getDIMFXLON(); }},
      {"DIMJOGANG", [](OdDbDatabaseImpl& h) { h.setDimjogang(0.5); },
       [](const OdDbDatabase& db) { return db.getDIMJOGANG() == 0.5; }},
      {"DIMTFILL", [](OdDbDatabaseImpl& h) { h.setDimtfill(2); },
       [](const OdDbDatabase& db) { return db.getDIMTFILL() == 2; }},
      {"DIMARCSYM", [](OdDbDatabaseImpl& h) { h.setDimarcsym(1); },
       [](const OdDbDatabase& db) { return db.getDIMARCSYM() == 1; }},
      {"DIMTFILLCLR",
       [](OdDbDatabaseImpl& h)
       {
         OdCmColor green;
         green.setColorIndex(3);
         h.setDimtfillclr(green);
       },
       [](const OdDbDatabase& db) { return db.getDIMTFILLCLR().colorIndex() == 3; }},
  };

  for (int version : kVersions)
  {
    SCOPED_TRACE(version);
    TearDown();
    SetUp();  // a fresh drawing for every version
    fancy = addStyle(L"ACAD_MLEADERSTYLE", L"Fancy");
    addStyle(L"ACAD_TABLESTYLE", L"Standard");
    walls = m_walls;
    OdDbDatabaseImpl& h = *impl();
    for (const Check& c : checks) c.set(h);

    m_pDb->convertHeaderForVersion(version, 0, false);
    if (version > 23) m_pDb->saveVariableDictionary();
    OdBinaryData data;
    {
      OdStaticRxObject<dwg_round_trip::KindStream> out;
      out.kind = OdDbFiler::kFileFiler;
      out.version = version;
      out.pDb = m_pDb;
      out.openWrite(&data);
      m_pDb->writeDwgFields(&out);
      out.truncateToUsed();
    }
    h.setDefaults(false);
    for (const Check& c : checks)
    {
      if (std::string(c.name) == "MSLTSCALE") continue;  // set to its default
      EXPECT_FALSE(c.holds(*m_pDb)) << c.name << " kept by the header record";
    }
    {
      OdStaticRxObject<dwg_round_trip::KindStream> in;
      in.kind = OdDbFiler::kFileFiler;
      in.version = version;
      in.pDb = m_pDb;
      in.openRead(&data);
      ASSERT_EQ(eOk, m_pDb->readDwgFields(&in));
    }
    m_pDb->setDataVersion(version, 0);
    readersOfADwgLoad(version);
    for (const Check& c : checks) EXPECT_TRUE(c.holds(*m_pDb)) << c.name;
    EXPECT_TRUE(m_host.warnings.empty());
  }
}
}  // namespace
