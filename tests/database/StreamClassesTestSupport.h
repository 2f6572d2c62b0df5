// A fixture base for tests that start the runtime with the DWG stream classes
// registered by the database module, as the converter does, and the host they
// create their drawings with.
#ifndef CX_TESTS_STREAMCLASSESTESTSUPPORT_H
#define CX_TESTS_STREAMCLASSESTESTSUPPORT_H

#include "../dbroot/DbServicesTestSupport.h"
#include "DbStreamClassesHook.h"
#include "DwgStreamClasses.h"
#include "OdDbHostAppServices.h"
#include "OdDwgModule.h"
#include "OdRxDynamicLinker.h"

namespace dbservices
{
// A host with the default answers and no hatch pattern manager.
class DrawingHostServices : public OdDbHostAppServices
{
 public:
  OdHatchPatternManager* patternManager() override { return nullptr; }
};

class StreamClassesFixture : public RuntimeFixture
{
 protected:
  void SetUp() override
  {
    RuntimeFixture::SetUp();
    oddbSetStreamClassesRegistration(&oddbRegisterDwgStreamClasses,
                                     &oddbUnregisterDwgStreamClasses);
  }
  void TearDown() override
  {
    oddbSetStreamClassesRegistration(nullptr, nullptr);
    RuntimeFixture::TearDown();
  }
};

// The name the database module is loaded under.
const wchar_t kDwgModuleName[] = L"RU_Vo.dll";

// The stream classes fixture with the database module loaded for each test.
class DwgModuleFixture : public StreamClassesFixture
{
 protected:
  void SetUp() override
  {
    StreamClassesFixture::SetUp();
    ASSERT_NE(nullptr, odrxLoadModule(OdString(kDwgModuleName), &OdDwgModule::createModule));
  }
  void TearDown() override
  {
    odrxGetDynamicLinker()->unloadModule(OdString(kDwgModuleName));
    StreamClassesFixture::TearDown();
  }
};
}  // namespace dbservices

#endif  // CX_TESTS_STREAMCLASSESTESTSUPPORT_H
