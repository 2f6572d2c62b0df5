// File streams over the C library's buffered file functions.
#include "OdFileBuf.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cwchar>
#include <new>

#include "OdCharConverter.h"
#include "OdError.h"
#include "OdRxSystemServices.h"

namespace
{
// Buffer of the C library for every file stream.
const std::size_t kFileBufferSize = 524288;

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

OdArray<char> odFileSystemPath(const OdString& fileName)
{
  OdArray<char> path;
  const int length = fileName.getLength();
  const OdChar* text = fileName.c_str();
  if (length <= 0 || std::wmemchr(text, 0, static_cast<std::size_t>(length))) return path;
  odWideToUtf8(text, length, path);
  return path;
}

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
  m_pBuffer.reset(new (std::nothrow) char[kFileBufferSize]);
  if (m_pBuffer) std::setvbuf(pFile, m_pBuffer.get(), _IOFBF, kFileBufferSize);

  OdInt64 length = -1;
  if (fseeko(pFile, 0, SEEK_END) == 0) length = ftello(pFile);
  if (length < 0 || fseeko(pFile, 0, SEEK_SET) != 0)
  {
    std::fclose(pFile);
    m_pBuffer.reset();
    throw OdError_CantOpenFile(fileName);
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
    std::fclose(m_pFile);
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

OdInt64 OdBaseFileBuf::seekTarget(OdInt64 offset, SeekOrigin origin) const
{
  OdInt64 base = 0;
  switch (origin)
  {
    case kSeekFromStart:
      break;
    case kSeekFromCurrent:
      base = m_position;
      break;
    case kSeekFromEnd:
      base = m_length;
      break;
    default:
      // An unknown origin leaves the position where it is.
      return m_position;
  }
  if (offset < 0 ? offset < -base : offset > INT64_MAX - base)
    throw OdError_FileException(eFileInternalErr, m_fileName, OdString());
  return base + offset;
}

OdUInt64 OdBaseFileBuf::seek(OdInt64 offset, SeekOrigin origin)
{
  checkOpen();
  const OdInt64 target = seekTarget(offset, origin);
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

void OdRdFileBuf::open(const OdString& fileName, OdUInt32 shareMode, OdUInt32 accessMode,
                       OdUInt32 creationDisposition)
{
  if (accessMode & OdFile::kWrite) throw OdError_CantOpenFile(fileName);
  OdBaseFileBuf::open(fileName, shareMode, accessMode, creationDisposition);
}

OdUInt64 OdRdFileBuf::seek(OdInt64 offset, SeekOrigin origin)
{
  checkOpen();
  if (seekTarget(offset, origin) > m_length) throw OdError(eEndOfFile);
  return OdBaseFileBuf::seek(offset, origin);
}

void OdRdFileBuf::truncate()
{
  throw OdError(eNotApplicable);
}

void OdRdFileBuf::putByte(OdUInt8 /*value*/)
{
  throw OdError(eNotApplicable);
}

void OdRdFileBuf::putBytes(const void* /*pSource*/, OdUInt32 /*nBytes*/)
{
  throw OdError(eNotApplicable);
}

void OdWrFileBuf::open(const OdString& fileName, OdUInt32 shareMode, OdUInt32 accessMode,
                       OdUInt32 creationDisposition)
{
  if (accessMode == OdFile::kRead) throw OdError_CantOpenFile(fileName);
  OdBaseFileBuf::open(fileName, shareMode, accessMode, creationDisposition);
}
