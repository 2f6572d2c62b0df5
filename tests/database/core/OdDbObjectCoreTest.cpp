// Object ids, stubs, the object base, closing by release, reactors and overrules.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "OdDbDatabaseImpl.h"
#include "OdDbObjectImpl.h"
#include "../../runtime/RuntimeTestSupport.h"
#include "DbClassesTestSupport.h"
#include "Gi/OdGiDrawable.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseReactor.h"
#include "OdDbObject.h"
#include "OdDbObjectOverrule.h"
#include "OdDbObjectReactor.h"
#include "OdDbPropertiesOverrule.h"
#include "OdDbStub.h"
#include "OdDbStubExtFactory.h"
#include "OdError_WithId.h"
#include "OdGUID.h"
#include "OdRxDictionary.h"
#include "OdStaticRxObject.h"
#include "RxDefineMembers.h"
#include "RxObjectImpl.h"
#include "RxSystemRegistry.h"
#include "ThreadsCounter.h"

namespace objcore_test
{
// What the notifications of a test said, in order.
std::vector<std::string> g_log;

void note(const std::string& event)
{
  g_log.push_back(event);
}

// A database object with a name for the log, a value behind the read and write
// checks, and hooks that count or fail.
class CoreObject : public OdDbObject
{
 public:
  ODRX_DECLARE_MEMBERS(CoreObject);

  std::string name = "obj";
  OdResult openResult = eOk;
  int subOpenCalls = 0;
  int subCloseCalls = 0;
  std::atomic<int>* pDestroyed = nullptr;

  ~CoreObject() override
  {
    if (pDestroyed) ++*pDestroyed;
  }

  int value() const
  {
    assertReadEnabled();
    return m_value;
  }
  void setValue(int value)
  {
    assertWriteEnabled();
    m_value = value;
  }

  OdResult subOpen(int mode) override
  {
    ++subOpenCalls;
    return openResult == eOk ? OdDbObject::subOpen(mode) : openResult;
  }
  void subClose() override { ++subCloseCalls; }

  // As a persistent reactor of another object.
  void modified(const OdDbObject* pObject) override { note(name + " hears modified of " + nameOf(pObject)); }
  void openedForModify(const OdDbObject* pObject) override
  {
    note(name + " hears openedForModify of " + nameOf(pObject));
  }
  void closed(const OdDbObjectId&) override { note(name + " hears closed"); }
  void ownedObjectModified(const OdDbObject* pObject) override
  {
    note(name + ".ownedObjectModified(" + nameOf(pObject) + ")");
  }

  static std::string nameOf(const OdDbObject* pObject)
  {
    const CoreObject* pCore = dynamic_cast<const CoreObject*>(pObject);
    return pCore ? pCore->name : "?";
  }

 private:
  int m_value = 0;
};

typedef OdSmartPtr<CoreObject> CoreObjectPtr;

OdRxObjectPtr CoreObject::pseudoConstructor()
{
  return OdRxObjectPtr(new CoreObject, kOdRxObjAttach);
}

ODRX_USER_CONS_DEFINE_MEMBERS(CoreObject, OdDbObject)

// Writes every notification it receives into the log.
class LogReactor : public OdDbObjectReactor
{
 public:
  std::string tag = "r";
  LogReactor* pRemoveOnModified = nullptr;

  void erased(const OdDbObject*, bool erasing) override { note(tag + ".erased(" + (erasing ? "1" : "0") + ")"); }
  void objectDeleted(const OdDbObject* pObject) override { note(tag + ".objectDeleted(" + CoreObject::nameOf(pObject) + ")"); }
  void openedForModify(const OdDbObject*) override { note(tag + ".openedForModify"); }
  void modificationEnded(const OdDbObject*) override { note(tag + ".modificationEnded"); }
  void modified(const OdDbObject* pObject) override
  {
    note(tag + ".modified");
    if (pRemoveOnModified) const_cast<OdDbObject*>(pObject)->removeReactor(pRemoveOnModified);
  }
  void modifiedByUndo(const OdDbObject*) override { note(tag + ".modifiedByUndo"); }
  void modifiedXData(const OdDbObject*) override { note(tag + ".modifiedXData"); }
  void erasedByUndo(const OdDbObject*) override { note(tag + ".erasedByUndo"); }
  void unerasedByUndo(const OdDbObject*) override { note(tag + ".unerasedByUndo"); }
  void closed(const OdDbObjectId&) override { note(tag + ".closed"); }
};

class LogDbReactor : public OdDbDatabaseReactor
{
 public:
  void objectAdded(const OdDbDatabase*, const OdDbObject*) override { note("db.objectAdded"); }
  void objectRemovedByUndo(const OdDbDatabase*, const OdDbObject*) override { note("db.objectRemovedByUndo"); }
  void objectRestoredByUndo(const OdDbDatabase*, const OdDbObject*) override { note("db.objectRestoredByUndo"); }
  void objectOpenedForModify(const OdDbDatabase*, const OdDbObject*) override { note("db.objectOpenedForModify"); }
  void objectModified(const OdDbDatabase*, const OdDbObject*) override { note("db.objectModified"); }
  void objectEraseChanged(const OdDbDatabase*, const OdDbObject*, bool erased) override
  {
    note(std::string("db.objectEraseChanged(") + (erased ? "1" : "0") + ")");
  }
};

// An object overrule that logs, optionally fails the open, and otherwise passes on.
class LogObjectRule : public OdDbObjectOverrule
{
 public:
  std::string tag;
  bool applicable = true;
  OdResult openResult = eOk;
  mutable int applicableCalls = 0;

  bool isApplicable(const OdRxObject*) const override
  {
    ++applicableCalls;
    return applicable;
  }
  OdResult open(OdDbObject* pSubject, int mode) override
  {
    note(tag + ".open");
    return openResult == eOk ? OdDbObjectOverrule::open(pSubject, mode) : openResult;
  }
  void close(OdDbObject* pSubject) override
  {
    note(tag + ".close");
    OdDbObjectOverrule::close(pSubject);
  }
};

class FixedClassIdRule : public OdDbPropertiesOverrule
{
 public:
  bool isApplicable(const OdRxObject*) const override { return true; }
  OdResult getClassID(const OdDbObject*, OdGUID*) override { return eOk; }
};

// Stands in a stub's slot and produces the object on first open, as the file
// loaders' resolvers do; produces nothing when `empty`.
class TestResolver : public OdRxObject
{
 public:
  OdDbStub* pStub = nullptr;
  bool empty = false;
  int loads = 0;

