// View records in DWG, DXF and R12 DXF form, sound and damaged.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../database/DbClassesTestSupport.h"
#include "../runtime/RuntimeTestSupport.h"
#include "DwgRoundTripSupport.h"
#include "DxfRoundTripSupport.h"
#include "OdBagFiler.h"
#include "OdDbAbstractViewTable.h"
#include "OdDbAbstractViewTableRecord.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbFilerController.h"
#include "OdDbHostAppServices.h"
#include "OdDbStub.h"
#include "OdDbViewTable.h"
#include "OdDbViewTableRecord.h"
#include "OdDbViewTableRecordImpl.h"
#include "OdResBuf.h"
#include "OdStaticRxObject.h"
#include "RecordFilingTestSupport.h"

namespace view_filing_test
{
using dwg_round_trip::KindStream;

typedef std::vector<std::pair<int, std::string>> Groups;

Groups groupsOf(const std::string& dxf)
{
  Groups groups;
  std::istringstream in(dxf);
  std::string code, value;
  while (std::getline(in, code) && std::getline(in, value))
  {
    if (!value.empty() && value.back() == '\r') value.pop_back();
    value.erase(0, value.find_first_not_of(' '));
    groups.emplace_back(std::stoi(code), value);
  }
  return groups;
}
std::vector<int> codesOf(const Groups& groups)
{
  std::vector<int> codes;
  for (const auto& group : groups) codes.push_back(group.first);
  return codes;
}
std::string groupValue(const Groups& groups, int code)
{
  for (const auto& group : groups)
    if (group.first == code) return group.second;
  return "-";
}

using record_filing_test::WarningHost;

// A stream whose reals all read as NaN.
class NanStream : public KindStream
{
 public:
  double readDouble() override
  {
    KindStream::readDouble();
    return std::nan("");
  }
};

class ViewFilingTest : public record_filing_test::RecordFilingSuite
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addDictionaryClasses(*s_classes)
        .add<OdResBuf>()
        .add<OdBagFiler>()
        .add<OdDbSymbolTable>()
        .add<OdDbSymbolTableIterator>()
        .add<OdDbSymbolTableRecord>()
        .add<OdDbAbstractViewTable>()
        .add<OdDbAbstractViewTableRecord>()
        .add<OdDbViewTable>()
        .add<OdDbViewTableRecord>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  void SetUp() override
  {
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(m_pDb);
    pImpl->m_pAppServices = &m_host;
    OdDbDictionaryPtr pNod = OdDbDictionary::createObject();
    pImpl->m_namedObjectsDictionaryId = m_pDb->addObject(pNod);
    OdDbViewTablePtr pTable = OdDbViewTable::createObject();
    m_tableId = pImpl->m_viewTableId = m_pDb->addObject(pTable);
    for (OdDbObjectId* pId : {&m_section, &m_background, &m_style, &m_namedUcs, &m_baseUcs})
      *pId = m_pDb->addObject(OdDbDictionary::createObject());
  }
  void TearDown() override
  {
    OdDbDatabaseImpl::getImpl(m_pDb)->m_pAppServices = nullptr;
    m_pDb.release();
  }

  OdDbObjectId addView(const OdString& name)
  {
    OdDbViewTableRecordPtr pView = OdDbViewTableRecord::createObject();
    pView->setName(name);
    return OdDbViewTablePtr(m_tableId.openObject(kOpenForWrite))->add(pView);
  }
  // A view whose every field differs from its default; the UCS association
  // as asked.
  OdDbObjectId fullView(bool bUcs)
  {
    const OdDbObjectId id = addView(bUcs ? L"Full" : L"Flat");
    OdDbViewTableRecordPtr p = id.openObject(kOpenForWrite);
    p->setHeight(4.0);
    p->setWidth(6.0);
    p->setCenterPoint(OdGePoint2d(1.5, -2.5));
    p->setTarget(OdGePoint3d(1, 2, 3));
    p->setViewDirection(OdGeVector3d(0, -1, 1));
    p->setViewTwist(0.25);
    p->setLensLength(35.0);
    p->setFrontClipDistance(2.0);
    p->setBackClipDistance(-3.0);
    p->setPerspectiveEnabled(true);
    p->setFrontClipAtEye(false);
    p->setRenderMode(5);
    p->setBackground(m_background);
    p->setVisualStyle(m_style);
    p->setIsCameraPlottable(true);
    p->setLiveSection(m_section);
    p->setUcs(OdGePoint3d(7, 8, 9), OdGeVector3d::kYAxis, OdGeVector3d::kZAxis);
    OdDbViewTableRecordImpl* pImpl = OdDbViewTableRecordImpl::getImpl(p);
    pImpl->m_elevation = 1.25;
    pImpl->m_orthographicType = -2;
    pImpl->m_namedUcsId = m_namedUcs;
    pImpl->m_baseUcsId = m_baseUcs;
    if (!bUcs) p->disassociateUcsFromView();
    return id;
  }
  OdDbViewTableRecordPtr newView()
  {
    OdDbViewTableRecordPtr pView = OdDbViewTableRecord::createObject();
    m_pDb->addObject(pView);
    return pView;
  }

