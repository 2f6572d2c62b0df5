// Lightweight polylines in DWG and DXF: round trips through every version and filer, the groups
// written, the audit, the round trip of vertex identifiers for older versions, and hostile records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "../../dwgdxf/dwg/DwgStreamCompactValues.h"
#include "../database/AuditFindingsTestSupport.h"
#include "../database/proxies/RecordingWorldDraw.h"
#include "DbDwgCompactValues.h"
#include "ObjectFilingTestSupport.h"
#include "OdBagFiler.h"
#include "OdDbArc.h"
#include "OdDbBinaryDxfFilerImpl.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbLine.h"
#include "OdDbPolyline.h"
#include "OdDbPolylineImpl.h"
#include "OdDbXrecord.h"
#include "OdError.h"
#include "OdResBuf.h"
#include "RxObjectImpl.h"

namespace lw_polyline_filing_test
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

std::vector<int> identifiersOf(const OdDbPolyline* p)
{
  std::vector<int> out;
  for (unsigned int i = 0; i < p->vertexCount(); ++i) out.push_back(p->vertexIdentifierAt(i));
  return out;
}

// Everything a polyline answers, compared between two of them. Identifiers
// only when the form keeps them.
void expectSame(const OdDbPolyline* a, const OdDbPolyline* b, bool withIdentifiers)
{
  ASSERT_EQ(a->vertexCount(), b->vertexCount());
  for (unsigned int i = 0; i < a->vertexCount(); ++i)
  {
    SCOPED_TRACE(i);
    EXPECT_EQ(a->pointAt(i), b->pointAt(i));
    EXPECT_EQ(a->bulgeAt(i), b->bulgeAt(i));
    double s1 = 0, e1 = 0, s2 = 0, e2 = 0;
    a->widthsAt(i, s1, e1);
    b->widthsAt(i, s2, e2);
    EXPECT_EQ(s1, s2);
    EXPECT_EQ(e1, e2);
    EXPECT_EQ(withIdentifiers ? a->vertexIdentifierAt(i) : 0, b->vertexIdentifierAt(i));
  }
  EXPECT_EQ(a->isClosed(), b->isClosed());
  EXPECT_EQ(a->isLinetypeGenerationOn(), b->isLinetypeGenerationOn());
  EXPECT_EQ(a->elevation(), b->elevation());
  EXPECT_EQ(a->thickness(), b->thickness());
  EXPECT_TRUE(a->normal().isEqualTo(b->normal(), OdGeTol(1e-15)));
  if (!a->hasWidths())
  {
    EXPECT_EQ(a->constantWidth(), b->constantWidth());
  }
}

