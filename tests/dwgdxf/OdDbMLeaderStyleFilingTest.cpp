// Multileader styles in DWG and DXF of each version, with damaged records.
#include <gtest/gtest.h>

#include <string>

#include "../database/DbClassesTestSupport.h"
#include "DwgRoundTripSupport.h"
#include "DxfRoundTripSupport.h"
#include "RecordFilingTestSupport.h"
#include "DbSymbolTableXData.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbRegAppTable.h"
#include "OdDbRegAppTableRecord.h"
#include "OdDbSymbolTableIterator.h"
#include "OdDbDictionary.h"
#include "OdDbFilerController.h"
#include "OdDbMLeaderStyle.h"
#include "OdDbMLeaderStyleImpl.h"
#include "OdDbStub.h"
#include "OdError.h"
#include "OdResBuf.h"
#include "OdDbXDataSymbolTables.h"
#include "OdStaticRxObject.h"

namespace mleader_style_filing_test
{
// The DXF text without carriage returns and without the blanks that pad
// group codes and numbers.
std::string plain(const std::string& dxf)
{
  std::string out;
  for (char c : dxf)
    if (c != '\r' && c != ' ') out += c;
  return out;
}

// The DXF text with the value line after the first group line of the code
// replaced.
std::string withValue(const std::string& dxf, const std::string& code, const std::string& value)
{
  std::string out;
  std::size_t pos = 0;
  bool replaced = false, next = false;
  while (pos < dxf.size())
  {
    std::size_t end = dxf.find('\n', pos);
    if (end == std::string::npos) end = dxf.size() - 1;
    std::string line = dxf.substr(pos, end + 1 - pos);
    if (next)
    {
      line = value + (line.size() > 1 && line[line.size() - 2] == '\r' ? "\r\n" : "\n");
      next = false;
      replaced = true;
    }
    else if (!replaced && plain(line) == code + "\n")
    {
      next = true;
    }
    out += line;
    pos = end + 1;
  }
  return out;
}

// The DXF text with lines inserted after the first line holding the text.
std::string withLinesAfter(const std::string& dxf, const std::string& text, const std::string& lines)
{
  const std::size_t at = dxf.find(text);
  if (at == std::string::npos) return dxf;
  const std::size_t eol = dxf.find('\n', at);
  const bool crlf = eol > 0 && dxf[eol - 1] == '\r';
  std::string inserted;
  for (char c : lines) inserted += (c == '\n' && crlf) ? std::string("\r\n") : std::string(1, c);
  return dxf.substr(0, eol + 1) + inserted + dxf.substr(eol + 1);
}

// A plain bit stream that reports a maintenance release too.
class VersionStream : public dwg_round_trip::KindStream
{
 public:
  int maintenance = 0;
  int dwgVersion(int* pMaintReleaseVer = nullptr) const override
  {
    if (pMaintReleaseVer) *pMaintReleaseVer = maintenance;
    return version;
  }
};

class MLeaderStyleFilingTest : public record_filing_test::RecordFilingSuite
{
 protected:
  void SetUp() override
  {
    addDictionaryClasses(m_classes).add<OdResBuf>()
        .add<OdDbSymbolTable>()
        .add<OdDbSymbolTableIterator>()
        .add<OdDbSymbolTableRecord>()
        .add<OdDbRegAppTable>()
        .add<OdDbRegAppTableRecord>()
        .add<OdDbMLeaderStyle>();
    odSetXDataSymbolTables(oddbSymbolTableXDataHook());
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    OdDbRegAppTablePtr pApps = OdDbRegAppTable::createObject();
    OdDbDatabaseImpl::getImpl(m_pDb)->m_regAppTableId = m_pDb->addObject(pApps);
  }
  void TearDown() override
  {
    m_pDb.release();
    odSetXDataSymbolTables(nullptr);
  }

  OdDbObjectId newId() { return m_pDb->addObject(OdDbDictionary::createObject()); }

