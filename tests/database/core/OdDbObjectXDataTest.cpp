// Extended data of objects: reading, merging, size limits, item forms and transformation.
#include <gtest/gtest.h>

#include <vector>

#include "OdDbObjectImpl.h"
#include "OdDbXDataStore.h"
#include "../../runtime/RuntimeTestSupport.h"
#include "DbClassesTestSupport.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGeScale3d.h"
#include "Gi/OdGiDrawable.h"
#include "OdDbDatabase.h"
#include "OdDbEntity.h"
#include "OdDbObject.h"
#include "RxObjectImpl.h"
#include "XDataTestSupport.h"

using namespace xdata_test;

namespace
{
class PlainObject : public OdDbObject
{
};

class PlainEntity : public OdDbEntity
{
};

class ObjectXData : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addObjectCoreClasses(*s_classes).add<OdResBuf>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  static OdDbObjectPtr newObject() { return OdDbObjectPtr(new PlainObject, kOdRxObjAttach); }
  static std::string xdataOf(const OdDbObject* pObject, const wchar_t* app = L"")
  {
    OdResBufPtr p = pObject->xData(app);
    return describe(p.get());
  }
  static void set(OdDbObject* pObject, const std::vector<Group>& groups)
  {
    OdResBufPtr p = chain(groups);
    pObject->setXData(p);
  }

  static ScopedClasses* s_classes;
};
ScopedClasses* ObjectXData::s_classes = nullptr;

// Items of every kind that extended data holds, without layers (which need a
// database).
std::vector<Group> everyKind(const std::wstring& app)
{
  return {str(1001, app),           str(1000, L"text"),
          str(1002, L"{"),          integer(1070, -7),
          integer(1071, 123456789), real(1040, 2.5),
          real(1041, 3.0),          real(1042, 0.5),
          point(1010, 1, 2, 3),     point(1011, 4, 5, 6),
          point(1012, 7, 8, 9),     point(1013, 0, 0, 1),
          real(1020, -1.25),        bytes(1004, {0, 1, 0xFF, 0x80}),
          str(1005, L"1A2B"),       str(1000, L""),
          str(1002, L"}")};
}
}  // namespace

TEST_F(ObjectXData, EveryKindComesBackInBothItemForms)
{
  OdDbObjectPtr pObject = newObject();
  const std::vector<Group> groups = everyKind(L"MyApp");
  set(pObject, groups);
  EXPECT_EQ(describe(groups), xdataOf(pObject, L"MYAPP"));
  EXPECT_EQ(describe(groups), xdataOf(pObject));
  EXPECT_TRUE(pObject->xData(L"Other").isNull());

  // The narrow form and back again keep every value.
  OdDbXDataStore* pStore = pObject->impl()->m_pXData.get();
  ASSERT_NE(nullptr, pStore);
  EXPECT_FALSE(pStore->m_bR15);
  pStore->convertForm(true, nullptr);
  EXPECT_TRUE(pStore->m_bR15);
  EXPECT_EQ(describe(groups), xdataOf(pObject));
  pStore->convertForm(false, nullptr);
  EXPECT_EQ(describe(groups), xdataOf(pObject));
  EXPECT_TRUE(pObject->isXDataModified());
}

TEST_F(ObjectXData, MergeReplacesRemovesAndKeepsApplications)
{
  OdDbObjectPtr pObject = newObject();
  set(pObject, {str(1001, L"A"), integer(1070, 1), str(1001, L"B"), integer(1070, 2),
                str(1001, L"C"), integer(1070, 3)});
  // Another letter case replaces A in place; an application group alone removes B.
  set(pObject, {str(1001, L"a"), str(1000, L"new"), str(1001, L"B")});
  EXPECT_EQ(describe({str(1001, L"a"), str(1000, L"new"), str(1001, L"C"), integer(1070, 3)}),
            xdataOf(pObject));
  // A new application goes to the end.
  set(pObject, {str(1001, L"D"), real(1040, 1.0)});
  EXPECT_EQ(describe({str(1001, L"D"), real(1040, 1.0)}), xdataOf(pObject, L"d"));
  EXPECT_EQ(describe({str(1001, L"a"), str(1000, L"new"), str(1001, L"C"), integer(1070, 3),
                      str(1001, L"D"), real(1040, 1.0)}),
            xdataOf(pObject));
}

TEST_F(ObjectXData, ChainMustStartWithAnApplication)
{
  OdDbObjectPtr pObject = newObject();
  set(pObject, {str(1001, L"A"), integer(1070, 1)});
  const std::string before = xdataOf(pObject);
  OdResBufPtr pBad = chain({integer(1070, 5), str(1001, L"A")});
  EXPECT_EQ(eInvalidResBuf, errorCode([&] { pObject->setXData(pBad); }));
  EXPECT_EQ(before, xdataOf(pObject));
  pObject->setXData(nullptr);
  EXPECT_EQ(before, xdataOf(pObject));
}

