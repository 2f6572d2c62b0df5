// Root interface classes: their registration and the bodies the interfaces supply
// (device and view rectangles in doubles, neutral device answers, model forwarding,
// the bitmap-device factory, selection classes).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "Gi/OdGiDrawableOverrule.h"
#include "Gs/OdGsCache.h"
#include "Gs/OdGsClientViewInfo.h"
#include "Gs/OdGsDCRect.h"
#include "Gs/OdGsDCRectDouble.h"
#include "Gs/OdGsDevice.h"
#include "Gs/OdGsLight.h"
#include "Gs/OdGsModel.h"
#include "Gs/OdGsModule.h"
#include "Gs/OdGsReactor.h"
#include "Gs/OdGsView.h"
#include "OdDbSelectionMethod.h"
#include "OdDbVisualSelection.h"
#include "OdError.h"
#include "OdFont.h"
#include "OdFontServices.h"
#include "OdPsPlotStyle.h"
#include "OdPsPlotStyleServices.h"
#include "OdPsPlotStyleTable.h"
#include "OdRxClass.h"
#include "OdRxDictionary.h"
#include "OdRxModule.h"
#include "OdRxOverrule.h"
#include "OdRxProtocolReactor.h"
#include "OdRxProtocolReactorIterator.h"
#include "OdRxProtocolReactorList.h"
#include "OdRxProtocolReactorListIterator.h"
#include "OdRxProtocolReactorManager.h"
#include "OdRxProtocolReactorManagerFactory.h"
#include "OdRxThreadPoolService.h"
#include "OdSelectionSet.h"
#include "OdSelectionSetIterator.h"
#include "OdStaticRxObject.h"
#include "OdString.h"
#include "OdTfIOFactory.h"
#include "OdTfReader.h"
#include "OdTfStorage.h"
#include "OdTfWriter.h"
#include "RxObjectImpl.h"
#include "RuntimeTestSupport.h"

// Stand-ins for the drawing database's id and the geometry library's point: the
// run time only names them, and this test binary links neither library.
class OdDbObjectId
{
};
class OdGePoint3d
{
};

namespace
{
// One row per class: how to reach it, its registered name and its parent.
struct ClassRow
{
  OdRxClass* (*classDesc)();
  void (*registerClass)();
  void (*unregisterClass)();
  void (*createObject)();
  const OdChar* szName;
  OdRxClass* (*parentDesc)();
};

#define ROOT_WIDEN_TEXT(text) L##text
#define ROOT_WIDEN(text) ROOT_WIDEN_TEXT(text)
#define ROOT_ROW(ClassName, ParentName)                                                   \
  ClassRow                                                                                \
  {                                                                                       \
    &ClassName::classDesc, &ClassName::registerClass, &ClassName::unregisterClass,        \
        [] { ClassName::createObject(); }, ROOT_WIDEN(#ClassName), &ParentName::classDesc \
  }

// Parents come before their children.
const ClassRow kRootClasses[] = {
    ROOT_ROW(OdRxOverrule, OdRxObject),
    ROOT_ROW(OdGiDrawableOverrule, OdRxOverrule),
    ROOT_ROW(OdRxProtocolReactor, OdRxObject),
    ROOT_ROW(OdRxProtocolReactorIterator, OdRxObject),
    ROOT_ROW(OdRxProtocolReactorList, OdRxObject),
    ROOT_ROW(OdRxProtocolReactorListIterator, OdRxObject),
    ROOT_ROW(OdRxProtocolReactorManager, OdRxObject),
    ROOT_ROW(OdRxProtocolReactorManagerFactory, OdRxObject),
    ROOT_ROW(OdSelectionSet, OdRxObject),
    ROOT_ROW(OdSelectionSetIterator, OdRxObject),
    ROOT_ROW(OdDbSelectionMethod, OdRxObject),
    ROOT_ROW(OdDbVisualSelection, OdDbSelectionMethod),
    ROOT_ROW(OdGsDevice, OdRxObject),
    ROOT_ROW(OdGsView, OdRxObject),
    ROOT_ROW(OdGsModel, OdRxObject),
    ROOT_ROW(OdGsCache, OdRxObject),
    ROOT_ROW(OdGsLight, OdRxObject),
    ROOT_ROW(OdGsModule, OdRxModule),
    ROOT_ROW(OdFont, OdRxObject),
    ROOT_ROW(OdFontServices, OdRxObject),
    ROOT_ROW(OdPsPlotStyleServices, OdRxModule),
    ROOT_ROW(OdPsPlotStyleTable, OdRxObject),
    ROOT_ROW(OdPsPlotStyle, OdRxObject),
    ROOT_ROW(OdRxThreadPoolService, OdRxModule),
    ROOT_ROW(OdTfWriter, OdRxObject),
    ROOT_ROW(OdTfReader, OdRxObject),
    ROOT_ROW(OdTfIOFactory, OdRxObject),
    ROOT_ROW(OdTfStorage, OdRxObject),
};

// Registers OdRxModule and every root class for one test.
class RootInterfacesTest : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    m_classes.emplace_back(new ScopedClass(&OdRxModule::classDesc, &OdRxModule::registerClass,
                                           &OdRxModule::unregisterClass));
    for (const ClassRow& row : kRootClasses)
      m_classes.emplace_back(
          new ScopedClass(row.classDesc, row.registerClass, row.unregisterClass));
  }

