// A drawing with a named objects dictionary and the annotation scale classes, for the scale tests.
#ifndef CX_TESTS_ANNOTATIONSCALETESTSUPPORT_H
#define CX_TESTS_ANNOTATIONSCALETESTSUPPORT_H

#include <gtest/gtest.h>

#include <string>

#include "../../dwgdxf/DwgRoundTripSupport.h"
#include "DbAnnotationScaleClasses.h"
#include "DbClassesTestSupport.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionaryVar.h"
#include "OdDbIdMapping.h"
#include "OdDbIdMappingImpl.h"
#include "OdDbIdMappingIter.h"
#include "OdDbObjectContext.h"
#include "OdDbObjectContextData.h"
#include "OdDbObjectIterator.h"
#include "OdResBuf.h"

namespace annotation_scale_test
{
// The groups of an ASCII DXF record up to its subclass marker `marker`
// (the "100" line included in neither), then `tail`, whose lines are given
// with "\n" and take the record's own line ending.
inline std::string dxfCutAt(const std::string& bytes, const char* marker, const std::string& tail)
{
  const bool crlf = bytes.find("\r\n") != std::string::npos;
  std::string lines;
  for (char ch : tail)
  {
    if (ch == '\n' && crlf) lines += '\r';
    lines += ch;
  }
  const size_t at = bytes.find(marker);
  if (at == std::string::npos) return std::string();
  const size_t groupLine = bytes.rfind("100", at);
  return bytes.substr(0, groupLine) + lines;
}

class ScaleDrawingTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addDictionaryClasses(*s_classes)
        .add<OdResBuf>()
        .add<OdDbDictionaryVar>()
        .add<OdDbObjectIterator>()
        .add<OdDbObjectContext>()
        .add<OdDbObjectContextData>()
        .add<OdDbIdMapping>()
        .add<OdDbIdMappingIter>()
        .add<OdDbIdMappingImpl>()
        .add<OdDbIdMappingIterImpl>();
    oddbRegisterAnnotationScaleClasses();
  }
  static void TearDownTestSuite()
  {
    oddbUnregisterAnnotationScaleClasses();
    delete s_classes;
  }

  void SetUp() override
  {
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    OdDbDictionaryPtr pRoot = OdDbDictionary::createObject();
    OdDbDatabaseImpl::getImpl(m_pDb)->m_namedObjectsDictionaryId = m_pDb->addObject(pRoot);
  }
  void TearDown() override { m_pDb.release(); }

  OdDbDictionaryPtr namedObjects(int mode = kOpenForRead)
  {
    return OdDbDictionaryPtr(m_pDb->getNamedObjectsDictionaryId().openObject(mode));
  }

  // The object's DWG record through a filer of that kind: as one object of a
  // file of version 27 for the file filer, the plain bit stream otherwise.
  OdBinaryData writeDwg(const OdDbObject* pObject, OdDbFiler::FilerType kind)
  {
    if (kind != OdDbFiler::kFileFiler) return dwg_round_trip::writeStream(m_pDb, pObject, kind, 27);
    m_dwgController.attachDatabase(27, m_pDb);
    return dwg_round_trip::writeFile(m_dwgController, pObject, 27);
  }
  void readDwg(OdDbObject* pObject, OdBinaryData& data, OdDbFiler::FilerType kind)
  {
    if (kind != OdDbFiler::kFileFiler)
      return dwg_round_trip::readStream(m_pDb, pObject, data, kind, 27);
    m_dwgController.attachDatabase(27, m_pDb);
    dwg_round_trip::readFile(m_dwgController, pObject, data, 27);
  }

  static inline ScopedClasses* s_classes = nullptr;
  OdStaticRxObject<OdDbFilerController> m_dwgController;
  OdDbDatabasePtr m_pDb;
};
}  // namespace annotation_scale_test

#endif  // CX_TESTS_ANNOTATIONSCALETESTSUPPORT_H
