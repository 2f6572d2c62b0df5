// Block table records and the block table in DWG and DXF form, hostile data included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../database/DbClassesTestSupport.h"
#include "../runtime/RuntimeTestSupport.h"
#include "DwgRoundTripSupport.h"
#include "DxfRoundTripSupport.h"
#include "OdDbAuditInfo.h"
#include "OdDbAsciiDxfFilerImpl.h"
#include "OdDbBlockTable.h"
#include "OdDbBlockTableImpl.h"
#include "OdDbBlockTableIterator.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbBlockTableRecordImpl.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbFilerController.h"
#include "OdDbStub.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdFlatMemStream.h"
#include "OdMemoryStream.h"
#include "OdStaticRxObject.h"
#include "RxObjectImpl.h"

namespace block_filing_test
{
using dwg_round_trip::KindStream;
typedef std::vector<OdDbObjectId> Ids;

Ids toIds(const OdDbObjectIdArray& ids)
{
  return Ids(ids.begin(), ids.end());
}

// Reads the records of a DXF block table: each "BLOCK_RECORD" becomes a new
// resident block record.
class BlockLoader : public OdDbFilerController
{
 public:
  OdDbDxfFiler* pFiler = nullptr;
  OdRxObjectPtr loadObject() override
  {
    pFiler->nextGroupCode();
    if (pFiler->readString() != OdString(L"BLOCK_RECORD"))
    {
      pFiler->pushBackItem();
      return OdRxObjectPtr();
    }
    OdDbBlockTableRecordPtr pRecord = OdDbBlockTableRecord::createObject();
    database()->addObject(pRecord);
    pRecord->dxfIn(pFiler);
    return OdRxObjectPtr(pRecord.get());
  }
};

class BlockFilingTest : public ::testing::Test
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
        .add<OdDbBlockTableRecord>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  void SetUp() override { m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach); }
  void TearDown() override { m_pDb.release(); }

  OdDbObjectId newId()
  {
    OdDbBlockTableRecordPtr pOther = OdDbBlockTableRecord::createObject();
    return m_pDb->addObject(pOther);
  }
  OdDbBlockTableRecordPtr newBlock()
  {
    OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
    m_pDb->addObject(pBlock);
    return pBlock;
  }
  static OdDbBlockTableRecordImpl* impl(const OdDbBlockTableRecord* pBlock)
  {
    return OdDbBlockTableRecordImpl::getImpl(pBlock);
  }
  // A block with every field away from its default.
  OdDbBlockTableRecordPtr fullBlock()
  {
    OdDbBlockTableRecordPtr pBlock = newBlock();
    OdDbBlockTableRecordImpl* p = impl(pBlock);
    p->setNameRaw(L"Blk");
    p->m_flags = OdDbBlockTableRecordImpl::kHasAttDefs;
    p->m_blockFlags = OdDbBlockTableRecordImpl::kXrefUnloaded;
    p->m_origin = OdGePoint3d(1, 2, 3);
    p->m_pathName = L"x.dwg";
    p->m_comments = L"about";
    p->m_previewIcon.append(OdUInt8(7));
    p->m_previewIcon.append(OdUInt8(9));
    p->m_referenceIds.append(newId());
    p->m_secondaryReferenceIds.append(newId());
    p->m_layoutId = newId();
    p->m_blockBeginId = newId();
    p->m_blockEndId = newId();
    OdDbObjectIdArray entities;
    entities.append(newId());
    entities.append(newId());
    p->m_entities.setIds(entities);
    p->m_blockInsertUnits = 4;
    p->m_explodable = false;
    p->m_blockScaling = 1;
    return pBlock;
  }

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
  // A hand-made copy-filer stream of version 33: the record part of pSource,
  // then whatever the writer puts.
  template <class Writer>
  OdBinaryData craft(const OdDbBlockTableRecord* pSource, Writer writer)
  {
    OdBinaryData data;
    OdStaticRxObject<KindStream> out;
    out.kind = OdDbFiler::kCopyFiler;
    out.pDb = m_pDb;
    out.openWrite(&data);
    pSource->OdDbSymbolTableRecord::writeDwgFields(&out);
    writer(out);
    out.truncateToUsed();
    return data;
  }
  // A copy stream read under a controller (for a recovering load).
  struct ControlledStream : KindStream
  {
    OdDbFilerController* pController = nullptr;
    OdDbFilerController* controller() const override { return pController; }
  };
  void readCrafted(OdDbBlockTableRecord* pBlock, OdBinaryData& data,
                   OdDbFilerController* pController = nullptr)
  {
    OdStaticRxObject<ControlledStream> in;
    in.pController = pController;
    in.kind = OdDbFiler::kCopyFiler;
    in.pDb = m_pDb;
    in.openRead(&data);
    pBlock->readDwgFields(&in);
  }
  // The block fields of a copy stream up to the entity list.
  static void head(OdDbDwgFiler& out)
  {
    out.writeString(OdString(L"Blk"));
    for (int i = 0; i < 5; ++i) out.writeBool(false);
    out.writeHardOwnershipId(OdDbObjectId());
  }
  // The fields after the entity list up to the reference markers.
  static void middle(OdDbDwgFiler& out)
  {
    out.writeHardOwnershipId(OdDbObjectId());
    out.writePoint3d(OdGePoint3d());
    out.writeString(OdString());
  }

  std::string writeDxf(const OdDbObject* pObject, int version)
  {
    return dxf_round_trip::writeAscii(m_controller, m_pDb, pObject, version);
  }
  // Reads one object after its group 0; answers the text of the group 0 that
  // follows it.
  OdString readDxf(OdDbObject* pObject, const std::string& bytes, int version)
  {
    OdStreamBufPtr pIn;
    OdSmartPtr<OdDbDxfFiler> pFiler = dxf_round_trip::openAscii(m_loader, m_pDb, m_input, pIn, bytes, version);
    m_loader.pFiler = pFiler;
    EXPECT_EQ(0, pFiler->nextGroupCode());
    pFiler->readString();
    EXPECT_EQ(eOk, pObject->dxfIn(pFiler));
    pFiler->nextGroupCode();
    return pFiler->readString();
  }

  static ScopedClasses* s_classes;
  OdDbDatabasePtr m_pDb;
  OdStaticRxObject<OdDbFilerController> m_controller;
  OdStaticRxObject<BlockLoader> m_loader;
  std::string m_input;
};
ScopedClasses* BlockFilingTest::s_classes = nullptr;

