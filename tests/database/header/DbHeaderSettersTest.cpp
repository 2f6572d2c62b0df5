// The typed setters of the header variables: their checks by value kind, the
// comparison with the stored value, the notifications, undo and redo, the
// compound UCS setters and the dimension form of the protocol.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "DbHeaderSetterProtocol.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbObjectImpl.h"
#include "OdDbUndoFilerImpl.h"
#include "../../runtime/RuntimeTestSupport.h"
#include "DbClassesTestSupport.h"
#include "Ge/OdGeVector3d.h"
#include "OdCmColor.h"
#include "OdCmTransparency.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseReactor.h"
#include "OdDbDictionary.h"
#include "OdDbRegAppTable.h"
#include "OdDbRegAppTableRecord.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableIterator.h"
#include "OdDbSymbolTableRecord.h"
#include "OdDbUndoFiler.h"
#include "OdEditorReactor.h"
#include "OdError_InvalidSysvarValue.h"
#include "OdInvalidSysvarValueErrCtx.h"
#include "OdResBuf.h"
#include "OdRxDictionary.h"
#include "OdRxEvent.h"
#include "OdRxEventImpl.h"
#include "OdStaticRxObject.h"
#include "OdSysVarValidator.h"
#include "RxObjectImpl.h"
#include "RxSystemRegistry.h"

namespace
{
OdResult codeOf(const std::function<void()>& fn)
{
  try
  {
    fn();
  }
  catch (const OdError& e)
  {
    return e.code();
  }
  return eOk;
}

std::string narrow(const OdString& text)
{
  std::string result;
  for (int i = 0; i < text.getLength(); ++i) result += char(text[i]);
  return result;
}

// One log shared by the database reactors and the editor reactor, so that
// the order across both kinds shows.
std::vector<std::string> g_log;

// Hears every header and dimension notification, generic and per variable.
class Recorder : public OdStaticRxObject<OdDbDatabaseReactor>
{
 public:
  std::string tag;
  void headerSysVarWillChange(const OdDbDatabase*, const OdString& name) override
  {
    g_log.push_back(tag + "will " + narrow(name));
  }
  void headerSysVarChanged(const OdDbDatabase*, const OdString& name) override
  {
    g_log.push_back(tag + "changed " + narrow(name));
  }
#define CX_WILL(NAME) \
  void headerSysVar##NAME##WillChange(const OdDbDatabase*) override { g_log.push_back(tag + "will" #NAME); }
#define CX_NO_WILL(NAME)
#define CX_CHANGED(NAME) \
  void headerSysVar##NAME##Changed(const OdDbDatabase*) override { g_log.push_back(tag + "changed" #NAME); }
  ODDB_HEADER_VARS(CX_WILL, CX_NO_WILL)
  ODDB_DIM_VARS(CX_WILL)
  ODDB_HEADER_VARS(CX_CHANGED, CX_CHANGED)
  ODDB_DIM_VARS(CX_CHANGED)
#undef CX_CHANGED
#undef CX_NO_WILL
#undef CX_WILL
};

class EditorRecorder : public OdEditorReactor
{
 public:
  void sysVarWillChange(OdDbDatabase*, const OdString& name) override
  {
    g_log.push_back("editor will " + narrow(name));
  }
  void sysVarChanged(OdDbDatabase*, const OdString& name) override
  {
    g_log.push_back("editor changed " + narrow(name));
  }
};

// What a call is expected to do.
struct Outcome
{
  enum Kind
  {
    kStored,
    kRefusedWithoutLimits,
    kRefusedWithIntLimits,
    kRefusedWithRealLimits
  } kind;
  double lower;
  double upper;
};
const Outcome kStored = {Outcome::kStored, 0, 0};
const Outcome kRefused = {Outcome::kRefusedWithoutLimits, 0, 0};
Outcome limits(OdInt32 lower, OdInt32 upper)
{
  return {Outcome::kRefusedWithIntLimits, double(lower), double(upper)};
}
Outcome realLimits(double lower, double upper)
{
  return {Outcome::kRefusedWithRealLimits, lower, upper};
}

class HeaderSetters : public ::testing::Test
{
 public:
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
        .add<OdDbRegAppTableRecord>()
        .add<OdRxEvent>()
        .add<OdRxEventImpl>()
        .add<OdRxEventReactor>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  void SetUp() override
  {
    g_log.clear();
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    m_pDb->addReactor(&m_recorder);
  }
  void TearDown() override
  {
    m_pDb->removeReactor(&m_recorder);
    m_pDb.release();
  }

  OdDbDatabaseImpl* impl() const { return m_pDb->impl(); }
  void enableUndo()
  {
    impl()->m_undoDisabled = 0;
    m_pDb->startUndoRecord();
  }

  // A registered-application table standing in for a table the database
  // does not have yet, with records of the given names.
  OdDbObjectId addTable(std::vector<OdDbObjectId>& records, std::initializer_list<const wchar_t*> names)
  {
    OdDbRegAppTablePtr pTable = OdDbRegAppTable::createObject();
    const OdDbObjectId tableId = m_pDb->addObject(pTable);
    for (const wchar_t* name : names)
    {
      OdDbRegAppTableRecordPtr pRecord = OdDbRegAppTableRecord::createObject();
      pRecord->setName(OdString(name));
      records.push_back(pTable->add(pRecord));
    }
    return tableId;
  }
  // A named objects dictionary for the database.
  OdDbObjectId addNamedObjectsDictionary()
  {
    OdDbDictionaryPtr pRoot = OdDbDictionary::createObject();
    impl()->m_namedObjectsDictionaryId = m_pDb->addObject(pRoot);
    return impl()->m_namedObjectsDictionaryId;
  }

  // Runs one call and checks its outcome: a stored value reads back through
  // the getter; a refusal is OdError_InvalidSysvarValue (code 5) naming the
  // variable with the expected limits, and leaves the value and the
  // reactors untouched.
  template <class T>
  void expectOutcome(const char* name, const std::function<void()>& set, const std::function<T()>& get,
                     const T& value, const Outcome& outcome, const std::function<bool(const T&, const T&)>& same)
  {
    SCOPED_TRACE(name);
    const T before = get();
    g_log.clear();
    try
    {
      set();
      EXPECT_EQ(outcome.kind, Outcome::kStored) << "the value was stored";
      EXPECT_TRUE(same(get(), value));
    }
    catch (const OdError_InvalidSysvarValue& e)
    {
      EXPECT_NE(outcome.kind, Outcome::kStored) << narrow(e.description());
      EXPECT_EQ(e.code(), eInvalidInput);
      const OdInvalidSysvarValueErrCtx* pContext = e.sysvarContext();
      ASSERT_NE(pContext, nullptr);
      EXPECT_EQ(narrow(pContext->name()), name);
      switch (outcome.kind)
      {
        case Outcome::kRefusedWithoutLimits:
          EXPECT_TRUE(pContext->lowerLimit().isNull());
          EXPECT_TRUE(pContext->upperLimit().isNull());
          break;
        case Outcome::kRefusedWithIntLimits:
          ASSERT_FALSE(pContext->lowerLimit().isNull());
          EXPECT_EQ(pContext->lowerLimit()->restype(), OdResBuf::kRtLong);
          EXPECT_EQ(pContext->lowerLimit()->getInt32(), OdInt32(outcome.lower));
          EXPECT_EQ(pContext->upperLimit()->getInt32(), OdInt32(outcome.upper));
          break;
        case Outcome::kRefusedWithRealLimits:
          ASSERT_FALSE(pContext->lowerLimit().isNull());
          EXPECT_EQ(pContext->lowerLimit()->restype(), OdResBuf::kRtDouble);
          EXPECT_EQ(pContext->lowerLimit()->getDouble(), outcome.lower);
          EXPECT_EQ(pContext->upperLimit()->getDouble(), outcome.upper);
          break;
        default:
          break;
      }
      EXPECT_TRUE(same(get(), before)) << "unchanged after the refusal";
      EXPECT_TRUE(g_log.empty());
    }
  }

