// Lookups by name and by id after every way a record's name can change: the
// table searches folded names it keeps, which must follow each change.
#include <gtest/gtest.h>

#include <cwchar>
#include <cwctype>
#include <string>
#include <utility>
#include <vector>

#include "../../dwgdxf/RecordFilingTestSupport.h"
#include "DbClassesTestSupport.h"
#include "DbSymbolTableXData.h"
#include "OdDbBlockTable.h"
#include "OdDbBlockTableImpl.h"
#include "OdDbBlockTableIterator.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDeepCloneFiler.h"
#include "OdDbDwgFiler.h"
#include "OdDbEntity.h"
#include "OdDbIdMappingImpl.h"
#include "OdDbLayerTable.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbLinetypeTable.h"
#include "OdDbLinetypeTableRecord.h"
#include "OdDbRegAppTable.h"
#include "OdDbRegAppTableRecord.h"
#include "OdDbStub.h"
#include "OdDbSymbolTableImpl.h"
#include "OdDbSymbolTableRecordImpl.h"
#include "OdDbUndoController.h"
#include "OdDbUndoControllerRecord.h"
#include "OdDbWblockCloneFiler.h"
#include "OdDbXDataSymbolTables.h"
#include "OdDbXlateFilerImpl.h"
#include "OdDbXrecord.h"
#include "OdError_DuplicateRecordName.h"
#include "OdResBuf.h"
#include "OdStaticRxObject.h"

namespace symbol_name_keys_test
{
const int kLayers = 40;

OdString layerName(int i)
{
  OdString name;
  name.format(L"Layer%02d", i);
  return name;
}

// The name with every ASCII letter in the other case.
OdString otherCase(const OdString& name)
{
  std::wstring out = text(name);
  for (wchar_t& c : out)
  {
    if (c >= L'a' && c <= L'z')
      c = wchar_t(c - L'a' + L'A');
    else if (c >= L'A' && c <= L'Z')
      c = wchar_t(c - L'A' + L'a');
  }
  return OdString(out.c_str());
}

class NameKeysTest : public record_filing_test::RecordFilingSuite
{
 public:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addDictionaryClasses(*s_classes)
        .add<OdResBuf>()
        .add<OdDbXrecord>()
        .add<OdDbUndoController>()
        .add<OdDbUndoControllerRecord>()
        .add<OdDbFiler>()
        .add<OdDbDwgFiler>()
        .add<OdDbDeepCloneFiler>()
        .add<OdDbWblockCloneFiler>()
        .add<OdDbXlateFilerImpl>()
        .add<OdDbSymbolTable>()
        .add<OdDbSymbolTableIterator>()
        .add<OdDbSymbolTableRecord>()
        .add<OdDbRegAppTable>()
        .add<OdDbRegAppTableRecord>()
        .add<OdDbLinetypeTable>()
        .add<OdDbLinetypeTableRecord>()
        .add<OdDbLayerTable>()
        .add<OdDbLayerTableRecord>();
  }
  static void TearDownTestSuite()
  {
    delete s_classes;
    s_classes = nullptr;
  }

  void SetUp() override
  {
    odSetXDataSymbolTables(oddbSymbolTableXDataHook());
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(m_pDb);
    pImpl->m_regAppTableId = m_pDb->addObject(OdDbRegAppTable::createObject());
    OdDbLinetypeTablePtr pLinetypes = OdDbLinetypeTable::createObject();
    pImpl->m_linetypeTableId = m_pDb->addObject(pLinetypes);
    for (const wchar_t* name : {L"ByBlock", L"ByLayer", L"Continuous"})
    {
      OdDbLinetypeTableRecordPtr pRecord = OdDbLinetypeTableRecord::createObject();
      pRecord->setName(name);
      pLinetypes->add(pRecord);
    }
    OdDbLayerTablePtr pLayers = OdDbLayerTable::createObject();
    m_tableId = pImpl->m_layerTableId = m_pDb->addObject(pLayers);
    for (int i = 0; i < kLayers; ++i) m_ids.push_back(addLayer(layerName(i)));
  }
  void TearDown() override
  {
    RecordFilingSuite::TearDown();
    odSetXDataSymbolTables(nullptr);
  }

