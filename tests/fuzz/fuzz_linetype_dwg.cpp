// The linetype record read from DWG data of every version and filer kind.
#include "FuzzDrawingSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  fuzz_drawing::registerClasses();
  fuzz_drawing::Drawing drawing;
  fuzz_drawing::writeRecordSeeds("linetype", drawing, drawing.complexLinetype(), true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  fuzz_drawing::fuzzRecordDwg<OdDbLinetypeTableRecord>(data, size);
  return 0;
}
