// The entity's material mapper: written to and read from its extended data, and damaged mapper data read without an exception.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../../StreamClassesTestSupport.h"
#include "../../proxies/RecordingWorldDraw.h"
#include "DbEntityMaterialMapper.h"
#include "Ge/OdGeMatrix3d.h"
#include "Gi/OdGiMapper.h"
#include "OdDbDatabase.h"
#include "OdDbLine.h"
#include "OdError.h"
#include "OdResBuf.h"
#include "OdStaticRxObject.h"

namespace entity_material_mapper_test
{
// A host that counts the warnings about objects.
class CountingHost : public dbservices::DrawingHostServices
{
 public:
  using OdDbHostAppServices::warning;
  void warning(OdResult code, const OdDbObjectId&) override { codes.push_back(code); }
  std::vector<OdResult> codes;
};

// Items after a 1001 head: 'i' a 1070 value, 'p' a 1011 point, 's' a string.
struct Item
{
  char kind;
  double value;
};

OdResBufPtr chainOf(const wchar_t* app, const std::vector<Item>& items)
{
  OdResBufPtr pHead = OdResBuf::newResBuf(1001);
  pHead->setString(app);
  OdResBuf* pTail = pHead.get();
  for (const Item& item : items)
  {
    OdResBufPtr p;
    if (item.kind == 'i')
    {
      p = OdResBuf::newResBuf(1070);
      p->setInt16(OdInt16(item.value));
    }
    else if (item.kind == 'p')
    {
      p = OdResBuf::newResBuf(1011);
      p->setPoint3d(OdGePoint3d(item.value, 0, 0));
    }
    else
    {
      p = OdResBuf::newResBuf(1000);
      p->setString(L"x");
    }
    pTail = pTail->setNext(p.get());
  }
  return pHead;
}

OdGiMapper mapperOf(int projection, int u, int v, int autoTransform, const OdGeMatrix3d& transform)
{
  OdGiMapper m;
  m.setProjection(OdGiMapper::Projection(projection));
  m.setUTiling(OdGiMapper::Tiling(u));
  m.setVTiling(OdGiMapper::Tiling(v));
  m.setAutoTransform(OdGiMapper::AutoTransform(autoTransform));
  m.setTransform(transform);
  return m;
}

// Traits that take materials and mappers.
class MapperTraits : public recording_draw::RecordingDraw::Traits
{
 public:
  OdUInt32 capabilityFlags() const override { return 2; }
};

class EntityMaterialMapper : public dbservices::DwgModuleFixture
{
 protected:
  void SetUp() override
  {
    DwgModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    m_pDb = m_host.createDatabase(true, 0);
    m_pDb->registerAppName(L"ACAD_MATERIAL_MAPPER");
    m_pDb->registerAppName(L"ACAD_MATERIAL_MAPPER_2");
  }
  void TearDown() override
  {
    m_pDb.release();
    DwgModuleFixture::TearDown();
  }
  OdDbLinePtr addedLine()
  {
    OdDbLinePtr p = OdDbLine::createObject();
    m_pDb->addObject(p);
    return p;
  }
  // The mapper as a fresh entity holding the same extended data reads it.
  const OdGiMapper* readBack(const OdDbEntity* pSource)
  {
    m_pFresh = addedLine();
    OdResBufPtr pAll = pSource->xData();
    if (!pAll.isNull()) m_pFresh->setXData(pAll);
    return m_pFresh->materialMapper();
  }
  static std::vector<int> codesOf(const OdDbObject* p, const wchar_t* app)
  {
    std::vector<int> codes;
    for (OdResBufPtr rb = p->xData(app); !rb.isNull(); rb = rb->next()) codes.push_back(rb->restype());
    return codes;
  }

