// The object part of DXF filing: handle, reactors, extension dictionary, owner
// and extended data through the ASCII and binary filers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OdDbObjectImpl.h"
#include "../database/DbClassesTestSupport.h"
#include "../database/XDataTestSupport.h"
#include "../runtime/RuntimeTestSupport.h"
#include "Gi/OdGiDrawable.h"
#include "OdAuditInfo.h"
#include "OdDbAsciiDxfFilerImpl.h"
#include "OdDbBinaryDxfFilerImpl.h"
#include "OdDbDatabase.h"
#include "OdDbFilerController.h"
#include "OdDbObject.h"
#include "OdDbStub.h"
#include "OdError.h"
#include "OdFlatMemStream.h"
#include "OdMemoryStream.h"
#include "OdStaticRxObject.h"
#include "RxObjectImpl.h"

using namespace xdata_test;

namespace
{
class PlainObject : public OdDbObject
{
};

class CountingAudit : public OdAuditInfo
{
 public:
  std::vector<std::wstring> lines;
  void printError(const OdRxObject*, const OdString& value, const OdString& validation,
                  const OdString& defaultValue) override
  {
    lines.push_back(std::wstring(value.c_str()) + L" | " + validation.c_str() + L" | " + defaultValue.c_str());
  }
};

class DxfObjectPart : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addObjectCoreClasses(*s_classes).add<OdResBuf>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  void SetUp() override
  {
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    m_tables.add(m_pDb, L"ACAD", false);
    m_tables.add(m_pDb, L"MyApp", false);
    m_tables.add(m_pDb, L"WALLS", true);
    m_controller.attachDatabase(23, m_pDb);
  }
  void TearDown() override { m_pDb.release(); }

  OdDbObjectPtr addNew(OdDbObjectId ownerId = OdDbObjectId())
  {
    OdDbObjectPtr pObject(new PlainObject, kOdRxObjAttach);
    m_pDb->addObject(pObject, ownerId);
    return pObject;
  }
  OdDbObjectId addClosed() { return addNew()->objectId(); }

  // An object with an owner, three persistent reactors (the middle one
  // erased), an extension dictionary and extended data of two applications.
  OdDbObjectId richObject()
  {
    m_owner = addClosed();
    m_reactors = {addClosed(), addClosed(), addClosed()};
    static_cast<OdDbStub*>(m_reactors[1])->setFlags(OdDbStub::kErased);
    m_dict = addClosed();
    OdDbObjectPtr pObject = addNew(m_owner);
    OdDbObjectImpl* pImpl = pObject->impl();
    for (const OdDbObjectId& id : m_reactors) pImpl->m_persistentReactors.append(id);
    pImpl->m_extDictId = m_dict;
    std::vector<Group> groups = {str(1001, L"MyApp"),  str(1000, L"text"),      str(1002, L"{"),
                                 integer(1070, -7),    integer(1071, 123456),   real(1040, 2.5),
                                 point(1010, 1, 2, 3), point(1013, 0, 0, 1),    real(1020, -1.25),
                                 bytes(1004, {0, 1, 0xFF}), str(1005, L"1A2B"), str(1002, L"}"),
                                 str(1001, L"ACAD"),   str(1003, L"WALLS"),     integer(1070, 42)};
    pObject->setXData(chain(groups));
    return pObject->objectId();
  }

  template <class T>
  OdSmartPtr<OdDbDxfFiler> writer(int version = 23)
  {
    m_controller.attachDatabase(version, m_pDb);
    m_pOut = OdMemoryStream::createNew();
    m_controller.setStream(m_pOut);
    OdSmartPtr<OdDbDxfFiler> pFiler = OdRxObjectImpl<T>::createObject();
    pFiler->setController(&m_controller);
    return pFiler;
  }
  std::string written()
  {
    const OdUInt64 size = m_pOut->tell();
    std::string bytes(std::size_t(size), '\0');
    m_pOut->seek(0, OdStreamBuf::kSeekFromStart);
    if (size) m_pOut->getBytes(&bytes[0], OdUInt32(size));
    return bytes;
  }
  template <class T>
  OdSmartPtr<OdDbDxfFiler> reader(const std::string& bytes, int version = 23)
  {
    m_controller.attachDatabase(version, m_pDb);
    m_input = bytes;
    m_pIn = OdFlatMemStream::createNew(&m_input[0], m_input.size());
    m_controller.setStream(m_pIn);
    OdSmartPtr<OdDbDxfFiler> pFiler = OdRxObjectImpl<T>::createObject();
    pFiler->setController(&m_controller);
    return pFiler;
  }
  static void clearSaved(const OdDbObjectId& id)
  {
    static_cast<OdDbStub*>(id)->clearFlags(OdDbStub::kSaved);
  }

