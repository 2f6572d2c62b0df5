// Block tables and block table records: the space slots, anonymous numbering,
// the iterator, names of blocks, entity lists and the block table audit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DbClassesTestSupport.h"
#include "OdDbAuditInfo.h"
#include "OdDbBlockTable.h"
#include "OdDbBlockTableImpl.h"
#include "OdDbBlockTableIterator.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbBlockTableRecordImpl.h"
#include "OdDbDatabaseImpl.h"
#include "Ge/OdGeExtents3d.h"
#include "OdDbEntity.h"
#include "OdDbObjectIterator.h"
#include "OdDbRegAppTableRecord.h"
#include "OdDbStub.h"
#include "OdError_DuplicateRecordName.h"
#include "OdError_NotThatKindOfClass.h"
#include "RxDefineMembers.h"

namespace block_table_test
{
// The smallest entity a block can own.
class Dot : public OdDbEntity
{
 public:
  ODRX_DECLARE_MEMBERS(Dot);
  Dot() = default;
};
OdRxObjectPtr Dot::pseudoConstructor()
{
  return OdRxObjectPtr(new Dot, kOdRxObjAttach);
}
ODRX_DEFINE_MEMBERS_EX(Dot, OdDbEntity, L"TestDot", &Dot::pseudoConstructor, 0, 0, 0, L"DOT", L"",
                       0)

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

class BlockTableTest : public ::testing::Test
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
        .add<OdDbRegAppTableRecord>()
        .add<OdDbEntity>()
        .add<Dot>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  void SetUp() override
  {
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    m_pTable = OdDbBlockTable::createObject();
    m_tableId = m_pDb->addObject(m_pTable);
    OdDbDatabaseImpl::getImpl(m_pDb)->m_blockTableId = m_tableId;
  }
  void TearDown() override
  {
    m_pTable.release();
    m_pDb.release();
  }

  OdDbObjectId add(const OdString& name)
  {
    OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
    pBlock->setName(name);
    return m_pTable->add(pBlock);
  }
  OdDbBlockTableImpl* impl() const { return OdDbBlockTableImpl::getImpl(m_pTable); }
  static OdDbBlockTableRecordImpl* blockImpl(const OdDbObjectId& id)
  {
    OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecordPtr(id.openObject(kOpenForRead, true));
    return OdDbBlockTableRecordImpl::getImpl(pBlock);
  }
  static std::wstring fullName(const OdDbObjectId& id) { return text(blockImpl(id)->m_fullName); }
  static std::wstring baseName(const OdDbObjectId& id) { return text(blockImpl(id)->m_name); }
  std::vector<OdDbObjectId> walk(bool forward) const
  {
    std::vector<OdDbObjectId> out;
    OdDbSymbolTableIteratorPtr pIter = m_pTable->newIterator(forward, true);
    for (; !pIter->done(); pIter->step(forward, true)) out.push_back(pIter->getRecordId());
    return out;
  }

  static ScopedClasses* s_classes;
  OdDbDatabasePtr m_pDb;
  OdDbBlockTablePtr m_pTable;
  OdDbObjectId m_tableId;
};
ScopedClasses* BlockTableTest::s_classes = nullptr;

TEST_F(BlockTableTest, SpacesTakeTheirSlotsOutsideTheItems)
{
  EXPECT_TRUE(m_pTable->hasName(L"*model_space"));
  const OdDbObjectId ms = add(L"*Model_Space");
  const OdDbObjectId ps = add(L"*Paper_Space");
  EXPECT_EQ(ms, m_pTable->getModelSpaceId());
  EXPECT_EQ(ps, m_pTable->getPaperSpaceId());
  EXPECT_EQ(ms, OdDbDatabaseImpl::getImpl(m_pDb)->m_modelSpaceBlockId);
  EXPECT_EQ(0u, impl()->items().length());
  EXPECT_EQ(ms, m_pTable->getRecordId(L"*MODEL_SPACE"));
  EXPECT_EQ(ps, m_pTable->getRecord(L"*paper_space")->objectId());
  EXPECT_TRUE(m_pTable->hasId(ms));
  EXPECT_FALSE(m_pTable->hasId(OdDbObjectId()));
  EXPECT_FALSE(blockImpl(ms)->isAnonymous());
  // A second paper space is numbered like an anonymous block.
  const OdDbObjectId ps2 = add(L"*Paper_Space");
  EXPECT_EQ(L"*Paper_Space0", fullName(ps2));
  EXPECT_EQ(L"*Paper_Space", baseName(ps2));
  EXPECT_EQ(ps2, m_pTable->getRecordId(L"*Paper_Space0"));
}

