// Attributes and attribute definitions: flags, DWG, DXF and R12 DXF filing, drawing by ATTMODE, the definition's
// tag or value, and placement from a block.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../../../dwgdxf/DwgRoundTripSupport.h"
#include "../../../dwgdxf/DxfRoundTripSupport.h"
#include "../../StreamClassesTestSupport.h"
#include "../../proxies/RecordingWorldDraw.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePlane.h"
#include "OdDbAttribute.h"
#include "OdDbAttributeDefinition.h"
#include "OdDbAttributeImpl.h"
#include "OdDbBlockTable.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabase.h"
#include "OdDbFilerController.h"
#include "OdResBuf.h"
#include "OdStaticRxObject.h"

namespace attribute_test
{
const double kPi = 3.14159265358979323846;

class AttributeTest : public dbservices::DwgModuleFixture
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
  template <class T>
  OdSmartPtr<T> added(const OdDbObjectId& blockId)
  {
    OdSmartPtr<T> p = T::createObject();
    OdDbBlockTableRecordPtr pBlock = blockId.openObjectOrThrow(kOpenForWrite);
    pBlock->appendEntity(p);
    p->setHeight(2.0);
    p->setTextString(L"value");
    return p;
  }
  OdDbObjectId newBlock()
  {
    OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
    pBlock->setName(L"B");
    OdDbBlockTablePtr pTable = m_pDb->getBlockTableId().openObjectOrThrow(kOpenForWrite);
    return pTable->add(pBlock);
  }
  // The text calls of a world drawing; the answer of the drawing through pDrawn.
  std::vector<std::string> drawnTexts(const OdDbEntity* pEntity, bool* pDrawn = nullptr, int regen = 2)
  {
    recording_draw::RecordingDraw draw;
    draw.ctx.pDb = m_pDb;
    draw.regen = OdGiRegenType(regen);
    const bool drawn = pEntity->worldDraw(&draw);
    if (pDrawn) *pDrawn = drawn;
    std::vector<std::string> texts;
    for (const std::string& call : draw.calls)
      if (call.rfind("styletext", 0) == 0) texts.push_back(call);
    return texts;
  }

  OdStaticRxObject<dbservices::DrawingHostServices> m_host;
  OdDbDatabasePtr m_pDb;
  OdStaticRxObject<OdDbFilerController> m_controller;
  OdStaticRxObject<OdDbFilerController> m_loader;
  std::string m_input;
};

TEST_F(AttributeTest, FlagsChangeOnlyTheirOwnBit)
{
  OdDbAttributeDefinitionPtr p = OdDbAttributeDefinition::createObject();
  EXPECT_TRUE(p->tag().isEmpty());
  EXPECT_FALSE(p->isInvisible() || p->isConstant() || p->isVerifiable() || p->isPreset() || p->lockPositionInBlock());
  p->setConstant(true);
  p->setLockPositionInBlock(true);
  p->setPreset(true);
  p->setPreset(false);
  EXPECT_TRUE(p->isConstant());
  EXPECT_TRUE(p->lockPositionInBlock());
  EXPECT_FALSE(p->isPreset());
  p->setFieldLength(0x12345);
  EXPECT_EQ(0x2345, p->fieldLength());
  EXPECT_FALSE(p->isMTextAttributeDefinition());

  // The filed flags from a file leave the lock bit as it was.
  OdDbAttributeImpl* pImpl = OdDbAttributeImpl::getImpl(p);
  pImpl->setDwgFlags(0x1F);
  EXPECT_TRUE(p->isInvisible() && p->isConstant() && p->isVerifiable() && p->isPreset());
  EXPECT_TRUE(p->lockPositionInBlock());
  pImpl->setDwgFlags(0);
  EXPECT_TRUE(p->lockPositionInBlock());
  EXPECT_EQ(0, pImpl->dwgFlags());
}

