// The registration rows of the multiline style, image definition and material classes, and their
// start and stop pair.
#include <gtest/gtest.h>

#include "DbImageMaterialClasses.h"
#include "ObjectsTestSupport.h"
#include "OdDbMaterial.h"
#include "OdDbMlineStyle.h"
#include "OdDbRasterImageDef.h"
#include "OdDbRasterImageDefReactor.h"
#include "OdDbRasterImageDefTransReactor.h"

namespace image_material_classes_test
{
typedef OdRxClass* (*ClassDescFn)();

class ImageMaterialClassesTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    objects_test::addLinetypeClasses(*s_classes).add<OdDbMlineStyle>();
  }
  static void TearDownTestSuite() { delete s_classes; }
  static ScopedClasses* s_classes;
};
ScopedClasses* ImageMaterialClassesTest::s_classes = nullptr;
}  // namespace image_material_classes_test

using namespace image_material_classes_test;

TEST_F(ImageMaterialClassesTest, ClassesAreRegisteredWithTheirRowsAndRemovedAgain)
{
  const struct
  {
    ClassDescFn desc;
    const wchar_t* name;
    ClassDescFn parent;
    const wchar_t* dxfName;
    const wchar_t* appName;
    OdInt32 dwgVersion, maintVersion;
    OdUInt32 proxyFlags, customFlags;
    bool creates;
  } rows[] = {
      {&OdDbRasterImageDef::classDesc, L"AcDbRasterImageDef", &OdDbObject::classDesc, L"IMAGEDEF",
       L"ISM", 21, 0, 0x8000, 0x180, true},
      {&OdDbRasterImageDefReactor::classDesc, L"AcDbRasterImageDefReactor", &OdDbObject::classDesc,
       L"IMAGEDEF_REACTOR", L"ISM", 21, 0, 0x8001, 0x180, true},
      {&OdDbRasterImageDefTransReactor::classDesc, L"OdDbRasterImageDefTransReactor",
       &OdDbObjectReactor::classDesc, L"", L"", 0, 0, 0, 0, false},
      {&OdDbMaterial::classDesc, L"AcDbMaterial", &OdDbObject::classDesc, L"MATERIAL",
       L"ObjectDBX Classes", 23, 14, 0x481, 0x180, true},
      {&OdDbMlineStyle::classDesc, L"AcDbMlineStyle", &OdDbObject::classDesc, L"MLINESTYLE",
       L"ObjectDBX Classes", 19, 0, 0, 0x103, true},
  };
  oddbRegisterImageMaterialClasses();
  for (const auto& row : rows)
  {
    OdRxClass* pClass = row.desc();
    ASSERT_NE(pClass, nullptr) << row.name;
    SCOPED_TRACE(text(pClass->name()));
    EXPECT_EQ(text(pClass->name()), row.name);
    EXPECT_EQ(pClass->parent(), row.parent());
    EXPECT_EQ(text(pClass->dxfName()), row.dxfName);
    EXPECT_EQ(text(pClass->appName()), row.appName);
    OdInt32 maint = -1;
    EXPECT_EQ(pClass->getClassVersion(&maint), row.dwgVersion);
    EXPECT_EQ(maint, row.maintVersion);
    EXPECT_EQ(pClass->proxyFlags(), row.proxyFlags);
    EXPECT_EQ(pClass->customFlags(), row.customFlags);
    if (row.creates)
      EXPECT_EQ(pClass->create()->getRxClass(), pClass);
    else
      EXPECT_NE(errorCode([&] { pClass->create(); }), eOk);
  }
  // A second registration is refused.
  EXPECT_EQ(errorCode([] { OdDbMaterial::registerClass(); }), eExtendedError);
  oddbUnregisterImageMaterialClasses();
  for (const auto& row : rows)
    if (row.desc != &OdDbMlineStyle::classDesc) { EXPECT_EQ(row.desc(), nullptr) << row.name; }
  EXPECT_EQ(errorCode([] { OdDbMaterial::unregisterClass(); }), eNotInitializedYet);
}
