// Points, 3D faces, traces and 2d solids in DWG and DXF of each version and form, with damaged and hostile records.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>

#include "DbObjectGroups.h"
#include "ObjectFilingTestSupport.h"
#include "OdBagFiler.h"
#include "OdDbAsciiDxfFilerImpl.h"
#include "OdDbBinaryDxfFilerImpl.h"
#include "OdDbEntity.h"
#include "DbDwgCompactValues.h"
#include "../../dwgdxf/dwg/DwgStreamCompactValues.h"
#include "OdDbFace.h"
#include "OdDbFaceImpl.h"
#include "OdDbPoint.h"
#include "OdDbPointImpl.h"
#include "OdDbSolid.h"
#include "OdDbTrace.h"
#include "OdDbTraceImpl.h"
#include "OdError.h"

namespace point_face_filing_test
{
using object_filing_test::ObjectFilingTest;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

class PointFaceTraceFilingTest : public ObjectFilingTest
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    objects_test::addLinetypeClasses(*s_classes)
        .add<OdDbFiler>()
        .add<OdDbDxfFiler>()
        .add<OdDbCommonDxfFilerImpl>()
        .add<OdBagFiler>()
        .add<OdDbEntity>()
        .add<OdDbPoint>()
        .add<OdDbFace>()
        .add<OdDbTrace>()
        .add<OdDbSolid>();
    // The compact forms of the bit stream, as the file library installs them.
    s_pOldCompactValues = oddbSetDwgCompactValues(oddbDwgStreamCompactValues());
  }
  static void TearDownTestSuite()
  {
    oddbSetDwgCompactValues(s_pOldCompactValues);
    delete s_classes;
    s_classes = nullptr;
  }
  static ScopedClasses* s_classes;
  static const OdDbDwgCompactValues* s_pOldCompactValues;

  OdDbObjectId addPoint(const OdGeVector3d& normal = OdGeVector3d(0, 0.6, 0.8))
  {
    OdDbPointPtr p = added<OdDbPoint>();
    p->setPosition(OdGePoint3d(1.5, -2.25, 3.125));
    p->setThickness(-0.75);
    p->setNormal(normal);
    p->setEcsRotation(0.5);
    return p->objectId();
  }
  OdDbObjectId addFace(OdUInt8 flags, double z0, bool triangle)
  {
    OdDbFacePtr f = added<OdDbFace>();
    f->setVertexAt(0, OdGePoint3d(1, 2, z0));
    f->setVertexAt(1, OdGePoint3d(1, 2, 7.5));
    f->setVertexAt(2, OdGePoint3d(-4, 0.1, 7.5));
    f->setVertexAt(3, triangle ? OdGePoint3d(-4, 0.1, 7.5) : OdGePoint3d(9, 8, -1));
    OdDbFaceImpl::getImpl(f)->m_invisibleEdges = flags;
    return f->objectId();
  }
  // A trace-like entity on a tilted plane: its corners share one elevation
  // in the plane's coordinates.
  template <class T>
  OdDbObjectId addTraceLike(const OdGeVector3d& normal, double thickness)
  {
    OdSmartPtr<T> t = added<T>();
    t->setNormal(normal);
    t->setThickness(thickness);
    const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(t->normal());
    const OdGePoint3d ocs[4] = {{0, 0, 2}, {3, 0, 2}, {0, 1.5, 2}, {3, 1.5, 2}};
    for (int i = 0; i < 4; ++i) t->setPointAt(i, toWorld * ocs[i]);
    return t->objectId();
  }

  template <class F>
  std::string writeDxfWith(const OdDbObjectId& id, int version)
  {
    static_cast<OdDbStub*>(id)->clearFlags(OdDbStub::kSaved);
    OdDbObjectPtr pObject = id.openObject();
    m_controller.attachDatabase(version, db());
    OdStreamBufPtr pOut = OdMemoryStream::createNew();
    m_controller.setStream(pOut);
    OdSmartPtr<OdDbDxfFiler> pFiler = OdRxObjectImpl<F>::createObject();
    pFiler->setController(&m_controller);
    pObject->dxfOut(pFiler);
    pFiler->writeString(0, OdString(L"EOF"));
    const OdUInt64 size = pOut->tell();
    std::string bytes(std::size_t(size), '\0');
    pOut->seek(0, OdStreamBuf::kSeekFromStart);
    pOut->getBytes(&bytes[0], OdUInt32(size));
    return bytes;
  }
  template <class F>
  OdResult readDxfWith(OdDbObject* pObject, const std::string& bytes, int version)
  {
    m_loader.attachDatabase(version, db());
    m_input = bytes;
    OdStreamBufPtr pIn = OdFlatMemStream::createNew(&m_input[0], m_input.size());
    m_loader.setStream(pIn);
    OdSmartPtr<F> pReader = OdRxObjectImpl<F>::createObject();
    // Binary R12 files carry one-byte group codes.
    if constexpr (std::is_same<F, OdDbBinaryDxfFilerImpl>::value)
    {
      if (version <= 16) pReader->setCodeWidth(1);
    }
    OdSmartPtr<OdDbDxfFiler> pFiler(pReader.get());
    pFiler->setController(&m_loader);
    EXPECT_EQ(0, pFiler->nextGroupCode());
    pFiler->readString();
    return pObject->dxfIn(pFiler);
  }

  // The object written in DXF of the version through both filers and read
  // into a new object of its class, handed to check.
  template <class T, class Check>
  void dxfRoundTrips(const OdDbObjectId& id, std::initializer_list<int> versions, Check check)
  {
    for (int version : versions)
    {
      for (bool binary : {false, true})
      {
        SCOPED_TRACE(std::to_string(version) + (binary ? " binary" : " ascii"));
        const std::string dxf = binary ? writeDxfWith<OdDbBinaryDxfFilerImpl>(id, version)
                                       : writeDxfWith<OdDbAsciiDxfFilerImpl>(id, version);
        OdSmartPtr<T> pBack = added<T>();
        const OdResult res = binary ? readDxfWith<OdDbBinaryDxfFilerImpl>(pBack, dxf, version)
                                    : readDxfWith<OdDbAsciiDxfFilerImpl>(pBack, dxf, version);
        ASSERT_EQ(eOk, res);
        OdSmartPtr<T> pSource = id.openObject();
        check(pSource.get(), pBack.get(), version);
      }
    }
  }
};
ScopedClasses* PointFaceTraceFilingTest::s_classes = nullptr;
const OdDbDwgCompactValues* PointFaceTraceFilingTest::s_pOldCompactValues = nullptr;

