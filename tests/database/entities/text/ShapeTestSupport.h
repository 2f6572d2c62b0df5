// A drawing of the running module with shape-file styles over test-written SHX fonts, and DWG and DXF round trips.
#ifndef CX_TESTS_SHAPETESTSUPPORT_H
#define CX_TESTS_SHAPETESTSUPPORT_H

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <type_traits>
#include <vector>

#include "../../../dbroot/ShxFontWriter.h"
#include "../../../dwgdxf/DwgRoundTripSupport.h"
#include "../../../dwgdxf/DxfRoundTripSupport.h"
#include "../../StreamClassesTestSupport.h"
#include "OdDbBinaryDxfFilerImpl.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbStub.h"
#include "OdDbSymbolTable.h"
#include "OdDbTextStyleTableRecord.h"
#include "OdFontTable.h"
#include "OdResultMessages.h"
#include "OdShxFont.h"
#include "OdTrueTypeFontDescriptor.h"

namespace shape_test
{
// Real message texts; warnings kept.
class WarningHost : public dbservices::DrawingHostServices
{
 public:
  using OdDbHostAppServices::warning;
  void warning(const char*, const OdString& message) override { warnings.push_back(text(message)); }
  OdString formatMessage(unsigned int code, va_list* argList) override
  {
    return odFormatResultMessage(code, argList);
  }
  std::vector<std::wstring> warnings;
};

// Joined calls, with the rounding noise of sines and cosines of right
// angles shown as 0.
inline std::string joined(const std::vector<std::string>& calls)
{
  std::string s;
  for (const std::string& call : calls) s += (s.empty() ? "" : "; ") + call;
  return std::regex_replace(s, std::regex("-?[0-9.]+e-(1[5-9]|[2-9][0-9])"), "0");
}

// The running module, a default drawing and shape fonts entered into the
// font table under the names their styles give.
class ShapeDrawingFixture : public dbservices::DwgModuleFixture
{
 protected:
  void SetUp() override
  {
    dbservices::DwgModuleFixture::SetUp();
    m_pDb = m_host.createDatabase(true, 0);
    // "cxshapes.shx": 130 BOX, a square of the font's height; 131 TICK.
    ShxFontWriter first(ShxFontWriter::kShapes);
    first.fontInfo("CX shapes", {4, 0, 0, 0});
    first.shape(130, "BOX", {1, 0x40, 0x44, 0x48, 0x4C});
    first.shape(131, "TICK", {1, 0x14});
    addFont(L"cxshapes.shx", first.bytes());
    // "cxmore.shx": 140 BAR, a line along x of the font's height.
    ShxFontWriter second(ShxFontWriter::kShapes);
    second.fontInfo("CX more", {4, 0, 0, 0});
    second.shape(140, "BAR", {1, 0x40});
    addFont(L"cxmore.shx", second.bytes());

    m_shapes1 = addStyle(L"SHAPES1", L"cxshapes.shx", true);
    m_shapes2 = addStyle(L"SHAPES2", L"cxmore.shx", true);
    m_plain = addStyle(L"PLAIN", L"cxshapes.shx", false);
  }
  void TearDown() override
  {
    m_pDb.release();
    dbservices::DwgModuleFixture::TearDown();
  }

  static void addFont(const wchar_t* fileName, ShxFontWriter::Bytes bytes)
  {
    OdStreamBufPtr pStream = ShxFontWriter::stream(bytes);
    OdShxFontPtr pFont = odShxCreateFont(pStream.get());
    ASSERT_FALSE(pFont.isNull());
    const OdString key = OdFontTable::makeKey(OdTrueTypeFontDescriptor(0, OdString(fileName), OdString()));
    odGetFontTable()->add(key, pFont.get(), OdString(fileName));
  }
  OdDbObjectId addStyle(const wchar_t* name, const wchar_t* fileName, bool shapeFile)
  {
    OdDbSymbolTablePtr pTable = m_pDb->getTextStyleTableId().openObject(kOpenForWrite);
    OdDbTextStyleTableRecordPtr pStyle = OdDbTextStyleTableRecord::createObject();
    pStyle->setName(OdString(name));
    pStyle->setFileName(OdString(fileName));
    pStyle->setIsShapeFile(shapeFile);
    return pTable->add(pStyle);
  }

