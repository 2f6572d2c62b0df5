// Image definitions and their reactors in DWG and DXF form, and what a name read from a drawing may
// make the host look for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ObjectFilingTestSupport.h"
#include "OdDbRasterImageDef.h"
#include "OdDbRasterImageDefImpl.h"
#include "OdDbRasterImageDefReactor.h"

namespace raster_image_def_filing_test
{
using object_filing_test::ObjectFilingTest;

class RasterImageDefFilingTest : public ObjectFilingTest
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    objects_test::addLinetypeClasses(*s_classes)
        .add<OdDbRasterImageDef>()
        .add<OdDbRasterImageDefReactor>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  // A definition with every field away from its default and an active name
  // other than its source name.
  OdDbObjectId addDefinition()
  {
    OdDbRasterImageDefPtr pDef = OdDbRasterImageDef::createObject();
    OdDbDictionaryPtr pDict =
        OdDbRasterImageDef::createImageDictionary(db()).openObjectOrThrow(kOpenForWrite);
    const OdDbObjectId id = pDict->setAt(L"Pic", pDef);
    m_drawing.m_host.answer = L"/found/pic.png";
    pDef->setSourceFileName(L"images\\pic.png");
    OdDbRasterImageDefImpl* pImpl = OdDbRasterImageDefImpl::getImpl(pDef);
    pImpl->m_activeFileName = L"/found/pic.png";
    pImpl->m_size.set(640, 480);
    pImpl->m_classVersion = 3;
    pDef->setPixelSize(OdGeVector2d(0.25, 0.5));
    pDef->setResolutionUnits(5);
    pDef->unload();
    m_drawing.m_host.asked.clear();
    return id;
  }

  static ScopedClasses* s_classes;
};
ScopedClasses* RasterImageDefFilingTest::s_classes = nullptr;
}  // namespace raster_image_def_filing_test

using namespace raster_image_def_filing_test;

// The active name travels only through undo; other filers read the source
// name into it.
TEST_F(RasterImageDefFilingTest, DwgRoundTripsKeepTheFieldsAndTheActiveNameOnlyThroughUndo)
{
  const OdDbObjectId id = addDefinition();
  dwgRoundTrips<OdDbRasterImageDef>(
      id,
      [&](const OdDbRasterImageDef*, const OdDbRasterImageDef* pBack, int, bool file)
      {
        EXPECT_EQ(text(pBack->sourceFileName()), L"images\\pic.png");
        EXPECT_EQ(pBack->size(), OdGeVector2d(640, 480));
        EXPECT_EQ(pBack->pixelSize(), OdGeVector2d(0.25, 0.5));
        EXPECT_EQ(pBack->resolutionUnits(), 5);
        EXPECT_FALSE(pBack->isLoaded());
        EXPECT_EQ(OdDbRasterImageDefImpl::getImpl(pBack)->m_classVersion, 3);
        (void)file;
      });
  OdDbRasterImageDefPtr pSource = id.openObject();
  for (OdDbFiler::FilerType kind : {OdDbFiler::kUndoFiler, OdDbFiler::kCopyFiler})
  {
    OdBinaryData data = dwg_round_trip::writeStream(db(), pSource, kind, 33);
    OdDbRasterImageDefPtr pBack = OdDbRasterImageDef::createObject();
    db()->addObject(pBack);
    dwg_round_trip::readStream(db(), pBack, data, kind, 33);
    EXPECT_EQ(text(pBack->activeFileName()),
              kind == OdDbFiler::kUndoFiler ? L"/found/pic.png" : L"images\\pic.png");
  }
}

TEST_F(RasterImageDefFilingTest, DxfRoundTripsKeepTheFields)
{
  const OdDbObjectId id = addDefinition();
  for (int version : {21, 33})
  {
    const std::string bytes = writeDxf(id, version);
    OdDbRasterImageDefPtr pBack = OdDbRasterImageDef::createObject();
    db()->addObject(pBack);
    EXPECT_EQ(readDxf(pBack, bytes, version), eOk);
    EXPECT_EQ(text(pBack->sourceFileName()), L"images\\pic.png");
    EXPECT_EQ(text(pBack->activeFileName()), L"images\\pic.png");
    EXPECT_EQ(pBack->size(), OdGeVector2d(640, 480));
    EXPECT_EQ(pBack->pixelSize(), OdGeVector2d(0.25, 0.5));
    EXPECT_EQ(pBack->resolutionUnits(), 5);
    EXPECT_FALSE(pBack->isLoaded());
  }
}

// Hand-made groups: any non-zero 280 is loaded; unknown groups are skipped;
// without the marker nothing is read.
TEST_F(RasterImageDefFilingTest, DxfReadingTakesTheGroupsInAnyOrder)
{
  const std::string head = "  0\r\nIMAGEDEF\r\n100\r\nAcDbRasterImageDef\r\n";
  const std::string tail = "  0\r\nEOF\r\n";
  OdDbRasterImageDefPtr pDef = OdDbRasterImageDef::createObject();
  db()->addObject(pDef);
  EXPECT_EQ(readDxf(pDef,
                    head +
                        "281\r\n2\r\n280\r\n5\r\n999\r\nnote\r\n 10\r\n3.0\r\n 20\r\n4.0\r\n  "
                        "1\r\npic.png\r\n" +
                        tail,
                    33),
            eOk);
  EXPECT_TRUE(pDef->isLoaded());
  EXPECT_EQ(pDef->resolutionUnits(), 2);
  EXPECT_EQ(pDef->size(), OdGeVector2d(3, 4));
  EXPECT_EQ(text(pDef->sourceFileName()), L"pic.png");

  OdDbRasterImageDefPtr pPlain = OdDbRasterImageDef::createObject();
  db()->addObject(pPlain);
  EXPECT_EQ(readDxf(pPlain, "  0\r\nIMAGEDEF\r\n  1\r\nx.png\r\n" + tail, 33), eOk);
  EXPECT_TRUE(pPlain->sourceFileName().isEmpty());
}

