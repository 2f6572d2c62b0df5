// Deep and wblock clones: the clone filers, the clone loops, the translation
// phase with its orphans, the event notifications, and copying and handing
// over the identity of objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DbCloneFilers.h"
#include "DbCloneNotifiers.h"
#include "DbCloneOperations.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbIdMappingImpl.h"
#include "OdDbObjectImpl.h"
#include "OdDbXlateFilerImpl.h"
#include "OdRxEventImpl.h"
#include "DbClassesTestSupport.h"
#include "OdDbDatabase.h"
#include "OdDbDeepCloneFiler.h"
#include "OdDbDictionary.h"
#include "OdDbIdMapping.h"
#include "OdDbObject.h"
#include "OdDbObjectReactor.h"
#include "OdDbStub.h"
#include "OdDbWblockCloneFiler.h"
#include "OdDbXrecord.h"
#include "OdError.h"
#include "OdResBuf.h"
#include "OdRxEvent.h"
#include "OdRxEventReactor.h"
#include "OdStaticRxObject.h"
#include "RxDefineMembers.h"
#include "RxObjectImpl.h"
#include "RxSystemRegistry.h"

namespace clone_test
{
std::vector<std::string> g_log;

// An object with one reference of each kind.
class Link : public OdDbObject
{
 public:
  ODRX_DECLARE_MEMBERS(Link);

  OdInt32 value = 0;
  OdDbObjectId softOwned, hardOwned, softPointer, hardPointer;

  OdResult readDwgFields(OdDbDwgFiler* pFiler) override
  {
    const OdResult result = OdDbObject::readDwgFields(pFiler);
    if (result != eOk)
      return result;
    value = pFiler->readInt32();
    softOwned = pFiler->readSoftOwnershipId();
    hardOwned = pFiler->readHardOwnershipId();
    softPointer = pFiler->readSoftPointerId();
    hardPointer = pFiler->readHardPointerId();
    return eOk;
  }
  void writeDwgFields(OdDbDwgFiler* pFiler) const override
  {
    OdDbObject::writeDwgFields(pFiler);
    pFiler->writeInt32(value);
    pFiler->writeSoftOwnershipId(softOwned);
    pFiler->writeHardOwnershipId(hardOwned);
    pFiler->writeSoftPointerId(softPointer);
    pFiler->writeHardPointerId(hardPointer);
  }
  void copied(const OdDbObject* pObject, const OdDbObject* pNewObject) override
  {
    g_log.push_back(std::string("persistent copied") + (pObject && pNewObject ? "" : " null"));
  }
};
typedef OdSmartPtr<Link> LinkPtr;

OdRxObjectPtr Link::pseudoConstructor()
{
  return OdRxObjectPtr(new Link, kOdRxObjAttach);
}
ODRX_USER_CONS_DEFINE_MEMBERS(Link, OdDbObject)

// A class derived from Link, for the class check of copyFrom.
class SubLink : public Link
{
 public:
  ODRX_DECLARE_MEMBERS(SubLink);
};
OdRxObjectPtr SubLink::pseudoConstructor()
{
  return OdRxObjectPtr(new SubLink, kOdRxObjAttach);
}
ODRX_USER_CONS_DEFINE_MEMBERS(SubLink, Link)

// A Link whose references cannot be translated.
class Untranslatable : public Link
{
 public:
  ODRX_DECLARE_MEMBERS(Untranslatable);
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override
  {
    if (pFiler->filerType() == OdDbFiler::kIdXlateFiler)
      throw OdError(eInvalidInput);
    return Link::readDwgFields(pFiler);
  }
};
OdRxObjectPtr Untranslatable::pseudoConstructor()
{
  return OdRxObjectPtr(new Untranslatable, kOdRxObjAttach);
}
ODRX_USER_CONS_DEFINE_MEMBERS(Untranslatable, Link)

class CopiedReactor : public OdDbObjectReactor
{
 public:
  void copied(const OdDbObject*, const OdDbObject*) override { g_log.push_back("transient copied"); }
};

class EventLog : public OdRxEventReactor
{
 public:
  std::string name;
  OdRxEvent* pEvent = nullptr;
  OdRxEventReactor* pDetach = nullptr;
  OdRxEventReactor* pAttach = nullptr;

  void say(const std::string& what) { g_log.push_back(name.empty() ? what : name + ":" + what); }
  void beginInsert(OdDbDatabase*, const OdString&, OdDbDatabase*) override { say("beginInsert"); }
  void otherInsert(OdDbDatabase*, OdDbIdMapping&, OdDbDatabase*) override { say("otherInsert"); }
  void abortInsert(OdDbDatabase*) override { say("abortInsert"); }
  void endInsert(OdDbDatabase*) override { say("endInsert"); }
  void beginWblock(OdDbDatabase*, OdDbDatabase*, OdDbObjectId) override { say("beginWblock(block)"); }
  void beginWblock(OdDbDatabase*, OdDbDatabase*) override { say("beginWblock(db)"); }
  void otherWblock(OdDbDatabase*, OdDbIdMapping&, OdDbDatabase*) override { say("otherWblock"); }
  void abortWblock(OdDbDatabase*) override { say("abortWblock"); }
  void endWblock(OdDbDatabase*) override { say("endWblock"); }
  void beginDeepClone(OdDbDatabase*, OdDbIdMapping&) override
  {
    say("beginDeepClone");
    if (pEvent && pDetach)
      pEvent->removeReactor(pDetach);
    if (pEvent && pAttach)
      pEvent->addReactor(pAttach);
  }
  void beginDeepCloneTranslation(OdDbIdMapping&) override { say("beginDeepCloneTranslation"); }
  void abortDeepClone(OdDbIdMapping&) override { say("abortDeepClone"); }
  void endDeepClone(OdDbIdMapping&) override { say("endDeepClone"); }
};

class Clone : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addDictionaryClasses(*s_classes)
        .add<OdDbFiler>()
        .add<OdDbDwgFiler>()
        .add<OdDbDeepCloneFiler>()
        .add<OdDbWblockCloneFiler>()
        .add<OdDbXlateFilerImpl>()
        .add<OdResBuf>()
        .add<OdDbXrecord>()
        .add<OdRxEvent>()
        .add<OdRxEventImpl>()
        .add<OdRxEventReactor>()
        .add<Link>()
        .add<SubLink>()
        .add<Untranslatable>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  void SetUp() override
  {
    g_log.clear();
    m_pSource = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    m_pDest = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
  }
  void TearDown() override
  {
    m_pSource.release();
    m_pDest.release();
  }

