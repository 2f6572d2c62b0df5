// The undo filer and its record stream, the database's undo and redo, the
// write check, and the undo records of dictionaries, extended data, erase and
// the drawing properties.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "OdDbDatabaseImpl.h"
#include "OdDbObjectImpl.h"
#include "OdDbUndoFilerImpl.h"
#include "../../runtime/RuntimeTestSupport.h"
#include "DbClassesTestSupport.h"
#include "DbUndoTestSupport.h"
#include "Ge/OdGePoint2d.h"
#include "Ge/OdGeScale3d.h"
#include "Ge/OdGeVector2d.h"
#include "Ge/OdGeVector3d.h"
#include "OdCopyFilerBase.h"
#include "OdDbDatabaseReactor.h"
#include "OdDbDatabaseSummaryInfo.h"
#include "OdDbDictionary.h"
#include "OdDbObjectReactor.h"
#include "OdDbStub.h"
#include "OdDbUndoControllerRecord.h"
#include "OdError_WithId.h"
#include "OdMemoryStream.h"
#include "OdRxDictionary.h"
#include "OdRxIterator.h"
#include "OdRxOverrule.h"
#include "OdStaticRxObject.h"
#include "RxObjectImpl.h"
#include "RxSystemRegistry.h"
#include "XDataTestSupport.h"

namespace undo_test
{
OdRxObjectPtr Note::pseudoConstructor()
{
  return OdRxObjectPtr(new Note, kOdRxObjAttach);
}
ODRX_USER_CONS_DEFINE_MEMBERS(Note, OdDbObject)
}  // namespace undo_test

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

// A host's store of finished steps: the bytes and the kind of each, newest last.
class TestController : public OdDbUndoController
{
 public:
  struct Step
  {
    std::vector<OdUInt8> bytes;
    OdUInt32 kind;
  };
  std::vector<Step> steps;

  class Record : public OdDbUndoControllerRecord
  {
   public:
    OdUInt32 kind = 0;
    OdUInt32 recordKind() const override { return kind; }
  };
  class Iterator : public OdRxIterator
  {
   public:
    const std::vector<Step>* pSteps = nullptr;
    size_t at = 0;
    bool done() const override { return at >= pSteps->size(); }
    bool next() override
    {
      if (done()) return false;
      ++at;
      return !done();
    }
    OdRxObjectPtr object() const override
    {
      OdSmartPtr<Record> pRecord = OdRxObjectImpl<Record>::createObject();
      pRecord->kind = (*pSteps)[at].kind;
      return OdRxObjectPtr(pRecord.get());
    }
  };

  void pushData(OdDbDwgFiler* pFiler, OdUInt32 nSize, OdUInt32 nValue) override
  {
    Step step{std::vector<OdUInt8>(nSize), nValue};
    if (nSize) pFiler->readBytes(step.bytes.data(), nSize);
    steps.push_back(step);
  }
  bool hasData() const override { return !steps.empty(); }
  OdUInt32 popData(OdDbDwgFiler* pFiler) override
  {
    if (steps.empty()) throw OdError(eEndOfFile);
    Step step = steps.back();
    steps.pop_back();
    if (!step.bytes.empty()) pFiler->writeBytes(step.bytes.data(), OdUInt32(step.bytes.size()));
    return step.kind;
  }
  OdSmartPtr<OdRxIterator> newIterator() override
  {
    OdSmartPtr<Iterator> pIter = OdRxObjectImpl<Iterator>::createObject();
    pIter->pSteps = &steps;
    return OdSmartPtr<OdRxIterator>(pIter.get());
  }
  void pushRecord(OdDbUndoControllerRecord*) override {}
  void clearData() override { steps.clear(); }
};

// Counts what an object's reactor and the database reactors hear.
class CountingObjectReactor : public OdDbObjectReactor
{
 public:
  int heard = 0;
  void openedForModify(const OdDbObject*) override { ++heard; }
};
class CountingDbReactor : public OdDbDatabaseReactor
{
 public:
  int heard = 0;
  void objectOpenedForModify(const OdDbDatabase*, const OdDbObject*) override { ++heard; }
};

class Undo : public undo_test::UndoSuite
{
 protected:
  static void SetUpTestSuite() { setUpUndoClasses(false); }

  void SetUp() override { m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach); }
  void TearDown() override { m_pDb.release(); }

  // What the database's initialisation does: undo recording starts.
  void enableUndo() { m_pDb->impl()->m_undoDisabled = 0; }

  OdDbObjectId addNote(OdInt32 number, const OdString& text = OdString(L"n"))
  {
    NotePtr pNote = Note::createObject();
    pNote->setNumber(number);
    pNote->setText(text);
    return m_pDb->addObject(pNote);
  }
  NotePtr open(const OdDbObjectId& id, int mode = kOpenForWrite)
  {
    return NotePtr(id.openObject(mode, true));
  }
  OdInt32 numberOf(const OdDbObjectId& id) { return open(id, kOpenForRead)->number(); }
  OdDbUndoFilerImpl* dbFiler() { return m_pDb->impl()->undoFiler(m_pDb.get(), false); }

  OdDbDatabasePtr m_pDb;

 private:
};