  static ScopedClasses* s_classes;
  OdDbDatabasePtr m_pDb;
  Recorder m_recorder;
};

ScopedClasses* HeaderSetters::s_classes = nullptr;

// One call of a typed setter with the value and what it should do; the
// getter reads the variable back.
template <class V>
struct Case
{
  const char* name;
  std::function<void(OdDbDatabase*, const V&)> set;
  std::function<V(OdDbDatabase*)> get;
  V value;
  Outcome outcome;
};

#define CX_ACCESS(NAME)                                          \
  [](OdDbDatabase* pDb, const auto& value) { pDb->set##NAME(value); }, \
      [](OdDbDatabase* pDb) { return pDb->get##NAME(); }

template <class V>
void runCases(HeaderSetters& fixture, OdDbDatabase* pDb, const std::vector<Case<V>>& cases,
              const std::function<bool(const V&, const V&)>& same)
{
  for (const auto& c : cases)
  {
    fixture.expectOutcome<V>(
        c.name, [&] { c.set(pDb, c.value); }, [&] { return c.get(pDb); }, c.value, c.outcome, same);
  }
}
}  // namespace

// The 16-bit ranges and the setters' own tests of 16-bit values.
TEST_F(HeaderSetters, Int16Values)
{
  typedef Case<OdInt16> C;
  const std::vector<C> cases = {
      {"ATTMODE", CX_ACCESS(ATTMODE), 2, kStored},
      {"ATTMODE", CX_ACCESS(ATTMODE), 3, limits(0, 2)},
      {"ATTMODE", CX_ACCESS(ATTMODE), -1, limits(0, 2)},
      {"LUNITS", CX_ACCESS(LUNITS), 0, limits(1, 5)},
      {"LUNITS", CX_ACCESS(LUNITS), 5, kStored},
      {"SPLINETYPE", CX_ACCESS(SPLINETYPE), 4, limits(5, 6)},
      {"SURFTYPE", CX_ACCESS(SURFTYPE), 8, kStored},
      {"SURFTYPE", CX_ACCESS(SURFTYPE), 9, limits(5, 8)},
      {"SURFU", CX_ACCESS(SURFU), 200, kStored},
      {"SURFU", CX_ACCESS(SURFU), 201, limits(0, 200)},
      {"SURFV", CX_ACCESS(SURFV), -1, limits(0, 200)},
      {"MAXACTVP", CX_ACCESS(MAXACTVP), 1, limits(2, 64)},
      {"MAXACTVP", CX_ACCESS(MAXACTVP), 65, limits(2, 64)},
      {"SHADEDIF", CX_ACCESS(SHADEDIF), 100, kStored},
      {"SHADEDIF", CX_ACCESS(SHADEDIF), 101, limits(0, 100)},
      {"PDMODE", CX_ACCESS(PDMODE), 35, kStored},
      {"PDMODE", CX_ACCESS(PDMODE), 100, kStored},
      {"PDMODE", CX_ACCESS(PDMODE), 5, kRefused},
      {"PDMODE", CX_ACCESS(PDMODE), 37, kRefused},
      {"PDMODE", CX_ACCESS(PDMODE), 128, kRefused},
      {"PDMODE", CX_ACCESS(PDMODE), -1, kRefused},
      {"SPLINESEGS", CX_ACCESS(SPLINESEGS), 0, kRefused},
      {"SPLINESEGS", CX_ACCESS(SPLINESEGS), -8, kStored},
      {"SURFTAB1", CX_ACCESS(SURFTAB1), -300, kStored},
      {"TSTACKSIZE", CX_ACCESS(TSTACKSIZE), 125, kStored},
      {"TSTACKSIZE", CX_ACCESS(TSTACKSIZE), 24, limits(25, 125)},
      {"TSTACKSIZE", CX_ACCESS(TSTACKSIZE), -1, limits(25, 125)},
      {"ISOLINES", CX_ACCESS(ISOLINES), 2047, kStored},
      {"ISOLINES", CX_ACCESS(ISOLINES), 2048, limits(0, 2047)},
      {"TEXTQLTY", CX_ACCESS(TEXTQLTY), 101, limits(0, 100)},
      {"LAYERNOTIFY", CX_ACCESS(LAYERNOTIFY), -63, kStored},
      {"LAYERNOTIFY", CX_ACCESS(LAYERNOTIFY), -64, limits(-63, 63)},
      {"INTERSECTIONCOLOR", CX_ACCESS(INTERSECTIONCOLOR), 257, kStored},
      {"OBSCUREDCOLOR", CX_ACCESS(OBSCUREDCOLOR), 258, limits(0, 257)},
      {"OBSCUREDLTYPE", CX_ACCESS(OBSCUREDLTYPE), 12, limits(0, 11)},
      {"UCSORTHOVIEW", CX_ACCESS(UCSORTHOVIEW), 7, limits(0, 6)},
      {"HALOGAP", CX_ACCESS(HALOGAP), -5, kStored},
      {"DXEVAL", CX_ACCESS(DXEVAL), 512, limits(0, 511)},
      {"VSAZEBRASIZE", CX_ACCESS(VSAZEBRASIZE), -32768, kStored},
      {"VSAZEBRASIZE", CX_ACCESS(VSAZEBRASIZE), 32767, kStored},
      {"VSAZEBRADIRECTION", CX_ACCESS(VSAZEBRADIRECTION), 91, limits(0, 90)},
      {"POINTCLOUDPOINTSIZE", CX_ACCESS(POINTCLOUDPOINTSIZE), 0, limits(1, 10)},
      {"XREFOVERRIDE", CX_ACCESS(XREFOVERRIDE), 2, limits(0, 1)},
  };
  runCases<OdInt16>(*this, m_pDb.get(), cases, [](const OdInt16& a, const OdInt16& b) { return a == b; });
}

// 8-bit and 32-bit values: ranges with the lower limit 0 refuse every
// negative value; the lineweight takes its own list.
TEST_F(HeaderSetters, Int8AndInt32Values)
{
  typedef Case<OdInt8> C8;
  const std::vector<C8> bytes = {
      {"DRAWORDERCTL", CX_ACCESS(DRAWORDERCTL), 3, kStored},
      {"DRAWORDERCTL", CX_ACCESS(DRAWORDERCTL), 4, limits(0, 3)},
      {"DRAWORDERCTL", CX_ACCESS(DRAWORDERCTL), -1, limits(0, 3)},
      {"SOLIDHIST", CX_ACCESS(SOLIDHIST), 2, limits(0, 1)},
      {"SHOWHIST", CX_ACCESS(SHOWHIST), 3, limits(0, 2)},
      {"ANNOTATIVEDWG", CX_ACCESS(ANNOTATIVEDWG), 1, kStored},
      {"ANNOTATIVEDWG", CX_ACCESS(ANNOTATIVEDWG), 2, limits(0, 1)},
  };
  runCases<OdInt8>(*this, m_pDb.get(), bytes, [](const OdInt8& a, const OdInt8& b) { return a == b; });

  typedef Case<OdInt8> CFrame;
  const std::vector<CFrame> frames = {
      {"DWFFRAME", CX_ACCESS(DWFFRAME), 2, kStored},
      {"DWFFRAME", CX_ACCESS(DWFFRAME), 3, limits(0, 2)},
      {"DGNFRAME", CX_ACCESS(DGNFRAME), -1, limits(0, 2)},
  };
  runCases<OdInt8>(*this, m_pDb.get(), frames, [](const OdInt8& a, const OdInt8& b) { return a == b; });

  typedef Case<OdInt32> C32;
  const std::vector<C32> words = {
      {"MEASUREMENT", CX_ACCESS(MEASUREMENT), 2, limits(0, 1)},
      {"ENDCAPS", CX_ACCESS(ENDCAPS), 4, limits(0, 3)},
      {"JOINSTYLE", CX_ACCESS(JOINSTYLE), -1, limits(0, 3)},
      {"INSUNITS", CX_ACCESS(INSUNITS), 21, limits(0, 20)},
      {"INSUNITS", CX_ACCESS(INSUNITS), 20, kStored},
      {"CELWEIGHT", CX_ACCESS(CELWEIGHT), 211, kStored},
      {"CELWEIGHT", CX_ACCESS(CELWEIGHT), 0, kStored},
      {"CELWEIGHT", CX_ACCESS(CELWEIGHT), -3, kStored},
      {"CELWEIGHT", CX_ACCESS(CELWEIGHT), 212, kRefused},
      {"CELWEIGHT", CX_ACCESS(CELWEIGHT), 4, kRefused},
      {"CELWEIGHT", CX_ACCESS(CELWEIGHT), -4, kRefused},
      {"LOFTPARAM", CX_ACCESS(LOFTPARAM), 16, limits(0, 15)},
      {"LOFTNORMALS", CX_ACCESS(LOFTNORMALS), 7, limits(0, 6)},
      {"TIMEZONE", CX_ACCESS(TIMEZONE), -12000, kStored},
      {"TIMEZONE", CX_ACCESS(TIMEZONE), 13001, limits(-12000, 13000)},
      {"CSHADOW", CX_ACCESS(CSHADOW), 4, limits(0, 3)},
      {"CEPSNTYPE", CX_ACCESS(CEPSNTYPE), 100000, kStored},
  };
  runCases<OdInt32>(*this, m_pDb.get(), words, [](const OdInt32& a, const OdInt32& b) { return a == b; });

  // While the drawing holds annotative objects, ANNOTATIVEDWG takes nothing.
  impl()->m_annotativeObjectCount = 1;
  expectOutcome<OdInt8>(
      "ANNOTATIVEDWG", [&] { m_pDb->setANNOTATIVEDWG(0); }, [&] { return m_pDb->getANNOTATIVEDWG(); }, 0, kRefused,
      [](const OdInt8& a, const OdInt8& b) { return a == b; });
}

// Doubles: bounds without limits, real ranges with them; NaN and the
// infinities are refused wherever a range or bound is checked and pass where
// nothing is checked.
TEST_F(HeaderSetters, DoubleValues)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  typedef Case<double> C;
  const std::vector<C> cases = {
      {"LTSCALE", CX_ACCESS(LTSCALE), 1e-300, kStored},
      {"LTSCALE", CX_ACCESS(LTSCALE), 0.0, kRefused},
      {"LTSCALE", CX_ACCESS(LTSCALE), -0.0, kRefused},
      {"LTSCALE", CX_ACCESS(LTSCALE), -1.0, kRefused},
      {"LTSCALE", CX_ACCESS(LTSCALE), nan, kRefused},
      {"LTSCALE", CX_ACCESS(LTSCALE), inf, kRefused},
      {"TRACEWID", CX_ACCESS(TRACEWID), -0.0, kStored},
      {"TRACEWID", CX_ACCESS(TRACEWID), -1e-300, kRefused},
      {"TRACEWID", CX_ACCESS(TRACEWID), nan, kRefused},
      {"CELTSCALE", CX_ACCESS(CELTSCALE), 0.0, kRefused},
      {"FILLETRAD", CX_ACCESS(FILLETRAD), -inf, kRefused},
      {"FACETRES", CX_ACCESS(FACETRES), 0.01, kStored},
      {"FACETRES", CX_ACCESS(FACETRES), 10.0, kStored},
      {"FACETRES", CX_ACCESS(FACETRES), 0.0099, realLimits(0.01, 10.0)},
      {"FACETRES", CX_ACCESS(FACETRES), 10.5, realLimits(0.01, 10.0)},
      {"FACETRES", CX_ACCESS(FACETRES), nan, realLimits(0.01, 10.0)},
      {"PSVPSCALE", CX_ACCESS(PSVPSCALE), -0.0, kStored},
      {"PSVPSCALE", CX_ACCESS(PSVPSCALE), -0.5, kRefused},
      {"MSOLESCALE", CX_ACCESS(MSOLESCALE), 2.5, kStored},
      {"MSOLESCALE", CX_ACCESS(MSOLESCALE), -0.5, kRefused},
      {"PSOLWIDTH", CX_ACCESS(PSOLWIDTH), 1e-310, realLimits(2.2250738585072014e-308, 1.7976931348623157e+308)},
      {"PSOLWIDTH", CX_ACCESS(PSOLWIDTH), inf, realLimits(2.2250738585072014e-308, 1.7976931348623157e+308)},
      {"PSOLWIDTH", CX_ACCESS(PSOLWIDTH), 1.7976931348623157e+308, kStored},
      {"LOFTANG1", CX_ACCESS(LOFTANG1), 6.3, realLimits(0.0, 6.283185307179586)},
      {"LOFTMAG2", CX_ACCESS(LOFTMAG2), 1e+101, realLimits(0.0, 1e+100)},
      {"LATITUDE", CX_ACCESS(LATITUDE), 90.0, kStored},
      {"LATITUDE", CX_ACCESS(LATITUDE), 90.5, realLimits(-90.0, 90.0)},
      {"LONGITUDE", CX_ACCESS(LONGITUDE), -180.5, realLimits(-180.0, 180.0)},
      {"STEPSPERSEC", CX_ACCESS(STEPSPERSEC), 0.5, realLimits(1.0, 30.0)},
      {"STEPSIZE", CX_ACCESS(STEPSIZE), 0.0, realLimits(0.000001, 1000000.0)},
      {"3DDWFPREC", CX_ACCESS(3DDWFPREC), 6.5, realLimits(1.0, 6.0)},
      {"VSADRAFTANGLELOW", CX_ACCESS(VSADRAFTANGLELOW), -90.00000000005, kStored},
      {"VSADRAFTANGLELOW", CX_ACCESS(VSADRAFTANGLELOW), -90.001, realLimits(-90.0, 90.0)},
      {"VSADRAFTANGLEHIGH", CX_ACCESS(VSADRAFTANGLEHIGH), nan, realLimits(-90.0, 90.0)},
      {"MLEADERSCALE", CX_ACCESS(MLEADERSCALE), 2.5, kStored},
      {"MLEADERSCALE", CX_ACCESS(MLEADERSCALE), -0.5, kRefused},
      {"GEOMARKPOSITIONSIZE", CX_ACCESS(GEOMARKPOSITIONSIZE), -0.001, kRefused},
      {"CENTERLTSCALE", CX_ACCESS(CENTERLTSCALE), 0.0, kRefused},
      {"CENTERLTSCALE", CX_ACCESS(CENTERLTSCALE), 1e-300, kStored},
      {"SECTIONOFFSETINC", CX_ACCESS(SECTIONOFFSETINC), -3.0, kStored},
      {"NORTHDIRECTION", CX_ACCESS(NORTHDIRECTION), -inf, kStored},
  };
  runCases<double>(*this, m_pDb.get(), cases, [](const double& a, const double& b) {
                                     return a == b || (std::isnan(a) && std::isnan(b));
                                   });
}

// Where nothing is checked a NaN is stored, and every further NaN is a
// change again; -0.0 where 0.0 is stored is none.
TEST_F(HeaderSetters, NaNIsAlwaysAChangeAndNegativeZeroNever)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  m_pDb->setANGBASE(0.0);
  g_log.clear();
  m_pDb->setANGBASE(-0.0);
  EXPECT_TRUE(g_log.empty());
  m_pDb->setANGBASE(nan);
  EXPECT_TRUE(std::isnan(m_pDb->getANGBASE()));
  const size_t once = g_log.size();
  EXPECT_EQ(once, 4u);
  m_pDb->setANGBASE(nan);
  EXPECT_EQ(g_log.size(), 2 * once);
}

