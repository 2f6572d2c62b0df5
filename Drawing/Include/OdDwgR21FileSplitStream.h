// OdDwgR21FileSplitStream: the object stream of R21 files, with texts in a stream of their own.
#ifndef OD_ODDWGR21FILESPLITSTREAM_H
#define OD_ODDWGR21FILESPLITSTREAM_H

#include "OdDwgFileSplitStream.h"
#include "OdDwgR21Stream.h"

// An object is data bits | text bits, their size and a has-texts bit | handle
// references, the end-bit field pointing at the references.
class OdDwgR21FileSplitStream : public OdDwgFileSplitStream
{
 public:
  ODRX_DECLARE_MEMBERS(OdDwgR21FileSplitStream);

  OdDwgR21FileSplitStream() = default;

  OdString readString() override;
  void writeString(const OdString& value) override;
  void truncateToUsed() override;
  void attachRead(OdBinaryData* pArray, OdDbFilerController* pController) override;
  void locateStreams() override;
  OdDwgSplitStreamPos positions() const override;
  void seekPositions(const OdDwgSplitStreamPos& positions) override;
  OdDwgStream* stringStream() override;

  void attachWriteSplit(OdBinaryData* pData, OdBinaryData* pHandles, OdBinaryData* pStrings,
                        OdDbFilerController* pController);

 protected:
  OdStaticRxObject<OdDwgR21Stream> m_strings;
};

#endif  // OD_ODDWGR21FILESPLITSTREAM_H