  OdRxObject* queryInterface(const OdRxClass* pClass) const override
  {
    if (pClass != OdDbObject::classDesc()) return OdRxObject::queryInterface(pClass);
    TestResolver* pThis = const_cast<TestResolver*>(this);
    ++pThis->loads;
    if (empty) return nullptr;
    CoreObject* pObject = new CoreObject;  // the creation reference goes to the caller
    pObject->name = "loaded";
    pStub->bindObject(pObject);             // replaces this resolver in the slot
    pObject->impl()->setOpenMode(kOpenClosed);
    return pObject;
  }
};

// Registers the classes of the object base (and the test classes) for the suite.
class ObjCore : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    // A class dictionary of the suite's own: the overrule lists live in it.
    s_pPrevious = odrxClassDictionaryPtr();
    s_pDictionary = new OdRxDictionaryPtr(odrxCreateSyncDictionary());
    odrxSetClassDictionaryPtr(s_pDictionary->get());
    s_classes = new ScopedClasses;
    addObjectCoreClasses(*s_classes)
        .add<OdDbObjectReactor>()
        .add<OdDbDatabaseReactor>()
        .add<OdRxOverrule>()
        .add<OdDbObjectOverrule>()
        .add<OdDbPropertiesOverrule>()
        .add<CoreObject>();
  }
  static void TearDownTestSuite()
  {
    delete s_classes;
    odrxSetClassDictionaryPtr(s_pPrevious);
    delete s_pDictionary;
  }

  void SetUp() override
  {
    g_log.clear();
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
  }
  void TearDown() override
  {
    OdRxOverrule::setIsOverruling(false);
    m_pDb.release();
  }

  // A new object added to the database; the caller's pointer still holds it open.
  CoreObjectPtr addNew(const std::string& name, OdDbObjectId ownerId = OdDbObjectId::kNull)
  {
    CoreObjectPtr pObject(new CoreObject, kOdRxObjAttach);
    pObject->name = name;
    m_pDb->addObject(pObject, ownerId);
    return pObject;
  }
  // A resident, closed object.
  OdDbObjectId addClosed(const std::string& name, OdDbObjectId ownerId = OdDbObjectId::kNull)
  {
    return addNew(name, ownerId)->objectId();
  }

  static OdDbStub* stub(const OdDbObjectId& id) { return id; }
  static OdDbObjectImpl* impl(const OdDbObject* pObject) { return pObject->impl(); }

  OdDbDatabasePtr m_pDb;
  static ScopedClasses* s_classes;
  static OdRxDictionaryPtr* s_pDictionary;
  static OdRxDictionary* s_pPrevious;
};

ScopedClasses* ObjCore::s_classes = nullptr;
OdRxDictionaryPtr* ObjCore::s_pDictionary = nullptr;
OdRxDictionary* ObjCore::s_pPrevious = nullptr;

// Adding objects ---------------------------------------------------------------

TEST_F(ObjCore, AddObjectMakesTheObjectResident)
{
  CoreObjectPtr pOwner = addNew("owner");
  CoreObjectPtr pObject(new CoreObject, kOdRxObjAttach);
  EXPECT_FALSE(pObject->isDatabaseResident());
  OdDbHandle handle;
  const OdDbObjectId id = m_pDb->addObject(pObject, pOwner->objectId(), handle);
  ASSERT_FALSE(id.isNull());
  EXPECT_EQ(OdUInt64(handle), OdUInt64(pOwner->getDbHandle()) + 1);  // the next free handle
  EXPECT_EQ(id.getHandle(), handle);
  EXPECT_EQ(pObject->objectId(), id);
  EXPECT_EQ(pObject->database(), m_pDb.get());
  EXPECT_EQ(id.database(), m_pDb.get());
  EXPECT_EQ(pObject->ownerId(), pOwner->objectId());
  EXPECT_EQ(m_pDb->idFromHandle(handle), id);
  EXPECT_TRUE(stub(id)->hasFlags(OdDbStub::kConverted));
  EXPECT_EQ(pObject->refCount(), 2);  // the caller's and the stub's
  EXPECT_TRUE(pObject->isWriteEnabled());
  EXPECT_TRUE(pObject->isNewObject());
  EXPECT_FALSE(pObject->isModifiedFlag());  // setting the owner does not mark it

  // Once resident, a second add changes nothing.
  OdDbHandle again;
  EXPECT_TRUE(m_pDb->addObject(pObject, OdDbObjectId::kNull, again).isNull());
  EXPECT_EQ(pObject->ownerId(), pOwner->objectId());
  EXPECT_TRUE(m_pDb->addObject(nullptr).isNull());
}

TEST_F(ObjCore, AddObjectRefusesTakenHandlesAndOtherDatabases)
{
  CoreObjectPtr pFirst = addNew("first");
  OdDbHandle taken = pFirst->getDbHandle();
  CoreObjectPtr pSecond(new CoreObject, kOdRxObjAttach);
  EXPECT_EQ(errorCode([&] { m_pDb->addObject(pSecond, OdDbObjectId::kNull, taken); }), eHandleAlreadyExists);
  EXPECT_FALSE(pSecond->isDatabaseResident());

  OdDbDatabasePtr pOther(new OdDbDatabase, kOdRxObjAttach);
  CoreObjectPtr pForeign(new CoreObject, kOdRxObjAttach);
  pOther->addObject(pForeign);
  EXPECT_EQ(errorCode([&] { m_pDb->addObject(pForeign); }), eWrongDatabase);

  // An explicit free handle is used as given.
  OdDbHandle chosen(0x400);
  EXPECT_EQ(m_pDb->addObject(pSecond, OdDbObjectId::kNull, chosen).getHandle(), OdDbHandle(0x400));
}

TEST_F(ObjCore, ObjectsGoWithTheirDatabaseAndHeldOnesAreDetached)
{
  std::atomic<int> destroyed(0);
  CoreObjectPtr pKept;
  {
    OdDbDatabasePtr pDb(new OdDbDatabase, kOdRxObjAttach);
    for (int i = 0; i < 3; ++i)
    {
      CoreObjectPtr pObject(new CoreObject, kOdRxObjAttach);
      pObject->pDestroyed = &destroyed;
      pDb->addObject(pObject);
      if (i == 0) pKept = pObject;
    }
  }
  EXPECT_EQ(destroyed.load(), 2);
  ASSERT_FALSE(pKept.isNull());
  EXPECT_EQ(pKept->refCount(), 1);
  EXPECT_FALSE(pKept->isPersistent());
  EXPECT_EQ(pKept->database(), nullptr);
  pKept.release();
  EXPECT_EQ(destroyed.load(), 3);
}

// Counts the stubs the default factory makes and frees.
struct CountingStubFactory : public OdDbStubExtFactory
{
  static int made;
  static int freed;
  OdDbStub* newStub(OdDbBaseDatabase* pDb, const OdDbHandle& handle) override
  {
    ++made;
    return OdDbStubExtFactory::newStub(pDb, handle);
  }
  void freeStub(OdDbStub* pStub) override
  {
    ++freed;
    OdDbStubExtFactory::freeStub(pStub);
  }
};
int CountingStubFactory::made = 0;
int CountingStubFactory::freed = 0;

OdDbStubFactory* newCountingStubFactory()
{
  return new CountingStubFactory;
}

TEST_F(ObjCore, NewDatabasesTakeTheirStubFactoryFromTheCreator)
{
  odDbSetStubFactoryCreator(&newCountingStubFactory);
  {
    OdDbDatabasePtr pDb(new OdDbDatabase, kOdRxObjAttach);
    odDbSetStubFactoryCreator(nullptr);  // the default again; the database keeps its own
    EXPECT_EQ(odDbStubFactoryCreator(), &odDbCreateDefaultStubFactory);
    CoreObjectPtr pObject(new CoreObject, kOdRxObjAttach);
    pDb->addObject(pObject);
    pDb->idFromHandle(OdDbHandle(0x77), true);
    EXPECT_EQ(CountingStubFactory::made, 2);
  }
  EXPECT_EQ(CountingStubFactory::freed, 2);
}

