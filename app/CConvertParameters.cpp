// Settings of one conversion run: defaults, number text, output names and the
// command-line parser.
#include "CConvertParameters.h"

#include <langinfo.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>

#include "CommonRoutines.h"
#include "ConsoleOutput.h"
#include "OdCharConverter.h"
#include "ParameterHelp.h"

namespace
{
bool beginsWith(const OdString& text, OdChar ch)
{
  return text.getLength() > 0 && text.getAt(0) == ch;
}

bool isSeparator(OdChar ch)
{
  return ch == L'/' || ch == L'\\';
}

// The locale's own multibyte text is UTF-8 on every usual Linux set-up.
bool localeIsUtf8()
{
  const char* codeset = nl_langinfo(CODESET);
  return codeset && (strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "UTF8") == 0);
}

// Reads `arg` as UTF-8 when it is well formed (no overlong forms, surrogates or
// values beyond U+10FFFF, no cut sequences); false, with `out` untouched, when
// it is not.
bool decodeWellFormedUtf8(const char* arg, OdString& out)
{
  std::wstring text;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(arg);
  while (*p)
  {
    const unsigned lead = *p;
    unsigned value;
    int more;
    unsigned minimum;
    if (lead < 0x80)
    {
      text += static_cast<wchar_t>(lead);
      ++p;
      continue;
    }
    if (lead >= 0xC2 && lead <= 0xDF)
    {
      value = lead & 0x1F;
      more = 1;
      minimum = 0x80;
    }
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
      value = lead & 0x0F;
      more = 2;
      minimum = 0x800;
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
      value = lead & 0x07;
      more = 3;
      minimum = 0x10000;
    }
    else
    {
      return false;
    }
    ++p;
    for (int i = 0; i < more; ++i, ++p)
    {
      if ((*p & 0xC0) != 0x80)
        return false;  // also stops at the terminating zero
      value = (value << 6) | (*p & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
      return false;
    text += static_cast<wchar_t>(value);
  }
  out = OdString(text.c_str(), static_cast<int>(text.size()));
  return true;
}

// An argument as wide text. Well-formed UTF-8 is read as UTF-8 under every
// locale: names on disk and typed dashes are UTF-8 even where the process runs
// under the plain C locale, and only that reading finds such a file again by
// its UTF-8 form. Other bytes are read as the locale reads them.
OdString decodeArgument(const char* arg)
{
  if (!arg)
    return OdString();
  OdString text;
  if (decodeWellFormedUtf8(arg, text))
    return text;
  if (localeIsUtf8())
  {
    OdArray<wchar_t> wide;
    odUtf8ToWide(arg, 0, wide);
    // An overlong form of 0 ("\xC0\x80") would end the text early and cut the
    // rest of the argument off; such bytes are no UTF-8, so each byte stands
    // for itself, as other stray bytes do.
    const unsigned int units = wide.isEmpty() ? 0u : wide.size() - 1u;
    for (unsigned int i = 0; i < units; ++i)
    {
      if (wide[i] == 0)
      {
        OdString bytes;
        for (const unsigned char* p = reinterpret_cast<const unsigned char*>(arg); *p; ++p)
          bytes += static_cast<OdChar>(*p);
        return bytes;
      }
    }
    return wide.isEmpty() ? OdString() : OdString(wide.getPtr());
  }
  return OdString(arg);
}

bool isNumberText(const OdAnsiString& text)
{
  if (text.isEmpty())
    return false;
  for (int i = 0; i < text.getLength(); ++i)
  {
    if (!std::strchr(".-0123456789", text.getAt(i)) || text.getAt(i) == 0)
      return false;
  }
  return true;
}

// The low 16 bits of the text's integer value. strtoll saturates where atoi
// would overflow, so absurdly long digit strings stay defined.
OdInt16 toInt16(const char* text)
{
  errno = 0;
  const long long value = std::strtoll(text, nullptr, 10);
  return static_cast<OdInt16>(static_cast<OdUInt16>(static_cast<unsigned long long>(value) & 0xFFFFu));
}

struct FormatExtension
{
  OutputFormatCode code;
  const char* extension;
};

const FormatExtension kFormatExtensions[] = {
  {1000, ".dwf"}, {1001, ".svf"}, {1004, ".ai"},  {1005, ".eps"}, {1006, ".ps"},  {1007, ".pdf"},
  {1008, ".plt"}, {1009, ".hp2"}, {1010, ".igs"}, {1011, ".cdl"}, {1012, ".cgm"}, {1013, ".dwg"},
  {1014, ".dxf"}, {1016, ".svg"}, {1017, ".txt"}, {1019, ".swf"}, {1020, ".js"},  {2000, ".jpg"},
  {2001, ".png"}, {2002, ".gif"}, {2003, ".tif"}, {2004, ".wmf"}, {2005, ".psd"}, {2006, ".tga"},
  {2007, ".eps"}, {2008, ".sun"}, {2009, ".wpg"}, {2010, ".pct"}, {2011, ".gem"}, {2012, ".mac"},
  {2013, ".pcx"}, {2017, ".pdf"}, {2018, ".png"}, {2100, ".awd"}, {2101, ".cals"}, {2102, ".tif"},
  {2104, ".fax"}, {2105, ".ica"}, {2106, ".ica"}, {2107, ".wfx"},
};
}  // namespace

