// PDF writer: one PDF document per run, one page per converted view, written
// through libharu. One drawing unit is one PDF point (1/72 inch).
#ifndef CX_DRAWPDF_H
#define CX_DRAWPDF_H

#include <string>
#include <vector>

#include "TRANS_BASE2.h"

// libharu handles, kept opaque so that users of the writer need no libharu header.
struct _HPDF_Doc_Rec;
struct _HPDF_Dict_Rec;

// Password protection and the actions a protected document denies its reader.
// Passwords are narrow texts; empty means none.
struct PdfSecurity
{
  std::string UserPassword;
  std::string MasterPassword;
  bool DenyEditing = false;
  bool DenyCopying = false;
  bool DenyPrinting = false;
  bool DenyAnnotation = false;
  bool DenyAssembly = false;
  bool DenyHiResPrinting = false;
  bool DenyDocumentOpen = false;
  bool DenyDocumentSecurity = false;
  bool DenyFormFilling = false;
  bool DenyAccessSupport = false;

  // Whether anything asks for an encrypted document.
  bool IsRequested() const;
};

class DRAWPDF : public TRANS_BASE2
{
 public:
  DRAWPDF();
  ~DRAWPDF() override;
  DRAWPDF(const DRAWPDF&) = delete;
  DRAWPDF& operator=(const DRAWPDF&) = delete;

  // ---- Virtual slots ----
  int CreateDrawing() override;   // 1 when libharu gives no document
  int SaveDrawing() override;     // 0 written, 1 failed (the document is freed either way)
  int OutputDrawing() override;   // 0
  int IsVectorOutput() override;  // 1
  int FixOutputName(OdString& name) override;  // extension replaced by ".pdf"; 0
  void WriteOutput() override;
  int NewPage() override;            // 0
  int ClearHyperlink() override;     // 0
  int IsPagedOutput() override;      // 1
  int IsRasterOutput() override;     // 0
  int SupportsTrueColor() override;  // 1
  int GetFormatCode() override;      // 1007
  int IsSingleDocument() override;   // 1

  void ResetFile();

  // Passwords and denied actions, applied when the document is saved.
  void SetSecurity(const PdfSecurity& security) { Security = security; }

  // Folder of the program, for the fallback font path "<folder>/fonts/arial.ttf".
  static void SetProgramFolder(const std::string& folder);
  static const std::string& GetProgramFolder();

  // Layer names as the progress lines show them (current view's own layers only).
  int StandardizeLayerNames();

  // Name under which libharu knows the loaded TrueType font; empty when none loaded.
  static const std::string& GetTrueTypeFontName();

  // Page drawing, in page coordinates relative to the page extents' minimum point.
  int OutputLayers(std::deque<LAYER_REC>& layers, bool fills);
  int SetColor(int index);
  int OutputFills(std::vector<PATH_RECORD> paths);
  int OutputPaths(std::vector<PATH_RECORD> paths);
  int OutputLines(std::vector<LINE_RECORD> lines);
  int OutputArcs(std::vector<ARC_RECORD> arcs);
  int OutputEllipses(const std::vector<CIRCLE_RECORD>& circles);
  int OutputFonts(std::deque<FONT_RECORD> fonts);
  int OutputTexts(std::vector<TEXT_RECORD> texts);

  // libharu's error callback: prints the failing call's codes on standard output.
  static void ErrorHandler(unsigned long errorNo, unsigned long detailNo, void* userData);

 private:
  void CreateHeader();
  void OutputEntities();
  // Applies `Security` to the document. False, with a console line, when the
  // protection asked for cannot be applied: the file must then not be written.
  bool ApplySecurity();
  // Forgets a reported libharu error so that later calls on the document go on.
  void ClearPdfError();
  // Page coordinates of a record point; false (nothing written) when not finite or
  // outside the numbers a PDF file can hold.
  bool ToPage(double x, double y, float& px, float& py) const;
  // Line width as written (1.44 times the record's), kept within libharu's range.
  float PageLineWidth(double width) const;

  _HPDF_Doc_Rec* PdfDoc = nullptr;
  _HPDF_Dict_Rec* PdfFont = nullptr;
  _HPDF_Dict_Rec* PdfPage = nullptr;
  double Tolerance = 0.01;
  double PageMinX = 0.0;
  double PageMinY = 0.0;
  PdfSecurity Security;
};

#endif  // CX_DRAWPDF_H