  // A style with every value away from its default.
  OdDbMLeaderStylePtr fullStyle()
  {
    OdDbMLeaderStylePtr pStyle = OdDbMLeaderStyle::createObject();
    m_pDb->addObject(pStyle);
    OdDbMLeaderStyleImpl* p = OdDbMLeaderStyleImpl::getImpl(pStyle);
    p->m_description = L"about";
    p->m_contentType = 1;
    p->m_drawMLeaderOrderType = 0;
    p->m_drawLeaderOrderType = 1;
    p->m_maxLeaderPoints = 7;
    p->m_firstSegmentAngleConstraint = 0.5;
    p->m_secondSegmentAngleConstraint = 0.25;
    p->m_leaderLineType = 2;
    p->m_leaderLineColor.setRGB(1, 2, 3);
    p->m_leaderLineTypeId = newId();
    p->m_leaderLineWeight = 35;
    p->m_enableLanding = false;
    p->m_landingGap = 1.5;
    p->m_enableDogleg = false;
    p->m_doglegLength = 3.5;
    p->m_arrowSymbolId = newId();
    p->m_arrowSize = 0.75;
    p->m_defaultMTextContents = L"text";
    p->m_textStyleId = newId();
    p->m_textLeftAttachmentType = 2;
    p->m_textRightAttachmentType = 3;
    p->m_textTopAttachmentType = 4;
    p->m_textBottomAttachmentType = 5;
    p->m_textAttachmentDirection = 1;
    p->m_textAngleType = 2;
    p->m_textAlignmentType = 1;
    p->m_textColor.setRGB(4, 5, 6);
    p->m_textHeight = 2.5;
    p->m_enableFrameText = true;
    p->m_textAlignAlwaysLeft = true;
    p->m_alignSpace = 6.5;
    p->m_blockId = newId();
    p->m_blockColor.setRGB(7, 8, 9);
    p->m_blockScale = OdGeScale3d(2, 3, 4);
    p->m_enableBlockScale = false;
    p->m_blockRotation = 0.125;
    p->m_enableBlockRotation = false;
    p->m_blockConnectionType = 1;
    p->m_scale = 2.0;
    p->m_overwritePropertyValue = true;
    p->m_annotative = true;
    p->m_breakSize = 0.5;
    p->m_extendLeaderToText = true;
    return pStyle;
  }

  OdBinaryData writeDwg(const OdDbObject* pObject, int version, OdDbFiler::FilerType kind,
                        int maintenance = 0)
  {
    OdBinaryData data;
    OdStaticRxObject<VersionStream> out;
    out.kind = kind;
    out.version = version;
    out.maintenance = maintenance;
    out.pDb = m_pDb;
    out.openWrite(&data);
    pObject->dwgOut(&out);
    out.truncateToUsed();
    return data;
  }
  OdResult readDwg(OdDbObject* pObject, OdBinaryData& data, int version, OdDbFiler::FilerType kind,
                   int maintenance = 0)
  {
    OdStaticRxObject<VersionStream> in;
    in.kind = kind;
    in.version = version;
    in.maintenance = maintenance;
    in.pDb = m_pDb;
    in.openRead(&data);
    pObject->dwgIn(&in);
    return eOk;
  }
  // As one object of a file of the version (split streams, controller).
  OdBinaryData writeFile(const OdDbObject* pObject, int version, int maintenance = 0)
  {
    m_controller.attachDatabase(version, m_pDb);
    m_controller.setMaintReleaseVer(maintenance);
    return dwg_round_trip::writeFile(m_controller, pObject, version);
  }
  void readFile(OdDbObject* pObject, OdBinaryData& data, int version, int maintenance = 0)
  {
    m_controller.attachDatabase(version, m_pDb);
    m_controller.setMaintReleaseVer(maintenance);
    dwg_round_trip::readFile(m_controller, pObject, data, version);
  }
  OdDbMLeaderStylePtr newStyle()
  {
    OdDbMLeaderStylePtr pStyle = OdDbMLeaderStyle::createObject();
    m_pDb->addObject(pStyle);
    return pStyle;
  }

