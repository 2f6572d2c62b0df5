// Shared pieces of the font services tests: a run time whose system services
// read real files, host services that find files in one folder, and a
// database that hands them out.
#ifndef CX_TESTS_FONTSERVICESTESTSUPPORT_H
#define CX_TESTS_FONTSERVICESTESTSUPPORT_H

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "../../dbroot/OdTrueTypeEngineFT.h"
#include "../../dbroot/OdTrueTypeFontFT.h"
#include "DbServicesTestSupport.h"
#include "ShxFontWriter.h"
#include "OdCharConverter.h"
#include "OdDbBaseDatabasePE.h"
#include "OdDbBaseHostAppServices.h"
#include "OdDbFontServices.h"
#include "OdFontMapper.h"
#include "OdFontTable.h"
#include "OdMemoryStream.h"
#include "OdResultMessages.h"
#include "OdShxBigFont.h"
#include "OdShxFont.h"
#include "OdTrueTypeFont.h"
#include "RxObjectImpl.h"
#include "RxSystemRegistry.h"

// Lets EXPECT_EQ(L"text", odString) compare texts instead of pointers.
inline bool operator==(const wchar_t* text, const OdString& string)
{
  return string == text;
}

namespace fontsvc
{
inline std::string utf8(const OdString& text)
{
  OdArray<char> out;
  if (!text.isEmpty()) odWideToUtf8(text.c_str(), text.getLength(), out);
  return out.isEmpty() ? std::string() : std::string(out.getPtr());
}

inline OdString wide(const std::string& text)
{
  return OdString(text.c_str(), 46);
}

inline bool fileExists(const std::string& path)
{
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

inline void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// System services over real files; message texts from the result-code table;
// warnings are recorded.
class FileSystemServices : public dbservices::TestSystemServices
{
 public:
  OdStreamBufPtr createFile(const OdString& fileName, OdUInt32, OdUInt32, OdUInt32) override
  {
    std::ifstream in(utf8(fileName), std::ios::binary);
    if (!in) throw OdError(eFileNotFound);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    OdMemoryStreamPtr pStream = OdMemoryStream::createNew();
    if (!bytes.empty()) pStream->putBytes(bytes.data(), OdUInt32(bytes.size()));
    pStream->rewind();
    return OdStreamBufPtr(pStream.get());
  }
  bool accessFile(const OdString& fileName, OdUInt32) override
  {
    return fileExists(utf8(fileName));
  }
  OdString formatMessage(unsigned int code, va_list* argList) override
  {
    return odFormatResultMessage(code, argList);
  }
  void warningWithContext(const char* context, const OdString& message) override
  {
    warnings.push_back((context ? std::string(context) : std::string("-")) + "|" + utf8(message));
  }
  std::vector<std::string> warnings;
};

// Finds a bare name in its folder, a full path as it stands.
class TestHostServices : public OdDbBaseHostAppServices
{
 public:
  OdString findFile(const OdString& filename, OdDbBaseDatabase*, FindFileHint) override
  {
    ++findCalls;
    if (filename.isEmpty()) return OdString();
    std::string name = utf8(filename);
    if (name[0] == '/') return fileExists(name) ? filename : OdString();
    const std::string path = folder + "/" + name;
    return fileExists(path) ? wide(path) : OdString();
  }
  const OdString product() override { return L"test"; }
  const OdString program() override { return L"test"; }
  const OdString companyName() override { return L"test"; }
  OdString getAlternateFontName() const override { return alternate; }
  OdString getFontMapFileName() const override { return fontMap; }
  OdString getPreferableFont(const OdString& fontName, FontType fontType) override
  {
    return fontType == kShapeFile ? OdString() : odFontMapperSubstitute(fontName, this, true);
  }
  OdString getSubstituteFont(const OdString&, FontType) override { return alternate; }
  OdUInt32 getMtMode() const override { return mtMode; }
  void collectFilePathsInDirectory(OdArray<OdString>& files, const OdString& sDir,
                                   const OdString& sWcMask) override
  {
    ++collectCalls;
    OdDbBaseHostAppServices::collectFilePathsInDirectory(files, sDir, sWcMask);
  }

  std::string folder;
  OdString alternate = L"simplex.shx";
  OdString fontMap;
  OdUInt32 mtMode = 0;
  int findCalls = 0;
  int collectCalls = 0;
};

class TestDatabasePE : public OdBaseDatabasePEImpl
{
 public:
  OdDbBaseHostAppServices* appServices(OdDbBaseDatabase*) const override { return pServices; }
  OdString getFilename(OdDbBaseDatabase*) const override { return fileName; }
  OdDbBaseHostAppServices* pServices = nullptr;
  OdString fileName;
};

// A database that answers its protocol extension itself.
class TestDatabase : public OdDbBaseDatabase
{
 public:
  OdRxObject* queryInterface(const OdRxClass* pClass) const override
  {
    if (pPE && pClass && pClass == OdDbBaseDatabasePE::classDesc())
    {
      pPE->addRef();
      return pPE;
    }
    return OdDbBaseDatabase::queryInterface(pClass);
  }
  TestDatabasePE* pPE = nullptr;
};

// A run time with the font classes, the font table, the font services in the
// registry and a temporary font folder.
class FontServicesFixture : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    ASSERT_TRUE(odrxStartRuntime(&m_system));
    registerClasses();
    odCreateFontTable();
    m_pFontServices = OdDbFontServices::createObject();
    odrxGetSystemRegistry()->putAt(L"OdDbFontServices", m_pFontServices.get());
    char pattern[] = "/tmp/cx-fontsvc-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_folder = pattern;
    m_host.folder = m_folder;
    m_pe.pServices = &m_host;
    m_db.pPE = &m_pe;
  }

