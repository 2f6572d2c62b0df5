// The character reader of rich text (RTF): a NUL-terminated wide string handed out one character at a time.
#ifndef OD_DBRTFREADER_H
#define OD_DBRTFREADER_H

#include "OdaCommon.h"

// The root of the rich-text classes: only the virtual destructor.
class OdDbRtfVBase
{
 public:
  virtual ~OdDbRtfVBase();
};

// Hands out the characters of a NUL-terminated wide string one by one. The
// string is not owned and must outlive the reading.
class OdDbRtfReader : private OdDbRtfVBase
{
 public:
  ~OdDbRtfReader() override;

  // Starts reading the input at its first character; null reads as empty.
  void setInput(const OdChar* input);
  // The next character; false at the terminating NUL, where the position
  // stays. A character in 0xD800-0xDFFF sets *pSurrogate (when asked for) and
  // takes the character after it as *pSecond (when asked for) unless that is
  // the NUL, which leaves *pSecond 0.
  bool readChar(OdChar& ch, bool* pSurrogate = nullptr, OdChar* pSecond = nullptr);
  // One character back; nothing at the start.
  void unreadChar();

 protected:
  const OdChar* m_pInput = nullptr;
  OdUInt32 m_position = 0;
};

#endif  // OD_DBRTFREADER_H
