// The dimension style record read from DWG data of every version.
#include "FuzzDimStyleDrawing.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  fuzz_dim_style::registerClasses();
  fuzz_drawing::Drawing drawing;
  fuzz_drawing::writeRecordSeeds("dimstyle", drawing, fuzz_dim_style::fullStyle(drawing), true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  fuzz_drawing::fuzzRecordDwg<OdDbDimStyleTableRecord>(data, size, fuzz_dim_style::addTables);
  return 0;
}