TEST_F(Undo, CopyFilerCopiesAnObjectsFields)
{
  const OdDbObjectId sourceId = addNote(5, OdString(L"source"));
  open(sourceId)->setAt(OdGePoint3d(1, 2, 3));
  NotePtr pTarget = Note::createObject();
  OdStaticRxObject<OdDbDwgCopyFiler<OdCopyFilerBase<OdDbDwgFiler, OdMemoryStreamImpl<OdMemoryStreamDummyBase> > > >
      filer;
  filer.setDatabase(m_pDb.get());
  open(sourceId, kOpenForRead)->dwgOut(&filer);
  filer.seek(0, OdDbDwgFiler::kSeekFromStart);
  pTarget->dwgIn(&filer);
  EXPECT_EQ(5, pTarget->number());
  EXPECT_EQ(OdString(L"source"), pTarget->text());
  EXPECT_EQ(OdGePoint3d(1, 2, 3), pTarget->at());
  EXPECT_EQ(filer.tell(), filer.stream().length());
}

TEST_F(Undo, StartRecordLayout)
{
  OdDbUndoFilerImplPtr pFiler = OdDbUndoFilerImpl::createObject(m_pDb.get());
  EXPECT_EQ(0u, pFiler->tell());
  EXPECT_EQ(OdDbFiler::kUndoFiler, pFiler->filerType());
  EXPECT_FALSE(pFiler->hasUndo());
  pFiler->startUndoRecord(0);
  // The database's undo is still disabled: no redo filer is made.
  EXPECT_TRUE(pFiler->redoFiler(true).isNull());
  EXPECT_EQ(27u, pFiler->tell());
  EXPECT_EQ(0, pFiler->lastRecord());
  EXPECT_TRUE(pFiler->hasUndo());
  pFiler->seek(0, OdDbDwgFiler::kSeekFromStart);
  EXPECT_EQ(-1, pFiler->readInt32());
  EXPECT_EQ(m_pDb->objectId(), pFiler->readSoftPointerId());
  EXPECT_FALSE(pFiler->readBool());
  EXPECT_EQ(OdDbDatabase::classDesc(), pFiler->rdClass());
  EXPECT_EQ(0, pFiler->readInt16());
  EXPECT_EQ(0, pFiler->readInt32());

  // Replaying the start record of depth 0 closes the step.
  pFiler->seek(27, OdDbDwgFiler::kSeekFromStart);
  pFiler->undo(0);
  EXPECT_FALSE(pFiler->hasUndo());
  EXPECT_EQ(0u, pFiler->tell());
  EXPECT_EQ(0u, pFiler->streamPtr()->length());
}

TEST_F(Undo, RecordingOffRecordsNothing)
{
  const OdDbObjectId id = addNote(1);
  m_pDb->startUndoRecord();
  open(id)->setNumber(2);
  EXPECT_EQ(nullptr, dbFiler());
  EXPECT_FALSE(m_pDb->hasUndo());
  EXPECT_FALSE(m_pDb->hasRedo());
  EXPECT_FALSE(m_pDb->hasUndoMark());
  EXPECT_EQ(0, m_pDb->getUNDOMARKS());
  EXPECT_EQ(eUndoOperationIsNotAvailable, codeOf([&] { m_pDb->undo(); }));
  EXPECT_EQ(2, numberOf(id));
  // Erased without undo, the object leaves the database.
  NotePtr pNote = open(id);
  EXPECT_EQ(eOk, pNote->erase());
  EXPECT_FALSE(pNote->isDatabaseResident());
}

TEST_F(Undo, FreshDatabaseHasNothingToUndo)
{
  enableUndo();
  EXPECT_EQ(eUndoOperationIsNotAvailable, codeOf([&] { m_pDb->undo(); }));
  m_pDb->redo();
  m_pDb->undoBack();
  EXPECT_FALSE(m_pDb->hasRedo());
}

