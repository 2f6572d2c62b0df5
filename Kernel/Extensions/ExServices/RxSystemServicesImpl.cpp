// The example system services: files, file tests and message texts.
#include "RxSystemServicesImpl.h"

#include <sys/stat.h>
#include <unistd.h>

#include "OdError.h"
#include "OdFileBuf.h"
#include "OdResultMessages.h"
#include "OdString.h"
#include "RxObjectImpl.h"

namespace
{
// Files are measured and tested by their system path; false when the name
// cannot be given to the system as it stands.
bool statFile(const OdString& fileName, struct stat& status)
{
  const OdArray<char> path = odFileSystemPath(fileName);
  return !path.isEmpty() && ::stat(path.getPtr(), &status) == 0;
}
}  // namespace

RxSystemServicesImpl::RxSystemServicesImpl() : m_codePage(0) {}

OdStreamBufPtr RxSystemServicesImpl::createFile(const OdString& fileName, OdUInt32 accessMode,
                                                OdUInt32 shareMode, OdUInt32 creationDisposition)
{
  OdStreamBufPtr pStream =
      OdRxSystemServices::createFile(fileName, accessMode, shareMode, creationDisposition);
  if (!pStream.isNull()) return pStream;
  if (fileName.isEmpty() || fileName.c_str()[0] == 0) throw OdError(eNoFileName);

  OdBaseFileBuf* pFile = (accessMode & OdFile::kWrite)
                             ? static_cast<OdBaseFileBuf*>(new OdRxObjectImpl<OdWrFileBuf>)
                             : static_cast<OdBaseFileBuf*>(new OdRxObjectImpl<OdRdFileBuf>);
  pStream.attach(pFile);
  pFile->open(fileName, shareMode, accessMode, creationDisposition);
  return pStream;
}

bool RxSystemServicesImpl::accessFile(const OdString& fileName, OdUInt32 accessMode)
{
  const OdChar* text = fileName.c_str();
  if (fileName.getLength() >= 3 && text[0] == L'r' && text[1] == L'x' && text[2] == L':')
    return OdRxSystemServices::accessFile(fileName, accessMode);

  const OdArray<char> path = odFileSystemPath(fileName);
  if (path.isEmpty()) return false;
  int rights = 0;
  if (accessMode & OdFile::kRead) rights |= R_OK;
  if (accessMode & OdFile::kWrite) rights |= W_OK;
  if (::access(path.getPtr(), rights ? rights : F_OK) != 0) return false;
  struct stat status;
  return ::stat(path.getPtr(), &status) == 0 && !S_ISDIR(status.st_mode);
}

OdInt64 RxSystemServicesImpl::reserved1(const OdString& /*fileName*/)
{
  return -1;
}

OdInt64 RxSystemServicesImpl::reserved2(const OdString& /*fileName*/)
{
  return -1;
}

OdInt64 RxSystemServicesImpl::fileSize(const OdString& fileName)
{
  struct stat status;
  if (!statFile(fileName, status)) return -1;
  return static_cast<OdInt64>(status.st_size);
}

OdString RxSystemServicesImpl::formatMessage(unsigned int code, va_list* argList)
{
  return odFormatResultMessage(code, argList);
}

int RxSystemServicesImpl::systemCodePage() const
{
  return m_codePage;
}
