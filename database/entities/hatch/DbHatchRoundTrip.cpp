// The hatch round-trip filer, which keeps DWG-filed values as a chain of result buffers, and the
// hatch boundary edge operations of the hatch round-trip data.
#include "DbHatchRoundTrip.h"

#include <cmath>

#include "Ge/OdGeCurve2d.h"
#include "Ge/OdGeScale3d.h"
#include "OdDbHandle.h"
#include "OdError.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(HatchXDataFiler, OdDbDwgFiler)

namespace
{
const int kInt16Code = 1070;
const int kInt32Code = 1071;
const int kDoubleCode = 1040;
const int kHandleCode = 1005;
const OdInt32 kRoundTripLoopFlag = 0x100;
}  // namespace

HatchXDataFiler::~HatchXDataFiler() = default;

OdResBuf* HatchXDataFiler::next(int code)
{
  OdResBufPtr pNext = m_pCurrent.isNull() ? OdResBufPtr() : m_pCurrent->next();
  if (pNext.isNull()) throw OdError(eInvalidResBuf);
  m_pCurrent = pNext;
  if (code != 0 && pNext->restype() != code) throw OdError(eInvalidResBuf);
  return pNext.get();
}

OdResBuf* HatchXDataFiler::append(int code)
{
  OdResBufPtr pItem = OdResBuf::newResBuf(code);
  if (!m_pCurrent.isNull()) m_pCurrent->setNext(pItem.get());
  m_pCurrent = pItem;
  return pItem.get();
}

OdDbObjectId HatchXDataFiler::readId()
{
  // Ids of id buffers come back as they are; a handle needs the filer's
  // database, which this filer has not.
  return next(0)->getObjectId(database());
}

OdDbFiler::FilerType HatchXDataFiler::filerType() const
{
  return kCopyFiler;
}

void HatchXDataFiler::seek(OdInt64, SeekType) {}

OdUInt64 HatchXDataFiler::tell() const
{
  return 0;
}

bool HatchXDataFiler::readBool()
{
  return next(kInt16Code)->getInt16() != 0;
}

OdString HatchXDataFiler::readString()
{
  return OdString();
}

void HatchXDataFiler::readBytes(void*, OdUInt32) {}

OdInt8 HatchXDataFiler::readInt8()
{
  return 0;
}

OdUInt8 HatchXDataFiler::readUInt8()
{
  return 0;
}

OdInt16 HatchXDataFiler::readInt16()
{
  OdResBuf* pItem = next(0);
  if (pItem->restype() == kInt16Code) return pItem->getInt16();
  if (pItem->restype() == kInt32Code) return OdInt16(pItem->getInt32());
  throw OdError(eInvalidResBuf);
}

OdInt32 HatchXDataFiler::readInt32()
{
  return next(kInt32Code)->getInt32();
}

OdInt64 HatchXDataFiler::readInt64()
{
  throw OdError(eNotApplicable);
}

double HatchXDataFiler::readDouble()
{
  return next(kDoubleCode)->getDouble();
}

OdDbHandle HatchXDataFiler::readDbHandle()
{
  return next(0)->getHandle();
}

OdDbObjectId HatchXDataFiler::readSoftOwnershipId()
{
  return readId();
}

OdDbObjectId HatchXDataFiler::readHardOwnershipId()
{
  return readId();
}

OdDbObjectId HatchXDataFiler::readHardPointerId()
{
  return readId();
}

OdDbObjectId HatchXDataFiler::readSoftPointerId()
{
  return readId();
}

OdGePoint2d HatchXDataFiler::readPoint2d()
{
  const double x = readDouble();
  const double y = readDouble();
  return OdGePoint2d(x, y);
}

OdGePoint3d HatchXDataFiler::readPoint3d()
{
  const double x = readDouble();
  const double y = readDouble();
  const double z = readDouble();
  return OdGePoint3d(x, y, z);
}

OdGeVector2d HatchXDataFiler::readVector2d()
{
  const double x = readDouble();
  const double y = readDouble();
  return OdGeVector2d(x, y);
}

OdGeVector3d HatchXDataFiler::readVector3d()
{
  const double x = readDouble();
  const double y = readDouble();
  const double z = readDouble();
  return OdGeVector3d(x, y, z);
}

OdGeScale3d HatchXDataFiler::readScale3d()
{
  return OdGeScale3d(1.0, 1.0, 1.0);
}

void HatchXDataFiler::writeBool(bool value)
{
  append(kInt16Code)->setInt16(value ? 1 : 0);
}

void HatchXDataFiler::writeString(const OdString&) {}

void HatchXDataFiler::writeBytes(const void*, OdUInt32) {}

void HatchXDataFiler::writeInt8(OdInt8) {}

void HatchXDataFiler::writeUInt8(OdUInt8) {}

void HatchXDataFiler::writeInt16(OdInt16 value)
{
  append(kInt16Code)->setInt16(value);
}

void HatchXDataFiler::writeInt32(OdInt32 value)
{
  append(kInt32Code)->setInt32(value);
}

void HatchXDataFiler::writeInt64(OdInt64)
{
  throw OdError(eNotApplicable);
}