  OdDbDatabasePtr m_pDb;
  FakeSymbolTables m_tables;
  OdStaticRxObject<OdDbFilerController> m_controller;
  OdStreamBufPtr m_pOut;
  OdStreamBufPtr m_pIn;
  std::string m_input;
  OdDbObjectId m_owner, m_dict;
  std::vector<OdDbObjectId> m_reactors;
  static ScopedClasses* s_classes;
};
ScopedClasses* DxfObjectPart::s_classes = nullptr;

std::string hex(const OdDbObjectId& id)
{
  return std::string(OdAnsiString(id.getHandle().toString()).c_str());
}

TEST_F(DxfObjectPart, AsciiLayout)
{
  const OdDbObjectId id = richObject();
  auto pFiler = writer<OdDbAsciiDxfFilerImpl>();
  id.openObject()->dxfOut(pFiler);
  const std::string text = written();
  const std::string expected = "  5\r\n" + hex(id) + "\r\n102\r\n{ACAD_REACTORS\r\n330\r\n" + hex(m_reactors[0]) +
                               "\r\n330\r\n" + hex(m_reactors[2]) + "\r\n102\r\n}\r\n102\r\n{ACAD_XDICTIONARY\r\n360\r\n" +
                               hex(m_dict) + "\r\n102\r\n}\r\n330\r\n" + hex(m_owner) + "\r\n1001\r\nMyApp\r\n";
  EXPECT_NE(std::string::npos, text.find(expected)) << text;
  EXPECT_EQ(0u, text.find("  0\r\n"));
  EXPECT_NE(std::string::npos, text.find("1001\r\nACAD\r\n1003\r\nWALLS\r\n1070\r\n    42\r\n"));
}

TEST_F(DxfObjectPart, RoundTripThroughBothFilers)
{
  const OdDbObjectId id = richObject();
  const std::string xdataBefore = describe(id.openObject()->xData().get());
  for (bool binary : {false, true})
  {
    clearSaved(id);
    auto pOut = binary ? writer<OdDbBinaryDxfFilerImpl>() : writer<OdDbAsciiDxfFilerImpl>();
    id.openObject()->dxfOut(pOut);
    pOut->writeString(0, OdString(L"EOF"));
    const std::string bytes = written();

    OdDbObjectPtr pCopy = addNew();
    auto pIn = binary ? reader<OdDbBinaryDxfFilerImpl>(bytes) : reader<OdDbAsciiDxfFilerImpl>(bytes);
    ASSERT_EQ(0, pIn->nextGroupCode());
    ASSERT_EQ(eOk, pCopy->dxfIn(pIn));
    OdDbObjectImpl* pImpl = pCopy->impl();
    ASSERT_EQ(2u, pImpl->m_persistentReactors.length());
    EXPECT_EQ(m_reactors[0], pImpl->m_persistentReactors[0]);
    EXPECT_EQ(m_reactors[2], pImpl->m_persistentReactors[1]);
    EXPECT_EQ(m_dict, pImpl->m_extDictId);
    EXPECT_EQ(m_owner, pCopy->ownerId());
    EXPECT_EQ(xdataBefore, describe(pCopy->xData().get()));
    EXPECT_EQ(0, pIn->nextGroupCode());
    EXPECT_EQ(OdString(L"EOF"), pIn->readString());
  }
}

TEST_F(DxfObjectPart, SecondWriteAndOpenStates)
{
  const OdDbObjectId id = richObject();
  auto pFiler = writer<OdDbAsciiDxfFilerImpl>();
  id.openObject()->dxfOut(pFiler);
  const OdUInt64 size = m_pOut->tell();
  id.openObject()->dxfOut(pFiler);
  EXPECT_EQ(size, m_pOut->tell());
  clearSaved(id);
  OdDbObjectPtr pOpen = id.openObject(kOpenForWrite);
  pOpen->impl()->setFlag(OdDbObjectImpl::kModified);
  int code = 0;
  try
  {
    pOpen->dxfOut(pFiler);
  }
  catch (const OdError& error)
  {
    code = error.code();
  }
  EXPECT_EQ(int(eWasOpenForWrite), code);
}

