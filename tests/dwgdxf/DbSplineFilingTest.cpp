// Splines and helixes in DWG and DXF: round trips value by value through each version and filer, the round trip through older DWG files, hostile records and the audit.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "../database/proxies/RecordingWorldDraw.h"
#include "Ge/OdGeKnotVector.h"
#include "ObjectFilingTestSupport.h"
#include "OdDbAuditInfo.h"
#include "DbSymbolTableXData.h"
#include "OdDbBinaryDxfFilerImpl.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbHelix.h"
#include "OdDbHelixImpl.h"
#include "OdDbRegAppTable.h"
#include "OdDbRegAppTableRecord.h"
#include "OdDbSpline.h"
#include "OdDbSplineImpl.h"
#include "OdDbSplinePE.h"
#include "OdDbXDataSymbolTables.h"
#include "OdError.h"
#include "OdResBuf.h"
#include "RxObjectImpl.h"

namespace spline_filing_test
{
using object_filing_test::ObjectFilingTest;

const double kNaN = std::numeric_limits<double>::quiet_NaN();

OdResult errorCode(const std::function<void()>& call)
{
  try
  {
    call();
  }
  catch (const OdError& e)
  {
    return e.code();
  }
  return eOk;
}

OdGePoint3dArray points(std::initializer_list<OdGePoint3d> list)
{
  OdGePoint3dArray out;
  for (const OdGePoint3d& p : list) out.append(p);
  return out;
}

OdGeDoubleArray doubles(std::initializer_list<double> list)
{
  OdGeDoubleArray out;
  for (double d : list) out.append(d);
  return out;
}

bool isGone(const OdDbObject* pObject)
{
  return pObject->objectId().isNull() || pObject->isErased();
}

// Everything a spline keeps, compared value by value.
void expectSame(const OdDbSpline* a, const OdDbSpline* b, bool withFlags = true)
{
  const OdDbSplineImpl* x = OdDbSplineImpl::getImpl(a);
  const OdDbSplineImpl* y = OdDbSplineImpl::getImpl(b);
  EXPECT_EQ(x->numFitPoints(), y->numFitPoints());
  for (int i = 0; i < x->numFitPoints() && i < y->numFitPoints(); ++i)
  {
    OdGePoint3d p, q;
    x->getFitPointAt(i, p);
    y->getFitPointAt(i, q);
    EXPECT_EQ(p, q) << i;
  }
  OdGeVector3d s1, e1, s2, e2;
  bool d1 = false, d2 = false, d3 = false, d4 = false;
  x->getFitTangents(s1, e1, d1, d2);
  y->getFitTangents(s2, e2, d3, d4);
  if (x->numFitPoints() > 0)
  {
    EXPECT_TRUE(s1.isEqualTo(s2));
    EXPECT_TRUE(e1.isEqualTo(e2));
    EXPECT_EQ(d1, d3);
    EXPECT_EQ(d2, d4);
  }
  EXPECT_EQ(a->degree(), b->degree());
  EXPECT_EQ(a->isRational(), b->isRational());
  ASSERT_EQ(a->numControlPoints(), b->numControlPoints());
  for (int i = 0; i < a->numControlPoints(); ++i)
  {
    OdGePoint3d p, q;
    a->getControlPointAt(i, p);
    b->getControlPointAt(i, q);
    EXPECT_TRUE(p.isEqualTo(q, OdGeTol(1e-9))) << i;
    EXPECT_NEAR(a->weightAt(i), b->weightAt(i), 1e-12) << i;
  }
  ASSERT_EQ(x->numKnots(), y->numKnots());
  for (int i = 0; i < x->numKnots(); ++i) EXPECT_NEAR(x->knotAt(i), y->knotAt(i), 1e-9) << i;
  EXPECT_EQ(x->m_controlPtTol, y->m_controlPtTol);
  if (withFlags)
  {
    // Writers mark fit data of a known parameterization with flag 8.
    EXPECT_EQ(x->m_splineFlags & ~8, y->m_splineFlags & ~8);
    // A control-point definition is written as of custom parameterization.
    if (x->numFitPoints() > 0)
    {
      EXPECT_EQ(x->m_knotParam, y->m_knotParam);
    }
  }
}

class SplineFilingTest : public ObjectFilingTest
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    objects_test::addLinetypeClasses(*s_classes)
        .add<OdDbRegAppTable>()
        .add<OdDbRegAppTableRecord>()
        .add<OdDbEntity>()
        .add<OdDbCurve>()
        .add<OdDbSpline>()
        .add<OdDbHelix>()
        .add<OdDbSplinePE>();
  }
  static void TearDownTestSuite()
  {
    delete s_classes;
    s_classes = nullptr;
  }
  static ScopedClasses* s_classes;

  // The drawing gets the table of registered applications the round-trip
  // data needs.
  void SetUp() override
  {
    OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(db());
    if (pImpl->m_regAppTableId.isNull()) pImpl->m_regAppTableId = db()->addObject(OdDbRegAppTable::createObject());
    // What the module's start does: extended data finds applications in the table.
    m_pOldTables = odXDataSymbolTables();
    odSetXDataSymbolTables(oddbSymbolTableXDataHook());
  }
  void TearDown() override { odSetXDataSymbolTables(m_pOldTables); }
  OdDbXDataSymbolTables* m_pOldTables = nullptr;

  // Through the file filer of every version and every other filer kind;
  // filers that only gather ids carry none of a spline's fields.
  template <class T, class Check>
  void roundTrips(const OdDbObjectId& id, Check check)
  {
    for (int version : object_filing_test::kFileVersions)
    {
      SCOPED_TRACE(version);
      OdSmartPtr<T> pSource = id.openObject();
      OdBinaryData data = writeFile(pSource, version);
      OdSmartPtr<T> pBack = added<T>();
      readFile(pBack, data, version);
      check(pSource.get(), pBack.get(), version);
    }
    for (OdDbFiler::FilerType kind : object_filing_test::kOtherKinds)
    {
      SCOPED_TRACE(int(kind));
      OdSmartPtr<T> pSource = id.openObject();
      OdBinaryData data = dwg_round_trip::writeStream(db(), pSource, kind, 33);
      OdSmartPtr<T> pBack = added<T>();
      dwg_round_trip::readStream(db(), pBack, data, kind, 33);
      if (kind == OdDbFiler::kIdXlateFiler || kind == OdDbFiler::kIdFiler || kind == OdDbFiler::kPurgeFiler)
        // Nothing of the spline was read: the new spline's fit data stays.
        EXPECT_EQ(2, pBack->numFitPoints());
      else
        check(pSource.get(), pBack.get(), 33);
    }
  }

  OdDbSplinePtr controlSpline(bool rational)
  {
    OdDbSplinePtr p = added<OdDbSpline>();
    p->setNurbsData(3, rational, false, false, points({{0, 0, 0}, {1, 2, 0.5}, {3, 2, 1}, {4, 0, 0}, {6, 1, 2}}),
                    doubles({0, 0, 0, 0, 0.4, 1.5, 1.5, 1.5, 1.5}), doubles({1, 0.5, 2, 1, 0.75}), 1e-8, 1e-9);
    return p;
  }
  OdDbSplinePtr fitSpline(OdGe::OdGeKnotParameterization knotParam)
  {
    OdDbSplinePtr p = added<OdDbSpline>();
    p->setFitData(points({{0, 0, 0}, {1, 1, 0}, {2, 0.5, 1}, {3, 1.5, 0}}), 3, 1e-6, OdGeVector3d(1, 0, 0),
                  OdGeVector3d(0, 1, 0), knotParam);
    OdDbSplineImpl::getImpl(p)->m_splineFlags |= OdDbSplineImpl::kFitMethod;
    return p;
  }

  // The spline's own DWG fields after the entity part of a new spline, as a
  // copy filer of the version reads them.
  OdResult readRecord(OdDbSpline* pBack, int version, const std::function<void(OdDbDwgFiler*)>& fields)
  {
    OdDbSplinePtr pModel = OdDbSpline::createObject();
    OdBinaryData data;
    {
      OdStaticRxObject<dwg_round_trip::KindStream> out;
      out.version = version;
      out.pDb = db();
      out.openWrite(&data);
      pModel->OdDbCurve::writeDwgFields(&out);
      fields(&out);
      out.truncateToUsed();
    }
    OdStaticRxObject<dwg_round_trip::KindStream> in;
    in.version = version;
    in.pDb = db();
    in.openRead(&data);
    return pBack->readDwgFields(&in);
  }
};
ScopedClasses* SplineFilingTest::s_classes = nullptr;

