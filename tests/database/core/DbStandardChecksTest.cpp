// The standard tables and dictionaries checks, reference checks of header
// variables, the drawing database's generic interface with its iterator
// wrappers and unload reactor, the event at a database's end, the undo
// replay of id translations, block iterators and the entity walk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../runtime/RuntimeTestSupport.h"
#include "DbClassesTestSupport.h"
#include "DbIteratorWrappers.h"
#include "DbStandardTablesCheck.h"
#include "DbSysVarAudit.h"
#include "OdDbAuditInfo.h"
#include "OdDbBlockIteratorImpl.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDatabasePE.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryWithDefault.h"
#include "OdDbEntNextImpl.h"
#include "OdDbEntity.h"
#include "OdDbObjectIteratorImpl.h"
#include "OdDbPlaceHolder.h"
#include "OdDbRegAppTable.h"
#include "OdDbRegAppTableRecord.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableIterator.h"
#include "OdDbSymbolTableRecord.h"
#include "OdDbTextStyleTable.h"
#include "OdDbUCSTable.h"
#include "OdDbUndoXlateFiler.h"
#include "OdDbXrecord.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdResBuf.h"
#include "OdRxEventImpl.h"
#include "OdStaticRxObject.h"
#include "RxObjectImpl.h"
#include "RxSystemRegistry.h"

namespace
{
class Plain : public OdDbObject
{
};

// Keeps every finding's four texts.
class Findings : public OdDbAuditInfo
{
 public:
  std::vector<std::vector<std::wstring>> lines;
  using OdDbAuditInfo::printError;
  void printError(const OdString& name, const OdString& value, const OdString& validation,
                  const OdString& defaultValue) override
  {
    lines.push_back({text(name), text(value), text(validation), text(defaultValue)});
  }
};

class DbChecks : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addDictionaryClasses(*s_classes)
        .add<OdResBuf>()
        .add<OdDbXrecord>()
        .add<OdDbDictionaryWithDefault>()
        .add<OdDbPlaceHolder>()
        .add<OdDbSymbolTable>()
        .add<OdDbSymbolTableIterator>()
        .add<OdDbSymbolTableRecord>()
        .add<OdDbRegAppTable>()
        .add<OdDbRegAppTableRecord>()
        .add<OdDbUCSTable>()
        .add<OdDbTextStyleTable>()
        .add<OdDbEntity>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  void SetUp() override { m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach); }
  void TearDown() override { m_pDb.release(); }

  OdDbDatabaseImpl* impl() const { return m_pDb->impl(); }
  OdDbObjectId addPlain()
  {
    OdDbObjectPtr pObject(new Plain, kOdRxObjAttach);
    return m_pDb->addObject(pObject);
  }
  OdDbObjectId addNamedObjects()
  {
    OdDbDictionaryPtr pRoot = OdDbDictionary::createObject();
    impl()->m_namedObjectsDictionaryId = m_pDb->addObject(pRoot);
    return impl()->m_namedObjectsDictionaryId;
  }
  OdDbObjectId addRegApps(std::initializer_list<const wchar_t*> names)
  {
    OdDbRegAppTablePtr pTable = OdDbRegAppTable::createObject();
    const OdDbObjectId tableId = m_pDb->addObject(pTable);
    for (const wchar_t* name : names)
    {
      OdDbRegAppTableRecordPtr pRecord = OdDbRegAppTableRecord::createObject();
      pRecord->setName(OdString(name));
      pTable->add(pRecord);
    }
    return tableId;
  }

  static ScopedClasses* s_classes;
  OdDbDatabasePtr m_pDb;
};
ScopedClasses* DbChecks::s_classes = nullptr;
}  // namespace

// One symbol table ---------------------------------------------------------