  OdDbLayerTablePtr table(int mode = kOpenForRead) const
  {
    return OdDbLayerTablePtr(m_tableId.openObject(mode));
  }
  OdDbObjectId addLayer(const OdString& name)
  {
    OdDbLayerTableRecordPtr pRecord = OdDbLayerTableRecord::createObject();
    pRecord->setName(name);
    return table(kOpenForWrite)->add(pRecord);
  }
  static OdDbLayerTableRecordPtr layer(const OdDbObjectId& id, int mode = kOpenForWrite)
  {
    return OdDbLayerTableRecordPtr(id.openObject(mode, true));
  }
  void recordUndo()
  {
    m_pDb->impl()->m_undoDisabled = 0;
    m_pDb->startUndoRecord();
  }

  // The record answers to `now` and no longer to `gone`, in both cases, and
  // every other record still answers to its own name.
  void expectRenamed(const OdDbObjectId& id, const OdString& gone, const OdString& now, int renamed)
  {
    OdDbLayerTablePtr pTable = table();
    for (const OdString& name : {gone, otherCase(gone)})
    {
      EXPECT_TRUE(pTable->getRecordId(name).isNull()) << text(name);
      EXPECT_FALSE(pTable->hasName(name)) << text(name);
    }
    for (const OdString& name : {now, otherCase(now)})
    {
      EXPECT_EQ(id, pTable->getRecordId(name)) << text(name);
      EXPECT_TRUE(pTable->hasName(name)) << text(name);
    }
    EXPECT_TRUE(pTable->hasId(id));
    for (int i = 0; i < kLayers; ++i)
    {
      if (i == renamed) continue;
      EXPECT_EQ(m_ids[size_t(i)], pTable->getRecordId(otherCase(layerName(i)))) << i;
    }
  }

  using RecordFilingSuite::m_pDb;
  using RecordFilingSuite::readDxf;
  using RecordFilingSuite::readFile;
  using RecordFilingSuite::writeDxf;
  using RecordFilingSuite::writeFile;

  inline static ScopedClasses* s_classes = nullptr;
  OdDbObjectId m_tableId;
  std::vector<OdDbObjectId> m_ids;
};

// Each way of changing the name of record 17: it is done, then the name
// that must be gone and the one the record must answer to are answered.
typedef std::pair<OdString, OdString> GoneAndNow;
struct Rename
{
  const char* what;
  GoneAndNow (*apply)(NameKeysTest& t, const OdDbObjectId& id);
};

const OdString kOld(L"Layer17");
const OdString kRenamed(L"Renamed");

// Renamed first, then the old name comes back from what was written before.
template <OdDbFiler::FilerType kind>
GoneAndNow reReadDwg(NameKeysTest& t, const OdDbObjectId& id)
{
  OdDbLayerTableRecordPtr pRecord = t.layer(id);
  OdBinaryData data = kind == OdDbFiler::kFileFiler
                          ? t.writeFile(pRecord, 27)
                          : dwg_round_trip::writeStream(t.m_pDb, pRecord, kind, 33);
  pRecord->setName(kRenamed);
  if (kind == OdDbFiler::kFileFiler)
    t.readFile(pRecord, data, 27);
  else
    dwg_round_trip::readStream(t.m_pDb, pRecord, data, kind, 33);
  return {kRenamed, kOld};
}