TEST_F(ObjCore, ErasingPermanentlyDetachesAHeldObject)
{
  const OdDbObjectId id = addClosed("x");
  CoreObjectPtr pObject = id.openObject(kOpenForRead);
  id.erasePermanently();
  EXPECT_TRUE(stub(id)->hasFlags(OdDbStub::kErasedPermanently));
  EXPECT_EQ(stub(id)->object, nullptr);
  EXPECT_TRUE(id.isErased());
  EXPECT_FALSE(pObject->isPersistent());
  EXPECT_EQ(pObject->database(), nullptr);
  EXPECT_EQ(pObject->refCount(), 1);
  OdDbObjectPtr pNone;
  EXPECT_EQ(id.openObjectCore(pNone, kOpenForRead, true), eObjectWasPermanentlyErased);
}

// Opening ----------------------------------------------------------------------

TEST_F(ObjCore, OpenModesSetTheirBits)
{
  struct Case
  {
    int mode;
    bool read, write, notify;
    int reported;
  };
  const Case cases[] = {
      {kOpenForRead, true, false, false, kOpenForRead},
      {kOpenForWrite, true, true, false, kOpenForWrite},
      {kOpenForNotify, true, true, true, kOpenForWrite},  // notify reports write
  };
  const OdDbObjectId id = addClosed("x");
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.mode);
    OdDbObjectPtr pObject;
    ASSERT_EQ(id.openObjectCore(pObject, c.mode), eOk);
    EXPECT_EQ(pObject->isReadEnabled(), c.read);
    EXPECT_EQ(pObject->isWriteEnabled(), c.write);
    EXPECT_EQ(pObject->isNotifyEnabled(), c.notify);
    EXPECT_EQ(impl(pObject)->openMode(), c.reported);
    pObject.release();
    // Closed again by the release: only the stub holds it.
    const OdDbObject* pHeld = static_cast<OdDbObject*>(stub(id)->object);
    EXPECT_EQ(impl(pHeld)->openMode(), kOpenClosed);
    EXPECT_EQ(pHeld->refCount(), 1);
  }
}

TEST_F(ObjCore, OpenStateChecks)
{
  const OdDbObjectId id = addClosed("x");
  CoreObjectPtr pObject = id.openObject(kOpenForRead);
  ASSERT_FALSE(pObject.isNull());
  EXPECT_EQ(pObject->value(), 0);
  EXPECT_EQ(errorCode([&] { pObject->assertNotifyEnabled(); }), eInvalidOpenState);
  try
  {
    pObject->setValue(1);
    FAIL() << "a read-open object was changed";
  }
  catch (const OdError_WithId& error)
  {
    EXPECT_EQ(error.code(), eNotOpenForWrite);
    EXPECT_EQ(error.objectId(), stub(id));
  }

  // A closed object refuses every accessor.
  CoreObjectPtr pLoose(new CoreObject, kOdRxObjAttach);
  impl(pLoose)->setOpenMode(kOpenClosed);
  EXPECT_EQ(errorCode([&] { pLoose->value(); }), eNotOpenForRead);
  EXPECT_EQ(errorCode([&] { pLoose->objectId(); }), eNotOpenForRead);
  EXPECT_EQ(errorCode([&] { impl(pLoose)->setOwnerId(id); }), eObjectNotInDatabase);
}

TEST_F(ObjCore, OpeningAnOpenObjectForWriteIsRefusedWhileItNotifiesOrIsUndone)
{
  struct Case
  {
    OdUInt32 flags;
    int mode;
    OdResult expected;
  };
  const Case cases[] = {
      {OdDbObjectImpl::kNotifying, kOpenForWrite, eWasNotifying},
      {OdDbObjectImpl::kNotifying, kOpenForNotify, eWasNotifying},
      {OdDbObjectImpl::kNotifying, kOpenForRead, eOk},
      {OdDbObjectImpl::kUndoing, kOpenForWrite, eWasOpenForUndo},
      {OdDbObjectImpl::kUndoing | OdDbObjectImpl::kChangedUnderUndoMark, kOpenForWrite, eOk},
      {OdDbObjectImpl::kUndoing, kOpenForRead, eOk},
  };
  const OdDbObjectId id = addClosed("x");
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.flags);
    OdDbObjectPtr pReader = id.openObject(kOpenForRead);
    impl(pReader)->setFlag(c.flags);
    OdDbObjectPtr pSecond;
    EXPECT_EQ(id.openObjectCore(pSecond, c.mode), c.expected);
    EXPECT_EQ(pSecond.isNull(), c.expected != eOk);
    impl(pReader)->setFlag(c.flags, false);
  }
}

TEST_F(ObjCore, UpgradeAndDowngrade)
{
  const OdDbObjectId id = addClosed("x");
  CoreObjectPtr pObject = id.openObject(kOpenForRead);
  pObject->upgradeOpen();
  EXPECT_TRUE(pObject->isWriteEnabled());
  EXPECT_EQ(pObject->subOpenCalls, 2);
  pObject->upgradeOpen();  // already open for write: not opened again
  EXPECT_EQ(pObject->subOpenCalls, 2);
  EXPECT_EQ(pObject->refCount(), 2);

  LogReactor* pReactor = new OdRxObjectImpl<LogReactor>;
  pObject->addReactor(pReactor);
  pReactor->release();
  pObject->setValue(5);
  g_log.clear();
  const int closes = pObject->subCloseCalls;
  pObject->downgradeOpen();
  EXPECT_FALSE(pObject->isWriteEnabled());
  EXPECT_TRUE(pObject->isReadEnabled());
  EXPECT_EQ(pObject->subCloseCalls, closes + 1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"r.modificationEnded", "r.closed"}));

  // Nothing happens to an object outside a database, or to the database itself.
  CoreObjectPtr pLoose(new CoreObject, kOdRxObjAttach);
  pLoose->downgradeOpen();
  EXPECT_TRUE(pLoose->isWriteEnabled());
  EXPECT_EQ(pLoose->subCloseCalls, 0);
  m_pDb->downgradeOpen();
  EXPECT_TRUE(m_pDb->isWriteEnabled());
}

TEST_F(ObjCore, SmallStateOperations)
{
  CoreObjectPtr pObject = addNew("x");
  pObject->adjustTransactionNesting(false);
  EXPECT_EQ(impl(pObject)->m_nTransactionNesting.load(), 0);
  pObject->adjustTransactionNesting(true);
  pObject->adjustTransactionNesting(false);
  pObject->adjustTransactionNesting(false);
  EXPECT_EQ(impl(pObject)->m_nTransactionNesting.load(), 0);

  impl(pObject)->setFlag(OdDbObjectImpl::kXDataModified);
  impl(pObject)->setModifiedNotified(false);
  EXPECT_FALSE(pObject->isXDataModified());
  EXPECT_FALSE(pObject->isModified());

  EXPECT_TRUE(pObject->isOnlyReference());
  OdDbObjectPtr pSecond = pObject.get();
  EXPECT_FALSE(pObject->isOnlyReference());
}

// Closing and notifications ----------------------------------------------------