// Nested brace groups inside the reactor group are passed over; a brace group
// of another name is read as ordinary groups; duplicates and null ids go.
TEST_F(DxfObjectPart, ReactorGroupsWithNestedBraces)
{
  const OdDbObjectId a = addClosed();
  const OdDbObjectId b = addClosed();
  const OdDbObjectId owner = addClosed();
  const std::string text = "  5\n99\n102\n{BLKREFS\n 70\n3\n102\n}\n102\n{ACAD_REACTORS\n330\n" + hex(a) +
                           "\n102\n{INNER\n330\n" + hex(owner) + "\n102\n}\n330\n0\n330\n" + hex(a) +
                           "\n330\n" + hex(b) + "\n102\n}\n330\n" + hex(owner) + "\n  0\nEOF\n";
  OdDbObjectPtr pObject = addNew();
  auto pIn = reader<OdDbAsciiDxfFilerImpl>(text);
  ASSERT_EQ(eOk, pObject->dxfIn(pIn));
  const OdDbObjectIdArray& reactors = pObject->impl()->m_persistentReactors;
  ASSERT_EQ(2u, reactors.length());
  EXPECT_EQ(a, reactors[0]);
  EXPECT_EQ(b, reactors[1]);
  EXPECT_EQ(owner, pObject->ownerId());
}

TEST_F(DxfObjectPart, UnclosedBraceStopsAtTheNextObject)
{
  const OdDbObjectId a = addClosed();
  const std::string text = "  5\n99\n102\n{ACAD_REACTORS\n330\n" + hex(a) + "\n  0\nNEXT\n";
  OdDbObjectPtr pObject = addNew();
  auto pIn = reader<OdDbAsciiDxfFilerImpl>(text);
  ASSERT_EQ(eOk, pObject->dxfIn(pIn));
  EXPECT_EQ(1u, pObject->impl()->m_persistentReactors.length());
  EXPECT_EQ(0, pIn->nextGroupCode());
  EXPECT_EQ(OdString(L"NEXT"), pIn->readString());
}

TEST_F(DxfObjectPart, XDataRepairsAndReplacement)
{
  CountingAudit audit;
  m_controller.setAuditInfo(&audit);
  const std::string text =
      "330\n0\n1001\nMyApp\n1000\nfirst\n  70\n5\n1001\nmyapp\n1000\nsecond\n1001\nACAD\n1070\n3\n  0\nEOF\n";
  OdDbObjectPtr pObject = addNew();
  auto pIn = reader<OdDbAsciiDxfFilerImpl>(text);
  ASSERT_EQ(eOk, pObject->dxfIn(pIn));
  m_controller.setAuditInfo(nullptr);
  ASSERT_EQ(1u, audit.lines.size());
  EXPECT_EQ(L"XData contains invalid groupcode (70) | Invalid | Removed", audit.lines[0]);
  OdResBufPtr pApp = pObject->xData(OdString(L"MyApp"));
  ASSERT_FALSE(pApp.isNull());
  ASSERT_FALSE(pApp->next().isNull());
  EXPECT_EQ(OdString(L"second"), pApp->next()->getString());
  EXPECT_TRUE(pApp->next()->next().isNull());
  EXPECT_FALSE(pObject->xData(OdString(L"ACAD")).isNull());

  // Recovering, an unknown application is registered and reported.
  m_controller.setAuditInfo(&audit);
  OdDbObjectPtr pOther = addNew();
  auto pNew = reader<OdDbAsciiDxfFilerImpl>("330\n0\n1001\nNEWAPP\n1070\n1\n  0\nEOF\n");
  ASSERT_EQ(eOk, pOther->dxfIn(pNew));
  m_controller.setAuditInfo(nullptr);
  ASSERT_EQ(2u, audit.lines.size());
  EXPECT_EQ(L"XData item RegApp \"NEWAPP\" | Invalid | Created", audit.lines[1]);
  EXPECT_FALSE(pOther->xData(OdString(L"NEWAPP")).isNull());
}

TEST_F(DxfObjectPart, TruncatedObjectFails)
{
  const OdDbObjectId id = richObject();
  auto pOut = writer<OdDbBinaryDxfFilerImpl>();
  id.openObject()->dxfOut(pOut);
  const std::string bytes = written();
  for (std::size_t cut = 3; cut < bytes.size(); cut += 7)
  {
    OdDbObjectPtr pCopy = addNew();
    auto pIn = reader<OdDbBinaryDxfFilerImpl>(bytes.substr(0, cut));
    int code = 0;
    try
    {
      pIn->nextGroupCode();
      pCopy->dxfIn(pIn);
    }
    catch (const OdError& error)
    {
      code = error.code();
    }
    EXPECT_EQ(int(eEndOfFile), code) << "cut at " << cut;
  }
}
}  // namespace
