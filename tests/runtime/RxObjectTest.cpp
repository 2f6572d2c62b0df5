// Run-time objects and classes: counting, interface queries, cloning, protocol
// extensions, class registration and the class dictionary.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdRxClass.h"
#include "OdRxDictionary.h"
#include "OdSmartPtr.h"
#include "OdStaticRxObject.h"
#include "OdString.h"
#include "RxDefineMembers.h"
#include "RxObject.h"
#include "RxObjectImpl.h"
#include "RxSystemRegistry.h"
#include "RuntimeTestSupport.h"

// Test classes live in a named namespace: their run-time members have external
// linkage, so members a test does not call raise no unused-function warnings.
namespace rxobject_test
{
// Calls seen by the counted test objects and the number of them alive.
struct Tally
{
  int addRefs = 0;
  int releases = 0;
  int live = 0;
};
Tally g_tally;

// Counts the calls that reach the reference counter.
template <class T>
class Tallied : public OdRxObjectImpl<T>
{
public:
  void addRef() override
  {
    ++g_tally.addRefs;
    OdRxObjectImpl<T>::addRef();
  }
  void release() override
  {
    ++g_tally.releases;
    OdRxObjectImpl<T>::release();
  }
};

// RxtBase <- RxtDerived; RxtOther and RxtProtocol are unrelated to both.
class RxtBase : public OdRxObject
{
  ODRX_DECLARE_MEMBERS(RxtBase)

  RxtBase() { ++g_tally.live; }
  ~RxtBase() override { --g_tally.live; }

  int m_value = 0;
};

class RxtDerived : public RxtBase
{
  ODRX_DECLARE_MEMBERS(RxtDerived)

  void copyFrom(const OdRxObject* pSource) override
  {
    OdSmartPtr<RxtDerived> pOther(pSource);
    m_value = pOther->m_value;
  }
};

class RxtOther : public OdRxObject
{
  ODRX_DECLARE_MEMBERS(RxtOther)
};

class RxtProtocol : public OdRxObject
{
  ODRX_DECLARE_MEMBERS(RxtProtocol)

  virtual int answer() const = 0;
};

// An extension object: an RxtProtocol without a class of its own.
class RxtProtocolImpl : public RxtProtocol
{
public:
  explicit RxtProtocolImpl(int nAnswer) : m_nAnswer(nAnswer) {}
  int answer() const override { return m_nAnswer; }

private:
  int m_nAnswer;
};

OdSmartPtr<RxtProtocol> newExtension(int nAnswer)
{
  return OdSmartPtr<RxtProtocol>(new OdRxObjectImpl<RxtProtocolImpl>(nAnswer), kOdRxObjAttach);
}

OdRxObjectPtr RxtBase::pseudoConstructor()
{
  return OdRxObjectPtr(new Tallied<RxtBase>, kOdRxObjAttach);
}

ODRX_USER_CONS_DEFINE_MEMBERS(RxtBase, OdRxObject)
ODRX_CONS_DEFINE_MEMBERS(RxtDerived, RxtBase, RxtDerived)
ODRX_NO_CONS_DEFINE_MEMBERS(RxtOther, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(RxtProtocol, OdRxObject)
}  // namespace rxobject_test

namespace
{
using namespace rxobject_test;

// Registers the test classes for one test and removes them afterwards.
class RxObjectTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    g_tally = Tally();
    RxtBase::registerClass();
    RxtDerived::registerClass();
    RxtOther::registerClass();
    RxtProtocol::registerClass();
  }

  void TearDown() override
  {
    RxtProtocol::unregisterClass();
    RxtOther::unregisterClass();
    RxtDerived::unregisterClass();
    RxtBase::unregisterClass();
    EXPECT_EQ(0, g_tally.live) << "a test object was leaked";
  }
};

// ---- Counting ----

