// The conversion engine: library start-up, input, dispatch by output format and
// shut-down.
#include "CConverter.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iostream>

#include "CommonRoutines.h"
#include "ConsoleOutput.h"
#include "DbLibraryStart.h"
#include "CAppAuditInfo.h"
#include "DbStreamClassesHook.h"
#include "DrawingFileOutput.h"
#include "DwgStreamClasses.h"
#include "MyServices.h"
#include "OdAssert.h"
#include "OdDwgModule.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryIterator.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableIterator.h"
#include "OdError.h"
#include "OdRxSystemServices.h"
#include "OdStreamBuf.h"
#include "StaticModuleEntry.h"
#include "TempCopy.h"

PendingDatabasePtr g_database;
OdString g_programFolder;
bool g_dwfImported = false;

namespace
{
// Failed internal checks are shown to the user and the run goes on.
void reportAssertion(const char* expression, const char* fileName, int lineNo)
{
  std::cout << "\nAssertion Failed: " << (expression ? expression : "") << "\nfile: "
            << (fileName ? fileName : "") << "\nline: " << lineNo << "\n";
}

// The log file stream; it lives for the whole process because standard output
// may still point at it while static objects are destroyed.
std::ofstream& logStream()
{
  static std::ofstream* stream = new std::ofstream;
  return *stream;
}

std::string& logStreamName()
{
  static std::string* name = new std::string;
  return *name;
}

// Last four characters of the name in lower case, "" for four or fewer.
std::string inputExtension(const OdString& name)
{
  std::string narrow = toUtf8(name);
  if (narrow.size() <= 4)
    return std::string();
  narrow = narrow.substr(narrow.size() - 4);
  toLowerString(narrow);
  return narrow;
}

bool startsWith(const std::string& text, const char* prefix)
{
  return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}
}  // namespace

CConverter::CConverter()
  : m_thumbSize(0.02),
    m_lineWidthScale(1.0),
    m_linetypeScale(1.0),
    m_initializeEmptyLayouts(true),
    m_breakByLayer(false),
    m_toleranceGiven(false),
    m_tolerance(0.1),
    m_inputFormat(0),
    m_listLayouts(false),
    m_trace(false),
    m_layoutMode(0),
    m_outputFormat(0),
    m_pageHeight(0),
    m_pageWidth(0),
    m_zoomExtents(false),
    m_maxViewSize(15000),
    m_writer(nullptr),
    m_savedStdout(nullptr),
    m_treatAs(0),
    m_jsUnicode(false),
    m_postfix(false),
    m_background(1),
    m_monochrome(false),
    m_greyscale(false),
    m_rasterDpi(0),
    m_units(0),
    m_unitScale(1.0),
    m_viewSizeComputed(false),
    m_viewWidth(0.0),
    m_viewHeight(0.0),
    m_ready(false),
    m_blocksEnabled(true)
{
  odrxSetAssertFunction(&reportAssertion);
  // The database module registers the DWG stream classes through this hook.
  oddbSetStreamClassesRegistration(&oddbRegisterDwgStreamClasses, &oddbUnregisterDwgStreamClasses);
  oddbStartLibrary(&g_services, &OdDwgModule::createModule);
  g_services.setOutputDisabled(true);
  pendingStartGraphicsSystem();
  odrxSetStaticModuleTable(programStaticModuleTable());
  pendingInitialiseRasterLibrary();
  g_database.release();
}

CConverter::~CConverter()
{
  try
  {
    m_writer = nullptr;  // no writer is created before the output paths exist
    m_viewNames.clear();
    m_layoutNames.clear();
    if (!g_database.isNull())
    {
      printVerbose("Release Database Pointer");
      g_database.release();
    }
    printVerbose("Close GS Library");
    pendingStopGraphicsSystem();
    printVerbose("Close TG Library");
  }
  catch (...)
  {
  }
}

int CConverter::SetInputFileName(const OdString& name)
{
  printVerboseValue("Input File Name", name);
  m_inputFileName = name;
  return 0;
}

