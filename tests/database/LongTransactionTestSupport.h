// A fixture base for the long transaction tests: a class dictionary and a
// system registry of the suite's own, the classes a check-out clones with,
// the running long transaction manager, a drawing and an id mapping for the
// errors a check-out reports.
#ifndef CX_TESTS_LONGTRANSACTIONTESTSUPPORT_H
#define CX_TESTS_LONGTRANSACTIONTESTSUPPORT_H

#include <gtest/gtest.h>

#include "DbClassesTestSupport.h"
#include "OdApLongTransactionManager.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseReactor.h"
#include "OdDbDeepCloneFiler.h"
#include "OdDbEntity.h"
#include "OdDbIdMapping.h"
#include "OdDbIdMappingImpl.h"
#include "OdDbIdMappingIter.h"
#include "OdDbLongTransWorkSetIterator.h"
#include "OdDbLongTransaction.h"
#include "OdDbProxyObject.h"
#include "OdDbXrecord.h"
#include "OdResBuf.h"
#include "OdRxDictionary.h"
#include "OdStaticRxObject.h"
#include "RxSystemRegistry.h"

namespace long_transaction_test
{
// The suite's SetUpTestSuite calls setUpLongTransactionSuite with what adds
// the suite's own classes; its SetUp makes m_pDb and takes m_pManager.
class LongTransactionSuite : public ::testing::Test
{
 protected:
  template <class AddOwnClasses>
  static void setUpLongTransactionSuite(AddOwnClasses addOwnClasses)
  {
    s_pPreviousClasses = odrxClassDictionaryPtr();
    s_pClassDictionary = new OdRxDictionaryPtr(odrxCreateSyncDictionary());
    odrxSetClassDictionaryPtr(s_pClassDictionary->get());
    s_pPreviousRegistry = odrxGetSystemRegistry();
    s_pRegistry = new OdRxDictionaryPtr(odrxCreateSyncDictionary());
    odrxSetSystemRegistry(s_pRegistry->get());
    s_classes = new ScopedClasses;
    if (!OdRxClass::classDesc()) s_classes->add<OdRxClass>();
    addOwnClasses(addDictionaryClasses(*s_classes)
                      .add<OdDbDatabaseReactor>()
                      .add<OdDbEntity>()
                      .add<OdResBuf>()
                      .add<OdDbXrecord>()
                      .add<OdDbProxyObject>()
                      .add<OdDbIdMapping>()
                      .add<OdDbIdMappingIter>()
                      .add<OdDbIdMappingImpl>()
                      .add<OdDbIdMappingIterImpl>()
                      .add<OdDbFiler>()
                      .add<OdDbDwgFiler>()
                      .add<OdDbDeepCloneFiler>()
                      .add<OdDbLongTransWorkSetIterator>()
                      .add<OdDbLongTransaction>());
    oddbStartLongTransactionManager();
  }
  static void TearDownTestSuite()
  {
    oddbStopLongTransactionManager();
    delete s_classes;
    s_classes = nullptr;
    odrxSetSystemRegistry(s_pPreviousRegistry);
    delete s_pRegistry;
    s_pRegistry = nullptr;
    odrxSetClassDictionaryPtr(s_pPreviousClasses);
    delete s_pClassDictionary;
    s_pClassDictionary = nullptr;
  }

  // Aborts a check-out a test left open, then lets the drawing go.
  void TearDown() override
  {
    if (m_pDb.isNull()) return;
    const OdDbObjectId current = m_pManager->currentLongTransaction(m_pDb);
    if (!current.isNull()) m_pManager->abortCheckOut(current, true);
    m_pDb.release();
  }

  inline static ScopedClasses* s_classes = nullptr;
  inline static OdRxDictionary* s_pPreviousClasses = nullptr;
  inline static OdRxDictionaryPtr* s_pClassDictionary = nullptr;
  inline static OdRxDictionary* s_pPreviousRegistry = nullptr;
  inline static OdRxDictionaryPtr* s_pRegistry = nullptr;
  OdDbDatabasePtr m_pDb;
  OdApLongTransactionManager* m_pManager = nullptr;
  OdStaticRxObject<OdDbIdMappingImpl> m_errors;
};
}  // namespace long_transaction_test

#endif  // CX_TESTS_LONGTRANSACTIONTESTSUPPORT_H
