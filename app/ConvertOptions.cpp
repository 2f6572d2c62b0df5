// The option handler: one command-line option applied to the settings.
#include "CConvertParameters.h"

#include <cctype>
#include <cstring>

#include "CommonRoutines.h"
#include "ConsoleOutput.h"
#include "ProgramHistory.h"

namespace
{
// Extra settings that some output format words bring with them.
enum FormatExtra
{
  kNoExtra,
  kBreakByLayer,
  kScriptDefaults,
  kLowJpegQuality,
  kMonochrome,
  kRasterPdf,
  kPngImages,
};

struct FormatWord
{
  const OdChar* word;
  OutputFormatCode code;
  const OdChar* extension;  // null: the word as typed becomes the extension
  FormatExtra extra;
};

// Values of "F"; the first row that holds the word wins.
const FormatWord kFormatWords[] = {
  {L"AI", 1004, nullptr, kBreakByLayer},
  {L"EPS", 1005, nullptr, kNoExtra},
  {L"PS", 1006, nullptr, kNoExtra},
  {L"PDF", 1007, nullptr, kNoExtra},
  {L"DXF", 1014, nullptr, kNoExtra},
  {L"DWG", 1013, nullptr, kNoExtra},
  {L"DWF", 1000, nullptr, kNoExtra},
  {L"SVF", 1001, nullptr, kNoExtra},
  {L"SWF", 1019, nullptr, kNoExtra},
  {L"FLASH", 1019, nullptr, kNoExtra},
  {L"SVG", 1016, nullptr, kNoExtra},
  {L"JS", 1020, nullptr, kScriptDefaults},
  {L"WMF", 1003, nullptr, kNoExtra},
  {L"HPGL", 1008, L"plt", kNoExtra},
  {L"PLT", 1008, L"plt", kNoExtra},
  {L"PGL", 1008, L"plt", kNoExtra},
  {L"HPP", 1008, L"plt", kNoExtra},
  {L"HPGL2", 1009, L"hp2", kNoExtra},
  {L"HP2", 1009, L"hp2", kNoExtra},
  {L"HGL", 1009, L"hp2", kNoExtra},
  {L"IGES", 1010, L"igs", kNoExtra},
  {L"IGS", 1010, L"igs", kNoExtra},
  {L"CADKEY", 1011, L"cdl", kNoExtra},
  {L"TXT", 1017, nullptr, kNoExtra},
  {L"TEXT", 1017, nullptr, kNoExtra},
  {L"CGM", 1012, nullptr, kNoExtra},
  {L"DXFB", 1015, L"dxf", kNoExtra},
  {L"JPG", 2000, nullptr, kNoExtra},
  {L"JPEG", 2000, L"jpg", kNoExtra},
  {L"JPG0", 2000, L"jpg", kLowJpegQuality},
  {L"TIFF", 2003, nullptr, kNoExtra},
  {L"TIF", 2003, nullptr, kNoExtra},
  {L"GIF", 2002, nullptr, kNoExtra},
  {L"BMP", 2014, nullptr, kNoExtra},
  {L"WMFR", 2004, nullptr, kNoExtra},
  {L"PSD", 2005, nullptr, kNoExtra},
  {L"PNG", 2001, nullptr, kNoExtra},
  {L"JSR", 2018, nullptr, kNoExtra},
  {L"TGA", 2006, nullptr, kNoExtra},
  {L"EPSR", 2007, L"eps", kNoExtra},
  {L"SUN", 2008, nullptr, kNoExtra},
  {L"WPG", 2009, nullptr, kNoExtra},
  {L"PCT", 2010, nullptr, kNoExtra},
  {L"PICT", 2010, nullptr, kNoExtra},
  {L"GEM", 2011, nullptr, kNoExtra},
  {L"MPNT", 2012, nullptr, kNoExtra},
  {L"PCX", 2013, nullptr, kNoExtra},
  {L"AWD", 2100, nullptr, kNoExtra},
  {L"CALS", 2101, nullptr, kMonochrome},
  {L"CCITT", 2102, L"tiff", kMonochrome},
  {L"RPDF", 1007, L"pdf", kRasterPdf},
  {L"FAX", 2104, nullptr, kNoExtra},
  {L"IOCA", 2105, nullptr, kNoExtra},
  {L"IOCAMO", 2106, nullptr, kNoExtra},
  {L"WINFAX", 2107, L"wfx", kNoExtra},
};

// Format words that are options of their own. These differ from the values of
// "F" for RPDF (a raster code and monochrome) and JSR (png images).
struct FormatKey
{
  const OdChar* key;
  OutputFormatCode code;
  const OdChar* extension;
  FormatExtra extra;
};

const FormatKey kFormatKeys[] = {
  {L"DWF", 1000, L"dwf", kNoExtra},        {L"PDF", 1007, L"pdf", kNoExtra},
  {L"SVG", 1016, L"svg", kNoExtra},        {L"JS", 1020, L"js", kScriptDefaults},
  {L"JPG", 2000, L"jpg", kNoExtra},        {L"JPEG", 2000, L"jpg", kNoExtra},
  {L"JPG0", 2000, L"jpg", kLowJpegQuality}, {L"TIFF", 2003, L"tif", kNoExtra},
  {L"TIF", 2003, L"tif", kNoExtra},        {L"CCITT", 2102, L"tiff", kMonochrome},
  {L"RPDF", 2017, L"pdf", kMonochrome},    {L"GIF", 2002, L"gif", kNoExtra},
  {L"PNG", 2001, L"png", kNoExtra},        {L"JSR", 2018, L"png", kPngImages},
};

struct NamedMode
{
  const OdChar* key;
  const OdChar* selector;
  int spaceMode;
};

const NamedMode kViewSelectors[] = {
  {L"ALL", L"*ALL*", 3},
  {L"ALLPAPER", L"*ALLPAPER*", 4},
  {L"ALLMODEL", L"*ALLMODEL*", 5},
  {L"LAYOUTSONLY", L"*LAYOUTSONLY*", 6},
  {L"ONLYLAYOUTS", L"*LAYOUTSONLY*", 6},
  {L"VIEWSONLY", L"*VIEWSONLY*", 7},
  {L"ONLYVIEWS", L"*VIEWSONLY*", 7},
  {L"NOLAST", L"*NOLAST*", 8},
  {L"BASIC", L"*BASIC*", 9},
  {L"FIRSTLAYOUT", L"*FIRSTLAYOUT*", 10},
  {L"FIRSTSHEET", L"*FIRSTLAYOUT*", 10},
  {L"FIRST", L"*FIRSTLAYOUT*", 10},
};

struct KeyValue
{
  const OdChar* key;
  int value;
};

const KeyValue kUnitKeys[] = {
  {L"INCH", 1},  {L"INCHES", 1}, {L"IN", 1},    {L"FOOT", 2},   {L"FEET", 2},   {L"FT", 2},
  {L"YARD", 3},  {L"YARDS", 3},  {L"MILE", 4},  {L"MILES", 4},  {L"MM", 5},     {L"CM", 6},
  {L"METER", 7}, {L"METRE", 7},  {L"METERS", 7}, {L"METRES", 7}, {L"M", 7},
};

// Unit words of "UN"; the plurals MILES, METERS and METRES are keys only.
const KeyValue kUnitWords[] = {
  {L"IN", 1}, {L"INCH", 1}, {L"INCHES", 1}, {L"FT", 2},    {L"FOOT", 2},  {L"FEET", 2},
  {L"Y", 3},  {L"YD", 3},   {L"YARD", 3},   {L"YARDS", 3}, {L"MI", 4},    {L"MILE", 4},
  {L"MM", 5}, {L"CM", 6},   {L"M", 7},      {L"MT", 7},    {L"METER", 7}, {L"METRE", 7},
};

const KeyValue kSheetKeys[] = {
  {L"A0", 6},  {L"A1", 7},  {L"A2", 8},  {L"A3", 9},  {L"A4", 10}, {L"A5", 11},
  {L"UA", 1},  {L"UB", 2},  {L"UC", 3},  {L"UD", 4},  {L"UE", 5},
  {L"USA", 1}, {L"USB", 2}, {L"USC", 3}, {L"USD", 4}, {L"USE", 5},
};

// A double cut towards zero to an int; values beyond the int range (or NaN)
// saturate instead of being undefined.
int toInt(double value)
{
  if (!(value == value))
    return 0;
  if (value >= 2147483647.0)
    return 2147483647;
  if (value <= -2147483648.0)
    return -2147483647 - 1;
  return static_cast<int>(value);
}

bool same(const OdString& text, const OdChar* word)
{
  return text.compareNoCase(word) == 0;
}

OdChar firstChar(const OdString& text)
{
  return text.isEmpty() ? OdChar(0) : text.getAt(0);
}

}  // namespace