// A table of the right class passes silently; a missing one is reported and,
// unless fixing, ends the check with eMissingSymbolTable; fixing makes it.
TEST_F(DbChecks, OneSymbolTable)
{
  OdDbObjectId cached = m_pDb->addObject(OdDbUCSTable::createObject());
  Findings info;
  EXPECT_FALSE(oddbCheckSymbolTable(m_pDb, &info, false, nullptr, cached, OdDbUCSTable::classDesc())
                   .isNull());
  EXPECT_EQ(0, info.numErrors());

  OdDbObjectId missing = addPlain();
  try
  {
    oddbCheckSymbolTable(m_pDb, &info, false, nullptr, missing, OdDbUCSTable::classDesc());
    FAIL();
  }
  catch (const OdError& e)
  {
    EXPECT_EQ(eMissingSymbolTable, e.code());
  }
  ASSERT_EQ(1u, info.lines.size());
  EXPECT_EQ((std::vector<std::wstring>{L"Database", L"Missing Symbol Table \"AcDbUCSTable\"", L"",
                                       L"Created"}),
            info.lines[0]);

  info.setFixErrors(true);
  const OdDbObjectId before = missing;
  OdDbObjectPtr pMade =
      oddbCheckSymbolTable(m_pDb, &info, true, nullptr, missing, OdDbUCSTable::classDesc());
  ASSERT_FALSE(pMade.isNull());
  EXPECT_NE(before, missing);
  EXPECT_EQ(missing, pMade->objectId());
  EXPECT_EQ(2, info.numErrors());
  EXPECT_EQ(1, info.numFixes());

  // A table class that is not registered cannot be made.
  OdDbObjectId none;
  EXPECT_THROW(
      oddbCheckSymbolTable(m_pDb, nullptr, true, nullptr, none, nullptr, L"AcDbLayerTable"),
      OdError);
}

TEST_F(DbChecks, StandardTablesNeedABlockTable)
{
  try
  {
    impl()->checkStandardTables(nullptr, true);
    FAIL();
  }
  catch (const OdError& e)
  {
    EXPECT_EQ(eMissingSymbolTable, e.code());
  }
}

// Not fixing, the first missing table is reported and ends the check.
TEST_F(DbChecks, MissingLinetypeTableEndsTheRecordsCheck)
{
  impl()->m_blockTableId = addPlain();
  Findings info;
  try
  {
    impl()->checkStandardTables(&info, true);
    FAIL();
  }
  catch (const OdError& e)
  {
    EXPECT_EQ(eMissingSymbolTable, e.code());
  }
  ASSERT_EQ(1u, info.lines.size());
  EXPECT_EQ(L"Missing Symbol Table \"AcDbLinetypeTable\"", info.lines[0][1]);
  EXPECT_EQ(1, info.numErrors());
  EXPECT_EQ(0, info.numFixes());
  // Block records cannot be made before their class is registered.
  EXPECT_THROW(m_pDb->anonymousHelperBlockId(), OdError);
}

// Standard dictionaries ----------------------------------------------------

TEST_F(DbChecks, MissingRootIsReportedAndMadeWhenFixing)
{
  Findings info;
  impl()->checkStandardDictionaries(m_pDb, &info, true);
  ASSERT_EQ(1u, info.lines.size());
  EXPECT_EQ(L"Named objects Dictionary missing", info.lines[0][1]);
  EXPECT_TRUE(impl()->m_namedObjectsDictionaryId.isNull());
  EXPECT_EQ(0, info.numFixes());

  Findings fixing;
  fixing.setFixErrors(true);
  impl()->checkStandardDictionaries(m_pDb, &fixing, false);
  ASSERT_FALSE(impl()->m_namedObjectsDictionaryId.isNull());
  std::vector<std::wstring> values;
  for (const auto& line : fixing.lines) values.push_back(line[1]);
  EXPECT_EQ((std::vector<std::wstring>{
                L"Named objects Dictionary missing", L"ACAD_GROUP dictionary missing",
                L"ACAD_MLINESTYLE dictionary missing", L"MLineStyle Standard missing"}),
            values);
  EXPECT_EQ(4, fixing.numErrors());
  EXPECT_EQ(4, fixing.numFixes());
  OdDbDictionaryPtr pRoot = impl()->m_namedObjectsDictionaryId.openObject();
  for (const wchar_t* name :
       {L"ACAD_GROUP", L"ACAD_MLINESTYLE", L"ACAD_LAYOUT", L"ACAD_PLOTSTYLENAME"})
    EXPECT_TRUE(pRoot->has(OdString(name))) << std::string(name, name + wcslen(name));
  OdDbDictionaryPtr pGroups = pRoot->getAt(OdString(L"ACAD_GROUP")).openObject();
  EXPECT_EQ(1, pGroups->mergeStyle());
}

