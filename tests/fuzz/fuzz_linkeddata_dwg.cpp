// The linked data level read from DWG data of every version.
#include "FuzzDrawingSupport.h"
#include "OdDbLinkedData.h"

namespace
{
OdDbObjectId namedData(fuzz_drawing::Drawing& drawing)
{
  OdDbLinkedDataPtr p = OdDbLinkedData::createObject();
  const OdDbObjectId id = drawing.pDb->addObject(p);
  p->setName(L"Schedule");
  p->setDescription(L"Doors, level 2");
  return id;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  fuzz_drawing::registerClasses();
  static ScopedClasses* s_pClasses = new ScopedClasses;
  s_pClasses->add<OdDbLinkedData>();
  fuzz_drawing::Drawing drawing;
  fuzz_drawing::writeRecordSeeds("linkeddata", drawing, namedData(drawing), true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  fuzz_drawing::fuzzRecordDwg<OdDbLinkedData>(data, size);
  return 0;
}
