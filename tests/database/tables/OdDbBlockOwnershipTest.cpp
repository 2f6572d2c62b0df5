// Blocks that give and take entities, their undo and redo, blocks drawn
// inside blocks, and block records copied into another drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AuditFindingsTestSupport.h"
#include "../../runtime/GiNullWorldDraw.h"
#include "DbUndoTestSupport.h"
#include "Ge/OdGeExtents3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Gs/OdGsCache.h"
#include "Gs/OdGsModel.h"
#include "OdDbAuditInfo.h"
#include "OdDbBlockTable.h"
#include "OdDbBlockTableIterator.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbBlockTableRecordImpl.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDeepCloneFiler.h"
#include "OdDbDictionary.h"
#include "OdDbEntity.h"
#include "OdDbFiler.h"
#include "OdDbIdBuffer.h"
#include "OdDbIdMappingImpl.h"
#include "OdDbCurve.h"
#include "OdDbLine.h"
#include "OdDbObjectIterator.h"
#include "OdDbSymbolTableRecordImpl.h"
#include "OdDbWblockCloneFiler.h"
#include "OdDbXrecord.h"
#include "OdInputLimits.h"
#include "OdRxSystemServices.h"
#include "OdStaticRxObject.h"
#include "RxObjectImpl.h"
#include "StandInEntitySupport.h"

namespace block_ownership_test
{
TEST_ENTITY(Dot, L"TestOwnershipDot")
// Stand-ins known by the class names the block record looks for.
TEST_ENTITY(AttDef, L"AcDbAttributeDefinition")
TEST_ENTITY(EndMark, L"AcDbBlockEnd")

// Draws the block it names, as a block reference would.
class Insert : public OdDbEntity
{
 public:
  ODRX_DECLARE_MEMBERS(Insert);
  OdDbObjectId m_blockId;

 protected:
  bool worldDrawImpl(OdGiWorldDraw* pWd) const override
  {
    OdDbObjectPtr pBlock = m_blockId.openObject(kOpenForRead);
    if (!pBlock.isNull()) pWd->geometry().draw(pBlock.get());
    return true;
  }
};
OdRxObjectPtr Insert::pseudoConstructor()
{
  return OdRxObjectPtr(new Insert, kOdRxObjAttach);
}
ODRX_DEFINE_MEMBERS_EX(Insert, OdDbEntity, L"TestOwnershipInsert", &Insert::pseudoConstructor, 0, 0,
                       0, L"", L"", 0)

// A world draw that draws what it is given and counts the dots drawn.
class CountingDraw : public GiNullWorldDraw
{
 public:
  void draw(const OdGiDrawable* pDrawable) override
  {
    if (pDrawable->getRxClass() == Dot::classDesc()) ++m_dots;
    pDrawable->worldDraw(this);
  }
  int m_dots = 0;
};

class WarningCounter : public OdRxSystemServices
{
 public:
  OdInt64 reserved1(const OdString&) override { return -1; }
  OdInt64 reserved2(const OdString&) override { return -1; }
  OdInt64 fileSize(const OdString&) override { return -1; }
  OdString formatMessage(unsigned int, va_list*) override { return OdString(); }
  int systemCodePage() const override { return 0; }
  void warning(const OdString&) override { ++m_warnings; }
  int m_warnings = 0;
};

// A graphics model that notes what it hears, and a cache node of it.
class NotingModel : public OdGsModel
{
 public:
  void onAdded(OdGiDrawable* pAdded, OdGiDrawable* pParent) override
  {
    note(L"added", pAdded, pParent);
  }
  void onAddedById(OdGiDrawable*, OdDbStub*) override {}
  void onModified(OdGiDrawable*, OdGiDrawable*) override {}
  void onModifiedById(OdGiDrawable*, OdDbStub*) override {}
  void onErased(OdGiDrawable* pErased, OdGiDrawable* pParent) override
  {
    note(L"erased", pErased, pParent);
  }
  void onErasedById(OdGiDrawable*, OdDbStub*) override {}
  void note(const wchar_t* what, OdGiDrawable* pChild, OdGiDrawable* pParent)
  {
    m_notes.push_back(std::wstring(what) + L" " +
                      text(OdDbObjectId(pChild->id()).getHandle().toString()) + L" in " +
                      text(OdDbObjectId(pParent->id()).getHandle().toString()));
  }
  std::vector<std::wstring> m_notes;
};

class CacheNode : public OdGsCache
{
 public:
  explicit CacheNode(OdGsModel* pModel) : m_pModel(pModel) {}
  OdGsModel* model() const override { return m_pModel; }
  void reset(OdGiDrawable*) override {}
  bool extents(OdGeExtents3d&) const override { return false; }
  OdGsModel* m_pModel;
};

using audit_findings_test::Findings;

class BlockOwnershipTest : public undo_test::UndoSuite
{
 protected:
  static void SetUpTestSuite()
  {
    setUpUndoClasses(true);
    s_classes = new ScopedClasses;
    s_classes->add<OdDbFiler>()
        .add<OdDbDwgFiler>()
        .add<OdDbDeepCloneFiler>()
        .add<OdDbWblockCloneFiler>()
        .add<OdDbXrecord>()
        .add<OdDbIdBuffer>()
        .add<OdDbSymbolTable>()
        .add<OdDbSymbolTableIterator>()
        .add<OdDbSymbolTableRecord>()
        .add<OdDbBlockTable>()
        .add<OdDbBlockTableIterator>()
        .add<OdDbBlockTableRecord>()
        .add<OdDbEntity>()
        .add<OdDbCurve>()
        .add<OdDbLine>()
        .add<Dot>()
        .add<AttDef>()
        .add<EndMark>()
        .add<Insert>();
  }
  static void TearDownTestSuite()
  {
    delete s_classes;
    s_classes = nullptr;
    undo_test::UndoSuite::TearDownTestSuite();
  }