// TEXTSIZE compares within 1e-10 first: such a value is never refused; a
// NaN ends the call there too, an infinity is refused.
TEST_F(HeaderSetters, TextSizeComparesBeforeItChecks)
{
  m_pDb->setTEXTSIZE(2.5);
  g_log.clear();
  m_pDb->setTEXTSIZE(2.5 + 5e-11);
  EXPECT_EQ(m_pDb->getTEXTSIZE(), 2.5);
  m_pDb->setTEXTSIZE(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(m_pDb->getTEXTSIZE(), 2.5);
  EXPECT_TRUE(g_log.empty());
  m_pDb->setTEXTSIZE(2.5 + 1e-9);
  EXPECT_EQ(m_pDb->getTEXTSIZE(), 2.5 + 1e-9);
  for (double refused : {0.0, -1.0, std::numeric_limits<double>::infinity()})
  {
    expectOutcome<double>(
        "TEXTSIZE", [&] { m_pDb->setTEXTSIZE(refused); }, [&] { return m_pDb->getTEXTSIZE(); }, refused,
        kRefused, [](const double& a, const double& b) { return a == b; });
  }
}

// Colours: CECOLOR refuses None, the other header colours take it; a colour
// by index whose index is out of range is refused everywhere.
TEST_F(HeaderSetters, ColorValues)
{
  OdCmColor none(OdCmEntityColor::kNone);
  OdCmColor red;
  red.setColorIndex(1);
  OdCmColor rgb;
  rgb.setRGB(10, 20, 30);
  OdCmColor named = rgb;
  named.setNames(OdString(L"green"), OdString(L"book"));
  // A true colour turned into a colour by index keeps its low 16 bits as the
  // index: 0x141E here, and 0 for black.
  OdCmColor badIndex = rgb;
  badIndex.setColorMethod(OdCmEntityColor::kByACI);
  OdCmColor zeroIndex(OdCmEntityColor::kByColor);
  zeroIndex.setColorMethod(OdCmEntityColor::kByACI);

  typedef Case<OdCmColor> C;
  const std::vector<C> cases = {
      {"CECOLOR", CX_ACCESS(CECOLOR), red, kStored},
      {"CECOLOR", CX_ACCESS(CECOLOR), rgb, kStored},
      {"CECOLOR", CX_ACCESS(CECOLOR), named, kStored},
      {"CECOLOR", CX_ACCESS(CECOLOR), none, kRefused},
      {"CECOLOR", CX_ACCESS(CECOLOR), badIndex, kRefused},
      {"CECOLOR", CX_ACCESS(CECOLOR), zeroIndex, kRefused},
      {"HPCOLOR", CX_ACCESS(HPCOLOR), none, kStored},
      {"HPBACKGROUNDCOLOR", CX_ACCESS(HPBACKGROUNDCOLOR), badIndex, kRefused},
      {"INTERFERECOLOR", CX_ACCESS(INTERFERECOLOR), rgb, kStored},
  };
  runCases<OdCmColor>(*this, m_pDb.get(), cases,
                                                   [](const OdCmColor& a, const OdCmColor& b) { return a == b; });
}

TEST_F(HeaderSetters, TransparencyValues)
{
  const OdCmTransparency dot(0x03000000u);
  const OdCmTransparency alpha(0x020000A0u);
  typedef Case<OdCmTransparency> C;
  const std::vector<C> cases = {
      {"CETRANSPARENCY", CX_ACCESS(CETRANSPARENCY), dot, kRefused},
      {"CETRANSPARENCY", CX_ACCESS(CETRANSPARENCY), alpha, kStored},
      {"HPTRANSPARENCY", CX_ACCESS(HPTRANSPARENCY), dot, kStored},
  };
  runCases<OdCmTransparency>(*this, m_pDb.get(), cases,
      [](const OdCmTransparency& a, const OdCmTransparency& b) { return a == b; });
}

// Points within 1e-10 of the stored one change nothing and keep the stored
// coordinates; farther ones are stored.
TEST_F(HeaderSetters, PointsCompareWithinTolerance)
{
  m_pDb->setPINSBASE(OdGePoint3d(1, 2, 3));
  g_log.clear();
  m_pDb->setPINSBASE(OdGePoint3d(1 + 1e-11, 2, 3));
  EXPECT_EQ(m_pDb->getPINSBASE().x, 1.0);
  EXPECT_TRUE(g_log.empty());
  m_pDb->setPINSBASE(OdGePoint3d(1 + 1e-9, 2, 3));
  EXPECT_EQ(m_pDb->getPINSBASE().x, 1 + 1e-9);

  m_pDb->setHPORIGIN(OdGePoint2d(5, 5));
  g_log.clear();
  m_pDb->setHPORIGIN(OdGePoint2d(5, 5 + 1e-11));
  EXPECT_EQ(m_pDb->getHPORIGIN().y, 5.0);
  EXPECT_TRUE(g_log.empty());
  m_pDb->setLIMMAX(OdGePoint2d(5, 5 + 2e-10));
  EXPECT_EQ(m_pDb->getLIMMAX().y, 5 + 2e-10);
}

// Strings are compared with letter case; the empty string is a value like
// any other.
TEST_F(HeaderSetters, StringsCompareWithCase)
{
  m_pDb->setMENUNAME(OdString(L"ABC"));
  g_log.clear();
  m_pDb->setMENUNAME(OdString(L"ABC"));
  EXPECT_TRUE(g_log.empty());
  m_pDb->setMENUNAME(OdString(L"abc"));
  EXPECT_EQ(m_pDb->getMENUNAME(), OdString(L"abc"));
  EXPECT_FALSE(g_log.empty());
  m_pDb->setCENTERLAYER(OdString(L"Layer"));
  m_pDb->setCENTERLAYER(OdString());
  EXPECT_TRUE(m_pDb->getCENTERLAYER().isEmpty());
}

// Ids of a symbol table: CLAYER takes records of the layer table only (a
// registered-application table stands in for it), DIMLAYER the null id too;
// the UCS names and bases the null id or a record of the UCS table.
TEST_F(HeaderSetters, TableRecordIds)
{
  std::vector<OdDbObjectId> layers;
  std::vector<OdDbObjectId> others;
  std::vector<OdDbObjectId> ucss;
  // No layer table: no id is a layer.
  typedef Case<OdDbObjectId> C;
  impl()->m_layerTableId = OdDbObjectId();
  const OdDbObjectId otherTable = addTable(others, {L"X"});
  runCases<OdDbObjectId>(
      *this, m_pDb.get(), std::vector<C>{{"CLAYER", CX_ACCESS(CLAYER), others[0], kRefused}},
      [](const OdDbObjectId& a, const OdDbObjectId& b) { return a == b; });

  impl()->m_layerTableId = addTable(layers, {L"0", L"Walls"});
  impl()->m_ucsTableId = addTable(ucss, {L"Front"});
  const std::vector<C> cases = {
      {"CLAYER", CX_ACCESS(CLAYER), layers[1], kStored},
      {"CLAYER", CX_ACCESS(CLAYER), OdDbObjectId(), kRefused},
      {"CLAYER", CX_ACCESS(CLAYER), others[0], kRefused},
      {"CLAYER", CX_ACCESS(CLAYER), otherTable, kRefused},
      {"DIMLAYER", CX_ACCESS(DIMLAYER), layers[0], kStored},
      {"DIMLAYER", CX_ACCESS(DIMLAYER), OdDbObjectId(), kStored},
      {"DIMLAYER", CX_ACCESS(DIMLAYER), others[0], kRefused},
      {"UCSNAME", CX_ACCESS(UCSNAME), ucss[0], kStored},
      {"UCSNAME", CX_ACCESS(UCSNAME), OdDbObjectId(), kStored},
      {"PUCSNAME", CX_ACCESS(PUCSNAME), layers[0], kRefused},
      {"UCSBASE", CX_ACCESS(UCSBASE), others[0], kRefused},
      {"PUCSBASE", CX_ACCESS(PUCSBASE), ucss[0], kStored},
  };
  runCases<OdDbObjectId>(*this, m_pDb.get(), cases,
      [](const OdDbObjectId& a, const OdDbObjectId& b) { return a == b; });
}

// Ids of a dictionary: the dictionary is made in the named objects
// dictionary when missing, and stays even when the id is refused; the
// visual style ids take the null id without making anything.
TEST_F(HeaderSetters, DictionaryEntryIds)
{
  const OdDbObjectId rootId = addNamedObjectsDictionary();
  typedef Case<OdDbObjectId> C;
  OdDbDictionaryPtr pLoose = OdDbDictionary::createObject();
  const OdDbObjectId looseId = m_pDb->addObject(pLoose);
  runCases<OdDbObjectId>(
      *this, m_pDb.get(),
      std::vector<C>{{"CMLSTYLE", CX_ACCESS(CMLSTYLE), looseId, kRefused},
                     {"DRAGVS", CX_ACCESS(DRAGVS), OdDbObjectId(), kStored}},
      [](const OdDbObjectId& a, const OdDbObjectId& b) { return a == b; });
  {
    OdDbDictionaryPtr pRoot = rootId.openObject(kOpenForRead);
    EXPECT_TRUE(pRoot->has(OdString(L"ACAD_MLINESTYLE")));
    EXPECT_FALSE(pRoot->has(OdString(L"ACAD_VISUALSTYLE")));
  }

  // An entry of the multiline style dictionary is taken.
  OdDbObjectId styleId;
  {
    OdDbDictionaryPtr pRoot = rootId.openObject(kOpenForRead);
    OdDbDictionaryPtr pStyles = pRoot->getAt(OdString(L"ACAD_MLINESTYLE")).openObject(kOpenForWrite);
    OdDbDictionaryPtr pEntry = OdDbDictionary::createObject();
    styleId = pStyles->setAt(OdString(L"Standard"), pEntry);
  }
  runCases<OdDbObjectId>(
      *this, m_pDb.get(),
      std::vector<C>{{"CMLSTYLE", CX_ACCESS(CMLSTYLE), styleId, kStored},
                     {"CTABLESTYLE", CX_ACCESS(CTABLESTYLE), styleId, kRefused},
                     {"CMATERIAL", CX_ACCESS(CMATERIAL), OdDbObjectId(), kRefused},
                     {"INTERFEREVPVS", CX_ACCESS(INTERFEREVPVS), styleId, kRefused}},
      [](const OdDbObjectId& a, const OdDbObjectId& b) { return a == b; });
}

// One change: the generic will-change, the variable's own, the editor's;
// then the same three for the change, with the getter answering the old
// value before and the new one after.
TEST_F(HeaderSetters, NotificationsInOrder)
{
  OdRxDictionary* pRegistry = odrxGetSystemRegistry();
  OdRxDictionaryPtr pOwnRegistry;
  if (!pRegistry)
  {
    pOwnRegistry = odrxCreateSyncDictionary();
    odrxSetSystemRegistry(pOwnRegistry.get());
  }
  OdSmartPtr<OdRxEventImpl> pEvent = OdRxObjectImpl<OdRxEventImpl>::createObject();
  odrxGetSystemRegistry()->putAt(OdString(L"OdRxEvent"), pEvent.get());
  OdSmartPtr<EditorRecorder> pEditor = OdRxObjectImpl<EditorRecorder>::createObject();
  pEvent->addReactor(pEditor.get());

  m_pDb->setANGBASE(0.0);
  g_log.clear();
  m_pDb->setANGBASE(1.0);
  const std::vector<std::string> expected = {"will ANGBASE",    "willANGBASE",    "editor will ANGBASE",
                                             "changed ANGBASE", "changedANGBASE", "editor changed ANGBASE"};
  EXPECT_EQ(g_log, expected);

  // A second database reactor hears each notification once, after the first.
  Recorder second;
  second.tag = "2:";
  m_pDb->addReactor(&second);
  g_log.clear();
  m_pDb->setORTHOMODE(true);
  const std::vector<std::string> both = {"will ORTHOMODE",    "2:will ORTHOMODE",    "willORTHOMODE",
                                         "2:willORTHOMODE",   "editor will ORTHOMODE", "changed ORTHOMODE",
                                         "2:changed ORTHOMODE", "changedORTHOMODE",  "2:changedORTHOMODE",
                                         "editor changed ORTHOMODE"};
  EXPECT_EQ(g_log, both);
  m_pDb->removeReactor(&second);

  pEvent->removeReactor(pEditor.get());
  odrxGetSystemRegistry()->remove(OdString(L"OdRxEvent"));
  if (!pOwnRegistry.isNull()) odrxSetSystemRegistry(nullptr);
}

// Set, undo and redo give the old value, then the new one, for each value
// kind; the replay goes through the setter and so notifies again.
TEST_F(HeaderSetters, UndoAndRedoEveryKind)
{
  OdCmColor blue;
  blue.setColorIndex(5);
  struct Step
  {
    const char* name;
    std::function<void()> set;
    std::function<std::string()> read;
  };
  auto num = [](double v) { return std::to_string(v); };
  const std::vector<Step> steps = {
      {"ANGDIR", [&] { m_pDb->setANGDIR(true); }, [&] { return num(m_pDb->getANGDIR()); }},
      {"ATTMODE", [&] { m_pDb->setATTMODE(2); }, [&] { return num(m_pDb->getATTMODE()); }},
      {"DRAWORDERCTL", [&] { m_pDb->setDRAWORDERCTL(1); }, [&] { return num(m_pDb->getDRAWORDERCTL()); }},
      {"CELWEIGHT", [&] { m_pDb->setCELWEIGHT(211); }, [&] { return num(m_pDb->getCELWEIGHT()); }},
      {"TIMEZONE", [&] { m_pDb->setTIMEZONE(-12000); }, [&] { return num(m_pDb->getTIMEZONE()); }},
      {"LTSCALE", [&] { m_pDb->setLTSCALE(3.5); }, [&] { return num(m_pDb->getLTSCALE()); }},
      {"EXTMIN", [&] { m_pDb->setEXTMIN(OdGePoint3d(1, 2, 3)); }, [&] { return num(m_pDb->getEXTMIN().z); }},
      {"LIMMAX", [&] { m_pDb->setLIMMAX(OdGePoint2d(7, 8)); }, [&] { return num(m_pDb->getLIMMAX().y); }},
      {"UCSORGTOP", [&] { m_pDb->setWorldUcsBaseOrigin(OdGePoint3d(0, 0, 9), 1); },
       [&] { return num(m_pDb->getUCSORGTOP().z); }},
      {"PROJECTNAME", [&] { m_pDb->setPROJECTNAME(OdString(L"P1")); },
       [&] { return narrow(m_pDb->getPROJECTNAME()); }},
      {"DIMLAYER", [&] { m_pDb->setDIMLAYER(OdDbObjectId()); },
       [&] { return std::to_string(m_pDb->getDIMLAYER().isNull()); }},
      {"CECOLOR", [&] { m_pDb->setCECOLOR(blue); }, [&] { return num(m_pDb->getCECOLOR().colorIndex()); }},
      {"HPTRANSPARENCY", [&] { m_pDb->setHPTRANSPARENCY(OdCmTransparency(0x02000010u)); },
       [&] { return num(m_pDb->getHPTRANSPARENCY().serializeOut()); }},
  };
  // CELWEIGHT and TIMEZONE start where a narrow record would lose them;
  // DIMLAYER starts at an id (stored raw) so that null is a change.
  OdDbDictionaryPtr pSome = OdDbDictionary::createObject();
  impl()->m_DIMLAYER = m_pDb->addObject(pSome);
  impl()->m_CELWEIGHT = -3;
  impl()->m_TIMEZONE = 70000;
  std::vector<std::string> before;
  for (const Step& s : steps) before.push_back(s.read());
  enableUndo();
  for (const Step& s : steps) s.set();
  std::vector<std::string> after;
  for (const Step& s : steps) after.push_back(s.read());

  g_log.clear();
  m_pDb->undo();
  for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i].read(), before[i]) << steps[i].name;
  EXPECT_FALSE(g_log.empty());
  m_pDb->redo();
  for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i].read(), after[i]) << steps[i].name;
}

