// Data links in DWG and DXF form: round trips through every version and filer, the custom data
// option bit, the groups of a new link, and damaged data.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ObjectFilingTestSupport.h"
#include "OdDbDataLink.h"
#include "OdDbDataLinkImpl.h"
#include "OdError.h"
#include "OdValue.h"

namespace data_link_filing_test
{
using object_filing_test::ObjectFilingTest;

class DataLinkFilingTest : public ObjectFilingTest
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    objects_test::addLinetypeClasses(*s_classes).add<OdDbDataLink>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  static OdDbDataLinkImpl* impl(const OdDbDataLink* p) { return OdDbDataLinkImpl::getImpl(p); }

  OdDbObjectId newLink()
  {
    OdDbDataLinkPtr p = OdDbDataLink::createObject();
    return db()->addObject(p);
  }

  // Every field set; custom values filed when `withCustomData`.
  OdDbObjectId fullLink(bool withCustomData)
  {
    const OdDbObjectId id = newLink();
    OdDbDataLinkPtr p = id.openObject(kOpenForWrite);
    p->setAdapterId(OdString(L"AcExcel"));
    p->setDescription(OdString(L"Parts list"));
    p->setTooltipText(OdString(L"Tip"));
    p->setConnectionString(OdString(L"parts.xlsx!A1:B4"));
    p->setLinkOptions(withCustomData ? 0x108 : 0x100);
    p->setUpdateFlags(3);
    p->setUpdateMessage(OdString(L"Updated"));
    const OdValue count(OdInt32(12)), unit(OdString(L"mm"));
    p->setCustomDataValue(OdString(L"count"), &count);
    p->setCustomDataValue(OdString(L"unit"), &unit);
    OdDbDataLinkImpl* pImpl = impl(p);
    pImpl->updateStatus = -2;
    pImpl->auxiliaryCode = 77;
    const OdInt16 stamp[] = {2025, 12, 31, 23, 59, 58, 999, -1};
    std::copy(stamp, stamp + 8, pImpl->updateTime);
    pImpl->targetIds.append(m_drawing.m_dashed);
    pImpl->targetIds.append(m_drawing.m_continuous);
    pImpl->ownedObjectId = m_drawing.m_byBlock;
    return id;
  }

  void expectFull(const OdDbDataLink* pBack, bool withCustomData) const
  {
    const OdDbDataLinkImpl* pImpl = impl(pBack);
    EXPECT_EQ(L"AcExcel", text(pImpl->adapterId));
    EXPECT_EQ(L"Parts list", text(pImpl->description));
    EXPECT_EQ(L"Tip", text(pImpl->tooltipText));
    EXPECT_EQ(L"parts.xlsx!A1:B4", text(pImpl->connectionString));
    EXPECT_EQ(withCustomData ? 0x108 : 0x100, pImpl->linkOptions);
    EXPECT_EQ(3, pImpl->updateFlags);
    EXPECT_EQ(-2, pImpl->updateStatus);
    EXPECT_EQ(77, pImpl->auxiliaryCode);
    EXPECT_EQ(L"Updated", text(pImpl->updateMessage));
    const OdInt16 stamp[] = {2025, 12, 31, 23, 59, 58, 999, -1};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(stamp[i], pImpl->updateTime[i]) << i;
    ASSERT_EQ(2u, pImpl->targetIds.length());
    EXPECT_EQ(m_drawing.m_dashed, pImpl->targetIds[0]);
    EXPECT_EQ(m_drawing.m_continuous, pImpl->targetIds[1]);
    EXPECT_EQ(m_drawing.m_byBlock, pImpl->ownedObjectId);
    if (!withCustomData)
    {
      EXPECT_TRUE(pImpl->customData.isEmpty());
      return;
    }
    ASSERT_EQ(2u, pImpl->customData.length());
    EXPECT_EQ(L"count", text(pImpl->customData[0].key));
    EXPECT_EQ(12, pImpl->customData[0].value.toInteger());
    EXPECT_EQ(L"mm", text(pImpl->customData[1].value.toText()));
  }

  // A new link's text cut after its marker, then `groups` and the next object.
  std::string withGroups(const std::string& groups)
  {
    return dxfCutAfter(newLink(), "AcDbDataLink", groups);
  }

  static ScopedClasses* s_classes;
};
ScopedClasses* DataLinkFilingTest::s_classes = nullptr;
}  // namespace data_link_filing_test

using namespace data_link_filing_test;

TEST_F(DataLinkFilingTest, EveryDwgFormKeepsEveryField)
{
  for (bool withCustomData : {true, false})
  {
    SCOPED_TRACE(withCustomData);
    const OdDbObjectId id = fullLink(withCustomData);
    dwgRoundTrips<OdDbDataLink>(id, [&](OdDbDataLink*, OdDbDataLink* pBack, int, bool)
                                { expectFull(pBack, withCustomData); });
  }
}

TEST_F(DataLinkFilingTest, DxfKeepsEveryFieldAndRestoresTheCustomDataBit)
{
  for (bool withCustomData : {true, false})
  {
    SCOPED_TRACE(withCustomData);
    const std::string dxf = dxfOf(fullLink(withCustomData));
    EXPECT_NE(std::string::npos, dxf.find(group(90, "256")));
    EXPECT_EQ(withCustomData, dxf.find(group(305, "CUSTOMDATA")) != std::string::npos);
    OdDbDataLinkPtr pBack = OdDbDataLink::createObject();
    db()->addObject(pBack);
    EXPECT_EQ(eOk, readDxf(pBack, dxf, 33));
    expectFull(pBack, withCustomData);
  }
}

