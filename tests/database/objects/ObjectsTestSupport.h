// A drawing with a named objects dictionary and a linetype table (ByBlock,
// ByLayer, Continuous, Dashed), and an audit info that keeps what it is told;
// shared by the tests of the drawing's non-graphical objects.
#ifndef CX_TESTS_OBJECTSTESTSUPPORT_H
#define CX_TESTS_OBJECTSTESTSUPPORT_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../DbClassesTestSupport.h"
#include "OdDbAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbLinetypeTable.h"
#include "OdDbLinetypeTableRecord.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableIterator.h"
#include "OdDbSymbolTableRecord.h"
#include "OdResBuf.h"

namespace objects_test
{
// Keeps each finding as "value / validation / default".
class Findings : public OdDbAuditInfo
{
 public:
  std::vector<std::wstring> values;
  std::vector<std::wstring> names;
  void printError(const OdString& name, const OdString& value, const OdString& validation,
                  const OdString& defaultValue) override
  {
    names.push_back(text(name));
    values.push_back(text(value) + L" / " + text(validation) + L" / " + text(defaultValue));
  }
  void printError(const OdRxObject*, const OdString& value, const OdString& validation,
                  const OdString& defaultValue) override
  {
    printError(OdString(), value, validation, defaultValue);
  }
};

inline ScopedClasses& addLinetypeClasses(ScopedClasses& classes)
{
  return addDictionaryClasses(classes)
      .add<OdResBuf>()
      .add<OdDbSymbolTable>()
      .add<OdDbSymbolTableIterator>()
      .add<OdDbSymbolTableRecord>()
      .add<OdDbLinetypeTable>()
      .add<OdDbLinetypeTableRecord>();
}

// The drawing; the classes are registered by the suite.
class ObjectsDrawing
{
 public:
  ObjectsDrawing()
  {
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(m_pDb);
    pImpl->m_namedObjectsDictionaryId = m_pDb->addObject(OdDbDictionary::createObject());
    OdDbLinetypeTablePtr pLinetypes = OdDbLinetypeTable::createObject();
    pImpl->m_linetypeTableId = m_pDb->addObject(pLinetypes);
    for (const wchar_t* name : {L"ByBlock", L"ByLayer", L"Continuous", L"Dashed"})
    {
      OdDbLinetypeTableRecordPtr pRecord = OdDbLinetypeTableRecord::createObject();
      pRecord->setName(name);
      pLinetypes->add(pRecord);
    }
    m_byLayer = pLinetypes->byLayerId();
    m_byBlock = pLinetypes->byBlockId();
    m_continuous = pLinetypes->getRecordId(L"Continuous");
    m_dashed = pLinetypes->getRecordId(L"Dashed");
  }
  ~ObjectsDrawing() { m_pDb.release(); }

  OdDbDatabaseImpl* impl() const { return OdDbDatabaseImpl::getImpl(m_pDb); }
  OdDbDictionaryPtr nod(int mode = kOpenForRead) const
  {
    return impl()->m_namedObjectsDictionaryId.openObjectOrThrow(mode);
  }
  // The dictionary `key` of the named objects dictionary, made when missing.
  OdDbDictionaryPtr namedDictionary(const wchar_t* key)
  {
    OdDbDictionaryPtr pNod = nod(kOpenForWrite);
    OdDbDictionaryPtr pDict = OdDbDictionaryPtr(pNod->getAt(key).openObject(kOpenForWrite));
    if (pDict.isNull())
    {
      pDict = OdDbDictionary::createObject();
      pNod->setAt(key, pDict);
    }
    return pDict;
  }

  OdDbDatabasePtr m_pDb;
  OdDbObjectId m_byLayer, m_byBlock, m_continuous, m_dashed;
};
}  // namespace objects_test

#endif  // CX_TESTS_OBJECTSTESTSUPPORT_H
