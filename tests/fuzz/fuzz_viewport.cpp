// The viewport record read from DWG data or ASCII DXF text: the source builds once per form.
#include "FuzzViewportDrawing.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  fuzz_viewport::registerClasses();
  fuzz_drawing::Drawing drawing;
  fuzz_drawing::writeRecordSeeds("viewport", drawing, fuzz_viewport::fullViewport(drawing), fuzz_drawing::kDwgForm);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  fuzz_drawing::fuzzRecord<OdDbViewportTableRecord>(data, size, fuzz_viewport::addTable);
  return 0;
}
