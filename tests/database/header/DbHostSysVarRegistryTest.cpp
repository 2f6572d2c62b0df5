// The host application's variables reached by name through the registry:
// their place in the registry, the stored form of each kind, what a setter
// accepts and refuses, and the editor notifications of a change.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../dbroot/DbServicesTestSupport.h"
#include "../../runtime/RuntimeTestSupport.h"
#include "DbClassesTestSupport.h"
#include "DbSysVarRegistry.h"
#include "DbSysVarRegistryImpl.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDatabaseReactor.h"
#include "OdEditorReactor.h"
#include "OdError.h"
#include "OdError_InvalidSysvarValue.h"
#include "OdInvalidSysvarValueErrCtx.h"
#include "OdResBuf.h"
#include "OdRxDictionary.h"
#include "OdRxEventImpl.h"
#include "OdStaticRxObject.h"
#include "OdSysVarInfo.h"
#include "RoundTripTestSupport.h"
#include "RxObjectImpl.h"
#include "RxSystemRegistry.h"

namespace
{
// Records the editor notifications it hears, "will NAME" and "did NAME".
class EditorLog : public OdEditorReactor
{
 public:
  void sysVarWillChange(OdDbDatabase*, const OdString& name) override { events.push_back("will " + narrow(name)); }
  void sysVarChanged(OdDbDatabase*, const OdString& name) override { events.push_back("did " + narrow(name)); }
  static std::string narrow(const OdString& name)
  {
    std::string out;
    for (const wchar_t* p = name.c_str(); *p; ++p) out += char(*p);
    return out;
  }
  std::vector<std::string> events;
};

// Counts what the database's reactors hear of variables.
class DatabaseLog : public OdDbDatabaseReactor
{
 public:
  void headerSysVarWillChange(const OdDbDatabase*, const OdString&) override { ++heard; }
  void headerSysVarChanged(const OdDbDatabase*, const OdString&) override { ++heard; }
  int heard = 0;
};

// A new buffer of the code holding the value, given through the setter.
template <class T, class V>
OdResBufPtr valueOf(int code, void (OdResBuf::*set)(T), const V& value)
{
  OdResBufPtr p = OdResBuf::newResBuf(code);
  (p.get()->*set)(value);
  return p;
}
OdResBufPtr int16Value(OdInt16 value)
{
  return valueOf(OdResBuf::kRtShort, &OdResBuf::setInt16, value);
}
OdResBufPtr int8Value(OdInt8 value)
{
  return valueOf(280, &OdResBuf::setInt8, value);
}
OdResBufPtr int32Value(OdInt32 value)
{
  return valueOf(OdResBuf::kRtLong, &OdResBuf::setInt32, value);
}
OdResBufPtr boolValue(bool value)
{
  return valueOf(290, &OdResBuf::setBool, value);
}
OdResBufPtr realValue(double value)
{
  return valueOf(OdResBuf::kRtDouble, &OdResBuf::setDouble, value);
}
OdResBufPtr textValue(const wchar_t* value)
{
  return valueOf(OdResBuf::kRtString, &OdResBuf::setString, OdString(value));
}

// The stored value of a buffer of the numeric kinds as a double, the text
// for 5005.
double numberOf(const OdResBuf* p)
{
  switch (p->restype())
  {
    case 290: return p->getBool() ? 1.0 : 0.0;
    case 280: return double(p->getInt8());
    case OdResBuf::kRtShort: return double(p->getInt16());
    case OdResBuf::kRtLong: return double(p->getInt32());
    case OdResBuf::kRtDouble: return p->getDouble();
  }
  ADD_FAILURE() << "restype " << p->restype();
  return 0.0;
}

class HostSysVarRegistry : public dbservices::RuntimeFixture
{
 protected:
  void SetUp() override
  {
    RuntimeFixture::SetUp();
    m_classes = std::make_unique<ScopedClasses>();
    addDictionaryClasses(*m_classes)
        .add<OdDbDatabaseReactor>()
        .add<OdResBuf>()
        .add<OdRxEvent>()
        .add<OdRxEventImpl>()
        .add<OdRxEventReactor>();
    oddbBuildDimSysVarRegistry();
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    m_pDb->impl()->m_pAppServices = &m_host;
  }
  void TearDown() override
  {
    if (!m_pEvent.isNull())
    {
      m_pEvent->removeReactor(&m_editors);
      odrxGetSystemRegistry()->remove(OdString(L"OdRxEvent"));
      m_pEvent.release();
    }
    m_pDb->removeReactor(&m_database);
    m_pDb->impl()->m_pAppServices = nullptr;
    m_pDb.release();
    oddbFreeSysVarRegistry();
    m_classes.reset();
    RuntimeFixture::TearDown();
  }
  // An event object under "OdRxEvent" with the editor log attached.
  void listen()
  {
    m_pEvent = OdRxObjectImpl<OdRxEventImpl>::createObject();
    odrxGetSystemRegistry()->putAt(OdString(L"OdRxEvent"), m_pEvent.get());
    m_pEvent->addReactor(&m_editors);
    m_pDb->addReactor(&m_database);
  }