  void TearDown() override
  {
    if (odrxGetSystemRegistry())
    {
      odrxGetSystemRegistry()->remove(L"OdDbFontServices");
      odrxGetSystemRegistry()->remove(L"TT_FONT_ENGINE");
    }
    m_pFontServices.release();
    odReleaseFontTable();
    odReleaseFontMapper();
    odReleaseFontSubstitutionLog();
    for (auto it = m_classes.rbegin(); it != m_classes.rend(); ++it) it->second();
    while (odrxGetDynamicLinker()) odrxStopRuntime();
    if (!m_folder.empty()) std::system(("rm -rf '" + m_folder + "'").c_str());
  }

  void registerClasses()
  {
    add(&OdFont::classDesc, &OdFont::registerClass, &OdFont::unregisterClass);
    add(&OdShxFont::classDesc, &OdShxFont::registerClass, &OdShxFont::unregisterClass);
    add(&OdShxBigFont::classDesc, &OdShxBigFont::registerClass, &OdShxBigFont::unregisterClass);
    add(&OdTrueTypeFontBase::classDesc, &OdTrueTypeFontBase::registerClass,
        &OdTrueTypeFontBase::unregisterClass);
    add(&OdTrueTypeFont::classDesc, &OdTrueTypeFont::registerClass, &OdTrueTypeFont::unregisterClass);
    add(&OdTrueTypeFontFT::classDesc, &OdTrueTypeFontFT::registerClass,
        &OdTrueTypeFontFT::unregisterClass);
    add(&OdTrueTypeEngine::classDesc, &OdTrueTypeEngine::registerClass,
        &OdTrueTypeEngine::unregisterClass);
    add(&OdTrueTypeEngineFT::classDesc, &OdTrueTypeEngineFT::registerClass,
        &OdTrueTypeEngineFT::unregisterClass);
    add(&OdFontServices::classDesc, &OdFontServices::registerClass, &OdFontServices::unregisterClass);
    add(&OdDbFontServices::classDesc, &OdDbFontServices::registerClass,
        &OdDbFontServices::unregisterClass);
    add(&OdDbBaseHostAppServices::classDesc, &OdDbBaseHostAppServices::registerClass,
        &OdDbBaseHostAppServices::unregisterClass);
    add(&OdDbBaseDatabasePE::classDesc, &OdDbBaseDatabasePE::registerClass,
        &OdDbBaseDatabasePE::unregisterClass);
    add(&OdBaseDatabasePEImpl::classDesc, &OdBaseDatabasePEImpl::registerClass,
        &OdBaseDatabasePEImpl::unregisterClass);
  }

  void add(OdRxClass* (*classDesc)(), void (*reg)(), void (*unreg)())
  {
    if (classDesc()) return;
    reg();
    m_classes.push_back(std::make_pair(reg, unreg));
  }

  void registerEngine()
  {
    odrxGetSystemRegistry()->putAt(L"TT_FONT_ENGINE", &m_engine);
  }

  // A small shape font: 'A' and space.
  void writeShapeFont(const std::string& name)
  {
    ShxFontWriter w(ShxFontWriter::kShapes);
    w.fontInfo("Test", {10, 2, 0, 0});
    w.shape('A', "A", {1, 0x14, 2, 0x40});
    w.shape(' ', "SPC", {2, 0x40});
    writeFile(m_folder + "/" + name, w.bytes());
  }

  void writeBigFont(const std::string& name)
  {
    ShxFontWriter w(ShxFontWriter::kBigFont);
    w.fontInfo("Big", {10, 2, 0, 10, 0});
    w.range(0x81, 0x9F);
    w.shape(0x8140, "", {1, 0x14, 2, 0x40});
    writeFile(m_folder + "/" + name, w.bytes());
  }

  FileSystemServices& system() { return m_system; }

  OdStaticRxObject<FileSystemServices> m_system;
  OdStaticRxObject<TestHostServices> m_host;
  OdStaticRxObject<TestDatabasePE> m_pe;
  OdStaticRxObject<TestDatabase> m_db;
  OdStaticRxObject<OdTrueTypeEngineFT> m_engine;
  OdDbFontServicesPtr m_pFontServices;
  std::string m_folder;
  std::vector<std::pair<void (*)(), void (*)()>> m_classes;
};
}  // namespace fontsvc

#endif  // CX_TESTS_FONTSERVICESTESTSUPPORT_H
