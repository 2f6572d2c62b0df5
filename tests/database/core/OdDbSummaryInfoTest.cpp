// Summary information: custom property rules and the copy in and out of the
// database.
#include <gtest/gtest.h>

#include "../../runtime/RuntimeTestSupport.h"
#include "OdDbSummaryInfoImpl.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseSummaryInfo.h"
#include "OdError.h"
#include "RxObjectImpl.h"

namespace
{
OdDbSummaryInfoImplPtr newInfo()
{
  return OdRxObjectImpl<OdDbSummaryInfoImpl>::createObject();
}

std::wstring keyAt(const OdDbDatabaseSummaryInfo& info, int index)
{
  OdString key, value;
  info.getCustomSummaryInfo(index, key, value);
  return key.c_str();
}

TEST(DbSummaryInfoTest, CustomPropertiesByIndex)
{
  OdDbSummaryInfoImplPtr pInfo = newInfo();
  pInfo->setCustomSummaryInfo(3, L"k", L"v");
  ASSERT_EQ(pInfo->numCustomInfo(), 4);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(keyAt(*pInfo, i), L"");
  OdString key, value;
  pInfo->getCustomSummaryInfo(3, key, value);
  EXPECT_STREQ(key.c_str(), L"k");
  EXPECT_STREQ(value.c_str(), L"v");

  for (int bad : {-1, 4})
  {
    EXPECT_EQ(errorCode([&] { pInfo->getCustomSummaryInfo(bad, key, value); }), eInvalidIndex) << bad;
    EXPECT_EQ(errorCode([&] { pInfo->deleteCustomSummaryInfo(bad); }), eInvalidIndex) << bad;
  }
  EXPECT_EQ(errorCode([&] { pInfo->setCustomSummaryInfo(-1, L"a", L"b"); }), eInvalidIndex);
  pInfo->deleteCustomSummaryInfo(0);
  EXPECT_EQ(pInfo->numCustomInfo(), 3);
  EXPECT_EQ(keyAt(*pInfo, 2), L"k");
}

TEST(DbSummaryInfoTest, LookUpByKeyIgnoresCaseButSetAndDeleteDoNot)
{
  OdDbSummaryInfoImplPtr pInfo = newInfo();
  pInfo->addCustomSummaryInfo(L"Client", L"first");
  OdString value = L"stale";
  EXPECT_TRUE(pInfo->getCustomSummaryInfo(L"CLIENT", value));
  EXPECT_STREQ(value.c_str(), L"first");

  pInfo->setCustomSummaryInfo(L"CLIENT", L"second");
  EXPECT_EQ(pInfo->numCustomInfo(), 2) << "a key in other letter case is another pair";
  EXPECT_FALSE(pInfo->deleteCustomSummaryInfo(L"client"));
  EXPECT_TRUE(pInfo->deleteCustomSummaryInfo(L"Client"));
  EXPECT_EQ(keyAt(*pInfo, 0), L"CLIENT");

  pInfo->setCustomSummaryInfo(L"CLIENT", L"third");
  EXPECT_EQ(pInfo->numCustomInfo(), 1);
  EXPECT_FALSE(pInfo->getCustomSummaryInfo(L"missing", value));
  EXPECT_TRUE(value.isEmpty());
}

TEST(DbSummaryInfoTest, CopyFromTakesTextsAndPairsButNotTheDatabase)
{
  OdRxObjectImpl<OdDbDatabase> db;
  OdDbSummaryInfoImplPtr pSource = newInfo();
  pSource->setTitle(L"T");
  pSource->setHyperlinkBase(L"http://example.invalid/");
  pSource->addCustomSummaryInfo(L"a", L"1");
  pSource->setDatabase(&db);

  OdDbSummaryInfoImplPtr pTarget = newInfo();
  pTarget->addCustomSummaryInfo(L"old", L"x");
  pTarget->copyFrom(pSource.get());
  EXPECT_STREQ(pTarget->getTitle().c_str(), L"T");
  EXPECT_STREQ(pTarget->getHyperlinkBase().c_str(), L"http://example.invalid/");
  ASSERT_EQ(pTarget->numCustomInfo(), 1);
  EXPECT_EQ(keyAt(*pTarget, 0), L"a");
  EXPECT_EQ(pTarget->database(), nullptr);

  // An object of another class changes nothing.
  OdRxObjectImpl<OdDbDatabase> other;
  pTarget->copyFrom(&other);
  EXPECT_STREQ(pTarget->getTitle().c_str(), L"T");
}

TEST(DbSummaryInfoTest, GetAndPutCopyThroughTheDatabase)
{
  OdRxObjectImpl<OdDbDatabase> db;
  OdDbDatabaseSummaryInfoPtr pInfo = oddbGetSummaryInfo(&db);
  EXPECT_EQ(pInfo->database(), &db);
  EXPECT_TRUE(pInfo->getAuthor().isEmpty());

  pInfo->setAuthor(L"me");
  pInfo->addCustomSummaryInfo(L"k", L"v");
  EXPECT_TRUE(oddbGetSummaryInfo(&db)->getAuthor().isEmpty()) << "changes reach the database only by put";
  oddbPutSummaryInfo(pInfo.get());

  pInfo->setAuthor(L"later");
  OdDbDatabaseSummaryInfoPtr pAgain = oddbGetSummaryInfo(&db);
  EXPECT_STREQ(pAgain->getAuthor().c_str(), L"me");
  EXPECT_EQ(pAgain->numCustomInfo(), 1);

  EXPECT_EQ(errorCode([] { oddbGetSummaryInfo(nullptr); }), eNullObjectPointer);
  EXPECT_EQ(errorCode([] { oddbPutSummaryInfo(nullptr); }), eNullObjectPointer);
  OdDbSummaryInfoImplPtr pLoose = newInfo();
  EXPECT_EQ(errorCode([&] { oddbPutSummaryInfo(pLoose.get()); }), eNoDatabase);
}
}  // namespace
