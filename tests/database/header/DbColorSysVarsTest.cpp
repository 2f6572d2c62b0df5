// The colour variables by name: the converter between colours and their
// text, and the setter callbacks with their refusals.
#include <gtest/gtest.h>

#include <string>

#include "../../runtime/RuntimeTestSupport.h"
#include "DbClassesTestSupport.h"
#include "DbColorSysVars.h"
#include "OdCmColor.h"
#include "OdDbDatabase.h"
#include "OdError_InvalidSysvarValue.h"
#include "OdResBuf.h"

namespace
{
OdResult codeOf(const std::function<void()>& fn)
{
  try
  {
    fn();
  }
  catch (const OdError& e)
  {
    return e.code();
  }
  return eOk;
}

OdCmColor indexColor(OdInt16 index)
{
  OdCmColor color;
  color.setColorIndex(index);
  return color;
}

OdCmColor rgbColor(OdUInt8 r, OdUInt8 g, OdUInt8 b)
{
  OdCmColor color;
  color.setRGB(r, g, b);
  return color;
}

class ColorSysVars : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addObjectCoreClasses(*s_classes).add<OdResBuf>();
  }
  static void TearDownTestSuite() { delete s_classes; }
  void SetUp() override { m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach); }
  void TearDown() override { m_pDb.release(); }

  OdResBufPtr text(const wchar_t* value)
  {
    OdResBufPtr pBuffer = OdResBuf::newResBuf(OdResBuf::kRtString);
    pBuffer->setString(OdString(value));
    return pBuffer;
  }
  OdResBufPtr index(OdInt16 value)
  {
    OdResBufPtr pBuffer = OdResBuf::newResBuf(OdResBuf::kRtShort);
    pBuffer->setInt16(value);
    return pBuffer;
  }

  static ScopedClasses* s_classes;
  OdDbDatabasePtr m_pDb;
};
ScopedClasses* ColorSysVars::s_classes = nullptr;
}  // namespace

// Texts that are colours, and the colours they give.
TEST_F(ColorSysVars, TextToColor)
{
  struct Case
  {
    const wchar_t* text;
    OdCmColor color;
  };
  const Case cases[] = {
      {L"RGB:10,20,30", rgbColor(10, 20, 30)}, {L"10,20,30", rgbColor(10, 20, 30)},
      {L"white", indexColor(7)},              {L"WHITE", indexColor(7)},
      {L"\"white\"", indexColor(7)},          {L"7", indexColor(7)},
      {L"bylayer", indexColor(256)},          {L"ByBlock", indexColor(0)},
      {L".", OdCmColor(OdCmEntityColor::kNone)}, {L"256", indexColor(256)},
      {L"red", indexColor(1)},
  };
  for (const Case& c : cases)
  {
    OdResBufPtr pBuffer = text(c.text);
    oddbSysVarConvertColor(nullptr, pBuffer, 1);
    EXPECT_EQ(pBuffer->restype(), OdResBuf::kRtColor);
    EXPECT_TRUE(pBuffer->getColor() == c.color) << std::wstring(c.text).size();
  }
  for (const wchar_t* bad : {L"RGB:1,2", L"1,2", L"257", L"NONE", L"RGB:1,2,300", L"RGB:1,2,3,4", L"", L"-1"})
  {
    OdResBufPtr pBuffer = text(bad);
    EXPECT_EQ(codeOf([&] { oddbSysVarConvertColor(nullptr, pBuffer, 1); }), eInvalidInput);
  }
  // A buffer that holds no text is refused as it is.
  OdResBufPtr pNumber = index(7);
  EXPECT_EQ(codeOf([&] { oddbSysVarConvertColor(nullptr, pNumber, 1); }), eInvalidResBuf);
  EXPECT_EQ(pNumber->restype(), OdResBuf::kRtShort);
}

// Colours to text, and back again.
TEST_F(ColorSysVars, ColorToTextAndBack)
{
  struct Case
  {
    OdCmColor color;
    const wchar_t* text;
  };
  const Case cases[] = {
      {rgbColor(10, 20, 30), L"RGB:10,20,30"},
      {indexColor(7), L"7"},
      {indexColor(256), L"BYLAYER"},
      {indexColor(0), L"BYBLOCK"},
  };
  for (const Case& c : cases)
  {
    OdResBufPtr pBuffer = OdResBuf::newResBuf(OdResBuf::kRtColor);
    pBuffer->setColor(c.color);
    oddbSysVarConvertColor(nullptr, pBuffer, 0);
    EXPECT_EQ(pBuffer->restype(), OdResBuf::kRtString);
    EXPECT_EQ(pBuffer->getString(), OdString(c.text));
    oddbSysVarConvertColor(nullptr, pBuffer, 1);
    EXPECT_TRUE(pBuffer->getColor() == c.color);
  }
  EXPECT_EQ(oddbColorToText(OdCmColor(OdCmEntityColor::kNone)), OdString(L"NONE"));
  OdResBufPtr pText = text(L"7");
  EXPECT_EQ(codeOf([&] { oddbSysVarConvertColor(nullptr, pText, 0); }), eInvalidResBuf);
  EXPECT_EQ(pText->restype(), OdResBuf::kRtString);
}

// The setter callbacks: an index buffer gives that colour; an index out of
// range is refused (not taken as by block); CECOLOR refuses none, HPCOLOR
// takes it; a text buffer is refused until converted.
TEST_F(ColorSysVars, SetterCallbacks)
{
  oddbSysVarSetCECOLOR(m_pDb, index(256));
  EXPECT_EQ(m_pDb->getCECOLOR().colorMethod(), OdCmEntityColor::kByLayer);
  oddbSysVarSetCECOLOR(m_pDb, index(3));
  for (OdInt16 bad : {OdInt16(300), OdInt16(-1)})
  {
    try
    {
      oddbSysVarSetCECOLOR(m_pDb, index(bad));
      ADD_FAILURE() << bad << " was taken";
    }
    catch (const OdError_InvalidSysvarValue& e)
    {
      EXPECT_EQ(e.code(), eInvalidInput);
    }
    EXPECT_EQ(m_pDb->getCECOLOR().colorIndex(), 3);
  }
  EXPECT_EQ(codeOf([&] { oddbSysVarSetCECOLOR(m_pDb, index(257)); }), eInvalidInput);
  EXPECT_EQ(m_pDb->getCECOLOR().colorIndex(), 3);
  oddbSysVarSetHPCOLOR(m_pDb, index(257));
  EXPECT_EQ(m_pDb->getHPCOLOR().colorMethod(), OdCmEntityColor::kNone);

  OdResBufPtr pText = text(L"red");
  EXPECT_EQ(codeOf([&] { oddbSysVarSetINTERFERECOLOR(m_pDb, pText); }), eInvalidResBuf);
  oddbSysVarConvertColor(m_pDb, pText, 1);
  oddbSysVarSetINTERFERECOLOR(m_pDb, pText);
  EXPECT_EQ(m_pDb->getINTERFERECOLOR().colorIndex(), 1);
  oddbSysVarSetHPBACKGROUNDCOLOR(nullptr, pText);
}
