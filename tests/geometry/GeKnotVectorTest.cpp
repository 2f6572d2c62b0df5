// Knot vectors: storage and copy-on-write, editing, and the parametric queries
// on a table of typical knot sequences.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "Ge/OdGeInterval.h"
#include "Ge/OdGeKnotVector.h"
#include "OdError.h"

namespace
{
typedef std::vector<double> Knots;

OdGeKnotVector makeKnots(const Knots& values, double tol = 1e-9)
{
  return OdGeKnotVector(static_cast<int>(values.size()), values.data(), tol);
}

Knots toVector(const OdGeKnotVector& knots)
{
  Knots values;
  for (int i = 0; i < knots.length(); ++i)
    values.push_back(knots[i]);
  return values;
}

Knots toVector(const OdGeDoubleArray& values)
{
  return Knots(values.begin(), values.end());
}

std::vector<int> toVector(const OdGeIntArray& values)
{
  return std::vector<int>(values.begin(), values.end());
}

// The code of the OdError that action throws, -1 when it throws nothing.
int errorCode(const std::function<void()>& action)
{
  try
  {
    action();
  }
  catch (const OdError& e)
  {
    return static_cast<int>(e.code());
  }
  return -1;
}

bool throwsInvalidIndexClass(const std::function<void()>& action)
{
  try
  {
    action();
  }
  catch (const OdError_InvalidIndex&)
  {
    return true;
  }
  catch (...)
  {
  }
  return false;
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
}  // namespace

// ---- Construction ----

TEST(GeKnotVectorConstruct, DefaultToleranceAndSizedConstructors)
{
  EXPECT_EQ(1e-9, OdGeKnotVector().tolerance());
  EXPECT_EQ(1e-9, makeKnots({0, 1}).tolerance());
  EXPECT_TRUE(OdGeKnotVector().isEmpty());

  OdGeKnotVector reserved(3, 8, 1e-6);
  EXPECT_EQ(Knots({0, 0, 0}), toVector(reserved));
  EXPECT_EQ(8, reserved.physicalLength());
  EXPECT_EQ(1e-6, reserved.tolerance());

  // Room below the length is not a reservation; a negative size is empty.
  EXPECT_EQ(4, OdGeKnotVector(4, 2, 1e-9).length());
  EXPECT_TRUE(OdGeKnotVector(-3, 2, 1e-9).isEmpty());

  // Null or negative sources copy nothing.
  EXPECT_TRUE(OdGeKnotVector(5, static_cast<const double*>(nullptr), 1e-9).isEmpty());
  const double values[] = {1, 2};
  EXPECT_TRUE(OdGeKnotVector(-1, values, 1e-9).isEmpty());
}

TEST(GeKnotVectorConstruct, RepetitionRepeatsEachKnotInPlace)
{
  const OdGeKnotVector source = makeKnots({0, 1, 2}, 1e-4);
  const OdGeKnotVector twice(2, source);
  EXPECT_EQ(Knots({0, 0, 1, 1, 2, 2}), toVector(twice));
  EXPECT_EQ(1e-4, twice.tolerance());
  EXPECT_EQ(Knots({0, 1, 2}), toVector(OdGeKnotVector(1, source)));
  EXPECT_TRUE(OdGeKnotVector(0, source).isEmpty());
  EXPECT_TRUE(OdGeKnotVector(-2, source).isEmpty());
  EXPECT_TRUE(OdGeKnotVector(3, OdGeKnotVector()).isEmpty());
  // A length beyond the int range is refused before anything is allocated.
  EXPECT_EQ(eOutOfMemory, errorCode([&] { OdGeKnotVector huge(INT_MAX, source); }));
}

TEST(GeKnotVectorConstruct, ArraysAreSharedAndSetCopies)
{
  OdGeDoubleArray array;
  array.append(1.0);
  array.append(2.0);
  OdGeKnotVector fromArray(array, 1e-3);
  EXPECT_EQ(array.getPtr(), fromArray.getPtr());
  EXPECT_EQ(1e-3, fromArray.tolerance());

  OdGeKnotVector assigned(1e-5);
  assigned = array;
  EXPECT_EQ(array.getPtr(), assigned.getPtr());
  EXPECT_EQ(1e-5, assigned.tolerance());  // the tolerance stays

  // Writing the vector leaves the array alone, and the other way round.
  fromArray[0] = 9.0;
  EXPECT_EQ(1.0, array[0]);
  array[1] = 7.0;
  EXPECT_EQ(2.0, fromArray[1]);

  const double values[] = {3, 4, 5};
  OdGeKnotVector kv = makeKnots({0, 1});
  kv.set(3, values, 1e-2);
  EXPECT_EQ(Knots({3, 4, 5}), toVector(kv));
  EXPECT_EQ(1e-2, kv.tolerance());

  // Setting from the vector's own knots reads them before they are replaced.
  kv.set(2, kv.getPtr() + 1, 1e-9);
  EXPECT_EQ(Knots({4, 5}), toVector(kv));
  kv.set(0, values, 1e-9);
  EXPECT_TRUE(kv.isEmpty());
}

// ---- Copy on write ----

TEST(GeKnotVectorCopyOnWrite, CopiesShareUntilWritten)
{
  const OdGeKnotVector original = makeKnots({0, 0, 1, 2, 2});
  OdGeKnotVector copy = original;
  EXPECT_EQ(original.getPtr(), copy.getPtr());  // a copy is a reference, not the knots

  OdGeKnotVector assigned;
  assigned = original;
  EXPECT_EQ(original.getPtr(), assigned.getPtr());
  const OdGeKnotVector& alias = assigned;
  assigned = alias;  // self-assignment keeps the knots
  EXPECT_EQ(toVector(original), toVector(assigned));

  // Reading through a non-const copy by value does not unshare.
  EXPECT_EQ(1.0, static_cast<const OdGeKnotVector&>(copy)[2]);
  EXPECT_EQ(original.getPtr(), copy.getPtr());
}

TEST(GeKnotVectorCopyOnWrite, EditingACopyLeavesTheOriginal)
{
  const Knots knots = {0, 0, 1, 2, 2};
  struct Edit
  {
    const char* name;
    std::function<void(OdGeKnotVector&)> apply;
  };
  const std::vector<Edit> edits = {
      {"operator[]", [](OdGeKnotVector& k) { k[1] = 5.0; }},
      {"asArrayPtr", [](OdGeKnotVector& k) { k.asArrayPtr()[0] = -1.0; }},
      {"append", [](OdGeKnotVector& k) { k.append(3.0); }},
      {"appendVector", [](OdGeKnotVector& k) { k.append(makeKnots({3, 4})); }},
      {"insertAt", [](OdGeKnotVector& k) { k.insertAt(2, 0.5, 2); }},
      {"insert", [](OdGeKnotVector& k) { k.insert(1.5); }},
      {"removeAt", [](OdGeKnotVector& k) { k.removeAt(0); }},
      {"removeSubVector", [](OdGeKnotVector& k) { k.removeSubVector(1, 3); }},
      {"reverse", [](OdGeKnotVector& k) { k.reverse(); }},
      {"setRange", [](OdGeKnotVector& k) { k.setRange(10, 20); }},
      {"setLogicalLength", [](OdGeKnotVector& k) { k.setLogicalLength(2); }},
      {"setPhysicalLength", [](OdGeKnotVector& k) { k.setPhysicalLength(3); }},
      {"setPhysicalLength0", [](OdGeKnotVector& k) { k.setPhysicalLength(0); }},
      {"setGrowLength", [](OdGeKnotVector& k) {
         k.setGrowLength(16);
         k[0] = 4.0;
       }},
      {"set", [](OdGeKnotVector& k) {
         const double v[] = {7, 8};
         k.set(2, v, 1e-3);
       }},
      {"splitIntoSelf", [](OdGeKnotVector& k) {
         OdGeKnotVector tail;
         k.split(1.0, &k, 1, &tail, 1);
       }},
  };
  for (const Edit& edit : edits)
  {
    SCOPED_TRACE(edit.name);
    // Edit the copy: the original keeps its knots.
    const OdGeKnotVector original = makeKnots(knots);
    OdGeKnotVector copy = original;
    edit.apply(copy);
    EXPECT_EQ(knots, toVector(original));
    EXPECT_NE(toVector(original), toVector(copy));

    // Edit the original: the copy keeps its knots.
    OdGeKnotVector first = makeKnots(knots);
    const OdGeKnotVector second(first);
    edit.apply(first);
    EXPECT_EQ(knots, toVector(second));
  }
}

// ---- Element access ----

TEST(GeKnotVectorAccess, IndexesOutsideTheVectorThrow)
{
  OdGeKnotVector kv = makeKnots({1, 2, 3});
  EXPECT_EQ(1.0, kv.startParam());
  EXPECT_EQ(3.0, kv.endParam());
  EXPECT_TRUE(kv.isValidIndex(0));
  EXPECT_TRUE(kv.isValidIndex(2));
  EXPECT_FALSE(kv.isValidIndex(3));
  EXPECT_FALSE(kv.isValidIndex(-1));

  const OdGeKnotVector& ro = kv;
  EXPECT_TRUE(throwsInvalidIndexClass([&] { (void)ro[3]; }));
  EXPECT_TRUE(throwsInvalidIndexClass([&] { (void)ro[-1]; }));
  EXPECT_TRUE(throwsInvalidIndexClass([&] { kv[INT_MIN] = 0.0; }));

  OdGeKnotVector empty;
  EXPECT_TRUE(throwsInvalidIndexClass([&] { (void)empty.startParam(); }));
  EXPECT_TRUE(throwsInvalidIndexClass([&] { (void)empty.endParam(); }));
  EXPECT_TRUE(throwsInvalidIndexClass([&] { (void)empty[0]; }));
  EXPECT_EQ(nullptr, empty.asArrayPtr());
  EXPECT_NE(nullptr, kv.asArrayPtr());
}

// ---- Editing ----

TEST(GeKnotVectorEdit, InsertAt)
{
  const OdGeKnotVector base = makeKnots({0, 0, 1, 1});
  OdGeKnotVector kv = base;
  kv.insertAt(2, 0.5, 3);
  EXPECT_EQ(Knots({0, 0, 0.5, 0.5, 0.5, 1, 1}), toVector(kv));

  kv = base;
  kv.insertAt(4, 2.0, 1);
  EXPECT_EQ(Knots({0, 0, 1, 1, 2}), toVector(kv));
  kv = base;
  kv.insertAt(0, -1.0, 2);
  EXPECT_EQ(Knots({-1, -1, 0, 0, 1, 1}), toVector(kv));

  kv = base;
  kv.insertAt(1, 9.0, 0);
  kv.insertAt(1, 9.0, -4);
  EXPECT_EQ(toVector(base), toVector(kv));

  EXPECT_EQ(eInvalidIndex, errorCode([&] { kv.insertAt(5, 2.0, 1); }));
  EXPECT_EQ(eInvalidIndex, errorCode([&] { kv.insertAt(-1, 2.0, 1); }));
  EXPECT_EQ(toVector(base), toVector(kv));
  // A run that would take the length beyond the int range is refused whole.
  EXPECT_EQ(eOutOfMemory, errorCode([&] { kv.insertAt(0, 2.0, INT_MAX); }));
  EXPECT_EQ(toVector(base), toVector(kv));

  OdGeKnotVector empty;
  empty.insertAt(0, 3.0, 2);
  EXPECT_EQ(Knots({3, 3}), toVector(empty));
}

TEST(GeKnotVectorEdit, RemoveAndAppend)
{
  const OdGeKnotVector base = makeKnots({0, 1, 2, 3});
  OdGeKnotVector kv = base;
  kv.removeSubVector(1, 2);
  EXPECT_EQ(Knots({0, 3}), toVector(kv));

  kv = base;
  EXPECT_EQ(eInvalidIndex, errorCode([&] { kv.removeSubVector(2, 1); }));
  kv.removeSubVector(1, 7);
  kv.removeSubVector(-1, 2);
  kv.removeAt(4);
  kv.removeAt(-1);
  EXPECT_EQ(toVector(base), toVector(kv));
  kv.removeAt(3);
  EXPECT_EQ(Knots({0, 1, 2}), toVector(kv));
  kv.removeSubVector(0, 2);
  EXPECT_TRUE(kv.isEmpty());

  OdGeKnotVector grown(1e-3);
  EXPECT_EQ(1, grown.append(5.0));
  EXPECT_EQ(2, grown.append(6.0));
  grown.append(base);
  EXPECT_EQ(Knots({5, 6, 0, 1, 2, 3}), toVector(grown));
  EXPECT_EQ(1e-3, grown.tolerance());
  grown.append(grown);  // appending itself doubles it
  EXPECT_EQ(12, grown.length());
  EXPECT_EQ(3.0, grown[11]);
}

TEST(GeKnotVectorEdit, LengthsAndRoom)
{
  OdGeKnotVector kv = makeKnots({0, 1, 2, 3, 4});
  kv.setPhysicalLength(2);
  EXPECT_EQ(Knots({0, 1}), toVector(kv));
  EXPECT_EQ(2, kv.physicalLength());
  kv.setPhysicalLength(6);
  EXPECT_EQ(Knots({0, 1}), toVector(kv));
  EXPECT_EQ(6, kv.physicalLength());
  kv.setPhysicalLength(0);
  EXPECT_TRUE(kv.isEmpty());

  kv.setLogicalLength(3);
  EXPECT_EQ(3, kv.length());
  EXPECT_EQ(3, kv.logicalLength());
  kv.setLogicalLength(-2);
  EXPECT_TRUE(kv.isEmpty());

  kv.setGrowLength(32);
  EXPECT_EQ(32, kv.growLength());
  kv.setGrowLength(0);  // 0 changes nothing
  EXPECT_EQ(32, kv.growLength());
}

// ---- Queries on a table of typical knot vectors ----

TEST(GeKnotVectorQuery, TableOfKnotVectors)
{
  struct Case
  {
    const char* name;
    Knots knots;
    int intervals;
    Knots distinct;
    std::vector<int> multiplicities;
  };
  const std::vector<Case> cases = {
      {"clamped", {0, 0, 0, 1, 2, 2, 2}, 2, {0, 1, 2}, {3, 1, 3}},
      {"uniform", {0, 1, 2, 3, 4, 5}, 5, {0, 1, 2, 3, 4, 5}, {1, 1, 1, 1, 1, 1}},
      {"repeatedInterior", {0, 0, 0, 0.5, 0.5, 1, 1, 1}, 2, {0, 0.5, 1}, {3, 2, 3}},
      {"singleSpan", {0, 0, 0, 1, 1, 1}, 1, {0, 1}, {3, 3}},
      {"oneKnot", {4}, 0, {4}, {1}},
      {"empty", {}, 0, {}, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const OdGeKnotVector kv = makeKnots(c.knots);
    EXPECT_EQ(c.intervals, kv.numIntervals());

    OdGeDoubleArray distinct;
    distinct.append(99.0);  // outputs are emptied first
    OdGeIntArray mults;
    mults.append(99);
    kv.getDistinctKnots(distinct, &mults);
    EXPECT_EQ(c.distinct, toVector(distinct));
    EXPECT_EQ(c.multiplicities, toVector(mults));
    kv.getDistinctKnots(distinct, nullptr);
    EXPECT_EQ(c.distinct, toVector(distinct));

    // Multiplicity by index matches the group sizes, and by value too.
    int index = 0;
    for (size_t g = 0; g < c.distinct.size(); ++g)
    {
      for (int r = 0; r < c.multiplicities[g]; ++r, ++index)
        EXPECT_EQ(c.multiplicities[g], kv.multiplicityAt(index)) << "index " << index;
      EXPECT_EQ(c.multiplicities[g], kv.multiplicityAt(c.distinct[g]));
      if (g + 1 < c.distinct.size())  // above the last knot counts nothing
      {
        EXPECT_EQ(c.multiplicities[g], kv.multiplicityAt(c.distinct[g] + 5e-10));
      }
      EXPECT_TRUE(kv.contains(c.distinct[g]));
      EXPECT_TRUE(kv.isOn(c.distinct[g]));
    }
    EXPECT_EQ(0, kv.multiplicityAt(-1));
    EXPECT_EQ(0, kv.multiplicityAt(kv.length()));
    EXPECT_FALSE(kv.isOn(kNaN));
    EXPECT_FALSE(kv.contains(kNaN));
    if (kv.isEmpty())
    {
      EXPECT_FALSE(kv.isOn(0.0));
      EXPECT_FALSE(kv.contains(0.0));
      EXPECT_TRUE(throwsInvalidIndexClass([&] { (void)kv.multiplicityAt(0.0); }));
    }
    else
    {
      EXPECT_EQ(0, kv.multiplicityAt(kv.startParam() - 1.0));
      EXPECT_EQ(0, kv.multiplicityAt(kv.endParam() + 1.0));
      EXPECT_EQ(0, kv.multiplicityAt(kNaN));
    }
  }
}

TEST(GeKnotVectorQuery, MultiplicityContainsAndIsOn)
{
  const OdGeKnotVector clamped = makeKnots({0, 0, 0, 1, 2, 2, 2});
  EXPECT_EQ(3, clamped.multiplicityAt(0));
  EXPECT_EQ(1, clamped.multiplicityAt(3));
  EXPECT_EQ(3, clamped.multiplicityAt(0.0));
  EXPECT_EQ(3, clamped.multiplicityAt(2.0));
  EXPECT_EQ(0, clamped.multiplicityAt(-1.0));
  EXPECT_EQ(0, clamped.multiplicityAt(0.5));  // not a knot

  const OdGeKnotVector kv = makeKnots({1, 2, 3});
  EXPECT_FALSE(kv.contains(0.0));
  EXPECT_TRUE(kv.contains(1.0));
  EXPECT_TRUE(kv.contains(2.0 + 5e-10));
  EXPECT_TRUE(kv.contains(2.0 - 5e-10));
  EXPECT_FALSE(kv.contains(2.0 + 2e-9));
  EXPECT_FALSE(kv.contains(2.5));
  EXPECT_TRUE(kv.isOn(3.0 + 5e-10));
  EXPECT_TRUE(kv.isOn(1.0 - 5e-10));
  EXPECT_FALSE(kv.isOn(3.1));
  EXPECT_FALSE(kv.isOn(0.9));

  // Within a loose tolerance neighbouring knots join one group, which is always
  // measured from its first knot.
  const OdGeKnotVector loose = makeKnots({0, 0.4, 0.8, 1.2}, 0.5);
  EXPECT_EQ(2, loose.multiplicityAt(0));
  EXPECT_EQ(3, loose.multiplicityAt(1));
  OdGeDoubleArray distinct;
  OdGeIntArray mults;
  loose.getDistinctKnots(distinct, &mults);
  EXPECT_EQ(Knots({0, 0.8}), toVector(distinct));
  EXPECT_EQ(std::vector<int>({2, 2}), toVector(mults));
}

TEST(GeKnotVectorQuery, InsertKeepsOrder)
{
  OdGeKnotVector kv = makeKnots({1, 2, 3});
  kv.insert(0.5);
  EXPECT_EQ(Knots({0.5, 1, 2, 3}), toVector(kv));
  kv = makeKnots({1, 2, 3});
  kv.insert(2.5);
  EXPECT_EQ(Knots({1, 2, 2.5, 3}), toVector(kv));
  kv.insert(4.0);
  kv.insert(2.0);
  EXPECT_EQ(Knots({1, 2, 2, 2.5, 3, 4}), toVector(kv));
  OdGeKnotVector empty;
  empty.insert(7.0);
  EXPECT_EQ(Knots({7}), toVector(empty));
}

// ---- Spans ----

TEST(GeKnotVectorInterval, SpanOfAParameter)
{
  struct Case
  {
    const char* name;
    Knots knots;
    int order;
    double u;
    int expected;
    double lower;
    double upper;
  };
  const std::vector<Case> cases = {
      {"clampedFirstSpan", {0, 0, 0, 1, 2, 2, 2}, 3, 0.5, 0, 0, 1},
      {"clampedSecondSpan", {0, 0, 0, 1, 2, 2, 2}, 3, 1.5, 1, 1, 2},
      // A parameter on a knot belongs to the span that starts there; the end of
      // the range belongs to the last span.
      {"onInteriorKnot", {0, 0, 0, 1, 2, 2, 2}, 3, 1.0, 1, 1, 2},
      {"onStart", {0, 0, 0, 1, 2, 2, 2}, 3, 0.0, 0, 0, 1},
      {"onEnd", {0, 0, 0, 1, 2, 2, 2}, 3, 2.0, 1, 1, 2},
      {"withinTolBelowStart", {0, 0, 0, 1, 2, 2, 2}, 3, -5e-10, 0, 0, 1},
      {"withinTolAboveEnd", {0, 0, 0, 1, 2, 2, 2}, 3, 2.0 + 5e-10, 1, 1, 2},
      {"belowStart", {0, 0, 0, 1, 2, 2, 2}, 3, -0.1, -1, 0, 0},
      {"aboveEnd", {0, 0, 0, 1, 2, 2, 2}, 3, 2.1, -1, 0, 0},
      {"nan", {0, 0, 0, 1, 2, 2, 2}, 3, kNaN, -1, 0, 0},
      {"orderTooHigh", {0, 0, 0, 1, 2, 2, 2}, 4, 0.5, -1, 0, 0},
      {"orderZero", {0, 0, 0, 1, 2, 2, 2}, 0, 0.5, -1, 0, 0},
      {"orderNegative", {0, 0, 0, 1, 2, 2, 2}, -3, 0.5, -1, 0, 0},
      {"orderHuge", {0, 0, 0, 1, 2, 2, 2}, INT_MAX, 0.5, -1, 0, 0},
      // Exactly 2 * order knots make one span.
      {"singleSpanInside", {0, 0, 0, 1, 1, 1}, 3, 0.25, 0, 0, 1},
      {"singleSpanStart", {0, 0, 0, 1, 1, 1}, 3, 0.0, 0, 0, 1},
      {"singleSpanEnd", {0, 0, 0, 1, 1, 1}, 3, 1.0, 0, 0, 1},
      {"singleSpanLinear", {2, 5}, 1, 3.0, 0, 2, 5},
      // Uniform knots: the range of order 3 is [2, 5].
      {"uniformMiddle", {0, 1, 2, 3, 4, 5, 6, 7}, 3, 3.5, 1, 3, 4},
      {"uniformOnKnot", {0, 1, 2, 3, 4, 5, 6, 7}, 3, 4.0, 2, 4, 5},
      {"uniformOutsideRange", {0, 1, 2, 3, 4, 5, 6, 7}, 3, 1.5, -1, 0, 0},
      // A repeated interior knot is a degenerate span that is skipped and not counted.
      {"repeatedBefore", {0, 0, 0, 0.5, 0.5, 1, 1, 1}, 3, 0.25, 0, 0, 0.5},
      {"repeatedOnKnot", {0, 0, 0, 0.5, 0.5, 1, 1, 1}, 3, 0.5, 1, 0.5, 1},
      {"repeatedAfter", {0, 0, 0, 0.5, 0.5, 1, 1, 1}, 3, 0.75, 1, 0.5, 1},
      {"repeatedEnd", {0, 0, 0, 0.5, 0.5, 1, 1, 1}, 3, 1.0, 1, 0.5, 1},
      {"allEqual", {1, 1, 1, 1, 1, 1}, 3, 1.0, -1, 0, 0},
      {"empty", {}, 1, 0.0, -1, 0, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const OdGeKnotVector kv = makeKnots(c.knots);
    OdGeInterval interval(-100.0, -50.0, 1e-6);
    EXPECT_EQ(c.expected, kv.getInterval(c.order, c.u, interval));
    if (c.expected >= 0)
    {
      EXPECT_EQ(c.lower, interval.lowerBound());
      EXPECT_EQ(c.upper, interval.upperBound());
    }
    else
    {
      EXPECT_EQ(-100.0, interval.lowerBound());  // untouched
      EXPECT_EQ(-50.0, interval.upperBound());
    }
    EXPECT_EQ(1e-6, interval.tolerance());
  }
}

// ---- Transformations ----

TEST(GeKnotVectorTransform, Reverse)
{
  OdGeKnotVector kv = makeKnots({0, 0, 1, 3});
  kv.reverse();
  EXPECT_EQ(Knots({-3, -1, 0, 0}), toVector(kv));
  EXPECT_TRUE(std::signbit(kv[3]));  // the negated 0
  kv.reverse();
  EXPECT_EQ(Knots({0, 0, 1, 3}), toVector(kv));

  OdGeKnotVector odd = makeKnots({1, 2, 4});
  odd.reverse();
  EXPECT_EQ(Knots({-4, -2, -1}), toVector(odd));
  OdGeKnotVector empty;
  empty.reverse();
  EXPECT_TRUE(empty.isEmpty());
}

TEST(GeKnotVectorTransform, SetRange)
{
  struct Case
  {
    const char* name;
    Knots knots;
    double lower;
    double upper;
    Knots expected;
  };
  const std::vector<Case> cases = {
      {"clamped", {0, 0, 1, 2}, 10, 20, {10, 10, 15, 20}},
      {"shifted", {1, 2, 3}, -1, 1, {-1, 0, 1}},
      {"singleSpan", {0, 0, 1, 1}, 0, 0.5, {0, 0, 0.5, 0.5}},
      // Equal end knots leave nothing to scale: every knot becomes lower, no NaN.
      {"equalEnds", {2, 2, 2}, 0, 1, {0, 0, 0}},
      {"oneKnot", {5}, 3, 4, {3}},
      // Nothing unless lower < upper.
      {"equalBounds", {0, 1}, 5, 5, {0, 1}},
      {"invertedBounds", {0, 1}, 5, 2, {0, 1}},
      {"nanBound", {0, 1}, kNaN, 2, {0, 1}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdGeKnotVector kv = makeKnots(c.knots);
    kv.setRange(c.lower, c.upper);
    EXPECT_EQ(c.expected, toVector(kv));
  }

  // Ends so close that the scale overflows still give finite knots.
  OdGeKnotVector tiny = makeKnots({0, 1e-320});
  tiny.setRange(0, 1e300);
  EXPECT_TRUE(std::isfinite(tiny[0]));
  EXPECT_TRUE(std::isfinite(tiny[1]));

  OdGeKnotVector empty;
  EXPECT_TRUE(throwsInvalidIndexClass([&] { empty.setRange(0, 1); }));
  empty.setRange(1, 0);  // refused bounds come first: nothing to throw
}

TEST(GeKnotVectorTransform, Split)
{
  const OdGeKnotVector kv = makeKnots({0, 0, 1, 2, 2});
  OdGeKnotVector head(1e-3);
  OdGeKnotVector tail(1e-4);
  head.append(42.0);  // outputs are emptied first
  EXPECT_EQ(3, kv.split(1.5, &head, 2, &tail, 3));
  EXPECT_EQ(Knots({0, 0, 1, 1.5, 1.5}), toVector(head));
  EXPECT_EQ(Knots({1.5, 1.5, 1.5, 2, 2}), toVector(tail));
  EXPECT_EQ(1e-3, head.tolerance());  // tolerances stay
  EXPECT_EQ(1e-4, tail.tolerance());

  // Knots equal to the parameter go to neither part.
  EXPECT_EQ(2, kv.split(1.0, &head, 1, &tail, 1));
  EXPECT_EQ(Knots({0, 0, 1}), toVector(head));
  EXPECT_EQ(Knots({1, 2, 2}), toVector(tail));

  EXPECT_EQ(0, kv.split(-1.0, &head, 0, &tail, -1));
  EXPECT_TRUE(head.isEmpty());
  EXPECT_EQ(toVector(kv), toVector(tail));
  EXPECT_EQ(5, kv.split(3.0, &head, 1, &tail, 0));
  EXPECT_EQ(Knots({0, 0, 1, 2, 2, 3}), toVector(head));
  EXPECT_TRUE(tail.isEmpty());
  EXPECT_EQ(Knots({0, 0, 1, 2, 2}), toVector(kv));  // the source is unchanged

  // A missing part changes nothing.
  head = makeKnots({9});
  EXPECT_EQ(0, kv.split(1.5, &head, 1, nullptr, 1));
  EXPECT_EQ(0, kv.split(1.5, nullptr, 1, &tail, 1));
  EXPECT_EQ(Knots({9}), toVector(head));

  // Splitting a vector into itself reads the knots before they are replaced.
  OdGeKnotVector self = kv;
  OdGeKnotVector rest;
  EXPECT_EQ(3, self.split(1.5, &self, 1, &rest, 1));
  EXPECT_EQ(Knots({0, 0, 1, 1.5}), toVector(self));
  EXPECT_EQ(Knots({1.5, 2, 2}), toVector(rest));

  OdGeKnotVector empty;
  EXPECT_EQ(0, empty.split(0.0, &head, 1, &tail, 1));
  EXPECT_EQ(Knots({0}), toVector(head));
  EXPECT_EQ(Knots({0}), toVector(tail));
}