  static OdDbObjectId addLink(OdDbDatabase* pDb, OdInt32 value, const OdDbObjectId& ownerId = OdDbObjectId::kNull)
  {
    LinkPtr pLink(new Link, kOdRxObjAttach);
    pLink->value = value;
    const OdDbObjectId id = pDb->addObject(pLink, ownerId);
    return id;
  }
  static LinkPtr link(const OdDbObjectId& id, int mode = kOpenForRead) { return LinkPtr(id.openObject(mode)); }
  static OdDbObjectId addDictionary(OdDbDatabase* pDb)
  {
    OdDbDictionaryPtr pDict = OdDbDictionary::createObject();
    return pDb->addObject(pDict);
  }
  // A hard-owning dictionary entry of the dictionary.
  static OdDbObjectId addEntry(const OdDbObjectId& dictId, const OdString& name, OdDbObject* pObject)
  {
    OdDbDictionaryPtr pDict = dictId.openObject(kOpenForWrite);
    return pDict->setAt(name, pObject);
  }
  static OdDbXrecordPtr newXrecord(const OdString& text)
  {
    OdDbXrecordPtr pXrec = OdDbXrecord::createObject();
    OdResBufPtr pRb = OdResBuf::newResBuf(1);
    pRb->setString(text);
    pXrec->setResBufChain(pRb);
    return pXrec;
  }
  static OdString textOf(const OdDbObjectId& xrecId)
  {
    OdDbXrecordPtr pXrec = xrecId.openObject();
    if (pXrec.isNull())
      return OdString(L"<none>");
    OdResBufPtr pRb = pXrec->resBufChain();
    return pRb.isNull() ? OdString(L"<empty>") : pRb->getString();
  }
  static OdDbIdMapPair entry(OdDbIdMapping& idMap, const OdDbObjectId& key)
  {
    OdDbIdMapPair pair(key, OdDbObjectId::kNull, false, false, false);
    idMap.lookup(pair);
    return pair;
  }

  OdDbDatabasePtr m_pSource, m_pDest;
  static ScopedClasses* s_classes;
};
ScopedClasses* Clone::s_classes = nullptr;

// The filers ---------------------------------------------------------------------

TEST_F(Clone, FilerKindsDatabaseAndQueue)
{
  OdStaticRxObject<OdDbIdMappingImpl> mapping(8, 1, false, m_pSource, m_pDest);
  OdDbDeepCloneFilerPtr pDeep = oddbCreateDeepCloneFiler(&mapping);
  OdDbWblockCloneFilerPtr pWblock = oddbCreateWblockCloneFiler(&mapping);
  EXPECT_EQ(pDeep->filerType(), OdDbFiler::kDeepCloneFiler);
  EXPECT_EQ(pWblock->filerType(), OdDbFiler::kWblockCloneFiler);
  EXPECT_EQ(pDeep->getRxClass(), OdDbDeepCloneFiler::classDesc());
  EXPECT_EQ(pWblock->getRxClass(), OdDbWblockCloneFiler::classDesc());
  EXPECT_EQ(pDeep->database(), m_pSource.get());
  EXPECT_EQ(&pDeep->idMapping(), &mapping);
  int maint = 0;
  EXPECT_EQ(pDeep->dwgVersion(&maint), 33);
  EXPECT_EQ(maint, 4);

  // Null and erased ids are written but not queued nor entered.
  const OdDbObjectId a = addLink(m_pSource, 1), b = addLink(m_pSource, 2), gone = addLink(m_pSource, 3);
  link(gone, kOpenForWrite)->erase();
  pDeep->writeHardOwnershipId(OdDbObjectId::kNull);
  pDeep->writeHardOwnershipId(gone);
  pDeep->writeHardOwnershipId(a);
  pDeep->writeSoftOwnershipId(b);
  pDeep->writeSoftOwnershipId(a);  // twice in the queue, once in the mapping
  pDeep->writeHardPointerId(b);
  pDeep->writeSoftPointerId(b);

  pDeep->seek(0, OdDbDwgFiler::kSeekFromStart);
  EXPECT_TRUE(pDeep->readHardOwnershipId().isNull());
  EXPECT_EQ(pDeep->readHardOwnershipId(), gone);  // ids read back unchanged
  EXPECT_EQ(pDeep->readHardOwnershipId(), a);

  std::vector<OdDbStub*> queued;
  pDeep->rewindReferences();
  OdDbObjectId id;
  while (pDeep->nextQueuedReference(id))
    queued.push_back(id);
  EXPECT_EQ(queued, std::vector<OdDbStub*>({a, b, a}));
  id = gone;
  EXPECT_FALSE(pDeep->nextQueuedReference(id));
  EXPECT_EQ(id, gone);  // left alone

  const OdDbIdMapPair pairA = entry(mapping, a);
  EXPECT_TRUE(pairA.value().isNull());
  EXPECT_TRUE(pairA.isOwnerXlated());
  EXPECT_FALSE(pairA.isCloned());
  OdDbIdMapPair probe(gone);
  EXPECT_FALSE(mapping.lookup(probe));
}

