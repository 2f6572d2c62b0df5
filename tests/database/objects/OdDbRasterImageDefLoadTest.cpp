// Image definitions loading their image through the raster services module: success, no image, no
// module and a module of another class.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../dbroot/DbServicesTestSupport.h"
#include "ObjectsTestSupport.h"
#include "OdDbRasterImageDef.h"
#include "OdDbRasterImageDefReactor.h"
#include "OdRxRasterServices.h"
#include "OdRxStaticModule.h"

namespace raster_image_def_load_test
{
using objects_test::SizedImage;

// What the services module answers, and the names it was asked for.
struct ServicesState
{
  bool giveImage = true;
  bool wrongModule = false;
  std::vector<std::wstring> asked;
};
ServicesState g_state;

class FakeRasterServices : public OdRxRasterServices
{
 public:
  void initApp() override {}
  void uninitApp() override {}
  OdGiRasterImagePtr loadRasterImage(const OdString& fileName, const OdRxDictionary*) override
  {
    g_state.asked.push_back(text(fileName));
    if (!g_state.giveImage) return OdGiRasterImagePtr();
    return OdGiRasterImagePtr(SizedImage::create(200, 100, OdGiRasterImage::kInch, 300, 300).get());
  }
  OdGiRasterImagePtr loadRasterImage(OdStreamBuf*, const OdRxDictionary*) override
  {
    return OdGiRasterImagePtr();
  }
  bool saveRasterImage(const OdGiRasterImage*, const OdString&, const OdRxDictionary*) override
  {
    return false;
  }
  bool saveRasterImage(const OdGiRasterImage*, OdStreamBuf*, OdUInt32,
                       const OdRxDictionary*) override
  {
    return false;
  }
  OdUInt32Array getRasterImageTypes() const override { return OdUInt32Array(); }
};

class NotRasterServices : public OdRxModule
{
 public:
  void initApp() override {}
  void uninitApp() override {}
};

OdRxModule* createRasterServices(const OdString& name)
{
  if (g_state.wrongModule) return new OdRxStaticModule<NotRasterServices>(name);
  return new OdRxStaticModule<FakeRasterServices>(name);
}

const StaticModuleEntry kWithServices[] = {{L"RxRasterServices", &createRasterServices},
                                           {nullptr, nullptr}};

class RasterImageDefLoadTest : public dbservices::RuntimeFixture
{
 protected:
  RasterImageDefLoadTest() : RuntimeFixture(kWithServices) {}

  void SetUp() override
  {
    g_state = ServicesState();
    RuntimeFixture::SetUp();
    m_classes.reset(new ScopedClasses);
    objects_test::addLinetypeClasses(*m_classes)
        .add<OdRxRasterServices>()
        .add<OdDbRasterImageDef>()
        .add<OdDbRasterImageDefReactor>();
    m_drawing.reset(new objects_test::ObjectsDrawing);
  }
  void TearDown() override
  {
    m_drawing.reset();
    if (odrxGetDynamicLinker()) odrxGetDynamicLinker()->unloadModule(L"RxRasterServices");
    m_classes.reset();
    RuntimeFixture::TearDown();
  }

  // A definition of "pic.png" that the host finds as "/found/pic.png".
  OdDbRasterImageDefPtr addDefinition()
  {
    OdDbRasterImageDefPtr pDef = OdDbRasterImageDef::createObject();
    m_drawing->m_pDb->addObject(pDef);
    m_drawing->m_host.answer = L"/found/pic.png";
    pDef->setSourceFileName(L"pic.png");
    return pDef;
  }

  std::unique_ptr<ScopedClasses> m_classes;
  std::unique_ptr<objects_test::ObjectsDrawing> m_drawing;
};
}  // namespace raster_image_def_load_test

using namespace raster_image_def_load_test;

TEST_F(RasterImageDefLoadTest, TheServicesModuleGivesTheImageFoundByTheHost)
{
  OdDbRasterImageDefPtr pDef = addDefinition();
  OdGiRasterImagePtr pImage = pDef->image(true);
  ASSERT_FALSE(pImage.isNull());
  EXPECT_EQ(g_state.asked, std::vector<std::wstring>{L"/found/pic.png"});
  EXPECT_EQ(pImage->imageSource(), OdGiRasterImage::kFromFile);
  EXPECT_EQ(pDef->size(), OdGeVector2d(200, 100));
  EXPECT_EQ(pDef->resolutionUnits(), OdUInt8(OdGiRasterImage::kInch));
  EXPECT_NEAR(pDef->pixelSize().x, 25.4 / 300, 1e-15);
  EXPECT_EQ(text(pDef->activeFileName()), L"/found/pic.png");
  // Held: neither asked again nor loaded again.
  EXPECT_EQ(pDef->load(), eOk);
  EXPECT_EQ(pDef->image(true).get(), pImage.get());
  EXPECT_EQ(g_state.asked.size(), 1u);
  pDef->unload();
  EXPECT_TRUE(pDef->image(true).isNull());
  EXPECT_EQ(pDef->load(), eOk);
  EXPECT_EQ(g_state.asked.size(), 2u);
}

// No image, no file found or a module of another class: the load fails
// with a code and never throws.
TEST_F(RasterImageDefLoadTest, FailedLoadsAnswerACode)
{
  const struct
  {
    bool giveImage, wrongModule, found;
    OdResult result;
    size_t asked;
  } cases[] = {
      {false, false, true, eInvalidInput, 1},
      {true, false, false, eInvalidInput, 0},
      {true, true, true, eNotThatKindOfClass, 0},
  };
  for (const auto& c : cases)
  {
    g_state = ServicesState();
    g_state.giveImage = c.giveImage;
    g_state.wrongModule = c.wrongModule;
    odrxGetDynamicLinker()->unloadModule(L"RxRasterServices");
    OdDbRasterImageDefPtr pDef = addDefinition();
    if (!c.found) m_drawing->m_host.answer = OdString();
    EXPECT_EQ(pDef->load(), c.result);
    EXPECT_EQ(g_state.asked.size(), c.asked);
    EXPECT_TRUE(pDef->image(true).isNull());
    EXPECT_TRUE(pDef->isLoaded());
  }
}
