// Transactions of a drawing database with their reactors, and the undo records
// of an object's reactor lists.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DbTransactionList.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbObjectImpl.h"
#include "OdDbUndoFilerImpl.h"
#include "../../runtime/RuntimeTestSupport.h"
#include "DbClassesTestSupport.h"
#include "DbUndoTestSupport.h"
#include "OdDbDatabaseReactor.h"
#include "OdDbObjectReactor.h"
#include "OdDbStub.h"
#include "OdDbTransactionReactor.h"
#include "OdError.h"
#include "OdRxDictionary.h"
#include "OdRxOverrule.h"
#include "OdStaticRxObject.h"
#include "RxObjectImpl.h"
#include "RxSystemRegistry.h"

using namespace undo_test;

namespace
{
OdResult codeOf(const std::function<void()>& fn)
{
  try
  {
    fn();
  }
  catch (const OdError& e)
  {
    return e.code();
  }
  return eOk;
}

// Logs every notification as "<name>:<what>@<depth at the call>"; a hook runs
// after each one.
class Recorder : public OdDbTransactionReactor
{
 public:
  std::string name;
  std::vector<std::string>* pLog = nullptr;
  std::function<void(const std::string&)> hook;

  void note(OdDbDatabase* pDb, const char* what)
  {
    pLog->push_back(name + ":" + what + "@" + std::to_string(pDb->numActiveTransactions()));
    if (hook) hook(what);
  }
  void transactionAboutToStart(OdDbDatabase* pDb) override { note(pDb, "aboutToStart"); }
  void transactionStarted(OdDbDatabase* pDb) override { note(pDb, "started"); }
  void transactionAboutToEnd(OdDbDatabase* pDb) override { note(pDb, "aboutToEnd"); }
  void transactionEnded(OdDbDatabase* pDb) override { note(pDb, "ended"); }
  void transactionAboutToAbort(OdDbDatabase* pDb) override { note(pDb, "aboutToAbort"); }
  void transactionAborted(OdDbDatabase* pDb) override { note(pDb, "aborted"); }
  void outermostTransactionAboutToEnd(OdDbDatabase* pDb) override { note(pDb, "outermost"); }
  void objectIdSwapped(const OdDbObject* pA, const OdDbObject* pB, OdDbDatabase* pDb) override
  {
    swapped.emplace_back(pA, pB);
    note(pDb, "swapped");
  }
  std::vector<std::pair<const OdDbObject*, const OdDbObject*>> swapped;
};

class ModifiedCounter : public OdDbObjectReactor
{
 public:
  int ended = 0;
  int byUndo = 0;
  void modificationEnded(const OdDbObject*) override { ++ended; }
  void modifiedByUndo(const OdDbObject*) override { ++byUndo; }
};

class Receiver : public OdDbTransactionGraphicsReceiver, public OdDbTransactionGraphicsSource
{
 public:
  std::vector<std::pair<OdDbObject*, OdDbObjectId>> heard;
  bool present = true;
  OdDbTransactionGraphicsReceiver* receiver() override { return present ? this : nullptr; }
  void objectModified(OdDbObject* pObject, const OdDbObjectId& ownerId) override
  {
    heard.emplace_back(pObject, ownerId);
  }
};

size_t listLength(OdDbDatabase* pDb)
{
  size_t n = 0;
  for (OdDbTransactionNode* p = pDb->impl()->m_transactionObjects.head(); p; p = p->pNext) ++n;
  return n;
}
}  // namespace

