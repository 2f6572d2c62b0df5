// Dictionary variables: value text and its conversions, the refused reals,
// DWG round trips and finding or creating a drawing's variable by name.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "OdDbDatabaseImpl.h"
#include "../../runtime/RuntimeTestSupport.h"
#include "DbClassesTestSupport.h"
#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryVar.h"
#include "OdDbObjectReactor.h"
#include "OdError_InvalidSysvarValue.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdFlatFiler.h"
#include "OdMemoryStream.h"
#include "OdRxClass.h"
#include "OdStaticRxObject.h"
#include "RxObjectImpl.h"

namespace
{
// A flat filer that answers a recent file version, as the object part needs one.
class VersionedFlatFiler : public OdFlatFiler
{
 public:
  int dwgVersion(int* pMaint = nullptr) const override
  {
    if (pMaint) *pMaint = 0;
    return 31;
  }
};

class DictVarTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addDictionaryClasses(*s_classes);
  }
  static void TearDownTestSuite() { delete s_classes; }

  // A database with a named objects dictionary; the variable class registered
  // unless a test says otherwise.
  void SetUp() override
  {
    m_varClass.reset(new ScopedClass(&OdDbDictionaryVar::classDesc,
                                     &OdDbDictionaryVar::registerClass,
                                     &OdDbDictionaryVar::unregisterClass));
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    OdDbDictionaryPtr pNod = OdDbDictionary::pseudoConstructor();
    m_nodId = m_pDb->addObject(pNod);
    m_pDb->impl()->m_namedObjectsDictionaryId = m_nodId;
  }
  void TearDown() override
  {
    m_pDb.release();
    m_varClass.reset();
  }

  OdDbDictionaryPtr nod(int mode = kOpenForRead) const { return m_nodId.openObjectOrThrow(mode); }

  // A resident variable stored under `name` in "AcDbVariableDictionary".
  OdDbDictionaryVarPtr addVariable(const OdString& name)
  {
    OdDbDictionaryVarPtr pVar = oddbGetDictionaryVar(m_pDb, name, kOpenForWrite);
    EXPECT_FALSE(pVar.isNull());
    return pVar;
  }

  static ScopedClasses* s_classes;
  std::unique_ptr<ScopedClass> m_varClass;
  OdDbDatabasePtr m_pDb;
  OdDbObjectId m_nodId;
};

ScopedClasses* DictVarTest::s_classes = nullptr;

TEST_F(DictVarTest, ClassRegistration)
{
  const OdRxClass* pClass = OdDbDictionaryVar::classDesc();
  ASSERT_NE(pClass, nullptr);
  EXPECT_EQ(text(pClass->name()), L"AcDbDictionaryVar");
  EXPECT_EQ(text(pClass->dxfName()), L"DICTIONARYVAR");
  EXPECT_EQ(text(pClass->appName()), L"ObjectDBX Classes");
  EXPECT_EQ(pClass->parent(), OdDbObject::classDesc());
  EXPECT_EQ(pClass->customFlags(), 384u);
  OdDbDictionaryVarPtr pVar = pClass->create();
  ASSERT_FALSE(pVar.isNull());
  EXPECT_EQ(pVar->schemaNumber(), 0);
  EXPECT_TRUE(pVar->valueText().isEmpty());
}

