// OdDwgFileSplitStream: the object stream of R13-R18 files, data and handle references apart.
#ifndef OD_ODDWGFILESPLITSTREAM_H
#define OD_ODDWGFILESPLITSTREAM_H

#include "OdDwgFileStream.h"
#include "OdStaticRxObject.h"

// Bit positions of the parts of one object.
struct OdDwgSplitStreamPos
{
  OdUInt64 data = 0;
  OdUInt64 strings = 0;
  OdUInt64 handles = 0;
};

// An object is data bits, then its handle references; a 32-bit field near the
// start (reserveEndBit) holds the bit where the references begin. While writing,
// the references go to a second array and are joined behind the data when the
// object is finished (truncateToUsed); while reading, locateStreams finds them.
// With setSplit(false) references stay inline in the data.
class OdDwgFileSplitStream : public OdDwgFileStream
{
 public:
  ODRX_DECLARE_MEMBERS(OdDwgFileSplitStream);

  OdDwgFileSplitStream();
  // Cuts a data array still attached for writing to the current position.
  ~OdDwgFileSplitStream() override;

  // Relative codes count from the handle of currentObject; codes 0, 1, 7, 9, 11
  // and 13-15 throw OdError eDwgFileNeedsRecovery (169). An ownership reference
  // to an object without owner makes currentObject its owner.
  OdDbObjectId readReferenceCode(int* pKind) override;
  OdDbObjectId readSoftOwnershipId() override;
  OdDbObjectId readHardOwnershipId() override;
  OdDbObjectId readHardPointerId() override;
  OdDbObjectId readSoftPointerId() override;
  // Ownership references to null or erased objects keep no handle.
  void writeSoftOwnershipId(const OdDbObjectId& id) override;
  void writeHardOwnershipId(const OdDbObjectId& id) override;
  void writeSoftPointerId(const OdDbObjectId& id) override;
  void writeHardPointerId(const OdDbObjectId& id) override;
  // Writing: fills the end-bit field, appends the references and cuts the array.
  void truncateToUsed() override;

  void attachRead(OdBinaryData* pArray, OdDbFilerController* pController) override;
  void attachReadBits(OdDwgBitData* pBits, OdDbFilerController* pController) override;
  // References are written inline until attachWriteSplit or setSplit(true).
  void attachWrite(OdBinaryData* pArray, OdDbFilerController* pController) override;
  // Reads the end-bit field at the position: the data end there, the
  // references begin there.
  void locateStreams() override;

  virtual OdDwgSplitStreamPos positions() const;
  virtual void seekPositions(const OdDwgSplitStreamPos& positions);
  // The stream of texts; null in this layout.
  virtual OdDwgStream* stringStream();

  void attachWriteSplit(OdBinaryData* pData, OdBinaryData* pHandles,
                        OdDbFilerController* pController);
  void setSplit(bool split);
  // Writes a 32-bit placeholder for the end-bit field and remembers where.
  void reserveEndBit();
  // A soft pointer to target, relative to base where that is shorter.
  void writeRelativeSoftPointer(const OdDbObjectId& base, const OdDbObjectId& target);

  OdDbObjectId currentObject() const { return m_currentObject; }
  void setCurrentObject(const OdDbObjectId& id) { m_currentObject = id; }
  // The end of the object's data as read by locateStreams.
  OdUInt64 dataEndBit() const { return m_dataEndBit; }
  void setDataEndBit(OdUInt64 endBit) { m_dataEndBit = endBit; }

 protected:
  // Appends the handle stream's bytes at the current position.
  void appendHandles();

  OdDwgFileStream* m_pHandleStream;
  OdUInt64 m_endBitFieldPos = 0;
  OdUInt64 m_dataEndBit = 0;
  OdDbObjectId m_currentObject;
  OdStaticRxObject<OdDwgFileStream> m_handles;
};

#endif  // OD_ODDWGFILESPLITSTREAM_H
