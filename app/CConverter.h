// CConverter: the conversion engine of the program.
#ifndef CX_CCONVERTER_H
#define CX_CCONVERTER_H

#include <streambuf>
#include <string>
#include <vector>

#include "OdArray.h"
#include "OdString.h"
#include "OdaCommon.h"
#include "PendingLibraries.h"

class TRANS_BASE2;

// The drawing being converted; null until an input is opened.
extern PendingDatabasePtr g_database;
// Folder of the running program (with its trailing separator), "" when unknown.
extern OdString g_programFolder;

// Codes of the driver's results: 0 success, everything else a failure.
enum ConverterResult
{
  kConvertOk = 0,
  kConvertNotReady = -666,
  kConvertNoDatabase = -667,
  kConvertUnsupportedFormat = -1000,
  kConvertUnknownExtension = -1001,
  kConvertSameFormats = -1002,
  kConvertUnreadableDrawing = -1012
};

// One instance lives for the whole run. The constructor starts the libraries;
// the program copies its settings in, opens the input, converts and releases.
class CConverter
{
 public:
  struct Layer
  {
    OdString name;
    bool on;
  };

  CConverter();
  ~CConverter();
  CConverter(const CConverter&) = delete;
  CConverter& operator=(const CConverter&) = delete;

  // Turns the input file into g_database. 0 success; 1 no valid view table; -1
  // no importer, a failed import or no database; -1001 unknown extension.
  int OpenInputFile(const OdString& inputName);
  // 0 when the database was opened or already existed, -1012 otherwise. The
  // input file itself is never renamed or moved.
  int ReadDwgFile(const OdString& path, PendingDatabasePtr& database);
  // Writes g_database as a DWG (fileType 0) or DXF (1) file named after the
  // output name; version 0 takes the drawing's own. 0 written, -1002 input
  // and output of the same kind, -1 the write failed (nothing written).
  int SaveDwgDxf(int fileType, int version);
  // -666 not ready, -667 no database, -1000 unsupported format, else the
  // result of the output path.
  int StartConversion();
  // Gives back the database and restores standard output; 0.
  int Release();

  int SetInputFileName(const OdString& name);
  int SetOutputName(const OdString& name);
  int SetLayoutName(const OdString& name) { m_layoutName = name; return 0; }
  int SetViewName(const OdString& name) { m_viewName = name; return 0; }
  int SetXrefPaths(const OdString& list);
  int SetFontPath(const OdString& path);
  bool GetFontPath(OdString& path) const { path = m_fontPath; return !m_fontPath.isEmpty(); }
  // Redirects standard output into the named file until Release. A file that
  // cannot be opened is reported and standard output stays as it is; -1.
  int SetLogFile(const OdString& name);
  int SetCtbFile(const OdString& name);
  int SetBlankAttributes(const OdString& text) { m_blankAttributes = text; return 0; }
  int SetListLayouts() { m_listLayouts = true; return 0; }
  int SetTrace() { m_trace = true; return 0; }
  int SetLayoutMode(int mode) { m_layoutMode = mode; return 0; }
  int SetLastSavedView() { m_layoutMode = 0; return 0; }
  int SetModelSpace() { m_layoutMode = 1; return 0; }
  int SetPaperSpace() { m_layoutMode = 2; return 0; }
  int SetOutputFormat(int code) { m_outputFormat = code; return 0; }
  int SetPageWidth(OdInt64 width) { m_pageWidth = width; return 0; }
  int SetPageHeight(OdInt64 height) { m_pageHeight = height; return 0; }
  int SetZoomExtents() { m_zoomExtents = true; return 0; }
  int SetTreatAs(int type) { m_treatAs = type; return 0; }
  int SetRoomLayer(const OdString& name) { m_roomLayer = name; return 0; }
  int SetTextLayer(const OdString& name) { m_textLayer = name; return 0; }
  int SetBlockName(const OdString& name) { m_blockName = name; return 0; }
  int SetRegex(const std::string& regex) { m_regex = regex; return 0; }
  int SetJsUnicode() { m_jsUnicode = true; return 0; }
  int SetPostfix() { m_postfix = true; return 0; }
  int SetBackground(int background) { m_background = background; return 0; }
  int SetMonochrome(bool on) { m_monochrome = on; return 0; }
  int SetGreyscale(bool on) { m_greyscale = on; return 0; }
  int SetRasterDpi(int dpi) { m_rasterDpi = dpi; return 0; }
  int SetUnits(int units);
  int DisableBlocks() { m_blocksEnabled = false; return 0; }
  int SetThumbSize(double size) { m_thumbSize = size; return 0; }
  int SetLineWidthScale(double scale) { m_lineWidthScale = scale; return 0; }
  int SetLinetypeScale(double scale) { m_linetypeScale = scale; return 0; }
  int SetTolerance(double tolerance) { m_tolerance = tolerance; m_toleranceGiven = true; return 0; }
  int SetInitializeEmptyLayouts(bool on) { m_initializeEmptyLayouts = on; return 0; }
  int SetBreakByLayer(bool on) { m_breakByLayer = on; return 0; }
  int SetReady() { m_ready = true; return 0; }
  bool IsTreatAsDwf() const { return m_treatAs == 1000; }
  bool IsTreatAsDgn() const { return m_treatAs == 1018; }

  double GetUnitScale() const { return m_unitScale; }
  int GetUnits() const { return m_units; }
  int GetInputFormat() const { return m_inputFormat; }
  const OdString& GetXrefPaths() const { return m_xrefPaths; }
  const OdString& GetOutputTitle() const { return m_outputTitle; }

 private:
  // The layer, view and layout names of g_database into the lists; 1 when
  // the drawing has no valid view table. OdError when a table does not open.
  int ReadDrawingTables();

  double m_thumbSize;
  double m_lineWidthScale;
  double m_linetypeScale;
  bool m_initializeEmptyLayouts;
  bool m_breakByLayer;
  bool m_toleranceGiven;
  double m_tolerance;
  OdInt32 m_inputFormat;
  OdString m_inputFileName;
  OdString m_outputName;
  OdString m_outputTitle;
  OdString m_layoutName;
  OdString m_viewName;
  OdString m_xrefPaths;
  OdString m_fontPath;
  OdString m_logFileName;
  OdString m_ctbFile;
  OdString m_blankAttributes;
  bool m_listLayouts;
  bool m_trace;
  OdInt32 m_layoutMode;
  OdInt32 m_outputFormat;
  OdInt64 m_pageHeight;
  OdInt64 m_pageWidth;
  bool m_zoomExtents;
  OdInt32 m_maxViewSize;
  TRANS_BASE2* m_writer;
  std::streambuf* m_savedStdout;
  OdInt32 m_treatAs;
  OdString m_roomLayer;
  OdString m_textLayer;
  std::string m_regex;
  OdString m_blockName;
  bool m_jsUnicode;
  bool m_postfix;
  OdInt32 m_background;
  bool m_monochrome;
  bool m_greyscale;
  OdInt32 m_rasterDpi;
  OdInt32 m_units;
  double m_unitScale;
  bool m_viewSizeComputed;
  double m_viewWidth;
  double m_viewHeight;
  bool m_ready;
  bool m_blocksEnabled;
  std::vector<Layer> m_layers;
  OdArray<OdString> m_viewNames;
  OdArray<OdString> m_layoutNames;
};

#endif  // CX_CCONVERTER_H