TEST_F(BlockTableTest, AnonymousBlocksAreNumberedByPosition)
{
  add(L"*Model_Space");
  const OdDbObjectId a = add(L"A");
  const OdDbObjectId b = add(L"B");
  const OdDbObjectId c = add(L"C");
  const OdDbObjectId u = add(L"*U");
  EXPECT_EQ(L"*U3", fullName(u));
  EXPECT_EQ(L"*U", baseName(u));
  EXPECT_TRUE(blockImpl(u)->isAnonymous());
  EXPECT_EQ(u, m_pTable->getRecordId(L"*u3"));
  // Holes where records were removed: renumbering gives the new position.
  impl()->removeRecordId(m_pTable, a);
  impl()->removeRecordId(m_pTable, b);
  impl()->removeRecordId(m_pTable, c);
  impl()->items().removeSubArray(0, 1);
  impl()->index().clear();
  impl()->index().append(1);
  impl()->setSorted(false);
  impl()->renumberAnonymousBlocks(false);
  EXPECT_EQ(L"*U1", fullName(u));
  EXPECT_EQ(u, m_pTable->getRecordId(L"*U1"));
}

TEST_F(BlockTableTest, RenumberingErasesUnreferencedAnonymousBlocks)
{
  const OdDbObjectId used = add(L"*U");
  const OdDbObjectId unused = add(L"*U");
  const OdDbObjectId named = add(L"Named");
  static_cast<OdDbStub*>(used)->setFlags(0x40);
  impl()->renumberAnonymousBlocks(true);
  EXPECT_FALSE(used.isErased());
  EXPECT_TRUE(unused.isErased());
  EXPECT_FALSE(named.isErased());
}

TEST_F(BlockTableTest, IteratorMeetsTheSpacesFirst)
{
  // Empty slots answer null ids; a backward walk over no items meets nothing.
  EXPECT_EQ((std::vector<OdDbObjectId>{OdDbObjectId(), OdDbObjectId()}), walk(true));
  EXPECT_TRUE(walk(false).empty());
  const OdDbObjectId ms = add(L"*Model_Space");
  const OdDbObjectId ps = add(L"*Paper_Space");
  const OdDbObjectId a = add(L"A");
  const OdDbObjectId b = add(L"B");
  EXPECT_EQ((std::vector<OdDbObjectId>{ms, ps, a, b}), walk(true));
  EXPECT_EQ((std::vector<OdDbObjectId>{b, a, ps, ms}), walk(false));
  OdDbSymbolTableIteratorPtr pIter = m_pTable->newIterator();
  pIter->seek(b);
  EXPECT_EQ(b, pIter->getRecordId());
  pIter->seek(ps);
  EXPECT_EQ(ps, pIter->getRecord()->objectId());
}

TEST_F(BlockTableTest, AddRefusesWhatIsNoNewBlock)
{
  EXPECT_THROW(m_pTable->add(nullptr), OdError);
  OdDbRegAppTableRecordPtr pApp = OdDbRegAppTableRecord::createObject();
  pApp->setName(L"APP");
  EXPECT_THROW(m_pTable->add(pApp), OdError_NotThatKindOfClass);
  const OdDbObjectId u = add(L"*U");
  OdDbBlockTableRecordPtr pBlock = u.openObject(kOpenForWrite);
  EXPECT_THROW(m_pTable->add(pBlock), OdError_DuplicateRecordName);
  add(L"Named");
  EXPECT_THROW(add(L"NAMED"), OdError_DuplicateRecordName);
}

TEST_F(BlockTableTest, ActivePaperSpaceChangesPlaces)
{
  const OdDbObjectId ps = add(L"*Paper_Space");
  const OdDbObjectId other = add(L"*Paper_Space");
  EXPECT_THROW(m_pTable->setActivePaperSpace(m_tableId), OdError);
  m_pTable->setActivePaperSpace(other);
  EXPECT_EQ(other, m_pTable->getPaperSpaceId());
  EXPECT_EQ(ps, impl()->items()[0].getVal());
  EXPECT_EQ(L"*Paper_Space", fullName(other));
  EXPECT_EQ(L"*Paper_Space0", fullName(ps));
}

