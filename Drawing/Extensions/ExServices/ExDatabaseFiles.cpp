// Writing drawings to files.
#include "ExDatabaseFiles.h"

#include "OdError.h"

namespace
{
// The database's own file writer. It does not exist yet; when it does, this is
// where writeDatabaseFile hands the database and the open stream to it.
void requireDatabaseWriter()
{
  throw OdError(eNotImplementedYet);
}
}  // namespace

void writeDatabaseFile(OdDbDatabase* pDb, const OdString& /*fileName*/, int /*saveType*/,
                       int /*version*/, bool /*flag*/, int /*dxfPrecision*/)
{
  if (!pDb) throw OdError(eNullObjectPointer);
  requireDatabaseWriter();
}
