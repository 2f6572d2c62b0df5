// Settings of one conversion run, filled from the program's command line.
#ifndef CX_CCONVERTPARAMETERS_H
#define CX_CCONVERTPARAMETERS_H

#include <string>

#include "OdAnsiString.h"
#include "OdArray.h"
#include "OdString.h"
#include "OdaCommon.h"

// Output format codes: 1000-1020 vector and document formats, 2000-2018 raster
// formats, 2100-2107 fax and document-imaging formats. The same numbers name the
// input kind of TreatAs and the embedded raster format of RasterFormat. -1 marks
// a printed format list, 0 an unknown format word.
typedef int OutputFormatCode;

// Extension (with its point) that a derived output name gets for `code`, or
// null for a code that has none (1003, 1015, 1018, 2014 and every unknown code).
const char* outputFormatExtension(OutputFormatCode code);

// Appends a path separator to a non-empty directory text that does not already
// end in one: a backslash when its last backslash stands after its last "/",
// "/" otherwise.
void addTrailingSeparator(OdString& directory);

// Every setting of one conversion run. The driver constructs one, calls
// SetDefaults and ParseCommandLine, then reads the settings through the getters.
// Fields are public: the option handler writes them directly.
class CConvertParameters
{
public:
  CConvertParameters();
  ~CConvertParameters();

  // Gives every field its default value; a second call changes nothing.
  void SetDefaults();

  // Fills the settings from the program's arguments (argv[0] is the program
  // name and is skipped). Never fails; returns 0.
  int ParseCommandLine(int argc, const char* const* argv);

  // Applies one option: `key` without its leading "-", `number` the value as a
  // number and `value` the value as text (see splitKeyValue). Returns false for
  // an unknown key, after "F=?" and for a format word longer than six characters.
  bool ParseOption(const OdString& key, OdInt16 number, const OdString& value);

  // Sets `outputFile` from the input name, the output directory (used as given,
  // so it must already end in a separator when not empty) and the extension of
  // `code`. The input's extension is cut only inside its file name. Returns true.
  bool BuildOutputFileName(OutputFormatCode code, const OdString& inputFile, OdString& outputFile,
                           const OdString& outputDirectory);

  // Splits "KEY=VALUE" into key, number and value text: "ON"/"TRUE" give 1 and
  // "OFF"/"FALSE" give 0 with an empty text; a text of ".-0123456789" without a
  // point becomes the number (its low 16 bits) with an empty text; any other
  // value stays as text and leaves `number` unchanged. Without "=" the key is
  // the whole text.
  static void splitKeyValue(const OdString& text, OdString& key, OdInt16& number, OdString& value);

  // Decimal number text read under both kinds of C locale: points are turned
  // into commas when the locale reads numbers with a decimal comma. Text that is
  // not a number gives 0.
  double StringToDouble(const OdString& text) const;
  double AnsiStringToDouble(const OdAnsiString& text) const;
  // True when the current C locale reads "0.1" as 0 (a decimal-comma locale).
  static bool IsDecimalComma();

  void SetCodePage(const OdAnsiString& codePage) { CodePage = codePage; }
  void SetNodeMap(const OdString& nodeMap) { NodeMap = nodeMap; }
  void SetRasterPath(const OdString& rasterPath) { RasterPath = rasterPath; }
  void SetTreatAs(int treatAs) { TreatAs = treatAs; }
  void SetRasterFormat(int rasterFormat) { RasterFormat = rasterFormat; }

