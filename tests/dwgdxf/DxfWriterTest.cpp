// Saving drawings as DXF files: the sections by version, the records read
// back through the filers, the events around a save and failing writes.
#include <cctype>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../database/StreamClassesTestSupport.h"
#include "DxfRoundTripSupport.h"
#include "OdDbAsciiDxfFilerImpl.h"
#include "OdDbBinaryDxfFilerImpl.h"
#include "OdDbBlockTable.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbDimStyleTable.h"
#include "OdDbDimStyleTableRecord.h"
#include "OdDbDxfWriter.h"
#include "OdDbFilerController.h"
#include "OdDbLayerTable.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbLinetypeTable.h"
#include "OdDbLinetypeTableRecord.h"
#include "OdDbTextStyleTable.h"
#include "OdDbTextStyleTableRecord.h"
#include "OdDbSaveIncremental.h"
#include "OdDbStub.h"
#include "OdDbSymbolTableRecordImpl.h"
#include "OdDbXrecord.h"
#include "OdRxSystemServices.h"
#include "OdDxfCode.h"
#include "OdDbDwgFiler.h"
#include "OdDwgFileSplitStream.h"
#include "OdDwgFileStream.h"
#include "OdDwgR21FileSplitStream.h"
#include "OdDwgStream.h"
#include "OdError.h"
#include "OdFlatMemStream.h"
#include "OdMemoryStream.h"
#include "OdProxyClass.h"
#include "OdResBuf.h"
#include "OdRxEvent.h"
#include "OdRxEventReactor.h"
#include "OdStaticRxObject.h"
#include "RxObjectImpl.h"

namespace
{
using dbservices::DwgModuleFixture;
typedef dbservices::DrawingHostServices Services;

struct Group
{
  int code;
  std::string value;
  bool operator==(const Group& other) const { return code == other.code && value == other.value; }
};
typedef std::vector<Group> Groups;

std::string narrow(const OdString& text)
{
  std::string out;
  for (int i = 0; i < text.getLength(); ++i) out += char(text[i] < 128 ? text[i] : '?');
  return out;
}

std::string real(double value)
{
  char buffer[64];
  std::snprintf(buffer, sizeof(buffer), "%.10g", value);
  return buffer;
}

// A memory stream that fails once it holds `limit` bytes, with a file name.
class LimitedStream : public OdStreamBuf
{
 public:
  std::string data;
  OdUInt64 position = 0;
  OdUInt64 limit = ~OdUInt64(0);
  OdString name = OdString(L"C:/drawings/out.dxf");

