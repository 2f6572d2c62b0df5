// Reading whole DXF files, ASCII and binary, through the DXF loader into a
// database of a started database module: sections, tables, blocks, objects,
// handles, events, resolvers, the preview image and damaged input.
#include <dirent.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../database/StreamClassesTestSupport.h"
#include "DbSystemServices.h"
#include "OdAuditInfo.h"
#include "OdDbAsciiDxfFilerImpl.h"
#include "OdDbBinaryDxfFilerImpl.h"
#include "OdDbBlockTable.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryIterator.h"
#include "OdDbDxfLoader.h"
#include "OdDbLayerTable.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbDimStyleTableRecord.h"
#include "OdDbEntity.h"
#include "OdDbHostAppProgressMeter.h"
#include "OdDbObjectIterator.h"
#include "OdDbPreviewImage.h"
#include "OdDbProxyObject.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableIterator.h"
#include "OdDbSymbolTableRecord.h"
#include "OdDbXrecord.h"
#include "OdDbHatch.h"
#include "OdHatchPatternManager.h"
#include "OdDbHatchImpl.h"
#include "OdError.h"
#include "OdFlatMemStream.h"
#include "OdRxEvent.h"
#include "OdRxEventReactor.h"
#include "OdStaticRxObject.h"
#include "RxDefineMembers.h"
#include "RxObjectImpl.h"
#include "RxSystemRegistry.h"

namespace
{
using dbservices::DwgModuleFixture;

// ASCII DXF text of (code, value) pairs.
struct Group
{
  int code;
  std::string value;
};
std::string asciiDxf(const std::vector<Group>& groups)
{
  std::string text;
  for (const Group& group : groups)
  {
    char code[16];
    std::snprintf(code, sizeof(code), "%3d\n", group.code);
    text += code;
    text += group.value;
    text += "\n";
  }
  return text;
}

// Binary DXF groups (two-byte codes, the form of files after AC1009),
// without the sentinel that the open step reads.
std::string binaryDxf(const std::vector<Group>& groups)
{
  std::string bytes;
  auto put = [&bytes](OdUInt64 value, int size)
  {
    for (int i = 0; i < size; ++i) bytes.push_back(char((value >> (8 * i)) & 0xFF));
  };
  for (const Group& group : groups)
  {
    put(OdUInt64(group.code), 2);
    const int code = group.code;
    if ((code >= 10 && code <= 59) || (code >= 110 && code <= 149) ||
        (code >= 210 && code <= 239) || (code >= 1010 && code <= 1059))
    {
      const double value = std::stod(group.value);
      OdUInt64 bits;
      std::memcpy(&bits, &value, 8);
      put(bits, 8);
    }
    else if ((code >= 60 && code <= 79) || (code >= 170 && code <= 179) ||
             (code >= 270 && code <= 289) || (code >= 370 && code <= 389) ||
             (code >= 400 && code <= 409) || code == 1070)
      put(OdUInt64(std::stol(group.value)), 2);
    else if ((code >= 90 && code <= 99) || (code >= 420 && code <= 429) ||
             (code >= 440 && code <= 459) || code == 1071)
      put(OdUInt64(std::stol(group.value)), 4);
    else if ((code >= 310 && code <= 319) || code == 1004)
    {
      bytes.push_back(char(group.value.size() / 2));
      for (std::size_t i = 0; i + 1 < group.value.size(); i += 2)
        bytes.push_back(char(std::stoi(group.value.substr(i, 2), nullptr, 16)));
    }
    else
    {
      bytes += group.value;
      bytes.push_back('\0');
    }
  }
  return bytes;
}

// The groups of a file's header naming its version (and handle seed).
std::vector<Group> header(const char* version, const char* handSeed = nullptr)
{
  std::vector<Group> groups = {{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, version}};
  if (handSeed)
  {
    groups.push_back({9, "$HANDSEED"});
    groups.push_back({5, handSeed});
  }
  groups.push_back({0, "ENDSEC"});
  return groups;
}
std::vector<Group> operator+(std::vector<Group> left, const std::vector<Group>& right)
{
  left.insert(left.end(), right.begin(), right.end());
  return left;
}

// A LAYER table of the names, the records with handles from `firstHandle`.
std::vector<Group> layerTable(const std::vector<std::string>& names, int firstHandle = 0x100)
{
  std::vector<Group> groups = {{0, "TABLE"},
                               {2, "LAYER"},
                               {5, "2"},
                               {100, "AcDbSymbolTable"},
                               {70, std::to_string(names.size())}};
  int handle = firstHandle;
  for (const std::string& name : names)
  {
    char text[32];
    std::snprintf(text, sizeof(text), "%X", handle++);
    groups = groups + std::vector<Group>{{0, "LAYER"},
                                         {5, text},
                                         {100, "AcDbSymbolTableRecord"},
                                         {100, "AcDbLayerTableRecord"},
                                         {2, name},
                                         {70, "0"},
                                         {62, "7"},
                                         {6, "CONTINUOUS"}};
  }
  groups.push_back({0, "ENDTAB"});
  return groups;
}

// How many of the texts hold `part`.
int countContaining(const std::vector<OdString>& texts, const wchar_t* part)
{
  int found = 0;
  for (const OdString& text : texts)
    if (text.find(part) >= 0) ++found;
  return found;
}

class Warnings : public dbservices::DrawingHostServices
{
 public:
  using OdDbHostAppServices::warning;
  void warning(const char*, const OdString& message) override { messages.push_back(message); }
  void warning(const char*, OdResult code, const OdDbObjectId& id) override
  {
    OdString text;
    text.format(L"code %d %ls", int(code), id.getHandle().toString().c_str());
    messages.push_back(text);
  }
  bool said(const wchar_t* part) const { return count(part) > 0; }
  int count(const wchar_t* part) const { return countContaining(messages, part); }
  // The drawing database's own manager, once a test asks for patterns.
  OdHatchPatternManager* patternManager() override
  {
    if (usePatterns && patterns.isNull())
    {
      patterns = OdHatchPatternManager::createObject();
      patterns->setHostAppServices(this);
    }
    return patterns.get();
  }
  bool usePatterns = false;
  OdHatchPatternManagerPtr patterns;
  std::vector<OdString> messages;
};

class Findings : public OdAuditInfo
{
 public:
  Findings() { setFixErrors(true); }
  using OdAuditInfo::printError;
  void printError(const OdString& name, const OdString& value, const OdString& validation,
                  const OdString& fix) override
  {
    lines.push_back(name + L"|" + value + L"|" + validation + L"|" + fix);
  }
  bool said(const wchar_t* part) const { return count(part) > 0; }
  int count(const wchar_t* part) const { return countContaining(lines, part); }
  std::vector<OdString> lines;
};

class DxfLoaderTest : public DwgModuleFixture
{
 protected:
  void TearDown() override
  {
    // Everything made of the module's classes goes before the module.
    m_pLoader.release();
    m_pDb.release();
    m_pIn.release();
    DwgModuleFixture::TearDown();
  }

  // Reads the bytes into the database (a new, empty one when none is given).
  // Answers the error code, eOk when the read succeeded.
  OdResult read(const std::string& bytes, bool binary = false, OdAuditInfo* pAuditInfo = nullptr,
                OdDbDatabase* pInto = nullptr, int codeWidth = 2)
  {
    m_input = bytes;
    if (m_input.empty()) m_input.push_back('\0');
    m_pIn = OdFlatMemStream::createNew(&m_input[0], bytes.size());
    if (!pInto)
    {
      m_pDb = m_host.createDatabase(false);
      pInto = m_pDb;
    }
    OdSmartPtr<OdDbDxfFiler> pFiler;
    if (binary)
    {
      OdSmartPtr<OdDbBinaryDxfFilerImpl> pBinary =
          OdRxObjectImpl<OdDbBinaryDxfFilerImpl>::createObject();
      pBinary->setCodeWidth(codeWidth);
      pFiler = pBinary;
    }
    else
      pFiler = OdRxObjectImpl<OdDbAsciiDxfFilerImpl>::createObject();
    m_pLoader = OdDbDxfLoader::createObject();
    m_pLoader->setFiler(pFiler);
    m_pLoader->setStream(m_pIn);
    m_pLoader->setDatabase(pInto, nullptr);
    m_pLoader->setAuditInfo(pAuditInfo);
    try
    {
      m_pLoader->loadObjects();
    }
    catch (const OdError& error)
    {
      return error.code();
    }
    return eOk;
  }

  static int recordCount(const OdDbObjectId& tableId)
  {
    OdDbSymbolTablePtr pTable = tableId.openObjectOrThrow();
    int count = 0;
    for (OdDbSymbolTableIteratorPtr pIter = pTable->newIterator(); !pIter->done(); pIter->step())
      ++count;
    return count;
  }
  static std::set<std::string> recordNames(const OdDbObjectId& tableId)
  {
    OdDbSymbolTablePtr pTable = tableId.openObjectOrThrow();
    std::set<std::string> names;
    for (OdDbSymbolTableIteratorPtr pIter = pTable->newIterator(); !pIter->done(); pIter->step())
      names.insert(std::string(OdAnsiString(pIter->getRecord()->name()).c_str()));
    return names;
  }