// Which reference kinds of addReference each filer follows.
TEST_F(Clone, AddReferenceKinds)
{
  struct Case
  {
    bool bWblock;
    OdDbDwgFiler::ReferenceType kind;
    bool bQueued;
  };
  const Case cases[] = {
      {false, OdDbDwgFiler::kSoftPointerRef, false},  {false, OdDbDwgFiler::kHardPointerRef, false},
      {false, OdDbDwgFiler::kSoftOwnershipRef, true}, {false, OdDbDwgFiler::kHardOwnershipRef, true},
      {true, OdDbDwgFiler::kSoftPointerRef, false},   {true, OdDbDwgFiler::kHardPointerRef, true},
      {true, OdDbDwgFiler::kSoftOwnershipRef, false}, {true, OdDbDwgFiler::kHardOwnershipRef, true},
  };
  const OdDbObjectId target = addLink(m_pSource, 1);
  for (const Case& c : cases)
  {
    OdStaticRxObject<OdDbIdMappingImpl> mapping(8, 1, false, m_pSource, m_pDest);
    OdDbDeepCloneFilerPtr pFiler;
    if (c.bWblock)
      pFiler = oddbCreateWblockCloneFiler(&mapping);
    else
      pFiler = oddbCreateDeepCloneFiler(&mapping);
    pFiler->addReference(target, c.kind);
    OdDbObjectId queued;
    pFiler->rewindReferences();
    EXPECT_EQ(pFiler->nextQueuedReference(queued), c.bQueued) << c.bWblock << " " << c.kind;
    OdDbIdMapPair pair(target);
    EXPECT_EQ(mapping.lookup(pair), c.bQueued);
    if (c.bQueued)
    {
      EXPECT_FALSE(pair.isOwnerXlated());  // no owner flag through addReference
    }
  }
}

// A queued object that can no longer be opened is skipped; its entry stays
// without copy.
TEST_F(Clone, QueuedObjectGoneBeforeItsTurn)
{
  const OdDbObjectId root = addLink(m_pSource, 1), owned = addLink(m_pSource, 2);
  link(root, kOpenForWrite)->hardOwned = owned;
  OdStaticRxObject<OdDbIdMappingImpl> mapping(8, 1, false, m_pSource, m_pSource);
  OdDbDeepCloneFilerPtr pFiler = oddbCreateDeepCloneFiler(&mapping);
  link(root)->dwgOut(pFiler);
  link(owned, kOpenForWrite)->erase();
  pFiler->cloneQueuedReferences();
  const OdDbIdMapPair pair = entry(mapping, owned);
  EXPECT_TRUE(pair.value().isNull());
  EXPECT_FALSE(pair.isCloned());
}

// A deep clone copies what is owned, in the order it was written, each with
// the first copy as owner; hard pointers stay on their sources until the
// translation. An object reached twice is copied once.
TEST_F(Clone, DeepCloneFollowsOwnershipOnly)
{
  const OdDbObjectId root = addLink(m_pSource, 1);
  const OdDbObjectId first = addLink(m_pSource, 2, root), second = addLink(m_pSource, 3, root);
  const OdDbObjectId pointed = addLink(m_pSource, 4);
  {
    LinkPtr pRoot = link(root, kOpenForWrite);
    pRoot->hardOwned = first;
    pRoot->softOwned = second;
    pRoot->hardPointer = pointed;
    LinkPtr pFirst = link(first, kOpenForWrite);
    pFirst->softOwned = second;  // reached again through the first
  }
  OdStaticRxObject<OdDbIdMappingImpl> mapping(8, 1, false, m_pSource, m_pSource);
  OdDbObjectPtr pCopy = link(root)->deepClone(mapping, nullptr, true);
  ASSERT_FALSE(pCopy.isNull());
  LinkPtr pRootCopy = pCopy;
  EXPECT_EQ(pRootCopy->value, 1);
  EXPECT_EQ(pRootCopy->hardPointer, pointed);
  EXPECT_EQ(pRootCopy->hardOwned, first);  // not translated yet
  EXPECT_TRUE(pRootCopy->isCloneInProgress());
  EXPECT_EQ(pRootCopy->database(), m_pSource.get());

  const OdDbIdMapPair rootPair = entry(mapping, root);
  EXPECT_EQ(rootPair.value(), pRootCopy->objectId());
  EXPECT_TRUE(rootPair.isCloned());
  EXPECT_TRUE(rootPair.isPrimary());
  for (const OdDbObjectId& owned : {first, second})
  {
    const OdDbIdMapPair pair = entry(mapping, owned);
    ASSERT_FALSE(pair.value().isNull());
    EXPECT_TRUE(pair.isCloned());
    EXPECT_FALSE(pair.isPrimary());
    EXPECT_TRUE(pair.isOwnerXlated());
  }
  OdDbIdMapPair pointedPair(pointed);
  EXPECT_FALSE(mapping.lookup(pointedPair));
  // In the order written: the soft-owned one first.
  EXPECT_LT(entry(mapping, second).value().getHandle(), entry(mapping, first).value().getHandle());

  // A second clone through the same mapping makes nothing.
  EXPECT_TRUE(link(root)->deepClone(mapping, nullptr, true).isNull());
}

// In clone context 6 the object itself becomes its copy.
TEST_F(Clone, WblockCloneOfTheObjectItself)
{
  const OdDbObjectId id = addLink(m_pSource, 1);
  OdStaticRxObject<OdDbIdMappingImpl> mapping(6, 1, false, m_pSource, m_pDest);
  LinkPtr pSource = link(id);
  OdDbObjectPtr pCopy = pSource->wblockClone(mapping, nullptr, true);
  EXPECT_EQ(pCopy.get(), pSource.get());
  EXPECT_TRUE(pCopy->isWriteEnabled());
  const OdDbIdMapPair pair = entry(mapping, id);
  EXPECT_EQ(pair.value(), id);
  EXPECT_TRUE(pair.isCloned());
  EXPECT_TRUE(pair.isPrimary());
}

TEST_F(Clone, DeepCloneNeedsADestination)
{
  const OdDbObjectId id = addLink(m_pSource, 1);
  OdStaticRxObject<OdDbIdMappingImpl> mapping;
  try
  {
    link(id)->deepClone(mapping, nullptr, true);
    FAIL() << "cloned without a database";
  }
  catch (const OdError& e)
  {
    EXPECT_EQ(e.code(), eNoDatabase);
  }
}

