// Start and stop of the database module: its classes come and go with it, a
// start that meets a registered class is undone, and it starts again after a
// stop.
#include <gtest/gtest.h>

#include "OdApLongTransactionManager.h"
#include "OdDbProxyObject.h"
#include "OdProxyClass.h"

#include "../StreamClassesTestSupport.h"
#include "OdDbSummaryInfoImpl.h"
#include "DbStreamClassesHook.h"
#include "DwgStreamClasses.h"
#include "Gi/OdGiDrawable.h"
#include "OdDbAbstractPlotData.h"
#include "OdDbAbstractViewportData.h"
#include "OdDbViewTableRecord.h"
#include "OdFieldValue.h"
#include "OdValue.h"
#include "OdDbBaseHostAppServices.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseReactor.h"
#include "OdDbDatabaseSummaryInfo.h"
#include "OdDbDeepCloneFiler.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryIterator.h"
#include "OdDbDictionaryVar.h"
#include "OdDbDictionaryWithDefault.h"
#include "OdDbDwgFiler.h"
#include "OdDbEntity.h"
#include "OdDbBlockChangeIteratorImpl.h"
#include "OdDbDgnLSPE.h"
#include "OdDbFilter.h"
#include "OdDbGroup.h"
#include "OdDbGroupIterator.h"
#include "OdDbIdBuffer.h"
#include "OdDbIdBufferIterator.h"
#include "OdDbIndex.h"
#include "OdDbLayerFilter.h"
#include "OdDbPageController.h"
#include "OdDbSpatialFilter.h"
#include "OdDbSpatialIndex.h"
#include "OdDbFiler.h"
#include "OdDbFontServices.h"
#include "OdDbGraphNode.h"
#include "OdDbHostAppServices.h"
#include "OdDbHyperlinkCollection.h"
#include "OdDbIdMapping.h"
#include "OdDbIdMappingIter.h"
#include "OdDbIdMappingImpl.h"
#include "OdDbXlateFilerImpl.h"
#include "OdBagFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbCommonDxfFilerImpl.h"
#include "OdDbCurve.h"
#include "OdDbAsciiDxfFilerImpl.h"
#include "OdDbBinaryDxfFilerImpl.h"
#include "OdDbMatchProperties.h"
#include "OdDbObject.h"
#include "OdDbObjectIdGraphNode.h"
#include "OdDbObjectIterator.h"
#include "OdDbObjectOverrule.h"
#include "OdDbObjectReactor.h"
#include "OdDbPlaceHolder.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableIterator.h"
#include "OdDbSymbolTableRecord.h"
#include "OdDbAbstractViewTable.h"
#include "OdDbTextStyleTable.h"
#include "OdDbRegAppTable.h"
#include "OdDbRegAppTableRecord.h"
#include "OdDbUCSTable.h"
#include "OdDbViewTable.h"
#include "OdDbDimStyleTable.h"
#include "OdDbTransactionReactor.h"
#include "OdDbWblockCloneFiler.h"
#include "OdRxEvent.h"
#include "OdDbXDataSymbolTables.h"
#include "OdRxEventReactor.h"
#include "OdDbCommandContext.h"
#include "OdDbDatabaseCollection.h"
#include "OdDbGeoCoordinateSystem.h"
#include "OdDbGeoCoordinateSystemPE.h"
#include "OdEditorImpl.h"
#include "OdEditorReactor.h"
#include "OdRxEventImpl.h"
#include "OdDbPropertiesOverrule.h"
#include "OdDbSectionablePE.h"
#include "OdDbSelectionSet.h"
#include "OdDbXrecord.h"
#include "OdDbXrecordIterator.h"
#include "OdDwgFileSplitStream.h"
#include "OdDwgFileStream.h"
#include "OdDwgModule.h"
#include "OdModelerTools.h"
#include "OdDwgR21FileSplitStream.h"
#include "OdDwgStream.h"
#include "OdResBuf.h"
#include "OdRxDictionary.h"
#include "OdRxOverrule.h"
#include "OdSelectionSet.h"
#include "OdXDataIterator.h"
#include "OdRxIterator.h"
#include "RxSystemRegistry.h"