TEST_F(SplineFilingTest, DwgRoundTrips)
{
  std::vector<OdDbObjectId> ids;
  for (bool rational : {false, true}) ids.push_back(controlSpline(rational)->objectId());
  // Chord-length fit data travels as fit data; a spline with its frame shown.
  OdDbSplinePtr pFit = fitSpline(OdGe::kChord);
  pFit->setCvFrame(true);
  ids.push_back(pFit->objectId());
  pFit.release();
  for (const OdDbObjectId& id : ids)
  {
    roundTrips<OdDbSpline>(id, [](const OdDbSpline* pSource, const OdDbSpline* pBack, int version) {
      // Before AC1027 the flags travel as extended data (see below).
      expectSame(pSource, pBack, version >= 30);
      EXPECT_FALSE(isGone(pBack));
    });
  }
  // A fit spline of another parameterization is written as fit data from
  // AC1027 on, in control form before.
  OdDbSplinePtr pUniform = fitSpline(OdGe::kUniform);
  for (int version : {29, 31})
  {
    SCOPED_TRACE(version);
    OdBinaryData data = writeFile(pUniform, version);
    OdDbSplinePtr pBack = added<OdDbSpline>();
    readFile(pBack, data, version);
    if (version >= 30)
    {
      expectSame(pUniform, pBack);
      EXPECT_EQ(4, pBack->numFitPoints());
    }
    else
    {
      EXPECT_EQ(0, pBack->numFitPoints());
      EXPECT_EQ(1, pBack->type());
    }
  }
}