int CConverter::SetOutputName(const OdString& name)
{
  printVerboseValue("Output Name", name);
  m_outputName = name;
  return 0;
}

int CConverter::SetXrefPaths(const OdString& list)
{
  if (list.isEmpty())
    return -1;
  m_xrefPaths = list;
  return 0;
}

int CConverter::SetFontPath(const OdString& path)
{
  if (path.isEmpty())
    return -1;
  m_fontPath = path;
  return 0;
}

int CConverter::SetCtbFile(const OdString& name)
{
  printVerboseValue("CTB File Name", name);
  m_ctbFile = name;
  return 0;
}

int CConverter::SetUnits(int units)
{
  m_units = units;
  switch (units)
  {
    case 0:
    case 1:
    case 4:
      m_unitScale = 1.0;
      break;
    case 2:
      m_unitScale = 1.0 / 12.0;
      break;
    case 3:
      m_unitScale = 1.0 / 36.0;
      break;
    case 5:
      m_unitScale = 25.4;
      break;
    case 6:
      m_unitScale = 2.54;
      break;
    case 7:
      m_unitScale = 0.0254;
      break;
    default:
      break;
  }
  return 0;
}

int CConverter::SetLogFile(const OdString& name)
{
  printVerboseValue("Log File Name", name);
  const std::string narrow = toFileSystemName(name);
  printVerboseValue("Log File Name", narrow);
  m_logFileName = name;

  std::ofstream& stream = logStream();
  if (!stream.is_open() || logStreamName() != narrow)
  {
    // A later log file replaces the earlier one rather than writing into it.
    if (stream.is_open())
    {
      if (std::cout.rdbuf() == stream.rdbuf())
        std::cout.rdbuf(m_savedStdout);
      stream.close();
    }
    stream.clear();
    stream.open(narrow, std::ios::out | std::ios::trunc);
    logStreamName() = stream.is_open() ? narrow : std::string();
  }
  if (!stream.is_open())
  {
    printValue("Cannot Open Log File", name);
    return -1;
  }
  std::streambuf* current = std::cout.rdbuf();
  if (current != stream.rdbuf())
  {
    std::cout.flush();
    m_savedStdout = current;
    std::cout.rdbuf(stream.rdbuf());
  }
  return 0;
}

int CConverter::Release()
{
  if (m_writer)
    printVerbose("Delete Output Pointer");
  if (!g_database.isNull())
  {
    printVerbose("Release Database Pointer");
    g_database.release();
  }
  if (m_savedStdout)
  {
    std::cout.flush();
    std::cout.rdbuf(m_savedStdout);
  }
  return 0;
}

int CConverter::OpenInputFile(const OdString& inputName)
{
  printVerboseValue("Input file", inputName);
  const std::string extension = inputExtension(inputName);
  g_dwfImported = false;

  if (startsWith(extension, ".dwf") || IsTreatAsDwf())
  {
    if (!pendingDwfImporterAvailable())
    {
      printLine("Could not create dwf importer");
      return -1;
    }
    m_inputFormat = 1000;
  }
  else if (startsWith(extension, ".dgn") || IsTreatAsDgn())
  {
    if (!pendingDgnImporterAvailable())
    {
      printLine("Could not create DGN Importer");
      return -1;
    }
  }
  else
  {
    if (startsWith(extension, ".dwg"))
      m_inputFormat = 1013;
    else if (startsWith(extension, ".dxf"))
      m_inputFormat = 1014;
    else
      return kConvertUnknownExtension;
    printVerbose("Read input DWG/DXF file");
    ReadDwgFile(inputName, g_database);
  }

  if (g_database.isNull())
    return -1;
  printValue("Input File Name", inputName);
  SetInputFileName(inputName);
  // A drawing whose tables do not open is no valid input: it is reported and
  // given back, never left to end the program.
  try
  {
    return ReadDrawingTables();
  }
  catch (const OdError& error)
  {
    printValue("Error reading drawing tables: ", toUtf8(error.description()));
  }
  catch (...)
  {
    printLine("Unexpected error reading drawing tables");
  }
  g_database.release();
  return -1;
}