// Undo replay skips the check of a general setter: a value stored before
// that the check would refuse comes back.
TEST_F(HeaderSetters, UndoRestoresValuesTheCheckWouldRefuse)
{
  impl()->m_SURFTYPE = 0;
  impl()->m_LATITUDE = 100.0;
  enableUndo();
  m_pDb->setSURFTYPE(6);
  m_pDb->setLATITUDE(45.0);
  m_pDb->undo();
  EXPECT_EQ(m_pDb->getSURFTYPE(), 0);
  EXPECT_EQ(m_pDb->getLATITUDE(), 100.0);
  // Outside undo the stored value is still checked like any other.
  EXPECT_THROW(m_pDb->setSURFTYPE(0), OdError_InvalidSysvarValue);
}

// The stored value again: nobody hears of it and nothing is recorded.
TEST_F(HeaderSetters, SameValueDoesNothing)
{
  enableUndo();
  const OdUInt64 recorded = m_pDb->impl()->undoFiler(m_pDb.get(), false)->tell();
  m_pDb->setREALWORLDSCALE(m_pDb->getREALWORLDSCALE());
  m_pDb->setCENTERMARKEXE(m_pDb->getCENTERMARKEXE());
  m_pDb->setPROJECTNAME(m_pDb->getPROJECTNAME());
  EXPECT_TRUE(g_log.empty());
  EXPECT_EQ(m_pDb->impl()->undoFiler(m_pDb.get(), false)->tell(), recorded);
}

