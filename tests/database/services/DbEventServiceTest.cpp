// The event service: each broadcast reaches its own notification, editor notifications only editor
// reactors, and reactors that leave or throw during a broadcast.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "../../runtime/RuntimeTestSupport.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePoint3d.h"
#include "DbCloneNotifiers.h"
#include "OdDbIdMappingImpl.h"
#include "OdEditorImpl.h"
#include "OdEditorReactor.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdRxDictionary.h"
#include "OdStaticRxObject.h"
#include "RxObjectImpl.h"
#include "RxSystemRegistry.h"

namespace
{
std::string narrow(const OdString& text)
{
  const std::wstring wide(text.c_str());
  return std::string(wide.begin(), wide.end());
}

std::vector<std::string> g_heard;

// Logs "<tag>:<notification>" for every notification of the event reactor.
template <class TBase>
class Logging : public TBase
{
 public:
  std::string tag;
  void hear(const char* what) { g_heard.push_back(tag + ":" + what); }

  void dwgFileOpened(OdDbDatabase*, const OdString&) override { hear("dwgFileOpened"); }
  void fileReadComplete(OdDbDatabase*) override { hear("fileReadComplete"); }
  void databaseConstructed(OdDbDatabase*) override { hear("databaseConstructed"); }
  void databaseToBeDestroyed(OdDbDatabase*) override { hear("databaseToBeDestroyed"); }
  void beginSave(OdDbDatabase*, const OdString&) override { hear("beginSave"); }
  void saveComplete(OdDbDatabase*, const OdString&) override { hear("saveComplete"); }
  void abortSave(OdDbDatabase*) override { hear("abortSave"); }
  void beginDxfIn(OdDbDatabase*) override { hear("beginDxfIn"); }
  void abortDxfIn(OdDbDatabase*) override { hear("abortDxfIn"); }
  void dxfInComplete(OdDbDatabase*) override { hear("dxfInComplete"); }
  void beginDxfOut(OdDbDatabase*) override { hear("beginDxfOut"); }
  void abortDxfOut(OdDbDatabase*) override { hear("abortDxfOut"); }
  void dxfOutComplete(OdDbDatabase*) override { hear("dxfOutComplete"); }
  void beginInsert(OdDbDatabase*, const OdString&, OdDbDatabase*) override { hear("beginInsert(name)"); }
  void beginInsert(OdDbDatabase*, const OdGeMatrix3d&, OdDbDatabase*) override { hear("beginInsert(xform)"); }
  void otherInsert(OdDbDatabase*, OdDbIdMapping&, OdDbDatabase*) override { hear("otherInsert"); }
  void abortInsert(OdDbDatabase*) override { hear("abortInsert"); }
  void endInsert(OdDbDatabase*) override { hear("endInsert"); }
  void wblockTargetCreated(OdDbDatabase*) override { hear("wblockTargetCreated"); }
  void beginWblock(OdDbDatabase*, OdDbDatabase*, const OdGePoint3d&) override { hear("beginWblock(point)"); }
  void beginWblock(OdDbDatabase*, OdDbDatabase*, OdDbObjectId) override { hear("beginWblock(block)"); }
  void beginWblock(OdDbDatabase*, OdDbDatabase*) override { hear("beginWblock(db)"); }
  void otherWblock(OdDbDatabase*, OdDbIdMapping&, OdDbDatabase*) override { hear("otherWblock"); }
  void abortWblock(OdDbDatabase*) override { hear("abortWblock"); }
  void endWblock(OdDbDatabase*) override { hear("endWblock"); }
  void beginWblockObjects(OdDbDatabase*, OdDbIdMapping&) override { hear("beginWblockObjects"); }
  void beginDeepClone(OdDbDatabase*, OdDbIdMapping&) override { hear("beginDeepClone"); }
  void beginDeepCloneTranslation(OdDbIdMapping&) override { hear("beginDeepCloneTranslation"); }
  void abortDeepClone(OdDbIdMapping&) override { hear("abortDeepClone"); }
  void endDeepClone(OdDbIdMapping&) override { hear("endDeepClone"); }
  void partialLoadStarted(OdDbDatabase*) override { hear("partialLoadStarted"); }
};

class EditorLog : public Logging<OdEditorReactor>
{
 public:
  int lastStage = -1;
  void beginXrefLoad(OdDbDatabase*, const OdString&, OdDbDatabase*) override { hear("beginXrefLoad"); }
  void otherXrefLoad(OdDbDatabase*, OdDbDatabase*) override { hear("otherXrefLoad"); }
  void abortXrefLoad(OdDbDatabase*) override { hear("abortXrefLoad"); }
  void endXrefLoad(OdDbDatabase*) override { hear("endXrefLoad"); }
  void xrefBindStage(int stage, OdDbObjectId) override
  {
    lastStage = stage;
    hear("xrefBindStage");
  }
  void sysVarChanged(OdDbDatabase*, const OdString& name) override
  {
    hear(("sysVarChanged " + narrow(name)).c_str());
  }
  void sysVarWillChange(OdDbDatabase*, const OdString& name) override
  {
    hear(("sysVarWillChange " + narrow(name)).c_str());
  }
};

typedef Logging<OdRxEventReactor> PlainLog;

// Counts its destruction, so a test sees when the list let go of it.
template <class T>
class Counted : public OdRxObjectImpl<T>
{
 public:
  explicit Counted(int* pDestroyed) : m_pDestroyed(pDestroyed) {}
  ~Counted() override { ++*m_pDestroyed; }

