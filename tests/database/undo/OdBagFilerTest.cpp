// The bag filer over result-buffer chains and objects as group lists.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "OdBagFiler.h"
#include "../../runtime/RuntimeTestSupport.h"
#include "DbClassesTestSupport.h"
#include "DbObjectGroups.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeScale3d.h"
#include "Ge/OdGeVector3d.h"
#include "OdDbCommonDxfFilerImpl.h"
#include "OdDbDatabase.h"
#include "OdDbDxfFiler.h"
#include "OdDbObject.h"
#include "OdError.h"
#include "OdResBuf.h"
#include "RxDefineMembers.h"
#include "XDataTestSupport.h"

using namespace xdata_test;

namespace bagfiler_test
{
OdResult errorCode(const std::function<void()>& call)
{
  try
  {
    call();
  }
  catch (const OdError& e)
  {
    return e.code();
  }
  return eOk;
}

std::vector<int> codesOf(const OdResBuf* pRb)
{
  std::vector<int> codes;
  for (OdResBufPtr p(pRb); p.get(); p = p->next()) codes.push_back(p->restype());
  return codes;
}

// An object with a subclass of its own: a flag word, a text and a point.
class GroupObject : public OdDbObject
{
 public:
  ODRX_DECLARE_MEMBERS(GroupObject);

  OdInt16 flags = 0;
  OdString text;
  OdGePoint3d point;

  OdResult readDxfFields(OdDbDxfFiler* pFiler) override
  {
    const OdResult result = OdDbObject::readDxfFields(pFiler);
    if (result != eOk) return result;
    if (!pFiler->atSubclassMarker(L"GroupObject")) return eBadDxfSequence;
    while (!pFiler->atEndOfSubclass())
    {
      switch (pFiler->nextGroupCode())
      {
        case 70:
          flags = pFiler->readInt16();
          break;
        case 1:
          text = pFiler->readString();
          break;
        case 10:
          pFiler->readPoint3d(point);
          break;
        default:
          break;
      }
    }
    return eOk;
  }
  void writeDxfFields(OdDbDxfFiler* pFiler) const override
  {
    OdDbObject::writeDxfFields(pFiler);
    pFiler->writeSubclassMarker(L"GroupObject");
    pFiler->writeInt16(70, flags);
    pFiler->writeString(1, text);
    pFiler->writePoint3d(10, point);
  }
};

OdRxObjectPtr GroupObject::pseudoConstructor()
{
  return OdRxObjectPtr(new GroupObject, kOdRxObjAttach);
}

ODRX_DEFINE_MEMBERS_EX(GroupObject, OdDbObject, L"GroupObject", &GroupObject::pseudoConstructor, 0,
                       0, 0, L"GROUPOBJECT", L"Tests", 0)

class BagFiler : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addObjectCoreClasses(*s_classes)
        .add<OdResBuf>()
        .add<OdDbFiler>()
        .add<OdDbDxfFiler>()
        .add<OdDbCommonDxfFilerImpl>()
        .add<OdBagFiler>()
        .add<GroupObject>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  static OdBagFilerPtr bagOver(const std::vector<Group>& groups, OdDbDatabase* pDb = nullptr)
  {
    OdBagFilerPtr pBag = OdBagFiler::createObject();
    OdResBufPtr pChain = groups.empty() ? OdResBufPtr() : chain(groups);
    pBag->attachChain(pDb, 33, pChain.get());
    return pBag;
  }

  static ScopedClasses* s_classes;
};
ScopedClasses* BagFiler::s_classes = nullptr;

TEST_F(BagFiler, ReadingMovesTheCursor)
{
  OdBagFilerPtr pNamed =
      bagOver({objectId(-1, OdDbObjectId::kNull), str(0, L"LINE"), integer(70, 3)});
  EXPECT_EQ(pNamed->filerType(), OdDbFiler::kBagFiler);
  EXPECT_EQ(pNamed->nextGroupCode(), 0);
  EXPECT_EQ(pNamed->readString(), OdString(L"LINE"));
  EXPECT_EQ(pNamed->nextGroupCode(), 70);
  EXPECT_EQ(pNamed->readInt16(), 3);
  EXPECT_EQ(pNamed->nextGroupCode(), -9999);
  EXPECT_EQ(pNamed->nextGroupCode(), -9999);
  EXPECT_TRUE(pNamed->readResBuf().isNull());
  EXPECT_EQ(pNamed->tell(), 3u);

  OdBagFilerPtr pPlain = bagOver({integer(70, 5), real(40, 2.5)});
  EXPECT_EQ(pPlain->nextGroupCode(), 70);
  OdResBufPtr pItem = pPlain->readResBuf();
  ASSERT_FALSE(pItem.isNull());
  EXPECT_EQ(pItem.get(), pPlain->currentItem().get());  // shared, not a copy
  EXPECT_EQ(pItem->restype(), 40);

  OdBagFilerPtr pEmpty = bagOver({});
  EXPECT_EQ(pEmpty->nextGroupCode(), -9999);
  EXPECT_TRUE(pEmpty->atEndOfObject());
  EXPECT_TRUE(pEmpty->atEndOfSubclass());
  EXPECT_FALSE(pEmpty->atExtendedData());
  EXPECT_EQ(pEmpty->tell(), 0u);
}

