// Viewport records and the viewport table in DWG, DXF and R12 DXF form, sound and damaged.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "../database/AuditFindingsTestSupport.h"
#include "../database/DbClassesTestSupport.h"
#include "../runtime/RuntimeTestSupport.h"
#include "DbHeaderDwg.h"
#include "DwgRoundTripSupport.h"
#include "DxfRoundTripSupport.h"
#include "RecordFilingTestSupport.h"
#include "OdDbAbstractViewTable.h"
#include "OdDbAbstractViewTableRecord.h"
#include "OdDbAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbFilerController.h"
#include "OdDbHostAppServices.h"
#include "OdDbStub.h"
#include "OdDbSymbolTableImpl.h"
#include "OdDbViewportTable.h"
#include "OdDbViewportTableRecord.h"
#include "OdDbViewportTableRecordImpl.h"
#include "OdDbVXTable.h"
#include "OdDbVXTableRecord.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdResBuf.h"
#include "OdStaticRxObject.h"

namespace viewport_filing_test
{
using dwg_round_trip::KindStream;

using audit_findings_test::Findings;

using record_filing_test::WarningHost;

// Reads the records of a DXF table: each viewport record that a group 0
// "VPORT" starts becomes a new resident object.
class RecordLoader : public OdDbFilerController
{
 public:
  OdDbDxfFiler* pFiler = nullptr;
  OdRxObjectPtr loadObject() override
  {
    pFiler->nextGroupCode();
    if (pFiler->readString() != OdString(L"VPORT"))
    {
      pFiler->pushBackItem();
      return OdRxObjectPtr();
    }
    OdDbViewportTableRecordPtr pRecord = OdDbViewportTableRecord::createObject();
    database()->addObject(pRecord);
    pRecord->dxfIn(pFiler);
    return OdRxObjectPtr(pRecord.get());
  }
};

bool contains(const std::string& text, const std::string& part)
{
  return text.find(part) != std::string::npos;
}

class ViewportFilingTest : public record_filing_test::RecordFilingSuite
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addDictionaryClasses(*s_classes)
        .add<OdResBuf>()
        .add<OdDbSymbolTable>()
        .add<OdDbSymbolTableIterator>()
        .add<OdDbSymbolTableRecord>()
        .add<OdDbAbstractViewTable>()
        .add<OdDbAbstractViewTableRecord>()
        .add<OdDbViewportTable>()
        .add<OdDbViewportTableRecord>()
        .add<OdDbVXTable>()
        .add<OdDbVXTableRecord>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  void SetUp() override
  {
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(m_pDb);
    pImpl->m_pAppServices = &m_host;
    OdDbDictionaryPtr pNod = OdDbDictionary::createObject();
    pImpl->m_namedObjectsDictionaryId = m_pDb->addObject(pNod);
    OdDbViewportTablePtr pTable = OdDbViewportTable::createObject();
    m_tableId = pImpl->m_viewportTableId = m_pDb->addObject(pTable);
    // Objects for the records to refer to.
    for (OdDbObjectId* pId : {&m_ref1, &m_ref2, &m_ref3, &m_ref4, &m_ref5})
      *pId = m_pDb->addObject(OdDbDictionary::createObject());
  }
  void TearDown() override
  {
    OdDbDatabaseImpl::getImpl(m_pDb)->m_pAppServices = nullptr;
    m_pDb.release();
  }

