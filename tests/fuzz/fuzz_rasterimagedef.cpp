// The raster image definition read from DWG data or ASCII DXF text: the source builds once per form.
#include "FuzzDrawingSupport.h"
#include "OdDbRasterImageDef.h"
#include "OdDbRasterImageDefReactor.h"

namespace
{
// A definition with a file name and resolution units.
OdDbObjectId seedObject(fuzz_drawing::Drawing& drawing)
{
  OdSmartPtr<OdDbRasterImageDef> p = OdDbRasterImageDef::createObject();
  const OdDbObjectId id = drawing.pDb->addObject(p);
  p->setSourceFileName(L"maps/site.png");
  p->setResolutionUnits(2);
  return id;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  fuzz_drawing::registerClasses();
  static ScopedClasses* s_pClasses = new ScopedClasses;
  s_pClasses->add<OdDbRasterImageDef>().add<OdDbRasterImageDefReactor>();
  fuzz_drawing::Drawing drawing;
  fuzz_drawing::writeRecordSeeds("rasterimagedef", drawing, seedObject(drawing), fuzz_drawing::kDwgForm);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  fuzz_drawing::fuzzRecord<OdDbRasterImageDef>(data, size);
  return 0;
}
