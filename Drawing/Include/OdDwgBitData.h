// OdDwgBitData: a run of bits kept in bytes, most significant bit first.
#ifndef OD_ODDWGBITDATA_H
#define OD_ODDWGBITDATA_H

#include "OdBinaryData.h"

// bytes holds ceil(bitCount / 8) bytes; the low bits of the last byte are padding.
struct OdDwgBitData
{
  OdBinaryData bytes;
  OdUInt64 bitCount = 0;

  // Appends `strings` behind these bits as the string data of an object of the
  // R21 layout: the string bits, their size in 15-bit groups and a flag bit 1 (a
  // single 0 bit when `strings` is empty).
  void appendStrings(const OdDwgBitData& strings);
  // The reverse: moves the string data found at the end of these bits into
  // `strings` and drops it, its size groups and the flag bit from these bits.
  void splitStrings(OdDwgBitData& strings);
};

#endif  // OD_ODDWGBITDATA_H
