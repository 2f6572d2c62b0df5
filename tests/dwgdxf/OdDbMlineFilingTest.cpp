// Multilines in DWG and DXF: round trips of every version and filer kind, the groups written, reading quirks, missing styles and hostile records.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>

#include "ObjectFilingTestSupport.h"
#include "DbAudit.h"
#include "OdBagFiler.h"
#include "OdDbAsciiDxfFilerImpl.h"
#include "OdDbBinaryDxfFilerImpl.h"
#include "OdDbEntity.h"
#include "OdDbMline.h"
#include "OdDbMlineImpl.h"
#include "OdDbMlineStyle.h"
#include "OdError.h"

namespace mline_filing_test
{
using object_filing_test::ObjectFilingTest;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// The bit stream of another filer kind that replaces the value of one
// 16-bit or 32-bit write, counted from the last one of its kind.
class PatchingStream : public dwg_round_trip::KindStream
{
 public:
  int int16Writes = 0, int32Writes = 0;
  int patchInt16At = -1, patchInt32At = -1;
  OdInt16 int16Value = 0;
  OdInt32 int32Value = 0;

  void writeInt16(OdInt16 value) override
  {
    dwg_round_trip::KindStream::writeInt16(int16Writes++ == patchInt16At ? int16Value : value);
  }
  void writeInt32(OdInt32 value) override
  {
    dwg_round_trip::KindStream::writeInt32(int32Writes++ == patchInt32At ? int32Value : value);
  }
};

class MlineFilingTest : public ObjectFilingTest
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
        .add<OdDbMlineStyle>()
        .add<OdDbMline>();
  }
  static void TearDownTestSuite()
  {
    delete s_classes;
    s_classes = nullptr;
  }
  static ScopedClasses* s_classes;

  OdDbObjectId addStyle(const wchar_t* key, int elements)
  {
    OdDbMlineStylePtr pStyle = OdDbMlineStyle::createObject();
    pStyle->setName(key);
    for (int j = 0; j < elements; ++j)
    {
      OdCmColor color;
      color.setColorIndex(OdUInt16(j + 1));
      pStyle->addElement(0.5 - j, color, m_drawing.m_continuous);
    }
    m_drawing.namedDictionary(L"ACAD_MLINESTYLE")->setAt(key, pStyle);
    return pStyle->objectId();
  }
  OdDbObjectId standard()
  {
    if (m_standard.isNull()) m_standard = addStyle(L"Standard", 2);
    return m_standard;
  }
  // A multiline with every field away from its default: breaks, area fill
  // values, flags, scale, justification and a tilted normal.
  OdDbObjectId addMline(const OdGeVector3d& normal = OdGeVector3d(0, 0.6, 0.8))
  {
    OdDbMlinePtr p = added<OdDbMline>();
    p->setStyle(standard());
    p->setJustification(OdDbMline::kTop);
    p->setScale(-1.25);
    for (const OdGePoint3d& point : {OdGePoint3d(0, 0, 0), OdGePoint3d(10, 0, 0), OdGePoint3d(10, 10, 0)})
      p->appendVertex(point);
    p->setClosed(true);
    p->setSuppressEndCaps(true);
    OdMLSegmentArray records;
    p->elementParameters(1, records);
    records[0].m_SegParams.append(2.5);
    records[0].m_SegParams.append(4.0);
    records[1].m_AreaFillParams.append(-3.25);
    p->setElementParameters(1, records);
    p->setNormal(normal);
    return p->objectId();
  }

  // Reads DWG data of the copy filer: eOk, or the code of the error thrown.
  OdResult readKind(OdDbObject* pObject, OdBinaryData& data)
  {
    OdStaticRxObject<dwg_round_trip::KindStream> in;
    in.kind = OdDbFiler::kCopyFiler;
    in.pDb = db();
    in.openRead(&data);
    try
    {
      pObject->dwgIn(&in);
    }
    catch (const OdError& error)
    {
      return error.code();
    }
    return eOk;
  }
  OdBinaryData writePatched(const OdDbObject* pObject, const std::function<void(PatchingStream&)>& patch)
  {
    // A first pass counts the writes of each kind.
    OdBinaryData data;
    OdStaticRxObject<PatchingStream> counter;
    counter.pDb = db();
    counter.openWrite(&data);
    pObject->dwgOut(&counter);
    OdStaticRxObject<PatchingStream> out;
    out.pDb = db();
    out.int16Writes = -counter.int16Writes;
    out.int32Writes = -counter.int32Writes;
    patch(out);
    data.clear();
    out.openWrite(&data);
    pObject->dwgOut(&out);
    out.truncateToUsed();
    return data;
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
    OdSmartPtr<OdDbDxfFiler> pFiler(pReader.get());
    pFiler->setController(&m_loader);
    EXPECT_EQ(0, pFiler->nextGroupCode());
    pFiler->readString();
    return pObject->dxfIn(pFiler);
  }

  OdDbObjectId m_standard;
};
ScopedClasses* MlineFilingTest::s_classes = nullptr;