TEST_F(AttributeTest, DwgRoundTripsAtEveryVersion)
{
  OdDbAttributeDefinitionPtr d = added<OdDbAttributeDefinition>(newBlock());
  d->setTag(L"TAG");
  d->setPrompt(L"Which?");
  d->setVerifiable(true);
  d->setInvisible(true);
  d->setFieldLength(7);
  d->setLockPositionInBlock(true);
  OdDbAttributePtr a = added<OdDbAttribute>(m_pDb->getModelSpaceId());
  a->setTag(L"ATAG");
  a->setInvisible(true);
  a->setFieldLength(3);
  a->setLockPositionInBlock(true);
  for (int version : {16, 19, 21, 23, 25, 27, 29, 31, 33})
  {
    SCOPED_TRACE(version);
    m_controller.attachDatabase(version, m_pDb);
    OdBinaryData data = dwg_round_trip::writeFile(m_controller, d, version);
    OdDbAttributeDefinitionPtr d2 = OdDbAttributeDefinition::createObject();
    m_pDb->addObject(d2);
    dwg_round_trip::readFile(m_controller, d2, data, version);
    EXPECT_EQ(std::wstring(L"TAG"), std::wstring(d2->tag().c_str()));
    EXPECT_EQ(std::wstring(L"Which?"), std::wstring(d2->prompt().c_str()));
    EXPECT_EQ(std::wstring(L"value"), std::wstring(d2->textString().c_str()));
    EXPECT_TRUE(d2->isVerifiable() && d2->isInvisible());
    EXPECT_FALSE(d2->isConstant());
    EXPECT_EQ(7, d2->fieldLength());
    // The lock bit is filed from R2007 on.
    EXPECT_EQ(version > 25, d2->lockPositionInBlock());
    d2->erase();

    data = dwg_round_trip::writeFile(m_controller, a, version);
    OdDbAttributePtr a2 = OdDbAttribute::createObject();
    m_pDb->addObject(a2);
    dwg_round_trip::readFile(m_controller, a2, data, version);
    EXPECT_EQ(std::wstring(L"ATAG"), std::wstring(a2->tag().c_str()));
    EXPECT_TRUE(a2->isInvisible());
    EXPECT_EQ(3, a2->fieldLength());
    EXPECT_EQ(version > 25, a2->lockPositionInBlock());
    EXPECT_FALSE(a2->isMTextAttribute());
    a2->erase();
  }
}

// An R2018 record of the multi-line form cannot be read while the embedded text is not built: it is refused
// instead of being read as something else.
TEST_F(AttributeTest, MultiLineDwgRecordIsRefused)
{
  OdDbAttributePtr a = added<OdDbAttribute>(m_pDb->getModelSpaceId());
  a->setTag(L"T");
  m_controller.attachDatabase(33, m_pDb);
  OdBinaryData data = dwg_round_trip::writeFile(m_controller, a, 33);
  OdDbAttributePtr b = OdDbAttribute::createObject();
  m_pDb->addObject(b);
  dwg_round_trip::readFile(m_controller, b, data, 33);
  EXPECT_EQ(std::wstring(L"T"), std::wstring(b->tag().c_str()));
  // A type byte other than 1 goes to the embedded text's reader.
  OdDbAttributeImpl* pImpl = OdDbAttributeImpl::getImpl(b);
  OdBinaryData bytes;
  {
    OdStaticRxObject<dwg_round_trip::KindStream> out;
    out.kind = OdDbFiler::kCopyFiler;
    out.version = 33;
    out.pDb = m_pDb;
    out.openWrite(&bytes);
    out.writeUInt8(0);
    out.writeUInt8(2);
    out.truncateToUsed();
  }
  OdStaticRxObject<dwg_round_trip::KindStream> in;
  in.kind = OdDbFiler::kCopyFiler;
  in.version = 33;
  in.pDb = m_pDb;
  in.openRead(&bytes);
  EXPECT_EQ(eObjectImproperlyRead, pImpl->readAttributeDwg(&in));
}

