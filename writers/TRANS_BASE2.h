// Translator base of the output writers: keeps a drawing as records per view,
// layer and colour, with the drawing state the export device sets, and offers
// the virtual slots a PDF, SVG or JavaScript writer overrides.
//
// Coordinates arrive in drawing units and are stored multiplied by `Scale`;
// angles are in degrees, counter-clockwise from the x axis; line widths in
// millimetres. No operation throws: each one catches its failures and prints
// its own line on standard output.
#ifndef CX_TRANS_BASE2_H
#define CX_TRANS_BASE2_H

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "DrawingRecords.h"
#include "NameIndex.h"
#include "SFILE.h"
#include "WriterNumberText.h"

class TRANS_BASE2 : public SFILE
{
 public:
  TRANS_BASE2();
  ~TRANS_BASE2() override;

  // ---- Virtual slots, in table order ----
  virtual int CreateDrawing();                // 0: starts the document
  virtual int SaveDrawing();                  // 1: saves the document
  virtual int OutputDrawing();                // 2: writes the current view
  virtual int IsVectorOutput();               // 3
  virtual int FixOutputName(OdString& name);  // 4: forces the writer's extension
  virtual void WriteOutput();                 // 5
  virtual int NewPage();                      // 6
  virtual int SetHyperlink(const OdString& url, const OdString& description);  // 7
  virtual int ClearHyperlink();                                                // 8
  virtual int IsPagedOutput();                                                 // 9
  virtual int IsRasterOutput();                                                // 10
  virtual int SupportsTrueColor();  // 11: new RGB colours extend the table
  virtual int GetFormatCode();      // 12
  virtual int IsSingleDocument();   // 13: 0 means one file per layout or view

  // ---- Set-up by the converter ----
  void SetFontPath(const OdString& path);
  // The font folder; true when it is not empty.
  bool GetFontPath(OdString& path) const;
  void SetInputFileName(const OdString& name);
  void SetOutputFileName(const OdString& name);
  // Keeps everything before the last "." of `name` as the base name; `name` is changed too.
  void SetOutputBaseName(OdString& name);
  const OdString& GetOutputFileName() const { return OutputFileName; }
  const OdString& GetOutputBaseName() const { return OutputBaseName; }
  const OdString& GetInputFileName() const { return InputFileName; }
  // 1000 loads the 256-colour table.
  void SetColorTableMode(int mode);
  int GetColorTableMode() const { return ColorTableMode; }
  void SetDeviceFlag(std::uint8_t flag) { DeviceFlag = flag; }
  std::uint8_t GetDeviceFlag() const { return DeviceFlag; }
  // 1 monochrome, 2 grayscale, anything else full colour.
  void SetColorMode(int mode);
  bool IsMonochrome() const { return Monochrome != 0; }
  bool IsGrayscale() const { return Grayscale != 0; }
  void SetLinkRegionLayer(const OdString& name) { LinkRegionLayer = name; }
  void SetFlaggedLayerName(const OdString& name) { FlaggedLayerName = name; }
  void SetLinkTextLayer(const OdString& name) { LinkTextLayer = name; }
  const OdString& GetLinkRegionLayer() const { return LinkRegionLayer; }
  const OdString& GetFlaggedLayerName() const { return FlaggedLayerName; }
  const OdString& GetLinkTextLayer() const { return LinkTextLayer; }
  // Links each outline of the region layer to the first label of the text
  // layer inside it and writes the link list "<output name>.rl"; nothing when
  // either layer name is empty. Walks the current view only.
  void WriteLinkFile();
  // Appends every label of the text layer not yet in `labels`; returns 0.
  int CollectLinkTexts(std::vector<std::string>& labels) const;
  // The first label of the text layer inside the outline of `path`.
  bool FindLinkText(const PATH_RECORD& path, std::string& label) const;
  // At least 0.01; smaller values are raised with a message.
  void SetLineWidthScale(double scale);
  double GetLineWidthScale() const { return LineWidthScale; }
  // Page size in the converter's order; width and height are not kept.
  void SetPageSize(double width, double height, double factor, double minX, double minY,
                   double maxX, double maxY);
  bool IsPageSizeSet() const { return PageSizeSet != 0; }
  // minimum x, minimum y, maximum x, maximum y, factor.
  double GetPageValue(int i) const { return i >= 0 && i < 5 ? PageValues[i] : 0.0; }

