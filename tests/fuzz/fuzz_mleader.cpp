// The multileader entity read from DWG data or ASCII DXF text: the source builds once per form.
#include "FuzzMLeaderDrawing.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  fuzz_mleader::registerClasses();
  fuzz_drawing::Drawing drawing;
  fuzz_drawing::writeRecordSeeds("mleader", drawing, fuzz_mleader::fullLeader(drawing), fuzz_drawing::kDwgForm);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  fuzz_drawing::fuzzRecord<OdDbMLeader>(data, size);
  return 0;
}