 private:
  int* m_pDestroyed;
};

class EventServiceTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    s_classes->add<OdRxEvent>()
        .add<OdEditor>()
        .add<OdRxEventImpl>()
        .add<OdEditorImpl>()
        .add<OdRxEventReactor>()
        .add<OdEditorReactor>();
  }
  static void TearDownTestSuite()
  {
    delete s_classes;
    s_classes = nullptr;
  }

  void SetUp() override
  {
    g_heard.clear();
    m_pPreviousRegistry = odrxGetSystemRegistry();
    if (!m_pPreviousRegistry)
    {
      m_pRegistry = odrxCreateSyncDictionary();
      odrxSetSystemRegistry(m_pRegistry.get());
    }
    m_pService = OdEditorImplPtr(OdEditorImpl::classDesc()->create());
    odrxGetSystemRegistry()->putAt(L"OdEditor", m_pService);
    odrxGetSystemRegistry()->putAt(L"OdRxEvent", m_pService);
  }
  void TearDown() override
  {
    odrxGetSystemRegistry()->remove(L"OdEditor");
    odrxGetSystemRegistry()->remove(L"OdRxEvent");
    m_pService.release();
    odrxSetSystemRegistry(m_pPreviousRegistry);
    m_pRegistry.release();
  }

  template <class T>
  OdSmartPtr<T> add(const std::string& tag)
  {
    OdSmartPtr<T> pReactor = OdRxObjectImpl<T>::createObject();
    pReactor->tag = tag;
    m_pService->addReactor(pReactor);
    return pReactor;
  }

  static ScopedClasses* s_classes;
  OdEditorImplPtr m_pService;
  OdRxDictionary* m_pPreviousRegistry = nullptr;
  OdRxDictionaryPtr m_pRegistry;
};
ScopedClasses* EventServiceTest::s_classes = nullptr;
}  // namespace