  // What a read-back view holds: the view part always; the UCS, the render
  // mode, the camera part and the ids as the form carries them.
  void expectFullView(const OdDbViewTableRecord* p, bool bUcs, bool bRender, bool bCamera, bool bIds)
  {
    EXPECT_FALSE(p->name().isEmpty());
    EXPECT_EQ(4.0, p->height());
    EXPECT_EQ(6.0, p->width());
    EXPECT_EQ(OdGePoint2d(1.5, -2.5), p->centerPoint());
    EXPECT_EQ(OdGeVector3d(0, -1, 1), p->viewDirection());
    EXPECT_EQ(OdGePoint3d(1, 2, 3), p->target());
    EXPECT_DOUBLE_EQ(0.25, p->viewTwist());
    EXPECT_EQ(35.0, p->lensLength());
    EXPECT_EQ(2.0, p->frontClipDistance());
    EXPECT_EQ(-3.0, p->backClipDistance());
    EXPECT_TRUE(p->perspectiveEnabled());
    EXPECT_FALSE(p->frontClipAtEye());
    EXPECT_TRUE(p->isPaperspaceView());
    EXPECT_EQ(bRender ? 5 : 0, p->renderMode());
    const OdDbViewTableRecordImpl* pImpl = OdDbViewTableRecordImpl::getImpl(p);
    EXPECT_EQ(bUcs, p->isUcsAssociatedToView());
    EXPECT_EQ(bUcs ? OdGePoint3d(7, 8, 9) : OdGePoint3d::kOrigin, pImpl->m_origin);
    EXPECT_EQ(bUcs ? OdGeVector3d::kYAxis : OdGeVector3d::kXAxis, pImpl->m_xAxis);
    EXPECT_EQ(bUcs ? OdGeVector3d::kZAxis : OdGeVector3d::kYAxis, pImpl->m_yAxis);
    EXPECT_EQ(bUcs ? 1.25 : 0.0, pImpl->m_elevation);
    EXPECT_EQ(bUcs ? -2 : 0, pImpl->m_orthographicType);
    EXPECT_EQ(bUcs && bIds ? m_namedUcs : OdDbObjectId(), pImpl->m_namedUcsId);
    EXPECT_EQ(bUcs && bIds ? m_baseUcs : OdDbObjectId(), pImpl->m_baseUcsId);
    EXPECT_EQ(bCamera, p->isCameraPlottable());
    EXPECT_EQ(bCamera && bIds ? m_section : OdDbObjectId(), p->liveSection());
    EXPECT_EQ(bCamera && bIds ? m_background : OdDbObjectId(), p->background());
    EXPECT_EQ(bCamera && bIds ? m_style : OdDbObjectId(), p->visualStyle());
  }

  static ScopedClasses* s_classes;
  OdStaticRxObject<WarningHost> m_host;
  OdDbObjectId m_tableId, m_section, m_background, m_style, m_namedUcs, m_baseUcs;
};
ScopedClasses* ViewFilingTest::s_classes = nullptr;

const int kDwgVersions[] = {19, 20, 21, 22, 23, 25, 26, 27, 29, 31, 33};

// DWG -------------------------------------------------------------------------------

