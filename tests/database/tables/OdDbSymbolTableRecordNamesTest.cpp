// Record names around older file versions and clones: unique variants, shortening on
// save with the long names kept for the way back, and names taken from a clone's source.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../AuditFindingsTestSupport.h"
#include "../StreamClassesTestSupport.h"
#include "../../runtime/RuntimeTestSupport.h"
#include "DbAudit.h"
#include "OdDbBlockTable.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbBlockTableRecordImpl.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbHostAppServices.h"
#include "OdDbIdMappingImpl.h"
#include "OdDbObjectImpl.h"
#include "OdDbRegAppTableRecord.h"
#include "OdDbStub.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableRecord.h"
#include "OdDbSymbolTableRecordImpl.h"
#include "OdDbSymbolTableRecordNames.h"
#include "OdDbViewTableRecord.h"
#include "OdDbViewportTableRecord.h"
#include "OdDbTextStyleTableRecord.h"
#include "OdDbTextStyleTableRecordImpl.h"
#include "OdDbXrecord.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdResBuf.h"
#include "OdStaticRxObject.h"
#include "RxObjectImpl.h"

namespace symbol_table_record_names_test
{
using dbservices::DwgModuleFixture;

const int kAC1014 = 21;
const int kAC1015 = 23;
const int kSaveDwg = 0;
const int kSaveDxf = 1;
const wchar_t kRoundTrip[] = L"ACAD_XREC_ROUNDTRIP";

class Services : public OdDbHostAppServices
{
 public:
  OdHatchPatternManager* patternManager() override { return nullptr; }
};

class RecordNamesTest : public DwgModuleFixture
{
 protected:
  void SetUp() override
  {
    DwgModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    m_pDb = m_host.createDatabase(true, 0);
  }
  void TearDown() override
  {
    m_pDb.release();
    DwgModuleFixture::TearDown();
  }

  OdDbObjectId tableId() const { return m_pDb->getRegAppTableId(); }
  OdDbObjectId add(const wchar_t* name)
  {
    OdDbSymbolTablePtr pTable = tableId().openObjectOrThrow(kOpenForWrite);
    OdDbSymbolTableRecordPtr pRecord = OdDbRegAppTableRecord::createObject();
    pRecord->setName(OdString(name));
    return pTable->add(pRecord);
  }
  static OdString nameOf(const OdDbObjectId& id)
  {
    OdDbSymbolTableRecordPtr pRecord = id.openObjectOrThrow(kOpenForRead, true);
    return pRecord->name();
  }
  static void downgrade(const OdDbObjectId& id, int saveType, int version)
  {
    OdDbObjectPtr pRecord = id.openObjectOrThrow(kOpenForWrite);
    OdDbObjectImpl::getImpl(pRecord)->downgradeForSave(pRecord, saveType, version);
  }
  static void upgrade(const OdDbObjectId& id, int saveType, int version)
  {
    OdDbObjectPtr pRecord = id.openObjectOrThrow(kOpenForWrite);
    OdDbObjectImpl::getImpl(pRecord)->upgradeAfterLoad(pRecord, saveType, version, nullptr);
  }
  // The items of the record's round-trip xrecord as "code:text" ("code:..."
  // for values of other kinds); empty when it has none.
  static std::vector<std::wstring> roundTrip(const OdDbObjectId& id)
  {
    std::vector<std::wstring> items;
    OdDbObjectPtr pRecord = id.openObjectOrThrow();
    OdDbObjectPtr pDictObject = pRecord->extensionDictionary().openObject();
    auto* pDict = dynamic_cast<OdDbDictionary*>(pDictObject.get());
    if (!pDict) return items;
    OdDbObjectPtr pEntry = pDict->getAt(OdString(kRoundTrip)).openObject();
    auto* pXrec = dynamic_cast<OdDbXrecord*>(pEntry.get());
    if (!pXrec) return items;
    for (OdResBufPtr p = pXrec->resBufChain(); !p.isNull(); p = p->next())
    {
      const int code = p->restype();
      const bool bText = code < 10 || code == 102;
      items.push_back(std::to_wstring(code) + L":" + (bText ? text(p->getString()) : L"..."));
    }
    return items;
  }
  static OdResBufPtr chainOf(std::initializer_list<std::pair<int, const wchar_t*>> items)
  {
    OdResBufPtr pHead, pLast;
    for (const auto& item : items)
    {
      OdResBufPtr p = OdResBuf::newResBuf(item.first);
      p->setString(OdString(item.second));
      if (pHead.isNull()) pHead = p;
      else pLast->setNext(p);
      pLast = p;
    }
    return pHead;
  }
  static void setRoundTrip(const OdDbObjectId& id, const OdResBuf* pChain)
  {
    OdDbObjectPtr pRecord = id.openObjectOrThrow(kOpenForWrite);
    pRecord->getOrCreateXrecord(OdString(kRoundTrip))->setResBufChain(pChain);
  }

