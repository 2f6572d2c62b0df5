// The dimension variables' setters: accepted and refused values per kind,
// the names the errors and notifications carry, undo and redo of every
// variable, and the copy from a dimension style's values.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "DbClassesTestSupport.h"
#include "DbDimStyleTransferImpl.h"
#include "DbHeaderTextForms.h"
#include "OdCmTransparency.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDatabaseReactor.h"
#include "OdDbRegAppTable.h"
#include "OdDbRegAppTableRecord.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableIterator.h"
#include "OdDbSymbolTableRecord.h"
#include "OdError_InvalidSysvarValue.h"
#include "OdInvalidSysvarValueErrCtx.h"
#include "OdResBuf.h"

namespace
{
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
const double kLargest = 1.7976931348623157e308;

// What a refusal carried: the name and the limits (NaN when none).
struct Refusal
{
  bool refused = false;
  std::wstring name;
  double lower = kNaN;
  double upper = kNaN;
  bool limitsAreReals = false;
};

Refusal refusalOf(const std::function<void()>& f)
{
  Refusal r;
  try
  {
    f();
  }
  catch (const OdError_InvalidSysvarValue& error)
  {
    r.refused = true;
    EXPECT_EQ(error.code(), eInvalidInput);
    const OdInvalidSysvarValueErrCtx* pContext = error.sysvarContext();
    if (pContext)
    {
      r.name = text(pContext->name());
      if (!pContext->lowerLimit().isNull())
      {
        r.limitsAreReals = pContext->lowerLimit()->restype() == OdResBuf::kRtDouble;
        r.lower = r.limitsAreReals ? pContext->lowerLimit()->getDouble() : pContext->lowerLimit()->getInt32();
        r.upper = r.limitsAreReals ? pContext->upperLimit()->getDouble() : pContext->upperLimit()->getInt32();
      }
    }
  }
  return r;
}

// Records every notification as text, in order.
class RecordingReactor : public OdDbDatabaseReactor
{
 public:
  std::vector<std::wstring> heard;
  void headerSysVarWillChange(const OdDbDatabase*, const OdString& name) override
  {
    heard.push_back(L"will " + text(name));
  }
  void headerSysVarChanged(const OdDbDatabase*, const OdString& name) override
  {
    heard.push_back(L"changed " + text(name));
  }
  void headerSysVarDIMADECWillChange(const OdDbDatabase*) override { heard.push_back(L"own will"); }
  void headerSysVarDIMADECChanged(const OdDbDatabase*) override { heard.push_back(L"own changed"); }
};

class DimVarSettersTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addDictionaryClasses(*s_classes)
        .add<OdResBuf>()
        .add<OdDbDatabaseReactor>()
        .add<OdDbSymbolTable>()
        .add<OdDbSymbolTableIterator>()
        .add<OdDbSymbolTableRecord>()
        .add<OdDbRegAppTable>()
        .add<OdDbRegAppTableRecord>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  // Block, text style, linetype and layer tables are not built yet: tables of
  // registered applications stand in for them, one record each.
  void SetUp() override
  {
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    OdDbDatabaseImpl* pImpl = m_pDb->impl();
    pImpl->m_blockTableId = addTable(L"ARROW", m_blockId);
    pImpl->m_textStyleTableId = addTable(L"STANDARD", m_textStyleId);
    pImpl->m_linetypeTableId = addTable(L"DASHED", m_linetypeId);
    pImpl->m_layerTableId = addTable(L"LAYER1", m_layerId);
  }
  void TearDown() override { m_pDb.release(); }

  OdDbObjectId addTable(const OdString& recordName, OdDbObjectId& recordId)
  {
    OdDbRegAppTablePtr pTable = OdDbRegAppTable::createObject();
    const OdDbObjectId tableId = m_pDb->addObject(pTable);
    OdDbRegAppTableRecordPtr pRecord = OdDbRegAppTableRecord::createObject();
    pRecord->setName(recordName);
    recordId = pTable->add(pRecord);
    return tableId;
  }

