// Extended data items from and to DXF groups, removing byte ranges, angles and the search by text.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "../../runtime/RuntimeTestSupport.h"
#include "DbClassesTestSupport.h"
#include "OdBagFiler.h"
#include "OdDbXDataStore.h"
#include "OdStaticRxObject.h"
#include "OdDbXrecDxfFiler.h"
#include "OdDbXrecord.h"
#include "OdDbXrecordIterator.h"
#include "OdResBuf.h"
#include "OdXDataIterator.h"
#include "XDataTestSupport.h"

using namespace xdata_test;

namespace
{
class XDataDxfItems : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addObjectCoreClasses(*s_classes)
        .add<OdResBuf>()
        .add<OdDbXrecord>()
        .add<OdDbXrecordIterator>()
        .add<OdXDataIterator>()
        .add<OdDbFiler>()
        .add<OdDbDxfFiler>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  // Reads every group of the xrecord into extended data items.
  static OdBinaryData itemsFrom(OdDbXrecord* pXrec, OdDbDatabase* pDb, bool bR15 = true)
  {
    OdBinaryData data;
    OdXDataIteratorPtr pIter = OdDbXDataStore::newIterator(&data, 0, 0, bR15, false);
    OdDbXrecDxfFiler reader(pXrec, pDb);
    while (!reader.atEndOfSubclass())
    {
      pIter->setPosition(data.length());
      EXPECT_TRUE(pIter->dxfInItem(&reader));
    }
    return data;
  }

  // Writes every item as a DXF group into a new xrecord.
  static OdDbXrecordPtr groupsOf(OdBinaryData& data, OdDbDatabase* pDb, bool bR15 = true)
  {
    OdDbXrecordPtr pOut = OdDbXrecord::createObject();
    OdDbXrecDxfFiler writer(pOut.get(), pDb);
    OdXDataIteratorPtr pIter = OdDbXDataStore::newIterator(&data, 0, data.length(), bR15, false);
    while (!pIter->done()) EXPECT_TRUE(pIter->dxfOutItem(&writer));
    return pOut;
  }

  static std::string describeXrecord(const OdDbXrecord* pXrec)
  {
    OdResBufPtr pChain = pXrec->resBufChain();
    return describe(pChain.get());
  }

  static ScopedClasses* s_classes;
};
ScopedClasses* XDataDxfItems::s_classes = nullptr;

// Three items: 1000 "ab", 1070 7, 1040 2.5.
OdBinaryData threeItems(bool bR15 = true)
{
  OdBinaryData data;
  OdXDataIteratorPtr pIter = OdDbXDataStore::newIterator(&data, 0, 0, bR15, false);
  pIter->setString(1000, OdString(L"ab"));
  pIter->next();
  pIter->setInt16(1070, 7);
  pIter->next();
  pIter->setDouble(1040, 2.5);
  return data;
}
}  // namespace

TEST_F(XDataDxfItems, GroupsRoundTripThroughItems)
{
  OdDbXrecordPtr pIn = OdDbXrecord::createObject();
  {
    OdDbXrecDxfFiler writer(pIn.get(), nullptr);
    writer.writeString(1000, OdString(L"abc"));
    writer.writeString(1002, OdString(L"{"));
    writer.writeInt16(1070, -7);
    writer.writeInt32(1071, 70000);
    writer.writeDouble(1040, 2.5);
    writer.writePoint3d(1010, OdGePoint3d(1, 2, 3));
    const OdUInt8 bytes[] = {1, 2, 3};
    writer.writeBinaryChunk(1004, bytes, 3);
    writer.writeHandle(1005, OdDbHandle(0x1A2B));
    writer.writeString(1002, OdString(L"}"));
  }
  for (bool bR15 : {true, false})
  {
    SCOPED_TRACE(bR15);
    OdBinaryData data = itemsFrom(pIn, nullptr, bR15);
    OdDbXrecordPtr pOut = groupsOf(data, nullptr, bR15);
    EXPECT_EQ(describeXrecord(pIn), describeXrecord(pOut));
  }
}