// An entry of the root under the multiline style name that is no dictionary
// is replaced.
TEST_F(DbChecks, MultilineStyleEntryOfTheWrongKindIsReplaced)
{
  addNamedObjects();
  {
    OdDbDictionaryPtr pRoot = impl()->m_namedObjectsDictionaryId.openObject(kOpenForWrite);
    pRoot->setAt(OdString(L"ACAD_MLINESTYLE"), OdDbXrecord::createObject());
  }
  Findings info;
  info.setFixErrors(true);
  impl()->checkStandardDictionaries(m_pDb, &info, true);
  OdDbDictionaryPtr pRoot = impl()->m_namedObjectsDictionaryId.openObject();
  EXPECT_TRUE(
      dynamic_cast<OdDbDictionary*>(pRoot->getAt(OdString(L"ACAD_MLINESTYLE")).openObject().get()));
}

// Reference checks of header variables -------------------------------------

// A UCS reference that names no record of the UCS table fails and is set to
// the caller's default; null passes.
TEST_F(DbChecks, UcsReferenceMustNameAUcsRecord)
{
  impl()->m_ucsTableId = m_pDb->addObject(OdDbUCSTable::createObject());
  OdDbObjectId stored = addPlain();
  Findings info;
  info.setFixErrors(true);
  SysVarAuditItem<OdDbObjectId> item(m_pDb, L"UCSNAME", &stored, OdDbObjectId(), &info);
  oddbAuditCheckReference(item, kAuditRefUcs, true);
  ASSERT_EQ(1u, info.lines.size());
  EXPECT_EQ((std::vector<std::wstring>{L"Database header", L"System Variable \"UCSNAME\"",
                                       L"Invalid", L"Set to Null"}),
            info.lines[0]);
  EXPECT_TRUE(stored.isNull());

  SysVarAuditItem<OdDbObjectId> nullItem(m_pDb, L"UCSNAME", &stored, OdDbObjectId(), &info);
  oddbAuditCheckReference(nullItem, kAuditRefUcs, false);
  EXPECT_EQ(1, info.numErrors());
}

// A dictionary-entry reference must be an entry of its dictionary and of its
// class: a foreign object and an entry of the wrong class both fail.
TEST_F(DbChecks, TableStyleReferenceMustBeAnEntryOfItsClass)
{
  addNamedObjects();
  const OdDbObjectId styles = m_pDb->getTableStyleDictionaryId(true);
  OdDbObjectId entry;
  {
    OdDbDictionaryPtr pStyles = styles.openObject(kOpenForWrite);
    entry = pStyles->setAt(OdString(L"Standard"), OdDbXrecord::createObject());
  }
  OdString validation;
  EXPECT_FALSE(oddbAuditReferenceIsValid(kAuditRefTableStyle, m_pDb, entry, validation));
  EXPECT_FALSE(oddbAuditReferenceIsValid(kAuditRefTableStyle, m_pDb, addPlain(), validation));
  // Without fixing only the count grows.
  OdDbObjectId stored = entry;
  Findings info;
  SysVarAuditItem<OdDbObjectId> item(m_pDb, L"CTABLESTYLE", &stored, OdDbObjectId(), &info);
  oddbAuditCheckReference(item, kAuditRefTableStyle, true);
  EXPECT_EQ(1, info.numErrors());
  EXPECT_EQ(entry, stored);
}

