// Shared arrays: growth rules, copy on write, index errors, self-insertion, both policies.
#include <gtest/gtest.h>

#include "OdArray.h"
#include "OdError.h"
#include "RuntimeTestSupport.h"

namespace
{
template <class T, class A>
const OdArrayBuffer* bufferOf(const OdArray<T, A>& a)
{
  return reinterpret_cast<const OdArrayBuffer*>(a.getPtr()) - 1;
}

const OdArrayBuffer* emptyBuffer()
{
  return &OdArrayBuffer::g_empty_array_buffer;
}

// Counts live instances so that the objects policy's construction and
// destruction can be checked for balance.
struct Counted
{
  static int live;
  int value;
  Counted() : value(-1) { ++live; }
  Counted(int v) : value(v) { ++live; }
  Counted(const Counted& o) : value(o.value) { ++live; }
  Counted& operator=(const Counted& o) = default;
  ~Counted() { --live; }
  bool operator==(const Counted& o) const { return value == o.value; }
};
int Counted::live = 0;

typedef OdArray<int, OdMemoryAllocator<int> > IntArray;
typedef OdArray<Counted, OdObjectsAllocator<Counted> > CountedArray;

template <class Arr>
Arr makeArray(int n)
{
  Arr a;
  for (int i = 0; i < n; ++i)
    a.append(i);
  return a;
}

int valueOf(int v)
{
  return v;
}
int valueOf(const Counted& c)
{
  return c.value;
}
}  // namespace

// The behaviours below hold for both element policies.
template <class Arr>
class OdArrayPolicyTest : public ::testing::Test
{
protected:
  void TearDown() override { EXPECT_EQ(0, Counted::live); }
};
typedef ::testing::Types<IntArray, CountedArray> PolicyTypes;
TYPED_TEST_SUITE(OdArrayPolicyTest, PolicyTypes);

TYPED_TEST(OdArrayPolicyTest, DefaultArraySharesTheStaticEmptyBuffer)
{
  TypeParam a;
  EXPECT_EQ(0u, a.length());
  EXPECT_EQ(0u, a.physicalLength());
  EXPECT_TRUE(a.isEmpty());
  EXPECT_EQ(nullptr, a.begin());
  EXPECT_EQ(nullptr, a.end());
  EXPECT_EQ(emptyBuffer(), bufferOf(a));
  EXPECT_EQ(emptyBuffer(), bufferOf(a));  // begin() did not unshare
  EXPECT_GE(OdArrayBuffer::g_empty_array_buffer.m_nRefCounter, 9000);
  EXPECT_EQ(-200, OdArrayBuffer::g_empty_array_buffer.m_nGrowBy);
}

TYPED_TEST(OdArrayPolicyTest, DefaultGrowthTriplesTheLogicalLength)
{
  TypeParam a;
  a.append(7);
  EXPECT_EQ(1u, a.physicalLength());  // 0 tripled is 0: the needed length wins
  EXPECT_EQ(-200, a.growLength());
  // 1 -> 3 -> 9; then appending to a full array of 4 after resetting the size
  TypeParam b;
  for (int i = 0; i < 4; ++i)
    b.append(i);
  b.setPhysicalLength(4);
  b.append(4);
  EXPECT_EQ(12u, b.physicalLength());
  EXPECT_EQ(5u, b.length());
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(i, valueOf(b[i]));
}

TYPED_TEST(OdArrayPolicyTest, ExplicitGrowByRoundsUpToAMultiple)
{
  TypeParam a(10, 0);  // grow-by 0 is taken as 8
  EXPECT_EQ(8, a.growLength());
  EXPECT_EQ(10u, a.physicalLength());
  for (int i = 0; i < 11; ++i)
    a.append(i);
  EXPECT_EQ(16u, a.physicalLength());

  TypeParam b(0, 5);
  b.append(1);
  EXPECT_EQ(5u, b.physicalLength());
  for (int i = 0; i < 5; ++i)
    b.append(i);
  EXPECT_EQ(10u, b.physicalLength());
}

TYPED_TEST(OdArrayPolicyTest, WritingThroughACopyUnsharesOnlyTheCopy)
{
  TypeParam a = makeArray<TypeParam>(3);
  const OdArrayBuffer* shared = bufferOf(a);
  TypeParam copy(a);
  EXPECT_EQ(shared, bufferOf(copy));
  EXPECT_EQ(2, shared->m_nRefCounter);

  copy[1] = 42;
  EXPECT_NE(shared, bufferOf(copy));
  EXPECT_EQ(shared, bufferOf(a));
  EXPECT_EQ(1, shared->m_nRefCounter);
  EXPECT_EQ(1, valueOf(a[1]));
  EXPECT_EQ(42, valueOf(copy[1]));
  // Reads do not unshare.
  TypeParam reader(a);
  const TypeParam& constReader = reader;
  EXPECT_EQ(2, valueOf(constReader[2]));
  EXPECT_EQ(bufferOf(a), bufferOf(reader));
}

