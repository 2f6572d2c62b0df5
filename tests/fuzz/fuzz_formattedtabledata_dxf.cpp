// Formatted table data read from ASCII DXF text.
#include "FuzzFormattedTableData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  fuzz_formatted_table_data::registerClasses();
  fuzz_drawing::Drawing drawing;
  fuzz_drawing::writeRecordSeeds("formattedtabledata", drawing,
                                 fuzz_formatted_table_data::formattedTable(drawing), false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  fuzz_drawing::fuzzRecordDxf<OdDbFormattedTableData>(data, size);
  return 0;
}
