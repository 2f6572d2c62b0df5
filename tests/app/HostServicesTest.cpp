// Host services: module table, xref and font folders, file search.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "CConverter.h"
#include "CommonRoutines.h"
#include "MyServices.h"
#include "OdError.h"
#include "OdRxDynamicLinker.h"
#include "ParamsTestUtil.h"

namespace
{
std::vector<std::string> listOf(const OdArray<OdString, OdObjectsAllocator<OdString> >& list)
{
  std::vector<std::string> out;
  for (unsigned int i = 0; i < list.length(); ++i)
    out.push_back(narrow(list[i]));
  return out;
}

// A scratch folder removed with its files at the end of a test.
class TempFolder
{
 public:
  TempFolder()
  {
    char name[] = "/tmp/cxhostXXXXXX";
    m_path = ::mkdtemp(name);
  }
  ~TempFolder()
  {
    for (const std::string& file : m_files)
      std::remove(file.c_str());
    ::rmdir(m_path.c_str());
  }
  std::string add(const std::string& name)
  {
    const std::string file = m_path + "/" + name;
    std::ofstream(file) << "x";
    m_files.push_back(file);
    return file;
  }
  const std::string& path() const { return m_path; }

 private:
  std::string m_path;
  std::vector<std::string> m_files;
};
}  // namespace

TEST(ModuleTable, HasTheTenRowsInOrderAndEnds)
{
  const char* const expected[] = {"ZU_Dwf7Import",   "ModelerGeometry", "RasterProcessor",
                                  "RxRasterServices", "WinBitmap.txv",   "RecomputeDimBlock",
                                  "RE_RuzEdevid",     "TG_Db",           "TG_Dgn7IO",
                                  "AcDgnLS"};
  const StaticModuleEntry* table = programStaticModuleTable();
  for (int i = 0; i < 10; ++i)
  {
    ASSERT_NE(table[i].szAppName, nullptr) << i;
    EXPECT_EQ(narrow(OdString(table[i].szAppName)), expected[i]);
    EXPECT_NE(table[i].entryPoint, nullptr);
  }
  EXPECT_EQ(table[10].szAppName, nullptr);
}

TEST(ModuleTable, UnbuiltAndUnknownModulesAreNotFound)
{
  CConverter converter;  // starts the run time and installs the table
  EXPECT_EQ(odrxGetStaticModuleTable(), programStaticModuleTable());
  OdRxDynamicLinker* linker = odrxGetDynamicLinker();
  ASSERT_NE(linker, nullptr);
  for (const wchar_t* name : {L"ZU_Dwf7Import", L"WinBitmap.txv", L"TG_Db", L"AcDgnLS", L"ThreadPool",
                              L"PlotStyleServices"})
  {
    EXPECT_TRUE(linker->loadModule(name, true).isNull()) << narrow(name);
    try
    {
      linker->loadModule(name, false);
      ADD_FAILURE() << "no error for " << narrow(name);
    }
    catch (const OdError& error)
    {
      EXPECT_EQ(error.code(), eFileNotFound) << narrow(name);
    }
  }
}

TEST(HostServices, AppendPathComponent)
{
  const struct
  {
    const wchar_t* folder;
    const wchar_t* part;
    const char* expected;
  } cases[] = {{L"/x", L"y", "/x\\y"}, {L"/x/", L"/y", "/x/y"}, {L"", L"y", "y"},
               {L"a\\", L"\\b", "a\\b"}, {L"/x", L"", "/x\\"}};
  for (const auto& c : cases)
    EXPECT_EQ(narrow(appendPathComponent(c.folder, c.part)), c.expected) << narrow(c.folder);
}

TEST(HostServices, XrefPathsAreUniqueWithSeparators)
{
  OdStaticRxObject<MyServices> services;
  services.setXrefPaths(L"a;b;a");
  EXPECT_EQ(listOf(services.xrefPaths()), (std::vector<std::string>{"a/", "b/"}));
  EXPECT_EQ(services.xrefPathCount(), 2);

  services.setXrefPaths(L"a;;b;");
  EXPECT_EQ(listOf(services.xrefPaths()), (std::vector<std::string>{"a/", "b/"}));

  services.setXrefPaths(L"dir\\");
  EXPECT_EQ(listOf(services.xrefPaths()), (std::vector<std::string>{"dir\\"}));
  services.addXrefPath(L"");
  EXPECT_EQ(services.xrefPathCount(), 1);

  services.addFontPath(L"dir\\");
  services.addFontPath(L"fonts/");
  services.addFontPath(L"");
  ASSERT_EQ(services.fontPaths().length(), 2u);
  EXPECT_EQ(narrow(services.fontPaths()[0]), "dir\\/");
  EXPECT_EQ(services.fontPathCount(), 2);
}

