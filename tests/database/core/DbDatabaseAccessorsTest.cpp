// Handles near the top of their range, the ids of a database's tables,
// standard dictionaries and records, small queries, record indexes, the
// database's own undo records and the id-mapping record.
#include <gtest/gtest.h>

#include <limits>

#include "../../runtime/RuntimeTestSupport.h"
#include "DbClassesTestSupport.h"
#include "DbDatabaseAccessors.h"
#include "DbIdMappingUndo.h"
#include "DbLineWeights.h"
#include "DbRecordIndexes.h"
#include "DbSymbolTableXData.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryWithDefault.h"
#include "OdDbIdMappingImpl.h"
#include "OdDbPlaceHolder.h"
#include "OdDbRegAppTable.h"
#include "OdDbRegAppTableRecord.h"
#include "OdDbStub.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableIterator.h"
#include "OdDbSymbolTableRecord.h"
#include "OdDbUndoXlateFiler.h"
#include "OdDbXDataSymbolTables.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdJulianDateTime.h"
#include "OdResBuf.h"
#include "OdStaticRxObject.h"

namespace
{
class Plain : public OdDbObject
{
};

class DbAccessors : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addDictionaryClasses(*s_classes)
        .add<OdResBuf>()
        .add<OdDbDictionaryWithDefault>()
        .add<OdDbPlaceHolder>()
        .add<OdDbSymbolTable>()
        .add<OdDbSymbolTableIterator>()
        .add<OdDbSymbolTableRecord>()
        .add<OdDbRegAppTable>()
        .add<OdDbRegAppTableRecord>()
        .add<OdDbIdMapping>()
        .add<OdDbIdMappingIter>()
        .add<OdDbIdMappingImpl>()
        .add<OdDbIdMappingIterImpl>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  void SetUp() override { m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach); }
  void TearDown() override { m_pDb.release(); }

  OdDbDatabaseImpl* impl() const { return m_pDb->impl(); }

  OdDbObjectId addPlain(OdUInt64 handle = 0)
  {
    OdDbObjectPtr pObject(new Plain, kOdRxObjAttach);
    OdDbHandle h(handle);
    return m_pDb->addObject(pObject, OdDbObjectId(), h);
  }
  OdDbObjectId addNamedObjects()
  {
    OdDbDictionaryPtr pRoot = OdDbDictionary::createObject();
    impl()->m_namedObjectsDictionaryId = m_pDb->addObject(pRoot);
    return impl()->m_namedObjectsDictionaryId;
  }
  // A registered application table with the named records, in that order.
  OdDbObjectId addRegApps(std::initializer_list<const wchar_t*> names)
  {
    OdDbRegAppTablePtr pTable = OdDbRegAppTable::createObject();
    impl()->m_regAppTableId = m_pDb->addObject(pTable);
    for (const wchar_t* name : names)
    {
      OdDbRegAppTableRecordPtr pRecord = OdDbRegAppTableRecord::createObject();
      pRecord->setName(OdString(name));
      pTable->add(pRecord);
    }
    return impl()->m_regAppTableId;
  }
  OdDbObjectId entryOfRoot(const wchar_t* name)
  {
    OdDbDictionaryPtr pRoot = impl()->m_namedObjectsDictionaryId.openObject();
    return pRoot->getAt(OdString(name));
  }

  static ScopedClasses* s_classes;
  OdDbDatabasePtr m_pDb;
};
ScopedClasses* DbAccessors::s_classes = nullptr;

const OdUInt64 kTopHandle = std::numeric_limits<OdUInt64>::max();
}  // namespace

// Handles ------------------------------------------------------------------

// The largest handle in use never makes the next one wrap to the null handle:
// the next object is refused as a duplicate instead.
TEST_F(DbAccessors, TheLargestHandleDoesNotWrapTheNextOne)
{
  addPlain(kTopHandle);
  EXPECT_EQ(kTopHandle, OdUInt64(m_pDb->handseed()));
  try
  {
    addPlain();
    FAIL() << "a handle was handed out past the largest one";
  }
  catch (const OdError& e)
  {
    EXPECT_EQ(eHandleAlreadyExists, e.code());
  }
  EXPECT_TRUE(m_pDb->idFromHandle(OdDbHandle()).isNull());
}

