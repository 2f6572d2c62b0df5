// RxSystemServicesImpl: the example system services over the Linux C library.
#ifndef OD_RXSYSTEMSERVICESIMPL_H
#define OD_RXSYSTEMSERVICESIMPL_H

#include "OdRxSystemServices.h"

// Opens ordinary files as buffered file streams, tests and measures files, and
// answers message texts from the result message table. File names are handed to
// the system as odFileSystemPath makes them: UTF-8, or the current locale's
// encoding when that is neither UTF-8 nor plain ASCII. The "rx:" names, GUIDs and module
// look-up are the base bodies. Hosts derive their services from this class.
class RxSystemServicesImpl : public OdRxSystemServices
{
 public:
  RxSystemServicesImpl();

  // The base body first ("rx:" names; empty name: OdError(eNoFileName)); for any
  // other name a new file stream: writing when the access has OdFile::kWrite,
  // reading otherwise, opened with the share mode and creation disposition given.
  // A file that cannot be opened throws OdError_CantOpenFile with the name.
  OdStreamBufPtr createFile(const OdString& fileName, OdUInt32 accessMode, OdUInt32 shareMode,
                            OdUInt32 creationDisposition) override;

  // "rx:" names: the base body. Otherwise true when the system grants the access
  // asked for (OdFile::kRead, OdFile::kWrite; existence when neither) and the
  // name is not a directory. Never throws for a missing file.
  bool accessFile(const OdString& fileName, OdUInt32 accessMode) override;

  // Both answer -1.
  OdInt64 reserved1(const OdString& fileName) override;
  OdInt64 reserved2(const OdString& fileName) override;

  // Size reported by the file's status, -1 when it cannot be examined.
  OdInt64 fileSize(const OdString& fileName) override;

  // Codes below 856: the row of the message table, formatted with *argList when
  // given, unchanged otherwise; larger codes "Unknown message (code: %d)".
  OdString formatMessage(unsigned int code, va_list* argList = nullptr) override;

  // The code page held by the object; 0 unless set.
  int systemCodePage() const override;
  void setSystemCodePage(int codePage) { m_codePage = codePage; }

 private:
  int m_codePage;
};

#endif  // OD_RXSYSTEMSERVICESIMPL_H
