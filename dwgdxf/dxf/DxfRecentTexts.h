// DxfRecentTexts: short texts of a DXF file decoded lately, kept with their
// bytes so that names repeating from record to record are decoded once.
#ifndef OD_DXFRECENTTEXTS_H
#define OD_DXFRECENTTEXTS_H

#include <cstddef>
#include <cstring>

#include "OdString.h"

// A few slots filled in turn. The decoded strings are shared with the
// readers, which copy them on change as every string does.
class DxfRecentTexts
{
 public:
  // The decoded text of `length` bytes in `codePage`, if decoded lately.
  const OdString* find(const char* pBytes, std::size_t length, int codePage) const
  {
    if (length > kMaxLength) return nullptr;
    for (const Slot& slot : m_slots)
      if (slot.length == length && slot.codePage == codePage && std::memcmp(slot.bytes, pBytes, length) == 0)
        return &slot.text;
    return nullptr;
  }
  // Keeps a short text in the next slot; longer ones are not kept.
  void remember(const char* pBytes, std::size_t length, int codePage, const OdString& text)
  {
    if (length > kMaxLength) return;
    Slot& slot = m_slots[m_next];
    m_next = (m_next + 1) % kSlots;
    std::memcpy(slot.bytes, pBytes, length);
    slot.length = length;
    slot.codePage = codePage;
    slot.text = text;
  }

 private:
  static const std::size_t kMaxLength = 32;
  static const int kSlots = 16;
  struct Slot
  {
    char bytes[kMaxLength];
    std::size_t length = kMaxLength + 1;  // matches nothing
    int codePage = -1;
    OdString text;
  };
  Slot m_slots[kSlots];
  int m_next = 0;
};

#endif  // OD_DXFRECENTTEXTS_H
