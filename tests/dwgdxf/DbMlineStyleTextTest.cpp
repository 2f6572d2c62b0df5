// Multiline styles as text: the blocks written for the styles of a database,
// the filer that drops leading blanks, and what reading refuses.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../database/DbClassesTestSupport.h"
#include "../runtime/RuntimeTestSupport.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbDxfFiler.h"
#include "OdDbMlnDxfFilerImpl.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdMemoryStream.h"
#include "OdResBuf.h"
#include "OdRxClass.h"
#include "OdRxDictionary.h"
#include "RxSystemRegistry.h"
#include "RxDefineMembers.h"

namespace mlstyle_test
{
// A stand-in of the multiline style class with its name and description
// groups.
class StyleProbe : public OdDbObject
{
 public:
  ODRX_DECLARE_MEMBERS(StyleProbe);
  OdString name;
  OdString description;

  void writeDxfFields(OdDbDxfFiler* pFiler) const override
  {
    pFiler->writeString(2, name);
    pFiler->writeString(3, description);
  }
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override
  {
    for (;;)
    {
      const int code = pFiler->nextGroupCode();
      if (code == 0) return eOk;
      if (code == 2) pFiler->readStringValue(name);
      if (code == 3) pFiler->readStringValue(description);
    }
  }
};
OdRxObjectPtr StyleProbe::pseudoConstructor()
{
  return OdRxObjectPtr(new StyleProbe, kOdRxObjAttach);
}
ODRX_DEFINE_MEMBERS_EX(StyleProbe, OdDbObject, L"AcDbMlineStyle", &StyleProbe::pseudoConstructor, 0, 0, 0,
                       L"MLINESTYLE", L"", 0)

std::string bytesOf(OdStreamBuf* pStream)
{
  std::string bytes(size_t(pStream->length()), '\0');
  pStream->rewind();
  if (!bytes.empty()) pStream->getBytes(&bytes[0], OdUInt32(bytes.size()));
  return bytes;
}

OdStreamBufPtr streamOf(const std::string& bytes)
{
  OdStreamBufPtr pStream = OdMemoryStream::createNew();
  if (!bytes.empty()) pStream->putBytes(bytes.data(), OdUInt32(bytes.size()));
  pStream->rewind();
  return pStream;
}

class MlineStyleTextTest : public ::testing::Test
{
 protected:
  // The style class is found by name: the classes go into a class
  // dictionary of the tests' own.
  static void SetUpTestSuite()
  {
    s_pPrevious = odrxClassDictionaryPtr();
    s_pDictionary = new OdRxDictionaryPtr(odrxCreateSyncDictionary());
    odrxSetClassDictionaryPtr(s_pDictionary->get());
    s_classes = new ScopedClasses;
    addDictionaryClasses(*s_classes).add<OdResBuf>();
  }
  static void TearDownTestSuite()
  {
    delete s_classes;
    odrxSetClassDictionaryPtr(s_pPrevious);
    delete s_pDictionary;
  }

  // A database with a named objects dictionary.
  void SetUp() override
  {
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    m_nodId = m_pDb->addObject(OdDbDictionary::createObject());
    m_pDb->impl()->m_namedObjectsDictionaryId = m_nodId;
  }
  void TearDown() override { m_pDb.release(); }

  void registerProbe()
  {
    m_probe.reset(new ScopedClass(&StyleProbe::classDesc, &StyleProbe::registerClass,
                                  &StyleProbe::unregisterClass));
  }
  OdDbObjectId styleDictionaryId() const
  {
    OdDbDictionaryPtr pNod = m_nodId.openObjectOrThrow(kOpenForRead);
    return pNod->getAt(L"ACAD_MLINESTYLE");
  }

  static OdRxDictionary* s_pPrevious;
  static OdRxDictionaryPtr* s_pDictionary;
  static ScopedClasses* s_classes;
  std::unique_ptr<ScopedClass> m_probe;
  OdDbDatabasePtr m_pDb;
  OdDbObjectId m_nodId;
};
OdRxDictionary* MlineStyleTextTest::s_pPrevious = nullptr;
OdRxDictionaryPtr* MlineStyleTextTest::s_pDictionary = nullptr;
ScopedClasses* MlineStyleTextTest::s_classes = nullptr;
}  // namespace mlstyle_test

using namespace mlstyle_test;

