// A drawing for the header round-trip tests: named objects dictionary, a
// record table standing in for the layer table, style dictionaries, and host
// services that keep the warnings and meter steps they get.
#ifndef CX_TESTS_ROUNDTRIPTESTSUPPORT_H
#define CX_TESTS_ROUNDTRIPTESTSUPPORT_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DbClassesTestSupport.h"
#include "DbSymbolTableXData.h"
#include "OdDbXDataSymbolTables.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseReactor.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryVar.h"
#include "OdDbHostAppServices.h"
#include "OdDbHostAppProgressMeter.h"
#include "OdDbPlaceHolder.h"
#include "OdDbRegAppTable.h"
#include "OdDbRegAppTableRecord.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableIterator.h"
#include "OdDbSymbolTableRecord.h"
#include "OdDbXrecord.h"
#include "OdDbXrecordIterator.h"
#include "OdResBuf.h"
#include "OdStaticRxObject.h"

namespace round_trip_test
{
// Counts what the conversion tells a host meter.
class CountingMeter : public OdDbHostAppProgressMeter
{
 public:
  void start(const OdString& text) override
  {
    ++starts;
    shown = ::text(text);
  }
  void stop() override { ++stops; }
  void meterProgress() override { ++steps; }
  void setLimit(int max) override { limit = max; }

  int starts = 0, stops = 0, steps = 0, limit = 0;
  std::wstring shown;
};

class RecordingHost : public OdDbHostAppServices
{
 public:
  OdHatchPatternManager* patternManager() override { return nullptr; }
  using OdDbHostAppServices::warning;
  void warning(const char* /*group*/, const OdString& message) override { warnings.push_back(::text(message)); }
  OdDbHostAppProgressMeter* newProgressMeter() override { return giveMeter ? &meter : nullptr; }
  void releaseProgressMeter(OdDbHostAppProgressMeter* /*pMeter*/) override { ++released; }

