// File streams of the example system services: buffered reading and writing of files.
#ifndef OD_ODFILEBUF_H
#define OD_ODFILEBUF_H

#include <cstdio>
#include <memory>

#include "OdArray.h"
#include "OdStreamBuf.h"
#include "OdString.h"

// The UTF-8 path of a file name, terminated. Empty when the name is empty or has
// a 0 unit inside its length (such a name cannot be given to the system as it
// stands).
OdArray<char> odFileSystemPath(const OdString& fileName);

// A stream over a file of the operating system through the C library's buffered
// file functions. Created closed; open gives it a file. Reading past the end
// throws OdError_FileException(eEndOfFile) with the file name; a short write
// throws OdError_FileWriteError; a negative seek target or a failed positioning
// or truncation throws OdError_FileException(eFileInternalErr). Used by one
// thread at a time.
class OdBaseFileBuf : public OdStreamBuf
{
 public:
  OdBaseFileBuf();
  ~OdBaseFileBuf() override;

  // Opens the file, closing any file held before. Access bits: OdFile::kRead,
  // OdFile::kWrite; creation: OdFile::kCreateNew .. OdFile::kTruncateExisting.
  // An empty name throws OdError(eNoFileName); a directory, a file that exists
  // for kCreateNew or is missing for kTruncateExisting (or kTruncateExisting
  // without the write bit), or a file the C library cannot open throws
  // OdError_CantOpenFile; any other creation value throws OdError(eNotApplicable).
  // Creation kOpenExisting opens for update when the write bit is set or the
  // share mode is not OdFile::kShareDenyNone.
  virtual void open(const OdString& fileName, OdUInt32 shareMode, OdUInt32 accessMode,
                    OdUInt32 creationDisposition);
  // Flushes and closes the file; length and position become unknown.
  virtual void close();

  OdString fileName() override;
  bool isEof() override;
  OdUInt64 tell() override;
  OdUInt64 length() override;
  void truncate() override;
  OdUInt64 seek(OdInt64 offset, SeekOrigin origin) override;
  OdUInt8 getByte() override;
  void getBytes(void* pDest, OdUInt32 nBytes) override;
  void putByte(OdUInt8 value) override;
  void putBytes(const void* pSource, OdUInt32 nBytes) override;
  // Always OdFile::kShareDenyNone.
  int shareMode() override;

 protected:
  // Throws OdError(eNotOpenForRead) when no file is open.
  void checkOpen() const;
  // Target of a seek; throws when it lies before the start of the file.
  OdInt64 seekTarget(OdInt64 offset, SeekOrigin origin) const;

  std::FILE* m_pFile;
  std::unique_ptr<char[]> m_pBuffer;
  OdString m_fileName;
  OdInt64 m_length;    // -1 while closed
  OdInt64 m_position;  // -1 while closed
  OdUInt32 m_shareMode;

 private:
  // The C library requires a positioning call between reading and writing.
  enum LastOperation
  {
    kNone,
    kRead,
    kWrite
  };
  void switchTo(LastOperation operation);
  LastOperation m_lastOperation;
};

// The reading stream: refuses the write bit at opening and every write, and
// never seeks past the end of the file (OdError(eEndOfFile)).
class OdRdFileBuf : public OdBaseFileBuf
{
 public:
  void open(const OdString& fileName, OdUInt32 shareMode, OdUInt32 accessMode,
            OdUInt32 creationDisposition) override;
  OdUInt64 seek(OdInt64 offset, SeekOrigin origin) override;
  // Writing and truncating throw OdError(eNotApplicable).
  void truncate() override;
  void putByte(OdUInt8 value) override;
  void putBytes(const void* pSource, OdUInt32 nBytes) override;
};

// The writing stream: refuses an access of read alone at opening.
class OdWrFileBuf : public OdBaseFileBuf
{
 public:
  void open(const OdString& fileName, OdUInt32 shareMode, OdUInt32 accessMode,
            OdUInt32 creationDisposition) override;
};

#endif  // OD_ODFILEBUF_H
