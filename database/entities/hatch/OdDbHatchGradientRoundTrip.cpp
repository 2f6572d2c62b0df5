// Gradients of hatches across older file versions: the round-trip record saved with them and read back after a load.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "Ge/OdGeCurve2d.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeLineSeg2d.h"
#include "Ge/OdGeSegmentChain2d.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbHatch.h"
#include "OdDbHatchImpl.h"
#include "OdDbHostAppServices.h"
#include "OdDbXrecord.h"
#include "OdError.h"
#include "OdResBuf.h"

namespace
{
const wchar_t kRoundTripRecord[] = L"ACAD_XREC_ROUNDTRIP";
// Versions up to this one keep no gradient in the hatch part.
constexpr int kLastVersionWithoutGradients = 23;
// Versions up to this one get the round-trip record.
constexpr int kLastVersionWithRecord = 24;
// A chunk longer than this is split in two.
constexpr int kLongestChunk = 127;

// Little-endian bytes of the record.
class ChunkWriter
{
 public:
  void int32(OdInt32 value) { bytes(&value, 4); }
  void int16(OdInt16 value) { bytes(&value, 2); }
  void real(double value) { bytes(&value, 8); }
  void bytes(const void* pData, size_t size)
  {
    const auto* p = static_cast<const OdUInt8*>(pData);
    m_data.insert(m_data.end(), p, p + size);
  }
  void patch32(size_t offset, OdInt32 value) { std::memcpy(&m_data[offset], &value, 4); }
  size_t size() const { return m_data.size(); }
  std::vector<OdUInt8> m_data;
};

// Reads a chunk; false once a read would pass its end.
class ChunkReader
{
 public:
  explicit ChunkReader(const OdBinaryData& data) : m_data(data) {}
  bool bytes(void* pOut, size_t size)
  {
    if (!m_ok || size > m_data.size() - m_at) return m_ok = false;
    std::memcpy(pOut, m_data.asArrayPtr() + m_at, size);
    m_at += size;
    return true;
  }
  OdInt32 int32()
  {
    OdInt32 value = 0;
    bytes(&value, 4);
    return value;
  }
  OdInt16 int16()
  {
    OdInt16 value = 0;
    bytes(&value, 2);
    return value;
  }
  double real()
  {
    double value = 0.0;
    bytes(&value, 8);
    return value;
  }
  OdString narrow(OdInt32 length)
  {
    if (length <= 0 || size_t(length) > m_data.size() - m_at)
    {
      m_ok = false;
      return OdString();
    }
    std::string text(reinterpret_cast<const char*>(m_data.asArrayPtr() + m_at), size_t(length - 1));
    m_at += size_t(length);
    OdString result;
    for (char c : text) result += wchar_t(OdUInt8(c));
    return result;
  }
  bool atEnd() const { return m_at == m_data.size(); }
  bool ok() const { return m_ok; }

 private:
  const OdBinaryData& m_data;
  size_t m_at = 0;
  bool m_ok = true;
};

OdResBufPtr chunkBuffer(const std::vector<OdUInt8>& data, size_t size)
{
  OdResBufPtr pChunk = OdResBuf::newResBuf(1004);
  OdBinaryData bytes;
  bytes.resize(OdUInt32(size));
  for (size_t i = 0; i < size; ++i) bytes[OdUInt32(i)] = data[i];
  pChunk->setBinaryChunk(bytes);
  return pChunk;
}

OdResBufPtr tagBuffer(const wchar_t* tag)
{
  OdResBufPtr pTag = OdResBuf::newResBuf(102);
  pTag->setString(OdString(tag));
  return pTag;
}

// The narrow form of a name: one byte per character.
std::string narrowName(const OdString& name)
{
  std::string text;
  for (const wchar_t* p = name.c_str(); *p; ++p) text += char(*p);
  return text;
}

bool saveRoundTrip(const OdDbDatabase* pDb)
{
  const OdDbHostAppServices* pServices = pDb ? pDb->appServices() : nullptr;
  return !pServices || const_cast<OdDbHostAppServices*>(pServices)->getSAVEROUNDTRIP();
}
}  // namespace