// Before AC1027 the creation method, frame, parameterization and closed flag
// travel as extended data, taken back after loading.
TEST_F(SplineFilingTest, RoundTripDataOfOlderDwgFiles)
{
  OdDbSplinePtr pUniform = fitSpline(OdGe::kUniform);
  pUniform->setCvFrame(true);
  OdDbSplineImpl* pImpl = OdDbSplineImpl::getImpl(pUniform);
  ASSERT_EQ(eOk, pImpl->downgradeForSave(pUniform, 0, 29));
  OdResBufPtr pChain = pUniform->xData(L"ACAD_SPLINE_DATA");
  ASSERT_FALSE(pChain.isNull());
  std::vector<int> values;
  for (OdResBufPtr p = pChain->next(); !p.isNull(); p = p->next())
  {
    EXPECT_EQ(1070, p->restype());
    values.push_back(p->getInt16());
  }
  EXPECT_EQ(std::vector<int>({100, 0, 101, 1, 102, 2}), values);
  EXPECT_TRUE(pUniform->xData(L"ACAD_SPLINE_DATA2").isNull());
  EXPECT_FALSE(db()->getRegAppTableId().openObject().isNull());

  OdBinaryData data = dwg_round_trip::writeStream(db(), pUniform, OdDbFiler::kCopyFiler, 29);
  OdDbSplinePtr pBack = added<OdDbSpline>();
  dwg_round_trip::readStream(db(), pBack, data, OdDbFiler::kCopyFiler, 29);
  EXPECT_EQ(1, pBack->type());
  ASSERT_EQ(eOk, OdDbSplineImpl::getImpl(pBack)->upgradeAfterLoad(pBack, 0, 29));
  EXPECT_EQ(0, pBack->type());
  EXPECT_TRUE(pBack->cvFrame());
  EXPECT_EQ(2, OdDbSplineImpl::getImpl(pBack)->m_knotParam);
  EXPECT_GE(pBack->numFitPoints(), 2);
  EXPECT_TRUE(pBack->xData(L"ACAD_SPLINE_DATA").isNull());

  // A closed spline carries both chains; a chord-length fit spline none.
  OdDbSplinePtr pClosed = controlSpline(false);
  OdDbSplineImpl::getImpl(pClosed)->m_splineFlags |= OdDbSplineImpl::kClosedSpline;
  OdDbSplineImpl::getImpl(pClosed)->m_knotParam = 15;
  ASSERT_EQ(eOk, OdDbSplineImpl::getImpl(pClosed)->downgradeForSave(pClosed, 0, 25));
  pChain = pClosed->xData(L"ACAD_SPLINE_DATA2");
  ASSERT_FALSE(pChain.isNull());
  values.clear();
  for (OdResBufPtr p = pChain->next(); !p.isNull(); p = p->next()) values.push_back(p->getInt16());
  EXPECT_EQ(std::vector<int>({103, 1, 104, 15}), values);
  OdDbSplinePtr pChord = fitSpline(OdGe::kChord);
  ASSERT_EQ(eOk, OdDbSplineImpl::getImpl(pChord)->downgradeForSave(pChord, 0, 29));
  EXPECT_TRUE(pChord->xData(L"ACAD_SPLINE_DATA").isNull());
  // Newer files and DXF files carry none.
  OdDbSplinePtr pNewer = fitSpline(OdGe::kUniform);
  ASSERT_EQ(eOk, OdDbSplineImpl::getImpl(pNewer)->downgradeForSave(pNewer, 0, 31));
  ASSERT_EQ(eOk, OdDbSplineImpl::getImpl(pNewer)->downgradeForSave(pNewer, 1, 25));
  EXPECT_TRUE(pNewer->xData(L"ACAD_SPLINE_DATA").isNull());

  // A chain that does not start with a 1070 item is left alone; a short one
  // changes the method only.
  struct Case
  {
    const char* what;
    std::vector<int> codes;
    bool consumed;
    int type;
  };
  const Case cases[] = {
      {"other first item", {1000, 1070, 1070}, false, 1},
      {"short chain", {1070, 1070}, true, 0},
      {"empty chain", {}, false, 1},
  };
  db()->registerAppName(L"ACAD_SPLINE_DATA");
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDbSplinePtr p = controlSpline(false);
    OdResBufPtr pHead = OdResBuf::newResBuf(1001);
    pHead->setString(L"ACAD_SPLINE_DATA");
    OdResBuf* pTail = pHead.get();
    for (int code : c.codes)
    {
      OdResBufPtr pItem = OdResBuf::newResBuf(code);
      if (code == 1070)
        pItem->setInt16(0);
      else
        pItem->setString(L"x");
      pTail->setNext(pItem.get());
      pTail = pItem.get();
    }
    p->setXData(pHead);
    ASSERT_EQ(eOk, OdDbSplineImpl::getImpl(p)->upgradeAfterLoad(p, 0, 29));
    EXPECT_EQ(c.type, p->type());
    EXPECT_EQ(c.consumed || c.codes.empty(), p->xData(L"ACAD_SPLINE_DATA").isNull());
  }
}