// A HANDSEED read from a file near the top is where new handles start; the
// last one is handed out once.
TEST_F(DbAccessors, NewHandlesStartAtTheStoredSeed)
{
  impl()->m_HANDSEED = OdDbHandle(kTopHandle - 1);
  EXPECT_EQ(kTopHandle - 1, OdUInt64(addPlain().getHandle()));
  EXPECT_EQ(kTopHandle, OdUInt64(addPlain().getHandle()));
  EXPECT_THROW(addPlain(), OdError);
  EXPECT_EQ(kTopHandle, OdUInt64(m_pDb->handseed()));
}

TEST_F(DbAccessors, TheHandleMapRefusesTheNullHandle)
{
  EXPECT_THROW(m_pDb->handleMapOf().createStub(m_pDb.get(), OdDbHandle()), OdError);
  EXPECT_EQ(0, m_pDb->objectIdCount());
  EXPECT_EQ(1u, OdUInt64(addPlain().getHandle()));
  EXPECT_EQ(1, m_pDb->objectIdCount());
}

// Standard dictionaries ----------------------------------------------------

// Each accessor finds nothing without create, adds its dictionary under its
// name with create, and answers the cached id afterwards; an erased entry is
// made again.
TEST_F(DbAccessors, StandardDictionariesAreMadeOnDemand)
{
  struct Case
  {
    OdDbObjectId (OdDbDatabase::*accessor)(bool);
    const wchar_t* name;
  };
  const Case cases[] = {
      {&OdDbDatabase::getLayoutDictionaryId, L"ACAD_LAYOUT"},
      {&OdDbDatabase::getPlotSettingsDictionaryId, L"ACAD_PLOTSETTINGS"},
      {&OdDbDatabase::getColorDictionaryId, L"ACAD_COLOR"},
      {&OdDbDatabase::getMaterialDictionaryId, L"ACAD_MATERIAL"},
      {&OdDbDatabase::getVisualStyleDictionaryId, L"ACAD_VISUALSTYLE"},
      {&OdDbDatabase::getTableStyleDictionaryId, L"ACAD_TABLESTYLE"},
      {&OdDbDatabase::getMLeaderStyleDictionaryId, L"ACAD_MLEADERSTYLE"},
      {&OdDbDatabase::getDetailViewStyleDictionaryId, L"ACAD_DETAILVIEWSTYLE"},
      {&OdDbDatabase::getSectionViewStyleDictionaryId, L"ACAD_SECTIONVIEWSTYLE"},
      {&OdDbDatabase::getPlotStyleNameDictionaryId, L"ACAD_PLOTSTYLENAME"},
      {&OdDbDatabase::getGroupDictionaryId, L"ACAD_GROUP"},
      {&OdDbDatabase::getMLStyleDictionaryId, L"ACAD_MLINESTYLE"},
  };
  addNamedObjects();
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << std::string(c.name, c.name + wcslen(c.name)));
    OdDbDatabase& db = *m_pDb;
    EXPECT_TRUE((db.*c.accessor)(false).isNull());
    const OdDbObjectId made = (db.*c.accessor)(true);
    ASSERT_FALSE(made.isNull());
    EXPECT_EQ(made, entryOfRoot(c.name));
    EXPECT_TRUE(dynamic_cast<OdDbDictionary*>(made.openObject().get()) != nullptr);
    EXPECT_EQ(made, (db.*c.accessor)(false));
    EXPECT_EQ(made, (db.*c.accessor)(true));
    {
      OdDbObjectPtr pDict = made.openObject(kOpenForWrite);
      pDict->erase();
    }
    const OdDbObjectId again = (db.*c.accessor)(true);
    EXPECT_FALSE(again.isNull());
    EXPECT_NE(made, again);
  }
}

