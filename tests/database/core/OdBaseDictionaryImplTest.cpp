// The sorted name map under the drawing's dictionaries: case-insensitive names,
// stable positions and an index sorted on demand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../runtime/RuntimeTestSupport.h"
#include "OdDbDictItem.h"
#include "OdBaseDictionaryImpl.h"
#include "OdBaseIteratorImpl.h"
#include "OdDbStub.h"
#include "lessnocase.h"

namespace
{
typedef OdBaseDictionaryImpl<OdString, OdDbObjectId, lessnocase<OdString>, OdDbDictItem> NameMap;
typedef std::vector<std::wstring> Names;

// Adds entries the two ways their users do: in order through a search (a new
// entry), or appended with the index left unsorted (a file being read).
class TestNameMap : public NameMap
{
public:
  OdUInt32 insert(const OdString& key, OdDbObjectId value = OdDbObjectId())
  {
    OdUInt32 position = 0;
    EXPECT_FALSE(find(key, position)) << text(key);
    const OdUInt32 id = m_items.length();
    m_items.append(OdDbDictItem(key, value));
    m_sortedItems.insertAt(position, id);
    return id;
  }
  void appendUnsorted(const OdString& key)
  {
    m_sortedItems.append(m_items.length());
    m_items.append(OdDbDictItem(key, OdDbObjectId()));
    m_bSorted = false;
  }
  // Names in index order, as the index stands (no sort).
  Names indexed() const
  {
    Names result;
    for (OdUInt32 id : m_sortedItems)
      result.push_back(id < m_items.length() ? text(m_items[id].getKey()) : L"<outside>");
    return result;
  }
  Names inItemOrder() const
  {
    Names result;
    for (const OdDbDictItem& item : m_items)
      result.push_back(text(item.getKey()));
    return result;
  }
  // Vacates an item as a dictionary removes an entry: out of the index, with
  // an empty key and a null id, but still at its position.
  void vacate(OdUInt32 id)
  {
    for (OdUInt32 position = 0; position < m_sortedItems.length(); ++position)
      if (m_sortedItems[position] == id)
      {
        m_sortedItems.removeAt(position);
        break;
      }
    m_items[id] = OdDbDictItem();
  }
  ItemArray& items() { return m_items; }
  bool isSorted() const { return m_bSorted; }
  void setUnsorted() { m_bSorted = false; }
  OdDbDictItem& itemAt(OdUInt32 id) { return m_items[id]; }
  // A damaged index: a position the items do not have.
  void indexPositionOutside(OdUInt32 id)
  {
    m_sortedItems.append(id);
    m_bSorted = false;
  }
};

// A walk over the map (key order) or its items (position order) that skips
// vacated items, as the dictionaries' iterators walk.
template <class Storage>
class Walk : public OdBaseIteratorImpl<Storage, OdString, OdDbObjectId>
{
  typedef OdBaseIteratorImpl<Storage, OdString, OdDbObjectId> Base;

public:
  Walk(Storage* pStorage, OdUInt32 start, int step) : Base(pStorage, start, step, true)
  {
    Base::Access::prepare(pStorage);
    this->skipErased();
  }
  // Keys and ids from here to the end.
  std::vector<std::pair<std::wstring, OdUInt32> > rest()
  {
    std::vector<std::pair<std::wstring, OdUInt32> > result;
    for (; !this->isDone(); this->stepNext())
    {
      EXPECT_FALSE(this->currentValue().isNull());
      result.emplace_back(text(this->currentKey()), this->currentId());
    }
    EXPECT_FALSE(this->stepNext());
    EXPECT_THROW(this->currentKey(), OdError_InvalidIndex);
    return result;
  }
};
typedef std::vector<std::pair<std::wstring, OdUInt32> > Walked;
}  // namespace

TEST(OdBaseDictionaryImplTest, IndexSortsOnDemandAndItemsKeepTheirOrder)
{
  TestNameMap map;
  EXPECT_TRUE(map.isSorted());
  // An empty map only takes note that it is sorted.
  map.setUnsorted();
  map.sort();
  EXPECT_TRUE(map.isSorted());

  map.appendUnsorted(L"Beta");
  map.appendUnsorted(L"alpha");
  map.appendUnsorted(L"GAMMA");
  EXPECT_FALSE(map.isSorted());
  map.sort();
  EXPECT_TRUE(map.isSorted());
  EXPECT_EQ((Names{L"alpha", L"Beta", L"GAMMA"}), map.indexed());
  EXPECT_EQ((Names{L"Beta", L"alpha", L"GAMMA"}), map.inItemOrder());

  // A sorted map is not re-sorted, even when a key changed in place; whoever
  // changes a key must say so.
  map.itemAt(0).setKey(L"zeta");
  map.sort();
  EXPECT_EQ((Names{L"alpha", L"zeta", L"GAMMA"}), map.indexed());
  map.setUnsorted();
  map.sort();
  EXPECT_EQ((Names{L"alpha", L"GAMMA", L"zeta"}), map.indexed());
}

