// Image definitions: resolution units, the image's size and pixel size, loading through the host,
// the image dictionary and the audit.
#include <gtest/gtest.h>

#include <cmath>

#include "ObjectsTestSupport.h"
#include "OdDbObjectReactor.h"
#include "OdDbRasterImageDef.h"
#include "OdDbRasterImageDefImpl.h"
#include "OdDbRasterImageDefReactor.h"
#include "OdStaticRxObject.h"

namespace raster_image_def_test
{
using objects_test::Findings;
using objects_test::SizedImage;

class RasterImageDefTest : public ::testing::Test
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

  OdDbRasterImageDefPtr addDefinition(const wchar_t* key = L"Pic")
  {
    OdDbRasterImageDefPtr pDef = OdDbRasterImageDef::createObject();
    OdDbDictionaryPtr pDict =
        OdDbRasterImageDef::createImageDictionary(m_drawing.m_pDb).openObjectOrThrow(kOpenForWrite);
    pDict->setAt(key, pDef);
    return pDef;
  }

  static ScopedClasses* s_classes;
  objects_test::ObjectsDrawing m_drawing;
};
ScopedClasses* RasterImageDefTest::s_classes = nullptr;
}  // namespace raster_image_def_test

using namespace raster_image_def_test;

TEST_F(RasterImageDefTest, ResolutionUnitsConvertToMillimetres)
{
  const struct
  {
    unsigned units;
    double millimetres;
  } cases[] = {{1, 1.0},
               {2, 10.0},
               {3, 1000.0},
               {4, 1e6},
               {5, 25.4},
               {6, 304.8},
               {7, 914.4},
               {8, 1609344.0},
               {9, 2.54e-5},
               {10, 0.0254},
               {11, 1e-7},
               {12, 1e-6},
               {13, 0.001},
               {14, 100.0},
               {15, 10000.0},
               {16, 100000.0},
               {17, 1e12},
               {18, 1.495978707e14},
               {19, 9.4607304725808e18},
               {20, 3.08567758146719e19},
               {21, 1.0},
               {255, 1.0}};
  for (const auto& c : cases)
    EXPECT_NEAR(oddbRasterUnitsToMillimetres(c.units), c.millimetres, c.millimetres * 1e-12)
        << c.units;
  EXPECT_EQ(errorCode([] { oddbRasterUnitsToMillimetres(0); }), eInvalidInput);
}

// The size in pixels and the pixel size: millimetres per pixel with a
// resolution, else the reciprocal of the width.
TEST_F(RasterImageDefTest, AnImageGivesItsSizeAndPixelSize)
{
  const struct
  {
    OdUInt32 width, height;
    OdGiRasterImage::Units units;
    double xPerUnit, yPerUnit;
    double pixelX, pixelY;
  } cases[] = {
      {200, 100, OdGiRasterImage::kInch, 300, 300, 25.4 / 300, 25.4 / 300},
      {250, 10, OdGiRasterImage::kNone, 300, 300, 0.004, 0.004},
      {250, 10, OdGiRasterImage::kInch, 0, 300, 0.004, 0.004},
      {0, 10, OdGiRasterImage::kNone, 0, 0, 0, 0},
      {10, 10, OdGiRasterImage::Units(21), 2, 4, 0.5, 0.25},
      {10, 10, OdGiRasterImage::kMeter, std::nan(""), 4, 0.1, 0.1},
  };
  for (const auto& c : cases)
  {
    OdDbRasterImageDefPtr pDef = OdDbRasterImageDef::createObject();
    pDef->unload();
    pDef->setImage(SizedImage::create(c.width, c.height, c.units, c.xPerUnit, c.yPerUnit));
    EXPECT_TRUE(pDef->isLoaded());
    EXPECT_EQ(pDef->size(), OdGeVector2d(c.width, c.height));
    EXPECT_EQ(pDef->resolutionUnits(), OdUInt8(c.units));
    EXPECT_NEAR(pDef->pixelSize().x, c.pixelX, 1e-15);
    EXPECT_NEAR(pDef->pixelSize().y, c.pixelY, 1e-15);
  }
  // Null releases the image and keeps the rest.
  OdDbRasterImageDefPtr pDef = OdDbRasterImageDef::createObject();
  pDef->setImage(SizedImage::create(200, 100, OdGiRasterImage::kInch, 300, 300));
  pDef->setImage(nullptr);
  EXPECT_TRUE(pDef->image(false).isNull());
  EXPECT_TRUE(pDef->isLoaded());
  EXPECT_EQ(pDef->size(), OdGeVector2d(200, 100));
}