const Rename kRenames[] = {
    {"setName",
     [](NameKeysTest& t, const OdDbObjectId& id)
     {
       t.layer(id)->setName(kRenamed);
       return GoneAndNow(kOld, kRenamed);
     }},
    {"undo of a rename",
     [](NameKeysTest& t, const OdDbObjectId& id)
     {
       t.recordUndo();
       t.layer(id)->setName(kRenamed);
       t.m_pDb->undo();
       return GoneAndNow(kRenamed, kOld);
     }},
    {"redo of a rename",
     [](NameKeysTest& t, const OdDbObjectId& id)
     {
       t.recordUndo();
       t.layer(id)->setName(kRenamed);
       t.m_pDb->undo();
       t.m_pDb->redo();
       return GoneAndNow(kOld, kRenamed);
     }},
    {"DWG file re-read", &reReadDwg<OdDbFiler::kFileFiler>},
    {"DWG copy re-read", &reReadDwg<OdDbFiler::kCopyFiler>},
    {"DWG undo re-read", &reReadDwg<OdDbFiler::kUndoFiler>},
    {"DXF re-read under a new name",
     [](NameKeysTest& t, const OdDbObjectId& id)
     {
       std::string dxf = t.writeDxf(id, 27);
       const size_t at = dxf.find("Layer17");
       EXPECT_NE(std::string::npos, at);
       if (at != std::string::npos) dxf.replace(at, 7, "Fresh17");
       EXPECT_EQ(eOk, t.readDxf(t.layer(id), dxf, 27));
       return GoneAndNow(kOld, L"Fresh17");
     }},
    {"DXF re-read of the old name",
     [](NameKeysTest& t, const OdDbObjectId& id)
     {
       const std::string dxf = t.writeDxf(id, 27);
       t.layer(id)->setName(kRenamed);
       EXPECT_EQ(eOk, t.readDxf(t.layer(id), dxf, 27));
       return GoneAndNow(kRenamed, kOld);
     }},
    {"copyFrom a record outside the table",
     [](NameKeysTest& t, const OdDbObjectId& id)
     {
       OdDbLayerTableRecordPtr pSource = OdDbLayerTableRecord::createObject();
       pSource->setName(L"Copied");
       t.layer(id)->copyFrom(pSource);
       return GoneAndNow(kOld, L"Copied");
     }},
};

class NameKeysRenameTest : public NameKeysTest, public ::testing::WithParamInterface<Rename>
{
};

TEST_P(NameKeysRenameTest, OldNameMissesNewNameHits)
{
  const OdDbObjectId id = m_ids[17];
  const GoneAndNow names = GetParam().apply(*this, id);
  EXPECT_EQ(text(names.second), text(layer(id, kOpenForRead)->name()));
  expectRenamed(id, names.first, names.second, 17);
  // The name that is gone may be taken again; the one in use may not.
  const OdDbObjectId again = addLayer(otherCase(names.first));
  EXPECT_EQ(again, table()->getRecordId(names.first));
  EXPECT_THROW(addLayer(otherCase(names.second)), OdError_DuplicateRecordName);
}