TEST_F(ObjCore, ClosingANewObjectAnnouncesIt)
{
  const OdDbObjectId ownerId = addClosed("owner");
  OdDbDatabaseReactorPtr pDbReactor(new OdRxObjectImpl<LogDbReactor>, kOdRxObjAttach);
  m_pDb->addReactor(pDbReactor);
  CoreObjectPtr pObject = addNew("x", ownerId);
  OdDbObjectReactorPtr pReactor(new OdRxObjectImpl<LogReactor>, kOdRxObjAttach);
  pObject->addReactor(pReactor);
  const OdDbObjectId id = pObject->objectId();
  g_log.clear();
  pObject.release();
  const std::vector<std::string> expected = {
      "r.openedForModify",   "db.objectOpenedForModify", "db.objectAdded",
      "r.modificationEnded", "db.objectModified",        "owner.ownedObjectModified(x)",
      "r.closed"};
  EXPECT_EQ(g_log, expected);
  const OdDbObject* pHeld = static_cast<OdDbObject*>(stub(id)->object);
  EXPECT_FALSE(pHeld->isNewObject());
  EXPECT_EQ(impl(pHeld)->openMode(), kOpenClosed);
  EXPECT_TRUE(stub(id)->hasFlags(OdDbStub::kModifiedId));
}

TEST_F(ObjCore, ClosingAReadOpenObjectSendsNoModification)
{
  const OdDbObjectId id = addClosed("x");
  CoreObjectPtr pObject = id.openObject(kOpenForRead);
  OdDbObjectReactorPtr pReactor(new OdRxObjectImpl<LogReactor>, kOdRxObjAttach);
  pObject->addReactor(pReactor);
  const int closesBefore = pObject->subCloseCalls;
  CoreObject* pRaw = pObject.get();
  g_log.clear();
  pObject.release();
  EXPECT_EQ(pRaw->subCloseCalls, closesBefore + 1);
  EXPECT_TRUE(g_log.empty());
}

TEST_F(ObjCore, NotificationsOfAnUndoneErasure)
{
  OdDbDatabaseReactorPtr pDbReactor(new OdRxObjectImpl<LogDbReactor>, kOdRxObjAttach);
  m_pDb->addReactor(pDbReactor);
  const OdDbObjectId ownerId = addClosed("owner");
  const OdDbObjectId id = addClosed("x", ownerId);
  OdDbObjectPtr pObject = id.openObject(kOpenForWrite);
  OdDbObjectReactorPtr pReactor(new OdRxObjectImpl<LogReactor>, kOdRxObjAttach);
  pObject->addReactor(pReactor);
  impl(pObject)->setFlag(OdDbObjectImpl::kModified | OdDbObjectImpl::kUndoing |
                         OdDbObjectImpl::kPresenceChangedByUndo);
  stub(id)->setFlags(OdDbStub::kErased);
  g_log.clear();
  pObject.release();
  const std::vector<std::string> expected = {
      "r.modified",  "r.modifiedByUndo",          "r.erasedByUndo", "db.objectRemovedByUndo",
      "r.erased(1)", "db.objectEraseChanged(1)", "r.closed"};
  EXPECT_EQ(g_log, expected);
}

TEST_F(ObjCore, AnUnmodifiedObjectSendsNothingEvenWhenItsErasureChanged)
{
  OdDbDatabaseReactorPtr pDbReactor(new OdRxObjectImpl<LogDbReactor>, kOdRxObjAttach);
  m_pDb->addReactor(pDbReactor);
  const OdDbObjectId id = addClosed("x");
  OdDbObjectPtr pObject = id.openObject(kOpenForWrite);
  OdDbObjectReactorPtr pReactor(new OdRxObjectImpl<LogReactor>, kOdRxObjAttach);
  pObject->addReactor(pReactor);
  stub(id)->setFlags(OdDbStub::kErased);
  g_log.clear();
  pObject.release();
  EXPECT_TRUE(g_log.empty());
}

TEST_F(ObjCore, PassesSkipRemovedReactorsAndTheObjectItself)
{
  const OdDbObjectId listenerId = addClosed("listener");
  const OdDbObjectId id = addClosed("x");
  OdDbObjectPtr pObject = id.openObject(kOpenForWrite);
  pObject->addPersistentReactor(id);  // its own id: never told
  pObject->addPersistentReactor(listenerId);
  pObject->addPersistentReactor(listenerId);  // kept once
  EXPECT_EQ(pObject->getPersistentReactors().size(), 2u);
  OdRxObjectImpl<LogReactor>* pFirst = new OdRxObjectImpl<LogReactor>;
  OdRxObjectImpl<LogReactor>* pSecond = new OdRxObjectImpl<LogReactor>;
  pFirst->tag = "first";
  pSecond->tag = "second";
  pFirst->pRemoveOnModified = pSecond;
  pObject->addReactor(pFirst);
  pObject->addReactor(pSecond);
  pFirst->release();
  pSecond->release();
  g_log.clear();
  impl(pObject)->setFlag(OdDbObjectImpl::kModified);
  impl(pObject)->fireModified(pObject);
  EXPECT_EQ(g_log, (std::vector<std::string>{"first.modified", "listener hears modified of x"}));
  EXPECT_FALSE(pObject->isNotifying());
  // The listener was opened for notify and closed again.
  EXPECT_EQ(impl(static_cast<OdDbObject*>(stub(listenerId)->object))->openMode(), kOpenClosed);
  EXPECT_EQ(pObject->getTransientReactors().size(), 1u);
}

TEST_F(ObjCore, TheLastReleaseTellsTransientReactorsUnlessPagedOut)
{
  OdDbObjectReactorPtr pReactor(new OdRxObjectImpl<LogReactor>, kOdRxObjAttach);
  {
    CoreObjectPtr pLoose(new CoreObject, kOdRxObjAttach);
    pLoose->name = "loose";
    pLoose->addReactor(pReactor);
  }
  EXPECT_EQ(g_log, (std::vector<std::string>{"r.objectDeleted(loose)"}));

  // A paged-out object's stub drops it without a word.
  g_log.clear();
  std::atomic<int> destroyed(0);
  const OdDbObjectId id = addClosed("paged");
  CoreObject* pHeld = static_cast<CoreObject*>(stub(id)->object);
  pHeld->pDestroyed = &destroyed;
  {
    OdDbObjectPtr pObject = id.openObject(kOpenForRead);
    pObject->addReactor(pReactor);
  }
  stub(id)->setFlags(OdDbStub::kPagedOut);
  stub(id)->object = nullptr;
  pHeld->release();
  EXPECT_EQ(destroyed.load(), 1);
  EXPECT_TRUE(g_log.empty());
}

TEST_F(ObjCore, AThrowingReactorStopsThePassButNotTheRelease)
{
  struct ThrowingReactor : public OdDbObjectReactor
  {
    void modificationEnded(const OdDbObject*) override { throw OdError(eInvalidInput); }
  };
  const OdDbObjectId id = addClosed("x");
  CoreObjectPtr pObject = id.openObject(kOpenForWrite);
  OdDbObjectReactorPtr pReactor(new OdRxObjectImpl<ThrowingReactor>, kOdRxObjAttach);
  pObject->addReactor(pReactor);
  pObject->setValue(3);
  EXPECT_EQ(errorCode([&] { impl(pObject)->fireModificationEnded(pObject); }), eInvalidInput);
  EXPECT_FALSE(pObject->isNotifying());
  pObject.release();  // must not throw out of the release
  const OdDbObject* pHeld = static_cast<OdDbObject*>(stub(id)->object);
  EXPECT_EQ(impl(pHeld)->openMode(), kOpenClosed);
  EXPECT_FALSE(pHeld->isNotifying());
}