TEST_F(BlockTableTest, RenamingBlocks)
{
  const OdDbObjectId ms = add(L"*Model_Space");
  add(L"A");
  const OdDbObjectId b = add(L"B");
  OdDbBlockTableRecordPtr pBlock = b.openObject(kOpenForWrite);
  pBlock->setName(L"*U");
  EXPECT_EQ(L"*U1", fullName(b));
  EXPECT_TRUE(pBlock->isAnonymous());
  EXPECT_EQ(b, m_pTable->getRecordId(L"*U1"));
  EXPECT_THROW(pBlock->setName(L"*U5"), OdError);
  EXPECT_THROW(pBlock->setName(L""), OdError);
  pBlock->setName(L"Plain");
  EXPECT_FALSE(pBlock->isAnonymous());
  EXPECT_EQ(b, m_pTable->getRecordId(L"plain"));
  EXPECT_THROW(pBlock->setName(L"A"), OdError_DuplicateRecordName);
  // The spaces change both names and leave the index alone.
  OdDbBlockTableRecordPtr pMs = ms.openObject(kOpenForWrite);
  pMs->setName(L"*MODEL_SPACE");
  EXPECT_EQ(L"*MODEL_SPACE", fullName(ms));
  EXPECT_EQ(L"*MODEL_SPACE", baseName(ms));
  EXPECT_FALSE(pMs->isAnonymous());
  EXPECT_EQ(2u, impl()->index().length());
}

