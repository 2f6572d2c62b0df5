// The undo records a database writes of its own state, read back as the
// undo replay hands them to the database.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../../runtime/RuntimeTestSupport.h"
#include "DbClassesTestSupport.h"
#include "DbContextSysVars.h"
#include "DbIdMappingUndo.h"
#include "DbUndoTestSupport.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDatabaseReactor.h"
#include "OdDbIdMapping.h"
#include "OdDbIdMappingImpl.h"
#include "OdDbIdMappingIter.h"
#include "OdDbUndoController.h"
#include "OdDbUndoControllerRecord.h"
#include "OdDbUndoFiler.h"
#include "OdResBuf.h"
#include "OdRxOverrule.h"
#include "RxSystemRegistry.h"

using undo_test::Note;
using undo_test::NotePtr;

namespace
{
// One database record as the replay met it: its code and payload.
struct Record
{
  OdInt16 code;
  std::vector<OdDbObjectId> ids;
  std::vector<OdInt32> numbers;
  OdString text;
  OdDbIdMappingPtr pMapping;
  void* pAddress = nullptr;
};

// Keeps the records of its own class instead of replaying them.
class RecordingDatabase : public OdDbDatabase
{
 public:
  std::vector<Record> replayed;

  void applyUndoRecord(OdDbDwgFiler* pFiler, OdRxClass* pClass) override
  {
    if (pClass != OdDbDatabase::classDesc())
    {
      OdDbDatabase::applyUndoRecord(pFiler, pClass);
      return;
    }
    const OdInt16 code = pFiler->readInt16();
    Record record{code, {}, {}, OdString(), OdDbIdMappingPtr(), nullptr};
    switch (code)
    {
      case 1:
        record.numbers = {pFiler->readInt16(), pFiler->readInt16()};
        break;
      case 2:
      case 3:
      case 4:
        record.ids = {pFiler->readSoftPointerId(), pFiler->readSoftPointerId()};
        break;
      case 11:
        record.ids = {pFiler->readSoftPointerId()};
        break;
      case 12:
        oddbReadIdMapping(record.pMapping, pFiler, this);
        break;
      case 13:
        break;
      case 15:
        record.pAddress = dynamic_cast<OdDbUndoFiler&>(*pFiler).rdObjectAddress();
        break;
      case 411:
      case 412:
        record.text = pFiler->readString();
        break;
      default:
        OdDbDatabase::applyUndoRecord(pFiler, pClass);
        return;
    }
    replayed.push_back(record);
  }
};

class DatabaseUndoRecords : public undo_test::UndoSuite
{
 protected:
  static void SetUpTestSuite() { setUpUndoClasses(true); }

  void SetUp() override
  {
    m_pRecording = new RecordingDatabase;
    m_pDb = OdDbDatabasePtr(m_pRecording, kOdRxObjAttach);
  }
  void TearDown() override { m_pDb.release(); }

  OdDbObjectId addNote()
  {
    NotePtr pNote = Note::createObject();
    return m_pDb->addObject(pNote);
  }

  RecordingDatabase* m_pRecording = nullptr;
  OdDbDatabasePtr m_pDb;
};
}  // namespace

// Each operation records the state it replaces under its code; the setters
// store their value all the same.
TEST_F(DatabaseUndoRecords, OperationsRecordWhatTheyReplace)
{
  const OdDbObjectId layoutA = addNote(), layoutB = addNote(), paper = addNote(),
                     transaction = addNote();
  m_pDb->impl()->m_undoDisabled = 0;
  m_pDb->startUndoRecord();
  m_pDb->setSourceFileVersion(27, 25);
  m_pDb->recordLayoutSwitch(true, layoutA, layoutB);
  m_pDb->recordLayoutChange(layoutA, paper);
  m_pDb->recordLayoutSwitch(false, layoutA, layoutB);
  m_pDb->setCurrentLongTransaction(transaction);
  m_pDb->recordSysVarEvent(OdString(L"USERS1"), true);
  m_pDb->recordSysVarEvent(OdString(L"USERS1"), false);
  int maintenance = 0;
  EXPECT_EQ(27, m_pDb->sourceFileVersion(&maintenance));
  EXPECT_EQ(25, maintenance);
  EXPECT_EQ(transaction, m_pDb->currentLongTransaction());

  m_pDb->undo();
  std::vector<Record> records = m_pRecording->replayed;
  ASSERT_EQ(7u, records.size());
  // The replay may take the records in either order; sort them by code.
  std::sort(records.begin(), records.end(),
            [](const Record& x, const Record& y) { return x.code < y.code; });
  EXPECT_EQ(1, records[0].code);
  EXPECT_EQ((std::vector<OdInt32>{33, 4}), records[0].numbers);
  EXPECT_EQ(2, records[1].code);
  EXPECT_EQ((std::vector<OdDbObjectId>{layoutA, paper}), records[1].ids);
  EXPECT_EQ(3, records[2].code);
  EXPECT_EQ((std::vector<OdDbObjectId>{layoutA, layoutB}), records[2].ids);
  EXPECT_EQ(4, records[3].code);
  EXPECT_EQ(11, records[4].code);
  EXPECT_EQ((std::vector<OdDbObjectId>{OdDbObjectId()}), records[4].ids);
  EXPECT_EQ(411, records[5].code);
  EXPECT_EQ(412, records[6].code);
  EXPECT_EQ(L"USERS1", text(records[6].text));
}

