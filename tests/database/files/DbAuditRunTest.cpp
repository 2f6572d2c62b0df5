// The audit of a whole drawing: the run over everything owned, the class
// checks of the named dictionaries, the totals, and blocks that insert
// themselves.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../runtime/RuntimeTestSupport.h"
#include "../StreamClassesTestSupport.h"
#include "DbAudit.h"
#include "DbStreamClassesHook.h"
#include "DwgStreamClasses.h"
#include "OdDbAuditController.h"
#include "OdDbAuditInfo.h"
#include "OdDbBlockTable.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbEntity.h"
#include "OdDbHostAppServices.h"
#include "OdDbSymbolTable.h"
#include "OdDbXrecord.h"
#include "OdDwgModule.h"
#include "OdError.h"
#include "OdInputLimits.h"
#include "OdRxDynamicLinker.h"
#include "OdStaticRxObject.h"
#include "RxDefineMembers.h"

namespace audit_run_test
{
using dbservices::DwgModuleFixture;
typedef dbservices::DrawingHostServices Services;

// Known by the class name that tells block references apart. Like a real
// block reference it lists itself again with the block it inserts when an
// audit fixes errors (the block table's audit empties those lists).
class Insert : public OdDbEntity
{
 public:
  ODRX_DECLARE_MEMBERS(Insert);
  void audit(OdAuditInfo* pAuditInfo) override
  {
    OdDbEntity::audit(pAuditInfo);
    if (!pAuditInfo->fixErrors() || m_blockId.isNull()) return;
    OdDbBlockTableRecordPtr(m_blockId.openObjectOrThrow(kOpenForWrite))->addReferenceId(objectId());
  }
  OdDbObjectId m_blockId;
};

OdRxObjectPtr Insert::pseudoConstructor()
{
  return OdRxObjectPtr(new Insert, kOdRxObjAttach);
}
ODRX_DEFINE_MEMBERS_EX(Insert, OdDbEntity, L"AcDbBlockReference", &Insert::pseudoConstructor, 0, 0,
                       0, L"", L"", 0)

// Registered under the layout class name: an object the layouts dictionary
// may hold.
class LayoutLike : public OdDbObject
{
 public:
  ODRX_DECLARE_MEMBERS(LayoutLike);
};

OdRxObjectPtr LayoutLike::pseudoConstructor()
{
  return OdRxObjectPtr(new LayoutLike, kOdRxObjAttach);
}
ODRX_DEFINE_MEMBERS_EX(LayoutLike, OdDbObject, L"AcDbLayout", &LayoutLike::pseudoConstructor, 0, 0,
                       0, L"", L"", 0)

// Every finding as its four texts, and every information line.
class Findings : public OdDbAuditInfo
{
 public:
  explicit Findings(bool bFix) { setFixErrors(bFix); }
  std::vector<std::vector<std::wstring> > lines;
  std::vector<std::wstring> infos;
  using OdDbAuditInfo::printError;
  void printError(const OdString& name, const OdString& value, const OdString& validation,
                  const OdString& defaultValue) override
  {
    lines.push_back({text(name), text(value), text(validation), text(defaultValue)});
  }
  void printInfo(const OdString& info) override { infos.push_back(text(info)); }
  std::string dump() const
  {
    std::string out;
    for (const auto& line : lines)
    {
      for (const auto& t : line) out += std::string(t.begin(), t.end()) + " | ";
      out += "\n";
    }
    return out;
  }
};

class AuditRunTest : public DwgModuleFixture
{
 public:
  void SetUp() override
  {
    DwgModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    Insert::registerClass();
    m_pDb = m_host.createDatabase(true, 0);
  }
  void TearDown() override
  {
    m_pDb.release();
    Insert::unregisterClass();
    DwgModuleFixture::TearDown();
  }