  OdResBufPtr get(const wchar_t* name) const { return oddbGetSysVar(m_pDb.get(), OdString(name)); }
  void set(const wchar_t* name, const OdResBuf* pValue) { oddbSetSysVar(m_pDb.get(), OdString(name), pValue); }
  // The error code of setting, eOk when it passes; an invalid-value error
  // also gives its limits (both 0 when it carries none).
  int trySet(const wchar_t* name, const OdResBuf* pValue, double* pLower = nullptr, double* pUpper = nullptr)
  {
    try
    {
      set(name, pValue);
    }
    catch (const OdError_InvalidSysvarValue& error)
    {
      const OdInvalidSysvarValueErrCtx* pCtx = error.sysvarContext();
      if (pLower && pCtx && !pCtx->lowerLimit().isNull()) *pLower = numberOf(pCtx->lowerLimit().get());
      if (pUpper && pCtx && !pCtx->upperLimit().isNull()) *pUpper = numberOf(pCtx->upperLimit().get());
      return error.code();
    }
    catch (const OdError& error)
    {
      return error.code();
    }
    return eOk;
  }
  OdUInt32 idOf(const wchar_t* name) const { return g_pSysVarDict->idAt(OdString(name)); }

  std::unique_ptr<ScopedClasses> m_classes;
  OdStaticRxObject<round_trip_test::RecordingHost> m_host;
  OdDbDatabasePtr m_pDb;
  OdRxEventImplPtr m_pEvent;
  OdStaticRxObject<EditorLog> m_editors;
  OdStaticRxObject<DatabaseLog> m_database;
};

// The 82 come right after the header variables and before the variables the
// database keeps outside the header, in the order of the host's accessors.
TEST_F(HostSysVarRegistry, RegisteredBetweenTheHeaderAndTheFurtherVariables)
{
  EXPECT_EQ(idOf(L"CENTERMARKEXE") + 1, idOf(L"PLOTTRANSPARENCYOVERRIDE"));
  EXPECT_EQ(idOf(L"PLOTTRANSPARENCYOVERRIDE") + 81, idOf(L"PERSISTENTUNDOMODE"));
  EXPECT_EQ(idOf(L"MTMODE") + 1, idOf(L"VERTICALAPPLICATIONSMODE"));
  EXPECT_EQ(idOf(L"PERSISTENTUNDOMODE") + 1, idOf(L"TDCREATE"));
  EXPECT_EQ(idOf(L"TDCREATE") + 8, idOf(L"BINDTYPE"));
  // Mixed-case names are kept in capitals and found in any case.
  for (const wchar_t* name : {L"ACISSAVEASMODE", L"AcisSaveAsMode", L"acisproxymode", L"PersistentUndoMode"})
    EXPECT_NE(0xFFFFFFFFu, idOf(name)) << EditorLog::narrow(OdString(name));
  EXPECT_EQ(OdString(L"ACISSAVEASMODE"), g_pSysVarDict->keyAt(idOf(L"AcisSaveAsMode")));
  // Every one of them can be set; the booleans and bytes have converters.
  for (const wchar_t* name : {L"PICKBOX", L"FONTALT", L"MTMODE", L"VERTICALAPPLICATIONSMODE"})
  {
    const OdSysVarInfo* pEntry = static_cast<OdSysVarInfo*>(g_pSysVarDict->getAt(OdString(name)).get());
    ASSERT_NE(nullptr, pEntry);
    EXPECT_NE(nullptr, pEntry->setFn);
    EXPECT_EQ(nullptr, pEntry->convertFn);
  }
  for (const wchar_t* name : {L"SAVEROUNDTRIP", L"PERSISTENTUNDOMODE", L"OLEHIDE", L"ACISPROXYMODE"})
    EXPECT_NE(nullptr, static_cast<OdSysVarInfo*>(g_pSysVarDict->getAt(OdString(name)).get())->convertFn);
}

// Each kind of stored form: the initial value read by name, a value that is
// taken (and read back), one that is refused with the variable's limits, and
// the value after the refusal.
TEST_F(HostSysVarRegistry, GetAndSetByNameForEachKind)
{
  struct Case
  {
    const char* what;
    const wchar_t* name;
    int restype;
    double initial;
    std::function<OdResBufPtr()> good;
    double goodRead;
    std::function<OdResBufPtr()> bad;  // null: every value is taken
    int badCode;
    double lower, upper;  // limits of the refusal (0, 0: none)
  };
  const double kNan = std::nan("");
  const std::vector<Case> cases = {
      {"16-bit range", L"PICKBOX", 5003, 3, [] { return int16Value(50); }, 50, [] { return int16Value(51); },
       eInvalidInput, 0, 50},
      {"16-bit below range", L"APERTURE", 5003, 10, [] { return int16Value(1); }, 1, [] { return int16Value(0); },
       eInvalidInput, 1, 50},
      {"16-bit negative range", L"LAYLOCKFADECTL", 5003, 50, [] { return int16Value(-90); }, -90,
       [] { return int16Value(-91); }, eInvalidInput, -90, 90},
      {"16-bit any", L"MTMODE", 5003, 1, [] { return int16Value(-3); }, -3, nullptr, eOk, 0, 0},
      {"16-bit from a 32-bit member", L"PROXYSHOW", 5003, 1, [] { return int16Value(2); }, 2,
       [] { return int16Value(3); }, eInvalidInput, 0, 2},
      {"line weight", L"LWDEFAULT", 5003, 25, [] { return int16Value(211); }, 211, [] { return int16Value(-1); },
       eInvalidInput, 0, 0},
      {"flag shown as 16 bits", L"ATTDIA", 5003, 0, [] { return int16Value(5); }, 1, [] { return realValue(1); },
       eInvalidResBuf, 0, 0},
      {"flag kept as boolean", L"SAVEROUNDTRIP", 290, 1, [] { return boolValue(false); }, 0,
       [] { return textValue(L"0"); }, eInvalidResBuf, 0, 0},
      {"flag in a 32-bit member", L"PERSISTENTUNDOMODE", 290, 0, [] { return int16Value(7); }, 1,
       [] { return realValue(1); }, eInvalidResBuf, 0, 0},
      {"8-bit range", L"OLEHIDE", 280, 0, [] { return int8Value(3); }, 3, [] { return int8Value(4); },
       eInvalidInput, 0, 3},
      {"8-bit named in mixed case", L"ACISPROXYMODE", 280, 1, [] { return int8Value(0); }, 0,
       [] { return int8Value(2); }, eInvalidInput, 0, 1},
      {"32-bit any", L"VERTICALAPPLICATIONSMODE", 5010, -1, [] { return int32Value(123456); }, 123456,
       [] { return textValue(L"1"); }, eInvalidResBuf, 0, 0},
      {"32-bit range", L"POINTCLOUDPOINTMAXLEGACY", 5010, 1500000, [] { return int32Value(10000000); }, 10000000,
       [] { return int32Value(10000001); }, eInvalidInput, 1500000, 10000000},
      {"real range", L"LWDISPSCALE", 5001, 0.55, [] { return realValue(0.1); }, 0.1,
       [=] { return realValue(kNan); }, eInvalidInput, 0.1, 1.0},
      {"real any", L"R12SAVEDEVIATION", 5001, 0.0, [] { return realValue(-2.5); }, -2.5,
       [] { return int16Value(1); }, eInvalidResBuf, 0, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdResBufPtr pValue = get(c.name);
    ASSERT_FALSE(pValue.isNull());
    EXPECT_EQ(c.restype, pValue->restype());
    EXPECT_EQ(c.initial, numberOf(pValue.get()));
    EXPECT_EQ(eOk, trySet(c.name, c.good()));
    pValue = get(c.name);
    EXPECT_EQ(c.restype, pValue->restype());
    EXPECT_EQ(c.goodRead, numberOf(pValue.get()));
    if (!c.bad) continue;
    double lower = 0, upper = 0;
    EXPECT_EQ(c.badCode, trySet(c.name, c.bad(), &lower, &upper));
    EXPECT_EQ(c.lower, lower);
    EXPECT_EQ(c.upper, upper);
    EXPECT_EQ(c.goodRead, numberOf(get(c.name).get()));
  }

  // Texts: any text is taken; another kind of buffer is refused.
  EXPECT_EQ(L"simplex.shx", std::wstring(get(L"FONTALT")->getString().c_str()));
  EXPECT_EQ(eOk, trySet(L"FONTALT", textValue(L"txt.shx")));
  EXPECT_EQ(eInvalidResBuf, trySet(L"fontalt", int16Value(1)));
  EXPECT_EQ(5005, get(L"FONTALT")->restype());
  EXPECT_EQ(L"txt.shx", std::wstring(m_host.getFONTALT().c_str()));
  EXPECT_EQ(1, m_host.getPERSISTENTUNDOMODE());
  EXPECT_TRUE(m_host.getPersistentUndoMode());
}

// The editor reactors hear of an application variable before and after it
// changes, under its name in capitals, also when it keeps its value; the
// database's reactors hear nothing, and a refused value tells nobody.
TEST_F(HostSysVarRegistry, ChangesAreToldToTheEditorOnly)
{
  listen();
  set(L"pickbox", int16Value(7).get());
  set(L"PICKBOX", int16Value(7).get());
  set(L"AcisSaveAsMode", int16Value(1).get());
  EXPECT_EQ(eInvalidInput, trySet(L"PICKBOX", int16Value(99)));
  EXPECT_EQ(std::vector<std::string>({"will PICKBOX", "did PICKBOX", "will PICKBOX", "did PICKBOX",
                                      "will ACISSAVEASMODE", "did ACISSAVEASMODE"}),
            m_editors.events);
  EXPECT_EQ(0, m_database.heard);
  EXPECT_EQ(7, m_host.getPICKBOX());
  EXPECT_EQ(1, m_host.getAcisSaveAsMode());

  // Without host services there is nothing to read.
  m_pDb->impl()->m_pAppServices = nullptr;
  EXPECT_TRUE(get(L"PICKBOX").isNull());
}
}  // namespace