class Txn : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_pPrevious = odrxClassDictionaryPtr();
    s_pDictionary = new OdRxDictionaryPtr(odrxCreateSyncDictionary());
    odrxSetClassDictionaryPtr(s_pDictionary->get());
    s_classes = new ScopedClasses;
    addDictionaryClasses(*s_classes)
        .add<OdDbDatabaseReactor>()
        .add<OdRxOverrule>()
        .add<OdDbTransactionReactor>()
        .add<Note>();
  }
  static void TearDownTestSuite()
  {
    delete s_classes;
    odrxSetClassDictionaryPtr(s_pPrevious);
    delete s_pDictionary;
  }

  void SetUp() override
  {
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    m_pDb->impl()->m_undoDisabled = 0;
  }
  void TearDown() override { m_pDb.release(); }

  Recorder& recorder(const char* name)
  {
    m_recorders.emplace_back(new OdStaticRxObject<Recorder>);
    Recorder& r = *m_recorders.back();
    r.name = name;
    r.pLog = &m_log;
    return r;
  }
  OdDbObjectId addNote(OdInt32 number)
  {
    NotePtr pNote = Note::createObject();
    pNote->setNumber(number);
    return m_pDb->addObject(pNote);
  }
  NotePtr open(const OdDbObjectId& id, int mode = kOpenForWrite)
  {
    return NotePtr(id.openObject(mode, true));
  }
  OdInt32 numberOf(const OdDbObjectId& id) { return open(id, kOpenForRead)->number(); }
  void setNumber(const OdDbObjectId& id, OdInt32 number) { open(id)->setNumber(number); }
  // The object in memory behind an id (the stub keeps it there).
  OdDbObjectImpl* implOf(const OdDbObjectId& id) { return open(id, kOpenForRead)->impl(); }
  static int openModeOf(const OdDbObjectId& id)
  {
    OdDbStub* pStub = id;
    return static_cast<OdDbObject*>(pStub->object)->impl()->openMode();
  }

  OdDbDatabasePtr m_pDb;
  std::vector<std::string> m_log;
  std::vector<std::unique_ptr<OdStaticRxObject<Recorder>>> m_recorders;

 private:
  static OdRxDictionary* s_pPrevious;
  static OdRxDictionaryPtr* s_pDictionary;
  static ScopedClasses* s_classes;
};
OdRxDictionary* Txn::s_pPrevious = nullptr;
OdRxDictionaryPtr* Txn::s_pDictionary = nullptr;
ScopedClasses* Txn::s_classes = nullptr;

TEST_F(Txn, EndOrAbortWithoutTransactionFailsSilently)
{
  m_pDb->addTransactionReactor(&recorder("r"));
  EXPECT_EQ(eNoActiveTransactions, codeOf([&] { m_pDb->endTransaction(); }));
  EXPECT_EQ(eNoActiveTransactions, codeOf([&] { m_pDb->abortTransaction(); }));
  EXPECT_TRUE(m_log.empty());
  EXPECT_EQ(0, m_pDb->numActiveTransactions());
  // The interface is for users' own classes: its class makes nothing.
  EXPECT_TRUE(OdDbTransactionReactor::createObject().isNull());
}

TEST_F(Txn, NestedNotificationsInOrder)
{
  m_pDb->addTransactionReactor(&recorder("r"));
  m_pDb->startTransaction();
  m_pDb->startTransaction();
  EXPECT_EQ(2, m_pDb->numActiveTransactions());
  m_pDb->endTransaction();
  m_pDb->startTransaction();
  m_pDb->abortTransaction();
  m_pDb->endTransaction();
  const std::vector<std::string> expected = {
      "r:aboutToStart@0", "r:started@1", "r:aboutToStart@1", "r:started@2",
      "r:aboutToEnd@2",   "r:ended@1",   "r:aboutToStart@1", "r:started@2",
      "r:aboutToAbort@2", "r:aborted@1", "r:aboutToEnd@1",   "r:outermost@1",
      "r:ended@0"};
  EXPECT_EQ(expected, m_log);
  m_pDb->removeTransactionReactor(m_recorders[0].get());
}

TEST_F(Txn, ReactorListChangesDuringNotification)
{
  Recorder& twice = recorder("twice");
  Recorder& leaver = recorder("leaver");
  Recorder& late = recorder("late");
  m_pDb->addTransactionReactor(&twice);
  m_pDb->addTransactionReactor(&leaver);
  m_pDb->addTransactionReactor(&twice);
  // Removes itself and adds another reactor in the first notification.
  leaver.hook = [&](const std::string&)
  {
    m_pDb->removeTransactionReactor(&leaver);
    m_pDb->addTransactionReactor(&late);
    leaver.hook = nullptr;
  };
  m_pDb->startTransaction();
  const std::vector<std::string> expected = {"twice:aboutToStart@0", "leaver:aboutToStart@0",
                                             "twice:aboutToStart@0", "twice:started@1",
                                             "twice:started@1",      "late:started@1"};
  EXPECT_EQ(expected, m_log);
  // Removing a reactor added twice takes one entry away; an absent one nothing.
  m_pDb->removeTransactionReactor(&twice);
  m_pDb->removeTransactionReactor(&leaver);
  m_log.clear();
  m_pDb->endTransaction();
  const std::vector<std::string> after = {"twice:aboutToEnd@1", "late:aboutToEnd@1",
                                          "twice:outermost@1",  "late:outermost@1",
                                          "twice:ended@0",      "late:ended@0"};
  EXPECT_EQ(after, m_log);
  m_pDb->removeTransactionReactor(&twice);
  m_pDb->removeTransactionReactor(&late);
}