TEST_F(RxObjectTest, CountStartsAtOneAndLastReleaseDestroys)
{
  RxtBase* pObject = new OdRxObjectImpl<RxtBase>;
  EXPECT_EQ(1, g_tally.live);
  EXPECT_EQ(1, pObject->refCount());
  pObject->addRef();
  EXPECT_EQ(2, pObject->refCount());
  pObject->release();
  EXPECT_EQ(1, pObject->refCount());
  EXPECT_EQ(1, g_tally.live);
  pObject->release();
  EXPECT_EQ(0, g_tally.live);
}

TEST_F(RxObjectTest, CountsChangeAtomicallyAcrossThreads)
{
  OdSmartPtr<RxtBase> pObject = RxtBase::createObject();
  const int kThreads = 8;
  const int kRounds = 20000;
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i)
  {
    threads.emplace_back([&] {
      for (int j = 0; j < kRounds; ++j)
      {
        OdSmartPtr<RxtBase> pCopy(pObject);
        pCopy->addRef();
        pCopy->release();
      }
    });
  }
  for (std::thread& thread : threads)
    thread.join();
  EXPECT_EQ(1, pObject->refCount());
  EXPECT_EQ(1, g_tally.live);
}

TEST_F(RxObjectTest, StaticObjectIsNeverCounted)
{
  {
    OdStaticRxObject<RxtBase> object;
    EXPECT_EQ(1, object.refCount());
    for (int i = 0; i < 3; ++i)
    {
      OdSmartPtr<RxtBase> pHolder(&object);
      object.release();
      object.release();
    }
    EXPECT_EQ(1, object.refCount());
    EXPECT_EQ(1, g_tally.live);
  }
  EXPECT_EQ(0, g_tally.live);
}

TEST_F(RxObjectTest, DestroyHookSeesEveryDestroyedObject)
{
  static const OdRxObject* s_pLastDestroyed;
  static int s_nDestroyed;
  s_pLastDestroyed = nullptr;
  s_nDestroyed = 0;
  OdRxObject::setDestroyHook([](OdRxObject* pObject) {
    s_pLastDestroyed = pObject;
    ++s_nDestroyed;
  });
  RxtBase* pObject = new OdRxObjectImpl<RxtBase>;
  const OdRxObject* pExpected = pObject;
  pObject->release();
  OdRxObject::clearDestroyHook();
  EXPECT_EQ(pExpected, s_pLastDestroyed);
  EXPECT_EQ(1, s_nDestroyed);

  OdRxObjectImpl<RxtBase>::createObject();
  EXPECT_EQ(1, s_nDestroyed);
}

// ---- Base behaviour ----

TEST_F(RxObjectTest, BaseOperationsWithoutOverrides)
{
  OdSmartPtr<RxtBase> pA = RxtBase::createObject();
  OdSmartPtr<RxtBase> pB = RxtBase::createObject();
  EXPECT_EQ(OdRx::kNotOrderable, pA->compareTo(pB));
  EXPECT_TRUE(pA->isEqualTo(pA));
  EXPECT_FALSE(pA->isEqualTo(pB));
  EXPECT_EQ(eNotApplicable, errorCode([&] { pA->copyFrom(pB); }));

  const OdStaticRxObject<RxtBase> source;
  EXPECT_EQ(eNotApplicable, errorCode([&] { OdStaticRxObject<RxtBase> copy(source); }));
  OdStaticRxObject<RxtBase> target;
  EXPECT_EQ(eNotApplicable, errorCode([&] { target = source; }));
}

TEST_F(RxObjectTest, CloneMakesAnEqualObjectThroughTheClass)
{
  OdSmartPtr<RxtDerived> pSource = RxtDerived::createObject();
  pSource->m_value = 42;
  OdRxObjectPtr pClone = pSource->clone();
  ASSERT_FALSE(pClone.isNull());
  EXPECT_NE(pSource.get(), pClone.get());
  EXPECT_EQ(RxtDerived::classDesc(), pClone->getRxClass());
  EXPECT_EQ(42, OdSmartPtr<RxtDerived>(pClone)->m_value);
  EXPECT_EQ(1, pClone->refCount());
}

