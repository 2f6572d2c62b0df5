// The multileader entity read from ASCII DXF text, R12 and later forms.
#include "FuzzMLeaderDrawing.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  fuzz_mleader::registerClasses();
  fuzz_drawing::Drawing drawing;
  fuzz_drawing::writeRecordSeeds("mleader", drawing, fuzz_mleader::fullLeader(drawing), false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  fuzz_drawing::fuzzRecordDxf<OdDbMLeader>(data, size);
  return 0;
}
