// Data links read from DWG data of every version.
#include "FuzzDataLink.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  fuzz_data_link::registerClasses();
  fuzz_drawing::Drawing drawing;
  fuzz_drawing::writeRecordSeeds("datalink", drawing,
                                 fuzz_data_link::fullLink(drawing), true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  fuzz_drawing::fuzzRecordDwg<OdDbDataLink>(data, size);
  return 0;
}