class LwPolylineFilingTest : public ObjectFilingTest
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    objects_test::addLinetypeClasses(*s_classes)
        .add<OdDbXrecord>()
        .add<OdDbEntity>()
        .add<OdDbCurve>()
        .add<OdDbLine>()
        .add<OdDbArc>()
        .add<OdDbPolyline>()
        .add<OdBagFiler>();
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

  // Three vertices, a bulge on the first only, identifiers 5, 0, 7, every
  // scalar off its default; widths stored on the second vertex, or a
  // constant width.
  OdDbObjectId addPolyline(bool withWidths)
  {
    OdDbPolylinePtr p = OdDbPolyline::createObject();
    p->insertVertexAt(0, OdGePoint2d(1.5, -2), 0.5, -1, -1, 5);
    p->insertVertexAt(1, OdGePoint2d(4, 0.25));
    p->insertVertexAt(2, OdGePoint2d(-3, 7), 0, -1, -1, 7);
    if (withWidths)
      p->setWidthsAt(1, 0.5, 2);
    else
      p->setConstantWidth(0.75);
    p->setElevation(-2.5);
    p->setThickness(3);
    p->setNormal(OdGeVector3d(1, 2, 3));
    p->setClosed(true);
    p->setLinetypeGeneration(true);
    return db()->addObject(p);
  }

  OdResult binaryRoundTrip(const OdDbObject* pSource, OdDbObject* pBack, int version)
  {
    OdStaticRxObject<OdDbFilerController> writer;
    writer.attachDatabase(version, db());
    OdStreamBufPtr pOut = OdMemoryStream::createNew();
    writer.setStream(pOut);
    OdSmartPtr<OdDbBinaryDxfFilerImpl> pFiler =
        OdRxObjectImpl<OdDbBinaryDxfFilerImpl>::createObject();
    pFiler->setController(&writer);
    pSource->dxfOut(pFiler);
    pFiler->writeString(0, OdString(L"EOF"));
    std::string bytes(std::size_t(pOut->tell()), '\0');
    pOut->seek(0, OdStreamBuf::kSeekFromStart);
    pOut->getBytes(&bytes[0], OdUInt32(bytes.size()));
    OdStaticRxObject<OdDbFilerController> reader;
    reader.attachDatabase(version, db());
    OdStreamBufPtr pIn = OdFlatMemStream::createNew(&bytes[0], bytes.size());
    reader.setStream(pIn);
    OdSmartPtr<OdDbBinaryDxfFilerImpl> pIn2 =
        OdRxObjectImpl<OdDbBinaryDxfFilerImpl>::createObject();
    pIn2->setController(&reader);
    EXPECT_EQ(0, pIn2->nextGroupCode());
    pIn2->readString();
    return pBack->dxfIn(pIn2);
  }

  // The polyline's own DWG fields as a writer gives them, read into a new
  // polyline through a bit stream of the kind and version.
  struct Fields
  {
    OdUInt16 flags = 0;
    std::vector<double> doubles;  // constant width, elevation, thickness as the flags say
    std::vector<OdInt32> counts;
    std::vector<double> values;  // vertices (raw), bulges, widths
  };
  OdDbPolylinePtr readFields(const Fields& f, OdDbFiler::FilerType kind = OdDbFiler::kFileFiler,
                             OdResult* pError = nullptr)
  {
    OdBinaryData data;
    OdStaticRxObject<dwg_round_trip::KindStream> out;
    out.kind = kind;
    out.version = 21;
    out.pDb = db();
    out.openWrite(&data);
    out.writeInt16(OdInt16(f.flags));
    for (double d : f.doubles) out.writeDouble(d);
    for (OdInt32 c : f.counts) out.writeInt32(c);
    for (double v : f.values) out.writeRawDouble(v);
    out.truncateToUsed();
    OdDbPolylinePtr p = added<OdDbPolyline>();
    OdStaticRxObject<dwg_round_trip::KindStream> in;
    in.kind = kind;
    in.version = 21;
    in.pDb = db();
    in.openRead(&data);
    const OdResult res =
        errorCode([&] { OdDbPolylineImpl::getImpl(p)->readDwgPolylineFields(&in, true); });
    if (pError)
      *pError = res;
    else
      EXPECT_EQ(eOk, res);
    return p;
  }
};
ScopedClasses* LwPolylineFilingTest::s_classes = nullptr;
const OdDbDwgCompactValues* LwPolylineFilingTest::s_pOldCompactValues = nullptr;

TEST_F(LwPolylineFilingTest, DwgRoundTripsEveryVersionAndFilerKind)
{
  for (bool withWidths : {true, false})
  {
    SCOPED_TRACE(withWidths);
    const OdDbObjectId id = addPolyline(withWidths);
    for (int version : object_filing_test::kFileVersions)
    {
      SCOPED_TRACE(version);
      OdDbPolylinePtr pSource = id.openObject();
      OdBinaryData data = writeFile(pSource, version);
      OdDbPolylinePtr pBack = added<OdDbPolyline>();
      readFile(pBack, data, version);
      expectSame(pSource, pBack, version > 27);
      // A bulge on one vertex is written for every vertex.
      EXPECT_EQ(3u, OdDbPolylineImpl::getImpl(pBack)->m_bulges.length());
    }
    for (OdDbFiler::FilerType kind : object_filing_test::kOtherKinds)
    {
      SCOPED_TRACE(int(kind));
      OdDbPolylinePtr pSource = id.openObject();
      OdBinaryData data = dwg_round_trip::writeStream(db(), pSource, kind, 33);
      OdDbPolylinePtr pBack = added<OdDbPolyline>();
      dwg_round_trip::readStream(db(), pBack, data, kind, 33);
      // Id translation, id and purge filers carry no fields of the polyline.
      const bool ownFields = kind != OdDbFiler::kIdXlateFiler && kind != OdDbFiler::kIdFiler &&
                             kind != OdDbFiler::kPurgeFiler;
      if (ownFields)
        expectSame(pSource, pBack, true);
      else
        EXPECT_EQ(0u, pBack->vertexCount());
    }
  }
}