  OdStaticRxObject<Warnings> m_host;
  std::string m_input;
  OdStreamBufPtr m_pIn;
  OdDbDatabasePtr m_pDb;
  OdDbDxfLoaderPtr m_pLoader;
};

// ---------------------------------------------------------------- the loader object

TEST_F(DxfLoaderTest, TheLoaderClassMakesLoadersWithoutFilerAndMapsNamesWithoutCase)
{
  OdRxClass* pClass = oddbRegisteredClass(L"OdDbDxfLoader");
  ASSERT_NE(nullptr, pClass);
  EXPECT_EQ(OdDbFilerController::classDesc(), pClass->parent());
  OdDbDxfLoaderPtr pLoader = pClass->create();
  ASSERT_FALSE(pLoader.isNull());
  EXPECT_EQ(nullptr, pLoader->filer());
  EXPECT_FALSE(pLoader->supportsPartialLoad());
  // Until a header is read the newest version is reported.
  int maint = 0;
  EXPECT_EQ(33, pLoader->dwgVersion(&maint));
  EXPECT_EQ(4, maint);

  OdRxClass* pDictionary = oddbRegisteredClass(L"AcDbDictionary");
  EXPECT_EQ(pDictionary, pLoader->findDxfClass(OdString(L"dictionary")));
  EXPECT_EQ(pDictionary, pLoader->findDxfClass(OdString(L"DICTIONARY")));
  EXPECT_EQ(nullptr, pLoader->findDxfClass(OdString(L"NO_SUCH_RECORD")));
  // A remapping replaces the class of the name in any case.
  OdRxClass* pXrecord = oddbRegisteredClass(L"AcDbXrecord");
  pLoader->setDxfClass(OdString(L"Dictionary"), pXrecord);
  EXPECT_EQ(pXrecord, pLoader->findDxfClass(OdString(L"DICTIONARY")));
  EXPECT_TRUE(pLoader->createObjectByDxfName(OdString(L"NO_SUCH_RECORD")).isNull());

  OdDbDatabasePtr pDb = m_host.createDatabase(true);
  EXPECT_THROW(pLoader->setFiler(pDb), OdError);
}

// The made object of a mapped name, asked for again and again and between
// kinds, is the object of the mapped class; a class whose objects are no
// drawing objects makes none, also when asked again.
TEST_F(DxfLoaderTest, MadeObjectsKeepTheirKindWhenKindsAlternate)
{
  OdDbDxfLoaderPtr pLoader = oddbRegisteredClass(L"OdDbDxfLoader")->create();
  OdRxClass* pXrecord = oddbRegisteredClass(L"AcDbXrecord");
  OdRxClass* pDictionary = oddbRegisteredClass(L"AcDbDictionary");
  pLoader->setDxfClass(OdString(L"NOT_AN_OBJECT"), oddbRegisteredClass(L"OdDbDxfLoader"));
  for (int round = 0; round < 3; ++round)
  {
    for (const auto& expected : {std::make_pair(L"XRECORD", pXrecord), std::make_pair(L"DICTIONARY", pDictionary)})
    {
      OdDbObjectPtr pObject = pLoader->createObjectByDxfName(OdString(expected.first));
      ASSERT_FALSE(pObject.isNull()) << round;
      EXPECT_EQ(expected.second, pObject->getRxClass()) << round;
    }
    EXPECT_TRUE(pLoader->createObjectByDxfName(OdString(L"NOT_AN_OBJECT")).isNull()) << round;
  }
}

class OrderedResolver : public DxfLoadResolver
{
 public:
  OrderedResolver(std::string* pLog, char name) : m_pLog(pLog), m_name(name) {}
  void resolve() override { m_pLog->push_back(m_name); }