int CConverter::ReadDrawingTables()
{
  OdDbObjectPtr pLayerObject = g_database->getLayerTableId().openObjectOrThrow(kOpenForWrite);
  OdDbSymbolTable* pLayers = dynamic_cast<OdDbSymbolTable*>(pLayerObject.get());
  if (!pLayers)
    throw OdError(eNotThatKindOfClass);
  OdDbSymbolTableIteratorPtr pLayerIter = pLayers->newIterator(true, true);
  printVerbose("Get Layer Table");
  m_layers.clear();
  if (!m_roomLayer.isEmpty())
    std::cout << "Room Layer: " << toUtf8(m_roomLayer) << std::endl;
  if (!m_textLayer.isEmpty())
    std::cout << "Text Layer: " << toUtf8(m_textLayer) << std::endl;
  for (; !pLayerIter->done(); pLayerIter->step(true, true))
  {
    OdDbSymbolTableRecordPtr pRecord = pLayerIter->getRecord(kOpenForWrite);
    OdDbLayerTableRecord* pLayer = dynamic_cast<OdDbLayerTableRecord*>(pRecord.get());
    if (!pLayer)
      continue;
    const OdString name = pLayer->name();
    const bool isRoom = !m_roomLayer.isEmpty() && name.iCompare(m_roomLayer) == 0;
    const bool isText = !m_textLayer.isEmpty() && name.iCompare(m_textLayer) == 0;
    if (isRoom || isText)
    {
      pLayer->setOff(false);
      pLayer->setFrozen(false);
      pLayer->setLocked(false);
    }
    m_layers.push_back(Layer{name, !pLayer->isOff()});
  }

  const OdDbObjectId viewTableId = g_database->getViewTableId();
  if (!viewTableId.isValid())
  {
    printLine("Invalid View Table");
    return 1;
  }
  OdDbObjectPtr pViewObject = viewTableId.openObjectOrThrow(kOpenForRead);
  OdDbSymbolTable* pViews = dynamic_cast<OdDbSymbolTable*>(pViewObject.get());
  if (!pViews)
    throw OdError(eNotThatKindOfClass);
  printVerbose("Get View Table");
  m_viewNames.clear();
  for (OdDbSymbolTableIteratorPtr pIter = pViews->newIterator(true, true); !pIter->done();
       pIter->step(true, true))
  {
    OdDbSymbolTableRecordPtr pRecord = pIter->getRecord(kOpenForRead);
    if (!pRecord.isNull())
      m_viewNames.append(pRecord->name());
  }

  printVerbose("Get Layout Table");
  OdDbObjectPtr pLayoutObject =
      g_database->getLayoutDictionaryId(true).openObjectOrThrow(kOpenForWrite);
  OdDbDictionary* pLayouts = dynamic_cast<OdDbDictionary*>(pLayoutObject.get());
  if (!pLayouts)
    throw OdError(eNotThatKindOfClass);
  m_layoutNames.clear();
  for (OdDbDictionaryIteratorPtr pIter = pLayouts->newIterator(); !pIter->done(); pIter->next())
  {
    OdString name = pIter->name();
    name.makeUpper();
    m_layoutNames.append(name);
  }
  return 0;
}