TEST_F(Txn, ObjectsJoinOncePerDepthAndStayOpenUntilTheOutermostEnd)
{
  const OdDbObjectId a = addNote(1);
  const OdDbObjectId b = addNote(10);
  m_pDb->startTransaction();
  setNumber(a, 2);
  setNumber(a, 3);
  setNumber(b, 20);
  EXPECT_EQ(2u, listLength(m_pDb.get()));
  // Released by the caller, still held (and open for write) by the transaction.
  EXPECT_EQ(kOpenForWrite, openModeOf(a));
  EXPECT_EQ(1, implOf(a)->m_undoStampB);

  m_pDb->startTransaction();
  setNumber(a, 4);
  EXPECT_EQ(3u, listLength(m_pDb.get()));
  EXPECT_EQ(2, implOf(a)->m_undoStampB);
  EXPECT_EQ(2, implOf(a)->m_undoStampA);
  m_pDb->endTransaction();
  // The inner end lowers a's depths and keeps every node.
  EXPECT_EQ(3u, listLength(m_pDb.get()));
  EXPECT_EQ(1, implOf(a)->m_undoStampB);
  EXPECT_EQ(1, implOf(a)->m_undoStampA);
  EXPECT_EQ(kOpenForWrite, openModeOf(a));

  m_pDb->endTransaction();
  EXPECT_TRUE(m_pDb->impl()->m_transactionObjects.isEmpty());
  EXPECT_EQ(kOpenClosed, openModeOf(a));
  EXPECT_EQ(kOpenClosed, openModeOf(b));
  EXPECT_EQ(4, numberOf(a));
  EXPECT_EQ(20, numberOf(b));
  EXPECT_TRUE(open(a, kOpenForRead)->isOnlyReference());
  // The whole of it is one undo step.
  m_pDb->undo();
  EXPECT_EQ(1, numberOf(a));
  EXPECT_EQ(10, numberOf(b));
}

TEST_F(Txn, AbortRestoresStatesAndEraseStates)
{
  const OdDbObjectId a = addNote(1);
  const OdDbObjectId gone = addNote(2);
  const OdDbObjectId back = addNote(3);
  // Undo holds a step, so the erased object stays.
  m_pDb->startUndoRecord();
  EXPECT_EQ(eOk, open(back)->erase());
  OdSmartPtr<ModifiedCounter> pCounter = OdRxObjectImpl<ModifiedCounter>::createObject();
  open(a, kOpenForRead)->addReactor(pCounter);
  m_pDb->addTransactionReactor(&recorder("r"));

  OdDbUndoFilerImpl* pFiler = m_pDb->impl()->undoFiler(m_pDb.get(), false);
  ASSERT_NE(nullptr, pFiler);
  const OdUInt64 startedAt = pFiler->tell();
  m_pDb->startTransaction();
  setNumber(a, 5);
  EXPECT_EQ(eOk, open(gone)->erase());
  EXPECT_EQ(eOk, open(back)->erase(false));
  EXPECT_TRUE(gone.isErased());
  EXPECT_FALSE(back.isErased());
  // Held by the transaction, a has not been closed yet.
  EXPECT_EQ(0, pCounter->ended);
  m_pDb->abortTransaction();

  EXPECT_EQ(0, m_pDb->numActiveTransactions());
  EXPECT_EQ(1, numberOf(a));
  // The transaction's records are consumed.
  EXPECT_EQ(startedAt, pFiler->tell());
  EXPECT_FALSE(gone.isErased());
  EXPECT_TRUE(back.isErased());
  EXPECT_TRUE(m_pDb->impl()->m_transactionObjects.isEmpty());
  EXPECT_EQ(kOpenClosed, openModeOf(a));
  EXPECT_EQ(kOpenClosed, openModeOf(gone));
  // The replay's close tells of the change back; the sweep adds nothing.
  EXPECT_EQ(1, pCounter->byUndo);
  EXPECT_EQ(1, pCounter->ended);
  EXPECT_EQ("r:aborted@0", m_log.back());
  m_pDb->removeTransactionReactor(m_recorders[0].get());
  open(a, kOpenForRead)->removeReactor(pCounter);

  // Later work goes on recording from where the transaction started.
  m_pDb->startUndoRecord();
  setNumber(a, 7);
  m_pDb->undo();
  EXPECT_EQ(1, numberOf(a));
}