  void TearDown() override
  {
    while (!m_classes.empty()) m_classes.pop_back();
  }

  std::vector<std::unique_ptr<ScopedClass>> m_classes;
};

TEST_F(RootInterfacesTest, ClassesAreRegisteredByNameWithoutPseudoConstructor)
{
  for (const ClassRow& row : kRootClasses)
  {
    const std::wstring sName(row.szName);
    OdRxClass* pClass = row.classDesc();
    ASSERT_NE(nullptr, pClass) << OdString(row.szName).c_str();
    EXPECT_EQ(sName, std::wstring(pClass->name().c_str()));
    EXPECT_EQ(row.parentDesc(), pClass->parent()) << sName.c_str();
    EXPECT_EQ(nullptr, pClass->constructor()) << sName.c_str();
    EXPECT_EQ(eNotApplicable, errorCode([&] { pClass->create(); })) << sName.c_str();
    EXPECT_EQ(eNotApplicable, errorCode(row.createObject)) << sName.c_str();
  }
}

// ---- Selection ----

class TestVisualSelection : public OdDbVisualSelection
{
 public:
  OdDbObjectId viewportId() const override { throw OdError(eNotImplementedYet); }
  OdArray<OdGePoint3d> pickedPoints() const override { throw OdError(eNotImplementedYet); }
  Mode mode() const override { return kCrossingPolygon; }
};

TEST_F(RootInterfacesTest, VisualSelectionAnswersForBothSelectionClasses)
{
  OdDbSelectionMethodPtr pMethod(new OdRxObjectImpl<TestVisualSelection>, kOdRxObjAttach);
  OdDbVisualSelectionPtr pVisual(pMethod);  // checked cast through queryInterface
  EXPECT_EQ(pMethod.get(), pVisual.get());
  EXPECT_EQ(OdDbVisualSelection::kCrossingPolygon, pVisual->mode());
  EXPECT_EQ(6, static_cast<int>(pVisual->mode()));

  OdRxObjectPtr pAsMethod(pMethod->queryInterface(OdDbSelectionMethod::classDesc()),
                          kOdRxObjAttach);
  EXPECT_EQ(pMethod.get(), pAsMethod.get());
  EXPECT_TRUE(pMethod->getRxClass()->isDerivedFrom(OdDbSelectionMethod::classDesc()));
  EXPECT_EQ(OdDbVisualSelection::classDesc(), pMethod->getRxClass());
  EXPECT_EQ(3, pMethod->refCount());
}

// ---- Devices ----