TEST_F(RxObjectTest, CloneFailuresLeakNothing)
{
  // No copyFrom: the new object is made, then released when copyFrom throws.
  OdSmartPtr<RxtBase> pBase = RxtBase::createObject();
  EXPECT_EQ(eNotApplicable, errorCode([&] { pBase->clone(); }));
  EXPECT_EQ(1, g_tally.live);

  // No pseudo-constructor at all.
  OdStaticRxObject<RxtOther> other;
  EXPECT_EQ(eNotApplicable, errorCode([&] { other.clone(); }));

  // A pseudo-constructor that makes nothing gives a null clone.
  RxtBase::classDesc()->setConstructor(nullptr);
  EXPECT_TRUE(pBase->clone().isNull());
}

// ---- Interface queries ----

TEST_F(RxObjectTest, QueryAnswersTheObjectForItsClassAndAncestors)
{
  OdSmartPtr<RxtDerived> pObject = RxtDerived::createObject();
  const OdRxClass* classes[] = {RxtDerived::classDesc(), RxtBase::classDesc(),
                                OdRxObject::classDesc()};
  for (const OdRxClass* pClass : classes)
  {
    OdRxObject* pAnswer = pObject->queryInterface(pClass);
    EXPECT_EQ(static_cast<OdRxObject*>(pObject.get()), pAnswer);
    EXPECT_EQ(2, pObject->refCount()) << "the answer carries a reference";
    pAnswer->release();
  }
  EXPECT_EQ(nullptr, pObject->queryInterface(RxtOther::classDesc()));
  EXPECT_EQ(nullptr, pObject->queryInterface(nullptr));
  EXPECT_EQ(1, pObject->refCount());
}

TEST_F(RxObjectTest, RequireInterfaceThrowsInsteadOfNull)
{
  OdSmartPtr<RxtDerived> pObject = RxtDerived::createObject();
  OdRxObject* pAnswer = pObject->requireInterface(RxtBase::classDesc());
  EXPECT_EQ(static_cast<OdRxObject*>(pObject.get()), pAnswer);
  pAnswer->release();

  EXPECT_EQ(eInvalidInput, errorCode([&] { pObject->requireInterface(nullptr); }));
  try
  {
    pObject->requireInterface(RxtOther::classDesc());
    FAIL() << "no error";
  }
  catch (const OdError_NotThatKindOfClass& error)
  {
    EXPECT_EQ(eNotThatKindOfClass, error.code());
    EXPECT_STREQ(L"RxtDerived", error.objectClassName().c_str());
    EXPECT_STREQ(L"RxtOther", error.wantedClassName().c_str());
    EXPECT_STREQ(L"Object of class RxtDerived can't be cast to RxtOther.",
                 error.description().c_str());
  }
  EXPECT_EQ(1, pObject->refCount());
}

TEST_F(RxObjectTest, IsDerivedFromWalksTheParentChain)
{
  const OdRxClass* pDerived = RxtDerived::classDesc();
  EXPECT_TRUE(pDerived->isDerivedFrom(pDerived));
  EXPECT_TRUE(pDerived->isDerivedFrom(RxtBase::classDesc()));
  EXPECT_TRUE(pDerived->isDerivedFrom(OdRxObject::classDesc()));
  EXPECT_FALSE(pDerived->isDerivedFrom(RxtOther::classDesc()));
  EXPECT_FALSE(pDerived->isDerivedFrom(nullptr));
  EXPECT_FALSE(RxtBase::classDesc()->isDerivedFrom(pDerived));
  EXPECT_TRUE(OdRxObject::classDesc()->isDerivedFrom(OdRxObject::classDesc()));
  EXPECT_FALSE(OdRxObject::classDesc()->isDerivedFrom(RxtBase::classDesc()));
}

// ---- Protocol extensions ----