  void SetUp() override { m_pDb = newDatabase(); }
  void TearDown() override { m_pDb.release(); }

  static OdDbDatabasePtr newDatabase()
  {
    OdDbDatabasePtr pDb(new OdDbDatabase, kOdRxObjAttach);
    OdDbBlockTablePtr pTable = OdDbBlockTable::createObject();
    OdDbDatabaseImpl::getImpl(pDb)->m_blockTableId = pDb->addObject(pTable);
    return pDb;
  }
  static OdDbObjectId addBlock(OdDbDatabase* pDb, const OdString& name)
  {
    OdDbBlockTablePtr pTable = OdDbBlockTablePtr(pDb->getBlockTableId().openObject(kOpenForWrite));
    OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
    pBlock->setName(name);
    return pTable->add(pBlock);
  }
  OdDbObjectId addBlock(const OdString& name) { return addBlock(m_pDb, name); }
  static OdDbBlockTableRecordPtr block(const OdDbObjectId& id)
  {
    return OdDbBlockTableRecordPtr(id.openObject(kOpenForWrite, true));
  }
  static OdDbBlockTableRecordImpl* blockImpl(const OdDbObjectId& id)
  {
    return OdDbBlockTableRecordImpl::getImpl(block(id));
  }
  template <class T>
  static OdDbObjectId append(const OdDbObjectId& blockId)
  {
    OdSmartPtr<T> pEntity = T::createObject();
    return block(blockId)->appendEntity(pEntity);
  }
  static OdDbObjectId appendInsert(const OdDbObjectId& blockId, const OdDbObjectId& insertedId)
  {
    OdSmartPtr<Insert> pInsert = Insert::createObject();
    pInsert->m_blockId = insertedId;
    return block(blockId)->appendEntity(pInsert);
  }
  static std::vector<OdDbObjectId> entities(const OdDbObjectId& blockId)
  {
    std::vector<OdDbObjectId> out;
    for (OdDbObjectIteratorPtr p = block(blockId)->newEntityIterator(); !p->done(); p->step())
      out.push_back(p->objectId());
    return out;
  }
  static OdDbObjectId ownerOf(const OdDbObjectId& id)
  {
    return id.openObject(kOpenForRead)->ownerId();
  }
  void recordUndo()
  {
    m_pDb->impl()->m_undoDisabled = 0;
    m_pDb->startUndoRecord();
  }