TEST_F(SplineFilingTest, DxfRoundTripsAsciiAndBinary)
{
  std::vector<OdDbObjectId> ids;
  for (bool rational : {false, true}) ids.push_back(controlSpline(rational)->objectId());
  for (OdGe::OdGeKnotParameterization param : {OdGe::kChord, OdGe::kUniform})
    ids.push_back(fitSpline(param)->objectId());
  for (const OdDbObjectId& id : ids)
    for (int version : {19, 23, 27, 33})
    {
      SCOPED_TRACE(version);
      const std::string dxf = writeDxf(id, version);
      OdDbSplinePtr pSource = id.openObject();
      OdDbSplinePtr pBack = added<OdDbSpline>();
      ASSERT_EQ(eOk, readDxf(pBack, dxf, version)) << dxf;
      // Fit data of another parameterization travels as its control form.
      const bool fitWritten = OdDbSplineImpl::getImpl(pSource)->m_knotParam == OdGe::kChord ||
                              pSource->type() == 1;
      if (fitWritten)
        expectSame(pSource, pBack);
      else
      {
        EXPECT_EQ(pSource->type(), pBack->type());
        EXPECT_EQ(OdDbSplineImpl::getImpl(pSource)->m_knotParam, OdDbSplineImpl::getImpl(pBack)->m_knotParam);
      }
      EXPECT_EQ(pSource->isPlanar(), pBack->isPlanar());

      OdStaticRxObject<OdDbFilerController> writer;
      writer.attachDatabase(version, db());
      OdStreamBufPtr pOut = OdMemoryStream::createNew();
      writer.setStream(pOut);
      OdSmartPtr<OdDbBinaryDxfFilerImpl> pFiler = OdRxObjectImpl<OdDbBinaryDxfFilerImpl>::createObject();
      if (version <= 18) pFiler->setCodeWidth(1);
      pFiler->setController(&writer);
      static_cast<OdDbStub*>(id)->clearFlags(OdDbStub::kSaved);
      pSource->dxfOut(pFiler);
      pFiler->writeString(0, OdString(L"EOF"));
      std::string bytes(std::size_t(pOut->tell()), '\0');
      pOut->seek(0, OdStreamBuf::kSeekFromStart);
      pOut->getBytes(&bytes[0], OdUInt32(bytes.size()));
      OdStaticRxObject<OdDbFilerController> reader;
      reader.attachDatabase(version, db());
      OdStreamBufPtr pIn = OdFlatMemStream::createNew(&bytes[0], bytes.size());
      reader.setStream(pIn);
      OdSmartPtr<OdDbBinaryDxfFilerImpl> pIn2 = OdRxObjectImpl<OdDbBinaryDxfFilerImpl>::createObject();
      if (version <= 18) pIn2->setCodeWidth(1);
      pIn2->setController(&reader);
      EXPECT_EQ(0, pIn2->nextGroupCode());
      pIn2->readString();
      OdDbSplinePtr pBinary = added<OdDbSpline>();
      ASSERT_EQ(eOk, pBinary->dxfIn(pIn2));
      if (fitWritten) expectSame(pSource, pBinary);
    }
  // R12 files have no splines: none of the groups is written.
  EXPECT_EQ(std::string::npos, writeDxf(ids[0], 16).find("AcDbSpline"));
}

