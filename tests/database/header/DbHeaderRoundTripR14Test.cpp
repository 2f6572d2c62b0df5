// The header round-trip dictionary of R13-R14 files and the dimension-variable
// round-trip dictionary: what the writers store and what the readers apply.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "DbHeaderRoundTripR14.h"
#include "DbLineWeights.h"
#include "OdError.h"
#include "RoundTripTestSupport.h"

using namespace round_trip_test;

namespace
{
class HeaderRoundTripR14Test : public RoundTripFixture
{
 protected:
  OdDbDictionaryPtr roundTrip(int mode = kOpenForRead) const { return nod()->openAt(L"ACDBHEADERROUNDTRIPXREC", mode); }
  OdResBufPtr data(const wchar_t* key) const
  {
    OdDbXrecordPtr pRecord = roundTrip()->openAt(key);
    return pRecord.isNull() ? OdResBufPtr() : pRecord->resBufChain();
  }
  void putRecord(const wchar_t* key, const OdResBufPtr& pChain)
  {
    OdDbXrecordPtr pRecord = OdDbXrecord::createObject();
    namedDictionary(L"ACDBHEADERROUNDTRIPXREC")->setAt(key, pRecord);
    pRecord->setResBufChain(pChain);
  }
  bool warned(OdResult code) const
  {
    const std::wstring message = text(OdString(odResultMessageForTest(code)));
    for (const std::wstring& w : m_host.warnings)
      if (w == message) return true;
    return false;
  }
  static const wchar_t* odResultMessageForTest(OdResult code)
  {
    return code == eInvalidRoundTripR14Data ? L"Invalid RoundTripR14 data"
                                            : L"Invalid ResBuf with DimensionStyle data";
  }
};

TEST_F(HeaderRoundTripR14Test, WriterStoresTheValuesInOrder)
{
  impl()->m_TSTACKSIZE = 70;
  impl()->m_TSTACKALIGN = OdInt16(0xFFFF);
  impl()->m_CELWEIGHT = -1;
  impl()->m_ENDCAPS = 1;
  impl()->m_LWDISPLAY = true;
  impl()->m_XEDIT = true;
  impl()->m_EXTNAMES = false;
  impl()->m_PSTYLEMODE = true;
  impl()->m_OLESTARTUP = false;
  impl()->m_PUCSORGTOP = OdGePoint3d(1, 2, 3);
  namedDictionary(L"ACAD_LAYOUT");
  m_pDb->saveHeaderRoundTripR14();

  std::vector<std::wstring> keys;
  for (OdDbDictionaryIteratorPtr p = roundTrip()->newIterator(); !p->done(); p->next()) keys.push_back(text(p->name()));
  // 30 entries: no plot settings or plot style name dictionaries, no
  // dimension variable differs.
  EXPECT_EQ(30u, keys.size());
  EXPECT_TRUE(roundTrip()->has(L"LAYOUTDICT"));
  EXPECT_FALSE(roundTrip()->has(L"PLOTSETDICT"));
  EXPECT_FALSE(roundTrip()->has(L"DIMSTYLEDATA"));
  EXPECT_EQ(70, data(L"TSTACKSIZE")->getInt32());
  EXPECT_EQ(0xFFFF, data(L"TSTACKALIGN")->getInt32());  // not sign-extended
  EXPECT_EQ(29 | 0x20 | 0x2000, data(L"LWETCUNION")->getInt32());
  EXPECT_EQ(OdGePoint3d(1, 2, 3), data(L"PUCSORGTOP")->getPoint3d());
  EXPECT_EQ(0u, OdUInt64(data(L"CEPSNID")->getHandle()));
  EXPECT_EQ(340, data(L"UCSBASE")->restype());

  // A second save replaces the dictionary.
  const OdDbObjectId first = roundTrip()->objectId();
  impl()->m_TSTACKSIZE = 80;
  m_pDb->saveHeaderRoundTripR14();
  EXPECT_TRUE(first.isErased());
  EXPECT_EQ(80, data(L"TSTACKSIZE")->getInt32());
}

TEST_F(HeaderRoundTripR14Test, LineWeightPacking)
{
  struct Case
  {
    OdInt32 weight;
    int index;
  };
  for (const Case& c : {Case{-1, 29}, Case{-2, 30}, Case{-3, 31}, Case{17, 31}, Case{0, 0}, Case{211, 23}})
  {
    SCOPED_TRACE(c.weight);
    impl()->m_CELWEIGHT = c.weight;
    m_pDb->saveHeaderRoundTripR14();
    EXPECT_EQ(c.index, data(L"LWETCUNION")->getInt32() & 0x1F);
  }
}

TEST_F(HeaderRoundTripR14Test, DimensionVariablesThatDiffer)
{
  impl()->m_MEASUREMENT = 0;
  impl()->setDimscale(2.0);
  m_pDb->saveHeaderRoundTripR14();
  OdResBufPtr p = data(L"DIMSTYLEDATA");
  ASSERT_FALSE(p.isNull());
  EXPECT_EQ(L"DSTYLE", text(p->getString()));
  p = p->next();
  EXPECT_EQ(L"{", text(p->getString()));
  p = p->next();
  EXPECT_EQ(1070, p->restype());
  EXPECT_EQ(40, p->getInt16());
  p = p->next();
  EXPECT_EQ(40, p->restype());
  EXPECT_EQ(2.0, p->getDouble());
  p = p->next();
  EXPECT_EQ(1002, p->restype());
  EXPECT_EQ(L"}", text(p->getString()));
  EXPECT_TRUE(p->next().isNull());

  // The metric default of DIMTAD is 1: 0 differs there; DIMLWD -3 as 16 bits.
  impl()->setDimscale(1.0);
  impl()->m_MEASUREMENT = 1;
  impl()->setDimtad(0);
  impl()->setDimlwd(-3);
  m_pDb->saveHeaderRoundTripR14();
  std::vector<std::pair<int, double>> pairs;
  for (OdResBufPtr q = data(L"DIMSTYLEDATA")->next()->next(); q->restype() == 1070; q = q->next()->next())
  {
    const OdResBufPtr v = q->next();
    pairs.push_back({q->getInt16(), v->restype() == 40 ? v->getDouble() : double(v->getInt16())});
  }
  auto has = [&](int code, double value)
  { return std::find(pairs.begin(), pairs.end(), std::make_pair(code, value)) != pairs.end(); };
  EXPECT_TRUE(has(371, -3.0));
  EXPECT_TRUE(has(77, 0.0));
  EXPECT_FALSE(has(40, 1.0));
}

TEST_F(HeaderRoundTripR14Test, ReaderAppliesAndTakesTheEntries)
{
  impl()->m_TSTACKSIZE = 80;
  impl()->m_INSUNITS = 4;
  impl()->m_HYPERLINKBASE = L"http://x/";
  impl()->m_PSVPSCALE = 2.0;
  impl()->m_UCSORGBACK = OdGePoint3d(0, 0, -5);
  impl()->m_UCSORTHOVIEW = 2;
  impl()->m_CELWEIGHT = 35;
  impl()->m_XEDIT = false;
  impl()->m_PSTYLEMODE = true;
  impl()->setDimscale(3.0);
  impl()->setDimtxsty(m_walls);
  OdDbPlaceHolderPtr pPlot = OdDbPlaceHolder::createObject();
  const OdDbObjectId plotId = namedDictionary(L"ACAD_PLOTSTYLENAME")->setAt(L"Normal", pPlot);
  pPlot.release();
  impl()->m_CEPSNID = plotId;
  m_pDb->saveHeaderRoundTripR14();
  putRecord(L"COLORDICT", chain({rbText(1, L"unknown")}));

  impl()->setDefaults(false);
  impl()->m_CEPSNID = OdDbObjectId();
  m_pDb->loadHeaderRoundTripR14();
  EXPECT_EQ(80, m_pDb->getTSTACKSIZE());
  EXPECT_EQ(4, m_pDb->getINSUNITS());
  EXPECT_EQ(L"http://x/", text(m_pDb->getHYPERLINKBASE()));
  EXPECT_EQ(2.0, m_pDb->getPSVPSCALE());
  EXPECT_EQ(OdGePoint3d(0, 0, -5), m_pDb->getUCSORGBACK());
  EXPECT_EQ(2, m_pDb->getUCSORTHOVIEW());
  EXPECT_EQ(35, m_pDb->getCELWEIGHT());
  EXPECT_FALSE(m_pDb->getXEDIT());
  EXPECT_TRUE(m_pDb->getPSTYLEMODE());
  EXPECT_EQ(3.0, m_pDb->getDIMSCALE());
  EXPECT_EQ(m_walls, m_pDb->getDIMTXSTY());
  EXPECT_EQ(plotId, m_pDb->getCEPSNID());
  EXPECT_EQ(nod()->getAt(L"ACAD_PLOTSTYLENAME"), impl()->m_plotStyleNameDictionaryId);
  EXPECT_TRUE(m_host.warnings.empty());
  // Only the entries the reader does not know stay.
  EXPECT_EQ(1u, roundTrip()->numEntries());
  EXPECT_TRUE(roundTrip()->has(L"COLORDICT"));
}

TEST_F(HeaderRoundTripR14Test, DamagedEntriesAreReportedOneByOne)
{
  putRecord(L"TSTACKSIZE", chain({rbInt32(90, 80)}));
  putRecord(L"INSUNITS", chain({rbInt16(70, 4)}));  // wrong first group
  putRecord(L"CEPSNTYPE", chain({rbInt32(90, 2)}));
  // A layout handle that names a record, not a dictionary: ignored.
  OdResBufPtr pRecordHandle = OdResBuf::newResBuf(340);
  pRecordHandle->setHandle(m_walls.getHandle());
  putRecord(L"LAYOUTDICT", pRecordHandle);
  OdDbDictionaryPtr pNotXrecord = OdDbDictionary::createObject();
  namedDictionary(L"ACDBHEADERROUNDTRIPXREC")->setAt(L"STYLESHEET", pNotXrecord);
  pNotXrecord.release();

  const OdDbObjectId layouts = impl()->m_layoutDictionaryId;
  m_pDb->loadHeaderRoundTripR14();
  EXPECT_EQ(80, m_pDb->getTSTACKSIZE());
  EXPECT_EQ(1, m_pDb->getINSUNITS());  // kept
  // The entry after the damaged one is still read.
  EXPECT_EQ(2, m_pDb->getCEPSNTYPE());
  EXPECT_TRUE(warned(eInvalidRoundTripR14Data));
  EXPECT_EQ(1u, m_host.warnings.size());
  EXPECT_EQ(layouts, impl()->m_layoutDictionaryId);
  // Every known key left the dictionary.
  EXPECT_EQ(0u, roundTrip()->numEntries());
}

// The values go through the typed setters: one the setter refuses is
// reported on its own and the header keeps its value; one it takes is
// announced as any change is.
TEST_F(HeaderRoundTripR14Test, ValuesTheSettersRefuseKeepTheHeaderValue)
{
  OdStaticRxObject<ChangedNames> names;
  putRecord(L"TSTACKSIZE", chain({rbInt32(90, 200)}));  // 25 to 125
  putRecord(L"INSUNITS", chain({rbInt32(90, 21)}));     // 0 to 20
  putRecord(L"PSVPSCALE", chain({rbReal(40, -1.0)}));   // not below 0
  putRecord(L"PUCSORTHOVIEW", chain({rbInt16(70, 7)}));  // 0 to 6
  putRecord(L"UCSORTHOVIEW", chain({rbInt16(70, 2)}));
  putRecord(L"LWETCUNION", chain({rbInt32(90, 5 | (2 << 5) | 0x400)}));
  const OdInt16 stackSize = m_pDb->getTSTACKSIZE();
  const OdInt32 units = m_pDb->getINSUNITS();
  const double scale = m_pDb->getPSVPSCALE();
  const OdInt16 paperView = m_pDb->getPUCSORTHOVIEW();
  m_pDb->addReactor(&names);
  m_pDb->loadHeaderRoundTripR14();
  m_pDb->removeReactor(&names);
  EXPECT_EQ(stackSize, m_pDb->getTSTACKSIZE());
  EXPECT_EQ(units, m_pDb->getINSUNITS());
  EXPECT_EQ(scale, m_pDb->getPSVPSCALE());
  EXPECT_EQ(paperView, m_pDb->getPUCSORTHOVIEW());
  EXPECT_EQ(2, m_pDb->getUCSORTHOVIEW());
  EXPECT_EQ(2, m_pDb->getENDCAPS());
  EXPECT_FALSE(m_pDb->getXEDIT());
  EXPECT_EQ(4u, m_host.warnings.size());
  EXPECT_NE(names.changed.end(), std::find(names.changed.begin(), names.changed.end(), L"UCSORTHOVIEW"));
  EXPECT_NE(names.changed.end(), std::find(names.changed.begin(), names.changed.end(), L"ENDCAPS"));
  EXPECT_EQ(names.changed.end(), std::find(names.changed.begin(), names.changed.end(), L"TSTACKSIZE"));
}

TEST_F(HeaderRoundTripR14Test, DimStyleDataLayout)
{
  struct Case
  {
    const char* name;
    std::function<OdResBufPtr()> chain;
    double dimscale;
    bool warning70, warning312;
  };
  const std::vector<Case> cases = {
      {"two pairs, one bad", [] {
         return chain({rbText(1000, L"DSTYLE"), rbText(1002, L"{"), rbInt16(1070, 40), rbReal(40, 2.0),
                       rbInt16(1070, 140), rbText(1, L"big"), rbText(1002, L"}")});
       }, 2.0, false, true},
      {"lower case", [] {
         return chain({rbText(1000, L"dstyle"), rbText(1002, L"{"), rbInt16(1070, 40), rbReal(40, 2.0),
                       rbText(1002, L"}")});
       }, 1.0, true, false},
      {"no closing brace", [] {
         return chain({rbText(1000, L"DSTYLE"), rbText(1002, L"{"), rbInt16(1070, 40), rbReal(40, 2.0)});
       }, 2.0, true, false},
      {"value missing", [] {
         return chain({rbText(1000, L"DSTYLE"), rbText(1002, L"{"), rbInt16(1070, 40)});
       }, 1.0, true, false},
      {"empty", [] { return chain({rbText(1000, L"DSTYLE"), rbText(1002, L"{"), rbText(1002, L"}")}); }, 1.0,
       false, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    m_host.warnings.clear();
    impl()->setDimscale(1.0);
    impl()->setDimtxt(0.18);
    putRecord(L"DIMSTYLEDATA", c.chain());
    m_pDb->loadHeaderRoundTripR14();
    EXPECT_EQ(c.dimscale, m_pDb->getDIMSCALE());
    EXPECT_EQ(0.18, m_pDb->getDIMTXT());
    EXPECT_EQ(c.warning70, warned(eInvalidRoundTripR14Data));
    EXPECT_EQ(c.warning312, warned(eInvalidDimStyleResBufData));
  }
}

TEST_F(HeaderRoundTripR14Test, DimensionValuesOfTheWrongKindAreRefused)
{
  OdDimensionInfo& dims = *impl();
  EXPECT_THROW(oddbApplyDimVarFromResBuf(m_pDb, dims, 40, rbReal(40, std::nan(""))), OdError);
  EXPECT_THROW(oddbApplyDimVarFromResBuf(m_pDb, dims, 40, rbText(1, L"2")), OdError);
  EXPECT_THROW(oddbApplyDimVarFromResBuf(m_pDb, dims, 40, nullptr), OdError);
  EXPECT_EQ(1.0, m_pDb->getDIMSCALE());
  oddbApplyDimVarFromResBuf(m_pDb, dims, 1234, rbReal(40, 5.0));  // no dimension variable: ignored
  oddbApplyDimVarFromResBuf(m_pDb, dims, 176, rbInt16(70, 300));  // DIMCLRD: beyond 257 is by block
  EXPECT_EQ(OdCmEntityColor::kByBlock, m_pDb->getDIMCLRD().colorMethod());
  oddbApplyDimVarFromResBuf(m_pDb, dims, 176, rbInt16(70, 256));
  EXPECT_EQ(OdCmEntityColor::kByLayer, m_pDb->getDIMCLRD().colorMethod());
  oddbApplyDimVarFromResBuf(m_pDb, dims, 371, rbInt16(70, -3));
  EXPECT_EQ(-3, m_pDb->getDIMLWD());
}

TEST_F(HeaderRoundTripR14Test, NoDictionaryNoChange)
{
  impl()->m_TSTACKSIZE = 55;
  m_pDb->loadHeaderRoundTripR14();
  EXPECT_EQ(55, m_pDb->getTSTACKSIZE());
  EXPECT_TRUE(m_host.warnings.empty());
  OdDbXrecordPtr pOther = OdDbXrecord::createObject();
  nod(kOpenForWrite)->setAt(L"ACDBHEADERROUNDTRIPXREC", pOther);
  pOther.release();
  EXPECT_THROW(m_pDb->loadHeaderRoundTripR14(), OdError);
}

// ---- The dimension-variable round-trip dictionary.

class DimVarRoundTripTest : public HeaderRoundTripR14Test
{
 protected:
  void put(const wchar_t* key, const OdResBufPtr& pItem)
  {
    OdDbXrecordPtr pRecord = OdDbXrecord::createObject();
    namedDictionary(L"ACAD_2007HEADERVARS_RT")->setAt(key, pRecord);
    pRecord->setResBufChain(pItem);
  }
  static OdResBufPtr chunk(std::vector<OdUInt32> words)
  {
    OdBinaryData bytes;
    for (OdUInt32 w : words)
      for (int i = 0; i < 4; ++i) bytes.append(OdUInt8(w >> (8 * i)));
    OdResBufPtr p = OdResBuf::newResBuf(1004);
    p->setBinaryChunk(bytes);
    return p;
  }
};

TEST_F(DimVarRoundTripTest, ValuesAreAppliedAndTheDictionaryUnlinked)
{
  const OdUInt32 red = 0xC2FF0000u;
  put(L"DIMTFILL", rbInt16(70, 2));
  put(L"DIMFXL", rbInt16(70, 9));  // wrong group: skipped, no report
  put(L"DIMJOGANG", rbReal(40, 2.0));  // out of range: reported
  put(L"DIMTFILLCLR", chunk({24, 1, red, 0, 0, 0}));
  const OdDbObjectId dict = nod()->getAt(L"ACAD_2007HEADERVARS_RT");
  m_pDb->loadDimVarRoundTrip();
  EXPECT_EQ(2, m_pDb->getDIMTFILL());
  EXPECT_EQ(1.0, m_pDb->getDIMFXL());
  EXPECT_NEAR(0.7853981633974483, m_pDb->getDIMJOGANG(), 1e-15);
  EXPECT_EQ(red, m_pDb->getDIMTFILLCLR().color());
  EXPECT_EQ(1u, m_host.warnings.size());
  EXPECT_TRUE(nod()->getAt(L"ACAD_2007HEADERVARS_RT").isNull());
  EXPECT_FALSE(dict.openObject().isNull());

  // Nothing to read: nothing happens.
  m_pDb->loadDimVarRoundTrip();
  EXPECT_EQ(1u, m_host.warnings.size());
}

TEST_F(DimVarRoundTripTest, ShortColourChunkIsReportedNotFatal)
{
  const OdUInt32 red = 0xC2FF0000u;
  put(L"DIMTFILLCLR", chunk({24, 1}));
  EXPECT_NO_THROW(m_pDb->loadDimVarRoundTrip());
  EXPECT_EQ(OdCmEntityColor::kByBlock, m_pDb->getDIMTFILLCLR().colorMethod());
  EXPECT_EQ(1u, m_host.warnings.size());
  put(L"DIMTFILLCLR", chunk({24, 1, red}));
  m_pDb->loadDimVarRoundTrip();
  EXPECT_EQ(red, m_pDb->getDIMTFILLCLR().color());
}

TEST_F(DimVarRoundTripTest, WriterAndReaderAgree)
{
  impl()->setDimfxlon(true);
  impl()->setDimfxl(2.5);
  impl()->setDimarcsym(1);
  impl()->setDimjogang(0.5);
  OdCmColor blue;
  blue.setRGB(0, 0, 255);
  impl()->setDimtfillclr(blue);
  m_pDb->saveDimVarRoundTrip();
  impl()->setDefaults(false);
  m_pDb->loadDimVarRoundTrip();
  EXPECT_TRUE(m_pDb->getDIMFXLON());
  EXPECT_EQ(2.5, m_pDb->getDIMFXL());
  EXPECT_EQ(1, m_pDb->getDIMARCSYM());
  EXPECT_EQ(0.5, m_pDb->getDIMJOGANG());
  EXPECT_EQ(blue.color(), m_pDb->getDIMTFILLCLR().color());
  EXPECT_TRUE(m_host.warnings.empty());
}
}  // namespace