TYPED_TEST(OdArrayPolicyTest, AssignmentSharesAndSelfAssignmentIsHarmless)
{
  TypeParam a = makeArray<TypeParam>(2);
  TypeParam b;
  b = a;
  EXPECT_EQ(bufferOf(a), bufferOf(b));
  const TypeParam& self = a;
  a = self;
  EXPECT_EQ(2, bufferOf(a)->m_nRefCounter);
  EXPECT_EQ(1, valueOf(a[1]));
}

TYPED_TEST(OdArrayPolicyTest, InsertAtChecksTheIndex)
{
  TypeParam a = makeArray<TypeParam>(3);
  a.insertAt(3, 9);  // index == length appends
  EXPECT_EQ(4u, a.length());
  EXPECT_EQ(9, valueOf(a[3]));

  EXPECT_EQ(eInvalidIndex, errorCode([&] { a.insertAt(5, 1); }));
  EXPECT_EQ(4u, a.length());
  EXPECT_THROW(a.insertAt(100, 1), OdError_InvalidIndex);

  a.insertAt(1, 7);
  const int expected[] = {0, 7, 1, 2, 9};
  ASSERT_EQ(5u, a.length());
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(expected[i], valueOf(a[i]));
}

TYPED_TEST(OdArrayPolicyTest, InsertingAnElementOfTheArrayIntoItself)
{
  // Full array: the append must move the buffer while reading a[0].
  TypeParam a = makeArray<TypeParam>(3);
  a.setPhysicalLength(3);
  a.append(a[0]);
  EXPECT_EQ(0, valueOf(a[3]));

  // Room to spare: the insert shifts the slot the value lives in.
  TypeParam b = makeArray<TypeParam>(4);
  b.reserve(20);
  b.insertAt(0, b[2]);
  const int expected[] = {2, 0, 1, 2, 3};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(expected[i], valueOf(b[i]));

  // Shared buffer plus resize with a value of the array.
  TypeParam c = makeArray<TypeParam>(2);
  TypeParam keep(c);
  c.resize(5, c[1]);
  for (int i = 2; i < 5; ++i)
    EXPECT_EQ(1, valueOf(c[i]));
  EXPECT_EQ(2u, keep.length());
}

TYPED_TEST(OdArrayPolicyTest, RemoveSubArrayRangesAndErase)
{
  TypeParam a = makeArray<TypeParam>(5);
  EXPECT_EQ(eInvalidIndex, errorCode([&] { a.removeSubArray(2, 1); }));
  EXPECT_EQ(eInvalidIndex, errorCode([&] { a.removeSubArray(1, 5); }));
  EXPECT_EQ(eInvalidIndex, errorCode([&] { a.removeSubArray(5, 5); }));
  EXPECT_EQ(5u, a.length());

  a.removeSubArray(1, 2);
  const int expected[] = {0, 3, 4};
  ASSERT_EQ(3u, a.length());
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(expected[i], valueOf(a[i]));

  const OdArrayBuffer::size_type physical = a.physicalLength();
  const OdArrayBuffer* own = bufferOf(a);
  a.removeSubArray(0, a.length() - 1);
  EXPECT_TRUE(a.isEmpty());
  EXPECT_EQ(physical, a.physicalLength());
  EXPECT_EQ(own, bufferOf(a));

  TypeParam b = makeArray<TypeParam>(4);
  auto it = b.erase(b.begin() + 1, b.begin() + 3);
  ASSERT_EQ(2u, b.length());
  EXPECT_EQ(3, valueOf(*it));
  EXPECT_EQ(b.begin() + 1, b.erase(b.begin() + 1, b.begin() + 1));
  EXPECT_TRUE(b.remove(0));
  EXPECT_FALSE(b.remove(0));
  EXPECT_EQ(1u, b.length());
}

TYPED_TEST(OdArrayPolicyTest, FindChecksItsStartOnlyWhenNotEmpty)
{
  TypeParam empty;
  OdArrayBuffer::size_type at = 99;
  EXPECT_FALSE(empty.find(1, at, 100));

  TypeParam a = makeArray<TypeParam>(4);
  EXPECT_TRUE(a.find(2, at));
  EXPECT_EQ(2u, at);
  EXPECT_FALSE(a.find(1, at, 2));
  EXPECT_THROW(a.find(1, at, 4), OdError_InvalidIndex);
  EXPECT_TRUE(a.contains(3));
}