namespace
{
using dbservices::StreamClassesFixture;

typedef OdRxClass* (*ClassDescFn)();

struct ClassCase
{
  ClassDescFn desc;
  const wchar_t* name;  // null: the class's own name, as its descriptor gives it
  ClassDescFn parent;
  const wchar_t* dxfName;
};

// Every class the start registers, with the names and parents it must have.
const ClassCase kClasses[] = {
    {&OdDbObject::classDesc, L"AcDbObject", &OdGiDrawable::classDesc, L""},
    {&OdDbEntity::classDesc, L"AcDbEntity", &OdDbObject::classDesc, L""},
    {&OdDbCurve::classDesc, L"AcDbCurve", &OdDbEntity::classDesc, L""},
    {&OdDbSymbolTable::classDesc, L"AcDbSymbolTable", &OdDbObject::classDesc, L""},
    {&OdDbSymbolTableRecord::classDesc, L"AcDbSymbolTableRecord", &OdDbObject::classDesc, L"SYMBOL_TABLE_RECORD"},
    {&OdDbAbstractViewTable::classDesc, L"AcDbAbstractViewTable", &OdDbSymbolTable::classDesc, L""},
    {&OdDbTextStyleTable::classDesc, L"AcDbTextStyleTable", &OdDbSymbolTable::classDesc, L"TABLE"},
    {&OdDbUCSTable::classDesc, L"AcDbUCSTable", &OdDbSymbolTable::classDesc, L"TABLE"},
    {&OdDbViewTable::classDesc, L"AcDbViewTable", &OdDbAbstractViewTable::classDesc, L"TABLE"},
    {&OdDbRegAppTable::classDesc, L"AcDbRegAppTable", &OdDbSymbolTable::classDesc, L"TABLE"},
    {&OdDbRegAppTableRecord::classDesc, L"AcDbRegAppTableRecord", &OdDbSymbolTableRecord::classDesc, L"APPID"},
    {&OdDbDimStyleTable::classDesc, L"AcDbDimStyleTable", &OdDbSymbolTable::classDesc, L"TABLE"},
    {&OdDbDictionary::classDesc, L"AcDbDictionary", &OdDbObject::classDesc, L"DICTIONARY"},
    {&OdDbXrecord::classDesc, L"AcDbXrecord", &OdDbObject::classDesc, L"XRECORD"},
    {&OdDbPlaceHolder::classDesc, L"AcDbPlaceHolder", &OdDbObject::classDesc, L"ACDBPLACEHOLDER"},
    {&OdDbFiler::classDesc, L"OdDbFiler", &OdRxObject::classDesc, L""},
    {&OdDbDwgFiler::classDesc, L"OdDbDwgFiler", &OdDbFiler::classDesc, L""},
    {&OdModelerTools::classDesc, L"OdModelerTools", &OdRxObject::classDesc, L""},
    {&OdDbDxfFiler::classDesc, L"OdDbDxfFiler", &OdDbFiler::classDesc, L""},
    {&OdDbCommonDxfFilerImpl::classDesc, L"OdDbCommonDxfFilerImpl", &OdDbDxfFiler::classDesc, L""},
    {&OdDbDictionaryIterator::classDesc, L"OdDbDictionaryIterator", &OdRxIterator::classDesc, L""},
    {&OdDbDictionaryWithDefault::classDesc, L"AcDbDictionaryWithDefault", &OdDbDictionary::classDesc,
     L"ACDBDICTIONARYWDFLT"},
    {&OdDbObjectReactor::classDesc, L"OdDbObjectReactor", &OdRxObject::classDesc, L""},
    {&OdDbXrecordIterator::classDesc, L"OdDbXrecordIterator", &OdRxObject::classDesc, L""},
    {&OdDwgStream::classDesc, L"OdDwgStream", &OdDbDwgFiler::classDesc, L""},
    {&OdDwgFileStream::classDesc, L"OdDwgFileStream", &OdDwgStream::classDesc, L""},
    {&OdDwgFileSplitStream::classDesc, L"OdDwgFileSplitStream", &OdDwgFileStream::classDesc, L""},
    {&OdDwgR21FileSplitStream::classDesc, L"OdDwgR21FileSplitStream", &OdDwgFileSplitStream::classDesc, L""},
    {&OdDbAsciiDxfFilerImpl::classDesc, L"OdDbAsciiDxfFilerImpl", &OdDbCommonDxfFilerImpl::classDesc, L""},
    {&OdDbBinaryDxfFilerImpl::classDesc, L"OdDbBinaryDxfFilerImpl", &OdDbCommonDxfFilerImpl::classDesc, L""},
    {&OdDbDeepCloneFiler::classDesc, L"OdDbDeepCloneFiler", &OdDbDwgFiler::classDesc, L""},
    {&OdDbWblockCloneFiler::classDesc, L"OdDbWblockCloneFiler", &OdDbDeepCloneFiler::classDesc, L""},
    {&OdDbSymbolTableIterator::classDesc, L"OdDbSymbolTableIterator", &OdRxObject::classDesc, L""},
    {&OdRxEventReactor::classDesc, L"OdRxEventReactor", &OdRxObject::classDesc, L""},
    {&OdDbTransactionReactor::classDesc, L"OdDbTransactionReactor", &OdRxObject::classDesc, L""},
    {&OdRxEvent::classDesc, L"OdRxEvent", &OdRxObject::classDesc, L""},
    {&OdEditor::classDesc, L"OdEditor", &OdRxEvent::classDesc, L""},
    {&OdRxEventImpl::classDesc, L"OdRxEventImpl", &OdEditor::classDesc, L""},
    {&OdEditorImpl::classDesc, L"OdEditorImpl", &OdRxEventImpl::classDesc, L""},
    {&OdEditorReactor::classDesc, L"OdEditorReactor", &OdRxEventReactor::classDesc, L""},
    {&OdDbDatabaseCollection::classDesc, L"OdDbDatabaseCollection", &OdRxObject::classDesc, L""},
    {&OdDbCommandContext::classDesc, L"OdDbCommandContext", &OdEdCommandContext::classDesc, L""},
    {&OdDbGeoCoordinateSystem::classDesc, L"OdDbGeoCoordinateSystem", &OdRxObject::classDesc, L""},
    {&OdDbGeoCoordinateSystemPE::classDesc, L"OdDbGeoCoordinateSystemPE", &OdRxObject::classDesc, L""},
    {&OdDbDatabase::classDesc, L"OdDbDatabase", &OdDbObject::classDesc, L""},
    {&OdDbDatabaseReactor::classDesc, L"OdDbDatabaseReactor", &OdRxObject::classDesc, L""},
    {&OdDbGraphNode::classDesc, L"OdDbGraphNode", &OdRxObject::classDesc, L""},
    {&OdDbObjectIdGraphNode::classDesc, L"OdDbObjectIdGraphNode", &OdDbGraphNode::classDesc, L""},
    {&OdDbIdMapping::classDesc, L"OdDbIdMapping", &OdRxObject::classDesc, L""},
    {&OdDbIdMappingIter::classDesc, L"OdDbIdMappingIter", &OdRxObject::classDesc, L""},
    {&OdDbIdMappingImpl::classDesc, L"OdDbIdMappingImpl", &OdDbIdMapping::classDesc, L""},
    {&OdDbIdMappingIterImpl::classDesc, L"OdDbIdMappingIterImpl", &OdDbIdMappingIter::classDesc, L""},
    {&OdDbXlateFilerImpl::classDesc, L"OdDbXlateFilerImpl", &OdDbDwgFiler::classDesc, L""},
    {&OdBagFiler::classDesc, L"OdBagFiler", &OdDbCommonDxfFilerImpl::classDesc, L""},
    {&OdDbObjectIterator::classDesc, L"OdDbObjectIterator", &OdRxObject::classDesc, L""},
    {&OdDbSelectionSet::classDesc, L"OdDbSelectionSet", &OdSelectionSet::classDesc, L""},
    {&OdDbDatabaseSummaryInfo::classDesc, L"OdDbDatabaseSummaryInfo", &OdRxObject::classDesc, L""},
    {&OdDbSummaryInfoImpl::classDesc, L"OdDbSummaryInfoImpl", &OdDbDatabaseSummaryInfo::classDesc, L""},
    {&OdXDataIterator::classDesc, L"OdXDataIterator", &OdRxObject::classDesc, L""},
    {&OdDbHostAppServices::classDesc, L"OdDbHostAppServices", &OdDbBaseHostAppServices::classDesc, L""},
    {&OdResBuf::classDesc, L"OdResBuf", &OdRxObject::classDesc, L""},
    {&OdValue::classDesc, L"OdValue", &OdRxObject::classDesc, L""},
    {&OdFieldValue::classDesc, L"OdFieldValue", &OdValue::classDesc, L""},
    {&OdDbDictionaryVar::classDesc, L"AcDbDictionaryVar", &OdDbObject::classDesc, L"DICTIONARYVAR"},
    {&OdDbAbstractPlotData::classDesc, L"OdDbAbstractPlotData", &OdRxObject::classDesc, L""},
    {&OdDbObjectOverrule::classDesc, L"OdDbObjectOverrule", &OdRxOverrule::classDesc, L""},
    {&OdDbPropertiesOverrule::classDesc, L"OdDbPropertiesOverrule", &OdRxOverrule::classDesc, L""},
    {&OdDbMatchProperties::classDesc, L"OdDbMatchProperties", &OdRxObject::classDesc, L""},
    {&OdDbHyperlinkCollection::classDesc, L"OdDbHyperlinkCollection", &OdRxObject::classDesc, L""},
    {&OdDbSectionablePE::classDesc, L"OdDbSectionablePE", &OdRxObject::classDesc, L""},
    {&OdDbDgnLSPE::classDesc, L"OdDbDgnLSPE", &OdRxObject::classDesc, L""},
    {&OdDbGroup::classDesc, L"AcDbGroup", &OdDbObject::classDesc, L"GROUP"},
    {&OdDbGroupIterator::classDesc, L"OdDbGroupIterator", &OdRxObject::classDesc, L""},
    {&OdDbBlockChangeIteratorImpl::classDesc, L"OdDbBlockChangeIteratorImpl", &OdRxObject::classDesc, L""},
    {&OdDbIndex::classDesc, L"AcDbIndex", &OdDbObject::classDesc, L"INDEX"},
    {&OdDbFilter::classDesc, L"AcDbFilter", &OdDbObject::classDesc, L""},
    {&OdDbSpatialIndex::classDesc, L"AcDbSpatialIndex", &OdDbIndex::classDesc, L"SPATIAL_INDEX"},
    {&OdDbSpatialFilter::classDesc, L"AcDbSpatialFilter", &OdDbFilter::classDesc, L"SPATIAL_FILTER"},
    {&OdDbLayerFilter::classDesc, L"AcDbLayerFilter", &OdDbFilter::classDesc, L"LAYER_FILTER"},
    {&OdDbIdBuffer::classDesc, L"AcDbIdBuffer", &OdDbObject::classDesc, L"IDBUFFER"},
    {&OdDbIdBufferIterator::classDesc, L"OdDbIdBufferIterator", &OdRxObject::classDesc, L""},
    {&OdDbPageController::classDesc, L"OdDbPageController", &OdRxObject::classDesc, L""},
};

const wchar_t kModuleName[] = L"RU_Vo.dll";

class DwgModuleTest : public StreamClassesFixture
{
 protected:
  static OdRxModule* start() { return odrxLoadModule(OdString(kModuleName), &OdDwgModule::createModule); }
  static bool stop() { return odrxGetDynamicLinker()->unloadModule(OdString(kModuleName)); }