TEST_F(Undo, WriteCheckRefusesAnObjectOpenForRead)
{
  const OdDbObjectId id = addNote(1);
  OdSmartPtr<CountingDbReactor> pDbReactor = OdRxObjectImpl<CountingDbReactor>::createObject();
  m_pDb->addReactor(pDbReactor);
  NotePtr pNote = open(id, kOpenForRead);
  try
  {
    pNote->setNumber(3);
    FAIL();
  }
  catch (const OdError_WithId& e)
  {
    EXPECT_EQ(eNotOpenForWrite, e.code());
    EXPECT_EQ(static_cast<OdDbStub*>(id), e.objectId());
    EXPECT_NE(std::string::npos, std::wstring(e.description().c_str()).find(L"Note"));
  }
  EXPECT_EQ(0, pDbReactor->heard);
  try
  {
    OdDbObject::checkWriteAndRecordUndo(nullptr, true, true);
    FAIL();
  }
  catch (const OdError_WithId& e)
  {
    EXPECT_EQ(eNotOpenForWrite, e.code());
    EXPECT_EQ(nullptr, e.objectId());
  }
  m_pDb->removeReactor(pDbReactor);
}

TEST_F(Undo, SeveralObjectsUndoneInReverseOrderAndRedone)
{
  enableUndo();
  const OdDbObjectId a = addNote(1);
  const OdDbObjectId b = addNote(10);
  m_pDb->startUndoRecord();
  {
    NotePtr pA = open(a);
    pA->setNumber(2);
    pA->setText(OdString(L"changed"));
  }
  open(b)->setNumber(20);
  open(a)->setNumber(3);
  EXPECT_TRUE(m_pDb->hasUndo());
  m_pDb->undo();
  EXPECT_EQ(1, numberOf(a));
  EXPECT_EQ(OdString(L"n"), open(a, kOpenForRead)->text());
  EXPECT_EQ(10, numberOf(b));
  EXPECT_FALSE(m_pDb->hasUndo());
  ASSERT_TRUE(m_pDb->hasRedo());

  m_pDb->redo();
  EXPECT_EQ(3, numberOf(a));
  EXPECT_EQ(20, numberOf(b));
  EXPECT_FALSE(m_pDb->hasRedo());
  // The redo itself is undoable.
  ASSERT_TRUE(m_pDb->hasUndo());
  m_pDb->undo();
  EXPECT_EQ(1, numberOf(a));
  EXPECT_EQ(10, numberOf(b));
}

TEST_F(Undo, OneNotificationAndOneWholeStatePerOpening)
{
  enableUndo();
  const OdDbObjectId id = addNote(1);
  m_pDb->startUndoRecord();
  OdSmartPtr<CountingDbReactor> pDbReactor = OdRxObjectImpl<CountingDbReactor>::createObject();
  m_pDb->addReactor(pDbReactor);
  OdSmartPtr<CountingObjectReactor> pReactor = OdRxObjectImpl<CountingObjectReactor>::createObject();
  {
    NotePtr pNote = open(id);
    pNote->addReactor(pReactor);
    // Opened from the file or the store: its first change is always recorded.
    EXPECT_EQ(-1, pNote->impl()->m_undoStampA);
    const OdUInt64 before = dbFiler()->tell();
    pNote->setNumber(2);
    const OdUInt64 afterFirst = dbFiler()->tell();
    EXPECT_GT(afterFirst, before);
    pNote->setNumber(3);
    pNote->setText(OdString(L"t"));
    EXPECT_EQ(afterFirst, dbFiler()->tell());
    pNote->removeReactor(pReactor);
  }
  EXPECT_EQ(1, pReactor->heard);
  EXPECT_EQ(1, pDbReactor->heard);
  m_pDb->removeReactor(pDbReactor);

  // Work whose undo is suspended on the object records nothing.
  {
    NotePtr pNote = open(id);
    pNote->adjustTransactionNesting(true);
    const OdUInt64 before = dbFiler()->tell();
    pNote->setNumber(4);
    EXPECT_EQ(before, dbFiler()->tell());
    EXPECT_EQ(nullptr, m_pDb->partialUndoFiler());
    pNote->adjustTransactionNesting(false);
  }
  // A new object not yet in a database records nothing and hears nothing.
  NotePtr pFree = Note::createObject();
  const OdUInt64 before = dbFiler()->tell();
  pFree->setNumber(9);
  EXPECT_EQ(before, dbFiler()->tell());
}

TEST_F(Undo, PartialRecordHeadWithoutBodyIsSkipped)
{
  enableUndo();
  const OdDbObjectId id = addNote(1);
  OdDbUndoFilerImplPtr pFiler = OdDbUndoFilerImpl::createObject(m_pDb.get());
  pFiler->startUndoRecord(0);
  {
    NotePtr pNote = open(id);
    pFiler->writeObjectUndo(pNote, true);
    pNote->setNumber(2);
    pFiler->writeObjectUndo(pNote, false);
  }
  pFiler->undo(0);
  EXPECT_EQ(1, numberOf(id));
  EXPECT_FALSE(pFiler->hasUndo());
}

