// The linetype definition writer: the lines of one linetype, the numbers and
// complex elements in them, the encodings and the walk over the table.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "DbClassesTestSupport.h"
#include "DbLinetypeText.h"
#include "DbLinetypeTextImpl.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbRegAppTable.h"
#include "OdDbRegAppTableRecord.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableIterator.h"
#include "OdDbSymbolTableRecord.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdMemoryStream.h"
#include "OdResBuf.h"

namespace
{
std::string bytesOf(OdStreamBuf* pStream)
{
  std::string bytes(size_t(pStream->length()), '\0');
  pStream->rewind();
  if (!bytes.empty()) pStream->getBytes(&bytes[0], OdUInt32(bytes.size()));
  return bytes;
}

class LinetypeTextTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addDictionaryClasses(*s_classes)
        .add<OdResBuf>()
        .add<OdDbSymbolTable>()
        .add<OdDbSymbolTableIterator>()
        .add<OdDbSymbolTableRecord>()
        .add<OdDbRegAppTable>()
        .add<OdDbRegAppTableRecord>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  // A database whose linetype table (a stand-in table: linetype tables are
  // not built yet) holds the records that are never written.
  void SetUp() override
  {
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    OdDbRegAppTablePtr pTable = OdDbRegAppTable::createObject();
    m_tableId = m_pDb->addObject(pTable);
    for (const wchar_t* name : {L"ByBlock", L"ByLayer", L"Continuous"}) add(pTable, name);
    m_pDb->impl()->m_linetypeTableId = m_tableId;
    // Any resident object serves as the text style of a complex element.
    m_styleId = m_pDb->addObject(OdDbDictionary::createObject());
  }
  void TearDown() override { m_pDb.release(); }

  static OdDbObjectId add(OdDbSymbolTable* pTable, const OdString& name)
  {
    OdDbRegAppTableRecordPtr pRecord = OdDbRegAppTableRecord::createObject();
    pRecord->setName(name);
    return pTable->add(pRecord);
  }
  OdDbObjectId addRecord(const OdString& name)
  {
    OdDbSymbolTablePtr pTable = m_tableId.openObjectOrThrow(kOpenForWrite);
    return add(pTable, name);
  }

  std::string writeAll(OdUInt32 code)
  {
    OdStreamBufPtr pStream = OdMemoryStream::createNew();
    oddbWriteLinetypeDefinitions(m_pDb, pStream, code);
    return bytesOf(pStream);
  }

  // The two lines of one linetype as narrow text; complex elements get the
  // shape TRACK1 of the style "shapes.shx".
  static std::string lines(const OdDbLinetypeText& linetype)
  {
    OdStreamBufPtr pStream = OdMemoryStream::createNew();
    oddbWriteLinetypeLines(pStream, 1, linetype, [](const OdDbLinetypeDashText&) {
      return OdDbLinetypeElementStyle{L"TRACK1", L"shapes.shx"};
    });
    return bytesOf(pStream);
  }

  OdDbLinetypeDashText element(double length) const
  {
    OdDbLinetypeDashText dash;
    dash.length = length;
    dash.styleId = m_styleId;
    return dash;
  }

  static ScopedClasses* s_classes;
  OdDbDatabasePtr m_pDb;
  OdDbObjectId m_tableId;
  OdDbObjectId m_styleId;
};
ScopedClasses* LinetypeTextTest::s_classes = nullptr;
}  // namespace

TEST_F(LinetypeTextTest, PlainDashes)
{
  OdDbLinetypeText dashed;
  dashed.name = L"DASHED";
  dashed.description = L"Dashes";
  dashed.dashes.resize(2);
  dashed.dashes[0].length = 0.5;
  dashed.dashes[1].length = -0.25;
  EXPECT_EQ(lines(dashed), "*DASHED,Dashes\r\nA,.5,-.25\r\n");

  OdDbLinetypeText fit;
  fit.name = L"FIT";
  fit.scaledToFit = true;
  fit.dashes.resize(3);
  fit.dashes[0].length = 0.0;
  fit.dashes[1].length = 1.0;
  fit.dashes[2].length = -0.5;
  EXPECT_EQ(lines(fit), "*FIT,\r\nS,0,1.,-.5\r\n");

  OdDbLinetypeText empty;
  empty.name = L"A,B \"q\"";
  EXPECT_EQ(lines(empty), "*A,B \"q\",\r\nA\r\n");
}