  inline static ScopedClasses* s_classes = nullptr;
  OdDbDatabasePtr m_pDb;
};

// Moving entities ----------------------------------------------------------------------

TEST_F(BlockOwnershipTest, AMoveIsAllOrNothingAndEveryIdIsCheckedFirst)
{
  const OdDbObjectId source = addBlock(L"Source"), target = addBlock(L"Target");
  const OdDbObjectId dot = append<Dot>(source);
  OdDbDatabasePtr pOther = newDatabase();
  const OdDbObjectId foreign = append<Dot>(addBlock(pOther, L"Foreign"));
  const OdDbObjectId end = append<EndMark>(source);
  const OdDbObjectId loose = m_pDb->addObject(Dot::createObject());  // without owner
  const OdDbObjectId notEntity = m_pDb->addObject(undo_test::Note::createObject());

  struct Case
  {
    const char* name;
    OdDbObjectIdArray ids;
    OdResult expected;
  };
  auto ids = [&](std::initializer_list<OdDbObjectId> list)
  {
    OdDbObjectIdArray out;
    for (const OdDbObjectId& id : list) out.append(id);
    return out;
  };
  const Case cases[] = {
      {"null id", ids({dot, OdDbObjectId()}), eObjectToMoveNotAnEntity},
      {"not an entity", ids({dot, notEntity}), eObjectToMoveNotAnEntity},
      {"other database", ids({dot, foreign}), eWrongDatabase},
      {"block end", ids({dot, end}), eIllegalEntityType},
      {"no owner", ids({dot, loose}), eNotInBlock},
      {"same entity twice", ids({dot, dot}), eInvalidInput},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.expected, block(target)->takeOwnershipOf(c.ids));
    EXPECT_EQ(source, ownerOf(dot));
    EXPECT_TRUE(entities(target).empty());
  }
  // An owner id that its block's list does not confirm is not ownership.
  OdDbObjectPtr(loose.openObject(kOpenForWrite))->setOwnerId(source);
  EXPECT_EQ(eNotInBlock, block(target)->takeOwnershipOf(ids({loose})));

  // Appending cannot take an entity from the block that owns it.
  EXPECT_THROW(block(target)->appendEntity(OdDbEntityPtr(dot.openObject(kOpenForWrite))), OdError);
  EXPECT_EQ(source, ownerOf(dot));
  EXPECT_TRUE(entities(target).empty());

  OdDbBlockTableRecordPtr pLoose = OdDbBlockTableRecord::createObject();
  EXPECT_EQ(eBlockTableRecordNotDatabaseResident, pLoose->takeOwnershipOf(ids({dot})));
  EXPECT_EQ(eOk, block(target)->takeOwnershipOf(OdDbObjectIdArray()));
}

TEST_F(BlockOwnershipTest, MovedEntitiesEndTheTargetListAndUndoPutsThemBack)
{
  const OdDbObjectId source = addBlock(L"Source"), other = addBlock(L"Other"),
                     target = addBlock(L"Target");
  const OdDbObjectId a = append<Dot>(source), b = append<Dot>(source), c = append<Dot>(source);
  const OdDbObjectId d = append<Dot>(other);
  const OdDbObjectId t = append<Dot>(target);

  recordUndo();
  OdDbObjectIdArray move;
  move.append(c);
  move.append(a);
  move.append(d);
  ASSERT_EQ(eOk, block(target)->takeOwnershipOf(move));
  EXPECT_EQ((std::vector<OdDbObjectId>{t, c, a, d}), entities(target));
  EXPECT_EQ((std::vector<OdDbObjectId>{b}), entities(source));
  EXPECT_TRUE(entities(other).empty());
  for (const OdDbObjectId& id : {a, c, d}) EXPECT_EQ(target, ownerOf(id));

  m_pDb->undo();
  EXPECT_EQ((std::vector<OdDbObjectId>{a, b, c}), entities(source));
  EXPECT_EQ((std::vector<OdDbObjectId>{d}), entities(other));
  EXPECT_EQ((std::vector<OdDbObjectId>{t}), entities(target));
  EXPECT_EQ(source, ownerOf(a));
  EXPECT_EQ(other, ownerOf(d));

  ASSERT_TRUE(m_pDb->hasRedo());
  m_pDb->redo();
  EXPECT_EQ((std::vector<OdDbObjectId>{t, c, a, d}), entities(target));
  EXPECT_EQ((std::vector<OdDbObjectId>{b}), entities(source));
}

// The graphics models that cache the blocks hear of each move.
TEST_F(BlockOwnershipTest, GraphicsModelsHearOfMovedEntities)
{
  const OdDbObjectId source = addBlock(L"Source"), target = addBlock(L"Target");
  const OdDbObjectId a = append<Dot>(source), b = append<Dot>(source);
  OdStaticRxObject<NotingModel> sourceModel, targetModel;
  OdStaticRxObject<CacheNode> sourceNode(&sourceModel), targetNode(&targetModel);
  auto handle = [](const OdDbObjectId& id) { return text(id.getHandle().toString()); };
  auto move = [&](const OdDbObjectId& id)
  {
    OdDbObjectIdArray ids;
    ids.append(id);
    ASSERT_EQ(eOk, block(target)->takeOwnershipOf(ids));
  };

  // Only the source is cached: its model hears of both sides.
  block(source)->setGsNode(&sourceNode);
  move(a);
  EXPECT_EQ((std::vector<std::wstring>{L"erased " + handle(a) + L" in " + handle(source),
                                       L"added " + handle(a) + L" in " + handle(target)}),
            sourceModel.m_notes);
  // With a cached target, the target's model hears of the arrival.
  sourceModel.m_notes.clear();
  block(target)->setGsNode(&targetNode);
  move(b);
  EXPECT_EQ((std::vector<std::wstring>{L"erased " + handle(b) + L" in " + handle(source)}),
            sourceModel.m_notes);
  EXPECT_EQ((std::vector<std::wstring>{L"added " + handle(b) + L" in " + handle(target)}),
            targetModel.m_notes);
  block(source)->setGsNode(nullptr);
  block(target)->setGsNode(nullptr);
}