TEST(HostServices, InitXrefPathsFromTheThreeFolders)
{
  OdStaticRxObject<MyServices> services;
  services.initXrefPaths(L"/w/run", L"/d/in/", L"/p/bin/");
  EXPECT_EQ(listOf(services.xrefPaths()), (std::vector<std::string>{"/d/in/", "/w/", "/p/bin/"}));

  OdStaticRxObject<MyServices> parent;
  parent.setXrefPaths(L"../x");
  parent.initXrefPaths(L"/w/run", L"/d/in/", L"/p/bin/");
  EXPECT_EQ(listOf(parent.xrefPaths()),
            (std::vector<std::string>{"../x/", "/d/in/", "/w/", "/p/bin/", "/d/x/", "/p/x/"}));

  OdStaticRxObject<MyServices> here;
  here.setXrefPaths(L"./x");
  here.initXrefPaths(L"/w/run", L"/d/in/", L"");
  EXPECT_EQ(listOf(here.xrefPaths()), (std::vector<std::string>{"./x/", "/d/in/", "/w/", "/d/in/x/", "/w/x/"}));

  OdStaticRxObject<MyServices> relative;
  relative.setXrefPaths(L"refs");
  relative.initXrefPaths(L"/w/run", L"/d/in/", L"");
  EXPECT_EQ(listOf(relative.xrefPaths()),
            (std::vector<std::string>{"refs/", "/d/in/", "/w/", "/d/in/refs/", "/w/run\\refs/"}));
}

TEST(HostServices, InitXrefPathsWithNothingToAddLeavesTheListEmpty)
{
  OdStaticRxObject<MyServices> services;
  EXPECT_NO_THROW(services.initXrefPaths(L"run", L"/plan.dwg", L""));
  EXPECT_TRUE(services.xrefPaths().isEmpty());
  EXPECT_EQ(services.xrefPathCount(), 0);
}

TEST(HostServices, FindFileInPathsSearchesTheXrefFolders)
{
  TempFolder first;
  TempFolder second;
  const std::string wanted = second.add("plan.DWG");
  first.add("other.dwg");

  OdStaticRxObject<MyServices> services;
  services.setXrefPaths(fromUtf8(first.path() + ";" + second.path()));
  // The folder part of the name does not matter: only the bare name is searched.
  EXPECT_EQ(toUtf8(services.findFileInPaths(L"/elsewhere/plan.DWG")), second.path() + "/plan.DWG");
  EXPECT_EQ(toUtf8(services.findFileInPaths(fromUtf8(wanted))), wanted);
  EXPECT_TRUE(services.findFileInPaths(L"/elsewhere/missing.dwg").isEmpty());
}

TEST(HostServices, FindFileInPathsSearchesTheFontFolders)
{
  TempFolder fonts;
  fonts.add("romans.shx");
  fonts.add("logo.png");

  OdStaticRxObject<MyServices> services;
  EXPECT_TRUE(services.findFileInPaths(L"logo.png").isEmpty());  // no font folder in a run

  services.addFontPath(fromUtf8(fonts.path()));
  EXPECT_EQ(toUtf8(services.findFileInPaths(L"logo.png")), fonts.path() + "/logo.png");
  // A name without an extension is tried with ".shx" and ".ttf".
  EXPECT_EQ(toUtf8(services.findFileInPaths(L"romans")), fonts.path() + "/romans.shx");
  EXPECT_EQ(toUtf8(services.findFileInPaths(L"romans", nullptr, 2)), fonts.path() + "/romans.shx");
  EXPECT_TRUE(services.findFileInPaths(L"txt.shx", nullptr, 2).isEmpty());
}

TEST(HostServices, FindFileInPathsVerboseLines)
{
  OdStaticRxObject<MyServices> services;
  services.setXrefPaths(L"/no/such");
  const bool wasVerbose = g_verbose;
  g_verbose = true;
  testing::internal::CaptureStdout();
  services.findFileInPaths(L"a/b/plan.dwg");
  const std::string out = testing::internal::GetCapturedStdout();
  g_verbose = wasVerbose;
  EXPECT_NE(out.find("*** Valid Path: : plan.dwg"), std::string::npos) << out;
  EXPECT_NE(out.find("Non-font: : plan.dwg"), std::string::npos) << out;
  EXPECT_NE(out.find("File Not Found: : a/b/plan.dwg"), std::string::npos) << out;
  EXPECT_NE(out.find("Checking: : /no/such/plan.dwg"), std::string::npos) << out;
}