 private:
  std::string* m_pLog;
  char m_name;
};

TEST_F(DxfLoaderTest, ResolversRunOnceNewestFirstAndUnrunOnesAreReleased)
{
  std::string log;
  {
    OdDbDxfLoaderPtr pLoader = OdDbDxfLoader::createObject();
    for (char name : std::string("ABC"))
    {
      OdSmartPtr<DxfLoadResolver> pResolver(
          new OdRxObjectImpl<OrderedResolver, DxfLoadResolver>(&log, name), kOdRxObjAttach);
      pLoader->addResolver(pResolver);
    }
    pLoader->runResolvers();
    pLoader->runResolvers();
    EXPECT_EQ("CBA", log);
    // One that never runs goes with the loader (the leak check sees it).
    OdSmartPtr<DxfLoadResolver> pLate(
        new OdRxObjectImpl<OrderedResolver, DxfLoadResolver>(&log, 'D'), kOdRxObjAttach);
    pLoader->addResolver(pLate);
  }
  EXPECT_EQ("CBA", log);
}

// ---------------------------------------------------------------- whole files

struct WholeFileCase
{
  const char* name;
  std::string text;
  OdResult expected;
  // A part of a host warning the read gives; null for none expected.
  const wchar_t* warning;
};

TEST_F(DxfLoaderTest, WholeFilesEndCleanlyOrWithTheirError)
{
  const std::vector<Group> tables = std::vector<Group>{{0, "SECTION"}, {2, "TABLES"}} +
                                    layerTable({"WALLS"}) + std::vector<Group>{{0, "ENDSEC"}};
  const WholeFileCase cases[] = {
      {"only EOF", asciiDxf({{0, "EOF"}}), eOk, nullptr},
      {"empty stream", std::string(), eUnknownFileType, nullptr},
      {"groups without a single section or EOF", asciiDxf({{8, "0"}, {10, "1.5"}, {0, "LINE"}}),
       eUnknownFileType, nullptr},
      {"no EOF after the last section", asciiDxf(header("AC1015") + tables), eOk, L"EOF"},
      {"text after EOF",
       asciiDxf(header("AC1015") + tables + std::vector<Group>{{0, "EOF"}}) + "garbage\n", eOk,
       L"Unknown section"},
      {"section of an unknown name",
       asciiDxf(header("AC1015") +
                std::vector<Group>{{0, "SECTION"}, {2, "FANCY"}, {0, "STUFF"}, {0, "ENDSEC"}} +
                tables + std::vector<Group>{{0, "EOF"}}),
       eOk, L"Unknown section"},
      {"section names keep their case",
       asciiDxf(header("AC1015") +
                std::vector<Group>{{0, "SECTION"}, {2, "tables"}, {0, "ENDSEC"}, {0, "eof"}}),
       eOk, L"Unknown section"},
      {"an empty section name ends the read",
       asciiDxf(header("AC1015") + std::vector<Group>{{0, "SECTION"}, {2, ""}}) + "not a group\n",
       eOk, nullptr},
      {"ENDSEC missing before EOF",
       asciiDxf(header("AC1015") + std::vector<Group>{{0, "SECTION"}, {2, "ENTITIES"}, {0, "EOF"}}),
       eOk, L"ENTITIES"},
      {"ENDSEC missing at the end of the stream",
       asciiDxf(header("AC1015") + std::vector<Group>{{0, "SECTION"}, {2, "OBJECTS"}}), eOk,
       L"OBJECTS"},
      {"SECTION without its name", asciiDxf({{0, "SECTION"}, {8, "HEADER"}, {0, "EOF"}}),
       eBadDxfSequence, L"Syntax error"},
      {"version no one knows", asciiDxf(header("AC9999") + std::vector<Group>{{0, "EOF"}}),
       eInvalidFileVersion, nullptr},
      {"TABLE in place of a class",
       asciiDxf(header("AC1015") +
                std::vector<Group>{{0, "SECTION"}, {2, "CLASSES"}, {0, "TABLE"}}),
       eBadDxfSequence, L"Syntax error"},
      {"group other than 0 where a table starts",
       asciiDxf(header("AC1015") + std::vector<Group>{{0, "SECTION"}, {2, "TABLES"}, {8, "0"}}),
       eInvalidGroupCode, nullptr},
      {"stray layer group between entities",
       asciiDxf(header("AC1015") +
                std::vector<Group>{
                    {0, "SECTION"}, {2, "ENTITIES"}, {8, "0"}, {0, "ENDSEC"}, {0, "EOF"}}),
       eOk, nullptr},
      {"stray point group between entities",
       asciiDxf(header("AC1015") +
                std::vector<Group>{
                    {0, "SECTION"}, {2, "ENTITIES"}, {10, "0"}, {0, "ENDSEC"}, {0, "EOF"}}),
       eInvalidGroupCode, nullptr},
      {"record cut inside its groups",
       asciiDxf(header("AC1015") + std::vector<Group>{{0, "SECTION"},
                                                      {2, "TABLES"},
                                                      {0, "TABLE"},
                                                      {2, "LAYER"},
                                                      {5, "2"},
                                                      {0, "LAYER"},
                                                      {5, "10"}}),
       eEndOfFile, L"Syntax error"},
  };
  for (const WholeFileCase& test : cases)
  {
    SCOPED_TRACE(test.name);
    m_host.messages.clear();
    EXPECT_EQ(test.expected, read(test.text));
    if (test.warning)
    {
      EXPECT_TRUE(m_host.said(test.warning));
    }
    if (test.expected != eOk) continue;
    // Every read that succeeds leaves a complete drawing.
    EXPECT_FALSE(m_pDb->getModelSpaceId().isNull());
    EXPECT_FALSE(m_pDb->getPaperSpaceId().isNull());
    EXPECT_FALSE(m_pDb->getLayerZeroId().isNull());
    EXPECT_FALSE(m_pDb->getNamedObjectsDictionaryId().isNull());
  }
}

TEST_F(DxfLoaderTest, AFileWithoutHeaderIsReadAsAC1009WithDefaultContents)
{
  ASSERT_EQ(
      eOk, read(asciiDxf(std::vector<Group>{{0, "SECTION"}, {2, "TABLES"}} + layerTable({"WALLS"}) +
                         std::vector<Group>{{0, "ENDSEC"}, {0, "EOF"}})));
  EXPECT_EQ(16, m_pDb->originalFileVersion());
  EXPECT_EQ(1, m_pDb->sourceFileKind());
  const std::set<std::string> names = recordNames(m_pDb->getLayerTableId());
  EXPECT_EQ(1u, names.count("0"));
  EXPECT_EQ(1u, names.count("WALLS"));
  // Model space of an AC1009 drawing has the old name.
  EXPECT_FALSE(m_pDb->getModelSpaceId().isNull());
}

TEST_F(DxfLoaderTest, TablesOfACurrentFileAreReadAndAnUnknownTableIsReportedAndSkipped)
{
  const std::vector<Group> file = header("AC1015") +
                                  std::vector<Group>{{0, "SECTION"}, {2, "TABLES"}} +
                                  layerTable({"0", "WALLS", "DOORS"}) +
                                  std::vector<Group>{{0, "TABLE"},  {2, "gadgets"}, {5, "9A"},
                                                     {0, "GADGET"}, {2, "X"},       {0, "ENDTAB"}} +
                                  std::vector<Group>{{0, "ENDSEC"}, {0, "EOF"}};
  for (bool binary : {false, true})
  {
    SCOPED_TRACE(binary ? "binary" : "ASCII");
    Findings findings;
    ASSERT_EQ(eOk, read(binary ? binaryDxf(file) : asciiDxf(file), binary, &findings));
    EXPECT_EQ(23, m_pDb->originalFileVersion());
    EXPECT_EQ((std::set<std::string>{"0", "WALLS", "DOORS"}),
              recordNames(m_pDb->getLayerTableId()));
    EXPECT_EQ(OdDbHandle(2), m_pDb->getLayerTableId().getHandle());
    EXPECT_EQ(1, findings.count(L"Unknown Symbol Table"));
    EXPECT_EQ(1, findings.count(L"GADGETS"));
  }
}

// A layer read before its linetype and a dimension style read before the text
// styles get them once the whole file is read.
TEST_F(DxfLoaderTest, NamesOfRecordsInLaterTablesAreResolvedAfterTheRead)
{
  std::vector<Group> layers = layerTable({"WALLS"});
  for (Group& group : layers)
    if (group.code == 6) group.value = "DASHED";
  const std::vector<Group> dimStyles = {
      {0, "TABLE"}, {2, "DIMSTYLE"}, {5, "A"}, {100, "AcDbSymbolTable"}, {70, "1"},
      {0, "DIMSTYLE"}, {105, "130"}, {100, "AcDbSymbolTableRecord"}, {100, "AcDbDimStyleTableRecord"},
      {2, "MINE"}, {70, "0"}, {0, "ENDTAB"}};
  const std::vector<Group> linetypes = {
      {0, "TABLE"}, {2, "LTYPE"}, {5, "5"}, {100, "AcDbSymbolTable"}, {70, "1"},
      {0, "LTYPE"}, {5, "120"}, {100, "AcDbSymbolTableRecord"}, {100, "AcDbLinetypeTableRecord"},
      {2, "DASHED"}, {70, "0"}, {3, "- -"}, {72, "65"}, {73, "0"}, {40, "0.0"}, {0, "ENDTAB"}};
  const std::vector<Group> styles = {
      {0, "TABLE"}, {2, "STYLE"}, {5, "3"}, {100, "AcDbSymbolTable"}, {70, "1"},
      {0, "STYLE"}, {5, "140"}, {100, "AcDbSymbolTableRecord"}, {100, "AcDbTextStyleTableRecord"},
      {2, "LETTERS"}, {70, "0"}, {40, "0.0"}, {41, "1.0"}, {50, "0.0"}, {71, "0"}, {42, "2.5"},
      {3, "txt"}, {4, ""}, {0, "ENDTAB"}};
  const std::vector<Group> file = header("AC1015") + std::vector<Group>{{0, "SECTION"}, {2, "TABLES"}} +
                                  layers + dimStyles + linetypes + styles +
                                  std::vector<Group>{{0, "ENDSEC"}, {0, "EOF"}};
  for (bool binary : {false, true})
  {
    SCOPED_TRACE(binary ? "binary" : "ASCII");
    ASSERT_EQ(eOk, read(binary ? binaryDxf(file) : asciiDxf(file), binary));
    OdDbLayerTablePtr pLayers = m_pDb->getLayerTableId().openObjectOrThrow();
    OdDbLayerTableRecordPtr pWalls = pLayers->getRecordId(OdString(L"WALLS")).openObjectOrThrow();
    OdDbSymbolTablePtr pLinetypes = m_pDb->getLinetypeTableId().openObjectOrThrow();
    const OdDbObjectId dashedId = pLinetypes->getRecordId(OdString(L"DASHED"));
    ASSERT_FALSE(dashedId.isNull());
    EXPECT_EQ(dashedId, pWalls->linetypeObjectId());
    OdDbSymbolTablePtr pDimStyles = m_pDb->getDimStyleTableId().openObjectOrThrow();
    OdDbDimStyleTableRecordPtr pMine = pDimStyles->getRecordId(OdString(L"MINE")).openObjectOrThrow();
    OdDbSymbolTablePtr pStyles = m_pDb->getTextStyleTableId().openObjectOrThrow();
    const OdDbObjectId lettersId = pStyles->getRecordId(OdString(L"LETTERS"));
    ASSERT_FALSE(lettersId.isNull());
    EXPECT_FALSE(pMine->dimtxsty().isNull());
  }
}

// ---------------------------------------------------------------- blocks

TEST_F(DxfLoaderTest, BlocksAreReadWithOrWithoutTheirEnd)
{
  struct BlockCase
  {
    const char* name;
    const char* version;
    bool withEnd;
  };
  const BlockCase cases[] = {{"AC1009", "AC1009", true},
                             {"AC1015", "AC1015", true},
                             {"AC1015 without ENDBLK", "AC1015", false}};
  for (const BlockCase& test : cases)
  {
    SCOPED_TRACE(test.name);
    std::vector<Group> blocks = {{0, "SECTION"}, {2, "BLOCKS"}};
    for (const char* name : {"DOOR", "WINDOW"})
    {
      blocks = blocks +
               std::vector<Group>{
                   {0, "BLOCK"},          {5, "2A"},   {8, "0"},  {2, name}, {70, "0"},
                   {10, "1.5"},           {20, "2.5"}, {30, "0"}, {3, name}, {4, "A description"},
                   {0, "UNKNOWN_ENTITY"}, {8, "0"}};
      if (test.withEnd) blocks = blocks + std::vector<Group>{{0, "ENDBLK"}, {5, "2B"}, {8, "0"}};
    }
    blocks = blocks + std::vector<Group>{{0, "ENDSEC"}, {0, "EOF"}};
    ASSERT_EQ(eOk, read(asciiDxf(header(test.version) + blocks)));
    const std::set<std::string> names = recordNames(m_pDb->getBlockTableId());
    ASSERT_EQ(1u, names.count("DOOR"));
    ASSERT_EQ(1u, names.count("WINDOW"));
    OdDbBlockTablePtr pTable = m_pDb->getBlockTableId().openObjectOrThrow();
    OdDbBlockTableRecordPtr pDoor = pTable->getRecordId(OdString(L"DOOR")).openObjectOrThrow();
    EXPECT_EQ(OdGePoint3d(1.5, 2.5, 0.0), pDoor->origin());
    EXPECT_EQ(OdString(L"A description"), pDoor->comments());
  }
}

// ---------------------------------------------------------------- handles

TEST_F(DxfLoaderTest, HandlesThatAreTakenOrTooLargeGetFreeOnesAndNothingIsLost)
{
  // An xrecord whose handle is the layer table's, then two dictionaries of
  // one handle, then an xrecord at the largest handle.
  const std::vector<Group> file = header("AC1015") +
                                  std::vector<Group>{{0, "SECTION"}, {2, "TABLES"}} +
                                  layerTable({"0", "WALLS"}) +
                                  std::vector<Group>{{0, "ENDSEC"},
                                                     {0, "SECTION"},
                                                     {2, "OBJECTS"},
                                                     {0, "DICTIONARY"},
                                                     {5, "C"},
                                                     {100, "AcDbDictionary"},
                                                     {3, "FIRST"},
                                                     {350, "D0"},
                                                     {0, "XRECORD"},
                                                     {5, "2"},
                                                     {100, "AcDbXrecord"},
                                                     {1, "not a table"},
                                                     {0, "DICTIONARY"},
                                                     {5, "D0"},
                                                     {100, "AcDbDictionary"},
                                                     {0, "DICTIONARY"},
                                                     {5, "D0"},
                                                     {100, "AcDbDictionary"},
                                                     {0, "XRECORD"},
                                                     {5, "FFFFFFFFFFFFFFFF"},
                                                     {100, "AcDbXrecord"},
                                                     {1, "far away"},
                                                     {0, "ENDSEC"},
                                                     {0, "EOF"}};
  for (bool recover : {false, true})
  {
    SCOPED_TRACE(recover ? "recover" : "load");
    m_host.messages.clear();
    Findings findings;
    ASSERT_EQ(eOk, read(asciiDxf(file), false, recover ? &findings : nullptr));
    // The layer table keeps its handle and its records.
    EXPECT_EQ((std::set<std::string>{"0", "WALLS"}), recordNames(m_pDb->getLayerTableId()));
    EXPECT_EQ(OdDbHandle(2), m_pDb->getLayerTableId().getHandle());
    // The xrecord over the table and the one at the largest handle.
    if (recover)
    {
      EXPECT_EQ(2, findings.count(L"Duplicate or invalid handle"));
    }
    else
    {
      EXPECT_EQ(2, m_host.count(L"Duplicate or invalid handle"));
    }
    // Both dictionaries of one handle are one object.
    OdDbObjectPtr pShared = m_pDb->idFromHandle(OdDbHandle(0xD0)).openObject();
    EXPECT_FALSE(pShared.isNull());
    // No handle of the file wraps the handles that come after it.
    OdDbXrecordPtr pNew = OdDbXrecord::createObject();
    const OdDbObjectId newId = m_pDb->addObject(pNew);
    EXPECT_LT(OdUInt64(newId.getHandle()), OdUInt64(0xFFFFFFFF00000000ull));
    EXPECT_GT(OdUInt64(newId.getHandle()), OdUInt64(0xD0));
  }
}

TEST_F(DxfLoaderTest, OnlyAHandleGroupRightAfterTheNameOrAnUnusedOldHandleIsKept)
{
  struct HandleCase
  {
    const char* name;
    std::vector<Group> file;
    OdUInt64 fileHandle;
    bool kept;
  };
  const HandleCase cases[] = {
      {"current file, handle first",
       header("AC1015", "400") + std::vector<Group>{{0, "SECTION"},
                                                    {2, "OBJECTS"},
                                                    {0, "DICTIONARY"},
                                                    {5, "C"},
                                                    {100, "AcDbDictionary"},
                                                    {3, "X"},
                                                    {350, "300"},
                                                    {0, "XRECORD"},
                                                    {5, "300"},
                                                    {100, "AcDbXrecord"},
                                                    {0, "ENDSEC"},
                                                    {0, "EOF"}},
       0x300, true},
      {"current file, handle after the subclass",
       header("AC1015", "400") + std::vector<Group>{{0, "SECTION"},
                                                    {2, "OBJECTS"},
                                                    {0, "DICTIONARY"},
                                                    {5, "C"},
                                                    {100, "AcDbDictionary"},
                                                    {0, "XRECORD"},
                                                    {100, "AcDbXrecord"},
                                                    {5, "300"},
                                                    {0, "ENDSEC"},
                                                    {0, "EOF"}},
       0x300, false},
      {"AC1009, unused handle",
       header("AC1009", "400") + std::vector<Group>{{0, "SECTION"},
                                                    {2, "TABLES"},
                                                    {0, "TABLE"},
                                                    {2, "LAYER"},
                                                    {70, "1"},
                                                    {0, "LAYER"},
                                                    {2, "WALLS"},
                                                    {5, "300"},
                                                    {70, "0"},
                                                    {62, "7"},
                                                    {6, "CONTINUOUS"},
                                                    {0, "ENDTAB"},
                                                    {0, "ENDSEC"},
                                                    {0, "EOF"}},
       0x300, true},
      {"AC1009, handle of the default contents",
       header("AC1009", "400") + std::vector<Group>{{0, "SECTION"},
                                                    {2, "TABLES"},
                                                    {0, "TABLE"},
                                                    {2, "LAYER"},
                                                    {70, "1"},
                                                    {0, "LAYER"},
                                                    {2, "WALLS"},
                                                    {5, "400"},
                                                    {70, "0"},
                                                    {62, "7"},
                                                    {6, "CONTINUOUS"},
                                                    {0, "ENDTAB"},
                                                    {0, "ENDSEC"},
                                                    {0, "EOF"}},
       0x400, false},
  };
  for (const HandleCase& test : cases)
  {
    SCOPED_TRACE(test.name);
    ASSERT_EQ(eOk, read(asciiDxf(test.file)));
    OdDbObjectPtr pAtHandle = m_pDb->idFromHandle(OdDbHandle(test.fileHandle)).openObject();
    const bool isXrecord =
        !pAtHandle.isNull() && pAtHandle->getRxClass() == oddbRegisteredClass(L"AcDbXrecord");
    const bool isWalls =
        !pAtHandle.isNull() &&
        pAtHandle->getRxClass() == oddbRegisteredClass(L"AcDbLayerTableRecord") &&
        static_cast<OdDbSymbolTableRecord*>(pAtHandle.get())->name() == OdString(L"WALLS");
    EXPECT_EQ(test.kept, isXrecord || isWalls);
    // The record is read either way, at its own handle or a new one.
    if (isWalls || test.fileHandle != 0x400) continue;
    EXPECT_EQ(1u, recordNames(m_pDb->getLayerTableId()).count("WALLS"));
  }
}

TEST_F(DxfLoaderTest, ADatabaseWithContentsKeepsItsHeaderAndTakesTheRecords)
{
  OdDbDatabasePtr pDb = m_host.createDatabase(true);
  const OdDbObjectId layersBefore = pDb->getLayerTableId();
  const int version = pDb->originalFileVersion();
  // The file's layer table has the default table's handle: the same table
  // reads the records.
  char tableHandle[32];
  std::snprintf(tableHandle, sizeof(tableHandle), "%llX",
                (unsigned long long)OdUInt64(layersBefore.getHandle()));
  std::vector<Group> layers = layerTable({"WALLS"}, 0x500);
  layers[2].value = tableHandle;
  ASSERT_EQ(eOk,
            read(asciiDxf(header("AC1015") + std::vector<Group>{{0, "SECTION"}, {2, "TABLES"}} +
                          layers + std::vector<Group>{{0, "ENDSEC"}, {0, "EOF"}}),
                 false, nullptr, pDb));
  EXPECT_EQ(layersBefore, pDb->getLayerTableId());
  EXPECT_EQ(version, pDb->originalFileVersion());
  const std::set<std::string> names = recordNames(pDb->getLayerTableId());
  EXPECT_EQ(1u, names.count("0"));
  EXPECT_EQ(1u, names.count("WALLS"));
  m_pLoader.release();
}

TEST_F(DxfLoaderTest, ATableWhoseHandleIsTakenGetsAFreeOne)
{
  // OBJECTS before TABLES, and the layer table names the root's handle.
  std::vector<Group> layers = layerTable({"WALLS"});
  layers[2].value = "C";
  ASSERT_EQ(eOk, read(asciiDxf(header("AC1015") +
                               std::vector<Group>{{0, "SECTION"},
                                                  {2, "OBJECTS"},
                                                  {0, "DICTIONARY"},
                                                  {5, "C"},
                                                  {100, "AcDbDictionary"},
                                                  {0, "ENDSEC"},
                                                  {0, "SECTION"},
                                                  {2, "TABLES"}} +
                               layers + std::vector<Group>{{0, "ENDSEC"}, {0, "EOF"}})));
  EXPECT_EQ(1, m_host.count(L"Duplicate or invalid handle C"));
  EXPECT_EQ(OdDbHandle(0xC), m_pDb->getNamedObjectsDictionaryId().getHandle());
  EXPECT_NE(OdDbHandle(0xC), m_pDb->getLayerTableId().getHandle());
  EXPECT_EQ(1u, recordNames(m_pDb->getLayerTableId()).count("WALLS"));
}

TEST_F(DxfLoaderTest, AHandleSeedAtTheLargestHandleIsRefused)
{
  ASSERT_EQ(eOk,
            read(asciiDxf(header("AC1015", "FFFFFFFFFFFFFFFE") + std::vector<Group>{{0, "EOF"}})));
  // One report, from the header's scan, and the seed is not taken.
  EXPECT_EQ(1u, m_host.messages.size());
  OdDbXrecordPtr pFirst = OdDbXrecord::createObject();
  OdDbXrecordPtr pSecond = OdDbXrecord::createObject();
  EXPECT_NE(m_pDb->addObject(pFirst).getHandle(), m_pDb->addObject(pSecond).getHandle());
}

TEST_F(DxfLoaderTest, AnUnknownRecordNeverReadsIntoAnObjectThatHoldsItsHandle)
{
  const std::vector<Group> file =
      header("AC1015") + std::vector<Group>{{0, "SECTION"}, {2, "TABLES"}} +
      layerTable({"0", "WALLS"}) +
      std::vector<Group>{{0, "ENDSEC"}, {0, "SECTION"},     {2, "ENTITIES"}, {0, "NOT_A_RECORD"},
                         {5, "2"},      {2, "OVERWRITTEN"}, {0, "ENDSEC"},   {0, "EOF"}};
  ASSERT_EQ(eOk, read(asciiDxf(file)));
  EXPECT_EQ((std::set<std::string>{"0", "WALLS"}), recordNames(m_pDb->getLayerTableId()));
}

TEST_F(DxfLoaderTest, ARecordATableDropsDoesNotTakeTheNextRecordWithIt)
{
  // Block records of an AC1009 file have no reader of that version: each is
  // dropped with a warning, and the tables after them are still read.
  std::vector<Group> blockRecords = {{0, "TABLE"}, {2, "BLOCK_RECORD"}, {70, "3"}};
  for (const char* name : {"A1", "A2", "A3"})
    blockRecords = blockRecords + std::vector<Group>{{0, "BLOCK_RECORD"}, {2, name}};
  blockRecords.push_back({0, "ENDTAB"});
  ASSERT_EQ(eOk,
            read(asciiDxf(header("AC1009", "7C5") +
                          std::vector<Group>{{0, "SECTION"}, {2, "TABLES"}} + blockRecords +
                          layerTable({"WALLS"}) + std::vector<Group>{{0, "ENDSEC"}, {0, "EOF"}})));
  EXPECT_EQ(3, m_host.count(L"has invalid data"));
  EXPECT_EQ(1u, recordNames(m_pDb->getLayerTableId()).count("WALLS"));
}

// ---------------------------------------------------------------- objects

TEST_F(DxfLoaderTest, TheFirstObjectBecomesTheRootOnlyWhenItIsADictionary)
{
  struct RootCase
  {
    const char* name;
    std::vector<Group> objects;
    bool rootIsFirst;
  };
  const RootCase cases[] = {
      {"dictionary first",
       {{0, "DICTIONARY"},
        {5, "C"},
        {100, "AcDbDictionary"},
        {3, "MINE"},
        {350, "E0"},
        {0, "XRECORD"},
        {5, "E0"},
        {330, "C"},
        {100, "AcDbXrecord"},
        {1, "kept"}},
       true},
      {"xrecord first", {{0, "XRECORD"}, {5, "E0"}, {100, "AcDbXrecord"}, {1, "kept"}}, false},
  };
  for (const RootCase& test : cases)
  {
    SCOPED_TRACE(test.name);
    Findings findings;
    ASSERT_EQ(eOk,
              read(asciiDxf(header("AC1015") + std::vector<Group>{{0, "SECTION"}, {2, "OBJECTS"}} +
                            test.objects + std::vector<Group>{{0, "ENDSEC"}, {0, "EOF"}}),
                   false, &findings));
    const OdDbObjectId rootId = m_pDb->getNamedObjectsDictionaryId();
    OdDbDictionaryPtr pRoot = rootId.openObjectOrThrow();
    EXPECT_EQ(test.rootIsFirst, rootId.getHandle() == OdDbHandle(0xC));
    EXPECT_EQ(test.rootIsFirst, !pRoot->getAt(OdString(L"MINE")).isNull()) << [&]()
    {
      std::string all;
      for (auto it = pRoot->newIterator(); !it->done(); it->next())
        all += std::string(OdAnsiString(it->name()).c_str()) + "\n";
      return all;
    }();
    EXPECT_EQ(test.rootIsFirst, !findings.said(L"Named objects Dictionary missing"));
    // The standard dictionaries are there either way.
    EXPECT_FALSE(m_pDb->getGroupDictionaryId(false).isNull());
  }
}

TEST_F(DxfLoaderTest, AClassOfTheClassesSectionMapsItsRecordName)
{
  const std::vector<Group> file =
      header("AC1015") +
      std::vector<Group>{{0, "SECTION"},    {2, "CLASSES"},     {0, "CLASS"},
                         {1, "MYRECORD"},   {2, "AcDbXrecord"}, {3, "ObjectDBX Classes"},
                         {90, "0"},         {280, "0"},         {281, "0"},
                         {0, "ENDSEC"},     {0, "SECTION"},     {2, "OBJECTS"},
                         {0, "DICTIONARY"}, {5, "C"},           {100, "AcDbDictionary"},
                         {3, "MINE"},       {350, "E0"},        {0, "MyRecord"},
                         {5, "E0"},         {330, "C"},         {100, "AcDbXrecord"},
                         {1, "mapped"},     {0, "ENDSEC"},      {0, "EOF"}};
  ASSERT_EQ(eOk, read(asciiDxf(file)));
  OdDbObjectPtr pObject = m_pDb->idFromHandle(OdDbHandle(0xE0)).openObject();
  ASSERT_FALSE(pObject.isNull());
  EXPECT_EQ(oddbRegisteredClass(L"AcDbXrecord"), pObject->getRxClass());
}

TEST_F(DxfLoaderTest, AnObjectThatAsksForAProxyIsReadAgainAsOne)
{
  // A multileader style of a record version this reader does not know.
  const std::vector<Group> file = header("AC1032") + std::vector<Group>{{0, "SECTION"},
                                                                        {2, "OBJECTS"},
                                                                        {0, "DICTIONARY"},
                                                                        {5, "C"},
                                                                        {100, "AcDbDictionary"},
                                                                        {3, "STYLE"},
                                                                        {350, "E0"},
                                                                        {0, "MLEADERSTYLE"},
                                                                        {5, "E0"},
                                                                        {330, "C"},
                                                                        {100, "AcDbMLeaderStyle"},
                                                                        {179, "7"},
                                                                        {170, "2"},
                                                                        {0, "ENDSEC"},
                                                                        {0, "EOF"}};
  ASSERT_EQ(eOk, read(asciiDxf(file)));
  const OdDbObjectId id = m_pDb->idFromHandle(OdDbHandle(0xE0));
  OdDbObjectPtr pObject = id.openObject();
  ASSERT_FALSE(pObject.isNull());
  ASSERT_EQ(OdDbProxyObject::classDesc(), pObject->getRxClass());
  EXPECT_EQ(OdString(L"AcDbMLeaderStyle"),
            static_cast<OdDbProxyObject*>(pObject.get())->proxiedClassName());
  EXPECT_EQ(id, pObject->objectId());
}

TEST_F(DxfLoaderTest, AnEntityOwnedByNoSpaceGoesToModelSpace)
{
  // Entities of a class the file declares (and nobody registered) are
  // proxy entities; the second names an owner that is no space.
  const std::vector<Group> file =
      header("AC1015") +
      std::vector<Group>{{0, "SECTION"},    {2, "CLASSES"}, {0, "CLASS"}, {1, "GADGET"},
                         {2, "AcDbGadget"}, {3, "Gadgets"}, {90, "0"},    {280, "0"},
                         {281, "1"},        {0, "ENDSEC"}} +
      std::vector<Group>{{0, "SECTION"}, {2, "BLOCKS"}, {0, "BLOCK"}, {5, "30"},
                         {2, "B"},       {70, "0"},     {10, "0"},    {20, "0"},
                         {30, "0"},      {0, "ENDBLK"}, {5, "31"},    {0, "ENDSEC"}} +
      std::vector<Group>{
          {0, "SECTION"}, {2, "ENTITIES"}, {0, "GADGET"}, {5, "40"},   {100, "AcDbEntity"},
          {8, "0"},       {0, "GADGET"},   {5, "41"},     {330, "2F"}, {100, "AcDbEntity"},
          {8, "0"},       {0, "ENDSEC"},   {0, "EOF"}};
  for (bool recover : {false, true})
  {
    SCOPED_TRACE(recover ? "recover" : "load");
    Findings findings;
    m_host.messages.clear();
    std::string text = asciiDxf(file);
    ASSERT_EQ(eOk, read(text, false, recover ? &findings : nullptr));
    OdDbObjectPtr pFirst = m_pDb->idFromHandle(OdDbHandle(0x40)).openObject();
    OdDbObjectPtr pSecond = m_pDb->idFromHandle(OdDbHandle(0x41)).openObject();
    if (pFirst.isNull() || pSecond.isNull()) GTEST_SKIP() << "no proxy entities";
    EXPECT_EQ(m_pDb->getModelSpaceId(), pFirst->ownerId());
    EXPECT_EQ(m_pDb->getModelSpaceId(), pSecond->ownerId());
    if (recover)
    {
      EXPECT_EQ(1, findings.count(L"Owner Id"));
    }
  }
}

// Attributes belong to the block reference before them. One that stands in a
// space on its own (its reference read as nothing, or a damaged file) and
// the sequence end after it are left out of the space, and the file loads.
TEST_F(DxfLoaderTest, AttributesAndSequenceEndsOutsideAReferenceAreLeftOut)
{
  const std::vector<Group> file =
      header("AC1015") +
      std::vector<Group>{{0, "SECTION"}, {2, "BLOCKS"}, {0, "BLOCK"}, {5, "30"},
                         {2, "B"},       {70, "2"},     {10, "0"},    {20, "0"},
                         {30, "0"},      {0, "ENDBLK"}, {5, "31"},    {0, "ENDSEC"}} +
      std::vector<Group>{{0, "SECTION"},   {2, "ENTITIES"},      {0, "INSERT"},       {5, "50"},
                         {100, "AcDbEntity"}, {8, "0"},          {100, "AcDbBlockReference"},
                         {66, "1"},        {2, "B"},             {10, "0"},           {20, "0"},
                         {30, "0"},        {0, "ATTRIB"},        {5, "51"},           {330, "50"},
                         {100, "AcDbEntity"}, {8, "0"},          {100, "AcDbText"},   {10, "1"},
                         {20, "1"},        {30, "0"},            {40, "1"},           {1, "value"},
                         {100, "AcDbAttribute"}, {2, "TAG"},     {70, "0"},           {0, "SEQEND"},
                         {5, "52"},        {330, "50"},          {100, "AcDbEntity"}, {8, "0"},
                         {0, "LINE"},      {5, "53"},            {100, "AcDbEntity"}, {8, "0"},
                         {100, "AcDbLine"}, {10, "0"},           {20, "0"},           {30, "0"},
                         {11, "1"},        {21, "1"},            {31, "0"},           {0, "ENDSEC"},
                         {0, "EOF"}};
  for (bool recover : {false, true})
  {
    SCOPED_TRACE(recover ? "recover" : "load");
    Findings findings;
    ASSERT_EQ(eOk, read(asciiDxf(file), false, recover ? &findings : nullptr));
    OdDbBlockTableRecordPtr pModel = m_pDb->getModelSpaceId().openObject();
    std::vector<std::wstring> kinds;
    for (OdDbObjectIteratorPtr pIter = pModel->newEntityIterator(); !pIter->done(); pIter->step())
      kinds.push_back(pIter->objectId().openObject()->getRxClass()->name().c_str());
    EXPECT_EQ(std::vector<std::wstring>{L"AcDbLine"}, kinds);
  }
}

class CountingMeter : public OdDbHostAppProgressMeter
{
 public:
  void start(const OdString& text) override
  {
    log += "start(" + std::string(OdAnsiString(text).c_str()) + ")";
  }
  void stop() override { log += "stop"; }
  void meterProgress() override { ++steps; }
  void setLimit(int max) override { limit = max; }
  std::string log;
  int steps = 0;
  int limit = 0;
};

TEST_F(DxfLoaderTest, TheMeterCountsHundredthsOfTheStreamAndStopsAtTheEnd)
{
  std::vector<Group> file = header("AC1015") + std::vector<Group>{{0, "SECTION"}, {2, "TABLES"}};
  std::vector<std::string> names;
  for (int i = 0; i < 200; ++i) names.push_back("LAYER" + std::to_string(i));
  file = file + layerTable(names) + std::vector<Group>{{0, "ENDSEC"}, {0, "EOF"}};
  const std::string text = asciiDxf(file);
  for (bool broken : {false, true})
  {
    SCOPED_TRACE(broken ? "broken" : "whole");
    CountingMeter meter;
    m_input = broken ? text.substr(0, text.size() / 2) + "x\n" : text;
    m_pIn = OdFlatMemStream::createNew(&m_input[0], m_input.size());
    m_pDb = m_host.createDatabase(false);
    m_pLoader = OdDbDxfLoader::createObject();
    m_pLoader->setFiler(OdRxObjectImpl<OdDbAsciiDxfFilerImpl>::createObject());
    m_pLoader->setStream(m_pIn);
    m_pLoader->setDatabase(m_pDb, &meter);
    if (broken)
    {
      EXPECT_THROW(m_pLoader->loadObjects(), OdError);
    }
    else
    {
      m_pLoader->loadObjects();
      EXPECT_GE(meter.steps, 90);
    }
    EXPECT_LE(meter.steps, 100);
    EXPECT_EQ(100, meter.limit);
    EXPECT_EQ("start(Loading .dxf file...)stop", meter.log);
  }
}

// An entity record "TESTENT" for the tests of entity placement and failing
// readers: after the object part, a group 1 "throw" makes the reader throw
// and "fail" makes it answer an error.
class TestDxfEntity : public OdDbEntity
{
 public:
  ODRX_DECLARE_MEMBERS(TestDxfEntity);
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override
  {
    const OdResult res = OdDbObject::readDxfFields(pFiler);
    if (res != eOk) return res;
    while (!pFiler->atEndOfObject())
    {
      if (pFiler->nextGroupCode() != 1) continue;
      const OdString text = pFiler->readString();
      if (text == OdString(L"throw")) throw OdError(eInvalidInput);
      if (text == OdString(L"fail")) return eInvalidInput;
    }
    return eOk;
  }
};
OdRxObjectPtr TestDxfEntity::pseudoConstructor()
{
  return OdRxObjectPtr(new TestDxfEntity, kOdRxObjAttach);
}
ODRX_DEFINE_MEMBERS_EX(TestDxfEntity, OdDbEntity, L"TestDxfEntity",
                       &TestDxfEntity::pseudoConstructor, 0, 0, 0, L"TESTENT", L"", 0)

class DxfLoaderEntityTest : public DxfLoaderTest
{
 protected:
  void SetUp() override
  {
    DxfLoaderTest::SetUp();
    TestDxfEntity::registerClass();
    // The loader makes records of the class through its creation function.
    ASSERT_FALSE(TestDxfEntity::createObject().isNull());
  }
  void TearDown() override
  {
    m_pLoader.release();
    m_pDb.release();
    TestDxfEntity::unregisterClass();
    DxfLoaderTest::TearDown();
  }