  // What the database's initialisation does: undo recording starts.
  void enableUndo() { m_pDb->impl()->m_undoDisabled = 0; }

  static ScopedClasses* s_classes;
  OdDbDatabasePtr m_pDb;
  OdDbObjectId m_blockId, m_textStyleId, m_linetypeId, m_layerId;
};
ScopedClasses* DimVarSettersTest::s_classes = nullptr;

typedef std::function<void(OdDbDatabase*, long long)> IntSetter;
typedef std::function<long long(OdDbDatabase*)> IntGetter;
typedef std::function<void(OdDbDatabase*, double)> RealSetter;
typedef std::function<double(OdDbDatabase*)> RealGetter;

#define CX_INT_VAR(NAME)                                                                     \
  L## #NAME, [](OdDbDatabase* pDb, long long v) { pDb->set##NAME(decltype(pDb->get##NAME())(v)); }, \
      [](OdDbDatabase* pDb) { return (long long)pDb->get##NAME(); }
#define CX_REAL_VAR(NAME)                                                    \
  L## #NAME, [](OdDbDatabase* pDb, double v) { pDb->set##NAME(v); }, \
      [](OdDbDatabase* pDb) { return pDb->get##NAME(); }

std::wstring lower(std::wstring name)
{
  for (wchar_t& ch : name) ch = wchar_t(towlower(wint_t(ch)));
  return name;
}
}  // namespace

TEST_F(DimVarSettersTest, IntegerRanges)
{
  struct Case
  {
    const wchar_t* name;
    IntSetter set;
    IntGetter get;
    std::vector<long long> accepted;
    std::vector<long long> refused;
    long long lower, upper;
  };
  const std::vector<Case> cases = {
      {CX_INT_VAR(DIMADEC), {0, 8}, {-1, 9, -32768}, 0, 8},
      {CX_INT_VAR(DIMALTD), {0, 8}, {-1, 9}, 0, 8},
      {CX_INT_VAR(DIMALTTD), {0, 8}, {-1, 9}, 0, 8},
      {CX_INT_VAR(DIMALTTZ), {0, 15}, {16, -1, 255}, 0, 15},
      {CX_INT_VAR(DIMALTU), {1, 8}, {0, 9}, 1, 8},
      {CX_INT_VAR(DIMALTZ), {0, 15}, {16, -1}, 0, 15},
      {CX_INT_VAR(DIMATFIT), {0, 3}, {4, -1}, 0, 3},
      {CX_INT_VAR(DIMAUNIT), {0, 4}, {5}, 0, 4},
      {CX_INT_VAR(DIMAZIN), {0, 3}, {4}, 0, 3},
      {CX_INT_VAR(DIMDEC), {0, 8}, {9}, 0, 8},
      {CX_INT_VAR(DIMFRAC), {0, 2}, {3, -1}, 0, 2},
      {CX_INT_VAR(DIMJUST), {0, 4}, {-1, 5}, 0, 4},
      {CX_INT_VAR(DIMLUNIT), {1, 6}, {0, 7}, 1, 6},
      {CX_INT_VAR(DIMTAD), {0, 4}, {5, -1}, 0, 4},
      {CX_INT_VAR(DIMTDEC), {0, 8}, {9}, 0, 8},
      {CX_INT_VAR(DIMTMOVE), {0, 2}, {3}, 0, 2},
      {CX_INT_VAR(DIMTOLJ), {0, 2}, {3, -1}, 0, 2},
      {CX_INT_VAR(DIMTZIN), {0, 15}, {16, 255}, 0, 15},
      {CX_INT_VAR(DIMZIN), {0, 15}, {16, 255}, 0, 15},
      {CX_INT_VAR(DIMTFILL), {0, 2}, {3, -1}, 0, 2},
      {CX_INT_VAR(DIMARCSYM), {0, 2}, {3, -1}, 0, 2},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << text(c.name).c_str());
    for (long long value : c.accepted)
    {
      c.set(m_pDb, value);
      EXPECT_EQ(c.get(m_pDb), value);
    }
    const long long kept = c.get(m_pDb);
    for (long long value : c.refused)
    {
      const Refusal r = refusalOf([&] { c.set(m_pDb, value); });
      EXPECT_TRUE(r.refused) << value;
      EXPECT_EQ(r.name, lower(c.name));
      EXPECT_FALSE(r.limitsAreReals);
      EXPECT_EQ(r.lower, double(c.lower));
      EXPECT_EQ(r.upper, double(c.upper));
      EXPECT_EQ(c.get(m_pDb), kept);
    }
  }
}

