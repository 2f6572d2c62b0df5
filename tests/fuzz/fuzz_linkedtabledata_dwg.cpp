// Linked table data read from DWG data of every version.
#include "FuzzLinkedTableData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  fuzz_linked_table_data::registerClasses();
  fuzz_drawing::Drawing drawing;
  fuzz_drawing::writeRecordSeeds("linkedtabledata", drawing,
                                 fuzz_linked_table_data::fullTable(drawing), true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  fuzz_drawing::fuzzRecordDwg<OdDbLinkedTableData>(data, size);
  return 0;
}