// What a transaction made goes with its abort: an added object and a standard
// dictionary made on demand inside it (outside any transaction the dictionary
// counts as always there). The accessor then makes a new one.
TEST_F(DbAccessors, AbortTakesBackObjectsTheTransactionMade)
{
  addNamedObjects();
  impl()->m_undoDisabled = 0;
  m_pDb->startUndoRecord();
  m_pDb->startTransaction();
  const OdDbObjectId plain = addPlain();
  const OdDbObjectId made = m_pDb->getDetailViewStyleDictionaryId(true);
  ASSERT_FALSE(made.isNull());
  m_pDb->abortTransaction();
  EXPECT_TRUE(plain.isErased());
  EXPECT_TRUE(made.isErased());
  EXPECT_TRUE(entryOfRoot(L"ACAD_DETAILVIEWSTYLE").isNull());
  const OdDbObjectId again = m_pDb->getDetailViewStyleDictionaryId(true);
  EXPECT_FALSE(again.isNull());
  EXPECT_FALSE(again.isErased());
  EXPECT_EQ(again, entryOfRoot(L"ACAD_DETAILVIEWSTYLE"));
}

// The plot style names are a dictionary with default whose entry "Normal" is a
// place holder and its default; without a root the accessor answers null.
TEST_F(DbAccessors, PlotStyleNamesHaveNormalAsDefault)
{
  EXPECT_TRUE(m_pDb->getPlotStyleNameDictionaryId(true).isNull());
  EXPECT_THROW(m_pDb->getLayoutDictionaryId(true), OdError);

  addNamedObjects();
  const OdDbObjectId dictId = m_pDb->getPlotStyleNameDictionaryId(true);
  OdDbDictionaryWithDefaultPtr pDict = dictId.openObject();
  ASSERT_FALSE(pDict.isNull());
  const OdDbObjectId normal = pDict->getAt(OdString(L"Normal"));
  EXPECT_EQ(normal, pDict->defaultId());
  EXPECT_TRUE(dynamic_cast<OdDbPlaceHolder*>(normal.openObject().get()) != nullptr);
  pDict.release();

  // The entry at a position of the dictionary, or its default beyond.
  EXPECT_EQ(normal, oddbPlotStyleNameIdFromIndex(0, m_pDb));
  EXPECT_EQ(normal, oddbPlotStyleNameIdFromIndex(7, m_pDb));
}

// CMLSTYLE's converter turns a name into the entry of the multiline style
// dictionary, making the dictionary when it is missing.
TEST_F(DbAccessors, MultilineStyleNamesBecomeIds)
{
  addNamedObjects();
  OdResBufPtr pValue = OdResBuf::newResBuf(5005);
  pValue->setString(OdString(L"Standard"));
  oddbSysVarConvertMlineStyle(m_pDb, pValue, 1);
  EXPECT_EQ(330, pValue->restype());
  EXPECT_TRUE(pValue->getObjectId(m_pDb).isNull());
  EXPECT_FALSE(m_pDb->getMLStyleDictionaryId(false).isNull());
  // An id of another kind of object has no multiline style name.
  pValue->setObjectId(addPlain());
  EXPECT_THROW(oddbSysVarConvertMlineStyle(m_pDb, pValue, 0), OdError_NotThatKindOfClass);
}

TEST_F(DbAccessors, ScaleListAndSectionManager)
{
  addNamedObjects();
  EXPECT_TRUE(m_pDb->getScaleListDictionaryId(false).isNull());
  const OdDbObjectId scales = m_pDb->getScaleListDictionaryId(true);
  ASSERT_FALSE(scales.isNull());
  EXPECT_EQ(scales, entryOfRoot(L"ACAD_SCALELIST"));
  // Never created.
  EXPECT_TRUE(m_pDb->getSectionManagerId().isNull());
}

// Standard records ---------------------------------------------------------

TEST_F(DbAccessors, ApplicationNamesAreRegisteredOnce)
{
  addRegApps({L"ACAD"});
  const OdDbObjectId acad = m_pDb->getRegAppAcadId();
  EXPECT_FALSE(acad.isNull());
  EXPECT_EQ(acad, m_pDb->getRegAppAcadId());
  EXPECT_TRUE(m_pDb->registerAppName(OdString(L"MINE")));
  EXPECT_FALSE(m_pDb->registerAppName(OdString(L"mine")));
  EXPECT_FALSE(m_pDb->registerAppName(OdString(L"ACAD")));
  OdDbSymbolTablePtr pTable = m_pDb->getRegAppTableId().openObject();
  EXPECT_TRUE(pTable->hasName(OdString(L"MINE")));
}