TEST_F(AttributeTest, DxfRoundTripsAndGroupsByVersion)
{
  OdDbAttributeDefinitionPtr d = added<OdDbAttributeDefinition>(newBlock());
  d->setTag(L"TAG");
  d->setPrompt(L"Which?");
  d->setPreset(true);
  d->setFieldLength(5);
  d->setVerticalMode(2);
  d->setLockPositionInBlock(true);
  const OdDbObjectId defId = d->objectId();
  d.release();
  OdDbAttributePtr a = added<OdDbAttribute>(m_pDb->getModelSpaceId());
  a->setTag(L"ATAG");
  a->setInvisible(true);
  const OdDbObjectId attId = a->objectId();
  a.release();
  struct Case
  {
    int version;
    bool has74, has280, has71;
  };
  for (const Case& c : {Case{16, true, false, false}, Case{19, false, false, false}, Case{23, true, false, false},
                        Case{27, true, true, false}, Case{33, true, true, true}})
  {
    SCOPED_TRACE(c.version);
    const std::string dxf = dxf_round_trip::writeAscii(m_controller, m_pDb, defId.openObject(), c.version);
    const auto groups = dxf_round_trip::groupsOf(dxf);
    EXPECT_EQ("TAG", dxf_round_trip::groupValue(groups, 2));
    EXPECT_EQ("Which?", dxf_round_trip::groupValue(groups, 3));
    EXPECT_EQ("8", dxf_round_trip::groupValue(groups, 70));
    EXPECT_EQ(c.has74, dxf_round_trip::hasGroup(groups, 74));
    EXPECT_EQ(c.has280, dxf_round_trip::hasGroup(groups, 280));
    EXPECT_EQ(c.has71, dxf_round_trip::hasGroup(groups, 71));
    EXPECT_FALSE(dxf_round_trip::hasGroup(groups, 73));  // the field length goes only to bag filers
    OdDbAttributeDefinitionPtr d2 = OdDbAttributeDefinition::createObject();
    m_pDb->addObject(d2);
    OdStreamBufPtr pIn;
    OdSmartPtr<OdDbDxfFiler> pFiler = dxf_round_trip::openAscii(m_loader, m_pDb, m_input, pIn, dxf, c.version);
    EXPECT_EQ(0, pFiler->nextGroupCode());
    pFiler->readString();
    EXPECT_EQ(eOk, d2->dxfIn(pFiler));
    EXPECT_EQ(std::wstring(L"TAG"), std::wstring(d2->tag().c_str()));
    EXPECT_EQ(std::wstring(L"Which?"), std::wstring(d2->prompt().c_str()));
    EXPECT_EQ(std::wstring(L"value"), std::wstring(d2->textString().c_str()));
    EXPECT_TRUE(d2->isPreset());
    EXPECT_EQ(c.version == 19 ? 0 : 2, d2->verticalMode());
    EXPECT_EQ(c.has280, d2->lockPositionInBlock());
    d2->erase();

    const std::string attDxf = dxf_round_trip::writeAscii(m_controller, m_pDb, attId.openObject(), c.version);
    OdDbAttributePtr a2 = OdDbAttribute::createObject();
    m_pDb->addObject(a2);
    pFiler = dxf_round_trip::openAscii(m_loader, m_pDb, m_input, pIn, attDxf, c.version);
    EXPECT_EQ(0, pFiler->nextGroupCode());
    pFiler->readString();
    EXPECT_EQ(eOk, a2->dxfIn(pFiler));
    EXPECT_EQ(std::wstring(L"ATAG"), std::wstring(a2->tag().c_str()));
    EXPECT_TRUE(a2->isInvisible());
    EXPECT_EQ(2.0, a2->height());
    a2->erase();
  }
}

TEST_F(AttributeTest, R12DxfHeightsAndElevation)
{
  struct Case
  {
    bool definition;
    const char* groups;
    double height, z;
  };
  const Case kCases[] = {
      {false, "8\n0\n10\n1\n20\n2\n40\n0\n1\nv\n2\nT\n70\n31\n38\n2.5\n", -1.0, 2.5},
      {true, "8\n0\n10\n1\n20\n2\n40\n0\n1\nv\n2\nT\n3\nP\n70\n1\n", 0.0, 0.0},
      {false, "8\n0\n10\n1\n20\n2\n30\n1\n38\n2.5\n40\n3\n1\nv\n2\nT\n73\n9\n74\n3\n", 3.0, 1.0},
  };
  for (const Case& c : kCases)
  {
    SCOPED_TRACE(c.groups);
    OdDbTextPtr p;
    if (c.definition)
      p = OdDbAttributeDefinition::createObject();
    else
      p = OdDbAttribute::createObject();
    m_pDb->addObject(p);
    const std::string dxf = std::string(c.definition ? "0\nATTDEF\n" : "0\nATTRIB\n") + c.groups + "0\nEOF\n";
    OdStreamBufPtr pIn;
    OdSmartPtr<OdDbDxfFiler> pFiler = dxf_round_trip::openAscii(m_loader, m_pDb, m_input, pIn, dxf, 16);
    EXPECT_EQ(0, pFiler->nextGroupCode());
    pFiler->readString();
    EXPECT_EQ(eOk, p->dxfIn(pFiler));
    EXPECT_EQ(c.height < 0 ? m_pDb->getTEXTSIZE() : c.height, p->height());
    EXPECT_EQ(c.z, p->position().z);
    OdDbAttributeImpl* pImpl = OdDbAttributeImpl::getImpl(p);
    EXPECT_EQ(std::wstring(L"T"), std::wstring(pImpl->m_tag.c_str()));
    if (!c.definition && c.z == 1.0)
    {
      EXPECT_EQ(9, pImpl->m_fieldLength);
      EXPECT_EQ(3, p->verticalMode());
    }
    p->erase();
  }
}

