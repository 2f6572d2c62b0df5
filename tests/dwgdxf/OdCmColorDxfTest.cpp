// Colours in DXF form.
#include <gtest/gtest.h>

#include <string>

#include "../database/DbClassesTestSupport.h"
#include "../runtime/RuntimeTestSupport.h"
#include "Gi/OdGiDrawable.h"
#include "OdAuditInfo.h"
#include "OdCmColor.h"
#include "OdDbAsciiDxfFilerImpl.h"
#include "OdDbDatabase.h"
#include "OdDbFilerController.h"
#include "OdFlatMemStream.h"
#include "OdMemoryStream.h"
#include "OdResBuf.h"
#include "OdStaticRxObject.h"
#include "RxObjectImpl.h"

namespace
{
// An audit info that only counts.
class CountingErrors : public OdAuditInfo
{
 public:
  void printError(const OdRxObject*, const OdString&, const OdString&, const OdString&) override {}
  void printError(const OdString&, const OdString&, const OdString&, const OdString&) override {}
};

class ColorDxfTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addObjectCoreClasses(*s_classes).add<OdResBuf>();
  }
  static void TearDownTestSuite() { delete s_classes; }
  void SetUp() override { m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach); }
  void TearDown() override { m_pDb.release(); }

  std::string write(const OdCmColor& color, int version)
  {
    m_controller.attachDatabase(version, m_pDb);
    OdStreamBufPtr pOut = OdMemoryStream::createNew();
    m_controller.setStream(pOut);
    OdSmartPtr<OdDbAsciiDxfFilerImpl> pFiler = OdRxObjectImpl<OdDbAsciiDxfFilerImpl>::createObject();
    pFiler->setController(&m_controller);
    color.dxfOut(pFiler);
    pFiler->writeString(0, OdString(L"EOF"));
    const OdUInt64 size = pOut->tell();
    std::string bytes(std::size_t(size), '\0');
    pOut->seek(0, OdStreamBuf::kSeekFromStart);
    pOut->getBytes(&bytes[0], OdUInt32(size));
    return bytes;
  }
  OdCmColor read(const std::string& bytes, int version)
  {
    m_controller.attachDatabase(version, m_pDb);
    m_input = bytes;
    OdStreamBufPtr pIn = OdFlatMemStream::createNew(&m_input[0], m_input.size());
    m_controller.setStream(pIn);
    OdSmartPtr<OdDbAsciiDxfFilerImpl> pFiler = OdRxObjectImpl<OdDbAsciiDxfFilerImpl>::createObject();
    pFiler->setController(&m_controller);
    OdCmColor color;
    color.dxfIn(pFiler);
    EXPECT_EQ(0, pFiler->nextGroupCode());
    return color;
  }

  static ScopedClasses* s_classes;
  OdDbDatabasePtr m_pDb;
  OdStaticRxObject<OdDbFilerController> m_controller;
  std::string m_input;
};
ScopedClasses* ColorDxfTest::s_classes = nullptr;

TEST_F(ColorDxfTest, TrueColourByVersion)
{
  OdCmColor color;
  color.setRGB(10, 20, 30);
  color.setNames(OdString(L"Sky"), OdString(L"Book"));
  const std::string r18 = write(color, 25);
  EXPECT_EQ(0u, r18.find(" 62\r\n"));
  EXPECT_NE(std::string::npos, r18.find("420\r\n   660510\r\n430\r\nBook$Sky\r\n"));
  const std::string r15 = write(color, 23);
  EXPECT_EQ(std::string::npos, r15.find("420"));

  const OdCmColor back = read(r18, 25);
  EXPECT_TRUE(back.isByColor());
  EXPECT_EQ(10, back.red());
  EXPECT_EQ(20, back.green());
  EXPECT_EQ(30, back.blue());
  EXPECT_EQ(OdString(L"Book$Sky"), back.namesToKey());
}

TEST_F(ColorDxfTest, BadIndexBecomesByLayer)
{
  CountingErrors audit;
  m_controller.setAuditInfo(&audit);
  const OdCmColor bad = read(" 62\n300\n  0\nEOF\n", 23);
  m_controller.setAuditInfo(nullptr);
  EXPECT_TRUE(bad.isByLayer());
  EXPECT_EQ(1, audit.numErrors());
  const OdCmColor index = read(" 62\n5\n  0\nEOF\n", 23);
  EXPECT_EQ(5, index.colorIndex());
  const OdCmColor rgb = read(" 62\n300\n420\n255\n  0\nEOF\n", 25);
  EXPECT_TRUE(rgb.isByColor());
  EXPECT_EQ(255, rgb.blue());
}
}  // namespace