// Deep clone of a dictionary with xrecords into another dictionary of the
// same database, through the list loop and the translation phase.
TEST_F(Clone, DeepCloneOfADictionaryInsideOneDatabase)
{
  const OdDbObjectId from = addDictionary(m_pSource), to = addDictionary(m_pSource);
  const OdDbObjectId dict = addEntry(from, L"D", OdDbDictionary::createObject());
  const OdDbObjectId x1 = addEntry(dict, L"X1", newXrecord(L"one"));
  const OdDbObjectId x2 = addEntry(dict, L"X2", newXrecord(L"two"));
  const OdDbObjectId outside = addLink(m_pSource, 9);
  LinkPtr pLink(new Link, kOdRxObjAttach);
  pLink->value = 5;
  const OdDbObjectId linkId = addEntry(dict, L"L", pLink);
  {
    LinkPtr pOpen = link(linkId, kOpenForWrite);
    pOpen->hardPointer = x1;
    pOpen->softPointer = outside;
  }
  pLink.release();

  OdStaticRxObject<OdDbIdMappingImpl> mapping(8, 1, false, m_pSource, m_pSource);
  const OdDbObjectId ids[] = {dict};
  const DeepCloneIdFunctor result = oddbDeepCloneList(ids, ids + 1, to, mapping);
  EXPECT_EQ(result.ownerId(), to);
  EXPECT_EQ(&result.idMapping(), &mapping);
  oddbTranslateCloneIds(mapping);

  const OdDbObjectId dictCopy = entry(mapping, dict).value();
  ASSERT_FALSE(dictCopy.isNull());
  OdDbDictionaryPtr pTo = to.openObject();
  EXPECT_EQ(pTo->getAt(L"D"), dictCopy);
  OdDbDictionaryPtr pDictCopy = dictCopy.openObject();
  EXPECT_EQ(pDictCopy->ownerId(), to);
  const OdDbObjectId x1Copy = pDictCopy->getAt(L"X1"), x2Copy = pDictCopy->getAt(L"X2");
  EXPECT_EQ(x1Copy, entry(mapping, x1).value());
  EXPECT_EQ(x2Copy, entry(mapping, x2).value());
  EXPECT_NE(x1Copy, x1);
  EXPECT_EQ(textOf(x1Copy), OdString(L"one"));
  EXPECT_EQ(textOf(x2Copy), OdString(L"two"));
  EXPECT_EQ(x1Copy.openObject()->ownerId(), dictCopy);
  EXPECT_FALSE(x1Copy.openObject()->isCloneInProgress());

  LinkPtr pLinkCopy = link(pDictCopy->getAt(L"L"));
  ASSERT_FALSE(pLinkCopy.isNull());
  EXPECT_EQ(pLinkCopy->hardPointer, x1Copy);   // cloned target: its copy
  EXPECT_EQ(pLinkCopy->softPointer, outside);  // same database: stays
  // The sources are untouched.
  OdDbDictionaryPtr pDict = dict.openObject();
  EXPECT_EQ(pDict->getAt(L"X1"), x1);
  EXPECT_EQ(pDict->ownerId(), from);
}

// Wblock clone into another database: hard references are followed, soft
// ownership only flagged, references that end outside become null, and a
// copy whose owner has no copy is discarded.
TEST_F(Clone, WblockCloneIntoAnotherDatabase)
{
  const OdDbObjectId from = addDictionary(m_pSource), other = addDictionary(m_pSource);
  const OdDbObjectId to = addDictionary(m_pDest);
  LinkPtr pRoot(new Link, kOdRxObjAttach);
  pRoot->value = 1;
  const OdDbObjectId root = addEntry(from, L"R", pRoot);
  pRoot.release();
  const OdDbObjectId xrec = m_pSource->addObject(newXrecord(L"kept"), root);
  const OdDbObjectId softTarget = addLink(m_pSource, 2, root);
  LinkPtr pPointed(new Link, kOdRxObjAttach);
  pPointed->value = 3;
  const OdDbObjectId pointed = addEntry(other, L"P", pPointed);  // its owner is not cloned
  pPointed.release();
  const OdDbObjectId loose = addLink(m_pSource, 4);
  {
    LinkPtr pOpen = link(root, kOpenForWrite);
    pOpen->hardOwned = xrec;
    pOpen->softOwned = softTarget;
    pOpen->hardPointer = pointed;
    pOpen->softPointer = loose;
  }

  OdStaticRxObject<OdDbIdMappingImpl> mapping(8, 1, false, m_pSource, m_pDest);
  const OdDbObjectId ids[] = {root};
  oddbWblockCloneList(ids, ids + 1, to, mapping);

  // The source owner maps to the destination owner.
  const OdDbIdMapPair ownerPair = entry(mapping, from);
  EXPECT_EQ(ownerPair.value(), to);
  EXPECT_FALSE(ownerPair.isCloned());
  // Soft ownership: an entry without copy.
  const OdDbIdMapPair softPair = entry(mapping, softTarget);
  EXPECT_TRUE(softPair.value().isNull());
  EXPECT_TRUE(softPair.isOwnerXlated());
  EXPECT_FALSE(softPair.isCloned());
  // The hard pointer was followed.
  const OdDbObjectId pointedCopy = entry(mapping, pointed).value();
  ASSERT_FALSE(pointedCopy.isNull());
  EXPECT_EQ(pointedCopy.database(), m_pDest.get());
  OdDbObjectPtr pPointedCopy = pointedCopy.openObject();
  ASSERT_FALSE(pPointedCopy.isNull());
  pPointedCopy.release();
  const OdDbObjectId otherCopy = entry(mapping, other).value();
  ASSERT_FALSE(otherCopy.isNull());

  oddbTranslateCloneIds(mapping);

  const OdDbObjectId rootCopy = entry(mapping, root).value();
  ASSERT_FALSE(rootCopy.isNull());
  EXPECT_EQ(rootCopy.database(), m_pDest.get());
  OdDbDictionaryPtr pTo = to.openObject();
  EXPECT_EQ(pTo->getAt(L"R"), rootCopy);
  LinkPtr pRootCopy = link(rootCopy);
  EXPECT_EQ(pRootCopy->ownerId(), to);
  EXPECT_EQ(pRootCopy->hardOwned, entry(mapping, xrec).value());
  EXPECT_EQ(textOf(pRootCopy->hardOwned), OdString(L"kept"));
  EXPECT_EQ(pRootCopy->hardOwned.openObject()->ownerId(), rootCopy);
  EXPECT_TRUE(pRootCopy->softOwned.isNull());
  EXPECT_TRUE(pRootCopy->softPointer.isNull());
  // The pointed object's owner was followed too (its owner is written as a
  // hard pointer); that copy has no owner itself and is discarded, leaving
  // the pointed copy without owner.
  EXPECT_EQ(pRootCopy->hardPointer, pointedCopy);
  EXPECT_TRUE(link(pointedCopy)->ownerId().isNull());
  EXPECT_TRUE(otherCopy.isErased());
  EXPECT_TRUE(otherCopy.openObject(kOpenForRead, true).isNull());
  const OdDbIdMapPair orphanPair = entry(mapping, other);
  EXPECT_TRUE(orphanPair.value().isNull());
  EXPECT_FALSE(orphanPair.isCloned());
  EXPECT_TRUE(orphanPair.isOwnerXlated());
}

