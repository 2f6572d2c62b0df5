// Tests of the n-dimensional matrix and vector and of the dense and tridiagonal solvers.
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "GeCoreTestSupport.h"
#include "Ge/OdGeMatrix.h"
#include "Ge/OdGeTridiagonalMatrix.h"
#include "Ge/OdGeVector.h"
#include "OdError.h"

namespace
{
const double kNan = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

OdGeMatrix matrixFromStorage(unsigned int n, std::initializer_list<double> values)
{
  OdGeMatrix m(n);
  unsigned int k = 0;
  for (double v : values)
    m[k++] = v;
  return m;
}

OdGeVector vectorOf(std::initializer_list<double> values)
{
  OdGeVector v;
  for (double d : values)
    v.append(d);
  return v;
}

// Reference: Gaussian elimination with partial pivoting on the rows of the
// system (rows[j][i] = coefficient of x[i] in equation j), one coordinate of
// the point right-hand sides at a time.
std::vector<OdGePoint3d> referenceSolve(std::vector<std::vector<double>> rows,
                                        std::vector<OdGePoint3d> rhs)
{
  const size_t n = rows.size();
  for (size_t col = 0; col < n; ++col)
  {
    size_t best = col;
    for (size_t r = col + 1; r < n; ++r)
      if (std::fabs(rows[r][col]) > std::fabs(rows[best][col]))
        best = r;
    std::swap(rows[col], rows[best]);
    std::swap(rhs[col], rhs[best]);
    for (size_t r = col + 1; r < n; ++r)
    {
      const double f = rows[r][col] / rows[col][col];
      for (size_t c = col; c < n; ++c)
        rows[r][c] -= f * rows[col][c];
      rhs[r].x -= f * rhs[col].x;
      rhs[r].y -= f * rhs[col].y;
      rhs[r].z -= f * rhs[col].z;
    }
  }
  std::vector<OdGePoint3d> x(n);
  for (size_t r = n; r-- > 0;)
  {
    OdGePoint3d s = rhs[r];
    for (size_t c = r + 1; c < n; ++c)
    {
      s.x -= rows[r][c] * x[c].x;
      s.y -= rows[r][c] * x[c].y;
      s.z -= rows[r][c] * x[c].z;
    }
    x[r].set(s.x / rows[r][r], s.y / rows[r][r], s.z / rows[r][r]);
  }
  return x;
}

// A random diagonally dominant tridiagonal system of dimension n, as a band,
// as a dense OdGeMatrix and as reference rows, with random point right-hand sides.
struct TriSystem
{
  OdGeTridiagonalMatrix band;
  OdGeMatrix dense;
  std::vector<std::vector<double>> rows;
  OdGePoint3dArray rhs;
};

TriSystem makeTriSystem(unsigned int n, std::mt19937& rng)
{
  std::uniform_real_distribution<double> val(-1.0, 1.0);
  TriSystem s;
  s.dense = OdGeMatrix(n);
  s.rows.assign(n, std::vector<double>(n, 0.0));
  for (unsigned int k = 0; k < n; ++k)
  {
    const double a = k > 0 ? val(rng) : 0.0;
    const double c = k + 1 < n ? val(rng) : 0.0;
    const double b = (3.0 + val(rng)) * (rng() % 2 ? 1.0 : -1.0);
    if (k > 0)
    {
      s.band.m_values.append(a);
      s.dense.entry(k - 1, k) = a;
      s.rows[k][k - 1] = a;
    }
    s.band.m_values.append(b);
    s.dense.entry(k, k) = b;
    s.rows[k][k] = b;
    if (k + 1 < n)
    {
      s.band.m_values.append(c);
      s.dense.entry(k + 1, k) = c;
      s.rows[k][k + 1] = c;
    }
    s.rhs.append(OdGePoint3d(10.0 * val(rng), 10.0 * val(rng), 10.0 * val(rng)));
  }
  s.band.m_n = n;
  s.band.m_pValues = s.band.m_values.isEmpty() ? nullptr : s.band.m_values.begin();
  return s;
}

void setBand(OdGeTridiagonalMatrix& m, unsigned int n, std::initializer_list<double> values)
{
  m.m_values.clear();
  for (double v : values)
    m.m_values.append(v);
  m.m_n = n;
  m.m_pValues = m.m_values.isEmpty() ? nullptr : m.m_values.begin();
}

std::vector<OdGePoint3d> toVector(const OdGePoint3dArray& a)
{
  return std::vector<OdGePoint3d>(a.getPtr(), a.getPtr() + a.length());
}
}  // namespace