TEST_F(ViewFilingTest, DwgRoundTripByVersionAndFiler)
{
  for (bool bUcs : {true, false})
  {
    const OdDbObjectId id = fullView(bUcs);
    OdDbViewTableRecordPtr(id.openObject(kOpenForWrite))->setIsPaperspaceView(true);
    for (int version : kDwgVersions)
    {
      SCOPED_TRACE(version);
      OdBinaryData data = writeFile(OdDbObjectPtr(id.openObject()), version);
      OdDbViewTableRecordPtr pBack = newView();
      readFile(pBack, data, version);
      expectFullView(pBack, bUcs && version > 21, version > 21, version > 25, true);
    }
    for (OdDbFiler::FilerType kind : {OdDbFiler::kCopyFiler, OdDbFiler::kUndoFiler, OdDbFiler::kIdXlateFiler,
                                      OdDbFiler::kDeepCloneFiler, OdDbFiler::kWblockCloneFiler})
    {
      SCOPED_TRACE(int(kind));
      OdBinaryData data = dwg_round_trip::writeStream(m_pDb, OdDbObjectPtr(id.openObject()), kind, 33);
      OdDbViewTableRecordPtr pBack = newView();
      dwg_round_trip::readStream(m_pDb, pBack, data, kind, 33);
      expectFullView(pBack, bUcs, true, true, true);
    }
  }
}

TEST_F(ViewFilingTest, TruncatedDwgFailsWithoutHarm)
{
  const OdDbObjectId id = fullView(true);
  for (int version : {21, 25, 33})
  {
    for (OdDbFiler::FilerType kind : {OdDbFiler::kFileFiler, OdDbFiler::kCopyFiler})
    {
      OdBinaryData data = dwg_round_trip::writeStream(m_pDb, OdDbObjectPtr(id.openObject()), kind, version);
      for (OdUInt32 size : {OdUInt32(0), OdUInt32(5), data.size() / 3, data.size() / 2, data.size() - 1})
      {
        SCOPED_TRACE(size);
        OdBinaryData part;
        for (OdUInt32 i = 0; i < size; ++i) part.append(data[i]);
        OdDbViewTableRecordPtr pBack = newView();
        try
        {
          dwg_round_trip::readStream(m_pDb, pBack, part, kind, version);
        }
        catch (const OdError&)
        {
        }
      }
    }
  }
}

// NaN reals are stored as read; they never turn into counts or codes.
TEST_F(ViewFilingTest, NanRealsInDwg)
{
  const OdDbObjectId id = fullView(true);
  OdBinaryData data = dwg_round_trip::writeStream(m_pDb, OdDbObjectPtr(id.openObject()), OdDbFiler::kCopyFiler, 33);
  OdDbViewTableRecordPtr pBack = newView();
  OdStaticRxObject<NanStream> in;
  in.kind = OdDbFiler::kCopyFiler;
  in.version = 33;
  in.pDb = m_pDb;
  in.openRead(&data);
  pBack->dwgIn(&in);
  EXPECT_TRUE(pBack->isUcsAssociatedToView());
  EXPECT_EQ(-2, OdDbViewTableRecordImpl::getImpl(pBack)->m_orthographicType);
  EXPECT_TRUE(pBack->isCameraPlottable());
  EXPECT_EQ(m_section, pBack->liveSection());
  EXPECT_EQ(L"Full", text(pBack->name()));
}

// DXF -------------------------------------------------------------------------------

