// The linked data level read from DWG data or ASCII DXF text: the source builds once per form.
#include "FuzzLinkedData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  fuzz_linked_data::registerClasses();
  fuzz_drawing::Drawing drawing;
  fuzz_drawing::writeRecordSeeds("linkeddata", drawing,
                                 fuzz_linked_data::namedData(drawing), fuzz_drawing::kDwgForm);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  fuzz_drawing::fuzzRecord<OdDbLinkedData>(data, size);
  return 0;
}