TEST_F(BlockFilingTest, FileRoundTripByVersion)
{
  OdDbBlockTableRecordPtr pBlock = fullBlock();
  const OdDbBlockTableRecordImpl* src = impl(pBlock);
  const Ids entities = toIds(src->m_entities.ids());
  for (int version : {19, 20, 21, 22, 23, 25, 27, 29, 31, 33})
  {
    SCOPED_TRACE(version);
    OdBinaryData data = writeFile(pBlock, version);
    OdDbBlockTableRecordPtr pBack = newBlock();
    readFile(pBack, data, version);
    const OdDbBlockTableRecordImpl* p = impl(pBack);
    EXPECT_EQ(L"Blk", text(p->m_name));
    EXPECT_EQ(L"Blk", text(p->m_fullName));
    // Files up to version 25 always mark the record as referenced.
    EXPECT_EQ(src->m_flags, p->m_flags & ~0x40);
    EXPECT_EQ(src->m_blockBeginId, p->m_blockBeginId);
    EXPECT_EQ(src->m_blockEndId, p->m_blockEndId);
    EXPECT_EQ(src->m_origin, p->m_origin);
    EXPECT_EQ(L"x.dwg", text(p->m_pathName));
    // Older files chain the entities; the two ends are all the record holds.
    EXPECT_EQ(entities, toIds(p->m_entities.ids()));
    const bool r15 = version > 21;
    EXPECT_EQ(r15, (p->m_blockFlags & OdDbBlockTableRecordImpl::kXrefUnloaded) != 0);
    // A full load lets the references list themselves again.
    EXPECT_TRUE(p->m_referenceIds.isEmpty());
    EXPECT_EQ(r15 ? toIds(src->m_secondaryReferenceIds) : Ids(), toIds(p->m_secondaryReferenceIds));
    EXPECT_EQ(r15 ? src->m_layoutId : OdDbObjectId(), p->m_layoutId);
    EXPECT_EQ(r15 ? L"about" : L"", text(p->m_comments));
    EXPECT_EQ(r15 ? 2u : 0u, p->m_previewIcon.length());
    const bool r21 = version > 25;
    EXPECT_EQ(r21 ? 4 : 0, p->m_blockInsertUnits);
    EXPECT_EQ(!r21, p->m_explodable);
    EXPECT_EQ(r21 ? 1 : 0, p->m_blockScaling);
  }
}

