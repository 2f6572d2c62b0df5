// Data links read from DWG data or ASCII DXF text: the source builds once per form.
#include "FuzzDataLink.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  fuzz_data_link::registerClasses();
  fuzz_drawing::Drawing drawing;
  fuzz_drawing::writeRecordSeeds("datalink", drawing,
                                 fuzz_data_link::fullLink(drawing), fuzz_drawing::kDwgForm);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  fuzz_drawing::fuzzRecord<OdDbDataLink>(data, size);
  return 0;
}