// An orphan that owns an extension dictionary: the dictionary ends without
// owner, the orphan's id is erased for good.
TEST_F(Clone, OrphanWithExtensionDictionary)
{
  const OdDbObjectId unclonedOwner = addLink(m_pSource, 1);
  const OdDbObjectId source = addLink(m_pSource, 2, unclonedOwner);
  link(source, kOpenForWrite)->createExtensionDictionary();

  OdStaticRxObject<OdDbIdMappingImpl> mapping(8, 1, false, m_pSource, m_pDest);
  OdDbObjectPtr pCopy = link(source)->wblockClone(mapping, nullptr, false);
  ASSERT_FALSE(pCopy.isNull());
  const OdDbObjectId copyId = pCopy->objectId();
  // Not translated yet: the copy names the source's dictionary.
  EXPECT_EQ(pCopy->extensionDictionary(), link(source)->extensionDictionary());
  const OdDbObjectId extDictCopy = entry(mapping, link(source)->extensionDictionary()).value();
  ASSERT_FALSE(extDictCopy.isNull());
  pCopy.release();
  // Its owner was followed (hard pointer) and cloned too: a second orphan,
  // collected first and discarded last.
  const OdDbObjectId ownerCopy = entry(mapping, unclonedOwner).value();
  ASSERT_FALSE(ownerCopy.isNull());

  oddbTranslateCloneIds(mapping);
  EXPECT_TRUE(copyId.isErased());
  EXPECT_TRUE(ownerCopy.isErased());
  OdDbObjectPtr pExtDict = extDictCopy.openObject();
  ASSERT_FALSE(pExtDict.isNull());
  EXPECT_TRUE(pExtDict->ownerId().isNull());
}

// An orphan whose translation fails loses its persistent reactors and is
// discarded all the same; the orphan collected before it is still handled.
TEST_F(Clone, OrphanWhoseTranslationFails)
{
  const OdDbObjectId watcher = addLink(m_pSource, 9);
  const OdDbObjectId plain = addLink(m_pSource, 1);
  OdSmartPtr<Untranslatable> pBad(new Untranslatable, kOdRxObjAttach);
  const OdDbObjectId bad = m_pSource->addObject(pBad);
  pBad->addPersistentReactor(watcher);
  pBad.release();

  OdStaticRxObject<OdDbIdMappingImpl> mapping(8, 1, false, m_pSource, m_pDest);
  OdDbObjectPtr pPlainCopy = link(plain)->wblockClone(mapping, nullptr, true);
  OdDbObjectPtr pBadCopy = link(bad)->wblockClone(mapping, nullptr, true);
  ASSERT_FALSE(pBadCopy.isNull());
  const OdDbObjectId plainCopyId = pPlainCopy->objectId(), badCopyId = pBadCopy->objectId();
  EXPECT_EQ(pBadCopy->getPersistentReactors().size(), 1u);
  pPlainCopy->downgradeOpen();
  pBadCopy->downgradeOpen();

  oddbTranslateCloneIds(mapping);
  EXPECT_TRUE(plainCopyId.isErased());
  EXPECT_TRUE(badCopyId.isErased());
  EXPECT_FALSE(pBadCopy->isDatabaseResident());
  EXPECT_TRUE(OdDbObjectImpl::getImpl(pBadCopy.get())->m_persistentReactors.isEmpty());
  EXPECT_TRUE(entry(mapping, plain).value().isNull());
  EXPECT_TRUE(entry(mapping, bad).value().isNull());
}

TEST_F(Clone, CloneLoopEdges)
{
  OdStaticRxObject<OdDbIdMappingImpl> mapping(8, 1, false, m_pSource, m_pDest);
  const OdDbObjectId to = addDictionary(m_pDest);
  // An empty list and a source that cannot be opened do nothing.
  const WblockCloneIdFunctor result = oddbWblockCloneList(nullptr, nullptr, to, mapping);
  EXPECT_EQ(result.ownerId(), to);
  const OdDbObjectId gone = addLink(m_pSource, 1);
  link(gone, kOpenForWrite)->erase();
  const OdDbObjectId ids[] = {gone, OdDbObjectId::kNull};
  oddbWblockCloneList(ids, ids + 2, to, mapping);
  EXPECT_TRUE(mapping.newIterator()->done());

  // A source owner that already has a copy keeps its entry.
  const OdDbObjectId owner = addDictionary(m_pSource), ownerCopy = addDictionary(m_pDest);
  const OdDbObjectId source = addEntry(owner, L"S", OdDbXrecord::createObject());
  mapping.setPair(OdDbIdMapPair(owner, ownerCopy, true, false, true));
  const OdDbObjectId one[] = {source};
  oddbWblockCloneList(one, one + 1, to, mapping);
  const OdDbIdMapPair ownerPair = entry(mapping, owner);
  EXPECT_EQ(ownerPair.value(), ownerCopy);
  EXPECT_TRUE(ownerPair.isCloned());

  // Cloned earlier, owner not translated: a second pass only sets the owner.
  const OdDbObjectId copy = entry(mapping, source).value();
  ASSERT_FALSE(copy.isNull());
  const OdDbObjectId other = addDictionary(m_pDest);
  oddbWblockCloneList(one, one + 1, other, mapping);
  EXPECT_EQ(OdDbObjectId(static_cast<OdDbStub*>(copy)->owner), other);
}

