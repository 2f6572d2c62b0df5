// Registration of the annotation scale, context data and draw order classes.
#include "DbAnnotationScaleClasses.h"

#include "OdDbAnnotScaleObjectContextData.h"
#include "OdDbAnnotationScale.h"
#include "OdDbAnnotationScaleCollection.h"
#include "OdDbAnnotationScaleCollectionImpl.h"
#include "OdDbAnnotationScaleView.h"
#include "OdDbAnnotationScaleViewCollection.h"
#include "OdDbObjectContextManager.h"
#include "OdDbScale.h"
#include "OdDbSortedEntitiesIterator.h"
#include "OdDbSortentsTable.h"

namespace
{
struct Step
{
  void (*run)();
  void (*undo)();
};
#define CX_CLASS(ClassName)                                \
  {                                                        \
    &ClassName::registerClass, &ClassName::unregisterClass \
  }

// Parents before children; the context and context data bases come with the
// proxy classes, which start earlier.
const Step kSteps[] = {
    CX_CLASS(OdDbObjectContextManager),
    CX_CLASS(OdDbObjectContextCollection),
    CX_CLASS(OdDbObjectContextCollectionIterator),
    CX_CLASS(OdDbAnnotationScale),
    CX_CLASS(OdDbAnnotationScaleView),
    CX_CLASS(OdDbScale),
    CX_CLASS(OdDbAnnotationScaleCollection),
    CX_CLASS(OdDbAnnotationScaleCollectionIterator),
    CX_CLASS(OdDbAnnotationScaleViewCollection),
    CX_CLASS(OdDbAnnotationScaleViewCollectionIterator),
    CX_CLASS(OdDbAnnotScaleObjectContextData),
    CX_CLASS(OdDbSortentsTable),
    CX_CLASS(OdDbSortedEntitiesIterator),
};
#undef CX_CLASS
}  // namespace

void oddbRegisterAnnotationScaleClasses()
{
  for (const Step& step : kSteps) step.run();
}

void oddbUnregisterAnnotationScaleClasses()
{
  for (size_t i = sizeof(kSteps) / sizeof(kSteps[0]); i-- > 0;) kSteps[i].undo();
}