void expectSameMline(const OdDbMline* a, const OdDbMline* b)
{
  const OdDbMlineImpl* pa = OdDbMlineImpl::getImpl(a);
  const OdDbMlineImpl* pb = OdDbMlineImpl::getImpl(b);
  EXPECT_NEAR(pa->m_scale, pb->m_scale, 1e-12);
  EXPECT_EQ(pa->m_justification, pb->m_justification);
  EXPECT_TRUE(pa->m_basePoint.isEqualTo(pb->m_basePoint, OdGeTol(1e-12)));
  EXPECT_TRUE(pa->m_normal.isEqualTo(pb->m_normal, OdGeTol(1e-12)));
  EXPECT_EQ(pa->filedFlags(), pb->m_flags);
  EXPECT_EQ(pa->m_elementCount, pb->m_elementCount);
  EXPECT_EQ(pa->m_styleId, pb->m_styleId);
  ASSERT_EQ(pa->m_vertices.size(), pb->m_vertices.size());
  for (std::size_t i = 0; i < pa->m_vertices.size(); ++i)
  {
    SCOPED_TRACE(i);
    const OdMLVertex& va = pa->m_vertices[i];
    const OdMLVertex& vb = pb->m_vertices[i];
    EXPECT_TRUE(va.m_position.isEqualTo(vb.m_position, OdGeTol(1e-12)));
    EXPECT_TRUE(va.m_direction.isEqualTo(vb.m_direction, OdGeTol(1e-12)));
    EXPECT_TRUE(va.m_miter.isEqualTo(vb.m_miter, OdGeTol(1e-12)));
    ASSERT_EQ(va.m_segments.size(), vb.m_segments.size());
    for (unsigned j = 0; j < va.m_segments.size(); ++j)
    {
      SCOPED_TRACE(j);
      const OdMLSegment& sa = va.m_segments[j];
      const OdMLSegment& sb = vb.m_segments[j];
      ASSERT_EQ(sa.m_SegParams.size(), sb.m_SegParams.size());
      for (unsigned k = 0; k < sa.m_SegParams.size(); ++k) EXPECT_NEAR(sa.m_SegParams[k], sb.m_SegParams[k], 1e-12);
      ASSERT_EQ(sa.m_AreaFillParams.size(), sb.m_AreaFillParams.size());
      for (unsigned k = 0; k < sa.m_AreaFillParams.size(); ++k)
        EXPECT_NEAR(sa.m_AreaFillParams[k], sb.m_AreaFillParams[k], 1e-12);
    }
  }
}

// ---------------------------------------------------------------------------
// DWG

TEST_F(MlineFilingTest, DwgRoundTripsEveryVersionAndFilerKind)
{
  for (const OdGeVector3d& normal : {OdGeVector3d(0, 0.6, 0.8), OdGeVector3d(0, 0, -1)})
  {
    const OdDbObjectId id = addMline(normal);
    // The search bit of the flags is never filed.
    OdDbMlineImpl::getImpl(OdDbMlinePtr(id.openObject()))->m_flags |= OdDbMlineImpl::kNoCapsSearch;
    dwgRoundTrips<OdDbMline>(id, [](const OdDbMline* a, const OdDbMline* b, int, bool) { expectSameMline(a, b); });
  }
  // Version 16 uses the same layout.
  OdDbMlinePtr pSource = addMline().openObject();
  OdBinaryData data = writeFile(pSource, 16);
  OdDbMlinePtr pBack = added<OdDbMline>();
  readFile(pBack, data, 16);
  expectSameMline(pSource, pBack);
  EXPECT_EQ(OdDbMlineImpl::kHasVertices | OdDbMlineImpl::kClosed | OdDbMlineImpl::kSuppressEndCaps,
            OdDbMlineImpl::getImpl(pBack)->m_flags);
}