// ---- OdGeMatrix and OdGeVector ----

TEST(GeMatrixNTest, StorageAndAccess)
{
  OdGeMatrix m(3);
  m.setToIdentity();
  EXPECT_EQ(m.dimension(), 3u);
  for (unsigned int k = 0; k < 9; ++k)
    EXPECT_EQ(m[k], (k == 0 || k == 4 || k == 8) ? 1.0 : 0.0) << k;

  m.entry(2, 0) = 7.0;  // row 0, column 2
  EXPECT_EQ(m[2], 7.0);
  m.entry(0, 2) = 8.0;  // row 2, column 0
  EXPECT_EQ(m[6], 8.0);
  // Only the element number is checked: (3, 0) is element 3.
  m.entry(3, 0) = 9.0;
  EXPECT_EQ(m.entryAt(0, 1), 9.0);
  EXPECT_THROW(m.entry(0, 3), OdError_InvalidIndex);
  EXPECT_THROW(m.entryAt(9, 0), OdError_InvalidIndex);

  OdGeMatrix copy(m);
  copy.entry(1, 1) = -5.0;
  EXPECT_EQ(m.entryAt(1, 1), 1.0);
  EXPECT_EQ(copy.entryAt(1, 1), -5.0);

  OdGeMatrix empty(0);
  EXPECT_EQ(empty.length(), 0u);
  empty.setToIdentity();
}

TEST(GeMatrixNTest, MultiplyPoints)
{
  const OdGeMatrix m = matrixFromStorage(2, {1.0, 2.0, 3.0, 4.0});
  OdGePoint3dArray in, out;
  in.append(OdGePoint3d(1.0, 0.0, 0.0));
  in.append(OdGePoint3d(0.0, 1.0, 0.0));
  out.resize(2, OdGePoint3d(-1.0, -1.0, -1.0));
  ASSERT_TRUE(m.multiplyPoints(in, out));
  expectNear(out[0], OdGePoint3d(1.0, 2.0, 0.0));
  expectNear(out[1], OdGePoint3d(3.0, 4.0, 0.0));

  // The output sharing the input's buffer: the input is read unchanged.
  OdGePoint3dArray shared = in;
  ASSERT_TRUE(m.multiplyPoints(in, shared));
  expectNear(shared[1], OdGePoint3d(3.0, 4.0, 0.0));
  expectNear(in[0], OdGePoint3d(1.0, 0.0, 0.0));

  OdGePoint3dArray wrong;
  wrong.resize(3, OdGePoint3d(5.0, 5.0, 5.0));
  EXPECT_FALSE(m.multiplyPoints(in, wrong));
  expectNear(wrong[0], OdGePoint3d(5.0, 5.0, 5.0));
  EXPECT_FALSE(m.multiplyPoints(wrong, out));
  EXPECT_TRUE(OdGeMatrix(0).multiplyPoints(OdGePoint3dArray(), wrong) == false);
  OdGePoint3dArray none;
  EXPECT_TRUE(OdGeMatrix(0).multiplyPoints(none, none));
}