  // Writer options: stored for the writers, not used by the base.
  void SetSvgTextFlag() { SvgTextFlag = 1; }
  void SetSvgStyleFlag() { SvgStyleFlag = 1; }
  void SetDeviceOption() { DeviceOption = 1; }
  bool GetSvgTextFlag() const { return SvgTextFlag != 0; }
  bool GetSvgStyleFlag() const { return SvgStyleFlag != 0; }
  bool GetDeviceOption() const { return DeviceOption != 0; }
  void SetFilePerLayer(std::uint8_t value) { FilePerLayer = value; }
  std::uint8_t GetFilePerLayer() const { return FilePerLayer; }
  void SetSvgWidthFactor(double value) { SvgWidthFactor = value; }
  double GetSvgWidthFactor() const { return SvgWidthFactor; }
  void SetSvgScale(double value) { SvgScale = value; }
  double GetSvgScale() const { return SvgScale; }
  double GetSvgFontFactor() const { return SvgFontFactor; }
  void SetTextOption(const OdString& text);
  const std::string& GetTextOption() const { return TextOption; }
  bool HasTextOption() const { return !TextOption.empty(); }
  void SetFileOption(int value) { FileOption = value; }
  int GetFileOption() const { return FileOption; }
  void SetPageOption(int value) { PageOption = value; }
  int GetPageOption() const { return PageOption; }
  void SetPageText(const std::string& text) { PageText = text; }
  const std::string& GetPageText() const { return PageText; }

  // ---- Per entity, set by the export device ----
  void SetLayerName(const OdString& name) { LayerName = name; }
  const OdString& GetLayerName() const { return LayerName; }
  // Kept as upper-case hexadecimal without leading zeros ("0" for 0).
  void SetEntityHandle(std::uint64_t handle);
  void SetEntityHandle(const std::string& handleText) { EntityHandle = handleText; }
  std::string GetEntityHandle() const { return EntityHandle; }
  void SetAttributeTag(const OdString& tag, bool invisible);
  void ClearAttributeTag();
  const OdString& GetAttributeTag() const { return AttributeTag; }
  bool IsAttributeInvisible() const { return AttributeInvisible != 0; }
  bool HasAttributeTag() const { return !AttributeTag.isEmpty(); }

  // ---- Other accessors ----
  std::int64_t GetPageWidth() const { return PageWidth; }
  std::int64_t GetPageHeight() const { return PageHeight; }
  void SetPageWidth(std::int64_t w) { PageWidth = w; }
  void SetPageHeight(std::int64_t h) { PageHeight = h; }
  void SetPageExtent(std::int64_t v) { PageWidth = PageHeight = v; }
  std::int64_t GetPageExtent() const { return PageWidth > PageHeight ? PageWidth : PageHeight; }
  void SetCoordinatePrecision(int decimals);
  int GetCoordinatePrecision() const { return CoordinatePrecision; }
  void SetMinLineWidth(double w) { MinLineWidth = w; }
  double GetMinLineWidth() const { return MinLineWidth; }
  void SetForceMinLineWidth(int value) { ForceMinLineWidth = value; }
  void SetTextAsGeometry(bool on) { TextAsGeometry = on ? 1 : 0; }
  bool IsTextAsGeometry() const { return TextAsGeometry != 0; }
  void SetMinDistance(double d) { MinDistance = d; }
  double GetMinDistance() const { return MinDistance; }
  void SetScale(double s) { Scale = s; }
  double GetScale() const { return Scale; }
  // Width and height of the page extents; 0 while they hold no point.
  double GetExtentsWidth() const;
  double GetExtentsHeight() const;
  void GetExtents(double& minX, double& minY, double& maxX, double& maxY) const;
  const WrExtents2d& GetPageExtents() const { return PageExtents; }
  const WrExtents2d& GetDrawExtents() const { return DrawExtents; }
  // Running extents from a view's saved extents.
  void RestoreExtents(const VIEW_RECORD& view);
  // A view window of zero or negative width or height.
  bool IsEmptyWindow() const;

