// OdRxVariant: a tagged value that is also a reference-counted run-time object, and
// odrxVariantValue, which wraps one value in a new one (module and device properties).
#ifndef OD_ODRXVARIANT_H
#define OD_ODRXVARIANT_H

#include "OdSmartPtr.h"
#include "OdVariant.h"
#include "RxObject.h"

// A new one is empty (kVoid). Reference-counted instances are
// OdRxObjectImpl<OdRxVariant, OdRxVariant>; the run-time object operations are those
// of OdRxObject.
class OdRxVariant : public OdRxObject, public OdVariant
{
public:
  OdRxVariant() = default;
  // Releases a held string, array or object, then the object part goes.
  ~OdRxVariant() override;
};

typedef OdSmartPtr<OdRxVariant> OdRxVariantPtr;

// Each makes a new counted OdRxVariant holding the value (bool as kBool, 8-bit integer
// as kInt8, 32-bit integer as kInt32, double as kDouble, string as kString, string
// array as kString | kArray sharing the array's buffer). The holder owns the one
// reference.
OdRxVariantPtr odrxVariantValue(bool value);
OdRxVariantPtr odrxVariantValue(OdInt8 value);
OdRxVariantPtr odrxVariantValue(OdInt32 value);
OdRxVariantPtr odrxVariantValue(double value);
OdRxVariantPtr odrxVariantValue(const OdString& value);
OdRxVariantPtr odrxVariantValue(const OdVariant::StringArray& value);
// A C string would silently become the bool true; pass an OdString instead.
OdRxVariantPtr odrxVariantValue(const OdChar* value) = delete;
OdRxVariantPtr odrxVariantValue(const char* value) = delete;

#endif  // OD_ODRXVARIANT_H