  OdString fileName() override { return name; }
  bool isEof() override { return position >= data.size(); }
  OdUInt64 tell() override { return position; }
  OdUInt64 length() override { return data.size(); }
  OdUInt64 seek(OdInt64 offset, SeekOrigin origin) override
  {
    const OdInt64 base = origin == kSeekFromStart ? 0 : origin == kSeekFromCurrent ? OdInt64(position) : OdInt64(data.size());
    if (base + offset < 0 || OdUInt64(base + offset) > data.size()) throw OdError(eEndOfFile);
    position = OdUInt64(base + offset);
    return position;
  }
  OdUInt8 getByte() override
  {
    if (position >= data.size()) throw OdError(eEndOfFile);
    return OdUInt8(data[position++]);
  }
  void getBytes(void* pDest, OdUInt32 nBytes) override
  {
    if (position + nBytes > data.size()) throw OdError(eEndOfFile);
    std::memcpy(pDest, data.data() + position, nBytes);
    position += nBytes;
  }
  void putByte(OdUInt8 value) override { putBytes(&value, 1); }
  void putBytes(const void* pSource, OdUInt32 nBytes) override
  {
    if (position + nBytes > limit) throw OdError(eFileWriteError);
    if (position + nBytes > data.size()) data.resize(position + nBytes);
    std::memcpy(&data[position], pSource, nBytes);
    position += nBytes;
  }
};

// The events of saves and DXF writes, in order.
class EventLog : public OdRxEventReactor
{
 public:
  std::vector<std::string> events;
  void beginSave(OdDbDatabase*, const OdString& fileName) override
  {
    events.push_back("beginSave " + narrow(fileName));
  }
  void saveComplete(OdDbDatabase*, const OdString& fileName) override
  {
    events.push_back("saveComplete " + narrow(fileName));
  }
  void abortSave(OdDbDatabase*) override { events.push_back("abortSave"); }
  void beginDxfOut(OdDbDatabase*) override { events.push_back("beginDxfOut"); }
  void abortDxfOut(OdDbDatabase*) override { events.push_back("abortDxfOut"); }
  void dxfOutComplete(OdDbDatabase*) override { events.push_back("dxfOutComplete"); }
};

class DxfWriterTest : public DwgModuleFixture
{
 protected:
  // The module registers the filer and stream classes that this binary's
  // environment keeps registered: they step aside while the module runs.
  void SetUp() override
  {
    unregisterEnvironmentClasses();
    DwgModuleFixture::SetUp();
    m_pDb = m_host.createDatabase(true, 0);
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
  static void unregisterEnvironmentClasses()
  {
    OdDwgR21FileSplitStream::unregisterClass();
    OdDwgFileSplitStream::unregisterClass();
    OdDwgFileStream::unregisterClass();
    OdDwgStream::unregisterClass();
    OdDbDwgFiler::unregisterClass();
    OdDbFiler::unregisterClass();
  }

  OdDbDatabaseImpl* impl() { return OdDbDatabaseImpl::getImpl(m_pDb); }

  // The database saved to memory.
  std::string save(int fileType, int version, bool thumbnail = false, int precision = 16)
  {
    OdStaticRxObject<LimitedStream> stream;
    try
    {
      m_pDb->writeFile(&stream, fileType, version, thumbnail, precision);
    }
    catch (const OdError& error)
    {
      ADD_FAILURE() << "save " << fileType << " " << version << ": " << narrow(error.description());
      throw;
    }
    return stream.data;
  }

  // Every group of a written file, read through the DXF filer of its form;
  // values as text (reals with 10 digits, handles in hexadecimal).
  Groups readGroups(const std::string& bytes, bool binary, int version)
  {
    OdStaticRxObject<OdDbFilerController> loader;
    loader.attachDatabase(version, m_pDb);
    std::string input = bytes;
    OdStreamBufPtr pIn = OdFlatMemStream::createNew(&input[0], input.size());
    if (binary) pIn->seek(22, OdStreamBuf::kSeekFromStart);
    loader.setStream(pIn);
    OdSmartPtr<OdDbDxfFiler> pFiler;
    if (binary)
    {
      OdSmartPtr<OdDbBinaryDxfFilerImpl> pBinary = OdRxObjectImpl<OdDbBinaryDxfFilerImpl>::createObject();
      // Files up to R12 have one-byte group codes.
      if (version <= 18) pBinary->setCodeWidth(1);
      pFiler = pBinary;
    }
    else
      pFiler = OdRxObjectImpl<OdDbAsciiDxfFilerImpl>::createObject();
    pFiler->setController(&loader);
    Groups groups;
    while (groups.size() < 1000000)
    try
    {
      const int code = pFiler->nextGroupCode();
      std::string value;
      switch (oddbDxfCodeType(code))
      {
        case OdDxfCode::kBool: value = pFiler->readBool() ? "1" : "0"; break;
        case OdDxfCode::kInteger8: value = std::to_string(int(pFiler->readInt8())); break;
        case OdDxfCode::kInteger16: value = std::to_string(pFiler->readInt16()); break;
        case OdDxfCode::kInteger32: value = std::to_string(pFiler->readInt32()); break;
        case OdDxfCode::kInteger64: value = std::to_string(pFiler->readInt64()); break;
        case OdDxfCode::kDouble:
        case OdDxfCode::kAngle: value = real(pFiler->readDouble()); break;
        case OdDxfCode::kPoint:
        {
          OdGePoint3d point;
          pFiler->readPoint3d(point);
          value = real(point.x) + "," + real(point.y) + "," + real(point.z);
          break;
        }
        case OdDxfCode::kBinaryChunk:
        {
          OdBinaryData chunk;
          pFiler->readBinaryChunk(chunk);
          value = std::to_string(chunk.size()) + " bytes";
          break;
        }
        case OdDxfCode::kHandle:
        case OdDxfCode::kObjectId:
        case OdDxfCode::kSoftPointerId:
        case OdDxfCode::kHardPointerId:
        case OdDxfCode::kSoftOwnershipId:
        case OdDxfCode::kHardOwnershipId:
        {
          char buffer[32];
          std::snprintf(buffer, sizeof(buffer), "%llX", (unsigned long long)OdUInt64(pFiler->readHandle()));
          value = buffer;
          break;
        }
        default: value = narrow(pFiler->readString()); break;
      }
      groups.push_back(Group{code, value});
      if (code == 0 && value == "EOF") break;
    }
    catch (const OdError& error)
    {
      ADD_FAILURE() << "read after group " << groups.size() << " (" << (groups.empty() ? 0 : groups.back().code)
                    << " " << (groups.empty() ? "" : groups.back().value) << "): " << narrow(error.description());
      break;
    }
    return groups;
  }

  // The names of the sections, in file order.
  static std::vector<std::string> sections(const Groups& groups)
  {
    std::vector<std::string> names;
    for (size_t i = 0; i + 1 < groups.size(); ++i)
      if (groups[i] == Group{0, "SECTION"} && groups[i + 1].code == 2) names.push_back(groups[i + 1].value);
    return names;
  }
  // The groups of the named section, without its framing.
  static Groups section(const Groups& groups, const std::string& name)
  {
    Groups out;
    for (size_t i = 0; i + 1 < groups.size(); ++i)
    {
      if (!(groups[i] == Group{0, "SECTION"} && groups[i + 1] == Group{2, name})) continue;
      for (size_t j = i + 2; j < groups.size() && !(groups[j] == Group{0, "ENDSEC"}); ++j) out.push_back(groups[j]);
    }
    return out;
  }
  // The groups of each record that starts with 0 and the type and has a
  // group of the code and value (the name).
  static Groups record(const Groups& groups, const std::string& type, int code, const std::string& value)
  {
    for (size_t i = 0; i < groups.size(); ++i)
    {
      if (!(groups[i] == Group{0, type})) continue;
      size_t end = i + 1;
      while (end < groups.size() && groups[end].code != 0) ++end;
      Groups rec(groups.begin() + i, groups.begin() + end);
      for (const Group& g : rec)
        if (g.code == code && g.value == value) return rec;
    }
    return Groups();
  }
  static std::string value(const Groups& rec, int code)
  {
    for (const Group& g : rec)
      if (g.code == code) return g.value;
    return "-";
  }

  template <class TTable, class TRecord>
  OdDbObjectId addRecord(const OdDbObjectId& tableId, const wchar_t* name, std::function<void(TRecord*)> fill)
  {
    OdSmartPtr<TTable> pTable = tableId.openObjectOrThrow(kOpenForWrite);
    OdSmartPtr<TRecord> pRecord = TRecord::createObject();
    pRecord->setName(OdString(name));
    fill(pRecord);
    return pTable->add(pRecord);
  }

  // Layers, linetypes, text and dimension styles, an empty block, a
  // dictionary with an xrecord.
  void addRecords()
  {
    const OdDbObjectId dashed = addRecord<OdDbLinetypeTable, OdDbLinetypeTableRecord>(
        m_pDb->getLinetypeTableId(), L"Dashed", [](OdDbLinetypeTableRecord* p) {
          p->setDescription(OdString(L"- - -"));
          p->setNumDashes(2);
          p->setDashLengthAt(0, 0.5);
          p->setDashLengthAt(1, -0.25);
          p->setPatternLength(0.75);
        });
    addRecord<OdDbLayerTable, OdDbLayerTableRecord>(m_pDb->getLayerTableId(), L"Walls",
                                                    [&](OdDbLayerTableRecord* p) {
                                                      p->setColorIndex(5);
                                                      p->setLinetypeObjectId(dashed);
                                                    });
    addRecord<OdDbTextStyleTable, OdDbTextStyleTableRecord>(m_pDb->getTextStyleTableId(), L"Mono",
                                                            [](OdDbTextStyleTableRecord* p) {
                                                              p->setFileName(OdString(L"monos.shx"));
                                                              p->setTextSize(2.5);
                                                            });
    addRecord<OdDbDimStyleTable, OdDbDimStyleTableRecord>(m_pDb->getDimStyleTableId(), L"Mine",
                                                          [](OdDbDimStyleTableRecord* p) {
                                                            p->setDimscale(4.0);
                                                            p->setDimtxt(0.3);
                                                          });
    addRecord<OdDbBlockTable, OdDbBlockTableRecord>(
        m_pDb->getBlockTableId(), L"Door", [](OdDbBlockTableRecord* p) { p->setOrigin(OdGePoint3d(1, 2, 0)); });

    OdDbDictionaryPtr pNod = m_pDb->getNamedObjectsDictionaryId().openObjectOrThrow(kOpenForWrite);
    OdDbDictionaryPtr pMine = OdDbDictionary::createObject();
    pNod->setAt(OdString(L"MY_DATA"), pMine);
    OdDbXrecordPtr pXrec = OdDbXrecord::createObject();
    m_entryId = pMine->setAt(OdString(L"Entry"), pXrec);
    OdResBufPtr pFirst = OdResBuf::newResBuf(1);
    pFirst->setString(OdString(L"hello"));
    OdResBufPtr pReal = OdResBuf::newResBuf(40);
    pReal->setDouble(2.5);
    OdResBufPtr pShort = OdResBuf::newResBuf(70);
    pShort->setInt16(7);
    pFirst->setNext(pReal);
    pReal->setNext(pShort);
    pXrec->setResBufChain(pFirst);
  }

  OdStaticRxObject<Services> m_host;
  OdDbDatabasePtr m_pDb;
  OdDbObjectId m_entryId;
};

// The sections and tables each version gets; EOF closes every file.
TEST_F(DxfWriterTest, SectionsAndTablesByVersion)
{
  struct Case
  {
    int version;
    std::vector<std::string> sections;
    std::vector<std::string> tables;
  };
  const std::vector<std::string> r12Tables = {"VPORT", "LTYPE", "LAYER", "STYLE", "VIEW", "UCS", "APPID", "DIMSTYLE"};
  std::vector<std::string> tables = r12Tables;
  tables.push_back("BLOCK_RECORD");
  const std::vector<std::string> full = {"HEADER", "CLASSES", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS"};
  for (const Case& c : {Case{16, {"HEADER", "TABLES", "BLOCKS", "ENTITIES"}, r12Tables}, Case{21, full, tables},
                        Case{23, full, tables}, Case{33, full, tables}})
  {
    SCOPED_TRACE(c.version);
    for (int fileType : {1, 2})
    {
      const Groups groups = readGroups(save(fileType, c.version), fileType == 2, c.version);
      EXPECT_EQ(c.sections, sections(groups));
      std::vector<std::string> written;
      const Groups tablesSection = section(groups, "TABLES");
      for (size_t i = 0; i + 1 < tablesSection.size(); ++i)
        if (tablesSection[i] == Group{0, "TABLE"}) written.push_back(tablesSection[i + 1].value);
      EXPECT_EQ(c.tables, written);
      ASSERT_FALSE(groups.empty());
      EXPECT_TRUE(groups.back() == (Group{0, "EOF"}));
    }
  }
}

// ASCII and binary files of one version hold the same groups; the records
// added carry their values into the file, and what R12 cannot hold is left
// out.
TEST_F(DxfWriterTest, RecordsWrittenAndReadBackByFormatAndVersion)
{
  // Each form from a drawing of its own: a save may leave objects with new
  // handles behind.
  auto savedGroups = [&](int fileType, int version) {
    m_pDb = m_host.createDatabase(true, 0);
    addRecords();
    return readGroups(save(fileType, version), fileType == 2, version);
  };
  for (int version : {16, 23, 33})
  {
    SCOPED_TRACE(version);
    const Groups ascii = savedGroups(1, version);
    const Groups binary = savedGroups(2, version);
    ASSERT_EQ(ascii.size(), binary.size());
    // The two saves come from two drawings made one after the other: their
    // times and identities differ, nothing else may.
    auto differsByDrawing = [](const Groups& groups, size_t i) {
      if (i == 0 || groups[i - 1].code != 9) return false;
      const std::string& name = groups[i - 1].value;
      return name.compare(0, 3, "$TD") == 0 ||
             (name.size() > 4 && name.compare(name.size() - 4, 4, "GUID") == 0);
    };
    // Files of R14 and older hold record names in upper case.
    auto named = [version](std::string name) {
      if (version <= 21)
        for (char& c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
      return name;
    };
    for (size_t i = 0; i < ascii.size(); ++i)
    {
      if (differsByDrawing(ascii, i)) continue;
      EXPECT_TRUE(ascii[i] == binary[i]) << i << ": " << ascii[i].code << " " << ascii[i].value << " / "
                                         << binary[i].code << " " << binary[i].value;
    }

    const Groups tablesSection = section(ascii, "TABLES");
    const Groups layer = record(tablesSection, "LAYER", 2, named("Walls"));
    ASSERT_FALSE(layer.empty());
    EXPECT_EQ("5", value(layer, 62));
    EXPECT_EQ(named("Dashed"), value(layer, 6));
    const Groups linetype = record(tablesSection, "LTYPE", 2, named("Dashed"));
    ASSERT_FALSE(linetype.empty());
    EXPECT_EQ("- - -", value(linetype, 3));
    EXPECT_EQ("2", value(linetype, 73));
    EXPECT_EQ("0.75", value(linetype, 40));
    const Groups style = record(tablesSection, "STYLE", 2, named("Mono"));
    ASSERT_FALSE(style.empty());
    EXPECT_EQ("monos.shx", value(style, 3));
    EXPECT_EQ("2.5", value(style, 40));
    const Groups dimstyle = record(tablesSection, "DIMSTYLE", 2, named("Mine"));
    ASSERT_FALSE(dimstyle.empty());
    EXPECT_EQ("4", value(dimstyle, 40));
    EXPECT_EQ("0.3", value(dimstyle, 140));

    const Groups blocks = section(ascii, "BLOCKS");
    const Groups door = record(blocks, "BLOCK", 2, named("Door"));
    ASSERT_FALSE(door.empty());
    EXPECT_EQ("1,2,0", value(door, 10));
    EXPECT_FALSE(record(blocks, "ENDBLK", 8, "0").empty());
    // The spaces have their blocks, under their R12 names in R12 files.
    EXPECT_FALSE(record(blocks, "BLOCK", 2, version > 16 ? "*Model_Space" : "$MODEL_SPACE").empty());
    EXPECT_FALSE(record(blocks, "BLOCK", 2, version > 16 ? "*Paper_Space" : "$PAPER_SPACE").empty());

    const Groups objects = section(ascii, "OBJECTS");
    if (version == 16)
    {
      EXPECT_TRUE(objects.empty());
      continue;
    }
    // The named objects dictionary first, then what it owns, each once.
    ASSERT_FALSE(objects.empty());
    EXPECT_TRUE(objects[0] == (Group{0, "DICTIONARY"}));
    const Groups entry = record(objects, "XRECORD", 1, "hello");
    ASSERT_FALSE(entry.empty());
    EXPECT_EQ("2.5", value(entry, 40));
    EXPECT_EQ("7", value(entry, 70));
    std::set<std::string> handles;
    for (size_t i = 0; i + 1 < objects.size(); ++i)
    {
      if (objects[i].code == 0 && objects[i + 1].code == 5)
      {
        EXPECT_TRUE(handles.insert(objects[i + 1].value).second) << objects[i + 1].value;
      }
    }
    // Every handle that OBJECTS owns through a dictionary entry is there.
    const Groups nod = record(objects, "DICTIONARY", 3, "MY_DATA");
    ASSERT_FALSE(nod.empty());
    for (const Group& g : nod)
    {
      if (g.code == 350 || g.code == 360)
      {
        EXPECT_EQ(1u, handles.count(g.value)) << g.value;
      }
    }
  }
}

// Saving leaves the database as it was: the data version comes back, the
// records stay, and a second save writes the same file.
TEST_F(DxfWriterTest, DatabaseKeepsItsContentAcrossSaves)
{
  addRecords();
  int maintenance = 0;
  // Nothing of one save keeps objects out of the next.
  auto codes = [&](const std::string& bytes) {
    std::vector<int> out;
    for (const Group& g : readGroups(bytes, false, 33)) out.push_back(g.code);
    return out;
  };
  const std::vector<int> first = codes(save(1, 33));
  EXPECT_EQ(first, codes(save(1, 33)));
  save(1, 23);
  EXPECT_EQ(33, m_pDb->dataVersion(&maintenance));
  EXPECT_EQ(4, maintenance);
  save(2, 16);
  EXPECT_EQ(33, m_pDb->dataVersion());
  EXPECT_EQ(16, m_pDb->lastSaveVersion(&maintenance));
  EXPECT_EQ(0, maintenance);
  EXPECT_EQ(OdString(L"C:/drawings/out.dxf"), m_pDb->getFilename());
  OdDbLayerTablePtr pLayers = m_pDb->getLayerTableId().openObjectOrThrow();
  EXPECT_FALSE(pLayers->getRecordId(OdString(L"Walls")).isNull());
  EXPECT_FALSE(m_entryId.isErased());
}

// An object that two owners reference is written once.
TEST_F(DxfWriterTest, SharedOwnedObjectWrittenOnce)
{
  addRecords();
  {
    OdDbDictionaryPtr pNod = m_pDb->getNamedObjectsDictionaryId().openObjectOrThrow(kOpenForWrite);
    OdDbDictionaryPtr pOther = OdDbDictionary::createObject();
    pNod->setAt(OdString(L"OTHER"), pOther);
    pOther->setAt(OdString(L"Again"), m_entryId.openObjectOrThrow(kOpenForWrite));
  }
  const Groups objects = section(readGroups(save(1, 33), false, 33), "OBJECTS");
  int count = 0;
  for (size_t i = 0; i < objects.size(); ++i)
  {
    if (!(objects[i] == Group{0, "XRECORD"})) continue;
    for (size_t j = i + 1; j < objects.size() && objects[j].code != 0; ++j)
      if (objects[j] == Group{1, "hello"}) ++count;
  }
  EXPECT_EQ(1, count);
}

// The binary form starts with its 22-byte sentinel; the ASCII form writes
// reals with the precision of the save, the binary form keeps them whole.
TEST_F(DxfWriterTest, FileFormsAndRealPrecision)
{
  const std::string bytes = save(2, 33);
  const char sentinel[] = "AutoCAD Binary DXF\r\n\x1a";
  ASSERT_GT(bytes.size(), 22u);
  EXPECT_EQ(std::string(sentinel, 22), bytes.substr(0, 22));
  EXPECT_EQ(0u, save(1, 33).find("  0\r\nSECTION\r\n"));

  addRecord<OdDbTextStyleTable, OdDbTextStyleTableRecord>(
      m_pDb->getTextStyleTableId(), L"Exact", [](OdDbTextStyleTableRecord* p) { p->setTextSize(2.123456789); });
  struct Case
  {
    int fileType, precision;
    const char* size;
  };
  for (const Case& c : {Case{1, 16, "2.123456789"}, Case{1, 4, "2.1235"}, Case{2, 4, "2.123456789"}})
  {
    SCOPED_TRACE(c.precision);
    const Groups groups = readGroups(save(c.fileType, 33, false, c.precision), c.fileType == 2, 33);
    EXPECT_EQ(c.size, value(record(section(groups, "TABLES"), "STYLE", 2, "Exact"), 40));
  }
}

// The preview in THUMBNAILIMAGE: 127-byte chunks from version 23 on, only
// when the save asks for a thumbnail and there are bytes.
TEST_F(DxfWriterTest, ThumbnailChunksByVersionAndSize)
{
  struct Case
  {
    int version;
    bool request;
    OdUInt32 size;
    std::vector<std::string> chunks;  // empty: no section
  };
  for (const Case& c : {Case{33, true, 254, {"127 bytes", "127 bytes"}}, Case{33, true, 128, {"127 bytes", "1 bytes"}},
                        Case{23, true, 127, {"127 bytes"}}, Case{33, true, 0, {}}, Case{21, true, 200, {}},
                        Case{33, false, 200, {}}})
  {
    SCOPED_TRACE(std::to_string(c.version) + " " + std::to_string(c.size));
    std::vector<OdUInt8> bytes(c.size + 1, 0x42);
    m_pDb->setThumbnailBitmap(bytes.data(), c.size);
    m_pDb->setKeepStoredThumbnail(true);
    for (int fileType : {1, 2})
    {
      const Groups groups = readGroups(save(fileType, c.version, c.request), fileType == 2, c.version);
      const Groups thumbnail = section(groups, "THUMBNAILIMAGE");
      std::vector<std::string> chunks;
      for (const Group& g : thumbnail)
        if (g.code == 310) chunks.push_back(g.value);
      EXPECT_EQ(c.chunks, chunks);
      if (!c.chunks.empty())
      {
        EXPECT_EQ(std::to_string(c.size), value(thumbnail, 90));
        // The preview is the last section before EOF.
        EXPECT_EQ("THUMBNAILIMAGE", sections(groups).back());
      }
    }
  }
}

// The custom classes of the drawing in CLASSES: 280 tells whether the class
// is registered now, 91 comes from version 24 on, 281 marks entities.
TEST_F(DxfWriterTest, ClassRecordsOfTheClassMap)
{
  OdSmartPtr<OdProxyClass> pMissing = OdRxObjectImpl<OdProxyClass>::createObject();
  pMissing->m_className = L"MyMissingThing";
  pMissing->m_dxfName = L"MYTHING";
  pMissing->m_appName = L"MyApp";
  pMissing->m_proxyFlags = 0x8001;
  pMissing->m_isEntity = true;
  m_pDb->addClass(pMissing, false);
  m_pDb->addClass(OdDbXrecord::classDesc(), false);

  for (int version : {21, 23, 25, 33})
  {
    SCOPED_TRACE(version);
    const Groups classes = section(readGroups(save(1, version), false, version), "CLASSES");
    const Groups missing = record(classes, "CLASS", 2, "MyMissingThing");
    ASSERT_FALSE(missing.empty());
    EXPECT_EQ("MYTHING", value(missing, 1));
    EXPECT_EQ("MyApp", value(missing, 3));
    EXPECT_EQ("1", value(missing, 280));
    EXPECT_EQ("1", value(missing, 281));
    EXPECT_EQ(version > 19 ? "1" : "32769", value(missing, 90));
    EXPECT_EQ(version > 23, value(missing, 91) != "-");
    const Groups xrecord = record(classes, "CLASS", 2, "AcDbXrecord");
    ASSERT_FALSE(xrecord.empty());
    EXPECT_EQ("0", value(xrecord, 280));
    EXPECT_EQ("0", value(xrecord, 281));
  }
}

// The events of a save that succeeds and of one whose stream fails; the
// failed save changes neither the file name nor the last saved version.
TEST_F(DxfWriterTest, EventsAndStreamErrors)
{
  OdSmartPtr<EventLog> pLog = OdRxObjectImpl<EventLog>::createObject();
  odrxLookupEvent()->addReactor(pLog);
  save(1, 33);
  const std::vector<std::string> ok = {"beginSave C:/drawings/out.dxf", "beginDxfOut", "dxfOutComplete",
                                       "saveComplete C:/drawings/out.dxf"};
  EXPECT_EQ(ok, pLog->events);

  const std::string full = save(2, 23);
  for (int fileType : {1, 2})
  {
    for (OdUInt64 limit : {OdUInt64(0), OdUInt64(10), OdUInt64(full.size() / 2), OdUInt64(full.size() - 1)})
    {
      SCOPED_TRACE(std::to_string(fileType) + " " + std::to_string(limit));
      pLog->events.clear();
      OdStaticRxObject<LimitedStream> stream;
      stream.limit = limit;
      stream.name = L"C:/other.dxf";
      EXPECT_EQ(eFileWriteError, errorCode([&] { m_pDb->writeFile(&stream, fileType, 23, false, 16); }));
      // The binary sentinel goes to the stream before the writer starts.
      std::vector<std::string> failed = {"beginSave C:/other.dxf", "beginDxfOut", "abortDxfOut",
                                         "abortSave"};
      if (fileType == 2 && limit < 22) failed = {"beginSave C:/other.dxf", "abortSave"};
      EXPECT_EQ(failed, pLog->events);
      EXPECT_EQ(OdString(L"C:/drawings/out.dxf"), m_pDb->getFilename());
      EXPECT_EQ(23, m_pDb->lastSaveVersion());
      EXPECT_EQ(33, m_pDb->dataVersion());
    }
  }
  // After the failures a save writes the whole file again.
  const Groups again = readGroups(save(2, 23), true, 23);
  EXPECT_EQ(sections(readGroups(full, true, 23)), sections(again));
  ASSERT_FALSE(again.empty());
  EXPECT_TRUE(again.back() == (Group{0, "EOF"}));
  odrxLookupEvent()->removeReactor(pLog);
}

// Types and versions without a writer; a null stream fails before any event.
TEST_F(DxfWriterTest, UnwritableTypesAndVersions)
{
  OdSmartPtr<EventLog> pLog = OdRxObjectImpl<EventLog>::createObject();
  odrxLookupEvent()->addReactor(pLog);
  struct Case
  {
    int fileType, version;
    OdResult expected;
  };
  for (const Case& c : {Case{0, 22, eInvalidFileVersion}, Case{0, 17, eInvalidFileVersion},
                        Case{0, 34, eInvalidFileVersion}, Case{0, 33, eNotImplementedYet}, Case{3, 33, eInvalidInput},
                        Case{-1, 23, eInvalidInput}})
  {
    SCOPED_TRACE(std::to_string(c.fileType) + " " + std::to_string(c.version));
    pLog->events.clear();
    OdStaticRxObject<LimitedStream> stream;
    EXPECT_EQ(c.expected, errorCode([&] { m_pDb->writeFile(&stream, c.fileType, c.version, false, 16); }));
    const std::vector<std::string> aborted = {"beginSave C:/drawings/out.dxf", "abortSave"};
    EXPECT_EQ(aborted, pLog->events);
    EXPECT_EQ(33, m_pDb->dataVersion());
    EXPECT_EQ(0, m_pDb->lastSaveVersion());
  }
  pLog->events.clear();
  EXPECT_EQ(eInvalidInput, errorCode([&] { m_pDb->writeFile(nullptr, 1, 33, false, 16); }));
  EXPECT_TRUE(pLog->events.empty());
  odrxLookupEvent()->removeReactor(pLog);
}

// The writer answers no object when asked to load one and makes itself the
// controller of its filer.
TEST_F(DxfWriterTest, WriterIsTheControllerOfItsFiler)
{
  OdSmartPtr<OdDbDxfFiler> pFiler = OdRxObjectImpl<OdDbAsciiDxfFilerImpl>::createObject();
  {
    OdDbDxfWriterPtr pWriter(new OdDbDxfWriter(pFiler), kOdRxObjAttach);
    EXPECT_EQ(pWriter.get(), pFiler->controller());
    EXPECT_EQ(pFiler.get(), pWriter->filer());
    EXPECT_TRUE(pWriter->loadObject().isNull());
    EXPECT_EQ(33, pWriter->dwgVersion());
    EXPECT_TRUE(pWriter->getRxClass()->isDerivedFrom(OdDbFilerController::classDesc()));
  }
  EXPECT_EQ(nullptr, pFiler->controller());
}
}  // namespace

namespace
{
// System services that open named files from memory.
class MemoryFileServices : public dbservices::TestSystemServices
{
 public:
  std::map<std::wstring, std::string> files;
  std::vector<std::wstring> opened;
  OdStreamBufPtr createFile(const OdString& fileName, OdUInt32 accessMode, OdUInt32 shareMode,
                            OdUInt32 creationDisposition) override
  {
    EXPECT_EQ(0xC0000000u, accessMode);
    EXPECT_EQ(0x10u, shareMode);
    EXPECT_EQ(4u, creationDisposition);
    const std::wstring name(fileName.c_str());
    opened.push_back(name);
    OdSmartPtr<LimitedStream> pStream = OdRxObjectImpl<LimitedStream>::createObject();
    pStream->data = files[name];
    pStream->name = fileName;
    return OdStreamBufPtr(pStream.get());
  }
};

// The checks of an incremental save come before anything is written; a save
// that passes them is a DWG save of version 33.
TEST_F(DxfWriterTest, IncrementalSaveChecksTheFile)
{
  OdStaticRxObject<MemoryFileServices> services;
  services.files[L"C:/short.dwg"] = std::string(24, 'A').replace(0, 2, "AC");
  services.files[L"C:/text.dxf"] = "  0\r\nSECTION\r\n  2\r\nHEADER\r\n  0\r\nENDSEC\r\n";
  services.files[L"C:/drawings/out.dxf"] = "AC1032" + std::string(40, '\0');
  services.files[L"C:/other.dwg"] = "AC1032" + std::string(40, '\0');
  odrxSetSystemServices(&services);
  save(1, 33);  // the database's file name becomes C:/drawings/out.dxf
  struct Case
  {
    const wchar_t* file;
    const char* message;  // null: the DWG writer's error
  };
  for (const Case& c : {Case{L"C:/short.dwg", "Can't save incrementally to an empty stream!"},
                        Case{L"C:/text.dxf", "Can't save incrementally to a non-dwg stream!"},
                        Case{L"C:/other.dwg", "Can't save incrementally using the specified path!"},
                        Case{L"C:/drawings/out.dxf", nullptr}})
  {
    SCOPED_TRACE(narrow(OdString(c.file)));
    try
    {
      oddbSaveIncremental(m_pDb, OdString(c.file), false);
      ADD_FAILURE() << "saved";
    }
    catch (const OdError& error)
    {
      if (c.message)
        EXPECT_EQ(c.message, narrow(error.description()));
      else
        EXPECT_EQ(eNotImplementedYet, error.code());
    }
    EXPECT_FALSE(impl()->m_incrementalSaveRunning);
    EXPECT_FALSE(impl()->m_incrementalSaveInPlace);
  }
  EXPECT_EQ(4u, services.opened.size());
  odrxSetSystemServices(&m_services);
}
}  // namespace

namespace
{
// The writer on its own over an ASCII filer: the contents as they are, in
// the version the database's data follow.
std::string writeDirectly(OdDbDatabase* pDb, const std::function<void(OdDbDxfWriter&)>& before = nullptr)
{
  OdStaticRxObject<LimitedStream> stream;
  OdSmartPtr<OdDbDxfFiler> pFiler = OdRxObjectImpl<OdDbAsciiDxfFilerImpl>::createObject();
  OdDbDxfWriterPtr pWriter(new OdDbDxfWriter(pFiler), kOdRxObjAttach);
  pWriter->setStreamWithInfo(&stream, nullptr);
  if (before) before(*pWriter);
  pWriter->writeDatabase(pDb);
  return stream.data;
}

// Versions before R13 have fewer tables and keep the spaces out of BLOCKS;
// paper space entities come with version 14.
TEST_F(DxfWriterTest, OldVersionsLeaveTablesAndSpacesOut)
{
  struct Case
  {
    int version;
    std::vector<std::string> tables;
    bool spaceBlocks;
  };
  for (const Case& c : {Case{11, {"LTYPE", "LAYER", "STYLE", "VIEW"}, false},
                        Case{13, {"VPORT", "LTYPE", "LAYER", "STYLE", "VIEW", "UCS"}, false},
                        Case{14, {"VPORT", "LTYPE", "LAYER", "STYLE", "VIEW", "UCS", "APPID", "DIMSTYLE"}, true}})
  {
    SCOPED_TRACE(c.version);
    m_pDb->setDataVersion(c.version, 0);
    Groups groups;
    for (const auto& g : dxf_round_trip::groupsOf(writeDirectly(m_pDb))) groups.push_back(Group{g.first, g.second});
    std::vector<std::string> written;
    const Groups tablesSection = section(groups, "TABLES");
    for (size_t i = 0; i + 1 < tablesSection.size(); ++i)
      if (tablesSection[i] == Group{0, "TABLE"}) written.push_back(tablesSection[i + 1].value);
    EXPECT_EQ(c.tables, written);
    const std::vector<std::string> expected = {"HEADER", "TABLES", "BLOCKS", "ENTITIES"};
    EXPECT_EQ(expected, sections(groups));
    EXPECT_EQ(c.spaceBlocks, !record(section(groups, "BLOCKS"), "BLOCK", 2, "*Paper_Space").empty());
  }
  m_pDb->setDataVersion(33, 4);
}

// An erased object in the queue is passed over and the walk goes on.
TEST_F(DxfWriterTest, ErasedQueuedObjectIsSkipped)
{
  addRecords();
  OdDbXrecordPtr pLoose = OdDbXrecord::createObject();
  const OdDbObjectId looseId = m_pDb->addObject(pLoose);
  OdResBufPtr pText = OdResBuf::newResBuf(1);
  pText->setString(OdString(L"erased"));
  pLoose->setResBufChain(pText);
  pLoose->erase(true);
  pLoose.release();
  const std::string text = writeDirectly(m_pDb, [&](OdDbDxfWriter& writer) { writer.objectQueue().append(looseId); });
  EXPECT_EQ(std::string::npos, text.find("erased"));
  EXPECT_NE(std::string::npos, text.find("hello"));
}
}  // namespace

namespace
{
// What a save must leave as it was: every live object by handle with its
// class and groups, the class list and the handle seed.
typedef std::map<std::string, std::string> DatabaseState;
DatabaseState databaseState(OdDbDatabase* pDb)
{
  OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(pDb);
  DatabaseState state;
  OdStaticRxObject<OdDbFilerController> controller;
  OdStubBTree::Iterator it;
  for (it.start(pImpl->m_stubs); !it.done(); it.next())
  {
    OdDbObjectId id(it.stub());
    if (id.isErased()) continue;
    OdDbObjectPtr pObject = id.openObject(kOpenForRead);
    if (pObject.isNull()) continue;
    char handle[32];
    std::snprintf(handle, sizeof(handle), "%llX", (unsigned long long)OdUInt64(id.getHandle()));
    state[handle] = narrow(pObject->getRxClass()->name()) + "\n" +
                    dxf_round_trip::writeAscii(controller, pDb, pObject, 33);
  }
  // Writing marks the objects as saved; the next look must see them again.
  for (it.start(pImpl->m_stubs); !it.done(); it.next()) it.stub()->clearFlags(OdDbStub::kSaved);
  for (const auto& item : pImpl->m_classDict.items()) state["classes"] += narrow(item.getKey()) + "\n";
  char seed[32];
  std::snprintf(seed, sizeof(seed), "%llX", (unsigned long long)OdUInt64(pImpl->handleSeedForSave()));
  state["seed"] = seed;
  return state;
}

// The entries that differ, for the failure message.
std::string stateDifferences(const DatabaseState& before, const DatabaseState& after)
{
  std::string out;
  for (const auto& entry : before)
  {
    auto found = after.find(entry.first);
    if (found == after.end())
      out += "gone: " + entry.first + " " + entry.second + "\n";
    else if (found->second != entry.second)
    {
      // The lines only one side has, with the position where the sides part.
      std::istringstream was(entry.second), now(found->second);
      std::vector<std::string> wasLines, nowLines;
      for (std::string line; std::getline(was, line);) wasLines.push_back(line);
      for (std::string line; std::getline(now, line);) nowLines.push_back(line);
      size_t same = 0;
      while (same < wasLines.size() && same < nowLines.size() && wasLines[same] == nowLines[same]) ++same;
      out += "changed: " + entry.first + " after line " + std::to_string(same) + "\n";
      std::multiset<std::string> left(wasLines.begin(), wasLines.end());
      for (const std::string& line : nowLines)
      {
        auto at = left.find(line);
        if (at != left.end())
          left.erase(at);
        else
          out += "+" + line + "\n";
      }
      for (const std::string& line : left) out += "-" + line + "\n";
    }
  }
  for (const auto& entry : after)
    if (!before.count(entry.first)) out += "new: " + entry.first + " " + entry.second + "\n";
  return out;
}

// The groups of a written file with what each save sets anew masked: the
// header's times and GUIDs, the handle seed and the handles (the objects a
// conversion makes take new handles each time).
Groups withoutSaveStamps(const Groups& groups)
{
  static const std::set<std::string> stamps = {"$TDUPDATE", "$TDUUPDATE", "$TDINDWG", "$TDUSRTIMER",
                                               "$FINGERPRINTGUID", "$VERSIONGUID", "$HANDSEED"};
  Groups out;
  bool maskNext = false;
  for (const Group& g : groups)
  {
    const int type = oddbDxfCodeType(g.code);
    const bool handle = type == OdDxfCode::kHandle || type == OdDxfCode::kObjectId ||
                        type == OdDxfCode::kSoftPointerId || type == OdDxfCode::kHardPointerId ||
                        type == OdDxfCode::kSoftOwnershipId || type == OdDxfCode::kHardOwnershipId;
    out.push_back(Group{g.code, maskNext || handle ? "*" : g.value});
    maskNext = g.code == 9 && stamps.count(g.value) != 0;
  }
  return out;
}

// A save to R12, R2000 or R2018, as DWG or as ASCII or binary DXF, leaves
// the objects and the class list as they were: records renamed for old
// versions get their names back, objects the conversion made (extension
// dictionaries with their round-trip data among them) are erased again, and
// so are the classes listed for them. A DWG save whose writer fails undoes
// its conversion just the same.
TEST_F(DxfWriterTest, SaveLeavesTheDatabaseAsItWas)
{
  addRecords();
  // A name longer and wider than old versions hold.
  addRecord<OdDbLayerTable, OdDbLayerTableRecord>(m_pDb->getLayerTableId(), L"Outer walls of the north wing",
                                                  [](OdDbLayerTableRecord*) {});
  for (int round = 0; round < 2; ++round)
    for (int fileType : {0, 1, 2})
      for (int version : {16, 23, 33})
      {
        SCOPED_TRACE(std::to_string(round) + ": " + std::to_string(fileType) + " " + std::to_string(version));
        DatabaseState before = databaseState(m_pDb);
        OdStaticRxObject<LimitedStream> stream;
        try
        {
          m_pDb->writeFile(&stream, fileType, version, false, 16);
        }
        catch (const OdError& error)
        {
          // Only the DWG writers may be missing.
          EXPECT_EQ(0, fileType);
          EXPECT_EQ(eNotImplementedYet, error.code());
        }
        DatabaseState after = databaseState(m_pDb);
        // Handles the conversion took stay taken.
        before.erase("seed");
        after.erase("seed");
        EXPECT_EQ("", stateDifferences(before, after));
        if (fileType == 0) continue;
        // Nothing of the first save shows in the second one's file.
        const Groups first = readGroups(stream.data, fileType == 2, version);
        EXPECT_EQ(withoutSaveStamps(first), withoutSaveStamps(readGroups(save(fileType, version), fileType == 2, version)));
      }
}
}  // namespace

namespace
{
// A save to R14 or older marks the xref blocks whose dependent records have
// names too long for such files: the records of a marked block are written
// with the block's prefix cut short. Afterwards the names are back and no mark
// stays.
TEST_F(DxfWriterTest, LongXrefDependentNamesAreCutForOldVersions)
{
  const OdDbObjectId xrefId = addRecord<OdDbBlockTable, OdDbBlockTableRecord>(
      m_pDb->getBlockTableId(), L"XREFBLOCKNAME", [](OdDbBlockTableRecord*) {});
  const OdDbObjectId layerId = addRecord<OdDbLayerTable, OdDbLayerTableRecord>(
      m_pDb->getLayerTableId(), L"XREFBLOCKNAME|ANOTHER_TAIL_THAT_IS_LONG", [](OdDbLayerTableRecord*) {});
  {
    OdDbSymbolTableRecordPtr pLayer = layerId.openObjectOrThrow(kOpenForWrite);
    OdDbSymbolTableRecordImpl::getImpl(pLayer)->setXrefBlockId(xrefId, pLayer);
  }
  const Groups groups = readGroups(save(1, 21), false, 21);
  EXPECT_FALSE(record(section(groups, "TABLES"), "LAYER", 2, "XREF|ANOTHER_TAIL_THAT_IS_LONG").empty());
  OdDbLayerTableRecordPtr pLayer = layerId.openObjectOrThrow();
  EXPECT_EQ(OdString(L"XREFBLOCKNAME|ANOTHER_TAIL_THAT_IS_LONG"), pLayer->name());
  EXPECT_FALSE(static_cast<OdDbStub*>(xrefId)->hasFlags(OdDbStub::kLongXrefNames));
}
}  // namespace

// A long extended record comes back item for item in both forms: reading
// stores its items a batch at a time.
TEST_F(DxfWriterTest, LongXrecordReadsBackWhole)
{
  const int kItems = 5000;
  {
    OdDbDictionaryPtr pNod = m_pDb->getNamedObjectsDictionaryId().openObjectOrThrow(kOpenForWrite);
    OdDbXrecordPtr pXrec = OdDbXrecord::createObject();
    pNod->setAt(OdString(L"LONG"), pXrec);
    OdResBufPtr pHead, pTail;
    for (int i = 0; i < kItems; ++i)
    {
      OdResBufPtr pRb;
      if (i % 3 == 0)
      {
        pRb = OdResBuf::newResBuf(1);
        pRb->setString(OdString().format(L"item %d", i));
      }
      else if (i % 3 == 1)
      {
        pRb = OdResBuf::newResBuf(40);
        pRb->setDouble(i + 0.25);
      }
      else
      {
        pRb = OdResBuf::newResBuf(10);
        pRb->setPoint3d(OdGePoint3d(i, -i, 0.5));
      }
      if (pHead.isNull())
        pHead = pRb;
      else
        pTail->setNext(pRb);
      pTail = pRb;
    }
    ASSERT_EQ(eOk, pXrec->setResBufChain(pHead));
  }
  for (int fileType : {1, 2})
  {
    SCOPED_TRACE(fileType);
    std::string bytes = save(fileType, 33);
    OdStreamBufPtr pIn = OdFlatMemStream::createNew(&bytes[0], bytes.size());
    OdDbDatabasePtr pBack = m_host.readFile(pIn.get());
    OdDbDictionaryPtr pNod = pBack->getNamedObjectsDictionaryId().openObjectOrThrow();
    OdDbXrecordPtr pXrec = pNod->getAt(OdString(L"LONG")).openObjectOrThrow();
    int i = 0;
    for (OdResBufPtr p = pXrec->resBufChain(); !p.isNull(); p = p->next(), ++i)
    {
      ASSERT_LT(i, kItems);
      if (i % 3 == 0)
      {
        ASSERT_EQ(1, p->restype());
        EXPECT_EQ(OdString().format(L"item %d", i), p->getString());
      }
      else if (i % 3 == 1)
      {
        ASSERT_EQ(40, p->restype());
        EXPECT_EQ(i + 0.25, p->getDouble());
      }
      else
      {
        ASSERT_EQ(10, p->restype());
        EXPECT_EQ(OdGePoint3d(i, -i, 0.5), p->getPoint3d());
      }
    }
    EXPECT_EQ(kItems, i);
  }
}
