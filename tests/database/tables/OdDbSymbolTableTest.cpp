// Symbol tables: names without regard to case, erased records, adding,
// renaming, the iterator, the audit and the small tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DbSymbolTableXData.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbSymbolTableImpl.h"
#include "OdDbSymbolTableRecordImpl.h"
#include "OdDbSymbolTablesImpl.h"
#include "DbClassesTestSupport.h"
#include "OdDbAbstractViewTable.h"
#include "OdDbAuditInfo.h"
#include "OdDbDimStyleTable.h"
#include "OdDbRegAppTable.h"
#include "OdDbRegAppTableRecord.h"
#include "OdDbStub.h"
#include "OdDbSymbolTable.h"
#include "OdDbTextStyleTable.h"
#include "OdDbUCSTable.h"
#include "OdDbViewTable.h"
#include "OdDbXDataSymbolTables.h"
#include "OdError_DuplicateRecordName.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdResBuf.h"
#include "RxDefineMembers.h"

namespace symtab_test
{
// A record of the text style kind: flag 0x01 makes it a shape file.
class StyleProbe : public OdDbSymbolTableRecord
{
 public:
  ODRX_DECLARE_MEMBERS(StyleProbe);
  StyleProbe() = default;
};
OdRxObjectPtr StyleProbe::pseudoConstructor()
{
  return OdRxObjectPtr(new StyleProbe, kOdRxObjAttach);
}
ODRX_DEFINE_MEMBERS_EX(StyleProbe, OdDbSymbolTableRecord, L"AcDbTextStyleTableRecord",
                       &StyleProbe::pseudoConstructor, 0, 0, 0, L"STYLE", L"", 0)

// A dimension style record stand-in.
class DimStyleProbe : public OdDbSymbolTableRecord
{
 public:
  ODRX_DECLARE_MEMBERS(DimStyleProbe);
  DimStyleProbe() = default;
};
OdRxObjectPtr DimStyleProbe::pseudoConstructor()
{
  return OdRxObjectPtr(new DimStyleProbe, kOdRxObjAttach);
}
ODRX_DEFINE_MEMBERS_EX(DimStyleProbe, OdDbSymbolTableRecord, L"AcDbDimStyleTableRecord",
                       &DimStyleProbe::pseudoConstructor, 0, 0, 0, L"DIMSTYLE", L"", 0)

// An object that is no record.
class Plain : public OdDbObject
{
 public:
  ODRX_DECLARE_MEMBERS(Plain);
};
OdRxObjectPtr Plain::pseudoConstructor()
{
  return OdRxObjectPtr(new Plain, kOdRxObjAttach);
}
ODRX_USER_CONS_DEFINE_MEMBERS(Plain, OdDbObject)

class Findings : public OdDbAuditInfo
{
 public:
  std::vector<std::vector<std::wstring>> lines;
  using OdDbAuditInfo::printError;
  void printError(const OdString& name, const OdString& value, const OdString& validation,
                  const OdString& defaultValue) override
  {
    lines.push_back({text(name), text(value), text(validation), text(defaultValue)});
  }
};

class SymTabTest : public ::testing::Test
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
        .add<OdDbTextStyleTable>()
        .add<OdDbUCSTable>()
        .add<OdDbAbstractViewTable>()
        .add<OdDbViewTable>()
        .add<OdDbDimStyleTable>()
        .add<StyleProbe>()
        .add<DimStyleProbe>()
        .add<Plain>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  void SetUp() override
  {
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    m_pTable = OdDbRegAppTable::createObject();
    m_tableId = m_pDb->addObject(m_pTable);
  }
  void TearDown() override
  {
    m_pTable.release();
    m_pDb.release();
  }