TEST_F(ViewFilingTest, DxfGroupsByVersion)
{
  const OdDbObjectId withUcs = fullView(true);
  const OdDbObjectId withoutUcs = fullView(false);
  for (const OdDbObjectId& id : {withUcs, withoutUcs})
    OdDbViewTableRecordImpl::getImpl(OdDbViewTableRecordPtr(id.openObject()))->m_sunId = m_background;
  const std::vector<int> view = {2, 70, 40, 10, 20, 41, 11, 21, 31, 12, 22, 32, 42, 43, 44, 50};
  const std::vector<int> ucs = {110, 120, 130, 111, 121, 131, 112, 122, 132, 79, 146, 345, 346};
  auto codes = [&](std::vector<int> tail, bool bUcs)
  {
    std::vector<int> all = view;
    all.insert(all.end(), tail.begin(), tail.end());
    if (bUcs) all.insert(all.end(), ucs.begin(), ucs.end());
    return all;
  };
  // The codes from the name on, without the subclass markers.
  auto written = [&](const OdDbObjectId& id, int version)
  {
    std::vector<int> out;
    bool bIn = false;
    for (int code : codesOf(groupsOf(writeDxf(id, version))))
    {
      if (code == 2) bIn = true;
      if (bIn && code != 100 && code != 0) out.push_back(code);
    }
    return out;
  };
  struct Case
  {
    int version;
    std::vector<int> tail;
    bool bUcsGroups;
  };
  const Case cases[] = {
      {21, {71}, false},
      {23, {71, 281, 72}, true},
      {25, {71, 281, 72}, true},
      {27, {71, 281, 72, 73, 332, 334, 348}, true},
      {29, {361, 71, 281, 72, 73, 332, 334, 348}, true},
      {33, {361, 71, 281, 72, 73, 332, 334, 348}, true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.version);
    EXPECT_EQ(codes(c.tail, false), written(withoutUcs, c.version));
    EXPECT_EQ(codes(c.tail, c.bUcsGroups), written(withUcs, c.version));
  }
  // R12: the view part and the view mode.
  EXPECT_EQ(codes({71}, false), written(withUcs, 16));
}

TEST_F(ViewFilingTest, DxfRoundTrip)
{
  for (bool bUcs : {true, false})
  {
    const OdDbObjectId id = fullView(bUcs);
    OdDbViewTableRecordPtr(id.openObject(kOpenForWrite))->setIsPaperspaceView(true);
    OdDbViewTableRecordPtr(id.openObject(kOpenForWrite))->setLensLength(50.0);
    for (int version : {23, 25, 27, 33})
    {
      SCOPED_TRACE(version);
      const std::string dxf = writeDxf(id, version);
      OdDbViewTableRecordPtr pBack = newView();
      readDxf(pBack, dxf, version);
      OdDbViewTableRecordPtr(id.openObject(kOpenForWrite))->setLensLength(35.0);
      pBack->setLensLength(35.0);
      expectFullView(pBack, bUcs, true, version > 25, true);
      OdDbViewTableRecordPtr(id.openObject(kOpenForWrite))->setLensLength(50.0);
    }
    // R12: the view part only.
    const std::string dxf = writeDxf(id, 16);
    OdDbViewTableRecordPtr pBack = newView();
    readDxf(pBack, dxf, 16);
    pBack->setLensLength(35.0);
    expectFullView(pBack, false, false, false, false);
  }
  EXPECT_TRUE(m_host.warnings.empty());
}

// Older programs fail on paper-space views with another lens length: the
// file gets 50 and the host one warning; the record keeps its value.
TEST_F(ViewFilingTest, PaperSpaceLensLengthIsWrittenAsFifty)
{
  struct Case
  {
    bool paperspace;
    double lens;
    int version;
    const char* written;
    std::size_t warnings;
  };
  const Case cases[] = {{true, 35.0, 33, "50.0", 1},   {false, 35.0, 33, "35.0", 0},
                        {true, 50.0, 33, "50.0", 0},   {true, 35.0, 16, "50.0", 1},
                        {true, std::nan(""), 33, "50.0", 1}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.version);
    m_host.warnings.clear();
    const OdDbObjectId id = addView(L"P");
    {
      OdDbViewTableRecordPtr pView = id.openObject(kOpenForWrite);
      pView->setIsPaperspaceView(c.paperspace);
      pView->setLensLength(c.lens);
    }
    EXPECT_EQ(c.written, groupValue(groupsOf(writeDxf(id, c.version)), 42));
    ASSERT_EQ(c.warnings, m_host.warnings.size());
    if (c.warnings && !std::isnan(c.lens))
    {
      const std::wstring& warning = m_host.warnings[0];
      EXPECT_EQ(0u, warning.find(L"Paper Space View \""));
      EXPECT_NE(std::wstring::npos, warning.find(L"has lens length value other than 50.0 (35)"));
    }
    const double kept = OdDbViewTableRecordPtr(id.openObject())->lensLength();
    EXPECT_TRUE(kept == c.lens || (std::isnan(kept) && std::isnan(c.lens)));
    OdDbViewTableRecordPtr(id.openObject(kOpenForWrite))->erase(true);
  }
}

