// The linked data level read from ASCII DXF text, R12 and later forms.
#include "FuzzLinkedData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  fuzz_linked_data::registerClasses();
  fuzz_drawing::Drawing drawing;
  fuzz_drawing::writeRecordSeeds("linkeddata", drawing,
                                 fuzz_linked_data::namedData(drawing), false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  fuzz_drawing::fuzzRecordDxf<OdDbLinkedData>(data, size);
  return 0;
}
