// OdGeKnotVector: the knot sequence of a B-spline with its knot tolerance.
#ifndef OD_GE_ODGEKNOTVECTOR_H
#define OD_GE_ODGEKNOTVECTOR_H

#include "Ge/OdGeDoubleArray.h"
#include "Ge/OdGeIntArray.h"

class OdGeInterval;

// Knots are expected in non-decreasing order; only insert() keeps that order
// itself, every other edit stores what it is given. Copies share one
// copy-on-write buffer, so copying is cheap and writing one copy never shows in
// another. Two knots whose difference is within the tolerance count as equal.
// Lengths and indexes are int; a negative index is out of range.
class OdGeKnotVector
{
public:
  // ---- Construction and assignment ----

  // Empty; every construction site passes 1e-9 when the caller names no tolerance.
  explicit OdGeKnotVector(double tol = 1.0e-9);
  // size knots, all 0; when growSize exceeds size, room for exactly growSize
  // knots is made first. A negative size counts as 0.
  OdGeKnotVector(int size, int growSize, double tol);
  // The first size values of source, copied (none for a null source or size <= 0).
  OdGeKnotVector(int size, const double source[], double tol = 1.0e-9);
  // Every knot of source repeated plusMult times in place, so (a, b) twice is
  // (a, a, b, b); empty for plusMult <= 0. Takes the source's tolerance.
  OdGeKnotVector(int plusMult, const OdGeKnotVector& source);
  // Shares the array's buffer.
  explicit OdGeKnotVector(const OdGeDoubleArray& knots, double tol = 1.0e-9);
  // Shares the source's buffer and copies its tolerance.
  OdGeKnotVector(const OdGeKnotVector& source);
  ~OdGeKnotVector();

  // Shares the other's buffer and copies its tolerance; self-assignment does nothing.
  OdGeKnotVector& operator=(const OdGeKnotVector& other);
  // Shares the array's buffer; the tolerance is unchanged.
  OdGeKnotVector& operator=(const OdGeDoubleArray& knots);
  // Replaces the knots by the first size values of source, then sets the tolerance.
  OdGeKnotVector& set(int size, const double source[], double tol);

  // ---- Element access ----

  // Knot i; an index outside [0, length) throws OdError_InvalidIndex. The writable
  // form makes the buffer private first.
  double operator[](int i) const { return m_Data[static_cast<OdGeDoubleArray::size_type>(i)]; }
  double& operator[](int i) { return m_Data[static_cast<OdGeDoubleArray::size_type>(i)]; }
  // The first / last knot; an empty vector throws OdError_InvalidIndex.
  double startParam() const;
  double endParam() const;

  // The first knot's address (no copy), valid until the vector changes.
  const double* getPtr() const { return m_Data.getPtr(); }
  // Makes the buffer private, then the first knot's address; null when empty.
  double* asArrayPtr();

  bool isValidIndex(int i) const { return i >= 0 && i < length(); }
  int length() const { return static_cast<int>(m_Data.length()); }
  int logicalLength() const { return length(); }
  // The number of knots the buffer has room for.
  int physicalLength() const { return static_cast<int>(m_Data.physicalLength()); }
  // The buffer's grow-by value (a negative value grows by that percentage).
  int growLength() const { return m_Data.growLength(); }
  bool isEmpty() const { return m_Data.isEmpty(); }

  double tolerance() const { return m_Tolerance; }
  OdGeKnotVector& setTolerance(double tol)
  {
    m_Tolerance = tol;
    return *this;
  }

  // ---- Editing ----

  // Grows or shrinks to n knots (negative: 0); knots added by growing are 0 until set.
  OdGeKnotVector& setLogicalLength(int n);
  // Room for exactly n knots, keeping the first min(length, n); 0 (or negative)
  // releases the buffer; the current room does nothing.
  OdGeKnotVector& setPhysicalLength(int n);
  // 0 does nothing; otherwise makes the buffer private and sets its grow-by.
  OdGeKnotVector& setGrowLength(int n);
  // Adds u at the end; answers the new length.
  int append(double u);
  // Adds every knot of tail at the end; the tolerance is unchanged.
  OdGeKnotVector& append(const OdGeKnotVector& tail);
  // Inserts multiplicity copies of u before knot index (index == length appends);
  // nothing for multiplicity <= 0. An index outside [0, length] throws OdError
  // with eInvalidIndex.
  OdGeKnotVector& insertAt(int index, double u, int multiplicity);
  // Removes knot index; an index outside the vector does nothing.
  OdGeKnotVector& removeAt(int index);
  // Removes knots startIndex to endIndex inclusive. Either index outside the
  // vector does nothing; endIndex < startIndex throws OdError with eInvalidIndex.
  OdGeKnotVector& removeSubVector(int startIndex, int endIndex);

  // ---- Parametric queries and transformations (knots taken as ordered) ----

  // Inserts u at its sorted place: before the first knot not less than u.
  OdGeKnotVector& insert(double u);
  // True when a knot lies closer to u than the tolerance.
  bool contains(double u) const;
  // True when u lies in [first - tol, last + tol]; false when empty.
  bool isOn(double u) const;
  // 1 plus the neighbours of knot index within the tolerance of it (each side
  // stopping at the first one farther away); 0 for an index outside the vector.
  int multiplicityAt(int index) const;
  // The number of knots within the tolerance of u; 0 when u lies outside
  // [first, last]. An empty vector throws OdError_InvalidIndex.
  int multiplicityAt(double u) const;
  // The number of adjacent knot pairs more than the tolerance apart.
  int numIntervals() const;
  // The span of u for a spline of the given order (degree + 1): the span
  // [k[j], k[j+1]] with k[j] <= u < k[j+1] inside the parameter range
  // [k[order-1], k[length-order]], the range's end belonging to the last span and
  // u within the tolerance outside the range counting as its end. Writes the span
  // to interval (its tolerance kept) and answers how many non-degenerate spans
  // precede it; -1 (interval untouched) when u lies outside, order <= 0 or the
  // vector has fewer than 2 * order knots.
  int getInterval(int order, double u, OdGeInterval& interval) const;
  // The distinct knot values (a knot within the tolerance of its group's first
  // knot joins that group) and, when multiplicities is not null, each group's size.
  void getDistinctKnots(OdGeDoubleArray& knots, OdGeIntArray* multiplicities) const;
  // Reverses the order and negates each knot, so ascending knots stay ascending.
  OdGeKnotVector& reverse();
  // Maps the knots linearly so that the first becomes lower and the last upper;
  // nothing unless lower < upper. When the end knots are equal (nothing to
  // scale) every knot becomes lower. An empty vector throws OdError_InvalidIndex.
  OdGeKnotVector& setRange(double lower, double upper);
  // Splits at param: head gets the knots below param followed by multLast copies
  // of param, tail multFirst copies of param followed by the knots above it;
  // knots equal to param go to neither. Answers the number of knots below param;
  // 0 (nothing changed) when head or tail is null. This vector is not changed.
  int split(double param, OdGeKnotVector* head, int multLast, OdGeKnotVector* tail,
            int multFirst) const;

private:
  // The smallest index i with u <= k[i] + offset, length() when none.
  int searchPosition(double u, double offset) const;

  OdGeDoubleArray m_Data;
  double m_Tolerance;
};

#endif  // OD_GE_ODGEKNOTVECTOR_H