  std::vector<std::wstring> warnings;
  CountingMeter meter;
  bool giveMeter = true;
  int released = 0;
};

inline void registerRoundTripClasses(ScopedClasses& classes)
{
  addDictionaryClasses(classes)
      .add<OdResBuf>()
      .add<OdDbXrecord>()
      .add<OdDbXrecordIterator>()
      .add<OdDbDictionaryVar>()
      .add<OdDbPlaceHolder>()
      .add<OdDbSymbolTable>()
      .add<OdDbSymbolTableIterator>()
      .add<OdDbSymbolTableRecord>()
      .add<OdDbRegAppTable>()
      .add<OdDbRegAppTableRecord>();
}

// The names the database's reactors are told have changed, in order.
struct ChangedNames : OdDbDatabaseReactor
{
  void headerSysVarChanged(const OdDbDatabase*, const OdString& name) override { changed.push_back(::text(name)); }
  std::vector<std::wstring> changed;
};

class RoundTripFixture : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    registerRoundTripClasses(*s_classes);
    // Extended data finds registered applications through the tables.
    odSetXDataSymbolTables(oddbSymbolTableXDataHook());
  }
  static void TearDownTestSuite()
  {
    odSetXDataSymbolTables(nullptr);
    delete s_classes;
    s_classes = nullptr;
  }

  void SetUp() override
  {
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    OdDbDictionaryPtr pNod = OdDbDictionary::createObject();
    m_nodId = m_pDb->addObject(pNod);
    impl()->m_namedObjectsDictionaryId = m_nodId;
    impl()->m_pAppServices = &m_host;
    // A record table stands in for the layer table.
    OdDbRegAppTablePtr pLayers = OdDbRegAppTable::createObject();
    impl()->m_layerTableId = m_pDb->addObject(pLayers);
    m_walls = addRecord(pLayers, L"Walls");
    // The registered applications, with "ACAD" (older saves tag dictionaries with it).
    OdDbRegAppTablePtr pApps = OdDbRegAppTable::createObject();
    impl()->m_regAppTableId = m_pDb->addObject(pApps);
    impl()->m_regAppAcadId = addRecord(pApps, L"ACAD");
  }
  void TearDown() override
  {
    impl()->m_pAppServices = nullptr;
    m_pDb.release();
  }

  OdDbDatabaseImpl* impl() const { return m_pDb->impl(); }
  OdDbDictionaryPtr nod(int mode = kOpenForRead) const { return m_nodId.openObjectOrThrow(mode); }

  static OdDbObjectId addRecord(OdDbSymbolTable* pTable, const wchar_t* name)
  {
    OdDbRegAppTableRecordPtr pRecord = OdDbRegAppTableRecord::createObject();
    pRecord->setName(name);
    return pTable->add(pRecord);
  }

  // The dictionary `key` of the named objects dictionary, made when missing.
  OdDbDictionaryPtr namedDictionary(const wchar_t* key)
  {
    OdDbDictionaryPtr pNod = nod(kOpenForWrite);
    OdDbDictionaryPtr pDict = pNod->openAt(key, kOpenForWrite);
    if (pDict.isNull())
    {
      pDict = OdDbDictionary::createObject();
      pNod->setAt(key, pDict);
    }
    return pDict;
  }
  // An object under `name` in the dictionary `key` (a style stands in as an xrecord).
  OdDbObjectId addStyle(const wchar_t* key, const wchar_t* name)
  {
    OdDbXrecordPtr pStyle = OdDbXrecord::createObject();
    return namedDictionary(key)->setAt(name, pStyle);
  }

  OdDbDictionaryPtr variables(int mode = kOpenForRead) const
  {
    return nod()->openAt(L"AcDbVariableDictionary", mode);
  }
  // The text of the variable entry, or "(none)".
  std::wstring entry(const wchar_t* name) const
  {
    OdDbDictionaryPtr pVars = variables();
    if (pVars.isNull()) return L"(none)";
    OdDbDictionaryVarPtr pVar = pVars->openAt(name);
    return pVar.isNull() ? L"(none)" : text(pVar->valueText());
  }
  void putEntry(const wchar_t* name, const wchar_t* value)
  {
    oddbGetDictionaryVar(m_pDb, name, kOpenForWrite)->setValueText(value);
  }

  static ScopedClasses* s_classes;
  OdStaticRxObject<RecordingHost> m_host;
  OdDbDatabasePtr m_pDb;
  OdDbObjectId m_nodId;
  OdDbObjectId m_walls;
};

inline ScopedClasses* RoundTripFixture::s_classes = nullptr;

// A result-buffer chain from (code, setter) pairs.
inline OdResBufPtr chain(std::initializer_list<OdResBufPtr> items)
{
  OdResBufPtr pHead;
  OdResBuf* pEnd = nullptr;
  for (const OdResBufPtr& p : items)
  {
    if (pEnd)
      pEnd = pEnd->insert(p);
    else
    {
      pHead = p;
      pEnd = p.get();
    }
  }
  return pHead;
}
inline OdResBufPtr rbInt32(int code, OdInt32 v)
{
  OdResBufPtr p = OdResBuf::newResBuf(code);
  p->setInt32(v);
  return p;
}
inline OdResBufPtr rbInt16(int code, OdInt16 v)
{
  OdResBufPtr p = OdResBuf::newResBuf(code);
  p->setInt16(v);
  return p;
}
inline OdResBufPtr rbText(int code, const wchar_t* v)
{
  OdResBufPtr p = OdResBuf::newResBuf(code);
  p->setString(v);
  return p;
}
inline OdResBufPtr rbReal(int code, double v)
{
  OdResBufPtr p = OdResBuf::newResBuf(code);
  p->setDouble(v);
  return p;
}
}  // namespace round_trip_test

#endif  // CX_TESTS_ROUNDTRIPTESTSUPPORT_H
