// Real DXF drawings of the shared corpus opened through the host services,
// saved again at old and current versions in both forms and read back, and
// what we write checked by a second program that reads DXF files.
#include <dirent.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../database/StreamClassesTestSupport.h"
#include "DxfRoundTripSupport.h"
#include "OdAuditInfo.h"
#include "OdDbBlockTable.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryIterator.h"
#include "OdDbDimStyleTable.h"
#include "OdDbDimStyleTableRecord.h"
#include "OdDbFilerController.h"
#include "OdDbLayerTable.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbLinetypeTable.h"
#include "OdDbLinetypeTableRecord.h"
#include "OdDbRegAppTable.h"
#include "OdDbRegAppTableRecord.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableIterator.h"
#include "OdDbSymbolTableRecord.h"
#include "OdDbTableStyle.h"
#include "OdDbTextStyleTable.h"
#include "OdDbTextStyleTableRecord.h"
#include "OdDbXrecord.h"
#include "OdError.h"
#include "OdFlatMemStream.h"
#include "OdMemoryStream.h"
#include "OdResBuf.h"
#include "OdStaticRxObject.h"

namespace
{
using dbservices::DwgModuleFixture;

const char kCorpusFolder[] = "/work/shared/corpus/dxf";
const char kBinarySentinel[] = "AutoCAD Binary DXF\r\n\x1a";
const std::size_t kSentinelSize = sizeof(kBinarySentinel);  // with its closing zero byte

typedef std::vector<std::pair<int, std::string>> Groups;

// The names of the corpus drawings, sorted; none when the folder is absent.
std::vector<std::string> corpusFiles()
{
  std::vector<std::string> files;
  DIR* pDir = opendir(kCorpusFolder);
  if (!pDir) return files;
  while (dirent* pEntry = readdir(pDir))
  {
    const std::string name = pEntry->d_name;
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".dxf") == 0) files.push_back(name);
  }
  closedir(pDir);
  std::sort(files.begin(), files.end());
  return files;
}