TEST_F(DimVarSettersTest, LineweightsAndFreeIntegers)
{
  for (OdInt32 weight : {-3, -2, -1, 0, 5, 9, 13, 15, 18, 20, 25, 30, 35, 40, 50, 53, 60, 70, 80, 90, 100,
                         106, 120, 140, 158, 200, 211})
  {
    m_pDb->setDIMLWD(weight);
    m_pDb->setDIMLWE(weight);
    EXPECT_EQ(m_pDb->getDIMLWD(), weight);
    EXPECT_EQ(m_pDb->getDIMLWE(), weight);
  }
  for (OdInt32 weight : {-4, 1, 212, 0x7FFFFFFF})
  {
    const Refusal d = refusalOf([&] { m_pDb->setDIMLWD(weight); });
    EXPECT_TRUE(d.refused);
    EXPECT_EQ(d.name, L"dimlwd");
    EXPECT_TRUE(std::isnan(d.lower));
    EXPECT_TRUE(refusalOf([&] { m_pDb->setDIMLWE(weight); }).refused);
  }
  EXPECT_EQ(m_pDb->getDIMLWD(), 211);
  for (OdInt16 separator : {OdInt16(-1), OdInt16(0), OdInt16(44), OdInt16(32767)})
  {
    m_pDb->setDIMDSEP(separator);
    EXPECT_EQ(m_pDb->getDIMDSEP(), separator);
  }
}

