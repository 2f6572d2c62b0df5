// OdDbDatabase: a drawing database.
#ifndef OD_ODDBDATABASE_H
#define OD_ODDBDATABASE_H

#include "OdDbBaseDatabase.h"
#include "OdDbObject.h"
#include "OdDbObjectId.h"

class OdDbDatabaseImpl;
class OdDbDatabaseReactor;
class OdString;
struct OdDbSecurityParams;

// The database is itself an object: its record derives from the object record.
// It owns a stub per handle and, through the stubs, every resident object; they
// are freed when the database goes.
class OdDbDatabase : public OdDbObject
{
public:
  ODRX_DECLARE_MEMBERS(OdDbDatabase);

  OdDbDatabase();
  OdDbDatabase(const OdDbDatabase&) = delete;
  OdDbDatabase& operator=(const OdDbDatabase&) = delete;
  ~OdDbDatabase() override;

  // Makes pObject resident: a handle of 0 asks for the next free handle (the
  // handle used is written back); the handle gets a stub bound to the object,
  // and the owner id is set. Answers the new id; the null id for a null object
  // or one already resident here. OdError eWrongDatabase for an object of
  // another database, eHandleAlreadyExists for a handle in use (the steps
  // before the failing one stay done).
  OdDbObjectId addObject(OdDbObject* pObject, OdDbObjectId ownerId, OdDbHandle& handle);
  OdDbObjectId addObject(OdDbObject* pObject, OdDbObjectId ownerId = OdDbObjectId::kNull);

  // Records the object's class in the database's class list. The class list
  // belongs to the class dictionary of the database, which does not exist yet:
  // for now this does nothing.
  void addObjectClass(OdDbObject* pObject);

  // Database reactors, told of objects added, modified and erased. Adding one
  // twice keeps one; removing an absent one does nothing.
  void addReactor(OdDbDatabaseReactor* pReactor);
  void removeReactor(OdDbDatabaseReactor* pReactor);

  // Multi-threading mode: 0 no locking; 1 objects opened and released under a
  // per-object mutex, and read-open objects stay open, shared and held by their
  // stub; 2 only objects pre-opened that way may be opened while the database
  // is partially loaded. Leaving mode 1 releases the held objects. Must run
  // while no other thread uses the database.
  void setMultiThreadedMode(int mode);
  int multiThreadedMode() const;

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

  // The header variables section: every header variable with the ids of the
  // tables and standard dictionaries, in the order and form of the filer's
  // version and kind. It is the payload of a file's header section, and what
  // copy, undo and id filers carry of the database. Unlike other objects the
  // database has no object part in front of it.
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;

  OdDbDatabaseImpl* impl() const;
};

typedef OdSmartPtr<OdDbDatabase> OdDbDatabasePtr;

#endif  // OD_ODDBDATABASE_H