  std::string writeDxf(const OdDbObject* pObject, int version)
  {
    return dxf_round_trip::writeAscii(m_controller, m_pDb, pObject, version);
  }

  // Every filed value of two styles, for comparison.
  static void expectSame(const OdDbMLeaderStyleImpl* a, const OdDbMLeaderStyleImpl* b, bool textAngleAndLeft,
                         bool attachments, bool extend)
  {
    EXPECT_EQ(std::wstring(a->m_description.c_str()), std::wstring(b->m_description.c_str()));
    EXPECT_EQ(a->m_contentType, b->m_contentType);
    EXPECT_EQ(a->m_drawMLeaderOrderType, b->m_drawMLeaderOrderType);
    EXPECT_EQ(a->m_drawLeaderOrderType, b->m_drawLeaderOrderType);
    EXPECT_EQ(a->m_maxLeaderPoints, b->m_maxLeaderPoints);
    EXPECT_DOUBLE_EQ(a->m_firstSegmentAngleConstraint, b->m_firstSegmentAngleConstraint);
    EXPECT_DOUBLE_EQ(a->m_secondSegmentAngleConstraint, b->m_secondSegmentAngleConstraint);
    EXPECT_EQ(a->m_leaderLineType, b->m_leaderLineType);
    EXPECT_EQ(a->m_leaderLineColor.color(), b->m_leaderLineColor.color());
    EXPECT_EQ(a->m_leaderLineTypeId, b->m_leaderLineTypeId);
    EXPECT_EQ(a->m_leaderLineWeight, b->m_leaderLineWeight);
    EXPECT_EQ(a->m_enableLanding, b->m_enableLanding);
    EXPECT_DOUBLE_EQ(a->m_landingGap, b->m_landingGap);
    EXPECT_EQ(a->m_enableDogleg, b->m_enableDogleg);
    EXPECT_DOUBLE_EQ(a->m_doglegLength, b->m_doglegLength);
    EXPECT_EQ(a->m_arrowSymbolId, b->m_arrowSymbolId);
    EXPECT_DOUBLE_EQ(a->m_arrowSize, b->m_arrowSize);
    EXPECT_EQ(std::wstring(a->m_defaultMTextContents.c_str()), std::wstring(b->m_defaultMTextContents.c_str()));
    EXPECT_EQ(a->m_textStyleId, b->m_textStyleId);
    EXPECT_EQ(a->m_textLeftAttachmentType, b->m_textLeftAttachmentType);
    EXPECT_EQ(a->m_textRightAttachmentType, b->m_textRightAttachmentType);
    EXPECT_EQ(a->m_textAlignmentType, b->m_textAlignmentType);
    EXPECT_EQ(a->m_textColor.color(), b->m_textColor.color());
    EXPECT_DOUBLE_EQ(a->m_textHeight, b->m_textHeight);
    EXPECT_EQ(a->m_enableFrameText, b->m_enableFrameText);
    EXPECT_DOUBLE_EQ(a->m_alignSpace, b->m_alignSpace);
    EXPECT_EQ(a->m_blockId, b->m_blockId);
    EXPECT_EQ(a->m_blockColor.color(), b->m_blockColor.color());
    EXPECT_DOUBLE_EQ(a->m_blockScale.sx, b->m_blockScale.sx);
    EXPECT_DOUBLE_EQ(a->m_blockScale.sy, b->m_blockScale.sy);
    EXPECT_DOUBLE_EQ(a->m_blockScale.sz, b->m_blockScale.sz);
    EXPECT_EQ(a->m_enableBlockScale, b->m_enableBlockScale);
    EXPECT_DOUBLE_EQ(a->m_blockRotation, b->m_blockRotation);
    EXPECT_EQ(a->m_enableBlockRotation, b->m_enableBlockRotation);
    EXPECT_EQ(a->m_blockConnectionType, b->m_blockConnectionType);
    EXPECT_DOUBLE_EQ(a->m_scale, b->m_scale);
    EXPECT_EQ(a->m_overwritePropertyValue, b->m_overwritePropertyValue);
    EXPECT_EQ(a->m_annotative, b->m_annotative);
    EXPECT_DOUBLE_EQ(a->m_breakSize, b->m_breakSize);
    EXPECT_EQ(textAngleAndLeft, a->m_textAngleType == b->m_textAngleType);
    EXPECT_EQ(textAngleAndLeft, a->m_textAlignAlwaysLeft == b->m_textAlignAlwaysLeft);
    EXPECT_EQ(attachments, a->m_textAttachmentDirection == b->m_textAttachmentDirection);
    EXPECT_EQ(attachments, a->m_textTopAttachmentType == b->m_textTopAttachmentType);
    EXPECT_EQ(attachments, a->m_textBottomAttachmentType == b->m_textBottomAttachmentType);
    EXPECT_EQ(extend, a->m_extendLeaderToText == b->m_extendLeaderToText);
  }