TEST_F(Txn, InnerAbortKeepsTheOuterChanges)
{
  const OdDbObjectId a = addNote(1);
  const OdDbObjectId b = addNote(10);
  m_pDb->startTransaction();
  setNumber(a, 2);
  m_pDb->startTransaction();
  setNumber(a, 3);
  setNumber(b, 30);
  EXPECT_EQ(3u, listLength(m_pDb.get()));
  m_pDb->abortTransaction();
  EXPECT_EQ(1, m_pDb->numActiveTransactions());
  EXPECT_EQ(2, numberOf(a));
  EXPECT_EQ(10, numberOf(b));
  // The nodes stay; the joined depths are back at what they were.
  EXPECT_EQ(3u, listLength(m_pDb.get()));
  EXPECT_EQ(1, implOf(a)->m_undoStampB);

  // A second inner transaction records a's state again.
  m_pDb->startTransaction();
  setNumber(a, 4);
  m_pDb->endTransaction();
  m_pDb->endTransaction();
  EXPECT_EQ(4, numberOf(a));
  EXPECT_EQ(10, numberOf(b));

  // start, change, start, change, end, abort: everything goes back.
  m_pDb->startTransaction();
  setNumber(a, 5);
  m_pDb->startTransaction();
  setNumber(a, 6);
  setNumber(b, 60);
  m_pDb->endTransaction();
  m_pDb->abortTransaction();
  EXPECT_EQ(4, numberOf(a));
  EXPECT_EQ(10, numberOf(b));
  EXPECT_TRUE(m_pDb->impl()->m_transactionObjects.isEmpty());
}

TEST_F(Txn, WithoutUndoTransactionsStillCloseTheirObjects)
{
  m_pDb->impl()->m_undoDisabled = 1;
  const OdDbObjectId a = addNote(1);
  m_pDb->startTransaction();
  setNumber(a, 2);
  EXPECT_EQ(1u, listLength(m_pDb.get()));
  m_pDb->abortTransaction();
  // Nothing was recorded: the change stays, the object is let go.
  EXPECT_EQ(2, numberOf(a));
  EXPECT_EQ(kOpenClosed, openModeOf(a));
  EXPECT_TRUE(m_pDb->impl()->m_transactionObjects.isEmpty());
}

TEST_F(Txn, GraphicsFlushHandsOnModifiedObjects)
{
  Receiver receiver;
  m_pDb->impl()->m_pTransactionGraphicsSource = &receiver;
  const OdDbObjectId a = addNote(1);
  const OdDbObjectId b = addNote(2);
  m_pDb->flushTransactionGraphics();
  m_pDb->startTransaction();
  setNumber(a, 3);
  setNumber(b, 4);
  implOf(a)->setFlag(OdDbObjectImpl::kModified);
  // Switched off, or no receiver: nothing.
  m_pDb->setTransactionGraphicsFlush(false);
  m_pDb->flushTransactionGraphics();
  m_pDb->setTransactionGraphicsFlush(true);
  receiver.present = false;
  m_pDb->flushTransactionGraphics();
  EXPECT_TRUE(receiver.heard.empty());
  receiver.present = true;
  m_pDb->flushTransactionGraphics();
  ASSERT_EQ(1u, receiver.heard.size());
  EXPECT_EQ(a, receiver.heard[0].first->objectId());
  EXPECT_FALSE(implOf(a)->hasFlag(OdDbObjectImpl::kModified));
  m_pDb->flushTransactionGraphics();
  EXPECT_EQ(1u, receiver.heard.size());
  // The outermost end switches flushing on again.
  m_pDb->setTransactionGraphicsFlush(false);
  m_pDb->endTransaction();
  EXPECT_TRUE(m_pDb->impl()->m_transactionGraphicsFlush);
  m_pDb->impl()->m_pTransactionGraphicsSource = nullptr;
}

