// Block begin and end entities: their DXF, R12 DXF and DWG forms, the block table records that reading finds or makes, and damaged records.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../../../dwgdxf/DwgRoundTripSupport.h"
#include "../../../dwgdxf/DxfRoundTripSupport.h"
#include "../../StreamClassesTestSupport.h"
#include "DbAudit.h"
#include "Ge/OdGeExtents3d.h"
#include "OdDbBlockBegin.h"
#include "OdDbBlockEnd.h"
#include "OdDbBlockTable.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabase.h"
#include "OdDbStub.h"
#include "OdError.h"
#include "OdStaticRxObject.h"

namespace block_begin_test
{
// A host that keeps its warnings.
class WarningHost : public dbservices::DrawingHostServices
{
 public:
  void warning(const OdString& message) override { texts.push_back(std::string(message.toAnsiCStr())); }
  void warning(OdResult code, const OdDbObjectId&) override { codes.push_back(code); }
  std::vector<std::string> texts;
  std::vector<OdResult> codes;
};

class BlockBegin : public dbservices::DwgModuleFixture
{
 protected:
  void SetUp() override
  {
    DwgModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    // The module does not register the two classes yet (block records do
    // not make their begin and end entities when they enter a drawing).
    OdDbBlockBegin::registerClass();
    OdDbBlockEnd::registerClass();
    m_pDb = m_host.createDatabase(true, 0);
  }
  void TearDown() override
  {
    m_pDb.release();
    OdDbBlockEnd::unregisterClass();
    OdDbBlockBegin::unregisterClass();
    DwgModuleFixture::TearDown();
  }
  OdDbObjectId addBlock(const wchar_t* name)
  {
    OdDbBlockTablePtr pTable = m_pDb->getBlockTableId().openObject(kOpenForWrite);
    OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
    pBlock->setName(name);
    return pTable->add(pBlock);
  }
  // A block begin owned by the block; closed.
  template <class T>
  OdDbObjectId addMarker(const OdDbObjectId& blockId)
  {
    OdSmartPtr<T> p = T::createObject();
    return m_pDb->addObject(p, blockId);
  }
  std::string writeDxf(const OdDbObjectId& id, int version)
  {
    static_cast<OdDbStub*>(id)->clearFlags(OdDbStub::kSaved);
    OdDbObjectPtr pObject = id.openObject();
    return dxf_round_trip::writeAscii(m_controller, m_pDb, pObject, version);
  }
  OdResult readDxf(OdDbObject* pObject, const std::string& bytes, int version)
  {
    OdStreamBufPtr pIn;
    OdSmartPtr<OdDbDxfFiler> pFiler = dxf_round_trip::openAscii(m_loader, m_pDb, m_input, pIn, bytes, version);
    EXPECT_EQ(0, pFiler->nextGroupCode());
    pFiler->readString();
    return pObject->dxfIn(pFiler);
  }
  // A resident block begin without owner, open for write.
  OdDbBlockBeginPtr freshBegin()
  {
    OdDbBlockBeginPtr p = OdDbBlockBegin::createObject();
    m_pDb->addObject(p);
    return p;
  }
  static std::string beginDxf(const std::string& groups)
  {
    return "0\nBLOCK\n5\n1FFF\n100\nAcDbEntity\n8\n0\n100\nAcDbBlockBegin\n" + groups + "0\nEOF\n";
  }
  OdDbBlockTableRecordPtr block(const wchar_t* name)
  {
    OdDbBlockTablePtr pTable = m_pDb->getBlockTableId().openObject();
    return pTable->getRecordId(name).openObject();
  }

