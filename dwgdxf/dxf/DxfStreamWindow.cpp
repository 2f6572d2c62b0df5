// Blocks of a DXF file read ahead for the filers.
#include "DxfStreamWindow.h"

#include <algorithm>
#include <cstring>

#include "OdError.h"
#include "OdStreamBuf.h"

namespace
{
const std::size_t kBlockSize = 64 * 1024;
}  // namespace

void DxfStreamWindow::begin(OdStreamBuf* pStream)
{
  restoreLineEnd();
  const OdUInt64 here = pStream->tell();
  if (pStream == m_pStream && here >= m_start && here <= m_start + m_len)
  {
    m_pos = std::size_t(here - m_start);
    return;
  }
  m_pStream = pStream;
  m_start = here;
  m_pos = 0;
  m_len = 0;
  m_length = pStream->length();
}

void DxfStreamWindow::end()
{
  if (m_pStream) m_pStream->seek(OdInt64(position()), OdStreamBuf::kSeekFromStart);
}

void DxfStreamWindow::seekTo(OdUInt64 target)
{
  restoreLineEnd();
  if (target >= m_start && target <= m_start + m_len)
  {
    m_pos = std::size_t(target - m_start);
    return;
  }
  m_start = target;
  m_pos = 0;
  m_len = 0;
}

bool DxfStreamWindow::refill()
{
  restoreLineEnd();
  m_start += m_len;
  m_pos = 0;
  m_len = 0;
  if (!m_pStream || m_start >= m_length) return false;
  const std::size_t count = std::size_t(std::min<OdUInt64>(kBlockSize, m_length - m_start));
  if (m_buffer.size() < kBlockSize) m_buffer.resize(kBlockSize);
  m_pStream->seek(OdInt64(m_start), OdStreamBuf::kSeekFromStart);
  m_pStream->getBytes(m_buffer.data(), OdUInt32(count));
  m_len = count;
  return true;
}

bool DxfStreamWindow::lineView(std::size_t maxLength, const char*& pLine, std::size_t& length)
{
  restoreLineEnd();
  const std::size_t available = m_len - m_pos;
  const std::size_t limit = std::min(available, maxLength + 1);
  OdUInt8* pBytes = m_buffer.data() + m_pos;
  // Both line ends are below every printable character, so most bytes cost
  // one comparison.
  std::size_t i = 0;
  while (i < limit && (pBytes[i] > '\r' || (pBytes[i] != '\n' && pBytes[i] != '\r'))) ++i;
  // The byte after the line end must be in the block too, to tell a pair.
  if (i >= limit || i > maxLength || i + 1 >= available) return false;
  const OdUInt8 partner = pBytes[i] == '\r' ? '\n' : '\r';
  std::size_t next = i + 1;
  if (pBytes[next] == partner) ++next;
  m_patchPos = m_pos + i;
  m_patchByte = pBytes[i];
  m_patched = true;
  pBytes[i] = 0;
  pLine = reinterpret_cast<const char*>(pBytes);
  length = i;
  m_pos += next;
  return true;
}

void DxfStreamWindow::getBytes(void* pDest, std::size_t count)
{
  OdUInt8* pOut = static_cast<OdUInt8*>(pDest);
  while (count)
  {
    std::size_t available = 0;
    const OdUInt8* pIn = peek(available);
    if (!available) throwEndOfFile();
    const std::size_t n = std::min(available, count);
    std::memcpy(pOut, pIn, n);
    advance(n);
    pOut += n;
    count -= n;
  }
}

void DxfStreamWindow::throwEndOfFile()
{
  throw OdError(eEndOfFile);
}