  // Getters. The string getters of the names the driver reports write a verbose
  // line "Get<Name>: <value>"; the password getters never write their value.
  OdAnsiString GetCodePage() const { return CodePage; }
  OdString GetNodeMap() const { return NodeMap; }
  OdString GetLogFileName() const;
  OdString GetViewName() const;
  OdString GetBuildingName() const;
  OdString GetFloorName() const;
  OdAnsiString GetUserPassword() const { return UserPassword; }
  OdAnsiString GetMasterPassword() const { return MasterPassword; }
  OdArray<OdString> GetLayersOff() const { return LayersOff; }
  OdArray<OdString> GetLayersOn() const { return LayersOn; }
  OdArray<OdString> GetPartialOff() const { return PartialOff; }
  OdArray<OdString> GetPartialOn() const { return PartialOn; }
  OdAnsiString GetAuthor() const;
  OdAnsiString GetKeywords() const;
  OdAnsiString GetSubject() const;
  OdAnsiString GetTitle() const;
  OdString GetXrefPath() const;
  OdString GetFontPath() const;
  OdString GetInputFile() const;
  OdString GetOutputFile() const;
  OdString GetCSVFileName() const;
  OdString GetCTBFileName() const;
  OdString GetRasterPath() const { return RasterPath; }
  OdString GetInputDirectory() const;
  OdString GetOutputDirectory() const;
  OdString GetColorWidthTable() const;
  OdString GetLayerTable() const;
  OdString GetStampName() const;
  OdString GetBlankAttributes() const { return BlankAttributes; }
  OdString GetWatermark() const;
  OdString GetFormatExt() const;
  OdString GetLayoutName() const;
  OdString GetDefaultFont() const;
  OdString GetDefaultItalicFont() const;
  OdString GetbList() const;
  OdString GetRLayers() const;
  OdString GetTLayers() const;
  OdString GetroomAtt() const;
  std::string GetRegex() const { return Regex; }
  OdString GetBlockName() const;
  bool IsToleranceGiven() const { return ToleranceGiven; }
  int GetBackground() const { return Background; }
  bool GetAutoTrim() const { return AutoTrim; }
  bool GetTextScale() const { return !NoTextScale; }
  bool GetProcessGroups() const { return ProcessGroups; }
  bool GetBlocks() const { return Blocks; }
  bool GetRasterPdf() const { return RasterPdf; }
  int GetColorMode() const { return ColorMode; }
  int GetEncoding() const { return Encoding; }
  int GetVersion() const { return Version; }
  int GetMargin() const { return Margin; }
  int GetOrientation() const { return Orientation; }
  int GetUnits() const { return Units; }
  double GetLineTypeDivisor() const { return LineTypeDivisor; }
  int GetOutputFormat() const { return OutputFormat; }
  int GetPrecision() const { return Precision; }
  bool GetSubDirectories() const { return SubDirectories; }
  bool GetHighResolution() const { return HighResolution; }
  int GetWidth() const { return Width; }
  int GetHeight() const { return Height; }
  bool GetDefaultSize() const { return DefaultSize; }
  bool GetUninit() const { return Uninit; }
  int GetQuiet() const { return Quiet; }
  int GetRotation() const { return Rotation; }
  double GetTolerance() const { return Tolerance; }
  int GetDrawingSizeMode() const { return DrawingSizeMode; }
  double GetLineWidthScale() const { return LineWidthScale; }
  double GetLineTypeScale() const { return LineTypeScale; }
  double GetPenWidthScale() const { return PenWidthScale; }
  double GetMinimumLineWidth() const { return MinimumLineWidth; }
  int GetSharpen() const { return Sharpen; }
  bool GetStrokeText() const { return StrokeText; }
  bool GetListViews() const { return ListViews; }
  int GetDrawingSize() const { return DrawingSize; }
  bool GetBreakByLayer() const { return BreakByLayer; }
  bool GetZoomExtents() const { return ZoomExtents; }
  int GetSpaceMode() const { return SpaceMode; }
  bool GetShort() const { return Short; }
  bool GetPostfix() const { return Postfix; }
  bool GetJSUnicode() const { return JSUnicode; }
  bool GetSaveDwg() const { return SaveDwg; }
  bool GetCSVOutput() const { return CSVOutput; }
  bool GetOLOption() const { return OLOption; }
  int GetOverwriteMode() const { return OverwriteMode; }
  bool GetRepository() const { return Repository; }
  double GetThumbSize() const { return ThumbSize; }
  double GetThumbLineWeightMin() const { return ThumbLineWeightMin; }
  bool GetNoAlias() const { return NoAlias; }
  int GetTreatAs() const { return TreatAs; }
  OdAnsiString GetDefaultHatch() const;
  double GetHatchScale() const { return HatchScale; }
  double GetMaxDash() const { return MaxDash; }
  double GetMaxGap() const { return MaxGap; }
  int GetStampX() const { return StampX; }
  int GetStampY() const { return StampY; }
  double GetStampSize() const { return StampSize; }
  int GetDpi() const { return Dpi; }
  bool IsDpiGiven() const { return DpiGiven; }
  int GetRasterResolution() const { return RasterResolution; }
  int GetRasterQuality() const { return RasterQuality; }
  int GetFaxCompression() const { return FaxCompression; }
  int GetCcittCompression() const { return CcittCompression; }
  int GetRasterFormat() const { return RasterFormat; }
  bool GetbListGiven() const { return bListGiven; }
  bool GetStrictUrl() const { return StrictUrl; }
  bool GetIgnorePoints() const { return IgnorePoints; }
  double GetLineSpacing() const { return LineSpacing; }

