// What the DXF benchmarks share: the run time with the database module
// loaded, a writer of DXF groups in the ASCII or binary form, and the peak
// memory of the process.
#ifndef OD_DXFBENCHSUPPORT_H
#define OD_DXFBENCHSUPPORT_H

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "DbStreamClassesHook.h"
#include "DwgStreamClasses.h"
#include "ExHostAppServices.h"
#include "ExSystemServices.h"
#include "OdDbHostAppServices.h"
#include "OdDwgModule.h"
#include "OdDxfCode.h"
#include "OdRxDynamicLinker.h"
#include "OdStaticRxObject.h"
#include "RxInit.h"

namespace dxfbench
{
class Runtime
{
 public:
  Runtime()
  {
    odrxStartRuntime(&m_system);
    oddbSetStreamClassesRegistration(&oddbRegisterDwgStreamClasses, &oddbUnregisterDwgStreamClasses);
    odrxLoadModule(OdString(L"DxfBench.drx"), &OdDwgModule::createModule);
  }
  ~Runtime()
  {
    while (odrxGetDynamicLinker()) odrxStopRuntime();
  }
  OdDbHostAppServices& host() { return m_host; }

 private:
  OdStaticRxObject<ExSystemServices> m_system;
  OdStaticRxObject<ExHostAppServices> m_host;
};

inline Runtime& runtime()
{
  static Runtime s_runtime;
  return s_runtime;
}

// Writes groups either as ASCII lines or in the binary form (two-byte codes,
// values by the code's type).
class Emitter
{
 public:
  explicit Emitter(bool binary) : m_binary(binary)
  {
    if (m_binary) m_out.append("AutoCAD Binary DXF\r\n\x1a", 21).push_back('\0');
  }
  void group(int code, const char* text)
  {
    if (!m_binary)
    {
      char line[16];
      const int n = std::snprintf(line, sizeof line, "%3d\n", code);
      m_out.append(line, size_t(n)).append(text).push_back('\n');
      return;
    }
    m_out.push_back(char(code & 0xFF));
    m_out.push_back(char((code >> 8) & 0xFF));
    switch (oddbDxfCodeType(code))
    {
      case OdDxfCode::kDouble:
      case OdDxfCode::kAngle:
      case OdDxfCode::kPoint:
      {
        const double value = std::strtod(text, nullptr);
        char bytes[8];
        std::memcpy(bytes, &value, 8);
        m_out.append(bytes, 8);
        break;
      }
      case OdDxfCode::kBool:
        m_out.push_back(char(std::atoi(text) != 0));
        break;
      case OdDxfCode::kInteger8:
      case OdDxfCode::kInteger16:
        little(std::strtoll(text, nullptr, 10), 2);
        break;
      case OdDxfCode::kInteger32:
        little(std::strtoll(text, nullptr, 10), 4);
        break;
      case OdDxfCode::kInteger64:
        little(std::strtoll(text, nullptr, 10), 8);
        break;
      default:
        m_out.append(text).push_back('\0');
        break;
    }
  }
  void real(int code, double value)
  {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    group(code, text);
  }
  void integer(int code, long long value)
  {
    char text[32];
    std::snprintf(text, sizeof text, "%lld", value);
    group(code, text);
  }
  void handle(int code, unsigned long long value)
  {
    char text[32];
    std::snprintf(text, sizeof text, "%llX", value);
    group(code, text);
  }
  size_t size() const { return m_out.size(); }
  std::string& text() { return m_out; }

 private:
  void little(long long value, int bytes)
  {
    for (int i = 0; i < bytes; ++i) m_out.push_back(char((value >> (8 * i)) & 0xFF));
  }
  bool m_binary;
  std::string m_out;
};

inline void section(Emitter& out, const char* name)
{
  out.group(0, "SECTION");
  out.group(2, name);
}

inline long peakKilobytes()
{
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.compare(0, 6, "VmHWM:") == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return 0;
}

}  // namespace dxfbench

#endif  // OD_DXFBENCHSUPPORT_H