TEST(GeMatrixNTest, DimensionMismatchReports144)
{
  {
    GeErrorRecorder recorder;
    OdGeVector v = vectorOf({1.0, 2.0, 3.0});
    v.transformBy(matrixFromStorage(2, {1.0, 0.0, 0.0, 1.0}));
    EXPECT_EQ(GeErrorRecorder::codes(), std::vector<int>{144});
    EXPECT_EQ(v[2], 3.0);

    OdGeMatrix a = matrixFromStorage(2, {1.0, 2.0, 3.0, 4.0});
    OdGeMatrix b(3);
    b.setToIdentity();
    a += b;
    EXPECT_EQ(GeErrorRecorder::codes(), (std::vector<int>{144, 144}));
    EXPECT_EQ(a[0], 1.0);
  }
  OdGeVector v = vectorOf({1.0});
  try
  {
    v.transformBy(OdGeMatrix(2));
    FAIL() << "expected an error";
  }
  catch (const OdError& e)
  {
    EXPECT_EQ(e.code(), eGeneralModelingFailure);
  }
}

TEST(GeMatrixNTest, VectorArithmetic)
{
  OdGeVector v = vectorOf({1.0, 2.0});
  v += vectorOf({10.0, 20.0, 30.0});  // extra elements ignored
  v -= vectorOf({1.0, 1.0});
  v *= 2.0;
  v /= 4.0;
  EXPECT_EQ(v[0], 5.0);
  EXPECT_EQ(v[1], 10.5);
  EXPECT_THROW(v += vectorOf({1.0}), OdError_InvalidIndex);
  EXPECT_EQ(v[0], 6.0);  // elements before the missing one are changed

  // Row 0 (1, 2), row 1 (3, 4): (1, 1) -> (3, 7).
  OdGeVector w = vectorOf({1.0, 1.0});
  const OdGeVector before(w);
  w.transformBy(matrixFromStorage(2, {1.0, 2.0, 3.0, 4.0}));
  EXPECT_EQ(w[0], 3.0);
  EXPECT_EQ(w[1], 7.0);
  EXPECT_EQ(before[0], 1.0);

  OdGeMatrix a = matrixFromStorage(2, {1.0, 2.0, 3.0, 4.0});
  a += a;
  EXPECT_EQ(a[3], 8.0);
}

// ---- invert ----

TEST(GeLinearSolversTest, InvertKnownMatrices)
{
  struct Case
  {
    const char* name;
    unsigned int n;
    std::vector<double> in;
    bool ok;
    std::vector<double> out;
  };
  const Case cases[] = {
      {"permutation", 2, {0.0, 1.0, 1.0, 0.0}, true, {0.0, 1.0, 1.0, 0.0}},
      {"general 2x2", 2, {4.0, 7.0, 2.0, 6.0}, true, {0.6, -0.7, -0.2, 0.4}},
      {"singular 2x2", 2, {1.0, 2.0, 2.0, 4.0}, false, {1e300, 1e300, 1e300, 0.25}},
      {"1x1", 1, {5.0}, true, {0.2}},
      {"1x1 zero", 1, {0.0}, false, {1e300}},
      {"0x0", 0, {}, true, {}},
      {"3x3", 3, {2.0, 0.0, 0.0, 0.0, 0.0, 4.0, 0.0, 1.0, 0.0}, true,
       {0.5, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.25, 0.0}},
  };
  for (const Case& c : cases)
  {
    OdGeMatrix m(c.n);
    for (unsigned int k = 0; k < c.in.size(); ++k)
      m[k] = c.in[k];
    EXPECT_EQ(m.invert(), c.ok) << c.name;
    for (unsigned int k = 0; k < c.out.size(); ++k)
      EXPECT_NEAR(m[k], c.out[k], 1e-12 * std::max(1.0, std::fabs(c.out[k]))) << c.name << " " << k;
  }
}