TEST_F(BlockOwnershipTest, AttributeDefinitionsSetTheFlagAndUndoClearsIt)
{
  const OdDbObjectId source = addBlock(L"Source"), target = addBlock(L"Target");
  const OdDbObjectId att = append<AttDef>(source);
  EXPECT_TRUE(block(source)->hasAttributeDefinitions());
  append<Dot>(target);
  EXPECT_FALSE(block(target)->hasAttributeDefinitions());

  recordUndo();
  OdDbObjectIdArray move;
  move.append(att);
  ASSERT_EQ(eOk, block(target)->takeOwnershipOf(move));
  EXPECT_TRUE(block(target)->hasAttributeDefinitions());
  m_pDb->undo();
  EXPECT_FALSE(block(target)->hasAttributeDefinitions());
  m_pDb->redo();
  EXPECT_TRUE(block(target)->hasAttributeDefinitions());
}

TEST_F(BlockOwnershipTest, UndoOfAnAppendTakesTheLastEntityOffAndRedoAppendsItAgain)
{
  const OdDbObjectId blockId = addBlock(L"Door");
  const OdDbObjectId first = append<Dot>(blockId);
  recordUndo();
  const OdDbObjectId att = append<AttDef>(blockId);
  EXPECT_TRUE(block(blockId)->hasAttributeDefinitions());
  m_pDb->undo();
  EXPECT_EQ((std::vector<OdDbObjectId>{first}), entities(blockId));
  EXPECT_FALSE(block(blockId)->hasAttributeDefinitions());
  m_pDb->redo();
  EXPECT_EQ((std::vector<OdDbObjectId>{first, att}), entities(blockId));
  EXPECT_TRUE(block(blockId)->hasAttributeDefinitions());
}

TEST_F(BlockOwnershipTest, ReferenceListChangesAreUndoneInPlace)
{
  const OdDbObjectId blockId = addBlock(L"Door");
  const OdDbObjectId r1 = m_pDb->addObject(Dot::createObject());
  const OdDbObjectId r2 = m_pDb->addObject(Dot::createObject());
  block(blockId)->addReferenceId(r1);
  block(blockId)->addReferenceId(r2);

  recordUndo();
  EXPECT_TRUE(block(blockId)->removeReferenceId(r1));
  EXPECT_TRUE(blockImpl(blockId)->m_referenceIds[0].isNull());
  m_pDb->undo();
  EXPECT_EQ(r1, blockImpl(blockId)->m_referenceIds[0]);
  EXPECT_EQ(2u, blockImpl(blockId)->m_referenceIds.length());
  m_pDb->redo();
  EXPECT_TRUE(blockImpl(blockId)->m_referenceIds[0].isNull());

  recordUndo();
  const OdDbObjectId r3 = m_pDb->addObject(Dot::createObject());
  block(blockId)->addReferenceId(r3);
  m_pDb->undo();
  EXPECT_EQ(2u, blockImpl(blockId)->m_referenceIds.length());
  m_pDb->redo();
  EXPECT_EQ(r3, blockImpl(blockId)->m_referenceIds.last());
}

TEST_F(BlockOwnershipTest, TheFullNameIsRestoredByUndo)
{
  const OdDbObjectId blockId = addBlock(L"Door");
  recordUndo();
  block(blockId)->setFullNameWithUndo(L"Window");
  EXPECT_EQ(std::wstring(L"Window"), text(blockImpl(blockId)->m_fullName));
  m_pDb->undo();
  EXPECT_EQ(std::wstring(L"Door"), text(blockImpl(blockId)->m_fullName));
  m_pDb->redo();
  EXPECT_EQ(std::wstring(L"Window"), text(blockImpl(blockId)->m_fullName));
}

