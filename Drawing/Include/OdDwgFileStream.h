// OdDwgFileStream: a bit stream of a DWG file, whose references are the file's handles.
#ifndef OD_ODDWGFILESTREAM_H
#define OD_ODDWGFILESTREAM_H

#include "OdDwgStream.h"

// Attached to the loader or writer of a file, it reads object references as
// handles and turns them into ids of the database being loaded. Its reference
// writes keep the in-memory form of OdDwgStream: it is meant for reading.
class OdDwgFileStream : public OdDwgStream
{
 public:
  ODRX_DECLARE_MEMBERS(OdDwgFileStream);

  OdDwgFileStream() = default;

  // 0, the kind of the file filers.
  FilerType filerType() const override;
  // The controller's version; 33 with release 4 without a controller.
  int dwgVersion(int* pMaintReleaseVer = nullptr) const override;
  OdDbFilerController* controller() const override;

  // The pointer and ownership reads hand the id to addReference with the kind
  // found in the file; the soft pointer read records nothing.
  OdDbObjectId readSoftOwnershipId() override;
  OdDbObjectId readHardOwnershipId() override;
  OdDbObjectId readHardPointerId() override;
  OdDbObjectId readSoftPointerId() override;
  // A handle reference: its kind through pKind, the id of its handle as result.
  OdDbObjectId readReferenceCode(int* pKind) override;

  virtual void attachRead(OdBinaryData* pArray, OdDbFilerController* pController);
  virtual void attachReadBits(OdDwgBitData* pBits, OdDbFilerController* pController);
  virtual void attachWrite(OdBinaryData* pArray, OdDbFilerController* pController);
  // Finds the parts of the object being read; nothing for a single stream.
  virtual void locateStreams();
  // The object's type number, a bit-coded short.
  virtual OdInt16 readObjectType();
  virtual void writeObjectType(OdInt16 type);
  // The null id for handle 0 or an unknown handle, else the database's id for it
  // (no id is made).
  virtual OdDbObjectId idFromHandle(const OdDbHandle& handle);

  // Reads a handle and answers its kind: (code >> 4) & 3 of its header byte, so
  // the DWG codes 2, 3, 4, 5 give 2, 3, 0, 1.
  int readHandleReference(OdUInt64& handle);

 protected:
  OdDbFilerController* m_pController = nullptr;
};

#endif  // OD_ODDWGFILESTREAM_H