TEST(GeLinearSolversTest, InvertRandomMatricesAgainstReference)
{
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> val(-1.0, 1.0);
  for (unsigned int n : {2u, 3u, 5u, 9u, 20u})
  {
    for (int trial = 0; trial < 10; ++trial)
    {
      OdGeMatrix m(n);
      std::vector<std::vector<double>> rows(n, std::vector<double>(n));
      for (unsigned int j = 0; j < n; ++j)
        for (unsigned int i = 0; i < n; ++i)
          rows[j][i] = m.entry(i, j) = val(rng);
      OdGeMatrix inv(m);
      ASSERT_TRUE(inv.invert());
      // x = inv * b must solve the system.
      std::vector<OdGePoint3d> b(n);
      OdGePoint3dArray in, out;
      for (unsigned int k = 0; k < n; ++k)
      {
        b[k].set(val(rng), val(rng), val(rng));
        in.append(b[k]);
      }
      out.resize(n);
      ASSERT_TRUE(inv.multiplyPoints(in, out));
      const std::vector<OdGePoint3d> ref = referenceSolve(rows, b);
      for (unsigned int k = 0; k < n; ++k)
        expectNear(out[k], ref[k], 1e-8);
    }
  }
}

TEST(GeLinearSolversTest, InvertRefusesSingularUpToRounding)
{
  // Rank-deficient matrices whose elimination leaves only rounding noise.
  const double u[3] = {0.1, 0.7, 0.3}, v[3] = {0.3, 0.11, 0.13}, w[3] = {1.7, -0.2, 0.9};
  OdGeMatrix rank1(3), rank2(3);
  for (unsigned int i = 0; i < 3; ++i)
    for (unsigned int j = 0; j < 3; ++j)
    {
      rank1.entry(i, j) = u[j] * v[i];
      rank2.entry(i, j) = u[j] * v[i] + 0.3 * w[j] * u[i];
    }
  EXPECT_FALSE(rank1.invert());
  EXPECT_FALSE(rank2.invert());

  // Nearly singular but regular: still inverted, and accurately.
  OdGeMatrix near = matrixFromStorage(2, {1.0, 1.0, 1.0, 1.0 + 1e-8});
  ASSERT_TRUE(near.invert());
  EXPECT_NEAR(near[0], 1.0 + 1e8, 1e2);
  EXPECT_NEAR(near[1], -1e8, 1e2);
  EXPECT_NEAR(near[3], 1e8, 1e2);

  // Hilbert matrix of dimension 8 (condition about 1e10) inverts.
  OdGeMatrix hilbert(8);
  for (unsigned int i = 0; i < 8; ++i)
    for (unsigned int j = 0; j < 8; ++j)
      hilbert.entry(i, j) = 1.0 / (i + j + 1.0);
  EXPECT_TRUE(hilbert.invert());
}

TEST(GeLinearSolversTest, InvertNonFiniteIsRefused)
{
  for (double bad : {kNan, kInf, -kInf})
  {
    OdGeMatrix m = matrixFromStorage(2, {1.0, bad, 3.0, 4.0});
    EXPECT_FALSE(m.invert());
    for (unsigned int k = 0; k < 4; ++k)
      EXPECT_EQ(m[k], 1e300);
  }
}

// ---- Jacobi ----

TEST(GeLinearSolversTest, JacobiSolves)
{
  const OdGeMatrix diag = matrixFromStorage(2, {2.0, 0.0, 0.0, 4.0});
  OdGeVector x = vectorOf({9.0, 9.0, 9.0});
  diag.solveJacobi(vectorOf({2.0, 8.0}), x, 1.0, 1e-9);
  ASSERT_EQ(x.length(), 2u);
  EXPECT_EQ(x[0], 1.0);
  EXPECT_EQ(x[1], 2.0);

  diag.solveJacobi(vectorOf({2.0, 8.0}), x, 0.0, 1e-9);
  EXPECT_EQ(x[0], 2.0);
  EXPECT_EQ(x[1], 8.0);

  // A diagonally dominant random system, relaxed, against the reference.
  std::mt19937 rng(3);
  std::uniform_real_distribution<double> val(-1.0, 1.0);
  const unsigned int n = 12;
  OdGeMatrix m(n);
  std::vector<std::vector<double>> rows(n, std::vector<double>(n));
  std::vector<OdGePoint3d> b(n);
  OdGeVector bv;
  for (unsigned int j = 0; j < n; ++j)
  {
    for (unsigned int i = 0; i < n; ++i)
      rows[j][i] = m.entry(i, j) = (i == j ? 2.0 * n : 0.0) + val(rng);
    b[j].set(val(rng), 0.0, 0.0);
    bv.append(b[j].x);
  }
  m.solveJacobi(bv, x, 0.9, 1e-13);
  const std::vector<OdGePoint3d> ref = referenceSolve(rows, b);
  for (unsigned int k = 0; k < n; ++k)
    EXPECT_NEAR(x[k], ref[k].x, 1e-11);
}

