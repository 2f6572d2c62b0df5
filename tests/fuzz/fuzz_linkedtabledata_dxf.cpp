// Linked table data read from ASCII DXF text.
#include "FuzzLinkedTableData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  fuzz_linked_table_data::registerClasses();
  fuzz_drawing::Drawing drawing;
  fuzz_drawing::writeRecordSeeds("linkedtabledata", drawing,
                                 fuzz_linked_table_data::fullTable(drawing), false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  fuzz_drawing::fuzzRecordDxf<OdDbLinkedTableData>(data, size);
  return 0;
}
