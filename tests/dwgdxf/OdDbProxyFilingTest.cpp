// Proxy objects and proxy entity data in DWG files and DXF files, with damaged records.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "../runtime/RuntimeTestSupport.h"
#include "../database/DbClassesTestSupport.h"
#include "DwgRoundTripSupport.h"
#include "DxfRoundTripSupport.h"
#include "Ge/OdGeMatrix3d.h"
#include "OdAuditInfo.h"
#include "OdDbAsciiDxfFilerImpl.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbFilerController.h"
#include "OdDbProxyEntityData.h"
#include "OdDbProxyObject.h"
#include "OdDbProxyObjectImpl.h"
#include "OdDbStub.h"
#include "OdDbXrecord.h"
#include "OdError.h"
#include "OdFlatMemStream.h"
#include "OdMemoryStream.h"
#include "OdProxyClass.h"
#include "OdProxyStuff.h"
#include "OdResBuf.h"
#include "OdStaticRxObject.h"
#include "RxObjectImpl.h"

namespace proxy_filing_test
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

class Audit : public OdAuditInfo
{
 public:
  std::wstring last;
  void printError(const OdString&, const OdString& value, const OdString& validation,
                  const OdString& defaultValue) override
  {
    last = std::wstring(value.c_str()) + L"|" + validation.c_str() + L"|" + defaultValue.c_str();
  }
  void printError(const OdRxObject*, const OdString& value, const OdString& validation,
                  const OdString& defaultValue) override
  {
    printError(OdString(), value, validation, defaultValue);
  }
};

class ProxyFilingTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    if (!OdRxClass::classDesc()) s_classes->add<OdRxClass>();
    addDictionaryClasses(*s_classes)
        .add<OdResBuf>()
        .add<OdDbXrecord>()
        .add<OdProxyClass>()
        .add<OdDbProxyObject>()
        .add<OdDbProxyEntityData>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  void SetUp() override
  {
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    m_pClass = OdProxyClass::createObject();
    m_pClass->m_className = L"AcmeWidget";
    m_pClass->m_dxfName = L"ACME_WIDGET";
    m_pClass->m_appName = L"Acme";
    m_controller.setClassNumber(500, m_pClass);
  }
  void TearDown() override
  {
    m_controller.setClassNumber(500, nullptr);
    m_pClass.release();
    m_pDb.release();
  }

  // A resident proxy with data of the version, 20 bits, a hard-owned and a
  // soft-pointed xrecord.
  OdDbProxyObjectPtr makeProxy(OdInt16 version)
  {
    OdDbProxyObjectPtr pProxy = OdDbProxyObject::createObject();
    OdProxyStuff& stuff = *OdDbProxyObjectImpl::getImpl(pProxy);
    stuff.m_pClass = m_pClass;
    stuff.m_version = version;
    stuff.m_maintVersion = 3;
    stuff.m_binaryData.push_back(0x12);
    stuff.m_binaryData.push_back(0x34);
    stuff.m_binaryData.push_back(0x50);
    stuff.m_nBinaryBits = 20;
    m_pDb->addObject(pProxy);
    OdProxyStuff::Reference ref;
    ref.id = m_pDb->addObject(OdDbXrecord::createObject());
    ref.kind = OdProxyStuff::kHardOwnership;
    stuff.m_references.push_back(ref);
    ref.id = m_pDb->addObject(OdDbXrecord::createObject());
    ref.kind = OdProxyStuff::kSoftPointer;
    stuff.m_references.push_back(ref);
    return pProxy;
  }

  // Closes the object and opens it again for read, as a writer finds it.
  template <class T>
  void reopen(OdSmartPtr<T>& pObject)
  {
    const OdDbObjectId id = pObject->objectId();
    pObject.release();
    pObject = OdSmartPtr<T>(id.openObject());
  }

  std::string writeDxf(OdDbObject* pObject, int version, bool bController = true)
  {
    (void)bController;
    static_cast<OdDbStub*>(pObject->objectId())->clearFlags(OdDbStub::kSaved);
    return dxf_round_trip::writeAscii(m_controller, m_pDb, pObject, version);
  }

  OdResult readDxf(OdDbObject* pObject, const std::string& bytes, int version)
  {
    OdStreamBufPtr pIn;
    OdSmartPtr<OdDbDxfFiler> pFiler =
        dxf_round_trip::openAscii(m_controller, m_pDb, m_input, pIn, bytes, version);
    EXPECT_EQ(0, pFiler->nextGroupCode());
    return pObject->dxfIn(pFiler);
  }

  // A proxy record in DXF with the given lines in place of its data groups.
  static std::string dxfRecord(const std::string& dataGroups)
  {
    return "  0\nACAD_PROXY_OBJECT\n  5\n1F\n330\n0\n100\nAcDbProxyObject\n 90\n499\n 91\n500\n 95\n3276825\n 70\n0\n" +
           dataGroups + "  0\nEOF\n";
  }

  static ScopedClasses* s_classes;
  OdDbDatabasePtr m_pDb;
  OdProxyClassPtr m_pClass;
  OdStaticRxObject<OdDbFilerController> m_controller;
  std::string m_input;
};
ScopedClasses* ProxyFilingTest::s_classes = nullptr;

