// Basic integer and character types shared by every library of the system.
#ifndef OD_ODACOMMON_H
#define OD_ODACOMMON_H

#include <cstddef>
#include <cstdint>

typedef std::int8_t OdInt8;
typedef std::uint8_t OdUInt8;
typedef std::int16_t OdInt16;
typedef std::uint16_t OdUInt16;
typedef std::int32_t OdInt32;
typedef std::uint32_t OdUInt32;
typedef std::int64_t OdInt64;
typedef std::uint64_t OdUInt64;
typedef OdUInt8 OdUInt8;
typedef bool OdBool;

// Wide characters are the platform's 32-bit wchar_t; they hold UTF-16 code units.
typedef wchar_t OdChar;

#endif  // OD_ODACOMMON_H
