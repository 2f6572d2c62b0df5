// Entry point of the cx2019 drawing converter.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>

#include "CConverter.h"
#include "CConvertParameters.h"
#include "CrashHandler.h"
#include "ExitStatus.h"
#include "CommonRoutines.h"
#include "ConsoleOutput.h"

namespace
{
bool canOpen(const char* name)
{
  std::FILE* file = std::fopen(name, "rb");
  if (!file)
    return false;
  std::fclose(file);
  return true;
}

// A name with accents or other scripts exists on disk in the form the
// converter opens it by (UTF-8, or the locale's own encoding under a locale
// that is not UTF-8); the narrow form covers names read byte by byte and bytes
// that were no UTF-8.
bool fileExists(const OdString& path)
{
  if (path.isEmpty())
    return false;
  return canOpen(toFileSystemName(path).c_str()) || canOpen(OdAnsiString(path).c_str());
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

// Hands every setting of the command line to the converter.
void copySettings(const CConvertParameters& params, CConverter& converter)
{
  if (!params.IsLogFileNameEmpty())
    converter.SetLogFile(params.GetLogFileName());
  if (!params.IsCTBFileNameEmpty())
    converter.SetCtbFile(params.GetCTBFileName());

  converter.SetTreatAs(params.GetTreatAs());
  converter.SetOutputName(params.GetOutputFile());
  converter.SetOutputFormat(params.GetOutputFormat());
  converter.SetPageWidth(params.GetWidth());
  converter.SetPageHeight(params.GetHeight());

  converter.SetLineWidthScale(params.GetLineWidthScale());
  converter.SetLinetypeScale(params.GetLineTypeScale());
  converter.SetThumbSize(params.GetThumbSize());

  converter.SetBackground(params.GetBackground());
  if (params.GetColorMode() == 1)
    converter.SetMonochrome(true);
  else if (params.GetColorMode() == 2)
    converter.SetGreyscale(true);

  if (!params.IsLayoutNameEmpty())
    converter.SetLayoutName(params.GetLayoutName());
  if (!params.IsViewNameEmpty())
    converter.SetViewName(params.GetViewName());
  converter.SetLayoutMode(params.GetSpaceMode());
  converter.SetUnits(params.GetUnits());

  if (params.GetZoomExtents())
    converter.SetZoomExtents();
  if (params.GetPostfix())
    converter.SetPostfix();
  if (g_verbose)
    converter.SetTrace();
  converter.SetBreakByLayer(params.GetBreakByLayer());
  if (params.GetJSUnicode())
    converter.SetJsUnicode();

  if (!params.IsXrefPathEmpty())
    converter.SetXrefPaths(params.GetXrefPath());
  if (!params.IsFontPathEmpty())
    converter.SetFontPath(params.GetFontPath());
  if (params.IsDpiGiven())
    converter.SetRasterDpi(params.GetDpi());
  if (!params.GetBlocks())
    converter.DisableBlocks();

  if (!params.IsRLayersEmpty())
    converter.SetRoomLayer(params.GetRLayers());
  if (!params.IsBlockNameEmpty())
    converter.SetBlockName(params.GetBlockName());
  if (!params.IsTLayersEmpty())
    converter.SetTextLayer(params.GetTLayers());
  if (!params.IsRegexEmpty())
    converter.SetRegex(params.GetRegex());
  if (!params.IsBlankAttributesEmpty())
    converter.SetBlankAttributes(params.GetBlankAttributes());
  converter.SetInitializeEmptyLayouts(params.GetUninit());
  if (params.GetListViews())
    converter.SetListLayouts();
  if (params.IsToleranceGiven())
    converter.SetTolerance(params.GetTolerance());

  converter.SetReady();
}
}  // namespace

int main(int argc, char* argv[])
{
  int result = 1;
  installCrashHandler();
  const std::clock_t start = std::clock();
  std::setlocale(LC_ALL, "");

  if (argc <= 1)
  {
    printLine("usage: cx2019 <input file> <output file> <format> <parameters>\n");
    return result;
  }

  CConverter converter;
  CConvertParameters params;
  params.SetDefaults();
  // The count goes on whole: any number of arguments the system passes is read.
  params.ParseCommandLine(argc, argv);

  if (params.GetQuiet() == 0)
    printBanner();

  const OdString inputFile = params.GetInputFile();
  if (!fileExists(inputFile))
  {
    printValue("Input File Does Not Exist", inputFile);
    return -666;
  }

  copySettings(params, converter);

  converter.OpenInputFile(inputFile);
  // The exit status tells the shell whether the output was written: 0 only for
  // a successful conversion, otherwise the driver's own code.
  result = converter.StartConversion();
  converter.Release();

  std::cout << std::endl
            << "Elapsed Time: " << static_cast<double>(std::clock() - start) / 1000000.0 << " seconds"
            << std::endl;
  printVerbose("\nDone.\n");
  return processExitStatus(result);
}
