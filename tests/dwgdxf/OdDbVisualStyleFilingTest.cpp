// Visual styles in DWG and DXF of each layout, with damaged records.
#include <gtest/gtest.h>

#include <string>

#include "../database/DbClassesTestSupport.h"
#include "DwgRoundTripSupport.h"
#include "DxfRoundTripSupport.h"
#include "RecordFilingTestSupport.h"
#include "OdCmColor.h"
#include "OdDbDatabase.h"
#include "OdDbFilerController.h"
#include "OdDbStub.h"
#include "OdDbVisualStyle.h"
#include "OdDbVisualStyleImpl.h"
#include "OdError.h"
#include "OdGiVariant.h"
#include "OdStaticRxObject.h"

namespace visual_style_filing_test
{
std::string plain(const std::string& dxf)
{
  std::string out;
  for (char c : dxf)
    if (c != '\r' && c != ' ') out += c;
  return out;
}

// The DXF text with the value of the group 70 that holds 58 replaced.
std::string withCount(const std::string& dxf, const std::string& count)
{
  std::size_t pos = 0;
  bool afterSeventy = false;
  while (pos < dxf.size())
  {
    std::size_t end = dxf.find('\n', pos);
    if (end == std::string::npos) break;
    const std::string line = plain(dxf.substr(pos, end + 1 - pos));
    if (afterSeventy && line == "58\n")
    {
      std::size_t valueEnd = end;
      if (valueEnd > pos && dxf[valueEnd - 1] == '\r') --valueEnd;
      return dxf.substr(0, pos) + count + dxf.substr(valueEnd);
    }
    afterSeventy = line == "70\n";
    pos = end + 1;
  }
  return dxf;
}

class VisualStyleFilingTest : public record_filing_test::RecordFilingSuite
{
 protected:
  void SetUp() override
  {
    addDictionaryClasses(m_classes).add<OdGiVariant>().add<OdDbVisualStyle>();
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
  }
  OdDbVisualStylePtr newStyle()
  {
    OdDbVisualStylePtr pStyle = OdDbVisualStyle::createObject();
    m_pDb->addObject(pStyle);
    return pStyle;
  }
  // A style with values away from the defaults in each part of the set.
  OdDbVisualStylePtr editedStyle()
  {
    OdDbVisualStylePtr pStyle = newStyle();
    pStyle->setDescription(OdString(L"Mine"));
    pStyle->setInternalUseOnly(true);
    pStyle->setPropertyInt(0, 3, 2);
    pStyle->setPropertyDouble(4, 0.25, 0);
    OdCmColor colour;
    colour.setRGB(10, 20, 30);
    pStyle->setPropertyColor(6, &colour, 1);
    pStyle->setPropertyInt(22, 300);
    pStyle->setPropertyDouble(26, 0.75);
    pStyle->setPropertyBool(24, true, 0);
    pStyle->setPropertyInt(37, 77, 2);
    pStyle->setPropertyString(54, OdString(L"x.tif"));
    pStyle->setPropertyRgb(44, 0, 1, 0);
    OdDbVisualStyleImpl::getImpl(pStyle)->m_legacyReal = 9.5;
    return pStyle;
  }

  std::string writeDxf(const OdDbObject* pObject, int version)
  {
    return dxf_round_trip::writeAscii(m_controller, m_pDb, pObject, version);
  }
  static OdInt32 op(const OdDbVisualStyle* pStyle, OdInt32 index)
  {
    OdInt32 operation = -9;
    pStyle->propertyValue(index, &operation);
    return operation;
  }

  ScopedClasses m_classes;
};

TEST_F(VisualStyleFilingTest, DwgLayoutsByVersion)
{
  OdDbVisualStylePtr pStyle = editedStyle();
  const struct
  {
    int version;
    bool operations, extended, brightness, legacyReal;
    OdInt32 haloGap;
  } cases[] = {
      {25, false, false, false, false, 44},  // unsigned 8 bits of 300
      {27, false, false, false, true, 44},
      {29, true, false, true, false, 300},
      {31, true, true, true, false, 300},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.version);
    OdBinaryData data = writeFile(pStyle, c.version);
    OdDbVisualStylePtr pBack = newStyle();
    readFile(pBack, data, c.version);
    EXPECT_EQ(L"Mine", std::wstring(pBack->description().c_str()));
    EXPECT_EQ(10, pBack->type());
    EXPECT_TRUE(pBack->isInternalUseOnly());
    EXPECT_EQ(3, pBack->propertyValue(0)->asInt());
    EXPECT_DOUBLE_EQ(0.25, pBack->propertyValue(4)->asDouble());
    EXPECT_EQ(pStyle->propertyValue(6)->asColor().color(), pBack->propertyValue(6)->asColor().color());
    EXPECT_TRUE(pBack->propertyValue(24)->asBool());
    EXPECT_EQ(c.haloGap, pBack->propertyValue(22)->asInt());
    EXPECT_DOUBLE_EQ(c.brightness ? 0.75 : 0.0, pBack->propertyValue(26)->asDouble());
    EXPECT_EQ(c.operations ? 2 : 1, op(pBack, 0));
    EXPECT_EQ(c.operations ? 0 : 1, op(pBack, 24));
    EXPECT_EQ(c.extended ? 77 : 50, pBack->propertyValue(37)->asInt());
    EXPECT_EQ(c.extended ? L"x.tif" : L"strokes_ogs.tif",
              std::wstring(pBack->propertyValue(54)->asString().c_str()));
    EXPECT_DOUBLE_EQ(c.legacyReal ? 9.5 : 0.0, OdDbVisualStyleImpl::getImpl(pBack)->m_legacyReal);
  }
}

