// The multileader style read from DWG data or ASCII DXF text: the source builds once per form.
#include "FuzzDrawingSupport.h"
#include "OdDbMLeaderStyle.h"
#include "OdDbRegAppTable.h"
#include "OdDbRegAppTableRecord.h"

namespace
{
// A style with a description and an arrow block.
OdDbObjectId seedObject(fuzz_drawing::Drawing& drawing)
{
  OdSmartPtr<OdDbMLeaderStyle> p = OdDbMLeaderStyle::createObject();
  const OdDbObjectId id = drawing.pDb->addObject(p);
  p->setDescription(L"Callouts");
  p->setArrowSymbolId(drawing.dashed);
  return id;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  fuzz_drawing::registerClasses();
  static ScopedClasses* s_pClasses = new ScopedClasses;
  s_pClasses->add<OdDbRegAppTable>().add<OdDbRegAppTableRecord>().add<OdDbMLeaderStyle>();
  fuzz_drawing::Drawing drawing;
  fuzz_drawing::writeRecordSeeds("mleaderstyle", drawing, seedObject(drawing), fuzz_drawing::kDwgForm);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  fuzz_drawing::fuzzRecord<OdDbMLeaderStyle>(data, size);
  return 0;
}