// From version 22 a bit stream keeps every vertex after the first against
// the one before; older versions keep raw doubles.
TEST_F(LwPolylineFilingTest, DeltaCodedVertices)
{
  OdDbPolylinePtr p = added<OdDbPolyline>();
  for (unsigned int i = 0; i < 40; ++i) p->insertVertexAt(i, OdGePoint2d(1.25, i % 2 ? 1e-3 : 2.5));
  const OdBinaryData raw = writeFile(p, 21);
  const OdBinaryData delta = writeFile(p, 23);
  // Each later vertex: 128 raw bits against at most 2 + 66 with defaults.
  EXPECT_GT(raw.size(), delta.size() + 39 * 7);
  OdDbPolylinePtr pBack = added<OdDbPolyline>();
  OdBinaryData data = delta;
  readFile(pBack, data, 23);
  expectSame(p, pBack, false);
}

TEST_F(LwPolylineFilingTest, DxfRoundTripsAsciiAndBinary)
{
  for (bool withWidths : {true, false})
  {
    SCOPED_TRACE(withWidths);
    const OdDbObjectId id = addPolyline(withWidths);
    for (int version : {19, 23, 27, 29, 33})
    {
      SCOPED_TRACE(version);
      const std::string dxf = writeDxf(id, version);
      OdDbPolylinePtr pSource = id.openObject();
      OdDbPolylinePtr pBack = added<OdDbPolyline>();
      ASSERT_EQ(eOk, readDxf(pBack, dxf, version)) << dxf;
      expectSame(pSource, pBack, version > 27);
      OdDbPolylinePtr pBinary = added<OdDbPolyline>();
      static_cast<OdDbStub*>(id)->clearFlags(OdDbStub::kSaved);
      ASSERT_EQ(eOk, binaryRoundTrip(pSource, pBinary, version));
      expectSame(pSource, pBinary, version > 27);
    }
  }
}

// A bag filer carries every group, defaults included, and reads back what
// it carries; uniform widths come back from the constant width.
TEST_F(LwPolylineFilingTest, BagFilerRoundTrips)
{
  for (bool uniform : {false, true})
  {
    SCOPED_TRACE(uniform);
    OdDbPolylinePtr pSource = OdDbPolylinePtr(addPolyline(true).openObject(kOpenForWrite));
    if (uniform)
      for (unsigned int i = 0; i < 3; ++i) pSource->setWidthsAt(i, 0.5, 0.5);
    OdBagFilerPtr pBag = OdBagFiler::createObject();
    pBag->attachChain(db(), 33, nullptr);
    pSource->writeDxfFields(pBag);
    int codes42 = 0, codes91 = 0;
    for (OdResBufPtr pRb = pBag->chain(); !pRb.isNull(); pRb = pRb->next())
    {
      codes42 += pRb->restype() == 42;
      codes91 += pRb->restype() == 91;
    }
    EXPECT_EQ(3, codes42);
    EXPECT_EQ(3, codes91);
    OdBagFilerPtr pReader = OdBagFiler::createObject();
    pReader->attachChain(db(), 33, pBag->chain().get());
    OdDbPolylinePtr pBack = added<OdDbPolyline>();
    ASSERT_EQ(eOk, pBack->readDxfFields(pReader));
    expectSame(pSource, pBack, true);
    EXPECT_EQ(!uniform, pBack->hasWidths());
  }
}