TEST_F(VisualStyleFilingTest, DxfLayoutsByVersion)
{
  OdDbVisualStylePtr pStyle = editedStyle();
  const OdDbObjectId id = pStyle->objectId();
  pStyle.release();
  OdDbVisualStylePtr pRead = id.openObject();
  const struct
  {
    int version;
    bool operations, extended;
  } cases[] = {{25, false, false}, {29, true, false}, {31, true, true}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.version);
    static_cast<OdDbStub*>(id)->clearFlags(OdDbStub::kSaved);
    const std::string dxf = writeDxf(pRead, c.version);
    const std::string lines = plain(dxf);
    // The newest layout holds 70 twice: the type, then the property count.
    EXPECT_EQ(c.extended, lines.find("\n70\n58\n") != std::string::npos);
    EXPECT_EQ(c.operations, lines.find("\n176\n") != std::string::npos);
    OdDbVisualStylePtr pBack = newStyle();
    ASSERT_EQ(eOk, readDxf(pBack, dxf, c.version));
    EXPECT_EQ(L"Mine", std::wstring(pBack->description().c_str()));
    EXPECT_TRUE(pBack->isInternalUseOnly());
    EXPECT_EQ(3, pBack->propertyValue(0)->asInt());
    EXPECT_DOUBLE_EQ(0.25, pBack->propertyValue(4)->asDouble());
    EXPECT_EQ(pRead->propertyValue(6)->asColor().color(), pBack->propertyValue(6)->asColor().color());
    EXPECT_EQ(300, pBack->propertyValue(22)->asInt());
    EXPECT_DOUBLE_EQ(0.75, pBack->propertyValue(26)->asDouble());
    EXPECT_EQ(c.operations ? 2 : 1, op(pBack, 0));
    EXPECT_EQ(c.extended ? 77 : 50, pBack->propertyValue(37)->asInt());
    EXPECT_EQ(pRead->propertyValue(44)->asColor().color() == pBack->propertyValue(44)->asColor().color(),
              c.extended);
  }
}

TEST_F(VisualStyleFilingTest, DamagedRecords)
{
  OdDbVisualStylePtr pStyle = editedStyle();
  OdBinaryData data = writeFile(pStyle, 31);
  // Cut short at every length: an error, never a crash.
  for (OdUInt32 cut = 0; cut + 1 < data.length(); ++cut)
  {
    OdBinaryData part = data;
    part.resize(cut);
    OdDbVisualStylePtr pPart = newStyle();
    try
    {
      readFile(pPart, part, 31);
    }
    catch (const OdError&)
    {
    }
  }

  const OdDbObjectId id = pStyle->objectId();
  pStyle.release();
  OdDbVisualStylePtr pRead = id.openObject();
  static_cast<OdDbStub*>(id)->clearFlags(OdDbStub::kSaved);
  const std::string dxf = writeDxf(pRead, 31);
  // A property list that claims 10 values stops after the tenth; the groups
  // after it are read by their codes as in the older layouts, so the later
  // list positions keep their defaults.
  const std::string shortList = withCount(dxf, "10");
  ASSERT_NE(dxf, shortList);
  OdDbVisualStylePtr pShort = newStyle();
  ASSERT_EQ(eOk, readDxf(pShort, shortList, 31));
  EXPECT_EQ(3, pShort->propertyValue(0)->asInt());
  EXPECT_EQ(0, pShort->propertyValue(22)->asInt());
  EXPECT_EQ(50, pShort->propertyValue(37)->asInt());

  // A huge or negative count reads only what is there.
  for (const char* bad : {"-1", "32767"})
  {
    const std::string odd = withCount(dxf, bad);
    ASSERT_NE(dxf, odd);
    OdDbVisualStylePtr pOdd = newStyle();
    EXPECT_EQ(eOk, readDxf(pOdd, odd, 31)) << bad;
  }
}
}  // namespace visual_style_filing_test
