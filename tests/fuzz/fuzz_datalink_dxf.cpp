// Data links read from ASCII DXF text.
#include "FuzzDataLink.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  fuzz_data_link::registerClasses();
  fuzz_drawing::Drawing drawing;
  fuzz_drawing::writeRecordSeeds("datalink", drawing,
                                 fuzz_data_link::fullLink(drawing), false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  fuzz_drawing::fuzzRecordDxf<OdDbDataLink>(data, size);
  return 0;
}