void expectSamePoint(const OdDbPoint* a, const OdDbPoint* b)
{
  EXPECT_TRUE(a->position().isEqualTo(b->position(), OdGeTol(1e-9)));
  EXPECT_NEAR(a->thickness(), b->thickness(), 1e-12);
  EXPECT_TRUE(a->normal().isEqualTo(b->normal(), OdGeTol(1e-12)));
  EXPECT_NEAR(a->ecsRotation(), b->ecsRotation(), 1e-9);
}

void expectSameFace(const OdDbFace* a, const OdDbFace* b, bool flags = true)
{
  for (OdUInt16 i = 0; i < 4; ++i)
  {
    OdGePoint3d pa, pb;
    a->getVertexAt(i, pa);
    b->getVertexAt(i, pb);
    EXPECT_TRUE(pa.isEqualTo(pb, OdGeTol(1e-9))) << i;
    if (flags)
    {
      EXPECT_EQ(a->isEdgeVisibleAt(i), b->isEdgeVisibleAt(i)) << i;
    }
  }
}

template <class T>
void expectSameTrace(const T* a, const T* b)
{
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(a->pointAt(i).isEqualTo(b->pointAt(i), OdGeTol(1e-9))) << i;
  EXPECT_NEAR(a->thickness(), b->thickness(), 1e-12);
  EXPECT_TRUE(a->normal().isEqualTo(b->normal(), OdGeTol(1e-12)));
}

