// Registration of the file dependency and units formatter classes.
#include "DbFileDependencyAndUnitsClasses.h"

#include "OdDbUnitsFormatterImpl.h"
#include "OdError.h"
#include "OdFileDependencyInfo.h"
#include "OdFileDependencyManager.h"

namespace
{
struct Step
{
  void (*run)();
  void (*undo)();
};

const Step kSteps[] = {
    {&OdFileDependencyInfo::registerClass, &OdFileDependencyInfo::unregisterClass},
    {&OdFileDependencyManager::registerClass, &OdFileDependencyManager::unregisterClass},
    {&OdDbUnitsFormatter::registerClass, &OdDbUnitsFormatter::unregisterClass},
    {&OdDbUnitsFormatterImpl::registerClass, &OdDbUnitsFormatterImpl::unregisterClass}};
const int kNumSteps = int(sizeof(kSteps) / sizeof(kSteps[0]));

void undoQuietly(int step)
{
  try
  {
    kSteps[step].undo();
  }
  catch (const OdError&)
  {
    // Already gone.
  }
}
}  // namespace

void oddbRegisterFileDependencyAndUnitsClasses()
{
  int done = 0;
  try
  {
    for (; done < kNumSteps; ++done) kSteps[done].run();
  }
  catch (...)
  {
    while (done-- > 0) undoQuietly(done);
    throw;
  }
}

void oddbUnregisterFileDependencyAndUnitsClasses()
{
  for (int i = kNumSteps - 1; i >= 0; --i) undoQuietly(i);
}
