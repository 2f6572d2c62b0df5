// The class list of a drawing database: class numbers that removals never move.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../runtime/RuntimeTestSupport.h"
#include "OdRxClassesDictionaryImpl.h"
#include "OdStaticRxObject.h"
#include "RxObjectImpl.h"

namespace
{
typedef OdStaticRxObject<OdRxClassesDictionaryImpl> ClassList;
typedef std::vector<std::wstring> Names;

const OdUInt32 kAbsent = 0xFFFFFFFF;

OdRxObjectPtr newClass()
{
  return OdRxObjectPtr(new OdRxObjectImpl<OdRxObject>, kOdRxObjAttach);
}

// The DWG class number of a listed name: 500 plus its position, 16 bits wide;
// 0 when the name is not listed.
OdUInt16 classNumber(const OdRxDictionary& list, const wchar_t* name)
{
  const OdUInt32 id = list.idAt(name);
  return id == kAbsent ? 0 : static_cast<OdUInt16>(500 + id);
}

void add(OdRxDictionary& list, const Names& names)
{
  for (const std::wstring& name : names)
    list.putAt(name.c_str(), newClass());
}

Names names(OdRxDictionary& list, OdRx::DictIterType type)
{
  Names result;
  for (OdRxDictionaryIteratorPtr it = list.newIterator(type); !it->done(); it->next())
    result.push_back(text(it->getKey()));
  return result;
}
}  // namespace

TEST(OdRxClassesDictionaryTest, NumbersFollowTheOrderClassesAreListed)
{
  ClassList list;
  EXPECT_TRUE(list.isCaseSensitive());
  EXPECT_EQ(0u, list.numEntries());
  EXPECT_EQ(0, classNumber(list, L"B"));
  for (OdRx::DictIterType type : {OdRx::kDictSorted, OdRx::kDictCollated, OdRx::kDictReversed})
    EXPECT_TRUE(list.newIterator(type)->done());

  add(list, {L"B", L"A"});
  EXPECT_EQ(500, classNumber(list, L"B"));
  EXPECT_EQ(501, classNumber(list, L"A"));
  EXPECT_EQ((Names{L"A", L"B"}), names(list, OdRx::kDictSorted));
  EXPECT_EQ((Names{L"B", L"A"}), names(list, OdRx::kDictCollated));
  EXPECT_EQ((Names{L"A", L"B"}), names(list, OdRx::kDictReversed));

  // Listing a class again replaces its description in place.
  OdRxObjectPtr replacement = newClass();
  OdUInt32 id = kAbsent;
  EXPECT_FALSE(list.putAt(L"B", replacement, &id).isNull());
  EXPECT_EQ(0u, id);
  EXPECT_EQ(replacement.get(), list.getAt(L"B").get());
  EXPECT_EQ(2u, list.numEntries());
}

// Each removal and what it leaves: the names still listed with their numbers,
// the count, and the number the next new class gets.
TEST(OdRxClassesDictionaryTest, RemovalsKeepEveryOtherClassAtItsNumber)
{
  struct Case
  {
    const char* what;
    Names listed;
    std::function<OdRxObjectPtr(OdRxClassesDictionaryImpl&)> remove;
    bool removesSomething;
    std::vector<std::pair<const wchar_t*, OdUInt16> > numbersAfter;
    OdUInt32 entriesAfter;
    OdUInt16 nextNumber;
  };
  const std::vector<Case> cases = {
    {"first of two by name", {L"B", L"A"},
     [](OdRxClassesDictionaryImpl& l) { return l.remove(OdString(L"B")); }, true,
     {{L"A", 501}, {L"B", 0}}, 2, 502},
    {"first of two by id", {L"B", L"A"},
     [](OdRxClassesDictionaryImpl& l) { return l.remove(0u); }, true,
     {{L"A", 501}, {L"B", 0}}, 2, 502},
    {"last by name", {L"B", L"A"},
     [](OdRxClassesDictionaryImpl& l) { return l.remove(OdString(L"A")); }, true,
     {{L"B", 500}, {L"A", 0}}, 1, 501},
    {"last by id", {L"B", L"A", L"C"},
     [](OdRxClassesDictionaryImpl& l) { return l.remove(2u); }, true,
     {{L"B", 500}, {L"A", 501}, {L"C", 0}}, 2, 502},
    {"middle by name", {L"B", L"A", L"C"},
     [](OdRxClassesDictionaryImpl& l) { return l.remove(OdString(L"A")); }, true,
     {{L"B", 500}, {L"C", 502}}, 3, 503},
    {"name not listed", {L"B", L"A"},
     [](OdRxClassesDictionaryImpl& l) { return l.remove(OdString(L"Z")); }, false,
     {{L"B", 500}, {L"A", 501}}, 2, 502},
    {"name differing in case", {L"AcDbThing"},
     [](OdRxClassesDictionaryImpl& l) { return l.remove(OdString(L"ACDBTHING")); }, false,
     {{L"AcDbThing", 500}}, 1, 501},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    ClassList list;
    add(list, c.listed);
    EXPECT_EQ(c.removesSomething, !c.remove(list).isNull());
    for (const auto& number : c.numbersAfter)
      EXPECT_EQ(number.second, classNumber(list, number.first)) << text(number.first);
    EXPECT_EQ(c.entriesAfter, list.numEntries());
    OdUInt32 id = kAbsent;
    list.putAt(L"New", newClass(), &id);
    EXPECT_EQ(c.nextNumber, 500 + id);
  }
}

