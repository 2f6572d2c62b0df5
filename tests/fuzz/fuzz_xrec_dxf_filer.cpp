// The xrecord DXF filer reading fuzzed item data of either layout: every item
// read as its kind, read as other kinds, pushed back and read again.
#include <cstring>
#include <string>

#include "FuzzDrawingSupport.h"
#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeScale3d.h"
#include "Ge/OdGeVector2d.h"
#include "Ge/OdGeVector3d.h"
#include "OdDbXrecDxfFiler.h"
#include "OdDbXrecordImpl.h"
#include "OdDxfCode.h"

namespace
{
// Items of every kind, written by the filer.
void writeItems(OdDbDxfFiler& f)
{
  f.writeString(1, OdString(L"text"));
  f.writeStringChars(2, OdString(L"name"));
  f.writeBool(290, true);
  f.writeInt8(280, -5);
  f.writeInt16(70, -300);
  f.writeInt32(90, -70000);
  f.writeInt64(160, -5000000000LL);
  f.writeHandle(5, OdDbHandle(0x1A2B));
  f.writeDouble(40, 2.5);
  f.writeAngle(50, 3.0);
  f.writePoint2d(10, OdGePoint2d(1, 2));
  f.writePoint3d(11, OdGePoint3d(1, 2, 3));
  f.writeScale3d(14, OdGeScale3d(2, 3, 4));
  const OdUInt8 bytes[] = {9, 8, 7};
  f.writeBinaryChunk(310, bytes, 3);
  f.writeHandle(330, OdDbHandle(0x20));
  f.writeString(1000, OdString(L"x"));
  f.writeString(1002, OdString(L"{"));
  f.writeInt16(1070, 7);
  f.writeString(1002, OdString(L"}"));
}

// The read of the item's own kind.
void readAsKind(OdDbDxfFiler& f, int code)
{
  switch (oddbDxfCodeType(code))
  {
    case OdDxfCode::kName:
    case OdDxfCode::kString:
    case OdDxfCode::kLayerName:
      f.readString();
      break;
    case OdDxfCode::kBool:
      f.readBool();
      break;
    case OdDxfCode::kInteger8:
      f.readInt8();
      break;
    case OdDxfCode::kInteger16:
      f.readInt16();
      break;
    case OdDxfCode::kInteger32:
      f.readInt32();
      break;
    case OdDxfCode::kInteger64:
      f.readInt64();
      break;
    case OdDxfCode::kDouble:
    case OdDxfCode::kAngle:
      f.readDouble();
      break;
    case OdDxfCode::kPoint:
    {
      OdGePoint3d p;
      f.readPoint3d(p);
      break;
    }
    case OdDxfCode::kBinaryChunk:
    {
      OdBinaryData chunk;
      f.readBinaryChunk(chunk);
      break;
    }
    case OdDxfCode::kHandle:
      f.readHandle();
      break;
    default:
      f.readObjectId();
      break;
  }
}

// Reads of another kind: refused with an error or answered, never past the item.
void readAsOther(OdDbDxfFiler& f, int which)
{
  try
  {
    switch (which % 8)
    {
      case 0: f.readString(); break;
      case 1: f.readInt64(); break;
      case 2: f.readDouble(); break;
      case 3: { OdGeVector2d v; f.readVector2d(v); } break;
      case 4: { OdBinaryData chunk; f.readBinaryChunk(chunk); } break;
      case 5: f.readHandle(); break;
      case 6: f.readObjectId(); break;
      case 7: f.readBool(); break;
    }
  }
  catch (const OdError&)
  {
  }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  fuzz_drawing::registerClasses();
  for (bool bOld : {false, true})
  {
    OdDbXrecordPtr pXrec = OdDbXrecord::createObject();
    OdDbXrecordImpl::getImpl(pXrec)->m_isOldLayout = bOld;
    {
      OdStaticRxObject<OdDbXrecDxfFiler> writer(pXrec.get(), nullptr);
      writeItems(writer);
    }
    const OdBinaryData& bytes = OdDbXrecordImpl::getImpl(pXrec)->m_data;
    fuzz_drawing::writeSeed(bOld ? "xrec-old" : "xrec-r21", bOld ? 1 : 0, bytes.getPtr(), bytes.size());
  }
  return 0;
}

// Layout: bit 0 of the first byte picks the older item layout, bits 1-7 the
// other kinds tried on each item; the item data follow.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  if (size < 1) return 0;
  fuzz_drawing::Drawing drawing;
  OdDbXrecordPtr pXrec = OdDbXrecord::createObject();
  drawing.pDb->addObject(pXrec);
  OdDbXrecordImpl* pImpl = OdDbXrecordImpl::getImpl(pXrec);
  pImpl->m_isOldLayout = (data[0] & 1) != 0;
  pImpl->m_data.resize(OdUInt32(size - 1));
  if (size > 1) std::memcpy(pImpl->m_data.begin(), data + 1, size - 1);
  const int others = data[0] >> 1;
  try
  {
    OdStaticRxObject<OdDbXrecDxfFiler> reader(pXrec.get(), drawing.pDb);
    // Each item takes at least its code's bytes, so the data bound the loop.
    for (std::size_t guard = 0; guard <= size && !reader.atEndOfSubclass(); ++guard)
    {
      const int code = reader.nextGroupCode();
      readAsOther(reader, others + int(guard));
      readAsKind(reader, code);
      if ((others + int(guard)) % 5 == 0)
      {
        reader.pushBackItem();
        if (reader.nextGroupCode() != code) __builtin_trap();
        readAsKind(reader, code);
      }
    }
  }
  catch (const OdError&)
  {
  }
  // The chain of what could be read.
  OdResult status = eOk;
  pXrec->resBufChain(&status);
  return 0;
}