std::string fileBytes(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool isBinary(const std::string& bytes)
{
  return bytes.compare(0, kSentinelSize - 1, kBinarySentinel) == 0;
}

std::string trimmed(std::string text)
{
  while (!text.empty() && (text.back() == '\r' || text.back() == ' ' || text.back() == '\t')) text.pop_back();
  text.erase(0, std::min(text.size(), text.find_first_not_of(" \t")));
  return text;
}

// The groups of ASCII DXF text as the file spells them.
Groups asciiGroups(const std::string& text)
{
  Groups groups;
  std::istringstream in(text);
  std::string code, value;
  while (std::getline(in, code) && std::getline(in, value))
  {
    code = trimmed(code);
    if (code.empty() || code.find_first_not_of("-0123456789") != std::string::npos) break;
    groups.emplace_back(std::stoi(code), trimmed(value));
  }
  return groups;
}

// The groups of a binary DXF file, decoded here by the group code ranges the
// format gives (independently of our binary filer). Files of AC1009 have
// one-byte codes with 255 announcing a two-byte code. Only the texts are
// kept; other values are skipped by their sizes.
Groups binaryGroups(const std::string& bytes)
{
  Groups groups;
  const bool oneByteCodes = bytes.find("AC1009") < 200;
  std::size_t at = kSentinelSize;
  auto has = [&](std::size_t n) { return at + n <= bytes.size(); };
  while (has(1))
  {
    int code = OdUInt8(bytes[at]);
    if (oneByteCodes)
    {
      ++at;
      if (code == 255)
      {
        if (!has(2)) break;
        code = OdUInt8(bytes[at]) | (OdUInt8(bytes[at + 1]) << 8);
        at += 2;
      }
    }
    else
    {
      if (!has(2)) break;
      code = OdUInt8(bytes[at]) | (OdUInt8(bytes[at + 1]) << 8);
      at += 2;
    }
    std::size_t size = 0;
    if ((code >= 10 && code <= 59) || (code >= 110 && code <= 149) || (code >= 210 && code <= 239) ||
        (code >= 460 && code <= 469) || (code >= 1010 && code <= 1059))
      size = 8;
    else if ((code >= 60 && code <= 79) || (code >= 170 && code <= 179) || (code >= 270 && code <= 289) ||
             (code >= 370 && code <= 389) || (code >= 400 && code <= 409) || (code >= 1060 && code <= 1070))
      size = 2;
    else if ((code >= 90 && code <= 99) || (code >= 420 && code <= 429) || (code >= 440 && code <= 459) ||
             code == 1071)
      size = 4;
    else if (code >= 160 && code <= 169)
      size = 8;
    else if (code >= 290 && code <= 299)
      size = 1;
    else if ((code >= 310 && code <= 319) || code == 1004)
    {
      if (!has(1)) break;
      size = 1 + OdUInt8(bytes[at]);
    }
    else
    {
      const std::size_t end = bytes.find('\0', at);
      if (end == std::string::npos) break;
      groups.emplace_back(code, bytes.substr(at, end - at));
      at = end + 1;
      continue;
    }
    if (!has(size)) break;
    groups.emplace_back(code, std::string());
    at += size;
  }
  return groups;
}

// A name as both sides can compare it: upper case, each run of bytes or
// characters outside ASCII one '?'.
std::string nameKey(const std::string& name)
{
  std::string key;
  for (std::size_t i = 0; i < name.size(); ++i)
  {
    const char c = name[i];
    // A character that an older file spells as \U+XXXX is one character.
    const bool escaped = name.compare(i, 3, "\\U+") == 0 && i + 7 <= name.size();
    if (escaped) i += 6;
    if (escaped || OdUInt8(c) >= 128 || c == '?')
    {
      if (key.empty() || key.back() != '?') key += '?';
    }
    else
      key += char(std::toupper(OdUInt8(c)));
  }
  return key;
}
std::string nameKey(const OdString& name)
{
  std::string narrow;
  for (int i = 0; i < name.getLength(); ++i) narrow += name[i] < 128 ? char(name[i]) : char(0x80);
  return nameKey(narrow);
}

// What a file lists: the record names of each table, the block names of its
// BLOCKS section under "BLOCKS" and the number of LAYOUT objects.
struct FileContents
{
  std::map<std::string, std::set<std::string>> names;
  int layouts = 0;
  bool layoutClass = false;  // the CLASSES section lists the record name LAYOUT
  // Block records whose extended data keep a dynamic block's true name: the
  // name in the file and the true name.
  std::map<std::string, std::string> trueNames;
  // The layers entities name (group 8 in the blocks and entities).
  std::set<std::string> entityLayers;
};
FileContents listedContents(const Groups& groups)
{
  FileContents contents;
  std::string section, table, blockRecord;
  bool wantSection = false, wantTable = false, wantName = false, wantTrueName = false;
  std::string* pTarget = nullptr;
  for (const auto& group : groups)
  {
    if (section == "TABLES" && table == "BLOCK_RECORD")
    {
      if (wantTrueName && group.first == 1000) contents.trueNames[blockRecord] = nameKey(group.second);
      wantTrueName = group.first == 1001 && (group.second == "AcDbDynamicBlockTrueName" ||
                                             group.second == "AcDbDynamicBlockTrueName2");
    }
    if (group.first == 0)
    {
      wantName = false;
      const std::string& word = group.second;
      if (word == "SECTION")
        wantSection = true;
      else if (word == "ENDSEC")
        section.clear();
      else if (word == "TABLE")
        wantTable = true;
      else if (word == "ENDTAB")
        table.clear();
      else if (section == "TABLES" && !table.empty())
      {
        wantName = true;
        pTarget = &table;
      }
      else if (section == "BLOCKS" && word == "BLOCK")
      {
        wantName = true;
        static std::string blocks = "BLOCKS";
        pTarget = &blocks;
      }
      else if (section == "OBJECTS" && word == "LAYOUT")
        ++contents.layouts;
      continue;
    }
    if (section == "CLASSES" && group.first == 1 && group.second == "LAYOUT") contents.layoutClass = true;
    if (group.first == 8 && (section == "ENTITIES" || section == "BLOCKS"))
      contents.entityLayers.insert(nameKey(group.second));
    if (group.first != 2) continue;
    if (wantSection)
    {
      section = group.second;
      wantSection = false;
    }
    else if (wantTable)
    {
      table = group.second;
      contents.names[table];
      wantTable = false;
    }
    else if (wantName)
    {
      // R12 files name the spaces $MODEL_SPACE and $PAPER_SPACE.
      std::string name = nameKey(group.second);
      if (name == "$MODEL_SPACE" || name == "$PAPER_SPACE") name[0] = '*';
      contents.names[*pTarget].insert(name);
      if (pTarget == &table) blockRecord = name;
      wantName = false;
    }
  }
  return contents;
}

std::set<std::string> recordNames(const OdDbObjectId& tableId)
{
  std::set<std::string> names;
  OdDbSymbolTablePtr pTable = tableId.openObjectOrThrow();
  for (OdDbSymbolTableIteratorPtr pIter = pTable->newIterator(); !pIter->done(); pIter->step())
    names.insert(nameKey(pIter->getRecord()->name()));
  return names;
}

// The names as one text. The number of an anonymous block ("*U12") is the
// database's own: those names count by their letter ("*U x3").
std::string joined(const std::set<std::string>& names)
{
  std::string text;
  std::map<std::string, int> anonymous;
  for (const std::string& name : names)
  {
    if (name.size() > 2 && name[0] == '*' && std::isalpha(OdUInt8(name[1])) &&
        name.find_first_not_of("0123456789", 2) == std::string::npos)
      ++anonymous[name.substr(0, 2)];
    else
      text += (text.empty() ? "" : ",") + name;
  }
  for (const auto& kind : anonymous) text += "," + kind.first + " x" + std::to_string(kind.second);
  return text;
}

std::string narrow(const OdString& text)
{
  std::string out;
  for (int i = 0; i < text.getLength(); ++i) out += char(text[i] < 128 ? text[i] : '?');
  return out;
}

class DxfCorpusRoundTripTest : public DwgModuleFixture
{
 protected:
  void TearDown() override
  {
    m_pDb.release();
    DwgModuleFixture::TearDown();
  }

  // Opens the bytes through the host services; a file that fails to open is
  // recovered. `how` tells which way it went ("opened", "recovered" or the
  // error of the recovery).
  OdDbDatabasePtr open(const std::string& bytes, std::string& how)
  {
    std::string input = bytes;
    if (input.empty()) input.push_back('\0');
    OdStreamBufPtr pIn = OdFlatMemStream::createNew(&input[0], bytes.size());
    try
    {
      OdDbDatabasePtr pDb = m_host.readFile(pIn.get());
      how = "opened";
      return pDb;
    }
    catch (const OdError& error)
    {
      how = "open: " + narrow(error.description());
    }
    pIn->seek(0, OdStreamBuf::kSeekFromStart);
    try
    {
      OdDbDatabasePtr pDb = m_host.recoverFile(pIn.get());
      how = "recovered (" + how + ")";
      return pDb;
    }
    catch (const OdError& error)
    {
      how = "refused (" + how + "; recover: " + narrow(error.description()) + ")";
    }
    return OdDbDatabasePtr();
  }

  static std::string save(OdDbDatabase* pDb, int fileType, int version)
  {
    OdStreamBufPtr pOut = OdMemoryStream::createNew();
    pDb->writeFile(pOut.get(), fileType, version);
    const OdUInt64 size = pOut->tell();
    std::string bytes(std::size_t(size), '\0');
    pOut->seek(0, OdStreamBuf::kSeekFromStart);
    if (size) pOut->getBytes(&bytes[0], OdUInt32(size));
    return bytes;
  }

  OdStaticRxObject<dbservices::DrawingHostServices> m_host;
  OdDbDatabasePtr m_pDb;
};

// ---------------------------------------------------------------- opening

// The standard records every database holds whether its file lists them or
// not, by the name of the table in a file.
const std::map<std::string, std::set<std::string>>& standardRecords()
{
  static const std::map<std::string, std::set<std::string>> records = {
      {"LAYER", {"0"}},
      {"LTYPE", {"BYBLOCK", "BYLAYER", "CONTINUOUS"}},
      {"STYLE", {"STANDARD"}},
      {"DIMSTYLE", {"STANDARD"}},
      {"BLOCKS", {"*MODEL_SPACE", "*PAPER_SPACE"}}};
  return records;
}

// Every drawing opens (through recovery where it must). Its layers,
// linetypes, text and dimension styles and blocks are the records the file
// lists plus the standard ones it lacks, no more and no fewer (and layers
// that entities name and the file does not list); a dimension
// style "Standard" is added only to a file that lists none. The spaces of R12
// files ($MODEL_SPACE, $PAPER_SPACE) take the current names, and a dynamic
// block saved under an anonymous name its true name. LAYOUT objects
// have no class of their own yet: where the file's CLASSES section lists the
// record name they are read as proxy objects, one entry of the layout
// dictionary each; elsewhere they are skipped and the dictionary is empty.
TEST_F(DxfCorpusRoundTripTest, EveryDrawingOpensWithTheRecordsItsFileLists)
{
  const std::vector<std::string> files = corpusFiles();
  if (files.empty()) GTEST_SKIP() << "no corpus";
  for (const std::string& name : files)
  {
    SCOPED_TRACE(name);
    const std::string bytes = fileBytes(std::string(kCorpusFolder) + "/" + name);
    std::string how;
    m_pDb = open(bytes, how);
    std::printf("[ corpus   ] %s: %s\n", name.c_str(), how.c_str());
    if (m_pDb.isNull()) continue;
    const FileContents listed = listedContents(isBinary(bytes) ? binaryGroups(bytes) : asciiGroups(bytes));
    const std::map<std::string, OdDbObjectId> tables = {{"LAYER", m_pDb->getLayerTableId()},
                                                        {"LTYPE", m_pDb->getLinetypeTableId()},
                                                        {"STYLE", m_pDb->getTextStyleTableId()},
                                                        {"DIMSTYLE", m_pDb->getDimStyleTableId()},
                                                        {"BLOCKS", m_pDb->getBlockTableId()}};
    for (const auto& table : tables)
    {
      std::set<std::string> expected = standardRecords().at(table.first);
      const auto found = listed.names.find(table.first);
      const bool listsAny = found != listed.names.end() && !found->second.empty();
      if (table.first == "DIMSTYLE" && listsAny) expected.clear();
      if (listsAny) expected.insert(found->second.begin(), found->second.end());
      // A dynamic block stored under an anonymous name takes back its true
      // name when no other block has it.
      if (table.first == "BLOCKS")
        for (const auto& renamed : listed.trueNames)
          if (expected.count(renamed.first) && !expected.count(renamed.second) && !renamed.second.empty() &&
              renamed.second[0] != '*')
          {
            expected.erase(renamed.first);
            expected.insert(renamed.second);
          }
      std::set<std::string> actual = recordNames(table.second);
      // A layer an entity names that the file does not list is made for it.
      if (table.first == "LAYER")
        for (const std::string& layer : listed.entityLayers)
          if (actual.count(layer) && !expected.count(layer)) expected.insert(layer);
      EXPECT_EQ(joined(expected), joined(actual)) << table.first;
    }
    std::string entries;
    OdDbDictionaryPtr pLayouts = m_pDb->getLayoutDictionaryId().openObject();
    if (!pLayouts.isNull())
      for (OdDbDictionaryIteratorPtr pIter = pLayouts->newIterator(); !pIter->done(); pIter->next())
      {
        OdDbObjectPtr pEntry = pIter->objectId().openObject();
        entries += (pEntry.isNull() ? std::string("none") : narrow(pEntry->getRxClass()->name())) + " ";
      }
    std::string proxies;
    for (int i = 0; listed.layoutClass && i < listed.layouts; ++i) proxies += "AcDbProxyObject ";
    EXPECT_EQ(proxies, entries) << listed.layouts << " layouts in the file";
    m_pDb.release();
  }
}

// ---------------------------------------------------------------- round trips

// The groups each record and object writes, by a key that names it across
// files: "TABLE/name#n" for the records of the nine tables (n counts records
// of one name, as the viewports of a configuration share theirs) and
// "NOD/path" for the objects reachable from the named objects dictionary.
typedef std::map<std::string, std::string> Snapshot;

class Snapshotter
{
 public:
  Snapshotter(OdDbDatabase* pDb, int version) : m_pDb(pDb), m_version(version) {}

  Snapshot take(bool withObjects)
  {
    const std::pair<const char*, OdDbObjectId> tables[] = {
        {"APPID", m_pDb->getRegAppTableId()},       {"BLOCK_RECORD", m_pDb->getBlockTableId()},
        {"DIMSTYLE", m_pDb->getDimStyleTableId()},  {"LAYER", m_pDb->getLayerTableId()},
        {"LTYPE", m_pDb->getLinetypeTableId()},     {"STYLE", m_pDb->getTextStyleTableId()},
        {"UCS", m_pDb->getUCSTableId()},            {"VIEW", m_pDb->getViewTableId()},
        {"VPORT", m_pDb->getViewportTableId()}};
    for (const auto& table : tables)
    {
      std::map<std::string, int> seen;
      OdDbSymbolTablePtr pTable = table.second.openObjectOrThrow();
      for (OdDbSymbolTableIteratorPtr pIter = pTable->newIterator(); !pIter->done(); pIter->step())
      {
        OdDbSymbolTableRecordPtr pRecord = pIter->getRecord();
        const std::string name = nameKey(pRecord->name());
        const std::string key = std::string(table.first) + "/" + name + "#" + std::to_string(seen[name]++);
        m_snapshot[key] = groupsOf(pRecord);
      }
    }
    if (withObjects) addObjects(m_pDb->getNamedObjectsDictionaryId(), "NOD");
    return m_snapshot;
  }

 private:
  // The object's groups at the version, as ASCII DXF text, with two rules:
  // handles and references show only whether they are set (the loader gives
  // a free handle to a record whose handle an earlier object took, and R12
  // blocks always get new ones), and names of records and applications
  // compare without case (R12 files hold upper-case names, and a standard
  // record keeps its own spelling).
  std::string groupsOf(const OdDbObject* pObject)
  {
    OdStaticRxObject<OdDbFilerController> controller;
    std::string text;
    for (const auto& group : dxf_round_trip::groupsOf(dxf_round_trip::writeAscii(controller, m_pDb, pObject, m_version)))
    {
      std::string value = group.second;
      const int code = group.first;
      const bool handle = code == 5 || code == 105 || (code >= 320 && code <= 369) || (code >= 390 && code <= 399) ||
                          (code >= 480 && code <= 481) || code == 1005;
      if (handle && value != "0") value = "set";
      if (code == 2 || code == 6 || code == 7 || code == 1001) value = nameKey(value);
      // A dictionary's entries are compared one by one under their own keys.
      if (m_dictionary && (code == 3 || code == 350 || code == 360)) continue;
      text += std::to_string(code) + "\n" + value + "\n";
    }
    return text;
  }
  void addObjects(const OdDbObjectId& id, const std::string& path)
  {
    if (id.isNull() || !m_visited.insert(id).second) return;
    OdDbObjectPtr pObject = id.openObject();
    if (pObject.isNull()) return;
    const OdDbDictionary* pDictionary = dynamic_cast<const OdDbDictionary*>(pObject.get());
    m_dictionary = pDictionary != nullptr;
    m_snapshot[path] = groupsOf(pObject);
    m_dictionary = false;
    if (!pDictionary) return;
    for (OdDbDictionaryIteratorPtr pIter = pDictionary->newIterator(); !pIter->done(); pIter->next())
      addObjects(pIter->objectId(), path + "/" + nameKey(pIter->name()));
  }

  OdDbDatabase* m_pDb;
  int m_version;
  Snapshot m_snapshot;
  std::set<OdDbObjectId> m_visited;
  bool m_dictionary = false;
};

// The differences of two snapshots, one line each: a key on one side only,
// or the first group where a key's texts part.
std::vector<std::string> differences(const Snapshot& before, const Snapshot& after)
{
  std::vector<std::string> lines;
  for (const auto& entry : before)
  {
    const auto found = after.find(entry.first);
    if (found == after.end())
    {
      lines.push_back("lost " + entry.first);
      continue;
    }
    if (found->second == entry.second) continue;
    const auto left = dxf_round_trip::groupsOf(entry.second);
    const auto right = dxf_round_trip::groupsOf(found->second);
    std::size_t i = 0;
    while (i < left.size() && i < right.size() && left[i] == right[i]) ++i;
    auto show = [](const std::vector<std::pair<int, std::string>>& groups, std::size_t at)
    { return at < groups.size() ? std::to_string(groups[at].first) + "=" + groups[at].second : std::string("end"); };
    lines.push_back("changed " + entry.first + " at group " + std::to_string(i) + ": " + show(left, i) + " -> " +
                    show(right, i));
  }
  for (const auto& entry : after)
    if (!before.count(entry.first)) lines.push_back("gained " + entry.first);
  return lines;
}

// Differences a round trip may show, by the version saved: conversions that
// the version asks for, and losses of data whose subsystem is not built yet
// or whose mending is still open ("open"). Each pattern matches a line of
// `differences`; any other difference fails the test.
struct AllowedDifference
{
  int version;
  const char* pattern;
  const char* reason;
  bool open;
  const char* file = nullptr;  // the one corpus drawing it concerns; null for all
};
const AllowedDifference kAllowedDifferences[] = {
    // R12
    {16, "^(lost|gained) APPID/",
     "R12 names of registered applications are cut to 31 characters; applications of data R12 files do not "
     "hold are left out",
     false},
    {16, "^lost BLOCK_RECORD/\\*PAPER_SPACE[0-9]+#", "layout blocks beyond the two spaces have no layout in R12", false},
    {16, "^(lost|gained) BLOCK_RECORD/\\*[A-Z][0-9]*#", "anonymous blocks are numbered anew when an R12 file is read",
     false},
    {16, "^changed BLOCK_RECORD/[^ ]* at group [0-9]+: 1001=", "R12 files keep no extended data of block records", false},
    {16, "^(lost|gained) (STYLE|LAYER)/",
     "R12 names hold no spaces and no characters outside the code page: they come back with '_'", false},
    // R2000
    {23, "^changed BLOCK_RECORD/[^ ]* at group [0-9]+: 0=EOF -> 1001=ACAD",
     "up to R2004 block records keep insertion units and explodability in extended data", false},
    {23, "^gained APPID/", "the save registers the applications of the data it keeps for older versions", false},
    {23, "^gained NOD/(ACAD_2007HEADERVARS_RT|ACDBVARIABLEDICTIONARY)",
     "the save keeps newer header variables in round-trip dictionaries", false},
    {23, "^lost NOD/(ACAD_2007HEADERVARS_RT|ACDBVARIABLEDICTIONARY)",
     "reading an R2000 file takes round-trip and variable dictionary entries back into the header", false},
    {23, "^lost NOD/(ACAD_DETAILVIEWSTYLE|ACAD_SECTIONVIEWSTYLE)", "R2000 files hold no detail or section view styles",
     false},
    // Every version with objects
    {0, "^changed DIMSTYLE/[^ ]* at group [0-9]+: 102=\\{ACAD_REACTORS",
     "the reactors of dimension styles are dimensions, which are not read yet", true},
    {0, "^changed NOD/ACAD_LAYOUT/[^ ]* at group [0-9]+: 0=EOF -> 94=0",
     "a layout read as a proxy ends its groups with the group closing its references", false},
    {0, "^lost NOD/ACAD_GROUP/", "groups of entities that are not read yet are lost", true},
    // R2018
    {33, "^gained NOD/(ACAD_DETAILVIEWSTYLE|ACAD_SECTIONVIEWSTYLE|ACDBVARIABLEDICTIONARY)",
     "current files hold these dictionaries even when the drawing had none", false},
    {33, "^changed VPORT/[^ ]* at group [0-9]+: 60=3 -> 348=", "the render mode of an older file becomes a visual style", false},
};

// The reason a difference of the drawing is allowed at the version; null
// when it is not.
const AllowedDifference* allowedDifference(const std::string& file, int version, const std::string& line)
{
  for (const AllowedDifference& allowed : kAllowedDifferences)
    if ((allowed.version == version || (allowed.version == 0 && version > 16)) &&
        (!allowed.file || file == allowed.file) && std::regex_search(line, std::regex(allowed.pattern)))
      return &allowed;
  return nullptr;
}

struct SaveForm
{
  int version;
  int fileType;  // 1 ASCII, 2 binary
  const char* name;
};
const SaveForm kSaveForms[] = {{16, 1, "R12 ASCII"},   {16, 2, "R12 binary"},   {23, 1, "R2000 ASCII"},
                               {23, 2, "R2000 binary"}, {33, 1, "R2018 ASCII"}, {33, 2, "R2018 binary"}};

// ---------------------------------------------------------------- faults the corpus found

// ASCII DXF text of (code, value) pairs.
std::string dxfText(const std::vector<std::pair<int, std::string>>& groups)
{
  std::string text;
  for (const auto& group : groups) text += std::to_string(group.first) + "\n" + group.second + "\n";
  return text;
}

// The space blocks of an R12 file take the current names once it is read:
// objects made while an R12 file loads still get their after-load conversion.
TEST_F(DxfCorpusRoundTripTest, TheSpacesOfAnR12FileTakeTheCurrentNames)
{
  const std::string bytes = dxfText({{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1009"}, {0, "ENDSEC"},
                                     {0, "SECTION"}, {2, "BLOCKS"}, {0, "BLOCK"}, {8, "0"}, {2, "$MODEL_SPACE"},
                                     {70, "0"}, {10, "0"}, {20, "0"}, {30, "0"}, {3, "$MODEL_SPACE"}, {0, "ENDBLK"},
                                     {0, "ENDSEC"}, {0, "EOF"}});
  std::string how;
  m_pDb = open(bytes, how);
  ASSERT_FALSE(m_pDb.isNull()) << how;
  EXPECT_EQ("*MODEL_SPACE,*PAPER_SPACE", joined(recordNames(m_pDb->getBlockTableId())));
  OdDbSymbolTableRecordPtr pModel = m_pDb->getModelSpaceId().openObjectOrThrow();
  EXPECT_EQ("*Model_Space", narrow(pModel->name()));
}

// A proxy object names its class by number (group 91): the number is the
// class's place in the CLASSES section, for the reader and the writer alike,
// so that a proxy saved again reads back as the same proxy.
TEST_F(DxfCorpusRoundTripTest, AProxyObjectComesBackWithItsClass)
{
  const std::string bytes = dxfText(
      {{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"}, {9, "$HANDSEED"}, {5, "FFF"}, {0, "ENDSEC"},
       {0, "SECTION"}, {2, "CLASSES"},
       {0, "CLASS"}, {1, "FIRSTTHING"}, {2, "CxFirstThing"}, {3, "CxApp"}, {90, "0"}, {280, "1"}, {281, "0"},
       {0, "CLASS"}, {1, "THING"}, {2, "CxThing"}, {3, "CxApp"}, {90, "0"}, {280, "1"}, {281, "0"},
       {0, "ENDSEC"},
       {0, "SECTION"}, {2, "OBJECTS"},
       {0, "DICTIONARY"}, {5, "C"}, {330, "0"}, {100, "AcDbDictionary"}, {3, "CX_THING"}, {350, "100"},
       {0, "THING"}, {5, "100"}, {330, "C"}, {100, "CxThing"}, {1, "kept"}, {40, "2.5"},
       {0, "ENDSEC"}, {0, "EOF"}});
  std::string how;
  m_pDb = open(bytes, how);
  ASSERT_FALSE(m_pDb.isNull()) << how;
  for (const SaveForm& form : {SaveForm{33, 1, "R2018 ASCII"}, SaveForm{23, 2, "R2000 binary"}})
  {
    SCOPED_TRACE(form.name);
    const Snapshot before = Snapshotter(m_pDb, form.version).take(true);
    ASSERT_TRUE(before.count("NOD/CX_THING"));
    OdDbDatabasePtr pBack = open(save(m_pDb, form.fileType, form.version), how);
    ASSERT_FALSE(pBack.isNull()) << how;
    const Snapshot after = Snapshotter(pBack, form.version).take(true);
    const auto found = after.find("NOD/CX_THING");
    ASSERT_NE(after.end(), found);
    EXPECT_EQ(before.at("NOD/CX_THING"), found->second);
  }
}

// A proxy object holding binary data, in a file of the version given, with
// its bit count under the group given.
std::string proxyDrawing(const char* version, int countCode, const char* bits)
{
  return dxfText(
      {{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, version}, {9, "$HANDSEED"}, {5, "FFF"}, {0, "ENDSEC"},
       {0, "SECTION"}, {2, "CLASSES"},
       {0, "CLASS"}, {1, "THING"}, {2, "CxThing"}, {3, "CxApp"}, {90, "0"}, {280, "1"}, {281, "0"},
       {0, "ENDSEC"},
       {0, "SECTION"}, {2, "OBJECTS"},
       {0, "DICTIONARY"}, {5, "C"}, {330, "0"}, {100, "AcDbDictionary"}, {3, "CX_THING"}, {350, "100"},
       {0, "ACAD_PROXY_OBJECT"}, {5, "100"}, {330, "C"}, {100, "AcDbProxyObject"}, {90, "499"}, {91, "500"},
       {70, "0"}, {countCode, bits}, {310, "A1B2C3D4"},
       {0, "ENDSEC"}, {0, "EOF"}});
}

// The bit count of a proxy's data is a 64-bit group in current files: a
// binary file holds it in eight bytes, so that the file reads back without
// recovery, at each version and in each form.
TEST_F(DxfCorpusRoundTripTest, AProxyObjectWithBinaryDataComesBackFromEachForm)
{
  std::string how;
  m_pDb = open(proxyDrawing("AC1015", 93, "32"), how);
  ASSERT_FALSE(m_pDb.isNull()) << how;
  for (const SaveForm& form : kSaveForms)
  {
    if (form.version <= 16) continue;
    SCOPED_TRACE(form.name);
    const Snapshot before = Snapshotter(m_pDb, form.version).take(true);
    ASSERT_TRUE(before.count("NOD/CX_THING"));
    EXPECT_NE(std::string::npos, before.at("NOD/CX_THING").find(form.version > 27 ? "161\n32\n" : "93\n32\n"));
    OdDbDatabasePtr pBack = open(save(m_pDb, form.fileType, form.version), how);
    ASSERT_FALSE(pBack.isNull()) << how;
    EXPECT_EQ("opened", how);
    const Snapshot after = Snapshotter(pBack, form.version).take(true);
    ASSERT_TRUE(after.count("NOD/CX_THING"));
    EXPECT_EQ(before.at("NOD/CX_THING"), after.at("NOD/CX_THING"));
  }
  // Counts a current file gives under 161 and 162: negative ones, ones beyond
  // 32 bits and ones beyond the data keep no proxy with that count.
  struct Case
  {
    int code;
    const char* bits;
  };
  for (const Case& c : {Case{161, "-8"}, Case{161, "8589934624"}, Case{161, "40"}, Case{162, "-1"},
                        Case{162, "4294967296"}})
  {
    SCOPED_TRACE(testing::Message() << c.code << " " << c.bits);
    OdDbDatabasePtr pDb = open(proxyDrawing("AC1032", c.code, c.bits), how);
    if (pDb.isNull()) continue;
    const Snapshot kept = Snapshotter(pDb, 33).take(true);
    EXPECT_FALSE(kept.count("NOD/CX_THING")) << how << "\n" << kept.at("NOD/CX_THING");
  }
}

// A drawing opened through recovery has been audited: its records still
// write their groups one by one, as those of a drawing opened plainly do.
TEST_F(DxfCorpusRoundTripTest, TheRecordsOfARecoveredDrawingStillWriteTheirGroups)
{
  std::string bytes = dxfText({{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"}, {0, "ENDSEC"},
                               {0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "APPID"}, {5, "9"}, {330, "0"},
                               {100, "AcDbSymbolTable"}, {70, "1"}, {0, "APPID"}, {5, "12"}, {330, "9"},
                               {100, "AcDbSymbolTableRecord"}, {100, "AcDbRegAppTableRecord"}, {2, "CX_APP"},
                               {70, "0"}, {0, "ENDTAB"}, {0, "ENDSEC"}, {0, "EOF"}});
  OdStreamBufPtr pIn = OdFlatMemStream::createNew(&bytes[0], bytes.size());
  m_pDb = m_host.recoverFile(pIn.get());
  ASSERT_FALSE(m_pDb.isNull());
  const Snapshot snapshot = Snapshotter(m_pDb, 33).take(true);
  ASSERT_TRUE(snapshot.count("APPID/CX_APP#0"));
  EXPECT_EQ(0u, snapshot.at("APPID/CX_APP#0").find("0\nAPPID\n")) << snapshot.at("APPID/CX_APP#0");
}

// The standard table style of a metric drawing is written with the margins
// it answers, whatever the version: a save to a current version takes the
// legacy margins from the table-level style, which must agree with them.
TEST_F(DxfCorpusRoundTripTest, TheStandardTableStyleKeepsItsMarginsAtEachVersion)
{
  for (int measurement : {0, 1})
  {
    SCOPED_TRACE(measurement);
    m_pDb = m_host.createDatabase(true, measurement);
    const double margin = measurement ? 1.5 : 0.06;
    {
      OdDbTableStylePtr pStyle = m_pDb->getCTABLESTYLE().openObjectOrThrow();
      EXPECT_DOUBLE_EQ(margin, pStyle->horzCellMargin());
      EXPECT_DOUBLE_EQ(margin, pStyle->vertCellMargin());
    }
    for (const SaveForm& form : {SaveForm{23, 1, "R2000 ASCII"}, SaveForm{33, 1, "R2018 ASCII"},
                                 SaveForm{33, 2, "R2018 binary"}})
    {
      SCOPED_TRACE(form.name);
      const Snapshot before = Snapshotter(m_pDb, form.version).take(true);
      ASSERT_TRUE(before.count("NOD/ACAD_TABLESTYLE/STANDARD"));
      std::string how;
      OdDbDatabasePtr pBack = open(save(m_pDb, form.fileType, form.version), how);
      ASSERT_FALSE(pBack.isNull()) << how;
      const Snapshot after = Snapshotter(pBack, form.version).take(true);
      ASSERT_TRUE(after.count("NOD/ACAD_TABLESTYLE/STANDARD"));
      EXPECT_EQ(before.at("NOD/ACAD_TABLESTYLE/STANDARD"), after.at("NOD/ACAD_TABLESTYLE/STANDARD"));
      OdDbTableStylePtr pStyle = pBack->getCTABLESTYLE().openObjectOrThrow();
      EXPECT_DOUBLE_EQ(margin, pStyle->horzCellMargin());
      EXPECT_DOUBLE_EQ(margin, pStyle->vertCellMargin());
    }
  }
}

// A dynamic block saved for R2000 goes under an anonymous name with its true
// name in its extended data, and the load gives the name back; R12 files,
// which keep no extended data of blocks, keep the name itself.
TEST_F(DxfCorpusRoundTripTest, ADynamicBlockComesBackUnderItsTrueName)
{
  m_pDb = m_host.createDatabase(true, 0);
  {
    OdDbRegAppTablePtr pApps = m_pDb->getRegAppTableId().openObjectOrThrow(kOpenForWrite);
    OdDbRegAppTableRecordPtr pApp = OdDbRegAppTableRecord::createObject();
    pApp->setName(OdString(L"AcDbDynamicBlockTrueName"));
    pApps->add(pApp);
    OdDbBlockTablePtr pBlocks = m_pDb->getBlockTableId().openObjectOrThrow(kOpenForWrite);
    OdDbBlockTableRecordPtr pDoor = OdDbBlockTableRecord::createObject();
    pDoor->setName(OdString(L"Door"));
    pBlocks->add(pDoor);
    OdResBufPtr pData = OdResBuf::newResBuf(1001);
    pData->setString(OdString(L"AcDbDynamicBlockTrueName"));
    OdResBufPtr pName = OdResBuf::newResBuf(1000);
    pName->setString(OdString(L"Door"));
    pData->setNext(pName);
    pDoor->setXData(pData);
  }
  for (const SaveForm& form : kSaveForms)
  {
    SCOPED_TRACE(form.name);
    std::string how;
    OdDbDatabasePtr pBack = open(save(m_pDb, form.fileType, form.version), how);
    ASSERT_FALSE(pBack.isNull()) << how;
    // Back under its name, and the drawing saved keeps it too.
    for (OdDbDatabase* pDb : {pBack.get(), m_pDb.get()})
    {
      const std::set<std::string> names = recordNames(pDb->getBlockTableId());
      EXPECT_TRUE(names.count("DOOR")) << joined(names);
      EXPECT_FALSE(joined(names).find("*U") != std::string::npos) << joined(names);
    }
  }
}

// Each drawing saved at R12, R2000 and R2018, ASCII and binary, reads back
// with the same tables, block records and objects, group by group, each
// written at the version saved, but for the differences listed above. R12
// files have no OBJECTS section: there only the tables are compared.
TEST_F(DxfCorpusRoundTripTest, EveryDrawingComesBackFromEachVersionAndForm)
{
  const std::vector<std::string> files = corpusFiles();
  if (files.empty()) GTEST_SKIP() << "no corpus";
  for (const std::string& name : files)
  {
    SCOPED_TRACE(name);
    const std::string original = fileBytes(std::string(kCorpusFolder) + "/" + name);
    for (const SaveForm& form : kSaveForms)
    {
      SCOPED_TRACE(form.name);
      // Each save starts from the drawing as read.
      std::string how;
      OdDbDatabasePtr pSource = open(original, how);
      if (pSource.isNull()) break;
      const bool withObjects = form.version > 16;
      const Snapshot before = Snapshotter(pSource, form.version).take(withObjects);
      std::string bytes;
      try
      {
        bytes = save(pSource, form.fileType, form.version);
      }
      catch (const OdError& error)
      {
        ADD_FAILURE() << "save: " << narrow(error.description());
        continue;
      }
      std::string reread;
      OdDbDatabasePtr pBack = open(bytes, reread);
      EXPECT_EQ("opened", reread);
      if (pBack.isNull()) continue;
      const std::vector<std::string> lines = differences(before, Snapshotter(pBack, form.version).take(withObjects));
      std::string unexpected;
      std::set<std::string> open;
      int converted = 0;
      for (const std::string& line : lines)
      {
        const AllowedDifference* pAllowed = allowedDifference(name, form.version, line);
        if (!pAllowed)
          unexpected += "\n  " + line;
        else if (pAllowed->open)
          open.insert(pAllowed->reason);
        else
          ++converted;
      }
      EXPECT_TRUE(unexpected.empty()) << "unexpected differences:" << unexpected;
      std::string openText;
      for (const std::string& reason : open) openText += "; open: " + reason;
      std::printf("[ corpus   ] %s %s: %zu records, %d converted%s\n", name.c_str(), form.name, before.size(),
                  converted, openText.c_str());
    }
  }
}

// ---------------------------------------------------------------- a second program

const char kPython[] = "/usr/bin/python3";

// Reads each file with ezdxf and audits it: one line per file, "path<TAB>"
// then the number of audit errors and their messages, or "refused" and why.
const char kCheckScript[] =
    "import sys, ezdxf\n"
    "for path in sys.argv[1:]:\n"
    "    try:\n"
    "        doc = ezdxf.readfile(path)\n"
    "    except Exception as error:\n"
    "        print(path + '\\trefused\\t' + type(error).__name__ + ': ' + str(error).replace('\\n', ' '))\n"
    "        continue\n"
    "    auditor = doc.audit()\n"
    "    print(path + '\\t' + str(len(auditor.errors)) + '\\t' + ' | '.join(str(e.message) for e in auditor.errors[:6]))\n";

bool secondProgramPresent()
{
  const std::string command = std::string(kPython) + " -c 'import ezdxf' >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

// A folder of its own under the temporary folder, removed with its files.
class TemporaryFolder
{
 public:
  TemporaryFolder()
  {
    char pattern[] = "/tmp/cx_dxf_check_XXXXXX";
    if (mkdtemp(pattern)) m_path = pattern;
  }
  ~TemporaryFolder()
  {
    for (const std::string& file : m_files) std::remove(file.c_str());
    if (!m_path.empty()) rmdir(m_path.c_str());
  }
  const std::string& path() const { return m_path; }
  std::string write(const std::string& name, const std::string& bytes)
  {
    const std::string file = m_path + "/" + name;
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    m_files.push_back(file);
    return file;
  }

 private:
  std::string m_path;
  std::vector<std::string> m_files;
};

// The verdict of the second program on each file, by path.
std::map<std::string, std::string> secondProgramVerdicts(TemporaryFolder& folder, const std::vector<std::string>& files)
{
  const std::string script = folder.write("check.py", kCheckScript);
  std::string command = std::string(kPython) + " " + script;
  for (const std::string& file : files) command += " '" + file + "'";
  command += " 2>&1";
  std::map<std::string, std::string> verdicts;
  FILE* pPipe = popen(command.c_str(), "r");
  if (!pPipe) return verdicts;
  char line[4096];
  while (std::fgets(line, sizeof(line), pPipe))
  {
    std::string text = line;
    if (!text.empty() && text.back() == '\n') text.pop_back();
    const std::size_t tab = text.find('\t');
    if (tab != std::string::npos) verdicts[text.substr(0, tab)] = text.substr(tab + 1);
  }
  pclose(pPipe);
  return verdicts;
}

// Layers, a linetype, text and dimension styles, a block, a registered
// application and a dictionary with an xrecord, in a new drawing.
void addRecordsOfEachKind(OdDbDatabase* pDb)
{
  OdDbLinetypeTablePtr pLinetypes = pDb->getLinetypeTableId().openObjectOrThrow(kOpenForWrite);
  OdDbLinetypeTableRecordPtr pDashed = OdDbLinetypeTableRecord::createObject();
  pDashed->setName(OdString(L"Dashed"));
  pDashed->setDescription(OdString(L"- - -"));
  pDashed->setNumDashes(2);
  pDashed->setDashLengthAt(0, 0.5);
  pDashed->setDashLengthAt(1, -0.25);
  pDashed->setPatternLength(0.75);
  const OdDbObjectId dashedId = pLinetypes->add(pDashed);

  OdDbLayerTablePtr pLayers = pDb->getLayerTableId().openObjectOrThrow(kOpenForWrite);
  OdDbLayerTableRecordPtr pWalls = OdDbLayerTableRecord::createObject();
  pWalls->setName(OdString(L"Walls"));
  pWalls->setColorIndex(5);
  pWalls->setLinetypeObjectId(dashedId);
  pLayers->add(pWalls);

  OdDbTextStyleTablePtr pStyles = pDb->getTextStyleTableId().openObjectOrThrow(kOpenForWrite);
  OdDbTextStyleTableRecordPtr pMono = OdDbTextStyleTableRecord::createObject();
  pMono->setName(OdString(L"Mono"));
  pMono->setFileName(OdString(L"monos.shx"));
  pMono->setTextSize(2.5);
  pStyles->add(pMono);

  OdDbDimStyleTablePtr pDimStyles = pDb->getDimStyleTableId().openObjectOrThrow(kOpenForWrite);
  OdDbDimStyleTableRecordPtr pMine = OdDbDimStyleTableRecord::createObject();
  pMine->setName(OdString(L"Mine"));
  pMine->setDimscale(4.0);
  pMine->setDimtxt(0.3);
  pDimStyles->add(pMine);

  OdDbBlockTablePtr pBlocks = pDb->getBlockTableId().openObjectOrThrow(kOpenForWrite);
  OdDbBlockTableRecordPtr pDoor = OdDbBlockTableRecord::createObject();
  pDoor->setName(OdString(L"Door"));
  pDoor->setOrigin(OdGePoint3d(1, 2, 0));
  pBlocks->add(pDoor);

  OdDbDictionaryPtr pNod = pDb->getNamedObjectsDictionaryId().openObjectOrThrow(kOpenForWrite);
  OdDbDictionaryPtr pData = OdDbDictionary::createObject();
  pNod->setAt(OdString(L"CX_DATA"), pData);
  OdDbXrecordPtr pXrec = OdDbXrecord::createObject();
  pData->setAt(OdString(L"Entry"), pXrec);
  OdResBufPtr pFirst = OdResBuf::newResBuf(1);
  pFirst->setString(OdString(L"hello"));
  OdResBufPtr pReal = OdResBuf::newResBuf(40);
  pReal->setDouble(2.5);
  pFirst->setNext(pReal);
  pXrec->setResBufChain(pFirst);
}

// Refusals of the second program that wait for subsystems not built yet, by
// the drawing written and versions (0 for all), with the text the refusal
// holds.
struct KnownRefusal
{
  const char* drawing;
  int version;
  const char* text;
  const char* reason;
};
const KnownRefusal kKnownRefusals[] = {
    {"ezdxf__text_fonts.dxf", 23, "for entity ACAD_PROXY_OBJECT",
     "layouts are not built yet: read as proxies, they are written as proxy objects"},
    {"ezdxf__text_fonts.dxf", 33, "for entity ACAD_PROXY_OBJECT",
     "layouts are not built yet: read as proxies, they are written as proxy objects"},
};

// Files we write at R12, R2000 and R2018 read in ezdxf without audit
// errors: a new drawing with records of each kind and a few corpus drawings.
// ezdxf reads binary files of every version, so both forms are checked.
TEST_F(DxfCorpusRoundTripTest, ASecondProgramReadsWhatWeWriteWithoutAuditErrors)
{
  if (!secondProgramPresent()) GTEST_SKIP() << "no ezdxf for " << kPython;
  TemporaryFolder folder;
  ASSERT_FALSE(folder.path().empty());
  std::vector<std::pair<std::string, OdDbDatabasePtr>> drawings;
  OdDbDatabasePtr pMade = m_host.createDatabase(true, 0);
  addRecordsOfEachKind(pMade);
  drawings.emplace_back("made", pMade);
  const char* const kChosen[] = {"acadsharp__sample_AC1032_ascii.dxf", "ezdxf__text_fonts.dxf",
                                 "ezdxf__Leica_Disto_S910.dxf", "ezdxf__small_r13.dxf"};
  if (!corpusFiles().empty())
    for (const char* chosen : kChosen)
    {
      std::string how;
      OdDbDatabasePtr pDb = open(fileBytes(std::string(kCorpusFolder) + "/" + chosen), how);
      EXPECT_FALSE(pDb.isNull()) << chosen << ": " << how;
      if (!pDb.isNull()) drawings.emplace_back(chosen, pDb);
    }
  std::vector<std::string> written;
  std::vector<const KnownRefusal*> known;
  for (const auto& drawing : drawings)
    for (const SaveForm& form : kSaveForms)
    {
      const KnownRefusal* pKnown = nullptr;
      for (const KnownRefusal& refusal : kKnownRefusals)
        if (drawing.first == refusal.drawing && (refusal.version == 0 || refusal.version == form.version))
          pKnown = &refusal;
      known.push_back(pKnown);
      std::string file = drawing.first;
      if (file.size() > 4 && file.compare(file.size() - 4, 4, ".dxf") == 0) file.resize(file.size() - 4);
      file += "_" + std::to_string(form.version) + (form.fileType == 2 ? "_bin" : "_ascii") + ".dxf";
      written.push_back(folder.write(file, save(drawing.second, form.fileType, form.version)));
    }
  const std::map<std::string, std::string> verdicts = secondProgramVerdicts(folder, written);
  for (std::size_t i = 0; i < written.size(); ++i)
  {
    const std::string& file = written[i];
    const auto found = verdicts.find(file);
    const std::string verdict = found == verdicts.end() ? "no answer" : found->second;
    std::printf("[ ezdxf    ] %s: %s\n", file.substr(folder.path().size() + 1).c_str(), verdict.c_str());
    if (known[i])
      EXPECT_NE(std::string::npos, verdict.find(known[i]->text)) << file << ": " << verdict;
    else
      EXPECT_EQ(0u, verdict.find("0\t")) << file << ": " << verdict;
  }
}
}  // namespace

// A drawing read from a file is the same drawing after it has been saved at
// an older version: the save takes its conversion back.
TEST_F(DxfCorpusRoundTripTest, ADrawingReadFromAFileIsUnchangedBySavingIt)
{
  const std::string bytes = dxfText({{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"}, {0, "ENDSEC"},
                                     {0, "EOF"}});
  std::string how;
  m_pDb = open(bytes, how);
  ASSERT_FALSE(m_pDb.isNull()) << how;
  for (int version : {16, 23})
  {
    SCOPED_TRACE(version);
    OdStreamBufPtr pOut = OdMemoryStream::createNew();
    m_pDb->writeFile(pOut.get(), 1, version);
    OdDbSymbolTableRecordPtr pModel = m_pDb->getModelSpaceId().openObjectOrThrow();
    EXPECT_EQ("*Model_Space", narrow(pModel->name()));
  }
}