TEST_F(DictVarTest, SettersStoreText)
{
  OdDbDictionaryVarPtr pVar = addVariable(L"VAR");
  struct Case
  {
    std::function<void()> set;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {[&] { pVar->setValueDouble(1.5); }, L"1.500000"},
      {[&] { pVar->setValueDouble(-0.25); }, L"-0.250000"},
      {[&] { pVar->setValueDouble(9.9e99); }, nullptr},
      {[&] { pVar->setValuePoint2d(OdGePoint2d(1, -2)); }, L"1.000000;-2.000000"},
      {[&] { pVar->setValuePoint3d(OdGePoint3d(0.5, 0, 3)); }, L"0.500000;0.000000;3.000000"},
      {[&] { pVar->setValueInt(-7); }, L"-7"},
      {[&] { pVar->setValueBool(true); }, L"1"},
      {[&] { pVar->setValueBool(false); }, L"0"},
      {[&] { pVar->setValueText(L" As Is;"); }, L" As Is;"},
  };
  for (const Case& c : cases)
  {
    c.set();
    if (c.expected)
    {
      EXPECT_EQ(text(pVar->valueText()), c.expected);
    }
  }
  pVar->setValueDouble(9.9e99);
  double value = 0;
  EXPECT_TRUE(pVar->readDoubleValue(value));
  EXPECT_DOUBLE_EQ(value, 9.9e99);
}

// 1e100 and beyond (and infinities) are refused with the variable's name; the
// value stays. NaN is not out of range.
TEST_F(DictVarTest, RefusedRealsNameTheVariable)
{
  OdDbDictionaryVarPtr pVar = addVariable(L"MYSCALE");
  pVar->setValueText(L"kept");
  const double inf = std::numeric_limits<double>::infinity();
  const std::function<void()> refused[] = {
      [&] { pVar->setValueDouble(1e100); },
      [&] { pVar->setValueDouble(-1e100); },
      [&] { pVar->setValueDouble(inf); },
      [&] { pVar->setValuePoint2d(OdGePoint2d(0, 1e101)); },
      [&] { pVar->setValuePoint3d(OdGePoint3d(0, 0, -inf)); },
  };
  for (const auto& set : refused)
  {
    try
    {
      set();
      ADD_FAILURE() << "no error";
    }
    catch (const OdError_InvalidSysvarValue& e)
    {
      EXPECT_EQ(e.code(), eInvalidInput);
      EXPECT_EQ(text(e.description()), L"Cannot set MYSCALE to that value.");
    }
    EXPECT_EQ(text(pVar->valueText()), L"kept");
  }
  pVar->setValueDouble(std::nan(""));
  EXPECT_EQ(text(pVar->valueText()), L"NaN");
}

TEST_F(DictVarTest, RefusedRealOutsideAnyDatabase)
{
  OdDbDictionaryVarPtr pVar = OdDbDictionaryVar::createObject();
  pVar->setValueText(L"kept");
  EXPECT_EQ(errorCode([&] { pVar->setValueDouble(2e100); }), eInvalidInput);
  EXPECT_EQ(text(pVar->valueText()), L"kept");

  // Resident but not in the variable dictionary: still the refused-value error.
  const OdDbObjectId id = m_pDb->addObject(pVar);
  ASSERT_FALSE(id.isNull());
  EXPECT_THROW(pVar->setValueDouble(2e100), OdError_InvalidSysvarValue);
  EXPECT_EQ(text(pVar->valueText()), L"kept");
}

TEST_F(DictVarTest, ReadConversions)
{
  OdDbDictionaryVarPtr pVar = OdDbDictionaryVar::createObject();
  struct IntCase
  {
    const wchar_t* value;
    bool read;
    int number;
    bool flag;
  };
  const IntCase ints[] = {
      {L"12abc", true, 12, true},
      {L"abc", true, 0, false},
      {L"", false, 99, false},
      {L"  -3", true, -3, true},
      {L"0", true, 0, false},
      {L"2", true, 2, true},
      {L"99999999999", true, 2147483647, true},
      {L"-99999999999", true, -2147483647 - 1, true},
  };
  for (const IntCase& c : ints)
  {
    SCOPED_TRACE(testing::Message() << "\"" << std::wstring(c.value) << "\"");
    pVar->setValueText(c.value);
    int number = 99;
    EXPECT_EQ(pVar->readIntValue(number), c.read);
    EXPECT_EQ(number, c.number);
    bool flag = true;
    EXPECT_EQ(pVar->readBoolValue(flag), c.read);
    EXPECT_EQ(flag, c.flag);
  }

  double real = 5;
  pVar->setValueText(L"");
  EXPECT_FALSE(pVar->readDoubleValue(real));
  EXPECT_EQ(real, 5);
  pVar->setValueText(L"2.5");
  EXPECT_TRUE(pVar->readDoubleValue(real));
  EXPECT_EQ(real, 2.5);
}

