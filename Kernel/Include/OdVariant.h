// OdVariant: one value whose kind (string, bool, integer, double, object, array,
// or a pointer to one owned elsewhere) is chosen at run time.
#ifndef OD_ODVARIANT_H
#define OD_ODVARIANT_H

#include <new>

#include "OdaCommon.h"

class OdString;
class OdAnsiString;
class OdRxObjectPtr;
template <class T> class OdObjectsAllocator;
template <class T> class OdMemoryAllocator;
template <class T, class A> class OdArray;

// A type code and one 64-bit storage word. Bools and integers live in the low bits of
// the word (the bits above their width are zero), doubles fill it, strings, arrays and
// objects occupy it as their single pointer, and reference kinds hold a plain pointer
// to a value the variant does not own. Signed and unsigned integers of one width share
// one code; the accessor decides how the bits are read.
//
// Getters accept only the code of their own kind; the integer getters also accept the
// narrower integer codes and bool, zero-extended. Any other code throws
// OdError_InvalidVariantType and leaves the variant unchanged.
//
// Setting up and tearing down the storage of each kind is done by a stateless factory
// found by type code; classes derived from OdVariant add kinds from code kNextType on
// by overriding changeType with their own factory lookup.
class OdVariant
{
public:
  enum Type
  {
    kVoid = 0x00,
    kString = 0x01,
    kBool = 0x02,
    kInt8 = 0x03,
    kInt16 = 0x04,
    kInt32 = 0x05,
    kInt64 = 0x06,
    kDouble = 0x07,
    kAnsiString = 0x08,
    kRxObjectPtr = 0x09,
    kNextType = 0x0A,  // first code free for the kinds of derived classes
    kByRef = 0x40,     // flag: a pointer to a value owned elsewhere
    kArray = 0x80      // flag: an array of the kind
  };

  typedef OdArray<OdString, OdObjectsAllocator<OdString> > StringArray;
  typedef OdArray<bool, OdMemoryAllocator<bool> > BoolArray;
  typedef OdArray<OdInt8, OdMemoryAllocator<OdInt8> > Int8Array;
  typedef OdArray<OdUInt8, OdMemoryAllocator<OdUInt8> > UInt8Array;
  typedef OdArray<OdInt16, OdMemoryAllocator<OdInt16> > Int16Array;
  typedef OdArray<OdUInt16, OdMemoryAllocator<OdUInt16> > UInt16Array;
  typedef OdArray<OdInt32, OdMemoryAllocator<OdInt32> > Int32Array;
  typedef OdArray<OdUInt32, OdMemoryAllocator<OdUInt32> > UInt32Array;
  typedef OdArray<OdInt64, OdMemoryAllocator<OdInt64> > Int64Array;
  typedef OdArray<OdUInt64, OdMemoryAllocator<OdUInt64> > UInt64Array;
  typedef OdArray<double, OdMemoryAllocator<double> > DoubleArray;
  typedef OdArray<OdAnsiString, OdObjectsAllocator<OdAnsiString> > AnsiStringArray;
  typedef OdArray<OdRxObjectPtr, OdObjectsAllocator<OdRxObjectPtr> > RxObjectPtrArray;

  // Sets up and tears down the value storage of one kind. Stateless; one static
  // instance per concrete class.
  class TypeFactory
  {
  public:
    virtual void construct(void* pData) const = 0;
    virtual void destroy(void* pData) const = 0;

  protected:
    ~TypeFactory() = default;
  };

  // The factory of a code of OdVariant's own kinds; null for any other code. Derived
  // classes look up their own codes first and fall back to this.
  static const TypeFactory* factoryFor(int type);

  // Code kVoid.
  OdVariant() : m_type(kVoid), m_data() {}
  OdVariant(const OdVariant& source);
  OdVariant(const OdString& value);
  OdVariant(const OdAnsiString& value);
  OdVariant(const OdRxObjectPtr& value);
  OdVariant(bool value);
  OdVariant(OdInt8 value);
  OdVariant(OdUInt8 value);
  OdVariant(OdInt16 value);
  OdVariant(OdUInt16 value);
  OdVariant(OdInt32 value);
  OdVariant(OdUInt32 value);
  OdVariant(OdInt64 value);
  OdVariant(OdUInt64 value);
  OdVariant(double value);
  OdVariant& operator=(const OdVariant& source) { return assign(source); }
  virtual ~OdVariant();

  // The type code of the held value.
  int varType() const { return int(m_type); }

  // Copies another variant's value: strings and arrays are shared, objects gain a
  // reference, reference kinds copy only the pointer. A source holding a kind that
  // OdVariant does not know (a derived class's kind) throws OdError_InvalidVariantType
  // before anything changes.
  OdVariant& assign(const OdVariant& source);

