// The system variable registry: its dictionaries, access by name and the
// getter callbacks' result buffers.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

#include "DbSysVarRegistryImpl.h"
#include "OdDbDatabaseImpl.h"
#include "../../dbroot/DbServicesTestSupport.h"
#include "DbClassesTestSupport.h"
#include "DbSysVarRegistry.h"
#include "Ge/OdGePoint3d.h"
#include "OdCmColor.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseReactor.h"
#include "OdError.h"
#include "OdJulianDateTime.h"
#include "OdResBuf.h"
#include "OdRxDictionary.h"
#include "OdRxDictionaryIterator.h"
#include "OdSysVarInfo.h"
#include "RxSystemRegistry.h"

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

class SysVarRegistry : public dbservices::RuntimeFixture
{
 protected:
  void SetUp() override
  {
    RuntimeFixture::SetUp();
    m_classes = std::make_unique<ScopedClasses>();
    addObjectCoreClasses(*m_classes).add<OdDbDatabaseReactor>().add<OdResBuf>();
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

  OdRxDictionaryPtr registryDictionary(const wchar_t* name) const
  {
    return OdRxDictionaryPtr(odrxGetSystemRegistry()->getAt(OdString(name)));
  }

  OdResBufPtr get(const wchar_t* name) const { return oddbGetSysVar(m_pDb.get(), OdString(name)); }

  std::unique_ptr<ScopedClasses> m_classes;
  OdDbDatabasePtr m_pDb;
};
}  // namespace

TEST_F(SysVarRegistry, DictionariesHoldCapitalKeysAndLookupsIgnoreCase)
{
  OdRxDictionaryPtr pSysVars = registryDictionary(L"ODDB_SYSVARDICT");
  ASSERT_FALSE(pSysVars.isNull());
  EXPECT_EQ(g_pSysVarDict, pSysVars.get());
  OdRxDictionaryPtr pSetVars = registryDictionary(L"ODDB_SETVARDICT");
  ASSERT_FALSE(pSetVars.isNull());
  EXPECT_EQ(0u, pSetVars->numEntries());

  std::set<std::wstring> keys;
  for (OdRxDictionaryIteratorPtr it = pSysVars->newIterator(); !it->done(); it->next())
  {
    OdString key = it->getKey();
    OdString upper = key;
    upper.makeUpper();
    EXPECT_EQ(upper, key);
    keys.insert(std::wstring(key.c_str()));
    ASSERT_NE(nullptr, static_cast<OdSysVarInfo*>(it->object().get())->getFn);
  }
  // 78 dimension variables, the 188 header variables, the 82 application
  // variables, UNDOMARKS, USERS1-5, BINDTYPE, TDCREATE and TDUPDATE, and the
  // 91 variables kept outside the header fields.
  EXPECT_EQ(78u + 188u + 82u + 9u + 91u, keys.size());
  EXPECT_EQ(keys.size(), pSysVars->numEntries());
  for (const wchar_t* name :
       {L"DIMADEC", L"DIMALTMZS", L"ANGBASE", L"CENTERMARKEXE", L"3DDWFPREC", L"BINDTYPE"})
    EXPECT_EQ(1u, keys.count(name)) << name;

  for (const wchar_t* name : {L"ANGBASE", L"angbase", L"AngBase"})
  {
    OdResBufPtr pValue = get(name);
    ASSERT_FALSE(pValue.isNull()) << name;
    EXPECT_EQ(OdResBuf::kRtOrient, pValue->restype());
    EXPECT_EQ(m_pDb->getANGBASE(), pValue->getDouble());
  }
}

TEST_F(SysVarRegistry, UnknownNamesReadOnlyVariablesAndNullDatabases)
{
  EXPECT_EQ(eInvalidInput, codeOf([&] { get(L"NOSUCHVARIABLE"); }));
  EXPECT_EQ(eInvalidInput, codeOf([&] { oddbGetSysVar(nullptr, OdString(L"NOSUCHVARIABLE")); }));
  OdResBufPtr pValue = OdResBuf::newResBuf(OdResBuf::kRtShort);
  pValue->setInt16(1);
  EXPECT_EQ(eInvalidInput,
            codeOf([&] { oddbSetSysVar(m_pDb.get(), OdString(L"NOSUCHVARIABLE"), pValue.get()); }));
  for (const wchar_t* name : {L"TDUCREATE", L"TDUUPDATE", L"TDINDWG", L"TDUSRTIMER", L"PSTYLEMODE",
                              L"dwgcodepage", L"REQUIREDVERSIONS", L"UNDOMARKS"})
  {
    EXPECT_EQ(eNotApplicable,
              codeOf([&] { oddbSetSysVar(m_pDb.get(), OdString(name), pValue.get()); }))
        << name;
  }

  // A known name without database: no value and no change, and no error.
  EXPECT_TRUE(oddbGetSysVar(nullptr, OdString(L"ANGBASE")).isNull());
  EXPECT_EQ(eOk, codeOf([&] { oddbSetSysVar(nullptr, OdString(L"DIMSHO"), pValue.get()); }));
}

