// Driver state and path helpers the writers share.
#include "WriterServices.h"

#include "CommonRoutines.h"

namespace
{
bool s_inputIsDwf = false;
}  // namespace

namespace writer_services
{
bool inputIsDwf()
{
  return s_inputIsDwf;
}
void setInputIsDwf(bool on)
{
  s_inputIsDwf = on;
}

OdString withoutExtension(const OdString& path)
{
  const int separator = lastPathSeparator(path);
  const int dot = path.reverseFind(L'.');
  // A leading dot belongs to the name (".hidden"), it starts no extension.
  return dot > separator + 1 ? path.left(dot) : path;
}

std::string withoutExtension(const std::string& path)
{
  const int separator = lastPathSeparator(path);
  const std::string::size_type dot = path.rfind('.');
  if (dot == std::string::npos || static_cast<int>(dot) <= separator + 1) return path;
  return path.substr(0, dot);
}
}  // namespace writer_services
