// OdVariant: kind switching through the per-kind factories, typed access and copying.
#include "OdVariant.h"

#include <cstring>

#include "OdAnsiString.h"
#include "OdArray.h"
#include "OdError_InvalidVariantType.h"
#include "OdRxObjectPtr.h"
#include "OdString.h"

// Every object kind must fit the storage word as its single pointer.
static_assert(sizeof(OdString) == sizeof(OdUInt64), "OdString must be one pointer");
static_assert(sizeof(OdAnsiString) == sizeof(OdUInt64), "OdAnsiString must be one pointer");
static_assert(sizeof(OdRxObjectPtr) == sizeof(OdUInt64), "OdRxObjectPtr must be one pointer");
static_assert(sizeof(OdVariant::StringArray) == sizeof(OdUInt64), "OdArray must be one pointer");
static_assert(sizeof(long) == sizeof(OdUInt64), "64-bit integers are long on this platform");

namespace
{
const int kArrayRef = OdVariant::kArray | OdVariant::kByRef;
}

const OdVariant::TypeFactory* OdVariant::factoryFor(int type)
{
  // One stateless instance per factory class; the integer of code 6 and all
  // reference kinds (plain pointers) share the one of the 64-bit integer.
  static const _void_factory s_void;
  static const _obj_factory<OdString> s_string;
  static const _mem_factory<bool> s_bool;
  static const _mem_factory<signed char> s_int8;
  static const _mem_factory<short> s_int16;
  static const _mem_factory<int> s_int32;
  static const _mem_factory<long> s_int64;
  static const _mem_factory<double> s_double;
  static const _obj_factory<OdAnsiString> s_ansiString;
  static const _obj_factory<OdRxObjectPtr> s_rxObject;
  static const _obj_factory<StringArray> s_stringArray;
  static const _obj_factory<BoolArray> s_boolArray;
  static const _obj_factory<Int8Array> s_int8Array;
  static const _obj_factory<Int16Array> s_int16Array;
  static const _obj_factory<Int32Array> s_int32Array;
  static const _obj_factory<Int64Array> s_int64Array;
  static const _obj_factory<DoubleArray> s_doubleArray;
  static const _obj_factory<AnsiStringArray> s_ansiStringArray;
  static const _obj_factory<RxObjectPtrArray> s_rxObjectArray;

  switch (type)
  {
    case kVoid:
      return &s_void;
    case kString:
      return &s_string;
    case kBool:
      return &s_bool;
    case kInt8:
      return &s_int8;
    case kInt16:
      return &s_int16;
    case kInt32:
      return &s_int32;
    case kInt64:
      return &s_int64;
    case kDouble:
      return &s_double;
    case kAnsiString:
      return &s_ansiString;
    case kRxObjectPtr:
      return &s_rxObject;
    case kArray | kString:
      return &s_stringArray;
    case kArray | kBool:
      return &s_boolArray;
    case kArray | kInt8:
      return &s_int8Array;
    case kArray | kInt16:
      return &s_int16Array;
    case kArray | kInt32:
      return &s_int32Array;
    case kArray | kInt64:
      return &s_int64Array;
    case kArray | kDouble:
      return &s_doubleArray;
    case kArray | kAnsiString:
      return &s_ansiStringArray;
    case kArray | kRxObjectPtr:
      return &s_rxObjectArray;
    default:
      break;
  }
  const int kind = type & ~kArrayRef;
  const int flags = type & kArrayRef;
  if ((flags == kByRef || flags == kArrayRef) && kind >= kString && kind <= kRxObjectPtr)
    return &s_int64;
  return nullptr;
}

void OdVariant::changeType(int newType, OdUInt32& type, void* pData)
{
  const TypeFactory* pNew = factoryFor(newType);
  const TypeFactory* pOld = factoryFor(int(type));
  if (!pNew || !pOld)
    throw OdError_InvalidVariantType();
  if (pNew != pOld)
  {
    pOld->destroy(pData);
    pNew->construct(pData);
  }
  type = OdUInt32(newType);
}

OdVariant::OdVariant(const OdVariant& source) : m_type(kVoid), m_data()
{
  assign(source);
}

OdVariant::OdVariant(const OdString& value) : m_type(kVoid), m_data()
{
  setString(value);
}

OdVariant::OdVariant(const OdAnsiString& value) : m_type(kVoid), m_data()
{
  setAnsiString(value);
}

OdVariant::OdVariant(const OdRxObjectPtr& value) : m_type(kVoid), m_data()
{
  setRxObjectPtr(value);
}

OdVariant::OdVariant(bool value) : m_type(kVoid), m_data()
{
  setBool(value);
}

OdVariant::OdVariant(OdInt8 value) : m_type(kVoid), m_data()
{
  setInt8(value);
}

