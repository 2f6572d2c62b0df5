// Data links read from DWG data of every version.
#include "FuzzDrawingSupport.h"
#include "OdDbDataLink.h"
#include "OdValue.h"

namespace
{
// Every field set, with custom values and two targets.
OdDbObjectId fullLink(fuzz_drawing::Drawing& drawing)
{
  OdDbDataLinkPtr p = OdDbDataLink::createObject();
  const OdDbObjectId id = drawing.pDb->addObject(p);
  p->setAdapterId(L"AcExcel");
  p->setConnectionString(L"parts.xlsx!A1:B4");
  p->setDescription(L"Parts");
  p->setLinkOptions(OdDbDataLink::kLinkHasCustomData);
  p->setUpdateMessage(L"Updated");
  const OdValue count(OdInt32(12)), unit(OdString(L"mm"));
  p->setCustomDataValue(L"count", &count);
  p->setCustomDataValue(L"unit", &unit);
  return id;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  fuzz_drawing::registerClasses();
  static ScopedClasses* s_pClasses = new ScopedClasses;
  s_pClasses->add<OdDbDataLink>();
  fuzz_drawing::Drawing drawing;
  fuzz_drawing::writeRecordSeeds("datalink", drawing, fullLink(drawing), true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  fuzz_drawing::fuzzRecordDwg<OdDbDataLink>(data, size);
  return 0;
}