  static bool loaded(const wchar_t* name) { return odrxListModules().find(name) != -1; }

  // Every class of the start registered with its name, parent and DXF name,
  // and found under that name in the class dictionary.
  static void expectStarted()
  {
    ASSERT_NE(g_dwgModule, nullptr);
    EXPECT_TRUE(loaded(kModuleName));
    EXPECT_TRUE(loaded(L"VE_DoVori.dll")) << "the root module is held";
    EXPECT_NE(OdDbFontServices::classDesc(), nullptr);
    OdRxDictionaryPtr pClasses = odrxGetClassDictionary();
    for (const ClassCase& c : kClasses)
    {
      OdRxClass* pClass = c.desc();
      ASSERT_NE(pClass, nullptr) << (c.name ? c.name : L"OdDbObject");
      SCOPED_TRACE(text(pClass->name()));
      if (c.name)
      {
        EXPECT_EQ(text(pClass->name()), c.name);
      }
      EXPECT_EQ(pClass->parent(), c.parent());
      EXPECT_EQ(text(pClass->dxfName()), c.dxfName);
      EXPECT_EQ(pClasses->getAt(pClass->name()).get(), pClass);
    }
  }

  static void expectStopped()
  {
    EXPECT_EQ(g_dwgModule, nullptr);
    EXPECT_FALSE(loaded(kModuleName));
    EXPECT_FALSE(loaded(L"VE_DoVori.dll")) << "the root module's last hold is dropped";
    EXPECT_EQ(OdDbFontServices::classDesc(), nullptr);
    OdRxDictionaryPtr pClasses = odrxGetClassDictionary();
    for (const ClassCase& c : kClasses)
    {
      EXPECT_EQ(c.desc(), nullptr) << (c.name ? c.name : L"OdDbObject");
      if (c.name)
      {
        EXPECT_TRUE(pClasses->getAt(c.name).isNull()) << c.name;
      }
    }
  }
};

TEST_F(DwgModuleTest, StartRegistersTheClassesAndStopRemovesThem)
{
  expectStopped();
  OdRxModule* pModule = start();
  ASSERT_NE(pModule, nullptr);
  EXPECT_EQ(g_dwgModule, pModule);
  EXPECT_EQ(text(pModule->moduleName()), kModuleName);
  expectStarted();

  // The registered classes create through their descriptors.
  OdRxObjectPtr pDict = OdDbDictionary::classDesc()->create();
  ASSERT_FALSE(pDict.isNull());
  EXPECT_TRUE(pDict->getRxClass()->isDerivedFrom(OdDbObject::classDesc()));
  pDict.release();
  // View records carry the view protocol extension, attached by class name.
  OdRxObjectPtr pView = OdDbViewTableRecord::classDesc()->create();
  OdRxObjectPtr pViewData(pView->queryInterface(OdDbAbstractViewportData::classDesc()), kOdRxObjAttach);
  EXPECT_FALSE(pViewData.isNull());
  pViewData.release();
  pView.release();

  // The event service stands in the system registry under both its names,
  // and the database collection beside it, while the module runs.
  EXPECT_FALSE(odrxLookupEvent().isNull());
  EXPECT_EQ(odrxLookupEvent().get(), static_cast<OdRxEvent*>(odrxLookupEditor().get()));
  EXPECT_NE(oddbGetDatabaseCollection(), nullptr);
  // Extended data reaches the registered applications through the tables.
  EXPECT_NE(odXDataSymbolTables(), nullptr);
  // The proxy classes and the long-transaction manager service.
  EXPECT_NE(OdDbProxyObject::classDesc(), nullptr);
  EXPECT_NE(OdProxyClass::classDesc(), nullptr);
  EXPECT_NE(getLongTransactionManager(), nullptr);

  EXPECT_TRUE(stop());
  expectStopped();
  EXPECT_TRUE(odrxLookupEvent().isNull());
  EXPECT_TRUE(odrxLookupEditor().isNull());
  EXPECT_EQ(oddbGetDatabaseCollection(), nullptr);
  EXPECT_EQ(odXDataSymbolTables(), nullptr);
  EXPECT_EQ(OdDbProxyObject::classDesc(), nullptr);
  EXPECT_EQ(getLongTransactionManager(), nullptr);
}

TEST_F(DwgModuleTest, StartsAgainAfterAStop)
{
  for (int round = 0; round < 2; ++round)
  {
    SCOPED_TRACE(round);
    ASSERT_NE(start(), nullptr);
    expectStarted();
    EXPECT_TRUE(stop());
    expectStopped();
  }
}

TEST_F(DwgModuleTest, WithoutTheStreamHookTheStreamClassesAreLeftOut)
{
  oddbSetStreamClassesRegistration(nullptr, nullptr);
  ASSERT_NE(start(), nullptr);
  EXPECT_EQ(OdDwgStream::classDesc(), nullptr);
  EXPECT_NE(OdDbDeepCloneFiler::classDesc(), nullptr);
  // Installing the hook while the module runs does not make the stop remove
  // classes its start never registered.
  oddbSetStreamClassesRegistration(&oddbRegisterDwgStreamClasses, &oddbUnregisterDwgStreamClasses);
  EXPECT_TRUE(stop());
  expectStopped();
}

TEST_F(DwgModuleTest, ARegisteredClassStopsTheStartWhichIsUndone)
{
  struct Case
  {
    const char* where;
    void (*registerClass)();
    void (*unregisterClass)();
  };
  // The first class, a built-in one, one inside the stream classes, one after
  // them and the last.
  const Case cases[] = {
      {"first", &OdDbObject::registerClass, &OdDbObject::unregisterClass},
      {"built-in", &OdDbXrecord::registerClass, &OdDbXrecord::unregisterClass},
      {"stream", &OdDwgFileSplitStream::registerClass, &OdDwgFileSplitStream::unregisterClass},
      {"middle", &OdDbDatabase::registerClass, &OdDbDatabase::unregisterClass},
      {"last", &OdDbSectionablePE::registerClass, &OdDbSectionablePE::unregisterClass},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.where);
    c.registerClass();
    EXPECT_EQ(errorCode([] { start(); }), eExtendedError);
    c.unregisterClass();
    expectStopped();
  }
  // Nothing stale stops a later start.
  ASSERT_NE(start(), nullptr);
  expectStarted();
  EXPECT_TRUE(stop());
  expectStopped();
}
}  // namespace
