// OdTrueTypeFontDescriptor: the request that names a font by file name and typeface.
#ifndef OD_ODTRUETYPEFONTDESCRIPTOR_H
#define OD_ODTRUETYPEFONTDESCRIPTOR_H

#include "OdString.h"
#include "OdaCommon.h"

// A plain value: flags word, file name, typeface and kind.
class OdTrueTypeFontDescriptor
{
 public:
  enum Flags
  {
    kBold = 0x2000000,
    kItalic = 0x1000000,
    kCharsetMask = 0xFF00,      // bits 8-15: character set
    kPitchAndFamilyMask = 0xFF  // bits 0-7: pitch and family
  };
  // Kind 1: the cap height is measured on "M" instead of "A".
  enum Kind
  {
    kDefault = 0,
    kCapHeightFromM = 1
  };

  OdTrueTypeFontDescriptor() = default;
  OdTrueTypeFontDescriptor(OdUInt32 flags, const OdString& fileName, const OdString& typeface,
                           OdUInt32 kind = kDefault)
      : m_flags(flags), m_fileName(fileName), m_typeface(typeface), m_kind(kind)
  {
  }

  OdUInt32 flags() const { return m_flags; }
  void setFlags(OdUInt32 flags) { m_flags = flags; }
  bool isBold() const { return (m_flags & kBold) != 0; }
  bool isItalic() const { return (m_flags & kItalic) != 0; }
  int charset() const { return int((m_flags & kCharsetMask) >> 8); }
  int pitchAndFamily() const { return int(m_flags & kPitchAndFamilyMask); }

  const OdString& fileName() const { return m_fileName; }
  void setFileName(const OdString& fileName) { m_fileName = fileName; }
  const OdString& typeface() const { return m_typeface; }
  void setTypeface(const OdString& typeface) { m_typeface = typeface; }

  OdUInt32 kind() const { return m_kind; }
  void setKind(OdUInt32 kind) { m_kind = kind; }

 private:
  OdUInt32 m_flags = 0;
  OdString m_fileName;
  OdString m_typeface;
  OdUInt32 m_kind = kDefault;
};

#endif  // OD_ODTRUETYPEFONTDESCRIPTOR_H