const char* outputFormatExtension(OutputFormatCode code)
{
  for (const FormatExtension& row : kFormatExtensions)
  {
    if (row.code == code)
      return row.extension;
  }
  return nullptr;
}

void addTrailingSeparator(OdString& directory)
{
  const int length = directory.getLength();
  if (length == 0 || isSeparator(directory.getAt(length - 1)))
    return;
  if (directory.reverseFind(L'\\') > directory.reverseFind(L'/'))
    directory += L'\\';
  else
    directory += L'/';
}

CConvertParameters::CConvertParameters()
{
  SetDefaults();
}

CConvertParameters::~CConvertParameters() = default;

void CConvertParameters::SetDefaults()
{
  CodePage.empty();
  NodeMap.empty();
  LogFileName.empty();
  ViewName.empty();
  BuildingName.empty();
  FloorName.empty();
  UserPassword.empty();
  MasterPassword.empty();
  LayersOff.clear();
  LayersOn.clear();
  PartialOff.clear();
  PartialOn.clear();
  Author.empty();
  Keywords.empty();
  Subject.empty();
  Title.empty();
  XrefPath.empty();
  FontPath.empty();
  InputFile.empty();
  OutputFile.empty();
  CSVFileName.empty();
  CTBFileName.empty();
  RasterPath.empty();
  InputDirectory.empty();
  OutputDirectory.empty();
  ColorWidthTable.empty();
  LayerTable.empty();
  StampName.empty();
  BlankAttributes.empty();
  Watermark.empty();
  FormatExt.empty();
  LayoutName.empty();
  DefaultFont = "Arial";
  DefaultItalicFont = "Ariali";
  bList.empty();
  RLayers.empty();
  TLayers.empty();
  roomAtt.empty();
  Regex.clear();
  BlockName.empty();
  ToleranceGiven = false;
  Background = 1;
  AutoTrim = false;
  NoTextScale = false;
  ProcessGroups = false;
  Blocks = true;
  RasterPdf = false;
  ColorMode = 0;
  Encoding = 1;
  Version = 0;
  Margin = 0;
  Orientation = -1;
  Units = 0;
  LineTypeDivisor = 0.125;
  OutputFormat = 1000;
  Precision = 2;
  SubDirectories = false;
  HighResolution = false;
  Width = 2500;
  Height = 2500;
  DefaultSize = true;
  Uninit = true;
  DecimalComma = IsDecimalComma();
  Quiet = 0;
  Rotation = 0;
  Tolerance = 0.0;
  DrawingSizeMode = 0;
  LineWidthScale = 1.0;
  LineTypeScale = 1.0;
  PenWidthScale = 1.0;
  MinimumLineWidth = 0.1;
  Sharpen = 0;
  StrokeText = false;
  ListViews = false;
  DrawingSize = 0;
  BreakByLayer = false;
  ZoomExtents = false;
  SpaceMode = 0;
  Short = false;
  Postfix = false;
  JSUnicode = false;
  SaveDwg = false;
  CSVOutput = false;
  OLOption = false;
  OverwriteMode = 0;
  Repository = false;
  ThumbSize = 0.02;
  ThumbLineWeightMin = 0.5;
  NoAlias = false;
  DenyEditing = false;
  DenyCopying = false;
  DenyPrinting = false;
  DenyAnnotation = false;
  DenyAssembly = false;
  DenyHiResPrinting = false;
  DenyDocumentOpen = false;
  DenyDocumentSecurity = false;
  DenyFormFilling = false;
  DenyAccessSupport = false;
  TreatAs = 0;
  DefaultHatch.empty();
  HatchScale = 1.0;
  MaxDash = -1.0;
  MaxGap = -1.0;
  StampX = 50;
  StampY = 50;
  StampSize = 1.0;
  Dpi = 0;
  DpiGiven = false;
  RasterResolution = 300;
  RasterQuality = 25;
  FaxCompression = 2;
  CcittCompression = 2;
  RasterFormat = 0;
  bListGiven = false;
  StrictUrl = true;
  IgnorePoints = false;
  LineSpacing = 1.0;
}