  OdDbObjectId addViewport(const OdString& name)
  {
    OdDbViewportTableRecordPtr pRecord = OdDbViewportTableRecord::createObject();
    pRecord->setName(name);
    return OdDbViewportTablePtr(m_tableId.openObject(kOpenForWrite))->add(pRecord);
  }
  // A record whose every field differs from its default.
  OdDbObjectId fullRecord()
  {
    const OdDbObjectId id = addViewport(L"*Active");
    OdDbViewportTableRecordPtr p = id.openObject(kOpenForWrite);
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
    p->setFrontClipEnabled(true);
    p->setBackClipEnabled(true);
    p->setFrontClipAtEye(false);
    p->setRenderMode(5);
    p->setBackground(m_ref1);
    p->setVisualStyle(m_ref2);
    p->setDefaultLightingOn(false);
    p->setDefaultLightingType(2);
    p->setBrightness(11.0);
    p->setContrast(22.0);
    OdCmColor ambient;
    ambient.setRGB(10, 20, 30);
    p->setAmbientLightColor(ambient);
    OdDbViewportTableRecordImpl* pImpl = OdDbViewportTableRecordImpl::getImpl(p);
    pImpl->m_sunId = m_ref3;
    p->setLowerLeftCorner(OdGePoint2d(0.25, 0.5));
    p->setUpperRightCorner(OdGePoint2d(0.75, 1.0));
    p->setUcsFollowModeOn(true);
    p->setCircleSides(500);
    p->setFastZoomOn(false);
    p->setUcsIconVisible(false);
    p->setUcsIconAtOrigin(false);
    p->setGridOn(true);
    p->setGridIncrement(OdGePoint2d(2, 3));
    p->setSnapOn(true);
    p->setIsometricSnap(true);
    p->setSnapIsoPair(2);
    p->setSnapAngle(0.5);
    p->setSnapBase(OdGePoint2d(4, 5));
    p->setSnapIncrement(OdGePoint2d(6, 7));
    pImpl->m_ucsIconBit2 = true;
    p->setUcs(OdGePoint3d(7, 8, 9), OdGeVector3d::kYAxis, OdGeVector3d::kZAxis);
    p->setUcsPerViewport(false);
    p->setElevation(1.25);
    pImpl->m_orthographicType = 4;
    pImpl->m_namedUcsId = m_ref4;
    pImpl->m_baseUcsId = m_ref5;
    p->setGridOption1(true);
    p->setGridOption4(true);
    p->setGridMajor(8);
    p->setTransientHandle(0x1234);
    return id;
  }

  // Reads one object's groups (after its group 0) into the object.
  void readDxf(OdDbObject* pObject, const std::string& bytes, int version, OdAuditInfo* pAudit = nullptr)
  {
    m_loader.setAuditInfo(pAudit);
    OdStreamBufPtr pIn;
    OdSmartPtr<OdDbDxfFiler> pFiler = dxf_round_trip::openAscii(m_loader, m_pDb, m_input, pIn, bytes, version);
    m_loader.pFiler = pFiler;
    EXPECT_EQ(0, pFiler->nextGroupCode());
    pFiler->readString();
    pObject->dxfIn(pFiler);
    m_loader.setAuditInfo(nullptr);
  }
  OdDbViewportTableRecordPtr newRecord()
  {
    OdDbViewportTableRecordPtr pRecord = OdDbViewportTableRecord::createObject();
    m_pDb->addObject(pRecord);
    return pRecord;
  }

  static ScopedClasses* s_classes;
  OdStaticRxObject<WarningHost> m_host;
  OdDbObjectId m_tableId, m_ref1, m_ref2, m_ref3, m_ref4, m_ref5;
  OdStaticRxObject<RecordLoader> m_loader;
};
ScopedClasses* ViewportFilingTest::s_classes = nullptr;