TEST_F(BagFiler, PushBackRereadsTheGroup)
{
  OdBagFilerPtr pBag = bagOver({integer(70, 1), integer(71, 2), integer(72, 3)});
  // The head too: nothing lies before it, and it is not lost.
  EXPECT_EQ(pBag->nextGroupCode(), 70);
  pBag->pushBackItem();
  EXPECT_EQ(pBag->nextGroupCode(), 70);
  EXPECT_EQ(pBag->nextGroupCode(), 71);
  pBag->pushBackItem();
  EXPECT_EQ(pBag->nextGroupCode(), 71);
  EXPECT_EQ(pBag->nextGroupCode(), 72);
  EXPECT_EQ(pBag->nextGroupCode(), -9999);
  pBag->pushBackItem();  // from past the end to the last buffer
  EXPECT_EQ(pBag->currentItem()->restype(), 72);
}

TEST_F(BagFiler, SeekAndTell)
{
  OdBagFilerPtr pBag = bagOver({objectId(-1, OdDbObjectId::kNull), integer(70, 1), integer(71, 2)});
  EXPECT_EQ(pBag->tell(), 1u);  // past the object name
  pBag->seek(0, 0);
  EXPECT_EQ(pBag->tell(), 0u);
  EXPECT_EQ(pBag->currentItem()->restype(), -1);
  pBag->seek(1, 0);
  EXPECT_EQ(pBag->currentItem()->restype(), 70);
  pBag->seek(10, 0);  // stops at the last buffer
  EXPECT_EQ(pBag->currentItem()->restype(), 71);
  pBag->seek(0, 0);
  pBag->seek(0, 2);
  EXPECT_EQ(pBag->tell(), 2u);
  EXPECT_EQ(pBag->nextGroupCode(), -9999);  // the last buffer counts as read

  struct Case
  {
    OdInt64 offset;
    int origin;
  };
  for (const Case& c : {Case{-1, 0}, Case{1, 2}, Case{0, 1}})
    EXPECT_EQ(errorCode([&] { pBag->seek(c.offset, c.origin); }), eInvalidInput)
        << c.offset << " " << c.origin;
  pBag->seek(3, 7);  // other origins do nothing
  EXPECT_EQ(errorCode([&] { pBag->setPrecision(6); }), eNotApplicable);
  EXPECT_EQ(pBag->precision(), -1);
  EXPECT_FALSE(pBag->includesDefaultValues());
}

TEST_F(BagFiler, GroupTests)
{
  OdBagFilerPtr pBag = bagOver({integer(70, 1), str(100, L"AcDbThing"), str(101, L"Anything"),
                                integer(71, 2), str(1001, L"APP"), integer(1070, 1)});
  EXPECT_EQ(pBag->nextGroupCode(), 70);
  EXPECT_TRUE(pBag->atEndOfSubclass());
  EXPECT_FALSE(pBag->atEndOfObject());
  EXPECT_FALSE(pBag->atSubclassMarker(L"AcDbOther"));
  EXPECT_FALSE(pBag->atSubclassMarker(L"acdbthing"));  // case counts
  EXPECT_EQ(pBag->currentItem()->restype(), 70);       // nothing consumed
  EXPECT_TRUE(pBag->atSubclassMarker(L"AcDbThing"));
  EXPECT_EQ(pBag->currentItem()->restype(), 100);
  EXPECT_TRUE(pBag->atEmbeddedObjectStart());
  EXPECT_EQ(pBag->currentItem()->restype(), 101);
  EXPECT_FALSE(pBag->atEmbeddedObjectStart());
  EXPECT_EQ(pBag->nextGroupCode(), 71);
  EXPECT_TRUE(pBag->atExtendedData());  // a 1001 group is not consumed
  EXPECT_EQ(pBag->currentItem()->restype(), 71);

  OdBagFilerPtr pMarked = bagOver({integer(70, 1), str(1001, L"APP")});
  OdResBufPtr pStart = OdResBuf::newResBuf(-3);
  pMarked->nextGroupCode();
  pMarked->currentItem()->insert(pStart.get());
  EXPECT_TRUE(pMarked->atExtendedData());  // the -3 group is consumed
  EXPECT_EQ(pMarked->currentItem()->restype(), -3);
  EXPECT_EQ(pMarked->nextGroupCode(), 1001);
}