// Notifications ---------------------------------------------------------------------

class Events : public Clone
{
 protected:
  void SetUp() override
  {
    Clone::SetUp();
    m_pPreviousRegistry = odrxGetSystemRegistry();
    if (!m_pPreviousRegistry)
    {
      m_pRegistry = odrxCreateSyncDictionary();
      odrxSetSystemRegistry(m_pRegistry.get());
    }
    m_pEvent = OdRxObjectImpl<OdRxEventImpl>::createObject();
    odrxGetSystemRegistry()->putAt(L"OdRxEvent", m_pEvent);
  }
  void TearDown() override
  {
    odrxGetSystemRegistry()->remove(L"OdRxEvent");
    m_pEvent.release();
    odrxSetSystemRegistry(m_pPreviousRegistry);
    m_pRegistry.release();
    Clone::TearDown();
  }
  static OdSmartPtr<EventLog> newLog(const std::string& name = std::string())
  {
    OdSmartPtr<EventLog> pLog = OdRxObjectImpl<EventLog>::createObject();
    pLog->name = name;
    return pLog;
  }

  OdRxEventImplPtr m_pEvent;
  OdRxDictionary* m_pPreviousRegistry = nullptr;
  OdRxDictionaryPtr m_pRegistry;
};

TEST_F(Events, LookupAndRegistration)
{
  EXPECT_EQ(odrxLookupEvent().get(), m_pEvent.get());
  EXPECT_EQ(OdRxEventImpl::lookup().get(), m_pEvent.get());
  OdSmartPtr<EventLog> pLog = newLog();
  m_pEvent->addReactor(pLog);
  m_pEvent->addReactor(pLog);
  m_pEvent->addReactor(nullptr);
  OdStaticRxObject<OdDbIdMappingImpl> mapping;
  m_pEvent->fireEndDeepClone(mapping);
  EXPECT_EQ(g_log, std::vector<std::string>({"endDeepClone"}));
  m_pEvent->removeReactor(pLog);
  m_pEvent->removeReactor(pLog);
  m_pEvent->fireEndDeepClone(mapping);
  EXPECT_EQ(g_log.size(), 1u);

  odrxGetSystemRegistry()->remove(L"OdRxEvent");
  EXPECT_TRUE(odrxLookupEvent().isNull());
  EXPECT_TRUE(OdRxEventImpl::lookup().isNull());
  // A service of another class.
  OdSmartPtr<EventLog> pWrong = newLog();
  odrxGetSystemRegistry()->putAt(L"OdRxEvent", pWrong);
  EXPECT_TRUE(odrxLookupEvent().isNull());
}

// The lookup remembers where the service stands, and follows every change of
// the registry: a replaced entry, a removed and restored one, a registry put
// in the place of another.
TEST_F(Events, LookupFollowsTheRegistry)
{
  EXPECT_EQ(m_pEvent.get(), OdRxEventImpl::lookup().get());
  OdRxEventImplPtr pSecond = OdRxObjectImpl<OdRxEventImpl>::createObject();
  odrxGetSystemRegistry()->putAt(L"OdRxEvent", pSecond);
  EXPECT_EQ(pSecond.get(), OdRxEventImpl::lookup().get());
  EXPECT_EQ(pSecond.get(), odrxLookupEvent().get());
  // Another entry takes the place the removed one leaves.
  odrxGetSystemRegistry()->remove(L"OdRxEvent");
  EXPECT_TRUE(OdRxEventImpl::lookup().isNull());
  odrxGetSystemRegistry()->putAt(L"AAAA", newLog());
  odrxGetSystemRegistry()->putAt(L"OdRxEvent", m_pEvent);
  EXPECT_EQ(m_pEvent.get(), OdRxEventImpl::lookup().get());
  odrxGetSystemRegistry()->remove(L"AAAA");
  EXPECT_EQ(m_pEvent.get(), OdRxEventImpl::lookup().get());
  // Another registry without the entry, then back.
  OdRxDictionary* pRegistry = odrxGetSystemRegistry();
  OdRxDictionaryPtr pOther = odrxCreateSyncDictionary();
  odrxSetSystemRegistry(pOther.get());
  EXPECT_TRUE(odrxLookupEvent().isNull());
  odrxSetSystemRegistry(pRegistry);
  EXPECT_EQ(m_pEvent.get(), odrxLookupEvent().get());
  // The entry holds the only reference the lookup leaves behind.
  const OdInt32 count = m_pEvent->refCount();
  { OdRxEventImplPtr pLooked = OdRxEventImpl::lookup(); }
  EXPECT_EQ(count, m_pEvent->refCount());
}

// A reactor that detaches the next one keeps it from this notification; one
// attached during a notification first hears the next one.
TEST_F(Events, ReactorsChangedDuringADelivery)
{
  OdSmartPtr<EventLog> a = newLog("A"), b = newLog("B"), c = newLog("C"), d = newLog("D");
  a->pEvent = m_pEvent;
  a->pDetach = b;
  a->pAttach = d;
  m_pEvent->addReactor(a);
  m_pEvent->addReactor(b);
  m_pEvent->addReactor(c);
  b.release();  // the list held its last reference
  OdStaticRxObject<OdDbIdMappingImpl> mapping;
  m_pEvent->fireBeginDeepClone(m_pDest, mapping);
  m_pEvent->fireEndDeepClone(mapping);
  EXPECT_EQ(g_log, std::vector<std::string>({"A:beginDeepClone", "C:beginDeepClone", "A:endDeepClone",
                                             "C:endDeepClone", "D:endDeepClone"}));
}