// What a read-back record holds, by the version and filer kind it went through.
void expectFullRecord(const OdDbViewportTableRecord* p, int version, bool bPage,
                      const OdDbObjectId refs[5])
{
  EXPECT_EQ(std::wstring(L"*Active"), text(p->name()));
  EXPECT_EQ(4.0, p->height());
  EXPECT_EQ(6.0, p->width());
  EXPECT_EQ(OdGePoint2d(1.5, -2.5), p->centerPoint());
  EXPECT_EQ(OdGePoint3d(1, 2, 3), p->target());
  EXPECT_EQ(OdGeVector3d(0, -1, 1), p->viewDirection());
  EXPECT_DOUBLE_EQ(0.25, p->viewTwist());
  EXPECT_EQ(35.0, p->lensLength());
  EXPECT_EQ(2.0, p->frontClipDistance());
  EXPECT_EQ(-3.0, p->backClipDistance());
  EXPECT_TRUE(p->perspectiveEnabled());
  EXPECT_TRUE(p->frontClipEnabled());
  EXPECT_TRUE(p->backClipEnabled());
  EXPECT_FALSE(p->frontClipAtEye());
  EXPECT_EQ(OdGePoint2d(0.25, 0.5), p->lowerLeftCorner());
  EXPECT_EQ(OdGePoint2d(0.75, 1.0), p->upperRightCorner());
  EXPECT_TRUE(p->isUcsFollowModeOn());
  EXPECT_EQ(500, p->circleSides());
  EXPECT_FALSE(p->isFastZoomOn());
  EXPECT_FALSE(p->isUcsIconVisible());
  EXPECT_FALSE(p->isUcsIconAtOrigin());
  EXPECT_TRUE(p->isGridOn());
  EXPECT_EQ(OdGePoint2d(2, 3), p->gridIncrement());
  EXPECT_TRUE(p->isSnapOn());
  EXPECT_TRUE(p->isIsometricSnap());
  EXPECT_EQ(2, p->snapIsoPair());
  EXPECT_EQ(OdGePoint2d(6, 7), p->snapIncrement());
  if (version != 26)
  {
    EXPECT_DOUBLE_EQ(0.5, p->snapAngle());
    EXPECT_EQ(OdGePoint2d(4, 5), p->snapBase());
  }
  else
  {
    EXPECT_EQ(0.0, p->snapAngle());
    EXPECT_EQ(OdGePoint2d(0, 0), p->snapBase());
  }
  const OdDbViewportTableRecordImpl* pImpl = OdDbViewportTableRecordImpl::getImpl(p);
  const bool bUcs = version > 21;
  EXPECT_EQ(bUcs ? 5 : 0, p->renderMode());
  EXPECT_EQ(bUcs, pImpl->m_ucsIconBit2);
  EXPECT_EQ(!bUcs, p->isUcsSavedWithViewport());
  EXPECT_EQ(bUcs ? OdGePoint3d(7, 8, 9) : OdGePoint3d::kOrigin, pImpl->m_origin);
  EXPECT_EQ(bUcs ? OdGeVector3d::kYAxis : OdGeVector3d::kXAxis, pImpl->m_xAxis);
  EXPECT_EQ(bUcs ? OdGeVector3d::kZAxis : OdGeVector3d::kYAxis, pImpl->m_yAxis);
  EXPECT_EQ(bUcs ? 1.25 : 0.0, p->elevation());
  EXPECT_EQ(bUcs ? 4 : 0, pImpl->m_orthographicType);
  EXPECT_EQ(bUcs ? refs[3] : OdDbObjectId(), pImpl->m_namedUcsId);
  EXPECT_EQ(bUcs ? refs[4] : OdDbObjectId(), pImpl->m_baseUcsId);
  const bool bLighting = version > 25;
  EXPECT_EQ(bLighting ? refs[0] : OdDbObjectId(), p->background());
  EXPECT_EQ(bLighting ? refs[1] : OdDbObjectId(), p->visualStyle());
  EXPECT_EQ(!bLighting, p->isDefaultLightingOn());
  EXPECT_EQ(bLighting ? 2 : 1, p->defaultLightingType());
  EXPECT_EQ(bLighting ? 11.0 : 0.0, p->brightness());
  EXPECT_EQ(bLighting ? 22.0 : 0.0, p->contrast());
  EXPECT_EQ(bLighting ? OdCmEntityColor::kByColor : OdCmEntityColor::kByLayer,
            p->ambientLightColor().colorMethod());
  EXPECT_EQ(bLighting ? refs[2] : OdDbObjectId(), p->sunId());
  EXPECT_EQ(bLighting ? 0xA : 0x3, pImpl->m_gridFlags);
  EXPECT_EQ(bLighting ? 8 : 5, p->gridMajor());
  EXPECT_EQ(bPage ? 0x1234u : 0u, p->transientHandle());
}

TEST_F(ViewportFilingTest, DwgRoundTripByVersionAndFiler)
{
  const OdDbObjectId id = fullRecord();
  const OdDbObjectId refs[5] = {m_ref1, m_ref2, m_ref3, m_ref4, m_ref5};
  for (int version : {19, 20, 21, 22, 23, 25, 26, 27, 29, 31, 33})
  {
    SCOPED_TRACE(version);
    OdDbViewportTableRecordPtr pSource = id.openObject();
    OdBinaryData data = writeFile(pSource, version);
    OdDbViewportTableRecordPtr pBack = newRecord();
    readFile(pBack, data, version);
    expectFullRecord(pBack, version, false, refs);
  }
  for (OdDbFiler::FilerType kind :
       {OdDbFiler::kCopyFiler, OdDbFiler::kUndoFiler, OdDbFiler::kIdXlateFiler, OdDbFiler::kPageFiler,
        OdDbFiler::kDeepCloneFiler, OdDbFiler::kWblockCloneFiler})
  {
    SCOPED_TRACE(int(kind));
    OdDbViewportTableRecordPtr pSource = id.openObject();
    OdBinaryData data = dwg_round_trip::writeStream(m_pDb, pSource, kind, 33);
    OdDbViewportTableRecordPtr pBack = newRecord();
    dwg_round_trip::readStream(m_pDb, pBack, data, kind, 33);
    expectFullRecord(pBack, 33, kind == OdDbFiler::kPageFiler, refs);
  }
}

