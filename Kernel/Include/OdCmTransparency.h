// OdCmTransparency: the transparency of entities and drawing traits, one 32-bit value.
#ifndef OD_ODCMTRANSPARENCY_H
#define OD_ODCMTRANSPARENCY_H

#include "OdaCommon.h"

// Holds the packed 32-bit word as it is stored and passed; 0 by default.
class OdCmTransparency
{
public:
  constexpr OdCmTransparency() = default;
  constexpr explicit OdCmTransparency(OdUInt32 value) : m_value(value) {}

  // The packed word.
  constexpr OdUInt32 serializeOut() const { return m_value; }
  void serializeIn(OdUInt32 value) { m_value = value; }

  bool operator==(const OdCmTransparency& other) const { return m_value == other.m_value; }
  bool operator!=(const OdCmTransparency& other) const { return m_value != other.m_value; }

private:
  OdUInt32 m_value = 0;
};

#endif  // OD_ODCMTRANSPARENCY_H