// A name read from a drawing makes the host look for its plain file name
// only; a path a caller gives is asked for as it is.
TEST_F(RasterImageDefFilingTest, NamesFromDrawingsAreLookedForWithoutTheirFolders)
{
  const struct
  {
    std::string name;
    std::wstring asked;
  } cases[] = {
      {"C:\\secret\\pic.png", L"pic.png"},
      {"../../etc/passwd", L"passwd"},
      {"/abs/dir/a b.jpg", L"a b.jpg"},
      {"plain.bmp", L"plain.bmp"},
  };
  const std::string head = "  0\r\nIMAGEDEF\r\n100\r\nAcDbRasterImageDef\r\n  1\r\n";
  for (const auto& c : cases)
  {
    OdDbRasterImageDefPtr pDef = OdDbRasterImageDef::createObject();
    db()->addObject(pDef);
    ASSERT_EQ(readDxf(pDef, head + c.name + "\r\n  0\r\nEOF\r\n", 33), eOk);
    m_drawing.m_host.asked.clear();
    m_drawing.m_host.answer = OdString();
    EXPECT_EQ(pDef->load(), eInvalidInput);
    EXPECT_EQ(m_drawing.m_host.asked, std::vector<std::wstring>{c.asked});
  }
  OdDbRasterImageDefPtr pDef = OdDbRasterImageDef::createObject();
  db()->addObject(pDef);
  m_drawing.m_host.asked.clear();
  pDef->setSourceFileName(L"/abs/dir/pic.png");
  pDef->load();
  EXPECT_EQ(m_drawing.m_host.asked,
            (std::vector<std::wstring>{L"/abs/dir/pic.png", L"/abs/dir/pic.png"}));
}

TEST_F(RasterImageDefFilingTest, CutDwgDataEndsInAnError)
{
  const OdDbObjectId id = addDefinition();
  OdDbRasterImageDefPtr pSource = id.openObject();
  OdBinaryData file = writeFile(pSource, 31);
  for (size_t keep : {size_t(0), size_t(3), size_t(file.size() / 2)})
  {
    OdBinaryData cut = file;
    cut.resize(OdUInt32(keep));
    OdDbRasterImageDefPtr pBack = OdDbRasterImageDef::createObject();
    db()->addObject(pBack);
    EXPECT_NE(errorCode([&] { readFile(pBack, cut, 31); }), eOk) << keep;
  }
}

// The reactor files its class version; a DXF owner group does not replace an
// owner it already has.
TEST_F(RasterImageDefFilingTest, ReactorsKeepTheirVersionAndTheirOwner)
{
  OdDbRasterImageDefReactorPtr pReactor = OdDbRasterImageDefReactor::createObject();
  const OdDbObjectId ownerId = db()->addObject(OdDbDictionary::createObject());
  const OdDbObjectId id = db()->addObject(pReactor);
  pReactor->setOwnerId(ownerId);
  pReactor.release();
  dwgRoundTrips<OdDbRasterImageDefReactor>(
      id,
      [&](const OdDbRasterImageDefReactor*, const OdDbRasterImageDefReactor* pBack, int, bool) {
        EXPECT_EQ(static_cast<OdDbRasterImageDefReactorImpl*>(pBack->impl())->m_classVersion, 2);
      });
  EXPECT_NE(writeDxf(id, 33).find("AcDbRasterImageDefReactor"), std::string::npos);
  const std::string groups =
      "  0\r\nIMAGEDEF_REACTOR\r\n100\r\nAcDbRasterImageDefReactor\r\n 90\r\n7\r\n330\r\n" +
      std::string(OdAnsiString(ownerId.getHandle().toString()).c_str()) + "\r\n  0\r\nEOF\r\n";
  const OdDbObjectId otherOwner = db()->addObject(OdDbDictionary::createObject());
  OdDbRasterImageDefReactorPtr pKeeps = OdDbRasterImageDefReactor::createObject();
  db()->addObject(pKeeps);
  pKeeps->setOwnerId(otherOwner);
  EXPECT_EQ(readDxf(pKeeps, groups, 33), eOk);
  EXPECT_EQ(static_cast<OdDbRasterImageDefReactorImpl*>(pKeeps->impl())->m_classVersion, 7);
  OdDbRasterImageDefReactorPtr pTakes = OdDbRasterImageDefReactor::createObject();
  db()->addObject(pTakes);
  EXPECT_EQ(readDxf(pTakes, groups, 33), eOk);
  EXPECT_EQ(pTakes->ownerId(), ownerId);
  EXPECT_EQ(pKeeps->ownerId(), otherOwner);
}