namespace
{
// One colour record of the gradient chunk.
void readGradientColor(ChunkReader& in, OdCmColor& color)
{
  in.int32();
  in.int16();
  in.int16();
  color.setColor(OdUInt32(in.int32()));
  const OdInt32 flags = in.int32();
  const OdInt32 nameLength = in.int32();
  OdString colorName, bookName;
  if (flags & 1) colorName = in.narrow(nameLength);
  const OdInt32 bookLength = in.int32();
  if (flags & 2) bookName = in.narrow(bookLength);
  if (!colorName.isEmpty() || !bookName.isEmpty()) color.setNames(colorName, bookName);
}

struct GradientFields
{
  double angle = 0.0;
  double shift = 0.0;
  bool oneColor = true;
  double tint = 0.0;
  double values[2] = {0.0, 0.0};
  OdCmColor colors[2];
};
}  // namespace

void OdDbHatchImpl::writeGradientRecord(OdDbObject* pHatch)
{
  if (m_gradientColors.length() < 2 || m_gradientValues.length() < 2) throw OdError_InvalidIndex();
  ChunkWriter out;
  out.int32(0);
  out.int32(2);
  out.int32(1);
  out.int32(0);
  out.real(m_dPatternAngle);
  out.real(m_dGradientShift);
  out.int32(m_bOneColorGradient ? 1 : 0);
  out.real(m_dGradientTint);
  out.int32(OdInt32(m_gradientColors.length()));
  for (unsigned i = 0; i < 2; ++i)
  {
    out.real(m_gradientValues[i]);
    out.int32(24);
    out.int16(1);
    out.int16(0);
    out.int32(OdInt32(m_gradientColors[i].color()));
    out.int32(0);
    out.int32(0);
    out.int32(0);
  }
  OdResBufPtr pHead = tagBuffer(L"Gradient1");
  OdResBufPtr pLast = pHead;
  const std::string name = narrowName(m_sGradientName);
  if (out.size() + name.size() + 5 > size_t(kLongestChunk))
  {
    const size_t headSize = out.size();
    out.patch32(0, 88);
    out.patch32(4, 3);
    OdResBufPtr pFirst = chunkBuffer(out.m_data, headSize);
    pLast->setNext(pFirst.get());
    OdResBufPtr pTag = tagBuffer(L"Gradient4");
    pFirst->setNext(pTag.get());
    pLast = pTag;
    out.m_data.resize(8);
    out.patch32(0, 0);
    out.patch32(4, 4);
  }
  out.int32(OdInt32(name.size() + 1));
  out.bytes(name.c_str(), name.size() + 1);
  out.patch32(0, OdInt32(out.size()));
  OdResBufPtr pChunk = chunkBuffer(out.m_data, out.size());
  pLast->setNext(pChunk.get());

  OdDbXrecordPtr pRecord = pHatch->getOrCreateXrecord(OdString(kRoundTripRecord));
  pRecord->setResBufChain(pHead.get());
}