bool CConvertParameters::ParseOption(const OdString& keyText, OdInt16 number, const OdString& value)
{
  OdString key = keyText;
  key.makeUpper();
  auto is = [&key](const OdChar* word) { return same(key, word); };

  auto textOrNumber = [&]() {
    if (!value.isEmpty())
      return value;
    OdString text;
    text.format(L"%d", static_cast<int>(number));
    return text;
  };
  auto decimalOrZero = [&]() { return value.isEmpty() ? double(number) : StringToDouble(value); };
  auto setPath = [&](OdString& field) {
    field = value;
    addTrailingSeparator(field);
  };
  auto applyScriptDefaults = [this]() {
    Precision = 2;
    DefaultSize = false;
    Width = 3000;
    Height = 3000;
    MinimumLineWidth = 0.6;
  };
  auto applyExtra = [&](FormatExtra extra) {
    switch (extra)
    {
    case kBreakByLayer: BreakByLayer = true; break;
    case kScriptDefaults: applyScriptDefaults(); break;
    case kLowJpegQuality: RasterQuality = 2; break;
    case kMonochrome: ColorMode = 1; break;
    case kRasterPdf:
      RasterPdf = true;
      if (RasterFormat == 0)
        RasterFormat = 2001;
      break;
    case kPngImages: RasterFormat = 2001; break;
    case kNoExtra: break;
    }
  };

  // Output format.
  if (is(L"F"))
  {
    if (number != 0)
    {
      OutputFormat = number;
      return true;
    }
    if (firstChar(value) == L'?')
    {
      printLine("");
      printLine("<<< Output Format List >>>");
      printLine("Ziru DA");
      printLine("<<< End of Output Format List >>>");
      printLine("");
      OutputFormat = -1;
      return false;
    }
    OdString word = value;
    if (firstChar(word) == L'.')
      word = word.mid(1);
    if (word.getLength() > 6)
      return false;
    FormatExt = word;
    for (const FormatWord& row : kFormatWords)
    {
      if (same(word, row.word))
      {
        OutputFormat = row.code;
        if (row.extension)
          FormatExt = row.extension;
        applyExtra(row.extra);
        return true;
      }
    }
    OutputFormat = 0;
    return true;
  }
  for (const FormatKey& row : kFormatKeys)
  {
    if (is(row.key))
    {
      OutputFormat = row.code;
      FormatExt = row.extension;
      applyExtra(row.extra);
      return true;
    }
  }
  if (is(L"RASTERFORMAT") || is(L"RFORMAT") || is(L"RFMT"))
  {
    const OdString lower = OdString(value).makeLower();
    if (lower.find(L"jpg") >= 0 || lower.find(L"jpeg") >= 0)
      RasterFormat = 2000;
    else if (lower.find(L"png") >= 0)
      RasterFormat = 2001;
    else if (lower.find(L"gif") >= 0)
      RasterFormat = 2002;
    return true;
  }
  if (is(L"TREATAS") || is(L"TA"))
  {
    TreatAs = 0;
    if (same(value, L"DGN"))
      TreatAs = 1018;
    else if (same(value, L"DWF"))
      TreatAs = 1000;
    else if (same(value, L"DWG"))
      TreatAs = 1013;
    else if (same(value, L"DXF"))
      TreatAs = 1014;
    return true;
  }
  if (is(L"VER"))
  {
    Version = number;
    return true;
  }
  if (is(L"EN") || is(L"CE"))
  {
    if (value.isEmpty())
    {
      if (number >= 0 && number <= 3)
        Encoding = number;
    }
    else
    {
      const OdString prefix = value.left(3);
      if (same(prefix, L"BIN"))
        Encoding = 2;
      else if (same(prefix, L"ASC") || same(prefix, L"TEX"))
        Encoding = 1;
      else if (same(prefix, L"COM"))
        Encoding = 3;
    }
    return true;
  }

  // Files, folders and names.
  if (is(L"ID"))
    return setPath(InputDirectory), true;
  if (is(L"OD"))
    return setPath(OutputDirectory), true;
  if (is(L"XPATH") || is(L"XREFPATH"))
    return setPath(XrefPath), true;
  if (is(L"XP"))
  {
    XrefPath = value;
    if (XrefPath.isEmpty() || XrefPath.getAt(XrefPath.getLength() - 1) != L'\\')
      XrefPath += L'\\';
    return true;
  }
  if (is(L"FPATH") || is(L"FONTPATH"))
    return setPath(FontPath), true;
  if (is(L"RASTERPATH") || is(L"RPATH") || is(L"RP"))
    return setPath(RasterPath), true;
  if (is(L"LOG"))
    return LogFileName = value, true;
  if (is(L"CTB"))
    return CTBFileName = value, true;
  if (is(L"CW"))
    return ColorWidthTable = value, true;
  if (is(L"LT"))
    return LayerTable = value, true;
  if (is(L"CSV"))
  {
    CSVOutput = true;
    if (!value.isEmpty())
      CSVFileName = value;
    return true;
  }
  if (is(L"SAVEDWG"))
    return SaveDwg = true, true;
  if (is(L"REPO") || is(L"REPOSITORY") || is(L"RE"))
    return Repository = true, true;
  if (is(L"SUB"))
    return SubDirectories = true, true;
  if (is(L"OM"))
    return OverwriteMode = number, true;
  if (is(L"NODEMAP") || is(L"ND"))
    return SetNodeMap(value), true;
  if (is(L"REGEX") || is(L"RX"))
    return Regex = OdAnsiString(value).c_str(), true;
  if (is(L"STSZ"))
    return StampSize = decimalOrZero(), true;
  if (is(L"STX"))
    return StampX = number, true;
  if (is(L"STY"))
    return StampY = number, true;

  // Views, layouts and spaces.
  if (is(L"VN"))
    return ViewName = value, true;
  if (is(L"VIEW"))
    return ViewName = textOrNumber(), true;
  if (is(L"LAY") || is(L"LAYOUT"))
    return LayoutName = textOrNumber(), true;
  if (is(L"SP"))
  {
    if (value.isEmpty())
      SpaceMode = number;
    else
      SpaceMode = value.getAt(0) == L'M' ? 1 : value.getAt(0) == L'P' ? 2 : 0;
    return true;
  }
  if (is(L"LAST"))
    return SpaceMode = 0, true;
  if (is(L"MODEL"))
    return SpaceMode = 1, true;
  if (is(L"PAPER"))
    return SpaceMode = 2, true;
  for (const NamedMode& row : kViewSelectors)
  {
    if (is(row.key))
    {
      ViewName = row.selector;
      SpaceMode = row.spaceMode;
      return true;
    }
  }
  if (is(L"EXT") || is(L"EXTENTS"))
    return ZoomExtents = true, true;
  if (is(L"NOEXTENTS"))
    return ZoomExtents = false, true;
  if (is(L"LIST"))
    return ListViews = true, true;

  // Page size, orientation, units and drawing size.
  if (is(L"DRAWSZ"))
    return DrawingSizeMode = (number < 0 || number > 2) ? 0 : number, true;
  if (is(L"ANSI"))
    return DrawingSizeMode = 0, true;
  if (is(L"DIN"))
    return DrawingSizeMode = 1, true;
  if (is(L"PTS"))
    return DrawingSizeMode = 2, true;
  for (const KeyValue& row : kSheetKeys)
  {
    if (is(row.key))
    {
      DrawingSize = row.value;
      if (row.value >= 6)
        DrawingSizeMode = 1;
      return true;
    }
  }
  if (is(L"A"))
    return DrawingSize = number + 6, true;
  if (is(L"US") || is(L"U"))
  {
    if (value.isEmpty())
      DrawingSize = number;
    else if (value.getAt(0) >= L'A' && value.getAt(0) <= L'E')
      DrawingSize = value.getAt(0) - L'A' + 1;
    return true;
  }
  if (is(L"ORNT") || is(L"R"))
    return Orientation = number, true;
  if (is(L"LANDSCAPE"))
    return Orientation = 1, true;
  if (is(L"PORTRAIT"))
    return Orientation = 0, true;
  if (is(L"RO") || is(L"ROT"))
  {
    if (number == 0 || number == 90 || number == 180 || number == 270)
      Rotation = number;
    return true;
  }
  if (is(L"MA") || is(L"MARGIN"))
    return Margin = number, true;
  if (is(L"UN") || is(L"UNIT") || is(L"UNITS"))
  {
    Units = number;
    if (number == 0)
    {
      for (const KeyValue& row : kUnitWords)
      {
        if (same(value, row.key))
          Units = row.value;
      }
    }
    return true;
  }
  for (const KeyValue& row : kUnitKeys)
  {
    if (is(row.key))
      return Units = row.value, true;
  }
  if (is(L"WIDTH") || is(L"RWD"))
    return Width = number, DefaultSize = false, true;
  if (is(L"HEIGHT") || is(L"RHT"))
    return Height = number, DefaultSize = false, true;
  if (is(L"SIZE") || is(L"RSZ"))
    return Width = Height = number, DefaultSize = false, true;
  if (is(L"*RWD"))
    return Width = number, true;
  if (is(L"*RHT"))
    return Height = number, true;

  // PDF document properties and security. The passwords are stored only; no
  // line of the program ever shows them.
  if (is(L"AUTHOR"))
    return Author = OdAnsiString(value), true;
  if (is(L"SUBJECT"))
    return Subject = OdAnsiString(value), true;
  if (is(L"KEYWORDS"))
    return Keywords = OdAnsiString(value), true;
  if (is(L"TITLE"))
    return Title = OdAnsiString(value), true;
  if (is(L"UP"))
    return UserPassword = OdAnsiString(value), true;
  if (is(L"MP"))
    return MasterPassword = OdAnsiString(value), true;
  if (is(L"DENY"))
  {
    setDenyFlags(OdAnsiString(value));
    return true;
  }

  // Layers.
  if (is(L"LAYERS_OFF") || is(L"LAYER_OFF") || is(L"LOFF"))
    return splitToArray(value, LayersOff, true), true;
  if (is(L"LAYERS_ON") || is(L"LAYER_ON") || is(L"LON"))
    return splitToArray(value, LayersOn, true), true;
  if (is(L"PARTIAL_OFF") || is(L"PART_OFF") || is(L"PARTOFF"))
    return splitToArray(value, PartialOff, true), true;
  if (is(L"PARTIAL_ON") || is(L"PART_ON") || is(L"PARTON"))
    return splitToArray(value, PartialOn, true), true;

  if (is(L"TL"))
    return TLayers = value, true;
  if (is(L"RL"))
    return RLayers = value, true;
  if (is(L"RA"))
    return roomAtt = value, true;
  if (is(L"BLOCKNAME"))
  {
    if (!value.isEmpty())
      BlockName = value;
    return true;
  }
  if (is(L"BN"))
    return BlockName = value, true;
  if (is(L"BLOCKS"))
  {
    // "OFF", "FALSE" and 0 reach here as an empty text, the same as no value.
    if (value.isEmpty() || same(value, L"YES"))
      Blocks = true;
    else if (same(value, L"IGNORE") || same(value, L"NO"))
      Blocks = false;
    return true;
  }
  if (is(L"DG"))
    return ProcessGroups = true, true;
  if (is(L"IP"))
    return IgnorePoints = true, true;
  if (is(L"BL"))
    return BreakByLayer = true, true;

  // Raster output and precision.
  if (is(L"AU") || is(L"AUTOTRIM"))
    return AutoTrim = true, true;
  if (is(L"RCC") || is(L"*RCC"))
    return CcittCompression = number, true;
  if (is(L"RFC") || is(L"*RFC"))
    return FaxCompression = number, true;
  if (is(L"RDPI") || is(L"*RDPI"))
  {
    if (value.isEmpty())
      Dpi = number;
    else if (value.getAt(0) == L'?')
      DpiGiven = true;
    else
      Dpi = toInt(StringToDouble(value));
    return true;
  }
  if (is(L"ROR"))
    return RasterResolution = number, true;
  if (is(L"RQL"))
    return RasterQuality = number, true;
  if (is(L"SH"))
    return Sharpen = number, true;
  if (is(L"HIRES") || is(L"HIGHRES"))
    return HighResolution = true, true;
  if (is(L"HP"))
    return HighResolution = number != 0, Precision = number, true;
  if (is(L"PREC"))
  {
    if (value.isEmpty())
    {
      if (number >= 0 && number <= 8)
        Precision = number;
    }
    else if (same(value, L"HIGH") || same(value, L"HI"))
      Precision = 2;
    else if (same(value, L"MEDIUM") || same(value, L"MED"))
      Precision = 1;
    else if (same(value, L"LOW"))
      Precision = 0;
    return true;
  }
  if (is(L"HIGH"))
    return Precision = 2, true;
  if (is(L"MEDIUM"))
    return Precision = 1, true;
  if (is(L"LOW"))
    return Precision = 0, true;
  if (is(L"TOL"))
    return Tolerance = decimalOrZero(), ToleranceGiven = true, true;

  // Text and fonts.
  if (is(L"FONT") || is(L"DF"))
    return DefaultFont = value, true;
  if (is(L"ITALIC") || is(L"DI"))
    return DefaultItalicFont = value, true;
  if (is(L"STROKE") || is(L"ST"))
    return StrokeText = true, true;
  if (is(L"LS"))
    return setDecimal(LineSpacing, number, value), true;
  if (is(L"NOTEXTSCALE") || is(L"NOTS"))
    return NoTextScale = true, true;
  if (is(L"BATTR") || is(L"BLANKATTRIBUTES"))
    return BlankAttributes = value.isEmpty() ? OdString(L"**EMPTY**") : value, true;
  if (is(L"BA"))
    return BlankAttributes = value, true;
  if (is(L"WM"))
    return Watermark = value, true;
  if (is(L"CODEPAGE") || is(L"CP"))
    return SetCodePage(OdAnsiString(value)), true;

  // Colours and lines.
  if (is(L"B"))
    return setBackground(number, value), true;
  if (is(L"BW") || is(L"MONO"))
    return ColorMode = 1, true;
  if (is(L"GS") || is(L"GRAY") || is(L"GREY") || is(L"GRAYSCALE") || is(L"GREYSCALE"))
    return ColorMode = 2, true;
  if (is(L"LW"))
    return setDecimal(LineWidthScale, number, value), true;
  if (is(L"PW"))
  {
    if (number > 0)
      PenWidthScale = number / 100.0;
    return true;
  }
  if (is(L"ML") || is(L"LWMIN"))
    return setCommaDecimal(MinimumLineWidth, number, value, "ERROR: No Value given for ML parameter"), true;
  if (is(L"MD"))
    return setCommaDecimal(MaxDash, number, value, "ERROR: No Value given for MD parameter"), true;
  if (is(L"MG"))
    return setCommaDecimal(MaxGap, number, value, "ERROR: No Value given for MG parameter"), true;
  if (is(L"LTD"))
    return setDecimal(LineTypeDivisor, number, value), true;
  if (is(L"LTS"))
    return LineTypeScale = decimalOrZero(), true;
  if (is(L"HS") || is(L"HATCHSCALE"))
    return setDecimal(HatchScale, number, value), true;
  if (is(L"HATCH"))
    return DefaultHatch = OdAnsiString(value), true;

  // Viewer outputs.
  if (is(L"BLDG") || is(L"BUILDING"))
  {
    if (!value.isEmpty())
      BuildingName = value;
    return true;
  }
  if (is(L"FLR") || is(L"FLOOR"))
  {
    if (!value.isEmpty())
      FloorName = value;
    return true;
  }
  if (is(L"THUMBSIZE") || is(L"TS"))
    return ThumbSize = number / 100.0, true;
  if (is(L"LWTMIN"))
    return setCommaDecimal(ThumbLineWeightMin, number, value, "ERROR: No Value given for ML parameter"), true;
  if (is(L"NOALIAS"))
    return NoAlias = true, true;
  if (is(L"POSTFIX"))
    return Postfix = true, true;
  if (is(L"JSUNICODE"))
    return JSUnicode = true, true;
  if (is(L"SHORT"))
    return Short = true, true;
  if (is(L"STRICTURL") || is(L"STRICTHYPERLINK") || is(L"STRICT") || is(L"SU"))
    return StrictUrl = false, true;
  if (is(L"BK") || is(L"ON"))
    return bList = value, bListGiven = true, true;
  if (is(L"OL"))
    return OLOption = true, true;
  if (is(L"NOUNINIT") || is(L"NUI"))
    return Uninit = false, true;

  // Diagnostics and history.
  if (is(L"VERBOSE") || is(L"TRACE"))
    return setVerbose(), true;
  if (is(L"Q") || is(L"QUIET"))
    return Quiet = 1, true;
  if (is(L"HIS") || is(L"HISTORY"))
    return printProgramHistory(), true;

  // Prefix keywords, tried only after every exact keyword.
  if (key.getLength() >= 3)
  {
    const OdString prefix = key.left(3);
    if (same(prefix, L"BAC") || same(prefix, L"BGD"))
      return setBackground(number, value), true;
    if (same(prefix, L"BLA"))
      return Background = 0, true;
    if (same(prefix, L"WHI"))
      return Background = 1, true;
    if (same(prefix, L"BIN"))
      return Encoding = 2, true;
    if (same(prefix, L"ASC") || same(prefix, L"TEX"))
      return Encoding = 1, true;
    if (same(prefix, L"COM"))
      return Encoding = 3, true;
  }
  return false;
}