// A new definition is to be loaded; a failed load is not tried again until
// the source file name changes or the image is unloaded.
TEST_F(RasterImageDefTest, AFailedLoadWaitsForANewNameOrAnUnload)
{
  OdDbRasterImageDefPtr pFresh = OdDbRasterImageDef::createObject();
  EXPECT_TRUE(pFresh->isLoaded());
  EXPECT_EQ(pFresh->size(), OdGeVector2d(1, 1));
  EXPECT_EQ(pFresh->pixelSize(), OdGeVector2d(1, 1));
  EXPECT_EQ(pFresh->resolutionUnits(), 0);

  objects_test::FindFileHost& host = m_drawing.m_host;
  OdDbRasterImageDefPtr pDef = addDefinition();
  EXPECT_EQ(pDef->setSourceFileName(L"pic.png"), eFileAccessError);
  EXPECT_EQ(host.asked, std::vector<std::wstring>{L"pic.png"});
  EXPECT_EQ(host.hints, std::vector<int>{int(OdDbBaseHostAppServices::kEmbeddedImageFile)});
  EXPECT_TRUE(pDef->image(true).isNull());
  EXPECT_EQ(host.asked.size(), 2u);
  EXPECT_TRUE(pDef->isLoaded());
  EXPECT_TRUE(pDef->activeFileName().isEmpty());
  EXPECT_TRUE(pDef->image(true).isNull());
  EXPECT_EQ(host.asked.size(), 2u);
  // The same name keeps the failure, another clears it.
  pDef->setSourceFileName(L"pic.png");
  EXPECT_TRUE(pDef->image(true).isNull());
  EXPECT_EQ(host.asked.size(), 3u);
  pDef->setSourceFileName(L"other.png");
  EXPECT_EQ(text(pDef->sourceFileName()), L"other.png");
  EXPECT_TRUE(pDef->image(true).isNull());
  EXPECT_EQ(host.asked.size(), 5u);
  EXPECT_EQ(pDef->load(), eInvalidInput);
  // Unloaded stays unloaded until load is called.
  pDef->unload();
  EXPECT_FALSE(pDef->isLoaded());
  EXPECT_TRUE(pDef->image(true).isNull());
  EXPECT_EQ(host.asked.size(), 6u);
}

TEST_F(RasterImageDefTest, AnActiveFileNameMustExist)
{
  OdDbRasterImageDefPtr pDef = addDefinition();
  EXPECT_EQ(pDef->setActiveFileName(L"/no/such/dir/pic.png"), eInvalidInput);
  EXPECT_TRUE(pDef->activeFileName().isEmpty());
}

TEST_F(RasterImageDefTest, TheImageDictionaryIsMadeOnceAndNamesAreSuggested)
{
  EXPECT_TRUE(OdDbRasterImageDef::imageDictionary(m_drawing.m_pDb).isNull());
  const OdDbObjectId dictId = OdDbRasterImageDef::createImageDictionary(m_drawing.m_pDb);
  EXPECT_EQ(OdDbRasterImageDef::createImageDictionary(m_drawing.m_pDb), dictId);
  EXPECT_EQ(OdDbRasterImageDef::imageDictionary(m_drawing.m_pDb), dictId);
  EXPECT_EQ(errorCode([] { OdDbRasterImageDef::imageDictionary(nullptr); }), eNoDatabase);
  EXPECT_EQ(errorCode([] { OdDbRasterImageDef::createImageDictionary(nullptr); }), eNoDatabase);
  addDefinition(L"photo");
  OdDbDictionaryPtr pDict = dictId.openObjectOrThrow(kOpenForRead);
  EXPECT_EQ(text(OdDbRasterImageDef::suggestName(pDict, L"C:\\img\\photo.jpg")), L"photo1");
  EXPECT_EQ(text(OdDbRasterImageDef::suggestName(pDict, L"/img/map.tif")), L"map");
  EXPECT_EQ(text(OdDbRasterImageDef::suggestName(pDict, L"photograph.png", 5)), L"phot1");
}

