// A fixture base for the DWG and DXF filing tests of records and objects of a
// drawing the fixture builds in m_pDb: one object written to memory and read
// back as one object of a file, and as the groups of a DXF file.
#ifndef CX_TESTS_RECORDFILINGTESTSUPPORT_H
#define CX_TESTS_RECORDFILINGTESTSUPPORT_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DwgRoundTripSupport.h"
#include "DxfRoundTripSupport.h"
#include "OdAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbFilerController.h"
#include "OdDbHostAppServices.h"
#include "OdDbStub.h"
#include "OdStaticRxObject.h"
#include "../runtime/RuntimeTestSupport.h"

namespace record_filing_test
{
// Host services that keep the warnings they are given.
class WarningHost : public OdDbHostAppServices
{
 public:
  OdHatchPatternManager* patternManager() override { return nullptr; }
  using OdDbHostAppServices::warning;
  void warning(const char*, const OdString& message) override { warnings.push_back(text(message)); }
  std::vector<std::wstring> warnings;
};

class RecordFilingSuite : public ::testing::Test
{
 protected:
  void TearDown() override { m_pDb.release(); }

  OdBinaryData writeFile(const OdDbObject* pObject, int version)
  {
    m_controller.attachDatabase(version, m_pDb);
    return dwg_round_trip::writeFile(m_controller, pObject, version);
  }
  void readFile(OdDbObject* pObject, OdBinaryData& data, int version, OdAuditInfo* pAudit = nullptr)
  {
    m_controller.attachDatabase(version, m_pDb);
    m_controller.setAuditInfo(pAudit);
    dwg_round_trip::readFile(m_controller, pObject, data, version);
    m_controller.setAuditInfo(nullptr);
  }
  // The object's groups; written again each time (its saved mark cleared).
  std::string writeDxf(const OdDbObjectId& id, int version)
  {
    static_cast<OdDbStub*>(id)->clearFlags(OdDbStub::kSaved);
    OdDbObjectPtr pObject = id.openObject();
    return dxf_round_trip::writeAscii(m_controller, m_pDb, pObject, version);
  }
  // Reads one object's groups (after its group 0) into the object.
  OdResult readDxf(OdDbObject* pObject, const std::string& bytes, int version, OdAuditInfo* pAudit = nullptr)
  {
    m_loader.setAuditInfo(pAudit);
    OdStreamBufPtr pIn;
    OdSmartPtr<OdDbDxfFiler> pFiler =
        dxf_round_trip::openAscii(m_loader, m_pDb, m_input, pIn, bytes, version);
    EXPECT_EQ(0, pFiler->nextGroupCode());
    pFiler->readString();
    const OdResult result = pObject->dxfIn(pFiler);
    m_loader.setAuditInfo(nullptr);
    return result;
  }

  OdDbDatabasePtr m_pDb;
  OdStaticRxObject<OdDbFilerController> m_controller;
  OdStaticRxObject<OdDbFilerController> m_loader;
  std::string m_input;
};
}  // namespace record_filing_test

#endif  // CX_TESTS_RECORDFILINGTESTSUPPORT_H