TEST_F(Undo, NestedDepthsStopAtTheirStartRecord)
{
  const OdDbObjectId a = addNote(1);
  const OdDbObjectId b = addNote(2);
  OdDbUndoFilerImplPtr pFiler = OdDbUndoFilerImpl::createObject(m_pDb.get());
  pFiler->startUndoRecord(0);
  pFiler->writeObjectUndo(open(a), true);
  open(a)->setNumber(11);
  pFiler->startUndoRecord(1);
  pFiler->startUndoRecord(2);
  const OdInt32 depth2At = pFiler->lastRecord();
  pFiler->writeObjectUndo(open(b), true);
  open(b)->setNumber(22);
  pFiler->undo(2);
  EXPECT_EQ(2, numberOf(b));
  EXPECT_EQ(11, numberOf(a));
  EXPECT_EQ(OdUInt64(depth2At), pFiler->tell());
  EXPECT_TRUE(pFiler->hasUndo());
  pFiler->undo(0);
  EXPECT_EQ(1, numberOf(a));
  EXPECT_FALSE(pFiler->hasUndo());
}

TEST_F(Undo, StepsGoToTheControllerWithTheirTrailerAndComeBack)
{
  const OdDbObjectId id = addNote(1);
  OdStaticRxObject<TestController> controller;
  OdDbUndoFilerImplPtr pFiler(new OdRxObjectImpl<OdDbUndoFilerImpl>, kOdRxObjAttach);
  pFiler->init(m_pDb.get(), nullptr, &controller);

  pFiler->startUndoRecord(0);  // step A
  pFiler->writeObjectUndo(open(id), true);
  open(id)->setNumber(2);
  const OdInt32 newestOfA = pFiler->lastRecord();
  pFiler->setStepKind(OdDbUndoFilerImpl::kMark);
  pFiler->startUndoRecord(0);  // step B
  ASSERT_EQ(1u, controller.steps.size());
  const std::vector<OdUInt8>& bytes = controller.steps[0].bytes;
  ASSERT_GE(bytes.size(), 4u);
  OdInt32 trailer;
  std::memcpy(&trailer, bytes.data() + bytes.size() - 4, 4);
  EXPECT_EQ(newestOfA, trailer);
  EXPECT_EQ(OdUInt32(OdDbUndoFilerImpl::kMark), controller.steps[0].kind);
  EXPECT_EQ(1, pFiler->countMarks());
  pFiler->writeObjectUndo(open(id), true);
  open(id)->setNumber(3);

  pFiler->undo(0);  // B
  EXPECT_EQ(2, numberOf(id));
  EXPECT_TRUE(pFiler->hasUndo());
  pFiler->undo(0);  // A, taken back from the controller
  EXPECT_EQ(1, numberOf(id));
  EXPECT_TRUE(controller.steps.empty());
  EXPECT_FALSE(pFiler->hasUndo());
}

TEST_F(Undo, MarksInsideBlocksAreNotCounted)
{
  OdStaticRxObject<TestController> controller;
  for (OdUInt32 kind : {3u, 2u, 3u, 1u, 3u}) controller.steps.push_back({std::vector<OdUInt8>(), kind});
  OdDbUndoFilerImplPtr pFiler(new OdRxObjectImpl<OdDbUndoFilerImpl>, kOdRxObjAttach);
  pFiler->init(m_pDb.get(), nullptr, &controller);
  EXPECT_EQ(2, pFiler->countMarks());
  EXPECT_TRUE(pFiler->hasUndoMark());
  pFiler->clearUndo();
  EXPECT_TRUE(controller.steps.empty());
  EXPECT_FALSE(pFiler->hasUndoMark());
}

TEST_F(Undo, DamagedRecordsGiveAnErrorNotACrash)
{
  const OdDbObjectId id = addNote(1);
  OdMemoryStreamPtr pStream = OdMemoryStream::createNew(64);
  OdDbUndoFilerImplPtr pFiler(new OdRxObjectImpl<OdDbUndoFilerImpl>, kOdRxObjAttach);
  pFiler->init(m_pDb.get(), pStream.get());
  pFiler->startUndoRecord(0);
  pFiler->writeObjectUndo(open(id), true);
  const OdInt32 second = pFiler->lastRecord();
  open(id)->setNumber(2);

  // A back link that points forward.
  const OdUInt64 end = pFiler->tell();
  pStream->seek(second, OdStreamBuf::kSeekFromStart);
  const OdInt32 forward = second + 4;
  pStream->putBytes(&forward, 4);
  pStream->seek(OdInt64(end), OdStreamBuf::kSeekFromStart);
  EXPECT_EQ(eObjectImproperlyRead, codeOf([&] { pFiler->undo(0); }));

  // A whole state cut short: the read stops at the end of the data.
  OdDbUndoFilerImplPtr pCut(new OdRxObjectImpl<OdDbUndoFilerImpl>, kOdRxObjAttach);
  OdMemoryStreamPtr pCutStream = OdMemoryStream::createNew(64);
  pCut->init(m_pDb.get(), pCutStream.get());
  pCut->startUndoRecord(0);
  pCut->writeObjectUndo(open(id), true);
  pCutStream->seek(-6, OdStreamBuf::kSeekFromEnd);
  pCutStream->truncate();
  EXPECT_EQ(eEndOfFile, codeOf([&] { pCut->undo(0); }));

  // A class that is not the object's.
  OdDbUndoFilerImplPtr pOther(new OdRxObjectImpl<OdDbUndoFilerImpl>, kOdRxObjAttach);
  pOther->init(m_pDb.get());
  pOther->startUndoRecord(0);
  pOther->writeObjectUndo(open(id), false);
  pOther->wrClass(OdDbDictionary::classDesc());
  pOther->writeInt16(0);
  EXPECT_EQ(eObjectImproperlyRead, codeOf([&] { pOther->undo(0); }));
  EXPECT_EQ(2, numberOf(id));
}