// A text style reference to an object that is no text style record reports
// the error's own text; a layer reference outside the layer table fails.
// Without the table there is nothing to check against.
TEST_F(DbChecks, TextStyleReferenceExplainsItsFailure)
{
  const OdDbObjectId plain = addPlain();
  OdString validation;
  EXPECT_TRUE(oddbAuditReferenceIsValid(kAuditRefTextStyle, m_pDb, plain, validation));
  EXPECT_TRUE(oddbAuditReferenceIsValid(kAuditRefLayer, m_pDb, plain, validation));

  impl()->m_textStyleTableId = m_pDb->addObject(OdDbTextStyleTable::createObject());
  impl()->m_layerTableId = m_pDb->addObject(OdDbUCSTable::createObject());
  EXPECT_FALSE(oddbAuditReferenceIsValid(kAuditRefTextStyle, m_pDb, plain, validation));
  EXPECT_FALSE(validation.isEmpty());
  EXPECT_FALSE(oddbAuditReferenceIsValid(kAuditRefLayer, m_pDb, plain, validation));
}

// The generic database interface -------------------------------------------

TEST_F(DbChecks, DatabaseExtensionAnswersForTheDrawing)
{
  OdStaticRxObject<OdDbDatabasePE> pe;
  const OdDbObjectId id = addPlain();
  OdDbObjectPtr pObject = id.openObject();
  EXPECT_EQ(static_cast<OdDbStub*>(id), pe.getId(pObject.get()));
  EXPECT_TRUE(pe.getId(nullptr) == nullptr);
  EXPECT_EQ(static_cast<OdDbStub*>(id), pe.getObjectId(m_pDb.get(), id.getHandle()));
  // An unknown handle makes no stub.
  const int count = m_pDb->objectIdCount();
  EXPECT_TRUE(pe.getObjectId(m_pDb.get(), OdDbHandle(0x999)) == nullptr);
  EXPECT_EQ(count, m_pDb->objectIdCount());
  EXPECT_EQ(pObject.get(), pe.getObject(id).get());
  // Another object in place of the database.
  EXPECT_THROW(pe.getFilename(pObject.get()), OdError_NotThatKindOfClass);

  // The visual style lookup never makes the dictionary; the iterator does.
  addNamedObjects();
  EXPECT_TRUE(pe.findVisualStyle(m_pDb.get(), L"Gouraud") == nullptr);
  EXPECT_TRUE(m_pDb->getVisualStyleDictionaryId(false).isNull());
  OdRxIteratorPtr pStyles = pe.visualStyles(m_pDb.get());
  EXPECT_TRUE(pStyles->done());
  EXPECT_FALSE(m_pDb->getVisualStyleDictionaryId(false).isNull());
}

TEST_F(DbChecks, DatabaseExtensionReadsTheHeader)
{
  OdStaticRxObject<OdDbDatabasePE> pe;
  OdDbBaseDatabase* pDb = m_pDb.get();
  EXPECT_EQ(m_pDb->getMEASUREMENT(), pe.measurement(pDb));
  EXPECT_EQ(m_pDb->getINSUNITS(), pe.insertionUnits(pDb));
  EXPECT_EQ(m_pDb->getDWGCODEPAGE(), pe.codePage(pDb));
  EXPECT_EQ(text(m_pDb->getFINGERPRINTGUID()), text(pe.fingerprintGuid(pDb)));
  EXPECT_TRUE(pe.fileNameOf(pDb).isEmpty());
  // A zero date stays as it is.
  m_pDb->setTDUCREATERaw(OdJulianDateTime());
  EXPECT_EQ(0u, pe.creationTime(pDb).julianDay());
  pe.beginTransaction(pDb);
  EXPECT_EQ(1, m_pDb->numActiveTransactions());
  pe.finishTransaction(pDb);
  EXPECT_EQ(0, m_pDb->numActiveTransactions());
  EXPECT_FALSE(pe.isProxyRestorable(nullptr));
  EXPECT_THROW(pe.notImplemented(), OdError);
  // Mode switches; a null database is left alone.
  pe.setMultiThreadedMode(pDb, true);
  EXPECT_EQ(1, m_pDb->multiThreadedMode());
  pe.setMultiThreadedMode(pDb, false);
  EXPECT_EQ(0, m_pDb->multiThreadedMode());
  pe.setMultiThreadedMode(nullptr, true);
}

