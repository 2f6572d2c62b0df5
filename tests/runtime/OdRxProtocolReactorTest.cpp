// Protocol reactors: one manager per class, one list per reactor class, lists and iterators.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdRxClass.h"
#include "OdRxProtocolReactor.h"
#include "OdRxProtocolReactorList.h"
#include "OdRxProtocolReactorManager.h"
#include "OdRxProtocolReactorManagerFactory.h"
#include "RuntimeTestSupport.h"
#include "OdString.h"
#include "RxDefineMembers.h"
#include "RxObjectImpl.h"

namespace protocol_reactor_test
{
// Run-time classes that reactors attach to.
class PrtSubject : public OdRxObject
{
  ODRX_DECLARE_MEMBERS(PrtSubject)
};

class PrtOtherSubject : public OdRxObject
{
  ODRX_DECLARE_MEMBERS(PrtOtherSubject)
};

// Two reactor classes.
class PrtEditReactor : public OdRxProtocolReactor
{
  ODRX_DECLARE_MEMBERS(PrtEditReactor)
};

class PrtSaveReactor : public OdRxProtocolReactor
{
  ODRX_DECLARE_MEMBERS(PrtSaveReactor)
};

ODRX_NO_CONS_DEFINE_MEMBERS(PrtSubject, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(PrtOtherSubject, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(PrtEditReactor, OdRxProtocolReactor)
ODRX_NO_CONS_DEFINE_MEMBERS(PrtSaveReactor, OdRxProtocolReactor)
}  // namespace protocol_reactor_test

namespace
{
using namespace protocol_reactor_test;

#define PRT_SCOPED(ClassName) \
  ScopedClass(&ClassName::classDesc, &ClassName::registerClass, &ClassName::unregisterClass)

class OdRxProtocolReactorTest : public ::testing::Test
{
 protected:
  // Frame classes first, test classes (which derive from them) after.
  std::vector<std::unique_ptr<ScopedClass>> m_classes;

  void SetUp() override
  {
    m_classes.emplace_back(new PRT_SCOPED(OdRxProtocolReactor));
    m_classes.emplace_back(new PRT_SCOPED(OdRxProtocolReactorIterator));
    m_classes.emplace_back(new PRT_SCOPED(OdRxProtocolReactorList));
    m_classes.emplace_back(new PRT_SCOPED(OdRxProtocolReactorListIterator));
    m_classes.emplace_back(new PRT_SCOPED(OdRxProtocolReactorManager));
    m_classes.emplace_back(new PRT_SCOPED(OdRxProtocolReactorManagerFactory));
    m_classes.emplace_back(new PRT_SCOPED(PrtSubject));
    m_classes.emplace_back(new PRT_SCOPED(PrtOtherSubject));
    m_classes.emplace_back(new PRT_SCOPED(PrtEditReactor));
    m_classes.emplace_back(new PRT_SCOPED(PrtSaveReactor));
    m_pFactory = odrxCreateProtocolReactorManagerFactory();
  }

  void TearDown() override
  {
    m_pFactory.release();
    while (!m_classes.empty()) m_classes.pop_back();  // derived classes go first
  }

  // The reactors an iterator visits, in order.
  static std::vector<OdRxProtocolReactor*> visit(const OdRxProtocolReactorList* pList)
  {
    std::vector<OdRxProtocolReactor*> seen;
    OdRxProtocolReactorIteratorPtr pIter = pList->newIterator();
    for (pIter->start(); !pIter->done(); pIter->next()) seen.push_back(pIter->object());
    return seen;
  }

  OdRxProtocolReactorManagerFactoryPtr m_pFactory;
  OdRxObjectImpl<PrtEditReactor> m_edit1;
  OdRxObjectImpl<PrtEditReactor> m_edit2;
  OdRxObjectImpl<PrtSaveReactor> m_save;
};

TEST_F(OdRxProtocolReactorTest, OneManagerPerClassKeptAsItsExtension)
{
  EXPECT_EQ(1, m_pFactory->refCount());
  OdRxProtocolReactorManager* pManager = m_pFactory->createReactorManager(PrtSubject::classDesc());
  ASSERT_NE(nullptr, pManager);
  EXPECT_EQ(pManager, m_pFactory->createReactorManager(PrtSubject::classDesc()));
  // The class holds the only reference.
  EXPECT_EQ(1, pManager->refCount());
  EXPECT_EQ(
      pManager,
      PrtSubject::classDesc()->getProtocolExtension(OdRxProtocolReactorManager::classDesc()).get());

  OdRxProtocolReactorManager* pOther =
      m_pFactory->createReactorManager(PrtOtherSubject::classDesc());
  EXPECT_NE(nullptr, pOther);
  EXPECT_NE(pManager, pOther);
  // A second factory finds the same managers.
  EXPECT_EQ(pManager, odrxCreateProtocolReactorManagerFactory()->createReactorManager(
                          PrtSubject::classDesc()));
}

TEST_F(OdRxProtocolReactorTest, FactoryFailures)
{
  // An extension that is not a manager.
  OdRxObjectImpl<PrtSaveReactor> notAManager;
  PrtSubject::classDesc()->addProtocolExtension(OdRxProtocolReactorManager::classDesc(),
                                                &notAManager);
  EXPECT_THROW(m_pFactory->createReactorManager(PrtSubject::classDesc()),
               OdError_NotThatKindOfClass);
  PrtSubject::classDesc()->removeProtocolExtension(OdRxProtocolReactorManager::classDesc());
  EXPECT_EQ(1, notAManager.refCount());

  try
  {
    m_pFactory->createReactorManager(nullptr);
    ADD_FAILURE() << "a null class was accepted";
  }
  catch (const OdError& error)
  {
    EXPECT_EQ(eInvalidInput, error.code());
  }
}

TEST_F(OdRxProtocolReactorTest, OneListPerReactorClassVisitedInAddressOrder)
{
  OdRxProtocolReactorManager* pManager = m_pFactory->createReactorManager(PrtSubject::classDesc());
  OdRxProtocolReactorListIteratorPtr pEmpty = pManager->newIterator();
  EXPECT_TRUE(pEmpty->done());
  EXPECT_EQ(nullptr, pEmpty->object());
  EXPECT_FALSE(pEmpty->next());

  OdRxProtocolReactorList* pSaveList = pManager->createReactorList(PrtSaveReactor::classDesc());
  OdRxProtocolReactorList* pEditList = pManager->createReactorList(PrtEditReactor::classDesc());
  ASSERT_NE(nullptr, pSaveList);
  ASSERT_NE(nullptr, pEditList);
  EXPECT_NE(pSaveList, pEditList);
  EXPECT_EQ(pEditList, pManager->createReactorList(PrtEditReactor::classDesc()));
  EXPECT_EQ(PrtEditReactor::classDesc(), pEditList->reactorClass());
  EXPECT_EQ(1, pEditList->refCount());

  std::vector<OdRxProtocolReactorList*> expected = {pSaveList, pEditList};
  if (std::less<const OdRxClass*>()(PrtEditReactor::classDesc(), PrtSaveReactor::classDesc()))
    std::swap(expected[0], expected[1]);

  std::vector<OdRxProtocolReactorList*> seen;
  OdRxProtocolReactorListIteratorPtr pIter = pManager->newIterator();
  for (; !pIter->done(); pIter->next()) seen.push_back(pIter->object());
  EXPECT_EQ(expected, seen);
  EXPECT_EQ(nullptr, pIter->object());
  EXPECT_FALSE(pIter->next());
  EXPECT_TRUE(pIter->done());
  pIter->start();
  EXPECT_EQ(expected[0], pIter->object());
  EXPECT_TRUE(pIter->next());
  EXPECT_FALSE(pIter->next());
}

TEST_F(OdRxProtocolReactorTest, ListsAcceptOnlyTheirReactorClass)
{
  OdRxProtocolReactorList* pList = m_pFactory->createReactorManager(PrtSubject::classDesc())
                                       ->createReactorList(PrtEditReactor::classDesc());
  EXPECT_FALSE(pList->addReactor(&m_save));
  EXPECT_FALSE(pList->addReactor(nullptr));
  EXPECT_TRUE(visit(pList).empty());

  EXPECT_TRUE(pList->addReactor(&m_edit1));
  // The list holds no reference, and the query's answer is not kept either.
  EXPECT_EQ(1, m_edit1.refCount());
  EXPECT_EQ(std::vector<OdRxProtocolReactor*>{&m_edit1}, visit(pList));

  // Any reactor class accepts reactors derived from it.
  OdRxProtocolReactorList* pAnyList = m_pFactory->createReactorManager(PrtSubject::classDesc())
                                          ->createReactorList(OdRxProtocolReactor::classDesc());
  EXPECT_TRUE(pAnyList->addReactor(&m_save));
  EXPECT_TRUE(pAnyList->addReactor(&m_edit2));
  EXPECT_EQ((std::vector<OdRxProtocolReactor*>{&m_save, &m_edit2}), visit(pAnyList));
}

TEST_F(OdRxProtocolReactorTest, DuplicatesAreKeptAndRemovedOneAtATime)
{
  OdRxProtocolReactorList* pList = m_pFactory->createReactorManager(PrtSubject::classDesc())
                                       ->createReactorList(PrtEditReactor::classDesc());
  ASSERT_TRUE(pList->addReactor(&m_edit1));
  ASSERT_TRUE(pList->addReactor(&m_edit2));
  ASSERT_TRUE(pList->addReactor(&m_edit1));
  EXPECT_EQ((std::vector<OdRxProtocolReactor*>{&m_edit1, &m_edit2, &m_edit1}), visit(pList));

  pList->removeReactor(&m_edit1);
  EXPECT_EQ((std::vector<OdRxProtocolReactor*>{&m_edit2, &m_edit1}), visit(pList));
  pList->removeReactor(&m_save);  // absent: nothing changes
  EXPECT_EQ((std::vector<OdRxProtocolReactor*>{&m_edit2, &m_edit1}), visit(pList));
  pList->removeReactor(&m_edit1);
  pList->removeReactor(&m_edit2);
  EXPECT_TRUE(visit(pList).empty());
}

TEST_F(OdRxProtocolReactorTest, ReactorIteratorStepsAndStopsAtTheEnd)
{
  OdRxProtocolReactorList* pList = m_pFactory->createReactorManager(PrtSubject::classDesc())
                                       ->createReactorList(PrtEditReactor::classDesc());
  OdRxProtocolReactorIteratorPtr pIter = pList->newIterator();
  EXPECT_EQ(PrtEditReactor::classDesc(), pIter->reactorClass());
  EXPECT_TRUE(pIter->done());
  EXPECT_EQ(nullptr, pIter->object());
  EXPECT_FALSE(pIter->next());
  EXPECT_TRUE(pIter->done());

  ASSERT_TRUE(pList->addReactor(&m_edit1));
  ASSERT_TRUE(pList->addReactor(&m_edit2));
  pIter->start();
  EXPECT_FALSE(pIter->done());
  EXPECT_EQ(&m_edit1, pIter->object());
  EXPECT_TRUE(pIter->next());
  EXPECT_EQ(&m_edit2, pIter->object());
  EXPECT_FALSE(pIter->next());
  EXPECT_TRUE(pIter->done());
  // Stepping past the end keeps it there.
  EXPECT_FALSE(pIter->next());
  EXPECT_TRUE(pIter->done());
  EXPECT_EQ(nullptr, pIter->object());

  // A list that shrinks under an iterator reads as ended, never past its end.
  pIter->start();
  pIter->next();
  pList->removeReactor(&m_edit2);
  pList->removeReactor(&m_edit1);
  EXPECT_TRUE(pIter->done());
  EXPECT_EQ(nullptr, pIter->object());
}

TEST_F(OdRxProtocolReactorTest, UnregisteringTheClassReleasesItsManager)
{
  // A class of its own, so that the fixture's classes stay.
  OdRxClass* pClass = odrxCreateClass(L"PrtShortLived", OdRxObject::classDesc(), nullptr, 0, 0, 0,
                                      OdString(), OdString(), nullptr, 0);
  OdRxProtocolReactorManager* pManager = m_pFactory->createReactorManager(pClass);
  OdRxProtocolReactorManagerPtr pHeld(pManager);
  OdRxProtocolReactorListPtr pList(pManager->createReactorList(PrtEditReactor::classDesc()));
  EXPECT_EQ(2, pManager->refCount());
  EXPECT_EQ(2, pList->refCount());

  odrxDeleteClass(pClass);
  EXPECT_EQ(1, pManager->refCount());
  pHeld.release();
  // The manager released its lists when it went.
  EXPECT_EQ(1, pList->refCount());
}
}  // namespace
