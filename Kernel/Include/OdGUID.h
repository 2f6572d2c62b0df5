// 128-bit globally unique identifiers and their text forms.
#ifndef OD_ODGUID_H
#define OD_ODGUID_H

#include <cstring>

#include "OdaCommon.h"

class OdString;

// Sixteen bytes: bytes 0-3 are the first field as a little-endian 32-bit number,
// bytes 4-5 and 6-7 the second and third fields as little-endian 16-bit numbers,
// bytes 8-15 the last field in text order. Default-constructed: all zero (kNull).
class OdGUID
{
 public:
  constexpr OdGUID() : m_data{} {}
  // Copies 16 bytes from `bytes`.
  explicit OdGUID(const OdUInt8* bytes) { std::memcpy(m_data, bytes, sizeof(m_data)); }
  // From the first three fields and the eight bytes of the last field; only the
  // low 16 bits of the second and third numbers and the low 8 bits of each byte
  // number are used.
  OdGUID(OdUInt32 first, unsigned int second, unsigned int third, unsigned int b0,
         unsigned int b1, unsigned int b2, unsigned int b3, unsigned int b4, unsigned int b5,
         unsigned int b6, unsigned int b7);
  // From the first three fields and a pointer to the eight bytes of the last field.
  OdGUID(OdUInt32 first, unsigned int second, unsigned int third, const OdUInt8* lastField);
  // From a text in any of the five forms of toString, in either case. The marks
  // "-", "{", "}", "(", ")" and "," are skipped; then the fields are read in
  // order as up to 8, 4, 4 and eight times 2 hexadecimal digits. Reading stops at
  // the first other character, and every field not read is 0.
  explicit OdGUID(const OdString& text);

  // The text of the identifier, lower-case hexadecimal and zero-padded:
  //   0  xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
  //   1  xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx
  //   2  {xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}
  //   3  (xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx)
  //   4  {xxxxxxxx,xxxx,xxxx,{xx,xx,xx,xx,xx,xx,xx,xx}}
  // Throws OdError(eNotHandled) for any other form number.
  OdString toString(int form) const;

  const OdUInt8* data() const { return m_data; }
  OdUInt8* data() { return m_data; }

  // Ordered by the 16 stored bytes as unsigned numbers from byte 0 on; as the
  // first fields are stored least significant byte first, this is not the order
  // of the texts.
  bool operator<(const OdGUID& other) const
  {
    return std::memcmp(m_data, other.m_data, sizeof(m_data)) < 0;
  }
  bool operator>(const OdGUID& other) const { return other < *this; }
  bool operator<=(const OdGUID& other) const { return !(other < *this); }
  bool operator>=(const OdGUID& other) const { return !(*this < other); }
  bool operator==(const OdGUID& other) const
  {
    return std::memcmp(m_data, other.m_data, sizeof(m_data)) == 0;
  }
  bool operator!=(const OdGUID& other) const { return !(*this == other); }

  // The identifier whose 16 bytes are all zero.
  static const OdGUID kNull;

 private:
  OdUInt8 m_data[16];
};

// The same as guid.toString(form).
OdString odGuidToString(const OdGUID& guid, int form);

#endif  // OD_ODGUID_H
