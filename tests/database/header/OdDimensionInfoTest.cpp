// The dimension-variable record: defaults in both measurement sets, switching
// between them, copying, and the derived DIMFIT and DIMUNIT.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "OdDbStub.h"
#include "OdDimensionInfo.h"

namespace
{
// Every variable's getter name, in storage order.
// clang-format off
#define FOR_EACH_DIMVAR(X) X(dimadec) X(dimalt) X(dimaltd) X(dimaltf) X(dimaltrnd) \
    X(dimalttd) X(dimalttz) X(dimaltu) X(dimaltz) X(dimapost) X(dimasz) X(dimatfit) \
    X(dimaunit) X(dimazin) X(dimblk) X(dimblk1) X(dimblk2) X(dimcen) X(dimclrd) X(dimclre) \
    X(dimclrt) X(dimdec) X(dimdle) X(dimdli) X(dimdsep) X(dimexe) X(dimexo) X(dimfrac) \
    X(dimgap) X(dimjust) X(dimldrblk) X(dimlfac) X(dimlim) X(dimlunit) X(dimlwd) X(dimlwe) \
    X(dimpost) X(dimrnd) X(dimsah) X(dimscale) X(dimsd1) X(dimsd2) X(dimse1) X(dimse2) \
    X(dimsoxd) X(dimtad) X(dimtdec) X(dimtfac) X(dimtih) X(dimtix) X(dimtm) X(dimtmove) \
    X(dimtofl) X(dimtoh) X(dimtol) X(dimtolj) X(dimtp) X(dimtsz) X(dimtvp) X(dimtxsty) \
    X(dimtxt) X(dimtzin) X(dimupt) X(dimzin) X(dimfxl) X(dimfxlon) X(dimjogang) X(dimtfill) \
    X(dimtfillclr) X(dimarcsym) X(dimltype) X(dimltex1) X(dimltex2) X(dimtxtdirection) \
    X(dimmzf) X(dimmzs) X(dimaltmzf) X(dimaltmzs)
// clang-format on
// Exact comparisons per storage kind; colours by their whole word.
bool same(double a, double b)
{
  return a == b;
}
bool same(const OdString& a, const OdString& b)
{
  return a == b;
}
bool same(const OdDbObjectId& a, const OdDbObjectId& b)
{
  return a == b;
}
bool same(const OdCmColor& a, const OdCmColor& b)
{
  return a.color() == b.color();
}

// Names of the variables whose values differ between two records.
std::vector<std::string> differences(const OdDimensionInfo& a, const OdDimensionInfo& b)
{
  std::vector<std::string> names;
#define COMPARE_DIMVAR(name) \
  if (!same(a.name(), b.name())) names.push_back(#name);
  FOR_EACH_DIMVAR(COMPARE_DIMVAR)
#undef COMPARE_DIMVAR
  return names;
}

// A stub record shared by the tests of this file; ids compare by stub.
OdDbStub* testStub()
{
  struct Holder
  {
    OdDbStub* pStub = oddbNewStub(nullptr, OdDbHandle(0x2A));
    ~Holder() { oddbDeleteStub(&pStub); }
  };
  static Holder holder;
  return holder.pStub;
}

// Reaches the stored values and the leading flag.
class Probe : public OdDimensionInfo
{
 public:
  bool flag() const { return m_flag; }
  void setFlag(bool value) { m_flag = value; }

  // Moves every variable off its default.
  void perturbAll()
  {
#define PERTURB_DIMVAR(name) bump(m_##name);
    FOR_EACH_DIMVAR(PERTURB_DIMVAR)
#undef PERTURB_DIMVAR
  }

 private:
  static void bump(bool& v)
  {
    v = !v;
  }
  static void bump(OdUInt8& v)
  {
    v = OdUInt8(v + 7);
  }
  static void bump(OdUInt16& v)
  {
    v = OdUInt16(v + 7);
  }
  static void bump(OdInt16& v)
  {
    v = OdInt16(v + 7);
  }
  static void bump(OdInt32& v)
  {
    v += 7;
  }
  static void bump(double& v)
  {
    v = v * 2.0 + 1.25;
  }
  static void bump(OdString& v)
  {
    v += L"<>";
  }
  static void bump(OdDbObjectId& v)
  {
    v = OdDbObjectId(testStub());
  }
  static void bump(OdCmColor& v)
  {
    v.setRGB(10, 20, 30);
  }
};

struct NumericDefault
{
  const char* name;
  std::function<double(const OdDimensionInfo&)> stored;
  std::function<double(int)> byMeasurement;
  double imperial;
  double metric;
};

#define NUMERIC(name, Name, imp, met)                                           \
  NumericDefault                                                                \
  {                                                                             \
#name, [](const OdDimensionInfo& d) { return double(d.name()); }, [](int m) \
    { return double(OdDimensionInfo::default##Name(m)); }, imp, met             \
  }

// Every variable the metric set changes, and a sample of the others of each
// numeric storage kind.
const NumericDefault kNumericDefaults[] = {
    NUMERIC(dimaltd, Dimaltd, 2, 3),  // u16
    NUMERIC(dimaltf, Dimaltf, 25.4, 0.03937007874016),
    NUMERIC(dimalttd, Dimalttd, 2, 3),
    NUMERIC(dimasz, Dimasz, 0.18, 2.5),
    NUMERIC(dimcen, Dimcen, 0.09, 2.5),
    NUMERIC(dimdec, Dimdec, 4, 2),
    NUMERIC(dimdli, Dimdli, 0.38, 3.75),
    NUMERIC(dimdsep, Dimdsep, '.', ','),
    NUMERIC(dimexe, Dimexe, 0.18, 1.25),
    NUMERIC(dimexo, Dimexo, 0.0625, 0.625),
    NUMERIC(dimgap, Dimgap, 0.09, 0.625),
    NUMERIC(dimtad, Dimtad, 0, 1),
    NUMERIC(dimtdec, Dimtdec, 4, 2),
    NUMERIC(dimtih, Dimtih, 1, 0),  // bool
    NUMERIC(dimtofl, Dimtofl, 0, 1),
    NUMERIC(dimtoh, Dimtoh, 1, 0),
    NUMERIC(dimtolj, Dimtolj, 1, 0),  // u8
    NUMERIC(dimtxt, Dimtxt, 0.18, 2.5),
    NUMERIC(dimtzin, Dimtzin, 0, 8),
    NUMERIC(dimzin, Dimzin, 0, 8),
    NUMERIC(dimatfit, Dimatfit, 3, 3),
    NUMERIC(dimaltu, Dimaltu, 2, 2),
    NUMERIC(dimlunit, Dimlunit, 2, 2),
    NUMERIC(dimlwd, Dimlwd, -2, -2),  // i32
    NUMERIC(dimlwe, Dimlwe, -2, -2),
    NUMERIC(dimscale, Dimscale, 1.0, 1.0),
    NUMERIC(dimlfac, Dimlfac, 1.0, 1.0),
    NUMERIC(dimfxl, Dimfxl, 1.0, 1.0),
    NUMERIC(dimjogang, Dimjogang, 0.7853981633974483, 0.7853981633974483),
    NUMERIC(dimmzf, Dimmzf, 100.0, 100.0),
    NUMERIC(dimaltmzf, Dimaltmzf, 100.0, 100.0),
    NUMERIC(dimalt, Dimalt, 0, 0),
    NUMERIC(dimsah, Dimsah, 0, 0),
};
#undef NUMERIC

TEST(OdDimensionInfo, NumericDefaultsInBothSets)
{
  for (const NumericDefault& c : kNumericDefaults)
  {
    SCOPED_TRACE(c.name);
    OdDimensionInfo record;
    EXPECT_EQ(c.imperial, c.stored(record));
    EXPECT_EQ(c.imperial, c.byMeasurement(0));
    record.setDefaults(true);
    EXPECT_EQ(c.metric, c.stored(record));
    // Any non-zero measurement selects the metric value.
    EXPECT_EQ(c.metric, c.byMeasurement(1));
    EXPECT_EQ(c.metric, c.byMeasurement(-5));
  }
}

TEST(OdDimensionInfo, MetricAlternateFactorIsTheDecimalConstant)
{
  OdDimensionInfo record;
  record.setDefaults(true);
  EXPECT_EQ(0.03937007874016, record.dimaltf());
  EXPECT_NE(1.0 / 25.4, record.dimaltf());
}

TEST(OdDimensionInfo, TextsIdsAndColoursDefaultTheSameInBothSets)
{
  for (bool metric : {false, true})
  {
    SCOPED_TRACE(metric ? "metric" : "imperial");
    Probe record;
    record.perturbAll();
    record.setDefaults(metric);
    for (const OdString& text :
         {record.dimapost(), record.dimpost(), record.dimmzs(), record.dimaltmzs()})
      EXPECT_TRUE(text.isEmpty());
    for (const OdDbObjectId& id :
         {record.dimblk(), record.dimblk1(), record.dimblk2(), record.dimldrblk(),
          record.dimtxsty(), record.dimltype(), record.dimltex1(), record.dimltex2()})
      EXPECT_TRUE(id.isNull());
    for (const OdCmColor& color :
         {record.dimclrd(), record.dimclre(), record.dimclrt(), record.dimtfillclr()})
      EXPECT_EQ(OdCmEntityColor::kByBlock, color.colorMethod());
    EXPECT_EQ(OdCmEntityColor::kByBlock, OdDimensionInfo::defaultDimclrd(metric).colorMethod());
    EXPECT_TRUE(OdDimensionInfo::defaultDimtxsty(metric).isNull());
    EXPECT_TRUE(OdDimensionInfo::defaultDimpost(metric).isEmpty());
  }
}

TEST(OdDimensionInfo, ResettingRestoresEveryVariableAndKeepsTheFlag)
{
  const OdDimensionInfo fresh;
  OdDimensionInfo imperial;
  imperial.setDefaults(false);
  EXPECT_TRUE(differences(fresh, imperial).empty());

  Probe record;
  record.setFlag(true);
  record.perturbAll();
  EXPECT_EQ(78u, differences(fresh, record).size());  // every variable moved

  record.setDefaults(true);
  record.setDefaults(false);
  EXPECT_TRUE(differences(fresh, record).empty());
  EXPECT_TRUE(record.flag());

  record.setDefaults(true);
  const std::vector<std::string> expected = {"dimaltd", "dimaltf", "dimalttd", "dimasz",  "dimcen",
                                             "dimdec",  "dimdli",  "dimdsep",  "dimexe",  "dimexo",
                                             "dimgap",  "dimtad",  "dimtdec",  "dimtih",  "dimtofl",
                                             "dimtoh",  "dimtolj", "dimtxt",   "dimtzin", "dimzin"};
  EXPECT_EQ(expected, differences(fresh, record));
}

TEST(OdDimensionInfo, CopyTakesEveryVariableAndTheFlag)
{
  Probe source;
  source.setFlag(true);
  source.perturbAll();
  source.setDimapost(L"alt [] mm");

  Probe constructed(source);
  Probe assigned;
  assigned = source;
  for (const Probe* copy : {&constructed, &assigned})
  {
    EXPECT_TRUE(differences(source, *copy).empty());
    EXPECT_TRUE(copy->flag());
    EXPECT_EQ(OdCmEntityColor::kByColor, copy->dimclrt().colorMethod());
    EXPECT_EQ(OdDbObjectId(testStub()), copy->dimtxsty());
  }

  // The copies are independent of the source afterwards.
  source.setDefaults(true);
  source.setDimapost(L"changed");
  EXPECT_EQ(OdString(L"alt [] mm"), assigned.dimapost());
  EXPECT_EQ(OdString(L"alt [] mm"), constructed.dimapost());
  EXPECT_EQ(78u, differences(OdDimensionInfo(), assigned).size());
}

TEST(OdDimensionInfo, DimfitFromMoveAndFit)
{
  struct Case
  {
    int move, fit, dimfit;
  };
  const Case cases[] = {{0, 0, 0}, {0, 1, 1}, {0, 2, 2}, {0, 3, 3}, {1, 0, 4},  {1, 3, 4},
                        {2, 0, 5}, {2, 2, 5}, {0, 4, 3}, {3, 0, 3}, {-1, 1, 3}, {1, -1, 3}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << "move " << c.move << " fit " << c.fit);
    OdDimensionInfo record;
    record.setDimtmove(OdInt16(c.move));
    record.setDimatfit(OdInt16(c.fit));
    EXPECT_EQ(c.dimfit, record.dimfit());
  }
}

TEST(OdDimensionInfo, SettingDimfitStoresMoveAndFit)
{
  struct Case
  {
    int dimfit, move, fit;
  };
  const Case cases[] = {{0, 0, 0}, {1, 0, 1}, {2, 0, 2},  {3, 0, 3},   {4, 1, 3},
                        {5, 2, 3}, {6, 0, 3}, {-1, 0, 3}, {1000, 0, 3}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.dimfit);
    OdDimensionInfo record;
    record.setDimtmove(2);
    record.setDimatfit(1);
    record.setDimfit(c.dimfit);
    EXPECT_EQ(c.move, record.dimtmove());
    EXPECT_EQ(c.fit, record.dimatfit());
  }
}

TEST(OdDimensionInfo, DimunitFromFracAndLunit)
{
  struct Case
  {
    int frac, lunit, dimunit;
  };
  const Case cases[] = {{0, 1, 1}, {0, 4, 4}, {0, 6, 8}, {1, 5, 5}, {2, 3, 3}, {2, 4, 6},
                        {2, 5, 7}, {2, 6, 8}, {0, 7, 2}, {0, 0, 2}, {3, 2, 2}, {-1, 4, 2}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << "frac " << c.frac << " lunit " << c.lunit);
    OdDimensionInfo record;
    record.setDimfrac(OdInt16(c.frac));
    record.setDimlunit(OdInt16(c.lunit));
    EXPECT_EQ(c.dimunit, record.dimunit());
  }
}

TEST(OdDimensionInfo, SettingDimunitStoresFracAndLunit)
{
  struct Case
  {
    int dimunit, frac, lunit;
  };
  const Case cases[] = {{1, 0, 1}, {2, 0, 2}, {3, 0, 3}, {4, 0, 4}, {5, 0, 5}, {6, 2, 4},
                        {7, 2, 5}, {8, 0, 6}, {0, 2, 2}, {9, 2, 2}, {-3, 2, 2}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.dimunit);
    OdDimensionInfo record;
    record.setDimunit(c.dimunit);
    EXPECT_EQ(c.frac, record.dimfrac());
    EXPECT_EQ(c.lunit, record.dimlunit());
    // Every known value survives the round trip through its two parts.
    if (c.dimunit >= 1 && c.dimunit <= 8)
    {
      EXPECT_EQ(c.dimunit, record.dimunit());
    }
  }
}
}  // namespace