// Stepping through a block from its begin entity starts at the first live entity.
TEST_F(BlockOwnershipTest, EntityAfterStepsOverErasedEntities)
{
  const OdDbObjectId blockId = addBlock(L"Door");
  const OdDbObjectId a = append<Dot>(blockId), b = append<Dot>(blockId), c = append<Dot>(blockId);
  OdDbObjectPtr(b.openObject(kOpenForWrite))->erase();
  const OdDbBlockTableRecordImpl* pImpl = blockImpl(blockId);
  EXPECT_EQ(a, pImpl->entityAfter(OdDbObjectId()));
  EXPECT_EQ(c, pImpl->entityAfter(a));
  EXPECT_TRUE(pImpl->entityAfter(c).isNull());
}

// Drawing nested blocks ---------------------------------------------------------------

TEST_F(BlockOwnershipTest, BlocksThatInsertThemselvesDrawOnce)
{
  const OdDbObjectId a = addBlock(L"A"), b = addBlock(L"B");
  append<Dot>(a);
  appendInsert(a, a);
  appendInsert(a, b);
  append<Dot>(b);
  appendInsert(b, a);
  CountingDraw draw;
  EXPECT_TRUE(block(a)->worldDraw(&draw));
  EXPECT_EQ(2, draw.m_dots);
  EXPECT_FALSE(blockImpl(a)->m_blockFlags & OdDbBlockTableRecordImpl::kBeingDrawn);
  EXPECT_FALSE(blockImpl(b)->m_blockFlags & OdDbBlockTableRecordImpl::kBeingDrawn);
  EXPECT_EQ(2u, block(a)->setAttributes(nullptr));
}

TEST_F(BlockOwnershipTest, DeepNestingStopsAtTheLimitAndIsReportedOnce)
{
  const int depth = OdInputLimits::kMaxBlockNesting + 20;
  std::vector<OdDbObjectId> blocks;
  for (int i = 0; i < depth; ++i) blocks.push_back(addBlock(OdString().format(L"B%d", i)));
  for (int i = 0; i < depth; ++i)
  {
    append<Dot>(blocks[i]);
    if (i + 1 < depth) appendInsert(blocks[i], blocks[i + 1]);
  }
  OdRxSystemServices* pPrevious = odrxGetSystemServices();
  OdStaticRxObject<WarningCounter> warnings;
  odrxSetSystemServices(&warnings);
  CountingDraw draw;
  block(blocks[0])->worldDraw(&draw);
  const int firstDots = draw.m_dots;
  const int firstWarnings = warnings.m_warnings;
  draw.m_dots = 0;
  block(blocks[0])->worldDraw(&draw);
  odrxSetSystemServices(pPrevious);
  EXPECT_EQ(OdInputLimits::kMaxBlockNesting, firstDots);
  EXPECT_EQ(1, firstWarnings);
  // Each top-level drawing starts afresh.
  EXPECT_EQ(OdInputLimits::kMaxBlockNesting, draw.m_dots);
  EXPECT_EQ(2, warnings.m_warnings);
}

// Transformed extents answer the result of the last entity: an empty block
// has none, and a block whose last entity has no extents answers that entity's
// result.
TEST_F(BlockOwnershipTest, TransformedExtentsAnswerTheLastEntitysResult)
{
  const OdDbObjectId blockId = addBlock(L"Door");
  OdGeExtents3d extents;
  OdGeMatrix3d scale;
  scale.setToScaling(2.0, OdGePoint3d());
  for (const OdGeMatrix3d& xform : {OdGeMatrix3d::kIdentity, scale})
  {
    EXPECT_EQ(eInvalidExtents, block(blockId)->transformedGeomExtents(extents, xform));
    EXPECT_FALSE(extents.isValidExtents());
  }
  append<Dot>(blockId);
  // The dot has no extents, and no transformed copy: its own answers pass through.
  EXPECT_EQ(eInvalidExtents, OdDbBlockTableRecordImpl::geomExtents(block(blockId), extents, 3));
  OdDbEntityPtr pCopy;
  OdDbEntityPtr pDot = entities(blockId).back().openObject();
  const OdResult copyResult = pDot->transformedCopy(scale, pCopy);
  ASSERT_NE(eOk, copyResult);
  EXPECT_EQ(copyResult, block(blockId)->transformedGeomExtents(extents, scale));
}