// ---------------------------------------------------------------------------
// DWG

TEST_F(PointFaceTraceFilingTest, DwgRoundTripsEveryVersionAndFilerKind)
{
  for (const OdGeVector3d& normal : {OdGeVector3d(0, 0.6, 0.8), OdGeVector3d(0, 0, 1), OdGeVector3d(0, 0, -1)})
  {
    dwgRoundTrips<OdDbPoint>(addPoint(normal),
                             [](const OdDbPoint* a, const OdDbPoint* b, int, bool) { expectSamePoint(a, b); });
  }
  // Flags and a zero z (compact bits), a triangle (defaults equal) and the
  // general face.
  for (const OdDbObjectId& id : {addFace(0, 0.0, false), addFace(0, 0.0, true), addFace(5, -3.5, false)})
  {
    dwgRoundTrips<OdDbFace>(id, [](const OdDbFace* a, const OdDbFace* b, int, bool) { expectSameFace(a, b); });
  }
  for (double thickness : {0.0, 2.5})
  {
    dwgRoundTrips<OdDbTrace>(addTraceLike<OdDbTrace>(OdGeVector3d(1, 1, 1), thickness),
                             [](const OdDbTrace* a, const OdDbTrace* b, int, bool) { expectSameTrace(a, b); });
    dwgRoundTrips<OdDbSolid>(addTraceLike<OdDbSolid>(OdGeVector3d(0, 0, 1), thickness),
                             [](const OdDbSolid* a, const OdDbSolid* b, int, bool) { expectSameTrace(a, b); });
  }
}

// Version 16 (the R12 kinds' own) through the file stream: the plain forms
// of thickness, extrusion and face corners.
TEST_F(PointFaceTraceFilingTest, DwgRoundTripsAtVersion16)
{
  const OdDbObjectId ids[] = {addPoint(), addFace(5, 0.0, true), addTraceLike<OdDbTrace>(OdGeVector3d(1, 1, 1), 2.0),
                              addTraceLike<OdDbSolid>(OdGeVector3d(0, 0, -1), 0.0)};
  for (const OdDbObjectId& id : ids)
  {
    OdDbObjectPtr pSource = id.openObject();
    SCOPED_TRACE(text(pSource->getRxClass()->name()));
    OdBinaryData data = writeFile(pSource, 16);
    OdDbObjectPtr pBack(pSource->getRxClass()->create());
    db()->addObject(pBack);
    readFile(pBack, data, 16);
    if (id == ids[0]) expectSamePoint(static_cast<OdDbPoint*>(pSource.get()), static_cast<OdDbPoint*>(pBack.get()));
    if (id == ids[1]) expectSameFace(static_cast<OdDbFace*>(pSource.get()), static_cast<OdDbFace*>(pBack.get()));
    if (id == ids[2]) expectSameTrace(static_cast<OdDbTrace*>(pSource.get()), static_cast<OdDbTrace*>(pBack.get()));
    if (id == ids[3]) expectSameTrace(static_cast<OdDbSolid*>(pSource.get()), static_cast<OdDbSolid*>(pBack.get()));
  }
}

// The compact face form of files from version 22 leaves the flags out when
// they are 0: a face read with the no-flags bit keeps the flags it had.
TEST_F(PointFaceTraceFilingTest, FaceCompactFormKeepsFlagsItDoesNotCarry)
{
  const OdDbObjectId plain = addFace(0, 0.0, true);
  OdDbObjectPtr pSource = plain.openObject();
  OdBinaryData data = dwg_round_trip::writeStream(db(), pSource, OdDbFiler::kFileFiler, 33);
  OdDbFacePtr pBack = added<OdDbFace>();
  OdDbFaceImpl::getImpl(pBack)->m_invisibleEdges = 6;
  dwg_round_trip::readStream(db(), pBack, data, OdDbFiler::kFileFiler, 33);
  EXPECT_EQ(6, OdDbFaceImpl::getImpl(pBack)->m_invisibleEdges);
}

