// Undo and redo of the database's own state records: each operation's record
// brings the previous state back, and the replay records the way forward.
#include <gtest/gtest.h>

#include "../../runtime/RuntimeTestSupport.h"
#include "DbClassesTestSupport.h"
#include "DbUndoTestSupport.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDatabaseReactor.h"
#include "OdDbIdMapping.h"
#include "OdDbIdMappingImpl.h"
#include "OdDbIdMappingIter.h"
#include "OdDbUndoController.h"
#include "OdDbUndoControllerRecord.h"
#include "OdError.h"
#include "OdResBuf.h"
#include "OdRxOverrule.h"
#include "RxSystemRegistry.h"

using undo_test::Note;
using undo_test::NotePtr;

namespace
{
class DatabaseStateUndo : public undo_test::UndoSuite
{
 protected:
  static void SetUpTestSuite() { setUpUndoClasses(true); }

  void SetUp() override
  {
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    m_pDb->impl()->m_undoDisabled = 0;
    m_pDb->startUndoRecord();
  }

  OdDbObjectId addNote()
  {
    NotePtr pNote = Note::createObject();
    return m_pDb->addObject(pNote);
  }

  OdDbDatabasePtr m_pDb;
};
}  // namespace

// The source file version and the long transaction come back on undo and go
// forward again on redo, through their setters.
TEST_F(DatabaseStateUndo, SettersComeBackAndGoForward)
{
  const OdDbObjectId transaction = addNote();
  m_pDb->startUndoRecord();
  m_pDb->setSourceFileVersion(27, 25);
  m_pDb->setCurrentLongTransaction(transaction);

  m_pDb->undo();
  int maintenance = 0;
  EXPECT_EQ(33, m_pDb->sourceFileVersion(&maintenance));
  EXPECT_EQ(4, maintenance);
  EXPECT_TRUE(m_pDb->currentLongTransaction().isNull());

  m_pDb->redo();
  EXPECT_EQ(27, m_pDb->sourceFileVersion(&maintenance));
  EXPECT_EQ(25, maintenance);
  EXPECT_EQ(transaction, m_pDb->currentLongTransaction());
}

// The recorded version is 16 bits wide and comes back sign-extended.
TEST_F(DatabaseStateUndo, SourceVersionComesBackSignExtended)
{
  m_pDb->setSourceFileVersion(0xFFFF, 2);
  m_pDb->startUndoRecord();
  m_pDb->setSourceFileVersion(27, 25);
  m_pDb->undo();
  int maintenance = 0;
  EXPECT_EQ(-1, m_pDb->sourceFileVersion(&maintenance));
  EXPECT_EQ(2, maintenance);
}

// The start of an xref operation (13) releases the id mapping on undo,
// recording it (12); redo rebuilds the mapping from that record.
TEST_F(DatabaseStateUndo, XrefOperationReleasesAndRebuildsTheMapping)
{
  const OdDbObjectId a = addNote(), b = addNote();
  {
    OdDbIdMappingPtr pMapping = oddbCreateIdMapping(4);
    static_cast<OdDbIdMappingImpl*>(pMapping.get())->setSourceDatabase(m_pDb);
    pMapping->setDestinationDatabase(m_pDb);
    pMapping->setPair(OdDbIdMapPair(a, b, true));
    m_pDb->setXrefIdMapping(pMapping);
  }
  m_pDb->startUndoRecord();
  m_pDb->recordUndoCode13();

  m_pDb->undo();
  EXPECT_TRUE(m_pDb->impl()->m_pXrefIdMapping.isNull());
  ASSERT_TRUE(m_pDb->hasRedo());

  m_pDb->redo();
  OdDbIdMapping* pMapping = dynamic_cast<OdDbIdMapping*>(m_pDb->impl()->m_pXrefIdMapping.get());
  ASSERT_NE(nullptr, pMapping);
  EXPECT_EQ(4, pMapping->cloneContext());
  OdDbIdMapPair pair(a);
  ASSERT_TRUE(pMapping->lookup(pair));
  EXPECT_EQ(b, pair.value());

  // And undo of the redo releases it again.
  m_pDb->undo();
  EXPECT_TRUE(m_pDb->impl()->m_pXrefIdMapping.isNull());
}

// Records whose replay only reads them or writes their inverse: the end of a
// layout switch, the dependent names of a database without tables, an
// object's history. The layout change itself waits for layouts.
TEST_F(DatabaseStateUndo, RecordsWithoutStateToRestore)
{
  const OdDbObjectId layoutA = addNote(), layoutB = addNote(), note = addNote();
  OdDbDatabasePtr pOther(new OdDbDatabase, kOdRxObjAttach);
  m_pDb->startUndoRecord();
  m_pDb->recordLayoutSwitch(false, layoutA, layoutB);
  m_pDb->recordDependentNames(pOther);
  {
    OdDbObjectPtr pNote = note.openObject(kOpenForWrite);
    m_pDb->recordObjectHistory(pNote);
  }
  EXPECT_NO_THROW(m_pDb->undo());
  EXPECT_TRUE(m_pDb->hasRedo());

  m_pDb->startUndoRecord();
  m_pDb->recordLayoutChange(layoutA, OdDbObjectId());
  try
  {
    m_pDb->undo();
    ADD_FAILURE() << "a layout change replayed without layouts";
  }
  catch (const OdError& e)
  {
    EXPECT_EQ(eNotImplementedYet, e.code());
  }
}