TEST(GeLinearSolversTest, JacobiFailuresReport144)
{
  struct Case
  {
    const char* name;
    std::vector<double> m;
    std::vector<double> b;
  };
  const Case cases[] = {
      {"zero diagonal", {0.0, 1.0, 1.0, 0.0}, {1.0, 1.0}},
      {"NaN diagonal", {kNan, 0.0, 0.0, 1.0}, {1.0, 1.0}},
      {"NaN off diagonal", {1.0, kNan, 0.0, 1.0}, {1.0, 1.0}},
      {"NaN right-hand side", {1.0, 0.0, 0.0, 1.0}, {kNan, 1.0}},
      {"diverging", {1.0, 3.0, 3.0, 1.0}, {1.0, 2.0}},
  };
  for (const Case& c : cases)
  {
    OdGeMatrix m(2);
    for (unsigned int k = 0; k < 4; ++k)
      m[k] = c.m[k];
    OdGeVector b;
    for (double d : c.b)
      b.append(d);
    OdGeVector x;
    {
      GeErrorRecorder recorder;
      m.solveJacobi(b, x, 1.0, 1e-12);
      EXPECT_EQ(GeErrorRecorder::codes(), std::vector<int>{144}) << c.name;
    }
    try
    {
      m.solveJacobi(b, x, 1.0, 1e-12);
      ADD_FAILURE() << c.name << ": expected an error";
    }
    catch (const OdError& e)
    {
      EXPECT_EQ(e.code(), eGeneralModelingFailure) << c.name;
    }
  }
}

// ---- reduction and the dense tridiagonal solver ----

TEST(GeLinearSolversTest, EliminateIsolatedUnknown)
{
  // Rows (2, 0) and (1, 4).
  OdGeMatrix m = matrixFromStorage(2, {2.0, 0.0, 1.0, 4.0});
  OdGePoint3d rhs[2] = {OdGePoint3d(4.0, 2.0, 0.0), OdGePoint3d(10.0, 5.0, 1.0)};
  OdGePoint3d x[2];
  OdGePoint3d* pr = rhs;
  OdGePoint3d* px = x;
  ASSERT_TRUE(m.eliminateIsolatedUnknown(pr, px));
  EXPECT_EQ(pr, rhs + 1);
  EXPECT_EQ(px, x + 1);
  expectNear(x[0], OdGePoint3d(2.0, 1.0, 0.0));
  expectNear(rhs[1], OdGePoint3d(8.0, 4.0, 1.0));
  ASSERT_EQ(m.dimension(), 1u);
  EXPECT_EQ(m[0], 4.0);
  ASSERT_TRUE(m.eliminateIsolatedUnknown(pr, px));
  expectNear(x[1], OdGePoint3d(2.0, 1.0, 0.25));
  EXPECT_EQ(m.dimension(), 0u);
  EXPECT_FALSE(m.eliminateIsolatedUnknown(pr, px));

  // Back case: rows (1, 3) and (0, 2); neither end isolated: nothing changes.
  OdGeMatrix back = matrixFromStorage(2, {1.0, 3.0, 0.0, 2.0});
  OdGePoint3d r2[2] = {OdGePoint3d(7.0, 0.0, 0.0), OdGePoint3d(4.0, 0.0, 0.0)};
  OdGePoint3d x2[2];
  pr = r2;
  px = x2;
  ASSERT_TRUE(back.eliminateIsolatedUnknown(pr, px));
  EXPECT_EQ(pr, r2);
  expectNear(x2[1], OdGePoint3d(2.0, 0.0, 0.0));
  expectNear(r2[0], OdGePoint3d(1.0, 0.0, 0.0));
  OdGeMatrix full = matrixFromStorage(2, {1.0, 3.0, 1.0, 2.0});
  EXPECT_FALSE(full.eliminateIsolatedUnknown(pr, px));
  EXPECT_EQ(full.dimension(), 2u);
}