TEST_F(RxObjectTest, ExtensionOfAParentClassAnswersForDerivedObjects)
{
  OdSmartPtr<RxtProtocol> pExtension = newExtension(7);
  EXPECT_TRUE(RxtBase::classDesc()
                ->addProtocolExtension(RxtProtocol::classDesc(), pExtension)
                .isNull());
  EXPECT_EQ(2, pExtension->refCount());

  OdSmartPtr<RxtDerived> pObject = RxtDerived::createObject();
  OdSmartPtr<RxtProtocol> pAnswer(pObject.get());  // checked cast through the extension
  EXPECT_EQ(pExtension.get(), pAnswer.get());
  EXPECT_EQ(7, pAnswer->answer());
  pAnswer.release();

  // Only the class's own list is searched by getProtocolExtension.
  EXPECT_TRUE(RxtDerived::classDesc()->getProtocolExtension(RxtProtocol::classDesc()).isNull());
  EXPECT_EQ(pExtension.get(),
            RxtBase::classDesc()->getProtocolExtension(RxtProtocol::classDesc()).get());

  // A closer level wins over the parent's.
  OdSmartPtr<RxtProtocol> pCloser = newExtension(8);
  RxtDerived::classDesc()->addProtocolExtension(RxtProtocol::classDesc(), pCloser);
  EXPECT_EQ(8, OdSmartPtr<RxtProtocol>(pObject.get())->answer());
  EXPECT_EQ(7, OdSmartPtr<RxtProtocol>(RxtBase::createObject().get())->answer());

  RxtDerived::classDesc()->removeProtocolExtension(RxtProtocol::classDesc());
  RxtBase::classDesc()->removeProtocolExtension(RxtProtocol::classDesc());
  EXPECT_EQ(nullptr, pObject->queryInterface(RxtProtocol::classDesc()));
  EXPECT_EQ(1, pExtension->refCount());
  EXPECT_EQ(1, pCloser->refCount());
}

TEST_F(RxObjectTest, ExtensionOnTheRootAnswersForEveryObject)
{
  OdSmartPtr<RxtProtocol> pExtension = newExtension(1);
  OdRxObject::classDesc()->addProtocolExtension(RxtProtocol::classDesc(), pExtension);
  OdStaticRxObject<RxtOther> other;
  OdRxObject* pAnswer = other.queryInterface(RxtProtocol::classDesc());
  EXPECT_EQ(static_cast<OdRxObject*>(pExtension.get()), pAnswer);
  pAnswer->release();
  OdRxObject::classDesc()->removeProtocolExtension(RxtProtocol::classDesc());
  EXPECT_EQ(1, pExtension->refCount());
}

TEST_F(RxObjectTest, AddReplaceAndRemoveExtensions)
{
  OdRxClass* pClass = RxtBase::classDesc();
  const OdRxClass* pProtocol = RxtProtocol::classDesc();
  OdSmartPtr<RxtProtocol> pFirst = newExtension(1);
  OdSmartPtr<RxtProtocol> pSecond = newExtension(2);

  EXPECT_TRUE(pClass->addProtocolExtension(pProtocol, pFirst).isNull());
  // Adding the same extension again keeps one node and answers it back.
  EXPECT_EQ(pFirst.get(), pClass->addProtocolExtension(pProtocol, pFirst).get());
  EXPECT_EQ(2, pFirst->refCount());

  // Replacing answers the old one, which the class no longer holds.
  EXPECT_EQ(pFirst.get(), pClass->addProtocolExtension(pProtocol, pSecond).get());
  EXPECT_EQ(1, pFirst->refCount());
  EXPECT_EQ(2, pSecond->refCount());

  // A null extension removes.
  EXPECT_EQ(pSecond.get(), pClass->addProtocolExtension(pProtocol, nullptr).get());
  EXPECT_EQ(1, pSecond->refCount());
  EXPECT_TRUE(pClass->getProtocolExtension(pProtocol).isNull());
  EXPECT_TRUE(pClass->removeProtocolExtension(pProtocol).isNull());

  // The descriptor holds a reference on the protocol class while the node lives.
  pClass->addProtocolExtension(pProtocol, pFirst);
  EXPECT_EQ(2, pProtocol->refCount());
  OdRxObjectPtr pRemoved = pClass->removeProtocolExtension(pProtocol);
  EXPECT_EQ(pFirst.get(), pRemoved.get());
  EXPECT_EQ(1, pProtocol->refCount());
  pRemoved.release();
  EXPECT_EQ(1, pFirst->refCount());
}

