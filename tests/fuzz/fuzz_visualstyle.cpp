// The visual style read from DWG data or ASCII DXF text: the source builds once per form.
#include "FuzzDrawingSupport.h"
#include "OdDbVisualStyle.h"
#include "OdGiVariant.h"

namespace
{
// A style of a kind other than the default, with its properties.
OdDbObjectId seedObject(fuzz_drawing::Drawing& drawing)
{
  OdSmartPtr<OdDbVisualStyle> p = OdDbVisualStyle::createObject();
  const OdDbObjectId id = drawing.pDb->addObject(p);
  p->setDescription(L"Shaded edges");
  p->setType(2);
  return id;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  fuzz_drawing::registerClasses();
  static ScopedClasses* s_pClasses = new ScopedClasses;
  s_pClasses->add<OdGiVariant>().add<OdDbVisualStyle>();
  fuzz_drawing::Drawing drawing;
  fuzz_drawing::writeRecordSeeds("visualstyle", drawing, seedObject(drawing), fuzz_drawing::kDwgForm);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  fuzz_drawing::fuzzRecord<OdDbVisualStyle>(data, size);
  return 0;
}