TEST_F(Undo, DamagedStoredStepIsRefused)
{
  OdStaticRxObject<TestController> controller;
  // A step whose trailer names a record past its own data.
  std::vector<OdUInt8> bytes(31, 0);
  const OdInt32 past = 40;
  std::memcpy(bytes.data() + 27, &past, 4);
  controller.steps.push_back({bytes, 0});
  OdDbUndoFilerImplPtr pFiler(new OdRxObjectImpl<OdDbUndoFilerImpl>, kOdRxObjAttach);
  pFiler->init(m_pDb.get(), nullptr, &controller);
  EXPECT_TRUE(pFiler->hasUndo());
  EXPECT_EQ(eObjectImproperlyRead, codeOf([&] { pFiler->undo(0); }));
  // Too short to hold a trailer at all.
  controller.steps.push_back({std::vector<OdUInt8>(3, 0), 0});
  EXPECT_EQ(eObjectImproperlyRead, codeOf([&] { pFiler->undo(0); }));
}

TEST_F(Undo, UndoBackStopsAtTheNewerMark)
{
  enableUndo();
  // Held by the database's filer beyond this scope.
  OdSmartPtr<TestController> pController = OdRxObjectImpl<TestController>::createObject();
  OdDbUndoFilerImplPtr pFiler(new OdRxObjectImpl<OdDbUndoFilerImpl>, kOdRxObjAttach);
  pFiler->init(m_pDb.get(), nullptr, pController);
  m_pDb->impl()->m_pUndoFiler = pFiler.get();
  const OdDbObjectId id = addNote(0);
  for (OdInt32 step = 1; step <= 4; ++step)
  {
    if (step == 1 || step == 3)
      m_pDb->setUndoMark();
    else
      m_pDb->startUndoRecord();
    open(id)->setNumber(step);
  }
  EXPECT_EQ(2, m_pDb->getUNDOMARKS());
  m_pDb->undoBack();
  EXPECT_EQ(2, numberOf(id));
  EXPECT_EQ(1, m_pDb->getUNDOMARKS());
  m_pDb->undoBack();
  EXPECT_EQ(0, numberOf(id));
  EXPECT_FALSE(m_pDb->hasUndoMark());
}

TEST_F(Undo, EraseAndUneraseAreUndone)
{
  enableUndo();
  const OdDbObjectId id = addNote(1);
  m_pDb->startUndoRecord();
  EXPECT_EQ(eOk, open(id)->erase());
  EXPECT_TRUE(id.isErased());
  {
    NotePtr pNote = open(id);
    ASSERT_FALSE(pNote.isNull());
    EXPECT_TRUE(pNote->isDatabaseResident());
  }
  m_pDb->undo();
  EXPECT_FALSE(id.isErased());
  m_pDb->redo();
  EXPECT_TRUE(id.isErased());

  m_pDb->startUndoRecord();
  EXPECT_EQ(eOk, open(id)->erase(false));
  EXPECT_FALSE(id.isErased());
  m_pDb->undo();
  EXPECT_TRUE(id.isErased());
}

TEST_F(Undo, IdentityExchangeIsUndone)
{
  enableUndo();
  const OdDbObjectId a = addNote(1);
  const OdDbObjectId b = addNote(2);
  m_pDb->startUndoRecord();
  open(a)->swapIdentityWith(b);
  EXPECT_EQ(2, numberOf(a));
  EXPECT_EQ(1, numberOf(b));
  m_pDb->undo();
  EXPECT_EQ(1, numberOf(a));
  EXPECT_EQ(2, numberOf(b));
}

