// Hostile whole DXF files, ASCII and binary, opened and recovered through the
// host services: each ends with a drawing or an OdError, never a crash, a hang
// or a huge allocation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "../database/StreamClassesTestSupport.h"
#include "OdAuditInfo.h"
#include "OdAnsiString.h"
#include "OdDbDatabase.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableIterator.h"
#include "OdDbSymbolTableRecord.h"
#include "Ge/OdGePoint3d.h"
#include "OdDbDwgFiler.h"
#include "OdDbObject.h"
#include "OdDbObjectId.h"
#include "OdDbFiler.h"
#include "OdDwgFileSplitStream.h"
#include "OdDwgFileStream.h"
#include "OdDwgR21FileSplitStream.h"
#include "OdDwgStream.h"
#include "OdDxfCode.h"
#include "OdError.h"
#include "OdFlatMemStream.h"
#include "OdMemoryStream.h"
#include "OdStaticRxObject.h"

namespace
{
struct Group
{
  int code;
  std::string value;
};
typedef std::vector<Group> Groups;

Groups operator+(Groups left, const Groups& right)
{
  left.insert(left.end(), right.begin(), right.end());
  return left;
}

// The group codes as ASCII text, one code line and one value line each.
std::string asciiOf(const Groups& groups)
{
  std::string text;
  for (const Group& group : groups)
  {
    char code[32];
    std::snprintf(code, sizeof(code), "%3d\n", group.code);
    text += code + group.value + "\n";
  }
  return text;
}

const char kBinarySentinel[] = "AutoCAD Binary DXF\r\n\x1a";

void putLittleEndian(std::string& bytes, OdUInt64 value, int size)
{
  for (int i = 0; i < size; ++i) bytes.push_back(char((value >> (8 * i)) & 0xFF));
}

// One binary group with two-byte code; the value in the form its code's type
// asks for. Reals are given as text ("nan" and "inf" too).
std::string binaryGroup(const Group& group)
{
  std::string bytes;
  putLittleEndian(bytes, OdUInt64(OdUInt16(group.code)), 2);
  switch (oddbDxfCodeType(group.code))
  {
    case OdDxfCode::kBool:
      bytes.push_back(char(std::stol(group.value) != 0));
      break;
    case OdDxfCode::kInteger8:
    case OdDxfCode::kInteger16:
      putLittleEndian(bytes, OdUInt64(std::stoll(group.value)), 2);
      break;
    case OdDxfCode::kInteger32:
      putLittleEndian(bytes, OdUInt64(std::stoll(group.value)), 4);
      break;
    case OdDxfCode::kInteger64:
      putLittleEndian(bytes, OdUInt64(std::stoll(group.value)), 8);
      break;
    case OdDxfCode::kDouble:
    case OdDxfCode::kAngle:
    case OdDxfCode::kPoint:
    {
      const double value = std::strtod(group.value.c_str(), nullptr);
      OdUInt64 bits;
      std::memcpy(&bits, &value, 8);
      putLittleEndian(bytes, bits, 8);
      break;
    }
    case OdDxfCode::kBinaryChunk:
      bytes.push_back(char(group.value.size() / 2));
      for (std::size_t i = 0; i + 1 < group.value.size(); i += 2)
        bytes.push_back(char(std::stoi(group.value.substr(i, 2), nullptr, 16)));
      break;
    default:
      bytes += group.value;
      bytes.push_back('\0');
      break;
  }
  return bytes;
}

std::string binaryOf(const Groups& groups)
{
  std::string bytes(kBinarySentinel, sizeof(kBinarySentinel));
  for (const Group& group : groups) bytes += binaryGroup(group);
  return bytes;
}

Groups header(const char* handSeed = "400")
{
  return {{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"}, {9, "$HANDSEED"},
          {5, handSeed},  {9, "$LTSCALE"}, {40, "2.5"},  {0, "ENDSEC"}};
}

Groups tables(const Groups& layerRecords = Groups(), const char* layerCount = "2")
{
  return Groups{{0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LTYPE"}, {5, "5"},  {330, "0"},
                {100, "AcDbSymbolTable"}, {70, "1"}, {0, "LTYPE"}, {5, "14"}, {330, "5"},
                {100, "AcDbSymbolTableRecord"}, {100, "AcDbLinetypeTableRecord"}, {2, "CONTINUOUS"},
                {70, "0"}, {3, "Solid line"}, {72, "65"}, {73, "0"}, {40, "0.0"}, {0, "ENDTAB"},
                {0, "TABLE"}, {2, "LAYER"}, {5, "2"}, {330, "0"}, {100, "AcDbSymbolTable"},
                {70, layerCount}, {0, "LAYER"}, {5, "10"}, {330, "2"}, {100, "AcDbSymbolTableRecord"},
                {100, "AcDbLayerTableRecord"}, {2, "0"}, {70, "0"}, {62, "7"}, {6, "CONTINUOUS"}} +
         layerRecords + Groups{{0, "ENDTAB"}, {0, "ENDSEC"}};
}

Groups layer(const char* handle, const char* name, const char* owner = "2")
{
  return {{0, "LAYER"}, {5, handle}, {330, owner}, {100, "AcDbSymbolTableRecord"},
          {100, "AcDbLayerTableRecord"}, {2, name}, {70, "0"}, {62, "1"}, {6, "CONTINUOUS"}};
}

Groups blocks()
{
  return {{0, "SECTION"}, {2, "BLOCKS"}, {0, "BLOCK"}, {5, "20"}, {8, "0"}, {2, "*Model_Space"},
          {70, "0"}, {10, "0.0"}, {20, "0.0"}, {30, "0.0"}, {0, "ENDBLK"}, {5, "21"}, {8, "0"},
          {0, "ENDSEC"}};
}

Groups objects(const Groups& more = Groups())
{
  return Groups{{0, "SECTION"}, {2, "OBJECTS"}, {0, "DICTIONARY"}, {5, "C"}, {330, "0"},
                {100, "AcDbDictionary"}, {3, "ACAD_GROUP"}, {350, "D"}, {0, "DICTIONARY"}, {5, "D"},
                {330, "C"}, {100, "AcDbDictionary"}} +
         more + Groups{{0, "ENDSEC"}};
}

Groups eof() { return {{0, "EOF"}}; }

// A small complete file with the extra records given.
Groups fileWith(const Groups& layerRecords, const Groups& moreObjects = Groups(),
                const char* handSeed = "400")
{
  return header(handSeed) + tables(layerRecords) + blocks() + objects(moreObjects) + eof();
}

class QuietAudit : public OdAuditInfo
{
 public:
  QuietAudit() { setFixErrors(true); }
  void printError(const OdString&, const OdString&, const OdString&, const OdString&) override {}
  void printError(const OdRxObject*, const OdString&, const OdString&, const OdString&) override {}
  void printInfo(const OdString&) override {}
};

class QuietHost : public dbservices::DrawingHostServices
{
 public:
  using OdDbHostAppServices::warning;
  void warning(const char*, const OdString&) override {}
  void warning(const char*, OdResult, const OdDbObjectId&) override {}
};

class DxfHostileFilesTest : public dbservices::DwgModuleFixture
{
 protected:
  // The module registers the filer and stream classes that this binary's
  // environment keeps registered: they step aside while the module runs.
  void SetUp() override
  {
    OdDwgR21FileSplitStream::unregisterClass();
    OdDwgFileSplitStream::unregisterClass();
    OdDwgFileStream::unregisterClass();
    OdDwgStream::unregisterClass();
    OdDbDwgFiler::unregisterClass();
    OdDbFiler::unregisterClass();
    DwgModuleFixture::SetUp();
  }
  void TearDown() override
  {
    m_pDb.release();
    DwgModuleFixture::TearDown();
    OdDbFiler::registerClass();
    OdDbDwgFiler::registerClass();
    OdDwgStream::registerClass();
    OdDwgFileStream::registerClass();
    OdDwgFileSplitStream::registerClass();
    OdDwgR21FileSplitStream::registerClass();
  }

  // Opens (or recovers) the bytes; eOk and the drawing in m_pDb, or the
  // error. A drawing that opened is complete and saves again.
  OdResult open(const std::string& bytes, bool recover)
  {
    m_pDb.release();
    std::string input = bytes;
    input.push_back('\0');
    OdStreamBufPtr pIn = OdFlatMemStream::createNew(&input[0], bytes.size());
    try
    {
      if (recover)
      {
        QuietAudit audit;
        m_pDb = m_host.recoverFile(pIn.get(), &audit);
      }
      else
        m_pDb = m_host.readFile(pIn.get());
    }
    catch (const OdError& error)
    {
      return error.code();
    }
    EXPECT_FALSE(m_pDb.isNull());
    if (m_pDb.isNull()) return eNullObjectPointer;
    EXPECT_FALSE(m_pDb->getModelSpaceId().isNull());
    EXPECT_FALSE(m_pDb->getLayerZeroId().isNull());
    // The tables and the root dictionary are there, not erased.
    const std::pair<const char*, OdDbObjectId> roots[] = {
        {"block table", m_pDb->getBlockTableId()},         {"layer table", m_pDb->getLayerTableId()},
        {"linetype table", m_pDb->getLinetypeTableId()},   {"text style table", m_pDb->getTextStyleTableId()},
        {"root dictionary", m_pDb->getNamedObjectsDictionaryId()}};
    for (const auto& root : roots) EXPECT_FALSE(root.second.openObject().isNull()) << root.first;
    // Non-finite reals of a file never reach the drawing.
    for (double value : {m_pDb->getLTSCALE(), m_pDb->getTEXTSIZE(), m_pDb->getPDSIZE(), m_pDb->getEXTMIN().x,
                         m_pDb->getEXTMIN().y, m_pDb->getEXTMIN().z})
      EXPECT_TRUE(std::isfinite(value));
    OdMemoryStreamPtr pOut = OdMemoryStream::createNew();
    try
    {
      m_pDb->writeFile(pOut.get(), 1, 33);
    }
    catch (const OdError& error)
    {
      // Ownership nested deeper than any drawing's own is refused by the
      // save, cleanly; nothing else may stop it.
      if (error.code() != eInvalidOwnerObject)
        ADD_FAILURE() << "the opened drawing does not save: " << int(error.code());
    }
    return eOk;
  }

  OdStaticRxObject<QuietHost> m_host;
  OdDbDatabasePtr m_pDb;
};

// ---------------------------------------------------------------- files cut short

TEST_F(DxfHostileFilesTest, AFileCutAfterAnyGroupOrInsideAValueOpensOrFails)
{
  const Groups file = fileWith(layer("11", "WALLS"));
  for (bool binary : {false, true})
  {
    SCOPED_TRACE(binary ? "binary" : "ascii");
    // The whole file opens both ways.
    const std::string whole = binary ? binaryOf(file) : asciiOf(file);
    ASSERT_EQ(eOk, open(whole, false));
    ASSERT_EQ(eOk, open(whole, true));
    std::vector<std::size_t> cuts;
    std::size_t end = binary ? sizeof(kBinarySentinel) : 0;
    for (const Group& group : file)
    {
      const std::size_t length = (binary ? binaryGroup(group) : asciiOf({group})).size();
      // After the code, inside the value and after the whole group.
      cuts.push_back(end + (binary ? 2 : 4));
      cuts.push_back(end + length / 2 + 1);
      end += length;
      cuts.push_back(end);
    }
    for (std::size_t length : cuts)
    {
      SCOPED_TRACE(length);
      open(whole.substr(0, length), false);
      open(whole.substr(0, length), true);
    }
  }
}

// ---------------------------------------------------------------- damaged groups and counts

struct HostileCase
{
  const char* name;
  Groups groups;
  // Binary too; some values have no binary form.
  bool binary;
  // The layer names the drawing holds, in order, separated by "|"; nullptr
  // when the file opens with an error or the names do not matter.
  const char* layers;
  // What a recovery leaves when it differs (names it had to replace).
  const char* recoveredLayers = nullptr;
};

std::string layerNames(OdDbDatabase* pDb)
{
  std::string names;
  OdDbSymbolTablePtr pTable = pDb->getLayerTableId().openObjectOrThrow();
  for (OdDbSymbolTableIteratorPtr pIter = pTable->newIterator(); !pIter->done(); pIter->step())
  {
    const std::string name(OdAnsiString(pIter->getRecord()->name()).c_str());
    names += (names.empty() ? "" : "|") + (name.size() > 16 ? std::to_string(name.size()) : name);
  }
  return names;
}

TEST_F(DxfHostileFilesTest, HostileGroupsEndWithADrawingOrAnError)
{
  // A ring of dictionaries owning each other, away from the root.
  const Groups ring = {{0, "DICTIONARY"}, {5, "A0"}, {330, "A2"}, {100, "AcDbDictionary"},
                       {3, "next"},       {350, "A1"}, {0, "DICTIONARY"}, {5, "A1"},
                       {330, "A0"},       {100, "AcDbDictionary"}, {3, "next"}, {350, "A2"},
                       {0, "DICTIONARY"}, {5, "A2"}, {330, "A1"}, {100, "AcDbDictionary"},
                       {3, "next"},       {350, "A0"}};
  // Dictionaries nested far deeper than any drawing, each owning the next.
  Groups deep = {{0, "DICTIONARY"}, {5, "D"}, {330, "C"}, {100, "AcDbDictionary"},
                 {3, "deep"}, {350, "1000"}};
  for (int i = 0; i < 3000; ++i)
  {
    char handle[16], owner[16], next[16];
    std::snprintf(handle, sizeof(handle), "%X", 0x1000 + i);
    std::snprintf(owner, sizeof(owner), "%X", i ? 0x1000 + i - 1 : 0xD);
    std::snprintf(next, sizeof(next), "%X", 0x1000 + i + 1);
    deep = deep + Groups{{0, "DICTIONARY"}, {5, handle}, {330, owner}, {100, "AcDbDictionary"},
                         {3, "deep"}, {350, next}};
  }
  const Groups nod = {{0, "DICTIONARY"}, {5, "C"}, {330, "0"}, {100, "AcDbDictionary"}};
  const std::string longName(1 << 20, 'N');
  const HostileCase cases[] = {
      {"layer count far above the records", header() + tables(Groups(), "2147483647") + eof(), true, "0"},
      {"negative layer count", header() + tables(Groups(), "-1") + eof(), true, "0"},
      {"linetype with a huge dash count",
       header() +
           Groups{{0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LTYPE"}, {5, "5"},
                  {100, "AcDbSymbolTable"}, {70, "1"}, {0, "LTYPE"}, {5, "14"}, {330, "5"},
                  {100, "AcDbSymbolTableRecord"}, {100, "AcDbLinetypeTableRecord"}, {2, "DASHED"},
                  {70, "0"}, {3, "__ __"}, {72, "65"}, {73, "32767"}, {40, "1e308"}, {49, "0.5"},
                  {74, "0"}, {0, "ENDTAB"}, {0, "ENDSEC"}} +
           eof(),
       true, nullptr},
      {"polyline-like counts in entities",
       header() +
           Groups{{0, "SECTION"}, {2, "ENTITIES"}, {0, "LWPOLYLINE"}, {5, "30"}, {100, "AcDbEntity"},
                  {8, "0"}, {100, "AcDbPolyline"}, {90, "2147483647"}, {70, "0"}, {10, "0"},
                  {20, "0"}, {0, "ENDSEC"}} +
           eof(),
       true, nullptr},
      // Curves whose handles are empty and normals zero or not numbers, read
      // (and recovered with a host's own audit information).
      {"curves with empty handles and bad normals",
       header() +
           Groups{{0, "SECTION"}, {2, "ENTITIES"}, {0, "LINE"}, {5, ""}, {100, "AcDbEntity"}, {8, "0"},
                  {100, "AcDbLine"}, {10, "1"}, {20, "2"}, {30, "0"}, {11, "3"}, {21, "4"}, {31, "0"},
                  {210, "0"}, {220, "0"}, {230, "0"}, {0, "CIRCLE"}, {5, ""}, {100, "AcDbEntity"},
                  {8, "0"}, {100, "AcDbCircle"}, {10, "0"}, {20, "0"}, {30, "0"}, {40, "nan"},
                  {210, "0"}, {220, "0"}, {230, "1"}, {0, "ELLIPSE"}, {5, ""}, {100, "AcDbEntity"},
                  {8, "0"}, {100, "AcDbEllipse"}, {10, "0"}, {20, "0"}, {30, "0"}, {11, "0"}, {21, "0"},
                  {31, "0"}, {40, "2"}, {210, "0"}, {220, "0"}, {230, "0"}, {0, "ENDSEC"}} +
           eof(),
       false, nullptr},
      {"xrecord and dictionary counts",
       fileWith(Groups(), {{0, "XRECORD"}, {5, "E0"}, {330, "D"}, {100, "AcDbXrecord"}, {280, "1"},
                           {90, "2147483647"}, {91, "-2147483648"}, {70, "32767"}}),
       true, nullptr},
      {"two layers of one handle", fileWith(layer("11", "A") + layer("11", "B")), true, "0|B"},
      // A layer of an unreadable handle and a padded name in a table with a
      // record of no known kind, the file cut before its end (found by the
      // mutation pass).
      {"a layer of an unreadable handle after an unknown record",
       Groups{{9, "$ACADVER"}, {1, "AC1027"}, {0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LAYER"},
              {0, "21"}, {0, "LAYER"}, {5, "{cecord"}, {100, "AcDbLayerTableRecord"}, {2, "     7us"},
              {370, "2367667EC"}, {0, "OF"}},
       false, nullptr},
      {"a layer holding a table's handle", fileWith(layer("2", "A")), true, "0|A"},
      {"a layer holding the root dictionary's handle", fileWith(layer("C", "A")), true, "0|A"},
      {"an object holding a layer's handle",
       fileWith(layer("11", "A"), {{0, "DICTIONARY"}, {5, "11"}, {330, "D"}, {100, "AcDbDictionary"}}),
       true, "0|A"},
      {"owners in a ring", fileWith(Groups(), ring), true, "0"},
      {"a layer owned by itself", fileWith(layer("11", "A", "11")), true, "0|A"},
      {"dictionaries nested deep",
       header() + tables() + blocks() + Groups{{0, "SECTION"}, {2, "OBJECTS"}} + nod +
           Groups{{3, "top"}, {350, "D"}} + deep + Groups{{0, "ENDSEC"}} + eof(),
       true, nullptr},
      {"a layer name of a megabyte", fileWith(layer("11", longName.c_str())), true, "0|1048576",
       // The recovery names it as the host's audit does (the test host's
       // messages are "message" and their number).
       "0|message 494_(11)"},
      {"largest handle seed", fileWith(Groups(), Groups(), "FFFFFFFFFFFFFFFF"), true, "0"},
      {"handle seed beyond 64 bits", fileWith(Groups(), Groups(), "1FFFFFFFFFFFFFFFFF"), true, "0"},
      {"handle seed of no digits", fileWith(Groups(), Groups(), "zz"), true, "0"},
      {"largest record handle", fileWith(layer("FFFFFFFFFFFFFFFF", "A")), true, "0|A"},
      {"record handle beyond 64 bits", fileWith(layer("10000000000000000", "A")), true, "0|A"},
      {"non-finite header reals",
       Groups{{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"}, {9, "$LTSCALE"},
              {40, "nan"}, {9, "$TEXTSIZE"}, {40, "inf"}, {9, "$EXTMIN"}, {10, "-inf"}, {20, "nan"},
              {30, "1e400"}, {9, "$PDSIZE"}, {40, "-nan"}, {0, "ENDSEC"}} +
           tables() + eof(),
       true, nullptr},
      {"non-finite record reals",
       fileWith(Groups(), {{0, "XRECORD"}, {5, "E0"}, {330, "D"}, {100, "AcDbXrecord"}, {40, "nan"},
                           {10, "inf"}, {20, "-inf"}, {30, "nan"}}),
       true, nullptr},
      {"negative group codes",
       header() + Groups{{-1, "x"}, {-5, "y"}, {-2147483647, "z"}} + tables() + eof(), false, nullptr},
      {"negative codes inside a record",
       fileWith(Groups(), {{0, "XRECORD"}, {5, "E0"}, {-3, "x"}, {-1, "E0"}, {330, "D"}}), false, nullptr},
  };
  for (const HostileCase& test : cases)
  {
    SCOPED_TRACE(test.name);
    for (bool binary : {false, true})
    {
      if (binary && !test.binary) continue;
      const std::string bytes = binary ? binaryOf(test.groups) : asciiOf(test.groups);
      for (bool recover : {false, true})
      {
        SCOPED_TRACE(binary ? (recover ? "binary recover" : "binary") : (recover ? "recover" : "read"));
        const OdResult result = open(bytes, recover);
        if (test.layers)
        {
          ASSERT_EQ(eOk, result);
          try
          {
            EXPECT_EQ(recover && test.recoveredLayers ? test.recoveredLayers : test.layers,
                      layerNames(m_pDb));
          }
          catch (const OdError& error)
          {
            ADD_FAILURE() << "the layers do not open: " << int(error.code());
          }
        }
      }
    }
  }
}

// ---------------------------------------------------------------- damaged bytes

TEST_F(DxfHostileFilesTest, DamagedBytesEndWithADrawingOrAnError)
{
  const std::string whole = asciiOf(fileWith(layer("11", "A")));
  const std::string head = asciiOf(header());
  const std::string rest = asciiOf(tables() + blocks() + objects() + eof());
  struct Case
  {
    const char* name;
    std::string bytes;
    bool opens;
  };
  const Case cases[] = {
      {"code of letters", head + "abc\nSECTION\n" + rest, false},
      {"code beyond 32 bits", head + "99999999999\nx\n" + rest, false},
      {"code with trailing letters", head + "  0x\nSECTION\n" + rest, false},
      {"empty code line", head + "\nSECTION\n" + rest, false},
      {"NUL bytes in a code", head + std::string("  \0\0\nSECTION\n", 13) + rest, false},
      {"NUL bytes in values", std::string("  0\nSEC\0TION\n  2\nHEA\0DER\n", 26) + rest, false},
      {"a whole file of NUL bytes", std::string(4096, '\0'), false},
      {"a code line of a megabyte", head + std::string(1 << 20, ' ') + "0\nSECTION\n" + rest, false},
      {"a value line of 8 megabytes", head + "999\n" + std::string(8 << 20, 'v') + "\n" + rest, true},
      {"a value line without its end", head + "999\n" + std::string(1 << 20, 'v'), true},
      {"carriage returns only", std::string(1 << 16, '\r'), false},
      {"binary sentinel and nothing more", std::string(kBinarySentinel, sizeof(kBinarySentinel)), false},
      {"binary string without its end",
       std::string(kBinarySentinel, sizeof(kBinarySentinel)) + std::string("\0\0SECTION", 9) +
           std::string("\x02\0", 2) + std::string(1 << 20, 'H'), false},
      {"binary one-byte codes of an old file",
       std::string(kBinarySentinel, sizeof(kBinarySentinel)) + std::string("\0SECTION\0\x02HEADER\0", 17) +
           std::string("\xFF\xFF\xFF", 3) + std::string("\0ENDSEC\0\0EOF\0", 13), false},
      {"binary code 255 and then nothing", std::string(kBinarySentinel, sizeof(kBinarySentinel)) + "\xFF", false},
      {"text after the end", whole + std::string(1 << 16, 'x'), true},
  };
  for (const Case& test : cases)
  {
    SCOPED_TRACE(test.name);
    for (bool recover : {false, true}) EXPECT_EQ(test.opens, open(test.bytes, recover) == eOk);
  }
}
// Small files the mutation pass found, each once a failure: a layer whose
// lineweight has no index (its DWG word was built from a negative index), and
// application records read into records of the same table under other names
// (the table's name index went stale), in an ASCII file and in a binary one
// whose records also name a damaged owner; an entity lineweight outside the
// table; and a layer table named by a dictionary entry.
TEST_F(DxfHostileFilesTest, MutationPassFindingsEndWithADrawingOrAnError)
{
  const std::string files[] = {
      std::string(" 9\n"
      "$ACADVER\n"
      "1\n"
      "AC1027\n"
      " 0\n"
      "SECTION\n"
      "2\n"
      "TABLES\n"
      "0\n"
      "TABLE\n"
      "2\n"
      "LAYER\n"
      " 0\n"
      "LAYER\n"
      "100\n"
      "AcDbLayerTableRecord\n"
      "2\n"
      "s\n"
      "370\n"
      "7\n"
      " 0\n"
      "F\n"
      ""),
      std::string("  0\r\n"
      "SECTION\r\n"
      "  2\r\n"
      "HEADER\r\n"
      "  9\r\n"
      "$ACADVER\r\n"
      "  1\r\n"
      "AC1032\r\n"
      "  9\r\n"
      "$ACA  155\r\n"
      "  9\r\n"
      "$DWGCODEPAGE\r\n"
      "  3\r\n"
      "ANSI_125  1\r\n"
      "  9\r$HANDSEED\r\n"
      "  5\r\n"
      "241\r\n"
      "  9\r\n"
      "$SURFTAB1\r\n"
      " 70\r\n"
      "     6\r\n"
      "     0\r\n"
      "SECTION\r\n"
      "  2\r\n"
      "TABLES\r\n"
      "  0\r\n"
      "TABLE\r\n"
      "  2\r\n"
      "LTYPE\r\n"
      "  5\r\n"
      "5\r\n"
      "330\r\n"
      "0l.ttf\r\n"
      "  4\r\n"
      "\r\n"
      "1001\r\n"
      "AcadAta\r\n"
      "10070\r\n"
      "     1\r\n"
      "1070\r\n"
      "     1\r2\r\n"
      "}\r\n"
      "1001\r\n"
      "bolTable\n"
      " 70\n"
      "     0\n"
      "  0\n"
      "ENDTAB\n"
      "  0\n"
      "TABLE\n"
      "  2\n"
      "APPID\n"
      "  0\n"
      "APPID\n"
      "  5\n"
      "243\n"
      "330\n"
      "9\n"
      "100\n"
      "AcDbSymbolTableRecord\n"
      "100\n"
      "AcDbRegAppTableRecord\n"
      "  2\n"
      "ACAD_PS 0\n"
      "  0\n"
      "APPID\n"
      "  5\n"
      "27yTableRecord\n"
      "100\n"
      "AcDbRegAppTableRecord\n"
      "  2\n"
      "AcAecLayerStandard\n"
      " 70\n"
      "     0\n"
      "  0\n"
      "A88F\n"
      "106E"),
      std::string("AutoCAD Binary DXF""\x0D""\x0A""\x1A""\x00""\x00""\x00""SECTION""\x00""\x02""\x00"
                  "HEADER""\x00""\x09""\x00""$ACADVER""\x00""\x01""\x00""AC1015""\x00""\x09""\x00""$ACAD"
                  "\x01""\x00""\x00""\x00""SECTION""\x00""\x02""\x00""TABLES""\x00""\x00""\x00""TABLE""\x00"
                  "\x02""\x00""VcDe""\x00""F""\x00""\x00""\x00""\x00""\x00""ENDTAB""\x00""\x00""\x00""TABLE"
                  "\x00""\x02""\x00""APPID""\x00""PE""\x00""F""\x00""\x00""\x00""\x00""\x00""APPID""\x00"
                  "\x05""\x00""2552""\x00""J""\x01""lcord""\x00""d""\x00""AcDbRegAppTableRecord""\x00""\x02"
                  "\x00""3J""\x01""PE""\x00""F""\x00""\x00""\x00""\x00""\x00""APPID""\x00""\x05""\x00""2552"
                  "\x00""J""\x01""9""\xFF""\x00""d""\x00""AcDbRegAppTableRecord""\x00""\x02""\x00""ACD"
                  "\x00""\x00""\x00""\x00""2553""\x00""Jecord",
                  263),
      // A lineweight that is no value of the table (an undefined enumeration
      // value once).
      std::string("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
                  "0\nLINE\n5\n80\n100\nAcDbEntity\n8\n0\n370\n310\n100\nAcDbLine\n10\n0\n20\n0\n30\n0\n"
                  "11\n1\n21\n1\n31\n0\n0\nENDSEC\n0\nEOF\n"),
      // A root dictionary whose entry names the layer table's handle: the
      // audit took the table for a wrong entry and erased it.
      std::string("AutoCAD Binary DXF""\x0D""\x0A""\x1A""\x00""\x00""\x00""SECTION""\x00""\x02""\x00"
                  "HEADER""\x00""\x09""\x00""$ACADVER""\x00""\x01""\x00""AC1015""\x00""\x09""\x00""$ACAlVi"
                  "\x00""\x00""\x00""SECTION""\x00""\x02""\x00""TABLES""\x00""\x00""\x00""TABLE""\x00""\x02"
                  "\x00""VPORT""\x00""\x05""\x00""\x01""\x00""\x00""\x00""VPORT""\x00""\x05""\x00""23""\x00"
                  "J""\x01""8""\x00""d""\x00""Ac""\x00""\x00""\x00""\x00""\x00""\xF0""\x3F""\x0C""\x00"
                  "\x00""\x00""\x00""\x00""\x00""\x80""Q@""\x16""\x00""\x00""\x00""\x00""\x00""\x00""\x00"
                  "\x17""\x00""\x00""\x00""\x00""\x00""\x00""\x00""\x00""\x00""u'""\x00""\x00""ENDTAB""\x00"
                  "\x00""\x00""TABLE""\x00""\x02""\x00""LAYER""\x00""\x05""\x00""y""\x00""d""\x00""AT""\x01"
                  "1E""\x00""\x00""\x00""ENDTAB""\x00""\x00""\x00""ENDSEC""\x00""\x00""\x00""SECTION""\x00"
                  "\x02""\x00""OBJECTS""\x00""\x00""\x00""DICTIONARY""\x00""\x05""\x00""A""\x00""J""\x01""0"
                  "\x00""d""\x00""AcDbDictionary""\x00""\x19""\x01""\x01""\x00""\x03""\x00""ACAD_COLOR"
                  "\x00""\xFF""\xFF""rd""\x00""^""\x01""2C""\x00""\x00""\x00""\x00""10",
                  313),
      // A root dictionary whose recomposition entry names the block table: the
      // load took the table for that data and erased it.
      std::string("AutoCAD Binary DXF""\x0D""\x0A""\x1A""\x00""\x00""\x00""SECTION""\x00""\x02""\x00""HEADER""\x00"
                  "\x09""\x00""$ACADVER""\x00""\x04""\x00""AC1021""\x00""\x09""\x00""$ACADMAINTVER""\x00""F""\x00"
                  "\x19""\x00""\x09""\x00""$""\x00""$TDINDWXT|AutoCAD|exp""\x00""\x88""$""\x01""\x10""c""\x00""\x00"
                  "tyle""\x00""\x00""\x00""\x00""ENDSEC""\x00""\x00""\x00""SECTION""\x00""\x02""\x00""TABLES""\x00"
                  "\x00""\x00""TABLE""\x00""\x02""\x00""VPORT""\x00""\x05""\x00""\x00""H""\x00""\x00""\x00""\x00"
                  "\x00""\x00""\x00""\x00""'""\x03""\x00""K""\x00""\x00""\x00""L""\x00""\x00""\x00""M""\x00""\x00"
                  "\x00""N""\x00""\x00""\x00""\x19""\x01""\x00""\x00""A""\x00""\x01""\x00""n""\x00""\x00""\x00"
                  "\x00""cord""\x00""\x02""\x00""ACA""\x00""\x00""\x00""APPID""\x00""\x05""\x00""D2""\x00""J""\x01"
                  "9""\x00""d""\x00""AcDbSymbolTableRecord""\x00""d""\x00""AcDbRegAppTableRet'rd""\x00""\x02""\x00"
                  "AE""\x00""i""\x00""1E""\x00""J""\x01""A""\x00""d""\x00""AymbolTableReT""\x01""0""\x00""F""\x00"
                  "\x00""\x00""\x18""\x01""\x01""\x00""\x19""\x01""\x00""\x00""\x00""\x00""ENDTAB""\x00""\x00""\x00"
                  "ENDSEC""\x00""\x00""\x00""SECTION""\x00""\x02""\x00""BLOCKS""\x00""\x00""\x00""BLOCK""\x00""J"
                  "\x01""1C""\x00""d""\x00""AcDbEntity""\x00""\x08""\x00""0""\x00""d""\x00""AcDbBlockBegin""\x00"
                  "\x02""\x00""*ModeDEFINED_HEIGHT_END""\x00""\x00""\x00""ENDSEC""\x00""\x00""\x00""SECTION""\x00"
                  "\x02""\x00""OBJECTS""\x00""\x00""\x00""DICTIONARY""\x00""\x05""\x00""C""\x00""J""\x01""0""\x00"
                  "d""\x00""AcDbDictionary""\x00""\x19""\x01""\x01""\x00""\x03""\x00""ACAD_DETAILVIEWST""\x00"
                  "ACAD_M16OdObjectWithImLOT""\x00""AAD_VISUALSTVPORT""\x01""21""\x00""\x03""\x00"
                  "ACDB_RECOMPOSE_DATA""\x00""^""\x01""D3""\x00""\x03""\x00""AcDbV14OdDbDictionaryy""\x00""^E""\x00"
                  ",""\x01""_DATA""\x00""5""\x01""CELLSTYLE_END""\x00""\x00""\x00""ENDSEC""\x00""\x00""\x00""EOF"
                  "\x00",
                  671),
      // A root dictionary entry of a style dictionary that names a handle of
      // nothing: the save replaced it and could not take the change back.
      asciiOf(header() + tables() + blocks() +
              Groups{{0, "SECTION"}, {2, "OBJECTS"}, {0, "DICTIONARY"}, {5, "C"}, {330, "0"},
                     {100, "AcDbDictionary"}, {3, "ACAD_GROUP"}, {350, "D"}, {3, "ACAD_SECTIONVIEWSTYLE"},
                     {350, "ABC"}, {3, "AcDbVariableDictionary"}, {350, "ABD"}, {0, "DICTIONARY"}, {5, "D"},
                     {330, "C"}, {100, "AcDbDictionary"}, {0, "ENDSEC"}} +
              eof()),
      // Block records of a binary file sharing one handle: the record read
      // again under it changed the name of a record the block table held.
      std::string("AutoCAD Binary DXF\015\012\032\000\000\000SECTION\000\002\000HEADER\000\011\000$ACADVER"
                  "\000\001\000AC1021\000\011\000$F\000\000\000\011\000$DIMUPT\000F\000\000\000\011\000$DIMDE"
                  "C\000F\000\004\000\011\000$DIMTDEC\000F\000\004\000\011\000$DIMALTUA$DIMLUNIT\000\030\001"
                  "\000\000\031\001\000\000\000\000ENDSEC\000\000\000SECTION\000\002\000TABLES\000\000\000TAB"
                  "LE\000\002\000V\000DimStyleTableRecord\000\002\000Standard\000F\000\000\000T\00111\000\000"
                  "\000ENDTAB\000\000\000TABLE\000\002\000BLOCK_RECORD\000\005\377\377\377\377\377\013\012"
                  "\005\000AcDbSymbolTable\000F\000\003\000\000\031\001\000\000\000\000BLOCK_RECORD\000\005"
                  "\0001B\000J\0011TableRecord\000\001\001\000\031\001\000\000\000\000BLOCK_RECORD\000\005"
                  "\0001B\000J\0011\000d\000AcDbSymbolTableRecord\000d\000AcDbBlockTableRecord\000\002\000*Pa"
                  "per_Space\000T\0010\000F\000\000\000\030\001\001\000\031\001\000DbSymbolTa\000F\000\000"
                  "\000\030\001\001\000\031\001\000\000\000\000BLOCK_RECORD\000\005\0001B\000J\0011\000d\000A"
                  "cDbSymbolTableRecord\000d\000AcDbBlockTableRecord\000\002\000*Paper_Space\000T\0010\000F"
                  "\000\000\000\030\001\001\000\031\025\000\000\000\000\000\000\000\005\00052\000f\000{ACCTOR"
                  "S\000J\0013E\000f\000}\000J\0013E\000d\000Aing fr32\042 = 1actions: {\000\000\270\077\215"
                  "\000\000\134H0.\000\0007\000\000",
                  632)};
  for (const std::string& bytes : files)
  {
    SCOPED_TRACE("file " + std::to_string(&bytes - files));
    for (bool recover : {false, true})
    {
      SCOPED_TRACE(recover ? "recover" : "open");
      open(bytes, recover);
    }
  }
}

}  // namespace