TEST_F(EventServiceTest, OneServiceUnderBothNames)
{
  // Only the service's own class creates an object through its descriptor.
  EXPECT_TRUE(OdRxEvent::classDesc()->create().isNull());
  EXPECT_TRUE(OdEditor::classDesc()->create().isNull());
  EXPECT_TRUE(OdRxEventImpl::classDesc()->create().isNull());
  EXPECT_TRUE(OdEditorReactor::classDesc()->create().isNull());

  EXPECT_EQ(odrxLookupEvent().get(), static_cast<OdRxEvent*>(m_pService.get()));
  EXPECT_EQ(odrxLookupEditor().get(), static_cast<OdEditor*>(m_pService.get()));
  EXPECT_EQ(OdRxEventImpl::lookup().get(), static_cast<OdRxEventImpl*>(m_pService.get()));
  EXPECT_EQ(OdEditorImpl::lookup().get(), m_pService.get());

  // An object of another class under the names: the lookups give null, the
  // firing code's conversion refuses it.
  OdSmartPtr<PlainLog> pOther = OdRxObjectImpl<PlainLog>::createObject();
  odrxGetSystemRegistry()->putAt(L"OdEditor", pOther);
  odrxGetSystemRegistry()->putAt(L"OdRxEvent", pOther);
  EXPECT_TRUE(odrxLookupEvent().isNull());
  EXPECT_TRUE(odrxLookupEditor().isNull());
  EXPECT_TRUE(OdEditorImpl::lookup().isNull());

  // A bare event service under "OdEditor" is no OdEditorImpl.
  OdRxEventImplPtr pBare = OdRxObjectImpl<OdRxEventImpl>::createObject();
  odrxGetSystemRegistry()->putAt(L"OdEditor", pBare);
  EXPECT_EQ(odrxLookupEditor().get(), static_cast<OdEditor*>(pBare.get()));
  EXPECT_THROW(OdEditorImpl::lookup(), OdError_NotThatKindOfClass);

  odrxGetSystemRegistry()->remove(L"OdEditor");
  odrxGetSystemRegistry()->remove(L"OdRxEvent");
  EXPECT_TRUE(odrxLookupEvent().isNull());
  EXPECT_TRUE(odrxLookupEditor().isNull());
  EXPECT_TRUE(OdRxEventImpl::lookup().isNull());
}

