// The linetype record read from DWG data or ASCII DXF text: the source builds once per form.
#include "FuzzDrawingSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  fuzz_drawing::registerClasses();
  fuzz_drawing::Drawing drawing;
  fuzz_drawing::writeRecordSeeds("linetype", drawing, drawing.complexLinetype(), fuzz_drawing::kDwgForm);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  fuzz_drawing::fuzzRecord<OdDbLinetypeTableRecord>(data, size);
  return 0;
}