// Ids: erasure, validity, redirection, comparison ------------------------------

TEST_F(ObjCore, ErasedAndValidIds)
{
  const OdDbObjectId id = addClosed("x");
  EXPECT_TRUE(id.isValid());
  EXPECT_FALSE(id.isErased());
  stub(id)->setFlags(OdDbStub::kErased);
  EXPECT_TRUE(id.isErased());
  OdDbObjectPtr pObject;
  EXPECT_EQ(id.openObjectCore(pObject, kOpenForRead), eObjectWasErased);
  EXPECT_TRUE(pObject.isNull());
  EXPECT_EQ(id.openObjectCore(pObject, kOpenForRead, true), eOk);  // erased objects on request
  EXPECT_TRUE(pObject->isErased());
  pObject.release();
  try
  {
    id.openObjectOrThrow(kOpenForWrite);
    FAIL();
  }
  catch (const OdError_WithId& error)
  {
    EXPECT_EQ(error.code(), eObjectWasErased);
    EXPECT_EQ(error.objectId(), stub(id));
  }

  // An empty stub exists only while a partial load is loading it.
  const OdDbObjectId empty = m_pDb->idFromHandle(OdDbHandle(0x900), true);
  struct Case
  {
    bool partial, loading, valid, erased;
  };
  const Case cases[] = {
      {false, false, false, true}, {false, true, false, true}, {true, false, false, true}, {true, true, true, false}};
  for (const Case& c : cases)
  {
    m_pDb->impl()->m_bPartialLoad = c.partial;
    stub(empty)->clearFlags(OdDbStub::kLoading);
    if (c.loading) stub(empty)->setFlags(OdDbStub::kLoading);
    EXPECT_EQ(empty.isValid(), c.valid) << c.partial << c.loading;
    EXPECT_EQ(empty.isErased(), c.erased) << c.partial << c.loading;
  }
  m_pDb->impl()->m_bPartialLoad = false;

  const OdDbObjectId null;
  EXPECT_FALSE(null.isValid());
  EXPECT_TRUE(null.isErased());
  EXPECT_EQ(null.openObjectCore(pObject, kOpenForRead), eNullObjectId);
  EXPECT_EQ(&null.getHandle(), &OdDbObjectId::kNull.getHandle());  // one static zero handle
  EXPECT_TRUE(null.getHandle().isNull());
  EXPECT_EQ(null.objectClass(), OdRxObject::classDesc());
  EXPECT_EQ(id.objectClass(), CoreObject::classDesc());
}

TEST_F(ObjCore, EffectiveErasureFollowsTheOwners)
{
  const OdDbObjectId top = addClosed("top");
  const OdDbObjectId middle = addClosed("middle", top);
  const OdDbObjectId leaf = addClosed("leaf", middle);
  EXPECT_FALSE(leaf.isEffectivelyErased());
  stub(top)->setFlags(OdDbStub::kErased);
  EXPECT_TRUE(leaf.isEffectivelyErased());
  stub(top)->clearFlags(OdDbStub::kErased);
  // Owners that loop end the walk.
  stub(top)->owner = stub(leaf);
  EXPECT_FALSE(leaf.isEffectivelyErased());
}

TEST_F(ObjCore, RedirectedIds)
{
  OdDbDatabasePtr pHost(new OdDbDatabase, kOdRxObjAttach);
  const OdDbObjectId target = addClosed("target");
  // Ids of the host that stand for the target.
  const OdDbObjectId first = pHost->idFromHandle(OdDbHandle(0x10), true);
  const OdDbObjectId second = pHost->idFromHandle(OdDbHandle(0x11), true);
  for (OdDbStub* pStub : {stub(first), stub(second)})
  {
    pStub->setFlags(OdDbStub::kRedirect);
    oddbSetStubExtValue(pStub, OdDbStub::kHasMappedId, reinterpret_cast<OdUInt64>(stub(target)));
  }
  EXPECT_EQ(first.getHandle(), target.getHandle());
  EXPECT_EQ(first.database(), m_pDb.get());
  EXPECT_TRUE(first == target);     // different databases: compared after redirection
  EXPECT_FALSE(first == second);    // one database: compared by stub address
  EXPECT_FALSE(first < target || target < first);
  EXPECT_TRUE(first <= target && first >= target);
  CoreObjectPtr pObject = first.openObject(kOpenForRead);
  ASSERT_FALSE(pObject.isNull());
  EXPECT_EQ(pObject->name, "target");
  pObject.release();
  OdDbObjectId resolved = first;
  resolved.resolveRedirection();
  EXPECT_EQ(stub(resolved), stub(target));

  // Without a mapped id the id behaves as null.
  const OdDbObjectId orphan = pHost->idFromHandle(OdDbHandle(0x12), true);
  stub(orphan)->setFlags(OdDbStub::kRedirect);
  OdDbObjectPtr pNone;
  EXPECT_EQ(orphan.openObjectCore(pNone, kOpenForRead), eNullObjectId);
  EXPECT_TRUE(orphan.getHandle().isNull());
  EXPECT_EQ(orphan.database(), nullptr);
  resolved = orphan;
  resolved.resolveRedirection();
  EXPECT_TRUE(resolved.isNull());

  // Redirected to itself: an ordinary id.
  const OdDbObjectId self = addClosed("self");
  stub(self)->setFlags(OdDbStub::kRedirect);
  oddbSetStubExtValue(stub(self), OdDbStub::kHasMappedId, reinterpret_cast<OdUInt64>(stub(self)));
  EXPECT_FALSE(self.openObject(kOpenForRead).isNull());

  // A loop of redirections has no target.
  oddbSetStubExtValue(stub(first), OdDbStub::kHasMappedId, reinterpret_cast<OdUInt64>(stub(second)));
  oddbSetStubExtValue(stub(second), OdDbStub::kHasMappedId, reinterpret_cast<OdUInt64>(stub(first)));
  EXPECT_EQ(first.openObjectCore(pNone, kOpenForRead), eNullObjectId);
}

TEST_F(ObjCore, ExtensionValuesKeepTheirKindOrder)
{
  const OdDbObjectId id = m_pDb->idFromHandle(OdDbHandle(0x20), true);
  OdDbStub* pStub = stub(id);
  oddbSetStubExtValue(pStub, OdDbStub::kHasMappedId, 0x1111);
  EXPECT_TRUE(pStub->hasFlags(OdDbStub::kSingleExtValue));  // one value lives in the word
  oddbSetStubExtValue(pStub, OdDbStub::kHasPagerData, 0x3333);
  oddbSetStubExtValue(pStub, OdDbStub::kHasIndexData, 0x2222);
  EXPECT_FALSE(pStub->hasFlags(OdDbStub::kSingleExtValue));
  // The chain is index data, mapped id, pager data.
  const OdUInt64* pNode = static_cast<const OdUInt64*>(pStub->link);
  EXPECT_EQ(pNode[0], 0x2222u);
  EXPECT_EQ(oddbStubExtValue(pStub, OdDbStub::kHasMappedId), 0x1111u);
  EXPECT_EQ(oddbStubExtValue(pStub, OdDbStub::kHasPagerData), 0x3333u);
  oddbSetStubExtValue(pStub, OdDbStub::kHasMappedId, 0x4444);
  EXPECT_EQ(oddbStubExtValue(pStub, OdDbStub::kHasMappedId), 0x4444u);
  oddbClearStubExtValue(pStub, OdDbStub::kHasIndexData);
  oddbClearStubExtValue(pStub, OdDbStub::kHasPagerData);
  EXPECT_TRUE(pStub->hasFlags(OdDbStub::kSingleExtValue));
  EXPECT_EQ(oddbStubExtValue(pStub, OdDbStub::kHasMappedId), 0x4444u);
  EXPECT_EQ(oddbStubExtValue(pStub, OdDbStub::kHasIndexData), 0u);
  // The chain of the rest is freed with the database (leak checks cover it).
  oddbSetStubExtValue(pStub, OdDbStub::kHasIndexData, 1);
}

