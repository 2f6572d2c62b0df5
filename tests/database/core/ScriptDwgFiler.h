// A DWG filer that answers reads from a list of numbers, for damaged-data cases.
#ifndef CX_TESTS_SCRIPTDWGFILER_H
#define CX_TESTS_SCRIPTDWGFILER_H

#include <deque>

#include "OdDbDwgFiler.h"
#include "OdError_DwgObjectImproperlyRead.h"
#include "OdStaticRxObject.h"

// Numbers are taken in order by every read (a byte block takes one per byte;
// texts read empty and references null, taking one each). Running out throws
// OdError_DwgObjectImproperlyRead, as a stream does at the end of its data.
// Version 20: the object part is a reactor count and the extension
// dictionary (a file filer reads the owner first).
class ScriptDwgFilerBase : public OdDbDwgFiler
{
 public:
  std::deque<double> values;
  FilerType kind = kCopyFiler;
  OdUInt64 bytesRequested = 0;

  FilerType filerType() const override { return kind; }
  int dwgVersion(int* pMaint = nullptr) const override
  {
    if (pMaint) *pMaint = 0;
    return 20;
  }
  void seek(OdInt64, SeekType) override {}
  OdUInt64 tell() const override { return 0; }
  bool readBool() override { return take() != 0; }
  OdString readString() override
  {
    take();
    return OdString();
  }
  void readBytes(void*, OdUInt32 count) override
  {
    bytesRequested += count;
    if (count > values.size()) throw OdError_DwgObjectImproperlyRead();
    values.erase(values.begin(), values.begin() + count);
  }
  OdInt8 readInt8() override { return OdInt8(take()); }
  OdUInt8 readUInt8() override { return OdUInt8(take()); }
  OdInt16 readInt16() override { return OdInt16(take()); }
  OdInt32 readInt32() override { return OdInt32(take()); }
  OdInt64 readInt64() override { return OdInt64(take()); }
  double readDouble() override { return take(); }
  OdDbHandle readDbHandle() override { return OdDbHandle(); }
  OdDbObjectId readSoftOwnershipId() override { return nullId(); }
  OdDbObjectId readHardOwnershipId() override { return nullId(); }
  OdDbObjectId readHardPointerId() override { return nullId(); }
  OdDbObjectId readSoftPointerId() override { return nullId(); }
  OdGePoint2d readPoint2d() override
  {
    const double x = take();
    return OdGePoint2d(x, take());
  }
  OdGePoint3d readPoint3d() override
  {
    const double x = take(), y = take();
    return OdGePoint3d(x, y, take());
  }
  OdGeVector2d readVector2d() override
  {
    const double x = take();
    return OdGeVector2d(x, take());
  }
  OdGeVector3d readVector3d() override
  {
    const double x = take(), y = take();
    return OdGeVector3d(x, y, take());
  }
  OdGeScale3d readScale3d() override
  {
    const double x = take(), y = take();
    return OdGeScale3d(x, y, take());
  }
  void writeBool(bool) override {}
  void writeString(const OdString&) override {}
  void writeBytes(const void*, OdUInt32) override {}
  void writeInt8(OdInt8) override {}
  void writeUInt8(OdUInt8) override {}
  void writeInt16(OdInt16) override {}
  void writeInt32(OdInt32) override {}
  void writeInt64(OdInt64) override {}
  void writeDouble(double) override {}
  void writeDbHandle(const OdDbHandle&) override {}
  void writeSoftOwnershipId(const OdDbObjectId&) override {}
  void writeHardOwnershipId(const OdDbObjectId&) override {}
  void writeSoftPointerId(const OdDbObjectId&) override {}
  void writeHardPointerId(const OdDbObjectId&) override {}
  void writePoint2d(const OdGePoint2d&) override {}
  void writePoint3d(const OdGePoint3d&) override {}
  void writeVector2d(const OdGeVector2d&) override {}
  void writeVector3d(const OdGeVector3d&) override {}
  void writeScale3d(const OdGeScale3d&) override {}

 private:
  OdDbObjectId nullId()
  {
    take();
    return OdDbObjectId();
  }
  double take()
  {
    if (values.empty()) throw OdError_DwgObjectImproperlyRead();
    const double value = values.front();
    values.pop_front();
    return value;
  }
};
typedef OdStaticRxObject<ScriptDwgFilerBase> ScriptDwgFiler;

#endif  // CX_TESTS_SCRIPTDWGFILER_H
