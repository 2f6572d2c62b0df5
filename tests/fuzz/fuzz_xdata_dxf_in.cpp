// Extended data items taken from DXF groups by dxfInItem, the groups coming
// from ASCII DXF text or from an xrecord's item data; the items made are then
// walked and written out again.
#include <cstring>
#include <string>

#include "FuzzDrawingSupport.h"
#include "OdDbXDataStore.h"
#include "OdDbXrecDxfFiler.h"
#include "OdDbXrecordImpl.h"

namespace
{
// Extended data groups of every kind, written by a DXF filer.
void writeGroups(OdDbDxfFiler& f)
{
  f.writeString(1000, OdString(L"abc"));
  f.writeString(1002, OdString(L"{"));
  f.writeString(1003, OdString(L"Walls"));
  f.writeBinaryChunk(1004, reinterpret_cast<const OdUInt8*>("\x01\x02\x03"), 3);
  f.writeHandle(1005, OdDbHandle(0x1A2B));
  f.writePoint3d(1010, OdGePoint3d(1, 2, 3));
  f.writePoint3d(1011, OdGePoint3d(4, 5, 6));
  f.writeDouble(1040, 2.5);
  f.writeDouble(1041, 0.5);
  f.writeDouble(1042, 2.0);
  f.writeInt16(1070, -7);
  f.writeInt32(1071, 70000);
  f.writeString(1002, OdString(L"}"));
}

// The items read back: each one written as a DXF group, which moves past it.
void walk(OdBinaryData& items, bool bR15, OdDbDatabase* pDb)
{
  OdDbXrecordPtr pOut = OdDbXrecord::createObject();
  OdStaticRxObject<OdDbXrecDxfFiler> writer(pOut.get(), pDb);
  OdXDataIteratorPtr pIter = OdDbXDataStore::newIterator(&items, 0, items.length(), bR15, false);
  for (OdUInt32 guard = 0; guard <= items.length() && !pIter->done(); ++guard)
  {
    if (!pIter->dxfOutItem(&writer)) __builtin_trap();  // only items it made
  }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  fuzz_drawing::registerClasses();
  fuzz_drawing::Drawing drawing;
  drawing.fullLayer();
  // As DXF text.
  {
    OdStaticRxObject<OdDbFilerController> controller;
    controller.attachDatabase(33, drawing.pDb);
    OdStreamBufPtr pOut = OdMemoryStream::createNew();
    controller.setStream(pOut);
    OdSmartPtr<OdDbDxfFiler> pFiler = OdRxObjectImpl<OdDbAsciiDxfFilerImpl>::createObject();
    pFiler->setController(&controller);
    writeGroups(*pFiler);
    pFiler->writeString(0, OdString(L"EOF"));
    const OdUInt64 size = pOut->tell();
    std::string text(std::size_t(size), '\0');
    pOut->seek(0, OdStreamBuf::kSeekFromStart);
    pOut->getBytes(&text[0], OdUInt32(size));
    fuzz_drawing::writeSeed("xdata-dxf", 0, text.data(), text.size());
  }
  // As xrecord item data of either layout.
  for (bool bOld : {false, true})
  {
    OdDbXrecordPtr pXrec = OdDbXrecord::createObject();
    OdDbXrecordImpl::getImpl(pXrec)->m_isOldLayout = bOld;
    {
      OdStaticRxObject<OdDbXrecDxfFiler> writer(pXrec.get(), drawing.pDb);
      writeGroups(writer);
    }
    const OdBinaryData& bytes = OdDbXrecordImpl::getImpl(pXrec)->m_data;
    fuzz_drawing::writeSeed(bOld ? "xdata-xrec-old" : "xdata-xrec-r21", bOld ? 3 : 1, bytes.getPtr(),
                            bytes.size());
  }
  return 0;
}

// Layout: the first byte's bit 0 picks the xrecord item data as the source
// (else DXF text), bit 1 the older item layout of that data, bit 2 the item
// form before R15; the groups follow.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  if (size < 1) return 0;
  fuzz_drawing::Drawing drawing;
  drawing.fullLayer();
  const bool bXrec = (data[0] & 1) != 0;
  const bool bR15 = (data[0] & 4) == 0;
  OdBinaryData items;
  OdXDataIteratorPtr pIter = OdDbXDataStore::newIterator(&items, 0, 0, bR15, false);
  try
  {
    if (bXrec)
    {
      OdDbXrecordPtr pXrec = OdDbXrecord::createObject();
      OdDbXrecordImpl* pImpl = OdDbXrecordImpl::getImpl(pXrec);
      pImpl->m_isOldLayout = (data[0] & 2) != 0;
      pImpl->m_data.resize(OdUInt32(size - 1));
      if (size > 1) std::memcpy(pImpl->m_data.begin(), data + 1, size - 1);
      OdStaticRxObject<OdDbXrecDxfFiler> reader(pXrec.get(), drawing.pDb);
      for (std::size_t guard = 0; guard <= size && !reader.atEndOfSubclass(); ++guard)
      {
        pIter->setPosition(items.length());
        if (!pIter->dxfInItem(&reader)) break;
      }
    }
    else
    {
      std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
      OdStaticRxObject<OdDbFilerController> controller;
      controller.attachDatabase(33, drawing.pDb);
      OdStreamBufPtr pIn = OdFlatMemStream::createNew(text.empty() ? nullptr : &text[0], text.size());
      controller.setStream(pIn);
      OdSmartPtr<OdDbDxfFiler> pFiler = OdRxObjectImpl<OdDbAsciiDxfFilerImpl>::createObject();
      pFiler->setController(&controller);
      for (std::size_t guard = 0; guard <= size && !pFiler->atEndOfObject(); ++guard)
      {
        pIter->setPosition(items.length());
        if (!pIter->dxfInItem(pFiler)) break;
      }
    }
  }
  catch (const OdError&)
  {
  }
  walk(items, bR15, drawing.pDb);
  return 0;
}
