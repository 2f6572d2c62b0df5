// The units formatter of a drawing: lengths and angles by the drawing's unit settings, user angles and coordinates, colours and system variable values.
#include <gtest/gtest.h>

#include <cmath>

#include "../../StreamClassesTestSupport.h"
#include "OdCmColor.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbUnitsFormatterImpl.h"
#include "OdResBuf.h"

namespace
{
using dbservices::DwgModuleFixture;

const double kPi = 3.14159265358979323846;

double degrees(double value)
{
  return value * kPi / 180.0;
}

class UnitsFormatterTest : public DwgModuleFixture
{
 protected:
  void SetUp() override
  {
    DwgModuleFixture::SetUp();
    m_pDb = m_host.createDatabase(true, 0);
  }
  void TearDown() override
  {
    m_pDb.release();
    DwgModuleFixture::TearDown();
  }
  OdDbDatabaseImpl* vars() { return OdDbDatabaseImpl::getImpl(m_pDb); }
  void setLinear(int units, int precision, int zeroFlags, int unitMode)
  {
    vars()->m_LUNITS = OdInt16(units);
    vars()->m_LUPREC = OdInt16(precision);
    m_pDb->setDIMZIN(OdUInt8(zeroFlags));
    vars()->m_UNITMODE = OdInt16(unitMode);
  }
  void setAngular(int units, int precision, int zeroFlags, int unitMode)
  {
    vars()->m_AUNITS = OdInt16(units);
    vars()->m_AUPREC = OdInt16(precision);
    m_pDb->setDIMZIN(OdUInt8(zeroFlags));
    vars()->m_UNITMODE = OdInt16(unitMode);
  }

