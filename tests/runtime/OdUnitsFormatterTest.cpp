// Units formatter: distances, areas and angles written and read back in every
// unit style, and the text the parsers refuse.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "OdString.h"
#include "OdUnitsFormatter.h"
#include "RuntimeTestSupport.h"

namespace
{
const double kPi = 3.14159265358979323846;
typedef OdUnitsFormatter UF;

double degrees(double value)
{
  return value / 180.0 * kPi;
}

std::wstring linear(int units, int precision, int flags, int mode, double value,
                    const OdChar* thousands = nullptr, const OdChar* decimal = nullptr)
{
  return text(UF::formatLinear(units, precision, flags, mode, decimal, value, thousands));
}

std::wstring angle(int units, int precision, int flags, int mode, double radians)
{
  return text(UF::formatAngle(units, precision, flags, mode, nullptr, radians));
}

// Difference of two angles around the circle.
double angularGap(double a, double b)
{
  double gap = std::fmod(std::fabs(a - b), 2.0 * kPi);
  return std::min(gap, 2.0 * kPi - gap);
}
}  // namespace

TEST(OdUnitsFormatterTest, FormatsDistancesInEachStyle)
{
  struct Case
  {
    int units, precision, flags, mode;
    double value;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {UF::kDecimal, 4, 0, 0, 3.14159, L"3.1416"},
      {UF::kDecimal, 4, 8, 0, 2.5, L"2.5"},
      {UF::kDecimal, 4, 8, 0, 12.0, L"12"},
      {UF::kDecimal, 4, 4, 0, 0.5, L".5000"},
      {UF::kDecimal, 2, 0, 0, -0.00001, L"0.00"},
      {UF::kDecimal, 2, 0, 0, -1.5, L"-1.50"},
      {99, 1, 0, 0, 2.26, L"2.3"},  // unknown units format as decimal
      {UF::kDecimal, 2, 0, 0, 1e17, L"1.00E+17"},
      {UF::kScientific, 2, 0, 0, 123456.0, L"1.23E+05"},
      {UF::kScientific, 2, 0, 0, 1.5e200, L"1.50E+200"},
      {UF::kScientific, 1, 0, 0, -0.0025, L"-2.5E-03"},
      {UF::kEngineering, 0, 0, 0, 12.0, L"1'-0\""},
      {UF::kEngineering, 0, 2, 0, 12.0, L"1'"},
      {UF::kEngineering, 1, 0, 0, 14.5, L"1'-2.5\""},
      {UF::kEngineering, 1, 0, 1, 14.5, L"1'2.5\""},
      {UF::kEngineering, 1, 1, 0, 6.5, L"6.5\""},
      {UF::kEngineering, 2, 0, 0, -0.001, L"0'-0.00\""},
      {UF::kEngineering, 2, 0, 0, 3e10, L"3.00E+10"},
      {UF::kArchitectural, 1, 0, 0, 14.5, L"1'-2 1/2\""},
      {UF::kArchitectural, 1, 0, 0, 12.0, L"1'-0\""},
      {UF::kArchitectural, 2, 0, 0, 0.25, L"0'-0 1/4\""},
      {UF::kArchitectural, 2, 1, 0, 0.25, L"1/4\""},
      {UF::kArchitectural, 1, 0, 1, 14.5, L"1'2-1/2\""},
      {UF::kArchitectural, 2, 0, 0, -14.25, L"-1'-2 1/4\""},
      {UF::kArchitectural, 3, 0, 0, 11.99, L"1'-0\""},  // the inches round up to a foot
      {UF::kArchitectural, 2, 2, 0, 24.0, L"2'"},
      {UF::kFractional, 3, 0, 0, 2.375, L"2 3/8"},
      {UF::kFractional, 3, 0, 1, 2.375, L"2-3/8"},
      {UF::kFractional, 3, 0, 0, 0.01, L"0"},
      {UF::kFractional, 3, 0, 0, 0.375, L"3/8"},
      {UF::kFractional, 0, 0, 0, 3e9, L"3E+09"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(linear(c.units, c.precision, c.flags, c.mode, c.value), c.expected)
        << "units " << c.units << " precision " << c.precision << " value " << c.value;
}

TEST(OdUnitsFormatterTest, DecimalSeparators)
{
  EXPECT_EQ(linear(UF::kDecimal, 1, 0, 0, 1234567.5, L","), L"1,234,567.5");
  EXPECT_EQ(linear(UF::kDecimal, 2, 0, 0, -1234.5, L" ", L","), L"-1 234,50");
  EXPECT_EQ(linear(UF::kDecimal, 0, 0, 0, 999.0, L","), L"999");
  // A thousands separator equal to the decimal point in effect is not used.
  EXPECT_EQ(linear(UF::kDecimal, 1, 0, 0, 1234.5, L"."), L"1234.5");
  EXPECT_EQ(linear(UF::kDecimal, 1, 0, 0, 1234.5, L",", L","), L"1234,5");
  // An empty decimal separator keeps the point instead of gluing the digits.
  EXPECT_EQ(linear(UF::kDecimal, 2, 0, 0, 3.25, nullptr, L""), L"3.25");
}

TEST(OdUnitsFormatterTest, PrecisionOutsideTheSettingsStaysDefined)
{
  // Negative precision counts as 0; large ones are cut to what a double holds.
  EXPECT_EQ(linear(UF::kDecimal, -3, 0, 0, 2.6), L"3");
  EXPECT_EQ(linear(UF::kDecimal, 40, 0, 0, 1234.5), L"1234.500000000000");
  EXPECT_EQ(linear(UF::kFractional, 1000, 0, 0, 0.5), L"1/2");
  EXPECT_NO_THROW(linear(UF::kArchitectural, 1000, 0, 0, 100.3));
  EXPECT_NO_THROW(linear(UF::kEngineering, 1000, 0, 0, 100.3));
  EXPECT_NO_THROW(angle(UF::kDegMinSec, 1000, 0, 0, 1.0));
  EXPECT_NO_THROW(angle(UF::kSurveyors, 1000, 0, 0, 1.0));
  for (int units = 1; units <= 5; ++units)
  {
    EXPECT_NO_THROW(linear(units, INT_MAX, 15, 1, 1234.5678)) << units;
    EXPECT_NO_THROW(linear(units, INT_MIN, 15, 1, -1234.5678)) << units;
  }
  for (int units = 0; units <= 4; ++units)
  {
    EXPECT_NO_THROW(angle(units, INT_MAX, 15, 1, 1.0)) << units;
    EXPECT_NO_THROW(angle(units, INT_MIN, 15, -7, 1.0)) << units;
  }
}

TEST(OdUnitsFormatterTest, FormatsAreas)
{
  EXPECT_EQ(text(UF::formatArea(UF::kArchitectural, 0, 0, 0, nullptr, 288.0)),
            L"288 sq. in. (2 sq. ft.)");
  EXPECT_EQ(text(UF::formatArea(UF::kEngineering, 1, 0, 0, nullptr, -72.0)),
            L"-72.0 sq. in. (-0.5 sq. ft.)");
  EXPECT_EQ(text(UF::formatArea(UF::kDecimal, 2, 0, 0, nullptr, 12.5)), L"12.50");
  EXPECT_EQ(text(UF::formatArea(UF::kFractional, 2, 0, 0, nullptr, 1.75)), L"1 3/4");
}

TEST(OdUnitsFormatterTest, FormatsAngles)
{
  struct Case
  {
    int units, precision, flags, mode;
    double radians;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {UF::kDegrees, 0, 0, 0, degrees(45.0), L"45"},
      {UF::kDegrees, 2, 0, 0, degrees(-90.0), L"270.00"},
      {UF::kDegrees, 2, 0, 0, degrees(400.0), L"40.00"},
      {7, 1, 0, 0, degrees(30.0), L"30.0"},  // unknown units format as degrees
      {UF::kDegMinSec, 4, 0, 0, degrees(30.5), L"30d30'0\""},
      {UF::kDegMinSec, 2, 0, 0, degrees(30.5), L"30d30'"},
      {UF::kDegMinSec, 0, 0, 0, degrees(30.4), L"30d"},
      {UF::kDegMinSec, 6, 0, 0, degrees(10.0 + 1.0 / 60 + 2.5 / 3600), L"10d1'2.50\""},
      {UF::kGrads, 0, 0, 0, kPi / 2, L"100g"},
      {UF::kRadians, 4, 0, 0, kPi / 2, L"1.5708r"},
      {UF::kSurveyors, 0, 0, 0, 0.0, L"N 90d E"},
      {UF::kSurveyors, 2, 0, 0, 0.0, L"E"},
      {UF::kSurveyors, 0, 0, 0, kPi, L"S 90d W"},
      {UF::kSurveyors, 2, 0, 0, kPi, L"W"},
      {UF::kSurveyors, 0, 0, 0, 1.5 * kPi, L"S 0d E"},
      {UF::kSurveyors, 2, 0, 0, 1.5 * kPi, L"S"},
      {UF::kSurveyors, 0, 0, 0, kPi / 2, L"N 0d E"},
      {UF::kSurveyors, 2, 0, 0, kPi / 2, L"N"},
      {UF::kSurveyors, 0, 0, 0, degrees(45.0), L"N 45d E"},
      {UF::kSurveyors, 0, 0, 1, degrees(45.0), L"N45dE"},
      {UF::kSurveyors, 2, 0, 0, degrees(120.5), L"N 30d30' W"},
      {UF::kSurveyors, 0, 0, 0, degrees(200.0), L"S 70d W"},
      {UF::kSurveyors, 0, 0, 0, degrees(300.0), L"S 30d E"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(angle(c.units, c.precision, c.flags, c.mode, c.radians), c.expected)
        << "units " << c.units << " precision " << c.precision;
}

// Mend: NaN and infinities used to reach integer conversions; they are refused.
TEST(OdUnitsFormatterTest, NonFiniteValuesAreErrors)
{
  const double bad[] = {std::numeric_limits<double>::quiet_NaN(),
                        std::numeric_limits<double>::infinity(),
                        -std::numeric_limits<double>::infinity()};
  for (double value : bad)
  {
    for (int units = 1; units <= 5; ++units)
    {
      EXPECT_EQ(errorCode([&] { linear(units, 2, 0, 0, value); }), eInvalidInput);
      EXPECT_EQ(errorCode([&] { UF::formatArea(units, 2, 0, 0, nullptr, value); }), eInvalidInput);
    }
    for (int units = 0; units <= 4; ++units)
      EXPECT_EQ(errorCode([&] { angle(units, 2, 0, 0, value); }), eInvalidInput);
  }
}

TEST(OdUnitsFormatterTest, ParsesDistances)
{
  struct Case
  {
    const wchar_t* text;
    double expected;
  };
  const Case cases[] = {{L"1'-2 1/2\"", 14.5},   {L"3/4", 0.75},          {L"3/4\"", 0.75},
                        {L"12", 12.0},           {L"12\"", 12.0},         {L"  +2.5", 2.5},
                        {L"-3", -3.0},           {L"1'", 12.0},           {L"1.5'", 18.0},
                        {L"1'2", 14.0},          {L"1'2\"", 14.0},        {L"1' 2\"", 14.0},
                        {L"1'-2.5\"", 14.5},     {L"2'3/4\"", 24.75},     {L"1'2-1/2\"", 14.5},
                        {L"2 3/8", 2.375},       {L"2-3/8\"", 2.375},     {L".5", 0.5},
                        {L"1.23E+05", 123000.0}, {L"-1'-2 1/4\"", -14.25}};
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(UF::unformatLinear(c.text), c.expected) << text(c.text);
}

// Mend: "--5", "+-7" and "-" used to read as numbers, and overflowing numbers
// as infinities or wrapped values; all are errors now.
TEST(OdUnitsFormatterTest, RefusesTextOutsideTheDistanceGrammar)
{
  const std::wstring huge(400, L'9');
  const wchar_t* cases[] = {
      L"1'13\"", L"1.5'3\"", L"2 3/2",   L"3/0",       L"-3/4/5",    L"1/2'",
      L"",       L"-",       L"--5",     L"+-7",       L"- 5",       L"1e999",
      L"1'-",    L"1'2 3",   L"2.5 1/2", L"1'2.5 1/2", L"12 ",       L"1'\"",
      L"abc",    L"3/-4",    L"1'-1'",   L"5\"\"",     huge.c_str(), L"1/99999999999999999999"};
  for (const wchar_t* c : cases)
    EXPECT_EQ(errorCode([&] { UF::unformatLinear(c); }), eInvalidInput) << text(c);
}

TEST(OdUnitsFormatterTest, ParsesAngles)
{
  struct Case
  {
    const wchar_t* text;
    double expectedDegrees;
  };
  const Case cases[] = {{L"N 45d E", 45.0},
                        {L"90", 90.0},
                        {L"100g", 90.0},
                        {L"-90", 270.0},
                        {L"45d30'", 45.5},
                        {L" 45 d ", 45.0},
                        {L"1.5r", 1.5 / kPi * 180.0},
                        {L"E", 0.0},
                        {L"w", 180.0},
                        {L"N", 90.0},
                        {L"S", 270.0},
                        {L"n45de", 45.0},
                        {L"S 30d W", 240.0},
                        {L"S 30d E", 300.0},
                        {L"N 30d W", 120.0},
                        {L"N 90d E", 0.0},
                        {L"10d1'2.5\"", 10.0 + 1.0 / 60 + 2.5 / 3600},
                        {L"- 90", 270.0},
                        {L"+45", 45.0},
                        {L"720", 0.0},
                        {L"30'", 0.5}};
  for (const Case& c : cases)
  {
    const double radians = UF::unformatAngle(c.text);
    EXPECT_NEAR(radians, degrees(c.expectedDegrees), 1e-12) << text(c.text);
    EXPECT_GE(radians, 0.0);
    EXPECT_LT(radians, 2.0 * kPi);
  }
  // angleFromText keeps the turn and the sign.
  EXPECT_NEAR(UF::angleFromText(L"-450", false), degrees(-450.0), 1e-12);
}

TEST(OdUnitsFormatterTest, RefusesTextOutsideTheAngleGrammar)
{
  const wchar_t* cases[] = {L"30'45d",  L"45d45d",  L"45\"30'", L"45d30", L"45x",
                            L"",        L"-",       L"--5",     L"+-7",   L"- -5",
                            L"1e999",   L"E 5",     L"N 95d E", L"N 45d", L"N 45d X",
                            L"N -5d E", L"45d30'g", L"45 r r",  L"W2",    L"45d 30'"};
  for (const wchar_t* c : cases)
    EXPECT_EQ(errorCode([&] { UF::unformatAngle(c); }), eInvalidInput) << text(c);
  // The strict form refuses fractional parts that are followed by smaller ones.
  EXPECT_EQ(errorCode([&] { UF::angleFromText(L"45.5d30'", true); }), eInvalidInput);
  EXPECT_EQ(errorCode([&] { UF::angleFromText(L"45d30.5'10\"", true); }), eInvalidInput);
  EXPECT_NEAR(UF::angleFromText(L"45.5d30'", false), degrees(46.0), 1e-12);
  EXPECT_NEAR(UF::angleFromText(L"45d30'10.5\"", true), degrees(45.5 + 10.5 / 3600), 1e-12);
}

TEST(OdUnitsFormatterTest, ParsesIntegersInRange)
{
  EXPECT_EQ(UF::parseIntegerInRange(L"+7", 0, 10), 7);
  EXPECT_EQ(UF::parseIntegerInRange(L"-2147483648", INT_MIN, INT_MAX), INT_MIN);
  EXPECT_EQ(UF::parseIntegerInRange(L"007", 0, 10), 7);
  const wchar_t* bad[] = {L"12", L"",   L"-",   L"--5",        L"+-7",
                          L"5 ", L" 5", L"1.0", L"2147483648", L"99999999999999999999999",
                          L"x1"};
  for (const wchar_t* c : bad)
    EXPECT_EQ(errorCode([&] { UF::parseIntegerInRange(c, -100, 10); }), eInvalidInput) << text(c);
  EXPECT_EQ(errorCode([] { UF::parseIntegerInRange(L"2147483648", INT_MIN, INT_MAX); }),
            eInvalidInput);
}

// Every linear style, precision, zero suppression and unit mode writes text
// that reads back as the value, within the step the style rounds to.
TEST(OdUnitsFormatterTest, DistancesRoundTripInEveryStyle)
{
  const double values[] = {0.0,     0.25,      1.0,    5.5,  11.99,    12.0,       14.5,
                           123.456, 1234.5678, -7.125, -0.3, 100000.3, 47.0 / 3.0, 1e20};
  const int precisions[] = {0, 1, 2, 4, 8};
  const int flagSets[] = {0, 1, 2, 3, 4, 8, 15};
  for (int units = 1; units <= 5; ++units)
    for (int precision : precisions)
      for (int flags : flagSets)
        for (int mode = 0; mode <= 1; ++mode)
          for (double value : values)
          {
            const OdString written =
                UF::formatLinear(units, precision, flags, mode, nullptr, value, nullptr);
            double parsed = 0.0;
            ASSERT_NO_THROW(parsed = UF::unformatLinear(written))
                << text(written) << " units " << units;
            double step = (units == UF::kArchitectural || units == UF::kFractional)
                              ? std::ldexp(1.0, -precision)
                              : std::pow(10.0, -precision);
            // Scientific text (chosen or switched to) rounds relative to the value.
            if (text(written).find(L'E') != std::wstring::npos)
              step = std::pow(10.0, -std::min(precision, 15)) * std::max(1.0, std::fabs(value));
            EXPECT_LE(std::fabs(parsed - value), 0.5 * step + 1e-9 * std::fabs(value))
                << text(written) << " units " << units << " precision " << precision << " flags "
                << flags;
          }
}

TEST(OdUnitsFormatterTest, AreasRoundTripInEveryStyle)
{
  const double values[] = {288.0, 1.5, -300.25, 12345.678, 0.0};
  for (int units = 1; units <= 5; ++units)
    for (int precision = 0; precision <= 4; precision += 2)
      for (double value : values)
      {
        const OdString written = UF::formatArea(units, precision, 0, 0, nullptr, value);
        double parsed = 0.0;
        ASSERT_NO_THROW(parsed = UF::unformatArea(written)) << text(written);
        double step =
            units == UF::kFractional ? std::ldexp(1.0, -precision) : std::pow(10.0, -precision);
        if (units == UF::kScientific) step *= std::max(1.0, std::fabs(value));
        EXPECT_LE(std::fabs(parsed - value), 0.5 * step + 1e-9) << text(written);
      }
  EXPECT_EQ(errorCode([] { UF::unformatArea(L"288 sq. in. (2 sq. ft."); }), eInvalidInput);
  EXPECT_EQ(errorCode([] { UF::unformatArea(L"288 sq. in. (x sq. ft.)"); }), eInvalidInput);
  EXPECT_EQ(errorCode([] { UF::unformatArea(L"1'2 sq. in. (2 sq. ft.)"); }), eInvalidInput);
}

TEST(OdUnitsFormatterTest, AnglesRoundTripInEveryStyle)
{
  const double anglesInDegrees[] = {0.0,   1.0,   30.5,   45.0,  90.0,   135.25, 180.0,
                                    200.0, 270.0, 300.75, 359.5, 359.99, -45.0,  123.456789};
  const int precisions[] = {0, 1, 2, 3, 4, 6, 8};
  const int flagSets[] = {0, 4, 8};
  for (int units = 0; units <= 4; ++units)
    for (int precision : precisions)
      for (int flags : flagSets)
        for (int mode = 0; mode <= 1; ++mode)
          for (double value : anglesInDegrees)
          {
            const double radians = degrees(value);
            const OdString written =
                UF::formatAngle(units, precision, flags, mode, nullptr, radians);
            double parsed = 0.0;
            ASSERT_NO_THROW(parsed = UF::unformatAngle(written)) << text(written);
            double step;  // in degrees
            if (units == UF::kDegMinSec || units == UF::kSurveyors)
              step = precision == 0   ? 1.0
                     : precision <= 2 ? 1.0 / 60
                                      : 1.0 / 3600 * std::pow(10.0, -std::max(precision - 4, 0));
            else if (units == UF::kGrads)
              step = std::pow(10.0, -precision) * 0.9;
            else if (units == UF::kRadians)
              step = std::pow(10.0, -precision) / kPi * 180.0;
            else
              step = std::pow(10.0, -precision);
            EXPECT_LE(angularGap(parsed, radians), degrees(0.5 * step) + 1e-9)
                << text(written) << " units " << units << " precision " << precision;
          }
}
