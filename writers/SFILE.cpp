// File stream of the output writers.
#include "SFILE.h"

#include <cstring>
#include <istream>

#include "CommonRoutines.h"

namespace
{
bool isLineEnd(int c)
{
  return c == '\r' || c == '\n';
}

// Copies every byte of `from` to the end of `to`; false when a write failed.
bool copyAll(std::istream& from, std::ostream& to)
{
  char chunk[4096];
  while (from)
  {
    from.read(chunk, sizeof(chunk));
    const std::streamsize got = from.gcount();
    if (got > 0) to.write(chunk, got);
    if (!to) return false;
  }
  return true;
}
}  // namespace

SFILE::SFILE()
{
  std::memset(Buffer, 0, sizeof(Buffer));
}

SFILE::~SFILE()
{
  if (IsOpen) Stream.close();
  IsOpen = false;
  Path.empty();
  SavedPosition = -1;
}

int SFILE::Open(const char* name, bool binary, bool write)
{
  Count = 0;
  SavedPosition = -1;
  ForWriting = write;
  if (Stream.is_open()) Stream.close();
  Stream.clear();
  AtEnd = false;
  if (!name || !*name)
  {
    IsOpen = false;
    return 1;
  }
  std::ios_base::openmode mode =
      write ? std::ios_base::out | std::ios_base::trunc : std::ios_base::in;
  if (binary) mode |= std::ios_base::binary;
  Stream.open(name, mode);
  if (!write && Stream.eof()) return 1;
  IsOpen = !Stream.fail() && Stream.is_open();
  return IsOpen ? 0 : 1;
}

int SFILE::OpenW(const OdString& name, bool binary, bool write)
{
  Path = name;
  // File names reach the system in the form every file stream uses: a narrow
  // code page would turn characters it cannot hold into escapes and open
  // another file.
  const std::string narrow = toFileSystemName(name);
  return Open(narrow.c_str(), binary, write);
}

void SFILE::Close()
{
  if (!IsOpen) return;
  Stream.flush();
  Stream.clear();
  Stream.close();
  Stream.clear();
  AtEnd = false;
  Count = 0;
  IsOpen = false;
}

int SFILE::ReadBlock(char* buffer, int length)
{
  if (!IsOpen || Stream.eof())
  {
    AtEnd = true;
    LastReadCount = 0;
    return 0;
  }
  if (!buffer || length <= 0)
  {
    LastReadCount = 0;
    return 1;
  }
  Stream.read(buffer, length);
  Count += static_cast<std::uint64_t>(length);
  LastReadCount = static_cast<std::int32_t>(Stream.gcount());
  if (Stream.eof()) AtEnd = true;
  return 1;
}

int SFILE::ReadRecord(char* buffer, int length)
{
  if (!IsOpen || Stream.eof())
  {
    AtEnd = true;
    return 0;
  }
  if (!buffer || length <= 0) return 0;
  int c = Stream.get();
  while (isLineEnd(c) && !Stream.eof())
  {
    c = Stream.get();
    ++Count;
  }
  if (c == std::char_traits<char>::eof())
  {
    AtEnd = true;
    buffer[0] = '\0';
    return 0;
  }
  buffer[0] = static_cast<char>(c);
  std::streamsize got = 0;
  if (length > 1)
  {
    Stream.read(buffer + 1, length - 1);
    got = Stream.gcount();
    Count += static_cast<std::uint64_t>(length - 1);
  }
  // Terminate after what was obtained as well as at the record's end, so a
  // short last record never exposes stale bytes.
  buffer[1 + got] = '\0';
  buffer[length] = '\0';
  if (Stream.eof()) AtEnd = true;
  return static_cast<int>(got) + 1;
}

int SFILE::ReadLine(char* buffer, int maxChars)
{
  if (!IsOpen || Stream.eof())
  {
    AtEnd = true;
    return 0;
  }
  if (!buffer || maxChars <= 0) return 0;
  int stored = 0;
  int c = Stream.get();
  while (isLineEnd(c))
  {
    ++Count;
    c = Stream.get();
  }
  if (c != std::char_traits<char>::eof())
  {
    buffer[stored++] = static_cast<char>(c);
    ++Count;
    while (stored < maxChars)
    {
      c = Stream.get();
      if (c == std::char_traits<char>::eof()) break;
      ++Count;
      if (isLineEnd(c)) break;
      buffer[stored++] = static_cast<char>(c);
    }
  }
  buffer[stored] = '\0';
  if (Stream.eof()) AtEnd = true;
  return stored;
}

int SFILE::Write(const char* bytes, int length)
{
  if (!bytes) return Stream.good() ? 1 : 0;
  std::size_t n =
      length > 0 ? static_cast<std::size_t>(length) : (length == 0 ? std::strlen(bytes) : 0);
  if (n)
  {
    Stream.write(bytes, static_cast<std::streamsize>(n));
    Count += n;
  }
  return Stream.good() ? 1 : 0;
}

int SFILE::WriteLine(const char* bytes, int length)
{
  Write(bytes, length);
  Stream.put('\n');
  ++Count;
  Stream.flush();
  return Stream.good() ? 1 : 0;
}

void SFILE::FlushBuffer()
{
  if (Count != 0)
  {
    // The counter also counts bytes written elsewhere; never read past the buffer.
    const std::uint64_t n = Count < kBufferSize ? Count : static_cast<std::uint64_t>(kBufferSize);
    Write(Buffer, static_cast<int>(n));
  }
  Count = 0;
}

void SFILE::SavePosition()
{
  SavedPosition = IsOpen ? static_cast<std::int64_t>(Stream.tellp()) : -1;
}

void SFILE::RestorePosition()
{
  if (SavedPosition >= 0 && IsOpen) Stream.seekp(static_cast<std::streamoff>(SavedPosition));
}

void SFILE::BlankToEnd()
{
  if (SavedPosition < 0 || !IsOpen) return;
  const std::streampos p = Stream.tellp();
  Stream.seekp(0, std::ios_base::end);
  const std::streampos e = Stream.tellp();
  if (p < 0 || e < 0 || !(e > p)) return;
  Stream.seekp(p);
  std::streamoff left = e - p;
  std::memset(Buffer, ' ', sizeof(Buffer));
  while (left > 0 && Stream.good())
  {
    const std::streamoff n = left < kBufferSize ? left : static_cast<std::streamoff>(kBufferSize);
    Stream.write(Buffer, n);
    left -= n;
  }
  std::memset(Buffer, 0, sizeof(Buffer));
}

int SFILE::PrependFile(const char* otherName)
{
  Close();
  if (!otherName || !*otherName || Path.isEmpty()) return 1;
  // The same name OpenW opened, so both copies reach the same file.
  const std::string self = toFileSystemName(Path);
  {
    std::ifstream mine(self.c_str(), std::ios_base::in | std::ios_base::binary);
    std::ofstream other(otherName, std::ios_base::out | std::ios_base::app | std::ios_base::binary);
    // Stop before the second copy truncates anything when either side is missing.
    if (!mine.is_open() || !other.is_open()) return 1;
    if (!copyAll(mine, other)) return 1;
  }
  std::ifstream other(otherName, std::ios_base::in | std::ios_base::binary);
  if (!other.is_open()) return 1;
  std::ofstream mine(self.c_str(),
                     std::ios_base::out | std::ios_base::trunc | std::ios_base::binary);
  if (!mine.is_open()) return 1;
  return copyAll(other, mine) ? 0 : 1;
}