// The groups of DXF text as "|code:value" items, values trimmed.
std::string groups(const std::string& text)
{
  std::string result, line, code;
  bool bValue = false;
  std::size_t start = 0;
  while (start < text.size())
  {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    line = text.substr(start, end - start);
    start = end + 1;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    std::size_t first = line.find_first_not_of(' ');
    line = first == std::string::npos ? std::string() : line.substr(first);
    if (bValue)
      result += "|" + code + ":" + line;
    else
      code = line;
    bValue = !bValue;
  }
  return result + "|";
}

bool contains(const std::string& text, const std::string& part)
{
  return groups(text).find(part) != std::string::npos;
}

// DWG files --------------------------------------------------------------------------

TEST_F(ProxyFilingTest, ProxyRecordRoundTripsThroughDwgFilesOfEachFamily)
{
  for (int version : {20, 23, 25, 27, 33})
  {
    // Data of another version than the file: written as a proxy record.
    OdDbProxyObjectPtr pProxy = makeProxy(OdInt16(version == 33 ? 31 : 33));
    const OdProxyStuff& stuff = *OdDbProxyObjectImpl::getImpl(pProxy);
    reopen(pProxy);
    m_controller.attachDatabase(version, m_pDb);
    OdBinaryData data = dwg_round_trip::writeFile(m_controller, pProxy, version);

    OdDbProxyObjectPtr pCopy = OdDbProxyObject::createObject();
    m_pDb->addObject(pCopy);
    dwg_round_trip::readFile(m_controller, pCopy, data, version);
    const OdProxyStuff& copy = *OdDbProxyObjectImpl::getImpl(pCopy);
    EXPECT_EQ(m_pClass.get(), copy.m_pClass.get()) << version;
    // Records of versions before AC1500 carry no source version: the file's.
    EXPECT_EQ(version < 22 ? version : stuff.m_version, copy.m_version) << version;
    EXPECT_EQ(version < 22 ? 0 : 3, copy.m_maintVersion) << version;
    EXPECT_FALSE(copy.m_bDxfForm) << version;
    EXPECT_EQ(20u, copy.m_nBinaryBits) << version;
    EXPECT_EQ(stuff.m_binaryData, copy.m_binaryData) << version;
    ASSERT_EQ(2u, copy.m_references.length()) << version;
    EXPECT_EQ(stuff.m_references[0].id, copy.m_references[0].id);
    EXPECT_EQ(OdProxyStuff::kHardOwnership, copy.m_references[0].kind);
    EXPECT_EQ(stuff.m_references[1].id, copy.m_references[1].id);
    EXPECT_EQ(OdProxyStuff::kSoftPointer, copy.m_references[1].kind);
  }
}