// Until the layer, linetype and block tables exist, any symbol table stands
// in for them: the records are found by their standard names and cached.
TEST_F(DbAccessors, StandardRecordsAreFoundByName)
{
  const OdDbObjectId tableId =
      addRegApps({L"0", L"Continuous", L"ByLayer", L"ByBlock", L"Defpoints"});
  impl()->m_layerTableId = tableId;
  impl()->m_linetypeTableId = tableId;
  impl()->m_blockTableId = tableId;
  impl()->m_textStyleTableId = tableId;
  OdDbSymbolTablePtr pTable = tableId.openObject();
  const auto named = [&](const wchar_t* name) { return pTable->getRecordId(OdString(name)); };
  EXPECT_EQ(named(L"0"), m_pDb->getLayerZeroId());
  EXPECT_EQ(named(L"Continuous"), m_pDb->getLinetypeContinuousId());
  EXPECT_EQ(named(L"ByLayer"), impl()->m_linetypeByLayerId);
  EXPECT_EQ(named(L"ByLayer"), m_pDb->getLinetypeByLayerId());
  EXPECT_EQ(named(L"ByBlock"), m_pDb->getLinetypeByBlockId());
  // The table has no space blocks.
  EXPECT_TRUE(m_pDb->getModelSpaceId().isNull());
  EXPECT_TRUE(m_pDb->getPaperSpaceId().isNull());
  EXPECT_EQ(named(L"0"), m_pDb->firstTextStyleId());
  // The dimension style table does not open: no first record.
  EXPECT_TRUE(m_pDb->firstDimStyleId().isNull());
  EXPECT_EQ(named(L"Defpoints"), oddbGetDefpointsLayerId(m_pDb, false));
  EXPECT_TRUE(oddbGetReservedLayerId(m_pDb, 0, false).isNull());
  EXPECT_TRUE(oddbGetReservedLayerId(nullptr, 5, true).isNull());
  EXPECT_THROW(oddbGetReservedLayerId(m_pDb, 2, false), OdError);
  // Layer records cannot be made before their class is registered.
  EXPECT_THROW(oddbGetReservedLayerId(m_pDb, 1, true), OdError);
  // Linetype indexes: the reserved ones and the positions of the others.
  EXPECT_EQ(0x7FFF, oddbLinetypeIndexOfId(named(L"ByLayer"), m_pDb));
  EXPECT_EQ(0x7FFE, oddbLinetypeIndexOfId(named(L"ByBlock"), m_pDb));
  EXPECT_EQ(1, oddbLinetypeIndexOfId(named(L"Continuous"), m_pDb));
  EXPECT_EQ(named(L"ByBlock"), oddbLinetypeIdFromIndex(0x7FFE, m_pDb, OdDbObjectId()));
  EXPECT_EQ(named(L"0"), oddbLayerIdFromIndex(0, m_pDb, OdDbObjectId()));
  EXPECT_EQ(4, oddbLayerIndexOfId(named(L"Defpoints"), m_pDb));
}

// "ACAD" extended data: made with its 1001 head, or appended behind.
TEST_F(DbAccessors, AcadExtendedDataIsAppended)
{
  odSetXDataSymbolTables(oddbSymbolTableXDataHook());
  addRegApps({L"ACAD"});
  OdDbObjectPtr pObject = addPlain().openObject(kOpenForWrite);
  OdResBufPtr pFirst = OdResBuf::newResBuf(1000);
  pFirst->setString(OdString(L"one"));
  pObject->appendAcadXData(pFirst);
  OdResBufPtr pSecond = OdResBuf::newResBuf(1070);
  pSecond->setInt16(2);
  pObject->appendAcadXData(pSecond);
  OdResBufPtr pData = pObject->xData(OdString(L"ACAD"));
  ASSERT_FALSE(pData.isNull());
  EXPECT_EQ(1001, pData->restype());
  EXPECT_EQ(L"ACAD", text(pData->getString()));
  ASSERT_TRUE(pData->next() != nullptr);
  EXPECT_EQ(L"one", text(pData->next()->getString()));
  ASSERT_TRUE(pData->next()->next() != nullptr);
  EXPECT_EQ(2, pData->next()->next()->getInt16());
  EXPECT_TRUE(pData->next()->next()->next() == nullptr);
}

