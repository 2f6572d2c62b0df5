// OdDwgR21Stream: the bit stream of the R21 family, whose texts are 16-bit units.
#ifndef OD_ODDWGR21STREAM_H
#define OD_ODDWGR21STREAM_H

#include "OdDwgStream.h"

// Texts: a 16-bit bit-coded length, then one raw 16-bit unit per character.
class OdDwgR21Stream : public OdDwgStream
{
 public:
  OdString readString() override;
  void writeString(const OdString& value) override;
  // As the base, but an array it sets up grows by 5 % instead of doubling.
  void openWrite(OdBinaryData* pArray) override;
};

#endif  // OD_ODDWGR21STREAM_H