TEST_F(Events, WblockSequences)
{
  OdSmartPtr<EventLog> pLog = newLog();
  m_pEvent->addReactor(pLog);
  const OdDbObjectId from = addDictionary(m_pSource), to = addDictionary(m_pDest);
  const OdDbObjectId source = addEntry(from, L"X", newXrecord(L"x"));
  OdStaticRxObject<OdDbIdMappingImpl> mapping(8, 1, false, m_pSource, m_pDest);
  {
    WblockNotifier notifier(OdRxEventImpl::lookup(), m_pDest, m_pSource, mapping, from);
    EXPECT_EQ(g_log, std::vector<std::string>({"beginDeepClone", "beginWblock(block)"}));
    const OdDbObjectId ids[] = {source};
    oddbWblockCloneList(ids, ids + 1, to, mapping);
    notifier.beginTranslation();
    oddbTranslateCloneIds(mapping);
    notifier.succeeded();
  }
  EXPECT_EQ(g_log, std::vector<std::string>({"beginDeepClone", "beginWblock(block)", "otherWblock",
                                             "beginDeepCloneTranslation", "endDeepClone", "endWblock"}));
  g_log.clear();
  try
  {
    WblockNotifier notifier(OdRxEventImpl::lookup(), m_pDest, m_pSource, mapping);
    throw OdError(eInvalidInput);
  }
  catch (const OdError&)
  {
  }
  EXPECT_EQ(g_log, std::vector<std::string>({"beginDeepClone", "beginWblock(db)", "abortDeepClone", "abortWblock"}));
}

TEST_F(Events, InsertSequences)
{
  OdSmartPtr<EventLog> pLog = newLog();
  m_pEvent->addReactor(pLog);
  OdStaticRxObject<OdDbIdMappingImpl> mapping(10, 1, false, m_pSource, m_pDest);
  {
    InsertNotifier notifier(OdRxEventImpl::lookup(), m_pDest, L"B", m_pSource);
    m_pEvent->fireBeginDeepClone(m_pDest, mapping);
    m_pEvent->fireOtherInsert(m_pDest, mapping, m_pSource);
    m_pEvent->fireBeginDeepCloneTranslation(mapping);
    m_pEvent->fireEndDeepClone(mapping);
    notifier.succeeded();
  }
  EXPECT_EQ(g_log, std::vector<std::string>({"beginInsert", "beginDeepClone", "otherInsert",
                                             "beginDeepCloneTranslation", "endDeepClone", "endInsert"}));
  g_log.clear();
  try
  {
    InsertNotifier notifier(OdRxEventImpl::lookup(), m_pDest, L"B", m_pSource);
    m_pEvent->fireBeginDeepClone(m_pDest, mapping);
    try
    {
      throw OdError(eInvalidInput);
    }
    catch (...)
    {
      m_pEvent->fireAbortDeepClone(mapping);
      throw;
    }
  }
  catch (const OdError&)
  {
  }
  EXPECT_EQ(g_log, std::vector<std::string>({"beginInsert", "beginDeepClone", "abortDeepClone", "abortInsert"}));

  // Without a service nothing is sent and nothing fails.
  g_log.clear();
  {
    InsertNotifier notifier(nullptr, m_pDest, L"B", m_pSource);
    WblockNotifier wblock(nullptr, m_pDest, m_pSource, mapping);
    wblock.beginTranslation();
  }
  EXPECT_TRUE(g_log.empty());
}

// Copy and identity transfer -----------------------------------------------------

TEST_F(Clone, CopyFromAnXrecord)
{
  const OdDbObjectId source = m_pSource->addObject(newXrecord(L"data"));
  const OdDbObjectId target = m_pSource->addObject(newXrecord(L"old"));
  const OdDbObjectId watcher = addLink(m_pSource, 7);
  const OdDbObjectId keeper = addLink(m_pSource, 8);
  OdDbObjectPtr pSource = source.openObject(kOpenForWrite);
  pSource->addPersistentReactor(watcher);
  pSource->addPersistentReactor(source);  // not told about itself
  OdSmartPtr<CopiedReactor> pTransient = OdRxObjectImpl<CopiedReactor>::createObject();
  pSource->addReactor(pTransient);
  pSource->downgradeOpen();
  OdDbObjectPtr pTarget = target.openObject(kOpenForWrite);
  pTarget->addPersistentReactor(keeper);

  g_log.clear();
  pTarget->copyFrom(pSource);
  EXPECT_EQ(textOf(target), OdString(L"data"));
  EXPECT_EQ(pTarget->getPersistentReactors().size(), 1u);
  EXPECT_TRUE(pTarget->hasPersistentReactor(keeper));
  EXPECT_EQ(g_log.size(), 2u);
  EXPECT_EQ(g_log[0], "transient copied");
  pSource->removeReactor(pTransient);
}

TEST_F(Clone, CopyFromRefusals)
{
  LinkPtr pLink(new Link, kOdRxObjAttach);
  OdSmartPtr<SubLink> pSub(new SubLink, kOdRxObjAttach);
  OdSmartPtr<EventLog> pNotAnObject = OdRxObjectImpl<EventLog>::createObject();
  const OdDbObjectId inSource = addLink(m_pSource, 1), inDest = addLink(m_pDest, 2);
  struct Case
  {
    OdDbObject* pTarget;
    const OdRxObject* pSource;
    OdResult code;
  };
  LinkPtr pInDest = link(inDest, kOpenForWrite);
  LinkPtr pInSource = link(inSource);
  const Case cases[] = {
      {pLink, nullptr, eNullObjectPointer},
      {pLink, pNotAnObject, eNotThatKindOfClass},
      {pLink, pSub, eWrongObjectType},
      {pInDest, pInSource, eWrongDatabase},
  };
  for (const Case& c : cases)
  {
    try
    {
      c.pTarget->copyFrom(c.pSource);
      ADD_FAILURE() << "copied, expected " << c.code;
    }
    catch (const OdError& e)
    {
      EXPECT_EQ(e.code(), c.code);
    }
  }
  EXPECT_EQ(pInDest->value, 2);
  // A non-resident target takes the source's database.
  pLink->copyFrom(pInSource);
  EXPECT_EQ(pLink->value, 1);
  EXPECT_EQ(pLink->database(), m_pSource.get());
}