// A layer travels by name in DXF and is kept as its record's handle.
TEST_F(XDataDxfItems, LayerNamesAndKindsWithoutDxfForm)
{
  OdDbDatabasePtr pDb = OdDbDatabase::createObject();
  FakeSymbolTables tables;
  tables.add(pDb.get(), OdString(L"Walls"), true, 0x2F);
  OdStaticRxObject<OdBagFiler> in;
  OdResBufPtr pGroups = chain({str(1003, L"WALLS"), str(1003, L"Nowhere"), str(330, L"")});
  in.attachChain(pDb.get(), 33, pGroups.get());
  OdBinaryData data;
  OdXDataIteratorPtr pIter = OdDbXDataStore::newIterator(&data, 0, 0, true, false);
  ASSERT_TRUE(pIter->dxfInItem(&in));
  ASSERT_TRUE(pIter->dxfInItem(&in));
  // An object id group is no extended data: nothing stored, nothing moved.
  const OdUInt32 length = data.length();
  EXPECT_FALSE(pIter->dxfInItem(&in));
  EXPECT_EQ(length, data.length());
  EXPECT_EQ(length, pIter->position());

  OdXDataIteratorPtr pHandles = OdDbXDataStore::newIterator(&data, 0, data.length(), true, true);
  EXPECT_EQ(OdUInt64(0x2F), pHandles->getHandle());
  pHandles->next();
  EXPECT_EQ(OdUInt64(0), pHandles->getHandle()) << "a layer the table does not hold";

  // Out again under the record's own name; the unknown layer writes nothing.
  OdStaticRxObject<OdBagFiler> out;
  out.attachChain(pDb.get(), 33, nullptr);
  OdXDataIteratorPtr pOut = OdDbXDataStore::newIterator(&data, 0, data.length(), true, false);
  EXPECT_TRUE(pOut->dxfOutItem(&out));
  EXPECT_TRUE(pOut->dxfOutItem(&out));
  EXPECT_TRUE(pOut->done());
  OdResBufPtr pWritten = out.chain();
  EXPECT_EQ("1003: Walls\n", describe(pWritten.get()));

  // A code byte without value kind (1072) writes nothing and stays.
  OdBinaryData bad;
  bad.append(OdUInt8(72));
  bad.append(OdUInt8(0));
  OdXDataIteratorPtr pBad = OdDbXDataStore::newIterator(&bad, 0, bad.length(), true, false);
  EXPECT_FALSE(pBad->dxfOutItem(&out));
  EXPECT_EQ(0u, pBad->position());
}

TEST_F(XDataDxfItems, OversizedValuesAreCutToTheFieldWidths)
{
  OdDbXrecordPtr pIn = OdDbXrecord::createObject();
  {
    OdDbXrecDxfFiler writer(pIn.get(), nullptr);
    std::vector<OdUInt8> chunk(300, 0xAB);
    writer.writeBinaryChunk(1004, chunk.data(), OdUInt32(chunk.size()));
    writer.writeInt16(1070, 1);
  }
  OdBinaryData data = itemsFrom(pIn, nullptr);
  // One code byte, the length byte and 255 bytes; then the next item.
  ASSERT_EQ(1u + 1u + 255u + 3u, data.length());
  OdXDataIteratorPtr pIter = OdDbXDataStore::newIterator(&data, 0, data.length(), true, false);
  OdBinaryData read;
  pIter->getBinaryChunk(read);
  EXPECT_EQ(255u, read.length());
  pIter->next();
  EXPECT_EQ(1070, pIter->curRestype());
  EXPECT_EQ(1, pIter->getInt16());
}

