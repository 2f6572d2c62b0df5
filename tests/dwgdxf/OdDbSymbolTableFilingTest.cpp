// Symbol tables and their records in DWG and DXF form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OdDbDatabaseImpl.h"
#include "OdDbSymbolTableImpl.h"
#include "OdDbSymbolTableRecordImpl.h"
#include "OdDbSymbolTablesImpl.h"
#include "../database/DbClassesTestSupport.h"
#include "../runtime/RuntimeTestSupport.h"
#include "DwgRoundTripSupport.h"
#include "DxfRoundTripSupport.h"
#include "OdDbAsciiDxfFilerImpl.h"
#include "OdDbAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDimStyleTable.h"
#include "OdDbFilerController.h"
#include "OdDbRegAppTable.h"
#include "OdDbRegAppTableRecord.h"
#include "OdDbStub.h"
#include "OdDwgStream.h"
#include "OdFlatMemStream.h"
#include "OdMemoryStream.h"
#include "OdResBuf.h"
#include "OdStaticRxObject.h"
#include "RxObjectImpl.h"

namespace symtab_filing_test
{
using dwg_round_trip::KindStream;

// Reads the records of a DXF table: each registered application record that
// a group 0 "APPID" starts becomes a new resident object.
class RecordLoader : public OdDbFilerController
{
 public:
  OdDbDxfFiler* pFiler = nullptr;
  OdRxObjectPtr loadObject() override
  {
    pFiler->nextGroupCode();
    if (pFiler->readString() != OdString(L"APPID"))
    {
      pFiler->pushBackItem();
      return OdRxObjectPtr();
    }
    OdDbRegAppTableRecordPtr pRecord = OdDbRegAppTableRecord::createObject();
    database()->addObject(pRecord);
    pRecord->dxfIn(pFiler);
    return OdRxObjectPtr(pRecord.get());
  }
};

class Findings : public OdDbAuditInfo
{
 public:
  std::vector<std::wstring> values;
  using OdDbAuditInfo::printError;
  void printError(const OdString&, const OdString& value, const OdString&,
                  const OdString& defaultValue) override
  {
    values.push_back(text(value) + L" / " + text(defaultValue));
  }
};

class SymTabFilingTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addObjectCoreClasses(*s_classes)
        .add<OdResBuf>()
        .add<OdDbSymbolTable>()
        .add<OdDbSymbolTableIterator>()
        .add<OdDbSymbolTableRecord>()
        .add<OdDbRegAppTable>()
        .add<OdDbRegAppTableRecord>()
        .add<OdDbDimStyleTable>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  void SetUp() override
  {
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    m_pTable = newTable();
  }
  void TearDown() override
  {
    m_pTable.release();
    m_pDb.release();
  }

  OdDbRegAppTablePtr newTable()
  {
    OdDbRegAppTablePtr pTable = OdDbRegAppTable::createObject();
    m_pDb->addObject(pTable);
    return pTable;
  }
  OdDbObjectId add(const OdString& name, OdUInt8 flags = 0)
  {
    OdDbRegAppTableRecordPtr pRecord = OdDbRegAppTableRecord::createObject();
    pRecord->setName(name);
    OdDbSymbolTableRecordImpl::getImpl(pRecord)->setFlags(flags);
    return m_pTable->add(pRecord);
  }
  static OdDbSymbolTableImpl* impl(const OdDbSymbolTable* pTable)
  {
    return OdDbSymbolTableImpl::getImpl(pTable);
  }
  static std::vector<OdDbObjectId> items(const OdDbSymbolTable* pTable)
  {
    std::vector<OdDbObjectId> out;
    for (OdUInt32 i = 0; i < impl(pTable)->items().length(); ++i)
      out.push_back(impl(pTable)->items()[i].getVal());
    return out;
  }
  void setVisRetain(bool on) { OdDbDatabaseImpl::getImpl(m_pDb)->m_VISRETAIN = on; }