TEST_F(Undo, DictionaryEntriesAddedAndRemovedAreUndone)
{
  enableUndo();
  OdDbDictionaryPtr pNew = OdDbDictionary::createObject();
  const OdDbObjectId dictId = m_pDb->addObject(pNew);
  pNew.release();
  const OdDbObjectId kept = addNote(1);
  OdDbDictionaryPtr(dictId.openObject(kOpenForWrite))->setAt(OdString(L"KEPT"), open(kept));

  m_pDb->startUndoRecord();
  const OdDbObjectId added = addNote(2);
  OdDbDictionaryPtr(dictId.openObject(kOpenForWrite))->setAt(OdString(L"ADDED"), open(added));
  EXPECT_TRUE(OdDbDictionaryPtr(dictId.openObject(kOpenForRead))->has(OdString(L"ADDED")));
  m_pDb->undo();
  {
    OdDbDictionaryPtr pDict = dictId.openObject(kOpenForRead);
    EXPECT_FALSE(pDict->has(OdString(L"ADDED")));
    EXPECT_TRUE(pDict->has(OdString(L"KEPT")));
  }

  m_pDb->startUndoRecord();
  OdDbDictionaryPtr(dictId.openObject(kOpenForWrite))->remove(OdString(L"KEPT"));
  EXPECT_FALSE(OdDbDictionaryPtr(dictId.openObject(kOpenForRead))->has(OdString(L"KEPT")));
  m_pDb->undo();
  EXPECT_EQ(kept, OdDbDictionaryPtr(dictId.openObject(kOpenForRead))->getAt(OdString(L"KEPT")));
}

TEST_F(Undo, ExtendedDataChangesAreUndone)
{
  using namespace xdata_test;
  FakeSymbolTables tables;
  enableUndo();
  tables.add(m_pDb.get(), OdString(L"APP"), false);
  const OdDbObjectId id = addNote(1);
  {
    OdResBufPtr pRb = chain({str(1001, L"APP"), integer(1070, 1)});
    open(id)->setXData(pRb);
  }
  m_pDb->startUndoRecord();
  {
    OdResBufPtr pRb = chain({str(1001, L"APP"), integer(1070, 2)});
    open(id)->setXData(pRb);
  }
  EXPECT_EQ(describe({str(1001, L"APP"), integer(1070, 2)}), describe(open(id, kOpenForRead)->xData().get()));
  m_pDb->undo();
  EXPECT_EQ(describe({str(1001, L"APP"), integer(1070, 1)}), describe(open(id, kOpenForRead)->xData().get()));
  m_pDb->redo();
  EXPECT_EQ(describe({str(1001, L"APP"), integer(1070, 2)}), describe(open(id, kOpenForRead)->xData().get()));
}

TEST_F(Undo, DrawingPropertiesAreUndone)
{
  enableUndo();
  auto put = [&](const wchar_t* title) {
    OdDbDatabaseSummaryInfoPtr pInfo = oddbGetSummaryInfo(m_pDb.get());
    pInfo->setTitle(OdString(title));
    oddbPutSummaryInfo(pInfo);
  };
  put(L"first");
  m_pDb->startUndoRecord();
  put(L"second");
  m_pDb->undo();
  EXPECT_EQ(OdString(L"first"), oddbGetSummaryInfo(m_pDb.get())->getTitle());
  m_pDb->redo();
  EXPECT_EQ(OdString(L"second"), oddbGetSummaryInfo(m_pDb.get())->getTitle());
}

TEST_F(Undo, MarksAndBlocks)
{
  enableUndo();
  const OdDbObjectId id = addNote(1);
  m_pDb->setUndoMark();
  EXPECT_TRUE(m_pDb->hasUndoMark());
  EXPECT_EQ(1, m_pDb->getUNDOMARKS());
  open(id)->setNumber(2);
  // The mark's step is the newest: undoBack replays it and stops.
  m_pDb->undoBack();
  EXPECT_EQ(1, numberOf(id));
  EXPECT_FALSE(m_pDb->hasUndo());

  m_pDb->blockUndoRecording(true);
  EXPECT_TRUE(m_pDb->isUndoBlockStarted());
  m_pDb->blockUndoRecording(true);
  EXPECT_TRUE(m_pDb->isUndoBlockStarted());
  m_pDb->blockUndoRecording(false);
  EXPECT_FALSE(m_pDb->isUndoBlockStarted());
  m_pDb->clearUndo();
  EXPECT_FALSE(m_pDb->hasUndo());
}
}  // namespace

// Attempts to break undo -----------------------------------------------------

TEST_F(Undo, ObjectRemovedForGoodIsPassedOver)
{
  enableUndo();
  const OdDbObjectId a = addNote(1);
  const OdDbObjectId b = addNote(10);
  m_pDb->startUndoRecord();
  open(a)->setNumber(2);
  open(b)->setNumber(20);
  NotePtr pHeld = open(a, kOpenForRead);
  a.erasePermanently();
  m_pDb->undo();
  EXPECT_EQ(10, numberOf(b));
  EXPECT_TRUE(open(a).isNull());
  // The detached object is no longer the database's: undo left it alone.
  EXPECT_FALSE(pHeld->isDatabaseResident());
  EXPECT_EQ(2, pHeld->number());
  pHeld.release();
  m_pDb->redo();
  EXPECT_EQ(20, numberOf(b));
  EXPECT_TRUE(open(a).isNull());
}