// Record indexes -----------------------------------------------------------

TEST_F(DbAccessors, RecordIndexesFollowTheOrderOfAdding)
{
  const OdDbObjectId tableId = addRegApps({L"ACAD", L"A", L"B"});
  const OdDbObjectId other = addPlain();
  OdDbSymbolTablePtr pTable = tableId.openObject();
  const OdDbObjectId a = pTable->getRecordId(OdString(L"A"));
  EXPECT_EQ(a, pTable->getRecordIdAtIndex(1));
  EXPECT_EQ(a, pTable->getRecordIdAtIndex(1, other));
  // One past the last and negative indexes answer the default or throw.
  EXPECT_EQ(other, pTable->getRecordIdAtIndex(3, other));
  EXPECT_EQ(other, pTable->getRecordIdAtIndex(-1, other));
  EXPECT_THROW(pTable->getRecordIdAtIndex(3), OdError_InvalidIndex);
  EXPECT_EQ(1, pTable->getIndexOfRecordId(a));
  EXPECT_EQ(2, pTable->getIndexOfRecordName(OdString(L"b")));
  EXPECT_EQ(L"ACAD", text(pTable->getRecordNameAtIndex(0)));
  EXPECT_THROW(pTable->getRecordNameAtIndex(9), OdError_InvalidIndex);
  try
  {
    pTable->getIndexOfRecordId(other);
    FAIL();
  }
  catch (const OdError& e)
  {
    EXPECT_EQ(eInvalidKey, e.code());
  }
  EXPECT_THROW(pTable->getIndexOfRecordName(OdString(L"none")), OdError);
}

TEST_F(DbAccessors, LineWeightsAndTheirIndexes)
{
  const struct
  {
    OdInt16 weight;
    OdInt32 index;
  } toIndex[] = {{-1, 29}, {-2, 30}, {-3, 31}, {0, 0}, {5, 1}, {211, 23}, {7, -1}, {-4, -1}};
  for (const auto& c : toIndex) EXPECT_EQ(c.index, oddbLineWeightToIndex(c.weight)) << c.weight;
  EXPECT_EQ(-1, oddbLineWeightFromIndex(28));
  EXPECT_EQ(-1, oddbLineWeightFromIndex(29));
  EXPECT_EQ(-2, oddbLineWeightFromIndex(30));
  EXPECT_EQ(-1, oddbLineWeightFromIndex(32));
  EXPECT_EQ(211, oddbLineWeightFromIndex(23));
}

// A null linetype is by layer; tables that do not open give -1.
TEST_F(DbAccessors, LinetypeAndLayerIndexesWithoutTables)
{
  EXPECT_EQ(0x7FFF, oddbLinetypeIndexOfId(OdDbObjectId(), m_pDb));
  EXPECT_EQ(-1, oddbLinetypeIndexOfId(addPlain(), m_pDb));
  EXPECT_EQ(-1, oddbLayerIndexOfId(addPlain(), m_pDb));
  EXPECT_THROW(oddbLayerIdFromIndex(0, m_pDb, OdDbObjectId()), OdError);
  EXPECT_TRUE(oddbPlotStyleNameIdFromIndex(0, m_pDb).isNull());
}

// Small queries ------------------------------------------------------------