  OdBinaryData writeFile(const OdDbObject* pObject, int version)
  {
    m_controller.attachDatabase(version, m_pDb);
    return dwg_round_trip::writeFile(m_controller, pObject, version);
  }
  void readFile(OdDbObject* pObject, OdBinaryData& data, int version)
  {
    m_controller.attachDatabase(version, m_pDb);
    dwg_round_trip::readFile(m_controller, pObject, data, version);
  }
  OdBinaryData writeStream(const OdDbObject* pObject, OdDbFiler::FilerType kind, int version = 33)
  {
    return dwg_round_trip::writeStream(m_pDb, pObject, kind, version);
  }
  void readStream(OdDbObject* pObject, OdBinaryData& data, OdDbFiler::FilerType kind,
                  int version = 33)
  {
    dwg_round_trip::readStream(m_pDb, pObject, data, kind, version);
  }

  // The table (closed first: an object open for write is not written to a
  // file) as ASCII DXF of the version.
  std::string writeDxf(const OdDbObjectId& id, int version)
  {
    m_pTable.release();
    OdDbObjectPtr pObject = id.openObject();
    return dxf_round_trip::writeAscii(m_controller, m_pDb, pObject, version);
  }
  // Reads a table (after its group 0) and its records; answers the text of
  // the group that follows.
  OdString readDxf(OdDbObject* pTable, const std::string& bytes, int version,
                   OdAuditInfo* pAudit = nullptr)
  {
    m_loader.setAuditInfo(pAudit);
    OdStreamBufPtr pIn;
    OdSmartPtr<OdDbDxfFiler> pFiler = dxf_round_trip::openAscii(m_loader, m_pDb, m_input, pIn, bytes, version);
    m_loader.pFiler = pFiler;
    EXPECT_EQ(0, pFiler->nextGroupCode());
    EXPECT_EQ(eOk, pTable->dxfIn(pFiler));
    pFiler->nextGroupCode();
    return pFiler->readString();
  }
  void clearSaved()
  {
    static_cast<OdDbStub*>(m_pTable->objectId())->clearFlags(OdDbStub::kSaved);
    for (OdUInt32 i = 0; i < impl(m_pTable)->items().length(); ++i)
    {
      OdDbStub* pStub = impl(m_pTable)->items()[i].getVal();
      if (pStub) pStub->clearFlags(OdDbStub::kSaved);
    }
  }

  static ScopedClasses* s_classes;
  OdDbDatabasePtr m_pDb;
  OdDbRegAppTablePtr m_pTable;
  OdStaticRxObject<OdDbFilerController> m_controller;
  OdStaticRxObject<RecordLoader> m_loader;
  std::string m_input;
};
ScopedClasses* SymTabFilingTest::s_classes = nullptr;

bool contains(const std::string& text, const std::string& part)
{
  return text.find(part) != std::string::npos;
}

TEST_F(SymTabFilingTest, TableDwgRoundTripByFilerAndVersion)
{
  const OdDbObjectId b = add(L"Beta");
  const OdDbObjectId a = add(L"alpha");
  const OdDbObjectId hole = add(L"Hole");
  impl(m_pTable)->removeRecordId(m_pTable, hole);
  impl(m_pTable)->items().append(OdSymbolTableItem());
  for (int version : {21, 23, 27, 33})
  {
    SCOPED_TRACE(version);
    OdBinaryData data = writeFile(m_pTable, version);
    OdDbRegAppTablePtr pCopy = newTable();
    readFile(pCopy, data, version);
    // Trailing holes are dropped from a file, inner ones stay.
    EXPECT_EQ((std::vector<OdDbObjectId>{b, a}), items(pCopy));
    EXPECT_FALSE(impl(pCopy)->isSorted());
    EXPECT_EQ(a, pCopy->getRecordId(L"ALPHA"));
    EXPECT_EQ(b, pCopy->getRecordId(L"beta"));
  }
  OdBinaryData undo = writeStream(m_pTable, OdDbFiler::kUndoFiler);
  OdDbRegAppTablePtr pUndo = newTable();
  readStream(pUndo, undo, OdDbFiler::kUndoFiler);
  EXPECT_EQ((std::vector<OdDbObjectId>{b, a, OdDbObjectId(), OdDbObjectId()}), items(pUndo));
  EXPECT_EQ(2u, impl(pUndo)->index().length());
}

