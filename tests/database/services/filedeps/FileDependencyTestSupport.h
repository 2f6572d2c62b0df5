// A running database module with host and system services that know a small set of files, for the file dependency tests.
#ifndef CX_TESTS_FILEDEPENDENCYTESTSUPPORT_H
#define CX_TESTS_FILEDEPENDENCYTESTSUPPORT_H

#include <map>
#include <vector>

#include "../../StreamClassesTestSupport.h"
#include "OdDbDatabase.h"
#include "OdFileDependencyManager.h"

namespace filedeps
{
// System services that know the sizes of some files.
class SizedFiles : public dbservices::TestSystemServices
{
 public:
  OdInt64 fileSize(const OdString& fileName) override
  {
    const auto found = sizes.find(fileName);
    return found == sizes.end() ? -1 : found->second;
  }
  std::map<OdString, OdInt64> sizes;
};

// A host that finds the files of a table (reference -> found path), records
// the hints it was asked with, and opens referenced drawings from a table.
class FindingHost : public dbservices::DrawingHostServices
{
 public:
  OdString findFile(const OdString& fileName, OdDbBaseDatabase*, FindFileHint hint) override
  {
    hints.push_back(int(hint));
    const auto found = files.find(fileName);
    return found == files.end() ? OdString() : found->second;
  }
  OdDbDatabasePtr readFileByName(const OdString& fileName, bool, bool, OdUInt32, const OdString&) override
  {
    opened.push_back(fileName);
    const auto found = drawings.find(fileName);
    return found == drawings.end() ? OdDbDatabasePtr() : found->second;
  }
  std::map<OdString, OdString> files;
  std::map<OdString, OdDbDatabasePtr> drawings;
  std::vector<int> hints;
  std::vector<OdString> opened;
};

// The run time started with SizedFiles and the database module loaded.
class FileDependencyFixture : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    m_pPreviousTable = odrxGetStaticModuleTable();
    odrxSetStaticModuleTable(nullptr);
    ASSERT_TRUE(odrxStartRuntime(&m_system));
    oddbSetStreamClassesRegistration(&oddbRegisterDwgStreamClasses, &oddbUnregisterDwgStreamClasses);
    ASSERT_NE(nullptr, odrxLoadModule(OdString(dbservices::kDwgModuleName), &OdDwgModule::createModule));
  }
  void TearDown() override
  {
    m_host.drawings.clear();
    odrxGetDynamicLinker()->unloadModule(OdString(dbservices::kDwgModuleName));
    oddbSetStreamClassesRegistration(nullptr, nullptr);
    while (odrxGetDynamicLinker()) odrxStopRuntime();
    odrxSetStaticModuleTable(m_pPreviousTable);
  }

  // A drawing without default contents lists no files; the default one lists
  // the font of its standard text style.
  OdDbDatabasePtr newDrawing(bool defaults = false) { return m_host.createDatabase(defaults, 0); }

  OdStaticRxObject<SizedFiles> m_system;
  OdStaticRxObject<FindingHost> m_host;
  const StaticModuleEntry* m_pPreviousTable = nullptr;
};
}  // namespace filedeps

#endif  // CX_TESTS_FILEDEPENDENCYTESTSUPPORT_H