// Loading through a resolver ---------------------------------------------------

TEST_F(ObjCore, ResolverLoadsOnFirstOpen)
{
  const OdDbObjectId id = m_pDb->idFromHandle(OdDbHandle(0x30), true);
  OdSmartPtr<OdRxObjectImpl<TestResolver>> pResolver(new OdRxObjectImpl<TestResolver>, kOdRxObjAttach);
  pResolver->pStub = stub(id);
  stub(id)->object = pResolver.get();
  pResolver->addRef();
  stub(id)->setFlags(OdDbStub::kLoadResolver);
  EXPECT_TRUE(id.isLoadDeferred());
  EXPECT_EQ(id.objectClass(), CoreObject::classDesc());  // loads it
  EXPECT_EQ(pResolver->loads, 1);
  EXPECT_FALSE(id.isLoadDeferred());
  CoreObjectPtr pObject = id.openObject(kOpenForWrite);
  ASSERT_FALSE(pObject.isNull());
  EXPECT_EQ(pObject->name, "loaded");
  EXPECT_EQ(pObject->objectId(), id);
  EXPECT_EQ(pResolver->loads, 1);
  EXPECT_EQ(pResolver->refCount(), 1);  // the slot let go of it
}

TEST_F(ObjCore, AResolverWithoutObjectErasesTheIdPermanently)
{
  const OdDbObjectId id = m_pDb->idFromHandle(OdDbHandle(0x31), true);
  OdRxObjectImpl<TestResolver>* pResolver = new OdRxObjectImpl<TestResolver>;
  pResolver->pStub = stub(id);
  pResolver->empty = true;
  stub(id)->object = pResolver;
  stub(id)->setFlags(OdDbStub::kLoadResolver);
  OdDbObjectPtr pObject;
  EXPECT_EQ(id.openObjectCore(pObject, kOpenForRead), eObjectWasPermanentlyErased);
  EXPECT_TRUE(stub(id)->hasFlags(OdDbStub::kErasedPermanently));
  EXPECT_TRUE(id.isErased());
  EXPECT_EQ(id.openObjectCore(pObject, kOpenForRead), eObjectWasErased);

  // Binding an object brings the id back.
  CoreObjectPtr pNew(new CoreObject, kOdRxObjAttach);
  id.bindObject(pNew);
  EXPECT_FALSE(id.isErased());
  EXPECT_EQ(pNew->objectId(), id);
  EXPECT_EQ(pNew->refCount(), 2);  // the resolver went with the slot (leak checks cover it)
}

// Overrules --------------------------------------------------------------------

TEST_F(ObjCore, OpenAndCloseOverrules)
{
  OdStaticRxObject<LogObjectRule> first;
  OdStaticRxObject<LogObjectRule> second;
  first.tag = "A";
  second.tag = "B";
  ASSERT_EQ(OdRxOverrule::addOverrule(CoreObject::classDesc(), &first, true), eOk);
  ASSERT_EQ(OdRxOverrule::addOverrule(CoreObject::classDesc(), &second, true), eOk);
  const OdDbObjectId id = addClosed("x");

  // Off: no overrule is asked.
  CoreObjectPtr pObject = id.openObject(kOpenForRead);
  pObject.release();
  EXPECT_EQ(first.applicableCalls + second.applicableCalls, 0);
  EXPECT_TRUE(g_log.empty());

  OdRxOverrule::setIsOverruling(true);
  const int closes = static_cast<CoreObject*>(stub(id)->object)->subCloseCalls;
  pObject = id.openObject(kOpenForRead);
  pObject.release();
  EXPECT_EQ(g_log, (std::vector<std::string>{"A.open", "B.open", "A.close", "B.close"}));
  EXPECT_EQ(static_cast<CoreObject*>(stub(id)->object)->subCloseCalls, closes + 1);  // B's close reached it

  // A rule that does not apply is passed over.
  g_log.clear();
  first.applicable = false;
  pObject = id.openObject(kOpenForRead);
  pObject.release();
  EXPECT_EQ(g_log, (std::vector<std::string>{"B.open", "B.close"}));

  // A failing open fails the open and takes the mode bit back.
  g_log.clear();
  OdDbObjectPtr pReader = id.openObject(kOpenForRead);
  const int opens = static_cast<CoreObject*>(pReader.get())->subOpenCalls;
  second.openResult = eNotApplicable;
  OdDbObjectPtr pWriter;
  EXPECT_EQ(id.openObjectCore(pWriter, kOpenForWrite), eNotApplicable);
  EXPECT_TRUE(pWriter.isNull());
  EXPECT_FALSE(pReader->isWriteEnabled());
  EXPECT_TRUE(pReader->isReadEnabled());
  EXPECT_EQ(static_cast<CoreObject*>(pReader.get())->subOpenCalls, opens);  // B failed before it
  pReader.release();

  OdRxOverrule::setIsOverruling(false);
  OdRxOverrule::removeOverrule(CoreObject::classDesc(), &first);
  OdRxOverrule::removeOverrule(CoreObject::classDesc(), &second);
}

TEST_F(ObjCore, ClassIdThroughPropertiesOverrule)
{
  CoreObjectPtr pObject = addNew("x");
  OdGUID clsid;
  EXPECT_EQ(pObject->getClassID(&clsid), eNotImplementedYet);
  OdStaticRxObject<FixedClassIdRule> rule;
  ASSERT_EQ(OdRxOverrule::addOverrule(CoreObject::classDesc(), &rule), eOk);
  OdRxOverrule::setIsOverruling(true);
  EXPECT_EQ(pObject->getClassID(&clsid), eOk);
  OdRxOverrule::setIsOverruling(false);
  OdRxOverrule::removeOverrule(CoreObject::classDesc(), &rule);
}

// Multi-threading modes --------------------------------------------------------