namespace
{
// The sample points of a curve over its whole interval as segments; with
// exactEnd the last point is the exact end of the curve.
void appendSampled(const OdGeCurve2d& curve, bool exactEnd, OdArray<OdGeLineSeg2d>& segments)
{
  OdGeInterval interval(1e-12);
  curve.getInterval(interval);
  if (!interval.isBounded()) return;
  OdGePoint2dArray points;
  curve.appendSamplePoints(interval.lowerBound(), interval.upperBound(), 0.0, points);
  if (exactEnd && !points.isEmpty()) points.last() = curve.evalPoint(interval.upperBound());
  for (unsigned i = 1; i < points.length(); ++i) segments.append(OdGeLineSeg2d(points[i - 1], points[i]));
}

bool samePoint(const OdGePoint2d& a, const OdGePoint2d& b)
{
  return std::fabs(a.x - b.x) <= 1e-10 && std::fabs(a.y - b.y) <= 1e-10;
}

// Both ends equal, in the same or in the reverse order.
bool sameSegment(const OdGeLineSeg2d& a, const OdGeLineSeg2d& b)
{
  return (samePoint(a.startPoint(), b.startPoint()) && samePoint(a.endPoint(), b.endPoint())) ||
         (samePoint(a.startPoint(), b.endPoint()) && samePoint(a.endPoint(), b.startPoint()));
}

// Whether loop h, entered at segment k, runs through the segments of loop i.
bool loopsMatch(const OdArray<OdGeLineSeg2d>& i, const OdArray<OdGeLineSeg2d>& h, unsigned k)
{
  const unsigned u = i.length();
  if (u == 1) return true;
  bool forward = sameSegment(i[1], h[(k + 1) % u]);
  for (unsigned j = 2; j < u && forward; ++j) forward = sameSegment(i[j], h[(k + j) % u]);
  if (forward) return true;
  bool backward = sameSegment(i[1], h[(k + u - 1) % u]);
  for (unsigned j = 2; j < u && backward; ++j) backward = sameSegment(i[j], h[(k + u - j) % u]);
  return backward;
}
}  // namespace

OdUInt32 OdDbHatchImpl::loopSegments(OdArray<OdArray<OdGeLineSeg2d> >& segments) const
{
  segments.clear();
  OdUInt32 total = 0;
  for (const Loop& loop : m_loops)
  {
    OdArray<OdGeLineSeg2d> loopSegments;
    if (loop.isPolyline())
    {
      if (loop.m_pPolyline) appendSampled(*loop.m_pPolyline, false, loopSegments);
    }
    else if (loop.m_pEdges)
    {
      for (const OdGeCurve2d* pEdge : *loop.m_pEdges)
      {
        if (!pEdge) continue;
        if (pEdge->type() == OdGe::kLineSeg2d)
          loopSegments.append(*static_cast<const OdGeLineSeg2d*>(pEdge));
        else if (pEdge->type() == OdGe::kCircArc2d || pEdge->type() == OdGe::kEllipArc2d ||
                 pEdge->type() == OdGe::kNurbCurve2d)
          appendSampled(*pEdge, true, loopSegments);
      }
    }
    total += loopSegments.length();
    segments.append(loopSegments);
  }
  return total;
}

void OdDbHatchImpl::markDuplicateLoops()
{
  OdArray<OdArray<OdGeLineSeg2d> > segments;
  if (loopSegments(segments) == 0) return;
  // Of a group of identical loops the first one not excluded stays; each
  // other loop of as many segments that runs through the same ones, from any
  // segment and in either direction, is excluded.
  for (unsigned i = 0; i < m_loops.length(); ++i)
  {
    const OdArray<OdGeLineSeg2d>& mine = segments[i];
    const unsigned u = mine.length();
    if ((m_loops[i].m_nType & OdDbHatch::kDuplicate) || u == 0) continue;
    const OdGePoint2d start = mine[0].startPoint();
    for (unsigned h = 0; h < m_loops.length(); ++h)
    {
      const OdArray<OdGeLineSeg2d>& other = segments[h];
      if (h == i || other.length() != u) continue;
      for (unsigned k = 0; k < u; ++k)
      {
        const bool entered = samePoint(start, other[k].startPoint()) || samePoint(start, other[k].endPoint());
        if (entered && loopsMatch(mine, other, k))
        {
          m_loops[h].m_nType |= OdDbHatch::kDuplicate;
          break;
        }
      }
    }
  }
}