  OdStaticRxObject<Services> m_host;
  OdDbDatabasePtr m_pDb;
};

TEST_F(RecordNamesTest, UniqueNamesCountInBase36AndStayWithin25Characters)
{
  const OdString name24(L"ABCDEFGHIJKLMNOPQRSTUVWX");
  const OdString name25 = name24 + L"Y";
  struct Case
  {
    const char* what;
    std::vector<std::wstring> taken;  // besides the name itself
    OdString name;
    const wchar_t* unique;
  };
  const Case kCases[] = {
      {"free name stays", {}, OdString(L"FREE"), L"FREE"},
      {"first suffix", {}, OdString(L"APP"), L"APP0"},
      {"second suffix", {L"APP0"}, OdString(L"APP"), L"APP1"},
      {"24 characters get the suffix appended", {}, name24, L"ABCDEFGHIJKLMNOPQRSTUVWX0"},
      {"25 characters lose their last", {}, name25, L"ABCDEFGHIJKLMNOPQRSTUVWX0"},
  };
  for (const Case& c : kCases)
  {
    SCOPED_TRACE(c.what);
    std::vector<OdDbObjectId> added;
    if (c.name != L"FREE") added.push_back(add(c.name.c_str()));
    for (const std::wstring& name : c.taken) added.push_back(add(name.c_str()));
    const OdDbObjectId probe = add(L"PROBE");
    OdDbSymbolTableRecordPtr pProbe = probe.openObjectOrThrow();
    OdString name = c.name;
    pProbe->makeNameUnique(name, 0);
    EXPECT_EQ(c.unique, text(name));
    pProbe.release();
    added.push_back(probe);
    for (const OdDbObjectId& id : added) OdDbObjectPtr(id.openObject(kOpenForWrite))->erase();
  }

  // After "Z" the counter grows a digit.
  add(L"N");
  for (const wchar_t* digits = L"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"; *digits; ++digits)
    add((std::wstring(L"N") + *digits).c_str());
  OdDbSymbolTableRecordPtr pProbe = add(L"PROBE2").openObjectOrThrow();
  OdString name(L"N");
  pProbe->makeNameUnique(name, 0);
  EXPECT_EQ(L"N00", text(name));

  // A record outside any table leaves the name alone.
  OdDbSymbolTableRecordPtr pLoose = OdDbRegAppTableRecord::createObject();
  name = L"N";
  pLoose->makeNameUnique(name, 0);
  EXPECT_EQ(L"N", text(name));
}

TEST_F(RecordNamesTest, OldCharacterRulesReplacePunctuationAndUnrepresentableCharacters)
{
  struct Case
  {
    const wchar_t* name;
    const wchar_t* converted;
  };
  const Case kCases[] = {
      {L"*Model_Space", L"*MODEL_SPACE"},
      {L"a b(c)d+e[f]g&h.i", L"A_B_C_D_E_F_G_H_I"},
      {L"x*y", L"X*Y"},
      {L"\u4e2d-name", L"_-NAME"},  // not in the ANSI code page
  };
  for (const Case& c : kCases)
  {
    OdString name(c.name);
    oddbConvertToOldSymbolName(name, m_pDb->getDWGCODEPAGE());
    EXPECT_EQ(c.converted, text(name)) << text(OdString(c.name));
  }
}

TEST_F(RecordNamesTest, SavingToAC1014ShortensNamesAndKeepsTheLongOnesForTheWayBack)
{
  const wchar_t kLong[] = L"Long name (first) with+many.chars[and]&more";
  const wchar_t kLong2[] = L"Long name (first) with+many.chars[and]&other";
  const OdDbObjectId first = add(kLong);
  const OdDbObjectId second = add(kLong2);
  downgrade(first, kSaveDwg, kAC1014);
  downgrade(second, kSaveDwg, kAC1014);
  EXPECT_EQ(L"LONG_NAME__FIRST__WITH_MAN", text(nameOf(first)));
  // The second maps to the same short name and gets its last character replaced.
  EXPECT_EQ(L"LONG_NAME__FIRST__WITH_MA0", text(nameOf(second)));
  EXPECT_EQ((std::vector<std::wstring>{L"102:EXTNAMES", L"1:LONG_NAME__FIRST__WITH_MA0",
                                       std::wstring(L"2:") + kLong2}),
            roundTrip(second));

  upgrade(first, kSaveDwg, kAC1014);
  upgrade(second, kSaveDwg, kAC1014);
  EXPECT_EQ(kLong, text(nameOf(first)));
  EXPECT_EQ(kLong2, text(nameOf(second)));
  // The xrecord held only the triple: it is gone with the emptied dictionary.
  EXPECT_TRUE(OdDbObjectPtr(second.openObject())->extensionDictionary().isNull());
  EXPECT_EQ(second, OdDbSymbolTablePtr(tableId().openObject())->getRecordId(OdString(kLong2)));
}

TEST_F(RecordNamesTest, OnlyOldVersionsShortenAndOnlyDwgKeepsRoundTripData)
{
  const wchar_t kLong[] = L"A_name_longer_than_twenty_six_characters";
  struct Case
  {
    const char* what;
    int saveType;
    int version;
    const wchar_t* nameAfter;
    bool roundTrip;
  };
  const Case kCases[] = {
      {"DWG AC1015", kSaveDwg, kAC1015, kLong, false},
      {"DXF AC1014", kSaveDxf, kAC1014, L"A_NAME_LONGER_THAN_TWENTY_", false},
      {"DWG AC1014", kSaveDwg, kAC1014, L"A_NAME_LONGER_THAN_TWENTY_", true},
  };
  for (const Case& c : kCases)
  {
    SCOPED_TRACE(c.what);
    const OdDbObjectId id = add(kLong);
    downgrade(id, c.saveType, c.version);
    EXPECT_EQ(c.nameAfter, text(nameOf(id)));
    EXPECT_EQ(c.roundTrip, !roundTrip(id).empty());
    OdDbObjectPtr(id.openObject(kOpenForWrite))->erase();
  }

  // Names that differ only in letter case are upper-cased, not renumbered.
  const OdDbObjectId lower = add(L"lower");
  downgrade(lower, kSaveDwg, kAC1014);
  EXPECT_EQ(L"LOWER", text(nameOf(lower)));
}

TEST_F(RecordNamesTest, XrefPrefixesAreCutToFitThirtyOneCharacters)
{
  OdDbBlockTablePtr pBlocks = m_pDb->getBlockTableId().openObjectOrThrow(kOpenForWrite);
  OdDbBlockTableRecordPtr pXref = OdDbBlockTableRecord::createObject();
  pXref->setName(OdString(L"XREFBLOCKNAME"));
  const OdDbObjectId xrefId = pBlocks->add(pXref);
  pXref.release();
  pBlocks.release();

  struct Case
  {
    const wchar_t* name;
    bool bound;  // the record knows its xref block
    const wchar_t* shortName;
  };
  const Case kCases[] = {
      {L"XREF|A_TAIL_OF_MORE_THAN_THIRTY_ONE_CHARACTERS", false,
       L"XREF|A_TAIL_OF_MORE_THAN_THIRTY"},
      {L"XREFBLOCKNAME|A_TAIL_OF_MORE_THAN_THIRTY_ONE", true, L"XREFBLOCKNAME|A_TAIL_OF_MORE_TH"},
      {L"OTHERNAME|A_TAIL_OF_MORE_THAN_THIRTY_ONE", false, L"OTHE|A_TAIL_OF_MORE_THAN_THIRTY"},
  };
  for (const Case& c : kCases)
  {
    SCOPED_TRACE(text(OdString(c.name)));
    const OdDbObjectId id = add(c.name);
    if (c.bound)
    {
      OdDbSymbolTableRecordPtr pRecord = id.openObjectOrThrow(kOpenForWrite);
      OdDbSymbolTableRecordImpl::getImpl(pRecord)->setXrefBlockId(xrefId, pRecord);
    }
    downgrade(id, kSaveDxf, kAC1014);
    EXPECT_EQ(c.shortName, text(nameOf(id)));
    EXPECT_LE(nameOf(id).getLength(), 31);
  }

  // A long dependent name marks its xref block once, whichever walk finds it;
  // marked, the prefix is cut to four characters.
  const OdDbObjectId dependent = add(L"XREFBLOCKNAME|ANOTHER_TAIL_THAT_IS_LONG");
  OdDbObjectIdArray marked;
  {
    OdDbSymbolTableRecordPtr pRecord = dependent.openObjectOrThrow(kOpenForWrite);
    OdDbSymbolTableRecordImpl* pImpl = OdDbSymbolTableRecordImpl::getImpl(pRecord);
    pImpl->setXrefBlockId(xrefId, pRecord);
  }
  oddbCollectLongXrefNames(m_pDb, marked);
  {
    OdDbSymbolTableRecordPtr pRecord = dependent.openObjectOrThrow(kOpenForRead);
    OdDbSymbolTableRecordImpl::getImpl(pRecord)->collectLongXrefNames(marked);
  }
  ASSERT_EQ(1u, marked.length());
  EXPECT_EQ(xrefId, marked[0]);
  downgrade(dependent, kSaveDxf, kAC1014);
  EXPECT_EQ(L"XREF|ANOTHER_TAIL_THAT_IS_LONG", text(nameOf(dependent)));
  oddbClearLongXrefNameMarks(marked);
  EXPECT_FALSE(static_cast<OdDbStub*>(xrefId)->hasFlags(OdDbStub::kLongXrefNames));
}

TEST_F(RecordNamesTest, RoundTripDataFromAFileIsCheckedBeforeANameIsRestored)
{
  struct Case
  {
    const char* what;
    std::initializer_list<std::pair<int, const wchar_t*>> chain;
    const wchar_t* nameAfter;
    std::vector<std::wstring> remaining;
  };
  const Case kCases[] = {
      {"triple behind other data",
       {{102, L"OTHER"}, {1, L"X"}, {102, L"EXTNAMES"}, {1, L"SHORT"}, {2, L"Long name"}},
       L"Long name",
       {L"102:OTHER", L"1:X"}},
      {"saved name differs from the record's", {{102, L"EXTNAMES"}, {1, L"OTHER"}, {2, L"Long"}},
       L"SHORT",
       {}},
      {"damaged triple drops what follows",
       {{102, L"OTHER"}, {102, L"EXTNAMES"}, {1, L"SHORT"}, {3, L"x"}, {2, L"Long"}},
       L"SHORT",
       {L"102:OTHER"}},
      {"truncated triple", {{102, L"EXTNAMES"}, {1, L"SHORT"}}, L"SHORT", {}},
      {"empty long name", {{102, L"EXTNAMES"}, {1, L"SHORT"}, {2, L""}}, L"SHORT", {}},
      {"invalid long name", {{102, L"EXTNAMES"}, {1, L"SHORT"}, {2, L"a<b"}}, L"SHORT", {}},
      {"long name held by another record",
       {{102, L"EXTNAMES"}, {1, L"SHORT"}, {2, L"TAKEN"}},
       L"SHORT",
       {}},
      {"no tag", {{102, L"OTHER"}, {1, L"X"}}, L"SHORT", {L"102:OTHER", L"1:X"}},
  };
  const OdDbObjectId taken = add(L"TAKEN");
  for (const Case& c : kCases)
  {
    SCOPED_TRACE(c.what);
    const OdDbObjectId id = add(L"SHORT");
    setRoundTrip(id, chainOf(c.chain));
    upgrade(id, kSaveDwg, kAC1014);
    EXPECT_EQ(c.nameAfter, text(nameOf(id)));
    EXPECT_EQ(c.remaining, roundTrip(id));
    OdDbObjectPtr(id.openObject(kOpenForWrite))->erase();
  }
  EXPECT_EQ(L"TAKEN", text(nameOf(taken)));
}

TEST_F(RecordNamesTest, ACloneTakesItsSourceNameOrTheFirstFreeBoundName)
{
  OdDbDatabasePtr pSource = m_host.createDatabase(true, 0);
  OdDbSymbolTablePtr pSourceTable = pSource->getRegAppTableId().openObjectOrThrow(kOpenForWrite);
  OdDbSymbolTableRecordPtr pSourceRecord = OdDbRegAppTableRecord::createObject();
  pSourceRecord->setName(OdString(L"LAYER1"));
  const OdDbObjectId sourceId = pSourceTable->add(pSourceRecord);
  pSourceRecord.release();
  pSourceTable.release();

  OdDbBlockTablePtr pBlocks = m_pDb->getBlockTableId().openObjectOrThrow(kOpenForWrite);
  OdDbBlockTableRecordPtr pXref = OdDbBlockTableRecord::createObject();
  pXref->setName(OdString(L"XREF"));
  const OdDbObjectId xrefId = pBlocks->add(pXref);
  pXref.release();
  pBlocks.release();
  add(L"XREF$0$LAYER1");
  const OdDbObjectId existing = add(L"LAYER1");

  struct Case
  {
    const char* what;
    OdInt32 mode;
    const wchar_t* nameAfter;
    bool mappedToExisting;
  };
  const Case kCases[] = {
      {"bound form, first free count", 3, L"XREF$1$LAYER1", false},
      {"source name taken", 1, L"CLONE", true},
  };
  for (const Case& c : kCases)
  {
    SCOPED_TRACE(c.what);
    const OdDbObjectId cloneId = add(L"CLONE");
    OdSmartPtr<OdDbIdMappingImpl> pMap(
        new OdRxObjectImpl<OdDbIdMappingImpl>(8, c.mode, false, pSource.get(), m_pDb.get()),
        kOdRxObjAttach);
    OdSmartPtr<OdDbIdMappingImpl> pTarget(
        new OdRxObjectImpl<OdDbIdMappingImpl>(8, c.mode, false, pSource.get(), m_pDb.get()),
        kOdRxObjAttach);
    pMap->setBoundBlockId(xrefId);
    OdDbIdPair pair(sourceId, cloneId, true, true, false);
    {
      OdDbSymbolTableRecordPtr pClone = cloneId.openObjectOrThrow(kOpenForWrite);
      OdDbSymbolTableRecordImpl::getImpl(pClone)->setNameFromSource(pair, *pMap, *pTarget);
    }
    EXPECT_EQ(c.nameAfter, text(nameOf(cloneId)));
    OdDbIdPair own(cloneId);
    ASSERT_TRUE(pTarget->lookup(own));
    EXPECT_EQ(c.mappedToExisting ? existing : cloneId, own.value());
    EXPECT_EQ(!c.mappedToExisting, own.isCloned());
    if (c.mappedToExisting)
    {
      OdDbIdPair mapped(sourceId);
      ASSERT_TRUE(pMap->lookup(mapped));
      EXPECT_EQ(existing, mapped.value());
      EXPECT_FALSE(mapped.isCloned());
      EXPECT_EQ(m_pDb->objectId(), OdDbObjectPtr(cloneId.openObject())->ownerId());
    }
  }

  // A source that is no record is refused.
  OdDbIdPair notARecord(pSource->getRegAppTableId(), existing, true);
  OdSmartPtr<OdDbIdMappingImpl> pMap(
      new OdRxObjectImpl<OdDbIdMappingImpl>(8, 1, false, pSource.get(), m_pDb.get()),
      kOdRxObjAttach);
  OdDbSymbolTableRecordPtr pRecord = existing.openObjectOrThrow(kOpenForWrite);
  EXPECT_THROW(OdDbSymbolTableRecordImpl::getImpl(pRecord)->setNameFromSource(notARecord, *pMap, *pMap),
               OdError_NotThatKindOfClass);
}
TEST_F(RecordNamesTest, TheDependenceAuditMatchesRecordsWithTheirXrefBlocks)
{
  // XREF is an attached drawing, LOCAL an ordinary block.
  OdDbBlockTablePtr pBlocks = m_pDb->getBlockTableId().openObjectOrThrow(kOpenForWrite);
  OdDbBlockTableRecordPtr pXref = OdDbBlockTableRecord::createObject();
  pXref->setName(OdString(L"XREF"));
  const OdDbObjectId xrefId = pBlocks->add(pXref);
  OdDbBlockTableRecordImpl::getImpl(pXref)->setFlags(OdDbBlockTableRecordImpl::kFromXref);
  pXref->setPathName(OdString(L"xref.dwg"));
  pXref.release();
  OdDbBlockTableRecordPtr pLocal = OdDbBlockTableRecord::createObject();
  pLocal->setName(OdString(L"LOCAL"));
  const OdDbObjectId localId = pBlocks->add(pLocal);
  pLocal.release();
  pBlocks.release();

  struct Case
  {
    const char* what;
    const wchar_t* name;
    OdUInt8 flags;
    bool xrefBlock;    // the record names XREF as its xref block
    const wchar_t* finding;  // value text, prefix
    const wchar_t* nameAfter;  // null: the audit's generated name
    OdUInt8 flagsAfter;
    bool blockAfter;
  };
  const Case kCases[] = {
      {"bar and block, not marked", L"XREF|LAYER", 0, true,
       L"Is not externally dependent on an Xref, but XRefBlockId (", L"XREF|LAYER", 0x10, true},
      {"bar naming the xref, no block", L"XREF|LAYER", 0, false,
       L"Is not externally dependent on an Xref, but XRefBlockId (", L"XREF|LAYER", 0x10, true},
      {"bar naming an ordinary block", L"LOCAL|LAYER", 0, false,
       L"Non Xref-dependent record contains vertical bar.", nullptr, 0, false},
      {"block id without bar", L"LAYER", 0, true,
       L"Is not externally dependent on an Xref, but XRefBlockId (", L"LAYER", 0, false},
      {"dependent, block found by name", L"XREF|LAYER", 0x10, false,
       L"Is externally dependent on an Xref, but XRefBlockId (XREF)", L"XREF|LAYER", 0x10, true},
      {"dependent without bar", L"LAYER", 0x10, true,
       L"Is externally dependent on an Xref, but name (LAYER) has no vertical bar", L"XREF|LAYER",
       0x10, true},
      {"dependent, no block, no bar", L"LAYER", 0x30, false,
       L"Is externally dependent on an Xref, but Xref BlockRecord", L"LAYER", 0, false},
      {"dependent, unknown block, bar", L"GONE|LAYER", 0x10, false,
       L"Is externally dependent on an Xref, but Xref BlockRecord", nullptr, 0, false},
  };
  for (const Case& c : kCases)
  {
    SCOPED_TRACE(c.what);
    const OdDbObjectId id = add(L"PROBE");
    {
      OdDbSymbolTableRecordPtr pRecord = id.openObjectOrThrow(kOpenForWrite);
      OdDbSymbolTableRecordImpl* pImpl = OdDbSymbolTableRecordImpl::getImpl(pRecord);
      pImpl->setNameRaw(OdString(c.name));
      pImpl->m_flags = c.flags;
      pImpl->m_xrefBlockId = c.xrefBlock ? xrefId : OdDbObjectId();
    }
    audit_findings_test::Findings findings(true);
    {
      OdDbSymbolTableRecordPtr pRecord = id.openObjectOrThrow(kOpenForRead);
      OdDbSymbolTableRecordImpl::getImpl(pRecord)->auditXrefDependence(&findings);
    }
    ASSERT_FALSE(findings.values.empty());
    EXPECT_EQ(0u, findings.values[0].rfind(c.finding, 0)) << findings.values[0];
    EXPECT_EQ(int(findings.values.size()), findings.numFixes());
    OdDbSymbolTableRecordPtr pRecord = id.openObjectOrThrow(kOpenForWrite);
    OdDbSymbolTableRecordImpl* pImpl = OdDbSymbolTableRecordImpl::getImpl(pRecord);
    if (c.nameAfter)
      EXPECT_EQ(c.nameAfter, text(pImpl->getName()));
    else
      EXPECT_EQ(text(oddbAuditGeneratedName(id, m_pDb->appServices())), text(pImpl->getName()));
    EXPECT_EQ(c.flagsAfter, pImpl->m_flags & 0x30);
    EXPECT_EQ(c.blockAfter ? xrefId : OdDbObjectId(), pImpl->m_xrefBlockId);
    pImpl->setNameRaw(OdString(L"PROBE"));
    pRecord->erase();
  }
  EXPECT_FALSE(localId.isNull());
}
TEST_F(RecordNamesTest, ShapeFileStylesTakeAnyNameAndNoneFromASource)
{
  OdDbSymbolTablePtr pStyles = m_pDb->getTextStyleTableId().openObjectOrThrow(kOpenForWrite);
  OdDbTextStyleTableRecordPtr pShape = OdDbTextStyleTableRecord::createObject();
  pShape->setIsShapeFile(true);
  pShape->setFileName(OdString(L"ltypeshp.shx"));
  const OdDbObjectId shapeId = pStyles->add(pShape);
  OdDbTextStyleTableRecordPtr pText = OdDbTextStyleTableRecord::createObject();
  pText->setName(OdString(L"TEXT"));
  pStyles->add(pText);
  pStyles.release();

  // Names that other records refuse.
  pShape->setName(OdString(L" a<b "));
  EXPECT_EQ(L" a<b ", text(pShape->name()));
  EXPECT_THROW(pText->setName(OdString(L" a<b ")), OdError);

  struct Case
  {
    int context;
    int recordCloning;
    const wchar_t* shapeName;
    const wchar_t* textName;
  };
  const Case kCases[] = {
      {4, 3, L"SHAPE|REF", L"XREF|TEXT"},
      {3, 3, L"OLD", L"XREF$2$TEXT"},
  };
  for (const Case& c : kCases)
  {
    SCOPED_TRACE(c.context);
    for (OdDbTextStyleTableRecord* pRecord : {pShape.get(), pText.get()})
    {
      OdDbSymbolTableRecordImpl* pImpl = OdDbSymbolTableRecordImpl::getImpl(pRecord);
      const OdString before = pImpl->getName();
      pImpl->setNameDirect(pRecord == pShape.get() ? OdString(L"OLD") : OdString(L"TEXT"));
      EXPECT_TRUE(pImpl->adjustNameForClone(c.context, c.recordCloning, OdString(L"TEXT"), 2,
                                            OdString(L"XREF")));
      EXPECT_EQ(pRecord == pShape.get() ? c.shapeName : c.textName, text(pImpl->getName()));
      pImpl->setNameDirect(before);
    }
  }

  // Named from a source, a shape-file style gets no name.
  OdSmartPtr<OdDbIdMappingImpl> pMap(
      new OdRxObjectImpl<OdDbIdMappingImpl>(8, 1, false, m_pDb.get(), m_pDb.get()), kOdRxObjAttach);
  OdDbIdPair pair(shapeId, shapeId, true);
  OdDbSymbolTableRecordImpl::getImpl(pShape)->setNameFromSource(pair, *pMap, *pMap);
  EXPECT_TRUE(pShape->name().isEmpty());
}
TEST_F(RecordNamesTest, BlockRecordsKeepTheirPlaceThroughAnOldSave)
{
  const OdDbObjectId model = m_pDb->getModelSpaceId();
  const OdString modelName = nameOf(model);
  for (int saveType : {kSaveDwg, kSaveDxf})
  {
    SCOPED_TRACE(saveType);
    downgrade(model, saveType, kAC1014);
    EXPECT_EQ(0, nameOf(model).iCompare(modelName)) << text(nameOf(model));
    EXPECT_EQ(model, m_pDb->getModelSpaceId());
    upgrade(model, saveType, kAC1014);
    // Only DWG keeps the name as it was for the way back.
    EXPECT_EQ(text(saveType == kSaveDwg ? modelName : nameOf(model)), text(nameOf(model)));
  }
}
TEST_F(RecordNamesTest, RepeatedActiveViewportsSurviveAnOldSave)
{
  OdDbSymbolTablePtr pViewports = m_pDb->getViewportTableId().openObjectOrThrow(kOpenForWrite);
  std::vector<OdDbObjectId> ids;
  for (int i = 0; i < 2; ++i)
  {
    OdDbViewportTableRecordPtr pRecord = OdDbViewportTableRecord::createObject();
    pRecord->setName(OdString(L"*Active"));
    ids.push_back(pViewports->add(pRecord));
  }
  pViewports.release();
  for (const OdDbObjectId& id : ids)
  {
    EXPECT_NO_THROW(downgrade(id, kSaveDwg, kAC1014));
    EXPECT_EQ(0, nameOf(id).iCompare(OdString(L"*Active"))) << text(nameOf(id));
    upgrade(id, kSaveDwg, kAC1014);
    EXPECT_EQ(L"*Active", text(nameOf(id)));
  }
}
TEST_F(RecordNamesTest, AViewKeepsItsLongNameBesideItsOwnRoundTripData)
{
  OdDbSymbolTablePtr pViews = m_pDb->getViewTableId().openObjectOrThrow(kOpenForWrite);
  OdDbViewTableRecordPtr pView = OdDbViewTableRecord::createObject();
  pView->setName(OdString(L"Front elevation (level 2)"));
  const OdDbObjectId id = pViews->add(pView);
  pView.release();
  pViews.release();

  downgrade(id, kSaveDwg, kAC1014);
  EXPECT_EQ(L"FRONT_ELEVATION__LEVEL_2_", text(nameOf(id)));
  const std::vector<std::wstring> items = roundTrip(id);
  ASSERT_GT(items.size(), 3u);
  EXPECT_EQ((std::vector<std::wstring>{L"102:EXTNAMES", L"1:FRONT_ELEVATION__LEVEL_2_",
                                       L"2:Front elevation (level 2)"}),
            std::vector<std::wstring>(items.begin(), items.begin() + 3));
  EXPECT_EQ(L"102:CAMERAPLOTTABLE", items[3]);

  upgrade(id, kSaveDwg, kAC1014);
  EXPECT_EQ(L"Front elevation (level 2)", text(nameOf(id)));
  EXPECT_TRUE(roundTrip(id).empty());
}
}  // namespace symbol_table_record_names_test