TEST_F(BlockFilingTest, InMemoryFilersCarryEveryValue)
{
  OdDbBlockTableRecordPtr pBlock = fullBlock();
  OdDbBlockTableRecordImpl* src = impl(pBlock);
  src->m_fullName = L"Full";
  const OdDbObjectId erasedRef = newId();
  src->m_referenceIds.append(erasedRef);
  static_cast<OdDbStub*>(erasedRef)->setFlags(OdDbStub::kErased);
  src->m_layoutId = OdDbObjectId();  // a layout block needs a real clone filer
  const OdDbFiler::FilerType kinds[] = {
      OdDbFiler::kCopyFiler,      OdDbFiler::kUndoFiler, OdDbFiler::kBagFiler,
      OdDbFiler::kIdXlateFiler,   OdDbFiler::kPageFiler, OdDbFiler::kDeepCloneFiler,
      OdDbFiler::kIdFiler,        OdDbFiler::kPurgeFiler, OdDbFiler::kWblockCloneFiler};
  for (OdDbFiler::FilerType kind : kinds)
  {
    SCOPED_TRACE(int(kind));
    OdDbBlockTableRecordPtr pBack = newBlock();
    impl(pBack)->m_fullName = L"Before";
    // The fields alone: the object envelope of some filer kinds needs
    // services (id mapping, purge sets) these tests do not set up.
    OdBinaryData data;
    OdStaticRxObject<KindStream> out;
    out.kind = kind;
    out.pDb = m_pDb;
    out.openWrite(&data);
    pBlock->writeDwgFields(&out);
    out.truncateToUsed();
    OdStaticRxObject<KindStream> in;
    in.kind = kind;
    in.pDb = m_pDb;
    in.openRead(&data);
    pBack->readDwgFields(&in);
    const OdDbBlockTableRecordImpl* p = impl(pBack);
    const bool namesCarried = kind == OdDbFiler::kCopyFiler || kind == OdDbFiler::kUndoFiler ||
                              kind == OdDbFiler::kBagFiler || kind == OdDbFiler::kPageFiler ||
                              kind == OdDbFiler::kIdFiler || kind == OdDbFiler::kPurgeFiler;
    const wchar_t* full = namesCarried                       ? L"Full"
                          : kind == OdDbFiler::kIdXlateFiler ? L"Before"
                                                             : L"Blk";
    EXPECT_EQ(full, text(p->m_fullName));
    EXPECT_EQ(toIds(src->m_entities.ids()), toIds(p->m_entities.ids()));
    // Only undo keeps an erased reference.
    Ids refs = toIds(src->m_referenceIds);
    if (kind != OdDbFiler::kUndoFiler) refs.pop_back();
    EXPECT_EQ(refs, toIds(p->m_referenceIds));
    EXPECT_EQ(toIds(src->m_secondaryReferenceIds), toIds(p->m_secondaryReferenceIds));
    EXPECT_EQ(L"about", text(p->m_comments));
    EXPECT_EQ(2u, p->m_previewIcon.length());
    EXPECT_EQ(4, p->m_blockInsertUnits);
    EXPECT_FALSE(p->m_explodable);
    EXPECT_EQ(1, p->m_blockScaling);
  }
  // A layout block written by a wblock clone needs the clone filer.
  src->m_layoutId = newId();
  EXPECT_THROW(dwg_round_trip::writeStream(m_pDb, pBlock, OdDbFiler::kWblockCloneFiler, 33),
               OdError_NotThatKindOfClass);
}

