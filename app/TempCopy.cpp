// Private temporary copies of input files.
#include "TempCopy.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{
bool writeAll(int fd, const char* data, ssize_t size)
{
  while (size > 0)
  {
    const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
    if (written < 0)
    {
      if (errno == EINTR)
        continue;
      return false;
    }
    data += written;
    size -= written;
  }
  return true;
}
}  // namespace

TempCopy::TempCopy(const std::string& source, const std::string& suffix) : m_valid(false)
{
  const char* tmpdir = std::getenv("TMPDIR");
  std::string folder = (tmpdir && *tmpdir) ? tmpdir : "/tmp";
  if (folder.back() != '/')
    folder += '/';
  std::string templ = folder + "cx2019-XXXXXX" + suffix;
  std::vector<char> name(templ.begin(), templ.end());
  name.push_back('\0');
  const int out = ::mkstemps(name.data(), static_cast<int>(suffix.size()));
  if (out < 0)
    return;
  m_path = name.data();

  const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  bool ok = in >= 0;
  if (ok)
  {
    char buffer[65536];
    for (;;)
    {
      const ssize_t got = ::read(in, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR)
        continue;
      if (got <= 0)
      {
        ok = got == 0;
        break;
      }
      if (!writeAll(out, buffer, got))
      {
        ok = false;
        break;
      }
    }
    ::close(in);
  }
  if (::close(out) != 0)
    ok = false;
  m_valid = ok;
}

TempCopy::~TempCopy()
{
  if (!m_path.empty())
    std::remove(m_path.c_str());
}
