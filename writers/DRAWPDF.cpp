// PDF writer: the document, its pages and outline, password protection and saving.
#include "DRAWPDF.h"

#include <hpdf.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>

#include "CommonRoutines.h"
#include "ConsoleOutput.h"
#include "WriterServices.h"

namespace
{
std::string s_trueTypeFontName;
std::string s_programFolder;

// libharu's page size limits, in points.
const double kMaxPageSize = 14400.0;
const double kMinPageSize = 3.0;

// libharu error code of a file that cannot be opened for writing.
const HPDF_STATUS kFileOpenError = 0x1017;
// libharu error code of a failed file write.
const HPDF_STATUS kFileIoError = 0x1016;

bool endsInSeparator(const OdString& s)
{
  const int n = s.getLength();
  if (n == 0) return false;
  const OdChar c = s.c_str()[n - 1];
  return c == L'/' || c == L'\\';
}

// A master password nobody knows: libharu needs one to encrypt, and without a
// given one the permissions must still be out of the reader's reach.
std::string randomPassword()
{
  static const char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device device;
  std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof(kChars)) - 2);
  std::string out;
  for (int i = 0; i < 32; ++i) out += kChars[pick(device)];
  return out;
}
}  // namespace

bool PdfSecurity::IsRequested() const
{
  return !UserPassword.empty() || !MasterPassword.empty() || DenyEditing || DenyCopying ||
         DenyPrinting || DenyAnnotation || DenyAssembly || DenyHiResPrinting || DenyDocumentOpen ||
         DenyDocumentSecurity || DenyFormFilling || DenyAccessSupport;
}

DRAWPDF::DRAWPDF()
{
  SetDeviceFlag(0);
  OutputBaseName.empty();
  SetPageWidth(2500);
  SetPageHeight(2500);
  Scale = 1.0;
  SetMinLineWidth(0.0);
  ResetFile();
  PageSizeSet = 0;
  SetStrokeFonts({"SIVAN", "SIVAN_M", "HEBREW", "HEBTXT", "HEBTXTN", "MIRYM", "MIRY", "MICHAL_M",
                  "MICHAL", "HTXT"});
}

DRAWPDF::~DRAWPDF()
{
  // A run that ended before saving still gives the document back.
  if (PdfDoc) HPDF_Free(PdfDoc);
  PdfDoc = nullptr;
}

void DRAWPDF::SetProgramFolder(const std::string& folder)
{
  s_programFolder = folder;
}

const std::string& DRAWPDF::GetProgramFolder()
{
  return s_programFolder;
}

const std::string& DRAWPDF::GetTrueTypeFontName()
{
  return s_trueTypeFontName;
}

void DRAWPDF::ResetFile()
{
  printVerbose("In ResetFile PDF");
  try
  {
    Tolerance = std::pow(10.0, -static_cast<double>(CoordinatePrecision));
    SetLayerName(OdString(L"0"));
    SetLineWidth(0.0);
    SetColorIndex(7);
    SetFileOption(1);
    Hyperlinks.clear();
    CurrentHyperlink = nullptr;
    CurrentColorSet = nullptr;
    CurrentFont = nullptr;
    DrawFirstPoint = true;
  }
  catch (...)
  {
    printLine("Error in ResetFile PDF");
    return;
  }
  printVerbose("Exit ResetFile PDF");
}

// ---- Slots ----

int DRAWPDF::IsVectorOutput()
{
  return 1;
}

int DRAWPDF::FixOutputName(OdString& name)
{
  SetOutputBaseName(name);
  name += L".pdf";
  return 0;
}

void DRAWPDF::WriteOutput() {}

int DRAWPDF::NewPage()
{
  return 0;
}

int DRAWPDF::ClearHyperlink()
{
  CurrentHyperlink = nullptr;
  return 0;
}

int DRAWPDF::IsPagedOutput()
{
  return 1;
}

int DRAWPDF::IsRasterOutput()
{
  return 0;
}

int DRAWPDF::SupportsTrueColor()
{
  return 1;
}

