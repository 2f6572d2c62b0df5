// OdDbDatabase: a drawing database.
#ifndef OD_ODDBDATABASE_H
#define OD_ODDBDATABASE_H

#include "OdDbBaseDatabase.h"
#include "OdDbObjectId.h"

class OdDbDatabaseImpl;
class OdString;
struct OdDbSecurityParams;

class OdDbDatabase : public OdDbBaseDatabase
{
public:
  ODRX_DECLARE_MEMBERS(OdDbDatabase);

  OdDbDatabase();
  OdDbDatabase(const OdDbDatabase&) = delete;
  OdDbDatabase& operator=(const OdDbDatabase&) = delete;
  ~OdDbDatabase() override;

  // The id that the database's handle index holds for a handle. Without `create`
  // an unknown handle answers the null id; with it a missing stub is made (the
  // null handle then throws OdError eInvalidInput).
  OdDbObjectId idFromHandle(const OdDbHandle& handle, bool create = false);

  // The file the database was read from or last saved to; empty for a new one.
  OdString getFilename() const;

  // When set, a save keeps the stored preview instead of making a new one.
  bool keepsStoredThumbnail() const;
  void setKeepStoredThumbnail(bool keep);
  // The preview's bitmap bytes (PNG bytes are converted first); null and a
  // size of 0 when there are none. The bytes stay the database's.
  const void* thumbnailBitmap(OdUInt32& dataLength) const;
  // A copy of the bytes becomes the preview's bitmap; the preview's header
  // becomes 80 zero bytes.
  void setThumbnailBitmap(const void* pBmp, OdUInt32 dataLength);

  // The protection read from a protected file, for the writers of the paged
  // file versions. The getter answers true when flags and password are set.
  void setSecurityParams(const OdDbSecurityParams& params);
  bool securityParams(OdDbSecurityParams& params) const;

  // The host services' answer, at the creation of the database, to whether
  // the host created it; false for this program's host.
  bool hostCreationFlag() const;
  // For a database loaded as an external reference: the host drawing's block
  // record that attaches it; null otherwise.
  OdDbObjectId xrefBlockId() const;

  OdDbDatabaseImpl* impl() const { return m_pImpl; }

private:
  OdDbDatabaseImpl* m_pImpl;
};

#endif  // OD_ODDBDATABASE_H
