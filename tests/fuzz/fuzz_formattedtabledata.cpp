// Formatted table data read from DWG data or ASCII DXF text: the source builds once per form.
#include "FuzzFormattedTableData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  fuzz_formatted_table_data::registerClasses();
  fuzz_drawing::Drawing drawing;
  fuzz_drawing::writeRecordSeeds("formattedtabledata", drawing,
                                 fuzz_formatted_table_data::formattedTable(drawing), fuzz_drawing::kDwgForm);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  fuzz_drawing::fuzzRecord<OdDbFormattedTableData>(data, size);
  return 0;
}
