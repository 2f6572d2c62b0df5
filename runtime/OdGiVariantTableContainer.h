// The run-time object in which an OdGiVariant keeps the elements of its table.
#ifndef OD_ODGIVARIANTTABLECONTAINER_H
#define OD_ODGIVARIANTTABLECONTAINER_H

#include "OdArray.h"
#include "OdGiVariant.h"
#include "OdString.h"
#include "RxObject.h"

// One named element; its value belongs to this element alone.
struct OdGiVariantTableElem
{
  OdString key;
  OdGiVariantPtr value;
};

// The elements in insertion order; a new container holds the shared empty array.
// Only the variant that holds the container refers to it.
class OdGiVariantTableContainer
    : public OdRxObject,
      public OdArray<OdGiVariantTableElem, OdObjectsAllocator<OdGiVariantTableElem> >
{
  ODRX_DECLARE_MEMBERS(OdGiVariantTableContainer);

public:
  // Index of the first element with the key (compared exactly), or -1.
  int indexOf(const OdString& key) const;
};

#endif  // OD_ODGIVARIANTTABLECONTAINER_H