TEST_F(RxObjectTest, UnregisteringAClassReleasesItsExtensions)
{
  OdSmartPtr<RxtProtocol> pExtension = newExtension(3);
  RxtOther::classDesc()->addProtocolExtension(RxtProtocol::classDesc(), pExtension);
  RxtOther::unregisterClass();
  EXPECT_EQ(1, pExtension->refCount());
  RxtOther::registerClass();
}

TEST_F(RxObjectTest, TheRootDescriptorHasNoConstructor)
{
  OdRxClass* pRoot = OdRxObject::classDesc();
  EXPECT_STREQ(L"OdRxObject", pRoot->name().c_str());
  EXPECT_EQ(nullptr, pRoot->parent());
  EXPECT_EQ(nullptr, pRoot->module());
  EXPECT_EQ(nullptr, pRoot->constructor());
  EXPECT_TRUE(pRoot->create().isNull());
  EXPECT_EQ(eNotApplicable, errorCode([&] { pRoot->setConstructor(nullptr); }));
  pRoot->addRef();
  pRoot->release();
  pRoot->release();
  EXPECT_EQ(1, pRoot->refCount());
  OdInt32 nMaint = -1;
  EXPECT_EQ(0, pRoot->getClassVersion(&nMaint));
  EXPECT_EQ(0, nMaint);
}

// ---- Creation and registration ----

TEST_F(RxObjectTest, CreateClassKeepsEveryValue)
{
  static bool s_called;
  s_called = false;
  AppNameChangeFuncPtr pCallback = [](const OdRxClass*, OdString&, int) { s_called = true; };
  OdRxClass* pClass =
    odrxCreateClass(L"RxtPersistent", RxtBase::classDesc(), &RxtBase::pseudoConstructor,
                    0x10015, 0x20003, 0x7F, L"RXT_DXF", L"Rxt Application", pCallback, 384);
  ASSERT_NE(nullptr, pClass);
  EXPECT_EQ(1, pClass->refCount());
  EXPECT_STREQ(L"RxtPersistent", pClass->name().c_str());
  EXPECT_STREQ(L"RXT_DXF", pClass->dxfName().c_str());
  EXPECT_STREQ(L"Rxt Application", pClass->appName().c_str());
  OdInt32 nMaint = 0;
  EXPECT_EQ(0x15, pClass->getClassVersion(&nMaint));  // versions are kept in 16 bits
  EXPECT_EQ(3, nMaint);
  EXPECT_EQ(0x15, pClass->getClassVersion());
  EXPECT_EQ(0x7Fu, pClass->proxyFlags());
  EXPECT_EQ(384u, pClass->customFlags());
  EXPECT_EQ(RxtBase::classDesc(), pClass->parent());
  EXPECT_EQ(nullptr, pClass->module());
  EXPECT_EQ(&RxtBase::pseudoConstructor, pClass->constructor());
  OdString sAppName;
  pClass->appNameChangeCallback()(pClass, sAppName, 0);
  EXPECT_TRUE(s_called);
  EXPECT_EQ(OdRxClass::classDesc(), pClass->getRxClass());

  OdRxObjectPtr pObject = pClass->create();
  EXPECT_EQ(RxtBase::classDesc(), pObject->getRxClass());
  odrxDeleteClass(pClass);
  odrxDeleteClass(nullptr);
}