TEST_F(DimVarSettersTest, Reals)
{
  struct Case
  {
    const wchar_t* name;
    RealSetter set;
    RealGetter get;
    std::vector<double> accepted;
    std::vector<double> refused;
    bool hasLimits;
    double lower, upper;
  };
  const std::vector<Case> cases = {
      {CX_REAL_VAR(DIMALTF), {2.2250738585072014e-308, 25.4, kLargest}, {0.0, -0.0, -25.4, 1e-310, kInf, kNaN},
       true, 2.2250738585072014e-308, kLargest},
      {CX_REAL_VAR(DIMALTRND), {0.0, -0.0, 0.5}, {-0.001, kInf, kNaN}, true, 0.0, kLargest},
      {CX_REAL_VAR(DIMASZ), {0.0, -0.0, 0.18}, {-0.001, kInf, -kInf, kNaN}, true, 0.0, kLargest},
      {CX_REAL_VAR(DIMDLE), {0.0, kLargest}, {-1.0, kInf, kNaN}, true, 0.0, kLargest},
      {CX_REAL_VAR(DIMJOGANG),
       {0.08726646259971647, 1.5707963267948966, 0.0872664625, 1.57079632685},
       {0.087, 1.571, kNaN, -kInf},
       true, 0.08726646259971647, 1.5707963267948966},
      {CX_REAL_VAR(DIMDLI), {0.0, -0.0, 3.75}, {-0.01, kInf, kNaN}, false, 0, 0},
      {CX_REAL_VAR(DIMEXE), {0.0, 1.25}, {-1.0, kNaN}, false, 0, 0},
      {CX_REAL_VAR(DIMEXO), {0.0, 0.625}, {-1.0, kInf}, false, 0, 0},
      {CX_REAL_VAR(DIMRND), {0.0, 0.5}, {-0.5, kNaN}, false, 0, 0},
      {CX_REAL_VAR(DIMSCALE), {0.0, 2.0}, {-1.0, kNaN}, false, 0, 0},
      {CX_REAL_VAR(DIMTSZ), {0.0, 0.1}, {-0.1, kInf}, false, 0, 0},
      {CX_REAL_VAR(DIMTFAC), {1e-300, 1.0}, {0.0, -0.0, -1.0, kNaN, kInf}, false, 0, 0},
      {CX_REAL_VAR(DIMTXT), {1e-300, 2.5}, {0.0, -0.0, kNaN}, false, 0, 0},
      // No range: every value passes, NaN and negatives included.
      {CX_REAL_VAR(DIMCEN), {-0.09, 0.0, kInf}, {}, false, 0, 0},
      {CX_REAL_VAR(DIMGAP), {-0.09, 0.625}, {}, false, 0, 0},
      {CX_REAL_VAR(DIMLFAC), {-1.0, 2.0}, {}, false, 0, 0},
      {CX_REAL_VAR(DIMTM), {-1.0}, {}, false, 0, 0},
      {CX_REAL_VAR(DIMTP), {-1.0}, {}, false, 0, 0},
      {CX_REAL_VAR(DIMTVP), {-1.0}, {}, false, 0, 0},
      {CX_REAL_VAR(DIMFXL), {-1.0}, {}, false, 0, 0},
      {CX_REAL_VAR(DIMMZF), {-100.0}, {}, false, 0, 0},
      {CX_REAL_VAR(DIMALTMZF), {-100.0}, {}, false, 0, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << text(c.name).c_str());
    for (double value : c.accepted)
    {
      c.set(m_pDb, value);
      EXPECT_EQ(c.get(m_pDb), value);
    }
    const double kept = c.get(m_pDb);
    for (double value : c.refused)
    {
      const Refusal r = refusalOf([&] { c.set(m_pDb, value); });
      EXPECT_TRUE(r.refused) << value;
      EXPECT_EQ(r.name, lower(c.name));
      if (c.hasLimits)
      {
        EXPECT_TRUE(r.limitsAreReals);
        EXPECT_EQ(r.lower, c.lower);
        EXPECT_EQ(r.upper, c.upper);
      }
      else
        EXPECT_TRUE(std::isnan(r.lower));
      EXPECT_EQ(c.get(m_pDb), kept);
    }
  }
  m_pDb->setDIMCEN(kNaN);
  EXPECT_TRUE(std::isnan(m_pDb->getDIMCEN()));
}

TEST_F(DimVarSettersTest, IdsOfTheirTables)
{
  struct Case
  {
    const wchar_t* name;
    std::function<void(OdDbDatabase*, OdDbObjectId)> set;
    std::function<OdDbObjectId(OdDbDatabase*)> get;
    OdDbObjectId accepted;
  };
#define CX_ID_VAR(NAME, ACCEPTED)                                                         \
  Case                                                                                   \
  {                                                                                      \
    L## #NAME, [](OdDbDatabase* pDb, OdDbObjectId v) { pDb->set##NAME(v); },             \
        [](OdDbDatabase* pDb) { return pDb->get##NAME(); }, ACCEPTED                     \
  }
  const std::vector<Case> cases = {
      CX_ID_VAR(DIMBLK, m_blockId),       CX_ID_VAR(DIMBLK1, m_blockId),
      CX_ID_VAR(DIMBLK2, m_blockId),      CX_ID_VAR(DIMLDRBLK, m_blockId),
      CX_ID_VAR(DIMTXSTY, m_textStyleId), CX_ID_VAR(DIMLTYPE, m_linetypeId),
      CX_ID_VAR(DIMLTEX1, m_linetypeId),  CX_ID_VAR(DIMLTEX2, m_linetypeId),
  };
#undef CX_ID_VAR
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << text(c.name).c_str());
    c.set(m_pDb, c.accepted);
    EXPECT_EQ(c.get(m_pDb), c.accepted);
    const Refusal r = refusalOf([&] { c.set(m_pDb, m_layerId); });
    EXPECT_TRUE(r.refused);
    EXPECT_EQ(r.name, lower(c.name));
    EXPECT_TRUE(std::isnan(r.lower));
    EXPECT_EQ(c.get(m_pDb), c.accepted);
    c.set(m_pDb, OdDbObjectId());
    EXPECT_TRUE(c.get(m_pDb).isNull());
  }
  // Without its table no record is accepted; the null id still is.
  m_pDb->impl()->m_blockTableId = OdDbObjectId();
  EXPECT_TRUE(refusalOf([&] { m_pDb->setDIMBLK(m_blockId); }).refused);
  m_pDb->setDIMBLK(OdDbObjectId());
}