TEST_F(Clone, TransferIdentityKeepsTheId)
{
  const OdDbObjectId owner = addDictionary(m_pSource);
  LinkPtr pOld(new Link, kOdRxObjAttach);
  pOld->value = 1;
  const OdDbObjectId id = addEntry(owner, L"E", pOld);
  pOld->createExtensionDictionary();
  const OdDbObjectId extDict = pOld->extensionDictionary();
  const OdDbObjectId ownedId = m_pSource->addObject(newXrecord(L"o"), id);
  pOld->hardOwned = ownedId;

  LinkPtr pNew(new Link, kOdRxObjAttach);
  pNew->value = 2;
  pNew->hardOwned = ownedId;
  pOld->transferIdentityTo(pNew, false, true);

  EXPECT_TRUE(pOld->objectId().isNull());
  EXPECT_FALSE(pOld->isDatabaseResident());
  EXPECT_EQ(pNew->objectId(), id);
  EXPECT_EQ(pNew->database(), m_pSource.get());
  EXPECT_EQ(pNew->extensionDictionary(), extDict);
  EXPECT_EQ(OdDbObjectId(static_cast<OdDbStub*>(extDict)->owner), id);
  EXPECT_EQ(OdDbObjectId(static_cast<OdDbStub*>(ownedId)->owner), id);
  pNew.release();
  EXPECT_EQ(link(id)->value, 2);
  OdDbDictionaryPtr pOwner = owner.openObject();
  EXPECT_EQ(pOwner->getAt(L"E"), id);

  // The old object is no longer resident, the id's object is.
  LinkPtr pOther(new Link, kOdRxObjAttach);
  LinkPtr pCurrent = link(id, kOpenForWrite);
  const std::pair<OdDbObject*, OdDbObject*> refused[] = {{pOld.get(), pOther.get()}, {pCurrent.get(), pCurrent.get()}};
  for (const auto& c : refused)
  {
    try
    {
      c.first->transferIdentityTo(c.second, false, false);
      ADD_FAILURE() << "handed over";
    }
    catch (const OdError& e)
    {
      EXPECT_EQ(e.code(), eIllegalReplacement);
    }
  }
}
}  // namespace clone_test

// Attempts to break the clone machinery ------------------------------------

namespace clone_test
{
TEST_F(Clone, DestinationReleasedBeforeTheMappingAndTheSource)
{
  const OdDbObjectId from = addDictionary(m_pSource);
  const OdDbObjectId to = addDictionary(m_pDest);
  const OdDbObjectId root = addEntry(from, L"R", OdDbDictionary::createObject());
  addEntry(root, L"X", newXrecord(L"x"));
  OdDbObjectPtr pHeldCopy;
  {
    OdStaticRxObject<OdDbIdMappingImpl> mapping(8, 1, false, m_pSource, m_pDest);
    const OdDbObjectId ids[] = {root};
    oddbWblockCloneList(ids, ids + 1, to, mapping);
    oddbTranslateCloneIds(mapping);
    pHeldCopy = entry(mapping, root).value().openObject();
    ASSERT_FALSE(pHeldCopy.isNull());
    m_pDest.release();
  }
  // The copy outlives its database; the source is untouched.
  EXPECT_FALSE(pHeldCopy->isDatabaseResident());
  pHeldCopy.release();
  OdDbDictionaryPtr pRoot = root.openObject();
  EXPECT_EQ(textOf(pRoot->getAt(L"X")), OdString(L"x"));
}

TEST_F(Clone, CloneIntoADatabaseInsideATransactionThatIsAborted)
{
  m_pDest->impl()->m_undoDisabled = 0;
  const OdDbObjectId from = addDictionary(m_pSource);
  const OdDbObjectId to = addDictionary(m_pDest);
  const OdDbObjectId root = addEntry(from, L"R", newXrecord(L"r"));
  m_pDest->startTransaction();
  {
    OdStaticRxObject<OdDbIdMappingImpl> mapping(8, 1, false, m_pSource, m_pDest);
    const OdDbObjectId ids[] = {root};
    oddbWblockCloneList(ids, ids + 1, to, mapping);
    oddbTranslateCloneIds(mapping);
    EXPECT_FALSE(OdDbDictionaryPtr(to.openObject())->getAt(L"R").isNull());
  }
  m_pDest->abortTransaction();
  EXPECT_TRUE(OdDbDictionaryPtr(to.openObject())->getAt(L"R").isNull());
  EXPECT_TRUE(m_pDest->impl()->m_transactionObjects.isEmpty());
}
}  // namespace clone_test

namespace clone_test
{
TEST_F(Clone, TheDatabaseKeepsItsOwnIdentity)
{
  // The database's own id is not an object slot it could hand over: it would
  // lose the reference its id holds on it.
  LinkPtr pOther(new Link, kOdRxObjAttach);
  const OdDbObjectId ownId = m_pSource->objectId();
  try
  {
    m_pSource->transferIdentityTo(pOther, false, false);
    ADD_FAILURE() << "handed over";
  }
  catch (const OdError& e)
  {
    EXPECT_EQ(e.code(), eIllegalReplacement);
  }
  EXPECT_EQ(m_pSource->objectId(), ownId);
  EXPECT_EQ(static_cast<OdDbStub*>(ownId)->object, static_cast<OdRxObject*>(m_pSource.get()));
  EXPECT_EQ(2, m_pSource->refCount());
  EXPECT_FALSE(pOther->isDatabaseResident());
}
}  // namespace clone_test
