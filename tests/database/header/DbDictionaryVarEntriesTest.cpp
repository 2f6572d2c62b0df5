// Variable dictionary entries: the writers that store only changes, the text
// codecs of every value kind, and the report of an entry that cannot be applied.
#include <gtest/gtest.h>

#include "DbDictionaryVarEntries.h"
#include "OdAuditInfo.h"
#include "OdDbFilerController.h"
#include "OdError.h"
#include "OdError_InvalidSysvarValue.h"
#include "RoundTripTestSupport.h"

using namespace round_trip_test;

namespace
{
class DictVarEntriesTest : public RoundTripFixture
{
};

OdResult codeOf(const std::function<void()>& f)
{
  try
  {
    f();
  }
  catch (const OdError& e)
  {
    return e.code();
  }
  return eOk;
}

TEST_F(DictVarEntriesTest, WritersStoreOnlyWhatDiffers)
{
  OdDbDictionaryPtr pVars;
  // Equal to the default: no entry and no dictionary.
  oddbWriteDictionaryVarDouble(m_pDb, pVars, L"MSOLESCALE", 1.0, 1.0);
  oddbWriteDictionaryVarInt(m_pDb, pVars, L"FRAME", 3, 3);
  oddbWriteDictionaryVarString(m_pDb, pVars, L"HPLAYER", L".", L".");
  EXPECT_TRUE(pVars.isNull());
  EXPECT_TRUE(variables().isNull());

  oddbWriteDictionaryVarDouble(m_pDb, pVars, L"MSOLESCALE", 0.25, 1.0);
  EXPECT_FALSE(pVars.isNull());
  EXPECT_EQ(L"0.250000", entry(L"MSOLESCALE"));
  // Back at the default: the entry is rewritten, not removed.
  oddbWriteDictionaryVarDouble(m_pDb, pVars, L"MSOLESCALE", 1.0, 1.0);
  EXPECT_EQ(L"1.000000", entry(L"MSOLESCALE"));

  oddbWriteDictionaryVarPoint2d(m_pDb, pVars, L"HPORIGIN", OdGePoint2d(0, 0), OdGePoint2d(0, 0));
  EXPECT_EQ(L"(none)", entry(L"HPORIGIN"));
  oddbWriteDictionaryVarPoint2d(m_pDb, pVars, L"HPORIGIN", OdGePoint2d(1.5, -2), OdGePoint2d(0, 0));
  EXPECT_EQ(L"1.500000;-2.000000", entry(L"HPORIGIN"));

  // An empty boolean entry counts as false for the comparison.
  putEntry(L"HIDETEXT", L"");
  oddbWriteDictionaryVarBool(m_pDb, pVars, L"HIDETEXT", false, true);
  EXPECT_EQ(L"", entry(L"HIDETEXT"));
  oddbWriteDictionaryVarBool(m_pDb, pVars, L"HIDETEXT", true, true);
  EXPECT_EQ(L"1", entry(L"HIDETEXT"));

  oddbWriteDictionaryVarInt(m_pDb, pVars, L"FRAME", -7, 3);
  EXPECT_EQ(L"-7", entry(L"FRAME"));
  // A NaN never equals: it is written, and refused as a value beyond range is.
  EXPECT_EQ(eInvalidInput,
            codeOf([&] { oddbWriteDictionaryVarDouble(m_pDb, pVars, L"CENTEREXE", 1e100, 0.12); }));
}

TEST_F(DictVarEntriesTest, EntryOfAnotherClassIsRefused)
{
  OdDbDictionaryPtr pVars = namedDictionary(L"AcDbVariableDictionary");
  OdDbXrecordPtr pOther = OdDbXrecord::createObject();
  pVars->setAt(L"FRAME", pOther);
  EXPECT_EQ(eNotThatKindOfClass, codeOf([&] { oddbWriteDictionaryVarInt(m_pDb, pVars, L"FRAME", 1, 3); }));
}

TEST_F(DictVarEntriesTest, ColourTexts)
{
  struct Case
  {
    const wchar_t* text;
    OdResult code;
    const wchar_t* encoded;  // the decoded colour written back
  };
  const Case cases[] = {
      {L"\"rgb:10,20,30\"", eOk, L"RGB:10,20,30"},
      {L"10,20,30", eOk, L"RGB:10,20,30"},
      {L"256", eOk, L"BYLAYER"},
      {L"0", eOk, L"BYBLOCK"},
      {L"bylayer", eOk, L"BYLAYER"},
      {L".", eOk, L"NONE"},
      {L"magenta", eOk, L"6"},
      {L"5,anything", eOk, L"5"},
      {L"257", eInvalidInput, nullptr},
      {L"", eInvalidInput, nullptr},
      {L"RGB:1,2", eInvalidInput, nullptr},
      {L"RGB:1,2,256", eInvalidInput, nullptr},
      {L"12x", eInvalidInput, nullptr},
      {L"-1", eInvalidInput, nullptr},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(text(c.text));
    OdCmColor color;
    EXPECT_EQ(c.code, codeOf([&] { color = oddbDecodeColorVar(c.text); }));
    if (c.encoded)
    {
      EXPECT_EQ(c.encoded, text(oddbEncodeColorVar(color)));
    }
  }
}

TEST_F(DictVarEntriesTest, TransparencyTexts)
{
  struct Case
  {
    const wchar_t* text;
    OdResult code;
    OdUInt32 word;
  };
  const Case cases[] = {
      {L"  byblock ", eOk, 0x01000000u}, {L"ByLayer", eOk, 0},     {L".", eOk, 0x03000000u},
      {L"90", eOk, 0x02000019u},          {L"0", eOk, 0x020000FFu}, {L"100", eOutOfRange, 0},
      {L"-5", eOutOfRange, 0},            {L"5%", eOutOfRange, 0},  {L"", eInvalidInput, 0},
      {L"99999999999999999999", eOutOfRange, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(text(c.text));
    OdUInt32 word = 0xDEAD;
    EXPECT_EQ(c.code, codeOf([&] { word = oddbDecodeTransparencyVar(c.text); }));
    if (c.code == eOk)
    {
      EXPECT_EQ(c.word, word);
    }
  }
  EXPECT_EQ(L"50", text(oddbEncodeTransparencyVar(0x02000080u)));
  EXPECT_EQ(0x0200007Fu, oddbDecodeTransparencyVar(L"50"));
  EXPECT_EQ(L"0", text(oddbEncodeTransparencyVar(0x020000FFu)));
  EXPECT_EQ(L"100", text(oddbEncodeTransparencyVar(0x02000000u)));
  EXPECT_EQ(L"ByLayer", text(oddbEncodeTransparencyVar(0x00FFFFFFu)));
  EXPECT_EQ(L"ByBlock", text(oddbEncodeTransparencyVar(0x01000000u)));
  EXPECT_EQ(L".", text(oddbEncodeTransparencyVar(0x03000000u)));
  EXPECT_EQ(L"", text(oddbEncodeTransparencyVar(0x05000000u)));
  EXPECT_EQ(L"-16777216", text(oddbEncodeInt32Var(OdInt32(0xFF000000u))));
  EXPECT_EQ(42, oddbDecodeInt32Var(L"42abc"));
  EXPECT_EQ(0, oddbDecodeInt32Var(L"abc"));
}

TEST_F(DictVarEntriesTest, StylesAndLayersByName)
{
  // Encoding a style while its dictionary is missing makes the dictionary.
  EXPECT_TRUE(nod()->getAt(L"ACAD_TABLESTYLE").isNull());
  EXPECT_EQ(L"", text(oddbEncodeTableStyleVar(m_pDb, OdDbObjectId())));
  EXPECT_FALSE(nod()->getAt(L"ACAD_TABLESTYLE").isNull());
  // Empty text without "Standard": the null id, no error.
  EXPECT_TRUE(oddbDecodeTableStyleVar(m_pDb, L"").isNull());
  const OdDbObjectId standard = addStyle(L"ACAD_TABLESTYLE", L"Standard");
  const OdDbObjectId fancy = addStyle(L"ACAD_TABLESTYLE", L"Fancy");
  EXPECT_EQ(standard, oddbDecodeTableStyleVar(m_pDb, L""));
  EXPECT_EQ(fancy, oddbDecodeTableStyleVar(m_pDb, L"Fancy"));
  EXPECT_EQ(L"Fancy", text(oddbEncodeTableStyleVar(m_pDb, fancy)));
  EXPECT_EQ(eInvalidInput, codeOf([&] { oddbDecodeTableStyleVar(m_pDb, L"Missing"); }));

  // Detail view styles: the empty text names the style of MEASUREMENT.
  const OdDbObjectId imperial = addStyle(L"ACAD_DETAILVIEWSTYLE", L"Imperial24");
  const OdDbObjectId metric = addStyle(L"ACAD_DETAILVIEWSTYLE", L"Metric50");
  EXPECT_EQ(imperial, oddbDecodeDetailViewStyleVar(m_pDb, L""));
  impl()->m_MEASUREMENT = 1;
  EXPECT_EQ(metric, oddbDecodeDetailViewStyleVar(m_pDb, L""));

  EXPECT_EQ(L".", text(oddbEncodeLayerVar(m_pDb, OdDbObjectId())));
  EXPECT_EQ(L"Walls", text(oddbEncodeLayerVar(m_pDb, m_walls)));
  EXPECT_EQ(L"", text(oddbEncodeLayerVar(m_pDb, fancy)));  // no record
  EXPECT_EQ(m_walls, oddbDecodeLayerVar(m_pDb, L"Walls"));
  EXPECT_TRUE(oddbDecodeLayerVar(m_pDb, L".").isNull());
  EXPECT_TRUE(oddbDecodeLayerVar(m_pDb, L"").isNull());
  EXPECT_EQ(eInvalidInput, codeOf([&] { oddbDecodeLayerVar(m_pDb, L"Roof"); }));
}

// An audit that keeps what it is told.
class RecordingAudit : public OdAuditInfo
{
 public:
  using OdAuditInfo::printError;
  void printError(const OdString& name, const OdString& value, const OdString& validation,
                  const OdString& defValue) override
  {
    lines.push_back(text(name) + L"|" + text(value) + L"|" + text(validation) + L"|" + text(defValue));
  }
  std::vector<std::wstring> lines;
};

TEST_F(DictVarEntriesTest, BadEntryIsReportedAndErased)
{
  putEntry(L"FRAME", L"9");
  OdDbDictionaryVarPtr pVar = variables()->openAt(L"FRAME", kOpenForWrite);
  const OdDbObjectId id = pVar->objectId();
  m_pDb->reportBadDictionaryVar(L"FRAME", pVar);
  EXPECT_TRUE(id.isErased());
  pVar.release();
  EXPECT_EQ(L"(none)", entry(L"FRAME"));
  ASSERT_EQ(1u, m_host.warnings.size());
  EXPECT_NE(std::wstring::npos, m_host.warnings[0].find(L"FRAME"));

  // A null entry is only reported.
  m_pDb->reportBadDictionaryVar(L"HPLAYER", nullptr);
  EXPECT_EQ(2u, m_host.warnings.size());
}

TEST_F(DictVarEntriesTest, RefusedFileValueKeepsTheHeaderValue)
{
  impl()->m_FRAME = 3;
  EXPECT_TRUE(oddbApplyHeaderVarFromFile(m_pDb, L"FRAME", [&] { impl()->m_FRAME = 1; }));
  EXPECT_EQ(1, m_pDb->getFRAME());
  EXPECT_FALSE(oddbApplyHeaderVarFromFile(m_pDb, L"FRAME", [&] { throw odMakeInvalidSysvarValueError(L"FRAME"); }));
  EXPECT_EQ(1, m_pDb->getFRAME());
  ASSERT_EQ(1u, m_host.warnings.size());
  EXPECT_NE(std::wstring::npos, m_host.warnings[0].find(L"FRAME"));
}

TEST_F(DictVarEntriesTest, DuringRecoverTheAuditHearsOfIt)
{
  for (bool fix : {false, true})
  {
    SCOPED_TRACE(fix);
    RecordingAudit audit;
    audit.setFixErrors(fix);
    OdStaticRxObject<OdDbFilerController> controller;
    controller.setAuditInfo(&audit);
    impl()->setFileController(&controller);
    putEntry(L"FRAME", L"9");
    OdDbDictionaryVarPtr pVar = variables()->openAt(L"FRAME", kOpenForWrite);
    const OdDbObjectId id = pVar->objectId();
    m_pDb->reportBadDictionaryVar(L"FRAME", pVar);
    impl()->setFileController(nullptr);
    ASSERT_EQ(1u, audit.lines.size());
    EXPECT_EQ(L"Database header|System Variable \"FRAME\"|Invalid|Ignored", audit.lines[0]);
    EXPECT_EQ(1, audit.numErrors());
    EXPECT_EQ(fix ? 1 : 0, audit.numFixes());
    EXPECT_EQ(fix, id.isErased());
    EXPECT_TRUE(m_host.warnings.empty());
  }
}
}  // namespace