TEST_F(DimVarSettersTest, StringsAndBools)
{
  m_pDb->setDIMAPOST(L"mm");
  m_pDb->setDIMPOST(L"<>mm");
  m_pDb->setDIMMZS(L"cm");
  m_pDb->setDIMALTMZS(L"");
  EXPECT_EQ(text(m_pDb->getDIMAPOST()), L"mm");
  EXPECT_EQ(text(m_pDb->getDIMPOST()), L"<>mm");
  EXPECT_EQ(text(m_pDb->getDIMMZS()), L"cm");
  EXPECT_EQ(text(m_pDb->getDIMALTMZS()), L"");

  OdSmartPtr<RecordingReactor> pReactor = OdRxObjectImpl<RecordingReactor>::createObject();
  m_pDb->addReactor(pReactor);
  m_pDb->setDIMAPOST(L"mm");
  EXPECT_TRUE(pReactor->heard.empty());
  m_pDb->setDIMAPOST(L"MM");
  EXPECT_EQ(pReactor->heard, (std::vector<std::wstring>{L"will DIMAPOST", L"changed DIMAPOST"}));
  pReactor->heard.clear();
  m_pDb->setDIMSAH(m_pDb->getDIMSAH());
  EXPECT_TRUE(pReactor->heard.empty());
  m_pDb->setDIMSAH(!m_pDb->getDIMSAH());
  EXPECT_EQ(pReactor->heard.size(), 2u);
  m_pDb->removeReactor(pReactor);
}

TEST_F(DimVarSettersTest, NotificationsCarryTheNameInCapitals)
{
  OdSmartPtr<RecordingReactor> pReactor = OdRxObjectImpl<RecordingReactor>::createObject();
  m_pDb->addReactor(pReactor);
  m_pDb->setDIMADEC(m_pDb->getDIMADEC());
  EXPECT_TRUE(pReactor->heard.empty());
  m_pDb->setDIMADEC(OdInt16(m_pDb->getDIMADEC() == 4 ? 5 : 4));
  EXPECT_EQ(pReactor->heard,
            (std::vector<std::wstring>{L"will DIMADEC", L"own will", L"changed DIMADEC", L"own changed"}));
  pReactor->heard.clear();
  const Refusal r = refusalOf([&] { m_pDb->setDIMADEC(9); });
  EXPECT_EQ(r.name, L"dimadec");
  EXPECT_TRUE(pReactor->heard.empty());

  // A NaN always counts as a change; -0.0 where 0.0 is stored never does.
  m_pDb->setDIMCEN(kNaN);
  m_pDb->setDIMCEN(kNaN);
  EXPECT_EQ(pReactor->heard.size(), 4u);
  pReactor->heard.clear();
  m_pDb->setDIMGAP(0.0);
  pReactor->heard.clear();
  m_pDb->setDIMGAP(-0.0);
  EXPECT_TRUE(pReactor->heard.empty());
  m_pDb->removeReactor(pReactor);
}

