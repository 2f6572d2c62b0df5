// Whole drawings saved as DXF of older versions and read back: kinds R12 cannot hold come back as
// what they explode into, round-trip records of a file restore the properties, and the drawing
// saved is left as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../database/StreamClassesTestSupport.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbCircle.h"
#include "OdDbCurve.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbEllipse.h"
#include "OdDbEntityImpl.h"
#include "OdDbLine.h"
#include "OdDbObjectIterator.h"
#include "OdDbPolyline.h"
#include "OdDbRay.h"
#include "OdDbXline.h"
#include "OdDwgFileSplitStream.h"
#include "OdDwgFileStream.h"
#include "OdDwgR21FileSplitStream.h"
#include "OdDwgStream.h"
#include "OdError.h"
#include "OdFlatMemStream.h"
#include "OdResBuf.h"
#include "OdStaticRxObject.h"

namespace
{
// A growing memory stream to save into.
class MemoryOut : public OdStreamBuf
{
 public:
  std::string data;
  OdUInt64 position = 0;
  OdString fileName() override { return OdString(L"C:/drawings/older.dxf"); }
  bool isEof() override { return position >= data.size(); }
  OdUInt64 tell() override { return position; }
  OdUInt64 length() override { return data.size(); }
  OdUInt64 seek(OdInt64 offset, SeekOrigin origin) override
  {
    const OdInt64 base = origin == kSeekFromStart     ? 0
                         : origin == kSeekFromCurrent ? OdInt64(position)
                                                      : OdInt64(data.size());
    if (base + offset < 0 || OdUInt64(base + offset) > data.size()) throw OdError(eEndOfFile);
    position = OdUInt64(base + offset);
    return position;
  }
  OdUInt8 getByte() override
  {
    if (position >= data.size()) throw OdError(eEndOfFile);
    return OdUInt8(data[position++]);
  }
  void getBytes(void* pDest, OdUInt32 nBytes) override
  {
    if (position + nBytes > data.size()) throw OdError(eEndOfFile);
    std::memcpy(pDest, data.data() + position, nBytes);
    position += nBytes;
  }
  void putByte(OdUInt8 value) override { putBytes(&value, 1); }
  void putBytes(const void* pSource, OdUInt32 nBytes) override
  {
    if (position + nBytes > data.size()) data.resize(position + nBytes);
    std::memcpy(&data[position], pSource, nBytes);
    position += nBytes;
  }
};

class CountingHost : public dbservices::DrawingHostServices
{
 public:
  int warnings = 0;
  void warning(OdResult, const OdDbObjectId&) override { ++warnings; }
};

class EntityOlderVersionsFilingTest : public dbservices::DwgModuleFixture
{
 protected:
  // The module registers the filer and stream classes that this binary's
  // environment keeps registered: they step aside while the module runs.
  void SetUp() override
  {
    OdDwgR21FileSplitStream::unregisterClass();
    OdDwgFileSplitStream::unregisterClass();
    OdDwgFileStream::unregisterClass();
    OdDwgStream::unregisterClass();
    OdDbDwgFiler::unregisterClass();
    OdDbFiler::unregisterClass();
    DwgModuleFixture::SetUp();
    m_pDb = m_host.createDatabase(true, 0);
  }
  void TearDown() override
  {
    m_pDb.release();
    DwgModuleFixture::TearDown();
    OdDbFiler::registerClass();
    OdDbDwgFiler::registerClass();
    OdDwgStream::registerClass();
    OdDwgFileStream::registerClass();
    OdDwgFileSplitStream::registerClass();
    OdDwgR21FileSplitStream::registerClass();
  }

  template <class T>
  OdSmartPtr<T> added()
  {
    OdSmartPtr<T> p = T::createObject();
    OdDbBlockTableRecordPtr pSpace = m_pDb->getModelSpaceId().openObjectOrThrow(kOpenForWrite);
    pSpace->appendEntity(p);
    return p;
  }