  // Audits the drawing; the findings of the run.
  std::unique_ptr<Findings> audit(bool fix)
  {
    std::unique_ptr<Findings> pFindings(new Findings(fix));
    m_pDb->audit(pFindings.get());
    return pFindings;
  }
  // A second audit with fixing finds nothing.
  void expectCleanAfterRepair()
  {
    std::unique_ptr<Findings> pAgain = audit(true);
    Findings& again = *pAgain;
    EXPECT_EQ(0, again.numErrors()) << again.dump();
    EXPECT_TRUE(again.lines.empty()) << again.dump();
  }

  OdDbObjectId addBlock(const wchar_t* name)
  {
    OdDbBlockTablePtr pTable = m_pDb->getBlockTableId().openObjectOrThrow(kOpenForWrite);
    OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
    pBlock->setName(OdString(name));
    return pTable->add(pBlock);
  }
  // A reference placed in the owner block and listed by the block it inserts.
  OdDbObjectId insert(const OdDbObjectId& ownerId, const OdDbObjectId& blockId)
  {
    OdSmartPtr<Insert> pReference = Insert::createObject();
    pReference->m_blockId = blockId;
    const OdDbObjectId id =
        OdDbBlockTableRecordPtr(ownerId.openObjectOrThrow(kOpenForWrite))->appendEntity(pReference);
    OdDbBlockTableRecordPtr(blockId.openObjectOrThrow(kOpenForWrite))->addReferenceId(id);
    return id;
  }
  OdDbDictionaryPtr nod(int mode = kOpenForRead)
  {
    return m_pDb->getNamedObjectsDictionaryId().openObjectOrThrow(mode);
  }
  static std::wstring described(const OdDbObjectId& id)
  {
    return text(oddbObjectToString(OdDbObjectPtr(id.openObject(kOpenForRead, true)).get()));
  }

