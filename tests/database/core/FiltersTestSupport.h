// The fixture of the group, filter, index, id buffer and paging tests: a class
// dictionary of its own, the classes they need and DWG and DXF round trips.
#ifndef CX_TESTS_FILTERSTESTSUPPORT_H
#define CX_TESTS_FILTERSTESTSUPPORT_H

#include <gtest/gtest.h>

#include <string>

#include "../../dwgdxf/DwgRoundTripSupport.h"
#include "DbClassesTestSupport.h"
#include "OdDbAsciiDxfFilerImpl.h"
#include "OdDbDxfFiler.h"
#include "OdDbFilerController.h"
#include "OdDbStub.h"
#include "OdDbXrecord.h"
#include "OdDbXrecordIterator.h"
#include "OdDwgFileSplitStream.h"
#include "OdDwgR21FileSplitStream.h"
#include "OdFlatMemStream.h"
#include "OdMemoryStream.h"
#include "OdResBuf.h"
#include "OdRxDictionary.h"
#include "RxObjectImpl.h"
#include "RxSystemRegistry.h"

class FiltersTest : public ::testing::Test
{
 protected:
  // Registers the common classes and then Extra... (each with registerClass).
  template <class... Extra>
  static void registerClasses()
  {
    s_pPrevious = odrxClassDictionaryPtr();
    s_pDictionary = new OdRxDictionaryPtr(odrxCreateSyncDictionary());
    odrxSetClassDictionaryPtr(s_pDictionary->get());
    s_classes = new ScopedClasses;
    addDictionaryClasses(*s_classes)
        .add<OdResBuf>()
        .add<OdDbXrecord>()
        .add<OdDbXrecordIterator>()
        .add<OdDbFiler>()
        .add<OdDbDwgFiler>()
        .add<OdDbDxfFiler>()
        .add<OdDwgStream>()
        .add<OdDwgFileStream>()
        .add<OdDwgFileSplitStream>()
        .add<OdDwgR21FileSplitStream>();
    (s_classes->add<Extra>(), ...);
  }
  static void TearDownTestSuite()
  {
    delete s_classes;
    odrxSetClassDictionaryPtr(s_pPrevious);
    delete s_pDictionary;
  }

  void SetUp() override { m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach); }
  void TearDown() override { m_pDb.release(); }

  template <class T>
  OdSmartPtr<T> add()
  {
    OdSmartPtr<T> pObject = T::createObject();
    m_pDb->addObject(pObject);
    return pObject;
  }

  // DWG: as one object of a file, or through a plain stream of a filer kind.
  OdBinaryData writeFile(const OdDbObject* pObject, int version = 31)
  {
    m_controller.attachDatabase(version, m_pDb);
    return dwg_round_trip::writeFile(m_controller, pObject, version);
  }
  void readFile(OdDbObject* pObject, OdBinaryData& data, int version = 31)
  {
    m_controller.attachDatabase(version, m_pDb);
    dwg_round_trip::readFile(m_controller, pObject, data, version);
  }
  OdBinaryData writeStream(const OdDbObject* pObject, OdDbFiler::FilerType kind)
  {
    return dwg_round_trip::writeStream(m_pDb, pObject, kind, 33);
  }
  void readStream(OdDbObject* pObject, OdBinaryData& data, OdDbFiler::FilerType kind)
  {
    dwg_round_trip::readStream(m_pDb, pObject, data, kind, 33);
  }

  // DXF: the object's groups as ASCII text (closed first, as a save does).
  template <class T>
  std::string writeDxf(OdSmartPtr<T>& pOpen, int version = 31)
  {
    const OdDbObjectId id = pOpen->objectId();
    pOpen.release();
    OdDbObjectPtr pObject = id.openObject();
    pOpen = OdSmartPtr<T>(pObject);
    m_controller.attachDatabase(version, m_pDb);
    OdStreamBufPtr pOut = OdMemoryStream::createNew();
    m_controller.setStream(pOut);
    OdSmartPtr<OdDbDxfFiler> pFiler = OdRxObjectImpl<OdDbAsciiDxfFilerImpl>::createObject();
    pFiler->setController(&m_controller);
    static_cast<OdDbStub*>(id)->clearFlags(OdDbStub::kSaved);
    pObject->dxfOut(pFiler);
    pFiler->writeString(0, OdString(L"EOF"));
    const OdUInt64 size = pOut->tell();
    std::string bytes(std::size_t(size), '\0');
    pOut->seek(0, OdStreamBuf::kSeekFromStart);
    pOut->getBytes(&bytes[0], OdUInt32(size));
    return bytes;
  }
  // Reads the groups of one object (from its group 0) into pObject and
  // answers the result.
  OdResult readDxf(OdDbObject* pObject, const std::string& text, int version = 31)
  {
    m_controller.attachDatabase(version, m_pDb);
    m_input = text;
    OdStreamBufPtr pIn = OdFlatMemStream::createNew(&m_input[0], m_input.size());
    m_controller.setStream(pIn);
    OdSmartPtr<OdDbDxfFiler> pFiler = OdRxObjectImpl<OdDbAsciiDxfFilerImpl>::createObject();
    pFiler->setController(&m_controller);
    EXPECT_EQ(0, pFiler->nextGroupCode());
    return pObject->dxfIn(pFiler);
  }
  std::string handleOf(const OdDbObjectId& id) const
  {
    return std::string(OdAnsiString(id.getHandle().toString()).c_str());
  }

  inline static ScopedClasses* s_classes = nullptr;
  inline static OdRxDictionaryPtr* s_pDictionary = nullptr;
  inline static OdRxDictionary* s_pPrevious = nullptr;
  OdDbDatabasePtr m_pDb;
  OdStaticRxObject<OdDbFilerController> m_controller;
  std::string m_input;
};

inline bool contains(const std::string& text, const std::string& part)
{
  return text.find(part) != std::string::npos;
}

#endif  // CX_TESTS_FILTERSTESTSUPPORT_H
