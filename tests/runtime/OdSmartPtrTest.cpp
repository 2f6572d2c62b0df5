// Smart pointers: adopting versus adding references, copies, assignment and
// checked casts between run-time classes.
#include <gtest/gtest.h>

#include <utility>

#include "OdError_NotThatKindOfClass.h"
#include "OdRxClass.h"
#include "OdRxObjectPtr.h"
#include "OdSmartPtr.h"
#include "OdStaticRxObject.h"
#include "OdString.h"
#include "RxDefineMembers.h"
#include "RxObjectImpl.h"

namespace smartptr_test
{
// Every addRef and release that reaches a test object, and how many are alive.
struct Calls
{
  int addRefs = 0;
  int releases = 0;
  int queries = 0;
  int live = 0;
};
Calls g_calls;

// SpAnimal <- SpDog; SpStone is unrelated.
class SpAnimal : public OdRxObject
{
  ODRX_DECLARE_MEMBERS(SpAnimal)

  SpAnimal() { ++g_calls.live; }
  ~SpAnimal() override { --g_calls.live; }

  // Lets a test make an object reachable only through another one.
  OdSmartPtr<SpAnimal> m_pFriend;
};

class SpDog : public SpAnimal
{
  ODRX_DECLARE_MEMBERS(SpDog)
};

class SpStone : public OdRxObject
{
  ODRX_DECLARE_MEMBERS(SpStone)

  SpStone() { ++g_calls.live; }
  ~SpStone() override { --g_calls.live; }
};

// Counts the calls that reach the reference counter.
template <class T>
class Counted : public OdRxObjectImpl<T>
{
public:
  void addRef() override
  {
    ++g_calls.addRefs;
    OdRxObjectImpl<T>::addRef();
  }
  void release() override
  {
    ++g_calls.releases;
    OdRxObjectImpl<T>::release();
  }
  OdRxObject* queryInterface(const OdRxClass* pClass) const override
  {
    ++g_calls.queries;
    return OdRxObjectImpl<T>::queryInterface(pClass);
  }
};

template <class T>
OdSmartPtr<T> newCounted()
{
  return OdSmartPtr<T>(new Counted<T>, kOdRxObjAttach);
}

ODRX_CONS_DEFINE_MEMBERS(SpAnimal, OdRxObject, SpAnimal)
ODRX_CONS_DEFINE_MEMBERS(SpDog, SpAnimal, SpDog)
ODRX_CONS_DEFINE_MEMBERS(SpStone, OdRxObject, SpStone)
}  // namespace smartptr_test

namespace
{
using namespace smartptr_test;

class OdSmartPtrTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    g_calls = Calls();
    SpAnimal::registerClass();
    SpDog::registerClass();
    SpStone::registerClass();
  }

  void TearDown() override
  {
    SpStone::unregisterClass();
    SpDog::unregisterClass();
    SpAnimal::unregisterClass();
    EXPECT_EQ(0, g_calls.live) << "a test object was leaked";
  }
};

TEST_F(OdSmartPtrTest, AttachAdoptsWhilePlainConstructionAddsAReference)
{
  SpDog* pDog = new Counted<SpDog>;
  {
    OdSmartPtr<SpDog> pOwner(pDog, kOdRxObjAttach);
    EXPECT_EQ(0, g_calls.addRefs);
    EXPECT_EQ(1, pDog->refCount());
    {
      OdSmartPtr<SpDog> pSecond(pDog);
      EXPECT_EQ(1, g_calls.addRefs);
      EXPECT_EQ(2, pDog->refCount());
      OdSmartPtr<SpDog> pCopy(pSecond);
      EXPECT_EQ(3, pDog->refCount());
    }
    EXPECT_EQ(1, pDog->refCount());
    EXPECT_EQ(2, g_calls.releases);
  }
  EXPECT_EQ(0, g_calls.live);
  EXPECT_EQ(3, g_calls.releases);
}

