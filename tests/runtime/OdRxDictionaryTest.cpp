// Dictionaries of run-time objects, their iterators and the system registry.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdMutex.h"
#include "OdRxClass.h"
#include "OdRxDictionaryImpl.h"
#include "OdStaticRxObject.h"
#include "RxObjectImpl.h"
#include "RxSystemRegistry.h"
#include "RuntimeTestSupport.h"

namespace
{
typedef OdRxDictionaryImpl<std::less<OdString>, OdMutexAux> CaseDict;

OdRxObjectPtr newObject()
{
  return OdRxObjectPtr(new OdRxObjectImpl<OdRxObject>, kOdRxObjAttach);
}

OdRxDictionaryPtr newCaseSensitive()
{
  return OdRxDictionaryPtr(new OdRxObjectImpl<CaseDict>, kOdRxObjAttach);
}

// Keys in the iterator's order.
std::vector<std::wstring> keys(OdRxDictionary* pDict, OdRx::DictIterType type)
{
  std::vector<std::wstring> result;
  for (OdRxDictionaryIteratorPtr it = pDict->newIterator(type); !it->done(); it->next())
    result.push_back(text(it->getKey()));
  return result;
}

std::vector<OdUInt32> ids(OdRxDictionary* pDict, OdRx::DictIterType type)
{
  std::vector<OdUInt32> result;
  for (OdRxDictionaryIteratorPtr it = pDict->newIterator(type); !it->done(); it->next())
    result.push_back(it->id());
  return result;
}

// Registers the dictionary and iterator classes for the checked casts, as the
// run-time start-up does, unless they are registered already.
class OdRxRegistryTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_pPreviousRegistry = odrxGetSystemRegistry();
    odrxSetSystemRegistry(nullptr);
    if (!OdRxDictionary::classDesc())
    {
      OdRxDictionary::registerClass();
      m_bRegistered = true;
    }
  }
  void TearDown() override
  {
    if (m_bRegistered)
      OdRxDictionary::unregisterClass();
    odrxSetSystemRegistry(m_pPreviousRegistry);
  }

private:
  bool m_bRegistered = false;
  OdRxDictionary* m_pPreviousRegistry = nullptr;
};

typedef std::vector<std::wstring> Keys;
typedef std::vector<OdUInt32> Ids;
}  // namespace

TEST(OdRxDictionaryTest, CaseInsensitiveDictionaryKeepsFirstSpelling)
{
  OdRxDictionaryPtr pDict = odrxCreateSyncDictionary();
  EXPECT_FALSE(pDict->isCaseSensitive());
  OdRxObjectPtr first = newObject(), second = newObject();
  OdUInt32 id1 = 99, id2 = 99;
  EXPECT_TRUE(pDict->putAt(L"Abc", first, &id1).isNull());
  OdRxObjectPtr replaced = pDict->putAt(L"ABC", second, &id2);
  EXPECT_EQ(first.get(), replaced.get());
  EXPECT_EQ(id1, id2);
  EXPECT_EQ(1u, pDict->numEntries());
  EXPECT_EQ(L"Abc", text(pDict->keyAt(id1)));
  EXPECT_EQ(second.get(), pDict->getAt(L"aBc").get());
  EXPECT_TRUE(pDict->has(L"ABC"));
  EXPECT_EQ(id1, pDict->idAt(L"abc"));
}

TEST(OdRxDictionaryTest, CaseSensitiveDictionaryKeepsBothSpellings)
{
  OdRxDictionaryPtr pDict = newCaseSensitive();
  EXPECT_TRUE(pDict->isCaseSensitive());
  pDict->putAt(L"Abc", newObject());
  pDict->putAt(L"ABC", newObject());
  EXPECT_EQ(2u, pDict->numEntries());
  EXPECT_FALSE(pDict->has(L"abc"));
  EXPECT_EQ((Keys{L"ABC", L"Abc"}), keys(pDict, OdRx::kDictSorted));
  EXPECT_EQ((Keys{L"Abc", L"ABC"}), keys(pDict, OdRx::kDictCollated));
}