  ScopedClasses m_classes;
};

TEST_F(MLeaderStyleFilingTest, DwgLayoutByVersion)
{
  OdDbMLeaderStylePtr pStyle = fullStyle();
  const struct
  {
    int version, maintenance;
    bool attachments, extend;
  } cases[] = {
      {27, 22, false, false},  // the full layout from this release on
      {29, 0, true, false},
      {31, 0, true, true},
      {33, 0, true, true},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.version * 100 + c.maintenance);
    OdBinaryData data = writeFile(pStyle, c.version, c.maintenance);
    OdDbMLeaderStylePtr pBack = newStyle();
    readFile(pBack, data, c.version, c.maintenance);
    expectSame(OdDbMLeaderStyleImpl::getImpl(pStyle), OdDbMLeaderStyleImpl::getImpl(pBack), true, c.attachments,
               c.extend);
    // A file read marks the style changed; a copy does not.
    EXPECT_TRUE(oddbMLeaderStyleChanged(pBack));
  }
  OdBinaryData copy = writeDwg(pStyle, 33, OdDbFiler::kCopyFiler);
  OdDbMLeaderStylePtr pCopy = newStyle();
  ASSERT_EQ(eOk, readDwg(pCopy, copy, 33, OdDbFiler::kCopyFiler));
  expectSame(OdDbMLeaderStyleImpl::getImpl(pStyle), OdDbMLeaderStyleImpl::getImpl(pCopy), true, true, true);
  EXPECT_FALSE(oddbMLeaderStyleChanged(pCopy));
}

TEST_F(MLeaderStyleFilingTest, DamagedDwgRecords)
{
  OdDbMLeaderStylePtr pStyle = fullStyle();
  // A record version other than 2 asks for a proxy.
  OdBinaryData data = writeFile(pStyle, 31);
  {
    OdBinaryData wrong;
    OdStaticRxObject<VersionStream> out;
    out.kind = OdDbFiler::kFileFiler;
    out.version = 31;
    out.pDb = m_pDb;
    out.openWrite(&wrong);
    pStyle->OdDbObject::writeDwgFields(&out);
    out.writeInt16(3);
    out.truncateToUsed();
    OdDbMLeaderStylePtr pBack = newStyle();
    OdStaticRxObject<VersionStream> in;
    in.kind = OdDbFiler::kFileFiler;
    in.version = 31;
    in.pDb = m_pDb;
    in.openRead(&wrong);
    EXPECT_EQ(eMakeMeProxy, pBack->readDwgFields(&in));
  }
  // Cut short at every length: an error, never a crash or a hang.
  for (OdUInt32 cut = 0; cut + 1 < data.length(); ++cut)
  {
    OdBinaryData part = data;
    part.resize(cut);
    OdDbMLeaderStylePtr pPart = newStyle();
    try
    {
      readFile(pPart, part, 31);
    }
    catch (const OdError&)
    {
    }
  }
}

