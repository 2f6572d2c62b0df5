// File streams of the example system services: buffered reading and writing of files.
#ifndef OD_ODFILEBUF_H
#define OD_ODFILEBUF_H

#include <cstdio>
#include <memory>

#include "OdArray.h"
#include "OdFileSystemPath.h"
#include "OdRxSystemServices.h"
#include "OdStreamBuf.h"
#include "OdString.h"

namespace OdFile
{
// Access bits that only the file streams know.
// The C library buffers the file in 8 MiB instead of 512 KiB.
const OdUInt32 kLargeBuffer = 0x20000000u;
// The file is removed when the stream object is destroyed (not when it is closed).
const OdUInt32 kDeleteWithStream = 0x10000000u;
}  // namespace OdFile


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
  // Closes the file, then removes it when it was opened with
  // OdFile::kDeleteWithStream.
  ~OdBaseFileBuf() override;

  // Opens the file, closing any file held before. Access bits: OdFile::kRead,
  // OdFile::kWrite, OdFile::kLargeBuffer, OdFile::kDeleteWithStream; creation:
  // OdFile::kCreateNew .. OdFile::kTruncateExisting.
  // An empty name throws OdError(eNoFileName); a directory, a file that exists
  // for kCreateNew or is missing for kTruncateExisting (or kTruncateExisting
  // without the write bit), or a file the C library cannot open throws
  // OdError_CantOpenFile; any other creation value throws OdError(eNotApplicable).
  // Creation kOpenExisting opens for update when the write bit is set or the
  // share mode is not OdFile::kShareDenyNone.
  virtual void open(const OdString& fileName, OdUInt32 shareMode, OdUInt32 accessMode,
                    OdUInt32 creationDisposition);
  // Flushes and closes the file; length and position become unknown and the
  // name empty. A stream without a file only resets those.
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
  // Target of a seek from the given current position; throws when it lies
  // before the start of the file. An unknown origin answers the current position.
  OdInt64 seekTarget(OdInt64 offset, SeekOrigin origin, OdInt64 current) const;

  std::unique_ptr<char[]> m_deleteName;  // path removed by the destructor; null for none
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

// The reading stream. It serves reads from a cache of eight 8192-byte blocks
// with least-recently-used replacement, so that loaders jumping between the
// sections of a file mostly read from memory. It refuses the write bit at
// opening and every write, and never seeks past the end of the file
// (OdError(eEndOfFile)); a seek to the end itself succeeds.
class OdRdFileBuf : public OdBaseFileBuf
{
 public:
  enum
  {
    kBlockSize = 8192,
    kBlockCount = 8
  };

  OdRdFileBuf();
  ~OdRdFileBuf() override;

  // Refuses OdFile::kWrite (OdError_CantOpenFile), then opens as the base does.
  // An existing file that is not empty gets its blocks (OdError(eOutOfMemory)
  // when they cannot be had) and its first block read.
  void open(const OdString& fileName, OdUInt32 shareMode, OdUInt32 accessMode,
            OdUInt32 creationDisposition) override;
  // Frees the blocks, then closes as the base does.
  void close() override;

  bool isEof() override;
  OdUInt64 tell() override;
  OdUInt64 seek(OdInt64 offset, SeekOrigin origin) override;
  // Reading past the end throws OdError(eEndOfFile); getBytes copies what there
  // is before it throws.
  OdUInt8 getByte() override;
  void getBytes(void* pDest, OdUInt32 nBytes) override;
  // Writing and truncating throw OdError(eNotApplicable).
  void truncate() override;
  void putByte(OdUInt8 value) override;
  void putBytes(const void* pSource, OdUInt32 nBytes) override;

 private:
  struct Slot
  {
    std::unique_ptr<OdUInt8[]> data;
    OdInt64 position;  // file position of the block, -1 when empty
    OdInt32 length;    // valid bytes
    OdInt32 stamp;     // last use, -1 when never used
  };

  // Makes the block at m_blockStart current, from the cache or from the file.
  // False when the file has no byte there; the current block then stays as it was.
  bool loadBlock();
  void stampCurrent();
  void resetBlocks();
  bool hasBlocks() const { return m_slots[0].data != nullptr; }

  OdInt64 m_physicalPosition;
  OdInt64 m_blockStart;
  OdInt32 m_bytesLeft;
  OdInt32 m_blockLength;
  const OdUInt8* m_pRead;
  const OdUInt8* m_pBlock;
  OdInt32 m_currentSlot;
  Slot m_slots[kBlockCount];
  OdUInt32 m_useCounter;
};

// The writing stream: refuses an access of read alone at opening.
class OdWrFileBuf : public OdBaseFileBuf
{
 public:
  void open(const OdString& fileName, OdUInt32 shareMode, OdUInt32 accessMode,
            OdUInt32 creationDisposition) override;
};

#endif  // OD_ODFILEBUF_H