OdResult OdDbHatchImpl::downgradeForSave(OdDbObject* pObject, int saveType, int version)
{
  if (version <= kLastVersionWithoutGradients)
  {
    if (m_bGradient && !m_gradientColors.isEmpty())
    {
      pObject->assertWriteEnabled();
      m_color.setColor(m_gradientColors[0].color());
    }
    if (m_color.colorMethod() == OdCmEntityColor::kByColor && saveType == 0 && version > 16 &&
        saveRoundTrip(pObject->database()))
    {
      pObject->assertWriteEnabled();
      const OdUInt32 rgb = m_color.color();
      m_color.setColorIndex(OdCmEntityColor::lookUpACI(OdUInt8(rgb >> 16), OdUInt8(rgb >> 8), OdUInt8(rgb)));
    }
  }
  if (version <= kLastVersionWithRecord && m_bGradient && saveRoundTrip(pObject->database()))
  {
    pObject->assertWriteEnabled();
    writeGradientRecord(pObject);
  }
  return OdDbEntityImpl::downgradeForSave(pObject, saveType, version);
}

OdResult OdDbHatchImpl::upgradeAfterLoad(OdDbObject* pObject, int saveType, int version, OdAuditInfo* pAuditInfo)
{
  const OdResult result = OdDbEntityImpl::upgradeAfterLoad(pObject, saveType, version, pAuditInfo);
  OdDbDictionaryPtr pDictionary = pObject->extensionDictionary().openObject(kOpenForWrite);
  if (pDictionary.isNull())
  {
    if (version <= kLastVersionWithoutGradients && m_bSolidFill) markDuplicateLoops();
    return result;
  }
  OdDbObjectPtr pEntry = pDictionary->openAt(OdString(kRoundTripRecord), kOpenForWrite);
  OdDbXrecord* pXrecord = dynamic_cast<OdDbXrecord*>(pEntry.get());
  if (!pXrecord) return result;
  OdDbXrecordPtr pRecord(pXrecord);
  const OdResBufPtr pChain = pRecord->resBufChain();
  const OdResBufPtr pFirst = pChain.isNull() ? OdResBufPtr() : pChain->next();
  // The record as the save writes it: a binary chunk after the tag (and,
  // split, another after a second tag). Another record is dropped unread.
  if (!pFirst.isNull() && pFirst->restype() == 1004)
  {
    const OdBinaryData first = pFirst->getBinaryChunk();
    ChunkReader in(first);
    for (int i = 0; i < 4; ++i) in.int32();
    GradientFields fields;
    fields.angle = in.real();
    fields.shift = in.real();
    fields.oneColor = in.int32() != 0;
    fields.tint = in.real();
    in.int32();
    for (int i = 0; i < 2; ++i)
    {
      fields.values[i] = in.real();
      readGradientColor(in, fields.colors[i]);
    }
    OdBinaryData second;
    ChunkReader* pNameReader = &in;
    ChunkReader secondReader(second);
    if (in.ok() && in.atEnd())
    {
      const OdResBufPtr pTag = pFirst->next();
      const OdResBufPtr pSecond = pTag.isNull() ? OdResBufPtr() : pTag->next();
      if (!pSecond.isNull() && pSecond->restype() == 1004) second = pSecond->getBinaryChunk();
      secondReader.int32();
      secondReader.int32();
      pNameReader = &secondReader;
    }
    const OdInt32 nameLength = pNameReader->int32();
    const OdString name = pNameReader->narrow(nameLength);
    if (in.ok() && pNameReader->ok())
    {
      m_bGradient = true;
      m_dPatternAngle = fields.angle;
      m_dGradientShift = fields.shift;
      m_bOneColorGradient = fields.oneColor;
      m_dGradientTint = fields.tint;
      m_gradientColors.resize(2);
      m_gradientValues.resize(2);
      for (unsigned i = 0; i < 2; ++i)
      {
        m_gradientColors[i] = fields.colors[i];
        m_gradientValues[i] = fields.values[i];
      }
      m_sGradientName = name;
    }
  }
  pRecord->erase();
  pRecord.release();
  pDictionary.release();
  pObject->releaseExtensionDictionary();
  if (version <= kLastVersionWithoutGradients && m_bSolidFill) markDuplicateLoops();
  return result;
}
