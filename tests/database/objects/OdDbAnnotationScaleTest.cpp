// Annotation scales: the context manager, the scale contexts, the two collections, the
// scale list with its defaults and loading, SCALE objects and the current scale.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../../dwgdxf/DwgRoundTripSupport.h"
#include "AnnotationScaleTestSupport.h"
#include "DbAnnotationScaleSysVars.h"
#include "DbHeaderVarUndoReplay.h"
#include "DbScaleList.h"
#include "OdDbAnnotationScale.h"
#include "OdDbAnnotationScaleCollection.h"
#include "OdDbAnnotationScaleCollectionImpl.h"
#include "OdDbAnnotationScaleView.h"
#include "OdDbAnnotationScaleViewCollection.h"
#include "OdDbAuditInfo.h"
#include "OdDbDictionaryIterator.h"
#include "OdDbIdMapping.h"
#include "OdDbObjectContextCollection.h"
#include "OdDbObjectContextManager.h"
#include "OdDbProxyObject.h"
#include "OdDbScale.h"
#include "RxObjectImpl.h"

namespace annotation_scale_test
{
const wchar_t kScales[] = L"ACDB_ANNOTATIONSCALES";
const wchar_t kViews[] = L"ACDB_ANNOTATIONSCALE_VIEW_COLLECTION";

// Names of a collection in iteration order.
std::vector<std::wstring> namesOf(const OdDbObjectContextCollection* pCollection)
{
  std::vector<std::wstring> names;
  for (OdDbObjectContextCollectionIteratorPtr pIter = pCollection->newIterator(); !pIter->done();
       pIter->next())
    names.push_back(text(pIter->getContext()->getName()));
  return names;
}

class AnnotationScaleTest : public ScaleDrawingTest
{
 protected:
  OdDbObjectContextCollection* collection(const wchar_t* name)
  {
    return m_pDb->objectContextManager()->contextCollection(OdString(name));
  }
  OdDbDictionaryPtr scaleList(int mode = kOpenForRead)
  {
    return OdDbDictionaryPtr(m_pDb->getScaleListDictionaryId(true).openObject(mode));
  }
  // A scale list of the given names (1 : n each), without the defaults.
  OdDbObjectId listOf(const std::vector<const wchar_t*>& names)
  {
    OdDbDictionaryPtr pList = OdDbDictionary::createObject();
    const OdDbObjectId listId = namedObjects(kOpenForWrite)->setAt(L"ACAD_SCALELIST", pList);
    double n = 1;
    for (const wchar_t* name : names)
    {
      OdDbScalePtr pScale = OdDbScale::createObject();
      pScale->setScaleName(name);
      pScale->setDrawingUnits(n++);
      pList->setAt(L"*A", pScale);
    }
    return listId;
  }
  static OdDbAnnotationScalePtr freshScale(const wchar_t* name, double paper = 1.0,
                                           double drawing = 1.0)
  {
    OdDbAnnotationScalePtr pScale = OdDbAnnotationScale::createObject();
    pScale->setName(name);
    pScale->setPaperUnits(paper);
    pScale->setDrawingUnits(drawing);
    return pScale;
  }
};

TEST_F(AnnotationScaleTest, ManagerKeepsFirstCollectionAndMatchesNamesExactly)
{
  OdDbObjectContextManagerPtr pManager = OdDbObjectContextManager::createObject();
  OdDbAnnotationScaleCollectionPtr pFirst = oddbCreateAnnotationScaleCollection(m_pDb);
  OdDbAnnotationScaleCollectionPtr pSecond = oddbCreateAnnotationScaleCollection(m_pDb);
  EXPECT_EQ(eOk, pManager->registerContextCollection(kScales, pFirst));
  EXPECT_EQ(eOk, pManager->registerContextCollection(kScales, pSecond));
  EXPECT_EQ(pFirst.get(), pManager->contextCollection(kScales));
  EXPECT_EQ(nullptr, pManager->contextCollection(L"acdb_annotationscales"));
  EXPECT_EQ(eInvalidInput, pManager->registerContextCollection(L"", pFirst));
  EXPECT_EQ(eInvalidInput, pManager->registerContextCollection(L"X", nullptr));
  EXPECT_EQ(nullptr, pManager->contextCollection(L"X"));
  EXPECT_EQ(eOk, pManager->registerContextCollection(L"X", pSecond));
  EXPECT_EQ(pSecond.get(), pManager->contextCollection(L"X"));
  EXPECT_EQ(eKeyNotFound, pManager->unregisterContextCollection(L"never"));
  EXPECT_EQ(eOk, pManager->unregisterContextCollection(L"X"));
  EXPECT_EQ(nullptr, pManager->contextCollection(L"X"));
}

TEST_F(AnnotationScaleTest, DatabaseHoldsBothCollections)
{
  ASSERT_NE(nullptr, collection(kScales));
  ASSERT_NE(nullptr, collection(kViews));
  EXPECT_EQ(std::wstring(kScales), text(collection(kScales)->name()));
  EXPECT_EQ(std::wstring(kViews), text(collection(kViews)->name()));
  EXPECT_EQ(eNotImplementedYet, collection(kScales)->lockContext(nullptr));
  EXPECT_EQ(eNotImplementedYet, collection(kViews)->unlockContext());
  EXPECT_TRUE(collection(kScales)->locked());
}

TEST_F(AnnotationScaleTest, FreshContextIsUntiedAndTemporary)
{
  OdDbAnnotationScalePtr pScale = OdDbAnnotationScale::createObject();
  EXPECT_EQ(L"", text(pScale->getName()));
  EXPECT_EQ(1.0, pScale->paperUnits());
  EXPECT_EQ(1.0, pScale->drawingUnits());
  double value = 0;
  EXPECT_EQ(eOk, pScale->getScale(value));
  EXPECT_EQ(1.0, value);
  EXPECT_TRUE(pScale->isTemporaryScale());
  EXPECT_EQ(0u, pScale->uniqueIdentifier());
  EXPECT_EQ(std::wstring(kScales), text(pScale->collectionName()));
  EXPECT_EQ(std::wstring(kViews), text(OdDbAnnotationScaleView::createObject()->collectionName()));
}

TEST_F(AnnotationScaleTest, UnitsAtOrBelowZeroAreRefusedEverywhere)
{
  const OdDbObjectId listId = listOf({L"1:1"});
  oddbLoadAnnotationScales(listId);
  OdDbAnnotationScalePtr pTied = collection(kScales)->getContext(L"1:1");
  OdDbAnnotationScalePtr pUntied = freshScale(L"u", 2.0, 4.0);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (double bad : {0.0, -1.0, -0.0, nan})
  {
    SCOPED_TRACE(bad);
    for (OdDbAnnotationScale* pScale : {pTied.get(), pUntied.get()})
    {
      const double paper = pScale->paperUnits(), drawing = pScale->drawingUnits();
      EXPECT_EQ(eInvalidInput, pScale->setPaperUnits(bad));
      EXPECT_EQ(eInvalidInput, pScale->setDrawingUnits(bad));
      EXPECT_EQ(paper, pScale->paperUnits());
      EXPECT_EQ(drawing, pScale->drawingUnits());
    }
  }
  // A tied context writes through to its SCALE object.
  EXPECT_EQ(eOk, pTied->setDrawingUnits(8.0));
  EXPECT_EQ(8.0, OdDbScalePtr(pTied->data().scaleId.openObject())->drawingUnits());
}

TEST_F(AnnotationScaleTest, RatioNearZeroDrawingUnits)
{
  OdDbAnnotationScalePtr pUntied = freshScale(L"u");
  pUntied->data().drawingUnits = 1e-11;
  double value = 7.0;
  EXPECT_EQ(eAnArithmeticOverflow, pUntied->getScale(value));
  EXPECT_EQ(7.0, value);
  pUntied->data().drawingUnits = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(eAnArithmeticOverflow, pUntied->getScale(value));

  // A SCALE object read from a file may hold anything: its ratio is 0
  // rather than a division by zero or NaN.
  oddbLoadAnnotationScales(listOf({L"z"}));
  OdDbAnnotationScalePtr pTied = collection(kScales)->getContext(L"z");
  for (double drawing : {0.0, 5e-11, std::numeric_limits<double>::quiet_NaN()})
  {
    OdDbScalePtr(pTied->data().scaleId.openObject(kOpenForWrite))->setDrawingUnits(drawing);
    value = 7.0;
    EXPECT_EQ(eOk, pTied->getScale(value));
    EXPECT_EQ(0.0, value);
  }
}

TEST_F(AnnotationScaleTest, CopyFromScaleObjectGivesUntiedContext)
{
  OdDbScalePtr pScale = OdDbScale::createObject();
  pScale->setScaleName(L"1:7");
  pScale->setPaperUnits(1);
  pScale->setDrawingUnits(7);
  pScale->setIsUnitScale(true);
  OdDbAnnotationScalePtr pCopy = OdDbAnnotationScale::createObject();
  pCopy->data().scaleId = m_pDb->getNamedObjectsDictionaryId();
  pCopy->copyFrom(pScale);
  EXPECT_EQ(L"1:7", text(pCopy->getName()));
  EXPECT_EQ(7.0, pCopy->drawingUnits());
  EXPECT_TRUE(pCopy->data().unitScale);
  EXPECT_FALSE(pCopy->isTemporaryScale());
  EXPECT_TRUE(pCopy->data().scaleId.isNull());

  OdDbAnnotationScalePtr pOther = OdDbAnnotationScale::createObject();
  pOther->copyFrom(pCopy);
  EXPECT_EQ(L"1:7", text(pOther->getName()));
  // Another kind of source changes nothing.
  pOther->copyFrom(m_pDb->objectContextManager());
  EXPECT_EQ(L"1:7", text(pOther->getName()));
}

struct DefaultRow
{
  const wchar_t* key;
  const wchar_t* name;
  double ratio;
};

TEST_F(AnnotationScaleTest, NewScaleListHoldsTheDefaultScales)
{
  OdDbDictionaryPtr pList = scaleList();
  ASSERT_EQ(33u, pList->numEntries());
  EXPECT_EQ(33u, namesOf(collection(kScales)).size());
  EXPECT_EQ(33u, namesOf(collection(kViews)).size());
  const DefaultRow rows[] = {
      {L"A0", L"1:1", 1.0},
      {L"A9", L"1:40", 1.0 / 40},
      {L"B2", L"2:1", 2.0},
      {L"B6", L"100:1", 100.0},
      {L"B7", L"1/128\" = 1'-0\"", 0.0078125 / 12},
      {L"C9", L"1-1/2\" = 1'-0\"", 1.5 / 12},
      {L"D2", L"1'-0\" = 1'-0\"", 1.0},
  };
  for (const DefaultRow& row : rows)
  {
    SCOPED_TRACE(text(row.key));
    OdDbScalePtr pScale = pList->getAt(row.key).openObject();
    ASSERT_FALSE(pScale.isNull());
    EXPECT_EQ(std::wstring(row.name), text(pScale->scaleName()));
    EXPECT_DOUBLE_EQ(row.ratio, pScale->scaleRatio());
    EXPECT_TRUE(collection(kScales)->hasContext(row.name));
    EXPECT_TRUE(collection(kViews)->hasContext(row.name));
  }
  int unitScales = 0;
  for (OdDbDictionaryIteratorPtr pIter = pList->newIterator(); !pIter->done(); pIter->next())
    unitScales += OdDbScalePtr(pIter->getObject())->isUnitScale() ? 1 : 0;
  EXPECT_EQ(1, unitScales);
  EXPECT_TRUE(OdDbScalePtr(pList->getAt(L"A0").openObject())->isUnitScale());
  EXPECT_EQ(L"1:1", text(collection(kScales)->currentContext(nullptr)->getName()));
  EXPECT_EQ(L"1:1", text(m_pDb->getCANNOSCALE()->getName()));
  // A list that holds entries is left alone.
  oddbCreateDefaultScaleList(m_pDb);
  EXPECT_EQ(33u, scaleList()->numEntries());
}

TEST_F(AnnotationScaleTest, LoadingRegistersTheStoredScalesOnce)
{
  oddbLoadAnnotationScales(listOf({L"1:1", L"1:2", L"1:2"}));
  EXPECT_EQ((std::vector<std::wstring>{L"1:1", L"1:2"}), namesOf(collection(kScales)));
  EXPECT_EQ((std::vector<std::wstring>{L"1:1", L"1:2"}), namesOf(collection(kViews)));
  // Of two scales of one name the first in the list is registered.
  OdDbAnnotationScalePtr pHalf = collection(kScales)->getContext(L"1:2");
  EXPECT_EQ(2.0, pHalf->drawingUnits());
  EXPECT_FALSE(pHalf->isTemporaryScale());
  OdDbAnnotationScaleViewPtr pView = collection(kViews)->getContext(L"1:2");
  ASSERT_FALSE(pView.isNull());
  EXPECT_EQ(pHalf->uniqueIdentifier(), pView->uniqueIdentifier());
  // A second load while the collection holds contexts changes nothing.
  OdDbScalePtr pMore = OdDbScale::createObject();
  pMore->setScaleName(L"1:9");
  scaleList(kOpenForWrite)->setAt(L"*A", pMore);
  oddbLoadAnnotationScales(m_pDb->getScaleListDictionaryId());
  EXPECT_FALSE(collection(kScales)->hasContext(L"1:9"));
}

TEST_F(AnnotationScaleTest, LoadingAnEmptyListMakesTheDefaults)
{
  oddbLoadAnnotationScales(listOf({}));
  EXPECT_EQ(33u, scaleList()->numEntries());
  EXPECT_EQ(33u, namesOf(collection(kScales)).size());
  oddbLoadAnnotationScales(OdDbObjectId());
}

TEST_F(AnnotationScaleTest, AddingAContextAddsAScaleObject)
{
  oddbLoadAnnotationScales(listOf({L"1:1"}));
  OdDbAnnotationScalePtr pScale = freshScale(L"1:3", 1, 3);
  ASSERT_EQ(eOk, collection(kScales)->addContext(pScale));
  ASSERT_TRUE(pScale->data().scaleId.isValid());
  OdDbScalePtr pStored = pScale->data().scaleId.openObject();
  EXPECT_EQ(L"1:3", text(pStored->scaleName()));
  EXPECT_EQ(3.0, pStored->drawingUnits());
  EXPECT_FALSE(pStored->isTemporaryScale());
  const OdString key = scaleList()->nameAt(pScale->data().scaleId);
  EXPECT_EQ(L"*A", text(key.left(2)));
  EXPECT_EQ(pScale.get(), collection(kScales)->getContext(L"1:3").get());

  // The same name again: accepted, nothing changes.
  OdDbAnnotationScalePtr pAgain = freshScale(L"1:3", 1, 30);
  EXPECT_EQ(eOk, collection(kScales)->addContext(pAgain));
  EXPECT_TRUE(pAgain->data().scaleId.isNull());
  EXPECT_EQ(2u, scaleList()->numEntries());

  struct Refused
  {
    const char* what;
    OdDbObjectContextCollection* pCollection;
    OdDbObjectContextPtr pContext;
  } refused[] = {
      {"null", collection(kScales), OdDbObjectContextPtr()},
      {"empty name", collection(kScales), freshScale(L"")},
      {"scale into views", collection(kViews), freshScale(L"1:4")},
  };
  for (const Refused& c : refused)
    EXPECT_EQ(eInvalidInput, c.pCollection->addContext(c.pContext)) << c.what;

  OdDbAnnotationScaleViewPtr pView = OdDbAnnotationScaleView::createObject();
  pView->setName(L"1:5");
  EXPECT_EQ(eOk, collection(kViews)->addContext(pView));
  OdDbAnnotationScaleViewPtr pView2 = OdDbAnnotationScaleView::createObject();
  pView2->setName(L"1:6");
  EXPECT_EQ(eOk, collection(kScales)->addContext(pView2));
}

TEST_F(AnnotationScaleTest, CurrentContextIsTheRegisteredObjectOfTheName)
{
  oddbLoadAnnotationScales(listOf({L"1:1", L"1:2"}));
  OdDbObjectContextCollection* pScales = collection(kScales);
  OdDbAnnotationScalePtr pLookAlike = freshScale(L"1:2");
  EXPECT_EQ(eOk, pScales->setCurrentContext(pLookAlike));
  EXPECT_EQ(pScales->getContext(L"1:2").get(), pScales->currentContext(nullptr).get());
  EXPECT_NE(pLookAlike.get(), pScales->currentContext(nullptr).get());
  EXPECT_EQ(eKeyNotFound, pScales->setCurrentContext(freshScale(L"9:9")));
  EXPECT_EQ(eInvalidInput, pScales->setCurrentContext(freshScale(L"")));
  EXPECT_EQ(eInvalidInput, pScales->setCurrentContext(nullptr));

  // Removing the current name empties it until the next demand fills it
  // from the database.
  EXPECT_EQ(eOk, pScales->removeContext(L"1:2"));
  EXPECT_TRUE(pScales->currentContext(nullptr).isNull());
  OdDbObjectPtr pAsker = namedObjects();
  EXPECT_EQ(L"1:1", text(pScales->currentContext(pAsker)->getName()));
}

TEST_F(AnnotationScaleTest, ViewCollectionCurrentFollowsTheDatabaseScaleByName)
{
  oddbLoadAnnotationScales(listOf({L"1:1", L"1:2"}));
  OdDbObjectPtr pAsker = namedObjects();
  // Without a view context of the database scale's name the collection
  // stays without a current context.
  m_pDb->setCurrentAnnotationScale(freshScale(L"loose"));
  EXPECT_TRUE(collection(kViews)->currentContext(pAsker).isNull());

  m_pDb->setCurrentAnnotationScale(OdDbAnnotationScalePtr(collection(kScales)->getContext(L"1:2")));
  OdDbObjectContextPtr pView = collection(kViews)->currentContext(pAsker);
  ASSERT_FALSE(pView.isNull());
  EXPECT_EQ(L"1:2", text(pView->getName()));
  EXPECT_TRUE(pView->getRxClass()->isDerivedFrom(OdDbAnnotationScaleView::classDesc()));
  EXPECT_EQ(pView.get(), collection(kViews)->getContext(L"1:2").get());
}

TEST_F(AnnotationScaleTest, RemovingTiedAndUntiedContexts)
{
  oddbLoadAnnotationScales(listOf({L"1:1", L"1:2"}));
  const OdDbObjectId halfId =
      OdDbAnnotationScalePtr(collection(kScales)->getContext(L"1:2"))->data().scaleId;
  EXPECT_EQ(eOk, collection(kScales)->removeContext(L"1:2"));
  EXPECT_TRUE(halfId.isErased());
  EXPECT_FALSE(collection(kScales)->hasContext(L"1:2"));
  EXPECT_FALSE(collection(kViews)->hasContext(L"1:2"));
  EXPECT_EQ(eKeyNotFound, collection(kScales)->removeContext(L"1:2"));

  // An untied context leaves only its own collection.
  OdDbAnnotationScaleViewPtr pUntied = OdDbAnnotationScaleView::createObject();
  pUntied->setName(L"solo");
  static_cast<OdDbAnnotationScaleViewCollection*>(collection(kViews))
      ->impl()
      ->put(L"solo", pUntied);
  static_cast<OdDbAnnotationScaleCollection*>(collection(kScales))->impl()->put(L"solo", pUntied);
  EXPECT_EQ(eOk, collection(kViews)->removeContext(L"solo"));
  EXPECT_FALSE(collection(kViews)->hasContext(L"solo"));
  EXPECT_TRUE(collection(kScales)->hasContext(L"solo"));
}

TEST_F(AnnotationScaleTest, IteratorOverAnEmptyCollection)
{
  OdDbAnnotationScaleCollectionPtr pEmpty = oddbCreateAnnotationScaleCollection(m_pDb);
  OdDbObjectContextCollectionIteratorPtr pIter = pEmpty->newIterator();
  EXPECT_TRUE(pIter->done());
  EXPECT_TRUE(pIter->getContext().isNull());
  EXPECT_FALSE(pIter->next());
  EXPECT_EQ(eOk, pIter->start());
  EXPECT_TRUE(pIter->done());
}

TEST_F(AnnotationScaleTest, RenamingAScaleMovesItsContexts)
{
  oddbLoadAnnotationScales(listOf({L"1:1", L"1:2"}));
  OdDbAnnotationScalePtr pHalf = collection(kScales)->getContext(L"1:2");
  {
    OdDbScalePtr pScale = pHalf->data().scaleId.openObject(kOpenForWrite);
    pScale->setScaleName(L"half");
  }
  EXPECT_FALSE(collection(kScales)->hasContext(L"1:2"));
  EXPECT_EQ(pHalf.get(), collection(kScales)->getContext(L"half").get());
  EXPECT_TRUE(collection(kViews)->hasContext(L"half"));
  // The cached names stay as they were.
  EXPECT_EQ(L"1:2", text(pHalf->getName()));

  OdDbAnnotationScaleCollection* pScales =
      static_cast<OdDbAnnotationScaleCollection*>(collection(kScales));
  struct Case
  {
    const wchar_t* from;
    const wchar_t* to;
    OdResult expected;
  } cases[] = {
      {L"", L"x", eInvalidInput},    {L"1:1", L"", eInvalidInput}, {L"1:1", L"half", eDuplicateKey},
      {L"none", L"x", eKeyNotFound}, {L"1:1", L"one", eOk},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.expected, pScales->renameContext(c.from, c.to)) << text(c.from);
  OdDbAnnotationScalePtr pOne = pScales->getContext(L"one");
  ASSERT_FALSE(pOne.isNull());
  EXPECT_EQ(L"one", text(pOne->getName()));
  EXPECT_EQ(L"one", text(OdDbScalePtr(pOne->data().scaleId.openObject())->scaleName()));
  EXPECT_FALSE(pScales->hasContext(L"1:1"));

  pScales->impl()->put(L"loose", freshScale(L"loose"));
  EXPECT_EQ(eNullObjectId, pScales->renameContext(L"loose", L"tight"));
}

TEST_F(AnnotationScaleTest, UniqueScaleNames)
{
  oddbLoadAnnotationScales(listOf({L"1:1", L"1:1(2)"}));
  OdDbDictionaryPtr pList = scaleList();
  OdDbScalePtr pProbe = OdDbScale::createObject();
  pProbe->setDrawingUnits(2.0);
  OdString name;
  OdDbObjectId existing;
  EXPECT_TRUE(oddbMakeUniqueScaleName(L"1:1", pList, pProbe, name, existing));
  EXPECT_EQ(L"1:1(3)", text(name));
  // "1:1(2)" has drawing units 2, like the probe.
  ASSERT_FALSE(existing.isNull());
  EXPECT_EQ(L"1:1(2)", text(OdDbScalePtr(existing.openObject())->scaleName()));
  EXPECT_FALSE(oddbMakeUniqueScaleName(L"7:1", pList, pProbe, name, existing));
  EXPECT_EQ(L"7:1", text(name));
  EXPECT_TRUE(existing.isNull());

  EXPECT_TRUE(oddbUniqueScaleNameInDatabase(L"1:1", nullptr, m_pDb));
  EXPECT_FALSE(oddbUniqueScaleNameInDatabase(L"9:9", nullptr, m_pDb));
  EXPECT_TRUE(oddbUniqueScaleNameInDatabase(L"1:1(2)", &name, m_pDb));
  EXPECT_EQ(L"1:1(2)(1)", text(name));
}

TEST_F(AnnotationScaleTest, ModelScaleComesFromTheVariableDictionary)
{
  struct Case
  {
    const wchar_t* stored;
    std::vector<const wchar_t*> list;
    const wchar_t* expected;
  } cases[] = {
      {L"1:50", {L"1:1", L"1:50"}, L"1:50"},
      {L"1:50", {L"1:1", L"1:2"}, L"1:1"},
      {nullptr, {L"1:4", L"1:3"}, L"1:3"},
  };
  for (const Case& c : cases)
  {
    SetUp();
    if (c.stored)
    {
      OdDbDictionaryVarPtr pVar = oddbGetDictionaryVar(m_pDb, L"CANNOSCALE", kOpenForWrite);
      pVar->setValueText(c.stored);
    }
    listOf(c.list);
    OdDbAnnotationScalePtr pCurrent = m_pDb->getCANNOSCALE();
    ASSERT_FALSE(pCurrent.isNull());
    EXPECT_EQ(std::wstring(c.expected), text(pCurrent->getName()));
    EXPECT_EQ(pCurrent.get(), collection(kScales)->currentContext(nullptr).get());
    TearDown();
  }
}

TEST_F(AnnotationScaleTest, CurrentScaleSetterRecordsTheOldName)
{
  oddbLoadAnnotationScales(listOf({L"1:1", L"1:2"}));
  OdDbAnnotationScalePtr pHalf = collection(kScales)->getContext(L"1:2");
  m_pDb->setCANNOSCALE(pHalf);
  EXPECT_EQ(pHalf.get(), m_pDb->getCANNOSCALE().get());
  EXPECT_EQ(pHalf.get(), collection(kScales)->currentContext(nullptr).get());
  double value = 0;
  EXPECT_EQ(eOk, m_pDb->getCANNOSCALE()->getScale(value));
  EXPECT_EQ(0.5, value);

  // Null leaves the database without a scale and the collection as it was.
  m_pDb->setCurrentAnnotationScale(nullptr);
  EXPECT_EQ(pHalf.get(), collection(kScales)->currentContext(nullptr).get());
}
TEST_F(AnnotationScaleTest, UndoReplayOfTheCurrentScaleLooksTheNameUp)
{
  oddbLoadAnnotationScales(listOf({L"1:1", L"1:2"}));
  struct Case
  {
    const wchar_t* recorded;
    const wchar_t* expected;  // null: no current scale
  } cases[] = {{L"1:2", L"1:2"}, {L"1:1", L"1:1"}, {L"gone", nullptr}, {L"", nullptr}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(text(c.recorded));
    OdBinaryData data;
    OdStaticRxObject<dwg_round_trip::KindStream> out;
    out.kind = OdDbFiler::kUndoFiler;
    out.openWrite(&data);
    out.writeString(c.recorded);
    out.truncateToUsed();
    OdStaticRxObject<dwg_round_trip::KindStream> in;
    in.kind = OdDbFiler::kUndoFiler;
    in.openRead(&data);
    EXPECT_TRUE(oddbApplyDatabaseStateUndoRecord(m_pDb, &in, 139));
    OdDbAnnotationScalePtr pHeld = OdDbDatabaseImpl::getImpl(m_pDb)->m_pCurrentAnnotationScale;
    if (c.expected)
      EXPECT_EQ(std::wstring(c.expected), text(pHeld->getName()));
    else
      EXPECT_TRUE(pHeld.isNull());
  }
}
TEST_F(AnnotationScaleTest, PaperSpaceUsesTheModelScaleAndRefusesChanges)
{
  oddbLoadAnnotationScales(listOf({L"1:1", L"1:2"}));
  OdDbAnnotationScalePtr pOne = m_pDb->getCANNOSCALE();
  OdDbDatabaseImpl::getImpl(m_pDb)->m_TILEMODE = false;
  // No viewport of a layout has a scale of its own: the model scale answers.
  EXPECT_EQ(pOne.get(), m_pDb->getCANNOSCALE().get());
  // Paper space itself is active: the change is refused and nothing moves.
  OdDbAnnotationScalePtr pHalf = collection(kScales)->getContext(L"1:2");
  EXPECT_NE(eOk, errorCode([&] { m_pDb->setCANNOSCALE(pHalf); }));
  EXPECT_EQ(pOne.get(), m_pDb->getModelCANNOSCALE().get());
}

TEST_F(AnnotationScaleTest, RenameUndoRecordRestoresTheName)
{
  oddbLoadAnnotationScales(listOf({L"1:1", L"1:2"}));
  OdDbScalePtr pScale = OdDbAnnotationScalePtr(collection(kScales)->getContext(L"1:2"))
                            ->data()
                            .scaleId.openObject(kOpenForWrite);
  pScale->setScaleName(L"half");
  OdBinaryData data;
  {
    OdStaticRxObject<dwg_round_trip::KindStream> out;
    out.kind = OdDbFiler::kUndoFiler;
    out.openWrite(&data);
    out.writeInt16(0);
    out.writeString(L"1:2");
    out.writeInt16(5);
    out.truncateToUsed();
  }
  OdStaticRxObject<dwg_round_trip::KindStream> in;
  in.kind = OdDbFiler::kUndoFiler;
  in.openRead(&data);
  pScale->applyUndoRecord(&in, OdDbScale::classDesc());
  EXPECT_EQ(L"1:2", text(pScale->scaleName()));
  EXPECT_TRUE(collection(kScales)->hasContext(L"1:2"));
  EXPECT_FALSE(collection(kViews)->hasContext(L"half"));
  // Another operation code changes nothing.
  pScale->applyUndoRecord(&in, OdDbScale::classDesc());
  EXPECT_EQ(L"1:2", text(pScale->scaleName()));
}
TEST_F(AnnotationScaleTest, ClonedScalesEnterTheListUniquelyOrFold)
{
  oddbLoadAnnotationScales(listOf({L"1:1", L"1:2", L"1:3_XREF"}));
  OdDbDictionaryPtr pList = scaleList(kOpenForWrite);
  struct Case
  {
    const wchar_t* name;
    double drawing;
    const wchar_t* expected;  // null: folded onto the scale of equal units
  } cases[] = {
      {L"1:3", 5.0, L"1:3_XREF(2)"},
      {L"1:3", 3.0, nullptr},
      {L"1:7", 7.0, L"1:7_XREF"},
      {L"1:2", 2.0, nullptr},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(text(c.name));
    OdDbScalePtr pClone = OdDbScale::createObject();
    pClone->setScaleName(c.name);
    pClone->setDrawingUnits(c.drawing);
    m_pDb->addObject(pClone);
    const OdUInt32 before = pList->numEntries();
    OdDbIdMappingPtr pMap = oddbCreateIdMapping(0);
    OdDbIdPair pair(OdDbObjectId(), pClone->objectId(), true);
    ASSERT_EQ(eOk, errorCode([&] { pClone->appendToOwner(pair, pList, *pMap); }));
    if (c.expected)
    {
      EXPECT_EQ(std::wstring(c.expected), text(pClone->scaleName()));
      EXPECT_EQ(before + 1, pList->numEntries());
      EXPECT_EQ(pClone->objectId(), pair.value());
    }
    else
    {
      EXPECT_EQ(before, pList->numEntries());
      EXPECT_NE(pClone->objectId(), pair.value());
      EXPECT_EQ(c.drawing, OdDbScalePtr(pair.value().openObject())->drawingUnits());
    }
  }
  OdDbScalePtr pStray = OdDbScale::createObject();
  OdDbIdMappingPtr pMap = oddbCreateIdMapping(0);
  OdDbIdPair pair;
  EXPECT_EQ(eInvalidOwnerObject, errorCode([&] { pStray->appendToOwner(pair, pStray, *pMap); }));
}
TEST_F(AnnotationScaleTest, CurrentScaleByName)
{
  oddbLoadAnnotationScales(listOf({L"1:1", L"1:2"}));
  EXPECT_EQ(L"1:1", text(oddbSysVarGetCANNOSCALE(m_pDb)->getString()));
  OdResBufPtr pName = OdResBuf::newResBuf(OdResBuf::kRtString);
  pName->setString(L"1:2");
  oddbSysVarSetCANNOSCALE(m_pDb, pName);
  EXPECT_EQ(L"1:2", text(oddbSysVarGetCANNOSCALE(m_pDb)->getString()));
  // A name the collection does not hold changes nothing.
  pName->setString(L"1:3");
  EXPECT_EQ(eInvalidInput, errorCode([&] { oddbSysVarSetCANNOSCALE(m_pDb, pName); }));
  EXPECT_EQ(L"1:2", text(oddbSysVarGetCANNOSCALE(m_pDb)->getString()));
  OdResBufPtr pNumber = OdResBuf::newResBuf(OdResBuf::kRtShort);
  EXPECT_NE(eOk, errorCode([&] { oddbSysVarSetCANNOSCALE(m_pDb, pNumber); }));
}
class Findings : public OdDbAuditInfo
{
 public:
  std::vector<std::wstring> lines;
  using OdDbAuditInfo::printError;
  void printError(const OdString&, const OdString& value, const OdString& validation,
                  const OdString& defaultValue) override
  {
    lines.push_back(text(value) + L" / " + text(validation) + L" / " + text(defaultValue));
  }
};

TEST_F(AnnotationScaleTest, AProxyInTheScaleListNeedsRecovery)
{
  ScopedClasses proxies;
  proxies.add<OdDbProxyObject>();
  const OdDbObjectId listId = listOf({L"1:1"});
  OdDbDictionaryPtr(listId.openObject(kOpenForWrite))
      ->setAt(L"*A", OdDbProxyObject::createObject());
  EXPECT_EQ(eDwgFileNeedsRecovery, errorCode([&] { oddbLoadAnnotationScales(listId); }));

  m_pDb->objectContextManager()->unregisterContextCollection(kScales);
  m_pDb->objectContextManager()->registerContextCollection(
      kScales, oddbCreateAnnotationScaleCollection(m_pDb));
  Findings findings;
  OdDbDatabaseImpl::getImpl(m_pDb)->m_pCurrentAuditInfo = &findings;
  EXPECT_EQ(eOk, errorCode([&] { oddbLoadAnnotationScales(listId); }));
  OdDbDatabaseImpl::getImpl(m_pDb)->m_pCurrentAuditInfo = nullptr;
  EXPECT_EQ(1, findings.numErrors());
  EXPECT_EQ(1, findings.numFixes());
  ASSERT_EQ(1u, findings.lines.size());
  EXPECT_NE(std::wstring::npos, findings.lines[0].find(L"Invalid use of entity"));
  EXPECT_NE(std::wstring::npos, findings.lines[0].find(L"/ Removed /"));
  EXPECT_TRUE(collection(kScales)->hasContext(L"1:1"));
  EXPECT_EQ(1u, namesOf(collection(kScales)).size());
}
}  // namespace annotation_scale_test