TEST(GeLinearSolversTest, DenseTridiagonalAgainstReference)
{
  std::mt19937 rng(11);
  for (unsigned int n : {1u, 2u, 3u, 4u, 60u})
  {
    TriSystem s = makeTriSystem(n, rng);
    OdGePoint3dArray x;
    x.resize(n, OdGePoint3d());
    s.dense.solveTridiagonal(s.rhs, x);
    const std::vector<OdGePoint3d> ref = referenceSolve(s.rows, toVector(s.rhs));
    for (unsigned int k = 0; k < n; ++k)
      expectNear(x[k], ref[k], 1e-10);
  }

  // A diagonal matrix is solved by the reduction alone.
  OdGeMatrix d = matrixFromStorage(3, {2.0, 0.0, 0.0, 0.0, 4.0, 0.0, 0.0, 0.0, 8.0});
  OdGePoint3dArray rhs, x;
  rhs.append(OdGePoint3d(2.0, 0.0, 0.0));
  rhs.append(OdGePoint3d(4.0, 0.0, 0.0));
  rhs.append(OdGePoint3d(8.0, 8.0, 8.0));
  x.resize(3, OdGePoint3d());
  d.solveTridiagonal(rhs, x);
  expectNear(x[0], OdGePoint3d(1.0, 0.0, 0.0));
  expectNear(x[1], OdGePoint3d(1.0, 0.0, 0.0));
  expectNear(x[2], OdGePoint3d(1.0, 1.0, 1.0));
}

TEST(GeLinearSolversTest, DenseTridiagonalSingularIsAnError)
{
  struct Case
  {
    const char* name;
    unsigned int n;
    std::vector<double> m;
  };
  const Case cases[] = {
      {"1x1 zero", 1, {0.0}},
      {"2x2 zero", 2, {0.0, 0.0, 0.0, 0.0}},
      {"dependent rows", 2, {1.0, 2.0, 2.0, 4.0}},
      {"zero first pivot", 3, {0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 1.0}},
      {"NaN", 2, {1.0, kNan, 1.0, 2.0}},
  };
  for (const Case& c : cases)
  {
    OdGeMatrix m(c.n);
    for (unsigned int k = 0; k < c.m.size(); ++k)
      m[k] = c.m[k];
    OdGePoint3dArray rhs, x;
    rhs.resize(c.n, OdGePoint3d(1.0, 2.0, 3.0));
    x.resize(c.n, OdGePoint3d(-7.0, -7.0, -7.0));
    {
      GeErrorRecorder recorder;
      m.solveTridiagonal(rhs, x);
      EXPECT_EQ(GeErrorRecorder::codes(), std::vector<int>{144}) << c.name;
    }
    for (unsigned int k = 0; k < c.n; ++k)
      expectNear(x[k], OdGePoint3d(-7.0, -7.0, -7.0));
    EXPECT_THROW(m.solveTridiagonal(rhs, x), OdError) << c.name;
  }

  // Arrays shorter than the system are refused before anything is touched.
  OdGeMatrix m(3);
  m.setToIdentity();
  OdGePoint3dArray rhs, x;
  rhs.resize(2, OdGePoint3d());
  x.resize(3, OdGePoint3d());
  EXPECT_THROW(m.solveTridiagonal(rhs, x), OdError_InvalidIndex);
  EXPECT_THROW(m.solveTridiagonal(x, rhs), OdError_InvalidIndex);
}

// ---- OdGeTridiagonalMatrix ----