TEST_F(ViewportFilingTest, SunOfOlderFilesIsStillReferenced)
{
  // Versions 17 to 25 hand the sun to the filer's reference list; the
  // records of later versions carry it as a field.
  class ReferenceList : public KindStream
  {
   public:
    std::vector<OdDbObjectId> references;
    void addReference(const OdDbObjectId& id, ReferenceType kind) override
    {
      if (kind == kHardOwnershipRef) references.push_back(id);
    }
  };
  const OdDbObjectId id = fullRecord();
  for (int version : {16, 21, 25, 27})
  {
    SCOPED_TRACE(version);
    OdBinaryData data;
    OdStaticRxObject<ReferenceList> out;
    out.kind = OdDbFiler::kFileFiler;
    out.version = version;
    out.pDb = m_pDb;
    out.openWrite(&data);
    OdDbViewportTableRecordPtr(id.openObject())->dwgOut(&out);
    const bool bListed = version >= 17 && version <= 25;
    EXPECT_EQ(bListed ? 1u : 0u, out.references.size());
    if (bListed) { EXPECT_EQ(m_ref3, out.references.front()); }
  }
}

TEST_F(ViewportFilingTest, CornersReadFromAFileAreCheckedAndReset)
{
  const OdDbObjectId id = addViewport(L"V");
  {
    OdDbViewportTableRecordPtr p = id.openObject(kOpenForWrite);
    p->setLowerLeftCorner(OdGePoint2d(1, 1));
  }
  for (bool bAudit : {false, true})
  {
    SCOPED_TRACE(bAudit);
    OdBinaryData data = writeFile(OdDbViewportTableRecordPtr(id.openObject()), 33);
    OdDbViewportTableRecordPtr pBack = newRecord();
    Findings findings;
    readFile(pBack, data, 33, bAudit ? &findings : nullptr);
    EXPECT_EQ(OdGePoint2d(0, 0), pBack->lowerLeftCorner());
    EXPECT_EQ(OdGePoint2d(1, 1), pBack->upperRightCorner());
    if (bAudit)
    {
      EXPECT_EQ((std::vector<std::wstring>{
                    L"Tilemode Viewport corners (1,1)..(1,1) / Not within (0,0)..(1,1) / Set to (0,0)..(1,1)"}),
                findings.values);
      EXPECT_EQ(1, findings.numFixes());
    }
  }
  // A sound pair is kept.
  OdDbViewportTableRecordPtr(id.openObject(kOpenForWrite))->setLowerLeftCorner(OdGePoint2d(0.5, 0));
  OdBinaryData data = writeFile(OdDbViewportTableRecordPtr(id.openObject()), 33);
  OdDbViewportTableRecordPtr pBack = newRecord();
  readFile(pBack, data, 33);
  EXPECT_EQ(OdGePoint2d(0.5, 0), pBack->lowerLeftCorner());
}

TEST_F(ViewportFilingTest, TruncatedDwgRecordsFailWithoutHarm)
{
  const OdDbObjectId id = fullRecord();
  for (OdDbFiler::FilerType kind : {OdDbFiler::kFileFiler, OdDbFiler::kCopyFiler})
  {
    for (int version : {21, 33})
    {
      OdBinaryData data = dwg_round_trip::writeStream(m_pDb, OdDbViewportTableRecordPtr(id.openObject()), kind, version);
      for (OdUInt32 size : {OdUInt32(0), OdUInt32(5), data.size() / 2, data.size() - 1})
      {
        SCOPED_TRACE(size);
        OdBinaryData part;
        for (OdUInt32 i = 0; i < size; ++i) part.append(data[i]);
        OdDbViewportTableRecordPtr pBack = newRecord();
        try
        {
          dwg_round_trip::readStream(m_pDb, pBack, part, kind, version);
        }
        catch (const OdError&)
        {
        }
        // Whatever was read, the corners are usable.
        const OdGePoint2d ll = pBack->lowerLeftCorner();
        const OdGePoint2d ur = pBack->upperRightCorner();
        EXPECT_TRUE(ll.x >= 0 && ur.x <= 1 && ll.y >= 0 && ur.y <= 1);
      }
    }
  }
}