TEST_F(ProxyFilingTest, SourceFormOfTheSameVersionIsWrittenWithoutHeader)
{
  OdDbProxyObjectPtr pProxy = makeProxy(25);
  reopen(pProxy);
  m_controller.attachDatabase(25, m_pDb);
  OdBinaryData data = dwg_round_trip::writeFile(m_controller, pProxy, 25);
  // Read as an object of the class the file defines: the data as it stands.
  OdDbProxyObjectPtr pCopy = OdDbProxyObject::createObject();
  OdDbProxyObjectImpl::getImpl(pCopy)->m_pClass = m_pClass;
  m_pDb->addObject(pCopy);
  dwg_round_trip::readFile(m_controller, pCopy, data, 25);
  const OdProxyStuff& copy = *OdDbProxyObjectImpl::getImpl(pCopy);
  EXPECT_EQ(25, copy.m_version);
  EXPECT_EQ(20u, copy.m_nBinaryBits);
  EXPECT_EQ(OdDbProxyObjectImpl::getImpl(pProxy)->m_binaryData, copy.m_binaryData);
  EXPECT_EQ(2u, copy.m_references.length());
  // Read as a proxy record instead, the data is no record: its first word
  // names no class of the file.
  OdDbProxyObjectPtr pRecord = OdDbProxyObject::createObject();
  m_pDb->addObject(pRecord);
  EXPECT_NE(eOk, codeOf([&] { dwg_round_trip::readFile(m_controller, pRecord, data, 25); }));
}

TEST_F(ProxyFilingTest, DamagedDwgRecordsFailWithAnError)
{
  OdDbProxyObjectPtr pProxy = makeProxy(31);
  reopen(pProxy);
  m_controller.attachDatabase(25, m_pDb);
  OdBinaryData data = dwg_round_trip::writeFile(m_controller, pProxy, 25);
  // The class number is no longer defined.
  m_controller.setClassNumber(500, nullptr);
  OdDbProxyObjectPtr pCopy = OdDbProxyObject::createObject();
  m_pDb->addObject(pCopy);
  EXPECT_EQ(eNoClassId, codeOf([&] { dwg_round_trip::readFile(m_controller, pCopy, data, 25); }));
  m_controller.setClassNumber(500, m_pClass);
  // Cut short at every length: an error or a shorter record, never a crash.
  for (OdUInt32 cut = 1; cut + 1 < data.length(); cut += 2)
  {
    OdBinaryData part = data;
    part.resize(cut);
    OdDbProxyObjectPtr pPart = OdDbProxyObject::createObject();
    m_pDb->addObject(pPart);
    try
    {
      dwg_round_trip::readFile(m_controller, pPart, part, 25);
    }
    catch (const OdError&)
    {
    }
  }
}