  OdStaticRxObject<WarningHost> m_host;
  OdDbDatabasePtr m_pDb;
  OdStaticRxObject<OdDbFilerController> m_controller;
  OdStaticRxObject<OdDbFilerController> m_loader;
  std::string m_input;
};

TEST_F(BlockBegin, DxfRoundTripCarriesTheBlockHeader)
{
  const OdDbObjectId blockId = addBlock(L"DOOR");
  {
    OdDbBlockTableRecordPtr pBlock = blockId.openObject(kOpenForWrite);
    pBlock->setOrigin(OdGePoint3d(1, 2, 3));
    pBlock->setComments(L"a door");
  }
  const OdDbObjectId beginId = addMarker<OdDbBlockBegin>(blockId);
  for (int version : {23, 33})
  {
    SCOPED_TRACE(version);
    const std::string dxf = writeDxf(beginId, version);
    const auto groups = dxf_round_trip::groupsOf(dxf);
    EXPECT_EQ("DOOR", dxf_round_trip::groupValue(groups, 2));
    EXPECT_EQ("DOOR", dxf_round_trip::groupValue(groups, 3));
    EXPECT_EQ("0", dxf_round_trip::groupValue(groups, 70));
    EXPECT_EQ("a door", dxf_round_trip::groupValue(groups, 4));
    EXPECT_FALSE(dxf_round_trip::hasGroup(groups, 71));

    // Read into another drawing: the record is made there and reported.
    OdDbDatabasePtr pSaved = m_pDb;
    m_pDb = m_host.createDatabase(true, 0);
    m_host.texts.clear();
    OdDbBlockBeginPtr pBack = freshBegin();
    EXPECT_EQ(eOk, readDxf(pBack, dxf, version));
    OdDbBlockTableRecordPtr pMade = block(L"DOOR");
    ASSERT_FALSE(pMade.isNull());
    EXPECT_EQ(pMade->objectId(), pBack->ownerId());
    EXPECT_EQ(OdGePoint3d(1, 2, 3), pMade->origin());
    EXPECT_EQ(OdString(L"a door"), pMade->comments());
    ASSERT_EQ(1u, m_host.texts.size());
    EXPECT_NE(std::string::npos, m_host.texts[0].find("BlockTableRecord DOOR is missing")) << m_host.texts[0];
    pMade.release();
    pBack.release();
    m_pDb = pSaved;
  }
}

TEST_F(BlockBegin, DxfReadingOfNamesAndFlags)
{
  struct Case
  {
    const char* what;
    std::string groups;
    const wchar_t* block;  // the record that must exist afterwards
    bool anonymous;
    std::size_t warnings;
  } cases[] = {
      {"an anonymous block", "2\n*U\n70\n1\n3\nOTHER\n10\n0\n20\n0\n30\n0\n", L"*U", true, 1},
      {"flags from every bit", "2\nALLBITS\n70\n-1\n71\n7\n", L"ALLBITS", true, 1},
      {"a base point that is no number", "2\nNAN\n10\nnan\n20\ninf\n30\n1\n", L"NAN", false, 1},
      {"the marker alone", "", nullptr, false, 2},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    m_host.texts.clear();
    OdDbBlockBeginPtr p = freshBegin();
    EXPECT_EQ(eOk, readDxf(p, beginDxf(c.groups), 33));
    EXPECT_EQ(c.warnings, m_host.texts.size());
    OdDbBlockTableRecordPtr pOwner = p->ownerId().openObject();
    ASSERT_FALSE(pOwner.isNull());
    EXPECT_EQ(c.anonymous, pOwner->isAnonymous());
    // Without a name: the generated one, in the host's words.
    const OdString expected = c.block ? OdString(c.block) : oddbAuditGeneratedNameForIndex(0, &m_host);
    EXPECT_EQ(0, pOwner->name().find(expected.c_str())) << pOwner->name().toAnsiCStr();
    const OdGePoint3d origin = pOwner->origin();
    EXPECT_TRUE(std::isfinite(origin.x) && std::isfinite(origin.y) && std::isfinite(origin.z));
  }
  // Without the marker nothing more is read and no record is made.
  OdDbBlockBeginPtr p = freshBegin();
  EXPECT_EQ(eOk, readDxf(p, "0\nBLOCK\n5\n1FFF\n100\nAcDbEntity\n8\n0\n2\nGHOST\n0\nEOF\n", 33));
  EXPECT_TRUE(block(L"GHOST").isNull());
}

TEST_F(BlockBegin, OlderFilesGiveTheSpacesNoPath)
{
  const OdDbObjectId beginId = addMarker<OdDbBlockBegin>(m_pDb->getModelSpaceId());
  for (int version : {21, 23})
  {
    const auto groups = dxf_round_trip::groupsOf(writeDxf(beginId, version));
    EXPECT_EQ("", dxf_round_trip::groupValue(groups, 1)) << version;
  }
}

TEST_F(BlockBegin, R12Forms)
{
  const OdDbObjectId blockId = addBlock(L"XR");
  {
    OdDbBlockTableRecordPtr pBlock = blockId.openObject(kOpenForWrite);
    pBlock->setOrigin(OdGePoint3d(4, 5, 6));
  }
  const OdDbObjectId beginId = addMarker<OdDbBlockBegin>(blockId);
  const auto old = dxf_round_trip::groupsOf(writeDxf(beginId, 13));
  EXPECT_FALSE(dxf_round_trip::hasGroup(old, 3));
  EXPECT_FALSE(dxf_round_trip::hasGroup(old, 1));
  EXPECT_EQ("XR", dxf_round_trip::groupValue(old, 2));
  const auto r12 = dxf_round_trip::groupsOf(writeDxf(beginId, 16));
  EXPECT_EQ("XR", dxf_round_trip::groupValue(r12, 3));
  EXPECT_TRUE(dxf_round_trip::hasGroup(r12, 1));
  EXPECT_EQ("0", dxf_round_trip::groupValue(r12, 8));

  // Reading without owner makes the record; a name the table has is refused
  // and the entity erased.
  OdDbBlockBeginPtr pNew = freshBegin();
  EXPECT_EQ(eOk, readDxf(pNew, "0\nBLOCK\n8\n0\n2\nFRESH\n70\n64\n10\n1\n20\n2\n30\n3\n0\nEOF\n", 16));
  OdDbBlockTableRecordPtr pFresh = block(L"FRESH");
  ASSERT_FALSE(pFresh.isNull());
  EXPECT_EQ(pFresh->objectId(), pNew->ownerId());
  EXPECT_EQ(OdGePoint3d(1, 2, 3), pFresh->origin());
  m_host.texts.clear();
  OdDbBlockBeginPtr pDuplicate = freshBegin();
  EXPECT_EQ(eObjectWasErased, readDxf(pDuplicate, "0\nBLOCK\n8\n0\n2\nXR\n0\nEOF\n", 16));
  // Erased without undo: it has left the drawing.
  EXPECT_FALSE(pDuplicate->isDatabaseResident());
  EXPECT_EQ(1u, m_host.texts.size());
}

TEST_F(BlockBegin, DwgForms)
{
  const OdDbObjectId blockId = addBlock(L"*U");
  const OdDbObjectId beginId = addMarker<OdDbBlockBegin>(blockId);
  const OdDbObjectId endId = addMarker<OdDbBlockEnd>(blockId);
  OdDbObjectPtr pBegin = beginId.openObject(kOpenForWrite);
  OdDbObjectPtr pEnd = endId.openObject(kOpenForWrite);
  // Other filers than a file filer file the common part alone: the same
  // bytes as the block end's.
  for (OdDbFiler::FilerType kind : {OdDbFiler::kCopyFiler, OdDbFiler::kUndoFiler})
  {
    OdBinaryData begin = dwg_round_trip::writeStream(m_pDb, pBegin, kind, 33);
    EXPECT_EQ(dwg_round_trip::writeStream(m_pDb, pEnd, kind, 33).size(), begin.size());
    dwg_round_trip::readStream(m_pDb, pBegin, begin, kind, 33);
  }
  // A file filer adds the block name: the read repairs a record that lost its
  // anonymous name.
  OdBinaryData file = dwg_round_trip::writeStream(m_pDb, pBegin, OdDbFiler::kFileFiler, 23);
  EXPECT_GT(file.size(), dwg_round_trip::writeStream(m_pDb, pEnd, OdDbFiler::kFileFiler, 23).size());
  const OdString anonymousName = OdDbBlockTableRecordPtr(blockId.openObject())->name();
  {
    OdDbBlockTableRecordPtr pBlock = blockId.openObject(kOpenForWrite);
    pBlock->setName(L"PLAIN");
  }
  m_host.codes.clear();
  dwg_round_trip::readStream(m_pDb, pBegin, file, OdDbFiler::kFileFiler, 23);
  EXPECT_EQ(std::vector<OdResult>{eInvalidBlockTableRecordName}, m_host.codes);
  EXPECT_EQ(anonymousName, OdDbBlockTableRecordPtr(blockId.openObject())->name());

  // The same stream cut short at every length: a read error or a name not
  // used, never a crash or a rename to garbage.
  for (OdUInt32 n = 0; n < file.size(); ++n)
  {
    OdBinaryData cut(file);
    cut.resize(n);
    try
    {
      dwg_round_trip::readStream(m_pDb, pBegin, cut, OdDbFiler::kFileFiler, 23);
    }
    catch (const OdError&)
    {
    }
    const OdString name = OdDbBlockTableRecordPtr(blockId.openObject())->name();
    EXPECT_TRUE(name == anonymousName || name == OdString(L"PLAIN")) << n;
  }
}

TEST_F(BlockBegin, BlockEndAndExtents)
{
  const OdDbObjectId blockId = addBlock(L"B");
  const OdDbObjectId beginId = addMarker<OdDbBlockBegin>(blockId);
  const OdDbObjectId endId = addMarker<OdDbBlockEnd>(blockId);
  OdGeExtents3d extents;
  EXPECT_EQ(eInvalidExtents, OdDbEntityPtr(beginId.openObject())->geomExtents(extents));
  EXPECT_EQ(eInvalidExtents, OdDbEntityPtr(endId.openObject())->geomExtents(extents));
  const auto groups = dxf_round_trip::groupsOf(writeDxf(endId, 33));
  ASSERT_GE(groups.size(), 2u);
  EXPECT_EQ(100, groups[groups.size() - 2].first);
  EXPECT_EQ("AcDbBlockEnd", groups[groups.size() - 2].second);
  EXPECT_EQ(0, groups.back().first);
  OdDbBlockEndPtr pEnd = OdDbBlockEnd::createObject();
  m_pDb->addObject(pEnd);
  EXPECT_EQ(eOk, readDxf(pEnd, "0\nENDBLK\n5\n1FFE\n100\nAcDbEntity\n8\n0\n0\nEOF\n", 33));
  EXPECT_EQ(eOk, readDxf(pEnd, "0\nENDBLK\n5\n1FFE\n100\nAcDbEntity\n8\n0\n100\nAcDbBlockEnd\n0\nEOF\n", 33));
}
}  // namespace block_begin_test