INSTANTIATE_TEST_SUITE_P(Ways, NameKeysRenameTest, ::testing::ValuesIn(kRenames),
                         [](const ::testing::TestParamInfo<Rename>& info)
                         {
                           std::string name;
                           for (const char* p = info.param.what; *p; ++p)
                           {
                             if ((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z')) name += *p;
                           }
                           return name;
                         });

// Names of several records changed behind the table's back in a row, then
// looked up: the index follows every one of them, not only the last.
TEST_F(NameKeysTest, SeveralNamesChangedBehindTheTablesBackAreAllFound)
{
  std::vector<OdBinaryData> saved;
  for (int i : {3, 20, 36})
  {
    OdDbLayerTableRecordPtr pRecord = layer(m_ids[size_t(i)]);
    saved.push_back(dwg_round_trip::writeStream(m_pDb, pRecord, OdDbFiler::kCopyFiler, 33));
    OdString name;
    name.format(L"Z%d", i);
    pRecord->setName(name);
  }
  // Back to the names they had, moving them from the end to the middle.
  int k = 0;
  for (int i : {3, 20, 36})
  {
    dwg_round_trip::readStream(m_pDb, layer(m_ids[size_t(i)]), saved[size_t(k++)],
                               OdDbFiler::kCopyFiler, 33);
  }
  for (int i = 0; i < kLayers; ++i)
  {
    EXPECT_EQ(m_ids[size_t(i)], table()->getRecordId(layerName(i))) << i;
  }
  for (const wchar_t* gone : {L"Z3", L"z20", L"Z36"})
  {
    EXPECT_FALSE(table()->hasName(gone));
  }
}

// A clone takes its source's name; renamed and added, both records are found
// by their own names, and a rename of the clone inside the table moves only it.
TEST_F(NameKeysTest, ACloneAddedToTheTableIsFoundByItsOwnName)
{
  OdStaticRxObject<OdDbIdMappingImpl> mapping(8, 1, false, m_pDb, m_pDb);
  OdDbObjectPtr pCloneObject = layer(m_ids[5], kOpenForRead)->deepClone(mapping, nullptr);
  ASSERT_FALSE(pCloneObject.isNull());
  OdDbLayerTableRecordPtr pClone = pCloneObject;
  EXPECT_EQ(std::wstring(L"Layer05"), text(pClone->name()));
  pClone->setName(L"Clone05");
  const OdDbObjectId cloneId = table(kOpenForWrite)->add(pClone);
  pClone.release();
  pCloneObject.release();
  EXPECT_EQ(cloneId, table()->getRecordId(L"CLONE05"));
  EXPECT_EQ(m_ids[5], table()->getRecordId(L"layer05"));
  layer(cloneId)->setName(L"Layer05b");
  expectRenamed(cloneId, L"Clone05", L"Layer05b", -1);
  EXPECT_EQ(m_ids[5], table()->getRecordId(L"LAYER05"));
}

// hasId finds what has an index entry, whatever became of the table since.
TEST_F(NameKeysTest, HasIdFollowsTheIndexEntries)
{
  OdDbDatabasePtr pOther(new OdDbDatabase, kOdRxObjAttach);
  OdDbLayerTablePtr pOtherTable = OdDbLayerTable::createObject();
  pOther->addObject(pOtherTable);
  OdDbLayerTableRecordPtr pForeign = OdDbLayerTableRecord::createObject();
  pForeign->setName(L"Layer05");
  const OdDbObjectId foreign = pOtherTable->add(pForeign);
  pForeign.release();
  pOtherTable.release();

  OdDbSymbolTableImpl* pImpl = OdDbSymbolTableImpl::getImpl(table(kOpenForWrite));
  pImpl->removeRecordId(nullptr, m_ids[7]);
  layer(m_ids[9])->erase();
  pImpl->makeFirst(m_ids[30]);
  layer(m_ids[12])->setName(L"AAA");
  struct Case
  {
    OdDbObjectId id;
    bool has;
  };
  const Case cases[] = {{m_ids[0], true},  {m_ids[7], false},      {m_ids[9], true},
                        {m_ids[30], true}, {m_ids[12], true},      {m_tableId, false},
                        {foreign, false},  {OdDbObjectId(), false}};
  for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i)
  {
    EXPECT_EQ(cases[i].has, table()->hasId(cases[i].id)) << i;
  }
  EXPECT_EQ(0, pImpl->indexOfId(m_ids[30]));
  EXPECT_EQ(-1, pImpl->indexOfId(m_ids[7]));
  EXPECT_TRUE(table()->getRecordId(L"Layer07").isNull());
  EXPECT_EQ(m_ids[30], table()->getRecordId(L"LAYER30"));
  EXPECT_EQ(m_ids[0], table()->getRecordId(L"LAYER00"));
}

// Blocks are indexed by their full names, which differ from the names they
// show for anonymous blocks: each writer of the full name keeps lookups right.
class BlockNameKeysTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addObjectCoreClasses(*s_classes)
        .add<OdDbSymbolTable>()
        .add<OdDbSymbolTableIterator>()
        .add<OdDbSymbolTableRecord>()
        .add<OdDbBlockTable>()
        .add<OdDbBlockTableIterator>()
        .add<OdDbBlockTableRecord>()
        .add<OdDbEntity>();
  }
  static void TearDownTestSuite()
  {
    delete s_classes;
    s_classes = nullptr;
  }
  void SetUp() override
  {
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    m_tableId = m_pDb->addObject(OdDbBlockTable::createObject());
    OdDbDatabaseImpl::getImpl(m_pDb)->m_blockTableId = m_tableId;
    for (int i = 0; i < 20; ++i)
    {
      OdString name;
      name.format(L"B%02d", i);
      m_ids.push_back(add(name));
    }
  }
  void TearDown() override { m_pDb.release(); }

  OdDbBlockTablePtr table() const { return OdDbBlockTablePtr(m_tableId.openObject()); }
  OdDbObjectId add(const OdString& name)
  {
    OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
    pBlock->setName(name);
    return OdDbBlockTablePtr(m_tableId.openObject(kOpenForWrite))->add(pBlock);
  }
  static OdDbBlockTableRecordPtr block(const OdDbObjectId& id)
  {
    return OdDbBlockTableRecordPtr(id.openObject(kOpenForWrite));
  }
  void expectFound(const std::vector<std::pair<const wchar_t*, OdDbObjectId>>& expected) const
  {
    for (const auto& e : expected)
    {
      EXPECT_EQ(e.second, table()->getRecordId(otherCase(e.first))) << text(e.first);
    }
  }

  inline static ScopedClasses* s_classes = nullptr;
  OdDbDatabasePtr m_pDb;
  OdDbObjectId m_tableId;
  std::vector<OdDbObjectId> m_ids;
};

