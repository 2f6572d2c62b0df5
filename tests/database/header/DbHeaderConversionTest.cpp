// Converting a database for a file version: data version, classes, what the
// save side erases and stores, the load side's fixed values, the conversion
// meter and the recompose record.
#include <gtest/gtest.h>

#include "OdDbConversionMeter.h"
#include "OdError.h"
#include "RoundTripTestSupport.h"

using namespace round_trip_test;

namespace
{
class HeaderConversionTest : public RoundTripFixture
{
 protected:
  bool listed(const wchar_t* className) const { return impl()->m_classDict.has(className); }
  bool hasEntry(const wchar_t* key) const { return !nod()->getAt(key).isNull(); }
  // Whether the object under `key` still lives (absent keys: false).
  bool alive(const OdDbObjectId& id) const { return !id.isNull() && !id.isErased(); }
};

TEST_F(HeaderConversionTest, DataVersionAndMaintenanceRelease)
{
  int maintenance = 0;
  EXPECT_EQ(33, m_pDb->dataVersion(&maintenance));
  EXPECT_EQ(4, maintenance);
  struct Case
  {
    int version, maintenance;
  };
  for (const Case& c : {Case{16, 0}, Case{19, 0}, Case{21, 9}, Case{22, 0}, Case{23, 6}, Case{25, 0}, Case{27, 25},
                        Case{29, 6}, Case{31, 105}, Case{33, 4}})
  {
    SCOPED_TRACE(c.version);
    m_pDb->convertHeaderForVersion(c.version, 0, false);
    EXPECT_EQ(c.version, m_pDb->dataVersion(&maintenance));
    EXPECT_EQ(c.maintenance, maintenance);
    EXPECT_FALSE(m_pDb->isConverting());
  }
  // A load always ends at 33 and 4.
  m_pDb->setDataVersion(21, 9);
  m_pDb->convertHeaderForVersion(33, 0, true);
  EXPECT_EQ(33, m_pDb->dataVersion(&maintenance));
  EXPECT_EQ(4, maintenance);
}

TEST_F(HeaderConversionTest, ClassesTheVersionNeeds)
{
  m_pDb->convertHeaderForVersion(16, 0, false);
  EXPECT_FALSE(listed(L"AcDbXrecord"));
  m_host.setSAVEROUNDTRIP(false);
  m_pDb->convertHeaderForVersion(19, 0, false);
  EXPECT_TRUE(listed(L"AcDbXrecord"));
  EXPECT_FALSE(listed(L"AcDbPlaceHolder"));
  m_host.setSAVEROUNDTRIP(true);
  m_pDb->convertHeaderForVersion(19, 0, false);
  EXPECT_TRUE(listed(L"AcDbPlaceHolder"));
  // Listed once however often it is asked for.
  const size_t before = impl()->m_classDict.numEntries();
  m_pDb->convertHeaderForVersion(21, 0, false);
  EXPECT_EQ(before, impl()->m_classDict.numEntries());
}

TEST_F(HeaderConversionTest, DictionariesErasedWithoutRoundTrip)
{
  struct Case
  {
    int version;
    bool keep;
    bool visualStyleGone, colorGone;
  };
  for (const Case& c : {Case{25, false, true, false}, Case{23, false, true, true}, Case{23, true, false, false},
                        Case{27, false, false, false}})
  {
    SCOPED_TRACE(c.version * 10 + c.keep);
    const OdDbObjectId visual = namedDictionary(L"ACAD_VISUALSTYLE")->objectId();
    const OdDbObjectId color = namedDictionary(L"ACAD_COLOR")->objectId();
    const OdDbObjectId tables = namedDictionary(L"ACAD_TABLESTYLE")->objectId();
    addStyle(L"ACAD_TABLESTYLE", L"Standard");
    m_host.setSAVEROUNDTRIP(c.keep);
    m_pDb->convertHeaderForVersion(c.version, 0, false);
    EXPECT_EQ(c.visualStyleGone, visual.isErased());
    EXPECT_EQ(c.colorGone, color.isErased());
    EXPECT_EQ(c.colorGone, tables.isErased());
    // Start the next case from a fresh named objects dictionary entry set.
    OdDbDictionaryPtr pNod = nod(kOpenForWrite);
    for (const wchar_t* key : {L"ACAD_VISUALSTYLE", L"ACAD_COLOR", L"ACAD_TABLESTYLE"}) pNod->remove(key);
  }
}

TEST_F(HeaderConversionTest, R14SavesByFormat)
{
  // DWG to 21: the header round-trip dictionary, layouts kept.
  const OdDbObjectId layouts = namedDictionary(L"ACAD_LAYOUT")->objectId();
  OdDbXrecordPtr pLayout = OdDbXrecord::createObject();
  namedDictionary(L"ACAD_LAYOUT")->setAt(L"Model", pLayout);
  pLayout.release();
  const OdDbObjectId tables = namedDictionary(L"ACAD_TABLESTYLE")->objectId();
  addStyle(L"ACAD_TABLESTYLE", L"Standard");
  m_pDb->convertHeaderForVersion(21, 0, false);
  EXPECT_TRUE(hasEntry(L"ACDBHEADERROUNDTRIPXREC"));
  EXPECT_EQ(1u, OdDbDictionaryPtr(layouts.openObject())->numEntries());
  EXPECT_FALSE(tables.isErased());

  // ASCII DXF to 21: every layout leaves its dictionary; table styles and
  // plot style names are erased.
  const OdDbObjectId plotStyles = namedDictionary(L"ACAD_PLOTSTYLENAME")->objectId();
  nod(kOpenForWrite)->remove(L"ACDBHEADERROUNDTRIPXREC");
  m_pDb->convertHeaderForVersion(21, 1, false);
  EXPECT_EQ(0u, OdDbDictionaryPtr(layouts.openObject())->numEntries());
  EXPECT_TRUE(tables.isErased());
  EXPECT_TRUE(plotStyles.isErased());
  EXPECT_TRUE(hasEntry(L"ACDBHEADERROUNDTRIPXREC"));

  // As DXF to 19 the header round-trip dictionary is not written.
  nod(kOpenForWrite)->remove(L"ACDBHEADERROUNDTRIPXREC");
  m_pDb->convertHeaderForVersion(19, 1, false);
  EXPECT_FALSE(hasEntry(L"ACDBHEADERROUNDTRIPXREC"));
}

TEST_F(HeaderConversionTest, EntriesTheSaveSideWritesItself)
{
  impl()->m_MSLTSCALE = 1;
  impl()->m_XCLIPFRAME = 2;
  m_pDb->convertHeaderForVersion(26, 0, false);
  EXPECT_EQ(L"1", entry(L"MSLTSCALE"));
  EXPECT_EQ(L"2", entry(L"XCLIPFRAME"));
  nod(kOpenForWrite)->remove(L"AcDbVariableDictionary");
  m_pDb->convertHeaderForVersion(27, 0, false);
  EXPECT_EQ(L"(none)", entry(L"MSLTSCALE"));
  EXPECT_EQ(L"2", entry(L"XCLIPFRAME"));
  nod(kOpenForWrite)->remove(L"AcDbVariableDictionary");
  impl()->m_XCLIPFRAME = 1;
  m_pDb->convertHeaderForVersion(27, 0, false);
  EXPECT_EQ(L"(none)", entry(L"XCLIPFRAME"));
}

TEST_F(HeaderConversionTest, LoadOfOldFilesFixesDimensionPrecision)
{
  impl()->m_LUPREC = 6;
  impl()->setDimdec(1);
  impl()->setDimtdec(1);
  impl()->setDimtmove(0);
  m_pDb->setDataVersion(19, 0);
  m_pDb->convertHeaderForVersion(33, 1, true);
  EXPECT_EQ(1, m_pDb->getDIMDEC());  // AC1012 keeps its own
  EXPECT_EQ(2, m_pDb->getDIMTMOVE());
  impl()->setDimtmove(0);
  m_pDb->setDataVersion(16, 0);
  m_pDb->convertHeaderForVersion(33, 0, true);
  EXPECT_EQ(6, m_pDb->getDIMDEC());
  EXPECT_EQ(6, m_pDb->getDIMTDEC());
  EXPECT_EQ(2, m_pDb->getDIMTMOVE());
  impl()->setDimtmove(0);
  m_pDb->convertHeaderForVersion(33, 0, true);  // from 33: nothing fixed
  EXPECT_EQ(0, m_pDb->getDIMTMOVE());
}

TEST_F(HeaderConversionTest, FailedConversionStopsTheMeter)
{
  OdDbXrecordPtr pOther = OdDbXrecord::createObject();
  nod(kOpenForWrite)->setAt(L"AcDbVariableDictionary", pOther);
  pOther.release();
  EXPECT_THROW(m_pDb->convertHeaderForVersion(27, 0, false), OdError);
  EXPECT_FALSE(m_pDb->isConverting());
  EXPECT_EQ(1, m_host.meter.starts);
  EXPECT_EQ(1, m_host.meter.stops);
  int maintenance = 0;
  EXPECT_EQ(33, m_pDb->dataVersion(&maintenance));  // unchanged
}

TEST_F(HeaderConversionTest, MeterSharesItsTicks)
{
  OdDbDatabaseImpl* pImpl = impl();
  const int objects = pImpl->m_stubs.count();
  ASSERT_GT(objects, 0);
  pImpl->beginConversion();
  EXPECT_TRUE(m_pDb->isConverting());
  EXPECT_TRUE(oddbIsDatabaseConverting(m_pDb));
  EXPECT_EQ(100, m_host.meter.limit);
  EXPECT_EQ(L"Database conversion : ", m_host.meter.shown);
  for (int i = 0; i < objects; ++i) pImpl->stepConversion();
  EXPECT_EQ(66, m_host.meter.steps);
  pImpl->stepConversion();  // the next pass: (int)(34 * 0.66) = 22 ticks in one step
  EXPECT_EQ(88, m_host.meter.steps);
  for (int i = 0; i < 50; ++i) pImpl->stepConversion();
  EXPECT_LT(m_host.meter.steps, 100);
  pImpl->endConversion();
  EXPECT_FALSE(m_pDb->isConverting());
  EXPECT_EQ(1, m_host.meter.stops);
  EXPECT_EQ(1, m_host.released);

  // Without a host meter only the flag moves.
  m_host.giveMeter = false;
  m_host.meter.steps = 0;
  pImpl->beginConversion();
  EXPECT_TRUE(m_pDb->isConverting());
  pImpl->stepConversion();
  EXPECT_EQ(0, m_host.meter.steps);
  pImpl->endConversion();
  EXPECT_FALSE(m_pDb->isConverting());
}

TEST_F(HeaderConversionTest, DowngradedObjectsAreMeterSteps)
{
  m_pDb->convertHeaderForVersion(27, 0, false);
  // The tables and the named objects dictionary with its entries.
  EXPECT_GT(m_host.meter.steps, 0);
  EXPECT_LE(m_host.meter.steps, 100);
  EXPECT_EQ(1, m_host.meter.stops);
  // A load shows the text and counts nothing.
  m_host.meter.steps = 0;
  m_pDb->convertHeaderForVersion(33, 0, true);
  EXPECT_EQ(0, m_host.meter.steps);
  EXPECT_EQ(2, m_host.meter.starts);
}

TEST_F(HeaderConversionTest, RecomposeRecord)
{
  OdDbDatabaseImpl* pImpl = impl();
  EXPECT_FALSE(pImpl->isRecomposeCandidate(m_walls));
  pImpl->addRecomposeId(m_walls);
  pImpl->addRecomposeId(m_walls);
  pImpl->writeRecomposeData();
  OdDbXrecordPtr pRecord = nod()->openAt(L"ACDB_RECOMPOSE_DATA");
  ASSERT_FALSE(pRecord.isNull());
  OdResBufPtr p = pRecord->resBufChain();
  EXPECT_EQ(90, p->restype());
  EXPECT_EQ(1, p->getInt32());
  p = p->next();
  EXPECT_EQ(330, p->restype());
  EXPECT_EQ(m_walls.getHandle(), p->getHandle());
  EXPECT_TRUE(p->next().isNull());
  const OdDbObjectId recordId = pRecord->objectId();
  pRecord.release();
  EXPECT_TRUE(pImpl->isRecomposeCandidate(m_walls));
  EXPECT_FALSE(pImpl->isRecomposeCandidate(m_nodId));

  // A save with an empty set takes the record away.
  m_pDb->convertHeaderForVersion(27, 0, false);
  EXPECT_FALSE(hasEntry(L"ACDB_RECOMPOSE_DATA"));
  EXPECT_TRUE(recordId.isErased());
}
}  // namespace