TEST_F(RxObjectTest, ConstructorRules)
{
  // Registered without a pseudo-constructor: create throws.
  EXPECT_EQ(nullptr, RxtOther::classDesc()->constructor());
  EXPECT_EQ(eNotApplicable, errorCode([] { RxtOther::classDesc()->create(); }));
  EXPECT_EQ(eNotApplicable, errorCode([] { RxtOther::createObject(); }));

  // Reset to null: create makes nothing instead of throwing.
  RxtOther::classDesc()->setConstructor(nullptr);
  EXPECT_NE(nullptr, RxtOther::classDesc()->constructor());
  EXPECT_TRUE(RxtOther::classDesc()->create().isNull());
  EXPECT_TRUE(RxtOther::createObject().isNull());

  // A constructor that makes another kind of object fails the typed creation.
  RxtOther::classDesc()->setConstructor(&RxtBase::pseudoConstructor);
  try
  {
    RxtOther::createObject();
    FAIL() << "no error";
  }
  catch (const OdError_NotThatKindOfClass& error)
  {
    EXPECT_STREQ(L"RxtBase", error.objectClassName().c_str());
    EXPECT_STREQ(L"RxtOther", error.wantedClassName().c_str());
  }
  EXPECT_EQ(0, g_tally.live);
}

TEST_F(RxObjectTest, RegisteringTwiceAndUnregisteringTwiceFail)
{
  OdRxClass* pRegistered = RxtOther::classDesc();
  EXPECT_EQ(eExtendedError, errorCode([] { RxtOther::registerClass(); }));
  EXPECT_EQ(eExtendedError, errorCode([] { RxtOther::registerClassWithAppCallback(nullptr); }));
  EXPECT_EQ(pRegistered, RxtOther::classDesc());

  RxtOther::unregisterClass();
  EXPECT_EQ(nullptr, RxtOther::classDesc());
  EXPECT_EQ(eNotInitializedYet, errorCode([] { RxtOther::unregisterClass(); }));
  EXPECT_EQ(eNotInitializedYet, errorCode([] { RxtOther::createObject(); }));

  RxtOther::registerClass();
  EXPECT_NE(nullptr, RxtOther::classDesc());
  EXPECT_STREQ(L"RxtOther", RxtOther::classDesc()->name().c_str());
}

TEST_F(RxObjectTest, AClassRegisteredBeforeItsParentStaysARoot)
{
  RxtDerived::unregisterClass();
  RxtBase::unregisterClass();
  RxtDerived::registerClass();
  RxtBase::registerClass();
  const OdRxClass* pDerived = RxtDerived::classDesc();
  EXPECT_EQ(nullptr, pDerived->parent());
  EXPECT_TRUE(pDerived->isDerivedFrom(pDerived));
  EXPECT_FALSE(pDerived->isDerivedFrom(RxtBase::classDesc()));
  EXPECT_FALSE(pDerived->isDerivedFrom(OdRxObject::classDesc()));
}

TEST_F(RxObjectTest, RegisteredClassDescriptorsAreThemselvesClasses)
{
  // Other code may already have registered the descriptor class.
  const bool bRegisterHere = OdRxClass::classDesc() == nullptr;
  if (bRegisterHere)
    OdRxClass::registerClass();
  OdRxClass* pClass = RxtBase::classDesc();
  EXPECT_EQ(OdRxClass::classDesc(), pClass->getRxClass());
  OdSmartPtr<OdRxClass> pAsClass(static_cast<OdRxObject*>(pClass));
  EXPECT_EQ(pClass, pAsClass.get());
  pAsClass.release();
  EXPECT_EQ(1, pClass->refCount());
  if (bRegisterHere)
    OdRxClass::unregisterClass();
}

// ---- The class dictionary ----

// As RxObjectTest, with a class dictionary set up before the classes register.
class RxClassDictionaryTest : public RxObjectTest
{
protected:
  void SetUp() override
  {
    m_pDictionary = odrxCreateSyncDictionary();
    m_pPrevious = odrxClassDictionaryPtr();
    odrxSetClassDictionaryPtr(m_pDictionary);
    RxObjectTest::SetUp();
  }

  void TearDown() override
  {
    RxObjectTest::TearDown();
    odrxSetClassDictionaryPtr(m_pPrevious);
  }