// 63 chunks of 255 bytes take 63 * 257 bytes; a last chunk of n bytes n + 2.
TEST_F(ObjectXData, ItemsReachingTheSizeLimitDropTheApplication)
{
  struct Case
  {
    int lastChunk;
    bool kept;
  };
  for (const Case& c : {Case{190, true}, Case{191, false}})
  {
    SCOPED_TRACE(c.lastChunk);
    OdDbObjectPtr pObject = newObject();
    set(pObject, {str(1001, L"KEEP"), integer(1070, 1), str(1001, L"BIG"), integer(1070, 2)});
    std::vector<Group> groups{str(1001, L"BIG")};
    for (int i = 0; i < 63; ++i)
      groups.push_back(bytes(1004, std::vector<OdUInt8>(255, OdUInt8(i))));
    groups.push_back(bytes(1004, std::vector<OdUInt8>(size_t(c.lastChunk), 7)));
    groups.push_back(str(1001, L"AFTER"));
    groups.push_back(integer(1070, 3));
    set(pObject, groups);
    EXPECT_EQ(describe({str(1001, L"KEEP"), integer(1070, 1)}), xdataOf(pObject, L"KEEP"));
    EXPECT_EQ(c.kept, !pObject->xData(L"BIG").isNull());
    EXPECT_EQ(c.kept, !pObject->xData(L"AFTER").isNull());
  }
}

TEST_F(ObjectXData, ResidentObjectsNameApplicationsAndLayersById)
{
  FakeSymbolTables tables;
  OdDbDatabasePtr pDb(new OdDbDatabase, kOdRxObjAttach);
  const OdDbObjectId acad = tables.add(pDb, L"ACAD", false);
  tables.add(pDb, L"WALLS", true);
  OdDbObjectPtr pObject = newObject();
  pDb->addObject(pObject);

  set(pObject, {str(1001, L"acad"), str(1003, L"WALLS"), str(1003, L"NOSUCHLAYER")});
  EXPECT_TRUE(pObject->impl()->m_pXData->m_bById);
  EXPECT_EQ(describe({str(1001, L"ACAD"), str(1003, L"WALLS"), str(1003, L"")}), xdataOf(pObject));
  // Without translation the layer item is the layer's handle.
  OdResBufPtr pRaw = pObject->impl()->xData(L"ACAD", true);
  EXPECT_EQ(OdString(L"9001"), pRaw->next()->getString());

  // An application the database does not have: the blocks merged before stay.
  OdResBufPtr pUnknown =
      chain({str(1001, L"ACAD"), integer(1070, 1), str(1001, L"UNKNOWN"), integer(1070, 2)});
  EXPECT_EQ(eInvalidRegApp, errorCode([&] { pObject->setXData(pUnknown); }));
  EXPECT_EQ(describe({str(1001, L"ACAD"), integer(1070, 1)}), xdataOf(pObject));
  OdUInt32 offset = 0;
  OdDbXDataBlock block;
  ASSERT_TRUE(pObject->impl()->m_pXData->nextBlock(offset, block));
  EXPECT_EQ(acad, block.appId);
}

TEST_F(ObjectXData, DamagedItemsEndTheChain)
{
  OdDbObjectPtr pObject = newObject();
  set(pObject, {str(1001, L"X"), integer(1070, 5), str(1000, L"abc")});
  OdDbXDataStore* pStore = pObject->impl()->m_pXData.get();
  // The string's count claims 0xFFFF characters the block does not hold.
  OdBinaryData& data = pStore->m_data;
  const OdUInt32 countAt = data.length() - 6 - 2;
  data[countAt] = 0xFF;
  data[countAt + 1] = 0xFF;
  EXPECT_EQ(describe({str(1001, L"X"), integer(1070, 5)}), xdataOf(pObject));
  // A code without a value kind ends it as well.
  data[countAt - 1] = 99;
  EXPECT_EQ(describe({str(1001, L"X"), integer(1070, 5)}), xdataOf(pObject));
}

TEST_F(ObjectXData, TransformMovesWorldItems)
{
  const std::vector<Group> items{str(1001, L"APP"),    point(1010, 1, 2, 3), point(1011, 1, 2, 3),
                                 point(1012, 1, 0, 0), point(1013, 0, 1, 0), real(1040, 2.0),
                                 real(1041, 2.0),      real(1042, 0.5)};
  OdGeMatrix3d mirror;
  mirror.setToScaling(OdGeScale3d(-1, 1, 1), OdGePoint3d::kOrigin);
  struct Case
  {
    const char* name;
    OdGeMatrix3d xform;
    std::vector<Group> expected;
  };
  const Case cases[] = {
      {"translation",
       OdGeMatrix3d::translation(OdGeVector3d(5, 0, 0)),
       {str(1001, L"APP"), point(1010, 1, 2, 3), point(1011, 6, 2, 3), point(1012, 1, 0, 0),
        point(1013, 0, 1, 0), real(1040, 2.0), real(1041, 2.0), real(1042, 0.5)}},
      {"uniform scale",
       OdGeMatrix3d::scaling(2.0, OdGePoint3d::kOrigin),
       {str(1001, L"APP"), point(1010, 1, 2, 3), point(1011, 2, 4, 6), point(1012, 2, 0, 0),
        point(1013, 0, 1, 0), real(1040, 2.0), real(1041, 4.0), real(1042, 1.0)}},
      {"mirror",
       mirror,
       {str(1001, L"APP"), point(1010, 1, 2, 3), point(1011, -1, 2, 3), point(1012, -1, 0, 0),
        point(1013, 0, 1, 0), real(1040, 2.0), real(1041, -2.0), real(1042, -0.5)}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdDbEntityPtr pEntity(new PlainEntity, kOdRxObjAttach);
    set(pEntity, items);
    pEntity->transformXData(c.xform);
    EXPECT_EQ(describe(c.expected), xdataOf(pEntity));
  }
  // Nothing happens to an entity without extended data.
  OdDbEntityPtr pEmpty(new PlainEntity, kOdRxObjAttach);
  pEmpty->transformXData(mirror);
  EXPECT_TRUE(pEmpty->xData().isNull());
}
