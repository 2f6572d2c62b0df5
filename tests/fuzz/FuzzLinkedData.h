// The seed of the linked data harnesses: a named level with a description.
#ifndef CX_TESTS_FUZZLINKEDDATA_H
#define CX_TESTS_FUZZLINKEDDATA_H

#include "FuzzDrawingSupport.h"
#include "OdDbLinkedData.h"

namespace fuzz_linked_data
{
inline void registerClasses()
{
  fuzz_drawing::registerClasses();
  static ScopedClasses* s_pClasses = new ScopedClasses;
  s_pClasses->add<OdDbLinkedData>();
}

// A name and a description.
inline OdDbObjectId namedData(fuzz_drawing::Drawing& drawing)
{
  OdDbLinkedDataPtr p = OdDbLinkedData::createObject();
  const OdDbObjectId id = drawing.pDb->addObject(p);
  p->setName(L"Schedule");
  p->setDescription(L"Doors, level 2");
  return id;
}
}  // namespace fuzz_linked_data

#endif  // CX_TESTS_FUZZLINKEDDATA_H
