// OdVariant with arbitrary type codes: switching kinds, reading through every
// getter, copying and destroying must stay within the storage.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>

#include "OdAnsiString.h"
#include "OdArray.h"
#include "OdError.h"
#include "OdRxObjectPtr.h"
#include "OdString.h"
#include "OdVariant.h"

namespace
{
class TypedVariant : public OdVariant
{
public:
  using OdVariant::setVarType;
};

void readAll(const OdVariant& v, FuzzedDataProvider& in)
{
  const int which = in.ConsumeIntegralInRange<int>(0, 26);
  try
  {
    switch (which)
    {
    case 0: v.getString().getLength(); break;
    case 1: v.getAnsiString().getLength(); break;
    case 2: v.getRxObjectPtr().get(); break;
    case 3: v.getBool(); break;
    case 4: v.getInt8(); break;
    case 5: v.getUInt8(); break;
    case 6: v.getInt16(); break;
    case 7: v.getUInt16(); break;
    case 8: v.getInt32(); break;
    case 9: v.getUInt32(); break;
    case 10: v.getInt64(); break;
    case 11: v.getUInt64(); break;
    case 12: v.getPointerValue(); break;
    case 13: v.getDouble(); break;
    case 14: v.getStringArray().length(); break;
    case 15: v.getBoolArray().length(); break;
    case 16: v.getInt8Array().length(); break;
    case 17: v.getInt16Array().length(); break;
    case 18: v.getInt32Array().length(); break;
    case 19: v.getInt64Array().length(); break;
    case 20: v.getDoubleArray().length(); break;
    case 21: v.getAnsiStringArray().length(); break;
    case 22: v.getRxObjectPtrArray().length(); break;
    case 23: v.getStringRef(); break;
    case 24: v.getInt32Ref(); break;
    case 25: v.getDoubleArrayRef(); break;
    case 26: v.getUInt64Array().length(); break;
    }
  }
  catch (const OdError&)
  {
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  FuzzedDataProvider in(data, size);
  TypedVariant a;
  TypedVariant b;
  int steps = 0;
  while (in.remaining_bytes() > 0 && ++steps < 64)
  {
    TypedVariant& v = in.ConsumeBool() ? a : b;
    try
    {
      switch (in.ConsumeIntegralInRange<int>(0, 9))
      {
      case 0:
        v.setVarType(in.ConsumeBool() ? in.ConsumeIntegral<int>() : in.ConsumeIntegralInRange<int>(0, 0xFF));
        break;
      case 1: v.setString(OdString(L"text")); break;
      case 2: v.setAnsiString(OdAnsiString("text")); break;
      case 3: v.setInt64(in.ConsumeIntegral<OdInt64>()); break;
      case 4: v.setDouble(in.ConsumeFloatingPoint<double>()); break;
      case 5: v.editStringArray().append(OdString(L"x")); break;
      case 6: v.editInt16Array().append(in.ConsumeIntegral<OdInt16>()); break;
      case 7: a.assign(b); break;
      case 8: { TypedVariant c; c.assign(v); readAll(c, in); } break;
      case 9: v.setInt8(in.ConsumeIntegral<OdInt8>()); break;
      }
    }
    catch (const OdError&)
    {
    }
    readAll(v, in);
  }
  return 0;
}
