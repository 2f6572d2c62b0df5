// The data table read from ASCII DXF text, R12 and later forms, with a column of every kind.
#include "FuzzDataTable.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  fuzz_data_table::registerClasses();
  fuzz_drawing::Drawing drawing;
  fuzz_drawing::writeRecordSeeds("datatable", drawing,
                                 fuzz_data_table::fullTable(drawing), false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  fuzz_drawing::fuzzRecordDxf<OdDbDataTable>(data, size);
  return 0;
}