TEST_F(OdSmartPtrTest, NullAndDefaultHolders)
{
  OdSmartPtr<SpDog> pEmpty;
  EXPECT_TRUE(pEmpty.isNull());
  EXPECT_EQ(nullptr, pEmpty.get());
  pEmpty.release();  // nothing held, nothing done

  const OdRxObject* pNothing = nullptr;
  OdSmartPtr<SpDog> pFromNull(pNothing);
  EXPECT_TRUE(pFromNull.isNull());
  OdSmartPtr<SpDog> pFromNullPtr{OdRxObjectPtr()};
  EXPECT_TRUE(pFromNullPtr.isNull());
}

TEST_F(OdSmartPtrTest, AssigningTheHeldObjectChangesNoCount)
{
  OdSmartPtr<SpDog> pDog = newCounted<SpDog>();
  const Calls before = g_calls;
  OdSmartPtr<SpDog>& rAlias = pDog;
  pDog = rAlias;
  pDog = pDog.get();
  pDog = std::move(rAlias);
  EXPECT_EQ(before.addRefs, g_calls.addRefs);
  EXPECT_EQ(before.releases, g_calls.releases);
  EXPECT_EQ(1, pDog->refCount());

  // The same object arriving as an OdRxObject goes through the cast, net zero.
  pDog = static_cast<OdRxObject*>(pDog.get());
  EXPECT_EQ(1, pDog->refCount());
  EXPECT_EQ(1, g_calls.live);
}

TEST_F(OdSmartPtrTest, AssignmentReleasesTheOldObject)
{
  OdSmartPtr<SpAnimal> pHolder = newCounted<SpAnimal>();
  OdSmartPtr<SpDog> pDog = newCounted<SpDog>();
  pHolder = pDog;  // a derived holder: plain copy
  EXPECT_EQ(1, g_calls.live);
  EXPECT_EQ(2, pDog->refCount());
  pHolder = nullptr;
  EXPECT_EQ(1, pDog->refCount());

  OdRxObjectPtr pAny(pDog.get());
  EXPECT_EQ(2, pDog->refCount());
  pAny = nullptr;
  EXPECT_EQ(1, pDog->refCount());
}

TEST_F(OdSmartPtrTest, AnObjectOwnedOnlyByTheOldOneSurvivesTheExchange)
{
  // Typed assignment.
  OdSmartPtr<SpAnimal> pHolder = newCounted<SpAnimal>();
  pHolder->m_pFriend = newCounted<SpAnimal>();
  SpAnimal* pFriend = pHolder->m_pFriend;
  pHolder = pFriend;
  EXPECT_EQ(1, g_calls.live);
  EXPECT_EQ(1, pFriend->refCount());

  // Checked assignment.
  pHolder->m_pFriend = newCounted<SpDog>();
  OdRxObject* pDog = pHolder->m_pFriend.get();
  pHolder = pDog;
  EXPECT_EQ(1, g_calls.live);
  EXPECT_EQ(1, pDog->refCount());

  // The unchecked holder.
  pHolder->m_pFriend = newCounted<SpAnimal>();
  OdRxObjectPtr pAny(pHolder.get());
  pHolder.release();
  pAny = pFriend = static_cast<SpAnimal*>(pAny.get())->m_pFriend;
  EXPECT_EQ(1, g_calls.live);
  EXPECT_EQ(1, pFriend->refCount());
}

TEST_F(OdSmartPtrTest, CheckedConstructionFromAnotherStaticType)
{
  OdSmartPtr<SpDog> pDog = newCounted<SpDog>();
  OdRxObjectPtr pAny(pDog.get());
  OdSmartPtr<SpDog> pBack(pAny);  // down from OdRxObjectPtr
  EXPECT_EQ(pDog.get(), pBack.get());
  EXPECT_EQ(3, pDog->refCount());

  OdSmartPtr<SpAnimal> pAnimal(pDog);  // up: no query
  g_calls.queries = 0;
  OdSmartPtr<SpDog> pDown(pAnimal.get());  // down from a base pointer
  EXPECT_EQ(1, g_calls.queries);
  EXPECT_EQ(pDog.get(), pDown.get());
}