bool CConvertParameters::IsDecimalComma()
{
  return std::atof("0.1") == 0.0;
}

double CConvertParameters::AnsiStringToDouble(const OdAnsiString& text) const
{
  OdAnsiString copy = text;
  if (DecimalComma)
    copy.replace('.', ',');
  return std::atof(copy.c_str());
}

double CConvertParameters::StringToDouble(const OdString& text) const
{
  return AnsiStringToDouble(OdAnsiString(text));
}

OdString CConvertParameters::GetLogFileName() const
{
  printVerboseValue("GetLogFileName", LogFileName);
  return LogFileName;
}

OdString CConvertParameters::GetViewName() const
{
  printVerboseValue("GetViewName", ViewName);
  return ViewName;
}

OdString CConvertParameters::GetBuildingName() const
{
  printVerboseValue("GetBuildingName", BuildingName);
  return BuildingName;
}

OdString CConvertParameters::GetFloorName() const
{
  printVerboseValue("GetFloorName", FloorName);
  return FloorName;
}

OdAnsiString CConvertParameters::GetAuthor() const
{
  printVerboseValue("GetAuthor", Author);
  return Author;
}

OdAnsiString CConvertParameters::GetKeywords() const
{
  printVerboseValue("GetKeywords", Keywords);
  return Keywords;
}

OdAnsiString CConvertParameters::GetSubject() const
{
  printVerboseValue("GetSubject", Subject);
  return Subject;
}

OdAnsiString CConvertParameters::GetTitle() const
{
  printVerboseValue("GetTitle", Title);
  return Title;
}

OdString CConvertParameters::GetXrefPath() const
{
  printVerboseValue("GetXrefPath", XrefPath);
  return XrefPath;
}

OdString CConvertParameters::GetFontPath() const
{
  printVerboseValue("GetFontPath", FontPath);
  return FontPath;
}

OdString CConvertParameters::GetInputFile() const
{
  printVerboseValue("GetInputFile", InputFile);
  return InputFile;
}

OdString CConvertParameters::GetOutputFile() const
{
  printVerboseValue("GetOutputFile", OutputFile);
  return OutputFile;
}

OdString CConvertParameters::GetCSVFileName() const
{
  printVerboseValue("GetCSVFileName", CSVFileName);
  return CSVFileName;
}

OdString CConvertParameters::GetCTBFileName() const
{
  printVerboseValue("GetCTBFileName", CTBFileName);
  return CTBFileName;
}

OdString CConvertParameters::GetInputDirectory() const
{
  printVerboseValue("GetInputDirectory", InputDirectory);
  return InputDirectory;
}

OdString CConvertParameters::GetOutputDirectory() const
{
  printVerboseValue("GetOutputDirectory", OutputDirectory);
  return OutputDirectory;
}

OdString CConvertParameters::GetColorWidthTable() const
{
  printVerboseValue("GetColorWidthTable", ColorWidthTable);
  return ColorWidthTable;
}

OdString CConvertParameters::GetLayerTable() const
{
  printVerboseValue("GetLayerTable", LayerTable);
  return LayerTable;
}

OdString CConvertParameters::GetStampName() const
{
  printVerboseValue("GetStampName", StampName);
  return StampName;
}

OdString CConvertParameters::GetWatermark() const
{
  printVerboseValue("GetWatermark", Watermark);
  return Watermark;
}

OdString CConvertParameters::GetFormatExt() const
{
  printVerboseValue("GetFormatExt", FormatExt);
  return FormatExt;
}

OdString CConvertParameters::GetLayoutName() const
{
  printVerboseValue("GetLayoutName", LayoutName);
  return LayoutName;
}

OdString CConvertParameters::GetDefaultFont() const
{
  printVerboseValue("GetDefaultFont", DefaultFont);
  return DefaultFont;
}

OdString CConvertParameters::GetDefaultItalicFont() const
{
  printVerboseValue("GetDefaultItalicFont", DefaultItalicFont);
  return DefaultItalicFont;
}

OdString CConvertParameters::GetbList() const
{
  printVerboseValue("GetbList", bList);
  return bList;
}