// Every variable: a change undone gives the old value back, redone the new.
TEST_F(DimVarSettersTest, UndoAndRedoOfEveryVariable)
{
  struct Case
  {
    const wchar_t* name;
    std::function<void(OdDbDatabase*, int)> set;  // 0: first value, 1: second
    std::function<bool(OdDbDatabase*, int)> holds;
  };
#define CX_UNDO_VAR(NAME, A, B)                                                                  \
  Case                                                                                           \
  {                                                                                              \
    L## #NAME, [=](OdDbDatabase* pDb, int which) { pDb->set##NAME(which ? B : A); },             \
        [=](OdDbDatabase* pDb, int which) { return pDb->get##NAME() == (which ? B : A); }        \
  }
  const OdDbObjectId block = m_blockId, style = m_textStyleId, linetype = m_linetypeId, none;
  const OdString s1(L"a"), s2(L"B");
  const std::vector<Case> cases = {
      CX_UNDO_VAR(DIMADEC, OdInt16(1), OdInt16(7)),     CX_UNDO_VAR(DIMALT, false, true),
      CX_UNDO_VAR(DIMALTD, OdUInt16(2), OdUInt16(8)),   CX_UNDO_VAR(DIMALTF, 25.4, 2.0),
      CX_UNDO_VAR(DIMALTRND, 0.0, 0.5),                 CX_UNDO_VAR(DIMALTTD, OdInt16(2), OdInt16(3)),
      CX_UNDO_VAR(DIMALTTZ, OdUInt8(0), OdUInt8(15)),   CX_UNDO_VAR(DIMALTU, OdInt16(2), OdInt16(8)),
      CX_UNDO_VAR(DIMALTZ, OdUInt8(1), OdUInt8(12)),    CX_UNDO_VAR(DIMAPOST, s1, s2),
      CX_UNDO_VAR(DIMASZ, 0.18, 2.5),                   CX_UNDO_VAR(DIMATFIT, OdInt16(3), OdInt16(0)),
      CX_UNDO_VAR(DIMAUNIT, OdInt16(0), OdInt16(4)),    CX_UNDO_VAR(DIMAZIN, OdInt16(0), OdInt16(3)),
      CX_UNDO_VAR(DIMBLK, none, block),                 CX_UNDO_VAR(DIMBLK1, block, none),
      CX_UNDO_VAR(DIMBLK2, none, block),                CX_UNDO_VAR(DIMCEN, 0.09, -2.5),
      CX_UNDO_VAR(DIMDEC, OdInt16(4), OdInt16(2)),      CX_UNDO_VAR(DIMDLE, 0.0, 1.25),
      CX_UNDO_VAR(DIMDLI, 0.38, 3.75),                  CX_UNDO_VAR(DIMDSEP, OdInt16(46), OdInt16(44)),
      CX_UNDO_VAR(DIMEXE, 0.18, 1.25),                  CX_UNDO_VAR(DIMEXO, 0.0625, 0.625),
      CX_UNDO_VAR(DIMFRAC, OdInt16(0), OdInt16(2)),     CX_UNDO_VAR(DIMGAP, 0.09, -0.625),
      CX_UNDO_VAR(DIMJUST, OdUInt16(0), OdUInt16(4)),   CX_UNDO_VAR(DIMLDRBLK, block, none),
      CX_UNDO_VAR(DIMLFAC, 1.0, -2.0),                  CX_UNDO_VAR(DIMLIM, true, false),
      CX_UNDO_VAR(DIMLUNIT, OdInt16(2), OdInt16(6)),    CX_UNDO_VAR(DIMLWD, OdInt32(211), OdInt32(0)),
      CX_UNDO_VAR(DIMLWE, OdInt32(-3), OdInt32(158)),   CX_UNDO_VAR(DIMPOST, s2, s1),
      CX_UNDO_VAR(DIMRND, 0.0, 0.25),                   CX_UNDO_VAR(DIMSAH, false, true),
      CX_UNDO_VAR(DIMSCALE, 1.0, 0.0),                  CX_UNDO_VAR(DIMSD1, true, false),
      CX_UNDO_VAR(DIMSD2, false, true),                 CX_UNDO_VAR(DIMSE1, true, false),
      CX_UNDO_VAR(DIMSE2, false, true),                 CX_UNDO_VAR(DIMSOXD, true, false),
      CX_UNDO_VAR(DIMTAD, OdInt16(0), OdInt16(4)),      CX_UNDO_VAR(DIMTDEC, OdInt16(8), OdInt16(0)),
      CX_UNDO_VAR(DIMTFAC, 1.0, 0.5),                   CX_UNDO_VAR(DIMTIH, false, true),
      CX_UNDO_VAR(DIMTIX, true, false),                 CX_UNDO_VAR(DIMTM, 0.0, -0.1),
      CX_UNDO_VAR(DIMTMOVE, OdInt16(0), OdInt16(2)),    CX_UNDO_VAR(DIMTOFL, true, false),
      CX_UNDO_VAR(DIMTOH, false, true),                 CX_UNDO_VAR(DIMTOL, true, false),
      CX_UNDO_VAR(DIMTOLJ, OdUInt8(0), OdUInt8(2)),     CX_UNDO_VAR(DIMTP, 0.0, 0.1),
      CX_UNDO_VAR(DIMTSZ, 0.0, 0.1),                    CX_UNDO_VAR(DIMTVP, 0.0, -1.0),
      CX_UNDO_VAR(DIMTXSTY, style, none),               CX_UNDO_VAR(DIMTXT, 0.18, 2.5),
      CX_UNDO_VAR(DIMTZIN, OdUInt8(0), OdUInt8(8)),     CX_UNDO_VAR(DIMUPT, true, false),
      CX_UNDO_VAR(DIMZIN, OdUInt8(8), OdUInt8(3)),      CX_UNDO_VAR(DIMFXL, 1.0, -1.0),
      CX_UNDO_VAR(DIMFXLON, false, true),               CX_UNDO_VAR(DIMJOGANG, 0.785, 1.5),
      CX_UNDO_VAR(DIMTFILL, OdInt16(0), OdInt16(2)),    CX_UNDO_VAR(DIMARCSYM, OdInt16(2), OdInt16(1)),
      CX_UNDO_VAR(DIMLTYPE, none, linetype),            CX_UNDO_VAR(DIMLTEX1, linetype, none),
      CX_UNDO_VAR(DIMLTEX2, none, linetype),            CX_UNDO_VAR(DIMTXTDIRECTION, true, false),
      CX_UNDO_VAR(DIMMZF, 100.0, 10.0),                 CX_UNDO_VAR(DIMMZS, s1, s2),
      CX_UNDO_VAR(DIMALTMZF, 100.0, 10.0),              CX_UNDO_VAR(DIMALTMZS, s2, s1),
  };
#undef CX_UNDO_VAR
  EXPECT_EQ(cases.size(), 74u);
  enableUndo();
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << text(c.name).c_str());
    c.set(m_pDb, 0);
    m_pDb->startUndoRecord();
    c.set(m_pDb, 1);
    ASSERT_TRUE(c.holds(m_pDb, 1));
    m_pDb->undo();
    EXPECT_TRUE(c.holds(m_pDb, 0));
    m_pDb->redo();
    EXPECT_TRUE(c.holds(m_pDb, 1));
  }
}