TEST_F(BlockNameKeysTest, EveryWriterOfTheFullNameKeepsLookupsRight)
{
  const OdDbObjectId anonymous = add(L"*U");
  EXPECT_EQ(anonymous, table()->getRecordId(L"*u20"));
  // A rename to an anonymous name and back.
  block(m_ids[4])->setName(L"*U");
  expectFound({{L"*U4", m_ids[4]}, {L"B05", m_ids[5]}, {L"*U20", anonymous}});
  EXPECT_TRUE(table()->getRecordId(L"B04").isNull());
  // The full name alone, as undo stores it.
  block(m_ids[8])->setFullNameWithUndo(L"Full8");
  expectFound({{L"Full8", m_ids[8]}, {L"B09", m_ids[9]}});
  EXPECT_TRUE(table()->getRecordId(L"B08").isNull());
  // A copy read back over a renamed block brings both names back.
  OdBinaryData data =
      dwg_round_trip::writeStream(m_pDb, block(m_ids[12]), OdDbFiler::kCopyFiler, 33);
  block(m_ids[12])->setName(L"Zed");
  EXPECT_EQ(m_ids[12], table()->getRecordId(L"zed"));
  dwg_round_trip::readStream(m_pDb, block(m_ids[12]), data, OdDbFiler::kCopyFiler, 33);
  expectFound({{L"B12", m_ids[12]}, {L"B13", m_ids[13]}, {L"Full8", m_ids[8]}});
  EXPECT_TRUE(table()->getRecordId(L"Zed").isNull());
  // Anonymous blocks numbered again by their positions.
  OdDbBlockTableImpl* pImpl = OdDbBlockTableImpl::getImpl(table());
  pImpl->renumberAnonymousBlocks(false);
  expectFound({{L"*U4", m_ids[4]}, {L"*U20", anonymous}});
}

// The index is in the order of wcscasecmp, letters of other scripts too, and
// a name is found in either case.
TEST_F(NameKeysTest, IndexOrderIsTheOrderOfWcscasecmp)
{
  const wchar_t* names[] = {L"ab",      L"Ab_",    L"a_b",   L"B",           L"\u00e9t\u00e9",
                            L"\u00c9",  L"z",      L"[x",    L"\u0416x",     L"_",
                            L"\u00c0b", L"\u0101", L"Zebra", L"\u03a3\u03c3"};
  for (const wchar_t* name : names) addLayer(name);
  OdDbSymbolTableImpl* pImpl = OdDbSymbolTableImpl::getImpl(table());
  pImpl->sort();
  std::wstring previous;
  for (OdUInt32 place = 0; place < pImpl->index().length(); ++place)
  {
    const std::wstring name =
        text(oddbGetSymbolRecordName(pImpl->items()[pImpl->index()[place]].getVal()));
    if (place > 0)
    {
      EXPECT_LT(::wcscasecmp(previous.c_str(), name.c_str()), 0) << place;
    }
    previous = name;
  }
  for (const wchar_t* name : names)
  {
    std::wstring upper = name, lower = name;
    for (wchar_t& c : upper) c = wchar_t(::towupper(wint_t(c)));
    for (wchar_t& c : lower) c = wchar_t(::towlower(wint_t(c)));
    for (const std::wstring& variant : {upper, lower})
    {
      EXPECT_FALSE(table()->getRecordId(OdString(variant.c_str())).isNull()) << text(name);
    }
  }
}

