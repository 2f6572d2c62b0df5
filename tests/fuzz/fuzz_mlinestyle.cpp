// The multiline style read from DWG data or ASCII DXF text: the source builds once per form.
#include "FuzzDrawingSupport.h"
#include "OdDbMlineStyle.h"

namespace
{
// A style of three lines on a linetype.
OdDbObjectId seedObject(fuzz_drawing::Drawing& drawing)
{
  OdSmartPtr<OdDbMlineStyle> p = OdDbMlineStyle::createObject();
  const OdDbObjectId id = drawing.pDb->addObject(p);
  p->setName(L"Triple");
  p->setDescription(L"Three lines");
  OdCmColor red;
  red.setColorIndex(1);
  p->addElement(0.5, red, drawing.dashed);
  p->addElement(0.0, red, drawing.dashed);
  p->addElement(-0.5, red, drawing.dashed);
  return id;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  fuzz_drawing::registerClasses();
  static ScopedClasses* s_pClasses = new ScopedClasses;
  s_pClasses->add<OdDbMlineStyle>();
  fuzz_drawing::Drawing drawing;
  fuzz_drawing::writeRecordSeeds("mlinestyle", drawing, seedObject(drawing), fuzz_drawing::kDwgForm);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  fuzz_drawing::fuzzRecord<OdDbMlineStyle>(data, size);
  return 0;
}
