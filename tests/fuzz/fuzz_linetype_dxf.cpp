// The linetype record read from ASCII DXF text, R12 and later forms.
#include "FuzzDrawingSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  fuzz_drawing::registerClasses();
  fuzz_drawing::Drawing drawing;
  fuzz_drawing::writeRecordSeeds("linetype", drawing, drawing.complexLinetype(), false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  fuzz_drawing::fuzzRecordDxf<OdDbLinetypeTableRecord>(data, size);
  return 0;
}
