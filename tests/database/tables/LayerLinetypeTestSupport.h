// A fixture base for the layer and linetype tests: a drawing with registered
// application, linetype and layer tables, the linetypes ByBlock, ByLayer and
// Continuous and the layer "0", with the extended data checks switched on.
#ifndef CX_TESTS_LAYERLINETYPETESTSUPPORT_H
#define CX_TESTS_LAYERLINETYPETESTSUPPORT_H

#include <gtest/gtest.h>

#include "DbClassesTestSupport.h"
#include "DbSymbolTableXData.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbLayerTable.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbLinetypeTable.h"
#include "OdDbLinetypeTableRecord.h"
#include "OdDbRegAppTable.h"
#include "OdDbRegAppTableRecord.h"
#include "OdDbSymbolTableIterator.h"
#include "OdDbXDataSymbolTables.h"
#include "OdDbXrecord.h"
#include "OdResBuf.h"

namespace layer_linetype_test_support
{
// The suite's SetUpTestSuite calls setUpLayerLinetypeClasses with what adds
// the suite's own classes.
class LayerLinetypeSuite : public ::testing::Test
{
 protected:
  template <class AddOwnClasses>
  static void setUpLayerLinetypeClasses(AddOwnClasses addOwnClasses)
  {
    s_classes = new ScopedClasses;
    addOwnClasses(addDictionaryClasses(*s_classes)
                      .add<OdResBuf>()
                      .add<OdDbXrecord>()
                      .add<OdDbSymbolTable>()
                      .add<OdDbSymbolTableIterator>()
                      .add<OdDbSymbolTableRecord>()
                      .add<OdDbRegAppTable>()
                      .add<OdDbRegAppTableRecord>()
                      .add<OdDbLinetypeTable>()
                      .add<OdDbLinetypeTableRecord>()
                      .add<OdDbLayerTable>()
                      .add<OdDbLayerTableRecord>());
  }
  static void TearDownTestSuite()
  {
    delete s_classes;
    s_classes = nullptr;
  }

  void SetUp() override
  {
    odSetXDataSymbolTables(oddbSymbolTableXDataHook());
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(m_pDb);
    OdDbRegAppTablePtr pApps = OdDbRegAppTable::createObject();
    pImpl->m_regAppTableId = m_pDb->addObject(pApps);
    m_pLinetypes = OdDbLinetypeTable::createObject();
    m_linetypeTableId = pImpl->m_linetypeTableId = m_pDb->addObject(m_pLinetypes);
    m_pLayers = OdDbLayerTable::createObject();
    m_layerTableId = pImpl->m_layerTableId = m_pDb->addObject(m_pLayers);
    m_byBlock = addLinetype(L"ByBlock");
    m_byLayer = addLinetype(L"ByLayer");
    m_continuous = addLinetype(L"Continuous");
    m_zero = addLayer(L"0");
  }
  void TearDown() override
  {
    m_pLinetypes.release();
    m_pLayers.release();
    m_pDb.release();
    odSetXDataSymbolTables(nullptr);
  }

  OdDbObjectId addLinetype(const OdString& name)
  {
    OdDbLinetypeTableRecordPtr pRecord = OdDbLinetypeTableRecord::createObject();
    pRecord->setName(name);
    return m_pLinetypes->add(pRecord);
  }
  OdDbObjectId addLayer(const OdString& name)
  {
    OdDbLayerTableRecordPtr pRecord = OdDbLayerTableRecord::createObject();
    pRecord->setName(name);
    return m_pLayers->add(pRecord);
  }
  static OdDbLinetypeTableRecordPtr linetype(const OdDbObjectId& id, int mode = kOpenForWrite)
  {
    return OdDbLinetypeTableRecordPtr(id.openObject(mode, true));
  }
  static OdDbLayerTableRecordPtr layer(const OdDbObjectId& id, int mode = kOpenForWrite)
  {
    return OdDbLayerTableRecordPtr(id.openObject(mode, true));
  }

  inline static ScopedClasses* s_classes = nullptr;
  OdDbDatabasePtr m_pDb;
  OdDbLinetypeTablePtr m_pLinetypes;
  OdDbLayerTablePtr m_pLayers;
  OdDbObjectId m_linetypeTableId, m_layerTableId;
  OdDbObjectId m_byBlock, m_byLayer, m_continuous, m_zero;
};
}  // namespace layer_linetype_test_support

#endif  // CX_TESTS_LAYERLINETYPETESTSUPPORT_H