void HatchXDataFiler::writeDouble(double value)
{
  append(kDoubleCode)->setDouble(value);
}

void HatchXDataFiler::writeDbHandle(const OdDbHandle& value)
{
  append(kHandleCode)->setHandle(value);
}

void HatchXDataFiler::writeSoftOwnershipId(const OdDbObjectId& id)
{
  append(kHandleCode)->setHandle(id.getHandle());
}

void HatchXDataFiler::writeHardOwnershipId(const OdDbObjectId& id)
{
  append(kHandleCode)->setHandle(id.getHandle());
}

void HatchXDataFiler::writeSoftPointerId(const OdDbObjectId& id)
{
  append(kHandleCode)->setHandle(id.getHandle());
}

void HatchXDataFiler::writeHardPointerId(const OdDbObjectId& id)
{
  append(kHandleCode)->setHandle(id.getHandle());
}

void HatchXDataFiler::writePoint2d(const OdGePoint2d& value)
{
  writeDouble(value.x);
  writeDouble(value.y);
}

void HatchXDataFiler::writePoint3d(const OdGePoint3d& value)
{
  writeDouble(value.x);
  writeDouble(value.y);
  writeDouble(value.z);
}

void HatchXDataFiler::writeVector2d(const OdGeVector2d& value)
{
  writeDouble(value.x);
  writeDouble(value.y);
}

void HatchXDataFiler::writeVector3d(const OdGeVector3d& value)
{
  writeDouble(value.x);
  writeDouble(value.y);
  writeDouble(value.z);
}

void HatchXDataFiler::writeScale3d(const OdGeScale3d&) {}

void oddbRegisterHatchRoundTripClasses()
{
  HatchXDataFiler::registerClass();
}

void oddbUnregisterHatchRoundTripClasses()
{
  HatchXDataFiler::unregisterClass();
}

// Hatch boundary edges ---------------------------------------------------------------------

int oddbHatchEdgeTypeCode(const OdGeCurve2d* pEdge)
{
  if (!pEdge) return -1;
  switch (pEdge->type())
  {
    case OdGe::kLineSeg2d:
      return 1;
    case OdGe::kCircArc2d:
      return 2;
    case OdGe::kEllipArc2d:
      return 3;
    case OdGe::kNurbCurve2d:
      return 4;
    default:
      return -1;
  }
}

namespace
{
const OdGeLineSeg2d* segmentAt(const OdDbHatchSegmentLoops& loops, OdInt32 loop, OdInt32 edge)
{
  if (loop < 0 || std::size_t(loop) >= loops.size()) return nullptr;
  if (edge < 0 || std::size_t(edge) >= loops[loop].size()) return nullptr;
  return &loops[loop][edge];
}

bool samePoint(const OdGePoint2d& a, const OdGePoint2d& b)
{
  return std::fabs(a.x - b.x) <= 1e-10 && std::fabs(a.y - b.y) <= 1e-10;
}
}  // namespace

bool OdDbHatchEdgeEndLess::operator()(const OdDbHatchEdgeEndRef& a,
                                      const OdDbHatchEdgeEndRef& b) const
{
  const OdGeLineSeg2d* pA = segmentAt(m_loops, a.loop, a.edge);
  const OdGeLineSeg2d* pB = segmentAt(m_loops, b.loop, b.edge);
  // References to no edge come first, so that sorting stays a strict order.
  if (!pA || !pB) return !pA && pB;
  const OdGePoint2d p = a.end == 0 ? pA->endPoint() : pA->startPoint();
  const OdGePoint2d q = b.end == 0 ? pB->endPoint() : pB->startPoint();
  if (p.x < q.x - m_tolerance) return true;
  if (p.x > q.x + m_tolerance) return false;
  return p.y < q.y - m_tolerance;
}

bool oddbHatchSegmentsMatch(OdInt32 edge1, OdInt32 edge2, OdInt32 loop1, OdInt32 loop2,
                            const OdDbHatchSegmentLoops& loops)
{
  const OdGeLineSeg2d* pFirst = segmentAt(loops, loop1, edge1);
  const OdGeLineSeg2d* pSecond = segmentAt(loops, loop2, edge2);
  if (!pFirst || !pSecond) return false;
  const OdGePoint2d s1 = pFirst->startPoint(), e1 = pFirst->endPoint();
  const OdGePoint2d s2 = pSecond->startPoint(), e2 = pSecond->endPoint();
  return (samePoint(s1, s2) && samePoint(e1, e2)) || (samePoint(s1, e2) && samePoint(e1, s2));
}

void oddbSetHatchLoopRoundTripFlag(OdDbHatchImpl::Loop& loop)
{
  loop.m_nType |= kRoundTripLoopFlag;
}

void oddbClearHatchLoopRoundTripFlag(OdDbHatchImpl::Loop& loop)
{
  loop.m_nType &= ~kRoundTripLoopFlag;
}

bool oddbHasHatchLoopRoundTripFlag(const OdDbHatchImpl::Loop& loop)
{
  return (loop.m_nType & kRoundTripLoopFlag) != 0;
}
