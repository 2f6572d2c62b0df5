// Linked table data read from DWG data or ASCII DXF text: the source builds once per form.
#include "FuzzLinkedTableData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  fuzz_linked_table_data::registerClasses();
  fuzz_drawing::Drawing drawing;
  fuzz_drawing::writeRecordSeeds("linkedtabledata", drawing,
                                 fuzz_linked_table_data::fullTable(drawing), fuzz_drawing::kDwgForm);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  fuzz_drawing::fuzzRecord<OdDbLinkedTableData>(data, size);
  return 0;
}