TEST(GeLinearSolversTest, TridiagonalKnownSystems)
{
  OdGeTridiagonalMatrix m;
  OdGePoint3dArray rhs, x;

  setBand(m, 2, {2.0, 1.0, 1.0, 3.0});
  rhs.append(OdGePoint3d(5.0, 0.0, 0.0));
  rhs.append(OdGePoint3d(10.0, 0.0, 0.0));
  x.resize(2, OdGePoint3d());
  ASSERT_TRUE(m.solve(rhs, x));
  expectNear(x[0], OdGePoint3d(1.0, 0.0, 0.0));
  expectNear(x[1], OdGePoint3d(3.0, 0.0, 0.0));

  // 1x1: x = d / b0.
  setBand(m, 1, {4.0});
  rhs.resize(1);
  x.resize(1);
  ASSERT_TRUE(m.solve(rhs, x));
  expectNear(x[0], OdGePoint3d(1.25, 0.0, 0.0));

  // Empty system.
  setBand(m, 0, {});
  OdGePoint3dArray none;
  EXPECT_TRUE(m.solve(none, none));
}

TEST(GeLinearSolversTest, TridiagonalAgainstReference)
{
  std::mt19937 rng(5);
  for (unsigned int n : {1u, 2u, 3u, 7u, 500u})
  {
    TriSystem s = makeTriSystem(n, rng);
    OdGePoint3dArray x;
    x.resize(n, OdGePoint3d());
    const OdGePoint3dArray rhsBefore(s.rhs);
    ASSERT_TRUE(s.band.solve(s.rhs, x)) << n;
    const std::vector<OdGePoint3d> ref = referenceSolve(s.rows, toVector(s.rhs));
    for (unsigned int k = 0; k < n; ++k)
    {
      expectNear(x[k], ref[k], 1e-10);
      expectNear(s.rhs[k], rhsBefore[k], 0.0);
    }
  }
}

TEST(GeLinearSolversTest, TridiagonalFailuresLeaveXUntouched)
{
  struct Case
  {
    const char* name;
    unsigned int n;
    std::vector<double> band;
  };
  const Case cases[] = {
      {"tiny b0", 2, {1e-17, 1.0, 1.0, 3.0}},
      {"tiny b0 1x1", 1, {1e-17}},
      {"zero 1x1", 1, {0.0}},
      {"singular 2x2", 2, {1.0, 1.0, 1.0, 1.0}},
      {"singular 3x3 inner pivot", 3, {1.0, 1.0, 1.0, 1.0, 5.0, 1.0, 2.0}},
      {"NaN diagonal", 3, {1.0, 0.0, 0.0, kNan, 0.0, 0.0, 1.0}},
      {"NaN band", 2, {1.0, kNan, 0.0, 1.0}},
      {"infinite band", 3, {1.0, kInf, 1.0, 1.0, 1.0, 1.0, 1.0}},
      {"band too short", 3, {1.0, 0.0, 0.0, 1.0}},
  };
  for (const Case& c : cases)
  {
    OdGeTridiagonalMatrix m;
    m.m_n = c.n;
    for (double v : c.band)
      m.m_values.append(v);
    m.m_pValues = m.m_values.begin();
    OdGePoint3dArray rhs, x;
    rhs.resize(c.n, OdGePoint3d(1.0, 2.0, 3.0));
    x.resize(c.n, OdGePoint3d(-7.0, -7.0, -7.0));
    EXPECT_FALSE(m.solve(rhs, x)) << c.name;
    for (unsigned int k = 0; k < c.n; ++k)
      expectNear(x[k], OdGePoint3d(-7.0, -7.0, -7.0));
  }

  // A missing band pointer, and arrays shorter than the system.
  OdGeTridiagonalMatrix m;
  setBand(m, 2, {2.0, 1.0, 1.0, 3.0});
  OdGePoint3dArray rhs, x;
  rhs.resize(1, OdGePoint3d());
  x.resize(2, OdGePoint3d());
  EXPECT_THROW((void)m.solve(rhs, x), OdError_InvalidIndex);
  EXPECT_THROW((void)m.solve(x, rhs), OdError_InvalidIndex);
  m.m_pValues = nullptr;
  EXPECT_FALSE(m.solve(x, x));
}