TEST_F(MLeaderStyleFilingTest, DxfByVersion)
{
  OdDbMLeaderStylePtr pStyle = fullStyle();
  const OdDbObjectId id = pStyle->objectId();
  pStyle.release();
  OdDbMLeaderStylePtr pRead = id.openObject();
  const struct
  {
    int version;
    bool recordVersion, attachments, extend;
  } cases[] = {{25, false, false, false}, {29, true, true, false}, {31, true, true, true}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.version);
    static_cast<OdDbStub*>(id)->clearFlags(OdDbStub::kSaved);
    const std::string dxf = writeDxf(pRead, c.version);
    const std::string lines = plain(dxf);
    EXPECT_EQ(c.recordVersion, lines.find("\n179\n2\n") != std::string::npos);
    // Direction, then bottom, then top.
    EXPECT_EQ(c.attachments, lines.find("\n271\n1\n272\n5\n273\n4\n") != std::string::npos);
    EXPECT_EQ(c.extend, lines.find("\n298\n1\n") != std::string::npos);
    OdDbMLeaderStylePtr pBack = newStyle();
    ASSERT_EQ(eOk, readDxf(pBack, dxf, c.version));
    expectSame(OdDbMLeaderStyleImpl::getImpl(pRead), OdDbMLeaderStyleImpl::getImpl(pBack), true, c.attachments,
               c.extend);
    EXPECT_TRUE(oddbMLeaderStyleChanged(pBack));
  }
}

TEST_F(MLeaderStyleFilingTest, DamagedDxfRecords)
{
  OdDbMLeaderStylePtr pStyle = fullStyle();
  const OdDbObjectId id = pStyle->objectId();
  pStyle.release();
  OdDbMLeaderStylePtr pRead = id.openObject();
  const std::string dxf = writeDxf(pRead, 31);
  // A record version of 3 asks for a proxy.
  const std::string wrongVersion = withValue(dxf, "179", "3");
  ASSERT_NE(std::string::npos, plain(wrongVersion).find("\n179\n3\n"));
  EXPECT_EQ(eMakeMeProxy, readDxf(newStyle(), wrongVersion, 31));

  // Unknown groups are passed over; a colour of an unknown method becomes
  // ByLayer.
  const std::string odd = withLinesAfter(dxf, "AcDbMLeaderStyle", "999\nstray\n 91\n16777215\n");
  ASSERT_NE(dxf, odd);
  OdDbMLeaderStylePtr pBack = newStyle();
  ASSERT_EQ(eOk, readDxf(pBack, odd, 31));
  // The later 91 of the record itself wins.
  EXPECT_EQ(OdDbMLeaderStyleImpl::getImpl(pRead)->m_leaderLineColor.color(),
            OdDbMLeaderStyleImpl::getImpl(pBack)->m_leaderLineColor.color());
  OdCmColor colour2(OdCmEntityColor::kByBlock);
  oddbSetColorFromDxfInt32(16777215u, colour2);
  EXPECT_EQ(OdCmEntityColor::kByLayer, colour2.colorMethod());

  // Without its subclass marker the record reads nothing more.
  std::string bare = dxf;
  const std::size_t marker = bare.find("AcDbMLeaderStyle");
  ASSERT_NE(std::string::npos, marker);
  bare.replace(marker, 16, "AcDbSomethingEls");
  OdDbMLeaderStylePtr pBare = newStyle();
  EXPECT_EQ(eOk, readDxf(pBare, bare, 31));
  EXPECT_EQ(2, OdDbMLeaderStyleImpl::getImpl(pBare)->m_maxLeaderPoints);
}
}  // namespace mleader_style_filing_test