TEST(OdRxDictionaryTest, FreedIdsAreReusedMostRecentFirst)
{
  OdRxDictionaryPtr pDict = odrxCreateSyncDictionary();
  for (const wchar_t* key : {L"a", L"b", L"c", L"d", L"e"})
    pDict->putAt(key, newObject());

  EXPECT_FALSE(pDict->remove(L"c").isNull());  // id 2
  EXPECT_EQ(4u, pDict->numEntries());
  EXPECT_TRUE(pDict->has(0u) && pDict->has(1u) && pDict->has(3u) && pDict->has(4u));
  EXPECT_FALSE(pDict->has(2u));
  EXPECT_EQ(L"c", text(pDict->keyAt(2)));  // a freed item keeps its key
  EXPECT_TRUE(pDict->getAt(2u).isNull());
  EXPECT_FALSE(pDict->remove(1u).isNull());

  OdUInt32 id = 0;
  pDict->putAt(L"x", newObject(), &id);
  EXPECT_EQ(1u, id);
  pDict->putAt(L"y", newObject(), &id);
  EXPECT_EQ(2u, id);
  pDict->putAt(L"z", newObject(), &id);
  EXPECT_EQ(5u, id);
  EXPECT_EQ(6u, pDict->numEntries());
}

TEST(OdRxDictionaryTest, RemovingTheHighestIdShrinksTheItems)
{
  OdRxDictionaryPtr pDict = odrxCreateSyncDictionary();
  for (const wchar_t* key : {L"a", L"b", L"c", L"d"})
    pDict->putAt(key, newObject());
  pDict->remove(L"d");
  OdUInt32 id = 0;
  pDict->putAt(L"e", newObject(), &id);
  EXPECT_EQ(3u, id);

  // With another id free, that one goes first, then the shrunk end.
  pDict->remove(L"b");
  pDict->remove(L"e");
  pDict->putAt(L"f", newObject(), &id);
  EXPECT_EQ(1u, id);
  pDict->putAt(L"g", newObject(), &id);
  EXPECT_EQ(3u, id);
  EXPECT_THROW(pDict->keyAt(4), OdError_InvalidIndex);
}

TEST(OdRxDictionaryTest, IteratorsSkipFreedAndNullEntries)
{
  OdRxDictionaryPtr pDict = newCaseSensitive();
  for (const wchar_t* key : {L"d", L"b", L"a", L"e", L"c"})
    pDict->putAt(key, newObject());
  pDict->remove(L"b");       // id 1
  pDict->putAt(L"a", nullptr);  // id 2 keeps its entry without an object
  EXPECT_EQ(4u, pDict->numEntries());

  EXPECT_EQ((Keys{L"c", L"d", L"e"}), keys(pDict, OdRx::kDictSorted));
  EXPECT_EQ((Ids{4, 0, 3}), ids(pDict, OdRx::kDictSorted));
  EXPECT_EQ((Ids{0, 3, 4}), ids(pDict, OdRx::kDictCollated));
  EXPECT_EQ((Ids{4, 3, 0}), ids(pDict, OdRx::kDictReversed));
  EXPECT_TRUE(pDict->newIterator(static_cast<OdRx::DictIterType>(3)).isNull());

  // Freed and null entries at both ends.
  pDict->remove(L"d");
  pDict->putAt(L"c", nullptr);
  EXPECT_EQ((Ids{3}), ids(pDict, OdRx::kDictCollated));
  EXPECT_EQ((Ids{3}), ids(pDict, OdRx::kDictReversed));
}

TEST(OdRxDictionaryTest, KeyOrderFollowsResetKey)
{
  OdRxDictionaryPtr pDict = odrxCreateSyncDictionary();
  for (const wchar_t* key : {L"alpha", L"beta", L"gamma"})
    pDict->putAt(key, newObject());
  EXPECT_TRUE(pDict->resetKey(0, L"zeta"));
  EXPECT_FALSE(pDict->resetKey(3, L"nope"));
  EXPECT_EQ((Keys{L"beta", L"gamma", L"zeta"}), keys(pDict, OdRx::kDictSorted));
  EXPECT_EQ(0u, pDict->idAt(L"ZETA"));
  EXPECT_EQ(0xFFFFFFFFu, pDict->idAt(L"alpha"));
}