OdString CConvertParameters::GetRLayers() const
{
  printVerboseValue("GetRLayers", RLayers);
  return RLayers;
}

OdString CConvertParameters::GetTLayers() const
{
  printVerboseValue("GetTLayers", TLayers);
  return TLayers;
}

OdString CConvertParameters::GetroomAtt() const
{
  printVerboseValue("GetroomAtt", roomAtt);
  return roomAtt;
}

OdString CConvertParameters::GetBlockName() const
{
  printVerboseValue("GetBlockName", BlockName);
  return BlockName;
}

OdAnsiString CConvertParameters::GetDefaultHatch() const
{
  printVerboseValue("GetDefaultHatch", DefaultHatch);
  return DefaultHatch;
}

bool CConvertParameters::BuildOutputFileName(OutputFormatCode code, const OdString& inputFile,
                                             OdString& outputFile, const OdString& outputDirectory)
{
  if (!outputDirectory.isEmpty())
    outputFile = outputDirectory + inputFile.mid(lastPathSeparator(inputFile) + 1);
  else
    outputFile = inputFile;

  // The extension is sought only inside the file name: a point in a folder name
  // ("/d/v1.2/plan") is no extension. A name whose only point is its first
  // character (".hidden") keeps it.
  const int nameStart = lastPathSeparator(outputFile) + 1;
  const int point = outputFile.reverseFind(L'.');
  if (point > nameStart)
    outputFile = outputFile.left(point);

  if (const char* extension = outputFormatExtension(code))
    outputFile += extension;
  return true;
}

void CConvertParameters::splitKeyValue(const OdString& text, OdString& key, OdInt16& number, OdString& value)
{
  value.empty();
  const int equals = text.find(L'=');
  if (equals < 0)
  {
    key = text;
    return;
  }
  key = text.left(equals);
  value = text.mid(equals + 1);

  if (value.compareNoCase(L"ON") == 0 || value.compareNoCase(L"TRUE") == 0)
  {
    number = 1;
    value.empty();
    return;
  }
  if (value.compareNoCase(L"OFF") == 0 || value.compareNoCase(L"FALSE") == 0)
  {
    number = 0;
    value.empty();
    return;
  }
  const OdAnsiString narrow(value);
  if (isNumberText(narrow) && value.getLength() == narrow.getLength())
  {
    if (narrow.find('.') < 0)
    {
      number = toInt16(narrow.c_str());
      value.empty();
    }
    else
    {
      number = 0;
    }
  }
}