TEST_F(ProxyFilingTest, DamagedDwgCountsAreReadErrorsNotHugeAllocations)
{
  // The data of an object of a class the file defines: bit counts and the
  // number of references, as a file stream holds them.
  const struct
  {
    const char* name;
    OdInt32 binaryBits, stringBits, nRefs;
    OdUInt8 kind;
    bool bGood;
  } cases[] = {
      {"good", 16, 0, 1, 1, true},
      {"negative bit count", -1, 0, 0, 0, false},
      {"huge bit count", 0x7FFFFFFF, 0, 0, 0, false},
      {"huge string bits", 16, 0x7FFFFF00, 0, 0, false},
      {"negative reference count", 16, 0, -2, 0, false},
      {"huge reference count", 16, 0, 0x7FFFFFFF, 0, false},
      {"unknown reference kind", 16, 0, 1, 7, false},
  };
  for (const auto& c : cases)
  {
    OdBinaryData data;
    OdStaticRxObject<dwg_round_trip::KindStream> out;
    out.kind = OdDbFiler::kFileFiler;
    out.version = 25;
    out.pDb = m_pDb;
    out.openWrite(&data);
    out.writeInt32(c.binaryBits);
    const OdUInt8 bytes[2] = {0x12, 0x34};
    out.writeBytes(bytes, 2);
    out.writeInt32(c.stringBits);
    out.writeInt32(c.nRefs);
    out.writeUInt8(c.kind);
    out.writeHardPointerId(OdDbObjectId());
    out.truncateToUsed();

    OdStaticRxObject<dwg_round_trip::KindStream> in;
    in.kind = OdDbFiler::kFileFiler;
    in.version = 25;
    in.pDb = m_pDb;
    in.openRead(&data);
    OdProxyStuff stuff;
    stuff.m_pClass = m_pClass;
    const OdResult code = codeOf([&] { stuff.dwgIn(&in, 499); });
    EXPECT_EQ(c.bGood, code == eOk) << c.name;
  }
}

// DXF files --------------------------------------------------------------------------

TEST_F(ProxyFilingTest, DwgDataGoesToDxfAsAProxyRecordAndReadsBack)
{
  OdDbProxyObjectPtr pProxy = makeProxy(25);
  reopen(pProxy);
  const std::string text = writeDxf(pProxy, 25);
  EXPECT_TRUE(contains(text, "|0:ACAD_PROXY_OBJECT|")) << text;
  EXPECT_TRUE(contains(text, "|100:AcDbProxyObject|")) << text;
  EXPECT_TRUE(contains(text, "|90:499|")) << text;
  EXPECT_TRUE(contains(text, "|91:500|")) << text;
  EXPECT_TRUE(contains(text, "|95:196633|")) << text;
  EXPECT_TRUE(contains(text, "|70:0|")) << text;
  EXPECT_TRUE(contains(text, "|93:20|")) << text;
  EXPECT_TRUE(contains(text, "|310:123450|")) << text;
  EXPECT_TRUE(contains(text, "|94:0|")) << text;
  EXPECT_TRUE(contains(text, "|360:")) << text;
  EXPECT_TRUE(contains(text, "|330:")) << text;

  OdDbProxyObjectPtr pCopy = OdDbProxyObject::createObject();
  m_pDb->addObject(pCopy);
  EXPECT_EQ(eOk, readDxf(pCopy, text, 25));
  const OdProxyStuff& copy = *OdDbProxyObjectImpl::getImpl(pCopy);
  EXPECT_EQ(m_pClass.get(), copy.m_pClass.get());
  EXPECT_EQ(25, copy.m_version);
  EXPECT_EQ(3, copy.m_maintVersion);
  EXPECT_EQ(20u, copy.m_nBinaryBits);
  EXPECT_EQ(3u, copy.m_binaryData.length());
  ASSERT_EQ(2u, copy.m_references.length());
  EXPECT_EQ(OdProxyStuff::kHardOwnership, copy.m_references[0].kind);
}

TEST_F(ProxyFilingTest, OlderAndNewerDxfVersionsUseTheirMarkersAndGroups)
{
  OdDbProxyObjectPtr pProxy = makeProxy(25);
  reopen(pProxy);
  std::string text = writeDxf(pProxy, 20);
  EXPECT_TRUE(contains(text, "|100:AcDbZombieObject|")) << text;
  EXPECT_FALSE(contains(text, "|95:")) << text;
  EXPECT_FALSE(contains(text, "|70:")) << text;
  text = writeDxf(pProxy, 33);
  EXPECT_TRUE(contains(text, "|100:AcDbProxyObject|")) << text;
  EXPECT_TRUE(contains(text, "|71:25|")) << text;
  EXPECT_TRUE(contains(text, "|97:3|")) << text;
  EXPECT_TRUE(contains(text, "|161:20|")) << text;
}