TEST_F(ViewportFilingTest, NotANumberFromAFileIsCaughtByTheChecks)
{
  // Every double of the record reads as NaN.
  class NaNStream : public KindStream
  {
   public:
    double readDouble() override
    {
      KindStream::readDouble();
      return std::nan("");
    }
    OdGePoint2d readPoint2d() override
    {
      KindStream::readPoint2d();
      return OdGePoint2d(std::nan(""), std::nan(""));
    }
  };
  const OdDbObjectId id = addViewport(L"V");
  OdBinaryData data =
      dwg_round_trip::writeStream(m_pDb, OdDbViewportTableRecordPtr(id.openObject()), OdDbFiler::kFileFiler, 33);
  OdDbViewportTableRecordPtr pBack = newRecord();
  OdStaticRxObject<NaNStream> in;
  in.kind = OdDbFiler::kFileFiler;
  in.version = 33;
  in.pDb = m_pDb;
  in.openRead(&data);
  pBack->dwgIn(&in);
  EXPECT_EQ(OdGePoint2d(0, 0), pBack->lowerLeftCorner());
  EXPECT_EQ(OdGePoint2d(1, 1), pBack->upperRightCorner());
  Findings findings;
  pBack->audit(&findings);
  const std::vector<std::wstring> expected = {
      L"View height nan / Not >0 / Set to 1",
      L"Lens length nan / Not >0 / Set to 50",
      L"View direction / Invalid / Set to (0 0 1)",
      L"Twist angle nan / Invalid / Set to 0",
      L"View width nan / Not >0 / Set to 1",
      L"Snap X increment nan / Not >0 / Set to 0.5",
      L"Snap Y increment nan / Not >0 / Set to 0.5",
      L"Grid X increment nan / Not >=0 / Set to 0",
      L"Grid Y increment nan / Not >=0 / Set to 0",
      L"UCS X-Axis non-unit length /  / Resized",
      L"UCS Y-Axis non-unit length /  / Resized",
      L"Viewport center (nan. nan) / Invalid / Set to (0, 0)"};
  EXPECT_EQ(expected, findings.values);
}

// DXF ---------------------------------------------------------------------------------

TEST_F(ViewportFilingTest, DxfRoundTripByForm)
{
  const OdDbObjectId id = fullRecord();
  const OdDbObjectId refs[5] = {m_ref1, m_ref2, m_ref3, m_ref4, m_ref5};
  const std::string later = writeDxf(id, 33);
  EXPECT_TRUE(contains(later, "100\r\nAcDbViewportTableRecord\r\n  2\r\n*Active\r\n")) << later;
  // Width over height; the view mode with the front-clip-at-eye bit turned.
  EXPECT_TRUE(contains(later, " 41\r\n1.5\r\n")) << later;
  EXPECT_TRUE(contains(later, " 71\r\n    31\r\n")) << later;
  EXPECT_TRUE(contains(later, " 74\r\n     4\r\n")) << later;
  EXPECT_TRUE(contains(later, "346\r\n")) << later;
  OdDbViewportTableRecordPtr pBack = newRecord();
  readDxf(pBack, later, 33);
  // The page filer's transient handle is the only thing DXF leaves out.
  expectFullRecord(pBack, 33, false, refs);

  // AC1015: no lighting part.
  const std::string r2000 = writeDxf(id, 23);
  EXPECT_FALSE(contains(r2000, "292\r\n")) << r2000;
  EXPECT_TRUE(contains(r2000, "281\r\n")) << r2000;

  // R12: the shared groups only, the third icon bit left out.
  const std::string r12 = writeDxf(id, 16);
  EXPECT_FALSE(contains(r12, "AcDbViewportTableRecord")) << r12;
  EXPECT_FALSE(contains(r12, "110\r\n")) << r12;
  EXPECT_TRUE(contains(r12, " 74\r\n     0\r\n")) << r12;
  OdDbViewportTableRecordPtr pR12 = newRecord();
  readDxf(pR12, r12, 16);
  EXPECT_EQ(std::wstring(L"*Active"), text(pR12->name()));
  EXPECT_EQ(6.0, pR12->width());
  EXPECT_EQ(OdGePoint2d(4, 5), pR12->snapBase());
  EXPECT_DOUBLE_EQ(0.5, pR12->snapAngle());
  EXPECT_FALSE(pR12->isUcsSavedWithViewport());
  EXPECT_FALSE(OdDbViewportTableRecordImpl::getImpl(pR12)->m_ucsIconBit2);
}