// ATTMODE 0 hides every attribute, 1 the invisible ones; 2 shows them all.
TEST_F(AttributeTest, AttributesDrawByAttmode)
{
  OdDbAttributePtr a = added<OdDbAttribute>(m_pDb->getModelSpaceId());
  struct Case
  {
    OdInt16 mode;
    bool invisible;
    size_t texts;
  };
  for (const Case& c : {Case{0, false, 0}, Case{1, false, 1}, Case{1, true, 0}, Case{2, true, 1}})
  {
    m_pDb->setATTMODE(c.mode);
    a->setInvisible(c.invisible);
    bool drawn = false;
    EXPECT_EQ(c.texts, drawnTexts(a, &drawn).size()) << c.mode << c.invisible;
    EXPECT_TRUE(drawn);
  }
}

TEST_F(AttributeTest, DefinitionsShowTheirTagOrValue)
{
  // In a layout, and without owner, the tag.
  OdDbAttributeDefinitionPtr inLayout = added<OdDbAttributeDefinition>(m_pDb->getModelSpaceId());
  inLayout->setTag(L"TAG");
  std::vector<std::string> texts = drawnTexts(inLayout);
  ASSERT_EQ(1u, texts.size());
  EXPECT_NE(std::string::npos, texts[0].find("'TAG'"));
  // Inside a block, a constant invisible definition by ATTMODE; others never.
  const OdDbObjectId block = newBlock();
  OdDbAttributeDefinitionPtr inBlock = added<OdDbAttributeDefinition>(block);
  inBlock->setTag(L"TAG");
  EXPECT_TRUE(drawnTexts(inBlock).empty());
  inBlock->setConstant(true);
  inBlock->setInvisible(true);
  m_pDb->setATTMODE(1);
  EXPECT_TRUE(drawnTexts(inBlock).empty());
  m_pDb->setATTMODE(2);
  texts = drawnTexts(inBlock);
  ASSERT_EQ(1u, texts.size());
  EXPECT_NE(std::string::npos, texts[0].find("'value'"));
}

TEST_F(AttributeTest, PlacedFromItsDefinitionByTheBlockTransform)
{
  OdDbAttributeDefinitionPtr d = added<OdDbAttributeDefinition>(newBlock());
  d->setTag(L"TAG");
  d->setPosition(OdGePoint3d(1, 2, 0));
  d->setVerifiable(true);
  d->setLockPositionInBlock(true);
  d->setRotation(0.25);
  OdDbAttributePtr a = added<OdDbAttribute>(m_pDb->getModelSpaceId());
  const OdGeMatrix3d blockTransform = OdGeMatrix3d::translation(OdGeVector3d(10, 20, 0)) *
                                      OdGeMatrix3d::rotation(kPi / 2, OdGeVector3d::kZAxis, OdGePoint3d::kOrigin);
  a->setAttributeFromBlock(d, blockTransform);
  EXPECT_EQ(std::wstring(L"TAG"), std::wstring(a->tag().c_str()));
  EXPECT_EQ(std::wstring(L"value"), std::wstring(a->textString().c_str()));
  EXPECT_TRUE(a->isVerifiable());
  EXPECT_TRUE(a->lockPositionInBlock());
  EXPECT_NEAR(8.0, a->position().x, 1e-9);
  EXPECT_NEAR(21.0, a->position().y, 1e-9);
  EXPECT_NEAR(0.25 + kPi / 2, a->rotation(), 1e-9);
  EXPECT_NEAR(2.0, a->height(), 1e-9);
  // A mirroring transform keeps the text string.
  const OdGeMatrix3d mirror = OdGeMatrix3d::mirroring(OdGePlane(OdGePoint3d::kOrigin, OdGeVector3d::kXAxis));
  a->setAttributeFromBlock(mirror);
  EXPECT_EQ(std::wstring(L"value"), std::wstring(a->textString().c_str()));
}

