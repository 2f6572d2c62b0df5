// A fixture base for the DWG and DXF filing tests of the drawing's
// non-graphical objects: the drawing of ObjectsTestSupport.h, and round trips
// through every file version and every other filer kind.
#ifndef CX_TESTS_OBJECTFILINGTESTSUPPORT_H
#define CX_TESTS_OBJECTFILINGTESTSUPPORT_H

#include <gtest/gtest.h>

#include <string>

#include "../database/objects/ObjectsTestSupport.h"
#include "DwgRoundTripSupport.h"
#include "DxfRoundTripSupport.h"
#include "OdDbFilerController.h"
#include "OdDbStub.h"
#include "OdStaticRxObject.h"

namespace object_filing_test
{
const int kFileVersions[] = {19, 20, 21, 22, 23, 25, 27, 29, 31, 33};
const OdDbFiler::FilerType kOtherKinds[] = {
    OdDbFiler::kCopyFiler,  OdDbFiler::kUndoFiler,       OdDbFiler::kIdXlateFiler,
    OdDbFiler::kPageFiler,  OdDbFiler::kDeepCloneFiler,  OdDbFiler::kIdFiler,
    OdDbFiler::kPurgeFiler, OdDbFiler::kWblockCloneFiler};

class ObjectFilingTest : public ::testing::Test
{
 protected:
  OdDbDatabase* db() const { return m_drawing.m_pDb.get(); }

  OdBinaryData writeFile(const OdDbObject* pObject, int version)
  {
    m_controller.attachDatabase(version, db());
    return dwg_round_trip::writeFile(m_controller, pObject, version);
  }
  void readFile(OdDbObject* pObject, OdBinaryData& data, int version)
  {
    m_controller.attachDatabase(version, db());
    dwg_round_trip::readFile(m_controller, pObject, data, version);
  }
  // Writes the object and reads it into a new resident object of its class,
  // through the file filer of every version (file true) and every other
  // filer kind (file false), handing both to check.
  template <class T, class Check>
  void dwgRoundTrips(const OdDbObjectId& id, Check check)
  {
    for (int version : kFileVersions)
    {
      SCOPED_TRACE(version);
      OdSmartPtr<T> pSource = id.openObject();
      OdBinaryData data = writeFile(pSource, version);
      OdSmartPtr<T> pBack = T::createObject();
      db()->addObject(pBack);
      readFile(pBack, data, version);
      check(pSource.get(), pBack.get(), version, true);
    }
    for (OdDbFiler::FilerType kind : kOtherKinds)
    {
      SCOPED_TRACE(int(kind));
      OdSmartPtr<T> pSource = id.openObject();
      OdBinaryData data = dwg_round_trip::writeStream(db(), pSource, kind, 33);
      OdSmartPtr<T> pBack = T::createObject();
      db()->addObject(pBack);
      dwg_round_trip::readStream(db(), pBack, data, kind, 33);
      check(pSource.get(), pBack.get(), 33, false);
    }
  }

  // A new object of class T added to the drawing and still open.
  template <class T>
  OdSmartPtr<T> added()
  {
    OdSmartPtr<T> pObject = T::createObject();
    db()->addObject(pObject);
    return pObject;
  }
  // The object's groups; written again each time (its saved mark cleared).
  std::string writeDxf(const OdDbObjectId& id, int version)
  {
    static_cast<OdDbStub*>(id)->clearFlags(OdDbStub::kSaved);
    OdDbObjectPtr pObject = id.openObject();
    return dxf_round_trip::writeAscii(m_controller, db(), pObject, version);
  }
  // The object's groups, each code without padding, line feeds only.
  std::string dxfOf(const OdDbObjectId& id, int version = 33)
  {
    std::string raw;
    for (char c : writeDxf(id, version))
      if (c != '\r') raw += c;
    std::string dxf;
    for (const auto& g : dxf_round_trip::groupsOf(raw)) dxf += group(g.first, g.second);
    return dxf;
  }
  // The object's groups cut after the subclass marker `marker` and followed
  // by `groups`, then the group 0 of another object.
  std::string dxfCutAfter(const OdDbObjectId& id, const std::string& marker,
                          const std::string& groups)
  {
    const std::string dxf = dxfOf(id);
    const std::string head = marker + "\n";
    const size_t at = dxf.find(head);
    EXPECT_NE(std::string::npos, at);
    return dxf.substr(0, at + head.size()) + groups + "0\nEOF\n";
  }
  // One group of ASCII DXF text.
  static std::string group(int code, const std::string& value)
  {
    return std::to_string(code) + "\n" + value + "\n";
  }
  // Reads one object's groups (after its group 0) into the object.
  OdResult readDxf(OdDbObject* pObject, const std::string& bytes, int version,
                   OdAuditInfo* pAudit = nullptr)
  {
    m_loader.setAuditInfo(pAudit);
    OdStreamBufPtr pIn;
    OdSmartPtr<OdDbDxfFiler> pFiler =
        dxf_round_trip::openAscii(m_loader, db(), m_input, pIn, bytes, version);
    EXPECT_EQ(0, pFiler->nextGroupCode());
    pFiler->readString();
    const OdResult res = pObject->dxfIn(pFiler);
    m_loader.setAuditInfo(nullptr);
    return res;
  }

  objects_test::ObjectsDrawing m_drawing;
  OdStaticRxObject<OdDbFilerController> m_controller;
  OdStaticRxObject<OdDbFilerController> m_loader;
  std::string m_input;
};
}  // namespace object_filing_test

#endif  // CX_TESTS_OBJECTFILINGTESTSUPPORT_H
