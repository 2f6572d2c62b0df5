// OdRxVariant and the odrxVariantValue wrappers of property values.
#include "OdRxVariant.h"

#include "OdArray.h"
#include "OdString.h"
#include "RxObjectImpl.h"

OdRxVariant::~OdRxVariant() {}

namespace
{
OdRxVariantPtr newVariant()
{
  return OdRxObjectImpl<OdRxVariant, OdRxVariant>::createObject();
}
}  // namespace

OdRxVariantPtr odrxVariantValue(bool value)
{
  OdRxVariantPtr pVariant = newVariant();
  pVariant->setBool(value);
  return pVariant;
}

OdRxVariantPtr odrxVariantValue(OdInt8 value)
{
  OdRxVariantPtr pVariant = newVariant();
  pVariant->setInt8(value);
  return pVariant;
}

OdRxVariantPtr odrxVariantValue(OdInt32 value)
{
  OdRxVariantPtr pVariant = newVariant();
  pVariant->setInt32(value);
  return pVariant;
}

OdRxVariantPtr odrxVariantValue(double value)
{
  OdRxVariantPtr pVariant = newVariant();
  pVariant->setDouble(value);
  return pVariant;
}

OdRxVariantPtr odrxVariantValue(const OdString& value)
{
  OdRxVariantPtr pVariant = newVariant();
  pVariant->setString(value);
  return pVariant;
}

OdRxVariantPtr odrxVariantValue(const OdVariant::StringArray& value)
{
  OdRxVariantPtr pVariant = newVariant();
  pVariant->setStringArray(value);
  return pVariant;
}
