// Header variables of a drawing set and read a million times: by typed setter
// (with undo recording) and by name through the system variable registry.
// All are named SysVar/..., so that --benchmark_filter=SysVar runs them.
#include <benchmark/benchmark.h>

#include "DbSysVarRegistry.h"
#include "DbSysVarRegistryImpl.h"
#include "ExSystemServices.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDwgModule.h"
#include "OdEditorReactor.h"
#include "OdResBuf.h"
#include "OdRxDictionary.h"
#include "OdRxDynamicLinker.h"
#include "OdRxEventImpl.h"
#include "OdStaticRxObject.h"
#include "OdString.h"
#include "RxInit.h"

namespace
{
const OdInt64 kCalls = 1000000;

// A running run time with the drawing-database module (and so the variable
// registry) loaded, and one database that records undo.
class Drawing
{
 public:
  Drawing()
  {
    odrxStartRuntime(&m_services);
    odrxLoadModule(OdString(L"SysVarBench.drx"), &OdDwgModule::createModule);
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    m_pDb->impl()->m_undoDisabled = 0;
    m_pDb->startUndoRecord();
  }
  ~Drawing()
  {
    m_pDb.release();
    while (odrxGetDynamicLinker()) odrxStopRuntime();
  }
  OdDbDatabase* db() const { return m_pDb.get(); }

 private:
  OdStaticRxObject<ExSystemServices> m_services;
  OdDbDatabasePtr m_pDb;
};

// Two values that differ, so that every call is a change.
OdResBufPtr realValue(double value)
{
  OdResBufPtr pRb = OdResBuf::newResBuf(OdResBuf::kRtDouble);
  pRb->setDouble(value);
  return pRb;
}

void TypedSetWithUndo(benchmark::State& state)
{
  Drawing drawing;
  OdDbDatabase* pDb = drawing.db();
  double value = 1.0;
  for (auto _ : state)
  {
    value = value == 1.0 ? 2.0 : 1.0;
    pDb->setLTSCALE(value);
  }
  benchmark::DoNotOptimize(pDb->getLTSCALE());
}
BENCHMARK(TypedSetWithUndo)->Name("SysVar/TypedSetWithUndo")->Iterations(kCalls);

// The same with an editor reactor registered with the event service, so that
// each change looks the service up and tells the reactor.
void TypedSetWithUndoAndEditorReactor(benchmark::State& state)
{
  Drawing drawing;
  OdDbDatabase* pDb = drawing.db();
  OdStaticRxObject<OdEditorReactor> reactor;
  OdRxEventImplPtr pEvent = OdRxEventImpl::lookup();
  if (pEvent.isNull())
  {
    state.SkipWithError("no event service");
    return;
  }
  pEvent->addReactor(&reactor);
  double value = 1.0;
  for (auto _ : state)
  {
    value = value == 1.0 ? 2.0 : 1.0;
    pDb->setLTSCALE(value);
  }
  pEvent->removeReactor(&reactor);
  benchmark::DoNotOptimize(pDb->getLTSCALE());
}
BENCHMARK(TypedSetWithUndoAndEditorReactor)->Name("SysVar/TypedSetWithUndoAndEditorReactor")->Iterations(kCalls);

void TypedGet(benchmark::State& state)
{
  Drawing drawing;
  const OdDbDatabase* pDb = drawing.db();
  for (auto _ : state) benchmark::DoNotOptimize(pDb->getLTSCALE());
}
BENCHMARK(TypedGet)->Name("SysVar/TypedGet")->Iterations(kCalls);

// The registry lookup alone: a name as registered, and one in mixed case
// (every character then goes through the locale's case folding).
void LookupByName(benchmark::State& state)
{
  Drawing drawing;
  const OdString name(L"LTSCALE");
  for (auto _ : state) benchmark::DoNotOptimize(g_pSysVarDict->getAt(name));
}
BENCHMARK(LookupByName)->Name("SysVar/LookupByName")->Iterations(kCalls);

void LookupByMixedCaseName(benchmark::State& state)
{
  Drawing drawing;
  const OdString name(L"ltScale");
  for (auto _ : state) benchmark::DoNotOptimize(g_pSysVarDict->getAt(name));
}
BENCHMARK(LookupByMixedCaseName)->Name("SysVar/LookupByMixedCaseName")->Iterations(kCalls);

void GetByName(benchmark::State& state)
{
  Drawing drawing;
  const OdDbDatabase* pDb = drawing.db();
  const OdString name(L"LTSCALE");
  for (auto _ : state) benchmark::DoNotOptimize(oddbGetSysVar(pDb, name));
}
BENCHMARK(GetByName)->Name("SysVar/GetByName")->Iterations(kCalls);

void SetByNameWithUndo(benchmark::State& state)
{
  Drawing drawing;
  OdDbDatabase* pDb = drawing.db();
  const OdString name(L"LTSCALE");
  const OdResBufPtr values[2] = {realValue(2.0), realValue(1.0)};
  unsigned i = 0;
  for (auto _ : state) oddbSetSysVar(pDb, name, values[i++ & 1].get());
  benchmark::DoNotOptimize(pDb->getLTSCALE());
}
BENCHMARK(SetByNameWithUndo)->Name("SysVar/SetByNameWithUndo")->Iterations(kCalls);
}  // namespace