  OdDbDatabasePtr saveAndRead(int fileType, int version)
  {
    OdStaticRxObject<MemoryOut> out;
    m_pDb->writeFile(&out, fileType, version, false, 16);
    m_saved = out.data;
    OdStreamBufPtr pIn = OdFlatMemStream::createNew(&m_saved[0], m_saved.size());
    return m_host.readFile(pIn.get());
  }

  // The record names of the model space entities, in order.
  static std::vector<std::string> kinds(OdDbDatabase* pDb)
  {
    std::vector<std::string> out;
    OdDbBlockTableRecordPtr pSpace = pDb->getModelSpaceId().openObjectOrThrow();
    for (OdDbObjectIteratorPtr pIter = pSpace->newEntityIterator(); !pIter->done(); pIter->step())
    {
      const OdString name = pIter->entity()->getRxClass()->dxfName();
      out.push_back(std::string(name.c_str(), name.c_str() + name.getLength()));
    }
    return out;
  }

  OdStaticRxObject<CountingHost> m_host;
  OdDbDatabasePtr m_pDb;
  std::string m_saved;
};

// Rays, construction lines and circular ellipses have no R12 form: the file
// holds the lines, circles and arcs they explode into, and the drawing that
// was saved still has them as they were.
TEST_F(EntityOlderVersionsFilingTest, KindsR12CannotHoldComeBackAsWhatTheyExplodeInto)
{
  m_pDb->setEXTMIN(OdGePoint3d(-5, -5, 0));
  m_pDb->setEXTMAX(OdGePoint3d(5, 5, 0));
  {
    OdDbRayPtr pRay = added<OdDbRay>();
    pRay->setBasePoint(OdGePoint3d(0, 0, 0));
    pRay->setUnitDir(OdGeVector3d(1, 0, 0));
    OdDbXlinePtr pXline = added<OdDbXline>();
    pXline->setBasePoint(OdGePoint3d(0, 1, 0));
    pXline->setUnitDir(OdGeVector3d(0, 1, 0));
    OdDbEllipsePtr pCircle = added<OdDbEllipse>();
    pCircle->set(OdGePoint3d(2, 2, 0), OdGeVector3d::kZAxis, OdGeVector3d(1, 0, 0), 1.0, 0,
                 6.28318530717958647692);
    OdDbEllipsePtr pArc = added<OdDbEllipse>();
    pArc->set(OdGePoint3d(2, 2, 0), OdGeVector3d::kZAxis, OdGeVector3d(1, 0, 0), 1.0, 0, 1.0);
    added<OdDbLine>();
  }
  const std::vector<std::string> before = kinds(m_pDb);
  for (int fileType : {1, 2})
  {
    SCOPED_TRACE(fileType);
    OdDbDatabasePtr pBack = saveAndRead(fileType, 16);
    EXPECT_EQ((std::vector<std::string>{"LINE", "LINE", "CIRCLE", "ARC", "LINE"}), kinds(pBack));
    OdDbBlockTableRecordPtr pSpace = pBack->getModelSpaceId().openObjectOrThrow();
    OdDbObjectIteratorPtr pIter = pSpace->newEntityIterator();
    OdDbLinePtr pRayLine = pIter->entity();
    EXPECT_EQ(OdGePoint3d(0, 0, 0), pRayLine->startPoint());
    EXPECT_EQ(OdGePoint3d(5, 0, 0), pRayLine->endPoint());
    pIter->step();
    OdDbLinePtr pXlineLine = pIter->entity();
    EXPECT_EQ(OdGePoint3d(0, -5, 0), pXlineLine->startPoint());
    EXPECT_EQ(OdGePoint3d(0, 5, 0), pXlineLine->endPoint());
    EXPECT_EQ(before, kinds(m_pDb));
  }
  // Newer versions hold them all.
  OdDbDatabasePtr pBack = saveAndRead(1, 23);
  EXPECT_EQ(before, kinds(pBack));
}

// An R14 file written by a program that kept round-trip records: loading it
// gives the entity its lineweight, shadows and true colour back and takes the
// records away; a record that does not parse is dropped with a warning.
TEST_F(EntityOlderVersionsFilingTest, RecordsOfAnOlderFileRestoreTheProperties)
{
  m_pDb->registerAppName(OdString(L"ACAD"));
  OdCmEntityColor trueColor;
  trueColor.setRGB(1, 2, 250);
  const OdUInt8 aci = OdCmEntityColor::lookUpACI(1, 2, 250);
  {
    OdDbLinePtr pLine = added<OdDbLine>();
    pLine->setColorIndex(aci);
    auto item = [](int code) { return OdResBuf::newResBuf(code); };
    OdResBufPtr pHead = item(1001);
    pHead->setString(OdString(L"ACAD"));
    OdResBuf* p = pHead.get();
    auto text = [&](int code, const wchar_t* value)
    {
      OdResBufPtr q = item(code);
      q->setString(OdString(value));
      p = p->setNext(q.get());
    };
    auto int16 = [&](OdInt16 value)
    {
      OdResBufPtr q = item(1070);
      q->setInt16(value);
      p = p->setNext(q.get());
    };
    text(1000, L"RTLwPs");
    int16(128 + 9);
    text(1000, L"RTShadowFlags");
    int16(1);
    text(1000, L"RTTcAl");
    int16(OdInt16(0x9200 | aci));
    OdResBufPtr pPacked = item(1071);
    pPacked->setInt32(OdInt32(trueColor.color()));
    p = p->setNext(pPacked.get());
    text(1000, L"$$NoName$$");
    text(1000, L"RTMaterial");
    int16(3);
    pLine->setXData(pHead);
  }
  for (int fileType : {1, 2})
    for (int version : {21, 23, 25})
    {
      SCOPED_TRACE(std::to_string(fileType) + " " + std::to_string(version));
      m_host.warnings = 0;
      OdDbDatabasePtr pBack = saveAndRead(fileType, version);
      OdDbBlockTableRecordPtr pSpace = pBack->getModelSpaceId().openObjectOrThrow();
      OdDbObjectIteratorPtr pIter = pSpace->newEntityIterator();
      ASSERT_FALSE(pIter->done());
      OdDbEntityPtr pLine = pIter->entity();
      const OdDbEntityImpl* pImpl = OdDbEntityImpl::getImpl(pLine);
      EXPECT_EQ(9, pImpl->m_lineWeightIndex);
      EXPECT_EQ(1, pImpl->shadowFlags());
      EXPECT_EQ(trueColor.color(), pImpl->m_color.color());
      // Only the value of the record that did not parse stays.
      OdResBufPtr pLeft = pLine->xData(OdString(L"ACAD"));
      ASSERT_FALSE(pLeft.isNull());
      pLeft = pLeft->next();
      ASSERT_FALSE(pLeft.isNull());
      EXPECT_EQ(1070, pLeft->restype());
      EXPECT_TRUE(pLeft->next().isNull());
      EXPECT_EQ(1, m_host.warnings);
    }
}

// A DWG save to an older version puts the records into what it writes only:
// the drawing saved has none afterwards and keeps its own values.
TEST_F(EntityOlderVersionsFilingTest, DwgSaveLeavesNoRecordsInTheDrawing)
{
  OdDbObjectId id;
  {
    OdDbLinePtr pLine = added<OdDbLine>();
    OdDbEntityImpl::getImpl(pLine)->m_lineWeightIndex = 12;
    OdDbEntityImpl::getImpl(pLine)->m_color.setRGB(9, 8, 7);
    id = pLine->objectId();
  }
  for (int version : {21, 23})
  {
    SCOPED_TRACE(version);
    OdStaticRxObject<MemoryOut> out;
    try
    {
      m_pDb->writeFile(&out, 0, version, false, 16);
    }
    catch (const OdError& error)
    {
      // Only the DWG writer may be missing: the conversion is undone all the
      // same.
      EXPECT_EQ(eNotImplementedYet, error.code());
    }
    OdDbEntityPtr pLine = id.openObject();
    EXPECT_TRUE(pLine->xData(OdString(L"ACAD")).isNull());
    EXPECT_EQ(12, OdDbEntityImpl::getImpl(pLine)->m_lineWeightIndex);
    EXPECT_EQ(OdCmEntityColor::kByColor, OdDbEntityImpl::getImpl(pLine)->m_color.colorMethod());
  }
}
}  // namespace