TEST_F(ProxyFilingTest, UnknownClassReadFromDxfReplaysItsGroups)
{
  const std::string source =
      "  0\nACME_WIDGET\n  5\n2A\n330\n0\n100\nAcmeWidget\n  1\nhello\n 40\n2.5\n 70\n7\n  0\nEOF\n";
  OdDbProxyObjectPtr pProxy = OdDbProxyObject::createObject();
  OdDbProxyObjectImpl::getImpl(pProxy)->m_pClass = m_pClass;
  m_pDb->addObject(pProxy);
  EXPECT_EQ(eOk, readDxf(pProxy, source, 25));
  const OdProxyStuff& stuff = *OdDbProxyObjectImpl::getImpl(pProxy);
  EXPECT_TRUE(stuff.m_bDxfForm);
  EXPECT_EQ(25, stuff.m_version);
  reopen(pProxy);
  const std::string text = writeDxf(pProxy, 25);
  EXPECT_TRUE(contains(text, "|0:ACME_WIDGET|")) << text;
  EXPECT_TRUE(contains(text, "|100:AcmeWidget|1:hello|40:2.5|70:7|")) << text;
  EXPECT_FALSE(contains(text, "|100:AcDbProxyObject|")) << text;
  // Another version gets the proxy record with the groups inside.
  const std::string other = writeDxf(pProxy, 27);
  EXPECT_TRUE(contains(other, "|100:AcDbProxyObject|")) << other;
  EXPECT_TRUE(contains(other, "|70:1|")) << other;
  EXPECT_TRUE(contains(other, "|1:hello|")) << other;

  // Without a class the read answers eNoClassId.
  OdDbProxyObjectPtr pLost = OdDbProxyObject::createObject();
  m_pDb->addObject(pLost);
  EXPECT_EQ(eNoClassId, readDxf(pLost, source, 25));
}

TEST_F(ProxyFilingTest, DamagedDxfRecordsAreReadErrors)
{
  const struct
  {
    const char* name;
    std::string groups;
    OdResult result;
  } cases[] = {
      {"negative bit count", " 93\n-8\n310\n1234\n", eObjectImproperlyRead},
      {"bits beyond the bytes", " 93\n9999\n310\n1234\n", eObjectImproperlyRead},
      {"negative string bits", " 96\n-1\n311\n12\n 93\n8\n310\n12\n", eObjectImproperlyRead},
      {"huge bit count", " 93\n2147483647\n", eObjectImproperlyRead},
      {"good record", " 93\n16\n310\n1234\n", eOk},
  };
  for (const auto& c : cases)
  {
    OdDbProxyObjectPtr pProxy = OdDbProxyObject::createObject();
    m_pDb->addObject(pProxy);
    EXPECT_EQ(c.result, readDxf(pProxy, dxfRecord(c.groups), 25)) << c.name;
  }
}

TEST_F(ProxyFilingTest, UnknownClassNumberIsReportedWhileAuditing)
{
  Audit audit;
  m_controller.setAuditInfo(&audit);
  std::string text = dxfRecord(" 93\n8\n310\n12\n");
  text.replace(text.find(" 91\n500\n"), 8, " 91\n777\n");
  OdDbProxyObjectPtr pProxy = OdDbProxyObject::createObject();
  m_pDb->addObject(pProxy);
  EXPECT_EQ(eNoClassId, readDxf(pProxy, text, 25));
  m_controller.setAuditInfo(nullptr);
  EXPECT_EQ(L"Proxy Class Id - 777|Invalid|Skip", audit.last);
  EXPECT_EQ(1, audit.numErrors());
  EXPECT_EQ(1, audit.numFixes());
}

// Proxy entity data --------------------------------------------------------------------