  OdStaticRxObject<dbservices::DrawingHostServices> m_host;
  OdDbDatabasePtr m_pDb;
};

struct FormatCase
{
  int units;
  int precision;
  int zeroFlags;
  int unitMode;
  double value;
  const wchar_t* text;
};

TEST_F(UnitsFormatterTest, LengthsFollowTheDrawingsUnitsPrecisionZerosAndMode)
{
  const FormatCase cases[] = {
      {1, 2, 0, 0, 1234.5, L"1.23E+03"},       // scientific
      {2, 3, 0, 0, 2.0 / 3.0, L"0.667"},       // decimal
      {2, 3, 4, 0, 2.0 / 3.0, L".667"},        // leading zero suppressed
      {2, 4, 8, 0, 2.5, L"2.5"},               // trailing zeros suppressed
      {3, 1, 0, 0, 14.5, L"1'-2.5\""},         // engineering
      {3, 1, 0, 1, 14.5, L"1'2.5\""},          // engineering, input form
      {4, 2, 0, 0, 15.75, L"1'-3 3/4\""},      // architectural
      {4, 2, 0, 1, 15.75, L"1'3-3/4\""},       // architectural, input form
      {4, 1, 1, 0, 6.5, L"6 1/2\""},           // zero feet suppressed
      {5, 3, 0, 0, 2.375, L"2 3/8"},           // fractional
      {5, 3, 0, 1, 2.375, L"2-3/8"},           // fractional, input form
  };
  for (const FormatCase& c : cases)
  {
    setLinear(c.units, c.precision, c.zeroFlags, c.unitMode);
    EXPECT_EQ(OdString(c.text), m_pDb->formatter().distanceToText(c.value))
        << c.units << "/" << c.precision << "/" << c.zeroFlags << "/" << c.unitMode;
  }
  setLinear(2, 2, 0, 0);
  EXPECT_EQ(OdString(L"1.50,-2.00,0.00"), m_pDb->formatter().formatPoint(OdGePoint3d(1.5, -2, 0)));
}

TEST_F(UnitsFormatterTest, AnglesFollowTheDrawingsUnitsWithoutTheUserBase)
{
  const FormatCase cases[] = {
      {0, 0, 0, 0, degrees(45.0), L"45"},
      {0, 2, 0, 0, degrees(-90.0), L"270.00"},
      {1, 4, 0, 0, degrees(30.5), L"30d30'0\""},
      {2, 0, 0, 0, kPi / 2, L"100g"},
      {3, 4, 0, 0, kPi / 2, L"1.5708r"},
      {4, 0, 0, 0, kPi, L"S 90d W"},
  };
  vars()->m_ANGBASE = degrees(90.0);
  vars()->m_ANGDIR = true;
  for (const FormatCase& c : cases)
  {
    setAngular(c.units, c.precision, c.zeroFlags, c.unitMode);
    EXPECT_EQ(OdString(c.text), m_pDb->formatter().angleToText(c.value)) << c.units << "/" << c.precision;
  }
}

TEST_F(UnitsFormatterTest, UnboundFormatterUsesFixedSettingsWhateverTheDrawingSays)
{
  setLinear(4, 2, 0, 0);
  setAngular(3, 4, 0, 0);
  vars()->m_ANGBASE = 1.0;
  OdSmartPtr<OdDbUnitsFormatterImpl> pFree = OdDbUnitsFormatterImpl::createObject();
  EXPECT_EQ(nullptr, pFree->database());
  EXPECT_EQ(OdString(L"15.7500"), pFree->distanceToText(15.75));
  EXPECT_EQ(OdString(L"45"), pFree->angleToText(degrees(45.0)));
  EXPECT_EQ(OdString(L"1.5000,2.0000,0.0000"), pFree->formatPoint(OdGePoint3d(1.5, 2, 0)));
  EXPECT_DOUBLE_EQ(0.5, pFree->toUserAngle(0.5));
  EXPECT_EQ(OdString(L"1'-3 3/4\""), m_pDb->formatter().distanceToText(15.75));
}

TEST_F(UnitsFormatterTest, UserAnglesTurnAroundTheBaseInTheUsersDirection)
{
  struct AngleCase
  {
    double base;
    bool clockwise;
    double world;
    double user;
  } const cases[] = {
      {degrees(90.0), true, 0.0, degrees(90.0)},
      {degrees(90.0), false, 0.0, degrees(-90.0)},
      {0.0, false, 1.25, 1.25},
      {degrees(30.0), true, degrees(60.0), degrees(-30.0)},
  };
  for (const AngleCase& c : cases)
  {
    vars()->m_ANGBASE = c.base;
    vars()->m_ANGDIR = c.clockwise;
    EXPECT_NEAR(c.user, m_pDb->formatter().toUserAngle(c.world), 1e-12);
    EXPECT_NEAR(c.world, m_pDb->formatter().fromUserAngle(c.user), 1e-12);
  }
}

TEST_F(UnitsFormatterTest, PointsConvertBetweenWorldAndUserCoordinates)
{
  m_pDb->setUCSORGRaw(OdGePoint3d(10, 0, 0));
  m_pDb->setUCSXDIRRaw(OdGeVector3d(1, 0, 0));
  m_pDb->setUCSYDIRRaw(OdGeVector3d(0, 1, 0));
  EXPECT_TRUE(m_pDb->formatter().wcsToUcs(OdGePoint3d(10, 5, 0)).isEqualTo(OdGePoint3d(0, 5, 0)));
  EXPECT_TRUE(m_pDb->formatter().ucsToWcs(OdGePoint3d(0, 5, 0)).isEqualTo(OdGePoint3d(10, 5, 0)));

  // Rotated a quarter turn: the user x axis is the world y axis.
  m_pDb->setUCSXDIRRaw(OdGeVector3d(0, 1, 0));
  m_pDb->setUCSYDIRRaw(OdGeVector3d(-1, 0, 0));
  EXPECT_TRUE(m_pDb->formatter().wcsToUcs(OdGePoint3d(10, 5, 1)).isEqualTo(OdGePoint3d(5, 0, 1)));
  EXPECT_TRUE(m_pDb->formatter().ucsToWcs(OdGePoint3d(5, 0, 1)).isEqualTo(OdGePoint3d(10, 5, 1)));

  // Axes without extent leave the point as it is instead of failing.
  m_pDb->setUCSXDIRRaw(OdGeVector3d(0, 0, 0));
  EXPECT_TRUE(m_pDb->formatter().wcsToUcs(OdGePoint3d(1, 2, 3)).isEqualTo(OdGePoint3d(1, 2, 3)));
}

TEST_F(UnitsFormatterTest, PointTextsReadUpToThreeDistances)
{
  struct PointCase
  {
    const wchar_t* text;
    OdGePoint3d point;
  } const cases[] = {
      {L"1,2", OdGePoint3d(1, 2, 0)},
      {L"", OdGePoint3d(0, 0, 0)},
      {L"1.5", OdGePoint3d(1.5, 0, 0)},
      {L"1,2,3,junk", OdGePoint3d(1, 2, 3)},
      {L"1',2\",-3", OdGePoint3d(12, 2, -3)},
  };
  for (const PointCase& c : cases)
    EXPECT_TRUE(m_pDb->formatter().unformatPoint(c.text).isEqualTo(c.point)) << OdString(c.text);
  for (const wchar_t* bad : {L"1,,3", L"a,2", L"1,2,x"})
  {
    try
    {
      m_pDb->formatter().unformatPoint(bad);
      ADD_FAILURE() << OdString(bad);
    }
    catch (const OdError& error)
    {
      EXPECT_EQ(eInvalidInput, error.code());
    }
  }
}

TEST_F(UnitsFormatterTest, ColoursGoToTextAndBack)
{
  OdCmColor rgb;
  rgb.setRGB(255, 128, 0);
  EXPECT_EQ(OdString(L"RGB:255,128,0"), m_pDb->formatter().colorToText(rgb));
  EXPECT_EQ(OdString(L"7"), oddbFormatColor(OdCmColor(OdCmEntityColor::kForeground)));
  EXPECT_EQ(OdString(L"NONE"), oddbFormatColor(OdCmColor(OdCmEntityColor::kNone)));
  EXPECT_EQ(OdString(), oddbFormatColor(OdCmColor(OdCmEntityColor::kByPen)));

  for (const wchar_t* text : {L"rgb:10,20,30", L"\"RGB:10,20,30\"", L"10,20,30"})
  {
    const OdCmColor color = m_pDb->formatter().textToColor(text);
    EXPECT_EQ(OdCmEntityColor::kByColor, color.colorMethod()) << OdString(text);
    EXPECT_EQ(10, color.red());
    EXPECT_EQ(20, color.green());
    EXPECT_EQ(30, color.blue());
  }
  EXPECT_EQ(6, oddbUnformatColor(L"magenta").colorIndex());
  EXPECT_EQ(OdCmEntityColor::kByLayer, oddbUnformatColor(L"256").colorMethod());
  EXPECT_EQ(OdCmEntityColor::kByBlock, oddbUnformatColor(L"0").colorMethod());
  EXPECT_EQ(OdCmEntityColor::kNone, oddbUnformatColor(L".").colorMethod());
  for (const wchar_t* bad : {L"RGB:10,20", L"10,20,30,40", L"RGB:256,0,0", L"257", L"NONE"})
    EXPECT_THROW(oddbUnformatColor(bad), OdError) << OdString(bad);
}

TEST_F(UnitsFormatterTest, SystemVariableValuesHaveTheirDefaultTexts)
{
  setAngular(0, 0, 0, 0);
  // Points ignore DIMZIN: no zero suppression.
  setLinear(4, 2, 3, 1);
  vars()->m_ANGBASE = degrees(90.0);
  vars()->m_ANGDIR = false;
  struct ValueCase
  {
    OdResBufPtr value;
    const wchar_t* text;
  };
  auto make = [](int code) { return OdResBuf::newResBuf(code); };
  OdResBufPtr on = make(290), off = make(290), int8 = make(280), int64 = make(160), real = make(5001),
              point = make(5002), point3d = make(5009), int16 = make(5003), angle = make(5004),
              orient = make(5008), text = make(5005), int32 = make(5010), color = make(5011),
              other = make(5019);
  on->setBool(true);
  off->setBool(false);
  int8->setInt8(-5);
  int64->setInt64(-1234567890123LL);
  real->setDouble(15.75);
  point->setPoint2d(OdGePoint2d(15.75, 1));
  point3d->setPoint3d(OdGePoint3d(12, 0, 6.5));
  int16->setInt16(-7);
  angle->setDouble(degrees(135.0));
  orient->setDouble(degrees(135.0));
  text->setString(L"abc");
  int32->setInt32(70000);
  color->setColor(OdCmColor(OdCmEntityColor::kByLayer));
  const ValueCase cases[] = {
      {on, L"ON"},
      {off, L"OFF"},
      {int8, L"-5"},
      {int64, L"-1234567890123"},
      {real, L"15.7500"},
      {point, L"1'3-3/4\",0'1\""},
      {point3d, L"1'0\",0'0\",0'6-1/2\""},
      {int16, L"-7"},
      {angle, L"45"},
      {orient, L"135"},
      {text, L"abc"},
      {int32, L"70000"},
      {color, L"BYLAYER"},
      {other, L""},
  };
  for (const ValueCase& c : cases)
    EXPECT_STREQ(c.text, oddbFormatSysVarValue(m_pDb, c.value).c_str()) << c.value->restype();
}
}  // namespace
