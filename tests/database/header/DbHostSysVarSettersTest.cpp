// Variables reached by name that are no header fields: the host application's
// settings with their ranges, USERS1 to USERS5 and BINDTYPE with their undo
// records, the local creation and update times, and the ANNOTATIVEDWG guard.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "../../dbroot/DbServicesTestSupport.h"
#include "DbHostSysVarSetters.h"
#include "DbSysVarRegistry.h"
#include "DbSysVarRegistryImpl.h"
#include "OdError.h"
#include "OdJulianDateTime.h"
#include "OdRxDictionary.h"
#include "RoundTripTestSupport.h"

using namespace round_trip_test;

namespace
{
int codeOf(const std::function<void()>& action)
{
  try
  {
    action();
  }
  catch (const OdError& error)
  {
    return error.code();
  }
  return eOk;
}

OdResBufPtr int16Buf(OdInt16 v)
{
  return rbInt16(5003, v);
}

class HostSysVarSettersTest : public RoundTripFixture
{
};

TEST_F(HostSysVarSettersTest, RangesOfTheApplicationVariables)
{
  struct Case
  {
    const char* what;
    std::function<void()> set;
    int code;
    std::function<bool(const OdDbHostAppServices&)> stored;
  };
  OdDbDatabase* pDb = m_pDb;
  const std::vector<Case> cases = {
      {"PICKBOX 50", [&] { oddbSysVarSetPICKBOX(pDb, int16Buf(50)); }, eOk,
       [](const OdDbHostAppServices& h) { return h.getPICKBOX() == 50; }},
      {"PICKBOX 51", [&] { oddbSysVarSetPICKBOX(pDb, int16Buf(51)); }, eInvalidInput,
       [](const OdDbHostAppServices& h) { return h.getPICKBOX() == 50; }},
      {"PICKBOX -1", [&] { oddbSysVarSetPICKBOX(pDb, int16Buf(-1)); }, eInvalidInput,
       [](const OdDbHostAppServices& h) { return h.getPICKBOX() == 50; }},
      {"GRIPS 2", [&] { oddbSysVarSetGRIPS(pDb, int16Buf(2)); }, eInvalidInput,
       [](const OdDbHostAppServices& h) { return h.getGRIPS() == 1; }},
      {"XDWGFADECTL -90", [&] { oddbSysVarSetXDWGFADECTL(pDb, int16Buf(-90)); }, eOk,
       [](const OdDbHostAppServices& h) { return h.getXDWGFADECTL() == -90; }},
      {"LAYLOCKFADECTL 91", [&] { oddbSysVarSetLAYLOCKFADECTL(pDb, int16Buf(91)); }, eInvalidInput,
       [](const OdDbHostAppServices& h) { return h.getLAYLOCKFADECTL() == 50; }},
      {"XFADECTL -1", [&] { oddbSysVarSetXFADECTL(pDb, int16Buf(-1)); }, eInvalidInput,
       [](const OdDbHostAppServices& h) { return h.getXFADECTL() == 50; }},
      {"LWDEFAULT 211", [&] { oddbSysVarSetLWDEFAULT(pDb, int16Buf(211)); }, eOk,
       [](const OdDbHostAppServices& h) { return h.getLWDEFAULT() == 211; }},
      {"LWDEFAULT 212", [&] { oddbSysVarSetLWDEFAULT(pDb, int16Buf(212)); }, eInvalidInput,
       [](const OdDbHostAppServices& h) { return h.getLWDEFAULT() == 211; }},
      {"LWDEFAULT -1", [&] { oddbSysVarSetLWDEFAULT(pDb, int16Buf(-1)); }, eInvalidInput,
       [](const OdDbHostAppServices& h) { return h.getLWDEFAULT() == 211; }},
      {"LWDISPSCALE 0.1", [&] { oddbSysVarSetLWDISPSCALE(pDb, rbReal(40, 0.1)); }, eOk,
       [](const OdDbHostAppServices& h) { return h.getLWDISPSCALE() == 0.1; }},
      {"LWDISPSCALE 1.01", [&] { oddbSysVarSetLWDISPSCALE(pDb, rbReal(40, 1.01)); }, eInvalidInput,
       [](const OdDbHostAppServices& h) { return h.getLWDISPSCALE() == 0.1; }},
      {"LWDISPSCALE NaN", [&] { oddbSysVarSetLWDISPSCALE(pDb, rbReal(40, std::nan(""))); }, eInvalidInput,
       [](const OdDbHostAppServices& h) { return h.getLWDISPSCALE() == 0.1; }},
      {"POINTCLOUDPOINTMAXLEGACY low", [&] { oddbSysVarSetPOINTCLOUDPOINTMAXLEGACY(pDb, rbInt32(5010, 1499999)); },
       eInvalidInput, [](const OdDbHostAppServices& h) { return h.getPOINTCLOUDPOINTMAXLEGACY() == 1500000; }},
      {"POINTCLOUDPOINTMAX any", [&] { oddbSysVarSetPOINTCLOUDPOINTMAX(pDb, rbInt32(5010, -7)); }, eOk,
       [](const OdDbHostAppServices& h) { return h.getPOINTCLOUDPOINTMAX() == -7; }},
      {"ATTDIA from 16 bits", [&] { oddbSysVarSetATTDIA(pDb, int16Buf(5)); }, eOk,
       [](const OdDbHostAppServices& h) { return h.getATTDIA(); }},
      {"ACISSAVEASMODE 2", [&] { oddbSysVarSetACISSAVEASMODE(pDb, int16Buf(2)); }, eInvalidInput,
       [](const OdDbHostAppServices& h) { return h.getAcisSaveAsMode() == 0; }},
      {"FONTALT", [&] { oddbSysVarSetFONTALT(pDb, rbText(5005, L"txt.shx")); }, eOk,
       [](const OdDbHostAppServices& h) { return h.getFONTALT() == L"txt.shx"; }},
      {"PICKBOX from text", [&] { oddbSysVarSetPICKBOX(pDb, rbText(5005, L"3")); }, eInvalidResBuf,
       [](const OdDbHostAppServices& h) { return h.getPICKBOX() == 50; }},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.code, codeOf(c.set));
    EXPECT_TRUE(c.stored(m_host));
  }
  // A null database does nothing.
  EXPECT_EQ(eOk, codeOf([] { oddbSysVarSetPICKBOX(nullptr, nullptr); }));
}