TEST_F(DbAccessors, NewDrawingFacts)
{
  int maintenance = -1;
  EXPECT_EQ(33, m_pDb->sourceFileVersion(&maintenance));
  EXPECT_EQ(4, maintenance);
  EXPECT_EQ(33, m_pDb->originalFileVersion(&maintenance));
  EXPECT_EQ(0, m_pDb->lastSaveVersion(&maintenance));
  EXPECT_EQ(0, maintenance);
  EXPECT_EQ(-1, m_pDb->sourceFileKind());
  EXPECT_EQ(0, m_pDb->saveCount());
  EXPECT_EQ(L"", text(m_pDb->classDxfName(nullptr)));
  EXPECT_TRUE(m_pDb->appServices() == nullptr);
  EXPECT_TRUE(m_pDb->sharedFlatFiler() == nullptr);
}

TEST_F(DbAccessors, ResetTimesStampsANewDrawing)
{
  m_pDb->resetTimes();
  const OdJulianDateTime created = m_pDb->getTDUCREATE();
  const OdJulianDateTime updated = m_pDb->getTDUUPDATE();
  EXPECT_NE(0u, created.julianDay());
  EXPECT_EQ(created.julianDay(), updated.julianDay());
  EXPECT_EQ(created.msecsPastMidnight() + 1, updated.msecsPastMidnight());
  EXPECT_EQ(0u, m_pDb->getTDINDWG().julianDay());
  EXPECT_EQ(1u, m_pDb->getTDINDWG().msecsPastMidnight());
  EXPECT_EQ(1u, m_pDb->getTDUSRTIMER().msecsPastMidnight());
}

TEST_F(DbAccessors, ObsoleteDimensionCodesSplitAndCompose)
{
  const struct
  {
    int code;
    OdInt16 back;
  } fits[] = {{0, 0}, {3, 3}, {4, 4}, {5, 5}, {9, 3}, {-1, 3}};
  for (const auto& c : fits)
  {
    m_pDb->setDIMFIT(c.code);
    EXPECT_EQ(c.back, m_pDb->getDIMFIT()) << c.code;
  }
  m_pDb->setDIMUNIT(6);
  EXPECT_EQ(6, m_pDb->getDIMUNIT());
  m_pDb->setDIMUNIT(8);
  EXPECT_EQ(8, m_pDb->getDIMUNIT());
}

// Undo records -------------------------------------------------------------

TEST_F(DbAccessors, SourceFileVersionIsStoredWithoutUndo)
{
  m_pDb->setSourceFileVersion(27, 25);
  int maintenance = 0;
  EXPECT_EQ(27, m_pDb->sourceFileVersion(&maintenance));
  EXPECT_EQ(25, maintenance);
  EXPECT_TRUE(m_pDb->undoFiler() == nullptr);
  m_pDb->setCurrentLongTransaction(addPlain());
  EXPECT_FALSE(m_pDb->currentLongTransaction().isNull());
}

// An id mapping written as an undo payload reads back into a new mapping with
// its settings and pairs; handles that name nothing are passed over.
TEST_F(DbAccessors, IdMappingRecordRoundTrip)
{
  const OdDbObjectId a = addPlain(), b = addPlain(), c = addPlain(), d = addPlain();
  OdStaticRxObject<OdDbUndoXlateFiler> filer;
  filer.setDatabase(m_pDb);
  {
    OdDbIdMappingPtr pMapping = oddbCreateIdMapping(4);
    static_cast<OdDbIdMappingImpl*>(pMapping.get())->setSourceDatabase(m_pDb);
    pMapping->setDestinationDatabase(m_pDb);
    pMapping->setPair(OdDbIdMapPair(a, b, true, false, true));
    pMapping->setPair(OdDbIdMapPair(c, d, false, false, false));
    oddbWriteIdMapping(pMapping, &filer);
  }
  filer.seek(0, OdDbDwgFiler::kSeekFromStart);

  OdDbIdMappingPtr pBack;
  oddbReadIdMapping(pBack, &filer, m_pDb);
  ASSERT_FALSE(pBack.isNull());
  EXPECT_EQ(4, pBack->cloneContext());
  EXPECT_TRUE(pBack->boundBlockId().isNull());
  EXPECT_EQ(m_pDb.get(), pBack->destinationDatabase());
  EXPECT_EQ(m_pDb.get(), pBack->sourceDatabase());
  OdDbIdMapPair first(a), second(c);
  ASSERT_TRUE(pBack->lookup(first));
  EXPECT_EQ(b, first.value());
  EXPECT_TRUE(first.isCloned());
  EXPECT_TRUE(first.isOwnerXlated());
  ASSERT_TRUE(pBack->lookup(second));
  EXPECT_EQ(d, second.value());
  EXPECT_FALSE(second.isCloned());
  EXPECT_FALSE(second.isOwnerXlated());
}