int CConvertParameters::ParseCommandLine(int argc, const char* const* argv)
{
  static const OdChar* const kEscapes[][2] = {
    {L"%20", L" "}, {L"%21", L"!"}, {L"%22", L"\""}, {L"%23", L"#"}, {L"%24", L"$"},
    {L"%25", L"%"}, {L"%26", L"&"}, {L"%27", L"'"},  {L"%28", L"("}, {L"%29", L")"},
  };

  // 1. Decode every argument after the program name.
  OdArray<OdString> items;
  for (int i = 1; argv && i < argc; ++i)
  {
    OdString item = decodeArgument(argv[i]);
    // An empty argument carries neither an option nor a name; keeping it would
    // only shift the plain file names onto the wrong items.
    if (item.isEmpty())
      continue;
    for (const auto& escape : kEscapes)
      item.replace(escape[0], escape[1]);
    if (item.getLength() > 0 && (item.getAt(0) == 0x2013 || item.getAt(0) == 0x2014))
      item.setAt(0, L'-');
    items.append(item);
  }
  // 2. The end marker: what an option without a value takes as its value.
  const OdString endMarker(L" ");
  int count = static_cast<int>(items.size());
  items.append(endMarker);

  // 3. Plain file names in front of the options.
  if (count > 0 && !beginsWith(items[0], L'-'))
  {
    items[0] = OdString(L"-i=") + items[0];
    if (count > 1 && !beginsWith(items[1], L'-'))
      items[1] = OdString(L"-o=") + items[1];
  }

  // 4. Join values given as separate arguments to the option before them.
  // The joined text is built once and the joined items removed in one go, so a
  // line of many thousand values costs linear time.
  for (int pos = 0; pos < count; ++pos)
  {
    int next = pos + 1;
    while (next < count && !beginsWith(items[next], L'-') && items[next] != endMarker)
      ++next;
    if (next == pos + 1)
      continue;
    std::wstring joined(items[pos].c_str(), static_cast<std::size_t>(items[pos].getLength()));
    for (int i = pos + 1; i < next; ++i)
    {
      joined += L'=';
      joined.append(items[i].c_str(), static_cast<std::size_t>(items[i].getLength()));
    }
    items[pos] = OdString(joined.c_str(), static_cast<int>(joined.size()));
    items.removeSubArray(static_cast<unsigned int>(pos + 1), static_cast<unsigned int>(next - 1));
    count -= next - pos - 1;
  }

  // 5. Normalise separators; "%2520" ends as a space.
  for (int pos = 0; pos < count; ++pos)
  {
    items[pos].replace(L'\\', L'/');
    items[pos].replace(L"%20", L" ");
  }

  // 6. Settings that every parse starts from afresh.
  LayersOff.clear();
  LayersOn.clear();
  PartialOff.clear();
  PartialOn.clear();
  LayoutName.empty();
  SpaceMode = 0;
  UserPassword.empty();
  MasterPassword.empty();
  Author.empty();
  Keywords.empty();
  Subject.empty();
  Title.empty();
  DefaultFont = L"Arial";
  InputFile.empty();
  OutputFile.empty();
  CSVFileName.empty();
  StampName.empty();
  DefaultItalicFont = L"ArialI";
  FormatExt = L"dwf";

  // 7. Dispatch.
  bool inputGiven = false;
  bool outputGiven = false;
  for (int pos = 0; pos < count; ++pos)
  {
    const OdString option = items[pos].mid(1);
    OdString key;
    OdString value;
    OdInt16 number = 0;
    splitKeyValue(option, key, number, value);

    if (key.compareNoCase(L"I") == 0 || key.compareNoCase(L"O") == 0)
    {
      OdString name;
      if (option.getLength() <= 2)
      {
        // Values are joined in step 4, so what follows here is another option
        // or the end marker; it is taken all the same.
        name = pos + 1 < static_cast<int>(items.size()) ? items[pos + 1] : endMarker;
        ++pos;
      }
      else
      {
        name = option.mid(2);
      }
      if (key.compareNoCase(L"I") == 0)
      {
        InputFile = name;
        inputGiven = true;
      }
      else
      {
        OutputFile = name;
        outputGiven = true;
      }
    }
    else if (key.compareNoCase(L"STAMP") == 0)
    {
      StampName = option.getLength() > 6 ? option.mid(6) : OdString();
    }
    else if (key.compareNoCase(L"Z") == 0)
    {
      InputDirectory.empty();
      OutputDirectory.empty();
      Watermark.empty();
      SpaceMode = 0;
      ColorMode = 0;
      Encoding = 2;
      Version = 4;
      Margin = 0;
      Orientation = -1;
      Units = 0;
      OutputFormat = 1000;
      Precision = 2;
      SubDirectories = false;
      HighResolution = false;
      Width = 1000;
      Height = 1000;
      Dpi = 0;
      RasterResolution = 300;
      RasterQuality = 25;
      FaxCompression = 2;
      CcittCompression = 2;
    }
    else if (key.compareNoCase(L"?") == 0)
    {
      printParameterHelp();
    }
    else
    {
      ParseOption(key, number, value);
    }
  }

  // 8. Output name derived from the input.
  if (inputGiven && !outputGiven)
    BuildOutputFileName(OutputFormat, InputFile, OutputFile, OutputDirectory);

  // 9. Subdirectory mode works on folders and bare file names.
  if (SubDirectories)
  {
    if (InputDirectory.isEmpty())
      InputDirectory = InputFile;
    int sep = lastPathSeparator(InputDirectory);
    if (sep >= 0)
      InputDirectory = InputDirectory.left(sep + 1);
    if (!InputFile.isEmpty() && (sep = lastPathSeparator(InputFile)) >= 0)
      InputFile = InputFile.mid(sep + 1);
    if (!OutputDirectory.isEmpty())
    {
      if ((sep = lastPathSeparator(OutputDirectory)) >= 0)
        OutputDirectory = OutputDirectory.left(sep + 1);
    }
    else
    {
      OutputDirectory = InputDirectory;
    }
    if (!OutputFile.isEmpty() && (sep = lastPathSeparator(OutputFile)) >= 0)
      OutputFile = OutputFile.mid(sep + 1);
  }

  // 10. Plot style table from the environment.
  if (CTBFileName.isEmpty())
  {
    if (const char* ctb = std::getenv("CTBFILE"))
      CTBFileName = decodeArgument(ctb);
  }
  return 0;
}