TEST_F(BlockFilingTest, FileReadSplitsNumberedNames)
{
  struct Case
  {
    const wchar_t* stored;
    OdUInt8 flags;
    const wchar_t* base;
    const wchar_t* full;
    OdUInt8 flagsAfter;
  };
  const Case cases[] = {
      {L"*U12", 1, L"*U", L"*U12", 1},
      {L"*Model_Space", 1, L"*Model_Space", L"*Model_Space", 0},
      {L"*A", 1, L"*A", L"*A", 1},
      {L"*Paper_Space3", 0, L"*Paper_Space", L"*Paper_Space3", 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(text(OdString(c.stored)));
    OdDbBlockTableRecordPtr pBlock = newBlock();
    impl(pBlock)->setNameRaw(c.stored);
    impl(pBlock)->m_flags = c.flags;
    OdBinaryData data = writeFile(pBlock, 33);
    OdDbBlockTableRecordPtr pBack = newBlock();
    readFile(pBack, data, 33);
    EXPECT_EQ(std::wstring(c.base), text(impl(pBack)->m_name));
    EXPECT_EQ(std::wstring(c.full), text(impl(pBack)->m_fullName));
    EXPECT_EQ(c.flagsAfter, impl(pBack)->m_flags);
  }
}

TEST_F(BlockFilingTest, XrefBlocksNeverStoreEntities)
{
  OdDbBlockTableRecordPtr pBlock = fullBlock();
  impl(pBlock)->m_flags = OdDbBlockTableRecordImpl::kFromXref | 0x40;
  OdBinaryData data = writeFile(pBlock, 33);
  OdDbBlockTableRecordPtr pBack = newBlock();
  readFile(pBack, data, 33);
  EXPECT_EQ(0u, impl(pBack)->m_entities.size());
  EXPECT_EQ(OdDbBlockTableRecordImpl::kFromXref, impl(pBack)->m_flags);
  OdBinaryData copy = dwg_round_trip::writeStream(m_pDb, pBlock, OdDbFiler::kCopyFiler, 33);
  OdDbBlockTableRecordPtr pCopy = newBlock();
  dwg_round_trip::readStream(m_pDb, pCopy, copy, OdDbFiler::kCopyFiler, 33);
  EXPECT_EQ(impl(pBlock)->m_blockFlags, impl(pCopy)->m_blockFlags);
}

TEST_F(BlockFilingTest, HostileCountsAreReadErrors)
{
  OdDbBlockTableRecordPtr pSource = newBlock();
  impl(pSource)->setNameRaw(L"Blk");
  struct Case
  {
    const char* what;
    OdInt32 entityCount;
    OdInt32 previewCount;
  };
  const Case cases[] = {
      {"negative entity count", -1, 0},
      {"huge entity count", 0x7FFFFFFF, 0},
      {"negative preview count", 0, -5},
      {"huge preview count", 0, 0x7FFFFFFF},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdBinaryData data = craft(pSource,
                              [&c](OdDbDwgFiler& out)
                              {
                                head(out);
                                out.writeInt32(c.entityCount);
                                if (c.entityCount > 0) out.writeHardOwnershipId(OdDbObjectId());
                                middle(out);
                                out.writeUInt8(0);
                                out.writeHardPointerId(OdDbObjectId());
                                out.writeString(OdString());
                                out.writeInt32(c.previewCount);
                                out.writeUInt8(1);
                              });
    OdDbBlockTableRecordPtr pBack = newBlock();
    EXPECT_THROW(readCrafted(pBack, data), OdError);
  }
}

TEST_F(BlockFilingTest, RecoveryReportsNegativeCountsAndReadsEmptyLists)
{
  OdDbBlockTableRecordPtr pSource = newBlock();
  OdBinaryData data = craft(pSource,
                            [](OdDbDwgFiler& out)
                            {
                              head(out);
                              out.writeInt32(-3);
                              middle(out);
                              out.writeUInt8(0);
                              out.writeHardPointerId(OdDbObjectId());
                              out.writeString(OdString(L"c"));
                              out.writeInt32(-1);
                              out.writeInt16(2);
                              out.writeBool(true);
                              out.writeInt8(0);
                            });
  OdDbAuditInfo audit;
  audit.setFixErrors(true);
  m_controller.attachDatabase(33, m_pDb);
  m_controller.setAuditInfo(&audit);
  OdDbBlockTableRecordPtr pBack = newBlock();
  readCrafted(pBack, data, &m_controller);
  m_controller.setAuditInfo(nullptr);
  EXPECT_EQ(2, audit.numErrors());
  EXPECT_EQ(0u, impl(pBack)->m_entities.size());
  EXPECT_TRUE(impl(pBack)->m_previewIcon.isEmpty());
  EXPECT_EQ(2, impl(pBack)->m_blockInsertUnits);
}

TEST_F(BlockFilingTest, UnknownInsertMarkersAreSkipped)
{
  OdDbBlockTableRecordPtr pSource = newBlock();
  const OdDbObjectId ref = newId();
  OdBinaryData data = craft(pSource,
                            [&ref](OdDbDwgFiler& out)
                            {
                              head(out);
                              out.writeInt32(0);
                              middle(out);
                              out.writeUInt8(7);
                              out.writeUInt8(1);
                              out.writeSoftPointerId(ref);
                              out.writeUInt8(0);
                              out.writeHardPointerId(OdDbObjectId());
                              out.writeString(OdString(L"c"));
                              out.writeInt32(0);
                              out.writeInt16(3);
                              out.writeBool(true);
                              out.writeInt8(0);
                            });
  OdDbBlockTableRecordPtr pBack = newBlock();
  readCrafted(pBack, data);
  EXPECT_EQ(Ids{ref}, toIds(impl(pBack)->m_referenceIds));
  EXPECT_EQ(L"c", text(impl(pBack)->m_comments));
  EXPECT_EQ(3, impl(pBack)->m_blockInsertUnits);
}

TEST_F(BlockFilingTest, DxfRoundTripByVersion)
{
  OdDbBlockTableRecordPtr pBlock = fullBlock();
  const OdDbBlockTableRecordImpl* src = impl(pBlock);
  const OdDbObjectId blockId = pBlock->objectId();
  // Only a closed object is written to a file.
  pBlock.release();
  OdDbObjectPtr pRead = blockId.openObject();
  for (int version : {21, 23, 25, 33})
  {
    SCOPED_TRACE(version);
    // Each pass is a file of its own.
    static_cast<OdDbStub*>(blockId)->clearFlags(OdDbStub::kSaved);
    const std::string dxf = writeDxf(pRead, version);
    OdDbBlockTableRecordPtr pBack = newBlock();
    EXPECT_EQ(L"EOF", text(readDxf(pBack, dxf, version)));
    const OdDbBlockTableRecordImpl* p = impl(pBack);
    EXPECT_EQ(L"Blk", text(p->m_fullName));
    const bool r15 = version > 21;
    EXPECT_EQ(r15 ? src->m_layoutId : OdDbObjectId(), p->m_layoutId);
    EXPECT_EQ(r15 ? 2u : 0u, p->m_previewIcon.length());
    // The 331 references are rebuilt by the references; 332 stay.
    EXPECT_TRUE(p->m_referenceIds.isEmpty());
    EXPECT_EQ(r15 ? toIds(src->m_secondaryReferenceIds) : Ids(), toIds(p->m_secondaryReferenceIds));
    const bool r21 = version > 25;
    EXPECT_EQ(r21 ? 4 : 0, p->m_blockInsertUnits);
    EXPECT_EQ(!r21, p->m_explodable);
    EXPECT_EQ(r21 ? 1 : 0, p->m_blockScaling);
  }
}

TEST_F(BlockFilingTest, DxfReferenceListThatNeverClosesEndsWithTheObject)
{
  const std::string dxf =
      "  0\nBLOCK_RECORD\n  5\n1F\n100\nAcDbSymbolTableRecord\n100\nAcDbBlockTableRecord\n"
      "  2\nB\n310\n0102\n310\n03\n102\n{BLKREFS\n331\n0\n332\n1F\n102\n{INNER\n"
      "  0\nBLOCK_RECORD\n  2\nNEXT\n  0\nEOF\n";
  OdDbBlockTableRecordPtr pBack = newBlock();
  EXPECT_EQ(L"BLOCK_RECORD", text(readDxf(pBack, dxf, 33)));
  EXPECT_EQ(L"B", text(impl(pBack)->m_fullName));
  EXPECT_EQ(3u, impl(pBack)->m_previewIcon.length());
  EXPECT_EQ(1u, impl(pBack)->m_secondaryReferenceIds.length());
}

TEST_F(BlockFilingTest, BlockTableDwgAndDxf)
{
  OdDbBlockTablePtr pTable = OdDbBlockTable::createObject();
  const OdDbObjectId tableId = m_pDb->addObject(pTable);
  OdDbDatabaseImpl::getImpl(m_pDb)->m_blockTableId = tableId;
  auto add = [&pTable](const wchar_t* name)
  {
    OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
    pBlock->setName(name);
    return pTable->add(pBlock);
  };
  const OdDbObjectId ms = add(L"*Model_Space");
  const OdDbObjectId ps = add(L"*Paper_Space");
  const OdDbObjectId a = add(L"A");
  for (int version : {21, 33})
  {
    SCOPED_TRACE(version);
    OdBinaryData data = writeFile(pTable, version);
    OdDbBlockTablePtr pBack = OdDbBlockTable::createObject();
    m_pDb->addObject(pBack);
    readFile(pBack, data, version);
    EXPECT_EQ(ms, pBack->getModelSpaceId());
    EXPECT_EQ(ps, pBack->getPaperSpaceId());
    EXPECT_EQ(a, pBack->getRecordId(L"a"));
  }
  // DXF: the spaces go to their slots, a duplicate is dropped, an empty name
  // is replaced.
  const std::string dxf =
      "  0\nTABLE\n  2\nBLOCK_RECORD\n"
      "  0\nBLOCK_RECORD\n100\nAcDbSymbolTableRecord\n100\nAcDbBlockTableRecord\n  2\n*Model_Space\n"
      "  0\nBLOCK_RECORD\n100\nAcDbSymbolTableRecord\n100\nAcDbBlockTableRecord\n  2\n*U7\n"
      "  0\nBLOCK_RECORD\n100\nAcDbSymbolTableRecord\n100\nAcDbBlockTableRecord\n  2\nDup\n"
      "  0\nBLOCK_RECORD\n100\nAcDbSymbolTableRecord\n100\nAcDbBlockTableRecord\n  2\nDUP\n"
      "  0\nBLOCK_RECORD\n100\nAcDbSymbolTableRecord\n100\nAcDbBlockTableRecord\n"
      "  0\nENDTAB\n  0\nEOF\n";
  OdDbBlockTablePtr pDxf = OdDbBlockTable::createObject();
  m_pDb->addObject(pDxf);
  EXPECT_EQ(L"EOF", text(readDxf(pDxf, dxf, 33)));
  EXPECT_FALSE(pDxf->getModelSpaceId().isNull());
  EXPECT_FALSE(pDxf->getRecordId(L"*U7").isNull());
  EXPECT_FALSE(pDxf->getRecordId(L"dup").isNull());
  EXPECT_FALSE(pDxf->getRecordId(L"$ZU_AUDIT_GENERATED_0").isNull());
  EXPECT_EQ(3u, OdDbBlockTableImpl::getImpl(pDxf)->items().length());
}

TEST_F(BlockFilingTest, R12SaveRenamesTheSpaces)
{
  OdDbBlockTablePtr pTable = OdDbBlockTable::createObject();
  m_pDb->addObject(pTable);
  OdDbBlockTableRecordPtr pMs = OdDbBlockTableRecord::createObject();
  pMs->setName(L"*Model_Space");
  const OdDbObjectId ms = pTable->add(pMs);
  pMs.release();
  OdDbBlockTableImpl::getImpl(pTable)->downgradeForSave(pTable, 1, 16);
  EXPECT_EQ(L"$MODEL_SPACE", text(OdDbBlockTableRecordImpl::getImpl(
                                       OdDbBlockTableRecordPtr(ms.openObject()))->m_fullName));
}
}  // namespace block_filing_test
