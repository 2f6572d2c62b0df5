// The value kinds of DXF group codes.
#ifndef OD_ODDXFCODE_H
#define OD_ODDXFCODE_H

namespace OdDxfCode
{
enum Type
{
  kUnknown = 0,
  kName = 1,
  kString = 2,
  kBool = 3,
  kInteger8 = 4,   // kept sign-extended in 16 bits
  kInteger16 = 5,
  kInteger32 = 6,
  kDouble = 7,
  kAngle = 8,      // radians in memory
  kPoint = 9,
  kBinaryChunk = 10,
  kLayerName = 11,
  kHandle = 12,    // hexadecimal text
  kObjectId = 13,  // the id kinds hold a 64-bit handle value
  kSoftPointerId = 14,
  kHardPointerId = 15,
  kSoftOwnershipId = 16,
  kHardOwnershipId = 17,
  kInteger64 = 18
};
}  // namespace OdDxfCode

typedef OdDxfCode::Type OdDxfCodeType;

// The kind of a group code; codes outside -6..479, 999..1071 and 5000..5020
// are kUnknown.
OdDxfCodeType oddbDxfCodeType(int code);

#endif  // OD_ODDXFCODE_H