TEST_F(DataLinkFilingTest, NewLinkDxfGroups)
{
  const auto groups = dxf_round_trip::groupsOf(dxfOf(newLink()));
  size_t at = 0;
  while (at < groups.size() && groups[at].second != "AcDbDataLink") ++at;
  ASSERT_LT(at, groups.size());
  const int codes[] = {1,   300, 301, 302, 90,  91, 92,  170, 171, 172,
                       173, 174, 175, 176, 177, 93, 304, 94,  360};
  // Only the end of the text may follow.
  ASSERT_LE(at + 1 + sizeof(codes) / sizeof(codes[0]), groups.size());
  for (size_t i = at + 1 + sizeof(codes) / sizeof(codes[0]); i < groups.size(); ++i)
    EXPECT_EQ(0, groups[i].first);
  for (size_t i = 0; i < sizeof(codes) / sizeof(codes[0]); ++i)
  {
    SCOPED_TRACE(codes[i]);
    EXPECT_EQ(codes[i], groups[at + 1 + i].first);
    const std::string& value = groups[at + 1 + i].second;
    EXPECT_TRUE(value.empty() || value == "0") << value;
  }
}

TEST_F(DataLinkFilingTest, DxfReaderCases)
{
  // The data map of two items as the writer puts it.
  const std::string full = dxfOf(fullLink(true));
  const size_t from = full.find(group(305, "CUSTOMDATA"));
  const size_t to = full.find(group(309, "DATAMAP_END"));
  ASSERT_NE(std::string::npos, from);
  ASSERT_NE(std::string::npos, to);
  const std::string dataMap = full.substr(from, to - from) + group(309, "DATAMAP_END");
  struct Case
  {
    const char* name;
    std::string groups;
    OdInt32 options;
    OdUInt32 targets, items;
  } cases[] = {
      {"targets come from the 330 groups", group(94, "5") + group(330, "0") + group(330, "0"), 0, 2,
       0},
      {"another 305 text reads nothing",
       group(90, "1") + group(305, "customdata") + group(1, "DATAMAP_BEGIN"), 1, 0, 0},
      {"a 90 after the data map replaces the word", dataMap + group(90, "2"), 2, 0, 2},
      {"a 90 before the data map keeps the bit", group(90, "2") + dataMap, 10, 0, 2},
      {"a data map keeps the bit",
       group(90, "2") + group(305, "CUSTOMDATA") + group(1, "DATAMAP_BEGIN") + group(90, "0") +
           group(309, "DATAMAP_END"),
       10, 0, 0},
      {"a data map that never ends stops at the object",
       group(305, "CUSTOMDATA") + group(1, "DATAMAP_BEGIN") + group(90, "3") + group(300, "k"), 8,
       0, 1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdStreamBufPtr pIn;
    OdSmartPtr<OdDbDxfFiler> pFiler =
        dxf_round_trip::openAscii(m_loader, db(), m_input, pIn, withGroups(c.groups), 33);
    ASSERT_EQ(0, pFiler->nextGroupCode());
    pFiler->readString();
    OdDbDataLinkPtr pBack = OdDbDataLink::createObject();
    db()->addObject(pBack);
    EXPECT_EQ(eOk, pBack->dxfIn(pFiler));
    EXPECT_EQ(c.options, impl(pBack)->linkOptions);
    EXPECT_EQ(c.targets, impl(pBack)->targetIds.length());
    EXPECT_EQ(c.items, impl(pBack)->customData.length());
    EXPECT_EQ(0, pFiler->nextGroupCode());
  }
  OdDbDataLinkPtr pBack = OdDbDataLink::createObject();
  db()->addObject(pBack);
  EXPECT_EQ(eBadDxfSequence, errorCode(
                                 [&]
                                 {
                                   readDxf(pBack,
                                           withGroups(group(305, "CUSTOMDATA") +
                                                      group(1, "DATAMAP_BEGIN") + group(90, "-1")),
                                           33);
                                 }));
}

TEST_F(DataLinkFilingTest, DamagedDwgCountsAreReadErrors)
{
  struct Case
  {
    const char* name;
    OdInt32 options, targets, items;
  } cases[] = {
      {"negative target count", 0, -1, 0},
      {"huge target count", 0, 0x7FFFFFFF, 0},
      {"negative item count", 8, 0, -4},
      {"huge item count", 8, 0, 0x7FFFFFFF},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdBinaryData data;
    {
      OdStaticRxObject<dwg_round_trip::KindStream> out;
      out.pDb = db();
      out.openWrite(&data);
      OdDbDataLinkPtr pSource = newLink().openObject();
      pSource->OdDbObject::writeDwgFields(&out);
      for (int i = 0; i < 4; ++i) out.writeString(OdString(L"s"));
      out.writeInt32(c.options);
      out.writeInt32(0);
      out.writeInt32(0);
      for (int i = 0; i < 8; ++i) out.writeInt16(0);
      out.writeInt32(0);
      out.writeString(OdString());
      out.writeInt32(c.targets);
      out.writeHardOwnershipId(OdDbObjectId());
      out.writeInt32(c.items);
      out.truncateToUsed();
    }
    OdDbDataLinkPtr pBack = OdDbDataLink::createObject();
    db()->addObject(pBack);
    EXPECT_EQ(eObjectImproperlyRead, errorCode(
                                         [&]
                                         {
                                           OdStaticRxObject<dwg_round_trip::KindStream> in;
                                           in.pDb = db();
                                           in.openRead(&data);
                                           pBack->readDwgFields(&in);
                                         }));
  }
}