// The names asked last are answered without a search only while nothing
// changed their answer: renames (through the table and behind its back),
// erasing, a new record of a freed name, removal from the items and items
// moved, with more names asked than are remembered.
TEST_F(NameKeysTest, RememberedNamesGiveTheAnswersOfASearch)
{
  OdDbLayerTablePtr pTable = table();
  OdDbSymbolTableImpl* pImpl = OdDbSymbolTableImpl::getImpl(pTable.get());
  auto expectAllFound = [&](int skip)
  {
    for (int round = 0; round < 2; ++round)
    {
      for (int i = 0; i < 12; ++i)
      {
        if (i == skip) continue;
        EXPECT_EQ(m_ids[size_t(i)], pImpl->getIdByNameRemembered(layerName(i))) << i;
        EXPECT_EQ(m_ids[size_t(i)], pImpl->getIdByNameRemembered(otherCase(layerName(i)))) << i;
      }
    }
  };
  expectAllFound(-1);
  for (int i = 0; i < 4; ++i) pImpl->getIdByNameRemembered(layerName(i));

  layer(m_ids[1])->setName(L"Renamed01");
  EXPECT_TRUE(pImpl->getIdByNameRemembered(layerName(1)).isNull());
  EXPECT_EQ(m_ids[1], pImpl->getIdByNameRemembered(L"RENAMED01"));

  // A name changed without the table hearing of it.
  pImpl->getIdByNameRemembered(layerName(2));
  OdDbSymbolTableRecordImpl::getImpl(layer(m_ids[2]).get())->setNameRaw(L"Quiet02");
  EXPECT_TRUE(pImpl->getIdByNameRemembered(layerName(2)).isNull());
  EXPECT_EQ(m_ids[2], pImpl->getIdByNameRemembered(L"Quiet02"));

  pImpl->getIdByNameRemembered(layerName(3));
  ASSERT_EQ(eOk, layer(m_ids[3])->erase(true));
  EXPECT_TRUE(pImpl->getIdByNameRemembered(layerName(3)).isNull());
  pTable.release();
  const OdDbObjectId newThree = addLayer(layerName(3));
  pTable = table();
  EXPECT_EQ(newThree, pImpl->getIdByNameRemembered(layerName(3)));

  pImpl->getIdByNameRemembered(layerName(5));
  pImpl->removeRecordId(pTable.get(), m_ids[5]);
  EXPECT_TRUE(pImpl->getIdByNameRemembered(layerName(5)).isNull());
  EXPECT_EQ(pTable->getRecordId(layerName(5)), pImpl->getIdByNameRemembered(layerName(5)));

  pImpl->getIdByNameRemembered(layerName(7));
  pImpl->makeFirst(m_ids[7]);
  EXPECT_EQ(m_ids[7], pImpl->getIdByNameRemembered(layerName(7)));
  EXPECT_EQ(m_ids[0], pImpl->getIdByNameRemembered(layerName(0)));
  for (int i : {0, 4, 6, 8, 9, 10, 11})
  {
    EXPECT_EQ(pTable->getRecordId(layerName(i)), pImpl->getIdByNameRemembered(layerName(i))) << i;
    EXPECT_EQ(m_ids[size_t(i)], pImpl->getIdByNameRemembered(layerName(i))) << i;
  }
}
}  // namespace symbol_name_keys_test
