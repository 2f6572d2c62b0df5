// Data links: field accessors, the name through the owner dictionary, the update state, targets,
// custom values, and what a save to an older version does to a link.
#include <gtest/gtest.h>

#include <functional>

#include "ObjectsTestSupport.h"
#include "OdDbDataLink.h"
#include "OdDbDataLinkImpl.h"
#include "OdJulianDateTime.h"
#include "OdValue.h"

namespace data_link_test
{
class DataLinkTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    objects_test::addLinetypeClasses(*s_classes).add<OdDbDataLink>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  OdDbDatabase* db() const { return m_drawing.m_pDb.get(); }

  static ScopedClasses* s_classes;
  objects_test::ObjectsDrawing m_drawing;
};
ScopedClasses* DataLinkTest::s_classes = nullptr;
}  // namespace data_link_test

using namespace data_link_test;

TEST_F(DataLinkTest, AccessorsStoreWhatTheyAreGiven)
{
  OdDbDataLinkPtr pLink = OdDbDataLink::createObject();
  pLink->setDescription(OdString(L"Parts"));
  pLink->setTooltipText(OdString(L"Tip"));
  pLink->setAdapterId(OdString(L"Excel"));
  pLink->setConnectionString(OdString(L"parts.xlsx!Sheet1"));
  pLink->setLinkOptions(0x7FFFFFFF);
  pLink->setUpdateFlags(-3);
  pLink->setUpdateMessage(OdString(L"ok"));
  EXPECT_EQ(L"Parts", text(pLink->description()));
  EXPECT_EQ(L"Tip", text(pLink->tooltipText()));
  EXPECT_EQ(L"Excel", text(pLink->adapterId()));
  EXPECT_EQ(L"parts.xlsx!Sheet1", text(pLink->connectionString()));
  EXPECT_EQ(0x7FFFFFFF, pLink->linkOptions());
  EXPECT_EQ(-3, pLink->updateFlags());
  EXPECT_TRUE(pLink->isLinkValid());

  OdInt32 status = -1;
  OdJulianDateTime time;
  time.setJulianDay(5);
  OdString message;
  pLink->getUpdateState(status, time, message);
  EXPECT_EQ(0, status);
  EXPECT_EQ(0u, time.julianDay());
  EXPECT_EQ(L"ok", text(message));

  // A stored time answers as a date; one out of range is refused after the status.
  OdDbDataLinkImpl* pImpl = OdDbDataLinkImpl::getImpl(pLink);
  const OdInt16 stamp[] = {2024, 2, 29, 13, 5, 7, 250, 9};
  std::copy(stamp, stamp + 8, pImpl->updateTime);
  pImpl->updateStatus = 4;
  pLink->getUpdateState(status, time, message);
  OdJulianDateTime expected;
  expected.setDate(2, 29, 2024);
  expected.setTime(13, 5, 7, 250);
  EXPECT_EQ(expected.julianDay(), time.julianDay());
  EXPECT_EQ(expected.msecsPastMidnight(), time.msecsPastMidnight());
  pImpl->updateTime[1] = 13;
  pImpl->updateStatus = 6;
  EXPECT_EQ(eOutOfRange, errorCode([&] { pLink->getUpdateState(status, time, message); }));
  EXPECT_EQ(6, status);

  OdDbObjectIdArray ids;
  ids.append(m_drawing.m_byLayer);
  EXPECT_EQ(0, pLink->appendTargetIds(ids));
  pImpl->targetIds.append(m_drawing.m_dashed);
  pImpl->targetIds.append(m_drawing.m_continuous);
  EXPECT_EQ(2, pLink->appendTargetIds(ids));
  ASSERT_EQ(3u, ids.length());
  EXPECT_EQ(m_drawing.m_byLayer, ids[0]);
  EXPECT_EQ(m_drawing.m_continuous, ids[2]);
}

TEST_F(DataLinkTest, CustomValuesByExactKey)
{
  OdDbDataLinkPtr pLink = OdDbDataLink::createObject();
  const OdValue one(OdInt32(1)), two(OdInt32(2));
  pLink->setCustomDataValue(OdString(L"Key"), &one);
  pLink->setCustomDataValue(OdString(L"key"), &two);
  pLink->setCustomDataValue(OdString(L"none"), nullptr);
  EXPECT_EQ(1, pLink->customDataValue(OdString(L"Key")).toInteger());
  EXPECT_EQ(2, pLink->customDataValue(OdString(L"key")).toInteger());
  EXPECT_FALSE(pLink->customDataValue(OdString(L"KEY")).isValid());
  pLink->setCustomDataValue(OdString(L"Key"), &two);
  EXPECT_EQ(2, pLink->customDataValue(OdString(L"Key")).toInteger());
  pLink->setCustomDataValue(OdString(L"Key"), nullptr);
  pLink->setCustomDataValue(OdString(L"key"), nullptr);
  EXPECT_TRUE(OdDbDataLinkImpl::getImpl(pLink)->customData.isEmpty());
  EXPECT_EQ(0, pLink->linkOptions());
}

TEST_F(DataLinkTest, NameIsTheKeyInTheOwnerDictionary)
{
  OdDbDictionaryPtr pLinks = m_drawing.namedDictionary(L"ACAD_DATALINK");
  OdDbDataLinkPtr pLink = OdDbDataLink::createObject();
  const OdDbObjectId id = pLinks->setAt(OdString(L"Parts"), pLink);
  pLinks->setAt(OdString(L"Taken"), OdDbDataLink::createObject());
  pLinks.release();
  pLink.release();
  OdDbDataLinkPtr pWrite = id.openObject(kOpenForWrite);
  EXPECT_EQ(L"Parts", text(pWrite->name()));
  pWrite->setName(OdString(L"Doors"));
  EXPECT_EQ(L"Doors", text(pWrite->name()));
  // Refused renames change nothing and raise nothing.
  pWrite->setName(OdString(L"Taken"));
  pWrite->setName(OdString());
  EXPECT_EQ(L"Doors", text(pWrite->name()));

  OdDbDataLinkPtr pLoose = OdDbDataLink::createObject();
  db()->addObject(pLoose);
  pLoose->setOwnerId(m_drawing.m_dashed);
  EXPECT_EQ(eNotThatKindOfClass, errorCode([&] { pLoose->name(); }));
}

TEST_F(DataLinkTest, SavingToOlderVersionsErasesTheLinkUnlessItCanTravel)
{
  struct Case
  {
    int version, saveType;
    bool roundTrip, erased;
  } cases[] = {{16, 0, true, true},  {16, 1, true, true}, {17, 0, true, false},
               {21, 0, false, true}, {21, 1, true, true}, {22, 1, false, false},
               {33, 0, false, false}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.version * 10 + c.saveType);
    m_drawing.m_host.setSAVEROUNDTRIP(c.roundTrip);
    OdDbDataLinkPtr pLink = OdDbDataLink::createObject();
    const OdDbObjectId id = db()->addObject(pLink);
    OdDbDataLinkImpl::getImpl(pLink)->downgradeForSave(pLink, c.saveType, c.version);
    EXPECT_EQ(c.erased, id.isErased());
  }
  m_drawing.m_host.setSAVEROUNDTRIP(true);
}