// Pairs whose source handle names no object are passed over; no stub is made
// for them.
TEST_F(DbAccessors, IdMappingRecordWithUnknownHandles)
{
  const OdDbObjectId a = addPlain(), b = addPlain();
  OdStaticRxObject<OdDbUndoXlateFiler> filer;
  filer.setDatabase(m_pDb);
  filer.writeInt32(8);
  filer.writeInt32(1);
  filer.writeString(OdString());
  filer.writeDbHandle(OdDbHandle(0x777));
  filer.writeDbHandle(OdDbHandle(0x778));
  filer.writeInt32(-1);
  filer.writeDbHandle(a.getHandle());
  filer.writeDbHandle(b.getHandle());
  filer.writeInt32(0x08000100);
  filer.writeDbHandle(OdDbHandle());
  filer.seek(0, OdDbDwgFiler::kSeekFromStart);
  const int count = m_pDb->objectIdCount();
  OdDbIdMappingPtr pBack;
  oddbReadIdMapping(pBack, &filer, m_pDb);
  EXPECT_EQ(count, m_pDb->objectIdCount());
  EXPECT_EQ(1, pBack->duplicateRecordMode());
  OdDbIdMapPair pair(a);
  ASSERT_TRUE(pBack->lookup(pair));
  EXPECT_EQ(b, pair.value());
  EXPECT_TRUE(pair.isCloned());
  // The redirection flag of the source's stub follows the record.
  EXPECT_TRUE(static_cast<OdDbStub*>(a)->hasFlags(OdDbStub::kRedirect));
  static_cast<OdDbStub*>(a)->clearFlags(OdDbStub::kRedirect);
}

// A record cut short ends the read with the filer's error.
TEST_F(DbAccessors, IdMappingRecordCutShort)
{
  OdStaticRxObject<OdDbUndoXlateFiler> filer;
  filer.setDatabase(m_pDb);
  filer.writeInt32(8);
  filer.seek(0, OdDbDwgFiler::kSeekFromStart);
  OdDbIdMappingPtr pBack;
  EXPECT_THROW(oddbReadIdMapping(pBack, &filer, m_pDb), OdError);
  // The mapping made before the failure stays.
  EXPECT_FALSE(pBack.isNull());
}

TEST_F(DbAccessors, UndoTranslationFilerMapsOnlyItsKeys)
{
  const OdDbObjectId a = addPlain(), b = addPlain(), c = addPlain();
  OdStaticRxObject<OdDbUndoXlateFiler> filer;
  filer.setDatabase(m_pDb);
  filer.idMap()[static_cast<OdDbStub*>(a)] = b;
  EXPECT_EQ(OdDbFiler::kIdXlateFiler, filer.filerType());
  filer.writeSoftPointerId(a);
  filer.writeHardPointerId(c);
  filer.writeSoftOwnershipId(OdDbObjectId());
  filer.seek(0, OdDbDwgFiler::kSeekFromStart);
  EXPECT_EQ(b, filer.readSoftPointerId());
  EXPECT_EQ(c, filer.readHardPointerId());
  EXPECT_TRUE(filer.readSoftOwnershipId().isNull());
}

// The class list is searched with case.
TEST_F(DbAccessors, DatabaseClassLookupIsCaseSensitive)
{
  impl()->m_classDict.putAt(OdString(L"AcDbPlain"), OdDbObject::classDesc());
  EXPECT_EQ(OdDbObject::classDesc(), oddbGetDatabaseClass(m_pDb, OdString(L"AcDbPlain")).get());
  EXPECT_TRUE(oddbGetDatabaseClass(m_pDb, OdString(L"acdbplain")).isNull());
  EXPECT_TRUE(oddbGetDatabaseClass(m_pDb, OdString(L"AcDbOther")).isNull());
}