TEST_F(Txn, PersistentReactorChangesAreUndoneAndRedone)
{
  const OdDbObjectId a = addNote(1);
  const OdDbObjectId r = addNote(2);
  m_pDb->startUndoRecord();
  {
    NotePtr pA = open(a);
    pA->addPersistentReactor(r);
    pA->addPersistentReactor(r);
    EXPECT_EQ(1u, pA->getPersistentReactors().size());
    EXPECT_FALSE(pA->isModifiedFlag());
  }
  m_pDb->undo();
  EXPECT_FALSE(open(a, kOpenForRead)->hasPersistentReactor(r));
  m_pDb->redo();
  EXPECT_TRUE(open(a, kOpenForRead)->hasPersistentReactor(r));

  m_pDb->startUndoRecord();
  open(a)->removePersistentReactor(r);
  EXPECT_FALSE(open(a, kOpenForRead)->hasPersistentReactor(r));
  m_pDb->undo();
  EXPECT_TRUE(open(a, kOpenForRead)->hasPersistentReactor(r));
  m_pDb->redo();
  EXPECT_FALSE(open(a, kOpenForRead)->hasPersistentReactor(r));

  // Inside a transaction the abort takes a reactor back.
  m_pDb->startTransaction();
  open(a)->addPersistentReactor(r);
  m_pDb->abortTransaction();
  EXPECT_FALSE(open(a, kOpenForRead)->hasPersistentReactor(r));

  // Removing an absent id needs no write access and changes nothing.
  open(a, kOpenForRead)->removePersistentReactor(r);
  EXPECT_EQ(eNotOpenForWrite, codeOf([&] { open(a, kOpenForRead)->addPersistentReactor(r); }));
}

TEST_F(Txn, TransientReactorsAreNeverRecorded)
{
  const OdDbObjectId a = addNote(1);
  m_pDb->startUndoRecord();
  OdDbUndoFilerImpl* pFiler = m_pDb->impl()->undoFiler(m_pDb.get(), false);
  ASSERT_NE(nullptr, pFiler);
  const OdUInt64 before = pFiler->tell();
  OdSmartPtr<ModifiedCounter> pReactor = OdRxObjectImpl<ModifiedCounter>::createObject();
  {
    NotePtr pA = open(a, kOpenForRead);
    pA->addReactor(pReactor);
    pA->addReactor(pReactor);
    EXPECT_EQ(1u, pA->getTransientReactors().size());
  }
  EXPECT_EQ(before, pFiler->tell());
  m_pDb->startTransaction();
  open(a, kOpenForRead)->removeReactor(pReactor);
  EXPECT_TRUE(m_pDb->impl()->m_transactionObjects.isEmpty());
  m_pDb->abortTransaction();
  EXPECT_TRUE(open(a, kOpenForRead)->getTransientReactors().empty());
}

TEST_F(Txn, ObjectRecordsOfOtherKindsAndClasses)
{
  const OdDbObjectId a = addNote(1);
  OdDbUndoFilerImplPtr pFiler = OdDbUndoFilerImpl::createObject(m_pDb.get());
  pFiler->writeInt16(15);
  pFiler->writeInt16(-1);
  pFiler->seek(0, OdDbDwgFiler::kSeekFromStart);
  NotePtr pA = open(a);
  pA->applyUndoRecord(pFiler.get(), OdDbObject::classDesc());
  pA->applyUndoRecord(pFiler.get(), OdDbObject::classDesc());
  EXPECT_EQ(1, pA->number());
  EXPECT_EQ(eNotThatKindOfClass,
            codeOf([&] { pA->applyUndoRecord(pFiler.get(), Note::classDesc()); }));
}