int DRAWPDF::GetFormatCode()
{
  return 1007;
}

int DRAWPDF::IsSingleDocument()
{
  return 1;
}

// ---- Errors ----

void DRAWPDF::ErrorHandler(unsigned long errorNo, unsigned long detailNo, void*)
{
  if (errorNo == kFileOpenError && detailNo == 13)
  {
    printLine("Error Opening PDF File for Write - Check if already open");
    return;
  }
  char text[80];
  std::snprintf(text, sizeof(text), "ERROR: error_no=%04lX, detail_no=%lu", errorNo, detailNo);
  printLine(text);
}

void DRAWPDF::ClearPdfError()
{
  // libharu refuses every later call on a document holding an error; the
  // failing item was reported and left out, the rest of the page goes on.
  if (PdfDoc && HPDF_GetError(PdfDoc) != HPDF_OK) HPDF_ResetError(PdfDoc);
}

// ---- Document ----

int DRAWPDF::CreateDrawing()
{
  printVerbose("Create new PDF Drawing");
  if (PdfDoc)
  {
    // A second start drops the unsaved document instead of leaking it.
    HPDF_Free(PdfDoc);
    PdfDoc = nullptr;
  }
  PdfFont = nullptr;
  PdfPage = nullptr;
  PdfDoc = HPDF_New(&DRAWPDF::ErrorHandler, nullptr);
  if (!PdfDoc)
  {
    printLine("error: cannot create PdfDoc object");
    return 1;
  }
  HPDF_SetCompressionMode(PdfDoc, HPDF_COMP_ALL);
  CreateHeader();
  return 0;
}

void DRAWPDF::CreateHeader()
{
  printVerbose("Create PDF File Header");
  SetColorIndex(7);
  NewColorIndex = 7;

  OdString path;
  OdString folder;
  if (GetFontPath(folder) && !folder.isEmpty())
  {
    path = folder;
    if (!endsInSeparator(path)) path += L"/";
    path += L"arial.ttf";
  }
  else
  {
    path = fromUtf8(s_programFolder);
    if (!endsInSeparator(path)) path += L"/";
    path += L"fonts/arial.ttf";
  }
  printValue("Font Path", path);

  s_trueTypeFontName.clear();
  PdfFont = nullptr;
  const std::string utf8Path = toFileSystemName(path);
  // libharu reports a missing file only as an error code; say plainly what it means.
  if (!std::ifstream(utf8Path, std::ios::binary).good())
  {
    printValue("Font file not found, texts are not drawn", path);
    return;
  }
  const char* name = HPDF_LoadTTFontFromFile(PdfDoc, utf8Path.c_str(), HPDF_FALSE);
  if (!name)
  {
    printValue("Font file cannot be loaded, texts are not drawn", path);
    ClearPdfError();
    return;
  }
  s_trueTypeFontName = name;
  PdfFont = HPDF_GetFont(PdfDoc, name, "CP1252");
  if (!PdfFont)
  {
    printValue("Font cannot be used, texts are not drawn", path);
    s_trueTypeFontName.clear();
    ClearPdfError();
  }
}