  // ---- Page list ----
  int AddPage(const OdString& name, const OdString& path);
  int AddPage(const char* name, const char* path);
  int GetPageCount() const { return static_cast<int>(Pages.size()); }
  OdString GetPageName(int i) const;
  OdString GetPageFile(int i) const;
  OdString FindPageFile(const OdString& name) const;
  OdString FindPageName(const OdString& file) const;
  void ClearPages() { Pages.clear(); }
  int FindPageByName(const OdString& name) const;
  int FindPageByFile(const OdString& file) const;

  // ---- Hyperlink lists of the base slots ----
  const std::vector<OdString>& GetHyperlinkUrls() const { return HyperlinkUrls; }
  const std::vector<OdString>& GetHyperlinkDescriptions() const { return HyperlinkDescriptions; }

  // ---- Views ----
  void SetViewWindow(double minX, double minY, double maxX, double maxY);
  void ClearViewWindow() { HasWindow = false; }
  bool GetViewWindow(double& minX, double& minY, double& maxX, double& maxY) const;
  bool GetCurrentViewWindow(double& minX, double& minY, double& maxX, double& maxY) const;
  // 1 when a view was appended or re-selected, 0 when `name` is already current.
  int DefineView(const OdString& name, int viewType);
  int SaveViewSettings(const OdString& name);
  int GarbageCollection();
  const std::deque<VIEW_RECORD>& GetViews() const { return Views; }
  VIEW_RECORD* GetCurrentView() const { return CurrentView; }
  LAYER_REC* GetCurrentLayer() const { return CurrentLayer; }
  COLOR_SET* GetCurrentColorSet() const { return CurrentColorSet; }
  const std::deque<NODE_ENTRY>& GetNodes() const { return Nodes; }
  bool IsInNode() const { return InNode != 0; }
  const OdString& GetNodeName() const { return NodeName; }

  // ---- Coordinate text (no mapping; the caller offsets, scales and flips) ----
  // Fixed notation with CoordinatePrecision decimals, trailing zeros and point
  // trimmed. Valid until the next call of the same function.
  const char* p2x(double value);
  const char* p2y(double value);
  // The same texts for a TextSink, written straight into its block (the
  // buffers of p2x and p2y are left alone): `out << TextX(value)`.
  CoordinateText TextX(double value) const { return {value, CoordinatePrecision, "Error in p2x"}; }
  CoordinateText TextY(double value) const { return {value, CoordinatePrecision, "Error in p2y"}; }

  // ---- Colours ----
  // 0 when an existing entry was replaced, 1 otherwise (negative index refused,
  // any index at or past the end appends).
  int SetPaletteEntry(int index, int red, int green, int blue);
  int SetColorIndex(int index);
  int SetColorRGB(int red, int green, int blue);
  int ApplyColor();
  int GetColorIndex() const { return ColorIndex; }
  int GetNewColorIndex() const { return NewColorIndex; }
  int GetColorCount() const { return ColorCount; }
  const std::vector<RGB_COLOR>& GetColors() const { return Colors; }
  // "black", "white", ... or "rgb(r,g,b)"; "black" in monochrome mode and outside the table.
  std::string GetColorName(int index) const;
  static double GetGrayLevel(double red, double green, double blue);

  // ---- Linetypes and line widths ----
  // 0 when recognised or unchanged, 1 when unrecognised.
  int SetLineType(const OdString& name);
  int SetLineTypeIndex(std::int16_t index);
  void ResetLineType();
  std::int16_t GetLineType() const { return LineType; }
  const OdString& GetLastLineTypeName() const { return LastLineTypeName; }
  int SetLineWidth(double width);
  double GetLineWidth() const { return LineWidth; }
  double RegisterLineWidth(double width);
  int GetLineWidthIndex(double width) const;
  const std::vector<double>& GetLineWidths() const { return LineWidths; }
  int CheckAttributes();
  int SetPathAttributes(int filled);
  int SetAttributes();

