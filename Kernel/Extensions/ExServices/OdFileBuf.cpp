// File streams over the C library's buffered file functions.
#include "OdFileBuf.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <new>

#include "OdAssert.h"
#include "OdError.h"

namespace
{
// Buffers of the C library for a file stream.
const std::size_t kFileBufferSize = 524288;
const std::size_t kLargeFileBufferSize = 8388608;

bool pathExists(const char* path)
{
  return ::access(path, F_OK) == 0;
}

bool isDirectory(const char* path)
{
  struct stat status;
  return ::stat(path, &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace


OdBaseFileBuf::OdBaseFileBuf()
    : m_pFile(nullptr),
      m_length(-1),
      m_position(-1),
      m_shareMode(OdFile::kShareDenyNone),
      m_lastOperation(kNone)
{
}

OdBaseFileBuf::~OdBaseFileBuf()
{
  close();
  if (m_deleteName && m_deleteName[0]) std::remove(m_deleteName.get());
}

void OdBaseFileBuf::open(const OdString& fileName, OdUInt32 shareMode, OdUInt32 accessMode,
                         OdUInt32 creationDisposition)
{
  close();
  if (fileName.isEmpty()) throw OdError(eNoFileName);
  const OdArray<char> pathBuffer = odFileSystemPath(fileName);
  if (pathBuffer.isEmpty()) throw OdError_CantOpenFile(fileName);
  const char* path = pathBuffer.getPtr();
  if (isDirectory(path)) throw OdError_CantOpenFile(fileName);

  const bool read = (accessMode & OdFile::kRead) != 0;
  const bool write = (accessMode & OdFile::kWrite) != 0;
  // "x" makes creating a new file fail atomically when the file exists.
  const char* mode = nullptr;
  switch (creationDisposition)
  {
    case OdFile::kCreateNew:
      mode = read ? "w+bx" : "wbx";
      break;
    case OdFile::kCreateAlways:
      mode = read ? "w+b" : "wb";
      break;
    case OdFile::kOpenExisting:
      // Only sharing with everyone lets an existing file be opened for reading alone.
      mode = (write || shareMode != OdFile::kShareDenyNone) ? "r+b" : "rb";
      break;
    case OdFile::kOpenAlways:
      // An existing file is opened, never emptied.
      if (pathExists(path))
        mode = write ? "r+b" : "rb";
      else
        mode = read ? "w+b" : "wb";
      break;
    case OdFile::kTruncateExisting:
      if (!write || !pathExists(path)) throw OdError_CantOpenFile(fileName);
      mode = read ? "w+b" : "wb";
      break;
    default:
      throw OdError(eNotApplicable);
  }

  std::FILE* pFile = std::fopen(path, mode);
  if (!pFile) throw OdError_CantOpenFile(fileName);
  const std::size_t bufferSize =
      (accessMode & OdFile::kLargeBuffer) ? kLargeFileBufferSize : kFileBufferSize;
  m_pBuffer.reset(new (std::nothrow) char[bufferSize]);
  // Without memory for its own buffer the stream keeps the C library's.
  if (m_pBuffer) std::setvbuf(pFile, m_pBuffer.get(), _IOFBF, bufferSize);

  OdInt64 length = -1;
  if (fseeko(pFile, 0, SEEK_END) == 0) length = ftello(pFile);
  if (length < 0 || fseeko(pFile, 0, SEEK_SET) != 0)
  {
    std::fclose(pFile);
    m_pBuffer.reset();
    throw OdError_CantOpenFile(fileName);
  }
  if (accessMode & OdFile::kDeleteWithStream)
  {
    // A file still waiting for removal from an earlier opening goes now: the
    // stream no longer refers to it.
    if (m_deleteName && m_deleteName[0] && std::strcmp(m_deleteName.get(), path) != 0)
      std::remove(m_deleteName.get());
    const std::size_t size = std::strlen(path) + 1;
    m_deleteName.reset(new char[size]);
    std::memcpy(m_deleteName.get(), path, size);
  }
  m_pFile = pFile;
  m_fileName = fileName;
  m_length = length;
  m_position = 0;
  m_lastOperation = kNone;
}

void OdBaseFileBuf::close()
{
  if (m_pFile)
  {
    // The handle is gone whether or not the C library could flush it.
    if (std::fclose(m_pFile) != 0) odReportAssert("Invalid Execution.", __FILE__, __LINE__);
    m_pFile = nullptr;
  }
  m_pBuffer.reset();
  m_length = -1;
  m_position = -1;
  m_fileName.empty();
  m_lastOperation = kNone;
}

void OdBaseFileBuf::checkOpen() const
{
  if (!m_pFile) throw OdError(eNotOpenForRead);
}

OdString OdBaseFileBuf::fileName()
{
  return m_fileName;
}

bool OdBaseFileBuf::isEof()
{
  return m_position >= m_length;
}

OdUInt64 OdBaseFileBuf::tell()
{
  return static_cast<OdUInt64>(m_position);
}

OdUInt64 OdBaseFileBuf::length()
{
  return static_cast<OdUInt64>(m_length);
}

int OdBaseFileBuf::shareMode()
{
  return static_cast<int>(m_shareMode);
}

OdInt64 OdBaseFileBuf::seekTarget(OdInt64 offset, SeekOrigin origin, OdInt64 current) const
{
  OdInt64 base = 0;
  switch (origin)
  {
    case kSeekFromStart:
      break;
    case kSeekFromCurrent:
      base = current;
      break;
    case kSeekFromEnd:
      base = m_length;
      break;
    default:
      // An unknown origin leaves the position where it is.
      return current;
  }
  if (offset < 0 ? offset < -base : offset > INT64_MAX - base)
    throw OdError_FileException(eFileInternalErr, m_fileName, OdString());
  return base + offset;
}

OdUInt64 OdBaseFileBuf::seek(OdInt64 offset, SeekOrigin origin)
{
  checkOpen();
  const OdInt64 target = seekTarget(offset, origin, m_position);
  if (fseeko(m_pFile, target, SEEK_SET) != 0)
    throw OdError_FileException(eFileInternalErr, m_fileName, OdString());
  m_position = target;
  m_lastOperation = kNone;
  return static_cast<OdUInt64>(m_position);
}

void OdBaseFileBuf::switchTo(LastOperation operation)
{
  if (m_lastOperation != kNone && m_lastOperation != operation &&
      fseeko(m_pFile, m_position, SEEK_SET) != 0)
    throw OdError_FileException(eFileInternalErr, m_fileName, OdString());
  m_lastOperation = operation;
}

OdUInt8 OdBaseFileBuf::getByte()
{
  OdUInt8 value = 0;
  getBytes(&value, 1);
  return value;
}

void OdBaseFileBuf::getBytes(void* pDest, OdUInt32 nBytes)
{
  if (nBytes == 0) return;
  checkOpen();
  if (!pDest) throw OdError(eInvalidInput);
  switchTo(kRead);
  const std::size_t got = std::fread(pDest, 1, nBytes, m_pFile);
  m_position += static_cast<OdInt64>(got);
  if (got < nBytes) throw OdError_FileException(eEndOfFile, m_fileName, OdString());
}

void OdBaseFileBuf::putByte(OdUInt8 value)
{
  putBytes(&value, 1);
}

void OdBaseFileBuf::putBytes(const void* pSource, OdUInt32 nBytes)
{
  if (nBytes == 0) return;
  if (!m_pFile) throw OdError(eNotOpenForWrite);
  if (!pSource) throw OdError(eInvalidInput);
  switchTo(kWrite);
  const std::size_t written = std::fwrite(pSource, 1, nBytes, m_pFile);
  m_position += static_cast<OdInt64>(written);
  if (m_position > m_length) m_length = m_position;
  if (written < nBytes) throw OdError_FileWriteError(m_fileName);
}

void OdBaseFileBuf::truncate()
{
  checkOpen();
  if (std::fflush(m_pFile) != 0 || ftruncate(fileno(m_pFile), m_position) != 0)
    throw OdError_FileException(eFileInternalErr, m_fileName, OdString());
  m_length = m_position;
}

// ---------------------------------------------------------------------------
// Reading stream with its block cache.

OdRdFileBuf::OdRdFileBuf()
    : m_physicalPosition(0),
      m_blockStart(0),
      m_bytesLeft(0),
      m_blockLength(0),
      m_pRead(nullptr),
      m_pBlock(nullptr),
      m_currentSlot(-1),
      m_useCounter(0)
{
  for (Slot& slot : m_slots)
  {
    slot.position = -1;
    slot.length = 0;
    slot.stamp = -1;
  }
}

OdRdFileBuf::~OdRdFileBuf()
{
  close();
}

void OdRdFileBuf::resetBlocks()
{
  for (Slot& slot : m_slots)
  {
    slot.data.reset();
    slot.position = -1;
    slot.length = 0;
    slot.stamp = -1;
  }
  m_physicalPosition = 0;
  m_blockStart = 0;
  m_bytesLeft = 0;
  m_blockLength = 0;
  m_pRead = nullptr;
  m_pBlock = nullptr;
  m_currentSlot = -1;
}

void OdRdFileBuf::open(const OdString& fileName, OdUInt32 shareMode, OdUInt32 accessMode,
                       OdUInt32 creationDisposition)
{
  if (accessMode & OdFile::kWrite) throw OdError_CantOpenFile(fileName);
  close();
  OdBaseFileBuf::open(fileName, shareMode, accessMode, creationDisposition);
  // Only an existing file has anything to read; an empty one needs no blocks.
  if (creationDisposition != OdFile::kOpenExisting && creationDisposition != OdFile::kOpenAlways)
    return;
  if (m_length == 0) return;
  for (Slot& slot : m_slots)
  {
    slot.data.reset(new (std::nothrow) OdUInt8[kBlockSize]);
    if (!slot.data)
    {
      resetBlocks();
      OdBaseFileBuf::close();
      throw OdError(eOutOfMemory);
    }
  }
  seek(0, kSeekFromStart);
}

void OdRdFileBuf::close()
{
  resetBlocks();
  m_useCounter = 0;
  OdBaseFileBuf::close();
}

void OdRdFileBuf::stampCurrent()
{
  if (m_currentSlot >= 0)
    m_slots[m_currentSlot].stamp = static_cast<OdInt32>(m_useCounter++ & 0x7FFFFFFF);
}

bool OdRdFileBuf::loadBlock()
{
  if (!hasBlocks() || !m_pFile) return false;
  for (int i = 0; i < kBlockCount; ++i)
  {
    Slot& slot = m_slots[i];
    if (slot.position == m_blockStart)
    {
      m_currentSlot = i;
      m_pBlock = m_pRead = slot.data.get();
      m_blockLength = m_bytesLeft = slot.length;
      stampCurrent();
      return true;
    }
  }
  // The first empty slot, else the least recently used one (lowest index on a tie).
  int victim = -1;
  for (int i = 0; i < kBlockCount && victim < 0; ++i)
    if (m_slots[i].position == -1) victim = i;
  if (victim < 0)
  {
    victim = 0;
    for (int i = 0; i < kBlockCount; ++i)
    {
      if (m_slots[i].stamp < 0) m_slots[i].stamp = 0;
      if (m_slots[i].stamp < m_slots[victim].stamp) victim = i;
    }
  }
  if (m_physicalPosition != m_blockStart || std::feof(m_pFile))
  {
    if (fseeko(m_pFile, m_blockStart, SEEK_SET) != 0) return false;
    m_physicalPosition = m_blockStart;
  }
  Slot& slot = m_slots[victim];
  // A failed read leaves the slot's bytes as they were: nothing was stored.
  const std::size_t got = std::fread(slot.data.get(), 1, kBlockSize, m_pFile);
  m_physicalPosition = m_blockStart + static_cast<OdInt64>(got);
  if (got == 0) return false;
  slot.length = static_cast<OdInt32>(got);
  slot.position = m_blockStart;
  m_currentSlot = victim;
  m_pBlock = m_pRead = slot.data.get();
  m_blockLength = m_bytesLeft = slot.length;
  stampCurrent();
  return true;
}

OdUInt64 OdRdFileBuf::tell()
{
  if (!m_pFile) return static_cast<OdUInt64>(-1);
  return static_cast<OdUInt64>(m_blockStart + (m_pRead - m_pBlock));
}

bool OdRdFileBuf::isEof()
{
  if (m_bytesLeft > 0) return false;
  if (m_length <= 0 || !hasBlocks()) return true;
  // Step to the next block; at the end of the file the position stays put.
  const OdInt64 oldStart = m_blockStart;
  m_blockStart += m_blockLength;
  if (loadBlock()) return false;
  m_blockStart = oldStart;
  return true;
}

OdUInt64 OdRdFileBuf::seek(OdInt64 offset, SeekOrigin origin)
{
  checkOpen();
  const OdInt64 target = seekTarget(offset, origin, static_cast<OdInt64>(tell()));
  if (target > m_length) throw OdError(eEndOfFile);
  if (!hasBlocks()) return 0;  // an empty file: position 0 is its end
  if (target < m_blockStart || target >= m_blockStart + m_blockLength)
  {
    // The end of the file is the end of its last block.
    const OdInt64 inBlock = target == m_length ? target - 1 : target;
    if (target != m_blockStart + m_blockLength || target != m_length)
    {
      m_blockStart = inBlock - inBlock % kBlockSize;
      if (!loadBlock())
      {
        m_pRead = m_pBlock = nullptr;
        m_bytesLeft = m_blockLength = 0;
        m_currentSlot = -1;
        throw OdError(eEndOfFile);
      }
    }
  }
  const OdInt64 inside = target - m_blockStart;
  m_pRead = m_pBlock + inside;
  m_bytesLeft = m_blockLength - static_cast<OdInt32>(inside);
  return static_cast<OdUInt64>(target);
}

OdUInt8 OdRdFileBuf::getByte()
{
  checkOpen();
  stampCurrent();
  if (m_bytesLeft <= 0 && isEof()) throw OdError(eEndOfFile);
  --m_bytesLeft;
  return *m_pRead++;
}

void OdRdFileBuf::getBytes(void* pDest, OdUInt32 nBytes)
{
  if (nBytes == 0) return;
  checkOpen();
  if (!pDest) throw OdError(eInvalidInput);
  stampCurrent();
  OdUInt8* pOut = static_cast<OdUInt8*>(pDest);
  OdUInt32 wanted = nBytes;
  while (wanted > 0 && !isEof())
  {
    const OdUInt32 n = std::min(wanted, static_cast<OdUInt32>(m_bytesLeft));
    std::memcpy(pOut, m_pRead, n);
    pOut += n;
    m_pRead += n;
    m_bytesLeft -= static_cast<OdInt32>(n);
    wanted -= n;
  }
  if (wanted > 0) throw OdError(eEndOfFile);
}

void OdRdFileBuf::truncate()
{
  throw OdError(eNotApplicable);
}

void OdRdFileBuf::putByte(OdUInt8 /*value*/)
{
  odReportAssert("Invalid Execution.", __FILE__, __LINE__);
  throw OdError(eNotApplicable);
}

void OdRdFileBuf::putBytes(const void* /*pSource*/, OdUInt32 /*nBytes*/)
{
  odReportAssert("Invalid Execution.", __FILE__, __LINE__);
  throw OdError(eNotApplicable);
}

void OdWrFileBuf::open(const OdString& fileName, OdUInt32 shareMode, OdUInt32 accessMode,
                       OdUInt32 creationDisposition)
{
  if (accessMode == OdFile::kRead) throw OdError_CantOpenFile(fileName);
  OdBaseFileBuf::open(fileName, shareMode, accessMode, creationDisposition);
}
