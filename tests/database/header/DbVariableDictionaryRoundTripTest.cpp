// The variable dictionary round trip: the save and load passes for files up to
// R15 and for R18 and later, their special entries and their bad entries.
#include <gtest/gtest.h>

#include "DbDictionaryVarEntries.h"
#include "OdAuditInfo.h"
#include "OdError.h"
#include "RoundTripTestSupport.h"

using namespace round_trip_test;

namespace
{
class VarDictRoundTripTest : public RoundTripFixture
{
 protected:
  std::vector<std::wstring> entryNames() const
  {
    std::vector<std::wstring> names;
    OdDbDictionaryPtr pVars = variables();
    if (pVars.isNull()) return names;
    for (OdDbDictionaryIteratorPtr p = pVars->newIterator(); !p->done(); p->next()) names.push_back(text(p->name()));
    return names;
  }
};

TEST_F(VarDictRoundTripTest, DefaultsLeaveOnlyDimassocAndHidetext)
{
  m_pDb->saveVariableDictionaryR15();
  EXPECT_EQ((std::vector<std::wstring>{L"DIMASSOC", L"HIDETEXT"}), entryNames());
  EXPECT_EQ(L"2", entry(L"DIMASSOC"));
  EXPECT_EQ(L"1", entry(L"HIDETEXT"));
  EXPECT_TRUE(nod()->getAt(L"ACDBHEADERROUNDTRIPXREC").isNull());
}

TEST_F(VarDictRoundTripTest, ShortNamesInTheFileLongNamesInTheHeader)
{
  impl()->m_OBSCUREDCOLOR = 5;
  impl()->m_OBSCUREDLTYPE = 3;
  m_pDb->saveVariableDictionaryR15();
  EXPECT_EQ(L"5", entry(L"OBSCOLOR"));
  EXPECT_EQ(L"3", entry(L"OBSLTYPE"));
  EXPECT_EQ(L"(none)", entry(L"OBSCUREDCOLOR"));

  impl()->m_OBSCUREDCOLOR = 257;
  impl()->m_OBSCUREDLTYPE = 0;
  m_pDb->loadVariableDictionaryR15(0);
  EXPECT_EQ(5, m_pDb->getOBSCUREDCOLOR());
  EXPECT_EQ(3, m_pDb->getOBSCUREDLTYPE());
  EXPECT_EQ(L"5", entry(L"OBSCOLOR"));

  // An older file with both names keeps both; only the long one is read.
  putEntry(L"OBSCUREDCOLOR", L"7");
  m_pDb->loadVariableDictionaryR15(0);
  EXPECT_EQ(7, m_pDb->getOBSCUREDCOLOR());
  EXPECT_EQ(L"5", entry(L"OBSCOLOR"));
  EXPECT_EQ(L"7", entry(L"OBSCUREDCOLOR"));
}

TEST_F(VarDictRoundTripTest, LoadPassAppliesAndReports)
{
  putEntry(L"INDEXCTL", L"7");
  putEntry(L"LIGHTINGUNITS", L"70000");
  putEntry(L"HPTRANSPARENCY", L"100");
  putEntry(L"LAYEREVAL", L"");
  putEntry(L"HPORIGIN", L"1.5,2");
  putEntry(L"HPCOLOR", L"RGB:1,2,3");
  putEntry(L"DIMLAYER", L"Walls");
  putEntry(L"CTABLESTYLE", L"Missing");
  putEntry(L"PSOLWIDTH", L"0.5");
  putEntry(L"CANNOSCALE", L"1:2");
  putEntry(L"PROJECTNAME", L"Tower");
  impl()->m_HPTRANSPARENCY = 0x03000000;
  // An object of another class under a variable's name is reported and left;
  // the variables after it are still applied.
  OdDbXrecordPtr pOther = OdDbXrecord::createObject();
  variables(kOpenForWrite)->setAt(L"HPLAYER", pOther);
  pOther.release();

  m_pDb->loadVariableDictionaryR15(0);
  EXPECT_EQ(L"3", entry(L"INDEXCTL"));
  EXPECT_EQ(3, m_pDb->getINDEXCTL());
  // 70000 gives the setter its low 16 bits, 4464, which it refuses.
  EXPECT_EQ(2, m_pDb->getLIGHTINGUNITS());
  EXPECT_EQ(L"(none)", entry(L"LIGHTINGUNITS"));
  EXPECT_EQ(1, m_pDb->getLAYEREVAL());  // empty text: not applied
  EXPECT_EQ(L"", entry(L"LAYEREVAL"));
  EXPECT_EQ(OdGePoint2d(1.5, 2), m_pDb->getHPORIGIN());
  EXPECT_EQ(OdCmEntityColor::kByColor, m_pDb->getHPCOLOR().colorMethod());
  EXPECT_EQ(m_walls, m_pDb->getDIMLAYER());
  EXPECT_EQ(0.5, m_pDb->getPSOLWIDTH());
  EXPECT_EQ(L"Tower", text(m_pDb->getPROJECTNAME()));
  EXPECT_EQ(L"(none)", entry(L"PSOLWIDTH"));
  EXPECT_EQ(L"(none)", entry(L"CANNOSCALE"));
  // Refused values: reported, erased, the header keeps its value.
  EXPECT_EQ(0x03000000u, OdUInt32(impl()->m_HPTRANSPARENCY));
  EXPECT_EQ(L"(none)", entry(L"HPTRANSPARENCY"));
  EXPECT_EQ(L"(none)", entry(L"CTABLESTYLE"));
  EXPECT_EQ(4u, m_host.warnings.size());
  EXPECT_FALSE(variables()->getAt(L"HPLAYER").isNull());
}

TEST_F(VarDictRoundTripTest, SaveAndLoadCarryEveryKind)
{
  const OdDbObjectId fancy = addStyle(L"ACAD_MLEADERSTYLE", L"Fancy");
  addStyle(L"ACAD_TABLESTYLE", L"Standard");
  OdDbHeaderVars& h = *impl();
  h.m_CMLEADERSTYLE = fancy;
  h.m_ANNOALLVISIBLE = 0;
  h.m_DRAWORDERCTL = 1;
  h.m_HPORIGIN = OdGePoint2d(3, -4);
  h.m_MSOLESCALE = 2.5;
  h.m_HPLAYER = L"Hatch";
  h.m_HPTRANSPARENCY = 0x0200007F;
  h.m_HPCOLOR.setColorIndex(5);
  h.m_CETRANSPARENCY = 0x01000000;
  h.m_DIMLAYER = m_walls;
  h.m_DBCSTATE = 1;
  h.m_CENTERMARKEXE = 0;
  m_pDb->saveVariableDictionaryR15();
  EXPECT_EQ(L"Fancy", entry(L"CMLEADERSTYLE"));
  EXPECT_EQ(L"0", entry(L"ANNOALLVISIBLE"));
  EXPECT_EQ(L"1", entry(L"DRAWORDERCTL"));
  EXPECT_EQ(L"3.000000;-4.000000", entry(L"HPORIGIN"));
  EXPECT_EQ(L"2.500000", entry(L"MSOLESCALE"));
  EXPECT_EQ(L"Hatch", entry(L"HPLAYER"));
  EXPECT_EQ(L"50", entry(L"HPTRANSPARENCY"));
  EXPECT_EQ(L"5", entry(L"HPCOLOR"));
  EXPECT_EQ(L"16777216", entry(L"CETRANSPARENCY"));
  EXPECT_EQ(L"Walls", entry(L"DIMLAYER"));
  EXPECT_EQ(L"1", entry(L"DBCSTATE"));
  EXPECT_EQ(L"0", entry(L"CENTERMARKEXE"));
  EXPECT_EQ(L"(none)", entry(L"CTABLESTYLE"));

  impl()->setDefaults(false);
  m_pDb->loadVariableDictionaryR15(0);
  EXPECT_EQ(fancy, h.m_CMLEADERSTYLE);
  EXPECT_EQ(0, h.m_ANNOALLVISIBLE);
  EXPECT_EQ(1, h.m_DRAWORDERCTL);
  EXPECT_EQ(OdGePoint2d(3, -4), h.m_HPORIGIN);
  EXPECT_EQ(2.5, h.m_MSOLESCALE);
  EXPECT_EQ(L"Hatch", text(h.m_HPLAYER));
  EXPECT_EQ(0x0200007F, h.m_HPTRANSPARENCY);
  EXPECT_EQ(5, h.m_HPCOLOR.colorIndex());
  EXPECT_EQ(0x01000000, h.m_CETRANSPARENCY);
  EXPECT_EQ(m_walls, h.m_DIMLAYER);
  EXPECT_EQ(1, h.m_DBCSTATE);
  EXPECT_EQ(0, h.m_CENTERMARKEXE);
  EXPECT_TRUE(m_host.warnings.empty());
}

TEST_F(VarDictRoundTripTest, EmptyStyleDictionaryLeavesTheDrawing)
{
  namedDictionary(L"ACAD_TABLESTYLE");
  putEntry(L"CTABLESTYLE", L"Old");
  m_pDb->saveVariableDictionaryR15();
  EXPECT_EQ(L"(none)", entry(L"CTABLESTYLE"));
  EXPECT_TRUE(nod()->getAt(L"ACAD_TABLESTYLE").isNull());
}

TEST_F(VarDictRoundTripTest, ColourAndMaterialDictionariesComeBack)
{
  const OdDbObjectId colors = namedDictionary(L"ACAD_COLOR")->objectId();
  m_pDb->saveVariableDictionaryR15();
  const OdDbHandle handle = colors.getHandle();
  OdDbDictionaryPtr pRoundTrip = nod()->openAt(L"ACDBHEADERROUNDTRIPXREC");
  ASSERT_FALSE(pRoundTrip.isNull());
  EXPECT_TRUE(pRoundTrip->has(L"COLORDICT"));
  EXPECT_FALSE(pRoundTrip->has(L"MATERIALDICT"));
  const OdDbObjectId roundTripId = pRoundTrip->objectId();
  pRoundTrip.release();

  // Loading a drawing that has "ACAD_COLOR" keeps it and still erases the
  // round-trip dictionary.
  m_pDb->loadVariableDictionaryR15(0);
  EXPECT_TRUE(roundTripId.isErased());
  EXPECT_EQ(colors, nod()->getAt(L"ACAD_COLOR"));
  (void)handle;

  // A file without "ACAD_MATERIAL" whose round-trip data kept its handle.
  OdDbDictionaryPtr pKept = namedDictionary(L"ACDBHEADERROUNDTRIPXREC");
  OdDbXrecordPtr pRecord = OdDbXrecord::createObject();
  pKept->setAt(L"MATERIALDICT", pRecord);
  OdResBufPtr pItem = OdResBuf::newResBuf(340);
  pItem->setHandle(OdDbHandle(0x9999));
  pRecord->setResBufChain(pItem);
  pRecord.release();
  pKept.release();
  m_pDb->loadVariableDictionaryR15(0);
  const OdDbObjectId restored = nod()->getAt(L"ACAD_MATERIAL");
  ASSERT_FALSE(restored.isNull());
  EXPECT_EQ(0x9999u, OdUInt64(restored.getHandle()));
  EXPECT_FALSE(OdDbDictionaryPtr(restored.openObject()).isNull());
}

TEST_F(VarDictRoundTripTest, LaterFilesPasses)
{
  putEntry(L"DBCSTATE", L"1");  // not one of the later files' variables
  putEntry(L"FRAME", L"2");
  putEntry(L"MSLTSCALE", L"0");
  putEntry(L"HPCOLOR", L"nonsense");
  m_pDb->loadVariableDictionary();
  EXPECT_EQ(0, m_pDb->getDBCSTATE());
  EXPECT_EQ(2, m_pDb->getFRAME());
  EXPECT_FALSE(m_pDb->getMSLTSCALE());
  EXPECT_EQ(L"(none)", entry(L"HPCOLOR"));
  EXPECT_EQ(1u, m_host.warnings.size());
  // Applied entries stay.
  EXPECT_EQ(L"2", entry(L"FRAME"));

  impl()->m_FRAME = 3;
  impl()->m_MIRRHATCH = 1;
  m_pDb->saveVariableDictionary();
  EXPECT_EQ(L"3", entry(L"FRAME"));
  EXPECT_EQ(L"1", entry(L"MIRRHATCH"));
  EXPECT_EQ(L"(none)", entry(L"CANNOSCALE"));

  m_pDb->removeVariableDictionaryVars();
  EXPECT_EQ((std::vector<std::wstring>{L"DBCSTATE"}), entryNames());
}

// Every value goes through the variable's typed setter: a value the setter
// refuses is reported once and its entry erased, the header keeps its value,
// and the entries after it are still applied and announced.
TEST_F(VarDictRoundTripTest, ValuesTheSettersRefuseKeepTheHeaderValue)
{
  OdStaticRxObject<ChangedNames> names;
  struct Case
  {
    const wchar_t* name;
    const wchar_t* value;
  };
  const Case refused[] = {
      {L"LIGHTINGUNITS", L"70000"},  // its low 16 bits, 4464, are out of range
      {L"FRAME", L"4"},
      {L"DWFFRAME", L"-1"},
      {L"MSOLESCALE", L"-2"},
      {L"VSADRAFTANGLEHIGH", L"91"},
  };
  for (const Case& c : refused) putEntry(c.name, c.value);
  putEntry(L"SKYSTATUS", L"2");
  putEntry(L"CENTERMARKEXE", L"0");
  const OdInt16 lightingUnits = m_pDb->getLIGHTINGUNITS();
  const OdInt16 frame = m_pDb->getFRAME();
  const OdInt8 dwfFrame = m_pDb->getDWFFRAME();
  const double oleScale = m_pDb->getMSOLESCALE();
  const double draftAngle = m_pDb->getVSADRAFTANGLEHIGH();
  m_pDb->addReactor(&names);
  m_pDb->loadVariableDictionary();
  m_pDb->removeReactor(&names);
  EXPECT_EQ(lightingUnits, m_pDb->getLIGHTINGUNITS());
  EXPECT_EQ(frame, m_pDb->getFRAME());
  EXPECT_EQ(dwfFrame, m_pDb->getDWFFRAME());
  EXPECT_EQ(oleScale, m_pDb->getMSOLESCALE());
  EXPECT_EQ(draftAngle, m_pDb->getVSADRAFTANGLEHIGH());
  for (const Case& c : refused) EXPECT_EQ(L"(none)", entry(c.name)) << c.name;
  EXPECT_EQ(sizeof(refused) / sizeof(refused[0]), m_host.warnings.size());
  EXPECT_EQ(2, m_pDb->getSKYSTATUS());
  EXPECT_FALSE(m_pDb->getCENTERMARKEXE());
  EXPECT_EQ((std::vector<std::wstring>{L"SKYSTATUS", L"CENTERMARKEXE"}), names.changed);
}

TEST_F(VarDictRoundTripTest, LaterFilesSaveMakesNoDictionaryForDefaults)
{
  m_pDb->saveVariableDictionary();
  EXPECT_TRUE(variables().isNull());
}

TEST_F(VarDictRoundTripTest, VariableDictionaryOfAnotherClass)
{
  OdDbXrecordPtr pOther = OdDbXrecord::createObject();
  nod(kOpenForWrite)->setAt(L"AcDbVariableDictionary", pOther);
  pOther.release();
  EXPECT_THROW(m_pDb->loadVariableDictionary(), OdError);
  EXPECT_THROW(m_pDb->saveVariableDictionary(), OdError);
  EXPECT_THROW(m_pDb->removeVariableDictionaryVars(), OdError);

  // While a recover pass reads the drawing it counts as no variable dictionary.
  OdAuditInfo audit;
  impl()->m_pCurrentAuditInfo = &audit;
  EXPECT_NO_THROW(m_pDb->loadVariableDictionary());
  impl()->m_pCurrentAuditInfo = nullptr;
}
}  // namespace
