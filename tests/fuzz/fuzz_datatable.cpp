// The data table read from DWG data or ASCII DXF text: the source builds once per form.
#include "FuzzDataTable.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  fuzz_data_table::registerClasses();
  fuzz_drawing::Drawing drawing;
  fuzz_drawing::writeRecordSeeds("datatable", drawing,
                                 fuzz_data_table::fullTable(drawing), fuzz_drawing::kDwgForm);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  fuzz_drawing::fuzzRecord<OdDbDataTable>(data, size);
  return 0;
}