// Values no file should hold: not-a-number and infinite coordinates,
// thickness and angles come back as 0.0; an unusable normal as (0, 0, 1).
TEST_F(PointFaceTraceFilingTest, DwgNonFiniteValuesAreNeutralised)
{
  for (int version : {21, 33})
  {
    SCOPED_TRACE(version);
    OdDbPointPtr p = added<OdDbPoint>();
    p->setPosition(OdGePoint3d(kNaN, 1, kInf));
    p->setThickness(-kInf);
    p->setEcsRotation(kNaN);
    OdDbPointImpl* pImpl = static_cast<OdDbPointImpl*>(OdDbEntityImpl::getImpl(p));
    pImpl->m_normal.set(kNaN, 0, 1);
    OdBinaryData data = writeFile(p, version);
    OdDbPointPtr pBack = added<OdDbPoint>();
    readFile(pBack, data, version);
    EXPECT_EQ(OdGePoint3d(0, 1, 0), pBack->position());
    EXPECT_EQ(0.0, pBack->thickness());
    EXPECT_EQ(0.0, pBack->ecsRotation());
    EXPECT_EQ(OdGeVector3d::kZAxis, pBack->normal());

    OdDbFacePtr f = added<OdDbFace>();
    f->setVertexAt(0, OdGePoint3d(kInf, 0, kNaN));
    f->setVertexAt(2, OdGePoint3d(1, -kInf, 2));
    data = writeFile(f, version);
    OdDbFacePtr fBack = added<OdDbFace>();
    readFile(fBack, data, version);
    OdGePoint3d corner;
    fBack->getVertexAt(0, corner);
    EXPECT_EQ(OdGePoint3d(0, 0, 0), corner);
    fBack->getVertexAt(2, corner);
    EXPECT_EQ(OdGePoint3d(1, 0, 2), corner);

    OdDbSolidPtr s = added<OdDbSolid>();
    s->setPointAt(0, OdGePoint3d(kNaN, 1, kInf));
    s->setThickness(kNaN);
    data = writeFile(s, version);
    OdDbSolidPtr sBack = added<OdDbSolid>();
    readFile(sBack, data, version);
    EXPECT_EQ(OdGePoint3d(0, 1, 0), sBack->pointAt(0));
    EXPECT_EQ(0.0, sBack->thickness());
  }
}

// A record cut short fails its read with an error; nothing is read past the
// end.
TEST_F(PointFaceTraceFilingTest, DwgRecordsCutShort)
{
  const OdDbObjectId ids[] = {addPoint(), addFace(5, -3.5, false), addTraceLike<OdDbTrace>(OdGeVector3d(1, 1, 1), 2.0),
                              addTraceLike<OdDbSolid>(OdGeVector3d(0, 0, 1), 0.0)};
  for (const OdDbObjectId& id : ids)
  {
    OdDbObjectPtr pSource = id.openObject();
    SCOPED_TRACE(text(pSource->getRxClass()->name()));
    const OdBinaryData whole = dwg_round_trip::writeStream(db(), pSource, OdDbFiler::kCopyFiler, 33);
    for (OdUInt32 keep : {OdUInt32(0), OdUInt32(3), OdUInt32(whole.size() / 2), OdUInt32(whole.size() - 1)})
    {
      OdBinaryData cut = whole;
      cut.resize(keep);
      OdDbObjectPtr pBack(pSource->getRxClass()->create());
      db()->addObject(pBack);
      bool failed = false;
      try
      {
        dwg_round_trip::readStream(db(), pBack, cut, OdDbFiler::kCopyFiler, 33);
      }
      catch (const OdError&)
      {
        failed = true;
      }
      EXPECT_TRUE(failed) << keep << " of " << whole.size();
    }
  }
}

// ---------------------------------------------------------------------------
// DXF