TEST_F(OdSmartPtrTest, CastToAnUnrelatedClassThrowsNamingBoth)
{
  OdSmartPtr<SpStone> pStone = newCounted<SpStone>();
  const OdRxObject* pAsObject = pStone.get();
  try
  {
    OdSmartPtr<SpDog> pDog(pAsObject);
    FAIL() << "no error";
  }
  catch (const OdError_NotThatKindOfClass& error)
  {
    EXPECT_EQ(eNotThatKindOfClass, error.code());
    EXPECT_STREQ(L"SpStone", error.objectClassName().c_str());
    EXPECT_STREQ(L"SpDog", error.wantedClassName().c_str());
    EXPECT_STREQ(L"Object of class SpStone can't be cast to SpDog.", error.description().c_str());
  }
  EXPECT_EQ(1, pStone->refCount());
  EXPECT_EQ(g_calls.addRefs, g_calls.releases);
}

TEST_F(OdSmartPtrTest, FailedCheckedAssignmentLeavesTheHolderNull)
{
  OdSmartPtr<SpDog> pDog = newCounted<SpDog>();
  OdSmartPtr<SpStone> pStone = newCounted<SpStone>();
  OdRxObjectPtr pAny(pStone.get());
  EXPECT_THROW(pDog = pAny, OdError_NotThatKindOfClass);
  EXPECT_TRUE(pDog.isNull());
  EXPECT_EQ(1, g_calls.live) << "the old object was released";
  EXPECT_EQ(2, pStone->refCount());

  pDog = newCounted<SpDog>();
  EXPECT_THROW(pDog = static_cast<OdRxObject*>(pStone.get()), OdError_NotThatKindOfClass);
  EXPECT_TRUE(pDog.isNull());
  EXPECT_EQ(1, g_calls.live);
}

TEST_F(OdSmartPtrTest, CastToAnUnregisteredClassFails)
{
  OdSmartPtr<SpDog> pDog = newCounted<SpDog>();
  SpStone::unregisterClass();
  OdRxObject* pAsObject = pDog.get();
  EXPECT_THROW(OdSmartPtr<SpStone> pStone(pAsObject), OdError_NotThatKindOfClass);
  SpStone::registerClass();
  EXPECT_EQ(1, pDog->refCount());
}

TEST_F(OdSmartPtrTest, StaticObjectsSurviveAnyNumberOfHolders)
{
  OdStaticRxObject<SpDog> dog;
  for (int i = 0; i < 5; ++i)
  {
    OdSmartPtr<SpDog> pHolder(&dog);
    OdSmartPtr<SpDog> pAttached(&dog, kOdRxObjAttach);
    OdRxObjectPtr pAny(&dog);
  }
  EXPECT_EQ(1, dog.refCount());
  EXPECT_EQ(1, g_calls.live);
}

TEST_F(OdSmartPtrTest, DetachAndAttachMoveOwnership)
{
  OdSmartPtr<SpDog> pDog = newCounted<SpDog>();
  SpDog* pRaw = pDog.detach();
  EXPECT_TRUE(pDog.isNull());
  EXPECT_EQ(1, pRaw->refCount());
  OdRxObjectPtr pAny;
  pAny.attach(pRaw);
  EXPECT_EQ(1, pRaw->refCount());
  OdSmartPtr<SpAnimal> pAnimal;
  pAnimal.attach(static_cast<SpDog*>(pAny.detach()));
  EXPECT_EQ(1, pAnimal->refCount());
  pAnimal.release();
  EXPECT_EQ(0, g_calls.live);
}

}  // namespace
