// The drawing host services: file search order, font substitution, variables,
// warnings, the shared password cache, the library's process-wide objects and
// its start and stop.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "OdDbDatabaseImpl.h"
#include "DbLibraryStart.h"
#include "DbSystemServices.h"
#include "Gi/OdGiTextStyle.h"
#include "OdDbDatabase.h"
#include "OdDbHostAppServices.h"
#include "OdFlatMemStream.h"
#include "OdFontMapper.h"
#include "OdError.h"
#include "OdFontServices.h"
#include "OdRxClass.h"
#include "OdRxDynamicLinker.h"
#include "OdRxModule.h"
#include "OdRxStaticModule.h"
#include "OdRxSystemServices.h"
#include "OdStaticRxObject.h"
#include "OdString.h"
#include "OdTrueTypeFontBase.h"
#include "OdTrueTypeFontDescriptor.h"
#include "RxInit.h"
#include "RxObjectImpl.h"
#include "RxSystemRegistry.h"

namespace
{
std::wstring text(const OdString& s)
{
  return std::wstring(s.c_str(), static_cast<std::size_t>(s.getLength()));
}

// System services that record every access test and grant it to a fixed set of
// names; no file is touched.
class RecordingSystemServices : public OdRxSystemServices
{
 public:
  bool accessFile(const OdString& fileName, OdUInt32 accessMode) override
  {
    EXPECT_EQ(OdUInt32(OdFile::kRead), accessMode);
    probes.push_back(text(fileName));
    return existing.count(text(fileName)) != 0;
  }
  OdInt64 reserved1(const OdString&) override { return -1; }
  OdInt64 reserved2(const OdString&) override { return -1; }
  OdInt64 fileSize(const OdString&) override { return -1; }
  OdString formatMessage(unsigned int code, va_list*) override
  {
    OdString message;
    message.format(L"message %u", code);
    return message;
  }
  int systemCodePage() const override { return 0; }

  std::vector<std::wstring> probes;
  std::set<std::wstring> existing;
};

// The host's part: a pattern manager (none) and a warning sink.
class TestHostServices : public OdDbHostAppServices
{
 public:
  OdHatchPatternManager* patternManager() override { return nullptr; }

  using OdDbHostAppServices::warning;
  void warning(const char* group, const OdString& message) override
  {
    lastGroup = group ? group : "<none>";
    lastMessage = text(message);
  }

  std::string lastGroup;
  std::wstring lastMessage;
};

// Sets an environment variable for the lifetime of the object (null unsets it)
// and puts the old value back afterwards.
class ScopedEnv
{
 public:
  ScopedEnv(const char* name, const char* value) : m_name(name)
  {
    const char* old = std::getenv(name);
    m_hadValue = old != nullptr;
    if (old) m_oldValue = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~ScopedEnv()
  {
    if (m_hadValue)
      ::setenv(m_name.c_str(), m_oldValue.c_str(), 1);
    else
      ::unsetenv(m_name.c_str());
  }

 private:
  std::string m_name;
  std::string m_oldValue;
  bool m_hadValue = false;
};

class HostAppServicesTest : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    ASSERT_TRUE(odrxStartRuntime(&m_system));
    // The modules that register these classes are not started here.
    m_ownBaseClass = OdDbBaseHostAppServices::classDesc() == nullptr;
    if (m_ownBaseClass) OdDbBaseHostAppServices::registerClass();
    m_ownClass = OdDbHostAppServices::classDesc() == nullptr;
    if (m_ownClass) OdDbHostAppServices::registerClass();
  }
  void TearDown() override
  {
    if (m_ownClass) OdDbHostAppServices::unregisterClass();
    if (m_ownBaseClass) OdDbBaseHostAppServices::unregisterClass();
    while (odrxGetDynamicLinker()) odrxStopRuntime();
  }

  std::vector<std::wstring> find(const wchar_t* name, OdDbBaseDatabase* pDb,
                                 OdDbBaseHostAppServices::FindFileHint hint, OdString& found)
  {
    m_system.probes.clear();
    found = m_services.findFile(OdString(name), pDb, hint);
    return m_system.probes;
  }

  OdStaticRxObject<RecordingSystemServices> m_system;
  OdStaticRxObject<TestHostServices> m_services;
  bool m_ownBaseClass = false;
  bool m_ownClass = false;
};

typedef std::vector<std::wstring> Probes;

