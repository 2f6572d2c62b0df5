// OdGiVariant: one property value of a visual style or texture definition: a bool, an
// integer, a double, an entity colour, a string, or a table of named sub-values.
#ifndef OD_ODGIVARIANT_H
#define OD_ODGIVARIANT_H

#include "OdSmartPtr.h"
#include "OdVariant.h"
#include "RxObject.h"

class OdCmEntityColor;

class OdGiVariant;
typedef OdSmartPtr<OdGiVariant> OdGiVariantPtr;

// Getters and table operations on a variant of another type throw
// OdError_InvalidVariantType and change nothing. Copies (set, operator=) are deep: a
// copied colour or table has containers and element values of its own.
class OdGiVariant : public OdRxObject
{
  ODRX_DECLARE_MEMBERS(OdGiVariant);

public:
  enum VariantType
  {
    kUndefined = 0,
    kBoolean = 1,
    kInt = 2,
    kDouble = 3,
    kColor = 4,
    kString = 5,
    kTable = 6
  };

  // Type kUndefined.
  OdGiVariant();
  ~OdGiVariant() override;

  // New counted variants made through the registered class "OdGiVariant" (OdError
  // eNotInitializedYet while it is not registered), holding the value.
  static OdGiVariantPtr createObject(bool value);
  static OdGiVariantPtr createObject(OdInt32 value);
  static OdGiVariantPtr createObject(double value);
  static OdGiVariantPtr createObject(const OdCmEntityColor& value);
  static OdGiVariantPtr createObject(const OdString& value);
  static OdGiVariantPtr createObject(const OdChar* value);
  static OdGiVariantPtr createObject(const OdGiVariant& value);

  VariantType type() const { return m_type; }

  void setBool(bool value);
  void setInt(OdInt32 value);
  void setDouble(double value);
  // Keeps a colour container of its own holding the whole 32-bit colour word.
  void setColor(const OdCmEntityColor& value);
  void setString(const OdString& value);
  void setString(const OdChar* value);

  bool asBool() const;
  OdInt32 asInt() const;
  double asDouble() const;
  // The double rounded to single precision.
  float asFloat() const;
  const OdCmEntityColor& asColor() const;
  const OdString& asString() const;

  // ---- Tables: elements in insertion order, keys compared exactly (with case) ----

  // The value of the first element with the key, owned by the table; null when none.
  const OdGiVariant* findElem(const OdString& key) const;
  OdUInt32 elemCount() const;
  // For 0 <= index < elemCount copies the key out and answers the element's value;
  // a larger index answers null and leaves key alone; a negative one throws
  // OdError_InvalidIndex.
  const OdGiVariant* elemAt(OdInt32 index, OdString& key) const;
  // Sets the value of the element with the key (the element keeps its place and its
  // value object) or appends a new element holding a copy of the value. A variant that
  // is not a table becomes an empty table first. Never stores the caller's object.
  void putElem(const OdString& key, const OdGiVariant& value);
  // Removes the first element with the key; nothing when there is none.
  void removeElem(const OdString& key);
  // Copies the element's value into target; false (target unchanged) when not found.
  bool copyElemTo(const OdString& key, OdGiVariant& target) const;
  bool copyElemAtTo(OdInt32 index, OdString& key, OdGiVariant& target) const;

  // ---- Copy and comparison ----

  // Deep copy; copying a variant into itself changes nothing.
  void set(const OdGiVariant& source);
  OdGiVariant& operator=(const OdGiVariant& source)
  {
    set(source);
    return *this;
  }
  // OdError eNullObjectPointer for null, eWrongObjectType when the object's class is
  // not exactly this one's; otherwise set.
  void copyFrom(const OdRxObject* pSource) override;

  // Value equality: same type and equal values (doubles with ==, strings with case,
  // colours by their 32-bit word); tables have the same keys with equal values,
  // in any order.
  bool isEqual(const OdGiVariant& other) const;
  bool operator==(const OdGiVariant& other) const { return isEqual(other); }

private:
  VariantType m_type;
  OdVariant m_value;
};

#endif  // OD_ODGIVARIANT_H