TEST(OdRxClassesDictionaryTest, EmptiedPositionKeepsItsNameButNotItsClass)
{
  ClassList list;
  add(list, {L"B", L"A"});
  OdRxObjectPtr b = list.getAt(L"B");
  EXPECT_EQ(b.get(), list.remove(OdString(L"B")).get());
  EXPECT_FALSE(list.has(0u));
  EXPECT_TRUE(list.getAt(0u).isNull());
  EXPECT_EQ(L"B", text(list.keyAt(0)));
  EXPECT_FALSE(list.has(L"B"));
  EXPECT_EQ((Names{L"A"}), names(list, OdRx::kDictSorted));
  EXPECT_EQ((Names{L"A"}), names(list, OdRx::kDictCollated));
  // The list let go of the class: only `b` holds it.
  EXPECT_EQ(1, b->refCount());

  // Removing the emptied position again finds nothing to return.
  EXPECT_TRUE(list.remove(0u).isNull());
  EXPECT_EQ(L"B", text(list.keyAt(0)));
  EXPECT_THROW(list.remove(2u), OdError_InvalidIndex);
  EXPECT_THROW(list.keyAt(2), OdError_InvalidIndex);
}

// A removed class listed again takes a new number; removing the old, emptied
// number afterwards must not unlist it.
TEST(OdRxClassesDictionaryTest, RemovingAnOldNumberLeavesTheRelistedClass)
{
  ClassList list;
  add(list, {L"B", L"A"});
  list.remove(OdString(L"B"));
  OdUInt32 id = kAbsent;
  list.putAt(L"B", newClass(), &id);
  EXPECT_EQ(2u, id);

  EXPECT_TRUE(list.remove(0u).isNull());
  EXPECT_EQ(502, classNumber(list, L"B"));
  EXPECT_TRUE(list.has(L"B"));
  EXPECT_EQ((Names{L"A", L"B"}), names(list, OdRx::kDictSorted));
}

// The file readers place classes by number through the storage: a class moved
// to a new number leaves its old position filled but no longer indexed.
TEST(OdRxClassesDictionaryTest, PositionsOutsideTheIndexKeepTheirNumbers)
{
  ClassList list;
  add(list, {L"Moved", L"Other"});
  {
    list.lock();
    OdRxClassesDictionaryImpl::ItemArray& items = list.items();
    const OdRxDictionaryItemImpl old = items[0];
    items.append(OdRxDictionaryItemImpl(old.getKey(), old.getVal().get()));
    OdUInt32 position = kAbsent;
    ASSERT_TRUE(list.find(L"Moved", position));
    list.sortedItems()[position] = 2;
    list.unlock();
  }
  EXPECT_EQ(502, classNumber(list, L"Moved"));
  EXPECT_EQ(3u, list.numEntries());
  EXPECT_EQ((Names{L"Moved", L"Other", L"Moved"}), names(list, OdRx::kDictCollated));

  // Removing the old position empties it and nothing else.
  EXPECT_FALSE(list.remove(0u).isNull());
  EXPECT_EQ(502, classNumber(list, L"Moved"));
  EXPECT_EQ(501, classNumber(list, L"Other"));
  EXPECT_EQ((Names{L"Other", L"Moved"}), names(list, OdRx::kDictCollated));

  // Removing by name takes the indexed, last position: the list shrinks.
  EXPECT_FALSE(list.remove(OdString(L"Moved")).isNull());
  EXPECT_EQ(0, classNumber(list, L"Moved"));
  OdUInt32 id = kAbsent;
  list.putAt(L"Next", newClass(), &id);
  EXPECT_EQ(2u, id);
}

TEST(OdRxClassesDictionaryTest, ListHoldsOneReferencePerClassUntilItGoes)
{
  OdRxObjectPtr first = newClass(), second = newClass();
  {
    ClassList list;
    list.putAt(L"First", first);
    list.putAt(L"Second", second);
    EXPECT_EQ(2, first->refCount());
    OdRxDictionaryIteratorPtr it = list.newIterator(OdRx::kDictCollated);
    EXPECT_EQ(first.get(), it->object().get());
  }
  EXPECT_EQ(1, first->refCount());
  EXPECT_EQ(1, second->refCount());
}

namespace
{
// A class description that notes when it goes.
class Traced : public OdRxObject
{
public:
  void init(std::vector<int>* pLog, int tag)
  {
    m_pLog = pLog;
    m_tag = tag;
  }
  ~Traced() override { m_pLog->push_back(m_tag); }

private:
  std::vector<int>* m_pLog = nullptr;
  int m_tag = 0;
};
}  // namespace

TEST(OdRxClassesDictionaryTest, ClassesGoLastNumberFirst)
{
  std::vector<int> log;
  {
    ClassList list;
    const wchar_t* const names[] = {L"C", L"A", L"B"};
    for (int i = 0; i < 3; ++i)
    {
      OdRxObjectImpl<Traced>* pClass = new OdRxObjectImpl<Traced>;
      pClass->init(&log, 500 + i);
      list.putAt(names[i], OdRxObjectPtr(pClass, kOdRxObjAttach));
    }
  }
  EXPECT_EQ((std::vector<int>{502, 501, 500}), log);
}
