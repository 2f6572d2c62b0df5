// What a new drawing holds: tables and records at their handles, the standard
// dictionaries and styles, the current-object variables, imperial and metric,
// and the host services' database factory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../StreamClassesTestSupport.h"
#include "DbStreamClassesHook.h"
#include "DwgStreamClasses.h"
#include "OdDbBlockTable.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryWithDefault.h"
#include "OdDbDimStyleTableRecord.h"
#include "OdDbFilerController.h"
#include "OdDbHostAppServices.h"
#include "OdDbLinetypeTableRecord.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableRecord.h"
#include "OdDbTextStyleTableRecord.h"
#include "OdDwgModule.h"
#include "OdRxDynamicLinker.h"
#include "OdRxEvent.h"
#include "OdRxEventReactor.h"
#include "OdStaticRxObject.h"
#include "RxObjectImpl.h"
#include "RxSystemRegistry.h"

namespace
{
using dbservices::DwgModuleFixture;

typedef dbservices::DrawingHostServices Services;

class CreatedDatabases : public OdRxEventReactor
{
 public:
  void databaseConstructed(OdDbDatabase* pDb) override { databases.push_back(pDb); }
  std::vector<OdDbDatabase*> databases;
};

class DefaultContentsTest : public DwgModuleFixture
{
 protected:
  static OdUInt64 handleOf(const OdDbObjectId& id) { return OdUInt64(id.getHandle()); }

  static OdDbObjectId recordId(const OdDbObjectId& tableId, const wchar_t* name)
  {
    OdDbSymbolTablePtr pTable = tableId.openObjectOrThrow();
    return pTable->getRecordId(OdString(name));
  }

  static OdDbObjectId entry(const OdDbObjectId& dictionaryId, const wchar_t* key)
  {
    OdDbDictionaryPtr pDictionary = dictionaryId.openObjectOrThrow();
    return pDictionary->getAt(OdString(key));
  }

  static OdUInt32 entryCount(const OdDbObjectId& dictionaryId)
  {
    OdDbDictionaryPtr pDictionary = dictionaryId.openObjectOrThrow();
    return pDictionary->numEntries();
  }