TEST_F(SymTabFilingTest, DependentRecordsStayOutOfFiles)
{
  const OdDbObjectId plain = add(L"Plain");
  const OdDbObjectId dependent = add(L"XREF|APP", 0x10);
  OdBinaryData data = writeFile(m_pTable, 33);
  OdDbRegAppTablePtr pCopy = newTable();
  readFile(pCopy, data, 33);
  EXPECT_EQ((std::vector<OdDbObjectId>{plain}), items(pCopy));
  OdBinaryData copy = writeStream(m_pTable, OdDbFiler::kCopyFiler);
  OdDbRegAppTablePtr pCopied = newTable();
  readStream(pCopied, copy, OdDbFiler::kCopyFiler);
  EXPECT_EQ((std::vector<OdDbObjectId>{plain, dependent}), items(pCopied));
}

TEST_F(SymTabFilingTest, RecordDwgFieldsByVersion)
{
  struct Case
  {
    int version;
    OdUInt8 flags;
    const wchar_t* name;
    OdUInt8 expected;
  };
  const Case cases[] = {
      {21, 0x20, L"App", 0x60},  // referenced comes back with the resolved flag
      {25, 0x00, L"App", 0x40}, {33, 0x60, L"App", 0x00},  // the later form carries dependence only
      {33, 0x10, L"App", 0x00},  // dependent without block nor bar: no longer dependent
      {21, 0x30, L"App", 0x40},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.version);
    OdDbRegAppTableRecordPtr pRecord = OdDbRegAppTableRecord::createObject();
    m_pDb->addObject(pRecord);
    OdDbSymbolTableRecordImpl::getImpl(pRecord)->setNameRaw(c.name);
    OdDbSymbolTableRecordImpl::getImpl(pRecord)->setFlags(c.flags);
    OdBinaryData data = writeFile(pRecord, c.version);
    OdDbRegAppTableRecordPtr pBack = OdDbRegAppTableRecord::createObject();
    m_pDb->addObject(pBack);
    readFile(pBack, data, c.version);
    EXPECT_EQ(std::wstring(c.name), text(pBack->name()));
    EXPECT_EQ(c.expected, OdDbSymbolTableRecordImpl::getImpl(pBack)->getFlags());
  }
  // Other filers carry the whole flags byte.
  OdDbRegAppTableRecordPtr pRecord = OdDbRegAppTableRecord::createObject();
  m_pDb->addObject(pRecord);
  OdDbSymbolTableRecordImpl::getImpl(pRecord)->setNameRaw(L"Undo");
  OdDbSymbolTableRecordImpl::getImpl(pRecord)->setFlags(0x75);
  OdBinaryData undo = writeStream(pRecord, OdDbFiler::kUndoFiler);
  OdDbRegAppTableRecordPtr pBack = OdDbRegAppTableRecord::createObject();
  m_pDb->addObject(pBack);
  readStream(pBack, undo, OdDbFiler::kUndoFiler);
  EXPECT_EQ(0x75, OdDbSymbolTableRecordImpl::getImpl(pBack)->getFlags());
}

TEST_F(SymTabFilingTest, DependentRecordWithBarIsErasedWithoutVisRetain)
{
  for (bool visRetain : {false, true})
  {
    setVisRetain(visRetain);
    OdDbRegAppTableRecordPtr pRecord = OdDbRegAppTableRecord::createObject();
    m_pDb->addObject(pRecord);
    OdDbSymbolTableRecordImpl::getImpl(pRecord)->setNameRaw(L"XREF|APP");
    OdDbSymbolTableRecordImpl::getImpl(pRecord)->setFlags(0x30);
    OdBinaryData data = writeFile(pRecord, 33);
    OdDbRegAppTableRecordPtr pBack = OdDbRegAppTableRecord::createObject();
    m_pDb->addObject(pBack);
    m_controller.attachDatabase(33, m_pDb);
    OdStaticRxObject<OdDwgR21FileSplitStream> in;
    in.attachRead(&data, &m_controller);
    in.locateStreams();
    const OdDbObjectId backId = pBack->objectId();
    EXPECT_EQ(visRetain ? eOk : eObjectWasErased, pBack->readDwgFields(&in));
    EXPECT_EQ(!visRetain, backId.isErased());
    EXPECT_EQ(0x10, OdDbSymbolTableRecordImpl::getImpl(pBack)->getFlags());
  }
}

