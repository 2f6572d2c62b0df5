// Writing an object's DWG fields into memory and reading them back, as one
// object of a file of a version or through the plain bit stream of another
// filer kind. Shared by the filing tests of dwgdxf.
#ifndef CX_TESTS_DWGROUNDTRIPSUPPORT_H
#define CX_TESTS_DWGROUNDTRIPSUPPORT_H

#include "OdBinaryData.h"
#include "OdDbDatabase.h"
#include "OdDbFilerController.h"
#include "OdDbObject.h"
#include "OdDwgFileSplitStream.h"
#include "OdDwgR21FileSplitStream.h"
#include "OdDwgStream.h"
#include "OdStaticRxObject.h"

namespace dwg_round_trip
{
// The in-memory bit stream under another filer kind and version.
class KindStream : public OdDwgStream
{
 public:
  FilerType kind = kCopyFiler;
  int version = 33;
  OdDbDatabase* pDb = nullptr;

  FilerType filerType() const override { return kind; }
  int dwgVersion(int* pMaintReleaseVer = nullptr) const override
  {
    if (pMaintReleaseVer) *pMaintReleaseVer = 0;
    return version;
  }
  OdDbDatabase* database() const override { return pDb; }

  // As a file filer the stream keeps references as handles, the way the
  // reader of the file kind expects them (the application of a block of
  // extended data is read back with readDbHandle); the other kinds keep
  // the stubs' addresses.
  void writeSoftOwnershipId(const OdDbObjectId& id) override { writeReference(2, id); }
  void writeHardOwnershipId(const OdDbObjectId& id) override { writeReference(3, id); }
  void writeSoftPointerId(const OdDbObjectId& id) override { writeReference(4, id); }
  void writeHardPointerId(const OdDbObjectId& id) override { writeReference(5, id); }
  OdDbObjectId readSoftOwnershipId() override
  {
    return kind == kFileFiler ? readReference() : OdDwgStream::readSoftOwnershipId();
  }
  OdDbObjectId readHardOwnershipId() override
  {
    return kind == kFileFiler ? readReference() : OdDwgStream::readHardOwnershipId();
  }
  OdDbObjectId readSoftPointerId() override
  {
    return kind == kFileFiler ? readReference() : OdDwgStream::readSoftPointerId();
  }
  OdDbObjectId readHardPointerId() override
  {
    return kind == kFileFiler ? readReference() : OdDwgStream::readHardPointerId();
  }

 private:
  void writeReference(int code, const OdDbObjectId& id)
  {
    if (kind != kFileFiler)
    {
      switch (code)
      {
        case 2: OdDwgStream::writeSoftOwnershipId(id); return;
        case 3: OdDwgStream::writeHardOwnershipId(id); return;
        case 4: OdDwgStream::writeSoftPointerId(id); return;
        default: OdDwgStream::writeHardPointerId(id); return;
      }
    }
    writeHandle(code, id.isNull() ? 0 : OdUInt64(id.getHandle()));
  }
  OdDbObjectId readReference()
  {
    OdUInt64 value = 0;
    readHandle(value);
    return value && pDb ? pDb->idFromHandle(OdDbHandle(value)) : OdDbObjectId();
  }
};

// The object written as one object of a file of the controller's version
// (split streams; R21 and later with their string stream).
inline OdBinaryData writeFile(OdDbFilerController& controller, const OdDbObject* pObject, int version)
{
  OdBinaryData data, handles, strings;
  if (version >= 27)
  {
    OdStaticRxObject<OdDwgR21FileSplitStream> out;
    out.attachWriteSplit(&data, &handles, &strings, &controller);
    out.reserveEndBit();
    pObject->dwgOut(&out);
    out.truncateToUsed();
  }
  else
  {
    OdStaticRxObject<OdDwgFileSplitStream> out;
    out.attachWriteSplit(&data, &handles, &controller);
    out.reserveEndBit();
    pObject->dwgOut(&out);
    out.truncateToUsed();
  }
  return data;
}

inline void readFile(OdDbFilerController& controller, OdDbObject* pObject, OdBinaryData& data, int version)
{
  if (version >= 27)
  {
    OdStaticRxObject<OdDwgR21FileSplitStream> in;
    in.attachRead(&data, &controller);
    in.locateStreams();
    pObject->dwgIn(&in);
  }
  else
  {
    OdStaticRxObject<OdDwgFileSplitStream> in;
    in.attachRead(&data, &controller);
    in.locateStreams();
    pObject->dwgIn(&in);
  }
}

inline OdBinaryData writeStream(OdDbDatabase* pDb, const OdDbObject* pObject, OdDbFiler::FilerType kind,
                                int version)
{
  OdBinaryData data;
  OdStaticRxObject<KindStream> out;
  out.kind = kind;
  out.version = version;
  out.pDb = pDb;
  out.openWrite(&data);
  pObject->dwgOut(&out);
  out.truncateToUsed();
  return data;
}

inline void readStream(OdDbDatabase* pDb, OdDbObject* pObject, OdBinaryData& data, OdDbFiler::FilerType kind,
                       int version)
{
  OdStaticRxObject<KindStream> in;
  in.kind = kind;
  in.version = version;
  in.pDb = pDb;
  in.openRead(&data);
  pObject->dwgIn(&in);
}
}  // namespace dwg_round_trip

#endif  // CX_TESTS_DWGROUNDTRIPSUPPORT_H