TEST_F(ObjCore, ModeOneSharesReadOpenObjects)
{
  const OdDbObjectId id = addClosed("x");
  m_pDb->setMultiThreadedMode(1);
  EXPECT_EQ(m_pDb->impl()->m_mutexTable.bucketCount(), 97u);
  OdDbObjectPtr pFirst = id.openObject(kOpenForRead);
  EXPECT_TRUE(stub(id)->hasFlags(OdDbStub::kHeldOpenForRead));
  pFirst.release();  // held by the stub: stays open
  CoreObject* pHeld = static_cast<CoreObject*>(stub(id)->object);
  EXPECT_TRUE(pHeld->isReadEnabled());
  const int opens = pHeld->subOpenCalls;
  OdDbObjectPtr pSecond = id.openObject(kOpenForRead);
  EXPECT_EQ(pSecond.get(), pHeld);
  EXPECT_EQ(pHeld->subOpenCalls, opens);  // no open state changed
  pSecond.release();

  // Writing drops the stub's hold; the release closes the object again.
  OdDbObjectPtr pWriter = id.openObject(kOpenForWrite);
  EXPECT_FALSE(stub(id)->hasFlags(OdDbStub::kHeldOpenForRead));
  pWriter.release();
  EXPECT_EQ(impl(pHeld)->openMode(), kOpenClosed);
  EXPECT_EQ(pHeld->refCount(), 1);

  // Leaving mode 1 releases every held object.
  id.openObject(kOpenForRead);
  EXPECT_EQ(pHeld->refCount(), 2);
  m_pDb->setMultiThreadedMode(0);
  EXPECT_EQ(pHeld->refCount(), 1);
  EXPECT_FALSE(stub(id)->hasFlags(OdDbStub::kHeldOpenForRead | OdDbStub::kNoObjectMutex));
}

TEST_F(ObjCore, ModeOneTwoThreadsOpenForRead)
{
  std::vector<OdDbObjectId> ids;
  for (int i = 0; i < 8; ++i)
    ids.push_back(addClosed("x" + std::to_string(i)));
  m_pDb->setMultiThreadedMode(1);
  ++odRunningThreadCount();  // the locking path runs only while threads run
  std::atomic<int> failures(0);
  auto reader = [&]() {
    for (int round = 0; round < 200; ++round)
    {
      for (const OdDbObjectId& id : ids)
      {
        CoreObjectPtr pObject = id.openObject(kOpenForRead);
        if (pObject.isNull() || !pObject->isReadEnabled() || pObject->value() != 0) ++failures;
      }
    }
  };
  std::thread first(reader);
  std::thread second(reader);
  first.join();
  second.join();
  --odRunningThreadCount();
  EXPECT_EQ(failures.load(), 0);
  for (const OdDbObjectId& id : ids)
  {
    EXPECT_TRUE(stub(id)->hasFlags(OdDbStub::kHeldOpenForRead));
    EXPECT_EQ(m_pDb->impl()->m_mutexTable.findEntry(stub(id)), nullptr);  // entries given back
    EXPECT_EQ(static_cast<OdDbObject*>(stub(id)->object)->refCount(), 2);
  }
  m_pDb->setMultiThreadedMode(0);
}

TEST_F(ObjCore, MutexTableEntriesAreCountedAndGivenBack)
{
  OdDbStubMutexTable table;
  OdDbStub* pStub = reinterpret_cast<OdDbStub*>(std::uintptr_t(0x1000));
  EXPECT_THROW(table.lock(pStub), OdError_InvalidIndex);  // no buckets outside mode 1
  table.resize(OdDbStubMutexTable::kBucketCount);
  // Two stubs of one bucket: the first takes the embedded entry, the second a new one.
  OdDbStub* pSame = reinterpret_cast<OdDbStub*>(std::uintptr_t(0x1000 + 97 * 16));
  table.lock(pStub);
  table.lock(pStub);  // recursive
  table.lock(pSame);
  EXPECT_EQ(table.findEntry(pStub)->count, 2);
  EXPECT_EQ(table.findEntry(pSame)->count, 1);
  table.unlock(pSame);
  EXPECT_EQ(table.findEntry(pSame), nullptr);
  table.unlock(pStub);
  table.unlock(pStub);
  EXPECT_EQ(table.findEntry(pStub), nullptr);
  table.lock(pSame);  // reuses the embedded entry and its mutex
  table.unlock(pSame);
}

TEST_F(ObjCore, ModeTwoOpensOnlyPreOpenedObjects)
{
  const OdDbObjectId held = addClosed("held");
  const OdDbObjectId other = addClosed("other");
  m_pDb->setMultiThreadedMode(1);
  held.openObject(kOpenForRead);  // now held open by its stub
  m_pDb->setMultiThreadedMode(2);
  m_pDb->impl()->m_bPartialLoad = true;
  EXPECT_FALSE(held.openObject(kOpenForWrite).isNull());  // whatever the mode
  EXPECT_EQ(errorCode([&] { other.openObject(kOpenForRead); }), eWrongObjectType);
  m_pDb->impl()->m_bPartialLoad = false;
  // The hold of mode 1 is dropped with the database.
}

// Failed and interrupted opens ------------------------------------------------

// An object overrule whose open throws.
class ThrowingOpenRule : public OdDbObjectOverrule
{
 public:
  bool isApplicable(const OdRxObject*) const override { return true; }
  OdResult open(OdDbObject*, int) override { throw OdError(eInvalidInput); }
  void close(OdDbObject* pSubject) override
  {
    note("close");
    OdDbObjectOverrule::close(pSubject);
  }
};

TEST_F(ObjCore, AFailedOpenLeavesTheOpenStateAsItWasAndClosesNothing)
{
  OdStaticRxObject<LogObjectRule> rule;
  rule.tag = "A";
  ASSERT_EQ(OdRxOverrule::addOverrule(CoreObject::classDesc(), &rule, true), eOk);
  const OdDbObjectId id = addClosed("x");
  CoreObject* pObject = static_cast<CoreObject*>(stub(id)->object);
  OdRxOverrule::setIsOverruling(true);
  rule.openResult = eNotApplicable;

  // Closed before: the failed open neither leaves bits behind nor runs a close.
  for (int mode : {kOpenForRead, kOpenForWrite, kOpenForNotify})
  {
    SCOPED_TRACE(mode);
    g_log.clear();
    const int closes = pObject->subCloseCalls;
    OdDbObjectPtr pResult;
    EXPECT_EQ(id.openObjectCore(pResult, mode), eNotApplicable);
    EXPECT_TRUE(pResult.isNull());
    EXPECT_EQ(g_log, (std::vector<std::string>{"A.open"}));
    EXPECT_EQ(pObject->subCloseCalls, closes);
    EXPECT_EQ(impl(pObject)->openMode(), kOpenClosed);
    EXPECT_EQ(pObject->refCount(), 1);
  }

  // Open for notify before: a failed open keeps every bit of that open.
  rule.openResult = eOk;
  OdDbObjectPtr pNotified = id.openObject(kOpenForNotify);
  ASSERT_TRUE(pNotified->isNotifyEnabled());
  rule.openResult = eNotApplicable;
  for (int mode : {kOpenForRead, kOpenForWrite, kOpenForNotify})
  {
    SCOPED_TRACE(mode);
    OdDbObjectPtr pResult;
    EXPECT_EQ(id.openObjectCore(pResult, mode), eNotApplicable);
    EXPECT_TRUE(pNotified->isNotifyEnabled());
    EXPECT_TRUE(pNotified->isWriteEnabled());
    EXPECT_TRUE(pNotified->isReadEnabled());
  }
  pNotified.release();
  OdRxOverrule::setIsOverruling(false);
  OdRxOverrule::removeOverrule(CoreObject::classDesc(), &rule);
}