TEST_F(SymTabFilingTest, DxfTableWithRecordsRoundTrip)
{
  add(L"ACAD");
  add(L"Mine", 0x40);
  const OdDbObjectId erased = add(L"Gone");
  static_cast<OdDbStub*>(erased)->setFlags(OdDbStub::kErased);
  const OdDbObjectId tableId = m_pTable->objectId();
  const std::string text23 = writeDxf(tableId, 23);
  EXPECT_TRUE(contains(text23, "  0\r\nTABLE\r\n  2\r\nAPPID\r\n  5\r\n")) << text23;
  EXPECT_TRUE(contains(text23, "100\r\nAcDbSymbolTable\r\n 70\r\n     2\r\n  0\r\nAPPID\r\n"))
      << text23;
  EXPECT_TRUE(contains(
      text23,
      "100\r\nAcDbSymbolTableRecord\r\n100\r\nAcDbRegAppTableRecord\r\n  2\r\nMine\r\n 70\r\n"
      "     0\r\n"))
      << text23;
  EXPECT_FALSE(contains(text23, "Gone"));
  EXPECT_TRUE(contains(text23, "  0\r\nENDTAB\r\n  0\r\nEOF"));

  OdDbRegAppTablePtr pCopy = newTable();
  EXPECT_EQ(OdString(L"EOF"), readDxf(pCopy, text23, 23));
  EXPECT_EQ(2u, impl(pCopy)->items().length());
  EXPECT_FALSE(pCopy->getRecordId(L"acad").isNull());
  EXPECT_FALSE(pCopy->getRecordId(L"MINE").isNull());

  // The R12 form counts the index, erased records included.
  m_pTable = tableId.openObject(kOpenForWrite);
  clearSaved();
  const std::string r12 = writeDxf(tableId, 16);
  EXPECT_TRUE(contains(
      r12, "  0\r\nTABLE\r\n  2\r\nAPPID\r\n 70\r\n     3\r\n  0\r\nAPPID\r\n  2\r\nACAD\r\n"))
      << r12;
}

TEST_F(SymTabFilingTest, DxfKeepsDependentRecordsOnlyWithVisRetain)
{
  // Upper case, so that the conversion to R14 below keeps the name.
  add(L"PLAIN");
  add(L"XREF|APP", 0x10);
  const OdDbObjectId erased = add(L"Gone");
  static_cast<OdDbStub*>(erased)->setFlags(OdDbStub::kErased);
  const OdDbObjectId tableId = m_pTable->objectId();
  for (bool visRetain : {false, true})
  {
    setVisRetain(visRetain);
    m_pTable = tableId.openObject(kOpenForWrite);
    clearSaved();
    const std::string text = writeDxf(tableId, 23);
    EXPECT_TRUE(contains(text, visRetain ? "AcDbSymbolTable\r\n 70\r\n     2\r\n"
                                         : "AcDbSymbolTable\r\n 70\r\n     1\r\n"))
        << text;
    EXPECT_EQ(visRetain, contains(text, "XREF|APP"));
  }
  // The conversions pass over the erased record.
  m_pTable = tableId.openObject(kOpenForWrite);
  EXPECT_EQ(eOk, impl(m_pTable)->downgradeForSave(m_pTable, 0, 21));
  EXPECT_EQ(eOk, impl(m_pTable)->upgradeAfterLoad(m_pTable, 0, 21));
}

TEST_F(SymTabFilingTest, EmptyTableWritesNoRecords)
{
  const OdDbObjectId emptyId = m_pDb->addObject(OdDbRegAppTable::createObject());
  const std::string text = writeDxf(emptyId, 23);
  EXPECT_TRUE(contains(text, "AcDbSymbolTable\r\n 70\r\n     0\r\n  0\r\nENDTAB\r\n")) << text;
}