// Hostile values of the attribute groups: flags beyond the filed bits, odd modes, a huge field length.
TEST_F(AttributeTest, HostileDxfGroups)
{
  const std::string dxf =
      "0\nATTRIB\n100\nAcDbEntity\n8\n0\n100\nAcDbText\n10\n0\n20\n0\n30\n0\n40\n1\n1\nv\n100\nAcDbAttribute\n"
      "2\nT\n70\n-1\n73\n99999\n74\n-7\n280\n9\n71\n4095\n72\n300\n101\nEmbedded Object\n1\ngone\n0\nEOF\n";
  OdDbAttributePtr a = OdDbAttribute::createObject();
  m_pDb->addObject(a);
  OdStreamBufPtr pIn;
  OdSmartPtr<OdDbDxfFiler> pFiler = dxf_round_trip::openAscii(m_loader, m_pDb, m_input, pIn, dxf, 23);
  EXPECT_EQ(0, pFiler->nextGroupCode());
  pFiler->readString();
  EXPECT_EQ(eOk, a->dxfIn(pFiler));
  OdDbAttributeImpl* pImpl = OdDbAttributeImpl::getImpl(a);
  EXPECT_EQ(0x0F, pImpl->dwgFlags());
  EXPECT_TRUE(a->lockPositionInBlock());
  EXPECT_EQ(0, pImpl->m_generationFlags & ~0x06);
  EXPECT_LE(a->verticalMode(), 255);
  EXPECT_FALSE(a->isMTextAttribute());
  EXPECT_EQ(std::wstring(L"v"), std::wstring(a->textString().c_str()));
  drawnTexts(a);
}
}  // namespace attribute_test

namespace attribute_test
{
// Before R2007 the lock-position flag travels in "AcDbAttr" extended data and comes back after loading; a short
// chain leaves the flag, and the application's data goes in every case.
TEST_F(AttributeTest, LockPositionTravelsInExtendedDataForOlderVersions)
{
  OdDbAttributePtr a = added<OdDbAttribute>(m_pDb->getModelSpaceId());
  a->setLockPositionInBlock(true);
  OdDbAttributeImpl* pImpl = OdDbAttributeImpl::getImpl(a);
  struct Case
  {
    int version;
    bool stored;
  };
  for (const Case& c : {Case{25, true}, Case{27, false}, Case{33, false}})
  {
    // An application item alone removes the application's data.
    if (!a->xData(L"AcDbAttr").isNull())
    {
      OdResBufPtr pOnly = OdResBuf::newResBuf(1001);
      pOnly->setString(L"AcDbAttr");
      a->setXData(pOnly);
    }
    EXPECT_EQ(eOk, pImpl->downgradeForSave(a, 0, c.version));
    EXPECT_EQ(c.stored, !a->xData(L"AcDbAttr").isNull()) << c.version;
  }
  pImpl->downgradeForSave(a, 0, 25);
  a->setLockPositionInBlock(false);
  pImpl->upgradeAfterLoad(a, 0, 25);
  EXPECT_TRUE(a->lockPositionInBlock());
  EXPECT_TRUE(a->xData(L"AcDbAttr").isNull());

  // A chain of two items leaves the flag and is removed.
  OdResBufPtr pApp = OdResBuf::newResBuf(1001);
  pApp->setString(L"AcDbAttr");
  OdResBufPtr pZero = OdResBuf::newResBuf(1070);
  pZero->setInt16(0);
  pApp->setNext(pZero.get());
  a->setXData(pApp);
  a->setLockPositionInBlock(false);
  pImpl->upgradeAfterLoad(a, 0, 25);
  EXPECT_FALSE(a->lockPositionInBlock());
  EXPECT_TRUE(a->xData(L"AcDbAttr").isNull());
}
}  // namespace attribute_test

namespace attribute_test
{
// Truncated definition records of every version read without a crash, whatever they leave.
TEST_F(AttributeTest, TruncatedDwgRecordsReadCalmly)
{
  OdDbAttributeDefinitionPtr d = added<OdDbAttributeDefinition>(newBlock());
  d->setTag(L"A rather long tag for the record");
  d->setPrompt(L"A prompt");
  for (int version : {16, 23, 27, 33})
  {
    SCOPED_TRACE(version);
    m_controller.attachDatabase(version, m_pDb);
    const OdBinaryData data = dwg_round_trip::writeFile(m_controller, d, version);
    for (unsigned size : {0u, 1u, unsigned(data.size() / 3), unsigned(data.size() / 2), unsigned(data.size() - 1)})
    {
      OdBinaryData cut(data);
      cut.resize(size);
      OdDbAttributeDefinitionPtr d2 = OdDbAttributeDefinition::createObject();
      m_pDb->addObject(d2);
      try
      {
        dwg_round_trip::readFile(m_controller, d2, cut, version);
      }
      catch (const OdError&)
      {
      }
      EXPECT_LE(d2->tag().getLength(), 64);
      d2->erase();
    }
  }
}
}  // namespace attribute_test