TEST_F(PointFaceTraceFilingTest, DxfRoundTripsBothFormsAndFilers)
{
  dxfRoundTrips<OdDbPoint>(addPoint(), {16, 23, 33},
                           [](const OdDbPoint* a, const OdDbPoint* b, int) { expectSamePoint(a, b); });
  dxfRoundTrips<OdDbPoint>(addPoint(OdGeVector3d::kZAxis), {16, 33},
                           [](const OdDbPoint* a, const OdDbPoint* b, int) { expectSamePoint(a, b); });
  dxfRoundTrips<OdDbFace>(addFace(11, -3.5, false), {16, 23, 33},
                          [](const OdDbFace* a, const OdDbFace* b, int) { expectSameFace(a, b); });
  for (const OdGeVector3d& normal : {OdGeVector3d(1, 1, 1), OdGeVector3d(0, 0, 1)})
  {
    dxfRoundTrips<OdDbTrace>(addTraceLike<OdDbTrace>(normal, 2.5), {16, 23, 33},
                             [](const OdDbTrace* a, const OdDbTrace* b, int) { expectSameTrace(a, b); });
    dxfRoundTrips<OdDbSolid>(addTraceLike<OdDbSolid>(normal, 0.0), {16, 23, 33},
                             [](const OdDbSolid* a, const OdDbSolid* b, int) { expectSameTrace(a, b); });
  }
}

