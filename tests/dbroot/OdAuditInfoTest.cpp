// Audit information: initial state, counters, the last message, the object form
// of printError and the destruction callback.
#include <gtest/gtest.h>

#include <climits>

#include "OdAuditInfo.h"
#include "OdRxClass.h"
#include "RxObjectImpl.h"

namespace
{
class RecordingAudit : public OdAuditInfo
{
public:
  using OdAuditInfo::printError;
  void printError(const OdString& name, const OdString& value, const OdString& validation,
                  const OdString& defaultValue) override
  {
    lastName = name;
    lastValue = value + L"|" + validation + L"|" + defaultValue;
  }
  OdString lastName;
  OdString lastValue;
};

int g_callbacks = 0;
OdAuditInfo* g_seen = nullptr;
void countCallback(OdAuditInfo* pInfo)
{
  ++g_callbacks;
  g_seen = pInfo;
  // The record is still there while the callback runs.
  EXPECT_EQ(pInfo->numErrors(), 4);
}
}  // namespace

TEST(OdAuditInfo, StartsEmpty)
{
  OdAuditInfo info;
  EXPECT_FALSE(info.fixErrors());
  EXPECT_EQ(info.numErrors(), 0);
  EXPECT_EQ(info.numFixes(), 0);
  EXPECT_EQ(info.numEntities(), 0);
  EXPECT_EQ(info.getPrintDest(), 3);
  EXPECT_TRUE(info.getLastInfo().strName.isEmpty());
  EXPECT_FALSE(info.getLastInfo().bIsError);
}

TEST(OdAuditInfo, CountersAddAnySignAndWrap)
{
  OdAuditInfo info;
  info.errorsFound(2);
  info.errorsFound(-1);
  EXPECT_EQ(info.numErrors(), 1);
  info.errorsFixed(INT_MAX);
  info.errorsFixed(1);
  EXPECT_EQ(info.numFixes(), INT_MIN);
  info.incNumEntities();
  info.incNumEntities();
  EXPECT_EQ(info.numEntities(), 2);
  info.resetNumEntities();
  EXPECT_EQ(info.numEntities(), 0);
  info.setFixErrors(true);
  EXPECT_TRUE(info.fixErrors());
}

TEST(OdAuditInfo, LastInfoIsCopied)
{
  OdAuditInfo info;
  OdAuditInfo::MsgInfo msg;
  msg.strName = L"Layer";
  msg.strValue = L"bad";
  msg.strValidation = L"invalid";
  msg.strDefaultValue = L"0";
  msg.bIsError = true;
  info.setLastInfo(msg);
  msg.strName = L"changed";
  EXPECT_STREQ(info.getLastInfo().strName.c_str(), L"Layer");
  EXPECT_STREQ(info.getLastInfo().strDefaultValue.c_str(), L"0");
  EXPECT_TRUE(info.getLastInfo().bIsError);
}

TEST(OdAuditInfo, ObjectFormPassesTheClassName)
{
  RecordingAudit info;
  OdRxObjectPtr pObject = OdRxObjectImpl<OdRxObject>::createObject();
  info.printError(pObject.get(), L"v", L"w", L"d");
  EXPECT_STREQ(info.lastName.c_str(), OdRxObject::classDesc()->name().c_str());
  EXPECT_STREQ(info.lastValue.c_str(), L"v|w|d");

  // The report forms end in the same host operation.
  info.reportObjectError(pObject.get(), L"x", L"y", L"z");
  EXPECT_STREQ(info.lastName.c_str(), OdRxObject::classDesc()->name().c_str());
  EXPECT_STREQ(info.lastValue.c_str(), L"x|y|z");
  info.reportObjectError(nullptr, L"x", L"y", L"z");
  EXPECT_TRUE(info.lastName.isEmpty());
  info.reportError(L"Database", L"a", L"b", L"c");
  EXPECT_STREQ(info.lastName.c_str(), L"Database");
  EXPECT_STREQ(info.lastValue.c_str(), L"a|b|c");
}

TEST(OdAuditInfo, CallbackRunsOnceBeforeDestruction)
{
  g_callbacks = 0;
  OdAuditInfo::setAuditCallback(countCallback);
  OdAuditInfo* pInfo = new OdAuditInfo;
  pInfo->errorsFound(4);
  delete pInfo;
  OdAuditInfo::clearAuditCallback();
  EXPECT_EQ(g_callbacks, 1);
  EXPECT_EQ(g_seen, pInfo);
  { OdAuditInfo other; }
  EXPECT_EQ(g_callbacks, 1);
}