// The compound UCS setters: compared within tolerance, announced by the
// group's name alone, recorded as one undo record of all five values.
TEST_F(HeaderSetters, UcsGroupInOneChange)
{
  const OdGePoint3d origin(1, 2, 3);
  const OdGeVector3d xAxis(0, 1, 0);
  const OdGeVector3d yAxis(-1, 0, 0);
  EXPECT_TRUE(m_pDb->setUCS(origin, xAxis, yAxis, OdDbObjectId(), 1));
  enableUndo();
  g_log.clear();
  EXPECT_FALSE(m_pDb->setUCS(OdGePoint3d(1 + 5e-11, 2, 3), xAxis, yAxis, OdDbObjectId(), 1));
  EXPECT_EQ(m_pDb->getUCSORG().x, 1.0);
  EXPECT_TRUE(g_log.empty());

  // An id that is no UCS record is taken: the group is not checked.
  std::vector<OdDbObjectId> records;
  const OdDbObjectId tableId = addTable(records, {L"A"});
  EXPECT_TRUE(m_pDb->setUCS(OdGePoint3d(4, 5, 6), OdGeVector3d(1, 0, 0), OdGeVector3d(0, 0, 1), tableId, 0x10002));
  const std::vector<std::string> expected = {"will UCS", "changed UCS"};
  EXPECT_EQ(g_log, expected);
  EXPECT_EQ(m_pDb->getUCSORTHOVIEW(), 2);
  EXPECT_EQ(m_pDb->getUCSNAME(), tableId);
  EXPECT_EQ(m_pDb->getUCSYDIR(), OdGeVector3d(0, 0, 1));

  m_pDb->undo();
  EXPECT_EQ(m_pDb->getUCSORG(), origin);
  EXPECT_EQ(m_pDb->getUCSXDIR(), xAxis);
  EXPECT_EQ(m_pDb->getUCSYDIR(), yAxis);
  EXPECT_TRUE(m_pDb->getUCSNAME().isNull());
  EXPECT_EQ(m_pDb->getUCSORTHOVIEW(), 1);

  EXPECT_TRUE(m_pDb->setPUCS(origin, xAxis, yAxis, OdDbObjectId(), 3));
  EXPECT_EQ(m_pDb->getPUCSORTHOVIEW(), 3);
  EXPECT_EQ(m_pDb->getUCSORTHOVIEW(), 1);
}

