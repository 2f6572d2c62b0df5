// The dimension style record read from DWG data or ASCII DXF text: the source builds once per form.
#include "FuzzDimStyleDrawing.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  fuzz_dim_style::registerClasses();
  fuzz_drawing::Drawing drawing;
  fuzz_drawing::writeRecordSeeds("dimstyle", drawing, fuzz_dim_style::fullStyle(drawing), fuzz_drawing::kDwgForm);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  fuzz_drawing::fuzzRecord<OdDbDimStyleTableRecord>(data, size, fuzz_dim_style::addTables);
  return 0;
}