  bool IsCodePageEmpty() const { return CodePage.isEmpty(); }
  bool IsNodeMapEmpty() const { return NodeMap.isEmpty(); }
  bool IsLogFileNameEmpty() const { return LogFileName.isEmpty(); }
  bool IsViewNameEmpty() const { return ViewName.isEmpty(); }
  bool IsBuildingNameEmpty() const { return BuildingName.isEmpty(); }
  bool IsFloorNameEmpty() const { return FloorName.isEmpty(); }
  bool IsUserPasswordEmpty() const { return UserPassword.isEmpty(); }
  bool IsMasterPasswordEmpty() const { return MasterPassword.isEmpty(); }
  bool IsLayersOffEmpty() const { return LayersOff.isEmpty(); }
  bool IsLayersOnEmpty() const { return LayersOn.isEmpty(); }
  bool IsPartialOffEmpty() const { return PartialOff.isEmpty(); }
  bool IsPartialOnEmpty() const { return PartialOn.isEmpty(); }
  bool IsAuthorEmpty() const { return Author.isEmpty(); }
  bool IsKeywordsEmpty() const { return Keywords.isEmpty(); }
  bool IsSubjectEmpty() const { return Subject.isEmpty(); }
  bool IsTitleEmpty() const { return Title.isEmpty(); }
  bool IsXrefPathEmpty() const { return XrefPath.isEmpty(); }
  bool IsFontPathEmpty() const { return FontPath.isEmpty(); }
  bool IsInputFileEmpty() const { return InputFile.isEmpty(); }
  bool IsOutputFileEmpty() const { return OutputFile.isEmpty(); }
  bool IsCSVFileNameEmpty() const { return CSVFileName.isEmpty(); }
  bool IsCTBFileNameEmpty() const { return CTBFileName.isEmpty(); }
  bool IsRasterPathEmpty() const { return RasterPath.isEmpty(); }
  bool IsInputDirectoryEmpty() const { return InputDirectory.isEmpty(); }
  bool IsOutputDirectoryEmpty() const { return OutputDirectory.isEmpty(); }
  bool IsColorWidthTableEmpty() const { return ColorWidthTable.isEmpty(); }
  bool IsLayerTableEmpty() const { return LayerTable.isEmpty(); }
  bool IsStampNameEmpty() const { return StampName.isEmpty(); }
  bool IsBlankAttributesEmpty() const { return BlankAttributes.isEmpty(); }
  bool IsWatermarkEmpty() const { return Watermark.isEmpty(); }
  bool IsFormatExtEmpty() const { return FormatExt.isEmpty(); }
  bool IsLayoutNameEmpty() const { return LayoutName.isEmpty(); }
  bool IsDefaultFontEmpty() const { return DefaultFont.isEmpty(); }
  bool IsDefaultItalicFontEmpty() const { return DefaultItalicFont.isEmpty(); }
  bool IsbListEmpty() const { return bList.isEmpty(); }
  bool IsRLayersEmpty() const { return RLayers.isEmpty(); }
  bool IsTLayersEmpty() const { return TLayers.isEmpty(); }
  bool IsroomAttEmpty() const { return roomAtt.isEmpty(); }
  bool IsRegexEmpty() const { return Regex.empty(); }
  bool IsBlockNameEmpty() const { return BlockName.isEmpty(); }
  bool IsDefaultHatchEmpty() const { return DefaultHatch.isEmpty(); }

private:
  // Background from "B" and the "BAC"/"BGD" prefixes: a value text of fewer than
  // two characters leaves the number to decide (0 or 1), longer texts may name
  // "BLACK" or "WHITE"; anything else keeps the background.
  void setBackground(OdInt16 number, const OdString& value);
  // Sets the deny flag of every token of a "DENY" value whose first two letters
  // name a PDF permission; flags are only ever set.
  void setDenyFlags(const OdAnsiString& tokens);
  // "decimal" values: a text is read as a number, else a non-zero number is
  // taken, else the field keeps its value.
  void setDecimal(double& field, OdInt16 number, const OdString& value) const;
  // "comma decimal" values: of several numbers separated by "," the last one
  // counts; with neither text nor number `errorLine` is printed instead.
  void setCommaDecimal(double& field, OdInt16 number, const OdString& value, const char* errorLine) const;

public:
  // Settings, in the order the run reads them; defaults are set by SetDefaults.
  OdAnsiString CodePage;
  OdString NodeMap;
  OdString LogFileName;
  OdString ViewName;
  OdString BuildingName;
  OdString FloorName;
  OdAnsiString UserPassword;
  OdAnsiString MasterPassword;
  OdArray<OdString> LayersOff;
  OdArray<OdString> LayersOn;
  OdArray<OdString> PartialOff;
  OdArray<OdString> PartialOn;
  OdAnsiString Author;
  OdAnsiString Keywords;
  OdAnsiString Subject;
  OdAnsiString Title;
  OdString XrefPath;
  OdString FontPath;
  OdString InputFile;
  OdString OutputFile;
  OdString CSVFileName;
  OdString CTBFileName;
  OdString RasterPath;
  OdString InputDirectory;
  OdString OutputDirectory;
  OdString ColorWidthTable;
  OdString LayerTable;
  OdString StampName;
  OdString BlankAttributes;
  OdString Watermark;
  OdString FormatExt;
  OdString LayoutName;
  OdString DefaultFont;
  OdString DefaultItalicFont;
  OdString bList;
  OdString RLayers;
  OdString TLayers;
  OdString roomAtt;
  std::string Regex;
  OdString BlockName;
  bool ToleranceGiven;
  int Background;
  bool AutoTrim;
  bool NoTextScale;
  bool ProcessGroups;
  bool Blocks;
  bool RasterPdf;
  int ColorMode;
  int Encoding;
  int Version;
  int Margin;
  int Orientation;
  int Units;
  double LineTypeDivisor;
  int OutputFormat;
  int Precision;
  bool SubDirectories;
  bool HighResolution;
  int Width;
  int Height;
  bool DefaultSize;
  bool Uninit;
  bool DecimalComma;
  int Quiet;
  int Rotation;
  double Tolerance;
  int DrawingSizeMode;
  double LineWidthScale;
  double LineTypeScale;
  double PenWidthScale;
  double MinimumLineWidth;
  int Sharpen;
  bool StrokeText;
  bool ListViews;
  int DrawingSize;
  bool BreakByLayer;
  bool ZoomExtents;
  int SpaceMode;
  bool Short;
  bool Postfix;
  bool JSUnicode;
  bool SaveDwg;
  bool CSVOutput;
  bool OLOption;
  int OverwriteMode;
  bool Repository;
  double ThumbSize;
  double ThumbLineWeightMin;
  bool NoAlias;
  bool DenyEditing;
  bool DenyCopying;
  bool DenyPrinting;
  bool DenyAnnotation;
  bool DenyAssembly;
  bool DenyHiResPrinting;
  bool DenyDocumentOpen;
  bool DenyDocumentSecurity;
  bool DenyFormFilling;
  bool DenyAccessSupport;
  int TreatAs;
  OdAnsiString DefaultHatch;
  double HatchScale;
  double MaxDash;
  double MaxGap;
  int StampX;
  int StampY;
  double StampSize;
  int Dpi;
  bool DpiGiven;
  int RasterResolution;
  int RasterQuality;
  int FaxCompression;
  int CcittCompression;
  int RasterFormat;
  bool bListGiven;
  bool StrictUrl;
  bool IgnorePoints;
  double LineSpacing;

};

#endif  // CX_CCONVERTPARAMETERS_H