TEST_F(BagFiler, WritesAppendTypedBuffers)
{
  OdBagFilerPtr pBag = bagOver({});
  pBag->writeString(1, L"text");
  pBag->writeInt16(70, -2);
  pBag->writeInt32(90, 70000);
  pBag->writeUInt8(280, 200);
  pBag->writeDouble(40, 0.5, 3);
  pBag->writeAngle(50, 3.0);  // radians stay radians
  pBag->writePoint3d(10, OdGePoint3d(1, 2, 3));
  pBag->writeVector3d(210, OdGeVector3d(0, 0, 1));
  const OdUInt8 bytes[] = {1, 2, 3};
  pBag->writeBinaryChunk(310, bytes, 3);
  pBag->writeXDataStart();
  EXPECT_EQ(codesOf(pBag->chain().get()),
            std::vector<int>({1, 70, 90, 280, 40, 50, 10, 210, 310, -3}));

  OdBagFilerPtr pReader = OdBagFiler::createObject();
  pReader->attachChain(nullptr, 33, pBag->chain().get());
  OdString text;
  pReader->nextGroupCode();
  pReader->readStringValue(text);
  EXPECT_EQ(text, OdString(L"text"));
  pReader->nextGroupCode();
  EXPECT_EQ(pReader->readInt16(), -2);
  pReader->nextGroupCode();
  EXPECT_EQ(pReader->readInt32(), 70000);
  pReader->nextGroupCode();
  EXPECT_EQ(pReader->readUInt8(), 200);
  pReader->nextGroupCode();
  EXPECT_EQ(pReader->readDouble(), 0.5);
  pReader->nextGroupCode();
  EXPECT_EQ(pReader->readAngle(), 3.0);
  pReader->nextGroupCode();
  OdGePoint3d point;
  pReader->readPoint3d(point);
  EXPECT_EQ(point, OdGePoint3d(1, 2, 3));
  pReader->nextGroupCode();
  OdGeVector3d normal;
  pReader->readVector3d(normal);
  EXPECT_EQ(normal, OdGeVector3d(0, 0, 1));
  pReader->nextGroupCode();
  OdBinaryData data;
  pReader->readBinaryChunk(data);
  ASSERT_EQ(data.length(), 3u);
  EXPECT_EQ(data[2], 3);
}

TEST_F(BagFiler, WriteErrorsAppendNothing)
{
  OdBagFilerPtr pBag = bagOver({});
  pBag->writeInt16(70, 1);
  EXPECT_EQ(errorCode([&] { pBag->writeInt16(1, 5); }), eInvalidResBuf);
  EXPECT_EQ(errorCode([&] { pBag->writeString(70, L"x"); }), eInvalidResBuf);
  EXPECT_EQ(errorCode([&] { pBag->writeBinaryChunk(310, nullptr, 4); }), eInvalidInput);
  EXPECT_EQ(codesOf(pBag->chain().get()), std::vector<int>({70}));

  // Reads of the wrong kind, and handles without a database.
  OdBagFilerPtr pReader = bagOver({str(1, L"x"), str(330, L"1F")});
  pReader->nextGroupCode();
  EXPECT_EQ(errorCode([&] { pReader->readInt16(); }), eInvalidResBuf);
  OdGePoint3d point(7, 7, 7);
  EXPECT_EQ(errorCode([&] { pReader->readPoint3d(point); }), eInvalidGroupCode);
  EXPECT_EQ(point, OdGePoint3d(7, 7, 7));
  pReader->nextGroupCode();
  EXPECT_EQ(errorCode([&] { pReader->readObjectId(); }), eNoDatabase);
}

TEST_F(BagFiler, WritingInTheMiddleDropsTheRest)
{
  OdResBufPtr pChain = chain({integer(70, 1), integer(71, 2), integer(72, 3)});
  OdBagFilerPtr pBag = OdBagFiler::createObject();
  pBag->attachChain(nullptr, 33, pChain.get());
  EXPECT_EQ(pBag->nextGroupCode(), 70);
  pBag->writeInt16(75, 9);
  EXPECT_EQ(codesOf(pChain.get()), std::vector<int>({70, 75}));

  OdResBufPtr pSource = chain({real(40, 1.5)});
  pBag->seek(0, 0);
  pBag->writeResBuf(*pSource);
  EXPECT_EQ(codesOf(pChain.get()), std::vector<int>({70, 40}));
  EXPECT_NE(pChain->next().get(), pSource.get());  // a copy
  EXPECT_EQ(pBag->nextGroupCode(), -9999);
}