// The layer iterator wraps the layer table's records, handed out opened.
TEST_F(DbChecks, SymbolTableWrapperHandsOutLiveRecords)
{
  impl()->m_layerTableId = addRegApps({L"0", L"A", L"B"});
  OdStaticRxObject<OdDbDatabasePE> pe;
  std::vector<std::wstring> names;
  for (OdRxIteratorPtr pIter = pe.layers(m_pDb.get()); !pIter->done(); pIter->next())
  {
    OdDbSymbolTableRecordPtr pRecord = pIter->object();
    names.push_back(text(pRecord->name()));
  }
  EXPECT_EQ((std::vector<std::wstring>{L"0", L"A", L"B"}), names);

  // All records erased: done at once.
  {
    OdDbSymbolTablePtr pTable = impl()->m_layerTableId.openObject();
    for (OdDbSymbolTableIteratorPtr pIter = pTable->newIterator(); !pIter->done(); pIter->step())
      pIter->getRecord(kOpenForWrite)->erase();
  }
  OdRxIteratorPtr pIter = pe.layers(m_pDb.get());
  EXPECT_TRUE(pIter->done());
  EXPECT_FALSE(pIter->next());
}

namespace
{
class Attribute : public OdDbEntity
{
};
}  // namespace

// With the skip flag the attribute wrapper neither stops at nor opens erased
// attributes; without it, it stops at them too.
TEST_F(DbChecks, AttributeWrapperFollowsItsSkipFlag)
{
  OdDbObjectIdLinkedArray attributes;
  OdDbObjectId ids[3];
  for (OdDbObjectId& id : ids)
  {
    OdDbObjectPtr pAttribute(new Attribute, kOdRxObjAttach);
    id = m_pDb->addObject(pAttribute);
    attributes.append(id);
  }
  ids[1].openObject(kOpenForWrite)->erase();
  const auto walk = [&](bool skipErased)
  {
    std::vector<OdDbObjectId> seen;
    OdRxIteratorPtr pIter = AttribIteratorWrapper::createObject(
        OdDbObjectIteratorImpl::createObject(&attributes), skipErased);
    for (; !pIter->done(); pIter->next())
    {
      OdDbObjectPtr pObject = pIter->object();
      seen.push_back(pObject.isNull() ? OdDbObjectId() : pObject->objectId());
    }
    return seen;
  };
  EXPECT_EQ((std::vector<OdDbObjectId>{ids[0], ids[2]}), walk(true));
  // Without it the walk stops at the erased one too (which, gone from memory
  // here, does not open).
  const std::vector<OdDbObjectId> all = walk(false);
  ASSERT_EQ(3u, all.size());
  EXPECT_EQ(ids[0], all[0]);
  EXPECT_EQ(ids[2], all[2]);
}

namespace
{
struct GsReactor : OdDbBaseDatabasePE::DatabaseUnloadReactor
{
  std::vector<OdDbBaseDatabase*> unloaded;
  void databaseUnloaded(OdDbBaseDatabase* pDb) override { unloaded.push_back(pDb); }
};

class EventProbe : public OdRxEventReactor
{
 public:
  std::vector<OdDbDatabase*> deleting;
  void databaseToBeDestroyed(OdDbDatabase* pDb) override { deleting.push_back(pDb); }
};
}  // namespace