// Entities answer their own extents: a block's are their union, and under a
// transformation the union of the transformed copies'. An entity without
// extents leaves the others' box alone.
TEST_F(BlockOwnershipTest, ExtentsAreTheUnionOfTheEntitiesExtents)
{
  const OdDbObjectId blockId = addBlock(L"Frame");
  const OdGePoint3d ends[][2] = {{OdGePoint3d(0, 0, 0), OdGePoint3d(2, 1, 0)},
                                 {OdGePoint3d(-1, 3, 0), OdGePoint3d(1, 3, 5)}};
  for (const auto& pair : ends)
  {
    OdDbLinePtr pLine = OdDbLine::createObject();
    pLine->setStartPoint(pair[0]);
    pLine->setEndPoint(pair[1]);
    block(blockId)->appendEntity(pLine);
  }
  append<Dot>(blockId);
  OdGeExtents3d extents;
  ASSERT_EQ(eOk, block(blockId)->getGeomExtents(extents));
  EXPECT_TRUE(extents.minPoint().isEqualTo(OdGePoint3d(-1, 0, 0)));
  EXPECT_TRUE(extents.maxPoint().isEqualTo(OdGePoint3d(2, 3, 5)));
  OdGeMatrix3d scale;
  scale.setToScaling(2.0, OdGePoint3d());
  // The transformed form answers for its last entity: the dot has no copy.
  EXPECT_NE(eOk, block(blockId)->transformedGeomExtents(extents, scale));
  OdDbLinePtr pLast = OdDbLine::createObject();
  block(blockId)->appendEntity(pLast);
  ASSERT_EQ(eOk, block(blockId)->transformedGeomExtents(extents, scale));
  EXPECT_TRUE(extents.minPoint().isEqualTo(OdGePoint3d(-2, 0, 0)));
  EXPECT_TRUE(extents.maxPoint().isEqualTo(OdGePoint3d(4, 6, 10)));
}

// Conversion and audit ------------------------------------------------------------------

TEST_F(BlockOwnershipTest, AuditChecksTheAttributeDefinitionFlagOfBlocksThatAreNoLayout)
{
  struct Case
  {
    const char* name;
    bool withAttDef, flag, layout;
    std::wstring finding;
  };
  const Case cases[] = {
      {"flag missing", true, false, false,
       L"hasAttributeDefinitions flag is false, but record has AttributeDefinitions / Disparity / "
       L"Set to True"},
      {"flag without definitions", false, true, false,
       L"hasAttributeDefinitions flag is true, but record has no AttributeDefinitions / Disparity "
       L"/ Set to False"},
      {"layout block", false, true, true, L""},
      {"in order", true, true, false, L""},
  };
  int n = 0;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const OdDbObjectId blockId = addBlock(OdString().format(L"B%d", n++));
    append<Dot>(blockId);
    if (c.withAttDef) append<AttDef>(blockId);
    blockImpl(blockId)->setRecordFlag(OdDbBlockTableRecordImpl::kHasAttDefs, c.flag);
    if (c.layout) blockImpl(blockId)->m_layoutId = blockId;
    for (bool bFix : {false, true})
    {
      Findings findings(bFix);
      OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecordPtr(blockId.openObject(kOpenForRead));
      blockImpl(blockId)->audit(&findings);
      pBlock.release();
      if (c.finding.empty())
      {
        EXPECT_TRUE(findings.values.empty());
        continue;
      }
      ASSERT_EQ(1u, findings.values.size());
      EXPECT_EQ(c.finding, findings.values[0]);
      EXPECT_EQ(bFix ? c.withAttDef : c.flag, block(blockId)->hasAttributeDefinitions());
    }
  }
}

TEST_F(BlockOwnershipTest, AuditTakesOutADrawOrderEntryOfAnotherKind)
{
  const OdDbObjectId blockId = addBlock(L"Door");
  OdDbXrecordPtr pWrong = block(blockId)->getOrCreateXrecord(L"ACAD_SORTENTS");
  const OdDbObjectId wrongId = pWrong->objectId();
  pWrong.release();
  for (bool bFix : {false, true})
  {
    Findings findings(bFix);
    OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecordPtr(blockId.openObject(kOpenForRead));
    blockImpl(blockId)->audit(&findings);
    ASSERT_EQ(1u, findings.values.size());
    EXPECT_NE(std::wstring::npos,
              findings.values[0].find(L"is not an OdDbSortentsTable object / Invalid / Removed"));
    OdDbDictionaryPtr pDict = OdDbDictionaryPtr(pBlock->extensionDictionary().openObject());
    EXPECT_EQ(!bFix, !pDict->getAt(L"ACAD_SORTENTS").isNull());
  }
  EXPECT_FALSE(wrongId.isErased());
}