// Objects as group lists --------------------------------------------------------

TEST_F(BagFiler, ObjectGroupsRoundTrip)
{
  OdDbDatabasePtr pDb(new OdDbDatabase, kOdRxObjAttach);
  OdSmartPtr<GroupObject> pSource(new GroupObject, kOdRxObjAttach);
  pSource->flags = 5;
  pSource->text = L"bag";
  pSource->point = OdGePoint3d(1, 2, 3);
  const OdDbObjectId sourceId = pDb->addObject(pSource);

  OdResBufPtr pList = oddbGetObjectGroups(pSource, OdString());
  ASSERT_FALSE(pList.isNull());
  EXPECT_EQ(pList->restype(), -1);
  EXPECT_EQ(pList->getObjectId(pDb), sourceId);
  EXPECT_EQ(pList->next()->restype(), 0);
  EXPECT_EQ(pList->next()->getString(), OdString(L"GROUPOBJECT"));
  const std::vector<int> codes = codesOf(pList.get());
  EXPECT_EQ(codes, std::vector<int>({-1, 0, 5, 330, 100, 70, 1, 10}));

  OdSmartPtr<GroupObject> pTarget(new GroupObject, kOdRxObjAttach);
  pDb->addObject(pTarget);
  EXPECT_EQ(oddbSetObjectGroups(pTarget, pList), eOk);
  EXPECT_EQ(pTarget->flags, 5);
  EXPECT_EQ(pTarget->text, OdString(L"bag"));
  EXPECT_EQ(pTarget->point, OdGePoint3d(1, 2, 3));

  // The object's own read result comes back unchanged.
  OdResBufPtr pWrongClass = chain({str(0, L"GROUPOBJECT"), str(100, L"Other"), integer(70, 1)});
  EXPECT_EQ(oddbSetObjectGroups(pTarget, pWrongClass), eBadDxfSequence);
  EXPECT_EQ(oddbSetObjectGroups(nullptr, pList), eNullObjectPointer);
  EXPECT_TRUE(oddbGetObjectGroups(nullptr, OdString()).isNull());
}

TEST_F(BagFiler, ExtendedDataInGroupLists)
{
  FakeSymbolTables tables;
  OdDbDatabasePtr pDb(new OdDbDatabase, kOdRxObjAttach);
  for (const wchar_t* app : {L"ALPHA", L"BETA", L"ALPINE"}) tables.add(pDb, app, false);
  OdSmartPtr<GroupObject> pObject(new GroupObject, kOdRxObjAttach);
  pDb->addObject(pObject);
  OdResBufPtr pXData = chain({str(1001, L"ALPHA"), integer(1070, 1), str(1001, L"BETA"),
                              integer(1070, 2), str(1001, L"ALPINE"), integer(1070, 3)});
  pObject->setXData(pXData);

  struct Case
  {
    const wchar_t* app;
    std::vector<int> xdataValues;  // the 1070 values after the -3 group
  };
  const Case cases[] = {{L"", {}},        {L"BETA", {2}},    {L"GAMMA", {}},
                        {L"AL*", {1, 3}}, {L"*", {1, 2, 3}}, {L"Z*", {}}};
  for (const Case& c : cases)
  {
    OdResBufPtr pList = oddbGetObjectGroups(pObject, c.app);
    std::vector<int> values;
    int xdataStarts = 0;
    for (OdResBufPtr p = pList; p.get(); p = p->next())
    {
      if (p->restype() == -3) ++xdataStarts;
      if (p->restype() == 1070) values.push_back(p->getInt16());
    }
    EXPECT_EQ(values, c.xdataValues) << OdString(c.app).c_str();
    EXPECT_EQ(xdataStarts, c.xdataValues.empty() ? 0 : 1) << OdString(c.app).c_str();
  }

  // Setting from a list replaces the extended data of the listed applications.
  OdSmartPtr<GroupObject> pTarget(new GroupObject, kOdRxObjAttach);
  pDb->addObject(pTarget);
  OdResBufPtr pList = oddbGetObjectGroups(pObject, L"BETA");
  for (OdResBufPtr p = pList; p.get(); p = p->next())
    if (p->restype() == 1070) p->setInt16(20);
  EXPECT_EQ(oddbSetObjectGroups(pTarget, pList), eOk);
  EXPECT_EQ(describe(pTarget->xData(L"BETA").get()),
            describe({str(1001, L"BETA"), integer(1070, 20)}));
  EXPECT_TRUE(pTarget->xData(L"ALPHA").isNull());
}
}  // namespace bagfiler_test