TEST(OdBaseDictionaryImplTest, LookupsIgnoreCaseAndAnswerTheInsertionPlace)
{
  TestNameMap map;
  EXPECT_EQ(0u, map.insert(L"Layout1"));
  EXPECT_EQ(1u, map.insert(L"Model"));
  EXPECT_EQ(2u, map.insert(L"ACAD_GROUP"));
  // Keys held in narrow form only compare the same way.
  EXPECT_EQ(3u, map.insert(OdString("layout2")));
  EXPECT_EQ((Names{L"ACAD_GROUP", L"Layout1", L"layout2", L"Model"}), map.indexed());

  struct Lookup
  {
    OdString key;
    bool found;
    OdUInt32 position;  // in the index
  };
  const Lookup lookups[] = {
    {L"LAYOUT1", true, 1},  {L"layout1", true, 1},     {OdString("MODEL"), true, 3},
    {L"acad_group", true, 0}, {L"Layout", false, 1},   {L"LAYOUT10", false, 2},
    {L"", false, 0},          {L"zzz", false, 4},       {L"acad", false, 0},
  };
  for (const Lookup& lookup : lookups)
  {
    OdUInt32 position = 99;
    EXPECT_EQ(lookup.found, map.find(lookup.key, position)) << text(lookup.key);
    EXPECT_EQ(lookup.position, position) << text(lookup.key);
  }
}

TEST(OdBaseDictionaryImplTest, EmptyMapFindsNothing)
{
  TestNameMap map;
  OdUInt32 position = 99;
  EXPECT_FALSE(map.find(L"anything", position));
  EXPECT_EQ(0u, position);
  EXPECT_FALSE(map.find(L"", position));
}

// A damaged index naming positions beyond the items must neither read outside
// nor make a name that is there unreachable.
TEST(OdBaseDictionaryImplTest, IndexPositionsOutsideTheItemsAreHarmless)
{
  TestNameMap map;
  map.insert(L"b");
  map.insert(L"a");
  map.indexPositionOutside(7);
  map.indexPositionOutside(0xFFFFFFFF);
  map.appendUnsorted(L"c");
  map.sort();
  EXPECT_EQ((Names{L"a", L"b", L"c", L"<outside>", L"<outside>"}), map.indexed());
  OdUInt32 position = 99;
  EXPECT_TRUE(map.find(L"C", position));
  EXPECT_EQ(2u, position);
  EXPECT_FALSE(map.find(L"d", position));
  EXPECT_EQ(3u, position);
}

TEST(OdBaseDictionaryImplTest, WalksInKeyAndPositionOrderSkipVacatedItems)
{
  OdDbStub* stubs[4] = {};
  for (int i = 0; i < 4; ++i)
    stubs[i] = oddbNewStub(nullptr, OdDbHandle(OdUInt64(0x10 + i)));
  {
    TestNameMap map;
    map.insert(L"b", stubs[0]);
    map.insert(L"Gone", stubs[1]);
    map.insert(L"A", stubs[2]);
    map.insert(L"c", stubs[3]);
    map.vacate(1);
    map.vacate(3);  // the last item: a vacated item is never dropped
    EXPECT_EQ(4u, map.items().length());

    EXPECT_EQ((Walked{{L"A", 2}, {L"b", 0}}), Walk<TestNameMap>(&map, 0, 1).rest());
    EXPECT_EQ((Walked{{L"b", 0}, {L"A", 2}}),
              Walk<TestNameMap::ItemArray>(&map.items(), 0, 1).rest());
    EXPECT_EQ((Walked{{L"A", 2}, {L"b", 0}}),
              Walk<TestNameMap::ItemArray>(&map.items(), 3, -1).rest());

    // A key-order walk sorts an index left unsorted before it starts.
    map.appendUnsorted(L"a0");
    map.items().last().setVal(stubs[1]);
    EXPECT_EQ((Walked{{L"A", 2}, {L"a0", 4}, {L"b", 0}}), Walk<TestNameMap>(&map, 0, 1).rest());
  }
  for (OdDbStub*& pStub : stubs)
    oddbDeleteStub(&pStub);
}