// A multiline whose records fall short of its element count is filed with
// empty records, so that the reader stays in step with the data.
TEST_F(MlineFilingTest, DwgWritesExactlyTheElementCountOfRecords)
{
  OdDbMlinePtr p = addMline().openObject(kOpenForWrite);
  OdMLSegmentArray one(1);
  one.resize(1);
  one[0].m_SegParams.append(1.0);
  p->setElementParameters(0, one);
  OdBinaryData data = dwg_round_trip::writeStream(db(), p, OdDbFiler::kCopyFiler, 33);
  OdDbMlinePtr pBack = added<OdDbMline>();
  ASSERT_EQ(eOk, readKind(pBack, data));
  OdMLSegmentArray records;
  pBack->elementParameters(0, records);
  ASSERT_EQ(2u, records.size());
  EXPECT_EQ(1u, records[0].m_SegParams.size());
  EXPECT_TRUE(records[1].m_SegParams.isEmpty());
  EXPECT_EQ(3, pBack->vertexCount());
}

TEST_F(MlineFilingTest, DwgNullStyleTakesTheDefaultStyle)
{
  standard();
  const OdDbObjectId other = addStyle(L"Other", 3);
  OdDbMlinePtr p = addMline().openObject(kOpenForWrite);
  OdDbMlineImpl::getImpl(p)->m_styleId = OdDbObjectId();
  objects_test::Findings findings;
  m_controller.setAuditInfo(&findings);
  OdBinaryData data = writeFile(p, 27);
  OdDbMlinePtr pBack = added<OdDbMline>();
  readFile(pBack, data, 27);
  m_controller.setAuditInfo(nullptr);
  EXPECT_EQ(standard(), pBack->style());
  // The drawing has no layers: the entity base reports the layer as well.
  std::size_t at = findings.values.size();
  for (std::size_t i = 0; i < findings.values.size(); ++i)
    if (findings.values[i].find(L"MLineStyle") != std::wstring::npos) at = i;
  ASSERT_LT(at, findings.values.size());
  EXPECT_EQ(L"MLineStyle Id (0) / Invalid / Standard", findings.values[at]);
  EXPECT_EQ(L"AcDbMline" + std::wstring(text(oddbIdToString(pBack->objectId()))), findings.names[at]);

  // Without a "Standard" style the first style of the dictionary.
  m_drawing.namedDictionary(L"ACAD_MLINESTYLE")->remove(L"Standard");
  data = dwg_round_trip::writeStream(db(), p, OdDbFiler::kCopyFiler, 33);
  OdDbMlinePtr pOther = added<OdDbMline>();
  ASSERT_EQ(eOk, readKind(pOther, data));
  EXPECT_EQ(other, pOther->style());
}