TEST_F(BlockOwnershipTest, AnUnloadedXrefKeepsItsStateThroughAnR14File)
{
  const OdDbObjectId blockId = addBlock(L"Site");
  OdDbBlockTableRecordPtr pBlock = block(blockId);
  OdDbBlockTableRecordImpl* pImpl = OdDbBlockTableRecordImpl::getImpl(pBlock);
  pImpl->setRecordFlag(OdDbBlockTableRecordImpl::kFromXref, true);
  pBlock->setIsUnloaded(true);
  pImpl->downgradeForSave(pBlock, 0, 21);
  OdDbDictionaryPtr pDict = OdDbDictionaryPtr(pBlock->extensionDictionary().openObject());
  ASSERT_FALSE(pDict.isNull());
  OdDbObjectPtr pEntry = pDict->getAt(L"ACAD_UNLOAD").openObject();
  ASSERT_FALSE(pEntry.isNull());
  EXPECT_TRUE(pEntry->getRxClass()->isDerivedFrom(OdDbIdBuffer::classDesc()));
  pDict.release();
  pEntry.release();
  // Newer files keep the state in the record itself.
  const OdDbObjectId newer = addBlock(L"Roads");
  OdDbBlockTableRecordPtr pNewer = block(newer);
  OdDbBlockTableRecordImpl::getImpl(pNewer)->setRecordFlag(OdDbBlockTableRecordImpl::kFromXref,
                                                           true);
  pNewer->setIsUnloaded(true);
  OdDbBlockTableRecordImpl::getImpl(pNewer)->downgradeForSave(pNewer, 0, 23);
  EXPECT_TRUE(pNewer->extensionDictionary().isNull());

  pBlock->setIsUnloaded(false);
  pImpl->upgradeAfterLoad(pBlock, 0, 21);
  EXPECT_TRUE(pBlock->isUnloaded());
  EXPECT_TRUE(pBlock->extensionDictionary().isNull() || pBlock->extensionDictionary().isErased());
}

// An old file's dictionary entries are taken out; what they name is erased
// only when it is the entry's own id buffer.
TEST_F(BlockOwnershipTest, OldBlockEntriesNamingOtherObjectsLeaveThemAlone)
{
  const OdDbObjectId blockId = addBlock(L"Door");
  const OdDbObjectId dot = append<Dot>(blockId);
  OdDbBlockTableRecordPtr pBlock = block(blockId);
  pBlock->createExtensionDictionary();
  {
    OdDbDictionaryPtr pDict =
        OdDbDictionaryPtr(pBlock->extensionDictionary().openObject(kOpenForWrite));
    OdDbObjectPtr pDot = dot.openObject(kOpenForWrite);
    pDict->setAt(L"ACAD_BLKREFS", pDot);
    pDot->setOwnerId(blockId);
    pDict->setAt(L"ACAD_UNLOAD", OdDbIdBuffer::createObject());
  }
  const OdDbObjectId dictId = pBlock->extensionDictionary();
  OdDbBlockTableRecordImpl::getImpl(pBlock)->upgradeAfterLoad(pBlock, 0, 21);
  EXPECT_FALSE(dot.isErased());
  EXPECT_EQ(blockId, ownerOf(dot));
  // Not an xref: its unload entry stays.
  OdDbDictionaryPtr pDict = OdDbDictionaryPtr(dictId.openObject(kOpenForRead, true));
  EXPECT_TRUE(pDict->getAt(L"ACAD_BLKREFS").isNull());
  EXPECT_FALSE(pDict->getAt(L"ACAD_UNLOAD").isNull());
  EXPECT_FALSE(pBlock->isUnloaded());
}

// Copies into another drawing -----------------------------------------------------------

class BlockWblockTest : public BlockOwnershipTest
{
 protected:
  void SetUp() override
  {
    BlockOwnershipTest::SetUp();
    m_pDestination = newDatabase();
    OdSmartPtr<OdDbIdMappingImpl> pMap(new OdRxObjectImpl<OdDbIdMappingImpl>(), kOdRxObjAttach);
    pMap->setCloneContext(7);
    m_pMap = pMap;
    m_pMapImpl()->setSourceDatabase(m_pDb);
    m_pMap->setDestinationDatabase(m_pDestination);
  }
  void TearDown() override
  {
    m_pMap.release();
    m_pDestination.release();
    BlockOwnershipTest::TearDown();
  }
  OdDbIdMappingImpl* m_pMapImpl() { return static_cast<OdDbIdMappingImpl*>(m_pMap.get()); }
  OdDbObjectId xrefBlock(OdDbDatabase* pDb, const OdString& name, OdUInt8 flags)
  {
    const OdDbObjectId id = addBlock(pDb, name);
    OdDbBlockTableRecordImpl::getImpl(block(id))->m_flags |= flags;
    return id;
  }
  OdDbIdMapPair lookup(const OdDbObjectId& id)
  {
    OdDbIdMapPair pair(id);
    m_pMap->lookup(pair);
    return pair;
  }