// Each broadcast reaches exactly its own notification; the editor ones reach
// only the editor reactor.
TEST_F(EventServiceTest, EachBroadcastReachesItsNotification)
{
  OdSmartPtr<PlainLog> pPlain = add<PlainLog>("P");
  OdSmartPtr<EditorLog> pEditor = add<EditorLog>("E");
  OdStaticRxObject<OdDbIdMappingImpl> map;
  OdRxEventImpl& s = *m_pService;
  const OdString name(L"x.dwg");
  const OdGePoint3d point;
  const OdGeMatrix3d xform;
  struct Case
  {
    const char* heard;
    std::function<void()> fire;
    bool editorOnly;
  };
  const Case cases[] = {
      {"dwgFileOpened", [&] { s.fireDwgFileOpened(nullptr, name); }, false},
      {"fileReadComplete", [&] { s.fireFileReadComplete(nullptr); }, false},
      {"databaseConstructed", [&] { s.fireDatabaseConstructed(nullptr); }, false},
      {"databaseToBeDestroyed", [&] { s.fireDatabaseToBeDestroyed(nullptr); }, false},
      {"beginSave", [&] { s.fireBeginSave(nullptr, name); }, false},
      {"saveComplete", [&] { s.fireSaveComplete(nullptr, name); }, false},
      {"abortSave", [&] { s.fireAbortSave(nullptr); }, false},
      {"beginDxfIn", [&] { s.fireBeginDxfIn(nullptr); }, false},
      {"abortDxfIn", [&] { s.fireAbortDxfIn(nullptr); }, false},
      {"dxfInComplete", [&] { s.fireDxfInComplete(nullptr); }, false},
      {"beginDxfOut", [&] { s.fireBeginDxfOut(nullptr); }, false},
      {"abortDxfOut", [&] { s.fireAbortDxfOut(nullptr); }, false},
      {"dxfOutComplete", [&] { s.fireDxfOutComplete(nullptr); }, false},
      {"beginInsert(name)", [&] { s.fireBeginInsert(nullptr, name, nullptr); }, false},
      {"beginInsert(xform)", [&] { s.fireBeginInsert(nullptr, xform, nullptr); }, false},
      {"otherInsert", [&] { s.fireOtherInsert(nullptr, map, nullptr); }, false},
      {"abortInsert", [&] { s.fireAbortInsert(nullptr); }, false},
      {"endInsert", [&] { s.fireEndInsert(nullptr); }, false},
      {"wblockTargetCreated", [&] { s.fireWblockTargetCreated(nullptr); }, false},
      {"beginWblock(point)", [&] { s.fireBeginWblock(nullptr, nullptr, point); }, false},
      {"beginWblock(block)", [&] { s.fireBeginWblock(nullptr, nullptr, OdDbObjectId()); }, false},
      {"beginWblock(db)", [&] { s.fireBeginWblock(nullptr, nullptr); }, false},
      {"otherWblock", [&] { s.fireOtherWblock(nullptr, map, nullptr); }, false},
      {"abortWblock", [&] { s.fireAbortWblock(nullptr); }, false},
      {"endWblock", [&] { s.fireEndWblock(nullptr); }, false},
      {"beginWblockObjects", [&] { s.fireBeginWblockObjects(nullptr, map); }, false},
      {"beginDeepClone", [&] { s.fireBeginDeepClone(nullptr, map); }, false},
      {"beginDeepCloneTranslation", [&] { s.fireBeginDeepCloneTranslation(map); }, false},
      {"abortDeepClone", [&] { s.fireAbortDeepClone(map); }, false},
      {"endDeepClone", [&] { s.fireEndDeepClone(map); }, false},
      {"partialLoadStarted", [&] { s.firePartialLoadStarted(nullptr); }, false},
      {"beginXrefLoad", [&] { s.fireBeginXrefLoad(nullptr, name, nullptr); }, true},
      {"otherXrefLoad", [&] { s.fireOtherXrefLoad(nullptr, nullptr); }, true},
      {"abortXrefLoad", [&] { s.fireAbortXrefLoad(nullptr); }, true},
      {"endXrefLoad", [&] { s.fireEndXrefLoad(nullptr); }, true},
      {"xrefBindStage", [&] { s.fireXrefBindStage(4, OdDbObjectId()); }, true},
      {"sysVarChanged BINDTYPE", [&] { s.fireSysVarChanged(nullptr, OdString(L"BINDTYPE")); }, true},
      {"sysVarWillChange BINDTYPE", [&] { s.fireSysVarWillChange(nullptr, OdString(L"BINDTYPE")); }, true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.heard);
    g_heard.clear();
    c.fire();
    std::vector<std::string> expected;
    if (!c.editorOnly) expected.push_back(std::string("P:") + c.heard);
    expected.push_back(std::string("E:") + c.heard);
    EXPECT_EQ(expected, g_heard);
  }
  EXPECT_EQ(4, pEditor->lastStage);
}

// A reactor that removes itself is not called again in that broadcast and
// lives until it ends, though the list held its last reference; the others
// are still called, in their order.
TEST_F(EventServiceTest, ReactorRemovingItselfDuringABroadcast)
{
  struct Leaving : PlainLog
  {
    OdRxEvent* pService = nullptr;
    int* pDestroyedSoFar = nullptr;
    int destroyedWhenLeft = -1;
    void databaseConstructed(OdDbDatabase* pDb) override
    {
      PlainLog::databaseConstructed(pDb);
      pService->removeReactor(this);
      destroyedWhenLeft = *pDestroyedSoFar;
    }
  };
  int destroyed = 0;
  OdSmartPtr<PlainLog> pFirst = add<PlainLog>("A");
  {
    OdSmartPtr<Leaving> pLeaving(new Counted<Leaving>(&destroyed), kOdRxObjAttach);
    pLeaving->tag = "B";
    pLeaving->pService = m_pService.get();
    pLeaving->pDestroyedSoFar = &destroyed;
    m_pService->addReactor(pLeaving);
  }
  OdSmartPtr<PlainLog> pLast = add<PlainLog>("C");
  m_pService->fireDatabaseConstructed(nullptr);
  EXPECT_EQ(std::vector<std::string>({"A:databaseConstructed", "B:databaseConstructed", "C:databaseConstructed"}),
            g_heard);
  // Gone with the broadcast's snapshot, not before.
  EXPECT_EQ(1, destroyed);
  g_heard.clear();
  m_pService->fireDatabaseConstructed(nullptr);
  EXPECT_EQ(std::vector<std::string>({"A:databaseConstructed", "C:databaseConstructed"}), g_heard);
}