// A device that records what reaches its integer size operations.
class TestDevice : public OdGsDevice
{
 public:
  OdRxDictionaryPtr properties() override { return OdRxDictionaryPtr(); }
  OdGiContext* userGiContext() const override { return nullptr; }
  void setUserGiContext(OdGiContext*) override {}
  void invalidate() override {}
  void invalidateRect(const OdGsDCRect&) override {}
  bool isValid() const override { return true; }
  void update(OdGsDCRect*) override {}
  void onSize(const OdGsDCRect& outputRect) override
  {
    m_size = outputRect;
    ++m_nOnSizeCalls;
  }
  void getSize(OdGsDCRect& outputRect) const override { outputRect = m_size; }
  void reserved1() override {}
  void reserved2() override {}
  void reserved3() override {}
  OdGsViewPtr createView(const OdGsClientViewInfo*, bool) override { return OdGsViewPtr(); }
  void addView(OdGsView*) override {}
  OdGsModelPtr createModel() override { return OdGsModelPtr(); }
  void insertView(int, OdGsView*) override {}
  bool eraseView(OdGsView*) override { return false; }
  bool eraseViewAt(int) override { return false; }
  void eraseAllViews() override {}
  int numViews() const override { return 0; }
  OdGsView* viewAt(int) override { return nullptr; }
  bool setBackgroundColor(ODCOLORREF) override { return false; }
  ODCOLORREF getBackgroundColor() override { return 0; }
  void setLogicalPalette(const ODCOLORREF*, int) override {}
  const ODCOLORREF* getLogicalPalette(int& nColors) const override
  {
    nColors = 0;
    return nullptr;
  }
  void getSnapShot(OdGiRasterImagePtr&, const OdGsDCRect&) override {}

  OdGsDCRect m_size;
  int m_nOnSizeCalls = 0;
};

const OdInt64 kLargest = INT64_MAX;
const OdInt64 kSmallest = INT64_MIN;

// A double coordinate and the integer it rounds to.
struct RoundingRow
{
  double value;
  OdInt64 expected;
};

const RoundingRow kRounding[] = {
    {0.0, 0},
    {0.5, 1},
    {0.49, 0},
    {-0.5, -1},
    {2.5, 3},
    {-2.5, -3},
    {2.4999, 2},
    {-2.4999, -2},
    {-0.25, 0},
    {799.5, 800},
    {1e19, kLargest},
    {9223372036854775807.0, kLargest},  // 2^63 after rounding to double
    {-1e19, kSmallest},
    {-9223372036854775808.0, kSmallest},
    {9007199254740992.0, 9007199254740992},
    {-9007199254740992.0, -9007199254740992},
    {std::numeric_limits<double>::infinity(), kLargest},
    {-std::numeric_limits<double>::infinity(), kSmallest},
    {std::numeric_limits<double>::quiet_NaN(), kSmallest},
};

TEST_F(RootInterfacesTest, OnSizeDoubleRoundsEachValueAndCallsOnSize)
{
  OdStaticRxObject<TestDevice> device;
  device.onSizeDouble(OdGsDCRectDouble(0.5, 0.49, -0.5, 1e19));
  EXPECT_EQ(1, device.m_nOnSizeCalls);
  EXPECT_EQ(OdGsDCRect(1, 0, -1, kLargest), device.m_size);

  // Every value in every position, next to values that differ from it.
  for (const RoundingRow& row : kRounding)
  {
    device.onSizeDouble(OdGsDCRectDouble(row.value, 7.0, -7.0, 8.0));
    EXPECT_EQ(OdGsDCRect(row.expected, 7, -7, 8), device.m_size) << row.value;
    device.onSizeDouble(OdGsDCRectDouble(7.0, row.value, -7.0, 8.0));
    EXPECT_EQ(OdGsDCRect(7, row.expected, -7, 8), device.m_size) << row.value;
    device.onSizeDouble(OdGsDCRectDouble(7.0, -7.0, row.value, 8.0));
    EXPECT_EQ(OdGsDCRect(7, -7, row.expected, 8), device.m_size) << row.value;
    device.onSizeDouble(OdGsDCRectDouble(7.0, -7.0, 8.0, row.value));
    EXPECT_EQ(OdGsDCRect(7, -7, 8, row.expected), device.m_size) << row.value;
  }
}

