// The database module's start and stop of the linked data, data table, data column and data cell classes.
#include <gtest/gtest.h>

#include "../StreamClassesTestSupport.h"
#include "DbStreamClassesHook.h"
#include "DwgStreamClasses.h"
#include "OdDbDataCell.h"
#include "OdDbDataColumn.h"
#include "OdDbDataTable.h"
#include "OdDbLinkedData.h"
#include "OdDwgModule.h"
#include "OdRxDictionary.h"
#include "OdRxDynamicLinker.h"
#include "RxSystemRegistry.h"

namespace
{
using dbservices::StreamClassesFixture;

const wchar_t kModuleName[] = L"RU_Vo.dll";

class LinkedDataModuleTest : public StreamClassesFixture
{
};

struct ClassCase
{
  OdRxClass* (*desc)();
  const wchar_t* name;
  OdRxClass* (*parent)();
};
const ClassCase kClasses[] = {
    {&OdDbLinkedData::classDesc, L"AcDbLinkedData", &OdDbObject::classDesc},
    {&OdDbDataTable::classDesc, L"AcDbDataTable", &OdDbObject::classDesc},
    {&OdDbDataColumn::classDesc, L"OdDbDataColumn", &OdRxObject::classDesc},
    {&OdDbDataCell::classDesc, L"OdDbDataCell", &OdRxObject::classDesc},
};
}  // namespace

TEST_F(LinkedDataModuleTest, StartRegistersTheClassesAndStopRemovesThem)
{
  for (const ClassCase& c : kClasses) EXPECT_EQ(nullptr, c.desc()) << c.name;
  ASSERT_NE(nullptr, odrxLoadModule(OdString(kModuleName), &OdDwgModule::createModule));
  OdRxDictionaryPtr pClasses = odrxGetClassDictionary();
  for (const ClassCase& c : kClasses)
  {
    SCOPED_TRACE(c.name);
    ASSERT_NE(nullptr, c.desc());
    EXPECT_EQ(c.parent(), c.desc()->parent());
    EXPECT_EQ(c.desc(), pClasses->getAt(OdString(c.name)).get());
  }
  // Created through the class dictionary, as a loader does.
  OdDbDataTablePtr pTable = OdDbDataTable::createObject();
  pTable->addColumn(OdDbDataCell::kKindInt32, OdString(L"Count"));
  EXPECT_EQ(1u, pTable->columnCount());
  pTable.release();

  EXPECT_TRUE(odrxGetDynamicLinker()->unloadModule(OdString(kModuleName)));
  for (const ClassCase& c : kClasses)
  {
    EXPECT_EQ(nullptr, c.desc()) << c.name;
    EXPECT_TRUE(pClasses->getAt(OdString(c.name)).isNull()) << c.name;
  }
}