// Undo checks the old value again: one stored without the setter, outside
// its range, is refused when the change is undone.
TEST_F(DimVarSettersTest, UndoRefusesAnOldValueOutOfRange)
{
  enableUndo();
  OdDimensionInfo& stored = *m_pDb->impl();
  stored.setDimadec(20);
  m_pDb->startUndoRecord();
  m_pDb->setDIMADEC(3);
  const Refusal r = refusalOf([&] { m_pDb->undo(); });
  EXPECT_TRUE(r.refused);
  EXPECT_EQ(r.name, L"dimadec");
}

TEST_F(DimVarSettersTest, ValuesOfAStyleGoThroughTheSetters)
{
  OdSmartPtr<RecordingReactor> pReactor = OdRxObjectImpl<RecordingReactor>::createObject();
  m_pDb->addReactor(pReactor);
  // The header's own values change nothing.
  OdDimensionInfo values(*m_pDb->impl());
  oddbSetDimVarsFromValues(m_pDb, values);
  EXPECT_TRUE(pReactor->heard.empty());

  values.setDimadec(OdInt16(values.dimadec() == 2 ? 3 : 2));
  values.setDimtxt(4.0);
  oddbSetDimVarsFromValues(m_pDb, values);
  EXPECT_EQ(m_pDb->getDIMADEC(), values.dimadec());
  EXPECT_EQ(m_pDb->getDIMTXT(), 4.0);
  EXPECT_EQ(pReactor->heard.size(), 6u);

  // The first refused value stops the copy: the variables before it changed.
  pReactor->heard.clear();
  values.setDimadec(OdInt16(values.dimadec() == 2 ? 3 : 2));
  values.setDimaltd(9);
  values.setDimaltf(3.0);
  EXPECT_TRUE(refusalOf([&] { oddbSetDimVarsFromValues(m_pDb, values); }).refused);
  EXPECT_EQ(m_pDb->getDIMADEC(), values.dimadec());
  EXPECT_NE(m_pDb->getDIMALTF(), 3.0);
  m_pDb->removeReactor(pReactor);
}

