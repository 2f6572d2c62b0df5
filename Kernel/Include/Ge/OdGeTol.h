// OdGeTol: the pair of tolerances every geometry comparison runs under.
#ifndef OD_GE_ODGETOL_H
#define OD_GE_ODGETOL_H

// The vector tolerance bounds direction and component comparisons (zero and
// unit length, equality, parallel and perpendicular tests, matrix entries); the
// point tolerance bounds distances between positions. Where an operation's
// tolerance is omitted, OdGeContext::defaultTol is used.
class OdGeTol
{
public:
  // Both tolerances 1e-10.
  constexpr OdGeTol() : m_vectorTol(1e-10), m_pointTol(1e-10) {}
  // One value for both tolerances.
  constexpr explicit OdGeTol(double tol) : m_vectorTol(tol), m_pointTol(tol) {}
  constexpr OdGeTol(double vectorTol, double pointTol) : m_vectorTol(vectorTol), m_pointTol(pointTol)
  {
  }

  constexpr double equalVector() const { return m_vectorTol; }
  constexpr double equalPoint() const { return m_pointTol; }
  void setEqualVector(double tol) { m_vectorTol = tol; }
  void setEqualPoint(double tol) { m_pointTol = tol; }

private:
  double m_vectorTol;
  double m_pointTol;
};

#endif  // OD_GE_ODGETOL_H