TEST_F(ViewportFilingTest, DxfDefaultsAndOddValues)
{
  const OdDbObjectId id = addViewport(L"V");
  OdDbViewportTableRecordPtr(id.openObject(kOpenForWrite))->setHeight(0);
  const std::string text = writeDxf(id, 33);
  EXPECT_TRUE(contains(text, " 41\r\n0.0\r\n")) << text;
  // No named UCS and no orthographic view: neither 345 nor 346.
  EXPECT_FALSE(contains(text, "345\r\n")) << text;
  EXPECT_FALSE(contains(text, "346\r\n")) << text;

  const std::string head =
      "  0\nVPORT\n  5\n60\n100\nAcDbSymbolTableRecord\n100\nAcDbViewportTableRecord\n  2\nOdd\n"
      " 70\n0\n";
  const struct
  {
    const char* what;
    std::string body;
    std::function<void(const OdDbViewportTableRecord*)> check;
    std::size_t reports;
  } cases[] = {
      {"width before height", " 41\n2.0\n 40\n3.0\n",
       [](const OdDbViewportTableRecord* p)
       {
         EXPECT_EQ(18.0, p->width());
         EXPECT_EQ(3.0, p->height());
       },
       0},
      {"fast zoom 2", " 73\n2\n", [](const OdDbViewportTableRecord* p) { EXPECT_FALSE(p->isFastZoomOn()); }, 0},
      {"render mode 9", "281\n9\n", [](const OdDbViewportTableRecord* p) { EXPECT_EQ(0, p->renderMode()); }, 0},
      {"crossed corners", " 10\n0.8\n 20\n0.8\n 11\n0.2\n 21\n0.2\n",
       [](const OdDbViewportTableRecord* p)
       {
         EXPECT_EQ(OdGePoint2d(0, 0), p->lowerLeftCorner());
         EXPECT_EQ(OdGePoint2d(1, 1), p->upperRightCorner());
       },
       1},
      {"corner beyond the square", " 11\n1e300\n 21\n1.0\n",
       [](const OdDbViewportTableRecord* p) { EXPECT_EQ(OdGePoint2d(1, 1), p->upperRightCorner()); }, 1},
      {"icon bits", " 74\n7\n",
       [](const OdDbViewportTableRecord* p)
       {
         EXPECT_TRUE(p->isUcsIconVisible());
         EXPECT_TRUE(p->isUcsIconAtOrigin());
         EXPECT_TRUE(OdDbViewportTableRecordImpl::getImpl(p)->m_ucsIconBit2);
       },
       0},
      {"truncated point", " 12\n5.0\n",
       [](const OdDbViewportTableRecord* p) { EXPECT_EQ(9.0, p->height()); }, 0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDbViewportTableRecordPtr pRecord = newRecord();
    Findings findings;
    try
    {
      readDxf(pRecord, head + c.body + "  0\nEOF\n", 33, &findings);
    }
    catch (const OdError&)
    {
      // A group cut short may end the read; what was read stays usable.
    }
    c.check(pRecord);
    EXPECT_EQ(c.reports, findings.values.size());
  }
  // Without the record's subclass only the record base is read.
  OdDbViewportTableRecordPtr pPlain = newRecord();
  readDxf(pPlain, "  0\nVPORT\n  5\n61\n100\nAcDbSymbolTableRecord\n  0\nEOF\n", 33);
  EXPECT_EQ(9.0, pPlain->height());
}

TEST_F(ViewportFilingTest, DxfTableKeepsRepeatedNamesAndLeavesOutEmptyOnes)
{
  const std::string record =
      "100\nAcDbSymbolTableRecord\n100\nAcDbViewportTableRecord\n 70\n0\n 40\n2.0\n";
  const std::string body = "  0\nTABLE\n  2\nVPORT\n  5\n10\n100\nAcDbSymbolTable\n 70\n3\n"
                           "  0\nVPORT\n  5\n11\n" + record + "  2\n*Active\n"
                           "  0\nVPORT\n  5\n12\n" + record + "  2\n*ACTIVE\n"
                           "  0\nVPORT\n  5\n13\n" + record +
                           "  0\nENDTAB\n  0\nEOF\n";
  for (bool bAudit : {true, false})
  {
    SCOPED_TRACE(bAudit);
    m_host.warnings.clear();
    OdDbViewportTablePtr pTable = OdDbViewportTable::createObject();
    m_pDb->addObject(pTable);
    Findings findings;
    m_loader.setAuditInfo(bAudit ? &findings : nullptr);
    OdStreamBufPtr pIn;
    OdSmartPtr<OdDbDxfFiler> pFiler = dxf_round_trip::openAscii(m_loader, m_pDb, m_input, pIn, body, 33);
    m_loader.pFiler = pFiler;
    EXPECT_EQ(0, pFiler->nextGroupCode());
    EXPECT_EQ(eOk, pTable->dxfIn(pFiler));
    m_loader.setAuditInfo(nullptr);
    EXPECT_EQ(2u, OdDbSymbolTableImpl::getImpl(pTable)->items().length());
    EXPECT_FALSE(pTable->activeViewportId().isNull());
    if (bAudit)
    {
      EXPECT_EQ((std::vector<std::wstring>{L"Record name is empty / Invalid / Ignored"}), findings.values);
      EXPECT_TRUE(m_host.warnings.empty());
    }
    else
    {
      EXPECT_EQ((std::vector<std::wstring>{L"VPORT: Record name is empty - Ignored"}), m_host.warnings);
    }
  }
}

TEST_F(ViewportFilingTest, TableDxfRoundTripKeepsRepeatedNames)
{
  const OdDbObjectId first = addViewport(L"*Active");
  const OdDbObjectId second = addViewport(L"*Active");
  OdDbViewportTableRecordPtr(second.openObject(kOpenForWrite))->setLowerLeftCorner(OdGePoint2d(0.5, 0));
  for (int version : {16, 33})
  {
    SCOPED_TRACE(version);
    for (const OdDbObjectId& id : {m_tableId, first, second})
      static_cast<OdDbStub*>(id)->clearFlags(OdDbStub::kSaved);
    const std::string text = writeDxf(m_tableId, version);
    EXPECT_NE(text.find("*Active"), text.rfind("*Active")) << text;
    OdDbViewportTablePtr pBack = OdDbViewportTable::createObject();
    m_pDb->addObject(pBack);
    OdStreamBufPtr pIn;
    OdSmartPtr<OdDbDxfFiler> pFiler = dxf_round_trip::openAscii(m_loader, m_pDb, m_input, pIn, text, version);
    m_loader.pFiler = pFiler;
    EXPECT_EQ(0, pFiler->nextGroupCode());
    pFiler->readString();
    EXPECT_EQ(eOk, pBack->dxfIn(pFiler));
    const OdDbSymbolTableImpl* pImpl = OdDbSymbolTableImpl::getImpl(pBack);
    ASSERT_EQ(2u, pImpl->items().length());
    OdDbViewportTableRecordPtr pSecond = pImpl->items()[1].getVal().openObject();
    EXPECT_EQ(OdGePoint2d(0.5, 0), pSecond->lowerLeftCorner());
  }
}

TEST_F(ViewportFilingTest, TableDwgRoundTripKeepsRepeatedNames)
{
  const OdDbObjectId first = addViewport(L"*Active");
  const OdDbObjectId second = addViewport(L"*Active");
  for (int version : {21, 33})
  {
    SCOPED_TRACE(version);
    OdBinaryData data = writeFile(OdDbViewportTablePtr(m_tableId.openObject()), version);
    OdDbViewportTablePtr pBack = OdDbViewportTable::createObject();
    m_pDb->addObject(pBack);
    readFile(pBack, data, version);
    const OdDbSymbolTableImpl* pImpl = OdDbSymbolTableImpl::getImpl(pBack);
    ASSERT_EQ(2u, pImpl->items().length());
    EXPECT_EQ(first, pImpl->items()[0].getVal());
    EXPECT_EQ(second, pImpl->items()[1].getVal());
    EXPECT_EQ(first, pBack->activeViewportId());
  }
}
// VX records -------------------------------------------------------------------------

TEST_F(ViewportFilingTest, VXRecordFiling)
{
  OdDbVXTableRecordPtr pRecord = OdDbVXTableRecord::createObject();
  m_pDb->addObject(pRecord);
  pRecord->setOn(false);
  pRecord->setViewportId(m_ref1);
  pRecord->setNextVXId(m_ref2);
  const OdDbObjectId vxId = pRecord->objectId();
  pRecord.release();
  pRecord = vxId.openObject();
  for (int version : {19, 21, 23, 25, 27, 33})
  {
    SCOPED_TRACE(version);
    OdBinaryData data = writeFile(pRecord, version);
    OdDbVXTableRecordPtr pBack = OdDbVXTableRecord::createObject();
    m_pDb->addObject(pBack);
    readFile(pBack, data, version);
    EXPECT_FALSE(pBack->isOn());
    EXPECT_EQ(m_ref1, pBack->viewportId());
    EXPECT_EQ(m_ref2, pBack->nextVXId());
  }
  // The unnamed record is written; reading keeps the defaults of the groups
  // after the record part.
  pRecord.release();
  const std::string text = writeDxf(vxId, 23);
  pRecord = vxId.openObject();
  EXPECT_TRUE(contains(text, "100\r\nAcDbVXTableRecord\r\n  2\r\n\r\n 70\r\n     0\r\n290\r\n     0\r\n338\r\n"))
      << text;
  EXPECT_TRUE(contains(text, "348\r\n")) << text;
  OdDbVXTableRecordPtr pRead = OdDbVXTableRecord::createObject();
  m_pDb->addObject(pRead);
  readDxf(pRead, text, 23);
  EXPECT_TRUE(pRead->isOn());
  EXPECT_TRUE(pRead->viewportId().isNull());
  EXPECT_TRUE(pRead->nextVXId().isNull());
  // Damaged data: a record cut short fails without harm.
  OdBinaryData data = dwg_round_trip::writeStream(m_pDb, pRecord, OdDbFiler::kFileFiler, 23);
  for (OdUInt32 size : {OdUInt32(0), data.size() / 2, data.size() - 1})
  {
    OdBinaryData part;
    for (OdUInt32 i = 0; i < size; ++i) part.append(data[i]);
    OdDbVXTableRecordPtr pBack = OdDbVXTableRecord::createObject();
    m_pDb->addObject(pBack);
    try
    {
      dwg_round_trip::readStream(m_pDb, pBack, part, OdDbFiler::kFileFiler, 23);
    }
    catch (const OdError&)
    {
    }
  }
}
// The header ---------------------------------------------------------------------------

TEST_F(ViewportFilingTest, HeaderNamesTheCurrentViewportRecords)
{
  // Filers that collect references are told of the records named exactly
  // "*Active", in table order.
  class ReferenceList : public KindStream
  {
   public:
    std::vector<OdDbObjectId> references;
    void addReference(const OdDbObjectId& id, ReferenceType) override { references.push_back(id); }
  };
  const OdDbObjectId first = addViewport(L"*Active");
  addViewport(L"*ACTIVE");
  addViewport(L"Saved");
  const OdDbObjectId second = addViewport(L"*Active");
  OdStaticRxObject<ReferenceList> purge;
  purge.kind = OdDbFiler::kPurgeFiler;
  purge.version = 33;
  purge.pDb = m_pDb;
  OdBinaryData data;
  purge.openWrite(&data);
  OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(m_pDb);
  oddbWriteHeaderDwg(&purge, *pImpl, *pImpl, 0, nullptr);
  std::vector<OdDbObjectId> viewports;
  for (const OdDbObjectId& id : purge.references)
  {
    OdDbObjectPtr pObject = id.openObject();
    if (dynamic_cast<OdDbViewportTableRecord*>(pObject.get())) viewports.push_back(id);
  }
  EXPECT_EQ((std::vector<OdDbObjectId>{first, second}), viewports);
}
}  // namespace viewport_filing_test
