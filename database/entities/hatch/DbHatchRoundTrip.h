// The hatch round-trip filer, which keeps DWG-filed values as a chain of result buffers, and the
// hatch boundary edge operations of the hatch round-trip data.
#ifndef OD_DBHATCHROUNDTRIP_H
#define OD_DBHATCHROUNDTRIP_H

#include <vector>

#include "Ge/OdGeLineSeg2d.h"
#include "OdDbDwgFiler.h"
#include "OdDbHatchImpl.h"
#include "OdResBuf.h"

class OdGeCurve2d;

// A DWG filer whose values are result buffers: a writer appends one buffer
// per value behind the current one (1070 16-bit and bool, 1071 32-bit, 1040
// double, 1005 handle and id); a reader takes the buffer after the current
// one, and OdError eInvalidResBuf when there is none or it is of another
// code. Strings, bytes, 8-bit values, scales and raw 64-bit values are not
// kept (they read back as empty, 0 or (1, 1, 1)); 64-bit integers throw
// eNotApplicable both ways. It has no controller, so no database: ids come
// back only from id buffers, a handle buffer read as an id throws
// eNoDatabase.
class HatchXDataFiler : public OdDbDwgFiler
{
 public:
  ODRX_DECLARE_MEMBERS(HatchXDataFiler);

  HatchXDataFiler() = default;
  // The writer starts on a head buffer, the reader on the buffer before its
  // first value.
  explicit HatchXDataFiler(OdResBuf* pCurrent) : m_pCurrent(pCurrent) {}
  ~HatchXDataFiler() override;

  // The buffer last written or read.
  OdResBufPtr current() const { return m_pCurrent; }

  FilerType filerType() const override;
  void seek(OdInt64 offset, SeekType origin) override;
  OdUInt64 tell() const override;

  bool readBool() override;
  OdString readString() override;
  void readBytes(void* pDest, OdUInt32 count) override;
  OdInt8 readInt8() override;
  OdUInt8 readUInt8() override;
  OdInt16 readInt16() override;
  OdInt32 readInt32() override;
  OdInt64 readInt64() override;
  double readDouble() override;
  OdDbHandle readDbHandle() override;
  OdDbObjectId readSoftOwnershipId() override;
  OdDbObjectId readHardOwnershipId() override;
  OdDbObjectId readHardPointerId() override;
  OdDbObjectId readSoftPointerId() override;
  OdGePoint2d readPoint2d() override;
  OdGePoint3d readPoint3d() override;
  OdGeVector2d readVector2d() override;
  OdGeVector3d readVector3d() override;
  OdGeScale3d readScale3d() override;

  void writeBool(bool value) override;
  void writeString(const OdString& value) override;
  void writeBytes(const void* pSource, OdUInt32 count) override;
  void writeInt8(OdInt8 value) override;
  void writeUInt8(OdUInt8 value) override;
  void writeInt16(OdInt16 value) override;
  void writeInt32(OdInt32 value) override;
  void writeInt64(OdInt64 value) override;
  void writeDouble(double value) override;
  void writeDbHandle(const OdDbHandle& value) override;
  void writeSoftOwnershipId(const OdDbObjectId& id) override;
  void writeHardOwnershipId(const OdDbObjectId& id) override;
  void writeSoftPointerId(const OdDbObjectId& id) override;
  void writeHardPointerId(const OdDbObjectId& id) override;
  void writePoint2d(const OdGePoint2d& value) override;
  void writePoint3d(const OdGePoint3d& value) override;
  void writeVector2d(const OdGeVector2d& value) override;
  void writeVector3d(const OdGeVector3d& value) override;
  void writeScale3d(const OdGeScale3d& value) override;

 private:
  // The next buffer, which must have the code (any code for 0).
  OdResBuf* next(int code);
  OdResBuf* append(int code);
  OdDbObjectId readId();

  OdResBufPtr m_pCurrent;
};
typedef OdSmartPtr<HatchXDataFiler> HatchXDataFilerPtr;

// The class of the hatch round-trip filer, with the database module.
void oddbRegisterHatchRoundTripClasses();
void oddbUnregisterHatchRoundTripClasses();

// The edge type code of a boundary edge: 1 line, 2 circular arc, 3 elliptic
// arc, 4 spline; -1 for any other curve (and for null).
int oddbHatchEdgeTypeCode(const OdGeCurve2d* pEdge);

// Boundary loops of line segments, as the end-point operations see them.
typedef std::vector<std::vector<OdGeLineSeg2d>> OdDbHatchSegmentLoops;

// One end of one edge: the loop, the edge in the loop, and which end (0 the
// end point, other values the start point).
struct OdDbHatchEdgeEndRef
{
  OdInt32 loop;
  OdInt32 edge;
  OdInt32 end;
};

// Orders edge ends by x, then (for x equal within the tolerance) by y. A
// reference to no edge of the loops sorts before every other one.
class OdDbHatchEdgeEndLess
{
 public:
  OdDbHatchEdgeEndLess(const OdDbHatchSegmentLoops& loops, double tolerance)
      : m_loops(loops), m_tolerance(tolerance)
  {
  }
  bool operator()(const OdDbHatchEdgeEndRef& a, const OdDbHatchEdgeEndRef& b) const;

 private:
  const OdDbHatchSegmentLoops& m_loops;
  double m_tolerance;
};

// Whether two edges are the same segment, in the same or in the opposite
// direction (each coordinate within 1e-10); false when an index names no
// edge.
bool oddbHatchSegmentsMatch(OdInt32 edge1, OdInt32 edge2, OdInt32 loop1, OdInt32 loop2,
                            const OdDbHatchSegmentLoops& loops);

// Loop flag 0x100 of the hatch round-trip code, among a hatch loop's flags.
void oddbSetHatchLoopRoundTripFlag(OdDbHatchImpl::Loop& loop);
void oddbClearHatchLoopRoundTripFlag(OdDbHatchImpl::Loop& loop);
bool oddbHasHatchLoopRoundTripFlag(const OdDbHatchImpl::Loop& loop);

#endif  // OD_DBHATCHROUNDTRIP_H
