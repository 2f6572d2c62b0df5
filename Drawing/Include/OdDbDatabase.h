// OdDbDatabase: a drawing database.
#ifndef OD_ODDBDATABASE_H
#define OD_ODDBDATABASE_H

#include "OdDbBaseDatabase.h"
#include "OdDbObjectId.h"

class OdDbDatabaseImpl;
class OdString;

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

  OdDbDatabaseImpl* impl() const { return m_pImpl; }

private:
  OdDbDatabaseImpl* m_pImpl;
};

#endif  // OD_ODDBDATABASE_H