void CConvertParameters::setDecimal(double& field, OdInt16 number, const OdString& value) const
{
  if (!value.isEmpty())
    field = StringToDouble(value);
  else if (number != 0)
    field = number;
}

void CConvertParameters::setCommaDecimal(double& field, OdInt16 number, const OdString& value,
                                         const char* errorLine) const
{
  if (!value.isEmpty())
  {
    OdAnsiString text(value);
    const int comma = text.reverseFind(',');
    if (comma > 0)
      text = text.mid(comma + 1);
    field = AnsiStringToDouble(text);
  }
  else if (number != 0)
  {
    field = number;
  }
  else
  {
    printLine(errorLine);
  }
}

void CConvertParameters::setBackground(OdInt16 number, const OdString& value)
{
  if (value.getLength() < 2)
  {
    if (number == 0 || number == 1)
      Background = number;
  }
  else if (same(value, L"BLACK"))
  {
    Background = 0;
  }
  else if (same(value, L"WHITE"))
  {
    Background = 1;
  }
}

void CConvertParameters::setDenyFlags(const OdAnsiString& tokens)
{
  struct DenyCode
  {
    const char* code;
    bool CConvertParameters::*flag;
  };
  static const DenyCode kCodes[] = {
    {"ED", &CConvertParameters::DenyEditing},         {"CO", &CConvertParameters::DenyCopying},
    {"PR", &CConvertParameters::DenyPrinting},        {"AN", &CConvertParameters::DenyAnnotation},
    {"AS", &CConvertParameters::DenyAssembly},        {"HI", &CConvertParameters::DenyHiResPrinting},
    {"OP", &CConvertParameters::DenyDocumentOpen},    {"SE", &CConvertParameters::DenyDocumentSecurity},
    {"FI", &CConvertParameters::DenyFormFilling},     {"AC", &CConvertParameters::DenyAccessSupport},
  };
  const char* text = tokens.c_str();
  const int length = tokens.getLength();
  int start = 0;
  while (start < length)
  {
    int end = start;
    while (end < length && !std::strchr(" ,\t\n(", text[end]))
      ++end;
    if (end - start >= 2)
    {
      const char first = static_cast<char>(std::toupper(static_cast<unsigned char>(text[start])));
      const char second = static_cast<char>(std::toupper(static_cast<unsigned char>(text[start + 1])));
      for (const DenyCode& row : kCodes)
      {
        if (row.code[0] == first && row.code[1] == second)
          this->*row.flag = true;
      }
    }
    start = end + 1;
  }
}
