// SVG writer: one SVG file per view (or per layer of a view) for the web
// viewer, with an embedded style sheet, metadata texts, layer groups and
// base64 images.
//
// Everything taken from the drawing (layer, block, page and view names, texts,
// URLs, descriptions) is escaped for the XML context it lands in, so no drawing
// can inject markup or scripts into the file.
#ifndef CX_DRAWSVG_H
#define CX_DRAWSVG_H

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "TRANS_BASE2.h"

class TextSink;

class DRAWSVG : public TRANS_BASE2
{
 public:
  DRAWSVG();
  ~DRAWSVG() override;

  // ---- Slots ----
  int OutputDrawing() override;
  int IsVectorOutput() override { return 1; }
  int FixOutputName(OdString& name) override;
  int SetHyperlink(const OdString& url, const OdString& description) override;
  int ClearHyperlink() override;
  int IsPagedOutput() override { return 1; }
  int IsRasterOutput() override { return 0; }
  int SupportsTrueColor() override { return 1; }
  int GetFormatCode() override { return 1016; }
  int IsSingleDocument() override { return 0; }

  int ResetFile();
  double GetBaseLineWidth() const { return LineWidthScale * 4.0; }
  static std::string GetLineTypeClass(int index);

  // ---- Document ----
  // Makes the open file's stream the output.
  int BeginFile();
  // Writes elements to `stream` instead of a file (the stream must outlive its use).
  void SetOutputStream(std::ostream& stream) { Out = &stream; }
  void WriteHeader(VIEW_RECORD& view);
  int OutputView(VIEW_RECORD& view, const OdString& fileName);
  int OutputLayers(VIEW_RECORD& view, std::deque<LAYER_REC>& layers, const OdString& fileName);
  int OutputTrailer();

  // ---- Layer and block names ----
  using TRANS_BASE2::BeginGroup;
  using TRANS_BASE2::EndGroup;
  int BeginGroup(const OdString& name, const OdString& url, const OdString& description,
                 const std::string& handle);
  int EndGroup(const OdString& name, bool anchor);
  int StandardizeLayerNames();
  static void CleanLayerName(OdString& name);

  // ---- Elements ----
  int OutputFill(const std::vector<PATH_RECORD>& fills, double opacity);
  int OutputPath(const std::vector<PATH_RECORD>& paths, bool nodeMode);
  int OutputLines(const std::vector<LINE_RECORD>& lines);
  int OutputPoints(const std::vector<WrPoint2d>& points);
  int OutputArcs(const std::vector<ARC_RECORD>& arcs);
  int OutputCircles(std::vector<CIRCLE_RECORD>& circles, double opacity);
  int OutputCirclesOfWidth(std::vector<CIRCLE_RECORD>& circles, double width, double opacity);
  int OutputFonts(std::deque<FONT_RECORD>& fonts, const std::string& blockHandle);
  int OutputText(const std::vector<TEXT_RECORD>& texts, const std::string& blockHandle);
  int OutputImages(const std::vector<IMAGE_RECORD>& images);
  void OutputHyperlinks(int unused);

  // ---- State for callers and tests ----
  void SetColorText(const std::string& text);
  const std::string& GetIdPostfix() const { return IdPostfix; }
  const std::vector<OdString>& GetSvgLayerNames() const { return SvgLayerNames; }
  const std::deque<HYPERLINK_RECORD>& GetHyperlinkRecords() const { return Hyperlinks; }
  std::int64_t GetElementCounter() const { return ElementCounter; }
  // True when an output of the current file failed (such as an image that could
  // not be read whole); the file is then not reported as written.
  bool HasOutputFailed() const { return OutputFailed; }
  // True for URLs whose scheme runs script when followed.
  static bool IsScriptUrl(const OdString& url);

 private:
  std::ostream& out() { return *Out; }
  std::ostream& eol() { return *Out << std::endl; }
  void writeId(TextSink& o, const char* element);
  double strokeWidth(double lineWidth) const;
  // X and Y of a drawing point in SVG coordinates.
  void writePoint(TextSink& o, double x, double y);
  void writeSubpath(TextSink& o, const std::vector<WrPoint2d>& points);
  void writeMove(TextSink& o, double dx, double dy, double qx, double qy);
  void writeColorSet(COLOR_SET& set, const std::string& handle, bool nodeMode, bool images,
                     bool points);
  void writeBlockGroup(GROUP_ENTRY& group, LAYER_REC& entry, bool nodeMode, bool images);
  void writeMetadata(VIEW_RECORD& view);
  int openLayerFile(const OdString& fileName, const OdString& layerName, VIEW_RECORD& view);
  void cleanLayerEntry(LAYER_REC& entry);
  std::string textContent(const OdString& text) const;

  std::ostream* Out = nullptr;
  std::string IdPostfix;
  OdString OriginalBasePath;
  std::int32_t ViewCounter = 0;
  std::int32_t LayoutCounter = 0;
  std::vector<OdString> SvgLayerNames;
  NameIndex SvgNameIndex;  // of SvgLayerNames
  std::int32_t GroupCounter = 0;
  std::int64_t ElementCounter = 0;
  std::string ColorText;
  std::uint8_t ColorClass = 0;
  bool OutputFailed = false;
  // Layer files removed after a failed output, over the whole run.
  std::int32_t FailedFiles = 0;
};

#endif  // CX_DRAWSVG_H