TEST_F(BlockTableTest, NormalizingStoredNames)
{
  struct Case
  {
    const wchar_t* stored;
    int version;
    const wchar_t* base;
    const wchar_t* full;
    bool answer;
  };
  const Case cases[] = {
      {L"*Paper_Space7", 33, L"*Paper_Space", L"*Paper_Space7", true},
      {L"*MODEL_SPACE", 33, L"*MODEL_SPACE", L"*MODEL_SPACE", true},
      {L"$PAPER_SPACE2", 16, L"$PAPER_SPACE2", L"$PAPER_SPACE2", true},
      {L"*U12", 33, L"*U", L"*U12", true},
      {L"*ABC", 33, L"*ABC", L"*ABC", false},
      {L"*ABC", 16, L"*ABC", L"*ABC", true},
      {L"*", 33, L"*U", L"*U", false},
      {L"Plain", 33, L"Plain", L"Plain", true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(text(OdString(c.stored)));
    OdString name(c.stored), full;
    EXPECT_EQ(c.answer, oddbNormalizeBlockName(name, full, c.version));
    EXPECT_EQ(std::wstring(c.base), text(name));
    EXPECT_EQ(std::wstring(c.full), text(full));
  }
  OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
  OdDbBlockTableRecordImpl* pImpl = OdDbBlockTableRecordImpl::getImpl(pBlock);
  pImpl->setNameFromFile(L"*ABC", 33);
  EXPECT_TRUE(pImpl->m_blockFlags & OdDbBlockTableRecordImpl::kNumberFullName);
  pImpl->setNameFromFile(L"*D4", 33);
  EXPECT_FALSE(pImpl->m_blockFlags & OdDbBlockTableRecordImpl::kNumberFullName);
  EXPECT_EQ(L"*D", text(pImpl->m_name));
  EXPECT_EQ(L"*D4", text(pImpl->m_fullName));
  EXPECT_THROW(pImpl->setNameFromFile(L"", 33), OdError);
}

TEST_F(BlockTableTest, EntitiesAreAppendedAndIterated)
{
  const OdDbObjectId blockId = add(L"B");
  OdDbBlockTableRecordPtr pBlock = blockId.openObject(kOpenForWrite);
  EXPECT_TRUE(pBlock->explodable());
  EXPECT_EQ(0, pBlock->blockScaling());
  EXPECT_FALSE(pBlock->isLayout());
  std::vector<OdDbObjectId> ids;
  for (int i = 0; i < 3; ++i)
  {
    OdSmartPtr<Dot> pDot(Dot::pseudoConstructor());
    ids.push_back(pBlock->appendEntity(pDot));
    EXPECT_EQ(blockId, pDot->ownerId());
  }
  EXPECT_THROW(pBlock->appendEntity(nullptr), OdError);
  ids[1].openObject(kOpenForWrite)->erase(true);
  std::vector<OdDbObjectId> seen;
  for (OdDbObjectIteratorPtr pIter = pBlock->newEntityIterator(); !pIter->done(); pIter->step())
    seen.push_back(pIter->objectId());
  EXPECT_EQ((std::vector<OdDbObjectId>{ids[0], ids[2]}), seen);
  seen.clear();
  for (OdDbObjectIteratorPtr pIter = pBlock->newEntityIterator(false, false); !pIter->done();
       pIter->step(false, false))
    seen.push_back(pIter->objectId());
  EXPECT_EQ((std::vector<OdDbObjectId>{ids[2], ids[1], ids[0]}), seen);
  pBlock->clearEntityList();
  EXPECT_TRUE(pBlock->newEntityIterator()->done());
  EXPECT_FALSE(ids[0].isErased());
}

TEST_F(BlockTableTest, PathChangeClearsFileNotFound)
{
  OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
  OdDbBlockTableRecordImpl* pImpl = OdDbBlockTableRecordImpl::getImpl(pBlock);
  pBlock->setPathName(L"a.dwg");
  pImpl->m_blockFlags |= OdDbBlockTableRecordImpl::kXrefFileNotFound;
  pBlock->setPathName(L"a.dwg");
  EXPECT_TRUE(pImpl->m_blockFlags & OdDbBlockTableRecordImpl::kXrefFileNotFound);
  pBlock->setPathName(L"b.dwg");
  EXPECT_FALSE(pImpl->m_blockFlags & OdDbBlockTableRecordImpl::kXrefFileNotFound);
  EXPECT_EQ(L"b.dwg", text(pBlock->pathName()));
}

TEST_F(BlockTableTest, AuditRemovesSpaceCopiesAndRepairsNames)
{
  const OdDbObjectId ms = add(L"*Model_Space");
  add(L"*Paper_Space");
  const OdDbObjectId u = add(L"*U");
  // Model space also in the items, and a damaged anonymous name.
  impl()->items().append(OdSymbolTableItem(ms));
  impl()->index().append(impl()->items().length() - 1);
  impl()->setSorted(false);
  blockImpl(ms)->setNameRaw(L"Model");
  blockImpl(u)->m_name = L"*UX";
  Findings findings;
  findings.setFixErrors(true);
  m_pTable.release();
  OdDbObjectPtr(m_tableId.openObject(kOpenForWrite))->audit(&findings);
  m_pTable = m_tableId.openObject(kOpenForWrite);
  bool duplicate = false, spaceName = false, anonymous = false;
  for (const std::wstring& line : findings.values)
  {
    duplicate |= line.find(L"Duplicate entry of \"*Model_Space\"") != std::wstring::npos;
    spaceName |= line.find(L"\"*Model_Space\" record name \"Model\"") != std::wstring::npos;
    anonymous |= line == L"Character(s) in record name / *U";
  }
  EXPECT_TRUE(duplicate);
  EXPECT_TRUE(spaceName);
  EXPECT_TRUE(anonymous);
  EXPECT_TRUE(impl()->items()[1].getVal().isNull());
  EXPECT_EQ(L"*Model_Space", fullName(ms));
  EXPECT_EQ(L"*U0", fullName(u));
}
TEST_F(BlockTableTest, ReferenceListsKeepPositions)
{
  const OdDbObjectId blockId = add(L"A");
  OdDbBlockTableRecordPtr pBlock = blockId.openObject(kOpenForWrite);
  const OdDbObjectId r1 = add(L"R1"), r2 = add(L"R2"), r3 = add(L"R3");
  EXPECT_FALSE(pBlock->addReferenceId(OdDbObjectId()));
  EXPECT_TRUE(pBlock->addReferenceId(r1));
  EXPECT_TRUE(pBlock->addReferenceId(r1));
  EXPECT_TRUE(pBlock->addReferenceId(r2));
  EXPECT_TRUE(blockImpl(blockId)->m_blockFlags & OdDbBlockTableRecordImpl::kReferencesChanged);
  EXPECT_TRUE(pBlock->removeReferenceId(r1));
  EXPECT_FALSE(pBlock->removeReferenceId(r3));
  EXPECT_EQ(3u, blockImpl(blockId)->m_referenceIds.length());
  EXPECT_TRUE(blockImpl(blockId)->m_referenceIds[0].isNull());
  r2.openObject(kOpenForWrite)->erase(true);
  OdDbObjectIdArray ids;
  pBlock->getReferenceIds(ids);
  EXPECT_EQ(1u, ids.length());
  EXPECT_EQ(r1, ids[0]);
  pBlock->getErasedReferenceIds(ids);
  EXPECT_EQ(1u, ids.length());
  EXPECT_EQ(r2, ids[0]);
  pBlock.release();
  // By id the reference goes in once.
  EXPECT_TRUE(oddbAddReferenceIdToBlock(blockId, r3));
  EXPECT_TRUE(oddbAddReferenceIdToBlock(blockId, r3));
  EXPECT_EQ(4u, blockImpl(blockId)->m_referenceIds.length());
  oddbRemoveReferenceIdFromBlock(blockId, r3);
  EXPECT_TRUE(blockImpl(blockId)->m_referenceIds[3].isNull());
  pBlock = blockId.openObject(kOpenForWrite);
  pBlock->addSecondaryReferenceId(r1);
  pBlock->addSecondaryReferenceId(r3);
  pBlock->removeSecondaryReferenceId(r1);
  pBlock->getSecondaryReferenceIds(ids);
  EXPECT_EQ(1u, ids.length());
  EXPECT_EQ(r3, ids[0]);
  pBlock->clearSecondaryReferenceIds();
  pBlock->getSecondaryReferenceIds(ids);
  EXPECT_TRUE(ids.isEmpty());
}

TEST_F(BlockTableTest, NestedReferencesEndOnBlocksThatInsertEachOther)
{
  const OdDbObjectId a = add(L"A");
  const OdDbObjectId b = add(L"B");
  // A reference to A inside B, and one to B inside A: each block once.
  OdDbBlockTableRecordPtr pA = a.openObject(kOpenForWrite);
  OdDbBlockTableRecordPtr pB = b.openObject(kOpenForWrite);
  OdSmartPtr<Dot> pInB(Dot::pseudoConstructor()), pInA(Dot::pseudoConstructor());
  const OdDbObjectId refOfA = pB->appendEntity(pInB);
  const OdDbObjectId refOfB = pA->appendEntity(pInA);
  pA->addReferenceId(refOfA);
  pB->addReferenceId(refOfB);
  pInA.release();
  pInB.release();
  pB.release();
  OdDbObjectIdArray ids;
  pA->getReferenceIds(ids, false, false);
  ASSERT_EQ(2u, ids.length());
  EXPECT_EQ(refOfA, ids[0]);
  EXPECT_EQ(refOfB, ids[1]);
  EXPECT_THROW(OdDbBlockTableRecord::createObject()->getReferenceIds(ids, true, true), OdError);
}

TEST_F(BlockTableTest, XrefStatusFromFlagsAndReferences)
{
  struct Case
  {
    OdUInt8 flags;
    OdUInt16 blockFlags;
    bool referenced;
    int status;
  };
  const Case cases[] = {
      {0x00, 0, false, 0}, {0x24, 0x2, false, 2}, {0x24, 0x4, false, 1},
      {0x04, 0x4, false, 4}, {0x44, 0, false, 5}, {0x04, 0, false, 3}, {0x04, 0, true, 5},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.status);
    OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
    OdDbBlockTableRecordImpl* pImpl = OdDbBlockTableRecordImpl::getImpl(pBlock);
    pImpl->m_flags = c.flags;
    pImpl->m_blockFlags = c.blockFlags;
    if (c.referenced) pImpl->m_referenceIds.append(m_tableId);
    EXPECT_EQ(c.status, pBlock->xrefStatus());
  }
}

TEST_F(BlockTableTest, ExtentsOfEmptyAndSelfContainingBlocks)
{
  const OdDbObjectId blockId = add(L"B");
  OdDbBlockTableRecordPtr pBlock = blockId.openObject(kOpenForWrite);
  OdGeExtents3d extents;
  EXPECT_EQ(eInvalidExtents, pBlock->getGeomExtents(extents));
  EXPECT_FALSE(blockImpl(blockId)->m_blockFlags & OdDbBlockTableRecordImpl::kComputingExtents);
  // Met again while its extents are computed: answers at once, leaves the mark.
  blockImpl(blockId)->m_blockFlags |= OdDbBlockTableRecordImpl::kComputingExtents;
  EXPECT_EQ(eInvalidExtents, pBlock->getGeomExtents(extents));
  EXPECT_TRUE(blockImpl(blockId)->m_blockFlags & OdDbBlockTableRecordImpl::kComputingExtents);
}
}  // namespace block_table_test