TEST_F(RasterImageDefTest, AuditResetsClassVersionsAbove127)
{
  for (OdInt32 version : {127, 128})
    for (bool fixing : {false, true})
    {
      OdDbRasterImageDefPtr pDef = addDefinition();
      OdDbRasterImageDefImpl::getImpl(pDef)->m_classVersion = version;
      Findings findings;
      findings.setFixErrors(fixing);
      pDef->audit(&findings);
      if (version == 127)
        EXPECT_TRUE(findings.values.empty());
      else
        EXPECT_EQ(findings.values,
                  std::vector<std::wstring>{L"Class version 128 / Invalid / Set to 0"});
      EXPECT_EQ(OdDbRasterImageDefImpl::getImpl(pDef)->m_classVersion,
                version == 128 && fixing ? 0 : version);
    }
}

TEST_F(RasterImageDefTest, TheEntityCountSkipsErasedAndForeignReactors)
{
  OdDbRasterImageDefPtr pDef = addDefinition();
  OdDbRasterImageDefReactorPtr pLive = OdDbRasterImageDefReactor::createObject();
  OdDbRasterImageDefReactorPtr pGone = OdDbRasterImageDefReactor::createObject();
  pDef->addPersistentReactor(m_drawing.m_pDb->addObject(pLive));
  pDef->addPersistentReactor(m_drawing.m_pDb->addObject(pGone));
  pDef->addPersistentReactor(m_drawing.m_pDb->addObject(OdDbDictionary::createObject()));
  pGone->erase();
  pGone.release();
  bool locked = true;
  EXPECT_EQ(pDef->entityCount(&locked), 1u);
  EXPECT_FALSE(locked);
  EXPECT_EQ(pDef->entityCount(), 1u);
}

namespace raster_image_def_test
{
// Counts the modification notifications of the object it watches.
class ModifiedCounter : public OdDbObjectReactor
{
 public:
  void modified(const OdDbObject*) override { ++count; }
  int count = 0;
};
}  // namespace raster_image_def_test

// Telling the entities marks each reactor's owner modified, so that its
// close sends its notifications; foreign reactors hear nothing.
TEST_F(RasterImageDefTest, UpdatingTheEntitiesMarksTheReactorOwnersModified)
{
  OdDbRasterImageDefPtr pDef = addDefinition();
  OdDbDictionaryPtr pOwner = OdDbDictionary::createObject();
  const OdDbObjectId ownerId = m_drawing.m_pDb->addObject(pOwner);
  OdDbRasterImageDefReactorPtr pReactor = OdDbRasterImageDefReactor::createObject();
  pOwner->setAt(L"reactor", pReactor);
  pDef->addPersistentReactor(pReactor->objectId());
  OdStaticRxObject<ModifiedCounter> counter;
  pOwner->addReactor(&counter);
  pOwner.release();
  pReactor.release();
  pDef->downgradeOpen();
  const int before = counter.count;
  pDef->updateEntities();
  EXPECT_EQ(counter.count, before + 1);
  pDef->updateEntities();
  EXPECT_EQ(counter.count, before + 2);
  // Every change of the definition reaches the entities when it is closed.
  const OdDbObjectId defId = pDef->objectId();
  pDef.release();
  OdDbRasterImageDefPtr(defId.openObject(kOpenForWrite))->setResolutionUnits(2);
  EXPECT_EQ(counter.count, before + 3);
  OdDbObjectPtr(ownerId.openObject(kOpenForWrite))->removeReactor(&counter);
}
