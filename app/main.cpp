// Entry point of the cx2019 drawing converter.
#include <execinfo.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>

#include "CConvertParameters.h"
#include "ConsoleOutput.h"

namespace
{
// Reports a segmentation fault with the innermost frames and ends the process.
[[noreturn]] void crashSignalHandler(int signal)
{
  void* frames[10];
  const int count = backtrace(frames, 10);
  std::fprintf(stderr, "Error: signal %d:\n", signal);
  backtrace_symbols_fd(frames, count, STDERR_FILENO);
  std::exit(1);
}

bool fileExists(const OdString& path)
{
  if (path.isEmpty())
    return false;
  std::FILE* file = std::fopen(OdAnsiString(path).c_str(), "rb");
  if (!file)
    return false;
  std::fclose(file);
  return true;
}

void printBanner()
{
  std::cout << "            Corvexa 2019  " << g_versionText << std::endl;
  std::cout << "            Drawing conversion from the command line" << std::endl;
  std::cout << std::endl;
  std::cout << "            Copyright (c) Corvexa. All rights reserved." << std::endl;
  std::cout << std::string(60, '=') << std::endl;
  std::cout << std::endl;
}
}  // namespace

int main(int argc, char* argv[])
{
  int result = 1;
  std::signal(SIGSEGV, crashSignalHandler);
  const std::clock_t start = std::clock();
  std::setlocale(LC_ALL, "");

  if (argc <= 1)
  {
    printLine("usage: cx2019 <input file> <output file> <format> <parameters>\n");
    return result;
  }

  CConvertParameters params;
  params.SetDefaults();
  params.ParseCommandLine(argc, argv);

  if (params.GetQuiet() == 0)
    printBanner();

  const OdString inputFile = params.GetInputFile();
  if (!fileExists(inputFile))
  {
    printValue("Input File Does Not Exist", inputFile);
    return -666;
  }

  // No drawing reader is part of the program yet, so no input yields a
  // database.
  printLine("No valid Input File");

  std::cout << std::endl
            << "Elapsed Time: " << static_cast<double>(std::clock() - start) / 1000000.0 << " seconds"
            << std::endl;
  printVerbose("\nDone.\n");
  result = 0;
  return result;
}
