// A fixture base for the view and viewport record tests: the abstract view
// classes, a drawing with a named objects dictionary and a recording host,
// and the result code of a call.
#ifndef CX_TESTS_VIEWRECORDTESTSUPPORT_H
#define CX_TESTS_VIEWRECORDTESTSUPPORT_H

#include <gtest/gtest.h>

#include <functional>

#include "../RoundTripTestSupport.h"
#include "OdDbAbstractViewTable.h"
#include "OdDbAbstractViewTableRecord.h"
#include "OdDbXrecordIterator.h"
#include "OdStaticRxObject.h"

namespace view_record_test_support
{
// The code of the OdError the call throws; eOk when it throws none.
inline OdResult codeOf(const std::function<void()>& call)
{
  try
  {
    call();
  }
  catch (const OdError& error)
  {
    return error.code();
  }
  return eOk;
}

// The dictionary classes, then result buffers, xrecords, the symbol table
// classes and the abstract view table and record.
inline ScopedClasses& addAbstractViewClasses(ScopedClasses& classes)
{
  return addDictionaryClasses(classes)
      .add<OdResBuf>()
      .add<OdDbXrecord>()
      .add<OdDbXrecordIterator>()
      .add<OdDbSymbolTable>()
      .add<OdDbSymbolTableIterator>()
      .add<OdDbSymbolTableRecord>()
      .add<OdDbAbstractViewTable>()
      .add<OdDbAbstractViewTableRecord>();
}

class ViewRecordSuite : public ::testing::Test
{
 protected:
  // A new drawing in m_pDb with a named objects dictionary and m_host as its
  // host services; its implementation, for the table ids.
  OdDbDatabaseImpl* newDatabase()
  {
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    OdDbDatabaseImpl* pImpl = m_pDb->impl();
    OdDbDictionaryPtr pNod = OdDbDictionary::createObject();
    pImpl->m_namedObjectsDictionaryId = m_pDb->addObject(pNod);
    pImpl->m_pAppServices = &m_host;
    return pImpl;
  }
  void TearDown() override
  {
    m_pDb->impl()->m_pAppServices = nullptr;
    m_pDb.release();
  }

  OdStaticRxObject<round_trip_test::RecordingHost> m_host;
  OdDbDatabasePtr m_pDb;
  OdDbObjectId m_tableId;
};
}  // namespace view_record_test_support

#endif  // CX_TESTS_VIEWRECORDTESTSUPPORT_H