int CConverter::ReadDwgFile(const OdString& path, PendingDatabasePtr& database)
{
  if (!database.isNull())
    return 0;
  OdString reason;
  try
  {
    database = g_services.readFileByName(path, true, false, OdFile::kShareDenyNone, OdString());
    if (!database.isNull())
    {
      printVerbose("AutoCAD file succesfully opened");
      return 0;
    }
  }
  catch (const OdError& error)
  {
    reason = error.description();
  }
  catch (...)
  {
  }
  database.release();
  try
  {
    CAppAuditInfo auditInfo;
    auditInfo.setHostAppServices(&g_services);
    auditInfo.setFixErrors(true);
    printVerboseValue("Recovering DWG file: ", path);
    OdStreamBufPtr pFile =
        g_services.createFile(path, OdFile::kRead, OdFile::kShareDenyNone, OdFile::kOpenExisting);
    database = g_services.recoverFile(pFile.get(), &auditInfo, OdString());
    if (!database.isNull())
    {
      printVerbose("AutoCAD file succesfully recovered and open");
      return 0;
    }
  }
  catch (...)
  {
  }
  database.release();
  try
  {
    // The last attempt reads the drawing under a plain name. The input itself
    // stays where it is: a private copy is read and removed afterwards.
    printVerboseValue("Renaming DWG file: ", toUtf8(path));
    TempCopy copy(toFileSystemName(path), ".dwg");
    if (copy.valid())
    {
      database = g_services.readFileByName(fromUtf8(copy.path()), false, false,
                                           OdFile::kShareDenyNone, OdString());
      if (!database.isNull())
      {
        printVerbose("AutoCAD file succesfully recovered and open");
        return 0;
      }
    }
  }
  catch (...)
  {
  }
  database.release();
  printValue("Error reading DWG file: ", path);
  // Why the plain read failed, for a file that no attempt could read.
  if (!reason.isEmpty())
    printValue("Reason", reason);
  return kConvertUnreadableDrawing;
}

int CConverter::SaveDwgDxf(int fileType, int version)
{
  try
  {
    if ((fileType == 0 && m_inputFormat == 1013) || (fileType == 1 && m_inputFormat == 1014))
    {
      printLine("Input and Output Formats must differ");
      return kConvertSameFormats;
    }
    if (g_database.isNull())
      throw OdError(eNoDatabase);
    if (version == 0)
      version = g_database->originalFileVersion();
    OdString fileName = m_outputName;
    const int dot = fileName.reverseFind(L'.');
    if (dot > 0)
      fileName = fileName.left(dot);
    fileName += fileType == 0 ? L".dwg" : L".dxf";
    printVerboseValue("    Fixed Output Name", fileName);
    printVerbose("    Write AutoCAD File");
    if (fileType == 0 && !pendingDwgWriterAvailable())
    {
      printLine("DWG output is not available yet");
      return -1;
    }
    saveDrawingFile(g_database.get(), fileName, fileType, version, false, 16);
    return 0;
  }
  catch (const OdError& error)
  {
    printValue("Error  : ", toUtf8(error.description()));
  }
  catch (...)
  {
    printLine("Unexpected error saving dwg file");
  }
  return -1;
}

int CConverter::StartConversion()
{
  printVerbose("Start Conversion");
  if (!m_ready)
    return kConvertNotReady;
  if (g_database.isNull())
  {
    printLine("No valid Input File");
    return kConvertNoDatabase;
  }

  if (!m_xrefPaths.isEmpty())
    g_services.setXrefPaths(m_xrefPaths);

  OdString drawingFolder = m_inputFileName;
  const int separator = std::max(m_inputFileName.reverseFind(L'/'), m_inputFileName.reverseFind(L'\\'));
  if (separator > 0)
  {
    drawingFolder = m_inputFileName.left(separator + 1);
    g_services.setDrawingFolder(drawingFolder);
  }
  m_outputTitle = fileTitle(m_outputName);

  char buffer[4096];
  const OdString workingDir = ::getcwd(buffer, sizeof buffer) ? OdString(buffer, 46) : OdString();
  g_services.initXrefPaths(workingDir, drawingFolder, g_programFolder);

  pendingPreprocessXrefs(g_database);

  switch (m_outputFormat)
  {
    case 2000:
    case 2001:
    case 2002:
      printLine("Image output is not available yet");
      return pendingConvertToRaster(m_outputFormat);
    case 1007:
    case 1016:
    case 1020:
      printLine("PDF, SVG and JavaScript output are not available yet");
      return pendingConvertToVector(m_outputFormat);
    case 1013:
      return SaveDwgDxf(0, 0);
    case 1014:
      return SaveDwgDxf(1, 0);
    default:
      printLine("Unsupported Output Format");
      return kConvertUnsupportedFormat;
  }
}