bool DRAWPDF::ApplySecurity()
{
  if (!Security.IsRequested()) return true;
  // Passwords are never printed, not even in verbose mode.
  std::string master = Security.MasterPassword;
  const std::string& user = Security.UserPassword;
  if (master.empty() || master == user)
  {
    printLine(
        master.empty()
            ? "No PDF master password given: a random master password is used"
            : "PDF master password equals the user password: a random master password is used");
    master = randomPassword();
  }

  HPDF_UINT permission = HPDF_ENABLE_READ | HPDF_ENABLE_PRINT | HPDF_ENABLE_EDIT_ALL |
                         HPDF_ENABLE_COPY | HPDF_ENABLE_EDIT;
  if (Security.DenyPrinting) permission &= ~static_cast<HPDF_UINT>(HPDF_ENABLE_PRINT);
  if (Security.DenyEditing) permission &= ~static_cast<HPDF_UINT>(HPDF_ENABLE_EDIT_ALL);
  if (Security.DenyCopying) permission &= ~static_cast<HPDF_UINT>(HPDF_ENABLE_COPY);
  // One permission bit covers both annotations and form filling.
  if (Security.DenyAnnotation || Security.DenyFormFilling)
    permission &= ~static_cast<HPDF_UINT>(HPDF_ENABLE_EDIT);
  if (Security.DenyAssembly) printLine("PDF permission not supported, not applied: Assembly");
  if (Security.DenyHiResPrinting && !Security.DenyPrinting)
    printLine("PDF permission not supported, not applied: HiResPrinting");
  if (Security.DenyAccessSupport)
    printLine("PDF permission not supported, not applied: AccessSupport");
  if (Security.DenyDocumentOpen && user.empty())
    printLine("PDF permission DocumentOpen needs a user password (UP), not applied");

  ClearPdfError();
  HPDF_STATUS r = HPDF_SetPassword(PdfDoc, master.c_str(), user.c_str());
  if (r == HPDF_OK) r = HPDF_SetPermission(PdfDoc, permission);
  if (r == HPDF_OK) r = HPDF_SetEncryptionMode(PdfDoc, HPDF_ENCRYPT_R3, 16);
  if (r != HPDF_OK)
  {
    // An unprotected file where protection was asked for must not pass as done.
    printLine("Error: PDF encryption failed, the PDF file is not written");
    ClearPdfError();
    return false;
  }
  return true;
}

int DRAWPDF::SaveDrawing()
{
  const std::string path = toFileSystemName(GetOutputFileName());
  printVerboseValue("Save PDF File", path);
  if (!PdfDoc)
  {
    printLine("Error saving PDF File, no PDF document");
    return 1;
  }
  int result = 0;
  if (!ApplySecurity())
  {
    // Nothing was written, so there is nothing to remove.
    result = 1;
  }
  else
  {
    ClearPdfError();
    const HPDF_STATUS r = path.empty() ? kFileOpenError : HPDF_SaveToFile(PdfDoc, path.c_str());
    if (r == kFileIoError)
    {
      printLine("Error saving PDF File, Check that PDF file is not in use");
      result = 1;
    }
    else if (r != HPDF_OK)
    {
      printValue("Error saving PDF File", static_cast<long>(r));
      result = 1;
    }
    else
    {
      printVerboseValue("Cleanup PDF File", path);
    }
    // A write that failed part way leaves no broken file behind; a file that
    // could not be opened was never touched.
    if (result != 0 && r != kFileOpenError && !path.empty()) std::remove(path.c_str());
  }
  HPDF_Free(PdfDoc);
  PdfDoc = nullptr;
  PdfFont = nullptr;
  PdfPage = nullptr;
  return result;
}

// ---- Pages ----

int DRAWPDF::OutputDrawing()
{
  printVerbose("Create PDF File Trailer");
  StandardizeLayerNames();
  printVerbose("  Output Entities");
  if (PdfDoc)
    OutputEntities();
  else
    printLine("Error: no PDF document, view not written");
  printVerbose("  Close File");
  Close();
  printVerbose("  Garbage Collection");
  GarbageCollection();
  return 0;
}

