// The database module's reactor on the running-thread counter and its start and stop of the static objects.
#include "OdDbThreadsCounterReactor.h"

#include <climits>

#include "OdGiContextForDbDatabase.h"
#include "OdModelerTools.h"
#include "OdRxDictionary.h"
#include "OdString.h"
#include "RxSystemRegistry.h"
#include "ThreadsCounter.h"

namespace
{
bool concernsModeler(unsigned attributes)
{
  return (attributes & OdDbThreadsCounterReactor::kModelerThreadAttributes) != 0;
}

OdModelerToolsPtr modelerTools()
{
  OdRxDictionaryPtr pServices = odrxGetServiceDictionary();
  if (pServices.isNull()) return OdModelerToolsPtr();
  OdRxObjectPtr pEntry = pServices->getAt(OdString(L"OdModelerTools"));
  return OdModelerToolsPtr(dynamic_cast<OdModelerTools*>(pEntry.get()));
}

// The modeler counts threads as a signed 32-bit number.
OdInt32 modelerCount(unsigned nThreads)
{
  return nThreads > unsigned(INT_MAX) ? INT_MAX : OdInt32(nThreads);
}

ThreadsCounterReactor* threadsCounterReactor()
{
  static OdDbThreadsCounterReactor s_reactor;
  return &s_reactor;
}
}  // namespace

void oddbModelerThreadsStarted(unsigned nThreads, const OdUInt32* aThreads)
{
  OdModelerToolsPtr pTools = modelerTools();
  if (pTools.get()) pTools->addThreads(modelerCount(nThreads), aThreads);
}

void oddbModelerThreadsStopped(unsigned nThreads, const OdUInt32* aThreads)
{
  OdModelerToolsPtr pTools = modelerTools();
  if (pTools.get()) pTools->removeThreads(modelerCount(nThreads), aThreads);
}

void oddbModelerThreadStarted() {}

void oddbModelerThreadStopped() {}

void OdDbThreadsCounterReactor::threadsAdded(unsigned nThreads, const OdUInt32* aThreads,
                                             unsigned attributes)
{
  if (concernsModeler(attributes)) oddbModelerThreadsStarted(nThreads, aThreads);
}

void OdDbThreadsCounterReactor::threadsRemoved(unsigned nThreads, const OdUInt32* aThreads,
                                               unsigned attributes)
{
  if (concernsModeler(attributes)) oddbModelerThreadsStopped(nThreads, aThreads);
}

void OdDbThreadsCounterReactor::threadStarted(unsigned, unsigned attributes)
{
  if (concernsModeler(attributes)) oddbModelerThreadStarted();
}

void OdDbThreadsCounterReactor::threadStopped(unsigned, unsigned attributes)
{
  if (concernsModeler(attributes)) oddbModelerThreadStopped();
}

void oddbRegisterDatabaseStatics()
{
  oddbRegisterDrawingContextClasses();
  odRunningThreadCount().addReactor(threadsCounterReactor());
}

void oddbUnregisterDatabaseStatics()
{
  odRunningThreadCount().removeReactor(threadsCounterReactor());
  oddbUnregisterDrawingContextClasses();
}
