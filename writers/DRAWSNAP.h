// Writer of JavaScript drawing scripts: each view becomes one ".js" file that
// declares the view's data and draws it through a "paper" object (path, text,
// group, circle and ellipse calls) for the browser-side viewer.
//
// Coordinates are written with the y axis flipped against the page height
// (2500); every text taken from the drawing is escaped for a JavaScript string
// literal, and every name that becomes part of an identifier is reduced to
// identifier characters, so no drawing content can leave its place in the script.
#ifndef CX_DRAWSNAP_H
#define CX_DRAWSNAP_H

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "TRANS_BASE2.h"

class TextSink;

class DRAWSNAP : public TRANS_BASE2
{
 public:
  DRAWSNAP();
  ~DRAWSNAP() override;

  // ---- Virtual slots ----
  int OutputDrawing()
      override;  // one file per view of the view list; 1 when a file cannot be opened
  int IsVectorOutput() override { return 1; }
  int FixOutputName(OdString& name) override;  // cuts the extension and appends ".js"
  void WriteOutput() override {}
  int NewPage() override;
  // 1 when the URL is already in the list, else 0; nothing inside a "NODE_" group.
  int SetHyperlink(const OdString& url, const OdString& description) override;
  int ClearHyperlink() override;
  int IsPagedOutput() override { return 1; }
  int IsRasterOutput() override { return 0; }
  int SupportsTrueColor() override { return 1; }
  int GetFormatCode() override { return 1020; }
  int IsSingleDocument() override { return 0; }

  // Per-file reset; returns 0.
  int ResetFile();
  // Group bookkeeping around the layers of a block group; write nothing.
  int BeginGroup(const OdString& name);
  int EndGroup(const OdString& name);

  // ---- Document ----
  int OutputHeader();
  int OutputTrailer();
  int OutputLayerTable();

  // ---- Layers, colour groups and text ----
  int OutputEntities();
  int OutputLayers(const std::deque<LAYER_REC>& layers);
  void OutputLineWeight(int close, int quote, double index);
  int OutputFonts(const std::deque<FONT_RECORD>& fonts);
  int OutputText(const std::vector<TEXT_RECORD>& texts);

  // ---- Path geometry ----
  int OutputFill(const std::vector<PATH_RECORD>& paths);
  int OutputPath(const std::vector<PATH_RECORD>& paths);
  int OutputLines(const std::vector<LINE_RECORD>& lines);
  int OutputArcs(const std::vector<ARC_RECORD>& arcs);
  int OutputEllipses(std::vector<CIRCLE_RECORD>& circles);
  int OutputEllipsesAtSize(std::vector<CIRCLE_RECORD>& circles, double width);

  // ---- Rooms and link hotspots (mode 0 data entries, 1 drawing statements) ----
  // Both answer the number of entries written.
  int OutputNodes(int mode);
  void OutputNodePath(const std::vector<PATH_RECORD>& paths);
  int OutputURLs(int mode);
  void OutputURLShape(const HYPERLINK_RECORD& link);
  void OutputURLExtents(const WrExtents2d& extents);

  // ---- Thumbnail ----
  int OutputThumbEntities();
  void OutputThumbPaths(const std::vector<PATH_RECORD>& paths, std::int32_t& counter);
  void OutputThumbLines(const std::vector<LINE_RECORD>& lines, std::int32_t& counter);

  // ---- Text helpers (public for the tests) ----
  // A number as printf "%g"; "0" for NaN and infinities, which have no literal.
  static std::string Plain(double value);
  // Contents of a JavaScript string literal for a drawing text.
  static std::string JsText(const OdString& text);
  // The text made of identifier characters only: ASCII letters, digits, "_"
  // and "$" are kept, letters of the common alphabets become "\uXXXX" escapes
  // (valid inside identifiers and strings alike), anything else becomes "_".
  static std::string JsIdentifier(const OdString& name);
  // True for URLs that would run script when followed ("javascript:",
  // "vbscript:", "data:"), ignoring case, blanks and control characters.
  static bool IsScriptUrl(const OdString& url);

  const OdString& GetScriptBaseName() const { return ScriptBaseName; }
  const OdString& GetGroupName() const { return GroupName; }
  bool IsInGroup() const { return InGroup != 0; }
  bool IsInNodeGroup() const { return InNodeGroup != 0; }
  const std::deque<HYPERLINK_RECORD>& GetHyperlinkRecords() const { return Hyperlinks; }

 private:
  std::ostream& Out();
  double H() const { return static_cast<double>(GetPageWidth()); }
  // Width index: first entry of LineWidths within 0.01 of width x Scale, else 0.
  int WidthIndex(double width) const;
  void MoveTo(TextSink& out, double x, double y);
  void Segment(TextSink& out, const WrPoint2d& p, const WrPoint2d& q);
  void WriteLineWeight(TextSink& out, int close, int quote, double index);
  int OutputPathList(const std::vector<PATH_RECORD>& paths, int close);
  void ThumbSegmentStart(TextSink& out);
  void ThumbPoint(TextSink& out, double x, double y);

  std::ostream* ScriptStream = nullptr;
  OdString ScriptBaseName;
  std::int32_t LayoutCount = 0;
  std::int32_t ViewCount = 0;
  OdString GroupName;
  std::uint8_t InGroup = 0;
  std::uint8_t InNodeGroup = 0;
  std::uint8_t ThumbGroupPending = 1;
  std::uint8_t ThumbPathPending = 0;
  double ThumbMinLength = 0.0;
};

#endif  // CX_DRAWSNAP_H
