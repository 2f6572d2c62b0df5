// Registers the filer classes once for the whole test binary.
#include <gtest/gtest.h>

#include "OdDbDwgFiler.h"
#include "OdDwgR21FileSplitStream.h"

namespace
{
class FilerClassesEnvironment : public ::testing::Environment
{
 public:
  void SetUp() override
  {
    OdDbFiler::registerClass();
    OdDbDwgFiler::registerClass();
    OdDwgStream::registerClass();
    OdDwgFileStream::registerClass();
    OdDwgFileSplitStream::registerClass();
    OdDwgR21FileSplitStream::registerClass();
  }
  void TearDown() override
  {
    OdDwgR21FileSplitStream::unregisterClass();
    OdDwgFileSplitStream::unregisterClass();
    OdDwgFileStream::unregisterClass();
    OdDwgStream::unregisterClass();
    OdDbDwgFiler::unregisterClass();
    OdDbFiler::unregisterClass();
  }
};

::testing::Environment* const g_pEnvironment =
    ::testing::AddGlobalTestEnvironment(new FilerClassesEnvironment);
}  // namespace
