// The seed of the data link harnesses: a link with every field set.
#ifndef CX_TESTS_FUZZDATALINK_H
#define CX_TESTS_FUZZDATALINK_H

#include "FuzzDrawingSupport.h"
#include "OdDbDataLink.h"
#include "OdValue.h"

namespace fuzz_data_link
{
inline void registerClasses()
{
  fuzz_drawing::registerClasses();
  static ScopedClasses* s_pClasses = new ScopedClasses;
  s_pClasses->add<OdDbDataLink>();
}

// Every field set, with custom values and two targets.
inline OdDbObjectId fullLink(fuzz_drawing::Drawing& drawing)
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
}  // namespace fuzz_data_link

#endif  // CX_TESTS_FUZZDATALINK_H
