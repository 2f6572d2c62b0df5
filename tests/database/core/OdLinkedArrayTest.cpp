// The paged linked array: page layout after each change, positions, errors.
#include <gtest/gtest.h>

#include <vector>

#include "../../runtime/RuntimeTestSupport.h"
#include "OdLinkedArray.h"

namespace
{
typedef OdLinkedArray<int> IntList;

// Gives tests the page-by-page layout that list readers use.
class LaidOutList : public IntList
{
public:
  explicit LaidOutList(size_type capacity) : IntList(capacity) {}

  // Pages with the given counts, holding 0, 1, 2, ... in order.
  LaidOutList(size_type capacity, const std::vector<unsigned>& counts) : IntList(capacity)
  {
    int next = 0;
    for (unsigned count : counts)
    {
      std::vector<int> values;
      for (unsigned i = 0; i < count; ++i)
        values.push_back(next++);
      appendPage(values.data(), count);
    }
  }
  using IntList::appendPage;
};

// Element counts of the pages, first to last; checks the links and totals on
// the way so every test also catches a broken chain.
std::vector<unsigned> layout(const IntList& list)
{
  std::vector<unsigned> counts;
  unsigned total = 0;
  const IntList::Page* pPrev = nullptr;
  for (const IntList::Page* pPage = list.firstPage(); pPage; pPage = pPage->next())
  {
    EXPECT_EQ(pPage->prev(), pPrev);
    EXPECT_LE(pPage->size(), list.pageCapacity());
    counts.push_back(pPage->size());
    total += pPage->size();
    pPrev = pPage;
  }
  EXPECT_EQ(list.lastPage(), pPrev);
  EXPECT_EQ(list.numPages(), counts.size());
  EXPECT_EQ(list.size(), total);
  return counts;
}

std::vector<int> values(const IntList& list)
{
  std::vector<int> items;
  for (const IntList::Page* pPage = list.firstPage(); pPage; pPage = pPage->next())
    for (unsigned i = 0; i < pPage->size(); ++i)
      items.push_back(pPage->at(i));
  return items;
}

// The position {page number, index} of a list.
IntList::iterator positionAt(const IntList& list, unsigned pageNo, unsigned index)
{
  IntList::Page* pPage = list.firstPage();
  while (pageNo--)
    pPage = pPage->next();
  return IntList::iterator(pPage, index);
}

unsigned pageNumber(const IntList& list, const IntList::Page* pWanted)
{
  unsigned n = 0;
  for (const IntList::Page* pPage = list.firstPage(); pPage != pWanted; pPage = pPage->next())
    ++n;
  return n;
}

TEST(OdLinkedArrayTest, AppendFillsPagesInOrder)
{
  IntList list(3);
  EXPECT_EQ(list.begin(), list.end());
  EXPECT_EQ(list.begin().page(), nullptr);
  for (int i = 0; i < 7; ++i)
  {
    IntList::iterator at = list.append(i);
    EXPECT_EQ(*at, i);
  }
  EXPECT_EQ(layout(list), (std::vector<unsigned>{3, 3, 1}));
  EXPECT_EQ(values(list), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(list.end(), IntList::iterator(list.lastPage(), 1));

  // Walking from begin() by advancing reaches every element and then end().
  std::vector<int> walked;
  for (IntList::iterator it = list.begin(); it != list.end(); ++it)
    walked.push_back(*it);
  EXPECT_EQ(walked, values(list));

  IntList noCapacity(0);
  EXPECT_EQ(noCapacity.pageCapacity(), 1u);
  noCapacity.append(1);
  noCapacity.append(2);
  EXPECT_EQ(layout(noCapacity), (std::vector<unsigned>{1, 1}));
}

struct InsertCase
{
  const char* name;
  std::vector<unsigned> before;
  unsigned pageNo, index;
  std::vector<unsigned> after;
  std::vector<int> order;
  unsigned newPageNo, newIndex;
};

TEST(OdLinkedArrayTest, InsertKeepsOrderAndMovesTheLeadingPartOfAFullPage)
{
  const InsertCase cases[] = {
    {"room in the page", {3, 2}, 1, 0, {3, 3}, {0, 1, 2, 99, 3, 4}, 1, 0},
    {"full page without previous page", {3}, 0, 1, {2, 2}, {0, 99, 1, 2}, 0, 1},
    {"full page, previous page has room", {1, 3}, 1, 1, {3, 2}, {0, 1, 99, 2, 3}, 0, 2},
    {"full page, previous page too full", {2, 3}, 1, 1, {2, 2, 2}, {0, 1, 2, 99, 3, 4}, 1, 1},
    {"front of a full first page", {3, 3}, 0, 0, {1, 3, 3}, {99, 0, 1, 2, 3, 4, 5}, 0, 0},
    {"at the end", {3, 3}, 1, 3, {3, 3, 1}, {0, 1, 2, 3, 4, 5, 99}, 2, 0},
    {"past the end", {3, 1}, 1, 7, {3, 2}, {0, 1, 2, 3, 99}, 1, 1},
    {"end of a page that has a next page", {3, 2}, 0, 3, {3, 3}, {0, 1, 2, 99, 3, 4}, 1, 0},
  };
  for (const InsertCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    LaidOutList list(3, c.before);
    IntList::iterator at = list.insert(positionAt(list, c.pageNo, c.index), 99);
    EXPECT_EQ(layout(list), c.after);
    EXPECT_EQ(values(list), c.order);
    EXPECT_EQ(pageNumber(list, at.page()), c.newPageNo);
    EXPECT_EQ(at.index(), c.newIndex);
    EXPECT_EQ(*at, 99);
  }

  IntList empty(3);
  IntList::iterator at = empty.insert(empty.begin(), 5);
  EXPECT_EQ(layout(empty), (std::vector<unsigned>{1}));
  EXPECT_EQ(*at, 5);
}

TEST(OdLinkedArrayTest, RemoveFreesEmptiedPagesAndRejectsBadPositions)
{
  struct RemoveCase
  {
    const char* name;
    std::vector<unsigned> before;
    unsigned pageNo, index;
    std::vector<unsigned> after;
    std::vector<int> order;
  };
  const RemoveCase cases[] = {
    {"last element of the last page", {3, 1}, 1, 0, {3}, {0, 1, 2}},
    {"only element of a middle page", {3, 1, 3}, 1, 0, {3, 3}, {0, 1, 2, 4, 5, 6}},
    {"only element of the first page", {1, 2}, 0, 0, {2}, {1, 2}},
    {"later elements move down", {3, 3}, 0, 1, {2, 3}, {0, 2, 3, 4, 5}},
  };
  for (const RemoveCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    LaidOutList list(3, c.before);
    list.remove(positionAt(list, c.pageNo, c.index));
    EXPECT_EQ(layout(list), c.after);
    EXPECT_EQ(values(list), c.order);
  }

  LaidOutList list(3, {3, 2});
  EXPECT_EQ(errorCode([&] { list.remove(positionAt(list, 1, 2)); }), eInvalidIndex);
  EXPECT_EQ(errorCode([&] { list.remove(list.end()); }), eInvalidIndex);
  EXPECT_EQ(errorCode([&] { list.remove(IntList::iterator()); }), eInvalidIndex);
  EXPECT_EQ(layout(list), (std::vector<unsigned>{3, 2}));

  list.remove(list.begin());
  list.remove(list.begin());
  list.remove(list.begin());
  list.remove(list.begin());
  list.remove(list.begin());
  EXPECT_TRUE(layout(list).empty());
  EXPECT_EQ(list.begin(), list.end());
}

TEST(OdLinkedArrayTest, ResizeGrowsByWholePagesAndShrinksFromTheEnd)
{
  LaidOutList list(4, {4, 1});
  list.resize(11);
  EXPECT_EQ(layout(list), (std::vector<unsigned>{4, 4, 3}));
  EXPECT_EQ(values(list), (std::vector<int>{0, 1, 2, 3, 4, 0, 0, 0, 0, 0, 0}));

  struct ShrinkStep
  {
    unsigned size;
    std::vector<unsigned> pages;
  };
  const ShrinkStep steps[] = {{8, {4, 4}}, {6, {4, 2}}, {6, {4, 2}}, {1, {1}}, {0, {}}};
  for (const ShrinkStep& step : steps)
  {
    SCOPED_TRACE(step.size);
    list.resize(step.size);
    EXPECT_EQ(layout(list), step.pages);
  }
  EXPECT_EQ(list.begin(), IntList::iterator());

  IntList fresh(4);
  fresh.resize(9);
  EXPECT_EQ(layout(fresh), (std::vector<unsigned>{4, 4, 1}));
  EXPECT_EQ(values(fresh), std::vector<int>(9, 0));
}

TEST(OdLinkedArrayTest, PositionsFindAndEmptyPages)
{
  LaidOutList list(3, {0, 2, 0, 0, 3, 0});
  EXPECT_EQ(layout(list), (std::vector<unsigned>{0, 2, 0, 0, 3, 0}));

  // Advancing crosses empty pages; begin() itself sits on an empty page.
  IntList::iterator it = list.begin();
  EXPECT_FALSE(it.isValid());
  it.advance(0);
  EXPECT_EQ(pageNumber(list, it.page()), 1u);
  EXPECT_EQ(*it, 0);
  it.advance(2);
  EXPECT_EQ(pageNumber(list, it.page()), 4u);
  EXPECT_EQ(it.index(), 0u);
  it.advance(3);
  EXPECT_EQ(it, list.end());
  EXPECT_FALSE(it.isValid());
  EXPECT_EQ(errorCode([&] { *it; }), eInvalidIndex);

  EXPECT_EQ(list.find(3), positionAt(list, 4, 1));
  EXPECT_EQ(list.find(1), positionAt(list, 1, 1));
  EXPECT_EQ(list.find(42), list.end());

  list.append(1);
  EXPECT_EQ(list.find(1), positionAt(list, 1, 1)) << "the first equal element";

  EXPECT_EQ(errorCode([&] { list.firstPage()->at(0); }), eInvalidIndex);
  EXPECT_EQ(errorCode([&] { list.lastPage()->at(1); }), eInvalidIndex);
  EXPECT_EQ(errorCode([&] { list.appendPage(nullptr, 4); }), eInvalidIndex);
}

// An element so large that a page of it does not fit in 64 bits.
struct Huge
{
  unsigned char bytes[1ull << 33];
  bool operator==(const Huge&) const { return true; }
};

TEST(OdLinkedArrayTest, PageTooLargeToAllocateIsOutOfMemory)
{
  OdLinkedArray<Huge> list(0xFFFFFFFFu);
  EXPECT_EQ(errorCode([&] { list.resize(1); }), eOutOfMemory);
  EXPECT_EQ(list.size(), 0u);
  EXPECT_EQ(list.numPages(), 0u);
  EXPECT_EQ(list.firstPage(), nullptr);
}
}  // namespace