  OdDbObjectId add(const OdString& name, OdDbSymbolTable* pTable = nullptr)
  {
    OdDbRegAppTableRecordPtr pRecord = OdDbRegAppTableRecord::createObject();
    pRecord->setName(name);
    return (pTable ? pTable : m_pTable.get())->add(pRecord);
  }
  static void markErased(const OdDbObjectId& id)
  {
    static_cast<OdDbStub*>(id)->setFlags(OdDbStub::kErased);
  }
  OdDbSymbolTableImpl* impl() const
  {
    return static_cast<OdDbSymbolTableImpl*>(
        OdDbSymbolTableImpl::getImpl(OdDbRegAppTablePtr(m_tableId.openObject())));
  }
  static OdString nameOf(const OdDbObjectId& id) { return oddbGetSymbolRecordName(id); }
  // The item array as names, "-" for holes.
  std::vector<std::wstring> items() const
  {
    std::vector<std::wstring> out;
    for (OdUInt32 i = 0; i < impl()->items().length(); ++i)
    {
      const OdDbObjectId id = impl()->items()[i].getVal();
      out.push_back(id.isNull() ? L"-" : text(nameOf(id)));
    }
    return out;
  }
  // Names in the order of the index, sorted first.
  std::vector<std::wstring> indexNames() const
  {
    impl()->sort();
    std::vector<std::wstring> out;
    for (OdUInt32 i = 0; i < impl()->index().length(); ++i)
      out.push_back(text(nameOf(impl()->items()[impl()->index()[i]].getVal())));
    return out;
  }

  static ScopedClasses* s_classes;
  OdDbDatabasePtr m_pDb;
  OdDbRegAppTablePtr m_pTable;
  OdDbObjectId m_tableId;
};
ScopedClasses* SymTabTest::s_classes = nullptr;

TEST_F(SymTabTest, EmptyTableMissesEverything)
{
  EXPECT_TRUE(m_pTable->getRecordId(L"A").isNull());
  EXPECT_TRUE(m_pTable->getRecord(L"A").isNull());
  EXPECT_FALSE(m_pTable->hasName(L"A"));
  EXPECT_FALSE(m_pTable->hasId(m_tableId));
  EXPECT_TRUE(m_pTable->newIterator()->done());
  EXPECT_TRUE(m_pTable->newIterator(false)->done());
  OdDbSymbolTableIteratorPtr pIter = m_pTable->newIterator();
  pIter->step();
  pIter->step(false);
  EXPECT_TRUE(pIter->done());
  EXPECT_EQ(-1, impl()->indexOfName(L"A"));
  EXPECT_EQ(-1, impl()->indexOfId(m_tableId));
}

TEST_F(SymTabTest, NamesAreFoundWithoutRegardToCase)
{
  const OdDbObjectId walls = add(L"Walls");
  const OdDbObjectId doors = add(L"doors");
  const OdDbObjectId acad = add(L"ACAD");
  EXPECT_EQ(walls, m_pTable->getRecordId(L"WALLS"));
  EXPECT_EQ(doors, m_pTable->getRecordId(L"Doors"));
  EXPECT_TRUE(m_pTable->hasName(L"acad"));
  EXPECT_TRUE(m_pTable->hasId(acad));
  EXPECT_EQ(std::wstring(L"Walls"), text(m_pTable->getRecord(L"walls")->name()));
  EXPECT_EQ((std::vector<std::wstring>{L"Walls", L"doors", L"ACAD"}), items());
  EXPECT_EQ((std::vector<std::wstring>{L"ACAD", L"doors", L"Walls"}), indexNames());
  EXPECT_TRUE(impl()->isSorted());
  EXPECT_EQ(1, impl()->indexOfName(L"DOORS"));
  EXPECT_EQ(2, impl()->indexOfId(acad));
  EXPECT_EQ(std::wstring(L"doors"), text(impl()->nameAt(1)));
  EXPECT_EQ(m_tableId, walls.openObject()->ownerId());

  // A name that differs only in case is taken; the table stays as it was.
  try
  {
    add(L"WALLS");
    FAIL() << "added a second Walls";
  }
  catch (const OdError_DuplicateRecordName& e)
  {
    EXPECT_EQ(walls, e.objectId());
    EXPECT_EQ(eDuplicateRecordName, e.code());
  }
  // A record already in the table meets itself.
  try
  {
    m_pTable->add(OdDbRegAppTableRecordPtr(walls.openObject(kOpenForWrite)));
    FAIL() << "added a record twice";
  }
  catch (const OdError_DuplicateRecordName& e)
  {
    EXPECT_EQ(walls, e.objectId());
  }
  EXPECT_EQ(3u, impl()->items().length());
  EXPECT_EQ(3u, impl()->index().length());
}