// A change of a variable by name opens and closes with its event records.
TEST_F(DatabaseUndoRecords, ChangesByNameRecordTheirEvents)
{
  m_pDb->impl()->m_undoDisabled = 0;
  m_pDb->startUndoRecord();
  oddbSysVarWillChange(m_pDb, OdString(L"USERS2"));
  oddbSysVarChanged(m_pDb, OdString(L"USERS2"));
  m_pDb->undo();
  std::vector<Record> records = m_pRecording->replayed;
  ASSERT_EQ(2u, records.size());
  std::sort(records.begin(), records.end(),
            [](const Record& x, const Record& y) { return x.code < y.code; });
  EXPECT_EQ(411, records[0].code);
  EXPECT_EQ(412, records[1].code);
  EXPECT_EQ(L"USERS2", text(records[0].text));
  EXPECT_EQ(L"USERS2", text(records[1].text));
}

// While undo is suspended nothing is recorded; the versions are stored
// truncated to 16 bits in the record only.
TEST_F(DatabaseUndoRecords, SuspendedUndoRecordsNothing)
{
  m_pDb->impl()->m_undoDisabled = 0;
  m_pDb->startUndoRecord();
  m_pDb->impl()->m_undoDisabled = 1;
  m_pDb->setSourceFileVersion(0x12345, 1);
  EXPECT_TRUE(m_pDb->undoFiler() == nullptr);
  m_pDb->impl()->m_undoDisabled = 0;
  m_pDb->setSourceFileVersion(27, 25);
  m_pDb->undo();
  ASSERT_EQ(1u, m_pRecording->replayed.size());
  EXPECT_EQ((std::vector<OdInt32>{0x2345, 1}), m_pRecording->replayed[0].numbers);
}

// An xref operation's records: its start (no payload), the names of another
// database's dependent records (here none, only its address) and an id
// mapping, which reads back into a mapping of the same pairs.
TEST_F(DatabaseUndoRecords, XrefOperationRecords)
{
  const OdDbObjectId a = addNote(), b = addNote();
  OdDbDatabasePtr pOther(new OdDbDatabase, kOdRxObjAttach);
  m_pDb->impl()->m_undoDisabled = 0;
  m_pDb->startUndoRecord();
  m_pDb->recordUndoCode13();
  m_pDb->recordDependentNames(pOther);
  {
    OdDbIdMappingPtr pMapping = oddbCreateIdMapping(4);
    static_cast<OdDbIdMappingImpl*>(pMapping.get())->setSourceDatabase(m_pDb);
    pMapping->setDestinationDatabase(m_pDb);
    pMapping->setPair(OdDbIdMapPair(a, b, true));
    oddbRecordIdMappingUndo(pMapping);
  }
  m_pDb->undo();
  std::vector<Record> records = m_pRecording->replayed;
  ASSERT_EQ(3u, records.size());
  std::sort(records.begin(), records.end(),
            [](const Record& x, const Record& y) { return x.code < y.code; });
  EXPECT_EQ(12, records[0].code);
  ASSERT_FALSE(records[0].pMapping.isNull());
  EXPECT_EQ(4, records[0].pMapping->cloneContext());
  OdDbIdMapPair pair(a);
  ASSERT_TRUE(records[0].pMapping->lookup(pair));
  EXPECT_EQ(b, pair.value());
  EXPECT_EQ(13, records[1].code);
  EXPECT_EQ(15, records[2].code);
  EXPECT_EQ(static_cast<void*>(pOther.get()), records[2].pAddress);
  m_pRecording->replayed.clear();
}