void DRAWPDF::OutputEntities()
{
  for (VIEW_RECORD& view : Views)
  {
    try
    {
      RestoreExtents(view);
      double height = GetExtentsHeight();
      double width = GetExtentsWidth();
      // NaN and infinite extents count as empty: no page could hold them.
      if (!(height > kMinPageSize && width > kMinPageSize) || !std::isfinite(height) ||
          !std::isfinite(width) || !std::isfinite(PageExtents.minPoint().x) ||
          !std::isfinite(PageExtents.minPoint().y))
      {
        printValue("Empty View, Ignored", view.Name);
        continue;
      }
      if (width > kMaxPageSize)
      {
        width = kMaxPageSize;
        printValue("PDF Page Width greater than 14400, set to 14400", 14400);
      }
      if (height > kMaxPageSize)
      {
        height = kMaxPageSize;
        printValue("PDF Page Height greater than 14400, set to 14400", 14400);
      }
      PageMinX = PageExtents.minPoint().x;
      PageMinY = PageExtents.minPoint().y;

      printValue("View Name", view.Name);
      printVerbose("Add new page");
      ClearPdfError();
      PdfPage = HPDF_AddPage(PdfDoc);
      if (!PdfPage)
      {
        printValue("Error adding PDF page, view not written", view.Name);
        ClearPdfError();
        continue;
      }
      HPDF_Page_SetHeight(PdfPage, static_cast<HPDF_REAL>(height));
      HPDF_Page_SetWidth(PdfPage, static_cast<HPDF_REAL>(width));
      HPDF_Page_SetLineJoin(PdfPage, HPDF_BEVEL_JOIN);

      const std::string title = escapeNonAscii(view.Name, OdString(L"\\u"), OdString());
      printVerboseValue("Create Outline", view.Name);
      HPDF_Outline outline = HPDF_CreateOutline(PdfDoc, nullptr, title.c_str(), nullptr);
      printVerbose("Create Destination");
      HPDF_Destination destination = HPDF_Page_CreateDestination(PdfPage);
      if (outline && destination)
      {
        HPDF_Destination_SetXYZ(destination, 0, HPDF_Page_GetHeight(PdfPage), 1);
        HPDF_Outline_SetDestination(outline, destination);
      }
      ClearPdfError();

      printVerbose("Output Layers w/ Fills");
      OutputLayers(view.Layers, true);
      for (GROUP_ENTRY& group : view.Groups) OutputLayers(group.Layers, true);
      printVerbose("Output Layers w/o Fills");
      OutputLayers(view.Layers, false);
      for (GROUP_ENTRY& group : view.Groups) OutputLayers(group.Layers, false);
      printVerbose("Done with layers");
    }
    catch (...)
    {
      printValue("Error in OutputEntities", view.Name);
      ClearPdfError();
    }
  }
}

int DRAWPDF::StandardizeLayerNames()
{
  if (!CurrentView) return 0;
  LayerNamesChanged();
  try
  {
    for (LAYER_REC& layer : CurrentView->Layers)
    {
      layer.Name.trimLeft();
      layer.Name.trimRight();
      const int n = layer.Name.getLength();
      const OdChar* p = layer.Name.c_str();
      std::wstring work(p, p + n);
      std::wstring out;
      static const wchar_t kToUnderscore[] = L" #&()-.$[]|?@!%^*{}";
      static const char kLatin[] =
          "AAAAAA_CEEEEIIIIDNOOOOOxOUUUUYP_aaaaaa_ceeeeiiiionooooo_0uuuuypy";
      for (size_t i = 0; i < work.size(); ++i)
      {
        const wchar_t c = work[i];
        if (c == L'\\' && i + 2 < work.size() && work[i + 1] == L'U' && work[i + 2] == L'+')
        {
          out += L"\\u";
          i += 2;
          continue;
        }
        if (std::wstring(kToUnderscore).find(c) != std::wstring::npos)
          out += L'_';
        else if (c == 0xC6)
          out += L"AE";
        else if (c == 0xDF)
          out += L"SS";
        else if (c == 0xE6)
          out += L"ae";
        else if (c == 0xD8)
          out += L"OE";
        else if (c == 0xF8)
          out += L"oe";
        else if (c >= 0xA0 && c <= 0xBF)
          out += L'_';
        else if (c >= 0xC0 && c <= 0xFF)
          out += static_cast<wchar_t>(kLatin[c - 0xC0]);
        else
          out += c;
      }
      // One pass: "___" keeps two underscores, as the other writers' names do.
      std::wstring collapsed;
      for (size_t i = 0; i < out.size(); ++i)
      {
        collapsed += out[i];
        if (out[i] == L'_' && i + 1 < out.size() && out[i + 1] == L'_') ++i;
      }
      layer.StandardName = OdString(collapsed.c_str());
    }
  }
  catch (...)
  {
    printLine("Error in StandardizeLayerNames");
  }
  return 0;
}