OdVariant::OdVariant(OdUInt8 value) : m_type(kVoid), m_data()
{
  setUInt8(value);
}

OdVariant::OdVariant(OdInt16 value) : m_type(kVoid), m_data()
{
  setInt16(value);
}

OdVariant::OdVariant(OdUInt16 value) : m_type(kVoid), m_data()
{
  setUInt16(value);
}

OdVariant::OdVariant(OdInt32 value) : m_type(kVoid), m_data()
{
  setInt32(value);
}

OdVariant::OdVariant(OdUInt32 value) : m_type(kVoid), m_data()
{
  setUInt32(value);
}

OdVariant::OdVariant(OdInt64 value) : m_type(kVoid), m_data()
{
  setInt64(value);
}

OdVariant::OdVariant(OdUInt64 value) : m_type(kVoid), m_data()
{
  setUInt64(value);
}

OdVariant::OdVariant(double value) : m_type(kVoid), m_data()
{
  setDouble(value);
}

OdVariant::~OdVariant()
{
  // Only OdVariant's own kinds can be left here: a derived class has already
  // returned its own kinds to kVoid in its destructor.
  if (const TypeFactory* pFactory = factoryFor(int(m_type)))
    pFactory->destroy(m_data);
  m_type = kVoid;
}

// ---- Typed access to the storage word ----

template <class T>
const T& OdVariant::objectAs(int acceptedType) const
{
  if (int(m_type) != acceptedType)
    throw OdError_InvalidVariantType();
  return *std::launder(reinterpret_cast<const T*>(m_data));
}

template <class T>
T* OdVariant::pointerAs(int acceptedType) const
{
  if (int(m_type) != acceptedType)
    throw OdError_InvalidVariantType();
  T* pValue;
  std::memcpy(&pValue, m_data, sizeof(pValue));
  return pValue;
}

template <class T>
T& OdVariant::storeObject(int type, const T& value)
{
  // The value may live inside what the kind switch destroys (an element of a held
  // array, say), so it is copied first; the copy only adds a reference.
  const T copy(value);
  setVarType(type);
  T& stored = *std::launder(reinterpret_cast<T*>(m_data));
  stored = copy;
  return stored;
}

template <class T>
OdVariant& OdVariant::storeBits(int type, T value)
{
  setVarType(type);
  std::memcpy(m_data, &value, sizeof(T));
  return *this;
}

template <class T>
T OdVariant::bitsAs(int maxIntegerType) const
{
  // Bool and the integers up to the reader's width; the bits above a stored value's
  // width are zero, so narrower values read zero-extended.
  if (int(m_type) < kBool || int(m_type) > maxIntegerType)
    throw OdError_InvalidVariantType();
  T value;
  std::memcpy(&value, m_data, sizeof(T));
  return value;
}

// ---- Getters ----

const OdString& OdVariant::getString() const
{
  return objectAs<OdString>(kString);
}

const OdAnsiString& OdVariant::getAnsiString() const
{
  return objectAs<OdAnsiString>(kAnsiString);
}

const OdRxObjectPtr& OdVariant::getRxObjectPtr() const
{
  return objectAs<OdRxObjectPtr>(kRxObjectPtr);
}

bool OdVariant::getBool() const
{
  if (m_type != kBool)
    throw OdError_InvalidVariantType();
  return m_data[0] != 0;
}

OdInt8 OdVariant::getInt8() const
{
  return bitsAs<OdInt8>(kInt8);
}

OdUInt8 OdVariant::getUInt8() const
{
  return bitsAs<OdUInt8>(kInt8);
}

OdInt16 OdVariant::getInt16() const
{
  return bitsAs<OdInt16>(kInt16);
}

OdUInt16 OdVariant::getUInt16() const
{
  return bitsAs<OdUInt16>(kInt16);
}

OdInt32 OdVariant::getInt32() const
{
  return bitsAs<OdInt32>(kInt32);
}

OdUInt32 OdVariant::getUInt32() const
{
  return bitsAs<OdUInt32>(kInt32);
}

OdInt64 OdVariant::getInt64() const
{
  return bitsAs<OdInt64>(kInt64);
}

OdUInt64 OdVariant::getUInt64() const
{
  return bitsAs<OdUInt64>(kInt64);
}

OdInt64 OdVariant::getPointerValue() const
{
  return bitsAs<OdInt64>(kInt64);
}

double OdVariant::getDouble() const
{
  if (m_type != kDouble)
    throw OdError_InvalidVariantType();
  double value;
  std::memcpy(&value, m_data, sizeof(value));
  return value;
}