TEST_F(HostAppServicesTest, FindFileTriesAcadFoldersForFonts)
{
  ScopedEnv acad("ACAD", "/x:/y");
  OdRxObjectImpl<OdDbDatabase> db;
  db.impl()->m_fileName = L"/d/a/p.dwg";
  OdString found;

  m_system.existing = {L"/y/romans.shx"};
  EXPECT_EQ((Probes{L"/fonts/romans.shx", L"romans.shx", L"/x/romans.shx", L"/y/romans.shx"}),
            find(L"C:\\fonts\\romans", &db, OdDbBaseHostAppServices::kCompiledShapeFile, found));
  EXPECT_EQ(L"/y/romans.shx", text(found));

  // TrueType: ".ttf" is added and the drawing's folder is never tried.
  m_system.existing.clear();
  EXPECT_EQ((Probes{L"/fonts/romans.ttf", L"romans.ttf", L"/x/romans.ttf", L"/y/romans.ttf"}),
            find(L"C:\\fonts\\romans", &db, OdDbBaseHostAppServices::kTrueTypeFontFile, found));
  EXPECT_TRUE(found.isEmpty());

  // A shape file that is nowhere else comes from the drawing's folder.
  m_system.existing = {L"/d/a/romans.shx"};
  EXPECT_EQ((Probes{L"romans.shx", L"romans.shx", L"/x/romans.shx", L"/y/romans.shx",
                    L"/d/a/romans.shx"}),
            find(L"romans.shx", &db, OdDbBaseHostAppServices::kFontFile, found));
  EXPECT_EQ(L"/d/a/romans.shx", text(found));

  // A TrueType extension turns a font-file search into a TrueType one.
  m_system.existing.clear();
  EXPECT_EQ((Probes{L"arial.TTC", L"arial.TTC", L"/x/arial.TTC", L"/y/arial.TTC"}),
            find(L"arial.TTC", &db, OdDbBaseHostAppServices::kFontFile, found));
}

TEST_F(HostAppServicesTest, FindFileWithoutAcad)
{
  ScopedEnv acad("ACAD", nullptr);
  OdString found;
  const struct
  {
    const wchar_t* name;
    OdDbBaseHostAppServices::FindFileHint hint;
    Probes probes;
  } cases[] = {
      // Step 8 adds ".shx" even to a pattern-file name without an extension.
      {L"hatch", OdDbBaseHostAppServices::kPatternFile, {L"hatch", L"hatch", L"/hatch.shx"}},
      {L"a.b", OdDbBaseHostAppServices::kCompiledShapeFile, {L"a.b.shx", L"a.b.shx", L"/a.b.shx"}},
      {L"acad.pat",
       OdDbBaseHostAppServices::kPatternFile,
       {L"acad.pat", L"acad.pat", L"/acad.pat"}},
      // Hints without a search path stop after the name and its file name.
      {L"dir/x.txt", OdDbBaseHostAppServices::kDefault, {L"dir/x.txt", L"x.txt"}},
      {L"dir/x.png", OdDbBaseHostAppServices::kEmbeddedImageFile, {L"dir/x.png", L"x.png"}},
      // Nothing to look for: no access test at all.
      {L"", OdDbBaseHostAppServices::kDefault, {}},
  };
  for (const auto& c : cases)
  {
    EXPECT_EQ(c.probes, find(c.name, nullptr, c.hint, found)) << text(OdString(c.name));
    EXPECT_TRUE(found.isEmpty());
  }
}

TEST_F(HostAppServicesTest, FindFileOfReferencesUsesTheDrawingFolder)
{
  OdRxObjectImpl<OdDbDatabase> db;
  db.impl()->m_fileName = L"\\d\\a\\p.dwg";
  OdString found;
  EXPECT_EQ((Probes{L"sub/../x.dwg", L"x.dwg", L"/d/a/x.dwg", L"/d/a/x.dwg.dwg", L"/d/a/x.dwg",
                    L"/d/a/x.dwg.dwg"}),
            find(L"sub/../x.dwg", &db, OdDbBaseHostAppServices::kXRefDrawing, found));
  EXPECT_TRUE(found.isEmpty());

  m_system.existing = {L"/d/a/x.dwg.dwg"};
  find(L"sub/../x.dwg", &db, OdDbBaseHostAppServices::kXRefDrawing, found);
  EXPECT_EQ(L"/d/a/x.dwg.dwg", text(found));

  // "/./" steps go; parent steps stop where no folder is left before them.
  m_system.existing.clear();
  const struct
  {
    const wchar_t* name;
    const wchar_t* normalised;
  } paths[] = {{L"./i/../../../j.png", L"/j.png"},
               {L"./i/../../../../j.png", L"/../j.png"},
               {L"././k/./././j.png", L"/d/a/k/j.png"},
               {L"k/...//../j.png", L"/d/a/k/.../j.png"},
               {L"k/..x/../../j.png", L"/d/a/j.png"}};
  for (const auto& p : paths)
    EXPECT_EQ((Probes{p.name, L"j.png", p.normalised, L"/d/a/j.png"}),
              find(p.name, &db, OdDbBaseHostAppServices::kUnderlayFile, found))
        << text(OdString(p.name));

  // Without a database reference searches end after the file name.
  EXPECT_EQ((Probes{L"x.dwg", L"x.dwg"}),
            find(L"x.dwg", nullptr, OdDbBaseHostAppServices::kXRefDrawing, found));
}