TYPED_TEST(OdArrayPolicyTest, BadIndexesThrowInvalidIndex)
{
  TypeParam a = makeArray<TypeParam>(2);
  const TypeParam& ca = a;
  EXPECT_EQ(eInvalidIndex, errorCode([&] { (void)ca[2]; }));
  EXPECT_EQ(eInvalidIndex, errorCode([&] { (void)a[2]; }));
  EXPECT_EQ(eInvalidIndex, errorCode([&] { a.setAt(static_cast<OdUInt32>(-1), 1); }));
  EXPECT_EQ(eInvalidIndex, errorCode([&] { a.removeAt(2); }));
  TypeParam empty;
  EXPECT_EQ(eInvalidIndex, errorCode([&] { (void)empty.last(); }));
  EXPECT_EQ(eInvalidIndex, errorCode([&] { empty.removeLast(); }));
}

TYPED_TEST(OdArrayPolicyTest, SetPhysicalLengthAndResize)
{
  TypeParam a = makeArray<TypeParam>(6);
  a.setPhysicalLength(3);  // keeps the first three
  EXPECT_EQ(3u, a.physicalLength());
  ASSERT_EQ(3u, a.length());
  EXPECT_EQ(2, valueOf(a[2]));

  a.setPhysicalLength(0);
  EXPECT_TRUE(a.isEmpty());
  EXPECT_EQ(emptyBuffer(), bufferOf(a));

  TypeParam b = makeArray<TypeParam>(2);
  b.resize(4, 5);
  EXPECT_EQ(5, valueOf(b[3]));
  b.resize(1);
  EXPECT_EQ(1u, b.length());
  // Shrinking a shared array copies into a buffer sized by the growth rule.
  TypeParam c = makeArray<TypeParam>(3);
  TypeParam keep(c);
  c.resize(1);
  EXPECT_EQ(3u, keep.length());
  EXPECT_EQ(1u, c.length());
  EXPECT_EQ(9u, c.physicalLength());  // 3 + 200% of 3

  c.clear();
  EXPECT_TRUE(c.isEmpty());
  EXPECT_EQ(3u, keep.length());
}

TYPED_TEST(OdArrayPolicyTest, AppendOfAWholeArrayAndEquality)
{
  TypeParam a = makeArray<TypeParam>(3);
  a.append(a);  // itself
  ASSERT_EQ(6u, a.length());
  EXPECT_EQ(2, valueOf(a[5]));
  TypeParam b = makeArray<TypeParam>(3);
  b.append(makeArray<TypeParam>(3));
  EXPECT_TRUE(a == b);
  b[0] = 1;
  EXPECT_TRUE(a != b);
}

TEST(OdArray, ObjectsPolicyBalancesConstructionAndDestruction)
{
  {
    CountedArray a;
    for (int i = 0; i < 50; ++i)
      a.append(Counted(i));
    CountedArray b(a);
    b.removeSubArray(10, 19);
    b.insertAt(5, Counted(100));
    b.resize(60);
    EXPECT_EQ(-1, b[59].value);  // default-constructed
    EXPECT_EQ(50 + 60, Counted::live);
  }
  EXPECT_EQ(0, Counted::live);
}

TEST(OdArray, ObjectsPolicyMovesAssignInTheSafeDirection)
{
  Counted items[5] = {0, 1, 2, 3, 4};
  OdObjectsAllocator<Counted>::move(items + 1, items, 3);  // overlapping, upwards
  EXPECT_EQ(0, items[1].value);
  EXPECT_EQ(2, items[3].value);
  OdObjectsAllocator<Counted>::move(items, items + 1, 3);  // downwards
  EXPECT_EQ(0, items[0].value);
  EXPECT_EQ(2, items[2].value);
}

TEST(OdArray, GrowthIsComputedInSixtyFourBits)
{
  // 30 million elements tripled overflows 32 bits in the percentage product.
  EXPECT_EQ(90000000u, OdArrayBuffer::grownLength(30000001u, -200, 30000000u));
  EXPECT_EQ(0xFFFFFFFFu, OdArrayBuffer::grownLength(0xFFFFFFF0u, 100, 0));
  EXPECT_EQ(0xFFFFFFFFu, OdArrayBuffer::grownLength(5, -200, 0x80000000u));
  EXPECT_EQ(16u, OdArrayBuffer::grownLength(9, 8, 0));
  EXPECT_EQ(7u, OdArrayBuffer::grownLength(7, 0, 4));  // 0%: the needed length
}

namespace
{
struct Huge
{
  char bytes[1ull << 33];
};
}  // namespace

TEST(OdArray, ByteCountOverflowThrowsOutOfMemory)
{
  OdArray<Huge, OdMemoryAllocator<Huge> > a;
  EXPECT_EQ(eOutOfMemory, errorCode([&] { a.reserve(0xFFFFFFFFu); }));
  EXPECT_TRUE(a.isEmpty());
  EXPECT_EQ(emptyBuffer(), bufferOf(a));
}