TEST_F(Undo, DatabaseGoesWithUndoAndRedoDataAndAHeldObject)
{
  enableUndo();
  OdSmartPtr<TestController> pController = OdRxObjectImpl<TestController>::createObject();
  OdDbUndoFilerImplPtr pFiler(new OdRxObjectImpl<OdDbUndoFilerImpl>, kOdRxObjAttach);
  pFiler->init(m_pDb.get(), nullptr, pController);
  m_pDb->impl()->m_pUndoFiler = pFiler.get();
  pFiler.release();
  const OdDbObjectId a = addNote(1);
  for (OdInt32 step = 2; step <= 4; ++step)
  {
    m_pDb->startUndoRecord();
    open(a)->setNumber(step);
  }
  m_pDb->undo();
  EXPECT_TRUE(m_pDb->hasRedo());
  m_pDb->startUndoRecord();
  NotePtr pHeld = open(a);
  pHeld->setNumber(7);
  m_pDb.release();
  EXPECT_FALSE(pHeld->isDatabaseResident());
  EXPECT_EQ(7, pHeld->number());
}

TEST_F(Undo, FailedReplayLeavesNothingOpenOrMarked)
{
  enableUndo();
  const OdDbObjectId a = addNote(1);
  m_pDb->startUndoRecord();
  open(a)->setNumber(2);
  {
    // A partial record the replay refuses: an identity transfer to no class.
    NotePtr pA = open(a);
    OdDbUndoFilerImpl* pFiler = dbFiler();
    ASSERT_NE(nullptr, pFiler);
    pFiler->writeObjectUndo(pA, false);
    pFiler->wrClass(OdDbObject::classDesc());
    pFiler->writeInt16(4);
    pFiler->wrClass(nullptr);
  }
  EXPECT_EQ(eObjectImproperlyRead, codeOf([&] { m_pDb->undo(); }));
  NotePtr pA = open(a, kOpenForRead);
  EXPECT_FALSE(pA->impl()->hasFlag(OdDbObjectImpl::kUndoing));
  EXPECT_TRUE(pA->isOnlyReference());
  EXPECT_EQ(0u, m_pDb->impl()->m_undoFlags & OdDbDatabaseImpl::kUndoRunning);
  pA.release();
  // The normal filer records again.
  EXPECT_EQ(dbFiler(), m_pDb->impl()->m_pUndoFiler.get());
  m_pDb->startUndoRecord();
  open(a)->setNumber(3);
  m_pDb->undo();
  EXPECT_EQ(2, numberOf(a));
}

TEST_F(Undo, IdentityTransferIsUndoneAndRedone)
{
  enableUndo();
  const OdDbObjectId a = addNote(1, OdString(L"old"));
  m_pDb->startUndoRecord();
  NotePtr pNew = Note::createObject();
  pNew->setNumber(9);
  {
    NotePtr pOld = open(a);
    pOld->transferIdentityTo(pNew, false, false);
  }
  const OdDbObject* pTransferred = pNew.get();
  pNew.release();
  EXPECT_EQ(9, numberOf(a));
  m_pDb->undo();
  {
    NotePtr pBack = open(a, kOpenForRead);
    ASSERT_FALSE(pBack.isNull());
    EXPECT_NE(pTransferred, pBack.get());
    EXPECT_EQ(1, pBack->number());
    EXPECT_EQ(OdString(L"old"), pBack->text());
    EXPECT_EQ(a, pBack->objectId());
    EXPECT_FALSE(pBack->impl()->hasFlag(OdDbObjectImpl::kUndoing));
    EXPECT_TRUE(pBack->isOnlyReference());
  }
  // The replay recorded the transfer back for redo.
  m_pDb->redo();
  EXPECT_EQ(9, numberOf(a));
  m_pDb->undo();
  EXPECT_EQ(1, numberOf(a));
  // Opened for write again: not left marked as being undone.
  open(a)->setNumber(2);
  EXPECT_EQ(2, numberOf(a));
}

TEST_F(Undo, IdentityTransferRecordWithAStrayClassIsRefused)
{
  enableUndo();
  const OdDbObjectId a = addNote(1);
  OdDbUndoFilerImplPtr pFiler = OdDbUndoFilerImpl::createObject(m_pDb.get());
  pFiler->startUndoRecord(0);
  {
    NotePtr pA = open(a);
    pFiler->writeObjectUndo(pA, false);
    pFiler->wrClass(OdDbObject::classDesc());
    pFiler->writeInt16(kUndoIdentityTransfer);
    static const int kNotAClass = 0;
    pFiler->wrObjectAddress(&kNotAClass);
  }
  EXPECT_EQ(eObjectImproperlyRead, codeOf([&] { pFiler->undo(0); }));
  NotePtr pA = open(a, kOpenForRead);
  EXPECT_EQ(1, pA->number());
  EXPECT_FALSE(pA->impl()->hasFlag(OdDbObjectImpl::kUndoing));
}