TEST_F(Txn, IdentitySwapsAreToldInsideTransactionsOnly)
{
  const OdDbObjectId a = addNote(1);
  const OdDbObjectId b = addNote(2);
  Recorder& r = recorder("r");
  m_pDb->addTransactionReactor(&r);
  {
    NotePtr pA = open(a);
    NotePtr pB = open(b);
    pA->swapIdentityWith(b);
  }
  EXPECT_TRUE(r.swapped.empty());
  m_pDb->startTransaction();
  {
    NotePtr pA = open(a);
    NotePtr pB = open(b);
    pA->swapIdentityWith(b);
    ASSERT_EQ(1u, r.swapped.size());
    EXPECT_EQ(pA.get(), r.swapped[0].first);
    EXPECT_EQ(pB.get(), r.swapped[0].second);
  }
  m_pDb->endTransaction();
  EXPECT_EQ(1u, r.swapped.size());
  m_pDb->removeTransactionReactor(&r);
}

TEST_F(Txn, DatabaseGoesWithTransactionsActive)
{
  const OdDbObjectId a = addNote(1);
  m_pDb->startTransaction();
  m_pDb->startTransaction();
  setNumber(a, 2);
  open(a)->erase();
  m_pDb.release();
}

TEST_F(Txn, ObjectsAddedInsideAnAbortedTransactionAreLetGo)
{
  m_pDb->startUndoRecord();
  m_pDb->startTransaction();
  const OdDbObjectId a = addNote(1);
  const OdDbObjectId b = addNote(2);
  EXPECT_EQ(eOk, open(b)->erase());
  EXPECT_EQ(2u, listLength(m_pDb.get()));
  m_pDb->abortTransaction();
  EXPECT_TRUE(m_pDb->impl()->m_transactionObjects.isEmpty());
  EXPECT_EQ(kOpenClosed, openModeOf(a));
  // Erased in the step that made it, b stays a (closed) member of the database.
  EXPECT_EQ(kOpenClosed, openModeOf(b));
}

TEST_F(Txn, TheDatabaseFollowsTransactionsWithoutJoiningItsOwnList)
{
  OdDbDatabaseImpl* pImpl = m_pDb->impl();
  const OdInt32 before = pImpl->m_undoStampB;
  m_pDb->startTransaction();
  m_pDb->startTransaction();
  OdDbObject::checkWriteAndRecordUndo(m_pDb.get(), false, true);
  EXPECT_EQ(2, pImpl->m_undoStampB);
  EXPECT_TRUE(pImpl->m_transactionObjects.isEmpty());
  // The abort replays the database's join.
  m_pDb->abortTransaction();
  EXPECT_EQ(before, pImpl->m_undoStampB);
  OdDbObject::checkWriteAndRecordUndo(m_pDb.get(), false, true);
  EXPECT_EQ(1, pImpl->m_undoStampB);
  m_pDb->endTransaction();
  EXPECT_EQ(0, pImpl->m_undoStampB);
}

// Attempts to break the transaction machinery --------------------------------

namespace
{
class DeletingCounter : public OdDbDatabaseReactor
{
 public:
  int deleting = 0;
  void databaseDeleting(const OdDbDatabase*) override { ++deleting; }
};
}  // namespace

TEST_F(Txn, DatabaseWithEverythingGoesOnceAndLetsHeldObjectsLive)
{
  OdStaticRxObject<DeletingCounter> counter;
  m_pDb->addReactor(&counter);
  m_pDb->addTransactionReactor(&recorder("r"));
  const OdDbObjectId a = addNote(1);
  const OdDbObjectId b = addNote(2);
  open(b)->createExtensionDictionary();
  m_pDb->startUndoRecord();
  setNumber(a, 3);
  m_pDb->startTransaction();
  setNumber(a, 4);
  EXPECT_EQ(eOk, open(b)->erase());
  // Held by the caller beyond the database's life, open for write.
  NotePtr pHeld = open(a);
  m_pDb->startTransaction();
  m_pDb->removeTransactionReactor(m_recorders[0].get());
  m_pDb.release();
  EXPECT_EQ(1, counter.deleting);
  // The object lives on without database and can still be changed.
  EXPECT_FALSE(pHeld->isDatabaseResident());
  EXPECT_EQ(nullptr, pHeld->database());
  EXPECT_EQ(4, pHeld->number());
  pHeld.release();
}

