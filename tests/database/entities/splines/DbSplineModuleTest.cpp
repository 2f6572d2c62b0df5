// The database module's start and stop of the spline, helix and spline protocol extension classes, and their registration values.
#include <gtest/gtest.h>

#include "../../StreamClassesTestSupport.h"
#include "OdDbHelix.h"
#include "OdDbSpline.h"
#include "OdDbSplinePE.h"
#include "OdDwgModule.h"
#include "OdRxDictionary.h"
#include "OdRxDynamicLinker.h"
#include "RxSystemRegistry.h"

namespace
{
using dbservices::StreamClassesFixture;

const wchar_t kModuleName[] = L"RU_Sp.dll";

class SplineModuleTest : public StreamClassesFixture
{
};
}  // namespace

TEST_F(SplineModuleTest, StartRegistersTheClassesAndStopRemovesThem)
{
  EXPECT_EQ(nullptr, OdDbHelix::classDesc());
  EXPECT_EQ(nullptr, OdDbSplinePE::classDesc());
  ASSERT_NE(nullptr, odrxLoadModule(OdString(kModuleName), &OdDwgModule::createModule));
  struct Case
  {
    const wchar_t* name;
    OdRxClass* pClass;
    OdRxClass* pParent;
    OdInt32 version, maintenance;
    OdUInt32 proxyFlags, customFlags;
    const wchar_t* dxfName;
    const wchar_t* appName;
  } cases[] = {
      {L"AcDbSpline", OdDbSpline::classDesc(), OdDbCurve::classDesc(), 19, 0, 0, 0x183, L"SPLINE", L""},
      {L"AcDbHelix", OdDbHelix::classDesc(), OdDbSpline::classDesc(), 27, 1, 4095, 387, L"HELIX",
       L"ObjectDBX Classes"},
      {L"OdDbSplinePE", OdDbSplinePE::classDesc(), OdRxObject::classDesc(), 0, 0, 0, 0, L"", L""},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(text(OdString(c.name)));
    ASSERT_NE(nullptr, c.pClass);
    EXPECT_EQ(c.pParent, c.pClass->parent());
    EXPECT_EQ(c.pClass, odrxGetClassDictionary()->getAt(OdString(c.name)).get());
    OdInt32 maintenance = 0;
    EXPECT_EQ(c.version, c.pClass->getClassVersion(&maintenance));
    EXPECT_EQ(c.maintenance, maintenance);
    EXPECT_EQ(c.proxyFlags, c.pClass->proxyFlags());
    EXPECT_EQ(c.customFlags, c.pClass->customFlags());
    EXPECT_EQ(text(OdString(c.dxfName)), text(c.pClass->dxfName()));
    if (c.appName[0])
    {
      EXPECT_EQ(text(OdString(c.appName)), text(c.pClass->appName()));
    }
  }
  EXPECT_EQ(OdResult(eExtendedError), errorCode([] { OdDbHelix::registerClass(); }));
  EXPECT_EQ(OdResult(eExtendedError), errorCode([] { OdDbSplinePE::registerClass(); }));

  // Created through the class, as a loader does: a helix in the same block as its record.
  OdDbHelixPtr pHelix = OdDbHelix::classDesc()->create();
  EXPECT_EQ(2, pHelix->numFitPoints());
  pHelix->createHelix();
  EXPECT_GT(pHelix->numControlPoints(), 4);
  pHelix.release();

  EXPECT_TRUE(odrxGetDynamicLinker()->unloadModule(OdString(kModuleName)));
  EXPECT_EQ(nullptr, OdDbHelix::classDesc());
  EXPECT_EQ(nullptr, OdDbSplinePE::classDesc());
  EXPECT_TRUE(odrxGetClassDictionary()->getAt(OdString(L"AcDbHelix")).isNull());
}
