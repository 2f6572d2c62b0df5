// A typed value read from the DWG data of an object of every file version, then written
// again in every form and formatted.
#include "FuzzDrawingSupport.h"
#include "OdValue.h"

namespace
{
const int kValueVersions[] = {21, 25, 27, 33};

OdBinaryData writeValue(fuzz_drawing::Drawing& drawing, const OdValue& value, int version)
{
  OdStaticRxObject<OdDbFilerController> controller;
  controller.attachDatabase(version, drawing.pDb);
  OdBinaryData data, handles, strings;
  if (version >= 27)
  {
    OdStaticRxObject<OdDwgR21FileSplitStream> out;
    out.attachWriteSplit(&data, &handles, &strings, &controller);
    out.reserveEndBit();
    value.writeDwgFields(&out);
    out.truncateToUsed();
  }
  else
  {
    OdStaticRxObject<OdDwgFileSplitStream> out;
    out.attachWriteSplit(&data, &handles, &controller);
    out.reserveEndBit();
    value.writeDwgFields(&out);
    out.truncateToUsed();
  }
  return data;
}

void readValue(fuzz_drawing::Drawing& drawing, OdValue& value, OdBinaryData& data, int version)
{
  OdStaticRxObject<OdDbFilerController> controller;
  controller.attachDatabase(version, drawing.pDb);
  if (version >= 27)
  {
    OdStaticRxObject<OdDwgR21FileSplitStream> in;
    in.attachRead(&data, &controller);
    in.locateStreams();
    value.readDwgFields(&in);
  }
  else
  {
    OdStaticRxObject<OdDwgFileSplitStream> in;
    in.attachRead(&data, &controller);
    in.locateStreams();
    value.readDwgFields(&in);
  }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  fuzz_drawing::registerClasses();
  fuzz_drawing::Drawing drawing;
  OdValue samples[] = {OdValue(OdString(L"text of a cell")), OdValue(OdInt32(-5)), OdValue(2.5),
                       OdValue(OdInt64(1592226309)), OdValue(1.0, 2.0, 3.0)};
  int n = 0;
  for (OdValue& value : samples)
  {
    value.setFormat(L"%lu2%pr3");
    for (std::uint8_t selector = 0; selector < 4; ++selector)
    {
      const OdBinaryData data = writeValue(drawing, value, kValueVersions[selector]);
      fuzz_drawing::writeSeed("value-" + std::to_string(n++), selector, data.asArrayPtr(), data.length());
    }
  }
  return 0;
}

// Layout: the first byte picks the version, the object's data follow.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  if (size < 1) return 0;
  const int version = kValueVersions[data[0] % 4];
  fuzz_drawing::Drawing drawing;
  OdBinaryData bytes;
  bytes.resize(OdUInt32(size - 1));
  if (size > 1) std::memcpy(bytes.begin(), data + 1, size - 1);
  OdValue value;
  try
  {
    readValue(drawing, value, bytes, version);
  }
  catch (const OdError&)
  {
    return 0;
  }
  // What was read can be written in every form. Formatting may refuse a
  // format (a units formatter refusing a coordinate) with an error; nothing else.
  for (int again : kValueVersions) writeValue(drawing, value, again);
  OdResBufPtr pChain;
  value.toResBuf(pChain);
  try
  {
    OdString text;
    value.format(value.getFormat(), text, drawing.pDb);
    value.format(OdValue::kFormatPlain, drawing.pDb);
  }
  catch (const OdError&)
  {
  }
  return 0;
}