// R12 has no lightweight polylines and no ellipses: the file holds 2d polylines
// with their vertices, which come back as 2d polylines (or as lightweight ones
// when the host asks for them with PLINETYPE 2), and the drawing saved keeps
// its own entities.
TEST_F(EntityOlderVersionsFilingTest, LightweightPolylinesAndEllipsesBecome2dPolylinesInR12)
{
  {
    OdDbPolylinePtr pLw = added<OdDbPolyline>();
    pLw->insertVertexAt(0, OdGePoint2d(0, 0), 0.5, 1, 2);
    pLw->insertVertexAt(1, OdGePoint2d(4, 0), 0, 2, 1);
    pLw->insertVertexAt(2, OdGePoint2d(4, 3));
    pLw->setClosed(true);
    pLw->setElevation(1.5);
    OdDbEllipsePtr pEllipse = added<OdDbEllipse>();
    pEllipse->set(OdGePoint3d(10, 0, 0), OdGeVector3d::kZAxis, OdGeVector3d(2, 0, 0), 0.5, 0,
                  6.28318530717958647692);
  }
  const std::vector<std::string> before = kinds(m_pDb);
  ASSERT_EQ((std::vector<std::string>{"LWPOLYLINE", "ELLIPSE"}), before);
  for (int plinetype : {0, 2})
  {
    for (int fileType : {1, 2})
    {
      SCOPED_TRACE(plinetype * 10 + fileType);
      m_host.setPLINETYPE(OdInt16(plinetype));
      OdDbDatabasePtr pBack = saveAndRead(fileType, 16);
      EXPECT_EQ(std::string::npos, m_saved.find("LWPOLYLINE"));
      EXPECT_EQ(std::string::npos, m_saved.find("ELLIPSE"));
      const char* kind = plinetype == 2 ? "LWPOLYLINE" : "POLYLINE";
      EXPECT_EQ((std::vector<std::string>{kind, kind}), kinds(pBack));
      OdDbBlockTableRecordPtr pSpace = pBack->getModelSpaceId().openObjectOrThrow();
      OdDbObjectIteratorPtr pIter = pSpace->newEntityIterator();
      // The lightweight polyline's vertices, widths and bulges, as a lightweight polyline.
      OdDbPolylinePtr pLw = OdDbPolyline::createObject();
      OdDbEntityPtr pFirst = pIter->entity();
      if (plinetype == 2)
        pLw = pFirst;
      else
        ASSERT_EQ(eOk, pLw->convertFrom(pFirst, false));
      ASSERT_EQ(3u, pLw->vertexCount());
      EXPECT_EQ(OdGePoint2d(4, 0), pLw->pointAt(1));
      EXPECT_EQ(OdGePoint2d(4, 3), pLw->pointAt(2));
      EXPECT_EQ(0.5, pLw->bulgeAt(0));
      double startWidth = 0, endWidth = 0;
      pLw->widthsAt(1, startWidth, endWidth);
      EXPECT_EQ(2.0, startWidth);
      EXPECT_EQ(1.0, endWidth);
      EXPECT_TRUE(pLw->isClosed());
      EXPECT_EQ(1.5, pLw->elevation());
      // The ellipse as a closed polyline through points of it.
      pIter->step();
      OdDbCurvePtr pCurve = pIter->entity();
      EXPECT_TRUE(pCurve->isClosed());
      OdGePoint3d start;
      ASSERT_EQ(eOk, pCurve->startPoint(start));
      EXPECT_TRUE(start.isEqualTo(OdGePoint3d(12, 0, 0)));
      EXPECT_EQ(before, kinds(m_pDb));
    }
  }
  m_host.setPLINETYPE(2);
}