  // A new entity of class T in model space, still open for write.
  template <class T>
  OdSmartPtr<T> added()
  {
    OdSmartPtr<T> p = T::createObject();
    OdDbBlockTableRecordPtr pSpace = m_pDb->getModelSpaceId().openObject(kOpenForWrite);
    pSpace->appendEntity(p);
    return p;
  }

  // ---- DWG
  OdBinaryData writeDwg(const OdDbObjectId& id, int version)
  {
    OdDbObjectPtr pObject = id.openObject();
    m_controller.attachDatabase(version, m_pDb);
    return dwg_round_trip::writeFile(m_controller, pObject, version);
  }
  void readDwg(OdDbObject* pObject, OdBinaryData& data, int version)
  {
    m_controller.attachDatabase(version, m_pDb);
    dwg_round_trip::readFile(m_controller, pObject, data, version);
  }

  // ---- DXF
  template <class F>
  std::string writeDxf(const OdDbObjectId& id, int version)
  {
    static_cast<OdDbStub*>(id)->clearFlags(OdDbStub::kSaved);
    OdDbObjectPtr pObject = id.openObject();
    m_controller.attachDatabase(version, m_pDb);
    OdStreamBufPtr pOut = OdMemoryStream::createNew();
    m_controller.setStream(pOut);
    OdSmartPtr<OdDbDxfFiler> pFiler = OdRxObjectImpl<F>::createObject();
    pFiler->setController(&m_controller);
    pObject->dxfOut(pFiler);
    pFiler->writeString(0, OdString(L"EOF"));
    const OdUInt64 size = pOut->tell();
    std::string bytes(std::size_t(size), '\0');
    pOut->seek(0, OdStreamBuf::kSeekFromStart);
    if (size) pOut->getBytes(&bytes[0], OdUInt32(size));
    return bytes;
  }
  std::string writeAscii(const OdDbObjectId& id, int version)
  {
    std::string dxf;
    for (char c : writeDxf<OdDbAsciiDxfFilerImpl>(id, version))
      if (c != '\r') dxf += c;
    return dxf;
  }
  // Reads one object's groups (the first group 0 and its name skipped).
  template <class F>
  OdResult readDxf(OdDbObject* pObject, const std::string& bytes, int version, OdAuditInfo* pAudit = nullptr)
  {
    m_loader.attachDatabase(version, m_pDb);
    m_loader.setAuditInfo(pAudit);
    m_input = bytes;
    OdStreamBufPtr pIn = OdFlatMemStream::createNew(&m_input[0], m_input.size());
    m_loader.setStream(pIn);
    OdSmartPtr<F> pReader = OdRxObjectImpl<F>::createObject();
    if constexpr (std::is_same<F, OdDbBinaryDxfFilerImpl>::value)
    {
      if (version <= 16) pReader->setCodeWidth(1);
    }
    OdSmartPtr<OdDbDxfFiler> pFiler(pReader.get());
    pFiler->setController(&m_loader);
    EXPECT_EQ(0, pFiler->nextGroupCode());
    pFiler->readString();
    const OdResult res = pObject->dxfIn(pFiler);
    m_loader.setAuditInfo(nullptr);
    return res;
  }
  OdResult readAscii(OdDbObject* pObject, const std::string& text, int version, OdAuditInfo* pAudit = nullptr)
  {
    return readDxf<OdDbAsciiDxfFilerImpl>(pObject, text, version, pAudit);
  }

  OdStaticRxObject<WarningHost> m_host;
  OdDbDatabasePtr m_pDb;
  OdDbObjectId m_shapes1, m_shapes2, m_plain;
  OdStaticRxObject<OdDbFilerController> m_controller;
  OdStaticRxObject<OdDbFilerController> m_loader;
  std::string m_input;
};
}  // namespace shape_test

#endif  // CX_TESTS_SHAPETESTSUPPORT_H
