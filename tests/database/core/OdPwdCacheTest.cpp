// The password cache hands out every password in the order added.
#include <gtest/gtest.h>

#include <vector>

#include "OdPwdCache.h"

namespace
{
std::vector<OdString> drain(OdPwdIterator* pIt)
{
  std::vector<OdString> out;
  for (; !pIt->done(); pIt->next())
  {
    OdString password;
    pIt->get(password);
    out.push_back(password);
  }
  return out;
}
}  // namespace

TEST(OdPwdCache, EmptyCacheIteratorIsDone)
{
  OdPwdCachePtr pCache = odCreatePasswordCache();
  OdPwdIteratorPtr pIt = pCache->newIterator();
  EXPECT_TRUE(pIt->done());
  OdString password(L"unchanged");
  pIt->get(password);
  EXPECT_STREQ(password.c_str(), L"unchanged");
  pIt->next();
  EXPECT_TRUE(pIt->done());
}

TEST(OdPwdCache, KeepsOrderAndDuplicatesAndSeesLaterAdditions)
{
  OdPwdCachePtr pCache = odCreatePasswordCache();
  OdPwdIteratorPtr pEarly = pCache->newIterator();
  pCache->add(L"first");
  pCache->add(L"second");
  pCache->add(L"first");
  const std::vector<OdString> expected{L"first", L"second", L"first"};
  EXPECT_EQ(drain(pCache->newIterator().get()), expected);
  EXPECT_EQ(drain(pEarly.get()), expected);

  // A password read from the cache can go back into it.
  OdPwdIteratorPtr pIt = pCache->newIterator();
  OdString again;
  pIt->get(again);
  pCache->add(again);
  EXPECT_EQ(drain(pCache->newIterator().get()).size(), 4u);
}

TEST(OdPwdCache, IteratorOutlivesTheCallersReference)
{
  OdPwdIteratorPtr pIt;
  {
    OdPwdCachePtr pCache = odCreatePasswordCache();
    pCache->add(L"kept");
    pIt = pCache->newIterator();
  }
  OdString password;
  pIt->get(password);
  EXPECT_STREQ(password.c_str(), L"kept");
}
