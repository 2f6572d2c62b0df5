// The proxy, long-transaction and related classes as the database module starts and stops them.
#include "DbProxyClassesRegistration.h"

#include "OdApLongTransactionManager.h"
#include "OdApLongTransactionReactor.h"
#include "OdDbField.h"
#include "OdDbFieldList.h"
#include "OdDbLongTransaction.h"
#include "OdDbObjectContextData.h"
#include "OdDbProxyEntityData.h"
#include "OdDbProxyObject.h"
#include "OdError.h"
#include "OdProxyClass.h"

namespace
{
struct Step
{
  void (*run)();
  void (*undo)();
};

const Step kSteps[] = {
    {&OdProxyClass::registerClass, &OdProxyClass::unregisterClass},
    {&OdDbProxyObject::registerClass, &OdDbProxyObject::unregisterClass},
    {&OdDbProxyEntityData::registerClass, &OdDbProxyEntityData::unregisterClass},
    {&OdDbLongTransWorkSetIterator::registerClass, &OdDbLongTransWorkSetIterator::unregisterClass},
    {&OdApLongTransactionReactor::registerClass, &OdApLongTransactionReactor::unregisterClass},
    {&oddbStartLongTransactionManager, &oddbStopLongTransactionManager},
    {&OdDbObjectContext::registerClass, &OdDbObjectContext::unregisterClass},
    {&OdDbObjectContextData::registerClass, &OdDbObjectContextData::unregisterClass},
    {&OdDbField::registerClass, &OdDbField::unregisterClass},
    {&OdDbFieldList::registerClass, &OdDbFieldList::unregisterClass}};
const int kNumSteps = int(sizeof(kSteps) / sizeof(kSteps[0]));
}  // namespace

void oddbRegisterProxyClasses()
{
  int done = 0;
  try
  {
    for (; done < kNumSteps; ++done) kSteps[done].run();
  }
  catch (...)
  {
    while (done-- > 0)
    {
      try
      {
        kSteps[done].undo();
      }
      catch (const OdError&)
      {
      }
    }
    throw;
  }
}

void oddbUnregisterProxyClasses()
{
  for (int i = kNumSteps - 1; i >= 0; --i) kSteps[i].undo();
}