TEST_F(HostSysVarSettersTest, DatabaseKeptVariables)
{
  oddbSysVarSetUSERS3(m_pDb, rbText(5005, L"note"));
  EXPECT_EQ(L"note", text(impl()->m_USERS3));
  oddbSysVarSetBINDTYPE(m_pDb, int16Buf(1));
  EXPECT_EQ(1, impl()->m_BINDTYPE);
  EXPECT_EQ(eInvalidInput, codeOf([&] { oddbSysVarSetBINDTYPE(m_pDb, int16Buf(2)); }));
  EXPECT_EQ(1, impl()->m_BINDTYPE);
  EXPECT_TRUE(oddbSysVarGetTDCREATE(nullptr).isNull());
  impl()->m_TDUCREATE.setFields(2460000, 43200000);
  OdResBufPtr pCreated = oddbSysVarGetTDCREATE(m_pDb);
  ASSERT_FALSE(pCreated.isNull());
  EXPECT_EQ(5001, pCreated->restype());
  OdJulianDateTime local = impl()->m_TDUCREATE;
  local.universalToLocal();
  EXPECT_NEAR(local.julianDate(), pCreated->getDouble(), 1e-9);
}

class AnnotativeGuardTest : public dbservices::RuntimeFixture
{
 protected:
  void SetUp() override
  {
    RuntimeFixture::SetUp();
    m_classes = std::make_unique<ScopedClasses>();
    addObjectCoreClasses(*m_classes).add<OdResBuf>();
    oddbBuildDimSysVarRegistry();
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
  }
  void TearDown() override
  {
    m_pDb.release();
    oddbFreeSysVarRegistry();
    m_classes.reset();
    RuntimeFixture::TearDown();
  }
  OdSysVarSetFn setter() const
  {
    OdRxObjectPtr p = g_pSysVarDict->getAt(L"ANNOTATIVEDWG");
    return static_cast<OdSysVarInfo*>(p.get())->setFn;
  }
  std::unique_ptr<ScopedClasses> m_classes;
  OdDbDatabasePtr m_pDb;
};

TEST_F(AnnotativeGuardTest, SetterGoesWhileAnnotativeObjectsExist)
{
  OdDbDatabaseImpl* pImpl = m_pDb->impl();
  const OdSysVarSetFn original = setter();
  ASSERT_NE(nullptr, original);
  pImpl->m_ANNOTATIVEDWG = 1;
  pImpl->addAnnotativeObject();
  EXPECT_EQ(nullptr, setter());
  pImpl->addAnnotativeObject();
  pImpl->removeAnnotativeObject();
  EXPECT_EQ(nullptr, setter());
  EXPECT_EQ(1, pImpl->m_ANNOTATIVEDWG);
  pImpl->removeAnnotativeObject();
  EXPECT_EQ(original, setter());
  EXPECT_EQ(0, pImpl->m_ANNOTATIVEDWG);
}
}  // namespace