TEST_F(LinetypeTextTest, ComplexElements)
{
  const double kDegree = 3.141592653589793 / 180.0;
  struct Case
  {
    const char* what;
    OdDbLinetypeDashText dash;
    const char* pattern;
  };
  std::vector<Case> cases;
  {
    OdDbLinetypeDashText d = element(0.0);
    d.scale = 0.25;
    cases.push_back({"shape with scale", d, "A,0,[TRACK1,shapes.shx,s=.25]"});
  }
  cases.push_back({"nothing but content", element(-0.2), "A,-.2,[TRACK1,shapes.shx]"});
  {
    OdDbLinetypeDashText d = element(0.0);
    d.text = L"GAS";
    d.rotation = 90.0 * kDegree;
    cases.push_back({"text, relative rotation", d, "A,0,[\"GAS\",shapes.shx,r=90]"});
  }
  {
    OdDbLinetypeDashText d = element(0.0);
    d.rotationIsAbsolute = true;
    cases.push_back({"absolute rotation 0", d, "A,0,[TRACK1,shapes.shx,a=0]"});
  }
  {
    OdDbLinetypeDashText d = element(0.0);
    d.isUpright = true;
    d.rotationIsAbsolute = true;
    d.rotation = 22.5 * kDegree;
    cases.push_back({"upright wins", d, "A,0,[TRACK1,shapes.shx,u=22.5]"});
  }
  {
    OdDbLinetypeDashText d = element(0.0);
    d.offset.set(-0.1, 0.05);
    cases.push_back({"offset", d, "A,0,[TRACK1,shapes.shx,x=-.1,y=.05]"});
  }
  {
    OdDbLinetypeDashText d = element(0.0);
    d.offset.set(0.0, 2.0);
    d.scale = 1.0;
    cases.push_back({"offset y only", d, "A,0,[TRACK1,shapes.shx,y=2.,s=1.]"});
  }
  {
    OdDbLinetypeDashText d = element(0.0);
    d.offset.set(1e-12, 0.0);
    cases.push_back({"offset within tolerance", d, "A,0,[TRACK1,shapes.shx]"});
  }
  {
    OdDbLinetypeDashText d = element(0.0);
    d.rotation = std::numeric_limits<double>::quiet_NaN();
    cases.push_back({"rotation not a number", d, "A,0,[TRACK1,shapes.shx,r=NaN]"});
  }
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDbLinetypeText linetype;
    linetype.name = L"X";
    linetype.dashes.push_back(c.dash);
    EXPECT_EQ(lines(linetype), std::string("*X,\r\n") + c.pattern + "\r\n");
  }
}

TEST_F(LinetypeTextTest, EncodingCodes)
{
  struct Case
  {
    OdUInt32 code;
    int encoding;
  };
  const Case cases[] = {{1, 1},  {11, 2}, {21, 3}, {22, 3},  {23, 4}, {31, 5},
                        {32, 5}, {33, 6}, {0, 3},  {5, 3},   {12, 3}, {0xFFFFFFFFu, 3}};
  for (const Case& c : cases) EXPECT_EQ(oddbLinetypeTextEncoding(c.code), c.encoding) << c.code;
}

TEST_F(LinetypeTextTest, OnlyStandardLinetypesGiveTheMarkAlone)
{
  EXPECT_EQ(writeAll(1), "");
  EXPECT_EQ(writeAll(11), "\xEF\xBB\xBF");
  EXPECT_EQ(writeAll(22), "\xFF\xFE");
  EXPECT_EQ(writeAll(23), "\xFE\xFF");
  EXPECT_EQ(writeAll(31), std::string("\xFF\xFE\0\0", 4));
  EXPECT_EQ(writeAll(33), std::string("\0\0\xFE\xFF", 4));
  for (OdUInt32 code : {0u, 5u, 21u}) EXPECT_EQ(writeAll(code), writeAll(22)) << code;
  EXPECT_EQ(writeAll(32), writeAll(31));
}

TEST_F(LinetypeTextTest, ErasedLinetypesAreNotWritten)
{
  const OdDbObjectId id = addRecord(L"DASHED");
  {
    OdDbObjectPtr pRecord = id.openObjectOrThrow(kOpenForWrite);
    pRecord->erase();
  }
  EXPECT_EQ(writeAll(11), "\xEF\xBB\xBF");
}

TEST_F(LinetypeTextTest, ARecordOfAnotherClassStopsTheWalk)
{
  addRecord(L"DASHED");
  OdStreamBufPtr pStream = OdMemoryStream::createNew();
  bool refused = false;
  try
  {
    oddbWriteLinetypeDefinitions(m_pDb, pStream, 11);
  }
  catch (const OdError_NotThatKindOfClass&)
  {
    refused = true;
  }
  EXPECT_TRUE(refused);
  // What was written stays written.
  EXPECT_EQ(bytesOf(pStream), "\xEF\xBB\xBF");
}

TEST_F(LinetypeTextTest, ATableThatIsNoTableOrMissing)
{
  OdStreamBufPtr pStream = OdMemoryStream::createNew();
  m_pDb->impl()->m_linetypeTableId = m_styleId;
  bool refused = false;
  try
  {
    oddbWriteLinetypeDefinitions(m_pDb, pStream, 11);
  }
  catch (const OdError_NotThatKindOfClass&)
  {
    refused = true;
  }
  EXPECT_TRUE(refused);
  m_pDb->impl()->m_linetypeTableId = OdDbObjectId();
  EXPECT_NE(errorCode([&] { oddbWriteLinetypeDefinitions(m_pDb, pStream, 11); }), eOk);
  EXPECT_EQ(pStream->length(), 0u);
}