TEST_F(MlineStyleTextTest, SavingWritesOneBlockPerStyleInTheOrderAdded)
{
  registerProbe();
  OdStreamBufPtr pEmpty = OdMemoryStream::createNew();
  m_pDb->saveMlineStyles(pEmpty);
  EXPECT_EQ(pEmpty->length(), 0u);
  // The missing dictionary was made on the way.
  ASSERT_FALSE(styleDictionaryId().isNull());
  {
    OdDbDictionaryPtr pDict = styleDictionaryId().openObjectOrThrow(kOpenForWrite);
    for (const wchar_t* name : {L"Standard", L"Alpha"})
    {
      OdSmartPtr<StyleProbe> pStyle = StyleProbe::createObject();
      pStyle->name = name;
      pDict->setAt(name, pStyle);
    }
  }
  OdStreamBufPtr pStream = OdMemoryStream::createNew();
  m_pDb->saveMlineStyles(pStream);
  EXPECT_EQ(bytesOf(pStream),
            "MLSTYLE\r\n  2\r\nStandard\r\n  3\r\n\r\n0\r\n"
            "MLSTYLE\r\n  2\r\nAlpha\r\n  3\r\n\r\n0\r\n");
}

TEST_F(MlineStyleTextTest, SavingRefusesAnEntryThatIsNoStyle)
{
  registerProbe();
  OdStreamBufPtr pStream = OdMemoryStream::createNew();
  m_pDb->saveMlineStyles(pStream);
  {
    OdDbDictionaryPtr pDict = styleDictionaryId().openObjectOrThrow(kOpenForWrite);
    pDict->setAt(L"Odd", OdDbDictionary::createObject());
  }
  bool refused = false;
  try
  {
    m_pDb->saveMlineStyles(pStream);
  }
  catch (const OdError_NotThatKindOfClass&)
  {
    refused = true;
  }
  EXPECT_TRUE(refused);
}

TEST_F(MlineStyleTextTest, LoadingNothingAddsNothing)
{
  for (const std::string& bytes : {std::string(), std::string("\xEF\xBB\xBF"), std::string("\xFF\xFE")})
  {
    OdStreamBufPtr pStream = streamOf(bytes);
    m_pDb->loadMlineStyles(L"*", pStream, 0);
    EXPECT_TRUE(styleDictionaryId().isNull());
  }
}

TEST_F(MlineStyleTextTest, LoadingWithoutTheStyleClassFails)
{
  OdStreamBufPtr pStream = streamOf("MLSTYLE\r\n  2\r\nA\r\n0\r\n");
  EXPECT_EQ(errorCode([&] { m_pDb->loadMlineStyles(L"*", pStream, 0); }), eNotInitializedYet);
}

TEST_F(MlineStyleTextTest, TheReadingFilerDropsLeadingBlanks)
{
  OdStreamBufPtr pStream = streamOf("  2\r\n  Two blanks\r\n  3\r\n\tTab \r\n");
  OdSmartPtr<OdDbDxfFiler> pFiler = OdRxObjectImpl<OdDbMlnDxfFilerImpl, OdDbMlnDxfFilerImpl>::createObject();
  OdSmartPtr<LStyleFilerController> pController(new LStyleFilerController, kOdRxObjAttach);
  int maintenance = 0;
  EXPECT_EQ(pController->dwgVersion(&maintenance), 33);
  EXPECT_EQ(maintenance, 4);
  EXPECT_TRUE(pController->loadObject().isNull());
  pController->attachDatabase(33, m_pDb);
  pController->setStream(pStream);
  pFiler->setController(pController.get());
  OdString value;
  EXPECT_EQ(pFiler->nextGroupCode(), 2);
  pFiler->readStringValue(value);
  EXPECT_EQ(text(value), L"Two blanks");
  EXPECT_EQ(pFiler->nextGroupCode(), 3);
  pFiler->readStringValue(value);
  EXPECT_EQ(text(value), L"\tTab ");
}

// Damaged text ends in an error of its own kind, never in a crash or a
// loop, and adds nothing.
TEST_F(MlineStyleTextTest, DamagedTextAddsNothing)
{
  registerProbe();
  const std::string inputs[] = {
      "MLSTYLE",
      "MLSTYLE\r\n",
      "MLSTYLE\r\nxx\r\nA\r\n",
      "MLSTYLE\r\n999999\r\nA\r\n",
      "MLSTYLE\r\n  2\r\nA",
      "MLSTYLE\r\n  0\r\n",
      "0\r\n",
      std::string("\xFF\xFE" "M\0L", 5),
      std::string("\0\0\xFE\xFF\0\0\0M\0\0", 10),
      std::string(40, '\n'),
  };
  for (const std::string& input : inputs)
  {
    SCOPED_TRACE(input.size());
    OdStreamBufPtr pStream = streamOf(input);
    try
    {
      m_pDb->loadMlineStyles(L"*", pStream, 0);
    }
    catch (const OdError&)
    {
    }
    const OdDbObjectId dictId = styleDictionaryId();
    if (!dictId.isNull())
    {
      OdDbDictionaryPtr pDict = dictId.openObjectOrThrow(kOpenForRead);
      EXPECT_EQ(pDict->numEntries(), 0u);
    }
  }
}