// The dimension form: the check runs while undoing too and names the
// variable in lower case; the reactors hear it in upper case.
TEST_F(HeaderSetters, DimensionFormOfTheProtocol)
{
  static const OdDbHeaderSetter::Variable kDimadec =
      ODDB_HEADER_SETTER_VARIABLE(L"dimadec", DIMADEC, 333);
  OdInt16 field = 0;
  auto check = [](OdDbDatabase*, const wchar_t* name, OdInt16 value) {
    if (value < 0 || value > 8) throw odMakeInvalidSysvarValueError(OdString(name), OdInt32(0), OdInt32(8));
  };
  OdDbHeaderSetter::setDimension<OdDbHeaderSetter::Int16>(m_pDb.get(), kDimadec, field, 4, check);
  EXPECT_EQ(field, 4);
  const std::vector<std::string> expected = {"will DIMADEC", "willDIMADEC", "changed DIMADEC", "changedDIMADEC"};
  EXPECT_EQ(g_log, expected);
  try
  {
    OdDbHeaderSetter::setDimension<OdDbHeaderSetter::Int16>(m_pDb.get(), kDimadec, field, 9, check);
    ADD_FAILURE() << "9 was taken";
  }
  catch (const OdError_InvalidSysvarValue& e)
  {
    EXPECT_EQ(narrow(e.sysvarContext()->name()), "dimadec");
  }
  EXPECT_EQ(field, 4);
}

// Records the replay does not know are passed over unread; a record cut
// short is an error, not a crash.
TEST_F(HeaderSetters, ReplayOfUnknownAndDamagedRecords)
{
  enableUndo();
  auto writeRecord = [&](OdInt16 code, bool withValue) {
    OdDbObject::checkWriteAndRecordUndo(m_pDb.get(), false, true);
    OdDbUndoFiler* pFiler = m_pDb->partialUndoFiler();
    ASSERT_NE(pFiler, nullptr);
    pFiler->wrClass(OdDbDatabase::classDesc());
    pFiler->writeInt16(code);
    if (withValue) pFiler->writeInt32(12345);
  };
  for (OdInt16 code : {OdInt16(-6), OdInt16(300), OdInt16(500)})
  {
    writeRecord(code, true);
    EXPECT_NO_THROW(m_pDb->undo()) << code;
    m_pDb->startUndoRecord();
  }
  // ANGBASE's record without its double.
  const double angle = m_pDb->getANGBASE();
  writeRecord(17, false);
  EXPECT_THROW(m_pDb->undo(), OdError);
  EXPECT_EQ(m_pDb->getANGBASE(), angle);
}

// A database not open for write: the general form has told the reactors
// that the value will change when the write check fails, the dimension form
// nobody; neither stores. The stored value again needs no write access.
TEST_F(HeaderSetters, DatabaseNotOpenForWrite)
{
  OdDbObjectImpl* pObjectImpl = static_cast<OdDbObjectImpl*>(impl());
  ASSERT_TRUE(m_pDb->isWriteEnabled());
  pObjectImpl->setFlag(OdDbObjectImpl::kOpenWriteBit, false);
  const double angle = m_pDb->getANGBASE();
  EXPECT_EQ(codeOf([&] { m_pDb->setANGBASE(angle + 1); }), eNotOpenForWrite);
  EXPECT_EQ(m_pDb->getANGBASE(), angle);
  const std::vector<std::string> told = {"will ANGBASE", "willANGBASE"};
  EXPECT_EQ(g_log, told);
  g_log.clear();
  m_pDb->setANGBASE(angle);

  static const OdDbHeaderSetter::Variable kDimadec = ODDB_HEADER_SETTER_VARIABLE(L"dimadec", DIMADEC, 333);
  OdInt16 field = 0;
  EXPECT_EQ(codeOf([&] {
              OdDbHeaderSetter::setDimension<OdDbHeaderSetter::Int16>(m_pDb.get(), kDimadec, field, 2,
                                                                      OdDbHeaderSetter::NoCheck());
            }),
            eNotOpenForWrite);
  EXPECT_EQ(field, 0);
  EXPECT_TRUE(g_log.empty());
  pObjectImpl->setFlag(OdDbObjectImpl::kOpenWriteBit, true);
}

// A reactor that throws in a will-change notification stops the setter
// before the store; one that throws in a changed notification leaves the new
// value stored.
TEST_F(HeaderSetters, ReactorErrorsPassThrough)
{
  class Thrower : public OdStaticRxObject<OdDbDatabaseReactor>
  {
   public:
    bool inWillChange = true;
    void headerSysVarLUPRECWillChange(const OdDbDatabase*) override
    {
      if (inWillChange) throw OdError(eInvalidOwnerObject);
    }
    void headerSysVarLUPRECChanged(const OdDbDatabase*) override
    {
      if (!inWillChange) throw OdError(eInvalidOwnerObject);
    }
  } thrower;
  m_pDb->addReactor(&thrower);
  const OdInt16 before = m_pDb->getLUPREC();
  EXPECT_EQ(codeOf([&] { m_pDb->setLUPREC(OdInt16(before == 3 ? 4 : 3)); }), eInvalidOwnerObject);
  EXPECT_EQ(m_pDb->getLUPREC(), before);
  thrower.inWillChange = false;
  EXPECT_EQ(codeOf([&] { m_pDb->setLUPREC(7); }), eInvalidOwnerObject);
  EXPECT_EQ(m_pDb->getLUPREC(), 7);
  m_pDb->removeReactor(&thrower);
}

// An event service registered under "OdRxEvent" that is no OdRxEventImpl is
// refused at the first will-change notification, before anything is stored.
TEST_F(HeaderSetters, ForeignEventServiceIsRefused)
{
  class ForeignEvent : public OdRxEvent
  {
   public:
    void addReactor(OdRxEventReactor*) override {}
    void removeReactor(OdRxEventReactor*) override {}
  };
  OdRxDictionary* pRegistry = odrxGetSystemRegistry();
  OdRxDictionaryPtr pOwnRegistry;
  if (!pRegistry)
  {
    pOwnRegistry = odrxCreateSyncDictionary();
    odrxSetSystemRegistry(pOwnRegistry.get());
  }
  OdRxObjectPtr pForeign(new OdRxObjectImpl<ForeignEvent>, kOdRxObjAttach);
  odrxGetSystemRegistry()->putAt(OdString(L"OdRxEvent"), pForeign.get());
  const double before = m_pDb->getSKETCHINC();
  EXPECT_EQ(codeOf([&] { m_pDb->setSKETCHINC(before + 1); }), eNotThatKindOfClass);
  EXPECT_EQ(m_pDb->getSKETCHINC(), before);
  odrxGetSystemRegistry()->remove(OdString(L"OdRxEvent"));
  if (!pOwnRegistry.isNull()) odrxSetSystemRegistry(nullptr);
}