// Arrays of unsigned integers are stored as the signed arrays of their width: the
// same buffer layout, elements that are never constructed or destroyed.
#define OD_VARIANT_ARRAY_ACCESS(Name, ArrayType, StoredType, Kind)                  \
  const OdVariant::ArrayType& OdVariant::get##Name##Array() const                 \
  {                                                                               \
    return reinterpret_cast<const ArrayType&>(objectAs<StoredType>(kArray | Kind)); \
  }                                                                               \
  OdVariant& OdVariant::set##Name##Array(const ArrayType& value)                  \
  {                                                                               \
    storeObject<StoredType>(kArray | Kind, reinterpret_cast<const StoredType&>(value)); \
    return *this;                                                                 \
  }                                                                               \
  OdVariant::ArrayType& OdVariant::edit##Name##Array()                            \
  {                                                                               \
    setVarType(kArray | Kind);                                                    \
    return *std::launder(reinterpret_cast<ArrayType*>(m_data));                   \
  }                                                                               \
  OdVariant::ArrayType* OdVariant::get##Name##ArrayRef() const                    \
  {                                                                               \
    return pointerAs<ArrayType>(kArrayRef | Kind);                                \
  }                                                                               \
  OdVariant& OdVariant::set##Name##ArrayRef(ArrayType* pValue)                    \
  {                                                                               \
    return storeBits(kArrayRef | Kind, pValue);                                   \
  }

OD_VARIANT_ARRAY_ACCESS(String, StringArray, StringArray, kString)
OD_VARIANT_ARRAY_ACCESS(Bool, BoolArray, BoolArray, kBool)
OD_VARIANT_ARRAY_ACCESS(Int8, Int8Array, Int8Array, kInt8)
OD_VARIANT_ARRAY_ACCESS(UInt8, UInt8Array, Int8Array, kInt8)
OD_VARIANT_ARRAY_ACCESS(Int16, Int16Array, Int16Array, kInt16)
OD_VARIANT_ARRAY_ACCESS(UInt16, UInt16Array, Int16Array, kInt16)
OD_VARIANT_ARRAY_ACCESS(Int32, Int32Array, Int32Array, kInt32)
OD_VARIANT_ARRAY_ACCESS(UInt32, UInt32Array, Int32Array, kInt32)
OD_VARIANT_ARRAY_ACCESS(Int64, Int64Array, Int64Array, kInt64)
OD_VARIANT_ARRAY_ACCESS(UInt64, UInt64Array, Int64Array, kInt64)
OD_VARIANT_ARRAY_ACCESS(Double, DoubleArray, DoubleArray, kDouble)
OD_VARIANT_ARRAY_ACCESS(AnsiString, AnsiStringArray, AnsiStringArray, kAnsiString)
OD_VARIANT_ARRAY_ACCESS(RxObjectPtr, RxObjectPtrArray, RxObjectPtrArray, kRxObjectPtr)

#undef OD_VARIANT_ARRAY_ACCESS

#define OD_VARIANT_REF_ACCESS(Name, ValueType, Kind)          \
  ValueType* OdVariant::get##Name##Ref() const              \
  {                                                         \
    return pointerAs<ValueType>(kByRef | Kind);             \
  }                                                         \
  OdVariant& OdVariant::set##Name##Ref(ValueType* pValue)   \
  {                                                         \
    return storeBits(kByRef | Kind, pValue);                \
  }

OD_VARIANT_REF_ACCESS(String, OdString, kString)
OD_VARIANT_REF_ACCESS(Bool, bool, kBool)
OD_VARIANT_REF_ACCESS(Int8, OdInt8, kInt8)
OD_VARIANT_REF_ACCESS(UInt8, OdUInt8, kInt8)
OD_VARIANT_REF_ACCESS(Int16, OdInt16, kInt16)
OD_VARIANT_REF_ACCESS(UInt16, OdUInt16, kInt16)
OD_VARIANT_REF_ACCESS(Int32, OdInt32, kInt32)
OD_VARIANT_REF_ACCESS(UInt32, OdUInt32, kInt32)
OD_VARIANT_REF_ACCESS(Int64, OdInt64, kInt64)
OD_VARIANT_REF_ACCESS(UInt64, OdUInt64, kInt64)
OD_VARIANT_REF_ACCESS(Double, double, kDouble)
OD_VARIANT_REF_ACCESS(AnsiString, OdAnsiString, kAnsiString)
OD_VARIANT_REF_ACCESS(RxObjectPtr, OdRxObjectPtr, kRxObjectPtr)

#undef OD_VARIANT_REF_ACCESS

// ---- Setters of scalars ----

OdVariant& OdVariant::setString(const OdString& value)
{
  storeObject(kString, value);
  return *this;
}

OdVariant& OdVariant::setAnsiString(const OdAnsiString& value)
{
  storeObject(kAnsiString, value);
  return *this;
}