TEST_F(MlineFilingTest, DwgHostileCounts)
{
  OdDbMlinePtr pSource = addMline().openObject();
  struct Case
  {
    const char* name;
    // Counted back from the last write of its kind: -1 is the last.
    int int16At;
    OdInt16 int16Value;
    int int32At;
    OdInt32 int32Value;
    bool negative;
  } cases[] = {
      {"negative vertex count", 0, 0, -1, -1, true},
      {"vertex count beyond the data", 0, 0, -1, 0x7FFFFFFF, false},
      {"negative parameter count", -2, -1, 0, 0, true},
      {"parameter count beyond the data", -2, 32767, 0, 0, false},
      {"negative area fill count", -1, -5, 0, 0, true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdBinaryData data = writePatched(pSource, [&](PatchingStream& out) {
      out.patchInt16At = c.int16At;
      out.int16Value = c.int16Value;
      out.patchInt32At = c.int32At;
      out.int32Value = c.int32Value;
    });
    OdDbMlinePtr pBack = added<OdDbMline>();
    const OdResult res = readKind(pBack, data);
    if (c.negative)
      EXPECT_EQ(eObjectImproperlyRead, res);
    else
      EXPECT_NE(eOk, res);
  }
}

TEST_F(MlineFilingTest, DwgNonFiniteValuesAreNeutralised)
{
  OdDbMlinePtr p = addMline().openObject(kOpenForWrite);
  OdDbMlineImpl* pImpl = OdDbMlineImpl::getImpl(p);
  pImpl->m_scale = kNaN;
  pImpl->m_basePoint.set(kInf, 1, 2);
  pImpl->m_normal.set(kNaN, 0, 1);
  pImpl->m_vertices[0].m_position.set(1, -kInf, 3);
  pImpl->m_vertices[0].m_direction.set(kNaN, 1, 0);
  pImpl->m_vertices[1].m_segments[0].m_SegParams[0] = kInf;
  pImpl->m_vertices[1].m_segments[1].m_AreaFillParams[0] = kNaN;
  for (int version : {21, 33})
  {
    SCOPED_TRACE(version);
    OdBinaryData data = writeFile(p, version);
    OdDbMlinePtr pBack = added<OdDbMline>();
    readFile(pBack, data, version);
    // The stream itself reads such values as 0.0.
    EXPECT_TRUE(std::isfinite(pBack->scale()));
    EXPECT_EQ(OdGeVector3d::kZAxis, pBack->normal());
    EXPECT_EQ(OdGePoint3d(0, 1, 2), OdDbMlineImpl::getImpl(pBack)->m_basePoint);
    EXPECT_EQ(OdGePoint3d(1, 0, 3), pBack->vertexPosition(0));
    EXPECT_EQ(OdGeVector3d(0, 1, 0), pBack->vertexDirection(0));
    OdMLSegmentArray records;
    pBack->elementParameters(1, records);
    EXPECT_EQ(0.0, records[0].m_SegParams[0]);
    EXPECT_EQ(0.0, records[1].m_AreaFillParams[0]);
  }
}

TEST_F(MlineFilingTest, DwgRecordsCutShort)
{
  OdDbMlinePtr pSource = addMline().openObject();
  const OdBinaryData whole = dwg_round_trip::writeStream(db(), pSource, OdDbFiler::kCopyFiler, 33);
  for (OdUInt32 keep : {OdUInt32(0), OdUInt32(whole.size() / 3), OdUInt32(whole.size() / 2), OdUInt32(whole.size() - 8)})
  {
    OdBinaryData cut = whole;
    cut.resize(keep);
    OdDbMlinePtr pBack = added<OdDbMline>();
    EXPECT_NE(eOk, readKind(pBack, cut)) << keep << " of " << whole.size();
  }
}

// ---------------------------------------------------------------------------
// DXF

TEST_F(MlineFilingTest, DxfRoundTripsBothFilers)
{
  for (const OdGeVector3d& normal : {OdGeVector3d(0, 0.6, 0.8), OdGeVector3d(0, 0, 1)})
  {
    const OdDbObjectId id = addMline(normal);
    for (int version : {23, 33})
    {
      for (bool binary : {false, true})
      {
        SCOPED_TRACE(std::to_string(version) + (binary ? " binary" : " ascii"));
        const std::string dxf = binary ? writeDxfWith<OdDbBinaryDxfFilerImpl>(id, version)
                                       : writeDxfWith<OdDbAsciiDxfFilerImpl>(id, version);
        OdDbMlinePtr pBack = added<OdDbMline>();
        const OdResult res = binary ? readDxfWith<OdDbBinaryDxfFilerImpl>(pBack, dxf, version)
                                    : readDxfWith<OdDbAsciiDxfFilerImpl>(pBack, dxf, version);
        ASSERT_EQ(eOk, res);
        OdDbMlinePtr pSource = id.openObject();
        expectSameMline(pSource, pBack);
      }
    }
  }
}

TEST_F(MlineFilingTest, DxfGroupsWritten)
{
  const OdDbObjectId id = addMline(OdGeVector3d(0, 0, 1));
  OdDbMlineImpl::getImpl(OdDbMlinePtr(id.openObject()))->m_flags = OdDbMlineImpl::kNoCapsSearch | 0x4;
  const std::string dxf = dxfOf(id);
  for (const std::string& present :
       {std::string("100\nAcDbMline\n2\nStandard\n340\n"), std::string("40\n-1.25\n70\n0\n71\n5\n72\n3\n73\n2\n10\n"),
        std::string("210\n0.0\n220\n0.0\n230\n1.0\n11\n"), std::string("74\n4\n41\n"), std::string("75\n1\n42\n-3.25\n")})
  {
    EXPECT_NE(std::string::npos, dxf.find(present)) << present << "\n" << dxf;
  }
  // Without vertices the vertex bit is clear whatever was stored.
  OdDbMlinePtr pEmpty = added<OdDbMline>();
  pEmpty->setStyle(standard());
  OdDbMlineImpl::getImpl(pEmpty)->m_flags = 0x3;
  const OdDbObjectId empty = pEmpty->objectId();
  pEmpty.release();
  EXPECT_NE(std::string::npos, dxfOf(empty).find("71\n2\n72\n0\n"));

  // Nothing of the multiline reaches an R12 file.
  const std::string r12 = dxfOf(id, 16);
  EXPECT_EQ(std::string::npos, r12.find("AcDbMline"));
  EXPECT_EQ(std::string::npos, r12.find("\n11\n"));

  // A style that does not open stops the writer.
  OdDbMlineImpl::getImpl(OdDbMlinePtr(id.openObject()))->m_styleId = m_drawing.m_continuous;
  EXPECT_THROW(writeDxf(id, 33), OdError);
}

TEST_F(MlineFilingTest, DxfReadingQuirks)
{
  // Hexadecimal handle text.
  char handle[32];
  std::snprintf(handle, sizeof handle, "%llX", (unsigned long long)OdUInt64(standard().getHandle()));
  const std::string start = "0\nMLINE\n100\nAcDbEntity\n8\n0\n100\nAcDbMline\n2\nStandard\n340\n" +
                            std::string(handle) + "\n40\n2.0\n73\n1\n";
  // Counts before any vertex: the values after them are read by their own
  // codes; a 41 group then is no parameter.
  {
    OdDbMlinePtr p = added<OdDbMline>();
    ASSERT_EQ(eOk, readDxf(p, start + "74\n2\n41\n9.0\n40\n3.0\n11\n1\n21\n2\n31\n0\n74\n1\n41\n0.5\n75\n0\n0\nEOF\n", 33));
    EXPECT_EQ(3.0, p->scale());
    EXPECT_EQ(std::vector<double>{0.5}, std::vector<double>(OdDbMlineImpl::getImpl(p)->m_vertices[0].m_segments[0].m_SegParams.begin(),
                                                            OdDbMlineImpl::getImpl(p)->m_vertices[0].m_segments[0].m_SegParams.end()));
    EXPECT_EQ(standard(), p->style());
  }
  // Values that follow a count are parameters whatever their codes.
  {
    OdDbMlinePtr p = added<OdDbMline>();
    ASSERT_EQ(eOk, readDxf(p, start + "11\n1\n21\n2\n31\n0\n74\n2\n42\n1.5\n40\n7.0\n75\n1\n41\n4.0\n0\nEOF\n", 33));
    EXPECT_EQ(2.0, p->scale());
    const OdMLSegment& record = OdDbMlineImpl::getImpl(p)->m_vertices[0].m_segments[0];
    EXPECT_EQ(2u, record.m_SegParams.size());
    EXPECT_EQ(1.5, record.m_SegParams[0]);
    EXPECT_EQ(7.0, record.m_SegParams[1]);
    EXPECT_EQ(1u, record.m_AreaFillParams.size());
    EXPECT_EQ(4.0, record.m_AreaFillParams[0]);
  }
  // Not-a-number and infinite values.
  {
    OdDbMlinePtr p = added<OdDbMline>();
    ASSERT_EQ(eOk, readDxf(p, "0\nMLINE\n100\nAcDbMline\n340\n" + std::string(handle) +
                                  "\n40\nnan\n73\n1\n10\n1e400\n20\n1\n30\n0\n210\nnan\n220\n0\n230\n1\n"
                                  "11\nnan\n21\n2\n31\n0\n12\n1e400\n22\n0\n32\n0\n74\n2\n41\n-1e400\n41\n0\n75\n0\n0\nEOF\n",
                           33));
    EXPECT_TRUE(std::isfinite(p->scale()));
    EXPECT_EQ(OdGePoint3d(0, 1, 0), OdDbMlineImpl::getImpl(p)->m_basePoint);
    EXPECT_EQ(OdGeVector3d::kZAxis, p->normal());
    EXPECT_EQ(OdGePoint3d(0, 2, 0), p->vertexPosition(0));
    EXPECT_EQ(OdGeVector3d(0, 0, 0), p->vertexDirection(0));
    EXPECT_EQ(0.0, OdDbMlineImpl::getImpl(p)->m_vertices[0].m_segments[0].m_SegParams[0]);
  }
}

TEST_F(MlineFilingTest, DxfHostileCountsAreRefused)
{
  char handle[32];
  std::snprintf(handle, sizeof handle, "%llX", (unsigned long long)OdUInt64(standard().getHandle()));
  const std::string start = "0\nMLINE\n100\nAcDbMline\n340\n" + std::string(handle) + "\n";
  const std::string vertex = "11\n1\n21\n2\n31\n0\n";
  const std::string record = "74\n2\n41\n0.5\n41\n0\n75\n0\n";
  struct Case
  {
    const char* name;
    std::string groups;
  } cases[] = {
      {"negative element count", "73\n-1\n" + vertex},
      {"element count above a byte", "73\n300\n" + vertex},
      {"negative vertex count", "72\n-4\n73\n1\n" + vertex + record},
      {"negative parameter count", "73\n1\n" + vertex + "74\n-2\n75\n0\n"},
      {"parameter count past the record", "73\n1\n" + vertex + "74\n30000\n41\n1\n41\n2\n"},
      {"negative area fill count", "73\n1\n" + vertex + "74\n0\n75\n-7\n"},
      {"more records than elements", "73\n1\n" + vertex + record + record},
      {"fewer records than elements", "73\n2\n" + vertex + record},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdDbMlinePtr p = added<OdDbMline>();
    EXPECT_EQ(eObjectImproperlyRead, readDxf(p, start + c.groups + "0\nEOF\n", 33));
    EXPECT_EQ(0, OdDbMlineImpl::getImpl(p)->vertexCount());
  }
}

// Without group 340 the drawing's "Standard" style is set after reading
// (at once without a DXF loader) and the repair is reported.
TEST_F(MlineFilingTest, DxfWithoutStyleGetsTheStandardStyle)
{
  standard();
  const std::string groups = "0\nMLINE\n100\nAcDbMline\n73\n2\n11\n1\n21\n2\n31\n0\n74\n1\n41\n0.5\n75\n0\n74\n1\n41\n-0.5\n75\n0\n0\nEOF\n";
  objects_test::Findings findings;
  OdDbMlinePtr p = added<OdDbMline>();
  ASSERT_EQ(eOk, readDxf(p, groups, 33, &findings));
  EXPECT_EQ(standard(), p->style());
  EXPECT_EQ(std::vector<std::wstring>{L"MLineStyle Id (0) / Invalid / Standard"}, findings.values);
  EXPECT_EQ(1, findings.numErrors());

  // Styles, but none named "Standard": the null style, and the load goes on.
  addStyle(L"Other", 2);
  m_drawing.namedDictionary(L"ACAD_MLINESTYLE")->remove(L"Standard");
  OdDbMlinePtr q = added<OdDbMline>();
  ASSERT_EQ(eOk, readDxf(q, groups, 33));
  EXPECT_TRUE(q->style().isNull());
}
}  // namespace mline_filing_test