// CMLEADERSTYLE makes no comparison: the same id twice notifies and records
// twice.
TEST_F(HeaderSetters, CurrentMLeaderStyleAlwaysRecords)
{
  const OdDbObjectId rootId = addNamedObjectsDictionary();
  OdDbObjectId styleId;
  {
    OdDbDictionaryPtr pRoot = rootId.openObject(kOpenForWrite);
    OdDbDictionaryPtr pStyles = OdDbDictionary::createObject();
    pRoot->setAt(OdString(L"ACAD_MLEADERSTYLE"), pStyles);
    OdDbDictionaryPtr pStyle = OdDbDictionary::createObject();
    styleId = pStyles->setAt(OdString(L"Standard"), pStyle);
  }
  enableUndo();
  const OdUInt64 start = impl()->undoFiler(m_pDb.get(), false)->tell();
  g_log.clear();
  m_pDb->setCMLEADERSTYLE(styleId);
  const OdUInt64 once = impl()->undoFiler(m_pDb.get(), false)->tell();
  const size_t heard = g_log.size();
  m_pDb->setCMLEADERSTYLE(styleId);
  EXPECT_EQ(g_log.size(), 2 * heard);
  EXPECT_GT(once, start);
  EXPECT_GT(impl()->undoFiler(m_pDb.get(), false)->tell(), once);
  EXPECT_EQ(m_pDb->getCMLEADERSTYLE(), styleId);
  EXPECT_EQ(codeOf([&] { m_pDb->setCMLEADERSTYLE(rootId); }), eInvalidInput);
}

// The records of the variables kept outside the header: USERS1 to USERS5 and
// BINDTYPE come back without any notification; a change of a variable kept
// outside the database is told to the editor reactors only, and not at all
// without an event service.
TEST_F(HeaderSetters, ReplayOfVariablesKeptOutsideTheHeader)
{
  enableUndo();
  auto record = [&](OdInt16 code, const std::function<void(OdDbDwgFiler*)>& payload) {
    OdDbObject::checkWriteAndRecordUndo(m_pDb.get(), false, true);
    OdDbUndoFiler* pFiler = m_pDb->partialUndoFiler();
    ASSERT_NE(pFiler, nullptr);
    pFiler->wrClass(OdDbDatabase::classDesc());
    pFiler->writeInt16(code);
    payload(pFiler);
  };
  record(329, [](OdDbDwgFiler* p) { p->writeString(OdString(L"three")); });
  record(332, [](OdDbDwgFiler* p) { p->writeInt16(2); });
  record(411, [](OdDbDwgFiler* p) { p->writeString(OdString(L"SNAPMODE")); });
  g_log.clear();
  m_pDb->undo();
  EXPECT_EQ(impl()->m_USERS3, OdString(L"three"));
  EXPECT_EQ(impl()->m_BINDTYPE, 2);
  EXPECT_TRUE(g_log.empty());

  OdRxDictionary* pRegistry = odrxGetSystemRegistry();
  OdRxDictionaryPtr pOwnRegistry;
  if (!pRegistry)
  {
    pOwnRegistry = odrxCreateSyncDictionary();
    odrxSetSystemRegistry(pOwnRegistry.get());
  }
  OdSmartPtr<OdRxEventImpl> pEvent = OdRxObjectImpl<OdRxEventImpl>::createObject();
  odrxGetSystemRegistry()->putAt(OdString(L"OdRxEvent"), pEvent.get());
  OdSmartPtr<EditorRecorder> pEditor = OdRxObjectImpl<EditorRecorder>::createObject();
  pEvent->addReactor(pEditor.get());
  m_pDb->startUndoRecord();
  record(412, [](OdDbDwgFiler* p) { p->writeString(OdString(L"GRIDMODE")); });
  record(411, [](OdDbDwgFiler* p) { p->writeString(OdString(L"GRIDMODE")); });
  m_pDb->undo();
  const std::vector<std::string> expected = {"editor will GRIDMODE", "editor changed GRIDMODE"};
  EXPECT_EQ(g_log, expected);
  pEvent->removeReactor(pEditor.get());
  odrxGetSystemRegistry()->remove(OdString(L"OdRxEvent"));
  if (!pOwnRegistry.isNull()) odrxSetSystemRegistry(nullptr);
}

// The validator's checks on their own, and the texts of the refusals.
TEST_F(HeaderSetters, ValidatorChecksAndMessages)
{
  for (OdInt16 value : {OdInt16(0), OdInt16(1), OdInt16(2)})
    EXPECT_NO_THROW(OdSysVarValidator<OdInt16>(L"ATTMODE", m_pDb.get(), value).validateRange(0, 2));
  for (OdInt16 value : {OdInt16(-1), OdInt16(3)})
  {
    try
    {
      OdSysVarValidator<OdInt16>(L"ATTMODE", m_pDb.get(), value).validateRange(0, 2);
      ADD_FAILURE() << value;
    }
    catch (const OdError_InvalidSysvarValue& e)
    {
      EXPECT_EQ(narrow(e.description()), "Requires an integer between 0 and 2.");
    }
  }
  for (OdInt32 weight : {211, -3, 0, 158})
    EXPECT_NO_THROW(OdSysVarValidator<OdInt32>(L"CELWEIGHT", m_pDb.get(), weight).validateLineWeight());
  for (OdInt32 weight : {1, 212, -4})
    EXPECT_THROW(OdSysVarValidator<OdInt32>(L"CELWEIGHT", m_pDb.get(), weight).validateLineWeight(),
                 OdError_InvalidSysvarValue);
  EXPECT_THROW(OdSysVarValidator<OdInt32>(L"CELWEIGHT", m_pDb.get(), -1).validateLineWeight(true),
               OdError_InvalidSysvarValue);

  // A UCS record of another database is no record of this one's UCS table.
  std::vector<OdDbObjectId> ucss;
  impl()->m_ucsTableId = addTable(ucss, {L"Top"});
  OdDbDatabasePtr pOther(new OdDbDatabase, kOdRxObjAttach);
  OdDbRegAppTablePtr pOtherTable = OdDbRegAppTable::createObject();
  pOther->impl()->m_ucsTableId = pOther->addObject(pOtherTable);
  OdDbRegAppTableRecordPtr pOtherRecord = OdDbRegAppTableRecord::createObject();
  pOtherRecord->setName(OdString(L"Top"));
  const OdDbObjectId otherUcs = pOtherTable->add(pOtherRecord);
  EXPECT_NO_THROW(OdSysVarValidator<OdDbObjectId>(L"UCSBASE", m_pDb.get(), ucss[0]).validateUcsRecord());
  EXPECT_NO_THROW(OdSysVarValidator<OdDbObjectId>(L"UCSBASE", nullptr, OdDbObjectId()).validateUcsRecord());
  EXPECT_THROW(OdSysVarValidator<OdDbObjectId>(L"UCSBASE", m_pDb.get(), otherUcs).validateUcsRecord(),
               OdError_InvalidSysvarValue);
  // Without a database of its own, the id's database is asked.
  EXPECT_NO_THROW(OdSysVarValidator<OdDbObjectId>(L"UCSBASE", nullptr, otherUcs).validateUcsRecord());
  pOtherTable.release();
  pOtherRecord.release();

  struct Message
  {
    std::function<void()> set;
    const char* text;
  };
  const Message messages[] = {
      {[&] { m_pDb->setUNITMODE(2); }, "Requires 0 or 1 only."},
      {[&] { m_pDb->setFACETRES(20.0); }, "Requires a real between 0.01 and 10."},
      {[&] { m_pDb->setLTSCALE(0.0); }, "Cannot set LTSCALE to that value."},
  };
  for (const Message& m : messages)
  {
    try
    {
      m.set();
      ADD_FAILURE() << m.text;
    }
    catch (const OdError_InvalidSysvarValue& e)
    {
      EXPECT_EQ(narrow(e.description()), m.text);
    }
  }
}

// A reactor added during a walk hears from the next walk on, which for a
// setter is the next step of the same call; one removed during a walk hears
// nothing more.
TEST_F(HeaderSetters, ReactorsAddedOrRemovedDuringAChange)
{
  class Adder : public OdStaticRxObject<OdDbDatabaseReactor>
  {
   public:
    OdDbDatabaseReactor* pAdd = nullptr;
    OdDbDatabaseReactor* pRemove = nullptr;
    void headerSysVarWillChange(const OdDbDatabase* pDb, const OdString&) override
    {
      OdDbDatabase* pChanging = const_cast<OdDbDatabase*>(pDb);
      if (pAdd) pChanging->addReactor(pAdd);
      if (pRemove) pChanging->removeReactor(pRemove);
      pAdd = pRemove = nullptr;
    }
  } adder;
  Recorder late;
  late.tag = "late:";
  m_pDb->removeReactor(&m_recorder);
  m_pDb->addReactor(&adder);
  m_pDb->addReactor(&m_recorder);
  adder.pAdd = &late;
  adder.pRemove = &m_recorder;
  m_pDb->setSKPOLY(!m_pDb->getSKPOLY());
  const std::vector<std::string> expected = {"late:willSKPOLY", "late:changed SKPOLY", "late:changedSKPOLY"};
  EXPECT_EQ(g_log, expected);
  m_pDb->removeReactor(&late);
  m_pDb->removeReactor(&adder);
}