TEST_F(RootInterfacesTest, GetSizeDoubleConvertsGetSize)
{
  OdStaticRxObject<TestDevice> device;
  device.m_size = OdGsDCRect(0, 0, 800, 600);
  OdGsDCRectDouble size(-1.0, -1.0, -1.0, -1.0);
  device.getSizeDouble(size);
  EXPECT_EQ(0.0, size.m_min.x);
  EXPECT_EQ(0.0, size.m_min.y);
  EXPECT_EQ(800.0, size.m_max.x);
  EXPECT_EQ(600.0, size.m_max.y);

  device.m_size = OdGsDCRect(-3, 5, kSmallest, 1LL << 53);
  device.getSizeDouble(size);
  EXPECT_EQ(-3.0, size.m_min.x);
  EXPECT_EQ(5.0, size.m_min.y);
  EXPECT_EQ(-9223372036854775808.0, size.m_max.x);
  EXPECT_EQ(9007199254740992.0, size.m_max.y);
}

TEST_F(RootInterfacesTest, DeviceDefaultsAnswerNeutrally)
{
  OdStaticRxObject<TestDevice> device;
  EXPECT_FALSE(device.isModelCompatible(nullptr));
  EXPECT_FALSE(device.saveDeviceState(nullptr));
  EXPECT_FALSE(device.loadDeviceState(nullptr));
  EXPECT_TRUE(device.updateManager(true).isNull());
  EXPECT_TRUE(device.updateManager(false).isNull());

  OdStaticRxObject<OdGsUpdateManager> manager;
  device.setUpdateManager(OdGsUpdateManagerPtr(&manager));
  EXPECT_TRUE(device.updateManager().isNull());
  EXPECT_EQ(OdGsDevice::classDesc(), device.getRxClass());
}

// ---- Views ----

class TestView : public OdGsView
{
 public:
  OdGsDevice* device() const override { return nullptr; }
  OdGiContext* userGiContext() const override { return nullptr; }
  void setUserGiContext(OdGiContext*) override {}
  void setDeviceRect(const OdGsDCRect& screenRect) override
  {
    m_rect = screenRect;
    ++m_nSetCalls;
  }
  void getDeviceRect(OdGsDCRect& screenRect) const override { screenRect = m_rect; }
  bool add(OdGiDrawable*, OdGsModel*) override { return false; }
  bool erase(OdGiDrawable*) override { return false; }
  void eraseAll() override {}
  void invalidate() override {}
  bool isValid() const override { return true; }
  void update() override {}

  OdGsDCRect m_rect;
  int m_nSetCalls = 0;
};

TEST_F(RootInterfacesTest, ViewDeviceRectInDoublesGoesThroughIntegers)
{
  OdStaticRxObject<TestView> view;
  view.setDeviceRectDouble(OdGsDCRectDouble(2.5, -2.5, 2.4999, std::nan("")));
  EXPECT_EQ(1, view.m_nSetCalls);
  EXPECT_EQ(OdGsDCRect(3, -3, 2, kSmallest), view.m_rect);

  view.m_rect = OdGsDCRect(10, 20, 1024, 768);
  OdGsDCRectDouble rect;
  view.getDeviceRectDouble(rect);
  EXPECT_EQ(10.0, rect.m_min.x);
  EXPECT_EQ(20.0, rect.m_min.y);
  EXPECT_EQ(1024.0, rect.m_max.x);
  EXPECT_EQ(768.0, rect.m_max.y);
}

