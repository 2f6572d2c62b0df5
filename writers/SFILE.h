// File stream of the output writers: a narrow file stream that remembers its
// wide path, counts the bytes it moves and reads and writes by lines.
#ifndef CX_SFILE_H
#define CX_SFILE_H

#include <cstdint>
#include <fstream>

#include "OdString.h"

// Results are plain integers; no operation throws on an I/O failure.
class SFILE
{
 public:
  SFILE();
  virtual ~SFILE();
  SFILE(const SFILE&) = delete;
  SFILE& operator=(const SFILE&) = delete;

  // Opens for writing (truncating) or reading, binary or text; a file still
  // open is closed first. 0 on success, 1 on failure. The path is not changed.
  int Open(const char* name, bool binary, bool write);
  // Remembers the wide name as the path, then opens its narrow form. 0 or 1.
  int OpenW(const OdString& name, bool binary, bool write);
  // Only when open: flushes, closes, resets the byte counter.
  void Close();

  // Reads up to length bytes. 0 at end of file, else 1 (see GetReadCount).
  int ReadBlock(char* buffer, int length);
  int GetReadCount() const { return LastReadCount; }
  void SetReadCount(int count) { LastReadCount = count; }
  // Skips leading line ends, then reads length bytes (line ends included) into
  // a buffer of length + 1 bytes. Bytes obtained, 0 at end of file.
  int ReadRecord(char* buffer, int length);
  // Reads one line without its line end into a buffer of maxChars + 1 bytes,
  // skipping empty lines; a longer line is cut and continued by the next call.
  // Number of characters stored.
  int ReadLine(char* buffer, int maxChars);

  // Writes length bytes (length 0: up to the terminating NUL). 1 while the
  // stream is good, else 0.
  int Write(const char* bytes, int length = 0);
  // Write followed by a line feed and a flush.
  int WriteLine(const char* bytes, int length = 0);
  void FlushBuffer();
  // Bytes moved since the last open; 0 while closed.
  std::uint64_t GetByteCount() const { return IsOpen ? Count : 0; }

  void SavePosition();
  void RestorePosition();
  // Overwrites everything from the write position to the end of the file with
  // blanks; only after SavePosition.
  void BlankToEnd();
  // Afterwards both this file and `otherName` hold the old content of
  // `otherName` followed by this file's content. 0 on success, 1 when a file
  // cannot be opened (nothing is truncated then).
  int PrependFile(const char* otherName);

  std::fstream& GetStream() { return Stream; }
  const OdString& GetPath() const { return Path; }
  bool IsAtEnd() const { return AtEnd; }
  bool IsOpened() const { return IsOpen; }
  bool IsForWriting() const { return ForWriting; }

 protected:
  enum
  {
    kBufferSize = 5008
  };

  // A path of any length is kept whole, so reopening by it never uses a cut name.
  OdString Path;
  char Buffer[kBufferSize];
  std::fstream Stream;
  std::uint64_t Count = 0;
  bool AtEnd = false;
  bool IsOpen = false;
  bool ForWriting = false;
  std::int32_t LastReadCount = 0;
  std::int64_t SavedPosition = -1;
};

#endif  // CX_SFILE_H