TEST_F(SymTabTest, LiveRecordsArePreferredToErasedOnes)
{
  const OdDbObjectId old1 = add(L"WALLS");
  markErased(old1);
  EXPECT_TRUE(m_pTable->getRecordId(L"walls").isNull());
  EXPECT_EQ(old1, m_pTable->getRecordId(L"walls", true));
  EXPECT_FALSE(m_pTable->hasName(L"Walls"));
  EXPECT_TRUE(m_pTable->hasId(old1));
  const OdDbObjectId live = add(L"Walls");
  EXPECT_EQ(live, m_pTable->getRecordId(L"walls"));
  EXPECT_EQ(live, m_pTable->getRecordId(L"walls", true));
  markErased(live);
  // Only erased records left: the first of them in index order.
  const OdDbObjectId found = m_pTable->getRecordId(L"walls", true);
  EXPECT_TRUE(found == old1 || found == live);
  OdDbObjectId first;
  ASSERT_TRUE(impl()->findFirstByName(L"WALLS", first));
  EXPECT_EQ(found, first);
  EXPECT_TRUE(m_pTable->getRecord(L"walls").isNull());
  EXPECT_FALSE(m_pTable->getRecord(L"walls", kOpenForRead, true).isNull());
}

TEST_F(SymTabTest, AddRefusesInOrder)
{
  // A table outside a database.
  OdDbRegAppTablePtr pLoose = OdDbRegAppTable::createObject();
  OdDbRegAppTableRecordPtr pRecord = OdDbRegAppTableRecord::createObject();
  pRecord->setName(L"X");
  try
  {
    pLoose->add(pRecord);
    FAIL();
  }
  catch (const OdError& e)
  {
    EXPECT_EQ(eNoDatabase, e.code());
  }
  struct Case
  {
    OdDbSymbolTableRecordPtr pRecord;
    OdResult code;
  };
  OdDbSymbolTableRecordPtr pStyle = StyleProbe::createObject();
  pStyle->setName(L"S");
  OdDbSymbolTableRecordPtr pUnnamed = OdDbRegAppTableRecord::createObject();
  for (const Case& c : {Case{pStyle, eNotThatKindOfClass}, Case{pUnnamed, eEmptyRecordName}})
  {
    try
    {
      m_pTable->add(c.pRecord);
      ADD_FAILURE() << c.code;
    }
    catch (const OdError& e)
    {
      EXPECT_EQ(c.code, e.code());
    }
  }
  // A table open for read only.
  m_pTable.release();
  OdDbRegAppTablePtr pRead = m_tableId.openObject(kOpenForRead);
  try
  {
    pRead->add(pRecord);
    FAIL();
  }
  catch (const OdError& e)
  {
    EXPECT_EQ(eNotOpenForWrite, e.code());
  }
  EXPECT_TRUE(OdDbSymbolTableImpl::getImpl(pRead)->items().isEmpty());
  EXPECT_TRUE(pRecord->objectId().isNull());
}

TEST_F(SymTabTest, RenamesMoveTheIndexEntry)
{
  const OdDbObjectId a = add(L"Alpha");
  const OdDbObjectId b = add(L"Beta");
  const OdDbObjectId gone = add(L"Gamma");
  markErased(gone);
  OdDbRegAppTableRecordPtr pA = a.openObject(kOpenForWrite);
  pA->setName(L"Zeta");
  EXPECT_EQ(a, m_pTable->getRecordId(L"ZETA"));
  EXPECT_TRUE(m_pTable->getRecordId(L"Alpha").isNull());
  EXPECT_EQ((std::vector<std::wstring>{L"Beta", L"Gamma", L"Zeta"}), indexNames());
  // To a live name: refused, both names and the index as they were.
  try
  {
    pA->setName(L"beta");
    FAIL();
  }
  catch (const OdError_DuplicateRecordName& e)
  {
    EXPECT_EQ(b, e.objectId());
  }
  EXPECT_EQ(std::wstring(L"Zeta"), text(pA->name()));
  EXPECT_EQ((std::vector<std::wstring>{L"Beta", L"Gamma", L"Zeta"}), indexNames());
  // To a name only an erased record holds.
  pA->setName(L"gamma");
  EXPECT_EQ(a, m_pTable->getRecordId(L"GAMMA"));
  // A refused name changes nothing, even the current one.
  for (const wchar_t* bad : {L"a<b", L"gamma ", L""})
  {
    try
    {
      pA->setName(bad);
      ADD_FAILURE() << text(bad).size();
    }
    catch (const OdError& e)
    {
      EXPECT_EQ(OdString(bad).isEmpty() ? eEmptyRecordName : eInvalidSymbolTableName, e.code());
    }
  }
  EXPECT_EQ(std::wstring(L"gamma"), text(pA->name()));
  pA->setName(L"gamma");
  EXPECT_EQ(a, m_pTable->getRecordId(L"gamma"));
}