  OdStaticRxObject<Services> m_host;
};

// The objects of a new drawing at the handles a new database gives them, in
// the order they are made (handles 4 and 0x13 are skipped).
TEST_F(DefaultContentsTest, ANewDrawingHoldsItsObjectsAtTheirHandles)
{
  OdDbDatabasePtr pDb = m_host.createDatabase(true, 0);
  struct Expected
  {
    OdDbObjectId id;
    OdUInt64 handle;
  };
  const OdDbObjectId nod = pDb->getNamedObjectsDictionaryId();
  const Expected kExpected[] = {
      {pDb->getBlockTableId(), 0x1},        {pDb->getLayerTableId(), 0x2},
      {pDb->getTextStyleTableId(), 0x3},    {pDb->getLinetypeTableId(), 0x5},
      {pDb->getViewTableId(), 0x6},         {pDb->getUCSTableId(), 0x7},
      {pDb->getViewportTableId(), 0x8},     {pDb->getRegAppTableId(), 0x9},
      {pDb->getDimStyleTableId(), 0xA},     {OdDbDatabaseImpl::getImpl(pDb)->m_vxTableId, 0xB},
      {nod, 0xC},                           {entry(nod, L"ACAD_GROUP"), 0xD},
      {entry(nod, L"ACAD_PLOTSTYLENAME"), 0xE},
      {recordId(pDb->getLayerTableId(), L"0"), 0x10},
      {recordId(pDb->getTextStyleTableId(), L"Standard"), 0x11},
      {recordId(pDb->getRegAppTableId(), L"ACAD"), 0x12},
      {recordId(pDb->getLinetypeTableId(), L"ByBlock"), 0x14},
      {recordId(pDb->getLinetypeTableId(), L"ByLayer"), 0x15},
      {recordId(pDb->getLinetypeTableId(), L"Continuous"), 0x16}};
  for (const Expected& e : kExpected)
  {
    ASSERT_FALSE(e.id.isNull()) << std::hex << e.handle;
    EXPECT_EQ(e.handle, handleOf(e.id));
  }
  EXPECT_TRUE(pDb->idFromHandle(OdDbHandle(OdUInt64(4))).isNull());
  EXPECT_TRUE(pDb->idFromHandle(OdDbHandle(OdUInt64(0x13))).isNull());

  // "Normal" is the plot style name dictionary's default and layer "0"'s.
  OdDbDictionaryWithDefaultPtr pPlotStyles = entry(nod, L"ACAD_PLOTSTYLENAME").openObjectOrThrow();
  EXPECT_EQ(0xFu, handleOf(pPlotStyles->defaultId()));
  EXPECT_EQ(pPlotStyles->defaultId(), pPlotStyles->getAt(OdString(L"Normal")));
}

// The standard dictionaries and styles, the spaces and the current objects,
// for each measurement.
TEST_F(DefaultContentsTest, StandardStylesAndCurrentObjectsByMeasurement)
{
  struct Case
  {
    int measurement;
    const wchar_t* dimStyle;
    double lastHeight;
  };
  const Case kCases[] = {{0, L"Standard", 0.2}, {1, L"ISO-25", 2.5}};
  for (const Case& c : kCases)
  {
    SCOPED_TRACE(c.measurement);
    OdDbDatabasePtr pDb = m_host.createDatabase(true, c.measurement);
    const OdDbObjectId nod = pDb->getNamedObjectsDictionaryId();

    const OdDbObjectId textStyleId = recordId(pDb->getTextStyleTableId(), L"Standard");
    OdDbTextStyleTableRecordPtr pTextStyle = textStyleId.openObjectOrThrow();
    EXPECT_DOUBLE_EQ(c.lastHeight, pTextStyle->priorSize());
    EXPECT_EQ(std::wstring(L"txt"), std::wstring(pTextStyle->fileName().c_str()));

    const OdDbObjectId dimStyleId = recordId(pDb->getDimStyleTableId(), c.dimStyle);
    ASSERT_FALSE(dimStyleId.isNull());
    OdDbDimStyleTableRecordPtr pDimStyle = dimStyleId.openObjectOrThrow();
    EXPECT_EQ(textStyleId, pDimStyle->dimtxsty());
    EXPECT_EQ(dimStyleId, pDb->getDIMSTYLE());

    EXPECT_EQ(recordId(pDb->getLayerTableId(), L"0"), pDb->getCLAYER());
    EXPECT_EQ(textStyleId, pDb->getTEXTSTYLE());
    EXPECT_EQ(textStyleId, pDb->getDIMTXSTY());
    EXPECT_EQ(recordId(pDb->getLinetypeTableId(), L"ByLayer"), pDb->getCELTYPE());
    EXPECT_FALSE(recordId(pDb->getViewportTableId(), L"*Active").isNull());

    // Two paper spaces (the second one named by the block table) and model space.
    OdDbBlockTablePtr pBlocks = pDb->getBlockTableId().openObjectOrThrow();
    EXPECT_TRUE(pBlocks->hasName(OdString(L"*Model_Space")));
    EXPECT_TRUE(pBlocks->hasName(OdString(L"*Paper_Space")));
    EXPECT_EQ(pBlocks->getRecordId(OdString(L"*Model_Space")), pDb->getModelSpaceId());

    const OdDbObjectId mlineStyles = entry(nod, L"ACAD_MLINESTYLE");
    EXPECT_EQ(entry(mlineStyles, L"Standard"), pDb->getCMLSTYLE());
    EXPECT_FALSE(pDb->getCMLSTYLE().isNull());
    for (const wchar_t* key : {L"ACAD_GROUP", L"ACAD_PLOTSETTINGS", L"ACAD_LAYOUT", L"ACAD_MATERIAL",
                               L"ACAD_VISUALSTYLE", L"ACAD_SCALELIST", L"ACAD_MLEADERSTYLE"})
      EXPECT_FALSE(entry(nod, key).isNull()) << std::wstring(key);
    EXPECT_EQ(3u, entryCount(entry(nod, L"ACAD_MATERIAL")));
    EXPECT_EQ(24u, entryCount(entry(nod, L"ACAD_VISUALSTYLE")));
    EXPECT_EQ(33u, entryCount(entry(nod, L"ACAD_SCALELIST")));

    // Undo records from here on.
    EXPECT_EQ(0, OdDbDatabaseImpl::getImpl(pDb)->m_undoDisabled.load());
  }
}

// Without defaults the factory makes an empty database; either way the event
// reactors hear of it.
TEST_F(DefaultContentsTest, TheFactoryTellsTheEventReactors)
{
  OdStaticRxObject<CreatedDatabases> reactor;
  OdRxEventPtr pEvents = odrxLookupEvent();
  ASSERT_FALSE(pEvents.isNull());
  pEvents->addReactor(&reactor);

  OdDbDatabasePtr pEmpty = m_host.createDatabase(false, 0);
  EXPECT_TRUE(pEmpty->getBlockTableId().isNull());
  EXPECT_TRUE(pEmpty->getNamedObjectsDictionaryId().isNull());
  EXPECT_EQ(&m_host, pEmpty->appServices());
  OdDbDatabasePtr pFull = m_host.createDatabase(true, 0);
  pEvents->removeReactor(&reactor);

  ASSERT_EQ(2u, reactor.databases.size());
  EXPECT_EQ(pEmpty.get(), reactor.databases[0]);
  EXPECT_EQ(pFull.get(), reactor.databases[1]);
}
}  // namespace

namespace
{
// A database filled while an R12-family DWG file is read: the file supplies the
// standard records, so only what it cannot supply is made, under the old
// space names.
TEST_F(DefaultContentsTest, WhileAnOldDwgFileIsReadOnlyWhatItCannotSupplyIsMade)
{
  OdDbDatabasePtr pDb = m_host.createDatabase(false, 0);
  OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(pDb);
  OdSmartPtr<OdDbFilerController> pController(new OdRxObjectImpl<OdDbFilerController>, kOdRxObjAttach);
  pController->attachDatabase(16, pDb);
  pImpl->setFileController(pController);
  pImpl->m_bLoading = true;
  pDb->initialize(0);
  pImpl->m_bLoading = false;

  EXPECT_TRUE(recordId(pDb->getLayerTableId(), L"0").isNull());
  EXPECT_TRUE(recordId(pDb->getTextStyleTableId(), L"Standard").isNull());
  EXPECT_TRUE(recordId(pDb->getRegAppTableId(), L"ACAD").isNull());
  EXPECT_TRUE(recordId(pDb->getLinetypeTableId(), L"Continuous").isNull());
  EXPECT_FALSE(recordId(pDb->getLinetypeTableId(), L"ByBlock").isNull());
  EXPECT_FALSE(recordId(pDb->getLinetypeTableId(), L"ByLayer").isNull());
  EXPECT_FALSE(recordId(pDb->getBlockTableId(), L"$MODEL_SPACE").isNull());
  EXPECT_FALSE(recordId(pDb->getBlockTableId(), L"$PAPER_SPACE").isNull());
  EXPECT_TRUE(recordId(pDb->getViewportTableId(), L"*Active").isNull());
  EXPECT_TRUE(pDb->getDIMSTYLE().isNull());
  EXPECT_TRUE(pDb->getCLAYER().isNull());
  EXPECT_EQ(0, pDb->getINSUNITS());
}
}  // namespace
