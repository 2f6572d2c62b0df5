// Undo and redo of id translations: the translation replayed records its
// reversed pairs, so undo and redo take references back and forth.
#include <gtest/gtest.h>

#include "../../runtime/RuntimeTestSupport.h"
#include "DbClassesTestSupport.h"
#include "DbUndoTestSupport.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDatabaseReactor.h"
#include "OdDbUndoController.h"
#include "OdDbUndoControllerRecord.h"
#include "OdDbUndoXlateFiler.h"
#include "OdResBuf.h"
#include "OdRxOverrule.h"
#include "OdStaticRxObject.h"
#include "RxSystemRegistry.h"

using undo_test::Note;
using undo_test::NotePtr;

namespace
{
class IdTranslationUndo : public undo_test::UndoSuite
{
 protected:
  static void SetUpTestSuite() { setUpUndoClasses(false); }

  void SetUp() override { m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach); }
  void TearDown() override { m_pDb.release(); }

  OdDbObjectId addNote()
  {
    NotePtr pNote = Note::createObject();
    return m_pDb->addObject(pNote);
  }
  OdDbObjectIdArray reactorsOf(const OdDbObjectId& id)
  {
    return id.openObject(kOpenForRead)->getPersistentReactors();
  }

  OdDbDatabasePtr m_pDb;
};
}  // namespace

TEST_F(IdTranslationUndo, ReversedPairsTakeTheTranslationBack)
{
  const OdDbObjectId a = addNote(), b = addNote(), c = addNote(), d = addNote();
  const OdDbObjectId target = addNote();
  {
    OdDbObjectPtr pTarget = target.openObject(kOpenForWrite);
    pTarget->addPersistentReactor(a);
    pTarget->addPersistentReactor(c);
  }
  m_pDb->impl()->m_undoDisabled = 0;
  m_pDb->startUndoRecord();
  {
    // A translation of a to b and c to d, a later pair for c replacing the
    // first one.
    OdStaticRxObject<OdDbUndoXlateFiler> record;
    record.setDatabase(m_pDb);
    record.writeInt16(10);
    record.writeSoftPointerId(a);
    record.writeSoftPointerId(b);
    record.writeSoftPointerId(c);
    record.writeSoftPointerId(a);
    record.writeSoftPointerId(c);
    record.writeSoftPointerId(d);
    record.writeSoftPointerId(OdDbObjectId());
    record.seek(0, OdDbDwgFiler::kSeekFromStart);
    OdDbObjectPtr pTarget = target.openObject(kOpenForWrite);
    const bool wasModified = pTarget->isModifiedFlag();
    pTarget->applyUndoRecord(&record, OdDbObject::classDesc());
    EXPECT_EQ(wasModified, pTarget->isModifiedFlag());
  }
  OdDbObjectIdArray reactors = reactorsOf(target);
  ASSERT_EQ(2u, reactors.size());
  EXPECT_EQ(b, reactors[0]);
  EXPECT_EQ(d, reactors[1]);

  m_pDb->undo();
  reactors = reactorsOf(target);
  ASSERT_EQ(2u, reactors.size());
  EXPECT_EQ(a, reactors[0]);
  EXPECT_EQ(c, reactors[1]);

  m_pDb->redo();
  reactors = reactorsOf(target);
  ASSERT_EQ(2u, reactors.size());
  EXPECT_EQ(b, reactors[0]);
  EXPECT_EQ(d, reactors[1]);
}

// A record of another class is refused before anything is read.
TEST_F(IdTranslationUndo, RecordOfAnotherClassIsRefused)
{
  const OdDbObjectId target = addNote();
  OdStaticRxObject<OdDbUndoXlateFiler> record;
  record.setDatabase(m_pDb);
  record.writeInt16(10);
  record.seek(0, OdDbDwgFiler::kSeekFromStart);
  OdDbObjectPtr pTarget = target.openObject(kOpenForWrite);
  EXPECT_THROW(pTarget->applyUndoRecord(&record, OdDbDatabase::classDesc()), OdError);
  EXPECT_EQ(0u, record.tell());
}
