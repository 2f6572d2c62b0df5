// Base64 encoding of files and memory blocks into text lines of 72 characters.
#include "CommonRoutines.h"

#include <cstdio>
#include <ostream>

namespace
{
// One encoding runs at a time: the destination and the line being filled are
// shared by the whole module.
std::ostream* g_base64Target = nullptr;
std::string g_base64Line;

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
const std::size_t kLineLength = 72;

void putEncoded(char c)
{
  if (g_base64Line.size() >= kLineLength)
  {
    *g_base64Target << g_base64Line << '\n';
    g_base64Line.clear();
  }
  g_base64Line += c;
}

void encodeGroup(const unsigned char* bytes, std::size_t n)
{
  const unsigned b0 = bytes[0];
  const unsigned b1 = n > 1 ? bytes[1] : 0;
  const unsigned b2 = n > 2 ? bytes[2] : 0;
  putEncoded(kAlphabet[b0 >> 2]);
  putEncoded(kAlphabet[((b0 & 3) << 4) | (b1 >> 4)]);
  putEncoded(n > 1 ? kAlphabet[((b1 & 15) << 2) | (b2 >> 6)] : '=');
  putEncoded(n > 2 ? kAlphabet[b2 & 63] : '=');
}

int finish()
{
  if (!g_base64Line.empty())
  {
    *g_base64Target << g_base64Line << '\n';
    g_base64Line.clear();
  }
  g_base64Target->flush();
  return *g_base64Target ? kBase64Ok : kBase64NoOutput;
}
}  // namespace

bool beginBase64Output(std::ostream* target)
{
  g_base64Target = target;
  g_base64Line.clear();
  return true;
}

int base64EncodeFile(const std::string& path)
{
  if (!g_base64Target)
    return kBase64NoOutput;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file)
    return kBase64CannotOpen;
  g_base64Line.clear();

  unsigned char buffer[256];
  std::size_t count = 0;
  std::size_t pos = 0;
  bool failed = false;
  for (;;)
  {
    unsigned char group[3];
    std::size_t n = 0;
    while (n < 3)
    {
      if (pos == count)
      {
        count = std::fread(buffer, 1, sizeof buffer, file);
        pos = 0;
        if (count == 0)
        {
          failed = std::ferror(file) != 0;
          break;
        }
      }
      group[n++] = buffer[pos++];
    }
    if (failed || n == 0)
      break;
    encodeGroup(group, n);
    if (n < 3)
      break;
  }
  std::fclose(file);

  if (failed)
  {
    // The lines already written are incomplete; the caller must drop them.
    g_base64Line.clear();
    printValue("Error reading file for base64 encoding", path);
    return kBase64ReadError;
  }
  return finish();
}

int base64EncodeFile(const OdString& path)
{
  return base64EncodeFile(toFileSystemName(path));
}

int base64EncodeFile(const char* path)
{
  if (!path)
    return kBase64CannotOpen;
  return base64EncodeFile(std::string(path));
}

int base64EncodeBuffer(const void* data, std::size_t size)
{
  if (!g_base64Target)
    return kBase64NoOutput;
  if (!data && size > 0)
    return kBase64ReadError;
  const unsigned char* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; i += 3)
    encodeGroup(bytes + i, size - i < 3 ? size - i : 3);
  return finish();
}
