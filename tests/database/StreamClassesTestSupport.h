// A fixture base for tests that start the runtime with the DWG stream classes
// registered by the database module, as the converter does, and the host they
// create their drawings with.
#ifndef CX_TESTS_STREAMCLASSESTESTSUPPORT_H
#define CX_TESTS_STREAMCLASSESTESTSUPPORT_H

#include "../dbroot/DbServicesTestSupport.h"
#include "DbStreamClassesHook.h"
#include "DwgStreamClasses.h"
#include "OdDbHostAppServices.h"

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
}  // namespace dbservices

#endif  // CX_TESTS_STREAMCLASSESTESTSUPPORT_H