// What the writer puts in the groups: uniform widths as one 43, identifiers
// only above version 27 and only when not 0.
TEST_F(LwPolylineFilingTest, DxfGroups)
{
  struct Case
  {
    const char* what;
    std::vector<OdGePoint2d> widths;
    double constantWidth;
    std::string expect43;
    std::vector<std::string> expect40;
  };
  const Case cases[] = {
      {"every vertex (2, 2)", {{2, 2}, {2, 2}, {2, 2}}, 0, "2.0", {}},
      {"(2, 2) on the first of three", {{2, 2}}, 0, "", {"2.0", "0.0", "0.0"}},
      {"(2, 2) on the first, constant width 2", {{2, 2}}, 2, "2.0", {}},
      {"no widths", {}, 0.5, "0.5", {}},
      {"start and end differ", {{1, 2}, {1, 2}, {1, 2}}, 0, "", {"1.0", "1.0", "1.0"}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDbPolylinePtr p = OdDbPolyline::createObject();
    for (unsigned int i = 0; i < 3; ++i) p->insertVertexAt(i, OdGePoint2d(i, 0));
    p->setConstantWidth(c.constantWidth);
    for (unsigned int i = 0; i < c.widths.size(); ++i)
      p->setWidthsAt(i, c.widths[i].x, c.widths[i].y);
    const OdDbObjectId id = db()->addObject(p);
    p.release();
    const auto groups = dxf_round_trip::groupsOf(dxfOf(id));
    EXPECT_EQ("3", dxf_round_trip::groupValue(groups, 90));
    EXPECT_EQ(!c.expect43.empty(), dxf_round_trip::hasGroup(groups, 43));
    if (!c.expect43.empty())
    {
      EXPECT_EQ(c.expect43, dxf_round_trip::groupValue(groups, 43));
    }
    std::vector<std::string> starts;
    for (const auto& g : groups)
      if (g.first == 40) starts.push_back(g.second);
    EXPECT_EQ(c.expect40, starts);
  }
  // Identifiers 5, 0, 7: groups 91 for the first and third vertex from
  // version 29, none at 27; the flags carry closed and linetype generation.
  const OdDbObjectId id = addPolyline(true);
  for (int version : {27, 29})
  {
    const auto groups = dxf_round_trip::groupsOf(dxfOf(id, version));
    std::vector<std::string> identifiers;
    for (const auto& g : groups)
      if (g.first == 91) identifiers.push_back(g.second);
    const std::vector<std::string> expected =
        version > 27 ? std::vector<std::string>{"5", "7"} : std::vector<std::string>();
    EXPECT_EQ(expected, identifiers);
    EXPECT_EQ("129", dxf_round_trip::groupValue(groups, 70));
    EXPECT_TRUE(dxf_round_trip::hasGroup(groups, 210));
    EXPECT_EQ("-2.5", dxf_round_trip::groupValue(groups, 38));
  }
}

// DXF values the reader does not take as they stand.
TEST_F(LwPolylineFilingTest, DxfReadingQuirksAndHostileValues)
{
  const OdDbObjectId modelId = db()->addObject(OdDbPolyline::createObject());
  struct Case
  {
    const char* what;
    std::string groups;
    std::vector<OdGePoint2d> points;
    std::vector<double> bulges;
    bool storedWidths;
  };
  const Case cases[] = {
      {"a single vertex is doubled", "10\n1\n20\n2\n", {{1, 2}, {1, 2}}, {0, 0}, false},
      {"no vertex gives two at the origin", "70\n1\n", {{0, 0}, {0, 0}}, {0, 0}, false},
      {"widths equal to the constant width are not stored",
       "43\n5\n10\n0\n20\n0\n40\n5\n41\n5\n10\n1\n20\n0\n",
       {{0, 0}, {1, 0}},
       {0, 0},
       false},
      {"a start width alone is not stored",
       "10\n0\n20\n0\n40\n3\n10\n1\n20\n0\n",
       {{0, 0}, {1, 0}},
       {0, 0},
       false},
      {"both widths are stored",
       "10\n0\n20\n0\n40\n3\n41\n1\n10\n1\n20\n0\n",
       {{0, 0}, {1, 0}},
       {0, 0},
       true},
      {"bulge and identifier before the first vertex",
       "42\n1\n91\n4\n10\n0\n20\n0\n10\n1\n20\n0\n",
       {{0, 0}, {1, 0}},
       {0, 0},
       false},
      {"bulges not numbers or too large",
       "10\n0\n20\n0\n42\nnan\n10\n1\n20\n0\n42\n1e20\n10\n2\n20\n0\n42\n0.5\n",
       {{0, 0}, {1, 0}, {2, 0}},
       {0, 0, 0.5},
       false},
      {"coordinates and widths not numbers",
       "10\nnan\n20\ninf\n40\nnan\n41\n2\n10\n1\n20\n0\n",
       {{0, 0}, {1, 0}},
       {0, 0},
       true},
      {"a huge count reserves nothing",
       "90\n2147483647\n10\n0\n20\n0\n10\n1\n20\n0\n",
       {{0, 0}, {1, 0}},
       {0, 0},
       false},
      {"a negative count", "90\n-5\n10\n0\n20\n0\n10\n1\n20\n0\n", {{0, 0}, {1, 0}}, {0, 0}, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDbPolylinePtr p = added<OdDbPolyline>();
    ASSERT_EQ(
        eOk,
        readDxf(p, dxfCutAfter(modelId, "AcDbPolyline", c.groups + "38\nnan\n39\n-inf\n"), 33));
    ASSERT_EQ(c.points.size(), p->vertexCount());
    for (unsigned int i = 0; i < c.points.size(); ++i)
    {
      EXPECT_EQ(c.points[i], p->pointAt(i)) << i;
      EXPECT_EQ(c.bulges[i], p->bulgeAt(i)) << i;
      EXPECT_EQ(0, p->vertexIdentifierAt(i)) << i;
    }
    EXPECT_EQ(c.storedWidths, p->hasWidths());
    EXPECT_EQ(0.0, p->elevation());
    EXPECT_EQ(0.0, p->thickness());
    EXPECT_LE(OdDbPolylineImpl::getImpl(p)->m_vertices.physicalLength(), 4096u);
  }
}

// DWG records whose counts or values no polyline may have.
TEST_F(LwPolylineFilingTest, HostileDwgRecords)
{
  // Counts the data cannot hold, negative counts, records cut short: read
  // errors that leave the polyline as it was.
  struct CountCase
  {
    const char* what;
    Fields fields;
  };
  const CountCase counts[] = {
      {"negative vertex count", {0, {}, {-1}, {}}},
      {"vertex count beyond the data", {0, {}, {0x7FFFFFFF}, {1, 2, 3, 4}}},
      {"bulge count beyond the data", {0x10, {}, {2, 0x7FFFFFFF}, {1, 2, 3, 4}}},
      {"negative width count", {0x20, {}, {2, -7}, {1, 2, 3, 4}}},
      {"cut in the vertices", {0, {}, {3}, {1, 2, 3, 4, 5}}},
  };
  for (const CountCase& c : counts)
  {
    SCOPED_TRACE(c.what);
    for (OdDbFiler::FilerType kind : {OdDbFiler::kFileFiler, OdDbFiler::kCopyFiler})
    {
      OdResult res = eOk;
      OdDbPolylinePtr p = readFields(c.fields, kind, &res);
      EXPECT_EQ(eObjectImproperlyRead, res);
      EXPECT_EQ(0u, p->vertexCount());
    }
  }
  // Values that are not numbers, and bulges of 1e16 or more, read as 0.
  Fields f;
  f.flags = 0x0004 | 0x0008 | 0x0002 | 0x0010;
  f.doubles = {kNaN, -std::numeric_limits<double>::infinity(), kNaN};
  f.counts = {3, 3};
  f.values = {kNaN, 1, 2, 3, 4, kNaN};
  OdBinaryData data;
  {
    // The bulges are bit-coded doubles after the raw vertices.
    OdStaticRxObject<dwg_round_trip::KindStream> out;
    out.version = 21;
    out.pDb = db();
    out.openWrite(&data);
    out.writeInt16(OdInt16(f.flags));
    for (double d : f.doubles) out.writeDouble(d);
    for (OdInt32 c : f.counts) out.writeInt32(c);
    for (double v : f.values) out.writeRawDouble(v);
    for (double b : {kNaN, 1e16, -0.5}) out.writeDouble(b);
    out.truncateToUsed();
  }
  OdDbPolylinePtr p = added<OdDbPolyline>();
  OdStaticRxObject<dwg_round_trip::KindStream> in;
  in.version = 21;
  in.pDb = db();
  in.openRead(&data);
  OdDbPolylineImpl::getImpl(p)->readDwgPolylineFields(&in, true);
  ASSERT_EQ(3u, p->vertexCount());
  EXPECT_EQ(OdGePoint2d(0, 1), p->pointAt(0));
  EXPECT_EQ(OdGePoint2d(4, 0), p->pointAt(2));
  EXPECT_EQ(0.0, p->bulgeAt(0));
  EXPECT_EQ(0.0, p->bulgeAt(1));
  EXPECT_EQ(-0.5, p->bulgeAt(2));
  EXPECT_EQ(0.0, p->constantWidth());
  EXPECT_EQ(0.0, p->elevation());
  EXPECT_EQ(0.0, p->thickness());

  // A file record of one vertex is made two; other filers keep what they read.
  Fields one;
  one.counts = {1};
  one.values = {3, 4};
  EXPECT_EQ(2u, readFields(one)->vertexCount());
  EXPECT_EQ(1u, readFields(one, OdDbFiler::kCopyFiler)->vertexCount());
}

// The findings of the polyline's own checks (the drawing of these tests has
// no layers, which the entity part reports as well).
std::vector<std::wstring> polylineFindings(const audit_findings_test::Findings& findings)
{
  std::vector<std::wstring> own;
  for (const std::wstring& value : findings.values)
    if (value.compare(0, 4, L"Has ") == 0) own.push_back(value);
  return own;
}

// Arrays longer than the vertices are found by the audit and cut back when
// it fixes; fewer than two vertices get copies of the first.
TEST_F(LwPolylineFilingTest, AuditOfTheArrays)
{
  Fields f;
  f.flags = 0x0010 | 0x0020;
  f.counts = {2, 3, 4};
  f.values = {0, 0, 1, 0};
  OdBinaryData data;
  {
    OdStaticRxObject<dwg_round_trip::KindStream> out;
    out.version = 21;
    out.pDb = db();
    out.openWrite(&data);
    out.writeInt16(OdInt16(f.flags));
    for (OdInt32 c : f.counts) out.writeInt32(c);
    for (double v : f.values) out.writeRawDouble(v);
    for (int k = 0; k < 3 + 8; ++k) out.writeDouble(0.25);
    out.truncateToUsed();
  }
  for (bool fix : {false, true})
  {
    SCOPED_TRACE(fix);
    OdDbPolylinePtr p = added<OdDbPolyline>();
    OdStaticRxObject<dwg_round_trip::KindStream> in;
    in.version = 21;
    in.pDb = db();
    in.openRead(&data);
    OdDbPolylineImpl* pImpl = OdDbPolylineImpl::getImpl(p);
    pImpl->readDwgPolylineFields(&in, true);
    ASSERT_EQ(3u, pImpl->m_bulges.length());
    ASSERT_EQ(4u, pImpl->m_widths.length());
    audit_findings_test::Findings findings(fix);
    p->audit(&findings);
    EXPECT_EQ((std::vector<std::wstring>{L"Has 2 vertices, but 3 bulges / num bulges > num "
                                         L"vertices / Set num bulges to num vertices",
                                         L"Has 2 vertices, but 4 widths / num widths > num "
                                         L"vertices / Set num widths to num vertices"}),
              polylineFindings(findings));
    EXPECT_EQ(int(findings.values.size()), findings.numErrors());
    EXPECT_EQ(fix ? findings.numErrors() : 0, findings.numFixes());
    EXPECT_EQ(fix ? 2u : 3u, pImpl->m_bulges.length());
    EXPECT_EQ(fix ? 2u : 4u, pImpl->m_widths.length());
  }
  OdDbPolylinePtr pOne = added<OdDbPolyline>();
  pOne->insertVertexAt(0, OdGePoint2d(3, 4));
  audit_findings_test::Findings findings(true);
  pOne->audit(&findings);
  EXPECT_EQ(std::vector<std::wstring>{L"Has only 1 vertices / Not >= 2 / 1 vertices added"},
            polylineFindings(findings));
  ASSERT_EQ(2u, pOne->vertexCount());
  EXPECT_EQ(OdGePoint2d(3, 4), pOne->pointAt(1));
}

// Up to version 27 the identifiers go into an xrecord of the extension
// dictionary; the load after takes them back and drops the xrecord.
TEST_F(LwPolylineFilingTest, VertexIdentifiersRoundTripThroughAnXrecord)
{
  auto chunksOf = [&](OdDbPolyline* p)
  {
    std::vector<std::vector<OdUInt8>> chunks;
    OdDbObjectPtr pDict = p->extensionDictionary().openObject();
    EXPECT_FALSE(pDict.isNull());
    if (pDict.isNull()) return chunks;
    OdDbXrecordPtr pRecord = OdDbDictionaryPtr(pDict)->getAt(L"ACAD_XREC_ROUNDTRIP").openObject();
    OdResBufPtr pRb = pRecord->resBufChain();
    EXPECT_EQ(102, pRb->restype());
    EXPECT_EQ(L"VERTEXIDENTIFIER", std::wstring(pRb->getString().c_str()));
    for (pRb = pRb->next(); !pRb.isNull(); pRb = pRb->next())
    {
      EXPECT_EQ(310, pRb->restype());
      const OdBinaryData chunk = pRb->getBinaryChunk();
      chunks.push_back(std::vector<OdUInt8>(chunk.begin(), chunk.end()));
    }
    return chunks;
  };
  OdDbPolylinePtr p = OdDbPolylinePtr(addPolyline(true).openObject(kOpenForWrite));
  OdDbPolylineImpl* pImpl = OdDbPolylineImpl::getImpl(p);
  // Nothing is kept for version 29 or with SAVEROUNDTRIP off.
  EXPECT_EQ(eOk, pImpl->downgradeForSave(p, 0, 29));
  EXPECT_TRUE(p->extensionDictionary().isNull());
  m_drawing.m_host.setSAVEROUNDTRIP(false);
  EXPECT_EQ(eOk, pImpl->downgradeForSave(p, 0, 27));
  EXPECT_TRUE(p->extensionDictionary().isNull());
  m_drawing.m_host.setSAVEROUNDTRIP(true);

  EXPECT_EQ(eOk, pImpl->downgradeForSave(p, 0, 27));
  const auto chunks = chunksOf(p);
  ASSERT_EQ(1u, chunks.size());
  EXPECT_EQ((std::vector<OdUInt8>{4, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0}), chunks[0]);
  // As a file of that version reads it back: without identifiers.
  pImpl->m_identifiers.clear();
  EXPECT_EQ(eOk, pImpl->upgradeAfterLoad(p, 0, 27));
  EXPECT_EQ((std::vector<int>{5, 0, 7}), identifiersOf(p));
  EXPECT_TRUE(p->extensionDictionary().isNull());

  // Blocks of more than 127 bytes go in chunks of 127.
  struct SizeCase
  {
    unsigned int identifiers;
    std::vector<size_t> sizes;
  };
  for (const SizeCase& c : {SizeCase{31, {127, 1}}, SizeCase{126, {127, 127, 127, 127, 0}}})
  {
    SCOPED_TRACE(c.identifiers);
    OdDbPolylinePtr q = added<OdDbPolyline>();
    for (unsigned int i = 0; i < c.identifiers; ++i)
      q->insertVertexAt(i, OdGePoint2d(i, 0), 0, -1, -1, int(i + 1));
    EXPECT_EQ(eOk, OdDbPolylineImpl::getImpl(q)->downgradeForSave(q, 1, 23));
    std::vector<size_t> sizes;
    for (const auto& chunk : chunksOf(q)) sizes.push_back(chunk.size());
    EXPECT_EQ(c.sizes, sizes);
    OdDbPolylineImpl::getImpl(q)->m_identifiers.clear();
    EXPECT_EQ(eOk, OdDbPolylineImpl::getImpl(q)->upgradeAfterLoad(q, 1, 23));
    EXPECT_EQ(int(c.identifiers), q->vertexIdentifierAt(c.identifiers - 1));
  }

  // A block whose first word is not its length is ignored, the xrecord
  // dropped all the same; a block for fewer vertices clears the others.
  struct BlockCase
  {
    const char* what;
    std::vector<OdUInt8> block;
    std::vector<int> identifiers;
  };
  const BlockCase blocks[] = {
      {"wrong length word", {3, 0, 0, 0, 9, 0, 0, 0}, {5, 0, 7}},
      {"not whole words", {2, 0, 0, 0, 9, 0, 0}, {5, 0, 7}},
      {"fewer identifiers", {2, 0, 0, 0, 9, 0, 0, 0}, {9, 0, 0}},
      {"more identifiers", {5, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0}, {1, 2, 3}},
      {"empty", {}, {5, 0, 7}},
  };
  for (const BlockCase& c : blocks)
  {
    SCOPED_TRACE(c.what);
    OdDbPolylinePtr q = OdDbPolylinePtr(addPolyline(true).openObject(kOpenForWrite));
    OdDbXrecordPtr pRecord = q->getOrCreateXrecord(L"ACAD_XREC_ROUNDTRIP");
    OdResBufPtr pHead = OdResBuf::newResBuf(102);
    pHead->setString(L"VERTEXIDENTIFIER");
    OdResBufPtr pChunk = OdResBuf::newResBuf(310);
    OdBinaryData bytes;
    for (OdUInt8 b : c.block) bytes.push_back(b);
    pChunk->setBinaryChunk(bytes);
    pHead->setNext(pChunk);
    pRecord->setResBufChain(pHead);
    pRecord.release();
    EXPECT_EQ(eOk, OdDbPolylineImpl::getImpl(q)->upgradeAfterLoad(q, 0, 27));
    EXPECT_EQ(c.identifiers, identifiersOf(q));
    EXPECT_TRUE(q->extensionDictionary().isNull());
  }
}

// With the drawing's FILLMODE off the polyline is drawn unfilled.
TEST_F(LwPolylineFilingTest, FillFollowsTheDrawing)
{
  OdDbPolylinePtr p = OdDbPolylinePtr(addPolyline(true).openObject());
  for (bool fillMode : {true, false})
  {
    OdDbDatabaseImpl::getImpl(db())->m_FILLMODE = fillMode;
    recording_draw::RecordingDraw draw;
    draw.ctx.pDb = db();
    EXPECT_TRUE(p->worldDraw(&draw));
    const std::string fill = "fill " + std::to_string(fillMode ? kOdGiFillAlways : kOdGiFillNever);
    EXPECT_NE(draw.calls.end(), std::find(draw.calls.begin(), draw.calls.end(), fill)) << fillMode;
  }
  OdDbDatabaseImpl::getImpl(db())->m_FILLMODE = true;
}

}  // namespace lw_polyline_filing_test