TEST_F(XDataDxfItems, RemovingRanges)
{
  struct Case
  {
    OdUInt32 first;
    OdUInt32 last;
    OdResult error;
    std::vector<int> codesLeft;
  };
  // The items are 6 bytes (1000 "ab", narrow), 3 bytes (1070) and 9 bytes (1040).
  const Case cases[] = {
      {6, 9, eOk, {1000, 1040}},
      {0, 6, eOk, {1070, 1040}},
      {9, 18, eOk, {1000, 1070}},
      {4, 4, eOk, {1000, 1070, 1040}},
      {0, 18, eOk, {}},
      {0, 19, eInvalidInput, {1000, 1070, 1040}},
      {7, 6, eInvalidInput, {1000, 1070, 1040}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << c.first << ".." << c.last);
    OdBinaryData data = threeItems();
    ASSERT_EQ(18u, data.length());
    OdXDataIteratorPtr pIter = OdDbXDataStore::newIterator(&data, 0, data.length(), true, false);
    EXPECT_EQ(c.error, errorCode([&] { pIter->removeRange(c.first, c.last); }));
    if (c.error == eOk)
    {
      EXPECT_EQ(c.first, pIter->position());
    }
    std::vector<int> codes;
    OdXDataIteratorPtr pWalk = OdDbXDataStore::newIterator(&data, 0, data.length(), true, false);
    while (!pWalk->done())
    {
      codes.push_back(pWalk->curRestype());
      pWalk->next();
    }
    EXPECT_EQ(c.codesLeft, codes);
    if (c.codesLeft.empty())
    {
      EXPECT_EQ(0u, data.physicalLength()) << "an emptied array keeps no buffer";
    }
    else
    {
      EXPECT_EQ(data.length(), data.physicalLength());
    }
  }
}

TEST_F(XDataDxfItems, AnglesAndTheSearchByText)
{
  OdBinaryData data;
  OdXDataIteratorPtr pIter = OdDbXDataStore::newIterator(&data, 0, 0, false, false);
  pIter->setAngle(1040, 1.25);
  EXPECT_EQ(1.25, pIter->getAngle());
  pIter->setAngle(1040, std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(0.0, pIter->getAngle()) << "a NaN reads as 0";
  pIter->next();
  pIter->setString(1000, OdString(L"Alpha"));
  pIter->next();
  pIter->setInt16(1070, 3);
  pIter->next();
  pIter->setString(1000, OdString(L"beta"));
  const OdUInt32 betaAt = pIter->position();

  OdXDataIteratorPtr pFind = OdDbXDataStore::newIterator(&data, 0, data.length(), false, false);
  EXPECT_TRUE(pFind->findString(1000, OdString(L"BETA"), true));
  EXPECT_EQ(betaAt, pFind->position());
  EXPECT_FALSE(pFind->findString(1000, OdString(L"gamma"), true));
  EXPECT_TRUE(pFind->done());
  // Without restart the search goes on from where it stands.
  pFind->setPosition(betaAt);
  EXPECT_FALSE(pFind->findString(1000, OdString(L"alpha")));
}

// Groups of kinds items have but outside the extended data codes are refused:
// an item keeps its code in one byte above 1000, so code 1 would have come
// back as 1025 (no kind at all) and 1072 as 1000. Found by random mutation of
// xrecord data read through the xrecord DXF filer.
TEST_F(XDataDxfItems, GroupsOutsideExtendedDataCodesAreRefused)
{
  OdDbXrecordPtr pIn = OdDbXrecord::createObject();
  {
    OdDbXrecDxfFiler writer(pIn.get(), nullptr);
    writer.writeString(1000, OdString(L"ab"));
    writer.writeString(1, OdString(L"text"));
    writer.writeInt16(70, 3);
    writer.writeDouble(40, 2.5);
    writer.writePoint3d(10, OdGePoint3d(1, 2, 3));
    writer.writeString(999, OdString(L"comment"));
    writer.writeInt16(1070, 7);
  }
  for (bool bR15 : {true, false})
  {
    SCOPED_TRACE(bR15);
    OdBinaryData data;
    OdXDataIteratorPtr pIter = OdDbXDataStore::newIterator(&data, 0, 0, bR15, false);
    OdDbXrecDxfFiler reader(pIn.get(), nullptr);
    std::vector<bool> taken;
    while (!reader.atEndOfSubclass())
    {
      const OdUInt32 length = data.length();
      pIter->setPosition(length);
      taken.push_back(pIter->dxfInItem(&reader));
      if (!taken.back()) { EXPECT_EQ(length, data.length()) << "nothing stored"; }
    }
    EXPECT_EQ((std::vector<bool>{true, false, false, false, false, false, true}), taken);
    OdDbXrecordPtr pOut = groupsOf(data, nullptr, bR15);
    EXPECT_EQ("1000: ab\n1070: 7\n", describeXrecord(pOut));
  }
}