// The last release tells the graphics side's reactor once, and the event
// reactors, before the database goes.
TEST_F(DbChecks, DatabaseEndReachesTheGraphicsSideAndTheEvents)
{
  OdStaticRxObject<OdDbDatabasePE> pe;
  GsReactor gs;
  OdSmartPtr<OdDbDatabaseReactor> pReactor = pe.addXrefUnloadReactor(m_pDb.get(), nullptr, &gs);
  ASSERT_FALSE(pReactor.isNull());
  // Given back, the same reactor is attached again.
  EXPECT_EQ(pReactor.get(), pe.addXrefUnloadReactor(m_pDb.get(), pReactor, &gs).get());
  pe.removeDatabaseReactor(m_pDb.get(), pReactor);

  ScopedClasses events;
  events.add<OdRxEvent>().add<OdRxEventImpl>().add<OdRxEventReactor>();
  OdRxDictionary* pPreviousRegistry = odrxGetSystemRegistry();
  OdRxDictionaryPtr pRegistry;
  if (!pPreviousRegistry)
  {
    pRegistry = odrxCreateSyncDictionary();
    odrxSetSystemRegistry(pRegistry.get());
  }
  OdRxObjectPtr pEvent = OdRxObjectImpl<OdRxEventImpl>::createObject();
  odrxGetSystemRegistry()->putAt(OdString(L"OdRxEvent"), pEvent);
  OdSmartPtr<EventProbe> pProbe = OdRxObjectImpl<EventProbe>::createObject();
  static_cast<OdRxEventImpl*>(pEvent.get())->addReactor(pProbe);

  OdDbDatabase* pGone = m_pDb.get();
  m_pDb.release();
  odrxGetSystemRegistry()->remove(OdString(L"OdRxEvent"));
  odrxSetSystemRegistry(pPreviousRegistry);
  ASSERT_EQ(1u, gs.unloaded.size());
  EXPECT_EQ(static_cast<OdDbBaseDatabase*>(pGone), gs.unloaded[0]);
  ASSERT_EQ(1u, pProbe->deleting.size());
  EXPECT_EQ(pGone, pProbe->deleting[0]);
}

// Undo replay of id translations -------------------------------------------

// The pairs of a kind 10 record replace the references they name while the
// object writes itself out and reads itself back; its modified flag stays.
TEST_F(DbChecks, IdTranslationReplayReplacesReferences)
{
  const OdDbObjectId a = addPlain(), b = addPlain(), c = addPlain(), d = addPlain();
  const OdDbObjectId target = addPlain();
  {
    OdDbObjectPtr pTarget = target.openObject(kOpenForWrite);
    pTarget->addPersistentReactor(a);
    pTarget->addPersistentReactor(c);
  }
  OdStaticRxObject<OdDbUndoXlateFiler> record;
  record.setDatabase(m_pDb);
  record.writeInt16(10);
  record.writeSoftPointerId(a);
  record.writeSoftPointerId(b);
  record.writeSoftPointerId(c);
  record.writeSoftPointerId(d);
  record.writeSoftPointerId(OdDbObjectId());
  record.seek(0, OdDbDwgFiler::kSeekFromStart);

  OdDbObjectPtr pTarget = target.openObject(kOpenForWrite);
  pTarget->applyUndoRecord(&record, OdDbObject::classDesc());
  const OdDbObjectIdArray reactors = pTarget->getPersistentReactors();
  ASSERT_EQ(2u, reactors.size());
  EXPECT_EQ(b, reactors[0]);
  EXPECT_EQ(d, reactors[1]);
  EXPECT_TRUE(impl()->m_databaseFlags & OdDbDatabaseImpl::kObjectsAdded);
}

// Block iterators and the entity walk --------------------------------------

TEST_F(DbChecks, PlainBlockIteratorBeforeAndAfterStart)
{
  OdDbObjectPtr pBlock = addPlain().openObject();
  OdDbBlockIteratorPtr pIter = OdDbBlockIteratorImpl::createObject(pBlock);
  EXPECT_TRUE(pIter->id().isNull());
  EXPECT_TRUE(pIter->next().isNull());
  EXPECT_FALSE(pIter->seek(pBlock->objectId()));
  pIter->start();
  EXPECT_TRUE(pIter->id().isNull());
}

TEST_F(DbChecks, EntityWalkOfAnEmptyDrawing)
{
  EXPECT_THROW(OdDbEntNextImpl::firstEntity(nullptr), OdError);
  EXPECT_THROW(OdDbEntNextImpl::lastEntity(nullptr), OdError);
  EXPECT_TRUE(OdDbEntNextImpl::entNext(OdDbObjectId(), m_pDb).isNull());
  EXPECT_TRUE(OdDbEntNextImpl::lastEntity(m_pDb).isNull());
  // An object that is no entity.
  EXPECT_THROW(OdDbEntNextImpl::entNext(addPlain(), m_pDb), OdError_NotThatKindOfClass);
}