  OdStaticRxObject<Services> m_host;
  OdDbDatabasePtr m_pDb;
};

// A new drawing, imperial or metric, passes whole; the totals are printed.
TEST_F(AuditRunTest, NewDrawingPassesAndTheTotalsArePrinted)
{
  for (int measurement : {0, 1})
  {
    SCOPED_TRACE(measurement);
    m_pDb = m_host.createDatabase(true, measurement);
    for (bool fix : {false, true})
    {
      std::unique_ptr<Findings> pFindings = audit(fix);
      Findings& findings = *pFindings;
      EXPECT_TRUE(findings.lines.empty()) << findings.dump();
      EXPECT_EQ(0, findings.numErrors());
      // The database itself, the nine tables with their records, the named
      // objects dictionary and what it owns.
      EXPECT_GT(findings.numEntities(), 40);
      ASSERT_EQ(2u, findings.infos.size());
      EXPECT_EQ(std::to_wstring(findings.numEntities()) + L" objects audited", findings.infos[0]);
      EXPECT_EQ(L"Total errors found during audit 0, fixed 0", findings.infos[1]);
    }
  }
}

TEST_F(AuditRunTest, NullAuditInfoIsRefused)
{
  EXPECT_EQ(eNullObjectPointer, errorCode([&] { m_pDb->audit(nullptr); }));
  EXPECT_EQ(eNullObjectPointer, errorCode([&] { oddbAuditDatabase(nullptr, nullptr); }));
}

// Every owned object is audited once: one more object owned through a
// dictionary adds one to the count, however many runs there are.
TEST_F(AuditRunTest, EachOwnedObjectIsAuditedOnce)
{
  const int before = audit(false)->numEntities();
  OdDbXrecordPtr pRecord = OdDbXrecord::createObject();
  nod(kOpenForWrite)->setAt(OdString(L"MY_RECORD"), pRecord);
  pRecord.release();
  EXPECT_EQ(before + 1, audit(false)->numEntities());
  EXPECT_EQ(before + 1, audit(true)->numEntities());
}

// An object whose owner id names another object than the one owning it is
// given its owner back; the database step's faults are found in the same run.
TEST_F(AuditRunTest, WrongOwnerAndHeaderFaultsAreRepairedInOneRun)
{
  OdDbXrecordPtr pRecord = OdDbXrecord::createObject();
  const OdDbObjectId recordId = nod(kOpenForWrite)->setAt(OdString(L"MY_RECORD"), pRecord);
  pRecord->setOwnerId(m_pDb->getLayerTableId());
  pRecord.release();
  m_pDb->impl()->m_LTSCALE = -1.0;

  std::unique_ptr<Findings> pReport = audit(false);
  Findings& report = *pReport;
  ASSERT_EQ(2, report.numErrors()) << report.dump();
  EXPECT_EQ(0, report.numFixes());
  EXPECT_EQ(L"System Variable \"LTSCALE\"", report.lines[0][1]);
  EXPECT_EQ(described(recordId), report.lines[1][0]);
  EXPECT_EQ(L"Owner Id " + text(oddbIdToString(m_pDb->getLayerTableId())), report.lines[1][1]);
  EXPECT_EQ(-1.0, m_pDb->impl()->m_LTSCALE);

  std::unique_ptr<Findings> pFixed = audit(true);
  Findings& fixed = *pFixed;
  EXPECT_EQ(2, fixed.numErrors()) << fixed.dump();
  EXPECT_EQ(2, fixed.numFixes());
  EXPECT_EQ(L"Total errors found during audit 2, fixed 2", fixed.infos[1]);
  EXPECT_EQ(m_pDb->getNamedObjectsDictionaryId(), OdDbObjectPtr(recordId.openObject())->ownerId());
  EXPECT_EQ(1.0, m_pDb->impl()->m_LTSCALE);
  expectCleanAfterRepair();
}

// An object that two dictionaries own is walked once, from the first owner
// reached; the second owner's reference is the fault. Fixing leaves the
// object with the first owner only.
TEST_F(AuditRunTest, ObjectOwnedTwiceStaysWithTheFirstOwner)
{
  OdDbDictionaryPtr pFirst = OdDbDictionary::createObject();
  const OdDbObjectId firstId = nod(kOpenForWrite)->setAt(OdString(L"A_OWNER"), pFirst);
  OdDbDictionaryPtr pSecond = OdDbDictionary::createObject();
  const OdDbObjectId secondId = nod(kOpenForWrite)->setAt(OdString(L"B_OWNER"), pSecond);
  OdDbXrecordPtr pShared = OdDbXrecord::createObject();
  const OdDbObjectId sharedId = pFirst->setAt(OdString(L"SHARED"), pShared);
  pSecond->setAt(OdString(L"SHARED"), pShared);
  pShared->setOwnerId(firstId);
  pFirst.release();
  pSecond.release();
  pShared.release();
  const int before = audit(false)->numEntities();
  const std::wstring secondText = described(secondId);

  std::unique_ptr<Findings> pFindings = audit(true);
  ASSERT_EQ(1u, pFindings->lines.size()) << pFindings->dump();
  EXPECT_EQ((std::vector<std::wstring>{
                secondText, L"Duplicate ownership of reference " + text(oddbIdToString(sharedId)),
                L"Invalid", L"Removed"}),
            pFindings->lines[0]);
  EXPECT_EQ(1, pFindings->numFixes());
  EXPECT_EQ(before, pFindings->numEntities());
  EXPECT_EQ(firstId, OdDbObjectPtr(sharedId.openObject())->ownerId());
  EXPECT_FALSE(OdDbDictionaryPtr(secondId.openObjectOrThrow())->hasId(sharedId));
  EXPECT_TRUE(OdDbDictionaryPtr(firstId.openObjectOrThrow())->hasId(sharedId));
  expectCleanAfterRepair();
}

// Well-known entries of the named objects dictionary of another class than
// theirs: the object is erased (its entry stays); an entry of a
// sub-dictionary is taken out of it (the object stays).
TEST_F(AuditRunTest, NamedDictionariesOfAnotherClass)
{
  struct Case
  {
    const wchar_t* name;
    // Puts the faulty object in place; answers its id.
    std::function<OdDbObjectId(AuditRunTest&)> spoil;
    std::function<std::vector<std::wstring>(const OdDbObjectId&)> expected;
    bool erased;  // fixing erases the object (else it leaves a dictionary)
    // Findings that follow from the spoiling besides the expected one (a
    // plot style name dictionary replaced leaves layer "0" with a plot style
    // that is in no dictionary).
    unsigned others;
  };
  const std::vector<Case> cases = {
      {L"DWGPROPS is a dictionary",
       [](AuditRunTest& t)
       {
         OdDbDictionaryPtr pDict = OdDbDictionary::createObject();
         return t.nod(kOpenForWrite)->setAt(OdString(L"DWGPROPS"), pDict);
       },
       [](const OdDbObjectId& id)
       {
         return std::vector<std::wstring>{described(id), L"AcDbDictionary (DWGPROPS)",
                                          L"AcDbXrecord", L"Removed"};
       },
       true, 0},
      {L"ACAD_PLOTSTYLENAME without a default",
       [](AuditRunTest& t)
       {
         OdDbDictionaryPtr pDict = OdDbDictionary::createObject();
         const OdDbObjectId id =
             t.nod(kOpenForWrite)->setAt(OdString(L"ACAD_PLOTSTYLENAME"), pDict);
         // Its entries are not looked at.
         OdDbXrecordPtr pRecord = OdDbXrecord::createObject();
         pDict->setAt(OdString(L"Normal"), pRecord);
         return id;
       },
       [](const OdDbObjectId& id)
       {
         return std::vector<std::wstring>{described(id), L"AcDbDictionary (ACAD_PLOTSTYLENAME)",
                                          L"AcDbDictionaryWithDefault", L"Removed"};
       },
       true, 1},
      {L"a group dictionary holding a record",
       [](AuditRunTest& t)
       {
         OdDbDictionaryPtr pGroups =
             t.m_pDb->getGroupDictionaryId().openObjectOrThrow(kOpenForWrite);
         OdDbXrecordPtr pRecord = OdDbXrecord::createObject();
         return pGroups->setAt(OdString(L"NOT_A_GROUP"), pRecord);
       },
       [](const OdDbObjectId&)
       {
         return std::vector<std::wstring>{
             L"ACAD_GROUP Dictionary", L"Entry object NOT_A_GROUP",
             L"Object of class AcDbXrecord can't be cast to AcDbGroup.", L"Removed"};
       },
       false, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(text(OdString(c.name)));
    m_pDb = m_host.createDatabase(true, 0);
    const OdDbObjectId id = c.spoil(*this);
    const std::vector<std::wstring> expected = c.expected(id);
    for (bool fix : {false, true})
    {
      std::unique_ptr<Findings> pFindings = audit(fix);
      Findings& findings = *pFindings;
      ASSERT_EQ(1u + c.others, findings.lines.size()) << findings.dump();
      EXPECT_EQ(expected, findings.lines[c.others]);
      EXPECT_EQ(fix ? findings.numErrors() : 0, findings.numFixes());
      EXPECT_EQ(fix && c.erased, id.isErased());
      // What merely refers to the faulty object is repaired, not removed.
      OdDbSymbolTablePtr pLayers = m_pDb->getLayerTableId().openObjectOrThrow();
      EXPECT_FALSE(pLayers->getRecordId(OdString(L"0")).isErased());
    }
    if (!c.erased)
    {
      OdDbDictionaryPtr pGroups = m_pDb->getGroupDictionaryId().openObjectOrThrow();
      EXPECT_FALSE(pGroups->has(OdString(L"NOT_A_GROUP")));
    }
    expectCleanAfterRepair();
  }
}

// Entries of the layouts dictionary that are no layouts are reported against
// the dictionary by the database step and, when fixing, removed from it (the
// object stays); the walk goes on with the next entry.
TEST_F(AuditRunTest, LayoutsDictionaryEntriesThatAreNoLayouts)
{
  LayoutLike::registerClass();
  OdDbDictionaryPtr pLayouts = m_pDb->getLayoutDictionaryId(true).openObjectOrThrow(kOpenForWrite);
  OdDbXrecordPtr pFirst = OdDbXrecord::createObject();
  const OdDbObjectId first = pLayouts->setAt(OdString(L"First"), pFirst);
  OdSmartPtr<LayoutLike> pLayout = LayoutLike::createObject();
  const OdDbObjectId layout = pLayouts->setAt(OdString(L"Layout1"), pLayout);
  OdDbXrecordPtr pLast = OdDbXrecord::createObject();
  const OdDbObjectId last = pLayouts->setAt(OdString(L"Last"), pLast);
  const OdDbObjectId layoutsId = pLayouts->objectId();
  pFirst.release();
  pLayout.release();
  pLast.release();
  pLayouts.release();
  for (bool fix : {false, true})
  {
    Findings findings(fix);
    m_pDb->impl()->auditHeaderSteps(&findings);
    ASSERT_EQ(2u, findings.lines.size()) << findings.dump();
    for (unsigned i = 0; i < 2; ++i)
    {
      const OdDbObjectId id = i == 0 ? first : last;
      const std::wstring value = L"Layout Id " + text(oddbIdToString(id));
      EXPECT_EQ(
          (std::vector<std::wstring>{L"ACAD_LAYOUT Dictionary", value, L"Invalid", L"Removed"}),
          findings.lines[i]);
    }
    EXPECT_EQ(2, findings.numErrors());
    EXPECT_EQ(fix ? 2 : 0, findings.numFixes());
    OdDbDictionaryPtr pAfter = layoutsId.openObjectOrThrow();
    EXPECT_EQ(!fix, pAfter->hasId(first));
    EXPECT_EQ(!fix, pAfter->hasId(last));
    EXPECT_TRUE(pAfter->hasId(layout));
  }
  EXPECT_FALSE(first.isErased());
  Findings again(true);
  m_pDb->impl()->auditHeaderSteps(&again);
  EXPECT_TRUE(again.lines.empty()) << again.dump();
  LayoutLike::unregisterClass();
}

// A multileader style dictionary without its "Standard" style gets one back,
// fixing or not; the style's own checks find nothing in it afterwards.
TEST_F(AuditRunTest, MissingStandardMultileaderStyleIsMade)
{
  const OdDbObjectId stylesId = m_pDb->getMLeaderStyleDictionaryId(true);
  {
    OdDbDictionaryPtr pStyles = stylesId.openObjectOrThrow(kOpenForWrite);
    if (pStyles->has(OdString(L"Standard"))) pStyles->remove(OdString(L"Standard"));
  }
  std::unique_ptr<Findings> pFindings = audit(false);
  EXPECT_TRUE(pFindings->lines.empty()) << pFindings->dump();
  OdDbDictionaryPtr pStyles = stylesId.openObjectOrThrow();
  EXPECT_FALSE(pStyles->getAt(OdString(L"Standard")).isNull());
  pStyles.release();
  expectCleanAfterRepair();
}

// Blocks that insert themselves -------------------------------------------------

// A inserts B and B inserts A, model space inserts A: the walk from model
// space reaches A, then B, and B's reference back to A closes the cycle.
// A block inserting itself that nothing uses is found by the walk over what
// is left. Without fixing the references stay; fixing erases them.
TEST_F(AuditRunTest, CyclicReferencesAreReportedAndErased)
{
  const OdDbObjectId a = addBlock(L"A");
  const OdDbObjectId b = addBlock(L"B");
  const OdDbObjectId self = addBlock(L"SELF");
  const OdDbObjectId msToA = insert(m_pDb->getModelSpaceId(), a);
  const OdDbObjectId aToB = insert(a, b);
  const OdDbObjectId bToA = insert(b, a);
  const OdDbObjectId selfToSelf = insert(self, self);
  const std::wstring bToAText = described(bToA);
  const std::wstring selfText = described(selfToSelf);

  for (bool fix : {false, true})
  {
    std::unique_ptr<Findings> pFindings = audit(fix);
    Findings& findings = *pFindings;
    ASSERT_EQ(2u, findings.lines.size()) << findings.dump();
    EXPECT_EQ((std::vector<std::wstring>{bToAText, L"Reference to Block A is cyclic", L"Invalid",
                                         L"Removed"}),
              findings.lines[0]);
    EXPECT_EQ((std::vector<std::wstring>{selfText, L"Reference to Block SELF is cyclic", L"Invalid",
                                         L"Removed"}),
              findings.lines[1]);
    EXPECT_EQ(2, findings.numErrors());
    EXPECT_EQ(fix ? 2 : 0, findings.numFixes());
    EXPECT_EQ(fix, bToA.isErased());
    EXPECT_EQ(fix, selfToSelf.isErased());
  }
  EXPECT_FALSE(msToA.isErased());
  EXPECT_FALSE(aToB.isErased());
  expectCleanAfterRepair();
}

// Blocks nested far deeper than the nesting limit under model space: the
// walk stops descending at the limit and takes the deeper blocks up in walks
// of their own, so nothing is reported for the chain, and a block at its
// bottom that inserts itself is still found.
TEST_F(AuditRunTest, NestingDeeperThanTheLimitIsWalkedInStretches)
{
  const int depth = OdInputLimits::kMaxBlockNesting * 4;
  std::vector<OdDbObjectId> chain;
  for (int i = 0; i < depth; ++i) chain.push_back(addBlock((L"N" + std::to_wstring(i)).c_str()));
  insert(m_pDb->getModelSpaceId(), chain[0]);
  for (int i = 0; i + 1 < depth; ++i) insert(chain[i], chain[i + 1]);
  // A block inserted twice side by side is shared, not cyclic.
  insert(chain[1], chain[2]);
  std::unique_ptr<Findings> pClean = audit(true);
  EXPECT_TRUE(pClean->lines.empty()) << pClean->dump();

  const OdDbObjectId bottomToItself = insert(chain.back(), chain.back());
  const std::wstring bottomText = described(bottomToItself);
  std::unique_ptr<Findings> pFindings = audit(true);
  ASSERT_EQ(1u, pFindings->lines.size()) << pFindings->dump();
  EXPECT_EQ(bottomText, pFindings->lines[0][0]);
  EXPECT_EQ(L"Reference to Block N" + std::to_wstring(depth - 1) + L" is cyclic",
            pFindings->lines[0][1]);
  EXPECT_TRUE(bottomToItself.isErased());
  expectCleanAfterRepair();
}

// A reference listed by two blocks cannot tell which one it inserts; it is
// left alone. A reference whose owner is no block is left out as well.
TEST_F(AuditRunTest, AmbiguousReferencesAreLeftAlone)
{
  const OdDbObjectId a = addBlock(L"A");
  const OdDbObjectId b = addBlock(L"B");
  const OdDbObjectId twice = insert(a, a);
  OdDbBlockTableRecordPtr(b.openObjectOrThrow(kOpenForWrite))->addReferenceId(twice);
  OdDbEntityPtr pLoose = Insert::createObject();
  const OdDbObjectId loose = m_pDb->addObject(pLoose);
  pLoose.release();
  OdDbBlockTableRecordPtr(b.openObjectOrThrow(kOpenForWrite))->addReferenceId(loose);

  Findings findings(true);
  m_pDb->auditBlockReferenceCycles(&findings);
  EXPECT_TRUE(findings.lines.empty()) << findings.dump();
  EXPECT_FALSE(twice.isErased());
  EXPECT_FALSE(loose.isErased());
}
}  // namespace audit_run_test