// The event object is the one registered at each notification: an editor
// reactor that replaces or removes it while the will-change notifications go
// out leaves the changed ones to the new object, or to nobody.
TEST_F(HeaderSetters, EditorNotificationsFollowTheRegisteredEventObject)
{
  class Switcher : public OdEditorReactor
  {
   public:
    std::string tag;
    std::function<void()> onWillChange;
    void sysVarWillChange(OdDbDatabase*, const OdString& name) override
    {
      g_log.push_back(tag + "will " + narrow(name));
      if (onWillChange) onWillChange();
      onWillChange = nullptr;
    }
    void sysVarChanged(OdDbDatabase*, const OdString& name) override
    {
      g_log.push_back(tag + "changed " + narrow(name));
    }
  };
  OdRxDictionaryPtr pOwnRegistry;
  if (!odrxGetSystemRegistry())
  {
    pOwnRegistry = odrxCreateSyncDictionary();
    odrxSetSystemRegistry(pOwnRegistry.get());
  }
  OdRxDictionary* pRegistry = odrxGetSystemRegistry();
  const OdString kEntry(L"OdRxEvent");
  OdSmartPtr<OdRxEventImpl> pFirst = OdRxObjectImpl<OdRxEventImpl>::createObject();
  OdSmartPtr<OdRxEventImpl> pSecond = OdRxObjectImpl<OdRxEventImpl>::createObject();
  OdSmartPtr<Switcher> pOld = OdRxObjectImpl<Switcher>::createObject();
  OdSmartPtr<Switcher> pNew = OdRxObjectImpl<Switcher>::createObject();
  pOld->tag = "old:";
  pNew->tag = "new:";
  pFirst->addReactor(pOld.get());
  pSecond->addReactor(pNew.get());
  m_pDb->removeReactor(&m_recorder);

  struct Case
  {
    const char* name;
    std::function<void()> onWillChange;
    std::vector<std::string> heard;
  };
  const std::vector<Case> cases = {
      {"unchanged registry", nullptr, {"old:will MIRRTEXT", "old:changed MIRRTEXT"}},
      {"replaced", [&] { pRegistry->putAt(kEntry, pSecond.get()); }, {"old:will MIRRTEXT", "new:changed MIRRTEXT"}},
      {"removed", [&] { pRegistry->remove(kEntry); }, {"old:will MIRRTEXT"}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    pRegistry->putAt(kEntry, pFirst.get());
    pOld->onWillChange = c.onWillChange;
    g_log.clear();
    m_pDb->setMIRRTEXT(!m_pDb->getMIRRTEXT());
    EXPECT_EQ(g_log, c.heard);
  }

  pRegistry->remove(kEntry);
  pFirst->removeReactor(pOld.get());
  pSecond->removeReactor(pNew.get());
  m_pDb->addReactor(&m_recorder);
  if (!pOwnRegistry.isNull()) odrxSetSystemRegistry(nullptr);
}

// A database without reactors still gives the changed notifications to a
// database reactor that an editor reactor attaches during the will-change
// notifications, generic and the variable's own.
TEST_F(HeaderSetters, DatabaseReactorAttachedDuringTheChangeHearsTheRest)
{
  class Attacher : public OdEditorReactor
  {
   public:
    OdDbDatabaseReactor* pAttach = nullptr;
    void sysVarWillChange(OdDbDatabase* pDb, const OdString& name) override
    {
      g_log.push_back("editor will " + narrow(name));
      if (pAttach) pDb->addReactor(pAttach);
      pAttach = nullptr;
    }
    void sysVarChanged(OdDbDatabase*, const OdString& name) override
    {
      g_log.push_back("editor changed " + narrow(name));
    }
  };
  OdRxDictionaryPtr pOwnRegistry;
  if (!odrxGetSystemRegistry())
  {
    pOwnRegistry = odrxCreateSyncDictionary();
    odrxSetSystemRegistry(pOwnRegistry.get());
  }
  OdSmartPtr<OdRxEventImpl> pEvent = OdRxObjectImpl<OdRxEventImpl>::createObject();
  odrxGetSystemRegistry()->putAt(OdString(L"OdRxEvent"), pEvent.get());
  OdSmartPtr<Attacher> pAttacher = OdRxObjectImpl<Attacher>::createObject();
  pEvent->addReactor(pAttacher.get());
  m_pDb->removeReactor(&m_recorder);
  pAttacher->pAttach = &m_recorder;

  g_log.clear();
  m_pDb->setANGBASE(m_pDb->getANGBASE() + 1.0);
  const std::vector<std::string> expected = {"editor will ANGBASE", "changed ANGBASE", "changedANGBASE",
                                             "editor changed ANGBASE"};
  EXPECT_EQ(g_log, expected);

  pEvent->removeReactor(pAttacher.get());
  odrxGetSystemRegistry()->remove(OdString(L"OdRxEvent"));
  if (!pOwnRegistry.isNull()) odrxSetSystemRegistry(nullptr);
}

// While no event object has a reactor a change looks nothing up, yet an
// editor reactor attached to the registered event object during the change
// hears the changed notification, and a foreign event service is refused at
// every change.
TEST_F(HeaderSetters, EditorReactorsAttachedMidChangeAndForeignServices)
{
  class Attacher : public OdStaticRxObject<OdDbDatabaseReactor>
  {
   public:
    OdRxEventImpl* pEvent = nullptr;
    OdRxEventReactor* pAttach = nullptr;
    void headerSysVarChanged(const OdDbDatabase*, const OdString&) override
    {
      if (pAttach) pEvent->addReactor(pAttach);
      pAttach = nullptr;
    }
  } attacher;
  class ForeignEvent : public OdRxEvent
  {
   public:
    void addReactor(OdRxEventReactor*) override {}
    void removeReactor(OdRxEventReactor*) override {}
  };
  OdRxDictionaryPtr pOwnRegistry;
  if (!odrxGetSystemRegistry())
  {
    pOwnRegistry = odrxCreateSyncDictionary();
    odrxSetSystemRegistry(pOwnRegistry.get());
  }
  OdRxDictionary* pRegistry = odrxGetSystemRegistry();
  const OdString kEntry(L"OdRxEvent");
  OdSmartPtr<OdRxEventImpl> pEvent = OdRxObjectImpl<OdRxEventImpl>::createObject();
  pRegistry->putAt(kEntry, pEvent.get());
  OdSmartPtr<EditorRecorder> pEditor = OdRxObjectImpl<EditorRecorder>::createObject();
  ASSERT_FALSE(OdRxEventImpl::anyReactors());
  m_pDb->removeReactor(&m_recorder);
  m_pDb->addReactor(&attacher);

  // A first change without any reactor, then one during which the editor
  // reactor comes.
  m_pDb->setLTSCALE(2.0);
  attacher.pEvent = pEvent.get();
  attacher.pAttach = pEditor.get();
  g_log.clear();
  m_pDb->setLTSCALE(3.0);
  EXPECT_EQ(g_log, std::vector<std::string>{"editor changed LTSCALE"});
  g_log.clear();
  m_pDb->setLTSCALE(4.0);
  const std::vector<std::string> both = {"editor will LTSCALE", "editor changed LTSCALE"};
  EXPECT_EQ(g_log, both);
  pEvent->removeReactor(pEditor.get());
  EXPECT_FALSE(OdRxEventImpl::anyReactors());

  OdRxObjectPtr pForeign(new OdRxObjectImpl<ForeignEvent>, kOdRxObjAttach);
  pRegistry->putAt(kEntry, pForeign.get());
  for (int i = 0; i < 2; ++i)
  {
    EXPECT_EQ(codeOf([&] { m_pDb->setLTSCALE(5.0); }), eNotThatKindOfClass);
    EXPECT_EQ(m_pDb->getLTSCALE(), 4.0);
  }

  pRegistry->remove(kEntry);
  m_pDb->removeReactor(&attacher);
  m_pDb->addReactor(&m_recorder);
  if (!pOwnRegistry.isNull()) odrxSetSystemRegistry(nullptr);
}
