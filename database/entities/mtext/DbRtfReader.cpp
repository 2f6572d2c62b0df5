// The character reader of rich text (RTF): a NUL-terminated wide string handed out one character at a time.
#include "DbRtfReader.h"

#include <cstdint>

OdDbRtfVBase::~OdDbRtfVBase() = default;

OdDbRtfReader::~OdDbRtfReader() = default;

void OdDbRtfReader::setInput(const OdChar* input)
{
  m_pInput = input;
  m_position = 0;
}

bool OdDbRtfReader::readChar(OdChar& ch, bool* pSurrogate, OdChar* pSecond)
{
  if (!m_pInput || m_position == UINT32_MAX || m_pInput[m_position] == 0) return false;
  ch = m_pInput[m_position++];
  if (ch >= 0xD800 && ch <= 0xDFFF && pSurrogate)
  {
    *pSurrogate = true;
    if (pSecond)
    {
      *pSecond = 0;
      if (m_position != UINT32_MAX && m_pInput[m_position] != 0) *pSecond = m_pInput[m_position++];
    }
  }
  return true;
}

void OdDbRtfReader::unreadChar()
{
  if (m_position > 0) --m_position;
}