TEST_F(DictVarTest, ReadPoints)
{
  OdDbDictionaryVarPtr pVar = OdDbDictionaryVar::createObject();
  struct Case
  {
    const wchar_t* value;
    bool read2;
    OdGePoint2d p2;
    bool read3;
    OdGePoint3d p3;
  };
  // Points start as (7, 7[, 7]) so that untouched coordinates show.
  const Case cases[] = {
      {L"1;2", true, {1, 2}, false, {1, 2, 0}},
      {L"1,2,3", true, {1, 2}, true, {1, 2, 3}},
      {L"1 2 3", true, {1, 2}, true, {1, 2, 3}},
      {L"1", false, {1, 0}, false, {1, 0, 7}},
      {L"x;2", false, {0, 7}, false, {0, 7, 7}},
      {L"", false, {0, 7}, false, {0, 7, 7}},
      {L"1.000000;-2.000000;3.500000", true, {1, -2}, true, {1, -2, 3.5}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << "\"" << std::wstring(c.value) << "\"");
    pVar->setValueText(c.value);
    OdGePoint2d p2(7, 7);
    EXPECT_EQ(pVar->readPoint2dValue(p2), c.read2);
    EXPECT_EQ(p2.x, c.p2.x);
    EXPECT_EQ(p2.y, c.p2.y);
    OdGePoint3d p3(7, 7, 7);
    EXPECT_EQ(pVar->readPoint3dValue(p3), c.read3);
    EXPECT_EQ(p3.x, c.p3.x);
    EXPECT_EQ(p3.y, c.p3.y);
    EXPECT_EQ(p3.z, c.p3.z);
  }
}

TEST_F(DictVarTest, AccessNeedsTheRightOpenMode)
{
  OdDbDictionaryVarPtr pVar = addVariable(L"V");
  const OdDbObjectId id = pVar->objectId();
  pVar.release();
  OdDbDictionaryVarPtr pRead = id.openObject(kOpenForRead);
  ASSERT_FALSE(pRead.isNull());
  EXPECT_EQ(errorCode([&] { pRead->setValueText(L"x"); }), eNotOpenForWrite);
  EXPECT_EQ(errorCode([&] { pRead->setSchemaNumber(2); }), eNotOpenForWrite);
  EXPECT_TRUE(pRead->valueText().isEmpty());
}

// Schema numbers travel as one byte: 0 to 255 come back, others keep their low
// byte.
TEST_F(DictVarTest, DwgRoundTrip)
{
  for (OdInt16 schema : {0, 1, 127, 128, 255, 256 + 5})
  {
    SCOPED_TRACE(schema);
    OdDbDictionaryVarPtr pOut = OdDbDictionaryVar::createObject();
    pOut->setSchemaNumber(schema);
    pOut->setValueText(L"1.000000;2.000000");
    OdStreamBufPtr pStream = OdMemoryStream::createNew();
    OdStaticRxObject<VersionedFlatFiler> filer;
    filer.attachStream(pStream);
    pOut->writeDwgFields(&filer);

    pStream->rewind();
    OdDbDictionaryVarPtr pIn = OdDbDictionaryVar::createObject();
    EXPECT_EQ(pIn->readDwgFields(&filer), eOk);
    EXPECT_EQ(pIn->schemaNumber(), schema & 0xFF);
    EXPECT_EQ(text(pIn->valueText()), L"1.000000;2.000000");
  }
}

TEST_F(DictVarTest, ReadModeCreatesNothing)
{
  for (int mode : {int(kOpenForRead), int(kOpenForNotify)})
  {
    EXPECT_TRUE(oddbGetDictionaryVar(m_pDb, L"ANNOTATIVEDWG", mode).isNull());
    EXPECT_FALSE(nod()->has(L"AcDbVariableDictionary"));
  }
}