  OdDbDatabasePtr m_pDestination;
  OdDbIdMappingPtr m_pMap;
};

TEST_F(BlockWblockTest, OverlaysOfABindShareOnePlaceholderBlock)
{
  const OdDbObjectId first = xrefBlock(m_pDb, L"Site", OdDbBlockTableRecordImpl::kOverlaid);
  const OdDbObjectId second = xrefBlock(m_pDb, L"Roads", OdDbBlockTableRecordImpl::kOverlaid);
  m_pMapImpl()->setBoundBlockId(addBlock(L"Bound"));
  EXPECT_TRUE(block(first)->wblockClone(*m_pMap, nullptr, true).isNull());
  EXPECT_TRUE(block(second)->wblockClone(*m_pMap, nullptr, false).isNull());
  const OdDbIdMapPair a = lookup(first), b = lookup(second);
  EXPECT_TRUE(a.isCloned());
  EXPECT_TRUE(a.isPrimary());
  EXPECT_FALSE(b.isPrimary());
  EXPECT_EQ(a.value(), b.value());
  EXPECT_EQ(m_pDestination.get(), a.value().database());
  EXPECT_TRUE(block(a.value())->isAnonymous());
  EXPECT_EQ(a.value(), OdDbDatabaseImpl::getImpl(m_pDestination)->m_overlayPlaceholderBlockId);
  // Cloned once: asked again, nothing more happens.
  EXPECT_TRUE(block(first)->wblockClone(*m_pMap, nullptr, true).isNull());
}

TEST_F(BlockWblockTest, AnXrefBlockAlreadyInTheDestinationIsMappedOntoIt)
{
  const OdDbObjectId source = xrefBlock(m_pDb, L"Site", OdDbBlockTableRecordImpl::kFromXref);
  const OdDbObjectId existing =
      xrefBlock(m_pDestination, L"SITE", OdDbBlockTableRecordImpl::kFromXref);
  EXPECT_TRUE(block(source)->wblockClone(*m_pMap, nullptr, true).isNull());
  const OdDbIdMapPair pair = lookup(source);
  EXPECT_EQ(existing, pair.value());
  EXPECT_FALSE(pair.isCloned());
  EXPECT_TRUE(pair.isOwnerXlated());
}
TEST_F(BlockWblockTest, AClonedResolvedXrefArrivesDetached)
{
  const OdDbObjectId source = xrefBlock(
      m_pDb, L"Site", OdDbBlockTableRecordImpl::kFromXref | OdDbSymbolTableRecordImpl::kResolved);
  OdDbObjectPtr pClone = block(source)->wblockClone(*m_pMap, nullptr, true);
  ASSERT_FALSE(pClone.isNull());
  OdDbBlockTableRecordImpl* pCloneImpl =
      OdDbBlockTableRecordImpl::getImpl(static_cast<OdDbBlockTableRecord*>(pClone.get()));
  EXPECT_TRUE(pCloneImpl->isXref());
  EXPECT_FALSE(pCloneImpl->m_flags & OdDbSymbolTableRecordImpl::kResolved);
  EXPECT_FALSE(pCloneImpl->m_blockFlags & OdDbBlockTableRecordImpl::kXrefLoadFailed);
  EXPECT_EQ(m_pDestination.get(), pClone->database());
  // The source keeps its state, and a second request clones nothing.
  EXPECT_TRUE(blockImpl(source)->m_flags & OdDbSymbolTableRecordImpl::kResolved);
  EXPECT_TRUE(block(source)->wblockClone(*m_pMap, nullptr, true).isNull());
}

// Records saved for undo: the whole entity list comes back.
TEST_F(BlockOwnershipTest, ASavedEntityListIsRestoredByUndo)
{
  const OdDbObjectId blockId = addBlock(L"Door");
  const OdDbObjectId a = append<Dot>(blockId), b = append<Dot>(blockId);
  recordUndo();
  block(blockId)->saveEntityListForUndo();
  block(blockId)->clearEntityList();
  EXPECT_TRUE(entities(blockId).empty());
  m_pDb->undo();
  EXPECT_EQ((std::vector<OdDbObjectId>{a, b}), entities(blockId));
  m_pDb->redo();
  EXPECT_TRUE(entities(blockId).empty());
}
}  // namespace block_ownership_test