// An exception of a reactor ends the broadcast and reaches the firing code;
// the list keeps its reactors and the service's lock is free again.
TEST_F(EventServiceTest, ReactorExceptionEndsTheBroadcast)
{
  struct Throwing : PlainLog
  {
    void beginSave(OdDbDatabase* pDb, const OdString& name) override
    {
      PlainLog::beginSave(pDb, name);
      throw OdError(eInvalidInput);
    }
  };
  add<PlainLog>("A");
  add<Throwing>("B");
  add<PlainLog>("C");
  EXPECT_THROW(m_pService->fireBeginSave(nullptr, OdString(L"a.dwg")), OdError);
  EXPECT_EQ(std::vector<std::string>({"A:beginSave", "B:beginSave"}), g_heard);
  g_heard.clear();
  m_pService->fireAbortSave(nullptr);
  EXPECT_EQ(std::vector<std::string>({"A:abortSave", "B:abortSave", "C:abortSave"}), g_heard);

  // Another thread can take the lock: it adds a reactor that the next
  // broadcast reaches.
  OdSmartPtr<PlainLog> pFromThread = OdRxObjectImpl<PlainLog>::createObject();
  pFromThread->tag = "D";
  std::thread([&] { m_pService->addReactor(pFromThread); }).join();
  g_heard.clear();
  m_pService->fireAbortSave(nullptr);
  EXPECT_EQ(4u, g_heard.size());
  EXPECT_EQ("D:abortSave", g_heard.back());
}

TEST_F(EventServiceTest, AddingTwiceAndRemovingAbsentReactors)
{
  OdSmartPtr<PlainLog> pA = add<PlainLog>("A");
  m_pService->addReactor(pA);
  m_pService->addReactor(nullptr);
  OdSmartPtr<PlainLog> pStranger = OdRxObjectImpl<PlainLog>::createObject();
  const OdInt32 strangerCount = pStranger->refCount();
  m_pService->removeReactor(pStranger);
  EXPECT_EQ(strangerCount, pStranger->refCount());
  m_pService->fireEndInsert(nullptr);
  EXPECT_EQ(std::vector<std::string>({"A:endInsert"}), g_heard);
  m_pService->removeReactor(pA);
  g_heard.clear();
  m_pService->fireEndInsert(nullptr);
  EXPECT_TRUE(g_heard.empty());
}

// Destroying the service lets go of the reactors it still holds.
TEST_F(EventServiceTest, ServiceReleasesItsReactorsWhenDestroyed)
{
  int destroyed = 0;
  {
    OdSmartPtr<PlainLog> pA(new Counted<PlainLog>(&destroyed), kOdRxObjAttach);
    OdSmartPtr<PlainLog> pB(new Counted<PlainLog>(&destroyed), kOdRxObjAttach);
    m_pService->addReactor(pA);
    m_pService->addReactor(pB);
  }
  EXPECT_EQ(0, destroyed);
  odrxGetSystemRegistry()->remove(L"OdEditor");
  odrxGetSystemRegistry()->remove(L"OdRxEvent");
  m_pService.release();
  EXPECT_EQ(2, destroyed);
}

// The insert's guard record: each begin is followed by exactly one end or
// abort, whichever form the insert began with.
TEST_F(EventServiceTest, InsertGuardEndsOrAborts)
{
  add<PlainLog>("A");
  const OdGeMatrix3d xform;
  {
    InsertNotifier notifier(m_pService, nullptr, xform, nullptr);
    notifier.succeeded();
  }
  try
  {
    InsertNotifier notifier(m_pService, nullptr, xform, nullptr);
    throw OdError(eInvalidInput);
  }
  catch (const OdError&)
  {
  }
  EXPECT_EQ(std::vector<std::string>(
                {"A:beginInsert(xform)", "A:endInsert", "A:beginInsert(xform)", "A:abortInsert"}),
            g_heard);
}