TEST_F(PointFaceTraceFilingTest, DxfGroupsWritten)
{
  OdDbPointPtr p = added<OdDbPoint>();
  p->setPosition(OdGePoint3d(1, 2, 3));
  const OdDbObjectId plainPoint = p->objectId();
  p.release();
  const OdDbObjectId face = addFace(0, 0.0, false);
  const OdDbObjectId flaggedFace = addFace(6, 0.0, false);
  const OdDbObjectId solid = addTraceLike<OdDbSolid>(OdGeVector3d(0, 0, 1), 0.0);
  struct Case
  {
    const char* name;
    OdDbObjectId id;
    int version;
    std::string present;
    std::string absent;
  } cases[] = {
      // Defaults are left out.
      {"point", plainPoint, 33, "100\nAcDbPoint\n10\n1.0\n20\n2.0\n30\n3.0\n0\nEOF\n", "\n39\n"},
      {"point R12", plainPoint, 16, "\n10\n1.0\n20\n2.0\n30\n3.0\n0\nEOF\n", "AcDbPoint"},
      {"face without flags", face, 33, "100\nAcDbFace\n10\n1.0\n", "\n70\n"},
      {"face with flags", flaggedFace, 33, "13\n9.0\n23\n8.0\n33\n-1.0\n70\n6\n", "\n39\n"},
      {"face R12", flaggedFace, 16, "\n10\n1.0\n20\n2.0\n30\n0.0\n11\n", "AcDbFace"},
      // A solid names the trace's subclass.
      {"solid", solid, 33, "100\nAcDbTrace\n10\n0.0\n20\n0.0\n30\n2.0\n11\n3.0\n", "\n39\n"},
      {"solid record", solid, 33, "0\nSOLID\n", "AcDbSolid"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const std::string dxf = dxfOf(c.id, c.version);
    EXPECT_NE(std::string::npos, dxf.find(c.present)) << dxf;
    EXPECT_EQ(std::string::npos, dxf.find(c.absent)) << dxf;
  }
}

TEST_F(PointFaceTraceFilingTest, DxfReadingQuirksAndHostileValues)
{
  struct Case
  {
    const char* name;
    int version;
    std::string groups;
    OdGePoint3d position;
    OdGeVector3d normal;
    double thickness;
    double rotation;
  } cases[] = {
      {"R12 elevation without z", 16, "10\n1\n20\n2\n38\n4\n", {1, 2, 4}, {0, 0, 1}, 0, 0},
      {"R12 z wins over elevation", 16, "10\n1\n20\n2\n30\n5\n38\n4\n", {1, 2, 5}, {0, 0, 1}, 0, 0},
      {"R12 normal x only", 16, "10\n1\n210\n3\n", {1, 0, 0}, {1, 0, 0}, 0, 0},
      {"R12 angle in degrees", 16, "50\n90\n39\n2\n", {0, 0, 0}, {0, 0, 1}, 2, 3.14159265358979323846 / 2},
      {"without subclass marker", 33, "10\n1\n20\n2\n30\n3\n", {0, 0, 0}, {0, 0, 1}, 0, 0},
      {"with subclass marker", 33, "100\nAcDbPoint\n10\n1\n20\n2\n30\n3\n210\n0\n220\n0\n230\n-2\n", {1, 2, 3},
       {0, 0, -1}, 0, 0},
      {"unknown groups passed over", 33, "100\nAcDbPoint\n10\n1\n20\n2\n30\n3\n999\nnote\n39\n1.5\n", {1, 2, 3},
       {0, 0, 1}, 1.5, 0},
      {"infinite and NaN values", 33, "100\nAcDbPoint\n10\n1e400\n20\nnan\n30\n-1e400\n39\nnan\n50\n1e400\n210\n0\n220\n0\n230\n0\n",
       {0, 0, 0}, {0, 0, 1}, 0, 0},
      {"R12 infinite values", 16, "10\n1e999\n20\n2\n38\n1e999\n210\nnan\n220\n0\n230\n1\n", {0, 2, 0}, {0, 0, 1}, 0, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdDbPointPtr p = added<OdDbPoint>();
    ASSERT_EQ(eOk, readDxf(p, "0\nPOINT\n" + c.groups + "0\nEOF\n", c.version));
    EXPECT_TRUE(p->position().isEqualTo(c.position)) << p->position().x << " " << p->position().y << " "
                                                      << p->position().z;
    EXPECT_TRUE(p->normal().isEqualTo(c.normal));
    EXPECT_EQ(c.thickness, p->thickness());
    EXPECT_NEAR(c.rotation, p->ecsRotation(), 1e-12);
  }
}

TEST_F(PointFaceTraceFilingTest, DxfFaceAndTraceReading)
{
  // R12 trace: the elevation wins over every corner's z.
  OdDbTracePtr t = added<OdDbTrace>();
  ASSERT_EQ(eOk, readDxf(t, "0\nTRACE\n10\n0\n20\n0\n30\n5\n11\n1\n21\n0\n31\n5\n12\n0\n22\n1\n32\n5\n13\n1\n23\n1\n33\n5\n"
                            "38\n2\n0\nEOF\n",
                         16));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(2.0, t->pointAt(i).z) << i;
  EXPECT_EQ(OdGePoint3d(1, 1, 2), t->pointAt(3));

  // From R13 on the corners share corner 0's elevation.
  OdDbSolidPtr s = added<OdDbSolid>();
  ASSERT_EQ(eOk, readDxf(s, "0\nSOLID\n100\nAcDbTrace\n10\n0\n20\n0\n30\n3\n11\n1\n21\n0\n31\n9\n12\n0\n22\n1\n32\nnan\n"
                            "13\n1\n23\n1\n33\n1\n39\n1e400\n0\nEOF\n",
                         33));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(3.0, s->pointAt(i).z) << i;
  EXPECT_EQ(0.0, s->thickness());

  // A trace's DXF without its subclass marker keeps its corners.
  OdDbTracePtr plain = added<OdDbTrace>();
  plain->setPointAt(2, OdGePoint3d(4, 4, 0));
  ASSERT_EQ(eOk, readDxf(plain, "0\nTRACE\n10\n7\n20\n7\n30\n0\n0\nEOF\n", 33));
  EXPECT_EQ(OdGePoint3d(0, 0, 0), plain->pointAt(0));
  EXPECT_EQ(OdGePoint3d(4, 4, 0), plain->pointAt(2));

  // Faces: only the low byte of group 70 is kept; corners read in any order.
  OdDbFacePtr f = added<OdDbFace>();
  ASSERT_EQ(eOk, readDxf(f, "0\n3DFACE\n13\n1\n23\n2\n33\n3\n70\n258\n11\nnan\n21\n0\n31\n0\n0\nEOF\n", 16));
  OdGePoint3d corner;
  f->getVertexAt(3, corner);
  EXPECT_EQ(OdGePoint3d(1, 2, 3), corner);
  f->getVertexAt(1, corner);
  EXPECT_EQ(OdGePoint3d(0, 0, 0), corner);
  EXPECT_EQ(2, OdDbFaceImpl::getImpl(f)->m_invisibleEdges);
  OdDbFacePtr f13 = added<OdDbFace>();
  ASSERT_EQ(eOk, readDxf(f13, "0\n3DFACE\n100\nAcDbFace\n12\n4\n22\n5\n32\n6\n70\n-1\n0\nEOF\n", 33));
  f13->getVertexAt(2, corner);
  EXPECT_EQ(OdGePoint3d(4, 5, 6), corner);
  EXPECT_EQ(0xFF, OdDbFaceImpl::getImpl(f13)->m_invisibleEdges);
}
// Bag filers get every group, defaults included, and R12 bags whole points
// and vectors.
TEST_F(PointFaceTraceFilingTest, BagFilerRoundTrips)
{
  const OdDbObjectId point = addPoint(OdGeVector3d::kZAxis);
  {
    OdDbPointPtr p = point.openObject(kOpenForWrite);
    p->setEcsRotation(0.0);
  }
  const OdDbObjectId trace = addTraceLike<OdDbTrace>(OdGeVector3d(1, 1, 1), 2.5);
  const OdDbObjectId face = addFace(0, 0.0, false);
  // From R13 on, through the object's groups.
  for (const OdDbObjectId& id : {point, trace, face})
  {
    OdDbObjectPtr pSource = id.openObject();
    SCOPED_TRACE(text(pSource->getRxClass()->name()));
    OdResBufPtr pGroups = oddbGetObjectGroups(pSource, OdString());
    int seen = 0;
    for (OdResBuf* p = pGroups.get(); p; p = p->next().get())
      if (p->restype() == 210 || p->restype() == 50 || p->restype() == 39 || p->restype() == 70) ++seen;
    // The point: 39, and 210 and 50 at their defaults; the trace: 39 and the
    // normal; the face: its flags 0.
    EXPECT_EQ(id == point ? 3 : id == trace ? 2 : 1, seen) << "default-valued groups written to bags";
    OdDbObjectPtr pBack(pSource->getRxClass()->create());
    db()->addObject(pBack);
    ASSERT_EQ(eOk, oddbSetObjectGroups(pBack, pGroups.get()));
    if (id == point) expectSamePoint(static_cast<OdDbPoint*>(pSource.get()), static_cast<OdDbPoint*>(pBack.get()));
    if (id == trace) expectSameTrace(static_cast<OdDbTrace*>(pSource.get()), static_cast<OdDbTrace*>(pBack.get()));
    if (id == face) expectSameFace(static_cast<OdDbFace*>(pSource.get()), static_cast<OdDbFace*>(pBack.get()));
  }
  // R12: whole points and normals in one group each.
  for (const OdDbObjectId& id : {point, trace})
  {
    OdDbObjectPtr pSource = id.openObject();
    OdBagFilerPtr pOut = OdBagFiler::createObject();
    pOut->attachChain(db(), 16, nullptr);
    static_cast<OdDbStub*>(id)->clearFlags(OdDbStub::kSaved);
    pSource->dxfOut(pOut.get());
    OdBagFilerPtr pIn = OdBagFiler::createObject();
    pIn->attachChain(db(), 16, pOut->chain().get());
    ASSERT_EQ(0, pIn->nextGroupCode());
    pIn->readString();
    OdDbObjectPtr pBack(pSource->getRxClass()->create());
    db()->addObject(pBack);
    ASSERT_EQ(eOk, pBack->dxfIn(pIn.get()));
    if (id == trace)
      expectSameTrace(static_cast<OdDbTrace*>(pSource.get()), static_cast<OdDbTrace*>(pBack.get()));
    else
      expectSamePoint(static_cast<OdDbPoint*>(pSource.get()), static_cast<OdDbPoint*>(pBack.get()));
  }
}
}  // namespace point_face_filing_test