  // Getters of scalars.
  const OdString& getString() const;
  const OdAnsiString& getAnsiString() const;
  const OdRxObjectPtr& getRxObjectPtr() const;
  bool getBool() const;
  OdInt8 getInt8() const;
  OdUInt8 getUInt8() const;
  OdInt16 getInt16() const;
  OdUInt16 getUInt16() const;
  OdInt32 getInt32() const;
  OdUInt32 getUInt32() const;
  OdInt64 getInt64() const;
  OdUInt64 getUInt64() const;
  OdInt64 getPointerValue() const;  // a pointer-sized integer
  double getDouble() const;

  // Getters of arrays.
  const StringArray& getStringArray() const;
  const BoolArray& getBoolArray() const;
  const Int8Array& getInt8Array() const;
  const UInt8Array& getUInt8Array() const;
  const Int16Array& getInt16Array() const;
  const UInt16Array& getUInt16Array() const;
  const Int32Array& getInt32Array() const;
  const UInt32Array& getUInt32Array() const;
  const Int64Array& getInt64Array() const;
  const UInt64Array& getUInt64Array() const;
  const DoubleArray& getDoubleArray() const;
  const AnsiStringArray& getAnsiStringArray() const;
  const RxObjectPtrArray& getRxObjectPtrArray() const;

  // Getters of references to values owned elsewhere.
  OdString* getStringRef() const;
  bool* getBoolRef() const;
  OdInt8* getInt8Ref() const;
  OdUInt8* getUInt8Ref() const;
  OdInt16* getInt16Ref() const;
  OdUInt16* getUInt16Ref() const;
  OdInt32* getInt32Ref() const;
  OdUInt32* getUInt32Ref() const;
  OdInt64* getInt64Ref() const;
  OdUInt64* getUInt64Ref() const;
  double* getDoubleRef() const;
  OdAnsiString* getAnsiStringRef() const;
  OdRxObjectPtr* getRxObjectPtrRef() const;

  // Getters of references to arrays owned elsewhere.
  StringArray* getStringArrayRef() const;
  BoolArray* getBoolArrayRef() const;
  Int8Array* getInt8ArrayRef() const;
  UInt8Array* getUInt8ArrayRef() const;
  Int16Array* getInt16ArrayRef() const;
  UInt16Array* getUInt16ArrayRef() const;
  Int32Array* getInt32ArrayRef() const;
  UInt32Array* getUInt32ArrayRef() const;
  Int64Array* getInt64ArrayRef() const;
  UInt64Array* getUInt64ArrayRef() const;
  DoubleArray* getDoubleArrayRef() const;
  AnsiStringArray* getAnsiStringArrayRef() const;
  RxObjectPtrArray* getRxObjectPtrArrayRef() const;

  // Setters of scalars; each replaces the held value.
  OdVariant& setString(const OdString& value);
  OdVariant& setAnsiString(const OdAnsiString& value);
  OdVariant& setRxObjectPtr(const OdRxObjectPtr& value);
  OdVariant& setBool(bool value);
  OdVariant& setInt8(OdInt8 value);
  OdVariant& setUInt8(OdUInt8 value);
  OdVariant& setInt16(OdInt16 value);
  OdVariant& setUInt16(OdUInt16 value);
  OdVariant& setInt32(OdInt32 value);
  OdVariant& setUInt32(OdUInt32 value);
  OdVariant& setInt64(OdInt64 value);
  OdVariant& setUInt64(OdUInt64 value);
  OdVariant& setPointerValue(OdInt64 value);  // a pointer-sized integer, kept as kInt64
  OdVariant& setDouble(double value);

  // Setters of arrays; the variant shares the array's buffer (copy on write).
  OdVariant& setStringArray(const StringArray& value);
  OdVariant& setBoolArray(const BoolArray& value);
  OdVariant& setInt8Array(const Int8Array& value);
  OdVariant& setUInt8Array(const UInt8Array& value);
  OdVariant& setInt16Array(const Int16Array& value);
  OdVariant& setUInt16Array(const UInt16Array& value);
  OdVariant& setInt32Array(const Int32Array& value);
  OdVariant& setUInt32Array(const UInt32Array& value);
  OdVariant& setInt64Array(const Int64Array& value);
  OdVariant& setUInt64Array(const UInt64Array& value);
  OdVariant& setDoubleArray(const DoubleArray& value);
  OdVariant& setAnsiStringArray(const AnsiStringArray& value);
  OdVariant& setRxObjectPtrArray(const RxObjectPtrArray& value);