TEST_F(HostAppServicesTest, FindFileSurvivesHostileNames)
{
  ScopedEnv acad("ACAD", "::");
  OdRxObjectImpl<OdDbDatabase> db;
  db.impl()->m_fileName = L"p.dwg";
  std::wstring longName;
  for (int i = 0; i < 5000; ++i) longName += L"../../a/./";
  longName += L"f";
  OdString found;
  for (int hint = 0; hint <= 11; ++hint)
  {
    const Probes probes =
        find(longName.c_str(), &db, OdDbBaseHostAppServices::FindFileHint(hint), found);
    EXPECT_FALSE(probes.empty());
    EXPECT_TRUE(found.isEmpty());
  }
  // "ACAD" of three empty parts: the root folder three times.
  EXPECT_EQ((Probes{L":", L":", L"/:.shx", L"/:.shx", L"/:.shx", L":.shx"}),
            find(L":", &db, OdDbBaseHostAppServices::kFontFile, found));
}

TEST_F(HostAppServicesTest, SubstituteFonts)
{
  const struct
  {
    const wchar_t* name;
    OdDbBaseHostAppServices::FontType type;
    const wchar_t* answer;
  } cases[] = {
      {L"GDT.SHX", OdDbBaseHostAppServices::kFontFileName, L""},
      {L"gdt", OdDbBaseHostAppServices::kFontFileName, L""},
      {L"GDT.SHX", OdDbBaseHostAppServices::kFontTypeface, L"simplex.shx"},
      {L"any", OdDbBaseHostAppServices::kBigFont, L""},
      {L"any", OdDbBaseHostAppServices::kShapeFile, L""},
      {L"", OdDbBaseHostAppServices::kFontNone, L"simplex.shx"},
      {L"romans.shx", OdDbBaseHostAppServices::kFontFileName, L"simplex.shx"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.answer, text(m_services.getSubstituteFont(OdString(c.name), c.type)))
        << text(OdString(c.name)) << " " << c.type;

  m_services.setFONTALT(OdString(L"txt.shx"));
  EXPECT_EQ(L"txt.shx", text(m_services.getAlternateFontName()));
  EXPECT_EQ(L"txt.shx", text(m_services.getSubstituteFont(OdString(L"x"),
                                                          OdDbBaseHostAppServices::kFontTypeface)));
  EXPECT_TRUE(m_services.getPreferableFont(OdString(L"x"), OdDbBaseHostAppServices::kFontFileName)
                  .isEmpty());
  EXPECT_TRUE(m_services.getFontMapFileName().isEmpty());
}

// A font that knows a few characters, its typeface and its fallback.
class FakeFont : public OdTrueTypeFontBase
{
 public:
  FakeFont(OdUInt32 flags, const wchar_t* typeface, const wchar_t* fallback)
      : m_typeface(typeface), m_fallback(fallback)
  {
    setFlags(flags);
  }
  bool hasCharacter(int character) override { return character == L'A'; }
  void getFaceDescriptor(OdTrueTypeFontDescriptor& descriptor) const override
  {
    descriptor.setTypeface(m_typeface);
  }
  OdString fallbackTypefaceName() const override { return m_fallback; }

 private:
  OdString m_typeface;
  OdString m_fallback;
};

// Font services that load one font for every style and remember the request.
class FakeFontServices : public OdFontServices
{
 public:
  void loadStyleRec(OdGiTextStyle& style, OdDbBaseDatabase*) const override
  {
    requested = text(style.typeface());
    style.setFont(pFont);
  }
  OdString getFontFilePath(OdGiTextStyle&, OdDbBaseDatabase*) const override { return OdString(); }
  OdString getBigFontFilePath(OdGiTextStyle&, OdDbBaseDatabase*) const override
  {
    return OdString();
  }
  OdFontPtr defaultFont() const override { return OdFontPtr(); }
  bool getTtfDescriptorFromFile(const OdString&, OdTrueTypeFontDescriptor&) override
  {
    return false;
  }
  bool ttfFileNameByDescriptor(const OdTrueTypeFontDescriptor&, OdString&,
                               OdDbBaseHostAppServices*) override
  {
    return false;
  }
  bool getSystemFontFolders(OdArray<OdString>&) override { return true; }
  void collectFilePathsInDirectory(OdArray<OdString>&, const OdString&, const OdString&) override {}

  OdFont* pFont = nullptr;
  mutable std::wstring requested;
};

TEST_F(HostAppServicesTest, SubstituteFontByCharacter)
{
  OdStaticRxObject<FakeFont> trueType(OdFont::kTrueTypeFont, L"Given", L"GivenFallback");
  OdStaticRxObject<FakeFont> shx(OdFont::kShapes10, L"", L"");
  OdStaticRxObject<FakeFont> neither(0, L"", L"");

  // No font services: TrueType fonts fall back to their own fallback typeface.
  EXPECT_EQ(L"GivenFallback", text(m_services.getSubstituteFontByChar(trueType, L'A', nullptr)));
  EXPECT_TRUE(m_services.getSubstituteFontByChar(shx, L'A', nullptr).isEmpty());

  OdStaticRxObject<FakeFontServices> fontServices;
  OdStaticRxObject<FakeFont> arial(OdFont::kTrueTypeFont, L"Arial", L"ArialFallback");
  fontServices.pFont = &arial;
  odrxGetSystemRegistry()->putAt(odrxFontServicesKey(), &fontServices);

  EXPECT_EQ(L"Arial", text(m_services.getSubstituteFontByChar(trueType, L'A', nullptr)));
  EXPECT_EQ(L"Arial", fontServices.requested);
  EXPECT_EQ(L"GivenFallback", text(m_services.getSubstituteFontByChar(trueType, L'Z', nullptr)));
  EXPECT_EQ(L"Arial", text(m_services.getSubstituteFontByChar(shx, L'A', nullptr)));
  EXPECT_EQ(L"ArialFallback", text(m_services.getSubstituteFontByChar(shx, L'Z', nullptr)));
  fontServices.requested.clear();
  EXPECT_TRUE(m_services.getSubstituteFontByChar(neither, L'A', nullptr).isEmpty());
  EXPECT_TRUE(fontServices.requested.empty());

  // Services that load no font leave nothing to offer.
  fontServices.pFont = nullptr;
  EXPECT_TRUE(m_services.getSubstituteFontByChar(shx, L'A', nullptr).isEmpty());
  odrxGetSystemRegistry()->remove(odrxFontServicesKey());
}

TEST_F(HostAppServicesTest, VariablesAndIdentity)
{
  EXPECT_EQ(1, m_services.getPLOTTRANSPARENCYOVERRIDE());
  EXPECT_TRUE(m_services.getATTREQ());
  EXPECT_FALSE(m_services.getATTDIA());
  EXPECT_EQ(37, m_services.getOSMODE());
  EXPECT_DOUBLE_EQ(0.55, m_services.getLWDISPSCALE());
  EXPECT_EQ(25, m_services.getLWDEFAULT());
  EXPECT_EQ(L"simplex.shx", text(m_services.getFONTALT()));
  EXPECT_TRUE(m_services.getLOCALROOTPREFIX().isEmpty());
  EXPECT_EQ(1000000, m_services.getMAXHATCHDENSITY());
  EXPECT_EQ(160, m_services.getGRIPCOLOR());
  EXPECT_EQ(3, m_services.getOLEQUALITY());
  EXPECT_EQ(1500000, m_services.getPOINTCLOUDPOINTMAXLEGACY());
  EXPECT_EQ(8, m_services.getR12SaveAccuracy());
  EXPECT_TRUE(m_services.getRestoreHatchFromBlkRef());
  EXPECT_EQ(1u, m_services.getMtMode());
  EXPECT_EQ(-1, m_services.getVerticalApplicationsMode());
  EXPECT_FALSE(m_services.getPersistentUndoMode());

  m_services.setMtMode(3);
  EXPECT_EQ(3u, m_services.getMtMode());
  m_services.setOSMODE(-5);  // stored unchecked
  EXPECT_EQ(-5, m_services.getOSMODE());

  EXPECT_EQ(text(m_services.product()), text(m_services.program()));
  EXPECT_EQ(L"Vantrel\u00AE", text(m_services.product()));
  EXPECT_EQ(L"Brenmoor Consortium", text(m_services.companyName()));
  EXPECT_EQ(L"4.03", text(m_services.releaseMajorMinorString()));
  EXPECT_EQ(L"4.03", text(m_services.versionString()));
  EXPECT_TRUE(m_services.fullCrcCheck());
  EXPECT_EQ(0u, m_services.databaseCreationFlag());
  EXPECT_EQ(OdDbDatabase::classDesc(), m_services.databaseClass());

  OdRxObjectImpl<OdDbDatabase> db;
  EXPECT_EQ(L".history", text(m_services.historyFileName(&db)));
  db.impl()->m_fileName = L"/d/p.dwg";
  EXPECT_EQ(L"/d/p.dwg.history", text(m_services.historyFileName(&db)));
}

TEST_F(HostAppServicesTest, ThumbnailSize)
{
  const struct
  {
    OdInt16 size;
    OdUInt32 pixels;
  } cases[] = {{0, 64}, {3, 512}, {5, 1440}, {8, 2560}, {-1, 2560}, {12, 2560}, {-32768, 2560}};
  for (const auto& c : cases)
  {
    m_services.setTHUMBSIZE(c.size);
    OdUInt32 width = 0, height = 0;
    m_services.thumbnailSize(width, height);
    EXPECT_EQ(c.pixels, width) << c.size;
    EXPECT_EQ(c.pixels, height) << c.size;
  }
}

TEST_F(HostAppServicesTest, TempPath)
{
  char folder[] = "/tmp/hostsvcXXXXXX";
  ASSERT_NE(nullptr, ::mkdtemp(folder));
  const std::string file = std::string(folder) + "/plain";
  std::FILE* pFile = std::fopen(file.c_str(), "w");
  ASSERT_NE(nullptr, pFile);
  std::fclose(pFile);
  {
    ScopedEnv tmpDir("TMPDIR", folder);
    EXPECT_EQ(OdString(folder) + L"/", m_services.getTempPath());
  }
  {
    ScopedEnv tmpDir("TMPDIR", (std::string(folder) + "/").c_str());
    EXPECT_EQ(OdString(folder) + L"/", m_services.getTempPath());
  }
  {
    // A regular file or a missing folder falls back to "/tmp/".
    ScopedEnv tmpDir("TMPDIR", file.c_str());
    EXPECT_EQ(L"/tmp/", text(m_services.getTempPath()));
    ScopedEnv missing("TMPDIR", "/no/such/folder");
    EXPECT_EQ(L"/tmp/", text(m_services.getTempPath()));
  }
  std::remove(file.c_str());
  ::rmdir(folder);
}

TEST_F(HostAppServicesTest, WarningsFormatTheirText)
{
  OdDbObjectId none;
  m_services.warning(eInvalidInput, none);
  EXPECT_EQ("<none>", m_services.lastGroup);
  EXPECT_EQ(L"message 5", m_services.lastMessage);

  OdRxObjectImpl<OdDbDatabase> db;
  const OdDbObjectId id = db.idFromHandle(OdDbHandle(OdUInt64(0x2A)), true);
  m_services.warning("FNTSUBST", eInvalidInput, id);
  EXPECT_EQ("FNTSUBST", m_services.lastGroup);
  EXPECT_EQ(L"message 5\n(2A)", m_services.lastMessage);

  const OdError error(eNoInterface);
  m_services.warning(error);
  EXPECT_EQ("<none>", m_services.lastGroup);
  EXPECT_EQ(text(error.description()), m_services.lastMessage);
  m_services.warning("G", error);
  EXPECT_EQ("G", m_services.lastGroup);
  EXPECT_EQ(text(error.description()), m_services.lastMessage);
}

TEST_F(HostAppServicesTest, PasswordCacheIsSharedAndCreatedOnce)
{
  OdPwdCachePtr pFirst = m_services.passwordCache();
  ASSERT_FALSE(pFirst.isNull());
  const OdInt32 count = pFirst->refCount();
  OdPwdCachePtr pSecond = m_services.passwordCache();
  EXPECT_EQ(pFirst.get(), pSecond.get());
  EXPECT_EQ(count + 1, pFirst->refCount());

  // A fresh services object: two threads racing for the first cache get one.
  OdStaticRxObject<TestHostServices> services;
  OdPwdCache* seen[2] = {nullptr, nullptr};
  std::thread a([&] { seen[0] = services.passwordCache().get(); });
  std::thread b([&] { seen[1] = services.passwordCache().get(); });
  a.join();
  b.join();
  EXPECT_NE(nullptr, seen[0]);
  EXPECT_EQ(seen[0], seen[1]);

  OdString password(L"unchanged");
  EXPECT_FALSE(m_services.getPassword(OdString(L"a.dwg"), false, password));
  EXPECT_EQ(L"unchanged", text(password));
}

TEST_F(HostAppServicesTest, MissingSubsystems)
{
  EXPECT_EQ(nullptr, m_services.plotSettingsValidator());
  EXPECT_TRUE(m_services.layoutManager().isNull());
  // The builder is never touched when no modeler is registered.
  alignas(16) unsigned char storage[64] = {};
  EXPECT_EQ(eNoInterface, m_services.brepBuilder(*reinterpret_cast<OdBrepBuilder*>(storage), 0));
  EXPECT_TRUE(m_services.getRxClass() == OdDbHostAppServices::classDesc());
  EXPECT_EQ(OdDbBaseHostAppServices::classDesc(), OdDbHostAppServices::classDesc()->parent());
}

TEST_F(HostAppServicesTest, ProcessWideObjects)
{
  EXPECT_EQ(&m_system, oddbSystemServices());
  EXPECT_EQ(nullptr, oddbDwgClassMap());
}

// The library's own start and stop, on a run time of its own.
class DbLibraryModule : public OdRxModule
{
 public:
  void initApp() override {}
  void uninitApp() override {}
};

OdRxModule* g_pLastDbModule = nullptr;
OdRxModule* createDbModule(const OdString& name)
{
  g_pLastDbModule = new OdRxStaticModule<DbLibraryModule, DbLibraryModule>(name);
  return g_pLastDbModule;
}

TEST(DbLibraryStart, SecondStopDoesNotReleaseTheModuleAgain)
{
  ASSERT_EQ(nullptr, odrxGetDynamicLinker());
  OdStaticRxObject<RecordingSystemServices> system;
  oddbStartLibrary(&system, &createDbModule);
  oddbStartLibrary(&system, &createDbModule);
  ASSERT_NE(nullptr, g_pLastDbModule);
  // Held once, however often the library started.
  EXPECT_EQ(1, g_pLastDbModule->refCount());
  EXPECT_EQ(nullptr, oddbDwgClassMap());

  oddbStopLibrary();
  ASSERT_NE(nullptr, odrxGetDynamicLinker());
  EXPECT_TRUE(odrxIsModuleLoaded(OdString(L"RU_Vo.dll")));
  EXPECT_EQ(0, g_pLastDbModule->refCount());

  // The second stop has no hold left to drop: the last run-time stop unloads
  // the module instead of finding it locked.
  EXPECT_NO_THROW(oddbStopLibrary());
  EXPECT_EQ(nullptr, odrxGetDynamicLinker());
  EXPECT_EQ(nullptr, oddbSystemServices());

  // Stopping once more is the run time's plain "not started" error.
  try
  {
    oddbStopLibrary();
    ADD_FAILURE() << "stopped a library that was not running";
  }
  catch (const OdError& error)
  {
    EXPECT_EQ(eNotInitializedYet, error.code());
  }
  while (odrxGetDynamicLinker()) odrxStopRuntime();
}
}  // namespace

TEST_F(HostAppServicesTest, PreferableFontComesFromTheFontMapper)
{
  EXPECT_TRUE(m_services.getPreferableFont(L"romans.shx", OdDbBaseHostAppServices::kFontFileName).isEmpty());
  std::string text = "ROMANS;SIMPLEX";
  OdFlatMemStreamPtr pStream = OdFlatMemStream::createNew(&text[0], text.size());
  odLoadFontMapper(pStream.get());
  EXPECT_STREQ(m_services.getPreferableFont(L"romans.shx", OdDbBaseHostAppServices::kFontFileName).c_str(),
               L"SIMPLEX");
  // Shape files are never mapped.
  EXPECT_TRUE(m_services.getPreferableFont(L"romans.shx", OdDbBaseHostAppServices::kShapeFile).isEmpty());
  odReleaseFontMapper();
}