TEST_F(SymTabTest, NameRules)
{
  struct Case
  {
    const wchar_t* name;
    bool anonymous;
    int answer;
  };
  const Case cases[] = {{L"*", true, 0},
                        {L"*U2", true, -1},
                        {L"*U2", false, 0},
                        {L"A B", false, -1},
                        {L" AB", false, 0},
                        {L"AB ", false, 2},
                        {L"A|B", false, -1},
                        {L"|AB", false, 0},
                        {L"A,B", false, 1},
                        {L"", false, -1},
                        {L"a\"b", false, 1},
                        {L"x`", false, 1},
                        {L"\x00E9t\x00E9", false, -1},
                        {L"a\tb", false, 1},
                        {L"a\x2028", false, -1},
                        {L"a\x202A", false, 1},
                        {L"AB|", false, 2},
                        {L"a*b", false, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(c.answer, OdDbSymbolTableRecordImpl::verifyName(c.name, c.anonymous)) << text(c.name);
  const OdString huge(std::wstring(65535, L'a').c_str());
  try
  {
    OdDbSymbolTableRecordImpl::verifyName(huge, false);
    FAIL();
  }
  catch (const OdError& e)
  {
    EXPECT_EQ(eInvalidInput, e.code());
  }
}

TEST_F(SymTabTest, IteratorWalksItemsAndSkipsErasedOnes)
{
  const OdDbObjectId a = add(L"A");
  const OdDbObjectId hole = add(L"H");
  const OdDbObjectId erased = add(L"E");
  const OdDbObjectId live = add(L"L");
  impl()->removeRecordId(m_pTable, hole);
  markErased(erased);
  EXPECT_EQ(4u, impl()->items().length());
  EXPECT_TRUE(impl()->idAt(1).isNull());
  auto walk = [this](bool forward, bool skip)
  {
    std::vector<OdDbObjectId> ids;
    for (OdDbSymbolTableIteratorPtr p = m_pTable->newIterator(forward, skip); !p->done();
         p->step(forward, skip))
      ids.push_back(p->getRecordId());
    return ids;
  };
  EXPECT_EQ((std::vector<OdDbObjectId>{a, live}), walk(true, true));
  EXPECT_EQ((std::vector<OdDbObjectId>{a, OdDbObjectId(), erased, live}), walk(true, false));
  EXPECT_EQ((std::vector<OdDbObjectId>{live, a}), walk(false, true));
  EXPECT_EQ((std::vector<OdDbObjectId>{live, erased, OdDbObjectId(), a}), walk(false, false));

  OdDbSymbolTableIteratorPtr pIter = m_pTable->newIterator();
  pIter->seek(erased);
  EXPECT_EQ(erased, pIter->getRecordId());
  EXPECT_TRUE(pIter->getRecord().isNull());
  EXPECT_FALSE(pIter->getRecord(kOpenForRead, true).isNull());
  pIter->seek(m_tableId);
  EXPECT_EQ(erased, pIter->getRecordId());

  // Off the end, one step back re-enters at the last live record and steps
  // once more.
  const OdDbObjectId b = add(L"B");
  pIter = m_pTable->newIterator();
  while (!pIter->done()) pIter->step();
  EXPECT_THROW(pIter->getRecordId(), OdError_InvalidIndex);
  EXPECT_THROW(pIter->getRecord(), OdError_InvalidIndex);
  pIter->step(false);
  EXPECT_EQ(live, pIter->getRecordId());
  (void)b;

  // An entry that is no record.
  OdSmartPtr<Plain> pPlain = Plain::createObject();
  const OdDbObjectId plain = m_pDb->addObject(pPlain, m_tableId);
  pPlain.release();
  impl()->items().append(OdSymbolTableItem(plain));
  pIter->seek(plain);
  EXPECT_THROW(pIter->getRecord(), OdError_NotThatKindOfClass);
}

TEST_F(SymTabTest, PositionsHolesAndMakeFirst)
{
  const OdDbObjectId a = add(L"A");
  const OdDbObjectId b = add(L"B");
  const OdDbObjectId c = add(L"C");
  for (OdInt16 bad : {OdInt16(-1), OdInt16(3)})
  {
    EXPECT_THROW(impl()->idAt(bad), OdError_InvalidIndex);
    EXPECT_THROW(impl()->nameAt(bad), OdError_InvalidIndex);
  }
  impl()->makeFirst(a);
  EXPECT_FALSE(impl()->isSorted());
  EXPECT_EQ((std::vector<std::wstring>{L"A", L"B", L"C"}), items());
  impl()->makeFirst(c);
  EXPECT_EQ((std::vector<std::wstring>{L"C", L"B", L"A"}), items());
  EXPECT_EQ(c, m_pTable->getRecordId(L"c"));
  EXPECT_EQ(a, m_pTable->getRecordId(L"a"));
  EXPECT_EQ(0, impl()->indexOfName(L"C"));
  impl()->removeRecordId(m_pTable, b);
  EXPECT_EQ((std::vector<std::wstring>{L"C", L"-", L"A"}), items());
  EXPECT_FALSE(m_pTable->hasName(L"B"));
  EXPECT_FALSE(m_pTable->hasId(b));
  impl()->removeDatabaseRecords(m_tableId, m_pDb);
  EXPECT_EQ((std::vector<std::wstring>{L"-", L"-", L"-"}), items());
  EXPECT_TRUE(impl()->index().isEmpty());
  impl()->clear(m_pTable);
  EXPECT_TRUE(impl()->items().isEmpty());
}

TEST_F(SymTabTest, XrefBlocksOfLongDependentNamesAreCollectedOnce)
{
  const OdDbObjectId block = m_pDb->addObject(Plain::createObject());
  const OdDbObjectId shortBlock = m_pDb->addObject(Plain::createObject());
  struct Case
  {
    const wchar_t* name;
    OdDbObjectId block;
  };
  for (const Case& c :
       {Case{L"XREF|A_NAME_LONGER_THAN_THIRTY_ONE", block},
        Case{L"XREF|ANOTHER_LONG_NAME_OF_THE_XREF", block}, Case{L"XREF|SHORT", shortBlock}})
  {
    OdDbRegAppTableRecordPtr pRecord = OdDbRegAppTableRecord::createObject();
    pRecord->setName(c.name);
    OdDbSymbolTableRecordImpl::getImpl(pRecord)->setXrefBlockId(c.block, pRecord);
    m_pTable->add(pRecord);
  }
  m_pTable.release();
  OdDbObjectIdArray blocks;
  impl()->collectXrefBlocksWithLongNames(blocks);
  ASSERT_EQ(1u, blocks.length());
  EXPECT_EQ(block, blocks[0]);
  static_cast<OdDbStub*>(block)->clearFlags(0x10);
}

TEST_F(SymTabTest, UneraseRefusedWhileTheNameIsTaken)
{
  const OdDbObjectId old1 = add(L"N");
  OdDbRegAppTableRecordPtr pOld = old1.openObject(kOpenForWrite);
  markErased(old1);
  add(L"n");
  EXPECT_EQ(eDuplicateRecordName, pOld->subErase(false));
  EXPECT_EQ(eOk, pOld->subErase(true));
}

TEST_F(SymTabTest, AuditFindsDuplicatesAndRepeatedEntries)
{
  const OdDbObjectId door = add(L"Door");
  const OdDbObjectId other = add(L"Other");
  const OdDbObjectId door2 = add(L"DOOR2");
  // Names set behind the table's back, as a file may bring them.
  OdDbSymbolTableRecordImpl::getImpl(OdDbRegAppTableRecordPtr(door2.openObject()))
      ->setNameRaw(L"DOOR");
  impl()->items().append(OdSymbolTableItem(other));
  impl()->setSorted(false);
  (void)door;
  const std::wstring door2Handle = L"(" + text(door2.getHandle().toString()) + L")";
  const std::wstring otherHandle = L"(" + text(other.getHandle().toString()) + L")";

  {
    Findings report;
    report.setFixErrors(false);
    m_pTable->audit(&report);
    ASSERT_EQ(2u, report.lines.size());
    EXPECT_EQ(L"Multiple entries of reference " + otherHandle, report.lines[0][1]);
    EXPECT_EQ(L"Removed", report.lines[0][3]);
    EXPECT_EQ(L"Duplicate record name \"DOOR\"", report.lines[1][1]);
    EXPECT_EQ(L"Invalid", report.lines[1][2]);
    EXPECT_EQ(L"$ZU_AUDIT_GENERATED_" + door2Handle, report.lines[1][3]);
    EXPECT_EQ(2, report.numErrors());
    EXPECT_EQ(0, report.numFixes());
    EXPECT_EQ(4u, impl()->items().length());
    EXPECT_EQ(std::wstring(L"DOOR"), text(nameOf(door2)));
    EXPECT_FALSE(static_cast<OdDbStub*>(other)->hasFlags(OdDbStub::kMarked));
  }
  {
    Findings fix;
    fix.setFixErrors(true);
    m_pTable->audit(&fix);
    EXPECT_EQ(2, fix.numErrors());
    EXPECT_EQ(2, fix.numFixes());
    EXPECT_TRUE(impl()->items()[3].getVal().isNull());
    EXPECT_EQ(L"$ZU_AUDIT_GENERATED_" + door2Handle, text(nameOf(door2)));
    EXPECT_EQ(door2, m_pTable->getRecordId(nameOf(door2)));
    EXPECT_EQ(3u, impl()->index().length());
  }
  Findings again;
  again.setFixErrors(true);
  m_pTable->audit(&again);
  EXPECT_EQ(0, again.numErrors());
}

// Names that begin with '*' are never duplicates (the record's own name rule
// still reports them).
TEST_F(SymTabTest, AuditLeavesStarredNamesToTheirRecords)
{
  for (const wchar_t* name : {L"*X", L"*x"})
  {
    const OdDbObjectId id = add(L"Tmp");
    OdDbSymbolTableRecordImpl::getImpl(OdDbRegAppTableRecordPtr(id.openObject()))->setNameRaw(name);
  }
  impl()->setSorted(false);
  Findings report;
  report.setFixErrors(false);
  m_pTable->audit(&report);
  ASSERT_EQ(2u, report.lines.size());
  for (const auto& line : report.lines) EXPECT_EQ(L"Character(s) in record name", line[1]);
}

TEST_F(SymTabTest, AuditOfRecordNamesAndDependence)
{
  const OdDbObjectId bar = add(L"XREF|LAYER");
  const OdDbObjectId dep = add(L"Plain");
  OdDbSymbolTableRecordImpl::getImpl(OdDbRegAppTableRecordPtr(dep.openObject()))->setFlags(0x30);
  const OdDbObjectId bad = add(L"Ok");
  OdDbSymbolTableRecordImpl::getImpl(OdDbRegAppTableRecordPtr(bad.openObject()))
      ->setNameRaw(L"a;b");
  impl()->setSorted(false);
  Findings fix;
  fix.setFixErrors(true);
  m_pTable->audit(&fix);
  std::vector<std::wstring> values;
  for (const auto& line : fix.lines) values.push_back(line[1]);
  EXPECT_EQ(
      (std::vector<std::wstring>{L"Non Xref-dependent record contains vertical bar.",
                                 L"Is externally dependent on an Xref, but Xref BlockRecord ((0))",
                                 L"Character(s) in record name"}),
      values);
  EXPECT_EQ(3, fix.numFixes());
  EXPECT_EQ(L"$ZU_AUDIT_GENERATED_(" + text(bar.getHandle().toString()) + L")", text(nameOf(bar)));
  EXPECT_EQ(
      0,
      OdDbSymbolTableRecordImpl::getImpl(OdDbRegAppTableRecordPtr(dep.openObject()))->getFlags());
  EXPECT_EQ(bad, m_pTable->getRecordId(nameOf(bad)));
}

TEST_F(SymTabTest, RegAppTableKeepsAcadFirst)
{
  OdDbRegAppTableImpl* pImpl = static_cast<OdDbRegAppTableImpl*>(impl());
  add(L"ONE");
  add(L"TWO");
  m_pTable.release();
  {
    Findings report;
    report.setFixErrors(false);
    pImpl->ensureAcadFirst(&report);
    ASSERT_EQ(1u, report.lines.size());
    EXPECT_EQ(L"RegApp ACAD missing", report.lines[0][1]);
    EXPECT_EQ(L"Created", report.lines[0][3]);
    EXPECT_EQ(2u, pImpl->items().length());
  }
  pImpl->ensureAcadFirst(nullptr);
  EXPECT_EQ(std::wstring(L"ACAD"), text(nameOf(pImpl->items()[0].getVal())));
  EXPECT_EQ(std::wstring(L"ONE"), text(nameOf(pImpl->items()[2].getVal())));

  // ACAD as the third item.
  m_pTable = m_tableId.openObject(kOpenForWrite);
  pImpl->makeFirst(pImpl->items()[2].getVal());
  m_pTable.release();
  Findings fix;
  fix.setFixErrors(true);
  pImpl->ensureAcadFirst(&fix);
  ASSERT_EQ(1u, fix.lines.size());
  EXPECT_EQ((std::vector<std::wstring>{L"RegApp ACAD has invalid index 2", L"Not 0", L"Set to 0"}),
            (std::vector<std::wstring>{fix.lines[0][1], fix.lines[0][2], fix.lines[0][3]}));
  EXPECT_EQ(1, fix.numFixes());
  EXPECT_EQ(std::wstring(L"ACAD"), text(nameOf(pImpl->items()[0].getVal())));
  EXPECT_EQ(std::wstring(L"ONE"), text(nameOf(pImpl->items()[2].getVal())));
}

TEST_F(SymTabTest, ShapeFileStylesStayOutOfTheIndex)
{
  OdDbTextStyleTablePtr pStyles = OdDbTextStyleTable::createObject();
  m_pDb->addObject(pStyles);
  std::vector<OdDbObjectId> shapes;
  for (int i = 0; i < 2; ++i)
  {
    OdSmartPtr<StyleProbe> pShape = StyleProbe::createObject();
    OdDbSymbolTableRecordImpl::getImpl(pShape)->setFlags(0x01);
    shapes.push_back(pStyles->add(pShape));
  }
  OdSmartPtr<StyleProbe> pNamed = StyleProbe::createObject();
  try
  {
    pStyles->add(pNamed);
    FAIL();
  }
  catch (const OdError& e)
  {
    EXPECT_EQ(eEmptyRecordName, e.code());
  }
  pNamed->setName(L"Standard");
  const OdDbObjectId standard = pStyles->add(pNamed);
  EXPECT_THROW(pStyles->add(OdDbRegAppTableRecord::createObject()), OdError_NotThatKindOfClass);
  std::vector<OdDbObjectId> walked;
  for (OdDbSymbolTableIteratorPtr p = pStyles->newIterator(); !p->done(); p->step())
    walked.push_back(p->getRecordId());
  EXPECT_EQ((std::vector<OdDbObjectId>{shapes[0], shapes[1], standard}), walked);
  EXPECT_FALSE(pStyles->hasId(shapes[0]));
  EXPECT_TRUE(pStyles->getRecordId(L"").isNull());
  EXPECT_TRUE(pStyles->hasId(standard));
}

TEST_F(SymTabTest, TableKindsAndTheirRecords)
{
  struct Kind
  {
    OdDbSymbolTablePtr pTable;
    const wchar_t* recordName;
  };
  const Kind kinds[] = {{OdDbRegAppTable::createObject(), L"APPID"},
                        {OdDbTextStyleTable::createObject(), L"STYLE"},
                        {OdDbUCSTable::createObject(), L"UCS"},
                        {OdDbViewTable::createObject(), L"VIEW"},
                        {OdDbAbstractViewTable::createObject(), L"SYMBOL_TABLE_RECORD"},
                        {OdDbDimStyleTable::createObject(), L"DIMSTYLE"}};
  for (const Kind& k : kinds)
  {
    EXPECT_EQ(std::wstring(k.recordName),
              text(OdDbSymbolTableImpl::getImpl(k.pTable)->recordDxfName()));
    const bool bAbstract = k.pTable->getRxClass() == OdDbAbstractViewTable::classDesc();
    EXPECT_EQ(std::wstring(bAbstract ? L"" : L"TABLE"), text(k.pTable->getRxClass()->dxfName()));
  }
  EXPECT_TRUE(OdDbViewTable::classDesc()->isDerivedFrom(OdDbAbstractViewTable::classDesc()));
  // The abstract view table takes any record.
  EXPECT_TRUE(OdDbSymbolTableImpl::getImpl(kinds[4].pTable)
                  ->isValidRecordClass(OdDbRegAppTableRecord::classDesc()));
  EXPECT_FALSE(OdDbSymbolTableImpl::getImpl(kinds[2].pTable)
                   ->isValidRecordClass(OdDbRegAppTableRecord::classDesc()));

  // The dimension style table lists what it adds.
  OdDbDimStyleTablePtr pDims = OdDbDimStyleTable::createObject();
  m_pDb->addObject(pDims);
  OdSmartPtr<DimStyleProbe> pDim = DimStyleProbe::createObject();
  pDim->setName(L"ISO-25");
  const OdDbObjectId dim = pDims->add(pDim);
  EXPECT_EQ(
      1u,
      static_cast<OdDbDimStyleTableImpl*>(OdDbSymbolTableImpl::getImpl(pDims))->styleIds.length());
  EXPECT_EQ(dim,
            static_cast<OdDbDimStyleTableImpl*>(OdDbSymbolTableImpl::getImpl(pDims))->styleIds[0]);
  EXPECT_THROW(pDims->add(OdDbRegAppTableRecord::createObject()), OdError_NotThatKindOfClass);
}

TEST_F(SymTabTest, ExtendedDataReachesTheRegisteredApplicationTable)
{
  odSetXDataSymbolTables(oddbSymbolTableXDataHook());
  OdDbDatabaseImpl::getImpl(m_pDb)->m_regAppTableId = m_tableId;
  const OdDbObjectId acad = add(L"ACAD");
  m_pTable.release();
  EXPECT_EQ(acad, odXDataRegAppId(m_pDb, L"acad"));
  EXPECT_TRUE(odXDataRegAppId(m_pDb, L"MINE").isNull());
  const OdDbObjectId mine = odXDataAddRegApp(m_pDb, L"MINE");
  ASSERT_FALSE(mine.isNull());
  EXPECT_EQ(mine, odXDataAddRegApp(m_pDb, L"mine"));
  EXPECT_TRUE(odXDataAddRegApp(m_pDb, L"no<good").isNull());
  EXPECT_EQ(std::wstring(L"MINE"), text(odXDataRegAppName(mine)));
  EXPECT_TRUE(odXDataLayerName(mine).isEmpty());

  // Extended data of an object keeps its application through the table.
  OdSmartPtr<Plain> pObject = Plain::createObject();
  m_pDb->addObject(pObject);
  OdResBufPtr pChain = OdResBuf::newResBuf(1001);
  pChain->setString(OdString(L"Mine"));
  OdResBufPtr pValue = OdResBuf::newResBuf(1000);
  pValue->setString(OdString(L"value"));
  pChain->setNext(pValue);
  pObject->setXData(pChain);
  OdResBufPtr pBack = pObject->xData(L"MINE");
  ASSERT_FALSE(pBack.isNull());
  EXPECT_EQ(std::wstring(L"MINE"), text(pBack->getString()));
  ASSERT_FALSE(pBack->next().isNull());
  EXPECT_EQ(std::wstring(L"value"), text(pBack->next()->getString()));
  odSetXDataSymbolTables(nullptr);
}
}  // namespace symtab_test
