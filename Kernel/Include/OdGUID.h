// 128-bit globally unique identifiers and their text forms.
#ifndef OD_ODGUID_H
#define OD_ODGUID_H

#include <cstring>

#include "OdaCommon.h"

class OdString;

// Sixteen bytes: bytes 0-3 are the first field as a little-endian 32-bit number,
// bytes 4-5 and 6-7 the second and third fields as little-endian 16-bit numbers,
// bytes 8-15 the last field in text order. Default-constructed: all zero.
class OdGUID
{
 public:
  OdGUID() { std::memset(m_data, 0, sizeof(m_data)); }
  // Copies 16 bytes from `bytes`.
  explicit OdGUID(const OdUInt8* bytes) { std::memcpy(m_data, bytes, sizeof(m_data)); }

  const OdUInt8* data() const { return m_data; }
  OdUInt8* data() { return m_data; }

  bool operator==(const OdGUID& other) const
  {
    return std::memcmp(m_data, other.m_data, sizeof(m_data)) == 0;
  }
  bool operator!=(const OdGUID& other) const { return !(*this == other); }

 private:
  OdUInt8 m_data[16];
};

// Text of a GUID in one of five forms (lower-case hexadecimal, zero-padded):
//   0  xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
//   1  xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx
//   2  {xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}
//   3  (xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx)
//   4  {xxxxxxxx,xxxx,xxxx,{xx,xx,xx,xx,xx,xx,xx,xx}}
// Throws OdError(eNotHandled) for any other form number.
OdString odGuidToString(const OdGUID& guid, int form);

#endif  // OD_ODGUID_H