TEST_F(SysVarRegistry, StopRemovesBothDictionariesAndAStartReplacesThem)
{
  OdRxDictionaryPtr pFirst = registryDictionary(L"ODDB_SYSVARDICT");
  oddbBuildDimSysVarRegistry();
  OdRxDictionaryPtr pSecond = registryDictionary(L"ODDB_SYSVARDICT");
  EXPECT_NE(pFirst.get(), pSecond.get());
  EXPECT_EQ(pSecond.get(), g_pSysVarDict);
  EXPECT_EQ(pFirst->numEntries(), pSecond->numEntries());
  pFirst.release();
  pSecond.release();

  oddbFreeSysVarRegistry();
  EXPECT_EQ(nullptr, g_pSysVarDict);
  EXPECT_TRUE(odrxGetSystemRegistry()->getAt(OdString(L"ODDB_SYSVARDICT")).isNull());
  EXPECT_TRUE(odrxGetSystemRegistry()->getAt(OdString(L"ODDB_SETVARDICT")).isNull());
  EXPECT_EQ(eNotInitializedYet, codeOf([&] { get(L"ANGBASE"); }));
}

TEST_F(SysVarRegistry, GetterCallbacksGiveTheStoredFormOfEachFamily)
{
  struct Case
  {
    const wchar_t* name;
    int restype;
  };
  const Case cases[] = {
      {L"DIMSHO", 290},           {L"DIMTIH", 290},          {L"DIMZIN", 280},
      {L"ANNOTATIVEDWG", 280},    {L"ORTHOMODE", 5003},      {L"ANGDIR", 5003},
      {L"MEASUREMENT", 5003},     {L"DIMALTD", 5003},        {L"DWGCODEPAGE", 5003},
      {L"BINDTYPE", 5003},        {L"LOFTPARAM", 5003},      {L"UNDOMARKS", 5010},
      {L"REQUIREDVERSIONS", 160}, {L"LTSCALE", 5001},        {L"TDUCREATE", 5001},
      {L"ANGBASE", 5008},         {L"DIMJOGANG", 5008},      {L"HYPERLINKBASE", 5005},
      {L"USERS3", 5005},          {L"CETRANSPARENCY", 5005}, {L"HPORIGIN", 5002},
      {L"CLAYER", 330},           {L"DIMBLK", 330},          {L"CECOLOR", 5011},
      {L"DIMCLRT", 5011},
  };
  for (const Case& c : cases)
  {
    OdResBufPtr pValue = get(c.name);
    ASSERT_FALSE(pValue.isNull()) << c.name;
    EXPECT_EQ(c.restype, pValue->restype()) << c.name;
    EXPECT_TRUE(pValue->next().isNull()) << c.name;
    EXPECT_EQ(1, pValue->refCount()) << c.name;
  }

  // Values: flags as 0 or 1, a null id as handle 0, the transparency as text.
  EXPECT_EQ(1, get(L"FILLMODE")->getInt16());
  EXPECT_TRUE(get(L"CLAYER")->getHandle().isNull());
  EXPECT_EQ(0, get(L"UNDOMARKS")->getInt32());
  EXPECT_EQ(OdString(L"ByLayer"), get(L"CETRANSPARENCY")->getString());
  EXPECT_EQ(OdString(L"."), get(L"HPTRANSPARENCY")->getString());
  EXPECT_EQ(m_pDb->getCECOLOR(), get(L"CECOLOR")->getColor());
}

TEST_F(SysVarRegistry, GetterCallbacksWidenBytesDatesAndPoints)
{
  OdDbDatabaseImpl* pImpl = m_pDb->impl();
  // An 8-bit member reads back signed; a flag kept in a byte as 0 or 1.
  pImpl->setDimzin(200);
  EXPECT_EQ(-56, get(L"DIMZIN")->getInt16());
  pImpl->m_HPINHERIT = 1;
  EXPECT_EQ(1, get(L"HPINHERIT")->getInt16());
  // A 32-bit enumeration keeps its low 16 bits.
  pImpl->m_CELWEIGHT = -3;
  EXPECT_EQ(-3, get(L"CELWEIGHT")->getInt16());

  OdJulianDateTime duration;
  duration.setJulianDate(1.5);
  m_pDb->setTDINDWGRaw(duration);
  EXPECT_DOUBLE_EQ(1.5, get(L"TDINDWG")->getDouble());

  pImpl->m_HPORIGIN = OdGePoint2d(2.5, -1.0);
  const OdGePoint3d origin = get(L"HPORIGIN")->getPoint3d();
  EXPECT_EQ(2.5, origin.x);
  EXPECT_EQ(-1.0, origin.y);
  EXPECT_EQ(0.0, origin.z);

  pImpl->m_USERS2 = OdString(L"kept");
  EXPECT_EQ(OdString(L"kept"), get(L"USERS2")->getString());
  pImpl->m_BINDTYPE = 1;
  EXPECT_EQ(1, get(L"BINDTYPE")->getInt16());
}

TEST_F(SysVarRegistry, TransparencyText)
{
  struct Case
  {
    OdUInt32 value;
    const wchar_t* text;
  };
  const Case cases[] = {{0x00000000u, L"ByLayer"}, {0x01000000u, L"ByBlock"}, {0x03000000u, L"."},
                        {0x020000FFu, L"0"},       {0x02000000u, L"100"},     {0x02000080u, L"50"},
                        {0x04000000u, L""},        {0xFF0000FFu, L""}};
  for (const Case& c : cases)
  {
    OdResBufPtr pValue = OdResBuf::newResBuf(OdResBuf::kRtNone);
    oddbSetResBufTransparency(c.value, pValue.get());
    EXPECT_EQ(OdResBuf::kRtString, pValue->restype());
    EXPECT_EQ(OdString(c.text), pValue->getString()) << std::hex << c.value;
  }
}