TEST_F(ProxyFilingTest, ProxyEntityDataFilesItsMatrix)
{
  OdDbProxyEntityDataPtr pData = OdDbProxyEntityData::createObject();
  EXPECT_TRUE(pData->transform() == OdGeMatrix3d::kIdentity);
  m_pDb->addObject(pData);
  reopen(pData);
  const std::string identity = writeDxf(pData, 25);
  EXPECT_TRUE(contains(identity, "|100:AcDbProxyEntityData|41:1.0|42:0.0|")) << identity;
  EXPECT_TRUE(contains(identity, "|50:0.0|51:57.29577951308")) << identity;
  EXPECT_TRUE(contains(identity, "|56:57.29577951308")) << identity;

  OdGeMatrix3d m;
  for (unsigned r = 0; r < 4; ++r)
    for (unsigned c = 0; c < 4; ++c) m(r, c) = 0.25 * (r * 4 + c) - 1.0;
  pData->upgradeOpen();
  pData->setTransform(m);
  reopen(pData);
  for (OdDbFiler::FilerType kind : {OdDbFiler::kCopyFiler, OdDbFiler::kUndoFiler})
  {
    OdBinaryData bytes = dwg_round_trip::writeStream(m_pDb, pData, kind, 33);
    OdDbProxyEntityDataPtr pCopy = OdDbProxyEntityData::createObject();
    dwg_round_trip::readStream(m_pDb, pCopy, bytes, kind, 33);
    EXPECT_TRUE(pCopy->transform() == m);
  }
  const std::string text = writeDxf(pData, 25);
  OdDbProxyEntityDataPtr pCopy = OdDbProxyEntityData::createObject();
  m_pDb->addObject(pCopy);
  EXPECT_EQ(eOk, readDxf(pCopy, text, 25));
  EXPECT_TRUE(pCopy->transform().isEqualTo(m, OdGeTol(1e-9, 1e-9)));

  // Missing codes keep their entries; 40 and 57 are passed over.
  OdDbProxyEntityDataPtr pPartial = OdDbProxyEntityData::createObject();
  m_pDb->addObject(pPartial);
  EXPECT_EQ(eOk, readDxf(pPartial,
                         "  0\nACDB_PROXY_ENTITY_DATA\n  5\n3B\n330\n0\n100\nAcDbProxyEntityData\n 40\n9.0\n 44\n"
                         "5.0\n 57\n9.0\n  0\nEOF\n",
                         25));
  OdGeMatrix3d expected;
  expected(0, 3) = 5.0;
  EXPECT_TRUE(pPartial->transform() == expected);
}

TEST_F(ProxyFilingTest, ApplyingProxyEntityDataReleasesAnEmptyExtensionDictionary)
{
  OdDbXrecordPtr pObject = OdDbXrecord::createObject();
  m_pDb->addObject(pObject);
  pObject->createExtensionDictionary();
  const OdDbObjectId dictId = pObject->extensionDictionary();
  oddbApplyProxyEntityData(pObject);
  EXPECT_TRUE(dictId.isErased());

  // Data under the name is erased with it.
  pObject->createExtensionDictionary();
  OdDbDictionaryPtr pDict = pObject->extensionDictionary().openObject(kOpenForWrite);
  const OdDbObjectId dataId = pDict->setAt(OdString(L"ACAD_PROXY_DATA"), OdDbProxyEntityData::createObject());
  pDict.release();
  oddbApplyProxyEntityData(pObject);
  EXPECT_TRUE(dataId.isErased());
  EXPECT_TRUE(pObject->extensionDictionary().isNull() || pObject->extensionDictionary().isErased());

  // An entry of another class is refused.
  pObject->createExtensionDictionary();
  pDict = pObject->extensionDictionary().openObject(kOpenForWrite);
  pDict->setAt(OdString(L"ACAD_PROXY_DATA"), OdDbXrecord::createObject());
  pDict.release();
  EXPECT_NE(eOk, codeOf([&] { oddbApplyProxyEntityData(pObject); }));
}
}  // namespace proxy_filing_test