  // ---- Primitives (drawing units; results as the writers expect) ----
  int DrawLine(double x1, double y1, double x2, double y2);
  int DrawArc(double cx, double cy, double radius, double startAngle, double endAngle);
  int DrawCircle(double cx, double cy, double radius);
  int DrawEllipse(double cx, double cy, double rx, double ry, double unused1, double unused2);
  void DrawPolyline(const std::vector<WrPoint2d>& points, int filled);
  void DrawCurvePoints(int filled);
  void DrawCurvePoints();
  void ClearCurvePoints() { CurvePoints.clear(); }
  void AddCurvePoint(double x, double y) { CurvePoints.emplace_back(x, y); }
  const std::vector<WrPoint2d>& GetCurvePoints() const { return CurvePoints; }
  int DrawBezier(double x0, double y0, double x1, double y1, double x2, double y2, double x3,
                 double y3);
  int AddPoint(double x, double y);
  int DrawRaster(const std::string& fileName, std::int64_t pixelWidth, std::int64_t pixelHeight,
                 const std::vector<WrPoint2d>& boundary, double x1, double y1, double x2,
                 double y2);
  int AddArc(ARC_RECORD& record);
  int AddLine(LINE_RECORD& record);
  int AddEntity(const PATH_RECORD& record, std::vector<PATH_RECORD>* target);
  void AddExtentsPoint(bool includeInPage, double x, double y);

  // ---- Texts and fonts ----
  // True when `fontName` equals a stroke font exactly; such texts are drawn as geometry.
  bool IsStrokeFont(const std::string& fontName) const;
  void SetStrokeFonts(const std::vector<std::string>& fonts) { StrokeFonts = fonts; }
  // The font record of the current colour set for the name and size (created
  // when missing); null after a failure. Valid until the next call.
  FONT_RECORD* SetFont(const std::string& name, double size);
  int DrawText(const TEXT_DATA& item);
  // The placeholder of a view without layers: a frame and the text "Empty View".
  void DrawEmptyView();
  std::int16_t GetUnitsCode() const { return UnitsCode; }

  // ---- Block groups (not nested) ----
  int BeginGroup(const OdString& name);
  int EndGroup(const OdString& name);
  bool IsGroupOpen() const { return GroupOpen != 0; }
  GROUP_ENTRY* GetCurrentGroup() const { return CurrentGroup; }

  // ---- Layer names ----
  // Stores the standard form of every layer name of every view and group.
  int StandardizeLayerNames();
  int StandardizeLayerName(std::deque<LAYER_REC>& layers);
  const std::vector<OdString>& GetStandardLayerNames() const { return StandardLayerNames; }
  const std::vector<OdString>& GetOriginalLayerNames() const { return OriginalLayerNames; }

 protected:
  // Makes the record of `url` the current hyperlink, adding a record with the
  // description and kind when there is none yet. 1 when it existed, else 0.
  int SelectHyperlinkRecord(const OdString& url, const OdString& description, std::int32_t kind);

  // Selects the colour set of `layer`/`ColorIndex` in `layers`, creating it when missing.
  void SelectColorSet(std::deque<LAYER_REC>& layers, const OdString& layer);
  // The current layer is the region layer of the link list.
  bool IsLinkLayer() const;
  // Forgets the current layer, colour set, group and node selections.
  void ClearCurrentSelection();
  // What AddLine and AddArc do, with the record built in place (coordinates scaled).
  void FileLine(double x1, double y1, double x2, double y2);
  void FileArc(double cx, double cy, double radius, double startAngle, double endAngle);
  // Positions in `layers` of the layers named `layer`, in list order; false
  // when the list is too short to be worth an index (search it instead).
  bool FindLayers(const std::deque<LAYER_REC>& layers, const OdString& layer,
                  std::vector<std::size_t>& found);
  // To be called wherever layer names change, or lists lose layers: the
  // indexes of FindLayers are then built again.
  void LayerNamesChanged() { LayerIndexes.clear(); }

  // Attributes
  OdString AttributeTag;
  std::uint8_t AttributeInvisible = 0;
  std::string EntityHandle;

  // Scratch points of curve approximations
  std::vector<WrPoint2d> CurvePoints;

