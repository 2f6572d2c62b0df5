// The code page file read from disk: arbitrary offset directories and pair
// tables, then double-byte conversions through whatever was loaded.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "RxSystemServicesImpl.h"
#include "OdCharConverter.h"
#include "OdCodePage.h"
#include "OdError.h"
#include "OdStaticRxObject.h"
#include "OdString.h"

namespace
{
const std::string& filePath()
{
  static const std::string path = "/tmp/cx_fuzz_codepage_" + std::to_string(getpid());
  return path;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  static OdStaticRxObject<RxSystemServicesImpl> services;
  odrxSetSystemServices(&services);
  // Layout: page selector, text length, text, then the file exactly as on disk.
  if (size < 2) return 0;
  const int id = 36 + data[0] % 8;
  const std::size_t textLength = std::min<std::size_t>(data[1], size - 2);
  const std::string text(reinterpret_cast<const char*>(data) + 2, textLength);
  const std::string file(reinterpret_cast<const char*>(data) + 2 + textLength, size - 2 - textLength);
  {
    FILE* f = std::fopen(filePath().c_str(), "wb");
    if (!f) return 0;
    std::fwrite(file.data(), 1, file.size(), f);
    std::fclose(f);
  }
  try
  {
    odSetCodePageFile(OdString(filePath().c_str()));
  }
  catch (const OdError&)
  {
    // A directory cut short by the end of the file.
  }
  OdArray<wchar_t> wide;
  odMultiByteToWide(id, text.data(), static_cast<int>(text.size()), wide);
  OdArray<char> narrow;
  odWideToMultiByte(id, wide.getPtr(), static_cast<int>(wide.length() - 1), narrow);
  for (std::size_t i = 0; i + 1 < text.size(); i += 2)
  {
    int unicode = 0;
    const int code = (static_cast<unsigned char>(text[i]) << 8) | static_cast<unsigned char>(text[i + 1]);
    if (odCodePageToUnicode(code, id, unicode) == eOk)
    {
      int back = 0;
      odUnicodeToCodePage(unicode, id, back);
    }
  }
  odSetCodePageFile(OdString());
  std::remove(filePath().c_str());
  odReleaseCodePages();
  odInitCodePages();
  return 0;
}