TEST(OdRxDictionaryTest, IteratorPastTheEnd)
{
  OdRxDictionaryPtr pDict = odrxCreateSyncDictionary();
  pDict->putAt(L"k", newObject());
  for (OdRx::DictIterType type : {OdRx::kDictSorted, OdRx::kDictCollated, OdRx::kDictReversed})
  {
    OdRxDictionaryIteratorPtr it = pDict->newIterator(type);
    ASSERT_FALSE(it->done());
    EXPECT_EQ(L"k", text(it->getKey()));
    EXPECT_FALSE(it->next());
    EXPECT_TRUE(it->done());
    EXPECT_FALSE(it->next());
    EXPECT_THROW(it->object(), OdError_InvalidIndex);
    EXPECT_THROW(it->getKey(), OdError_InvalidIndex);
    if (type == OdRx::kDictSorted)
      EXPECT_THROW(it->id(), OdError_InvalidIndex);
    else
      EXPECT_EQ(type == OdRx::kDictCollated ? 1u : 0xFFFFFFFFu, it->id());
  }
  OdRxDictionaryPtr pEmpty = odrxCreateSyncDictionary();
  for (OdRx::DictIterType type : {OdRx::kDictSorted, OdRx::kDictCollated, OdRx::kDictReversed})
    EXPECT_TRUE(pEmpty->newIterator(type)->done());
}

TEST(OdRxDictionaryTest, DescendingIteratorSurvivesRemovalOfItsLastEntry)
{
  OdRxDictionaryPtr pDict = odrxCreateSyncDictionary();
  for (const wchar_t* key : {L"a", L"b", L"c"})
    pDict->putAt(key, newObject());
  OdRxDictionaryIteratorPtr it = pDict->newIterator(OdRx::kDictReversed);
  EXPECT_EQ(2u, it->id());
  pDict->remove(2u);  // the same thread may change the dictionary it iterates
  EXPECT_TRUE(it->next());
  EXPECT_EQ(1u, it->id());
  EXPECT_TRUE(it->next());
  EXPECT_EQ(0u, it->id());
  EXPECT_FALSE(it->next());

  // A forward iterator whose position fell off the shortened items is done.
  OdRxDictionaryIteratorPtr fwd = pDict->newIterator(OdRx::kDictCollated);
  fwd->next();  // id 1, the last
  pDict->remove(1u);
  EXPECT_TRUE(fwd->done());
  EXPECT_FALSE(fwd->next());
}

TEST(OdRxDictionaryTest, IdOperationsOutsideTheItems)
{
  OdRxDictionaryPtr pDict = odrxCreateSyncDictionary();
  pDict->putAt(L"a", newObject());
  EXPECT_TRUE(pDict->getAt(5u).isNull());
  EXPECT_FALSE(pDict->has(5u));
  EXPECT_TRUE(pDict->remove(5u).isNull());
  EXPECT_TRUE(pDict->remove(L"b").isNull());
  EXPECT_THROW(pDict->keyAt(1), OdError_InvalidIndex);
  try
  {
    pDict->putAt(1u, newObject());
    FAIL() << "putAt beyond the items must throw";
  }
  catch (const OdError& error)
  {
    EXPECT_EQ(eKeyNotFound, error.code());
  }
  OdRxObjectPtr replacement = newObject();
  OdRxObjectPtr old = pDict->putAt(0u, replacement);
  EXPECT_FALSE(old.isNull());
  EXPECT_EQ(replacement.get(), pDict->getAt(L"a").get());
}

TEST(OdRxDictionaryTest, DictionaryOwnsOneReferencePerValue)
{
  OdRxObjectPtr value = newObject();
  {
    OdRxDictionaryPtr pDict = odrxCreateSyncDictionary();
    pDict->putAt(L"v", value);
    EXPECT_EQ(2, value->refCount());
    {
      OdRxObjectPtr got = pDict->getAt(L"v");
      EXPECT_EQ(3, value->refCount());
    }
    OdRxObjectPtr removed = pDict->remove(L"v");
    EXPECT_EQ(2, value->refCount());
    removed.release();
    pDict->putAt(L"v", value);
    EXPECT_EQ(2, value->refCount());
  }
  EXPECT_EQ(1, value->refCount());
}

