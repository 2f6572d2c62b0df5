// Font table, font mapper and font services: keys and the cache, mapping
// files, where each text style's fonts come from, the TrueType face index and
// the substitution warnings.
#include <cstdlib>

#include "FontServicesTestSupport.h"
#include "Gi/OdGiTextStyle.h"
#include "OdFlatMemStream.h"
#include "OdTrueTypeFontDescriptor.h"

using namespace fontsvc;

namespace
{
typedef std::vector<std::uint8_t> Bytes;

void be16(Bytes& out, unsigned value)
{
  out.push_back(std::uint8_t(value >> 8));
  out.push_back(std::uint8_t(value));
}

void be32(Bytes& out, std::uint32_t value)
{
  be16(out, value >> 16);
  be16(out, value & 0xFFFF);
}

struct NameRecord
{
  unsigned encoding;
  unsigned nameId;
  std::string text;  // UTF-16 is made from ASCII for encoding 1
  int lengthOverride = -1;
};

// One font with only a 'name' table, its offsets counted from `base`.
Bytes sfnt(const std::vector<NameRecord>& records, std::uint32_t base = 0,
           const char* version = "true")
{
  Bytes out(version, version + 4);
  be16(out, 1);
  be16(out, 0);
  be16(out, 0);
  be16(out, 0);
  out.insert(out.end(), {'n', 'a', 'm', 'e'});
  be32(out, 0);
  be32(out, base + 28);
  be32(out, 0);
  Bytes strings;
  Bytes table;
  be16(table, 0);
  be16(table, unsigned(records.size()));
  be16(table, unsigned(6 + 12 * records.size()));
  for (const NameRecord& r : records)
  {
    Bytes text;
    for (char c : r.text)
    {
      if (r.encoding == 1) text.push_back(0);
      text.push_back(std::uint8_t(c));
    }
    be16(table, 3);
    be16(table, r.encoding);
    be16(table, 0x409);
    be16(table, r.nameId);
    be16(table, r.lengthOverride >= 0 ? unsigned(r.lengthOverride) : unsigned(text.size()));
    be16(table, unsigned(strings.size()));
    strings.insert(strings.end(), text.begin(), text.end());
  }
  out.insert(out.end(), table.begin(), table.end());
  out.insert(out.end(), strings.begin(), strings.end());
  return out;
}

Bytes collection(const std::vector<std::vector<NameRecord>>& faces, std::uint32_t count = 0)
{
  Bytes out{'t', 't', 'c', 'f'};
  be16(out, 1);
  be16(out, 0);
  be32(out, count ? count : std::uint32_t(faces.size()));
  std::uint32_t offset = std::uint32_t(12 + 4 * faces.size());
  std::vector<Bytes> fonts;
  for (const auto& face : faces)
  {
    be32(out, offset);
    fonts.push_back(sfnt(face, offset));
    offset += std::uint32_t(fonts.back().size());
  }
  for (const Bytes& f : fonts) out.insert(out.end(), f.begin(), f.end());
  return out;
}

class ScopedEnv
{
 public:
  ScopedEnv(const char* name, const char* value) : m_name(name)
  {
    const char* old = std::getenv(name);
    m_bHad = old != nullptr;
    if (old) m_old = old;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~ScopedEnv()
  {
    if (m_bHad) setenv(m_name, m_old.c_str(), 1);
    else unsetenv(m_name);
  }

 private:
  const char* m_name;
  std::string m_old;
  bool m_bHad = false;
};

bool hasCodes(OdFont* pFont, std::initializer_list<int> codes)
{
  for (int c : codes)
    if (!pFont->hasCharacter(c)) return false;
  return true;
}

class FontTableTest : public FontServicesFixture
{
};
class FontMapperTest : public FontServicesFixture
{
};
class FontServicesTest : public FontServicesFixture
{
 protected:
  OdDbFontServices& services() { return *m_pFontServices; }
  OdString warningsText() const
  {
    std::string all;
    for (const std::string& w : m_system.warnings) all += w + "\n";
    return wide(all);
  }
};
}  // namespace

// ---- Font table ----

TEST_F(FontTableTest, KeysFollowTheRequest)
{
  EXPECT_EQ(L"txt.shx_File0000000000",
            OdFontTable::makeKey(OdTrueTypeFontDescriptor(0, L"txt.shx", OdString())));
  EXPECT_EQ(L"txt.shx_File1000000000",
            OdFontTable::makeKey(OdTrueTypeFontDescriptor(OdTrueTypeFontDescriptor::kBold,
                                                          L"txt.shx", OdString())));
  EXPECT_EQ(L"Arial_Font0100203401",
            OdFontTable::makeKey(OdTrueTypeFontDescriptor(
                OdTrueTypeFontDescriptor::kItalic | 0x0222, L"arial.ttf", L"Arial", 1)));
  EXPECT_NE(OdFontTable::makeKey(OdTrueTypeFontDescriptor(0, OdString(), L"Arial")),
            OdFontTable::makeKey(OdTrueTypeFontDescriptor(0, OdString(), L"ARIAL")));
}

TEST_F(FontTableTest, CacheKeepsTheFirstFontAndCountsEntries)
{
  OdFontTable& table = *odGetFontTable();
  table.add(L"b", table.defaultFont().get(), L"/b");
  table.add(L"a", table.gdtFont().get(), L"/a");
  table.add(L"a", table.defaultFont().get(), L"/other");
  table.add(L"A", table.shapeFallbackFont().get(), L"/A");
  OdString path(L"untouched");
  EXPECT_EQ(table.gdtFont().get(), table.lookup(L"a", path).get());
  EXPECT_EQ(L"/a", path);
  path = L"untouched";
  EXPECT_TRUE(table.lookup(L"c", path).isNull());
  EXPECT_EQ(L"untouched", path);
  EXPECT_EQ(3u, table.numEntries());
  EXPECT_EQ(table.shapeFallbackFont().get(), table.fontAt(0).get());  // "A" sorts first
  EXPECT_TRUE(table.fontAt(3).isNull());
  table.removeAt(7);
  EXPECT_EQ(3u, table.numEntries());
  table.removeAt(0);
  EXPECT_EQ(2u, table.numEntries());
  table.clear();
  EXPECT_EQ(0u, table.numEntries());
}

TEST_F(FontTableTest, BuiltInFonts)
{
  OdFontTable& table = *odGetFontTable();
  EXPECT_EQ(0x2u, table.defaultFont()->getFlags());
  EXPECT_EQ(0x42u, table.gdtFont()->getFlags());
  EXPECT_EQ(0x100u, table.shapeFallbackFont()->getFlags());
  EXPECT_TRUE(hasCodes(table.defaultFont().get(), {10, 32, 'A', 'z', 126, 176, 177, 216, 248, 8709}));
  EXPECT_TRUE(hasCodes(table.gdtFont().get(), {10, 32, 'A', 126, 130, 131, 132, 256, 258}));
  EXPECT_FALSE(table.gdtFont()->hasCharacter(8709));
  EXPECT_TRUE(table.shapeFallbackFont()->hasCharacter(32));
  EXPECT_FALSE(table.shapeFallbackFont()->hasCharacter('A'));
  EXPECT_DOUBLE_EQ(21.0, table.defaultFont()->getAbove());
}

TEST_F(FontTableTest, CreateByPath)
{
  writeShapeFont("shapes.shx");
  OdFontPtr pShx = OdFontTable::createFont(wide(m_folder + "/shapes.SHX").isEmpty()
                                               ? OdString()
                                               : wide(m_folder + "/shapes.shx"));
  ASSERT_FALSE(pShx.isNull());
  EXPECT_TRUE(pShx->isShxFont());
  EXPECT_NE(odGetFontTable()->defaultFont().get(), pShx.get());
  // A missing SHX file falls back to the default font.
  EXPECT_EQ(odGetFontTable()->defaultFont().get(),
            OdFontTable::createFont(wide(m_folder + "/missing.shx")).get());
  // A file of no known kind gives nothing.
  writeFile(m_folder + "/junk.shx", Bytes(40, 'x'));
  EXPECT_TRUE(OdFontTable::createFont(wide(m_folder + "/junk.shx")).isNull());
  // Without a TrueType engine there is no TrueType font; with one of another class it throws.
  EXPECT_TRUE(OdFontTable::createFont(L"/nowhere/font.ttf").isNull());
  EXPECT_TRUE(OdFontTable::createFont(L"/nowhere/font").isNull());
  odrxGetSystemRegistry()->putAt(L"TT_FONT_ENGINE", &m_pe);
  EXPECT_THROW(OdFontTable::createFont(L"/nowhere/font.ttf"), OdError);
}

// ---- Font mapper ----

TEST_F(FontMapperTest, LoadsLinesAndResolvesChains)
{
  std::string text = "roman;txt.shx\r\nno separator\nROMANS;SIMPLEX\nA;B\nB;A\nlast; one";
  OdFlatMemStreamPtr pStream = OdFlatMemStream::createNew(&text[0], text.size());
  odLoadFontMapper(pStream.get());
  ASSERT_TRUE(odFontMapperIsLoaded());
  const OdFontMapperPtr pMapper;  // reached through the free functions
  OdStaticRxObject<TestHostServices>& host = m_host;
  EXPECT_EQ(L"txt.shx", odFontMapperSubstitute(L"Roman", &host, false));
  EXPECT_EQ(L" one", odFontMapperSubstitute(L"LAST", &host, false));
  EXPECT_TRUE(odFontMapperSubstitute(L"no separator", &host, false).isEmpty());
  EXPECT_EQ(L"SIMPLEX", odFontMapperSubstitute(L"romans.shx", &host, true));
  EXPECT_EQ(L"SIMPLEX", odFontMapperSubstitute(L"C:\\FONTS\\ROMANS.SHX", &host, true));
  // A chain that comes back to itself ends instead of recursing.
  const OdString cyc = odFontMapperSubstitute(L"A", &host, true);
  EXPECT_TRUE(cyc == L"A" || cyc == L"B");
}

TEST_F(FontMapperTest, SubstitutionThroughTheHostReadsTheMappingFile)
{
  EXPECT_TRUE(odFontMapperSubstitute(L"romans", &m_host, true).isEmpty());
  EXPECT_FALSE(odFontMapperIsLoaded());
  const std::string map = m_folder + "/fonts.fmp";
  writeFile(map, Bytes{'r', 'o', 'm', 'a', 'n', 's', ';', 's', 'i', 'm', 'p', 'l', 'e', 'x', '.',
                       's', 'h', 'x', '\n'});
  m_host.fontMap = wide(map);
  EXPECT_EQ(L"simplex.shx", odFontMapperSubstitute(L"romans", &m_host, false));
  EXPECT_TRUE(odFontMapperIsLoaded());
}

// ---- Font services: styles ----

TEST_F(FontServicesTest, WithoutDatabaseTheBuiltInFontsServe)
{
  OdFontTable& table = *odGetFontTable();
  for (const wchar_t* name : {L"gdt.shx", L"GDT", L"Gdt.Shx"})
  {
    OdGiTextStyle style;
    style.setFileName(name);
    style.loadFontFiles(nullptr);
    EXPECT_EQ(table.gdtFont().get(), style.getFont()) << utf8(name);
  }
  OdGiTextStyle plain;
  plain.setFileName(L"romans.shx");
  plain.loadFontFiles(nullptr);
  EXPECT_EQ(table.defaultFont().get(), plain.getFont());

  OdGiTextStyle shapes;
  shapes.setFileName(L"shapes.shx");
  shapes.setFlags(OdUInt16(shapes.flags() | 0x01));
  shapes.loadFontFiles(nullptr);
  EXPECT_EQ(table.shapeFallbackFont().get(), shapes.getFont());
  EXPECT_TRUE(shapes.servicesFlag());
}

TEST_F(FontServicesTest, NamedFileIsFoundAndCached)
{
  writeShapeFont("romans.shx");
  OdGiTextStyle style;
  style.setFileName(L"romans.shx");
  style.loadFontFiles(&m_db);
  ASSERT_NE(nullptr, style.getFont());
  EXPECT_NE(odGetFontTable()->defaultFont().get(), style.getFont());
  EXPECT_EQ(L"romans.shx", style.getFont()->getFileName());
  EXPECT_EQ(wide(m_folder + "/romans.shx"), style.getFontFilePath(&m_db));
  EXPECT_TRUE(m_system.warnings.empty());

  OdGiTextStyle again;
  again.setFileName(L"romans.shx");
  again.loadFontFiles(&m_db);
  EXPECT_EQ(style.getFont(), again.getFont());
}

TEST_F(FontServicesTest, AFontPathFromADrawingIsLookedUpByItsFileName)
{
  writeShapeFont("romans.shx");
  // Paths of a drawing's own machine: only the file name counts.
  const std::wstring fullPath(wide(m_folder + "/nowhere/romans.shx").c_str());
  for (const std::wstring& name :
       {fullPath, std::wstring(L"C:\\Fonts\\romans.shx"), std::wstring(L"../../romans.shx")})
  {
    OdGiTextStyle style;
    style.setFileName(OdString(name.c_str()));
    EXPECT_EQ(wide(m_folder + "/romans.shx"), style.getFontFilePath(&m_db))
        << utf8(OdString(name.c_str()));
    // The style keeps the name as the drawing gave it.
    EXPECT_EQ(OdString(name.c_str()), style.fileName());
  }
  // A device named by a drawing is not found.
  OdGiTextStyle device;
  device.setFileName(L"/dev/zero");
  EXPECT_TRUE(device.getFontFilePath(&m_db).isEmpty());
}

TEST_F(FontServicesTest, MissingFontIsReplacedByTheAlternateOnce)
{
  writeShapeFont("simplex.shx");
  for (int i = 0; i < 2; ++i)
  {
    OdGiTextStyle style;
    style.setFileName(L"missing.shx");
    style.loadFontFiles(&m_db);
    ASSERT_NE(nullptr, style.getFont());
    EXPECT_NE(odGetFontTable()->defaultFont().get(), style.getFont());
    EXPECT_TRUE(style.getFont()->isShxFont());
  }
  ASSERT_EQ(2u, m_system.warnings.size()) << utf8(warningsText());
  EXPECT_EQ("FNTSUBST|Substituting font \"missing.shx\" by font \"simplex.shx\"",
            m_system.warnings[0]);
  EXPECT_EQ("FNTSUBST|  (font path: \"" + m_folder + "/simplex.shx\")", m_system.warnings[1]);
}

TEST_F(FontServicesTest, MappedFontIsPreferred)
{
  writeShapeFont("simplex.shx");
  const std::string map = m_folder + "/fonts.fmp";
  const std::string line = "romans;simplex.shx\n";
  writeFile(map, Bytes(line.begin(), line.end()));
  m_host.fontMap = wide(map);
  OdGiTextStyle style;
  style.setFileName(L"romans.shx");
  style.loadFontFiles(&m_db);
  EXPECT_EQ(L"simplex.shx", style.getFont()->getFileName());
  ASSERT_FALSE(m_system.warnings.empty());
  EXPECT_EQ("FNTSUBST|Substituting font \"romans.shx\" by font \"simplex.shx\"",
            m_system.warnings[0]);
}

TEST_F(FontServicesTest, UnknownFontWithoutSubstituteGetsTheDefaultFontAndOneWarning)
{
  m_host.alternate = OdString();
  for (int i = 0; i < 3; ++i)
  {
    OdGiTextStyle style;
    style.setFileName(i == 2 ? L"gdt.shx" : L"nowhere.shx");
    style.loadFontFiles(&m_db);
    EXPECT_EQ(i == 2 ? odGetFontTable()->gdtFont().get() : odGetFontTable()->defaultFont().get(),
              style.getFont());
  }
  ASSERT_EQ(2u, m_system.warnings.size()) << utf8(warningsText());
  EXPECT_EQ("FNTSUBST|Substituting font \"nowhere.shx\" by default font.", m_system.warnings[0]);
  EXPECT_EQ("FNTSUBST|Substituting font \"gdt.shx\" by default gdt font.", m_system.warnings[1]);
}

TEST_F(FontServicesTest, BigFonts)
{
  writeShapeFont("romans.shx");
  writeBigFont("bigfont.shx");
  // A big font named as the font serves as big font over the default font.
  OdGiTextStyle named;
  named.setFileName(L"bigfont.shx");
  named.loadFontFiles(&m_db);
  EXPECT_EQ(odGetFontTable()->defaultFont().get(), named.getFont());
  ASSERT_NE(nullptr, named.getBigFont());
  EXPECT_TRUE(named.getBigFont()->getFlags() & OdFont::kBigFont);

  OdGiTextStyle style;
  style.setFileName(L"romans.shx");
  style.setBigFontFileName(L"  bigfont.shx");
  style.loadFontFiles(&m_db);
  ASSERT_NE(nullptr, style.getBigFont());
  OdShxFont* pBig = static_cast<OdShxFont*>(style.getBigFont());
  EXPECT_EQ(L"bigfont.shx", pBig->getFileName());
  EXPECT_EQ(style.getFont(), pBig->companionFont());
  EXPECT_EQ(wide(m_folder + "/bigfont.shx"), style.getBigFontFilePath(&m_db));
}

TEST_F(FontServicesTest, LinetypeShapesAreBuiltIn)
{
  OdGiTextStyle style;
  style.setFileName(L"ltypeshp.shx");
  style.setFlags(OdUInt16(style.flags() | 0x01));
  m_host.alternate = OdString();
  style.loadFontFiles(&m_db);
  ASSERT_NE(nullptr, style.getFont());
  OdShxFont* pShapes = static_cast<OdShxFont*>(style.getFont());
  EXPECT_EQ(0x86u, pShapes->findShapeByName(L"bat"));
  EXPECT_EQ(L"AMZIGZAG", pShapes->getShapeName(0x87));
  EXPECT_TRUE(style.servicesFlag());
}

TEST_F(FontServicesTest, DatabaseWithoutExtensionThrows)
{
  OdStaticRxObject<TestDatabase> bare;
  OdGiTextStyle style;
  style.setFileName(L"romans.shx");
  EXPECT_THROW(style.loadFontFiles(&bare), OdError);
}

// ---- Font services: folders and the face index ----

TEST_F(FontServicesTest, CollectFilesByMask)
{
  for (const char* name : {"a.ttf", "B.TTF", "attf", "c.otf"}) writeFile(m_folder + "/" + name, Bytes{0});
  OdArray<OdString> files;
  OdString folder = wide(m_folder + "/");
  services().collectFilePathsInDirectory(files, folder, L"*.ttf");
  std::vector<std::string> names;
  for (const OdString& f : files) names.push_back(utf8(f));
  std::sort(names.begin(), names.end());
  ASSERT_EQ(2u, names.size());
  EXPECT_EQ(m_folder + "/B.TTF", names[0]);
  EXPECT_EQ(m_folder + "/a.ttf", names[1]);
  files.clear();
  services().collectFilePathsInDirectory(files, wide(m_folder), OdString());
  EXPECT_EQ(6u, files.size());  // "." and ".." included
  services().collectFilePathsInDirectory(files, L"/no/such/folder", OdString());
  EXPECT_EQ(6u, files.size());
}

TEST_F(FontServicesTest, FontFoldersComeFromAcadOrTheSystemFolder)
{
  OdArray<OdString> folders;
  {
    ScopedEnv env("ACAD", " /a : : /b ");
    EXPECT_TRUE(services().getSystemFontFolders(folders));
    ASSERT_EQ(2u, folders.size());
    EXPECT_EQ(L"/a", folders[0]);
    EXPECT_EQ(L"/b", folders[1]);
  }
  {
    ScopedEnv env("ACAD", " : ");
    EXPECT_TRUE(services().getSystemFontFolders(folders));
    ASSERT_FALSE(folders.isEmpty());
    EXPECT_EQ(L"/usr/share/fonts/truetype", folders[0]);
    for (OdUInt32 i = 1; i < folders.size(); ++i)
      EXPECT_EQ(0, folders[i].find(L"/usr/share/fonts/truetype/"));
  }
}

TEST_F(FontServicesTest, FamilyNamesOfFilesAndCollections)
{
  struct Case
  {
    const char* file;
    Bytes bytes;
    bool ok;
    const wchar_t* typeface;
    OdUInt32 flags;
  } cases[] = {
      {"plain.ttf", sfnt({{1, 1, "Plain"}, {1, 2, "Bold Italic"}}), true, L"Plain",
       OdTrueTypeFontDescriptor::kBold | OdTrueTypeFontDescriptor::kItalic},
      {"narrow.ttf", sfnt({{0, 1, "Narrow"}, {0, 1, "Narrow"}, {0, 1, "Other"}}), true,
       L"Narrow & Other", 0},
      {"oblique.ttf", sfnt({{1, 1, "Slant"}, {1, 2, "Oblique"}}), true, L"Slant",
       OdTrueTypeFontDescriptor::kItalic},
      {"skipped.ttf", sfnt({{10, 1, "Skipped"}}), false, nullptr, 0},
      {"otto.otf", sfnt({{1, 1, "Open"}}, 0, "OTTO"), true, L"Open", 0},
      {"bad.ttf", sfnt({{1, 1, "Bad"}}, 0, "abcd"), false, nullptr, 0},
      {"v1.ttf", sfnt({{1, 1, "Vone"}}, 0, "\x00\x01\x00\x00"), true, L"Vone", 0},
      {"cambria.ttc", collection({{{1, 1, "Cambria"}}, {{1, 1, "Cambria Math"}}}), true,
       L"Cambria & Cambria Math", 0},
      // A name record longer than the file: nothing is read past the end.
      {"long.ttf", sfnt({{1, 1, "Long", 4000}}), false, nullptr, 0},
      // A collection that claims a huge number of faces.
      {"many.ttc", collection({{{1, 1, "Only"}}}, 0x40000000u), true, L"Only", 0},
      {"short.ttf", Bytes{'t', 'r', 'u'}, false, nullptr, 0},
  };
  for (const Case& c : cases)
  {
    writeFile(m_folder + "/" + c.file, c.bytes);
    OdTrueTypeFontDescriptor descriptor(OdTrueTypeFontDescriptor::kBold | 7, L"x", L"before");
    const bool ok = services().getTtfDescriptorFromFile(wide(m_folder + "/" + c.file), descriptor);
    EXPECT_EQ(c.ok, ok) << c.file;
    if (ok)
    {
      EXPECT_EQ(OdString(c.typeface), descriptor.typeface()) << c.file;
      EXPECT_EQ(c.flags | 7, descriptor.flags()) << c.file;
    }
    else
    {
      EXPECT_EQ(L"before", descriptor.typeface()) << c.file;
    }
  }
  OdTrueTypeFontDescriptor untouched;
  EXPECT_FALSE(services().getTtfDescriptorFromFile(OdString(), untouched));
  EXPECT_FALSE(services().getTtfDescriptorFromFile(wide(m_folder + "/absent.ttf"), untouched));
}

TEST_F(FontServicesTest, FaceIndexLooksUpTypefaces)
{
  ScopedEnv env("ACAD", m_folder.c_str());
  writeFile(m_folder + "/cambria.ttc", collection({{{1, 1, "Cambria"}}, {{1, 1, "Cambria Math"}}}));
  writeFile(m_folder + "/plainb.ttf", sfnt({{1, 1, "Plain"}, {1, 2, "Bold"}}));
  OdString file;
  EXPECT_TRUE(m_host.ttfFileNameByDescriptor(OdTrueTypeFontDescriptor(0, OdString(), L"cambria math"),
                                             file));
  EXPECT_EQ(wide(m_folder + "/cambria.ttc"), file);
  EXPECT_TRUE(services().foldersScanned());
  EXPECT_EQ(2u, services().faceIndex().size());
  const int collects = m_host.collectCalls;

  // Bold and italic must match for single names; a bold-only entry serves a
  // bold request.
  file.empty();
  EXPECT_FALSE(m_host.ttfFileNameByDescriptor(OdTrueTypeFontDescriptor(0, OdString(), L"Plain"), file));
  EXPECT_TRUE(file.isEmpty());
  EXPECT_TRUE(m_host.ttfFileNameByDescriptor(
      OdTrueTypeFontDescriptor(OdTrueTypeFontDescriptor::kBold, OdString(), L"PLAIN"), file));
  EXPECT_EQ(wide(m_folder + "/plainb.ttf"), file);
  // A later miss does not scan the folders again.
  file.empty();
  EXPECT_FALSE(m_host.ttfFileNameByDescriptor(OdTrueTypeFontDescriptor(0, OdString(), L"Arial"), file));
  EXPECT_EQ(collects, m_host.collectCalls);
}

TEST_F(FontServicesTest, SystemTrueTypeFontsByTypeface)
{
  const char* dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  const char* liberation = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";
  if (!fileExists(dejavu) && !fileExists(liberation)) GTEST_SKIP() << "no system TrueType fonts";
  ScopedEnv env("ACAD", nullptr);
  registerEngine();
  struct
  {
    const char* path;
    const wchar_t* typeface;
  } fonts[] = {{dejavu, L"DejaVu Sans"}, {liberation, L"Liberation Sans"}};
  for (const auto& f : fonts)
  {
    if (!fileExists(f.path)) continue;
    OdString file;
    EXPECT_TRUE(m_host.ttfFileNameByDescriptor(OdTrueTypeFontDescriptor(0, OdString(), f.typeface),
                                               file));
    EXPECT_EQ(std::string(f.path), utf8(file));

    OdGiTextStyle style;
    style.setFont(f.typeface, false, false, 0, 34);
    style.loadFontFiles(&m_db);
    ASSERT_NE(nullptr, style.getFont());
    EXPECT_FALSE(style.getFont()->isShxFont());
    EXPECT_EQ(std::string(f.path), utf8(style.getFontFilePath(&m_db)));
  }
  EXPECT_TRUE(m_system.warnings.empty()) << utf8(warningsText());
}

TEST_F(FontServicesTest, SubstitutionLogReportsOncePerName)
{
  odReportFontSubstitution(&m_host, OdString(), L"x", L"/x");
  EXPECT_TRUE(m_system.warnings.empty());
  odReportFontSubstitution(&m_host, L"a.shx", L"b.shx", L"/f/b.shx");
  odReportFontSubstitution(&m_host, L"a.shx", L"c.shx", L"/f/c.shx");
  EXPECT_EQ(2u, m_system.warnings.size());
  odReleaseFontSubstitutionLog();
  odReportFontSubstitution(&m_host, L"a.shx", L"c.shx", L"/f/c.shx");
  EXPECT_EQ(4u, m_system.warnings.size());
}