  // Views and the current selection within them
  std::deque<VIEW_RECORD> Views;
  VIEW_RECORD* CurrentView = nullptr;
  LAYER_REC* CurrentLayer = nullptr;
  COLOR_SET* CurrentColorSet = nullptr;
  FONT_RECORD* CurrentFont = nullptr;
  std::uint8_t GroupOpen = 0;
  GROUP_ENTRY* CurrentGroup = nullptr;
  LAYER_REC* SavedLayer = nullptr;
  COLOR_SET* SavedColorSet = nullptr;
  std::deque<NODE_ENTRY> Nodes;
  NODE_ENTRY* CurrentNode = nullptr;
  double WindowMinX = 0.0, WindowMinY = 0.0, WindowMaxX = 0.0, WindowMaxY = 0.0;
  bool HasWindow = false;

  // Hyperlinks: the base slots keep the lists, the writers fill the records.
  OdString HyperlinkUrl;
  OdString HyperlinkDescription;
  std::vector<OdString> HyperlinkUrls;
  std::vector<OdString> HyperlinkDescriptions;
  std::deque<HYPERLINK_RECORD> Hyperlinks;
  HYPERLINK_RECORD* CurrentHyperlink = nullptr;

  // Recent lines, for duplicate suppression
  LINE_RECORD RecentLines[5];
  int RecentLineCount = 0;

  // File names and pages
  OdString InputFileName;
  OdString OutputFileName;
  OdString OutputBaseName;
  OdString FontPath;
  std::vector<std::pair<OdString, OdString>> Pages;

  // Geometry
  double MinDistance = 15.1;
  double Scale = 1.0;
  WrExtents2d PageExtents;
  bool PageFirstPoint = true;
  WrExtents2d DrawExtents;
  bool DrawFirstPoint = true;
  std::int32_t CoordinatePrecision = 2;

  // Line widths
  double LineWidth = 0.0;
  double MinLineWidth = 0.01;
  std::int32_t ForceMinLineWidth = 0;
  double LineWidthScale = 1.0;
  std::vector<double> LineWidths;

  // Linetypes
  std::int16_t LineType = 0;
  OdString LastLineTypeName;
  std::vector<OdString> UnknownLineTypes;

  // Colours
  std::vector<RGB_COLOR> Colors;
  std::int32_t ColorCount = 0;
  std::int32_t ColorTableMode = 0;
  std::int32_t ColorIndex = 7;
  std::int32_t NewColorIndex = 7;
  std::uint8_t Monochrome = 0;
  std::uint8_t Grayscale = 0;

  // Per long layers list, the positions of its layers by the hash of their
  // names, so that a change of layer does not compare every name of the list.
  struct LayerIndex
  {
    std::size_t Indexed = 0;  // layers of the list entered so far
    std::unordered_multimap<std::size_t, std::size_t> Positions;
  };
  std::unordered_map<const std::deque<LAYER_REC>*, LayerIndex> LayerIndexes;
  std::vector<std::size_t> FoundLayers;

  // Layers
  OdString LayerName;
  OdString LastLayerName;
  std::int32_t LastColorIndex = -1;
  std::uint8_t InNode = 0;
  OdString NodeName;
  OdString LinkRegionLayer;
  OdString FlaggedLayerName;
  OdString LinkTextLayer;

  // Text
  std::uint8_t TextAsGeometry = 0;
  std::vector<std::string> StrokeFonts;

  // Standard layer names of the whole run, with the names they came from
  std::vector<OdString> StandardLayerNames;
  std::vector<OdString> OriginalLayerNames;
  NameIndex StandardNameIndex;  // of StandardLayerNames

  // Page
  std::int64_t PageWidth = 0;
  std::int64_t PageHeight = 0;
  std::uint8_t PageSizeSet = 0;
  double PageValues[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
  std::int16_t UnitsCode = 0;

  // Writer options
  std::uint8_t DeviceFlag = 0;
  std::uint8_t SvgTextFlag = 0;
  std::uint8_t SvgStyleFlag = 0;
  std::uint8_t DeviceOption = 0;
  std::uint8_t FilePerLayer = 0;
  double SvgWidthFactor = 0.02;
  double SvgScale = 1.0;
  double SvgFontFactor = 16.0;
  std::string TextOption;
  std::int32_t FileOption = 1;
  std::int32_t PageOption = 0;
  std::string PageText;

  // Coordinate text buffers
  char XText[50] = {};
  char YText[50] = {};
};

#endif  // CX_TRANS_BASE2_H