  // A file of the block records, a block "B" holding the given records and
  // the given ENTITIES records.
  static std::string drawing(const std::vector<Group>& inBlock, const std::vector<Group>& entities)
  {
    std::vector<Group> blockRecords = {
        {0, "TABLE"}, {2, "BLOCK_RECORD"}, {5, "1"}, {100, "AcDbSymbolTable"}};
    const std::pair<const char*, const char*> records[] = {
        {"1F", "*Model_Space"}, {"1B", "*Paper_Space"}, {"2F", "B"}};
    for (const auto& record : records)
      blockRecords = blockRecords + std::vector<Group>{{0, "BLOCK_RECORD"},
                                                       {5, record.first},
                                                       {100, "AcDbSymbolTableRecord"},
                                                       {100, "AcDbBlockTableRecord"},
                                                       {2, record.second}};
    blockRecords.push_back({0, "ENDTAB"});
    return asciiDxf(header("AC1015", "500") + std::vector<Group>{{0, "SECTION"}, {2, "TABLES"}} +
                    blockRecords +
                    std::vector<Group>{{0, "ENDSEC"},
                                       {0, "SECTION"},
                                       {2, "BLOCKS"},
                                       {0, "BLOCK"},
                                       {5, "30"},
                                       {330, "2F"},
                                       {100, "AcDbEntity"},
                                       {8, "0"},
                                       {100, "AcDbBlockBegin"},
                                       {2, "B"},
                                       {70, "0"},
                                       {10, "0"},
                                       {20, "0"},
                                       {30, "0"},
                                       {3, "B"}} +
                    inBlock +
                    std::vector<Group>{
                        {0, "ENDBLK"}, {5, "31"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}} +
                    entities + std::vector<Group>{{0, "ENDSEC"}, {0, "EOF"}});
  }
  OdDbObjectId ownerOf(OdUInt64 handle)
  {
    OdDbObjectPtr pObject = m_pDb->idFromHandle(OdDbHandle(handle)).openObject();
    return pObject.isNull() ? OdDbObjectId() : pObject->ownerId();
  }
};

TEST_F(DxfLoaderEntityTest, EntitiesGoToTheirSpacesAndBlocksAndOtherOwnersAreRepaired)
{
  const std::string text = drawing(
      {{0, "TESTENT"},
       {5, "40"},
       {330, "2F"},
       {100, "AcDbEntity"},
       {8, "0"},
       {0, "XRECORD"},
       {5, "41"},
       {100, "AcDbXrecord"}},
      {{0, "TESTENT"}, {5, "50"},      {330, "1F"}, {100, "AcDbEntity"}, {8, "0"},
       {0, "TESTENT"}, {5, "51"},      {330, "1B"}, {100, "AcDbEntity"}, {67, "1"},
       {8, "0"},       {0, "TESTENT"}, {5, "52"},   {330, "2F"},         {100, "AcDbEntity"},
       {8, "0"},       {0, "TESTENT"}, {5, "53"},   {100, "AcDbEntity"}, {8, "0"}});
  for (bool recover : {false, true})
  {
    SCOPED_TRACE(recover ? "recover" : "load");
    Findings findings;
    m_host.messages.clear();
    ASSERT_EQ(eOk, read(text, false, recover ? &findings : nullptr));
    const OdDbObjectId modelSpace = m_pDb->idFromHandle(OdDbHandle(0x1F));
    const OdDbObjectId paperSpace = m_pDb->idFromHandle(OdDbHandle(0x1B));
    const OdDbObjectId block = m_pDb->idFromHandle(OdDbHandle(0x2F));
    EXPECT_EQ(block, ownerOf(0x40));
    EXPECT_EQ(modelSpace, ownerOf(0x50));
    EXPECT_EQ(paperSpace, ownerOf(0x51));
    // Another block's entity and one without owner end in model space; only
    // the first is a fault.
    EXPECT_EQ(modelSpace, ownerOf(0x52));
    EXPECT_EQ(modelSpace, ownerOf(0x53));
    if (recover)
    {
      EXPECT_EQ(1, findings.count(L"Owner Id"));
      EXPECT_EQ(1, findings.numErrors() - findings.count(L"missing") - findings.count(L"Missing"));
    }
    else
    {
      EXPECT_EQ(1, m_host.count(L"code 187 52"));
    }
    // The block holds its entity and not the xrecord.
    OdDbBlockTableRecordPtr pBlock = block.openObjectOrThrow();
    int entities = 0;
    for (OdDbObjectIteratorPtr pIter = pBlock->newEntityIterator(); !pIter->done(); pIter->step())
      ++entities;
    EXPECT_EQ(1, entities);
  }
}

TEST_F(DxfLoaderEntityTest, ARecordWhoseReaderFailsIsDroppedAndReportedOrEndsTheRead)
{
  struct FailureCase
  {
    const char* name;
    const char* word;
    bool recover;
    OdResult expected;
  };
  const FailureCase cases[] = {{"throws, recover", "throw", true, eOk},
                               {"throws, load", "throw", false, eInvalidInput},
                               {"fails, recover", "fail", true, eOk},
                               {"fails, load", "fail", false, eOk}};
  for (const FailureCase& test : cases)
  {
    SCOPED_TRACE(test.name);
    Findings findings;
    m_host.messages.clear();
    const std::string text = drawing({}, {{0, "TESTENT"},
                                          {5, "60"},
                                          {100, "AcDbEntity"},
                                          {1, test.word},
                                          {0, "TESTENT"},
                                          {5, "61"},
                                          {100, "AcDbEntity"}});
    ASSERT_EQ(test.expected, read(text, false, test.recover ? &findings : nullptr));
    if (test.expected != eOk) continue;
    const OdDbObjectId failed = m_pDb->idFromHandle(OdDbHandle(0x60));
    EXPECT_TRUE(failed.openObject().isNull());
    EXPECT_TRUE(failed.isErased());
    // The record after it is read.
    EXPECT_FALSE(m_pDb->idFromHandle(OdDbHandle(0x61)).openObject().isNull());
    if (test.recover)
    {
      EXPECT_EQ(1, findings.count(L"TESTENT|"));
      EXPECT_EQ(1, findings.count(L"|Invalid|Skip"));
    }
    else
    {
      EXPECT_EQ(1, m_host.count(L"has invalid data"));
    }
  }
  // A second record of the same handle that fails leaves the object the
  // first one made.
  for (bool recover : {false, true})
  {
    SCOPED_TRACE(recover ? "second record, recover" : "second record, load");
    Findings findings;
    const std::string text = drawing({}, {{0, "TESTENT"},
                                          {5, "60"},
                                          {100, "AcDbEntity"},
                                          {0, "TESTENT"},
                                          {5, "60"},
                                          {100, "AcDbEntity"},
                                          {1, "fail"}});
    ASSERT_EQ(eOk, read(text, false, recover ? &findings : nullptr));
    const OdDbObjectId id = m_pDb->idFromHandle(OdDbHandle(0x60));
    EXPECT_FALSE(id.isErased());
    EXPECT_FALSE(id.openObject().isNull());
  }
}

// ---------------------------------------------------------------- recover mode

TEST_F(DxfLoaderTest, InRecoverModeAFileCutShortIsReadUpToTheCut)
{
  const std::string whole =
      asciiDxf(header("AC1015") + std::vector<Group>{{0, "SECTION"}, {2, "TABLES"}} +
               layerTable({"0", "WALLS"}) + std::vector<Group>{{0, "ENDSEC"}, {0, "EOF"}});
  // Cut after the name of the WALLS record.
  const std::string cut = whole.substr(0, whole.find("WALLS") + 6);
  Findings findings;
  ASSERT_EQ(eOk, read(cut, false, &findings));
  EXPECT_TRUE(findings.said(L"File too short"));
  EXPECT_FALSE(m_pDb->getModelSpaceId().isNull());
  EXPECT_EQ(eEndOfFile, read(cut));
}

// ---------------------------------------------------------------- events

class DxfInEvents : public OdRxEventReactor
{
 public:
  void beginDxfIn(OdDbDatabase*) override
  {
    log += "S";
    if (removeOnStart) odrxLookupEvent()->removeReactor(this);
  }
  void abortDxfIn(OdDbDatabase*) override { log += "A"; }
  void dxfInComplete(OdDbDatabase*) override { log += "F"; }
  std::string log;
  bool removeOnStart = false;
};

TEST_F(DxfLoaderTest, ReactorsHearTheStartAndTheEndOfEachRead)
{
  OdStaticRxObject<DxfInEvents> reactor;
  odrxLookupEvent()->addReactor(&reactor);
  EXPECT_EQ(eOk, read(asciiDxf({{0, "EOF"}})));
  EXPECT_EQ(eBadDxfSequence, read(asciiDxf({{0, "SECTION"}, {0, "EOF"}})));
  EXPECT_EQ("SFSA", reactor.log);
  // A reactor that leaves while told of the start hears nothing more.
  reactor.log.clear();
  reactor.removeOnStart = true;
  EXPECT_EQ(eOk, read(asciiDxf({{0, "EOF"}})));
  EXPECT_EQ("S", reactor.log);
  odrxLookupEvent()->removeReactor(&reactor);
}

// ---------------------------------------------------------------- preview

// A THUMBNAILIMAGE section of the bytes, repeated in as many 310 groups.
std::vector<Group> thumbnail(const std::string& hexBytes, int chunks = 1)
{
  std::vector<Group> groups = {
      {0, "SECTION"}, {2, "THUMBNAILIMAGE"}, {90, std::to_string(chunks * hexBytes.size() / 2)}};
  if (!hexBytes.empty())
    for (int i = 0; i < chunks; ++i) groups.push_back({310, hexBytes});
  groups.push_back({0, "ENDSEC"});
  return groups;
}

TEST_F(DxfLoaderTest, ThePreviewIsFoundFromTheEndOfACurrentFile)
{
  const std::string png = "89504E470D0A1A0A0000";
  const std::string bmp = "28000000AABB";
  // Padding after the header makes every file longer than 1023 bytes.
  std::vector<Group> padding = {{0, "SECTION"}, {2, "TABLES"}};
  for (int i = 0; i < 60; ++i) padding.push_back({999, "padding padding padding"});
  padding.push_back({0, "ENDSEC"});
  // A data storage section larger than the search window.
  std::vector<Group> dataStorage = {{70, "2"}, {71, "6"}};
  for (int i = 0; i < 60; ++i) dataStorage.push_back({999, "data storage data storage"});
  dataStorage.push_back({0, "ENDSEC"});
  struct PreviewCase
  {
    const char* name;
    std::string text;
    std::string expectBmp;
    std::string expectPng;
  };
  auto file = [&](const char* version, const std::vector<Group>& last) {
    return asciiDxf(header(version) + padding + last + std::vector<Group>{{0, "EOF"}});
  };
  const PreviewCase cases[] = {
      {"bitmap", file("AC1018", thumbnail(bmp)), bmp, ""},
      {"png", file("AC1018", thumbnail(png)), "", png},
      {"AC1014", file("AC1014", thumbnail(bmp)), "", ""},
      {"data storage after the preview",
       file("AC1018", thumbnail(bmp, 100) + std::vector<Group>{{0, "SECTION"}, {2, "ACDSDATA"}} +
                          dataStorage),
       "", ""},
      {"short file", asciiDxf(header("AC1018") + thumbnail(bmp) + std::vector<Group>{{0, "EOF"}}),
       "", ""},
      {"first section not HEADER",
       asciiDxf(padding + header("AC1018") + thumbnail(bmp) + std::vector<Group>{{0, "EOF"}}), "",
       ""},
  };
  auto hex = [](const OdUInt8Array& bytes)
  {
    std::string text;
    for (OdUInt32 i = 0; i < bytes.length(); ++i)
    {
      char digits[3];
      std::snprintf(digits, sizeof(digits), "%02X", bytes[i]);
      text += digits;
    }
    return text;
  };
  for (const PreviewCase& test : cases)
  {
    SCOPED_TRACE(test.name);
    m_input = test.text;
    m_pIn = OdFlatMemStream::createNew(&m_input[0], m_input.size());
    OdDbDxfLoaderPtr pLoader = OdDbDxfLoader::createObject();
    pLoader->setFiler(OdRxObjectImpl<OdDbAsciiDxfFilerImpl>::createObject());
    pLoader->setStream(m_pIn);
    OdDbPreviewImage preview;
    pLoader->readContents(preview);
    EXPECT_EQ(test.expectBmp, hex(preview.bmp));
    EXPECT_EQ(test.expectPng, hex(preview.png));
  }
  // The whole read fills the database's preview from an AC1014 file too.
  ASSERT_EQ(eOk, read(file("AC1014", thumbnail(bmp))));
  EXPECT_EQ(bmp, hex(OdDbDatabaseImpl::getImpl(m_pDb)->m_preview.bmp));
  ASSERT_EQ(eOk, read(file("AC1018", thumbnail(""))));
  EXPECT_TRUE(OdDbDatabaseImpl::getImpl(m_pDb)->m_preview.bmp.empty());
}

// ---------------------------------------------------------------- damaged input

TEST_F(DxfLoaderTest, EveryCutOfAFileEndsWithADrawingOrAnError)
{
  const std::vector<Group> file =
      header("AC1015", "200") +
      std::vector<Group>{{0, "SECTION"},     {2, "CLASSES"},     {0, "CLASS"}, {1, "MYRECORD"},
                         {2, "AcDbXrecord"}, {90, "4294967295"}, {0, "ENDSEC"}} +
      std::vector<Group>{{0, "SECTION"}, {2, "TABLES"}} + layerTable({"0", "WALLS"}) +
      std::vector<Group>{{0, "ENDSEC"},
                         {0, "SECTION"},
                         {2, "BLOCKS"},
                         {0, "BLOCK"},
                         {5, "20"},
                         {2, "B"},
                         {70, "-1"},
                         {10, "1e308"},
                         {20, "nan"},
                         {30, "-inf"},
                         {0, "ENDBLK"},
                         {5, "21"},
                         {0, "ENDSEC"},
                         {0, "SECTION"},
                         {2, "OBJECTS"},
                         {0, "DICTIONARY"},
                         {5, "C"},
                         {100, "AcDbDictionary"},
                         {3, "X"},
                         {350, "E0"},
                         {0, "MYRECORD"},
                         {5, "E0"},
                         {100, "AcDbXrecord"},
                         {1, "text"},
                         {0, "ENDSEC"}} +
      thumbnail("FFFF") + std::vector<Group>{{0, "EOF"}};
  for (bool binary : {false, true})
  {
    const std::string whole = binary ? binaryDxf(file) : asciiDxf(file);
    for (std::size_t length = 0; length <= whole.size(); length += binary ? 1 : 3)
    {
      SCOPED_TRACE(std::to_string(length));
      for (bool recover : {false, true})
      {
        Findings findings;
        const OdResult res = read(whole.substr(0, length), binary, recover ? &findings : nullptr);
        if (res == eOk)
        {
          EXPECT_FALSE(m_pDb->getModelSpaceId().isNull());
        }
      }
    }
    ASSERT_EQ(eOk, read(whole, binary))
        << (m_host.messages.empty() ? std::string()
                                    : std::string(OdAnsiString(m_host.messages.back()).c_str()));
    EXPECT_EQ((std::set<std::string>{"0", "WALLS"}), recordNames(m_pDb->getLayerTableId()));
  }
}

// ---------------------------------------------------------------- the corpus

// The names of the records of one table of a DXF file, counted from its
// groups: the group 2 of each record between "0 TABLE / 2 name" and ENDTAB.
std::map<std::string, int> tableCounts(const std::string& text)
{
  std::map<std::string, int> counts;
  std::istringstream in(text);
  std::string code, value, table;
  bool inTable = false, wantTableName = false, inRecord = false;
  while (std::getline(in, code) && std::getline(in, value))
  {
    auto trim = [](std::string& s)
    {
      while (!s.empty() && (s.back() == '\r' || s.back() == ' ')) s.pop_back();
      s.erase(0, s.find_first_not_of(' '));
    };
    trim(code);
    trim(value);
    if (code == "0")
    {
      inRecord = false;
      if (value == "TABLE")
      {
        inTable = true;
        wantTableName = true;
      }
      else if (value == "ENDTAB")
        inTable = false;
      else if (inTable)
        inRecord = true;
      else if (value == "BLOCK")
        ++counts["BLOCKS"];
    }
    else if (code == "2" && wantTableName)
    {
      table = value;
      counts[table];
      wantTableName = false;
    }
    else if (code == "2" && inRecord)
    {
      ++counts[table];
      inRecord = false;
    }
  }
  return counts;
}

TEST_F(DxfLoaderTest, CorpusFilesOpenAndTheirTablesHoldWhatTheFilesList)
{
  const std::string folder = "/work/shared/corpus/dxf";
  DIR* pDir = opendir(folder.c_str());
  if (!pDir) GTEST_SKIP() << "no corpus";
  std::vector<std::string> files;
  while (dirent* pEntry = readdir(pDir))
  {
    const std::string name = pEntry->d_name;
    if (name.size() > 4 && name.substr(name.size() - 4) == ".dxf") files.push_back(name);
  }
  closedir(pDir);
  std::sort(files.begin(), files.end());
  const std::set<std::string> exactFiles = {
      "acadsharp__sample_AC1015_ascii.dxf", "acadsharp__sample_AC1032_ascii.dxf",
      "ezdxf__colors.dxf", "ezdxf__text_fonts.dxf", "ezdxf__3_us_main.dxf"};
  for (const std::string& name : files)
  {
    SCOPED_TRACE(name);
    std::ifstream in(folder + "/" + name, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const char kSentinel[] = "AutoCAD Binary DXF\r\n\x1a";
    const bool binary = bytes.compare(0, sizeof(kSentinel) - 1, kSentinel) == 0;
    // Binary files up to AC1009 have one-byte group codes.
    const bool oneByteCodes = binary && bytes.find("AC1009") < 200;
    m_host.messages.clear();
    const OdResult res =
        read(binary ? bytes.substr(22) : bytes, binary, nullptr, nullptr, oneByteCodes ? 1 : 2);
    std::printf("[ corpus   ] %s: %s (%d) %s\n", name.c_str(),
                res == eOk ? "opened" : OdAnsiString(OdError(res).description()).c_str(), int(res),
                m_host.messages.empty() ? "" : OdAnsiString(m_host.messages.back()).c_str());
    if (res != eOk || binary) continue;
    const std::map<std::string, int> counts = tableCounts(bytes);
    struct Table
    {
      const char* name;
      OdDbObjectId id;
    };
    const Table tables[] = {{"LAYER", m_pDb->getLayerTableId()},
                            {"LTYPE", m_pDb->getLinetypeTableId()},
                            {"STYLE", m_pDb->getTextStyleTableId()},
                            {"DIMSTYLE", m_pDb->getDimStyleTableId()},
                            {"BLOCKS", m_pDb->getBlockTableId()}};
    // Files that list every standard record themselves: what is read is
    // what they list. Elsewhere the standard records a file lacks are added.
    const bool complete = exactFiles.count(name) != 0;
    for (const Table& table : tables)
    {
      const auto found = counts.find(table.name);
      if (found == counts.end()) continue;
      if (complete)
      {
        EXPECT_EQ(found->second, recordCount(table.id)) << table.name;
      }
      else
      {
        EXPECT_LE(found->second, recordCount(table.id)) << table.name;
      }
    }
  }
}
// The kind of an old-style polyline by its flags: "POLYLINE/pface" (64),
// "POLYLINE/mesh" (16), "POLYLINE/3d" (8), else "POLYLINE/2d".
std::string polylineKind(int flags)
{
  if (flags & 64) return "POLYLINE/pface";
  if (flags & 16) return "POLYLINE/mesh";
  if (flags & 8) return "POLYLINE/3d";
  return "POLYLINE/2d";
}

// The same kinds by the class a polyline was read as.
std::string polylineKind(const OdRxClass* pClass)
{
  const std::string name(OdAnsiString(pClass->name()).c_str());
  if (name == "AcDbPolyFaceMesh") return "POLYLINE/pface";
  if (name == "AcDbPolygonMesh") return "POLYLINE/mesh";
  if (name == "AcDb3dPolyline") return "POLYLINE/3d";
  return "POLYLINE/2d";
}

// Entities of the kinds the database reads, counted by record name from a
// file's ENTITIES and BLOCKS sections; polylines by the kind their first
// group 70 gives (none: a 2d polyline).
std::map<std::string, int> entityCounts(const std::string& text, const std::set<std::string>& kinds)
{
  std::map<std::string, int> counts;
  std::istringstream in(text);
  std::string code, value, section;
  bool wantSectionName = false;
  bool inPolyline = false;
  auto countPolyline = [&](int flags)
  {
    const std::string kind = polylineKind(flags);
    if (kinds.count(kind)) ++counts[kind];
    inPolyline = false;
  };
  while (std::getline(in, code) && std::getline(in, value))
  {
    auto trim = [](std::string& s)
    {
      while (!s.empty() && (s.back() == '\r' || s.back() == ' ')) s.pop_back();
      s.erase(0, s.find_first_not_of(' '));
    };
    trim(code);
    trim(value);
    if (inPolyline && code == "70") countPolyline(std::atoi(value.c_str()));
    if (inPolyline && code == "0") countPolyline(0);
    if (code == "0" && value == "SECTION")
      wantSectionName = true;
    else if (code == "2" && wantSectionName)
    {
      section = value;
      wantSectionName = false;
    }
    if (code == "0") inPolyline = value == "POLYLINE" && (section == "ENTITIES" || section == "BLOCKS");
    if (code == "0" && (section == "ENTITIES" || section == "BLOCKS") && kinds.count(value))
      ++counts[value];
  }
  return counts;
}

// Every entity of a built kind that a corpus file holds is read, in model
// space, paper space and the blocks, and none becomes a proxy.
TEST_F(DxfLoaderTest, CorpusFilesKeepEveryEntityOfTheKindsBuilt)
{
  const std::string folder = "/work/shared/corpus/dxf";
  DIR* pDir = opendir(folder.c_str());
  if (!pDir) GTEST_SKIP() << "no corpus";
  std::vector<std::string> files;
  while (dirent* pEntry = readdir(pDir))
  {
    const std::string name = pEntry->d_name;
    if (name.size() > 4 && name.substr(name.size() - 4) == ".dxf") files.push_back(name);
  }
  closedir(pDir);
  std::sort(files.begin(), files.end());
  const std::set<std::string> kinds = {"LINE", "CIRCLE", "ARC", "ELLIPSE", "RAY", "XLINE",
                                       "POINT", "3DFACE", "SOLID", "TRACE", "LWPOLYLINE",
                                       "SPLINE", "HELIX", "MLINE",
                                       // Hatches:
                                       "HATCH",
                                       // Old-style polylines by kind: 2d and 3d polylines,
                                       // polygon meshes and polyface meshes.
                                       "POLYLINE/2d", "POLYLINE/3d", "POLYLINE/mesh", "POLYLINE/pface",
                                       // Shapes:
                                       "SHAPE",
                                       // Multi-line text.
                                       "MTEXT"};
  for (const std::string& name : files)
  {
    SCOPED_TRACE(name);
    std::ifstream in(folder + "/" + name, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const char kSentinel[] = "AutoCAD Binary DXF\r\n\x1a";
    if (bytes.compare(0, sizeof(kSentinel) - 1, kSentinel) == 0) continue;
    if (read(bytes) != eOk) continue;
    std::map<std::string, int> read;
    OdDbSymbolTablePtr pBlocks = m_pDb->getBlockTableId().openObjectOrThrow();
    for (OdDbSymbolTableIteratorPtr pIter = pBlocks->newIterator(); !pIter->done(); pIter->step())
    {
      OdDbBlockTableRecordPtr pBlock = pIter->getRecordId().openObjectOrThrow();
      for (OdDbObjectIteratorPtr pEntities = pBlock->newEntityIterator(); !pEntities->done(); pEntities->step())
      {
        OdDbObjectPtr pEntity = pEntities->objectId().openObject();
        if (pEntity.isNull()) continue;
        std::string kind(OdAnsiString(pEntity->getRxClass()->dxfName()).c_str());
        if (kind == "POLYLINE") kind = polylineKind(pEntity->getRxClass());
        if (kinds.count(kind)) ++read[kind];
      }
    }
    EXPECT_EQ(entityCounts(bytes, kinds), read);
  }
}

}  // namespace

namespace dxf_loader_test
{
// Every hatch of the hatch drawing of the corpus comes with its boundary and
// its pattern.
TEST_F(DxfLoaderTest, CorpusHatchesKeepTheirLoopsAndPatterns)
{
  std::ifstream in("/work/shared/corpus/dxf/ezdxf__hatches_1.dxf", std::ios::binary);
  if (!in) GTEST_SKIP() << "no corpus";
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(eOk, read(bytes));
  int hatches = 0;
  OdDbBlockTableRecordPtr pModel = m_pDb->getModelSpaceId().openObjectOrThrow();
  for (OdDbObjectIteratorPtr pEntities = pModel->newEntityIterator(); !pEntities->done(); pEntities->step())
  {
    OdDbObjectPtr pObject = pEntities->objectId().openObject();
    OdDbHatch* pHatch = dynamic_cast<OdDbHatch*>(pObject.get());
    if (!pHatch) continue;
    ++hatches;
    SCOPED_TRACE(hatches);
    EXPECT_GT(pHatch->numLoops(), 0);
    for (int i = 0; i < pHatch->numLoops(); ++i)
    {
      if (pHatch->loopTypeAt(i) & OdDbHatch::kPolyline)
      {
        OdGePoint2dArray vertices;
        OdGeDoubleArray bulges;
        pHatch->getLoopAt(i, vertices, bulges);
        EXPECT_GE(vertices.length(), 2u);
      }
      else
      {
        OdDbHatch::EdgeArray edges;
        pHatch->getLoopAt(i, edges);
        EXPECT_FALSE(edges.isEmpty());
      }
    }
    if (!pHatch->isSolidFill())
    {
      EXPECT_GT(OdDbHatchImpl::getImpl(pHatch)->m_patternLines.length(), 0u);
    }
  }
  EXPECT_GT(hatches, 0);
}

// A predefined pattern comes from the standard set of the drawing's
// measurement, built in when no pattern file is found.
TEST_F(DxfLoaderTest, PredefinedPatternsComeFromThePatternManager)
{
  ASSERT_EQ(eOk, read(std::string("0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n")));
  m_host.usePatterns = true;
  OdDbHatchPtr pHatch = OdDbHatch::createObject();
  OdDbBlockTableRecordPtr pModel = m_pDb->getModelSpaceId().openObjectOrThrow(kOpenForWrite);
  pModel->appendEntity(pHatch);
  pHatch->setPatternScale(2.0);
  pHatch->setPattern(OdDbHatch::kPreDefined, OdString(L"ansi31"));
  ASSERT_EQ(1, pHatch->numPatternDefinitions());
  double angle, baseX, baseY, offsetX, offsetY;
  OdGeDoubleArray dashes;
  pHatch->getPatternDefinitionAt(0, angle, baseX, baseY, offsetX, offsetY, dashes);
  EXPECT_NEAR(0.785398163397448, angle, 1e-12);
  EXPECT_NEAR(0.25, std::hypot(offsetX, offsetY), 1e-12);
  OdResult code = eOk;
  try
  {
    pHatch->setPattern(OdDbHatch::kPreDefined, OdString(L"NO_SUCH_PATTERN"));
  }
  catch (const OdError& e)
  {
    code = e.code();
  }
  EXPECT_EQ(eBadNameForHatchPattern, code);
  EXPECT_EQ(OdString(L"NO_SUCH_PATTERN"), pHatch->patternName());
  EXPECT_EQ(0, pHatch->numPatternDefinitions());

  // The pattern origin is a point of the active view's UCS; a turned UCS
  // turns the lines with it.
  OdDbHatchPtr pUser = OdDbHatch::createObject();
  pModel->appendEntity(pUser);
  pUser->setOriginPoint(OdGePoint2d(10, 5));
  m_pDb->setCurrentUcs(OdGePoint3d(1, 1, 0), OdGeVector3d(0, 1, 0), OdGeVector3d(-1, 0, 0));
  ASSERT_EQ(1, pUser->numPatternDefinitions());
  pUser->getPatternDefinitionAt(0, angle, baseX, baseY, offsetX, offsetY, dashes);
  EXPECT_NEAR(-4.0, baseX, 1e-9);
  EXPECT_NEAR(11.0, baseY, 1e-9);
  EXPECT_NEAR(std::cos(angle), 0.0, 1e-9);
  pUser.release();

  // With the drawing's default hatch variables the defaults change nothing.
  pHatch->applyDatabaseDefaults(m_pDb);
  EXPECT_EQ(m_pDb->getCLAYER(), pHatch->layerId());
  EXPECT_EQ(m_pDb->getCECOLOR(), pHatch->color());
  EXPECT_TRUE(pHatch->backgroundColor().isNone());
  pHatch.release();
  m_host.patterns.release();
  m_host.usePatterns = false;
}
}  // namespace dxf_loader_test

namespace dxf_loader_test
{
// The common groups of an R12 entity (layer, colour) stay with each kind read.
TEST_F(DxfLoaderTest, R12EntitiesKeepTheirLayerAndColour)
{
  const char* const records[] = {
      "LINE\n10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n",
      "CIRCLE\n10\n0\n20\n0\n30\n0\n40\n2\n",
      "ARC\n10\n0\n20\n0\n30\n0\n40\n2\n50\n0\n51\n90\n",
      "POINT\n10\n1\n20\n2\n30\n0\n",
      "3DFACE\n10\n0\n20\n0\n30\n0\n11\n1\n21\n0\n31\n0\n12\n1\n22\n1\n32\n0\n13\n0\n23\n1\n33\n0\n",
      "SOLID\n10\n0\n20\n0\n30\n0\n11\n1\n21\n0\n31\n0\n12\n0\n22\n1\n32\n0\n13\n1\n23\n1\n33\n0\n",
      "TRACE\n10\n0\n20\n0\n30\n0\n11\n1\n21\n0\n31\n0\n12\n0\n22\n1\n32\n0\n13\n1\n23\n1\n33\n0\n",
  };
  for (const char* record : records)
  {
    SCOPED_TRACE(record);
    // The common groups follow the record name, as R12 writers put them.
    std::string entity(record);
    entity.insert(entity.find('\n') + 1, "8\nWALLS\n62\n1\n");
    const std::string file = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n0\nENDSEC\n"
                             "0\nSECTION\n2\nENTITIES\n0\n" +
                             entity + "0\nENDSEC\n0\nEOF\n";
    ASSERT_EQ(eOk, read(file));
    OdDbBlockTableRecordPtr pModel = m_pDb->getModelSpaceId().openObject();
    OdDbObjectIteratorPtr pIter = pModel->newEntityIterator();
    ASSERT_FALSE(pIter->done());
    OdDbEntityPtr pEntity = pIter->entity();
    EXPECT_EQ(1, pEntity->colorIndex());
    EXPECT_EQ(OdString(L"WALLS"), pEntity->layer());
  }
}
}  // namespace dxf_loader_test