TEST_F(Txn, AbortAfterEraseOfAnObjectWithAnExtensionDictionary)
{
  const OdDbObjectId a = addNote(1);
  open(a)->createExtensionDictionary();
  const OdDbObjectId dict = open(a, kOpenForRead)->extensionDictionary();
  ASSERT_FALSE(dict.isNull());
  m_pDb->startTransaction();
  EXPECT_EQ(eOk, open(a)->erase());
  EXPECT_TRUE(a.isErased());
  m_pDb->abortTransaction();
  EXPECT_FALSE(a.isErased());
  EXPECT_FALSE(dict.isErased());
  EXPECT_EQ(dict, open(a, kOpenForRead)->extensionDictionary());
  EXPECT_EQ(a, dict.openObject()->ownerId());
  EXPECT_TRUE(m_pDb->impl()->m_transactionObjects.isEmpty());
  EXPECT_EQ(kOpenClosed, openModeOf(a));
  EXPECT_EQ(kOpenClosed, openModeOf(dict));
  EXPECT_TRUE(open(a, kOpenForRead)->isOnlyReference());
}

TEST_F(Txn, ObjectRemovedForGoodInsideATransaction)
{
  const OdDbObjectId a = addNote(1);
  const OdDbObjectId b = addNote(2);
  // Ended: the removed object is let go with its node.
  m_pDb->startTransaction();
  setNumber(a, 5);
  a.erasePermanently();
  m_pDb->endTransaction();
  EXPECT_TRUE(m_pDb->impl()->m_transactionObjects.isEmpty());
  EXPECT_TRUE(open(a).isNull());
  // Aborted: its records are passed over, the others' replayed.
  m_pDb->startTransaction();
  setNumber(b, 6);
  NotePtr pHeld = open(b);
  b.erasePermanently();
  m_pDb->abortTransaction();
  EXPECT_TRUE(m_pDb->impl()->m_transactionObjects.isEmpty());
  EXPECT_TRUE(open(b).isNull());
  EXPECT_FALSE(pHeld->isDatabaseResident());
  pHeld.release();
}

TEST_F(Txn, ThrowingReactorLeavesTheTransactionUsable)
{
  const OdDbObjectId a = addNote(1);
  Recorder& r = recorder("r");
  m_pDb->addTransactionReactor(&r);
  m_pDb->startTransaction();
  setNumber(a, 2);
  r.hook = [](const std::string& what)
  {
    if (what == "aborted") throw OdError(eInvalidInput);
  };
  EXPECT_EQ(eInvalidInput, codeOf([&] { m_pDb->abortTransaction(); }));
  r.hook = nullptr;
  // The abort itself took place before the reactor failed.
  EXPECT_EQ(0, m_pDb->numActiveTransactions());
  EXPECT_EQ(1, numberOf(a));
  EXPECT_EQ(kOpenClosed, openModeOf(a));
  // Undo is switched on again and the transaction nesting is back.
  EXPECT_EQ(0, m_pDb->impl()->m_undoDisabled.load());
  EXPECT_EQ(0, m_pDb->impl()->m_nTransactionNesting.load());
  m_pDb->removeTransactionReactor(&r);
}

TEST_F(Txn, AbortTakesAnIdentityTransferBack)
{
  const OdDbObjectId a = addNote(1);
  m_pDb->startTransaction();
  NotePtr pNew = Note::createObject();
  pNew->setNumber(9);
  open(a)->transferIdentityTo(pNew, false, false);
  pNew.release();
  EXPECT_EQ(9, numberOf(a));
  m_pDb->abortTransaction();
  EXPECT_EQ(1, numberOf(a));
  EXPECT_TRUE(m_pDb->impl()->m_transactionObjects.isEmpty());
  EXPECT_EQ(kOpenClosed, openModeOf(a));
  EXPECT_FALSE(implOf(a)->hasFlag(OdDbObjectImpl::kUndoing));
  EXPECT_TRUE(open(a, kOpenForRead)->isOnlyReference());
  setNumber(a, 2);
  EXPECT_EQ(2, numberOf(a));
}

TEST_F(Txn, MultiThreadedDatabaseGoesMidTransaction)
{
  m_pDb->setMultiThreadedMode(1);
  const OdDbObjectId a = addNote(1);
  const OdDbObjectId b = addNote(2);
  numberOf(a);
  m_pDb->startUndoRecord();
  m_pDb->startTransaction();
  setNumber(b, 3);
  NotePtr pHeld = open(a, kOpenForRead);
  m_pDb.release();
  EXPECT_FALSE(pHeld->isDatabaseResident());
  EXPECT_EQ(1, pHeld->number());
}