TEST_F(RootInterfacesTest, ViewDefaultBodies)
{
  OdStaticRxObject<TestView> view;
  // The raster image class belongs to the graphics interface; a null holder made
  // in place never needs it.
  alignas(OdGiRasterImagePtr) unsigned char imageHolder[sizeof(OdGiRasterImagePtr)];
  OdGiRasterImagePtr& pImage = *new (imageHolder) OdGiRasterImagePtr();
  EXPECT_EQ(eNotImplementedYet,
            errorCode([&] { view.getSnapShot(pImage, OdGsDCRect(0, 0, 1, 1)); }));
  EXPECT_TRUE(pImage.isNull());
  EXPECT_TRUE(view.cloneView().isNull());
  EXPECT_TRUE(view.cloneView(false, true).isNull());

  // The creator's record is set back to its defaults, its object released.
  OdRxObjectPtr pColors(new OdRxObjectImpl<TestView>, kOdRxObjAttach);
  OdGsClientViewInfo info;
  info.viewportId = 42;
  info.windowId = 7;
  info.viewportObjectId = reinterpret_cast<OdDbStub*>(&info);
  info.contextualColors = pColors;
  info.viewportFlags = 0x8;
  ASSERT_EQ(2, pColors->refCount());
  view.clientViewInfo(info);
  EXPECT_EQ(-1, info.viewportId);
  EXPECT_EQ(0, info.windowId);
  EXPECT_EQ(nullptr, info.viewportObjectId);
  EXPECT_TRUE(info.contextualColors.isNull());
  EXPECT_EQ(0u, info.viewportFlags);
  EXPECT_EQ(1, pColors->refCount());
}

// ---- Models, modules, reactors ----

class TestModel : public OdGsModel
{
 public:
  void onAdded(OdGiDrawable* pAdded, OdGiDrawable* pParent) override
  {
    m_log.push_back("added");
    m_pDrawable = pAdded;
    m_pParent = pParent;
  }
  void onAddedById(OdGiDrawable* pAdded, OdDbStub* parentId) override
  {
    m_log.push_back("addedById");
    m_pDrawable = pAdded;
    m_parentId = parentId;
  }
  void onModified(OdGiDrawable*, OdGiDrawable*) override { m_log.push_back("modified"); }
  void onModifiedById(OdGiDrawable*, OdDbStub*) override { m_log.push_back("modifiedById"); }
  void onErased(OdGiDrawable*, OdGiDrawable*) override { m_log.push_back("erased"); }
  void onErasedById(OdGiDrawable*, OdDbStub*) override { m_log.push_back("erasedById"); }

  std::vector<std::string> m_log;
  OdGiDrawable* m_pDrawable = nullptr;
  OdGiDrawable* m_pParent = nullptr;
  OdDbStub* m_parentId = nullptr;
};

TEST_F(RootInterfacesTest, ModelTreatsUnerasedAsAdded)
{
  OdStaticRxObject<TestModel> model;
  int drawable = 0, parent = 0, parentId = 0;
  OdGiDrawable* pDrawable = reinterpret_cast<OdGiDrawable*>(&drawable);
  model.onUnerased(pDrawable, reinterpret_cast<OdGiDrawable*>(&parent));
  EXPECT_EQ(pDrawable, model.m_pDrawable);
  EXPECT_EQ(reinterpret_cast<OdGiDrawable*>(&parent), model.m_pParent);
  model.onUnerasedById(pDrawable, reinterpret_cast<OdDbStub*>(&parentId));
  EXPECT_EQ(reinterpret_cast<OdDbStub*>(&parentId), model.m_parentId);
  EXPECT_EQ((std::vector<std::string>{"added", "addedById"}), model.m_log);
}

class TestGsModule : public OdGsModule
{
 public:
  void* nativeHandle() const override { return nullptr; }
  void deleteModule() override {}
  void initApp() override {}
  void uninitApp() override {}
  OdString moduleName() const override { return OdString(L"TestGs"); }
  OdGsDevicePtr createDevice() override { return OdGsDevicePtr(); }
  void addReactor(OdGsReactor*) override {}
  void removeReactor(OdGsReactor*) override {}
};

TEST_F(RootInterfacesTest, ModuleHasNoBitmapDeviceAndReactorsHaveNoClass)
{
  OdStaticRxObject<TestGsModule> module;
  EXPECT_TRUE(module.createBitmapDevice().isNull());
  EXPECT_TRUE(module.getRxClass()->isDerivedFrom(OdRxModule::classDesc()));

  OdStaticRxObject<OdGsReactor> reactor;
  EXPECT_EQ(OdRxObject::classDesc(), reactor.getRxClass());
  reactor.viewWasCreated(nullptr);
  reactor.viewToBeDestroyed(nullptr);
  reactor.moduleToBeUnloaded(&module);
}
}  // namespace
