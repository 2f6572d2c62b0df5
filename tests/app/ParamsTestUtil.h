// Small helpers shared by the driver tests.
#ifndef CX_TESTS_PARAMSTESTUTIL_H
#define CX_TESTS_PARAMSTESTUTIL_H

#include <initializer_list>
#include <string>
#include <vector>

#include "CConvertParameters.h"
#include "OdAnsiString.h"

// Runs the parser on the given arguments (the program name is added in front).
inline void parseArgs(CConvertParameters& params, std::initializer_list<const char*> args)
{
  std::vector<const char*> argv{"cx2019"};
  argv.insert(argv.end(), args.begin(), args.end());
  params.ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

// The narrow form of a string, for readable comparisons.
inline std::string narrow(const OdString& text)
{
  return OdAnsiString(text).c_str();
}

// Splits captured output into lines (without their line ends).
inline std::vector<std::string> splitLines(const std::string& text)
{
  std::vector<std::string> lines;
  std::string::size_type start = 0;
  while (start < text.size())
  {
    const auto end = text.find('\n', start);
    if (end == std::string::npos)
    {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

#endif  // CX_TESTS_PARAMSTESTUTIL_H
