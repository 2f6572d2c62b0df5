// The registration of the database services' classes, in one start and one stop step.
#include "DbServiceClasses.h"

#include <vector>

#include "OdDbCommandContext.h"
#include "OdDbDatabaseCollectionImpl.h"
#include "OdDbGeoCoordinateSystem.h"
#include "OdDbGeoCoordinateSystemCategory.h"
#include "OdDbGeoCoordinateSystemCategoryPE.h"
#include "OdDbGeoCoordinateSystemPE.h"
#include "OdDbGeoCoordinateSystemTransformer.h"
#include "OdDbGeoCoordinateSystemTransformerPE.h"
#include "OdEditorReactor.h"
#include "OdError.h"
#include "OdErrorContextModelSpaceSysvar.h"
#include "OdErrorContextUnknownSysvar.h"
#include "OdInvalidSysvarValueDefErrCtx.h"
#include "OdInvalidSysvarValueErrCtx.h"

namespace
{
struct ServiceStep
{
  void (*run)();
  void (*undo)();
};
#define CX_SERVICE_CLASS(ClassName) {&ClassName::registerClass, &ClassName::unregisterClass}

// In order; the stop runs the undo column from the last row up.
const ServiceStep kServiceSteps[] = {
    CX_SERVICE_CLASS(OdEditorReactor),
    CX_SERVICE_CLASS(OdInvalidSysvarValueErrCtx),
    CX_SERVICE_CLASS(OdInvalidSysvarValueDefErrCtx),
    CX_SERVICE_CLASS(OdErrorContextUnknownSysvar),
    CX_SERVICE_CLASS(OdErrorContextModelSpaceSysvar),
    CX_SERVICE_CLASS(OdDbCommandContext),
    CX_SERVICE_CLASS(OdDbGeoCoordinateSystemCategory),
    CX_SERVICE_CLASS(OdDbGeoCoordinateSystem),
    CX_SERVICE_CLASS(OdDbGeoCoordinateSystemTransformer),
    CX_SERVICE_CLASS(OdDbGeoCoordinateSystemCategoryPE),
    CX_SERVICE_CLASS(OdDbGeoCoordinateSystemPE),
    CX_SERVICE_CLASS(OdDbGeoCoordinateSystemTransformerPE),
    {&oddbStartDatabaseCollection, &oddbStopDatabaseCollection}};
#undef CX_SERVICE_CLASS
}  // namespace

void oddbRegisterDatabaseServiceClasses()
{
  size_t done = 0;
  try
  {
    for (const ServiceStep& step : kServiceSteps)
    {
      step.run();
      ++done;
    }
  }
  catch (...)
  {
    while (done > 0)
    {
      try
      {
        kServiceSteps[--done].undo();
      }
      catch (const OdError&)
      {
      }
    }
    throw;
  }
}

void oddbUnregisterDatabaseServiceClasses()
{
  for (size_t i = sizeof(kServiceSteps) / sizeof(kServiceSteps[0]); i > 0; --i)
    kServiceSteps[i - 1].undo();
}
