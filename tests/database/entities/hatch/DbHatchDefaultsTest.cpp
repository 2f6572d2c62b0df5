// The hatch variables of a drawing applied to a hatch where it carries the current values.
#include <gtest/gtest.h>

#include "../../StreamClassesTestSupport.h"
#include "DbHatchDefaults.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbHatch.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbSymbolTable.h"
#include "OdStaticRxObject.h"

namespace hatch_defaults_test
{
class HatchDefaults : public dbservices::DwgModuleFixture
{
 protected:
  void SetUp() override
  {
    DwgModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    m_bOwnClass = OdDbHatch::classDesc() == nullptr;
    if (m_bOwnClass) OdDbHatch::registerClass();
    m_pDb = m_host.createDatabase(true, 0);
  }
  void TearDown() override
  {
    m_pDb.release();
    if (m_bOwnClass) OdDbHatch::unregisterClass();
    DwgModuleFixture::TearDown();
  }
  OdDbHatchPtr hatchWithCurrentValues()
  {
    OdDbHatchPtr pHatch = OdDbHatch::createObject();
    pHatch->applyDatabaseDefaults(m_pDb);
    return pHatch;
  }

  OdStaticRxObject<dbservices::DrawingHostServices> m_host;
  OdDbDatabasePtr m_pDb;
  bool m_bOwnClass = false;
};
}  // namespace hatch_defaults_test

using namespace hatch_defaults_test;

TEST_F(HatchDefaults, LayerAndColourFollowTheHatchVariables)
{
  OdDbDatabaseImpl* pDbImpl = m_pDb->impl();
  // "." keeps the current layer.
  OdDbHatchPtr pKept = hatchWithCurrentValues();
  oddbHatchApplyDatabaseDefaults(pKept, m_pDb);
  EXPECT_EQ(m_pDb->getCLAYER(), pKept->layerId());

  // A missing layer is made and taken; a hatch on another layer keeps it.
  pDbImpl->m_HPLAYER = OdString(L"HATCHES");
  OdCmColor red;
  red.setColorIndex(1);
  pDbImpl->m_HPCOLOR = red;
  OdDbHatchPtr pHatch = hatchWithCurrentValues();
  oddbHatchApplyDatabaseDefaults(pHatch, m_pDb);
  OdDbObjectPtr pLayers = m_pDb->getLayerTableId().openObjectOrThrow();
  const OdDbObjectId made = static_cast<OdDbSymbolTable*>(pLayers.get())->getRecordId(OdString(L"HATCHES"));
  ASSERT_FALSE(made.isNull());
  EXPECT_EQ(made, pHatch->layerId());
  EXPECT_EQ(1, pHatch->color().colorIndex());

  OdDbHatchPtr pOwn = hatchWithCurrentValues();
  OdCmColor blue;
  blue.setColorIndex(5);
  pOwn->setColor(blue);
  pOwn->setLayerId(made);
  pDbImpl->m_HPLAYER = OdString(L"OTHER");
  oddbHatchApplyDatabaseDefaults(pOwn, m_pDb);
  EXPECT_EQ(made, pOwn->layerId());
  EXPECT_EQ(5, pOwn->color().colorIndex());

  // A name the layer table refuses leaves the layer.
  pDbImpl->m_HPLAYER = OdString(L"a<b");
  OdDbHatchPtr pBadName = hatchWithCurrentValues();
  oddbHatchApplyDatabaseDefaults(pBadName, m_pDb);
  EXPECT_EQ(m_pDb->getCLAYER(), pBadName->layerId());
}
