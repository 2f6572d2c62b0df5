// The database module's start and stop of the linked table data and data link classes, and their
// registration values.
#include <gtest/gtest.h>

#include "../StreamClassesTestSupport.h"
#include "DbStreamClassesHook.h"
#include "DwgStreamClasses.h"
#include "OdDbDataLink.h"
#include "OdDbLinkedData.h"
#include "OdDbLinkedTableData.h"
#include "OdDwgModule.h"
#include "OdRxDictionary.h"
#include "OdRxDynamicLinker.h"
#include "RxSystemRegistry.h"

namespace
{
using dbservices::StreamClassesFixture;

const wchar_t kModuleName[] = L"RU_Vo.dll";

class LinkedTableDataModuleTest : public StreamClassesFixture
{
};
}  // namespace

TEST_F(LinkedTableDataModuleTest, StartRegistersTheClassesAndStopRemovesThem)
{
  EXPECT_EQ(nullptr, OdDbLinkedTableData::classDesc());
  ASSERT_NE(nullptr, odrxLoadModule(OdString(kModuleName), &OdDwgModule::createModule));
  OdRxClass* pClass = OdDbLinkedTableData::classDesc();
  ASSERT_NE(nullptr, pClass);
  EXPECT_EQ(OdDbLinkedData::classDesc(), pClass->parent());
  EXPECT_EQ(pClass, odrxGetClassDictionary()->getAt(OdString(L"AcDbLinkedTableData")).get());
  OdInt32 maintenance = 0;
  EXPECT_EQ(27, pClass->getClassVersion(&maintenance));
  EXPECT_EQ(25, maintenance);
  EXPECT_EQ(1152u, pClass->proxyFlags());
  EXPECT_EQ(384u, pClass->customFlags());
  EXPECT_TRUE(pClass->dxfName().isEmpty());
  EXPECT_TRUE(pClass->appName().isEmpty());
  EXPECT_EQ(OdResult(eExtendedError), errorCode([] { OdDbLinkedTableData::registerClass(); }));

  OdRxClass* pLinkClass = OdDbDataLink::classDesc();
  ASSERT_NE(nullptr, pLinkClass);
  EXPECT_EQ(OdDbObject::classDesc(), pLinkClass->parent());
  EXPECT_EQ(L"DATALINK", text(pLinkClass->dxfName()));
  EXPECT_EQ(L"ObjectDBX Classes", text(pLinkClass->appName()));
  EXPECT_EQ(1152u, pLinkClass->proxyFlags());
  EXPECT_EQ(384u, pLinkClass->customFlags());

  // Created through the class, as a loader does: one row, one column.
  OdDbLinkedTableDataPtr pTable = OdDbLinkedTableData::createObject();
  EXPECT_EQ(1, pTable->numRows());
  EXPECT_EQ(1, pTable->numColumns());
  pTable.release();

  EXPECT_TRUE(odrxGetDynamicLinker()->unloadModule(OdString(kModuleName)));
  EXPECT_EQ(nullptr, OdDbLinkedTableData::classDesc());
  EXPECT_TRUE(odrxGetClassDictionary()->getAt(OdString(L"AcDbLinkedTableData")).isNull());
  EXPECT_EQ(nullptr, OdDbDataLink::classDesc());
  EXPECT_EQ(OdResult(eNotInitializedYet),
            errorCode([] { OdDbLinkedTableData::unregisterClass(); }));
}