TEST(OdRxDictionaryTest, IteratorKeepsItsDictionaryAlive)
{
  OdRxObjectPtr value = newObject();
  OdRxDictionaryIteratorPtr it;
  {
    OdRxDictionaryPtr pDict = odrxCreateSyncDictionary();
    pDict->putAt(L"v", value);
    it = pDict->newIterator(OdRx::kDictCollated);
  }
  EXPECT_EQ(value.get(), it->object().get());
  it.release();
  EXPECT_EQ(1, value->refCount());
}

TEST(OdRxDictionaryTest, EmbeddedDictionaryWorksWithoutCounting)
{
  OdStaticRxObject<OdRxDictionaryImpl<lessnocase<OdString>, OdMutex> > dict;
  dict.putAt(L"one", newObject());
  dict.putAt(L"Two", newObject());
  EXPECT_EQ((Keys{L"one", L"Two"}), keys(&dict, OdRx::kDictSorted));
}

TEST(OdRxDictionaryTest, SyncDictionaryServesSeveralThreads)
{
  // Writers and readers at once: every operation holds the recursive mutex, so
  // nothing is lost and iterators see a consistent index.
  OdRxDictionaryPtr pDict = odrxCreateSyncDictionary();
  const int kThreads = 4, kKeys = 300;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
  {
    threads.emplace_back([pDict, t] {
      for (int k = 0; k < kKeys; ++k)
      {
        OdString key;
        key.format(L"T%d-K%d", t, k);
        pDict->putAt(key, newObject());
        if (k % 3 == 0)
          pDict->remove(key);
        OdUInt32 seen = 0;
        if (k % 50 == 0)
          for (OdRxDictionaryIteratorPtr it = pDict->newIterator(); !it->done(); it->next())
            seen += it->object().isNull() ? 0 : 1;
        (void)seen;
      }
    });
  }
  for (std::thread& thread : threads)
    thread.join();
  EXPECT_EQ(static_cast<OdUInt32>(kThreads * (kKeys - kKeys / 3)), pDict->numEntries());
  EXPECT_EQ(pDict->numEntries(), keys(pDict, OdRx::kDictSorted).size());
}

TEST_F(OdRxRegistryTest, CreateRxDictionaryIsCaseSensitive)
{
  OdRxDictionaryPtr pDict = odrxCreateRxDictionary();
  ASSERT_FALSE(pDict.isNull());
  EXPECT_TRUE(pDict->isCaseSensitive());
  EXPECT_EQ(OdRxDictionary::classDesc(), pDict->getRxClass());
}

TEST(OdRxDictionaryTest, CreateRxDictionaryNeedsTheClass)
{
  OdRxClass* pDesc = OdRxDictionary::classDesc();
  if (pDesc)
    OdRxDictionary::unregisterClass();
  try
  {
    odrxCreateRxDictionary();
    ADD_FAILURE() << "an unregistered class must throw";
  }
  catch (const OdError& error)
  {
    EXPECT_EQ(eNotInitializedYet, error.code());
  }
  if (pDesc)
    OdRxDictionary::registerClass();
}

TEST_F(OdRxRegistryTest, RegistryPathsResolveFromTheSystemRegistry)
{
  OdString path(L"A/B/N");
  EXPECT_TRUE(odrxResolveRegistryPath(path).isNull());  // no registry
  EXPECT_EQ(L"N", text(path));

  OdRxDictionaryPtr pRegistry = odrxCreateSyncDictionary();
  OdRxDictionaryPtr pA = odrxCreateSyncDictionary();
  OdRxDictionaryPtr pB = odrxCreateSyncDictionary();
  pRegistry->putAt(L"A", pA);
  pA->putAt(L"B", pB);
  pRegistry->putAt(L"Plain", newObject());
  odrxSetSystemRegistry(pRegistry);
  EXPECT_EQ(pRegistry.get(), odrxGetSystemRegistry());

  struct Case
  {
    const wchar_t* path;
    OdRxDictionary* expected;
    const wchar_t* last;
  };
  const Case cases[] = {
    {L"A/B/N", pB, L"N"},
    {L"a\\b\\N", pB, L"N"},       // both separators, registry keys ignore case
    {L"//A//B//N/", pB, L"N"},    // empty segments dropped
    {L"A/../N", pRegistry, L"N"},
    {L"N", pRegistry, L"N"},
    {L"A/B/../B/N", pB, L"N"},
    {L"../N", nullptr, L"N"},     // a leading ".." is an ordinary name
    {L"A/Missing/N", nullptr, L"N"},
    {L"A/Missing/B/N", nullptr, L"N"},
  };
  for (const Case& c : cases)
  {
    OdString p(c.path);
    EXPECT_EQ(c.expected, odrxResolveRegistryPath(p).get()) << c.path;
    EXPECT_EQ(c.last, text(p)) << c.path;
  }

  for (const wchar_t* bad : {L"/", L"", L"\\//"})
  {
    OdString p(bad);
    EXPECT_THROW(odrxResolveRegistryPath(p), OdError_InvalidIndex) << bad;
  }
  OdString throughPlain(L"Plain/N");
  EXPECT_THROW(odrxResolveRegistryPath(throughPlain), OdError_NotThatKindOfClass);
}