TEST_F(ObjCore, AThrowingOpenRollsTheOpenBackBeforeTheErrorLeaves)
{
  OdStaticRxObject<ThrowingOpenRule> rule;
  const OdDbObjectId id = addClosed("x");
  CoreObject* pObject = static_cast<CoreObject*>(stub(id)->object);
  OdDbObjectPtr pReader = id.openObject(kOpenForRead);
  ASSERT_EQ(OdRxOverrule::addOverrule(CoreObject::classDesc(), &rule, true), eOk);
  OdRxOverrule::setIsOverruling(true);

  // Open for read by another: a throwing write open must not leave it writable.
  OdDbObjectPtr pResult;
  EXPECT_EQ(errorCode([&] { id.openObjectCore(pResult, kOpenForWrite); }), eInvalidInput);
  EXPECT_TRUE(pResult.isNull());
  EXPECT_FALSE(pReader->isWriteEnabled());
  EXPECT_TRUE(pReader->isReadEnabled());
  EXPECT_EQ(pObject->refCount(), 2);  // the stub and pReader
  pReader.release();

  // Closed before: it stays closed, no close runs, and the caller's pointer is null.
  g_log.clear();
  EXPECT_EQ(errorCode([&] { id.openObjectCore(pResult, kOpenForWrite); }), eInvalidInput);
  EXPECT_TRUE(pResult.isNull());
  EXPECT_TRUE(g_log.empty());
  EXPECT_EQ(impl(pObject)->openMode(), kOpenClosed);
  EXPECT_EQ(pObject->refCount(), 1);
  EXPECT_EQ(errorCode([&] { id.openObjectOrThrow(kOpenForRead); }), eInvalidInput);
  EXPECT_EQ(impl(pObject)->openMode(), kOpenClosed);

  // Mode 1 under the lock: the per-object entry is given back.
  m_pDb->setMultiThreadedMode(1);
  ++odRunningThreadCount();
  EXPECT_EQ(errorCode([&] { id.openObjectCore(pResult, kOpenForRead); }), eInvalidInput);
  --odRunningThreadCount();
  EXPECT_EQ(m_pDb->impl()->m_mutexTable.findEntry(stub(id)), nullptr);
  EXPECT_FALSE(stub(id)->hasFlags(OdDbStub::kHeldOpenForRead));
  EXPECT_EQ(impl(pObject)->openMode(), kOpenClosed);
  m_pDb->setMultiThreadedMode(0);

  OdRxOverrule::setIsOverruling(false);
  OdRxOverrule::removeOverrule(CoreObject::classDesc(), &rule);
}

TEST_F(ObjCore, ErasingPermanentlyInModeOneDropsTheStubsHold)
{
  std::atomic<int> destroyed(0);
  const OdDbObjectId alone = addClosed("alone");
  const OdDbObjectId shared = addClosed("shared");
  static_cast<CoreObject*>(stub(alone)->object)->pDestroyed = &destroyed;
  m_pDb->setMultiThreadedMode(1);
  alone.openObject(kOpenForRead);  // held open by the stub only
  CoreObjectPtr pReader = shared.openObject(kOpenForRead);
  ASSERT_TRUE(stub(alone)->hasFlags(OdDbStub::kHeldOpenForRead));
  ASSERT_TRUE(stub(shared)->hasFlags(OdDbStub::kHeldOpenForRead));

  // Held by the stub alone: the hold closes it, and the slot keeps it until the
  // stub goes, as for any object only its stub holds.
  alone.erasePermanently();
  EXPECT_FALSE(stub(alone)->hasFlags(OdDbStub::kHeldOpenForRead));
  EXPECT_TRUE(alone.isErased());
  ASSERT_NE(stub(alone)->object, nullptr);
  EXPECT_EQ(static_cast<OdDbObject*>(stub(alone)->object)->refCount(), 1);
  EXPECT_EQ(impl(static_cast<OdDbObject*>(stub(alone)->object))->openMode(), kOpenClosed);
  EXPECT_EQ(destroyed.load(), 0);

  shared.erasePermanently();
  EXPECT_FALSE(stub(shared)->hasFlags(OdDbStub::kHeldOpenForRead));
  EXPECT_FALSE(pReader->isPersistent());
  EXPECT_EQ(pReader->refCount(), 1);  // the reader's alone
  m_pDb->setMultiThreadedMode(0);
  m_pDb.release();
  EXPECT_EQ(destroyed.load(), 1);
}

TEST_F(ObjCore, AFailedAddLeavesTheObjectFreeForAnyDatabase)
{
  OdDbHandle taken = addNew("first")->getDbHandle();
  CoreObjectPtr pObject(new CoreObject, kOdRxObjAttach);
  EXPECT_EQ(errorCode([&] { m_pDb->addObject(pObject, OdDbObjectId::kNull, taken); }), eHandleAlreadyExists);
  EXPECT_EQ(pObject->database(), nullptr);
  OdDbDatabasePtr pOther(new OdDbDatabase, kOdRxObjAttach);
  const OdDbObjectId id = pOther->addObject(pObject);
  EXPECT_EQ(id.database(), pOther.get());
  pObject.release();
}

TEST_F(ObjCore, AReleaseInModeOneWithoutMutexTableStillCloses)
{
  // Mode 1 stays stored when its table cannot grow; opens then report the
  // missing bucket, but a release runs in destructors and must not throw.
  const OdDbObjectId id = addClosed("x");
  m_pDb->setMultiThreadedMode(1);
  m_pDb->impl()->m_mutexTable.resize(0);
  CoreObjectPtr pWriter = id.openObject(kOpenForWrite);
  ASSERT_FALSE(pWriter.isNull());
  CoreObject* pObject = pWriter.get();
  ++odRunningThreadCount();
  EXPECT_THROW(id.openObject(kOpenForRead), OdError_InvalidIndex);
  EXPECT_NO_THROW(pWriter.release());
  --odRunningThreadCount();
  EXPECT_EQ(impl(pObject)->openMode(), kOpenClosed);
  EXPECT_EQ(pObject->refCount(), 1);
  m_pDb->setMultiThreadedMode(0);
}

TEST_F(ObjCore, BindingAnotherObjectDropsTheHoldOfTheOldOne)
{
  std::atomic<int> destroyed(0);
  const OdDbObjectId id = addClosed("old");
  static_cast<CoreObject*>(stub(id)->object)->pDestroyed = &destroyed;
  m_pDb->setMultiThreadedMode(1);
  id.openObject(kOpenForRead);  // held open by the stub
  ASSERT_TRUE(stub(id)->hasFlags(OdDbStub::kHeldOpenForRead));

  CoreObjectPtr pNew(new CoreObject, kOdRxObjAttach);
  pNew->name = "new";
  id.bindObject(pNew);
  // The hold was a reference to the old object: it goes with it.
  EXPECT_EQ(destroyed.load(), 1);
  EXPECT_FALSE(stub(id)->hasFlags(OdDbStub::kHeldOpenForRead));
  EXPECT_EQ(pNew->refCount(), 2);  // ours and the slot's
  m_pDb->setMultiThreadedMode(0);
  EXPECT_EQ(pNew->refCount(), 2);
  EXPECT_EQ(stub(id)->object, pNew.get());
}
}  // namespace objcore_test