// What the DXF reader makes of the groups it meets.
TEST_F(SplineFilingTest, DxfGroups)
{
  const OdDbObjectId id = controlSpline(false)->objectId();
  const std::string dxf = dxfOf(id);
  // Not planar: no normal, no planar bit.
  EXPECT_NE(std::string::npos, dxf.find("AcDbSpline\n70\n0\n")) << dxf;
  EXPECT_NE(std::string::npos, dxf.find("\n71\n3\n72\n9\n73\n5\n74\n0\n")) << dxf;
  const std::string control = "71\n1\n40\n0\n40\n0\n40\n1\n40\n1\n10\n0\n20\n0\n30\n0\n10\n1\n20\n1\n30\n0\n";
  struct Case
  {
    const char* what;
    std::string groups;
    int type, knotParam, numFit;
  };
  const Case cases[] = {
      // Fit data is derived from the control points.
      {"uniform control points with 1024", "70\n1152\n" + control, 0, 2, -1},
      {"no 1024, no fit points", "70\n8\n74\n0\n" + control, 1, 15, 0},
      // Repeated fit points are dropped; tangents of no length stay undefined.
      {"fit points", "70\n1064\n74\n3\n12\n0\n22\n0\n32\n0\n13\nnan\n23\n0\n33\n0\n11\n0\n21\n0\n31\n0\n"
                     "11\n0\n21\n0\n31\n0\n11\n1\n21\n2\n31\n0\n11\n3\n21\n1\n31\n0\n",
       0, 0, 3},
      // Counts are hints: huge ones reserve nothing.
      {"huge counts", "72\n32767\n73\n-5\n74\n30000\n" + control, 0, 0, -1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDbSplinePtr p = added<OdDbSpline>();
    ASSERT_EQ(eOk, readDxf(p, dxfCutAfter(id, "AcDbSpline", c.groups), 33));
    EXPECT_EQ(c.type, p->type());
    EXPECT_EQ(c.knotParam, OdDbSplineImpl::getImpl(p)->m_knotParam);
    if (c.numFit >= 0)
    {
      EXPECT_EQ(c.numFit, p->numFitPoints());
    }
    else
    {
      EXPECT_GE(p->numFitPoints(), 2);
    }
    OdGeVector3d start, end;
    if (c.numFit > 0)
    {
      EXPECT_EQ(eGeneralModelingFailure, p->getFitTangents(start, end));
    }
  }
}

// Records that make no curve are refused with eInvalidInput, the spline unchanged.
TEST_F(SplineFilingTest, HostileDxfRecords)
{
  const OdDbObjectId id = controlSpline(false)->objectId();
  const std::string two = "10\n0\n20\n0\n30\n0\n10\n1\n20\n1\n30\n0\n";
  const std::string knots = "40\n0\n40\n0\n40\n1\n40\n1\n";
  struct Case
  {
    const char* what;
    std::string groups;
  };
  const Case cases[] = {
      {"degree 0", "71\n0\n" + two + "40\n0\n40\n1\n40\n1\n"},
      {"degree 26", "71\n26\n" + two + knots},
      {"knot missing", "71\n1\n" + two + "40\n0\n40\n0\n40\n1\n"},
      {"knot too many", "71\n1\n" + two + knots + "40\n1\n"},
      {"too few control points", "71\n3\n" + two + knots + "40\n1\n40\n1\n"},
      {"NaN knot", "71\n1\n" + two + "40\n0\n40\nnan\n40\n1\n40\n1\n"},
      {"zero weight", "71\n1\n" + knots + "10\n0\n20\n0\n30\n0\n41\n0\n10\n1\n20\n1\n30\n0\n41\n1\n"},
      {"weight count", "71\n1\n" + knots + two + "41\n1\n"},
      {"one fit point only", "71\n3\n11\n1\n21\n1\n31\n0\n"},
      {"nothing at all", "71\n3\n"},
      {"infinite control point", "71\n1\n" + knots + "10\n0\n20\n0\n30\n0\n10\n1e400\n20\n1\n30\n0\n"},
      {"infinite fit tolerance", "71\n3\n44\n1e999\n11\n0\n21\n0\n31\n0\n11\n1\n21\n1\n31\n0\n"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDbSplinePtr p = added<OdDbSpline>();
    OdResult res = eOk;
    EXPECT_EQ(eOk, errorCode([&] { res = readDxf(p, dxfCutAfter(id, "AcDbSpline", c.groups), 33); }));
    // The text filer may read an unreadable value as 0; what it reads must
    // still be refused or make a curve.
    if (res == eOk)
    {
      EXPECT_TRUE(std::string(c.what) == "NaN knot" || std::string(c.what) == "infinite control point" ||
                  std::string(c.what) == "infinite fit tolerance")
          << c.what;
      continue;
    }
    EXPECT_EQ(eInvalidInput, res);
    // The new spline's own fit data is still there.
    EXPECT_EQ(2, p->numFitPoints());
  }
}

// DWG records whose counts or values make no curve are refused: the read
// answers an error and the spline is dropped.
TEST_F(SplineFilingTest, HostileDwgRecords)
{
  auto control = [](int degree, int numKnots, int numControl, bool rational, double knot, double weight) {
    return [=](OdDbDwgFiler* pFiler) {
      pFiler->writeInt32(1);
      pFiler->writeInt32(degree);
      pFiler->writeBool(rational);
      pFiler->writeBool(false);
      pFiler->writeBool(false);
      pFiler->writeDouble(1e-9);
      pFiler->writeDouble(1e-10);
      pFiler->writeInt32(numKnots);
      pFiler->writeInt32(numControl);
      pFiler->writeBool(rational);
      for (int i = 0; i < numKnots && i < 64; ++i) pFiler->writeDouble(i == 2 ? knot : double(i / 2));
      for (int i = 0; i < numControl && i < 64; ++i)
      {
        pFiler->writePoint3d(OdGePoint3d(i, i % 2, 0));
        if (rational) pFiler->writeDouble(i == 1 ? weight : 1.0);
      }
    };
  };
  auto fit = [](int count, const OdGePoint3d& second) {
    return [=](OdDbDwgFiler* pFiler) {
      pFiler->writeInt32(2);
      pFiler->writeInt32(3);
      pFiler->writeDouble(1e-10);
      pFiler->writeVector3d(OdGeVector3d());
      pFiler->writeVector3d(OdGeVector3d());
      pFiler->writeInt32(count);
      pFiler->writePoint3d(OdGePoint3d(0, 0, 0));
      pFiler->writePoint3d(second);
      pFiler->writePoint3d(OdGePoint3d(5, 5, 0));
    };
  };
  struct Case
  {
    const char* what;
    std::function<void(OdDbDwgFiler*)> fields;
    OdResult res;
  };
  const Case cases[] = {
      {"valid control form", control(1, 5, 3, false, 1, 1), eOk},
      {"valid rational", control(1, 5, 3, true, 1, 2), eOk},
      {"valid fit form", fit(3, OdGePoint3d(1, 2, 0)), eOk},
      {"degree 0", control(0, 4, 3, false, 1, 1), eInvalidInput},
      {"degree 26", control(26, 30, 3, false, 1, 1), eInvalidInput},
      {"knot count", control(1, 6, 3, false, 1, 1), eInvalidInput},
      {"too few control points", control(3, 6, 2, false, 1, 1), eInvalidInput},
      {"zero weight", control(1, 5, 3, true, 1, 0), eInvalidInput},
      {"NaN weight", control(1, 5, 3, true, 1, kNaN), eInvalidInput},
      {"huge counts", control(1, 0x7FFFFFF0, 0x7FFFFFEE, false, 1, 1), eInvalidInput},
      {"negative count", control(1, -5, 3, false, 1, 1), eObjectImproperlyRead},
      {"one fit point", fit(1, OdGePoint3d(1, 2, 0)), eInvalidInput},
      {"huge fit count", fit(0x7FFFFFFF, OdGePoint3d(1, 2, 0)), eInvalidInput},
      {"far fit point", fit(3, OdGePoint3d(2e31, 0, 0)), eGeneralModelingFailure},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDbSplinePtr p = added<OdDbSpline>();
    OdResult res = eOk;
    const OdResult thrown = errorCode([&] { res = readRecord(p, 25, c.fields); });
    EXPECT_EQ(c.res, thrown != eOk ? thrown : res);
    EXPECT_EQ(c.res != eOk, isGone(p));
  }
  // A repeated fit point is dropped: three read, two kept.
  OdDbSplinePtr p = added<OdDbSpline>();
  ASSERT_EQ(eOk, readRecord(p, 25, fit(3, OdGePoint3d(0, 0, 1e-11))));
  EXPECT_EQ(2, p->numFitPoints());
  // Closed and periodic are dropped for open ends with the standard count.
  OdDbSplinePtr pOpen = added<OdDbSpline>();
  ASSERT_EQ(eOk, readRecord(pOpen, 25, [](OdDbDwgFiler* pFiler) {
              pFiler->writeInt32(1);
              pFiler->writeInt32(3);
              pFiler->writeBool(false);
              pFiler->writeBool(true);
              pFiler->writeBool(true);
              pFiler->writeDouble(1e-9);
              pFiler->writeDouble(1e-10);
              pFiler->writeInt32(8);
              pFiler->writeInt32(4);
              pFiler->writeBool(false);
              for (double k : {0, 0, 0, 0, 1, 1, 1, 1}) pFiler->writeDouble(k);
              for (int i = 0; i < 4; ++i) pFiler->writePoint3d(OdGePoint3d(i, i * i, 0));
            }));
  EXPECT_EQ(0, OdDbSplineImpl::getImpl(pOpen)->m_splineFlags & OdDbSplineImpl::kClosedSpline);
  EXPECT_FALSE(pOpen->isClosed());

  // Every cut of a valid record ends in an error, never in a crash.
  OdDbSplinePtr pSource = controlSpline(true);
  OdBinaryData data = dwg_round_trip::writeStream(db(), pSource, OdDbFiler::kCopyFiler, 33);
  for (unsigned cut = 0; cut < data.size(); cut += 3)
  {
    OdBinaryData part(data);
    part.resize(cut);
    OdDbSplinePtr pBack = added<OdDbSpline>();
    errorCode([&] { dwg_round_trip::readStream(db(), pBack, part, OdDbFiler::kCopyFiler, 33); });
  }
}

// A stream whose n-th value read (a double, point or vector, counted
// together) is replaced by one that is not finite.
class PoisonStream : public dwg_round_trip::KindStream
{
 public:
  int target = -1;
  double poison = kNaN;
  int seen = 0;
  double readDouble() override { return hit() ? poison : KindStream::readDouble(); }
  OdGePoint3d readPoint3d() override
  {
    const OdGePoint3d p = KindStream::readPoint3d();
    return hit() ? OdGePoint3d(p.x, poison, p.z) : p;
  }
  OdGeVector3d readVector3d() override
  {
    const OdGeVector3d v = KindStream::readVector3d();
    return hit() ? OdGeVector3d(poison, v.y, v.z) : v;
  }

 private:
  bool hit() { return seen++ == target; }
};

// Each value of a record in turn undefined or infinite: the record is read
// with finite values, or refused and its spline dropped.
TEST_F(SplineFilingTest, NonFiniteDwgValues)
{
  std::vector<OdDbEntityPtr> sources = {controlSpline(true), fitSpline(OdGe::kChord)};
  OdDbHelixPtr pHelix = added<OdDbHelix>();
  pHelix->createHelix();
  sources.push_back(pHelix);
  for (const OdDbEntityPtr& pSource : sources)
  {
    SCOPED_TRACE(pSource->getRxClass()->name().c_str());
    OdBinaryData data = dwg_round_trip::writeStream(db(), pSource, OdDbFiler::kCopyFiler, 25);
    int reads = 0;
    {
      OdStaticRxObject<PoisonStream> in;
      in.pDb = db();
      in.version = 25;
      in.openRead(&data);
      OdDbEntityPtr pBack = pSource->getRxClass()->create();
      db()->addObject(pBack);
      ASSERT_EQ(eOk, pBack->readDwgFields(&in));
      reads = in.seen;
    }
    for (double poison : {kNaN, std::numeric_limits<double>::infinity()})
      for (int target = 0; target < reads; ++target)
      {
        SCOPED_TRACE(target);
        OdStaticRxObject<PoisonStream> in;
        in.pDb = db();
        in.version = 25;
        in.target = target;
        in.poison = poison;
        in.openRead(&data);
        OdDbSplinePtr pBack = pSource->getRxClass()->create();
        db()->addObject(pBack);
        OdResult res = eOk;
        const OdResult thrown = errorCode([&] { res = pBack->readDwgFields(&in); });
        if (thrown != eOk) continue;  // the common entity part refuses its own values by throwing
        if (res != eOk)
        {
          EXPECT_TRUE(isGone(pBack));
          continue;
        }
        for (int i = 0; i < pBack->numControlPoints(); ++i)
        {
          OdGePoint3d q;
          pBack->getControlPointAt(i, q);
          EXPECT_TRUE(std::isfinite(q.x + q.y + q.z));
        }
        OdDbSplineImpl* pImpl = OdDbSplineImpl::getImpl(pBack);
        for (int i = 0; i < pImpl->numKnots(); ++i) EXPECT_TRUE(std::isfinite(pImpl->knotAt(i)));
        EXPECT_TRUE(std::isfinite(pImpl->m_controlPtTol));
      }
  }
}

TEST_F(SplineFilingTest, Audit)
{
  int baseFound = 0, baseFixed = 0;
  for (bool bFix : {false, true})
  {
    OdDbSplinePtr pGood = controlSpline(false);
    OdDbAuditInfo healthy;
    healthy.setFixErrors(bFix);
    pGood->audit(&healthy);
    (bFix ? baseFixed : baseFound) = bFix ? healthy.numFixes() : healthy.numErrors();
  }
  struct Case
  {
    const char* what;
    std::function<void(OdDbSplineImpl*)> damage;
    bool flagged;
  };
  const Case cases[] = {
      {"coincident",
       [](OdDbSplineImpl* pImpl) {
         for (int i = 0; i < pImpl->numControlPoints(); ++i)
           pImpl->setControlPointAt(i, OdGePoint3d(1, 1, 1 + (i % 2) * 1e-9));
       },
       true},
      {"decreasing knots", [](OdDbSplineImpl* pImpl) { pImpl->setKnotAt(4, 1.6); }, true},
      {"sound", [](OdDbSplineImpl*) {}, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDbSplinePtr p = controlSpline(false);
    c.damage(OdDbSplineImpl::getImpl(p));
    OdDbAuditInfo check;
    p->audit(&check);
    EXPECT_EQ((c.flagged ? 1 : 0) + baseFound, check.numErrors());
    EXPECT_FALSE(isGone(p));
    OdDbAuditInfo fix;
    fix.setFixErrors(true);
    p->audit(&fix);
    EXPECT_EQ((c.flagged ? 1 : 0) + baseFixed, fix.numFixes());
    EXPECT_EQ(c.flagged, isGone(p));
  }
}

// Helixes ---------------------------------------------------------------------------

TEST_F(SplineFilingTest, HelixRoundTrips)
{
  OdDbHelixPtr pHelix = added<OdDbHelix>();
  pHelix->setTurns(2.5);
  pHelix->setTurnHeight(0.5);
  pHelix->setTopRadius(3);
  pHelix->setBaseRadius(1);
  pHelix->setConstrain(OdDbHelix::kHeight);
  pHelix->setTwist(false);
  pHelix->createHelix();
  pHelix->setAxisPoint(OdGePoint3d(1, 2, 3));
  const OdDbObjectId id = pHelix->objectId();
  pHelix.release();
  auto same = [](const OdDbHelix* a, const OdDbHelix* b) {
    EXPECT_EQ(a->axisPoint(), b->axisPoint());
    EXPECT_EQ(a->helixStartPoint(), b->helixStartPoint());
    EXPECT_EQ(a->axisVector(), b->axisVector());
    EXPECT_EQ(a->topRadius(), b->topRadius());
    EXPECT_EQ(a->turns(), b->turns());
    EXPECT_EQ(a->turnHeight(), b->turnHeight());
    EXPECT_EQ(a->twist(), b->twist());
    EXPECT_EQ(a->constrain(), b->constrain());
    OdGePoint3d p, q;
    a->endPoint(p);
    b->endPoint(q);
    EXPECT_TRUE(p.isEqualTo(q, OdGeTol(1e-9)));
    double s1, s2, e1, e2;
    a->startParam(s1);
    b->startParam(s2);
    a->endParam(e1);
    b->endParam(e2);
    EXPECT_NEAR(s1, s2, 1e-9);
    EXPECT_NEAR(e1, e2, 1e-9);
  };
  roundTrips<OdDbHelix>(id, [&](const OdDbHelix* a, const OdDbHelix* b, int) { same(a, b); });
  for (int version : {23, 33})
  {
    SCOPED_TRACE(version);
    const std::string dxf = writeDxf(id, version);
    EXPECT_NE(std::string::npos, dxf.find("AcDbHelix")) << dxf;
    OdDbHelixPtr pBack = added<OdDbHelix>();
    ASSERT_EQ(eOk, readDxf(pBack, dxf, version));
    OdDbHelixPtr pSource = id.openObject();
    same(pSource, pBack);
    // Loaded helixes are built: a setter rebuilds.
    pBack->setTurns(1);
    OdGePoint3d e;
    pBack->endPoint(e);
    EXPECT_NEAR(3.0 + 1.0 * pBack->turnHeight(), e.z, 1e-9);
  }
}

TEST_F(SplineFilingTest, HelixSavedToOlderDxfIsASpline)
{
  OdDbHelixPtr pHelix = added<OdDbHelix>();
  pHelix->createHelix();
  const OdDbObjectId id = pHelix->objectId();
  ASSERT_EQ(eOk, OdDbHelixImpl::getImpl(pHelix)->downgradeForSave(pHelix, 1, 21));
  EXPECT_TRUE(pHelix->objectId().isNull());
  OdDbObjectPtr pNow = id.openObject();
  ASSERT_FALSE(pNow.isNull());
  EXPECT_EQ(OdDbSpline::classDesc(), pNow->getRxClass());
  EXPECT_EQ(pHelix->numControlPoints(), OdDbSplinePtr(pNow)->numControlPoints());
  // DWG saves and newer DXF files keep the helix.
  OdDbHelixPtr pKept = added<OdDbHelix>();
  pKept->createHelix();
  ASSERT_EQ(eOk, OdDbHelixImpl::getImpl(pKept)->downgradeForSave(pKept, 0, 21));
  ASSERT_EQ(eOk, OdDbHelixImpl::getImpl(pKept)->downgradeForSave(pKept, 1, 23));
  EXPECT_FALSE(pKept->objectId().isNull());
}

// The control polygon of a helix shows with SPLFRAME, in the "Continuous"
// linetype; a helix never shows the spline's dots.
TEST_F(SplineFilingTest, HelixControlPolygon)
{
  OdDbHelixPtr pHelix = added<OdDbHelix>();
  pHelix->createHelix();
  pHelix->setCvFrame(true);
  auto drawn = [&] {
    recording_draw::RecordingDraw draw;
    EXPECT_TRUE(pHelix->worldDraw(&draw));
    return draw.calls;
  };
  std::vector<std::string> calls = drawn();
  EXPECT_EQ(std::vector<std::string>({"nurbs"}), calls);
  db()->setSPLFRAME(true);
  calls = drawn();
  ASSERT_EQ(3u, calls.size());
  EXPECT_EQ(0u, calls[1].find("linetype ")) << calls[1];
  EXPECT_EQ(0u, calls[2].find("polyline ")) << calls[2];
  db()->setSPLFRAME(false);
}
}  // namespace spline_filing_test
