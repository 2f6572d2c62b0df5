// GrDataDrawer: plays a proxy graphics stream back through a world draw.
#ifndef OD_GRDATADRAWER_H
#define OD_GRDATADRAWER_H

#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"
#include "OdBinaryData.h"
#include "OdDbObjectId.h"
#include "OdFlatMemStream.h"
#include "OdStaticRxObject.h"
#include "OdString.h"

class OdDbDatabase;
class OdDbEntityImpl;
class OdGiWorldDraw;

// A stack object over the caller's bytes, which must outlive it. Each record
// becomes one call on the draw's geometry or sub-entity traits. Playing never
// fails towards the caller: a damaged record is skipped or ends playback, and
// model transforms the stream pushed are popped again after an error.
//
// Every count and length of a record is checked against the bytes of the
// record before it sizes anything, so no record makes the player allocate
// more than the stream holds. Doubles whose exponent field is all zeros or
// all ones (zero, subnormal, infinity, NaN) are read as 0.0.
class GrDataDrawer : public OdStaticRxObject<OdFlatMemStream>
{
 public:
  // A player over a byte array; pDb resolves table indexes, handles and the
  // code page and may be null (then the draw's context is asked).
  GrDataDrawer(const OdBinaryData& bytes, OdDbDatabase* pDb);
  GrDataDrawer(const OdUInt8* pBytes, OdUInt32 nBytes, OdDbDatabase* pDb);
  // A player over the graphics an entity keeps, with the entity's database.
  explicit GrDataDrawer(const OdDbEntityImpl* pEntityImpl);
  ~GrDataDrawer() override;
  GrDataDrawer(const GrDataDrawer&) = delete;
  GrDataDrawer& operator=(const GrDataDrawer&) = delete;

  // Plays the whole stream into pWd; always true.
  bool play(OdGiWorldDraw* pWd);

  // Whether the last play met damaged data.
  bool hadError() const { return m_bError; }

  // Reading operations of the handlers; all advance the position. Reads past
  // the stream throw OdError eEndOfFile, reads past the current record's end
  // throw OdError eInvalidInput (and end playback).
  const OdUInt8* takeBytes(OdUInt64 n);
  OdInt32 readInt32();
  OdUInt32 readUInt32() { return OdUInt32(readInt32()); }
  bool readBool() { return readInt32() != 0; }
  OdUInt8 readByte();
  double readDouble();
  OdGePoint3d readPoint();
  OdGeVector3d readVector();
  OdGePoint2d readPoint2d();
  OdGeMatrix3d readMatrix();
  // Arrays in scratch blocks that live until the record ends; the count is
  // checked against the record before anything is allocated.
  OdGePoint3d* readPoints(OdUInt32 n);
  OdGeVector3d* readVectors(OdUInt32 n);
  OdGePoint2d* readPoint2ds(OdUInt32 n);
  OdUInt16* readShorts(OdUInt32 n);
  OdInt32* readInts(OdUInt32 n);
  OdInt64 readMarker();
  // The narrow text and its padding; the bytes without the zero.
  OdAnsiString readAnsiString();
  OdString readWideString();
  OdDbObjectId readHandleId();
  // 0 when the record or the stream has ended where the word would begin.
  OdInt32 readOptionalInt32();
  void skip(OdUInt64 n);
  // Memory for the current record, freed when the record ends.
  void* scratch(OdUInt64 nBytes);
  // Bytes left in the current record.
  OdUInt64 recordRemaining() const;

  // Table lookups of the handlers (null without a database).
  OdDbObjectId layerAt(OdInt16 index, bool bDefaultLayerZero);
  OdDbObjectId linetypeAt(OdInt16 index, bool bDefaultByLayer);
  OdDbObjectId plotStyleAt(OdUInt32 index);
  OdDbDatabase* database() const { return m_pDb; }
  OdUInt32 recordStart() const { return m_recordStart; }
  OdUInt32 recordEnd() const { return m_recordEnd; }

  typedef void (*Handler)(GrDataDrawer* pDrawer, OdGiWorldDraw* pWd);
  // One handler per opcode 0-51.
  static const Handler handlers[52];

  // Counts model transforms the stream pushes and pops.
  void notePush() { ++m_pushed; }
  void notePop() { --m_pushed; }

 private:
  struct ScratchBlock
  {
    ScratchBlock* pNext;
  };
  void freeScratch();
  const OdUInt8* checkedBytes(OdUInt64 n);

  OdDbDatabase* m_pDb = nullptr;
  OdUInt32 m_recordEnd = 0;
  OdUInt32 m_opcode = 0;
  OdInt32 m_pushed = 0;
  ScratchBlock* m_pScratch = nullptr;
  OdUInt32 m_recordStart = 0;
  bool m_bError = false;
  bool m_bOverRead = false;
};

#endif  // OD_GRDATADRAWER_H