  OdStaticRxObject<CountingHost> m_host;
  OdDbDatabasePtr m_pDb;
  OdDbLinePtr m_pFresh;
};

TEST_F(EntityMaterialMapper, WrittenAndReadBack)
{
  const OdGeMatrix3d transform =
      OdGeMatrix3d::translation(OdGeVector3d(1, 2, 3)) * OdGeMatrix3d::rotation(0.5, OdGeVector3d::kZAxis, OdGePoint3d::kOrigin);
  OdDbLinePtr pLine = addedLine();
  EXPECT_EQ(nullptr, pLine->materialMapper());

  const OdGiMapper uneven = mapperOf(2, 1, 3, 4, transform);
  pLine->setMaterialMapper(&uneven);
  EXPECT_EQ((std::vector<int>{1001, 1070, 1070, 1070, 1011, 1011, 1011, 1011}),
            codesOf(pLine, L"ACAD_MATERIAL_MAPPER"));
  EXPECT_EQ((std::vector<int>{1001, 1070, 1070}), codesOf(pLine, L"ACAD_MATERIAL_MAPPER_2"));
  ASSERT_NE(nullptr, readBack(pLine));
  EXPECT_EQ(1, readBack(pLine)->uTiling());
  EXPECT_EQ(3, readBack(pLine)->vTiling());
  EXPECT_EQ(2, readBack(pLine)->projection());
  EXPECT_EQ(4, readBack(pLine)->autoTransform());
  EXPECT_TRUE(transform.isEqualTo(readBack(pLine)->transform(), OdGeTol(1e-9)));

  // Equal tilings: the second application's data goes.
  const OdGiMapper even = mapperOf(1, 2, 2, 1, OdGeMatrix3d());
  pLine->setMaterialMapper(&even);
  EXPECT_TRUE(codesOf(pLine, L"ACAD_MATERIAL_MAPPER_2").empty());
  ASSERT_NE(nullptr, readBack(pLine));
  EXPECT_TRUE(even == *readBack(pLine));

  // No mapper: both go.
  pLine->setMaterialMapper(&uneven);
  pLine->setMaterialMapper(nullptr);
  EXPECT_EQ(nullptr, pLine->materialMapper());
  EXPECT_TRUE(codesOf(pLine, L"ACAD_MATERIAL_MAPPER").empty());
  EXPECT_TRUE(codesOf(pLine, L"ACAD_MATERIAL_MAPPER_2").empty());
  EXPECT_EQ(nullptr, readBack(pLine));
  EXPECT_TRUE(m_host.codes.empty());
}

TEST_F(EntityMaterialMapper, ExtraIntegersBeforeThePointsAreSkipped)
{
  OdDbLinePtr pLine = addedLine();
  pLine->setXData(chainOf(L"ACAD_MATERIAL_MAPPER", {{'i', 3}, {'i', 2}, {'i', 1}, {'i', 9}, {'i', 9}, {'p', 5},
                                                    {'p', 6}, {'p', 5}, {'p', 5}}));
  const OdGiMapper* p = pLine->materialMapper();
  ASSERT_NE(nullptr, p);
  EXPECT_EQ(3, p->projection());
  EXPECT_EQ(2, p->uTiling());
  EXPECT_EQ(2, p->vTiling());
  EXPECT_EQ(1, p->autoTransform());
  OdGePoint3d origin;
  OdGeVector3d x, y, z;
  p->transform().getCoordSystem(origin, x, y, z);
  EXPECT_EQ(OdGePoint3d(5, 0, 0), origin);
  EXPECT_EQ(OdGeVector3d(1, 0, 0), x);
}

TEST_F(EntityMaterialMapper, DamagedDataGivesNoMapperAndAWarning)
{
  const std::vector<Item> full{{'i', 1}, {'i', 1}, {'i', 1}, {'p', 0}, {'p', 1}, {'p', 0}, {'p', 0}};
  struct Case
  {
    std::string what;
    std::vector<Item> mapper;
    std::vector<Item> tiling;  // empty: no second application
  };
  std::vector<Case> cases;
  for (std::size_t n = 1; n < full.size(); ++n)
    cases.push_back({"cut after " + std::to_string(n), std::vector<Item>(full.begin(), full.begin() + n), {}});
  cases.push_back({"a string among the integers", {{'i', 1}, {'s', 0}, {'i', 1}, {'p', 0}}, {}});
  cases.push_back({"a string before the points", {{'i', 1}, {'i', 1}, {'i', 1}, {'s', 0}, {'p', 0}}, {}});
  cases.push_back({"a projection out of range", {{'i', 1000}, {'i', 1}, {'i', 1}, {'p', 0}, {'p', 1}, {'p', 0},
                                                 {'p', 0}}, {}});
  cases.push_back({"a negative tiling", {{'i', 1}, {'i', -1}, {'i', 1}, {'p', 0}, {'p', 1}, {'p', 0}, {'p', 0}},
                   {}});
  cases.push_back({"a second application cut short", full, {{'i', 1}}});
  cases.push_back({"a second application with a point", full, {{'p', 1}, {'i', 1}}});
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    m_host.codes.clear();
    OdDbLinePtr pLine = addedLine();
    pLine->setXData(chainOf(L"ACAD_MATERIAL_MAPPER", c.mapper));
    if (!c.tiling.empty()) pLine->setXData(chainOf(L"ACAD_MATERIAL_MAPPER_2", c.tiling));
    const OdGiMapper* pMapper = reinterpret_cast<const OdGiMapper*>(1);
    EXPECT_NO_THROW(pMapper = pLine->materialMapper());
    EXPECT_EQ(nullptr, pMapper);
    EXPECT_EQ(std::vector<OdResult>{eInvalidResBuf}, m_host.codes);
    // Drawing the entity asks again: no mapper, no exception.
    recording_draw::RecordingDraw draw;
    MapperTraits traits;
    traits.d = &draw;
    EXPECT_NO_THROW(pLine->setAttributes(&traits));
    EXPECT_NE(draw.calls.end(), std::find(draw.calls.begin(), draw.calls.end(), "mapper none"));
  }
  // The same data, whole, reads.
  OdDbLinePtr pLine = addedLine();
  pLine->setXData(chainOf(L"ACAD_MATERIAL_MAPPER", full));
  EXPECT_NE(nullptr, pLine->materialMapper());
}
}  // namespace entity_material_mapper_test
