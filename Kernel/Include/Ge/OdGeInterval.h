// OdGeInterval: a parameter range, bounded on neither, one or both sides.
#ifndef OD_GE_ODGEINTERVAL_H
#define OD_GE_ODGEINTERVAL_H

#include "OdaCommon.h"

// Fields, in order: the tolerance of comparisons with the bounds, the upper
// bound, the lower bound, and whether the interval is bounded below and above.
// A bound that is not in force keeps its stored value but means nothing.
class OdGeInterval
{
public:
  // Unbounded, with the given tolerance.
  explicit OdGeInterval(double tol = 1e-12)
    : m_tol(tol), m_upper(0.0), m_lower(0.0), m_boundedBelow(0), m_boundedAbove(0)
  {
  }
  // Bounded on both sides; the bounds are stored as given, not ordered.
  OdGeInterval(double lower, double upper, double tol = 1e-12)
    : m_tol(tol), m_upper(0.0), m_lower(0.0), m_boundedBelow(0), m_boundedAbove(0)
  {
    set(lower, upper);
  }
  // Bounded on one side: below by `bound` when boundedBelow, else above.
  OdGeInterval(bool boundedBelow, double bound, double tol = 1e-12)
    : m_tol(tol), m_upper(0.0), m_lower(0.0), m_boundedBelow(0), m_boundedAbove(0)
  {
    set(boundedBelow, bound);
  }

  double lowerBound() const { return m_lower; }
  double upperBound() const { return m_upper; }
  void getBounds(double& lower, double& upper) const
  {
    lower = m_lower;
    upper = m_upper;
  }
  // upper - lower when bounded on both sides, else -1.
  double length() const { return isBounded() ? m_upper - m_lower : -1.0; }
  double tolerance() const { return m_tol; }

  // Bounded on both sides: setLower, then setUpper (not ordered).
  OdGeInterval& set(double lower, double upper);
  // Bounded on one side only. `bound` is stored as the upper bound, and also as
  // the lower one when boundedBelow.
  OdGeInterval& set(bool boundedBelow, double bound);
  // Unbounded.
  OdGeInterval& set();
  // Sets one bound and puts it in force; the other bound is not touched.
  OdGeInterval& setLower(double lower);
  OdGeInterval& setUpper(double upper);
  OdGeInterval& setTolerance(double tol)
  {
    m_tol = tol;
    return *this;
  }

  bool isBoundedBelow() const { return m_boundedBelow != 0; }
  bool isBoundedAbove() const { return m_boundedAbove != 0; }
  bool isBounded() const { return isBoundedBelow() && isBoundedAbove(); }
  // True unless bounded below and above.
  bool isUnbounded() const { return !isBounded(); }
  // Bounded with a length within the tolerance.
  bool isSingleton() const;

  // The value within the bounds in force, widened by the tolerance. NaN is in no
  // interval.
  bool contains(double value) const;
  // Equal flags and both stored bounds within a fixed 1e-10 (the tolerances and
  // the flags' meaning take no part).
  bool isEqualTo(const OdGeInterval& other) const;
  bool operator==(const OdGeInterval& other) const { return isEqualTo(other); }
  bool operator!=(const OdGeInterval& other) const { return !isEqualTo(other); }

  // Both bounds 0 and out of force; the tolerance stays.
  OdGeInterval& setUnbounded();
  // Bounded with a length within the tolerance (as isSingleton).
  bool isSingular() const { return isSingleton(); }
  // The upper bound if in force, else the lower bound if in force, else 0.
  double boundValue() const;

  // Relations with another interval. "Within" uses the larger of the two
  // tolerances unless said otherwise.
  // Both unbounded above, or both bounded above with the bounds within tolerance.
  bool isEqualAtUpper(const OdGeInterval& other) const;
  // Bounded above with the upper bound within this tolerance of `value`.
  bool isEqualAtUpper(double value) const;
  bool isEqualAtLower(const OdGeInterval& other) const;
  bool isEqualAtLower(double value) const;
  // Whether `other` lies inside this interval.
  bool contains(const OdGeInterval& other) const;
  // No common point (tolerant); false when either interval has no bound at all.
  bool isDisjoint(const OdGeInterval& other) const;
  // The common part; false (result untouched) when the bounds exclude each other
  // strictly, so touching intervals meet in one point.
  bool intersectWith(const OdGeInterval& other, OdGeInterval& result) const;
  // The smallest interval holding both; unbounded on a side where either is.
  void getHull(const OdGeInterval& other, OdGeInterval& result) const;
  // This upper bound within this tolerance of the other's lower bound.
  bool meetsAtUpper(const OdGeInterval& other) const;
  // [other.lower, this.upper] when the other overlaps this interval's upper end
  // only.
  bool overlapAtUpper(const OdGeInterval& other, OdGeInterval& result) const;
  // The pieces (0, 1 or 2) of this interval outside the overlapping `other`,
  // compared with this tolerance; `first` gets the lower piece.
  int subtract(const OdGeInterval& other, OdGeInterval& first, OdGeInterval& second) const;
  // Moves `param` by whole periods towards the interval; whether it ends inside.
  // An interval not bounded on both sides leaves it alone and answers true; a
  // period that is not positive and finite moves nothing.
  bool shiftIntoPeriod(double period, double& param) const;

private:
  double m_tol;
  double m_upper;
  double m_lower;
  OdUInt8 m_boundedBelow;
  OdUInt8 m_boundedAbove;
};

#endif  // OD_GE_ODGEINTERVAL_H
