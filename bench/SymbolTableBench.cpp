// Large layer and block tables: adding 100,000 records, and finding them by
// name (in any case) and by id.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "ExSystemServices.h"
#include "OdDbBlockTable.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbLayerTable.h"
#include "OdDbLayerTableRecord.h"
#include "OdDwgModule.h"
#include "OdRxDynamicLinker.h"
#include "OdStaticRxObject.h"
#include "OdString.h"
#include "RxInit.h"

namespace
{
const int kRecords = 100000;

// The run time with the drawing-database module loaded, for the whole program.
class Runtime
{
 public:
  Runtime()
  {
    odrxStartRuntime(&m_services);
    odrxLoadModule(OdString(L"SymbolTableBench.drx"), &OdDwgModule::createModule);
  }
  ~Runtime()
  {
    while (odrxGetDynamicLinker()) odrxStopRuntime();
  }

 private:
  OdStaticRxObject<ExSystemServices> m_services;
};

OdString recordName(const char* prefix, int i)
{
  char text[32];
  std::snprintf(text, sizeof text, "%s%06d", prefix, i);
  return OdString(text);
}

// The same name with its letters in the other case.
OdString otherCase(const char* prefix, int i)
{
  char text[32];
  const int n = std::snprintf(text, sizeof text, "%s%06d", prefix, i);
  for (int k = 0; k < n; ++k)
  {
    const char c = text[k];
    if (c >= 'a' && c <= 'z') text[k] = char(c - 'a' + 'A');
    else if (c >= 'A' && c <= 'Z') text[k] = char(c - 'A' + 'a');
  }
  return OdString(text);
}

// A database holding one table of the given kind, filled with kRecords
// records named prefix000000 and on.
template <class Table, class Record>
class FilledTable
{
 public:
  explicit FilledTable(const char* prefix, bool fill = true) : m_prefix(prefix)
  {
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    m_pTable = Table::createObject();
    m_pDb->addObject(m_pTable);
    m_names.reserve(kRecords);
    // Names made wide here, not on their first use inside the timed adds.
    for (int i = 0; i < kRecords; ++i) m_names.push_back(recordName(prefix, i));
    for (const OdString& name : m_names) name.c_str();
    if (fill)
      for (int i = 0; i < kRecords; ++i) m_ids.push_back(add(i));
  }
  ~FilledTable()
  {
    m_pTable.release();
    m_pDb.release();
  }
  OdDbObjectId add(int i)
  {
    OdSmartPtr<Record> pRecord = Record::createObject();
    pRecord->setName(m_names[size_t(i)]);
    return m_pTable->add(pRecord);
  }
  Table* table() const { return m_pTable.get(); }
  const std::vector<OdDbObjectId>& ids() const { return m_ids; }
  const char* prefix() const { return m_prefix; }

 private:
  const char* m_prefix;
  OdDbDatabasePtr m_pDb;
  OdSmartPtr<Table> m_pTable;
  std::vector<OdString> m_names;
  std::vector<OdDbObjectId> m_ids;
};

template <class Table, class Record>
void AddRecords(benchmark::State& state, const char* prefix)
{
  Runtime runtime;
  for (auto _ : state)
  {
    state.PauseTiming();
    auto* pFilled = new FilledTable<Table, Record>(prefix, false);
    state.ResumeTiming();
    for (int i = 0; i < kRecords; ++i) benchmark::DoNotOptimize(pFilled->add(i));
    state.PauseTiming();
    delete pFilled;
    state.ResumeTiming();
  }
  state.counters["per record"] =
      benchmark::Counter(kRecords, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Names looked up in the other case, spread over the table.
template <class Table, class Record>
void LookupByName(benchmark::State& state, const char* prefix)
{
  Runtime runtime;
  FilledTable<Table, Record> filled(prefix);
  std::vector<OdString> names;
  for (int i = 0; i < 1024; ++i) names.push_back(otherCase(prefix, int((i * 7919L) % kRecords)));
  size_t k = 0;
  for (auto _ : state) benchmark::DoNotOptimize(filled.table()->getRecordId(names[k++ & 1023]));
}

template <class Table, class Record>
void OpenById(benchmark::State& state, const char* prefix)
{
  Runtime runtime;
  FilledTable<Table, Record> filled(prefix);
  const std::vector<OdDbObjectId>& ids = filled.ids();
  size_t k = 0;
  for (auto _ : state)
  {
    const OdDbObjectId& id = ids[(k++ * 7919) % ids.size()];
    benchmark::DoNotOptimize(filled.table()->hasId(id));
    benchmark::DoNotOptimize(id.openObject());
  }
}

void AddLayers(benchmark::State& state)
{
  AddRecords<OdDbLayerTable, OdDbLayerTableRecord>(state, "Layer");
}
void AddBlocks(benchmark::State& state)
{
  AddRecords<OdDbBlockTable, OdDbBlockTableRecord>(state, "Block");
}
void LayerByName(benchmark::State& state)
{
  LookupByName<OdDbLayerTable, OdDbLayerTableRecord>(state, "Layer");
}
void BlockByName(benchmark::State& state)
{
  LookupByName<OdDbBlockTable, OdDbBlockTableRecord>(state, "Block");
}
void LayerById(benchmark::State& state)
{
  OpenById<OdDbLayerTable, OdDbLayerTableRecord>(state, "Layer");
}
void BlockById(benchmark::State& state)
{
  OpenById<OdDbBlockTable, OdDbBlockTableRecord>(state, "Block");
}
BENCHMARK(AddLayers)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(AddBlocks)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(LayerByName)->Iterations(1000000);
BENCHMARK(BlockByName)->Iterations(1000000);
BENCHMARK(LayerById)->Iterations(1000000);
BENCHMARK(BlockById)->Iterations(1000000);
}  // namespace