TEST_F(OdRxRegistryTest, StandardDictionariesComeFromTheRegistry)
{
  EXPECT_TRUE(odrxGetClassDictionary().isNull());
  OdRxDictionaryPtr pRegistry = odrxCreateSyncDictionary();
  odrxSetSystemRegistry(pRegistry);
  EXPECT_TRUE(odrxGetServiceDictionary().isNull());

  OdRxDictionaryPtr pClasses = odrxCreateSyncDictionary();
  pRegistry->putAt(L"ClassDictionary", pClasses);
  pRegistry->putAt(L"ServiceDictionary", newObject());
  EXPECT_EQ(pClasses.get(), odrxGetClassDictionary().get());
  EXPECT_THROW(odrxGetServiceDictionary(), OdError_NotThatKindOfClass);
}

// The case-insensitive order answers as wcscasecmp does, also for the ASCII
// characters it folds without asking the locale: those between the capitals
// and the small letters, 'I' and 'i', and letters beyond ASCII.
TEST(OdRxDictionaryTest, CaseInsensitiveOrderIsThatOfWcscasecmp)
{
  const wchar_t* const names[] = {L"",      L"A",     L"a",     L"Z",     L"z",       L"[",    L"_",
                                  L"`",     L"@",     L"I",     L"i",     L"PICKBOX", L"pickbox",
                                  L"PickBoxes", L"DIMADEC", L"DIM_ADEC", L"dim[", L"\u00c9t\u00e9",
                                  L"\u00e9T\u00c9", L"\u0130", L"3DDWFPREC", L"ltScale", L"LTSCALE"};
  const lessnocase<OdString> less;
  for (const wchar_t* a : names)
    for (const wchar_t* b : names)
    {
      const int c = ::wcscasecmp(a, b);
      EXPECT_EQ(c < 0, less(OdString(a), OdString(b))) << std::wstring(a).size() << " " << std::wstring(b).size();
    }
}

// Every change of a dictionary's entries moves the registry change count on,
// and so does making one; a lookup that changes nothing leaves it.
TEST(OdRxDictionaryTest, ChangesMoveTheRegistryChangeCountOn)
{
  OdRxDictionaryPtr pDict = odrxCreateSyncDictionary();
  OdUInt64 count = odrxRegistryChangeCount();
  const auto moved = [&count]() {
    const OdUInt64 now = odrxRegistryChangeCount();
    const bool changed = now != count;
    count = now;
    return changed;
  };
  OdUInt32 id = 0;
  pDict->putAt(L"a", newObject(), &id);
  EXPECT_TRUE(moved());
  pDict->putAt(L"A", newObject());
  EXPECT_TRUE(moved());
  pDict->putAt(id, newObject());
  EXPECT_TRUE(moved());
  EXPECT_FALSE(pDict->getAt(L"a").isNull());
  EXPECT_TRUE(pDict->has(id));
  EXPECT_FALSE(moved());
  pDict->resetKey(id, L"b");
  EXPECT_TRUE(moved());
  pDict->remove(L"b");
  EXPECT_TRUE(moved());
  pDict->remove(L"b");
  EXPECT_FALSE(moved());
  OdRxDictionaryPtr pOther = odrxCreateSyncDictionary();
  EXPECT_TRUE(moved());
}