  OdRxDictionaryPtr m_pDictionary;
  OdRxDictionary* m_pPrevious = nullptr;
};

TEST_F(RxClassDictionaryTest, RegisteredClassesAreEnteredAndRemovedByName)
{
  EXPECT_EQ(RxtBase::classDesc(), m_pDictionary->getAt(L"RxtBase").get());
  EXPECT_EQ(2, RxtBase::classDesc()->refCount()) << "creation reference and the dictionary's";

  OdRxObjectPtr pObject = odrxCreateObjectByClassName(L"RxtDerived");
  ASSERT_FALSE(pObject.isNull());
  EXPECT_EQ(RxtDerived::classDesc(), pObject->getRxClass());
  EXPECT_TRUE(odrxCreateObjectByClassName(L"NoSuchClass").isNull());

  RxtOther::unregisterClass();
  EXPECT_FALSE(m_pDictionary->has(L"RxtOther"));
  EXPECT_TRUE(odrxCreateObjectByClassName(L"RxtOther").isNull());
  RxtOther::registerClass();
  EXPECT_TRUE(m_pDictionary->has(L"RxtOther"));
}

TEST_F(RxClassDictionaryTest, DoubleRegistrationLeavesTheEntryAlone)
{
  OdRxClass* pRegistered = RxtBase::classDesc();
  EXPECT_EQ(eExtendedError, errorCode([] { RxtBase::registerClass(); }));
  EXPECT_EQ(pRegistered, m_pDictionary->getAt(L"RxtBase").get());
  EXPECT_EQ(4u, m_pDictionary->numEntries());
}

TEST_F(RxClassDictionaryTest, NamesDifferingInCaseShareOneEntry)
{
  OdRxClass* pFirst = odrxCreateClass(L"RxtCase", nullptr, nullptr, 0, 0, 0, L"", L"", nullptr, 0);
  OdRxClass* pSecond = odrxCreateClass(L"RXTCASE", nullptr, &RxtBase::pseudoConstructor, 0, 0, 0,
                                       L"", L"", nullptr, 0);
  EXPECT_EQ(pSecond, m_pDictionary->getAt(L"rxtcase").get());
  EXPECT_EQ(1, pFirst->refCount()) << "the dictionary released the replaced descriptor";
  EXPECT_FALSE(odrxCreateObjectByClassName(L"RxtCase").isNull());

  odrxDeleteClass(pFirst);  // removes the single entry, whoever holds it
  EXPECT_FALSE(m_pDictionary->has(L"RxtCase"));
  EXPECT_EQ(1, pSecond->refCount());
  odrxDeleteClass(pSecond);
}

TEST_F(RxClassDictionaryTest, ClassesCreatedBeforeTheDictionaryAreNotFound)
{
  odrxSetClassDictionaryPtr(nullptr);
  OdRxClass* pEarly = odrxCreateClass(L"RxtEarly", nullptr, &RxtBase::pseudoConstructor, 0, 0, 0,
                                      L"", L"", nullptr, 0);
  EXPECT_TRUE(odrxCreateObjectByClassName(L"RxtBase").isNull()) << "no dictionary, no lookup";
  odrxSetClassDictionaryPtr(m_pDictionary);
  EXPECT_TRUE(odrxCreateObjectByClassName(L"RxtEarly").isNull());
  EXPECT_FALSE(odrxCreateObjectByClassName(L"RxtBase").isNull());
  odrxDeleteClass(pEarly);
  EXPECT_TRUE(m_pDictionary->has(L"RxtBase"));
}

TEST_F(RxClassDictionaryTest, AnEntryThatIsNotAClassMakesNothing)
{
  OdSmartPtr<RxtBase> pObject = RxtBase::createObject();
  m_pDictionary->putAt(L"RxtNotAClass", pObject);
  EXPECT_TRUE(odrxCreateObjectByClassName(L"RxtNotAClass").isNull());
  m_pDictionary->remove(L"RxtNotAClass");
}

}  // namespace