TEST_F(DimVarSettersTest, Colours)
{
  OdCmColor red;
  red.setColorIndex(1);
  OdCmColor byLayer(OdCmEntityColor::kByLayer);
  m_pDb->setDIMCLRD(red);
  m_pDb->setDIMCLRE(byLayer);
  m_pDb->setDIMCLRT(red);
  m_pDb->setDIMTFILLCLR(byLayer);
  EXPECT_EQ(m_pDb->getDIMCLRD(), red);
  EXPECT_EQ(m_pDb->getDIMCLRE(), byLayer);
  EXPECT_EQ(m_pDb->getDIMCLRT(), red);
  EXPECT_EQ(m_pDb->getDIMTFILLCLR(), byLayer);

  enableUndo();
  m_pDb->startUndoRecord();
  m_pDb->setDIMCLRD(byLayer);
  m_pDb->undo();
  EXPECT_EQ(m_pDb->getDIMCLRD(), red);
  m_pDb->redo();
  EXPECT_EQ(m_pDb->getDIMCLRD(), byLayer);
}

TEST_F(DimVarSettersTest, TransparencyByName)
{
  OdResBufPtr pText = OdResBuf::newResBuf(OdResBuf::kRtString);
  pText->setString(L"50");
  oddbSysVarSetCETRANSPARENCY(nullptr, pText);
  oddbSysVarSetCETRANSPARENCY(m_pDb, pText);
  EXPECT_EQ(m_pDb->getCETRANSPARENCY().serializeOut(), 0x0200007Fu);
  pText->setString(L" byblock ");
  oddbSysVarSetHPTRANSPARENCY(m_pDb, pText);
  EXPECT_EQ(m_pDb->getHPTRANSPARENCY().serializeOut(), 0x01000000u);
  pText->setString(L"91");
  EXPECT_EQ(errorCode([&] { oddbSysVarSetHPTRANSPARENCY(m_pDb, pText); }), eOutOfRange);
  EXPECT_EQ(m_pDb->getHPTRANSPARENCY().serializeOut(), 0x01000000u);
}