OdVariant& OdVariant::setRxObjectPtr(const OdRxObjectPtr& value)
{
  storeObject(kRxObjectPtr, value);
  return *this;
}

OdVariant& OdVariant::setBool(bool value)
{
  return storeBits<OdUInt8>(kBool, value ? 1 : 0);
}

OdVariant& OdVariant::setInt8(OdInt8 value)
{
  return storeBits(kInt8, value);
}

OdVariant& OdVariant::setUInt8(OdUInt8 value)
{
  return storeBits(kInt8, value);
}

OdVariant& OdVariant::setInt16(OdInt16 value)
{
  return storeBits(kInt16, value);
}

OdVariant& OdVariant::setUInt16(OdUInt16 value)
{
  return storeBits(kInt16, value);
}

OdVariant& OdVariant::setInt32(OdInt32 value)
{
  return storeBits(kInt32, value);
}

OdVariant& OdVariant::setUInt32(OdUInt32 value)
{
  return storeBits(kInt32, value);
}

OdVariant& OdVariant::setInt64(OdInt64 value)
{
  return storeBits(kInt64, value);
}

OdVariant& OdVariant::setUInt64(OdUInt64 value)
{
  return storeBits(kInt64, value);
}

OdVariant& OdVariant::setPointerValue(OdInt64 value)
{
  return storeBits(kInt64, value);
}

OdVariant& OdVariant::setDouble(double value)
{
  return storeBits(kDouble, value);
}

// ---- Copying ----

OdVariant& OdVariant::assign(const OdVariant& source)
{
  switch (int(source.m_type))
  {
    case kVoid:
      setVarType(kVoid);
      return *this;
    case kString:
      return setString(source.getString());
    case kBool:
      return setBool(source.getBool());
    case kInt8:
      return setInt8(source.getInt8());
    case kInt16:
      return setInt16(source.getInt16());
    case kInt32:
      return setInt32(source.getInt32());
    case kInt64:
      return setInt64(source.getInt64());
    case kDouble:
      return setDouble(source.getDouble());
    case kAnsiString:
      return setAnsiString(source.getAnsiString());
    case kRxObjectPtr:
      return setRxObjectPtr(source.getRxObjectPtr());

    case kArray | kString:
      return setStringArray(source.getStringArray());
    case kArray | kBool:
      return setBoolArray(source.getBoolArray());
    case kArray | kInt8:
      return setInt8Array(source.getInt8Array());
    case kArray | kInt16:
      return setInt16Array(source.getInt16Array());
    case kArray | kInt32:
      return setInt32Array(source.getInt32Array());
    case kArray | kInt64:
      return setInt64Array(source.getInt64Array());
    case kArray | kDouble:
      return setDoubleArray(source.getDoubleArray());
    case kArray | kAnsiString:
      return setAnsiStringArray(source.getAnsiStringArray());
    case kArray | kRxObjectPtr:
      return setRxObjectPtrArray(source.getRxObjectPtrArray());

    case kByRef | kString:
      return setStringRef(source.getStringRef());
    case kByRef | kBool:
      return setBoolRef(source.getBoolRef());
    case kByRef | kInt8:
      return setInt8Ref(source.getInt8Ref());
    case kByRef | kInt16:
      return setInt16Ref(source.getInt16Ref());
    case kByRef | kInt32:
      return setInt32Ref(source.getInt32Ref());
    case kByRef | kInt64:
      return setInt64Ref(source.getInt64Ref());
    case kByRef | kDouble:
      return setDoubleRef(source.getDoubleRef());
    case kByRef | kAnsiString:
      return setAnsiStringRef(source.getAnsiStringRef());
    case kByRef | kRxObjectPtr:
      return setRxObjectPtrRef(source.getRxObjectPtrRef());

    case kArrayRef | kString:
      return setStringArrayRef(source.getStringArrayRef());
    case kArrayRef | kBool:
      return setBoolArrayRef(source.getBoolArrayRef());
    case kArrayRef | kInt8:
      return setInt8ArrayRef(source.getInt8ArrayRef());
    case kArrayRef | kInt16:
      return setInt16ArrayRef(source.getInt16ArrayRef());
    case kArrayRef | kInt32:
      return setInt32ArrayRef(source.getInt32ArrayRef());
    case kArrayRef | kInt64:
      return setInt64ArrayRef(source.getInt64ArrayRef());
    case kArrayRef | kDouble:
      return setDoubleArrayRef(source.getDoubleArrayRef());
    case kArrayRef | kAnsiString:
      return setAnsiStringArrayRef(source.getAnsiStringArrayRef());
    case kArrayRef | kRxObjectPtr:
      return setRxObjectPtrArrayRef(source.getRxObjectPtrArrayRef());

    default:
      // Kinds of derived classes and codes no variant knows.
      throw OdError_InvalidVariantType();
  }
}
