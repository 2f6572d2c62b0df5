// A typed value read from the DXF groups of either version family, then written again in
// every form and formatted.
#include "FuzzDrawingSupport.h"
#include "OdValue.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  fuzz_drawing::registerClasses();
  fuzz_drawing::Drawing drawing;
  OdValue samples[] = {OdValue(OdString(L'w', 300)), OdValue(OdInt32(-5)), OdValue(2.5),
                       OdValue(OdInt64(1592226309)), OdValue(1.0, 2.0)};
  int n = 0;
  for (OdValue& value : samples)
  {
    value.setFormat(L"%ps[(,)]%lu2");
    for (std::uint8_t selector : {std::uint8_t(2), std::uint8_t(3)})
    {
      OdStaticRxObject<OdDbFilerController> controller;
      controller.attachDatabase(fuzz_drawing::dxfVersion(selector), drawing.pDb);
      OdStreamBufPtr pOut = OdMemoryStream::createNew();
      controller.setStream(pOut);
      OdSmartPtr<OdDbDxfFiler> pFiler = OdRxObjectImpl<OdDbAsciiDxfFilerImpl>::createObject();
      pFiler->setController(&controller);
      value.writeDxfFields(pFiler);
      pFiler->writeString(0, OdString(L"EOF"));
      const OdUInt64 size = pOut->tell();
      std::string bytes(std::size_t(size), '\0');
      pOut->seek(0, OdStreamBuf::kSeekFromStart);
      if (size) pOut->getBytes(&bytes[0], OdUInt32(size));
      fuzz_drawing::writeSeed("value-dxf-" + std::to_string(n++), selector, bytes.data(), bytes.size());
    }
  }
  return 0;
}

// Layout: the first byte picks the version, the groups follow.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  if (size < 1) return 0;
  const int version = fuzz_drawing::dxfVersion(data[0]);
  fuzz_drawing::Drawing drawing;
  std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  OdValue value;
  try
  {
    OdStaticRxObject<OdDbFilerController> controller;
    controller.attachDatabase(version, drawing.pDb);
    OdStreamBufPtr pIn = OdFlatMemStream::createNew(bytes.empty() ? nullptr : &bytes[0], bytes.size());
    controller.setStream(pIn);
    OdSmartPtr<OdDbDxfFiler> pFiler = OdRxObjectImpl<OdDbAsciiDxfFilerImpl>::createObject();
    pFiler->setController(&controller);
    value.readDxfFields(pFiler);
  }
  catch (const OdError&)
  {
    return 0;
  }
  // What was read can be written in every form and formatted.
  for (std::uint8_t selector = 0; selector < 5; ++selector)
  {
    OdStaticRxObject<OdDbFilerController> controller;
    controller.attachDatabase(fuzz_drawing::dxfVersion(selector), drawing.pDb);
    // The controller does not hold the stream: keep it alive here.
    OdStreamBufPtr pOut = OdMemoryStream::createNew();
    controller.setStream(pOut);
    OdSmartPtr<OdDbDxfFiler> pFiler = OdRxObjectImpl<OdDbAsciiDxfFilerImpl>::createObject();
    pFiler->setController(&controller);
    value.writeDxfFields(pFiler);
  }
  try
  {
    OdString text;
    value.format(value.getFormat(), text, drawing.pDb);
  }
  catch (const OdError&)
  {
  }
  OdResBufPtr pChain;
  value.toResBuf(pChain);
  OdValue back(pChain.get());
  return 0;
}