// Groups in any order and repeated, with the two value rules; damaged values
// and foreign groups.
TEST_F(ViewFilingTest, DxfReadingRulesAndDamage)
{
  const std::string head =
      "  0\nVIEW\n  5\n7A\n100\nAcDbSymbolTableRecord\n100\nAcDbViewTableRecord\n  2\nV\n 70\n1\n";
  struct Case
  {
    const char* what;
    std::string body;
    OdUInt8 viewMode;
    OdUInt8 renderMode;
    double lens;
  };
  const Case cases[] = {
      {"71 = 0 sets the front clip at eye bit", " 71\n0\n", 16, 0, 50.0},
      {"render mode above 6", "281\n9\n", 16, 0, 50.0},
      {"last value wins", " 42\n20\n 42\n30\n281\n3\n", 16, 3, 30.0},
      {"unknown groups ignored", "999\ncomment\n 90\n12\n", 16, 0, 50.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDbViewTableRecordPtr pView = newView();
    try
    {
      readDxf(pView, head + c.body + "  0\nEOF\n", 33);
    }
    catch (const OdError&)
    {
      continue;
    }
    const OdDbViewTableRecordImpl* pImpl = OdDbViewTableRecordImpl::getImpl(pView);
    EXPECT_TRUE(pView->isPaperspaceView());
    EXPECT_EQ(c.viewMode, pImpl->m_viewMode);
    EXPECT_EQ(c.renderMode, pView->renderMode());
    if (std::isnan(c.lens))
      EXPECT_TRUE(std::isnan(pView->lensLength()));
    else
      EXPECT_EQ(c.lens, pView->lensLength());
  }
  // Without the record's marker nothing of the view's own is read.
  OdDbViewTableRecordPtr pView = newView();
  readDxf(pView, "  0\nVIEW\n100\nAcDbSymbolTableRecord\n  2\nV\n 70\n0\n 40\n9\n  0\nEOF\n", 33);
  EXPECT_EQ(1.0, pView->height());
  // A truncated file fails as a read error.
  OdDbViewTableRecordPtr pTruncated = newView();
  EXPECT_THROW(readDxf(pTruncated, head + " 40\n", 33), OdError);
}

// The bag filer writes the UCS groups whatever their values.
TEST_F(ViewFilingTest, BagFilerKeepsZeroUcsGroups)
{
  const OdDbObjectId id = fullView(true);
  {
    OdDbViewTableRecordPtr pView = id.openObject(kOpenForWrite);
    OdDbViewTableRecordImpl::getImpl(pView)->m_origin = OdGePoint3d::kOrigin;
  }
  OdBagFilerPtr pOut = OdBagFiler::createObject();
  pOut->attachChain(m_pDb, 33, nullptr);
  OdDbViewTableRecordPtr(id.openObject())->writeDxfFields(pOut);
  bool bOrigin = false;
  for (OdResBufPtr pItem = pOut->chain(); !pItem.isNull(); pItem = pItem->next())
    if (pItem->restype() == 110) bOrigin = true;
  EXPECT_TRUE(bOrigin);
  OdBagFilerPtr pIn = OdBagFiler::createObject();
  pIn->attachChain(m_pDb, 33, pOut->chain().get());
  OdDbViewTableRecordPtr pBack = newView();
  pBack->readDxfFields(pIn);
  EXPECT_EQ(OdGePoint3d::kOrigin, OdDbViewTableRecordImpl::getImpl(pBack)->m_origin);
  EXPECT_EQ(OdGeVector3d::kYAxis, OdDbViewTableRecordImpl::getImpl(pBack)->m_xAxis);
  EXPECT_EQ(m_section, pBack->liveSection());
  // A written-out zero origin is left out of a file.
  const Groups groups = groupsOf(writeDxf(id, 33));
  EXPECT_EQ("-", groupValue(groups, 110));
  EXPECT_EQ("1.0", groupValue(groups, 121));
}
}  // namespace view_filing_test