// The undo filer lays its values out as the copy filer does, whether it
// writes into the memory stream it made itself or into a stream it was given,
// and also where values straddle the pages of the stream.
TEST_F(Undo, ValuesAreLaidOutAsByTheCopyFiler)
{
  typedef OdDbDwgCopyFiler<OdCopyFilerBase<OdDbDwgFiler, OdMemoryStreamImpl<OdMemoryStreamDummyBase> > > CopyFiler;
  OdStaticRxObject<CopyFiler> copy;
  copy.setDatabase(m_pDb.get());
  OdDbUndoFilerImplPtr pOwn = OdDbUndoFilerImpl::createObject(m_pDb.get());
  OdMemoryStreamPtr pGiven = OdMemoryStream::createNew(100);
  OdDbUndoFilerImplPtr pOnGiven(new OdRxObjectImpl<OdDbUndoFilerImpl>, kOdRxObjAttach);
  pOnGiven->init(m_pDb.get(), pGiven.get());

  const OdDbObjectId id = addNote(1);
  OdRxClass* pClass = OdDbDatabase::classDesc();
  const OdUInt64 classAddress = OdUInt64(reinterpret_cast<std::uintptr_t>(pClass));
  const auto values = [&](OdDbDwgFiler* pFiler) {
    pFiler->writeBool(true);
    pFiler->writeInt8(-5);
    pFiler->writeUInt8(200);
    pFiler->writeInt16(-12345);
    pFiler->writeInt32(0x12345678);
    pFiler->writeInt64(-1234567890123LL);
    pFiler->writeDouble(3.25);
    pFiler->writeDbHandle(OdDbHandle(OdUInt64(0xABCDEF)));
    pFiler->writeSoftOwnershipId(id);
    pFiler->writeHardOwnershipId(id);
    pFiler->writeSoftPointerId(id);
    pFiler->writeHardPointerId(OdDbObjectId::kNull);
    pFiler->writePoint2d(OdGePoint2d(1.5, -2.5));
    pFiler->writePoint3d(OdGePoint3d(1, 2, 3));
    pFiler->writeVector2d(OdGeVector2d(0.5, 0.25));
    pFiler->writeVector3d(OdGeVector3d(-1, 0, 1));
    pFiler->writeScale3d(OdGeScale3d(2, 3, 4));
    pFiler->writeBytes("xyz", 3);
    pFiler->writeString(OdString(L"text"));
  };
  // Each round: a record head, the start of a partial record written at
  // once and field by field, then every kind of value.
  for (int round = 0; round < 30; ++round)
  {
    copy.writeInt32(pOwn->lastRecord());
    copy.writeSoftPointerId(m_pDb->objectId());
    copy.writeBool(false);
    for (int i = 0; i < 2; ++i)
    {
      copy.wrAddress(classAddress);
      copy.writeInt16(OdInt16(round));
    }
    values(&copy);
    for (OdDbUndoFilerImpl* pFiler : {pOwn.get(), pOnGiven.get()})
    {
      pFiler->writeObjectUndo(m_pDb.get(), false);
      pFiler->writeClassAndCode(pClass, OdInt16(round));
      pFiler->wrClass(pClass);
      pFiler->writeInt16(OdInt16(round));
      values(pFiler);
    }
  }

  const auto bytesOf = [](auto& stream) {
    std::vector<OdUInt8> bytes(size_t(stream.length()));
    stream.rewind();
    stream.getBytes(bytes.data(), OdUInt32(bytes.size()));
    return bytes;
  };
  const std::vector<OdUInt8> expected = bytesOf(copy.stream());
  ASSERT_GT(expected.size(), 4096u);
  EXPECT_EQ(pOwn->tell(), expected.size());
  EXPECT_EQ(bytesOf(*pOwn->streamPtr()), expected);
  EXPECT_EQ(pOnGiven->tell(), expected.size());
  EXPECT_EQ(bytesOf(*pGiven), expected);

  // A stream set later takes the values; the filer's own one no longer does.
  OdStreamBufPtr pFormer(pOwn->streamPtr());
  OdMemoryStreamPtr pLater = OdMemoryStream::createNew();
  pOwn->setStream(pLater.get());
  pOwn->writeInt32(7);
  EXPECT_EQ(pLater->length(), 4u);
  EXPECT_EQ(pFormer->length(), expected.size());
}
