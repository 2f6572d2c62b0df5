// The conversion meter: how its steps reach the host's meter.
#include <gtest/gtest.h>

#include <vector>

#include "OdDbConversionMeter.h"
#include "RoundTripTestSupport.h"

using namespace round_trip_test;

namespace
{
class ConversionMeterTest : public RoundTripFixture
{
 protected:
  // A database with `objects` object ids and the recording host.
  OdDbDatabasePtr bareDatabase(int objects)
  {
    OdDbDatabasePtr pDb(new OdDbDatabase, kOdRxObjAttach);
    pDb->impl()->m_pAppServices = &m_host;
    for (int i = 0; i < objects; ++i) pDb->addObject(OdDbXrecord::createObject());
    return pDb;
  }
  // The host meter's total after each call.
  std::vector<int> totals(OdDbDatabase* pDb, int calls)
  {
    std::vector<int> result;
    for (int i = 0; i < calls; ++i)
    {
      pDb->stepConversionMeter();
      result.push_back(m_host.meter.steps);
    }
    return result;
  }
};
}  // namespace

TEST_F(ConversionMeterTest, PhasesShareTheSteps)
{
  OdDbDatabasePtr pDb = bareDatabase(100);
  ASSERT_EQ(100, int(pDb->impl()->m_stubs.count()));
  pDb->startConversionMeter();
  EXPECT_TRUE(pDb->isConverting());
  EXPECT_EQ(100, m_host.meter.limit);
  EXPECT_EQ(L"Database conversion : ", m_host.meter.shown);
  const std::vector<int> first = totals(pDb, 100);
  for (int k = 1; k <= 100; ++k) EXPECT_EQ(k * 66 / 100, first[k - 1]) << k;
  // Then 22, 7, 3, 1 and 0 at once: the meter never reaches its limit.
  EXPECT_EQ(std::vector<int>({88, 95, 98, 99, 99, 99}), totals(pDb, 6));
  pDb->stopConversionMeter();
  EXPECT_FALSE(pDb->isConverting());
  pDb->impl()->m_pAppServices = nullptr;
}

TEST_F(ConversionMeterTest, DatabaseWithoutObjects)
{
  OdDbDatabasePtr pDb = bareDatabase(0);
  ASSERT_EQ(0, int(pDb->impl()->m_stubs.count()));
  pDb->startConversionMeter();
  EXPECT_EQ(std::vector<int>({0, 22, 29}), totals(pDb, 3));
  pDb->stopConversionMeter();
  pDb->impl()->m_pAppServices = nullptr;
}

TEST_F(ConversionMeterTest, WithoutHostMeterOrHostOnlyTheFlagMoves)
{
  {
    SCOPED_TRACE("no meter from the host");
    m_host.giveMeter = false;
    OdDbDatabasePtr pDb = bareDatabase(3);
    pDb->startConversionMeter();
    EXPECT_TRUE(pDb->isConverting());
    totals(pDb, 5);
    pDb->stopConversionMeter();
    EXPECT_FALSE(pDb->isConverting());
    EXPECT_EQ(0, m_host.meter.steps);
    EXPECT_EQ(0, m_host.meter.stops);
    EXPECT_EQ(0, m_host.released);
    pDb->impl()->m_pAppServices = nullptr;
  }
  {
    SCOPED_TRACE("no host");
    OdDbDatabasePtr pDb(new OdDbDatabase, kOdRxObjAttach);
    pDb->startConversionMeter();
    EXPECT_TRUE(pDb->isConverting());
    pDb->stepConversionMeter();
    pDb->stopConversionMeter();
    EXPECT_FALSE(pDb->isConverting());
  }
  {
    SCOPED_TRACE("stop without start");
    m_host.giveMeter = true;
    OdDbDatabasePtr pDb = bareDatabase(1);
    pDb->stopConversionMeter();
    EXPECT_FALSE(pDb->isConverting());
    EXPECT_EQ(0, m_host.meter.stops);
    EXPECT_EQ(0, m_host.released);
    pDb->impl()->m_pAppServices = nullptr;
  }
}
