// The viewport record read from DWG data of every version.
#include "FuzzViewportDrawing.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  fuzz_viewport::registerClasses();
  fuzz_drawing::Drawing drawing;
  fuzz_drawing::writeRecordSeeds("viewport", drawing, fuzz_viewport::fullViewport(drawing), true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  fuzz_drawing::fuzzRecordDwg<OdDbViewportTableRecord>(data, size, fuzz_viewport::addTable);
  return 0;
}
