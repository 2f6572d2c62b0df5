// The database module's start and stop of the formatted table data, table content and table template classes, and their registration values.
#include <gtest/gtest.h>

#include "../StreamClassesTestSupport.h"
#include "DbStreamClassesHook.h"
#include "DwgStreamClasses.h"
#include "OdDbFormattedTableData.h"
#include "OdDbLinkedTableData.h"
#include "OdDbTableContent.h"
#include "OdDbTableTemplate.h"
#include "OdDwgModule.h"
#include "OdRxDictionary.h"
#include "OdRxDynamicLinker.h"
#include "RxSystemRegistry.h"

namespace
{
using dbservices::StreamClassesFixture;

const wchar_t kModuleName[] = L"RU_Vo.dll";

class FormattedTableDataModuleTest : public StreamClassesFixture
{
};
}  // namespace

TEST_F(FormattedTableDataModuleTest, StartRegistersTheClassesAndStopRemovesThem)
{
  EXPECT_EQ(nullptr, OdDbFormattedTableData::classDesc());
  EXPECT_EQ(nullptr, OdDbTableContent::classDesc());
  ASSERT_NE(nullptr, odrxLoadModule(OdString(kModuleName), &OdDwgModule::createModule));
  struct Case
  {
    const wchar_t* name;
    OdRxClass* pClass;
    OdRxClass* pParent;
    OdInt32 version, maintenance;
    const wchar_t* dxfName;
    const wchar_t* appName;
  } cases[] = {
      {L"AcDbFormattedTableData", OdDbFormattedTableData::classDesc(), OdDbLinkedTableData::classDesc(), 27, 25,
       L"", L""},
      {L"AcDbTableContent", OdDbTableContent::classDesc(), OdDbFormattedTableData::classDesc(), 25, 21,
       L"TABLECONTENT", L"ObjectDBX Classes"},
      {L"AcDbTableTemplate", OdDbTableTemplate::classDesc(), OdDbTableContent::classDesc(), 25, 21,
       L"TABLETEMPLATE", L"ObjectDBX Classes"},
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
    EXPECT_EQ(1152u, c.pClass->proxyFlags());
    EXPECT_EQ(384u, c.pClass->customFlags());
    EXPECT_EQ(text(OdString(c.dxfName)), text(c.pClass->dxfName()));
    EXPECT_EQ(text(OdString(c.appName)), text(c.pClass->appName()));
  }
  EXPECT_EQ(OdResult(eExtendedError), errorCode([] { OdDbFormattedTableData::registerClass(); }));
  EXPECT_EQ(OdResult(eExtendedError), errorCode([] { OdDbTableContent::registerClass(); }));
  EXPECT_EQ(OdResult(eExtendedError), errorCode([] { OdDbTableTemplate::registerClass(); }));

  // Created through the class, as a loader does.
  OdDbTableContentPtr pContent = OdDbTableContent::classDesc()->create();
  EXPECT_EQ(1, pContent->numRows());
  EXPECT_EQ(1, pContent->numColumns());
  pContent.release();

  EXPECT_TRUE(odrxGetDynamicLinker()->unloadModule(OdString(kModuleName)));
  EXPECT_EQ(nullptr, OdDbFormattedTableData::classDesc());
  EXPECT_EQ(nullptr, OdDbTableContent::classDesc());
  EXPECT_EQ(nullptr, OdDbTableTemplate::classDesc());
  EXPECT_TRUE(odrxGetClassDictionary()->getAt(OdString(L"AcDbTableContent")).isNull());
  EXPECT_EQ(OdResult(eNotInitializedYet), errorCode([] { OdDbTableTemplate::unregisterClass(); }));
  EXPECT_EQ(OdResult(eNotInitializedYet), errorCode([] { OdDbTableContent::unregisterClass(); }));
  EXPECT_EQ(OdResult(eNotInitializedYet), errorCode([] { OdDbFormattedTableData::unregisterClass(); }));
}