  // Setters of references; the variant never frees what they point at.
  OdVariant& setStringRef(OdString* pValue);
  OdVariant& setBoolRef(bool* pValue);
  OdVariant& setInt8Ref(OdInt8* pValue);
  OdVariant& setUInt8Ref(OdUInt8* pValue);
  OdVariant& setInt16Ref(OdInt16* pValue);
  OdVariant& setUInt16Ref(OdUInt16* pValue);
  OdVariant& setInt32Ref(OdInt32* pValue);
  OdVariant& setUInt32Ref(OdUInt32* pValue);
  OdVariant& setInt64Ref(OdInt64* pValue);
  OdVariant& setUInt64Ref(OdUInt64* pValue);
  OdVariant& setDoubleRef(double* pValue);
  OdVariant& setAnsiStringRef(OdAnsiString* pValue);
  OdVariant& setRxObjectPtrRef(OdRxObjectPtr* pValue);

  // Setters of references to arrays owned elsewhere.
  OdVariant& setStringArrayRef(StringArray* pValue);
  OdVariant& setBoolArrayRef(BoolArray* pValue);
  OdVariant& setInt8ArrayRef(Int8Array* pValue);
  OdVariant& setUInt8ArrayRef(UInt8Array* pValue);
  OdVariant& setInt16ArrayRef(Int16Array* pValue);
  OdVariant& setUInt16ArrayRef(UInt16Array* pValue);
  OdVariant& setInt32ArrayRef(Int32Array* pValue);
  OdVariant& setUInt32ArrayRef(UInt32Array* pValue);
  OdVariant& setInt64ArrayRef(Int64Array* pValue);
  OdVariant& setUInt64ArrayRef(UInt64Array* pValue);
  OdVariant& setDoubleArrayRef(DoubleArray* pValue);
  OdVariant& setAnsiStringArrayRef(AnsiStringArray* pValue);
  OdVariant& setRxObjectPtrArrayRef(RxObjectPtrArray* pValue);

  // Writable access to a held array. When the variant already holds that array it and
  // its elements stay; otherwise the old value is destroyed and the array starts empty.
  StringArray& editStringArray();
  BoolArray& editBoolArray();
  Int8Array& editInt8Array();
  UInt8Array& editUInt8Array();
  Int16Array& editInt16Array();
  UInt16Array& editUInt16Array();
  Int32Array& editInt32Array();
  UInt32Array& editUInt32Array();
  Int64Array& editInt64Array();
  UInt64Array& editUInt64Array();
  DoubleArray& editDoubleArray();
  AnsiStringArray& editAnsiStringArray();
  RxObjectPtrArray& editRxObjectPtrArray();

protected:
  // Switches the storage to a new kind: when the factories of the old and the new code
  // differ, the old one destroys the value and the new one constructs an empty one;
  // then the code is stored. A code without a factory throws OdError_InvalidVariantType
  // and changes nothing.
  virtual void changeType(int newType, OdUInt32& type, void* pData);

  // Switches this variant's own storage through the (virtual) changeType.
  void setVarType(int newType) { changeType(newType, m_type, m_data); }

  // The storage word, for derived classes that keep kinds of their own in it.
  void* data() { return m_data; }
  const void* data() const { return m_data; }

  // Factory of a kind whose value is plain bits: clears the whole storage word.
  template <class T>
  class _mem_factory : public TypeFactory
  {
  public:
    void construct(void* pData) const override
    {
      if (pData)
        ::new (pData) OdUInt64(0);
    }
    void destroy(void*) const override {}
  };

  // Factory of a kind held as an object (string, smart pointer, array) in the word.
  // The type must be complete where the factory is instantiated.
  template <class T>
  class _obj_factory : public TypeFactory
  {
  public:
    void construct(void* pData) const override
    {
      if (pData)
        ::new (pData) T();
    }
    void destroy(void* pData) const override
    {
      if (pData)
      {
        static_cast<T*>(pData)->~T();
        ::new (pData) OdUInt64(0);
      }
    }
  };

  // Factory of the empty kind: nothing to set up or tear down.
  class _void_factory : public TypeFactory
  {
  public:
    void construct(void*) const override {}
    void destroy(void*) const override {}
  };

private:
  template <class T>
  const T& objectAs(int acceptedType) const;
  template <class T>
  T* pointerAs(int acceptedType) const;
  template <class T>
  T& storeObject(int type, const T& value);
  template <class T>
  OdVariant& storeBits(int type, T value);
  template <class T>
  T bitsAs(int maxIntegerType) const;

  OdUInt32 m_type;
  alignas(OdUInt64) unsigned char m_data[sizeof(OdUInt64)];
};

#endif  // OD_ODVARIANT_H