TEST_F(DictVarTest, WriteModeCreatesDictionaryAndVariable)
{
  OdDbDictionaryVarPtr pVar = oddbGetDictionaryVar(m_pDb, L"MSLTSCALE", kOpenForWrite);
  ASSERT_FALSE(pVar.isNull());
  EXPECT_TRUE(pVar->isWriteEnabled());
  pVar->setValueBool(true);
  const OdDbObjectId varId = pVar->objectId();
  pVar.release();

  OdDbDictionaryPtr pVars = nod()->openAt(L"AcDbVariableDictionary");
  ASSERT_FALSE(pVars.isNull());
  EXPECT_EQ(pVars->getAt(L"MSLTSCALE"), varId);
  EXPECT_EQ(pVars->numEntries(), 1u);
  pVars.release();

  // Found again in any mode; a second variable goes into the same dictionary.
  OdDbDictionaryVarPtr pAgain = oddbGetDictionaryVar(m_pDb, L"msltscale", kOpenForRead);
  ASSERT_FALSE(pAgain.isNull());
  EXPECT_EQ(pAgain->objectId(), varId);
  bool flag = false;
  EXPECT_TRUE(pAgain->readBoolValue(flag));
  EXPECT_TRUE(flag);
  pAgain.release();
  EXPECT_TRUE(oddbGetDictionaryVar(m_pDb, L"OTHER", kOpenForRead).isNull());
  EXPECT_FALSE(oddbGetDictionaryVar(m_pDb, L"OTHER", kOpenForWrite).isNull());
  pVars = nod()->openAt(L"AcDbVariableDictionary");
  EXPECT_EQ(pVars->numEntries(), 2u);
}

TEST_F(DictVarTest, LookupErrors)
{
  // The variable class missing: read still answers, creating refuses.
  m_varClass.reset();
  ASSERT_EQ(OdDbDictionaryVar::classDesc(), nullptr);
  EXPECT_TRUE(oddbGetDictionaryVar(m_pDb, L"V", kOpenForRead).isNull());
  EXPECT_EQ(errorCode([&] { oddbGetDictionaryVar(m_pDb, L"V", kOpenForWrite); }),
            eNotInitializedYet);
  m_varClass.reset(new ScopedClass(&OdDbDictionaryVar::classDesc, &OdDbDictionaryVar::registerClass,
                                   &OdDbDictionaryVar::unregisterClass));

  // An entry of another class.
  addVariable(L"V");
  OdDbDictionaryPtr pVars = nod()->openAt(L"AcDbVariableDictionary", kOpenForWrite);
  ASSERT_FALSE(pVars.isNull());
  OdDbDictionaryPtr pWrong = OdDbDictionary::pseudoConstructor();
  pVars->setAt(L"WRONG", pWrong);
  pWrong.release();
  pVars.release();
  EXPECT_THROW(oddbGetDictionaryVar(m_pDb, L"WRONG", kOpenForRead), OdError_NotThatKindOfClass);

  // "AcDbVariableDictionary" that is no dictionary.
  OdDbDictionaryPtr pNod = nod(kOpenForWrite);
  OdDbDictionaryVarPtr pImpostor = OdDbDictionaryVar::createObject();
  pNod->setAt(L"AcDbVariableDictionary", pImpostor);
  pImpostor.release();
  pNod.release();
  EXPECT_THROW(oddbGetDictionaryVar(m_pDb, L"V", kOpenForRead), OdError_NotThatKindOfClass);

  // No named objects dictionary at all.
  m_pDb->impl()->m_namedObjectsDictionaryId = OdDbObjectId();
  EXPECT_THROW(oddbGetDictionaryVar(m_pDb, L"V", kOpenForRead), OdError);
  EXPECT_EQ(errorCode([&] { oddbGetDictionaryVar(nullptr, L"V", kOpenForRead); }),
            eNullObjectPointer);
}
}  // namespace