TEST_F(SymTabFilingTest, DxfDuplicatesAndEmptyNames)
{
  const std::string body =
      "  0\nTABLE\n  2\nAPPID\n  5\n10\n330\n0\n100\nAcDbSymbolTable\n 70\n3\n"
      "  0\nAPPID\n  5\n11\n100\nAcDbSymbolTableRecord\n100\nAcDbRegAppTableRecord\n  2\nA\n "
      "70\n0\n"
      "  0\nAPPID\n  5\n12\n100\nAcDbSymbolTableRecord\n100\nAcDbRegAppTableRecord\n  2\na\n "
      "70\n1\n"
      "  0\nAPPID\n  5\n13\n100\nAcDbSymbolTableRecord\n100\nAcDbRegAppTableRecord\n 70\n0\n"
      "  0\nNOT_A_RECORD\n  5\n14\n  1\nskipped\n"
      "  0\nENDTAB\n  0\nEOF\n";
  Findings audit;
  OdDbRegAppTablePtr pTable = newTable();
  EXPECT_EQ(OdString(L"EOF"), readDxf(pTable, body, 23, &audit));
  EXPECT_EQ(1u, impl(pTable)->items().length());
  EXPECT_EQ((std::vector<std::wstring>{L"Duplicate record name \"a\" / Ignored",
                                       L"Record name is empty / Ignored"}),
            audit.values);
  EXPECT_EQ(2, audit.numFixes());
}

TEST_F(SymTabFilingTest, R12DuplicateTakesTheLaterData)
{
  const std::string body =
      "  0\nTABLE\n  2\nAPPID\n 70\n2\n"
      "  0\nAPPID\n  2\nA\n 70\n0\n"
      "  0\nAPPID\n  2\na\n 70\n1\n"
      "  0\nENDTAB\n  0\nEOF\n";
  OdDbRegAppTablePtr pTable = newTable();
  EXPECT_EQ(OdString(L"EOF"), readDxf(pTable, body, 16));
  ASSERT_EQ(1u, impl(pTable)->items().length());
  OdDbRegAppTableRecordPtr pKept = impl(pTable)->items()[0].getVal().openObject();
  EXPECT_EQ(std::wstring(L"a"), text(pKept->name()));
  EXPECT_EQ(1, OdDbSymbolTableRecordImpl::getImpl(pKept)->getFlags());
}

TEST_F(SymTabFilingTest, DimStyleListByVersion)
{
  OdDbDimStyleTablePtr pDims = OdDbDimStyleTable::createObject();
  m_pDb->addObject(pDims);
  OdDbDimStyleTableImpl* pImpl =
      static_cast<OdDbDimStyleTableImpl*>(OdDbSymbolTableImpl::getImpl(pDims));
  pImpl->styleIds.append(m_pTable->objectId());
  // Written back, the list is empty.
  OdBinaryData data = writeFile(pDims, 23);
  OdDbDimStyleTablePtr pBack = OdDbDimStyleTable::createObject();
  m_pDb->addObject(pBack);
  static_cast<OdDbDimStyleTableImpl*>(OdDbSymbolTableImpl::getImpl(pBack))
      ->styleIds.append(m_pTable->objectId());
  readFile(pBack, data, 23);
  EXPECT_TRUE(
      static_cast<OdDbDimStyleTableImpl*>(OdDbSymbolTableImpl::getImpl(pBack))->styleIds.isEmpty());
  const OdDbObjectId dimsId = pDims->objectId();
  pDims.release();
  pBack.release();
  EXPECT_TRUE(contains(writeDxf(dimsId, 23), "AcDbDimStyleTable"));
  static_cast<OdDbStub*>(dimsId)->clearFlags(OdDbStub::kSaved);
  EXPECT_FALSE(contains(writeDxf(dimsId, 21), "AcDbDimStyleTable"));
}
}  // namespace symtab_filing_test
